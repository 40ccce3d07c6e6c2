#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

// The MD5 digest of a file as 16 raw bytes (empty when the file cannot be
// read), read in 4 KiB pieces.
QByteArray fileMd5(const QString& path);
// Whether the file has the stored digest; an empty stored digest never matches.
bool fileDigestMatches(const QByteArray& storedDigest, const QString& path);

// The compile-time digests of every compile file, taken from the download
// archive: file name (no folder) to MD5 of its contents. Empty when the
// archive cannot be read.
using DownloadManifest = QMap<QString, QByteArray>;
DownloadManifest manifestFromArchive(const QString& archivePath);

// One entry of the archive, when it holds one of at most maxSize bytes;
// empty otherwise.
QByteArray archiveEntry(const QString& archivePath, const QString& name, qint64 maxSize);
