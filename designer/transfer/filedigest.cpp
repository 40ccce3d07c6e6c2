/*
 * Computes MD5 digests that tell whether contents still match what was recorded. One path hashes a
 * whole file and compares it with a stored digest; the other cuts contents into pieces of kPiece
 * bytes, from memory or while unpacking an archive, so that equal bytes give equal FileDigests
 * from both sources. Failures come back as empty results.
 */
#include "transfer/filedigest.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

QByteArray fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug().noquote() << QStringLiteral("\"%1\" file open error.").arg(path);
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Md5);
    // The length is taken once, so bytes appended during the read are left out of the digest.
    const qint64 size = file.size();
    qint64 done = 0;
    while (done < size) {
        const QByteArray piece = file.read(qMin<qint64>(4096, size - done));
        if (piece.isEmpty())
            break; // the file shrank while it was read
        hash.addData(piece);
        done += piece.size();
    }
    return hash.result();
}

bool fileDigestMatches(const QByteArray& storedDigest, const QString& path)
{
    if (storedDigest.isEmpty())
        return false;
    const QByteArray digest = fileMd5(path);
    return !digest.isEmpty() && digest == storedDigest;
}

// Pieces start at multiples of kPiece: 600000 bytes give two of 262144 and a last one of 75712.
// Size 0 gives no pieces but is not null.
FileDigests FileDigests::of(const char* data, qint64 size)
{
    FileDigests d;
    d.size = size;
    for (qint64 at = 0; at < size; at += kPiece)
        d.pieces.append(QCryptographicHash::hash(
            QByteArrayView(data + at, qMin(kPiece, size - at)), QCryptographicHash::Md5));
    return d;
}

DownloadManifest manifestFromArchive(const QString& archivePath)
{
    DownloadManifest manifest;
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        return manifest;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        QuaZipFile entry(&zip);
        if (!entry.open(QIODevice::ReadOnly))
            return {};
        FileDigests digests;
        digests.size = 0;
        QCryptographicHash piece(QCryptographicHash::Md5);
        qint64 inPiece = 0;
        while (!entry.atEnd()) {
            // A read never crosses a piece border, so inPiece hits kPiece exactly and the cuts are
            // those of FileDigests::of.
            const QByteArray bytes
                = entry.read(qMin<qint64>(1 << 16, FileDigests::kPiece - inPiece));
            if (bytes.isEmpty())
                break;
            piece.addData(bytes);
            inPiece += bytes.size();
            digests.size += bytes.size();
            if (inPiece == FileDigests::kPiece) {
                digests.pieces.append(piece.result());
                piece.reset();
                inPiece = 0;
            }
        }
        if (inPiece > 0)
            digests.pieces.append(piece.result());
        const bool ok = entry.getZipError() == UNZ_OK;
        const QString name = entry.getActualFileName();
        entry.close();
        // The entry's CRC is checked on closing, so the error is read again afterwards. One bad
        // entry empties the whole manifest rather than leave a partial one.
        if (!ok || entry.getZipError() != UNZ_OK)
            return {};
        manifest.insert(name, digests);
    }
    return manifest;
}

QByteArray archiveEntry(const QString& archivePath, const QString& name, qint64 maxSize)
{
    QuaZip zip(archivePath);
    if (!zip.open(QuaZip::mdUnzip) || !zip.setCurrentFile(name))
        return {};
    QuaZipFile entry(&zip);
    if (!entry.open(QIODevice::ReadOnly) || entry.usize() > maxSize)
        return {};
    // Asks for one byte more than allowed, so an entry that unpacks to more than its header states
    // is refused, not cut short.
    const QByteArray bytes = entry.read(maxSize + 1);
    const bool ok = entry.getZipError() == UNZ_OK && bytes.size() <= maxSize;
    entry.close();
    return ok && entry.getZipError() == UNZ_OK ? bytes : QByteArray();
}
