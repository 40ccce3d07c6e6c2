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

enum { HEAD = 20, ASIDE_MAX = 8, ASIDE_NAMES = 99 };

/* Kept files that rt_storage_set_aside was called for, with moved telling whether the rename
   worked. The first eight since the last reset are listed; later ones are still renamed but not
   noted. */
static struct
{
    char file[64], kept[80];
    int moved;
} s_aside[ASIDE_MAX];
static int s_aside_count, s_aside_told;

/* Files whose latest write failed, with its cause; told once the operator
 * was told of that cause. A write that succeeds ends its entry. */
static struct
{
    char file[64], why[80];
    int told;
} s_unwritten[ASIDE_MAX];
static int s_unwritten_count;
static int s_simulated; /* an errno the storage answers with, or 0 */

static int read_only(void)
{
    /* Under either code, create and rt_storage_set_aside refuse to act and pass this errno on. */
    return s_simulated == EROFS || s_simulated == EACCES;
}

static const char* const k_kept_files[] = { RT_KEPT_RETAINED, RT_KEPT_RECIPES, RT_KEPT_SYSTEM };

const char* rt_kept_file(int i)
{
    return i >= 0 && i < (int)(sizeof k_kept_files / sizeof k_kept_files[0]) ? k_kept_files[i]
                                                                             : NULL;
}

static int unwritten_entry(const char* rel)
{
    for (int i = 0; i < s_unwritten_count; ++i)
        if (strcmp(s_unwritten[i].file, rel) == 0)
            return i;
    return -1;
}

/* A failure is news when its file wrote since, or fails for another cause. */
static void note_unwritten(const char* rel, int err)
{
    int i = unwritten_entry(rel);
    if (i < 0) {
        /* With the table full, a further failing file goes unlisted; rt_storage_write still
           returns its error. */
        if (s_unwritten_count == ASIDE_MAX)
            return;
        i = s_unwritten_count++;
        snprintf(s_unwritten[i].file, sizeof s_unwritten[i].file, "%s", rel);
        s_unwritten[i].why[0] = 0;
    }
    if (strcmp(s_unwritten[i].why, strerror(err)) != 0) {
        snprintf(s_unwritten[i].why, sizeof s_unwritten[i].why, "%s", strerror(err));
        s_unwritten[i].told = 0;
    }
}

static void note_written(const char* rel)
{
    int i = unwritten_entry(rel);
    if (i < 0)
        return;
    /* The last entry fills the gap, so the order can change: with three entries and i = 0, entry 2
       moves to place 0 and the count becomes 2. */
    s_unwritten[i] = s_unwritten[--s_unwritten_count];
}

const char* rt_storage_unwritten_file(int i, const char** why)
{
    for (int k = 0; k < s_unwritten_count; ++k) {
        /* i counts down over untold entries only. With entry 0 told and i = 1, entry 1 uses up the
           count and entry 2 is returned. */
        if (s_unwritten[k].told || i-- > 0)
            continue;
        if (why)
            *why = s_unwritten[k].why;
        /* Both pointers lead into the table, so a later write that adds, changes or drops an entry
           can alter what they show. */
        return s_unwritten[k].file;
    }
    return NULL;
}

void rt_storage_unwritten_told(void)
{
    /* The entries stay in the table, since note_unwritten needs the old cause to recognise a
       repeat. */
    for (int k = 0; k < s_unwritten_count; ++k)
        s_unwritten[k].told = 1;
}

void rt_storage_simulate(int err)
{
    s_simulated = err;
}

static int exists(const char* rel)
{
    char* path = rt_work_path(rel);
    struct stat st;
    int found = path && stat(path, &st) == 0;
    free(path);
    return found;
}

int rt_storage_set_aside(const char* rel)
{
    char name[80];
    /* the first free name; when all are taken the last one goes */
    for (int i = 1; i <= ASIDE_NAMES; ++i) {
        if (i == 1)
            snprintf(name, sizeof name, "%s.damaged", rel);
        else
            snprintf(name, sizeof name, "%s.damaged.%d", rel, i);
        if (!exists(name))
            break;
    }
    char* from = rt_work_path(rel);
    char* to = rt_work_path(name);
    int ok = from && to && !read_only() && rename(from, to) == 0;
    /* The rename was skipped in this case, so errno has to be set by hand before strerror reads
       it. */
    if (read_only())
        errno = s_simulated;
    if (!ok)
        DebugPrint("%s not kept aside: %s\r\n", rel, strerror(errno));
    else
        DebugPrint("%s kept aside as %s\r\n", rel, name);
    free(from);
    free(to);
    /* Noted even when the rename failed, so that rt_storage_set_aside_file can report the file
       with a NULL name. */
    if (s_aside_count < ASIDE_MAX) {
        snprintf(s_aside[s_aside_count].file, sizeof s_aside[0].file, "%s", rel);
        snprintf(s_aside[s_aside_count].kept, sizeof s_aside[0].kept, "%s", name);
        s_aside[s_aside_count].moved = ok;
        ++s_aside_count;
    }
    return ok ? 0 : -1;
}

const char* rt_storage_set_aside_file(int i, const char** kept_as)
{
    if (i < 0 || i >= s_aside_count)
        return NULL;
    if (kept_as)
        *kept_as = s_aside[i].moved ? s_aside[i].kept : NULL;
    return s_aside[i].file;
}

int rt_storage_set_aside_told(void)
{
    return s_aside_told;
}

void rt_storage_set_aside_tell(int count)
{
    /* Capped at the noted files: a count of 5 with 3 noted stores 3, and a fourth file noted later
       still lies past the told count. */
    s_aside_told = count < s_aside_count ? count : s_aside_count;
}

void rt_storage_set_aside_reset(void)
{
    s_aside_count = s_aside_told = 0;
    s_unwritten_count = 0;
}

/* Writes the bytes, as far as the storage takes them. */
static int write_all(FILE* f, const void* bytes, size_t n)
{
    /* A missing head comes as size 0 and counts as written. */
    if (!n)
        return 1;
    if (s_simulated == ENOSPC) {
        /* Half of the bytes go out before the failure, which leaves a partial temporary file for
           rt_storage_write to remove. */
        fwrite(bytes, 1, n / 2, f);
        errno = ENOSPC;
        return 0;
    }
    return fwrite(bytes, 1, n, f) == n;
}

static FILE* create(const char* path)
{
    if (read_only()) {
        errno = s_simulated;
        return NULL;
    }
    return fopen(path, "wb");
}

static int make_dir(const char* path)
{
    struct stat st;
    if (read_only()) {
        /* An existing folder still answers EEXIST, as mkdir does, so rt_storage_write goes on and
           meets the read-only error in create. */
        errno = stat(path, &st) == 0 ? EEXIST : s_simulated;
        return -1;
    }
    return mkdir(path, 0755);
}

int rt_storage_write(
    const char* rel, const void* head, size_t head_size, const void* data, size_t size)
{
    if (!rt_storage_keeps()) {
        errno = ENOENT;
        return -1;
    }
    /* Four characters for ".new" and one for the terminator: "storage/Recipe.dat" has 18, so n is
       23. */
    size_t n = strlen(rel) + 5;
    char* tmp_rel = malloc(n);
    if (tmp_rel)
        snprintf(tmp_rel, n, "%s.new", rel);
    char* dir = rt_work_path("storage");
    char* path = rt_work_path(rel);
    char* tmp = tmp_rel ? rt_work_path(tmp_rel) : NULL;
    int ok = dir && path && tmp && (make_dir(dir) == 0 || errno == EEXIST);
    /* The cause is held in err because later calls such as fclose, remove and free may change
       errno; it is put back just before returning. */
    int err = ok ? 0 : (dir && path && tmp ? errno : ENOMEM);
    if (ok) {
        FILE* f = create(tmp);
        ok = f && write_all(f, head, head_size) && write_all(f, data, size);
        if (!ok)
            err = errno;
        /* a full disk often shows only when the buffer goes out */
        if (f && fclose(f) != 0 && ok) {
            /* fclose has run even after a failed write, as it stands before ok in the test; the
               first cause then stays in err. */
            ok = 0;
            err = errno;
        }
        /* Only a file that was fully written and closed may take the old one's place. */
        if (ok && rename(tmp, path) != 0) {
            ok = 0;
            err = errno;
        }
        if (!ok && f)
            remove(tmp);
    }
    free(tmp_rel);
    free(dir);
    free(path);
    free(tmp);
    if (ok) {
        note_written(rel);
        return 0;
    }
    note_unwritten(rel, err);
    errno = err;
    return -1;
}

uint32_t rt_kept_check(const void* data, size_t size)
{
    const uint8_t* p = data;
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        /* Reflected CRC-32, low bit first: 0u - (c & 1) is all ones or zero, so the polynomial is
           applied only when the bit shifted out is 1. An empty run gives 0. Any change to the
           result would make images already stored fail their check and be set aside. */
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
    /* The check covers the image alone; the head's fields are compared one by one in
       rt_kept_restore. */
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
    /* One byte more than expected is asked for, so a file that is too long shows as got = size + 1
       and is refused. A short head leaves got at 0. */
    uint8_t* image = malloc(size + 1);
    size_t got = image && fread(head, 1, HEAD, f) == HEAD ? fread(image, 1, size + 1, f) : 0;
    fclose(f);
    const char* why = NULL;
    int unreadable = 1; /* a file the panel cannot take as one of its images */
    if (!image) {
        why = "no memory";
        /* Lack of memory says nothing about the file, so it stays in place for a later start. */
        unreadable = 0;
    } else if (got != size || memcmp(head, "PWK1", 4) || memcmp(head + 4, kind, 4)
        || rt_u32(head, 12) != size) {
        why = "not an image of this panel";
    } else if (rt_u32(head, 16) != rt_kept_check(image, size)) {
        /* Tested before the tag, so a damaged image is set aside even when it also belongs to
           another compile. */
        why = "damaged";
    } else if (rt_u32(head, 8) != tag) {
        /* whole, but kept under another compile: the compile replaces it */
        why = "of another compile";
        unreadable = 0;
    }
    if (!why)
        memcpy(data, image, size);
    else
        DebugPrint("%s refused: %s\r\n", rel, why);
    free(image);
    if (why && unreadable)
        rt_storage_set_aside(rel);
    return why ? -1 : 1;
}
