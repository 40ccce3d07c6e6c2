#pragma once

class QGraphicsItem;

// Independent copies of items, for paste, the create commands, the shape
// dialogs and the screen copy. The copy has no parent and is not
// selectable; it carries the source's attribute list, item code and name.
// `out` is null when the source's type has no copy.
void copyItem(QGraphicsItem*& out, QGraphicsItem* source);
// The same for the plain shapes, pictures and groups (types 65551..65563).
void copyShapeItem(QGraphicsItem*& out, QGraphicsItem* source);
