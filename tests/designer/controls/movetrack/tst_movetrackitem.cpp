// The move track: its project record now and in path-naming versions, its
// compiled record against the documented bytes, its addresses, its copy,
// its picture child, and a reader fed damaged records.
#include "../shared/recordstream.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/movetrack/movetrackitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qrectitem.h"
#include "shared/libraryhost_fixture.h"

#include <QDir>
#include <QGraphicsSvgItem>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

using RecordStream::saved;

// Fixes the shared reader template to this item type. The caller owns the item it returns, and ok
// carries the outcome of the read.
std::unique_ptr<moveTrackItem> loaded(const QByteArray& bytes, bool* ok)
{
    return RecordStream::loaded<moveTrackItem>(bytes, ok);
}

// A default-marked address with the given text. Only the flag and the text are set, so tests tell
// addresses apart by sText.
AddrInfo word(const char* text)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QString::fromLatin1(text);
    return a;
}

// The item most tests start from. The picture's spare fields get distinct values so that a record
// that drops or swaps one no longer compares equal. The range type is left at its default, and
// tests that need address limits set it themselves.
std::unique_ptr<moveTrackItem> track()
{
    auto item = std::make_unique<moveTrackItem>();
    item->buildDefaultChildren();
    item->attr.writeAddr = word("LW10");
    item->attr.sWriteAddr = QStringLiteral("LW10");
    item->attr.nMoveDistance = 300;
    item->attr.nDirection = 1;
    item->attr.picture.nSpare1 = 7;
    item->attr.picture.nSpare2 = -3;
    item->attr.picture.spareColor = QColor(1, 2, 3);
    return item;
}

// Reads a signed little-endian value at a byte offset. There is no bounds check, so the caller
// must have checked the record's size first.
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}

} // namespace

class TestMoveTrackItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTrip_data()
    {
        QTest::addColumn<int>("rangeType");
        QTest::newRow("constants") << 0;
        QTest::newRow("addresses") << 1;
    }
    void recordRoundTrip()
    {
        QFETCH(int, rangeType);
        auto item = track();
        item->attr.nRangeType = qint16(rangeType);
        item->attr.minAddr = word("LW20");
        item->attr.maxAddr = word("LW21");
        // The same field holds a number or an address as text, so each row stores the kind that
        // fits its range type.
        item->attr.sMinValue = rangeType ? QStringLiteral("LW20") : QStringLiteral("-5");
        const QByteArray bytes = saved(*item);
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->attr.nRangeType, qint16(rangeType));
        QCOMPARE(back->attr.sMinValue, item->attr.sMinValue);
        QCOMPARE(back->attr.minAddr.sText, QStringLiteral("LW20"));
        QCOMPARE(back->attr.nMoveDistance, 300);
        QCOMPARE(back->attr.nDirection, qint16(1));
        QCOMPARE(back->attr.picture, item->attr.picture);
        // Writing the reloaded item again must give identical bytes. This also covers the fields
        // not compared by name above.
        QCOMPARE(saved(*back), bytes);
    }

    // Reading a record with a library picture counts a use of it in the host, except while the
    // host is pasting, when the count must stay as it was. The items read are dropped at once,
    // since the result is looked up in the host.
    void projectPicturesAreCountedExceptWhilePasting()
    {
        LibraryHost::Host host;
        host.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        auto item = track();
        item->attr.picture.nPicSource = 0;
        item->attr.picture.sPicName = QStringLiteral("red");
        const QByteArray bytes = saved(*item);
        bool ok = false;
        loaded(bytes, &ok);
        QVERIFY(ok);
        QVERIFY(host.uses.contains("red"));
        const int uses = host.uses.value("red").nUseCount;
        host.pasting = true;
        loaded(bytes, &ok);
        QCOMPARE(host.uses.value("red").nUseCount, uses);
        // Copying carries the picture along.
        host.collecting = true;
        // The returned bytes are not needed. With collecting on, saving puts the picture's data
        // into host.collected as a side effect.
        saved(*item);
        QCOMPARE(host.collected.value("red").data, host.pictures.value("red").data);
    }

    void oldFilesTakeProjectGalleryPicturesIntoTheLibrary()
    {
        QTemporaryDir program;
        QDir(program.path()).mkpath("Picture/lamps");
        QImage red(4, 3, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(program.filePath("Picture/lamps/red.png")));
        AppPaths::setProgramDirOverride(program.path());
        LibraryHost::Host host;
        // Old files hold the picture itself as the child.
        auto item = std::make_unique<moveTrackItem>();
        item->addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
        item->attr.picture.nPicSource = 1;
        // The recorded root differs from the temporary program folder. Only the tail,
        // Picture\lamps\red.png, matches the file made above.
        item->attr.picture.sPicName = QStringLiteral("C:\\Old\\Picture\\lamps\\red.png");
        QByteArray bytes;
        bool ok = false;
        std::unique_ptr<moveTrackItem> back;
        {
            // The context lasts for this block, so both the write and the read happen under it and
            // the checks below run after it has ended.
            const ProjectStream::ReadContext old(114);
            bytes = saved(*item);
            back = loaded(bytes, &ok);
        }
        // The override is static and would outlive this test. It is cleared before the checks
        // because a failing QVERIFY returns at once and would leave it set for the tests that
        // follow.
        AppPaths::setProgramDirOverride(QString());
        QVERIFY(ok);
        // The source changes from 1 to 0 and the path gives way to a library name, under which the
        // host must also have counted a use.
        QCOMPARE(back->attr.picture.nPicSource, 0);
        QCOMPARE(back->attr.picture.sPicName, QStringLiteral("imported_0"));
        QVERIFY(host.uses.contains("imported_0"));
    }

    void compiledRecord_data()
    {
        QTest::addColumn<int>("rangeType");
        QTest::addColumn<QString>("minText");
        QTest::addColumn<QString>("maxText");
        QTest::addColumn<int>("min");
        QTest::addColumn<int>("max");
        QTest::newRow("constants") << 0 << "-5"
                                   << "100" << -5 << 100;
        // Limits given as addresses leave both number fields at 0. The addresses themselves go
        // into the 36-byte blocks checked further down.
        QTest::newRow("addresses") << 1 << "LW10"
                                   << "LW20" << 0 << 0;
    }
    void compiledRecord()
    {
        QFETCH(int, rangeType);
        QFETCH(QString, minText);
        QFETCH(QString, maxText);
        auto item = track();
        item->attr.nRangeType = qint16(rangeType);
        item->attr.sMinValue = minText;
        item->attr.sMaxValue = maxText;
        item->attr.minAddr = word("LW10");
        item->attr.maxAddr = word("LW20");
        QList<QString> compiled;
        ControlCompileInput in;
        // Stands in for the address compiler. It logs each address and fills its 36 bytes with the
        // number of the call, so a block in the record shows which call produced it: the first
        // call gives bytes of 1, the second bytes of 2.
        in.compileAddress = [&compiled](const AddrInfo& a, int, int) {
            compiled << a.sText;
            return QByteArray(36, char(compiled.size()));
        };
        const QByteArray r
            = ControlKinds::find(ItemIds::KindMoveTrack)->compileRecord(item.get(), in);
        // Checked first because the reads below use fixed offsets without bounds checks, and a
        // failing QCOMPARE leaves the test here.
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(50));
        // Write, maximum, minimum: the order the read list is built in.
        QCOMPARE(compiled.mid(0, 3), (QList<QString> { "LW10", "LW20", "LW10" }));
        QCOMPARE(i32(r, 256), 300);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 260), qint16(1));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 262), qint16(rangeType));
        QCOMPARE(i32(r, 264), 0); // an address text is no number
        QFETCH(int, min);
        QFETCH(int, max);
        QCOMPARE(i32(r, 268), min);
        QCOMPARE(i32(r, 272), max);
        // Three blocks of 36 bytes run from 276 to 384. Fill 1 is the write address, 2 the maximum
        // and 3 the minimum, in the order of the calls. All three are compiled in the constants
        // row too.
        QCOMPARE(r.mid(276, 36), QByteArray(36, char(1)));
        QCOMPARE(r.mid(312, 36), QByteArray(36, char(2)));
        QCOMPARE(r.mid(348, 36), QByteArray(36, char(3)));
        // The remaining 256 bytes up to 640 must be zero.
        QCOMPARE(r.mid(384), QByteArray(256, '\0'));
    }

    void addressesAndMultipleCopy()
    {
        auto item = track();
        item->attr.minAddr = word("LW20");
        item->attr.maxAddr = word("LW21");
        // With the default range type only the write address is listed, although both limit
        // addresses are filled in.
        QCOMPARE(item->addressList().size(), 1);
        item->attr.nRangeType = 1;
        const auto list = item->addressList();
        QCOMPARE(list.size(), 3);
        // The list runs write, minimum, maximum, whereas the compiled record takes the maximum
        // before the minimum.
        QCOMPARE(list.at(1).pAddr->sText, QStringLiteral("LW20"));
        QCOMPARE(list.at(2).pAddr->sText, QStringLiteral("LW21"));
        // An empty list leaves the write address as it was.
        item->setAddressRecords({});
        QCOMPARE(item->attr.writeAddr.sText, QStringLiteral("LW10"));
        // Only the first record is taken, and the address text follows it. LW99 is ignored:
        // addressRecords() holds one entry even with address limits on, when addressList() holds
        // three.
        item->setAddressRecords({ word("LW12"), word("LW99") });
        QCOMPARE(item->attr.sWriteAddr, QStringLiteral("LW12"));
        QCOMPARE(item->addressRecords().size(), 1);
    }

    void copyKeepsEverything()
    {
        auto item = track();
        item->attr.nRangeType = 1;
        std::unique_ptr<QGraphicsItem> copy(item->Clone());
        auto* c = dynamic_cast<moveTrackItem*>(copy.get());
        QVERIFY(c);
        // Comparing the saved bytes covers every field the record holds, without naming them here.
        QCOMPARE(saved(*c), saved(*item));
        // Nothing to copy: no copy.
        moveTrackItem empty;
        QVERIFY(!empty.Clone());
    }

    void pictureChildFollowsTheSource()
    {
        LibraryHost::Host host;
        host.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        auto item = track();
        QVERIFY(item->pictureItem()->type() == ItemIds::SvgType);
        item->SetPicture("red", 0, 255, Qt::black);
        QCOMPARE(item->pictureItem()->type(), int(ItemIds::PixmapType));
        // A name the library lacks keeps what is shown.
        item->SetPicture("gone", 0, 255, Qt::black);
        QCOMPARE(item->pictureItem()->type(), int(ItemIds::PixmapType));
        // Sets the attributes directly, without SetPicture, so pictureFound() is asked about a
        // name the library lacks while the pixmap child is still in place.
        item->attr.picture = { 0, "gone", 0, 0, QColor() };
        QVERIFY(!item->pictureFound());
        // Other sources: a plain rectangle, with no line when transparent.
        item->SetPicture(QString(), 5, 0, Qt::blue);
        auto* rect = dynamic_cast<QRectItem*>(item->pictureItem());
        QVERIFY(rect);
        QCOMPARE(rect->lineType(), 0);
        // The count is still two after the SetPicture calls, so a new picture child has to replace
        // the old one and not join it.
        QCOMPARE(item->childItems().size(), 2);
    }

    void damagedRecordsFailTheRead()
    {
        auto item = track();
        const QByteArray bytes = saved(*item);
        // The outcome in ok is ignored, as a changed byte may still leave a readable record.
        RecordStream::damaged(bytes, 50, [](const QByteArray& bad) {
            bool ok = false;
            loaded(bad, &ok); // must neither crash nor hang
        });
        // Starts as true so that the check passes only if the reader itself reports the failure.
        // The record is cut three bytes short of its end.
        bool ok = true;
        loaded(bytes.left(bytes.size() - 3), &ok);
        QVERIFY(!ok);
    }
};

QTEST_MAIN(TestMoveTrackItem)
#include "tst_movetrackitem.moc"
