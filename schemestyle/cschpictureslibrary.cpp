#include "cschpictureslibrary.h"
#include "cschxmlnode_p.h"
#include "tarvekguard_p.h"
#include "tarvekxmlreader_p.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QGuiApplication>
#include <QImageReader>
#include <QTextCodec>
#include <QXmlStreamReader>

#include <memory>
#include <new>

namespace {

const QString kBmp = QStringLiteral("Bmp");

// A picture is decoded only when the size its header declares stays within
// these: a few hundred bytes of header can declare an image of gigabytes.
// Above them the record keeps its bytes, draws nothing and is written back
// as it came.
const qint64 kMaxPixels = 64LL * 1000 * 1000;
const qint64 kMaxDecodedBytes = 256LL * 1024 * 1024;
// All the decoded pictures of one library together: a picture past what is
// left is kept like an oversized one.
const qint64 kMaxLibraryDecodedBytes = 256LL * 1024 * 1024;

// What an image of that size and format takes decoded, counted at no less
// than 32 bits a pixel (the form most pictures are converted to for drawing).
qint64 decodedBytes(const QSize& size, QImage::Format format)
{
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    const int bits = format == QImage::Format_Invalid ? 32 : qMax(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return pixels * bits / 8;
}

qint64 heldBytes(const QImage* image)
{
    return image && !image->isNull() ? decodedBytes(image->size(), image->format()) : 0;
}

// What decoding the picture would take by its header, or -1 when that passes
// the bounds of one picture or the reader cannot tell its size first (such a
// reader is not trusted with the bytes).
qint64 declaredBytes(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return -1;
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    const qint64 bytes = decodedBytes(size, reader.imageFormat());
    return pixels <= kMaxPixels && bytes <= kMaxDecodedBytes ? bytes : -1;
}

bool isSvgFormat(const QByteArray& format)
{
    return format == "svg" || format == "svgz";
}

// Every "url(" of a text names something inside the picture ("#...").
bool urlsStayInside(QStringView text)
{
    const QLatin1String url("url(");
    for (int at = text.indexOf(url, 0, Qt::CaseInsensitive); at >= 0;
         at = text.indexOf(url, at + 4, Qt::CaseInsensitive)) {
        int i = at + 4;
        while (i < text.size() && (text.at(i).isSpace() || text.at(i) == QLatin1Char('"') || text.at(i) == QLatin1Char('\'')))
            ++i;
        if (i >= text.size() || text.at(i) != QLatin1Char('#'))
            return false;
    }
    return true;
}

// A "data:" image inside an SVG: decoded by the SVG renderer as soon as it
// reads the picture, so its header is checked first against what is left.
// Only base64 raster images whose size the header declares are let through.
bool embeddedImageFits(const QString& reference, qint64* left)
{
    const int at = reference.lastIndexOf(QLatin1String("base64,"));
    if (at < 0)
        return false;
    QByteArray bytes = QByteArray::fromBase64(reference.mid(at + 7).toLatin1());
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    if (isSvgFormat(reader.format()))
        return false;
    const qint64 bytesNeeded = declaredBytes(reader);
    if (bytesNeeded < 0 || bytesNeeded > *left)
        return false;
    *left -= bytesNeeded;
    return true;
}

// A reference of an SVG: to something inside it ("#..."), or an embedded
// image that fits. An <image> takes no "#..." (the renderer would open a file
// of that name). The renderer takes an image for embedded only when its
// reference starts with "data" exactly, letter case included, and opens any
// other as a file: so "Data:..." or " data:..." is a file name here too.
bool referenceStaysInside(const QString& reference, bool onImage, qint64* left)
{
    if (reference.trimmed().startsWith(QLatin1Char('#')))
        return !onImage;
    if (reference.startsWith(QLatin1String("data:")))
        return embeddedImageFits(reference, left);
    return false;
}

// An SVG picture is decoded only when it cannot reach outside itself: every
// reference names something inside it or is an embedded image whose size is
// checked first; no external entity, style sheet or import. Its text gets the
// checks of a file (entities, nesting, memory). A compressed SVG cannot be
// looked into and is not decoded. `left` loses what the embedded images take.
bool svgStaysInside(const QByteArray& bytes, qint64* left)
{
    if (bytes.startsWith("\x1f\x8b"))
        return false;
    if (!TarvekXml::checkDocument(bytes, TarvekXml::Road::Dom))
        return false;
    QXmlStreamReader reader(bytes);
    // Names as written: "xlink:href" and "href" alike, declared prefix or not.
    reader.setNamespaceProcessing(false);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::DTD:
            for (const QXmlStreamEntityDeclaration& entity : reader.entityDeclarations()) {
                if (!entity.systemId().isEmpty() || !entity.publicId().isEmpty())
                    return false;
            }
            break;
        case QXmlStreamReader::ProcessingInstruction:
            if (reader.processingInstructionTarget().compare(QLatin1String("xml-stylesheet"), Qt::CaseInsensitive) == 0)
                return false;
            break;
        case QXmlStreamReader::EntityReference: return false; // nothing to look into
        case QXmlStreamReader::StartElement: {
            const QStringRef tag = reader.qualifiedName();
            const bool onImage = tag == QLatin1String("image") || tag.endsWith(QLatin1String(":image"));
            for (const QXmlStreamAttribute& attribute : reader.attributes()) {
                const QStringRef name = attribute.qualifiedName();
                if (name == QLatin1String("href") || name.endsWith(QLatin1String(":href"))) {
                    if (!referenceStaysInside(attribute.value().toString(), onImage, left))
                        return false;
                } else if (!urlsStayInside(attribute.value())) {
                    return false;
                }
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (!urlsStayInside(reader.text()) || reader.text().contains(QLatin1String("@import"), Qt::CaseInsensitive))
                return false;
            break;
        default: break;
        }
    }
    return !reader.hasError();
}

// Decodes the picture when its declared size fits the bounds of one picture
// and `budget` (when given), which then loses what the image takes.
bool loadImage(const QByteArray& data, QImage* out, qint64* budget)
{
    if (data.isEmpty())
        return false;
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    qint64 left = budget ? *budget : kMaxDecodedBytes;
    // The SVG reader reads the whole picture, and what it refers to, as
    // soon as it is asked for the size: it is looked into first.
    if (isSvgFormat(reader.format())) {
        if (!svgStaysInside(data, &left))
            return false;
        // The SVG renderer lays out its texts with fonts, which a process
        // without a GUI application does not have (Qt crashes there).
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
            return false;
    }
    const qint64 bytesNeeded = declaredBytes(reader);
    if (bytesNeeded < 0 || bytesNeeded > left)
        return false;
    QImage image;
    if (!TarvekXml::guardAllocation([&] { return reader.read(&image); }, [] { return false; }))
        return false;
    *out = image;
    // What the images embedded in an SVG took counts against the library
    // too: `left` lost it already.
    if (budget)
        *budget = left - qMax(bytesNeeded, heldBytes(&image));
    return true;
}

// One "Bmp" record, the same on both roads: its key and index from the
// attributes, the image from the base64 text when it fits what is left of
// `budget`. A record that cannot be allocated whole is not added.
void appendPicture(QVector<Sch_Picture_struct*>* pictures, const TarvekXml::AttributeSource& attrs,
                   const QString& base64, qint64* budget)
{
    std::unique_ptr<Sch_Picture_struct> rec(new Sch_Picture_struct);
    rec->name = attrs.text(QLatin1String("name"));
    const QString index = attrs.text(QLatin1String("pictureIndex"));
    rec->pictureIndex = index.isEmpty() ? -1 : index.toInt(nullptr, 10);
    rec->data = QByteArray::fromBase64(base64.toUtf8());
    rec->image = new QImage;
    loadImage(rec->data, rec->image, budget);
    pictures->append(rec.get());
    rec.release();
}

// The 30-character key under which a picture of that file name is stored.
QString nameKeyFromFileName(const QString& fileName)
{
    QTextCodec* codec = QTextCodec::codecForName("Windows-1251");
    const QByteArray bytes = codec ? codec->fromUnicode(fileName) : fileName.toLocal8Bit();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper().left(30));
}

} // namespace

CSchPicturesLibrary::CSchPicturesLibrary()
    : pictureCount(0)
{
}

CSchPicturesLibrary::~CSchPicturesLibrary()
{
    clear();
}

void CSchPicturesLibrary::fill(const QDomDocument& document)
{
    // Out of memory, what was read stays; the picture that did not fit is not kept.
    qint64 budget = kMaxLibraryDecodedBytes;
    for (const Sch_Picture_struct* rec : qAsConst(pictures))
        budget -= heldBytes(rec ? rec->image : nullptr);
    TarvekXml::guardAllocation(
        [&] {
            const QDomElement section = document.documentElement().firstChildElement(QStringLiteral("Pictures"));
            for (QDomElement bmp = section.firstChildElement(kBmp); !bmp.isNull(); bmp = bmp.nextSiblingElement(kBmp))
                appendPicture(&pictures, TarvekXml::AttributeSource(bmp), bmp.text(), &budget);
        },
        [] {});
    pictureCount = pictures.size();
}

void CSchPicturesLibrary::fillStreamReader(QXmlStreamReader* reader)
{
    if (!reader)
        return;
    clear();
    if (!reader->isStartElement())
        return;
    qint64 budget = kMaxLibraryDecodedBytes;
    TarvekXml::guardAllocation(
        [&] {
            while (!reader->atEnd()) {
                TarvekXml::readNext(reader);
                if (reader->hasError() || reader->isEndElement())
                    break;
                if (!reader->isStartElement())
                    continue;
                if (reader->name() != kBmp) {
                    TarvekXml::skipElement(reader);
                    continue;
                }
                const TarvekXml::AttributeSource attrs(*reader);
                const QString text = TarvekXml::readElementText(reader);
                if (reader->hasError())
                    break; // a truncated picture is not kept
                appendPicture(&pictures, attrs, text, &budget);
            }
        },
        [&] { reader->raiseError(QStringLiteral("Not enough memory to read the pictures.")); });
    pictureCount = pictures.size();
}

// The image bytes go out as base64 as well, so a document read and written back
// keeps its pictures.
void CSchPicturesLibrary::serialize(QDomDocument document, QDomElement parent)
{
    if (parent.isNull())
        return;
    if (document.isNull())
        document = parent.ownerDocument();
    // Out of memory, nothing of this call is left in the host's document.
    TarvekGuard::AddedChildren added(parent);
    TarvekXml::guardAllocation(
        [&] {
            for (const Sch_Picture_struct* rec : qAsConst(pictures)) {
                QDomElement bmp = document.createElement(kBmp);
                bmp.setAttribute(QStringLiteral("pictureIndex"), QString::asprintf("%d", rec->pictureIndex));
                bmp.setAttribute(QStringLiteral("name"), rec->name);
                if (!rec->data.isEmpty())
                    bmp.appendChild(document.createTextNode(QString::fromLatin1(rec->data.toBase64())));
                parent.appendChild(bmp);
                CSchXmlNode::toXmlChars(bmp);
            }
        },
        [&] { added.removeAll(); });
}

int CSchPicturesLibrary::getIndexFromFileName(const QString& fileName)
{
    const QString key = nameKeyFromFileName(fileName);
    for (const Sch_Picture_struct* rec : qAsConst(pictures)) {
        if (rec->name == key)
            return rec->pictureIndex;
    }
    return -1;
}

void CSchPicturesLibrary::setImageFromIndex(int pictureIndex, QImage* image)
{
    if (!image)
        return;
    for (const Sch_Picture_struct* rec : qAsConst(pictures)) {
        if (rec->pictureIndex == pictureIndex)
            loadImage(rec->data, image, nullptr);
    }
}

Sch_Picture_struct* CSchPicturesLibrary::getImageFromIndex(int position)
{
    if (position < 0 || position >= pictures.size())
        return nullptr;
    return pictures.at(position);
}

void CSchPicturesLibrary::clear()
{
    for (Sch_Picture_struct* rec : qAsConst(pictures)) {
        rec->text.clear();
        rec->name.clear();
        rec->data.clear();
        delete rec;
    }
    pictures.clear();
    pictureCount = 0;
}
