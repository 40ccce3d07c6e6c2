/*
 * Maps a data type code to its number base, range and digits, and converts limits between text and
 * number in that base. Callers look a code up with find; the default limits combine the widest
 * text for a digit count with the range in the table, going through readLimit and limitText.
 * Unknown codes and unreadable text give empty or zero results instead of failing.
 */
#include "controls/datadisplay/datatypes.h"

#include "plc/addresscontext.h"

#include <cmath>

namespace DataTypes {

namespace {

// 16-bit binary takes five digits and values up to 32, not the whole word.
const Info kTypes[kCount] = {
    { 0, "16-Bit Signed Int", "16位整数", 10, -32768, 32767, 5, 0 },
    { 1, "16-Bit Unsigned Int", "16位正整数", 10, 0, 65535, 5, 0 },
    { 2, "16-Bit BCD", "16位BCD码", 10, 0, 9999, 4, 0 },
    { 3, "16-Bit Octal", "16位8进制数", 8, 0, 65535, 6, 0 },
    { 4, "16-Bit Hex", "16位16进制数", 16, 0, 65535, 4, 0 },
    { 5, "32-Bit Signed Int", "32位整数", 10, -2147483648.0, 2147483647.0, 10, 0 },
    { 6, "32-Bit Unsigned Int", "32位正整数", 10, 0, 4294967295.0, 10, 0 },
    { 7, "32-Bit BCD", "32位BCD码", 10, 0, 99999999, 8, 0 },
    { 8, "32-Bit Float", "32位浮点数", 10, -2147483648.0, 2147483647.0, 10, 4 },
    { 9, "32-Bit Octal", "32位8进制数", 8, 0, 4294967295.0, 11, 0 },
    { 10, "32-Bit Hex", "32位16进制数", 16, 0, 4294967295.0, 8, 0 },
    { 11, "16-Bit Binary", "16位二进制数", 2, 0, 32, 5, 0 },
    { 12, "VP high byte", "*VP高字节", 0, 0, 0, 0, 0 },
    { 13, "VP Low byte", "*VP低字节", 0, 0, 0, 0, 0 },
};

} // namespace

// The code is used as the index, so the rows of kTypes must stay in code order.
const Info* find(int code)
{
    return code >= 0 && code < kCount ? &kTypes[code] : nullptr;
}

bool isDecimal(int code)
{
    const Info* t = find(code);
    return t && t->base == 10;
}

QString name(int code, bool english)
{
    const Info* t = find(code);
    return t ? QString::fromUtf8(english ? t->english : t->chinese) : QString();
}

QString largestText(int digits, int base)
{
    if (digits < 1)
        return QString();
    if (base == 8 && digits == 11)
        return QStringLiteral("1") + QString(10, QLatin1Char('7'));
    QChar digit = QLatin1Char('9');
    if (base == 16)
        digit = QLatin1Char('F');
    else if (base == 2)
        digit = QLatin1Char('1');
    else if (base == 8)
        digit = QLatin1Char('7');
    return QString(digits, digit);
}

QString limitText(double value, int base)
{
    // Ten significant digits write 4294967295 in full; the default of six would give 4.29497e+09.
    if (base == 10)
        return QString::number(value, 'g', 10);
    return QString::number(qulonglong(qMax(0.0, std::floor(value))), base);
}

Limits defaultLimits(int code, int digits)
{
    const Info* t = find(code);
    if (!t || t->base == 0)
        return {};
    const QString text = largestText(digits, t->base);
    // The narrower of digits and type wins: for 16-bit signed, three digits give -999 to 999, five
    // give -32768 to 32767.
    if (t->base == 10) {
        const double v = text.isEmpty() ? 0 : text.toDouble();
        return { limitText(t->lowest > -v ? t->lowest : -v, 10),
            limitText(v > t->highest ? t->highest : v, 10) };
    }
    // Six octal digits read as 262143, above 65535, so the maximum becomes "177777".
    const double v = readLimit(text, t->base, nullptr);
    return { QStringLiteral("0"), v > t->highest ? limitText(t->highest, t->base) : text };
}

double readLimit(const QString& text, int base, bool* ok)
{
    bool good = false;
    double value = 0;
    const QString t = text.trimmed();
    if (base == 10) {
        value = t.toDouble(&good);
    } else {
        const qulonglong v = t.toULongLong(&good, base);
        value = good ? double(v) : 0;
    }
    if (ok)
        *ok = good;
    // A decimal that overflows can leave infinity in value with good false, hence the test.
    return good ? value : 0;
}

// Unreadable text counts as 0, and equal limits are not reported.
bool minimumAboveMaximum(const QString& minimum, const QString& maximum, int base)
{
    return readLimit(minimum, base, nullptr) > readLimit(maximum, base, nullptr);
}

} // namespace DataTypes

namespace DataTypes {

int widenForPlc(const QString& modelKey, const QString& area, int code)
{
    if (!AddressContext::readsAs32Bit(modelKey, area))
        return code;
    // Relies on the table order: 0, 1 and 2 become 5, 6 and 7, while octal and hex step over the
    // float at 8 to reach 9 and 10. Other codes stay unchanged.
    if (code >= 0 && code <= 2)
        return code + 5;
    if (code == 3 || code == 4)
        return code + 6;
    return code;
}

} // namespace DataTypes
