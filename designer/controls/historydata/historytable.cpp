// The table a history data display shows in the editor and in its picture.
#include "controls/historydata/historytable.h"

#include "controls/historydata/historydataitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QPainterPath>
#include <algorithm>

namespace HistoryTable {

namespace {

// Keeps a part of the table from being selected by itself. An empty name leaves the name key
// unset, and the item's own type is returned so that callers can go on setting it up.
template <typename T> T* fixed(T* item, const QString& name)
{
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    if (!name.isEmpty())
        item->setData(ItemIds::NameKey, name);
    return item;
}

QLineItem* line(QPointF from, QPointF to, const QColor& colour, const QString& name)
{
    QPainterPath path(from);
    path.lineTo(to);
    auto* l = fixed(new QLineItem(path, nullptr), name);
    l->setLineColor(colour);
    return l;
}

// The size is cut to whole pixels while the position keeps its fraction: a column 96.6 wide gets a
// cell 96 wide.
QSimpleTextItem* cell(const QRectF& r, const QString& text, int pixels, const QString& family,
    const QColor& colour, const QString& name)
{
    const QRectF whole(r.x(), r.y(), int(r.width()), int(r.height()));
    auto* t = fixed(new QSimpleTextItem(whole, text, nullptr), name);
    t->setFontPixelSize(pixels);
    t->setFontFamily(family);
    t->setFontColor(colour);
    t->setFitSize(false);
    // The editing frame would show in the panel's picture as a box per cell.
    t->setFrameVisible(false);
    return t;
}

} // namespace

// With all grid lines present, 5 columns and 5 data rows give 6 column edges and 7 row edges, the
// sizes build() compares against. With lines switched off the lists are shorter.
void boundaries(
    const QHistoryDataShowAttr& control, QVector<double>& columns, QVector<double>& rows)
{
    const QRectF r = control.sceneBoundingRect();
    columns = { r.x() };
    rows = { r.y() };
    const auto children = control.childItems();
    for (const QGraphicsItem* c : children) {
        const QString name = c->data(ItemIds::NameKey).toString();
        // A line's place lies in its path as well as in its position, so the corner of its
        // bounding rectangle is added to the scene position.
        const QPointF at = c->scenePos() + c->boundingRect().topLeft();
        if (name.contains(QLatin1String("VLine")))
            columns << at.x();
        if (name.contains(QLatin1String("HLine")))
            rows << at.y();
    }
    // Child order need not be the order on screen, so the lines are sorted by place; the right and
    // bottom edges are added afterwards to stay last.
    std::sort(columns.begin(), columns.end());
    std::sort(rows.begin(), rows.end());
    columns << r.x() + r.width();
    rows << r.y() + r.height();
}

// Adds children and removes none, so a control that still holds its earlier table would end up
// with two. All coordinates start at 0, 0, whatever scene position the edges came from.
void build(QHistoryDataShowAttr& c, int language, QVector<double>& xs, QVector<double>& ys)
{
    const int R = qMax<int>(0, c.rowCount);
    const int H = kRowHeight * (R + 1);
    auto add = [&c](QGraphicsItem* child) { c.addToGroup(child); };

    // Siblings are painted in the order they are added, so the frame has to come first or its fill
    // would cover the rest.
    auto* frame
        = fixed(new QRectItem(QRectF(0, 0, kWidth, H), nullptr), QStringLiteral("mFramRect"));
    frame->setBackColor(c.fillColor);
    frame->setLineColor(c.frameColor);
    add(frame);

    // Header texts: time, date, then the chosen items; past the 32nd chosen
    // item one "..." ends the list.
    const int L = language >= 0 && language < c.languageTitles.size() ? language : 0;
    QStringList headers;
    int T = 0;
    if (c.showTime) {
        // A missing title record gives an empty header, but the column still counts.
        headers << (L < c.languageTitles.size() ? c.languageTitles.at(L).timeTitle : QString());
        ++T;
    }
    if (c.showDate) {
        headers << (L < c.languageTitles.size() ? c.languageTitles.at(L).dateTitle : QString());
        ++T;
    }
    const QVector<HisDataItemTitle> none;
    const QVector<HisDataItemTitle>& names = L < c.itemTitles.size() ? c.itemTitles.at(L) : none;
    int S = 0;
    bool beyond = false;
    // Titles are looked up by item index, not by column: with flags off, on, on the two columns
    // take titles 1 and 2.
    for (int i = 0; i < c.itemShown.size(); ++i) {
        if (!c.itemShown.at(i))
            continue;
        if (S == QHistoryDataShowAttr::kMaxColumns) {
            headers << QStringLiteral("...");
            beyond = true;
            break;
        }
        headers << (i < names.size() ? names.at(i).title : QString());
        ++S;
    }
    // compileRecord() counts columns by the same rule, and the two must agree. Time, date and 40
    // chosen items make 6 columns.
    const int C = beyond ? T + 4 : T + S;
    // Without a column only the frame is left; returning here also avoids the division by zero
    // below.
    if (C <= 0)
        return;
    // Whole pixels: 7 columns are 68 wide each and end at 476 of 480.
    const int W = kWidth / C;

    // Both counts must match, as one changed count makes the old edges meaningless; otherwise the
    // even layout is used.
    const bool reuse = xs.size() == C + 1 && ys.size() == R + 2;
    if (reuse) {
        // Start and span are taken before the loop overwrites them. Edges 100, 220 and 340 become
        // 0, 240 and 480; a span of 0 puts every edge at 0.
        const double x0 = xs.first(), xw = xs.last() - xs.first();
        for (double& x : xs)
            x = xw > 0 ? kWidth * (x - x0) / xw : 0;
        const double y0 = ys.first(), yh = ys.last() - ys.first();
        for (double& y : ys)
            y = yh > 0 ? H * (y - y0) / yh : 0;
    }
    // With one data row, edges 0, 60 and 100 are rescaled to a height of 50 as 0, 30 and 50, so
    // the title is 30 high.
    const double titleHeight = reuse ? ys.at(1) - ys.at(0) : kRowHeight;

    auto* title = fixed(
        new QRectItem(QRectF(0, 0, kWidth, titleHeight), nullptr), QStringLiteral("mTitleRect"));
    title->setBackColor(c.titleBackColor);
    title->setLineType(0);
    add(title);

    for (int j = 0; j < C; ++j) {
        const QRectF r = reuse ? QRectF(xs.at(j), 0, xs.at(j + 1) - xs.at(j), titleHeight)
                               : QRectF(j * W, 0, W, kRowHeight);
        add(cell(r, j < headers.size() ? headers.at(j) : QString(), c.titleFontSize,
            c.titleFontFamily, c.titleTextColor, QStringLiteral("Text%1").arg(j)));
    }

    // Line k lies under row k, counting the title as the first, while its name counts from 0:
    // "HLine0" is the title's lower edge.
    if (c.horizontalLines && R > 0) {
        for (int k = 1; k <= R; ++k) {
            const double y = reuse ? ys.at(k) : kRowHeight * k;
            add(line(QPointF(0, y), QPointF(kWidth, y), c.gridColor,
                QStringLiteral("HLine%1").arg(k - 1)));
        }
    }

    // The first-row cells are built in this branch too, so without vertical lines the table has
    // none.
    if (c.verticalLines) {
        for (int m = 1; m < C; ++m) {
            const double x = reuse ? xs.at(m) : m * W;
            add(line(QPointF(x, 0), QPointF(x, H), c.gridColor, QStringLiteral("VLine%1").arg(m)));
        }
        // With no data row the cells sit one row high under the title.
        const bool rowEdge = reuse && ys.size() > 2;
        for (int j = 0; j < C; ++j) {
            const QRectF r = reuse ? QRectF(xs.at(j), ys.at(1), xs.at(j + 1) - xs.at(j),
                                 rowEdge ? ys.at(2) - ys.at(1) : kRowHeight)
                                   : QRectF(j * W, kRowHeight, W, kRowHeight);
            // Columns 0 to 3 are numbered 1, 2, 2, 3 with both time and date, 1, 1, 2, 3 with one
            // of them and 0, 1, 2, 3 with neither. The number is thus not the column index.
            int number = j;
            if (T == 2)
                number = j < 2 ? j + 1 : j;
            else if (T == 1)
                number = j == 0 ? 1 : j;
            add(cell(r, QString(), c.dataTextSize / 2, historyDataDefaultFont(), c.dataTextColor,
                QStringLiteral("DateText%1").arg(number)));
        }
    }

    // The border is added last to lie over cells and grid. Its lines have no name, so boundaries()
    // does not count them next to the outer edges it adds itself.
    add(line(QPointF(0, 0), QPointF(kWidth, 0), c.frameColor, QString()));
    add(line(QPointF(0, H), QPointF(kWidth, H), c.frameColor, QString()));
    add(line(QPointF(0, 0), QPointF(0, H), c.frameColor, QString()));
    add(line(QPointF(kWidth, 0), QPointF(kWidth, H), c.frameColor, QString()));
}

} // namespace HistoryTable
