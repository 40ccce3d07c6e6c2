/*
 * Turns block numbers into files under two root folders and reads them, and keeps a bounded log of
 * debug lines. rt_storage_set_roots stores its own copies of both roots; before it runs, both read
 * as the current folder. The block readers share one path: block_file picks the relative name,
 * open_block joins it to the right root and opens it, and the caller reads and closes. No file
 * stays open between calls. The log has its own mutex but the roots have none, so set them before
 * other threads read blocks.
 */
#include "rt_storage.h"
#include "rt_kept.h"

#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static char* s_work;
static char* s_program;
static int s_echo; /* debug lines also to standard error */

static char* dup_or_null(const char* s)
{
    return s ? strdup(s) : NULL;
}

int rt_storage_set_roots(const char* work_dir, const char* program_dir)
{
    /* Pointers handed out earlier by the two folder getters end here, so callers must not keep
       them across this call. */
    free(s_work);
    free(s_program);
    /* without a work folder the compile files are read from "." but
     * nothing is kept */
    s_work = dup_or_null(work_dir);
    s_program = dup_or_null(program_dir ? program_dir : ".");
    s_echo = getenv("PANELWEFT_RT_DEBUG") != NULL;
    rt_storage_set_aside_reset(); /* a new run notes its own */
    /* A NULL work_dir is a valid choice; -1 is left for a copy that could not be allocated. */
    return (s_work || !work_dir) && s_program ? 0 : -1;
}

int rt_storage_keeps(void)
{
    return s_work != NULL;
}

const char* rt_storage_work_dir(void)
{
    return s_work ? s_work : ".";
}
const char* rt_storage_program_dir(void)
{
    return s_program ? s_program : ".";
}

static char* join(const char* root, const char* rel)
{
    size_t n = strlen(root) + 1 + strlen(rel) + 1;
    char* p = malloc(n);
    if (p)
        snprintf(p, n, "%s/%s", root, rel);
    return p;
}

char* rt_work_path(const char* rel)
{
    return join(rt_storage_work_dir(), rel);
}

/* File of a block, relative to its root; *program is set for the glyph file. */
static const char* block_file(uint16_t block, int* program)
{
    *program = 0;
    if (block >= 980) {
        *program = 1;
        return "Firmware/HZ.bin";
    }
    /* The single numbers go first because many lie inside the 480 to 972 range tested below: 865
       gives ControlPara.dat, while 866 falls through to ControlPixel.dat. */
    switch (block) {
    case 861:
        return "compile/SimListMessage.dat";
    case 865:
        return "compile/ControlPara.dat";
    case 927:
        return "compile/SheetPara.dat";
    case 930:
        return "compile/SimMessage.dat";
    case 926:
        /* the alarm texts of every language, in the compile's own file */
        return "compile/AlarmMuti.dat";
    case 933:
        return "compile/AlarmPara.dat";
    case 938:
        return "compile/LogoPixel.dat";
    case 946:
        return "compile/Curve.dat";
    case 949:
        return "compile/SysPara.dat";
    case 958:
        return "compile/Collect.dat";
    case 961:
        return "compile/Recipe.dat";
    case 973:
    case 974:
        return "compile/AddrPara.dat";
    default:
        break;
    }
    if (block >= 975 && block <= 979)
        return "compile/PicLenPara.dat";
    if (block >= 480 && block <= 972)
        return "compile/ControlPixel.dat";
    return NULL; /* below 480: no file */
}

static FILE* open_block(uint16_t block)
{
    int program;
    const char* rel = block_file(block, &program);
    if (!rel)
        return NULL;
    char* path = join(program ? rt_storage_program_dir() : rt_storage_work_dir(), rel);
    if (!path)
        return NULL;
    FILE* f = fopen(path, "rb");
    free(path);
    return f;
}

static int cleared_block(uint16_t block)
{
    return block == 894 || block == 917 || block == 924;
}

int ReadProjectBlock(uint16_t block, void* buffer, uint32_t length)
{
    /* Only this reader clears these blocks; rt_read_block_at and rt_block_file_size go to
       ControlPixel.dat for them. The clear ignores length, so buffer needs room for all 65,536
       bytes. */
    if (cleared_block(block)) {
        if (buffer)
            memset(buffer, 0, 65536);
        return 1;
    }
    FILE* f = open_block(block);
    if (!f)
        return 0;
    if (buffer && length)
        (void)fread(buffer, 1, length, f);
    fclose(f);
    return 1;
}

long rt_read_block_at(uint16_t block, uint32_t offset, void* buffer, uint32_t length)
{
    FILE* f = open_block(block);
    if (!f)
        return -1;
    long n = 0;
    /* An offset past the end still seeks, and the read then gives 0 bytes, not -1. */
    if (fseek(f, (long)offset, SEEK_SET) == 0 && buffer && length)
        n = (long)fread(buffer, 1, length, f);
    fclose(f);
    return n;
}

/* Takes over f and closes it; NULL is accepted so that callers can pass a failed open straight in. */
static long file_size(FILE* f)
{
    if (!f)
        return -1;
    long n = -1;
    if (fseek(f, 0, SEEK_END) == 0)
        n = ftell(f);
    fclose(f);
    return n;
}

long rt_block_file_size(uint16_t block)
{
    return file_size(open_block(block));
}

long rt_work_file_size(const char* rel)
{
    char* path = rt_work_path(rel);
    FILE* f = path ? fopen(path, "rb") : NULL;
    free(path);
    return file_size(f);
}

/* ------------------------------------------------------------------ debug */

#define LOG_SIZE 65536

static pthread_mutex_t s_log_lock = PTHREAD_MUTEX_INITIALIZER;
static char s_log[LOG_SIZE];
static size_t s_log_len;

void DebugPrint(const char* format, ...)
{
    char line[1000];
    va_list ap;
    va_start(ap, format);
    vsnprintf(line, sizeof line, format, ap);
    va_end(ap);
    size_t n = strlen(line);
    pthread_mutex_lock(&s_log_lock);
    if (n >= LOG_SIZE)
        n = LOG_SIZE - 1;
    /* With 65,000 bytes kept, a line of 600 would reach 65,600, so the last 32,768 bytes move to
       the front and the log ends at 33,368. The cut may fall inside a line. */
    if (s_log_len + n >= LOG_SIZE) {
        /* keep the newer half */
        size_t keep = LOG_SIZE / 2;
        if (keep > s_log_len)
            keep = s_log_len;
        memmove(s_log, s_log + s_log_len - keep, keep);
        s_log_len = keep;
    }
    memcpy(s_log + s_log_len, line, n);
    s_log_len += n;
    s_log[s_log_len] = 0;
    pthread_mutex_unlock(&s_log_lock);
    if (s_echo)
        fputs(line, stderr);
}

size_t rt_debug_log(char* out, size_t size)
{
    pthread_mutex_lock(&s_log_lock);
    /* A log that does not fit is cut at its end, so the caller gets the oldest part. */
    size_t n = s_log_len < size ? s_log_len : (size ? size - 1 : 0);
    if (out && size) {
        memcpy(out, s_log, n);
        out[n] = 0;
    }
    pthread_mutex_unlock(&s_log_lock);
    return n;
}

void rt_debug_log_clear(void)
{
    pthread_mutex_lock(&s_log_lock);
    s_log_len = 0;
    s_log[0] = 0;
    pthread_mutex_unlock(&s_log_lock);
}
