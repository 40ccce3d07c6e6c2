#pragma once

#include "editor/controlpreviewdialog.h"

#include <memory>

class QGraphicsItem;
class QGraphicsScene;
class QHisTrendDisplayGenDlg;
class QHisTrendDisplayXYDlg;
class QHistrendAttr;
class SecurityWidget;

// The history trend's property dialog: the general page, the axis page and
// the permissions beside a fixed preview picture. Every OK builds a new
// control from the pages and gives it its frame; the edited one is only read.
class QHisTrendDisplayDlg : public ControlPreviewDialog
{
    Q_OBJECT
public:
    QHisTrendDisplayDlg(QGraphicsItem* item, QWidget* parent);
    ~QHisTrendDisplayDlg() override;

    // The control the last accepted OK built; owned by the dialog.
    QHistrendAttr* newItem() const { return m_result.get(); }

    QHisTrendDisplayGenDlg* genPage = nullptr;
    QHisTrendDisplayXYDlg* axisPage = nullptr;
    SecurityWidget* security = nullptr;

protected:
    void acceptForm() override;

private:
    QGraphicsScene* m_scene = nullptr;
    std::unique_ptr<QHistrendAttr> m_result;
};

bool runHisTrendDialog(QGraphicsItem* item, QGraphicsItem** result);
