#pragma once

#include "controls/chart/chartpagesupport.h"
#include "controls/common/shownnumber.h"
#include "plc/addrinfo.h"

#include <QWidget>

class ChartItem;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
struct ChartCommonAttr;

// The "BasicSet" page of the bar form: the monitored word and its data
// type, the source range (two constants or two addresses), the display
// range and the two-pole bar. It draws nothing; the bar colour page builds
// the preview when this page emits reDrawBar().
class QChartCommon : public QWidget
{
    Q_OBJECT
public:
    explicit QChartCommon(QWidget* parent = nullptr);

    void selectBar() { forms.select(0); }
    void loadItem(ChartItem* item);
    bool checkAndSave(ChartCommonAttr& record);

    ChartPages::FormButtons forms;
    QLineEdit* Monitor_Address = nullptr;
    QAbstractButton* Monitor_Address_EntryBtn = nullptr;
    QComboBox* Date_type = nullptr;
    QLineEdit* min_numEdit = nullptr;
    QLineEdit* max_numEdit = nullptr;
    QComboBox* range_Combox = nullptr;
    QLineEdit* min_Spinbox = nullptr;
    QLineEdit* max_Spinbox = nullptr;
    QLineEdit* m_sMinlineEdit = nullptr;
    QAbstractButton* m_minAddress_EntryBtn = nullptr;
    QLineEdit* m_sMaxlineEdit = nullptr;
    QAbstractButton* m_maxAddress_EntryBtn = nullptr;
    QCheckBox* twopoles_checkBox = nullptr;
    QLineEdit* twopoles_numEdit = nullptr;

signals:
    void meterclick();
    void donutclick();
    void reDrawBar();

public slots:
    void onGetdataRange(double& min, double& max);

private:
    void dataTypeChanged(int index);
    void rangeTypeChanged(int index);
    void displayRangeEdited();
    void twoPolesClicked(bool checked);

    AddrInfo m_monitor;
    AddrInfo m_sourceMin;
    AddrInfo m_sourceMax;
    ShownNumber m_shownMin;
    ShownNumber m_shownMax;
    ShownNumber m_shownMidpoint;
    bool m_loaded = false;
};
