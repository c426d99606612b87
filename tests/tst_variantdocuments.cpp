// The teacher's variant cards and answer key as documents: what their PDFs
// hold, read back with poppler's pdftotext and pdfinfo, against the variants'
// table and the models; their languages; how a failed save is reported.

#include "boxanswerer.h"

#include "model/screening.h"
#include "model/sheath.h"
#include "model/variants.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "report/cablenames.h"
#include "report/parts.h"
#include "report/variantdocuments.h"
#include "report/variants.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

#include <algorithm>
#include <map>

using namespace report;

Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(VariantDocument)

namespace {

QString Tool(const char *name)
{
    return QStandardPaths::findExecutable(QString::fromLatin1(name));
}

#define SKIP_WITHOUT_POPPLER()                                                                                         \
    if (Tool("pdftotext").isEmpty() || Tool("pdfinfo").isEmpty())                                                      \
    QSKIP("pdftotext and pdfinfo (Debian's poppler-utils) are not installed")

// A tool's standard output, or a null text if it failed.
QString Run(const QString &tool, const QStringList &arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int PageCount(const QString &file)
{
    const QRegularExpressionMatch pages =
        QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)\\n")).match(Run(Tool("pdfinfo"), {file}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

bool IsA4(const QString &file)
{
    return Run(Tool("pdfinfo"), {file})
        .contains(QRegularExpression(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts \\(A4\\)")));
}

// A word of the PDF as pdftotext -bbox places it, in points from its page's
// top left corner.
struct Word {
    int page;
    QRectF box;
    QString text;
};

QList<Word> PdfWords(const QString &file)
{
    const QString xhtml = Run(Tool("pdftotext"), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    static const QRegularExpression pattern(QStringLiteral(
        "<page |<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
    QList<Word> words;
    int page = 0;
    for (const QRegularExpressionMatch &match : pattern.globalMatch(xhtml)) {
        if (match.captured(0).startsWith(QLatin1String("<page"))) {
            ++page;
            continue;
        }
        QString text = match.captured(5);
        text.replace(QLatin1String("&amp;"), QLatin1String("&"));
        words << Word{page,
                      QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                             QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())),
                      text};
    }
    return words;
}

// Words in lines as they stand: top to bottom, each line left to right,
// its words one space apart.
QStringList Lines(QList<Word> words)
{
    std::sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        return a.box.top() != b.box.top() ? a.box.top() < b.box.top() : a.box.left() < b.box.left();
    });
    QStringList lines;
    qreal top = -100;
    for (const Word &word : words) {
        if (qAbs(word.box.top() - top) > 1) {
            lines << word.text;
            top = word.box.top();
        } else {
            lines.last() += QLatin1Char(' ') + word.text;
        }
    }
    return lines;
}

// Each page's lines as pdftotext -layout sets them (a table's row is a
// line), whitespace runs made single spaces; no empty ones.
QList<QStringList> PageLines(const QString &file)
{
    QList<QStringList> pages;
    for (const QString &page :
         Run(Tool("pdftotext"), {QStringLiteral("-layout"), file, QStringLiteral("-")}).split(QLatin1Char('\f'))) {
        QStringList lines;
        for (const QString &line : page.split(QLatin1Char('\n')))
            if (!line.simplified().isEmpty())
                lines << line.simplified();
        if (!lines.isEmpty())
            pages << lines;
    }
    return pages;
}

QString Text(std::string_view name)
{
    return QString::fromUtf8(name.data(), qsizetype(name.size()));
}

template <std::size_t N>
QString NumberList(const std::array<int, N> &numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(QStringLiteral(", "));
}

// A value as a grid shows it in the locale of the test.
QString Shown(double value)
{
    QLocale locale;
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(value, 'g', 15);
}

// What the bench gives, from the models as the exercise windows call them.
double Factor(std::string_view cable, int hertz)
{
    return ScreeningFactor(FrequencyBand(hertz), hertz, CableIndex(cable));
}

double Sheath(std::string_view affected, int volts)
{
    return SheathVoltage(CableGroup(affected), std::to_string(volts));
}

// The word a card's title begins with, and a key's section heading.
QString VariantWord(Language language)
{
    return language == Language::English ? QStringLiteral("Variant") : QStringLiteral("Вариант");
}

} // namespace

class TestVariantDocuments : public QObject {
    Q_OBJECT

    QTemporaryDir m_scratch;

    QString save(VariantDocument document, Language language, const QString &name)
    {
        const QString path = m_scratch.filePath(name);
        const QString failure = SaveVariantDocumentPdf(path, document, language);
        if (!failure.isEmpty())
            qWarning() << failure;
        return failure.isEmpty() ? path : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        // As the Part I window does when it is made.
        FillScreeningTable();
    }

    void cleanup()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        SetLanguage(Language::Russian);
    }

    void cards_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("Russian") << Language::Russian;
        QTest::newRow("English") << Language::English;
    }

    // 30 cards, several to an A4 page, each once; on each card the
    // variant's frequencies, cables, voltages and pairs, in that order, the
    // pairs worded as the program words them, and no cable of another.
    void cards()
    {
        QFETCH(Language, language);
        SKIP_WITHOUT_POPPLER();

        const QString file = save(VariantDocument::Cards, language, QStringLiteral("cards.pdf"));
        QVERIFY(!file.isEmpty());
        QCOMPARE(CurrentLanguage(), Language::Russian);
        QVERIFY(IsA4(file));
        const int pages = PageCount(file);
        QVERIFY2(pages > 0 && pages <= VariantCount / 4, qPrintable(QString::number(pages)));

        // Each card from its title, "Вариант N" at its top left, to the
        // next title to its right and below it.
        const QList<Word> words = PdfWords(file);
        struct Title {
            int page;
            QPointF at;
        };
        std::map<int, Title> titles;
        for (int i = 0; i + 1 < words.size(); ++i) {
            bool number = false;
            const int n = words[i + 1].text.toInt(&number);
            if (words[i].text == VariantWord(language) && number && words[i + 1].page == words[i].page
                && qAbs(words[i + 1].box.top() - words[i].box.top()) < 1) {
                QVERIFY2(!titles.count(n), qPrintable(QStringLiteral("card %1 twice").arg(n)));
                titles[n] = {words[i].page, words[i].box.topLeft()};
            }
        }
        QCOMPARE(int(titles.size()), VariantCount);
        // The pairs worded in the document's language.
        QVERIFY(SetLanguage(language));
        for (const Variant &variant : Variants) {
            QVERIFY2(titles.count(variant.number), qPrintable(QString::number(variant.number)));
            const Title &title = titles[variant.number];
            qreal right = 1e9;
            qreal bottom = 1e9;
            for (const auto &[n, other] : titles) {
                if (other.page != title.page)
                    continue;
                if (other.at.x() > title.at.x() + 1)
                    right = std::min(right, other.at.x());
                if (qAbs(other.at.x() - title.at.x()) < 1 && other.at.y() > title.at.y() + 1)
                    bottom = std::min(bottom, other.at.y());
            }
            QList<Word> own;
            for (const Word &word : words)
                if (word.page == title.page && word.box.left() >= title.at.x() - 1 && word.box.left() < right
                    && word.box.top() >= title.at.y() - 1 && word.box.top() < bottom)
                    own << word;
            const QString card = Lines(own).join(QLatin1Char('\n'));

            // In the order the student meets them.
            QStringList expected{NumberList(variant.frequencies)};
            for (std::string_view cable : variant.cables)
                expected << Text(cable);
            expected << NumberList(variant.voltages);
            for (const CablePair &pair : variant.pairs)
                expected << AssignedSeriesText(pair);
            qsizetype at = 0;
            for (const QString &text : expected) {
                const qsizetype found = card.indexOf(text, at);
                QVERIFY2(found >= 0, qPrintable(QStringLiteral("card %1: «%2» not after %3 in:\n%4")
                                                    .arg(variant.number)
                                                    .arg(text)
                                                    .arg(at)
                                                    .arg(card)));
                at = found + text.size();
            }
            // The cables it names are its own.
            QSet<QString> named;
            QSet<QString> assigned;
            for (std::string_view cable : variant.cables)
                assigned << Text(cable);
            for (const CablePair &pair : variant.pairs)
                assigned << Text(pair.influencing) << Text(pair.affected);
            for (std::string_view cable : CableList) {
                // Whole names: "МКСАБп-1Х4" is no "МКСАБп-4Х4".
                const QRegularExpression name(
                    QStringLiteral("(^|[\\s.,])%1($|[\\s,])").arg(QRegularExpression::escape(Text(cable))));
                if (card.contains(name))
                    named << Text(cable);
            }
            QCOMPARE(named, assigned);
        }
    }

    void answerKey_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("Russian") << Language::Russian << QLocale(QLocale::Russian, QLocale::Russia);
        // The words in English, the numbers in the user's locale.
        QTest::newRow("English, Russian locale") << Language::English << QLocale(QLocale::Russian, QLocale::Russia);
        QTest::newRow("English, English locale")
            << Language::English << QLocale(QLocale::English, QLocale::UnitedKingdom);
    }

    // A section per variant, each once, on one page: the heading, then a
    // row per cable with its factor at each of the variant's frequencies,
    // a row per pair with the sheath voltage at each of its voltages, as
    // the models give them and the grids show them.
    void answerKey()
    {
        QFETCH(Language, language);
        QFETCH(QLocale, locale);
        SKIP_WITHOUT_POPPLER();
        QLocale::setDefault(locale);

        const QString file = save(VariantDocument::AnswerKey, language, QStringLiteral("key.pdf"));
        QVERIFY(!file.isEmpty());
        QCOMPARE(CurrentLanguage(), Language::Russian);
        QVERIFY(IsA4(file));
        const QList<QStringList> pages = PageLines(file);
        QCOMPARE(int(pages.size()), PageCount(file));

        for (const Variant &variant : Variants) {
            const QString heading = VariantWord(language) + QLatin1Char(' ') + QString::number(variant.number);
            int page = -1;
            qsizetype line = -1;
            for (int p = 0; p < pages.size(); ++p) {
                const qsizetype found = pages[p].indexOf(heading);
                if (found < 0)
                    continue;
                QVERIFY2(page < 0, qPrintable(heading + QStringLiteral(" twice")));
                page = p;
                line = found;
            }
            QVERIFY2(page >= 0, qPrintable(heading));
            // The section: from its heading to the next one, on the same page.
            QStringList section;
            for (qsizetype i = line + 1; i < pages[page].size(); ++i) {
                if (pages[page][i].startsWith(VariantWord(language) + QLatin1Char(' ')))
                    break;
                section << pages[page][i];
            }

            // The header rows are matched without spaces: pdftotext may
            // take "7 V" for one word.
            const auto squeezed = [](QString text) { return text.remove(QLatin1Char(' ')); };
            QStringList rows;
            const QString hertz = language == Language::English ? QStringLiteral("Hz") : QStringLiteral("Гц");
            const QString volts = language == Language::English ? QStringLiteral(" V") : QStringLiteral(" ,В");
            QStringList frequencies;
            for (int f : variant.frequencies)
                frequencies << QString::number(f) + hertz;
            rows << frequencies.join(QLatin1Char(' '));
            for (std::string_view cable : variant.cables) {
                QStringList row{Text(cable)};
                for (int f : variant.frequencies)
                    row << Shown(Factor(cable, f));
                rows << row.join(QLatin1Char(' '));
            }
            QStringList voltages;
            for (int v : variant.voltages)
                voltages << QString::number(v) + volts;
            rows << voltages.join(QLatin1Char(' '));
            for (const CablePair &pair : variant.pairs) {
                QStringList row{AssignedSeriesCell(pair)};
                for (int v : variant.voltages)
                    row << Shown(Sheath(pair.affected, v));
                rows << row.join(QLatin1Char(' '));
            }
            // Each row in its place, in order.
            qsizetype at = 0;
            for (int r = 0; r < rows.size(); ++r) {
                const QString &row = rows[r];
                const bool header = r == 0 || r == int(variant.cables.size()) + 1;
                const auto found = std::find_if(section.begin() + at, section.end(), [&](const QString &l) {
                    return header ? squeezed(l).endsWith(squeezed(row)) : l == row;
                });
                QVERIFY2(
                    found != section.end(),
                    qPrintable(
                        QStringLiteral("%1: «%2» not in:\n%3").arg(heading, row, section.join(QLatin1Char('\n')))));
                at = found - section.begin() + 1;
            }
        }
    }

    void failedSave_data()
    {
        QTest::addColumn<VariantDocument>("document");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");

        const QString missing = m_scratch.filePath(QStringLiteral("нет такой папки"));
        const QString path = QDir::toNativeSeparators(missing + QStringLiteral("/k.pdf"));
        QTest::newRow("cards, folder that does not exist")
            << VariantDocument::Cards << Language::Russian << missing + QStringLiteral("/k.pdf")
            << QStringLiteral("Не удалось сохранить карточки вариантов в файл «%1»: папка «%2» не существует.")
                   .arg(path, QDir::toNativeSeparators(missing));
        QTest::newRow("key, path names a folder")
            << VariantDocument::AnswerKey << Language::Russian << m_scratch.path()
            << QStringLiteral("Не удалось сохранить ключ ответов в файл «%1»: под этим именем уже есть папка.")
                   .arg(QDir::toNativeSeparators(m_scratch.path()));
        QTest::newRow("key, no name") << VariantDocument::AnswerKey << Language::Russian << QString()
                                      << QStringLiteral("Не удалось сохранить ключ ответов в файл «»: не указано "
                                                        "имя файла.");
        // The message in the language asked for.
        QTest::newRow("key in English, folder that does not exist")
            << VariantDocument::AnswerKey << Language::English << missing + QStringLiteral("/k.pdf")
            << QStringLiteral("Could not save the answer key to the file “%1”: the folder “%2” does not exist.")
                   .arg(path, QDir::toNativeSeparators(missing));
    }

    // The message names the path and the reason; no file is left behind,
    // and the interface is in its own language again.
    void failedSave()
    {
        QFETCH(VariantDocument, document);
        QFETCH(Language, language);
        QFETCH(QString, path);
        QFETCH(QString, message);

        const QStringList before = QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::Hidden);
        QCOMPARE(SaveVariantDocumentPdf(path, document, language), message);
        QCOMPARE(QDir(m_scratch.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        QCOMPARE(CurrentLanguage(), Language::Russian);
    }

    void withDialog_data()
    {
        QTest::addColumn<VariantDocument>("document");
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("offered");
        QTest::addColumn<QString>("title"); // the PDF's

        QTest::newRow("cards") << VariantDocument::Cards << Language::Russian
                               << QStringLiteral("Карточки вариантов ЛР14.pdf")
                               << QStringLiteral("Карточки вариантов: Лабораторная работа №14");
        QTest::newRow("key") << VariantDocument::AnswerKey << Language::Russian
                             << QStringLiteral("Ключ ответов ЛР14.pdf")
                             << QStringLiteral("Ключ ответов: Лабораторная работа №14");
        QTest::newRow("key in English") << VariantDocument::AnswerKey << Language::English
                                        << QStringLiteral("Lab14 answer key.pdf")
                                        << QStringLiteral("Answer key: Laboratory work No. 14");
    }

    // The menu item's way: the save dialog offers the document's name in
    // the interface's language; the file is written; a failure is shown in
    // the error box.
    void withDialog()
    {
        QFETCH(VariantDocument, document);
        QFETCH(Language, language);
        QFETCH(QString, offered);
        QFETCH(QString, title);
        QVERIFY(SetLanguage(language));

        QWidget window;
        window.show();
        BoxAnswerer boxes;
        boxes.start();
        QString suggested;
        QString chosen = m_scratch.filePath(QStringLiteral("saved.pdf"));
        SetSavePathQuestion([&](QWidget *, const QString &path) {
            suggested = path;
            return chosen;
        });
        const auto restore = qScopeGuard([] { SetSavePathQuestion({}); });
        QFile::remove(chosen);

        SaveVariantDocumentWithDialog(&window, document);
        QCOMPARE(QFileInfo(suggested).fileName(), offered);
        QVERIFY(QFileInfo(chosen).isFile());
        QCOMPARE(boxes.take(), QList<ShownBox>{});
        if (!Tool("pdfinfo").isEmpty())
            QVERIFY2(Run(Tool("pdfinfo"), {chosen}).contains(QStringLiteral("Title:           ") + title),
                     qPrintable(Run(Tool("pdfinfo"), {chosen})));

        chosen = m_scratch.filePath(QStringLiteral("нет такой папки/saved.pdf"));
        SaveVariantDocumentWithDialog(&window, document);
        const QList<ShownBox> shown = boxes.take();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown[0].caption, language == Language::English ? QStringLiteral("Error") : QStringLiteral("Ошибка"));
        QCOMPARE(shown[0].text, SaveVariantDocumentPdf(chosen, document));
        QVERIFY(!QFileInfo(chosen).exists());
    }
};

QTEST_MAIN(TestVariantDocuments)
#include "tst_variantdocuments.moc"
