#include "compiler/projectchecks.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qvisableitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

namespace {

enum class Counts { No, Yes, AlarmDisplay, AlarmBar, HistoryAlarm, Recipe, History, StaticText };

Counts classify(int kind)
{
    switch (kind) {
    case 10:
    case 11:
    case 12:
    case 14:
    case 15:
    case 16:
    case 17:
    case 21:
    case 33:
    case 34:
    case 35:
    case 38:
    case 39:
    case 40:
    case 50:
    case 51:
    case 52:
    case 113:
        return Counts::Yes;
    case 18:
        return Counts::AlarmDisplay;
    case 19:
        return Counts::AlarmBar;
    case 20:
        return Counts::HistoryAlarm;
    case 30:
        return Counts::Recipe;
    case 32:
    case 47:
        return Counts::History;
    case 28:
        return Counts::StaticText;
    default:
        return Counts::No;
    }
}

QString tr(bool english, const char* en, const char* zh)
{
    return QString::fromUtf8(english ? en : zh);
}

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
        return failure(ProjectCheckResult::Information,
            tr(english, "Only 200 screens and windows are supported at most.",
                "最多只支持200个画面和窗口"));
    int alarmDisplays = 0, alarmBars = 0, historyAlarms = 0, recipeDisplays = 0;
    const bool oneLanguage = settings.nLanguageCount == 1;
    for (int s = 0; s < scenes.size(); ++s) {
        ZudDrawScene* scene = scenes.at(s);
        if (!scene)
            continue;
        int controls = 0;
        const auto items = scene->topLevelItems();
        for (QGraphicsItem* item : items) {
            if (item->type() != ItemIds::GroupType)
                continue;
            auto* group = dynamic_cast<QItemGroup*>(item);
            if (!group)
                continue;
            bool historyMark = false;
            switch (classify(group->kindId())) {
            case Counts::No:
                break;
            case Counts::Yes:
                ++controls;
                break;
            case Counts::AlarmDisplay:
                ++controls;
                ++alarmDisplays;
                break;
            case Counts::AlarmBar:
                ++controls;
                ++alarmBars;
                break;
            case Counts::HistoryAlarm:
                ++controls;
                ++historyAlarms;
                break;
            case Counts::Recipe:
                ++controls;
                ++recipeDisplays;
                break;
            case Counts::History:
                ++controls;
                historyMark = sys.dataLogs.isEmpty();
                break;
            case Counts::StaticText: {
                const auto* visable = dynamic_cast<const QVisableItem*>(item);
                const bool shown = visable && visable->securityProperty().bVisable;
                if (!oneLanguage || shown)
                    ++controls;
                break;
            }
            }
            const QString head = QStringLiteral("[ ") + scene->m_name + QStringLiteral(" ]");
            if (scene->m_sceneKind == 0 && controls > maxControl)
                return failure(ProjectCheckResult::Information,
                    head
                        + tr(english,
                            "screen can't have more than %1 items,please delete some item",
                            "画面，控件数量不能大于%1个，请删除一些控件")
                              .arg(maxControl),
                    s);
            if (scene->m_sceneKind == 1 && controls > kMaxWindowControls)
                return failure(ProjectCheckResult::Information,
                    head
                        + tr(english,
                            "window can't have more than %1 items,please delete some item",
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
    if (sys.recipes.isEmpty() && recipeDisplays > 0)
        return failure(ProjectCheckResult::Critical,
            tr(english, "The recipe does not exist, please delete the formula display!",
                "配方不存在，请删除配方显示器！"));
    if (!sys.recipes.isEmpty() && recipeDisplays > 1)
        return failure(ProjectCheckResult::Critical,
            tr(english,
                "There can only be 1 recipe display, there are %1 in this configuration. Please "
                "delete the excess recipe displays",
                "配方显示器只能存在1个，该组态有%1个，请删除多余配方显示器")
                .arg(recipeDisplays));
    if (sys.bitAlarms.nReadLen == 0 && sys.condAlarms.nReadLen == 0) {
        QString names;
        if (alarmDisplays)
            names += tr(english, " Alarm display", " 报警显示器");
        if (alarmBars)
            names += tr(english, " Dynmic Alarm", " 动态报警条");
        if (historyAlarms)
            names += tr(english, " History alarm display", " 历史报警显示器");
        if (!names.isEmpty())
            return failure(ProjectCheckResult::Warning,
                tr(english,
                    "Both bit alarm and condition alarm do not exist. Please delete the %1 control",
                    "位报警和条件报警都不存在,请删除%1控件")
                    .arg(names));
    }
    return {};
}

bool checkStartScreens(
    const QVector<ZudDrawScene*>& scenes, SystemParameters& sys, QStringList* errors)
{
    QStringList screens;
    for (ZudDrawScene* scene : scenes) {
        if (scene && scene->m_sceneKind == 0)
            screens.append(scene->m_name);
    }
    bool ok = true;
    if (sys.bInitScene && !screens.contains(sys.sInitScene)) {
        ok = false;
        if (errors)
            errors->append(QStringLiteral("工程管理器:显示设置 启动logo画面号错误"));
    }
    if (sys.bScreensaver && !screens.contains(sys.sScreensaver)) {
        ok = false;
        if (errors)
            errors->append(QStringLiteral("工程管理器:显示设置 待机画面号错误"));
    }
    if (sys.sInitScene.isEmpty() && !screens.isEmpty())
        sys.sInitScene = screens.first();
    return ok;
}

} // namespace ProjectChecks
