#include <pkit.h>
#include <rt_misc.h>
#include <rt_parts.h>

#include <QtTest>

// A text size takes the same font wherever the panel draws text by size: the
// parts' texts, the charts' labels, the recipe table and the drop-down list.
class TestFontSizes : public QObject
{
    Q_OBJECT

    static int selectedHeight(void (*select)(int), int size)
    {
        select(size);
        return pkit_font_height(pkit_get_font());
    }

private slots:
    void everySizeTakesItsFont_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("height"); // of the text routines' font
        QTest::addColumn<int>("roundedUp"); // the size a table or list rounds to
        for (int s : { 12, 16, 24, 32, 48, 64, 96, 192 })
            QTest::newRow(qPrintable(QString::number(s))) << s << s << s;
        QTest::newRow("20 is no font size") << 20 << 16 << 24;
        QTest::newRow("40 is no font size") << 40 << 16 << 48;
        QTest::newRow("past the largest") << 500 << 16 << 192;
        QTest::newRow("0") << 0 << 16 << 12;
    }
    void everySizeTakesItsFont()
    {
        QFETCH(int, size);
        QFETCH(int, height);
        QFETCH(int, roundedUp);
        QCOMPARE(selectedHeight(SelectFontBySize, size), height);
        const pkit_font_t* glyph = rt_glyph_font(size);
        QCOMPARE(glyph != nullptr, height == size);
        if (glyph) {
            SelectFontBySize(size);
            QCOMPARE(pkit_get_font(), glyph);
            // the axis labels take the same glyph font for every size it has
            SelectTrendFontBySize(size);
            QCOMPARE(pkit_get_font(), glyph);
        } else {
            SelectTrendFontBySize(size);
            QCOMPARE(pkit_get_font(), &pkit_font_ascii16);
        }
        QCOMPARE(rt_glyph_size_at_least(size), roundedUp);
        QCOMPARE(pkit_font_height(rt_glyph_font(roundedUp)), roundedUp);
    }
};

QTEST_GUILESS_MAIN(TestFontSizes)
#include "tst_fontsizes.moc"
