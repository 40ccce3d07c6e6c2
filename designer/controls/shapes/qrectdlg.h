#pragma once

#include <QDialog>
#include <QSize>
#include <memory>

class DialogScaler;
class QDialogButtonBox;
class QElipseBasicItem;
class QElipseItem;
class QGraphicsItem;
class QGraphicsScene;
class QPolygonBasicItem;
class QPolygonItem;
class QRectBasicItem;
class QRectItem;
class QVBoxLayout;

namespace Ui {
class QRectDlg;
}

// Property dialog of the filled shapes: rectangles, ellipses and polygons,
// plain or drawn. It edits the item it is given (the caller's copy) and
// shows the result in a preview; every change reaches the item at once.
class QRectDlg : public QDialog
{
    Q_OBJECT

public:
    QRectDlg(QGraphicsItem* item, QWidget* parent);
    ~QRectDlg() override;

    void initFromItem(QGraphicsItem* item);
    Ui::QRectDlg* form() const { return ui.get(); }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    QGraphicsScene* previewScene() const { return m_pScene; }

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void confyButton();
    void DrawRect();
    void DrawElipse();
    void DrawPolygon();
    void DrawRect_Addmark();
    void DrawElipse_Addmark();
    void DrawPolygon_Addmark();
    void on_Pattern_currentIndexChanged(int index);
    void on_Line_Type_currentIndexChanged(int index);
    void on_Line_Width_currentIndexChanged(int index);
    void on_Alpha_valueChanged(int value);
    void loadHelp();
    void on_Fore_Color_clicked();
    void on_Back_Color_clicked();
    void on_Line_Color_clicked();
    void setCurrentLineColor(QColor colour);
    void setCurrentBKColor(QColor colour);
    void setCurrentFrontColor(QColor colour);

private:
    // The row of the item's type: its class's operations, preview and help.
    struct Row;
    const Row* row() const;
    void drawPreview();
    // Calls f with the item as its plain class; false for another type.
    template <typename F> bool visit(F&& f);

    QGraphicsItem* m_pItem = nullptr;
    QRectBasicItem* m_pRectBasic = nullptr;
    QElipseBasicItem* m_pElipseBasic = nullptr;
    QPolygonBasicItem* m_pPolygonBasic = nullptr;
    QRectItem* m_pRect = nullptr;
    QElipseItem* m_pElipse = nullptr;
    QPolygonItem* m_pPolygon = nullptr;
    QVBoxLayout* m_layout = nullptr;
    QGraphicsItem* m_pPreviewItem = nullptr;
    QGraphicsScene* m_pScene = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    std::unique_ptr<Ui::QRectDlg> ui;
    bool m_bReady = false;
    std::unique_ptr<DialogScaler> m_pScaler;
    QSize m_designSize;
};
