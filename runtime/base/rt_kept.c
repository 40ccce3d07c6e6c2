/* Kept images: a 20-byte head ("PWK1", the kind, the compile tag, the size
 * and the check, little-endian) and the image. */
#include "rt_kept.h"

#include "rt_bytes.h"
#include "rt_storage.h"

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

enum { HEAD = 20 };

int rt_storage_write(
    const char* rel, const void* head, size_t head_size, const void* data, size_t size)
{
    if (!rt_storage_keeps()) {
        errno = ENOENT;
        return -1;
    }
    size_t n = strlen(rel) + 5;
    char* tmp_rel = malloc(n);
    if (tmp_rel)
        snprintf(tmp_rel, n, "%s.new", rel);
    char* dir = rt_work_path("storage");
    char* path = rt_work_path(rel);
    char* tmp = tmp_rel ? rt_work_path(tmp_rel) : NULL;
    int ok = dir && path && tmp && (mkdir(dir, 0755) == 0 || errno == EEXIST);
    if (ok) {
        FILE* f = fopen(tmp, "wb");
        ok = f && (!head_size || fwrite(head, 1, head_size, f) == head_size)
            && fwrite(data, 1, size, f) == size;
        if (f && fclose(f) != 0)
            ok = 0;
        ok = ok && rename(tmp, path) == 0;
        if (!ok)
            remove(tmp);
    }
    free(tmp_rel);
    free(dir);
    free(path);
    free(tmp);
    return ok ? 0 : -1;
}

uint32_t rt_kept_check(const void* data, size_t size)
{
    const uint8_t* p = data;
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1)));
    }
    return ~c;
}

int rt_kept_store(const char* rel, const char kind[4], uint32_t tag, const void* data, size_t size)
{
    if (!rt_storage_keeps())
        return -1;
    uint8_t head[HEAD];
    memcpy(head, "PWK1", 4);
    memcpy(head + 4, kind, 4);
    rt_set_u32(head, 8, tag);
    rt_set_u32(head, 12, (uint32_t)size);
    rt_set_u32(head, 16, rt_kept_check(data, size));
    int rc = rt_storage_write(rel, head, sizeof head, data, size);
    if (rc != 0)
        DebugPrint("%s not stored: %s\r\n", rel, strerror(errno));
    return rc;
}

int rt_kept_restore(const char* rel, const char kind[4], uint32_t tag, void* data, size_t size)
{
    char* path = rt_storage_keeps() ? rt_work_path(rel) : NULL;
    FILE* f = path ? fopen(path, "rb") : NULL;
    free(path);
    if (!f)
        return 0;
    uint8_t head[HEAD];
    uint8_t* image = malloc(size + 1);
    size_t got = image && fread(head, 1, HEAD, f) == HEAD ? fread(image, 1, size + 1, f) : 0;
    fclose(f);
    const char* why = NULL;
    if (!image)
        why = "no memory";
    else if (got != size || memcmp(head, "PWK1", 4) || memcmp(head + 4, kind, 4)
        || rt_u32(head, 12) != size)
        why = "not an image of this panel";
    else if (rt_u32(head, 16) != rt_kept_check(image, size))
        why = "damaged";
    else if (rt_u32(head, 8) != tag)
        why = "of another compile";
    if (!why)
        memcpy(data, image, size);
    else
        DebugPrint("%s refused: %s\r\n", rel, why);
    free(image);
    return why ? -1 : 1;
}
