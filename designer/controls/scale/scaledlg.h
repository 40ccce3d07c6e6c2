#pragma once

#include "controls/scale/scaleitem.h"
#include "editor/controlpreviewdialog.h"

#include <memory>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGraphicsItem;
class QGraphicsScene;
class QLineEdit;
class QSpinBox;
struct ScaleBuild;

// The scale's property dialog. Every change rebuilds the scale in the
// preview (the scale builder); OK stores the page's settings in the last
// one, which the caller copies onto the screen. An OK that leaves the
// stored settings as they are hands back the edited scale itself.
class qScale : public ControlPreviewDialog
{
    Q_OBJECT
public:
    qScale(QGraphicsItem* item, QWidget* parent);
    ~qScale() override;

    CalibrationItem* resultItem() const { return m_result; }

    // The font size list runs 5, 6, .. 20; a new scale takes 16.
    static constexpr int kSmallestFontSize = 5;
    static constexpr int kFontSizes = 16;
    static constexpr int kDefaultFontSizeIndex = 11;
    // The entry a stored scale shows: its index when in the list, else its
    // size text brought into the list, else the default.
    static int fontSizeIndex(const ScaleAttr& attr);

    QComboBox* fontSize = nullptr;
    QComboBox* textDirection = nullptr;
    QPushButton* textColour = nullptr;
    QPushButton* lineColour = nullptr;
    QSpinBox* mainTicks = nullptr;
    QSpinBox* subTicks = nullptr;
    QCheckBox* showText = nullptr;
    QLineEdit* minEdit = nullptr;
    QLineEdit* maxEdit = nullptr;
    QComboBox* decimals = nullptr;
    QButtonGroup* position = nullptr;

    // The builder: a new scale from the page, shown in the preview.
    void onDrawScales();
    // The page's settings as the record stores them.
    void saveAttr(ScaleAttr& record) const;

protected:
    void acceptForm() override;

private:
    void buildPage();
    void initDefaults();
    void loadAttr(const ScaleAttr& attr);
    void positionChanged(int id);
    void enableLabelWidgets(bool on);
    ScaleBuild pageBuild() const;

    QList<QWidget*> m_labelWidgets;
    QGraphicsScene* m_scene = nullptr;
    CalibrationItem* m_result = nullptr;
    // The edited scale: what the page does not show stays as it was.
    std::unique_ptr<CalibrationItem> m_edited;
    ScaleAttr m_record;
    bool m_loaded = false;
};

bool runScaleDialog(QGraphicsItem* item, QGraphicsItem** result);
