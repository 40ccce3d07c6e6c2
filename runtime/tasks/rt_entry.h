#pragma once
/* Process entry of the simulation programs. */
#include "rt_globals.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Runs the panel for a build: reads "compile/..." from the current folder and
 * the glyph file from the program folder (the parent of the executable's
 * folder). Returns the exit code. */
int rt_main(const rt_variant_t* variant);

#ifdef __cplusplus
}
#endif
