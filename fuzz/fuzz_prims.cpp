// Reads every element of the input as each of the outline primitives (both
// readers), then scales, turns, mirrors and paints it into a small image.
#include "fuzzcommon.h"

#include "ctarvekprimarc.h"
#include "ctarvekprimline.h"
#include "ctarvekprimlinearrow.h"
#include "ctarvekprimpolygon.h"
#include "ctarvekprimpolyline.h"
#include "ctarvekprimrect.h"

#include <QDomDocument>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

#include <memory>

namespace {

// One source is enough: a non-null element wins and the reader is then not touched, otherwise the
// reader must stand on a start tag.
template <class Prim>
void exercise(QXmlStreamReader* reader, const QDomElement* element, QPainter* painter, int rotation)
{
    std::unique_ptr<Prim> prim(new Prim(nullptr, nullptr));
    if (element)
        prim->fill(*element);
    else
        prim->fill_StreamReader(reader);
    // The width is derived from the stroke width just read, so odd values in the input reach the
    // size arithmetic too.
    prim->setElementSize(prim->colorProps.strokeWidth * 7.0f, 13.0f);
    prim->setScale(1.5f, rotation);
    prim->updateColor();
    prim->draw(painter);
    prim->setXMirror();
    prim->setSchemeScale(0.5f);
    prim->setScale(2.0f, -rotation);
    prim->setBlinkingStrokeWidth(3.0f);
    prim->updateColor_CustomElement();
    prim->draw(painter);
    // Source and copy are both destroyed on return, so anything they own must be separate, or it
    // would be freed twice.
    std::unique_ptr<Prim> copy(new Prim(nullptr, nullptr));
    copy->copyFromPrim(prim.get());
    QDomDocument doc;
    QDomElement state = doc.createElement(QStringLiteral("State"));
    copy->serializePrim(doc, state);
    copy->clear();
}

// With a reader, the six types share one position: each starts where the one before left it, so
// the order matters. With a DOM element, each reads the same attributes afresh.
void exerciseAll(QXmlStreamReader* reader, const QDomElement* element, QPainter* painter, int rotation)
{
    exercise<CTarvekPrimLine>(reader, element, painter, rotation);
    exercise<CTarvekPrimLineArrow>(reader, element, painter, rotation);
    exercise<CTarvekPrimPolyline>(reader, element, painter, rotation);
    exercise<CTarvekPrimPolygon>(reader, element, painter, rotation);
    exercise<CTarvekPrimRect>(reader, element, painter, rotation);
    exercise<CTarvekPrimArc>(reader, element, painter, rotation);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzEnsureApp();
    if (size > 100000)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    // Gives -380 to 385 in steps of 3, more than a full turn either way. The byte is also the
    // document's first character: '<' is 60 and gives -200.
    const int rotation = size > 0 ? int(data[0]) * 3 - 380 : 0;

    QImage image(24, 24, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);

    QXmlStreamReader reader(bytes);
    int elements = 0;
    // The cap bounds the time per input, as one element means six primitives with two drawings
    // each.
    while (!reader.atEnd() && elements < 64) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            ++elements;
            exerciseAll(&reader, nullptr, &painter, rotation);
        }
    }

    QDomDocument doc;
    if (doc.setContent(bytes)) {
        QDomElement e = doc.documentElement();
        for (int i = 0; !e.isNull() && i < 64; ++i) {
            exerciseAll(nullptr, &e, &painter, rotation);
            // Goes down to the first child, else on to the next sibling, and never back up: in
            // <a><b><c/></b><d/></a> it visits a, b and c and then stops.
            e = e.firstChildElement().isNull() ? e.nextSiblingElement() : e.firstChildElement();
        }
    }
    return 0;
}
