#include "cschcustomelementstate.h"
#include "ctarvekprim.h"

CSchCustomElementState::CSchCustomElementState(CTarvekElement* element)
    : CTarvekState(element)
{
    customOwner = this;
}

CSchCustomElementState::~CSchCustomElementState() = default;

void CSchCustomElementState::fill_StreamReader(QXmlStreamReader* reader, bool flag)
{
    // The shared reader resets the rotation and hands each primitive its
    // custom colours, as this state is its owner.
    CTarvekState::fill_StreamReader(reader, flag);
}

void CSchCustomElementState::copyState(CSchCustomElementState* source) { CTarvekState::copyState(source); }

void CSchCustomElementState::updateColor()
{
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->updateColor_CustomElement();
}

void CSchCustomElementState::setColorFill(const QColor& fill)
{
    colorFill = fill;
    for (CTarvekPrim* prim : qAsConst(prims)) {
        if (prim->colorProps.customColor1Specified)
            continue;
        prim->setColorFill(colorFill, true);
        prim->updateColor_CustomElement();
    }
}

void CSchCustomElementState::setColorFill(const QString&)
{
}

void CSchCustomElementState::setColorStroke(const QColor& stroke, bool)
{
    // The host colours a custom element outright: the flag is not consulted.
    colorStroke = stroke;
    for (CTarvekPrim* prim : qAsConst(prims)) {
        if (prim->colorProps.customColorSpecified)
            continue;
        prim->setColorStroke(colorStroke, true);
        prim->updateColor_CustomElement();
    }
}

void CSchCustomElementState::setStrokeWidth_Custom(float width)
{
    strokeWidth = width;
    for (CTarvekPrim* prim : qAsConst(prims))
        prim->setStrokeWidth_Custom(strokeWidth, true);
}
