// The alarm display and the history alarm display: headings by language,
// the text table, copies, the project record in current and older format
// versions, damaged records, the compiled record and the controls the
// dialog builds.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qlineitem.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QtEndian>
#include <QtTest>
#include <memory>

namespace {

// Puts the tag behind a different prefix in each field, so a failed comparison shows both the
// field and the language. Tag "1" gives "T1", "D1", "M1", "CT1", "CD1" and the font "Sans 1".
AlarmColumnTexts column(const QString& tag, int size = 24)
{
    AlarmColumnTexts c;
    c.fontSize = size;
    c.fontName = QStringLiteral("Sans ") + tag;
    c.timeText = QStringLiteral("T") + tag;
    c.dateText = QStringLiteral("D") + tag;
    c.messageText = QStringLiteral("M") + tag;
    c.clearTimeText = QStringLiteral("CT") + tag;
    c.clearDateText = QStringLiteral("CD") + tag;
    return c;
}

// Needs at least one language. One column set is added per language, tagged with its index, so
// settingsOf(2) holds "M0" and "M1".
AlarmDisplaySettings settingsOf(int languages, bool time = true, bool date = true, int rows = 5)
{
    AlarmDisplaySettings s;
    s.frameColor = QColor(1, 2, 3);
    s.frameBackColor = QColor(224, 224, 224);
    s.fontSize = 24;
    s.fontName = QStringLiteral("宋体");
    s.textColor = QColor(0x10, 0x20, 0x30);
    s.rowCount = rows;
    s.titleBackColor = QColor(255, 255, 0);
    s.titleTextColor = QColor(4, 5, 6);
    s.showTime = time;
    s.showDate = date;
    // The last language is current, so with two or more languages the value differs from the 0 a
    // record without a language loads as.
    s.currentLanguage = languages - 1;
    s.languageCount = languages;
    // Not zero on purpose of the checks: a clone must carry 77 over, while a loaded record must
    // come back with 0.
    s.extraValue = 77;
    s.extraFlag = true;
    s.bKeepList = false;
    for (int l = 0; l < languages; ++l)
        s.columns << column(QString::number(l));
    s.textList = { "a", "b" };
    return s;
}

// A control as the dialog builds it.
std::unique_ptr<AlarmListItem> built(int kind, const AlarmDisplaySettings& s)
{
    // Control kind 18 is the dialog's kind 1, and everything else here becomes its kind 2. The two
    // empty lists pass no earlier column or row positions, which gives equal columns. The caller
    // owns the result.
    return std::unique_ptr<AlarmListItem>(
        AlarmListDlg::buildDisplayItem(kind == 18 ? 1 : 2, s, {}, {}));
}

// Writes in the format version in force at the time of the call, so the same item gives a shorter
// record inside a ReadContext for an old version.
QByteArray saved(AlarmListItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Returns an item even when the load fails, so callers can inspect what a bad record left behind.
// The class follows from the kind argument, not from the bytes. A read that stops early also
// counts as a failure, because ok requires the stream to be at its end.
std::unique_ptr<AlarmListItem> loaded(int kind, const QByteArray& bytes, bool* ok)
{
    std::unique_ptr<AlarmListItem> item;
    if (kind == 18)
        item.reset(new AlarmItem);
    else
        item.reset(new HisAlarmItem);
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// Searches direct children only and returns the first match, or null if there is none.
QGraphicsItem* named(QGraphicsItem* group, const QString& name)
{
    for (QGraphicsItem* c : group->childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    return nullptr;
}

// Null both when the name is missing and when it belongs to a child that is not a text item.
QSimpleTextItem* child(QGraphicsItem* group, const QString& name)
{
    return dynamic_cast<QSimpleTextItem*>(named(group, name));
}

// The offset counts bytes from the start of the compiled record, and all four bytes must lie
// inside it. Compiled records are little endian, unlike the project stream, whose count is patched
// as big endian further down.
qint32 i32(const QByteArray& r, int at)
{
    return qFromLittleEndian<qint32>(r.constData() + at);
}

double f64(const QByteArray& r, int at)
{
    return qFromLittleEndian<double>(r.constData() + at);
}

// Every address compiles to the same 36 zero bytes, so the compiled records under test do not
// depend on address translation.
ControlCompileInput input()
{
    ControlCompileInput in;
    in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
    return in;
}

} // namespace

// A slot with a _data twin runs once for each row the twin adds and fetches its columns by name,
// so a renamed column must change in both. Items are built anew in each slot; only the interface
// language set at the start carries over.
class TestAlarmListItem : public QObject
{
    Q_OBJECT
private slots:
    // Labels such as "Time:" and kind names such as "Alarm display" are compared in English, so
    // this must be set before any item is asked for them.
    void initTestCase() { bEnglishUi = 1; }

    // The heading children a language reaches, by which columns are shown.
    void languageReachesTheHeadings_data()
    {
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QStringList>("headings");
        // The panel's column order: date, time, message.
        QTest::newRow("all") << true << true << QStringList { "D1", "T1", "M1" };
        QTest::newRow("no time") << false << true << QStringList { "D1", "M1" };
        QTest::newRow("no date") << true << false << QStringList { "T1", "M1" };
        QTest::newRow("message only") << false << false << QStringList { "M1" };
    }
    // The control starts in language 1, the last of two. Going to 0 first makes the step back to 1
    // a real change, so the headings must be rewritten rather than merely left alone.
    void languageReachesTheHeadings()
    {
        QFETCH(bool, time);
        QFETCH(bool, date);
        QFETCH(QStringList, headings);
        auto item = built(18, settingsOf(2, time, date));
        item->setLanguage(0);
        item->setLanguage(1);
        QCOMPARE(item->currentLanguage(), 1);
        for (int i = 0; i < headings.size(); ++i) {
            QSimpleTextItem* t = child(item.get(), QStringLiteral("Text%1").arg(i));
            QVERIFY(t);
            QCOMPARE(t->text(), headings.at(i));
            QCOMPARE(t->fontPixelSize(), 24);
            // The family comes from the language's own column texts; the font name in the general
            // settings is a different one.
            QCOMPARE(t->fontFamily(), QStringLiteral("Sans 1"));
        }
        // Headings are numbered without gaps over the visible columns: with time hidden, the
        // message is Text1 and Text2 must not exist.
        QVERIFY(!child(item.get(), QStringLiteral("Text%1").arg(headings.size())));
        // A language without headings changes nothing.
        item->setLanguage(2);
        item->setLanguage(-1);
        QCOMPARE(item->currentLanguage(), 1);
    }

    // The text table lists time before date, while the headings on the control run date, time,
    // message.
    void textTableRows_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("alarm display") << 18 << QStringList { "Time:", "Date:", "Message:" }
                                       << QStringList { "T1", "D1", "M1" };
        // Its clearing headings name columns that neither the designer nor
        // the panel shows: kept as stored, not listed.
        QTest::newRow("history") << 20 << QStringList { "Time:", "Date:", "Message:" }
                                 << QStringList { "T1", "D1", "M1" };
    }
    void textTableRows()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, texts);
        auto item = built(kind, settingsOf(2));
        const ItemTextTable t = item->textTable();
        const int rows = int(labels.size());
        // The table is flat, one block of rows per language. With two languages and three rows it
        // has six entries, and row r of language 1 is at 3 + r.
        QCOMPARE(t.texts.size(), 2 * rows);
        QCOMPARE(t.sKindName,
            kind == 18 ? QStringLiteral("Alarm display") : QStringLiteral("History alarm display"));
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(t.languages.at(rows + r), 1);
            QCOMPARE(t.states.at(rows + r), r);
            QCOMPARE(t.labels.at(rows + r), labels.at(r));
            QCOMPARE(t.texts.at(rows + r), texts.at(r));
        }
        // The editor writes row r of language l back at (r + l * rows).
        for (int r = 0; r < rows; ++r)
            item->setTableText(1, r, QStringLiteral("new%1").arg(r));
        // Row 3 of language 1 and row 0 of language 2 would both work out to index 6 of a table of
        // six entries. Both writes must be ignored.
        item->setTableText(1, rows, QStringLiteral("beyond"));
        item->setTableText(2, 0, QStringLiteral("beyond"));
        const ItemTextTable after = item->textTable();
        for (int r = 0; r < rows; ++r) {
            QCOMPARE(after.texts.at(r), t.texts.at(r));
            QCOMPARE(after.texts.at(rows + r), QStringLiteral("new%1").arg(r));
        }
        // The clearing headings follow the three listed ones in the settings, so these checks
        // catch a write one row too far that lands in them.
        QCOMPARE(item->settings.columns.at(1).clearDateText, QStringLiteral("CD1"));
        QCOMPARE(item->settings.columns.at(1).clearTimeText, QStringLiteral("CT1"));
    }

    void cloneCopiesEverySetting()
    {
        for (int kind : { 18, 20 }) {
            auto item = built(kind, settingsOf(2));
            // This flag lives outside the settings, so copying the settings alone would lose it.
            item->m_security.bVisable = true;
            std::unique_ptr<AlarmListItem> copy(dynamic_cast<AlarmListItem*>(item->Clone()));
            QVERIFY(copy);
            QCOMPARE(copy->kindId(), kind);
            // The project record does not store this value, so a clone made by saving and loading
            // would return 0 here.
            QCOMPARE(copy->settings.extraValue, 77);
            QCOMPARE(copy->settings.textList, item->settings.textList);
            QCOMPARE(copy->settings.columns.size(), 2);
            QVERIFY(copy->m_security.bVisable);
            QCOMPARE(copy->childItems().size(), item->childItems().size());
            // A control that has lost its children gives no copy.
            AlarmItem empty;
            QVERIFY(!empty.Clone());
        }
        // Without columns there is nothing to list. With them the result is the font name of each
        // language's column, without the font of the general settings.
        AlarmItem a;
        QCOMPARE(a.variableReferences(), QStringList());
        a.settings = settingsOf(2);
        QCOMPARE(a.variableReferences(), (QStringList { "Sans 0", "Sans 1" }));
    }

    void fontSizesSnap_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("snapped");
        // Sizes in between go down, never to the nearest: 23 becomes 16 although 24 is closer, and
        // 191 becomes 96. Sizes beyond the ends are held at 12 and 192.
        for (auto [size, snapped] : { std::pair { 23, 16 }, { 24, 24 }, { 15, 12 }, { 47, 24 },
                 { 191, 96 }, { 500, 192 }, { 0, 12 } })
            QTest::newRow(qPrintable(QString::number(size))) << size << snapped;
    }
    void fontSizesSnap()
    {
        QFETCH(int, size);
        QFETCH(int, snapped);
        QCOMPARE(AlarmLists::fitFontSize(size), snapped);
    }

    // Every field back, both kinds; the history display keeps neither its
    // language nor its text list: it starts at language 0 of 1.
    void recordRoundTrip()
    {
        bool ok = false;
        auto a = built(18, settingsOf(3));
        a->setPos(12, 34);
        auto b = loaded(18, saved(*a), &ok);
        QVERIFY(ok);
        const AlarmDisplaySettings& s = b->settings;
        QCOMPARE(s.columns.size(), 3);
        QCOMPARE(s.columns.at(2).clearDateText, QStringLiteral("CD2"));
        QCOMPARE(s.columns.at(2).fontName, QStringLiteral("Sans 2"));
        QCOMPARE(s.columns.at(2).fontSize, 24);
        QCOMPARE(s.currentLanguage, 2);
        QCOMPARE(s.languageCount, 3);
        QCOMPARE(s.textList, (QStringList { "a", "b" }));
        QCOMPARE(s.bKeepList, false);
        QCOMPARE(s.extraFlag, true);
        QCOMPARE(s.extraValue, 0); // never stored
        QCOMPARE(s.titleTextColor, QColor(4, 5, 6));
        QCOMPARE(s.rowCount, 5);
        QCOMPARE(b->childItems().size(), a->childItems().size());
        // Saving the loaded item again must give identical bytes, which also covers stored fields
        // that are not compared by name above.
        QCOMPARE(saved(*b), saved(*a));

        auto h = built(20, settingsOf(3));
        auto g = loaded(20, saved(*h), &ok);
        QVERIFY(ok);
        QCOMPARE(g->settings.currentLanguage, 0);
        QCOMPARE(g->settings.languageCount, 1);
        QVERIFY(g->settings.textList.isEmpty());
        // The second language's texts return although languageCount is 1, so the number of columns
        // is stored apart from the language count.
        QCOMPARE(g->settings.columns.at(1).clearTimeText, QStringLiteral("CT1"));
        QCOMPARE(saved(*g), saved(*h));
    }

    // An old file's headings take the default font, once, when read at the
    // old version; current data (a paste) keeps its fonts. The history
    // display's record has no gated fields.
    void olderVersions_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("108") << 108;
        QTest::newRow("111") << 111;
    }
    void olderVersions()
    {
        QFETCH(int, version);
        bool ok = false;
        auto a = built(18, settingsOf(2));
        auto h = built(20, settingsOf(2));
        QByteArray old, oldHistory;
        {
            // The version applies to saving as well as loading while this object lives. Its block
            // must close before the later calls to saved, which are meant to write the current
            // format.
            ProjectStream::ReadContext context(version);
            old = saved(*a);
            oldHistory = saved(*h);
            auto b = loaded(18, old, &ok);
            QVERIFY(ok);
            // Both column sets are read, yet the control starts at language 0 of 1, as the old
            // record holds no language fields.
            QCOMPARE(b->settings.currentLanguage, 0);
            QCOMPARE(b->settings.languageCount, 1);
            QCOMPARE(b->settings.columns.size(), 2);
            for (int l = 0; l < 2; ++l) {
                const AlarmColumnTexts& c = b->settings.columns.at(l);
                QCOMPARE(c.fontSize, 12);
                QCOMPARE(c.fontName, QStringLiteral("宋体"));
                QCOMPARE(c.messageText, QStringLiteral("M%1").arg(l));
                QVERIFY(c.clearTimeText.isEmpty() && c.clearDateText.isEmpty());
            }
            auto g = loaded(20, oldHistory, &ok);
            QVERIFY(ok);
            QCOMPARE(g->settings.columns.at(1).fontName, QStringLiteral("Sans 1"));
        }
        // Shows that the old version really was written: without the gated fields the record is at
        // least eight bytes shorter. If both had the same size, the checks above would not have
        // exercised the old format.
        QVERIFY(old.size() + 8 <= saved(*a).size());
        // The same control read at the current version is not upgraded.
        auto c = loaded(18, saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(c->settings.columns.at(0).fontSize, 24);
        QCOMPARE(c->settings.columns.at(0).fontName, QStringLiteral("Sans 0"));
    }

    // Damaged records fail the stream and leave the settings as they were:
    // cut records, and more languages than any project has.
    void damagedRecordsFailCleanly()
    {
        for (int kind : { 18, 20 }) {
            const QByteArray good = saved(*built(kind, settingsOf(2)));
            for (int cut : { 1, 9, 40, int(good.size()) / 2 }) {
                // Starts as true so that the check below passes only if the load reported the
                // failure.
                bool ok = true;
                loaded(kind, good.left(good.size() - cut), &ok);
                QVERIFY(!ok);
            }
        }
        AlarmItem a;
        a.settings = settingsOf(1);
        QByteArray bytes = saved(a);
        QByteArray countOne;
        {
            QDataStream s(&countOne, QIODevice::WriteOnly);
            ProjectStream::prepare(s);
            // The column count of 1 followed by the first column's font size of 24 makes an
            // eight-byte pattern to search for, which avoids a fixed offset that would shift with
            // the fields before it.
            s << qint32(1) << qint32(24);
        }
        const int at = int(bytes.indexOf(countOne));
        QVERIFY(at > 0);
        // The record now announces seven languages while the data of only one follows.
        qToBigEndian<qint32>(7, bytes.data() + at);
        AlarmItem b;
        // Differs from the 5 in the record, so a load that assigned fields before it failed would
        // show up as a changed row count.
        b.settings.rowCount = 9;
        QDataStream s(bytes);
        ProjectStream::prepare(s);
        b.load(s);
        QVERIFY(s.status() != QDataStream::Ok);
        QCOMPARE(b.settings.rowCount, 9);
        QVERIFY(b.settings.columns.isEmpty());
    }

    // Seeded mutations of good records: every read ends cleanly.
    void mutatedRecordsNeverCrash()
    {
        // The fixed seed yields the same mutations on every run, so a failing round can be
        // repeated.
        QRandomGenerator random(31);
        for (int kind : { 18, 20 }) {
            const QByteArray good = saved(*built(kind, settingsOf(3)));
            for (int round = 0; round < 1500; ++round) {
                QByteArray bad = good;
                // Changes one to four bytes. A byte may be drawn twice or receive its old value,
                // and a changed colour can still load, so the result in ok is not checked.
                const int flips = 1 + int(random.bounded(4));
                for (int f = 0; f < flips; ++f)
                    bad[int(random.bounded(bad.size()))] = char(random.bounded(256));
                bool ok = false;
                auto item = loaded(kind, bad, &ok);
                // A damaged count must not get past the language limit, whether or not the load
                // succeeded.
                QVERIFY(item->settings.columns.size() <= AlarmLists::kMaxLanguages);
            }
        }
    }

    // The compiled record: a control of 480 x 150 at (10, 10) with 5 rows is
    // framed at (8, 8, 484, 154); rows 154 / 6 = 25 high below the title bar.
    void compiledRecord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("boundaries");
        // The alarm display has a four-byte value at 344, so its two column boundaries start at
        // 348. The history display has no such value and its boundaries start at 344.
        QTest::newRow("alarm display") << 18 << 348;
        QTest::newRow("history") << 20 << 344;
    }
    void compiledRecord()
    {
        QFETCH(int, kind);
        QFETCH(int, boundaries);
        AlarmDisplaySettings s = settingsOf(2);
        // Language 1 is current, but the texts expected in the record are those set for language 0
        // below.
        s.currentLanguage = 1;
        s.columns[0].timeText = QStringLiteral("Message");
        s.columns[0].dateText = QStringLiteral("123456789012");
        s.columns[0].messageText = QStringLiteral("报警信息文本内容"); // 16 bytes
        auto item = built(kind, s);
        item->setPos(10, 10);
        const QByteArray r = item->compileRecord(input());
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r.at(0)), quint8(kind));
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 4), quint16(8));
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 6), quint16(8));
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 8), quint16(484));
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 10), quint16(154));
        // The area of the rows leaves out the title bar: its top is 8 + 25 = 33 and its height is
        // 154 - 25 = 129.
        QCOMPARE(i32(r, 256), 8);
        QCOMPARE(i32(r, 260), 33);
        QCOMPARE(i32(r, 264), 484);
        QCOMPARE(i32(r, 268), 129);
        QCOMPARE(quint8(r.at(272)), quint8(1));
        QCOMPARE(quint8(r.at(273)), quint8(1));
        // Red is in the lowest byte: QColor(1, 2, 3) is stored as 0x030201, and the yellow title
        // bar as 0x00FFFF.
        QCOMPARE(i32(r, 276), 0x030201);
        QCOMPARE(i32(r, 280), 24);
        QCOMPARE(i32(r, 284), 0x302010);
        QCOMPARE(i32(r, 288), 5);
        QCOMPARE(i32(r, 292), 0x00FFFF);
        QCOMPARE(i32(r, 296), 0x060504);
        QCOMPARE(r.mid(300, 12), QByteArray(12, '\0'));
        // Three slots of ten bytes hold the time, date and message headings, at 312, 322 and 332.
        // Short texts are padded with zeros; a text that fills its slot has no terminator, as the
        // twelve digits cut to ten show.
        QCOMPARE(r.mid(312, 10), QByteArray("Message\0\0\0", 10));
        QCOMPARE(r.mid(322, 10), QByteArray("1234567890"));
        // Cut on a character boundary: five characters of two bytes.
        QCOMPARE(r.mid(332, 10).size(), 10);
        // Offset 341 is the last byte of the message slot, so a value there means the fifth
        // character was kept whole.
        QVERIFY(r.at(341) != 0);
        QCOMPARE(i32(r, 344) == 1, kind == 18);
        // Column lines at a third and two thirds: their left edges.
        QGraphicsItem* v1 = named(item.get(), "VLine1");
        QGraphicsItem* v2 = named(item.get(), "VLine2");
        QVERIFY(v1 && v2);
        // The line may be drawn away from its own origin, so its left edge is its scene position
        // plus the left of its bounding rectangle.
        const double x1 = v1->scenePos().x() + v1->boundingRect().x();
        const double x2 = v2->scenePos().x() + v2->boundingRect().x();
        // Three equal columns of 480 / 3 = 160 from x 10 put the lines at 170 and 330. One unit of
        // slack allows for the width of the line.
        QVERIFY(qAbs(x1 - 170) <= 1 && qAbs(x2 - 330) <= 1);
        // Boundaries are fractions of the framed width, measured from the frame's left edge. A
        // line at 170 gives (170 - 8) / 484, about 0.335.
        QCOMPARE(f64(r, boundaries), (x1 - 8) / 484);
        QCOMPARE(f64(r, boundaries + 8), (x2 - 8) / 484);
        QCOMPARE(r.mid(boundaries + 16), QByteArray(640 - boundaries - 16, '\0'));
    }

    // No margin next to the screen's edge; a message-only display has the
    // default first boundary and no second; a stored row count the page
    // never offers is kept within 1..20.
    void compiledRecordEdges()
    {
        auto item = built(20, settingsOf(1, false, false, 0));
        item->setPos(1, 50);
        QByteArray r = item->compileRecord(input());
        // At x 1 the two units of margin would reach past the screen's edge, so the frame keeps
        // the control's own left and its width of 480 instead of 484.
        QCOMPARE(i32(r, 256), 1);
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 8), quint16(480));
        QCOMPARE(f64(r, 344), 0.67);
        QCOMPARE(f64(r, 352), 0.0);
        QCOMPARE(i32(r, 288), 1);
        // The row count is read from the settings at each compile, so changing it here takes
        // effect without rebuilding the children.
        item->settings.rowCount = -1;
        r = item->compileRecord(input());
        QCOMPARE(i32(r, 288), 1);
        item->settings.rowCount = 400;
        r = item->compileRecord(input());
        QCOMPARE(i32(r, 288), 20);
        // With no language at all, the three heading slots from 312 to 341 must stay zero instead
        // of being filled from a column that does not exist.
        item->settings.columns.clear();
        r = item->compileRecord(input());
        QCOMPARE(r.mid(312, 30), QByteArray(30, '\0'));
    }

    // The control the dialog builds: 480 wide, 25 per row, equal columns.
    void builtControl_data()
    {
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("date");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QList<int>>("columnLines");
        // The lines stand between columns, so three columns have two of them, at 160 and 320, and
        // a single column has none.
        QTest::newRow("defaults") << true << true << 5 << QList<int> { 160, 320 };
        QTest::newRow("message only") << false << false << 5 << QList<int> {};
        QTest::newRow("twenty rows") << true << false << 20 << QList<int> { 240 };
    }
    void builtControl()
    {
        QFETCH(bool, time);
        QFETCH(bool, date);
        QFETCH(int, rows);
        QFETCH(QList<int>, columnLines);
        auto item = built(18, settingsOf(1, time, date, rows));
        // The extra row is the title bar: five rows give 25 * 6 = 150.
        QCOMPARE(item->sceneBoundingRect().size().toSize(), QSize(480, 25 * (rows + 1)));
        QList<int> vlines, hlines;
        int cells = 0;
        for (QGraphicsItem* c : item->childItems()) {
            const QString name = c->data(ItemIds::NameKey).toString();
            const QRectF b = c->sceneBoundingRect();
            if (name.startsWith(QLatin1String("VLine")))
                vlines << qRound(b.center().x());
            if (name.startsWith(QLatin1String("HLine")))
                hlines << qRound(b.center().y());
            // Counted per column and not per row: the control with twenty rows and two columns
            // must have exactly two of these.
            if (name.startsWith(QLatin1String("DateText")))
                ++cells;
            // A selectable child could be picked on its own, apart from the control it belongs to.
            QVERIFY(!(c->flags() & QGraphicsItem::ItemIsSelectable));
        }
        std::sort(vlines.begin(), vlines.end());
        std::sort(hlines.begin(), hlines.end());
        QCOMPARE(vlines, columnLines);
        // There is a line under the title bar and one between each pair of rows, but none at the
        // bottom edge. Five rows have lines at 25 to 125 in a control 150 high.
        QCOMPARE(hlines.size(), rows);
        QCOMPARE(hlines.first(), 25);
        QCOMPARE(hlines.last(), 25 * rows);
        QCOMPARE(cells, int(columnLines.size()) + 1);
        QCOMPARE(child(item.get(), "Text0")->rect().width(), 480.0 / (columnLines.size() + 1));
    }

    // Unequal columns and a taller title bar are kept while the counts fit.
    void builtControlKeepsProportions()
    {
        const AlarmDisplaySettings s = settingsOf(1, true, true, 2);
        // An edited control 960 wide at x 100: lines at 200 and 700; rows
        // at 40 (title), 70, 100.
        const QVector<double> X { 100, 200, 700, 1060 }, Y { 0, 40, 70, 100 };
        // Four X edges fit three columns and four Y edges fit a title with two rows, so the given
        // proportions are used.
        std::unique_ptr<AlarmListItem> item(AlarmListDlg::buildDisplayItem(1, s, X, Y));
        QSimpleTextItem* t0 = child(item.get(), "Text0");
        QSimpleTextItem* t1 = child(item.get(), "Text1");
        // The 960 units of width shrink to 480, so the columns of 100 and 500 become 50 and 250.
        QCOMPARE(t0->rect().width(), 50.0);
        QCOMPARE(t1->rect().width(), 250.0);
        // The title takes 40 of the 100 units of height, and the new control is 25 * 3 = 75 high:
        // 75 * 0.4 = 30.
        QCOMPARE(t0->rect().height(), 30.0);
        // A changed row count returns to equal columns.
        AlarmDisplaySettings more = s;
        // Three rows and a title need five Y edges, but only four are given. The X edges are then
        // dropped too, although they still fit.
        more.rowCount = 3;
        // This deletes the first control and its children, so t0 and t1 must not be used from here
        // on.
        item.reset(AlarmListDlg::buildDisplayItem(1, more, X, Y));
        QCOMPARE(child(item.get(), "Text0")->rect().width(), 160.0);
    }
};

// Supplies main with the application object that fonts and text items need.
QTEST_MAIN(TestAlarmListItem)
#include "tst_alarmlistitem.moc"
