/* The full-screen text keyboard of ASCII input parts that take Chinese: an
 * English mode that types its captions and a pinyin mode that collects
 * letters and offers the characters of the pinyin table. Layouts are those
 * of the 800 x 480 build (landscape) and its 480 x 800 portrait form, scaled
 * to the build's screen. */
#include "rt_textkbd.h"
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_handover.h"
#include "rt_loader.h"
#include "rt_pinyin.h"
#include "rt_storage.h"

#include <stdio.h>
#include <string.h>

/* Button ids are a base plus an index: keys take 2048 to 2098 in the order of k_keys, candidates
   take 2148 to 2156, seven character slots and then two for the paging arrows. rt_textkbd_key
   tells the two groups apart by these ranges alone, so they must not overlap. */
enum {
    KEY_FIRST = 2048,
    KEY_COUNT = 51,
    CAND_FIRST = 2148,
    CAND_PAGE = 7,
    DOC_MAX = 256, /* bytes the text field holds */
};

/* Function keys by their index in the key table. */
enum {
    F_NONE,
    F_BACK,
    F_ENTER,
    F_CAPS,
    F_SAVE,
    F_MODE,
    F_ESC,
    F_CLEAR,
    F_SYM,
    F_LEFT,
    F_RIGHT,
};

/* One key. fn is 0 (F_NONE) for a key that types its caption; span counts key places, but key_box
   only asks whether it is above 1. */
typedef struct
{
    const char *normal, *shifted;
    uint8_t fn;
    uint8_t row, col, span;
} tkey_t;

/* The order is fixed by other code: k_symbols runs parallel to the first 44 entries, and pc_key,
   area_proc and CreateChineseKeyboard work with indexes, such as 10 Back, 21 Ent, 32 Save, 44 Esc,
   45 Clr, 47 space, 49 and 50 the arrows. Moving an entry means changing those numbers too. */
static const tkey_t k_keys[KEY_COUNT] = {
    { "1", "1", 0, 0, 0, 1 },
    { "2", "2", 0, 0, 1, 1 },
    { "3", "3", 0, 0, 2, 1 },
    { "4", "4", 0, 0, 3, 1 },
    { "5", "5", 0, 0, 4, 1 },
    { "6", "6", 0, 0, 5, 1 },
    { "7", "7", 0, 0, 6, 1 },
    { "8", "8", 0, 0, 7, 1 },
    { "9", "9", 0, 0, 8, 1 },
    { "0", "0", 0, 0, 9, 1 },
    { "Back", "Back", F_BACK, 0, 10, 1 },
    { "q", "Q", 0, 1, 0, 1 },
    { "w", "W", 0, 1, 1, 1 },
    { "e", "E", 0, 1, 2, 1 },
    { "r", "R", 0, 1, 3, 1 },
    { "t", "T", 0, 1, 4, 1 },
    { "y", "Y", 0, 1, 5, 1 },
    { "u", "U", 0, 1, 6, 1 },
    { "i", "I", 0, 1, 7, 1 },
    { "o", "O", 0, 1, 8, 1 },
    { "p", "P", 0, 1, 9, 1 },
    { "Ent", "Ent", F_ENTER, 1, 10, 1 },
    { "Caps", "Caps", F_CAPS, 2, 0, 1 },
    { "a", "A", 0, 2, 1, 1 },
    { "s", "S", 0, 2, 2, 1 },
    { "d", "D", 0, 2, 3, 1 },
    { "f", "F", 0, 2, 4, 1 },
    { "g", "G", 0, 2, 5, 1 },
    { "h", "H", 0, 2, 6, 1 },
    { "j", "J", 0, 2, 7, 1 },
    { "k", "K", 0, 2, 8, 1 },
    { "l", "L", 0, 2, 9, 1 },
    { "Save", "Save", F_SAVE, 2, 10, 1 },
    { "c/E", "c/E", F_MODE, 3, 0, 1 },
    { "z", "Z", 0, 3, 1, 1 },
    { "x", "X", 0, 3, 2, 1 },
    { "c", "C", 0, 3, 3, 1 },
    { "v", "V", 0, 3, 4, 1 },
    { "b", "B", 0, 3, 5, 1 },
    { "n", "N", 0, 3, 6, 1 },
    { "m", "M", 0, 3, 7, 1 },
    { ",", ",", 0, 3, 8, 1 },
    { ".", ".", 0, 3, 9, 1 },
    { "?", "?", 0, 3, 10, 1 },
    { "Esc", "Esc", F_ESC, 4, 0, 1 },
    { "Clr", "Clr", F_CLEAR, 4, 1, 1 },
    { "Sym", "Sym", F_SYM, 4, 2, 1 },
    { " ", " ", 0, 4, 3, 5 }, /* the space bar spans five key places */
    { "/", "/", 0, 4, 8, 1 },
    { "<", "<", F_LEFT, 4, 9, 1 },
    { ">", ">", F_RIGHT, 4, 10, 1 },
};

/* Symbol captions of the first 44 keys (rows one to four). */
static const char* const k_symbols[44] = { "1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "Back",
    "!", "@", "#", "$", "%", "^", "&", "*", "(", ")", "Ent", "Caps", "~", "`", "_", "-", "+", "=",
    "|", "{", "}", "Save", "c/E", "\\", "[", "]", ":", ";", "\"", "'", ",", ".", "?" };

/* All state of the one keyboard. len and cursor are byte offsets into doc with 0 <= cursor <= len
   <= DOC_MAX, and the cursor moves by whole characters. letters has no terminator, nletters gives
   its length. cands holds two bytes per character, while ncands, pos and shown count characters. */
static struct
{
    pkit_hwin_t frame, client, text, area, line;
    pkit_hwin_t keys[KEY_COUNT];
    pkit_hwin_t cand[CAND_PAGE + 2];
    int pinyin, caps, sym;
    char letters[256];
    int nletters;
    const uint8_t* cands;
    int ncands, pos, shown;
    char doc[DOC_MAX + 1];
    int len, cursor;
} S;

/* The frame handle doubles as the open flag: it is 0 after a reset and after delete_windows. */
pkit_hwin_t rt_textkbd_window(void)
{
    return S.frame;
}

/* Only forgets the handles; windows that still exist are not deleted here, that is the work of
   delete_windows. */
void rt_textkbd_reset(void)
{
    memset(&S, 0, sizeof S);
}

/* ------------------------------------------------------------- geometry */

static int portrait(void)
{
    return rt_portrait();
}
/* Scales a design width to the panel. Multiplying before dividing keeps the precision, and the
   rest is cut: in landscape on a 1024 wide panel, 66 gives 67584 / 800 = 84. */
static int sx(int v)
{
    return v * rt_panel_width() / (portrait() ? 480 : 800);
}
static int sy(int v)
{
    return v * rt_panel_height() / (portrait() ? 800 : 480);
}

/* The frame in screen coordinates; the rest lies relative to it. */
static void frame_box(int* x, int* y, int* w, int* h)
{
    *x = 0;
    *y = portrait() ? sy(160) : 0;
    *w = rt_panel_width();
    *h = portrait() ? sy(480) : rt_panel_height();
}

/* The key area lies under the text field, which takes the top 75 design units. Key and candidate
   boxes are relative to this area, not to the frame. */
static void area_box(int* x, int* y, int* w, int* h)
{
    *x = 0;
    *y = sy(80);
    *w = rt_panel_width();
    *h = sy(400);
}

/* A key place is the key width plus a gap of 5, so the wide key is 5 * 71 - 5 = 350 or, in
   portrait, 5 * 42 - 5 = 205. At 800 x 480 the space bar starts at 12 + 71 * 3 = 225 and ends at
   575, and the next key begins at 580. */
static void key_box(int i, int* x, int* y, int* w, int* h)
{
    const tkey_t* k = &k_keys[i];
    int step = portrait() ? 42 : 71, kw = portrait() ? 37 : 66;
    int wide = portrait() ? 205 : 350;
    *x = sx(12 + step * k->col);
    *y = sy(70 + 65 * k->row);
    *w = sx(k->span > 1 ? wide : kw);
    *h = sy(60);
}

/* Slots run from 0 to 8, arrows included. The last one ends at 12 + 65 * 8 + 60 = 592 in landscape
   and at 322 in portrait, before scaling. */
static void cand_box(int slot, int* x, int* y, int* w, int* h)
{
    *x = sx(portrait() ? 12 + 35 * slot : 12 + 65 * slot);
    *y = sy(20);
    *w = sx(portrait() ? 30 : 60);
    *h = sy(40);
}

/* Picks the largest font whose threshold fits the given height. The thresholds lie above the font
   sizes, so a height of 24 yields RtFont16 and only 26 or more yields RtFont24. */
static const pkit_font_t* font_for(int h)
{
    return h >= 52 ? &RtFont48 : h >= 26 ? &RtFont24 : h >= 17 ? &RtFont16 : &RtFont12;
}

/* Returns 0 and leaves x and y untouched when the keyboard is closed, the id is in neither range,
   or the candidate slot has no button at the moment. */
int rt_textkbd_key_center(int id, int* x, int* y)
{
    if (!S.frame)
        return 0;
    pkit_hwin_t b = 0;
    if (id >= KEY_FIRST && id < KEY_FIRST + KEY_COUNT)
        b = S.keys[id - KEY_FIRST];
    else if (id >= CAND_FIRST && id < CAND_FIRST + CAND_PAGE + 2)
        b = S.cand[id - CAND_FIRST];
    if (!b || !pkit_window_valid(b))
        return 0;
    pkit_rect_t r;
    pkit_window_rect(b, &r);
    *x = (r.x0 + r.x1) / 2;
    *y = (r.y0 + r.y1) / 2;
    return 1;
}

/* ------------------------------------------------------------- the text */

/* Bytes of the character starting at i: two for a GB2312 pair. */
static int char_len(const char* s, int i, int n)
{
    uint8_t a = (uint8_t)s[i];
    /* A lead byte with nothing after it counts as one byte, so a step never passes n. */
    return (a >= 0x81 && a <= 0xFE && i + 1 < n) ? 2 : 1;
}

/* Start of the character before byte position i. */
static int char_before(const char* s, int i)
{
    /* The scan has to start at 0, because the second byte of a pair can have the same value as a
       first byte and looking back from i would be ambiguous. For 'a' followed by one pair and i =
       3, at goes 0, 1, 3 and the result is 1. For i = 0 the result is 0. */
    int at = 0, last = 0;
    while (at < i) {
        last = at;
        at += char_len(s, at, i);
    }
    return last;
}

/* Rebuilds the shown string from doc. The bar exists only in this copy and never reaches the saved
   text: with "ab" and the cursor at 1 the field shows "a|b". The buffer has room for 256 bytes,
   the bar and the terminator. */
static void show_text(void)
{
    char t[DOC_MAX + 2];
    memcpy(t, S.doc, (size_t)S.cursor);
    int n = S.cursor;
    if (S.cursor < S.len)
        t[n++] = '|'; /* the cursor, when it is not at the end */
    memcpy(t + n, S.doc + S.cursor, (size_t)(S.len - S.cursor));
    n += S.len - S.cursor;
    t[n] = 0;
    pkit_lock();
    pkit_multiedit_set_text(S.text, t);
    pkit_unlock();
}

/* Inserts all n bytes at the cursor or none, so a pair is never half stored when the text is
   nearly full: at 255 bytes a letter still fits, a Chinese character does not. */
static void insert(const char* s, int n)
{
    if (n <= 0 || S.len + n > DOC_MAX)
        return;
    /* The tail moves first to open the gap; the ranges overlap, hence memmove. */
    memmove(S.doc + S.cursor + n, S.doc + S.cursor, (size_t)(S.len - S.cursor));
    memcpy(S.doc + S.cursor, s, (size_t)n);
    S.len += n;
    S.cursor += n;
    S.doc[S.len] = 0;
    show_text();
}

static void delete_before_cursor(void)
{
    if (S.cursor == 0)
        return;
    /* Removes a whole character, so one press of Back takes both bytes of a pair. */
    int at = char_before(S.doc, S.cursor);
    memmove(S.doc + at, S.doc + S.cursor, (size_t)(S.len - S.cursor));
    S.len -= S.cursor - at;
    S.cursor = at;
    S.doc[S.len] = 0;
    show_text();
}

/* Steps over one or two bytes, so the cursor cannot come to rest inside a pair. At either end it
   stays where it is. */
static void move_cursor(int right)
{
    if (right && S.cursor < S.len)
        S.cursor += char_len(S.doc, S.cursor, S.len);
    else if (!right && S.cursor > 0)
        S.cursor = char_before(S.doc, S.cursor);
    show_text();
}

/* ----------------------------------------------------------- candidates */

static void clear_candidates(void)
{
    pkit_lock();
    for (int i = 0; i < CAND_PAGE + 2; ++i) {
        if (S.cand[i] && pkit_window_valid(S.cand[i]))
            pkit_delete_window(S.cand[i]);
        S.cand[i] = 0;
    }
    pkit_unlock();
    /* With shown at 0, take_candidate refuses each slot until a new page is built. */
    S.shown = 0;
}

/* Builds one slot with the id the key handler expects. The button is not focusable, so the text
   field keeps the focus and goes on receiving PC keys. */
static pkit_hwin_t cand_button(int slot, const char* caption, const pkit_font_t* font)
{
    int x, y, w, h;
    cand_box(slot, &x, &y, &w, &h);
    pkit_hwin_t b
        = pkit_button_create(x, y, w, h, S.area, PKIT_CF_SHOW, CAND_FIRST + slot, caption);
    pkit_button_set_font(b, font);
    pkit_button_set_bk_color(b, PKIT_BUTTON_UNPRESSED, 0xFFFFFF);
    pkit_button_set_bk_color(b, PKIT_BUTTON_PRESSED, 0x000000);
    pkit_button_set_text_color(b, PKIT_BUTTON_UNPRESSED, 0x000000);
    pkit_button_set_text_color(b, PKIT_BUTTON_PRESSED, 0xFFFFFF);
    pkit_button_set_focusable(b, 0);
    return b;
}

/* Shows the page that starts at pos. The arrows follow the last character shown: with 10
   candidates the first page has 7 and ">" in slot 8, the second starts at 7, has 3 and "<" in slot
   3. Slot shown is reserved for "<" even when there is none. */
static void show_candidates(void)
{
    clear_candidates();
    int rest = S.ncands - S.pos;
    if (!S.cands || rest <= 0)
        return;
    S.shown = rest < CAND_PAGE ? rest : CAND_PAGE;
    int x, y, w, h;
    cand_box(0, &x, &y, &w, &h);
    pkit_lock();
    for (int i = 0; i < S.shown; ++i) {
        /* Each candidate is a two-byte character, copied out to give the caption its terminator.
           The height is capped at 24, so these captions use RtFont16 at most, while the arrows may
           get a larger font. */
        char c[3] = { (char)S.cands[2 * (S.pos + i)], (char)S.cands[2 * (S.pos + i) + 1], 0 };
        S.cand[i] = cand_button(i, c, font_for(h < 26 ? h : 24));
    }
    if (S.pos > 0)
        S.cand[S.shown] = cand_button(S.shown, "<", font_for(h));
    if (S.pos + S.shown < S.ncands)
        S.cand[S.shown + 1] = cand_button(S.shown + 1, ">", font_for(h));
    pkit_unlock();
}

static void show_letters(void)
{
    char t[257];
    memcpy(t, S.letters, (size_t)S.nletters);
    t[S.nletters] = 0;
    pkit_lock();
    pkit_text_set_text(S.line, t);
    pkit_unlock();
}

/* Runs after each change of the letters. The list is a new one, so paging starts again at its
   beginning. */
static void lookup(void)
{
    S.ncands = PinyinLookup(S.letters, S.nletters, &S.cands);
    S.pos = 0;
    show_candidates();
}

static void clear_letters(void)
{
    S.nletters = 0;
    S.cands = NULL;
    S.ncands = S.pos = 0;
    show_letters();
    clear_candidates();
}

/* The collected letters go into the text as they are. */
static void letters_as_text(void)
{
    /* The insert has to come first, since clear_letters sets nletters to 0. */
    insert(S.letters, S.nletters);
    clear_letters();
}

/* slot counts within the visible page; adding pos gives the place in the whole list. With pos = 7,
   slot 2 takes character 9, at byte 18 of cands. */
static void take_candidate(int slot)
{
    int i = S.pos + slot;
    if (slot < 0 || slot >= S.shown || i >= S.ncands)
        return;
    DebugPrint("Dispose_HZ %d,showhz %d,s_Hzoff %d\r\n", slot, S.shown, S.pos);
    /* Must precede clear_letters, which drops the cands pointer. */
    insert((const char*)S.cands + 2 * i, 2);
    clear_letters();
}

/* ---------------------------------------------------------------- keys */

static const char* caption_of(int i)
{
    if (S.sym && i < 44)
        return k_symbols[i];
    return S.caps ? k_keys[i].shifted : k_keys[i].normal;
}

static void recaption(void)
{
    pkit_lock();
    for (int i = 0; i < KEY_COUNT; ++i) {
        const char* c = caption_of(i);
        /* The mode key shows the current mode by its capital: "C/e" for pinyin, "c/E" for English. */
        if (k_keys[i].fn == F_MODE)
            c = S.pinyin ? "C/e" : "c/E";
        if (S.keys[i])
            pkit_button_set_text(S.keys[i], c);
    }
    pkit_unlock();
}

static void delete_windows(void)
{
    /* The handles are cleared before the frame is deleted, so a key message that arrives during
       the deletion finds S.frame at 0 and is ignored. doc and len stay, so rt_textkbd_text can
       still read the text afterwards. */
    pkit_hwin_t f = S.frame;
    memset(S.keys, 0, sizeof S.keys);
    memset(S.cand, 0, sizeof S.cand);
    S.frame = S.client = S.text = S.area = S.line = 0;
    if (f) {
        pkit_lock();
        pkit_delete_window(f);
        pkit_unlock();
    }
}

static void close_steps(void)
{
    rt_keypad_close_steps();
}

/* Leaves without touching KeypadEntry or the text of the part. */
static void escape(void)
{
    delete_windows();
    close_steps();
    CloseKeypadWindow();
}

static void save(void)
{
    /* With an empty text Save does nothing and the keyboard stays open. */
    if (S.len == 0)
        return;
    int owner = KeypadEntry.owner;
    /* The number of bytes the part takes is read from its record. Without a valid part it is 0, so
       the entry ends up empty and the keyboard just closes. */
    int count = owner < RT_MAX_PARTS ? rt_i16(rt_part(owner), 298) : 0;
    if (count < 0)
        count = 0;
    /* the entry holds at most 64 characters; a character pair is never cut */
    int n = S.len < count ? S.len : count;
    if (n > (int)sizeof KeypadEntry.text)
        n = (int)sizeof KeypadEntry.text;
    /* Checks whether the last character that begins before n also ends there. With "abc" plus a
       pair and n = 4, that character starts at 3 and ends at 5, so n drops to 3. */
    if (n > 0 && char_before(S.doc, n) + char_len(S.doc, char_before(S.doc, n), S.len) > n)
        n = char_before(S.doc, n);
    if (n < 0)
        n = 0;
    memset(KeypadEntry.text, 0, sizeof KeypadEntry.text);
    memcpy(KeypadEntry.text, S.doc, (size_t)n);
    KeypadEntry.length = n;
    delete_windows();
    if (owner < RT_MAX_PARTS) {
        /* Rounds the field up to an even number of bytes, 5 becoming 6. The copy comes from a
           zeroed buffer, so what is left of a longer old text is overwritten as well. */
        int copy = count + (count & 1);
        if (copy > 256)
            copy = 256;
        uint8_t t[256] = { 0 };
        memcpy(t, KeypadEntry.text, (size_t)n);
        memcpy(rt_part(owner) + PR_TEXT2, t, (size_t)copy);
        close_steps();
        /* The part's text is already in place when the entry is confirmed. */
        ConfirmTextEntry(owner);
    } else {
        close_steps();
    }
    CloseKeypadWindow();
}

/* The test of fn and of the length keeps out "c/E", which also begins with a small letter. */
static int is_letter_key(int i)
{
    const char* c = k_keys[i].normal;
    return !k_keys[i].fn && c[0] >= 'a' && c[0] <= 'z' && !c[1];
}

/* Serves English mode and also pinyin mode while no letters are collected. Mode, Caps and Sym
   never get this far, rt_textkbd_key handles them first. */
static void english_key(int i)
{
    switch (k_keys[i].fn) {
    case F_ENTER:
        insert("\n", 1);
        break;
    case F_CLEAR:
        S.len = S.cursor = 0;
        S.doc[0] = 0;
        show_text();
        break;
    case F_BACK:
        delete_before_cursor();
        break;
    case F_LEFT:
    case F_RIGHT:
        move_cursor(k_keys[i].fn == F_RIGHT);
        break;
    case F_ESC:
        escape();
        break;
    case F_SAVE:
        save();
        break;
    case F_NONE:
        /* One byte is enough because each key without a function has a single ASCII character as
           its caption in all three sets. */
        insert(caption_of(i), 1);
        break;
    default:
        break;
    }
}

/* Common entry for screen buttons, PC keys and the arrow keys in pinyin mode. Candidate ids are
   settled first, then the three switching keys, and the rest depends on the mode and on whether
   letters are waiting. */
void rt_textkbd_key(int id)
{
    if (!S.frame)
        return;
    if (id >= CAND_FIRST && id < CAND_FIRST + CAND_PAGE + 2) {
        int slot = id - CAND_FIRST;
        if (slot < S.shown)
            take_candidate(slot);
        else if (slot == S.shown && S.pos > 0) {
            /* Pages start at multiples of 7: a following page exists only when the current one is
               full, so going forward adds 7 and going back takes 7 off. */
            S.pos = S.pos - CAND_PAGE > 0 ? S.pos - CAND_PAGE : 0;
            show_candidates();
        } else if (slot == S.shown + 1 && S.pos + S.shown < S.ncands) {
            S.pos += S.shown;
            show_candidates();
        }
        return;
    }
    int i = id - KEY_FIRST;
    if (i < 0 || i >= KEY_COUNT)
        return;
    switch (k_keys[i].fn) {
    case F_MODE:
        /* Pinyin mode is entered only with Caps and Sym off, and neither can be switched on while
           it lasts. So in pinyin mode caption_of gives the plain captions. */
        if (S.caps || S.sym)
            return;
        if (S.pinyin)
            letters_as_text();
        S.pinyin = !S.pinyin;
        recaption();
        return;
    case F_CAPS:
        if (!S.pinyin) {
            S.caps = !S.caps;
            recaption();
        }
        return;
    case F_SYM:
        if (!S.pinyin) {
            S.sym = !S.sym;
            recaption();
        }
        return;
    default:
        break;
    }
    if (!S.pinyin) {
        english_key(i);
        return;
    }
    if (is_letter_key(i)) {
        /* At most 255 letters, which leaves room for the terminator in the buffer of show_letters. */
        if (S.nletters < 255) {
            S.letters[S.nletters++] = k_keys[i].normal[0];
            show_letters();
            lookup();
        }
        return;
    }
    if (S.nletters == 0) {
        if (k_keys[i].fn == F_BACK)
            DebugPrint("s_Offset is clr\r\n");
        english_key(i);
        return;
    }
    switch (k_keys[i].fn) {
    case F_BACK:
        DebugPrint("s_Offset is set\r\n");
        --S.nletters;
        /* Removing the last letter also clears the candidates, without a lookup on an empty
           string. */
        if (S.nletters == 0) {
            clear_letters();
        } else {
            show_letters();
            lookup();
        }
        break;
    case F_ENTER:
        letters_as_text();
        break;
    case F_CLEAR:
        clear_letters();
        break;
    case F_LEFT:
        /* While letters wait, the arrows page through the candidates instead of moving the cursor.
           The call uses the id of the arrow slot, so its checks apply and nothing happens when
           there is no such page. */
        rt_textkbd_key(CAND_FIRST + S.shown);
        break;
    case F_RIGHT:
        rt_textkbd_key(CAND_FIRST + S.shown + 1);
        break;
    case F_ESC:
        escape();
        break;
    case F_SAVE:
        /* The waiting letters join the text first; otherwise they would be missing from what is
           saved. */
        letters_as_text();
        save();
        break;
    default:
        /* While letters wait, the space bar puts them into the text without adding a space; digits
           and punctuation are ignored. */
        if (k_keys[i].normal[0] == ' ')
            letters_as_text();
        break;
    }
}

/* A key of the PC keyboard: the function keys are those of the keyboard; a
 * letter or the space in pinyin mode goes through its key, any other
 * character is typed as it comes. */
static void pc_key(int key)
{
    /* Maps PC keys to indexes in k_keys. Delete stands for Clr and empties the whole text, not one
       character. */
    static const struct
    {
        int key, index;
    } k_fn[] = { { PKIT_KEY_ENTER, 21 }, { PKIT_KEY_ESCAPE, 44 }, { PKIT_KEY_BACKSPACE, 10 },
        { PKIT_KEY_DELETE, 45 }, { PKIT_KEY_LEFT, 49 }, { PKIT_KEY_RIGHT, 50 } };
    for (size_t i = 0; i < sizeof k_fn / sizeof k_fn[0]; ++i)
        if (k_fn[i].key == key) {
            rt_textkbd_key(KEY_FIRST + k_fn[i].index);
            return;
        }
    if (key < 0x20 || key > 0x7E)
        return;
    if (S.pinyin) {
        /* Capitals are folded, so Shift or Caps Lock on the PC makes no difference to pinyin
           letters. */
        int c = key >= 'A' && key <= 'Z' ? key - 'A' + 'a' : key;
        for (int i = 0; i < KEY_COUNT; ++i)
            if ((is_letter_key(i) || i == 47) && k_keys[i].normal[0] == c) {
                rt_textkbd_key(KEY_FIRST + i);
                return;
            }
        /* Other characters are dropped while letters wait, as they are on the screen keys. */
        if (S.nletters > 0)
            return;
    }
    char c = (char)key;
    insert(&c, 1);
}

/* The text field shows the text but never edits it: typed keys go through
 * the keyboard. */
static pkit_callback_t s_text_proc;

static void text_proc(pkit_msg_t* m)
{
    /* Presses and releases both end here; passing them on would let the edit field change its own
       text, which would then differ from doc. */
    if (m->id == PKIT_MSG_KEY) {
        const pkit_key_t* key = m->data.p;
        if (key && key->pressed)
            pc_key(key->key);
        return;
    }
    if (s_text_proc)
        s_text_proc(m);
}

/* ------------------------------------------------------------ windows */

static void area_proc(pkit_msg_t* m)
{
    if (m->id == PKIT_MSG_PAINT) {
        pkit_rect_t r;
        pkit_window_rect(m->win, &r);
        int w = r.x1 - r.x0 + 1, h = r.y1 - r.y0 + 1;
        pkit_set_color(0xFFFFFF);
        /* The white strip is the background of the pinyin line and the candidates; the keys begin
           below it, at 70. */
        pkit_fill_rect(0, 0, w - 1, sy(60) - 1);
        pkit_set_color(CyanKeys || PortSettings1[10] == 18 ? 0xFFFF00 : 0xAAAAAA);
        pkit_fill_rect(0, sy(60), w - 1, h - 1);
        return;
    }
    if (m->id == PKIT_MSG_NOTIFY_PARENT) {
        int id = pkit_get_id(m->src);
        /* Esc and Save end the keyboard: they act on the release */
        int ending = id == KEY_FIRST + 44 || id == KEY_FIRST + 32;
        if ((m->data.v == PKIT_NOTE_CLICKED && !ending)
            || (m->data.v == PKIT_NOTE_RELEASED && ending))
            rt_textkbd_key(id);
        return;
    }
    pkit_default_proc(m);
}

/* Builds everything under one lock and returns the frame. Caps, Sym and pinyin are off after the
   reset, so each new keyboard starts in English mode with an empty text. */
pkit_hwin_t CreateChineseKeyboard(void)
{
    rt_textkbd_reset();
    int fx, fy, fw, fh;
    frame_box(&fx, &fy, &fw, &fh);
    pkit_lock();
    S.frame = pkit_frame_create(
        fx, fy, fw, fh, 0, PKIT_CF_SHOW | PKIT_CF_MEMDEV | PKIT_CF_STAYONTOP, 0, "", NULL);
    pkit_frame_set_title_visible(S.frame, 0);
    pkit_frame_set_client_color(S.frame, 0xFFFFFF);
    S.client = pkit_frame_client(S.frame);
    S.text = pkit_multiedit_create(0, 0, fw, sy(75), S.client, PKIT_CF_SHOW, 256, DOC_MAX + 1);
    pkit_multiedit_set_font(S.text, font_for(sy(75) >= 52 ? 24 : sy(24)));
    pkit_multiedit_set_auto_scroll(S.text, 1);
    pkit_multiedit_set_colors(S.text, 0x000000, 0xFFFFFF);
    s_text_proc = pkit_set_callback(S.text, text_proc);
    /* The text field holds the focus so that PC keys reach text_proc. */
    pkit_set_focus(S.text);
    int ax, ay, aw, ah;
    area_box(&ax, &ay, &aw, &ah);
    S.area = pkit_create_window(ax, ay, aw, ah, S.client, PKIT_CF_SHOW, area_proc, 0);
    for (int i = 0; i < KEY_COUNT; ++i) {
        int x, y, w, h;
        key_box(i, &x, &y, &w, &h);
        pkit_hwin_t b
            = pkit_button_create(x, y, w, h, S.area, PKIT_CF_SHOW, KEY_FIRST + i, caption_of(i));
        int word = k_keys[i].fn != F_NONE;
        /* Word captions, and all captions on the narrow portrait keys, get two thirds of the key
           height. For h = 60 that is 40 and RtFont24, while a single character in landscape gets
           RtFont48. */
        pkit_button_set_font(b, font_for(word || portrait() ? h * 2 / 3 : h));
        pkit_button_set_bk_color(b, PKIT_BUTTON_UNPRESSED, 0xFFFFFF);
        pkit_button_set_bk_color(b, PKIT_BUTTON_PRESSED, 0x000000);
        pkit_button_set_text_color(b, PKIT_BUTTON_UNPRESSED, 0x000000);
        pkit_button_set_text_color(b, PKIT_BUTTON_PRESSED, 0xFFFFFF);
        pkit_button_set_focusable(b, 0);
        S.keys[i] = b;
    }
    /* the pinyin line lies over the top of the key area */
    int lh = sy(20);
    /* Created after the key area so that it lies above it. It covers the first 20 design units of
       the area, and the candidates start right below. The height stays at 12 or more for the
       smallest font. */
    S.line = pkit_text_create(sx(12), ay, sx(580), lh < 12 ? 12 : lh, S.client, PKIT_CF_SHOW, 353,
        "", PKIT_TA_LEFT | PKIT_TA_VCENTER);
    pkit_text_set_font(S.line, font_for(lh));
    pkit_text_set_color(S.line, 0x0000FF);
    pkit_text_set_bk_color(S.line, 0xFFFFFF);
    pkit_invalidate(S.frame);
    pkit_unlock();
    /* Comes after the unlock because show_text takes the lock itself. */
    show_text();
    return S.frame;
}

/* Copies at most size - 1 bytes, adds the terminator and returns the count without it. With size 0
   nothing is written. */
int rt_textkbd_text(char* out, int size)
{
    int n = S.len < size - 1 ? S.len : size - 1;
    if (n < 0)
        return 0;
    memcpy(out, S.doc, (size_t)n);
    out[n] = 0;
    return n;
}

/* Removes the windows only: unlike escape, it runs neither the close steps nor CloseKeypadWindow. */
void rt_textkbd_abort(void)
{
    delete_windows();
}
