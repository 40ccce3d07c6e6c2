// The scale: its labels, the builder's lines, its record read and written
// back, its copy and its dialog.
#include "base/dialogscaler.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/scale/scalebuilder.h"
#include "controls/scale/scaledlg.h"
#include "controls/scale/scaleitem.h"
#include "items/controlkind.h"
#include "items/qlineitem.h"
#include "items/qsimpletextitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

namespace {

// Builds scales with ScaleBuilder and checks them through their child items, which are recognised
// by name prefix or by type. The settings travel separately as a ScaleAttr, which applyAttr puts
// on an item, save and load carry through the project stream, and the dialog reads and hands back
// on its result item. The helpers above the class turn a scale into bytes, counts, texts, lines or
// rectangles that can be compared. The tests share the language and the dialog scale factor, both
// set once at the start.
QByteArray saved(CalibrationItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Matching is by prefix, so the running number at the end of a name is ignored. The prefixes in
// use do not overlap: "MLine" does not match "MainLine", nor "SLine" a "SubLine".
int countNamed(const QGraphicsItem* item, const QString& prefix)
{
    int n = 0;
    for (QGraphicsItem* c : item->childItems())
        if (c->data(ItemIds::NameKey).toString().startsWith(prefix))
            ++n;
    return n;
}

// The texts come in the order of childItems(), which for siblings of equal Z value is the order in
// which they were added. The tests rely on this to compare labels tick by tick.
QStringList labels(const QGraphicsItem* item)
{
    QStringList texts;
    for (QGraphicsItem* c : item->childItems())
        if (auto* t = dynamic_cast<QSimpleTextItem*>(c))
            texts << t->text();
    return texts;
}

// A missing name, or one that is not a line, gives a null line, so the caller's comparison fails
// instead of the test crashing.
QLineF lineNamed(const QGraphicsItem* item, const QString& name)
{
    for (QGraphicsItem* c : item->childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            if (auto* l = dynamic_cast<QLineItem*>(c))
                return QLineF(l->path().elementAt(0), l->path().elementAt(1));
    return QLineF();
}

// Rectangles are mapped to the parent, so the position of a child counts as well as its size.
QList<QRectF> childRects(const QGraphicsItem& item)
{
    QList<QRectF> rects;
    for (QGraphicsItem* c : item.childItems())
        rects << c->mapRectToParent(c->boundingRect());
    return rects;
}

} // namespace

class TestScale : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        DialogScaler::setFactorOverride(1.0);
    }
    // A box handler set by a test may refer to that test's local variables, so it must not stay in
    // place for the next one.
    void cleanup() { Prompter::reset(); }

    // Ticks divide the range evenly, and the decimals only shift the point: 0 to 100 with 5 ticks
    // steps by 25, and with two decimals 75 reads 0.75. Direction 0 starts at the maximum, 1 at
    // the minimum.
    void labelTexts_data()
    {
        QTest::addColumn<double>("min");
        QTest::addColumn<double>("max");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("two decimals from the top")
            << 0.0 << 100.0 << 5 << 0 << 2 << QStringList { "1.00", "0.75", "0.50", "0.25", "0" };
        QTest::newRow("growing downwards")
            << 0.0 << 100.0 << 5 << 1 << 0 << QStringList { "0", "25", "50", "75", "100" };
        QTest::newRow("two ticks are the range ends")
            << -20.0 << 40.0 << 2 << 0 << 0 << QStringList { "40", "-20" };
        QTest::newRow("negative with decimals")
            << -5.0 << 1234.0 << 2 << 1 << 2 << QStringList { "-0.05", "12.34" };
        // Equal ends give a step of 0, and each tick repeats the same value.
        QTest::newRow("equal ends")
            << 7.0 << 7.0 << 3 << 0 << 1 << QStringList { "0.7", "0.7", "0.7" };
        QTest::newRow("zero is 0 with decimals")
            << -10.0 << 10.0 << 3 << 0 << 3 << QStringList { "0.010", "0", "-0.010" };
    }

    void labelTexts()
    {
        QFETCH(double, min);
        QFETCH(double, max);
        QFETCH(int, ticks);
        QFETCH(int, direction);
        QFETCH(int, decimals);
        QFETCH(QStringList, texts);
        ScaleBuild in;
        in.min = min;
        in.max = max;
        in.mainTicks = ticks;
        in.direction = direction;
        in.decimals = decimals;
        QStringList got;
        for (int i = 0; i < ticks; ++i)
            got << ScaleBuilder::labelText(in, i);
        QCOMPARE(got, texts);
        // The builder labels its main ticks with the same texts, in order.
        std::unique_ptr<CalibrationItem> scale(ScaleBuilder::build(in));
        QCOMPARE(labels(scale.get()), texts);
    }

    // Sub ticks lie only between main ticks, so there are (ticks - 1) * sub of them: 19 * 5 = 95
    // for the first row and 4 * 2 = 8 for the third. Main ticks on the left are named with
    // "MLine", those of the other three sides with "SubLine".
    void tickCounts_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("sub");
        QTest::addColumn<bool>("showText");
        QTest::addColumn<QString>("mainPrefix");
        QTest::addColumn<int>("subCount");
        QTest::newRow("left, 20 x 5") << 1 << 20 << 5 << true << "MLine" << 95;
        QTest::newRow("right, no sub ticks") << 2 << 4 << 0 << true << "SubLine" << 0;
        QTest::newRow("up, no labels") << 3 << 5 << 2 << false << "SubLine" << 8;
        QTest::newRow("down") << 4 << 2 << 1 << true << "SubLine" << 1;
    }

    void tickCounts()
    {
        QFETCH(int, position);
        QFETCH(int, ticks);
        QFETCH(int, sub);
        QFETCH(bool, showText);
        QFETCH(QString, mainPrefix);
        QFETCH(int, subCount);
        ScaleBuild in;
        in.position = position;
        in.mainTicks = ticks;
        in.subTicks = sub;
        in.showText = showText;
        std::unique_ptr<CalibrationItem> scale(ScaleBuilder::build(in));
        QCOMPARE(countNamed(scale.get(), mainPrefix), ticks);
        QCOMPARE(countNamed(scale.get(), "SLine"), subCount);
        // Each main tick has one label, and hiding the text removes the labels altogether.
        QCOMPARE(countNamed(scale.get(), "Txt"), showText ? ticks : 0);
        QCOMPARE(countNamed(scale.get(), "MainLine"), 1);
    }

    // Four ticks on a line of 100 are 100 / 3 apart. Main ticks are numbered from 0, so SubLine3
    // is the fourth, at the very end; the single sub tick halves the first gap and lies at 100 /
    // 6.
    void tickGeometry()
    {
        ScaleBuild in; // right of a vertical line, 4 ticks, 1 sub tick
        std::unique_ptr<CalibrationItem> right(ScaleBuilder::build(in));
        QCOMPARE(lineNamed(right.get(), "MainLine"), QLineF(50, 0, 50, 100));
        QCOMPARE(lineNamed(right.get(), "SubLine3"), QLineF(50, 100, 75, 100));
        // Right-hand sub ticks are a quarter of a main tick long.
        QCOMPARE(lineNamed(right.get(), "SLine1"), QLineF(50, 100.0 / 6, 56.25, 100.0 / 6));
        in.position = 1;
        std::unique_ptr<CalibrationItem> left(ScaleBuilder::build(in));
        QCOMPARE(lineNamed(left.get(), "MLine1"), QLineF(25, 100.0 / 3, 50, 100.0 / 3));
        // On the left a sub tick is half as long as a main tick: 12.5 against 25.
        QCOMPARE(lineNamed(left.get(), "SLine1"), QLineF(37.5, 100.0 / 6, 50, 100.0 / 6));
        in.position = -1; // no side chosen: the main line only
        std::unique_ptr<CalibrationItem> none(ScaleBuilder::build(in));
        QCOMPARE(none->childItems().size(), 1);
    }

    // The fields get values that differ from one another where possible, so two of them swapped in
    // the record would show.
    void recordRoundTrip()
    {
        ScaleBuild in;
        auto* built = ScaleBuilder::build(in);
        std::unique_ptr<CalibrationItem> scale(built);
        ScaleAttr a;
        a.nReserved = 7;
        a.sLineColor = "1+2+3";
        a.sTextColor = "4+5+6";
        a.nPosition = 3;
        a.nTextDirection = 1;
        a.sTextDirection = "Right";
        a.nMainDivisions = 6;
        a.nSubDivisions = 2;
        a.bShowText = false;
        a.sMaxValue = "900";
        a.sMinValue = "-9";
        a.nDecimals = 2;
        a.nFontSizeIndex = 3;
        a.sFontSize = "8";
        for (int i = 0; i < 6; ++i)
            a.nSpare[i] = 100 + i;
        scale->applyAttr(a);
        const QByteArray bytes = saved(*scale);
        CalibrationItem bare;
        bare.applyAttr(a);
        // What a childless scale writes after its child count.
        const int recordSize = saved(bare).size() - 4;

        QDataStream s(bytes);
        // The reader needs the same stream preparation as the writer in saved().
        ProjectStream::prepare(s);
        CalibrationItem back;
        back.load(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        // The load has to consume the record exactly, or whatever follows it in a project would be
        // read from the wrong place.
        QVERIFY(s.atEnd());
        // nSpare[i] was set to 100 + i. Entry 3 comes back as 103, while entry 4 keeps the 0 of a
        // new item.
        QCOMPARE(back.attr().nSpare[3], 103);
        QCOMPARE(back.attr().nSpare[4], 0); // not in the record
        QCOMPARE(back.attr().sMinValue, QStringLiteral("-9"));
        QCOMPARE(back.attr().nReserved, 7);
        QCOMPARE(back.childItems().size(), scale->childItems().size());
        QCOMPARE(saved(back), bytes);

        std::unique_ptr<CalibrationItem> copy(dynamic_cast<CalibrationItem*>(scale->Clone()));
        QVERIFY(copy);
        // The copy draws the same picture (a copied label keeps its place in
        // its rectangle) and carries the same settings.
        QCOMPARE(childRects(*copy), childRects(*scale));
        QCOMPARE(saved(*copy).right(recordSize), bytes.right(recordSize));
        // Clone() copies the settings in memory, so the spare entries that the record leaves out
        // survive here.
        QCOMPARE(copy->attr().nSpare[5], 105);
        CalibrationItem empty;
        QCOMPARE(empty.Clone(), nullptr);
    }

    // When a load fails, the item must still have the 4 main divisions it was constructed with,
    // not a value from the damaged record.
    void damagedRecordsChangeNothing()
    {
        std::unique_ptr<CalibrationItem> scale(ScaleBuilder::build(ScaleBuild()));
        const QByteArray good = saved(*scale);
        forEachDamagedRecord(good, 31, [](QDataStream& s) {
            CalibrationItem item;
            item.load(s);
            // A failing QCOMPARE in here returns from the callback only; the failure is recorded
            // and the loop over the records goes on.
            if (s.status() != QDataStream::Ok)
                QCOMPARE(item.attr().nMainDivisions, qint16(4));
        });
    }

    void newScaleDialog()
    {
        // Without an item to edit, the dialog starts from its own defaults: ticks on side 2 and a
        // range of 0 to 100.
        qScale dialog(nullptr, nullptr);
        QCOMPARE(dialog.textDirection->itemText(0), QStringLiteral("Upward"));
        QCOMPARE(dialog.fontSize->currentText(), QStringLiteral("16"));
        QCOMPARE(dialog.position->checkedId(), 2);
        // Four ticks step by 33.33, and the labels are rounded: 66.67 becomes 67 and 33.33 becomes
        // 33.
        QCOMPARE(labels(dialog.resultItem()), (QStringList { "100", "67", "33", "0" }));
        dialog.showText->click();
        QVERIFY(!dialog.minEdit->isEnabled());
        QCOMPARE(countNamed(dialog.resultItem(), "Txt"), 0);
        // The labels are switched on again because the minimum can be edited only while they are
        // shown.
        dialog.showText->click();
        // The side decides which text directions are offered: the first entry changes from Upward
        // to Left.
        dialog.position->button(4)->click();
        QCOMPARE(dialog.textDirection->itemText(0), QStringLiteral("Left"));
        QCOMPARE(dialog.textDirection->currentIndex(), 0);

        // A minimum above the maximum previews but is refused at OK.
        QStringList boxes;
        // The handler answers the message in place of a real box, which would wait for a user, and
        // keeps its text for the check.
        Prompter::setBoxHandler([&boxes](const PromptRequest& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
        dialog.minEdit->setText("500");
        QCOMPARE(countNamed(dialog.resultItem(), "Txt"), 4);
        dialog.accept->click();
        QCOMPARE(
            boxes, QStringList { "The minimum value cannot be greater than the maximum value" });
        // The refused OK leaves the result at 0 and the dialog usable, so a corrected minimum can
        // be accepted next.
        QCOMPARE(dialog.result(), 0);
        dialog.minEdit->setText("10");
        dialog.accept->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ScaleAttr& a = dialog.resultItem()->attr();
        QCOMPARE(a.nPosition, qint16(4));
        QCOMPARE(a.sMinValue, QStringLiteral("10"));
        QCOMPARE(a.sLineColor, QStringLiteral("0+0+0"));
        QCOMPARE(a.sTextDirection, QStringLiteral("Left"));
        QCOMPARE(a.sFontSize, QStringLiteral("16"));
        QCOMPARE(a.nSpare[0], 0);
    }

    // An edit shows the stored settings and keeps what the page does not show.
    void editKeepsTheRecord()
    {
        ScaleBuild in;
        // The builder draws its default of 4 ticks, but the settings applied below ask for 3. The
        // labels 0, 5 and 10 show that the preview is drawn from the settings, not from the
        // existing children.
        in.position = 1;
        std::unique_ptr<CalibrationItem> scale(ScaleBuilder::build(in));
        ScaleAttr a;
        a.nPosition = 1;
        a.nTextDirection = 1;
        a.nMainDivisions = 3;
        a.sMinValue = "0";
        a.sMaxValue = "10";
        a.nReserved = 42;
        a.nSpare[1] = 9;
        scale->applyAttr(a);
        scale->m_security.nTouchLevel = 3;
        qScale dialog(scale.get(), nullptr);
        QCOMPARE(dialog.textDirection->currentIndex(), 1);
        QCOMPARE(labels(dialog.resultItem()), (QStringList { "0", "5", "10" }));
        dialog.accept->click();
        // Neither field has a control in the dialog, so both must be carried over from the edited
        // item, as must its security settings.
        QCOMPARE(dialog.resultItem()->attr().nReserved, 42);
        QCOMPARE(dialog.resultItem()->attr().nSpare[1], 9);
        QCOMPARE(dialog.resultItem()->m_security.nTouchLevel, 3);
    }

    // A stored font size or decimals entry outside the lists lands on an
    // entry: OK never stores -1 or an empty size text.
    void storedEntriesOutsideTheLists_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("decimals");
        QTest::addColumn<int>("keptIndex");
        QTest::addColumn<int>("keptDecimals");
        QTest::newRow("in the list") << 3 << "8" << 2 << 3 << 2;
        QTest::newRow("first and last") << 15 << "20" << 3 << 15 << 3;
        QTest::newRow("index past the end, size text") << 16 << "12" << 0 << 7 << 0;
        QTest::newRow("size text above the list") << 99 << "48" << 0 << 15 << 0;
        QTest::newRow("size text below the list") << -1 << "2" << 0 << 0 << 0;
        QTest::newRow("no size text") << -1 << "" << 0 << 11 << 0;
        QTest::newRow("size text no number") << 300 << "big" << 0 << 11 << 0;
        QTest::newRow("decimals past the end") << 11 << "16" << 7 << 11 << 3;
        QTest::newRow("decimals negative") << 11 << "16" << -2 << 11 << 0;
    }
    void storedEntriesOutsideTheLists()
    {
        QFETCH(int, index);
        QFETCH(QString, size);
        QFETCH(int, decimals);
        QFETCH(int, keptIndex);
        QFETCH(int, keptDecimals);
        std::unique_ptr<CalibrationItem> scale(ScaleBuilder::build(ScaleBuild()));
        ScaleAttr a;
        // OK compares the two ends, so they need a valid range for the dialog to close.
        a.sMinValue = "0";
        a.sMaxValue = "100";
        a.nFontSizeIndex = qint16(index);
        a.sFontSize = size;
        a.nDecimals = qint16(decimals);
        scale->applyAttr(a);
        qScale dialog(scale.get(), nullptr);
        dialog.accept->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const ScaleAttr& out = dialog.resultItem()->attr();
        QCOMPARE(out.nFontSizeIndex, qint16(keptIndex));
        // The size text is written from the chosen entry, not kept: a stored "48" comes back as
        // "20".
        QCOMPARE(out.sFontSize, QString::number(5 + keptIndex));
        QCOMPARE(out.nDecimals, qint16(keptDecimals));
    }

    // A scale has no compile function of its own, so code that goes through the kinds must test
    // compileRecord before calling it. The dialog and the help topic are registered as usual.
    void registeredWithoutRecord()
    {
        const ControlKind* kind = ControlKinds::find(ItemIds::KindCalibration);
        QVERIFY(kind);
        QVERIFY(!kind->compileRecord);
        QVERIFY(kind->propertyDialog);
        QCOMPARE(kind->helpTopic, int(ItemIds::KindCalibration));
    }
};

QTEST_MAIN(TestScale)
#include "tst_scale.moc"
