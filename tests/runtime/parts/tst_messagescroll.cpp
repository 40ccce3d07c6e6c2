// Scrolling messages on the virtual clock: every step of the message
// display's scroll modes is compared with the text drawn by the kit where
// that step puts it.
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include "partpicture_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QRect kPart(100, 200, 200, 40);
const QRect kBox(4, 4, 192, 32); // the text box in the part
constexpr int kSeed = 80;
constexpr uint32_t kRed = 0x0000FF;
constexpr int kNothing = 1000; // a step that shows no text

// The message display with a message per text, scrolling in `mode` one step
// every `passes` passes; with a `word`, it shows the 32-bit value of LW word
// and LW word + 1.
bool startMessages(
    const QTemporaryDir& dir, int mode, const QByteArrayList& texts, int passes = 1, int word = -1)
{
    rt_fixture_t* f = rt_fixture_new();
    rt_fixture_add_screen(f, 0, 800, 480, 1);
    uint8_t* r = rt_fixture_control(f,
        rt_fixture_add_control(
            f, 35, kPart.x(), kPart.y(), kPart.width(), kPart.height(), 1, kSeed));
    r[257] = 0; // the first message group
    rt_set_u16(r, 258, uint16_t(texts.size()));
    rt_set_u16(r, 260, uint16_t(mode));
    rt_set_u16(r, 262, uint16_t(passes));
    rt_set_u32(r, 272, uint32_t(kPart.x() + kBox.x()));
    rt_set_u32(r, 276, uint32_t(kPart.y() + kBox.y()));
    rt_set_u32(r, 280, uint32_t(kBox.width()));
    rt_set_u32(r, 284, uint32_t(kBox.height()));
    rt_set_u32(r, 324, 16);
    if (word >= 0) {
        r[256] = 1; // 32-bit
        r[288] = 0; // panel memory
        r[289] = 'W';
        r[291] = 2;
        rt_set_u32(r, 296, uint32_t(word));
    }
    const QByteArray path = dir.path().toUtf8();
    const bool written = rt_fixture_write(f, path.constData()) == 0;
    rt_fixture_free(f);
    // One group of the messages: each its colour and 100 bytes of text.
    QByteArray file(512, '\0');
    file[0] = 1;
    rt_set_u16(reinterpret_cast<uint8_t*>(file.data()), 2, uint16_t(104 * texts.size()));
    for (const QByteArray& text : texts) {
        QByteArray message(104, '\0');
        rt_set_u32(reinterpret_cast<uint8_t*>(message.data()), 0, kRed);
        message.replace(4, text.size(), text);
        file += message;
    }
    QFile out(dir.filePath("compile/SimMessage.dat"));
    if (!written || !out.open(QIODevice::WriteOnly) || out.write(file) != file.size())
        return false;
    out.close();
    return rt_test_start(
               path.constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
        == 1;
}

bool startMessage(const QTemporaryDir& dir, int mode, const QByteArray& text, int passes = 1)
{
    return startMessages(dir, mode, { text }, passes);
}

// The part as a step shows it: text from byte `from` on at x in the box;
// a standing message is centred in it.
QVector<quint32> stepLook(const QByteArray& text, const QPoint& step, bool centred = false)
{
    return PartPicture::reference(kPart, kSeed, [&] {
        if (step.x() > kBox.right())
            return;
        SelectFontBySize(16);
        pkit_set_color(kRed);
        pkit_set_text_mode(PKIT_TM_TRANS);
        pkit_rect_t r = { int16_t(step.x()), int16_t(kBox.top()), int16_t(kBox.right()),
            int16_t(kBox.bottom()) };
        pkit_disp_string_in_rect(text.constData() + step.y(), &r,
            (centred ? PKIT_TA_HCENTER : PKIT_TA_LEFT) | PKIT_TA_VCENTER);
    });
}

} // namespace

class TestMessageScroll : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    // A standing message whose value never changes shows from the start,
    // however many passes its step takes: the first showing's redraw waits
    // for the step instead of being dropped.
    void standingMessageShows_data()
    {
        QTest::addColumn<int>("passes");
        QTest::newRow("every pass") << 1;
        QTest::newRow("every fifth pass") << 5;
    }
    void standingMessageShows()
    {
        QFETCH(int, passes);
        QTemporaryDir dir;
        const QByteArray text("HELLO");
        QVERIFY(startMessage(dir, 0, text, passes));
        rt_test_advance(4000);
        const QVector<quint32> want = stepLook(text, QPoint(kBox.x(), 0), true);
        const QVector<quint32> now = PartPicture::grab(kPart);
        QVERIFY2(now == want, qPrintable(PartPicture::differsFrom(kPart, now, want)));
    }

    // The message is the value's, the first below 0 and the last past the
    // end: also for a 32-bit value past the signed range.
    void messageOfTheValue_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<int>("shown");
        QTest::newRow("1") << quint32(1) << 1;
        QTest::newRow("9, past the last") << quint32(9) << 2;
        QTest::newRow("0x7FFFFFFF") << quint32(0x7FFFFFFF) << 2;
        QTest::newRow("0x80000000") << quint32(0x80000000) << 2;
        QTest::newRow("0xFFFFFFFF") << quint32(0xFFFFFFFF) << 2;
    }
    void messageOfTheValue()
    {
        QFETCH(quint32, value);
        QFETCH(int, shown);
        QTemporaryDir dir;
        const QByteArrayList texts { "ZERO", "ONE", "TWO" };
        QVERIFY(startMessages(dir, 0, texts, 1, 60));
        LocalWord[60] = uint16_t(value);
        LocalWord[61] = uint16_t(value >> 16);
        rt_test_advance(2000);
        const QVector<quint32> want = stepLook(texts.at(shown), QPoint(kBox.x(), 0), true);
        const QVector<quint32> now = PartPicture::grab(kPart);
        QVERIFY2(now == want, qPrintable(PartPicture::differsFrom(kPart, now, want)));
    }

    // Steps as (x of the text in the part, first byte shown). A single-byte
    // character moves the text by half the text size, 8 pixels; the box is
    // 192 wide and holds 2 x 192 / 16 + 1 = 25 bytes.
    void scrollSteps_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QList<QPoint>>("steps");
        const int right = kBox.x() + kBox.width(); // where a text enters
        QList<QPoint> in;
        for (int k = 1; k <= 24; ++k)
            in << QPoint(right - 8 * k, 0);

        // Mode 2, a short text: it moves in from the right to the left
        // edge, leaves, and comes in again.
        QTest::newRow("mode 2, short text")
            << 2 << QByteArray("HELLO")
            << (in + QList<QPoint> { { kNothing, 0 }, { right - 8, 0 } });
        // Mode 1: it moves in, then its characters leave at the left edge.
        QTest::newRow("mode 1") << 1 << QByteArray("HELLO")
                                << (in
                                       + QList<QPoint> { { kBox.x(), 1 }, { kBox.x(), 2 },
                                           { kBox.x(), 3 }, { kBox.x(), 4 }, { kNothing, 0 },
                                           { right - 8, 0 } });
        // Mode 2, a text longer than the box holds: a growing tail at the
        // left edge.
        const QByteArray alphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
        QList<QPoint> tail { { kNothing, 0 } };
        for (int c = 1; c <= alphabet.size(); ++c)
            tail << QPoint(kBox.x(), int(alphabet.size()) - c);
        tail << QPoint(kNothing, 0) << QPoint(kBox.x(), int(alphabet.size()) - 1);
        QTest::newRow("mode 2, long text") << 2 << alphabet << tail;
    }
    void scrollSteps()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, text);
        QFETCH(QList<QPoint>, steps);
        QTemporaryDir dir;
        QVERIFY(startMessage(dir, mode, text));
        // Every look the part takes, in order: a new look is a step. Steps
        // that look alike (a text the box cuts) count as one. The first
        // showing of a screen may repeat a step; the run is looked for.
        QList<QVector<quint32>> looks, want;
        // Twice round and more, whatever the pace of the passes.
        for (int t = 0; t < 400 * (2 * steps.size() + 8); t += 20) {
            rt_test_advance(20);
            const QVector<quint32> now = PartPicture::grab(kPart);
            if (looks.isEmpty() || looks.last() != now)
                looks << now;
        }
        for (const QPoint& step : std::as_const(steps)) {
            const QVector<quint32> look = stepLook(text, step);
            if (want.isEmpty() || want.last() != look)
                want << look;
        }
        // The steps follow each other somewhere in what the part showed.
        int best = 0, at = 0;
        for (int start = 0; start + want.size() <= looks.size(); ++start) {
            int n = 0;
            while (n < want.size() && looks.at(start + n) == want.at(n))
                ++n;
            if (n > best) {
                best = n;
                at = start;
            }
        }
        if (best < want.size()) {
            const QString wrong = at + best < looks.size()
                ? PartPicture::differsFrom(kPart, looks.at(at + best), want.at(best))
                : QStringLiteral("not shown");
            QFAIL(qPrintable(
                QStringLiteral("step %1 of %2: %3").arg(best).arg(want.size()).arg(wrong)));
        }
    }
};

QTEST_GUILESS_MAIN(TestMessageScroll)
#include "tst_messagescroll.moc"
