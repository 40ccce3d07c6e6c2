/*
 * Finds where macros are used across the scenes, either as readable lines for one macro name or as
 * table rows that also cover the scenes' own scripts. Both searches take their controls from one
 * helper, which keeps only top-level groups that name a macro. Each then turns the control's kind
 * into a label through its own switch, and a kind without a case there gives no entry.
 */
#include "plc/macrouse.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"

namespace {

// The top-level controls of a scene that run a macro, with its name.
QVector<QPair<QItemGroup*, QString>> macroControls(ZudDrawScene* scene)
{
    QVector<QPair<QItemGroup*, QString>> out;
    for (QGraphicsItem* item : scene->topLevelItems()) {
        if (item->type() != ItemIds::GroupType)
            continue;
        auto* control = dynamic_cast<QItemGroup*>(item);
        QString name;
        // The call fills the name, so it must run before the test for an empty one. A return value
        // of 1 rules the control out whatever the name holds.
        if (control && control->scriptReference(name) != 1 && !name.isEmpty())
            out.append({ control, name });
    }
    return out;
}

} // namespace

namespace MacroUse {

QStringList findMacroUse(
    const QVector<ZudDrawScene*>& scenes, const QString& macroName, bool anyMacro, bool english)
{
    QStringList results;
    for (int s = 0; s < scenes.size(); ++s) {
        // A null scene is skipped but keeps its number: with a scene, a null and another scene,
        // the last is reported as 2.
        if (!scenes.at(s))
            continue;
        const QString screen = QStringLiteral("画面") + QString::number(s);
        for (const auto& [control, name] : macroControls(scenes.at(s))) {
            // The name must match exactly, including case, unless any macro will do. Each matching
            // control adds its own line, so equal lines can repeat.
            if (!anyMacro && name != macroName)
                continue;
            switch (control->kindId()) {
            case 10:
                results.append(english
                        ? QStringLiteral("Screen") + QString::number(s) + QStringLiteral("switch")
                        : screen + QStringLiteral(" 开关"));
                break;
            case 12:
                results.append(screen + QStringLiteral("数值显示器"));
                break;
            case 16:
                results.append(screen + QStringLiteral("ASCII显示器"));
                break;
            case 27:
                results.append(screen + QStringLiteral("多功能选择按钮"));
                break;
            case 33:
                results.append(screen + control->displayName());
                break;
            case 38:
                results.append(screen + QStringLiteral("多功能开关"));
                break;
            default:
                break;
            }
        }
    }
    return results;
}

// Works in two passes, first the controls of all scenes and then the scripts, so the rows of one
// scene need not be adjacent.
QVector<MacroUseRow> collectMacroUse(const QVector<ZudDrawScene*>& scenes, bool english)
{
    QVector<MacroUseRow> rows;
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        for (const auto& [control, name] : macroControls(scene)) {
            QString source;
            switch (control->kindId()) {
            case 10:
                source = english ? QStringLiteral("Switch") : QStringLiteral("开关");
                break;
            case 12:
                source = english ? QStringLiteral("Value Display") : QStringLiteral("数值显示");
                break;
            case 16:
                source = english ? QStringLiteral("ASCII Display") : QStringLiteral("ASCII显示");
                break;
            case 27:
                source = QStringLiteral("多功能开关");
                break;
            case 33:
                source = control->displayName();
                break;
            case 38:
                source = english ? QStringLiteral("Multifunction Button")
                                 : QStringLiteral("多功能按钮");
                break;
            case 39:
                source = english ? QStringLiteral("Dropdown List") : QStringLiteral("下拉框");
                break;
            default:
                // Goes on with the next control, as continue acts on the loop and not on the
                // switch. A break here would add a row with an empty source.
                continue;
            }
            rows.append({ scene->m_name, source, name });
        }
    }
    for (ZudDrawScene* scene : scenes) {
        // Scenes of kind 2 give no script rows, though their controls were still listed in the
        // first pass.
        if (!scene || scene->m_sceneKind == 2)
            continue;
        // With kind 2 gone, 0 is labelled as a screen and every other kind as a window.
        const QString source = scene->m_sceneKind == 0
            ? (english ? QStringLiteral("ScreenMacro") : QStringLiteral("画面宏"))
            : (english ? QStringLiteral("WindowMacro") : QStringLiteral("窗口宏"));
        // One row for each script entry, with its name taken as it is, even when empty.
        for (const ScreenScript& script : std::as_const(scene->m_scripts))
            rows.append({ scene->m_name, source, script.scriptName });
    }
    return rows;
}

} // namespace MacroUse
