// The GIF display: its project record in the current and in path-naming
// versions, the frame count cut to the panel model's limit, the frames it
// shows from the library's frame table, its addresses, its copy and its
// compiled record; and the frame table itself, from GIF files and against
// offsets that do not fit its bytes.
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/gif/gifitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qpixmapitem.h"
#include "project/gifframes.h"
#include "shared/libraryhost_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// Builds GIF displays in memory and follows them through save and load, picture choice by state,
// copying and compiling, comparing bytes, pixels and record offsets with known figures. Most tests
// start from display() and use saved(), loaded() and shown() to turn an item into bytes, back
// again and into one colour. The three colours serve as one-colour frames, so a single pixel tells
// which frame is on show. A LibraryHost::Host declared in a test supplies its picture library. The
// interface language, the program directory and the pasted names are shared state, which a test
// that changes them sets back.
const QList<QColor> kColours { Qt::red, Qt::green, Qt::blue };

// A display showing frame 0 of the library GIF "anim" in a 30 x 20 child.
std::unique_ptr<QStaticPictureItem> display()
{
    // Every field set here is compared again after a save and a load, so a value changed here must
    // also be changed in the round-trip test.
    auto item = std::make_unique<QStaticPictureItem>();
    // The group takes over the child, which is the pixmap that shown() later reads.
    item->addToGroup(new QPixmapItem(QPixmap(30, 20), QSize(30, 20)));
    item->pictureName = QStringLiteral("anim");
    item->pictureWidth = 30;
    item->pictureHeight = 20;
    item->bitControlled = 1;
    item->validState = 1;
    item->controlBit.sText = QStringLiteral("LB12");
    item->controlBitText = QStringLiteral("LB12");
    item->reservedValue = 77;
    return item;
}

// The stream must be prepared before the first write, and loaded() prepares its own the same way;
// otherwise the two sides would not agree on the encoding.
QByteArray saved(QStaticPictureItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// ok reports only the stream's status. Bytes left over after the item are not noticed here, and
// the item is returned even when the load failed.
std::unique_ptr<QStaticPictureItem> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<QStaticPictureItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok;
    return item;
}

// Takes the first pixmap child and reads one pixel away from its edge. Without such a child the
// result is an invalid colour, which equals none of the frame colours.
QColor shown(QStaticPictureItem& item)
{
    for (QGraphicsItem* child : item.childItems())
        if (auto* p = dynamic_cast<QPixmapItem*>(child))
            return p->pixmap().toImage().pixelColor(2, 2);
    return QColor();
}

// A real GIF file of 1 x 1 frames, red and green by turns.
QByteArray gifFile(int frames)
{
    QByteArray out = QByteArray("GIF89a")
        + QByteArray::fromHex("01000100"
                              "80"
                              "0000")
        + QByteArray::fromHex("ff0000"
                              "00ff00");
    // Odd frames take the second palette colour and even ones the first, so three frames come out
    // red, green, red. With no frames the file holds just its header and its end.
    for (int f = 0; f < frames; ++f) {
        out += QByteArray::fromHex("21f904"
                                   "000a00"
                                   "0000");
        out += QByteArray::fromHex("2c"
                                   "00000000"
                                   "01000100"
                                   "00");
        // Code size 2: clear, the colour index, end (3-bit codes).
        out += QByteArray::fromHex(f % 2 ? "02024c0100" : "0202440100");
    }
    out += char(0x3b);
    return out;
}

} // namespace

class TestGifItem : public QObject
{
    Q_OBJECT

private slots:
    // The address titles and the first failure message checked below are the English ones.
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTripKeepsHeightBeforeWidth()
    {
        auto item = display();
        const QByteArray bytes = saved(*item);
        // The record ends with the height, the width and the spare word.
        const char* tail = bytes.constData() + bytes.size() - 8;
        // The last eight bytes are two 16-bit values and a 32-bit one. QDataStream writes
        // big-endian by default, so the height 20 stands at size - 8 and the width 30 at size - 6.
        QCOMPARE(qFromBigEndian<qint16>(tail), qint16(20));
        QCOMPARE(qFromBigEndian<qint16>(tail + 2), qint16(30));
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->pictureName, QStringLiteral("anim"));
        QCOMPARE(back->pictureHeight, qint16(20));
        QCOMPARE(back->pictureWidth, qint16(30));
        QCOMPARE(back->bitControlled, qint16(1));
        QCOMPARE(back->validState, qint16(1));
        QCOMPARE(back->controlBit.sText, QStringLiteral("LB12"));
        QCOMPARE(back->controlBitText, QStringLiteral("LB12"));
        QCOMPARE(back->reservedValue, 77);
        // Saving the loaded item again must give the same bytes, which also covers stored fields
        // that are not compared one by one above.
        QCOMPARE(saved(*back), bytes);

        // A paste whose GIF clashes with the project's takes the new name.
        ItemHost::setPastedNames({ { QStringLiteral("anim"), QStringLiteral("anim2") } });
        back = loaded(bytes, &ok);
        // The map of pasted names outlives this test, so it is cleared before the comparison,
        // which leaves the function when it fails.
        ItemHost::setPastedNames({});
        QCOMPARE(back->pictureName, QStringLiteral("anim2"));
    }

    void oldFilesImportTheGifPath()
    {
        QTemporaryDir program;
        // The stored path names another drive and folder. Only its end, Picture and run.gif,
        // matches what is created here, so the import has to find the file below the current
        // program directory.
        QDir(program.path()).mkpath("Picture");
        LibraryHost::Host host;
        QFile gif(program.filePath("Picture/run.gif"));
        QVERIFY(gif.open(QIODevice::WriteOnly));
        gif.write(gifFile(3));
        // Closing writes the buffered bytes to disk before the load opens the file by its path.
        gif.close();
        AppPaths::setProgramDirOverride(program.path());
        auto item = display();
        item->pictureName = QStringLiteral("E:\\old\\Picture\\run.gif");
        QByteArray bytes;
        std::unique_ptr<QStaticPictureItem> back;
        bool ok = false;
        {
            // While this object lives, both save and load work in format 114, where the picture is
            // stored as a path. Its block must enclose both calls, or the two would use different
            // layouts.
            const ProjectStream::ReadContext old(114);
            bytes = saved(*item);
            back = loaded(bytes, &ok);
        }
        // A path outside the galleries is dropped, never read; so are no
        // path and a GIF this installation lacks, for which no picture (not
        // the missing-picture image) stands in.
        std::vector<std::unique_ptr<QStaticPictureItem>> dropped;
        for (const char* path : { "/etc/passwd", "", "E:\\old\\Picture\\gone.gif" }) {
            item->pictureName = QString::fromLatin1(path);
            bool droppedOk = false;
            // A fresh context for each pass, alive through the save and the load in the next line.
            const ProjectStream::ReadContext old(114);
            dropped.push_back(loaded(saved(*item), &droppedOk));
            QVERIFY(droppedOk);
        }
        // The override is put back before the checks that follow, since a failed check or the skip
        // returns at once.
        AppPaths::setProgramDirOverride(QString());
        QVERIFY(ok);
        if (host.pictures.isEmpty())
            QSKIP("this Qt reads no GIF");
        QCOMPARE(back->pictureName, QStringLiteral("imported_0"));
        QCOMPARE(back->secondName(), QStringLiteral("imported_0"));
        QVERIFY(host.uses.contains("imported_0"));
        // The picture is stored in the library as a frame table and not as the GIF file, so its
        // frames can be counted directly.
        QCOMPARE(GifFrames::count(host.pictures.value("imported_0").data), 3u);
        for (const auto& d : dropped)
            QVERIFY(d->pictureName.isEmpty());
        // Only run.gif was added; the three dropped paths left nothing in the library.
        QCOMPARE(host.pictures.size(), 1);
    }

    void tableFromAGifFile()
    {
        QSize first;
        const QByteArray table = GifFrames::build(gifFile(3), &first);
        if (table.isEmpty())
            QSKIP("this Qt reads no GIF");
        QCOMPARE(GifFrames::count(table), 3u);
        QCOMPARE(first, QSize(1, 1));
        // The table opens with a 32-bit count and one 32-bit offset for each frame. For three
        // frames that is 4 x (1 + 3) = 16 bytes, so the first frame starts at byte 16, right
        // behind the table.
        QCOMPARE(qFromLittleEndian<qint32>(table.constData() + 4), 16);
        for (int f = 0; f < 3; ++f) {
            const QImage image = QImage::fromData(GifFrames::frame(table, f, 3));
            QCOMPARE(image.pixelColor(0, 0), QColor(f % 2 ? Qt::green : Qt::red));
        }
        // Placed after the skip, so the empty result comes from the broken data and not from a Qt
        // without GIF support.
        QVERIFY(GifFrames::build(QByteArray("GIF89a broken")).isEmpty());
    }

    void frameCountFollowsTheModelLimit_data()
    {
        QTest::addColumn<int>("frames");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        // A limit of 0 or below means no limit. Otherwise the smaller number counts: 30 frames
        // with a limit of 10 give 10, and 3 frames with the same limit stay 3.
        QTest::newRow("no limit") << 3 << 0 << 3;
        QTest::newRow("negative limit") << 3 << -1 << 3;
        QTest::newRow("below limit") << 3 << 10 << 3;
        QTest::newRow("cut") << 30 << 10 << 10;
        QTest::newRow("no frames") << 0 << 10 << 0;
    }
    void frameCountFollowsTheModelLimit()
    {
        QFETCH(int, frames);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QList<QColor> colours;
        for (int i = 0; i < frames; ++i)
            colours << kColours.at(i % 3);
        PicLibInfo gif;
        gif.sType = QStringLiteral("GIF");
        gif.data = LibraryHost::frames({ 2, 2 }, colours);
        QStaticPictureItem item;
        // The call both returns the count and keeps it in frameCount, so both are checked.
        QCOMPARE(item.limitFrameCount(gif, limit), expected);
        QCOMPARE(item.frameCount, expected);
        // Three bytes are too short for the 32-bit count, so there are no frames whatever the
        // limit is.
        gif.data = QByteArray(3, '\x05');
        QCOMPARE(item.limitFrameCount(gif, limit), 0);
    }

    void showsFramesWithinTheLimit()
    {
        LibraryHost::Host host;
        host.add("anim", "GIF", LibraryHost::frames({ 4, 4 }, kColours), { 4, 4 });
        auto item = display();
        // The state picks the frame by its index. The order of the calls matters in this test: a
        // state without a frame leaves the picture alone, so its expected colour is the one from
        // the call before.
        item->setStateAndLanguage(1, 0);
        QCOMPARE(shown(*item), QColor(Qt::green));
        // Showing frame 1 does not change the display's own state, which stays 0.
        QCOMPARE(item->currentState(), 0);
        // Three frames have the indices 0 to 2, so state 3 keeps the green frame.
        item->setStateAndLanguage(3, 0);
        QCOMPARE(shown(*item), QColor(Qt::green));
        // Cut to two frames, the last one shown runs to the end of the data:
        // its bytes end with the third frame, which the decoder ignores.
        item->limitFrameCount(host.pictures.value("anim"), 2);
        item->setStateAndLanguage(1, 0);
        QCOMPARE(shown(*item), QColor(Qt::green));
        item->setStateAndLanguage(2, 0);
        QCOMPARE(shown(*item), QColor(Qt::green));
        // Going back to frame 0 shows that the picture still changes after the cut, and leaves red
        // for the unknown name to keep.
        item->setStateAndLanguage(0, 0);
        QCOMPARE(shown(*item), QColor(Qt::red));
        // An unknown name is a GIF without frames.
        item->pictureName = QStringLiteral("gone");
        item->setStateAndLanguage(1, 0);
        QCOMPARE(shown(*item), QColor(Qt::red));
    }

    void frameTableOffsetsAreChecked_data()
    {
        QTest::addColumn<int>("word"); // which 32-bit word of the table
        QTest::addColumn<qint64>("value");
        QTest::addColumn<int>("frame");
        // In a table of three frames the data starts at byte 16, so offset 4 points into the table
        // itself. In the third row the second offset equals the first, 16, which leaves frame 0
        // with 16 - 16 = 0 bytes. In the last row 0x40000000 x 4 no longer fits 32 bits, so a size
        // check in 32-bit arithmetic would wrap to 0.
        QTest::newRow("first offset in the table") << 1 << qint64(4) << 0;
        QTest::newRow("first offset past the end") << 1 << qint64(1 << 30) << 0;
        QTest::newRow("second before first") << 2 << qint64(16) << 0;
        QTest::newRow("second past the end") << 2 << qint64(0xfffffff0) << 1;
        QTest::newRow("count beyond the table") << 0 << qint64(0x40000000) << 2;
    }
    void frameTableOffsetsAreChecked()
    {
        QFETCH(int, word);
        QFETCH(qint64, value);
        QFETCH(int, frame);
        QByteArray table = LibraryHost::frames({ 2, 2 }, kColours);
        // Overwrites one word in place: word 0 is the count and word 1 the offset of frame 0.
        qToLittleEndian<quint32>(quint32(value), table.data() + 4 * word);
        const int n = int(qMin<quint32>(GifFrames::count(table), 1u << 20));
        QVERIFY(GifFrames::frame(table, frame, n).isEmpty());
    }

    void frameTableSurvivesDamage()
    {
        const QByteArray good = LibraryHost::frames({ 2, 2 }, kColours);
        // The fixed seed makes a failing round repeatable.
        QRandomGenerator random(34);
        for (int round = 0; round < 2000; ++round) {
            // bounded() excludes its upper end, so the + 1 lets the whole table through as well as
            // every shorter piece, down to an empty one.
            QByteArray bad = good.left(int(random.bounded(good.size() + 1)));
            // Changes go into the first 24 bytes at most: the 16 of the count and offsets, and 8
            // of the first frame's data.
            for (int k = 0; k < 4 && !bad.isEmpty(); ++k)
                bad[int(random.bounded(qMin<qsizetype>(bad.size(), 24)))]
                    = char(random.bounded(256));
            // A damaged count can be huge; the cap of 64 keeps the loop short.
            const int n = int(qMin<quint32>(GifFrames::count(bad), 64u));
            // Runs from one below the first index to one past the last, so both ends of the range
            // are tried.
            for (int f = -1; f <= n; ++f) {
                const QByteArray bytes = GifFrames::frame(bad, f, n);
                QVERIFY(bytes.size() <= bad.size());
            }
        }
    }

    void addressesAndCopy()
    {
        auto item = display();
        SecurityProperty security;
        // Touch security by bit gives the list an entry besides the control bit, so something
        // remains when bit control is switched off below.
        security.bTouch = true;
        security.eTouch = 4; // by bit
        security.addrTouchBit.sText = QStringLiteral("LB9");
        item->setSecurityProperty(security);
        QVector<ItemAddressEntry> list = item->addressList();
        // The entry points at the item's own address and not at a copy. The comparison of titles
        // heeds case: the control bit's says GIF-display, the others start with GIF-Display.
        QCOMPARE(list.first().pAddr, &item->controlBit);
        QCOMPARE(list.first().sText, QStringLiteral("GIF-display bit-monitor addr"));
        for (int i = 1; i < list.size(); ++i)
            QVERIFY(list[i].sText.startsWith(QLatin1String("GIF-Display")));
        item->bitControlled = 0;
        list = item->addressList();
        QVERIFY(list.first().pAddr != &item->controlBit);
        QVERIFY(list.first().sText.startsWith(QLatin1String("GIF-Display")));
        // Unlike the address list, the records still hold the control bit with bit control off.
        // Setting a default record therefore changes controlBitText to LB0.
        QCOMPARE(item->addressRecords().size(), 1);
        item->setAddressRecords({ AddrInfo() });
        QCOMPARE(item->controlBitText, QStringLiteral("LB0"));

        std::unique_ptr<QStaticPictureItem> copy(dynamic_cast<QStaticPictureItem*>(item->Clone()));
        QVERIFY(copy);
        QCOMPARE(saved(*copy), saved(*item));
        QCOMPARE(copy->secondName(), QStringLiteral("anim"));
        // A display with neither a child nor a picture name gives no copy but null.
        QStaticPictureItem empty;
        QVERIFY(!empty.Clone());
    }

    void compiledRecord()
    {
        LibraryHost::Host host;
        host.add("anim", "GIF", LibraryHost::frames({ 2, 2 }, kColours), { 2, 2 });
        auto item = display();
        item->setPos(5, 6);
        // Differs from bitControlled, which is 1, so that the two neighbouring 16-bit values at
        // 264 and 266 cannot be swapped unnoticed.
        item->validState = 0;
        ImagePlanInput planInput;
        // The library's GIF has three frames, but the plan renders the number given here.
        planInput.gifFrames = 2;
        const ControlKind* kind = ControlKinds::find(ItemIds::KindGif);
        const ImagePlan plan = kind->imagePlan(item.get(), planInput);
        QVERIFY(plan.failure.isEmpty());
        int renders = 0;
        for (const ImageStep& s : plan.steps)
            renders += s.op == ImageStep::Render;
        QCOMPARE(renders, 2);
        ControlCompileInput in;
        // Stands in for the real address compiler and fills the 36 bytes with the access value.
        // The check at 268 thus shows both where the address goes and that it was asked for with
        // access 8.
        in.compileAddress
            = [](const AddrInfo&, int, int access) { return QByteArray(36, char(access)); };
        const QByteArray r = kind->compileRecord(item.get(), in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(quint8(r[0])), 34);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 4), qint16(5));
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 256), 2);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 260), 0);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 264), qint16(1));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 266), qint16(0));
        QCOMPARE(r.mid(268, 36), QByteArray(36, char(8)));
        // The address ends at 268 + 36 = 304, and the remaining 336 bytes up to 640 stay zero.
        QCOMPARE(r.mid(304), QByteArray(336, '\0'));

        // A GIF the library lacks cannot be compiled; the message asks for
        // another picture, in either interface.
        item->pictureName = QStringLiteral("gone");
        QCOMPARE(kind->imagePlan(item.get(), planInput).failure,
            QStringLiteral("image does not exist or format error, please reselect GIF image!"));
        // The message is chosen when the plan is made, so switching the language between two calls
        // is enough. It is switched back because the variable is global.
        bEnglishUi = 0;
        QCOMPARE(kind->imagePlan(item.get(), planInput).failure,
            QStringLiteral("图片不存在或格式错误，请重新选择GIF图片！"));
        bEnglishUi = 1;
    }
};

QTEST_MAIN(TestGifItem)
#include "tst_gifitem.moc"
