/* Part pictures and buttons, the text fonts, the switch and static text
 * states, the display and operation conditions and the lock mark. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_loader.h"
#include "rt_parts.h"
#include "rt_storage.h"

#include <math.h>
#include <string.h>

/* Turns the part records of a screen into pictures on the panel. A record gives the picture's
   size, its start in the screen's unpacked picture buffer and its byte length; the code splits
   that length into equal pictures and picks one by state and language. Parts drawn directly go
   through DrawPartPicture, while button parts keep a descriptor that SetPartStatePicture repoints.
   The buffer can move, so a hook registered by rt_part_buttons_reset readdresses the descriptors;
   that reset must therefore run before buttons are created. The condition checks at the end stand
   apart and work on record bytes alone. */
const pkit_font_t RtFont12 = PKIT_GLYPH_FONT("ASC6x12.bin", "HZ12x12.bin", 6, 12, 12, 1);
const pkit_font_t RtFont16 = PKIT_GLYPH_FONT("ASC8x16.bin", "HZ16x16.bin", 8, 16, 16, 1);
const pkit_font_t RtFont24 = PKIT_GLYPH_FONT("ASC12x24.bin", "HZ24x24.bin", 12, 24, 24, 1);
/* Four sizes have no files of their own and enlarge a smaller font by the last argument: 16 x 2 =
   32, 16 x 4 = 64, 48 x 2 = 96 and 48 x 4 = 192. */
const pkit_font_t RtFont32 = PKIT_GLYPH_FONT("ASC8x16.bin", "HZ16x16.bin", 8, 16, 16, 2);
const pkit_font_t RtFont48 = PKIT_GLYPH_FONT("ASC24x48.bin", "HZ48x48.bin", 24, 48, 48, 1);
const pkit_font_t RtFont64 = PKIT_GLYPH_FONT("ASC8x16.bin", "HZ16x16.bin", 8, 16, 16, 4);
const pkit_font_t RtFont96 = PKIT_GLYPH_FONT("ASC24x48.bin", "HZ48x48.bin", 24, 48, 48, 2);
const pkit_font_t RtFont192 = PKIT_GLYPH_FONT("ASC24x48.bin", "HZ48x48.bin", 24, 48, 48, 4);

/* Image descriptors of the picture buttons, per table (screen, popup). The
 * pixel address is kept as screen and offset, so that it can follow the
 * picture buffer of that screen. */
typedef struct
{
    /* Buttons are given the address of this member, and a moved picture only changes its data
       pointer in place, so descriptors must stay in static storage. A zero width marks an unused
       one. */
    pkit_bitmap_t bm;
    int screen;
    uint32_t offset;
} descriptor_t;
static descriptor_t s_desc[2][RT_BUTTON_SLOTS];
static pkit_hwin_t s_buttons[2][RT_BUTTON_SLOTS];
static int s_button_count[2];
/* Static storage starts at 0, which is a valid button number, so the table means nothing until
   rt_part_buttons_reset has filled it with -1. */
static int s_part_button[RT_MAX_PARTS]; /* button number of a part, -1 none */
/* Handed over as a side result: SetPartStatePicture reads it right after the count call that set
   it, before another part can overwrite it. */
static int s_per_language; /* pictures per language of the last count */
static int s_last_picture[RT_MAX_PARTS];

int rt_part_last_picture(int part)
{
    return part >= 0 && part < RT_MAX_PARTS ? s_last_picture[part] : 0;
}

int rt_language_index(void)
{
    /* LanguageSelect packs two numbers: the low 16 bits are the index, the bits above them the
       count. 0x00030001 means language 1 of 3. */
    return (int)(LanguageSelect & 0xFFFF);
}

int rt_language_count(void)
{
    int n = (int)(LanguageSelect >> 16);
    return n > 0 ? n : 1;
}

/* The text sizes of the glyph fonts, smallest first. */
static const int s_glyph_sizes[] = { 12, 16, 24, 32, 48, 64, 96, 192 };

/* The match is exact, and the position found in s_glyph_sizes indexes this list too, so both must
   keep the same order and length. */
const pkit_font_t* rt_glyph_font(int size)
{
    static const pkit_font_t* const fonts[] = { &RtFont12, &RtFont16, &RtFont24, &RtFont32,
        &RtFont48, &RtFont64, &RtFont96, &RtFont192 };
    for (size_t i = 0; i < sizeof s_glyph_sizes / sizeof s_glyph_sizes[0]; ++i)
        if (s_glyph_sizes[i] == size)
            return fonts[i];
    return NULL;
}

/* A size of 20 gives 24 and 500 gives 192. The loop leaves out the last entry because that is the
   answer for everything larger. */
int rt_glyph_size_at_least(int size)
{
    size_t n = sizeof s_glyph_sizes / sizeof s_glyph_sizes[0];
    for (size_t i = 0; i + 1 < n; ++i)
        if (size <= s_glyph_sizes[i])
            return s_glyph_sizes[i];
    return s_glyph_sizes[n - 1];
}

void SelectFontBySize(int size)
{
    const pkit_font_t* f = rt_glyph_font(size);
    pkit_lock();
    pkit_set_font(f ? f : &RtFont16);
    pkit_unlock();
}

int rt_part_screen(int part)
{
    return rt_part_in_popup(part) ? PopupScreen : CurrentScreen;
}

const uint8_t* rt_part_pictures(int part, uint32_t* length)
{
    return UnpackPicture(rt_part_screen(part), length);
}

/* Address of picture bytes [offset, offset + bytes) of the part's screen, or
 * NULL when they lie outside what unpacked. */
static const uint8_t* picture_at(int screen, uint64_t offset, uint64_t bytes)
{
    /* Offset and length are added in 64 bits, so a large record offset cannot wrap round and pass
       the bounds check. The result points into the shared buffer and is good only until that
       buffer moves. */
    uint32_t len = 0;
    const uint8_t* base = UnpackPicture(screen, &len);
    if (!base || offset + bytes > len)
        return NULL;
    return base + offset;
}

/* Finds s, the byte size of one picture, from the part type, then draws picture number index at 0,
   0 of the current drawing target. The caller must have selected the part's window first. Unlisted
   types draw nothing. */
void DrawPartPicture(int part, int index)
{
    if (part < 0 || part >= RT_MAX_PARTS || index < 0)
        return;
    /* Stored before the type is looked at and before any language shift, so it holds the index as
       asked for, even when nothing gets drawn. */
    s_last_picture[part] = index;
    const uint8_t* p = rt_part(part);
    uint32_t block = rt_u32(p, 16);
    uint32_t s;
    int langs = rt_language_count();
    switch (p[PR_TYPE]) {
    case 14:
    case 17:
    case 19:
    case 35:
    case 40:
    case 47:
    case 50: /* the move track's one picture moves with its window */
    case 113:
        s = block;
        break;
    case 11:
        /* the bar form has two pictures, empty and full; its drawer lays
         * the full one's filled part over the empty one */
        s = rt_i32(p, 256) == 0 ? block / 2 : block;
        break;
    case 18:
    case 20:
    case 28:
    case 32:
    case 33:
        /* The block is divided by the language count, but index is not shifted here: it already
           has to select the language's picture. */
        s = block / (uint32_t)langs;
        break;
    case 15: {
        int n = rt_i16(p, 262);
        /* A count of 0 is taken as 1 and written back to the record, so later readers find 1 as
           well. A negative count leaves s at 0, and then every index draws the first picture. */
        if (n == 0) {
            n = 1;
            rt_set_u16(rt_part(part), 262, 1);
        }
        s = n > 0 ? block / (uint32_t)n : 0;
        break;
    }
    case 34: {
        int32_t n = rt_i32(p, 256);
        if (n == 0) {
            n = 1;
            rt_set_u32(rt_part(part), 256, 1);
        }
        s = n > 0 ? block / (uint32_t)n : 0;
        break;
    }
    case 21:
        s = block / 3;
        break;
    case 51:
        if (p[256] == 1) {
            s = block;
        } else {
            /* Unless the languages share one set, each has n pictures in a row. With n = 4, two
               languages and language 1 selected, index 2 becomes 6 and s is an eighth of the
               block. */
            int n = rt_i16(p, 264);
            if (n <= 0)
                return;
            if (p[352] == 1 || p[260] != 0) {
                s = block / (uint32_t)n;
            } else {
                s = block / ((uint32_t)n * (uint32_t)langs);
                index += n * rt_language_index();
            }
        }
        break;
    default:
        return;
    }
    int w = rt_u16(p, 8), h = rt_u16(p, 10);
    const uint8_t* px = picture_at(rt_part_screen(part),
        (uint64_t)rt_u32(p, 12) + (uint64_t)s * (uint32_t)index, (uint64_t)w * (uint64_t)h * 2);
    if (px)
        pkit_draw_image565_kept(0, 0, w, h, 2 * w, px);
}

/* ---------------------------------------------------------------- buttons */

/* The pictures of parts that show theirs in a widget of their own (the
 * drop-down list's closed box), per part; they follow the picture buffer as
 * the buttons' do. */
static descriptor_t s_face[RT_MAX_PARTS];
/* A handle of 0 means the part has no face registered, and pictures_moved passes it over. */
static pkit_hwin_t s_face_window[RT_MAX_PARTS];

/* Recomputes the address from the stored offset, since the old pointer is stale once the buffer
   has moved. If the new buffer is absent or too short, data becomes NULL; the window is repainted
   either way. */
static void follow(
    descriptor_t* d, pkit_hwin_t shown_in, int screen, const uint8_t* base, uint32_t length)
{
    if (d->screen != screen || !d->bm.w)
        return;
    uint64_t need = (uint64_t)d->offset + (uint64_t)d->bm.h * d->bm.bytes_per_line;
    d->bm.data = base && need <= length ? base + d->offset : NULL;
    pkit_invalidate(shown_in);
}

/* The pictures of a screen moved: descriptors follow, or show nothing. */
static void pictures_moved(int screen, const uint8_t* base, uint32_t length)
{
    /* Both tables are searched because base and popup parts can be alive together; follow skips
       those that belong to another screen. */
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < s_button_count[t]; ++i)
            follow(&s_desc[t][i], s_buttons[t][i], screen, base, length);
    for (int i = 0; i < RT_MAX_PARTS; ++i)
        if (s_face_window[i])
            follow(&s_face[i], s_face_window[i], screen, base, length);
}

/* Forgets the table's buttons without deleting any window. A popup reset starts at the first popup
   part, so the base screen's entries survive; a base reset clears the per-part entries of all
   parts. The base part count must be valid before a popup reset. */
void rt_part_buttons_reset(int popup)
{
    rt_set_pictures_moved_hook(pictures_moved);
    popup = popup ? 1 : 0;
    memset(s_desc[popup], 0, sizeof s_desc[popup]);
    memset(s_buttons[popup], 0, sizeof s_buttons[popup]);
    s_button_count[popup] = 0;
    for (int i = popup ? rt_base_part_count() : 0; i < RT_MAX_PARTS; ++i) {
        s_part_button[i] = -1;
        memset(&s_face[i], 0, sizeof s_face[i]);
        s_face_window[i] = 0;
    }
}

pkit_hwin_t rt_part_button(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS || s_part_button[part] < 0)
        return 0;
    /* Button numbers start at 0 in each table, so a number identifies a button only together with
       its table. */
    return s_buttons[rt_part_in_popup(part)][s_part_button[part]];
}

const pkit_bitmap_t* rt_part_button_bitmap(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS || s_part_button[part] < 0)
        return NULL;
    const pkit_bitmap_t* bm = &s_desc[rt_part_in_popup(part)][s_part_button[part]].bm;
    return bm->data ? bm : NULL;
}

/* The descriptor's height and line length must be set beforehand, as the bounds check uses them.
   The offset is kept even when no address is found, so that follow can supply one later. */
static void point_descriptor(descriptor_t* d, int screen, uint64_t offset)
{
    d->screen = screen;
    d->offset = (uint32_t)offset;
    d->bm.data = picture_at(screen, offset, (uint64_t)d->bm.h * d->bm.bytes_per_line);
}

const pkit_bitmap_t* rt_part_face(int part, pkit_hwin_t shown_in)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return NULL;
    const uint8_t* p = rt_part(part);
    int w = rt_u16(p, 8), h = rt_u16(p, 10);
    descriptor_t* d = &s_face[part];
    memset(d, 0, sizeof *d);
    s_face_window[part] = 0;
    /* The record's picture block must hold at least one full image at two bytes a pixel. On
       failure the descriptor is already cleared and no window is registered, so an earlier face is
       dropped too. */
    if (w <= 0 || h <= 0 || rt_u32(p, 16) < (uint32_t)w * (uint32_t)h * 2)
        return NULL;
    d->bm.w = (uint16_t)w;
    d->bm.h = (uint16_t)h;
    d->bm.bytes_per_line = (uint16_t)(2 * w);
    d->bm.bits_per_pixel = 16;
    point_descriptor(d, rt_part_screen(part), rt_u32(p, 12));
    s_face_window[part] = shown_in;
    return &d->bm;
}

static int languages_of(int one_set)
{
    return one_set == 1 ? 1 : rt_language_count();
}

/* Byte size of one picture: a block of 48000 bytes with two languages and k = 3 gives 8000. Zero
   tells the callers that there is nothing to show. */
static int picture_size(const uint8_t* p, int k, int one_set)
{
    if (k <= 0)
        return 0;
    return (int)(rt_u32(p, 16) / ((uint32_t)languages_of(one_set) * (uint32_t)k));
}

/* Returns the byte size of one picture; the count itself is left in s_per_language. Where two
   looks exist, each blink flag adds one picture, so a monitored switch with both flags has 4. The
   order of those pictures is the one DrawSwitchState relies on. */
int SwitchPictureCount(int part)
{
    const uint8_t* p = rt_part(part);
    int blink0 = p[266] == 1, blink1 = p[267] == 1;
    int k;
    switch (rt_i16(p, 262)) {
    case 0:
    case 2:
        k = rt_i32(p, 388) == 1 ? 2 + blink0 + blink1 : blink0 ? 2 : 1;
        break;
    case 1:
    case 3:
        /* a press look adds the pressed picture that DrawSwitchState shows */
        k = p[259] ? 2 + blink0 + blink1 : blink0 ? 2 : 1;
        break;
    case 5:
        k = rt_i32(p, 272);
        if (k == 0)
            k = 1;
        break;
    default:
        k = 0;
    }
    s_per_language = k;
    return picture_size(p, k, p[444]);
}

int IndicatorPictureCount(int part)
{
    const uint8_t* p = rt_part(part);
    int k;
    if (rt_i32(p, 388) == 1) {
        k = 2 + (p[266] == 1) + (p[267] == 1);
    } else {
        /* Without monitoring the record states the count itself, and 0 stands for a single
           picture. */
        k = rt_i32(p, 400);
        if (k == 0)
            k = 1;
    }
    s_per_language = k;
    return picture_size(p, k, p[444]);
}

static int blink_phase(void)
{
    return system_parameter[0x19];
}

/* Pictures per language of a multi-function button by its layout (byte 633),
 * and how many of them belong to the normal look. Per language the pressed
 * look comes first, then the normal look; byte 262 gives the normal look its
 * blink picture, byte 263 the pressed look in layout 1. Layout 0 has no
 * pressed look; any other layout counts its pictures at byte 636. */
static int button_layout(const uint8_t* p, int* normal)
{
    int blink = p[262] == 1;
    int k;
    switch (p[633]) {
    case 0:
        k = 1 + blink;
        *normal = k;
        return k;
    case 1:
        k = 2 + (p[263] == 1) + blink;
        break;
    default:
        /* Read as signed, so a byte of 128 or more becomes a negative count, which both callers
           reject. The normal look is then capped at k, so a blink flag cannot claim more pictures
           than exist. */
        k = (int8_t)p[636];
        break;
    }
    *normal = 1 + blink < k ? 1 + blink : k;
    return k;
}

/* With layout 1 and both blink flags, k is 4 and normal is 2: pictures 0 and 1 are the pressed
   look, 2 and 3 the normal one. In layout 0 normal equals k, so the button state is not consulted
   and counting starts at 0. */
int rt_button_look(int part)
{
    const uint8_t* p = rt_part(part);
    int normal = 0;
    int k = button_layout(p, &normal);
    if (k <= 0)
        return 0;
    /* the pressed pictures come first: the look and its blink picture */
    if (normal < k && pkit_button_is_pressed(rt_part_button(part)))
        return k - normal >= 2 && blink_phase() ? 1 : 0;
    return k - normal + (normal == 2 && blink_phase() ? 1 : 0);
}

void CreatePartButton(int part, int in_popup)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    in_popup = in_popup ? 1 : 0;
    uint8_t* p = rt_part(part);
    int type = p[PR_TYPE];
    int focus = 0;
    if (type == 10 || type == 12 || type == 16)
        focus = p[264];
    else if (type == 38)
        focus = p[256];
    /* A type 10 part without usable pictures gets no button; its number stays -1 and
       SetPartStatePicture then ignores it. */
    if (type == 10) {
        int size = rt_i16(p, 262) == 4 ? IndicatorPictureCount(part) : SwitchPictureCount(part);
        if (size <= 0)
            return;
    }
    int n = s_button_count[in_popup];
    if (n >= RT_BUTTON_SLOTS)
        return;
    s_button_count[in_popup] = n + 1;
    s_part_button[part] = n;
    int x = rt_u16(p, 4), y = rt_u16(p, 6), w = rt_u16(p, 8), h = rt_u16(p, 10);
    descriptor_t* d = &s_desc[in_popup][n];
    d->bm.w = (uint16_t)w;
    d->bm.h = (uint16_t)h;
    d->bm.bytes_per_line = (uint16_t)(2 * w);
    d->bm.bits_per_pixel = 16;
    /* Starts on the block's first picture; state and language are applied only by a later
       SetPartStatePicture. */
    point_descriptor(d, rt_part_screen(part), rt_u32(p, 12));
    int id = in_popup ? 2303 + part : 2048 + part;
    pkit_hwin_t parent = in_popup ? PopupWindow : ScreenWindow;
    pkit_hwin_t b = pkit_button_create(x, y, w, h, parent, 0, id, "");
    s_buttons[in_popup][n] = b;
    if (!focus)
        pkit_button_set_focusable(b, 0);
    /* Both button states share one descriptor, so pressing does not switch pictures by itself; the
       look changes only when the descriptor is repointed. */
    pkit_button_set_bitmap(b, PKIT_BUTTON_UNPRESSED, &d->bm);
    pkit_button_set_bitmap(b, PKIT_BUTTON_PRESSED, &d->bm);
}

/* Repoints the button's descriptor to picture number state and enables the button. A caller
   showing a locked part must therefore draw the lock mark after this call, not before. */
void SetPartStatePicture(int part, int state, int in_popup)
{
    if (part < 0 || part >= RT_MAX_PARTS || s_part_button[part] < 0)
        return;
    in_popup = in_popup ? 1 : 0;
    const uint8_t* p = rt_part(part);
    int lang = rt_language_index();
    int s;
    switch (p[PR_TYPE]) {
    case 10:
        s = rt_i16(p, 262) == 4 ? IndicatorPictureCount(part) : SwitchPictureCount(part);
        if (s <= 0)
            return;
        /* Moves on to the current language's set unless all languages share one. With 2 pictures
           per language and language 1, state 1 becomes picture 3. */
        if (p[444] != 1)
            state += lang * s_per_language;
        break;
    case 12:
    case 16:
        /* one picture: a numeric display may hold its high and low
         * pictures after its own */
        s = (int)rt_u16(p, 8) * rt_u16(p, 10) * 2;
        break;
    case 38: {
        int normal = 0;
        int k = button_layout(p, &normal);
        if (k <= 0)
            return;
        s_per_language = k;
        s = picture_size(p, k, p[261]);
        if (s <= 0)
            return;
        if (p[261] != 1)
            state += lang * s_per_language;
        break;
    }
    case 28:
        /* No language shift here: DrawStaticText passes the language index itself as the state. */
        s = (int)(rt_u32(p, 16) / (uint32_t)rt_language_count());
        break;
    default:
        return;
    }
    if (state < 0)
        return;
    int n = s_part_button[part];
    descriptor_t* d = &s_desc[in_popup][n];
    /* Kept to detect an unchanged picture, which matters for blinking parts that come here on each
       refresh. A disabled button goes on regardless, because it has to be enabled again. */
    const uint8_t* before = d->bm.data;
    point_descriptor(
        d, rt_part_screen(part), (uint64_t)rt_u32(p, 12) + (uint64_t)s * (uint32_t)state);
    pkit_hwin_t b = s_buttons[in_popup][n];
    /* the same picture on an enabled button: nothing to repaint */
    if (d->bm.data == before && pkit_is_enabled(b))
        return;
    pkit_lock();
    pkit_button_set_text(b, "");
    pkit_button_set_bitmap(b, PKIT_BUTTON_UNPRESSED, &d->bm);
    pkit_button_set_bitmap(b, PKIT_BUTTON_PRESSED, &d->bm);
    pkit_enable(b);
    pkit_unlock();
}

/* --------------------------------------------------------------- switches */

void DrawSwitchState(int part, int in_popup)
{
    uint8_t* p = rt_part(part);
    int mode = rt_i16(p, 262);
    double value = rt_f64(p, 420);
    int v = (int)value;
    int b266 = p[266] == 1, b267 = p[267] == 1;
    int monitored = rt_i32(p, 388) == 1;
    if (((mode == 0 || mode == 2) && monitored) || mode == 4) {
        int state = -1, remember = 0;
        if (b266 && v == 0) {
            /* Pictures for value 1 come first, then those for 0. With both blink flags that is 0
               and 1 for on, 2 and 3 for off; with only byte 266 set, 0 is on and 1 and 2 are off. */
            state = b267 ? (blink_phase() == 0 ? 3 : 2) : (blink_phase() == 0 ? 2 : 1);
            remember = 0;
        } else if (b267 && v == 1) {
            state = blink_phase() == 0 ? 1 : 0;
            remember = 1;
        } else if (p[PR_REDRAW]) {
            state = v == 0 ? 1 + b267 : 0;
            remember = v == 0 ? 0 : 1;
        } else {
            /* Without blinking or a requested redraw, only a change between 0 and 1 draws
               anything; other values leave the old picture standing. */
            int last = (int)rt_f64(p, 436);
            if (v == 0 && last == 1) {
                state = 1 + b267;
                remember = 0;
            } else if (v == 1 && last == 0) {
                state = 0;
                remember = 1;
            }
        }
        if (state < 0)
            return;
        rt_set_f64(p, 436, remember);
        p[PR_REDRAW] = 0;
        SetPartStatePicture(part, state, in_popup);
        /* Comes after the picture because SetPartStatePicture enabled the button. Mode 4 is left
           out and carries no lock mark. */
        if ((mode == 0 || mode == 2) && p[PR_OPERABLE] != 1) {
            DrawLockMark(part);
            p[PR_NORMAL_LOOK] = 0;
        }
        return;
    }
    if (mode != 0 && mode != 1 && mode != 2 && mode != 3)
        return;
    int b259 = p[259] == 1;
    int state = 0, now = 0;
    /* Here the normal look comes first: 0 and 1 alternate as blink pictures, and 2 is shown while
       the value is 1. Setting now draws on every call, as the phase may have changed. */
    if (b259 && b266) {
        state = value == 1.0 ? 2 : blink_phase() ? 1 : 0;
        now = 1;
    } else if (b259) {
        double last = rt_f64(p, 436);
        /* Entering or leaving exactly 1.0 requests a redraw; a change between other values does
           not affect the picture. */
        if (value == 1.0 && last != 1.0)
            p[PR_REDRAW] = 1;
        else if (value != 1.0 && last == 1.0)
            p[PR_REDRAW] = 1;
        state = value == 1.0 ? 1 : 0;
        rt_set_f64(p, 436, value);
    } else if (b266) {
        state = blink_phase() ? 1 : 0;
        now = 1;
    }
    if (now || p[PR_REDRAW]) {
        SetPartStatePicture(part, state, in_popup);
        if (p[PR_OPERABLE] != 1) {
            DrawLockMark(part);
            p[PR_NORMAL_LOOK] = 0;
        }
        p[PR_REDRAW] = 0;
    }
}

/* Draws only on request and clears the request first. The picture is chosen purely by language. */
void DrawStaticText(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[PR_REDRAW])
        return;
    p[PR_REDRAW] = 0;
    SetPartStatePicture(part, rt_language_index(), PopupOpen ? 1 : 0);
}

void DrawLockMark(int part)
{
    const uint8_t* p = rt_part(part);
    int type = p[PR_TYPE];
    /* These types show themselves through a button. Disabling it also makes the next
       SetPartStatePicture repaint even if the picture is the same. */
    if (type == 10 || type == 12 || type == 38) {
        pkit_disable(rt_part_button(part));
        rt_part_touch_catcher(part);
        return;
    }
    if (type == 16)
        rt_part_touch_catcher(part); /* the text window over the part shows the mark */
    pkit_hwin_t own = rt_part_own_window(part);
    if (own) {
        /* a part's own window would hide a mark on the screen window */
        pkit_context_t saved;
        pkit_lock();
        pkit_context_save(&saved);
        pkit_select_window(own);
        pkit_set_font(&RtFont16);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_set_color(0x000000);
        pkit_disp_string_at("@", 0, 0);
        pkit_context_restore(&saved);
        pkit_unlock();
        return;
    }
    /* Parts without a window of their own get the mark at their record position in screen window
       coordinates, whereas the branch above uses the window's own origin. */
    pkit_lock();
    pkit_hwin_t old = pkit_select_window(ScreenWindow);
    pkit_disp_string_at("@", rt_u16(p, 4), rt_u16(p, 6));
    pkit_select_window(old);
    pkit_unlock();
}

void ShowBootMessage(void)
{
    pkit_lock();
    pkit_hwin_t old = pkit_select_window(0);
    pkit_set_bk_color(0xFF0000);
    pkit_clear_rect(-4095, -4095, 4095, 4095);
    pkit_set_font(&pkit_font_ascii24);
    pkit_set_color(0xFFFFFF);
    /* In portrait the two dimensions swap roles. For 480 by 272 the text starts at 220, 126 in
       landscape and at 126, 230 in portrait. */
    int w = rt_build.width, h = rt_build.height;
    if (rt_portrait())
        pkit_disp_string_at("Booting...", h / 2 - 10, w / 2 - 10);
    else
        pkit_disp_string_at("Booting...", w / 2 - 20, h / 2 - 10);
    pkit_select_window(old);
    pkit_unlock();
}

/* ------------------------------------------------------------- conditions */

/* The condition kinds are a mask as the designer writes it: 4 a bit,
 * 2 a word compared with a value, 1 the user level. Offsets below are
 * relative to record byte 20. */
#define C(off) ((off)-20)

/* Only the exact opposite bit value fails. Any other value, or a sense other than 0 and 1, lets
   the condition hold. */
static int bit_allows(double bit, int sense)
{
    /* sense: the bit state in which the condition holds */
    if (sense == 0 && bit == 1.0)
        return 0;
    if (sense == 1 && bit == 0.0)
        return 0;
    return 1;
}

/* Codes 2 and 3 test a band round the set value, and the tolerance's sign is ignored: set 50 with
   tolerance 2 accepts 48 to 52 for code 2. An unknown code holds, so it never blocks a part; a NaN
   value fails all six known codes. */
static int compare_allows(double v, int code, double set, double tol)
{
    switch (code) {
    case 0:
        return v < set;
    case 1:
        return v > set;
    case 2:
        return fabs(v - set) <= fabs(tol);
    case 3:
        return fabs(v - set) > fabs(tol);
    case 4:
        return v <= set;
    case 5:
        return v >= set;
    default:
        return 1;
    }
}

typedef struct
{
    int kind_at, sense_at, level_at, bit_at, word_at, compare_at, set_at, tol_at;
} cond_layout_t;

/* One evaluator serves both rule sets through these offsets. They assume a pointer to record byte
   20, so record byte 34 is read at 14; passing the record's start would read the wrong fields. */
static const cond_layout_t k_show = { C(34), C(30), C(31), C(160), C(232), C(27), C(52), C(60) };
static const cond_layout_t k_touch = { C(33), C(28), C(29), C(88), C(196), C(26), C(36), C(44) };

/* Returns a bit set of the failed rules: 1 level, 2 bit or word. */
static int failed_rules(const uint8_t* c, const cond_layout_t* l)
{
    int kind = c[l->kind_at];
    int level = system_parameter[0x16];
    int failed = 0;
    /* The user level must exceed the stored byte: with 2 stored, level 2 fails and level 3 passes. */
    if ((kind & 1) && level - 1 < c[l->level_at])
        failed |= 1;
    if ((kind & 4) && !bit_allows(rt_f64(c, l->bit_at), c[l->sense_at]))
        failed |= 2;
    if ((kind & 2)
        && !compare_allows(
            rt_f64(c, l->word_at), c[l->compare_at], rt_f64(c, l->set_at), rt_f64(c, l->tol_at)))
        failed |= 2;
    return failed;
}

/* Every rule named in the mask must hold; an empty mask leaves the part visible. */
int PartIsVisible(const uint8_t* conditions)
{
    return failed_rules(conditions, &k_show) == 0;
}

/* Only 1 means operable, so the result must be compared with 1 and not used as a truth value. A
   level rule alone gives 0, bit or word rules alone give 2. When both sorts are configured the
   answer is 3, even if just one failed: mask 5 with a passing bit but too low a level returns 3. */
int PartIsOperable(const uint8_t* conditions)
{
    int failed = failed_rules(conditions, &k_touch);
    if (!failed)
        return 1;
    int kind = conditions[k_touch.kind_at];
    int both = (kind & 1) && (kind & 6);
    if (both)
        return 3;
    return failed == 1 ? 0 : 2;
}
