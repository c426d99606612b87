#include "resultsmenu.h"

#include "labsession.h"
#include "help/helpwindow.h"
#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/resultsgrid.h"
#include "platform/translations.h"
#include "report/table.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMenu>

namespace {
// What a screen reader hears when there is nothing to copy.
QString NothingToCopy()
{
    return ResultsMenu::tr("Нечего копировать: результатов измерения нет");
}
} // namespace

ResultsMenu *ResultsMenu::Attach(QWidget *window, QGroupBox *group, ResultsGrid *grid, LabSession &session,
                                 report::Characteristic part)
{
    return new ResultsMenu(window, group, grid, session, part);
}

ResultsMenu *ResultsMenu::Of(const QWidget *window)
{
    return window ? window->findChild<ResultsMenu *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

ResultsMenu::ResultsMenu(QWidget *window, QGroupBox *group, ResultsGrid *grid, LabSession &session,
                         report::Characteristic part)
    : QObject(window), m_window(window), m_group(group), m_grid(grid), m_session(session), m_part(part)
{
    m_copyTable = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyTable(); });
    m_copyAll = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                [this] { CopyAllMeasurements(); });
    m_openChart = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_G), [this] { OpenChart(); });
    m_editStudent = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_I), [this] { EditStudent(); });
    m_admit = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_D), [this] { Admit(); });
    m_printProtocol =
        AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_P), [this] { PrintProtocol(); });
    m_saveProtocol = AddWindowAction(window, QString(), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveProtocol(); });
    m_language = NewLanguageAction(this);
    // F1 opens the help in every window of the program, by one key filter
    // (InstallHelpKey). Here the help is also the menu's last item, with
    // its key shown: an action of the menu only, whose key Qt shows there
    // but never takes, so that F1 keeps to that one path.
    m_help = new QAction(this);
    m_help->setShortcut(QKeySequence(Qt::Key_F1));
    connect(m_help, &QAction::triggered, this, Guarded([] { ShowHelp(); }));

    // Its window's events: the context-menu requests and the change of the
    // language, on which it words itself anew.
    window->installEventFilter(this);

    retranslate();
    connect(&Measurements(), &report::MeasurementLog::Changed, this, &ResultsMenu::nameGrid);
}

void ResultsMenu::retranslate()
{
    m_grid->setToolTip(tr("Правая кнопка мыши: «Копировать таблицу» (Ctrl+C), «Копировать все "
                          "измерения» (Ctrl+Shift+C) и «График…» (Ctrl+G)"));
    m_copyTable->setText(tr("Копировать таблицу"));
    m_copyAll->setText(tr("Копировать все измерения"));
    m_openChart->setText(tr("График…"));
    m_editStudent->setText(tr("Студент и вариант…"));
    m_admit->setText(tr("Допуск к работе…"));
    m_printProtocol->setText(tr("Печать протокола…"));
    m_saveProtocol->setText(tr("Сохранить протокол в PDF…"));
    m_help->setText(tr("Справка"));
    nameGrid();
}

const report::MeasurementLog &ResultsMenu::Measurements() const
{
    return m_session.Measurements(m_part);
}

void ResultsMenu::nameGrid()
{
    m_grid->setAccessibleName(report::TableTitle(Measurements()));
}

void ResultsMenu::CopyTable()
{
    Announce(m_window, m_session.CopyTable(m_part) ? tr("Таблица скопирована") : NothingToCopy());
}

void ResultsMenu::CopyAllMeasurements()
{
    Announce(m_window, m_session.CopyAllMeasurements(m_part) ? tr("Все измерения скопированы") : NothingToCopy());
}

void ResultsMenu::OpenChart()
{
    m_session.OpenChart(m_part, m_window);
}

report::ChartWindow *ResultsMenu::ChartWindow() const
{
    return m_session.ChartWindow(m_part);
}

void ResultsMenu::EditStudent()
{
    m_session.EditStudent(m_window);
}

void ResultsMenu::Admit()
{
    m_session.Admit(m_window);
}

void ResultsMenu::PrintProtocol()
{
    m_session.PrintProtocol(m_window);
}

void ResultsMenu::SaveProtocol()
{
    m_session.SaveProtocol(m_window);
}

void ResultsMenu::show(const QPoint &globalPosition, bool byKeyboard)
{
    if (!m_menu) {
        m_menu = new QMenu(m_window);
        m_menu->addAction(m_copyTable);
        m_menu->addAction(m_copyAll);
        m_menu->addAction(m_openChart);
        m_menu->addSeparator();
        m_menu->addAction(m_editStudent);
        m_menu->addAction(m_admit);
        m_menu->addAction(m_printProtocol);
        m_menu->addAction(m_saveProtocol);
        m_menu->addSeparator();
        m_menu->addAction(m_language);
        m_menu->addAction(m_help);
    }
    // Opened from the keyboard, its first item chosen for a screen reader.
    PopUpMenu(m_menu, globalPosition, byKeyboard);
}

bool ResultsMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_window)
        return false;
    if (event->type() == QEvent::LanguageChange) {
        retranslate();
        return false;
    }
    const auto groupCentre = [this] { return m_group->mapToGlobal(m_group->rect().center()); };
    if (event->type() == QEvent::ContextMenu) {
        // The right button over the results group (a click on its
        // display-only grid comes here through the group), or the keyboard
        // anywhere.
        auto *request = static_cast<QContextMenuEvent *>(event);
        const bool byKeyboard = request->reason() == QContextMenuEvent::Keyboard;
        if (!byKeyboard && !m_group->geometry().contains(request->pos()))
            return false;
        show(byKeyboard ? groupCentre() : request->globalPos(), byKeyboard);
        request->accept();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        if (IsMenuKey(static_cast<QKeyEvent *>(event))) {
            show(groupCentre(), true);
            event->accept();
            return true;
        }
    }
    return false;
}
