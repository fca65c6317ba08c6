// Reading and writing back the property values of many element instances.
// Per-instance cost must not grow with the number of instances: compare the
// items-per-second figures of the 1000 and 10000 runs. The bare-DOM reference
// does the same attribute traffic into a QHash in the same process.
#include "cschactualproperty.h"
#include "ctarvekelement.h"

#include <benchmark/benchmark.h>

#include <QDomDocument>
#include <QGuiApplication>
#include <QHash>

#include <memory>
#include <vector>

namespace {

// The position of a name here is the group number g that runs through this file: it goes into the
// property ids, and serializePropertyTag gets g + 1. The loops that run to 4 repeat this length,
// so a fifth name needs them changed too.
const char* const kGroups[] = {"Property_View", "Property_Podpis", "Property_Tech", "Property_Tech_2"};
const int kValuesPerGroup = 10;

// Both document builders take their ids from here, so a host attribute always matches a property
// description: group 2, value 7 is "prop_2_7" in each.
QString propertyId(int group, int k)
{
    return QStringLiteral("prop_%1_%2").arg(group).arg(k);
}

// One catalogue-like element with 40 property descriptions, 10 per group.
CTarvekElement* sharedElement()
{
    // Built on the first call and kept until the process ends, so all instances in both run sizes
    // point to one element.
    static CTarvekElement* element = [] {
        QString xml = QStringLiteral("<LibElement>");
        for (int g = 0; g < 4; ++g) {
            for (int k = 0; k < kValuesPerGroup; ++k)
                xml += QStringLiteral("<Property id=\"%1\" schemeTag=\"%2\"/>").arg(propertyId(g, k), QLatin1String(kGroups[g]));
        }
        xml += QStringLiteral("</LibElement>");
        QDomDocument doc;
        doc.setContent(xml);
        auto* e = new CTarvekElement(1, nullptr);
        e->fillProperty(doc.documentElement());
        return e;
    }();
    return element;
}

// A host document with n instances, each holding its four group elements.
QDomDocument hostDocument(int n)
{
    QDomDocument doc;
    QDomElement root = doc.createElement(QStringLiteral("Scheme"));
    doc.appendChild(root);
    for (int i = 0; i < n; ++i) {
        QDomElement instance = doc.createElement(QStringLiteral("Element"));
        for (int g = 0; g < 4; ++g) {
            QDomElement group = doc.createElement(QLatin1String(kGroups[g]));
            // Values are unique across the document: instance 3, group 2, value 5 holds 120 + 20 +
            // 5 = 145, and instance 4 starts at 160. The 40 and 10 assume four groups of
            // kValuesPerGroup = 10.
            for (int k = 0; k < kValuesPerGroup; ++k)
                group.setAttribute(propertyId(g, k), QString::number(i * 40 + g * 10 + k));
            instance.appendChild(group);
        }
        root.appendChild(instance);
    }
    return doc;
}

void BM_ActualProperty(benchmark::State& state)
{
    const int n = int(state.range(0));
    // The input document and the shared element are ready before the loop starts, so their
    // construction is not timed.
    const QDomDocument doc = hostDocument(n);
    CTarvekElement* element = sharedElement();
    for (auto _ : state) {
        QDomDocument out;
        QDomElement outRoot = out.createElement(QStringLiteral("Scheme"));
        out.appendChild(outRoot);
        // Keeps all n objects alive until the iteration ends, as a loaded scheme would. Their
        // destruction therefore falls inside the timed loop.
        std::vector<std::unique_ptr<CSchActualProperty>> instances;
        instances.reserve(size_t(n));
        // Stepping from sibling to sibling costs the same at any position, so the walk adds no
        // growth of its own with n.
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            auto values = std::make_unique<CSchActualProperty>(element);
            values->fillPropertiesFromLibrary();
            for (const char* group : kGroups)
                values->readPropertyTag(e, QLatin1String(group));
            QDomElement instance = out.createElement(QStringLiteral("Element"));
            for (int g = 0; g < 4; ++g)
                values->serializePropertyTag(out, instance, QLatin1String(kGroups[g]), g + 1);
            outRoot.appendChild(instance);
            instances.push_back(std::move(values));
        }
        benchmark::DoNotOptimize(outRoot);
    }
    // One item is one instance, which makes the rates of the two sizes directly comparable.
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_BareDomReference(benchmark::State& state)
{
    const int n = int(state.range(0));
    const QDomDocument doc = hostDocument(n);
    for (auto _ : state) {
        QDomDocument out;
        QDomElement outRoot = out.createElement(QStringLiteral("Scheme"));
        out.appendChild(outRoot);
        std::vector<QHash<QString, QString>> instances;
        instances.reserve(size_t(n));
        for (QDomElement e = doc.documentElement().firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            // One hash takes the values of all four groups. The group number inside each id keeps
            // them from overwriting each other, so it ends with 40 entries.
            QHash<QString, QString> values;
            QDomElement instance = out.createElement(QStringLiteral("Element"));
            for (const char* groupName : kGroups) {
                const QDomElement group = e.firstChildElement(QLatin1String(groupName));
                const QDomNamedNodeMap attrs = group.attributes();
                QDomElement written = out.createElement(QLatin1String(groupName));
                for (int a = 0; a < attrs.count(); ++a) {
                    const QDomAttr attr = attrs.item(a).toAttr();
                    values.insert(attr.name(), attr.value());
                    written.setAttribute(attr.name(), attr.value());
                }
                instance.appendChild(written);
            }
            outRoot.appendChild(instance);
            // Held to the end of the iteration like the objects in BM_ActualProperty, so both
            // sides pay for n live containers and their teardown.
            instances.push_back(std::move(values));
        }
        benchmark::DoNotOptimize(outRoot);
    }
    state.SetItemsProcessed(state.iterations() * n);
}

} // namespace

BENCHMARK(BM_ActualProperty)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareDomReference)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The platform variable has to be set before QGuiApplication is constructed, because the
// constructor loads the platform plugin. A value already in the environment is kept; unset or
// empty becomes "offscreen".
int main(int argc, char** argv)
{
    // The element's font attributes need a GUI application.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen") : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
