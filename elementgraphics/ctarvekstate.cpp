#include "ctarvekstate.h"

#include <QPainter>
#include <QXmlStreamReader>

CTarvekState::CTarvekState(CTarvekElement* element)
    : width(-1), height(-1), element(element), library(nullptr), primCount(0),
      schemeScale(1.0f), scale(1.0f), rotation(0), strokeWidth(1.0f)
{
}

CTarvekState::~CTarvekState() { clear(); }

void CTarvekState::setLibraryElement(CTarvekElement* e) { element = e; }
void CTarvekState::fill(const QDomElement&, bool) {}
void CTarvekState::fill_StreamReader(QXmlStreamReader* reader, bool)
{
    if (reader && reader->isStartElement())
        reader->skipCurrentElement();
}
void CTarvekState::copyState(CTarvekState*) {}
void CTarvekState::clear() { primCount = 0; }
void CTarvekState::serialize(QDomDocument, QDomElement) {}
void CTarvekState::serializeCustom(QDomDocument, QDomElement) {}
QString CTarvekState::domElementToString(QDomElement) { return QString(); }
CTarvekPrim* CTarvekState::getPrimByIndex(int) { return nullptr; }
void CTarvekState::setSchemeScale(float v) { schemeScale = v; }
void CTarvekState::setScale(float s, int r) { scale = s; rotation = r; }
void CTarvekState::setXMirror() {}
void CTarvekState::setColor(const QString& f, const QString& s) { colorFillName = f; colorStrokeName = s; }
void CTarvekState::setColor(const QColor& f, const QColor& s) { colorFill = f; colorStroke = s; }
void CTarvekState::setColorFill(const QString& f) { colorFillName = f; }
void CTarvekState::setColorFill(const QColor& f) { colorFill = f; }
void CTarvekState::setColorStroke(const QColor& s, bool) { colorStroke = s; }
void CTarvekState::setColorOpacity(const QColor&) {}
void CTarvekState::updateColor() {}
void CTarvekState::setStrokeWidth(float w) { strokeWidth = w; }
void CTarvekState::setBlinkingStrokeWidth(float w) { strokeWidth = w; }
void CTarvekState::setDefaultStrokeWidth() {}
void CTarvekState::setColorOrigin(const QColor& a, const QColor& b) { colorOrigin1 = a; colorOrigin2 = b; }
void CTarvekState::draw(QPainter*) {}
