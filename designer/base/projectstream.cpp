/*
 * Fixes the stream layout and answers which format version applies. formatVersion looks at the
 * thread's innermost ReadContext first, then at the registered project version, then at the
 * built-in default. The opened file's version is tracked through a separate pointer, which the
 * upgrade methods raise.
 */
#include "base/projectstream.h"

#include <atomic>

namespace {

// Top of a per-thread stack of contexts, linked through m_outer.
thread_local ProjectStream::ReadContext* innermost = nullptr;
// Only the pointers are atomic, not the integers behind them. Each integer belongs to whoever
// registered it and must stay alive until another pointer or null is set.
std::atomic<const int*> projectVersion { nullptr };
std::atomic<int*> openedFile { nullptr };

} // namespace

void ProjectStream::prepare(QDataStream& stream)
{
    stream.setVersion(kVersion);
    stream.setByteOrder(QDataStream::BigEndian);
    // Qt 4.6 streams write qreal/double as 64-bit values.
    stream.setFloatingPointPrecision(QDataStream::DoublePrecision);
}

void ProjectStream::writeCount(QDataStream& stream, int count)
{
    stream << static_cast<qint32>(count);
}

bool ProjectStream::readCount(QDataStream& stream, qint32& count, qint32 maxCount)
{
    count = 0;
    qint32 value = 0;
    stream >> value;
    if (stream.status() != QDataStream::Ok)
        return false;
    // With maxCount 1000, 0 and 1000 pass while -1 and 1001 fail; count then stays 0, so a
    // caller's loop over it does nothing.
    if (value < 0 || value > maxCount) {
        stream.setStatus(QDataStream::ReadCorruptData);
        return false;
    }
    count = value;
    return true;
}

ProjectStream::ReadContext::ReadContext(int version)
    : m_version(version)
    , m_outer(innermost)
{
    innermost = this;
}

ProjectStream::ReadContext::~ReadContext()
{
    // Contexts must end in reverse order on the thread that made them, as scoped locals do;
    // otherwise innermost would point at a dead one.
    innermost = m_outer;
}

void ProjectStream::noteUnknownRecord()
{
    if (innermost)
        innermost->m_unknownRecord = true;
}

int ProjectStream::formatVersion()
{
    if (innermost)
        return innermost->m_version;
    const int* version = projectVersion.load();
    return version ? *version : kCurrentFormatVersion;
}

void ProjectStream::setProjectVersionSource(const int* version)
{
    projectVersion.store(version);
}

void ProjectStream::setOpenedFileVersionSource(int* version)
{
    openedFile.store(version);
}

int ProjectStream::openedFileVersion()
{
    const int* version = openedFile.load();
    return version ? *version : kCurrentFormatVersion;
}

void ProjectStream::markOpenedFileUpgraded()
{
    int* version = openedFile.load();
    if (version && *version < kCurrentFormatVersion)
        *version = kCurrentFormatVersion;
}

bool ProjectStream::takeOpenedFileUpgrade()
{
    // For a file of version 120 with 123 in force, the first call raises the file's version and
    // returns true; the second compares 123 with 123 and returns false.
    if (openedFileVersion() >= formatVersion())
        return false;
    markOpenedFileUpgraded();
    return true;
}
