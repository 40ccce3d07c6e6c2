/*
 * Gives the compile steps shared services: encoding texts, compiling addresses, and writing files
 * with failures reported. Writes go to the picture queue or directly to the folder, and a failed
 * direct write ends in failWrite(), which words the message.
 */
#include "compiler/compilecontext.h"

#include "compiler/compilefolder.h"
#include "compiler/grammaraddresses.h"
#include "compiler/picturepipeline.h"
#include "items/controlrecord.h"
#include "plc/addrinfo.h"

#include <QDir>

QByteArray CompileContext::panelText(
    const QString& text, int maxBytes, const PanelText::Site& site) const
{
    return PanelText::encode(
        text, maxBytes, site, english, [this](const QString& line) { say(line, MSG_WARNING); });
}

int CompileContext::sceneIndex(const QString& name) const
{
    return sceneIndexByName(sceneNames, name);
}

QByteArray CompileContext::compileAddress(
    const AddrInfo& addr, int access, int use, bool* compiled) const
{
    // Without an address source of its own, the context builds a temporary grammar source from
    // itself for this one call.
    QByteArray out = addresses
        ? addresses->compile(addr, access, use)
        : GrammarAddressSource(GrammarAddressSource::contextOf(*this)).compile(addr, access, use);
    // Has to be read before the padding, after which a failed address is 36 zero bytes and no
    // longer empty.
    if (compiled)
        *compiled = !out.isEmpty();
    // Pads a short result with zeros and cuts a long one, so callers can rely on 36 bytes.
    if (out.size() != 36)
        out = out.leftJustified(36, '\0', true);
    return out;
}

bool CompileContext::write(const QString& name, const QByteArray& data, bool rewrite)
{
    // During the screens the records are appended off the painting thread,
    // in turn with the pictures; a failure fails the compile after the scene.
    if (pictures && folder) {
        if (!rewrite) {
            pictures->appendFile(name, data);
            return true;
        }
        // What is still to be appended goes in before the file starts anew.
        pictures->finish();
    }
    if (folder && folder->writeFile(name, data, rewrite))
        return true;
    failWrite(name, folder ? folder->lastFailure() : FileWrite::Failure());
    return false;
}

void CompileContext::failWrite(const QString& name, const FileWrite::Failure& why)
{
    QString file = name;
    // One spelling of the separators lets the same file be recognised below, whichever way the
    // caller wrote its name.
    file.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (!why.path.isEmpty())
        file = why.path;
    else if (folder)
        file = folder->path(name);
    file = QDir::toNativeSeparators(file);
    // A file already reported gets no second message, but the compile still counts as failed.
    if (unwrittenFiles.contains(file)) {
        ok = false;
        return;
    }
    unwrittenFiles.append(file);
    // Error 0 means there is no system reason to add.
    if (why.error == 0) {
        fail(tr("Failed to write the compile file %1", "写编译文件%1失败").arg(file));
        return;
    }
    fail(tr("Failed to write the compile file %1: %2", "写编译文件%1失败：%2")
             .arg(file, FileWrite::reason(why.error, english)));
}
