// The wheel selector: the row values of known vectors, its project
// record and version gate, damaged records, the compiled record against a
// byte table, its shape and its states.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/wheelview/wheelviewdlg.h"
#include "controls/wheelview/wheelviewitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

namespace {

// Builds a number wheel's settings with the range and step as text. sCurrent stays 50 whatever the
// range is, yet a range of 0 to 10 shows 5 in the middle row: the drawn rows start from the middle
// of the range, not from this field.
WheelViewAttr numbers(int rows, const char* min, const char* max, const char* step, bool roll)
{
    WheelViewAttr a;
    a.nShowNumber = 1;
    a.nCurrentNumber = rows;
    a.sMin = QLatin1String(min);
    a.sMax = QLatin1String(max);
    a.sStep = QLatin1String(step);
    a.sCurrent = QStringLiteral("50");
    a.bRoll = roll;
    a.nHighFontSize = 24;
    a.nLowFontSize = 16;
    a.sLowColor = QStringLiteral("0+0+0");
    a.sHighColor = QStringLiteral("255+255+255");
    a.sBackColor = QStringLiteral("85+170+255");
    a.nAlpha = 255;
    a.writeAddr.setDefault(true);
    a.writeAddr.sText = QStringLiteral("LW7");
    a.sWriteAddr = a.writeAddr.sText;
    return a;
}

// Sets many fields to values unlike each other, so that one dropped or swapped by save and load
// shows up in the comparison. The caller owns the returned item.
WheelViewItem* filled()
{
    auto* w = new WheelViewItem;
    WheelViewAttr a = numbers(5, "0", "10", "4", true);
    a.nSensitivity = 20;
    a.nTotalNumber = 2;
    a.bSameLan = 1;
    a.totalLan = 2;
    a.nCurLan = 1;
    a.nFontSize = 12;
    a.sReserve1 = QStringLiteral("r1");
    a.nReserve6 = 6;
    a.bReserve4 = 1;
    a.sFrameColor = QStringLiteral("1+2+3");
    a.vPictures
        = { WheelPicture { "a.png", "/g/a.png", 0, 0 }, WheelPicture { "b.svg", "b", 1, 1 } };
    a.sHighPicPath = QStringLiteral("none");
    a.nHighPicType = 3;
    a.nHighPicIndex = 4;
    w->setWheelViewAttr(a);
    w->m_mapText.insert(3, QStringLiteral("three"));
    // The rows are drawn from the settings, so the shape is built only after they are set.
    w->buildShape(QRectF(0, 0, 120, 100));
    return w;
}

// An item that writes nothing gives an empty array, which the test of the older version relies on.
QByteArray saved(WheelViewItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// True only when the stream is still good and every byte was used, so a short record and one with
// bytes left over both count as failures. An empty array passes if load reads nothing.
bool loadInto(WheelViewItem& item, const QByteArray& bytes)
{
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item.load(s);
    return s.status() == QDataStream::Ok && s.atEnd();
}

// Searches direct children only and returns null for an unknown name. Several tests dereference
// the result at once, so the names they ask for must exist in the built shape.
QGraphicsItem* child(WheelViewItem& item, const QString& name)
{
    for (QGraphicsItem* c : item.childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    return nullptr;
}

} // namespace

// The texts of the rows "Txt0".."Txt<n-1>", top to bottom.
QStringList rowTexts(WheelViewItem& item, int rows)
{
    QStringList out;
    for (int i = 0; i < rows; ++i) {
        auto* text = dynamic_cast<QSimpleTextItem*>(child(item, QStringLiteral("Txt%1").arg(i)));
        out << (text ? text->text() : QStringLiteral("<none>"));
    }
    return out;
}

class TestWheelViewItem : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot once before the other tests, so the global language flag is the same
    // for all of them.
    void initTestCase() { bEnglishUi = 1; }

    void rowValues_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("min");
        QTest::addColumn<QString>("max");
        QTest::addColumn<QString>("step");
        QTest::addColumn<bool>("roll");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("defaults") << 3 << "0"
                                  << "100"
                                  << "1" << false << QStringList { "49", "50", "51" };
        // The middle of 0 to 10 is 5, and steps of 4 give 1 and 9. The next steps, -3 and 13, pass
        // the ends and show the end values 0 and 10, because these are not on the wheel yet.
        QTest::newRow("clamped") << 5 << "0"
                                 << "10"
                                 << "4" << false << QStringList { "0", "1", "5", "9", "10" };
        // Here the neighbours 0 and 2 already are the ends, so the steps to -1 and 3 leave blank
        // rows instead of repeating an end.
        QTest::newRow("blank past the ends")
            << 5 << "0"
            << "2"
            << "1" << false << QStringList { "", "0", "1", "2", "" };
        QTest::newRow("rolled") << 5 << "0"
                                << "2"
                                << "1" << true << QStringList { "2", "0", "1", "2", "0" };
        QTest::newRow("step 5 blank") << 5 << "0"
                                      << "10"
                                      << "5" << false << QStringList { "", "0", "5", "10", "" };
        // Below 0 the wheel goes on at 10, and above 10 at 0. Without rolling, the same two rows
        // are blank.
        QTest::newRow("step 5 rolled") << 5 << "0"
                                       << "10"
                                       << "5" << true << QStringList { "10", "0", "5", "10", "0" };
        // A wrapping wheel goes on at the other end, as its turns on the
        // panel do.
        QTest::newRow("clamped rolled") << 5 << "0"
                                        << "10"
                                        << "4" << true << QStringList { "10", "1", "5", "9", "0" };
        // Both neighbours pass an end at once: 50 - 200 goes on at 100 and 50 + 200 at 0.
        QTest::newRow("huge step") << 3 << "0"
                                   << "100"
                                   << "200" << true << QStringList { "100", "50", "0" };
        // An empty step counts as zero, so all the rows repeat the middle value.
        QTest::newRow("no step") << 3 << "0"
                                 << "100"
                                 << "" << false << QStringList { "50", "50", "50" };
        // The rows are whole numbers even when the ends are not: the middle row shows 5 for 0.9 to
        // 10.9.
        QTest::newRow("fractions") << 3 << "0.9"
                                   << "10.9"
                                   << "1" << false << QStringList { "4", "5", "6" };
        // An even count has no true middle: the 50 sits in the second of four rows, with one value
        // above it and two below.
        QTest::newRow("four rows") << 4 << "0"
                                   << "100"
                                   << "1" << false << QStringList { "49", "50", "51", "52" };
        // The lower of two rows is the current one, as on the panel.
        QTest::newRow("two rows") << 2 << "0"
                                  << "5"
                                  << "1" << false << QStringList { "1", "2" };
    }
    void rowValues()
    {
        QFETCH(int, rows);
        QFETCH(QString, min);
        QFETCH(QString, max);
        QFETCH(QString, step);
        QFETCH(bool, roll);
        WheelViewAttr a = numbers(rows, "", "", "", roll);
        a.sMin = min;
        a.sMax = max;
        a.sStep = step;
        QTEST(wheelRowTexts(a), "shown");
        // The shape shows the same rows, the middle one large.
        WheelViewItem w;
        w.setWheelViewAttr(a);
        w.buildShape(QRectF(0, 0, 120, 40));
        // One text per row plus the frame. The frame must come first, since siblings are painted
        // in the order they were added and a later frame would cover the texts.
        QCOMPARE(w.childItems().size(), rows + 1);
        QVERIFY(child(w, "mFramRect"));
        QCOMPARE(w.childItems().first(), child(w, "mFramRect"));
        QTEST(rowTexts(w, rows), "shown");
        // The dialog's preview draws the same rows.
        std::unique_ptr<WheelViewItem> preview(WheelView::drawWheel(a));
        QTEST(rowTexts(*preview, rows), "shown");
    }

    void roundTripAndVersions()
    {
        std::unique_ptr<WheelViewItem> a(filled());
        WheelViewItem b;
        QVERIFY(loadInto(b, saved(*a)));
        WheelViewAttr expected = a->wheelViewAttr();
        // filled() leaves sHighPicName unset, and reading fills it from the stored path, so this
        // one field is expected to differ from the original.
        expected.sHighPicName = expected.sHighPicPath;
        QCOMPARE(b.wheelViewAttr(), expected);
        QCOMPARE(b.m_mapText, a->m_mapText);
        {
            // Inside this block the file version is 119, for which the wheel has no record: save
            // writes nothing, and load takes nothing and leaves the defaults.
            ProjectStream::ReadContext old(119);
            QVERIFY(saved(*a).isEmpty());
            WheelViewItem c;
            QVERIFY(loadInto(c, QByteArray()));
            QCOMPARE(c.wheelViewAttr(), WheelViewAttr());
        }
        std::unique_ptr<WheelViewItem> copy(static_cast<WheelViewItem*>(a->Clone()));
        QVERIFY(copy);
        QCOMPARE(copy->wheelViewAttr(), a->wheelViewAttr());
        // Clone carries over the settings but not the text map, although filled() put an entry
        // there. A wheel that was never filled gives null.
        QVERIFY(copy->m_mapText.isEmpty());
        WheelViewItem bare;
        QVERIFY(!bare.Clone());
    }

    void damagedRecordsChangeNothing()
    {
        std::unique_ptr<WheelViewItem> a(filled());
        const QByteArray whole = saved(*a);
        // Cuts the record at every seventh length, from empty up to just short of whole. Each cut
        // must fail and leave the defaults, so load may not hand over settings it has read only in
        // part.
        for (int cut = 0; cut < whole.size(); cut += 7) {
            WheelViewItem b;
            QVERIFY(!loadInto(b, whole.left(cut)));
            QCOMPARE(b.wheelViewAttr(), WheelViewAttr());
        }
        // A hostile picture count is refused before anything is read.
        QByteArray hostile = whole;
        // The pattern is the picture count 2 followed by the byte length of the first name:
        // "a.png" has 5 characters of 2 bytes, which makes 10, or 0a.
        const QByteArray two = QByteArray::fromHex("00000002") + QByteArray::fromHex("0000000a");
        const int at = hostile.indexOf(two);
        // indexOf gives -1 when the pattern is absent, so this check has to come before the
        // replacement. Only the four count bytes are overwritten; the record keeps its length.
        QVERIFY(at > 0);
        hostile.replace(at, 4, QByteArray::fromHex("7fffffff"));
        WheelViewItem c;
        QVERIFY(!loadInto(c, hostile));
        // A damaged row count builds a bounded number of rows.
        WheelViewAttr many = numbers(2000000000, "0", "9", "1", false);
        WheelViewItem d;
        d.setWheelViewAttr(many);
        d.buildShape(QRectF(0, 0, 120, 40));
        QCOMPARE(d.childItems().size(), kMaxWheelRows + 1);
    }

    void fuzzedRecords()
    {
        std::unique_ptr<WheelViewItem> a(filled());
        forEachDamagedRecord(saved(*a), 51, [](QDataStream& s) {
            WheelViewItem item;
            item.load(s);
            // A QCOMPARE that fails inside the lambda returns from the lambda only, so it ends the
            // check of this one record.
            if (s.status() != QDataStream::Ok)
                QCOMPARE(item.wheelViewAttr(), WheelViewAttr());
            // Whatever was read, the shape stays bounded.
            item.buildShape(QRectF(0, 0, 120, 60));
            QVERIFY(item.childItems().size() <= kMaxWheelRows + 2);
        });
    }

    void compiledRecord()
    {
        std::unique_ptr<WheelViewItem> a(filled());
        a->setPos(40, 30);
        ControlCompileInput in;
        QList<int> access;
        // Stands in for the address compiler: it notes the access code of each call and returns 36
        // bytes with the count in byte 3 and the marker 99 in byte 4. The compiled wheel can then
        // be checked for what it passed in and what it changed afterwards.
        in.compileAddress = [&](const AddrInfo& addr, int, int code) {
            access << code;
            QByteArray c(36, '\0');
            c[3] = char(addr.nCount);
            c[4] = 99;
            return c;
        };
        WheelViewAttr attr = a->wheelViewAttr();
        // The count is set to 2 so that it differs from the 1 expected in the compiled address.
        // The compile has to use its own count without changing the wheel's settings.
        attr.writeAddr.nCount = 2;
        a->setWheelViewAttr(attr);
        const QByteArray r = a->compileRecord(in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 51);
        QCOMPARE(r.mid(256, 5), QByteArray::fromHex("0101140000"));
        // Reads two bytes in little-endian order at any offset. The lambda refers to r, so it
        // serves only this first record.
        auto i16 = [&r](int at) { return int(qFromLittleEndian<qint16>(r.constData() + at)); };
        QCOMPARE(i16(262), 5);
        QCOMPARE(i16(264), 2);
        QCOMPARE(i16(266), 12);
        // The row's place is taken in scene coordinates, so the wheel's position of 40, 30 is part
        // of it. Adding 0.5 before the cut to int rounds to the nearest pixel: 40.6 gives 41.
        const QRectF first = child(*a, "Txt0")->sceneBoundingRect();
        QCOMPARE(i16(268), int(first.x() + 0.5));
        QCOMPARE(i16(270), int(first.y() + 0.5));
        QCOMPARE(i16(272), int(first.width() + 0.5));
        QCOMPARE(i16(274), int(first.height() + 0.5));
        QCOMPARE(r.mid(276, 8), QByteArray::fromHex("00000000ffffff00"));
        // Four doubles follow each other 8 bytes apart: maximum, minimum, current value and step.
        // The current value stays 50 although the range ends at 10, so the compile does not limit
        // it.
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 284), 10.0);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 292), 0.0);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 300), 50.0);
        QCOMPARE(qFromLittleEndian<double>(r.constData() + 308), 4.0);
        QCOMPARE(int(r.at(316 + 3)), 1);
        QCOMPARE(a->wheelViewAttr().writeAddr.nCount, 2); // the wheel keeps its own
        // The address starts at 316, so the marker 99 would be at 316 + 4 = 320. Finding 50 there
        // shows that the compile overwrote that byte after the address was made.
        QCOMPARE(int(r.at(320)), 50);
        QCOMPARE(access.last(), 8);
        QCOMPARE(int(r.at(352)), 1);
        QCOMPARE(i16(354), 24);
        QCOMPARE(i16(356), 16);
        // 640 - 358 = 282, so everything after the font sizes must stay zero.
        QCOMPARE(r.mid(358), QByteArray(282, '\0'));

        // Picture display: no row, no range; the middle picture first.
        attr = a->wheelViewAttr();
        attr.nShowNumber = 0;
        a->setWheelViewAttr(attr);
        const QByteArray p = a->compileRecord(in);
        // The same offsets stay in place but are zeroed: four 2-byte values of the row's rectangle
        // from 268 and four 8-byte doubles from 284.
        QCOMPARE(p.mid(268, 8), QByteArray(8, '\0'));
        QCOMPARE(p.mid(284, 32), QByteArray(32, '\0'));
        QCOMPARE(int(p.at(320)), 2);
    }

    // The pictures the compile renders: a number wheel one, without its
    // rows' texts (the panel draws the live numbers over it); a picture
    // wheel one per entry and language, counted once towards the page.
    void picturePlan_data()
    {
        QTest::addColumn<bool>("numberWheel");
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("sameText");
        QTest::addColumn<int>("formatVersion");
        QTest::addColumn<int>("renders");
        QTest::newRow("number wheel, two languages") << true << 3 << false << 123 << 1;
        // Three entries in two languages give 6 pictures. With one shared text there are 3, but
        // version 116 does not honour that flag and gives 6 again. A negative count gives none.
        QTest::newRow("pictures, two languages") << false << 3 << false << 123 << 6;
        QTest::newRow("pictures, one text") << false << 3 << true << 123 << 3;
        QTest::newRow("pictures, one text, older file") << false << 3 << true << 116 << 6;
        QTest::newRow("no entries") << false << 0 << false << 123 << 0;
        QTest::newRow("damaged count") << false << -4 << false << 123 << 0;
    }
    void picturePlan()
    {
        QFETCH(bool, numberWheel);
        QFETCH(int, entries);
        QFETCH(bool, sameText);
        QFETCH(int, formatVersion);
        QFETCH(int, renders);
        std::unique_ptr<WheelViewItem> wheel(filled());
        WheelViewAttr a = wheel->wheelViewAttr();
        a.nShowNumber = numberWheel ? 1 : 0;
        // vPictures still holds two pictures, so the 6 expected for three entries shows that the
        // plan goes by this count and not by the list.
        a.nTotalNumber = entries;
        a.bSameLan = sameText ? 1 : 0;
        wheel->setWheelViewAttr(a);
        wheel->buildShape(QRectF(0, 0, 120, 100));
        const ControlKind* kind = ControlKinds::find(ItemIds::KindWheelView);
        QVERIFY(kind && kind->imagePlan);
        ImagePlanInput in;
        in.languages = 2;
        in.formatVersion = formatVersion;
        const ImagePlan plan = kind->imagePlan(wheel.get(), in);
        int rendered = 0;
        for (const ImageStep& step : plan.steps) {
            // The test plays the plan as the compile would: show steps change the wheel, and any
            // other step counts as one rendered picture. The order matters, since each picture
            // captures the look set by the steps before it.
            if (step.op == ImageStep::ShowLook || step.op == ImageStep::ShowState) {
                if (step.op == ImageStep::ShowLook)
                    wheel->setState(step.state, step.language);
                else
                    wheel->setStateAndLanguage(step.state, step.language);
                continue;
            }
            ++rendered;
            QVERIFY2(!child(*wheel, "Txt0")->isVisible(), "a picture holds the rows' texts");
        }
        QCOMPARE(rendered, renders);
        // The count stays 1 in every row of the table, even when nothing is rendered.
        QCOMPARE(plan.counted, 1);
        // The restore steps must bring the row texts back, or the wheel would stay without its
        // numbers after a compile.
        for (const ImageStep& step : plan.restore)
            wheel->setStateAndLanguage(step.state, step.language);
        QVERIFY(child(*wheel, "Txt0")->isVisible());
    }

    void statesAndSizes()
    {
        std::unique_ptr<WheelViewItem> a(filled());
        // State 0 hides the row texts but keeps the frame; the call below brings them back, down
        // to the last of the five rows.
        a->setState(0, 0);
        QVERIFY(!child(*a, "Txt0")->isVisible());
        QVERIFY(child(*a, "mFramRect")->isVisible());
        a->setStateAndLanguage(3, 1);
        QVERIFY(child(*a, "Txt4")->isVisible());
        // Sizes land on the nearest offered one at or below: 23 gives 16 and 47 gives 40. Anything
        // from 48 up stays at 48, and 15, just under 16, gives 12.
        const int expected[][2] = { { 15, 12 }, { 16, 16 }, { 23, 16 }, { 24, 24 }, { 39, 32 },
            { 40, 40 }, { 47, 40 }, { 48, 48 }, { 200, 48 } };
        for (const auto& e : expected)
            QCOMPARE(WheelViewItem::fitFontSize(e[0]), e[1]);
        const auto list = a->addressList();
        QCOMPARE(list.first().sText, QString::fromUtf8("滚轮--写入地址"));
        QCOMPARE(list.first().pAddr->sText, QStringLiteral("LW7"));
        AddrInfo other;
        other.setDefault(true);
        other.sText = QStringLiteral("LW70");
        // Replacing the address must also update sWriteAddr, the text copy kept beside the record,
        // or the two would disagree.
        a->setAddressRecords({ other });
        QCOMPARE(a->wheelViewAttr().sWriteAddr, QStringLiteral("LW70"));
    }
};

QTEST_MAIN(TestWheelViewItem)
#include "tst_wheelviewitem.moc"
