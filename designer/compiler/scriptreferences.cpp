/*
 * Looks for references to scripts that are missing or did not compile, and returns one row of
 * message, item and scene index for each. The init and global macros come first, then scene by
 * scene the scene's own scripts and its controls. Macros and scene scripts are matched by name
 * against the compiled list, while a control reports the state of its own reference. Nothing is
 * changed here, and an empty result means that no such reference was found.
 */
#include "compiler/scriptreferences.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/projectsettings.h"

namespace ScriptReferences {

namespace {

// -1 no such record, 0 not built, 1 built: the first record of that name.
int lookUp(const QVector<CompileScript>& scripts, const QString& name)
{
    // The first match decides: if two scripts share a name and the first is not built, the result
    // is 0 even when the second is.
    for (const CompileScript& s : scripts) {
        if (s.name == name)
            return s.compiled ? 1 : 0;
    }
    return -1;
}

} // namespace

QVector<Row> check(const ProjectSettings& settings, const QVector<ZudDrawScene*>& scenes,
    const QVector<CompileScript>& scripts, bool english)
{
    QVector<Row> rows;
    const auto text = [english](const char* en, const char* zh) {
        return errorPrefix(english) + QString::fromUtf8(english ? en : zh);
    };
    // Expects both messages with %1 still open and fills in the name. These rows have no item and
    // carry index 0, as a script row of the first scene does.
    const auto listed = [&](const QString& name, const QString& missing, const QString& unbuilt) {
        const int found = lookUp(scripts, name);
        if (found < 1)
            rows.append({ (found < 0 ? missing : unbuilt).arg(name), nullptr, 0 });
    };
    for (const InitMacroInfo& m : settings.initMacros)
        listed(m.sScript,
            text("the init macro refers to the macro %1, which does not exist",
                "初始化宏引用的宏指令 %1 不存在"),
            text("the init macro refers to the macro %1, which is not compiled",
                "初始化宏引用了未编译通过的宏指令 %1"));
    for (const GlobalMacroInfo& m : settings.globalMacros)
        listed(m.sScript,
            text("a global macro refers to the macro %1, which does not exist",
                "全局宏引用的宏指令%1 不存在"),
            text("a global macro refers to the macro %1, which is not compiled",
                "全局宏引用了未编译通过的宏指令 %1"));
    for (int i = 0; i < scenes.size(); ++i) {
        ZudDrawScene* scene = scenes.at(i);
        // A null entry is skipped but still counted, so i stays the position in scenes.
        if (!scene)
            continue;
        for (const ScreenScript& s : std::as_const(scene->m_scripts)) {
            const int found = lookUp(scripts, s.scriptName);
            if (found < 1)
                rows.append({ (found < 0 ? text("screen %1 refers to the script %2, which does "
                                                "not exist",
                                   "画面 %1 引用的脚本 %2 不存在")
                                         : text("screen %1 refers to the script %2, which is not "
                                                "compiled",
                                             "画面 %1 引用了未编译通过的脚本 %2"))
                                  .arg(scene->m_name, s.scriptName),
                    nullptr, i });
        }
        const QList<QGraphicsItem*> items = scene->compileItems();
        for (QGraphicsItem* item : items) {
            if (item->type() != ItemIds::GroupType)
                continue;
            auto* control = dynamic_cast<QItemGroup*>(item);
            if (!control)
                continue;
            QString name;
            const int state = control->scriptReference(name);
            // 1 means nothing to report, 0 not compiled; every other value is reported as a script
            // that does not exist.
            if (state == 1)
                continue;
            const QString message = state == 0
                ? text("%1-%2: the script %3 it refers to is not compiled",
                    "%1-%2引用了未编译通过的脚本%3")
                : text("%1-%2: the script \u201c%3\u201d it refers to does not exist",
                    "%1-%2引用的脚本\u201c%3\u201d不存在");
            // One arg() call fills all three places at once, so a "%2" inside a scene name is not
            // replaced.
            rows.append({ message.arg(scene->m_name, control->displayName(), name), item, i });
        }
    }
    return rows;
}

} // namespace ScriptReferences
