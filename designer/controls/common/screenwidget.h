#pragma once

#include "controls/switch/staterecords.h"

#include <QWidget>

class DialogScaler;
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

    // Names of the project's scenes of a kind (0 screen, 1 window), in list order.
    static QStringList sceneNames(int kind);
    // Position of the first scene of that name in the project's list; -1 none.
    static int scenePosition(const QString& name);

    QComboBox* comboBox_operType = nullptr;
    QComboBox* comboBox_ScreenIndex = nullptr;
    QLabel* label_4 = nullptr;
    QCheckBox* checkBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QComboBox* comboBox_UserLevel = nullptr;

private slots:
    void on_comboBox_operType_currentIndexChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    DialogScaler* m_scaler = nullptr;
    ScreenOperation m_record;
};
