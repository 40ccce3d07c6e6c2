#pragma once

#include <QWidget>

class ChartItem;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QSpinBox;
struct ChartMeterAttr;

// The "Shape" page of the meter form: pointer, face and scale colours,
// pointer type, dial shape and the scale. It draws nothing: each change is
// a signal on which the dialog copies these values into the meter page's
// dial and has it rebuilt.
class QChartMeColor : public QWidget
{
    Q_OBJECT
public:
    explicit QChartMeColor(QWidget* parent = nullptr);

    void loadItem(ChartItem* item);
    bool checkAndSave(ChartMeterAttr& record);

    QString pointerColorText;
    QString backColorText;
    int dialShape = 1;
    bool scaleAxis = true;
    int pointerType = 1;
    int scaleFontSize = 12;
    QString controlName() const { return m_name; }
    bool showScaleValues() const;
    int mainDivisions() const;
    // The secondary count while the secondary scale is shown, else 0.
    int subDivisions() const;
    QString scaleColorText() const;

    QPushButton* m_showcolorbtn = nullptr;
    QPushButton* m_backcolorbtn = nullptr;
    QComboBox* m_PointTypecbBox = nullptr;
    QComboBox* m_load_shape = nullptr;
    QSpinBox* m_mainScaleSpBox = nullptr;
    QCheckBox* m_ShowScalevalueCkBox = nullptr;
    QCheckBox* checkBox_axis = nullptr;
    QSpinBox* m_FontSizeSpBox = nullptr;
    QPushButton* m_ScaleColorBtn = nullptr;
    QGroupBox* m_SubSgroupBox = nullptr;
    QSpinBox* m_subScaleSpinBox = nullptr;

signals:
    void SetMeterPointColor();
    void SetMeterBackColor();
    void reDrawMeter();
    void scalechange();

public slots:
    void setshowcolorbtnColor(const QColor& colour);
    void setbackcolorbtnColor(const QColor& colour);
    void setScalebtnColor(const QColor& colour);

private:
    void changed();
    void shapeChanged(int index);

    QString m_name = QStringLiteral("001");
    bool m_ready = false;
};
