/*
 * Turns the trend axis page into the data group's: a range type combo is added, and the four range
 * edits share one validator that follows the channel data type. setDataType builds that validator
 * from entryPattern and has to run before checkRanges can pass, since matches refuses every text
 * while there is none. Loading fills the widgets; saving runs the range checks first and writes to
 * the record only once they pass.
 */
#include "controls/datagroup/datagroupaxispage.h"

#include "base/numberpatternvalidator.h"
#include "base/prompter.h"
#include "controls/common/scaledform.h"
#include "controls/trendrecords/trendchecks.h"
#include "controls/trendrecords/trendrecords.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSpinBox>

using namespace FormTools;

// The page's form texts, the base page's included; messages set in code are picked by language.
static const FormText ui("QDataGroupChartXYDlg");

namespace {

// Alternatives for 1 to 2147483647, without sign, zero or leading zeros; later ones fix a longer
// prefix of the limit. 2147483647 fits the last one, 214748364[0-7], and 2147483648 fits none.
// They carry no outer brackets, so whoever inserts this text must group it.
const char* const kInt32 = "[1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}|214[0-6][0-9]{6}"
                           "|2147[0-3][0-9]{5}|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}"
                           "|2147483[0-5][0-9]{2}|21474836[0-3][0-9]|214748364[0-7]";

} // namespace

QString QDataGroupChartXYDlg::entryPattern(int dataType)
{
    QString values;
    switch (dataType) {
    case 0:
        values = QStringLiteral("0|-?([1-9][0-9]{0,3}|[12][0-9]{4}|3[01][0-9]{3}|32[0-6][0-9]{2}"
                                "|327[0-5][0-9]|3276[0-7])|-32768");
        break;
    case 1:
        // The brackets make the optional minus apply to every alternative, not just the first. The
        // lowest value is listed apart because its digits, 2147483648, are one above what the
        // group takes.
        values = QStringLiteral("0|-?(%1)|-2147483648").arg(QLatin1String(kInt32));
        break;
    case 2:
        values = QStringLiteral("0|[1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}"
                                "|655[0-2][0-9]|6553[0-5]");
        break;
    case 3:
        values = QStringLiteral("0|[1-9][0-9]{0,8}|[1-3][0-9]{9}|4[01][0-9]{8}|42[0-8][0-9]{7}"
                                "|429[0-3][0-9]{6}|4294[0-8][0-9]{5}|42949[0-5][0-9]{4}"
                                "|429496[0-6][0-9]{3}|4294967[01][0-9]{2}|42949672[0-8][0-9]"
                                "|429496729[0-5]");
        break;
    case 4:
        values = QStringLiteral("0|[1-9][0-9]{0,3}");
        break;
    case 5:
        values = QStringLiteral("0|[1-9][0-9]{0,7}");
        break;
    case 6:
        // Up to four decimals may follow, with a digit needed on both sides of the point: -0.5 and
        // 12.3456 match, .5 and 1.23456 do not.
        values = QStringLiteral("-?(0|%1)(\\.[0-9]{1,4})?|-2147483648").arg(QLatin1String(kInt32));
        break;
    default:
        break;
    }
    return values.isEmpty() ? QStringLiteral("\\t?") : QStringLiteral("\\t?|") + values;
}

QDataGroupChartXYDlg::QDataGroupChartXYDlg(QWidget* parent)
    : QXYTrendChartXYDlg(parent, WithoutScaling {}, ui)
{
    setObjectName(QStringLiteral("QDataGroupChartXYDlg"));
    resize(584, 490);
    // Where this form's labels differ from the base page's.
    for (Axis* a : { &x, &y })
        a->fontLabel->setText(ui("字 体 大 小："));
    y.fractionLabel->setText(ui("小 数 位 数："));
    // The range type row closes the Y group's inner box.
    y.group->resize(y.group->width(), 476);
    y.marksGroup->resize(y.marksGroup->width(), 240);
    label(y.marksGroup, "label_5", 10, 195, 101, 23, ui("范 围 类 型："));
    m_LimitSourcecbBox = place<QComboBox>(y.marksGroup, "m_LimitSourcecbBox", 120, 195, 111, 23);
    fill(m_LimitSourcecbBox, ui({ "常量", "地址" }));
    connect(m_LimitSourcecbBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &QDataGroupChartXYDlg::on_m_LimitSourcecbBox_currentIndexChanged);
    // The base page's fixed range pattern gives way to the data type's.
    for (QLineEdit* e : { x.min, y.min, x.max, y.max })
        e->setValidator(nullptr);
    setTabOrder(y.fractional, m_LimitSourcecbBox);
    ScaledForm::hook(this);
}

void QDataGroupChartXYDlg::hideXRangeRows()
{
    hideXRange();
}

void QDataGroupChartXYDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    // The range is always a constant pair: "Address" is not offered yet.
    if (index == 1) {
        // Going back to 0 emits the signal again, so this slot runs a second time with 0 and shows
        // the edits; the outer call then has nothing left to do.
        m_LimitSourcecbBox->setCurrentIndex(0);
        return;
    }
    if (index == 0) {
        y.min->show();
        y.max->show();
    }
}

void QDataGroupChartXYDlg::loadAxisSettings(const TrendAxisSettings& settings)
{
    loadSettings(settings);
    // Not the control's: the X range is not the data group's to edit.
    x.min->setText(QStringLiteral("0"));
    // Both X texts match the pattern of each data type from 0 to 6, so the X checks in checkRanges
    // pass while these stay.
    x.max->setText(QStringLiteral("1000"));
    m_LimitSourcecbBox->setCurrentIndex(0);
    // Called directly because the combo emits nothing when it already stands at 0.
    on_m_LimitSourcecbBox_currentIndexChanged(m_LimitSourcecbBox->currentIndex());
}

void QDataGroupChartXYDlg::setDataType(int dataType)
{
    // The values each data type's pattern takes, for the fields' limits.
    const TrendChecks::ValueLimits l = TrendChecks::valueLimits(dataType);
    auto* validator = new NumberPatternValidator(
        QRegularExpression(QRegularExpression::anchoredPattern(entryPattern(dataType))), l.low,
        l.high, l.decimals, this);
    for (QLineEdit* e : { y.max, y.min, x.max, x.min })
        e->setValidator(validator);
    // The edits do not own their validator. The old one goes only after all four have the new one;
    // on the first call the pointer is null and delete does nothing.
    delete m_validator;
    m_validator = validator;
}

bool QDataGroupChartXYDlg::matches(const QLineEdit* edit) const
{
    // Matched again at save time because setText bypasses a validator, and texts entered under an
    // earlier data type stay in the edits.
    return m_validator && m_validator->regularExpression().match(edit->text()).hasMatch();
}

bool QDataGroupChartXYDlg::refuse(const char* en, const char* zh, QLineEdit* focus)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
    focus->setFocus();
    focus->selectAll();
    return false;
}

// On each axis both texts must match before they are compared as numbers, and the first failure
// ends the checks after its message. Equal limits pass: 5 is not greater than 5.
bool QDataGroupChartXYDlg::checkRanges()
{
    if (!matches(y.min))
        return refuse(
            "Display settings: Y axis Min is invalid", "显示界面Y轴最小值为无效值", y.min);
    if (!matches(y.max))
        return refuse(
            "Display settings: Y axis Max is invalid", "显示界面Y轴最大值为无效值", y.min);
    if (toNumber(y.min->text()) > toNumber(y.max->text()))
        return refuse("Display settings: Y axis Min is greater than Max",
            "显示界面Y轴最小值大于最大值", y.min);
    if (!matches(x.min))
        return refuse(
            "Display settings: X axis Min is invalid", "显示界面X轴最小值为无效值", y.min);
    if (!matches(x.max))
        return refuse(
            "Display settings: X axis Max is invalid", "显示界面X轴最大值为无效值", y.min);
    if (toNumber(x.min->text()) > toNumber(x.max->text()))
        return refuse("Display settings: X axis Min is greater than Max",
            "显示界面X轴最小值大于最大值", x.min);
    return true;
}

bool QDataGroupChartXYDlg::saveAxisSettings(TrendAxisSettings& settings)
{
    if (!checkRanges())
        return false;
    saveSettings(settings);
    settings.yLimitSource = qint16(m_LimitSourcecbBox->currentIndex());
    return true;
}
