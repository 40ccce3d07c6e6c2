// The data display: its project record in the current and older format
// versions, damaged records, its compiled record against byte tables, its
// address list, its font size lists and the preview's colour setters.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/itemstream.h"
#include "items/qsimpletextitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QtEndian>
#include <QtTest>
#include <cstring>

namespace {

// The area code is derived from the number so that the addresses in one compiled record can mostly
// be told apart: LW10 gives 10 % 7 + 1 = 4, LW20 gives 7, LW30 gives 3, LW40 gives 6 and LW50
// gives 2. The compile tests recognise by this code which address landed in which slot.
AddrInfo word(const char* area, int number)
{
    AddrInfo a;
    a.bWord = 1;
    a.sArea = QString::fromLatin1(area);
    a.sNumber = QString::number(number);
    a.sText = a.sArea + a.sNumber;
    a.nArea = quint8(number % 7 + 1);
    return a;
}

// A bare control has no text child, and Clone returns null without one. The caller owns the
// returned control until it is handed to a scene or a smart pointer.
DataDisplayItem* withText(int form)
{
    auto* d = new DataDisplayItem;
    d->createTextChild(QRectF(15, 25, 70, 50), QStringLiteral("88888"), 16);
    d->nDisplayKind = form;
    return d;
}

// The colours, addresses and texts differ from one another, so two fields swapped in a record show
// up as wrong values. Several tests compare with these literals, so a change here has to be
// carried into them.
void fillNumeric(ValueBaseAttr& n)
{
    n.sPicture = QString();
    n.sMonitorAddr = QStringLiteral("LW10");
    n.monitorAddr = word("LW", 10);
    n.bAllowInput = 1;
    n.bShowAddr = 1;
    n.bShowInputFlag = 1;
    n.bCustomShow = 1;
    n.sCustomShow = QStringLiteral("12.3");
    n.bScale = 1;
    n.sGain = QStringLiteral("2.5");
    n.sOffset = QStringLiteral("-1");
    n.nDataType = 5;
    n.nFont = 1;
    n.sFont = QStringLiteral("Digital fonts");
    n.nFontSize = 3;
    n.nTotalDigits = 7;
    n.nDecimalDigits = 2;
    n.nReserved = 77;
    n.sValueColor = QStringLiteral("1+2+3");
    n.sValueBackColor = QStringLiteral("4+5+6");
    n.sHighColor = QStringLiteral("7+8+9");
    n.sLowColor = QStringLiteral("10+11+12");
    n.sReservedColor = QStringLiteral("13+14+15");
    n.bRangeShow = 1;
    n.nRangeSource = 1;
    n.sRangeHigh = QStringLiteral("900");
    n.sRangeLow = QStringLiteral("-900");
    n.rangeHighAddr = word("LW", 20);
    n.rangeLowAddr = word("LW", 21);
    n.bUseMacro = 1;
    n.sMacroName = QStringLiteral("m1");
    n.sMacroEntry = QStringLiteral("MACRO_MAIN");
    n.nMacroReserved = 3;
    n.nAlpha = 128;
    n.nInputRangeSource = 1;
    n.inputMaxAddr = word("LW", 30);
    n.inputMinAddr = word("LW", 31);
    n.sInputMax = QStringLiteral("1000");
    n.sInputMin = QStringLiteral("-5");
    // The input has an address of its own here, LW40, so that its slot in the compiled record can
    // be told from the monitor address LW10.
    n.bInputSameAsMonitor = 0;
    n.inputAddr = word("LW", 40);
    n.nAdjust = 2;
    n.bPassword = 1;
    n.b3D = 1;
    n.bAutoLinefeed = 1;
    n.bAutoUpload = 1;
    n.bTransparent = 1;
    n.bUseKeyBoard = 1;
    n.sKeyBoard = QStringLiteral("003:Keys");
    n.bUseOffsetAddr = 1;
    n.sOffsetAddr = QStringLiteral("LW50");
    n.offsetAddr = word("LW", 50);
    n.bModifyInput = 1;
    n.bKeyBoardPos = 1;
    n.nReserved8 = 9;
    n.nKeyBoardX = 70000; // its low 16 bits reach the record
    n.nKeyBoardY = 33;
}

// Some settings here contradict each other on purpose. A keyboard name is set while the keyboard
// is off, and an input address is set while the input is the same as the monitor, so the compile
// test can see that the switched-off values stay out of the record.
void fillAscii(ValueShowAttr& a)
{
    a.sMonitorAddr = QStringLiteral("LW100");
    a.monitorAddr = word("LW", 100);
    a.nDataType = 4;
    a.bAllowInput = 1;
    a.bShowAddr = 1;
    a.bShowInputFlag = 1;
    a.bPassword = 1;
    a.nFont = 2;
    a.sFont = QStringLiteral("Sans");
    a.nFontSize = 4;
    a.nCharCount = 11;
    a.nReserved = 5;
    a.nCode = 1;
    a.sValueColor = QStringLiteral("255+0+0");
    a.sValueBackColor = QStringLiteral("0+0+255");
    a.sAddr2 = QStringLiteral("LW7");
    a.addr2 = word("LW", 7);
    a.bUseMacro = 1;
    // This name is not in the script list of Input, so asciiRecord gets the case of a macro that
    // no longer exists.
    a.sMacroName = QStringLiteral("gone");
    a.sMacroEntry = QStringLiteral("MACRO_MAIN");
    a.nAlpha = 99;
    a.bInputSameAsMonitor = 1;
    a.inputAddr = word("LW", 101);
    a.bSwapBytes = 1;
    a.b3D = 1;
    a.bAutoLinefeed = 1;
    a.bAutoUpload = 1;
    a.bTransparent = 1;
    a.bUseKeyBoard = 0;
    a.sKeyBoard = QStringLiteral("x");
    a.bUseOffsetAddr = 1;
    a.sOffsetAddr = QStringLiteral("LW60");
    a.offsetAddr = word("LW", 60);
    a.bModifyInput = 1;
    a.bKeyBoardPos = 1;
    // A negative position checks that the sign survives both the project record and the 16-bit
    // field of the compiled one.
    a.nKeyBoardX = -4;
    a.nKeyBoardY = 5;
}

// The two colours come back in dateRecord as 0x090909 and 0xfafafa, since 250 is 0xfa.
void fillDate(ValueOtherAttr& t)
{
    t.nFont = 0;
    t.sFont = QStringLiteral("Chinese font");
    t.nFontSize = 5;
    t.nReserved1 = 1;
    t.nDateFormat = 8;
    t.nTimeFormat = 3;
    t.sValueColor = QStringLiteral("9+9+9");
    t.sValueBackColor = QStringLiteral("250+250+250");
    t.bShowDate = 1;
    t.bShowTime = 1;
    t.bShowWeek = 1;
    t.nReserved2 = 4;
    t.sReserved = QStringLiteral("r");
    t.nReserved3 = 6;
    t.nAlpha = 17;
}

// The format version is not an argument: save and load follow the ProjectStream::ReadContext the
// caller has set up. The stream needs the same prepare call here as in loaded, or the two sides
// could disagree about the encoding.
QByteArray saved(DataDisplayItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// The display with its children, as a project file stores it.
QByteArray stored(DataDisplayItem& item)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(s);
    ItemStream::writeItem(s, &item);
    return bytes;
}

// The control is returned even when the read failed, so a caller has to look at ok. With atEnd a
// test can tell that load consumed exactly what save wrote, because a field skipped at the end
// would leave bytes behind without any stream error.
std::unique_ptr<DataDisplayItem> loaded(const QByteArray& bytes, bool* ok, bool* atEnd = nullptr)
{
    auto item = std::make_unique<DataDisplayItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    if (ok)
        *ok = s.status() == QDataStream::Ok;
    if (atEnd)
        *atEnd = s.atEnd();
    return item;
}

// The control's own settings as bytes: each form's record written from a
// bare control, so that two controls compare field by field.
QByteArray settingsOf(const DataDisplayItem& d)
{
    // The newest format is used whatever version the calling test works with. An older one would
    // leave fields out, and a difference in them would go unnoticed.
    ProjectStream::ReadContext newest(ProjectStream::kCurrentFormatVersion);
    // The form and the picture source go in front, because the loop below sets the form of the
    // probe itself.
    QByteArray all
        = QByteArray::number(d.nDisplayKind) + ':' + QByteArray::number(d.nPictureSource);
    // A save writes the settings of the current form alone, so it takes three saves to cover all
    // three records.
    for (int form : { 0, 1, 2 }) {
        DataDisplayItem probe;
        probe.numericAttr = d.numericAttr;
        probe.asciiAttr = d.asciiAttr;
        probe.dateAttr = d.dateAttr;
        probe.nPictureSource = d.nPictureSource;
        probe.nDisplayKind = form;
        all += saved(probe);
    }
    return all;
}

// A control of each form with every form's settings filled.
std::unique_ptr<DataDisplayItem> filledDisplay(int form)
{
    std::unique_ptr<DataDisplayItem> d(withText(form));
    fillNumeric(d->numericAttr);
    fillAscii(d->asciiAttr);
    // Each settings record carries a form number of its own, which the fill functions leave alone.
    // It is set here to match the form the record belongs to.
    d->asciiAttr.nDisplayKind = 1;
    fillDate(d->dateAttr);
    d->dateAttr.nDisplayKind = 2;
    return d;
}

// Compiled records are little-endian whatever machine runs the test. The offset is not checked, so
// callers must stay inside the record, which is 640 bytes long.
qint16 i16(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint16>(r.constData() + at);
}

quint32 u32(const QByteArray& r, int at)
{
    return qFromLittleEndian<quint32>(r.constData() + at);
}

// The eight bytes are first put into host order as an integer and then copied into the double,
// which avoids reading a double through a pointer of another type.
double f64(const QByteArray& r, int at)
{
    const quint64 bits = qFromLittleEndian<quint64>(r.constData() + at);
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

// A compiled address that shows what the record writer asked for: byte 0
// the address's area code, 3 its count, 4 the access code.
struct Input
{
    // Stands in for the project around a control. Positions in the lists matter, because records
    // store indexes: script m1 is 1, and scene Keys is 7. The keyboard tests treat kind 0 as a
    // screen, 1 as a window and 2 as a keyboard.
    ControlCompileInput in;
    QStringList messages;
    Input()
    {
        in.sceneNames = { "Main", "Second", "Alarm", "Pop", "W2", "W3", "K1", "Keys" };
        in.sceneKinds = { 0, 0, 0, 1, 1, 1, 2, 2 };
        in.scriptNames = { "lib", "m1" };
        in.scriptCompiled = { true, true };
        in.compileAddress = [](const AddrInfo& a, int, int access) {
            QByteArray c(36, '\0');
            c[0] = char(a.nArea);
            c[3] = char(a.nCount);
            c[4] = char(access);
            return c;
        };
        // The lambda keeps a pointer to this object, so an Input must stay where it was built: a
        // copy would still report into the messages of the first one. Messages are kept as level,
        // colon, text, for example "2:Data display ...".
        in.report
            = [this](const QString& t, int level) { messages << QString::number(level) + ":" + t; };
    }
};

QByteArray address(int area, int count, int access)
{
    QByteArray c(36, '\0');
    c[0] = char(area);
    c[3] = char(count);
    c[4] = char(access);
    return c;
}

} // namespace

// The display has three forms, numeric, ASCII and date, each with a settings record of its own,
// and nDisplayKind picks the one in use. The tests first follow the project record through save
// and load at several format versions, then the compiled record through compileRecord and Input,
// and last the address handling and the look in the editor.
class TestDataDisplayItem : public QObject
{
    Q_OBJECT
private slots:
    // Once for the whole class is enough, because no test here changes the language. The keyboard
    // test compares an English message.
    void initTestCase() { bEnglishUi = 1; }

    // The form decides the control kind written to files. A form outside 0 to 2 counts as a date
    // display, as form 7 shows.
    void kindFollowsForm_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("kind");
        QTest::newRow("numeric") << 0 << 12;
        QTest::newRow("ascii") << 1 << 16;
        QTest::newRow("date") << 2 << 17;
        QTest::newRow("unknown") << 7 << 17;
    }
    void kindFollowsForm()
    {
        QFETCH(int, form);
        QFETCH(int, kind);
        DataDisplayItem d;
        d.nDisplayKind = form;
        QCOMPARE(d.kindId(), kind);
        // Every kind number makes the one class through the registry.
        const ControlKind* k = ControlKinds::find(kind);
        QVERIFY(k);
        std::unique_ptr<QGraphicsItem> made(k->create());
        QVERIFY(dynamic_cast<DataDisplayItem*>(made.get()));
    }

    // Every form through the current format and the older gates: fields
    // behind a failed gate come back with the old record's defaults.
    void roundTrip_data()
    {
        // The versions lie on both sides of the limits checked below. For example, 111 and 112
        // enclose the one for the alpha value, 118 and 119 the one for the keyboard position, and
        // 119 and 123 the one for the offset address. A new field needs a version on each side of
        // its own limit.
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("version");
        for (int form : { 0, 1, 2 })
            for (int version : { 123, 119, 118, 116, 113, 112, 111, 110, 102 })
                QTest::addRow("form %d v%d", form, version) << form << version;
    }
    void roundTrip()
    {
        QFETCH(int, form);
        QFETCH(int, version);
        std::unique_ptr<DataDisplayItem> a(withText(form));
        fillNumeric(a->numericAttr);
        fillAscii(a->asciiAttr);
        a->asciiAttr.nDisplayKind = 1;
        fillDate(a->dateAttr);
        a->nPictureSource = 3;
        // The context must exist before saved and last until loaded has returned, so that both use
        // the same version. Otherwise the layouts would differ and the values would shift.
        ProjectStream::ReadContext context(version);
        const QByteArray bytes = saved(*a);
        bool ok = false;
        bool atEnd = false;
        auto b = loaded(bytes, &ok, &atEnd);
        QVERIFY(ok);
        QVERIFY(atEnd);
        QCOMPARE(b->kindId(), a->kindId());
        QVERIFY(b->textItem());
        QCOMPARE(b->nPictureSource, 3);
        if (form == 0) {
            const ValueBaseAttr& n = b->numericAttr;
            QCOMPARE(n.sMonitorAddr, QStringLiteral("LW10"));
            QCOMPARE(n.monitorAddr.sText, QStringLiteral("LW10"));
            QCOMPARE(n.nDataType, qint16(5));
            QCOMPARE(n.sLowColor, QStringLiteral("10+11+12"));
            QCOMPARE(n.rangeLowAddr.sText, QStringLiteral("LW21"));
            QCOMPARE(n.sMacroName, QStringLiteral("m1"));
            QCOMPARE(n.sInputMin, QStringLiteral("-5"));
            QCOMPARE(n.inputAddr.sText, QStringLiteral("LW40"));
            QCOMPARE(n.nAdjust, qint16(2));
            // Not streamed: line wrap of the numeric form.
            QCOMPARE(n.bAutoLinefeed, quint8(0));
            QCOMPARE(n.b3D, quint8(version > 102 ? 1 : 0));
            // The default gain is "1", a factor that leaves the value unchanged. Version 111
            // already stores the gain, while alpha and the custom text begin one version later.
            QCOMPARE(n.sGain, version >= 111 ? QStringLiteral("2.5") : QStringLiteral("1"));
            QCOMPARE(n.nAlpha, version > 111 ? 128 : 255);
            QCOMPARE(n.bCustomShow, quint8(version > 111 ? 1 : 0));
            QCOMPARE(n.bAutoUpload, quint8(version > 114 ? 1 : 0));
            QCOMPARE(n.sKeyBoard, version > 116 ? QStringLiteral("003:Keys") : QString());
            QCOMPARE(n.bTransparent, quint8(version > 116 ? 1 : 0));
            // Version 119 shows that the limits are separate: it stores the keyboard position but
            // still brings the offset address back as LW0.
            QCOMPARE(n.nKeyBoardX, version > 118 ? 70000 : 0);
            QCOMPARE(n.bUseOffsetAddr, quint8(version > 119 ? 1 : 0));
            QCOMPARE(n.offsetAddr.sText, version > 119 ? QStringLiteral("LW50") : "LW0");
            QCOMPARE(n.sOffsetAddr, version > 119 ? QStringLiteral("LW50") : "LW0");
        } else if (form == 1) {
            const ValueShowAttr& s = b->asciiAttr;
            QCOMPARE(s.nCharCount, qint16(11));
            QCOMPARE(s.addr2.sText, QStringLiteral("LW7"));
            QCOMPARE(s.bSwapBytes, quint8(1));
            QCOMPARE(s.bAutoLinefeed, quint8(version > 113 ? 1 : 0));
            QCOMPARE(s.bPassword, quint8(version > 117 ? 1 : 0));
            QCOMPARE(s.nAlpha, version > 111 ? 99 : 255);
            QCOMPARE(s.bTransparent, quint8(version > 116 ? 1 : 0));
            QCOMPARE(s.nKeyBoardX, version > 118 ? -4 : 0);
            QCOMPARE(s.offsetAddr.sText, version > 119 ? QStringLiteral("LW60") : "LW0");
        } else {
            const ValueOtherAttr& t = b->dateAttr;
            QCOMPARE(t.nDateFormat, qint16(8));
            QCOMPARE(t.sReserved, QStringLiteral("r"));
            QCOMPARE(t.bShowWeek, quint8(1));
            QCOMPARE(t.nAlpha, version > 111 ? 17 : 255);
        }
        // Only the current form travels: the others keep their defaults.
        if (form != 0)
            QCOMPARE(b->numericAttr.sMonitorAddr, QString());
        if (form != 2)
            QCOMPARE(b->dateAttr.nDateFormat, qint16(0));
    }

    // A record of format 111 written field by field: gain and offset follow
    // the 3D flag and end it.
    void readsFormat111Numeric()
    {
        // The stream is written by hand and not with DataDisplayItem::save, so a mistake made
        // alike in save and load cannot hide. QDataStream writes each value in the width of its
        // type, which is why the casts must match the fields exactly: a qint32 in place of a
        // qint16 would shift all that follows.
        ProjectStream::ReadContext context(111);
        QByteArray bytes;
        {
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            QDataStream s(&buffer);
            ProjectStream::prepare(s);
            // The part shared by all controls comes first in the record, so it is written by the
            // base class before the display's own fields.
            QVisableItem base;
            base.save(s);
            s << qint32(0) << qint32(3) << qint32(0) << QString() << QStringLiteral("D5")
              << quint8(1) << quint8(1) << qint16(4);
            s << qint16(1) << QStringLiteral("F") << qint16(2) << qint16(6) << qint16(1)
              << qint32(0);
            // Five colours in a row that differ in their first number. The last one, 4+0+0, must
            // arrive in sReservedColor, which proves that none was skipped.
            for (int i = 0; i < 5; ++i)
                s << QStringLiteral("%1+0+0").arg(i);
            s << word("LW", 3) << quint8(0) << QString("") << QString("") << qint16(0);
            s << qint16(0) << word("LW", 4) << word("LW", 5) << QStringLiteral("ff")
              << QStringLiteral("0") << quint8(1) << word("LW", 6) << qint16(1) << quint8(0);
            s << quint8(1) << qint16(0) << QStringLiteral("10") << QStringLiteral("1")
              << word("LW", 7) << word("LW", 8);
            // The 3D flag, the gain 3 and the offset 4 are the last fields of this format. The
            // check of atEnd below fails if load looks for more or stops earlier.
            s << quint8(1) << QStringLiteral("3") << QStringLiteral("4");
        }
        bool ok = false;
        bool atEnd = false;
        auto d = loaded(bytes, &ok, &atEnd);
        QVERIFY(ok);
        QVERIFY(atEnd);
        const ValueBaseAttr& n = d->numericAttr;
        QCOMPARE(n.sMonitorAddr, QStringLiteral("D5"));
        QCOMPARE(n.nDataType, qint16(4));
        QCOMPARE(n.sFont, QStringLiteral("F"));
        QCOMPARE(n.sReservedColor, QStringLiteral("4+0+0"));
        QCOMPARE(n.sInputMax, QStringLiteral("ff"));
        QCOMPARE(n.nAdjust, qint16(1));
        QCOMPARE(n.rangeLowAddr.sText, QStringLiteral("LW8"));
        QCOMPARE(n.b3D, quint8(1));
        QCOMPARE(n.sGain, QStringLiteral("3"));
        QCOMPARE(n.sOffset, QStringLiteral("4"));
        QCOMPARE(n.nAlpha, 255);
        // An empty picture name means no picture, whatever was stored.
        QCOMPARE(d->nPictureSource, 3);
    }

    // A record cut short or of an unknown form leaves the control's records
    // as they were and marks the stream.
    void damagedRecordLosesNothing()
    {
        std::unique_ptr<DataDisplayItem> a(withText(0));
        fillNumeric(a->numericAttr);
        const QByteArray bytes = saved(*a);
        // The last cut removes just 3 bytes, so nearly the whole record reads well before the
        // failure. A load that filled the control field by field would already have replaced the
        // address by then.
        for (int cut : { 40, 200, int(bytes.size()) - 3 }) {
            DataDisplayItem b;
            b.numericAttr.sMonitorAddr = QStringLiteral("kept");
            QDataStream s(bytes.left(cut));
            ProjectStream::prepare(s);
            b.load(s);
            QVERIFY(s.status() != QDataStream::Ok);
            QCOMPARE(b.numericAttr.sMonitorAddr, QStringLiteral("kept"));
        }
    }

    // Randomly cut and overwritten records of each form, at the current
    // format and older ones: each either reads or fails, and a failed read
    // leaves the control it was read into as it was.
    void fuzzedRecords_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("version");
        for (int form : { 0, 1, 2 })
            for (int version : { 123, 116, 111 })
                QTest::addRow("form %d v%d", form, version) << form << version;
    }
    void fuzzedRecords()
    {
        QFETCH(int, form);
        QFETCH(int, version);
        ProjectStream::ReadContext context(version);
        const QByteArray good = saved(*filledDisplay(form));
        // The target holds other settings than the record, in another form.
        std::unique_ptr<DataDisplayItem> other(filledDisplay((form + 1) % 3));
        // These values differ from the ones the fill functions put into the record, so even a
        // partly applied read changes the bytes compared below.
        other->numericAttr.sMonitorAddr = QStringLiteral("kept");
        other->asciiAttr.nCharCount = 3;
        other->dateAttr.nDateFormat = 2;
        other->nPictureSource = 1;
        const QByteArray before = settingsOf(*other);
        int failed = 0;
        // Each data row passes a different number, for example 123 for form 0 at version 123 and
        // 211 for form 1 at version 111.
        forEachDamagedRecord(good, quint32(100 * form + version), [&](QDataStream& s) {
            // A new target is built for every damaged record, because some records still read
            // successfully and then change the control.
            std::unique_ptr<DataDisplayItem> target(filledDisplay((form + 1) % 3));
            target->numericAttr = other->numericAttr;
            target->asciiAttr = other->asciiAttr;
            target->dateAttr = other->dateAttr;
            target->nPictureSource = other->nPictureSource;
            target->load(s);
            if (s.status() != QDataStream::Ok) {
                ++failed;
                // Inside a lambda a failing QCOMPARE returns from the lambda alone. The failure is
                // recorded, but the enclosing test function goes on.
                QCOMPARE(settingsOf(*target), before);
            }
        });
        // Most copies are cut short: the failure path was taken.
        QVERIFY(failed > 0);
    }

    void cloneCopiesRecordsAndRefusesEmpty()
    {
        DataDisplayItem empty;
        // Without a text child there is nothing complete to copy, and Clone answers with null, so
        // callers have to check the result.
        QVERIFY(!empty.Clone());
        std::unique_ptr<DataDisplayItem> a(withText(1));
        fillAscii(a->asciiAttr);
        a->nPictureSource = 1;
        std::unique_ptr<QGraphicsItem> c(a->Clone());
        auto* b = dynamic_cast<DataDisplayItem*>(c.get());
        QVERIFY(b);
        QCOMPARE(b->kindId(), 16);
        QCOMPARE(b->asciiAttr.nCharCount, qint16(11));
        QCOMPARE(b->nPictureSource, 1);
        QVERIFY(b->textItem());
        QCOMPARE(b->textChildText(), QStringLiteral("88888"));
    }

    void numericRecord()
    {
        QGraphicsScene scene;
        auto* d = withText(0);
        // The scene takes ownership, which is why the control is held by a plain pointer here and
        // by a smart pointer in tests without a scene.
        scene.addItem(d);
        // Moving the control makes scene coordinates differ from its own, so the record shows
        // which of the two it stores.
        d->setPos(100, 40);
        fillNumeric(d->numericAttr);
        // Data type 4 reads the typed limits as hexadecimal: "FF" gives 255 and "ffff" gives 65535
        // below. The type also decides how many words the monitor address takes.
        d->numericAttr.nDataType = 4;
        d->numericAttr.sInputMax = QStringLiteral("FF");
        d->numericAttr.sRangeHigh = QStringLiteral("ffff");
        d->setTextAlignment(6);
        d->m_security.bPress = true;
        d->m_security.nPressTime = 2;
        Input in;
        const QByteArray r = d->compileRecord(in.in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 12);
        QCOMPARE(int(r.at(1)), 1);
        QCOMPARE(int(r.at(2)), 1); // m1 is the second script
        const QRectF box = d->sceneBoundingRect();
        // Adding 0.5 before the conversion cuts off the fraction rounds a positive coordinate to
        // the nearest whole number.
        QCOMPARE(i16(r, 4), qint16(box.x() + 0.5));
        struct Byte
        {
            int at;
            int value;
        };
        const Byte flags[] = { { 256, 1 }, { 260, 1 }, { 264, 1 }, { 265, 1 }, { 266, 1 },
            { 267, 1 }, { 268, 1 }, { 269, 0 }, { 270, 1 }, { 274, 1 }, { 275, 1 }, { 276, 1 },
            { 282, 1 }, { 628, 1 } };
        for (const Byte& b : flags)
            QVERIFY2(int(r.at(b.at)) == b.value, qPrintable(QString::number(b.at)));
        // Bytes 286 to 292 hold the text rectangle in scene coordinates: the child at 15, 25 with
        // size 70 by 50, moved by 100 and 40, gives 115, 65, 70 and 50. Offset 278 holds 70000 -
        // 65536 = 4464, offset 284 the scene index 7 of Keys, and the press time 2 comes out as
        // 200 at 630.
        const Byte words[] = { { 272, 3 }, { 278, qint16(70000 & 0xffff) }, { 280, 33 }, { 284, 7 },
            { 286, 115 }, { 288, 65 }, { 290, 70 }, { 292, 50 }, { 294, 1 }, { 296, 3 }, { 298, 7 },
            { 300, 2 }, { 302, 4 }, { 304, 2 }, { 306, 1 }, { 308, 1 }, { 630, 200 } };
        for (const Byte& b : words)
            QVERIFY2(i16(r, b.at) == qint16(b.value), qPrintable(QString::number(b.at)));
        // The first number of a colour text goes into the lowest byte, so "1+2+3" becomes
        // 0x030201.
        QCOMPARE(u32(r, 312), 0x030201u);
        QCOMPARE(u32(r, 316), 0x060504u);
        QCOMPARE(u32(r, 320), 0x090807u);
        QCOMPARE(u32(r, 324), 0x0c0b0au);
        QCOMPARE(f64(r, 328), 2.5);
        QCOMPARE(f64(r, 336), -1.0);
        QCOMPARE(f64(r, 344), 65535.0);
        QCOMPARE(f64(r, 352), 0.0); // "-900" is no hexadecimal number
        QCOMPARE(f64(r, 360), 255.0);
        QCOMPARE(f64(r, 368), 0.0);
        // Data type 4 takes one word; the offset follows it.
        QCOMPARE(r.mid(376, 36), address(word("LW", 10).nArea, 1, 8));
        QCOMPARE(r.mid(412, 36), address(word("LW", 50).nArea, 1, 8));
        QCOMPARE(r.mid(448, 36), address(word("LW", 20).nArea, 1, 8));
        QCOMPARE(r.mid(520, 36), address(word("LW", 30).nArea, 1, 8));
        // The input address is asked for with access code 1 where the other slots have 8. The mark
        // in byte 5 is not part of what compileAddress returned: the record writer adds it.
        QByteArray input = address(word("LW", 40).nArea, 1, 1);
        input[5] = 1;
        QCOMPARE(r.mid(592, 36), input);
        QCOMPARE(r.mid(632), QByteArray(8, '\0'));
        QVERIFY(in.messages.isEmpty());
    }

    // The limit text is read in the number base of the data type. Octal "17" is 8 + 7 = 15, binary
    // "101" is 5, and octal "17777777777" is 2^31 - 1. Text that is no number in that base gives
    // 0, as "abc" does for the float type. The words column is the number of 16-bit words the
    // address must cover.
    void numericWordCountsAndLimits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("limit");
        QTest::addColumn<int>("words");
        QTest::addColumn<double>("value");
        QTest::newRow("16 signed") << 0 << "12.5" << 1 << 12.5;
        QTest::newRow("16 octal") << 3 << "17" << 1 << 15.0;
        QTest::newRow("16 hex") << 4 << "FF" << 1 << 255.0;
        QTest::newRow("32 signed") << 5 << "-7" << 2 << -7.0;
        QTest::newRow("32 float letters") << 8 << "abc" << 2 << 0.0;
        QTest::newRow("32 octal") << 9 << "17777777777" << 2 << 2147483647.0;
        QTest::newRow("32 hex") << 10 << "ffffffff" << 2 << 4294967295.0;
        QTest::newRow("16 binary") << 11 << "101" << 1 << 5.0;
        QTest::newRow("VP byte") << 12 << "3" << 2 << 3.0;
    }
    void numericWordCountsAndLimits()
    {
        QFETCH(int, type);
        QFETCH(QString, limit);
        QFETCH(int, words);
        QFETCH(double, value);
        std::unique_ptr<DataDisplayItem> d(withText(0));
        d->numericAttr.nDataType = qint16(type);
        d->numericAttr.sInputMax = limit;
        // With this source the slot of the upper limit address is filled as well, and it takes the
        // same word count as the monitor address. The typed limit is still converted and written
        // at 360.
        d->numericAttr.nInputRangeSource = 1;
        d->numericAttr.bInputSameAsMonitor = 1;
        Input in;
        const QByteArray r = d->compileRecord(in.in);
        QCOMPARE(int(r.at(376 + 3)), words);
        QCOMPARE(int(r.at(520 + 3)), words);
        QCOMPARE(f64(r, 360), value);
        // Same as monitor: the input is the monitor address, marked written.
        QByteArray input = r.mid(376, 36);
        input[5] = 1;
        QCOMPARE(r.mid(592, 36), input);
    }

    void inputOffWritesOnlyTheMark()
    {
        std::unique_ptr<DataDisplayItem> d(withText(0));
        d->numericAttr.bAllowInput = 0;
        // The address is set although input is off, so the test can show that it does not reach
        // the record. What remains in the slot is the mark in byte 5.
        d->numericAttr.inputAddr = word("LW", 40);
        Input in;
        const QByteArray r = d->compileRecord(in.in);
        QByteArray expected(36, '\0');
        expected[5] = 1;
        QCOMPARE(r.mid(592, 36), expected);
        QCOMPARE(r.mid(412, 36), QByteArray(36, '\0'));
    }

    // With code 0 two characters share a word and an odd count is rounded up, so 11 characters
    // need (11 + 1) / 2 = 6 words. With code 2 each character takes a word of its own, which makes
    // 10 for 10.
    void asciiRecord_data()
    {
        QTest::addColumn<int>("chars");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("words");
        QTest::newRow("10 ascii") << 10 << 0 << 5;
        QTest::newRow("11 ascii") << 11 << 0 << 6;
        QTest::newRow("10 big5") << 10 << 2 << 10;
    }
    void asciiRecord()
    {
        QFETCH(int, chars);
        QFETCH(int, code);
        QFETCH(int, words);
        std::unique_ptr<DataDisplayItem> d(withText(1));
        fillAscii(d->asciiAttr);
        d->asciiAttr.nCharCount = qint16(chars);
        d->asciiAttr.nCode = qint16(code);
        d->setTextAlignment(4);
        Input in;
        const QByteArray r = d->compileRecord(in.in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 16);
        // The macro is gone: the control runs none, and the compile says so.
        QCOMPARE(int(r.at(1)), 0);
        QCOMPARE(int(r.at(2)), 0);
        QCOMPARE(in.messages.size(), 1);
        QVERIFY(in.messages.first().startsWith("1:"));
        const int flags[] = { 1, 1, 1, 1, 1, 1 };
        for (int i = 0; i < 6; ++i)
            QCOMPARE(int(r.at(264 + i)), flags[i]);
        QCOMPARE(int(r.at(256)), 1);
        QCOMPARE(int(r.at(260)), 1);
        QCOMPARE(i16(r, 270), qint16(2));
        QCOMPARE(int(r.at(272)), 1);
        QCOMPARE(int(r.at(273)), 1);
        QCOMPARE(int(r.at(274)), 1);
        QCOMPARE(i16(r, 276), qint16(-4));
        QCOMPARE(i16(r, 278), qint16(5));
        QCOMPARE(int(r.at(280)), 0);
        // No keyboard gives -1, not 0, because 0 is a real scene index. The name left in the
        // settings raises no message while the keyboard is off.
        QCOMPARE(i16(r, 282), qint16(-1));
        QCOMPARE(i16(r, 284), qint16(15));
        QCOMPARE(i16(r, 290), qint16(50));
        QCOMPARE(i16(r, 292), qint16(4));
        QCOMPARE(i16(r, 294), qint16(2));
        QCOMPARE(i16(r, 296), qint16(4));
        QCOMPARE(i16(r, 298), qint16(chars));
        QCOMPARE(i16(r, 300), qint16(code));
        // Pure red and pure blue show the byte order clearly: red ends up in the lowest byte and
        // blue in the third.
        QCOMPARE(u32(r, 304), 0x0000ffu);
        QCOMPARE(u32(r, 308), 0xff0000u);
        // The monitor address alone grows with the character count. The offset address and the
        // second address stay at one word in each data row.
        QCOMPARE(r.mid(312, 36), address(word("LW", 100).nArea, words, 8));
        QCOMPARE(r.mid(348, 36), address(word("LW", 60).nArea, 1, 8));
        QCOMPARE(r.mid(384, 36), address(word("LW", 7).nArea, 1, 8));
        // The input slot repeats the monitor address with its mark. LW101 from the settings has
        // area code 4 where LW100 has 3, so using it by mistake would fail here.
        QByteArray input = r.mid(312, 36);
        input[5] = 1;
        QCOMPARE(r.mid(420, 36), input);
        QCOMPARE(r.mid(456), QByteArray(184, '\0'));
    }

    void dateRecord()
    {
        std::unique_ptr<DataDisplayItem> d(withText(2));
        fillDate(d->dateAttr);
        Input in;
        bool asked = false;
        in.in.compileAddress = [&](const AddrInfo&, int, int) {
            asked = true;
            return QByteArray(36, '\0');
        };
        const QByteArray r = d->compileRecord(in.in);
        QCOMPARE(int(r.at(0)), 17);
        QCOMPARE(int(r.at(264)), 1);
        QCOMPARE(int(r.at(265)), 1);
        QCOMPARE(int(r.at(266)), 1);
        QCOMPARE(i16(r, 268), qint16(1));
        QCOMPARE(i16(r, 270), qint16(15));
        QCOMPARE(i16(r, 274), qint16(70));
        QCOMPARE(i16(r, 280), qint16(5));
        QCOMPARE(i16(r, 282), qint16(8));
        QCOMPARE(i16(r, 284), qint16(3));
        QCOMPARE(u32(r, 288), 0x090909u);
        QCOMPARE(u32(r, 292), 0xfafafau);
        // The numeric and ASCII forms keep flags at 256 and 260. The date form leaves this range
        // and all from 296 on at zero, so stray data from another form would show.
        QCOMPARE(r.mid(256, 8), QByteArray(8, '\0'));
        QCOMPARE(r.mid(296), QByteArray(344, '\0'));
        // Only the permission block's addresses: the clock has none.
        Q_UNUSED(asked);
    }

    // The setting is a number, one colon and a scene name. The name is looked up among the scenes
    // of the keyboard kind, so Main and Pop are refused although such scenes exist. The number is
    // not compared with anything: "099:K1" finds K1 at index 6. Any failed lookup stores -1 and
    // reports an error, while a keyboard that is switched off stores -1 silently.
    void customKeyboardIndex_data()
    {
        QTest::addColumn<bool>("use");
        QTest::addColumn<QString>("keyboard");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("error");
        QTest::newRow("found") << true << "003:Keys" << 7 << false;
        QTest::newRow("no colon") << true << "Keys" << -1 << true;
        QTest::newRow("two colons") << true << "1:2:Keys" << -1 << true;
        QTest::newRow("no such scene") << true << "004:Nope" << -1 << true;
        QTest::newRow("not used") << false << "003:Keys" << -1 << false;
        QTest::newRow("a screen's name") << true << "001:Main" << -1 << true;
        QTest::newRow("a window's name") << true << "004:Pop" << -1 << true;
        QTest::newRow("number not checked") << true << "099:K1" << 6 << false;
    }
    void customKeyboardIndex()
    {
        QFETCH(bool, use);
        QFETCH(QString, keyboard);
        QFETCH(int, index);
        QFETCH(bool, error);
        std::unique_ptr<DataDisplayItem> d(withText(0));
        d->numericAttr.bUseKeyBoard = use;
        d->numericAttr.sKeyBoard = keyboard;
        Input in;
        const QByteArray r = d->compileRecord(in.in);
        // The record is written either way.
        QCOMPARE(r.size(), 640);
        QCOMPARE(i16(r, 284), qint16(index));
        QCOMPARE(in.messages.size(), error ? 1 : 0);
        if (error)
            QCOMPARE(in.messages.first(),
                QStringLiteral("2:Data display Custom keyboard settings error"));
    }

    // The entries point at the address fields inside the control itself, so the list is valid only
    // as long as the control lives. The date form shows the clock and has no addresses to offer.
    void addressListOrder()
    {
        DataDisplayItem d;
        fillNumeric(d.numericAttr);
        const auto list = d.addressList();
        QCOMPARE(list.size(), 5);
        QCOMPARE(list.at(0).pAddr, &d.numericAttr.monitorAddr);
        QCOMPARE(list.at(1).pAddr, &d.numericAttr.inputAddr);
        QCOMPARE(list.at(2).pAddr, &d.numericAttr.inputMaxAddr);
        QCOMPARE(list.at(3).pAddr, &d.numericAttr.inputMinAddr);
        QCOMPARE(list.at(4).pAddr, &d.numericAttr.offsetAddr);
        d.nDisplayKind = 2;
        QVERIFY(d.addressList().isEmpty());
        QVERIFY(d.addressRecords().isEmpty());
    }

    // The display text is the value line, a line break and the address. The first record passed in
    // replaces the address line and sMonitorAddr and leaves the value line as it is. An empty list
    // changes nothing.
    void newAddressReplacesShownAddress()
    {
        std::unique_ptr<DataDisplayItem> d(withText(0));
        d->numericAttr.bShowAddr = 1;
        d->sDisplayText = QStringLiteral("88888\nLW10");
        d->setAddressRecords({});
        QCOMPARE(d->sDisplayText, QStringLiteral("88888\nLW10"));
        d->setAddressRecords({ word("LW", 20) });
        QCOMPARE(d->sDisplayText, QStringLiteral("88888\nLW20"));
        QCOMPARE(d->numericAttr.sMonitorAddr, QStringLiteral("LW20"));
        // What the screen shows follows, not only the stored text.
        QCOMPARE(
            static_cast<QSimpleTextItem*>(d->textItem())->text(), QStringLiteral("88888\nLW20"));
    }

    // A display built in code shows its value line above the address, as
    // one read from a project does.
    void builtDisplayKeepsItsValueLine()
    {
        // sDisplayText is not set by the test here, so the value line can only come from the text
        // given to createTextChild.
        DataDisplayItem d;
        d.createTextChild(QRectF(15, 25, 70, 50), QStringLiteral("88888\nLW10"), 16);
        d.numericAttr.bShowAddr = 1;
        d.setAddressRecords({ word("LW", 20) });
        QCOMPARE(
            static_cast<QSimpleTextItem*>(d.textItem())->text(), QStringLiteral("88888\nLW20"));
    }

    // An index outside the list gives size 16. In set 1 that size is found again at index 1,
    // because 12 stands before it, while in set 0 it is the first entry. An index that was out of
    // range therefore does not come back unchanged: 8 becomes 0.
    void fontSizeLists_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("back"); // index of the size read back
        QTest::newRow("set0 first") << 0 << 0 << 16 << 0;
        QTest::newRow("set0 last") << 0 << 7 << 192 << 7;
        QTest::newRow("set0 out") << 0 << 8 << 16 << 0;
        QTest::newRow("set1 first") << 1 << 0 << 12 << 0;
        QTest::newRow("set1 48") << 1 << 3 << 48 << 3;
        QTest::newRow("set1 out") << 1 << -1 << 16 << 1;
        QTest::newRow("other set") << 2 << 0 << 16 << 0;
    }
    void fontSizeLists()
    {
        QFETCH(int, set);
        QFETCH(int, index);
        QFETCH(int, size);
        QFETCH(int, back);
        QCOMPARE(DataDisplayItem::fontSizeFromIndex(index, set), size);
        QCOMPARE(DataDisplayItem::fontIndexFromSize(size, set), back);
    }

    // The preview's colour setters: setTextColor paints the background,
    // setTextBackColor the text; without a text child both do nothing.
    void textChildColours()
    {
        std::unique_ptr<DataDisplayItem> d(withText(0));
        auto* text = static_cast<QSimpleTextItem*>(d->textItem());
        const QColor text0 = text->fontColor();
        d->setTextColor(QColor(10, 20, 30));
        // rgb() leaves the alpha value out of the comparison, so an opacity applied by the setter
        // does not matter here.
        QCOMPARE(text->backColor().rgb(), QColor(10, 20, 30).rgb());
        QCOMPARE(text->fontColor(), text0);
        d->setTextBackColor(QColor(40, 50, 60));
        QCOMPARE(text->fontColor().rgb(), QColor(40, 50, 60).rgb());
        QCOMPARE(text->backColor().rgb(), QColor(10, 20, 30).rgb());
        DataDisplayItem bare;
        bare.setTextColor(Qt::red);
        bare.setTextBackColor(Qt::red);
        QVERIFY(!bare.textItem());
    }

    // The editor look while the compile renders states, and back.
    void statesBlankAndRestoreTheText()
    {
        // State 1 blanks the text and uses the high colour as its background, with size index 2
        // drawn at 32 pixels. Going back to state 0 has to restore the value text, which must
        // therefore be kept somewhere other than in the blanked child.
        std::unique_ptr<DataDisplayItem> d(withText(0));
        d->numericAttr.sValueBackColor = QStringLiteral("1+2+3");
        d->numericAttr.sHighColor = QStringLiteral("200+0+0");
        d->numericAttr.nFontSize = 2;
        auto* text = static_cast<QSimpleTextItem*>(d->textItem());
        d->setState(1, 0);
        QCOMPARE(text->text(), QString());
        QCOMPARE(text->backColor().rgb(), QColor(200, 0, 0).rgb());
        QCOMPARE(text->fontPixelSize(), 32);
        d->setStateAndLanguage(0, 0);
        QCOMPARE(text->text(), QStringLiteral("88888"));
        QCOMPARE(text->backColor().rgb(), QColor(1, 2, 3).rgb());
    }

    // Showing a look and the editor's look again, as the selectors and the
    // compile do, leaves the display stored as it was: its text stays on its
    // layer, in each form and state.
    void showingALookKeepsTheRecord_data()
    {
        QTest::addColumn<int>("form");
        QTest::addColumn<int>("state");
        for (int form = 0; form < 3; ++form) {
            for (int state = 0; state < 3; ++state)
                QTest::addRow("form %d state %d", form, state) << form << state;
        }
    }
    void showingALookKeepsTheRecord()
    {
        QFETCH(int, form);
        QFETCH(int, state);
        std::unique_ptr<DataDisplayItem> d(withText(form));
        const qreal layer = d->textItem()->zValue();
        // The editor look is applied once before the snapshot is taken. The comparison at the end
        // then covers only what the visit to another state changed, not what the first showing
        // sets up.
        d->setStateAndLanguage(0, 0); // as the editor shows it
        QCOMPARE(d->textItem()->zValue(), layer);
        const QByteArray before = stored(*d);
        d->setState(state, 0);
        d->setStateAndLanguage(0, 0);
        QCOMPARE(d->textItem()->zValue(), layer);
        // The bytes include the child items, so a changed text, colour or layer of the text child
        // would show here as well.
        QCOMPARE(stored(*d), before);
    }
};

// Unlike a test of plain values, this one needs an application object, because it creates graphics
// scenes and text items with fonts.
QTEST_MAIN(TestDataDisplayItem)
#include "tst_datadisplayitem.moc"
