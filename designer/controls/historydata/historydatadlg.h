#pragma once

#include "editor/controlpreviewdialog.h"

#include <QVector>
#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class QHisRecordDisplayGenDlg;
class QHisRecordDisplaydataDlg;
class QHistoryDataShowAttr;
class SecurityWidget;

// The history data display's property dialog: general, data and
// permission pages over a working copy of the edited display. Each OK
// builds a new display with its table; the edited one is never changed, and
// is handed back as it was where the pages changed none of its settings.
class QHistoryDataShow : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QHistoryDataShow(QGraphicsItem* item, QWidget* parent);
    ~QHistoryDataShow() override;

    QHistoryDataShowAttr* resultItem() const { return m_result.get(); }
    QHisRecordDisplayGenDlg* generalPage() const { return m_general; }
    QHisRecordDisplaydataDlg* dataPage() const { return m_data; }
    SecurityWidget* securityPage() const { return m_security; }

protected:
    void acceptForm() override;

private:
    void loadItem(const QHistoryDataShowAttr* source);
    void refuse(const char* en, const char* zh);

    QHisRecordDisplayGenDlg* m_general = nullptr;
    QHisRecordDisplaydataDlg* m_data = nullptr;
    SecurityWidget* m_security = nullptr;
    QGraphicsScene* m_scene = nullptr;
    // The edited table's column and row edges in scene coordinates.
    QVector<double> m_columns;
    QVector<double> m_rows;
    std::unique_ptr<QHistoryDataShowAttr> m_result;
    std::unique_ptr<QHistoryDataShowAttr> m_edited;
};

bool runHistoryDataDialog(QGraphicsItem* item, QGraphicsItem** result);
