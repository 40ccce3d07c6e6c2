/*
 * Decodes JPEG bytes through libjpeg into little-endian RGB565, or reads just the picture's size.
 * Both public functions run the same decoder, which works as a size query when it gets no target
 * buffer. A fatal libjpeg error jumps back to the setjmp point in decode, which releases what it
 * holds and returns 0.
 */
#include "rt_jpeg.h"

#include <setjmp.h>
#include <stdio.h>
#include <stdlib.h>

#include <jpeglib.h>

/* libjpeg reports a fatal error by calling error_exit, which must not
 * return: it jumps back to the decoder. Warnings (a picture cut short, bad
 * data) are counted and make the picture fail; nothing is printed. */
typedef struct
{
    /* Must stay the first member: jpeg_fatal casts libjpeg's pointer to mgr back to the whole
       struct. */
    struct jpeg_error_mgr mgr;
    jmp_buf jump;
} jpeg_fail_t;

static void jpeg_fatal(j_common_ptr c)
{
    longjmp(((jpeg_fail_t*)c->err)->jump, 1);
}

static void jpeg_quiet(j_common_ptr c)
{
    (void)c;
}

static int looks_like_jpeg(const uint8_t* src, uint32_t len)
{
    return src && len >= 4 && src[0] == 0xFF && src[1] == 0xD8;
}

/* Reads the header, and with dst the pixels; 0 on any failure. */
static uint32_t decode(const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t cap, int* w, int* h)
{
    if (!looks_like_jpeg(src, len))
        return 0;
    struct jpeg_decompress_struct d;
    jpeg_fail_t fail;
    /* volatile because row is assigned after setjmp; without it the value would be indeterminate
       after the longjmp, and free could get a wrong pointer. */
    uint8_t* volatile row = NULL;
    d.err = jpeg_std_error(&fail.mgr);
    fail.mgr.error_exit = jpeg_fatal;
    fail.mgr.output_message = jpeg_quiet;
    if (setjmp(fail.jump)) {
        jpeg_destroy_decompress(&d);
        free(row);
        return 0;
    }
    jpeg_create_decompress(&d);
    jpeg_mem_src(&d, src, len);
    uint32_t out = 0;
    if (jpeg_read_header(&d, TRUE) == JPEG_HEADER_OK && d.image_width > 0 && d.image_height > 0) {
        /* Widened to 64 bits before multiplying: 65000 x 65000 x 2 is 8,450,000,000, which would
           wrap in 32. */
        uint64_t bytes = (uint64_t)d.image_width * d.image_height * 2;
        if (w)
            *w = (int)d.image_width;
        if (h)
            *h = (int)d.image_height;
        if (!dst) {
            out = bytes <= 0xFFFFFFFFu ? (uint32_t)bytes : 0;
        } else if (bytes <= cap) {
            d.out_color_space = JCS_RGB;
            jpeg_start_decompress(&d);
            row = malloc((size_t)d.output_width * 3);
            if (row && d.output_components == 3 && d.output_width == d.image_width
                && d.output_height == d.image_height) {
                while (d.output_scanline < d.output_height) {
                    uint8_t* line = dst + (size_t)d.output_scanline * d.output_width * 2;
                    JSAMPROW r = row;
                    if (jpeg_read_scanlines(&d, &r, 1) != 1)
                        break;
                    for (JDIMENSION x = 0; x < d.output_width; ++x) {
                        const uint8_t* c = row + 3 * x;
                        /* Red 255, green 128, blue 0 pack to 0xFC00, stored as 0x00, 0xFC. */
                        uint16_t v = (uint16_t)((c[0] >> 3) << 11 | (c[1] >> 2) << 5 | c[2] >> 3);
                        line[2 * x] = (uint8_t)v;
                        line[2 * x + 1] = (uint8_t)(v >> 8);
                    }
                }
                if (d.output_scanline == d.output_height) {
                    jpeg_finish_decompress(&d);
                    /* Pixels already sit in dst when a warning turns the result into 0. */
                    if (fail.mgr.num_warnings == 0)
                        out = (uint32_t)bytes;
                }
            }
        }
    }
    jpeg_destroy_decompress(&d);
    free(row);
    return out;
}

int rt_jpeg_size(const uint8_t* src, uint32_t len, int* w, int* h)
{
    return decode(src, len, NULL, 0, w, h) != 0;
}

uint32_t rt_jpeg_to_rgb565(
    const uint8_t* src, uint32_t len, uint8_t* dst, uint32_t cap, int* w, int* h)
{
    /* A NULL dst would make decode a size query, which returns nonzero although no pixel was
       written. */
    return dst ? decode(src, len, dst, cap, w, h) : 0;
}
