#pragma once

#include "base/filewrite.h"

#include <QImage>
#include <QString>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class CompileFolder;
struct CompileContext;
struct PictureBook;

// Converts, packs and appends the screen and control pictures of a compile,
// and appends the records written beside them.
//
// The painting thread hands each picture over as soon as it is drawn and
// goes on painting. Workers convert and pack pictures side by side; the
// packed bytes reach their file and the picture book strictly in the order
// the pictures were handed over, so the files are the same as when every
// picture is done in turn. With no workers every picture is done within the
// call that hands it over.
class PicturePipeline
{
public:
    enum Target { Background, Control };

    // renderMode: 0 packs with LZO, otherwise JPEG, as each of the two
    // targets needs; threads: workers (0: none).
    PicturePipeline(
        CompileFolder& folder, PictureBook& book, int renderMode, int jpegQuality, int threads);
    // Writes what was handed over and ends the workers.
    ~PicturePipeline();
    PicturePipeline(const PicturePipeline&) = delete;
    PicturePipeline& operator=(const PicturePipeline&) = delete;

    // Workers for a compile on this machine: the painting thread keeps one core.
    static int defaultThreads();

    // A picture to paint into, its pixels undefined: one the workers are done
    // with when one of that size is spare (fresh memory costs more to touch
    // than to paint), otherwise a new one.
    QImage blankImage(const QSize& size, QImage::Format format);
    // Hands a picture over; failure is the message when it cannot be packed
    // or the picture book has no room for it. A picture the caller keeps no
    // copy of is painted into again once it is packed.
    void submit(Target target, int scene, QImage image, const QString& failure);
    // Appends bytes to a file of the compile folder, in turn with the
    // pictures; a failed write is reported as for a picture file.
    void appendFile(const QString& name, QByteArray bytes);
    // Blocks while the pictures waiting hold more than the limit, so that
    // painting far ahead of the workers cannot use up memory. Meant for the
    // thread that drives the compile, between two scenes.
    void waitForRoom();
    // Blocks until every picture handed over is in its file. Pictures that
    // are not finished when the pipeline is destroyed are dropped.
    void finish();
    // Reports the first failure once (a picture that could not be packed,
    // the picture book full, a file that could not be written) and fails
    // the compile; true when there is a failure. Call from the thread that
    // reports for the compile.
    bool report(CompileContext& ctx);

    static constexpr qint64 kWaitingLimit = 48ll * 1024 * 1024;
    static constexpr int kSpareImages = 8;

private:
    struct Job;
    struct Packed;
    struct Worker;
    void enqueue(std::unique_ptr<Job> job);
    void runWorker();
    // Converts and packs one picture with the worker's scratch buffers.
    void pack(Job& job, Worker& scratch);
    // Appends the packed pictures that are next in order; under m_lock.
    void commitReady(std::unique_lock<std::mutex>& lock);
    void commit(Job& job);
    struct Output;
    bool append(std::unique_ptr<Output>& out, const QString& name, const QByteArray& bytes);

    CompileFolder& m_folder;
    PictureBook& m_book;
    const int m_renderMode;
    const int m_jpegQuality;

    mutable std::mutex m_lock;
    std::condition_variable m_work; // a job waits, or the workers must stop
    std::condition_variable m_done; // a job was written, or room was made
    std::deque<std::unique_ptr<Job>> m_queue;
    std::vector<std::unique_ptr<Job>> m_ready; // packed, waiting for their turn
    std::vector<QImage> m_spare; // pictures the workers are done with
    qint64 m_nextSequence = 0; // given to the next picture handed over
    qint64 m_nextCommit = 0; // the picture whose bytes go to the files next
    qint64 m_waitingBytes = 0;
    bool m_stop = false;
    bool m_committing = false;
    QString m_failure;
    QString m_failedFile;
    FileWrite::Failure m_writeFailure; // why m_failedFile could not be written
    bool m_reported = false;
    std::vector<std::thread> m_threads;
    std::unique_ptr<Worker> m_inline;

    // Kept open until finish(): one append per picture or record.
    std::unique_ptr<Output> m_out[2];
    std::map<QString, std::unique_ptr<Output>> m_files;
};
