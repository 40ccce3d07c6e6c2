/*
 * Offers the shapes of a library file for picking. The constructor reads the library into m_scenes
 * and shows one of the scenes; a click there arrives as SingleClickItem in onSelectSingleItem(),
 * which copies the selected shape and accepts the dialog. The scenes belong to the dialog, so the
 * caller gets a copy that outlives them.
 */
#include "controls/shapes/loadshape.h"

#include "base/apppaths.h"
#include "base/dialogscaler.h"
#include "base/uilanguage.h"
#include "controls/shapes/shapedlgsupport.h"
#include "controls/shapes/shapelibrary.h"
#include "editor/commandsupport.h"
#include "editor/zuddrawscene.h"
#include "items/itemcopy.h"
#include "ui_loadshape.h"

#include <QDebug>
#include <QScrollBar>

LoadShape::LoadShape(QWidget* parent, int libraryChoice, int sceneIndex)
    : QDialog(parent)
    , ui(std::make_unique<Ui::LoadShape>())
    , m_requestedIndex(sceneIndex)
{
    ui->setupUi(this);
    setWindowTitle(bEnglishUi ? QStringLiteral("Shape") : QStringLiteral("外形"));
    ui->graphicsView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    loadLibrary(AppPaths::programFile(ShapeLibrary::fileName(libraryChoice)));
    m_scaler = std::make_unique<DialogScaler>(this);
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
    m_designSize = size();
}

LoadShape::~LoadShape()
{
    // The scenes are members and are destroyed before the view, a child widget that the base class
    // deletes. Detaching first keeps the view off a dying scene.
    ui->graphicsView->setScene(nullptr);
}

ZudDrawScene* LoadShape::shownScene() const
{
    return m_sceneIndex >= 0 ? m_scenes.at(size_t(m_sceneIndex)).get() : nullptr;
}

void LoadShape::loadLibrary(const QString& fileName)
{
    // The view lets go of its scene before read() refills the list that owns it.
    ui->graphicsView->setScene(nullptr);
    m_sceneIndex = -1;
    QString error;
    if (!ShapeLibrary::read(fileName, m_scenes, &error)) {
        // No message: the picker simply offers nothing to pick.
        qWarning() << "Shape library not read:" << error;
        return;
    }
    for (const auto& scene : m_scenes)
        connect(scene.get(), &ZudDrawScene::SingleClickItem, this, &LoadShape::onSelectSingleItem);
    if (!m_scenes.empty()) {
        // An index past the list shows the first scene.
        const bool inList = m_requestedIndex >= 0 && m_requestedIndex < sceneCount();
        // With three scenes, a request for 2 shows scene 2, while 5 or -1 shows scene 0.
        m_sceneIndex = inList ? m_requestedIndex : 0;
        ui->graphicsView->setScene(shownScene());
    }
    QScrollBar* bar = ui->graphicsView->verticalScrollBar();
    bar->setMinimum(bar->pageStep());
}

void LoadShape::onSelectSingleItem()
{
    ZudDrawScene* scene = shownScene();
    // Once a shape is picked, further clicks are ignored, so the copy meant for the caller is not
    // overwritten and lost.
    if (!scene || m_pickedItem)
        return;
    QList<QGraphicsItem*> selected;
    const auto all = scene->selectedItems();
    for (QGraphicsItem* item : all) {
        // Items that exist only for the editor do not count, so a shape selected along with them
        // is still a single pick.
        if (!CommandSupport::isEditorOnly(item))
            selected.append(item);
    }
    if (selected.size() != 1)
        return;
    // If no copy comes back, the dialog stays open and another click can try again.
    copyItem(m_pickedItem, selected.first());
    if (m_pickedItem)
        accept();
}

void LoadShape::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShapeDlg::keepDesignSize(this, m_scaler.get(), m_designSize);
}
