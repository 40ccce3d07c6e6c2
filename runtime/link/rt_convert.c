/*
 * Turns raw reply bytes into numbers according to the port they came from, and handles BCD, entry
 * text and fixed-point output. The settings bytes for family and model select a byte order, the
 * order helpers assemble a 16- or 32-bit word, and the signed, BCD and float readers reinterpret
 * that word. rt_decode_for_port sits on top and picks the reader by data type. The settings are
 * read afresh on each call, so a changed family or model takes effect at once. The one variable
 * written here is WriteValueBytes, which SplitFloatBytes overwrites on each call.
 */
#include "rt_convert.h"

#include "rt_globals.h"

#include <math.h>
#include <stdio.h>
#include <string.h>

uint8_t WriteValueBytes[4];

static const uint8_t* settings(int port)
{
    /* Any port number other than 2 falls back to port 1's settings. */
    return port == 2 ? PortSettings2 : PortSettings1;
}

uint8_t rt_port_family(int port)
{
    return settings(port)[10];
}
uint8_t rt_port_model(int port)
{
    return settings(port)[11];
}

int PortSwapsBytes(int port)
{
    switch (rt_port_family(port)) {
    case 3:
    case 4:
    case 14:
    case 18:
    case 20:
    case 24:
    case 25:
        return 1;
    case 29:
        /* Within family 29 the model decides: model 2 keeps the high byte first. */
        return rt_port_model(port) != 2;
    default:
        return 0;
    }
}

/* Byte order of a port for one kind of value. */
typedef enum { ORDER_DEFAULT, ORDER_SWAPPED, ORDER_BIG } order_t;

/* Affects 32-bit values alone; single words of this port follow the ordinary high-byte-first path. */
static int big32_port(int port)
{
    return rt_port_family(port) == 1 && rt_port_model(port) == 4;
}

/* For bytes 12 34 56 78 (hex), swapped gives 0x78563412, big gives 0x12345678, and the default
   gives 0x56781234: low word first, each word high byte first. */
static uint32_t order32(order_t o, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    switch (o) {
    case ORDER_SWAPPED:
        return (uint32_t)b3 << 24 | (uint32_t)b2 << 16 | (uint32_t)b1 << 8 | b0;
    case ORDER_BIG:
        return (uint32_t)b0 << 24 | (uint32_t)b1 << 16 | (uint32_t)b2 << 8 | b3;
    default:
        return (uint32_t)b2 << 24 | (uint32_t)b3 << 16 | (uint32_t)b0 << 8 | b1;
    }
}

uint16_t OrderWordForPort(int port, uint8_t b0, uint8_t b1)
{
    return PortSwapsBytes(port) ? (uint16_t)(b1 << 8 | b0) : (uint16_t)(b0 << 8 | b1);
}

int16_t OrderSignedWordForPort(int port, uint8_t b0, uint8_t b1)
{
    return (int16_t)OrderWordForPort(port, b0, b1);
}

static order_t int32_order(int port)
{
    if (PortSwapsBytes(port))
        return ORDER_SWAPPED;
    return big32_port(port) ? ORDER_BIG : ORDER_DEFAULT;
}

uint32_t OrderDwordForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return order32(int32_order(port), b0, b1, b2, b3);
}

int32_t OrderSignedDwordForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return (int32_t)OrderDwordForPort(port, b0, b1, b2, b3);
}

double BytesToFloatForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    order_t o = int32_order(port);
    /* Family 2 sends floats high word first although its 32-bit integers come low word first, so
       the integer order cannot be reused for it. */
    if (o == ORDER_DEFAULT && rt_port_family(port) == 2)
        o = ORDER_BIG;
    uint32_t u = order32(o, b0, b1, b2, b3);
    float f;
    /* Copying the bits reinterprets them as single precision; a cast would convert the integer's
       value instead. */
    memcpy(&f, &u, sizeof f);
    return f;
}

/* Takes nibbles from the highest down, so 0x1234 with 4 nibbles becomes 1234. Eight decimal digits
   reach at most 99999999, which fits 32 bits. */
static uint32_t bcd_digits(uint32_t v, int nibbles)
{
    uint32_t r = 0;
    for (int i = nibbles - 1; i >= 0; --i)
        r = r * 10 + ((v >> (4 * i)) & 0xF);
    return r;
}

uint32_t BcdWordForPort(int port, uint8_t b0, uint8_t b1)
{
    return bcd_digits(OrderWordForPort(port, b0, b1), 4);
}

/* Eight BCD digits in the order of the port's 32-bit integers: the panel
 * writes them so (high word first on family 1 model 4), and a value it
 * wrote reads back as it was typed. */
uint32_t BcdDwordForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3)
{
    return bcd_digits(order32(int32_order(port), b0, b1, b2, b3), 8);
}

int64_t rt_double_to_i64(double v)
{
    /* Only NaN differs from itself. */
    if (v != v)
        return 0;
    /* The limit lies a little below 2^63 (about 9.223e18), so the cast at the end never meets a
       value outside 64 bits, which would be undefined behaviour. */
    if (v >= 9.2e18)
        return INT64_MAX;
    if (v <= -9.2e18)
        return INT64_MIN;
    return (int64_t)v;
}

int rt_data_type_bytes(int data_type)
{
    return data_type == 1 || data_type == 3 || data_type == 5 || data_type == 6 ? 4 : 2;
}

/* The caller must supply as many readable bytes as rt_data_type_bytes gives for the same type.
   Every 32-bit integer and float fits a double exactly. */
double rt_decode_for_port(int port, int data_type, const uint8_t* b)
{
    switch (data_type) {
    case 0:
        return OrderWordForPort(port, b[0], b[1]);
    case 1:
        return OrderDwordForPort(port, b[0], b[1], b[2], b[3]);
    case 3:
        return OrderSignedDwordForPort(port, b[0], b[1], b[2], b[3]);
    case 4:
        return BcdWordForPort(port, b[0], b[1]);
    case 5:
        return BcdDwordForPort(port, b[0], b[1], b[2], b[3]);
    case 6:
        return BytesToFloatForPort(port, b[0], b[1], b[2], b[3]);
    default:
        return OrderSignedWordForPort(port, b[0], b[1]);
    }
}

int16_t BytesToInt16(uint8_t high, uint8_t low)
{
    return (int16_t)(high << 8 | low);
}

int32_t BytesToInt32(uint8_t byte0, uint8_t byte1, uint8_t byte2, uint8_t byte3)
{
    return (int32_t)((uint32_t)byte3 << 24 | (uint32_t)byte2 << 16 | (uint32_t)byte1 << 8 | byte0);
}

uint32_t Bcd4ToInt(uint8_t high, uint8_t low)
{
    return bcd_digits((uint32_t)high << 8 | low, 4);
}

/* The middle arguments arrive crossed: 0x12, 0x56, 0x34, 0x78 gives 12345678. */
uint32_t Bcd8ToInt(uint8_t d76, uint8_t d32, uint8_t d54, uint8_t d10)
{
    return bcd_digits((uint32_t)d76 << 24 | (uint32_t)d54 << 16 | (uint32_t)d32 << 8 | d10, 8);
}

int BcdByteToInt(uint8_t byte)
{
    int hi = byte >> 4, lo = byte & 0xF;
    return (hi > 9 ? 0 : hi) * 10 + (lo > 9 ? 0 : lo);
}

uint8_t rt_to_bcd(int v)
{
    if (v < 0)
        v = 0;
    /* Only the last two digits are kept: 123 becomes 23 and is stored as 0x23. */
    v %= 100;
    return (uint8_t)((v / 10) << 4 | v % 10);
}

void SplitFloatBytes(double value)
{
    float f = (float)value;
    uint32_t u;
    memcpy(&u, &f, sizeof u);
    /* Shifting the integer gives the same byte sequence on any host: 1.0 is 0x3F800000 and is
       stored as 00 00 80 3F. */
    for (int i = 0; i < 4; ++i)
        WriteValueBytes[i] = (uint8_t)(u >> (8 * i));
}

int FormatFixed(int decimals, double value, char* buffer, size_t size)
{
    int n = decimals < 0 ? 0 : decimals > 10 ? 10 : decimals;
    /* As with snprintf, a result of size or more means the text was cut to fit. */
    return snprintf(buffer, size, "%.*f", n, value);
}

double ScaleByDecimals(int n, double value)
{
    if (n < 1 || n > 10)
        return value;
    return value / pow(10.0, n);
}

/* Hexadecimal letters count in upper case only, and a digit must lie below the base: '8' is
   refused in octal. */
static int digit_of(char c, int base)
{
    int d = -1;
    if (c >= '0' && c <= '9')
        d = c - '0';
    else if (c >= 'A' && c <= 'F')
        d = c - 'A' + 10;
    return d >= 0 && d < base ? d : -1;
}

/* Digits gather as one integer and the point only counts those after it: "-12.5" gives 125 with
   one fraction digit, hence -12.5. A result of -2, -3 or -4 may also be a valid entry, so only the
   status tells an error apart. */
double ParseEntryNumber(int kind, const char* text, int length, int* status, double* store)
{
    static const int bases[] = { 10, 16, 8, 2 };
    int base = kind >= 0 && kind <= 3 ? bases[kind] : 10;
    int st = 0, i = 0, neg = 0, points = 0, fraction = 0, digits = 0;
    double v = 0;
    if (length > 0 && text[0] == '-') {
        neg = 1;
        i = 1;
    } else if (length <= 0 || digit_of(text[0], base) < 0) {
        /* A leading point fails here, so ".5" gives -2, while "-.5" passes because the sign skips
           this test. */
        st = -2;
    }
    for (; st == 0 && i < length; ++i) {
        if (text[i] == '.') {
            ++points;
            continue;
        }
        int d = digit_of(text[i], base);
        if (d < 0) {
            if (status)
                *status = -4;
            return -4.0; /* the stored value stays */
        }
        v = v * base + d;
        ++digits;
        if (points)
            ++fraction;
    }
    /* Checked after the loop, so a bad character anywhere takes precedence: "1.2.x" ends with -4,
       not -3. */
    if (st == 0 && points > 1)
        st = -3;
    /* a sign or a point alone is no number */
    if (st == 0 && digits == 0)
        st = -2;
    /* Fraction digits scale by the entry's own base: hexadecimal "A.8" is 168 / 16 = 10.5. */
    double r = st ? st : (neg ? -v : v) / pow(base, fraction);
    if (status)
        *status = st;
    if (store)
        *store = r;
    return r;
}

int PortModelGroupA(int port)
{
    uint8_t f = rt_port_family(port), m = rt_port_model(port);
    return (f == 4 && m == 2) || ((f == 18 || f == 20 || f == 24 || f == 29) && m == 0)
        || (f == 25 && m <= 1);
}

/* Shares no family and model pair with group A, so a port is in one group at most. */
int PortModelGroupB(int port)
{
    uint8_t f = rt_port_family(port), m = rt_port_model(port);
    return (f == 4 && m == 3) || ((f == 18 || f == 29) && m == 1)
        || (f == 24 && (m == 1 || m == 2));
}

int UnitsPerValueForPort(int port, uint8_t area)
{
    uint8_t f = rt_port_family(port);
    if (f == 9 || (f == 27 && area == 'N') || (PortModelGroupA(port) && area == 'x'))
        return 2;
    return 1;
}
