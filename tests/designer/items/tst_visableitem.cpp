// The control base: its permission block through the stream at the project
// format versions that changed it, and its address list.
#include "app/startup.h"
#include "fakecontrol_fixture.h"
#include "items/itemstream.h"
#include "items_fixture.h"
#include "project_fixture.h"

#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// The group part of a control without children, code, name or id.
Bytes emptyGroup()
{
    return Bytes().i32(0).i32(0).nullStr().i32(0);
}

// Builds the part of the permission block that the tests put in the stream at format 116 as well
// as at later ones. The parameters are the values the tests vary; the remaining numbers stay 0 and
// the addresses are default bit addresses. The order of the calls is the stream layout, so
// swapping two of them shifts every later field.
Bytes baseFields(
    bool touch, int touchCode, int touchState, bool notice, bool visable, int visableCode)
{
    Bytes b;
    b.boolean(touch).i32(touchCode).defaultBit().i32(touchState).i32(0).boolean(notice).i32(0);
    b.defaultBit().boolean(visable).i32(visableCode).defaultBit().i32(0).i32(0);
    return b;
}

// The word conditions, which follow baseFields() directly. A stream of format 116 must leave them
// out, or the reader would take their bytes for the fields after them; see the version test in
// oldConditionCodes().
Bytes wordFields()
{
    Bytes b;
    b.i32(4).defaultWord().i8(0).str("0").str("0").i32(4).defaultWord().i8(0).str("0").str("0");
    b.i32(0).i32(4).defaultWord().str("0");
    return b;
}

// Parses the bytes as one record of the fake kind, which works only between registerKind() and
// unregisterKind(). The stream is local, so its status is handed out through the pointer. The
// result is null when the record did not yield a FakeControl; callers compare the status before
// they use it.
std::unique_ptr<FakeControl> readControl(const QByteArray& bytes, QDataStream::Status* status)
{
    QDataStream in(bytes);
    Bytes::prepare(in);
    std::unique_ptr<QGraphicsItem> item(ItemStream::readRecord(in, FakeControl::kKind));
    *status = in.status();
    return std::unique_ptr<FakeControl>(dynamic_cast<FakeControl*>(item.release()));
}

} // namespace

// Feeds hand-built byte streams to the reader and compares the loaded fields, so a change of the
// stream layout shows up here even if save and load still agree with each other. Each test gets
// its own home folder and project from init().
class TestVisableItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void newControlAtCurrentVersion();
    void oldConditionCodes_data();
    void oldConditionCodes();
    void oldNoticeAndPress();
    void badBitStateKeepsValue();
    void addressList_data();
    void addressList();
    void addressListPointsIntoItem();

private:
    QTemporaryDir* m_home = nullptr;
    ProjectFixture* m_project = nullptr;
};

void TestVisableItem::initTestCase()
{
    FakeControl::registerKind();
}

void TestVisableItem::cleanupTestCase()
{
    FakeControl::unregisterKind();
}

void TestVisableItem::init()
{
    // The folder and the variable come before the project fixture, so the fixture is created with
    // the temporary home already in place.
    m_home = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    // Set again for each test, because addressListPointsIntoItem() leaves it at 0 and the expected
    // texts elsewhere are English.
    bEnglishUi = 1;
    m_project = new ProjectFixture;
}

void TestVisableItem::cleanup()
{
    // The project goes first: deleting the QTemporaryDir removes the folder on disk.
    delete m_project;
    delete m_home;
}

void TestVisableItem::newControlAtCurrentVersion()
{
    FakeControl control;
    QCOMPARE(control.m_security, SecurityProperty());
    QCOMPARE(control.m_security.nPressTime, 1000);
    const QByteArray bytes = writeWith([&control](QDataStream& s) { control.save(s); });
    // The expected bytes of an untouched control: group part, base fields, word fields, then the
    // press flag, the press time of 1000 and the fake control's own number.
    Bytes expected = emptyGroup();
    expected.raw(baseFields(false, 0, 0, false, false, 0).data).raw(wordFields().data);
    expected.boolean(false).i32(1000).i32(0);
    QVERIFY2(bytes == expected.data, qPrintable(firstDifference(bytes, expected.data)));

    // Values that differ from the defaults, so a field that is skipped on save or load makes the
    // comparison below fail.
    control.m_security.bTouch = true;
    control.m_security.eTouch = 6;
    control.m_security.sTouchValue = "12.5";
    control.m_security.nTouchCompare = 3;
    control.m_security.bPress = true;
    control.m_security.nPressTime = 7;
    const QByteArray changed = writeWith([&control](QDataStream& s) { control.save(s); });
    QDataStream::Status status;
    auto read = readControl(changed, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read->m_security, control.m_security);
}

void TestVisableItem::oldConditionCodes_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("loaded");
    // Format 116 stored a choice number, which loading turns into a mask: 4 is the bit condition
    // and 1 the level. Stored 3 means both and becomes 4 + 1 = 5, while an unknown 9 leaves the
    // new control's 0.
    QTest::newRow("116: by bit") << 116 << 0 << 4;
    QTest::newRow("116: by level") << 116 << 1 << 1;
    QTest::newRow("116: none") << 116 << 2 << 0;
    QTest::newRow("116: bit and level") << 116 << 3 << 5;
    QTest::newRow("116: unknown keeps") << 116 << 9 << 0;
    // From 117 on the number is the mask already, so 2 stays 2 instead of becoming 0.
    QTest::newRow("117: as stored") << 117 << 2 << 2;
}

void TestVisableItem::oldConditionCodes()
{
    QFETCH(int, version);
    QFETCH(int, stored);
    QFETCH(int, loaded);
    m_project->session().setFormatVersion(version);
    Bytes b = emptyGroup();
    // The same stored code goes into the touch and the visibility condition, so one row checks the
    // conversion of both.
    b.raw(baseFields(true, stored, 0, false, true, stored).data);
    if (version > 116)
        b.raw(wordFields().data);
    b.i32(0); // the fake control's own field
    QDataStream::Status status;
    auto read = readControl(b.data, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read->m_security.eTouch, loaded);
    QCOMPARE(read->m_security.eVisable, loaded);
}

void TestVisableItem::oldNoticeAndPress()
{
    m_project->session().setFormatVersion(116);
    Bytes b = emptyGroup();
    b.raw(baseFields(false, 0, 0, true, false, 0).data).i32(0);
    QDataStream::Status status;
    auto read = readControl(b.data, &status);
    QCOMPARE(status, QDataStream::Ok);
    // The stream holds no notice mask at 116; a control with notice switched on gets 1, the bit
    // condition.
    QCOMPARE(read->m_security.eNotice, 1);
    QCOMPARE(read->m_security.addrNoticeWord.sText, QString("LW0"));
    QCOMPARE(read->m_security.sNoticeValue, QString("0"));
    QCOMPARE(read->m_security.bPress, false);
    // A stream without press fields loads 10, not the 1000 of a newly made control.
    QCOMPARE(read->m_security.nPressTime, 10);

    // Format 118 has the word fields but still no press fields, so the time is again 10.
    m_project->session().setFormatVersion(118);
    Bytes c = emptyGroup();
    c.raw(baseFields(false, 0, 0, false, false, 0).data).raw(wordFields().data).i32(0);
    read = readControl(c.data, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read->m_security.nPressTime, 10);
}

void TestVisableItem::badBitStateKeepsValue()
{
    Bytes b = emptyGroup();
    // Bit state 7 is out of range: the field keeps its 0 and the stream status stays Ok. The press
    // time of 5 further on proves that the bad number was still consumed and the reader kept its
    // place.
    b.raw(baseFields(true, 4, 7, false, false, 0).data).raw(wordFields().data);
    b.boolean(false).i32(5).i32(0);
    QDataStream::Status status;
    auto read = readControl(b.data, &status);
    QCOMPARE(status, QDataStream::Ok);
    QCOMPARE(read->m_security.nTouchBitState, 0);
    QCOMPARE(read->m_security.nPressTime, 5);
}

void TestVisableItem::addressList_data()
{
    QTest::addColumn<bool>("touch");
    QTest::addColumn<int>("touchMask");
    QTest::addColumn<int>("noticeMask");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QList<int>>("words");
    // Touch mask 6 is 4 + 2, bit and word, and gives two entries in that order. The word column is
    // 0 for a bit address and 1 for a word address.
    QTest::newRow("touch bit and word") << true << 6 << 0
                                        << QStringList { "Fake-trigger right control bit addr",
                                               "Fake-trigger right control word addr" }
                                        << QList<int> { 0, 1 };
    QTest::newRow("touch by level") << true << 1 << 0 << QStringList() << QList<int>();
    QTest::newRow("touch off") << false << 6 << 0 << QStringList() << QList<int>();
    // The notice mask is numbered differently from the touch mask: 1 is the bit and 2 the word, so
    // 3 asks for both.
    QTest::newRow("notice bit and word")
        << false << 0 << 3
        << QStringList { "Fake-Unlock notify bit addr", "Fake-Unlock notify word addr" }
        << QList<int> { 0, 1 };
}

void TestVisableItem::addressList()
{
    QFETCH(bool, touch);
    QFETCH(int, touchMask);
    QFETCH(int, noticeMask);
    QFETCH(QStringList, texts);
    QFETCH(QList<int>, words);
    FakeControl control;
    control.m_security.bTouch = touch;
    control.m_security.eTouch = touchMask;
    control.m_security.bNotice = noticeMask != 0;
    control.m_security.eNotice = noticeMask;
    const QVector<ItemAddressEntry> list = control.addressList();
    QStringList actualTexts;
    QList<int> actualWords;
    for (const ItemAddressEntry& e : list) {
        actualTexts << e.sText;
        actualWords << e.nWord;
    }
    QCOMPARE(actualTexts, texts);
    QCOMPARE(actualWords, words);
    // Rebuilt, not extended.
    QCOMPARE(control.addressList().size(), list.size());
}

void TestVisableItem::addressListPointsIntoItem()
{
    FakeControl control;
    control.m_security.bVisable = true;
    control.m_security.eVisable = 4;
    const auto list = control.addressList();
    QCOMPARE(list.size(), 1);
    // The entry holds a pointer to the control's own address, so writing through the list changes
    // the control. The list must therefore not be used after the control is gone.
    list.first().pAddr->sText = "LB9";
    QCOMPARE(control.m_security.addrVisableBit.sText, QString("LB9"));

    // The texts are chosen when the list is built, so a new call follows the language switch.
    bEnglishUi = 0;
    QCOMPARE(control.addressList().first().sText, QString("Fake-显现权限控制位地址"));
}

QTEST_MAIN(TestVisableItem)
#include "tst_visableitem.moc"
