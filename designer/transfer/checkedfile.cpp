#include "transfer/checkedfile.h"

#include <QFile>
#include <QThread>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kMaxHelpers = 6;

} // namespace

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
    m_bytes = QByteArray(m_size, Qt::Uninitialized);
    m_buffer = m_bytes.data();
    m_pieceState.assign(size_t(expected.pieces.size()), 0);
}

CheckedFile::~CheckedFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CheckedFile::checkNextPiece()
{
    int piece;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_status != Good || m_nextPiece >= int(m_pieceState.size()))
            return false;
        piece = m_nextPiece++;
    }
    checkPiece(piece);
    return true;
}

void CheckedFile::checkPiece(int piece)
{
    const qint64 at = piece * FileDigests::kPiece;
    const qint64 length = qMin(FileDigests::kPiece, m_size - at);
    qint64 done = 0;
    while (done < length) {
        const ssize_t n = ::pread(m_fd, m_buffer + at + done, size_t(length - done), at + done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break; // a file that shrank after it was opened reads short
        done += n;
    }
    const int state = done != length                            ? int(Unreadable)
        : m_expected.pieceMatches(piece, m_buffer + at, length) ? 1
                                                                : int(Changed);
    std::lock_guard<std::mutex> locker(m_lock);
    m_pieceState[size_t(piece)] = state;
    if (state != 1 && m_status == Good)
        m_status = Status(state);
    m_changed.notify_all();
}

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
            const int piece = m_nextPiece++;
            locker.unlock();
            checkPiece(piece);
            locker.lock();
        } else {
            m_changed.wait(locker);
        }
    }
    return true;
}

CheckedFile::Status CheckedFile::status() const
{
    std::lock_guard<std::mutex> locker(m_lock);
    return m_status;
}

QByteArray CheckedFile::bytes()
{
    return ready(m_size) ? m_bytes : QByteArray();
}

// ---- helpers ahead of the sender ------------------------------------------------------

CheckAhead::CheckAhead(int helpers)
{
    for (int i = 0; i < helpers; ++i)
        m_threads.emplace_back([this] { work(); });
}

CheckAhead::~CheckAhead()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    m_added.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

int CheckAhead::defaultHelpers()
{
    return qBound(1, QThread::idealThreadCount() - 1, kMaxHelpers);
}

void CheckAhead::add(const std::shared_ptr<CheckedFile>& file)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_files.push_back(file);
    }
    m_added.notify_all();
}

void CheckAhead::close()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_closed = true;
    }
    m_added.notify_all();
}

void CheckAhead::work()
{
    for (;;) {
        std::shared_ptr<CheckedFile> file;
        {
            std::unique_lock<std::mutex> locker(m_lock);
            m_added.wait(
                locker, [this] { return m_stop || m_closed || m_current < m_files.size(); });
            if (m_stop || m_current >= m_files.size())
                return;
            file = m_files[m_current];
        }
        if (file->checkNextPiece())
            continue;
        // Every piece of it is taken: on to the next file. The sender holds
        // the file as long as it needs it.
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_current < m_files.size() && m_files[m_current] == file) {
            m_files[m_current].reset();
            ++m_current;
        }
    }
}
