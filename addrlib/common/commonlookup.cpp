// Common.so serves every maker of the serial driver catalogue in the program
// folder's "Link/serial": maker key = maker folder, model key = the part of a
// driver file's name before its first ".". A model whose grammar the address
// library holds is checked by that grammar, not by one built from its lists.

#include "cataloguegrammar.h"
#include "modellookup.h"
#include "servedmodels.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QStringDecoder>
#include <QTextCodec>
#include <chrono>
#include <dlfcn.h>
#include <mutex>
#include <sys/stat.h>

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

// The designer passes its keys in its 8-bit codec, GB2312 ("DGUS_Ⅰ"); a
// key that reads as UTF-8 is taken as that. The catalogue's names are Unicode.
QString keyText(const std::string& key)
{
    const QByteArray bytes = QByteArray::fromStdString(key);
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    static QTextCodec* const gb2312 = QTextCodec::codecForName("GB2312");
    return gb2312 ? gb2312->toUnicode(bytes) : text;
}

// A key names a folder or file inside the catalogue and nothing else.
bool isPlainName(const std::string& key)
{
    return !key.empty() && key.size() <= 255 && key != "." && key != ".."
        && key.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
}

// The modification stamp of a path, or nothing when it cannot be read.
struct Stamp
{
    bool exists = false;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    qint64 size = 0;
    bool operator==(const Stamp& o) const
    {
        return exists == o.exists && seconds == o.seconds && nanoseconds == o.nanoseconds
            && size == o.size;
    }
};

Stamp stampOf(const QByteArray& path)
{
    struct stat st
    {
    };
    if (::stat(path.constData(), &st) != 0)
        return Stamp();
    return Stamp { true, qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec),
        qint64(st.st_size) };
}

using Clock = std::chrono::steady_clock;

// How long a looked-up model is taken as it is before its files are looked
// at again: a project check makes thousands of calls in a row, while a
// catalogue changes by hand.
constexpr auto kRecheckAfter = std::chrono::seconds(1);

// One maker and model of the catalogue as last read: the maker folder's and
// the driver file's stamps at that time and the grammar (null when no file
// served the model). A file added, removed or rewritten is read again.
struct CachedModel
{
    Clock::time_point checked;
    Stamp folder;
    QByteArray file;
    Stamp fileStamp;
    std::shared_ptr<const ModelSpec> spec;
};

std::mutex g_cacheLock;
QHash<QString, CachedModel> g_cache;

CachedModel readModel(const QString& makerPath, const QString& model)
{
    CachedModel entry;
    entry.checked = Clock::now();
    entry.folder = stampOf(QFile::encodeName(makerPath));
    const QFileInfoList files
        = QDir(makerPath).entryInfoList({ QStringLiteral("*.ini") }, QDir::Files, QDir::Name);
    for (const QFileInfo& file : files) {
        if (file.fileName().section(QLatin1Char('.'), 0, 0) != model)
            continue;
        const QByteArray path = QFile::encodeName(file.absoluteFilePath());
        const Stamp stamp = stampOf(path);
        DriverAddrLists lists;
        if (!readDriverAddrLists(file.absoluteFilePath(), &lists))
            continue;
        entry.file = path;
        entry.fileStamp = stamp;
        entry.spec = std::make_shared<const ModelSpec>(grammarFromLists(lists));
        break;
    }
    return entry;
}

} // namespace

std::shared_ptr<const ModelSpec> lookupModel(const PlcAddrKey& key)
{
    if (const ModelSpec* suite = suiteModelSpec(key.brand, key.model))
        return std::shared_ptr<const ModelSpec>(std::shared_ptr<const ModelSpec>(), suite);
    if (!isPlainName(key.brand) || !isPlainName(key.model))
        return nullptr;
    const QString root = programDir();
    if (root.isEmpty())
        return nullptr;
    const QString makerPath
        = QDir(root).filePath(QStringLiteral("Link/serial/%1").arg(keyText(key.brand)));
    const QString model = keyText(key.model);
    const QString cacheKey = makerPath + QLatin1Char('/') + model;
    {
        std::lock_guard<std::mutex> lock(g_cacheLock);
        const auto it = g_cache.find(cacheKey);
        if (it != g_cache.end()) {
            const Clock::time_point now = Clock::now();
            if (now - it->checked < kRecheckAfter)
                return it->spec;
            if (stampOf(QFile::encodeName(makerPath)) == it->folder
                && (it->file.isEmpty() || stampOf(it->file) == it->fileStamp)) {
                it->checked = now;
                return it->spec;
            }
        }
    }
    CachedModel entry = readModel(makerPath, model);
    std::shared_ptr<const ModelSpec> spec = entry.spec;
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_cache.insert(cacheKey, std::move(entry));
    return spec;
}

void beforeCheckStrAddr(const PlcAddrKey&) { }
