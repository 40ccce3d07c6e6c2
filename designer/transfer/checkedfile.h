#pragma once

#include "transfer/filedigest.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// A compile file read and checked against the compile's digests on helper
// threads, piece by piece and several pieces at a time. The caller may send
// the first pieces while later ones are still being read and checked; it
// never gets a byte that has not been checked.
class CheckedFile
{
public:
    enum Status { Good, Missing, Unreadable, Changed };

    // Starts reading. A file of another size than the digests give is
    // Changed at once; without digests every file is Changed.
    CheckedFile(const QString& path, const FileDigests& expected);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    bool exists() const { return m_exists; }
    // The size on disk.
    qint64 size() const { return m_size; }
    // Blocks until the bytes [0, end) are read and match the compile's;
    // false when they cannot be (status() says why).
    bool ready(qint64 end);
    // Good while nothing failed so far.
    Status status() const;
    // The bytes; only [0, end) after ready(end) may be used.
    const char* data() const { return m_bytes.constData(); }
    // The whole file once every piece matched (waits for that); empty otherwise.
    QByteArray bytes();

private:
    void readPieces();

    const QString m_path;
    const FileDigests m_expected;
    bool m_exists = false;
    qint64 m_size = 0;
    QByteArray m_bytes;
    char* m_buffer = nullptr;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<int> m_pieceState; // 0 waiting, 1 matches, else the failure
    int m_nextPiece = 0;
    Status m_status = Good;
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};
