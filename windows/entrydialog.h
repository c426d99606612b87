#pragma once

#include "platform/form.h"
#include "report/parts.h"

#include <QCoreApplication>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>

class ExerciseForm;
class PictureButton;
class QLineEdit;
class QPushButton;
class ResultsGrid;
class ValueList;

// What tells the frequency and the voltage dialog apart. Its texts are
// source texts of the "EntryDialog" context, shown in the interface's
// language.
struct EntrySettings {
    QSize clientSize;
    QRect editBox, acceptButton, cancelButton;
    bool (*inRange)(int value); // whether a value is in the accepted range (model/ranges.h)
    const char *rangeMessage;
    const char *completedMessage; // a screen reader hears it after the fifth value
    // The part whose values it takes: each is written into row 0 of the
    // owner's grid with the part's unit (report::Part::entryUnit).
    report::Characteristic part;
    bool selectBeforeConvert; // select the edit text before converting it, or only after
};

// The owner's state the dialog works on.
struct EntryOwner {
    ExerciseForm *window; // re-derives its enabling when the list changes
    ValueList &values;
    ResultsGrid *grid;
    QPushButton *entryButton;
    QWidget *nextStep; // where the focus waits once the five values are in
};

// A small dialog that collects five whole numbers one at a time into its
// owner's value list, with a range check; after the fifth it hides itself and
// writes the values with their unit into row 0 of the owner's grid. The owner
// opens it non-modally with the prompt for value 1 as its caption.
//
// It is a dialog-type window kept above the window that opened it. After an
// accepted value a screen reader speaks the new prompt; when the dialog
// closes, the focus in the owner waits on the next step: the cable box after
// the fifth value, the entry button after «Отмена» or Escape. After the
// fifth value the reader also hears that the values are in.
class EntryDialog : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(EntryDialog)

public:
    EntryDialog(const EntrySettings &settings, const EntryOwner &owner);

    PictureButton *BitBtn1; // "&Ввести"
    PictureButton *BitBtn2; // "&Отмена"

    void BitBtn1Click();
    void BitBtn2Click();

    // Shows the dialog, not modally, kept above the window that opens it.
    void ShowOver(QWidget *opener);
    // Sets the caption to the entry prompt for the value after valuesEntered,
    // "Введите N-ое значение" in the interface's language.
    void SetPrompt(int valuesEntered);

protected:
    QLineEdit *EditBox() const { return m_edit; }
    // Called after a value has been appended to the owner's list.
    virtual void ValueAccepted() {}
    void CloseRequested() override;
    void changeEvent(QEvent *event) override;
    // The buttons, the prompt and the unit of the values this dialog wrote
    // into the owner's grid, in the interface's language.
    void Retranslate() override;

private:
    // An edit box keeps every change typed into it for undo, as long as it
    // lives; a value taken or given up is not to be undone, so its changes
    // are forgotten (setting the text anew does that), and the history does
    // not grow with every value of a long session.
    void forgetEditing();
    // Hides the dialog and gives the keyboard back to the window it serves,
    // with the focus there on step.
    void hideDialog(QWidget *step);

    // The unit after each value, as the interface's language words it.
    QString unitSuffix() const;
    // Writes the value with the unit into row 0 of the owner's grid, and
    // what a screen reader says for it: the value without the blanks before
    // it, and the unit as spoken (report::Part::spokenUnit).
    void writeValue(int column, const QString &value, const QString &unit);

    EntrySettings m_settings;
    EntryOwner m_owner;
    QLineEdit *m_edit = nullptr;
    QPointer<QWidget> m_opener;
    // The number of values the prompt in the caption counts.
    int m_prompted = 0;
    // The values last written into row 0 of the owner's grid, column 1 on,
    // and the unit they were written with.
    QStringList m_written;
    QString m_writtenUnit;
};
