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
        QCryptographicHash hash(QCryptographicHash::Md5);
        while (!entry.atEnd()) {
            const QByteArray piece = entry.read(1 << 16);
            if (piece.isEmpty())
                break;
            hash.addData(piece);
        }
        const bool ok = entry.getZipError() == UNZ_OK;
        const QString name = entry.getActualFileName();
        entry.close();
        if (!ok || entry.getZipError() != UNZ_OK)
            return {};
        manifest.insert(name, hash.result());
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
    const QByteArray bytes = entry.read(maxSize + 1);
    const bool ok = entry.getZipError() == UNZ_OK && bytes.size() <= maxSize;
    entry.close();
    return ok && entry.getZipError() == UNZ_OK ? bytes : QByteArray();
}
