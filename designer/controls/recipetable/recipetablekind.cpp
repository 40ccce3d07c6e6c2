// The recipe table's one registration.
#include "controls/recipetable/recipetabledlg.h"
#include "controls/recipetable/recipetableitem.h"
#include "editor/createpreconditions.h"
#include "editor/editorhost.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "project/systemparameters.h"

namespace {

RecipeTableItem* table(QGraphicsItem* item)
{
    return dynamic_cast<RecipeTableItem*>(item);
}

ControlKind recipeTableKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindRecipeTable;
    kind.panelText = true;
    kind.englishName = "Recipe Display";
    kind.chineseName = "配方显示器";
    kind.create = [] { return new RecipeTableItem; };
    kind.createCommand.precondition = [] { return CreatePreconditions::firstRecipeTable(); };
    // A cancelled dialog leaves the placing mode as it was.
    kind.createCommand.keepsModeOnCancel = true;
    kind.propertyDialog = runRecipeTableDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.shapeBuilder = [](QGraphicsItem* item, const QRectF& rect) {
        if (RecipeTableItem* t = table(item))
            t->buildRecipeTableShape(rect);
    };
    // After the recipe definitions changed: the first recipe, drawn anew.
    kind.refreshProjectData = [](QGraphicsItem* item, int mode) {
        RecipeTableItem* t = table(item);
        const SystemParameters* sys = editorHost() ? editorHost()->systemParameters() : nullptr;
        if (!t || mode != 1 || !sys)
            return;
        if (!sys->recipes.isEmpty())
            t->attr.sRecipe = sys->recipes.first().sRecipeName;
        t->buildRecipeTableShape(t->sceneBoundingRect());
    };
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        // Only a panel model change scales its fonts; keyboards leave them.
        if (why != FontRescale::PanelModel)
            return;
        RecipeTableItem* t = table(item);
        bool ok = false;
        const int size = t ? t->attr.sFontSize.toInt(&ok) : 0;
        if (!ok || scale <= 0)
            return;
        t->attr.sFontSize = QString::number(RecipeTableItem::fitFontSize(int(size / scale)));
    };
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        RecipeTableItem* t = table(item);
        return t ? t->compileRecord(in) : QByteArray();
    };
    // The custom keyboard its cells open while the user may edit them.
    kind.sceneReferences = [](QGraphicsItem* item) {
        RecipeTableItem* t = table(item);
        if (!t || !t->attr.bAllowEdit || !t->attr.bUseCustomKeyboard)
            return QList<SceneReference>();
        SceneReference r;
        r.name = &t->attr.sKeyboard;
        r.target = SceneReference::Target::Keyboard;
        return QList<SceneReference> { r };
    };
    // The panel draws the table itself over its whole rectangle and shows no
    // picture of it: the control takes its slot without one.
    kind.imagePlan = [](QGraphicsItem*, const ImagePlanInput&) { return ImagePlan {}; };
    kind.projectNeed = ProjectNeed::OneRecipeTable;
    kind.helpTopic = ItemIds::KindRecipeTable;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn__recipetable";
    kind.palette.buttonOrder = 150;
    kind.palette.buttonIcon = ":/standardtool/images/picture/blue24_ico/Recipe view.svg";
    kind.palette.caption = { "Recipe \nDisplay", "配方\n显示器" };
    kind.palette.actionName = "action_recipetable";
    kind.palette.actionIcon = ":/standardtool/images/picture/blue24_ico/Recipe view.svg";
    kind.palette.text = { "Recipe Data Display", "配方数据显示器" };
    kind.palette.toolTip = { "Recipe Data Display", "配方数据显示器" };
    kind.palette.menuOrder = 140;
    kind.palette.toolBarOrder = 210;
    return kind;
}

const bool registered = ControlKinds::add(recipeTableKind());

} // namespace
