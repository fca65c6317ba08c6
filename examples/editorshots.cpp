#include "editorshots.h"

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_tableka_widget.h"
#include "cschstyleofschemeeditor_tree.h"

#include <QApplication>
#include <QTabBar>
#include <QTextStream>
#include <QTreeWidgetItem>

#include <memory>

bool writeEditorShots(CTarvek* library, const QString& stylePath, const QString& prefix, QStringList* written)
{
    QTextStream err(stderr);
    auto document = std::make_unique<CSchStyleOfScheme>();
    if (!document->load(stylePath)) {
        err << "Cannot read the style " << stylePath << "\n";
        return false;
    }

    // A host hands in its document and its catalogue, then shows the window.
    CSchStyleOfSchemeEditor editor(nullptr, 2);
    editor.library = library;
    editor.setFileName(stylePath);
    editor.setShortFileName(stylePath);
    editor.setStyleOfScheme(document.get());
    editor.setEditedStatus(false);
    editor.resize(720, 460);
    editor.show();
    QApplication::processEvents();

    bool all = true;
    const auto grabTo = [&](const QString& path) {
        if (editor.grab().save(path)) {
            written->append(path);
        } else {
            err << "Cannot write " << path << "\n";
            all = false;
        }
    };
    for (int tab = 0; tab < 4; ++tab) {
        editor.tabBar->setCurrentIndex(tab);
        if (tab == 3) {
            // What a user's click on the first row does: its ON record shows.
            CSchStyleOfSchemeEditor_Tree* tree = editor.tableKA_Widget->tree;
            if (QTreeWidgetItem* row = tree->topLevelItem(0))
                emit tree->itemClicked(row, 0);
        }
        QApplication::processEvents();
        grabTo(prefix + QString::number(tab) + QStringLiteral(".png"));
    }
    // The ON record of a set whose mask has a diameter and whose contact a
    // length: the diameter spin box enabled, the contact colour shown.
    CSchStyleOfSchemeEditor_TableKA_Widget* kaTab = editor.tableKA_Widget;
    for (int i = 0; i < kaTab->kaList.size(); ++i) {
        if (kaTab->kaList.at(i)->name != QLatin1String("LoadBreakSwitch"))
            continue;
        if (QTreeWidgetItem* row = kaTab->tree->topLevelItem(i)) {
            kaTab->tree->scrollToItem(row);
            emit kaTab->tree->itemClicked(row, 0);
            QApplication::processEvents();
            grabTo(prefix + QStringLiteral("3_circle_line.png"));
        }
        break;
    }
    editor.close();
    return all;
}
