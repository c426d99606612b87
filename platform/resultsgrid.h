#pragma once

#include <QString>
#include <QTableWidget>

#include <array>

// A display-only grid of 6 columns by 2 rows of texts. Column 0 and row 0 are
// header cells drawn in silver, the others white; cells are addressed as
// (column, row). It takes no input, yet its text stays black, and every cell
// is an item that assistive technology can read, with the header cells of
// its row and column as its headers.
class ResultsGrid : public QTableWidget {
public:
    static constexpr int Columns = 6;
    static constexpr int Rows = 2;
    static constexpr int LineWidth = 2;

    ResultsGrid(const std::array<int, Columns> &columnWidths, const std::array<int, Rows> &rowHeights,
                QWidget *parent);

    QString Cell(int column, int row) const;
    void SetCell(int column, int row, const QString &text);
};
