#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_partclass.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "dragparts_fixture.h"
#include "panelwindow_fixture.h"
#include "parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>
#include <functional>

// Every part kind of the refresh's table of classes, touched, held and
// dragged through the panel's window where another part lies over or under
// it: a picture display or a static text over it or under it, on the base
// screen and in a popup, and a popup open over it. A touch reaches the
// topmost window under the finger; on the base screen a switch or numeric
// input lying wholly inside the touched part takes it, in a popup the
// touched part keeps it; the parts that follow a drag take the finger where
// they lie, except under an open popup. Each gesture is checked on the
// registers the panel wrote and on the frame: a witness picture display
// shows the written address, a keypad or list is drawn where it opens, and
// a touch that reaches nothing leaves the frame as it was. A kind of the
// table without a row here fails.
namespace {

constexpr int kAddr = 60; // LB60 or LW60: what the touched part writes
constexpr int kCoverSeed = 40, kPartSeed = 20, kWitnessSeed = 60, kPopupSeed = 9;
constexpr int kWitnessPictures = 8;
const QRect kWitness(20, 20, 40, 40);
// The popup: 400 x 300, centred on the screen, without a title bar; its
// parts lie in its coordinates.
const QPoint kPopupAt(200, 90);
// The screen switch that opens the popup.
const QRect kOpener(700, 400, 80, 60);
// Where the touched part lies on the screen, in every placement.
const QPoint kAt(300, 140);
constexpr int kMargin = 20; // the cover reaches this far around the part

void local(uint8_t* rec, int at, char area, uint32_t offset)
{
    localAddress(rec, at, area, offset);
}

// What a touch that reaches the part does.
enum Acts {
    Nothing,
    Toggles, // the bit LB60 flips at each press
    Keypad, // the numeric keypad opens at the release; the typed value to LW60
    TextKeypad, // the text keypad; the typed character to LW60
    List, // its list opens at the press; the chosen entry's value to LW60
    RecipeKeypad, // a value cell opens the keypad; the value to the recipe
    Slides, // the knob follows the finger along the slot; LW60 at the release
    Tracks, // the picture follows the finger along the track; LW60
    Turns, // a step for each 20 pixels the finger moves; LW60
};

enum Gesture { Tap, Hold, Drag, Beside, kGestures };
const char* const kGestureNames[] = { "a tap", "a held press", "a drag", "a tap beside it" };

struct Kind
{
    int type;
    int w, h, pictures;
    Acts acts;
    // Its look changes by itself (a clock, frames): its place is left out
    // where a touch must leave the frame as it was.
    bool moves;
    std::function<void(uint8_t* r)> make;
    // The values LW60 (LB60) holds after a tap, a held press and a drag
    // that reach the part, and after a tap beside it on the part around it.
    int values[kGestures] = {};
    // Where a gesture touches, as shares of the part's width and height:
    // the tap, the held press, and the drag from and to.
    QPointF tap = { 0.5, 0.5 }, hold = { 0.25, 0.5 }, from = { 0.25, 0.5 }, to = { 0.75, 0.5 };
};

// A part that shows a value of its own shows LW70 or LB70, which nothing
// touched here writes.
void shows(uint8_t* r, int at, char area)
{
    local(r, at, area, 70);
}

const QList<Kind>& kinds()
{
    static const QList<Kind> list = {
        { 10, 80, 40, 2, Toggles, false,
            [](uint8_t* r) {
                r[444] = 1; // one picture set for all languages
                rt_set_u32(r, 388, 1); // monitored: two state pictures
                r[385] = 1;
                rt_set_u32(r, 276, 3); // toggle
                local(r, 280, 'B', kAddr);
                local(r, 408, 'B', kAddr);
            },
            { 1, 0, 1, 0 } },
        { 11, 40, 90, 2, Nothing, false,
            [](uint8_t* r) {
                rt_set_u32(r, 256, 0); // a bar
                rt_set_f64(r, 276, 0);
                rt_set_f64(r, 284, 100);
                rt_set_u16(r, 266, 5);
                shows(r, 292, 'W');
            } },
        { 12, 90, 40, 1, Keypad, false,
            [](uint8_t* r) {
                r[266] = 1; // takes entries
                rt_set_u16(r, 302, 1);
                rt_set_f64(r, 368, 100.0);
                local(r, 376, 'W', kAddr);
                local(r, 592, 'W', kAddr);
            },
            { 1, 2, 3, 4 } },
        { 14, 90, 90, 1, Nothing, false, [](uint8_t*) {} },
        { 15, 40, 40, 3, Nothing, false,
            [](uint8_t* r) {
                rt_set_u16(r, 256, 1);
                rt_set_u16(r, 258, 2); // chosen by a word
                shows(r, 268, 'W');
            } },
        { 16, 90, 40, 1, TextKeypad, false,
            [](uint8_t* r) {
                r[266] = 1; // takes entries
                rt_set_u16(r, 298, 2); // two characters
                local(r, 312, 'W', kAddr);
                local(r, 420, 'W', kAddr);
            },
            { 'A', 'B', 'C', 'D' } },
        { 17, 90, 30, 1, Nothing, true,
            [](uint8_t* r) {
                r[264] = 1; // the date
                rt_set_u16(r, 270, uint16_t(kAt.x()));
                rt_set_u16(r, 272, uint16_t(kAt.y()));
                rt_set_u16(r, 274, 90);
                rt_set_u16(r, 276, 30);
            } },
        { 18, 90, 60, 1, Nothing, false, [](uint8_t*) {} },
        { 19, 90, 30, 1, Nothing, true, [](uint8_t*) {} },
        { 20, 90, 60, 1, Nothing, false, [](uint8_t*) {} },
        { 21, 40, 20, 3, Nothing, true,
            [](uint8_t* r) {
                rt_set_u16(r, 256, 1);
                rt_set_u16(r, 260, 5); // fast
                local(r, 268, 'B', 71); // running while 1
            } },
        { 28, 60, 30, 1, Nothing, false, [](uint8_t*) {} },
        { 30, 240, 130, 1, RecipeKeypad, false,
            [](uint8_t* r) {
                r[256] = 1; // its values may be edited
                rt_set_u16(r, 260, 16); // 16-pixel cells
                rt_set_u32(r, 272, 0x000000);
                rt_set_u32(r, 276, 0xFFFFFF);
                r[280] = 1;
                rt_set_u32(r, 284, 0x800000);
                rt_set_u32(r, 288, 0xE0E0E0);
                rt_set_u32(r, 292, 0x404040);
            },
            { 1, 2, 3, 3 } },
        { 32, 90, 60, 1, Nothing, false, [](uint8_t*) {} },
        { 33, 240, 60, 1, Slides, false,
            [](uint8_t* r) { makeSlideSwitch(r, kAt.x(), kAt.y(), kAddr); },
            // the slot's middle, a quarter along it, from a quarter to three
            // quarters; beside the part, off the slot, nothing
            { 50, 25, 75, 75 }, { 0.5, 0.5 }, { 70.0 / 240, 0.5 }, { 70.0 / 240, 0.5 },
            { 170.0 / 240, 0.5 } },
        { 34, 40, 30, 3, Nothing, true,
            [](uint8_t* r) {
                rt_set_u32(r, 256, 3);
                local(r, 268, 'B', 71); // running while 0
            } },
        { 35, 90, 30, 1, Nothing, false,
            [](uint8_t* r) {
                rt_set_u16(r, 258, 4);
                shows(r, 288, 'W');
            } },
        { 38, 60, 40, 1, Toggles, false,
            [](uint8_t* r) {
                r[259] = 1; // one operation: the bit inverted
                uint8_t* e = r + 264;
                e[0] = 1;
                e[4] = 2;
                local(e, 8, 'B', kAddr);
            },
            { 1, 0, 1, 1 } },
        { 39, 90, 30, 1, List, false,
            [](uint8_t* r) {
                local(r, 260, 'W', kAddr);
                rt_set_u32(r, 296, 4);
                rt_set_u32(r, 300, 0x000000);
                rt_set_u32(r, 304, 0xFFFFFF);
                rt_set_u32(r, 308, 16);
                for (int i = 0; i < 4; ++i) {
                    const float v = float(i + 1);
                    std::memcpy(r + 316 + 4 * i, &v, 4);
                    r[380 + 16 * i] = char('A' + i);
                }
            },
            { 1, 2, 3, 3 } },
        { 40, 90, 90, 1, Nothing, false, [](uint8_t*) {} },
        { 47, 90, 90, 1, Nothing, false, [](uint8_t*) {} },
        { 50, 30, 30, 1, Tracks, false,
            // the track: 90 pixels to the right, the picture travels 60
            [](uint8_t* r) { makeMoveTrack(r, 90, kAddr); },
            // 15, 30 and 45 pixels right of the picture's home centre
            { 25, 50, 75, 75 }, { 1.0, 0.5 }, { 1.5, 0.5 }, { 1.5, 0.5 }, { 2.0, 0.5 } },
        { 51, 60, 150, 1, Turns, false, [](uint8_t* r) { makeWheel(r, kAddr); },
            // a tap and a held press turn nothing; five moves of 21 pixels
            // upwards, five steps
            { 0, 0, 5, 5 }, { 0.5, 0.5 }, { 0.5, 0.5 }, { 0.5, 0.85 },
            { 0.5, 0.85 - 105.0 / 150 } },
        { 52, 90, 90, 1, Nothing, false,
            [](uint8_t* r) {
                rt_set_u32(r, 552, 2);
                shows(r, 260, 'W');
            } },
        { 113, 90, 90, 1, Nothing, false, [](uint8_t*) {} },
    };
    return list;
}

const Kind* kindOf(int type)
{
    for (const Kind& k : kinds())
        if (k.type == type)
            return &k;
    return nullptr;
}

// Where the touched part lies relative to the other part.
enum Placement {
    UnderPicture, // a picture display over it, on the base screen
    OverPicture,
    UnderText, // a static text over it
    OverText,
    PopupUnderPicture, // both in a popup
    PopupOverPicture,
    TitledPopupOverPicture, // a popup with a title bar above its client area
    UnderPopup, // on the base screen, a popup open over it
};
const char* const kPlacementNames[] = { "under a picture", "over a picture", "under a static text",
    "over a static text", "in a popup under a picture", "in a popup over a picture",
    "in a popup with a title bar over a picture", "under an open popup" };

bool inPopup(Placement p)
{
    return p == PopupUnderPicture || p == PopupOverPicture || p == TitledPopupOverPicture;
}
bool onTop(Placement p)
{
    return p == OverPicture || p == OverText || p == PopupOverPicture
        || p == TitledPopupOverPicture;
}
bool covered(Placement p)
{
    return p == UnderPicture || p == UnderText || p == PopupUnderPicture;
}

// The part's place on the screen, with a move track's whole travel.
QRect areaOf(const Kind& k)
{
    return QRect(kAt, QSize(k.type == 50 ? 90 : k.w, k.h));
}

QPoint pointOf(const Kind& k, QPointF share)
{
    return QPoint(kAt.x() + int(share.x() * k.w), kAt.y() + int(share.y() * k.h));
}

// Whether a touch on the part reaches it, and a touch on the part around
// it too, in the placement: what the touch dispatch promises.
bool reached(const Kind& k, Placement p, Gesture g)
{
    const bool drags = k.acts == Slides || k.acts == Tracks || k.acts == Turns;
    const bool foundInside = k.type == 10 || k.type == 12;
    if (p == UnderPopup)
        return false;
    if (drags) // the finger's place, whatever window lies there
        return g != Beside;
    if (g == Beside) // a press on the part around it, on the base screen
        return !inPopup(p) && foundInside;
    return onTop(p) || (covered(p) && !inPopup(p) && foundInside);
}

uint32_t pattern(int seed, int x, int y)
{
    return rt_fixture_rgb(rt_fixture_pixel(seed, x, y));
}

// The witness shows picture n of its pictures in its whole place.
bool witnessShows(int n)
{
    for (int y = 0; y < kWitness.height(); ++y)
        for (int x = 0; x < kWitness.width(); ++x)
            if (rt_test_pixel(kWitness.x() + x, kWitness.y() + y)
                != pattern(kWitnessSeed + n, x, y))
                return false;
    return true;
}

QVector<uint32_t> frame()
{
    QVector<uint32_t> px(800 * 480);
    rt_test_copy(reinterpret_cast<uint32_t*>(px.data()), 800, 480);
    return px;
}

// The first place where two frames differ outside an area, or an empty text.
QString frameDiffers(const QVector<uint32_t>& a, const QVector<uint32_t>& b, const QRect& leftOut)
{
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x)
            if (!leftOut.contains(x, y) && a[y * 800 + x] != b[y * 800 + x])
                return QString("the frame changed at (%1, %2)").arg(x).arg(y);
    return QString();
}

} // namespace

class TestOverlapTouch : public QObject
{
    Q_OBJECT

    QScopedPointer<QTemporaryDir> m_dir;
    PanelWindow m_window;
    const Kind* m_kind = nullptr;
    Placement m_place = UnderPicture;
    int m_part = -1; // the touched part's index on the running panel

    // The witness of LB or LW addr (words: a picture for each value up to
    // its last), and the screen switch that opens the popup.
    static void addWitnessAndOpener(rt_fixture_t* f, bool words, int addr)
    {
        uint8_t* w = rt_fixture_control(f,
            rt_fixture_add_control(f, 15, kWitness.x(), kWitness.y(), kWitness.width(),
                kWitness.height(), words ? kWitnessPictures : 2, kWitnessSeed));
        rt_set_u16(w, 256, 1);
        rt_set_u16(w, 258, words ? 2 : 1); // chosen by the word or the bit
        local(w, 268, words ? 'W' : 'B', uint32_t(addr));
        uint8_t* s = rt_fixture_control(f,
            rt_fixture_add_control(
                f, 10, kOpener.x(), kOpener.y(), kOpener.width(), kOpener.height(), 1, 50));
        rt_set_u16(s, 262, 2);
        rt_set_u32(s, 280, 2); // opens the popup
        rt_set_u32(s, 288, 1);
    }

    // The popup screen, its client area at kPopupAt: centred, or with a
    // title bar of 28 pixels above it.
    static void addPopup(rt_fixture_t* f, bool titled)
    {
        uint8_t* s = rt_fixture_screen(f, rt_fixture_add_screen(f, 1, 400, 300, kPopupSeed));
        if (!titled) {
            s[3] = 1;
            return;
        }
        rt_set_u16(s, 52, uint16_t(kPopupAt.x()));
        rt_set_u16(s, 54, uint16_t(kPopupAt.y() - 28));
        s[6] = 1;
    }

    // Starts the panel on the fixture with its window, opening the popup
    // through the opener when asked.
    bool startWithWindow(rt_fixture_t* f, bool openPopup, bool recipes)
    {
        if (!startPanel(*m_dir, f) || !m_window.open())
            return false;
        if (recipes) {
            // two recipes of two values, the first selected
            std::memset(RecipeRecord, 0, 210000);
            RecipeRecord[0] = 1;
            RecipeRecord[2] = 2;
            rt_set_u16(RecipeRecord, 8, 2);
            std::strcpy((char*)RecipeRecord + 104, "Mix0");
            std::strcpy((char*)RecipeRecord + 124, "Mix1");
            LoadRecipe();
            for (int i = 0; i < PartCount; ++i)
                rt_part(i)[PR_REDRAW] = 1;
        }
        if (openPopup) {
            if (!m_window.tap(kOpener.center().x(), kOpener.center().y()))
                return false;
            rt_test_advance(1500);
            if (PopupOpen != 1)
                return false;
        }
        rt_test_advance(1000);
        return true;
    }

    // The part of the type at the place on the running panel, -1 for none.
    static int partAt(int type, const QRect& place, bool inPopup)
    {
        int found = -1;
        for (int i = 0; i < PartCount; ++i) {
            const uint8_t* p = rt_part(i);
            if (p[PR_TYPE] == type && (i >= rt_base_part_count()) == inPopup
                && place == QRect(rt_u16(p, 4), rt_u16(p, 6), rt_u16(p, 8), rt_u16(p, 10)))
                found = i;
        }
        return found;
    }

    // Whether a cell of the recipe table lies at the point.
    static bool recipeCellAt(QPoint at)
    {
        for (int row = 0; row < 8; ++row)
            for (int col = 0; col < 8; ++col) {
                pkit_hwin_t c = rt_recipe_cell(row, col);
                pkit_rect_t r;
                if (!c || !pkit_is_visible(c))
                    continue;
                pkit_window_rect(c, &r);
                if (QRect(QPoint(r.x0, r.y0), QPoint(r.x1, r.y1)).contains(at))
                    return true;
            }
        return false;
    }

    // The kind at its place on the screen (of the popup when origin is the
    // popup's), made by its table's row.
    static uint8_t* placeKind(rt_fixture_t* f, const Kind& k, QPoint origin)
    {
        const QPoint at = kAt - origin;
        uint8_t* r = rt_fixture_control(
            f, rt_fixture_add_control(f, k.type, at.x(), at.y(), k.w, k.h, k.pictures, kPartSeed));
        k.make(r);
        if (k.type == 33) { // the slot lies in the coordinates of the part's screen
            rt_set_u16(r, 334, uint16_t(rt_u16(r, 334) - origin.x()));
            rt_set_u16(r, 336, uint16_t(rt_u16(r, 336) - origin.y()));
        }
        if (k.type == 17) {
            rt_set_u16(r, 270, uint16_t(rt_u16(r, 270) - origin.x()));
            rt_set_u16(r, 272, uint16_t(rt_u16(r, 272) - origin.y()));
        }
        return r;
    }

    // The base screen: the witness, the popup's opener, and the part and
    // its cover unless they lie in the popup. The popup holds them then.
    bool start()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        const Kind& k = *m_kind;
        const bool popup = inPopup(m_place);
        const QPoint origin = popup ? kPopupAt : QPoint(0, 0);
        auto addPart = [&] { placeKind(f, k, origin); };
        auto addCover = [&] {
            const QRect c
                = areaOf(k).adjusted(-kMargin, -kMargin, kMargin, kMargin).translated(-origin);
            const bool text = m_place == UnderText || m_place == OverText;
            rt_fixture_add_control(
                f, text ? 28 : 15, c.x(), c.y(), c.width(), c.height(), 1, kCoverSeed);
        };
        addWitnessAndOpener(f, k.acts != Toggles, kAddr);
        if (!popup) {
            // the later part lies over the earlier one
            if (m_place == UnderPicture || m_place == UnderText || m_place == UnderPopup)
                addPart();
            if (m_place != UnderPopup)
                addCover();
            if (onTop(m_place))
                addPart();
        }
        addPopup(f, m_place == TitledPopupOverPicture);
        if (popup) {
            if (m_place == PopupUnderPicture)
                addPart();
            addCover();
            if (onTop(m_place))
                addPart();
        }
        if (!startWithWindow(f, popup || m_place == UnderPopup, k.acts == RecipeKeypad))
            return false;
        m_part = partAt(k.type, QRect(kAt - origin, QSize(k.w, k.h)), popup);
        return m_part >= 0;
    }

    // What a gesture touches: the point of the part, or the part around it.
    QPoint touchPoint(Gesture g, QPoint* to = nullptr) const
    {
        const Kind& k = *m_kind;
        if (k.acts == RecipeKeypad && g != Beside) {
            // a value cell: the first recipe's first value, or the second's
            pkit_rect_t c;
            pkit_window_rect(rt_recipe_cell(g == Hold ? 2 : 1, 2), &c);
            const QPoint mid((c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2);
            if (to)
                *to = mid + QPoint(4, 0);
            return mid - QPoint(4, 0);
        }
        if (g == Beside)
            return areaOf(k).topLeft() - QPoint(kMargin / 2, kMargin / 2);
        if (to)
            *to = pointOf(k, k.to);
        return pointOf(k, g == Tap ? k.tap : g == Hold ? k.hold : k.from);
    }

    // The gesture through the window, as a hand makes it.
    bool make(Gesture g)
    {
        QPoint to;
        const QPoint at = touchPoint(g, &to);
        switch (g) {
        case Tap:
        case Beside:
            return m_window.tap(at.x(), at.y());
        case Hold:
            return m_window.press(at.x(), at.y(), 1200) && m_window.release(at.x(), at.y(), 300);
        case Drag: {
            if (!m_window.press(at.x(), at.y()))
                return false;
            const int steps = 5;
            for (int i = 1; i <= steps; ++i)
                if (!m_window.move(at.x() + (to.x() - at.x()) * i / steps,
                        at.y() + (to.y() - at.y()) * i / steps, 60))
                    return false;
            return m_window.release(to.x(), to.y(), 300);
        }
        default:
            return false;
        }
    }

    // The value the part wrote: LB60, LW60 (a character in its low byte), or
    // the first recipe's value of the row touched.
    int written(Gesture g) const { return writtenBy(m_kind->acts, kAddr, g); }
    static int writtenBy(Acts acts, int addr, Gesture g)
    {
        switch (acts) {
        case Toggles:
            return LocalBit[addr];
        case TextKeypad:
            return LocalWord[addr] & 0xFF;
        case RecipeKeypad: {
            const int recipe = g == Hold ? 1 : 0;
            return rt_u16(RecipeRecord, 4104 + 2 * (recipe * 2));
        }
        default:
            return LocalWord[addr];
        }
    }

    // What the gesture opened, finished as the operator finishes it: the
    // keypad takes the value typed on the PC keyboard and Enter, the list
    // the entry of that value.
    QString finish(int value) { return finishBy(m_kind->acts, m_part, value); }
    QString finishBy(Acts a, int part, int value)
    {
        if (a == Keypad || a == TextKeypad || a == RecipeKeypad) {
            if (!rt_keypad_window())
                return "no keypad opened";
            if (frameDiffers(frame(), m_before, QRect()).isEmpty())
                return "the keypad is not drawn";
            const QByteArray text
                = a == TextKeypad ? QByteArray(1, char(value)) : QByteArray::number(value);
            if (!m_window.typeText(text) || !m_window.key(SDLK_RETURN))
                return "the window is closed";
            rt_test_advance(800);
            if (rt_keypad_window())
                return "the keypad stays open";
            return QString();
        }
        if (a == List) {
            pkit_hwin_t d = rt_dropdown_window(part);
            if (!pkit_dropdown_is_open(d))
                return "no list opened";
            pkit_rect_t box;
            pkit_window_rect(d, &box);
            if (!m_window.tap(box.x0 + 40, box.y1 + 1 + (value - 1) * 18 + 9))
                return "the window is closed";
            rt_test_advance(500);
            if (pkit_dropdown_is_open(d))
                return "the list stays open";
        }
        return QString();
    }

    QVector<uint32_t> m_before;

    // The witness shows what the part wrote: the bit, or the word as far
    // as its pictures go.
    bool witnessShowsWritten() const { return witnessShowsOf(m_kind->acts, kAddr); }
    static bool witnessShowsOf(Acts acts, int addr)
    {
        if (acts == RecipeKeypad)
            return witnessShows(0);
        const int v = acts == Toggles ? LocalBit[addr] : LocalWord[addr];
        return witnessShows(qMin(v, kWitnessPictures - 1));
    }

    // Before any touch: the parts lie where the placement says: the cover
    // (or the popup) drawn at every point the gestures touch, or the part
    // drawn over the cover at its middle, the cover around it.
    QString drawnAsPlaced() const
    {
        const QPoint cover = areaOf(*m_kind).topLeft() - QPoint(kMargin, kMargin);
        auto coverAt = [&](QPoint at) {
            return rt_test_pixel(at.x(), at.y())
                == pattern(kCoverSeed, at.x() - cover.x(), at.y() - cover.y());
        };
        auto where = [](QPoint at) { return QString(" at (%1, %2)").arg(at.x()).arg(at.y()); };
        QVector<QPoint> points;
        for (int g = 0; g < kGestures; ++g) {
            QPoint to;
            points << touchPoint(Gesture(g), &to);
            if (g == Drag)
                points << to;
        }
        if (m_place == UnderPopup) {
            for (QPoint at : points) {
                const QPoint in = at - kPopupAt;
                if (rt_test_pixel(at.x(), at.y()) != pattern(kPopupSeed, in.x(), in.y()))
                    return "the popup does not lie over the part" + where(at);
            }
            return QString();
        }
        if (covered(m_place)) {
            for (QPoint at : points)
                if (!coverAt(at))
                    return "the other part does not lie over it" + where(at);
            return QString();
        }
        const QPoint mid = pointOf(*m_kind, { 0.5, 0.5 });
        if (coverAt(mid))
            return "the part does not show over the other" + where(mid);
        if (!coverAt(touchPoint(Beside)))
            return "the other part does not lie around it" + where(touchPoint(Beside));
        return QString();
    }

private slots:
    void init()
    {
        m_dir.reset(new QTemporaryDir);
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        m_window.close();
        rt_test_stop();
    }

    void touchReachesTheTopmostPart_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("placement");
        int drawn = 0;
        for (int type = 0; type < 256; ++type) {
            const rt_part_class_t* c = rt_part_class(type);
            if (!c || !c->kind.drawn)
                continue;
            for (int p = UnderPicture; p <= UnderPopup; ++p)
                QTest::addRow("%d %s, %s", type, c->name, kPlacementNames[p]) << type << p;
            ++drawn;
        }
        QVERIFY(drawn > 20);
    }
    void touchReachesTheTopmostPart()
    {
        QFETCH(int, type);
        QFETCH(int, placement);
        m_kind = kindOf(type);
        QVERIFY2(m_kind, "the walk has no row for this kind of the refresh's table");
        m_place = Placement(placement);
        rt_test_set_clock(1709634030);
        QVERIFY(start());
        QString why = drawnAsPlaced();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        const QRect moving = m_kind->moves ? areaOf(*m_kind) : QRect();
        int expected = m_kind->acts == Toggles ? 0 : written(Tap);
        for (int g = Tap; g < kGestures; ++g) {
            const Gesture gesture = Gesture(g);
            const char* name = kGestureNames[g];
            m_before = frame();
            const bool reaches = reached(*m_kind, m_place, gesture);
            const int want = reaches ? m_kind->values[g] : expected;
            QVERIFY2(make(gesture), name);
            rt_test_advance(500);
            if (reaches) {
                why = finish(want);
                QVERIFY2(why.isEmpty(), qPrintable(QString("%1: %2").arg(name, why)));
            } else {
                QVERIFY2(!rt_keypad_window(), qPrintable(QString("%1 opened a keypad").arg(name)));
                QCOMPARE(SystemWindowOpen, uint8_t(0));
                if (m_kind->acts == List)
                    QVERIFY2(!pkit_dropdown_is_open(rt_dropdown_window(m_part)), name);
                why = frameDiffers(frame(), m_before, moving);
                QVERIFY2(why.isEmpty(), qPrintable(QString("%1: %2").arg(name, why)));
            }
            rt_test_advance(500);
            QVERIFY2(written(gesture) == want,
                qPrintable(QString("%1: %2 written where %3 was due")
                               .arg(name)
                               .arg(written(gesture))
                               .arg(want)));
            QVERIFY2(witnessShowsWritten(),
                qPrintable(QString("%1: the witness shows another value").arg(name)));
            expected = want;
        }
    }

    // A switch or a numeric input lying wholly inside a part of every kind
    // of the table, the part drawn over it: on the base screen a touch of
    // the part over the inner one, and one beside it on the part, operate
    // the inner one; in a popup the touched part keeps the touch.
    void insidePartTakesTheTouch_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("inner");
        QTest::addColumn<bool>("popup");
        for (int type = 0; type < 256; ++type) {
            const rt_part_class_t* c = rt_part_class(type);
            if (!c || !c->kind.drawn)
                continue;
            for (int inner : { 10, 12 })
                for (bool popup : { false, true })
                    QTest::addRow("%s under a %s%s", inner == 10 ? "switch" : "numeric input",
                        c->name, popup ? ", in a popup" : "")
                        << type << inner << popup;
        }
    }
    void insidePartTakesTheTouch()
    {
        QFETCH(int, type);
        QFETCH(int, inner);
        QFETCH(bool, popup);
        const Kind* cover = kindOf(type);
        QVERIFY2(cover, "the walk has no row for this kind of the refresh's table");
        const Acts acts = inner == 10 ? Toggles : Keypad;
        const int addr = kAddr + 1;
        const QPoint origin = popup ? kPopupAt : QPoint(0, 0);
        const QRect place(kAt, QSize(cover->w, cover->h));
        const QRect in(place.center() - QPoint(8, 5), QSize(16, 10));

        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        addWitnessAndOpener(f, acts != Toggles, addr);
        auto addInner = [&] {
            const QRect r = in.translated(-origin);
            uint8_t* rec = rt_fixture_control(f,
                rt_fixture_add_control(
                    f, inner, r.x(), r.y(), r.width(), r.height(), inner == 10 ? 2 : 1, 70));
            const Kind* k = kindOf(inner);
            k->make(rec);
            // on the address of its own, apart from the part over it
            const int at[] = { 280, 408, 376, 592 };
            for (int a : at)
                if (rec[a + 1] && rt_u32(rec, a + 8) == uint32_t(kAddr))
                    rt_set_u32(rec, a + 8, uint32_t(addr));
        };
        if (!popup) {
            addInner();
            placeKind(f, *cover, origin);
        }
        addPopup(f, false);
        if (popup) {
            addInner();
            placeKind(f, *cover, origin);
        }
        rt_test_set_clock(1709634030);
        QVERIFY(startWithWindow(f, popup, cover->acts == RecipeKeypad));
        const int innerPart = partAt(inner, in.translated(-origin), popup);
        QVERIFY(innerPart >= 0);
        // the part lies over the inner one
        int shows = 0;
        for (int y = in.top(); y <= in.bottom(); ++y)
            for (int x = in.left(); x <= in.right(); ++x)
                for (int seed : { 70, 71 }) // its pictures
                    shows += rt_test_pixel(x, y) == pattern(seed, x - in.x(), y - in.y());
        QVERIFY2(shows < in.width() * in.height() / 4, "the inner part shows through");

        const QPoint points[] = { in.center(), place.topLeft() + QPoint(3, 3) };
        int value = 0;
        for (int g = 0; g < 2; ++g) {
            const char* name = g ? "a tap beside it" : "a tap over it";
            m_before = frame();
            QVERIFY(m_window.tap(points[g].x(), points[g].y()));
            rt_test_advance(500);
            // a recipe table's cells take their own touches; a drop-down
            // list tells only of its press, where a numeric input does not act
            const bool reaches
                = !popup && !recipeCellAt(points[g]) && !(cover->type == 39 && inner == 12);
            if (reaches) {
                value = acts == Toggles ? 1 - value : g + 1;
                const QString why = finishBy(acts, innerPart, value);
                QVERIFY2(why.isEmpty(), qPrintable(QString("%1: %2").arg(name, why)));
            } else if (rt_keypad_window()) {
                // the touched part's own keypad: left as it came
                QVERIFY(m_window.key(SDLK_ESCAPE));
                rt_test_advance(800);
            }
            rt_test_advance(500);
            QVERIFY2(writtenBy(acts, addr, Tap) == value,
                qPrintable(QString("%1: %2 written where %3 was due")
                               .arg(name)
                               .arg(writtenBy(acts, addr, Tap))
                               .arg(value)));
            QVERIFY2(witnessShowsOf(acts, addr),
                qPrintable(QString("%1: the witness shows another value").arg(name)));
        }
    }
};

QTEST_GUILESS_MAIN(TestOverlapTouch)
#include "tst_overlaptouch.moc"
