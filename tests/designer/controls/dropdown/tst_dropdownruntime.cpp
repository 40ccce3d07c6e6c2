// A drop-down list compiled and run by the panel runtime: a touch opens
// the list, a touch on an entry writes its value to the word, and the list
// shows the entry of the word's value.
#include "controls/dropdown/dropdownitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelrun_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_globals.h>
#include <rt_parts.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

void tap(int x, int y)
{
    rt_test_press(x, y);
    rt_test_advance(100);
    rt_test_release();
    rt_test_advance(300);
}

} // namespace

class TestDropDownRuntime : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    void chosenEntryWritesItsValue()
    {
        auto* scene = mainScene();
        auto* list = new DropDownListItem;
        list->attr.addrWord.sText = QStringLiteral("LW10");
        list->attr.addrWord.sNumber = QStringLiteral("10");
        list->attr.nStatusCount = 3;
        list->attr.entries = { DropDownEntry { 0, QStringLiteral("5"), { QStringLiteral("five") } },
            DropDownEntry { 1, QStringLiteral("7"), { QStringLiteral("seven") } },
            DropDownEntry { 2, QStringLiteral("9"), { QStringLiteral("nine") } } };
        list->buildShape();
        const int x = 300, y = 200;
        list->setPos(x, y);
        scene->addSceneItem(list, 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        pkit_hwin_t window = rt_dropdown_window(0);
        QVERIFY(window != 0);
        QVERIFY(!pkit_dropdown_is_open(window));
        const quint32 closed = rt_test_pixel(x + 40, y + 50);

        tap(x + 20, y + 8);
        QVERIFY(pkit_dropdown_is_open(window));
        rt_test_advance(100);
        // The open list covers what lay below the closed one.
        QVERIFY(rt_test_pixel(x + 40, y + 50) != closed);

        // The third row: rows are some 18 pixels high from the closed box's edge.
        tap(x + 20, y + 21 + 2 * 18 + 9);
        QVERIFY(!pkit_dropdown_is_open(window));
        QCOMPARE(int(rt_test_local_word(10)), 9);
        QCOMPARE(pkit_dropdown_get_sel(window), 2);
    }

    // The list opens below its box, or above it when set to open upwards.
    void opensInItsDirection_data()
    {
        QTest::addColumn<int>("direction");
        QTest::newRow("down") << 0;
        QTest::newRow("up") << 1;
    }
    void opensInItsDirection()
    {
        QFETCH(int, direction);
        auto* scene = mainScene();
        auto* list = new DropDownListItem;
        list->attr.nDirection = qint16(direction);
        list->attr.nStatusCount = 3;
        list->attr.entries = { DropDownEntry { 0, QStringLiteral("1"), { QStringLiteral("a") } },
            DropDownEntry { 1, QStringLiteral("2"), { QStringLiteral("b") } },
            DropDownEntry { 2, QStringLiteral("3"), { QStringLiteral("c") } } };
        list->buildShape();
        const int x = 300, y = 200;
        list->setPos(x, y);
        scene->addSceneItem(list, 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        pkit_hwin_t window = rt_dropdown_window(0);
        QVERIFY(window != 0);
        const quint32 above = rt_test_pixel(x + 40, y - 30);
        const quint32 below = rt_test_pixel(x + 40, y + 50);
        tap(x + 20, y + 8);
        QVERIFY(pkit_dropdown_is_open(window));
        rt_test_advance(100);
        QCOMPARE(rt_test_pixel(x + 40, y - 30) != above, direction == 1);
        QCOMPARE(rt_test_pixel(x + 40, y + 50) != below, direction == 0);
    }

    // The closed box shows its entry where the alignment puts it: a short
    // text aligned right leaves the left quarter of the box empty.
    void showsItsEntryAligned_data()
    {
        QTest::addColumn<int>("align");
        QTest::addColumn<bool>("inLeftQuarter");
        QTest::newRow("left") << 0 << true;
        QTest::newRow("right") << 1 << false;
    }
    void showsItsEntryAligned()
    {
        QFETCH(int, align);
        QFETCH(bool, inLeftQuarter);
        auto* scene = mainScene();
        auto* list = new DropDownListItem;
        list->attr.style().nAlign = qint16(align);
        list->attr.nStatusCount = 2;
        list->attr.entries = { DropDownEntry { 0, QStringLiteral("0"), { QStringLiteral("W") } },
            DropDownEntry { 1, QStringLiteral("1"), { QStringLiteral("M") } } };
        list->buildShape();
        const int x = 300, y = 200;
        list->setPos(x, y);
        scene->addSceneItem(list, 1);
        const int w = int(list->boundingRect().width());
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        QVERIFY(rt_dropdown_window(0) != 0);
        const quint32 back = rt_test_pixel(x + w / 2, y + 2);
        int marked = 0;
        for (int yy = y + 2; yy < y + 16; ++yy) {
            for (int xx = x + 2; xx < x + w / 4; ++xx)
                marked += rt_test_pixel(xx, yy) != back;
        }
        QCOMPARE(marked > 0, inLeftQuarter);
    }

    // The closed box is as high as the control, its arrow button where the
    // designer draws it; the open list holds whole rows of its font, each
    // with its item's text, none cut at the list's edge.
    void boxAndRowsAsPlaced_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("rowHeight"); // the list font's and 2
        QTest::newRow("12") << 12 << 14;
        QTest::newRow("16") << 16 << 18;
        QTest::newRow("24") << 24 << 26;
        QTest::newRow("32") << 32 << 34;
    }
    void boxAndRowsAsPlaced()
    {
        QFETCH(int, size);
        QFETCH(int, rowHeight);
        auto* scene = mainScene();
        auto* list = new DropDownListItem;
        list->attr.nStatusCount = 6;
        list->attr.entries.clear();
        for (int i = 0; i < 6; ++i)
            list->attr.entries << DropDownEntry { i, QString::number(i),
                { QString("W%1").arg(i) } };
        list->attr.style().nFontSize = qint16(size);
        list->buildShape();
        // placed as a user drags it out: 216 x 45
        list->setScale(1.0);
        list->setTransform(QTransform::fromScale(2.0, 2.5));
        const int x = 300, y = 100;
        list->setPos(x, y);
        scene->addSceneItem(list, 1);
        const QRect placed = list->sceneBoundingRect().toAlignedRect();
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        pkit_hwin_t window = rt_dropdown_window(0);
        QVERIFY(window != 0);
        pkit_rect_t box;
        pkit_window_rect(window, &box);
        // the control's picture, its outline included, is the box
        QCOMPARE(box.y1 - box.y0 + 1, int(rt_u16(rt_part(0), 10)));
        QVERIFY(box.y1 - box.y0 + 1 >= placed.height());
        // the designer's arrow button: (100, 200, 200) right of 84/108
        auto shown = [](int r, int g, int b) {
            return quint32((r >> 3) << 3) << 16 | quint32((g >> 2) << 2) << 8
                | quint32((b >> 3) << 3);
        };
        QCOMPARE(rt_test_pixel(box.x1 - 3, box.y0 + 2), shown(100, 200, 200));
        QVERIFY(rt_test_pixel(box.x0 + placed.width() * 84 / 108 - 6, box.y0 + 2)
            != shown(100, 200, 200));

        tap(box.x0 + 20, box.y0 + 10);
        QVERIFY(pkit_dropdown_is_open(window));
        rt_test_advance(200);
        // the list's frame (grey) runs down its left edge under the box
        const quint32 frame = shown(0x80, 0x80, 0x80);
        int height = 0;
        while (box.y1 + 1 + height < 480 && rt_test_pixel(box.x0, box.y1 + 1 + height) == frame)
            ++height;
        QVERIFY2(height > 2 && (height - 2) % rowHeight == 0,
            qPrintable(QString("a list of %1 pixels").arg(height)));
        const int rows = (height - 2) / rowHeight;
        QVERIFY(rows >= 1 && rows <= 6);
        for (int k = 0; k < rows; ++k) {
            const int top = box.y1 + 2 + k * rowHeight;
            const quint32 back = rt_test_pixel(box.x0 + 2, top + 1);
            int ink = 0;
            for (int yy = top; yy < top + rowHeight; ++yy)
                for (int xx = box.x0 + 2; xx < box.x1 - 12; ++xx)
                    ink += rt_test_pixel(xx, yy) != back;
            QVERIFY2(ink > 0, qPrintable(QString("row %1 shows no text").arg(k)));
        }
    }

    // In a project of two languages the panel shows each list's items in
    // the language it shows, switched by its language register: a list
    // with texts of its own in the second language shows them there, as a
    // list whose first language has those texts shows its own (one without
    // texts of its own in a language shows its first language's there).
    // The closed box and the open list's rows are compared pixel by pixel;
    // a chosen item still writes its value.
    void itemsOfTheLanguageShown()
    {
        auto* scene = mainScene();
        const QStringList first { QStringLiteral("Pump on"), QStringLiteral("Pump off") };
        const QStringList second { QStringLiteral("Pumpe an"), QStringLiteral("Pumpe aus") };
        auto list = [&](const QStringList& texts, int at) {
            auto* l = new DropDownListItem;
            l->attr.addrWord.sText = QStringLiteral("LW%1").arg(10 + at);
            l->attr.addrWord.sNumber = QString::number(10 + at);
            for (int i = 0; i < 2; ++i)
                l->attr.entries[i].sItemTexts = { texts.at(i) };
            l->buildShape();
            l->setPos(100 + 300 * at, 100);
            scene->addSceneItem(l, at + 1);
            return l;
        };
        DropDownListItem* both = list(first, 0);
        for (int i = 0; i < 2; ++i)
            both->attr.entries[i].setText(1, second.at(i));
        list(second, 1);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 2));
        // The list at `at`, whichever part the compile made it.
        auto window = [](int at) {
            for (int part = 0; part < 2; ++part)
                if (qAbs(int(rt_u16(rt_part(part), 4)) - (100 + 300 * at)) < 4)
                    return rt_dropdown_window(part);
            return pkit_hwin_t(0);
        };
        // The box, and the list's rows below it, of the list at `at`.
        auto shown = [](int at, int height) {
            QVector<quint32> px;
            for (int y = 100; y < 100 + height; ++y)
                for (int x = 100 + 300 * at; x < 100 + 300 * at + 104; ++x)
                    px << rt_test_pixel(x, y);
            return px;
        };
        for (int language : { 0, 1, 0 }) {
            LocalWord[4003] = quint16(language);
            rt_test_advance(500);
            QCOMPARE(shown(0, 18) == shown(1, 18), language == 1);
            QVector<quint32> open[2];
            for (int at = 0; at < 2; ++at) {
                tap(100 + 300 * at + 20, 108);
                QVERIFY2(pkit_dropdown_is_open(window(at)),
                    qPrintable(QStringLiteral("list %1, language %2").arg(at).arg(language + 1)));
                rt_test_advance(100);
                open[at] = shown(at, 18 + 2 * 18);
                tap(100 + 300 * at + 20, 108);
                QVERIFY(!pkit_dropdown_is_open(window(at)));
            }
            QCOMPARE(open[0] == open[1], language == 1);
            QVERIFY(open[0] != shown(0, 18 + 2 * 18));
        }
        LocalWord[4003] = 1;
        rt_test_advance(500);
        tap(100 + 20, 108);
        tap(100 + 20, 100 + 21 + 18 + 9);
        QCOMPARE(int(rt_test_local_word(10)), 1);
        QCOMPARE(pkit_dropdown_get_sel(window(0)), 1);
        QCOMPARE(shown(0, 18) == shown(1, 18), false);
    }
};

QTEST_MAIN(TestDropDownRuntime)
#include "tst_dropdownruntime.moc"
