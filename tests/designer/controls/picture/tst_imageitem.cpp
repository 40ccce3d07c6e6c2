// The picture display: its project record now and in files that named
// pictures by path, the states it shows, its addresses, its copy and its
// compiled record.
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/picture/imageitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "shared/libraryhost_fixture.h"

#include <QBuffer>
#include <QDir>
#include <QGraphicsScene>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// The text is assigned after setDefault, so sText ends up as the caller's word whatever setDefault
// writes.
AddrInfo word(const char* text)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QString::fromLatin1(text);
    return a;
}

// Fills the struct in member order: shown text, picture, source, value. The int value is cast
// because brace initialisation refuses to narrow a variable int to qint16.
PictureState state(const char* shown, const QString& picture, int source, int value)
{
    return PictureState { QString::fromLatin1(shown), picture, source, qint16(value) };
}

// A display over a 40 x 30 frame whose picture child is a plain rectangle.
std::unique_ptr<ImageItem> display()
{
    // Every test that needs a configured item starts here. The panel settings are distinct values,
    // so a field that is dropped or swapped in a record shows up in a comparison. The states list
    // stays empty although stateCount is 5; the two are independent, and tests add their own
    // states.
    auto item = std::make_unique<ImageItem>();
    auto* holder = new QRectItem(QRectF(0, 0, 40, 30), nullptr);
    // This mark under NameKey identifies the child as the picture holder. Its 40 x 30 frame gives
    // the size that a shown picture must fill and that the compiled record must report.
    holder->setData(ItemIds::NameKey, QString::number(ItemIds::kPictureChildMark));
    // The group becomes the holder's parent and owns it from here on, so the raw pointer needs no
    // delete.
    item->addToGroup(holder);
    item->multiPicture = 1;
    item->switchEnabled = true;
    item->switchMode = 2;
    item->monitorAddress = word("LW30");
    item->monitorText = QStringLiteral("LW30");
    item->stateCount = 5;
    item->interval = 7;
    item->reservedFlag = true;
    item->reservedValue = -3;
    return item;
}

// Serialises with the same stream setup as loaded(), so the two mirror each other. A
// LibraryHost::Host or ReadContext alive in the caller influences the result without being passed
// in.
QByteArray saved(ImageItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Hands back the item even when reading failed, so a test can check what a damaged record leaves
// behind. Success is reported through ok, which is the stream status after load.
std::unique_ptr<ImageItem> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<ImageItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok;
    return item;
}

// Yields an invalid QColor when the child is null or not a pixmap item, so comparing with a real
// colour fails instead of crashing. It samples pixel (1, 1), so test pictures must be at least 2 x
// 2.
QColor pixelOf(QGraphicsItem* picture)
{
    auto* pixmap = dynamic_cast<QPixmapItem*>(picture);
    return pixmap ? pixmap->pixmap().toImage().pixelColor(1, 1) : QColor();
}

} // namespace

class TestImageItem : public QObject
{
    Q_OBJECT

private slots:
    // addresses() compares an English label, so the UI language must be fixed before any test
    // runs.
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTrip_data()
    {
        QTest::addColumn<bool>("pasting");
        QTest::newRow("project") << false;
        QTest::newRow("paste") << true;
    }
    void recordRoundTrip()
    {
        QFETCH(bool, pasting);
        LibraryHost::Host host;
        host.add("lamp_on", "PNG", LibraryHost::png({ 4, 4 }, Qt::green), { 4, 4 });
        auto item = display();
        // More states than the count the panel switches through, and fewer.
        item->states = { state("on", "lamp_on", 0, 0), state("", QString(), 0, 1),
            state("odd", "whatever", 7, 2) };
        // The current state is part of the record: index 2, the last of the three states, must
        // come back after loading.
        item->setCurrentState(2);
        const QByteArray bytes = saved(*item);

        // Switched only after saving, so both rows load the same bytes and differ just in how the
        // load treats them.
        host.pasting = pasting;
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->states.size(), 3);
        QCOMPARE(back->states[0].picture, QStringLiteral("lamp_on"));
        QCOMPARE(back->states[2].source, 7);
        QCOMPARE(back->states[2].value, qint16(2));
        QCOMPARE(back->stateCount, qint16(5));
        QCOMPARE(back->getCurrentState(), 2);
        QCOMPARE(back->multiPicture, qint16(1));
        QVERIFY(back->switchEnabled);
        QCOMPARE(back->switchMode, qint16(2));
        QCOMPARE(back->monitorText, QStringLiteral("LW30"));
        QCOMPARE(back->monitorAddress.sText, QStringLiteral("LW30"));
        QCOMPARE(back->interval, qint16(7));
        QVERIFY(back->reservedFlag);
        QCOMPARE(back->reservedValue, qint16(-3));
        // A paste registers the pictures it carries itself.
        QCOMPARE(host.uses.contains(QStringLiteral("lamp_on")), !pasting);
        // Saving the loaded item again must give identical bytes, which also covers what is not
        // compared one by one, such as the second state with its empty picture.
        QCOMPARE(saved(*back), bytes);
    }

    void aPasteTakesTheNewNamesOfClashingPictures()
    {
        LibraryHost::Host host;
        host.add("lamp_on", "PNG", LibraryHost::png({ 4, 4 }, Qt::green), { 4, 4 });
        host.add("lamp_new", "PNG", LibraryHost::png({ 4, 4 }, Qt::red), { 4, 4 });
        auto item = display();
        item->states = { state("on", "lamp_on", 0, 0), state("g", "lamp_on", 7, 1) };
        const QByteArray bytes = saved(*item);
        host.pasting = true;
        // The rename map is set through a static call, not on this host, so it outlasts the load
        // and has to be cleared by hand.
        ItemHost::setPastedNames({ { QStringLiteral("lamp_on"), QStringLiteral("lamp_new") } });
        bool ok = false;
        auto back = loaded(bytes, &ok);
        // Cleared before the first check, because a failing QVERIFY returns at once and would
        // leave the renames active for later tests.
        ItemHost::setPastedNames({});
        QVERIFY(ok);
        // Only library pictures are renamed.
        QCOMPARE(back->states[0].picture, QStringLiteral("lamp_new"));
        QCOMPARE(back->states[1].picture, QStringLiteral("lamp_on"));
        // The same bytes loaded with an empty map, still as a paste, keep the old name: the rename
        // happens at load and depends on the map alone.
        QCOMPARE(loaded(bytes, &ok)->states[0].picture, QStringLiteral("lamp_on"));
    }

    // The patched record claims 2147483647 states with no bytes behind them. Loading must end with
    // a bad stream status and no states, rather than filling the list from nothing.
    void hostileStateCountIsRefused()
    {
        auto item = display();
        QByteArray bytes = saved(*item);
        // The state count is the last word of a record without states.
        qToBigEndian<qint32>(0x7fffffff, bytes.data() + bytes.size() - 4);
        bool ok = true;
        auto back = loaded(bytes, &ok);
        QVERIFY(!ok);
        QVERIFY(back->states.isEmpty());
    }

    void collectingCopiesEachLibraryPictureOnce()
    {
        LibraryHost::Host host;
        host.add("a", "PNG", LibraryHost::png({ 2, 2 }, Qt::red), { 2, 2 });
        auto first = display();
        first->states
            = { state("a", "a", 0, 0), state("a", "a", 0, 1), state("g", "/x/Extern/k.svg", 1, 2) };
        auto second = display();
        second->states = { state("a", "a", 0, 0), state("gone", "gone", 0, 1) };
        host.collecting = true;
        // The returned bytes are not needed; saving while collecting is on is what fills
        // host.collected. Both items save into the same collection, so "a", used by three states,
        // gives one entry. The path with source 1 gives none, and the unknown "gone" gives an
        // entry with an empty type.
        saved(*first);
        saved(*second);
        QCOMPARE(host.collected.keys(), (QStringList { "a", "gone" }));
        QCOMPARE(host.collected.value("a").data, host.pictures.value("a").data);
        QVERIFY(host.collected.value("gone").sType.isEmpty());
    }

    void oldFilesTakeProjectGalleryPicturesIntoTheLibrary()
    {
        QTemporaryDir program;
        QDir(program.path()).mkpath("Picture/lamps");
        QDir(program.path()).mkpath("Extern");
        QImage red(4, 3, QImage::Format_RGB32);
        red.fill(Qt::red);
        QVERIFY(red.save(program.filePath("Picture/lamps/red.png")));
        QVERIFY(red.save(program.filePath("Extern/knob.png")));
        // Gallery paths are resolved against this directory, so the folders and images must exist
        // in it before the load.
        AppPaths::setProgramDirOverride(program.path());
        LibraryHost::Host host;

        auto item = display();
        // The stored paths have foreign roots and both slash styles. The part from Picture or
        // Extern onward is what matches the temporary tree: "C:\Old\Picture\lamps\red.png" is
        // found as Picture/lamps/red.png below it.
        item->states = { state("p", "C:\\Old\\Picture\\lamps\\red.png", 1, 0),
            state("g", "D:/pw/Extern/knob.png", 1, 1), state("x", "/etc/passwd", 0, 2) };
        QByteArray bytes;
        {
            // Version 114 applies while this object lives. Saving and loading each need their own
            // scope, so that the record is both written and read in the old layout.
            const ProjectStream::ReadContext old(114);
            bytes = saved(*item);
        }
        bool ok = false;
        std::unique_ptr<ImageItem> back;
        {
            const ProjectStream::ReadContext old(114);
            back = loaded(bytes, &ok);
        }
        // Restored ahead of the checks, so a failing one cannot leave later tests pointing at a
        // deleted temporary directory.
        AppPaths::setProgramDirOverride(QString());
        QVERIFY(ok);
        // The Picture file turns from source 1 into a library picture with source 0 and a new
        // name, while the Extern file below keeps source 1 and a path.
        QCOMPARE(back->states[0].source, 0);
        QCOMPARE(back->states[0].picture, QStringLiteral("imported_0"));
        QVERIFY(host.uses.contains(QStringLiteral("imported_0")));
        QCOMPARE(host.pictures.value("imported_0").nWidth, 4);
        QCOMPARE(back->states[1].source, 1);
        QVERIFY(back->states[1].picture.endsWith(QLatin1String("Extern/knob.png")));
        // A path outside the galleries is never read.
        QCOMPARE(back->states[2].picture, QStringLiteral("/etc/passwd"));
        QCOMPARE(host.imported.size(), 1);
    }

    void showsTheStatesPictures()
    {
        LibraryHost::Host host;
        host.add("green", "PNG", LibraryHost::png({ 4, 4 }, Qt::green), { 4, 4 });
        host.add("blue", "PNG", LibraryHost::png({ 4, 4 }, Qt::blue), { 4, 4 });
        host.add("broken", "PNG", QByteArray("not a picture"), { 4, 4 });
        auto item = display();
        // Each state from index 2 on fails in its own way: an empty shown text, which counts as no
        // picture chosen even though "green" exists, then a name not in the library, then bytes
        // that do not decode.
        item->states = { state("g", "green", 0, 0), state("b", "blue", 2, 1),
            state("", "green", 0, 2), state("m", "missing", 0, 3), state("x", "broken", 0, 4) };
        item->setStateAndLanguage(1, 0);
        QCOMPARE(item->currentState(), 1);
        QCOMPARE(pixelOf(item->pictureItem()), QColor(Qt::blue));
        // In the place of the frame it replaces (whose outline adds a half pixel).
        const QRectF shown = item->pictureItem()->sceneBoundingRect();
        // The 4 x 4 picture has to be stretched to the 40 x 30 frame. A one pixel outline makes
        // that frame's bounds 41 x 31 starting at -0.5, hence the tolerances of 0.5 and 1.
        QVERIFY2(qAbs(shown.left()) <= 0.5 && qAbs(shown.width() - 40) <= 1
                && qAbs(shown.height() - 30) <= 1,
            qPrintable(QStringLiteral("%1 %2 %3 %4")
                           .arg(shown.x())
                           .arg(shown.y())
                           .arg(shown.width())
                           .arg(shown.height())));
        // No picture chosen, unknown names, undecodable bytes and states out
        // of range leave the picture as it was.
        for (int s : { 2, 3, 4, 5, -1 }) {
            item->setStateAndLanguage(s, 0);
            // A refused switch must also leave the current state at 1, so the index and the
            // visible picture stay in step.
            QCOMPARE(item->currentState(), 1);
            QCOMPARE(pixelOf(item->pictureItem()), QColor(Qt::blue));
        }
        QVERIFY(!item->pictureMissing(0));
        // State 2 shows nothing but is not missing, since no picture was chosen for it; state 3
        // names one that the library lacks.
        QVERIFY(!item->pictureMissing(2));
        QVERIFY(item->pictureMissing(3));
        QCOMPARE(item->pictureItem()->type(), int(ItemIds::PixmapType));
        // The second name follows the picture name "blue", not the state's shown text "b".
        QCOMPARE(item->secondName(), QStringLiteral("blue"));
    }

    void emptyPictureChildBecomesAHundredSquare()
    {
        LibraryHost::Host host;
        host.add("green", "PNG", LibraryHost::png({ 4, 4 }, Qt::green), { 4, 4 });
        // Built without display(), so there is no holder child to take a size from, and the 4 x 4
        // picture gets the 100 x 100 default.
        ImageItem item;
        item.states = { state("g", "green", 0, 0) };
        item.setStateAndLanguage(0, 0);
        QVERIFY(item.pictureItem());
        QCOMPARE(item.pictureItem()->sceneBoundingRect().size(), QSizeF(100, 100));
    }

    void addresses_data()
    {
        QTest::addColumn<int>("multi");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("listed"); // -1 none, else its bit/word mark
        QTest::addColumn<bool>("records");
        QTest::newRow("time") << 1 << 0 << -1 << false;
        QTest::newRow("bit") << 1 << 1 << 0 << true;
        QTest::newRow("word") << 1 << 2 << 1 << true;
        // Listing depends on the switch mode alone, while address records also need multiPicture.
        // With one picture in word mode the address is therefore listed but has no record.
        QTest::newRow("one picture, word") << 0 << 2 << 1 << false;
    }
    void addresses()
    {
        QFETCH(int, multi);
        QFETCH(int, mode);
        QFETCH(int, listed);
        QFETCH(bool, records);
        auto item = display();
        item->multiPicture = qint16(multi);
        item->switchMode = qint16(mode);
        SecurityProperty security;
        security.bTouch = true;
        security.eTouch = 4; // by bit
        security.addrTouchBit.sText = QStringLiteral("LB9");
        item->setSecurityProperty(security);
        const QVector<ItemAddressEntry> list = item->addressList();
        // Guards the first() calls below, which are invalid on an empty list; the "time" row
        // expects an entry other than the monitored address.
        QVERIFY(!list.isEmpty());
        if (listed < 0) {
            QVERIFY(list.first().pAddr != &item->monitorAddress);
        } else {
            // Compares pointers, so the entry must refer to the item's own field and not to a copy
            // of it.
            QCOMPARE(list.first().pAddr, &item->monitorAddress);
            QCOMPARE(list.first().sText, QStringLiteral("Picture display permission addr"));
            QCOMPARE(int(list.first().nWord), listed);
        }
        QCOMPARE(item->addressRecords().size(), records ? 1 : 0);
        // Where the item offers no records, the incoming address must be ignored. Where it does,
        // the address and its display text must change together.
        item->setAddressRecords({ word("LW44") });
        QCOMPARE(
            item->monitorAddress.sText, records ? QStringLiteral("LW44") : QStringLiteral("LW30"));
        QCOMPARE(item->monitorText, records ? QStringLiteral("LW44") : QStringLiteral("LW30"));
    }

    void copyIsWholeAndIndependent()
    {
        LibraryHost::Host host;
        host.add("green", "PNG", LibraryHost::png({ 4, 4 }, Qt::green), { 4, 4 });
        auto item = display();
        item->states = { state("g", "green", 0, 0) };
        item->setStateAndLanguage(0, 0);
        std::unique_ptr<ImageItem> copy(dynamic_cast<ImageItem*>(item->Clone()));
        QVERIFY(copy);
        // Equal bytes cover the saved fields; the pixel and second name below cover the live
        // picture, and the edit of the copy's state shows that the lists are not shared.
        QCOMPARE(saved(*copy), saved(*item));
        QCOMPARE(pixelOf(copy->pictureItem()), QColor(Qt::green));
        QCOMPARE(copy->secondName(), QStringLiteral("green"));
        copy->states[0].picture = QStringLiteral("changed");
        QCOMPARE(item->states[0].picture, QStringLiteral("green"));
    }

    void compiledRecord_data()
    {
        QTest::addColumn<int>("multi");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("at262");
        // With multiPicture 0 the count written at offset 262 is 1, even though stateCount is 5;
        // the other rows write stateCount as it is.
        QTest::newRow("one picture") << 0 << 0 << 5 << 1;
        QTest::newRow("by time") << 1 << 0 << 5 << 5;
        QTest::newRow("by bit") << 1 << 1 << 2 << 2;
        QTest::newRow("by word") << 1 << 2 << 9 << 9;
    }
    void compiledRecord()
    {
        QFETCH(int, multi);
        QFETCH(int, mode);
        QFETCH(int, count);
        QFETCH(int, at262);
        auto item = display();
        item->multiPicture = qint16(multi);
        item->switchMode = qint16(mode);
        item->stateCount = qint16(count);
        item->setPos(10, 20);
        ControlCompileInput in;
        // Stands in for the address compiler with a recognisable 36 byte block: the first byte
        // echoes the access argument, the last is 'W' only for LW30, and the rest is filler.
        in.compileAddress = [](const AddrInfo& a, int, int access) {
            QByteArray b(36, '\x11');
            b[0] = char(access);
            b[35] = a.sText == QLatin1String("LW30") ? 'W' : '?';
            return b;
        };
        const QByteArray r = ControlKinds::find(ItemIds::KindImage)->compileRecord(item.get(), in);
        QCOMPARE(r.size(), 640);
        // The compiled record is read as little endian, unlike the big endian count patched in the
        // project record above.
        const auto i16 = [&r](int at) { return qFromLittleEndian<qint16>(r.constData() + at); };
        QCOMPARE(int(quint8(r[0])), 15);
        QCOMPARE(int(i16(4)), 10);
        QCOMPARE(int(i16(6)), 20);
        // Width and height are the bare 40 x 30 frame, without the outline that widens its
        // bounding rectangle.
        QCOMPARE(int(i16(8)), 40);
        QCOMPARE(int(i16(10)), 30);
        QCOMPARE(int(i16(256)), multi);
        QCOMPARE(int(i16(258)), mode);
        QCOMPARE(int(i16(260)), 0);
        QCOMPARE(int(i16(262)), at262);
        QCOMPARE(int(i16(264)), 0);
        QCOMPARE(int(i16(266)), 7);
        // The monitored address whatever the mode, in the read list.
        QCOMPARE(int(r[268]), 8);
        QCOMPARE(r[268 + 35], 'W');
        // The address block fills bytes 268 to 303, so the remaining 336 bytes up to 640 must be
        // zero.
        QCOMPARE(r.mid(304), QByteArray(336, '\0'));
    }
};

// Supplies main() with the application object that pixmaps need, and runs the private slots, once
// per row where a matching _data slot exists. The moc include must follow because the Q_OBJECT
// class is defined in a source file.
QTEST_MAIN(TestImageItem)
#include "tst_imageitem.moc"
