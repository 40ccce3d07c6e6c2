#pragma once

#include "editor/controlpreviewdialog.h"

#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class QXYTrendChartXYDlg;
class SecurityWidget;
class TrendPlotItem;
class XYTrendGenDlg;

// The one plan of the trend chart and X-Y curve dialogs: the channel page,
// the axis page and the permissions beside a fixed preview picture. An OK
// that changed a setting builds a new control from the pages and gives it
// its frame; one that changed none hands back a copy of the edited
// control, which is only read.
class TrendPlotDialog : public ControlPreviewDialog
{
    Q_OBJECT
public:
    ~TrendPlotDialog() override;

    // The control the last accepted OK built; owned by the dialog.
    TrendPlotItem* resultItem() const { return m_result.get(); }

    XYTrendGenDlg* genPage = nullptr;
    QXYTrendChartXYDlg* axisPage = nullptr;
    SecurityWidget* security = nullptr;

protected:
    enum class Form { TrendChart, XYCurve };
    TrendPlotDialog(Form form, QGraphicsItem* item, QWidget* parent);
    void acceptForm() override;
    // A control with its constructor defaults, of the dialog's kind.
    virtual TrendPlotItem* newControl() const = 0;

private:
    bool checkChannels();
    bool checkAxis(double minimum, double maximum);

    Form m_form;
    TrendPlotItem* m_opened = nullptr;
    QGraphicsScene* m_scene = nullptr;
    std::unique_ptr<TrendPlotItem> m_result;
};
