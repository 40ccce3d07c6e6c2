#pragma once
// Records of the parts that follow a drag, as the touch tests make them, and
// the panel-memory address of a record.
#include <rt_bytes.h>

#include <cstdint>

// A compiled address of the panel's own memory: place 0, area letter, offset.
inline void localAddress(uint8_t* rec, int at, char area, uint32_t offset)
{
    rec[at] = 0;
    rec[at + 1] = uint8_t(area);
    rt_set_u32(rec, at + 8, offset);
}

// A slide switch of a 240 x 60 part at x, y writing LW word 0..100: its slot
// 200 x 20 at (x + 20, y + 20), left to right, white, filled green up to a
// blue rectangle knob 10 along and 30 across.
inline void makeSlideSwitch(uint8_t* r, int x, int y, uint32_t word)
{
    localAddress(r, 256, 'W', word);
    rt_set_u16(r, 334, uint16_t(x + 20));
    rt_set_u16(r, 336, uint16_t(y + 20));
    rt_set_u16(r, 338, 20);
    rt_set_u16(r, 340, 200);
    rt_set_u32(r, 344, 0xFFFFFF);
    rt_set_u32(r, 352, 0x00FF00);
    r[356] = 1;
    rt_set_u32(r, 360, 0x0000FF);
    rt_set_u16(r, 368, 10);
    rt_set_u16(r, 370, 30);
    r[376] = 1;
    rt_set_f64(r, 408, 0.0);
    rt_set_f64(r, 416, 100.0);
}

// A wheel selector of 0..9 writing LW word, a step every 20 pixels of a
// drag, its current value in the middle of five rows.
inline void makeWheel(uint8_t* r, uint32_t word)
{
    r[256] = 1;
    r[258] = 20;
    rt_set_u16(r, 262, 5);
    rt_set_u32(r, 276, 0x000000);
    rt_set_u32(r, 280, 0x0000FF);
    rt_set_f64(r, 284, 9.0);
    rt_set_f64(r, 292, 0.0);
    rt_set_f64(r, 308, 1.0);
    localAddress(r, 316, 'W', word);
    rt_set_u16(r, 354, 24);
    rt_set_u16(r, 356, 16);
}

// A move track writing LW word 0..100, its picture travelling the track's
// length less its own width to the right.
inline void makeMoveTrack(uint8_t* r, int track, uint32_t word)
{
    rt_set_u32(r, 256, uint32_t(track));
    rt_set_u16(r, 260, 3);
    rt_set_u32(r, 268, 0);
    rt_set_u32(r, 272, 100);
    localAddress(r, 276, 'W', word);
}
