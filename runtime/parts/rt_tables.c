/* Table and history parts: the recipe table, the history data display, the
 * history trend and the data group curve. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_drawers.h"
#include "rt_features.h"
#include "rt_gbtexts.h"
#include "rt_loader.h"
#include "rt_misc.h"
#include "rt_storage.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

static int part_w(const uint8_t* p)
{
    return rt_u16(p, 8);
}
static int part_h(const uint8_t* p)
{
    return rt_u16(p, 10);
}

static int clampi(int v, int lo, int hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

static double clampd(double v, double lo, double hi)
{
    return v < lo ? lo : v > hi ? hi : v;
}

static void text_in(const char* t, int x0, int y0, int x1, int y1, int align)
{
    pkit_rect_t r = { (int16_t)x0, (int16_t)y0, (int16_t)x1, (int16_t)y1 };
    pkit_disp_string_in_rect(t, &r, align);
}

/* -------------------------------------------------------------- recipes */

enum { RECIPE_NAMES = 104, RECIPE_VALUES = 4104, RECIPE_COLUMNS = 208904 };

static int s_recipe_owner; /* screen x 255 + 1 + part; 0 none */
static pkit_hwin_t s_recipe_vbar, s_recipe_hbar;
static uint32_t s_recipe_drawn; /* checksum of what the cells show */

static int recipe_font_size(int size)
{
    static const int sizes[] = { 12, 16, 24, 32, 48, 64, 96 };
    for (size_t i = 0; i < sizeof sizes / sizeof sizes[0]; ++i)
        if (size <= sizes[i])
            return sizes[i];
    return 192;
}

static void select_size(int size)
{
    SelectFontBySize(size > 48 ? 48 : size);
}

static int recipe_count(void)
{
    return RecipeRecord[0] == 1 ? RecipeRecord[2] : 0;
}

static int recipe_values(void)
{
    int v = rt_u16(RecipeRecord, 8);
    /* the value area holds 51200 words */
    return v > 1024 ? 1024 : v;
}

static void recipe_value_text(int r, int v, char* out, size_t size)
{
    int per = recipe_values();
    uint32_t i = (uint32_t)r * (uint32_t)per + (uint32_t)v;
    int type = RecipeRecord[3];
    int wide = type != 0 && type != 2;
    uint32_t at = RECIPE_VALUES + i * (wide ? 4u : 2u);
    if (at + 4 > RT_RECIPE_SIZE) {
        out[0] = 0;
        return;
    }
    switch (type) {
    case 0:
        snprintf(out, size, "%u", rt_u16(RecipeRecord, at));
        break;
    case 2:
        snprintf(out, size, "%d", rt_i16(RecipeRecord, at));
        break;
    case 1:
        snprintf(out, size, "%u", rt_u32(RecipeRecord, at));
        break;
    case 3:
        snprintf(out, size, "%d", rt_i32(RecipeRecord, at));
        break;
    default: {
        float f;
        memcpy(&f, RecipeRecord + at, 4);
        snprintf(out, size, "%0.f", (double)f);
        break;
    }
    }
}

static void fixed_text(const uint8_t* src, size_t max, char* out)
{
    size_t n = strnlen((const char*)src, max);
    memcpy(out, src, n);
    out[n] = 0;
}

typedef struct
{
    int font, hw, num_w, name_w, val_w, V, R, row_h;
} recipe_layout_t;

/* 0 when the table fits, else the notice to show. */
static const char* recipe_layout(const uint8_t* p, recipe_layout_t* l)
{
    int w = part_w(p), h = part_h(p);
    l->font = recipe_font_size(rt_u16(p, 260));
    l->hw = (l->font + 2) / 2;
    l->num_w = 4 * l->hw + 10;
    int longest = (int)strnlen((const char*)RecipeRecord + 10, 94);
    for (int r = 0; r < recipe_count(); ++r) {
        int n = (int)strnlen((const char*)RecipeRecord + RECIPE_NAMES + 20 * r, 20);
        longest = n > longest ? n : longest;
    }
    l->name_w = 10 + l->hw * longest;
    int col = 0;
    for (int v = 0; v < recipe_values(); ++v) {
        int n = (int)strnlen((const char*)RecipeRecord + RECIPE_COLUMNS + 16 * v, 16);
        col = n > col ? n : col;
    }
    int a = 2 * (5 * l->hw + 5), b = 10 + l->hw * col;
    int val_w = a > b ? a : b;
    int room = w - l->name_w - l->num_w - 32;
    l->V = val_w > 0 ? room / val_w : 0;
    if (l->V > recipe_values())
        l->V = recipe_values();
    if (l->V < 1)
        return RT_TXT_RECIPE_TOO_NARROW;
    l->val_w = room / l->V;
    int rh = l->font + 10 < 30 ? 30 : l->font + 10;
    l->R = (h - 32) / rh;
    if (l->R > recipe_count() + 1)
        l->R = recipe_count() + 1;
    if (l->R < 2)
        return RT_TXT_RECIPE_TOO_LOW;
    l->row_h = (h - 32) / l->R;
    return NULL;
}

static void notice(const uint8_t* p, const char* text)
{
    pkit_set_bk_color(0xFFFFFF);
    pkit_clear();
    pkit_set_color(0x0000FF);
    pkit_set_text_mode(PKIT_TM_TRANS);
    /* a smaller font when the notice would not fit the part */
    const pkit_font_t* fonts[] = { &RtFont24, &RtFont16, &RtFont12 };
    for (int i = 0; i < 3; ++i) {
        pkit_set_font(fonts[i]);
        if (pkit_text_width(text) <= part_w(p))
            break;
    }
    text_in(text, 0, 0, part_w(p) - 1, part_h(p) - 1, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
}

static void cell(int x, int y, int w, int h, uint32_t bk, uint32_t fg, int grid, const char* t)
{
    pkit_set_color(bk);
    if (grid)
        pkit_fill_rect(x + 1, y + 1, x + w - 2, y + h - 2);
    else
        pkit_fill_rect(x, y, x + w - 1, y + h - 1);
    pkit_set_color(fg);
    text_in(t, x, y, x + w - 1, y + h - 1, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
}

static void draw_recipe_cells(int part, const recipe_layout_t* l, int first_row, int first_col)
{
    const uint8_t* p = rt_part(part);
    int w = part_w(p), h = part_h(p), grid = p[280] == 1;
    uint32_t row_bk = (uint32_t)rt_i32(p, 288) & 0xFFFFFF,
             row_fg = (uint32_t)rt_i32(p, 272) & 0xFFFFFF;
    uint32_t head_bk = (uint32_t)rt_i32(p, 284) & 0xFFFFFF,
             head_fg = (uint32_t)rt_i32(p, 276) & 0xFFFFFF;
    pkit_set_color((uint32_t)rt_i32(p, 292) & 0xFFFFFF);
    pkit_fill_rect(0, 0, w - 33, h - 33);
    select_size(l->font);
    pkit_set_text_mode(PKIT_TM_TRANS);
    char t[64];
    for (int r = 0; r < l->R; ++r) {
        int y = r * l->row_h, recipe = first_row + r - 1; /* numbered from 1 */
        uint32_t bk = r ? row_bk : head_bk, fg = r ? row_fg : head_fg;
        int x = 0;
        if (r == 0)
            snprintf(t, sizeof t, "%s", RT_TXT_RECIPE_NUMBER);
        else
            snprintf(t, sizeof t, "%d", recipe + 1);
        cell(x, y, l->num_w, l->row_h, bk, fg, grid, t);
        x += l->num_w;
        if (r == 0)
            fixed_text(RecipeRecord + 10, 63, t);
        else
            fixed_text(RecipeRecord + RECIPE_NAMES + 20 * recipe, 20, t);
        cell(x, y, l->name_w, l->row_h, bk, fg, grid, t);
        x += l->name_w;
        for (int c = 0; c < l->V; ++c) {
            int v = first_col + c;
            if (r == 0)
                fixed_text(RecipeRecord + RECIPE_COLUMNS + 16 * v, 16, t);
            else
                recipe_value_text(recipe, v, t, sizeof t);
            cell(x, y, l->val_w, l->row_h, bk, fg, grid, t);
            x += l->val_w;
        }
    }
    /* the bands under the scroll bars */
    pkit_set_color(row_bk);
    pkit_fill_rect(0, h - 32, w - 33, h - 1);
    pkit_fill_rect(w - 32, h - 32, w - 1, h - 1);
}

static pkit_hwin_t part_window(int part)
{
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot < 0 || slot >= RT_MAX_PARTS || !PartWindows[popup][slot].created)
        return 0;
    return PartWindows[popup][slot].handle;
}

static uint32_t recipe_checksum(int first_row, int first_col)
{
    uint32_t h = 2166136261u ^ (uint32_t)first_row * 31u ^ (uint32_t)first_col * 131u;
    int per = recipe_values(), wide = RecipeRecord[3] != 0 && RecipeRecord[3] != 2;
    uint32_t end = RECIPE_VALUES + (uint32_t)(recipe_count() * per) * (wide ? 4u : 2u);
    if (end > RT_RECIPE_SIZE)
        end = RT_RECIPE_SIZE;
    for (uint32_t i = 0; i < end; ++i)
        h = (h ^ RecipeRecord[i]) * 16777619u;
    return h;
}

static void build_recipe_table(int part)
{
    uint8_t* p = rt_part(part);
    int code = CurrentScreen * 255 + 1 + part;
    if (s_recipe_owner == 0)
        s_recipe_owner = code;
    if (s_recipe_owner != code) {
        notice(p, RT_TXT_RECIPE_ONE_ONLY);
        return;
    }
    recipe_layout_t l;
    const char* refused = recipe_layout(p, &l);
    if (refused) {
        notice(p, refused);
        return;
    }
    pkit_hwin_t win = part_window(part);
    int w = part_w(p), h = part_h(p);
    int recipes = recipe_count(), per = recipe_values();
    if (win && (!s_recipe_vbar || !pkit_window_valid(s_recipe_vbar))) {
        s_recipe_vbar = pkit_scrollbar_create(w - 32, 0, 32, h - 32, win, PKIT_CF_SHOW, 1418, 1);
        s_recipe_hbar = pkit_scrollbar_create(0, h - 32, w - 32, 32, win, PKIT_CF_SHOW, 906, 0);
    }
    if (s_recipe_vbar) {
        int hidden = recipes - (l.R - 1);
        int page = hidden > 0 ? (h - 32) / (hidden + 1) : 10;
        pkit_scrollbar_set_page_size(s_recipe_vbar, page < 10 ? 10 : page);
        pkit_scrollbar_set_num_items(s_recipe_vbar, (hidden > 0 ? hidden : 0) + 1);
        int cols = per - l.V;
        page = cols > 0 ? (w - 32) / cols : 10;
        pkit_scrollbar_set_page_size(s_recipe_hbar, page < 10 ? 10 : page);
        pkit_scrollbar_set_num_items(s_recipe_hbar, (cols > 0 ? cols : 0) + 1);
    }
    s_recipe_drawn = 0;
}

void DrawRecipeTable(int part)
{
    uint8_t* p = rt_part(part);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    if (p[PR_REDRAW]) {
        p[PR_REDRAW] = 0;
        DrawPartPicture(part, 0);
        build_recipe_table(part);
    }
    int code = CurrentScreen * 255 + 1 + part;
    recipe_layout_t l;
    if (s_recipe_owner == code && !recipe_layout(p, &l)) {
        if (RecipeRecord[1] == 1 && RecipeRecord[0] == 1 && RWIWord[0] < recipe_count()) {
            CopyRecipeToImage();
            RecipeRecord[1] = 0;
        }
        int first_row = 0, first_col = 0;
        if (s_recipe_vbar && pkit_window_valid(s_recipe_vbar)) {
            first_row = pkit_scrollbar_get_value(s_recipe_vbar);
            first_col = pkit_scrollbar_get_value(s_recipe_hbar);
        }
        first_row
            = clampi(first_row, 0, recipe_count() - (l.R - 1) > 0 ? recipe_count() - (l.R - 1) : 0);
        first_col = clampi(first_col, 0, recipe_values() - l.V > 0 ? recipe_values() - l.V : 0);
        uint32_t sum = recipe_checksum(first_row, first_col);
        if (sum != s_recipe_drawn) {
            draw_recipe_cells(part, &l, first_row, first_col);
            s_recipe_drawn = sum;
        }
    }
    RestorePartWindow(&saved);
}

/* The scroll bars belong to the part window that the screen change deletes. */
void rt_recipe_table_forget(void)
{
    s_recipe_vbar = s_recipe_hbar = 0;
    s_recipe_drawn = 0;
}

void rt_tables_reset(void)
{
    rt_recipe_table_forget();
    s_recipe_owner = 0;
    memset(DataGroupSamples, 0, sizeof DataGroupSamples);
}

/* ------------------------------------------------------ history records */

static const uint8_t* item_def(int i)
{
    return DataLogDefinition + 140 + 40 * i;
}

static int item_count(void)
{
    int n = DataLogDefinition[2];
    return n > 32 ? 32 : n;
}

static int item_size(int type)
{
    return type == 0 || type == 2 ? 2 : 4;
}

/* Byte offset of item i in a record; -1 for a type without a size. */
static int item_offset(int i)
{
    int at = 20;
    for (int k = 0; k < i; ++k) {
        int t = item_def(k)[0];
        if (t > 4)
            return -1;
        at += item_size(t);
    }
    return item_def(i)[0] > 4 ? -1 : at;
}

double DecodeHistoryValue(int type, const uint8_t* b)
{
    int src = DataLogDefinition[68];
    if (type > 4)
        return rt_decode_for_port(1, 0, b);
    if (src == 1 || src == 2) {
        static const int as_part_type[] = { 0, 1, 2, 3, 6 };
        return rt_decode_for_port(src, as_part_type[type], b);
    }
    return DecodeLocalSample(type, b);
}

static double item_value(const uint8_t* rec, int i, int record_size)
{
    const uint8_t* d = item_def(i);
    int at = item_offset(i);
    if (at < 0 || at + item_size(d[0]) > record_size)
        return 0;
    double v = DecodeHistoryValue(d[0], rec + at);
    if (d[3] == 1)
        v = v * rt_f64(d, 4) + rt_f64(d, 12);
    if (d[0] != 4)
        v = ScaleByDecimals(d[2], v);
    return v;
}

static int record_seconds(const uint8_t* rec)
{
    int hh = (rec[10] - '0') * 10 + (rec[11] - '0');
    int mm = (rec[13] - '0') * 10 + (rec[14] - '0');
    int ss = (rec[16] - '0') * 10 + (rec[17] - '0');
    return hh * 3600 + mm * 60 + ss;
}

void DrawHistoryTrend(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[PR_REDRAW])
        return;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    p[PR_REDRAW] = 0;
    int span = rt_i16(p, 258) * 3600 + rt_i16(p, 260) * 60 + rt_i16(p, 262);
    if (span < 1)
        span = 1;
    uint32_t held = rt_datalog_held(), i0 = FindSpanStart(span);
    uint32_t count = held - i0;
    DrawPartPicture(part, 0);
    int px = rt_u16(p, 4), py = rt_u16(p, 6);
    int cx = rt_i32(p, 276), cy = rt_i32(p, 280), cw = rt_i32(p, 284), ch = rt_i32(p, 288);
    const uint8_t* first = held ? rt_datalog_record(i0) : NULL;
    int start = first ? record_seconds(first)
                      : PanelClock.hour * 3600 + PanelClock.minute * 60 + PanelClock.second;
    int divisions = rt_i16(p, 268) > 0 ? rt_i16(p, 268) : 1;
    if (p[256] == 1) {
        int size = rt_i16(p, 264);
        SelectTrendFontBySize(size);
        pkit_set_color((uint32_t)rt_i32(p, 272) & 0xFFFFFF);
        pkit_set_text_mode(PKIT_TM_TRANS);
        int short_form = rt_i16(p, 266) == 0;
        for (int k = 0; k <= divisions; ++k) {
            int t[3];
            AddSecondsToTime(start % 60, k * (span / divisions), start / 3600, start / 60 % 60, t);
            char s[16];
            if (short_form)
                snprintf(s, sizeof s, "%02d:%02d", t[0], t[1]);
            else
                snprintf(s, sizeof s, "%02d:%02d:%02d", t[0], t[1], t[2]);
            int tw = size / 2 * (short_form ? 5 : 8);
            pkit_disp_string_at(s, cx + k * (cw / divisions) - tw / 2 - px, cy + ch + 15 - py);
        }
    }
    double scale = pow(10.0, clampi(rt_i16(p, 296), 0, 10));
    double lo = rt_f64(p, 300) / scale, hi = rt_f64(p, 308) / scale;
    int curves = clampi(rt_i32(p, 292), 0, 8);
    int rsize = rt_datalog_record_size();
    static pkit_point_t pts[800];
    for (int c = 0; lo < hi && c < curves; ++c) {
        const uint8_t* cv = p + 316 + 28 * c;
        double cmax = rt_f64(cv, 12), cmin = rt_f64(cv, 20);
        if (!(cmax > cmin))
            break;
        int item = rt_i32(cv, 8);
        if (item < 0 || item >= item_count() || item_offset(item) < 0)
            continue;
        int n = 0, last_x = -100000;
        for (uint32_t k = 0; k < count && n < 800; ++k) {
            const uint8_t* rec = rt_datalog_record(i0 + k);
            if (!rec)
                break;
            uint32_t t = (uint32_t)(record_seconds(rec) - start);
            int x = (int)lroundf((float)t / (float)span * (float)cw + (float)cx);
            if (x == last_x)
                continue;
            last_x = x;
            double v = clampd(item_value(rec, item, rsize), cmin, cmax);
            int y = (int)(cy + ch - ch * (v - lo) / (hi - lo));
            y = clampi(y, cy, cy + ch);
            pts[n].x = (int16_t)(x - px);
            pts[n].y = (int16_t)(y - py);
            ++n;
        }
        if (n > 0) {
            pkit_set_color((uint32_t)rt_i32(cv, 0) & 0xFFFFFF);
            pkit_set_pen_size(cv[4] ? cv[4] : 1);
            pkit_draw_polyline(pts, n, 0, 0);
        }
    }
    RestorePartWindow(&saved);
}

void DrawHistoryDataTable(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[PR_REDRAW])
        return;
    p[PR_REDRAW] = 0;
    int held = (int)rt_datalog_held();
    if (rt_datalog_capacity() && (uint32_t)held > rt_datalog_capacity())
        held = (int)rt_datalog_capacity();
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, rt_language_index());
    SelectTrendFontBySize(rt_i16(p, 274));
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_set_color((uint32_t)rt_i32(p, 280) & 0xFFFFFF);
    int rows = rt_i16(p, 276) > 0 ? rt_i16(p, 276) : 1;
    int tx = rt_i32(p, 256) - rt_u16(p, 4), ty = rt_i32(p, 260) - rt_u16(p, 6);
    int tw = rt_i32(p, 264), th = rt_i32(p, 268), rh = th / rows;
    int o = rt_i32(p, 284) + held - rows;
    if (o < 0)
        o = 0;
    /* the columns shown: time, date, then the items with a column */
    int cols[34], ncols = 0;
    if (p[272] == 1)
        cols[ncols++] = -1;
    if (p[273] == 1)
        cols[ncols++] = -2;
    for (int i = 0; i < item_count() && ncols < 34; ++i)
        if (p[288 + i] == 1)
            cols[ncols++] = i;
    int equal = (int)(rt_f64(p, 320) * 100) < 1 || (int)(rt_f64(p, 320) * 100) > 99;
    int rsize = rt_datalog_record_size();
    for (int r = 0; r < rows && o + r < held; ++r) {
        const uint8_t* rec = rt_datalog_record((uint32_t)(o + r));
        if (!rec)
            break;
        int y = ty + r * rh;
        for (int k = 0; k < ncols; ++k) {
            int x0, x1;
            if (equal) {
                x0 = tx + k * tw / ncols;
                x1 = tx + (k + 1) * tw / ncols - 1;
            } else {
                int kk = k > 32 ? 32 : k;
                x0 = tx + (int)(rt_f64(p, 312 + 8 * kk) * tw);
                x1 = k + 1 < ncols && k + 1 <= 32
                    ? tx + (int)(rt_f64(p, 312 + 8 * (k + 1)) * tw) - 1
                    : tx + tw - 1;
            }
            char t[48];
            if (cols[k] == -1) {
                memcpy(t, rec + 10, 8);
                t[8] = 0;
            } else if (cols[k] == -2) {
                memcpy(t, rec, 10);
                t[10] = 0;
            } else {
                int d = clampi(item_def(cols[k])[2], 0, 10);
                snprintf(t, sizeof t, "%.*f", d, item_value(rec, cols[k], rsize));
            }
            text_in(t, x0, y, x1, y + rh - 1, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
        }
    }
    RestorePartWindow(&saved);
}

/* ---------------------------------------------------------- data group */

void DrawDataGroup(int part)
{
    uint8_t* p = rt_part(part);
    if (!p[PR_REDRAW])
        return;
    p[PR_REDRAW] = 0;
    int decimals = clampi(rt_i16(p, 296), 0, 10);
    double lo = rt_f64(p, 300), hi = rt_f64(p, 308);
    int from_plc = rt_i16(p, 504) == 1;
    if (from_plc) {
        if (rt_f64(p, 480) == 0) {
            p[PR_REDRAW] = 1; /* until the maximum has arrived */
            return;
        }
        hi = rt_f64(p, 480) / pow(10.0, decimals);
    }
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    DrawPartPicture(part, 0);
    int px = rt_u16(p, 4), py = rt_u16(p, 6);
    int x = rt_i32(p, 256), y = rt_i32(p, 260), w = rt_i32(p, 264), h = rt_i32(p, 268);
    if (from_plc && rt_i16(p, 328) == 1) {
        int size = rt_i16(p, 326), div = rt_i16(p, 330) > 0 ? rt_i16(p, 330) : 1;
        SelectTrendFontBySize(size);
        pkit_set_color((uint32_t)rt_u16(p, 332) & 0xFFFFFF);
        pkit_set_text_mode(PKIT_TM_TRANS);
        for (int k = 0; k <= div; ++k) {
            char t[32];
            snprintf(t, sizeof t, "%.*f", decimals, k * (hi / div));
            int tw = pkit_text_width(t);
            int mid = y + (h - 1) - k * (h - 1) / div;
            text_in(t, x - 10 - tw - px, mid - size / 2 - py, x - 10 - px, mid + size / 2 - py,
                PKIT_TA_HCENTER | PKIT_TA_VCENTER);
        }
    }
    int n = clampi(rt_i16(p, 324), 0, 800);
    int points = rt_i32(p, 280) > 1 ? rt_i32(p, 280) : 1;
    if (lo < hi && n > 0) {
        static pkit_point_t pts[800];
        int step = n == 1 || points == 1 ? w - 1 : (w - 1) / (points - 1);
        int m = 0;
        for (int j = 0; j < n; ++j) {
            int xx = rt_i32(p, 288) == 1 ? x + step * j : x + w - 1 - step * j;
            if (xx < x || xx > x + w - 1)
                break;
            double v = clampd(DataGroupSamples[j], lo, hi);
            DataGroupSamples[j] = (int16_t)v;
            int yy = clampi((int)(y + (h - 1) - (h - 1) * (v - lo) / (hi - lo)), y, y + h - 1);
            pts[m].x = (int16_t)(xx - px);
            pts[m].y = (int16_t)(yy - py);
            ++m;
        }
        pkit_set_color((uint32_t)rt_i32(p, 508) & 0xFFFFFF);
        pkit_set_pen_size(p[512] ? p[512] : 1);
        if (m == 1)
            pkit_draw_pixel(pts[0].x, pts[0].y);
        else
            pkit_draw_polyline(pts, m, 0, 0);
    }
    RestorePartWindow(&saved);
}
