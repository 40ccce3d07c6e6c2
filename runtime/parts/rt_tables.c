/* Table and history parts: the recipe table, the history data display, the
 * history trend and the data group curve. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_convert.h"
#include "rt_drawers.h"
#include "rt_features.h"
#include "rt_gbtexts.h"
#include "rt_handover.h"
#include "rt_loader.h"
#include "rt_misc.h"
#include "rt_storage.h"

#include <math.h>
#include <stdio.h>
#include <stdlib.h>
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

enum { CELL_ID = 2348, VBAR_ID = 1418, HBAR_ID = 906, BAR = 32 };

typedef struct
{
    int font, hw, num_w, name_w, val_w, V, R, row_h;
} recipe_layout_t;

/* The one table of the project: its owner, and the grid built in the owner's
 * part window. */
static struct
{
    int owner; /* screen x 255 + 1 + part; 0 none */
    pkit_hwin_t built_in; /* part window the owner was laid out in; 0 = none */
    pkit_hwin_t win; /* part window the cells live in; 0 = no cells */
    pkit_hwin_t vbar, hbar;
    int columns, rows; /* cells, the bands under the scroll bars included */
    int first_row, first_col; /* first recipe and value column shown */
    recipe_layout_t l;
    int w, h;
    int recipes, values; /* what the layout was made for */
    int part; /* the owner's part index on the screen shown */
    int keep_scroll; /* the screen is built again after the table's keypad */
    pkit_hwin_t lock; /* the lock mark over the header's first cell; 0 none */
} s_recipe;

/* The value cell a touch went down on and was released over, then the value
 * the open keypad edits; recipe -1: none. */
static struct
{
    pkit_hwin_t pressed;
    int recipe, value;
} s_touched = { 0, -1, -1 };
static struct
{
    int part, recipe, value;
} s_edited = { -1, -1, -1 };

static void recipe_value_text(int r, int v, char* out, size_t size)
{
    int type = rt_recipe_type();
    const uint8_t* at = rt_recipe_value(r, v);
    if (!at) {
        out[0] = 0;
        return;
    }
    switch (type) {
    case 0:
        snprintf(out, size, "%u", rt_u16(at, 0));
        break;
    case 2:
        snprintf(out, size, "%d", rt_i16(at, 0));
        break;
    case 1:
        snprintf(out, size, "%u", rt_u32(at, 0));
        break;
    case 3:
        snprintf(out, size, "%d", rt_i32(at, 0));
        break;
    case 4: {
        /* the recipe dialog takes up to four decimals: the fewest of them
         * that give the value back (12.6, not 13) */
        float f;
        memcpy(&f, at, 4);
        for (int d = 0; d <= 4; ++d) {
            snprintf(out, size, "%.*f", d, (double)f);
            if (strtof(out, NULL) == f)
                break;
        }
        if (strcmp(out, "-0") == 0)
            strcpy(out, "0");
        break;
    }
    default:
        out[0] = 0;
        break;
    }
}

static void fixed_text(const uint8_t* src, size_t max, char* out)
{
    size_t n = strnlen((const char*)src, max);
    memcpy(out, src, n);
    out[n] = 0;
}

/* 0 when the table fits, else the notice to show. */
static const char* recipe_layout(const uint8_t* p, recipe_layout_t* l)
{
    int w = part_w(p), h = part_h(p);
    l->font = rt_glyph_size_at_least(rt_u16(p, 260));
    l->hw = (l->font + 2) / 2;
    l->num_w = 4 * l->hw + 10;
    int longest = (int)strnlen((const char*)rt_recipe_group_name(), 20);
    for (int r = 0; r < rt_recipe_count(); ++r) {
        int n = (int)strnlen((const char*)rt_recipe_name(r), 20);
        longest = n > longest ? n : longest;
    }
    l->name_w = 10 + l->hw * longest;
    int col = 0;
    for (int v = 0; v < rt_recipe_values(); ++v) {
        int n = (int)strnlen((const char*)rt_recipe_column(v), 16);
        col = n > col ? n : col;
    }
    int a = 2 * (5 * l->hw + 5), b = 10 + l->hw * col;
    int val_w = a > b ? a : b;
    int room = w - l->name_w - l->num_w - BAR;
    l->V = room > 0 ? room / val_w : 0;
    if (l->V > rt_recipe_values())
        l->V = rt_recipe_values();
    if (l->V < 1)
        return RT_TXT_RECIPE_TOO_NARROW;
    l->val_w = room / l->V;
    int rh = l->font + 10 < 30 ? 30 : l->font + 10;
    l->R = h > BAR ? (h - BAR) / rh : 0;
    if (l->R > rt_recipe_count() + 1)
        l->R = rt_recipe_count() + 1;
    /* the header and a recipe; with no recipe left the header alone */
    if (l->R < (rt_recipe_count() ? 2 : 1))
        return RT_TXT_RECIPE_TOO_LOW;
    l->row_h = (h - BAR) / l->R;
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

static pkit_hwin_t part_window(int part)
{
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    if (slot < 0 || slot >= RT_MAX_PARTS || !PartWindows[popup][slot].created)
        return 0;
    return PartWindows[popup][slot].handle;
}

/* By the table's own screen and place there: a table in a popup window
 * keeps its claim over whichever screen the popup opens. */
static int owner_code(int part)
{
    int popup = rt_part_in_popup(part);
    int slot = popup ? part - rt_base_part_count() : part;
    return (popup ? PopupScreen : CurrentScreen) * 255 + 1 + slot;
}

/* Only the first table built serves: it keeps the claim for the whole run. */
static int claim_table(int part)
{
    if (s_recipe.owner == 0)
        s_recipe.owner = owner_code(part);
    return s_recipe.owner == owner_code(part);
}

/* Left edge and width of cell column c (the band under the vertical bar is
 * the last column). */
static void column_span(const recipe_layout_t* l, int c, int* x, int* w)
{
    if (c == 0) {
        *x = 0;
        *w = l->num_w;
    } else if (c == 1) {
        *x = l->num_w;
        *w = l->name_w;
    } else if (c < l->V + 2) {
        *x = l->num_w + l->name_w + (c - 2) * l->val_w;
        *w = l->val_w;
    } else {
        *x = s_recipe.w - BAR;
        *w = BAR;
    }
}

static pkit_hwin_t recipe_cell(int row, int col)
{
    if (!s_recipe.win || row < 0 || row >= s_recipe.rows - 1 || col < 0
        || col >= s_recipe.columns - 1)
        return 0;
    return pkit_child_by_id(s_recipe.win, CELL_ID + row * s_recipe.columns + col);
}

/* Background, grid gaps and the bands under the scroll bars: drawn straight
 * into the part window, whose opaque cells keep their own pixels. */
static void paint_table_ground(const uint8_t* p)
{
    const recipe_layout_t* l = &s_recipe.l;
    int grid = p[280] == 1, w = s_recipe.w, h = s_recipe.h;
    pkit_set_color((uint32_t)rt_i32(p, 292) & 0xFFFFFF);
    pkit_fill_rect(0, 0, w - 1, h - 1);
    pkit_set_color((uint32_t)rt_i32(p, 288) & 0xFFFFFF);
    int in = grid ? 1 : 0;
    for (int c = 0; c < s_recipe.columns; ++c) {
        int x, cw;
        column_span(l, c, &x, &cw);
        pkit_fill_rect(x + in, h - BAR + in, x + cw - 1 - in, h - 1 - in);
    }
    for (int r = 0; r < l->R; ++r)
        pkit_fill_rect(w - BAR + in, r * l->row_h + in, w - 1 - in, (r + 1) * l->row_h - 1 - in);
}

static void delete_grid(void)
{
    if (s_recipe.win && pkit_window_valid(s_recipe.win)) {
        for (int r = 0; r < s_recipe.rows - 1; ++r)
            for (int c = 0; c < s_recipe.columns - 1; ++c) {
                pkit_hwin_t cell = recipe_cell(r, c);
                if (cell)
                    pkit_delete_window(cell);
            }
        if (s_recipe.vbar)
            pkit_delete_window(s_recipe.vbar);
        if (s_recipe.hbar)
            pkit_delete_window(s_recipe.hbar);
    }
    s_recipe.win = s_recipe.vbar = s_recipe.hbar = 0;
    s_recipe.rows = s_recipe.columns = 0;
}

static void set_bar(pkit_hwin_t bar, int hidden, int span, int first)
{
    int page = hidden > 0 ? span / hidden : 10;
    if (page < 10)
        page = 10;
    pkit_scrollbar_set_num_items(bar, (hidden > 0 ? hidden : 0) + page);
    pkit_scrollbar_set_page_size(bar, page);
    pkit_scrollbar_set_value(bar, first);
}

static void cell_proc(pkit_msg_t* m);
static pkit_callback_t s_text_proc; /* the kit's own procedure of the cells */

/* Cells, scroll bars and their ranges for a layout that fits. */
static void build_grid(int part, pkit_hwin_t win, const recipe_layout_t* l)
{
    const uint8_t* p = rt_part(part);
    int grid = p[280] == 1, in = grid ? 1 : 0;
    s_recipe.win = win;
    s_recipe.l = *l;
    s_recipe.w = part_w(p);
    s_recipe.h = part_h(p);
    s_recipe.rows = l->R + 1;
    s_recipe.columns = l->V + 3;
    const pkit_font_t* font = rt_glyph_font(l->font);
    /* the data cells' alignment the record keeps (0 left, 2 right, else
     * centred); the header stays centred */
    int align = p[268] == 0 ? PKIT_TA_LEFT : p[268] == 2 ? PKIT_TA_RIGHT : PKIT_TA_HCENTER;
    pkit_color_t head_fg = (uint32_t)rt_i32(p, 276) & 0xFFFFFF,
                 head_bk = (uint32_t)rt_i32(p, 284) & 0xFFFFFF,
                 row_fg = (uint32_t)rt_i32(p, 272) & 0xFFFFFF,
                 row_bk = (uint32_t)rt_i32(p, 288) & 0xFFFFFF;
    for (int r = 0; r < l->R; ++r)
        for (int c = 0; c < l->V + 2; ++c) {
            int x, cw;
            column_span(l, c, &x, &cw);
            pkit_hwin_t cell = pkit_text_create(x + in, r * l->row_h + in, cw - 2 * in,
                l->row_h - 2 * in, win, PKIT_CF_SHOW, CELL_ID + r * s_recipe.columns + c, "",
                (r ? align : PKIT_TA_HCENTER) | PKIT_TA_VCENTER);
            pkit_text_set_font(cell, font);
            pkit_text_set_color(cell, r ? row_fg : head_fg);
            pkit_text_set_bk_color(cell, r ? row_bk : head_bk);
            /* the value cells take touches: an editable table opens the
             * keypad on them */
            if (r && c >= 2) {
                pkit_callback_t kit = pkit_set_callback(cell, cell_proc);
                if (kit != cell_proc)
                    s_text_proc = kit;
            }
        }
    int w = s_recipe.w, h = s_recipe.h;
    s_recipe.vbar = pkit_scrollbar_create(w - BAR, 0, BAR, h - BAR, win, PKIT_CF_SHOW, VBAR_ID, 1);
    s_recipe.hbar = pkit_scrollbar_create(0, h - BAR, w - BAR, BAR, win, PKIT_CF_SHOW, HBAR_ID, 0);
}

static int same_layout(const recipe_layout_t* a, const recipe_layout_t* b)
{
    return memcmp(a, b, sizeof *a) == 0;
}

/* Lays the table out again; the cells are only made anew when their layout
 * changed, so a repaint of the part window keeps them. */
static void lay_out_in_window(int part)
{
    uint8_t* p = rt_part(part);
    if (!claim_table(part)) {
        notice(p, RT_TXT_RECIPE_ONE_ONLY);
        return;
    }
    pkit_hwin_t win = part_window(part);
    s_recipe.built_in = win;
    s_recipe.part = part;
    s_recipe.recipes = rt_recipe_count();
    s_recipe.values = rt_recipe_values();
    recipe_layout_t l;
    memset(&l, 0, sizeof l);
    const char* refused = recipe_layout(p, &l);
    int kept = !refused && s_recipe.win == win && win && pkit_window_valid(win)
        && same_layout(&l, &s_recipe.l) && s_recipe.w == part_w(p) && s_recipe.h == part_h(p);
    if (!kept) {
        delete_grid();
        if (refused) {
            notice(p, refused);
            return;
        }
        if (!win)
            return;
        build_grid(part, win, &l);
    }
    paint_table_ground(p);
    int hidden_rows = rt_recipe_count() - (l.R - 1), hidden_cols = rt_recipe_values() - l.V;
    s_recipe.first_row = clampi(s_recipe.first_row, 0, hidden_rows > 0 ? hidden_rows : 0);
    s_recipe.first_col = clampi(s_recipe.first_col, 0, hidden_cols > 0 ? hidden_cols : 0);
    set_bar(s_recipe.vbar, hidden_rows, s_recipe.h - BAR, s_recipe.first_row);
    set_bar(s_recipe.hbar, hidden_cols, s_recipe.w - BAR, s_recipe.first_col);
}

static void lay_out(int part, int inPopup)
{
    (void)inPopup;
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    lay_out_in_window(part);
    RestorePartWindow(&saved);
}

void CreateRecipeTable(int part, int inPopup)
{
    /* a table shown anew starts at its first row and column; after its own
     * keypad the operator goes on where the entry was made */
    if (!s_recipe.keep_scroll)
        s_recipe.first_row = s_recipe.first_col = 0;
    s_recipe.keep_scroll = 0;
    lay_out(part, inPopup);
}

void RebuildRecipeTable(int part, int inPopup)
{
    lay_out(part, inPopup);
}

void RefreshRecipeTable(int part, int inPopup)
{
    (void)inPopup;
    if (s_recipe.owner != owner_code(part) || !s_recipe.win || s_recipe.win != part_window(part))
        return;
    if (RecipeRecord[1] == 1 && RecipeRecord[0] == 1 && RWIWord[0] < rt_recipe_count()) {
        CopyRecipeToImage();
        RecipeRecord[1] = 0;
    }
    const recipe_layout_t* l = &s_recipe.l;
    s_recipe.first_row = pkit_scrollbar_get_value(s_recipe.vbar);
    s_recipe.first_col = pkit_scrollbar_get_value(s_recipe.hbar);
    char t[64];
    for (int r = 0; r < l->R; ++r) {
        int recipe = s_recipe.first_row + r - 1;
        for (int c = 0; c < l->V + 2; ++c) {
            int v = s_recipe.first_col + c - 2;
            if (r == 0 && c == 0)
                snprintf(t, sizeof t, "%s", RT_TXT_RECIPE_NUMBER);
            else if (r == 0 && c == 1)
                fixed_text(rt_recipe_group_name(), 20, t);
            else if (r == 0)
                fixed_text(rt_recipe_column(v), 16, t);
            else if (recipe >= rt_recipe_count())
                t[0] = 0; /* the recipes went while the table was shown */
            else if (c == 0)
                snprintf(t, sizeof t, "%d", recipe + 1); /* numbered from 1 */
            else if (c == 1)
                fixed_text(rt_recipe_name(recipe), 20, t);
            else
                recipe_value_text(recipe, v, t, sizeof t);
            pkit_text_set_text(recipe_cell(r, c), t);
        }
    }
}

static void lock_mark_proc(pkit_msg_t* m)
{
    if (m->id != PKIT_MSG_PAINT) {
        pkit_default_proc(m);
        return;
    }
    pkit_set_font(&RtFont16);
    pkit_set_text_mode(PKIT_TM_TRANS);
    pkit_set_color(0x000000);
    pkit_disp_string_at("@", 0, 0);
}

/* A table that may not be operated carries the lock mark "@" at its top left
 * corner, as other parts do; the cells cover the part's own window there, so
 * the mark is a window of its own over the header's first cell, whose text
 * is rewritten at every refresh. It goes once the table is operable. */
static void recipe_lock_mark(int part, int locked)
{
    pkit_hwin_t cell = s_recipe.owner == owner_code(part) ? recipe_cell(0, 0) : 0;
    pkit_lock();
    pkit_hwin_t mark = s_recipe.lock;
    int ours = mark && pkit_window_valid(mark) && pkit_get_parent(mark) == cell && cell;
    if (mark && (!ours || !locked)) {
        if (ours)
            pkit_delete_window(mark);
        s_recipe.lock = mark = 0;
    }
    if (locked && cell && !mark) {
        pkit_set_font(&RtFont16);
        int w = pkit_text_width("@"), h = pkit_font_height(&RtFont16);
        int cw = pkit_window_width(cell), ch = pkit_window_height(cell);
        s_recipe.lock = pkit_create_window(0, 0, w < cw ? w : cw, h < ch ? h : ch, cell,
            PKIT_CF_SHOW | PKIT_CF_TRANSPARENT, lock_mark_proc, 0);
    } else if (mark && pkit_is_invalid(cell)) {
        /* the cell paints its text anew: the mark goes over it again */
        pkit_invalidate(mark);
    }
    pkit_unlock();
}

/* The refresh dispatcher's step: the grid is made when the part window is
 * new, laid out again on a redraw request, and its texts follow the record on
 * every pass. */
void DrawRecipeTable(int part)
{
    uint8_t* p = rt_part(part);
    int popup = rt_part_in_popup(part);
    pkit_context_t saved;
    SelectPartWindow(part, &saved);
    int owner = s_recipe.owner == owner_code(part);
    /* a recipe added or deleted asks for other rows */
    int counts = s_recipe.recipes != rt_recipe_count() || s_recipe.values != rt_recipe_values();
    if (owner && s_recipe.built_in != part_window(part)) {
        CreateRecipeTable(part, popup);
        p[PR_REDRAW] = 0;
    } else if (p[PR_REDRAW] || (owner && counts)) {
        p[PR_REDRAW] = 0;
        if (!s_recipe.owner)
            CreateRecipeTable(part, popup);
        else
            RebuildRecipeTable(part, popup);
    }
    RefreshRecipeTable(part, popup);
    recipe_lock_mark(part, p[PR_OPERABLE] != 1);
    RestorePartWindow(&saved);
}

/* ------------------------------------------------------ recipe editing */

/* Record bytes of the editing settings. */
enum { EDIT_ALLOWED = 256, EDIT_CUSTOM_KEYBOARD = 257, EDIT_AT = 258, EDIT_X = 262, EDIT_Y = 264 };

/* Touches reach the table as they reach a part's button: not under a keypad
 * or system window, nor on the base screen under a popup. */
static int touches_reach(int part)
{
    if (SystemWindowOpen || rt_backlight_dark())
        return 0;
    return rt_part_in_popup(part) || (!PopupOpen && UiRequest[6] == 1);
}

/* A value cell released where it was pressed: the part's release action,
 * which opens the keypad when the table may be edited. */
static void cell_released(pkit_hwin_t cell)
{
    int k = pkit_get_id(cell) - CELL_ID, cols = s_recipe.columns;
    if (cell != recipe_cell(cols ? k / cols : -1, cols ? k % cols : -1))
        return;
    int part = s_recipe.part;
    if (part < 0 || part >= RT_MAX_PARTS || rt_part(part)[PR_TYPE] != 30
        || s_recipe.owner != owner_code(part) || !touches_reach(part))
        return;
    int recipe = s_recipe.first_row + k / cols - 1, value = s_recipe.first_col + k % cols - 2;
    if (recipe < 0 || recipe >= rt_recipe_count() || value < 0 || value >= rt_recipe_values())
        return;
    s_touched.recipe = recipe;
    s_touched.value = value;
    ReleasePart(part);
    s_touched.recipe = -1;
}

static void cell_proc(pkit_msg_t* m)
{
    if (m->id != PKIT_MSG_TOUCH) {
        if (s_text_proc)
            s_text_proc(m);
        else
            pkit_default_proc(m);
        return;
    }
    const pkit_pointer_t* ptr = m->data.p;
    if (ptr && ptr->pressed) {
        s_touched.pressed = m->win;
        return;
    }
    /* moved out of the cell (no pointer), or released: a release carries no
     * position, a touch that left the cell came without one before */
    pkit_hwin_t was = s_touched.pressed;
    s_touched.pressed = 0;
    if (ptr && was == m->win)
        cell_released(m->win);
}

/* The keypad's range: that of the recipe's data type (float as the word
 * switch takes it). */
static int entry_word_type(void)
{
    int type = rt_recipe_type();
    return type <= 3 ? type : 6;
}

void OpenRecipeEntry(int part)
{
    const uint8_t* p = rt_part(part);
    int recipe = s_touched.recipe, value = s_touched.value;
    if (p[EDIT_ALLOWED] != 1 || !rt_recipe_value(recipe, value))
        return;
    SetWordEntryLimits(entry_word_type(), 0, 0, 0, 0);
    s_recipe.keep_scroll = 1;
    s_edited.part = part;
    s_edited.recipe = recipe;
    s_edited.value = value;
    KeypadEntry.owner = (uint16_t)part;
    /* the position is set beside the custom keyboard choice: the panel has
     * no custom keyboards, its own keypad opens there instead */
    if (p[EDIT_CUSTOM_KEYBOARD] == 1 && p[EDIT_AT] == 1)
        rt_keypad_place(part, rt_i16(p, EDIT_X), rt_i16(p, EDIT_Y));
    else
        rt_keypad_place(-1, 0, 0);
    SelectKeypad();
    OpenSystemWindow();
    KeypadEntry.value = 0;
}

int RecipeEntryTakes(int part, double v)
{
    (void)part;
    /* an integer value takes no decimals */
    return rt_recipe_type() > 3 || v == floor(v);
}

void ConfirmRecipeEntry(int part)
{
    int recipe = s_edited.recipe, value = s_edited.value;
    if (part != s_edited.part || recipe < 0)
        return;
    s_edited.part = s_edited.recipe = -1;
    /* the recipes may have gone while the keypad was open */
    uint8_t* at = rt_recipe_value(recipe, value);
    if (!at)
        return;
    double v = KeypadEntry.value;
    if (rt_recipe_type() <= 3)
        v = (double)EntryWholeValue(v);
    switch (rt_recipe_type()) {
    case 0:
        rt_set_u16(at, 0, (uint16_t)clampd(v, 0, 65535));
        break;
    case 2:
        rt_set_u16(at, 0, (uint16_t)(int16_t)clampd(v, -32768, 32767));
        break;
    case 1:
        rt_set_u32(at, 0, (uint32_t)clampd(v, 0, 4294967295.0));
        break;
    case 3:
        rt_set_u32(at, 0, (uint32_t)(int32_t)clampd(v, -2147483648.0, 2147483647.0));
        break;
    case 4: {
        float f = (float)v;
        memcpy(at, &f, 4);
        break;
    }
    default: /* a type of no known width */
        return;
    }
    /* the selected recipe's registers show its values */
    if (RWIWord[0] == recipe)
        LoadRecipe();
    CopyRecipeToImage();
    WriteNotifyValue(part);
    MarkPartOperation(part);
}

pkit_hwin_t rt_recipe_cell(int row, int col)
{
    return recipe_cell(row, col);
}

/* The cells and scroll bars go with the part window they live in. */
void rt_recipe_table_forget(pkit_hwin_t deleted)
{
    if (deleted && deleted != s_recipe.built_in && pkit_window_valid(s_recipe.built_in))
        return;
    s_recipe.built_in = s_recipe.win = s_recipe.vbar = s_recipe.hbar = s_recipe.lock = 0;
    s_recipe.rows = s_recipe.columns = 0;
    memset(&s_recipe.l, 0, sizeof s_recipe.l);
    s_touched.pressed = 0;
    s_touched.recipe = -1;
}

void rt_tables_reset(void)
{
    rt_recipe_table_forget(0);
    s_recipe.owner = 0;
    s_recipe.first_row = s_recipe.first_col = 0;
    s_recipe.keep_scroll = 0;
    s_edited.part = s_edited.recipe = -1;
    s_text_proc = 0;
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
        /* The log keeps each word of a reply with its two bytes swapped, as
         * the panel's own words lie in memory: swap them back to the order
         * the port sent them in, which its conversion reads. */
        static const int as_part_type[] = { 0, 1, 2, 3, 6 };
        const uint8_t sent[4]
            = { b[1], b[0], item_size(type) > 2 ? b[3] : 0, item_size(type) > 2 ? b[2] : 0 };
        return rt_decode_for_port(src, as_part_type[type], sent);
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
        /* 15 pixels under the chart; where the part leaves less room there,
         * on its bottom edge, so that the times show whole */
        int ty = cy + ch + 15 - py, bottom = part_h(p) - pkit_font_height(pkit_get_font());
        if (ty > bottom)
            ty = bottom > cy + ch + 1 - py ? bottom : cy + ch + 1 - py;
        for (int k = 0; k <= divisions; ++k) {
            int t[3];
            AddSecondsToTime(start % 60, k * (span / divisions), start / 3600, start / 60 % 60, t);
            char s[16];
            if (short_form)
                snprintf(s, sizeof s, "%02d:%02d", t[0], t[1]);
            else
                snprintf(s, sizeof s, "%02d:%02d:%02d", t[0], t[1], t[2]);
            int tw = size / 2 * (short_form ? 5 : 8);
            pkit_disp_string_at(s, cx + k * (cw / divisions) - tw / 2 - px, ty);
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
        /* a curve without a range is left out; the others still show */
        if (!(cmax > cmin))
            continue;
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
            /* a log that holds one sample (a new data log keeps one) shows
             * it as a dot of three pixels square: a line needs two */
            if (n == 1)
                pkit_fill_rect(pts[0].x - 1, pts[0].y - 1, pts[0].x + 1, pts[0].y + 1);
            else
                DrawCurveLine(pts, n, cv[4]);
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
                FormatFixed(item_def(cols[k])[2], item_value(rec, cols[k], rsize), t, sizeof t);
            }
            text_in(t, x0, y, x1, y + rh - 1, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
        }
    }
    RestorePartWindow(&saved);
}

/* ---------------------------------------------------------- data group */

/* A run of values: a single one is a dot. */
static void group_segment(const pkit_point_t* pts, int m, int style)
{
    if (m == 1)
        pkit_draw_pixel(pts[0].x, pts[0].y);
    else if (m > 1)
        DrawCurveLine(pts, m, style);
}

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
    /* the samples are read for one group of the screen: another group
     * neither shows them nor limits them to its own range */
    if (part != rt_datagroup_part())
        n = 0;
    if (lo < hi && n > 0) {
        static pkit_point_t pts[800];
        int step = n == 1 || points == 1 ? w - 1 : (w - 1) / (points - 1);
        int m = 0;
        pkit_set_color((uint32_t)rt_i32(p, 508) & 0xFFFFFF);
        for (int j = 0; j < n; ++j) {
            int xx = rt_i32(p, 288) == 1 ? x + step * j : x + w - 1 - step * j;
            if (xx < x || xx > x + w - 1)
                break;
            if (!rt_datagroup_value_read(part, j)) {
                /* a value the PLC did not give: the curve breaks */
                group_segment(pts, m, p[512]);
                m = 0;
                continue;
            }
            double v = clampd(DataGroupSamples[j], lo, hi);
            DataGroupSamples[j] = v;
            int yy = clampi((int)(y + (h - 1) - (h - 1) * (v - lo) / (hi - lo)), y, y + h - 1);
            pts[m].x = (int16_t)(xx - px);
            pts[m].y = (int16_t)(yy - py);
            ++m;
        }
        group_segment(pts, m, p[512]);
    }
    RestorePartWindow(&saved);
}
