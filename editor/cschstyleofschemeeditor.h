#ifndef CSCHSTYLEOFSCHEMEEDITOR_H
#define CSCHSTYLEOFSCHEMEEDITOR_H

#include "tarvekglobal.h"

#include <QMainWindow>
#include <QString>
#include <QStringList>

class CSchStyleOfScheme;
class CSchStyleOfSchemeEditor_LineWidget;
class CSchStyleOfSchemeEditor_TableColorWidget;
class CSchStyleOfSchemeEditor_TableKA_Widget;
class CSchStyleOfSchemeEditor_VoltageWidget;
class CTarvek;
class QAction;
class QResizeEvent;
class QTabBar;
class QToolBar;

// The ready-made window for one scheme-style document: four tabs (voltage
// classes, colour table, line styles, switching-apparatus styles) that show
// and, in mode 2, edit the document in place, and roads that open and save it
// as a Varno or an Ostrel file.
//
// Modes: 2 edit and convert, 3 view and convert, any other value view only.
// The host assigns `library` and keeps it alive; the window never deletes a
// document it shows, nor the library.
class TARVEK_EXPORT CSchStyleOfSchemeEditor : public QMainWindow
{
    Q_OBJECT

public:
    CSchStyleOfSchemeEditor(QWidget* parent, int mode);
    ~CSchStyleOfSchemeEditor() override;

    void setStyleOfScheme(CSchStyleOfScheme* style);

    // Edit state shared with the tabs.
    void setEditedStatus(bool status);
    void setTitle();
    void setFileName(QString name);
    void setShortFileName(QString name);

    // Asks whether to save unsaved changes (as Varno). True when the changes
    // are still unsaved after the user chose to save them: the caller stops.
    bool needToSave();

    void initDefault();
    void createActions();
    void createToolbars();
    void createDialogs();
    void createTabBar();
    void viewTabBar(int index);
    void moveResizeFun();
    void resizeEvent(QResizeEvent* event) override;

    QToolBar* toolBar;
    QAction* openVarnoAction;
    QAction* openOstrelAction;
    QAction* saveVarnoAction;
    QAction* saveOstrelAction;
    QAction* exitAction;
    QAction* aboutAction;
    QAction* aboutQtAction;
    CSchStyleOfScheme* styleOfScheme;
    CTarvek* library;
    QTabBar* tabBar;
    QStringList tabTitles;
    CSchStyleOfSchemeEditor_VoltageWidget* voltageWidget;
    CSchStyleOfSchemeEditor_TableColorWidget* tableColorWidget;
    CSchStyleOfSchemeEditor_LineWidget* lineWidget;
    CSchStyleOfSchemeEditor_TableKA_Widget* tableKA_Widget;
    int windowWidth;
    int windowHeight;
    int mode;
    int toolBarHeight;
    bool edited;
    QString fileName;
    QString shortFileName;

private slots:
    void slot_CurrentTabChanged(int index);
    void slot_OpenVarno();
    void slot_OpenOstrel();
    void slot_SaveVarno();
    void slot_SaveOstrel();
    void onFileExit();
    void about();

private:
    Q_DISABLE_COPY(CSchStyleOfSchemeEditor)

    // The two formats share one open and one save road.
    enum class Format { Varno, Ostrel };
    void openRoad(Format format);
    void saveRoad(Format format);
};

#endif // CSCHSTYLEOFSCHEMEEDITOR_H
