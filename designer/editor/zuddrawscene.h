#pragma once

#include "app/msgtype.h"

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

    QString sceneName;
    qint8 nSceneKind = 0; // 0 screen, 1 pop-up window, 2 custom keyboard
    QString sBackgroundPicture;
    int nBackgroundSource = 3; // 1: the picture comes from a picture library

signals:
    void Messageout(QString text, MSG_TYPE kind, MsgOutPut* target);
};
