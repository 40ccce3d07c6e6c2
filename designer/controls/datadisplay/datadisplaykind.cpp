// The data display's registrations: one per form, one class.
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluedlg.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// Its look, and the numeric display's low and high colours when the panel
// colours data beyond its limits.
ImagePlan displayPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    ImagePlan plan;
    auto* display = dynamic_cast<DataDisplayItem*>(item);
    if (!display)
        return plan;
    const ImageStep render { ImageStep::Render, 0, 0 };
    plan.steps << ImageStep { ImageStep::ShowLook, 0, 0 } << render;
    // The high and low looks of a numeric display: for a model that colours
    // every display by its range, or a display whose range display is on.
    if (display->kindId() == ItemIds::KindDataDisplay
        && (in.dataHighLow
            || (display->nDisplayKind == DataDisplayItem::Numeric
                && display->numericAttr.bRangeShow)))
        plan.steps << ImageStep { ImageStep::ShowLook, 1, 0 } << render
                   << ImageStep { ImageStep::ShowLook, 2, 0 } << render;
    plan.restore << ImageStep { ImageStep::ShowState, display->currentState(), 0 };
    return plan;
}

// The custom keyboard an entry of the numeric or text form opens in place of
// the panel's keypad.
QList<SceneReference> keyboardReferences(QGraphicsItem* item)
{
    auto* display = dynamic_cast<DataDisplayItem*>(item);
    QString* keyboard = nullptr;
    if (display && display->nDisplayKind == DataDisplayItem::Numeric
        && display->numericAttr.bUseKeyBoard)
        keyboard = &display->numericAttr.sKeyBoard;
    else if (display && display->nDisplayKind == DataDisplayItem::Ascii
        && display->asciiAttr.bUseKeyBoard)
        keyboard = &display->asciiAttr.sKeyBoard;
    if (!keyboard)
        return {};
    SceneReference r;
    r.name = keyboard;
    r.target = SceneReference::Target::Keyboard;
    return { r };
}

ControlKind dataDisplayKind(int code, const char* english, const char* chinese)
{
    ControlKind kind;
    kind.code = code;
    kind.panelText = true;
    kind.englishName = english;
    kind.chineseName = chinese;
    kind.create = [] { return new DataDisplayItem; };
    kind.afterProjectLoad = AfterLoad::StateLang0;
    kind.afterLibraryLoad = AfterLoad::StateLang0;
    kind.propertyDialog = runDataDisplayDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* display = dynamic_cast<DataDisplayItem*>(item);
        return display ? display->compileRecord(in) : QByteArray();
    };
    // Every form keeps both entry macros, the one not shown for when the
    // form is changed back.
    kind.macroReferences = [](QGraphicsItem* item) {
        auto* display = dynamic_cast<DataDisplayItem*>(item);
        return display
            ? QList<QString*> { &display->numericAttr.sMacroName, &display->asciiAttr.sMacroName }
            : QList<QString*>();
    };
    kind.imagePlan = displayPictures;
    // A panel model change and a keyboard's property dialog snap onto the
    // list without bounds; a keyboard's fitting keeps the numeric display
    // within its range.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* display = dynamic_cast<DataDisplayItem*>(item);
        if (!display)
            return;
        if (why == FontRescale::Keyboard)
            display->fitKeyboardFonts(scale);
        else if (why == FontRescale::KeyboardImport)
            display->fitImportedFonts(scale);
        else
            display->snapFonts(scale);
    };
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* display = dynamic_cast<DataDisplayItem*>(item))
            display->updatePicturePaths();
    };
    kind.helpTopic = code;
    return kind;
}

QString screenText(int screen, const char* name)
{
    return QStringLiteral("画面") + QString::number(screen) + QString::fromUtf8(name);
}

bool registerDataDisplays()
{
    ControlKind numeric = dataDisplayKind(ItemIds::KindDataDisplay, "Data display", "数值显示器");
    numeric.sceneReferences = keyboardReferences;
    // Older files store the numeric display under its former number.
    numeric.oldCodes = { { ItemIds::KindDataDisplayOld, false, false } };
    // The numeric display's palette button, menu entry and tool bar button
    // make every form of the display.
    numeric.palette.buttonName = "btn_dataDisplay";
    numeric.palette.buttonOrder = 10;
    numeric.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/datahisplay.svg";
    numeric.palette.buttonTip = { "Numeric Display", "数值显示" };
    numeric.palette.caption = { "Numeric\nDisplay", "数值显示" };
    numeric.palette.actionName = "dataplay";
    numeric.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/datahisplay.svg";
    numeric.palette.text = { "Numeric Display", "数据显示" };
    numeric.palette.toolTip = { "Numeric Display", "数值显示" };
    numeric.palette.statusTip = { "Numeric Display", "数值显示" };
    numeric.palette.whatsThis = { "Numeric Display", "数值显示" };
    numeric.palette.menuOrder = 40;
    numeric.palette.toolBarOrder = 10;
    numeric.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Value Display", "数值显示"); };
    // Macro find lists a numeric or ASCII display only while it takes input.
    numeric.macroFindText = [](const QItemGroup* item, int s) {
        auto* display = dynamic_cast<const DataDisplayItem*>(item);
        return display && display->numericAttr.bAllowInput ? screenText(s, "数值显示器")
                                                           : QString();
    };
    ControlKind ascii
        = dataDisplayKind(ItemIds::KindDataDisplayText, "ASCII display", "ASCII显示器");
    ascii.sceneReferences = keyboardReferences;
    ascii.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("ASCII Display", "ASCII显示"); };
    ascii.macroFindText = [](const QItemGroup* item, int s) {
        auto* display = dynamic_cast<const DataDisplayItem*>(item);
        return display && display->asciiAttr.bAllowInput ? screenText(s, "ASCII显示器") : QString();
    };
    return ControlKinds::add(numeric) && ControlKinds::add(ascii)
        && ControlKinds::add(
            dataDisplayKind(ItemIds::KindDataDisplayTime, "Date/time display", "日期/时间显示器"));
}

const bool registered = registerDataDisplays();

} // namespace
