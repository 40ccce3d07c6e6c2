#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class SlideSwitchItem;

// The scale settings of a slide switch: ticks, axis and labels. The
// dialog fills it from the switch it edits and writes it back on OK; it is
// not one of the dialog's tabs, since neither the editor's shape nor the
// panel draws a scale yet, so the settings pass through unchanged.
class SlideSwitchScaleWidget : public QWidget
{
    Q_OBJECT
public:
    explicit SlideSwitchScaleWidget(QWidget* parent = nullptr);

    void loadFromItem(const SlideSwitchItem* item);
    // Writes the page into the switch; false without one.
    bool storeToItem(SlideSwitchItem* item) const;

    QCheckBox* checkBox_showScale = nullptr;
    QCheckBox* checkBox_showAxis = nullptr;
    QGroupBox* groupBox_Style = nullptr;
    QSpinBox* spinBox_MScaleCount = nullptr;
    QPushButton* pbtn_MScaleColor = nullptr;
    QSpinBox* spinBox_MScaleLen = nullptr;
    QLabel* label_MScaleW = nullptr;
    QSpinBox* spinBox_MScaleW = nullptr;
    QSpinBox* spinBox_SScaleCount = nullptr;
    QPushButton* pbtn_SScaleColor = nullptr;
    QSpinBox* spinBox_SScaleLen = nullptr;
    QLabel* label_SScaleW = nullptr;
    QSpinBox* spinBox_SScaleW = nullptr;
    QGroupBox* groupBox_ScaleText = nullptr;
    QComboBox* cbx_fontSize = nullptr;
    QSpinBox* spinBox_Total = nullptr;
    QSpinBox* spinBox_decimal = nullptr;
    QPushButton* pbtn_textColor = nullptr;
};
