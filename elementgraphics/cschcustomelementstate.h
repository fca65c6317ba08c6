#ifndef CSCHCUSTOMELEMENTSTATE_H
#define CSCHCUSTOMELEMENTSTATE_H

#include "tarvekglobal.h"
#include "ctarvekstate.h"

// Drawable state of a custom element from a host document. It is the twin of
// the catalogue state: the same fields and the same State element, but the
// host colours it, so its colour setters force their colour on every
// primitive that carries no custom colour of its own.
class TARVEK_EXPORT CSchCustomElementState : public CTarvekState
{
public:
    explicit CSchCustomElementState(CTarvekElement* element);
    ~CSchCustomElementState() override;

    void fill_StreamReader(QXmlStreamReader* reader, bool flag);
    void copyState(CSchCustomElementState* source);

    void updateColor();
    void setColorFill(const QColor& fill);
    void setColorFill(const QString& fill) = delete;
    void setColorStroke(const QColor& stroke, bool force);
    void setStrokeWidth_Custom(float width);

private:
    Q_DISABLE_COPY(CSchCustomElementState)
};

#endif // CSCHCUSTOMELEMENTSTATE_H
