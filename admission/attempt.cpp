/*
 * Runs one attempt over the questions already drawn for it: typed numbers are parsed and checked
 * against a tolerance, chosen places are mapped back to the bank's choices, and the verdicts are
 * kept one per question. An answer goes to the first question without a verdict, so progress is
 * not stored apart but follows from the filled entries of m_answers. An input that cannot be
 * judged leaves that state as it was, and the same question stays current. When the attempt is
 * over, Record turns the verdicts into a plain record with its own copies of the ids. Texts are
 * translated when they are used, in the context "Admission".
 */
#include "attempt.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace admission {

// Strips the blanks and one unit at the end, brings the minus and the decimal sign to one form,
// and converts only what the strict pattern lets through. With the unit "дБ", " 8,69 дБ " becomes
// "8,69", then "8.69", then 8.69. Text that fails the pattern or does not fit a double gives
// nothing.
std::optional<double> ReadNumber(const QString &text, const QString &unit)
{
    QString number = text.trimmed();
    const QString typedUnit = unit.trimmed();
    // The unit is matched without regard to case, so "24,44 ДБ" passes as well; the second trim
    // takes away the blank between number and unit, which the pattern would refuse.
    if (!typedUnit.isEmpty() && number.endsWith(typedUnit, Qt::CaseInsensitive))
        number = number.chopped(typedUnit.size()).trimmed();
    // The minus sign as a typographer types it, too.
    number.replace(QChar(0x2212), QLatin1Char('-'));
    // Digits are needed on at least one side of the decimal sign: "5", "5," and ",5" pass, a lone
    // "," does not. Exponents, "inf", "nan", grouped digits and blanks inside the number are
    // refused here, before the conversion sees them.
    static const QRegularExpression plain(QStringLiteral("^[+-]?([0-9]+([.,][0-9]*)?|[.,][0-9]+)$"));
    if (!plain.match(number).hasMatch())
        return std::nullopt;
    // The pattern allows one decimal sign at most, so this changes at most one character. The C
    // locale below reads a point whatever the interface's language is.
    number.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double value = QLocale::c().toDouble(number, &ok);
    // A run of digits too long for a double still fits the pattern, so the range is checked here.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The bounds belong to the tolerance: for 26.67 ± 0.5 both 26.7 and 27 are right, and 26 is not.
// The slack grows with the size of the value but never falls below 1e-9, so that values near zero
// have one too.
bool WithinTolerance(const Question &question, double value)
{
    // The tolerance's own decimal rounding counts as within it: 2,55 for
    // 2,5 ± 0,05.
    const double slack = 1e-9 * std::max(1.0, std::fabs(question.value));
    return std::fabs(value - question.value) <= question.tolerance + slack;
}

// locale is taken by value, so the option set below changes only this copy and not the caller's.
QString RightAnswer(const Question &question, QLocale locale)
{
    // The bank keeps the right choice at index 0 whatever order the choices were shown in, so no
    // DrawnQuestion is needed here.
    if (!question.Numeric())
        return QCoreApplication::translate("Admission", question.choices[0]);
    // Without group separators the number shown is in a form that ReadNumber takes; its pattern
    // refuses grouped digits.
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // Fifteen significant digits bring a decimal constant back as it was written: 0.61 shows as
    // 0,61 in a Russian locale, without the tail of its binary form.
    const QString value = locale.toString(question.value, 'g', 15);
    const QString unit = QCoreApplication::translate("Admission", question.unit);
    return unit.isEmpty() ? value : value + QLatin1Char(' ') + unit;
}

// Blank text gets a message of its own, since quoting it would show empty quotation marks.
QString NotANumberMessage(const QString &text)
{
    if (text.trimmed().isEmpty())
        return AdmissionTexts::tr("Ответ не введён. Введите число, дробную часть — после запятой или точки: 2,5.");
    return AdmissionTexts::tr("«%1» — не число. Введите число, дробную часть — после запятой или точки: 2,5.")
        .arg(text.trimmed());
}

// m_answers takes its size from m_questions, not from the parameter, which has been moved from by
// then. This relies on m_questions being declared before m_answers in the class, because members
// are initialised in the order of their declaration.
Attempt::Attempt(int number, int variant, std::vector<DrawnQuestion> questions)
    : m_number(number), m_variant(variant), m_questions(std::move(questions)), m_answers(m_questions.size())
{
}

// Verdicts are filled from the front without gaps, so the first empty one marks the progress: with
// three verdicts out of eight it returns 3. An attempt without questions returns 0, which equals
// Count(), and so is finished from the start.
int Attempt::Current() const
{
    int i = 0;
    while (i < Count() && m_answers[std::size_t(i)])
        ++i;
    return i;
}

// Storing the verdict is also what moves the attempt on, since Current() then finds the next empty
// entry. The index is not checked: the caller must have made sure that the attempt is not
// finished, as both public answer methods do.
Attempt::Outcome Attempt::answer(bool right)
{
    m_answers[std::size_t(Current())] = right;
    return right ? Outcome::Right : Outcome::Wrong;
}

// The place is a position on the screen, and order turns it into an index in the bank's choices,
// where 0 is right. With order {2, 0, 1}, place 1 is right, and places 0 and 2 are wrong.
Attempt::Outcome Attempt::AnswerChoice(int place)
{
    // This must come before At(Current()): in a finished attempt Current() equals Count(), and At
    // would throw.
    if (Finished())
        return Outcome::NotAnswered;
    const DrawnQuestion &question = At(Current());
    // A place out of range, -1 for no choice included, or a numeric question as the current one
    // stores nothing, so the student can answer the same question again.
    if (question.question->Numeric() || place < 0 || place >= int(question.order.size()))
        return Outcome::NotAnswered;
    return answer(question.order[std::size_t(place)] == 0);
}

// Unreadable text is kept apart from a wrong number: the first returns NotAnswered and stores
// nothing, the second is stored as Wrong and moves on to the next question.
Attempt::Outcome Attempt::AnswerNumber(const QString &text)
{
    if (Finished())
        return Outcome::NotAnswered;
    const Question &question = *At(Current()).question;
    if (!question.Numeric())
        return Outcome::NotAnswered;
    // The unit is passed in translation, so the student may type it as the interface's language
    // writes it.
    const std::optional<double> value = ReadNumber(text, QCoreApplication::translate("Admission", question.unit));
    if (!value)
        return Outcome::NotAnswered;
    return answer(WithinTolerance(question, *value));
}

// A question not yet answered counts as not right, so the count can be asked for at any moment of
// the attempt.
int Attempt::RightCount() const
{
    int right = 0;
    for (const std::optional<bool> &answer : m_answers)
        right += answer.value_or(false) ? 1 : 0;
    return right;
}

// The record keeps the default pass mark of AttemptRecord, as nothing here sets it. Called before
// the last answer, it would list the unanswered questions among the missed ones, because an empty
// verdict is read as false here.
AttemptRecord Attempt::Record(const QDateTime &finished) const
{
    AttemptRecord record;
    record.number = m_number;
    record.variant = m_variant;
    record.finished = finished;
    record.right = RightCount();
    record.of = Count();
    // Going by index keeps missed in the order asked. fromUtf8 copies the id into a QString, with
    // its length given because a view need not end in a null character.
    for (int i = 0; i < Count(); ++i)
        if (!m_answers[std::size_t(i)].value_or(false))
            record.missed << QString::fromUtf8(At(i).question->id.data(), qsizetype(At(i).question->id.size()));
    return record;
}

} // namespace admission
