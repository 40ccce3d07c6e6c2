// The alarm display and the alarm bar drawn by the running panel, compared
// with references: the list's rows lie in the record's rows rectangle below
// the heading bar, in the columns date, time, text; the bar's line stays in
// its text rectangle, stands still without a speed and moves with one.
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "partpicture_fixture.h"
#include "parts_fixture.h"

#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// The alarms the displays show, in place of the alarm store.
QList<QByteArray> g_texts;

int fakeCount(int)
{
    return int(g_texts.size());
}

int fakeEntry(int, int i, int* ymd, int* hms, char text[51])
{
    if (i < 0 || i >= g_texts.size())
        return 0;
    ymd[0] = 2024;
    ymd[1] = 3;
    ymd[2] = 5 + i;
    hms[0] = 9;
    hms[1] = 5;
    hms[2] = 7 + i;
    std::memset(text, 0, 51);
    std::memcpy(text, g_texts.at(i).constData(), size_t(qMin(50, int(g_texts.at(i).size()))));
    return 1;
}

const rt_alarm_source_t kFake = { fakeCount, fakeEntry };

constexpr uint32_t kRed = 0x0000FF; // the kit's 0xBBGGRR

void drawText(const char* text, const QRect& r, int align)
{
    pkit_rect_t k
        = { int16_t(r.left()), int16_t(r.top()), int16_t(r.right()), int16_t(r.bottom()) };
    pkit_disp_string_in_rect(text, &k, align);
}

void textLook()
{
    SelectFontBySize(16);
    pkit_set_color(kRed);
    pkit_set_text_mode(PKIT_TM_TRANS);
}

} // namespace

class TestAlarmParts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void init() { AlarmSource = &kFake; }
    void cleanup()
    {
        rt_test_stop();
        AlarmSource = &RtAlarmData;
    }

    // A display of 300 x 150 with a heading bar of 30 pixels and four rows
    // of 30 below it; column fractions 0.3 and 0.5. The cells are given in
    // the display's pixels, one row high: each begins right of the line
    // before it (the frame 2 pixels inside the rectangle, a column line at
    // its fraction) and ends left of the line after it.
    void listRowsBelowTheHeadings_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QRect>("dateColumn");
        QTest::addColumn<QRect>("timeColumn");
        QTest::addColumn<QRect>("textColumn");
        const QRect none;
        const QRect first(QPoint(3, 0), QPoint(89, 29)), second(QPoint(91, 0), QPoint(149, 29));
        QTest::newRow("date, time, text")
            << 18 << true << true << first << second << QRect(QPoint(151, 0), QPoint(296, 29));
        QTest::newRow("history: date, time, text")
            << 20 << true << true << first << second << QRect(QPoint(151, 0), QPoint(296, 29));
        QTest::newRow("date and text")
            << 18 << false << true << first << none << QRect(QPoint(91, 0), QPoint(296, 29));
        QTest::newRow("time and text")
            << 20 << true << false << none << first << QRect(QPoint(91, 0), QPoint(296, 29));
        QTest::newRow("text only")
            << 20 << false << false << none << none << QRect(QPoint(3, 0), QPoint(296, 29));
    }
    void listRowsBelowTheHeadings()
    {
        QFETCH(int, kind);
        QFETCH(bool, time);
        QFETCH(bool, date);
        QFETCH(QRect, dateColumn);
        QFETCH(QRect, timeColumn);
        QFETCH(QRect, textColumn);
        g_texts = { "Pump halted", "Too hot" };
        const QRect part(50, 40, 300, 150);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f,
            rt_fixture_add_control(
                f, kind, part.x(), part.y(), part.width(), part.height(), 1, 60));
        rt_set_u32(r, 256, uint32_t(part.x())); // the rows, below a 30-pixel heading bar
        rt_set_u32(r, 260, uint32_t(part.y() + 30));
        rt_set_u32(r, 264, uint32_t(part.width()));
        rt_set_u32(r, 268, uint32_t(part.height() - 30));
        r[272] = time ? 1 : 0;
        r[273] = date ? 1 : 0;
        rt_set_u32(r, 280, 16);
        rt_set_u32(r, 284, kRed);
        rt_set_u32(r, 288, 4);
        const int fractions = kind == 20 ? 344 : 348;
        rt_set_f64(r, fractions, 0.3);
        rt_set_f64(r, fractions + 8, 0.5);
        QVERIFY(startPanel(m_dir, f, 2000));

        const QVector<quint32> shown = PartPicture::grab(part);
        const QVector<quint32> want = PartPicture::reference(part, 60, [&] {
            textLook();
            const int align = PKIT_TA_LEFT | PKIT_TA_VCENTER;
            for (int k = 0; k < g_texts.size(); ++k) {
                const int top = 30 + 30 * k;
                const QByteArray d
                    = QStringLiteral("2024/03/%1").arg(5 + k, 2, 10, QLatin1Char('0')).toLatin1();
                const QByteArray t
                    = QStringLiteral("09:05:%1").arg(7 + k, 2, 10, QLatin1Char('0')).toLatin1();
                if (!dateColumn.isNull())
                    drawText(d.constData(), dateColumn.translated(0, top), align);
                if (!timeColumn.isNull())
                    drawText(t.constData(), timeColumn.translated(0, top), align);
                drawText(g_texts.at(k).constData(), textColumn.translated(0, top), align);
            }
        });
        const QString wrong = PartPicture::differsFrom(part, shown, want);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }

    // A bar of 300 x 40 whose text rectangle lies 4 pixels inside it; the
    // rectangle's own edge carries its outline, the line runs inside that.
    void barModes_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("passesPerStep");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("still");
        const QByteArray shortText("Pump halted");
        const QByteArray longText("Cooling water pressure below its lower limit");
        QTest::newRow("still line") << 0 << 3 << shortText << true;
        QTest::newRow("still line, no speed") << 0 << 0 << shortText << true;
        QTest::newRow("marquee without speed stands still") << 1 << 0 << shortText << true;
        QTest::newRow("steps without speed stand still") << 2 << 0 << shortText << true;
        QTest::newRow("long steps without speed stand still") << 2 << 0 << longText << true;
        QTest::newRow("marquee moves") << 1 << 1 << shortText << false;
        QTest::newRow("steps move") << 2 << 1 << shortText << false;
        QTest::newRow("long steps move") << 2 << 1 << longText << false;
    }
    void barModes()
    {
        QFETCH(int, mode);
        QFETCH(int, passesPerStep);
        QFETCH(QByteArray, text);
        QFETCH(bool, still);
        g_texts = { text };
        const QRect part(50, 300, 300, 40), box(4, 4, 292, 32), inside = box.adjusted(1, 1, -1, -1);
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f,
            rt_fixture_add_control(f, 19, part.x(), part.y(), part.width(), part.height(), 1, 70));
        rt_set_u32(r, 256, uint32_t(part.x() + box.x()));
        rt_set_u32(r, 260, uint32_t(part.y() + box.y()));
        rt_set_u32(r, 264, uint32_t(box.width()));
        rt_set_u32(r, 268, uint32_t(box.height()));
        rt_set_u32(r, 288, kRed);
        rt_set_u32(r, 292, 16);
        rt_set_u32(r, 296, uint32_t(passesPerStep));
        rt_set_u32(r, 300, uint32_t(mode));
        QVERIFY(startPanel(m_dir, f, 2000));

        QSet<QVector<quint32>> looks;
        for (int i = 0; i < 8; ++i) {
            const QVector<quint32> shown = PartPicture::grab(part);
            looks.insert(shown);
            // Nothing of the line reaches the frame around the text rectangle
            // nor its outline.
            const QString wrong = PartPicture::differences(part, shown, [&](int x, int y) {
                return inside.contains(x, y) ? shown.at(y * part.width() + x)
                                             : PartPicture::patternPixel(70, x, y);
            });
            QVERIFY2(wrong.isEmpty(), qPrintable(QStringLiteral("look %1: %2").arg(i).arg(wrong)));
            rt_test_advance(700);
        }
        if (!still) {
            QVERIFY(looks.size() > 2);
            return;
        }
        QCOMPARE(looks.size(), 1);
        const QVector<quint32> want = PartPicture::reference(part, 70, [&] {
            textLook();
            drawText((text + "  ").constData(), inside, PKIT_TA_LEFT | PKIT_TA_VCENTER);
        });
        const QString wrong = PartPicture::differsFrom(part, *looks.begin(), want);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    }
};

QTEST_GUILESS_MAIN(TestAlarmParts)
#include "tst_alarmparts.moc"
