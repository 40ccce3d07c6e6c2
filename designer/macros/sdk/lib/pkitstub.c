/* Link-time stand-in of the panel firmware's macro library. The panel
 * supplies the real functions at run time; these bodies let a macro link and
 * give the conversions their documented results. Port, delay, screen and
 * LCD functions have no panel here and report failure or do nothing. */
#include "../include/glib.h"
#include "../include/macrolib.h"

/* Bytes are added as unsigned, so 0xFF counts as 255 and not as -1. A count of 0 or less gives 0. */
short ADDSUM(char source[], short num)
{
    short sum = 0;
    for (short i = 0; i < num; ++i)
        sum += (unsigned char)source[i];
    return sum;
}

short ASCII2DEC(char source[], char num)
{
    short v = 0;
    for (int i = 0; i < num; ++i)
        v = v * 10 + (source[i] - '0');
    return v;
}

/* The dot is skipped and sets scale to 1; only digits after it make scale grow. "12.5" gives v =
   125 and scale = 10, so 12.5. Without a dot scale stays 0, and v is returned undivided. */
float ASCII2FLOAT(char source[], int num)
{
    float v = 0, scale = 0;
    for (int i = 0; i < num; ++i) {
        if (source[i] == '.') {
            scale = 1;
            continue;
        }
        v = v * 10 + (source[i] - '0');
        scale *= 10;
    }
    return scale > 0 ? v / scale : v;
}

short ASCII2HEX(char source[], int num)
{
    short v = 0;
    for (int i = 0; i < num; ++i) {
        char c = source[i];
        /* The tests run from the highest character codes down: lower case, then upper case, then
           digits. "1aF" runs through 1, 26 and 431, which is 0x1AF. */
        int d = c >= 'a' ? c - 'a' + 10 : c >= 'A' ? c - 'A' + 10 : c - '0';
        v = (short)(v * 16 + d);
    }
    return v;
}

/* Each group of four bits is one decimal digit, lowest first: 0x1234 gives 4 + 30 + 200 + 1000 =
   1234. */
short BCD2BIN(short source)
{
    short v = 0, m = 1;
    for (int i = 0; i < 4; ++i, m *= 10)
        v += ((source >> (4 * i)) & 0xF) * m;
    return v;
}

/* The reverse of BCD2BIN: 1234 becomes 0x1234. Only the four lowest decimal digits have room in
   the result. */
short BIN2BCD(short source)
{
    short v = 0;
    for (int i = 0; i < 4; ++i, source /= 10)
        v |= (short)((source % 10) << (4 * i));
    return v;
}

/* Works bit by bit, lowest bit first, from a start value of all ones; with no bytes that start
   value is returned. */
short CRC(char source[], int num)
{
    unsigned short crc = 0xFFFF;
    for (int i = 0; i < num; ++i) {
        /* Without the cast a byte above 0x7F could be sign-extended and flip the upper half of crc
           as well. */
        crc ^= (unsigned char)source[i];
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? (unsigned short)((crc >> 1) ^ 0xA001) : (unsigned short)(crc >> 1);
    }
    return (short)crc;
}

/* Fills a fixed width from the right, with leading zeros: 42 in 4 digits gives "0042", 12345 in 3
   gives "345". No terminating NUL is written. */
void DEC2ASCII(char* dest, short source, char number)
{
    for (int i = number - 1; i >= 0; --i, source /= 10)
        dest[i] = (char)('0' + source % 10);
}

void FLOAT2ASCII(float source, unsigned char* dest)
{
    int whole = (int)source, tenth = (int)((source - whole) * 10 + 0.5f), n = 0;
    char digits[12];
    /* The digits come out lowest first and are turned round below. The body runs at least once, so
       0 still gives "0". */
    do {
        digits[n++] = (char)('0' + whole % 10);
        whole /= 10;
    } while (whole > 0 && n < 10);
    for (int i = 0; i < n; ++i)
        dest[i] = (unsigned char)digits[n - 1 - i];
    dest[n] = '.';
    /* One decimal place and no terminating NUL: 12.34 gives the four bytes "12.3". */
    dest[n + 1] = (unsigned char)('0' + tenth % 10);
}

short GETBIT(short source, short bit_pos)
{
    return (short)((source >> bit_pos) & 1);
}
/* The buffer is left as the caller had it, so only the return value tells that nothing was
   received. */
int GETCHARS(char PortID, char* pData)
{
    (void)PortID;
    (void)pData;
    return -1;
}

/* Writes exactly four upper-case digits and no NUL: 31 gives "001F". */
void HEX2ASCII(short source, char* dest)
{
    static const char digits[] = "0123456789ABCDEF";
    for (int i = 3; i >= 0; --i, source = (short)((unsigned short)source >> 4))
        dest[i] = digits[source & 0xF];
}

short HIBYTE(short source)
{
    /* The mask drops the sign bits that the shift of a negative value brings in: 0xFF12 gives 255,
       not -1. */
    return (short)((source >> 8) & 0xFF);
}
int HIWORD(int source)
{
    return (source >> 16) & 0xFFFF;
}
/* The second argument is the bit position; flipping the same bit twice restores the value. */
short INVBIT(short source, short result)
{
    return (short)(source ^ (1 << result));
}
short LOBYTE(short source)
{
    return (short)(source & 0xFF);
}
int LOWORD(int source)
{
    return source & 0xFFFF;
}
void PUTCHARS(char PortID, char* pData, unsigned char Length)
{
    (void)PortID;
    (void)pData;
    (void)Length;
}
short SWAPB(short source)
{
    return (short)(((source & 0xFF) << 8) | ((source >> 8) & 0xFF));
}
int SWAPW(int source)
{
    /* Shifting as unsigned keeps the sign bit out of both halves: 0x12345678 gives 0x56781234. */
    return (int)(((unsigned)source << 16) | ((unsigned)source >> 16));
}

short SETBIT(short source, short bit_pos, char b)
{
    /* A nonzero b sets the bit and 0 clears it: 5 with bit 1 set is 7, 5 with bit 0 cleared is 4. */
    return b ? (short)(source | (1 << bit_pos)) : (short)(source & ~(1 << bit_pos));
}

short XORSUM(char source[], int num)
{
    short sum = 0;
    for (int i = 0; i < num; ++i)
        sum ^= (unsigned char)source[i];
    return sum;
}

void DELAY(int sec)
{
    (void)sec;
}
int GETBUFFERLENGTH(int PortID)
{
    (void)PortID;
    return -1;
}
int CLEARBUFFER(int PortID)
{
    (void)PortID;
    return 0;
}
void ScreenOpen(short screenindex)
{
    (void)screenindex;
}
void DISABLELCD(void) { }
void ENABLELCD(void) { }

void PutPixel(int x, int y, int c)
{
    (void)x;
    (void)y;
    (void)c;
}
void DrawLine(int x1, int y1, int x2, int y2, int color)
{
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    (void)color;
}
void DrawHLine(int x1, int x2, int y, int color)
{
    (void)x1;
    (void)x2;
    (void)y;
    (void)color;
}
void DrawVLine(int y1, int y2, int x, int color)
{
    (void)y1;
    (void)y2;
    (void)x;
    (void)color;
}
void Rectangle(int x1, int y1, int x2, int y2, int color)
{
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    (void)color;
}
void FilledRectangle(int x1, int y1, int x2, int y2, int color)
{
    (void)x1;
    (void)y1;
    (void)x2;
    (void)y2;
    (void)color;
}
void Circle(unsigned int x0, unsigned int y0, unsigned int r, int color)
{
    (void)x0;
    (void)y0;
    (void)r;
    (void)color;
}
void Fill_Circle(int x0, int y0, int r0, int color)
{
    (void)x0;
    (void)y0;
    (void)r0;
    (void)color;
}
