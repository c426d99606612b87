#include "protocolcheckwindow.h"

#include "platform/accessibility.h"
#include "platform/application.h"
#include "platform/fonts.h"
#include "platform/opendialog.h"
#include "platform/placement.h"
#include "report/checkdocument.h"
#include "report/table.h"
#include "report/variantdocuments.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace {

QPointer<ProtocolCheckWindow> checkWindow;

// The columns' widths, in the order of CheckTable's columns; a cell's
// whole text is its tool tip.
constexpr int ColumnWidths[] = {200, 90, 170, 70, 60, 270, 270, 200, 90, 125, 125, 125, 70};
// A row is at most this many lines high; a longer text is cut, whole in
// its tool tip and for a screen reader.
constexpr int MostLines = 6;

QColor OutcomeColour(report::CheckedProtocol::Outcome outcome)
{
    switch (outcome) {
    case report::CheckedProtocol::Holds: return QColor(0xDD, 0xF2, 0xDD);
    case report::CheckedProtocol::Fails: return QColor(0xF8, 0xD7, 0xD7);
    case report::CheckedProtocol::NotChecked: break;
    }
    return QColor(0xF6, 0xEB, 0xC8);
}

} // namespace

ProtocolCheckWindow::ProtocolCheckWindow() : BaseForm(QString(), QSize(1240, 640), TitleBar::CloseButton)
{
    // A window of its own size, which may be made larger; centred, within
    // the screen's available area.
    // (Its least size, set with its texts, is that of its rows of buttons.)
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    const QWidget *reference = QApplication::activeWindow();
    setGeometry(PlacedCentred(size(), AvailableArea(reference), FrameMargins(reference)));
    setAutoFillBackground(false);
    setPalette(QApplication::palette());
    setFont(UiFont(Face::SansSerif, 13));

    Intro = new QLabel(this);
    Intro->setWordWrap(true);
    FilesButton = new QPushButton(this);
    FolderButton = new QPushButton(this);
    CopyButton = new QPushButton(this);
    SaveButton = new QPushButton(this);
    CardsButton = new QPushButton(this);
    KeyButton = new QPushButton(this);
    CloseButton = new QPushButton(this);
    Summary = new QLabel(this);
    Summary->setWordWrap(true);
    Table = new QTableWidget(this);
    Table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->setSelectionBehavior(QAbstractItemView::SelectItems);
    Table->setWordWrap(true);
    Table->setTabKeyNavigation(false);
    Table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Table->horizontalHeader()->setStretchLastSection(true);
    Proves = new QLabel(this);
    Proves->setWordWrap(true);

    ConnectHandler(FilesButton, &QPushButton::clicked, this, &ProtocolCheckWindow::ChooseFiles);
    ConnectHandler(FolderButton, &QPushButton::clicked, this, &ProtocolCheckWindow::ChooseFolder);
    ConnectHandler(CopyButton, &QPushButton::clicked, this, &ProtocolCheckWindow::CopyTable);
    ConnectHandler(SaveButton, &QPushButton::clicked, this, &ProtocolCheckWindow::SaveTable);
    connect(CardsButton, &QPushButton::clicked, this,
            Guarded([this] { report::SaveVariantDocumentWithDialog(this, report::VariantDocument::Cards); }));
    connect(KeyButton, &QPushButton::clicked, this,
            Guarded([this] { report::SaveVariantDocumentWithDialog(this, report::VariantDocument::AnswerKey); }));
    connect(CloseButton, &QPushButton::clicked, this, [this] { Close(); });
    SetCancelButton(CloseButton);
    AddWindowAction(this, QString(), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { ChooseFiles(); });
    AddWindowAction(this, QString(), QKeySequence(Qt::CTRL | Qt::Key_C), [this] { CopyTable(); });
    AddWindowAction(this, QString(), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { SaveTable(); });

    // The check's buttons above the table, the documents' and «Закрыть»
    // below it: each row fits a screen at 200 %.
    m_buttons = new QHBoxLayout;
    QHBoxLayout *buttons = m_buttons;
    for (QPushButton *button : {FilesButton, FolderButton, CopyButton, SaveButton})
        buttons->addWidget(button);
    buttons->addStretch();
    m_foot = new QHBoxLayout;
    QHBoxLayout *foot = m_foot;
    foot->addWidget(CardsButton);
    foot->addWidget(KeyButton);
    foot->addStretch();
    foot->addWidget(CloseButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(Intro);
    layout->addLayout(buttons);
    layout->addWidget(Summary);
    layout->addWidget(Table, 1);
    layout->addWidget(Proves);
    layout->addLayout(foot);
    SetTabOrder({FilesButton, FolderButton, CopyButton, SaveButton, Table, CardsButton, KeyButton, CloseButton});

    ProtocolCheckWindow::Retranslate();
    FilesButton->setFocus();
}

void ProtocolCheckWindow::Retranslate()
{
    setWindowTitle(tr("Проверка протоколов"));
    setAccessibleName(windowTitle());
    Intro->setText(tr("Выберите протоколы группы — файлы PDF, которые сохранила программа, — или папку с ними. "
                      "Каждый протокол проверяется сразу: вариант, данные и копии."));
    FilesButton->setText(tr("Выбрать &файлы…"));
    FolderButton->setText(tr("Выбрать &папку…"));
    CopyButton->setText(tr("&Копировать таблицу"));
    SaveButton->setText(tr("&Сохранить в PDF…"));
    CardsButton->setText(tr("Карточки &вариантов…"));
    KeyButton->setText(tr("Ключ &ответов…"));
    CloseButton->setText(tr("&Закрыть"));
    FilesButton->setToolTip(QStringLiteral("Ctrl+O"));
    CopyButton->setToolTip(QStringLiteral("Ctrl+C"));
    SaveButton->setToolTip(QStringLiteral("Ctrl+S"));
    Proves->setText(tr("Проверка показывает, что значения — те, что даёт установка при записанных в протоколе "
                       "вводах и кабелях, и что данные не правили по частям. Кто измерял, она не доказывает: "
                       "протокол, у которого правили только видимый текст, виден здесь со своими данными — "
                       "сверяйте распечатку с таблицей."));
    Table->setAccessibleName(windowTitle());
    // No narrower than its rows of buttons, in this language's words.
    const QMargins margins = layout()->contentsMargins();
    setMinimumSize(std::max(m_buttons->minimumSize().width(), m_foot->minimumSize().width()) + margins.left()
                       + margins.right(),
                   240);
    // The findings are worded as they are made: the files checked anew.
    if (!m_paths.isEmpty())
        m_checked = report::CheckProtocols(report::ProtocolFiles(m_paths));
    fillTable();
}

void ProtocolCheckWindow::fillTable()
{
    const report::ResultsTable table = report::CheckTable(m_checked);
    const QStringList header = table.rows.value(0);
    Table->clear();
    Table->setColumnCount(int(header.size()));
    Table->setHorizontalHeaderLabels(header);
    Table->setRowCount(int(m_checked.size()));
    for (int c = 0; c < int(header.size()) && c < int(std::size(ColumnWidths)); ++c)
        Table->setColumnWidth(c, ColumnWidths[c]);
    for (int r = 0; r < int(m_checked.size()); ++r) {
        const QStringList &row = table.rows[r + 1];
        for (int c = 0; c < int(row.size()); ++c) {
            auto *item = new QTableWidgetItem(row[c]);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            item->setToolTip(row[c]);
            item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
            if (c == 1)
                item->setBackground(OutcomeColour(m_checked[r].outcome));
            Table->setItem(r, c, item);
        }
    }
    Table->resizeRowsToContents();
    const int highest = MostLines * Table->fontMetrics().lineSpacing() + 3;
    for (int r = 0; r < Table->rowCount(); ++r)
        if (Table->rowHeight(r) > highest)
            Table->setRowHeight(r, highest);
    Summary->setText(m_checked.isEmpty() ? tr("Протоколы не выбраны.") : report::CheckSummary(m_checked));
    Table->setAccessibleDescription(Summary->text());
}

void ProtocolCheckWindow::Check(const QStringList &paths)
{
    m_paths = paths;
    m_checked = report::CheckProtocols(report::ProtocolFiles(paths));
    fillTable();
    if (!m_checked.isEmpty()) {
        Table->setFocus();
        Table->setCurrentCell(0, 0);
    }
    Announce(this, Summary->text());
}

void ProtocolCheckWindow::ChooseFiles()
{
    const QStringList paths =
        ChooseOpenPaths(this, tr("Протоколы для проверки"), tr("Протоколы PDF (*.pdf)"), OpenWhat::Files);
    if (!paths.isEmpty())
        Check(paths);
}

void ProtocolCheckWindow::ChooseFolder()
{
    const QStringList paths =
        ChooseOpenPaths(this, tr("Папка с протоколами"), tr("Протоколы PDF (*.pdf)"), OpenWhat::Folder);
    if (!paths.isEmpty())
        Check(paths);
}

void ProtocolCheckWindow::CopyTable()
{
    if (m_checked.isEmpty()) {
        Announce(this, tr("Нечего копировать: протоколы не выбраны"));
        return;
    }
    report::CopyTable(report::CheckTable(m_checked));
    Announce(this, tr("Таблица скопирована"));
}

void ProtocolCheckWindow::SaveTable()
{
    if (m_checked.isEmpty()) {
        Announce(this, tr("Нечего сохранять: протоколы не выбраны"));
        return;
    }
    report::SaveCheckTableWithDialog(this, report::CheckTable(m_checked), report::CheckSummary(m_checked));
}

QAction *NewProtocolCheckAction(QObject *parent)
{
    auto *action = new QAction(ProtocolCheckWindow::tr("Проверка протоколов…"), parent);
    QObject::connect(action, &QAction::triggered, action, Guarded([] { ShowProtocolCheck(); }));
    return action;
}

void ShowProtocolCheck()
{
    if (!checkWindow)
        checkWindow = new ProtocolCheckWindow;
    // A modal run that began while it was open disabled it; shown again
    // during the run, it is a window shown during the run.
    checkWindow->setEnabled(true);
    checkWindow->show();
    checkWindow->raise();
    checkWindow->activateWindow();
}

ProtocolCheckWindow *ExistingProtocolCheck()
{
    return checkWindow;
}

void DestroyProtocolCheck()
{
    delete checkWindow;
}
