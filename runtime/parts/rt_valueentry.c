/* Value entry: opening keypads for numeric and text inputs with their
 * limits, writing confirmed entries, the texts of numeric and text displays,
 * drop-down lists and flow blocks. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_storage.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

static double pow10i(int n)
{
    return (n >= 1 && n <= 9) ? pow(10.0, n) : 1.0;
}

/* -------------------------------------------------------------- keypads */

void SelectKeypad(void)
{
    memset(UiRequest, 0, RT_UI_REQUESTS);
    int owner = KeypadEntry.owner;
    if (owner < RT_MAX_PARTS && rt_part(owner)[PR_TYPE] == 12) {
        switch (rt_i16(rt_part(owner), 302)) {
        case 3:
        case 9:
            UiRequest[11] = 1;
            SystemWindowKind = 3;
            return;
        case 4:
        case 10:
            UiRequest[10] = 1;
            SystemWindowKind = 4;
            return;
        case 11:
            UiRequest[12] = 1;
            SystemWindowKind = 30;
            return;
        default:
            break;
        }
    }
    UiRequest[13] = 1;
    SystemWindowKind = 2;
}

static void set_limits(double min, double max)
{
    if (max < min) {
        double t = max;
        max = min;
        min = t;
    }
    KeypadEntry.minimum = min;
    KeypadEntry.maximum = max;
}

/* The true range of each word type: 16-bit unsigned, 32-bit unsigned,
 * 16-bit signed, 32-bit signed, 4- and 8-digit BCD, float. */
void SetWordEntryLimits(int type, int decimals, int given, double min, double max)
{
    static const double lo[] = { 0, 0, -32768, -2147483648.0, 0, 0, -99999999 };
    static const double hi[]
        = { 65535, 4294967295.0, 32767, 2147483647.0, 9999, 99999999, 99999999 };
    if (type < 0 || type > 6)
        return;
    if (!given) {
        min = lo[type];
        max = hi[type];
    } else if (type != 6) {
        /* the given limits, inside what the type can hold */
        if (max > hi[type])
            max = hi[type];
        if (min < lo[type])
            min = lo[type];
        if (min > hi[type])
            min = hi[type];
        if (max < lo[type])
            max = lo[type];
    }
    /* the limits are written values; the entry carries the decimals */
    double scale = type == 6 ? 1.0 : pow10i(decimals);
    set_limits(min / scale, max / scale);
}

void SetNumericEntryLimits(int given, double min, double max, int decimals, int format, int part)
{
    (void)part;
    double scale = format == 8 ? 1.0 : pow10i(decimals);
    if (given) {
        if (format == 0) {
            if (max > 32767)
                max = 32767;
            if (min < -32768)
                min = -32768;
        } else if (format == 1) {
            if (max > 65535)
                max = 65535;
            if (min < 0)
                min = 0;
        } else if (format == 6 && min < 0) {
            min = 0;
        }
    }
    set_limits(min / scale, max / scale);
}

static double whole_limit(double v, int format)
{
    if (format == 8)
        return v;
    double t = trunc(v);
    if (t != v)
        t += 1;
    int unsigned_form
        = (format >= 1 && format <= 4) || format == 6 || format == 7 || format == 9 || format == 10;
    if (unsigned_form)
        t = (double)(uint32_t)(int64_t)t;
    return t;
}

void OpenNumericEntry(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[266]) {
        MarkPartOperation(part);
        return;
    }
    double hi = rt_f64(p, 368), lo = rt_f64(p, 360);
    if (rt_u16(p, 308)) {
        hi = rt_f64(p, 568);
        lo = rt_f64(p, 532);
    }
    int dec = rt_i16(p, 300), format = rt_i16(p, 302);
    double pp = pow10i(dec);
    hi = (double)(int64_t)(hi * pp) / pp;
    lo = (double)(int64_t)(lo * pp) / pp;
    if (p[267]) {
        hi = hi * rt_f64(p, 328) + rt_f64(p, 336);
        lo = lo * rt_f64(p, 328) + rt_f64(p, 336);
    }
    hi = whole_limit(hi, format);
    lo = whole_limit(lo, format);
    SetNumericEntryLimits(1, lo, hi, dec, format, part);
    KeypadEntry.owner = (uint16_t)part;
    SelectKeypad();
    OpenSystemWindow();
    KeypadEntry.value = 0;
}

/* Ports whose protocol keeps the high word first, and those that also swap
 * the bytes of D registers. */
static void order_numeric_words(const uint8_t* p, int format)
{
    if (format < 5 || format > 10)
        return;
    int port = p[376];
    if (port != 1 && port != 2)
        return;
    const uint8_t* s = port == 1 ? PortSettings1 : PortSettings2;
    if (s[10] == 1 && s[11] == 4) {
        uint8_t b[4]
            = { WriteValueBytes[2], WriteValueBytes[3], WriteValueBytes[0], WriteValueBytes[1] };
        memcpy(WriteValueBytes, b, 4);
    }
    if ((s[10] == 27 || s[10] == 28) && p[377] == 'D') {
        uint8_t b[4]
            = { WriteValueBytes[1], WriteValueBytes[0], WriteValueBytes[3], WriteValueBytes[2] };
        memcpy(WriteValueBytes, b, 4);
    }
}

/* 0.29 x 100 is a hair under 29 in a double, so the value moves away from
 * zero before the cut. It moves in written units and by a share of the value,
 * so that it never reaches a whole unit (at nine decimals a fixed step in
 * typed units would add 1) nor is lost at 2^32. */
int64_t EntryWholeValue(double v)
{
    double step = fabs(v) * 1e-12;
    if (step < 0.000000001)
        step = 0.000000001;
    return (int64_t)(v > 0 ? v + step : v < 0 ? v - step : 0);
}

void ConfirmNumericEntry(int part)
{
    if (part < 0 || part >= 500 || part >= RT_MAX_PARTS)
        return;
    uint8_t* p = rt_part(part);
    int dec = rt_i16(p, 300), format = rt_i16(p, 302);
    double v = KeypadEntry.value;
    if (format != 8)
        v *= pow10i(dec);
    double entered = v;
    if (format == 2 || format == 7)
        v = (double)BcdForm(EntryWholeValue(v));
    double g = p[267] ? (v - rt_f64(p, 336)) / rt_f64(p, 328) : v;
    int64_t w = EntryWholeValue(g);
    int words = 1;
    switch (format) {
    case 0:
        w = w < -32768 ? -32768 : w > 32767 ? 32767 : w;
        break;
    case 2:
        w = w < 0 ? 0 : w > 0x9999 ? 0x9999 : w;
        break;
    case 5:
    case 7:
    case 8:
        words = 2;
        break;
    case 6:
    case 9:
    case 10:
        w = w < 0 ? 0 : w > 4294967295LL ? 4294967295LL : w;
        words = 2;
        break;
    default:
        w = w < 0 ? 0 : w > 65535 ? 65535 : w;
        break;
    }
    if (p[269] == 1) {
        rt_set_f64(p, 388, (format == 2 || format == 7) ? entered : g);
        p[PR_REDRAW] = 1;
    }
    DebugPrint("value_int %d\r\n", (int)w);
    if (format == 8)
        SplitFloatBytes(g);
    else
        rt_set_bytes_u32((uint32_t)w);
    order_numeric_words(p, format);
    uint8_t* addr = p + 592;
    addr[3] = (uint8_t)words;
    addr[4] = (uint8_t)(int64_t)g;
    rt_queue_write(addr, part, 0);
    WriteNotifyValue(part);
    MarkPartOperation(part);
}

void OpenTextEntry(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[266]) {
        MarkPartOperation(part);
        return;
    }
    KeypadEntry.owner = (uint16_t)part;
    KeypadEntry.maximum = rt_i16(p, 298);
    KeypadEntry.minimum = 0;
    KeypadEntry.value = 0;
    memset(UiRequest, 0, RT_UI_REQUESTS);
    SystemWindowKind = 5;
    UiRequest[14] = 1;
    OpenSystemWindow();
}

static int byte_swap_family(uint8_t f)
{
    return f == 3 || f == 4 || f == 14 || f == 18 || f == 20 || f == 24 || f == 25
        || (f == 29 && PortSettings1[11] != 2);
}

void ConfirmTextEntry(int part)
{
    if (part < 0 || part >= 500 || part >= RT_MAX_PARTS)
        return;
    uint8_t* p = rt_part(part);
    int n = (int)KeypadEntry.maximum;
    if (n < 0)
        n = 0;
    n += n & 1;
    if (n > 256)
        n = 256; /* the text buffers hold 256 bytes */
    if (p[268] == 1) {
        memcpy(p + PR_TEXT1, p + PR_TEXT2, (size_t)n);
        p[PR_REDRAW] = 1;
    }
    uint8_t* addr = p + 420;
    int target = addr[0];
    uint8_t f = rt_port_family(target == 1 ? 1 : 2);
    int swap;
    if (target == 1 || target == 2)
        swap = ((f == 1 || f == 2 || f == 27 || f == 28) && p[269] == 0)
            || (byte_swap_family(f) && p[269] == 1);
    else
        swap = !(f == 1 || f == 2 || f == 27 || f == 28) && !byte_swap_family(f) && p[269] == 1;
    uint8_t text[256];
    memcpy(text, p + PR_TEXT2, (size_t)n);
    if (swap)
        for (int k = 0; k + 1 < n; k += 2) {
            uint8_t t = text[k];
            text[k] = text[k + 1];
            text[k + 1] = t;
        }
    rt_write_local_text(addr, text, n);
    WriteNotifyValue(part);
    MarkPartOperation(part);
}

/* ------------------------------------------------------------ value texts */

int ToBinaryText(char* text, uint64_t value)
{
    char t[65];
    int n = 0;
    do {
        t[n++] = (char)('0' + (value & 1));
        value >>= 1;
    } while (value);
    for (int i = 0; i < n; ++i)
        text[i] = t[n - 1 - i];
    text[n] = 0;
    return n;
}

int FillText(const uint8_t* p, int length, char* text)
{
    int fill = rt_i16(p, 304), digits = rt_i16(p, 298);
    if (digits > 30)
        digits = 30;
    if ((fill != 1 && fill != 2) || length >= digits)
        return length;
    int pad = digits - length;
    memmove(text + pad, text, (size_t)length + 1);
    memset(text, fill == 1 ? '0' : ' ', (size_t)pad);
    return digits;
}

int AlignNumberText(const uint8_t* p, int length, char* text)
{
    int fill = rt_i16(p, 304);
    if (fill != 1 && fill != 2)
        return length;
    int neg = text[0] == '-';
    int digits = rt_i16(p, 298), dec = rt_i16(p, 300);
    /* the decimals count in the width, so that every integer digit shows */
    int width = digits + (dec > 0 ? dec + 1 : 0) + neg;
    if (width > 11)
        width = 11;
    if (length >= width)
        return length;
    int pad = width - length;
    if (fill == 1) {
        /* zeros after the sign */
        memmove(text + neg + pad, text + neg, (size_t)(length - neg) + 1);
        memset(text + neg, '0', (size_t)pad);
    } else {
        memmove(text + pad, text, (size_t)length + 1);
        memset(text, ' ', (size_t)pad);
    }
    return width;
}

int FitTextToWidth(char* text, int width)
{
    int n = pkit_text_fit(text, width - 8);
    text[n] = 0;
    return n;
}

/* ------------------------------------------------- fonts by size code */

/* The Chinese-capable fonts of the glyph file by code 0..6, 16 px else. */
static const pkit_font_t* glyph_font_by_code(int code)
{
    static const pkit_font_t* const fonts[]
        = { &RtFont12, &RtFont16, &RtFont24, &RtFont48, &RtFont64, &RtFont96, &RtFont192 };
    return code >= 0 && code < 7 ? fonts[code] : &RtFont16;
}

const pkit_font_t* TextFontFor(int code, int chinese)
{
    if (chinese == 1)
        return glyph_font_by_code(code);
    static const pkit_font_t* const fonts[] = { &pkit_font_ascii16, &pkit_font_ascii24, &RtFont32,
        &pkit_font_ascii40, &RtFont48, &RtFont64, &RtFont96, &RtFont192 };
    return code >= 0 && code < 8 ? fonts[code] : &RtFont32;
}

const pkit_font_t* DateFontFor(int code, int ascii)
{
    if (!ascii)
        return glyph_font_by_code(code);
    static const pkit_font_t* const small[]
        = { &pkit_font_ascii12, &pkit_font_ascii16, &pkit_font_ascii24 };
    if (code >= 0 && code < 3)
        return small[code];
    return code >= 3 && code < 7 ? glyph_font_by_code(code) : &pkit_font_ascii16;
}

const pkit_font_t* DigitFontFor(int code, int style)
{
    static const pkit_font_t* const families[2][7] = {
        { &pkit_font_digits16, &pkit_font_digits24, &pkit_font_digits32, &pkit_font_digits40,
            &pkit_font_digits48, &pkit_font_digits64, &pkit_font_digits95 },
        { &pkit_font_segments16, &pkit_font_segments24, &pkit_font_segments32,
            &pkit_font_segments40, &pkit_font_segments48, &pkit_font_segments64,
            &pkit_font_segments96 },
    };
    if (code == 7)
        return &RtFont192;
    if (style != 0 && style != 1)
        return TextFontFor(code, 0);
    return families[style][code >= 0 && code < 7 ? code : 2];
}

static void set_font(const pkit_font_t* f, pkit_hwin_t widget)
{
    pkit_lock();
    if (widget)
        pkit_button_set_font(widget, f);
    pkit_set_font(f);
    pkit_unlock();
}

void SelectTextFont(int code, int chinese)
{
    set_font(TextFontFor(code, chinese), 0);
}

/* Code 2, and every code outside the list, takes the 32-pixel font. */
void SetEditFont(int code, pkit_hwin_t widget, int chinese)
{
    set_font(TextFontFor(code, chinese), widget);
}

void SelectDateFont(int code, int ascii)
{
    set_font(DateFontFor(code, ascii), 0);
}

void SetEditDigitFont(int code, pkit_hwin_t widget, int style)
{
    set_font(DigitFontFor(code, style), widget);
}

/* The text overlay of a numeric or text display: paints the part's text over
 * its picture and hands touches to the part's button beneath. */
static pkit_hwin_t s_text_win[RT_MAX_PARTS];
static char s_shown[RT_MAX_PARTS][40];

static void value_text_proc(pkit_msg_t* m)
{
    int part = pkit_get_id(m->win) - 4096;
    if (part < 0 || part >= RT_MAX_PARTS) {
        pkit_default_proc(m);
        return;
    }
    if (m->id == PKIT_MSG_TOUCH) {
        rt_forward_part_touch(m);
        return;
    }
    if (m->id != PKIT_MSG_PAINT) {
        pkit_default_proc(m);
        return;
    }
    const uint8_t* p = rt_part(part);
    if (p[PR_TYPE] != 12 && p[PR_TYPE] != 16)
        return; /* a touch catcher only */
    /* the overlay hides the button beneath: it shows the part's picture */
    const pkit_bitmap_t* picture = rt_part_button_bitmap(part);
    if (picture)
        pkit_draw_bitmap_kept(picture, 0, 0);
    int w = pkit_window_width(m->win), h = pkit_window_height(m->win);
    /* a locked numeric display keeps the disabled look of its button */
    if (p[PR_TYPE] == 12 && !pkit_is_enabled(pkit_get_parent(m->win)))
        pkit_draw_disabled_shade(0, 0, w - 1, h - 1);
    int text = p[PR_TYPE] == 16;
    const char* t = text ? (const char*)p + PR_TEXT3 : s_shown[part];
    int align = text ? rt_i16(p, 270) : rt_i16(p, 272);
    int ta = align == 1 ? PKIT_TA_HCENTER : align == 2 ? PKIT_TA_LEFT : PKIT_TA_RIGHT;
    pkit_set_text_mode(PKIT_TM_TRANS);
    /* the value's colour, which the record keeps where the font's place is */
    pkit_set_color((uint32_t)rt_i32(p, text ? 304 : 312) & 0xFFFFFF);
    int code = rt_i16(p, 296);
    if (text)
        SelectTextFont(code, p[300]);
    else
        pkit_set_font(DigitFontFor(code, rt_i16(p, 294)));
    char buf[260];
    size_t n = strnlen(t, 256);
    memcpy(buf, t, n);
    buf[n] = 0;
    if (text && rt_i16(p, 256))
        FitTextToWidth(buf, w);
    pkit_rect_t r = { 2, 0, (int16_t)(w - 3), (int16_t)(h - 1) };
    pkit_disp_string_in_rect(buf, &r, ta | PKIT_TA_VCENTER);
    /* the lock mark of a text display, where the part begins */
    if (text && p[PR_OPERABLE] != 1) {
        pkit_set_color(0x000000);
        pkit_disp_string_at("@", 0, 0);
    }
}

/* The window over a part's button that shows its text and takes its
 * touches, also while the button shows the disabled look of the lock mark. */
static pkit_hwin_t overlay(int part)
{
    pkit_hwin_t b = rt_part_button(part);
    if (!b)
        return 0;
    pkit_hwin_t t = s_text_win[part];
    if (!t || !pkit_window_valid(t) || pkit_get_parent(t) != b) {
        /* over a part without a text the button shows through, with its
         * lock look */
        int type = rt_part(part)[PR_TYPE];
        uint32_t see_through = type == 12 || type == 16 ? 0 : PKIT_CF_TRANSPARENT;
        t = pkit_create_window(0, 0, pkit_window_width(b), pkit_window_height(b), b,
            PKIT_CF_SHOW | PKIT_CF_MEMDEV | see_through, value_text_proc, 0);
        pkit_set_id(t, 4096 + part);
        s_text_win[part] = t;
    }
    return t;
}

void rt_part_touch_catcher(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS)
        return;
    pkit_lock();
    pkit_hwin_t t = overlay(part);
    if (t)
        pkit_invalidate(t); /* it shows the lock look */
    pkit_unlock();
}

static void show_text(int part)
{
    pkit_lock();
    /* the overlay covers the button: it is the window that shows the text */
    pkit_hwin_t t = overlay(part);
    if (t)
        pkit_invalidate(t);
    pkit_unlock();
}

void ShowNumericValue(int part)
{
    uint8_t* p = rt_part(part);
    double x = rt_f64(p, 388);
    if (p[267])
        x = x * rt_f64(p, 328) + rt_f64(p, 336);
    int format = rt_i16(p, 302), dec = rt_i16(p, 300);
    char t[80];
    int n;
    switch (format) {
    case 3:
    case 9:
    case 4:
    case 10:
        if (x < 0)
            x = 0;
        n = snprintf(t, 40, (format == 3 || format == 9) ? "%llo" : "%llx",
            (unsigned long long)(uint32_t)(int64_t)x);
        n = FillText(p, n, t);
        break;
    case 11:
        if (x < 0)
            x = 0;
        n = ToBinaryText(t, (uint64_t)(uint32_t)(int64_t)x);
        break;
    default:
        if (format != 8)
            x = ScaleByDecimals(dec, x);
        if (format == 6 && x < 0)
            x += 4294967296.0;
        n = FormatFixed(dec, x, t, 40);
        n = AlignNumberText(p, n, t);
        if (x == 0 && PortSettings1[10] == 16)
            strcpy(t, "0");
        if (p[268] && rt_i16(p, 306) == 1) {
            rt_set_f64(p, 476, rt_f64(p, 460));
            rt_set_f64(p, 512, rt_f64(p, 496));
        }
        break;
    }
    (void)n;
    /* a PLC value shows once it is read; one the PLC refused shows "?" */
    if (!rt_value_known(p + 376))
        strcpy(t, p[376 + RT_ADDR_READ_STATE] == RT_REFUSED ? "?" : "");
    if (p[270])
        strcpy(t, "**********");
    /* what is shown is cut to the part's text store */
    snprintf(s_shown[part], sizeof s_shown[part], "%.*s", (int)sizeof s_shown[part] - 1, t);
    rt_set_f64(p, 404, rt_f64(p, 388));
    SetEditDigitFont(rt_i16(p, 296), rt_part_button(part), rt_i16(p, 294));
    show_text(part);
}

void ShowTextValue(int part)
{
    uint8_t* p = rt_part(part);
    int n = rt_i16(p, 298);
    if (n > 254 || n < 0)
        n = 255;
    if (p[266] != 1 || p[268]) {
        uint8_t t[256];
        memcpy(t, p + PR_TEXT1, (size_t)n);
        t[n] = 0;
        if (p[269] == 1)
            for (int k = 0; k + 1 < n; k += 2) {
                uint8_t c = t[k];
                t[k] = t[k + 1];
                t[k + 1] = c;
            }
        /* a PLC text shows once it is read, as a numeric value does */
        if (!rt_value_known(p + 312))
            strcpy((char*)t, p[312 + RT_ADDR_READ_STATE] == RT_REFUSED ? "?" : "");
        memcpy(p + PR_TEXT3, t, (size_t)n + 1);
    }
    SetEditFont(rt_i16(p, 296), rt_part_button(part), p[300]);
    show_text(part);
}

static pkit_hwin_t s_dropdown[RT_MAX_PARTS];
/* The language whose texts each list holds. */
static int s_dropdown_language[RT_MAX_PARTS];

void rt_value_texts_reset(void)
{
    memset(s_dropdown, 0, sizeof s_dropdown);
    memset(s_dropdown_language, 0, sizeof s_dropdown_language);
    memset(s_text_win, 0, sizeof s_text_win);
    memset(s_shown, 0, sizeof s_shown);
}

/* ------------------------------------------------------------ drop-downs */

/* Item i's text in the language shown, at most 15 characters: the record
 * holds the first language's texts; the list file holds, for a list with
 * texts of its own in further languages, a block: u32 the list's record
 * number, u16 the languages after the first, u16 the items, then 16 bytes
 * a text, language by language. */
static void dropdown_text(const uint8_t* p, int i, int language, char out[16])
{
    const uint8_t* t = p + 380 + 16 * i;
    uint32_t record = rt_u32(p, PR_RECORD);
    for (uint32_t at = 0; language > 0 && at + 8 <= RT_LIST_MESSAGE_SIZE;) {
        uint32_t languages = rt_u16(ListMessageBuffer, (int)at + 4);
        uint32_t items = rt_u16(ListMessageBuffer, (int)at + 6);
        uint32_t size = 8 + 16 * languages * items;
        if (languages == 0 || items == 0 || at + size > RT_LIST_MESSAGE_SIZE)
            break;
        if (rt_u32(ListMessageBuffer, (int)at) == record) {
            if ((uint32_t)language <= languages && (uint32_t)i < items)
                t = ListMessageBuffer + at + 8
                    + 16 * (((uint32_t)language - 1) * items + (uint32_t)i);
            break;
        }
        at += size;
    }
    memcpy(out, t, 15);
    out[15] = 0;
}

void CreateDropDownWindow(int part, int popup)
{
    uint8_t* p = rt_part(part);
    int x = rt_u16(p, 4), y = rt_u16(p, 6), w = rt_u16(p, 8);
    /* popup lists carry the identifier the popup window hands to its parts */
    int id = popup ? 2303 + part : 2048 + part;
    pkit_hwin_t parent = popup ? PopupWindow : ScreenWindow;
    pkit_lock();
    /* 636: the list opens downwards (0) or upwards */
    int up = rt_u16(p, 636) != 0;
    pkit_hwin_t d = pkit_dropdown_create(x, y, w, w, parent, up ? 3 : 1, id,
        PKIT_DROPDOWN_CF_AUTOSCROLLBAR | (up ? PKIT_DROPDOWN_CF_UP : 0));
    s_dropdown[part] = d;
    /* the list's rows take at most the 48-pixel font */
    int size = rt_glyph_size_at_least(rt_i32(p, 308));
    pkit_dropdown_set_font(d, rt_glyph_font(size > 48 ? 48 : size));
    /* the closed box is the control's picture, of its size, as the designer
     * shows it; the designer draws its arrow button over the right 24 of
     * 108 pixels */
    const pkit_bitmap_t* face = rt_part_face(part, d);
    if (face)
        pkit_dropdown_set_face(d, face, w - w * 84 / 108);
    for (int i = 0; i < 3; ++i) {
        pkit_dropdown_set_bk_color(d, i, (pkit_color_t)rt_i32(p, 304) & 0xFFFFFF);
        pkit_dropdown_set_text_color(d, i, (pkit_color_t)rt_i32(p, 300) & 0xFFFFFF);
    }
    /* 312: the text alignment; 12 centres it vertically */
    pkit_dropdown_set_text_align(d, rt_i16(p, 312) + 12);
    pkit_dropdown_set_list_colors(d, 0x808080, 0xFFAA55);
    pkit_dropdown_set_auto_scroll(d, 1);
    pkit_dropdown_set_scrollbar_width(d, 10);
    int n = rt_i32(p, 296);
    if (n > 16)
        n = 16; /* the record holds 16 item texts and values */
    int language = rt_language_index();
    for (int i = 0; i < n; ++i) {
        char t[16];
        dropdown_text(p, i, language, t);
        pkit_dropdown_add_string(d, t);
    }
    s_dropdown_language[part] = language;
    pkit_unlock();
}

static float item_value(const uint8_t* p, int i)
{
    float f;
    memcpy(&f, p + 316 + 4 * i, 4);
    return f;
}

void DropDownPressed(int part)
{
    uint8_t* p = rt_part(part);
    pkit_hwin_t d = s_dropdown[part];
    if (!d || !pkit_window_valid(d))
        return;
    int s = pkit_dropdown_get_sel(d);
    if (s < 0 || s >= 16)
        return;
    double v = item_value(p, s);
    rt_set_f64(p, 272, v);
    int type = p[256], words = 1;
    switch (type) {
    case 0:
        v = v < 0 ? 0 : v > 65535 ? 65535 : v;
        break;
    case 1:
        v = (v < 0 || v > 4294967295.0) ? 0 : v;
        words = 2;
        break;
    case 2:
        v = v < -32768 ? -32768 : v > 32767 ? 32767 : v;
        break;
    case 3:
        v = v < -2147483648.0 ? -2147483648.0 : v > 2147483647.0 ? 2147483647.0 : v;
        words = 2;
        break;
    case 5:
    case 6:
        words = 2;
        break;
    default:
        break;
    }
    if (type == 6)
        SplitFloatBytes(v);
    else
        rt_set_bytes_u32((uint32_t)(int64_t)v);
    uint8_t* addr = p + 260;
    addr[3] = (uint8_t)words;
    addr[4] = (uint8_t)(int64_t)v;
    rt_queue_write(addr, part, 0);
    MarkPartOperation(part);
    p[PR_REDRAW] = 1;
}

void rt_delete_dropdowns(int first, int end, int already_gone)
{
    for (int i = first < 0 ? 0 : first; i < end && i < RT_MAX_PARTS; ++i) {
        if (s_dropdown[i] && !already_gone && pkit_window_valid(s_dropdown[i]))
            pkit_delete_window(s_dropdown[i]);
        s_dropdown[i] = 0;
    }
}

pkit_hwin_t rt_dropdown_window(int part)
{
    if (part < 0 || part >= RT_MAX_PARTS || !s_dropdown[part]
        || !pkit_window_valid(s_dropdown[part]))
        return 0;
    return s_dropdown[part];
}

void ShowDropDownSelection(int part)
{
    uint8_t* p = rt_part(part);
    pkit_hwin_t d = s_dropdown[part];
    if (!d || !pkit_window_valid(d))
        return;
    float x = (float)rt_f64(p, 272);
    int n = rt_i32(p, 296), shown = 0;
    if (n > 16)
        n = 16;
    /* a language change redraws every part: the items take its texts */
    int language = rt_language_index();
    if (language != s_dropdown_language[part]) {
        for (int i = 0; i < n; ++i) {
            char t[16];
            dropdown_text(p, i, language, t);
            pkit_dropdown_set_string(d, i, t);
        }
        s_dropdown_language[part] = language;
    }
    for (int i = 0; i < n; ++i)
        if (item_value(p, i) == x) {
            shown = i;
            break;
        }
    pkit_dropdown_set_sel(d, shown);
}

void DrawFlowBlock(int part)
{
    uint8_t* p = rt_part(part);
    if (rt_f64(p, 280) == 0)
        return;
    int speed = rt_i16(p, 260);
    int step = rt_i16(p, 262) + (speed == 3 ? 1 : speed == 5 ? 4 : 2);
    if (p[PR_REDRAW]) {
        step = 8;
        p[PR_REDRAW] = 0;
    }
    if (step >= 8) {
        step = 0;
        int kind = rt_i16(p, 256), phase = rt_i16(p, 264);
        if (phase < 0 || phase > 2)
            phase = 0;
        if (kind == 1 || kind == 2) {
            pkit_context_t saved;
            SelectPartWindow(part, &saved);
            DrawPartPicture(part, phase);
            RestorePartWindow(&saved);
            phase = rt_i16(p, 258) == 0 ? (phase + 1) % 3 : (phase + 2) % 3;
            rt_set_u16(p, 264, (uint16_t)phase);
        }
    }
    rt_set_u16(p, 262, (uint16_t)step);
}
