#pragma once

#include "controls/alarmlist/alarmdisplaysettings.h"
#include "editor/controlpreviewdialog.h"

#include <QVector>
#include <memory>

class AlarmListItem;
class QAlarmControlGenDlg;
class QGraphicsItem;
class QGraphicsScene;
class SecurityWidget;

// The property dialog of both alarm lists. It never changes the control it
// is opened on: OK builds a whole new control (frame, title bar, headings,
// row and column lines) from the page's settings, keeping the column and
// row proportions of the edited control where their counts are unchanged.
// Where the page changed no setting, OK hands back the edited control.
class AlarmListDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    // `displayKind`: 1 the alarm display, 2 the history alarm display.
    AlarmListDlg(QGraphicsItem* item, int displayKind, QWidget* parent = nullptr);
    ~AlarmListDlg() override;

    AlarmListItem* resultItem() const { return m_result; }
    QAlarmControlGenDlg* page() const { return m_page; }
    SecurityWidget* securityPage() const { return m_security; }

    // The control the settings describe, laid out on the given column and
    // row edges when their counts fit (else on equal columns and 25-unit rows).
    static AlarmListItem* buildDisplayItem(int displayKind, const AlarmDisplaySettings& s,
        QVector<double> columnEdges, QVector<double> rowEdges);

protected:
    void acceptForm() override;

private:
    void initPages(AlarmListItem* clone);

    int m_displayKind;
    AlarmListItem* m_result = nullptr;
    std::unique_ptr<AlarmListItem> m_edited;
    QGraphicsScene* m_scene = nullptr;
    QAlarmControlGenDlg* m_page = nullptr;
    SecurityWidget* m_security = nullptr;
    QVector<double> m_columnEdges;
    QVector<double> m_rowEdges;
};

bool runAlarmDisplayDialog(QGraphicsItem* item, QGraphicsItem** result);
bool runHisAlarmDisplayDialog(QGraphicsItem* item, QGraphicsItem** result);
