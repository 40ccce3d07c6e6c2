/*
 * Decides whether a project is fit to compile and gives the reason against it as a message with
 * its box and scene. run() walks the scenes once, returning at the first breach of a per-scene
 * limit while it tallies recipe displays and alarm controls, and judges those project-wide tallies
 * only after the walk. checkStartScreens() instead tests both configured names and can collect a
 * message for each. The language count lent to a scene during the walk is put back when its turn
 * ends.
 */
#include "compiler/projectchecks.h"

#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <algorithm>

namespace {

// A %1 in either text stays in place until the caller fills it with arg().
QString tr(bool english, const char* en, const char* zh)
{
    return QString::fromUtf8(english ? en : zh);
}

// A scene of -1 marks a failure of the whole project, with no single scene to show.
ProjectCheckResult failure(ProjectCheckResult::Box box, const QString& text, int scene = -1)
{
    ProjectCheckResult r;
    r.ok = false;
    r.box = box;
    r.text = text;
    r.sceneIndex = scene;
    return r;
}

} // namespace

namespace ProjectChecks {

ProjectCheckResult run(const QVector<ZudDrawScene*>& scenes, const SystemParameters& sys,
    const ProjectSettings& settings, int maxControl, bool english)
{
    if (scenes.size() > kMaxScenes)
        return failure(ProjectCheckResult::Information, SceneListRules::sceneLimitMessage(english));
    // A model limit above what a scene's records can count is cut down here, and the message then
    // quotes the reduced number.
    maxControl = qMin(maxControl, kMaxSceneRecords);
    int recipeDisplays = 0;
    QList<int> alarmKinds;
    for (int s = 0; s < scenes.size(); ++s) {
        ZudDrawScene* scene = scenes.at(s);
        if (!scene)
            continue;
        int controls = 0;
        // Which static texts are controls follows these settings.
        struct Languages
        {
            ZudDrawScene* scene;
            // Kept so that the destructor restores it on each way out of this iteration, the early
            // failure returns included.
            int before;
            ~Languages() { scene->m_compileLanguages = before; }
        } languages { scene, scene->m_compileLanguages };
        // Must be set before the controls are counted; a language count of 0 is treated as 1.
        scene->m_compileLanguages = qMax(1, int(settings.nLanguageCount));
        const auto items = scene->compileItems();
        for (QGraphicsItem* item : items) {
            if (item->type() != ItemIds::GroupType)
                continue;
            // A control counts when it gets its record, as the compile's
            // own count does.
            if (!scene->isCompiledControl(item))
                continue;
            // Counted before the limit test: with a limit of 100 the 100th control passes and the
            // 101st fails at once.
            ++controls;
            const ControlKind* kind = ControlKinds::of(item);
            bool historyMark = false;
            switch (kind->projectNeed) {
            case ProjectNeed::None:
                break;
            case ProjectNeed::Alarms:
                // Each kind is kept once, however many such controls exist, so the warning does
                // not repeat its name.
                if (!alarmKinds.contains(kind->code))
                    alarmKinds.append(kind->code);
                break;
            case ProjectNeed::OneRecipeTable:
                ++recipeDisplays;
                break;
            case ProjectNeed::DataLogs:
                // Only noted here; the count limits below are tested first, so a control that
                // breaks both rules is reported for the count.
                historyMark = sys.dataLogs.isEmpty();
                break;
            }
            const QString head = QStringLiteral("[ ") + scene->m_name + QStringLiteral(" ]");
            // Kind 0 is a screen and kind 1 a window; a scene of another kind has no count limit
            // here.
            if (scene->m_sceneKind == 0 && controls > maxControl)
                return failure(ProjectCheckResult::Information,
                    head
                        + tr(english,
                            "screen can't have more than %1 items, please delete some items",
                            "画面，控件数量不能大于%1个，请删除一些控件")
                              .arg(maxControl),
                    s);
            if (scene->m_sceneKind == 1 && controls > kMaxWindowControls)
                return failure(ProjectCheckResult::Information,
                    head
                        + tr(english,
                            "window can't have more than %1 items, please delete some items",
                            "窗口，控件数量不能大于%1个，请删除一些控件")
                              .arg(kMaxWindowControls),
                    s);
            if (historyMark)
                return failure(ProjectCheckResult::Information,
                    tr(english,
                        "Data collection is not established, and historical data displays and "
                        "historical trend graphs cannot be used. Please delete and retry.",
                        "数据采集没有建立，不能使用历史数据显示器和历史趋势图，请删除后重试"),
                    s);
        }
    }
    // The totals span all scenes, so the failures from here on carry no scene index.
    if (sys.recipes.isEmpty() && recipeDisplays > 0)
        return failure(ProjectCheckResult::Critical,
            tr(english, "The recipe does not exist, please delete the formula display!",
                "配方不存在，请删除配方显示器！"));
    // With recipes present, no display or one passes; two fail, with 2 put into the message.
    if (!sys.recipes.isEmpty() && recipeDisplays > 1)
        return failure(ProjectCheckResult::Critical,
            tr(english,
                "There can only be 1 recipe display, there are %1 in this configuration. Please "
                "delete the excess recipe displays",
                "配方显示器只能存在1个，该组态有%1个，请删除多余配方显示器")
                .arg(recipeDisplays));
    // A read length other than 0 in either alarm table is enough to let the alarm controls pass.
    if (sys.bitAlarms.nReadLen == 0 && sys.condAlarms.nReadLen == 0) {
        // The kinds named in their order.
        std::sort(alarmKinds.begin(), alarmKinds.end());
        QString names;
        // Codes met as 9, 4, 9 were stored as 9, 4 and are named as 4, then 9.
        for (int code : std::as_const(alarmKinds)) {
            const ControlKind* kind = ControlKinds::find(code);
            names += QStringLiteral(" ")
                + QString::fromUtf8(english ? kind->englishName : kind->chineseName);
        }
        if (!names.isEmpty())
            return failure(ProjectCheckResult::Warning,
                tr(english,
                    "Both bit alarm and condition alarm do not exist. Please delete the %1 control",
                    "位报警和条件报警都不存在,请删除%1控件")
                    .arg(names));
    }
    return {};
}

// Names must match exactly, case included, and the name of a window does not count. errors may be
// null when only the verdict is wanted.
bool checkStartScreens(const QVector<ZudDrawScene*>& scenes, const SystemParameters& sys,
    QStringList* errors, bool english)
{
    QStringList screens;
    for (ZudDrawScene* scene : scenes) {
        if (scene && scene->m_sceneKind == 0)
            screens.append(scene->m_name);
    }
    bool ok = true;
    // The name matters only while its feature is switched on. The result is not returned yet, so a
    // wrong screen saver is reported in the same call.
    if (sys.bInitScene && !screens.contains(sys.sInitScene)) {
        ok = false;
        if (errors)
            errors->append(tr(english,
                "Project Manager: Display Settings: the start logo screen number is wrong",
                "工程管理器:显示设置 启动logo画面号错误"));
    }
    if (sys.bScreensaver && !screens.contains(sys.sScreensaver)) {
        ok = false;
        if (errors)
            errors->append(tr(english,
                "Project Manager: Display Settings: the screen saver screen number is wrong",
                "工程管理器:显示设置 待机画面号错误"));
    }
    return ok;
}

// A configured name is returned without testing that such a screen exists, and whether or not
// bInitScene is set. With no screen at all the result is a null string.
QString initialScreen(const QVector<ZudDrawScene*>& scenes, const SystemParameters& sys)
{
    if (!sys.sInitScene.isEmpty())
        return sys.sInitScene;
    for (ZudDrawScene* scene : scenes) {
        if (scene && scene->m_sceneKind == 0)
            return scene->m_name;
    }
    return QString();
}

} // namespace ProjectChecks
