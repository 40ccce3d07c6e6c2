#include "pw_minilzo.h"

#include <lzo/lzo1x.h>
#include <stdlib.h>

static int s_initialised;

int MiniLZO_init(void)
{
    if (s_initialised)
        return 0;
    if (lzo_init() != LZO_E_OK)
        return -1;
    s_initialised = 1;
    return 0;
}

unsigned long MiniLZO_Bound(unsigned long len)
{
    /* LZO1X worst case for incompressible input. */
    return len + len / 16 + 64 + 3;
}

int MiniLZO_Compress(const unsigned char* src, unsigned long srcLen,
                     unsigned char* dst, unsigned long* dstLen)
{
    if (!dstLen)
        return LZO_E_ERROR;
    *dstLen = 0;
    if ((!src && srcLen) || !dst)
        return LZO_E_ERROR;
    if (MiniLZO_init() != 0)
        return LZO_E_ERROR;

    /* The work memory is per call so that packing may run on any thread. */
    void* wrk = malloc(LZO1X_1_MEM_COMPRESS);
    if (!wrk)
        return LZO_E_OUT_OF_MEMORY;
    lzo_uint out = 0;
    int rc = lzo1x_1_compress(src, (lzo_uint)srcLen, dst, &out, wrk);
    free(wrk);
    if (rc != LZO_E_OK)
        return rc;
    *dstLen = (unsigned long)out;
    return 0;
}
