// What the scene readers do to a control right after reading it: the chart,
// the alarm displays and the alarm bar show what they stored; the project
// reader draws the move track's and the QR code's picture anew, the shape
// library reader leaves theirs as stored.
#include "base/projectstream.h"
#include "controls/alarmbar/alarmbar.h"
#include "controls/alarmlist/alarmlistdlg.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "controls/chart/chartattrs.h"
#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qsimpletextitem.h"

#include <QtTest>
#include <functional>

namespace {

using Make = std::function<QItemGroup*()>;
using Shown = std::function<QString(QItemGroup*)>;

// Looks at direct children only and returns the first match, or null when none carries the name.
QGraphicsItem* named(QGraphicsItem* group, const QString& name)
{
    for (QGraphicsItem* c : group->childItems())
        if (c->data(ItemIds::NameKey).toString() == name)
            return c;
    return nullptr;
}

// dynamic_cast of null yields null, so the result of named() can be passed in unchecked. A missing
// item then shows up as "(no text)" in the failed comparison.
QString textOf(QGraphicsItem* item)
{
    auto* text = dynamic_cast<QSimpleTextItem*>(item);
    return text ? text->text() : QStringLiteral("(no text)");
}

// A bar chart whose bar the compile's state 0 took away.
QItemGroup* barChartWithoutBar()
{
    // buildBarItem supplies a whole chart, from which the loop removes the children named
    // "mShowRect". childItems() returns a list of its own, so deleting a child inside the loop
    // does not disturb the iteration.
    ChartItem* chart = ChartShapes::buildBarItem(ChartCommonAttr());
    // Stored without its bar, as the compile's first picture left it.
    for (QGraphicsItem* c : chart->childItems()) {
        if (c->data(ItemIds::NameKey).toString() == QLatin1String("mShowRect")) {
            chart->removeFromGroup(c);
            delete c;
        }
    }
    return chart;
}

// Returns the count as text to fit the Shown signature. "0" means the reader left the chart
// without its bar; a redraw from the settings would give another number.
QString barCount(QItemGroup* item)
{
    int n = 0;
    for (QGraphicsItem* c : item->childItems())
        n += c->data(ItemIds::NameKey).toString() == QLatin1String("mShowRect") ? 1 : 0;
    return QString::number(n);
}

QItemGroup* alarmBarShowing(const QString& text)
{
    // The new text goes only into the drawn child, not into the bar's settings. A reader that
    // rebuilt the bar from those settings would lose it, and the comparison would fail.
    auto* bar = new AlarmBar;
    bar->createDefaultItems();
    if (auto* t = dynamic_cast<QSimpleTextItem*>(bar->textItem()))
        t->setText(text);
    return bar;
}

// An alarm display whose first heading shows another text than its columns.
QItemGroup* alarmDisplayShowing(int displayKind, const QString& text)
{
    // One default column is enough to give the display a first heading, "Text0". The column keeps
    // its own heading text, so the drawn one tells a stored picture from a rebuilt one.
    AlarmDisplaySettings s;
    s.columns << AlarmLists::defaultColumn(true);
    AlarmListItem* item = AlarmListDlg::buildDisplayItem(displayKind, s, {}, {});
    if (auto* t = dynamic_cast<QSimpleTextItem*>(named(item, QStringLiteral("Text0"))))
        t->setText(text);
    return item;
}

// A picture control whose picture was hidden when it was stored.
template <class T> QItemGroup* withHiddenPicture()
{
    // Visibility serves as the marker: a picture drawn anew comes back shown, one left as stored
    // comes back hidden.
    auto* item = new T;
    item->buildDefaultChildren();
    if (QGraphicsItem* picture = item->pictureItem())
        picture->setVisible(false);
    return item;
}

QString pictureShown(QItemGroup* item)
{
    // A control without a picture gives "none", so a lost picture is not mistaken for a hidden
    // one.
    QGraphicsItem* picture = item->pictureItem();
    return !picture            ? QStringLiteral("none")
        : picture->isVisible() ? QStringLiteral("shown")
                               : QStringLiteral("hidden");
}

QByteArray sceneBytes(ZudDrawScene* scene, int version)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The writing stream gets the same preparation as the reading stream in the test; with
    // different stream settings the bytes would be read back wrongly.
    ProjectStream::prepare(out);
    writeScene(out, scene, version);
    return bytes;
}

} // namespace

class TestSceneRead : public QObject
{
    Q_OBJECT
private slots:
    void readControlShows_data()
    {
        // Each row carries a function that builds the control and one that describes it, so no
        // graphics item has to live in the table.
        QTest::addColumn<Make>("make");
        QTest::addColumn<bool>("library");
        QTest::addColumn<Shown>("shown");
        QTest::addColumn<QString>("expected");
        const Shown heading
            = [](QItemGroup* item) { return textOf(named(item, QStringLiteral("Text0"))); };
        const Shown barText = [](QItemGroup* item) { return textOf(item->textItem()); };
        // Six controls pass through both readers, which makes twelve rows. Only the move track and
        // the QR code expect a different result per reader.
        for (bool library : { false, true }) {
            const char* reader = library ? "library" : "project";
            // Returning the QTestData reference lets the caller go on with <<. Names come out as
            // "bar chart, project".
            auto row = [reader](const char* kind) -> QTestData& {
                return QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(kind, reader)));
            };
            const QString stored = QStringLiteral("Stored");
            row("bar chart") << Make(barChartWithoutBar) << library << Shown(barCount)
                             << QStringLiteral("0");
            row("alarm bar") << Make([stored] { return alarmBarShowing(stored); }) << library
                             << barText << stored;
            row("alarm display") << Make([stored] { return alarmDisplayShowing(1, stored); })
                                 << library << heading << stored;
            row("history alarm display")
                << Make([stored] { return alarmDisplayShowing(2, stored); }) << library << heading
                << stored;
            // Drawn anew in a project, as stored on a library page.
            const QString picture = library ? QStringLiteral("hidden") : QStringLiteral("shown");
            row("move track") << Make(withHiddenPicture<moveTrackItem>) << library
                              << Shown(pictureShown) << picture;
            row("QR code") << Make(withHiddenPicture<QRcodeItem>) << library << Shown(pictureShown)
                           << picture;
        }
    }

    void readControlShows()
    {
        QFETCH(Make, make);
        QFETCH(bool, library);
        QFETCH(Shown, shown);
        QFETCH(QString, expected);
        ZudDrawScene stored;
        stored.setSceneRect(0, 0, 800, 480);
        // The control is built here, not in the table, so each row stores and reads a fresh one.
        QItemGroup* control = make();
        control->setPos(40, 30);
        stored.addSceneItem(control, 1);
        // Library pages carry the base layout, which version 113 writes.
        const QByteArray bytes = sceneBytes(&stored, library ? 113 : 123);

        // A second scene receives the control, so what is probed comes from the bytes and not from
        // the original item.
        ZudDrawScene back;
        QDataStream in(bytes);
        ProjectStream::prepare(in);
        // The reader has to match the version used for writing: readScene gets the bytes of
        // version 113, readSceneAlt those of 123.
        if (library)
            back.readScene(in, &back);
        else
            readSceneAlt(in, &back);
        QCOMPARE(in.status(), QDataStream::Ok);
        // Bytes left over would mean that writer and reader disagree about the layout, even with
        // the status still Ok.
        QVERIFY(in.atEnd());
        const QList<QGraphicsItem*> items = back.topLevelItems();
        // Children of the control are not top-level items, so one stored control gives one entry.
        // The check also has to come before first(), which must not be called on an empty list.
        QCOMPARE(items.size(), 1);
        auto* read = dynamic_cast<QItemGroup*>(items.first());
        QVERIFY(read);
        QCOMPARE(shown(read), expected);
    }
};

QTEST_MAIN(TestSceneRead)
#include "tst_sceneread.moc"
