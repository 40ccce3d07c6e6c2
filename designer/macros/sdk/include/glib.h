/* The panel's drawing functions for macros, drawing on the current screen. */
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

void PutPixel(int x, int y, int c);
void DrawLine(int x1, int y1, int x2, int y2, int color);
void DrawHLine(int x1, int x2, int y, int color);
void DrawVLine(int y1, int y2, int x, int color);
void Rectangle(int x1, int y1, int x2, int y2, int color);
void FilledRectangle(int x1, int y1, int x2, int y2, int color);
void Circle(unsigned int x0, unsigned int y0, unsigned int r, int color);
void Fill_Circle(int x0, int y0, int r0, int color);

#endif
