#pragma once

#include <QDataStream>

// Every project, scene, clipboard, library and upload stream goes through
// here so that the byte layout stays the one of the stored files: Qt 4.6
// stream format, big-endian, counts as explicit 32-bit integers.
class ProjectStream
{
public:
    static constexpr QDataStream::Version kVersion = QDataStream::Qt_4_6;
    // Format version of the project files written now.
    static constexpr int kCurrentFormatVersion = 123;

    // The project format version that readers and writers compare against
    // before a field added later: the main window's while one exists (the
    // version of the file being read, 123 otherwise), else 123.
    static int formatVersion();

    // Pins the stream format; call before the first read or write.
    static void prepare(QDataStream& stream);

    static void writeCount(QDataStream& stream, int count);

    // Reads a count and checks it against 0..maxCount. On a bad count or a
    // short read the stream is marked corrupt and false is returned.
    static bool readCount(QDataStream& stream, qint32& count, qint32 maxCount);

    // True while nothing has gone wrong with the stream.
    static bool ok(const QDataStream& stream) { return stream.status() == QDataStream::Ok; }
};
