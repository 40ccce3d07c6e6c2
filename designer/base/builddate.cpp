/*
 * Rewrites the compiler's date text as year-month-day, reading the month name at position 0, the
 * day from 4 and the year from 7.
 */
#include "base/builddate.h"

namespace {

// The decimal number that starts at `at` (leading blanks skipped), 0 when none.
int numberAt(const QString& text, int at)
{
    // A one-digit day is padded, so position 4 of "Jul  4 2026" is a blank and the digit follows
    // at 5.
    while (at < text.size() && text.at(at) == QLatin1Char(' '))
        ++at;
    int value = 0;
    // The limit is tested before another digit is added, so the value ends at 999999999 at most
    // and fits an int.
    while (at < text.size() && text.at(at).isDigit() && value < 100000000)
        value = value * 10 + text.at(at++).digitValue();
    return value;
}

} // namespace

QString buildDateText(const QString& compilerDate)
{
    static const char* const months[]
        = { "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec" };
    int month = 0;
    for (int i = 0; i < 12; ++i) {
        if (compilerDate.left(3) == QLatin1String(months[i])) {
            month = i + 1;
            break;
        }
    }
    return QStringLiteral("%1-%2-%3")
        .arg(numberAt(compilerDate, 7))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(numberAt(compilerDate, 4) % 100, 2, 10, QLatin1Char('0'));
}

QString buildDateText()
{
    return buildDateText(QStringLiteral(__DATE__));
}
