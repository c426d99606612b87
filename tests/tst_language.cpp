// The English interface, chosen and left again by keys: every window, open
// or hidden, the entry dialogs, the chart windows, the help, the student
// dialog and the menus in English at once, with nothing of Russian left but
// the cable names and what the student typed; the values kept, with the
// user's decimal separator; the help at the same place; and, back in
// Russian, every text exactly as it was. In English, the program's messages,
// what a screen reader is told, the copied tables and the protocol read back
// from its PDF.

#include "uitest.h"

#include "help/helpwindow.h"
#include "model/variants.h"
#include "platform/accessibility.h"
#include "platform/qtprivate.h"
#include "platform/resultsgrid.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "report/cablenames.h"
#include "report/chart.h"
#include "report/chartwindow.h"
#include "report/variants.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"
#include "windows/studentdialog.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QValueAxis>

#include <functional>

namespace {

const QString LanguageItem = QStringLiteral("English interface / Русский интерфейс");
const QString StudentName = QStringLiteral("Иванова Мария Петровна");
const QString StudentGroup = QStringLiteral("РТ-21");

// What is Russian in a text: a Cyrillic letter or a Russian quotation mark.
const QRegularExpression Russian(QStringLiteral("[\\x{0400}-\\x{04FF}«»]"));

// The help in English keeps some Russian, which the words around it
// explain: the letters of the cable markings, those of the schemes (the
// generator Г, the switch К, the resistor Rн), the key Р of the Russian
// layout, and the books of «Литература», which it lists with their Russian
// titles.
const QStringList HelpRussianWords = {"МКС", "МКТ", "ТГ",  "Г",   "С",        "А", "Ст", "Б", "Бп",
                                      "Шп",  "4Х4", "7Х4", "1Х4", "30Х2Х0.5", "К", "Rн", "Р"};
const QString HelpLiterature = QStringLiteral("\nLiterature\n");

// The text with what stays Russian in English left out: the cable names,
// the student's own texts and the language item, which is worded in both
// languages.
QString WithoutRussianData(QString text)
{
    for (const QString &kept : report::CableNames() + QStringList{StudentName, StudentGroup, LanguageItem})
        text.remove(kept);
    return text;
}

// The Russian left in a text shown in English, or nothing.
QString RussianLeft(const QString &where, const QString &shown)
{
    QString text = WithoutRussianData(shown);
    if (where.contains(QLatin1String("HelpText"))) {
        text = text.left(text.lastIndexOf(HelpLiterature));
        static const QRegularExpression word(QStringLiteral("[\\w.]*[\\x{0400}-\\x{04FF}][\\w.]*"),
                                             QRegularExpression::UseUnicodePropertiesOption);
        for (auto match = word.globalMatch(text); match.hasNext();) {
            const QString found = match.next().captured();
            if (!HelpRussianWords.contains(found) && !HelpRussianWords.contains(found.chopped(1)))
                return found + QStringLiteral(" in ") + text.mid(std::max<qsizetype>(0, text.indexOf(found) - 30), 80);
        }
        return QString();
    }
    const QRegularExpressionMatch match = Russian.match(text);
    return match.hasMatch() ? text.mid(std::max<qsizetype>(0, match.capturedStart() - 20), 60) : QString();
}

// Where a widget is, for the messages: its window and its class.
QString Where(const QWidget *widget)
{
    const QWidget *window = widget->window();
    const QString windowName = window == Form5 ? QStringLiteral("start screen") : window->windowTitle();
    // The help's text and its viewport, which their classes do not name.
    const bool help = dynamic_cast<const HelpText *>(widget) || dynamic_cast<const HelpText *>(widget->parentWidget());
    return windowName + QStringLiteral(" > ")
           + (help ? QStringLiteral("HelpText") : QString::fromLatin1(widget->metaObject()->className()));
}

// Every text the program shows, or gives a screen reader, in its windows
// now, open or hidden, each as "where: what": window captions, labels,
// buttons, group titles, grid cells, tool tips, accessible names,
// descriptions and values, the items of every menu and the window's
// shortcuts, the charts' titles, axes, legends and notes, the help's text.
// In order, so that two can be compared.
QStringList ShownTexts()
{
    QList<QWidget *> windows{Form5, Form1, Form2, Form3, Form4};
    if (HelpWindow *help = ExistingHelpWindow())
        windows << help;
    if (StudentDialog *dialog = Session->StudentWindow())
        windows << dialog;
    QStringList texts;
    const auto add = [&texts](const QWidget *widget, const char *what, const QString &text) {
        if (!text.trimmed().isEmpty())
            texts << Where(widget) + QLatin1Char(' ') + QLatin1String(what) + QStringLiteral(": ") + text;
    };
    for (QWidget *window : windows) {
        // The chart windows and the menus are the exercise windows' children.
        QList<QWidget *> widgets = window->findChildren<QWidget *>();
        widgets.prepend(window);
        for (const QWidget *widget : widgets) {
            // What was said last, not what is shown; forgotten when the
            // language changes.
            if (widget->objectName() == QLatin1String("lab14-announcement"))
                continue;
            if (widget->isWindow())
                add(widget, "caption", widget->windowTitle());
            add(widget, "tool tip", widget->toolTip());
            if (QAccessibleInterface *accessible =
                    QAccessible::queryAccessibleInterface(const_cast<QWidget *>(widget))) {
                add(widget, "name", accessible->text(QAccessible::Name));
                add(widget, "description", accessible->text(QAccessible::Description));
                add(widget, "value", accessible->text(QAccessible::Value));
            }
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                add(widget, "text", label->text());
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
                add(widget, "text", button->text());
            if (const auto *group = qobject_cast<const QGroupBox *>(widget))
                add(widget, "title", group->title());
            if (const auto *grid = dynamic_cast<const ResultsGrid *>(widget))
                for (int r = 0; r < ResultsGrid::Rows; ++r)
                    for (int c = 0; c < ResultsGrid::Columns; ++c)
                        add(widget, "cell", grid->Cell(c, r));
            if (const auto *text = qobject_cast<const QTextEdit *>(widget))
                add(widget, "text", text->toPlainText());
            if (const auto *view = qobject_cast<const QChartView *>(widget)) {
                QChart *chart = view->chart();
                add(widget, "chart title", chart->title());
                for (const QAbstractAxis *axis : chart->axes())
                    add(widget, "axis", axis->titleText());
                const report::ChartGeometry geometry = report::GeometryOf(chart);
                for (const QString &line : geometry.legendNames + geometry.legendNotes)
                    add(widget, "legend", line);
            }
            for (const QAction *action : widget->actions())
                add(widget, "item", action->text());
        }
    }
    texts.sort();
    return texts;
}

// The entries of a list that another lacks, each as often as it lacks it,
// and the other way round, for a failure's message.
QString Differences(const QStringList &got, const QStringList &expected)
{
    QStringList now = got;
    QStringList before;
    for (const QString &text : expected)
        if (!now.removeOne(text))
            before << text;
    QStringList lines;
    for (const QString &text : now)
        lines << QStringLiteral("  now:    ") + text;
    for (const QString &text : before)
        lines << QStringLiteral("  before: ") + text;
    return lines.join(QLatin1Char('\n'));
}

// What each entry is, without the window's caption and the text: the
// class and the kind of text, to compare a list in one language with one in
// the other.
QStringList Kinds(const QStringList &texts)
{
    QStringList kinds;
    for (const QString &entry : texts)
        kinds << entry.section(QStringLiteral(": "), 0, 0).section(QStringLiteral(" > "), -1);
    kinds.sort();
    return kinds;
}

// The Russian left in texts shown in English, one line each.
QString RussianLeft(const QStringList &texts)
{
    QStringList lines;
    for (const QString &entry : texts) {
        const QString where = entry.section(QStringLiteral(": "), 0, 0);
        const QString left = RussianLeft(where, entry.section(QStringLiteral(": "), 1));
        if (!left.isEmpty())
            lines << where + QStringLiteral(": …") + left + QStringLiteral("…");
    }
    return lines.join(QLatin1Char('\n'));
}

QString PdfText(const QString &file)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {file, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a screen reader was told in notifications since the last look.
QStringList announced;
QAccessible::UpdateHandler programHandler = nullptr;

void Hear(QAccessibleEvent *event)
{
    programHandler(event);
    QAccessibleInterface *accessible = event->accessibleInterface();
    if (accessible && ReachesScreenReaders(event) && event->type() == QAccessible::ObjectShow
        && accessible->role() == QAccessible::Notification)
        announced << accessible->text(QAccessible::Name);
}

} // namespace

class TestLanguage : public UiTest {
    Q_OBJECT

    QTemporaryDir m_scratch;
    QString m_savePath;

    static void activate(QWidget *window)
    {
        window->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), window);
    }

    // The item of the menu now open chosen with the arrow keys, as a student
    // reading the items does, then Enter.
    static void chooseInOpenMenu(const QString &item)
    {
        // The help's menu goes once it closes.
        QPointer<QMenu> menu;
        QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
        // Opened by keys, its first item is chosen for a screen reader.
        QTRY_VERIFY(menu->activeAction());
        for (int i = 0; i < menu->actions().size() && menu->activeAction()->text() != item; ++i)
            QTest::keyClick(menu, Qt::Key_Down);
        QCOMPARE(menu->activeAction()->text(), item);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu || !menu->isVisible());
    }

    // The language item by keys: in an exercise window's results menu (the
    // Menu key), or in the help's (Shift+F10); then the windows worded anew.
    static void switchLanguage(const QString &from)
    {
        const Language before = CurrentLanguage();
        if (from == QLatin1String("help")) {
            HelpWindow *help = ExistingHelpWindow();
            activate(help);
            QTest::keyClick(help->Text, Qt::Key_F10, Qt::ShiftModifier);
        } else {
            ExerciseForm *form = from == QLatin1String("Part I") ? static_cast<ExerciseForm *>(Form1) : Form3;
            activate(form);
            QTest::keyClick(form->focusWidget(), Qt::Key_Menu);
        }
        chooseInOpenMenu(LanguageItem);
        QVERIFY(CurrentLanguage() != before);
        const QString partI = CurrentLanguage() == Language::English
                                  ? QStringLiteral("Laboratory work No. 14 (Part I)")
                                  : QStringLiteral("Лабораторная работа №14 (Часть I)");
        QTRY_COMPARE(Form1->windowTitle(), partI);
    }

    // Five values entered in a part's dialog.
    static void enterValues(QAbstractButton *entryButton, EntryDialog *dialog, const QStringList &values)
    {
        click(entryButton);
        QTRY_VERIFY(dialog->isVisible());
        enterAll(dialog, values);
        QTRY_VERIFY(!dialog->isVisible());
    }

    // «Студент и вариант» by keys from Part I, its fields filled in, accepted.
    void enterStudent(const QString &variant)
    {
        activate(Form1);
        runModal([] { QTest::keyClick(Form1, Qt::Key_I, Qt::ControlModifier); },
                 [variant] {
                     QTRY_VERIFY(Session->StudentWindow() && Session->StudentWindow()->isVisible());
                     StudentDialog *dialog = Session->StudentWindow();
                     dialog->NameEdit->setText(StudentName);
                     dialog->GroupEdit->setText(StudentGroup);
                     dialog->VariantEdit->setText(variant);
                     QTest::keyClick(dialog->VariantEdit, Qt::Key_Return);
                 });
    }

    // A session with something in every window: both parts measured (Part
    // I two cables that coincide at 500 and 1000 Hz), their charts open, the
    // student and the variant given, the help open at its fourth heading,
    // both results menus made.
    void fillSession()
    {
        Form1->show();
        enterValues(Form1->BitBtn3, Form2, {"50", "075", "$64", "500", "1000"});
        for (const char *cable : {"МКСБ-4Х4", "МКСАБп-1Х4"}) {
            choose(Form1->cb1, QString::fromUtf8(cable));
            clickEnabled(Form1->bb2);
        }
        activate(Form1);
        QTest::keyClick(Form1, Qt::Key_G, Qt::ControlModifier);
        Form3->show();
        enterValues(Form3->BitBtn1, Form4, {"5", "7", "12", "13", "25"});
        choose(Form3->cb2, QStringLiteral("МКСБ-4Х4"));
        choose(Form3->cb1, QStringLiteral("МКСАБп-1Х4"));
        clickEnabled(Form3->Bb1);
        activate(Form3);
        QTest::keyClick(Form3, Qt::Key_G, Qt::ControlModifier);
        enterStudent(QStringLiteral("7"));
        for (ExerciseForm *form : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)}) {
            activate(form);
            QTest::keyClick(form->focusWidget(), Qt::Key_Menu);
            QTRY_VERIFY(ResultsMenu::Of(form)->Menu() && ResultsMenu::Of(form)->Menu()->isVisible());
            QTest::keyClick(ResultsMenu::Of(form)->Menu(), Qt::Key_Escape);
        }
        ShowHelp();
        for (int i = 0; i < 4; ++i)
            QVERIFY(ExistingHelpWindow()->MoveToHeading(true));
        // Its menu opened and closed once, as the results menus were.
        activate(ExistingHelpWindow());
        QTest::keyClick(ExistingHelpWindow()->Text, Qt::Key_F10, Qt::ShiftModifier);
        QPointer<QWidget> menu;
        QTRY_VERIFY((menu = QApplication::activePopupWidget()));
        QTest::keyClick(menu, Qt::Key_Escape);
        // Made anew each time it opens, it is gone once closed.
        QTRY_VERIFY(!menu);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_scratch.isValid());
        SetSavePathQuestion([this](QWidget *, const QString &) { return m_savePath; });
        // As when a screen reader listens: the notifications come here too.
        programHandler = QAccessible::installUpdateHandler(Hear);
        QVERIFY(programHandler);
        QVERIFY(SetPlatformAccessibilityActive(true));
    }

    void cleanupTestCase() { SetSavePathQuestion({}); }

    void switchAndBack_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("Part I's results menu") << "Part I";
        QTest::newRow("Part II's results menu") << "Part II";
        QTest::newRow("the help's menu") << "help";
    }

    // Every window switches at once, open or hidden, to English, with no
    // Russian left but the cable names and the student's own texts; the
    // values stay as they were, with the user's decimal separator, the
    // entered ones with their unit in English; the help stays at its
    // heading; Qt's own texts follow. Back in Russian, every text is what it
    // was.
    void switchAndBack()
    {
        QFETCH(QString, from);
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        const auto restore = qScopeGuard([] {
            SetLanguage(Language::Russian);
            QLocale::setDefault(QLocale::c());
        });
        fillSession();
        const QStringList russian = ShownTexts();
        QVERIFY(russian.size() > 100);
        const QStringList factors = row(Form1->sg1, 1);
        QCOMPARE(factors.first(), QStringLiteral("0,42"));
        // By number: a cursor would follow the text as it is replaced.
        const QTextBlock caret = ExistingHelpWindow()->Text->textCursor().block();
        const int caretBlock = caret.blockNumber();
        const int caretHeading = caret.blockFormat().headingLevel();
        const QString caretText = caret.text();

        switchLanguage(from);
        const QStringList english = ShownTexts();
        QVERIFY2(RussianLeft(english).isEmpty(), qPrintable(QLatin1Char('\n') + RussianLeft(english)));
        QVERIFY2(english.size() == russian.size(),
                 qPrintable(QLatin1Char('\n') + Differences(Kinds(english), Kinds(russian))));
        QCOMPARE(row(Form1->sg1, 0), (QStringList{"50Hz", "075Hz", "$64Hz", "500Hz", "1000Hz"}));
        QCOMPARE(row(Form1->sg1, 1), factors);
        QCOMPARE(row(Form3->sg1, 0), (QStringList{"5 V", "7 V", "12 V", "13 V", "25 V"}));
        QCOMPARE(Form1->gb2->title(), QStringLiteral("Screening factor measurement results МКСАБп-1Х4"));
        QCOMPARE(Form2->windowTitle(), QStringLiteral("Enter value 6"));
        const QTextCursor englishCaret = ExistingHelpWindow()->Text->textCursor();
        QCOMPARE(englishCaret.blockNumber(), caretBlock);
        QCOMPARE(englishCaret.block().blockFormat().headingLevel(), caretHeading);
        QCOMPARE(caretText, QStringLiteral("Часть I"));
        QCOMPARE(englishCaret.block().text(), QStringLiteral("Part I"));
        for (ExerciseForm *form : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)})
            QVERIFY(ResultsMenu::Of(form)->LanguageAction()->isChecked());
        {
            const std::unique_ptr<QMenu> edit(Form1->cb1->lineEdit()->createStandardContextMenu());
            QCOMPARE(edit->actions().constFirst()->text().section(QLatin1Char('\t'), 0, 0), QStringLiteral("&Undo"));
        }

        switchLanguage(from);
        const QStringList again = ShownTexts();
        QVERIFY2(again == russian, qPrintable(QLatin1Char('\n') + Differences(again, russian)));
        QCOMPARE(ExistingHelpWindow()->Text->textCursor().blockNumber(), caretBlock);
        QCOMPARE(ExistingHelpWindow()->Text->textCursor().block().text(), caretText);
        for (ExerciseForm *form : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)})
            QVERIFY(!ResultsMenu::Of(form)->LanguageAction()->isChecked());
    }

    void messages_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("icon");

        const int none = QMessageBox::NoIcon;
        QTest::newRow("a frequency out of range") << "frequency 20"
                                                  << "Error"
                                                  << "The frequency must be at least 50 Hz and at most 1000 Hz" << none;
        QTest::newRow("a voltage out of range") << "voltage 30"
                                                << "Error"
                                                << "The voltage must be at least 5 V and at most 25 V" << none;
        QTest::newRow("no whole number: the platform's own message, as it is")
            << "frequency abc"
            << "LABORATORY WORK"
            << "'abc' is not a valid integer value." << int(QMessageBox::Critical);
        QTest::newRow("a cable box naming no cable") << "cable abc"
                                                     << "Error"
                                                     << "Choose a cable type from the list" << none;
        QTest::newRow("no such variant") << "variant 31"
                                         << "Error"
                                         << "The variant number is a whole number from 1 to 30. If there is no "
                                            "variant, leave the field “Variant” empty."
                                         << none;
#ifndef Q_OS_WIN
        QTest::newRow("a protocol saved where there is no folder")
            << "save /no such folder/protocol.pdf"
            << "Error"
            << "Could not save the protocol to the file “/no such folder/protocol.pdf”: the folder “/no such folder” "
               "does not exist."
            << none;
#endif
        QTest::newRow("a file there already")
            << "replace"
            << "Replace file"
            << "The file “protocol.pdf” exists already. Replace it?" << int(QMessageBox::Question);
    }

    // In English, the program's messages in English; the conversion message
    // stays the platform's own.
    void messages()
    {
        QFETCH(QString, action);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        QFETCH(int, icon);
        QVERIFY(SetLanguage(Language::English));
        const auto restore = qScopeGuard([] { SetLanguage(Language::Russian); });
        const QString what = action.section(QLatin1Char(' '), 0, 0);
        const QString argument = action.section(QLatin1Char(' '), 1);
        Form1->show();
        activate(Form1);
        if (what == QLatin1String("frequency")) {
            click(Form1->BitBtn3);
            enter(Form2, argument);
        } else if (what == QLatin1String("voltage")) {
            Form3->show();
            click(Form3->BitBtn1);
            enter(Form4, argument);
        } else if (what == QLatin1String("cable")) {
            enterValues(Form1->BitBtn3, Form2, {"50", "100", "200", "300", "400"});
            Form1->cb1->setEditText(argument);
            clickEnabled(Form1->bb2);
        } else if (what == QLatin1String("variant")) {
            runModal([] { QTest::keyClick(Form1, Qt::Key_I, Qt::ControlModifier); },
                     [argument] {
                         QTRY_VERIFY(Session->StudentWindow() && Session->StudentWindow()->isVisible());
                         Session->StudentWindow()->VariantEdit->setText(argument);
                         // Returns once the message box is answered.
                         QTest::keyClick(Session->StudentWindow()->VariantEdit, Qt::Key_Return);
                         QTest::keyClick(Session->StudentWindow()->VariantEdit, Qt::Key_Escape);
                     });
        } else if (what == QLatin1String("save")) {
            m_savePath = argument;
            QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        } else if (what == QLatin1String("replace")) {
            m_savePath = m_scratch.filePath(QStringLiteral("protocol.pdf"));
            QFile file(m_savePath);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.close();
            QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        }
        // Each box was answered before the key or the click that showed it
        // returned.
        QCOMPARE(takeBoxes(), (QList<ShownBox>{{caption, text, QMessageBox::Icon(icon)}}));
    }

    // Measured, copied, told and saved in English (Part I's first series
    // measured before the switch): what a screen reader hears, the copied
    // tables and the protocol read back from its PDF hold no Russian but the
    // cable names and the student's texts.
    void workInEnglish()
    {
        const auto restore = qScopeGuard([] { SetLanguage(Language::Russian); });
        Form1->show();
        enterValues(Form1->BitBtn3, Form2, {"50", "075", "$64", "500", "1000"});
        choose(Form1->cb1, QStringLiteral("МКСБ-4Х4"));
        clickEnabled(Form1->bb2);
        enterStudent(QStringLiteral("7"));
        // The variant is told once Part I has the keyboard again; heard
        // before the switch, it cannot come after it.
        QTRY_VERIFY(!announced.filter(QStringLiteral("Вариант 7.")).isEmpty());
        switchLanguage(QStringLiteral("Part I"));

        announced.clear();
        QStringList copied;
        activate(Form1);
        choose(Form1->cb1, QStringLiteral("МКСАБп-1Х4"));
        clickEnabled(Form1->bb2);
        QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier);
        copied << QGuiApplication::clipboard()->mimeData()->text() << QGuiApplication::clipboard()->mimeData()->html();
        QTest::keyClick(Form1, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        copied << QGuiApplication::clipboard()->mimeData()->text() << QGuiApplication::clipboard()->mimeData()->html();
        Form3->show();
        activate(Form3);
        enterValues(Form3->BitBtn1, Form4, {"5", "7", "12", "13", "25"});
        choose(Form3->cb2, QStringLiteral("МКСБ-4Х4"));
        choose(Form3->cb1, QStringLiteral("МКСАБп-1Х4"));
        clickEnabled(Form3->Bb1);
        QTest::keyClick(Form3, Qt::Key_C, Qt::ControlModifier);
        copied << QGuiApplication::clipboard()->mimeData()->text() << QGuiApplication::clipboard()->mimeData()->html();
        enterStudent(QStringLiteral("7"));
        activate(Form1);
        const QString variantTold = QStringLiteral("Variant 7. ") + report::AssignmentLines(Variants[6]).join(u' ');
        QTRY_COMPARE(announced.value(6), variantTold);
        m_savePath = m_scratch.filePath(QStringLiteral("Lab14 protocol.pdf"));
        QTest::keyClick(Form1, Qt::Key_S, Qt::ControlModifier);
        QTRY_VERIFY(QFile::exists(m_savePath));
        activate(Form1);
        click(Form1->BitBtn1);

        const QString folder = QFileInfo(m_scratch.path()).fileName();
        QTRY_COMPARE(announced,
                     (QStringList{"МКСАБп-1Х4: 50 Hz — 0.42; 075 Hz — 0.361666666666667; $64 Hz — 0.26; 500 Hz — 0.41; "
                                  "1000 Hz — 0.4. At 500 and 1000 Hz it coincides with МКСБ-4Х4",
                                  "Table copied", "All measurements copied", "Voltages entered",
                                  "МКСАБп-1Х4 (influencing МКСБ-4Х4): 5 V — 0.06; 7 V — 0.084; 12 V — 0.144; "
                                  "13 V — 0.156; 25 V — 0.3",
                                  "Table copied", variantTold,
                                  QStringLiteral("Protocol saved in the folder “%1”: Lab14 protocol.pdf").arg(folder),
                                  "Measurement results cleared"}));
        for (const QString &told : announced + copied)
            QVERIFY2(RussianLeft(QString(), told).isEmpty(), qPrintable(told));

        const QString pdf = PdfText(m_savePath);
        if (pdf.isEmpty())
            QSKIP("pdftotext (poppler-utils) reads no PDF here");
        for (const char *expected : {"Laboratory work No. 14", "Date and time: ", "Student's full name: ",
                                     "Variant 7: does not match variant 7.", "Part I. The screening factor S",
                                     "Parameter", "Screening factor against frequency", "not measured"})
            QVERIFY2(pdf.contains(QString::fromUtf8(expected)), expected);
        for (const QString &line : pdf.split(QLatin1Char('\n')))
            QVERIFY2(RussianLeft(QString(), line).isEmpty(), qPrintable(line));
    }
};

LAB14_UI_TEST_MAIN(TestLanguage)
#include "tst_language.moc"
