#pragma once

#include "controls/trendrecords/trendrecords.h"
#include "editor/controlpreviewdialog.h"

#include <memory>

class DataGroupGenDlg;
class QDataGroupChartXYDlg;
class QGraphicsItem;
class QGraphicsScene;
class QTrendDataGroupAttr;
class SecurityWidget;

// The data group's property dialog: the channel page, the axis page and the
// permissions beside a fixed preview picture. Every OK builds a new control
// from the pages and gives it its chart; the edited control is only read,
// and handed back as it was when the pages changed none of its settings.
class QDataGroup : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QDataGroup(QGraphicsItem* item, QWidget* parent);
    ~QDataGroup() override;

    // The control the last accepted OK built; owned by the dialog.
    QTrendDataGroupAttr* resultItem() const { return m_result.get(); }

    DataGroupGenDlg* genPage = nullptr;
    QDataGroupChartXYDlg* axisPage = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    void loadItem(QTrendDataGroupAttr* control);

    QGraphicsScene* m_scene = nullptr;
    // The edited control's axes: OK keeps what the axis page does not show.
    TrendAxisSettings m_keptAxis;
    std::unique_ptr<QTrendDataGroupAttr> m_result;
    std::unique_ptr<QTrendDataGroupAttr> m_edited;
};

bool runDataGroupDialog(QGraphicsItem* item, QGraphicsItem** result);
