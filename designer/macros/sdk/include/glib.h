/* The panel's drawing functions for macros, drawing on the current screen.
 * No parameter is named (see macrolib.h): a macro's variables are macros. */
#ifndef PW_GLIB_H
#define PW_GLIB_H

#define COLOR_BLACK 0x0000
#define COLOR_NAVY 0x000F
#define COLOR_DGREEN 0x03E0
#define COLOR_DCYAN 0x03EF
#define COLOR_MAROON 0x7800
#define COLOR_PURPLE 0x780F
#define COLOR_OLIVE 0x7BE0
#define COLOR_LGRAY 0xC618
#define COLOR_DGRAY 0x7BEF
#define COLOR_BLUE 0x001F
#define COLOR_GREEN 0x07E0
#define COLOR_CYAN 0x07FF
#define COLOR_RED 0xF800
#define COLOR_MAGENTA 0xF81F
#define COLOR_YELLOW 0xFFE0
#define COLOR_WHITE 0xFFFF

/* (x, y, colour) */
void PutPixel(int, int, int);
/* (x1, y1, x2, y2, colour) */
void DrawLine(int, int, int, int, int);
/* (x1, x2, y, colour) */
void DrawHLine(int, int, int, int);
/* (y1, y2, x, colour) */
void DrawVLine(int, int, int, int);
/* (x1, y1, x2, y2, colour) */
void Rectangle(int, int, int, int, int);
void FilledRectangle(int, int, int, int, int);
/* (x0, y0, radius, colour) */
void Circle(unsigned int, unsigned int, unsigned int, int);
void Fill_Circle(int, int, int, int);

#endif
