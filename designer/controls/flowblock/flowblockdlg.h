#pragma once

#include "controls/flowblock/flowblockitem.h"
#include "editor/controlpreviewdialog.h"

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
class QRadioButton;
class QSpinBox;
class SecurityWidget;

// The flow block's appearance page: trigger bit, five colours, pattern,
// direction, block count, speed, orientation and outline. Every change
// that shows asks for a new preview (DrawFlow).
class QFlowBlockGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QFlowBlockGenDlg(QWidget* parent = nullptr);

    void loadItem(const FlowBlockItem* item);
    // Writes the page into the record; false when the trigger bit is refused.
    bool saveItem(FlowBlockAttr& record);
    // What the preview draws: the page's settings as far as they show.
    FlowBlockAttr shown() const;
    void chooseColour(QPushButton* swatch);
    void onOrientation(bool vertical);

    QLineEdit* triggerEdit = nullptr;
    QAbstractButton* triggerButton = nullptr;
    QPushButton* flowFront = nullptr;
    QPushButton* flowBack = nullptr;
    QPushButton* pipeFront = nullptr;
    QPushButton* pipeBack = nullptr;
    QPushButton* frame = nullptr;
    QComboBox* patternBox = nullptr;
    QComboBox* directionBox = nullptr;
    QSpinBox* countBox = nullptr;
    QRadioButton* low = nullptr;
    QRadioButton* middle = nullptr;
    QRadioButton* high = nullptr;
    QRadioButton* horizontal = nullptr;
    QRadioButton* vertical = nullptr;
    QCheckBox* noFrameBox = nullptr;
    QButtonGroup* displayGroup = nullptr;
    QButtonGroup* speedGroup = nullptr;

signals:
    void DrawFlow();

private:
    void fillDirections(bool vertical, bool edited);

    AddrInfo m_trigger;
    bool m_ready = false;
};

// The flow block's property dialog: a fresh control is built in the
// preview for every change of the page; OK writes the settings into it.
class qFlowBlock : public ControlPreviewDialog
{
    Q_OBJECT
public:
    qFlowBlock(QGraphicsItem* item, QWidget* parent);
    ~qFlowBlock() override;

    FlowBlockItem* resultItem() const { return m_item; }
    void onDrawFlow();

    QFlowBlockGenDlg* page = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    QGraphicsScene* m_scene = nullptr;
    FlowBlockItem* m_item = nullptr;
    FlowBlockAttr m_settings;
};

bool runFlowBlockDialog(QGraphicsItem* item, QGraphicsItem** result);
