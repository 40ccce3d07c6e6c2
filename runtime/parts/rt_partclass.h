#pragma once
/* One const class per part type: how its record is built, how it is shown
 * and refreshed, what a touch does to it, and (its kind) how the values of
 * its addresses reach it. The refresh, the touch dispatch and the screen
 * loader read the class; the link and the local sampling read its kind
 * through the lookup registered below the parts (rt_partkind.h). */
#include "rt_partkind.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

enum {
    RT_PC_BUTTON = 1u << 0, /* shown through a kit button */
    RT_PC_CHILD_WINDOW = 1u << 1, /* shown in a window of its own */
    RT_PC_DROPDOWN = 1u << 2, /* shown in its drop-down list widget */
    RT_PC_OPERATED = 1u << 3, /* its operation condition is checked */
    RT_PC_INNER_TOUCH = 1u << 4, /* a press on a part around it reaches it */
};

#define RT_PC_MAX_LINKS 9

typedef struct rt_part_class
{
    uint8_t type;
    const char* name;
    uint32_t flags;
    /* The record: bytes taken from the control record, the record offsets
     * of the compiled addresses the link and the sampling fill (up to the
     * first 0), and what the record's own fields add to them (NULL:
     * nothing). */
    uint16_t copy;
    uint16_t links[RT_PC_MAX_LINKS];
    void (*built)(uint8_t* p);
    /* First showing of a visible part, after its button or list shows. */
    void (*first_show)(int part, int popup);
    /* The refresh step of a visible part. */
    void (*draw)(int part, int popup);
    /* Touches the screen hands to the part. */
    void (*press)(int part);
    void (*release)(int part);
    /* A release the screen does not handle still ends the press look. */
    void (*release_look)(int part);
    /* The record offset of the compiled address whose value the part shows
     * (its state, bar, needle, knob, selection...), 0 for none; shown_by
     * gives it where the record's mode chooses it. A value the panel holds
     * none of from a PLC is marked over the part by the refresh. Numeric
     * and text displays mark it in their text and name none here. */
    uint16_t shown;
    uint16_t (*shown_by)(const uint8_t* p);
    /* Record offsets of the permission's press time: its on byte and its
     * u16 milliseconds (0: the kind has none). A touch acts only once held
     * that long. */
    uint16_t press_on, press_ms;
    rt_part_kind_t kind;
} rt_part_class_t;

/* The class of a type; NULL for a type of no class. */
const rt_part_class_t* rt_part_class(int type);
/* The kinds of the classes, for rt_set_part_kinds. */
const rt_part_kind_t* rt_part_kind_of(int type);

#ifdef __cplusplus
}
#endif
