// The editor's open and save roads, the unsaved-changes question, and a
// round trip through both formats with an edit in every tab.

#include "cschcolorstylelibrary.h"
#include "cschlinestylelibrary.h"
#include "cschstyleofscheme.h"
#include "cschstyleofschemeeditor.h"
#include "cschstyleofschemeeditor_linewidget.h"
#include "cschstyleofschemeeditor_tablecolorwidget.h"
#include "cschstyleofschemeeditor_tableka_widget.h"
#include "cschstyleofschemeeditor_tree.h"
#include "cschstyleofschemeeditor_voltagewidget.h"
#include "cschtableka_library.h"
#include "cschvoltageclasslibrary.h"
#include "csvgcolorpaintingproperties.h"
#include "editortestutil.h"
#include "modaldriver.h"
#include "tarvektestutil.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QToolBar>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

namespace {

// The expected window texts are Cyrillic, so they are kept as UTF-8 literals and decoded here
// before being compared with what Qt widgets return.
QString u(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The same four titles serve twice: a road's file dialog carries its title, and so does the
// warning shown when that road fails. The failure tests compare against these too.
const char* const kOpenVarno = "Открыть файл стилей схемы ВАРНО";
const char* const kOpenOstrel = "Открыть файл стилей схемы Острела";
const char* const kSaveVarno = "Сохранить файл стилей схемы ВАРНО";
const char* const kSaveOstrel = "Сохранить файл стилей схемы Острела";
const char* const kVarnoFilter = "Файлы стилей схемы ВАРНО (*.VStyle)";
const char* const kOstrelFilter = "Файлы стилей схемы Острела (*.XStyle)";

// Every record field the editor shows or edits, by a key naming the record.
QMap<QString, QString> dump(const CSchStyleOfScheme& d)
{
    // Each key carries the record's position as well as its name, so records sharing a name do not
    // overwrite each other in the map. The price is that an inserted or moved record changes the
    // keys of those after it.
    QMap<QString, QString> out;
    int i = 0;
    for (const VOLTAGE_CLASS_struct* v : d.voltageClassLibrary->getVoltageClass())
        out.insert(QStringLiteral("voltage %1 %2").arg(i++).arg(v->name), v->value);
    i = 0;
    // Parent and value share one entry. A style without a parent therefore begins with the
    // separator, as in " | rgb(44,55,66)", which roundTrip() expects literally.
    for (const COLOR_STYLE_struct* c : d.colorStyleLibrary->getColorStyle())
        out.insert(QStringLiteral("color %1 %2").arg(i++).arg(c->name), c->parentName + " | " + c->value);
    for (int l = 0; l < d.lineStyleLibrary->lineStyleCount; ++l) {
        const LINE_STYLE_struct* s = d.lineStyleLibrary->getLineStyleByIndex(l);
        // A line style is one entry with four parts: colour, pen style, width text, width number.
        // Changing both pen style and width thus yields a single differing key, and roundTrip()
        // picks parts 1 to 3 by position, so the order matters.
        out.insert(QStringLiteral("line %1 %2").arg(l).arg(s->name),
                   QStringList{s->color, s->style, s->width, QString::number(s->widthValue)}.join(" | "));
    }
    for (int k = 0; k < d.tableKA_Library->styleCount; ++k) {
        const Style_TableKA_struct* r = d.tableKA_Library->styles.at(k);
        // Unlike line styles, an apparatus style gets one key per field, so a difference names the
        // exact field, for example "ka 1 On_Breaker size".
        const QString key = QStringLiteral("ka %1 %2 ").arg(k).arg(r->name);
        out.insert(key + "mask", r->mask);
        out.insert(key + "cross", r->cross);
        out.insert(key + "colorCross", r->colorCross);
        out.insert(key + "widthCross", r->widthCross);
        out.insert(key + "heigthCross", r->heigthCross);
        out.insert(key + "colorFrame", r->colorFrame);
        out.insert(key + "widthFrame", r->widthFrame);
        out.insert(key + "colorFill", r->colorFill);
        out.insert(key + "diametr", r->diametr);
        out.insert(key + "size", r->size);
    }
    return out;
}

QStringList differingKeys(const QMap<QString, QString>& a, const QMap<QString, QString>& b)
{
    QStringList keys;
    // The union of both key sets is walked, because a record present on one side alone must count
    // as a difference too.
    QSet<QString> all;
    for (auto it = a.begin(); it != a.end(); ++it)
        all.insert(it.key());
    for (auto it = b.begin(); it != b.end(); ++it)
        all.insert(it.key());
    for (const QString& k : all) {
        if (a.value(k, QStringLiteral("<none>")) != b.value(k, QStringLiteral("<none>")))
            keys << k;
    }
    // QSet iterates in no fixed order, so the result is sorted to be comparable with a fixed list
    // such as the one in roundTrip().
    keys.sort();
    return keys;
}

QColor colorOf(const QString& text)
{
    // Comparing parsed colours instead of text lets the Ostrel checks accept a different spelling
    // of the same colour. The error flag is needed for the call and is not passed on.
    bool error = false;
    return CSvgColorPaintingProperties::GetColorFromString(text, &error);
}

} // namespace

// Qt Test calls the private slots: initTestCase() once, then each test, with cleanup() after every
// test function and every data row. A slot ending in _data supplies the rows for the slot of the
// same name. The environment and its directory are shared by the whole run, while each row builds
// its own editor.
class TestEditorRoads : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void openVarno();
    void openOstrel();
    void openCancelledOrWrongWord_data();
    void openCancelledOrWrongWord();
    void failedOpenKeepsEverything_data();
    void failedOpenKeepsEverything();
    void ostrelRoadsNeedALibrary();
    void saveWithoutDocument_data();
    void saveWithoutDocument();
    void save_data();
    void save();
    void failedSaveKeepsEverything_data();
    void failedSaveKeepsEverything();
    void unsavedChanges_data();
    void unsavedChanges();
    void viewAndConvertKeepsItsTitle();
    void roundTrip();

private:
    // Declared before the editor so that it is destroyed after it: the library given to the editor
    // comes from this environment.
    std::unique_ptr<EditorTestEnvironment> m_env;
    std::unique_ptr<CSchStyleOfSchemeEditor> m_editor;
    // Documents the window created; the window never deletes them.
    QList<CSchStyleOfScheme*> m_documents;

    // The returned pointer stays owned by m_editor and is valid until the next makeEditor() or
    // cleanup(). With withLibrary false the editor's library member is left as the constructor set
    // it.
    CSchStyleOfSchemeEditor* makeEditor(int mode, bool withLibrary = true);
    void adopt();
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    static void finish(ModalDriver& driver);
};

void TestEditorRoads::initTestCase()
{
    m_env.reset(new EditorTestEnvironment);
    QVERIFY(m_env->dir().isValid());
    // The modal driver answers Qt's own dialogs only: no platform theme.
    QVERIFY(qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME"));
}

void TestEditorRoads::cleanup()
{
    // The document is reachable through the editor alone, so it has to be collected before the
    // editor is destroyed. The documents are deleted last, when no window shows them any more. A
    // test that shows a document it owns itself must therefore detach it with
    // setStyleOfScheme(nullptr), or it would be collected and deleted here a second time.
    adopt();
    m_editor.reset();
    qDeleteAll(m_documents);
    m_documents.clear();
}

CSchStyleOfSchemeEditor* TestEditorRoads::makeEditor(int mode, bool withLibrary)
{
    // The editor about to be replaced may still show a document that nobody else holds.
    adopt();
    m_editor.reset(new CSchStyleOfSchemeEditor(nullptr, mode));
    if (withLibrary)
        m_editor->library = m_env->library();
    return m_editor.get();
}

// Takes over, as a host would, the document the window shows.
void TestEditorRoads::adopt()
{
    // Safe to call repeatedly: it does nothing without an editor or a document, and the contains()
    // test keeps a document from being listed, and later deleted, twice.
    if (m_editor && m_editor->styleOfScheme && !m_documents.contains(m_editor->styleOfScheme))
        m_documents << m_editor->styleOfScheme;
}

QString TestEditorRoads::writeFile(const QString& name, const QByteArray& bytes) const
{
    m_env->dir().write(name, bytes);
    return m_env->dir().filePath(name);
}

void TestEditorRoads::finish(ModalDriver& driver)
{
    // QVERIFY and QCOMPARE return from the function they stand in, so a failure here marks the
    // test as failed but the calling test carries on with its next line.
    QVERIFY2(driver.failures.isEmpty(), qPrintable(driver.failures.join(QLatin1Char('\n'))));
    // An answer still queued means that a dialog the test expected did not appear.
    QCOMPARE(driver.pending(), 0);
}

void TestEditorRoads::openVarno()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    const QString path = fixturePath(QStringLiteral("editor-round-trip.vstyle"));
    ModalDriver driver;
    // Answers are queued before the action is triggered, because trigger() runs the modal dialog
    // and returns only when the whole road has finished.
    driver.acceptFile(path);
    w->openVarnoAction->trigger();
    finish(driver);
    // The second open below overwrites styleOfScheme, so the first document has to be taken now or
    // its last pointer would be lost.
    adopt();
    // This refers into the driver's list, to which the second open adds, so it is used only before
    // that open.
    const ModalDriver::Seen& s = driver.seen.first();
    QCOMPARE(s.kind, ModalDriver::FileDialog);
    QCOMPARE(s.title, u(kOpenVarno));
    QCOMPARE(s.nameFilters, QStringList{u(kVarnoFilter)});
    QCOMPARE(s.directory, QDir::currentPath());
    QCOMPARE(s.acceptMode, int(QFileDialog::AcceptOpen));
    QVERIFY(s.hasParent);

    QVERIFY(w->styleOfScheme);
    QVERIFY(w->styleOfScheme->isLoaded);
    QCOMPARE(w->fileName, path);
    QCOMPARE(w->shortFileName, QStringLiteral("editor-round-trip.vstyle"));
    QVERIFY(!w->edited);
    QCOMPARE(w->windowTitle(), u("Редактирование стилей схемы - editor-round-trip.vstyle"));
    // roundTrip() relies on these counts when it picks the voltage item at index 3 from the same
    // fixture.
    QCOMPARE(w->voltageWidget->tree->topLevelItemCount(), 4);
    QCOMPARE(w->tableKA_Widget->tree->topLevelItemCount(), 3);

    // A second open replaces the shown document; the first is not deleted.
    CSchStyleOfScheme* first = w->styleOfScheme;
    driver.acceptFile(path);
    w->openVarnoAction->trigger();
    finish(driver);
    adopt();
    QVERIFY(w->styleOfScheme != first);
    QVERIFY(first->isLoaded);
}

void TestEditorRoads::openOstrel()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    ModalDriver driver;
    driver.acceptFile(fixturePath(QStringLiteral("ostrel-style-full.xstyle")));
    w->openOstrelAction->trigger();
    finish(driver);
    adopt();
    QCOMPARE(driver.seen.first().title, u(kOpenOstrel));
    QCOMPARE(driver.seen.first().nameFilters, QStringList{u(kOstrelFilter)});
    QVERIFY(w->styleOfScheme && w->styleOfScheme->isLoaded);
    // The full Ostrel fixture is checked for having content, not for exact counts; the exact
    // comparison of values is left to roundTrip().
    QVERIFY(w->styleOfScheme->colorStyleLibrary->colorStyleCount > 0);
    QCOMPARE(w->shortFileName, QStringLiteral("ostrel-style-full.xstyle"));
    QVERIFY(w->tableKA_Widget->tree->topLevelItemCount() > 0);
}

void TestEditorRoads::openCancelledOrWrongWord_data()
{
    QTest::addColumn<bool>("ostrel");
    QTest::addColumn<QString>("fixture"); // empty: cancelled
    QTest::addRow("Varno cancelled") << false << QString();
    // The driver hands back the path whatever the dialog's filter says, so these rows reach the
    // editor's own test of the file name. Both files exist and are readable in their own format;
    // the name alone stops them.
    QTest::addRow("Varno road given an Ostrel name") << false << "ostrel-style-full.xstyle";
    QTest::addRow("Ostrel cancelled") << true << QString();
    QTest::addRow("Ostrel road given a Varno name") << true << "editor-round-trip.vstyle";
}

void TestEditorRoads::openCancelledOrWrongWord()
{
    QFETCH(bool, ostrel);
    QFETCH(QString, fixture);
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    // An empty document on the stack is enough, since the test compares its address to see that
    // the window kept it.
    CSchStyleOfScheme shown;
    w->setStyleOfScheme(&shown);
    // With the edited flag set, opening would first ask about unsaved changes and the count of one
    // dialog below would not hold.
    w->setEditedStatus(false);
    const QString title = w->windowTitle();
    ModalDriver driver;
    if (fixture.isEmpty())
        driver.rejectFile();
    else
        driver.acceptFile(fixturePath(fixture));
    (ostrel ? w->openOstrelAction : w->openVarnoAction)->trigger();
    finish(driver);
    QCOMPARE(driver.seen.size(), 1); // no message: nothing happens
    QCOMPARE(w->styleOfScheme, &shown);
    QVERIFY(w->fileName.isEmpty());
    QCOMPARE(w->windowTitle(), title);
    // The document is a local and dies before cleanup() destroys the editor, so the window must
    // let go of it first.
    w->setStyleOfScheme(nullptr);
}

void TestEditorRoads::failedOpenKeepsEverything_data()
{
    QTest::addColumn<bool>("ostrel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addRow("Varno: malformed") << false << "malformed.vstyle" << QByteArray("<Varno_StyleOfScheme><a></b>");
    // The text breaks off after one complete voltage entry, so reading can get some way before it
    // fails. Even then the shown document must stay.
    QTest::addRow("Varno: truncated") << false << "truncated.vstyle"
                                      << QByteArray("<?xml version=\"1.0\"?>\n<Varno_StyleOfScheme version=\"36\">"
                                                    "<VoltageClass><Voltage name=\"x\" value=\"rgb(1,2,3)\"/>");
    QTest::addRow("Varno: empty") << false << "empty.vstyle" << QByteArray();
    QTest::addRow("Varno: wrong root") << false << "root.vstyle" << QByteArray("<Styles/>");
    QTest::addRow("Varno: missing") << false << "missing.vstyle" << QByteArray("-");
    QTest::addRow("Ostrel: malformed") << true << "malformed.xstyle" << QByteArray("<Styles><<");
    QTest::addRow("Ostrel: wrong root") << true << "root.xstyle" << QByteArray("<Varno_StyleOfScheme/>");
    // The length is given because the data starts with a zero byte; without it QByteArray would
    // stop there and this row would repeat the empty file case.
    QTest::addRow("Ostrel: binary") << true << "binary.xstyle" << QByteArray("\x00\xff\xfe\x01", 4);
}

void TestEditorRoads::failedOpenKeepsEverything()
{
    QFETCH(bool, ostrel);
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfScheme shown;
    w->setStyleOfScheme(&shown);
    // Both setters get the full path, and the short name is later expected as "a.vstyle". Starting
    // from filled names makes it visible if a failed open clears or replaces them.
    w->setFileName(QStringLiteral("/data/a.vstyle"));
    w->setShortFileName(QStringLiteral("/data/a.vstyle"));
    w->setEditedStatus(false);
    const QString title = w->windowTitle();
    QString path = writeFile(name, bytes);
    // A lone "-" marks the missing-file row: the path is redirected into a directory that is not
    // created, so the file just written plays no part.
    if (bytes == "-")
        path = m_env->dir().filePath(QStringLiteral("nowhere/") + name);

    ModalDriver driver;
    // The order of the answers follows the order of the dialogs: first the file is chosen, then
    // the warning about reading it is closed.
    driver.acceptFile(path);
    driver.answerMessageBox(QMessageBox::Ok);
    (ostrel ? w->openOstrelAction : w->openVarnoAction)->trigger();
    finish(driver);
    QCOMPARE(driver.seen.size(), 2);
    const ModalDriver::Seen& s = driver.seen.at(1);
    QCOMPARE(s.title, u(ostrel ? kOpenOstrel : kOpenVarno));
    QCOMPARE(s.text, u("Не удалось прочитать файл стилей схемы"));
    QCOMPARE(s.icon, int(QMessageBox::Warning));
    QCOMPARE(s.buttons, int(QMessageBox::Ok));
    // The warnings are shown without a parent window, unlike the file dialogs and the
    // unsaved-changes question.
    QVERIFY(!s.hasParent);
    QCOMPARE(w->styleOfScheme, &shown);
    QCOMPARE(w->fileName, QStringLiteral("/data/a.vstyle"));
    QCOMPARE(w->shortFileName, QStringLiteral("a.vstyle"));
    QVERIFY(!w->edited);
    QCOMPARE(w->windowTitle(), title);
    w->setStyleOfScheme(nullptr);
}

void TestEditorRoads::ostrelRoadsNeedALibrary()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2, false);
    CSchStyleOfScheme shown;
    w->setStyleOfScheme(&shown);
    w->setEditedStatus(true); // not even the question comes
    for (QAction* action : {w->openOstrelAction, w->saveOstrelAction}) {
        // A fresh driver for each action keeps seen.size() and seen.first() about that action
        // alone.
        ModalDriver driver;
        driver.answerMessageBox(QMessageBox::Ok);
        action->trigger();
        finish(driver);
        // One dialog in all: the library is checked before both the unsaved-changes question and
        // the file dialog.
        QCOMPARE(driver.seen.size(), 1);
        QCOMPARE(driver.seen.first().title, u(action == w->openOstrelAction ? kOpenOstrel : kSaveOstrel));
        QCOMPARE(driver.seen.first().text, u("Библиотека элементов не загружена"));
        QCOMPARE(driver.seen.first().icon, int(QMessageBox::Warning));
    }
    QCOMPARE(w->styleOfScheme, &shown);
    QVERIFY(w->edited);
    w->setStyleOfScheme(nullptr);
}

void TestEditorRoads::saveWithoutDocument_data()
{
    QTest::addColumn<bool>("ostrel");
    QTest::addRow("Varno") << false;
    QTest::addRow("Ostrel") << true;
}

void TestEditorRoads::saveWithoutDocument()
{
    QFETCH(bool, ostrel);
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    ModalDriver driver;
    driver.answerMessageBox(QMessageBox::Ok);
    (ostrel ? w->saveOstrelAction : w->saveVarnoAction)->trigger();
    finish(driver);
    // The missing document is reported straight away, with no file dialog before it.
    QCOMPARE(driver.seen.size(), 1);
    QCOMPARE(driver.seen.first().title, u(ostrel ? kSaveOstrel : kSaveVarno));
    QCOMPARE(driver.seen.first().text, u("Стиль схемы не загружен"));
    QCOMPARE(driver.seen.first().buttons, int(QMessageBox::Ok));
    QVERIFY(!driver.seen.first().hasParent);
}

void TestEditorRoads::save_data()
{
    QTest::addColumn<bool>("ostrel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("written");
    QTest::addRow("Varno") << false << "out.vstyle" << true;
    // These names pin down the rule for the format word: case does not matter, and in the Ostrel
    // row "A.XSTYLE.bak" it need not stand at the end. A name with the other format's word writes
    // nothing.
    QTest::addRow("Varno, word in capitals") << false << "OUT.VSTYLE" << true;
    QTest::addRow("Varno given an Ostrel name") << false << "out.xstyle" << false;
    QTest::addRow("Ostrel") << true << "out.XStyle" << true;
    QTest::addRow("Ostrel, word anywhere") << true << "A.XSTYLE.bak" << true;
    QTest::addRow("Ostrel given a Varno name") << true << "out.vstyle" << false;
}

void TestEditorRoads::save()
{
    QFETCH(bool, ostrel);
    QFETCH(QString, name);
    QFETCH(bool, written);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    std::unique_ptr<CSchStyleOfScheme> document =
        EditorTestEnvironment::loadVarno(QStringLiteral("editor-round-trip.vstyle"));
    w->setStyleOfScheme(document.get());
    w->setEditedStatus(true);
    const QString path = m_env->dir().filePath(name);
    // The rows share one directory. The first row leaves "out.vstyle" behind, and the last row
    // expects that same name not to exist after its rejected save.
    QFile::remove(path);
    ModalDriver driver;
    driver.acceptFile(path);
    (ostrel ? w->saveOstrelAction : w->saveVarnoAction)->trigger();
    finish(driver);
    const ModalDriver::Seen& s = driver.seen.first();
    QCOMPARE(s.title, u(ostrel ? kSaveOstrel : kSaveVarno));
    QCOMPARE(s.nameFilters, QStringList{u(ostrel ? kOstrelFilter : kVarnoFilter)});
    QCOMPARE(s.acceptMode, int(QFileDialog::AcceptSave));
    QCOMPARE(QFile::exists(path), written);
    // Only a completed save clears the edited flag and takes over the file names; after a rejected
    // name they stay empty, as in a new editor.
    QCOMPARE(w->edited, !written);
    QCOMPARE(w->fileName, written ? path : QString());
    QCOMPARE(w->shortFileName, written ? name : QString());
    if (written) {
        QCOMPARE(w->windowTitle(), u("Редактирование стилей схемы - ") + name);
        // Written under exactly the chosen name, in the chosen format.
        CSchStyleOfScheme back;
        QVERIFY(ostrel ? back.loadOstrelXStyle(path, m_env->library()) : back.load(path));
    }
    // The window is detached before the local unique_ptr deletes the document.
    w->setStyleOfScheme(nullptr);
}

void TestEditorRoads::failedSaveKeepsEverything_data()
{
    QTest::addColumn<bool>("ostrel");
    QTest::addColumn<QString>("where");
    // Two different obstacles: a parent directory that does not exist, and a parent that is a
    // plain file, under which no directory could be created either.
    QTest::addRow("Varno: missing directory") << false << "missing/dir/out.vstyle";
    QTest::addRow("Varno: under a file") << false << "plain.txt/out.vstyle";
    QTest::addRow("Ostrel: missing directory") << true << "missing/dir/out.XStyle";
    QTest::addRow("Ostrel: under a file") << true << "plain.txt/out.XStyle";
}

void TestEditorRoads::failedSaveKeepsEverything()
{
    QFETCH(bool, ostrel);
    QFETCH(QString, where);

    writeFile(QStringLiteral("plain.txt"), "not a directory");
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    CSchStyleOfScheme shown;
    w->setStyleOfScheme(&shown);
    w->setFileName(QStringLiteral("/data/a.vstyle"));
    w->setShortFileName(QStringLiteral("/data/a.vstyle"));
    // The flag must survive the failed save, otherwise a later open would drop the changes without
    // asking. Saving itself asks no question, so just the file dialog and the warning are seen.
    w->setEditedStatus(true);
    const QString title = w->windowTitle();
    ModalDriver driver;
    driver.acceptFile(m_env->dir().filePath(where));
    driver.answerMessageBox(QMessageBox::Ok);
    (ostrel ? w->saveOstrelAction : w->saveVarnoAction)->trigger();
    finish(driver);
    QCOMPARE(driver.seen.size(), 2);
    QCOMPARE(driver.seen.at(1).title, u(ostrel ? kSaveOstrel : kSaveVarno));
    QCOMPARE(driver.seen.at(1).text, u("Не удалось сохранить файл стилей схемы"));
    QCOMPARE(driver.seen.at(1).icon, int(QMessageBox::Warning));
    QVERIFY(w->edited);
    QCOMPARE(w->fileName, QStringLiteral("/data/a.vstyle"));
    QCOMPARE(w->shortFileName, QStringLiteral("a.vstyle"));
    QCOMPARE(w->windowTitle(), title);
    w->setStyleOfScheme(nullptr);
}

void TestEditorRoads::unsavedChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo"); // empty: the save dialog is cancelled
    QTest::addColumn<bool>("opened");
    // Answering "no" leads straight to the open dialog. After "yes" the open goes on only if the
    // file was really written; the last three rows stop it by cancelling, by a name of the wrong
    // format and by a failed write.
    QTest::addRow("no: the open goes on") << int(QMessageBox::No) << QString() << true;
    QTest::addRow("yes: saved as Varno, then opened") << int(QMessageBox::Yes) << "saved.vstyle" << true;
    QTest::addRow("yes, save cancelled: the open stops") << int(QMessageBox::Yes) << QString() << false;
    QTest::addRow("yes, name rejected: the open stops") << int(QMessageBox::Yes) << "saved.xstyle" << false;
    QTest::addRow("yes, write failed: the open stops") << int(QMessageBox::Yes) << "missing/saved.vstyle" << false;
}

void TestEditorRoads::unsavedChanges()
{
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, opened);

    CSchStyleOfSchemeEditor* w = makeEditor(2);
    std::unique_ptr<CSchStyleOfScheme> document =
        EditorTestEnvironment::loadVarno(QStringLiteral("editor-round-trip.vstyle"));
    w->setStyleOfScheme(document.get());
    w->setEditedStatus(true);
    const QString savePath = m_env->dir().filePath(saveTo);
    if (!saveTo.isEmpty())
        QFile::remove(savePath);

    ModalDriver driver;
    // The queue is built in the order the dialogs come: question, save dialog, a warning if the
    // write fails, then the open dialog. The "saved as Varno" row queues Yes, the save path and
    // the fixture; the "write failed" row queues Yes, the path and Ok.
    driver.answerMessageBox(answer);
    if (answer == QMessageBox::Yes) {
        if (saveTo.isEmpty())
            driver.rejectFile();
        else
            driver.acceptFile(savePath);
        if (saveTo.startsWith(QLatin1String("missing")))
            driver.answerMessageBox(QMessageBox::Ok);
    }
    // When the open is expected to stop, no answer is queued for its dialog.
    if (opened)
        driver.acceptFile(fixturePath(QStringLiteral("editor-round-trip.vstyle")));
    w->openVarnoAction->trigger();
    finish(driver);
    // If the open stopped, the window still shows the document owned by the unique_ptr above;
    // adopting it would delete it twice.
    if (w->styleOfScheme != document.get())
        adopt();

    const ModalDriver::Seen& q = driver.seen.first();
    QCOMPARE(q.kind, ModalDriver::MessageBox);
    QCOMPARE(q.text, u("Стиль схемы был изменен. Вы хотите сохранить его?"));
    QVERIFY(q.title.isEmpty());
    QCOMPARE(q.icon, int(QMessageBox::Question));
    QCOMPARE(q.buttons, int(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(q.defaultButton, int(QMessageBox::Yes));
    QCOMPARE(q.fontFamily, QStringLiteral("Arial"));
    QCOMPARE(q.fontPointSize, 12);
    QVERIFY(q.fontBold);
    QVERIFY(q.hasParent);
    if (answer == QMessageBox::Yes)
        QCOMPARE(driver.seen.at(1).title, u(kSaveVarno));
    // With an empty saveTo the path may be the directory itself, which exists, so that case is
    // excluded. Of the five rows, only "saved.vstyle" may leave a file.
    QCOMPARE(QFile::exists(savePath) && !saveTo.isEmpty(), saveTo == QLatin1String("saved.vstyle"));
    QCOMPARE(w->styleOfScheme != document.get(), opened);
    // A newly opened document starts unedited, even after "no"; a stopped open leaves the old
    // document still marked as edited.
    QCOMPARE(w->edited, !opened);
    w->setStyleOfScheme(nullptr);
}

void TestEditorRoads::viewAndConvertKeepsItsTitle()
{
    // Mode 3 is the view-and-convert window. Its toolbar lacks the Ostrel save, and its title
    // stays fixed where mode 2 appends the file name.
    CSchStyleOfSchemeEditor* w = makeEditor(3);
    QVERIFY(w->toolBar);
    QVERIFY(!w->toolBar->actions().contains(w->saveOstrelAction));
    ModalDriver driver;
    driver.acceptFile(fixturePath(QStringLiteral("ostrel-style-full.xstyle")));
    w->openOstrelAction->trigger();
    const QString out = m_env->dir().filePath(QStringLiteral("converted.vstyle"));
    driver.acceptFile(out);
    w->saveVarnoAction->trigger();
    finish(driver);
    adopt();
    QCOMPARE(w->windowTitle(), u("Просмотр и конвертирование стилей схемы"));
    CSchStyleOfScheme back;
    QVERIFY(back.load(out));
    // The converted file is read back and compared with the document still on show, so colour
    // styles lost or added by the Varno save would be noticed.
    QCOMPARE(back.colorStyleLibrary->colorStyleCount, w->styleOfScheme->colorStyleLibrary->colorStyleCount);
}

void TestEditorRoads::roundTrip()
{
    CSchStyleOfSchemeEditor* w = makeEditor(2);
    ModalDriver driver;
    driver.acceptFile(fixturePath(QStringLiteral("editor-round-trip.vstyle")));
    w->openVarnoAction->trigger();
    finish(driver);
    adopt();
    CSchStyleOfScheme* document = w->styleOfScheme;
    QVERIFY(document && document->isLoaded);

    // Voltage classes: the second "Своё" gets a colour.
    driver.acceptColor(QColor(11, 22, 33));
    // Emitting the tree's signal runs the connected slot directly, without mouse events or a
    // visible window; the colour dialog it opens takes the answer queued just before. The three
    // colours used in this test differ, so each can be recognised where it lands.
    emit w->voltageWidget->tree->itemDoubleClicked(w->voltageWidget->tree->topLevelItem(3), 1);
    // Colour table: the first group.
    driver.acceptColor(QColor(44, 55, 66));
    emit w->tableColorWidget->tree->itemDoubleClicked(w->tableColorWidget->tree->topLevelItem(0), 1);
    // Line styles: pen style and width of "Main".
    emit w->lineWidget->tree->itemClicked(w->lineWidget->tree->topLevelItem(0), 1);
    // The combo box and spin box act on the line style chosen by the click before them. Index 4 is
    // read back below as "dash-dot-dot".
    w->lineWidget->penStyleCombo->setCurrentIndex(4);
    w->lineWidget->widthSpin->setValue(5);
    // Switching apparatus: size and fill of On_Breaker.
    emit w->tableKA_Widget->tree->itemClicked(w->tableKA_Widget->tree->topLevelItem(0), 0);
    // The clicked item is first in the tree, yet the changed record is number 1 in the library, as
    // the key "ka 1 On_Breaker" shows. Tree rows and library indexes must not be mixed up.
    w->tableKA_Widget->maskSizeSpin->setValue(9);
    driver.acceptColor(QColor(77, 88, 99));
    // Invoking the signal by name reaches its slots whether or not the button is visible or
    // enabled.
    QMetaObject::invokeMethod(w->tableKA_Widget->maskFillButton, "clicked");
    finish(driver);
    QVERIFY(w->edited);

    const QString varno = m_env->dir().filePath(QStringLiteral("edited.vstyle"));
    const QString ostrel = m_env->dir().filePath(QStringLiteral("edited.XStyle"));
    // Both files are written from the same edited document. The Ostrel save comes last, so its
    // name is the one the window keeps.
    driver.acceptFile(varno);
    w->saveVarnoAction->trigger();
    driver.acceptFile(ostrel);
    w->saveOstrelAction->trigger();
    finish(driver);
    QVERIFY(!w->edited);
    QCOMPARE(w->shortFileName, QStringLiteral("edited.XStyle"));

    // Varno: exactly the edits differ from the fixture read afresh.
    std::unique_ptr<CSchStyleOfScheme> original =
        EditorTestEnvironment::loadVarno(QStringLiteral("editor-round-trip.vstyle"));
    CSchStyleOfScheme varnoBack;
    QVERIFY(varnoBack.load(varno));
    // The list is written in the sorted order differingKeys() returns, and the checks below
    // address it by position, so a new entry must go into its sorted place and shift those
    // indexes.
    const QStringList expected{
        QStringLiteral("color 0 ") + u("Группа"),
        QStringLiteral("ka 1 On_Breaker colorFill"),
        QStringLiteral("ka 1 On_Breaker size"),
        QStringLiteral("line 0 Main"),
        QStringLiteral("voltage 3 ") + u("Своё"),
    };
    // Equality works both ways: each edit reached the file, and no other dumped field changed on
    // the way.
    QCOMPARE(differingKeys(dump(*original), dump(varnoBack)), expected);
    const QMap<QString, QString> back = dump(varnoBack);
    QCOMPARE(back.value(expected.at(0)), QStringLiteral(" | rgb(44,55,66)"));
    QCOMPARE(back.value(expected.at(1)), QStringLiteral("rgb(77,88,99)"));
    QCOMPARE(back.value(expected.at(2)), QStringLiteral("9"));
    // Pen style and width changed together, the width both as text and as number, while the line's
    // colour kept its old value.
    QCOMPARE(back.value(expected.at(3)), QStringLiteral("rgb(255,0,0) | dash-dot-dot | 5 | 5"));
    QCOMPARE(back.value(expected.at(4)), QStringLiteral("rgb(11,22,33)"));
    // The neighbouring voltage class keeps its colour, so the edit went to the chosen row alone.
    QCOMPARE(varnoBack.voltageClassLibrary->getVoltageClass().at(2)->value, QStringLiteral("rgb(10,20,30)"));

    // Ostrel: against the unedited fixture taken the same road, only the
    // edits differ, the voltage class among them.
    const QString baselinePath = m_env->dir().filePath(QStringLiteral("baseline.XStyle"));
    // Saving the unedited fixture as Ostrel puts the effects of the conversion on both sides,
    // where they cancel out. Compared with the Varno original, they would be listed along with the
    // edits.
    QVERIFY(original->saveOstrelXStyle(baselinePath, m_env->library()));
    CSchStyleOfScheme baseline, ostrelBack;
    QVERIFY(baseline.loadOstrelXStyle(baselinePath, m_env->library()));
    QVERIFY(ostrelBack.loadOstrelXStyle(ostrel, m_env->library()));
    const QMap<QString, QString> before = dump(baseline), after = dump(ostrelBack);
    const QStringList changed = differingKeys(before, after);
    // The voltage class travels as a colour entry under "voltage-class" and
    // reads back as both a voltage class and a colour style.
    QCOMPARE(changed.size(), 6);
    // The six keys are the five edits of the Varno check plus the second appearance of the voltage
    // class as a colour style.
    for (const QString& key : changed) {
        // The last part of an entry is its colour where parent and colour are joined; a value
        // without a separator comes back whole.
        const QString text = after.value(key).section(QStringLiteral(" | "), -1);
        // This branch must come first. The voltage class's colour entry also has a key starting
        // with "color", and the next branch would expect 44,55,66 of it instead of 11,22,33.
        if (key.startsWith(QLatin1String("voltage")) || after.value(key).startsWith(QLatin1String("voltage-class")))
            QCOMPARE(colorOf(text), QColor(11, 22, 33));
        else if (key.startsWith(QLatin1String("color")))
            QCOMPARE(colorOf(text), QColor(44, 55, 66));
        else if (key.endsWith(QLatin1String("colorFill")))
            QCOMPARE(colorOf(text), QColor(77, 88, 99));
        else if (key.endsWith(QLatin1String("size")))
            QCOMPARE(text, QStringLiteral("9"));
        else
            QCOMPARE(after.value(key).section(QStringLiteral(" | "), 1, 3), QStringLiteral("dash-dot-dot | 5 | 5"));
    }
}

// QTEST_MAIN supplies main() with the application object that widgets need. The moc output is
// included after it because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestEditorRoads)
#include "tst_editorroads.moc"
