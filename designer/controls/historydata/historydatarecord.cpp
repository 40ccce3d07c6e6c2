// The history data display's 640-byte record: the head with a rectangle
// grown by 2 on every side, the table's data rows, the columns and the
// left edges of the columns after the first.
#include "controls/historydata/historydataitem.h"

#include "items/controlrecord.h"

#include <algorithm>

using namespace ControlRecord;

namespace {

// Integer part of value + 0.5, low 16 bits.
int rounded(double v)
{
    return int(qint16(qint64(v + 0.5)));
}

quint32 packed(const QColor& c)
{
    return quint32(c.red()) + quint32(c.green()) * 256u + quint32(c.blue()) * 65536u;
}

// The scene rectangle, at least 1 x 1, grown by 2 on every side when that
// stays on the screen.
QRectF widened(QRectF r)
{
    if (r.width() < 1)
        r.setWidth(1);
    if (r.height() < 1)
        r.setHeight(1);
    if (r.x() - 2 >= 0 && r.y() - 2 >= 0)
        r.adjust(-2, -2, 2, 2);
    return r;
}

} // namespace

QByteArray QHistoryDataShowAttr::compileRecord(const ControlCompileInput& in) const
{
    QByteArray r(kSize, '\0');
    putBytes(r, 0, head(*this, m_security, kindId(), false, -1, in), kHeadSize);
    const QRectF R = widened(sceneBoundingRect());
    putI16(r, 4, qint16(rounded(R.x())));
    putI16(r, 6, qint16(rounded(R.y())));
    putI16(r, 8, qint16(rounded(R.width())));
    putI16(r, 10, qint16(rounded(R.height())));

    const int x = rounded(R.x());
    const int width = rounded(R.width());
    const int rowHeight = rounded(R.height()) / (qMax<int>(0, rowCount) + 1);
    putI32(r, 256, x);
    putI32(r, 260, int(qint16(qint64(R.y() + 0.5 + rowHeight))));
    putI32(r, 264, width);
    putI32(r, 268, int(qint16(qint64(R.height() + 0.5 - rowHeight))));
    r[272] = char(showTime ? 1 : 0);
    r[273] = char(showDate ? 1 : 0);
    // The panel takes the data cells' pixel size from here.
    putI16(r, 274, qint16(dataTextSize / 2));
    putI16(r, 276, rowCount);

    int chosen = 0;
    for (bool shown : itemShown)
        chosen += shown ? 1 : 0;
    const int columns = int(showTime) + int(showDate) + (chosen > kMaxColumns ? 4 : chosen);
    putI16(r, 278, qint16(columns));
    putI32(r, 280, qint32(packed(dataTextColor)));
    for (int i = 0; i < itemShown.size() && i < kMaxColumns; ++i)
        r[288 + i] = char(itemShown.at(i) ? 1 : 0);

    QVector<double> edges;
    const auto children = childItems();
    for (const QGraphicsItem* c : children) {
        if (c->data(ItemIds::NameKey).toString().contains(QLatin1String("VLine")))
            edges << c->scenePos().x() + c->boundingRect().x();
    }
    std::sort(edges.begin(), edges.end());
    for (int k = 0; k < edges.size() && k < kMaxColumns; ++k)
        putF64(r, 320 + 8 * k, width ? (edges.at(k) - x) / width : 0.0);
    return r;
}
