#pragma once

#include "controls/common/shownnumber.h"

#include <QWidget>

class NumberPatternValidator;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
struct TrendAxisSettings;
namespace FormTools {
class FormText;
}

// The "DisplaySet" page of the trend chart and X-Y curve dialogs: ticks,
// grid, colours, divisions and scale labels of both axes. It keeps no copy:
// loadSettings fills the widgets, saveSettings writes them into a record.
class QXYTrendChartXYDlg : public QWidget
{
    Q_OBJECT
public:
    explicit QXYTrendChartXYDlg(QWidget* parent = nullptr);

    void loadSettings(const TrendAxisSettings& settings);
    // Writes the fields the page shows; the record's others stay.
    void saveSettings(TrendAxisSettings& settings) const;
    // The trend chart's X axis counts sample points: its range and digits
    // are not offered, only the label font size.
    void hideXRange();

    // The range fields take signed numbers with at most four decimals.
    static const char* rangePattern();
    // The range fields' limits: those the chart's data type takes (the OK
    // of the chart's dialog checks the range against them).
    void setValueLimits(int dataType);

    // One axis's widgets; the slots below work on either.
    struct Axis
    {
        QGroupBox* group = nullptr;
        QCheckBox* showTicks = nullptr;
        QCheckBox* showGrid = nullptr;
        QLabel* axisLabel = nullptr;
        QPushButton* axisColor = nullptr;
        QLabel* gridLabel = nullptr;
        QPushButton* gridColor = nullptr;
        QLabel* majorLabel = nullptr;
        QSpinBox* major = nullptr;
        QLabel* subLabel = nullptr;
        QSpinBox* sub = nullptr;
        QCheckBox* showMarks = nullptr;
        QGroupBox* marksGroup = nullptr;
        QLabel* fontLabel = nullptr;
        QComboBox* fontSize = nullptr;
        QLineEdit* min = nullptr;
        QLineEdit* max = nullptr;
        ShownNumber shownMin;
        ShownNumber shownMax;
        QSpinBox* totalDigits = nullptr;
        QLabel* fractionLabel = nullptr;
        QSpinBox* fractional = nullptr;
        QList<QWidget*> rangeWidgets;
    };
    Axis x;
    Axis y;

    // The visibility rules of one axis, as its check boxes' clicks run them.
    void marksClicked(Axis& axis, bool shown);
    void ticksClicked(Axis& axis, bool checked);
    void gridClicked(Axis& axis, bool checked);

protected:
    // For a page that adds widgets of its own: it hooks the screen scaling
    // itself once they are in, so that their geometry is the one recorded.
    struct WithoutScaling
    {
    };
    // Its form texts are looked up in `texts`, the deriving page's own.
    QXYTrendChartXYDlg(QWidget* parent, WithoutScaling, const FormTools::FormText& texts);

private:
    void build(const FormTools::FormText& texts);
    NumberPatternValidator* m_values = nullptr;
    void buildAxis(Axis& axis, bool isX, const FormTools::FormText& texts);
    void hideAll(Axis& axis);
    // Ticks and grid share the mark widgets: checking one shows its own label
    // and colour with them; clearing it hides them unless the other is on.
    void partClicked(Axis& axis, bool checked, QWidget* label, QWidget* colour, QCheckBox* other);
};
