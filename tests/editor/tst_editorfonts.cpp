// The editor's captions have fixed widths, sized for "Arial" 9 pt on a
// 96 dpi screen. A machine without Arial gets whatever face fontconfig
// substitutes, and a wider face cuts them ("Цвет залив"); with a face that
// has Arial's metrics every caption fits. This test holds the window to that.

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_linewidget.h"
#include "cschstyleofschemeeditor_tablecolorwidget.h"
#include "cschstyleofschemeeditor_tableka_widget.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_treeitem.h"
#include "cschstyleofschemeeditor_voltagewidget.h"
#include "editortestutil.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidgetItem>
#include <QtTest>

namespace {

// The text a widget shows as its caption, empty for any other widget. A
// framed label is a value box (a record's name, a colour text): like the
// texts inside combo boxes, such values are cut as their widths give.
QString captionOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->frameShape() == QFrame::NoFrame ? label->text() : QString();
    if (const auto* box = qobject_cast<const QCheckBox*>(widget))
        return box->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget))
        return button->text();
    if (const auto* group = qobject_cast<const QGroupBox*>(widget))
        return group->title();
    return QString();
}

// The width a caption's text has: a check box's indicator takes its share.
int textWidthOf(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->contentsRect().width();
    if (qobject_cast<const QCheckBox*>(widget)) {
        const QStyle* style = widget->style();
        return widget->width() - style->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, widget)
            - style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, widget);
    }
    return widget->width();
}

bool insideTreeCell(const QWidget* widget)
{
    for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget()) {
        if (qobject_cast<const CSchStyleOfSchemeEditor_TreeItem*>(w))
            return true;
    }
    return false;
}

} // namespace

class TestEditorFonts : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void captionsFitTheirWidths_data();
    void captionsFitTheirWidths();

private:
    std::unique_ptr<EditorTestEnvironment> m_env;
};

void TestEditorFonts::initTestCase()
{
    const QString face = QFontInfo(QFont(QStringLiteral("Arial"), 9)).family();
    if (face != QLatin1String("Arial") && face != QLatin1String("Liberation Sans"))
        QSKIP(qPrintable(QStringLiteral("\"Arial\" resolves to \"%1\", whose widths are not Arial's, so the "
                                        "captions sized for Arial are cut on this machine; install a metric-"
                                        "compatible Arial (Debian: fonts-liberation) to run this test")
                             .arg(face)));
    m_env = std::make_unique<EditorTestEnvironment>();
}

void TestEditorFonts::captionsFitTheirWidths_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("tab");
    // The captions of the line styles and the switching-apparatus panel; the
    // voltage-class and colour tabs hold their trees alone, which are checked
    // all the same.
    for (int mode : {2, 3, 1}) {
        for (int tab = 0; tab < 4; ++tab)
            QTest::addRow("mode %d, tab %d", mode, tab) << mode << tab;
    }
}

void TestEditorFonts::captionsFitTheirWidths()
{
    QFETCH(int, mode);
    QFETCH(int, tab);

    std::unique_ptr<CSchStyleOfScheme> document = EditorTestEnvironment::loadVarno(QStringLiteral("editor-round-trip.vstyle"));
    QVERIFY(document);
    CSchStyleOfSchemeEditor editor(nullptr, mode);
    editor.library = m_env->library();
    editor.setStyleOfScheme(document.get());
    editor.show();
    editor.tabBar->setCurrentIndex(tab);
    if (tab == 3) {
        // A record shown: the panel's controls and their captions are filled.
        CSchStyleOfSchemeEditor_Tree* tree = editor.tableKA_Widget->tree;
        QVERIFY(tree->topLevelItem(0));
        emit tree->itemClicked(tree->topLevelItem(0), 0);
    }
    QApplication::processEvents();

    const QList<QWidget*> tabs{editor.voltageWidget, editor.tableColorWidget, editor.lineWidget, editor.tableKA_Widget};
    QStringList cut;
    int captions = 0;
    for (const QWidget* widget : tabs.at(tab)->findChildren<QWidget*>()) {
        const QString text = captionOf(widget);
        if (text.isEmpty() || insideTreeCell(widget))
            continue;
        ++captions;
        const int advance = widget->fontMetrics().horizontalAdvance(text);
        if (advance > textWidthOf(widget))
            cut << QStringLiteral("\"%1\" needs %2 px, has %3").arg(text).arg(advance).arg(textWidthOf(widget));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral("; "))));
    // The two tabs with controls have captions to check.
    if (tab >= 2)
        QVERIFY(captions > 0);
}

int main(int argc, char** argv)
{
    // The fixed sizes are pixels for 9 pt at 96 dpi; the offscreen screen
    // would otherwise claim 100 dpi and give every face a larger size.
    qputenv("QT_FONT_DPI", "96");
    QApplication app(argc, argv);
    TestEditorFonts test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_editorfonts.moc"
