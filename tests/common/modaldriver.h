#ifndef MODALDRIVER_H
#define MODALDRIVER_H

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>
#include <QWidget>

// Answers the modal dialogs that the code under test opens. Each expected
// dialog is queued with its answer; a repeating timer looks at
// QApplication::activeModalWidget() and answers the first queued expectation
// when it sees a new modal. A modal nobody expected, one of another kind than
// the next expectation, or one still open after the watchdog's time, is
// rejected and recorded as a failure, so a test never hangs on a dialog.
//
// Checks run inside the dialog's event loop, where QVERIFY cannot return from
// the test; the driver records what each dialog showed (`seen`) and the test
// checks that afterwards, together with `failures` and `pending`.
class ModalDriver : public QObject
{
    Q_OBJECT

public:
    enum Kind { MessageBox, FileDialog, ColorDialog };

    struct Seen
    {
        Kind kind;
        QString title;
        QString text;
        int icon = 0;             // QMessageBox::Icon
        int buttons = 0;          // QMessageBox::StandardButtons
        int defaultButton = 0;    // QMessageBox::StandardButton
        QString fontFamily;
        int fontPointSize = 0;
        bool fontBold = false;
        QStringList nameFilters;
        QString directory;
        int acceptMode = 0;       // QFileDialog::AcceptMode
        QColor initialColor;
        bool hasParent = false;
    };

    explicit ModalDriver(int watchdogMs = 10000);
    ~ModalDriver() override;

    // Answers, in the order the dialogs are to come.
    void answerMessageBox(int standardButton);
    void acceptFile(const QString& path);
    void rejectFile();
    void acceptColor(const QColor& color);
    void acceptInitialColor();
    void rejectColor();
    // A colour answer by kind: 0 cancel, 1 the initial colour, 2 `color`.
    void answerColor(int kind, const QColor& color);

    int pending() const { return m_expected.size(); }
    QVector<Seen> seen;
    QStringList failures;

private slots:
    void poll();

private:
    struct Expected
    {
        Kind kind;
        bool accept;
        int button;
        QString path;
        QColor color;
        bool keepInitial;
    };

    void handle(QWidget* modal);
    void expect(const Expected& e) { m_expected.enqueue(e); }

    QQueue<Expected> m_expected;
    QTimer m_timer;
    QPointer<QWidget> m_current;
    qint64 m_currentSince = 0;
    int m_watchdogMs;
};

#endif // MODALDRIVER_H
