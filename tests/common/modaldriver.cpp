/*
 * Answers modal dialogs from a timer while the code under test is blocked in their event loops.
 * The test queues expectations first; poll then finds the active modal and passes a new one to
 * handle, which records what it shows, matches it with the head of the queue and presses, accepts
 * or rejects. Drivers share one list, and only the last one in it acts. A modal that stays open is
 * rejected or closed by poll once the watchdog time has passed.
 */
#include "modaldriver.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The driver answers Qt's own dialogs. A platform theme would put native
// dialogs in their place, which it cannot see, and the GTK theme ends the
// process when it finds no display: the tests run without one, set before
// the application object reads it.
void unsetPlatformTheme()
{
    qunsetenv("QT_QPA_PLATFORMTHEME");
}
// Runs during static initialisation, before main can create the application object.
Q_CONSTRUCTOR_FUNCTION(unsetPlatformTheme)

// Drivers alive, innermost last: only the innermost one answers, so that a
// driver made for a second step does not lose its dialogs to the first.
QList<ModalDriver*>& drivers()
{
    static QList<ModalDriver*> list;
    return list;
}

} // namespace

ModalDriver::ModalDriver(int watchdogMs)
    : m_watchdogMs(watchdogMs)
{
    // From here on this driver answers and the earlier ones pause until it is destroyed.
    drivers().append(this);
    m_timer.setInterval(5);
    // The timer also fires in the nested event loop of a dialog's exec(), which is what lets poll
    // run there.
    connect(&m_timer, &QTimer::timeout, this, &ModalDriver::poll);
    m_timer.start();
}

ModalDriver::~ModalDriver()
{
    drivers().removeAll(this);
}

void ModalDriver::answerMessageBox(int standardButton)
{
    // The values follow the field order of Expected: kind, accept, button, path, color,
    // keepInitial. For a message box only the button decides the answer.
    expect({MessageBox, true, standardButton, QString(), QColor(), false});
}

void ModalDriver::acceptFile(const QString& path)
{
    expect({FileDialog, true, 0, path, QColor(), false});
}

void ModalDriver::rejectFile()
{
    expect({FileDialog, false, 0, QString(), QColor(), false});
}

void ModalDriver::acceptColor(const QColor& color)
{
    expect({ColorDialog, true, 0, QString(), color, false});
}

void ModalDriver::acceptInitialColor()
{
    // The last value makes handle accept the dialog without setting a colour.
    expect({ColorDialog, true, 0, QString(), QColor(), true});
}

void ModalDriver::rejectColor()
{
    expect({ColorDialog, false, 0, QString(), QColor(), false});
}

void ModalDriver::answerColor(int kind, const QColor& color)
{
    // Kinds other than 0 and 1 use the given colour.
    if (kind == 0)
        rejectColor();
    else if (kind == 1)
        acceptInitialColor();
    else
        acceptColor(color);
}

void ModalDriver::poll()
{
    if (drivers().isEmpty() || drivers().last() != this)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A modal is handled once, on first sight. It is noted before handle runs, so later polls that
    // still find it go to the watchdog check.
    if (modal != m_current) {
        m_current = modal;
        m_currentSince = now;
        handle(modal);
        return;
    }
    // The same modal is still open: an answer did not close it.
    if (now - m_currentSince > m_watchdogMs) {
        failures << QStringLiteral("modal %1 \"%2\" stayed open").arg(QLatin1String(modal->metaObject()->className()),
                                                                   modal->windowTitle());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
        // Restarts the clock, so a modal that survives the rejection is recorded again only after
        // another full watchdog period.
        m_currentSince = now;
    }
}

void ModalDriver::handle(QWidget* modal)
{
    // The contents are read before the answer, which may close the dialog.
    Seen s;
    s.title = modal->windowTitle();
    s.hasParent = modal->parentWidget() != nullptr;
    Kind kind;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        kind = MessageBox;
        s.text = box->text();
        s.icon = box->icon();
        s.buttons = int(box->standardButtons());
        s.defaultButton = box->defaultButton() ? int(box->standardButton(box->defaultButton())) : 0;
        s.fontFamily = box->font().family();
        s.fontPointSize = box->font().pointSize();
        s.fontBold = box->font().bold();
    } else if (auto* files = qobject_cast<QFileDialog*>(modal)) {
        kind = FileDialog;
        s.nameFilters = files->nameFilters();
        s.directory = files->directory().absolutePath();
        s.acceptMode = files->acceptMode();
    } else if (auto* colors = qobject_cast<QColorDialog*>(modal)) {
        kind = ColorDialog;
        s.initialColor = colors->currentColor();
    } else {
        // A modal of another class is not added to `seen` and uses up no expectation.
        failures << QStringLiteral("unexpected modal %1").arg(QLatin1String(modal->metaObject()->className()));
        modal->close();
        return;
    }
    s.kind = kind;
    // Recorded before the match, so an unexpected dialog can be examined in `seen` too.
    seen << s;

    auto* dialog = qobject_cast<QDialog*>(modal);
    // A mismatch leaves the queue alone: with a file dialog expected, a message box is rejected
    // and pending() stays 1.
    if (m_expected.isEmpty() || m_expected.head().kind != kind) {
        failures << QStringLiteral("unexpected dialog \"%1\" (%2)").arg(s.title, s.text);
        dialog->reject();
        return;
    }
    // Taken off the queue before the answer, so a dialog that the answer leads to meets the next
    // expectation.
    const Expected e = m_expected.dequeue();
    switch (kind) {
    case MessageBox: {
        auto* box = static_cast<QMessageBox*>(modal);
        QAbstractButton* button = box->button(QMessageBox::StandardButton(e.button));
        // A button the box does not offer is a failure; the box is still rejected so that the test
        // goes on.
        if (!button) {
            failures << QStringLiteral("message box \"%1\" has no button %2").arg(s.text).arg(e.button);
            box->reject();
        } else {
            button->click();
        }
        break;
    }
    case FileDialog: {
        auto* files = static_cast<QFileDialog*>(modal);
        if (e.accept) {
            // The path must be selected before the dialog ends, since the caller reads the
            // selection afterwards. The cast is needed because QFileDialog makes done() protected,
            // while QDialog has it public.
            files->selectFile(e.path);
            static_cast<QDialog*>(files)->done(QDialog::Accepted);
        } else {
            files->reject();
        }
        break;
    }
    case ColorDialog: {
        auto* colors = static_cast<QColorDialog*>(modal);
        if (e.accept) {
            if (!e.keepInitial)
                colors->setCurrentColor(e.color);
            colors->accept();
        } else {
            colors->reject();
        }
        break;
    }
    }
}
