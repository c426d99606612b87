#pragma once

#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

class QColor;
class QEventLoop;
class QFont;
class QLabel;
class QPushButton;

// Modal results of a window, as buttons carry them.
enum ModalResultCode { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3 };

// A fixed-size top-level window of the program, centred on the screen, with a
// default and a cancel button, and modal runs.
//
// Modal run: at its start every other window that is visible and enabled is
// disabled; windows shown later stay usable. The run ends when the modal
// result becomes non-zero or the program terminates; then exactly the windows
// it disabled are enabled again, each with the focus on the control that had
// it, and this window is hidden. A window disabled by a run ignores a close
// request too.
class BaseForm : public QWidget {
    Q_OBJECT

public:
    enum class TitleBar { NoButtons, CloseButton };
    // What the window is to the window manager and to assistive
    // technology: an application window, or a dialog-type window, which the
    // window manager keeps above the window set as its transient parent.
    // Either is shown non-modally unless ShowModal() runs it.
    enum class Kind { Window, Dialog };

    BaseForm(const QString &caption, QSize clientSize, TitleBar titleBar, Kind kind = Kind::Window);
    ~BaseForm() override;

    int ShowModal();
    // Closes the window from the program: hides it and ends its modal run.
    // A close event is a request from outside, such as the window manager's,
    // and goes to CloseRequested().
    //
    // The program's windows live as long as it runs, so they are hidden,
    // never closed: Qt destroys the native window of a closed one, and when
    // that window had the keyboard, a connection Qt made for it is left
    // behind, one more with every closing of a long session.
    void Close();
    bool InModalRun() const { return m_loop != nullptr; }
    Kind WindowKind() const { return m_kind; }
    int ModalResult() const { return m_modalResult; }
    void SetModalResult(int result);
    // Gives the keyboard to the window of the innermost modal run, if that
    // window is on screen; tells whether it did.
    static bool ActivateCurrentRun();
    // A dialog kept above the window of opener (its transient parent), as
    // the window systems keep a dialog above its owner.
    void KeepAbove(QWidget *opener);
    // After a dialog closed: the keyboard to the innermost modal run's
    // window, else back to opener, if it is on screen.
    static void GiveKeyboardBack(QWidget *opener);

    // Enter presses the default button (or the focused button), Escape the cancel button.
    void SetDefaultButton(QPushButton *button);
    void SetCancelButton(QPushButton *button);
    // Pressing the button sets this window's modal result.
    void SetButtonModalResult(QPushButton *button, int result);

    // Runs a step of the window's making that needs its typefaces — setting
    // a control's font, sizing it to its text — when the window is first
    // shown, before it appears; at once when it has been. The five windows
    // are made at start, yet only the start screen is shown then: the others
    // load their controls' typefaces only when they are shown. Steps run in
    // the order they were given. SetFont and FitToText below use it.
    void WhenShown(std::function<void()> step);

protected:
    // What a close request from outside (title-bar close, Alt+F4) does on an
    // enabled window; by default it hides the window.
    virtual void CloseRequested();
    // Sets the window's texts anew, in the language the interface has now;
    // called on QEvent::LanguageChange, which every window gets when the
    // language is switched (SetLanguage). Does nothing by default.
    virtual void Retranslate();

    void changeEvent(QEvent *event) override;
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    const Kind m_kind;
    bool m_shown = false;
    std::vector<std::function<void()>> m_whenShown;
    int m_modalResult = mrNone;
    QEventLoop *m_loop = nullptr;
    QPointer<QPushButton> m_defaultButton;
    QPointer<QPushButton> m_cancelButton;
};

// Places a child widget at left, top with the given size, in its parent's
// coordinates.
void Place(QWidget *widget, int left, int top, int width, int height);
void Place(QWidget *widget, const QRect &place);
// Sets the tab order of the widgets to the order given, each after the one
// before it.
void SetTabOrder(std::initializer_list<QWidget *> order);
// Fills a widget's background with a colour and sets its text colour.
void Paint(QWidget *widget, const QColor &background, const QColor &text);
// Gives a widget its font, or, in a BaseForm not yet shown, has the window
// give it when it is first shown (BaseForm::WhenShown).
void SetFont(QWidget *widget, const QFont &font);
// Sizes a label to its text, in its font: in a BaseForm not yet shown, once
// its font is given.
void FitToText(QLabel *label);
