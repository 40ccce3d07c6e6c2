/* Modbus RTU and ASCII protocol library for the panel runtime: master
 * (function codes 1, 2, 3, 4, 5, 6, 15 and 16) and the panel-as-slave modes.
 * One source, built once per framing and role (MB_ASCII, MB_SLAVE).
 *
 * Register areas, by the area letters the address library gives the
 * catalogue's Modbus areas (bit areas take the bit letters '0', '1', '2' in
 * list order, word areas the word letters 'A', 'D'): '0' 0X coils, '1' 1X
 * discrete inputs, '2' 4X_Bit (bit n of holding register w is address
 * w * 16 + n), 'A' 3X input registers, 'D' 4X holding registers. A bit read
 * of n units delivers 8 n bits from the address rounded down to 8, bit i of
 * the run at bit i % 8 of reply byte i / 8; a read of one bit alone
 * (PL_ONE_BIT) delivers it at bit 0. Addresses count from 1 as the catalogue
 * shows them; on the wire address 1 is 0. */
#include "rt_plcdll.h"

#include <string.h>

#ifndef MB_ASCII
#define MB_ASCII 0
#endif
#ifndef MB_SLAVE
#define MB_SLAVE 0
#endif

#define EXPORT __attribute__((visibility("default")))

/* Library scratch inside the link record (offsets the runtime leaves alone). */
enum {
    AREA_COILS = '0',
    AREA_INPUTS = '1',
    AREA_REGISTER_BITS = '2',
    AREA_INPUT_REGISTERS = 'A',
    AREA_REGISTERS = 'D',
};

enum {
    SC_FUNCTION = PL_LIB_SCRATCH,
    SC_PHANTOM = PL_LIB_SCRATCH + 1, /* the first bit or word of the reply is below address 1 */
    SC_QTY = PL_LIB_SCRATCH + 2, /* u16: bits or registers asked */
    SC_EXCEPTION = PL_LIB_SCRATCH + 4, /* code of the last exception reply */
    SC_BITNO = PL_LIB_SCRATCH + 5, /* bit of a 4X_Bit write */
    SC_EXCEPTIONS = PL_LIB_SCRATCH + 6, /* u16 count */
    SC_KIND = PL_LIB_SCRATCH + 8, /* kind of the request being answered */
    SC_BIT_SKIP = PL_LIB_SCRATCH + 9, /* i16: register bits before the run of a 4X_Bit read */
};

#define MAX_PDU 253

typedef struct
{
    uint8_t *frames, *link, *reply, *recipe, *bits;
    uint16_t *words, *rwi;
} areas_t;

static uint16_t mb_crc16(const uint8_t* p, int n)
{
    uint16_t crc = 0xFFFF;
    for (int i = 0; i < n; ++i) {
        crc ^= p[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? (uint16_t)((crc >> 1) ^ 0xA001) : (uint16_t)(crc >> 1);
    }
    return crc;
}

static uint8_t lrc(const uint8_t* p, int n)
{
    uint8_t s = 0;
    for (int i = 0; i < n; ++i)
        s = (uint8_t)(s + p[i]);
    return (uint8_t)-s;
}

static const char k_hex[] = "0123456789ABCDEF";

/* Station + PDU into a whole frame; returns its length. */
static int frame_out(uint8_t* out, uint8_t station, const uint8_t* pdu, int n)
{
    uint8_t adu[1 + MAX_PDU + 2];
    adu[0] = station;
    memcpy(adu + 1, pdu, (size_t)n);
    if (!MB_ASCII) {
        uint16_t crc = mb_crc16(adu, n + 1);
        adu[n + 1] = (uint8_t)crc;
        adu[n + 2] = (uint8_t)(crc >> 8);
        memcpy(out, adu, (size_t)n + 3);
        return n + 3;
    }
    adu[n + 1] = lrc(adu, n + 1);
    int k = 0;
    out[k++] = ':';
    for (int i = 0; i < n + 2; ++i) {
        out[k++] = (uint8_t)k_hex[adu[i] >> 4];
        out[k++] = (uint8_t)k_hex[adu[i] & 15];
    }
    out[k++] = '\r';
    out[k++] = '\n';
    return k;
}

/* Frame length of an answer whose PDU has n bytes. */
static int frame_len(int pdu)
{
    return MB_ASCII ? 1 + 2 * (pdu + 2) + 2 : pdu + 3;
}

static int hexval(uint8_t c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

/* Checks a received frame; on success puts station + PDU into adu and
 * returns the PDU length, else -1. */
static int frame_in(const uint8_t* in, int n, uint8_t* adu)
{
    /* adu holds the largest frame the protocol allows: 256 bytes */
    if (n < 0 || (!MB_ASCII && n > 256) || (MB_ASCII && n > 3 + 2 * 256))
        return -1;
    if (!MB_ASCII) {
        if (n < 4 || mb_crc16(in, n - 2) != (uint16_t)(in[n - 2] | in[n - 1] << 8))
            return -1;
        memcpy(adu, in, (size_t)n - 2);
        return n - 3;
    }
    if (n < 9 || in[0] != ':' || in[n - 2] != '\r' || in[n - 1] != '\n' || (n - 3) % 2)
        return -1;
    int m = (n - 3) / 2;
    for (int i = 0; i < m; ++i) {
        int h = hexval(in[1 + 2 * i]), l = hexval(in[2 + 2 * i]);
        if (h < 0 || l < 0)
            return -1;
        adu[i] = (uint8_t)(h << 4 | l);
    }
    if (lrc(adu, m - 1) != adu[m - 1])
        return -1;
    return m - 2;
}

static void get_areas(PortAreasCallback cb, areas_t* a)
{
    memset(a, 0, sizeof *a);
    cb(&a->frames, &a->link, &a->reply, &a->recipe, &a->bits, &a->words, &a->rwi);
}

static void put16(uint8_t* p, uint16_t v)
{
    p[0] = (uint8_t)(v >> 8);
    p[1] = (uint8_t)v;
}

/* Adds frame `step` at a fixed place of the frame area. */
static void set_frame(areas_t* a, int step, const uint8_t* pdu, int n, int answer_pdu)
{
    uint8_t* l = a->link;
    int off = step * 600;
    int len = frame_out(a->frames + off, l[PL_STATION], pdu, n);
    pl_set_u16(l, PL_FRAME_LEN + 2 * step, (uint16_t)len);
    pl_set_u16(l, PL_FRAME_OFF + 2 * step, (uint16_t)off);
    pl_set_u16(
        l, PL_REPLY_LEN + 2 * (step + 1), (uint16_t)(answer_pdu ? frame_len(answer_pdu) : 0));
    pl_set_u16(l, PL_REPLY_LEN, (uint16_t)(step + 1));
}

static int is_read_kind(uint8_t kind)
{
    return kind == RK_READ || kind == RK_CLOCK_READ || kind == RK_RECIPE_READ || kind >= 10;
}

static uint16_t wire_address(int32_t a)
{
    return a < 1 ? 0 : (uint16_t)(a - 1);
}

/* Registers of a 4X_Bit read: the run of 8 n bits from the address rounded
 * down to 8, asked from the first register that holds one of its bits (and
 * from register 1 when that is register 0, which does not exist). */
static void encode_register_bits(areas_t* a, int32_t x, int n, uint8_t* pdu)
{
    uint8_t* l = a->link;
    if (l[PL_ONE_BIT] == 1 && x >= 16) {
        /* the one register that holds the bit */
        l[PL_ONE_BIT] = 2;
        pl_set_u16(l, SC_BIT_SKIP, (uint16_t)(x % 16));
        pl_set_u16(l, SC_QTY, 1);
        pdu[0] = 3;
        put16(pdu + 1, wire_address(x / 16));
        put16(pdu + 3, 1);
        set_frame(a, 0, pdu, 5, 4);
        return;
    }
    int64_t first_bit = x & ~7;
    int64_t bits = (int64_t)n * 8;
    if (bits < 8)
        bits = 8;
    if (bits > 125 * 16 - 8)
        bits = 125 * 16 - 8;
    int64_t first = first_bit / 16, last = (first_bit + bits - 1) / 16;
    if (first < 1)
        first = 1;
    if (last < first)
        last = first;
    int regs = (int)(last - first + 1);
    pl_set_u16(l, SC_BIT_SKIP, (uint16_t)(int16_t)(first_bit - first * 16));
    pl_set_u16(l, SC_QTY, (uint16_t)regs);
    pdu[0] = 3;
    put16(pdu + 1, wire_address((int32_t)first));
    put16(pdu + 3, (uint16_t)regs);
    set_frame(a, 0, pdu, 5, 2 + 2 * regs);
}

static void encode_read(areas_t* a)
{
    uint8_t* l = a->link;
    uint8_t area = l[PL_AREA];
    int32_t x = pl_i32(l, PL_ADDRESS);
    int n = pl_u16(l, PL_COUNT);
    uint8_t pdu[5];
    l[SC_PHANTOM] = 0;
    if ((area == AREA_COILS || area == AREA_INPUTS) && l[PL_ONE_BIT] == 1 && x >= 1) {
        /* the bit alone, at bit 0 of the reply */
        l[PL_ONE_BIT] = 2;
        pdu[0] = area == AREA_COILS ? 1 : 2;
        put16(pdu + 1, wire_address(x));
        put16(pdu + 3, 1);
        pl_set_u16(l, SC_QTY, 1);
        set_frame(a, 0, pdu, 5, 3);
    } else if (area == AREA_COILS || area == AREA_INPUTS) {
        int32_t x0 = x & ~7;
        int bits = n * 8;
        if (bits > 2000)
            bits = 2000;
        uint16_t start = wire_address(x0);
        if (x0 == 0) {
            l[SC_PHANTOM] = 1; /* address 0 does not exist: the reply starts at 1 */
            --bits;
        }
        pdu[0] = area == AREA_COILS ? 1 : 2;
        put16(pdu + 1, start);
        put16(pdu + 3, (uint16_t)bits);
        pl_set_u16(l, SC_QTY, (uint16_t)bits);
        set_frame(a, 0, pdu, 5, 2 + (bits + 7) / 8);
    } else if (area == AREA_REGISTER_BITS) {
        encode_register_bits(a, x, n, pdu);
    } else if (area == AREA_INPUT_REGISTERS || area == AREA_REGISTERS) {
        int32_t first = x;
        uint16_t start = wire_address(first);
        if (n > 125)
            n = 125;
        if (n < 1)
            n = 1;
        if (first == 0) {
            /* register 0 does not exist: ask from 1 and let the reply start
             * one word later, so every word lands on its own address */
            l[SC_PHANTOM] = 1;
            if (n > 1)
                --n;
        }
        pdu[0] = area == AREA_INPUT_REGISTERS ? 4 : 3;
        put16(pdu + 1, start);
        put16(pdu + 3, (uint16_t)n);
        pl_set_u16(l, SC_QTY, (uint16_t)n);
        set_frame(a, 0, pdu, 5, 2 + 2 * n);
    }
    l[SC_FUNCTION] = pdu[0];
}

static uint16_t data_word(const uint8_t* d, int k)
{
    return (uint16_t)(d[2 * k] | d[2 * k + 1] << 8);
}

static void encode_registers(areas_t* a, uint16_t start, const uint8_t* data, int n)
{
    uint8_t pdu[MAX_PDU];
    if (n == 1) {
        pdu[0] = 6;
        put16(pdu + 1, start);
        put16(pdu + 3, data_word(data, 0));
        set_frame(a, 0, pdu, 5, 5);
    } else {
        pdu[0] = 16;
        put16(pdu + 1, start);
        put16(pdu + 3, (uint16_t)n);
        pdu[5] = (uint8_t)(2 * n);
        for (int k = 0; k < n; ++k)
            put16(pdu + 6 + 2 * k, data_word(data, k));
        set_frame(a, 0, pdu, 6 + 2 * n, 5);
    }
    a->link[SC_FUNCTION] = pdu[0];
}

static void encode_write(areas_t* a)
{
    uint8_t* l = a->link;
    uint8_t area = l[PL_AREA];
    int32_t x = pl_i32(l, PL_ADDRESS);
    int n = pl_u16(l, PL_COUNT);
    double value;
    memcpy(&value, l + PL_VALUE, sizeof value);
    uint8_t pdu[MAX_PDU];
    if (n < 1)
        n = 1;
    if (area == AREA_COILS) {
        if (n == 1) {
            pdu[0] = 5;
            put16(pdu + 1, wire_address(x));
            put16(pdu + 3, value != 0 ? 0xFF00 : 0);
            set_frame(a, 0, pdu, 5, 5);
        } else {
            if (n > 64)
                n = 64;
            pdu[0] = 15;
            put16(pdu + 1, wire_address(x));
            put16(pdu + 3, (uint16_t)n);
            pdu[5] = (uint8_t)((n + 7) / 8);
            memset(pdu + 6, 0, pdu[5]);
            for (int k = 0; k < n; ++k)
                if (l[PL_DATA + k] & 1)
                    pdu[6 + k / 8] |= (uint8_t)(1 << (k % 8));
            set_frame(a, 0, pdu, 6 + pdu[5], 5);
        }
        l[SC_FUNCTION] = pdu[0];
    } else if (area == AREA_REGISTERS) {
        if (n > 32)
            n = 32;
        encode_registers(a, wire_address(x), l + PL_DATA, n);
    } else if (area == AREA_REGISTER_BITS) {
        /* read the register, then write it back with the one bit changed */
        pdu[0] = 3;
        put16(pdu + 1, wire_address(x / 16));
        put16(pdu + 3, 1);
        l[SC_BITNO] = (uint8_t)(x % 16);
        l[SC_FUNCTION] = 3;
        pl_set_u16(l, SC_QTY, 1);
        set_frame(a, 0, pdu, 5, 4);
        pdu[0] = 6;
        put16(pdu + 3, 0);
        set_frame(a, 1, pdu, 5, 5);
    }
}

static void encode_recipe_write(areas_t* a)
{
    const uint8_t* r = a->recipe;
    int n = r[0] << 8 | r[1];
    int32_t x = (int32_t)((uint32_t)r[5] << 24 | (uint32_t)r[6] << 16 | (uint32_t)r[7] << 8 | r[8]);
    a->link[PL_STATION] = r[4];
    a->link[SC_FUNCTION] = 16;
    if (r[3] != AREA_REGISTERS || n < 1)
        return;
    /* at most 123 registers a frame, six frames in the 4096-byte area */
    int steps = 0;
    for (int done = 0; done < n && steps < 6; ++steps) {
        int m = n - done > 123 ? 123 : n - done;
        uint8_t pdu[MAX_PDU];
        pdu[0] = 16;
        put16(pdu + 1, wire_address(x + done));
        put16(pdu + 3, (uint16_t)m);
        pdu[5] = (uint8_t)(2 * m);
        for (int k = 0; k < m; ++k)
            put16(pdu + 6 + 2 * k, data_word(r + 9, done + k));
        set_frame(a, steps, pdu, 6 + 2 * m, 5);
        done += m;
    }
}

/* The bits of a 4X_Bit read in the reply as bit reads deliver them: bit i of
 * the run at bit i % 8 of byte i / 8; bits below register 1 read 0. */
static void unpack_register_bits(areas_t* a, const uint8_t* data, int regs)
{
    int skip = (int16_t)pl_u16(a->link, SC_BIT_SKIP);
    int bits = regs * 16 - skip;
    if (bits > RT_FRAME_AREA * 8)
        bits = RT_FRAME_AREA * 8;
    memset(a->reply, 0, (size_t)(bits + 7) / 8);
    for (int i = 0; i < bits; ++i) {
        int j = i + skip;
        if (j < 0)
            continue;
        uint16_t w = (uint16_t)(data[2 * (j / 16)] << 8 | data[2 * (j / 16) + 1]);
        if (w >> (j % 16) & 1)
            a->reply[i / 8] |= (uint8_t)(1 << (i % 8));
    }
}

static void decode_reply(areas_t* a)
{
    uint8_t* l = a->link;
    int step = l[PL_STEP];
    int received = pl_u16(l, PL_RECEIVED);
    uint8_t adu[1 + MAX_PDU + 2];
    l[PL_ACCEPTED] = 0;
    if (received > RT_FRAME_AREA)
        received = RT_FRAME_AREA;
    int n = frame_in(a->reply, received, adu);
    if (n < 2 || adu[0] != l[PL_STATION])
        return;
    const uint8_t* pdu = adu + 1;
    int bit_write = l[PL_AREA] == AREA_REGISTER_BITS && l[SC_KIND] == RK_WRITE;
    uint8_t fn = bit_write && step == 2 ? 6 : l[SC_FUNCTION];
    if (pdu[0] == (fn | 0x80)) {
        l[SC_EXCEPTION] = pdu[1];
        l[PL_REFUSED] = pdu[1] ? pdu[1] : 0xFF;
        pl_set_u16(l, SC_EXCEPTIONS, (uint16_t)(pl_u16(l, SC_EXCEPTIONS) + 1));
        return;
    }
    if (pdu[0] != fn)
        return;
    if (fn == 1 || fn == 2) {
        int bits = pl_u16(l, SC_QTY);
        int bytes = (bits + 7) / 8;
        if (n != 2 + bytes || pdu[1] != bytes)
            return;
        uint8_t out[256] = { 0 };
        int shift = l[SC_PHANTOM];
        for (int i = 0; i < bits; ++i)
            if (pdu[2 + i / 8] >> (i % 8) & 1)
                out[(i + shift) / 8] |= (uint8_t)(1 << ((i + shift) % 8));
        memcpy(a->reply, out, (size_t)(bits + shift + 7) / 8);
    } else if (fn == 3 || fn == 4) {
        int regs = pl_u16(l, SC_QTY);
        if (bit_write && step == 1) {
            /* first half of a 4X_Bit write: build the write of the changed register */
            if (n != 4 || pdu[1] != 2)
                return;
            uint16_t v = (uint16_t)(pdu[2] << 8 | pdu[3]);
            double value;
            memcpy(&value, l + PL_VALUE, sizeof value);
            uint16_t mask = (uint16_t)(1u << l[SC_BITNO]);
            v = value != 0 ? (uint16_t)(v | mask) : (uint16_t)(v & ~mask);
            uint8_t w[5] = { 6, 0, 0, 0, 0 };
            int32_t x = pl_i32(l, PL_ADDRESS);
            put16(w + 1, wire_address(x / 16));
            put16(w + 3, v);
            set_frame(a, 1, w, 5, 5);
            l[PL_ACCEPTED] = 1;
            return;
        }
        if (n != 2 + 2 * regs || pdu[1] != 2 * regs)
            return;
        if (l[PL_AREA] == AREA_REGISTER_BITS) {
            unpack_register_bits(a, pdu + 2, regs);
            l[PL_ACCEPTED] = 1;
            return;
        }
        int shift = 2 * l[SC_PHANTOM];
        memmove(a->reply + shift, pdu + 2, (size_t)(2 * regs));
        memset(a->reply, 0, (size_t)shift);
    } else if (fn == 5 || fn == 6 || fn == 15 || fn == 16) {
        if (n != 5)
            return;
    } else {
        return;
    }
    l[PL_ACCEPTED] = 1;
}

/* ------------------------------------------------------------------ slave */

static int slave_exception(uint8_t* out, uint8_t fn, uint8_t code)
{
    out[0] = (uint8_t)(fn | 0x80);
    out[1] = code;
    return 2;
}

/* Serves one request PDU from the panel's memory; returns the answer's PDU
 * length. */
static int serve(areas_t* a, const uint8_t* pdu, int n, uint8_t* out)
{
    uint8_t fn = pdu[0];
    /* a function not served is illegal whatever follows its code */
    if (fn != 1 && fn != 2 && fn != 3 && fn != 4 && fn != 5 && fn != 6 && fn != 15 && fn != 16)
        return slave_exception(out, fn, 1);
    if (n < 5)
        return slave_exception(out, fn, 3);
    int start = pdu[1] << 8 | pdu[2];
    int qty = pdu[3] << 8 | pdu[4];
    switch (fn) {
    case 1:
    case 2:
        if (qty < 1 || qty > 2000)
            return slave_exception(out, fn, 3);
        if (start + qty > RT_SLAVE_BIT_END)
            return slave_exception(out, fn, 2);
        out[0] = fn;
        out[1] = (uint8_t)((qty + 7) / 8);
        memset(out + 2, 0, out[1]);
        for (int i = 0; i < qty; ++i)
            if (a->bits[start + i] & 1)
                out[2 + i / 8] |= (uint8_t)(1 << (i % 8));
        return 2 + out[1];
    case 3:
    case 4:
        if (qty < 1 || qty > 125)
            return slave_exception(out, fn, 3);
        if (start + qty > RT_SLAVE_WORD_END)
            return slave_exception(out, fn, 2);
        out[0] = fn;
        out[1] = (uint8_t)(2 * qty);
        for (int i = 0; i < qty; ++i)
            put16(out + 2 + 2 * i, a->words[start + i]);
        return 2 + 2 * qty;
    case 5:
        if (qty != 0xFF00 && qty != 0)
            return slave_exception(out, fn, 3);
        if (start >= RT_SLAVE_BIT_END)
            return slave_exception(out, fn, 2);
        a->bits[start] = qty ? 1 : 0;
        memcpy(out, pdu, 5);
        return 5;
    case 6:
        if (start >= RT_SLAVE_WORD_END)
            return slave_exception(out, fn, 2);
        a->words[start] = (uint16_t)qty;
        memcpy(out, pdu, 5);
        return 5;
    case 15:
        if (n < 6 || qty < 1 || qty > 1968 || pdu[5] != (qty + 7) / 8 || n != 6 + pdu[5])
            return slave_exception(out, fn, 3);
        if (start + qty > RT_SLAVE_BIT_END)
            return slave_exception(out, fn, 2);
        for (int i = 0; i < qty; ++i)
            a->bits[start + i] = (uint8_t)(pdu[6 + i / 8] >> (i % 8) & 1);
        memcpy(out, pdu, 5);
        return 5;
    case 16:
        if (n < 6 || qty < 1 || qty > 123 || pdu[5] != 2 * qty || n != 6 + 2 * qty)
            return slave_exception(out, fn, 3);
        if (start + qty > RT_SLAVE_WORD_END)
            return slave_exception(out, fn, 2);
        for (int i = 0; i < qty; ++i)
            a->words[start + i] = (uint16_t)(pdu[6 + 2 * i] << 8 | pdu[7 + 2 * i]);
        memcpy(out, pdu, 5);
        return 5;
    default:
        return slave_exception(out, fn, 1);
    }
}

static void slave_call(areas_t* a)
{
    uint8_t* l = a->link;
    uint8_t adu[1 + MAX_PDU + 2];
    l[PL_ACCEPTED] = 0;
    int received = pl_u16(l, PL_RECEIVED);
    int n = frame_in(a->reply, received > RT_FRAME_AREA ? RT_FRAME_AREA : received, adu);
    if (n < 1 || (adu[0] != l[PL_STATION] && adu[0] != 0))
        return;
    uint8_t out[MAX_PDU];
    int m = serve(a, adu + 1, n, out);
    if (adu[0] == 0)
        return; /* broadcast: served, never answered */
    int len = frame_out(a->frames, adu[0], out, m);
    pl_set_u16(l, PL_FRAME_LEN, (uint16_t)len);
    pl_set_u16(l, PL_FRAME_OFF, 0);
    pl_set_u16(l, PL_REPLY_LEN, 1);
    l[PL_ACCEPTED] = 1;
}

EXPORT void DllFun(PortAreasCallback callback)
{
    areas_t a;
    if (!callback)
        return;
    get_areas(callback, &a);
    if (!a.link || !a.frames || !a.reply)
        return;
    if (MB_SLAVE) {
        if (a.bits && a.words)
            slave_call(&a);
        return;
    }
    uint8_t kind = a.link[PL_KIND];
    if (kind == RK_DECODE) {
        decode_reply(&a);
        return;
    }
    pl_set_u16(a.link, PL_REPLY_LEN, 0);
    a.link[SC_KIND] = kind;
    if (kind == RK_RECIPE_WRITE) {
        if (a.recipe)
            encode_recipe_write(&a);
    } else if (is_read_kind(kind)) {
        encode_read(&a);
    } else if (kind == RK_WRITE || kind == RK_CLOCK_WRITE) {
        if (kind == RK_CLOCK_WRITE && a.link[PL_AREA] == AREA_REGISTERS)
            encode_registers(&a, wire_address(pl_i32(a.link, PL_ADDRESS)), a.link + PL_DATA, 7);
        else
            encode_write(&a);
    }
    /* kind 7: Modbus needs no log-on */
}
