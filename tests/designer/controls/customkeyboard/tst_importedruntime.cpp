// An imported custom keyboard on the panel: a numeric entry bound to it is
// compiled with the keyboard's index, and touching the entry on the panel
// runtime opens a keypad whose keys write the value.
#include "base/uilanguage.h"
#include "editor/keyboardfile.h"
#include "editor/keyboardimport.h"
#include "editor/zuddrawscene.h"
#include "items/qrectbasicitem.h"
#include "keyboardentry_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_actions.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace PanelRun;

namespace {

// Bytes per control record in ControlPara.dat; here the least length the file needs before offsets
// 282 and 284 are read.
constexpr int kRecordSize = 640;

// A decimal keyboard as another project exports it.
QByteArray exportedKeyboard()
{
    // The scene lives only for this call; the returned bytes carry the keyboard on.
    ZudDrawScene pad;
    pad.m_sceneKind = 2;
    pad.m_name = QStringLiteral("Pad");
    pad.m_number = QStringLiteral("007");
    pad.m_keyboardType = 3;
    pad.setSceneRect(0, 0, 400, 300);
    // Three 80-wide keys at x = 20, 120 and 220; the last ends at 300, inside the 400-wide pad.
    for (int i = 0; i < 3; ++i) {
        auto* key = new QRectBasicItem(QRectF(0, 0, 80, 60), nullptr);
        key->setPos(20 + 100 * i, 40);
        pad.addSceneItem(key, -1);
    }
    return KeyboardFile::encode(123, { &pad }, nullptr);
}

// Advances the runtime after the press and again after the release, so that it handles both before
// the next tap or check.
void tap(int x, int y)
{
    rt_test_press(x, y);
    rt_test_advance(100);
    rt_test_release();
    rt_test_advance(300);
}

} // namespace

class TestImportedRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // Runs after a failed check too, since QCOMPARE and QVERIFY return early from the test.
    void cleanup() { rt_test_stop(); }

    void entryOpensKeypadOfImportedKeyboard()
    {
        QTemporaryDir files;
        const QString file = files.filePath("KeyBoardFile/KeyBoardFile.dat");
        // QFile creates no folders, so the open below would fail without this.
        QDir().mkpath(QFileInfo(file).absolutePath());
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(exportedKeyboard());
        // Flushes the bytes to disk before the import opens the same path.
        out.close();

        ZudDrawScene* screen = mainScene();
        KeyboardImport import;
        QCOMPARE(import.read(file, 123), KeyboardImport::ReadResult::Read);
        KeyboardImport::Project project;
        project.scenes = { screen };
        // 400x300 becomes 320x240, a factor of 0.8 both ways. The number changes as well, from 007
        // to 000, so the reference below is taken from the built scene.
        project.model.NumberSize = QSize(320, 240);
        project.orientation = 1;
        const QVector<ZudDrawScene*> added = import.build({ 0 }, project, false);
        QCOMPARE(added.size(), 1);
        ZudDrawScene* keyboard = added.first();
        QCOMPARE(keyboard->m_number, QStringLiteral("000"));
        QCOMPARE(keyboard->sceneRect(), QRectF(0, 0, 320, 240));
        const QString reference = keyboard->m_number + ":" + keyboard->m_name;

        auto* entry = KeyboardEntry::numericEntry(reference);
        entry->setPos(100, 100);
        screen->addSceneItem(entry, 1);

        QTemporaryDir dir;
        // The order matters: the screen is at 0 and the keyboard at 1, the index expected in the
        // record.
        QVERIFY(compileAndStart(dir, { screen, keyboard }, 1));
        // The entry's record names the keyboard by its place in the scene list.
        QFile records(QDir(dir.path()).filePath("compile/ControlPara.dat"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        const QByteArray bytes = records.readAll();
        QVERIFY(bytes.size() >= kRecordSize);
        QCOMPARE(int(quint8(bytes.at(282))), 1);
        QCOMPARE(int(qFromLittleEndian<qint16>(bytes.constData() + 284)), 1);

        rt_test_advance(500);
        // The entry covers x 100 to 220 and y 100 to 150, so this point hits it.
        tap(150, 120);
        QVERIFY(rt_keypad_window() != 0);
        // Typing 1, 2, 3 gives 123, within the entry's limits; the confirm key then closes the
        // keypad and the value lands in LW10.
        for (int id : { 2354, 2355, 2356, 2364 }) { // "1", "2", "3", confirm
            int x = 0, y = 0;
            QVERIFY(rt_keypad_key_center(id, &x, &y));
            tap(x, y);
        }
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(int(rt_test_local_word(10)), 123);
    }
};

QTEST_MAIN(TestImportedRuntime)
#include "tst_importedruntime.moc"
