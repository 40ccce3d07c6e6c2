// The numeric validator in its four number bases.
#include "base/doublevalidator.h"

#include <QLineEdit>
#include <QtTest>

class TestDoubleValidator : public QObject
{
    Q_OBJECT
private slots:
    void validate_data();
    void validate();
    void refusesKeystrokeOutOfBounds();
};

// Each row gives bottom, top, decimals, base, the typed text and the expected state. Intermediate
// is expected just for text that has no digit yet: empty, or a lone minus where the bottom is
// negative. A number outside the bounds is Invalid.
void TestDoubleValidator::validate_data()
{
    QTest::addColumn<double>("bottom");
    QTest::addColumn<double>("top");
    QTest::addColumn<int>("decimals");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("state");
    const int I = QValidator::Invalid, M = QValidator::Intermediate, A = QValidator::Acceptable;
    // Signed 16 bits, no decimals.
    QTest::newRow("empty") << -32768.0 << 32767.0 << 0 << 10 << "" << M;
    QTest::newRow("lone minus") << -32768.0 << 32767.0 << 0 << 10 << "-" << M;
    QTest::newRow("bottom") << -32768.0 << 32767.0 << 0 << 10 << "-32768" << A;
    QTest::newRow("top") << -32768.0 << 32767.0 << 0 << 10 << "32767" << A;
    QTest::newRow("above top") << -32768.0 << 32767.0 << 0 << 10 << "32768" << I;
    QTest::newRow("below bottom") << -32768.0 << 32767.0 << 0 << 10 << "-32769" << I;
    QTest::newRow("point without decimals") << -32768.0 << 32767.0 << 0 << 10 << "12.5" << I;
    // An exponent is accepted without decimals: 1e3 is 1000 and lies within the bounds.
    QTest::newRow("exponent") << -32768.0 << 32767.0 << 0 << 10 << "1e3" << A;
    QTest::newRow("hex digit in base 10") << -32768.0 << 32767.0 << 0 << 10 << "A" << I;
    // Unsigned 16 bits.
    QTest::newRow("minus with bottom 0") << 0.0 << 65535.0 << 0 << 10 << "-" << I;
    // The bounds apply to the text as it stands: 5 is below 10, although a further key could make
    // it 50.
    QTest::newRow("below bottom as first key") << 10.0 << 100.0 << 0 << 10 << "5" << I;
    QTest::newRow("inside whole") << 10.0 << 100.0 << 0 << 10 << "50" << A;
    // Base 16.
    QTest::newRow("hex upper") << 0.0 << 4294967295.0 << 0 << 16 << "FFFFFFFF" << A;
    QTest::newRow("hex lower") << 0.0 << 4294967295.0 << 0 << 16 << "ffffffff" << A;
    // This is 4294967296, one more than the top.
    QTest::newRow("hex beyond 32 bits") << 0.0 << 4294967295.0 << 0 << 16 << "100000000" << I;
    QTest::newRow("hex negative") << 0.0 << 4294967295.0 << 0 << 16 << "-1" << I;
    QTest::newRow("hex letter G") << 0.0 << 4294967295.0 << 0 << 16 << "G" << I;
    // In base 16 the e is a digit, not an exponent: the value is 0x1e5, or 485.
    QTest::newRow("hex 1e5 is a number") << 0.0 << 4294967295.0 << 0 << 16 << "1e5" << A;
    // Base 8 and base 2.
    QTest::newRow("octal") << 0.0 << 65535.0 << 0 << 8 << "17" << A;
    QTest::newRow("octal digit 8") << 0.0 << 65535.0 << 0 << 8 << "18" << I;
    QTest::newRow("binary") << 0.0 << 65535.0 << 0 << 2 << "101" << A;
    QTest::newRow("binary digit 2") << 0.0 << 65535.0 << 0 << 2 << "102" << I;
    // The point is refused although two decimals are allowed, so decimals do not apply in base 2.
    QTest::newRow("point in base 2") << 0.0 << 65535.0 << 2 << 2 << "1.1" << I;
    // Decimals.
    QTest::newRow("two decimals") << -1000.0 << 1000.0 << 2 << 10 << "3.14" << A;
    QTest::newRow("three decimals") << -1000.0 << 1000.0 << 2 << 10 << "3.141" << I;
    QTest::newRow("lone point") << -1000.0 << 1000.0 << 2 << 10 << "." << I;
    QTest::newRow("two points") << -1000.0 << 1000.0 << 2 << 10 << "1.2.3" << I;
    // Eleven digits follow the point. The row allows 12 decimals and the value is in range, yet a
    // fraction longer than ten digits is refused.
    QTest::newRow("fraction beyond ten") << 0.0 << 1.0 << 12 << 10 << "0.12345678901" << I;
    // Length.
    QTest::newRow("eleven digits, judged by value") << 0.0 << 1e12 << 0 << 10 << "12345678901" << A;
    QTest::newRow("eleven digits out of range") << 0.0 << 100.0 << 0 << 10 << "12345678901" << I;
    QTest::newRow("twelve digits") << 0.0 << 1e15 << 0 << 10 << "123456789012" << I;
    QTest::newRow("integer part of twelve") << 0.0 << 1e15 << 2 << 10 << "123456789012.5" << I;
    // Other bases.
    QTest::newRow("base 3") << 0.0 << 100.0 << 0 << 3 << "1" << I;
    QTest::newRow("base 3 keeps the minus") << -100.0 << 100.0 << 0 << 3 << "-" << M;
}

// A new validator starts in base 10, so the base is set after construction. validate() takes the
// text and the cursor position by reference and could rewrite both; the last two checks require
// that it leaves them alone.
void TestDoubleValidator::validate()
{
    QFETCH(double, bottom);
    QFETCH(double, top);
    QFETCH(int, decimals);
    QFETCH(int, base);
    QFETCH(QString, text);
    QFETCH(int, state);
    DoubleValidator v(bottom, top, decimals);
    QCOMPARE(v.base(), 10);
    v.setBase(base);
    int pos = 0;
    const QString before = text;
    QCOMPARE(int(v.validate(text, pos)), state);
    QCOMPARE(text, before);
    QCOMPARE(pos, 0);
}

// A line edit drops a keystroke that would make its text Invalid, so the 5 does not appear.
// setText() is not filtered by the validator, which is how 50 gets in and is then found
// acceptable.
void TestDoubleValidator::refusesKeystrokeOutOfBounds()
{
    QLineEdit edit;
    edit.setValidator(new DoubleValidator(10, 100, 0, &edit));
    QTest::keyClicks(&edit, "5");
    QCOMPARE(edit.text(), QString());
    edit.setText("50");
    QVERIFY(edit.hasAcceptableInput());
}

QTEST_MAIN(TestDoubleValidator)
#include "tst_doublevalidator.moc"
