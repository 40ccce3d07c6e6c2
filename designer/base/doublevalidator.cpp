/*
 * Checks the text of a numeric field in stages: unfinished input, permitted characters, length
 * around the point, then conversion in the chosen base and the bounds.
 */
#include "base/doublevalidator.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

constexpr int kMaxIntegerChars = 11;
constexpr int kMaxFractionChars = 10;

} // namespace

DoubleValidator::DoubleValidator(QObject* parent)
    : QDoubleValidator(parent)
{
}

DoubleValidator::DoubleValidator(double bottom, double top, int decimals, QObject* parent)
    : QDoubleValidator(bottom, top, decimals, parent)
{
}

QValidator::State DoubleValidator::validate(QString& input, int&) const
{
    if (input.isEmpty())
        return Intermediate;
    // A lone minus is accepted as a beginning only where negative values are possible.
    if (bottom() < 0 && input == QLatin1String("-"))
        return Intermediate;
    static const QRegularExpression shape(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[a-fA-F0-9.]{1,22}")));
    if (!shape.match(input).hasMatch())
        return Invalid;
    const int dots = input.count(QLatin1Char('.'));
    if (dots > 1)
        return Invalid;
    if (decimals() == 0 || dots == 0) {
        // The minus sign counts towards the length, so it leaves room for ten digits.
        if (dots > 0 || input.size() > kMaxIntegerChars)
            return Invalid;
    } else {
        const int point = input.indexOf(QLatin1Char('.'));
        const int fraction = input.size() - point - 1;
        // With two decimals, "12.345" has a fraction of three and is refused.
        if (fraction > decimals() || point > kMaxIntegerChars || fraction > kMaxFractionChars)
            return Invalid;
    }
    bool ok = false;
    double value = 0;
    switch (m_base) {
    case 2:
    case 8:
    case 16:
        // toUInt() fails on a minus, a point, a digit foreign to the base or a value beyond 32
        // bits.
        value = double(input.toUInt(&ok, m_base));
        break;
    case 10:
        // The C locale keeps the point as decimal separator, whatever the system uses.
        value = QLocale::c().toDouble(input, &ok);
        break;
    default:
        break;
    }
    if (!ok)
        return Invalid;
    return (bottom() <= value && value <= top()) ? Acceptable : Invalid;
}
