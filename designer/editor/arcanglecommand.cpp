/*
 * Swaps one arc between the angle pair passed in and the pair read from the arc at construction,
 * so the command must be built after the angles have changed.
 */
#include "editor/arcanglecommand.h"

#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"
#include "items/qarcitem.h"

ArcAngleCommand::ArcAngleCommand(
    ZudDrawScene* scene, QArcItem* arc, double oldStart, double oldSpan)
    : m_scene(scene)
    , m_arc(arc)
    , m_oldStart(oldStart)
    , m_oldSpan(oldSpan)
{
    if (arc) {
        m_newStart = arc->startAngle();
        m_newSpan = arc->spanAngle();
    }
}

void ArcAngleCommand::apply(double start, double span)
{
    if (m_arc) {
        m_arc->setStartAngle(start);
        m_arc->setSpanAngle(span);
    }
    // Runs for a null arc too: the scene is still presented as modified.
    CommandSupport::presentShapeEdit(m_scene, m_arc);
}

void ArcAngleCommand::redo()
{
    if (m_scene.gone())
        return;
    apply(m_newStart, m_newSpan);
}

void ArcAngleCommand::undo()
{
    if (m_scene.gone())
        return;
    apply(m_oldStart, m_oldSpan);
}
