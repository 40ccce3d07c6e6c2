#pragma once

#include "editor/zordercommand.h"

// The one selected item one step up of the stacking order.
class zValueUpChangeCommand : public ZOrderCommand
{
public:
    explicit zValueUpChangeCommand(ZudDrawScene* scene)
        : ZOrderCommand(scene, 3)
    {
    }
};
