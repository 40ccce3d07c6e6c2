#pragma once

#include "controls/shapes/shapepagedialog.h"

#include <QWidget>
#include <memory>

class QArcBasicItem;
class QArcItem;
class QGraphicsScene;

namespace Ui {
class ArcGenDlg;
}

// The general page of the arc dialog: a copy of the arc with its colours,
// pattern, line and alpha; the angles pass through unchanged. The preview
// shows a copy of it at the preview's size, so the copy stays stored as the
// arc it was made of.
class ArcGenDlg : public QWidget
{
    Q_OBJECT

public:
    explicit ArcGenDlg(QWidget* parent = nullptr);
    ~ArcGenDlg() override;

    void setItemType(int type) { m_itemType = type; }
    void loadItem(QGraphicsItem* item);
    // The edited copy, at the arc's size and place; owned by the page.
    QGraphicsItem* editedItem() const { return m_edited.get(); }
    // What the preview shows; owned by the preview scene.
    QGraphicsItem* previewItem() const { return m_pPreviewItem; }
    Ui::ArcGenDlg* form() const { return ui.get(); }

public slots:
    void DrawArc();
    void SetLineColor(QColor colour);
    void SetBackColor(QColor colour);
    void SetFrontColor(QColor colour);
    void on_m_LineColorBtn_clicked();
    void on_m_FrontColorBtn_clicked();
    void on_m_BackColorBtn_clicked();
    void on_m_Pattern_currentIndexChanged(int index);
    void on_m_LineWidth_currentIndexChanged(int index);
    void on_m_LineType_currentIndexChanged(int index);
    void on_m_Alpha_valueChanged(int value);

private:
    // The copy the controls act on: the drawn one for a drawn arc.
    QArcItem* edited() const;

    std::unique_ptr<Ui::ArcGenDlg> ui;
    std::unique_ptr<QGraphicsItem> m_edited;
    QArcBasicItem* m_pBasic = nullptr;
    QArcItem* m_pPlain = nullptr;
    QGraphicsItem* m_pPreviewItem = nullptr;
    bool m_bReady = false;
    int m_itemType;
    QGraphicsScene* m_pScene = nullptr;
};

// Property dialog of the arc (pie sector), plain or drawn.
class ArcDlg : public ShapePageDialog
{
    Q_OBJECT

public:
    ArcDlg(QGraphicsItem* item, QWidget* parent);

    ArcGenDlg* page() const { return m_page; }

protected:
    QGraphicsItem* editedItem() const override;

private:
    ArcGenDlg* m_page;
};
