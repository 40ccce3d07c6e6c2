#include "compiler/macrofiles.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "project/projectsettings.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

namespace MacroFiles {

QString scriptFolder(const CompileContext& ctx)
{
    return ctx.folder->scriptDir();
}

bool isSafeScriptName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("[A-Za-z_][A-Za-z0-9_]*"));
    return pattern
               .match(name, 0, QRegularExpression::NormalMatch,
                   QRegularExpression::AnchorAtOffsetMatchOption)
               .capturedLength()
        == name.size()
        && !name.isEmpty();
}

void clearScriptFolder(const CompileContext& ctx)
{
    clearFolderFiles(scriptFolder(ctx));
}

bool writeMacroRunFile(CompileContext& ctx)
{
    int n = int(ctx.scriptNames.size());
    if (n == 0)
        return true;
    if (n > kMaxScripts) {
        ctx.say(ctx.tr("More than 100 scripts; only the first 100 are packed",
                    "脚本超过100个，只打包前100个"),
            MSG_WARNING);
        n = kMaxScripts;
    }
    QByteArray head(kHeadSize, '\0');
    head[0] = char(n);
    head[1] = char(0xFF);
    QByteArray code;
    const QDir folder(scriptFolder(ctx));
    for (int i = 0; i < n; ++i) {
        const QString name = ctx.scriptNames.at(i);
        if (!isSafeScriptName(name)) {
            ctx.fail(ctx.tr("Macro %1: the name cannot be a file name, compilation failed",
                            "宏%1：名称不能作为文件名，编译失败")
                         .arg(name));
            return false;
        }
        // A function library has no code of its own: an empty slot.
        if (i < ctx.scripts.size() && !ctx.scripts.at(i).isMacro)
            continue;
        // Without a build in this compile (no script is compiled) there may
        // be no code at all: the panel then gets no macro file, and the
        // reference check has refused every use of an unbuilt macro.
        QFile file(folder.filePath(name + QStringLiteral(".bin")));
        if (!file.open(QIODevice::ReadOnly))
            return true;
        const QByteArray bytes = file.readAll();
        // The length slot holds 16 bits: a longer code is refused, not wrapped.
        if (bytes.size() > 0xFFFF) {
            ctx.fail(ctx.tr("Macro %1: the built code of %2 bytes exceeds the 65535 bytes of one "
                            "macro, compilation failed",
                            "宏%1：编译结果%2字节超过单个宏的65535字节，编译失败")
                         .arg(name)
                         .arg(bytes.size()));
            return false;
        }
        qToLittleEndian<quint16>(quint16(bytes.size()), head.data() + 102 + 2 * i);
        code += bytes;
    }
    const QByteArray file = head + code;
    qDebug() << "compile Macrofile" << file.size();
    if (!ctx.write(QStringLiteral("compile/MarcoRun.dat"), file, true))
        return false;
    if (file.size() > ctx.model.macrofileSize) {
        ctx.fail(ctx.tr("Under the macro instruction compilation takes up too much space, cannot "
                        "support, please delete the appropriate",
            "宏指令编译占用空间太大，下位无法支持，请适当删除"));
        return false;
    }
    return true;
}

int variableWords(int dataType)
{
    switch (dataType) {
    case 0:
    case 1:
    case 2:
    case 5:
        return 1;
    default:
        return 2;
    }
}

QByteArray varTable(CompileContext& ctx, const CompileScript& script, bool global)
{
    QByteArray table(kVarTableSize, '\0');
    table[2] = char(script.variables.size());
    for (int j = 0; j < script.variables.size(); ++j) {
        const CompileScript::Variable& v = script.variables.at(j);
        // 6: the written variable; 14: a global macro's PLC address is polled;
        // 5: read when the macro runs.
        const int use = v.rwProperty == 1 ? 6 : (global ? 14 : 5);
        QByteArray addr = ctx.compileAddress(v.addr, 4, use);
        addr[3] = char(variableWords(v.dataType));
        addr[5] = char(v.rwProperty & 0xFF);
        addr[6] = char(v.dataType & 0xFF);
        table.replace(4 + 36 * j, 36, addr);
    }
    return table;
}

bool writeVarTable(CompileContext& ctx)
{
    QVector<int> globals;
    const auto& macros = ctx.settings ? ctx.settings->globalMacros : QVector<GlobalMacroInfo>();
    for (int i = 0; i < qMin<int>(kMaxGlobalMacros, int(macros.size())); ++i) {
        for (int k = 0; k < ctx.scripts.size(); ++k) {
            if (ctx.scripts.at(k).name == macros.at(i).sScript) {
                globals.append(k);
                break;
            }
        }
    }
    // The panel finds a macro's table by the macro's slot in the run file,
    // the script position that controls and the system file name: every
    // packed slot gets a table, an empty one for a function library or a
    // macro that was not built.
    QByteArray file;
    for (int k = 0; k < ctx.scripts.size(); ++k) {
        const CompileScript& script = ctx.scripts.at(k);
        if (!script.isMacro || !script.compiled) {
            if (k < kMaxScripts)
                file += QByteArray(kVarTableSize, '\0');
            continue;
        }
        if (script.variables.size() > kMaxVariables) {
            ctx.fail(ctx.tr("A macro instruction supports at most 25 address variables. If you use "
                            "the internal variables of LW, LB, please delete the address variable "
                            "and use the corresponding LocalWord, LocalBit, compile failed...",
                "单条宏指令最多支持25个地址变量，如果您使用了内部变量LW、LB，请删除该地址变量并使用"
                "相对应的LocalWord,LocalBit,编译失败..."));
            return false;
        }
        if (k < kMaxScripts)
            file += varTable(ctx, script, globals.contains(k));
    }
    qDebug() << "compileVarTable" << file.size();
    return ctx.write(QStringLiteral("compile/MarcoVar.dat"), file, true);
}

} // namespace MacroFiles
