#pragma once

#include "editor/zordercommand.h"

// The one selected item one step down of the stacking order.
class zValueDownChangeCommand : public ZOrderCommand
{
public:
    explicit zValueDownChangeCommand(ZudDrawScene* scene)
        : ZOrderCommand(scene, 2)
    {
    }
};
