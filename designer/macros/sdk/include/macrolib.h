/* The panel's system functions for macros. The panel firmware provides
 * them; a macro links against the stub library of the same names. */
#ifndef PW_MACROLIB_H
#define PW_MACROLIB_H

short ADDSUM(char source[], short num);
short ASCII2DEC(char source[], char num);
float ASCII2FLOAT(char source[], int num);
short ASCII2HEX(char source[], int num);
short BCD2BIN(short source);
short BIN2BCD(short source);
short CRC(char source[], int num);
void DEC2ASCII(char* dest, short source, char number);
void FLOAT2ASCII(float source, unsigned char* dest);
short GETBIT(short source, short bit_pos);
int GETCHARS(char PortID, char* pData);
void HEX2ASCII(short source, char* dest);
short HIBYTE(short source);
int HIWORD(int source);
short INVBIT(short source, short result);
short LOBYTE(short source);
int LOWORD(int source);
void PUTCHARS(char PortID, char* pData, unsigned char Length);
short SWAPB(short source);
int SWAPW(int source);
short SETBIT(short source, short bit_pos, char b);
short XORSUM(char source[], int num);
void DELAY(int sec);
int GETBUFFERLENGTH(int PortID);
int CLEARBUFFER(int PortID);
void ScreenOpen(short screenindex);
void DISABLELCD(void);
void ENABLELCD(void);

#endif
