// The recipe table's editing settings as the designer compiles them, used by
// the panel runtime: a touch on a value cell of a table with "Edit recipe" on
// opens the keypad, the typed value goes into the recipe and the cell shows
// it; with editing off the table only shows the values.
#include "base/uilanguage.h"
#include "controls/recipetable/recipetableitem.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include "online_fixture.h"

#include <pkit.h>
#include <rt_actions.h>
#include <rt_bytes.h>
#include <rt_drawers.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace Online;

namespace {

struct Project
{
    SystemParameters sys;
    ProjectSettings settings;
    QVector<ZudDrawScene*> scenes;
    RecipeTableItem* table = nullptr;

    Project()
    {
        bEnglishUi = 1;
        settings.nLanguageCount = 1;
        settings.vLinkPorts.clear();
        startOnMain(sys);
        class RecipeRecord recipe; // the class: the runtime has a record of the name
        recipe.sRecipeName = QStringLiteral("Mix");
        recipe.nRecipeLen = 2;
        recipe.nRecipeTotalNum = 3;
        recipe.recipeNames = { "A", "B", "C" };
        recipe.elementNames = { "x", "y" };
        recipe.values = { { "11", "12" }, { "21", "22" }, { "31", "32" } };
        sys.recipes = { recipe };
        ZudDrawScene* main = scene("Main", 1, 0, QRectF(0, 0, 800, 480), QColor(250, 250, 220));
        table = new RecipeTableItem;
        table->attr.sRecipe = recipe.sRecipeName;
        table->attr.colBack = Qt::white;
        table->attr.colTitleBack = QColor(0xff, 0x66, 0x66);
        table->attr.colTitleText = Qt::blue;
        table->attr.colText = Qt::black;
        table->attr.colGrid = Qt::black;
        table->buildRecipeTableShape(QRectF(300, 200, 400, 200), &sys);
        main->addSceneItem(table, 1);
        scenes << main;
    }
    ~Project() { qDeleteAll(scenes); }
};

QByteArray cell(int row, int col)
{
    char t[64] = { 0 };
    pkit_text_get_text(rt_recipe_cell(row, col), t, sizeof t);
    return QByteArray(t);
}

pkit_rect_t rectOf(pkit_hwin_t h)
{
    pkit_rect_t r = { 0, 0, 0, 0 };
    pkit_window_rect(h, &r);
    return r;
}

void touch(int x, int y)
{
    rt_test_press(x, y);
    rt_test_advance(100);
    rt_test_release();
    rt_test_advance(400);
}

void tapCell(int row, int col)
{
    const pkit_rect_t r = rectOf(rt_recipe_cell(row, col));
    touch((r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2);
}

// The decimal keypad's keys by what they type; '=' is Ent.
bool type(const char* text)
{
    static const struct
    {
        char c;
        int id;
    } k_ids[] = { { '5', 2348 }, { '6', 2349 }, { '7', 2350 }, { '8', 2351 }, { '9', 2352 },
        { '0', 2353 }, { '1', 2354 }, { '2', 2355 }, { '3', 2356 }, { '4', 2357 }, { '=', 2364 } };
    for (const char* c = text; *c; ++c)
        for (const auto& k : k_ids)
            if (k.c == *c) {
                int x = 0, y = 0;
                if (!rt_keypad_key_center(k.id, &x, &y))
                    return false;
                touch(x, y);
            }
    return true;
}

} // namespace

class TestRecipeTableEditing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    // "Edit recipe" on, with or without the keyboard position the dialog
    // offers with a custom keyboard; off: the table is a display.
    void editedOnThePanel_data()
    {
        QTest::addColumn<bool>("allowed");
        QTest::addColumn<bool>("placed");
        QTest::newRow("edit recipe") << true << false;
        QTest::newRow("custom keyboard at a position") << true << true;
        QTest::newRow("edit recipe off") << false << false;
    }
    void editedOnThePanel()
    {
        QFETCH(bool, allowed);
        QFETCH(bool, placed);
        Project p;
        p.table->attr.bAllowEdit = allowed ? 1 : 0;
        if (placed) {
            ZudDrawScene* pad = scene("Pad", 3, 2, QRectF(0, 0, 300, 200), QColor(200, 200, 200));
            p.scenes << pad;
            p.table->attr.bUseCustomKeyboard = 1;
            p.table->attr.sKeyboard = QStringLiteral("003:Pad");
            p.table->attr.bUseKeyboardPos = 1;
            p.table->attr.nKeyboardX = 12;
            p.table->attr.nKeyboardY = 34;
        }
        QTemporaryDir dir;
        QStringList messages;
        QVERIFY2(compile(dir, p.sys, p.settings, p.scenes, {}, &messages),
            qPrintable(messages.join('\n')));
        QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
        rt_test_advance(2000);
        QCOMPARE(cell(1, 1), QByteArray("A"));
        QCOMPARE(cell(1, 3), QByteArray("12"));
        QCOMPARE(int(RWIWord[0]), 0); // recipe A selected

        tapCell(1, 3); // recipe A, value y
        if (!allowed) {
            QVERIFY(rt_keypad_window() == 0);
            QVERIFY(!SystemWindowOpen);
            QCOMPARE(rt_u16(RecipeRecord, 4104 + 2), uint16_t(12));
            return;
        }
        QVERIFY(rt_keypad_window() != 0);
        if (placed) {
            const pkit_rect_t k = rectOf(rt_keypad_window());
            QCOMPARE(QPoint(k.x0, k.y0), QPoint(12, 34));
        }
        QVERIFY(type("345="));
        rt_test_advance(1000);
        QVERIFY(rt_keypad_window() == 0);
        QCOMPARE(cell(1, 3), QByteArray("345"));
        QCOMPARE(rt_u16(RecipeRecord, 4104 + 2), uint16_t(345));
        QCOMPARE(int(RWIWord[2]), 345);
        QCOMPARE(rt_u16(BlockBuffer, 4104 + 2), uint16_t(345));
        // the other values stay
        QCOMPARE(cell(1, 2), QByteArray("11"));
        QCOMPARE(cell(2, 3), QByteArray("22"));
    }
};

QTEST_MAIN(TestRecipeTableEditing)
#include "tst_recipetable.moc"
