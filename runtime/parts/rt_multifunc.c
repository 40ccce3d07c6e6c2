/* Multi-function buttons: up to seven bit, word and screen operations run in
 * order; a user-input word operation waits for its keypad. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_handover.h"
#include "rt_link.h"
#include "rt_storage.h"

#include <string.h>

/* Seven operations fill the record; a larger count is read as seven. */
static int op_count(const uint8_t* p)
{
    /* The seventh operation ends at 264 + 7 * 52 = 628, where the press-time fields begin. */
    return p[259] > 7 ? 7 : p[259];
}

static void OpenMfEntry(int part)
{
    /* p[260] must already name the asking operation; ConfirmMfEntry finds it there again once the
       value is entered. */
    uint8_t* p = rt_part(part);
    const uint8_t* e = p + 264 + 52 * p[260];
    /* the button's word types in the word switch's type list; every type
     * gets its range, or the last keypad's limits would hold */
    static const int as_word_type[] = { 2, 3, 0, 1, 4, 5, 6 };
    int t = e[5];
    if (t <= 6)
        SetWordEntryLimits(as_word_type[t], 0, 0, 0, 0);
    KeypadEntry.value = 0;
    KeypadEntry.owner = (uint16_t)part;
    KeypadEntry.switchDecimals = 0;
    SelectKeypad();
    SystemWindowKind = 2;
    OpenSystemWindow();
}

static void write_mf_value(int part, double x)
{
    uint8_t* p = rt_part(part);
    uint8_t* e = p + 264 + 52 * p[260];
    int type = e[5];
    if (type == 4 || type == 5)
        x = (double)BcdForm((int64_t)x);
    /* Types 0, 2 and 4 take one word, the others two. */
    int count = (type == 0 || type == 2 || type == 4) ? 1 : 2;
    /* The value bytes are set first, as rt_queue_write is handed no value. The cast through
       int64_t keeps negatives defined: -5 becomes 0xFFFFFFFB. */
    if (type == 6)
        SplitFloatBytes(x);
    else if (type == 3)
        rt_set_bytes_u32((uint32_t)(uint64_t)(int64_t)x);
    else
        rt_set_bytes_u32((uint32_t)(int32_t)(int64_t)x);
    uint8_t* addr = e + 16;
    addr[3] = (uint8_t)count;
    addr[4] = (uint8_t)(int64_t)x;
    rt_queue_write(addr, part, 0);
}

static void MfScreenOperation(const uint8_t* e, int part)
{
    int code = e[4], target = rt_i32(e, 8);
    switch (code) {
    case 0:
    case 2:
        if (PopupOpen)
            ClosePopupScreen();
        break;
    case 1:
        target = Pre_Sheet;
        break;
    case 3:
        MarkPartOperation(part);
        ClosePopupScreen();
        break;
    default:
        return;
    }
    if (target > rt_screens_held() - 1)
        target = rt_screens_held() - 1;
    /* With no screens held, the clamp above gives -1 and this one 0, which the count test below
       then turns away. */
    if (target < 0)
        target = 0;
    /* Stored only after code 1 has read the old value: going back from screen 5 to 3 puts 5 here. */
    Pre_Sheet = CurrentScreen;
    if (code == 3 || target >= rt_screens_held())
        return;
    /* Marked before the change, since a new screen replaces the parts. */
    MarkPartOperation(part);
    DebugPrint("MultiF_ChangeScreen sheet_s[ScreenIndex].Sheet_Type %d\r\n", sheet_s[target][0]);
    if (sheet_s[target][0] == 0) {
        ChangeScreen(target);
    } else if (sheet_s[target][0] == 1) {
        /* A sheet of type 1 is not opened here; the request and the low byte of its index are left
           in system_parameter. */
        system_parameter[0x20] = 3;
        system_parameter[0x21] = (uint8_t)target;
    }
}

void RunMfOperations(int part)
{
    uint8_t* p = rt_part(part);
    int n = op_count(p);
    uint8_t screen_op[52];
    int has_screen = 0;
    for (int j = 0; j < n; ++j) {
        /* write_mf_value finds its operation through this index. */
        p[260] = (uint8_t)j;
        uint8_t* e = p + 264 + 52 * j;
        uint8_t* bit = e + 8;
        if (e[0] == 1) {
            int act = e[4];
            /* Actions 0 and 3 write 1, action 1 writes 0; 3 differs from 0 only in the last
               argument of rt_queue_write. */
            int v = act == 0 || act == 3 ? 1 : 0;
            if (act == 2) {
                /* a bit it never read it does not invert */
                if (!rt_value_known(bit))
                    continue;
                double old = rt_f64(bit, 12);
                v = old == 1.0 ? 0 : 1;
                /* The held value turns at once, so a second inversion before the next reading
                   starts from the new state. */
                rt_set_f64(bit, 12, v);
                rt_set_f64(bit, 28, old);
            } else if (act > 3) {
                continue;
            }
            rt_set_bytes_u32((uint32_t)v);
            bit[3] = 1;
            bit[4] = (uint8_t)v;
            rt_queue_write(bit, part, act == 3);
        } else if (e[0] == 2) {
            /* Only constants are written here; an entered value was queued by ConfirmMfEntry
               before this run. */
            if (e[4] == 1)
                write_mf_value(part, rt_f64(e, 8));
        } else if (e[0] == 3) {
            /* Kept until the loop ends, so later bit and word writes are still queued before the
               screen changes; of several screen operations the last one wins. */
            memcpy(screen_op, e, sizeof screen_op);
            has_screen = 1;
        }
    }
    if (has_screen) {
        RewriteJogSwitch();
        MfScreenOperation(screen_op, part);
    } else {
        MarkPartOperation(part);
    }
}

void PressMultiFunction(int part)
{
    uint8_t* p = rt_part(part);
    int n = op_count(p), asked = 0;
    for (int j = 0; j < n && !asked; ++j) {
        const uint8_t* e = p + 264 + 52 * j;
        /* The first user-input operation holds back the whole list until its keypad is confirmed;
           later ones are not asked for. */
        if (e[0] == 2 && e[4] == 0) {
            p[260] = (uint8_t)j;
            OpenMfEntry(part);
            asked = 1;
        }
    }
    if (n == 0 || asked)
        return;
    RunMfOperations(part);
}

void ConfirmMfEntry(int part)
{
    if (part < 0 || part > 500 || part >= RT_MAX_PARTS)
        return;
    uint8_t* p = rt_part(part);
    const uint8_t* e = p + 264 + 52 * p[260];
    double x = KeypadEntry.value;
    if (e[5] != 6)
        x = (double)EntryWholeValue(x);
    static const double lo[] = { -32768, -2147483648.0, 0, 0 };
    static const double hi[] = { 32767, 2147483647.0, 65535, 4294967295.0 };
    /* The limit tables cover types 0 to 3 only: 70000 entered for type 0 becomes 32767. */
    if (e[5] <= 3) {
        x = x < lo[e[5]] ? lo[e[5]] : x;
        x = x > hi[e[5]] ? hi[e[5]] : x;
    }
    /* The entered value is queued ahead of the whole list, even of operations that stand before
       it. */
    write_mf_value(part, x);
    RunMfOperations(part);
    RewriteJogSwitch();
}
