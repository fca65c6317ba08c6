#include "cschpictureslibrary.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QBuffer>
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

void readStream(CSchPicturesLibrary& lib, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QVERIFY(readToSection(&reader, QStringLiteral("Pictures")));
    lib.fillStreamReader(&reader);
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("Pictures"));
}

quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        crc ^= uchar(c);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putInt32(QByteArray* bytes, int at, quint32 value, bool bigEndian)
{
    for (int k = 0; k < 4; ++k)
        (*bytes)[at + k] = char(bigEndian ? value >> (24 - 8 * k) : value >> (8 * k));
}

// A small image of the format whose header is made to declare width x height.
QByteArray pictureDeclaring(const QByteArray& format, int width, int height)
{
    if (format == "svg")
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                              "<rect width=\"%1\" height=\"%2\" fill=\"red\"/></svg>")
            .arg(width)
            .arg(height)
            .toUtf8();
    QImage image(2, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData());
    if (format == "bmp") {
        putInt32(&bytes, 18, quint32(width), false);
        putInt32(&bytes, 22, quint32(height), false);
    } else { // png: the IHDR chunk follows the 8-byte signature, its CRC after its 13 bytes
        putInt32(&bytes, 16, quint32(width), true);
        putInt32(&bytes, 20, quint32(height), true);
        putInt32(&bytes, 29, crc32(bytes.mid(12, 17)), true);
    }
    return bytes;
}

// Reads the document's first "Pictures" section by either road.
void readSection(CSchPicturesLibrary& lib, const QByteArray& xml, bool stream)
{
    if (stream) {
        readStream(lib, xml);
        return;
    }
    QDomDocument doc;
    QVERIFY(doc.setContent(xml));
    lib.fill(doc);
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
    void oversizedPictures_data();
    void oversizedPictures();
    void deepTextOnTheStreamRoad();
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
    readSection(lib, xml, stream);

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
    QVERIFY(readToSection(&reader, QStringLiteral("Pictures")));
    lib.fillStreamReader(&reader);
    QCOMPARE(lib.pictureCount, 1);
    QCOMPARE(lib.pictures.at(0)->name, QStringLiteral("a"));
}

void TestPictures::oversizedPictures_data()
{
    QTest::addColumn<bool>("stream");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<int>("side");
    QTest::addColumn<bool>("decoded");
    for (const bool stream : {false, true}) {
        const char* road = stream ? "stream" : "dom";
        for (const char* format : {"png", "bmp", "svg"}) {
            QTest::addRow("%s, %s declaring 20000 x 20000", road, format) << stream << QByteArray(format) << 20000 << false;
            QTest::addRow("%s, %s declaring 9000 x 9000", road, format) << stream << QByteArray(format) << 9000 << false;
        }
        QTest::addRow("%s, svg of 64 x 64", road) << stream << QByteArray("svg") << 64 << true;
    }
}

// A few hundred bytes declaring a picture of gigabytes: the record keeps its
// key and its bytes, decodes nothing, draws nothing and is written back as it came.
void TestPictures::oversizedPictures()
{
    QFETCH(bool, stream);
    QFETCH(QByteArray, format);
    QFETCH(int, side);
    QFETCH(bool, decoded);

    const QByteArray picture = pictureDeclaring(format, side, side);
    const QByteArray base64 = picture.toBase64();
    const QByteArray xml = "<Doc><Pictures>" + QByteArray("<Bmp name=\"K\" pictureIndex=\"3\">" + base64 + "</Bmp>").repeated(3)
                           + "</Pictures></Doc>";
    CSchPicturesLibrary lib;
    readSection(lib, xml, stream);
    QCOMPARE(lib.pictureCount, 3);
    QCOMPARE(lib.pictures.size(), 3);
    for (const Sch_Picture_struct* rec : qAsConst(lib.pictures)) {
        QCOMPARE(rec->name, QStringLiteral("K"));
        QCOMPARE(rec->pictureIndex, 3);
        QCOMPARE(rec->data, picture);
        QVERIFY(rec->image);
        QCOMPARE(rec->image->isNull(), !decoded);
        if (decoded)
            QCOMPARE(rec->image->size(), QSize(side, side));
    }
    QImage drawn(1, 1, QImage::Format_RGB32);
    lib.setImageFromIndex(3, &drawn);
    QCOMPARE(drawn.size(), decoded ? QSize(side, side) : QSize(1, 1));

    QDomDocument out;
    QDomElement section = out.createElement(QStringLiteral("Pictures"));
    out.appendChild(section);
    lib.serialize(out, section);
    const QDomNodeList bmps = section.elementsByTagName(QStringLiteral("Bmp"));
    QCOMPARE(bmps.size(), 3);
    for (int i = 0; i < bmps.size(); ++i) {
        QCOMPARE(bmps.at(i).toElement().text().toLatin1(), base64);
        QCOMPARE(bmps.at(i).toElement().attribute(QStringLiteral("name")), QStringLiteral("K"));
    }
}

// A picture's text under 100,000 levels of children: Qt's own readElementText
// recurses once per level; the stream road reads it in a loop, as the DOM road
// reads it.
void TestPictures::deepTextOnTheStreamRoad()
{
    const int levels = 100000;
    const QByteArray picture = pictureDeclaring("png", 2, 3);
    const QByteArray xml = "<Doc><Pictures><Bmp name=\"deep\" pictureIndex=\"1\">" + QByteArray("<a>").repeated(levels)
                           + picture.toBase64() + QByteArray("</a>").repeated(levels) + "</Bmp><Bmp name=\"after\"/></Pictures></Doc>";
    CSchPicturesLibrary lib;
    readStream(lib, xml);
    QCOMPARE(lib.pictureCount, 2);
    QCOMPARE(lib.pictures.at(0)->data, picture);
    QCOMPARE(lib.pictures.at(0)->image->size(), QSize(2, 3));
    QCOMPARE(lib.pictures.at(1)->name, QStringLiteral("after"));
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
