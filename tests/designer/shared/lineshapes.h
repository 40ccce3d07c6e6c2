#pragma once

#include "items/controlkind.h"
#include "items/graphicsmultipathitem.h"
#include "items/graphicspathitemext.h"

#include <QList>
#include <memory>

// The codes of the registry's line shapes: every kind whose item is a path of
// segments (straight lines, polylines, free lines and curves).
inline QList<int> lineShapeCodes()
{
    QList<int> codes;
    for (int code : ControlKinds::codes()) {
        const ControlKind* kind = ControlKinds::find(code);
        if (!kind || !kind->create)
            continue;
        std::unique_ptr<QGraphicsItem> probe(kind->create());
        if (dynamic_cast<GraphicsPathItemExt*>(probe.get())
            || dynamic_cast<GraphicsMultiPathItem*>(probe.get()))
            codes.append(code);
    }
    return codes;
}
