#ifndef CTARVEKELEMENT_H
#define CTARVEKELEMENT_H

#include "tarvekglobal.h"
#include "csvgcolorpaintingproperties.h"
#include "csvgfontproperties.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QVector>

class QXmlStreamReader;
struct TarvekPropertyListCache;
class CTarvek;
class CTarvekState;
class CSchCustomElementState;
class CTarvekProperty;
class CSchActualProperty;

// One connection terminal of an element.
struct Terminal_struct
{
    int id = 0;
    QString ori;
    int x = 0;
    int y = 0;
};

// One diagram element as a "LibElement" element describes it. Kind 1 is a
// catalogue element owned by CTarvek; any other kind is a custom element of a
// host document, without a library.
class TARVEK_EXPORT CTarvekElement
{
public:
    CTarvekElement(int kind, CTarvek* library);
    ~CTarvekElement();

    // Deletes the states, terminals and property lists held, and resets the zoom.
    void initDefault();

    void fill(const QDomElement& e);
    void fill_StreamReader(QXmlStreamReader* r);
    void fillAttr(const QDomElement& e);
    void fillAttr_StreamReader(QXmlStreamReader* r);
    void fillState(const QDomElement& e);
    void fillCustomElementState(const QDomElement& e);
    void fillOneState_StreamReader(QXmlStreamReader* r);
    void fillOneCustomElementState_StreamReader(QXmlStreamReader* r);
    void fillTerminal(const QDomElement& e);
    void fillOneTerminal_StreamReader(QXmlStreamReader* r);
    void fillProperty(const QDomElement& e);
    void fillOneProperty_StreamReader(QXmlStreamReader* r);
    void fillPropertyTemplates_StreamReader(QXmlStreamReader* r);
    void fillActualProperty();

    // Appends the terminals to `e`; serializeCustom writes the attributes and states of a custom element.
    void serialize(QDomDocument doc, QDomElement e);
    void serializeCustom(QDomDocument doc, QDomElement e);

    // Borrowed, owned by the element and shared by every instance of it; null outside the list.
    CTarvekState* getStateByIndex(int i) const;
    CSchCustomElementState* getCustomElementStateByIndex(int i) const;
    QString getObjectClass() const;
    QString getGroupTypeName() const;
    int getGroupTypeId() const;
    static int getGroupTypeIdFromName(const QString& name);
    // Pen widths of every state for a scheme zoom (1 = 100 %); geometry scales with CTarvekState::setScale.
    void setSchemeScale(float scale);
    // Deletes what the element owns (states, terminals, property lists): pointers taken from it dangle.
    void clear();

    // Borrowed: the catalogue of a kind 1 element, null for a custom one.
    CTarvek* library;
    QString elementClass;
    QString desc;
    QString groupTypeName;
    int groupTypeId;
    QString objectClass;
    QString nameCIM;
    int typeOstrel;
    QString bounds;
    int width;
    int height;
    QString colorScheme;
    int stateCount;
    QVector<CTarvekState*> states;
    int customStateCount;
    QVector<CSchCustomElementState*> customStates;
    // Owned, like actualProperty (made by fillActualProperty, which replaces an earlier one).
    CTarvekProperty* propertyTemplates;
    CSchActualProperty* actualProperty;
    int terminalCount;
    QVector<Terminal_struct*> terminals;
    CSvgColorPaintingProperties colorProps;
    CSvgFontProperties fontProps;
    float schemeScale;
    int kind;

private:
    Q_DISABLE_COPY(CTarvekElement)
    void addTemplateProperties(const QStringRef& templateName);
    // The catalogue's stream load hands its elements one list cache (see
    // fill_StreamReader, which passes none).
    friend class CTarvek;
    void fillStream(QXmlStreamReader* r, TarvekPropertyListCache* listCache);
    void finishPropertyList(bool ownProperties, const QVector<const CTarvekProperty*>& templatesUsed,
                            TarvekPropertyListCache* listCache);

    // While the stream reader fills this element, the templates it took, in order.
    QVector<const CTarvekProperty*>* m_templatesUsed = nullptr;
    void deleteOwned();
};

#endif // CTARVEKELEMENT_H
