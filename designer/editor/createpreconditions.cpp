/*
 * Checks whether the project allows a control to be created or copied, and tells the user when it
 * does not. The checks returning bool show their own message and answer false on refusal;
 * controlLimitMessage() just returns the text, empty when nothing is refused, and
 * roomForControls() turns that into a prompt. Project data comes through the editor host, and the
 * data log, alarm and first recipe table checks refuse when it gives no system parameters.
 */
#include "editor/createpreconditions.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

namespace CreatePreconditions {

namespace {

using UiLanguage::pick;

void tell(QMessageBox::Icon icon, const QString& title, const QString& text)
{
    PromptRequest request;
    request.icon = icon;
    request.title = title;
    request.text = text;
    request.buttonTexts[QMessageBox::Ok] = pick("OK", "确定");
    Prompter::ask(editorHost() ? editorHost()->dialogParent() : nullptr, request);
}

// Null without an editor host, so callers test the pointer before reading from it.
const SystemParameters* parameters()
{
    return editorHost() ? editorHost()->systemParameters() : nullptr;
}

void tellRecipeTableExists()
{
    tell(QMessageBox::Warning, pick("Tips", "提示"),
        pick("Recipe display already exists and can only create one of the configuration.",
            "配方显示器已存在且一个组态只能创建一个"));
}

} // namespace

bool dataLogs(bool warningBox)
{
    if (parameters() && !parameters()->dataLogs.isEmpty())
        return true;
    // warningBox changes the icon and wording of the message, not the outcome.
    if (warningBox)
        tell(QMessageBox::Warning, QStringLiteral("PanelWeft"),
            pick("Data collection has not been established!", "未建立数据采集！"));
    else
        tell(QMessageBox::Information, QStringLiteral("PanelWeft"),
            pick("Haven't set up the data collection", "没有设置数据采集"));
    return false;
}

bool alarms(const char* englishTitle, const char* chineseTitle)
{
    // One kind of alarm is enough: the refusal needs both lists empty, or no parameters.
    const SystemParameters* p = parameters();
    if (p && (!p->bitAlarms.messages.isEmpty() || !p->condAlarms.records.isEmpty()))
        return true;
    tell(QMessageBox::Warning, pick(englishTitle, chineseTitle),
        pick("Both bit alarm and condition alarm do not exist", "位报警和条件报警都不存在"));
    return false;
}

bool firstRecipeTable()
{
    const SystemParameters* p = parameters();
    if (!p || p->recipes.isEmpty()) {
        tell(QMessageBox::Warning, pick("Tips", "提示"),
            pick("Recipe does not exist, please create a formula first",
                "配方不存在，请先创建配方"));
        return false;
    }
    // A table already in the project refuses a second one; a project without recipes has been
    // turned away before this.
    if (editorHost() && editorHost()->recipeTableCount() != 0) {
        tellRecipeTableExists();
        return false;
    }
    return true;
}

bool copiesNoRecipeTable(const QList<QGraphicsItem*>& items)
{
    // One recipe table among the items is enough to refuse, whatever the project's own count.
    if (ItemIds::countRecipeTables(items) == 0)
        return true;
    tellRecipeTableExists();
    return false;
}

QString controlLimitMessage(ZudDrawScene* scene, int adding)
{
    if (!scene || adding <= 0 || scene->m_sceneKind == 2)
        return {};
    int limit = kMaxWindowControls;
    if (scene->m_sceneKind == 0) {
        const ProjectSettings* settings = editorHost() ? editorHost()->projectSettings() : nullptr;
        // Kind 0 takes its limit from the panel model; without settings, or with a limit of 0 or
        // less, nothing is refused and the script check below is passed over too.
        limit = settings ? editorHost()->panelModel(settings->sPanelModel).maxControl : 0;
        if (limit <= 0)
            return {};
        limit = qMin(limit, kMaxSceneRecords);
    }
    const int counted = scene->countedControls(scene->compileItems());
    const bool screen = scene->m_sceneKind == 0;
    // The limit is inclusive: with a limit of 100 and 95 counted, adding 5 goes on to the record
    // check, while adding 6 is refused with the message at the end.
    if (counted + adding <= limit) {
        // The scene's script bindings take records of the same 255.
        const int scripts = int(scene->m_scripts.size());
        if (recordsHold(counted + adding, scripts))
            return {};
        // arg() fills the lowest numbered marker left, so the calls must follow the order %1 to
        // %5.
        return pick("A screen or window holds at most %1 control and script records: [ %2 ] has "
                    "%3 controls and %4 scripts, and %5 more controls would pass that.",
            "一个画面或窗口最多%1个控件和脚本记录：[ %2 "
            "]已有%3个控件和%4个脚本，再增加%5个控件将超出。")
            .arg(kMaxSceneRecords)
            .arg(scene->m_name)
            .arg(counted)
            .arg(scripts)
            .arg(adding);
    }
    return pick(screen ? "A screen holds at most %1 controls: [ %2 ] has %3, and %4 more would "
                         "pass that."
                       : "A window holds at most %1 controls: [ %2 ] has %3, and %4 more would "
                         "pass that.",
        screen ? "一个画面最多%1个控件：[ %2 ]已有%3个，再增加%4个将超出。"
               : "一个窗口最多%1个控件：[ %2 ]已有%3个，再增加%4个将超出。")
        .arg(limit)
        .arg(scene->m_name)
        .arg(counted)
        .arg(adding);
}

bool roomForControls(ZudDrawScene* scene, int adding)
{
    const QString refusal = controlLimitMessage(scene, adding);
    if (refusal.isEmpty())
        return true;
    tell(QMessageBox::Warning, QStringLiteral("PanelWeft"), refusal);
    return false;
}

} // namespace CreatePreconditions
