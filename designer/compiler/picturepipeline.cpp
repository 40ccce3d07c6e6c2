/*
 * Turns painted pictures into packed bytes on worker threads and appends them to the compile files
 * in the order they were handed over. Each job gets a sequence number in enqueue(); workers pack
 * in any order, and commitReady() lets one thread at a time write the job whose turn it is. m_lock
 * guards the queue, the counters and the failure state, but is released while packing and writing.
 * The caller submits, calls finish() to wait and close the files, and learns of a failure through
 * report().
 */
#include "compiler/picturepipeline.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/picturebook.h"
#include "compiler/picturepack.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <cerrno>
#include <pw_minilzo.h>

namespace {

// A control picture packed longer than this goes as JPEG when the system
// parameters ask for JPEG pictures.
constexpr int kJpegThreshold = 32767;

// Indexed by Job::target, so the order must follow the values of Target.
const char* const kFiles[2] = { "compile/SheetPixel.dat", "compile/ControlPixel.dat" };

// Smaller pictures come from the heap cheaply enough.
constexpr qint64 kSpareMinimum = 64 * 1024;

} // namespace

struct PicturePipeline::Job
{
    Target target = Background;
    int scene = 0;
    qint64 sequence = 0;
    QImage image;
    // Kept apart from the image, because the waiting count and commit() need it after the image
    // has been given up.
    qint64 imageBytes = 0;
    QString failure;
    QByteArray packed;
    bool jpeg = false;
    QString file; // set for bytes appended as they are
};

// The scratch buffers of one worker, kept from picture to picture.
struct PicturePipeline::Worker
{
    std::vector<unsigned char> raw;
    std::vector<unsigned char> packed;
};

// An entry whose file is not open marks an earlier failed open; append() then refuses without
// trying again.
struct PicturePipeline::Output
{
    QFile file;
};

// With no threads, each job is packed and written inside enqueue() on the caller's thread, using
// the one m_inline scratch.
PicturePipeline::PicturePipeline(
    CompileFolder& folder, PictureBook& book, int renderMode, int jpegQuality, int threads)
    : m_folder(folder)
    , m_book(book)
    , m_renderMode(renderMode)
    , m_jpegQuality(jpegQuality)
{
    MiniLZO_init();
    if (threads <= 0) {
        m_inline = std::make_unique<Worker>();
        return;
    }
    for (int i = 0; i < threads; ++i)
        m_threads.emplace_back([this] { runWorker(); });
}

// Pictures still queued are dropped, while one being packed is finished first. m_stop is set under
// the lock so that a worker about to wait cannot miss the wake-up.
PicturePipeline::~PicturePipeline()
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        m_stop = true;
        m_queue.clear();
    }
    m_work.notify_all();
    for (std::thread& t : m_threads)
        t.join();
}

int PicturePipeline::defaultThreads()
{
    // Leaves one thread to the caller, within 1 to 4: an ideal count of 8 gives 4, of 3 gives 2,
    // of 1 still gives 1.
    return qBound(1, QThread::idealThreadCount() - 1, 4);
}

// The pixels are not cleared: a reused image still shows its former picture and a new one is
// uninitialized, so the caller must paint or fill all of it.
QImage PicturePipeline::blankImage(const QSize& size, QImage::Format format)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        // The one given back last is the likeliest still in the caches.
        const auto spare = std::find_if(m_spare.rbegin(), m_spare.rend(),
            [&](const QImage& i) { return i.size() == size && i.format() == format; });
        if (spare != m_spare.rend()) {
            QImage image = std::move(*spare);
            // A reverse iterator's base() is one element further on, hence the step before
            // converting: this erases the very image just moved from.
            m_spare.erase(std::next(spare).base());
            return image;
        }
    }
    return QImage(size, format);
}

void PicturePipeline::submit(Target target, int scene, QImage image, const QString& failure)
{
    auto job = std::make_unique<Job>();
    job->target = target;
    job->scene = scene;
    // Read before the move below, which empties the image; commit() would take 0 bytes for an
    // empty picture and skip it.
    job->imageBytes = image.sizeInBytes();
    job->image = std::move(image);
    job->failure = failure;
    enqueue(std::move(job));
}

void PicturePipeline::appendFile(const QString& name, QByteArray bytes)
{
    auto job = std::make_unique<Job>();
    job->file = name;
    job->packed = std::move(bytes);
    enqueue(std::move(job));
}

void PicturePipeline::enqueue(std::unique_ptr<Job> job)
{
    // The counters advance here too, so finish() finds them equal and does not wait.
    if (m_inline) {
        job->sequence = m_nextSequence++;
        pack(*job, *m_inline);
        job->image = QImage();
        commit(*job);
        ++m_nextCommit;
        return;
    }
    std::unique_lock<std::mutex> locker(m_lock);
    // Numbered under the same lock that queues it, as this number alone decides the place in the
    // files.
    job->sequence = m_nextSequence++;
    if (!job->file.isEmpty()) {
        // Nothing to pack and no worker to wake: written by whoever writes
        // the picture before it, or here when every earlier one is written.
        m_ready.push_back(std::move(job));
        commitReady(locker);
        m_done.notify_all();
        return;
    }
    m_waitingBytes += job->imageBytes;
    m_queue.push_back(std::move(job));
    locker.unlock();
    m_work.notify_one();
}

// enqueue() itself does not block, so the painting thread calls this between pictures to bound the
// memory of unpacked images. The limit can be passed by the pictures submitted before the next
// call.
void PicturePipeline::waitForRoom()
{
    std::unique_lock<std::mutex> locker(m_lock);
    m_done.wait(locker, [this] { return m_waitingBytes <= kWaitingLimit || m_stop; });
}

// Nothing may be submitted while this runs, as the outputs are closed without the lock. A failed
// job is counted as committed too, so the wait also ends after a failure.
void PicturePipeline::finish()
{
    {
        std::unique_lock<std::mutex> locker(m_lock);
        m_done.wait(locker, [this] { return m_nextCommit == m_nextSequence; });
    }
    // Closed, so that whoever reads the files next sees every byte.
    for (auto& out : m_out)
        out.reset();
    m_files.clear();
}

// Returns true on every call after a failure, but gives the message to the context just once.
bool PicturePipeline::report(CompileContext& ctx)
{
    QString failure, file;
    FileWrite::Failure why;
    {
        std::lock_guard<std::mutex> locker(m_lock);
        if (m_failure.isEmpty() && m_failedFile.isEmpty())
            return false;
        if (m_reported)
            return true;
        m_reported = true;
        failure = m_failure;
        file = m_failedFile;
        why = m_writeFailure;
    }
    if (!file.isEmpty())
        ctx.failWrite(file, why);
    else
        ctx.fail(failure);
    return true;
}

void PicturePipeline::runWorker()
{
    Worker scratch;
    std::unique_lock<std::mutex> locker(m_lock);
    for (;;) {
        m_work.wait(locker, [this] { return m_stop || !m_queue.empty(); });
        if (m_stop)
            return;
        std::unique_ptr<Job> job = std::move(m_queue.front());
        m_queue.pop_front();
        locker.unlock();
        pack(*job, scratch);
        locker.lock();
        // Large pictures are kept for the painting thread to draw the next in.
        if (job->image.isDetached() && job->imageBytes >= kSpareMinimum
            && int(m_spare.size()) < kSpareImages)
            m_spare.push_back(std::move(job->image));
        // An image not kept as a spare is freed before its bytes leave the waiting count; a job
        // waiting its turn holds packed bytes only.
        job->image = QImage();
        m_waitingBytes -= job->imageBytes;
        m_ready.push_back(std::move(job));
        commitReady(locker);
        // waitForRoom() and finish() wait on this one condition for different things, so all
        // waiters must be woken.
        m_done.notify_all();
    }
}

// Called with the lock held and returns with it held, but releases it around each write. If
// picture 5 is packed before 4, it stays in m_ready until whoever commits 4 finds it on the next
// round.
void PicturePipeline::commitReady(std::unique_lock<std::mutex>& locker)
{
    // One worker at a time writes; the others leave their pictures behind
    // for it, so the files grow in the order the pictures were handed over.
    if (m_committing)
        return;
    m_committing = true;
    for (;;) {
        const auto next = std::find_if(m_ready.begin(), m_ready.end(),
            [this](const std::unique_ptr<Job>& j) { return j->sequence == m_nextCommit; });
        if (next == m_ready.end() || m_stop)
            break;
        std::unique_ptr<Job> job = std::move(*next);
        // Erased before unlocking, since another worker may push into m_ready meanwhile and
        // invalidate the iterator.
        m_ready.erase(next);
        locker.unlock();
        commit(*job);
        locker.lock();
        // Counted after the write, so finish() cannot close a file that is still being written.
        ++m_nextCommit;
    }
    m_committing = false;
}

// Runs without the lock and so touches just its job, its own scratch and settings fixed at
// construction. When packing fails, job.packed stays empty, which commit() reads as the failure.
void PicturePipeline::pack(Job& job, Worker& scratch)
{
    const QImage& image = job.image;
    if (image.isNull())
        return;
    if (job.target == Background && m_renderMode != 0) {
        job.packed = PicturePack::jpeg(image, m_jpegQuality);
        return;
    }
    const size_t rawBytes = size_t(image.width()) * size_t(image.height()) * 2;
    scratch.raw.resize(rawBytes);
    PicturePack::imageToRgb565(image, scratch.raw.data());
    scratch.packed.resize(MiniLZO_Bound(static_cast<unsigned long>(rawBytes)));
    unsigned long length = 0;
    if (MiniLZO_Compress(scratch.raw.data(), static_cast<unsigned long>(rawBytes),
            scratch.packed.data(), &length)
        == 0)
        job.packed
            = QByteArray(reinterpret_cast<const char*>(scratch.packed.data()), qsizetype(length));
    // The packed size decides, not the raw one: 32767 bytes stay LZO, 32768 become JPEG if the
    // render mode is not 0.
    if (job.target == Control && job.packed.size() > kJpegThreshold && m_renderMode != 0) {
        job.packed = PicturePack::jpeg(image, m_jpegQuality);
        job.jpeg = true;
    }
}

void PicturePipeline::commit(Job& job)
{
    {
        std::lock_guard<std::mutex> locker(m_lock);
        // After a failure the compile is lost; nothing more is written.
        if (!m_failure.isEmpty() || !m_failedFile.isEmpty())
            return;
    }
    if (!job.file.isEmpty()) {
        if (!append(m_files[job.file], job.file, job.packed)) {
            std::lock_guard<std::mutex> locker(m_lock);
            m_failedFile = job.file;
        }
        return;
    }
    // An empty picture (no width or height) has no entry at all.
    if (job.imageBytes == 0)
        return;
    bool fits = !job.packed.isEmpty();
    if (fits && job.target == Background) {
        if (job.scene >= 0 && job.scene < PictureBook::kSlots)
            m_book.sheetLength[job.scene] = qint32(job.packed.size());
    } else if (fits) {
        // The entry takes the length before padding, so it must come first. Then 100 bytes get 28
        // zeros, and the file grows by the same 128 that the book counts.
        fits = m_book.addEntry(job.scene, job.jpeg, qint32(job.packed.size()));
        job.packed.append(
            QByteArray(int(PicturePack::stored32(job.packed.size()) - job.packed.size()), '\0'));
    }
    if (!fits) {
        std::lock_guard<std::mutex> locker(m_lock);
        // The submitter's own text is used, as it can name the picture.
        m_failure = job.failure;
        return;
    }
    const QString name = QString::fromLatin1(kFiles[job.target]);
    if (!append(m_out[job.target], name, job.packed)) {
        std::lock_guard<std::mutex> locker(m_lock);
        m_failedFile = name;
    }
}

// Opens the file at the first bytes for it and keeps it open until finish(). Append mode adds to
// whatever the file already holds.
bool PicturePipeline::append(
    std::unique_ptr<Output>& out, const QString& name, const QByteArray& bytes)
{
    FileWrite::Failure failure;
    if (!out) {
        out = std::make_unique<Output>();
        out->file.setFileName(m_folder.path(name));
        // No folder is made here: a vanished compile folder fails the write.
        errno = 0;
        if (!out->file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            // A failed open that left errno at 0 is reported as a general I/O error instead of as
            // no error.
            failure = { out->file.fileName(), errno != 0 ? errno : EIO, true };
            std::lock_guard<std::mutex> locker(m_lock);
            m_writeFailure = failure;
            return false;
        }
    }
    if (!out->file.isOpen())
        return false;
    if (FileWrite::writeAll(
            FileWrite::Site::CompileFile, out->file, bytes.constData(), bytes.size(), &failure))
        return true;
    std::lock_guard<std::mutex> locker(m_lock);
    m_writeFailure = failure;
    return false;
}
