// The translations of the interface: every entry of every .ts file
// translated, the switch to English and back with every window told, Qt's
// own texts following, and the English help built like the Russian one.

#include "help/helpwindow.h"
#include "platform/form.h"
#include "platform/pictures.h"
#include "platform/translations.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>

namespace {

// The source texts of the entries of a .ts file that are not translated:
// marked unfinished, or with an empty translation or plural form. An entry
// lupdate found gone (vanished, obsolete) is not shown and does not count.
// A file that is no .ts file of a language says so in an entry of its own,
// "<not a .ts file: …>".
QStringList Untranslated(QIODevice &ts)
{
    QStringList untranslated;
    QXmlStreamReader xml(&ts);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")
        || xml.attributes().value(QLatin1String("language")).isEmpty())
        return {QStringLiteral("<not a .ts file: no language>")};
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString type = xml.attributes().value(QLatin1String("type")).toString();
            if (type == QLatin1String("vanished") || type == QLatin1String("obsolete")) {
                xml.skipCurrentElement();
                continue;
            }
            // The translation's text, or each of its plural forms.
            QStringList forms;
            QString text;
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
                if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    forms << xml.readElementText();
                else if (xml.isCharacters())
                    text += xml.text();
            }
            if (forms.isEmpty())
                forms << text;
            const bool empty =
                std::any_of(forms.cbegin(), forms.cend(), [](const QString &form) { return form.trimmed().isEmpty(); });
            if (type == QLatin1String("unfinished") || empty)
                untranslated << source;
        }
    }
    if (xml.hasError())
        untranslated << QStringLiteral("<not a .ts file: %1>").arg(xml.errorString());
    return untranslated;
}

// The .ts files of the program, compiled into the test.
QStringList TsFiles()
{
    QStringList files;
    for (const QString &name : QDir(QStringLiteral(":/ts")).entryList({QStringLiteral("*.ts")}, QDir::Files))
        files << QStringLiteral(":/ts/") + name;
    return files;
}

// A window of the program that counts how often it was told to set its
// texts anew.
class CountingForm : public BaseForm {
public:
    CountingForm() : BaseForm(QStringLiteral("Окно"), QSize(200, 100), TitleBar::CloseButton) {}
    int retranslated = 0;

protected:
    void Retranslate() override { ++retranslated; }
};

// The structure of a help file: its block elements (headings, paragraphs,
// lists and their items, line breaks), its pictures with their size and
// the program's inserts, in order; the words and inline marks left out. A
// picture that is a measurement scheme in the help's language is named by
// its scheme, whatever its file; a picture of another language keeps its
// file's name, so that it differs.
QStringList HelpStructure(const QString &resource, Language language)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<no %1>").arg(resource)};
    const QString html = QString::fromUtf8(file.readAll());
    const auto schemesNamed = [language](QString attributes) {
        for (const Scheme scheme : {Scheme::PartI, Scheme::PartII})
            attributes.replace(QStringLiteral("src=\"%1\"").arg(SchemePicture(scheme, language)),
                               QStringLiteral("scheme %1").arg(int(scheme) + 1));
        return attributes;
    };
    static const QRegularExpression element(
        QStringLiteral("<!--\\s*(\\w+)\\s*-->|<(h[1-6]|p|ul|ol|li|br|img|table|tr|td|th)\\b([^>]*)>"));
    QStringList structure;
    for (auto match = element.globalMatch(html); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (!m.captured(1).isEmpty())
            structure << QStringLiteral("insert ") + m.captured(1);
        else
            structure << m.captured(2)
                             + (m.captured(2) == QLatin1String("img") ? schemesNamed(m.captured(3)) : QString());
    }
    return structure;
}

// The numbers of each heading, paragraph and list item of a help file, in
// order, each with "." as its decimal separator.
QList<QSet<QString>> HelpNumbers(const QString &resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression block(QStringLiteral("<(?:h[1-6]|p|li)\\b[^>]*>"));
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    static const QRegularExpression number(QStringLiteral("\\d+(?:[.,]\\d+)?"));
    QList<QSet<QString>> numbers;
    const QStringList blocks = QString::fromUtf8(file.readAll()).split(block);
    for (qsizetype i = 1; i < blocks.size(); ++i) {
        QSet<QString> found;
        for (const QRegularExpressionMatch &match : number.globalMatch(QString(blocks[i]).remove(tag)))
            found << match.captured(0).replace(QLatin1Char(','), QLatin1Char('.'));
        numbers << found;
    }
    return numbers;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(InstallQtTranslations());
        QCOMPARE(CurrentLanguage(), Language::Russian);
    }

    // Every .ts file of the program, and small ones that show each way an
    // entry can be left untranslated.
    void everyEntryTranslated_data()
    {
        QTest::addColumn<QByteArray>("ts");
        QTest::addColumn<QStringList>("untranslated");

        QVERIFY(!TsFiles().isEmpty());
        for (const QString &path : TsFiles()) {
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(path));
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << file.readAll() << QStringList();
        }
        const auto ts = [](const char *messages) {
            return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                              "<TS version=\"2.1\" language=\"en_US\" sourcelanguage=\"ru_RU\">\n"
                              "<context><name>TForm1</name>\n")
                   + messages + "</context>\n</TS>\n";
        };
        QTest::newRow("translated") << ts("<message><source>Выход</source><translation>Exit</translation></message>\n"
                                          "<message numerus=\"yes\"><source>%n значений</source><translation>"
                                          "<numerusform>%n value</numerusform><numerusform>%n values</numerusform>"
                                          "</translation></message>\n"
                                          "<message><source>Сброс</source><translation type=\"vanished\">Reset"
                                          "</translation></message>\n")
                                    << QStringList();
        QTest::newRow("unfinished") << ts(
            "<message><source>Выход</source><translation type=\"unfinished\">Exit</translation></message>\n")
                                    << QStringList{"Выход"};
        QTest::newRow("new, not translated yet")
            << ts("<message><source>Выход</source><translation type=\"unfinished\"></translation></message>\n")
            << QStringList{"Выход"};
        QTest::newRow("empty translation")
            << ts("<message><source>Выход</source><translation></translation></message>\n"
                  "<message><source>Сброс</source><translation>   </translation></message>\n")
            << QStringList{"Выход", "Сброс"};
        QTest::newRow("a plural form missing")
            << ts("<message numerus=\"yes\"><source>%n значений</source><translation>"
                  "<numerusform>%n value</numerusform><numerusform></numerusform></translation></message>\n")
            << QStringList{"%n значений"};
        QTest::newRow("no language") << QByteArray("<TS version=\"2.1\"></TS>")
                                     << QStringList{"<not a .ts file: no language>"};
    }

    void everyEntryTranslated()
    {
        QFETCH(QByteArray, ts);
        QFETCH(QStringList, untranslated);
        QBuffer buffer(&ts);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        // As one text, so that a failure names the entries.
        QCOMPARE(Untranslated(buffer).join(QStringLiteral(" | ")), untranslated.join(QStringLiteral(" | ")));
    }

    // English and back: every window is told, shown or hidden; Qt's own
    // texts (here a standard button's) follow; the help's text is the
    // language's own.
    void switchAndBack()
    {
        CountingForm shown;
        CountingForm hidden;
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        const QString yes = QCoreApplication::translate("QPlatformTheme", "&Yes");
        QCOMPARE(yes, QStringLiteral("&Да"));
        QVERIFY(HelpHtml().contains(QStringLiteral("<h1>Лабораторная работа №14</h1>")));

        QVERIFY(SetLanguage(Language::English));
        QCOMPARE(CurrentLanguage(), Language::English);
        QTRY_VERIFY(shown.retranslated > 0);
        QTRY_VERIFY(hidden.retranslated > 0);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), QStringLiteral("&Yes"));
        QVERIFY(HelpHtml().contains(QStringLiteral("<h1>Laboratory work No. 14</h1>")));

        shown.retranslated = hidden.retranslated = 0;
        QVERIFY(SetLanguage(Language::Russian));
        QCOMPARE(CurrentLanguage(), Language::Russian);
        QTRY_VERIFY(shown.retranslated > 0);
        QTRY_VERIFY(hidden.retranslated > 0);
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"), yes);
        QVERIFY(HelpHtml().contains(QStringLiteral("<h1>Лабораторная работа №14</h1>")));
    }

    // The English help is the Russian one translated: the same headings,
    // paragraphs, lists and items, pictures and inserts, in the same order,
    // so that a student finds in it what the Russian one holds where it
    // holds it; each measurement scheme is the one labelled in the help's
    // language. Its language is declared for screen readers.
    void englishHelpBuiltAlike()
    {
        const QStringList russian = HelpStructure(QStringLiteral(":/help/help.html"), Language::Russian);
        const QStringList english = HelpStructure(QStringLiteral(":/help/help_en.html"), Language::English);
        QVERIFY(russian.size() > 100);
        QCOMPARE(russian.filter(QStringLiteral("img scheme ")).size(), 2);
        for (int i = 0; i < std::min(russian.size(), english.size()); ++i)
            QVERIFY2(
                russian[i] == english[i],
                qPrintable(
                    QStringLiteral("element %1: %2 in Russian, %3 in English").arg(i).arg(russian[i], english[i])));
        QCOMPARE(english.size(), russian.size());

        QFile file(QStringLiteral(":/help/help_en.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral("<html lang=\"en\">")));
    }

    // Each paragraph of the English help tells every number its Russian one
    // tells: the factors, ranges, ratios and frequencies the theory and the
    // conclusions quote, the keys, the variants' rules. (An English one may
    // tell more, as the English buttons' letters do.)
    void englishHelpSameNumbers()
    {
        const QList<QSet<QString>> russian = HelpNumbers(QStringLiteral(":/help/help.html"));
        const QList<QSet<QString>> english = HelpNumbers(QStringLiteral(":/help/help_en.html"));
        QVERIFY(russian.size() > 100);
        QCOMPARE(english.size(), russian.size());
        for (qsizetype i = 0; i < russian.size(); ++i) {
            const QSet<QString> missing = QSet<QString>(russian[i]).subtract(english[i]);
            QVERIFY2(
                missing.isEmpty(),
                qPrintable(QStringLiteral("paragraph %1: %2").arg(i).arg(missing.values().join(QStringLiteral(", ")))));
        }
    }
};

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
