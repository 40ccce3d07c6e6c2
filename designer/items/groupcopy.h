#pragma once

class QItemGroup;

// Copies of a group's children into another group, in their order: shapes
// by their copies, the SVG picture rebuilt from its name, pixmaps by
// theirs; the copies are not selectable. A control's Clone starts here.
void copyGroupChildren(const QItemGroup& from, QItemGroup& to);
