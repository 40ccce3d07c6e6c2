#pragma once

#include "app/msgtype.h"

#include <QGraphicsItem>
#include <QGraphicsScene>

// The scene of one screen, pop-up window or custom keyboard.
class ZudDrawScene : public QGraphicsScene
{
    Q_OBJECT
public:
    explicit ZudDrawScene(QObject* parent = nullptr)
        : QGraphicsScene(parent)
    {
    }

    // The items without a parent item, bottom to top, leaving out the
    // editor's handle squares and lock markers.
    QList<QGraphicsItem*> topLevelItems() const
    {
        QList<QGraphicsItem*> result;
        const auto all = items(Qt::AscendingOrder);
        for (QGraphicsItem* item : all) {
            const int t = item->type();
            if (!item->parentItem() && t != QGraphicsItem::UserType + 999
                && t != QGraphicsItem::UserType + 1000)
                result.append(item);
        }
        return result;
    }

    QString sceneName;
    qint8 nSceneKind = 0; // 0 screen, 1 pop-up window, 2 custom keyboard
    QString sBackgroundPicture;
    int nBackgroundSource = 3; // 1: the picture comes from a picture library

signals:
    void Messageout(QString text, MSG_TYPE kind, MsgOutPut* target);
};
