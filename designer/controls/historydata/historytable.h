#pragma once

#include <QVector>

class QHistoryDataShowAttr;

// The children of a history data display: frame, title row, header texts,
// grid lines, first-row cells and border, 480 wide and 25 a row.
namespace HistoryTable {

constexpr int kWidth = 480;
constexpr int kRowHeight = 25;

// The edited control's column edges (left, each "VLine", right) and row
// edges (top, each "HLine", bottom) in scene coordinates, ascending.
void boundaries(
    const QHistoryDataShowAttr& control, QVector<double>& columns, QVector<double>& rows);

// Builds the table of `control` from its settings with the titles of
// `language`. When the edges match the new column and row counts, the
// table keeps their proportions (they are rescaled in place).
void build(
    QHistoryDataShowAttr& control, int language, QVector<double>& columns, QVector<double>& rows);

} // namespace HistoryTable
