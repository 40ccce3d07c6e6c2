/*
 * Fixes the exact behaviour of the small string helpers in addrStrUtil, mainly at the edges where
 * they differ from the usual library functions. Number reading, splitting and cutting are driven
 * by tables, in which a _data slot supplies the rows and the slot of the same name runs once per
 * row. Comparing, searching and hex digits are checked directly. The slots share no state and can
 * run in any order.
 */
#include "addrstrutil.h"

#include <QtTest>

using namespace addrStrUtil;

class TestAddrStrUtil : public QObject
{
    Q_OBJECT

private slots:
    void strToIntReadsStrictly_data();
    void strToIntReadsStrictly();
    void strCompareFoldsCaseUnlessExact();
    void strFindLeavesPositionWhenItCannotMatch();
    void strSplitIgnoresTrailingSeparator_data();
    void strSplitIgnoresTrailingSeparator();
    void strMidClampsItsRange_data();
    void strMidClampsItsRange();
    void hexConversionsKnowCapitalsOnly();
};

void TestAddrStrUtil::strToIntReadsStrictly_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("base");
    // The value is checked on failure too: it holds what was read before the offending character,
    // so "12a" gives 12 together with a false flag.
    QTest::addColumn<int>("value");
    QTest::addColumn<bool>("ok");

    // No digits at all counts as a good 0. A caller that must refuse empty input has to test for
    // it separately.
    QTest::newRow("empty") << QByteArray("") << 10 << 0 << true;
    QTest::newRow("blanks only") << QByteArray("   ") << 10 << 0 << true;
    QTest::newRow("trailing blank") << QByteArray("12 ") << 10 << 12 << true;
    // After the number a blank is tolerated but a tab is not, although both are white space.
    QTest::newRow("trailing tab") << QByteArray("12\t") << 10 << 12 << false;
    QTest::newRow("leading blank") << QByteArray(" 12") << 10 << 12 << true;
    QTest::newRow("letter after") << QByteArray("12a") << 10 << 12 << false;
    QTest::newRow("8 in octal") << QByteArray("8") << 8 << 0 << false;
    QTest::newRow("octal") << QByteArray("377") << 8 << 255 << true;
    QTest::newRow("minus") << QByteArray("-3") << 10 << -3 << true;
    QTest::newRow("plus") << QByteArray("+5") << 10 << 5 << true;
    // Values beyond int stop at INT_MAX or INT_MIN and still report success, so the flag does not
    // reveal an overflow. With wrapping, 4294967301 would come back as a harmless-looking 5.
    QTest::newRow("eleven nines") << QByteArray("99999999999") << 10 << INT_MAX << true;
    QTest::newRow("2^32 saturates, no wrap") << QByteArray("4294967296") << 10 << INT_MAX << true;
    QTest::newRow("2^32+5 saturates") << QByteArray("4294967301") << 10 << INT_MAX << true;
    QTest::newRow("large negative") << QByteArray("-4294967296") << 10 << INT_MIN << true;
    QTest::newRow("huge") << QByteArray(200, '9') << 10 << INT_MAX << true;
    QTest::newRow("hex prefix") << QByteArray("0x1F") << 16 << 31 << true;
    // A base of 1 is refused before any digit is used, hence 0 and not 12 or 1.
    QTest::newRow("bad base") << QByteArray("12") << 1 << 0 << false;
}

void TestAddrStrUtil::strToIntReadsStrictly()
{
    QFETCH(QByteArray, text);
    QFETCH(int, base);
    QFETCH(int, value);
    QFETCH(bool, ok);
    // Starting from the opposite of the expected flag makes the test fail if the function forgets
    // to write it.
    bool isOk = !ok;
    QCOMPARE(strToInt(text.toStdString(), &isOk, base), value);
    QCOMPARE(isOk, ok);
}

void TestAddrStrUtil::strCompareFoldsCaseUnlessExact()
{
    QVERIFY(strCompare("d", "D", false));
    QVERIFY(!strCompare("d", "D", true));
    QVERIFY(strCompare("x_bit", "X_Bit", false));
    QVERIFY(!strCompare("D", "DX", false));
    // The explicit length 3 keeps the embedded NUL and the x in the string. The case-free
    // comparison stops at the NUL and sees "D", while the exact one sees all three characters.
    QVERIFY(strCompare(std::string("D\0x", 3), "D", false)); // up to the first NUL
    QVERIFY(!strCompare(std::string("D\0x", 3), "D", true));
}

void TestAddrStrUtil::strFindLeavesPositionWhenItCannotMatch()
{
    // 42 is a marker. An empty pattern or one longer than the text leaves the position alone,
    // whereas a search that ran and found nothing writes -1. The position is therefore meaningful
    // only together with the result.
    int pos = 42;
    QVERIFY(!strFind("D100", "", &pos));
    QCOMPARE(pos, 42);
    QVERIFY(!strFind("D", "D100", &pos));
    QCOMPARE(pos, 42);
    QVERIFY(!strFind("D100", "X", &pos));
    QCOMPARE(pos, -1);
    QVERIFY(strFind("xyzD100", "D", &pos));
    QCOMPARE(pos, 3);
}

void TestAddrStrUtil::strSplitIgnoresTrailingSeparator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("sep");
    QTest::addColumn<QStringList>("pieces");

    QTest::newRow("word.bit") << "1.2"
                              << "." << QStringList { "1", "2" };
    QTest::newRow("leading point") << ".5"
                                   << "." << QStringList { "", "5" };
    QTest::newRow("double point") << "1..2"
                                  << "." << QStringList { "1", "", "2" };
    // A separator at the very end does not split, and it is not removed either: the single piece
    // is still "5.". A leading or doubled separator does produce an empty piece.
    QTest::newRow("trailing point") << "5."
                                    << "." << QStringList { "5." };
    QTest::newRow("only the point") << "."
                                    << "." << QStringList { "." };
    // Empty text yields one empty piece, so the result here has a first element.
    QTest::newRow("empty text") << ""
                                << "." << QStringList { "" };
    QTest::newRow("empty separator") << "1.2"
                                     << "" << QStringList { "1.2" };
    QTest::newRow("three parts") << "1.2.3"
                                 << "." << QStringList { "1", "2", "3" };
    // Matching runs from the left and does not reuse characters: the first two X are the separator
    // and the third belongs to the next piece.
    QTest::newRow("overlapping separator") << "aXXXb"
                                           << "XX" << QStringList { "a", "Xb" };
}

void TestAddrStrUtil::strSplitIgnoresTrailingSeparator()
{
    QFETCH(QString, text);
    QFETCH(QString, sep);
    QFETCH(QStringList, pieces);
    QStringList got;
    for (const std::string& piece : strSplit(text.toStdString(), sep.toStdString()))
        got << QString::fromStdString(piece);
    QCOMPARE(got, pieces);
}

void TestAddrStrUtil::strMidClampsItsRange_data()
{
    QTest::addColumn<int>("pos");
    QTest::addColumn<int>("len");
    QTest::addColumn<QString>("result");
    QTest::newRow("middle") << 2 << 3 << "cde";
    // The start is moved to 0 and the length is then counted from there, which gives "ab" and not
    // the "a" that a shortened range would give.
    QTest::newRow("negative start") << -1 << 2 << "ab";
    // A negative length means everything up to the end.
    QTest::newRow("to the end") << 4 << -1 << "ef";
    QTest::newRow("past the end") << 6 << 2 << "";
    QTest::newRow("long length") << 4 << 100 << "ef";
}

void TestAddrStrUtil::strMidClampsItsRange()
{
    QFETCH(int, pos);
    QFETCH(int, len);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(strMid("abcdef", pos, len)), result);
}

void TestAddrStrUtil::hexConversionsKnowCapitalsOnly()
{
    QCOMPARE(hexValueToChar(11), 'B');
    QCOMPARE(hexValueToChar(3), '3');
    // A value that is no hex digit comes back unchanged as a char.
    QCOMPARE(hexValueToChar(-1), char(-1));
    QCOMPARE(int(hexCharToValue('F')), 15);
    // A small letter is returned as its own character code, not as 11, so text has to be in
    // capitals before it is converted.
    QCOMPARE(hexCharToValue('b'), 'b');
}

QTEST_APPLESS_MAIN(TestAddrStrUtil)
#include "tst_addrstrutil.moc"
