/*
 * Holds what the chart pages have in common: a table of data types, the row of form buttons, the
 * refusal message, and the conversions between numbers, colours and text. The table is the centre
 * of it: a type's code, its position in the combo box and its index in the table are the same
 * number, so a page can hand the box's current index straight to the lookup and the validator
 * setup. A page creates its form buttons once and marks its own form in them.
 */
#include "controls/chart/chartpagesupport.h"

#include "base/doublevalidator.h"
#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/shownnumber.h"
#include "editor/formtools.h"

#include <QComboBox>
#include <QFrame>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>

using namespace FormTools;

namespace ChartPages {

namespace {

// The row order is the stored data type code, so a row may not be moved or inserted in the middle.
// The float row takes the limits of the signed 32-bit row but allows four decimals.
const DataTypeRange kTypes[] = {
    { "16位正整数", 0, 65535, false, 0, "0", "65535" },
    { "32位正整数", 0, 4294967295.0, true, 0, "0", "4294967295" },
    { "16位整数", -32768, 32767, false, 0, "-32768", "32767" },
    { "32位整数", -2147483648.0, 2147483647, true, 0, "-2147483648", "2147483647" },
    { "16位BCD码", 0, 9999, false, 0, "0", "9999" },
    { "32位BCD码", 0, 99999999, false, 0, "0", "99999999" },
    { "32位浮点数", -2147483648.0, 2147483647, true, 4, "-2147483648", "2147483647" },
};

} // namespace

const DataTypeRange* dataType(int code)
{
    // The bounds check also covers the -1 a combo box gives when nothing is selected.
    return code >= 0 && code < int(std::size(kTypes)) ? &kTypes[code] : nullptr;
}

void fillDataTypes(QComboBox* box, const FormText& ui)
{
    for (const DataTypeRange& t : kTypes)
        box->addItem(ui(t.chinese));
}

// Changing the validator does not change the text already in the field; a caller that needs a
// fitting text sets it as well.
void setRangeValidator(QLineEdit* edit, int code)
{
    const DataTypeRange* t = dataType(code);
    if (!t)
        return;
    const QValidator* old = edit->validator();
    // The upper limit 4294967295 does not fit the int that QIntValidator takes, so such rows go
    // through the double validator.
    if (t->decimalValidator) {
        auto* v = new DoubleValidator(t->lowest, t->highest, t->decimals, edit);
        v->setBase(10);
        edit->setValidator(v);
    } else {
        edit->setValidator(new QIntValidator(int(t->lowest), int(t->highest), edit));
    }
    // The old validator is deleted after its replacement is installed, and then just when the edit
    // is its parent; one owned elsewhere is left alone.
    if (old && old->parent() == edit)
        delete old;
}

bool acceptable(const QLineEdit* edit)
{
    return acceptableInput(edit);
}

void FormButtons::select(int current)
{
    const std::pair<QRadioButton*, int> buttons[] = { { bar, 0 }, { meter, 2 }, { ring, 3 } };
    // A checked button in an auto-exclusive group ignores setChecked(false); it goes off when the
    // loop checks the current one. Disabling the current button keeps the user from choosing the
    // form already open.
    for (const auto& [button, form] : buttons) {
        button->setChecked(form == current);
        button->setEnabled(form != current);
    }
}

FormButtons addFormButtons(QWidget* page, int current, const FormText& ui)
{
    FormButtons b;
    b.bar = place<QRadioButton>(page, "m_CommonButton_2", 50, 40, 115, 23);
    b.bar->setText(ui("柱状图"));
    b.meter = place<QRadioButton>(page, "m_MeterButton_2", 260, 40, 115, 23);
    b.meter->setText(ui("仪表"));
    b.ring = place<QRadioButton>(page, "m_DonutBtn", 470, 40, 115, 23);
    b.ring->setText(ui("圆环"));
    b.line = place<QFrame>(page, "line_2", 20, 100, 541, 16);
    b.line->setFrameShape(QFrame::HLine);
    b.line->setFrameShadow(QFrame::Sunken);
    b.select(current);
    return b;
}

void refuse(QWidget* page, QLineEdit* field, const char* en, const char* zh, QMessageBox::Icon icon)
{
    PromptRequest r;
    r.icon = icon;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(page, r);
    if (field) {
        field->setFocus();
        field->selectAll();
    }
}

void onColourClicked(QWidget* page, QPushButton* swatch, std::function<void(const QColor&)> take)
{
    // With the page as context, the connection ends when either the page or the swatch is
    // destroyed, so the captured pointers are not used after that.
    QObject::connect(swatch, &QPushButton::clicked, page, [page, swatch, take] {
        QColor chosen;
        if (ColourSwatch::chooseColour(page, ColourSwatch::colour(swatch), &chosen))
            take(chosen);
    });
}

QString colourText(const QColor& colour)
{
    const QColor c = colour.toRgb();
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

QString fourDecimals(double v)
{
    // Matches zeros at the very end together with a point before them: "12.5000" loses "000", and
    // "100.0000" loses ".0000" but keeps the zeros of 100.
    static const QRegularExpression zeros(QStringLiteral("((\\.){0,1}0+$)"));
    QString t = QString::number(v, 'f', 4);
    t.remove(zeros);
    return t.isEmpty() || t == QLatin1String("-") ? QStringLiteral("0") : t;
}

double numberOf(const QString& text)
{
    return FormTools::toNumber(text);
}

} // namespace ChartPages
