#pragma once
// A part's region of the panel's frame compared with the picture it should
// show: either pixel by pixel with expected colours, or with a reference
// that the graphics kit draws over the part's background picture below the
// screen, where the frame buffer has room and the panel never draws.
#include <pkit.h>
#include <rt_fixture.h>
#include <rt_testapi.h>

#include <QRect>
#include <QString>
#include <QVector>
#include <functional>

namespace PartPicture {

// The frame colour (0x00RRGGBB) of pixel x, y of fixture picture `seed`.
inline quint32 patternPixel(int seed, int x, int y)
{
    return rt_fixture_rgb(rt_fixture_pixel(seed, x, y));
}

// The part's region of the frame, row by row.
inline QVector<quint32> grab(const QRect& part)
{
    QVector<quint32> out;
    out.reserve(part.width() * part.height());
    for (int y = part.top(); y <= part.bottom(); ++y)
        for (int x = part.left(); x <= part.right(); ++x)
            out.append(rt_test_pixel(x, y));
    return out;
}

// Empty when every pixel of the region has its expected colour, else the
// number of pixels that differ and the first of them (x, y in the part).
inline QString differences(
    const QRect& part, const QVector<quint32>& shown, const std::function<quint32(int, int)>& want)
{
    int bad = 0;
    QString first;
    for (int y = 0; y < part.height(); ++y)
        for (int x = 0; x < part.width(); ++x) {
            const quint32 is = shown.at(y * part.width() + x), should = want(x, y);
            if (is == should)
                continue;
            if (bad++ == 0)
                first = QStringLiteral("(%1, %2) is %3, should be %4")
                            .arg(x)
                            .arg(y)
                            .arg(is, 6, 16, QLatin1Char('0'))
                            .arg(should, 6, 16, QLatin1Char('0'));
        }
    return bad ? QStringLiteral("%1 pixels differ, first %2").arg(bad).arg(first) : QString();
}

inline QString differences(const QRect& part, const std::function<quint32(int, int)>& want)
{
    return differences(part, grab(part), want);
}

// What the part should show: its background picture (fixture pattern
// `seed`) with `draw` done over it by the kit in a window of the part's
// size, as the part's drawer would draw in its own window.
inline QVector<quint32> reference(const QRect& part, int seed, const std::function<void()>& draw)
{
    const int w = part.width(), h = part.height(), top = 480;
    QVector<quint8> pixels(2 * w * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const quint16 c = rt_fixture_pixel(seed, x, y);
            pixels[2 * (y * w + x)] = quint8(c);
            pixels[2 * (y * w + x) + 1] = quint8(c >> 8);
        }
    pkit_hwin_t win = pkit_create_window(0, top, w, h, 0, PKIT_CF_SHOW, nullptr, 0);
    pkit_hwin_t old = pkit_select_window(win);
    pkit_draw_image565(0, 0, w, h, 2 * w, pixels.constData());
    draw();
    QVector<quint32> out = grab(QRect(0, top, w, h));
    pkit_select_window(old);
    pkit_delete_window(win);
    return out;
}

// Empty when the region shows exactly the reference.
inline QString differsFrom(
    const QRect& part, const QVector<quint32>& shown, const QVector<quint32>& reference)
{
    return differences(
        part, shown, [&](int x, int y) { return reference.at(y * part.width() + x); });
}

} // namespace PartPicture
