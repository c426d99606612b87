#pragma once

// Message boxes answered and recorded instead of left waiting, for any test
// that shows them: every few milliseconds the box in front, if there is one,
// is recorded and answered.

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QTimer>

class QDebug;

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

class BoxAnswerer {
public:
    BoxAnswerer();
    BoxAnswerer(const BoxAnswerer &) = delete;
    BoxAnswerer &operator=(const BoxAnswerer &) = delete;

    // Watching starts with nothing recorded and no answers queued.
    void start();
    void stop();
    // Boxes shown since the last call, in order; each one was answered with
    // OK, or, when it asks a question, with the answer queued for it
    // (answerNext), else with its accepting button ("Да").
    QList<ShownBox> take();
    // The answer to the next question box, such as QMessageBox::No.
    void answerNext(QMessageBox::StandardButton answer);

private:
    void answer();

    QTimer m_watcher;
    QList<ShownBox> m_boxes;
    QList<QMessageBox::StandardButton> m_answers;
};
