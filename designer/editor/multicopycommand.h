#pragma once

#include "editor/pastecommand.h"

// The copies a multiple copy made, pushed right after they were placed.
// Unlike pasted items they come back on a redo without being selected.
class multiCopyCommand : public pasteCommand
{
public:
    using pasteCommand::pasteCommand;

    void redo() override { placeAgain(false); }
};
