// Common.so serves every maker of the serial driver catalogue in the program
// folder's "Link/serial": maker key = maker folder, model key = the part of a
// driver file's name before its first ".".

#include "cataloguegrammar.h"
#include "modellookup.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <dlfcn.h>
#include <mutex>

namespace {

// The program folder: PANELWEFT_PROGRAM_DIR when set (as the designer reads
// it), else the folder this library was loaded from.
QString programDir()
{
    const QString fromEnv = qEnvironmentVariable("PANELWEFT_PROGRAM_DIR");
    if (!fromEnv.isEmpty())
        return fromEnv;
    Dl_info info {};
    if (dladdr(reinterpret_cast<const void*>(&programDir), &info) != 0 && info.dli_fname)
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).absolutePath();
    return QString();
}

// A key names a folder or file inside the catalogue and nothing else.
bool isPlainName(const std::string& key)
{
    return !key.empty() && key.size() <= 255 && key != "." && key != ".."
        && key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

struct CachedGrammar
{
    QDateTime modified;
    qint64 size = -1;
    std::shared_ptr<const ModelSpec> spec;
};

std::mutex g_cacheLock;
QHash<QString, CachedGrammar> g_cache;

std::shared_ptr<const ModelSpec> grammarOfFile(const QFileInfo& file)
{
    const QString path = file.absoluteFilePath();
    {
        std::lock_guard<std::mutex> lock(g_cacheLock);
        const auto it = g_cache.constFind(path);
        if (it != g_cache.constEnd() && it->modified == file.lastModified()
            && it->size == file.size())
            return it->spec;
    }
    DriverAddrLists lists;
    if (!readDriverAddrLists(path, &lists))
        return nullptr;
    auto spec = std::make_shared<const ModelSpec>(grammarFromLists(lists));
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_cache.insert(path, CachedGrammar { file.lastModified(), file.size(), spec });
    return spec;
}

} // namespace

std::shared_ptr<const ModelSpec> lookupModel(const PlcAddrKey& key)
{
    if (!isPlainName(key.brand) || !isPlainName(key.model))
        return nullptr;
    const QString root = programDir();
    if (root.isEmpty())
        return nullptr;
    const QDir makerDir(QDir(root).filePath(
        QStringLiteral("Link/serial/%1").arg(QString::fromUtf8(key.brand.c_str()))));
    const QString model = QString::fromUtf8(key.model.c_str());
    const QFileInfoList files
        = makerDir.entryInfoList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.fileName().section(QLatin1Char('.'), 0, 0) != model)
            continue;
        if (auto spec = grammarOfFile(file))
            return spec;
    }
    return nullptr;
}

void beforeCheckStrAddr(const PlcAddrKey&) { }
