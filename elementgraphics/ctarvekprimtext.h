#ifndef CTARVEKPRIMTEXT_H
#define CTARVEKPRIMTEXT_H

#include "tarvekglobal.h"
#include "ctarvekprim.h"
#include "csvgfontproperties.h"

#include <QString>

// "text": a short caption centred and word-wrapped in a box that starts at
// the text position, runs to the right edge of the element and is one and a
// half lines high. It scales with the element but never rotates.
class TARVEK_EXPORT CTarvekPrimText : public CTarvekPrim
{
public:
    CTarvekPrimText(CTarvekState* state, CSchCustomElementState* customState);
    ~CTarvekPrimText() override;

    void clear() override;
    void fill(const QDomElement& element) override;
    void fill_StreamReader(QXmlStreamReader* reader) override;
    void copyFromPrim(CTarvekPrim* source) override;
    void serialize(QDomElement element) override;
    void setXMirror() override;
    void updateScale() override;
    void draw(QPainter* painter) override;

    float sx;
    float sy;
    float x;
    float y;
    QString text;
    QString style;
    bool backgroundVisible;
    CSvgFontProperties fontProps;

private:
    // Both roads read through here: position, style, painting and font
    // attributes, then the text content.
    void read(const Attributes& attrs);
    Q_DISABLE_COPY(CTarvekPrimText)
};

#endif // CTARVEKPRIMTEXT_H
