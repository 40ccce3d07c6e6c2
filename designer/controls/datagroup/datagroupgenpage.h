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

    qint32 channelCount = 1;
    qint32 dataType = 0;
    QList<TrendPen> pens;
    AddrInfo triggerAddr;
    AddrInfo readAddr;
    AddrInfo sampleAddr;
    bool leftToRight = true;
    qint32 sampleMode = 0;
    qint32 sampleCount = 100;
    bool drawPoint = true;
    bool drawLine = true;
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

    void countChanged(int count);
    void channelActivated(int index);
    void lineStyleChanged(int index);
    void setShowColour(const QColor& colour);
    void sampleModeChanged(int index);

signals:
    void updateDataType(int dataType);

private:
    TrendPen* currentPen();
    void showPen(const TrendPen& pen);
    void showSampleMode();
};
