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
    // before a field added later: the version of the innermost reader
    // context on this thread (the file, clipboard record or library being
    // read), else the open project's version, else 123.
    static int formatVersion();

    // The format version of the data being read, set by whoever opens a
    // file, the clipboard or a library for as long as the reading runs.
    // Contexts nest; each thread has its own.
    class ReadContext
    {
    public:
        explicit ReadContext(int version);
        ~ReadContext();
        ReadContext(const ReadContext&) = delete;
        ReadContext& operator=(const ReadContext&) = delete;

        // Whether a reader met a record of a kind it does not know while
        // this context was the innermost one.
        bool metUnknownRecord() const { return m_unknownRecord; }

    private:
        int m_version;
        ReadContext* m_outer;
        bool m_unknownRecord = false;
        friend class ProjectStream;
    };

    // The version of the open project, asked outside any reader context;
    // null (no project holder) gives 123. It is 123 again once a read is
    // over: what converts old data tests formatVersion() while reading, and
    // openedFileVersion() afterwards.
    static void setProjectVersionSource(const int* version);

    // The format version of the file the open project was read from: set
    // by the reader, raised to 123 by a save; 123 for a new project and
    // without a holder. It keeps the file's version once the read is over;
    // the upgrades that dialogs make to old projects test it.
    static void setOpenedFileVersionSource(int* version);
    static int openedFileVersion();
    // A one-time upgrade has run: none that tests the opened file's version
    // runs again for the open project.
    static void markOpenedFileUpgraded();
    // Whether the open project's file is older than the format in force and
    // has not had its one-time upgrade yet; marks it upgraded when so.
    static bool takeOpenedFileUpgrade();

    // A reader met a record of a kind it does not know: the data may come
    // from another release rather than be damaged. Marks the innermost
    // reader context.
    static void noteUnknownRecord();

    // Pins the stream format; call before the first read or write.
    static void prepare(QDataStream& stream);

    static void writeCount(QDataStream& stream, int count);

    // Reads a count and checks it against 0..maxCount. On a bad count or a
    // short read the stream is marked corrupt and false is returned.
    static bool readCount(QDataStream& stream, qint32& count, qint32 maxCount);

    // True while nothing has gone wrong with the stream.
    static bool ok(const QDataStream& stream) { return stream.status() == QDataStream::Ok; }
};
