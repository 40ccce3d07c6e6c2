#pragma once

#include "controls/chart/chartattrs.h"
#include "controls/chart/chartpagesupport.h"
#include "controls/common/shownnumber.h"
#include "plc/addrinfo.h"

#include <QWidget>

class ChartItem;
class QAbstractButton;
class QComboBox;
class QGraphicsScene;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;

// The "BasicSet" page of the donut form: the monitored word, its data type
// and range, the ring or arc with its angles, radius, line and alpha. It
// builds the live preview, the dialog's result in the donut form.
class DonutDlg : public QWidget
{
    Q_OBJECT
public:
    explicit DonutDlg(QWidget* parent = nullptr);

    void selectRing() { forms.select(3); }
    void loadItem(ChartItem* item);
    bool checkAndSave(ChartDonutAttr& record);
    void rebuildPreview();
    void SetLineColor(const QColor& colour);

    QGraphicsScene* previewScene() const { return m_scene; }
    ChartItem* previewItem() const { return m_preview; }
    // The working values; angles in whole degrees.
    const ChartDonutAttr& working() const { return m_work; }

    ChartPages::FormButtons forms;
    QComboBox* Date_type = nullptr;
    QLineEdit* Monitor_Address = nullptr;
    QAbstractButton* Monitor_Address_EntryBtn = nullptr;
    QLineEdit* min_spinBox = nullptr;
    QLineEdit* max_spinBox = nullptr;
    QRadioButton* drawCirclecRadio = nullptr;
    QRadioButton* drawArcRadio = nullptr;
    QComboBox* LineType = nullptr;
    QComboBox* LineWidth = nullptr;
    QLineEdit* radiusEdit = nullptr;
    QLineEdit* radiusStarAngle = nullptr;
    QLineEdit* radiusAngle = nullptr;
    QSpinBox* m_Alpha = nullptr;
    QPushButton* LineColorBtn = nullptr;
    QComboBox* Load_LineWid = nullptr;

signals:
    void commonclick();
    void meterclick();

private:
    void dataTypeChanged(int index);
    // A change the preview shows, once the page is ready.
    template <typename F> void edit(F change);
    // The ring's radius as the compile gives it to the panel.
    void showRadius(const ChartItem* item);

    ChartDonutAttr m_work;
    AddrInfo m_monitor;
    QGraphicsScene* m_scene = nullptr;
    ChartItem* m_preview = nullptr;
    ShownNumber m_shownMin;
    ShownNumber m_shownMax;
    bool m_ready = false;
};
