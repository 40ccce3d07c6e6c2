#pragma once

#include "controls/chart/chartpagesupport.h"
#include "controls/chart/meterdial.h"
#include "controls/common/shownnumber.h"
#include "plc/addrinfo.h"

#include <QWidget>

class ChartItem;
class QAbstractButton;
class QCheckBox;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
struct ChartMeterAttr;

// The "BasicSet" page of the meter form: the monitored word, its data
// type, the display range, the direction and a transparent face. It owns
// the live preview: the dial is rebuilt from `dial` on every change, and
// the meter it built last is the dialog's result in the meter form.
class QChartMeter : public QWidget
{
    Q_OBJECT
public:
    explicit QChartMeter(QWidget* parent = nullptr);

    void selectMeter() { forms.select(2); }
    void loadItem(ChartItem* item);
    bool checkAndSave(ChartMeterAttr& record);
    void rebuildPreview();

    QGraphicsScene* previewScene() const { return m_scene; }
    ChartItem* previewItem() const { return m_preview; }

    // What the dial is drawn from; the dialog's meter slots write into it.
    MeterDialSettings dial;
    QString sName = QStringLiteral("001");
    int scaleFontSize = 12;
    bool transparent = false;

    ChartPages::FormButtons forms;
    QComboBox* datatype_comboBox = nullptr;
    QLineEdit* Monitor_Address = nullptr;
    QAbstractButton* Monitor_Address_EntryBtn = nullptr;
    QComboBox* direction_comboBox_2 = nullptr;
    QLineEdit* min_spinBox = nullptr;
    QLineEdit* max_spinBox = nullptr;
    QCheckBox* Transp_checkBox = nullptr;

signals:
    void commonclick();
    void donutclick();

private:
    void dataTypeChanged(int index);
    void directionChanged(int index);
    void rangeEdited(QLineEdit* edit, double& value);

    AddrInfo m_monitor;
    QGraphicsScene* m_scene = nullptr;
    ChartItem* m_preview = nullptr;
    ShownNumber m_shownMin;
    ShownNumber m_shownMax;
    bool m_loaded = false;
};

// The settings of a new meter, as its pages start.
MeterDialSettings newMeterDial();
