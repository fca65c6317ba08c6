#ifndef CTARVEKSTATE_H
#define CTARVEKSTATE_H

#include "tarvekglobal.h"
#include "csvgcolorpaintingproperties.h"
#include "csvgfontproperties.h"

#include <QColor>
#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

class QPainter;
class QXmlStreamReader;
class CTarvek;
class CTarvekElement;
class CTarvekPrim;
class CSchCustomElementState;

// One drawable state of a catalogue element: its identifying texts, its own
// painting and font attributes and the primitives it owns in file order.
// Every setter hands its value on to each primitive; the state keeps no
// drawing state of its own beyond the stored values.
class TARVEK_EXPORT CTarvekState
{
public:
    // element is not owned; it gives the box when the State has no size of its own.
    explicit CTarvekState(CTarvekElement* element);
    virtual ~CTarvekState();

    // A null element keeps the library taken before.
    void setLibraryElement(CTarvekElement* element);

    // Replace the primitives held by those of the State element; the flag is not used.
    void fill(const QDomElement& stateElement, bool flag);
    // The reader stands on the State's start tag and is left on its end tag.
    void fill_StreamReader(QXmlStreamReader* reader, bool flag);
    // A deep copy; the source's scales, rotation and colours are not taken.
    void copyState(CTarvekState* source);
    void clear();

    // Write onto the State element the caller made, primitives as its children.
    void serialize(QDomDocument document, QDomElement stateElement);
    void serializeCustom(QDomDocument document, QDomElement stateElement);
    static QString domElementToString(QDomElement element);

    // Borrowed; null outside 0 .. primCount - 1.
    CTarvekPrim* getPrimByIndex(int index);

    // The scheme zoom widens the pens only; the primitives follow at once.
    void setSchemeScale(float value);
    // scale multiplies the geometry, rotation in degrees (positive clockwise);
    // this is what makes a state larger on screen.
    void setScale(float scale, int rotation);
    // Toggles: a second call mirrors back. Drawn so from the next setScale.
    void setXMirror();
    void setColor(const QString& fill, const QString& stroke);
    void setColor(const QColor& fill, const QColor& stroke);
    // The colour setters and updateColor are virtual so that a custom state
    // applies its own rules whatever pointer it is called through. Unforced:
    // a primitive whose file gave its own colour keeps it.
    virtual void setColorFill(const QString& fill);
    virtual void setColorFill(const QColor& fill);
    virtual void setColorStroke(const QColor& stroke, bool force);
    void setColorOpacity(const QColor& color);
    virtual void updateColor();
    // Reaches the pens at the next setScale or setSchemeScale.
    void setStrokeWidth(float width);
    // Sets the pens at once, until the next setScale or setSchemeScale.
    void setBlinkingStrokeWidth(float width);
    void setDefaultStrokeWidth();
    // Stored for the host only.
    void setColorOrigin(const QColor& first, const QColor& second);
    // Paints relative to the painter's origin; nothing is saved or restored.
    void draw(QPainter* painter);

    CSvgColorPaintingProperties colorProps;
    CSvgFontProperties fontProps;
    QColor colorOrigin2;
    QColor colorOrigin1;
    QColor colorFill;
    QColor colorStroke;
    float width;
    float height;
    CTarvekElement* element;
    CTarvek* library;
    int primCount;
    QVector<CTarvekPrim*> prims;
    QString id;
    QString state;
    QString state2;
    QString bounds;
    QString style;
    QString styleMirror;
    float schemeScale;
    float scale;
    int rotation;
    QString colorFillName;
    QString colorStrokeName;
    float strokeWidth;

private:
    friend class CSchCustomElementState;

    // How a primitive came to the state, for what adopting it takes.
    enum class PrimOrigin { Dom, Stream, Copy };

    // A new primitive of the given kind owned by this state (as a custom
    // state's primitive when customOwner is set); null for an unknown kind.
    CTarvekPrim* newOwnedPrim(int primType);
    // Sizes and scales a primitive just read or copied, except a use, and keeps it.
    void adoptPrim(CTarvekPrim* prim, float boxW, float boxH, PrimOrigin origin);
    void deletePrims();
    float boxWidth() const;
    float boxHeight() const;

    // The custom-element twin shares the readers and the copy; it sets this to itself.
    CSchCustomElementState* customOwner;

    Q_DISABLE_COPY(CTarvekState)
};

#endif // CTARVEKSTATE_H
