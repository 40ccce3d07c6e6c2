// The data types of a numeric display: ranges, digits and bases, the
// suggested limits and the limit comparison in every base.
#include "controls/datadisplay/datatypes.h"

#include <QtTest>

// The tests loop over tables of rows. A failed QCOMPARE returns from the test function, so the
// rows after the first failing one are not checked in that run.
class TestDataTypes : public QObject
{
    Q_OBJECT
private slots:
    void table()
    {
        struct Row
        {
            int code, base;
            double lowest, highest;
            // Digits are counted in the type's own base: 65535 takes five in decimal, six in octal
            // (177777) and four in hexadecimal (ffff).
            int digits;
            bool decimal;
        };
        const Row rows[] = {
            { 0, 10, -32768, 32767, 5, true },
            { 1, 10, 0, 65535, 5, true },
            { 2, 10, 0, 9999, 4, true },
            { 3, 8, 0, 65535, 6, false },
            { 4, 16, 0, 65535, 4, false },
            { 5, 10, -2147483648.0, 2147483647.0, 10, true },
            { 6, 10, 0, 4294967295.0, 10, true },
            { 7, 10, 0, 99999999, 8, true },
            { 8, 10, -2147483648.0, 2147483647.0, 10, true },
            { 9, 8, 0, 4294967295.0, 11, false },
            { 10, 16, 0, 4294967295.0, 8, false },
            // 16-bit binary: five digits, values up to 32.
            { 11, 2, 0, 32, 5, false },
        };
        for (const Row& r : rows) {
            const DataTypes::Info* t = DataTypes::find(r.code);
            // A null result ends the test here, before the pointer is used.
            QVERIFY(t);
            QCOMPARE(t->base, r.base);
            // QCOMPARE on doubles tolerates about one part in 10^12, so a bound of 4294967295 that
            // is off by 1 still fails.
            QCOMPARE(t->lowest, r.lowest);
            QCOMPARE(t->highest, r.highest);
            QCOMPARE(t->digits, r.digits);
            QCOMPARE(DataTypes::isDecimal(r.code), r.decimal);
        }
        // Code 8 equals code 5 in base, range and digits, so its four decimals are checked
        // separately.
        QCOMPARE(DataTypes::find(8)->decimals, 4);
        // Code 12 is found but has base 0: a non-null result alone does not mean a numeric type.
        // Codes outside the table, such as 14 and -1, give null.
        QCOMPARE(DataTypes::find(12)->base, 0);
        QVERIFY(!DataTypes::find(14));
        QVERIFY(!DataTypes::find(-1));
        QCOMPARE(DataTypes::name(11, true), QStringLiteral("16-Bit Binary"));
        QCOMPARE(DataTypes::name(4, false), QString::fromUtf8("16位16进制数"));
    }

    // A suggested limit depends on both the digits and the type's range. With code 0, three digits
    // stop at 999, while five could show 99999 and are cut to 32767. In binary, five digits reach
    // 11111 (31), but six would reach 63 and are cut to 100000 (32).
    void suggestedLimits()
    {
        struct Row
        {
            int code, digits;
            const char *minimum, *maximum;
        };
        const Row rows[] = {
            { 0, 5, "-32768", "32767" },
            { 0, 3, "-999", "999" },
            { 1, 5, "0", "65535" },
            { 4, 4, "0", "FFFF" },
            { 3, 6, "0", "177777" },
            { 9, 11, "0", "17777777777" },
            { 7, 8, "0", "99999999" },
            { 11, 5, "0", "11111" },
            // Six binary digits are above the type's 32: the limit is 32.
            { 11, 6, "0", "100000" },
            { 10, 8, "0", "FFFFFFFF" },
            { 6, 10, "0", "4294967295" },
        };
        for (const Row& r : rows) {
            const DataTypes::Limits l = DataTypes::defaultLimits(r.code, r.digits);
            QCOMPARE(l.minimum, QString::fromLatin1(r.minimum));
            QCOMPARE(l.maximum, QString::fromLatin1(r.maximum));
        }
        // Zero digits give an empty text, not "0".
        QCOMPARE(DataTypes::largestText(0, 10), QString());
        QVERIFY(DataTypes::defaultLimits(12, 4).maximum.isEmpty());
        // limitText writes hexadecimal in lower case, whereas defaultLimits returns "FFFF" in
        // upper case.
        QCOMPARE(DataTypes::limitText(65535, 16), QStringLiteral("ffff"));
        QCOMPARE(DataTypes::limitText(65535, 8), QStringLiteral("177777"));
        QCOMPARE(DataTypes::limitText(-2147483648.0, 10), QStringLiteral("-2147483648"));
    }

    // Limits compare as numbers of their base, not as decimal text.
    void limitComparison()
    {
        struct Row
        {
            const char *minimum, *maximum;
            int base;
            // True only when the minimum is strictly greater; equal limits such as "5" and "5"
            // give false.
            bool above;
        };
        // Several pairs would come out the other way as plain text or decimal: "ff" is 255 and
        // below "100", which is 256, and octal "10" is 8 and above "7".
        const Row rows[] = {
            { "A", "9", 16, true }, // 10 > 9 although "A" reads as no decimal number
            { "9", "A", 16, false }, { "ff", "100", 16, false }, { "10", "7", 8, true },
            { "7", "10", 8, false }, { "101", "11", 2, true }, { "11", "101", 2, false },
            { "-5", "3", 10, false }, { "3.5", "3.25", 10, true }, { "5", "5", 10, false },
            { "x", "3", 10, false }, // no number reads as 0
        };
        for (const Row& r : rows)
            QCOMPARE(DataTypes::minimumAboveMaximum(
                         QString::fromLatin1(r.minimum), QString::fromLatin1(r.maximum), r.base),
                r.above);
        // Starts as true so that the check proves readLimit clears it: 2 is no binary digit. The
        // comparison above has no such flag and takes unreadable text as 0.
        bool ok = true;
        DataTypes::readLimit(QStringLiteral("12"), 2, &ok);
        QVERIFY(!ok);
    }

    // The 32-bit register areas of two PLC families turn a 16-bit type into
    // its 32-bit twin; other models, areas and types stay.
    void widenForPlc()
    {
        struct Row
        {
            const char* model;
            const char* area;
            int code;
            int expected;
        };
        // The twin is not a fixed offset: codes 0 to 2 move up by 5, but 3 and 4 by 6, because 8
        // lies between. Model and area must match as a pair, so "VD" changes nothing under
        // "MX_Series" or an empty model.
        const Row rows[] = {
            { "Siemens_S7_200", "VD", 0, 5 },
            { "Siemens_S7_200", "VD", 1, 6 },
            { "Siemens_S7_200", "VD", 2, 7 },
            { "Siemens_S7_200", "VD", 3, 9 },
            { "Siemens_S7_200", "VD", 4, 10 },
            { "Siemens_S7_200", "VD", 8, 8 },
            { "Siemens_S7_200", "VD", 11, 11 },
            { "MX_Series", "C2xx", 1, 6 },
            { "MX_Series", "VD", 1, 1 },
            { "Siemens_S7_200", "VW", 0, 0 },
            { "", "VD", 0, 0 },
        };
        for (const Row& r : rows)
            QCOMPARE(DataTypes::widenForPlc(
                         QString::fromLatin1(r.model), QString::fromLatin1(r.area), r.code),
                r.expected);
    }
};

QTEST_MAIN(TestDataTypes)
#include "tst_datatypes.moc"
