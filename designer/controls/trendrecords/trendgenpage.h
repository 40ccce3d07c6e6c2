#pragma once

#include "controls/common/shownnumber.h"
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
class TrendPlotItem;

// The "ChannelSet" page of the trend chart and X-Y curve dialogs: channels
// with one pen each, data type, sampling, the three addresses and the fill
// colours. It keeps its own copy of these; the dialog copies the members
// into the control it builds after checkAndSave().
class XYTrendGenDlg : public QWidget
{
    Q_OBJECT
public:
    explicit XYTrendGenDlg(QWidget* parent = nullptr);

    // With no control the new-control defaults.
    void loadTrendChart(const TrendPlotItem* control);
    // As loadTrendChart without the direction, ranges shown without
    // trailing zeros.
    void loadXYCurve(const TrendPlotItem* control);
    // Checks the addresses and copies the widgets into the members; false
    // after its message, with the focus on the trigger address.
    bool checkAndSave();
    // Copies the members into a control; the direction only when asked.
    void copyInto(TrendPlotItem& control, bool withDirection) const;

    quint8 spareFlag = 0;
    qint32 channelCount = 1;
    qint32 dataType = 0;
    QList<TrendPen> pens;
    AddrInfo triggerAddr;
    AddrInfo readAddr;
    AddrInfo clearAddr;
    quint8 leftToRight = 1;
    qint32 sampleTime = 1;
    qint32 samplePoints = 60;
    quint8 showPoints = 1;
    quint8 showLines = 1;
    QColor backColor;
    QColor frameColor;
    QColor bottomColor;

    QGroupBox* channelGroup = nullptr;
    QSpinBox* spinCount = nullptr;
    QComboBox* currentChannel = nullptr;
    QLineEdit* minEdit = nullptr;
    QLineEdit* maxEdit = nullptr;
    QComboBox* lineStyle = nullptr;
    QPushButton* showColor = nullptr;
    QGroupBox* positionGroup = nullptr;
    QRadioButton* leftToRightButton = nullptr;
    QRadioButton* rightToLeftButton = nullptr;
    QCheckBox* ifPoint = nullptr;
    QCheckBox* ifLine = nullptr;
    QLineEdit* triggerEdit = nullptr;
    QLineEdit* readEdit = nullptr;
    QLineEdit* clearEdit = nullptr;
    QPushButton* bottomButton = nullptr;
    QPushButton* frameButton = nullptr;
    QPushButton* backButton = nullptr;
    QComboBox* dataTypeBox = nullptr;
    QSpinBox* spinLength = nullptr;
    QSpinBox* spinTime = nullptr;

    void setDataType(int index);
    void lineStyleChanged(int index);
    void maxEdited();
    void minEdited();
    void channelActivated(int index);
    void countChanged(int count);
    void setShowColour(const QColor& colour);

private:
    void load(const TrendPlotItem* control, bool trendChart);
    void fillChannelList(int count);
    TrendPen* currentPen();
    void showRange(const TrendPen& pen);

    bool m_fourDecimals = false;
    // The X-Y curve's: each channel reads a pair of values.
    bool m_pairs = false;
    ShownNumber m_shownMin;
    ShownNumber m_shownMax;
};
