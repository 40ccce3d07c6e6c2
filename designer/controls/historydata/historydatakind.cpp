// The history data display's one registration.
#include "controls/historydata/historydatadlg.h"
#include "controls/historydata/historydataitem.h"
#include "editor/createpreconditions.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"

namespace {

// One picture per project language, grown by 2 on every side as the
// record's rectangle is.
ImagePlan historyDataPictures(QGraphicsItem* item, const ImagePlanInput& in)
{
    // For an item of another type this plan goes back as it is, with no steps, nothing to restore
    // and no closing action.
    ImagePlan plan;
    auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
    if (!display)
        return plan;
    // Titles in every language for the pictures; the display keeps its own.
    plan.afterwards = [display, titles = display->languageTitles, items = display->itemTitles,
                          current = display->currentLanguageIndex] {
        // These lists are copies taken when the lambda was made, so whatever the steps do to the
        // display's titles or shown language, its own come back.
        display->languageTitles = titles;
        display->itemTitles = items;
        display->currentLanguageIndex = current;
    };
    // Must stay below the capture above: this call may add title records and item names, and
    // copies taken after it would put the filled-up tables back into the display.
    display->fitLanguageCount(qMax(1, in.languages));
    plan.margin = 2;
    // Each language is switched to before it is rendered, so the pictures come in language order.
    // Three languages give six steps; a count of 0 still gives one picture.
    for (int language = 0; language < qMax(1, in.languages); ++language)
        plan.steps << ImageStep { ImageStep::ShowState, 0, language }
                   << ImageStep { ImageStep::RenderGrown, 0, 0 };
    // The last step of the loop leaves the highest language showing, so the editor's language is
    // switched back on.
    plan.restore << ImageStep { ImageStep::ShowState, 0, in.currentLanguage };
    return plan;
}

// After the data log was edited: one column per sampled item in every
// project language. Language 0 takes the item names as its titles; a new
// language copies the first one's header and gets named, unshown columns.
// A display never set up (no column lists) is left as it is.
void refreshFromDataLog(QGraphicsItem* item, int mode)
{
    auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
    if (!display || mode != 0 || display->itemTitles.isEmpty())
        return;
    const QStringList names = QHistoryDataShowAttr::dataLogItemNames();
    const int items = int(names.size());
    const int languages = QHistoryDataShowAttr::projectLanguageCount();
    // Read before anything is resized: this count, and not the length of a list, decides below
    // which languages are old and which are new. A negative count is taken as 0.
    const int before = qMax(0, int(display->languageCount));
    display->itemTitles.resize(languages);
    // Flags belong to items by position. With flags on, off, on and a log that now has five items,
    // the result is on, off, on, off, off; a shorter log drops the last flags.
    display->itemShown.resize(items);
    const int titles = int(display->languageTitles.size());
    // A copy, not a reference, because the resize below may move the records. Without a record the
    // default titles stand in.
    const HisDataLanguageTitle first
        = titles > 0 ? display->languageTitles.first() : HisDataLanguageTitle();
    display->languageTitles.resize(languages);
    for (int k = titles; k < languages; ++k)
        display->languageTitles[k] = first;
    // Old languages keep their column titles by position; the list is cut, or lengthened with
    // blank entries, to the item count. The lower of the two counts keeps the index inside the
    // resized itemTitles.
    for (int k = 0; k < qMin(languages, before); ++k)
        display->itemTitles[k].resize(items);
    // Only language 0 follows the log's names, so titles translated in the other languages
    // survive. With no old language this is skipped, and the loop over the new ones names language
    // 0 as well.
    if (before > 0 && languages > 0)
        for (int j = 0; j < items; ++j)
            display->itemTitles[0][j].title = names.at(j);
    const QVector<HisDataItemTitle> named = QHistoryDataShowAttr::namedEntries(names);
    // Going from 2 to 4 languages fills lists 2 and 3; when languages were removed or stayed the
    // same, nothing runs.
    for (int k = before; k < languages; ++k)
        display->itemTitles[k] = named;
    display->languageCount = languages;
    // The shown language may just have been dropped: index 3 with 2 languages left becomes 0.
    if (display->currentLanguageIndex >= languages)
        display->currentLanguageIndex = 0;
}

ControlKind historyDataKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindHistoryData;
    kind.panelText = true;
    kind.englishName = "History data display";
    kind.chineseName = "历史数据显示器";
    kind.create = [] { return new QHistoryDataShowAttr; };
    kind.createCommand.precondition = [] { return CreatePreconditions::dataLogs(false); };
    kind.editPrecondition = [] { return CreatePreconditions::dataLogs(false); };
    kind.propertyDialog = runHistoryDataDialog;
    kind.keepsTopLeftOnEdit = true;
    kind.dividers.on = true;
    kind.dividers.textsFollow = true;
    kind.dividers.dates = true;
    kind.dividers.singleRowMovesDates = true;
    kind.dividers.plain = DividerLayout::Columns;
    kind.dividers.withLeadingColumn = DividerLayout::Fixed;
    // Fonts follow a change of panel model alone; for any other reason the display keeps its
    // sizes.
    kind.scaleFonts = [](QGraphicsItem* item, double scale, FontRescale why) {
        auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
        if (display && why == FontRescale::PanelModel)
            display->scaleFonts(scale);
    };
    // The callbacks receive a plain QGraphicsItem, so each one casts; an item of another type
    // compiles to an empty array instead of a record.
    kind.compileRecord = [](QGraphicsItem* item, const ControlCompileInput& in) {
        auto* display = dynamic_cast<QHistoryDataShowAttr*>(item);
        return display ? display->compileRecord(in) : QByteArray();
    };
    kind.refreshProjectData = refreshFromDataLog;
    kind.imagePlan = historyDataPictures;
    kind.projectNeed = ProjectNeed::DataLogs;
    kind.helpTopic = ItemIds::KindHistoryData;
    // Its palette button, Control menu entry and tool bar button.
    kind.palette.buttonName = "btn_hisdataDisplay";
    kind.palette.buttonOrder = 140;
    kind.palette.buttonIcon = ":/blue_24.ico/images/picture/blue24_ico/hisrecdisplay.svg";
    kind.palette.buttonTip = { "History Data Display", "历史数据显示器" };
    kind.palette.caption = { "Historical \nData Display", "历史数据\n显示器" };
    kind.palette.actionName = "action_historyrecord";
    kind.palette.actionIcon = ":/blue_24.ico/images/picture/blue24_ico/hisrecdisplay.svg";
    kind.palette.text = { "History Data Display", "历史数据显示器" };
    kind.palette.toolTip = { "History Data Display", "历史数据显示器" };
    kind.palette.statusTip = { "Historical data", "历史数据" };
    kind.palette.whatsThis = { "Historical data", "历史数据" };
    kind.palette.menuOrder = 90;
    kind.palette.toolBarOrder = 60;
    return kind;
}

// The constant is there for its initializer, which runs during static initialization.
// historyDataKind() must therefore not need a running application or an open project; it stores
// values and callbacks, and those ask for the project when they are called.
const bool registered = ControlKinds::add(historyDataKind());

} // namespace
