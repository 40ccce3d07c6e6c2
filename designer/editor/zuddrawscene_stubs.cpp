// Empty bodies of scene operations that are declared but not built yet.
// Whoever builds one deletes its body here in the same edit.
#include "editor/zuddrawscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QKeyEvent>

// ---- interaction ----

// ---- clipboard, dividers, arrange ----

// ---- drawing tools ----
void ZudDrawScene::toolDoubleClick(QGraphicsSceneMouseEvent*) { }

// ---- undo and commands ----
