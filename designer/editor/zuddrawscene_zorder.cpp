// Stacking order of the scene's own items.
#include "editor/zuddrawscene.h"

void ZudDrawScene::moveItemZ(QGraphicsItem* item, int mode)
{
    QList<QGraphicsItem*> order = topLevelItems();
    const int n = order.size();
    const int i = order.indexOf(item);
    // Anything that is not one of the scene's own items stays as it is.
    if (i < 0)
        return;
    switch (mode) {
    case 4:
        order.move(i, 0);
        break;
    case 1:
        order.move(i, n - 1);
        break;
    case 3:
        if (i == 0)
            return;
        order.move(i, i - 1);
        break;
    case 2:
        if (i >= n - 1)
            return;
        order.move(i, i + 1);
        break;
    default:
        break;
    }
    // Whole numbers from n down to 1, so that later moves start clean.
    for (int k = 0; k < n; ++k)
        order.at(k)->setZValue(n - k);
    update(QRectF());
}
