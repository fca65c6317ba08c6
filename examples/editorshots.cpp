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

bool writeEditorShots(CTarvek* library, const QString& stylePath, const QString& prefix)
{
    // Reported on stderr, so that nothing splits the demo's listing on stdout.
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

    bool written = true;
    for (int tab = 0; tab < 4; ++tab) {
        editor.tabBar->setCurrentIndex(tab);
        if (tab == 3) {
            // What a user's click on the first row does: its ON record shows.
            CSchStyleOfSchemeEditor_Tree* tree = editor.tableKA_Widget->tree;
            if (QTreeWidgetItem* row = tree->topLevelItem(0))
                emit tree->itemClicked(row, 0);
        }
        QApplication::processEvents();
        const QString path = prefix + QString::number(tab) + QStringLiteral(".png");
        if (editor.grab().save(path)) {
            err << "Editor tab " << tab << ": " << path << "\n";
        } else {
            err << "Cannot write " << path << "\n";
            written = false;
        }
    }
    editor.close();
    return written;
}
