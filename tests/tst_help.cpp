// The help window: F1 from every window, its contents, and the modal-run rule.

#include "uitest.h"

#include "help/helpwindow.h"
#include "model/cables.h"
#include "model/screening.h"
#include "model/sheath.h"
#include "platform/pictures.h"
#include "platform/resultsgrid.h"
#include "platform/termination.h"
#include "platform/translations.h"
#include "report/chartwindow.h"
#include "report/protocoloutput.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/exerciseform.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextList>

#include <algorithm>
#include <string>
#include <utility>

using namespace report;

Q_DECLARE_METATYPE(Language)

namespace {

QWidget *WindowNamed(const QString &name)
{
    if (name == "Part I chart") {
        Form1->show();
        ResultsMenu::Of(Form1)->OpenChart();
        return ResultsMenu::Of(Form1)->ChartWindow();
    }
    if (name == "start screen")
        return Form5;
    if (name == "Part I")
        return Form1;
    if (name == "Part II")
        return Form3;
    if (name == "frequency dialog")
        return Form2;
    return Form4;
}

// F1 as the student presses it: to the widget with the keyboard focus.
void PressF1(QWidget *window)
{
    QWidget *focus = window->focusWidget();
    QTest::keyClick(focus && focus->isEnabled() ? focus : window, Qt::Key_F1);
}

// The help's text as a screen reader gets it: its text interface, not the
// widget's own idea of its text.
QString AccessibleHelpText()
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(ExistingHelpWindow()->Text);
    QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

// The help as one line of words, however its source breaks them.
QString HelpWords()
{
    ShowHelp();
    return AccessibleHelpText().simplified();
}

// The line of the help's text that holds the caret.
QString LineAtCaret()
{
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(ExistingHelpWindow()->Text)->textInterface();
    int start = 0;
    int end = 0;
    return text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end).trimmed();
}

// The paragraphs and list items of a section of the help, after its heading
// up to the next heading, each as one line of words.
QStringList SectionLines(const QString &heading)
{
    ShowHelp();
    QStringList lines;
    bool inside = false;
    for (QTextBlock block = ExistingHelpWindow()->Text->document()->begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().headingLevel() > 0) {
            if (inside)
                break;
            inside = block.text() == heading;
        } else if (inside) {
            lines << block.text().simplified();
        }
    }
    return lines;
}

QTextBlock HeadingBlock(const QString &heading)
{
    for (QTextBlock block = ExistingHelpWindow()->Text->document()->begin(); block.isValid(); block = block.next())
        if (block.blockFormat().headingLevel() > 0 && block.text() == heading)
            return block;
    return {};
}

const HelpText::Picture *PictureOf(const QString &source)
{
    for (const HelpText::Picture &picture : ExistingHelpWindow()->Text->Pictures())
        if (picture.source == source)
            return &picture;
    return nullptr;
}

// The screening factor the program measures for a cable at a frequency.
double Factor(const QString &cable, int f)
{
    return ScreeningFactor(FrequencyBand(f), f, CableIndex(cable.toStdString()));
}

QStringList Cables()
{
    QStringList cables;
    for (std::string_view cable : CableList)
        cables << QString::fromUtf8(cable.data(), qsizetype(cable.size()));
    return cables;
}

#ifdef Q_OS_LINUX
// Whether a library or plugin file of this name is loaded into the process.
bool Loaded(const QString &file)
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && QString::fromLocal8Bit(maps.readAll()).contains(QLatin1Char('/') + file);
}
#endif

} // namespace

class TestHelp : public UiTest {
    Q_OBJECT

private slots:
    // Nothing of the help exists until it is asked for.
    void createdOnFirstUse()
    {
        QVERIFY(!ExistingHelpWindow());
        Form5->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        QVERIFY(!ExistingHelpWindow());
    }

    // The help's pictures are read through Qt SVG's image plugin, which the
    // help loads when it is first opened, not the program at its start. (A
    // library once loaded stays, so this runs before the tests that open the
    // help.)
    void svgLoadedOnFirstUse()
    {
#ifdef Q_OS_LINUX
        Form5->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form5));
        QVERIFY(!Loaded(QStringLiteral("libqsvg.so")));
        QVERIFY(!Loaded(QStringLiteral("libQt6Svg.so.6")));
        ShowHelp();
        QVERIFY(Loaded(QStringLiteral("libqsvg.so")));
#else
        QSKIP("reads the loaded libraries from /proc/self/maps");
#endif
    }

    void f1OpensHelp_data()
    {
        QTest::addColumn<QString>("window");
        for (const char *name :
             {"start screen", "Part I", "Part II", "frequency dialog", "voltage dialog", "Part I chart"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }

    void f1OpensHelp()
    {
        QFETCH(QString, window);
        QWidget *form = WindowNamed(window);
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form));
        PressF1(form);

        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(help);
        QVERIFY(help->isVisible());
        QVERIFY(help->isEnabled());
        QCOMPARE(help->windowTitle(), QStringLiteral("Справка"));
        QVERIFY(form->isVisible());

        // Once more, from the help itself and from the window: still one help window.
        PressF1(help);
        PressF1(form);
        QCOMPARE(ExistingHelpWindow(), help);
        QVERIFY(help->isVisible());
    }

    // Read-only, named for a screen reader, closed by Escape.
    void helpWindow()
    {
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(help->Text->isReadOnly());
        for (QObject *object : {static_cast<QObject *>(help), static_cast<QObject *>(help->Text)}) {
            QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
            QVERIFY(accessible);
            QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Справка"));
        }
        QTest::keyClick(help->Text, Qt::Key_Escape);
        QVERIFY(!help->isVisible());
    }

    // The help names every button of the program by its caption (the chart
    // window's too), the menu's items, the ranges and the keys.
    void contents()
    {
        ShowHelp();
        const QString text = ExistingHelpWindow()->Text->toPlainText();
        QStringList expected{"от 50 до 1000 Гц",
                             "от 5 до 25 В",
                             "Tab",
                             "Alt",
                             "Enter",
                             "Escape",
                             "Ctrl+C",
                             "Ctrl+G",
                             "Ctrl+P",
                             "Ctrl+S",
                             "F1",
                             "Menu",
                             "Shift+F10",
                             "Копировать таблицу",
                             "График…",
                             "Печать протокола…",
                             "Сохранить протокол в PDF…",
                             "Копировать все измерения",
                             "Ctrl+Shift+C",
                             "Логарифмическая шкала частот",
                             "Ctrl+L"};
        ResultsMenu::Of(Form1)->OpenChart();
        for (QWidget *window :
             {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
              static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4),
              static_cast<QWidget *>(ResultsMenu::Of(Form1)->ChartWindow())})
            for (const QPushButton *button : window->findChildren<QPushButton *>())
                expected << button->text().remove(QLatin1Char('&'));
        for (const QString &words : expected)
            QVERIFY2(text.contains(words), qPrintable(words));
    }

    // A read-only text with a caret, not a static label that a screen reader
    // reads by its name only: it has the keyboard when the help opens, its
    // caret is at the top, and every caret move is told.
    void readByCaret()
    {
        Form5->show();
        Form5->activateWindow();
        PressF1(Form5);
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(QApplication::focusWidget(), help->Text);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(help->Text);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().readOnly && accessible->state().focusable && accessible->state().focused);
        QVERIFY(!accessible->state().editable);
        QVERIFY(accessible->textInterface());
        QCOMPARE(accessible->textInterface()->cursorPosition(), 0);
        QVERIFY(help->Text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    }

    // Keys as a student reads with them, from the top: the line the caret
    // lands on, and a caret move for each key.
    void caretKeys_data()
    {
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("line"); // what the line at the caret begins with or, last, ends with
        QTest::newRow("Down") << QList<QKeyCombination>{Qt::Key_Down}
                              << "Исследование экранирующих характеристик оболочек и экранов кабелей связи.";
        QTest::newRow("Down, Down") << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Down} << "О чём работа";
        QTest::newRow("a bulleted item") << QList<QKeyCombination>{Qt::Key_Down, Qt::Key_Down, Qt::Key_Down,
                                                                   Qt::Key_Down}
                                         << "• Часть I — коэффициент защитного действия";
        QTest::newRow("Ctrl+End") << QList<QKeyCombination>{Qt::CTRL | Qt::Key_End} << "Эко-Трендз, 2003.";
        QTest::newRow("Ctrl+End, Ctrl+Home")
            << QList<QKeyCombination>{Qt::CTRL | Qt::Key_End, Qt::CTRL | Qt::Key_Home} << "Лабораторная работа №14";
        QTest::newRow("Page Down, Page Up")
            << QList<QKeyCombination>{Qt::Key_PageDown, Qt::Key_PageUp} << "Лабораторная работа №14";
    }

    void caretKeys()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, line);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        // Each move of the cursor is what a text edit tells a screen reader
        // as a caret move (the AT-SPI test hears them on the bus).
        QSignalSpy caretMoves(help->Text, &QTextEdit::cursorPositionChanged);
        for (const QKeyCombination key : keys)
            QTest::keyClick(help->Text, key.key(), key.keyboardModifiers());
        const QString atCaret = LineAtCaret();
        QVERIFY2(atCaret.startsWith(line) || atCaret.endsWith(line), qPrintable(atCaret));
        QCOMPARE(caretMoves.size(), keys.size());
        QVERIFY(!help->Text->textCursor().hasSelection());
    }

    // H and Shift+H go from heading to heading, as in a page read with a
    // screen reader; Р is the same key in the Russian layout. Past the last
    // heading or before the first, the caret stays.
    void headingKeys_data()
    {
        constexpr auto H = QKeyCombination(Qt::Key_H);
        constexpr auto ShiftH = QKeyCombination(Qt::SHIFT | Qt::Key_H);
        QTest::addColumn<QList<QKeyCombination>>("keys");
        QTest::addColumn<QString>("heading");
        QTest::newRow("H") << QList<QKeyCombination>{H} << "О чём работа";
        QTest::newRow("H, H") << QList<QKeyCombination>{H, H} << "Порядок выполнения";
        QTest::newRow("a third level") << QList<QKeyCombination>{H, H, H} << "Часть I";
        QTest::newRow("H, H, Shift+H") << QList<QKeyCombination>{H, H, ShiftH} << "О чём работа";
        QTest::newRow("Russian Р") << QList<QKeyCombination>{QKeyCombination(Qt::Key(0x0420))} << "О чём работа";
        QTest::newRow("Shift+H at the top") << QList<QKeyCombination>{ShiftH} << "Лабораторная работа №14";
        QTest::newRow("the teacher's check of protocols")
            << QList<QKeyCombination>(9, H) << "Проверка протоколов (для преподавателя)";
        QTest::newRow("the program's messages") << QList<QKeyCombination>(10, H) << "Сообщения программы";
        QTest::newRow("the last heading") << QList<QKeyCombination>(21, H) << "Литература";
        QTest::newRow("past the last heading") << QList<QKeyCombination>(22, H) << "Литература";
        QTest::newRow("from the end back")
            << QList<QKeyCombination>{QKeyCombination(Qt::CTRL | Qt::Key_End), ShiftH} << "Литература";
    }

    void headingKeys()
    {
        QFETCH(QList<QKeyCombination>, keys);
        QFETCH(QString, heading);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        for (const QKeyCombination key : keys) {
            // The key the Russian layout puts where H is, with its letter.
            const QString text = key.key() == 0x0420 ? QStringLiteral("р") : QString();
            QKeyEvent press(QEvent::KeyPress, key.key(), key.keyboardModifiers(), text);
            QKeyEvent release(QEvent::KeyRelease, key.key(), key.keyboardModifiers(), text);
            QApplication::sendEvent(help->Text, &press);
            QApplication::sendEvent(help->Text, &release);
        }
        const QTextCursor cursor = help->Text->textCursor();
        QCOMPARE(cursor.block().text(), heading);
        QCOMPARE(cursor.positionInBlock(), 0);
        QVERIFY(cursor.block().blockFormat().headingLevel() > 0);
        QVERIFY(help->Text->viewport()->rect().contains(help->Text->cursorRect()));
    }

    // Shift with the arrows selects, Ctrl+C copies the selection.
    void copySelection()
    {
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        for (int i = 0; i < 12; ++i)
            QTest::keyClick(help->Text, Qt::Key_Right, Qt::ShiftModifier);
        QTest::keyClick(help->Text, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("Лабораторная"));
    }

    // A list's numbers and bullets are drawn in the margin, outside the text;
    // the help writes them into the text, so that a screen reader reads them,
    // numbered from 1 in each list.
    void listMarkersRead_data()
    {
        QTest::addColumn<QString>("item");
        QTest::newRow("first bullet") << "• Часть I — коэффициент защитного действия";
        QTest::newRow("second bullet") << "• Часть II — взаимное влияние";
        QTest::newRow("Part I, step 1") << "1. Нажмите «Ввести частоты».";
        QTest::newRow("Part I, step 8") << "8. Нажмите «2 часть»";
        QTest::newRow("Part II, step 1") << "1. Нажмите «Ввести напряжения»";
        QTest::newRow("Part II, step 5") << "5. «Возврат к 1 части» возвращает в первую часть.";
        QTest::newRow("a button") << "• Сброс — очищает таблицы";
        QTest::newRow("a key") << "• F1 — эта справка";
    }

    void listMarkersRead()
    {
        QFETCH(QString, item);
        ShowHelp();
        const QStringList lines = AccessibleHelpText().split(QLatin1Char('\n'));
        const bool found = std::any_of(lines.begin(), lines.end(),
                                       [&item](const QString &line) { return line.simplified().startsWith(item); });
        QVERIFY2(found, qPrintable(item));
        // No list is left to draw a second marker.
        for (QTextBlock block = ExistingHelpWindow()->Text->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(!block.textList(), qPrintable(block.text()));
    }

    // The theory follows the program's own sections: each part a heading of
    // its level, in this order, so that H and Shift+H reach each one.
    void theoryHeadings()
    {
        ShowHelp();
        QList<QPair<QString, int>> headings;
        for (QTextBlock block = ExistingHelpWindow()->Text->document()->begin(); block.isValid(); block = block.next())
            if (const int level = block.blockFormat().headingLevel())
                headings.append({block.text(), level});
        const QList<QPair<QString, int>> theory{{"Теория: экранирование оболочками кабелей", 2},
                                                {"Коэффициент защитного действия", 3},
                                                {"Зависимость от частоты и материала", 3},
                                                {"Марки кабелей", 2},
                                                {"Схемы измерения", 2},
                                                {"Измерение КЗД (часть I)", 3},
                                                {"Влияние между цепями (часть II)", 3},
                                                {"Отчёт о работе", 2},
                                                {"Контрольные вопросы", 2},
                                                {"Ответы на контрольные вопросы", 2},
                                                {"Литература", 2}};
        const qsizetype start = headings.indexOf(theory.first());
        QVERIFY(start > headings.indexOf(QPair<QString, int>("Сообщения программы", 2)));
        QCOMPARE(headings.mid(start, theory.size()), theory);
    }

    // A scheme is drawn above its caption from its vector shapes, one pixel
    // of the drawing for each device pixel of the screen: 560 × 250 at 100 %,
    // twice as many at 200 % (tst_help_200), never a stretched picture nor the
    // broken-picture box Qt draws for a picture it cannot read; in a window
    // too narrow for it, narrower and whole.
    void schemeDrawn_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<int>("windowWidth"); // 0: as the help opens
        QTest::addColumn<bool>("madeAnew");   // the text made again, as a new variant does
        const QString partI = SchemePicture(Scheme::PartI, Language::Russian);
        const QString partII = SchemePicture(Scheme::PartII, Language::Russian);
        QTest::newRow("Part I") << partI << 0 << false;
        QTest::newRow("Part II") << partII << 0 << false;
        QTest::newRow("Part I, a narrow window") << partI << 360 << false;
        QTest::newRow("Part II, a narrow window") << partII << 360 << false;
        QTest::newRow("Part II, made anew in a narrow window") << partII << 360 << true;
    }

    void schemeDrawn()
    {
        QFETCH(QString, source);
        QFETCH(int, windowWidth);
        QFETCH(bool, madeAnew);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        HelpText *text = help->Text;
        if (windowWidth)
            help->resize(windowWidth, help->height());
        if (madeAnew) {
            QVERIFY(QTest::qWaitForWindowExposed(help));
            help->Reload();
            QCOMPARE(text->Pictures().size(), std::size_t(2));
        }
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const HelpText::Picture *picture = PictureOf(source);
        QVERIFY(picture);
        QCOMPARE(picture->size, QSizeF(560, 250));
        const qreal textWidth = text->viewport()->width() - 2 * text->document()->documentMargin();
        const QSizeF shown = textWidth < 560 ? QSizeF(textWidth, textWidth * 250 / 560) : QSizeF(560, 250);
        QTRY_COMPARE(text->PictureRect(*picture).size(), shown);

        text->verticalScrollBar()->setValue(text->verticalScrollBar()->value()
                                            + qFloor(text->PictureRect(*picture).top()) - 4);
        const QRectF rect = text->PictureRect(*picture);
        QVERIFY(QRectF(text->viewport()->rect()).contains(rect));
        const qreal ratio = text->viewport()->devicePixelRatioF();
        const QImage view = text->viewport()->grab().toImage();
        QCOMPARE(view.devicePixelRatio(), ratio);
        // Drawn at the screen's pixels and shown one to one.
        const QImage drawn = picture->drawn.toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), (shown * ratio).toSize());
        QCOMPARE(
            view.copy(QRect((rect.topLeft() * ratio).toPoint(), drawn.size())).convertToFormat(QImage::Format_RGB32),
            drawn);
        // And it is the scheme: the SVG drawn at that size, but for the
        // anti-aliasing of a few letters.
        QImageReader reader(source);
        reader.setScaledSize(drawn.size());
        const QImage expected = reader.read().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(expected.size(), drawn.size());
        qsizetype differ = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x)
                differ += drawn.pixel(x, y) != expected.pixel(x, y);
        QVERIFY2(differ < drawn.width() * drawn.height() / 100, qPrintable(QString::number(differ)));
    }

    // Each help shows the schemes labelled in its language: the English one
    // no Russian word on them, and the text of the picture the same after
    // the switch as when the help opens in English.
    void schemesInTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("labels"); // some of the schemes' labels
        QTest::newRow("Russian") << Language::Russian << QStringList{"земля", "жила", "U вых", "U об"};
        QTest::newRow("English") << Language::English << QStringList{"earth", "core", "U out", "U sh"};
    }

    void schemesInTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, labels);
        ShowHelp();
        QVERIFY(SetLanguage(language));
        const auto russianAgain = qScopeGuard([] { SetLanguage(Language::Russian); });
        QTRY_COMPARE(ExistingHelpWindow()->windowTitle(),
                     language == Language::English ? QStringLiteral("Help") : QStringLiteral("Справка"));
        QStringList shown;
        for (const HelpText::Picture &picture : ExistingHelpWindow()->Text->Pictures())
            shown << picture.source;
        QCOMPARE(shown, (QStringList{SchemePicture(Scheme::PartI, language), SchemePicture(Scheme::PartII, language)}));
        QString words;
        for (const QString &source : shown) {
            QFile file(source);
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(source));
            static const QRegularExpression text(QStringLiteral("<(?:text|title)\\b[^>]*>([^<]*)<"));
            for (const QRegularExpressionMatch &match : text.globalMatch(QString::fromUtf8(file.readAll())))
                words += match.captured(1) + QLatin1Char('\n');
        }
        for (const QString &label : labels)
            QVERIFY2(words.contains(label), qPrintable(words));
        static const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        QCOMPARE(words.contains(cyrillic), language == Language::Russian);
    }

    // Moved to a screen of another scale, the help draws its schemes again
    // at that screen's pixels (tst_help_two_screens: a screen at 100 % and
    // one at 200 % beside it).
    void schemeOnOtherScreen()
    {
        const QList<QScreen *> screens = QGuiApplication::screens();
        if (screens.size() < 2 || screens[0]->devicePixelRatio() == screens[1]->devicePixelRatio())
            QSKIP("needs two screens of different scales");
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        HelpText *text = help->Text;
        QVERIFY(QTest::qWaitForWindowExposed(help));
        const HelpText::Picture &picture = text->Pictures().front();
        text->verticalScrollBar()->setValue(text->verticalScrollBar()->value()
                                            + qFloor(text->PictureRect(picture).top()) - 4);
        for (QScreen *screen : {screens[0], screens[1], screens[0]}) {
            help->move(screen->geometry().topLeft() + QPoint(40, 40));
            QTRY_COMPARE(help->screen(), screen);
            text->viewport()->grab();
            QCOMPARE(picture.drawn.devicePixelRatio(), screen->devicePixelRatio());
            QCOMPARE(picture.drawn.size(), (picture.shown * screen->devicePixelRatio()).toSize());
        }
    }

    // As the window narrows or widens, the schemes are fitted again and the
    // text around them stays laid out: every paragraph keeps its lines, and
    // H brings each scheme's heading into view.
    void textAroundSchemesResized_data()
    {
        QTest::addColumn<QList<int>>("widths");
        QTest::newRow("narrower") << QList<int>{360};
        QTest::newRow("narrower, then wider") << QList<int>{360, 900};
    }

    void textAroundSchemesResized()
    {
        QFETCH(QList<int>, widths);
        ShowHelp();
        HelpWindow *help = ExistingHelpWindow();
        HelpText *text = help->Text;
        QVERIFY(QTest::qWaitForWindowExposed(help));
        for (const int width : widths)
            help->resize(width, help->height());
        text->document()->documentLayout()->documentSize();
        for (QTextBlock block = text->document()->begin(); block.isValid(); block = block.next())
            QVERIFY2(block.text().isEmpty() || block.layout()->lineCount() > 0, qPrintable(block.text()));
        for (const char *heading : {"Измерение КЗД (часть I)", "Влияние между цепями (часть II)"}) {
            text->setTextCursor(QTextCursor(HeadingBlock(QString::fromUtf8(heading)).previous()));
            QVERIFY(help->MoveToHeading(true));
            QCOMPARE(text->textCursor().block().text(), QString::fromUtf8(heading));
            QVERIFY(text->viewport()->rect().contains(text->cursorRect()));
        }
    }

    // A screen reader gets the caption where the picture is, as its text
    // alternative: the help's text holds no object character for a picture,
    // and Down from the heading above reaches the caption's first line, below
    // the picture.
    void schemeCaptionRead_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Part I") << SchemePicture(Scheme::PartI, Language::Russian) << "Измерение КЗД (часть I)"
                                << "Рисунок 1. Схема измерения КЗД. Генератор Г";
        QTest::newRow("Part II") << SchemePicture(Scheme::PartII, Language::Russian)
                                 << "Влияние между цепями (часть II)"
                                 << "Рисунок 2. Схема измерения влияния между цепями.";
    }

    void schemeCaptionRead()
    {
        QFETCH(QString, source);
        QFETCH(QString, heading);
        QFETCH(QString, caption);
        ShowHelp();
        HelpText *text = ExistingHelpWindow()->Text;
        QVERIFY(!AccessibleHelpText().contains(QChar::ObjectReplacementCharacter));
        const QTextBlock headingBlock = HeadingBlock(heading);
        QVERIFY(headingBlock.isValid());
        text->setTextCursor(QTextCursor(headingBlock));
        QTest::keyClick(text, Qt::Key_Down);
        QVERIFY2(LineAtCaret().startsWith(caption), qPrintable(LineAtCaret()));
        const HelpText::Picture *picture = PictureOf(source);
        QVERIFY(picture);
        QCOMPARE(text->textCursor().block(), picture->caption);
        // In the text: below the heading, above the caption.
        const QRectF rect = text->PictureRect(*picture).translated(0, text->verticalScrollBar()->value());
        const QAbstractTextDocumentLayout *layout = text->document()->documentLayout();
        QVERIFY(layout->blockBoundingRect(headingBlock).bottom() < rect.top());
        QVERIFY(rect.bottom() < layout->blockBoundingRect(picture->caption).top());
    }

    // The conclusions the help draws from Part I's table hold for every whole
    // frequency the program measures: the cables named first have the
    // smaller factor (or the larger) than the others, within the range given.
    void screeningComparisonsAsTold_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QStringList>("cables");
        QTest::addColumn<QStringList>("others"); // empty: every other cable
        QTest::addColumn<bool>("below");
        QTest::addColumn<QList<double>>("range"); // of the cables' factors, or empty
        QTest::newRow("the smallest")
            << "Наименьшие КЗД — у кабелей с алюминиевой оболочкой и бронёй, МКТАБ-4 и МКСАБп-4Х4 (от 0,06 до 0,22)"
            << QStringList{"МКТАБ-4", "МКСАБп-4Х4"} << QStringList() << true << QList<double>{0.06, 0.22};
        QTest::newRow("the largest") << "наибольшие — у ТГ-30Х2Х0.5 и МКССтШп-4Х4 (от 0,70 до 0,98)"
                                     << QStringList{"ТГ-30Х2Х0.5", "МКССтШп-4Х4"} << QStringList() << false
                                     << QList<double>{0.70, 0.98};
        QTest::newRow("armour on aluminium")
            << "на каждой частоте КЗД МКСАБп-4Х4 (алюминиевая оболочка с бронёй) меньше, чем у МКСАШп-4Х4 (та же "
               "оболочка без брони)"
            << QStringList{"МКСАБп-4Х4"} << QStringList{"МКСАШп-4Х4"} << true << QList<double>();
        QTest::newRow("armour on lead")
            << "Так же соотносятся МКСБ-4Х4 (свинцовая оболочка с бронёй) и ТГ-30Х2Х0.5 (голая свинцовая оболочка)"
            << QStringList{"МКСБ-4Х4"} << QStringList{"ТГ-30Х2Х0.5"} << true << QList<double>();
        QTest::newRow("aluminium without armour")
            << "на каждой частоте КЗД МКСАШп-4Х4 меньше, чем у ТГ-30Х2Х0.5 и МКССтШп-4Х4" << QStringList{"МКСАШп-4Х4"}
            << QStringList{"ТГ-30Х2Х0.5", "МКССтШп-4Х4"} << true << QList<double>();
        QTest::newRow("aluminium under armour, symmetrical")
            << "Алюминиевая оболочка лучше свинцовой и под бронёй: на каждой частоте КЗД МКСАБп-4Х4 меньше, чем у "
               "МКСБ-4Х4"
            << QStringList{"МКСАБп-4Х4"} << QStringList{"МКСБ-4Х4"} << true << QList<double>();
        QTest::newRow("aluminium under armour, coaxial")
            << "а КЗД МКТАБ-4 меньше, чем у МКТСБ-4." << QStringList{"МКТАБ-4"} << QStringList{"МКТСБ-4"} << true
            << QList<double>();
        QTest::newRow("more quads, steel")
            << "Кабель той же конструкции с большим числом четвёрок экранирован лучше: на каждой частоте КЗД "
               "МКССтШп-7Х4 меньше, чем у МКССтШп-4Х4"
            << QStringList{"МКССтШп-7Х4"} << QStringList{"МКССтШп-4Х4"} << true << QList<double>();
        QTest::newRow("more quads, aluminium")
            << "а КЗД МКСАБп-4Х4 меньше, чем у МКСАБп-1Х4." << QStringList{"МКСАБп-4Х4"} << QStringList{"МКСАБп-1Х4"}
            << true << QList<double>();
        // The answers to the control questions give the bench's evidence.
        for (const auto &[cable, other] : {std::pair{"МКСАШп-4Х4", "ТГ-30Х2Х0.5"}, std::pair{"МКСАБп-4Х4", "МКСБ-4Х4"},
                                           std::pair{"МКТАБ-4", "МКТСБ-4"}})
            QTest::addRow("answer 6: %s below %s", cable, other)
                << "На стенде КЗД МКСАШп-4Х4 меньше, чем у ТГ-30Х2Х0.5, КЗД МКСАБп-4Х4 — чем у МКСБ-4Х4, КЗД "
                   "МКТАБ-4 — чем у МКТСБ-4, на каждой частоте."
                << QStringList{QString::fromUtf8(cable)} << QStringList{QString::fromUtf8(other)} << true
                << QList<double>();
        QTest::newRow("answer 7: armour")
            << "на стенде КЗД МКСАБп-4Х4 на каждой частоте меньше, чем у МКСАШп-4Х4" << QStringList{"МКСАБп-4Х4"}
            << QStringList{"МКСАШп-4Х4"} << true << QList<double>();
    }

    void screeningComparisonsAsTold()
    {
        QFETCH(QString, words);
        QFETCH(QStringList, cables);
        QFETCH(QStringList, others);
        QFETCH(bool, below);
        QFETCH(QList<double>, range);
        QVERIFY2(HelpWords().contains(words), qPrintable(words));
        if (others.isEmpty())
            for (const QString &cable : Cables())
                if (!cables.contains(cable))
                    others << cable;
        double least = 1;
        double most = 0;
        for (int f = 50; f <= 1000; ++f) {
            for (const QString &cable : cables) {
                least = std::min(least, Factor(cable, f));
                most = std::max(most, Factor(cable, f));
                for (const QString &other : others)
                    QVERIFY2(below ? Factor(cable, f) < Factor(other, f) : Factor(cable, f) > Factor(other, f),
                             qPrintable(QStringLiteral("%1, %2, %3 Гц").arg(cable, other).arg(f)));
            }
        }
        if (!range.isEmpty()) {
            QCOMPARE(least, range[0]);
            QCOMPARE(most, range[1]);
        }
    }

    // Where each curve of Part I's table falls and where it rises again, as
    // the help tells it: every factor is smaller at 200 Hz than at 50 Hz and
    // falls or stays up to the frequency named, then rises; from 501 to
    // 1000 Hz it is the 1000 Hz value.
    void screeningRisesAsTold_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<int>("risesAbove"); // 0: it falls or stays up to 1000 Hz
        const QList<QPair<const char *, int>> rows{{"МКСБ-4Х4", 400},    {"МКСАШп-4Х4", 0},    {"МКСАБп-4Х4", 400},
                                                   {"МКССтШп-4Х4", 200}, {"МКССтШп-7Х4", 300}, {"МКСАБп-1Х4", 200},
                                                   {"МКТСБ-4", 300},     {"МКТАБ-4", 300},     {"ТГ-30Х2Х0.5", 0}};
        for (const auto &[cable, risesAbove] : rows)
            QTest::newRow(cable) << QString::fromUtf8(cable) << risesAbove;
    }

    void screeningRisesAsTold()
    {
        QFETCH(QString, cable);
        QFETCH(int, risesAbove);
        const QString words = HelpWords();
        QVERIFY(words.contains(QStringLiteral(
            "От 50 до 200 Гц КЗД каждого кабеля убывает или не меняется, и на 200 Гц он у всех девяти меньше, чем на "
            "50 Гц.")));
        QVERIFY(words.contains(QStringLiteral(
            "у семи кабелей из девяти КЗД снова растёт — у МКССтШп-4Х4 и МКСАБп-1Х4 выше 200 Гц, у МКССтШп-7Х4, "
            "МКТСБ-4 и МКТАБ-4 выше 300 Гц, у МКСБ-4Х4 и МКСАБп-4Х4 выше 400 Гц. С ростом частоты только убывают КЗД "
            "МКСАШп-4Х4 и ТГ-30Х2Х0.5.")));
        QVERIFY(
            words.contains(QStringLiteral("на любой частоте от 501 до 1000 Гц она показывает значение для 1000 Гц")));
        QVERIFY(Factor(cable, 200) < Factor(cable, 50));
        for (int f = 51; f <= (risesAbove ? risesAbove : 1000); ++f)
            QVERIFY2(Factor(cable, f) <= Factor(cable, f - 1), qPrintable(QString::number(f)));
        if (risesAbove)
            QVERIFY(Factor(cable, risesAbove + 1) > Factor(cable, risesAbove));
        for (int f = 501; f <= 1000; ++f)
            QCOMPARE(Factor(cable, f), Factor(cable, 1000));
    }

    // The list of the cables names each one's sheath; Part II's groups, as
    // the help gives them and as the program measures, follow that metal.
    void sheathMetalsAsTold_data()
    {
        QTest::addColumn<QString>("cable");
        QTest::addColumn<QString>("metal"); // as the help names the sheath
        QTest::addColumn<int>("group");     // the program's group of that metal
        const QList<QPair<const char *, int>> rows{{"МКСБ-4Х4", 0},    {"МКСАШп-4Х4", 1},  {"МКСАБп-4Х4", 1},
                                                   {"МКССтШп-4Х4", 2}, {"МКССтШп-7Х4", 2}, {"МКСАБп-1Х4", 1},
                                                   {"МКТСБ-4", 0},     {"МКТАБ-4", 1},     {"ТГ-30Х2Х0.5", 0}};
        const QStringList metals{"свинцовая", "алюминиевая", "стальная"};
        for (const auto &[cable, group] : rows)
            QTest::newRow(cable) << QString::fromUtf8(cable) << metals[group] << group;
    }

    void sheathMetalsAsTold()
    {
        QFETCH(QString, cable);
        QFETCH(QString, metal);
        QFETCH(int, group);
        const QStringList markings = SectionLines(QStringLiteral("Марки кабелей"));
        const auto item = std::find_if(markings.begin(), markings.end(), [&cable](const QString &line) {
            return line.startsWith(QStringLiteral("• ") + cable + QStringLiteral(" — "));
        });
        QVERIFY2(item != markings.end(), qPrintable(cable));
        QVERIFY2(item->contains(QStringLiteral("оболочка ") + metal), qPrintable(*item));

        const QRegularExpression groups(QStringLiteral("три группы по металлу оболочки: (.*?)\\. "));
        const QRegularExpressionMatch match = groups.match(HelpWords());
        QVERIFY(match.hasMatch());
        bool named = false;
        for (const QString &part : match.captured(1).split(QStringLiteral("; ")))
            if (part.startsWith(metal + QStringLiteral(" — ")))
                named = part.mid(metal.size() + 3).split(QStringLiteral(", ")).contains(cable);
        QVERIFY2(named, qPrintable(match.captured(1)));
        QCOMPARE(CableGroup(cable.toStdString()), group);
    }

    // Part II as the help tells it: U об proportional to U вых, ten times
    // smaller on aluminium than on steel and some 27 times smaller than on lead.
    void sheathRatiosAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral(
            "у алюминиевых оболочек оно в 10 раз меньше, чем у стальных, и примерно в 27 раз меньше, чем у "
            "свинцовых")));
        const auto ratio = [](const QString &cable, int volts) {
            return SheathVoltage(CableGroup(cable.toStdString()), std::to_string(volts)) / volts;
        };
        for (const QString &cable : Cables())
            for (int volts = 6; volts <= 25; ++volts)
                QCOMPARE(ratio(cable, volts), ratio(cable, 5));
        QCOMPARE(qRound(ratio(QStringLiteral("МКССтШп-4Х4"), 5) / ratio(QStringLiteral("МКСАШп-4Х4"), 5)), 10);
        QCOMPARE(qRound(ratio(QStringLiteral("МКСБ-4Х4"), 5) / ratio(QStringLiteral("МКСАШп-4Х4"), 5)), 27);
    }

    // The ranges of Part I's factors that the help quotes, over every whole
    // frequency the program measures.
    void factorRangesAsTold_data()
    {
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("cable");
        QTest::addColumn<double>("least");
        QTest::addColumn<double>("most");
        const QString steel = QStringLiteral("Стальная оболочка экранирует слабо: КЗД МКССтШп-4Х4 — от 0,80 до 0,95, "
                                             "почти как у голой свинцовой оболочки ТГ-30Х2Х0.5 (от 0,70 до 0,98); у "
                                             "МКССтШп-7Х4, большего в диаметре, — от 0,34 до 0,79.");
        QTest::newRow("steel, four quads") << steel << "МКССтШп-4Х4" << 0.80 << 0.95;
        QTest::newRow("bare lead") << steel << "ТГ-30Х2Х0.5" << 0.70 << 0.98;
        QTest::newRow("steel, seven quads") << steel << "МКССтШп-7Х4" << 0.34 << 0.79;
        const QString partII = QStringLiteral(
            "По КЗД стальная оболочка МКССтШп-4Х4 (от 0,80 до 0,95) экранирует хуже свинцовой оболочки МКСБ-4Х4 (от "
            "0,35 до 0,76)");
        QTest::newRow("Part II: steel") << partII << "МКССтШп-4Х4" << 0.80 << 0.95;
        QTest::newRow("Part II: lead") << partII << "МКСБ-4Х4" << 0.35 << 0.76;
        const QString sameVoltage =
            QStringLiteral("МКТАБ-4 (КЗД от 0,06 до 0,21) и МКСАШп-4Х4 (КЗД от 0,32 до 0,56) дают одно и то же U об.");
        QTest::newRow("Part II: МКТАБ-4") << sameVoltage << "МКТАБ-4" << 0.06 << 0.21;
        QTest::newRow("Part II: МКСАШп-4Х4") << sameVoltage << "МКСАШп-4Х4" << 0.32 << 0.56;
    }

    void factorRangesAsTold()
    {
        QFETCH(QString, words);
        QFETCH(QString, cable);
        QFETCH(double, least);
        QFETCH(double, most);
        QVERIFY2(HelpWords().contains(words), qPrintable(words));
        double lowest = 1;
        double highest = 0;
        for (int f = 50; f <= 1000; ++f) {
            lowest = std::min(lowest, Factor(cable, f));
            highest = std::max(highest, Factor(cable, f));
        }
        QCOMPARE(lowest, least);
        QCOMPARE(highest, most);
    }

    // The one steel sheath that screens better than the bare aluminium one,
    // and only in the band the help names.
    void largerSteelAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Только стальная оболочка большего кабеля МКССтШп-7Х4 примерно от 180 до 400 Гц экранирует лучше "
            "МКСАШп-4Х4.")));
        const QString steel = QStringLiteral("МКССтШп-7Х4");
        const QString aluminium = QStringLiteral("МКСАШп-4Х4");
        for (int f = 50; f <= 1000; ++f) {
            const bool better = Factor(steel, f) < Factor(aluminium, f);
            if (f >= 190 && f <= 390)
                QVERIFY2(better, qPrintable(QString::number(f)));
            else if (f < 180 || f >= 400)
                QVERIFY2(!better, qPrintable(QString::number(f)));
        }
        for (const QString &cable : Cables())
            if (cable != steel && cable.contains(QStringLiteral("Ст")))
                for (int f = 50; f <= 1000; ++f)
                    QVERIFY(Factor(cable, f) > Factor(aluminium, f));
    }

    // Part II's figures as the help gives them: one coefficient per sheath
    // metal, the same for every cable of its group and every voltage, that
    // Part I's factors do not give: steel worse than lead by its factor,
    // yet a lower voltage on it; two aluminium cables of very different
    // factors with one voltage; aluminium 27 times below lead, but by its
    // factor only some 3 to 6.5 times below lead on cables of one design.
    void sheathFiguresAsTold()
    {
        const QString words = HelpWords();
        const QString coefficients = QStringLiteral(
            "U об = k · U вых, где k = 0,32 для свинцовой оболочки, 0,12 для стальной и 0,012 для алюминиевой");
        QCOMPARE(words.count(coefficients), 2);
        for (const QString &phrase :
             {QStringLiteral("а напряжение на стальной оболочке в 2,7 раза меньше, чем на свинцовой."),
              QStringLiteral("Напряжение на алюминиевой оболочке в 27 раз меньше, чем на свинцовой, а КЗД алюминиевой "
                             "оболочки меньше КЗД свинцовой у кабелей одного устройства лишь примерно в 3–6,5 раза "
                             "(МКСАБп-4Х4 и МКСБ-4Х4, МКТАБ-4 и МКТСБ-4)."),
              QStringLiteral("Насыщения стали стенд не показывает: U об пропорционально U вых и у стальных оболочек, "
                             "при любом напряжении генератора от 5 до 25 В.")})
            QVERIFY2(words.contains(phrase), qPrintable(phrase));

        const auto coefficient = [](const QString &cable) {
            return SheathVoltage(CableGroup(cable.toStdString()), "25") / 25;
        };
        const QMap<QString, double> byMetal{{"МКСБ-4Х4", 0.32},    {"МКТСБ-4", 0.32},     {"ТГ-30Х2Х0.5", 0.32},
                                            {"МКСАШп-4Х4", 0.012}, {"МКСАБп-4Х4", 0.012}, {"МКСАБп-1Х4", 0.012},
                                            {"МКТАБ-4", 0.012},    {"МКССтШп-4Х4", 0.12}, {"МКССтШп-7Х4", 0.12}};
        for (const QString &cable : Cables())
            for (int volts = 5; volts <= 25; ++volts)
                QCOMPARE(SheathVoltage(CableGroup(cable.toStdString()), std::to_string(volts)),
                         byMetal.value(cable) * volts);
        QCOMPARE(qRound(10 * coefficient("МКСБ-4Х4") / coefficient("МКССтШп-4Х4")), 27);
        for (int f = 50; f <= 1000; ++f)
            QVERIFY(Factor("МКССтШп-4Х4", f) > Factor("МКСБ-4Х4", f));
        double least = 100;
        double most = 0;
        for (const auto &[aluminium, lead] : {std::pair{"МКСАБп-4Х4", "МКСБ-4Х4"}, std::pair{"МКТАБ-4", "МКТСБ-4"}}) {
            QCOMPARE(coefficient(aluminium), coefficient("МКСАШп-4Х4"));
            for (int f = 50; f <= 1000; ++f) {
                least = std::min(least, Factor(lead, f) / Factor(aluminium, f));
                most = std::max(most, Factor(lead, f) / Factor(aluminium, f));
            }
        }
        QCOMPARE(qRound(least), 3);
        QCOMPARE(qRound(10 * most), 65);
    }

    // 8 to 12 questions, numbered, and as many answers in a section of their own.
    void questionsAnswered()
    {
        const QStringList questions = SectionLines(QStringLiteral("Контрольные вопросы"));
        const QStringList answers = SectionLines(QStringLiteral("Ответы на контрольные вопросы"));
        QVERIFY2(questions.size() >= 8 && questions.size() <= 12, qPrintable(QString::number(questions.size())));
        QCOMPARE(answers.size(), questions.size());
        for (int i = 0; i < questions.size(); ++i) {
            const QString number = QString::number(i + 1) + QStringLiteral(". ");
            QVERIFY2(questions[i].startsWith(number), qPrintable(questions[i]));
            QVERIFY2(answers[i].startsWith(number), qPrintable(answers[i]));
        }
    }

    // Each book of «Литература» with its authors, title, place, publisher and year.
    void literature()
    {
        const QStringList books = SectionLines(QStringLiteral("Литература"));
        QVERIFY(!books.isEmpty());
        const QRegularExpression book(
            QStringLiteral(R"(^\d+\. ([А-Я][а-я]+ [А-Я]\. [А-Я]\.(, )?)+ [А-Я].+ — (М|Л)\.: [^,]+, (19|20)\d\d\.$)"));
        for (const QString &line : books)
            QVERIFY2(book.match(line).hasMatch(), qPrintable(line));
    }

    // "Ввести частоты" is unavailable from its press on; "Отмена" makes it
    // available again, and once five frequencies are in, only "Сброс" does.
    void frequencyButtonAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral(
            "С нажатия кнопка недоступна. Снова доступной её делает «Отмена» в окошке ввода, а после пятой частоты — "
            "только «Сброс».")));
        Form1->show();
        click(Form1->BitBtn3);
        QVERIFY(!Form1->BitBtn3->isEnabled());
        enterAll(Form2, {"50", "80"});
        click(Form2->BitBtn2);
        QVERIFY(Form1->BitBtn3->isEnabled());
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "80", "100", "200", "300"});
        QVERIFY(!Form2->isVisible());
        waitForTicks();
        QVERIFY(!Form1->BitBtn3->isEnabled());
        choose(Form1->cb1, "МКСБ-4Х4");
        clickEnabled(Form1->bb2);
        waitForTicks();
        QVERIFY(!Form1->BitBtn3->isEnabled());
        click(Form1->BitBtn1);
        QVERIFY(Form1->BitBtn3->isEnabled());
    }

    // "Сброс" empties the "U вых, В" row but keeps the voltages: Part II
    // measures with them once both cables are chosen again.
    void resetKeepsVoltagesAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Напряжения второй части остаются: строка «U вых, В» становится пустой, но «Измерить» во второй части, "
            "когда снова выбраны оба кабеля, измеряет с теми же напряжениями.")));
        click(Form3->BitBtn1);
        enterAll(Form4, {"5", "7", "12", "13", "25"});
        click(Form1->BitBtn1);
        waitForTicks();
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
        QVERIFY(!Form3->BitBtn1->isEnabled());
        choose(Form3->cb1, "МКСАБп-1Х4");
        choose(Form3->cb2, "МКСБ-4Х4");
        clickEnabled(Form3->Bb1);
        const QLocale locale;
        QCOMPARE(row(Form3->sg1, 1), (QStringList{"0.06", "0.084", "0.144", "0.156", "0.3"})
                                         .replaceInStrings(QStringLiteral("."), locale.decimalPoint()));
        QCOMPARE(row(Form3->sg1, 0), QStringList(5, QString()));
    }

    // Closing a part's window, as the window manager asks (Alt+F4), ends the
    // program as "Выход" does; so does closing the start screen.
    void closingEndsAsTold_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("Part I") << "Part I";
        QTest::newRow("Part II") << "Part II";
        QTest::newRow("start screen") << "start screen";
    }

    void closingEndsAsTold()
    {
        QFETCH(QString, window);
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Закрыть окно первой или второй части (например, Alt+F4) — то же, что «Выход». Закрыть заставку — тоже "
            "завершить программу.")));
        QWidget *form = WindowNamed(window);
        form->show();
        requestClose(form);
        QVERIFY(IsTerminated());
    }

    // The entry dialogs' conversion error, in the words the help quotes.
    void conversionMessagesAsTold_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("letters for a frequency") << "frequency"
                                                 << "abc"
                                                 << "'abc' is not a valid integer value.";
        QTest::newRow("a fraction for a voltage") << "voltage"
                                                  << "12,5"
                                                  << "'12,5' is not a valid integer value.";
        QTest::newRow("a blank after the number") << "frequency"
                                                  << "100 "
                                                  << "'100 ' is not a valid integer value.";
    }

    void conversionMessagesAsTold()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QVERIFY(HelpWords().contains(QStringLiteral("«'…' is not a valid integer value.»")));
        QVERIFY(
            HelpWords().contains(QStringLiteral("Это собственный текст платформы программы, он оставлен как есть")));
        if (dialog == QLatin1String("frequency")) {
            click(Form1->BitBtn3);
            enter(Form2, text);
        } else {
            click(Form3->BitBtn1);
            enter(Form4, text);
        }
        QCOMPARE(takeBoxes(), QList<ShownBox>{standardError(message)});
    }

    // Nine cables measured in each part take more than one A4 page.
    void protocolPagesAsTold()
    {
        QVERIFY(HelpWords().contains(QStringLiteral("Протокол — одна или несколько страниц A4")));
        click(Form1->BitBtn3);
        enterAll(Form2, {"50", "80", "100", "200", "300"});
        click(Form3->BitBtn1);
        enterAll(Form4, {"5", "7", "12", "13", "25"});
        for (int i = 0; i < Form1->cb1->count(); ++i) {
            choose(Form1->cb1, Form1->cb1->itemText(i));
            choose(Form3->cb1, Form1->cb1->itemText(i));
            choose(Form3->cb2, Form1->cb1->itemText(0));
            clickEnabled(Form1->bb2);
            clickEnabled(Form3->Bb1);
        }
        const QByteArray pdf = report::ProtocolPdf(Session->Protocol());
        const qsizetype pages = QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b")));
        QVERIFY2(pages > 1, qPrintable(QString::number(pages)));
    }

    // The save dialogs start in the documents folder, or, without one, in
    // the home folder.
    void suggestedFolderAsTold_data()
    {
        QTest::addColumn<bool>("documents");
        QTest::newRow("a documents folder") << true;
        // Windows' Documents is a known folder of every user's, found through
        // the shell, not through HOME; it can be moved but not be missing.
#ifndef Q_OS_WIN
        QTest::newRow("no documents folder") << false;
#endif
    }

    void suggestedFolderAsTold()
    {
        QFETCH(bool, documents);
        QVERIFY(HelpWords().contains(QStringLiteral(
            "Предлагается «Протокол ЛР14.pdf» в папке документов, а если такой папки нет — в домашней папке")));
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const QByteArray oldHome = qgetenv("HOME");
        const QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral(".config"))));
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (documents)
            QVERIFY(QDir().mkpath(folder));
        const QString suggested = report::SuggestedProtocolPath();
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
        QCOMPARE(suggested, QDir(documents ? folder : home.path()).filePath(QStringLiteral("Протокол ЛР14.pdf")));
    }

    // Open when a modal run starts, the help is inert during it, as every
    // window is; F1 in the run's window shows it again, usable.
    void modalRun()
    {
        Form5->show();
        Form5->activateWindow();
        PressF1(Form5);
        HelpWindow *help = ExistingHelpWindow();
        QVERIFY(help->isEnabled());
        runModal([] { click(Form5->BitBtn1); },
                 [help] {
                     QVERIFY(help->isVisible());
                     QVERIFY(!help->isEnabled());
                     requestClose(help);
                     QVERIFY(help->isVisible());

                     PressF1(Form1);
                     QVERIFY(help->isEnabled());
                     // Into Part II: the help, open at its start, is inert
                     // there, and usable again back in Part I.
                     later([help] {
                         QVERIFY(Form3->InModalRun());
                         QVERIFY(!help->isEnabled());
                         click(Form3->BitBtn2);
                     });
                     click(Form1->BitBtn2);
                     QVERIFY(help->isEnabled());
                     requestClose(help);
                     QVERIFY(!help->isVisible());
                     click(Form1->BitBtn4);
                 });
        QVERIFY(IsTerminated());
    }
};

LAB14_UI_TEST_MAIN(TestHelp)

#include "tst_help.moc"
