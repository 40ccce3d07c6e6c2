#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <functional>

class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;
namespace FormTools {
class FormText;
}

// What the chart dialog's pages share: the chart's data type list with the
// range each type allows, the form buttons, the check messages and the
// number and colour texts.
namespace ChartPages {

struct DataTypeRange
{
    // The form's source text, looked up under the page's context.
    const char* chinese;
    double lowest;
    double highest;
    // Integer types take QIntValidator; the 32-bit and float ones the
    // shared DoubleValidator in base 10 with these decimals.
    bool decimalValidator;
    int decimals;
    const char* minimumText;
    const char* maximumText;
};

// The type of a chart data type code (0..6), or null.
const DataTypeRange* dataType(int code);
// Appends the seven types, their texts looked up in the page's form texts.
void fillDataTypes(QComboBox* box, const FormTools::FormText& ui);
// Gives the edit a new validator of the type (the old one goes); an
// unknown code changes nothing.
void setRangeValidator(QLineEdit* edit, int code);
// Whether the edit's text is acceptable to its validator.
bool acceptable(const QLineEdit* edit);

// The three form buttons ("柱状图", "仪表", "圆环" in the page's form texts) and the line under
// them; `current` (0 bar, 2 meter, 3 donut) is checked and disabled.
struct FormButtons
{
    QRadioButton* bar = nullptr;
    QRadioButton* meter = nullptr;
    QRadioButton* ring = nullptr;
    // The separator under the buttons; the page's scaler takes it too.
    QFrame* line = nullptr;
    void select(int current);
};
FormButtons addFormButtons(QWidget* page, int current, const FormTools::FormText& ui);

// A check message titled "PanelWeft" with one OK button; the field then
// has the focus and its text is selected.
void refuse(QWidget* page, QLineEdit* field, const char* en, const char* zh,
    QMessageBox::Icon icon = QMessageBox::Warning);

// A click on the swatch opens the colour choice from its colour; a colour
// chosen there goes to `take`, a cancelled choice changes nothing.
void onColourClicked(QWidget* page, QPushButton* swatch, std::function<void(const QColor&)> take);

// A colour as "red+green+blue".
QString colourText(const QColor& colour);
// Four decimals without trailing zeros: 100, 12.5, 0.
QString fourDecimals(double v);
// A text read as a decimal number; 0 when it is none.
double numberOf(const QString& text);

} // namespace ChartPages
