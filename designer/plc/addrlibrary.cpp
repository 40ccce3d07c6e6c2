/*
 * Binds the shared libraries that convert register addresses and asks them for offsets and area
 * letters. A conversion picks the library by the protocol's maker, packs the area name and number
 * into a fixed-size record and calls a resolved export. Bindings are made on first use and kept in
 * one table per library file, which a mutex guards because callers may sit in different threads. A
 * failed binding is kept just like a good one, so its outcome stands until the table is reset.
 */
#include "plc/addrlibrary.h"

#include "base/apppaths.h"
#include "base/gb2312.h"
#include "plc/addrinfo.h"
#include "plc/protocolinfo.h"

#include <QDebug>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>

#include <cstring>
#include <dlfcn.h>
#include <memory>
#include <vector>

namespace {

struct Binding
{
    AddrLibrary library;
    // Set only after every export has resolved. After a failure part way, some pointers of the
    // library may already be filled, so this flag and not a pointer tells whether it can be used.
    bool bound = false;
    QString error;
};

QMutex& bindingMutex()
{
    static QMutex m;
    return m;
}

// Bindings live for the run: callers keep pointers into them, so a reset only
// forgets the lookup and the bindings stay owned here until exit.
struct Bindings
{
    QHash<QString, Binding*> byFile;
    std::vector<std::unique_ptr<Binding>> owned;
};

Bindings& bindings()
{
    static Bindings b;
    return b;
}

Binding bind(const QString& fileName)
{
    Binding b;
    const QString path = AppPaths::programFile(fileName);
    if (!QFileInfo(path).isAbsolute() || !QFileInfo::exists(path)) {
        b.error = QStringLiteral("address library %1 is missing").arg(path);
        return b;
    }
    // An absolute path: dlopen neither searches nor looks at the current folder.
    void* handle = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        b.error = QString::fromLocal8Bit(dlerror());
        return b;
    }
#define PW_ADDRLIB_RESOLVE(name, type)                                                             \
    b.library.name = reinterpret_cast<type>(dlsym(handle, #name));                                 \
    if (!b.library.name) {                                                                         \
        b.error = QStringLiteral("%1 has no export %2").arg(path, QLatin1String(#name));           \
        return b;                                                                                  \
    }
    PW_ADDRLIB_EXPORTS(PW_ADDRLIB_RESOLVE)
#undef PW_ADDRLIB_RESOLVE
    b.bound = true;
    return b;
}

const Binding& bindingFor(const QString& maker)
{
    const QString file = QString::fromLatin1(AddrLibrary::fileNameForMaker(maker));
    QMutexLocker lock(&bindingMutex());
    // A new key yields a null pointer, which marks the first request; the reference then stores
    // the new binding straight in the hash. The lock is held through the load, so two threads
    // cannot bind the same file twice, and a failure is warned about once, not on each call.
    Binding*& b = bindings().byFile[file];
    if (!b) {
        bindings().owned.push_back(std::make_unique<Binding>(bind(file)));
        b = bindings().owned.back().get();
        if (!b->bound)
            qWarning().noquote() << b->error;
    }
    return *b;
}

} // namespace

const char* AddrLibrary::fileNameForMaker(const QString& maker)
{
    return maker == QLatin1String("ZOVAV") ? kAddrLibFile : kCommonAddrLibFile;
}

const AddrLibrary* AddrLibrary::forMaker(const QString& maker)
{
    const Binding& b = bindingFor(maker);
    return b.bound ? &b.library : nullptr;
}

QString AddrLibrary::lastError(const QString& maker)
{
    // Binds the library if nobody has asked for it yet; the text is empty when that succeeds.
    return bindingFor(maker).error;
}

void AddrLibrary::resetForTests()
{
    QMutexLocker lock(&bindingMutex());
    // Only the lookup is cleared. Library pointers handed out earlier still point into the owned
    // bindings.
    bindings().byFile.clear();
}

PlcAddrKey plcAddrKey(const ProtocolInfo& protocol, const QString& text)
{
    return PlcAddrKey { Gb2312::encode(protocol.sMaker).toStdString(),
        Gb2312::encode(protocol.sModel).toStdString(), Gb2312::encode(text).toStdString() };
}

bool fillAddrField(char (&field)[32], const QString& text)
{
    // Clearing first gives the terminating zero and leaves the field empty on refusal. The limit
    // counts encoded bytes: 15 two-byte characters and one ASCII character make 31 and fit, 16
    // two-byte characters make 32 and are refused.
    std::memset(field, 0, sizeof field);
    const QByteArray bytes = Gb2312::encode(text);
    if (bytes.size() > int(sizeof field) - 1)
        return false;
    std::memcpy(field, bytes.constData(), size_t(bytes.size()));
    return true;
}

namespace {

// The record that the conversions pass; false when a text does not fit.
bool conversionRecord(
    const AddrInfo& address, const ProtocolInfo& protocol, int areaIndex, AddrTextRec& rec)
{
    std::memset(&rec, 0, sizeof rec);
    rec.count = address.nCount;
    rec.value = protocol.nStation;
    rec.extra = 1;
    const QStringList& areas = protocol.driver.lsAllAddrReg;
    // An index past the list gives an empty area name rather than a failure, leaving the verdict
    // to the library. Negative indexes must be turned away before this, as both callers do.
    const QString area = areaIndex < areas.size() ? areas.at(areaIndex) : QString();
    return fillAddrField(rec.areaName, area) && fillAddrField(rec.numberText, address.sNumber);
}

} // namespace

qint32 addrTextToOffset(const AddrInfo& address, const ProtocolInfo& protocol, int areaIndex)
{
    if (areaIndex < 0)
        return 0;
    const AddrLibrary* lib = AddrLibrary::forMaker(protocol.sMaker);
    if (!lib)
        return -2;
    AddrTextRec rec;
    // A number or area name too long for its field counts as a refused address, the same -1 as a
    // refusal by the library.
    if (!conversionRecord(address, protocol, areaIndex, rec))
        return -1;
    AddrIntRec out {};
    if (!lib->addrStringToInt(plcAddrKey(protocol), rec, &out))
        return -1;
    return out.offset;
}

char addrAreaLetter(const AddrInfo& address, const ProtocolInfo& protocol, int areaIndex)
{
    if (areaIndex < 0)
        return 0;
    const AddrLibrary* lib = AddrLibrary::forMaker(protocol.sMaker);
    if (!lib)
        return 0;
    AddrTextRec rec;
    if (!conversionRecord(address, protocol, areaIndex, rec))
        return 0;
    char letter = 0;
    return lib->getConVertNameFromReg(plcAddrKey(protocol), rec, &letter) ? letter : 0;
}
