#pragma once

#include "controls/common/staterecords.h"

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class SwitchItem;

// The indicator page of the switch dialog: whether and how the switch
// shows the state of an address, by one bit (two states) or by a word
// value (N states).
class Monitorwidget : public QWidget
{
    Q_OBJECT
public:
    explicit Monitorwidget(QWidget* parent = nullptr);

    void setMonitorChecked(bool checked);
    void enableMonitoring();
    void disableMonitoring();
    void hideWordGroup();
    void showWordGroup();
    void setSameAddressDisabled(bool disabled);
    void setBitAddressKind(int kind);
    void followWriteAddress(const QString& text);
    void setSwitchType(int type);
    void loadFromItem(SwitchItem* item);
    bool save();
    const StateMonitorAttr& record() const { return m_attr; }

    QGroupBox* groupBox = nullptr;
    QGroupBox* group_bit = nullptr;
    QComboBox* comboBox_bitAddr = nullptr;
    QLabel* label_2 = nullptr;
    QSpinBox* spinBox_bitIndex = nullptr;
    QLineEdit* edit_bitAddr = nullptr;
    QPushButton* btn_bitAddr = nullptr;
    QCheckBox* check_sameBit = nullptr;
    QGroupBox* group_word = nullptr;
    QComboBox* combo_dataType = nullptr;
    QLineEdit* edit_wordAddr = nullptr;
    QPushButton* btn_wordAddr = nullptr;
    QCheckBox* check_sameWord = nullptr;
    QSpinBox* spin_statusCount = nullptr;
    QPushButton* btn_customValue = nullptr;
    QVector<double> m_values;

signals:
    void StatusCountChanged(int count);
    void signalBitLamp();
    void signalSetCheckSame(int);

public slots:
    void on_groupBox_clicked(bool checked);
    void on_group_bit_clicked(bool checked);
    void on_group_word_clicked(bool checked);

private slots:
    void on_check_sameBit_stateChanged(int state);
    void on_check_sameWord_stateChanged(int state);
    void on_comboBox_bitAddr_currentIndexChanged(int index);
    void on_combo_dataType_currentIndexChanged(int index);
    void on_btn_bitAddr_clicked();
    void on_btn_wordAddr_clicked();
    void on_spin_statusCount_valueChanged(int n);
    void on_btn_customValue_clicked();

private:
    int fixedType(int type) const;

    AddrInfo m_addr;
    StateMonitorAttr m_attr;
    int m_nSwitchType = 0;
    SwitchItem* m_item = nullptr;
    bool m_bMonitorAllowed = true;
    bool m_bLoaded = true;
};
