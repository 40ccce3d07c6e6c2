/* UTF-8 to GB2312, and the time, sample and font routines of the history
 * displays. */
#include "rt_actions.h"
#include "rt_bytes.h"
#include "rt_gb2312.h"
#include "rt_handover.h"
#include "rt_loader.h"
#include "rt_misc.h"
#include "rt_storage.h"

#include <math.h>
#include <string.h>

/* ------------------------------------------------------ UTF-8 to GB2312 */

int Utf8ToGb2312(const uint8_t* in, int length, uint8_t* out, int out_size)
{
    int i = 0, o = 0;
    while (i < length) {
        uint8_t c = in[i];
        int n = c < 0x80         ? 1
            : (c & 0xE0) == 0xC0 ? 2
            : (c & 0xF0) == 0xE0 ? 3
            : (c & 0xF8) == 0xF0 ? 4
            : (c & 0xFC) == 0xF8 ? 5
            : (c & 0xFE) == 0xFC ? 6
                                 : 1; /* a stray continuation byte or 0xFE/0xFF: one byte */
        if (i + n > length)
            break; /* a sequence cut at the end of the input */
        int need = n == 1 ? 1 : 2;
        if (o + need > out_size)
            break;
        if (n == 1 && c < 0x80) {
            out[o++] = c;
        } else if (n == 1) {
            out[o++] = '?';
        } else if (n == 2) {
            out[o++] = in[i];
            out[o++] = in[i + 1];
        } else if (n == 3) {
            uint16_t cp
                = (uint16_t)((c & 0x0F) << 12 | (in[i + 1] & 0x3F) << 6 | (in[i + 2] & 0x3F));
            uint16_t gb = UnicodeToGb2312(0, cp, Gb2312TableSize - 1);
            if (gb) {
                out[o++] = (uint8_t)(gb >> 8);
                out[o++] = (uint8_t)gb;
            } else {
                out[o++] = (uint8_t)cp;
                out[o++] = (uint8_t)(cp >> 8);
            }
        } else {
            o += 2; /* no GB2312 form: the place stays as it was */
        }
        i += n;
    }
    if (o < out_size)
        out[o] = 0;
    return o > out_size ? out_size : o;
}

/* ----------------------------------------------------- history helpers */

void AddSecondsToTime(int second, int seconds, int hour, int minute, int out[3])
{
    int h = hour + seconds / 3600, m = minute + seconds % 3600 / 60, s = second + seconds % 60;
    if (s >= 60) {
        s -= 60;
        ++m;
    }
    if (m >= 60) {
        m -= 60;
        ++h;
    }
    if (h >= 24)
        h -= 24;
    out[0] = h;
    out[1] = m;
    out[2] = s;
}

double DecodeLocalSample(int type, const uint8_t* b)
{
    switch (type) {
    case 1:
        return (double)rt_u32(b, 0);
    case 2:
        return BytesToInt16(b[1], b[0]);
    case 3:
        return BytesToInt32(b[0], b[1], b[2], b[3]);
    case 4: {
        float f;
        memcpy(&f, b, 4);
        return f;
    }
    default:
        return (double)rt_u16(b, 0);
    }
}

void SelectTrendFontBySize(int size)
{
    /* the axis labels' other sizes take the kit's proportional font */
    const pkit_font_t* f = rt_glyph_font(size);
    pkit_lock();
    pkit_set_font(f ? f : &pkit_font_ascii16);
    pkit_unlock();
}
