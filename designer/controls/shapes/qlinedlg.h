#pragma once

#include <QDialog>
#include <QSize>
#include <memory>

class DialogScaler;
class QDialogButtonBox;
class QFoldLineBasicItem;
class QFoldLineItem;
class QFreeLineBasicItem;
class QFreeLineItem;
class QGraphicsItem;
class QGraphicsScene;
class QLineBasicItem;
class QLineCircleBasicItem;
class QLineCircleItem;
class QLineItem;
class QVBoxLayout;

namespace Ui {
class QLineDlg;
}

// Property dialog of the open line shapes: lines, fold lines, free lines
// and curves, plain or drawn. It edits the item it is given (the caller's
// copy): pen, end mark and caps, with a live preview.
class QLineDlg : public QDialog
{
    Q_OBJECT

public:
    QLineDlg(QGraphicsItem* item, QWidget* parent);
    ~QLineDlg() override;

    void initFromItem(QGraphicsItem* item);
    Ui::QLineDlg* form() const { return ui.get(); }
    QDialogButtonBox* buttonBox() const { return m_buttons; }
    QGraphicsScene* previewScene() const { return m_pScene; }

protected:
    void resizeEvent(QResizeEvent* event) override;

public slots:
    void confyButton();
    void DrawLines();
    void DrawLineCircles();
    void DrawFoldLines();
    void DrawFreeLines();
    void DrawLines_Addmark();
    void DrawFoldLines_Addmark();
    void DrawFreeLines_Addmark();
    void DrawLineCircles_Addmark();
    void on_End_Cap_currentIndexChanged(int index);
    void on_End_Arrow_currentIndexChanged(int index);
    void on_Alpha_valueChanged(int value);
    void on_Line_Width_currentIndexChanged(int index);
    void on_Line_Type_currentIndexChanged(int index);
    void loadHelp();
    void on_Line_Color_clicked();
    void setCurrentLineColor(QColor colour);

private:
    struct Row;
    static const Row* rowOf(const QGraphicsItem* item);
    void drawPreview();
    // Calls f with the item as its plain class; false for another type.
    template <typename F> bool visit(F&& f);
    // The cap code of an End_Cap entry: "矩形" keeps the square cap of a
    // line that had one (its ends look rectangular too), else it is flat.
    int capCodeOfEntry(int entry) const { return entry == 0 ? m_rectangularCap : entry; }

    QLineBasicItem* m_pLineBasic = nullptr;
    QFoldLineBasicItem* m_pFoldLineBasic = nullptr;
    QFreeLineBasicItem* m_pFreeLineBasic = nullptr;
    QLineCircleBasicItem* m_pLineCircleBasic = nullptr;
    QLineItem* m_pLine = nullptr;
    QFoldLineItem* m_pFoldLine = nullptr;
    QFreeLineItem* m_pFreeLine = nullptr;
    QLineCircleItem* m_pLineCircle = nullptr;
    QGraphicsItem* m_pItem = nullptr;
    QVBoxLayout* m_layout = nullptr;
    std::unique_ptr<Ui::QLineDlg> ui;
    QGraphicsScene* m_pScene = nullptr;
    QDialogButtonBox* m_buttons = nullptr;
    bool m_bReady = false;
    int m_rectangularCap = 0;
    std::unique_ptr<DialogScaler> m_pScaler;
    QGraphicsItem* m_pPreviewItem = nullptr;
    QSize m_designSize;
};
