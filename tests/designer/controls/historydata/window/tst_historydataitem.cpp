// The history data display item in a project with a data log: its block at
// every gate, bad blocks, the compiled record, the language tables, the
// text table, copies and the table its dialog builds.
#include "app/mainwindow.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "commands_fixture.h"
#include "controls/historydata/historydataitem.h"
#include "controls/historydata/historytable.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>

using CommandsFixture::Editor;

namespace {

// Runs history data displays through saving, loading, compiling, copying and table building, and
// compares the results with blocks and figures worked out by hand. This helper collects what a
// function writes to a prepared stream; saved(), baseOf() and fixtureBlock() are built on it, and
// loaded() reads such bytes back. The tests share one editor, because the items take data log
// names and languages from its project. init() sets that project back to three log items and two
// languages before each test.
template <typename Fn> QByteArray written(Fn write)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    write(s);
    return bytes;
}

QByteArray saved(QHistoryDataShowAttr& item)
{
    return written([&](QDataStream& s) { item.save(s); });
}

// The qualified call writes only the base class part, even though the item overrides save(). Its
// length tells where the display's own block begins.
QByteArray baseOf(QHistoryDataShowAttr& item)
{
    return written([&](QDataStream& s) { item.QVisableItem::save(s); });
}

// ok also demands that the stream is at its end, so a load that leaves bytes unread counts as
// failed.
std::unique_ptr<QHistoryDataShowAttr> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<QHistoryDataShowAttr>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// A display unlike a new one in every field.
void fill(QHistoryDataShowAttr& d)
{
    // The values differ from each other as well, so two fields swapped in save or load would show
    // up.
    d.fillColor = QColor(1, 2, 3);
    d.frameColor = QColor(4, 5, 6);
    d.gridColor = QColor(7, 8, 9);
    d.dataTextSize = 48;
    d.rowCount = 7;
    d.dataTextColor = QColor(10, 11, 12);
    d.showTime = false;
    d.showDate = true;
    d.titleBackColor = QColor(13, 14, 15);
    d.titleTextColor = QColor(16, 17, 18);
    d.spareFlag = true;
    d.horizontalLines = false;
    d.verticalLines = false;
    d.currentLanguageIndex = 1;
    d.languageCount = 2;
    d.spareText = QStringLiteral("spare");
    // The middle item is hidden on purpose: header lists expected below skip its titles b0 and b1,
    // while the stored titles and the text table keep them.
    d.itemShown = { true, false, true };
    HisDataLanguageTitle a, b;
    a.timeTitle = QStringLiteral("T0");
    a.dateTitle = QStringLiteral("D0");
    a.fontSize = 24;
    b.timeTitle = QStringLiteral("T1");
    b.dateTitle = QStringLiteral("D1");
    b.fontSize = 12;
    d.languageTitles = { a, b };
    HisDataItemTitle t;
    QVector<HisDataItemTitle> l0, l1;
    for (const char* n : { "a0", "b0", "c0" }) {
        t.title = QString::fromLatin1(n);
        l0 << t;
    }
    for (const char* n : { "a1", "b1", "c1" }) {
        t.title = QString::fromLatin1(n);
        l1 << t;
    }
    d.itemTitles = { l0, l1 };
}

QStringList titlesOf(const QVector<HisDataItemTitle>& list)
{
    QStringList out;
    for (const HisDataItemTitle& t : list)
        out << t.title;
    return out;
}

// The block as the project file lays it out, written field by field.
QByteArray fixtureBlock(const QHistoryDataShowAttr& d, int version)
{
    return written([&](QDataStream& s) {
        // Every list is preceded by its length as a 32-bit number. Nothing in this function calls
        // the item's own save(), so a mistake made alike in save and load cannot hide.
        s << d.fillColor << d.frameColor << d.dataTextSize << d.rowCount << d.dataTextColor
          << d.showTime << d.showDate << d.titleBackColor << d.titleTextColor << d.spareFlag
          << d.spareText << qint32(d.itemShown.size());
        for (bool b : d.itemShown)
            s << b;
        // Formats after 105 add the line switches and the grid colour; formats after 111 also add
        // the language tables. Each part is appended, so an older block is the beginning of a
        // newer one.
        if (version > 105)
            s << d.horizontalLines << d.verticalLines << d.gridColor;
        if (version > 111) {
            s << d.currentLanguageIndex << d.languageCount << qint32(d.languageTitles.size());
            // The date title goes before the time title, the other way round than in the table's
            // columns.
            for (const HisDataLanguageTitle& t : d.languageTitles)
                s << t.dateTitle << t.timeTitle << t.fontSize;
            s << qint32(d.itemTitles.size());
            for (const auto& list : d.itemTitles) {
                // Each language stores its own number of titles, so the lists may differ in
                // length.
                s << qint32(list.size());
                for (const HisDataItemTitle& t : list)
                    s << t.title;
            }
        }
    });
}

qint16 i16(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint16>(r.constData() + at);
}
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}
// Copied bytewise because the offset need not suit a double's alignment. Unlike i16 and i32, it
// does not convert the byte order.
double f64(const QByteArray& r, int at)
{
    double v;
    memcpy(&v, r.constData() + at, 8);
    return v;
}

// Header cells are the children whose names start with Text. Data cells are named DateText and so
// do not match. The cast relies on these names alone.
QStringList headerTexts(const QHistoryDataShowAttr& d)
{
    QStringList out;
    const auto children = d.childItems();
    for (QGraphicsItem* c : children)
        if (c->data(ItemIds::NameKey).toString().startsWith(QLatin1String("Text")))
            out << static_cast<QSimpleTextItem*>(c)->text();
    return out;
}

// Returns the names in the order of the children, with repeated names kept.
QStringList childNames(const QHistoryDataShowAttr& d, const char* prefix)
{
    QStringList out;
    const auto children = d.childItems();
    for (QGraphicsItem* c : children) {
        const QString n = c->data(ItemIds::NameKey).toString();
        if (n.startsWith(QLatin1String(prefix)))
            out << n;
    }
    return out;
}

} // namespace

class TestHistoryDataItem : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    // Declared after m_home and so destroyed before it: the editor's directory outlasts the
    // editor.
    std::unique_ptr<Editor> m_editor;

    MainWindow* w() const { return m_editor->window.get(); }
    // Replaces all data logs by a single one whose items are named item0, item1 and so on.
    // Displays that build their titles from the log show these names.
    void setLog(int items)
    {
        DataLogRecord log;
        log.nSampleLen = items;
        for (int i = 0; i < items; ++i) {
            DataLogItem item;
            item.sAddrName = QStringLiteral("item%1").arg(i);
            log.items << item;
        }
        w()->session().systemParameters()->dataLogs = { log };
    }
    void setLanguages(int n)
    {
        QStringList names;
        for (int i = 0; i < n; ++i)
            names << QStringLiteral("L%1").arg(i);
        w()->session().settings()->languageNames = names;
    }

private slots:
    // Qt Test runs this before the first init(), which already reaches the project through the
    // editor made here.
    void initTestCase()
    {
        bEnglishUi = 1;
        m_editor = std::make_unique<Editor>(m_home);
    }
    // Runs before each test and each data row, so a test may change the log or the languages
    // without setting them back.
    void init()
    {
        setLog(3);
        setLanguages(2);
    }
    void cleanupTestCase() { m_editor.reset(); }

    // The block laid out field by field at each gate reads back whole; what
    // a gate leaves out keeps the constructor's value or, for the language
    // tables, is rebuilt from the data log.
    void blockAtEveryGate_data()
    {
        QTest::addColumn<int>("version");
        // The rows lie on both sides of the two gates: 105 and 106 around the first, 111 and 112
        // around the second. 123 must read like 112.
        QTest::newRow("123") << 123;
        QTest::newRow("112") << 112;
        QTest::newRow("111") << 111;
        QTest::newRow("106") << 106;
        QTest::newRow("105") << 105;
    }
    void blockAtEveryGate()
    {
        QFETCH(int, version);
        // Stays in force to the end of the test, so the base part, the save and the load all use
        // the same version.
        ProjectStream::ReadContext context(version);
        QHistoryDataShowAttr d;
        fill(d);
        const QByteArray block = fixtureBlock(d, version);
        // Checks the save against the layout written by hand before the same bytes are used to
        // check the load.
        QCOMPARE(saved(d), baseOf(d) + block);
        bool ok = false;
        auto r = loaded(baseOf(d) + block, &ok);
        QVERIFY(ok);
        QCOMPARE(r->fillColor, d.fillColor);
        QCOMPARE(r->dataTextColor, d.dataTextColor);
        QCOMPARE(r->rowCount, d.rowCount);
        QCOMPARE(r->dataTextSize, d.dataTextSize);
        QCOMPARE(r->showTime, false);
        QCOMPARE(r->spareText, QStringLiteral("spare"));
        QCOMPARE(r->itemShown, d.itemShown);
        // Supplies the constructor's values for fields that the older formats do not store.
        const QHistoryDataShowAttr fresh;
        QCOMPARE(r->horizontalLines, version > 105 ? false : fresh.horizontalLines);
        QCOMPARE(r->gridColor, version > 105 ? d.gridColor : fresh.gridColor);
        if (version > 111) {
            QCOMPARE(r->currentLanguageIndex, 1);
            QCOMPARE(r->languageTitles.size(), 2);
            QCOMPARE(r->languageTitles[1].timeTitle, QStringLiteral("T1"));
            QCOMPARE(r->languageTitles[0].fontSize, qint16(24));
            QCOMPARE(titlesOf(r->itemTitles[1]), QStringList({ "a1", "b1", "c1" }));
        } else {
            QCOMPARE(r->currentLanguageIndex, 0);
            // Only the tables are rebuilt for the project's two languages; languageCount itself
            // keeps the constructor's 1.
            QCOMPARE(r->languageCount, 1);
            QCOMPARE(r->languageTitles.size(), 2);
            // The second title is the default one and not T1, since a block of this age carries no
            // titles.
            QCOMPARE(r->languageTitles[1].timeTitle, QStringLiteral("Time"));
            QCOMPARE(r->itemTitles.size(), 2);
            QCOMPARE(titlesOf(r->itemTitles[1]), QStringList({ "item0", "item1", "item2" }));
        }
    }

    // A display on a data log longer than the record's 32 columns keeps
    // every item's flag and titles through a save and a load.
    void moreItemsThanColumns()
    {
        setLog(40);
        QHistoryDataShowAttr d;
        fill(d);
        d.itemShown = QVector<bool>(40, false);
        // Only the last flag is set, well past the 32 columns, so a list cut to the record's width
        // would lose it.
        d.itemShown[39] = true;
        HisDataItemTitle t;
        QVector<HisDataItemTitle> names;
        for (int i = 0; i < 40; ++i) {
            t.title = QStringLiteral("n%1").arg(i);
            names << t;
        }
        // Both languages get all forty names, replacing the three that fill() gave them.
        d.itemTitles = { names, names };
        bool ok = false;
        auto r = loaded(saved(d), &ok);
        QVERIFY(ok);
        QCOMPARE(r->itemShown, d.itemShown);
        QCOMPARE(r->itemTitles.size(), 2);
        QCOMPARE(r->itemTitles[1].size(), 40);
        QCOMPARE(r->itemTitles[1][39].title, QStringLiteral("n39"));
        // The names come from the project's data log, not from the display, and are not cut to 32
        // either.
        QCOMPARE(QHistoryDataShowAttr::dataLogItemNames().size(), 40);
    }

    // Every cut, counts past their caps and random damage fail the load and
    // leave the display as it was.
    void badBlocksChangeNothing()
    {
        QHistoryDataShowAttr d;
        fill(d);
        const QByteArray good = saved(d);
        const QByteArray base = baseOf(d);
        const QHistoryDataShowAttr fresh;
        // Compares with a new display. This works because fill() gives each of these fields
        // another value than the constructor does, and because a new display has no language
        // tables.
        const auto untouched = [&](const QHistoryDataShowAttr& r) {
            return r.fillColor == fresh.fillColor && r.rowCount == fresh.rowCount
                && r.itemShown == fresh.itemShown && r.languageTitles.isEmpty()
                && r.itemTitles.isEmpty() && r.spareText.isEmpty();
        };
        // Starts with the base part complete and the block missing, and ends one byte short of the
        // whole, so the cut falls in every field of the block once.
        for (int cut = base.size(); cut < good.size(); ++cut) {
            bool ok = true;
            auto r = loaded(good.left(cut), &ok);
            QVERIFY2(!ok, qPrintable(QString::number(cut)));
            QVERIFY2(untouched(*r), qPrintable(QString::number(cut)));
        }
        // More item flags than a data log has items; 7 languages.
        QHistoryDataShowAttr wide;
        // One flag more than the cap. The save writes it without complaint; it is the load that
        // has to refuse it.
        wide.itemShown = QVector<bool>(QHistoryDataShowAttr::kMaxStoredItems + 1, true);
        bool ok = true;
        auto r = loaded(saved(wide), &ok);
        QVERIFY(!ok);
        QVERIFY(r->itemShown.isEmpty());
        QHistoryDataShowAttr many;
        many.languageTitles.resize(7);
        r = loaded(saved(many), &ok);
        QVERIFY(!ok);
        QVERIFY(r->languageTitles.isEmpty());
        // A negative row count is no table.
        QHistoryDataShowAttr negative;
        negative.rowCount = -3;
        r = loaded(saved(negative), &ok);
        QVERIFY(!ok);
        QCOMPARE(r->rowCount, fresh.rowCount);

        QRandomGenerator random(32);
        for (int round = 0; round < 300; ++round) {
            QByteArray bytes = good;
            // One to four bytes are overwritten, all behind the base part, so only the display's
            // own block is damaged.
            const int flips = 1 + int(random.bounded(4));
            for (int k = 0; k < flips; ++k) {
                const int at = base.size() + int(random.bounded(good.size() - base.size()));
                bytes[at] = char(random.bounded(256));
            }
            // Reads the stream here instead of through loaded(): a smaller count can leave bytes
            // over in an otherwise good load, and loaded() would report that as a failure although
            // the display has changed.
            auto item = std::make_unique<QHistoryDataShowAttr>();
            QDataStream s(bytes);
            ProjectStream::prepare(s);
            item->load(s);
            // Damage may still give a valid block, for instance with another colour. The display
            // must be unchanged only when the load failed.
            if (s.status() != QDataStream::Ok)
                QVERIFY(untouched(*item));
            // Holds after good and failed loads alike: no damaged count may get past the caps, and
            // no negative row count is taken over.
            QVERIFY(item->itemShown.size() <= QHistoryDataShowAttr::kMaxStoredItems
                && item->languageTitles.size() <= QHistoryDataShowAttr::kMaxStoredLanguages);
            QVERIFY(item->rowCount >= 0);
        }
    }

    // Stored code 27 is the function selection button, read by its own
    // class in every reader; only code 32 makes a history data display.
    void storedCode27IsNotAHistoryDataDisplay()
    {
        for (const auto reader : { ControlKinds::Reader::Nested, ControlKinds::Reader::ProjectScene,
                 ControlKinds::Reader::LibraryScene }) {
            const ControlKind* kind = ControlKinds::forStoredCode(27, reader);
            QVERIFY(kind);
            QCOMPARE(kind->code, 27);
            QCOMPARE(ControlKinds::forStoredCode(int(ItemIds::KindHistoryData), reader)->code,
                int(ItemIds::KindHistoryData));
        }
        QCOMPARE(ControlKinds::helpTopic(ItemIds::KindHistoryData), 32);
    }

    // The record built from known figures.
    void compiledRecord_data()
    {
        QTest::addColumn<QPointF>("pos");
        QTest::addColumn<QRect>("head");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstRowY");
        QTest::addColumn<int>("rowsHeight");
        // The frame of 200 x 125 is widened by 2 on each side to 204 x 129. The title and four
        // rows share that height: 129 / 5 = 25.8 becomes 26, and 4 x 26 = 104. The rows end at the
        // bottom of the head, so the first one starts at 8 + 129 - 104 = 33.
        QTest::newRow("widened") << QPointF(10, 10) << QRect(8, 8, 204, 129) << 4 << 33 << 104;
        // At x = 1 a border of 2 would begin at -1, so the head keeps the frame's own rectangle.
        // The rows are then 125 / 5 = 25 high and start at 5 + 125 - 100 = 30.
        QTest::newRow("at the edge") << QPointF(1, 5) << QRect(1, 5, 200, 125) << 4 << 30 << 100;
        // Without rows the start falls on the bottom edge, 8 + 129 = 137, and the height is 0.
        QTest::newRow("no rows") << QPointF(10, 10) << QRect(8, 8, 204, 129) << 0 << 137 << 0;
    }
    void compiledRecord()
    {
        QFETCH(QPointF, pos);
        QFETCH(QRect, head);
        QFETCH(int, rows);
        QFETCH(int, firstRowY);
        QFETCH(int, rowsHeight);
        QHistoryDataShowAttr d;
        d.showTime = d.showDate = true;
        d.itemShown = QVector<bool>(10, false);
        // Three chosen items together with time and date make the 5 columns expected at 278.
        d.itemShown[1] = d.itemShown[4] = d.itemShown[9] = true;
        d.dataTextColor = QColor(1, 2, 3);
        d.rowCount = qint16(rows);
        auto* frame = new QRectItem(QRectF(0, 0, 200, 125), nullptr);
        frame->setLineType(0);
        d.addToGroup(frame);
        // The right line is added first, while the record must name the left one first: the record
        // goes by position and not by the order of the children.
        for (double x : { 150.0, 50.0 }) {
            QPainterPath p(QPointF(x, 0));
            p.lineTo(x, 125);
            auto* l = new QLineItem(p, nullptr);
            // Named like the column lines that a built table has.
            l->setData(ItemIds::NameKey, QStringLiteral("VLine%1").arg(x));
            d.addToGroup(l);
        }
        d.setPos(pos);
        ControlCompileInput in;
        const QByteArray r = d.compileRecord(in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r[0]), 32);
        QCOMPARE(QRect(i16(r, 4), i16(r, 6), i16(r, 8), i16(r, 10)), head);
        QCOMPARE(i32(r, 256), head.x());
        QCOMPARE(i32(r, 260), firstRowY);
        QCOMPARE(i32(r, 264), head.width());
        QCOMPARE(i32(r, 268), rowsHeight);
        QCOMPARE(int(r[272]), 1);
        QCOMPARE(int(r[273]), 1);
        QCOMPARE(i16(r, 274), qint16(16)); // half the data text size
        QCOMPARE(i16(r, 276), qint16(rows));
        QCOMPARE(i16(r, 278), qint16(5));
        // Red is in the lowest byte, then green, then blue: 1 + 512 + 196608 = 197121.
        QCOMPARE(i32(r, 280), 1 + 2 * 256 + 3 * 65536);
        QCOMPARE(i32(r, 284), 0);
        // One byte for each data log item, set at the indices 1, 4 and 9. There is room for 32,
        // from 288 to 320; the 22 bytes after the ten flags stay zero.
        QCOMPARE(r.mid(288, 10), QByteArray::fromHex("00010000010000000001"));
        QCOMPARE(r.mid(298, 22), QByteArray(22, '\0'));
        const QRectF box = d.sceneBoundingRect();
        // Column lines are stored as fractions of the head's width, measured from its left edge.
        // At the edge position this is (1 + 50 - 1) / 200 = 0.25 for the first line and 0.75 for
        // the second.
        QCOMPARE(f64(r, 320), (box.x() + 50 - head.x()) / head.width());
        QCOMPARE(f64(r, 328), (box.x() + 150 - head.x()) / head.width());
        QCOMPARE(r.mid(336), QByteArray(640 - 336, '\0'));
    }

    // Columns: time and date plus the chosen items, or 4 for more than 32.
    void columnCount_data()
    {
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("date");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<int>("columns");
        QTest::newRow("both and three") << true << true << 3 << 5;
        // More than 32 chosen items count as 4 columns, here 0 + 0 + 4. Exactly 32 still count in
        // full, which with the time makes 33.
        QTest::newRow("forty, nothing else") << false << false << 40 << 4;
        QTest::newRow("thirty-two and time") << true << false << 32 << 33;
        QTest::newRow("none") << false << false << 0 << 0;
    }
    void columnCount()
    {
        QFETCH(bool, time);
        QFETCH(bool, date);
        QFETCH(int, chosen);
        QFETCH(int, columns);
        QHistoryDataShowAttr d;
        d.showTime = time;
        d.showDate = date;
        d.itemShown = QVector<bool>(chosen, true);
        const QByteArray r = d.compileRecord(ControlCompileInput());
        QCOMPARE(int(i16(r, 278)), columns);
        // The flags are cut at 32 and not at 4: with forty items all 32 bytes are set although the
        // record names 4 columns.
        QCOMPARE(r.mid(288, 32).count('\1'), qMin(chosen, 32));
    }

    // The language switch gives the header cells the titles of a language;
    // a language beyond the tables or below 0 shows the first; the data
    // cells keep their empty texts.
    void languageSwitch()
    {
        QHistoryDataShowAttr d;
        fill(d);
        // fill() switches the time off; without this line there would be no time title among the
        // headers.
        d.showTime = true;
        QVector<double> xs, ys;
        // setLanguage() changes the texts of existing header cells, so the table has to be built
        // first.
        HistoryTable::build(d, 0, xs, ys);
        d.setLanguage(1);
        QCOMPARE(headerTexts(d), QStringList({ "T1", "D1", "a1", "c1" }));
        // A negative index is stored as 0, not just shown as the first language.
        d.setLanguage(-1);
        QCOMPARE(d.currentLanguage(), 0);
        QCOMPARE(headerTexts(d), QStringList({ "T0", "D0", "a0", "c0" }));
        d.setLanguage(5);
        QCOMPARE(headerTexts(d), QStringList({ "T0", "D0", "a0", "c0" }));
        // A project opened from a file of format 110 or older ignores the
        // switch; the version of data being read does not count.
        int& opened = w()->session().document().fileFormatVersion;
        opened = 110;
        d.setLanguage(1);
        // Set back before the comparison, because a failed one returns and would leave the old
        // version to later tests.
        opened = 123;
        // Still the titles of the first language, so the call with version 110 had no effect; the
        // one with 111 has.
        QCOMPARE(headerTexts(d), QStringList({ "T0", "D0", "a0", "c0" }));
        opened = 111;
        d.setLanguage(1);
        opened = 123;
        QCOMPARE(headerTexts(d), QStringList({ "T1", "D1", "a1", "c1" }));
        {
            ProjectStream::ReadContext old(110);
            // The second language is on show at this point, so the change back to T0 proves that
            // the switch worked inside the old read context.
            d.setLanguage(0);
        }
        QCOMPARE(headerTexts(d), QStringList({ "T0", "D0", "a0", "c0" }));
        d.verticalLines = true;
        QHistoryDataShowAttr cells;
        fill(cells);
        cells.verticalLines = true;
        HistoryTable::build(cells, 0, xs, ys);
        cells.setLanguage(1);
        const auto children = cells.childItems();
        // The test looks at the data cells by name; they are not header cells and must not receive
        // titles.
        for (QGraphicsItem* c : children)
            if (c->data(ItemIds::NameKey).toString().startsWith(QLatin1String("DateText")))
                QVERIFY(static_cast<QSimpleTextItem*>(c)->text().isEmpty());
    }

    // The language tables follow the project's count; new ones take the
    // default titles and the data log's names.
    void languageCount()
    {
        QHistoryDataShowAttr d;
        // Starts with one language that has an empty title list. Growing to three must append two
        // languages and leave the first as it is, which the empty list checked below shows.
        d.languageTitles.resize(1);
        d.itemTitles = { {} };
        setLanguages(3);
        d.fitLanguageCount(3);
        QCOMPARE(d.languageTitles.size(), 3);
        // A new language's titles are in the interface language (English here).
        QCOMPARE(d.languageTitles[2].timeTitle, QStringLiteral("Time"));
        QCOMPARE(d.languageTitles[2].dateTitle, QStringLiteral("Date"));
        QCOMPARE(d.itemTitles.size(), 3);
        QVERIFY(d.itemTitles[0].isEmpty());
        QCOMPARE(titlesOf(d.itemTitles[2]), QStringList({ "item0", "item1", "item2" }));
        // Shrinking drops the languages at the end from both tables, so the two stay equally long.
        d.fitLanguageCount(1);
        QCOMPARE(d.languageTitles.size(), 1);
        QCOMPARE(d.itemTitles.size(), 1);
    }

    // One row per language and index, the four lists of equal length: the
    // item titles, then the time and date titles (no serial title, which
    // the record does not keep); indices beyond the tables change nothing.
    void textTable()
    {
        QHistoryDataShowAttr d;
        fill(d);
        const ItemTextTable t = d.textTable();
        QCOMPARE(t.sKindName, QStringLiteral("History data display"));
        // Two languages with three items, a time and a date title each: 2 x (3 + 2) = 10 rows. The
        // hidden item has its row too.
        QCOMPARE(t.languages.size(), 10);
        QCOMPARE(t.states.size(), 10);
        QCOMPARE(t.labels.size(), 10);
        QCOMPARE(t.texts.size(), 10);
        // The rows run language by language, so the second half, from row 5, belongs to language
        // 1. The index starts at 0 again for each language.
        QCOMPARE(t.languages.mid(5), QVector<qint32>({ 1, 1, 1, 1, 1 }));
        QCOMPARE(t.states.mid(5), QVector<qint32>({ 0, 1, 2, 3, 4 }));
        QCOMPARE(t.labels[6], QStringLiteral("Data:1"));
        QCOMPARE(t.texts.mid(5), QVector<QString>({ "a1", "b1", "c1", "T1", "D1" }));
        // The time and date titles follow the items, so their indices depend on the number of
        // items: with three items the time is 3 and the date 4.
        d.setTableText(1, 4, QStringLiteral("day"));
        QCOMPARE(d.languageTitles[1].dateTitle, QStringLiteral("day"));
        QCOMPARE(d.languageTitles[0].dateTitle, QStringLiteral("D0"));
        d.setTableText(1, 3, QStringLiteral("hour"));
        QCOMPARE(d.languageTitles[1].timeTitle, QStringLiteral("hour"));
        QCOMPARE(d.languageTitles[0].timeTitle, QStringLiteral("T0"));
        d.setTableText(0, 2, QStringLiteral("C"));
        QCOMPARE(d.itemTitles[0][2].title, QStringLiteral("C"));
        // The saved bytes hold both language tables, so comparing them shows that none of the
        // three calls changed a title. They try the index after the date, the language after the
        // last and a negative language.
        const QByteArray before = saved(d);
        d.setTableText(1, 5, QStringLiteral("x"));
        d.setTableText(2, 0, QStringLiteral("x"));
        d.setTableText(-1, 0, QStringLiteral("x"));
        QCOMPARE(saved(d), before);
        QCOMPARE(d.variableReferences(),
            QStringList({ historyDataDefaultFont(), historyDataDefaultFont() }));
    }

    void copies()
    {
        QHistoryDataShowAttr bare;
        fill(bare);
        // No table has been built yet, so the display has no children and Clone() returns null.
        QVERIFY(!bare.Clone());
        QHistoryDataShowAttr d;
        fill(d);
        d.verticalLines = true;
        QVector<double> xs, ys;
        HistoryTable::build(d, 0, xs, ys);
        std::unique_ptr<QHistoryDataShowAttr> copy(static_cast<QHistoryDataShowAttr*>(d.Clone()));
        QVERIFY(copy);
        QCOMPARE(copy->childItems().size(), d.childItems().size());
        QCOMPARE(saved(*copy), saved(d));
        // The copy heeds the version in force. In format 111 the language tables stay empty; they
        // are not rebuilt from the data log as they are by a load. The item flags belong to every
        // version and are copied.
        ProjectStream::ReadContext old(111);
        std::unique_ptr<QHistoryDataShowAttr> oldCopy(
            static_cast<QHistoryDataShowAttr*>(d.Clone()));
        QVERIFY(oldCopy->languageTitles.isEmpty());
        QVERIFY(oldCopy->itemTitles.isEmpty());
        QCOMPARE(oldCopy->itemShown, d.itemShown);
    }

    // The table of a new display and its edge forms.
    void tableShapes()
    {
        QHistoryDataShowAttr d;
        d.itemShown = QVector<bool>(3, true);
        d.fitLanguageCount(2);
        QVector<double> xs, ys;
        HistoryTable::build(d, 0, xs, ys);
        // Each band is 25 high. The five horizontal lines below part the title from five rows, so
        // the height is 6 x 25 = 150. The width is 480 for any number of columns.
        QCOMPARE(d.childrenBoundingRect().toRect().size(), QSize(480, 150));
        QCOMPARE(childNames(d, "HLine"),
            QStringList({ "HLine0", "HLine1", "HLine2", "HLine3", "HLine4" }));
        QCOMPARE(childNames(d, "VLine"), QStringList({ "VLine1", "VLine2", "VLine3", "VLine4" }));
        // The names of data cells are not unique: DateText2 occurs twice, so a search by name can
        // find more than one cell.
        QCOMPARE(childNames(d, "DateText"),
            QStringList({ "DateText1", "DateText2", "DateText2", "DateText3", "DateText4" }));
        QCOMPARE(headerTexts(d), QStringList({ "Time", "Date", "item0", "item1", "item2" }));

        // Time only, nothing chosen: one column across the table.
        QHistoryDataShowAttr one;
        one.showDate = false;
        one.fitLanguageCount(1);
        HistoryTable::build(one, 0, xs, ys);
        // The time is still on, so its title is the only header, and a single column needs no
        // line.
        QCOMPARE(childNames(one, "Text"), QStringList({ "Text0" }));
        QVERIFY(childNames(one, "VLine").isEmpty());
        QCOMPARE(childNames(one, "DateText"), QStringList({ "DateText1" }));

        // More than 32 chosen: time, date and the first four.
        QHistoryDataShowAttr wide;
        wide.itemShown = QVector<bool>(40, true);
        wide.fitLanguageCount(1);
        // build() reads its edges from these lists and writes the new ones back, so they are
        // emptied to start without the previous table's edges.
        xs.clear();
        ys.clear();
        HistoryTable::build(wide, 0, xs, ys);
        // Two columns for time and date and four for items, with no extra header to hint at the
        // other 36.
        QCOMPARE(childNames(wide, "Text").size(), 6);
        QVERIFY(!headerTexts(wide).contains(QStringLiteral("...")));
    }

    // Editing keeps the edited table's proportions while the counts stay.
    void tableKeepsProportions()
    {
        QHistoryDataShowAttr d;
        // Without the date there are two columns, time and one item, and with one row there are
        // two bands. That fits the three edges given in each list below, which is what makes
        // build() keep their proportions.
        d.showDate = false;
        d.itemShown = { true };
        d.rowCount = 1;
        d.fitLanguageCount(1);
        // The first column takes 60 of 240, a quarter, which becomes 120 of the new width 480. The
        // title band takes 10 of 50, and with two bands of 25 the new height is 50 too, so it
        // stays 10.
        QVector<double> xs { 100, 160, 340 }, ys { 50, 60, 100 };
        HistoryTable::build(d, 0, xs, ys);
        QCOMPARE(xs, QVector<double>({ 0, 120, 480 }));
        QCOMPARE(ys, QVector<double>({ 0, 10, 50 }));
        QHistoryDataShowAttr copy;
        copy.showDate = false;
        copy.itemShown = { true };
        copy.rowCount = 1;
        copy.fitLanguageCount(1);
        // Moved away from the origin; the checks compare distances between edges, so the position
        // does not matter to them.
        copy.setPos(30, 40);
        HistoryTable::build(copy, 0, xs, ys);
        QVector<double> cols, rows;
        // Reads the edges back from the children of the built table, which shows that the lines
        // were really drawn at the kept proportions.
        HistoryTable::boundaries(copy, cols, rows);
        QCOMPARE(cols.size(), 3);
        QCOMPARE(cols[1] - cols[0], 120.0);
        QCOMPARE(rows[1] - rows[0], 10.0);
        // Another column count: equal columns again.
        copy.itemShown = { true, true };
        QHistoryDataShowAttr other;
        other.showDate = false;
        other.itemShown = { true, true };
        other.rowCount = 1;
        other.fitLanguageCount(1);
        // The lists still hold the edges of two columns, but this display has three. The old
        // widths no longer apply, and each column gets 480 / 3 = 160.
        HistoryTable::build(other, 0, cols, rows);
        QCOMPARE(childNames(other, "VLine").size(), 2);
        QVector<double> c2, r2;
        HistoryTable::boundaries(other, c2, r2);
        QCOMPARE(c2[1] - c2[0], 160.0);
    }
};

QTEST_MAIN(TestHistoryDataItem)
#include "tst_historydataitem.moc"
