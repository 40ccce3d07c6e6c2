/*
 * Reads a file in pieces, compares each piece's MD5 with the expected one, and releases bytes to a
 * sender once everything before them has passed. Pieces are claimed in order through m_nextPiece
 * under m_lock, then read and hashed without it; results go into m_pieceState and m_status, and
 * waiting threads are woken. CheckAhead's threads claim pieces file after file, while ready()
 * checks pieces itself when nobody has claimed them.
 */
#include "transfer/checkedfile.h"

#include "transfer/md5lanes.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

constexpr int kMaxHelpers = 6;

} // namespace

// A failed open falls back to stat() to tell a missing file from an unreadable one. The piece
// count rounds up: one byte over kPiece needs two digests. Every failure here leaves m_pieceState
// empty, which ready() relies on.
CheckedFile::CheckedFile(const QString& path, const FileDigests& expected)
    : m_expected(expected)
{
    const QByteArray name = QFile::encodeName(path);
    m_fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
    struct stat info;
    m_exists = m_fd >= 0 ? ::fstat(m_fd, &info) == 0 && S_ISREG(info.st_mode)
                         : ::stat(name.constData(), &info) == 0 && S_ISREG(info.st_mode);
    if (!m_exists) {
        m_status = Missing;
        return;
    }
    m_size = info.st_size;
    if (m_fd < 0) {
        m_status = Unreadable;
        return;
    }
    if (expected.isNull() || expected.size != m_size
        || expected.pieces.size() != (m_size + FileDigests::kPiece - 1) / FileDigests::kPiece) {
        m_status = Changed;
        return;
    }
    // The raw pointer is taken while the array is unshared, so threads can fill their own ranges
    // without detaching it.
    m_bytes = QByteArray(m_size, Qt::Uninitialized);
    m_buffer = m_bytes.data();
    m_pieceState.assign(size_t(expected.pieces.size()), 0);
}

CheckedFile::~CheckedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// True means a batch was checked, not that it passed. Claims never overlap: with 4 lanes, 10
// pieces go as 0-3, 4-7 and 8-9.
bool CheckedFile::checkNextPiece()
{
    int first, count;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_status != Good || m_nextPiece >= int(m_pieceState.size()))
            return false;
        first = m_nextPiece;
        count = qMin(md5Lanes(), int(m_pieceState.size()) - first);
        m_nextPiece += count;
    }
    checkPieces(first, count);
    return true;
}

// Call without m_lock, which is taken at the end. A piece's state is 0 while unchecked, 1 when
// good, otherwise the Status of its failure.
void CheckedFile::checkPieces(int first, int count)
{
    std::vector<int> states(size_t(count), 1);
    std::vector<QByteArrayView> read;
    for (int i = 0; i < count; ++i) {
        const qint64 at = (first + i) * FileDigests::kPiece;
        const qint64 length = qMin(FileDigests::kPiece, m_size - at);
        qint64 done = 0;
        while (done < length) {
            // pread() takes its own offset, so threads can share the descriptor; it may return
            // less than asked, hence the loop.
            const ssize_t n = ::pread(m_fd, m_buffer + at + done, size_t(length - done), at + done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break; // a file that shrank after it was opened reads short
            done += n;
        }
        if (done != length) {
            states[size_t(i)] = Unreadable;
            count = i + 1; // the rest need not be read
            break;
        }
        read.push_back(QByteArrayView(m_buffer + at, length));
    }
    const std::vector<QByteArray> digests = md5Each(read);
    for (size_t i = 0; i < digests.size(); ++i) {
        if (digests[i] != m_expected.pieces.at(first + int(i)))
            states[i] = Changed;
    }
    std::lock_guard<std::mutex> locker(m_lock);
    for (int i = 0; i < count; ++i) {
        // Pieces after a failed read stay 0; the changed m_status keeps ready() from waiting for
        // them. The first failure recorded stays the file's status.
        m_pieceState[size_t(first + i)] = states[size_t(i)];
        if (states[size_t(i)] != 1 && m_status == Good)
            m_status = Status(states[size_t(i)]);
    }
    m_changed.notify_all();
}

// Blocks until the pieces covering the first `end` bytes have passed, or returns false on failure.
// An `end` past the file size is clamped.
bool CheckedFile::ready(qint64 end)
{
    std::unique_lock<std::mutex> locker(m_lock);
    if (m_pieceState.empty() && m_status != Good)
        return false;
    const int last = int((qMin(end, m_size) + FileDigests::kPiece - 1) / FileDigests::kPiece);
    for (int i = 0; i < last;) {
        const int state = m_pieceState[size_t(i)];
        if (state == 1) {
            ++i;
        } else if (state != 0 || m_status != Good) {
            // A failed piece, here or further on: nothing more goes out.
            return false;
        } else if (m_nextPiece <= i) {
            // No one has taken it (or one before it) yet: better done here than waited for.
            const int first = m_nextPiece;
            const int count = qMin(md5Lanes(), int(m_pieceState.size()) - first);
            m_nextPiece += count;
            locker.unlock();
            checkPieces(first, count);
            locker.lock();
        } else {
            // Another thread has claimed this piece. The loop tests its state again after waking,
            // so a wake-up for a different piece does no harm.
            m_changed.wait(locker);
        }
    }
    return true;
}

// Good means no failure found so far; unchecked pieces may remain.
CheckedFile::Status CheckedFile::status() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_status;
}

// An empty file also gives an empty array, so status() is needed to recognise a failure.
QByteArray CheckedFile::bytes()
{
    return ready(m_size) ? m_bytes : QByteArray();
}

// ---- helpers ahead of the sender ------------------------------------------------------

CheckAhead::CheckAhead(std::vector<std::shared_ptr<CheckedFile>> files, int helpers)
    : m_files(std::move(files))
{
    for (int i = 0; i < helpers; ++i)
        m_threads.emplace_back([this] { work(); });
}

// Helpers finish the batch in hand before they see m_stop, so this can block briefly.
CheckAhead::~CheckAhead()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    for (std::thread& t : m_threads)
        t.join();
}

// Leaves one core to the sender: 4 cores give 3 helpers, 16 give 6, and a single core still gives
// 1.
int CheckAhead::defaultHelpers()
{
    return qBound(1, QThread::idealThreadCount() - 1, kMaxHelpers);
}

void CheckAhead::work()
{
    // The sender is the one that must not wait: on a busy machine the
    // helpers take what time it leaves, and it checks what they have not
    // taken yet itself.
    setpriority(PRIO_PROCESS, pid_t(syscall(SYS_gettid)), 10);
    for (;;) {
        std::shared_ptr<CheckedFile> file;
        {
            std::lock_guard<std::mutex> locker(m_lock);
            if (m_stop || m_current >= m_files.size())
                return;
            file = m_files[m_current];
        }
        if (file->checkNextPiece())
            continue;
        // Every piece of it is taken: on to the next file. The sender holds
        // the file as long as it needs it.
        std::lock_guard<std::mutex> locker(m_lock);
        // Several helpers can finish with the same file; the comparison lets just the first
        // advance m_current, so no file is skipped.
        if (m_current < m_files.size() && m_files[m_current] == file) {
            m_files[m_current].reset();
            ++m_current;
        }
    }
}
