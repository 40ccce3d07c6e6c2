/* Protocol library interface: which library serves a port, loading it
 * safely, and the one call per unit of work. */
#include "rt_convert.h"
#include "rt_globals.h"
#include "rt_link.h"
#include "rt_loader.h"
#include "rt_storage.h"

#include <dlfcn.h>
#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

typedef struct
{
    uint8_t family;
    /* Sixteen bits, so models run from 0 to 15. M(0) | M(1) is 3 and lets one row serve models 0
       and 1. */
    uint16_t models; /* bit m set: model m uses this file */
    const char* file;
} dll_entry_t;

#define M(m) (1u << (m))
/* Searched from the top, the first match wins. Several families name the same file; ports using
   them share one loaded library, because slots are keyed by path. */
static const dll_entry_t k_dlls[] = {
    { 1, M(0), "Modbus_ASCII" },
    { 1, M(1), "Modbus_ASCII_Slaver" },
    { 1, M(2), "Modbus_RTU" },
    { 1, M(3), "Modbus_RTU_Slaver" },
    { 1, M(4), "Modbus_Rect" },
    { 2, M(0), "Siemens_S7_200" },
    { 2, M(1), "Siemens_S7_300_MPI" },
    { 3, M(0), "PANASONIC_FP" },
    { 3, M(1), "PANASONIC_NTL" },
    { 4, M(0), "Mitsubishi_Fx1n" },
    { 4, M(1), "Mitsubishi_Fx1s" },
    { 4, M(2), "Mitsubishi_Fx2n" },
    { 4, M(3), "Mitsubishi_Fx3U" },
    { 4, M(4), "Mitsubishi_Fx485BD" },
    { 4, M(5), "Mitsubishi_Q00J" },
    { 4, M(6), "Mitsubishi_QC24N" },
    { 4, M(7), "Mitsubishi_Fx3G" },
    { 4, M(8), "Mitsubishi_Fx5U" },
    { 5, M(0), "FATEK_FB" },
    { 6, M(0), "Hollysys" },
    { 7, M(0), "DELTA_DVP" },
    { 7, M(1), "DELTA_ES" },
    { 7, M(2), "DELTA_AS" },
    { 8, M(0), "OMRON_CP1H" },
    { 8, M(1), "OMRON_CPM" },
    { 9, M(0) | M(1), "Vigor" },
    { 9, M(2), "Vigor_VH" },
    { 9, M(3), "Vigor_VS" },
    { 10, M(0) | M(1), "Xinjie" },
    { 10, M(2), "Xinjie_XD" },
    { 10, M(3), "Xinjie_XL" },
    { 11, M(0), "Fuji_NB" },
    { 12, M(0) | M(1), "Haiwell" },
    { 13, M(0), "KV" },
    { 13, M(1), "KV1000" },
    { 13, M(2), "KV3000" },
    { 14, M(1), "LG_K10S1" },
    { 14, M(2), "LG_K120S" },
    { 14, M(4), "LG_K300S" },
    { 14, M(8), "LG_XGB_CNET" },
    { 14, M(0) | M(3) | M(5) | M(6) | M(7), "LG" },
    { 15, M(0) | M(1), "Emerson" },
    { 16, M(0), "Yuanda_X" },
    { 17, M(0), "Emerson" },
    { 18, M(0), "Mitsubishi_Fx2n" },
    { 18, M(1), "Mitsubishi_Fx3U" },
    { 18, M(2), "Mitsubishi_Fx485BD" },
    { 19, M(0), "Powtran_ASCII" },
    { 20, M(0), "Mitsubishi_Fx2n" },
    { 21, M(0), "QUANQIAO" },
    { 22, M(0), "HUIXIANG" },
    { 23, M(0), "XIKONG" },
    { 24, M(0), "Mitsubishi_Fx2n" },
    { 24, M(1) | M(2), "Mitsubishi_Fx3U" },
    { 25, M(0) | M(1), "Mitsubishi_Fx2n" },
    { 26, M(0), "AIBUS" },
    { 27, M(0), "Telmoor" },
    { 28, M(0), "Telmoor" },
    { 29, M(0), "Mitsubishi_Fx2n" },
    { 29, M(1), "Mitsubishi_Fx3U" },
    { 29, M(2), "Xinjie" },
};

const char* ProtocolDllName(uint8_t family, uint8_t model)
{
    /* Also guards the shift in M: a model above 15 has no bit in the mask, and a shift by 32 or
       more would be undefined. */
    if (model > 15)
        return NULL;
    for (size_t i = 0; i < sizeof k_dlls / sizeof k_dlls[0]; ++i)
        if (k_dlls[i].family == family && (k_dlls[i].models & M(model)))
            return k_dlls[i].file;
    return NULL;
}

/* Takes the index 0 or 1, not the port number 1 or 2 used by the other calls. NULL also comes back
   when memory runs out. */
char* ProtocolDllPath(int port_index)
{
    int port = port_index + 1;
    const char* name = ProtocolDllName(rt_port_family(port), rt_port_model(port));
    if (!name)
        return NULL;
    const char* root = rt_storage_program_dir();
    /* The folder with its slashes takes 8 bytes, the suffix 3 and the closing zero 1, so 16 covers
       the fixed part. */
    size_t n = strlen(root) + strlen(name) + 16;
    char* path = malloc(n);
    if (path)
        snprintf(path, n, "%s/PlcDll/%s.so", root, name);
    return path;
}

/* One handle per library file for the whole run, shared by both ports. */
typedef struct
{
    const char* name;
    char* path; /* the file: one handle per path for the whole process */
    void* handle;
    DllFunType fun;
    int state; /* 0 not tried, 1 loaded, -1 refused or missing */
    char why[120];
} dll_slot_t;
uint8_t RecipeTransferRecord[RT_RECIPE_TRANSFER_SIZE];

static dll_slot_t s_loaded[16];
static pthread_mutex_t s_load_lock = PTHREAD_MUTEX_INITIALIZER;

/* Slots fill from the front and are never given back, so the first one without a path ends the
   search and is claimed. The caller holds s_load_lock, or both ports could claim the same slot.
   NULL when all 16 slots hold other paths or the path cannot be copied. */
static dll_slot_t* slot_for(const char* name, const char* path)
{
    for (size_t i = 0; i < sizeof s_loaded / sizeof s_loaded[0]; ++i) {
        dll_slot_t* s = &s_loaded[i];
        if (s->path && !strcmp(s->path, path))
            return s;
        if (!s->path) {
            s->path = strdup(path);
            s->name = name;
            return s->path ? s : NULL;
        }
    }
    return NULL;
}

/* Loads by absolute path only, once; a library that others than its owner
 * may change is refused, since its code would run inside the panel. */
static void load_slot(dll_slot_t* s, const char* path)
{
    struct stat st;
    DebugPrint("protocol library %s\r\n", path);
    if (stat(path, &st) != 0) {
        snprintf(s->why, sizeof s->why, "no protocol library for %s", s->name);
    } else if (!S_ISREG(st.st_mode) || (st.st_mode & (S_IWGRP | S_IWOTH))) {
        snprintf(s->why, sizeof s->why, "protocol library %s refused: writable by others", s->name);
    } else {
        /* RTLD_NOW makes an unresolved function fail here, where it can be reported, and not at a
           later call. RTLD_LOCAL keeps the libraries' symbols apart, as each exports the same
           DllFun. */
        s->handle = dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (!s->handle) {
            snprintf(s->why, sizeof s->why, "protocol library %s does not load", s->name);
        } else {
            s->fun = (DllFunType)dlsym(s->handle, "DllFun");
            if (!s->fun)
                snprintf(s->why, sizeof s->why, "protocol library %s has no DllFun", s->name);
        }
    }
    /* Each failure above leaves fun NULL, so this one test covers a missing file, a refused one, a
       failed load and a missing entry point. */
    s->state = s->fun ? 1 : -1;
    if (s->state < 0)
        DebugPrint("%s\r\n", s->why);
}

/* Marks the port failed for good: it has no protocol to speak. */
static void no_protocol(int port, const char* why)
{
    rt_port_t* p = rt_port(port);
    /* The first reason stays in status; later calls change nothing. */
    if (p->lib_state == -1)
        return;
    /* From here PortTaskCycle returns at once for this port, until rt_link_reset clears the
       record. */
    p->lib_state = -1;
    snprintf(p->status, sizeof p->status, "%s", why);
    p->failed_mark = 1;
    DebugPrint("port %d: %s\r\n", port, why);
}

/* The callback given to a library carries no port number, so each port has a function of its own
   that adds it. */
static void areas1(uint8_t** frames, uint8_t** link, uint8_t** reply, uint8_t** recipe,
    uint8_t** bits, uint16_t** words, uint16_t** rwi);
static void areas2(uint8_t** frames, uint8_t** link, uint8_t** reply, uint8_t** recipe,
    uint8_t** bits, uint16_t** words, uint16_t** rwi);

/* A library may pass NULL for an area it does not want. Frames, link record and reply buffer
   belong to the port; the recipe record, local bits, local words and RWIWord are the same memory
   for both ports. */
static void fill_areas(int port, uint8_t** frames, uint8_t** link, uint8_t** reply,
    uint8_t** recipe, uint8_t** bits, uint16_t** words, uint16_t** rwi)
{
    rt_port_t* p = rt_port(port);
    if (frames)
        *frames = p->frames;
    if (link)
        *link = p->link;
    if (reply)
        *reply = p->reply;
    if (recipe)
        *recipe = RecipeTransferRecord;
    if (bits)
        *bits = LocalBit;
    if (words)
        *words = LocalWord;
    if (rwi)
        *rwi = RWIWord;
}

static void areas1(uint8_t** frames, uint8_t** link, uint8_t** reply, uint8_t** recipe,
    uint8_t** bits, uint16_t** words, uint16_t** rwi)
{
    fill_areas(1, frames, link, reply, recipe, bits, words, rwi);
}
static void areas2(uint8_t** frames, uint8_t** link, uint8_t** reply, uint8_t** recipe,
    uint8_t** bits, uint16_t** words, uint16_t** rwi)
{
    fill_areas(2, frames, link, reply, recipe, bits, words, rwi);
}

/* Bit i of the mask word skips the station in entry i of the port's station table. Entries carry
   the port in their upper part: station 3 is 259 on port 1 and 515 on port 2. */
static int station_skipped(int port)
{
    rt_port_t* p = rt_port(port);
    uint16_t mask = LocalWord[port == 2 ? 4015 : 4004];
    int code = (port == 2 ? 512 : 256) + p->link[PL_STATION];
    for (int i = 0; i < 16; ++i)
        if ((mask >> i & 1) && *rt_station_entry(port, i) == code)
            return 1;
    return 0;
}

/* Loads the library on the first call that needs it, then makes one call into it. The link record
   is the only argument in effect, so the caller fills it first: begin_request_as with the kind of
   the request, ProcessReply with RK_DECODE for a reply. */
void LoadProtocolDll(int port)
{
    rt_port_t* p = rt_port(port);
    if (station_skipped(port)) {
        /* No reply length and a step beyond it leave no frame to send, so the cycle can go on to
           other work. */
        pl_set_u16(p->link, PL_REPLY_LEN, 0);
        p->link[PL_STEP] = 100;
        return;
    }
    /* The link record stays as the caller filled it, and lib_state stays 0, so a later call looks
       again. */
    if (rt_port_family(port) == 0 || !rt_build.online)
        return;
    if (p->lib_state == 0) {
        const char* name = ProtocolDllName(rt_port_family(port), rt_port_model(port));
        char why[120];
        if (!name) {
            snprintf(why, sizeof why, "no protocol library for family %d model %d",
                rt_port_family(port), rt_port_model(port));
            no_protocol(port, why);
            return;
        }
        char* path = ProtocolDllPath(port - 1);
        /* Both port tasks can arrive here for the same file. The lock spans the search and the
           load, so the second one finds the finished slot and does not load again. */
        pthread_mutex_lock(&s_load_lock);
        dll_slot_t* s = path ? slot_for(name, path) : NULL;
        if (s && s->state == 0)
            load_slot(s, path);
        pthread_mutex_unlock(&s_load_lock);
        free(path);
        if (!s || s->state != 1) {
            no_protocol(port, s ? s->why : "too many protocol libraries");
            return;
        }
        /* Kept under a general function type and cast back to DllFunType before the call, which C
           requires for the call to be defined. */
        p->dllfun = (void (*)(void*))s->fun;
        p->lib_state = 1;
    }
    if (p->lib_state != 1)
        return;
    ((DllFunType)p->dllfun)(port == 2 ? areas2 : areas1);
}

/* Loaded slots stay ready, while a refused or missing library goes back to 0 and is tried again,
   so a file put right since then is picked up at the next start. The paths stay too, so the 16
   slots count for the whole process. */
void rt_plc_unload(void)
{
    /* libraries stay mapped for the process; a new start looks them up again */
    for (size_t i = 0; i < sizeof s_loaded / sizeof s_loaded[0]; ++i)
        s_loaded[i].state = s_loaded[i].state == 1 ? 1 : 0;
}
