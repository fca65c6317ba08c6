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
namespace TarvekXml {
class AttributeSource;
}

// One drawable state of a catalogue element: its identifying texts, its own
// painting and font attributes and the primitives it owns in file order.
// Every setter hands its value on to each primitive; the state keeps no
// drawing state of its own beyond the stored values.
class TARVEK_EXPORT CTarvekState
{
public:
    explicit CTarvekState(CTarvekElement* element);
    virtual ~CTarvekState();

    void setLibraryElement(CTarvekElement* element);

    void fill(const QDomElement& stateElement, bool flag);
    void fill_StreamReader(QXmlStreamReader* reader, bool flag);
    void copyState(CTarvekState* source);
    void clear();

    void serialize(QDomDocument document, QDomElement stateElement);
    void serializeCustom(QDomDocument document, QDomElement stateElement);
    static QString domElementToString(QDomElement element);

    CTarvekPrim* getPrimByIndex(int index);

    void setSchemeScale(float value);
    void setScale(float scale, int rotation);
    void setXMirror();
    void setColor(const QString& fill, const QString& stroke);
    void setColor(const QColor& fill, const QColor& stroke);
    void setColorFill(const QString& fill);
    void setColorFill(const QColor& fill);
    void setColorStroke(const QColor& stroke, bool force);
    void setColorOpacity(const QColor& color);
    void updateColor();
    void setStrokeWidth(float width);
    void setBlinkingStrokeWidth(float width);
    void setDefaultStrokeWidth();
    void setColorOrigin(const QColor& first, const QColor& second);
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

protected:
    // A new primitive of the given kind for this state, owned as a custom
    // state's primitive when customOwner is set; null for an unknown kind.
    static CTarvekPrim* createPrim(int primType, CTarvekState* state, CSchCustomElementState* customOwner);

    // The custom-element twin reuses the readers and the copy; it sets this to itself.
    CSchCustomElementState* customOwner;

private:
    CTarvekPrim* newOwnedPrim(int primType);
    void readIdentity(const TarvekXml::AttributeSource& attrs);
    void readSize(const TarvekXml::AttributeSource& attrs, float* boxW, float* boxH);
    void deletePrims();
    float boxWidth() const;
    float boxHeight() const;

    Q_DISABLE_COPY(CTarvekState)
};

#endif // CTARVEKSTATE_H
