#pragma once

#include "controls/common/staterecords.h"

#include <QWidget>

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The multi-state page: what a touch does to a word that steps through
// states, where the state is read and written, and how many states there are.
class QMStateBtn : public QWidget
{
    Q_OBJECT
public:
    explicit QMStateBtn(QWidget* parent = nullptr);

    bool saveToSwitch();
    void loadFromSwitch(const MultiStateAttr& record);
    const MultiStateAttr& record() const { return m_record; }

    QComboBox* CB_DataType = nullptr;
    QLineEdit* LE_Monitor = nullptr;
    QCheckBox* CK_ASSame = nullptr;
    QLineEdit* LE_WriteAddr = nullptr;
    QPushButton* PB_WriteAddr = nullptr;
    QSpinBox* SP_TotalNO = nullptr;
    QButtonGroup* buttonGroup = nullptr;

signals:
    void StatusCountChanged(int count);

public slots:
    void on_SP_TotalNO_valueChanged(int n);

private slots:
    void on_CK_ASSame_clicked(bool checked);
    void on_PB_MonitorAddr_clicked();
    void on_PB_WriteAddr_clicked();
    void on_CB_DataType_currentIndexChanged(int index);
    void on_LE_Monitor_textChanged(const QString& text);

private:
    int fixedType(int type, const AddrInfo& a) const;

    MultiStateAttr m_record;
    AddrInfo m_monitor;
    AddrInfo m_write;
    QVector<double> m_values;
};
