#include "cschpictureslibrary.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QCryptographicHash>
#include <QFile>
#include <QXmlStreamReader>
#include <QtTest>

namespace {

QByteArray readFixture(const QString& name)
{
    QFile f(fixturePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Positions the reader on the start tag of the first "Pictures" element.
bool toSection(QXmlStreamReader& reader)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Pictures"))
            return true;
    }
    return false;
}

void readStream(CSchPicturesLibrary& lib, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QVERIFY(toSection(reader));
    lib.fillStreamReader(&reader);
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("Pictures"));
}

} // namespace

// The pictures section of a host document: both readers, look-ups, decoding, writing.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void readers_data();
    void readers();
    void readersAddOrReplace();
    void fileNameKey_data();
    void fileNameKey();
    void imageByIndex();
    void serializeRoundTrip();
    void badInput();
};

void TestPictures::readers_data()
{
    QTest::addColumn<bool>("stream");
    QTest::addRow("dom") << false;
    QTest::addRow("stream") << true;
}

void TestPictures::readers()
{
    QFETCH(bool, stream);
    const QByteArray xml = readFixture(QStringLiteral("pictures-mixed-records.xml"));
    CSchPicturesLibrary lib;
    if (stream) {
        readStream(lib, xml);
    } else {
        QDomDocument doc;
        QVERIFY(doc.setContent(xml));
        lib.fill(doc);
    }

    // First section only; the Bmp nested in another child is not a picture of the section.
    QCOMPARE(lib.pictureCount, 5);
    QCOMPARE(lib.pictures.size(), 5);
    const int indexes[] = {7, -1, 0, 8, 7};
    const QSize sizes[] = {QSize(2, 3), QSize(4, 1), QSize(), QSize(), QSize(4, 1)};
    for (int i = 0; i < 5; ++i) {
        const Sch_Picture_struct* rec = lib.getImageFromIndex(i);
        QVERIFY(rec && rec->image);
        QCOMPARE(rec->pictureIndex, indexes[i]);
        QCOMPARE(rec->image->isNull(), !sizes[i].isValid());
        if (sizes[i].isValid())
            QCOMPARE(rec->image->size(), sizes[i]);
        QVERIFY(rec->text.isEmpty());
    }
    QCOMPARE(lib.pictures.at(0)->image->pixelColor(1, 2), QColor(Qt::red));
    QCOMPARE(lib.pictures.at(0)->name, QStringLiteral("2425A8755F418915226281EDBE380D"));
    QCOMPARE(lib.pictures.at(2)->data, QByteArray("just some text"));
    QVERIFY(lib.pictures.at(4)->name.isEmpty());
}

void TestPictures::readersAddOrReplace()
{
    const QByteArray xml = readFixture(QStringLiteral("pictures-mixed-records.xml"));
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    CSchPicturesLibrary lib;
    lib.fill(doc);
    lib.fill(doc);
    QCOMPARE(lib.pictureCount, 10);

    readStream(lib, xml);
    readStream(lib, xml);
    QCOMPARE(lib.pictureCount, 5);

    lib.clear();
    QCOMPARE(lib.pictureCount, 0);
    QVERIFY(lib.pictures.isEmpty());
    QVERIFY(!lib.getImageFromIndex(0));
}

void TestPictures::fileNameKey_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("index");
    QTest::addRow("abc") << "abc" << 3;
    QTest::addRow("case matters") << "ABC" << -1;
    QTest::addRow("cyrillic in 1251") << QString::fromUtf8("Схема.png") << 5;
    QTest::addRow("first of repeats") << "dup" << 11;
    QTest::addRow("unknown") << "none.png" << -1;
}

void TestPictures::fileNameKey()
{
    QFETCH(QString, fileName);
    QFETCH(int, index);
    // The full 32-digit digest of "abc" must not match: only the 30-digit key does.
    const QByteArray xml = "<Doc><Pictures>"
                           "<Bmp name='900150983CD24FB0D6963F7D28E17F72' pictureIndex='4'/>"
                           "<Bmp name='900150983CD24FB0D6963F7D28E17F' pictureIndex='3'/>"
                           "<Bmp name='B619C6C9C8B9EDF794C035ADCAB6C3' pictureIndex='5'/>"
                           "<Bmp name='" + QCryptographicHash::hash("dup", QCryptographicHash::Md5).toHex().toUpper().left(30)
                           + "' pictureIndex='11'/>"
                           "<Bmp name='" + QCryptographicHash::hash("dup", QCryptographicHash::Md5).toHex().toUpper().left(30)
                           + "' pictureIndex='12'/>"
                           "</Pictures></Doc>";
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    CSchPicturesLibrary lib;
    lib.fill(doc);
    QCOMPARE(lib.getIndexFromFileName(fileName), index);
}

void TestPictures::imageByIndex()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(readFixture(QStringLiteral("pictures-mixed-records.xml"))));
    CSchPicturesLibrary lib;
    lib.fill(doc);

    QImage image;
    lib.setImageFromIndex(7, &image); // two records: the last that loads wins
    QCOMPARE(image.size(), QSize(4, 1));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));

    for (int index : {8, 0, 42}) { // undecodable data or no record: the image stays
        lib.setImageFromIndex(index, &image);
        QCOMPARE(image.size(), QSize(4, 1));
    }
    lib.setImageFromIndex(7, nullptr);

    QVERIFY(!lib.getImageFromIndex(-1));
    QVERIFY(!lib.getImageFromIndex(5));
    QCOMPARE(lib.getImageFromIndex(0)->pictureIndex, 7);
}

void TestPictures::serializeRoundTrip()
{
    QDomDocument doc;
    QVERIFY(doc.setContent(readFixture(QStringLiteral("pictures-mixed-records.xml"))));
    CSchPicturesLibrary lib;
    lib.fill(doc);
    lib.pictures.append(new Sch_Picture_struct); // no data, index -1
    lib.pictureCount = lib.pictures.size();

    QDomDocument out;
    QDomElement root = out.createElement(QStringLiteral("Doc"));
    out.appendChild(root);
    QDomElement section = out.createElement(QStringLiteral("Pictures"));
    root.appendChild(section);
    lib.serialize(out, section);

    const QDomNodeList bmps = section.elementsByTagName(QStringLiteral("Bmp"));
    QCOMPARE(bmps.size(), 6);
    const QDomElement last = bmps.at(5).toElement();
    QCOMPARE(last.attribute(QStringLiteral("pictureIndex")), QStringLiteral("-1"));
    QVERIFY(last.hasAttribute(QStringLiteral("name")));
    QVERIFY(!last.hasChildNodes());

    CSchPicturesLibrary back;
    back.fill(out);
    QCOMPARE(back.pictureCount, 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(back.pictures.at(i)->name, lib.pictures.at(i)->name);
        QCOMPARE(back.pictures.at(i)->pictureIndex, lib.pictures.at(i)->pictureIndex);
        QCOMPARE(back.pictures.at(i)->data, lib.pictures.at(i)->data);
        QCOMPARE(back.pictures.at(i)->image->isNull(), i != 0 && i != 1 && i != 4);
    }

    CSchPicturesLibrary streamBack;
    readStream(streamBack, out.toByteArray());
    QCOMPARE(streamBack.pictureCount, 6);
    QCOMPARE(*streamBack.pictures.at(0)->image, *lib.pictures.at(0)->image);

    lib.serialize(out, QDomElement()); // a null parent is accepted
}

void TestPictures::badInput()
{
    CSchPicturesLibrary lib;
    lib.fill(QDomDocument());
    QCOMPARE(lib.pictureCount, 0);
    lib.fillStreamReader(nullptr);

    QDomDocument noSection;
    QVERIFY(noSection.setContent(QByteArray("<Doc><Other/></Doc>")));
    lib.fill(noSection);
    QCOMPARE(lib.pictureCount, 0);

    // A truncated section stops the reader without a half-read picture.
    QXmlStreamReader reader(QByteArray("<Doc><Pictures><Bmp name='a' pictureIndex='1'/><Bmp name='b'>iVBO"));
    QVERIFY(toSection(reader));
    lib.fillStreamReader(&reader);
    QCOMPARE(lib.pictureCount, 1);
    QCOMPARE(lib.pictures.at(0)->name, QStringLiteral("a"));
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
