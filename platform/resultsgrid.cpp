#include "resultsgrid.h"

#include "colours.h"
#include "focusframe.h"

#include <QAccessible>
#include <QFocusEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QToolTip>

namespace {

// Paints each cell inset by the grid line width, so the view's background
// shows through as the grid lines; the text stays black, and the current
// cell of a focused grid gets a frame that stands out on white and silver.
// A text wider than its cell is cut at the cell's edge; hovering over it
// shows the whole text in a tooltip. Over a text that fits, the grid's own
// tooltip shows.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = cellArea(option.rect);
        const bool header = index.row() == 0 || index.column() == 0;
        painter->fillRect(cell, header ? Silver : QColor(Qt::white));
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(textArea(option.rect), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
        if (option.state & QStyle::State_HasFocus)
            DrawFocusFrame(painter, cell);
    }

    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override
    {
        if (event->type() != QEvent::ToolTip)
            return QStyledItemDelegate::helpEvent(event, view, option, index);
        const QString text = index.data().toString();
        if (QFontMetrics(option.font).horizontalAdvance(text) > textArea(option.rect).width()) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
        // Left to the grid, which shows its own tooltip in place of the one
        // shown, without hiding that first (which would hide its own too).
        return false;
    }

private:
    // The cell without the grid lines, and the part of it the text is drawn in.
    static QRect cellArea(const QRect &item)
    {
        return item.adjusted(0, 0, -ResultsGrid::LineWidth, -ResultsGrid::LineWidth);
    }
    static QRect textArea(const QRect &item) { return cellArea(item).adjusted(2, 0, -1, 0); }
};

} // namespace

ResultsGrid::ResultsGrid(const std::array<int, Columns> &columnWidths, const std::array<int, Rows> &rowHeights,
                         QWidget *parent)
    : QTableWidget(parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setRowCount(Rows);
    setColumnCount(Columns);
    horizontalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setMinimumSectionSize(1);
    for (int c = 0; c < Columns; ++c)
        setColumnWidth(c, columnWidths[c] + LineWidth);
    for (int r = 0; r < Rows; ++r)
        setRowHeight(r, rowHeights[r] + LineWidth);
    setShowGrid(false);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    // Tab leaves the grid; the arrow keys move within it.
    setTabKeyNavigation(false);
    setFocusPolicy(Qt::StrongFocus);
    setItemDelegate(new CellDelegate(this));

    QPalette lines = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        lines.setColor(group, QPalette::Base, Qt::black);
    setPalette(lines);

    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            setItem(r, c, new QTableWidgetItem);
    // The view's own headers stay hidden; for assistive technology they
    // repeat the grid's header cells, so a result cell is read with its
    // value and its row label rather than with a bare column number.
    for (int c = 0; c < Columns; ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem);
    for (int r = 0; r < Rows; ++r)
        setVerticalHeaderItem(r, new QTableWidgetItem);
    // Cells are read, never edited or selected.
    for (int r = 0; r < Rows; ++r)
        for (int c = 0; c < Columns; ++c)
            item(r, c)->setFlags(Qt::ItemIsEnabled);
}

QString ResultsGrid::Cell(int column, int row) const
{
    return item(row, column)->text();
}

void ResultsGrid::SetCell(int column, int row, const QString &text)
{
    SetCell(column, row, text, QString());
}

void ResultsGrid::SetCell(int column, int row, const QString &text, const QString &spoken)
{
    // Qt's accessible cells and headers read the accessible text, when
    // there is one, else the text shown.
    const QVariant accessible = spoken.isEmpty() ? QVariant() : QVariant(spoken);
    QList<QTableWidgetItem *> items{item(row, column)};
    if (row == 0)
        items << horizontalHeaderItem(column);
    if (column == 0)
        items << verticalHeaderItem(row);
    for (QTableWidgetItem *cell : items) {
        cell->setText(text);
        cell->setData(Qt::AccessibleTextRole, accessible);
    }
}

void ResultsGrid::FocusCell(int column, int row)
{
    setFocus(Qt::OtherFocusReason);
    const bool current = currentRow() == row && currentColumn() == column;
    setCurrentCell(row, column);
    if (current)
        presentCurrentCell();
}

void ResultsGrid::focusInEvent(QFocusEvent *event)
{
    const bool hadCurrent = currentIndex().isValid();
    QTableWidget::focusInEvent(event);
    // Coming back to a grid, the reader hears the cell it left, not only
    // the grid's name.
    if (hadCurrent)
        presentCurrentCell();
}

void ResultsGrid::presentCurrentCell()
{
    if (!QAccessible::isActive() || !hasFocus() || !currentIndex().isValid())
        return;
    QAccessibleInterface *grid = QAccessible::queryAccessibleInterface(this);
    QAccessibleTableInterface *table = grid ? grid->tableInterface() : nullptr;
    QAccessibleInterface *cell = table ? table->cellAt(currentRow(), currentColumn()) : nullptr;
    if (!cell)
        return;
    QAccessibleEvent focus(this, QAccessible::Focus);
    focus.setChild(grid->indexOfChild(cell));
    QAccessible::updateAccessibility(&focus);
}
