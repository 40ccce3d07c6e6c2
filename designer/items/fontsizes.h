#pragma once

#include <functional>
#include <initializer_list>

class QItemGroup;

// The font sizes the panel offers, and the snaps that bring a rescaled size
// onto them (the largest offered size not above it, else the smallest).
namespace FontSizes {

inline int snap(int size, std::initializer_list<int> offered)
{
    int best = *offered.begin();
    for (int s : offered) {
        if (s <= size && s > best)
            best = s;
    }
    return best;
}
// Trend charts, X-Y curves, history trends, data groups, history data
// displays, recipe tables.
inline int snapChart(int size)
{
    return snap(size, { 12, 16, 24, 48 });
}
inline int snapAlarmBar(int size)
{
    return snap(size, { 12, 16, 24, 48, 64 });
}
// Alarm displays and message displays.
inline int snapDisplay(int size)
{
    return snap(size, { 12, 16, 24, 48, 64, 96, 192 });
}
inline int snapWheel(int size)
{
    return snap(size, { 12, 16, 24, 32, 40, 48 });
}
inline int clamp(int size, int low, int high)
{
    return size < low ? low : (size > high ? high : size);
}

// How a rescaled size lands on what a kind allows.
using Fit = std::function<int(int)>;
inline Fit clampTo(int low, int high)
{
    return [low, high](int size) { return clamp(size, low, high); };
}
// A size outside low..high falls back to `reset` instead of the nearer bound.
inline Fit resetOutside(int low, int high, int reset)
{
    return [low, high, reset](int size) { return size < low || size > high ? reset : size; };
}

// The pixel size of a control's text item (none: nothing happens), or of
// each of its direct text children, divided by the scale, truncated and fitted.
void scaleTextItem(QItemGroup* control, double scale, const Fit& fit);
void scaleTextChildren(QItemGroup* control, double scale, const Fit& fit);

} // namespace FontSizes
