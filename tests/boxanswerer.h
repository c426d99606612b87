#pragma once

// Message boxes answered and recorded instead of left waiting, for any test
// that shows them. The program runs every box through RunMessageBox
// (platform/messagebox.h); while a BoxAnswerer is started it is the answer
// given there (SetMessageBoxAnswer), so that each box is recorded and
// answered from inside its own modal run, the moment the box is up. Save
// dialogs have their own hook, SetSavePathQuestion (platform/savedialog.h):
// one hook for each kind of question, none that watches the screen.
//
// A message box that the program shows some other way never reaches the
// hook: it fails the test and is closed, so that the test ends instead of
// waiting for a student. So does any other modal dialog (a save dialog
// without an answer set, a print dialog) unless the test opens it to drive
// it itself (expectDialogs, as UiTest::runModal does).

#include <QList>
#include <QMessageBox>
#include <QString>

#include <memory>

class QDebug;
class QObject;

// A message box the program showed: caption, text and icon.
struct ShownBox {
    QString caption;
    QString text;
    QMessageBox::Icon icon;
    bool operator==(const ShownBox &other) const
    {
        return caption == other.caption && text == other.text && icon == other.icon;
    }
};
QDebug operator<<(QDebug debug, const ShownBox &box);
char *toString(const ShownBox &box);

// One at a time: start() makes it the answer to every box, stop() and the
// destructor take that away.
class BoxAnswerer {
public:
    BoxAnswerer();
    ~BoxAnswerer();
    BoxAnswerer(const BoxAnswerer &) = delete;
    BoxAnswerer &operator=(const BoxAnswerer &) = delete;

    // Answering starts with nothing recorded and no answers queued.
    void start();
    void stop();
    // Boxes shown since the last call, in order; each one was answered with
    // OK, or, when it asks a question, with the answer queued for it
    // (answerNext), else with its accepting button ("Да").
    QList<ShownBox> take();
    // The answer to the next question box, such as QMessageBox::No.
    void answerNext(QMessageBox::StandardButton answer);
    // Whether a modal dialog other than a message box may open, for the test
    // to drive; returns what was set before. Not at the start.
    bool expectDialogs(bool expected);

private:
    QMessageBox::StandardButton answer(const QMessageBox &box);

    QList<ShownBox> m_boxes;
    QList<QMessageBox::StandardButton> m_answers;
    bool m_dialogsExpected = false;
    // Watches for a box shown past RunMessageBox and for a dialog nobody
    // expects (boxanswerer.cpp).
    std::unique_ptr<QObject> m_strays;
};
