/*
 * Brings the designer's drawing and the running panel's frame into the same pixel form and
 * measures where they differ. A scene is painted to an image, cut to RGB565 and widened again,
 * while the panel side is copied from the runtime's test interface, so compare() can demand exact
 * equality. Its result goes to disagreement() for a readable message. The save functions write
 * pictures to a folder only when the environment names one. The panel must already be running for
 * the functions that read from it.
 */
#include "panelpicture_fixture.h"

#include "compiler/picturepack.h"
#include "editor/zuddrawscene.h"

#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QGraphicsItem>
#include <QPainter>
#include <QtEndian>

namespace PanelPicture {

namespace {

// As the panel's frame buffer widens a pixel: the low bits stay 0.
QRgb widened(quint16 c)
{
    // The lost low bits are not filled in, so white 0xFFFF becomes (248, 252, 248) and not (255,
    // 255, 255). Both sides have to use this same widening, or equal colours would count as
    // different.
    return qRgb((c >> 11) << 3, ((c >> 5) & 63) << 2, (c & 31) << 3);
}

QImage sceneAsShown(ZudDrawScene* scene)
{
    const QRectF r = scene->sceneRect();
    QImage picture(int(r.width()), int(r.height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::white);
    // Selection marks would be painted into the picture. The selection is not restored afterwards.
    scene->clearSelection();
    QPainter painter(&picture);
    scene->render(
        &painter, QRectF(QPointF(0, 0), QSizeF(picture.size())), r, Qt::IgnoreAspectRatio);
    painter.end();
    return picture;
}

} // namespace

QImage panelPixels(const QImage& picture)
{
    const QByteArray raw = PicturePack::imageToRgb565(picture);
    QImage out(picture.size(), QImage::Format_RGB32);
    // The bytes are read as two per pixel, low byte first, with no padding between rows, so p runs
    // on from one row to the next.
    const auto* p = reinterpret_cast<const uchar*>(raw.constData());
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x, p += 2)
            line[x] = widened(qFromLittleEndian<quint16>(p));
    }
    return out;
}

QImage designerPicture(ZudDrawScene* scene)
{
    return panelPixels(sceneAsShown(scene));
}

QRect footprint(ZudDrawScene* scene, QGraphicsItem* control)
{
    const QImage with = sceneAsShown(scene);
    const bool visible = control->isVisible();
    // The scene is painted with and without the control and the two pictures are compared. The
    // earlier visibility is put back, so a control that was hidden stays hidden.
    control->hide();
    const QImage without = sceneAsShown(scene);
    control->setVisible(visible);
    // The bounding rectangle is only the start: each changed pixel outside it widens the box, and
    // the result is finally cut to the picture.
    QRect box = control->sceneBoundingRect().toAlignedRect();
    for (int y = 0; y < with.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(with.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(without.constScanLine(y));
        for (int x = 0; x < with.width(); ++x)
            if (a[x] != b[x])
                box |= QRect(x, y, 1, 1);
    }
    return box & with.rect();
}

QImage panelFrame(const QSize& size)
{
    QImage frame(size, QImage::Format_RGB32);
    rt_test_copy(reinterpret_cast<quint32*>(frame.bits()), size.width(), size.height());
    // The frame's pixels have no alpha byte.
    for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x)
            line[x] |= 0xFF000000u;
    }
    return frame;
}

QImage partPicture(int part, int index)
{
    const QRect r = partRect(part);
    uint32_t length = 0;
    const uint8_t* pictures = rt_part_pictures(part, &length);
    const qint64 bytes = qint64(r.width()) * r.height() * 2;
    // The record holds the offset of the part's first picture at byte 12, and the others follow
    // without gaps. A 40 x 30 part takes 2400 bytes a picture, so index 2 starts 4800 bytes after
    // that offset. The sums are 64-bit so that a large offset cannot wrap past the length check.
    const qint64 at = qint64(qFromLittleEndian<quint32>(rt_part(part) + 12)) + bytes * index;
    if (!pictures || r.isEmpty() || index < 0 || at + bytes > qint64(length))
        return {};
    QImage out(r.size(), QImage::Format_RGB32);
    const uint8_t* p = pictures + at;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x, p += 2)
            line[x] = widened(qFromLittleEndian<quint16>(p));
    }
    return out;
}

QRect partRect(int part)
{
    const uint8_t* p = rt_part(part);
    // Four little-endian 16-bit fields follow each other from byte 4: x, y, width and height.
    return QRect(qFromLittleEndian<quint16>(p + 4), qFromLittleEndian<quint16>(p + 6),
        qFromLittleEndian<quint16>(p + 8), qFromLittleEndian<quint16>(p + 10));
}

Difference compare(const QImage& designer, const QImage& panel, const QRect& region,
    const QVector<Allowance>& allowances)
{
    Difference d;
    QVector<int> used(allowances.size(), 0);
    // Only pixels present in both pictures are compared. A region outside either one gives an
    // empty rectangle, no loop and so no difference.
    const QRect r = region & designer.rect() & panel.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            // The alpha byte is masked off, since the two pictures may differ there without
            // showing it.
            if ((designer.pixel(x, y) & 0xFFFFFF) == (panel.pixel(x, y) & 0xFFFFFF))
                continue;
            // The first allowance that contains the pixel takes it, so where allowances overlap
            // their order decides which one is charged.
            int in = -1;
            for (int k = 0; k < allowances.size() && in < 0; ++k)
                if (allowances.at(k).area.contains(x, y))
                    in = k;
            if (in >= 0) {
                ++used[in];
                ++d.allowedPixels;
                continue;
            }
            ++d.pixels;
            d.box |= QRect(x, y, 1, 1);
        }
    int worst = 0;
    for (int k = 0; k < allowances.size(); ++k) {
        // The excess decides, not the count: 12 pixels where 10 are allowed is 2 over, 9 where 5
        // are allowed is 4 over, so the second is reported. On a tie the earlier one stays, and -1
        // remains when none is exceeded.
        const int over = used.at(k) - allowances.at(k).pixels;
        if (over > worst) {
            worst = over;
            d.worstAllowance = k;
        }
    }
    return d;
}

QString disagreement(const Difference& d, const QVector<Allowance>& allowances)
{
    QStringList out;
    auto rect = [](const QRect& b) {
        return QStringLiteral("(%1, %2, %3 x %4)")
            .arg(b.x())
            .arg(b.y())
            .arg(b.width())
            .arg(b.height());
    };
    if (d.pixels > 0)
        out << QStringLiteral("%1 pixels differ in %2").arg(d.pixels).arg(rect(d.box));
    // The index refers to the list given to compare(), so the same list must be passed here.
    if (d.worstAllowance >= 0) {
        const Allowance& a = allowances.at(d.worstAllowance);
        out << QStringLiteral("more than the %1 pixels allowed differ in %2")
                   .arg(a.pixels)
                   .arg(rect(a.area));
    }
    return out.join(QStringLiteral("; "));
}

int count(const QRect& box, bool (*is)(QRgb rgb))
{
    int n = 0;
    // QRect's bottom() and right() are the last row and column inside the box, hence <=.
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            n += is(rt_test_pixel(x, y)) ? 1 : 0;
    return n;
}

bool reddish(QRgb rgb)
{
    // The limit leaves room for the widened colours, where full red is 248.
    return qRed(rgb) > 200 && qGreen(rgb) < 60 && qBlue(rgb) < 60;
}

bool greenish(QRgb rgb)
{
    return qGreen(rgb) > 200 && qRed(rgb) < 60 && qBlue(rgb) < 60;
}

bool dark(QRgb rgb)
{
    return qRed(rgb) < 60 && qGreen(rgb) < 60 && qBlue(rgb) < 60;
}

void save(const QString& name, const QImage& picture)
{
    const QString shots = qEnvironmentVariable("PW_SHOT_DIR");
    if (shots.isEmpty())
        return;
    const QImage shown = picture.isNull() ? panelFrame(QSize(800, 480)) : picture;
    shown.save(shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

void saveSideBySide(
    const QString& name, const QImage& designer, const QImage& panel, const QRect& region)
{
    if (qEnvironmentVariableIsEmpty("PW_SHOT_DIR") || region.isEmpty())
        return;
    // copy() fills what lies outside a picture with zero pixels, so both cut-outs have the
    // region's size.
    const QImage a = designer.copy(region).convertToFormat(QImage::Format_RGB32);
    const QImage b = panel.copy(region).convertToFormat(QImage::Format_RGB32);
    QImage d = a;
    for (int y = 0; y < d.height(); ++y)
        for (int x = 0; x < d.width(); ++x)
            d.setPixel(x, y,
                (a.pixel(x, y) & 0xFFFFFF) == (b.pixel(x, y) & 0xFFFFFF) ? qRgb(255, 255, 255)
                                                                         : qRgb(255, 0, 0));
    // Whole-number zoom that brings the longer side up to at most 240: a 100 x 50 region is
    // doubled, and one larger than 240 keeps its size. The sheet is then 3 * 200 + 8 = 608 wide,
    // with the pictures at 0, 204 and 408.
    const int zoom = qMax(1, 240 / qMax(region.width(), region.height()));
    const QSize one = region.size() * zoom;
    QImage sheet(one.width() * 3 + 8, one.height(), QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter painter(&sheet);
    painter.drawImage(QRect(QPoint(0, 0), one), a);
    painter.drawImage(QRect(QPoint(one.width() + 4, 0), one), b);
    painter.drawImage(QRect(QPoint(2 * one.width() + 8, 0), one), d);
    painter.end();
    save(name, sheet);
}

} // namespace PanelPicture
