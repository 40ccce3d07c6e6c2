#pragma once

#include "controls/common/staterecords.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;

// The screen switch page: change the screen, go back, open or close a
// window, and optionally change the user level.
class ScreenWidget : public QWidget
{
    Q_OBJECT
public:
    explicit ScreenWidget(QWidget* parent = nullptr);

    void load(const ScreenOperation& record);
    bool save();
    const ScreenOperation& record() const { return m_record; }

    QComboBox* comboBox_operType = nullptr;
    QComboBox* comboBox_ScreenIndex = nullptr;
    QLabel* label_4 = nullptr;
    QCheckBox* checkBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QComboBox* comboBox_UserLevel = nullptr;

private slots:
    void on_comboBox_operType_currentIndexChanged(int index);

private:
    ScreenOperation m_record;
};
