/*
 * Creates the shared hooks on first use; they start out empty.
 */
#include "editor/placementhooks.h"

PlacementHooks& PlacementHooks::instance()
{
    static PlacementHooks hooks;
    return hooks;
}
