/*
 * Reads single library elements through the DOM and the stream reader and compares the resulting
 * fields, terminals, states and property lists. One fixture document serves most tests: its
 * templates are loaded into an otherwise empty catalogue before the first test, and its "breaker"
 * element is read again by each test that needs it. The elements look up template references in
 * that shared catalogue, so it must be filled before they are read and outlive them. Other tests
 * cover truncated and null input, writing, and what the two ways of resetting an element keep.
 */
#include "cataloguefixture.h"
#include "cschactualproperty.h"
#include "ctarvek.h"
#include "ctarvekelement.h"
#include "ctarvekproperty.h"
#include "ctarvekstate.h"
#include "scopedcurrentdir.h"
#include "primreading.h"
#include "tarvektestutil.h"

#include <QDomDocument>
#include <QFile>
#include <QTest>
#include <QXmlStreamReader>

// Library elements read from both roads: attributes, terminals, the property
// list built from own properties and catalogue templates, and writing back.
class TestElement : public QObject
{
    Q_OBJECT

private:
    // Owns the catalogue; the raw pointer below merely borrows it and is valid between
    // initTestCase and cleanupTestCase.
    std::unique_ptr<CatalogueFixture> m_fixture;
    CTarvek* catalogue = nullptr;
    QDomDocument fixture;

    // Searches the direct children of the first "LibSection" and gives a null element when the
    // class is missing. Reading a null element is ignored, so a misspelt class shows up as empty
    // fields in the test.
    QDomElement fixtureElement(const QString& elementClass) const
    {
        QDomElement section = fixture.documentElement().firstChildElement(QStringLiteral("LibSection"));
        for (QDomElement e = section.firstChildElement(QStringLiteral("LibElement")); !e.isNull();
             e = e.nextSiblingElement(QStringLiteral("LibElement"))) {
            if (e.attribute(QStringLiteral("element-class")) == elementClass)
                return e;
        }
        return QDomElement();
    }

    static QByteArray fixtureBytes()
    {
        QFile f(fixturePath(QStringLiteral("element-reading.svg")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }


    // Each entry joins the id and the scheme tag, such as "visibility/2", because ids repeat and
    // the tag tells the entries apart. A null list gives an empty result.
    static QStringList ids(const CTarvekProperty* list)
    {
        QStringList result;
        for (int i = 0; list && i < list->numberOfProperties; ++i)
            result << list->getId(i) + QLatin1Char('/') + QString::number(list->getSchemeTagAsInt(i));
        return result;
    }

    // The same form as above but for the values, so the order of the templates and of the values
    // can be compared directly.
    static QStringList valueIds(const CSchActualProperty* values)
    {
        QStringList result;
        for (int i = 0; values && i < values->numberOfProperties; ++i)
            result << values->getId(i) + QLatin1Char('/') + QString::number(values->properties.at(i)->schemeTagAsInt);
        return result;
    }

    // The document belongs to the caller, so that the tree stays alive while the returned element
    // is in use.
    static QDomElement parse(QDomDocument& doc, const QByteArray& xml)
    {
        doc.setContent(xml);
        return doc.documentElement();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(fixture.setContent(fixtureBytes()));
        // A catalogue holding only this fixture's templates.
        m_fixture.reset(new CatalogueFixture);
        QVERIFY(m_fixture->isValid());
        catalogue = m_fixture->catalogue();
        // Drops what the catalogue already holds, so that the expected property lists below depend
        // on this fixture alone.
        catalogue->clear();
        const QDomElement templates = fixture.documentElement().firstChildElement(QStringLiteral("LibPropertyTemplates"));
        for (QDomElement t = templates.firstChildElement(QStringLiteral("Template")); !t.isNull();
             t = t.nextSiblingElement(QStringLiteral("Template"))) {
            auto* tpl = new CTarvekProperty;
            tpl->fill(t);
            catalogue->templates.append(tpl);
        }
        // The count is a plain field beside the list and is not updated by append, so it has to be
        // set by hand.
        catalogue->templateCount = catalogue->templates.size();
    }

    void cleanupTestCase()
    {
        // Cleared before the owner is reset, so that no dangling pointer is left behind.
        catalogue = nullptr;
        m_fixture.reset();
    }

    void attributes_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("groupTypeId");
        QTest::addColumn<int>("typeOstrel");
        QTest::addColumn<int>("width");
        QTest::addRow("nothing given") << QByteArray("<LibElement/>") << 0 << -1 << 0;
        // The group id is a bit value found by name: KA gives 1 here, MISC_GRAPHICS 1024 and USER
        // 2048. The match is case-sensitive, so "ka" in the next row gives 0 like a missing name.
        QTest::addRow("KA") << QByteArray("<LibElement groupType=\"KA\" typeOstrel=\"12\" width=\"26\"/>") << 1 << 12 << 26;
        QTest::addRow("ka in small letters") << QByteArray("<LibElement groupType=\"ka\" typeOstrel=\"-1\"/>") << 0 << -1 << 0;
        // An empty type counts as not given and stays at -1, whereas the "x" of the next row is a
        // failed conversion and gives 0. For the width both cases end at 0.
        QTest::addRow("last bit") << QByteArray("<LibElement groupType=\"USER\" typeOstrel=\"\" width=\"\"/>") << 2048 << -1 << 0;
        QTest::addRow("not numbers") << QByteArray("<LibElement groupType=\"MISC_GRAPHICS\" typeOstrel=\"x\" width=\"wide\"/>") << 1024 << 0 << 0;
    }

    void attributes()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, groupTypeId);
        QFETCH(int, typeOstrel);
        QFETCH(int, width);

        QDomDocument doc;
        CTarvekElement dom(1, nullptr);
        dom.fillAttr(parse(doc, xml));
        CTarvekElement stream(1, nullptr);
        QXmlStreamReader r(xml);
        // The attribute reader works on the current start tag, so the stream has to be moved there
        // first.
        r.readNextStartElement();
        stream.fillAttr_StreamReader(&r);

        for (const CTarvekElement* e : {&dom, &stream}) {
            QCOMPARE(e->getGroupTypeId(), groupTypeId);
            QCOMPARE(e->typeOstrel, typeOstrel);
            QCOMPARE(e->width, width);
        }
        // Turning the id into a name and back must give the same id, including 0 for an unknown or
        // missing group.
        QCOMPARE(CTarvekElement::getGroupTypeIdFromName(dom.getGroupTypeName()), groupTypeId);
    }

    void readsTheSameFromBothRoads()
    {
        CTarvekElement dom(1, catalogue);
        dom.fill(fixtureElement(QStringLiteral("breaker")));

        const QByteArray bytes = fixtureBytes();
        QXmlStreamReader r(bytes);
        // Stops at the first "LibElement" of the fixture, which must be the breaker for the
        // comparison with the DOM element to hold.
        QVERIFY(readToSection(&r, QStringLiteral("LibElement")));
        CTarvekElement stream(1, catalogue);
        stream.fill_StreamReader(&r);
        // Left on its own end tag; the next element reads normally.
        QVERIFY(r.isEndElement());
        QCOMPARE(r.name().toString(), QStringLiteral("LibElement"));
        // This works only if the first element stopped exactly on its own end tag: one tag short,
        // the call would find no sibling; one too far, it would skip "next".
        QVERIFY(r.readNextStartElement());
        CTarvekElement next(1, catalogue);
        next.fill_StreamReader(&r);
        QCOMPARE(next.elementClass, QStringLiteral("next"));
        QVERIFY(!r.hasError());

        for (const CTarvekElement* e : {&dom, &stream}) {
            QCOMPARE(e->elementClass, QStringLiteral("breaker"));
            QCOMPARE(e->getObjectClass(), QStringLiteral("breaker"));
            QCOMPARE(e->desc, QStringLiteral("Выключатель"));
            QCOMPARE(e->groupTypeId, 1);
            QCOMPARE(e->nameCIM, QStringLiteral("Breaker"));
            QCOMPARE(e->bounds, QStringLiteral("0 0 26 22"));
            QCOMPARE(e->typeOstrel, 41);
            QCOMPARE(e->colorScheme, QStringLiteral("voltage"));
            QCOMPARE(e->height, 22);
            QCOMPARE(e->colorProps.fillText, QStringLiteral("rgb(255,0,0)"));
            QCOMPARE(e->fontProps.fontFamily, QStringLiteral("Arial"));
            // The terminal inside an unknown child is not the element's.
            QCOMPARE(e->terminalCount, 2);
            QCOMPARE(e->terminals.at(1)->id, 2);
            QCOMPARE(e->terminals.at(1)->ori, QStringLiteral("D"));
            QCOMPARE(e->terminals.at(1)->x, 13);
            QCOMPARE(e->terminals.at(1)->y, 22);
            QVERIFY(e->actualProperty);
            QCOMPARE(e->stateCount, 1);
            QCOMPARE(e->customStateCount, 0);
            const CTarvekState* state = e->getStateByIndex(0);
            QVERIFY(state);
            QCOMPARE(state->id, QStringLiteral("breaker-on"));
            // A state points back to its element and the catalogue. Both pointers are compared by
            // address, so each element must set them to itself.
            QCOMPARE(state->element, e);
            QCOMPARE(state->library, catalogue);
            QCOMPARE(state->primCount, 1);
            QVERIFY(!e->getStateByIndex(1));
        }

        // DOM: own properties first, then the first "PropertyTemplates" only.
        QCOMPARE(ids(dom.propertyTemplates),
                 QStringList({"Name/3", "alpha/4", "visibility/1", "rotation/1", "visibility/2", "podpis_text/2"}));
        // Stream: document order, every "PropertyTemplates".
        QCOMPARE(ids(stream.propertyTemplates),
                 QStringList({"visibility/1", "rotation/1", "visibility/2", "podpis_text/2", "Name/3", "alpha/4",
                              "visibility/1", "rotation/1"}));
        // Six properties give three filters: each filter is named once, in the order in which it
        // first appears.
        QCOMPARE(dom.propertyTemplates->getListOfDisplayFilters(), QStringList({"Tech", "View", "Podpis"}));

        // Values come out in the same id order either way; shared ids follow list order.
        QCOMPARE(valueIds(dom.actualProperty),
                 QStringList({"alpha/4", "Name/3", "podpis_text/2", "rotation/1", "visibility/1", "visibility/2"}));
        // The sort must be stable. The three "visibility" entries keep the order of the template
        // list, 1, 2, 1, instead of being ordered by their tags.
        QCOMPARE(valueIds(stream.actualProperty),
                 QStringList({"alpha/4", "Name/3", "podpis_text/2", "rotation/1", "rotation/1", "visibility/1",
                              "visibility/2", "visibility/1"}));
    }

    void elementWithoutLibraryFindsNoTemplates()
    {
        // With no catalogue the template references cannot be resolved; they are dropped without
        // an error and the two own properties remain.
        CTarvekElement e(1, nullptr);
        e.fill(fixtureElement(QStringLiteral("breaker")));
        QCOMPARE(ids(e.propertyTemplates), QStringList({"Name/3", "alpha/4"}));
    }

    void customElementProperties()
    {
        // Kind 2 is a custom element. The DOM reader then builds no property list at all, although
        // it still reads the terminals.
        CTarvekElement dom(2, catalogue);
        dom.fill(fixtureElement(QStringLiteral("breaker")));
        QVERIFY(!dom.propertyTemplates);
        QVERIFY(!dom.actualProperty);
        QCOMPARE(dom.terminalCount, 2);

        const QByteArray bytes = fixtureBytes();
        QXmlStreamReader r(bytes);
        QVERIFY(readToSection(&r, QStringLiteral("LibElement")));
        CTarvekElement stream(2, nullptr);
        stream.fill_StreamReader(&r);
        // The stream reader does give a custom element its own properties. There are no template
        // entries here, as this element has no catalogue to look in, and the values stay unset for
        // both readers.
        QCOMPARE(ids(stream.propertyTemplates), QStringList({"Name/3", "alpha/4"}));
        QVERIFY(!stream.actualProperty);
    }

    void truncatedStreamStops_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<int>("terminals");
        // The second terminal is cut off inside its start tag, so no start element is reported for
        // it and the count stays at 1.
        QTest::addRow("inside a terminal") << QByteArray("<LibElement><Terminal id=\"1\"/><Terminal id=") << 1;
        QTest::addRow("inside a skipped child") << QByteArray("<LibElement><Terminal id=\"1\"/><X><Y><Z>") << 1;
        QTest::addRow("inside template references")
            << QByteArray("<LibElement><Terminal id=\"1\"/><PropertyTemplates><Template templateName=\"view\"/><Q>") << 1;
        // The terminal is counted although its end tag is wrong. The error stops the reader there,
        // so the terminal that follows is not reached.
        QTest::addRow("wrong end tag") << QByteArray("<LibElement><Terminal id=\"1\"></State><Terminal/>") << 1;
    }

    void truncatedStreamStops()
    {
        QFETCH(QByteArray, xml);
        QFETCH(int, terminals);
        QXmlStreamReader r(xml);
        r.readNextStartElement();
        CTarvekElement e(1, catalogue);
        e.fill_StreamReader(&r);
        QCOMPARE(e.terminalCount, terminals);
        QVERIFY(r.hasError());
        // The property list is created even when the data breaks off, so later code may use it
        // after a failed read of a kind 1 element.
        QVERIFY(e.propertyTemplates);
    }

    void nullArgumentsAreIgnored()
    {
        CTarvekElement e(1, catalogue);
        e.fill_StreamReader(nullptr);
        e.fillAttr_StreamReader(nullptr);
        e.fillOneTerminal_StreamReader(nullptr);
        e.fillOneState_StreamReader(nullptr);
        e.fillOneCustomElementState_StreamReader(nullptr);
        e.fillOneProperty_StreamReader(nullptr);
        e.fillPropertyTemplates_StreamReader(nullptr);
        // Null input must return before anything is created: the property list is still null at
        // the end, unlike after a truncated read.
        e.fill(QDomElement());
        e.serialize(QDomDocument(), QDomElement());
        e.serializeCustom(QDomDocument(), QDomElement());
        QCOMPARE(e.terminalCount, 0);
        QCOMPARE(e.stateCount, 0);
        QVERIFY(!e.propertyTemplates);
    }

    void writing()
    {
        CTarvekElement e(1, nullptr);
        e.fill(fixtureElement(QStringLiteral("breaker")));
        QDomDocument doc;
        QDomElement out = doc.createElement(QStringLiteral("Out"));
        e.serialize(doc, out);
        // serialize writes children and leaves the attributes to the caller. The two children are
        // the terminals, so the one state of the breaker is not written here.
        QCOMPARE(out.attributes().count(), 0);
        QCOMPARE(out.childNodes().count(), 2);
        const QDomElement t = out.firstChildElement(QStringLiteral("Terminal"));
        QCOMPARE(t.attribute(QStringLiteral("id")), QStringLiteral("1"));
        QCOMPARE(t.attribute(QStringLiteral("x")), QStringLiteral("13"));
        QCOMPARE(t.attribute(QStringLiteral("y")), QStringLiteral("0"));
        QCOMPARE(t.attribute(QStringLiteral("ori")), QStringLiteral("U"));

        CTarvekElement bare(2, nullptr);
        QDomElement none = doc.createElement(QStringLiteral("Out"));
        bare.serialize(doc, none);
        QVERIFY(none.firstChild().isNull());
        QDomElement custom = doc.createElement(QStringLiteral("LibElement"));
        // serializeCustom sets the size and class attributes even when they hold nothing yet, so
        // an empty element comes out with width and height "0" and without children.
        bare.serializeCustom(doc, custom);
        QCOMPARE(custom.attribute(QStringLiteral("width")), QStringLiteral("0"));
        QCOMPARE(custom.attribute(QStringLiteral("height")), QStringLiteral("0"));
        QVERIFY(custom.hasAttribute(QStringLiteral("element-class")));
        QVERIFY(custom.firstChild().isNull());
    }

    void clearKeepsIdentity()
    {
        CTarvekElement e(1, catalogue);
        e.fill(fixtureElement(QStringLiteral("breaker")));
        e.setSchemeScale(2.5f);
        // The scale set on the element must have reached a state that was read before the call.
        QCOMPARE(e.getStateByIndex(0)->schemeScale, 2.5f);
        QDomDocument doc;
        QDomElement custom = doc.createElement(QStringLiteral("LibElement"));
        // The element is of kind 1, and its ordinary state is written all the same, so this method
        // does not depend on the custom list being filled.
        e.serializeCustom(doc, custom);
        QCOMPARE(custom.attribute(QStringLiteral("element-class")), QStringLiteral("breaker"));
        QCOMPARE(custom.attribute(QStringLiteral("class")), QStringLiteral("breaker"));
        QCOMPARE(custom.attribute(QStringLiteral("width")), QStringLiteral("26"));
        QCOMPARE(custom.elementsByTagName(QStringLiteral("State")).count(), 1);
        // Clearing drops the lists, the property data, the two class names and the colour scheme.
        // The description, size, type, scale and catalogue pointer stay, so the object can be
        // filled again under the same catalogue and zoom.
        e.clear();
        QCOMPARE(e.terminalCount, 0);
        QCOMPARE(e.stateCount, 0);
        QVERIFY(e.terminals.isEmpty());
        QVERIFY(!e.propertyTemplates);
        QVERIFY(!e.actualProperty);
        QVERIFY(e.elementClass.isEmpty());
        QVERIFY(e.objectClass.isEmpty());
        QVERIFY(e.colorScheme.isEmpty());
        QCOMPARE(e.desc, QStringLiteral("Выключатель"));
        QCOMPARE(e.width, 26);
        QCOMPARE(e.typeOstrel, 41);
        QCOMPARE(e.schemeScale, 2.5f);
        QCOMPARE(e.library, catalogue);
    }

    void initDefaultEmptiesTheOwnedLists()
    {
        CTarvekElement e(1, catalogue);
        e.fill(fixtureElement(QStringLiteral("breaker")));
        e.setSchemeScale(3.0f);
        // Unlike clear, this puts the scale back to 1 and the group id from 1 to 0, but leaves the
        // element class as it was. The two calls are therefore not interchangeable.
        e.initDefault();
        QCOMPARE(e.stateCount, 0);
        QCOMPARE(e.terminalCount, 0);
        // The lists are checked beside the counts, because the counts are separate fields and
        // could be 0 while old pointers remain in the lists.
        QVERIFY(e.states.isEmpty() && e.terminals.isEmpty());
        QVERIFY(!e.propertyTemplates && !e.actualProperty);
        QCOMPARE(e.schemeScale, 1.0f);
        QCOMPARE(e.groupTypeId, 0);
        QCOMPARE(e.elementClass, QStringLiteral("breaker"));
    }

    void stateIndexBounds()
    {
        // On an element that was never filled even index 0 is out of range, and both getters
        // answer with null.
        CTarvekElement e(1, nullptr);
        QVERIFY(!e.getStateByIndex(-1));
        QVERIFY(!e.getStateByIndex(0));
        QVERIFY(!e.getCustomElementStateByIndex(0));
    }
};

QTEST_GUILESS_MAIN(TestElement)
#include "tst_element.moc"
