/*
 * Renews the head of a compiled system file in memory and stores the result in the compile folder.
 * build fills a CompileContext from the struct's own copies and lets SystemFile work on the given
 * bytes; store is a separate static step that takes what build returned. Both append their
 * messages to the caller's list and do not clear it.
 */
#include "app/systemfilerefresh.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/grammaraddresses.h"
#include "compiler/systemfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString say(bool english, const char* en, const char* zh)
{
    return QString::fromUtf8(english ? en : zh);
}

// The context's error lines go to the caller's list.
std::function<void(const QString&, MSG_TYPE)> errorsInto(QStringList& errors)
{
    // The lambda keeps a reference, so the list must outlive the context; lines of another kind
    // than MSG_ERROR are dropped.
    return [&errors](const QString& text, MSG_TYPE kind) {
        if (kind == MSG_ERROR)
            errors.append(text);
    };
}

} // namespace

bool SystemFileRefresh::build(
    const QByteArray& compiled, QByteArray& built, QStringList& errors) const
{
    built.clear();
    if (compiled.size() != SystemFile::kSize) {
        errors.append(say(english,
            "The compiled system file has %1 bytes instead of %2; please compile the project "
            "again",
            "编译的系统文件有%1字节而不是%2字节，请重新编译工程")
                          .arg(compiled.size())
                          .arg(SystemFile::kSize));
        return false;
    }
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.sceneNames = sceneNames;
    ctx.sceneKinds = sceneKinds;
    ctx.sceneNumbers = sceneNumbers;
    ctx.initialScreen = initialScreen;
    ctx.model = model;
    ctx.modelName = modelName;
    ctx.plcDriverCount = plcDriverCount;
    ctx.english = english;
    ctx.fixedTime = clock;
    ctx.message = errorsInto(errors);
    GrammarAddressSource addresses(GrammarAddressSource::contextOf(ctx));
    ctx.addresses = &addresses;

    SystemFile file(ctx);
    file.image() = compiled;
    file.compileSystemHead();
    // built was emptied at the start, so a failed check leaves the caller no bytes.
    if (!ctx.ok)
        return false;
    file.finishSystemFile();
    built = file.image();
    return true;
}

bool SystemFileRefresh::store(
    const QString& compileDir, const QByteArray& built, QStringList& errors, bool english)
{
    // CompileFolder takes the parent folder: /p/compile gives /p. cleanPath removes a trailing
    // slash first, since otherwise /p/compile/ would give /p/compile. If the folder's own
    // compileDir differs from the argument, the bytes would land elsewhere, so it is refused.
    CompileFolder folder(QFileInfo(QDir::cleanPath(compileDir)).absolutePath());
    if (QDir::cleanPath(folder.compileDir()) != QDir::cleanPath(compileDir)) {
        errors.append(
            say(english, "The compile folder %1 cannot be written", "编译文件夹%1无法写入")
                .arg(QDir::toNativeSeparators(compileDir)));
        return false;
    }
    const QString name = QStringLiteral("compile/SysPara.dat");
    QFile current(folder.path(name));
    if (current.size() == built.size() && current.open(QIODevice::ReadOnly)
        && current.readAll() == built)
        return true;
    CompileContext ctx;
    ctx.english = english;
    ctx.folder = &folder;
    ctx.message = errorsInto(errors);
    return ctx.write(name, built, true);
}
