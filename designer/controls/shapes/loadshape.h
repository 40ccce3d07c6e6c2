#pragma once

#include <QDialog>
#include <QSize>
#include <memory>
#include <vector>

class DialogScaler;
class QGraphicsItem;
class ZudDrawScene;

namespace Ui {
class LoadShape;
}

// The shape library picker: shows one scene of a shape library and closes
// with Accepted as soon as a click selects exactly one shape, of which it
// keeps a copy for the caller.
class LoadShape : public QDialog
{
    Q_OBJECT

public:
    // `libraryChoice` 1 reads "android.sk", anything else "shape.sk";
    // `sceneIndex` chooses the scene shown.
    explicit LoadShape(QWidget* parent, int libraryChoice = 0, int sceneIndex = 0);
    ~LoadShape() override;

    void loadLibrary(const QString& fileName);
    // After Accepted: the copy of the picked shape, in no scene. The caller
    // takes it over.
    QGraphicsItem* pickedItem() const { return m_pickedItem; }
    int sceneCount() const { return int(m_scenes.size()); }
    // -1 while no scene is shown.
    int shownSceneIndex() const { return m_sceneIndex; }
    ZudDrawScene* shownScene() const;
    Ui::LoadShape* form() const { return ui.get(); }

public slots:
    void onSelectSingleItem();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<Ui::LoadShape> ui;
    std::vector<std::unique_ptr<ZudDrawScene>> m_scenes;
    int m_sceneIndex = -1;
    int m_requestedIndex = 0;
    std::unique_ptr<DialogScaler> m_scaler;
    QGraphicsItem* m_pickedItem = nullptr;
    QSize m_designSize;
};
