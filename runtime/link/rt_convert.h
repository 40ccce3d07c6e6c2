#pragma once
/* Value conversions between PLC reply bytes and numbers, the panel's BCD,
 * keypad entry parsing and fixed-point formatting. Stateless: every port
 * conversion reads only that port's protocol family and model. */
#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Protocol family and model of port 1 or 2 (settings bytes 10 and 11). */
uint8_t rt_port_family(int port);
uint8_t rt_port_model(int port);

/* Bytes b0.. in the order they stand in the reply. */
int PortSwapsBytes(int port);
uint16_t OrderWordForPort(int port, uint8_t b0, uint8_t b1);
int16_t OrderSignedWordForPort(int port, uint8_t b0, uint8_t b1);
uint32_t OrderDwordForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
int32_t OrderSignedDwordForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
double BytesToFloatForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);
uint32_t BcdWordForPort(int port, uint8_t b0, uint8_t b1);
uint32_t BcdDwordForPort(int port, uint8_t b0, uint8_t b1, uint8_t b2, uint8_t b3);

/* Decodes one value of a part data type (0 u16, 1 u32, 2 s16, 3 s32, 4 BCD4,
 * 5 BCD8, 6 float, other s16) from reply bytes in the port's order. */
double rt_decode_for_port(int port, int data_type, const uint8_t* bytes);
/* A double truncated toward zero into 64 bits: saturated at the ends, NaN 0.
 * Its low bits give the two's-complement 16- or 32-bit cut. */
int64_t rt_double_to_i64(double v);
/* 2 for the 16-bit types of that list, else 4. */
int rt_data_type_bytes(int data_type);

/* The panel's own registers. */
int16_t BytesToInt16(uint8_t high, uint8_t low);
int32_t BytesToInt32(uint8_t byte0, uint8_t byte1, uint8_t byte2, uint8_t byte3);
uint32_t Bcd4ToInt(uint8_t high, uint8_t low);
uint32_t Bcd8ToInt(uint8_t d76, uint8_t d32, uint8_t d54, uint8_t d10);
/* One clock byte: a nibble above 9 is no digit and reads as 0. */
int BcdByteToInt(uint8_t byte);
/* v in 0..99 as two BCD digits. */
uint8_t rt_to_bcd(int v);

/* The value being written, single precision, least significant byte first. */
extern uint8_t WriteValueBytes[4];
void SplitFloatBytes(double value);

/* printf "%.Nf" with N = decimals clamped to 0..10; returns the length. */
int FormatFixed(int decimals, double value, char* buffer, size_t size);
/* value / 10^n for n = 1..10, else value. */
double ScaleByDecimals(int n, double value);

/* Parses an entry text: kind 0 decimal, 1 hexadecimal, 2 octal, 3 binary
 * (other kinds decimal). Status 0 on success, -2 bad first character or no
 * digit at all, -3 more than one point, -4 a character that is no digit. Returns the value
 * (the status as a number on error). *store takes the result, -2.0 and -3.0;
 * it is left alone after -4. */
double ParseEntryNumber(int kind, const char* text, int length, int* status, double* store);

int PortModelGroupA(int port);
int PortModelGroupB(int port);
/* Request units per sampled value for the area of the port's current
 * request. */
int UnitsPerValueForPort(int port, uint8_t area);

#ifdef __cplusplus
}
#endif
