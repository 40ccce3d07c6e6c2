// The wheel selector's children: frame, row texts and highlight picture.
#include "controls/wheelview/wheelviewitem.h"

#include "controls/common/picturechild.h"
#include "items/itemhandle.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QFileInfo>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <cmath>

namespace {

// setPixelSize needs a size above 0, so a stored 0 or negative size is measured as 1 pixel.
double lineHeight(int pixels)
{
    QFont font(QString::fromUtf8("宋体"));
    font.setPixelSize(qMax(1, pixels));
    return QFontMetricsF(font).height();
}

// The highlight picture at `size`, or none when it cannot be drawn.
QGraphicsItem* highlightPicture(WheelViewItem& item, const QSizeF& size)
{
    // Picture type 2 is handled like type 0, a library picture; type 1 is a gallery file, and any
    // other type gives no picture. The returned item has no parent yet, so the caller must add it
    // to the group.
    const WheelViewAttr& a = item.m_wheelview;
    const int type = a.nHighPicType == 2 ? 0 : a.nHighPicType;
    if (type == 1) {
        // Only a file inside the gallery folders is read; one this
        // installation lacks shows its stand-in.
        const QString file = ItemHost::galleryFile(a.sHighPicPath);
        if (a.sHighPicPath.isEmpty() || file.isEmpty() || QFileInfo(file).size() > (16 << 20))
            return nullptr;
        QGraphicsItem* shown = PictureChild::fromFile(file, size);
        if (shown && shown->type() == ItemIds::SvgType)
            item.setSvgPicture(a.sHighPicPath, 1);
        else if (shown)
            shown->setData(ItemIds::NameKey, QStringLiteral("HighImage"));
        return shown;
    }
    if (type != 0)
        return nullptr;
    const PicLibInfo picture = PictureChild::libraryPicture(a.sHighPicPath);
    const QString kind = picture.sType.toUpper();
    // An empty type means there is nothing to draw, and GIF pictures are not shown as a highlight.
    if (kind.isEmpty() || kind == QLatin1String("GIF"))
        return nullptr;
    if (kind == QLatin1String("TPX") || kind == QLatin1String("SVG")) {
        QGraphicsSvgItem* svg = PictureChild::svgFromBytes(picture.data, size);
        if (svg)
            item.setSvgPicture(a.sHighPicPath, 0);
        return svg;
    }
    QPixmap pixmap;
    if (!pixmap.loadFromData(picture.data, kind.toLatin1().constData()))
        return nullptr;
    auto* shown = new QPixmapItem(pixmap, QSize(int(size.width()), int(size.height())));
    shown->setPictureName(a.sHighPicPath);
    shown->setData(ItemIds::NameKey, QStringLiteral("HighImage"));
    item.setSecondName(a.sHighPicPath);
    return shown;
}

} // namespace

// Can be called again at any time: it removes the old children and builds new ones from the
// record. addToGroup keeps an item's place in the scene, so the area and the row boxes are scene
// coordinates.
void WheelViewItem::buildShape(const QRectF& area)
{
    const auto old = childItems();
    for (QGraphicsItem* child : old) {
        // Each child leaves the group and the scene before it is deleted, so neither keeps a
        // pointer to it. The loop runs over a copy of the child list because removing changes the
        // original.
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
    const WheelViewAttr& a = m_wheelview;
    const QStringList rows = wheelRowTexts(a);
    const int n = int(rows.size());
    const int half = wheelCurrentRow(n);
    const double hH = lineHeight(a.nHighFontSize), hL = lineHeight(a.nLowFontSize);
    const double total = n > 0 ? hH + (n - 1) * hL : 0;
    // An area too low for the rows makes the frame grow to fit them, with no gaps. Otherwise the
    // spare height is shared by the n + 1 gaps above, between and below the rows: height 200,
    // middle row 40 and four rows of 25 leave 60, so each gap is 10.
    const double height = qMax(area.height(), total);
    const double gap = (height - total) / (n + 1);
    auto add = [this](QGraphicsItem* child) {
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(child);
    };
    auto* frame = new QRectItem(QRectF(area.x(), area.y(), area.width(), height), nullptr);
    frame->setBackColor(ItemHandle::colorFromText(a.sBackColor));
    frame->setFrontColor(ItemHandle::colorFromText(a.sFrameColor));
    frame->setLineType(0);
    frame->setPattern(1);
    frame->setAlpha(a.nAlpha);
    frame->setName(QStringLiteral("mFramRect"));
    // Added first so that it lies behind the other children; siblings are drawn in the order they
    // are added.
    add(frame);
    const int x0 = int(area.x());
    double y = std::trunc(area.y());
    for (int i = 0; i < n; ++i) {
        const bool middle = i == half;
        const double rowHeight = middle ? hH : hL;
        const QRectF box(x0, y + gap, area.width(), rowHeight);
        if (middle) {
            // The picture goes in before its row's text, which would otherwise be covered by it.
            if (QGraphicsItem* picture = highlightPicture(*this, QSizeF(area.width(), hH))) {
                picture->setPos(area.x(), box.y());
                add(picture);
            }
        }
        auto* text = new QSimpleTextItem(box, rows.at(i), nullptr);
        text->setFontPixelSize(middle ? a.nHighFontSize : a.nLowFontSize);
        text->setFontColor(ItemHandle::colorFromText(middle ? a.sHighColor : a.sLowColor));
        text->setFitSize(false);
        // compileRecord finds the first row by the name Txt0, so the numbering must start at 0.
        text->setName(QStringLiteral("Txt%1").arg(i));
        add(text);
        // The fraction is dropped after each row: a gap of 3.5 and a row of 20 move y from 0 to
        // 23, not 23.5.
        y = std::trunc(y + gap + rowHeight);
    }
}
