// Alarm texts of a further language: the alarm files as the designer
// compiles them, shown by the runtime's alarm display in the project's
// second language, pixel for pixel as the graphics kit draws that text.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/datafiles.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <pkit.h>
#include <rt_bytes.h>
#include <rt_fixture.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int kX = 50, kY = 50, kW = 600, kRow = 50;
const char* const kTexts[] = { "Pumpe steht", "Pump halted" };

// The compiled alarm files of one bit alarm on LB10 with a text per language.
bool compileAlarmFiles(const QString& dir)
{
    SystemParameters sys;
    sys.bitAlarms.sReadAddr.sText = QStringLiteral("LB10");
    sys.bitAlarms.sReadAddr.sNumber = QStringLiteral("10");
    sys.bitAlarms.nReadLen = 1;
    sys.bitAlarms.nLanCount = 2;
    sys.bitAlarms.messages = { BitAlarmRow { 1, QString::fromLatin1(kTexts[0]) },
        BitAlarmRow { 1, QString::fromLatin1(kTexts[1]) } };
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    CompileFolder folder(dir);
    folder.ensure();
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    DataFiles::compileAlarms(ctx);
    return ctx.ok;
}

// The row of the display, and the same text drawn by the kit over a copy of
// what the row showed before the alarm, in the rows below the screen.
int differingFromKitText(const QVector<quint32>& background, const char* text)
{
    pkit_hwin_t ref = pkit_create_window(0, 480, kW, kRow, 0, PKIT_CF_SHOW, nullptr, 0);
    pkit_hwin_t old = pkit_select_window(ref);
    for (int y = 0; y < kRow; ++y)
        for (int x = 0; x < kW; ++x) {
            // the frame holds 0x00RRGGBB, the kit takes 0x00BBGGRR
            const quint32 c = background.at(y * kW + x);
            pkit_set_color((c & 0xFF) << 16 | (c & 0xFF00) | (c >> 16 & 0xFF));
            pkit_draw_pixel(x, y);
        }
    SelectFontBySize(24);
    pkit_set_color(0x0000FF);
    pkit_set_text_mode(PKIT_TM_TRANS);
    // in the row's cell, right of the frame 2 pixels inside the rows
    pkit_rect_t r = { 3, 0, int16_t(kW - 4), int16_t(kRow - 1) };
    pkit_disp_string_in_rect(text, &r, PKIT_TA_LEFT | PKIT_TA_VCENTER);
    int differ = 0;
    for (int y = 0; y < kRow; ++y)
        for (int x = 0; x < kW; ++x)
            differ += rt_test_pixel(kX + x, kY + y) != rt_test_pixel(x, 480 + y) ? 1 : 0;
    pkit_select_window(old);
    pkit_delete_window(ref);
    return differ;
}

} // namespace

class TestAlarmTexts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    void secondLanguageShown()
    {
        QTemporaryDir dir;
        rt_fixture_t* f = rt_fixture_new();
        uint8_t* sys = rt_fixture_system(f);
        rt_set_u16(sys, 2172, 1); // the current language: the second of two
        rt_set_u16(sys, 2174, 2);
        rt_fixture_add_screen(f, 0, 800, 480, 1);
        uint8_t* r
            = rt_fixture_control(f, rt_fixture_add_control(f, 18, kX, kY, kW, 2 * kRow, 1, 20));
        rt_set_u32(r, 256, kX); // the rows: the whole display
        rt_set_u32(r, 260, kY);
        rt_set_u32(r, 264, kW);
        rt_set_u32(r, 268, 2 * kRow);
        rt_set_u32(r, 280, 24); // font size
        rt_set_u32(r, 284, 0x0000FF);
        rt_set_u32(r, 288, 2); // two rows
        QCOMPARE(rt_fixture_write(f, dir.path().toUtf8().constData()), 0);
        rt_fixture_free(f);
        QVERIFY(compileAlarmFiles(dir.path()));
        QVERIFY(QFile(dir.filePath("compile/AlarmMuti.dat")).size() == 100);
        QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(2000);
        QVector<quint32> background;
        for (int y = 0; y < kRow; ++y)
            for (int x = 0; x < kW; ++x)
                background.append(rt_test_pixel(kX + x, kY + y));

        LocalBit[10] = 1; // raise the alarm
        rt_test_advance(12000);
        QCOMPARE(differingFromKitText(background, kTexts[1]), 0);
        QVERIFY(differingFromKitText(background, kTexts[0]) > 0);
    }
};

QTEST_GUILESS_MAIN(TestAlarmTexts)
#include "tst_alarmtexts.moc"
