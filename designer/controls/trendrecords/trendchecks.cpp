/*
 * Checks values entered for a trend data type and shows an error box when one does not suit. The
 * limits table and the regular expressions are both indexed by the same type code, 0 to 6, so a
 * change to one type's range has to be made in both. The two check functions stay silent and
 * return true on success; on failure they build a message naming the display axes or a channel,
 * show it and return false.
 */
#include "controls/trendrecords/trendchecks.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/trendrecords/trendpagetools.h"

#include <QRegularExpression>

namespace TrendChecks {

namespace {

// One pattern per trend data type code, whole text only; an empty text (or
// one tab) passes as the pages have always let it.
const char* const kPatterns[7] = {
    "^(0|-?([1-9][0-9]{0,3}|[12][0-9]{4}|3[01][0-9]{3}|32[0-6][0-9]{2}|327[0-5][0-9]|3276[0-7])|-"
    "32768)$|(^\\t?$)",
    "^(0|-?([1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}|214[0-6][0-9]{6}|2147[0-3][0-9]{5}"
    "|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}|2147483[0-5][0-9]{2}|21474836[0-3][0-9]|214748364[0-7]"
    ")"
    "|(-2147483648))|(^\\t?$)",
    "^(0|([1-9][0-9]{0,3}|[1-5][0-9]{4}|6[0-4][0-9]{3}|65[0-4][0-9]{2}|655[0-2][0-9]|6553[0-5]))|(^"
    "\\t?$)",
    "^(0|[1-9][0-9]{0,8}|[1-3][0-9]{9}|4[0-1][0-9]{8}|42[0-8][0-9]{7}|429[0-3][0-9]{6}|4294[0-8][0-"
    "9]{5}"
    "|42949[0-5][0-9]{4}|429496[0-6][0-9]{3}|4294967[0-1][0-9]{2}|42949672[0-8][0-9]|429496729[0-5]"
    ")$"
    "|(^\\t?$)",
    "^(0|[1-9][0-9]{0,3})$|(^\\t?$)",
    "^(0|[1-9][0-9]{0,7})$|(^\\t?$)",
    "^(0|-?(([1-9][0-9]{0,8}|1[0-9]{9}|20[0-9]{8}|21[0-3][0-9]{7}|214[0-6][0-9]{6}|2147[0-3][0-9]{"
    "5}"
    "|21474[0-7][0-9]{4}|214748[0-2][0-9]{3}|2147483[0-5][0-9]{2}|21474836[0-3][0-9]|214748364[0-7]"
    ")"
    "(\\.?\\d{1,4}))|-?(0(\\.+\\d{1,4}))|(-2147483648))|(^\\t?$)",
};

void showError(QWidget* parent, const QString& text)
{
    PromptRequest r;
    r.icon = QMessageBox::Critical;
    r.text = text;
    r.buttonTexts.insert(QMessageBox::Ok, UiLanguage::pick("OK", "确定"));
    Prompter::ask(parent, r);
}

} // namespace

// Doubles hold these bounds exactly, including 4294967295, which a signed 32-bit integer cannot.
ValueLimits valueLimits(int dataType)
{
    static const ValueLimits limits[7] = { { -32768, 32767, 0 }, { -2147483648.0, 2147483647.0, 0 },
        { 0, 65535, 0 }, { 0, 4294967295.0, 0 }, { 0, 9999, 0 }, { 0, 99999999, 0 },
        { -2147483648.0, 2147483647.0, 4 } };
    return limits[dataType >= 0 && dataType < 7 ? dataType : 0];
}

bool valueTextFits(const QString& text, int dataType)
{
    if (dataType < 0 || dataType > 6)
        return false;
    static QRegularExpression patterns[7];
    QRegularExpression& re = patterns[dataType];
    // Compiled on the first use of a type and kept. Some alternatives have no closing $, so
    // anchoredPattern is what forces a whole-text match; without it 21474836470 would pass for
    // type 1 on its leading digits.
    if (re.pattern().isEmpty())
        re.setPattern(
            QRegularExpression::anchoredPattern(QString::fromLatin1(kPatterns[dataType])));
    // The integer patterns have no decimal point, so 12.0000 has to become 12 before it can match.
    return re.match(dataType == 6 ? text : TrendPageTools::trimZeros(text)).hasMatch();
}

// The index counts from 0 but the text from 1: index 2 names channel 3. A negative index names the
// display axes.
QString minMaxMessage(int index)
{
    const QString who = index < 0 ? UiLanguage::pick("Display interface X or Y", "显示界面X或Y")
                                  : UiLanguage::pick("Channel %1", "第%1个通道").arg(index + 1);
    return who + UiLanguage::pick(": Min is greater than Max!", "  最小值大于最大值!");
}

QString valueMessage(int which, int index)
{
    const QString who = index < 0 ? UiLanguage::pick("Display interface X or Y: ", "显示界面X或Y ")
                                  : UiLanguage::pick("Channel %1: ", "第%1个通道 ").arg(index + 1);
    const QString what
        = which == 0 ? UiLanguage::pick("Min", "最小值") : UiLanguage::pick("Max", "最大值");
    return who + what + UiLanguage::pick(" is an invalid value!", "是无效值!");
}

bool checkMinMax(QWidget* parent, double minimum, double maximum, int index)
{
    // Written as a negation because comparing with NaN gives false: minimum <= maximum would
    // reject NaN.
    if (!(minimum > maximum))
        return true;
    showError(parent, minMaxMessage(index));
    return false;
}

bool checkValueText(QWidget* parent, const QString& text, int dataType, int which, int index)
{
    if (valueTextFits(text, dataType))
        return true;
    showError(parent, valueMessage(which, index));
    return false;
}

} // namespace TrendChecks
