// The recipe table: its layout against the documented example, the font
// sizes it snaps to, its project record with the doubled title flags, its
// compiled record and keyboard lookup, and a reader fed damaged records.
#include "../shared/recordstream.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/recipetable/recipetableitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/systemparameters.h"

#include <QtEndian>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

using RecordStream::saved;

// Checks the recipe table from three sides: the geometry computed by RecipeTableLayout and drawn
// as child items, the project record, and the compiled bytes. The geometry tests take their recipe
// from oneRecipe() and hand it to buildRecipeTableShape, which replaces the children of the item.
// The record tests use a plain rectangle as the only child and need no recipe, since the item
// refers to one by name. The expected widths and messages are the English ones, so initTestCase
// has to set the language first.
std::unique_ptr<RecipeTableItem> loaded(const QByteArray& bytes, bool* ok)
{
    return RecordStream::loaded<RecipeTableItem>(bytes, ok);
}

// A recipe whose name, one set name and four element names are two bytes each.
SystemParameters oneRecipe()
{
    // The two counts agree with the lists: four element names for nRecipeLen and one set name for
    // nRecipeTotalNum. No values are filled in, as the tests here look at titles and sizes.
    SystemParameters sys;
    RecipeRecord r;
    r.sRecipeName = QStringLiteral("R1");
    r.nRecipeLen = 4;
    r.nRecipeTotalNum = 1;
    r.recipeNames = { QStringLiteral("S1") };
    r.elementNames = { "E1", "E2", "E3", "E4" };
    sys.recipes << r;
    return sys;
}

} // namespace

class TestRecipeTableItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    // The columns add up from the left: 37 for the number, 28 for the name and four of 125 for the
    // data end at 565. The 35 pixels left of the 600 are too few for a fifth.
    void layoutOfTheExample()
    {
        const SystemParameters sys = oneRecipe();
        const auto l = RecipeTableLayout::of(sys.recipes.first(), "16", { 600, 200 }, true);
        QCOMPARE(l.cw, 9);
        QCOMPARE(l.numW, 37);
        QCOMPARE(l.nameW, 28);
        QCOMPARE(l.nData, 4);
        QCOMPARE(l.dataW, 125);
        QCOMPARE(l.nRowsShown, 2);
        QCOMPARE(l.rowH, 84);
        // The Chinese title counts its GB2312 bytes.
        QCOMPARE(RecipeTableLayout::of(sys.recipes.first(), "16", { 600, 200 }, false).numW, 46);

        RecipeTableItem item;
        item.attr.colGrid = Qt::black;
        item.buildRecipeTableShape(QRectF(0, 0, 600, 200), &sys);
        QList<double> vertical;
        QList<double> horizontal;
        QList<double> titles;
        int frames = 0;
        // Sorts the children by type and, for lines, by direction: equal x at both ends means
        // vertical. Positions are taken in scene coordinates, so an offset of a child counts too.
        for (QGraphicsItem* child : item.childItems()) {
            const QRectF r = child->sceneBoundingRect();
            if (auto* line = dynamic_cast<QLineItem*>(child)) {
                const QPainterPath p = line->path();
                const QPointF a = line->mapToScene(p.elementAt(0));
                const QPointF b = line->mapToScene(p.elementAt(1));
                (a.x() == b.x() ? vertical : horizontal) << (a.x() == b.x() ? a.x() : a.y());
            } else if (dynamic_cast<QSimpleTextItem*>(child)) {
                titles << r.x();
            } else if (dynamic_cast<QRectItem*>(child)) {
                ++frames;
            }
        }
        // Sorting frees the comparison from the order in which the children were created.
        std::sort(vertical.begin(), vertical.end());
        std::sort(titles.begin(), titles.end());
        QCOMPARE(frames, 2);
        // The one horizontal line lies below the second row, at 2 * 84 = 168; no line item is
        // expected at 84.
        QCOMPARE(horizontal, QList<double> { 168 });
        QCOMPARE(vertical, (QList<double> { 37, 65, 190, 315, 440, 565 }));
        // Two fixed column titles and the four element names make six.
        QCOMPARE(titles.size(), 6);
    }

    // In the example the first data column ends at 37 + 28 + 125 = 190, so a width of 150 cannot
    // hold even one. A height of 60 is less than a single row of 84 there.
    void tooSmallShowsTheMessage_data()
    {
        QTest::addColumn<QSizeF>("size");
        QTest::addColumn<QString>("message");
        QTest::newRow("narrow") << QSizeF(150, 200) << "Insufficient control width to display data";
        QTest::newRow("low") << QSizeF(600, 60) << "Insufficient control height to display data";
    }
    void tooSmallShowsTheMessage()
    {
        QFETCH(QSizeF, size);
        QFETCH(QString, message);
        const SystemParameters sys = oneRecipe();
        RecipeTableItem item;
        item.buildRecipeTableShape(QRectF(QPointF(0, 0), size), &sys);
        QStringList texts;
        for (QGraphicsItem* child : item.childItems())
            if (auto* t = dynamic_cast<QSimpleTextItem*>(child))
                texts << t->text();
        // Comparing the whole list also shows that no title is drawn beside the message.
        QCOMPARE(texts, QStringList { message });
        // Without recipes there is nothing to draw.
        item.buildRecipeTableShape(QRectF(QPointF(0, 0), size), nullptr);
        // The second build must clear the message left by the first. The item is then childless,
        // and Clone() returns null.
        QVERIFY(item.childItems().isEmpty());
        QVERIFY(!item.Clone());
    }

    // A size goes down to the nearest of 12, 16, 24 and 48: 23 gives 16 and 47 gives 24, while 200
    // stays at the largest. The pairs sit on both sides of each step.
    void fontSizesSnap_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("fit");
        // Only the first pair names its type; the remaining braces take theirs from it.
        for (auto [s, f] : { std::pair { 15, 12 }, { 16, 16 }, { 23, 16 }, { 24, 24 }, { 47, 24 },
                 { 48, 48 }, { 200, 48 } })
            QTest::addRow("%d", s) << s << f;
    }
    void fontSizesSnap()
    {
        QFETCH(int, size);
        QFETCH(int, fit);
        QCOMPARE(RecipeTableItem::fitFontSize(size), fit);
    }

    void recordRoundTripTakesTheSecondTitleFlags()
    {
        RecipeTableItem item;
        // The group becomes the parent of the rectangle and deletes it with itself, so there is no
        // matching delete.
        item.addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
        item.attr.sRecipe = QStringLiteral("R1");
        item.attr.sKeyboard = QStringLiteral("3:Pad");
        item.attr.bReserved1 = 7;
        item.attr.bReserved3 = 9;
        item.attr.colGrid = Qt::red;
        QByteArray bytes = saved(item);
        bool ok = false;
        auto back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->attr.sKeyboard, QStringLiteral("3:Pad"));
        QCOMPARE(back->attr.bReserved1, qint8(7));
        // bReserved3 is not part of the record: the 9 is lost, yet saving the loaded item gives
        // the same bytes.
        QCOMPARE(back->attr.bReserved3, qint8(0));
        QCOMPARE(back->attr.colGrid, QColor(Qt::red));
        QCOMPARE(saved(*back), bytes);
        // The last two bytes are the second copies.
        bytes[bytes.size() - 2] = 0;
        back = loaded(bytes, &ok);
        QVERIFY(ok);
        QCOMPARE(back->attr.bUseTitle, qint8(0));
        QCOMPARE(back->attr.bUseTitleBack, qint8(1));
    }

    // Fields are checked at fixed offsets in little-endian order. The negative nKeyboardX shows
    // that the position is stored signed, and colours are laid out as red, green, blue and a zero
    // byte.
    void compiledRecord()
    {
        RecipeTableItem item;
        item.addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
        item.attr.bAllowEdit = 1;
        item.attr.bUseCustomKeyboard = 1;
        item.attr.sFontSize = QStringLiteral("48");
        item.attr.nKeyboardX = -3;
        item.attr.nAlign = 2;
        item.attr.colText = Qt::red;
        item.attr.colTitleText = Qt::blue;
        item.attr.sKeyboard = QStringLiteral("3:Pad");
        ControlCompileInput in;
        // A screen of the keyboard's name comes first: only keyboards count.
        in.sceneNames = { "Main", "Pad", "Win", "Pad", "Pad" };
        in.sceneKinds = { 0, 0, 1, 2, 2 };
        QStringList errors;
        // Only reports of level 2 are collected, so messages of other levels do not disturb the
        // comparison.
        in.report = [&errors](const QString& t, int level) {
            if (level == 2)
                errors << t;
        };
        const auto* kind = ControlKinds::find(ItemIds::KindRecipeTable);
        QByteArray r = kind->compileRecord(&item, in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(30));
        QCOMPARE(r.mid(256, 4), QByteArray::fromHex("01010000"));
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 260), quint16(48));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 262), qint16(-3));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 266), qint16(3));
        QCOMPARE(int(r.at(268)), 2);
        QCOMPARE(r.mid(272, 4), QByteArray::fromHex("ff000000"));
        QCOMPARE(r.mid(276, 4), QByteArray::fromHex("0000ff00"));
        QCOMPARE(r.mid(296), QByteArray(344, '\0'));
        QVERIFY(errors.isEmpty());
        // A keyboard that is gone fails the compile; the record is still made.
        item.attr.sKeyboard = QStringLiteral("3:Gone");
        // A font size that is no number compiles to 0.
        item.attr.sFontSize = QStringLiteral("big");
        r = kind->compileRecord(&item, in);
        // The number in "3:Gone" does not help: with no keyboard of that name the index becomes
        // -1.
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 266), qint16(-1));
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 260), quint16(0));
        QCOMPARE(errors, QStringList { "Recipe Display Custom keyboard settings error" });
        // Without editing nothing is reported.
        item.attr.bAllowEdit = 0;
        kind->compileRecord(&item, in);
        // The keyboard is still the missing one, but with editing off it adds no second message to
        // the one already in the list.
        QCOMPARE(errors.size(), 1);
    }

    void damagedRecordsFailTheRead()
    {
        RecipeTableItem item;
        item.addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
        item.attr.sRecipe = QStringLiteral("R1");
        item.attr.colBack = Qt::white;
        const QByteArray bytes = saved(item);
        // Nothing is asserted on the result, since a damaged byte can still form a readable
        // record; the reader just has to get through each one.
        RecordStream::damaged(bytes, 30, [](const QByteArray& bad) {
            bool ok = false;
            loaded(bad, &ok);
        });
        bool ok = true;
        loaded(bytes.left(bytes.size() - 1), &ok);
        QVERIFY(!ok);
    }
};

QTEST_MAIN(TestRecipeTableItem)
#include "tst_recipetableitem.moc"
