// The value checks of the definitions: recipe values and alarm limits by
// data type, name lengths in stored bytes, the data log's memory need.
#include "controls/datadefs/valuepatterns.h"

#include <QtTest>

// Runs the ValuePatterns functions over tables of inputs and expected answers. Most tests come in
// pairs: the data function turns a table into rows, and its partner fetches one row and makes a
// single comparison. Recipe values and condition limits number their types differently, so a row
// cannot be moved from one table to the other: type 4 takes decimals as a recipe value, but as a
// limit it is a whole number up to 9999. The tests share no state and can run in any order.
class TestValueChecks : public QObject
{
    Q_OBJECT
private slots:
    void recipeValues_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Types 0 to 3 are tested at both sides of their 16-bit and 32-bit limits. Leading zeros
        // and "-0" are refused, while an empty text and a lone tab pass. Type 4 allows four
        // decimals, so 1.2345 passes and 1.23456 does not, and its range ends at the signed 32-bit
        // limits: 2147483647.5 is already too large.
        const struct
        {
            int type;
            const char* text;
            bool valid;
        } rows[] = {
            { 0, "0", true },
            { 0, "65535", true },
            { 0, "65536", false },
            { 0, "007", false },
            { 0, "-1", false },
            { 0, "", true },
            { 0, "\t", true },
            { 0, " 1", false },
            { 1, "4294967295", true },
            { 1, "4294967296", false },
            { 1, "99999", true },
            { 2, "32767", true },
            { 2, "-32768", true },
            { 2, "32768", false },
            { 2, "39999", false },
            { 2, "-0", false },
            { 2, "-32769", false },
            { 3, "2147483647", true },
            { 3, "-2147483648", true },
            { 3, "2147483648", false },
            { 3, "-2147483649", false },
            { 4, "1.5", true },
            { 4, "-0.25", true },
            { 4, "1.", false },
            { 4, "1.23456", false },
            { 4, "1.2345", true },
            { 4, "2147483647", true },
            { 4, "-2147483648", true },
            { 4, "2147483647.5", false },
            { 4, "0.0", true },
            { 4, "00.5", false },
            { 4, "abc", false },
        };
        // A const char* streamed into a row is stored as a QString, which matches the declared
        // column type.
        for (const auto& r : rows)
            QTest::addRow("type %d '%s'", r.type, r.text) << r.type << r.text << r.valid;
    }
    void recipeValues()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(ValuePatterns::recipeValueValid(type, text), valid);
    }

    // The float typing validator lets a trailing point through on its way
    // to a decimal; the check on OK does not.
    void floatTypingTakesATrailingPoint()
    {
        QObject owner;
        QValidator* v = ValuePatterns::recipeValidator(4, &owner);
        // validate takes the text and the cursor position by reference, so both must be variables.
        // A fifth decimal is Invalid and not Intermediate, which means it cannot even be typed.
        QString text = QStringLiteral("12.");
        int pos = 0;
        QCOMPARE(v->validate(text, pos), QValidator::Acceptable);
        text = QStringLiteral("1.23456");
        QCOMPARE(v->validate(text, pos), QValidator::Invalid);
    }

    void conditionLimits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        // Type 4 stops at four digits and type 5 at eight. Type 6 is the one with decimals, again
        // at most four, and it refuses a trailing point.
        const struct
        {
            int type;
            const char* text;
            bool valid;
        } rows[] = {
            { 0, "65535", true }, { 0, "65536", false }, { 2, "32768", false },
            { 2, "-32768", true }, { 4, "9999", true }, { 4, "10000", false },
            { 5, "99999999", true }, { 5, "100000000", false }, { 6, "1.5", true },
            { 6, "1.12345", false }, { 6, "3.", false }, { 6, "-0.25", true },
            { 6, "2147483647", true }, { 1, "4294967295", true }, { 3, "-2147483648", true },
            { 9, "65535", true }, { 9, "-1", false }, // an unknown type checks as type 0
        };
        for (const auto& r : rows)
            QTest::addRow("type %d '%s'", r.type, r.text) << r.type << r.text << r.valid;
    }
    void conditionLimits()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QCOMPARE(ValuePatterns::condLimitValid(type, text), valid);
    }

    void wideConditionTypes()
    {
        // The index is the condition type. The wide ones are those whose limits need more than 16
        // bits in the table above, such as 99999999 for type 5, while 9999 for type 4 still fits.
        const bool wide[7] = { false, true, false, true, false, true, true };
        for (int t = 0; t < 7; ++t)
            QCOMPARE(ValuePatterns::condTypeIsWide(t), wide[t]);
    }

    void dataLogMemory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("samples");
        QTest::addColumn<qint64>("bytes");
        // The results fit samples × (length × width + 20), with width 2 for types 0 and 2 and
        // width 4 for types 1, 3 and 4. The first row gives 2560 × (10 × 2 + 20) = 102400. With
        // 512k being 524288 bytes, 13107 samples of 40 bytes stay 8 bytes below it and one more
        // sample passes it.
        QTest::newRow("manual example") << 0 << 10 << 2560 << qint64(102400);
        QTest::newRow("largest float log") << 4 << 32 << 65535 << qint64(9699180);
        QTest::newRow("just fits 512k") << 2 << 10 << 13107 << qint64(524280);
        QTest::newRow("one sample over") << 2 << 10 << 13108 << qint64(524320);
        QTest::newRow("32-bit unsigned") << 1 << 10 << 1 << qint64(60);
        QTest::newRow("32-bit signed") << 3 << 10 << 1 << qint64(60);
    }
    void dataLogMemory()
    {
        QFETCH(int, type);
        QFETCH(int, length);
        QFETCH(int, samples);
        QFETCH(qint64, bytes);
        QCOMPARE(ValuePatterns::dataLogBytes(type, length, samples), bytes);
    }

    // Names are limited by the bytes the compile keeps: two per Chinese
    // character.
    void nameBytes()
    {
        QCOMPARE(ValuePatterns::gb2312Length(QStringLiteral("abc")), 3);
        QCOMPARE(ValuePatterns::gb2312Length(QStringLiteral("配方")), 4);
        QObject owner;
        // With a limit of 4 bytes, two Chinese characters fill it exactly, and one more letter
        // makes 5. That text has only three characters, so a limit counted in characters would let
        // it through.
        ValuePatterns::Gb2312LengthValidator v(4, &owner);
        int pos = 0;
        QString fits = QStringLiteral("配方");
        QString over = QStringLiteral("配方a");
        QCOMPARE(v.validate(fits, pos), QValidator::Acceptable);
        QCOMPARE(v.validate(over, pos), QValidator::Invalid);
    }
};

QTEST_APPLESS_MAIN(TestValueChecks)
#include "tst_valuechecks.moc"
