#include "studentdialog.h"

#include "controls.h"
#include "model/variants.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QValidator>

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// The explicit directional formatting characters: the embeddings and
// overrides (U+202A to U+202E) and the isolates (U+2066 to U+2069).
bool IsDirectionalFormatting(char16_t c)
{
    return (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// What a name or a group takes of what is typed or pasted, at most longest
// characters: every character but the control characters and the
// directional formatting, a tab or a line break as a blank. Of an entry
// that would make the text longer than that, what fits goes in at the
// cursor, the rest not, and cut runs, from the event loop. An entry is
// told from the text the field had before it (as its textChanged() gave
// it): what is new between their common start and their common end.
class EnteredText : public QValidator {
public:
    EnteredText(int longest, std::function<void()> cut, QLineEdit *edit)
        : QValidator(edit), m_longest(longest), m_cut(std::move(cut))
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString &text) { m_before = text; });
    }

    State validate(QString &input, int &position) const override
    {
        QString text;
        text.reserve(input.size());
        int cursor = position;
        for (qsizetype i = 0; i < input.size(); ++i) {
            const QChar c = input.at(i);
            if (c.category() == QChar::Other_Control && c.isSpace()) {
                text += QLatin1Char(' ');
            } else if (c.category() == QChar::Other_Control || IsDirectionalFormatting(c.unicode())) {
                if (i < position)
                    --cursor;
            } else {
                text += c;
            }
        }
        if (text.size() > m_longest) {
            // Between what the text had before and after the entry.
            const QString &before = m_before;
            qsizetype start = 0;
            while (start < before.size() && start < text.size() && start < cursor && before[start] == text[start])
                ++start;
            qsizetype end = 0;
            while (end < before.size() - start && end < text.size() - cursor
                   && before[before.size() - 1 - end] == text[text.size() - 1 - end])
                ++end;
            const qsizetype room = std::max<qsizetype>(0, m_longest - start - end);
            QString entered = text.mid(start, text.size() - start - end).left(room);
            if (!entered.isEmpty() && entered.back().isHighSurrogate())
                entered.chop(1);
            text = text.left(start) + entered + text.right(end);
            cursor = int(start + entered.size());
            QMetaObject::invokeMethod(parent(), m_cut, Qt::QueuedConnection);
        }
        input = text;
        position = std::min<int>(cursor, int(text.size()));
        return Acceptable;
    }

private:
    const int m_longest;
    const std::function<void()> m_cut;
    QString m_before;
};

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
    } fields[] = {
        {&StudentDialog::Label1, &StudentDialog::NameEdit,    14, 336},
        {&StudentDialog::Label2, &StudentDialog::GroupEdit,   50, 160},
        {&StudentDialog::Label3, &StudentDialog::VariantEdit, 86, 60},
    };
    // clang-format on
    for (const auto &field : fields) {
        QLineEdit *edit = this->*field.edit = new QLineEdit(this);
        edit->setFont(editFont);
        Place(edit, 120, field.top, field.width, 26);
        QLabel *label = this->*field.label = CreateLabel(QString(), this, 14, field.top + 5, labelFont);
        label->setBuddy(edit);
    }
    for (const auto &[edit, longest] : {std::pair{NameEdit, LongestName}, std::pair{GroupEdit, LongestGroup}}) {
        QLineEdit *field = edit;
        field->setValidator(new EnteredText(
            longest, [this, field] { EntryCut(field); }, field));
    }
    VariantEdit->setMaxLength(10);
    RangeLabel = CreateLabel(QString(), this, 190, 91, UiFont(Face::SansSerif, 13));

    Assignment = CreateTextArea(this, QRect(14, 122, 442, 78), UiFont(Face::SansSerif, 13));
    // Beside the buttons, on two lines.
    CutNote = CreateTextArea(this, QRect(14, 204, 206, 36), UiFont(Face::SansSerif, 12));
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
    wordCutNote();
}

std::optional<report::Student> StudentDialog::Ask(QWidget *parent, const report::Student &student)
{
    NameEdit->setText(student.name);
    GroupEdit->setText(student.group);
    VariantEdit->setText(student.variant > 0 ? QString::number(student.variant) : QString());
    // Kept above the window it was opened from, as the entry dialogs are.
    KeepAbove(parent);
    m_cutField = nullptr;
    wordCutNote();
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
    // Zero passes, since an empty field is allowed. On a refusal no modal result is set, and the
    // selected text is replaced by the next typing.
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
    // Takes the same path as pressing the button, so a close request ends in mrCancel and Ask
    // returns nothing.
    CancelButton->click();
}

void StudentDialog::EntryCut(const QLineEdit *edit)
{
    m_cutField = edit;
    wordCutNote();
    Announce(this, CutNote->text());
}

void StudentDialog::wordCutNote()
{
    if (!m_cutField) {
        CutNote->clear();
        return;
    }
    const bool name = m_cutField == NameEdit;
    CutNote->setText(tr("Вставлено не всё: в поле «%1» не больше %2 знаков.")
                         .arg(name ? NameEdit->accessibleName() : GroupEdit->accessibleName())
                         .arg(name ? LongestName : LongestGroup));
}

int StudentDialog::typedVariant() const
{
    const QString text = VariantEdit->text().trimmed();
    if (text.isEmpty())
        return 0;
    // Only ASCII digits count, so "+5" and "1.5" give -1. The length limit keeps toInt far from
    // overflow: "007" is looked up as 7, while "0007" is refused unread.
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
