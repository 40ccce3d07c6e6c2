/*
 * Build-time generator of the runtime's font and text data.
 *
 *   glyphgen hzbin    <unifont.hex> <HZ.bin>      glyph file of the panel
 *   glyphgen kitfonts <unifont.hex> <out.c>       built-in ASCII and digit fonts of the kit
 *   glyphgen gbtable  <out.c>                     Unicode to GB2312 table
 *   glyphgen gbtexts  <texts.txt> <out.c> <out.h> GB2312 literals from UTF-8 text
 *
 * Glyphs come from GNU Unifont (8x16 and 16x16 cells); other sizes are scaled
 * with the Scale3x rule (smooth diagonals) and box or area filtering. The
 * second digit family's digits are seven-segment bars of their own. GB2312 codes
 * are mapped to Unicode with iconv.
 */
#include <errno.h>
#include <iconv.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_CP 0x10000

typedef struct
{
    uint8_t w; /* 0 none, 8 or 16 */
    uint8_t rows[32]; /* 16 rows: 1 byte (w 8) or 2 bytes (w 16) each */
} uglyph_t;

static uglyph_t* g_uni;

static void die(const char* what)
{
    fprintf(stderr, "glyphgen: %s\n", what);
    exit(1);
}

static int hexval(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

static void load_unifont(const char* path)
{
    FILE* f = fopen(path, "r");
    if (!f)
        die("cannot open the Unifont file");
    g_uni = calloc(MAX_CP, sizeof *g_uni);
    if (!g_uni)
        die("out of memory");
    char line[512];
    int n = 0;
    while (fgets(line, sizeof line, f)) {
        char* colon = strchr(line, ':');
        if (!colon)
            continue;
        unsigned long cp = strtoul(line, NULL, 16);
        if (cp >= MAX_CP)
            continue;
        char* hex = colon + 1;
        size_t len = strcspn(hex, "\r\n");
        if (len != 32 && len != 64)
            continue;
        uglyph_t* g = &g_uni[cp];
        g->w = len == 32 ? 8 : 16;
        for (size_t i = 0; i < len / 2; ++i) {
            int hi = hexval(hex[2 * i]), lo = hexval(hex[2 * i + 1]);
            if (hi < 0 || lo < 0) {
                g->w = 0;
                break;
            }
            g->rows[i] = (uint8_t)(hi << 4 | lo);
        }
        ++n;
    }
    fclose(f);
    if (n < 1000)
        die("the Unifont file holds too few glyphs");
}

/* ------------------------------------------------------------ bit images */

typedef struct
{
    int w, h;
    uint8_t* px; /* one byte per pixel, 0 or 1 */
} img_t;

static img_t img_new(int w, int h)
{
    img_t i = { w, h, calloc((size_t)w * (size_t)h, 1) };
    if (!i.px)
        die("out of memory");
    return i;
}

static int at(const img_t* i, int x, int y)
{
    if (x < 0)
        x = 0;
    if (y < 0)
        y = 0;
    if (x >= i->w)
        x = i->w - 1;
    if (y >= i->h)
        y = i->h - 1;
    return i->px[y * i->w + x];
}

/* The glyph in a cell of cell_w x 16, centred when narrower. */
static img_t from_unifont(uint32_t cp, int cell_w)
{
    img_t im = img_new(cell_w, 16);
    const uglyph_t* g = cp < MAX_CP ? &g_uni[cp] : NULL;
    if (!g || !g->w)
        return im;
    int off = (cell_w - g->w) / 2;
    if (off < 0)
        off = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < g->w && x + off < cell_w; ++x) {
            uint8_t byte = g->w == 8 ? g->rows[y] : g->rows[y * 2 + x / 8];
            im.px[y * cell_w + x + off] = (byte >> (7 - (x & 7))) & 1;
        }
    return im;
}

static img_t scale3x(const img_t* s)
{
    img_t d = img_new(s->w * 3, s->h * 3);
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            int A = at(s, x - 1, y - 1), B = at(s, x, y - 1), C = at(s, x + 1, y - 1);
            int D = at(s, x - 1, y), E = at(s, x, y), F = at(s, x + 1, y);
            int G = at(s, x - 1, y + 1), H = at(s, x, y + 1), I = at(s, x + 1, y + 1);
            int e[9];
            for (int k = 0; k < 9; ++k)
                e[k] = E;
            if (B != H && D != F) {
                e[0] = D == B ? D : E;
                e[1] = (D == B && E != C) || (B == F && E != A) ? B : E;
                e[2] = B == F ? F : E;
                e[3] = (D == B && E != G) || (D == H && E != A) ? D : E;
                e[5] = (B == F && E != I) || (H == F && E != C) ? F : E;
                e[6] = D == H ? D : E;
                e[7] = (D == H && E != I) || (H == F && E != G) ? H : E;
                e[8] = H == F ? F : E;
            }
            for (int k = 0; k < 9; ++k)
                d.px[(y * 3 + k / 3) * d.w + x * 3 + k % 3] = (uint8_t)e[k];
        }
    return d;
}

/* Box filter by whole factors: a pixel is set when at least half of its
 * source block is. */
static img_t shrink(const img_t* s, int w, int h)
{
    if (w <= 0 || h <= 0 || s->w % w || s->h % h)
        die("unsupported glyph size");
    int fx = s->w / w, fy = s->h / h;
    img_t d = img_new(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int cover = 0;
            for (int sy = 0; sy < fy; ++sy)
                for (int sx = 0; sx < fx; ++sx)
                    cover += s->px[(y * fy + sy) * s->w + x * fx + sx];
            d.px[y * w + x] = cover * 2 >= fx * fy;
        }
    return d;
}

/* Area filter by any factor below 1: a pixel is set when at least half of
 * the source area under it is. */
static img_t resample(const img_t* s, int w, int h)
{
    if (w <= 0 || h <= 0 || w > s->w || h > s->h)
        die("unsupported glyph size");
    img_t d = img_new(w, h);
    const double fx = (double)s->w / w, fy = (double)s->h / h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double x0 = x * fx, x1 = (x + 1) * fx, y0 = y * fy, y1 = (y + 1) * fy;
            double cover = 0;
            for (int sy = (int)y0; sy < s->h && sy < y1; ++sy) {
                double oy = (sy + 1 < y1 ? sy + 1 : y1) - (sy > y0 ? sy : y0);
                for (int sx = (int)x0; sx < s->w && sx < x1; ++sx) {
                    double ox = (sx + 1 < x1 ? sx + 1 : x1) - (sx > x0 ? sx : x0);
                    cover += ox * oy * s->px[sy * s->w + sx];
                }
            }
            d.px[y * w + x] = cover * 2 >= fx * fy;
        }
    return d;
}

/* A Unifont glyph at the size w x h (cell_w x 16 at the source): enlarged
 * with Scale3x until it is at least that big, then filtered down. */
static img_t glyph_at(uint32_t cp, int cell_w, int w, int h)
{
    img_t big = from_unifont(cp, cell_w);
    if (w == cell_w && h == 16)
        return big;
    do {
        img_t next = scale3x(&big);
        free(big.px);
        big = next;
    } while (big.w < w || big.h < h);
    if (big.w == w && big.h == h)
        return big;
    img_t out = big.w % w == 0 && big.h % h == 0 ? shrink(&big, w, h) : resample(&big, w, h);
    free(big.px);
    return out;
}

static void put_rows(FILE* out, const img_t* im)
{
    int bpr = (im->w + 7) / 8;
    for (int y = 0; y < im->h; ++y)
        for (int b = 0; b < bpr; ++b) {
            uint8_t byte = 0;
            for (int k = 0; k < 8; ++k) {
                int x = b * 8 + k;
                if (x < im->w && im->px[y * im->w + x])
                    byte |= (uint8_t)(0x80 >> k);
            }
            fputc(byte, out);
        }
}

/* ------------------------------------------------------------------ GB2312 */

/* Unicode code point of a GB2312 code (first byte, second byte), 0 if none. */
static uint32_t gb_to_unicode(iconv_t cd, int b1, int b2)
{
    char in[2] = { (char)b1, (char)b2 };
    uint8_t out[8];
    char* ip = in;
    char* op = (char*)out;
    size_t il = 2, ol = sizeof out;
    iconv(cd, NULL, NULL, NULL, NULL);
    if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1 || il != 0 || ol != 4)
        return 0;
    return (uint32_t)out[0] | (uint32_t)out[1] << 8 | (uint32_t)out[2] << 16
        | (uint32_t)out[3] << 24;
}

static iconv_t open_gb_to_ucs4(void)
{
    iconv_t cd = iconv_open("UCS-4LE", "GB2312");
    if (cd == (iconv_t)-1)
        die("iconv has no GB2312");
    return cd;
}

/* ------------------------------------------------------------------ HZ.bin */

static void pad(FILE* out, long bytes)
{
    for (long i = 0; i < bytes; ++i)
        fputc(0, out);
}

static void ascii_font(FILE* out, int w, int h, long size)
{
    long start = ftell(out);
    for (uint32_t c = 32; c < 127; ++c) {
        img_t im = glyph_at(c, 8, w, h);
        put_rows(out, &im);
        free(im.px);
    }
    pad(out, size - (ftell(out) - start));
}

static void hz_font(FILE* out, iconv_t cd, int first_row, int size_px, long size)
{
    long start = ftell(out);
    for (int b1 = first_row; b1 <= 0xF7; ++b1)
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            uint32_t cp = gb_to_unicode(cd, b1, b2);
            img_t im = glyph_at(cp, 16, size_px, size_px);
            put_rows(out, &im);
            free(im.px);
        }
    long written = ftell(out) - start;
    if (written > size)
        die("a font table outgrew its place");
    pad(out, size - written);
}

static int cmd_hzbin(const char* hex, const char* path)
{
    load_unifont(hex);
    iconv_t cd = open_gb_to_ucs4();
    char tmp[4096];
    snprintf(tmp, sizeof tmp, "%s.tmp", path);
    FILE* out = fopen(tmp, "wb");
    if (!out)
        die("cannot write the glyph file");
    ascii_font(out, 6, 12, 1140);
    ascii_font(out, 8, 16, 1520);
    ascii_font(out, 12, 24, 4560);
    ascii_font(out, 24, 48, 13680);
    hz_font(out, cd, 0xA1, 12, 196272);
    hz_font(out, cd, 0xA1, 16, 267616);
    hz_font(out, cd, 0xB0, 24, 487296);
    hz_font(out, cd, 0xB0, 48, 1949184);
    /* Four further tables that lookups by name never reach: the first
     * three keep their place only; the last holds every row at 24 pixels
     * after a head of 6 bytes, where the runtime finds the symbol rows that
     * the 24 and 48 pixel tables above leave out. */
    pad(out, 2054 + 6150 + 261702);
    pad(out, 6);
    hz_font(out, cd, 0xA1, 24, 588822 - 6);
    iconv_close(cd);
    if (fclose(out) != 0 || rename(tmp, path) != 0)
        die("cannot finish the glyph file");
    return 0;
}

/* --------------------------------------------------------------- kit fonts */

typedef img_t (*glyph_fn)(uint32_t c, int w, int h);

static img_t unifont_glyph(uint32_t c, int w, int h)
{
    return glyph_at(c, 8, w, h);
}

/* Seven-segment glyphs: bars with pointed ends, a gap where two meet. */
static void hbar(img_t* im, int yc, int xa, int xb, int t)
{
    for (int y = yc - t / 2; y <= yc + (t - 1) / 2; ++y) {
        int d = y < yc ? yc - y : y - yc;
        for (int x = xa + d; x <= xb - d; ++x)
            if (x >= 0 && x < im->w && y >= 0 && y < im->h)
                im->px[y * im->w + x] = 1;
    }
}

static void vbar(img_t* im, int xc, int ya, int yb, int t)
{
    for (int x = xc - t / 2; x <= xc + (t - 1) / 2; ++x) {
        int d = x < xc ? xc - x : x - xc;
        for (int y = ya + d; y <= yb - d; ++y)
            if (x >= 0 && x < im->w && y >= 0 && y < im->h)
                im->px[y * im->w + x] = 1;
    }
}

static void dot(img_t* im, int xc, int yc, int t)
{
    for (int y = yc - t / 2; y <= yc + (t - 1) / 2; ++y)
        for (int x = xc - t / 2; x <= xc + (t - 1) / 2; ++x)
            if (x >= 0 && x < im->w && y >= 0 && y < im->h)
                im->px[y * im->w + x] = 1;
}

/* Segments a (top), b (top right), c (bottom right), d (bottom), e (bottom
 * left), f (top left), g (middle) as bits 0 to 6. */
static int segments_of(uint32_t c)
{
    static const uint8_t digits[10]
        = { 0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F };
    if (c >= '0' && c <= '9')
        return digits[c - '0'];
    switch (c) {
    case 'A':
    case 'a':
        return 0x77;
    case 'B':
    case 'b':
        return 0x7C;
    case 'C':
        return 0x39;
    case 'c':
        return 0x58;
    case 'D':
    case 'd':
        return 0x5E;
    case 'E':
    case 'e':
        return 0x79;
    case 'F':
    case 'f':
        return 0x71;
    case '-':
        return 0x40;
    default:
        return -1;
    }
}

static img_t segment_glyph(uint32_t c, int w, int h)
{
    int segs = segments_of(c);
    if (segs < 0 && c != '.' && c != ':')
        return unifont_glyph(c, w, h);
    img_t im = img_new(w, h);
    int t = h / 9 < 2 ? 2 : h / 9;
    int mx = w / 8 < 1 ? 1 : w / 8, my = h / 16 < 1 ? 1 : h / 16;
    int xl = mx + t / 2, xr = w - 1 - mx - (t - 1) / 2;
    int yt = my + t / 2, yb = h - 1 - my - (t - 1) / 2, ym = (yt + yb) / 2;
    int g = t / 4 < 1 ? 1 : t / 4;
    if (c == '.') {
        dot(&im, w / 2, yb, t);
        return im;
    }
    if (c == ':') {
        dot(&im, w / 2, (yt + ym) / 2, t);
        dot(&im, w / 2, (ym + yb) / 2, t);
        return im;
    }
    if (segs & 0x01)
        hbar(&im, yt, xl + g, xr - g, t);
    if (segs & 0x02)
        vbar(&im, xr, yt + g, ym - g, t);
    if (segs & 0x04)
        vbar(&im, xr, ym + g, yb - g, t);
    if (segs & 0x08)
        hbar(&im, yb, xl + g, xr - g, t);
    if (segs & 0x10)
        vbar(&im, xl, ym + g, yb - g, t);
    if (segs & 0x20)
        vbar(&im, xl, yt + g, ym - g, t);
    if (segs & 0x40)
        hbar(&im, ym, xl + g, xr - g, t);
    return im;
}

/* The columns a glyph inks, lo > hi when none. */
static void ink_columns(const img_t* im, int* lo, int* hi)
{
    *lo = im->w;
    *hi = -1;
    for (int y = 0; y < im->h; ++y)
        for (int x = 0; x < im->w; ++x)
            if (im->px[y * im->w + x]) {
                if (x < *lo)
                    *lo = x;
                if (x > *hi)
                    *hi = x;
            }
}

/* Characters that share the digits' advance in a digit font, so that
 * numbers, their signs and their blank fill keep their places. */
static int digit_width_char(uint32_t c)
{
    return (c >= '0' && c <= '9') || c == ' ' || c == '-' || c == '+';
}

/* A proportional font of the characters 32 to 126: one column of space on
 * each side of the ink, a blank `space` wide. With `digits` the digits,
 * the blank and the signs share one advance, their ink centred in it. */
static void kit_font(
    FILE* out, const char* name, int w, int h, int space, glyph_fn glyph, int digits)
{
    int bpr = (w + 7) / 8;
    uint8_t widths[95];
    int digit_adv = 0;
    for (uint32_t c = '0'; digits && c <= '9'; ++c) {
        img_t im = glyph(c, w, h);
        int lo, hi;
        ink_columns(&im, &lo, &hi);
        if (hi >= lo && hi - lo + 3 > digit_adv)
            digit_adv = hi - lo + 3;
        free(im.px);
    }
    if (digit_adv > w)
        digit_adv = w;
    fprintf(out, "static const uint8_t %s_bits[] = {\n", name);
    for (uint32_t c = 32; c < 127; ++c) {
        img_t im = glyph(c, w, h);
        int lo, hi;
        ink_columns(&im, &lo, &hi);
        int shift = hi < 0 ? 0 : lo - 1;
        int adv = hi < 0 ? space : hi - lo + 3;
        if (digits && digit_width_char(c)) {
            adv = digit_adv;
            shift = hi < 0 ? 0 : lo - (adv - (hi - lo + 1)) / 2;
        }
        if (adv > w)
            adv = w;
        widths[c - 32] = (uint8_t)adv;
        fprintf(out, "   ");
        for (int y = 0; y < h; ++y)
            for (int b = 0; b < bpr; ++b) {
                uint8_t byte = 0;
                for (int k = 0; k < 8; ++k) {
                    int x = b * 8 + k + shift;
                    if (x >= 0 && x < w && im.px[y * w + x])
                        byte |= (uint8_t)(0x80 >> k);
                }
                fprintf(out, " 0x%02X,", byte);
            }
        fprintf(out, " /* '%c' */\n", c == '\\' ? '/' : (char)c);
        free(im.px);
    }
    fprintf(out, "};\nstatic const uint8_t %s_widths[95] = {", name);
    for (int i = 0; i < 95; ++i)
        fprintf(out, "%s%u,", i % 16 ? " " : "\n    ", widths[i]);
    fprintf(out,
        "\n};\nconst pkit_font_t pkit_font_%s = { 0, %d, 32, 126, %d, %s_widths, %s_bits, "
        "{ 0, 0, 0, 0, 0, 0 } };\n\n",
        name, h, bpr, name, name);
}

static int cmd_kitfonts(const char* hex, const char* path)
{
    load_unifont(hex);
    FILE* out = fopen(path, "w");
    if (!out)
        die("cannot write the font source");
    fprintf(out,
        "/* Generated from GNU Unifont by glyphgen; do not edit. */\n"
        "#include \"pkit.h\"\n\n");
    kit_font(out, "ascii8", 4, 8, 3, unifont_glyph, 0);
    kit_font(out, "ascii12", 6, 12, 4, unifont_glyph, 0);
    kit_font(out, "ascii16", 8, 16, 5, unifont_glyph, 0);
    kit_font(out, "ascii24", 12, 24, 7, unifont_glyph, 0);
    kit_font(out, "ascii40", 20, 40, 11, unifont_glyph, 0);
    /* the two digit families, plain and of seven segments */
    static const int heights[2][7]
        = { { 16, 24, 32, 40, 48, 64, 95 }, { 16, 24, 32, 40, 48, 64, 96 } };
    for (int family = 0; family < 2; ++family)
        for (int i = 0; i < 7; ++i) {
            int h = heights[family][i];
            char name[32];
            snprintf(name, sizeof name, "%s%d", family ? "segments" : "digits", h);
            kit_font(out, name, h / 2, h, h / 3, family ? segment_glyph : unifont_glyph, 1);
        }
    return fclose(out) == 0 ? 0 : 1;
}

/* ----------------------------------------------------------------- GB text */

typedef struct
{
    uint16_t uni, gb;
} pair_t;

static int cmp_pair(const void* a, const void* b)
{
    return (int)((const pair_t*)a)->uni - (int)((const pair_t*)b)->uni;
}

static int cmd_gbtable(const char* path)
{
    iconv_t cd = open_gb_to_ucs4();
    pair_t* pairs = calloc(94 * 94, sizeof *pairs);
    int n = 0;
    for (int b1 = 0xA1; b1 <= 0xFE; ++b1)
        for (int b2 = 0xA1; b2 <= 0xFE; ++b2) {
            uint32_t cp = gb_to_unicode(cd, b1, b2);
            if (cp && cp < 0x10000) {
                pairs[n].uni = (uint16_t)cp;
                pairs[n].gb = (uint16_t)(b1 << 8 | b2);
                ++n;
            }
        }
    iconv_close(cd);
    qsort(pairs, (size_t)n, sizeof *pairs, cmp_pair);
    FILE* out = fopen(path, "w");
    if (!out)
        die("cannot write the table source");
    fprintf(out,
        "/* Generated with iconv by glyphgen; do not edit. */\n#include \"rt_gb2312.h\"\n\n"
        "const uint16_t Gb2312Table[%d][2] = {",
        n + 1);
    for (int i = 0; i < n; ++i)
        fprintf(out, "%s{0x%04X,0x%04X},", i % 6 ? " " : "\n    ", pairs[i].uni, pairs[i].gb);
    fprintf(out, "\n    {0xA1A1,0xA1A1}\n};\nconst int Gb2312TableSize = %d;\n", n + 1);
    free(pairs);
    return fclose(out) == 0 ? 0 : 1;
}

static int cmd_gbtexts(const char* list, const char* cpath, const char* hpath)
{
    FILE* in = fopen(list, "r");
    if (!in)
        die("cannot open the text list");
    FILE* c = fopen(cpath, "w");
    FILE* h = fopen(hpath, "w");
    if (!c || !h)
        die("cannot write the text sources");
    fprintf(h,
        "#pragma once\n/* Generated by glyphgen from the text list; do not edit. */\n\n"
        "#ifdef __cplusplus\nextern \"C\" {\n#endif\n\n");
    fprintf(c,
        "/* Generated by glyphgen from the text list; do not edit. */\n"
        "#include \"rt_gbtexts.h\"\n\n");
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    if (cd == (iconv_t)-1)
        die("iconv has no GB2312");
    char line[1024];
    int lineno = 0;
    while (fgets(line, sizeof line, in)) {
        ++lineno;
        line[strcspn(line, "\r\n")] = 0;
        if (!line[0] || line[0] == '#')
            continue;
        char* tab = strchr(line, '\t');
        if (!tab) {
            fprintf(stderr, "glyphgen: line %d has no tab\n", lineno);
            exit(1);
        }
        *tab = 0;
        char* text = tab + 1;
        char gb[1024];
        char* ip = text;
        char* op = gb;
        size_t il = strlen(text), ol = sizeof gb - 1;
        iconv(cd, NULL, NULL, NULL, NULL);
        if (iconv(cd, &ip, &il, &op, &ol) == (size_t)-1) {
            fprintf(stderr, "glyphgen: line %d is not GB2312 text\n", lineno);
            exit(1);
        }
        *op = 0;
        fprintf(h, "extern const char %s[];\n", line);
        fprintf(c, "const char %s[] = \"", line);
        for (const unsigned char* p = (const unsigned char*)gb; *p; ++p) {
            if (*p >= 0x80 || *p == '"' || *p == '\\' || *p < 0x20)
                fprintf(c, "\\x%02X\" \"", *p);
            else
                fputc(*p, c);
        }
        fprintf(c, "\"; /* %s */\n", text);
    }
    iconv_close(cd);
    fclose(in);
    fprintf(h, "\n#ifdef __cplusplus\n}\n#endif\n");
    return (fclose(c) == 0 && fclose(h) == 0) ? 0 : 1;
}

int main(int argc, char** argv)
{
    if (argc == 4 && !strcmp(argv[1], "hzbin"))
        return cmd_hzbin(argv[2], argv[3]);
    if (argc == 4 && !strcmp(argv[1], "kitfonts"))
        return cmd_kitfonts(argv[2], argv[3]);
    if (argc == 3 && !strcmp(argv[1], "gbtable"))
        return cmd_gbtable(argv[2]);
    if (argc == 5 && !strcmp(argv[1], "gbtexts"))
        return cmd_gbtexts(argv[2], argv[3], argv[4]);
    fprintf(stderr, "usage: glyphgen hzbin|kitfonts|gbtable|gbtexts ...\n");
    return 2;
}
