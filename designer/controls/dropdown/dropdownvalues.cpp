/*
 * Decides which texts an entry may have as its value and whether a display text fits the panel.
 * accepts sends floats to their own check; the integer types must match a digit pattern, lie in
 * their type's range and survive a 32-bit float.
 */
#include "controls/dropdown/dropdownvalues.h"

#include "base/textbytesvalidator.h"

#include <QRegularExpression>
#include <cmath>

namespace DropDownValues {

namespace {

struct Range
{
    double low;
    double high;
    bool sign;
};

Range rangeOf(int dataType)
{
    switch (dataType) {
    case 0:
        return { 0, 65535, false };
    case 1:
        return { 0, 4294967295.0, false };
    case 2:
        return { -32768, 32767, true };
    case 3:
        return { -2147483648.0, 2147483647.0, true };
    case 4:
        return { 0, 9999, false };
    case 5:
        return { 0, 99999999, false };
    default:
        return { -32768, 32767, true };
    }
}

// A float has 24 significant bits: 16777216 passes, while 16777217 would come back as 16777216 and
// is refused.
bool holdsExactly(double v)
{
    return double(float(v)) == v;
}

bool acceptsFloat(const QString& text)
{
    // Let through by name, because the limit on the whole part below would refuse it.
    if (text == QLatin1String("-2147483648"))
        return true;
    static const QRegularExpression shape(
        QStringLiteral("^(0|-?([1-9][0-9]{0,9}(\\.[0-9]{1,4})?|0\\.[0-9]{1,4}))$"));
    // "0.5" and "-12.25" match; "-0", "01" and "1.23456" do not.
    if (!shape.match(text).hasMatch())
        return false;
    const double v = text.toDouble();
    const double whole = std::trunc(std::fabs(v));
    if (whole > 2147483646.0)
        return false;
    // The panel writes the float nearest to the value.
    return std::fabs(double(float(v)) - v) < 0.00005;
}

} // namespace

bool accepts(int dataType, const QString& text)
{
    if (text.isEmpty() || text == QLatin1String("\t"))
        return true;
    if (dataType == 6)
        return acceptsFloat(text);
    const Range r = rangeOf(dataType);
    static const QRegularExpression unsignedShape(QStringLiteral("^(0|[1-9][0-9]{0,9})$"));
    static const QRegularExpression signedShape(QStringLiteral("^(0|-?[1-9][0-9]{0,9})$"));
    if (!(r.sign ? signedShape : unsignedShape).match(text).hasMatch())
        return false;
    const double v = text.toDouble();
    // The float check narrows the range at its top: 4294967295 is within u32 but no float holds
    // it, and the largest value that passes is 4294967040.
    return v >= r.low && v <= r.high && holdsExactly(v);
}

// Counted as the compile stores the text: a character the panel has no
// code for takes the one byte of its "?".
bool textFits(const QString& text)
{
    return TextBytesValidator::bytesOf(text) <= kMaxTextBytes;
}

} // namespace DropDownValues
