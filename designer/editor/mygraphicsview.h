#pragma once

#include <QGraphicsView>

// The one view of the central area; it shows the current scene.
class myGraphicsView : public QGraphicsView
{
    Q_OBJECT
public:
    explicit myGraphicsView(QWidget* parent = nullptr)
        : QGraphicsView(parent)
    {
    }
};
