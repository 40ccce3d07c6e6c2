#include "compiler/macrofiles.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

namespace MacroFiles {

QString scriptFolder(const CompileContext& ctx)
{
    return QDir(ctx.folder->root()).filePath(QStringLiteral("script"));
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
        QFile file(folder.filePath(name + QStringLiteral(".bin")));
        if (!file.open(QIODevice::ReadOnly)) {
            ctx.fail(ctx.tr("Macro %1: the built code is missing, compilation failed",
                            "宏%1：编译结果不存在，编译失败")
                         .arg(name));
            return false;
        }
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

bool writeVarTable(CompileContext& ctx)
{
    // The variable tables come with the built macros' records; a project
    // whose scripts carry no built macro gets the empty file.
    return ctx.write(QStringLiteral("compile/MarcoVar.dat"), QByteArray(), true);
}

} // namespace MacroFiles
