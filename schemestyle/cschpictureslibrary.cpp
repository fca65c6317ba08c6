#include "cschpictureslibrary.h"
#include "cschxmlnode_p.h"
#include "tarvekxmlreader_p.h"

#include <QBuffer>
#include <QCryptographicHash>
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

bool declaredSizeFits(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return false; // a reader that cannot tell its size first is not trusted with the bytes
    const qint64 pixels = qint64(size.width()) * qint64(size.height());
    const QImage::Format format = reader.imageFormat();
    const qint64 bitsPerPixel = format == QImage::Format_Invalid ? 32 : qMax(32, int(QImage::toPixelFormat(format).bitsPerPixel()));
    return pixels <= kMaxPixels && pixels * bitsPerPixel / 8 <= kMaxDecodedBytes;
}

bool loadImage(const QByteArray& data, QImage* out)
{
    if (data.isEmpty())
        return false;
    QByteArray copy = data;
    QBuffer buffer(&copy);
    if (!buffer.open(QIODevice::ReadOnly))
        return false;
    QImageReader reader(&buffer);
    if (!declaredSizeFits(reader))
        return false;
    QImage image;
    if (!TarvekXml::guardAllocation([&] { return reader.read(&image); }, [] { return false; }))
        return false;
    *out = image;
    return true;
}

// One "Bmp" record, the same on both roads: its key and index from the
// attributes, the image from the base64 text. A record that cannot be
// allocated whole is not added.
void appendPicture(QVector<Sch_Picture_struct*>* pictures, const TarvekXml::AttributeSource& attrs,
                   const QString& base64)
{
    std::unique_ptr<Sch_Picture_struct> rec(new Sch_Picture_struct);
    rec->name = attrs.text(QLatin1String("name"));
    const QString index = attrs.text(QLatin1String("pictureIndex"));
    rec->pictureIndex = index.isEmpty() ? -1 : index.toInt(nullptr, 10);
    rec->data = QByteArray::fromBase64(base64.toUtf8());
    rec->image = new QImage;
    loadImage(rec->data, rec->image);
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
    TarvekXml::guardAllocation(
        [&] {
            const QDomElement section = document.documentElement().firstChildElement(QStringLiteral("Pictures"));
            for (QDomElement bmp = section.firstChildElement(kBmp); !bmp.isNull(); bmp = bmp.nextSiblingElement(kBmp))
                appendPicture(&pictures, TarvekXml::AttributeSource(bmp), bmp.text());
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
                appendPicture(&pictures, attrs, text);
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
    for (const Sch_Picture_struct* rec : qAsConst(pictures)) {
        QDomElement bmp = document.createElement(kBmp);
        bmp.setAttribute(QStringLiteral("pictureIndex"), QString::asprintf("%d", rec->pictureIndex));
        bmp.setAttribute(QStringLiteral("name"), rec->name);
        if (!rec->data.isEmpty())
            bmp.appendChild(document.createTextNode(QString::fromLatin1(rec->data.toBase64())));
        parent.appendChild(bmp);
        CSchXmlNode::toXmlChars(bmp);
    }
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
            loadImage(rec->data, image);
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
