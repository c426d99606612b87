// The admission's draw and its answers, without a window: the same draw for
// a variant's attempt on every system, neighbours' sets apart, every topic,
// no question twice, the choices a permutation; numbers read with a comma
// or a point, within the tolerance or not, and a text that is no number not
// counted.

#include "admission/attempt.h"
#include "admission/draw.h"
#include "admissionfixture.h"
#include "model/variants.h"

#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace admission;

namespace {

using admission::Test::Fixture;

// A bank with one question of a topic and too few in all.
constexpr Question Small[] = {Fixture[0], Fixture[3], Fixture[7], Fixture[12], Fixture[15]};

QSet<QString> Ids(const std::vector<DrawnQuestion> &drawn)
{
    QSet<QString> ids;
    for (const DrawnQuestion &question : drawn)
        ids << QString::fromUtf8(question.question->id.data(), qsizetype(question.question->id.size()));
    return ids;
}

// The draw as its ids, choices and all: "factor-3:2,0,4,1,3 …".
QString Written(const std::vector<DrawnQuestion> &drawn)
{
    QStringList items;
    for (const DrawnQuestion &question : drawn) {
        QStringList order;
        for (int i : question.order)
            order << QString::number(i);
        items << QString::fromUtf8(question.question->id.data(), qsizetype(question.question->id.size()))
                     + QLatin1Char(':') + order.join(QLatin1Char(','));
    }
    return items.join(QLatin1Char(' '));
}

// The fixture's question with that id.
const Question &Find(std::string_view id)
{
    return *std::find_if(std::begin(Fixture), std::end(Fixture), [id](const Question &q) { return q.id == id; });
}

} // namespace

class TestAdmission : public QObject {
    Q_OBJECT

private slots:
    // The generator and its mapping are the program's own: these figures are
    // what every system gives, so that a variant draws the same on Linux and
    // Windows. They change only if the draw is meant to change.
    void generatorIsFixed()
    {
        // SplitMix64's published first output for the seed 0.
        QCOMPARE(Random(0).Next(), Q_UINT64_C(0xE220A8397B1DCDAF));
        QStringList below;
        Random mapped(42);
        for (int i = 0; i < 8; ++i)
            below << QString::number(mapped.Below(40));
        QCOMPARE(below.join(QLatin1Char(' ')), QStringLiteral("13 11 18 4 10 22 5 28"));
        QCOMPARE(Written(DrawForVariant(Fixture, 7, 1)),
                 QStringLiteral("cables-3:2,1,0,3,4 procedure-2: aim-2:1,0 cables-2:2,0,1 schemes-1:2,0,1 "
                                "reading-4:1,0,2 factor-3:0,2,3,1,4 procedure-4:0,1,2"));
    }

    void drawIsWhole_data()
    {
        QTest::addColumn<int>("variant");
        QTest::addColumn<int>("attempt");
        for (int variant : {1, 2, 15, 30})
            for (int attempt : {1, 2, 9})
                QTest::addRow("variant %d, attempt %d", variant, attempt) << variant << attempt;
        QTest::addRow("no variant") << 0 << 1;
    }

    // Eight questions, none twice, every topic; each question's choices
    // shown once each; the same again for the same variant and attempt.
    void drawIsWhole()
    {
        QFETCH(int, variant);
        QFETCH(int, attempt);
        const std::vector<DrawnQuestion> drawn =
            variant > 0 ? DrawForVariant(Fixture, variant, attempt) : DrawAtRandom(Fixture);
        QCOMPARE(int(drawn.size()), DrawnCount);
        QCOMPARE(Ids(drawn).size(), DrawnCount);
        QSet<int> topics;
        for (const DrawnQuestion &question : drawn) {
            topics << int(question.question->topic);
            std::vector<int> order = question.order;
            std::sort(order.begin(), order.end());
            QCOMPARE(int(order.size()), question.question->ChoiceCount());
            for (int i = 0; i < int(order.size()); ++i)
                QCOMPARE(order[std::size_t(i)], i);
            QCOMPARE(question.RightPlace() >= 0, !question.question->Numeric());
        }
        QCOMPARE(topics.size(), TopicCount);
        if (variant > 0)
            QCOMPARE(Written(DrawForVariant(Fixture, variant, attempt)), Written(drawn));
    }

    // For one attempt every variant's set is another, and neighbours share
    // at most half their questions; a second attempt draws anew.
    void variantsDiffer()
    {
        std::vector<QSet<QString>> sets;
        for (int variant = 1; variant <= VariantCount; ++variant)
            sets.push_back(Ids(DrawForVariant(Fixture, variant, 1)));
        for (int one = 0; one < VariantCount; ++one) {
            for (int other = one + 1; other < VariantCount; ++other)
                QVERIFY2(sets[std::size_t(one)] != sets[std::size_t(other)],
                         qPrintable(QStringLiteral("variants %1 and %2").arg(one + 1).arg(other + 1)));
            if (one + 1 < VariantCount)
                QVERIFY2((sets[std::size_t(one)] & sets[std::size_t(one + 1)]).size() <= DrawnCount / 2,
                         qPrintable(QStringLiteral("variants %1 and %2").arg(one + 1).arg(one + 2)));
        }
        QVERIFY(Written(DrawForVariant(Fixture, 5, 2)) != Written(DrawForVariant(Fixture, 5, 1)));
        // The choices' order varies too: not every question shows its right
        // choice first.
        int rightFirst = 0, choiceQuestions = 0;
        for (int variant = 1; variant <= VariantCount; ++variant)
            for (const DrawnQuestion &question : DrawForVariant(Fixture, variant, 1))
                if (!question.question->Numeric()) {
                    ++choiceQuestions;
                    rightFirst += question.RightPlace() == 0;
                }
        QVERIFY(rightFirst < choiceQuestions / 2);
    }

    // A bank too small for a whole draw gives all it has; the program's bank
    // is drawn from as any other.
    void smallBanks()
    {
        QCOMPARE(Ids(DrawForVariant(Small, 3, 1)).size(), int(std::size(Small)));
        const std::vector<DrawnQuestion> own = DrawForVariant(4, 1);
        QCOMPARE(int(own.size()), std::min<int>(DrawnCount, int(QuestionBank().size())));
        QCOMPARE(Ids(own).size(), int(own.size()));
    }

    void numbers_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<bool>("read");
        QTest::addColumn<double>("value");
        QTest::addRow("comma") << "2,5"
                               << "" << true << 2.5;
        QTest::addRow("point") << "2.5"
                               << "" << true << 2.5;
        QTest::addRow("blanks") << "  7,96 "
                                << "" << true << 7.96;
        QTest::addRow("whole") << "14"
                               << "" << true << 14.0;
        QTest::addRow("no whole part") << ",5"
                                       << "" << true << 0.5;
        QTest::addRow("minus") << "-0,3"
                               << "" << true << -0.3;
        QTest::addRow("typographic minus") << "\u22120,3"
                                           << "" << true << -0.3;
        QTest::addRow("with the unit") << "7,96 дБ"
                                       << "дБ" << true << 7.96;
        QTest::addRow("empty") << ""
                               << "" << false << 0.0;
        QTest::addRow("letters") << "два"
                                 << "" << false << 0.0;
        QTest::addRow("two separators") << "2,5,1"
                                        << "" << false << 0.0;
        QTest::addRow("group separator") << "1 000"
                                         << "" << false << 0.0;
        QTest::addRow("exponent") << "1e3"
                                  << "" << false << 0.0;
        QTest::addRow("infinity") << "inf"
                                  << "" << false << 0.0;
        QTest::addRow("another unit") << "7,96 Гц"
                                      << "дБ" << false << 0.0;
    }

    void numbers()
    {
        QFETCH(QString, text);
        QFETCH(QString, unit);
        QFETCH(bool, read);
        QFETCH(double, value);
        const std::optional<double> number = ReadNumber(text, unit);
        QCOMPARE(number.has_value(), read);
        if (read)
            QCOMPARE(*number, value);
    }

    void tolerance_data()
    {
        QTest::addColumn<QString>("id");
        QTest::addColumn<double>("answer");
        QTest::addColumn<bool>("right");
        QTest::addRow("exact") << "factor-1" << 2.5 << true;
        QTest::addRow("at the upper edge") << "factor-1" << 2.55 << true;
        QTest::addRow("at the lower edge") << "factor-1" << 2.45 << true;
        QTest::addRow("beyond the edge") << "factor-1" << 2.56 << false;
        QTest::addRow("small tolerance, in") << "reading-2" << 0.755 << true;
        QTest::addRow("small tolerance, out") << "reading-2" << 0.75 << false;
        QTest::addRow("none, exact") << "aim-3" << 14.0 << true;
        QTest::addRow("none, near") << "aim-3" << 14.001 << false;
    }

    void tolerance()
    {
        QFETCH(QString, id);
        QFETCH(double, answer);
        QFETCH(bool, right);
        QCOMPARE(WithinTolerance(Find(id.toStdString()), answer), right);
    }

    // An attempt: a wrong choice, the right one, a text that is no number
    // (not counted, the question still open), a number in the tolerance;
    // its record, with the questions missed.
    void attempt()
    {
        std::vector<DrawnQuestion> questions;
        for (std::string_view id : {"factor-3", "cables-2", "factor-1", "factor-2"}) {
            DrawnQuestion question{&Find(id), {}};
            for (int i = question.question->ChoiceCount() - 1; i >= 0; --i)
                question.order.push_back(i);
            questions.push_back(question);
        }
        Attempt attempt(2, 17, questions);
        QCOMPARE(attempt.Current(), 0);
        QCOMPARE(attempt.AnswerChoice(-1), Attempt::Outcome::NotAnswered);
        QCOMPARE(attempt.AnswerChoice(0), Attempt::Outcome::Wrong); // shown first: choice 4
        QCOMPARE(attempt.AnswerChoice(attempt.At(1).RightPlace()), Attempt::Outcome::Right);
        QCOMPARE(attempt.AnswerNumber(QStringLiteral("два с половиной")), Attempt::Outcome::NotAnswered);
        QCOMPARE(attempt.Current(), 2);
        QCOMPARE(attempt.AnswerNumber(QStringLiteral("2,54")), Attempt::Outcome::Right);
        QVERIFY(!attempt.Finished());
        QCOMPARE(attempt.AnswerNumber(QStringLiteral("8,1 дБ")), Attempt::Outcome::Wrong);
        QVERIFY(attempt.Finished());
        QCOMPARE(attempt.AnswerChoice(0), Attempt::Outcome::NotAnswered);
        const QDateTime at(QDate(2026, 3, 2), QTime(10, 42));
        const AttemptRecord record = attempt.Record(at);
        QCOMPARE(record.number, 2);
        QCOMPARE(record.variant, 17);
        QCOMPARE(record.finished, at);
        QCOMPARE(record.right, 2);
        QCOMPARE(record.of, 4);
        QCOMPARE(record.passMark, PassMark);
        QCOMPARE(record.missed, (QStringList{"factor-3", "factor-2"}));
        QVERIFY(!record.Passed());
    }
};

QTEST_GUILESS_MAIN(TestAdmission)
#include "tst_admission.moc"
