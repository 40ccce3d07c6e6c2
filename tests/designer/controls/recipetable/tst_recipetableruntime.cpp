// A recipe table compiled with the project's recipe and run by the panel
// runtime: its cells show the recipe's titles and values.
#include "base/uilanguage.h"
#include "controls/recipetable/recipetableitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "project/systemparameters.h"
#include "shared/panelrun_fixture.h"

#include <rt_drawers.h>
#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

// Runs compiled recipe tables in the panel runtime and reads back the text of single cells through
// cell(). Each test puts a table on the main scene, compiles and starts it with a callback that
// adds the recipe to the system parameters, advances the runtime's time and only then looks at the
// cells. The runtime is shared by the tests, so cleanup() stops it after each one.
QByteArray cell(int row, int col)
{
    // The zeroed buffer makes a cell that writes nothing read as an empty text.
    char t[64] = { 0 };
    pkit_text_get_text(rt_recipe_cell(row, col), t, sizeof t);
    return QByteArray(t);
}

} // namespace

class TestRecipeTableRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // QtTest calls this after each data row too, so the rows of valuesShowAsTyped start from a
    // stopped runtime.
    void cleanup() { rt_test_stop(); }

    void cellsShowTheRecipe()
    {
        auto* scene = mainScene();
        auto* table = new RecipeTableItem;
        // The table finds its recipe by this name, which has to match the sRecipeName set in the
        // callback below.
        table->attr.sRecipe = QStringLiteral("Mix");
        table->attr.colText = Qt::black;
        table->attr.colTitleText = Qt::blue;
        table->attr.colBack = Qt::white;
        table->attr.colTitleBack = QColor(0xFF, 0x66, 0x66);
        table->attr.colGrid = Qt::black;
        // The frame alone gives the panel the table's rectangle.
        table->addToGroup(new QRectItem(QRectF(20, 20, 600, 300), nullptr));
        scene->addSceneItem(table, 1);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1, [](SystemParameters& sys) {
            RecipeRecord r;
            r.sRecipeName = QStringLiteral("Mix");
            r.nRecipeLen = 2;
            r.nRecipeTotalNum = 2;
            r.recipeNames = { "Soft", "Hard" };
            r.elementNames = { "Water", "Salt" };
            // One inner list per set, in the order of the element names: Soft has 10 and 20, Hard
            // has 30 and 40.
            r.values = { { "10", "20" }, { "30", "40" } };
            sys.recipes << r;
        }));
        rt_test_advance(600);
        // Row 0 holds the titles and column 1 the set names, so a value sits one row and two
        // columns further on: cell(2, 3) is values[1][1], the 40 of Hard and Salt.
        QCOMPARE(cell(0, 1), QByteArray("Mix"));
        QCOMPARE(cell(0, 2), QByteArray("Water"));
        QCOMPARE(cell(1, 1), QByteArray("Soft"));
        QCOMPARE(cell(1, 2), QByteArray("10"));
        QCOMPARE(cell(2, 3), QByteArray("40"));
    }

    // A float recipe shows its values as the recipe dialog took them, up to
    // the four decimals it admits; the whole-number types as they are.
    void valuesShowAsTyped_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("shown");
        // 12.6 has no exact binary form, so the shown text depends on rounding.
        QTest::newRow("float with a decimal") << 4 << "12.6" << QByteArray("12.6");
        QTest::newRow("float, four decimals") << 4 << "-123.4567" << QByteArray("-123.4567");
        QTest::newRow("float, below one") << 4 << "-0.25" << QByteArray("-0.25");
        // A whole number must come back without a decimal point or trailing zeros.
        QTest::newRow("float, whole") << 4 << "3" << QByteArray("3");
        QTest::newRow("float, zero") << 4 << "0" << QByteArray("0");
        // The lowest 16-bit signed value; read as unsigned it would show 32768.
        QTest::newRow("16-bit signed") << 2 << "-32768" << QByteArray("-32768");
        // The highest 32-bit unsigned value; read as signed it would show -1.
        QTest::newRow("32-bit unsigned") << 1 << "4294967295" << QByteArray("4294967295");
    }
    void valuesShowAsTyped()
    {
        QFETCH(int, type);
        QFETCH(QString, typed);
        QFETCH(QByteArray, shown);
        auto* scene = mainScene();
        auto* table = new RecipeTableItem;
        table->attr.sRecipe = QStringLiteral("Mix");
        table->attr.colText = Qt::black;
        table->attr.colBack = Qt::white;
        table->addToGroup(new QRectItem(QRectF(20, 20, 600, 300), nullptr));
        scene->addSceneItem(table, 1);
        QTemporaryDir dir;
        // type and typed are captured by reference and live until the end of the test, beyond this
        // call.
        QVERIFY(compileAndStart(dir, { scene }, 1, [&](SystemParameters& sys) {
            RecipeRecord r;
            r.sRecipeName = QStringLiteral("Mix");
            r.nDataType = type;
            r.nRecipeLen = 1;
            r.nRecipeTotalNum = 1;
            r.recipeNames = { "Soft" };
            r.elementNames = { "Water" };
            r.values = { { typed } };
            sys.recipes << r;
        }));
        rt_test_advance(600);
        // With one set and one element, the only value is in row 1, column 2.
        QCOMPARE(cell(1, 2), shown);
    }
};

QTEST_MAIN(TestRecipeTableRuntime)
#include "tst_recipetableruntime.moc"
