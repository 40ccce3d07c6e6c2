// The table: its grid, its record read and written back, its copy and its
// dialog.
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/common/colourswatch.h"
#include "controls/table/tabledlg.h"
#include "controls/table/tableitem.h"
#include "items/controlkind.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>
#include <memory>

namespace {

// Serialises the item through a stream set up by ProjectStream::prepare, the same setup
// recordRoundTrip uses for reading. The tests compare two tables by these bytes, which covers the
// fields save() writes and nothing else.
QByteArray saved(QTableItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Searches direct children only and returns the first with that name, or null when there is none.
// The item keeps ownership of the result.
QGraphicsItem* child(const QGraphicsItem* item, const QString& name)
{
    for (QGraphicsItem* c : item->childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    return nullptr;
}

// The x (vertical lines) or y (horizontal lines) of every line child.
QList<qreal> linePositions(const QGraphicsItem* item, const char* prefix, bool x)
{
    QList<qreal> at;
    // The names count from 1 without gaps, so the first missing number ends the list. A child with
    // the right name that is not a QLineItem ends it too.
    for (int n = 1;; ++n) {
        auto* line
            = dynamic_cast<QLineItem*>(child(item, QStringLiteral("%1%2").arg(prefix).arg(n)));
        if (!line)
            return at;
        // One end is enough: a vertical line has the same x at both ends, a horizontal one the
        // same y. The path is in local coordinates, so moving or scaling the table does not change
        // the result.
        const QPointF p = line->path().elementAt(0);
        at << (x ? p.x() : p.y());
    }
}

// Sets the fields but builds no grid: until the caller runs buildGrid() there are no children to
// look up. The three colours differ so that a mix-up shows, and the border is half transparent to
// tell its alpha from the fill's.
std::unique_ptr<QTableItem> table(int rows, int columns)
{
    auto t = std::make_unique<QTableItem>();
    t->nHNumber = qint16(rows);
    t->nVNumber = qint16(columns);
    t->backColor = QColor(10, 20, 30);
    t->borderColor = QColor(200, 0, 0, 128);
    t->lineColor = QColor(0, 0, 255);
    return t;
}

} // namespace

// Most cases set fields on a table, call buildGrid() and then inspect the children by name:
// "mRect" for the frame, "VLine1" and "HLine1" onwards for the inner lines.
class TestTableItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // Runs after every test function and data row, so prompter state from one case does not reach
    // the next.
    void cleanup() { Prompter::reset(); }

    void gridPositions_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        QTest::addColumn<QList<qreal>>("v");
        QTest::addColumn<QList<qreal>>("h");
        QTest::addColumn<QList<qreal>>("xs");
        QTest::addColumn<QList<qreal>>("ys");
        // n bands give n - 1 inner lines: 160 / 4 puts them at 40, 80 and 120.
        QTest::newRow("even 4 x 4") << 4 << 4 << QList<qreal>() << QList<qreal>()
                                    << QList<qreal> { 40, 80, 120 } << QList<qreal> { 40, 80, 120 };
        QTest::newRow("one band has no line")
            << 1 << 2 << QList<qreal>() << QList<qreal>() << QList<qreal> { 80 } << QList<qreal>();
        // Boundaries are shifted to start at 0 and stretched to 160. For the columns the span is
        // 180 - 100 = 80, so 110 becomes 10 * 160 / 80 = 20 and 150 becomes 100.
        QTest::newRow("custom, rescaled onto 160")
            << 2 << 3 << QList<qreal> { 100, 110, 150, 180 } << QList<qreal> { 50, 90, 130 }
            << QList<qreal> { 20, 100 } << QList<qreal> { 80 };
        // Two columns need three boundaries and v has four. The row list has the right count, yet
        // its line is expected at 80, not at 10 * 160 / 30: one unusable list discards both.
        QTest::newRow("custom with a wrong count is even")
            << 2 << 2 << QList<qreal> { 0, 10, 20, 30 } << QList<qreal> { 0, 10, 30 }
            << QList<qreal> { 80 } << QList<qreal> { 80 };
        // A span of 50 - 50 = 0 cannot be scaled, since it would be the divisor. Again the usable
        // row list is dropped as well.
        QTest::newRow("equal first and last fall back to even")
            << 2 << 2 << QList<qreal> { 50, 50, 50 } << QList<qreal> { 0, 10, 30 }
            << QList<qreal> { 80 } << QList<qreal> { 80 };
    }

    void gridPositions()
    {
        QFETCH(int, rows);
        QFETCH(int, columns);
        QFETCH(QList<qreal>, v);
        QFETCH(QList<qreal>, h);
        QFETCH(QList<qreal>, xs);
        QFETCH(QList<qreal>, ys);
        auto t = table(rows, columns);
        t->buildGrid(v, h);
        QCOMPARE(linePositions(t.get(), "VLine", true), xs);
        QCOMPARE(linePositions(t.get(), "HLine", false), ys);
        auto* frame = dynamic_cast<QRectItem*>(child(t.get(), "mRect"));
        QVERIFY(frame);
        QCOMPARE(frame->rect(), QRectF(0, 0, 160, 160));
    }

    void thirtyBandsAndSwitchedOffLines()
    {
        auto t = table(30, 30);
        t->buildGrid();
        const QList<qreal> xs = linePositions(t.get(), "VLine", true);
        QCOMPARE(xs.size(), 29);
        // Index 6 is VLine7, because the names start at 1 and the list at 0.
        QCOMPARE(xs.at(6), 7 * 160.0 / 30);
        t->bHLine = false;
        t->nLineType = 0;
        // Building again has to remove the earlier children, otherwise HLine1 from the first build
        // would still be found.
        t->buildGrid();
        QCOMPARE(linePositions(t.get(), "HLine", false).size(), 0);
        // Line type 0 keeps the lines; they draw nothing.
        auto* line = dynamic_cast<QLineItem*>(child(t.get(), "VLine1"));
        QVERIFY(line);
        QCOMPARE(line->pen().style(), Qt::NoPen);
        QCOMPARE(line->pen().color(), QColor(0, 0, 255));
    }

    void alphaFillsTheFrameOnly()
    {
        auto t = table(2, 2);
        t->nTransparent = 64;
        t->buildGrid();
        auto* frame = dynamic_cast<QRectItem*>(child(t.get(), "mRect"));
        QCOMPARE(frame->brush().color().alpha(), 64);
        QCOMPARE(frame->pen().color(), QColor(200, 0, 0, 128));
        t->bBorder = false;
        t->buildGrid();
        // Looked up again because the rebuild replaces children, and the earlier pointer must not
        // be used after it. The frame itself remains without a border, as it also carries the
        // fill.
        frame = dynamic_cast<QRectItem*>(child(t.get(), "mRect"));
        QCOMPARE(frame->pen().style(), Qt::NoPen);
    }

    void recordRoundTrip()
    {
        auto t = table(0, 7); // an older file's count of 0 stays
        t->bBorder = false;
        t->bVLine = false;
        t->nLineType = 3;
        t->nTransparent = 17;
        t->bDynamicH = true;
        t->hNumberAddr.setDefault(true);
        t->hNumberAddr.sText = QStringLiteral("LW12");
        t->bDynamicV = true;
        t->lineColor = QColor(); // invalid stays invalid
        t->buildGrid();
        const QByteArray bytes = saved(*t);

        QDataStream s(bytes);
        ProjectStream::prepare(s);
        QTableItem back;
        back.load(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        // load() must consume exactly what save() wrote, or whatever follows in the same stream
        // would be read from the wrong place.
        QVERIFY(s.atEnd());
        QCOMPARE(back.nHNumber, qint16(0));
        QCOMPARE(back.nVNumber, qint16(7));
        QCOMPARE(back.bDynamicH, true);
        QCOMPARE(back.hNumberAddr.sText, QStringLiteral("LW12"));
        QVERIFY(!back.lineColor.isValid());
        QCOMPARE(back.borderColor, QColor(200, 0, 0, 128));
        // Saving the loaded table again also covers the fields not compared above, such as the
        // line type and the transparency.
        QCOMPARE(saved(back), bytes);
    }

    void damagedRecordsChangeNothing()
    {
        auto t = table(3, 3);
        t->buildGrid();
        const QByteArray good = saved(*t);
        forEachDamagedRecord(good, 36, [](QDataStream& s) {
            QTableItem item;
            // Differs from the 3 in the good record, so a load that fails after storing the count
            // is noticed. Damage that still reads as Ok is not checked.
            item.nHNumber = 9;
            item.load(s);
            if (s.status() != QDataStream::Ok)
                QCOMPARE(item.nHNumber, qint16(9));
        });
    }

    void cloneCopiesEverything()
    {
        auto t = table(3, 2);
        t->bDynamicV = true;
        t->vNumberAddr.sText = QStringLiteral("LW9");
        t->buildGrid();
        t->setData(ItemIds::NameKey, QStringLiteral("grid"));
        t->setData(ItemIds::CodeKey, 105);
        // The caller owns the clone. Name and code are item data rather than members of the table,
        // hence their separate checks below.
        std::unique_ptr<QTableItem> copy(dynamic_cast<QTableItem*>(t->Clone()));
        QVERIFY(copy);
        QCOMPARE(saved(*copy), saved(*t));
        QCOMPARE(copy->data(ItemIds::NameKey).toString(), QStringLiteral("grid"));
        QCOMPARE(copy->data(ItemIds::CodeKey).toInt(), 105);
        // A table whose grid was never built has nothing to clone, and Clone() answers with null.
        QTableItem empty;
        QCOMPARE(empty.Clone(), nullptr);
    }

    void registeredWithoutRecord()
    {
        const ControlKind* kind = ControlKinds::find(ItemIds::KindTable);
        QVERIFY(kind);
        QVERIFY(!kind->compileRecord);
        QVERIFY(kind->propertyDialog);
        QCOMPARE(kind->helpTopic, int(ItemIds::KindTable));
        std::unique_ptr<QGraphicsItem> made(kind->create());
        QVERIFY(dynamic_cast<QTableItem*>(made.get()));
    }

    void newTableDialog()
    {
        Table dialog(nullptr, nullptr);
        QCOMPARE(dialog.size(), QSize(600, 500));
        QTableItem* result = dialog.resultItem();
        QVERIFY(result);
        QCOMPARE(linePositions(result, "HLine", false), (QList<qreal> { 40, 80, 120 }));
        // The dialog is never shown, so isVisible() would be false throughout. isVisibleTo() tells
        // whether the label would appear along with the dialog.
        QVERIFY(dialog.borderLabel->isVisibleTo(&dialog));
        dialog.border->click();
        QVERIFY(!dialog.borderLabel->isVisibleTo(&dialog));
        // Switches the border back on, as the accepted result is expected to have it.
        dialog.border->click();
        dialog.accept->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        // Fetched again, since the clicks in between may have replaced the item.
        result = dialog.resultItem();
        QCOMPARE(result->nHNumber, qint16(4));
        QCOMPARE(result->nVNumber, qint16(4));
        QCOMPARE(result->backColor, QColor(224, 224, 224));
        QCOMPARE(result->borderColor, QColor(Qt::black));
        QCOMPARE(result->lineColor, QColor(Qt::black));
        QCOMPARE(result->nLineType, qint16(1));
        QCOMPARE(result->nTransparent, qint16(255));
        QVERIFY(result->bBorder && result->bHLine && result->bVLine);
        QVERIFY(!result->bDynamicH && !result->bDynamicV);
        QCOMPARE(result->hNumberAddr.sText, QStringLiteral("LW0"));
        QCOMPARE(result->vNumberAddr.sText, QStringLiteral("LW0"));
        QCOMPARE(result->data(ItemIds::CodeKey).toInt(), 105);
        QCOMPARE(result->data(ItemIds::AttributesKey).toStringList().size(), 51);
    }

    // The edited table's line positions show while the counts are unchanged;
    // OK keeps what the page does not show.
    void editKeepsPositionsAndHiddenFields()
    {
        QGraphicsScene screen;
        // The scene takes ownership at addItem(). It is declared before the dialog and so outlives
        // it, which keeps the edited table alive while the dialog exists.
        auto* t = table(2, 2).release();
        t->bDynamicH = true;
        t->hNumberAddr.sText = QStringLiteral("LW77");
        t->m_security.nTouchLevel = 5;
        t->setData(ItemIds::NameKey, QStringLiteral("mine"));
        // Both lists already span 0 to 160, so the lines stay at 40 and 120, away from the even
        // 80.
        t->buildGrid({ 0, 40, 160 }, { 0, 120, 160 });
        t->setPos(300, 200);
        t->setScale(2); // resized on the screen
        screen.addItem(t);

        Table dialog(t, nullptr);
        QCOMPARE(linePositions(dialog.resultItem(), "VLine", true), QList<qreal> { 40 });
        QCOMPARE(linePositions(dialog.resultItem(), "HLine", false), QList<qreal> { 120 });
        // Changing the rows alone evens out the columns too: the vertical line moves from 40 to
        // 80. Returning to 2 brings back 40, so the original positions must survive the change.
        dialog.rows->setValue(3);
        QCOMPARE(linePositions(dialog.resultItem(), "VLine", true), QList<qreal> { 80 });
        dialog.rows->setValue(2);
        QCOMPARE(linePositions(dialog.resultItem(), "VLine", true), QList<qreal> { 40 });
        dialog.accept->click();
        QTableItem* result = dialog.resultItem();
        QCOMPARE(result->bDynamicH, true);
        QCOMPARE(result->hNumberAddr.sText, QStringLiteral("LW77"));
        QCOMPARE(result->m_security.nTouchLevel, 5);
        QCOMPARE(result->data(ItemIds::NameKey).toString(), QStringLiteral("mine"));
    }
};

// Creates the QApplication that the dialog's widgets need.
QTEST_MAIN(TestTableItem)
#include "tst_tableitem.moc"
