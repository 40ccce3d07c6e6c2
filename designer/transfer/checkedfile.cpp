#include "transfer/checkedfile.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

namespace {

// Checking (MD5) is three times slower than the link; several pieces at a
// time keep ahead of it.
constexpr int kMaxThreads = 6;

} // namespace

CheckedFile::CheckedFile(const QString& path, const FileDigests& expected)
    : m_path(path)
    , m_expected(expected)
{
    const QFileInfo info(path);
    m_exists = info.isFile();
    if (!m_exists) {
        m_status = Missing;
        return;
    }
    m_size = info.size();
    if (expected.isNull() || expected.size != m_size
        || expected.pieces.size() != (m_size + FileDigests::kPiece - 1) / FileDigests::kPiece) {
        m_status = Changed;
        return;
    }
    m_bytes = QByteArray(m_size, Qt::Uninitialized);
    m_buffer = m_bytes.data();
    const int pieces = int(expected.pieces.size());
    m_pieceState.assign(size_t(pieces), 0);
    // A file of one piece is read at once; helpers pay off for larger ones.
    if (pieces <= 1) {
        readPieces();
        return;
    }
    const int threads = qMin(pieces, qBound(1, QThread::idealThreadCount() - 1, kMaxThreads));
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { readPieces(); });
}

CheckedFile::~CheckedFile()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
    }
    for (std::thread& t : m_threads)
        t.join();
}

void CheckedFile::readPieces()
{
    QFile file(m_path);
    const bool open = file.open(QIODevice::ReadOnly);
    for (;;) {
        int piece;
        {
            std::lock_guard<std::mutex> locker(m_lock);
            if (m_stop || m_nextPiece >= int(m_pieceState.size()))
                return;
            piece = m_nextPiece++;
        }
        const qint64 at = piece * FileDigests::kPiece;
        const qint64 length = qMin(FileDigests::kPiece, m_size - at);
        // A file that shrank after it was opened reads short: unreadable.
        const bool read = open && file.seek(at) && file.read(m_buffer + at, length) == length;
        const int state = !read ? int(Unreadable)
            : m_expected.pieceMatches(piece, m_buffer + at, length) ? 1
                                                                    : int(Changed);
        std::lock_guard<std::mutex> locker(m_lock);
        m_pieceState[size_t(piece)] = state;
        if (state != 1 && m_status == Good)
            m_status = Status(state);
        m_changed.notify_all();
    }
}

bool CheckedFile::ready(qint64 end)
{
    std::unique_lock<std::mutex> locker(m_lock);
    if (m_status == Missing || (m_status == Changed && m_pieceState.empty()))
        return false;
    const int last = int((qMin(end, m_size) + FileDigests::kPiece - 1) / FileDigests::kPiece);
    for (int i = 0; i < last; ++i) {
        m_changed.wait(locker, [&] { return m_pieceState[size_t(i)] != 0; });
        if (m_pieceState[size_t(i)] != 1)
            return false;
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
