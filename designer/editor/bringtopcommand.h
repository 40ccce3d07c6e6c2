#pragma once

#include "editor/zordercommand.h"

// The one selected item to the top of the stacking order.
class bringtopCommand : public ZOrderCommand
{
public:
    explicit bringtopCommand(ZudDrawScene* scene)
        : ZOrderCommand(scene, 4)
    {
    }
};
