// Reads the input as a State element with both readers, as a catalogue
// state and as a custom-element state, then sets it up the way a host does
// (zoom, scale and turn, mirror, colours, stroke widths), paints it into a
// small image, copies it and writes it back.
#include "fuzzcommon.h"

#include "cschcustomelementstate.h"
#include "ctarvekelement.h"
#include "ctarvekstate.h"

#include <QDomDocument>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QXmlStreamReader>

namespace {

void ensureGuiApp()
{
    // Captions need fonts, hence a GUI application on the offscreen platform.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    if (!QCoreApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(argc, argv);
    }
}

void exercise(CTarvekState* st, CSchCustomElementState* custom, QPainter* painter, int rotation)
{
    st->setSchemeScale(1.5f);
    st->setScale(2.0f, rotation);
    st->setColor(QColor(0, 153, 255), QColor(Qt::black));
    st->setColorOpacity(QColor(Qt::red));
    st->setStrokeWidth(2.0f);
    st->setScale(0.75f, -rotation);
    st->draw(painter);
    st->setXMirror();
    st->setBlinkingStrokeWidth(3.0f);
    st->setDefaultStrokeWidth();
    if (custom) {
        custom->setColorFill(QColor(Qt::green));
        custom->setColorStroke(QColor(Qt::blue), false);
        custom->setStrokeWidth_Custom(1.5f);
        custom->updateColor();
    } else {
        st->setColorFill(QStringLiteral("rgb(1,2,3)"));
        st->setColorStroke(QColor(Qt::blue), true);
        st->updateColor();
    }
    st->draw(painter);

    QDomDocument doc;
    QDomElement e = doc.createElement(QStringLiteral("State"));
    doc.appendChild(e);
    st->serialize(doc, e);
    st->serializeCustom(doc, doc.createElement(QStringLiteral("State")));
    CTarvekState::domElementToString(e);
}

template <class State>
void readAndExercise(const QByteArray& bytes, CTarvekElement* element, QPainter* painter, int rotation)
{
    State fromStream(element);
    QXmlStreamReader reader(bytes);
    if (reader.readNextStartElement())
        fromStream.fill_StreamReader(&reader, true);
    State fromDom(element);
    QDomDocument doc;
    if (doc.setContent(bytes))
        fromDom.fill(doc.documentElement(), true);
    State copy(element);
    copy.copyState(&fromStream);
    CSchCustomElementState* custom = dynamic_cast<CSchCustomElementState*>(&copy);
    exercise(&copy, custom, painter, rotation);
    exercise(&fromDom, dynamic_cast<CSchCustomElementState*>(&fromDom), painter, rotation);
}

} // namespace

// A caption's font family comes from the input; fontconfig keeps what it
// loads for each new family for the life of the process.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ensureGuiApp();
    if (size > 100000)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    const int rotation = size > 0 ? int(data[0]) * 3 - 380 : 0;

    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);

    CTarvekElement element(1, nullptr);
    element.width = size > 1 ? int(data[1]) - 64 : 20;
    element.height = size > 2 ? int(data[2]) : 20;
    readAndExercise<CTarvekState>(bytes, &element, &painter, rotation);
    readAndExercise<CSchCustomElementState>(bytes, nullptr, &painter, rotation);
    return 0;
}
