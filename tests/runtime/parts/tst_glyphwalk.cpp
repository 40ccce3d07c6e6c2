#include <pkit.h>
#include <rt_gb2312.h>
#include <rt_loader.h>
#include <rt_parts.h>
#include <rt_storage.h>

#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <vector>

// Every character a project text can hand the panel, drawn by the glyph
// fonts at every size the panel offers, as the frame shows it: each must
// leave ink, and not the box the kit draws for a code without a glyph. The
// characters are the panel's own GB2312 table and the printable ASCII; the
// sizes are those the panel's text routines take a glyph font for.
namespace {

constexpr pkit_color_t kInk = 0x000000, kPaper = 0xFFFFFF;
uint32_t g_paper = 0; // the paper as the frame holds it

// Codes that have no ink on purpose.
bool blankOnPurpose(uint16_t code)
{
    return code == ' ' || code == 0xA1A1; // the space and the ideographic space
}

// The text of a code as the panel stores it: one byte, or the two bytes of
// a GB2312 code in their order.
QByteArray textOf(uint16_t code)
{
    if (code < 0x80)
        return QByteArray(1, char(code));
    QByteArray t;
    t.append(char(code >> 8));
    t.append(char(code & 0xFF));
    return t;
}

// The cell a character fills at (0, 0), drawn on paper; empty when the text
// drew nothing.
std::vector<uint32_t> cellOf(const QByteArray& text, int& w, int& h)
{
    const pkit_font_t* font = pkit_get_font();
    w = pkit_text_width(text.constData());
    h = pkit_font_height(font);
    pkit_set_bk_color(kPaper);
    pkit_clear_rect(0, 0, 2 * w + 8, h + 8);
    pkit_set_color(kInk);
    pkit_set_text_mode(PKIT_TM_NORMAL);
    pkit_disp_string_at(text.constData(), 0, 0);
    std::vector<uint32_t> cell(size_t(w > 0 ? w : 1) * size_t(h > 0 ? h : 1));
    if (w > 0 && h > 0)
        pkit_fb_copy(cell.data(), w, 0, 0, w, h);
    return cell;
}

bool hasInk(const std::vector<uint32_t>& cell)
{
    for (uint32_t p : cell)
        if (p != g_paper)
            return true;
    return false;
}

} // namespace

class TestGlyphWalk : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase()
    {
        rt_storage_set_roots(
            m_work.path().toUtf8().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData());
        QCOMPARE(pkit_init(800, 480, 800), 0);
        pkit_set_glyph_source(rt_glyph_source);
        pkit_set_bk_color(kPaper);
        pkit_clear_rect(0, 0, 0, 0);
        g_paper = pkit_fb_pixel(0, 0);
        // The walk needs the glyph file the build generates.
        uint8_t probe[32];
        QVERIFY2(rt_glyph_source("HZ16x16.bin", 0xA1B0, probe, sizeof probe),
            "no glyph file in the program folder");
    }
    void cleanupTestCase()
    {
        pkit_deinit();
        rt_loader_reset();
    }

    void everyCharacterIsDrawn_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("row"); // first byte of the codes, 0 for ASCII
        std::vector<int> sizes;
        for (int s = 1; s <= 255; ++s)
            if (rt_glyph_font(s))
                sizes.push_back(s);
        QVERIFY(sizes.size() >= 8);
        for (int s : sizes) {
            QTest::addRow("%d px, ASCII", s) << s << 0;
            for (int row = 0xA1; row <= 0xF7; ++row) {
                bool any = false;
                for (int i = 0; i < Gb2312TableSize && !any; ++i)
                    any = Gb2312Table[i][1] >> 8 == row;
                if (any)
                    QTest::addRow("%d px, row %X", s, row) << s << row;
            }
        }
    }
    void everyCharacterIsDrawn()
    {
        QFETCH(int, size);
        QFETCH(int, row);
        pkit_set_font(rt_glyph_font(size));
        std::vector<uint16_t> codes;
        if (row == 0) {
            for (uint16_t c = 0x20; c < 0x7F; ++c)
                codes.push_back(c);
        } else {
            // one entry of the table repeats the ideographic space: once here
            for (int i = 0; i < Gb2312TableSize; ++i) {
                const uint16_t gb = Gb2312Table[i][1];
                if (gb >> 8 == row && std::find(codes.begin(), codes.end(), gb) == codes.end())
                    codes.push_back(gb);
            }
        }
        // the look of a code without a glyph: half width for one byte, full
        // width for two (no row past F7 exists)
        int bw, bh;
        const std::vector<uint32_t> box
            = cellOf(row == 0 ? QByteArray("\x7F") : QByteArray("\xF8\xA1"), bw, bh);
        QVERIFY(hasInk(box));
        QStringList blank, boxed;
        for (uint16_t gb : codes) {
            const QByteArray text = textOf(gb);
            int w, h;
            const std::vector<uint32_t> cell = cellOf(text, w, h);
            const QString name = QString::number(gb, 16).toUpper();
            if (blankOnPurpose(gb)) {
                if (hasInk(cell))
                    blank << name + QStringLiteral(" (drawn, but has no ink)");
                continue;
            }
            if (!hasInk(cell))
                blank << name;
            else if (w == bw && h == bh && cell == box)
                boxed << name;
        }
        QVERIFY2(blank.isEmpty() && boxed.isEmpty(),
            qPrintable(QStringLiteral("%1 of %2 codes blank: %3; drawn as the missing-glyph "
                                      "box: %4")
                           .arg(blank.size() + boxed.size())
                           .arg(codes.size())
                           .arg(blank.join(QLatin1Char(' ')), boxed.join(QLatin1Char(' ')))));
    }

    // The degree Celsius of "温度 (℃)" at the sizes an alarm or message
    // takes: Unifont's glyph at 24 pixels, twice as big at 48.
    void degreeCelsiusAtTheLargeSizes()
    {
        uint8_t g24[72], g48[288];
        QVERIFY(rt_glyph_source("HZ24x24.bin", 0xE6A1, g24, sizeof g24));
        QVERIFY(rt_glyph_source("HZ48x48.bin", 0xE6A1, g48, sizeof g48));
        int ink24 = 0;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 24; ++x) {
                const bool on = g24[y * 3 + x / 8] & (0x80 >> (x % 8));
                ink24 += on ? 1 : 0;
                for (int k = 0; k < 4; ++k) {
                    const int ox = 2 * x + k % 2, oy = 2 * y + k / 2;
                    QCOMPARE(bool(g48[oy * 6 + ox / 8] & (0x80 >> (ox % 8))), on);
                }
            }
        QVERIFY(ink24 > 20);
        // the tables themselves keep their layout: no place for the row
        int len = -1;
        QCOMPARE(GlyphOffset("HZ24x24.bin", 0xE6A1, &len), -1L);
        // a code past the last row has no glyph at any size
        QCOMPARE(rt_glyph_source("HZ24x24.bin", 0xA1F8, g24, sizeof g24), 0);
        QCOMPARE(rt_glyph_source("HZ48x48.bin", 0xA1B0, g48, 72), 0); // buffer too small
    }
};

QTEST_GUILESS_MAIN(TestGlyphWalk)
#include "tst_glyphwalk.moc"
