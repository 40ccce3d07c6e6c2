#include "pw_minilzo.h"

#include <lzo/lzo1x.h>
#include <pthread.h>
#include <stdlib.h>

static int s_initialised;

/* The work memory of each thread that packs, kept for its next call: a
 * fresh block per call cost more than packing a small picture. */
static pthread_key_t s_work_key;
static pthread_once_t s_work_once = PTHREAD_ONCE_INIT;

static void work_key_init(void)
{
    pthread_key_create(&s_work_key, free);
}

static void* thread_work(void)
{
    pthread_once(&s_work_once, work_key_init);
    void* wrk = pthread_getspecific(s_work_key);
    if (!wrk) {
        wrk = malloc(LZO1X_1_MEM_COMPRESS);
        if (wrk && pthread_setspecific(s_work_key, wrk) != 0) {
            free(wrk);
            wrk = NULL;
        }
    }
    return wrk;
}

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

int MiniLZO_Compress(
    const unsigned char* src, unsigned long srcLen, unsigned char* dst, unsigned long* dstLen)
{
    if (!dstLen)
        return LZO_E_ERROR;
    *dstLen = 0;
    if ((!src && srcLen) || !dst)
        return LZO_E_ERROR;
    if (MiniLZO_init() != 0)
        return LZO_E_ERROR;

    /* Per thread, so that packing may run on any thread. */
    void* wrk = thread_work();
    if (!wrk)
        return LZO_E_OUT_OF_MEMORY;
    lzo_uint out = 0;
    int rc = lzo1x_1_compress(src, (lzo_uint)srcLen, dst, &out, wrk);
    if (rc != LZO_E_OK)
        return rc;
    *dstLen = (unsigned long)out;
    return 0;
}
