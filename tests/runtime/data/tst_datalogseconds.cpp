// A data log sampled every second, run for minutes on the panel's virtual
// clock: each second of the clock is logged once, none twice and none
// skipped, and the history data display shows the last of them, row by row.
#include <rt_bytes.h>
#include <rt_features.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_misc.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "../parts/partpicture_fixture.h"
#include "../parts/parts_fixture.h"

#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

constexpr int kRows = 10;
const QRect kPart(50, 20, 300, 300);
constexpr int kSeed = 20;
constexpr uint32_t kBlue = 0xFF0000; // the kit's 0xBBGGRR

QByteArray timeOf(uint32_t i)
{
    const uint8_t* rec = rt_datalog_record(i);
    return rec ? QByteArray(reinterpret_cast<const char*>(rec) + 10, 8) : QByteArray();
}

long secondsOf(uint32_t i)
{
    int dated = 0;
    const uint8_t* rec = rt_datalog_record(i);
    return rec ? rt_datalog_record_seconds(rec, &dated) : -1;
}

// Samples the one word LW200 every `period` seconds, from the panel's memory.
void periodicLog(int period)
{
    uint8_t* c = DataLogDefinition;
    std::memset(c, 0, 1436);
    c[2] = 1; // one item
    c[3] = 0; // periodic
    c[6] = 1; // in use
    rt_set_u16(c, 12, uint16_t(period));
    rt_set_u32(c, 20, 1000); // capacity
    c[68] = 0; // the panel's own words
    c[69] = 'W';
    rt_set_u32(c, 76, 200);
    InitDataLog();
}

} // namespace

class TestDataLogSeconds : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A history data display of ten rows showing the time column only.
    bool start()
    {
        rt_fixture_t* f = rt_fixture_new();
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r = rt_fixture_control(f,
            rt_fixture_add_control(
                f, 32, kPart.x(), kPart.y(), kPart.width(), kPart.height(), 1, kSeed));
        rt_set_u32(r, 256, uint32_t(kPart.x()));
        rt_set_u32(r, 260, uint32_t(kPart.y()));
        rt_set_u32(r, 264, uint32_t(kPart.width()));
        rt_set_u32(r, 268, uint32_t(kPart.height()));
        r[272] = 1; // the time column
        r[273] = 0;
        rt_set_u16(r, 274, 16);
        rt_set_u16(r, 276, kRows);
        rt_set_u32(r, 280, kBlue);
        rt_test_set_clock(1709640000); // 2024-03-05 12:00 UTC
        return startPanel(m_dir, f, 0);
    }

    // Empty when the display shows the times of records first..first+9, one
    // a row, centred in the time column.
    static QString displayShows(uint32_t first)
    {
        const QVector<quint32> shown = PartPicture::grab(kPart);
        const QVector<quint32> want = PartPicture::reference(kPart, kSeed, [first] {
            SelectTrendFontBySize(16);
            pkit_set_color(kBlue);
            pkit_set_text_mode(PKIT_TM_TRANS);
            const int rh = kPart.height() / kRows;
            for (int row = 0; row < kRows; ++row) {
                const QByteArray t = timeOf(first + uint32_t(row));
                pkit_rect_t r = { 0, int16_t(row * rh), int16_t(kPart.width() - 1),
                    int16_t(row * rh + rh - 1) };
                pkit_disp_string_in_rect(t.constData(), &r, PKIT_TA_HCENTER | PKIT_TA_VCENTER);
            }
        });
        return PartPicture::differsFrom(kPart, shown, want);
    }

private slots:
    void cleanup() { rt_test_stop(); }

    // Five minutes of samples every second, the display looked at every
    // ten seconds, halfway between two samples.
    void everySecondOnce()
    {
        QVERIFY(start());
        rt_test_advance(4600); // the data log starts with the alarm task's 20th pass
        periodicLog(1);
        for (int check = 1; check <= 30; ++check) {
            for (int s = 0; s < 10; ++s) {
                LocalWord[200] = uint16_t(10 * check + s);
                rt_test_advance(1000);
            }
            const uint32_t held = rt_datalog_held();
            QVERIFY2(held >= uint32_t(kRows), qPrintable(QString::number(held)));
            const QString wrong = displayShows(held - kRows);
            QVERIFY2(wrong.isEmpty(),
                qPrintable(QStringLiteral("after %1 s, rows %2 to %3 (%4 to %5): %6")
                               .arg(10 * check)
                               .arg(held - kRows)
                               .arg(held - 1)
                               .arg(QString::fromLatin1(timeOf(held - kRows)))
                               .arg(QString::fromLatin1(timeOf(held - 1)))
                               .arg(wrong)));
        }
        const uint32_t held = rt_datalog_held();
        QVERIFY2(held >= 299 && held <= 301, qPrintable(QString::number(held)));
        QStringList wrong;
        for (uint32_t i = 1; i < held; ++i)
            if (secondsOf(i) != secondsOf(i - 1) + 1)
                wrong << QStringLiteral("%1 after %2")
                             .arg(QString::fromLatin1(timeOf(i)),
                                 QString::fromLatin1(timeOf(i - 1)));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QStringLiteral(", "))));
    }

    // A longer period takes one sample in each of its spans of the clock.
    void periodsOfSeconds_data()
    {
        QTest::addColumn<int>("period");
        QTest::newRow("2 s") << 2;
        QTest::newRow("3 s") << 3;
        QTest::newRow("7 s") << 7;
    }
    void periodsOfSeconds()
    {
        QFETCH(int, period);
        QVERIFY(start());
        rt_test_advance(4600);
        periodicLog(period);
        rt_test_advance(uint32_t(period) * 40000u + 500u);
        const uint32_t held = rt_datalog_held();
        QCOMPARE(held, 41u);
        for (uint32_t i = 1; i < held; ++i)
            QVERIFY2(secondsOf(i) == secondsOf(i - 1) + period,
                qPrintable(
                    QStringLiteral("%1 after %2")
                        .arg(QString::fromLatin1(timeOf(i)), QString::fromLatin1(timeOf(i - 1)))));
    }
};

QTEST_GUILESS_MAIN(TestDataLogSeconds)
#include "tst_datalogseconds.moc"
