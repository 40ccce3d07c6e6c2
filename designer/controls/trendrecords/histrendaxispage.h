#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct HisTrendSettings;

// The "X-Y Axis" page of the history trend dialog: the X axis as a clock
// axis with its time span, the Y axis as a value axis with its range. It
// keeps no copy: loadItem fills the widgets, saveItem writes them back.
class QHisTrendDisplayXYDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QHisTrendDisplayXYDlg(QWidget* parent = nullptr);

    void loadItem(const HisTrendSettings* control);
    // Leaves the X range and digit fields, which the page does not show.
    void saveItem(HisTrendSettings* control) const;
    // False after its warning when the Y minimum is above the maximum.
    bool checkYRange();

    QCheckBox* xShowTicks = nullptr;
    QCheckBox* xShowGrid = nullptr;
    QGroupBox* xDivisions = nullptr;
    QLabel* xAxisLabel = nullptr;
    QPushButton* xAxisColor = nullptr;
    QLabel* xGridLabel = nullptr;
    QPushButton* xGridColor = nullptr;
    QSpinBox* xMajor = nullptr;
    QSpinBox* xSub = nullptr;
    QGroupBox* xDisplayTime = nullptr;
    QComboBox* xTime = nullptr;
    QComboBox* xFont = nullptr;
    QGroupBox* xTimeRange = nullptr;
    QSpinBox* xHour = nullptr;
    QSpinBox* xMinute = nullptr;
    QSpinBox* xSecond = nullptr;
    QCheckBox* yShowTicks = nullptr;
    QCheckBox* yShowGrid = nullptr;
    QGroupBox* yDivisions = nullptr;
    QSpinBox* yMajor = nullptr;
    QSpinBox* ySub = nullptr;
    QLabel* yAxisLabel = nullptr;
    QPushButton* yAxisColor = nullptr;
    QLabel* yGridLabel = nullptr;
    QPushButton* yGridColor = nullptr;
    QLineEdit* yMin = nullptr;
    QLineEdit* yMax = nullptr;
    QGroupBox* yDisplayMarks = nullptr;
    QComboBox* yFontSize = nullptr;
    QSpinBox* yTotalDigits = nullptr;
    QSpinBox* yFractional = nullptr;

    // The visibility rules, as the clicks run them.
    void displayTimeClicked(bool checked);
    void displayMarksClicked(bool checked);
    void xTicksClicked(bool checked);
    void xGridClicked(bool checked);
    void yTicksClicked(bool checked);
    void yGridClicked(bool checked);

private:
    QList<QWidget*> m_timeWidgets;
    QList<QWidget*> m_marksWidgets;
};
