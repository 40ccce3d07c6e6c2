// Not a test: pictures of the flow block, move track and QR code dialogs,
// and of a screen with the four controls as the editor shows them.
#include "app/mainwindow.h"
#include "commands_fixture.h"
#include "controls/flowblock/flowblockdlg.h"
#include "controls/movetrack/movetrackdlg.h"
#include "controls/qrcode/qrcodedlg.h"
#include "controls/recipetable/recipetableitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QDir>
#include <QGraphicsView>
#include <QRadioButton>
#include <QSpinBox>
#include <QTemporaryDir>

// Saves four PNG files into the folder named by the first argument, or the current one without it.
// A temporary home and an editor on it come first, then a recipe is put into the session's system
// parameters for the table to draw on later. Each dialog is shown, grabbed and destroyed before
// the next opens. Last, four controls are placed on the editor's scene and grabbed through a view
// of their own.
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    QTemporaryDir home;
    CommandsFixture::Editor editor(home);
    MainWindow* w = editor.window.get();
    RecipeRecord recipe;
    recipe.sRecipeName = QStringLiteral("Mix");
    // The total matches the three recipe names below, so keep the two in step.
    recipe.nRecipeTotalNum = 3;
    recipe.recipeNames = { "Soft", "Hard", "Dry" };
    recipe.elementNames = { "Water", "Salt", "Sugar", "Heat" };
    w->session().systemParameters()->recipes << recipe;

    {
        qFlowBlock dialog(nullptr, w);
        dialog.page->countBox->setValue(5);
        dialog.show();
        // Lets the pending show and layout events run before the grab. The other dialogs and the
        // view do the same.
        app.processEvents();
        dialog.grab().save(out + "/flow-block-dialog.png");
    }
    {
        moveTrackDlg dialog(nullptr, w);
        dialog.show();
        app.processEvents();
        dialog.grab().save(out + "/move-track-dialog.png");
    }
    {
        QRcodeDlg dialog(nullptr, w);
        dialog.show();
        app.processEvents();
        dialog.grab().save(out + "/qr-code-dialog.png");
    }

    ZudDrawScene* scene = editor.scene();
    auto* track = new moveTrackItem;
    track->buildDefaultChildren();
    track->setPos(40, 40);
    scene->addSceneItem(track, 1);
    auto* qr = new QRcodeItem;
    qr->buildDefaultChildren();
    qr->setPos(200, 40);
    scene->addSceneItem(qr, 2);
    auto* flow = new FlowBlockItem;
    flow->attr.sFlowBackColor = QStringLiteral("255+0+0");
    flow->attr.sFlowFrontColor = QStringLiteral("255+255+255");
    flow->attr.sPipeBackColor = QStringLiteral("255+255+255");
    flow->attr.sPipeFrontColor = QStringLiteral("255+255+255");
    flow->attr.nPattern = 5;
    auto* seg = new QRectItem(QRectF(0, 0, 240, 24), nullptr);
    // The segment is named and added to the group before setState() is called, with the colours
    // and pattern already set.
    seg->setName(QStringLiteral("Flow0"));
    flow->addToGroup(seg);
    flow->setPos(360, 80);
    flow->setState(0, 0);
    scene->addSceneItem(flow, 3);
    auto* table = new RecipeTableItem;
    table->attr.colBack = Qt::white;
    table->attr.colTitleBack = QColor(0xFF, 0x66, 0x66);
    table->attr.colTitleText = Qt::blue;
    table->attr.colGrid = Qt::black;
    // The shape is built from the system parameters, so the recipe has to be in them by now. The
    // rectangle starts at y 180, below the positions of the other three controls.
    table->buildRecipeTableShape(QRectF(40, 180, 600, 220), w->session().systemParameters());
    scene->addSceneItem(table, 4);
    // Declared after the editor, so the view is destroyed before the scene it shows.
    QGraphicsView view(scene);
    view.resize(820, 500);
    view.show();
    app.processEvents();
    view.grab().save(out + "/screen-with-controls.png");
    return 0;
}
