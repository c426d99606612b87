#include "admissiondialog.h"

#include "controls.h"
#include "help/helpwindow.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/picturebutton.h"
#include "platform/translations.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

using admission::Attempt;

namespace {

QString Translated(const char *text)
{
    return QCoreApplication::translate("Admission", text);
}

// White text on the dialog's teal, as its labels have.
void MakeWhite(QWidget *widget)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    widget->setPalette(palette);
}

// The dialog's content, between its edges, in its own pixels.
constexpr int ContentLeft = 14;
constexpr int ContentWidth = 612;
// Where the hint of the help's section stands, above the buttons: what a
// question shows ends above it.
constexpr int HintTop = 406;

// A choice whose text wraps onto as many lines as it needs beside its
// indicator, where Qt's radio button keeps it on one line and cuts it. The
// text stays the button's own, which a screen reader reads as its name.
class WrappingChoice : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

    // Its height at that width, at least one line's.
    int HeightAt(int width) const
    {
        QStyleOptionButton option;
        initStyleOption(&option);
        const QRect text = fontMetrics().boundingRect(QRect(0, 0, width - IndicatorWidth(option), 0xFFFF),
                                                      Qt::TextWordWrap, option.text);
        return std::max(text.height() + 8, 28);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        const QString text = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_RadioButton, option);
        const QRect textRect = option.rect.adjusted(IndicatorWidth(option), 0, 0, 0);
        painter.drawItemText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap, option.palette, isEnabled(),
                             text, QPalette::WindowText);
    }

private:
    int IndicatorWidth(const QStyleOptionButton &option) const
    {
        return style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &option, this)
               + style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &option, this);
    }
};

// A wrapping label's height at its width, its text laid out as it shows it.
int TextHeight(const QLabel *label)
{
    if (label->text().isEmpty())
        return 0;
    const QRect text =
        label->fontMetrics().boundingRect(QRect(0, 0, label->width(), 0xFFFF), Qt::TextWordWrap, label->text());
    return text.height() + 4;
}

} // namespace

AdmissionDialog::AdmissionDialog() : BaseForm(QString(), QSize(640, 476), TitleBar::CloseButton, Kind::Dialog)
{
    setFont(UiFont(Face::SansSerif, 10));
    const QFont bold = UiFont(Face::SansSerif, 13, true);
    const QFont plain = UiFont(Face::SansSerif, 13);

    ProgressLabel = CreateLabel(QString(), this, 14, 12, bold);
    PassLabel = CreateTextArea(this, QRect(330, 12, 296, 22), plain);
    PassLabel->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QuestionText = CreateTextArea(this, QRect(14, 42, 612, 66), bold);

    // A group without a frame or a caption of its own: the question above
    // names it for a screen reader.
    ChoiceGroup = new QGroupBox(this);
    ChoiceGroup->setFlat(true);
    ChoiceGroup->setStyleSheet(QStringLiteral("QGroupBox { border: none; margin: 0; padding: 0; }"));
    Place(ChoiceGroup, 14, 110, 612, 168);
    for (int i = 0; i < int(Choices.size()); ++i) {
        QRadioButton *choice = Choices[std::size_t(i)] = new WrappingChoice(ChoiceGroup);
        SetFont(choice, plain);
        MakeWhite(choice);
        Place(choice, 10, 4 + 32 * i, 596, 28);
        choice->installEventFilter(this);
    }

    AnswerLabel = CreateLabel(QString(), this, 24, 118, bold);
    AnswerEdit = new QLineEdit(this);
    AnswerEdit->setFont(UiFont(Face::SansSerif, 14));
    Place(AnswerEdit, 120, 114, 140, 26);
    AnswerLabel->setBuddy(AnswerEdit);
    UnitLabel = CreateLabel(QString(), this, 268, 118, plain);

    VerdictLabel = CreateTextArea(this, QRect(14, 282, 612, 24), UiFont(Face::SansSerif, 14, true));
    Explanation = CreateTextArea(this, QRect(14, 308, 612, 96), UiFont(Face::SansSerif, 12));
    HelpHint = CreateTextArea(this, QRect(14, 406, 612, 22), UiFont(Face::SansSerif, 12));
    ResultText = CreateTextArea(this, QRect(14, 110, 612, 318), UiFont(Face::SansSerif, 12));

    const QFont buttonFont = UiFont(Face::SansSerif, 15, true);
    AnswerButton = new PictureButton(QString(), QStringLiteral(":/check.xpm"), this);
    NextButton = new PictureButton(QString(), QStringLiteral(":/arrows.xpm"), this);
    AgainButton = new PictureButton(QString(), QStringLiteral(":/walk.xpm"), this);
    CloseButton = new PictureButton(QString(), QStringLiteral(":/no.xpm"), this);
    for (PictureButton *button : {AnswerButton, NextButton, AgainButton, CloseButton})
        button->setFont(buttonFont);
    Place(AnswerButton, 346, 438, 152, 27);
    Place(NextButton, 346, 438, 152, 27);
    Place(AgainButton, 306, 438, 192, 27);
    Place(CloseButton, 506, 438, 120, 27);
    ConnectHandler(AnswerButton, &QPushButton::clicked, this, &AdmissionDialog::AnswerButtonClick);
    ConnectHandler(NextButton, &QPushButton::clicked, this, &AdmissionDialog::NextButtonClick);
    ConnectHandler(AgainButton, &QPushButton::clicked, this, &AdmissionDialog::AgainButtonClick);
    SetButtonModalResult(CloseButton, mrCancel);
    SetCancelButton(CloseButton);

    SetTabOrder({Choices[0], Choices[1], Choices[2], Choices[3], Choices[4], AnswerEdit, AnswerButton, NextButton,
                 AgainButton, CloseButton});
    // The dialog's texts are its content, which each announcement tells.
    for (QLabel *text : {ProgressLabel, PassLabel, QuestionText, VerdictLabel, Explanation, HelpHint, ResultText})
        PresentAsParagraph(text);
    AdmissionDialog::Retranslate();
    // The controls take their fonts when the dialog is first shown: only
    // then are the texts' heights known.
    WhenShown([this] { layOut(); });
}

void AdmissionDialog::Run(QWidget *parent, std::function<Attempt()> newAttempt,
                          std::function<void(const admission::AttemptRecord &)> finished)
{
    m_newAttempt = std::move(newAttempt);
    m_finished = std::move(finished);
    KeepAbove(parent);
    startAttempt();
    const QPointer<QWidget> opener = parent ? parent->window() : nullptr;
    ShowModal();
    // An attempt left unfinished is forgotten.
    if (m_attempt && !m_attempt->Finished())
        m_attempt.reset();
    SetHelpSection(this, QString());
    GiveKeyboardBack(opener);
}

void AdmissionDialog::startAttempt()
{
    m_attempt = m_newAttempt();
    m_shown = 0;
    showQuestion();
}

void AdmissionDialog::showQuestion()
{
    m_stage = m_shown < m_attempt->Count() ? Stage::Asking : Stage::Result;
    // Nothing chosen: an exclusive group lets no button be unchecked alone.
    for (QRadioButton *choice : Choices) {
        choice->setAutoExclusive(false);
        choice->setChecked(false);
        choice->setAutoExclusive(true);
    }
    AnswerEdit->clear();
    word();
    QWidget *focus = CloseButton;
    QString heard;
    if (m_stage == Stage::Asking) {
        const admission::DrawnQuestion &drawn = m_attempt->At(m_shown);
        focus = drawn.question->Numeric() ? static_cast<QWidget *>(AnswerEdit) : Choices[0];
        SetHelpSection(this,
                       QString::fromUtf8(drawn.question->section.data(), qsizetype(drawn.question->section.size())));
        heard = ProgressLabel->text() + QStringLiteral(". ") + QuestionText->text();
        // The pass mark, on the dialog's first line, is told with the first question.
        if (m_shown == 0)
            heard = PassLabel->text() + QStringLiteral(". ") + heard;
        if (drawn.question->Numeric())
            heard += QStringLiteral(" ") + tr("Ответ — число, введите его и нажмите Enter.");
        else
            heard += QStringLiteral(" ")
                     + tr("Вариантов ответа: %1, выбор — стрелками, ответ — Enter.").arg(drawn.order.size());
    } else {
        focus = AgainButton;
        SetHelpSection(this, QString());
        heard = QuestionText->text() + QStringLiteral(" ") + ResultText->text();
    }
    focus->setFocus();
    Announce(this, heard);
}

void AdmissionDialog::word()
{
    using admission::DrawnCount;
    const int count = m_attempt ? m_attempt->Count() : DrawnCount;
    PassLabel->setText(tr("Проходной балл — %1 из %2").arg(admission::PassMark).arg(count));
    const bool asking = m_attempt && m_stage != Stage::Result;
    const admission::Question *question = asking ? m_attempt->At(m_shown).question : nullptr;
    const bool numeric = question && question->Numeric();

    if (!m_attempt) {
        SetLabelText(ProgressLabel, QString());
        QuestionText->clear();
    } else if (asking) {
        SetLabelText(ProgressLabel, tr("Вопрос %1 из %2").arg(m_shown + 1).arg(count));
        QuestionText->setText(Translated(question->text));
    } else {
        SetLabelText(ProgressLabel, tr("Итог попытки %1").arg(m_attempt->Number()));
        const int right = m_attempt->RightCount();
        QuestionText->setText(right >= admission::PassMark ? tr("%1 из %2: допуск пройден.").arg(right).arg(count)
                                                           : tr("%1 из %2: допуск не пройден.").arg(right).arg(count));
    }

    ChoiceGroup->setVisible(asking && !numeric);
    ChoiceGroup->setAccessibleName(question ? Translated(question->text) : QString());
    for (int i = 0; i < int(Choices.size()); ++i) {
        QRadioButton *choice = Choices[std::size_t(i)];
        const bool shown = asking && !numeric && i < int(m_attempt->At(m_shown).order.size());
        choice->setVisible(shown);
        choice->setEnabled(m_stage == Stage::Asking);
        if (shown)
            choice->setText(Translated(question->choices[std::size_t(m_attempt->At(m_shown).order[std::size_t(i)])]));
    }
    for (QWidget *numberPart :
         {static_cast<QWidget *>(AnswerLabel), static_cast<QWidget *>(AnswerEdit), static_cast<QWidget *>(UnitLabel)})
        numberPart->setVisible(numeric);
    AnswerEdit->setReadOnly(m_stage != Stage::Asking);
    SetLabelText(AnswerLabel, tr("&Ваш ответ:"));
    SetLabelText(UnitLabel, numeric ? Translated(question->unit) : QString());
    AnswerEdit->setAccessibleName(numeric && *question->unit ? tr("Ответ, %1").arg(Translated(question->unit))
                                                             : tr("Ответ"));

    const bool answered = m_stage == Stage::Answered;
    VerdictLabel->setVisible(answered);
    Explanation->setVisible(answered);
    HelpHint->setVisible(asking);
    if (answered) {
        const bool right = m_attempt->Answer(m_shown).value_or(false);
        VerdictLabel->setText(right ? tr("Верно.") : tr("Неверно."));
        Explanation->setText(verdictText());
    }
    if (asking) {
        const QString heading =
            HelpHeading(QString::fromUtf8(question->section.data(), qsizetype(question->section.size())));
        HelpHint->setText(heading.isEmpty() ? tr("F1 — справка") : tr("F1 — справка: «%1»").arg(heading));
    }
    ResultText->setVisible(m_attempt && m_stage == Stage::Result);
    if (m_attempt && m_stage == Stage::Result)
        ResultText->setText(resultText());

    AnswerButton->setVisible(m_stage == Stage::Asking);
    NextButton->setVisible(answered);
    AgainButton->setVisible(m_stage == Stage::Result);
    SetDefaultButton(m_stage == Stage::Asking ? AnswerButton : answered ? NextButton : AgainButton);
    layOut();
}

void AdmissionDialog::layOut()
{
    // The question, then right under it its choices, each as high as its
    // wrapped text, or the line for a number, then the verdict and why.
    int top = QuestionText->y();
    Place(QuestionText, ContentLeft, top, ContentWidth, TextHeight(QuestionText));
    top += QuestionText->height() + 10;
    if (ResultText->isVisibleTo(this)) {
        Place(ResultText, ContentLeft, top, ContentWidth, HintTop + 22 - top);
    } else if (ChoiceGroup->isVisibleTo(this)) {
        int inGroup = 4;
        for (QRadioButton *choice : Choices) {
            if (!choice->isVisibleTo(this))
                continue;
            const int height = static_cast<const WrappingChoice *>(choice)->HeightAt(ContentWidth - 16);
            Place(choice, 10, inGroup, ContentWidth - 16, height);
            inGroup += height + 4;
        }
        Place(ChoiceGroup, ContentLeft, top, ContentWidth, inGroup);
        top += inGroup + 8;
    } else if (AnswerEdit->isVisibleTo(this)) {
        AnswerLabel->move(ContentLeft + 10, top + 4);
        Place(AnswerEdit, AnswerLabel->x() + AnswerLabel->sizeHint().width() + 12, top, 140, 26);
        UnitLabel->move(AnswerEdit->x() + AnswerEdit->width() + 8, top + 4);
        top += 26 + 16;
    }
    Place(VerdictLabel, ContentLeft, top, ContentWidth, 24);
    Place(Explanation, ContentLeft, top + 26, ContentWidth, 0);
    Place(Explanation, ContentLeft, top + 26, ContentWidth, std::max(TextHeight(Explanation), HintTop - top - 28));
}

QString AdmissionDialog::verdictText() const
{
    const admission::Question &question = *m_attempt->At(m_shown).question;
    return tr("Правильный ответ: %1.").arg(admission::RightAnswer(question, InterfaceLocale())) + QLatin1Char(' ')
           + Translated(question.why);
}

QString AdmissionDialog::resultText() const
{
    QStringList missed;
    for (int i = 0; i < m_attempt->Count(); ++i)
        if (!m_attempt->Answer(i).value_or(false))
            missed << QStringLiteral("%1. %2").arg(i + 1).arg(Translated(m_attempt->At(i).question->text));
    if (missed.isEmpty())
        return tr("Ошибок нет.");
    return tr("Неверные ответы — на вопросы:") + QLatin1Char('\n') + missed.join(QLatin1Char('\n'));
}

void AdmissionDialog::Retranslate()
{
    setWindowTitle(tr("Допуск к работе"));
    AnswerButton->setText(tr("&Ответить"));
    NextButton->setText(tr("&Далее"));
    AgainButton->setText(tr("&Пройти ещё раз"));
    CloseButton->setText(tr("&Закрыть"));
    word();
}

void AdmissionDialog::AnswerButtonClick()
{
    if (m_stage != Stage::Asking)
        return;
    const admission::Question &question = *m_attempt->At(m_shown).question;
    if (question.Numeric()) {
        const QString typed = AnswerEdit->text();
        if (m_attempt->AnswerNumber(typed) == Attempt::Outcome::NotAnswered) {
            ShowErrorMessage(admission::NotANumberMessage(typed));
            AnswerEdit->setFocus();
            AnswerEdit->selectAll();
            return;
        }
    } else {
        int place = -1;
        for (int i = 0; i < int(Choices.size()); ++i)
            if (Choices[std::size_t(i)]->isVisible() && Choices[std::size_t(i)]->isChecked())
                place = i;
        if (m_attempt->AnswerChoice(place) == Attempt::Outcome::NotAnswered) {
            ShowErrorMessage(tr("Ответ не выбран. Выберите его стрелками вверх и вниз, затем нажмите Enter."));
            Choices[0]->setFocus();
            return;
        }
    }
    m_stage = Stage::Answered;
    word();
    NextButton->setFocus();
    Announce(this, VerdictLabel->text() + QLatin1Char(' ') + Explanation->text() + QLatin1Char(' ') + HelpHint->text());
}

void AdmissionDialog::NextButtonClick()
{
    if (m_stage != Stage::Answered)
        return;
    ++m_shown;
    if (m_shown == m_attempt->Count() && m_finished)
        m_finished(m_attempt->Record(QDateTime::currentDateTime()));
    showQuestion();
}

void AdmissionDialog::AgainButtonClick()
{
    startAttempt();
}

bool AdmissionDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    const int step = key->key() == Qt::Key_Down || key->key() == Qt::Key_Right ? 1
                     : key->key() == Qt::Key_Up || key->key() == Qt::Key_Left  ? -1
                                                                               : 0;
    if (step == 0 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    const auto at = std::find(Choices.begin(), Choices.end(), watched);
    if (at == Choices.end() || m_stage != Stage::Asking)
        return false;
    // Qt's radio buttons move the focus alone while none is chosen (Qt 6.4);
    // here the arrows choose from the first press, round the choices.
    const int shown = int(m_attempt->At(m_shown).order.size());
    int place = int(at - Choices.begin());
    if ((*at)->isChecked())
        place = (place + step + shown) % shown;
    else if (step < 0)
        place = (place - 1 + shown) % shown;
    QRadioButton *chosen = Choices[std::size_t(place)];
    chosen->setFocus();
    chosen->setChecked(true);
    // A screen reader tells a choice that the focus comes to, not one
    // chosen where the focus already is.
    if (chosen == *at)
        Announce(this, tr("%1 — выбрано").arg(chosen->text()));
    return true;
}

void AdmissionDialog::CloseRequested()
{
    CloseButton->click();
}
