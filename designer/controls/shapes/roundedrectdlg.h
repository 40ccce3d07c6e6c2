#pragma once

#include "controls/shapes/shapepagedialog.h"

#include <QWidget>
#include <memory>

class QGraphicsScene;
class QRoundedRect;
class QRoundedRectBasic;

namespace Ui {
class RoundedRectGenDlg;
}

// The general page of the rounded rectangle dialog: a copy of the item with
// its controls; every change reaches the copy, whose preview is a copy of it
// at the preview's size, so the copy stays stored as the item it was made of.
class RoundedRectGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit RoundedRectGenDlg(QWidget* parent = nullptr);
    ~RoundedRectGenDlg() override;

    void setItemType(int type) { m_itemType = type; }
    void loadItem(QGraphicsItem* item);
    // The edited copy, at the item's size and place; owned by the page.
    QGraphicsItem* editedItem() const { return m_edited.get(); }
    // What the preview shows; owned by the preview scene.
    QGraphicsItem* previewItem() const { return m_pPreviewItem; }
    Ui::RoundedRectGenDlg* form() const { return ui.get(); }

public slots:
    void DrawRoundedRect();
    void SetLineColor(QColor colour);
    void SetBackColor(QColor colour);
    void SetFrontColor(QColor colour);
    void on_m_Pattern_currentIndexChanged(int index);
    void on_m_LineWidth_currentIndexChanged(int index);
    void on_m_LineType_currentIndexChanged(int index);
    void on_m_Alpha_valueChanged(int value);
    void on_m_YR_valueChanged(int value);
    void on_m_XR_valueChanged(int value);
    void on_m_LineColorBtn_clicked();
    void on_m_BackColorBtn_clicked();
    void on_m_FrontColorBtn_clicked();

private:
    // The copy the controls act on: the drawn one for a drawn item.
    QRoundedRect* edited() const;

    std::unique_ptr<Ui::RoundedRectGenDlg> ui;
    std::unique_ptr<QGraphicsItem> m_edited;
    QRoundedRectBasic* m_pBasic = nullptr;
    QRoundedRect* m_pPlain = nullptr;
    QGraphicsItem* m_pPreviewItem = nullptr;
    QGraphicsScene* m_pScene = nullptr;
    bool m_bReady = false;
    int m_itemType;
};

// Property dialog of the rounded rectangle, plain or drawn.
class RoundedRectDlg : public ShapePageDialog
{
    Q_OBJECT

public:
    RoundedRectDlg(QGraphicsItem* item, QWidget* parent);

    RoundedRectGenDlg* page() const { return m_page; }

protected:
    QGraphicsItem* editedItem() const override;

private:
    RoundedRectGenDlg* m_page;
};
