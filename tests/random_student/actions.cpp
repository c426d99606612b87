// The random student's repertoire: what the student may do in the windows
// on screen, each step drawn from the dice, and the texts typed.

#include "randomstudent.h"

#include "help/helpwindow.h"
#include "model/screening.h"
#include "model/variants.h"
#include "platform/resultsgrid.h"
#include "report/cablenames.h"
#include "report/chartwindow.h"
#include "windows/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"
#include "windows/Unit5.h"
#include "windows/labsession.h"
#include "windows/resultsmenu.h"
#include "windows/studentdialog.h"

#include <QAbstractItemView>
#include <QChartView>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPrinterInfo>
#include <QTextBrowser>
#include <QWindow>

using namespace student;

namespace {

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char *name;
};

// clang-format off
const QList<Key> EditKeys = {
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},     {Qt::Key_Enter, Qt::KeypadModifier, "keypad Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"}, {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},          {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},            {Qt::Key_Down, Qt::NoModifier, "Down"},
};
// clang-format on

// Down through the menu to the item of that text, then Enter, as a student
// reading the items does.
void ChooseMenuItem(QMenu *menu, const QString &text)
{
    for (int i = 0; i < menu->actions().size(); ++i) {
        if (menu->activeAction() && menu->activeAction()->text() == text)
            break;
        QTest::keyClick(menu, Qt::Key_Down);
    }
    QTest::keyClick(menu, Qt::Key_Return);
}

QString Cable(int index)
{
    return report::CableNames().at(index);
}

} // namespace

QList<Candidate> TestRandomStudent::candidates()
{
    QList<Candidate> list;
    for (QWidget *window : {static_cast<QWidget *>(Form5), static_cast<QWidget *>(Form1), static_cast<QWidget *>(Form2),
                            static_cast<QWidget *>(Form3), static_cast<QWidget *>(Form4)})
        if (window->isVisible())
            addWindowSteps(list, window);
    auto usable = [](QWidget *widget) { return widget->isVisible() && widget->isEnabled(); };
    if (usable(Form2))
        addDialogSteps(list, Form2, Form2->Edit1, 50, 1000);
    if (usable(Form4))
        addDialogSteps(list, Form4, Form4->e1, 5, 25);
    for (QComboBox *box : {Form1->cb1, Form3->cb1, Form3->cb2})
        if (usable(box))
            addCableBoxSteps(list, box);
    for (ExerciseForm *form : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)}) {
        if (usable(form))
            addResultsSteps(list, form);
        if (ResultsMenu::Of(form)->ChartWindow() && usable(ResultsMenu::Of(form)->ChartWindow()))
            addChartSteps(list, form);
    }
    if (StudentDialog *student = Session->StudentWindow()) {
        if (student != m_studentDialog)
            watchStudent(student);
        if (usable(student)) {
            addWindowSteps(list, student);
            addStudentSteps(list, student);
        }
    }
    addHelpSteps(list);
    for (ExerciseForm *window : {static_cast<ExerciseForm *>(Form1), static_cast<ExerciseForm *>(Form3)})
        if (usable(window))
            addProtocolSteps(list, window);
    return list;
}

double TestRandomStudent::buttonWeight(const QAbstractButton *button) const
{
    if (button == Form1->BitBtn4 || button == Form3->BitBtn4)
        return 0.02; // «Выход»: sessions long enough to get somewhere
    if (button == Form1->BitBtn2 || button == Form3->BitBtn2)
        return 0.6; // switches between the parts
    if (button == Form1->BitBtn1)
        return 0.4; // «Сброс»
    if (button == Form2->BitBtn2 || button == Form4->BitBtn2)
        return 0.3; // «Отмена»
    return 1.5;
}

void TestRandomStudent::addWindowSteps(QList<Candidate> &list, QWidget *window)
{
    // A close request from outside, disabled windows included.
    const bool dialog = window == Form2 || window == Form4;
    const bool enabled = window->isEnabled();
    list << Candidate{dialog || !enabled ? 0.3 : 0.01, [this, window, enabled] {
                          return Step{QStringLiteral("close request on ") + nameOf(window), [this, window, enabled] {
                                          requestClose(window);
                                          // Closing the start screen ends the program.
                                          if (window == Form5 && enabled)
                                              m_expected.stage = Stage::Terminated;
                                      }};
                      }};
    addButtonSteps(list, window);
    if (enabled)
        addKeySteps(list, window);
}

void TestRandomStudent::addButtonSteps(QList<Candidate> &list, QWidget *window)
{
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // The window's own; a chart window is a child of its exercise window.
        if (!button->isVisible() || button->window() != window)
            continue;
        QPointer<QAbstractButton> target(button);
        if (!button->isEnabled()) {
            // Clicks on what is disabled or inert do nothing.
            list << Candidate{
                0.2,
                [this, target] {
                    return Step{QStringLiteral("click disabled ") + nameOf(target), [target] { click(target); }};
                },
                window};
            continue;
        }
        list << Candidate{buttonWeight(button),
                          [this, target] {
                              return Step{QStringLiteral("click ") + nameOf(target), [target] { click(target); }};
                          },
                          window};
    }
}

// A key on a control the student has put the focus on: Enter and Space on a
// button, Tab onwards from there, the arrows in a grid, and the rest.
void TestRandomStudent::addKeySteps(QList<Candidate> &list, QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *control : window->findChildren<QWidget *>()) {
        const bool focusable = qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)
                               || dynamic_cast<ResultsGrid *>(control)
                               || (qobject_cast<QLineEdit *>(control) && !qobject_cast<QComboBox *>(control->parent()));
        if (focusable && control->isVisible() && control->isEnabled() && control->window() == window)
            controls << control;
    }
    if (!controls.isEmpty()) {
        list << Candidate{1.0,
                          [this, controls] {
                              QWidget *target = m_dice.pick(controls);
                              const Key key = m_dice.pick(EditKeys);
                              return Step{QStringLiteral("%1 on %2").arg(key.name, nameOf(target)), [target, key] {
                                              target->setFocus(Qt::MouseFocusReason);
                                              QTest::keyClick(target->focusProxy() ? target->focusProxy() : target,
                                                              key.key, key.modifiers);
                                          }};
                          },
                          window};
    }
    if (ResultsGrid *grid = window->findChild<ResultsGrid *>()) {
        list << Candidate{0.1,
                          [this, grid] {
                              return Step{QStringLiteral("click ") + nameOf(grid), [grid] { click(grid); }};
                          },
                          window};
    }
}

// Ways of emptying a text before typing, or of typing over what is there.
QString TestRandomStudent::clearing(int how)
{
    switch (how) {
    case 0: return QStringLiteral("after Ctrl+A");
    case 1: return QStringLiteral("after End and 15 Backspace");
    case 2: return QStringLiteral("after Home, Shift+End");
    default: return QStringLiteral("over what is there");
    }
}

void TestRandomStudent::clearText(QWidget *target, int how)
{
    switch (how) {
    case 0: QTest::keyClick(target, Qt::Key_A, Qt::ControlModifier); break;
    case 1:
        QTest::keyClick(target, Qt::Key_End);
        for (int i = 0; i < 15; ++i)
            QTest::keyClick(target, Qt::Key_Backspace);
        break;
    case 2:
        QTest::keyClick(target, Qt::Key_Home);
        QTest::keyClick(target, Qt::Key_End, Qt::ShiftModifier);
        break;
    default: break;
    }
}

void TestRandomStudent::addDialogSteps(QList<Candidate> &list, EntryDialog *dialog, QLineEdit *edit, int minimum,
                                       int maximum)
{
    // Type a value and enter it: the way the exercise goes on.
    list << Candidate{6.0, [this, dialog, edit, minimum, maximum] { return typeValue(dialog, edit, minimum, maximum); },
                      dialog};
    // Keys in the edit box.
    list << Candidate{1.0,
                      [this, edit] {
                          const Key key = m_dice.pick(EditKeys);
                          return Step{QStringLiteral("%1 in %2").arg(key.name, nameOf(edit)), [edit, key] {
                                          edit->setFocus(Qt::MouseFocusReason);
                                          QTest::keyClick(edit, key.key, key.modifiers);
                                      }};
                      },
                      dialog};
    // Random text without entering it.
    list << Candidate{0.5,
                      [this, edit] {
                          const QString text = randomText(1 + m_dice.below(12));
                          return Step{QStringLiteral("type %1 into %2").arg(Shorten(text), nameOf(edit)), [edit, text] {
                                          edit->setFocus(Qt::MouseFocusReason);
                                          type(edit, text);
                                      }};
                      },
                      dialog};
}

Step TestRandomStudent::typeValue(EntryDialog *dialog, QLineEdit *edit, int minimum, int maximum)
{
    const QString text = valueText(minimum, maximum);
    const int clearing = m_dice.below(5);
    const int ending = m_dice.below(10);
    const QString ends = ending < 6   ? QStringLiteral(", Enter")
                         : ending < 7 ? QStringLiteral(", keypad Enter")
                         : ending < 9 ? QStringLiteral(", click «Ввести»")
                                      : QString();
    return Step{QStringLiteral("type %1 into %2 %3%4")
                    .arg(Shorten(text), nameOf(edit), TestRandomStudent::clearing(clearing), ends),
                [dialog, edit, text, clearing, ending] {
                    edit->setFocus(Qt::MouseFocusReason);
                    clearText(edit, clearing);
                    type(edit, text);
                    if (ending < 6)
                        QTest::keyClick(edit, Qt::Key_Return);
                    else if (ending < 7)
                        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
                    else if (ending < 9)
                        click(dialog->BitBtn1);
                }};
}

void TestRandomStudent::addCableBoxSteps(QList<Candidate> &list, QComboBox *box)
{
    list << Candidate{3.0, [this, box] { return chooseFromList(box); }, box->window()};
    list << Candidate{1.5,
                      [this, box] {
                          const QString text = m_dice.chance(60) ? Cable(m_dice.below(CableCount)) : cableText();
                          const int clearing = m_dice.below(5);
                          const bool enter = m_dice.chance(30);
                          return typeInto(box, box->lineEdit(), text, clearing, enter);
                      },
                      box->window()};
    list << Candidate{1.0,
                      [this, box] {
                          const Key key = m_dice.pick(EditKeys);
                          QWidget *target = m_dice.chance(70) ? static_cast<QWidget *>(box->lineEdit()) : box;
                          return Step{QStringLiteral("%1 in %2").arg(key.name, nameOf(box)), [box, target, key] {
                                          box->setFocus(Qt::MouseFocusReason);
                                          QTest::keyClick(target, key.key, key.modifiers);
                                      }};
                      },
                      box->window()};
}

// F1 in any usable window opens the help; Escape or a close request closes it.
void TestRandomStudent::addHelpSteps(QList<Candidate> &list)
{
    HelpWindow *help = ExistingHelpWindow();
    QList<QWidget *> windows{Form5,
                             Form1,
                             Form2,
                             Form3,
                             Form4,
                             ResultsMenu::Of(Form1)->ChartWindow(),
                             ResultsMenu::Of(Form3)->ChartWindow(),
                             Session->StudentWindow()};
    if (help)
        windows << help;
    windows.removeAll(nullptr);
    for (QWidget *window : windows) {
        if (!window->isVisible() || !window->isEnabled())
            continue;
        list << Candidate{0.1,
                          [this, window] {
                              return Step{QStringLiteral("F1 in ") + nameOf(window), [this, window] {
                                              QWidget *focus = window->focusWidget();
                                              QTest::keyClick(focus && focus->isEnabled() ? focus : window, Qt::Key_F1);
                                              m_expected.helpOpen = true;
                                              m_expected.helpInertI = m_expected.helpInertII = false;
                                              m_expected.helpInertStudent = false;
                                              ++m_stats["help opened"];
                                              expectBoxes({}, QStringLiteral("F1"));
                                          }};
                          },
                          window};
    }
    if (!help || !help->isVisible())
        return;
    const bool usable = help->isEnabled();
    if (usable) {
        list << Candidate{0.3,
                          [this, help] {
                              return Step{QStringLiteral("Escape in the help"), [this, help] {
                                              QTest::keyClick(help->Text, Qt::Key_Escape);
                                              m_expected.helpOpen = false;
                                          }};
                          },
                          help};
    }
    list << Candidate{0.1, [this, help, usable] {
                          return Step{QStringLiteral("close request on the help"), [this, help, usable] {
                                          requestClose(help);
                                          if (usable)
                                              m_expected.helpOpen = false;
                                      }};
                      }};
}

// "Печать протокола…" and "Сохранить протокол в PDF…", by their keys or from
// the results menu; "Справка", the menu's last item; and "Студент и
// вариант…".
void TestRandomStudent::addProtocolSteps(QList<Candidate> &list, ExerciseForm *window)
{
    const bool printers = !QPrinterInfo::availablePrinters().isEmpty();
    list << Candidate{0.2, [this, window, printers] { return protocolStep(window, printers); }, window};
}

Step TestRandomStudent::protocolStep(ExerciseForm *window, bool printers)
{
    // 0 print, 1 save, 2 help, 3 the student; by the key or from the menu.
    const int item = printers ? 1 + m_dice.below(3) : m_dice.below(4);
    const bool fromMenu = m_dice.chance(40);
    const int answer = m_dice.below(10);
    QString path;
    QString how = item == 0   ? QStringLiteral("print")
                  : item == 2 ? QStringLiteral("help")
                  : item == 3 ? QStringLiteral("«Студент и вариант…»")
                              : QStringLiteral("save");
    if (item == 1) {
        // Mostly a new file, sometimes one saved before, the folder itself,
        // or the dialog cancelled.
        if (answer < 5)
            path = m_protocolFolder.filePath(QStringLiteral("протокол %1.pdf").arg(m_protocolsSaved));
        else if (answer < 7)
            path = m_protocolFolder.filePath(QStringLiteral("протокол 0.pdf"));
        else if (answer < 8)
            path = m_protocolFolder.path();
        how += path.isEmpty() ? QStringLiteral(", cancelled") : QStringLiteral(" as ") + Shorten(path);
    }
    return Step{
        QStringLiteral("%1 in %2 %3")
            .arg(how, nameOf(window), fromMenu ? QStringLiteral("from the menu") : QStringLiteral("by its key")),
        [this, window, item, fromMenu, path, answer] { useProtocol(window, item, fromMenu, path, answer); }};
}

void TestRandomStudent::useProtocol(ExerciseForm *window, int item, bool fromMenu, const QString &path, int answer)
{
    if (item == 3) {
        // A modal run: the key returns once the dialog is closed, many
        // events later.
        m_expected.studentOpen = true;
        m_expected.helpInertStudent = m_expected.helpOpen;
        ++m_stats["student dialog opened"];
        if (fromMenu) {
            QTest::keyClick(window, Qt::Key_Menu);
            if (QMenu *menu = ResultsMenu::Of(window)->Menu(); menu && menu->isVisible())
                ChooseMenuItem(menu, QStringLiteral("Студент и вариант…"));
            else
                fail(QStringLiteral("the Menu key opened no menu"));
        } else {
            QTest::keyClick(window, Qt::Key_I, Qt::ControlModifier);
        }
        return;
    }
    m_protocolPath = path;
    // A file saved before is replaced: at once, or after a first "Нет" that
    // brings the dialog back.
    const bool existed = QFileInfo(path).isFile();
    const bool refusedOnce = existed && answer == 5;
    if (refusedOnce)
        answerNext(QMessageBox::No);
    const int files = int(QDir(m_protocolFolder.path()).entryList(QDir::Files).size());
    if (fromMenu) {
        QTest::keyClick(window, Qt::Key_Menu);
        QMenu *menu = ResultsMenu::Of(window)->Menu();
        if (!menu || !menu->isVisible()) {
            fail(QStringLiteral("the Menu key opened no menu"));
            return;
        }
        static const QString items[] = {QStringLiteral("Печать протокола…"),
                                        QStringLiteral("Сохранить протокол в PDF…"), QStringLiteral("Справка")};
        ChooseMenuItem(menu, items[item]);
    } else {
        const Qt::Key key = item == 0 ? Qt::Key_P : item == 1 ? Qt::Key_S : Qt::Key_F1;
        QTest::keyClick(window, key, item == 2 ? Qt::NoModifier : Qt::ControlModifier);
    }
    protocolDone(item == 0   ? QStringLiteral("print")
                 : item == 1 ? QStringLiteral("save")
                             : QStringLiteral("help"),
                 path, files, existed ? (refusedOnce ? 2 : 1) : 0);
}

// In «Студент и вариант»: any text typed into a field, mostly a variant
// from 1 to 30, sometimes one out of range or no number; Enter accepts it.
void TestRandomStudent::addStudentSteps(QList<Candidate> &list, StudentDialog *dialog)
{
    list << Candidate{
        2.0,
        [this, dialog] {
            const int field = m_dice.below(3);
            QLineEdit *edit = field == 0 ? dialog->NameEdit : field == 1 ? dialog->GroupEdit : dialog->VariantEdit;
            const int roll = m_dice.below(10);
            QString text = field < 2 || roll >= 8 ? randomText(1 + m_dice.below(20))
                           : roll < 5             ? QString::number(1 + m_dice.below(VariantCount))
                           : roll < 7             ? QString::number(31 + m_dice.below(70))
                                                  : QString();
            const int clearing = m_dice.below(4);
            const bool enter = m_dice.chance(50);
            return typeInto(edit, edit, text, clearing, enter);
        },
        dialog};
}

// Types the text into edit, the focus on target (edit or its box), after
// clearing it so (clearing()), and then Enter if asked.
Step TestRandomStudent::typeInto(QWidget *target, QLineEdit *edit, const QString &text, int clearing, bool enter)
{
    return Step{QStringLiteral("type %1 into %2 %3%4")
                    .arg(Shorten(text), nameOf(target), TestRandomStudent::clearing(clearing),
                         enter ? QStringLiteral(", Enter") : QString()),
                [target, edit, text, clearing, enter] {
                    target->setFocus(Qt::MouseFocusReason);
                    clearText(edit, clearing);
                    type(edit, text);
                    if (enter)
                        QTest::keyClick(edit, Qt::Key_Return);
                }};
}

Step TestRandomStudent::chooseFromList(QComboBox *box)
{
    const int opening = m_dice.below(3);
    const int item = m_dice.below(CableCount);
    const int choosing = m_dice.below(5);
    const int downs = m_dice.below(CableCount + 2);
    QString what = QStringLiteral("open the list of %1 by %2")
                       .arg(nameOf(box), opening == 0   ? "F4"
                                         : opening == 1 ? "Alt+Down"
                                                        : "a click on the arrow");
    // The popup ignores a mouse release that follows soon after the click
    // that opened it, so after a click on the arrow the choice is by keys.
    if (choosing <= 1 && opening != 2)
        what += QStringLiteral(", click ") + Shorten(Cable(item));
    else if (choosing <= 3)
        what += QStringLiteral(", Down ×%1, Enter").arg(downs);
    else
        what += QStringLiteral(", Escape");
    return Step{what, [box, opening, item, choosing, downs] { openAndChoose(box, opening, item, choosing, downs); }};
}

// opening: 0 F4, 1 Alt+Down, 2 a click on the arrow; choosing: 0 and 1 a
// click on the item (after the keys only), 2 and 3 Down and Enter, 4 Escape.
void TestRandomStudent::openAndChoose(QComboBox *box, int opening, int item, int choosing, int downs)
{
    box->setFocus(Qt::MouseFocusReason);
    if (opening == 0)
        QTest::keyClick(box, Qt::Key_F4);
    else if (opening == 1)
        QTest::keyClick(box, Qt::Key_Down, Qt::AltModifier);
    else
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(box->width() - 6, box->height() / 2));
    QAbstractItemView *view = box->view();
    if (!view->isVisible())
        return;
    if (choosing <= 1 && opening != 2) {
        const QModelIndex index = box->model()->index(item, 0);
        view->scrollTo(index);
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
        // Events come faster than a hand: a release too soon after an earlier
        // click on the arrow is not taken as a choice. The press has made the
        // item current, and Enter chooses it.
        if (view->isVisible())
            QTest::keyClick(view, Qt::Key_Return);
    } else if (choosing <= 3) {
        for (int i = 0; i < downs; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
    } else {
        QTest::keyClick(view, Qt::Key_Escape);
    }
    // Enter with no item highlighted leaves the list open; the student
    // closes it.
    if (view->isVisible())
        QTest::keyClick(view, Qt::Key_Escape);
}

void TestRandomStudent::addResultsSteps(QList<Candidate> &list, ExerciseForm *form)
{
    QList<QWidget *> controls;
    for (QWidget *control : form->findChildren<QWidget *>())
        if ((qobject_cast<QAbstractButton *>(control) || qobject_cast<QComboBox *>(control)) && control->isVisible()
            && control->isEnabled() && control->window() == form)
            controls << control;
    if (controls.isEmpty())
        return;
    ResultsGrid *grid = form == Form1 ? Form1->sg1 : Form3->sg1;
    list << Candidate{0.4, [this, form, controls] { return copyByKey(form, controls); }, form};
    list << Candidate{0.2, [this, form, controls] { return copyAllByKey(form, controls); }, form};
    list << Candidate{0.3, [this, form, controls] { return chartByKey(form, controls); }, form};
    list << Candidate{0.3, [this, form, controls, grid] { return resultsMenu(form, controls, grid); }, form};
}

// Ctrl+C with the focus somewhere in the window: the table, or the selection
// of a cable box's edit.
Step TestRandomStudent::copyByKey(ExerciseForm *form, const QList<QWidget *> &controls)
{
    QWidget *target = m_dice.pick(controls);
    return Step{QStringLiteral("Ctrl+C on ") + nameOf(target), [this, form, target] {
                    target->setFocus(Qt::MouseFocusReason);
                    auto *box = qobject_cast<QComboBox *>(target);
                    const QString selected = box ? box->lineEdit()->selectedText() : QString();
                    QGuiApplication::clipboard()->setText(QStringLiteral("—"));
                    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier);
                    if (selected.isEmpty()) {
                        checkTableCopied(form, QStringLiteral("Ctrl+C"));
                    } else if (QGuiApplication::clipboard()->text() != selected) {
                        fail(QStringLiteral("Ctrl+C in %1 copied %2, not its selection %3")
                                 .arg(nameOf(box), Shorten(QGuiApplication::clipboard()->text()), Shorten(selected)));
                    }
                }};
}

// Ctrl+Shift+C with the focus somewhere in the window, also in a cable box
// with its text selected: every measurement of the part.
Step TestRandomStudent::copyAllByKey(ExerciseForm *form, const QList<QWidget *> &controls)
{
    QWidget *target = m_dice.pick(controls);
    const bool select = m_dice.chance(50);
    return Step{QStringLiteral("Ctrl+Shift+C on ") + nameOf(target), [this, form, target, select] {
                    target->setFocus(Qt::MouseFocusReason);
                    if (auto *box = qobject_cast<QComboBox *>(target); box && select)
                        box->lineEdit()->selectAll();
                    QGuiApplication::clipboard()->setText(QStringLiteral("—"));
                    QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
                    checkAllCopied(form, QStringLiteral("Ctrl+Shift+C"));
                }};
}

Step TestRandomStudent::chartByKey(ExerciseForm *form, const QList<QWidget *> &controls)
{
    QWidget *target = m_dice.pick(controls);
    return Step{QStringLiteral("Ctrl+G on ") + nameOf(target), [this, form, target] {
                    target->setFocus(Qt::MouseFocusReason);
                    QTest::keyClick(target, Qt::Key_G, Qt::ControlModifier);
                    chartOpen(form) = ResultsMenu::Of(form)->ChartWindow() != nullptr;
                }};
}

// The results menu, opened three ways, an item chosen or Escape.
Step TestRandomStudent::resultsMenu(ExerciseForm *form, const QList<QWidget *> &controls, ResultsGrid *grid)
{
    QWidget *target = m_dice.pick(controls);
    const int opening = m_dice.below(3);
    const int choice = m_dice.below(4);
    const QString how = opening == 0   ? QStringLiteral("the right button on ") + nameOf(grid)
                        : opening == 1 ? QStringLiteral("the Menu key on ") + nameOf(target)
                                       : QStringLiteral("Shift+F10 on ") + nameOf(target);
    const QString what = choice == 0   ? QStringLiteral("«Копировать таблицу»")
                         : choice == 1 ? QStringLiteral("«Копировать все измерения»")
                         : choice == 2 ? QStringLiteral("«График…»")
                                       : QStringLiteral("Escape");
    return Step{QStringLiteral("results menu by %1, %2").arg(how, what),
                [this, form, target, grid, opening, choice] { useResultsMenu(form, target, grid, opening, choice); }};
}

// opening: 0 the right button on the grid, 1 the Menu key, 2 Shift+F10;
// choice: 0 the table, 1 every measurement, 2 the chart, 3 Escape.
void TestRandomStudent::useResultsMenu(ExerciseForm *form, QWidget *target, ResultsGrid *grid, int opening, int choice)
{
    if (opening == 0) {
        QWindow *window = form->windowHandle();
        const QPoint at = window->mapFromGlobal(grid->viewport()->mapToGlobal(grid->viewport()->rect().center()));
        QTest::mouseClick(window, Qt::RightButton, {}, at);
    } else {
        target->setFocus(Qt::MouseFocusReason);
        if (opening == 1)
            QTest::keyClick(target, Qt::Key_Menu);
        else
            QTest::keyClick(target, Qt::Key_F10, Qt::ShiftModifier);
    }
    QMenu *menu = ResultsMenu::Of(form)->Menu();
    if (!menu || !menu->isVisible()) {
        fail(QStringLiteral("the results menu did not open"));
        return;
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("—"));
    if (choice == 3) {
        QTest::keyClick(menu, Qt::Key_Escape);
        return;
    }
    static const QString items[] = {QStringLiteral("Копировать таблицу"), QStringLiteral("Копировать все измерения"),
                                    QStringLiteral("График…")};
    ChooseMenuItem(menu, items[choice]);
    if (choice == 0)
        checkTableCopied(form, QStringLiteral("«Копировать таблицу»"));
    else if (choice == 1)
        checkAllCopied(form, QStringLiteral("«Копировать все измерения»"));
    else
        chartOpen(form) = ResultsMenu::Of(form)->ChartWindow() != nullptr;
}

void TestRandomStudent::addChartSteps(QList<Candidate> &list, ExerciseForm *form)
{
    report::ChartWindow *chart = ResultsMenu::Of(form)->ChartWindow();
    const QString name = nameOf(form) + QStringLiteral("'s chart");
    list << Candidate{0.3,
                      [this, chart, name] {
                          return Step{QStringLiteral("Ctrl+C on ") + name, [this, chart] {
                                          QGuiApplication::clipboard()->clear();
                                          QTest::keyClick(chart->View(), Qt::Key_C, Qt::ControlModifier);
                                          if (QGuiApplication::clipboard()->image().isNull())
                                              fail(QStringLiteral("Ctrl+C in the chart window copied no image"));
                                          ++m_stats["charts copied"];
                                      }};
                      },
                      chart};
    list << Candidate{0.3,
                      [this, form, chart, name] {
                          const bool escape = m_dice.chance(50);
                          return Step{(escape ? QStringLiteral("Escape on ") : QStringLiteral("close request on "))
                                          + name,
                                      [this, form, chart, escape] {
                                          if (escape)
                                              QTest::keyClick(chart->View(), Qt::Key_Escape);
                                          else
                                              requestClose(chart);
                                          chartOpen(form) = false;
                                      }};
                      },
                      chart};
    // Saving, into the scratch folder or under a regular file, where it
    // cannot succeed; by the button or by Ctrl+S.
    list << Candidate{
        0.1,
        [this, chart, name] {
            const bool possible = m_dice.chance(60);
            const bool button = m_dice.chance(50);
            return Step{
                QStringLiteral("save %1 %2 by %3")
                    .arg(name,
                         possible ? QStringLiteral("into the scratch folder") : QStringLiteral("under a regular file"),
                         button ? QStringLiteral("«Сохранить изображение…»") : QStringLiteral("Ctrl+S")),
                [this, chart, possible, button] { saveChart(chart, possible, button); }};
        },
        chart};
}

void TestRandomStudent::saveChart(report::ChartWindow *chart, bool possible, bool button)
{
    const QString file = m_scratch.filePath(QStringLiteral("file"));
    if (!QFile::exists(file)) {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly))
            fail(QStringLiteral("the scratch folder takes no file"));
    }
    m_savePath = possible ? m_scratch.filePath(QStringLiteral("chart.png")) : file + QStringLiteral("/chart.png");
    QFile::remove(m_savePath);
    if (button)
        click(chart->SaveButton());
    else
        QTest::keyClick(chart->View(), Qt::Key_S, Qt::ControlModifier);
    const QList<ShownBox> boxes = takeBoxes();
    if (possible) {
        if (!boxes.isEmpty() || QImageReader(m_savePath).format() != "png")
            fail(QStringLiteral("the chart was not saved as PNG into ") + m_savePath);
        ++m_stats["charts saved"];
    } else if (boxes.size() != 1 || boxes[0].caption != QStringLiteral("Ошибка")
               || !boxes[0].text.startsWith(QStringLiteral("Не удалось сохранить изображение в файл «"))) {
        fail(QStringLiteral("saving under a regular file showed %1 boxes").arg(boxes.size()));
    } else {
        ++m_stats["saves refused"];
    }
}

QString TestRandomStudent::valueText(int minimum, int maximum)
{
    const int roll = m_dice.below(20);
    return roll < 11 ? inRangeText(minimum, maximum) : oddValueText(roll, minimum, maximum);
}

// A value in range, in one of the forms the conversion reads.
QString TestRandomStudent::inRangeText(int minimum, int maximum)
{
    const int value = minimum + m_dice.below(maximum - minimum + 1);
    const QString decimal = QString::number(value);
    QString hex = QString::number(value, 16);
    if (m_dice.chance(50))
        hex = hex.toUpper();
    switch (m_dice.below(9)) {
    case 0: return QString(1 + m_dice.below(3), QLatin1Char('0')) + decimal;
    case 1: return QStringLiteral("+") + decimal;
    case 2: return QString(1 + m_dice.below(3), QLatin1Char(' ')) + decimal;
    case 3: return QStringLiteral("$") + hex;
    case 4: return (m_dice.chance(50) ? QStringLiteral("0x") : QStringLiteral("0X")) + hex;
    case 5: return (m_dice.chance(50) ? QStringLiteral("x") : QStringLiteral("X")) + hex;
    default: return decimal;
    }
}

// Out of range, past what an int holds, or not a number at all; roll from 11.
QString TestRandomStudent::oddValueText(int roll, int minimum, int maximum)
{
    switch (roll) {
    case 11: {
        const QList<int> outside{minimum - 1, maximum + 1, 0, -minimum, -1, maximum * 10, minimum / 2};
        return QString::number(m_dice.pick(outside));
    }
    case 12:
        return m_dice.pick(QStringList{"2147483647", "2147483648", "-2147483648", "-2147483649", "$FFFFFFFF",
                                       "$80000000", "0x7FFFFFFF", "$100000000", "99999999999999999999", "-0", "+0",
                                       "0000000000000000000000100"});
    case 13: return QString(m_dice.below(4), QLatin1Char(' '));
    case 14:
        return m_dice.pick(
            QStringList{"100 ", "1 00", "12.5", "12,5", "1e2", "10\u00a0", "\u00a012", "20В", "100Гц", "12 ,В", "5 В"});
    case 15: return m_dice.pick(QStringList{"абв", "пятьдесят", "сто", "Ж", "МКСБ-4Х4", "ёЁ", "Ввести", "x"});
    case 16:
        return m_dice.pick(QStringList{"+", "-", "--5", "+-5", "-$10", "+0x10", "$", "0x", "X", "$G1", "0xZ", "$-1",
                                       "0x+1", "x 10", "$ 10"});
    case 17: {
        QString digits;
        const int length = 30 + m_dice.below(400);
        for (int i = 0; i < length; ++i)
            digits += QChar(QLatin1Char('0' + m_dice.below(10)));
        return digits;
    }
    case 18: return randomText(1 + m_dice.below(20));
    default: return m_dice.pick(QStringList{"١٠٠", "１００", "10\u200b0", "½", "²5", "٥"});
    }
}

QString TestRandomStudent::cableText()
{
    QString name = Cable(m_dice.below(CableCount));
    switch (m_dice.below(8)) {
    case 0: return name.left(1 + m_dice.below(static_cast<int>(name.size()) - 1)); // a prefix
    case 1: {
        // Latin look-alikes of the Cyrillic letters.
        const QString cyrillic = QStringLiteral("МКСХТАБ");
        const QString latin = QStringLiteral("MKCXTAB");
        for (int i = 0; i < cyrillic.size(); ++i)
            if (m_dice.chance(50))
                name.replace(cyrillic[i], latin[i]);
        return name;
    }
    case 2: return m_dice.chance(50) ? name.toLower() : name.toUpper();
    case 3: return m_dice.chance(50) ? name + QLatin1Char(' ') : QLatin1Char(' ') + name;
    case 4: return name + name.right(2);
    case 5: {
        QString text;
        const int length = 100 + m_dice.below(300);
        while (text.size() < length)
            text += name;
        return text;
    }
    case 6: return valueText(50, 1000);
    default: return randomText(1 + m_dice.below(15));
    }
}

QString TestRandomStudent::randomText(int length)
{
    static const QString pool = QStringLiteral("0123456789 +-$xX.,абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗ"
                                               "ИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯabcdefABCDEFМКСХ№!?/()*%");
    QString text;
    for (int i = 0; i < length; ++i)
        text += pool[m_dice.below(static_cast<int>(pool.size()))];
    return text;
}
