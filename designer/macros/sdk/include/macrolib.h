/* The panel's system functions for macros. The panel firmware provides
 * them; a macro links against the stub library of the same names.
 * The prototypes name no parameters: a macro's variables are macros of
 * "macro.h", included first, and a parameter of a variable's name would
 * turn into that variable here. */
#ifndef PW_MACROLIB_H
#define PW_MACROLIB_H

/* (source, count) */
short ADDSUM(char[], short);
short ASCII2DEC(char[], char);
float ASCII2FLOAT(char[], int);
short ASCII2HEX(char[], int);
short BCD2BIN(short);
short BIN2BCD(short);
/* (source, count) */
short CRC(char[], int);
/* (dest, source, digits) */
void DEC2ASCII(char*, short, char);
/* (source, dest) */
void FLOAT2ASCII(float, unsigned char*);
/* (source, bit position) */
short GETBIT(short, short);
/* (port, data): COM1 0, COM2 1 */
int GETCHARS(char, char*);
/* (source, dest) */
void HEX2ASCII(short, char*);
short HIBYTE(short);
int HIWORD(int);
/* (source, bit position) */
short INVBIT(short, short);
short LOBYTE(short);
int LOWORD(int);
/* (port, data, length) */
void PUTCHARS(char, char*, unsigned char);
short SWAPB(short);
int SWAPW(int);
/* (source, bit position, 0 or 1) */
short SETBIT(short, short, char);
/* (source, count) */
short XORSUM(char[], int);
/* (milliseconds) */
void DELAY(int);
int GETBUFFERLENGTH(int);
int CLEARBUFFER(int);
void ScreenOpen(short);
void DISABLELCD(void);
void ENABLELCD(void);

#endif
