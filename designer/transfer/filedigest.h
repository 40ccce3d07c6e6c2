#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QVector>

// The MD5 digest of a file as 16 raw bytes (empty when the file cannot be
// read), read in 4 KiB pieces.
QByteArray fileMd5(const QString& path);
// Whether the file has the stored digest; an empty stored digest never matches.
bool fileDigestMatches(const QByteArray& storedDigest, const QString& path);

// What the compile wrote into one file: its length and the MD5 digest of
// each piece of 256 KiB, the download's segment (the last one shorter). A file checked piece by
// piece can be sent while its later pieces are still being checked, and no piece goes out before it
// is checked.
struct FileDigests
{
    static constexpr qint64 kPiece = 1 << 18;
    qint64 size = -1; // -1: no digests
    QVector<QByteArray> pieces;

    bool isNull() const { return size < 0; }
    static FileDigests of(const char* data, qint64 size);
    static FileDigests of(const QByteArray& bytes) { return of(bytes.constData(), bytes.size()); }
    friend bool operator==(const FileDigests& a, const FileDigests& b)
    {
        return a.size == b.size && a.pieces == b.pieces;
    }
    friend bool operator!=(const FileDigests& a, const FileDigests& b) { return !(a == b); }
};

// The compile-time digests of every compile file, taken from the download
// archive: file name (no folder) to the digests of its contents. Empty when
// the archive cannot be read.
using DownloadManifest = QMap<QString, FileDigests>;
DownloadManifest manifestFromArchive(const QString& archivePath);

// One entry of the archive, when it holds one of at most maxSize bytes;
// empty otherwise.
QByteArray archiveEntry(const QString& archivePath, const QString& name, qint64 maxSize);
