// The admission's bank of questions: every question whole and answerable in
// one way, the help's section it names in both languages, its texts in
// English, and the figures it asks for or quotes as the program's models
// give them, so that a change of the tables that makes a question wrong
// fails here.

#include "admission/questionbank.h"
#include "model/cables.h"
#include "model/screening.h"
#include "model/sheath.h"
#include "platform/translations.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <string>

using admission::Question;

namespace {

QString Id(const Question &question)
{
    return QString::fromUtf8(question.id.data(), qsizetype(question.id.size()));
}

const Question *Find(const QString &id)
{
    for (const Question &question : admission::QuestionBank())
        if (Id(question) == id)
            return &question;
    return nullptr;
}

// What a student reads of a question: its text, its choices, its unit, why.
QList<const char *> Texts(const Question &question)
{
    QList<const char *> texts{question.text};
    for (int i = 0; i < question.ChoiceCount(); ++i)
        texts << question.choices[i];
    if (question.unit && *question.unit)
        texts << question.unit;
    texts << question.why;
    return texts;
}

// The ids of a help file's headings.
QSet<QString> HeadingIds(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression heading(QStringLiteral("<h[1-6][^>]*\\bid=\"([^\"]+)\""));
    QSet<QString> ids;
    for (auto match = heading.globalMatch(QString::fromUtf8(file.readAll())); match.hasNext();)
        ids << match.next().captured(1);
    return ids;
}

// The answer the bank counts as right: within the tolerance of the value.
bool Accepts(const Question &question, double answer)
{
    return std::abs(answer - question.value) <= question.tolerance;
}

// The screening factor the program shows for a cable at a frequency.
double Factor(std::string_view cable, int hertz)
{
    return ScreeningFactor(FrequencyBand(hertz), hertz, CableIndex(cable));
}

// The sheath voltage the program shows for an affected cable.
double Sheath(std::string_view cable, int volts)
{
    return SheathVoltage(CableGroup(cable), std::to_string(volts));
}

// A figure as a Russian text writes it: 0,67.
QString Russian(double value)
{
    return QLocale(QLocale::Russian).toString(value);
}

void AddQuestionRows()
{
    QTest::addColumn<QString>("id");
    for (const Question &question : admission::QuestionBank())
        QTest::newRow(question.id.data()) << Id(question);
}

} // namespace

class TestQuestionBank : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        FillScreeningTable();
        QVERIFY(SetLanguage(Language::English));
    }

    // Enough questions on every topic for a draw; ids that an attempt can
    // record, each naming one question.
    void bank()
    {
        const auto bank = admission::QuestionBank();
        QVERIFY(bank.size() >= 30);
        int perTopic[admission::TopicCount] = {};
        QSet<QString> ids;
        static const QRegularExpression kebab(QStringLiteral("^[a-z0-9]+(-[a-z0-9]+)*$"));
        for (const Question &question : bank) {
            QVERIFY2(kebab.match(Id(question)).hasMatch(), qPrintable(Id(question)));
            QVERIFY2(!ids.contains(Id(question)), qPrintable(QStringLiteral("two questions ") + Id(question)));
            ids << Id(question);
            const int topic = int(question.topic);
            QVERIFY2(topic >= 0 && topic < admission::TopicCount, qPrintable(Id(question)));
            ++perTopic[topic];
        }
        for (int topic = 0; topic < admission::TopicCount; ++topic)
            QVERIFY2(perTopic[topic] >= 6, qPrintable(QStringLiteral("topic %1: %2").arg(topic).arg(perTopic[topic])));
    }

    // A single-choice question has one right choice among distinct ones; a
    // numeric one a tolerance that refuses nothing and everything alike; both
    // name a section the help has in either language.
    void question_data() { AddQuestionRows(); }
    void question()
    {
        QFETCH(QString, id);
        const Question &question = *Find(id);
        QVERIFY(question.text && *question.text);
        QVERIFY(question.why && *question.why);
        QVERIFY(question.unit);
        if (question.Numeric()) {
            QVERIFY(std::isfinite(question.value));
            QVERIFY(question.tolerance > 0);
            // Not so wide that 0, or an answer of the other sign, passes.
            QVERIFY(question.tolerance < std::abs(question.value));
        } else {
            const int count = question.ChoiceCount();
            QVERIFY(count >= 2 && count <= admission::MostChoices);
            for (int i = count; i < admission::MostChoices; ++i)
                QVERIFY2(!question.choices[i], "a choice after the end of the choices");
            QSet<QString> choices;
            for (int i = 0; i < count; ++i) {
                const QString choice = QString::fromUtf8(question.choices[i]);
                QVERIFY(!choice.trimmed().isEmpty());
                QVERIFY2(!choices.contains(choice), qPrintable(choice));
                choices << choice;
            }
            QVERIFY2(!*question.unit, "a unit to a single-choice question");
        }
        static const QSet<QString> russian = HeadingIds(QStringLiteral(":/help/help.html"));
        static const QSet<QString> english = HeadingIds(QStringLiteral(":/help/help_en.html"));
        QVERIFY(russian.contains(QStringLiteral("screening-factor")));
        const QString section = QString::fromUtf8(question.section.data(), qsizetype(question.section.size()));
        QVERIFY2(russian.contains(section), qPrintable(section));
        QVERIFY2(english.contains(section), qPrintable(section));
    }

    // Every text in English, with decimal points; the Russian with commas.
    void translated_data() { AddQuestionRows(); }
    void translated()
    {
        QFETCH(QString, id);
        static const QRegularExpression decimalComma(QStringLiteral("\\d,\\d"));
        static const QRegularExpression decimalPoint(QStringLiteral("\\d\\.\\d"));
        for (const char *text : Texts(*Find(id))) {
            const QString russian = QString::fromUtf8(text);
            const QString english = QCoreApplication::translate("Admission", text);
            QVERIFY2(english != russian, qPrintable(russian));
            QVERIFY2(!decimalComma.match(english).hasMatch(), qPrintable(english));
            // The one decimal point a Russian text has is in a cable's name.
            QVERIFY2(!decimalPoint.match(QString(russian).remove(QStringLiteral("30Х2Х0.5"))).hasMatch(),
                     qPrintable(russian));
        }
    }

    // The numeric questions on the program's tables: the value is the
    // model's figure (to a tenth of the tolerance, so that the figure as the
    // program shows it is taken), and the text quotes the table as it is.
    void numericFromModel_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("figure");
        QTest::addColumn<QStringList>("quoted");
        QTest::newRow("factor-db") << "factor-db" << *ScreeningAttenuation(0.1) << QStringList{"0,1"};
        QTest::newRow("reading-between-nodes")
            << "reading-between-nodes" << Factor("МКСБ-4Х4", 150)
            << QStringList{Russian(Factor("МКСБ-4Х4", 100)), Russian(Factor("МКСБ-4Х4", 200))};
        QTest::newRow("reading-above-500")
            << "reading-above-500" << Factor("МКТАБ-4", 700)
            << QStringList{Russian(Factor("МКТАБ-4", 500)), Russian(Factor("МКТАБ-4", 1000))};
        QTest::newRow("reading-decibels") << "reading-decibels" << *ScreeningAttenuation(Factor("МКТАБ-4", 300))
                                          << QStringList{Russian(Factor("МКТАБ-4", 300))};
        QTest::newRow("reading-steel-sheath") << "reading-steel-sheath" << Sheath("МКССтШп-7Х4", 15) << QStringList{};
        QTest::newRow("reading-aluminium-sheath")
            << "reading-aluminium-sheath" << Sheath("МКТАБ-4", 20) << QStringList{};
        QTest::newRow("scheme2-ratio") << "scheme2-ratio" << Sheath("МКСБ-4Х4", 10) / Sheath("МКТАБ-4", 10)
                                       << QStringList{};
    }
    void numericFromModel()
    {
        QFETCH(QString, id);
        QFETCH(double, figure);
        QFETCH(QStringList, quoted);
        const Question *question = Find(id);
        QVERIFY(question);
        QVERIFY(question->Numeric());
        QVERIFY2(
            std::abs(question->value - figure) <= question->tolerance / 10,
            qPrintable(QStringLiteral("%1 in the bank, %2 by the model").arg(question->value).arg(figure, 0, 'g', 15)));
        for (const QString &text : quoted)
            QVERIFY2(QString::fromUtf8(question->text).contains(text), qPrintable(text));
    }

    // The single-choice questions on Part II's figures.
    void choiceFromModel()
    {
        // The coefficient of an aluminium sheath.
        const Question *coefficient = Find(QStringLiteral("scheme2-coefficient"));
        QVERIFY(coefficient);
        QCOMPARE(QString::fromUtf8(coefficient->choices[0]), Russian(Sheath("МКТАБ-4", 1)));
        // The cable that gives МКТАБ-4's voltage, named first in each choice.
        const Question *group = Find(QStringLiteral("scheme2-group"));
        QVERIFY(group);
        for (int i = 0; i < group->ChoiceCount(); ++i) {
            const std::string choice = group->choices[i];
            const std::string cable = choice.substr(0, choice.find(','));
            QVERIFY2(CableGroup(cable) >= 0, cable.c_str());
            QVERIFY2((CableGroup(cable) == CableGroup("МКТАБ-4")) == (i == 0), cable.c_str());
        }
        // 3,2 V at 10 V: a lead sheath.
        const Question *metal = Find(QStringLiteral("reading-sheath-metal"));
        QVERIFY(metal);
        QVERIFY(QString::fromUtf8(metal->text).contains(Russian(Sheath("МКСБ-4Х4", 10)) + QStringLiteral(" В")));
    }

    // Each numeric question takes its answer as the program shows it or as
    // one rounds it, and refuses the answers of the usual mistakes.
    void numericAnswers_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("answer");
        QTest::addColumn<bool>("right");
        const struct {
            const char *id;
            double answer;
            bool right;
            const char *what;
        } cases[] = {
            {"factor-db", 20, true, "20 lg (1 / S)"},
            {"factor-db", 10, false, "10 lg (1 / S)"},
            {"factor-db", -20, false, "20 lg S"},
            {"factor-from-db", 0.01, true, "10^(-40 / 20)"},
            {"factor-from-db", 0.1, false, "20 dB's factor"},
            {"factor-from-db", 0.0001, false, "10^(-40 / 10)"},
            {"scheme2-ratio", 26.67, true, "0.32 / 0.012"},
            {"scheme2-ratio", 27, true, "rounded"},
            {"scheme2-ratio", 10, false, "steel to aluminium"},
            {"scheme2-ratio", 2.67, false, "lead to steel"},
            {"reading-factor", 2.5, true, "1 / S"},
            {"reading-factor", 0.4, false, "S itself"},
            {"reading-factor", 0.6, false, "1 - S"},
            {"reading-between-nodes", 0.61, true, "interpolated"},
            {"reading-between-nodes", 0.67, false, "the node below"},
            {"reading-between-nodes", 0.55, false, "the node above"},
            {"reading-above-500", 0.1, true, "the 1000 Hz value"},
            {"reading-above-500", 0.124, false, "interpolated above 500 Hz"},
            {"reading-above-500", 0.14, false, "the 500 Hz value"},
            {"reading-decibels", 24.44, true, "as the protocol shows it"},
            {"reading-decibels", 24.4, true, "rounded"},
            {"reading-decibels", 12.22, false, "10 lg (1 / S)"},
            {"reading-steel-sheath", 1.8, true, "0.12 x 15"},
            {"reading-steel-sheath", 4.8, false, "lead's coefficient"},
            {"reading-steel-sheath", 0.18, false, "aluminium's coefficient"},
            {"reading-aluminium-sheath", 0.24, true, "0.012 x 20"},
            {"reading-aluminium-sheath", 6.4, false, "the influencing cable's lead"},
            {"reading-aluminium-sheath", 2.4, false, "steel's coefficient"},
        };
        for (const auto &c : cases)
            QTest::addRow("%s, %s", c.id, c.what) << QString::fromLatin1(c.id) << c.answer << c.right;
    }
    void numericAnswers()
    {
        QFETCH(QString, id);
        QFETCH(double, answer);
        QFETCH(bool, right);
        const Question *question = Find(id);
        QVERIFY(question);
        QVERIFY(question->Numeric());
        QCOMPARE(Accepts(*question, answer), right);
    }
};

QTEST_MAIN(TestQuestionBank)
#include "tst_questionbank.moc"
