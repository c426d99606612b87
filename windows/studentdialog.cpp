#include "studentdialog.h"

#include "controls.h"
#include "model/variants.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <algorithm>

namespace {

// Room for any name a student has; the file name made of it stays well
// inside what file systems allow.
constexpr int LongestName = 100;
constexpr int LongestGroup = 30;

} // namespace

StudentDialog::StudentDialog() : BaseForm(QString(), QSize(470, 246), TitleBar::CloseButton, Kind::Dialog)
{
    setFont(UiFont(Face::SansSerif, 10));
    const QFont labelFont = UiFont(Face::SansSerif, 13, true);
    const QFont editFont = UiFont(Face::SansSerif, 14);

    // Each field after its label, which names it for a screen reader and
    // whose letter with Alt reaches it.
    // clang-format off
    const struct {
        QLabel *StudentDialog::*label;
        QLineEdit *StudentDialog::*edit;
        int top;
        int width;
        int longest;
    } fields[] = {
        {&StudentDialog::Label1, &StudentDialog::NameEdit,    14, 336, LongestName},
        {&StudentDialog::Label2, &StudentDialog::GroupEdit,   50, 160, LongestGroup},
        {&StudentDialog::Label3, &StudentDialog::VariantEdit, 86, 60,  10},
    };
    // clang-format on
    for (const auto &field : fields) {
        QLineEdit *edit = this->*field.edit = new QLineEdit(this);
        edit->setFont(editFont);
        edit->setMaxLength(field.longest);
        Place(edit, 120, field.top, field.width, 26);
        QLabel *label = this->*field.label = CreateLabel(QString(), this, 14, field.top + 5, labelFont);
        label->setBuddy(edit);
    }
    RangeLabel = CreateLabel(QString(), this, 190, 91, UiFont(Face::SansSerif, 13));

    Assignment = CreateTextArea(this, QRect(14, 122, 442, 78), UiFont(Face::SansSerif, 13));
    ConnectHandler(VariantEdit, &QLineEdit::textChanged, this, &StudentDialog::VariantEditChange);

    const QFont buttonFont = UiFont(Face::SansSerif, 15, true);
    AcceptButton = new PictureButton(QString(), QStringLiteral(":/check.xpm"), this);
    CancelButton = new PictureButton(QString(), QStringLiteral(":/no.xpm"), this);
    for (PictureButton *button : {AcceptButton, CancelButton})
        button->setFont(buttonFont);
    Place(AcceptButton, 226, 208, 112, 27);
    Place(CancelButton, 344, 208, 112, 27);
    ConnectHandler(AcceptButton, &QPushButton::clicked, this, &StudentDialog::AcceptButtonClick);
    SetButtonModalResult(CancelButton, mrCancel);
    SetDefaultButton(AcceptButton);
    SetCancelButton(CancelButton);

    SetTabOrder({NameEdit, GroupEdit, VariantEdit, AcceptButton, CancelButton});
    StudentDialog::Retranslate();
}

void StudentDialog::Retranslate()
{
    setWindowTitle(tr("Студент и вариант"));
    SetLabelText(Label1, tr("&Ф.И.О.:"));
    SetLabelText(Label2, tr("&Группа:"));
    SetLabelText(Label3, tr("&Вариант:"));
    NameEdit->setAccessibleName(tr("Ф.И.О."));
    GroupEdit->setAccessibleName(tr("Группа"));
    VariantEdit->setAccessibleName(tr("Вариант"));
    SetLabelText(RangeLabel, tr("от 1 до 30 или пусто"));
    AcceptButton->setText(tr("&Принять"));
    CancelButton->setText(tr("&Отмена"));
    VariantEditChange();
}

std::optional<report::Student> StudentDialog::Ask(QWidget *parent, const report::Student &student)
{
    NameEdit->setText(student.name);
    GroupEdit->setText(student.group);
    VariantEdit->setText(student.variant > 0 ? QString::number(student.variant) : QString());
    // Kept above the window it was opened from, as the entry dialogs are.
    KeepAbove(parent);
    NameEdit->setFocus();
    const QPointer<QWidget> opener = parent ? parent->window() : nullptr;
    const int result = ShowModal();
    GiveKeyboardBack(opener);
    if (result != mrOk)
        return std::nullopt;
    return report::Student{NameEdit->text().simplified(), GroupEdit->text().simplified(), typedVariant()};
}

void StudentDialog::AcceptButtonClick()
{
    if (typedVariant() < 0) {
        ShowErrorMessage(tr(VariantMessage));
        VariantEdit->setFocus();
        VariantEdit->selectAll();
        return;
    }
    SetModalResult(mrOk);
}

void StudentDialog::CloseRequested()
{
    CancelButton->click();
}

int StudentDialog::typedVariant() const
{
    const QString text = VariantEdit->text().trimmed();
    if (text.isEmpty())
        return 0;
    const bool digits = std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int number = digits && text.size() <= 3 ? text.toInt() : -1;
    return FindVariant(number) ? number : -1;
}

void StudentDialog::VariantEditChange()
{
    const int number = typedVariant();
    QString text;
    if (number == 0)
        text = tr("Вариант не указан: измеряйте то, что задаст преподаватель.");
    else if (number < 0)
        text = tr("Варианта «%1» нет: номер варианта — от 1 до 30.").arg(VariantEdit->text().trimmed());
    else
        text = tr("Вариант %1. %2")
                   .arg(QString::number(number), report::AssignmentLines(*FindVariant(number)).join(QLatin1Char('\n')));
    Assignment->setText(text);
    VariantEdit->setAccessibleDescription(RangeLabel->text() + QStringLiteral(". ") + text);
}
