#pragma once

#include "editor/zordercommand.h"

// The one selected item to the bottom of the stacking order.
class bringBottomCommand : public ZOrderCommand
{
public:
    explicit bringBottomCommand(ZudDrawScene* scene)
        : ZOrderCommand(scene, 1)
    {
    }
};
