// The stock keyboards shipped in the program folder: the import window lists
// them after the exported ones and reads all four; their keys are
// keyboard-key switches; an imported one compiles with an entry bound to it.
#include "base/apppaths.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/switch/switchitem.h"
#include "editor/keyboardfile.h"
#include "editor/keyboardimport.h"
#include "editor/userkeyboard.h"
#include "editor/zuddrawscene.h"
#include "keyboardentry_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

using namespace PanelRun;

namespace {

// Bytes per control record in ControlPara.dat; the file's length divided by it gives the number of
// records.
constexpr int kRecordSize = 640;
constexpr int kKeyboardFunction = 14;
// The key id whose switch types the character held in keyText; the other ids checked below, 0 to
// 8, need no keyText.
constexpr int kCharacterKey = 9;
constexpr int kEnterKey = 0;

QString stockFolder()
{
    return AppPaths::programFile(QStringLiteral("KeyBoardFile"));
}

QString stockFile()
{
    return QDir(stockFolder()).filePath(QStringLiteral("Standard.dat"));
}

// Picks the switches out of a keyboard scene in the order of its top-level items. Background and
// entry field fail the cast and are left out. The pointers are borrowed: the scene keeps the
// items.
QList<SwitchItem*> keys(ZudDrawScene* keyboard)
{
    QList<SwitchItem*> out;
    for (QGraphicsItem* item : keyboard->topLevelItems())
        if (auto* sw = dynamic_cast<SwitchItem*>(item))
            out << sw;
    return out;
}

} // namespace

class TestStockKeyboards : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup()
    {
        rt_test_stop();
        // The handlers set by the tests capture local variables by reference, so they must not
        // stay in place for the next test.
        Prompter::reset();
    }

    void windowListsStockFileAfterExported()
    {
        QTemporaryDir exported;
        QStringList boxes;
        // Answers message boxes without a user and records their text, so that the empty list at
        // the end proves none came up.
        Prompter::setBoxHandler([&](const PromptRequest& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
        KeyboardImport::Project project;
        project.formatVersion = 123;
        // The folder order decides the order of the files in the combo box. The exported folder is
        // empty here and adds no entry.
        UserKeyboard window(project, { exported.path(), stockFolder() });
        auto* files = window.findChild<QComboBox*>("comboBox");
        QVERIFY(files);
        QCOMPARE(files->count(), 1);
        QCOMPARE(files->itemText(0), QStringLiteral("Standard"));
        QCOMPARE(window.keyboardCount(), 4);
        QVERIFY(boxes.isEmpty());
    }

    // Once a project has exported keyboards, the shipped ones are still
    // to be had: choosing their file reads it.
    void windowImportsStockKeyboardBesideExported()
    {
        QTemporaryDir exported;
        KeyboardImport::Project project;
        project.formatVersion = 123;
        project.model.NumberSize = QSize(320, 400);
        // Differs in width from NumberSize on purpose: the 360 checked at the end shows that the
        // hexadecimal keyboard was fitted to this size and not to 320.
        project.model.HexSize = QSize(360, 400);
        project.orientation = 1;
        {
            // Prepares the exported file by importing the first stock keyboard and writing it out
            // again. This has to happen before the window is built, which lists the files it
            // finds.
            KeyboardImport stock;
            QCOMPARE(stock.read(stockFile(), 123), KeyboardImport::ReadResult::Read);
            const QVector<ZudDrawScene*> mine = stock.build({ 0 }, project, false);
            QCOMPARE(mine.size(), 1);
            // The new name tells this keyboard from the stock one it was made from.
            mine.first()->m_name = QStringLiteral("MyDecimal");
            QVERIFY(
                KeyboardFile::write(QDir(exported.path()).filePath("KeyBoardFile.dat"), 123, mine));
            // These scenes never join a project, so the test deletes them once they are on disk.
            qDeleteAll(mine);
        }
        QStringList boxes;
        Prompter::setBoxHandler([&](const PromptRequest& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
        UserKeyboard window(project, { exported.path(), stockFolder() });
        auto* files = window.findChild<QComboBox*>("comboBox");
        QCOMPARE(files->count(), 2);
        QCOMPARE(files->itemText(0), QStringLiteral("KeyBoardFile"));
        QCOMPARE(files->itemText(1), QStringLiteral("Standard"));
        // The first file is already selected when the window opens, so its single keyboard is
        // shown without any choice.
        QCOMPARE(window.keyboardCount(), 1);
        QCOMPARE(window.previewed()->m_name, QStringLiteral("MyDecimal"));

        // Changing the selection makes the window read the other file, and the count goes from 1
        // to 4.
        files->setCurrentIndex(1);
        QCOMPARE(window.keyboardCount(), 4);
        QCOMPARE(window.shownFile(), stockFile());
        // Both ticks are set outright, so the result doesn't depend on what the window ticks by
        // itself. Row 1 is the hexadecimal keyboard.
        window.setTicked(0, false);
        window.setTicked(1, true);
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        // Taking the keyboards passes them to the caller, hence the qDeleteAll at the end.
        const QVector<ZudDrawScene*> added = window.takeKeyboards();
        QCOMPARE(added.size(), 1);
        QCOMPARE(added.first()->m_name, QStringLiteral("Hexadecimal"));
        QCOMPARE(added.first()->m_keyboardType, 4);
        QCOMPARE(added.first()->sceneRect().width(), 360.0);
        // Sixteen digits, 0 to F, need at least as many keys.
        QVERIFY(keys(added.first()).size() >= 16);
        QVERIFY(boxes.isEmpty());
        qDeleteAll(added);
    }

    // Qt Test pairs this with the test of the same name without _data and runs that test once per
    // row. The index is the keyboard's place in the stock file, so the rows also pin down the
    // file's order.
    void fourKeyboardsOfKeyboardKeys_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("characters"); // some keys it must have
        QTest::newRow("decimal") << 0 << "Decimal" << 3 << "0123456789.-";
        QTest::newRow("hexadecimal") << 1 << "Hexadecimal" << 4 << "0123456789ABCDEF";
        QTest::newRow("ASCII") << 2 << "ASCII" << 5 << "0123456789qwertyzxcvbnm@";
        QTest::newRow("small ASCII") << 3 << "SmallASCII" << 6 << "0123456789abcxyz.";
    }

    void fourKeyboardsOfKeyboardKeys()
    {
        QFETCH(int, index);
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(QString, characters);
        KeyboardImport import;
        QCOMPARE(import.read(stockFile(), 123), KeyboardImport::ReadResult::Read);
        QCOMPARE(import.keyboards().size(), 4);
        ZudDrawScene* k = import.keyboards().at(index);
        // QCOMPARE wants one type on both sides, hence the casts here and below.
        QCOMPARE(k->m_sceneKind, qint8(2));
        QCOMPARE(k->m_name, name);
        QCOMPARE(k->m_keyboardType, type);

        const QList<SwitchItem*> all = keys(k);
        QString typed;
        bool enter = false;
        for (SwitchItem* sw : all) {
            QCOMPARE(sw->mode, qint32(SwitchItem::Function));
            QCOMPARE(sw->functionOperation.functionCode, kKeyboardFunction);
            const int id = sw->functionOperation.keyId;
            QVERIFY(id >= 0 && id <= 9);
            if (id == kCharacterKey) {
                // Exactly one character per key, so typed gains one character for each character
                // key.
                QCOMPARE(sw->functionOperation.keyText.size(), 1);
                typed += sw->functionOperation.keyText;
            }
            // The key shows what it does, in both states.
            QCOMPARE(sw->stateTexts.size(), 2);
            // Each state holds a single, non-empty text; on a character key it must equal the
            // character typed, so a key labelled 7 that types 8 fails.
            for (const auto& state : sw->stateTexts) {
                QCOMPARE(state.size(), 1);
                QVERIFY(!state.at(0).text.isEmpty());
                if (id == kCharacterKey)
                    QCOMPARE(state.at(0).text, sw->functionOperation.keyText);
            }
            enter = enter || id == kEnterKey;
            // Every key lies inside the keyboard.
            QVERIFY(k->sceneRect().contains(sw->sceneBoundingRect()));
        }
        QVERIFY(enter);
        // Only asks that the listed characters are present; further keys are allowed. On failure
        // the message is the missing character.
        for (const QChar c : characters)
            QVERIFY2(typed.contains(c), qPrintable(QString(c)));
        // Background and entry field: the items that are not keys.
        QCOMPARE(k->topLevelItems().size() - all.size(), 2);
    }

    void importedStockKeyboardCompiles()
    {
        KeyboardImport import;
        QCOMPARE(import.read(stockFile(), 123), KeyboardImport::ReadResult::Read);
        ZudDrawScene* screen = mainScene();
        KeyboardImport::Project project;
        project.scenes = { screen };
        project.model.NumberSize = QSize(320, 400);
        project.orientation = 1;
        // Index 0 is the decimal keyboard, which is fitted to NumberSize and so comes out 320
        // wide.
        const QVector<ZudDrawScene*> added = import.build({ 0 }, project, false);
        QCOMPARE(added.size(), 1);
        ZudDrawScene* keyboard = added.first();
        QCOMPARE(keyboard->sceneRect().width(), 320.0);
        const int keyCount = int(keys(keyboard).size());
        // The twelve characters 0-9, point and minus plus enter make 13 keys; the bound asks for
        // at least three more.
        QVERIFY(keyCount >= 16);

        auto* entry = KeyboardEntry::numericEntry(keyboard->m_number + ":" + keyboard->m_name);
        entry->setPos(100, 100);
        screen->addSceneItem(entry, 1);

        QTemporaryDir dir;
        // The keyboard is second in the list, so the entry's record must hold index 1.
        QVERIFY(compileAndStart(dir, { screen, keyboard }, 1));
        QFile records(QDir(dir.path()).filePath("compile/ControlPara.dat"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        // With 16 keys the file would be 17 * 640 = 10880 bytes. The exact match also shows that
        // the keyboard's two other items, background and entry field, add no records. The offsets
        // read after it count from the start of the file, so the entry's record has to come first.
        const QByteArray bytes = records.readAll();
        // The entry and one record per key.
        QCOMPARE(int(bytes.size()), (keyCount + 1) * kRecordSize);
        QCOMPARE(int(quint8(bytes.at(282))), 1);
        QCOMPARE(int(qFromLittleEndian<qint16>(bytes.constData() + 284)), 1);
    }
};

// Supplies main() and runs the private slots; the moc output is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestStockKeyboards)
#include "tst_stockkeyboards.moc"
