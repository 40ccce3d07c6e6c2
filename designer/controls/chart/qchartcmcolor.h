#pragma once

#include "controls/chart/chartattrs.h"

#include <QWidget>

class ChartItem;
class QComboBox;
class QGraphicsScene;
class QGraphicsView;
class QLabel;
class QPushButton;

// The "Shape" page of the bar form: bar, background and pattern colours,
// fill pattern and direction, with the live preview. The chart it builds
// last is the dialog's result in the bar form. It also carries the bar
// settings no widget shows from the loaded chart back into the record.
class QChartCmColor : public QWidget
{
    Q_OBJECT
public:
    explicit QChartCmColor(QWidget* parent = nullptr);

    void loadItem(ChartItem* item);
    bool checkAndSave(ChartCommonAttr& record);
    // Rebuilds the preview turned to the direction of that list index.
    void applyDirection(int index);

    QGraphicsScene* previewScene() const { return m_scene; }
    ChartItem* previewItem() const { return m_preview; }

    QPushButton* m_showcolorbtn = nullptr;
    QPushButton* m_backgroudcolorbtn = nullptr;
    QPushButton* m_shapecolorbtn = nullptr;
    QLabel* label_10 = nullptr;
    QComboBox* m_patterncmbox = nullptr;
    QComboBox* direct_Combobox = nullptr;
    QGraphicsView* MainView = nullptr;

public slots:
    void reDrawBar();
    void setshowcolorbtnColor(const QColor& colour);
    void setbackgroudbtnColor(const QColor& colour);
    void setshapecolorbtnColor(const QColor& colour);

private:
    void patternChanged(int index);
    void setColour(QPushButton* button, const QColor& colour);
    // The bar settings the preview is built from.
    ChartCommonAttr looks() const;

    QGraphicsScene* m_scene = nullptr;
    ChartItem* m_preview = nullptr;
    // The settings carried through unchanged.
    ChartCommonAttr m_carried;
    bool m_loaded = false;
};
