#pragma once

#include "items/qitemgroup.h"

#include <QList>
#include <QRectF>
#include <QString>
#include <memory>

class MainWindow;
class QGraphicsItem;
class QTemporaryDir;
class ZudDrawScene;

namespace CommandsFixture {

// A control of a chosen kind: one rectangle child of the given size at (0, 0).
class KindControl : public QItemGroup
{
public:
    explicit KindControl(int kind, const QSizeF& size = QSizeF(100, 50));
    int kindId() const override { return m_kind; }
    QGraphicsItem* Clone() override;

    int m_kind;
    QSizeF m_size;
};

// A main window with a new project of the default model, made through the
// New command, its first screen shown. Message boxes are collected in
// `boxes` instead of shown. `home` must outlive the window.
struct Editor
{
    explicit Editor(QTemporaryDir& home);
    ~Editor();

    ZudDrawScene* scene() const;
    // A basic rectangle added on top of the current scene, movable and selectable.
    QGraphicsItem* addRect(const QRectF& sceneRect);
    // Selects exactly these items of the current scene.
    void select(const QList<QGraphicsItem*>& items);

    std::unique_ptr<MainWindow> window;
    QStringList boxes;
};

} // namespace CommandsFixture
