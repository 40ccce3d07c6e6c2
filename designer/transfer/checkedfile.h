#pragma once

#include "transfer/filedigest.h"

#include <QByteArray>
#include <QString>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

// A compile file read and checked against the compile's digests piece by
// piece. The pieces are taken in order by whoever comes first: the helpers
// of a CheckAhead, or the caller of ready() itself when no one has taken the
// piece it waits for yet. The caller may send the first pieces while later
// ones are still being read and checked; it never gets a byte that has not
// been checked. The bytes are read into memory of their own, so that what
// goes out is what was checked even if the file changes meanwhile.
class CheckedFile
{
public:
    enum Status { Good, Missing, Unreadable, Changed };

    // Opens the file; nothing is read yet. A file of another size than the
    // digests give is Changed at once; without digests every file is Changed.
    CheckedFile(const QString& path, const FileDigests& expected);
    ~CheckedFile();
    CheckedFile(const CheckedFile&) = delete;
    CheckedFile& operator=(const CheckedFile&) = delete;

    bool exists() const { return m_exists; }
    // The size on disk when it was opened.
    qint64 size() const { return m_size; }
    // Blocks until the bytes [0, end) are read and match the compile's,
    // checking pieces no one has taken yet itself; false when they cannot
    // be (status() says why).
    bool ready(qint64 end);
    // Good while nothing failed so far.
    Status status() const;
    // The bytes; only [0, end) after ready(end) may be used.
    const char* data() const { return m_bytes.constData(); }
    // The whole file once every piece matched (waits for that); empty otherwise.
    QByteArray bytes();

    // Reads and checks the next pieces that no one has taken, as many as
    // are checked side by side; false when none is left (or a piece
    // failed: the rest need not be read).
    bool checkNextPiece();

private:
    // Reads pieces [first, first + count) and checks them side by side.
    void checkPieces(int first, int count);

    const FileDigests m_expected;
    bool m_exists = false;
    qint64 m_size = 0;
    int m_fd = -1;
    QByteArray m_bytes;
    char* m_buffer = nullptr;

    mutable std::mutex m_lock;
    std::condition_variable m_changed;
    std::vector<int> m_pieceState; // 0 not done, 1 matches, else the failure
    int m_nextPiece = 0; // the first piece no one has taken
    Status m_status = Good;
};

// Helper threads that read and check compile files ahead of the download,
// file by file in the given order and piece by piece within a file, so that
// each piece is ready (or nearly) when its turn to be sent comes. The
// helpers end when every piece is taken, or when it is destroyed.
class CheckAhead
{
public:
    explicit CheckAhead(
        std::vector<std::shared_ptr<CheckedFile>> files, int helpers = defaultHelpers());
    // Stops taking pieces and waits for the helpers.
    ~CheckAhead();
    CheckAhead(const CheckAhead&) = delete;
    CheckAhead& operator=(const CheckAhead&) = delete;

    // One helper per core but one for the sender, at most six: checking
    // (MD5) is slower than the link even with several pieces side by side
    // in each helper.
    static int defaultHelpers();

private:
    void work();

    std::mutex m_lock;
    std::vector<std::shared_ptr<CheckedFile>> m_files;
    size_t m_current = 0; // files before it have every piece taken
    bool m_stop = false;
    std::vector<std::thread> m_threads;
};
