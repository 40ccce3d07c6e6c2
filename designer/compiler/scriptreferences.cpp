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
    for (const CompileScript& s : scripts) {
        if (s.name == name)
            return s.compiled ? 1 : 0;
    }
    return -1;
}

QString u(const char* text)
{
    return QString::fromUtf8(text);
}

} // namespace

QVector<Row> check(const ProjectSettings& settings, const QVector<ZudDrawScene*>& scenes,
    const QVector<CompileScript>& scripts, bool english)
{
    QVector<Row> rows;
    const auto listed = [&](const QString& name, const char* missing, const char* unbuilt) {
        const int found = lookUp(scripts, name);
        if (found < 1)
            rows.append({ u(found < 0 ? missing : unbuilt).arg(name), nullptr, 0 });
    };
    for (const InitMacroInfo& m : settings.initMacros)
        listed(m.sScript, "error:初始化宏引用的宏指令 %1 不存在",
            "error:初始化宏引用了未编译通过的宏指令 %1");
    for (const GlobalMacroInfo& m : settings.globalMacros)
        listed(m.sScript, "error:全局宏引用的宏指令%1 不存在",
            "error:全局宏引用了未编译通过的宏指令 %1");
    for (int i = 0; i < scenes.size(); ++i) {
        ZudDrawScene* scene = scenes.at(i);
        if (!scene)
            continue;
        for (const ScreenScript& s : std::as_const(scene->m_scripts)) {
            const int found = lookUp(scripts, s.scriptName);
            if (found < 1)
                rows.append({ u(found < 0 ? "error:画面 %1 引用的脚本 %2 不存在"
                                          : "error:画面 %1 引用了未编译通过的脚本 %2")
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
            if (state == 1)
                continue;
            const char* text = state == 0
                ? (english ? "error:%1-%2Quote not compile the script%3"
                           : "error:%1-%2引用了未编译通过的脚本%3")
                : (english ? "error:%1-%2Refer to the script \u201c%3\u201d does not exist"
                           : "error:%1-%2引用的脚本\u201c%3\u201d不存在");
            rows.append({ u(text).arg(scene->m_name, control->displayName(), name), item, i });
        }
    }
    return rows;
}

} // namespace ScriptReferences
