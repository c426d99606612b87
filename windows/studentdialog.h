#pragma once

#include "platform/form.h"
#include "report/variants.h"

#include <QCoreApplication>
#include <QString>

#include <optional>

class PictureButton;
class QLabel;
class QLineEdit;

// «Студент и вариант»: the student's name and group and the variant the
// teacher gave, for the protocol. Its fields, in this tab order: «Ф.И.О.»,
// «Группа», «Вариант» (a whole number from 1 to VariantCount, or empty),
// then «Принять» and «Отмена»; the focus starts in «Ф.И.О.». Enter accepts,
// Escape or a close request cancels. Under the fields it says what the
// variant typed asks for, which a screen reader hears as the variant
// field's description. A variant that is no number of one is refused with
// a message, and every field keeps what was typed.
//
// The name and the group take every character as typed or pasted but
// control characters, which would print as boxes, and the explicit
// directional formatting characters, which would show the file name made
// of the name in another order than it has («…fdp.exe» as «…exe.pdf»): a
// tab or a line break becomes a blank, as blanks are kept (one between
// words), any other is left out. Each field takes so many characters
// (LongestName, LongestGroup); of a text pasted beyond that, what fits goes
// in at the cursor, and the dialog says below the fields that the rest did
// not, as a screen reader hears it.
class StudentDialog : public BaseForm {
    Q_DECLARE_TR_FUNCTIONS(StudentDialog)

public:
    StudentDialog();

    QLabel *Label1; // "&Ф.И.О.:"
    QLineEdit *NameEdit;
    QLabel *Label2; // "&Группа:"
    QLineEdit *GroupEdit;
    QLabel *Label3; // "&Вариант:"
    QLineEdit *VariantEdit;
    QLabel *RangeLabel;          // the variants there are
    QLabel *Assignment;          // what the variant asks for
    QLabel *CutNote;             // that a text entered did not go in whole
    PictureButton *AcceptButton; // "&Принять"
    PictureButton *CancelButton; // "&Отмена"

    // How many characters the name and the group take: room for any name a
    // student has, while the file name made of it stays well inside what
    // file systems allow.
    static constexpr int LongestName = 100;
    static constexpr int LongestGroup = 30;

    // The message for a variant that is none: the source text, shown in the
    // interface's language.
    static constexpr char VariantMessage[] = QT_TRANSLATE_NOOP(
        "StudentDialog", "Номер варианта — целое число от 1 до 30. Если варианта нет, оставьте поле «Вариант» пустым.");

    // Runs the dialog modally over parent, as the windows' modal runs go,
    // its fields filled in from student. Returns what was accepted, the
    // texts without blanks around them, or nothing after a cancel.
    std::optional<report::Student> Ask(QWidget *parent, const report::Student &student);

protected:
    void CloseRequested() override;
    void Retranslate() override;

private:
    void AcceptButtonClick();
    void VariantEditChange();
    // A text entered into edit was cut to what fits: the note, and a
    // screen reader told.
    void EntryCut(const QLineEdit *edit);
    void wordCutNote();
    // The variant typed: its number, 0 for an empty field, -1 for any other text.
    int typedVariant() const;

    // The field whose entry was cut last since the dialog opened, or none.
    const QLineEdit *m_cutField = nullptr;
};
