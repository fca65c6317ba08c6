/*
 * Runs a main window that shows a scheme style on four tabbed pages and opens or saves it in the
 * Varno or Ostrel format. The mode given at construction decides whether there is a toolbar,
 * whether Ostrel saving is on it, and whether the title follows the file name. The open and save
 * slots lead to openRoad and saveRoad, which take their texts from one table and differ by format
 * in the calls they make and in Ostrel's need for a library. A successful open hands the new
 * document to the four pages. The edited flag ties the roads together: opening asks about unsaved
 * changes first, and a successful open or save clears it.
 */
#include "cschstyleofschemeeditor.h"

#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor_linewidget.h"
#include "cschstyleofschemeeditor_tablecolorwidget.h"
#include "cschstyleofschemeeditor_tableka_widget.h"
#include "cschstyleofschemeeditor_voltagewidget.h"
#include "tarvekeditorutil_p.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPalette>
#include <QResizeEvent>
#include <QTabBar>
#include <QToolBar>

#include <memory>

using TarvekEditor::kEditAndConvert;
using TarvekEditor::kViewAndConvert;
using TarvekEditor::text;

namespace {

// What differs between the Varno and the Ostrel roads.
struct FileRoad
{
    // The captions title the file dialog and also the warning boxes of the same road.
    const char* openCaption;
    const char* saveCaption;
    const char* filter;
    // Text a picked path must contain, in any letter case, to be accepted for this road.
    const char* word;
};

// By format: Varno, then Ostrel.
const FileRoad kRoads[] = {
    {"Открыть файл стилей схемы ВАРНО", "Сохранить файл стилей схемы ВАРНО", "Файлы стилей схемы ВАРНО (*.VStyle)",
     "VStyle"},
    {"Открыть файл стилей схемы Острела", "Сохранить файл стилей схемы Острела",
     "Файлы стилей схемы Острела (*.XStyle)", "XStyle"},
};

// Serves both as the toolbar's fixed height and as the offset of everything placed below it, so
// the two cannot drift apart.
const int kToolBarHeight = 28;

// QFileDialog::getOpenFileName or getSaveFileName.
using FileDialog = QString (*)(QWidget*, const QString&, const QString&, const QString&, QString*,
                               QFileDialog::Options);

// The file the user picks for a road; empty when the dialog was cancelled or
// the name is not one of the road's files.
QString askFileName(QWidget* parent, FileDialog dialog, const char* caption, const FileRoad& road)
{
    // The dialog is passed in as a function pointer, so opening and saving share this code; its
    // signature has to match both static QFileDialog functions.
    const QString name =
        dialog(parent, text(caption), QDir::currentPath(), text(road.filter), nullptr, QFileDialog::Options());
    // Case is ignored, so "plan.vstyle" passes on the Varno road. A refused name returns the same
    // empty string as a cancelled dialog, and callers stop in both cases without a warning.
    if (name.isEmpty() || !name.contains(QLatin1String(road.word), Qt::CaseInsensitive))
        return QString();
    return name;
}

void warn(const char* caption, const char* message)
{
    QMessageBox::warning(nullptr, text(caption), text(message), QMessageBox::Ok);
}

} // namespace

// The order of the steps matters: the actions must exist before the toolbar takes them,
// toolBarHeight must be set before the pages and the tab bar are placed by it, and the pages must
// exist before viewTabBar picks one.
CSchStyleOfSchemeEditor::CSchStyleOfSchemeEditor(QWidget* parent, int mode)
    : QMainWindow(nullptr, Qt::WindowFlags())
    , toolBar(nullptr)
    , openVarnoAction(nullptr)
    , openOstrelAction(nullptr)
    , saveVarnoAction(nullptr)
    , saveOstrelAction(nullptr)
    , exitAction(nullptr)
    , aboutAction(nullptr)
    , aboutQtAction(nullptr)
    , styleOfScheme(nullptr)
    , library(nullptr)
    , tabBar(nullptr)
    , voltageWidget(nullptr)
    , tableColorWidget(nullptr)
    , lineWidget(nullptr)
    , tableKA_Widget(nullptr)
    , windowWidth(0)
    , windowHeight(0)
    , mode(mode)
    , toolBarHeight(0)
    , edited(false)
{
    initDefault();
    createActions();
    if (mode == kEditAndConvert || mode == kViewAndConvert) {
        toolBarHeight = kToolBarHeight;
        createToolbars();
    }
    createDialogs();
    createTabBar();
    // createDialogs shows all four pages at the same position; this leaves just the first one
    // visible.
    viewTabBar(0);
    setMinimumSize(100, 60);
    if (mode == kEditAndConvert) {
        setWindowTitle(text("Редактирование и конвертирование стилей схемы"));
        resize(600, 420);
    } else if (mode == kViewAndConvert) {
        setWindowTitle(text("Просмотр и конвертирование стилей схемы"));
        resize(600, 420);
    } else {
        setWindowTitle(text("Просмотр стилей схемы"));
        resize(600, 390);
    }
    // setParent turns the widget into an embedded child by clearing its window flags. Setting
    // Qt::Window afterwards makes it a separate window again while the parent still owns it, so
    // these two calls cannot be swapped.
    setParent(parent);
    setWindowFlags(Qt::Window | Qt::WindowCloseButtonHint);
}

// Qt deletes the child objects along with the window. The style and the library are plain pointers
// and are not deleted here.
CSchStyleOfSchemeEditor::~CSchStyleOfSchemeEditor() = default;

// Resets toolBar to null, so it has to run before createToolbars. The zero sizes make the first
// resize event differ from the stored size and lay out the pages.
void CSchStyleOfSchemeEditor::initDefault()
{
    toolBar = nullptr;
    fileName.clear();
    windowWidth = 0;
    windowHeight = 0;
}

void CSchStyleOfSchemeEditor::createActions()
{
    // An action with an icon, a text and a status tip, triggering `slot`.
    const auto toolAction = [this](const char* icon, const char* label, const char* tip, const char* slot) {
        auto* action = new QAction(QIcon(QLatin1String(icon)), text(label), this);
        action->setStatusTip(text(tip));
        // The slot is a string made by SLOT and looked up at run time, so renaming a slot without
        // changing its string still compiles but leaves the action unconnected.
        connect(action, SIGNAL(triggered()), this, slot);
        return action;
    };
    openVarnoAction = toolAction(":/res/tarvek-open-varno.png", "Открыть файл стиля схемы ВАРНО (*.vstyle)",
                                 "Открыть файл стиля схемы ВАРНО (*.VStyle)", SLOT(slot_OpenVarno()));
    openOstrelAction = toolAction(":/res/tarvek-open-ostrel.png", "Открыть файл стиля схемы ОСТРЕЛА (*.XStyle)",
                                  "Открыть файл стиля схемы ОСТРЕЛА (*.XStyle)", SLOT(slot_OpenOstrel()));
    saveVarnoAction = toolAction(":/res/tarvek-save-varno.png", "Сохранить как файл стиля схемы ВАРНО (*.vstyle)",
                                 "Сохранить как файл стиля схемы ВАРНО (*.VStyle)", SLOT(slot_SaveVarno()));
    saveOstrelAction =
        toolAction(":/res/tarvek-save-ostrel.png", "Сохранить как файл стиля схемы ОСТРЕЛА (*.XStyle)",
                   "Сохранить как файл стиля схемы ОСТРЕЛА (*.XStyle)", SLOT(slot_SaveOstrel()));
    exitAction = toolAction(":/res/tarvek-exit.png", "Exit", "Exit", SLOT(onFileExit()));

    aboutAction = new QAction(QStringLiteral("About"), this);
    connect(aboutAction, SIGNAL(triggered()), this, SLOT(about()));

    aboutQtAction = new QAction(QStringLiteral("About Qt"), this);
    connect(aboutQtAction, SIGNAL(triggered()), qApp, SLOT(aboutQt()));
}

void CSchStyleOfSchemeEditor::createToolbars()
{
    toolBar = addToolBar(QStringLiteral("File"));
    toolBar->setIconSize(QSize(24, 24));
    toolBar->setFixedHeight(kToolBarHeight);
    toolBar->addAction(exitAction);
    toolBar->addSeparator();
    toolBar->addAction(openVarnoAction);
    toolBar->addAction(openOstrelAction);
    toolBar->addSeparator();
    toolBar->addAction(saveVarnoAction);
    // View mode offers saving as Varno but not as Ostrel.
    if (mode == kEditAndConvert)
        toolBar->addAction(saveOstrelAction);
    toolBar->show();
}

void CSchStyleOfSchemeEditor::createDialogs()
{
    voltageWidget = new CSchStyleOfSchemeEditor_VoltageWidget(this);
    tableColorWidget = new CSchStyleOfSchemeEditor_TableColorWidget(this);
    lineWidget = new CSchStyleOfSchemeEditor_LineWidget(this);
    tableKA_Widget = new CSchStyleOfSchemeEditor_TableKA_Widget(this);
    const QList<QWidget*> tabs{voltageWidget, tableColorWidget, lineWidget, tableKA_Widget};
    for (QWidget* tab : tabs) {
        // The tab bar is 24 pixels high, so pages start 5 pixels below it: with the toolbar at 28
        // + 29 = 57, without it at 29.
        tab->move(5, toolBarHeight + 29);
        tab->show();
    }
}

void CSchStyleOfSchemeEditor::createTabBar()
{
    tabBar = new QTabBar(this);
    tabBar->setFont(QFont(QStringLiteral("Arial"), 10, QFont::Bold));
    QPalette palette;
    palette.setBrush(QPalette::All, tabBar->foregroundRole(), QBrush(QColor(0, 0, 0), Qt::SolidPattern));
    tabBar->setPalette(palette);
    tabBar->setBackgroundRole(QPalette::Window);
    tabBar->setAutoFillBackground(true);
    tabTitles.clear();
    // The titles must keep the order of the page array in viewTabBar, because the tab index
    // selects the page.
    tabTitles << text("Класс напряжения") << text("Таблица цветов") << text("Стили линий") << text("Стили КА");
    for (const QString& title : qAsConst(tabTitles))
        tabBar->addTab(title);
    tabBar->resize(100, 24);
    tabBar->move(0, toolBarHeight);
    tabBar->setShape(QTabBar::RoundedNorth);
    tabBar->show();
    // Connected after the tabs are added, so the currentChanged signal sent for the first tab does
    // not reach the slot; the constructor selects the first page itself.
    connect(tabBar, SIGNAL(currentChanged(int)), this, SLOT(slot_CurrentTabChanged(int)));
}

void CSchStyleOfSchemeEditor::viewTabBar(int index)
{
    // QTabBar reports -1 when no tab is current; such an index leaves the visible page as it is.
    if (index < 0 || index > 3)
        return;
    QWidget* const tabs[4] = {voltageWidget, tableColorWidget, lineWidget, tableKA_Widget};
    for (int i = 0; i < 4; ++i) {
        if (tabs[i])
            tabs[i]->setVisible(i == index);
    }
}

void CSchStyleOfSchemeEditor::moveResizeFun()
{
    const int w = QMainWindow::width();
    const int h = QMainWindow::height();
    windowWidth = w;
    windowHeight = h;
    if (tabBar)
        tabBar->resize(w - 20, 24);
    QWidget* const tabs[4] = {voltageWidget, tableColorWidget, lineWidget, tableKA_Widget};
    for (QWidget* tab : tabs) {
        // Leaves 5 pixels at the left, right and bottom. A 600 x 420 window with a toolbar gives
        // pages of 590 x 358, and 600 x 390 without one gives 590 x 356, so the page area is
        // nearly equal in all modes.
        if (tab)
            tab->resize(w - 10, h - (toolBarHeight + 34));
    }
}

void CSchStyleOfSchemeEditor::resizeEvent(QResizeEvent*)
{
    // Acts on a changed size alone; moveResizeFun records the size it laid out for.
    if (QMainWindow::width() != windowWidth || QMainWindow::height() != windowHeight)
        moveResizeFun();
}

// Replaces the pointer here and in the pages without deleting the previous style. File names and
// the edited flag are left alone, so openRoad updates them itself.
void CSchStyleOfSchemeEditor::setStyleOfScheme(CSchStyleOfScheme* style)
{
    styleOfScheme = style;
    if (voltageWidget)
        voltageWidget->setStyleOfScheme(style);
    if (tableColorWidget)
        tableColorWidget->setStyleOfScheme(style);
    if (lineWidget)
        lineWidget->setStyleOfScheme(style);
    if (tableKA_Widget)
        tableKA_Widget->setStyleOfScheme(style);
}

void CSchStyleOfSchemeEditor::setEditedStatus(bool status)
{
    edited = status;
    setTitle();
}

void CSchStyleOfSchemeEditor::setTitle()
{
    // The other modes keep the title set by the constructor. In edit mode an edited "plan.VStyle"
    // is shown with a trailing asterisk.
    if (mode != kEditAndConvert)
        return;
    QString title = text("Редактирование стилей схемы") + QStringLiteral(" - ") + shortFileName;
    if (edited)
        title += QLatin1Char('*');
    setWindowTitle(title);
}

void CSchStyleOfSchemeEditor::setFileName(QString name)
{
    fileName = name;
}

void CSchStyleOfSchemeEditor::setShortFileName(QString name)
{
    shortFileName = QFileInfo(name).fileName();
}

// True tells the caller to stop. False means there was nothing to save, the user did not answer
// Yes, or the save succeeded.
bool CSchStyleOfSchemeEditor::needToSave()
{
    if (!edited)
        return false;
    QMessageBox box(this);
    box.setText(text("Стиль схемы был изменен. Вы хотите сохранить его?"));
    box.setWindowTitle(QString());
    box.setFont(QFont(QStringLiteral("Arial"), 12, QFont::Bold));
    box.setIcon(QMessageBox::Question);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    box.setDefaultButton(QMessageBox::Yes);
    if (box.exec() != QMessageBox::Yes)
        return false;
    // Saves in the Varno format whichever road the document came from; saveRoad clears the edited
    // flag on success, which is how the result is read below.
    slot_SaveVarno();
    // Still edited: the save was cancelled, refused or failed, and going on
    // would drop the changes the user wanted kept.
    return edited;
}

void CSchStyleOfSchemeEditor::openRoad(Format format)
{
    // The format's numeric value indexes the table, so the enum and kRoads must keep the same
    // order.
    const FileRoad& road = kRoads[int(format)];
    const bool ostrel = format == Format::Ostrel;
    // Checked before needToSave, so the user is not asked about saving for an open that cannot go
    // ahead.
    if (ostrel && !library) {
        warn(road.openCaption, "Библиотека элементов не загружена");
        return;
    }
    if (needToSave())
        return;
    const QString name = askFileName(this, &QFileDialog::getOpenFileName, road.openCaption, road);
    if (name.isEmpty())
        return;
    // The file is read into a separate object, which is destroyed on failure, so a bad file never
    // touches the shown style.
    auto document = std::make_unique<CSchStyleOfScheme>();
    const bool read = ostrel ? document->loadOstrelXStyle(name, library) : document->load(name);
    if (!read) {
        // The shown document, its names and its edit state stay.
        warn(road.openCaption, "Не удалось прочитать файл стилей схемы");
        return;
    }
    // Names are set before setEditedStatus, which rebuilds the title from the short name.
    setFileName(name);
    setShortFileName(name);
    // Shown documents are never deleted by the window: the host may hold them.
    setStyleOfScheme(document.release());
    setEditedStatus(false);
}

void CSchStyleOfSchemeEditor::saveRoad(Format format)
{
    const FileRoad& road = kRoads[int(format)];
    const bool ostrel = format == Format::Ostrel;
    if (ostrel && !library) {
        warn(road.saveCaption, "Библиотека элементов не загружена");
        return;
    }
    // Both preconditions are checked before the dialog, so no file name is asked for in vain.
    if (!styleOfScheme) {
        warn(road.saveCaption, "Стиль схемы не загружен");
        return;
    }
    const QString name = askFileName(this, &QFileDialog::getSaveFileName, road.saveCaption, road);
    if (name.isEmpty())
        return;
    const bool written = ostrel ? styleOfScheme->saveOstrelXStyle(name, library) : styleOfScheme->save(name);
    // Returning here keeps the edited flag set, which makes needToSave stop a pending open.
    if (!written) {
        warn(road.saveCaption, "Не удалось сохранить файл стилей схемы");
        return;
    }
    // The window now follows the file just written, as with "save as", in either format.
    setFileName(name);
    setShortFileName(name);
    setEditedStatus(false);
}

void CSchStyleOfSchemeEditor::slot_CurrentTabChanged(int index)
{
    viewTabBar(index);
}

void CSchStyleOfSchemeEditor::slot_OpenVarno()
{
    openRoad(Format::Varno);
}

void CSchStyleOfSchemeEditor::slot_OpenOstrel()
{
    openRoad(Format::Ostrel);
}

void CSchStyleOfSchemeEditor::slot_SaveVarno()
{
    saveRoad(Format::Varno);
}

void CSchStyleOfSchemeEditor::slot_SaveOstrel()
{
    saveRoad(Format::Ostrel);
}

void CSchStyleOfSchemeEditor::onFileExit()
{
    close();
}

void CSchStyleOfSchemeEditor::about()
{
}
