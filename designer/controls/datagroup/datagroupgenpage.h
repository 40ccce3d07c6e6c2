#pragma once

#include "controls/trendrecords/trendrecords.h"
#include "plc/addrinfo.h"

#include <QColor>
#include <QList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTrendDataGroupAttr;

// The data group's "ChannelSet" page: the channel's pen, the data type, the
// sampling, the trigger and read addresses and the fill colours. It keeps its
// own copy of these; the dialog copies them into the control it builds after
// checkAndSave().
class DataGroupGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit DataGroupGenDlg(QWidget* parent = nullptr);

    // With no control the new-control defaults.
    void loadItem(const QTrendDataGroupAttr* control);
    // Checks the addresses and takes the widgets into the members; false
    // after its message with the focus on the refused address.
    bool checkAndSave();
    // The members into a control.
    void copyInto(QTrendDataGroupAttr& control) const;
    void fillChannelCombo(int count);

    qint32 nChannelCount = 1;
    qint32 nDataType = 0;
    QList<TrendPen> pens;
    AddrInfo triggerAddr;
    AddrInfo readAddr;
    AddrInfo sampleAddr;
    bool bLeftToRight = true;
    qint32 nSampleMode = 0;
    qint32 nSampleCount = 100;
    bool bDrawPoint = true;
    bool bDrawLine = true;
    QColor backColor;
    QColor frameColor;
    QColor bottomColor;

    QComboBox* CB_CurrentValue = nullptr;
    QSpinBox* spinCount = nullptr;
    QComboBox* CB_lineStyle = nullptr;
    QPushButton* PB_showColor = nullptr;
    QLineEdit* LE_Max = nullptr;
    QLineEdit* LE_Min = nullptr;
    QGroupBox* groupBox_Postion = nullptr;
    QRadioButton* RB_LeftToRight = nullptr;
    QRadioButton* Rb_RightToLeft = nullptr;
    QCheckBox* CK_IfPoint = nullptr;
    QCheckBox* CK_IfLine = nullptr;
    QLineEdit* LE_TriggerAddr = nullptr;
    QLineEdit* LE_ReadAddr = nullptr;
    QPushButton* PB_BottomColor = nullptr;
    QPushButton* PB_BackGroundColor = nullptr;
    QPushButton* PB_FrameColor = nullptr;
    QComboBox* comboBox_dataType = nullptr;
    QComboBox* comboBox_Sample = nullptr;
    QSpinBox* m_SampleNum_SpinBox = nullptr;
    QLineEdit* m_SampleAddrLineEdit = nullptr;
    QAbstractButton* m_SampleAddr_EntryBtn = nullptr;

    void on_spinCount_valueChanged(int count);
    void on_CB_CurrentValue_activated(int index);
    void on_CB_lineStyle_currentIndexChanged(int index);
    void OnSetShowColor(const QColor& colour);
    void on_comboBox_Sample_currentIndexChanged(int index);

signals:
    void updateDataType(int dataType);

private:
    TrendPen* currentPen();
    void showPen(const TrendPen& pen);
    void showSampleMode();
};
