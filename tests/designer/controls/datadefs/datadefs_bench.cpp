// Timings of the definition dialogs at their limits: the recipe table of
// 200 recipes of 512 words and the bit alarm zone of 511 alarms, beside the
// floor: a plain table widget of the recipe table's size filled with the
// same texts.
#include "../../shared/stagedprogram.h"
#include "controls/datadefs/bitalarmdialog.h"
#include "controls/datadefs/recipedialog.h"
#include "datadefs_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextStream>

namespace {

// Gives the milliseconds since the last start and restarts the timer, so calls in a row give the
// time of each step and not a running total. The timer must have been started before.
double ms(QElapsedTimer& t)
{
    const double v = t.nsecsElapsed() / 1e6;
    t.restart();
    return v;
}

} // namespace

// Prints timings, or with "--shots" saves pictures and returns before anything is timed. Question
// boxes are answered by the fixture, so no run waits for a user.
int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QApplication app(argc, argv);
    QTextStream out(stdout);
    DefinitionFixture f;
    // "--shots <folder>": pictures of the dialogs as a user sees them.
    if (argc == 3 && QByteArray(argv[1]) == "--shots") {
        const QString folder = QString::fromLocal8Bit(argv[2]);
        BitAlarmSet& bits = f.system.bitAlarms;
        bits.nReadLen = 12;
        bits.jumpScreens = QStringList(12, QStringLiteral("未使用"));
        bits.backScreens = bits.jumpScreens;
        // Set after the copy to backScreens, so only the jump screens of alarm 2 differ.
        bits.jumpScreens[2] = QStringLiteral("Alarms");
        // Alarms 1, 4, 7 and 10 are off, so the picture shows both states of the use box.
        for (int i = 0; i < 12; ++i)
            bits.messages.append(
                { quint8(i % 3 != 1), QStringLiteral("Motor %1 overload").arg(i) });
        BitAlarmDialog bitDialog(nullptr, &bits, f.project);
        bitDialog.show();
        // Lets the shown dialog handle its pending layout and paint events before it is grabbed.
        app.processEvents();
        bitDialog.grab().save(folder + QStringLiteral("/bitalarms.png"));
        RecipeRecord recipe;
        recipe.sRecipeName = QStringLiteral("Dough");
        recipe.nRecipeLen = 6;
        recipe.nRecipeTotalNum = 4;
        recipe.recipeNames = { "Bread", "Pizza", "Cake", "Pie" };
        recipe.elementNames = { "Flour", "Water", "Salt", "Yeast", "Sugar", "Minutes" };
        // Values are held recipe by recipe, and each one tells its place: recipe 1, element 2 is
        // 100 * 2 + 7 * 2 = 214.
        for (int c = 0; c < 4; ++c) {
            QStringList v;
            for (int e = 0; e < 6; ++e)
                v.append(QString::number(100 * (c + 1) + 7 * e));
            recipe.values.append(v);
        }
        RecipePropertyDialog recipeDialog(nullptr, &recipe, -1, f.project);
        recipeDialog.show();
        app.processEvents();
        recipeDialog.grab().save(folder + QStringLiteral("/recipe-general.png"));
        recipeDialog.findChild<QTabWidget*>(QStringLiteral("tabWidget"))->setCurrentIndex(1);
        app.processEvents();
        recipeDialog.grab().save(folder + QStringLiteral("/recipe-table.png"));
        return 0;
    }
    RecipeRecord r;
    r.sRecipeName = QStringLiteral("Big");
    r.nRecipeLen = 512;
    r.nRecipeTotalNum = 200;
    for (int c = 0; c < 200; ++c) {
        r.recipeNames.append(QStringLiteral("R%1").arg(c));
        QStringList column;
        // The remainder keeps each value within 0 to 65535; recipe 128 starts at 0 again, as 128 *
        // 512 = 65536.
        for (int e = 0; e < 512; ++e)
            column.append(QString::number((c * 512 + e) % 65536));
        r.values.append(column);
    }
    QElapsedTimer t;
    t.start();
    {
        // "open" covers the constructor alone, as the dialog is never shown.
        RecipePropertyDialog d(nullptr, &r, -1, f.project);
        out << "recipe 200 x 512: open " << ms(t) << " ms";
        d.findChild<QSpinBox*>(QStringLiteral("nRecipeTotalNum"))->setValue(199);
        out << ", total to 199 " << ms(t) << " ms";
        d.findChild<QSpinBox*>(QStringLiteral("nRecipeLen"))->setValue(511);
        out << ", length to 511 " << ms(t) << " ms";
        d.accept();
        out << ", OK " << ms(t) << " ms\n";
    }
    // Keeps the closing of the recipe dialog out of the floor's time.
    t.restart();
    {
        QTableWidget plain(512, 200);
        // The same numbers as in the recipes, with elements as rows and recipes as columns.
        for (int c = 0; c < 200; ++c)
            for (int e = 0; e < 512; ++e)
                plain.setItem(e, c, new QTableWidgetItem(QString::number((c * 512 + e) % 65536)));
        out << "floor: a plain 512 x 200 table filled " << ms(t) << " ms\n";
    }
    BitAlarmSet& z = f.system.bitAlarms;
    z.nReadLen = 511;
    for (int i = 0; i < 511; ++i)
        z.messages.append({ 1, QStringLiteral("alarm %1").arg(i) });
    // Leaves the filling of the 511 messages out of the opening time.
    t.restart();
    BitAlarmDialog d(nullptr, &z, f.project);
    out << "bit alarms 511: open " << ms(t) << " ms";
    auto* count = d.findChild<QComboBox*>(QStringLiteral("nReadLen"));
    // The index equals the number of alarms, so this drops the last alarm and the next line adds
    // one again; both are timed as one step.
    count->setCurrentIndex(510);
    count->setCurrentIndex(511);
    out << ", count 511 -> 510 -> 511 " << ms(t) << " ms";
    d.accept();
    out << ", OK " << ms(t) << " ms\n";
    return 0;
}
