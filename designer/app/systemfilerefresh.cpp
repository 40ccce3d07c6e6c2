#include "app/systemfilerefresh.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/grammaraddresses.h"
#include "compiler/systemfile.h"

#include <QDir>
#include <QFileInfo>

bool SystemFileRefresh::rebuild(const QString& compileDir, const QByteArray& compiled,
    QByteArray& written, QStringList& errors) const
{
    written.clear();
    auto tr
        = [this](const char* en, const char* zh) { return QString::fromUtf8(english ? en : zh); };
    if (compiled.size() != SystemFile::kSize) {
        errors.append(tr("The compiled system file has %1 bytes instead of %2; please compile the "
                         "project again",
            "编译的系统文件有%1字节而不是%2字节，请重新编译工程")
                          .arg(compiled.size())
                          .arg(SystemFile::kSize));
        return false;
    }
    CompileFolder folder(QFileInfo(QDir::cleanPath(compileDir)).absolutePath());
    if (QDir::cleanPath(folder.compileDir()) != QDir::cleanPath(compileDir)) {
        errors.append(tr("The compile folder %1 cannot be written", "编译文件夹%1无法写入")
                          .arg(QDir::toNativeSeparators(compileDir)));
        return false;
    }
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.sceneNames = sceneNames;
    ctx.sceneKinds = sceneKinds;
    ctx.sceneNumbers = sceneNumbers;
    ctx.model = model;
    ctx.modelName = modelName;
    ctx.plcDriverCount = plcDriverCount;
    ctx.english = english;
    ctx.folder = &folder;
    ctx.message = [&errors](const QString& text, MSG_TYPE kind) {
        if (kind == MSG_ERROR)
            errors.append(text);
    };
    GrammarAddressSource addresses(GrammarAddressSource::contextOf(ctx));
    ctx.addresses = &addresses;

    SystemFile file(ctx);
    file.image() = compiled;
    file.compileSystemHead();
    // The file on disk stays the compiled one when a check failed.
    if (!ctx.ok || !file.buildSystemFile() || !ctx.ok)
        return false;
    written = file.image();
    return true;
}
