#include "resultsgrid.h"

#include "colours.h"

#include <QHeaderView>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Paints each cell inset by the grid line width, so the view's background
// shows through as the grid lines, and keeps the text black when disabled.
class CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect cell = option.rect.adjusted(0, 0, -ResultsGrid::LineWidth, -ResultsGrid::LineWidth);
        const bool header = index.row() == 0 || index.column() == 0;
        painter->fillRect(cell, header ? Silver : QColor(Qt::white));
        painter->setPen(Qt::black);
        painter->setFont(option.font);
        painter->drawText(cell.adjusted(2, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                          index.data().toString());
    }
};

} // namespace

ResultsGrid::ResultsGrid(const std::array<int, Columns> &columnWidths, const std::array<int, Rows> &rowHeights,
                         QWidget *parent)
    : QTableWidget(Rows, Columns, parent)
{
    horizontalHeader()->hide();
    verticalHeader()->hide();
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
    setFocusPolicy(Qt::NoFocus);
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
    setEnabled(false);
}

QString ResultsGrid::Cell(int column, int row) const
{
    return item(row, column)->text();
}

void ResultsGrid::SetCell(int column, int row, const QString &text)
{
    item(row, column)->setText(text);
    if (row == 0)
        horizontalHeaderItem(column)->setText(text);
    if (column == 0)
        verticalHeaderItem(row)->setText(text);
}
