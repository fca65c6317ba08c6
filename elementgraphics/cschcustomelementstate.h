#ifndef CSCHCUSTOMELEMENTSTATE_H
#define CSCHCUSTOMELEMENTSTATE_H

#include "tarvekglobal.h"
#include "ctarvekstate.h"

// Drawable state of a custom element from a host document. It is the twin of
// the catalogue state: the same fields and the same State element, but the
// host colours it, so its colour setters force their colour on every
// primitive that carries no custom colour of its own. These rules hold
// through a CTarvekState pointer as well.
class TARVEK_EXPORT CSchCustomElementState : public CTarvekState
{
public:
    // element is not owned; it gives the box when the State has no size of its own.
    explicit CSchCustomElementState(CTarvekElement* element);
    ~CSchCustomElementState() override;

    // As the catalogue state's, and the primitives are laid out unturned
    // and take their custom colours.
    void fill_StreamReader(QXmlStreamReader* reader, bool flag);
    // As the catalogue state's, and the copies are at this state's scheme zoom at once.
    void copyState(CSchCustomElementState* source);

    // The custom-element variant on every primitive.
    void updateColor() override;
    // Forced on every primitive without a custom-color1 of its own.
    void setColorFill(const QColor& fill) override;
    // Forced on every primitive without a custom-color of its own; force is not consulted.
    void setColorStroke(const QColor& stroke, bool force) override;
    // Reaches every primitive, even one with a stroke width of its own.
    void setStrokeWidth_Custom(float width);

private:
    // A custom element is coloured with colours, not colour texts: the call
    // does nothing, whatever pointer it comes through.
    void setColorFill(const QString& fill) override;

    Q_DISABLE_COPY(CSchCustomElementState)
};

#endif // CSCHCUSTOMELEMENTSTATE_H
