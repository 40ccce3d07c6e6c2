// The switch item: its project record in every mode and in older file
// versions, and its compiled record against byte tables.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/switch/switchitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/gallerypaths.h"
#include "items/itemhost.h"
#include "shared/libraryhost_fixture.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QPainter>
#include <QtEndian>
#include <QtTest>

namespace {

// Source, area, extra number, text and connection are set by hand; the other fields keep what
// AddrInfo's constructor gives them. A round trip that drops one of these five shows up when the
// whole address is compared.
AddrInfo plcBit(const char* text)
{
    AddrInfo a;
    a.nSource = 1;
    a.nArea = 'M';
    a.nExtra = 3;
    a.sText = QString::fromLatin1(text);
    a.sConnection = QStringLiteral("Modbus_RTU");
    return a;
}

// A switch with every field away from its default.
SwitchItem* filled(int mode)
{
    // The caller owns the returned item; the tests below put it straight into a unique_ptr.
    auto* s = new SwitchItem;
    // Runs before the assignments, so the values set below replace whatever look and fields it
    // creates.
    s->createDefaultAppearance();
    s->mode = mode;
    // The members are filled by position, so the order in BitOperation matters here. The last one,
    // 42, is the number compiledBit expects at byte 272 of the record.
    s->bitOperation = { plcBit("[Modbus_RTU]M7"), 1, true, true, 42 };
    WordOperation w;
    w.address.setDefault(true);
    w.action = 5;
    w.dataType = 6;
    w.value = 2.5;
    w.reservedFlag = true;
    w.maxValue = 100;
    w.minValue = -3;
    w.totalDigits = 6;
    w.decimalDigits = 2;
    w.constFromAddress = true;
    w.constAddress.setDefault(true);
    w.constAddress.sText = QStringLiteral("LW9");
    s->wordOperation = w;
    // Also filled by position. The closing 6 comes out at byte 292 of a compiled screen switch,
    // which makes a swapped pair of members visible in that test.
    s->screenOperation = { 2, 7, QStringLiteral("Alarm"), 4, true, true, 6 };
    // Function code 12 and variant 3 come first; the 9, "A" and "res" are looked up again at bytes
    // 288, 289 and 270 of the compiled function switch.
    s->functionOperation = { 12, 3, 9, QStringLiteral("A"), QStringLiteral("res"), true, true };
    MultiStateAttr m;
    m.operation = 4;
    m.sameAddress = true;
    m.dataType = 1;
    // Four states to go with the four values below. It differs from the monitor's count of 3, so
    // code that takes the wrong one of the two counts gives itself away.
    m.stateCount = 4;
    m.stateValues = { 0, 1, 2, 3 };
    s->multiState = m;
    s->cloudUpload = true;
    s->autoUpload = 1;
    s->reservedByte = 9;
    s->useMacro = true;
    s->reservedFlag = true;
    s->button3D = true;
    s->transparent = true;
    s->sameTextAllLanguages = true;
    s->pressEffect = true;
    s->macroName = QStringLiteral("m1");
    s->macroEntry = QStringLiteral("MACRO_MAIN");
    s->reservedMacroFlag = true;
    s->altMacroName = QStringLiteral("m2");
    s->stateMonitor.monitorMode = 2;
    s->stateMonitor.bitOfWord = true;
    s->stateMonitor.bitIndex = 5;
    s->stateMonitor.sameAsOperation = true;
    s->stateMonitor.dataType = 1;
    // Has to agree with the three monitor values, the three rows of texts and the three pictures
    // set below.
    s->stateMonitor.stateCount = 3;
    s->stateMonitor.reservedValue = 8;
    s->stateMonitor.stateValues = { 1.5, 2.5, 3.5 };
    s->reservedValue = 11;
    // State 1 and language 1 both exist in the tables below (three states, two languages) and
    // differ from 0, so an index lost on the way is noticed.
    s->stateIndex = 1;
    s->languageIndex = 1;
    s->languageCount = 2;
    LanguageText t;
    t.fontFamily = QStringLiteral("Sans");
    t.text = QStringLiteral("ON");
    t.fontSize = 20;
    t.textColor = QColor(1, 2, 3);
    t.styleBits = 41;
    // The outer index is the state, the inner one the language: three states with two languages,
    // in step with languageCount.
    s->stateTexts = { { t, t }, { t, t }, { t, t } };
    // The third member differs from picture to picture (1, 0, 2), because the compiled record
    // holds it per state from byte 266 on. With equal numbers a mixed-up order would pass
    // unnoticed.
    s->statePictures = { StatePicture { 3, QString(), 1, 200, QColor(9, 8, 7) },
        StatePicture { 3, QString(), 0, 0, QColor(1, 1, 1) },
        StatePicture { 3, QString(), 2, 255, QColor(4, 4, 4) } };
    return s;
}

// Takes the item by non-const reference because saving can correct it: readerConversions checks
// that a language the project lacks is reset in the saved item too. The layout follows the
// ProjectStream version in force at the time of the call.
QByteArray saved(SwitchItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Reads under the project version in force at the call, so bytes of an older version need the same
// ReadContext around both saved and loaded. Pass ok where a complete read matters; without it the
// outcome of the stream is dropped.
std::unique_ptr<SwitchItem> loaded(const QByteArray& bytes, bool* ok = nullptr)
{
    auto item = std::make_unique<SwitchItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    // Both halves are needed: the status catches a reader that runs past the data or marks it as
    // bad, atEnd one that stops early and leaves bytes behind. Either way reader and writer
    // disagree about the layout.
    if (ok)
        *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// Compares the fields outside the operation blocks; a is the expected item, b the one under test.
// Pass all as false for a stream too old to hold the later fields. A failing QCOMPARE returns from
// this helper, not from the test that called it, though the test is still marked as failed.
void compareCommon(const SwitchItem& a, const SwitchItem& b, bool all)
{
    QCOMPARE(b.mode, a.mode);
    QCOMPARE(b.useMacro, a.useMacro);
    QCOMPARE(b.macroName, a.macroName);
    QCOMPARE(b.macroEntry, a.macroEntry);
    QCOMPARE(b.reservedFlag, a.reservedFlag);
    QCOMPARE(b.reservedMacroFlag, a.reservedMacroFlag);
    QCOMPARE(b.altMacroName, a.altMacroName);
    QCOMPARE(b.reservedValue, a.reservedValue);
    QCOMPARE(b.stateIndex, a.stateIndex);
    QCOMPARE(b.stateTexts, a.stateTexts);
    QCOMPARE(b.statePictures, a.statePictures);
    if (!all)
        return;
    QCOMPARE(b.stateMonitor, a.stateMonitor);
    QCOMPARE(b.button3D, a.button3D);
    QCOMPARE(b.languageIndex, a.languageIndex);
    QCOMPARE(b.languageCount, a.languageCount);
    QCOMPARE(b.cloudUpload, a.cloudUpload);
    QCOMPARE(b.sameTextAllLanguages, a.sameTextAllLanguages);
    QCOMPARE(b.autoUpload, a.autoUpload);
    QCOMPARE(b.reservedByte, a.reservedByte);
    QCOMPARE(b.transparent, a.transparent);
    QCOMPARE(b.pressEffect, a.pressEffect);
}

// The compiled record is little-endian, unlike the project stream, whose counts hostileCounts
// reads as big-endian. There is no bounds check, so the four bytes from at must lie inside the
// record.
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}

// Reads the eight bytes as an integer first, so the byte order is settled before the bits become a
// double; memcpy then moves them without an aliasing cast. The offset need not be a multiple of 8:
// commonHead reads doubles at 36 and 44.
double f64(const QByteArray& r, int at)
{
    quint64 bits = qFromLittleEndian<quint64>(r.constData() + at);
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

// What a compile needs to know about the project, with the reported messages kept for checking.
// Tests change single fields of in before they call compileRecord.
struct Input
{
    ControlCompileInput in;
    QStringList messages;
    // The report callback holds this object's address, so an Input has to stay where it was built:
    // a copy's callback would still add to the first object's messages.
    Input()
    {
        // The positions matter: a screen switch to "Alarm List" compiles to index 2, and the macro
        // "m1", which filled sets, to script index 1.
        in.sceneNames = { "Main", "Second", "Alarm List" };
        in.sceneKinds = { 0, 0, 1 };
        in.scriptNames = { "lib", "m1" };
        in.scriptCompiled = { true, true };
        // Languages 0 to 2 exist here, so the variant 5 used in the function switch test lies
        // outside and compiles as 0.
        in.languageCount = 3;
        // A message is stored as its level, a colon and the text. Several tests need the list to
        // stay empty.
        in.report
            = [this](const QString& t, int level) { messages << QString::number(level) + ":" + t; };
    }
};

} // namespace

// Qt Test runs the private slots in order of declaration and calls a slot ending in _data first to
// fill the rows of its test. The tests build their own items, so one does not depend on what
// another left behind.
class TestSwitchItem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before the first test. The interface language has to be fixed because
    // texts such as "State0" are compared literally.
    void initTestCase() { bEnglishUi = 1; }

    void roundTripEveryMode_data()
    {
        QTest::addColumn<int>("mode");
        for (int m = 0; m <= 5; ++m)
            QTest::newRow(qPrintable(QStringLiteral("mode %1").arg(m))) << m;
    }

    // Every field survives, the reserved ones included; only the block of
    // the item's own mode travels.
    void roundTripEveryMode()
    {
        QFETCH(int, mode);
        std::unique_ptr<SwitchItem> a(filled(mode));
        if (mode == SwitchItem::Function)
            a->functionOperation.variant = 0; // one project language
        // Starts as false, so the test passes only if loaded really reports a complete read.
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        // The expected item is changed after it was saved. The stream therefore still carries
        // true, and it is the reader that has to clear the flag.
        if (mode == SwitchItem::Indicator)
            a->stateMonitor.sameAsOperation = false; // cleared by the reader
        compareCommon(*a, *b, true);
        // The first two cases also look at a block of another mode, which must still equal a
        // default-constructed one; that shows it did not travel. Mode 4 falls to the default
        // branch, having no operation block to compare.
        switch (mode) {
        case 0:
            QCOMPARE(b->bitOperation, a->bitOperation);
            QCOMPARE(b->wordOperation, WordOperation());
            break;
        case 1:
            QCOMPARE(b->wordOperation, a->wordOperation);
            QCOMPARE(b->bitOperation, BitOperation());
            break;
        case 2:
            QCOMPARE(b->screenOperation, a->screenOperation);
            break;
        case 3:
            QCOMPARE(b->functionOperation, a->functionOperation);
            break;
        case 5:
            QCOMPARE(b->multiState, a->multiState);
            break;
        default:
            break;
        }
        // The children came back and are found again.
        QVERIFY(b->m_pictureChild);
        QVERIFY(b->m_textChild);
    }

    // Files of older versions lack the later fields; the reader converts.
    void olderVersions()
    {
        std::unique_ptr<SwitchItem> a(filled(SwitchItem::Function));
        // Code 14 is on both sides of a change in numbering: saved and loaded under version 116 it
        // comes back as 15, under 117 it stays 14.
        a->functionOperation.functionCode = 14;
        a->functionOperation.variant = 0;
        QByteArray old, v117;
        {
            // The context sets the version until its block ends and governs saving as well as
            // loading, so one item can be written in several layouts. The inner braces keep the
            // versions from overlapping.
            ProjectStream::ReadContext version(116);
            old = saved(*a);
        }
        {
            ProjectStream::ReadContext version(117);
            v117 = saved(*a);
        }
        {
            // The context used for saving is gone by now, so the same version is set again for the
            // read. A true ok then shows that writer and reader agree on the old layout.
            ProjectStream::ReadContext version(116);
            bool ok = false;
            auto b = loaded(old, &ok);
            QVERIFY(ok);
            QCOMPARE(b->functionOperation.functionCode, 15);
            QCOMPARE(b->functionOperation.keyId, 0); // not in that version
            QCOMPARE(b->transparent, false);
            QCOMPARE(b->autoUpload, qint8(1));
        }
        {
            ProjectStream::ReadContext version(117);
            auto b = loaded(v117);
            QCOMPARE(b->functionOperation.functionCode, 14);
        }
        {
            // Old enough that the language fields are missing: the item is filled with count 2 and
            // index 1 but comes back with 1 and 0. Its texts still carry both languages, since
            // compareCommon compares stateTexts in full.
            ProjectStream::ReadContext version(102);
            const QByteArray v102 = saved(*a);
            bool ok = false;
            auto b = loaded(v102, &ok);
            QVERIFY(ok);
            QCOMPARE(b->button3D, false);
            QCOMPARE(b->languageCount, 1);
            QCOMPARE(b->languageIndex, 0);
            QCOMPARE(b->cloudUpload, false);
            compareCommon(*a, *b, false);
        }
    }

    // Values the reader does not take over as stored. The three parts each change a filled item,
    // send it through save and load, and check the corrected result.
    void readerConversions()
    {
        // An indicator stored without monitoring monitors a bit.
        std::unique_ptr<SwitchItem> a(filled(SwitchItem::Indicator));
        // Monitoring is off with a single state in the stream; the reader turns this into mode 1
        // with two states, one for each value of a bit.
        a->stateMonitor.monitorMode = 0;
        a->stateMonitor.stateCount = 1;
        auto b = loaded(saved(*a));
        QCOMPARE(b->stateMonitor.monitorMode, 1);
        QCOMPARE(b->stateMonitor.stateCount, 2);
        // A language switch to a language the project lacks writes 0.
        std::unique_ptr<SwitchItem> f(filled(SwitchItem::Function));
        // With code 13 the variant is the number of a language. Number 3 does not exist in this
        // project, so it falls back to 0.
        f->functionOperation.functionCode = 13;
        f->functionOperation.variant = 3;
        b = loaded(saved(*f));
        // The saved item is checked as well as the loaded one, because saving writes the
        // correction back into it. Compiling does not: there the item keeps its variant.
        QCOMPARE(f->functionOperation.variant, 0);
        QCOMPARE(b->functionOperation.variant, 0);
        // An empty family takes the first entry's; the first keeps its own.
        std::unique_ptr<SwitchItem> t(filled(SwitchItem::Bit));
        // Both texts of state 0 lose their family. As the first entry is empty itself, the second
        // has nothing to take over and stays empty, while "Serif" on state 1 shows that a family
        // of its own is kept.
        t->stateTexts[0][0].fontFamily = QString();
        t->stateTexts[0][1].fontFamily = QString();
        t->stateTexts[1][0].fontFamily = QStringLiteral("Serif");
        b = loaded(saved(*t));
        QVERIFY(b->stateTexts[0][0].fontFamily.isEmpty());
        QVERIFY(b->stateTexts[0][1].fontFamily.isEmpty());
        QCOMPARE(b->stateTexts[1][0].fontFamily, QStringLiteral("Serif"));
        // A default text keeps its null family and empty, non-null text.
        const LanguageText plain;
        // Null and empty are checked apart because QDataStream writes them differently: a null
        // string has its own length mark, an empty one has length 0. Mixing them up would change
        // the saved bytes.
        QVERIFY(plain.fontFamily.isNull());
        QVERIFY(!plain.text.isNull());
    }

    // Counts beyond any the writer makes fail the read instead of
    // allocating; the stream is marked and the rest is not trusted.
    void hostileCounts()
    {
        // The offset of the count is found by comparing two saves, not fixed as a number, so the
        // test goes on working when fields are added in front of it.
        std::unique_ptr<SwitchItem> a(filled(SwitchItem::Bit));
        a->stateMonitor.stateValues.clear();
        QByteArray bytes = saved(*a);
        // The value count sits right after the monitor mode; find it by
        // writing a recognisable count.
        a->stateMonitor.stateValues = QVector<double>(7, 0.0);
        const QByteArray marked = saved(*a);
        int at = -1;
        // The two streams are the same up to the value count, so the first place where one reads 7
        // and the other 0 is that count. The search must stop there: behind it the seven values
        // shift everything. The bound by the shorter stream also keeps the reads from the longer
        // one inside its data.
        for (int i = 0; i + 4 <= bytes.size(); ++i) {
            if (qFromBigEndian<qint32>(marked.constData() + i) == 7
                && qFromBigEndian<qint32>(bytes.constData() + i) == 0) {
                at = i;
                break;
            }
        }
        // Stops here if the count was not found; with at still -1 the write below would land in
        // front of the buffer.
        QVERIFY(at > 0);
        // Claims 2147483647 values. At eight bytes each that would be about 16 GiB, so a reader
        // that reserved memory on the strength of the count would fail before it noticed that the
        // data ends.
        qToBigEndian<qint32>(0x7fffffff, bytes.data() + at);
        // Starts as true, so the final check proves that loaded has reported the failure.
        bool ok = true;
        loaded(bytes, &ok);
        QVERIFY(!ok);
    }

    // The copy is deep and keeps every field; the version gates decide the later ones.
    void cloneCopiesEverything()
    {
        std::unique_ptr<SwitchItem> a(filled(SwitchItem::MultiState));
        // Clone hands back a base class pointer to a new item that the caller must delete; the
        // unique_ptr takes it over.
        std::unique_ptr<SwitchItem> b(static_cast<SwitchItem*>(a->Clone()));
        compareCommon(*a, *b, true);
        QCOMPARE(b->multiState, a->multiState);
        // The child must exist and be another object than the source's. With a shared child both
        // items would refer to the same text, and one would be left with a dangling pointer once
        // the other is deleted.
        QVERIFY(b->m_textChild && b->m_textChild != a->m_textChild);
        // In force until the test ends, so it reaches the second copy but not the first. Under
        // version 112 the two upload fields fall back to false and 0, while the language count of
        // 2 is kept, which version 102 would lose.
        ProjectStream::ReadContext old(112);
        std::unique_ptr<SwitchItem> c(static_cast<SwitchItem*>(a->Clone()));
        QCOMPARE(c->cloudUpload, false);
        QCOMPARE(c->autoUpload, qint8(0));
        QCOMPARE(c->languageCount, 2);
    }

    // Saving while the clipboard collects takes each library picture the
    // project holds once, and adds nothing to the project's use table.
    void savingCollectsLibraryPictures()
    {
        // Nothing hands the host to the item; saving reaches it by itself. It therefore has to
        // exist before the save and outlive it.
        LibraryHost::Host host;
        PictureResource use;
        use.info.sName = QStringLiteral("held");
        use.info.sFileName = QStringLiteral("held.png");
        host.uses.insert(QStringLiteral("held"), use);
        std::unique_ptr<SwitchItem> s(filled(SwitchItem::MultiState));
        // One picture for each case: the same library picture twice, a library name the project
        // does not hold, an empty name, and a picture of kind 1 that is not from the library. Just
        // "held" may be collected, and once.
        s->statePictures = { StatePicture { 0, QStringLiteral("held"), 0, 255, QColor() },
            StatePicture { 0, QStringLiteral("held"), 0, 255, QColor() },
            StatePicture { 0, QStringLiteral("gone"), 0, 255, QColor() },
            StatePicture { 0, QString(), 0, 255, QColor() },
            StatePicture { 1, QStringLiteral("/gallery/a.png"), 0, 255, QColor() } };
        host.collecting = true;
        saved(*s);
        QCOMPARE(host.collected.keys(), QStringList { QStringLiteral("held") });
        QCOMPARE(
            host.collected.value(QStringLiteral("held")).sFileName, QStringLiteral("held.png"));
        // "gone" must not appear here: saving looks names up in the use table without entering
        // them.
        QCOMPARE(host.uses.keys(), QStringList { QStringLiteral("held") });
    }

    void statesAndAddresses()
    {
        std::unique_ptr<SwitchItem> s(filled(SwitchItem::MultiState));
        // The names of a multi-state switch follow this count, so five are expected although the
        // monitor has three states and the value list four entries.
        s->multiState.stateCount = 5;
        QCOMPARE(
            s->stateNames(), (QStringList { "State0", "State1", "State2", "State3", "State4" }));
        s->mode = SwitchItem::Bit;
        s->stateMonitor.monitorMode = 0;
        s->stateIndex = 2;
        // Without a monitor the switch counts as being in state 0, even though stateIndex holds 2.
        QCOMPARE(s->currentState(), 0);
        // Listing a multi-state switch's addresses lists the data monitor and
        // the data write address, the write entry naming the monitor address
        // when they are the same; the switch itself stays as it was.
        s->mode = SwitchItem::MultiState;
        s->multiState.sameAddress = true;
        s->multiState.monitorAddress.sText = QStringLiteral("LW2");
        s->multiState.writeAddress.sText = QStringLiteral("LW5");
        s->stateMonitor.monitorMode = 2;
        // The qualified call skips the override and returns the base class's entries alone. Their
        // number is the index at which the switch's own addresses start, so the checks below hold
        // even if the base class gains entries.
        const int permissions = s->QVisableItem::addressList().size();
        auto list = s->addressList();
        QCOMPARE(list.size(), permissions + 2);
        // Pointers are compared, not contents: a list entry refers to the address inside the item
        // and is good only as long as the item lives.
        QCOMPARE(list.at(permissions).pAddr, &s->multiState.monitorAddress);
        QCOMPARE(list.at(permissions + 1).pAddr, &s->multiState.monitorAddress);
        QCOMPARE(list.at(permissions + 1).sText, QStringLiteral("MS_SWITCH--Data write addr"));
        QCOMPARE(s->multiState.writeAddress.sText, QStringLiteral("LW5"));
        QCOMPARE(s->stateMonitor.monitorMode, 2);
        s->multiState.sameAddress = false;
        list = s->addressList();
        QCOMPARE(list.size(), permissions + 2);
        QCOMPARE(list.at(permissions + 1).pAddr, &s->multiState.writeAddress);
        QCOMPARE(s->multiState.writeAddress.sText, QStringLiteral("LW5"));
        QCOMPARE(s->stateMonitor.monitorMode, 2);
        // Multiple copy reaches the bit address and the monitor that follows it.
        s->mode = SwitchItem::Bit;
        s->stateMonitor.monitorMode = 1;
        // With this set the monitor has no address of its own to hand out, so the single record in
        // the list below has to reach both places.
        s->stateMonitor.sameAsOperation = true;
        AddrInfo next;
        next.sText = QStringLiteral("LB9");
        s->setAddressRecords({ next });
        QCOMPARE(s->bitOperation.address.sText, QStringLiteral("LB9"));
        QCOMPARE(s->stateMonitor.monitorAddress.sText, QStringLiteral("LB9"));
        // Out-of-range states and too-short lists are ignored.
        s->statePictures.resize(1);
        s->setState(2, 0);
        QCOMPARE(s->stateIndex, 2);
        // The filled item has languages 0 and 1, so there is no entry 7 to write to; the call
        // after it names an entry that exists and must take effect.
        s->setTableText(0, 7, QStringLiteral("x"));
        s->setTableText(1, 1, QStringLiteral("two"));
        QCOMPARE(s->stateTexts[1][1].text, QStringLiteral("two"));
    }

    // A plain-colour look keeps its place and size however often the state
    // changes: the compile changes it for every picture.
    void plainLookKeepsItsPlace()
    {
        QGraphicsScene scene(0, 0, 200, 200);
        // A plain pointer is enough, as the scene owns the item from addItem on and deletes it.
        auto* s = new SwitchItem;
        s->createDefaultAppearance();
        s->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(200, 40, 40) },
            StatePicture { 3, QString(), 0, 255, QColor(40, 200, 40) } };
        LanguageText t;
        t.text = QStringLiteral("Go");
        s->stateTexts = { { t }, { t } };
        s->setPos(50, 50);
        scene.addItem(s);
        // Renders the 200 by 200 scene onto an image of the same size, so one scene unit is one
        // pixel and a shift by a pixel shows. The fill is needed because a new QImage holds
        // undefined pixels.
        auto shot = [&scene] {
            QImage image(200, 200, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            scene.render(&painter, QRectF(0, 0, 200, 200), QRectF(0, 0, 200, 200));
            return image;
        };
        s->setStateAndLanguage(0, 0);
        const QImage first = shot();
        // The sequence ends on state 0 again, the state of the first shot. Colours then match, and
        // a difference between the images can only come from a place or size that drifted along
        // the way.
        for (int state : { 1, 0, 1, 0 })
            s->setStateAndLanguage(state, 0);
        QCOMPARE(shot(), first);
    }

    // Byte tables of the compiled record, one row per mode.
    void compiledBit()
    {
        std::unique_ptr<SwitchItem> s(filled(SwitchItem::Bit));
        // An empty address replaces the one from filled; the bytes checked for it below come from
        // the callback.
        s->bitOperation.address = AddrInfo();
        s->bitOperation.action = 3;
        s->stateMonitor.monitorMode = 1;
        s->stateMonitor.stateCount = 2;
        s->m_security.bPress = true;
        // The press time is stored in hundredfold units: 7 comes out as 700 at byte 446.
        s->m_security.nPressTime = 7;
        Input in;
        QList<int> accesses;
        in.in.compileAddress = [&](const AddrInfo& a, int usage, int access) {
            // Packs both codes into one number: 108 below means usage 1 with access 8, and 101
            // usage 1 with access 1.
            accesses << usage * 100 + access;
            // A made-up compiled address of 36 bytes with marks in known places. The switch's
            // address starts at byte 280 of the record, so 'B' turns up at 281 and the 9 at 285,
            // unless the switch overwrites it.
            QByteArray c(36, '\0');
            c[0] = char(a.nSource);
            c[1] = 'B';
            c[5] = 9;
            return c;
        };
        const QByteArray r = s->compileRecord(in.in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 10);
        QCOMPARE(int(r.at(1)), 1);
        QCOMPARE(int(r.at(2)), 1); // m1 is the second script
        QCOMPARE(int(r.at(256)), 1);
        QCOMPARE(int(r.at(257)), 1);
        QCOMPARE(int(r.at(258)), 9);
        QCOMPARE(int(r.at(259)), 1);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 262), qint16(0));
        QCOMPARE(int(r.at(264)), 1);
        QCOMPARE(int(r.at(265)), 1);
        // Bytes 266 and 267 hold the third member of the first two pictures, 1 and 0.
        QCOMPARE(int(r.at(266)), 1);
        QCOMPARE(int(r.at(267)), 0);
        QCOMPARE(int(r.at(268)), 1);
        QCOMPARE(i32(r, 272), 42);
        QCOMPARE(i32(r, 276), 3);
        QCOMPARE(int(r.at(281)), int('B'));
        QCOMPARE(int(r.at(285)), 1); // toggle reads its bit back
        QCOMPARE(i32(r, 388), 1);
        QCOMPARE(int(r.at(384)), 1);
        QCOMPARE(i32(r, 392), 5);
        QCOMPARE(i32(r, 400), 2);
        QCOMPARE(int(r.at(444)), 1);
        QCOMPARE(int(r.at(445)), 1);
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 446), quint16(700));
        // The tail from 448 to the end at 640 is unused by this mode and must be zero.
        QCOMPARE(r.mid(448), QByteArray(192, '\0'));
        // Access 8 belongs to the toggle, which has to read the bit before it can turn it over;
        // the plain set further down asks for access 1.
        QVERIFY(accesses.contains(108));
        // Set ON writes without reading: access code 1, byte 285 is 0.
        s->bitOperation.action = 0;
        // The callback appends on each compile, so the list is emptied for index 4 below to count
        // from the new compile.
        accesses.clear();
        const QByteArray on = s->compileRecord(in.in);
        QCOMPARE(int(on.at(285)), 0);
        QCOMPARE(accesses.at(4), 101); // after the four permission addresses (no notice)
        QVERIFY(in.messages.isEmpty());
    }

    // The second column says whether the mode writes the monitor's block or leaves it zero.
    void indicatorBlockByMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("block");
        QTest::newRow("bit") << int(SwitchItem::Bit) << true;
        QTest::newRow("word") << int(SwitchItem::Word) << false;
        QTest::newRow("screen") << int(SwitchItem::Screen) << true;
        QTest::newRow("function") << int(SwitchItem::Function) << false;
        QTest::newRow("indicator") << int(SwitchItem::Indicator) << true;
        QTest::newRow("multi-state") << int(SwitchItem::MultiState) << false;
    }

    // Only the bit, screen and indicator switches carry the indicator block;
    // the others write their monitor mode alone, whatever it is.
    void indicatorBlockByMode()
    {
        QFETCH(int, mode);
        QFETCH(bool, block);
        Input in;
        std::unique_ptr<SwitchItem> s(filled(mode));
        // The same monitor is set for every mode, so the zeros found in some rows are due to the
        // mode and not to missing values.
        s->stateMonitor.monitorMode = 1;
        s->stateMonitor.stateCount = 2;
        s->stateMonitor.bitOfWord = true;
        s->stateMonitor.bitIndex = 3;
        const QByteArray r = s->compileRecord(in.in);
        QCOMPARE(r.size(), 640);
        // A multi-state switch shows its own word and goes out without a
        // monitor, whatever mode it holds.
        QCOMPARE(i32(r, 388), mode == SwitchItem::MultiState ? 0 : 1);
        QCOMPARE(int(r.at(384)), block ? 1 : 0);
        QCOMPARE(i32(r, 392), block ? 3 : 0);
        QCOMPARE(i32(r, 400), block ? 2 : 0);
        // Covers bytes 392 to 443, the block behind the monitor mode. It ends before byte 444,
        // which compiledBit shows to be in use for other data.
        if (!block)
            QCOMPARE(r.mid(392, 52), QByteArray(52, '\0'));
    }

    void compiledWordScreenFunctionMultiState()
    {
        Input in;
        std::unique_ptr<SwitchItem> w(filled(SwitchItem::Word));
        w->wordOperation.action = 0;
        w->stateMonitor.monitorMode = 0;
        QByteArray r = w->compileRecord(in.in);
        QCOMPARE(w->wordOperation.address.nCount, 1); // the switch keeps its own
        QCOMPARE(int(r.at(269)), 1);
        QCOMPARE(i32(r, 272), 6);
        QCOMPARE(i32(r, 276), 2);
        QCOMPARE(i32(r, 280), 0);
        QCOMPARE(i32(r, 284), 6);
        // The doubles follow each other as value, maximum and minimum; the maximum comes before
        // the minimum.
        QCOMPARE(f64(r, 288), 2.5);
        QCOMPARE(f64(r, 296), 100.0);
        QCOMPARE(f64(r, 304), -3.0);
        QCOMPARE(int(r.at(315)), 2);
        QCOMPARE(int(r.at(317)), 1);
        QCOMPARE(i32(r, 388), 0);
        QCOMPARE(r.mid(384, 4), QByteArray(4, '\0'));
        // With the rest of the item unchanged, byte 317 drops from 1 to 0: it depends on the
        // action, not on constFromAddress alone.
        w->wordOperation.action = 4;
        QCOMPARE(int(w->compileRecord(in.in).at(317)), 0);

        std::unique_ptr<SwitchItem> s(filled(SwitchItem::Screen));
        s->screenOperation.action = 0;
        // Written in other letter case than the scene "Alarm List", which must still be found at
        // index 2. The name field further down keeps the spelling of the item.
        s->screenOperation.screenName = QStringLiteral("alarm LIST");
        const int storedIndex = s->screenOperation.screenIndex;
        r = s->compileRecord(in.in);
        QCOMPARE(i32(r, 288), 2);
        // The record takes the target's index; the switch keeps what it holds.
        QCOMPARE(s->screenOperation.screenIndex, storedIndex);
        QCOMPARE(i32(r, 292), 6);
        // A name of ten bytes or more fills the field without a terminator; a
        // double-byte character that would not fit whole is left out.
        QCOMPARE(r.mid(270, 10), QByteArray("alarm LIST"));
        s->screenOperation.screenName = QString::fromUtf8("Mainnn画面");
        // Six letters and two characters of two bytes fill the ten bytes exactly.
        QCOMPARE(s->compileRecord(in.in).mid(270, 10), QByteArray("Mainnn\xbb\xad\xc3\xe6"));
        s->screenOperation.screenName = QString::fromUtf8("Mainnnn画面");
        // With seven letters the first character ends at byte 9 and the second would need bytes 10
        // and 11, so it is dropped whole and a zero stays. The explicit length makes that zero
        // part of the expected value.
        QCOMPARE(s->compileRecord(in.in).mid(270, 10), QByteArray("Mainnnn\xbb\xad\0", 10));
        // A target that is gone is the compile's to report: the registration
        // hands it over.
        s->screenOperation.screenName = QStringLiteral("Gone");
        r = s->compileRecord(in.in);
        // -1 marks a target that no scene name matches; 0 would send the panel to the first
        // screen.
        QCOMPARE(i32(r, 288), -1);
        const QList<SceneReference> targets
            = ControlKinds::find(ItemIds::KindSwitch)->sceneReferences(s.get());
        QCOMPARE(targets.size(), 1);
        // The reference points at the name inside the item, so s has to be alive while it is read.
        QCOMPARE(*targets.first().name, QStringLiteral("Gone"));
        QCOMPARE(targets.first().target, SceneReference::Target::Screen);

        std::unique_ptr<SwitchItem> f(filled(SwitchItem::Function));
        f->functionOperation.functionCode = 13;
        f->functionOperation.variant = 5;
        f->stateMonitor.monitorMode = 0;
        r = f->compileRecord(in.in);
        QCOMPARE(i32(r, 280), 13);
        QCOMPARE(i32(r, 284), 0);
        // The record gets 0, but compiling leaves the item's own variant alone, so a later compile
        // with more languages can still use it.
        QCOMPARE(f->functionOperation.variant, 5);
        QCOMPARE(int(r.at(288)), 9);
        QCOMPARE(r.at(289), 'A');
        // Four bytes are compared, so the zero behind "res" is checked too.
        QCOMPARE(r.mid(270, 4), QByteArray("res\0", 4));

        std::unique_ptr<SwitchItem> m(filled(SwitchItem::MultiState));
        m->multiState.monitorAddress.sText = QStringLiteral("LW4");
        m->multiState.monitorAddress.nArea = 'W';
        r = m->compileRecord(in.in);
        QCOMPARE(int(r.at(268)), 1);
        QCOMPARE(i32(r, 272), 4);
        QCOMPARE(i32(r, 276), 4);
        QCOMPARE(i32(r, 280), 1);
        // sameAddress is set, so the monitor and write addresses, 36 bytes each, must come out
        // identical.
        QCOMPARE(r.mid(284, 36), r.mid(320, 36));
        QCOMPARE(int(r.at(287)), 2);
        // No monitor for a multi-state switch, whatever mode it holds (2).
        QCOMPARE(i32(r, 388), 0);
        QCOMPARE(m->stateMonitor.monitorMode, 2);
    }

    // Byte 2 of the head: the position of the macro's script, compiled or
    // not, else the number of scripts, which the panel never runs; past 255
    // scripts it stays at 255 instead of wrapping onto another script.
    void macroIndexByte_data()
    {
        QTest::addColumn<int>("scripts");
        QTest::addColumn<bool>("compiled");
        QTest::addColumn<bool>("useMacro");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("flag");
        QTest::addColumn<int>("index");
        // The script s1 exists at position 1, yet the index byte stays 0 because the macro is
        // switched off.
        QTest::newRow("off") << 2 << true << false << "s1" << 0 << 0;
        QTest::newRow("first script") << 2 << true << true << "s0" << 1 << 0;
        QTest::newRow("second script") << 2 << true << true << "s1" << 1 << 1;
        QTest::newRow("not compiled") << 2 << false << true << "s1" << 1 << 1;
        QTest::newRow("gone") << 2 << true << true << "gone" << 1 << 2;
        // The number of scripts is 0 here, so the index byte looks the same as for the first
        // script; the flag byte stays 1.
        QTest::newRow("gone, no scripts") << 0 << true << true << "gone" << 1 << 0;
        // 301 scripts are needed for one named s300 to exist; its position 300 does not fit in a
        // byte and is held at 255.
        QTest::newRow("script 300") << 301 << true << true << "s300" << 1 << 255;
        QTest::newRow("gone among 300") << 300 << true << true << "gone" << 1 << 255;
    }

    void macroIndexByte()
    {
        QFETCH(int, scripts);
        QFETCH(bool, compiled);
        QFETCH(bool, useMacro);
        QFETCH(QString, name);
        std::unique_ptr<SwitchItem> s(filled(SwitchItem::Bit));
        s->useMacro = useMacro;
        s->macroName = name;
        Input in;
        // The two scripts Input starts with would shift the positions, so the lists are rebuilt
        // with names whose number is their position.
        in.in.scriptNames.clear();
        in.in.scriptCompiled.clear();
        for (int i = 0; i < scripts; ++i) {
            in.in.scriptNames << QStringLiteral("s%1").arg(i);
            in.in.scriptCompiled << compiled;
        }
        QFETCH(int, flag);
        QFETCH(int, index);
        const QByteArray r = s->compileRecord(in.in);
        // Goes through quint8 because char may be signed, and 255 would then read as -1.
        QCOMPARE(int(quint8(r.at(1))), flag);
        QCOMPARE(int(quint8(r.at(2))), index);
        // The compile's script check names a missing macro; the switch adds nothing.
        QVERIFY(in.messages.isEmpty());
    }

    // Mended faults of the record writer.
    void compiledFaults()
    {
        Input in;
        std::unique_ptr<SwitchItem> s(filled(SwitchItem::Bit));
        // A press time beyond 16 bits saturates instead of wrapping.
        s->m_security.nPressTime = 1000;
        QByteArray r = s->compileRecord(in.in);
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 446), quint16(65535));
        s->m_security.nPressTime = -5;
        r = s->compileRecord(in.in);
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 446), quint16(0));
        // A picture list shorter than the states reads only what is there.
        s->statePictures = { StatePicture { 3, QString(), 1, 255, QColor() } };
        // Two states but one picture: byte 266 takes the 1 of the picture that is there, byte 267
        // stays 0.
        s->stateMonitor.stateCount = 2;
        r = s->compileRecord(in.in);
        QCOMPARE(int(r.at(266)), 1);
        QCOMPARE(int(r.at(267)), 0);
        // A gallery picture outside the gallery folders is never opened: it
        // compiles as the stand-in, as one this installation lacks does.
        s->statePictures[0] = StatePicture { 1, QStringLiteral("/etc/passwd"), 0, 255, QColor() };
        in.messages.clear();
        QVERIFY(!s->compileRecord(in.in).isEmpty());
        QVERIFY(in.messages.isEmpty());
        // Asks for the file behind the name directly, which shows that the path is replaced by the
        // default picture and does not just fail to open.
        QCOMPARE(ItemHost::galleryFile(s->statePictures.at(0).pictureName),
            GalleryPaths::kDefaultSwitchPicture);
    }

    // The head: geometry rounding and the notice address.
    void commonHead()
    {
        QGraphicsScene scene;
        std::unique_ptr<SwitchItem> s(filled(SwitchItem::Bit));
        s->useMacro = false;
        // Chosen around the rounding edge: adding 0.5 and cutting off turns 10.49 into 10 and 20.5
        // into 21.
        s->setPos(10.49, 20.5);
        Input in;
        QByteArray r = s->compileRecord(in.in);
        // The expected values come from the item's own rectangle in the scene, so the checks hold
        // whatever margin its bounds have around the position.
        const QRectF b = s->sceneBoundingRect();
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 4), qint16(qint64(b.x() + 0.5)));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 6), qint16(qint64(b.y() + 0.5)));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 8), qint16(qint64(b.width() + 0.5)));
        QCOMPARE(int(r.at(1)), 0);
        QCOMPARE(int(r.at(2)), 0);
        s->m_security.bNotice = false;
        // Set while the notice is off, to show that the 36 bytes from 112 stay zero although an
        // address is there; with the notice on, its source 5 is the first of them.
        s->m_security.addrNoticeBit.nSource = 5;
        r = s->compileRecord(in.in);
        QCOMPARE(r.mid(112, 36), QByteArray(36, '\0'));
        s->m_security.bNotice = true;
        s->m_security.eNotice = 3;
        // Text that is no number compiles as 0.0 at byte 36, while "2.5" below becomes the double
        // at byte 44.
        s->m_security.sTouchValue = QStringLiteral("abc");
        s->m_security.sTouchError = QStringLiteral("2.5");
        r = s->compileRecord(in.in);
        QCOMPARE(int(r.at(112)), 5);
        QCOMPARE(f64(r, 36), 0.0);
        QCOMPARE(f64(r, 44), 2.5);
        QCOMPARE(int(r.at(35)), 3);
    }

    void registeredKind()
    {
        // The plain number is meant to match byte 0 of the compiled record, which compiledBit
        // expects to be 10 as well.
        const ControlKind* kind = ControlKinds::find(10);
        QVERIFY(kind && kind->create && kind->compileRecord);
        // create hands over a new item; deleting it through QGraphicsItem works because that class
        // has a virtual destructor.
        std::unique_ptr<QGraphicsItem> made(kind->create());
        QVERIFY(dynamic_cast<SwitchItem*>(made.get()));
        QCOMPARE(QString::fromUtf8(kind->englishName), QStringLiteral("Switch"));
    }
};

// Provides main with the application object that fonts and graphics items need. The moc file is
// included below because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(TestSwitchItem)
#include "tst_switchitem.moc"
