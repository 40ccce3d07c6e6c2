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

    QComboBox* currentChannel = nullptr;
    QSpinBox* spinCount = nullptr;
    QComboBox* lineStyle = nullptr;
    QPushButton* showColor = nullptr;
    QLineEdit* maxEdit = nullptr;
    QLineEdit* minEdit = nullptr;
    QGroupBox* positionGroup = nullptr;
    QRadioButton* leftToRightButton = nullptr;
    QRadioButton* rightToLeftButton = nullptr;
    QCheckBox* ifPoint = nullptr;
    QCheckBox* ifLine = nullptr;
    QLineEdit* triggerEdit = nullptr;
    QLineEdit* readEdit = nullptr;
    QPushButton* bottomButton = nullptr;
    QPushButton* backButton = nullptr;
    QPushButton* frameButton = nullptr;
    QComboBox* dataTypeBox = nullptr;
    QComboBox* sampleBox = nullptr;
    QSpinBox* sampleCountBox = nullptr;
    QLineEdit* sampleEdit = nullptr;
    QAbstractButton* sampleButton = nullptr;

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
