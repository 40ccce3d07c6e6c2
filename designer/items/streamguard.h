#pragma once

#include <QDataStream>
#include <QPainterPath>
#include <QPolygonF>
#include <QStringList>

class QColor;

// Bounded reading of item records. Project files and clipboard data are
// outside input: every count is capped, every structure checked, and a bad
// value marks the stream corrupt so that the caller drops what it read.
namespace StreamGuard {

constexpr qint32 kMaxChildren = 100000;
constexpr qint32 kMaxTexts = 4096;
constexpr qint32 kMaxPoints = 1000000;
constexpr int kMaxNesting = 64;

// Marks the stream corrupt (keeps an earlier error).
void fail(QDataStream& stream);
inline bool ok(const QDataStream& stream)
{
    return stream.status() == QDataStream::Ok;
}

// A 32-bit count in 0..maxCount; false (stream marked) otherwise.
bool readCount(QDataStream& stream, qint32& count, qint32 maxCount);

// A 32-bit count followed by that many texts; the writer is its twin.
bool readCountedTexts(QDataStream& stream, QStringList& texts);
void writeCountedTexts(QDataStream& stream, const QStringList& texts);

// Qt's painter path and polygon records, checked before they are built.
bool readPath(QDataStream& stream, QPainterPath& path);
bool readPolygon(QDataStream& stream, QPolygonF& polygon);
// Qt's colour record with a known colour spec.
bool readColor(QDataStream& stream, QColor& colour);

// Counts the nesting of groups while they are read; refuses more than
// kMaxNesting levels so a crafted stream cannot exhaust the stack.
class NestingGuard
{
public:
    explicit NestingGuard(QDataStream& stream);
    ~NestingGuard();
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;
    bool ok() const { return m_ok; }

private:
    bool m_ok = true;
};

} // namespace StreamGuard
