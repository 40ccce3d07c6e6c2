#pragma once

#include "controls/chart/chartattrs.h"
#include "editor/controlpreviewdialog.h"

#include <QVariant>

class ChartItem;
class DonutDlg;
class QChartCmColor;
class QChartCommon;
class QChartMeColor;
class QChartMeter;
class QGraphicsItem;
class SecurityWidget;

// The chart's property dialog: the pages of one form (bar, meter or donut)
// at a time, wired to each other, with the live preview. The edited chart
// is only read. OK checks the pages of the current form and fills the
// preview chart, which the caller takes.
class QChartDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QChartDlg(QGraphicsItem* item, QWidget* parent);
    ~QChartDlg() override;

    ChartItem* resultItem() const { return m_accepted ? m_result : nullptr; }
    int currentForm() const { return m_form; }

    QChartCommon* barPage() const { return m_common; }
    QChartCmColor* barColourPage() const { return m_cmColor; }
    QChartMeter* meterPage() const { return m_meter; }
    QChartMeColor* meterColourPage() const { return m_meColor; }
    DonutDlg* donutPage() const { return m_donut; }
    SecurityWidget* securityPage() const { return m_security; }

public slots:
    void reload_common();
    void reload_tabwidget();
    void reload_Donut();
    void setMeterPointColor();
    void setMeterBackColor();
    void setMeterScaleColor();
    void reDrawMeter();
    void confyButton();

protected:
    void acceptForm() override { confyButton(); }

private:
    void loadItem(ChartItem* copy);
    void switchForm(int form);
    // The meter colour page's scale settings into the meter page's dial.
    void copyScaleSettings();

    QChartCommon* m_common = nullptr;
    QChartCmColor* m_cmColor = nullptr;
    DonutDlg* m_donut = nullptr;
    QChartMeter* m_meter = nullptr;
    QChartMeColor* m_meColor = nullptr;
    SecurityWidget* m_security = nullptr;
    // Start as the edited chart's records, so that what no page shows stays.
    ChartCommonAttr m_commonAttr;
    ChartMeterAttr m_meterAttr;
    ChartDonutAttr m_donutAttr;
    QString m_name;
    QVariant m_code;
    ChartItem* m_result = nullptr;
    int m_form = 0; // 0 bar, 2 meter, 3 donut
    bool m_accepted = false;
};

bool runChartDialog(QGraphicsItem* item, QGraphicsItem** result);
