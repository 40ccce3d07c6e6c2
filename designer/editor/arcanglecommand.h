#pragma once

#include "editor/commandsupport.h"

#include <QUndoCommand>

class QArcItem;
class ZudDrawScene;

// The start and span angles of one arc, changed by its angle handles. Built
// after the drag with the angles from before; redo and undo re-apply them.
class ArcAngleCommand : public QUndoCommand
{
public:
    ArcAngleCommand(ZudDrawScene* scene, QArcItem* arc, double oldStart, double oldSpan);

    void undo() override;
    void redo() override;

    SceneRef m_scene;
    QArcItem* m_arc = nullptr;
    double m_oldStart = 0;
    double m_oldSpan = 0;
    double m_newStart = 0;
    double m_newSpan = 0;

private:
    void apply(double start, double span);
};
