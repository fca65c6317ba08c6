/*
 * Feeds documents with a Pictures section to a picture library and checks what it keeps, decodes,
 * draws and writes back, by the DOM road and the stream road. Helpers build image bytes, some with
 * a header declaring a far larger size, wrap them in base64 records and collect the texts written
 * out. One rule runs through the tests: a picture that is not decoded keeps its record, key and
 * bytes, holds a null image, leaves a drawing target untouched and is written back unchanged.
 * Bounds on size, references, entities and nesting are each tried on both sides where a limit
 * applies.
 */
#include "cschpictureslibrary.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QBuffer>
#include <QDomDocument>
#include <QCryptographicHash>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <atomic>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readFixture(const QString& name)
{
    // A fixture that cannot be opened gives empty bytes, which then fail the caller's parse or its
    // search for the section.
    QFile f(fixturePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Hands the reader over on the section's start tag and expects it back on the matching end tag. A
// failing QVERIFY leaves only this helper: the calling test is marked as failed but runs on.
void readStream(CSchPicturesLibrary& lib, const QByteArray& xml)
{
    QXmlStreamReader reader(xml);
    QVERIFY(readToSection(&reader, QStringLiteral("Pictures")));
    lib.fillStreamReader(&reader);
    QVERIFY(reader.isEndElement());
    QCOMPARE(reader.name().toString(), QStringLiteral("Pictures"));
}

// Bitwise CRC-32 as PNG uses it: it starts from all ones, takes the lowest bit first and is
// inverted at the end. PNG chunks carry this sum, so a changed header needs a new one.
quint32 crc32(const QByteArray& bytes)
{
    quint32 crc = 0xffffffffu;
    for (const char c : bytes) {
        // Without the cast, a char that is signed and negative would be widened with ones and
        // disturb the upper 24 bits.
        crc ^= uchar(c);
        // The term 0u - (crc & 1u) is all ones when the lowest bit is set and zero otherwise, so
        // the polynomial is mixed in without a branch.
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites four bytes in place; positions at to at + 3 must already exist. 20000 is 0x4E20, so
// it is stored as 00 00 4E 20 in big-endian order and as 20 4E 00 00 in little-endian order.
void putInt32(QByteArray* bytes, int at, quint32 value, bool bigEndian)
{
    for (int k = 0; k < 4; ++k)
        (*bytes)[at + k] = char(bigEndian ? value >> (24 - 8 * k) : value >> (8 * k));
}

// A small image of the format whose header is made to declare width x height.
QByteArray pictureDeclaring(const QByteArray& format, int width, int height)
{
    // An SVG declares its size in plain attributes, so nothing has to be patched. Each arg call
    // fills both places of its number.
    if (format == "svg")
        return QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%2\">"
                              "<rect width=\"%1\" height=\"%2\" fill=\"red\"/></svg>")
            .arg(width)
            .arg(height)
            .toUtf8();
    // The real pixels stay 2 x 3 whatever size is declared, which keeps the bytes few. Asking for
    // 2 x 3 therefore gives an ordinary, decodable picture.
    QImage image(2, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format.constData());
    if (format == "bmp") {
        // In a BMP, width and height are little-endian numbers at offsets 18 and 22.
        putInt32(&bytes, 18, quint32(width), false);
        putInt32(&bytes, 22, quint32(height), false);
    } else { // png: the IHDR chunk follows the 8-byte signature, its CRC after its 13 bytes
        putInt32(&bytes, 16, quint32(width), true);
        putInt32(&bytes, 20, quint32(height), true);
        // Has to follow the two writes above, since the sum covers them: 4 bytes of chunk type
        // plus 13 of data make the 17 bytes from offset 12, and the sum sits at 12 + 17 = 29. With
        // a stale sum the picture could be refused for damage instead of for its size.
        putInt32(&bytes, 29, crc32(bytes.mid(12, 17)), true);
    }
    return bytes;
}

// A document whose "Pictures" section holds one record per picture, keyed "K0", "K1", ...
QByteArray picturesDocument(const QVector<QByteArray>& pictures)
{
    // Each pictureIndex equals the record's position, so a test can ask setImageFromIndex for
    // picture i directly.
    QByteArray xml = "<Doc><Pictures>";
    for (int i = 0; i < pictures.size(); ++i)
        xml += "<Bmp name=\"K" + QByteArray::number(i) + "\" pictureIndex=\"" + QByteArray::number(i) + "\">"
               + pictures.at(i).toBase64() + "</Bmp>";
    return xml + "</Pictures></Doc>";
}

// A 10 x 10 SVG picture holding `body`, after `prolog`.
QByteArray svgPicture(const QByteArray& body, const QByteArray& prolog = QByteArray())
{
    // The prolog has to precede the root element, the only place where XML allows a DOCTYPE. Both
    // arguments go in unescaped, so a caller can pass broken or unusual markup.
    return prolog + "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" "
                    "width=\"10\" height=\"10\">"
           + body + "</svg>";
}

QByteArray pngBytes(const QImage& image)
{
    // The result of the save is not checked; if it failed, the bytes would be empty or cut short
    // and the picture would not decode.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "png");
    return bytes;
}

// The base64 texts of the records the library writes into a section.
QList<QByteArray> writtenTexts(CSchPicturesLibrary& lib)
{
    QDomDocument out;
    QDomElement section = out.createElement(QStringLiteral("Pictures"));
    out.appendChild(section);
    lib.serialize(out, section);
    QList<QByteArray> texts;
    // Walks the direct children in order, so text i belongs to record i of the library.
    for (QDomElement e = section.firstChildElement(); !e.isNull(); e = e.nextSiblingElement())
        texts << e.text().toLatin1();
    return texts;
}

// Reads the document's first "Pictures" section by either road.
void readSection(CSchPicturesLibrary& lib, const QByteArray& xml, bool stream)
{
    // The roads differ on a library that already holds pictures: the stream road replaces them,
    // the DOM road appends. Tests that read twice into one library depend on this.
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
    void libraryBound_data();
    void libraryBound();
    void libraryBoundCountsEmbeddedImages_data();
    void libraryBoundCountsEmbeddedImages();
    void svgStaysInside_data();
    void svgStaysInside();
    void svgNamingAFifo_data();
    void svgNamingAFifo();
};

// These rows also serve the two tests of the library's bound.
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
    // Expected values in document order. Index 7 occurs twice, so an index does not identify one
    // record. An empty QSize is invalid (-1 x -1) and marks a record whose data does not decode.
    const int indexes[] = {7, -1, 0, 8, 7};
    const QSize sizes[] = {QSize(2, 3), QSize(4, 1), QSize(), QSize(), QSize(4, 1)};
    for (int i = 0; i < 5; ++i) {
        const Sch_Picture_struct* rec = lib.getImageFromIndex(i);
        // Every record has an image object, even when nothing was decoded; a failure shows as a
        // null image, not as a null pointer.
        QVERIFY(rec && rec->image);
        QCOMPARE(rec->pictureIndex, indexes[i]);
        QCOMPARE(rec->image->isNull(), !sizes[i].isValid());
        if (sizes[i].isValid())
            QCOMPARE(rec->image->size(), sizes[i]);
        QVERIFY(rec->text.isEmpty());
    }
    QCOMPARE(lib.pictures.at(0)->image->pixelColor(1, 2), QColor(Qt::red));
    QCOMPARE(lib.pictures.at(0)->name, QStringLiteral("2425A8755F418915226281EDBE380D"));
    // The bytes are kept after base64 decoding even when they are no image at all.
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
    // The second fill appends: 5 + 5 = 10 records.
    lib.fill(doc);
    QCOMPARE(lib.pictureCount, 10);

    // The stream road drops the ten records from above, and the second read drops the first read's
    // five, so 5 remain.
    readStream(lib, xml);
    readStream(lib, xml);
    QCOMPARE(lib.pictureCount, 5);

    lib.clear();
    QCOMPARE(lib.pictureCount, 0);
    QVERIFY(lib.pictures.isEmpty());
    // After clear even position 0 is out of range, and the answer is a null pointer.
    QVERIFY(!lib.getImageFromIndex(0));
}

void TestPictures::fileNameKey_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<int>("index");
    QTest::addRow("abc") << "abc" << 3;
    QTest::addRow("case matters") << "ABC" << -1;
    QTest::addRow("cyrillic in 1251") << QString::fromUtf8("Схема.png") << 5;
    // Two records share this key, with indexes 11 and 12; the first in document order gives the
    // answer.
    QTest::addRow("first of repeats") << "dup" << 11;
    QTest::addRow("unknown") << "none.png" << -1;
}

// A file name is looked up by the first 30 of the 32 uppercase hex digits of its MD5 digest. The
// records carry no picture data, since only name and index count here, and -1 means that no record
// matches.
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
    // The records with index 7 measure 2 x 3 and 4 x 1, and the later one is drawn. This is the
    // opposite of getIndexFromFileName, which answers with the first of several matches.
    lib.setImageFromIndex(7, &image); // two records: the last that loads wins
    QCOMPARE(image.size(), QSize(4, 1));
    QCOMPARE(image.pixelColor(0, 0), QColor(Qt::blue));

    for (int index : {8, 0, 42}) { // undecodable data or no record: the image stays
        lib.setImageFromIndex(index, &image);
        QCOMPARE(image.size(), QSize(4, 1));
    }
    // A null target has to be accepted without a crash.
    lib.setImageFromIndex(7, nullptr);

    // Despite its name, getImageFromIndex takes a position in the list, not a pictureIndex: with
    // five records 0 to 4 are valid, and position 0 holds the record whose pictureIndex is 7.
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
    // The count is a field of its own and does not follow the list, so adding a record by hand
    // means updating both.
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
    // A record without data is still written with its attributes, but gets no text node.
    QVERIFY(!last.hasChildNodes());

    CSchPicturesLibrary back;
    back.fill(out);
    QCOMPARE(back.pictureCount, 6);
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(back.pictures.at(i)->name, lib.pictures.at(i)->name);
        QCOMPARE(back.pictures.at(i)->pictureIndex, lib.pictures.at(i)->pictureIndex);
        QCOMPARE(back.pictures.at(i)->data, lib.pictures.at(i)->data);
        // Positions 0, 1 and 4 hold the pictures that decode. Positions 2 and 3 and the record
        // added by hand, which has no data, must come back with a null image.
        QCOMPARE(back.pictures.at(i)->image->isNull(), i != 0 && i != 1 && i != 4);
    }

    CSchPicturesLibrary streamBack;
    readStream(streamBack, out.toByteArray());
    QCOMPARE(streamBack.pictureCount, 6);
    // Compares pixels, not only sizes, after a trip through the writer and the stream road.
    QCOMPARE(*streamBack.pictures.at(0)->image, *lib.pictures.at(0)->image);

    lib.serialize(out, QDomElement()); // a null parent is accepted
}

void TestPictures::badInput()
{
    CSchPicturesLibrary lib;
    lib.fill(QDomDocument());
    QCOMPARE(lib.pictureCount, 0);
    // A null reader is ignored.
    lib.fillStreamReader(nullptr);

    QDomDocument noSection;
    QVERIFY(noSection.setContent(QByteArray("<Doc><Other/></Doc>")));
    lib.fill(noSection);
    QCOMPARE(lib.pictureCount, 0);

    // A truncated section stops the reader without a half-read picture.
    QXmlStreamReader reader(QByteArray("<Doc><Pictures><Bmp name='a' pictureIndex='1'/><Bmp name='b'>iVBO"));
    // Does not go through readStream, because that helper insists on ending at the section's end
    // tag, which this input never reaches.
    QVERIFY(readToSection(&reader, QStringLiteral("Pictures")));
    lib.fillStreamReader(&reader);
    // Record "a" was complete before the input broke off and stays; "b" ends in the middle of its
    // text and adds nothing.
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
            // At 4 bytes a pixel, 20000 x 20000 comes to 1.6 billion bytes and 9000 x 9000 to 324
            // million. Both have to be refused, in each format and on each road.
            QTest::addRow("%s, %s declaring 20000 x 20000", road, format) << stream << QByteArray(format) << 20000 << false;
            QTest::addRow("%s, %s declaring 9000 x 9000", road, format) << stream << QByteArray(format) << 9000 << false;
        }
        // The counterpart that must decode, so that refusing every SVG would not pass.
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
    // Three records with the same key, index and bytes: all are kept, and refusing one does not
    // stop the reading of the next.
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
    // A 1 x 1 target shows whether anything was drawn: it still has that size when the picture was
    // refused.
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
        // The base64 text has to match character for character, so the writer may not add line
        // breaks or spaces.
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
    // The picture's text sits at the innermost level, so the reader has to pass 100,000 start tags
    // before it and as many end tags after it, and still collect just the text.
    const QByteArray xml = "<Doc><Pictures><Bmp name=\"deep\" pictureIndex=\"1\">" + QByteArray("<a>").repeated(levels)
                           + picture.toBase64() + QByteArray("</a>").repeated(levels) + "</Bmp><Bmp name=\"after\"/></Pictures></Doc>";
    CSchPicturesLibrary lib;
    readStream(lib, xml);
    QCOMPARE(lib.pictureCount, 2);
    QCOMPARE(lib.pictures.at(0)->data, picture);
    QCOMPARE(lib.pictures.at(0)->image->size(), QSize(2, 3));
    // Finding the second record with its name shows that the reader left the first one at its own
    // end tag, not at one of the nested ones.
    QCOMPARE(lib.pictures.at(1)->name, QStringLiteral("after"));
}

void TestPictures::libraryBound_data()
{
    readers_data();
}

// Twelve pictures, each well within the bound of one picture, that together
// would take 768 MB decoded (counted at 32 bits a pixel, as the bound counts
// them): only the first four fit the library's 256 MiB; the others keep their
// key and bytes, draw nothing and are written back unchanged.
void TestPictures::libraryBound()
{
    QFETCH(bool, stream);
    // One bit a pixel keeps the test's own memory small, while the bound counts 4000 x 4000 x 4 =
    // 64,000,000 bytes. 256 MiB is 268,435,456, so four pictures (256,000,000) fit and the fifth
    // (320,000,000) does not.
    QImage image(4000, 4000, QImage::Format_Mono);
    image.fill(0);
    const QByteArray picture = pngBytes(image);
    const QByteArray xml = picturesDocument(QVector<QByteArray>(12, picture));
    CSchPicturesLibrary lib;
    readSection(lib, xml, stream);
    QCOMPARE(lib.pictureCount, 12);
    for (int i = 0; i < 12; ++i) {
        const Sch_Picture_struct* rec = lib.pictures.at(i);
        QCOMPARE(rec->name, QStringLiteral("K%1").arg(i));
        QCOMPARE(rec->data, picture);
        // The message names the picture at which the check failed.
        QVERIFY2(rec->image->isNull() == (i >= 4), qPrintable(QString::number(i)));
    }
    // The DOM road appends: what the library holds already counts.
    if (!stream) {
        // Counts as 16,000,000 bytes. That would fit an empty library, but on top of the
        // 256,000,000 already held it makes 272,000,000, over the bound, so the thirteenth picture
        // stays undecoded.
        QImage more(2000, 2000, QImage::Format_Mono);
        more.fill(0);
        readSection(lib, picturesDocument({pngBytes(more)}), false);
        QCOMPARE(lib.pictureCount, 13);
        QVERIFY(lib.pictures.last()->image->isNull());
    }
    const QList<QByteArray> texts = writtenTexts(lib);
    // Thirteen records after the extra DOM read, twelve on the stream road; the loop below
    // compares the twelve that both have.
    QCOMPARE(texts.size(), lib.pictureCount);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(texts.at(i), picture.toBase64());
    // A picture of the library is still decoded alone on request.
    QImage drawn;
    // Picture 11 was left undecoded while reading. Asking for it decodes it from the kept bytes,
    // and the pictures already held do not count against it.
    lib.setImageFromIndex(11, &drawn);
    QCOMPARE(drawn.size(), QSize(4000, 4000));
}

void TestPictures::libraryBoundCountsEmbeddedImages_data()
{
    readers_data();
}

// The images embedded in SVG pictures take from the library's 256 MiB like
// pictures of their own: each SVG below embeds an image declaring 3000 x 3000
// (36 MB counted at 32 bits a pixel), so seven SVGs fit and the rest are kept
// undecoded, instead of every SVG getting the whole bound afresh.
void TestPictures::libraryBoundCountsEmbeddedImages()
{
    QFETCH(bool, stream);
    // The embedded PNG really holds 2 x 3 pixels, so the count goes by the declared size: 3000 x
    // 3000 x 4 = 36,000,000 bytes. Seven come to 252,000,000, under 268,435,456; an eighth would
    // make 288,000,000.
    const QByteArray svg = svgPicture("<image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,"
                                      + pictureDeclaring("png", 3000, 3000).toBase64() + "\"/>");
    CSchPicturesLibrary lib;
    readSection(lib, picturesDocument(QVector<QByteArray>(10, svg)), stream);
    QCOMPARE(lib.pictureCount, 10);
    for (int i = 0; i < 10; ++i)
        QVERIFY2(lib.pictures.at(i)->image->isNull() == (i >= 7), qPrintable(QString::number(i)));
    const QList<QByteArray> texts = writtenTexts(lib);
    QCOMPARE(texts.size(), 10);
    for (const QByteArray& text : texts)
        QCOMPARE(text, svg.toBase64());
}

void TestPictures::svgStaysInside_data()
{
    QTest::addColumn<QByteArray>("svg");
    QTest::addColumn<bool>("decoded");
    const QByteArray red = pngBytes([] {
        QImage image(4, 4, QImage::Format_RGB32);
        image.fill(Qt::red);
        return image;
    }());
    // The temporary directory is removed again at the end of this statement; only the text of its
    // path remains.
    const QByteArray file = QTemporaryDir().path().toUtf8(); // stands for any path: never opened
    // This file does exist, so a refusal in the rows that name it cannot come from a missing file.
    const QByteArray local = fixturePath(QStringLiteral("pictures-mixed-records.xml")).toUtf8();
    QTest::addRow("plain") << svgPicture("<rect width=\"10\" height=\"10\" fill=\"red\"/>") << true;
    // Covers the accepted forms of a reference: url(#g) in an attribute and in a style, and href
    // with and without the xlink prefix.
    QTest::addRow("references inside") << svgPicture("<defs><linearGradient id=\"g\"><stop offset=\"0\" stop-color=\"red\"/>"
                                                     "</linearGradient><rect id=\"r\" width=\"5\" height=\"5\"/></defs>"
                                                     "<rect width=\"10\" height=\"10\" fill=\"url(#g)\" style=\"stroke:url(#g)\"/>"
                                                     "<use xlink:href=\"#r\"/><use href=\"#r\"/>")
                                       << true;
    QTest::addRow("small data image") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"data:image/png;base64,"
                                                    + red.toBase64() + "\"/>")
                                      << true;
    // The outer SVG is only 10 x 10, but the embedded image would take 16000 x 16000 x 4 bytes,
    // about a gigabyte.
    QTest::addRow("data image declaring 16000 x 16000")
        << svgPicture("<image width=\"10\" height=\"10\" xlink:href=\"data:image/png;base64,"
                      + pictureDeclaring("png", 16000, 16000).toBase64() + "\"/>")
        << false;
    // Refused although the inner SVG is small and refers to nothing.
    QTest::addRow("data image of an svg") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"data:image/svg+xml;base64,"
                                                        + svgPicture("").toBase64() + "\"/>")
                                          << false;
    QTest::addRow("data image not in base64") << svgPicture("<image width=\"4\" height=\"4\" href=\"data:image/png,abc\"/>") << false;
    QTest::addRow("image naming a local file") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"" + local + "\"/>") << false;
    QTest::addRow("image naming a file url") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"file://" + local + "\"/>") << false;
    // The renderer embeds only what starts with "data" exactly; it opens
    // anything else as a file of that name.
    QTest::addRow("data image named in capitals") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"Data:image/png;base64,"
                                                               + red.toBase64() + "\"/>")
                                                 << false;
    QTest::addRow("data image after a space") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\" data:image/png;base64,"
                                                           + red.toBase64() + "\"/>")
                                             << false;
    QTest::addRow("image naming a relative path") << svgPicture("<image width=\"4\" height=\"4\" href=\"red.png\"/>") << false;
    QTest::addRow("image naming a host") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"http://localhost/a.png\"/>") << false;
    // A "#" reference is accepted on a use element but not on an image.
    QTest::addRow("image naming #") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"#x\"/>") << false;
    QTest::addRow("use of another file") << svgPicture("<use xlink:href=\"" + file + "/other.svg#a\"/>") << false;
    // The attribute is recognised by its local name, whatever prefix its namespace is bound to.
    QTest::addRow("href under any prefix") << svgPicture("<image width=\"4\" height=\"4\" q:href=\"" + local + "\" xmlns:q=\"urn:q\"/>") << false;
    QTest::addRow("style url outside") << svgPicture("<rect width=\"10\" height=\"10\" style=\"fill:url(" + file + "/a.svg#g)\"/>") << false;
    // Upper-case URL counts as well, and so does a relative name without any path.
    QTest::addRow("fill url outside") << svgPicture("<rect width=\"10\" height=\"10\" fill=\"URL(other.svg#g)\"/>") << false;
    QTest::addRow("style sheet import") << svgPicture("<style>@import \"a.css\";</style><rect width=\"1\" height=\"1\"/>") << false;
    // Inside CDATA the style text reaches the parser as plain characters, and the reference in it
    // still has to be found.
    QTest::addRow("style sheet url") << svgPicture("<style><![CDATA[rect { fill: url(a.svg#g) }]]></style>") << false;
    QTest::addRow("xml-stylesheet") << svgPicture("", "<?xml-stylesheet href=\"a.css\"?>") << false;
    QTest::addRow("external entity") << svgPicture("<text>&e;</text>", "<!DOCTYPE svg [<!ENTITY e SYSTEM \"" + local + "\">]>") << false;
    // The path stands only in the entity's declaration; the attribute itself reads "&p;". The
    // check therefore has to see the value after expansion.
    QTest::addRow("entity built reference") << svgPicture("<image width=\"4\" height=\"4\" xlink:href=\"&p;\"/>",
                                                          "<!DOCTYPE svg [<!ENTITY p \"" + local + "\">]>")
                                            << false;
    // Each expansion stays under Qt's own limit for one entity; together they
    // come to 20 M characters from 24 KB.
    const QByteArray entity = "<!DOCTYPE svg [<!ENTITY a \"" + QByteArray("x").repeated(4000) + "\">]>";
    QTest::addRow("entities blowing up") << svgPicture("<text>" + QByteArray("&a;").repeated(5000) + "</text>", entity) << false;
    // 5 x 4,000 = 20,000 characters pass, so entities as such are not refused, only their total
    // size.
    QTest::addRow("a few entities") << svgPicture("<text>" + QByteArray("&a;").repeated(5) + "</text>", entity) << true;
    // With the next row this brackets the depth limit: 200 nested groups pass and 300 do not.
    QTest::addRow("nested 300 deep") << svgPicture(QByteArray("<g>").repeated(300) + QByteArray("</g>").repeated(300)) << false;
    QTest::addRow("nested 200 deep") << svgPicture(QByteArray("<g>").repeated(200) + QByteArray("</g>").repeated(200)) << true;
    // The length is given explicitly because the bytes include zeros, at which a plain C string
    // would end.
    QTest::addRow("compressed") << QByteArray("\x1f\x8b\x08\x00\x00\x00\x00\x00", 8) + svgPicture("") << false;
}

// An SVG picture never reaches outside itself: a reference to anything but
// "#..." inside it, or an embedded image larger than a picture may be, leaves
// it undecoded (kept, drawn as nothing, written back unchanged), on both roads.
void TestPictures::svgStaysInside()
{
    QFETCH(QByteArray, svg);
    QFETCH(bool, decoded);
    const QByteArray xml = picturesDocument({svg});
    // Both roads run inside one test, each with a fresh library, so the table needs no column for
    // the road.
    for (const bool stream : {false, true}) {
        CSchPicturesLibrary lib;
        readSection(lib, xml, stream);
        QCOMPARE(lib.pictureCount, 1);
        const Sch_Picture_struct* rec = lib.pictures.at(0);
        QCOMPARE(rec->data, svg);
        QCOMPARE(rec->image->isNull(), !decoded);
        if (decoded)
            QCOMPARE(rec->image->size(), QSize(10, 10));
        QImage drawn(1, 1, QImage::Format_RGB32);
        lib.setImageFromIndex(0, &drawn);
        // Drawing on request applies the same checks as reading: a refused picture leaves the 1 x
        // 1 target alone.
        QCOMPARE(drawn.size(), decoded ? QSize(10, 10) : QSize(1, 1));
        QCOMPARE(writtenTexts(lib), QList<QByteArray>{svg.toBase64()});
    }
}

void TestPictures::svgNamingAFifo_data()
{
    QTest::addColumn<bool>("stream");
    QTest::addColumn<QByteArray>("form");
    for (const bool stream : {false, true}) {
        const char* road = stream ? "stream" : "dom";
        // The %1 is filled with the FIFO's path in the test. Three forms are tried: a bare path, a
        // file URL and a use element with a fragment behind the path.
        QTest::addRow("%s, image path", road) << stream << QByteArray("<image width=\"4\" height=\"4\" xlink:href=\"%1\"/>");
        QTest::addRow("%s, image file url", road) << stream << QByteArray("<image width=\"4\" height=\"4\" href=\"file://%1\"/>");
        QTest::addRow("%s, use", road) << stream << QByteArray("<use xlink:href=\"%1#a\"/>");
    }
}

// An SVG naming a FIFO: the load returns at once and the FIFO is never
// opened. A watchdog opens the FIFO's other end should anyone wait on it
// (which ends that wait) and so also tells whether anyone did.
void TestPictures::svgNamingAFifo()
{
    QFETCH(bool, stream);
    QFETCH(QByteArray, form);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The system calls need the name as bytes in the file system's encoding.
    const QByteArray fifo = QFile::encodeName(dir.filePath(QStringLiteral("fifo")));
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    const QByteArray svg = svgPicture(QString::fromUtf8(form).arg(QString::fromUtf8(fifo)).toUtf8());

    // Both flags are shared between the two threads, hence atomic: the test sets done, the
    // watchdog sets opened.
    std::atomic<bool> done{false};
    std::atomic<bool> opened{false};
    // The thread refers to locals of this function, and destroying a thread that was not joined
    // ends the program. So no QVERIFY or QCOMPARE may stand directly between here and the join,
    // since a failing one would return early; those inside readSection leave only that helper.
    std::thread watchdog([&] {
        QElapsedTimer waited;
        waited.start();
        // Ten seconds is the cap in case done is never set.
        while (!done && waited.elapsed() < 10000) {
            // Opens only while a reader has the FIFO open.
            const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
            // A non-blocking open for writing fails while nobody reads. When it succeeds, it also
            // releases a reader stuck in its own open, and closing at once gives that reader an
            // end of file, so the load can finish.
            if (fd >= 0) {
                opened = true;
                ::close(fd);
            }
            // A blocking open for reading lasts until a writer arrives, so looking every 5 ms does
            // not miss it.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    QElapsedTimer timer;
    timer.start();
    CSchPicturesLibrary lib;
    readSection(lib, picturesDocument({svg}), stream);
    // Taken before the join, so that the watchdog's last sleep is not counted.
    const qint64 elapsed = timer.elapsed();
    done = true;
    watchdog.join();
    // Read after the join, when the watchdog can no longer change it.
    QVERIFY(!opened);
    QVERIFY2(elapsed < 5000, qPrintable(QString::number(elapsed)));
    QCOMPARE(lib.pictureCount, 1);
    QVERIFY(lib.pictures.at(0)->image->isNull());
    QCOMPARE(lib.pictures.at(0)->data, svg);
}

// Unlike the guiless variant, this creates a GUI application where Qt Gui is in use, which Qt
// needs for the fonts of the SVG text elements.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
