#include "cschcustomelementstate.h"

CSchCustomElementState::CSchCustomElementState(CTarvekElement* element)
    : CTarvekState(element)
{
}

CSchCustomElementState::~CSchCustomElementState() = default;

void CSchCustomElementState::fill_StreamReader(QXmlStreamReader* reader, bool flag)
{
    CTarvekState::fill_StreamReader(reader, flag);
}

void CSchCustomElementState::copyState(CSchCustomElementState* source) { CTarvekState::copyState(source); }
void CSchCustomElementState::updateColor() {}
void CSchCustomElementState::setColorFill(const QColor& fill) { colorFill = fill; }
void CSchCustomElementState::setColorStroke(const QColor& stroke, bool) { colorStroke = stroke; }
void CSchCustomElementState::setStrokeWidth_Custom(float width) { strokeWidth = width; }
