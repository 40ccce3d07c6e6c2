#pragma once

#include <QString>

// The data types of a numeric display or entry, by the code it stores, with
// the range, digits and number base each sets.
namespace DataTypes {

struct Info
{
    int code;
    const char* english;
    const char* chinese;
    int base; // 0: the type leaves the limits as they are
    double lowest;
    double highest;
    int digits;
    int decimals;
};

constexpr int kCount = 14;

// The type of a code, or null.
const Info* find(int code);
// The base-10 types, which the display page counts as decimal.
bool isDecimal(int code);
// The type's name in the interface language.
QString name(int code, bool english);

// The largest number of `digits` digits in the base as text ("9999",
// "FFFF", "11111"); eleven octal digits give the largest 32-bit signed value.
QString largestText(int digits, int base);
// The constant input limits a type and digit count suggest: base 10 the
// largest number of the digits (minus it for the minimum) held to the
// type's range; other bases the largest text, or the type's highest in the
// base when the text is above it, with the minimum 0.
struct Limits
{
    QString minimum;
    QString maximum;
};
Limits defaultLimits(int code, int digits);
// A limit as the display page shows it: base 10 in 'g' with 10 significant
// digits, other bases as an unsigned integer in lower-case digits.
QString limitText(double value, int base);
// A limit text read in the base; ok false when it is no number in it.
double readLimit(const QString& text, int base, bool* ok);
// Whether the minimum text is above the maximum, both read in the base.
// A text that is no number reads as 0.
bool minimumAboveMaximum(const QString& minimum, const QString& maximum, int base);

} // namespace DataTypes

namespace DataTypes {
// The 32-bit twin of a 16-bit type in the 32-bit register areas of two PLC
// families (0, 1, 2 -> 5, 6, 7; 3, 4 -> 9, 10); other types and areas stay.
int widenForPlc(const QString& modelKey, const QString& area, int code);
} // namespace DataTypes
