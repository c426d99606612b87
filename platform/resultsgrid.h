#pragma once

#include <QString>
#include <QTableWidget>

#include <array>

// A display-only grid of 6 columns by 2 rows of texts. Column 0 and row 0 are
// header cells drawn in silver, the others white; cells are addressed as
// (column, row). Nothing can be typed into it or selected, yet it takes the
// keyboard focus: the arrow keys move a clearly drawn focus frame from cell
// to cell, and a screen reader reads each cell with the header cells of its
// column and row as its headers. A text cut at its cell's edge shows whole
// in a tooltip.
class ResultsGrid : public QTableWidget {
public:
    static constexpr int Columns = 6;
    static constexpr int Rows = 2;
    static constexpr int LineWidth = 2;

    ResultsGrid(const std::array<int, Columns> &columnWidths, const std::array<int, Rows> &rowHeights, QWidget *parent);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);
    // The same, with what a screen reader is to say for the cell, also as the
    // header of its column or row, in place of its text.
    void SetCell(int column, int row, const QString &text, const QString &spoken);

    // Gives the grid the focus on cell (column, row), and has a screen
    // reader read that cell even when it was the current one already.
    void FocusCell(int column, int row);

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    void presentCurrentCell();
};
