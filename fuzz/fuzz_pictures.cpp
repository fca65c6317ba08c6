// Pictures section of a host document: both readers (the stream road first), the look-ups, decoding by
// picture index and writing the section back.
#include "fuzzcommon.h"

#include "cschpictureslibrary.h"

#include <QByteArray>
#include <QDomDocument>
#include <QImage>
#include <QXmlStreamReader>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));

    // The stream road first: it reads any depth, with no DOM parse before it.
    CSchPicturesLibrary lib;
    QXmlStreamReader reader(bytes);
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("Pictures")) {
            lib.fillStreamReader(&reader);
            break;
        }
    }
    CSchPicturesLibrary fromDom;
    QDomDocument doc;
    if (fuzzDomParse(bytes, &doc))
        fromDom.fill(doc);

    QImage image;
    for (int i = 0; i < lib.pictureCount; ++i) {
        if (Sch_Picture_struct* rec = lib.getImageFromIndex(i))
            lib.setImageFromIndex(rec->pictureIndex, &image);
    }
    lib.getIndexFromFileName(QString::fromUtf8(bytes.left(64)));

    QDomDocument out;
    QDomElement section = out.createElement(QStringLiteral("Pictures"));
    out.appendChild(section);
    lib.serialize(out, section);
    out.toByteArray();
    return 0;
}
