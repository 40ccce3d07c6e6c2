#pragma once

#include <QDataStream>
#include <QString>
#include <QStringList>
#include <QVector>

class AddrInfo;
struct PicLibInfo;

// Small stream helpers shared by the project file's record streams.
//
// Texts: a null text and an empty text are one value. Writers put both on
// the stream as an empty text (length 0, never the null marker), and
// readers turn a null marker of an older file into an empty text, so no
// record holds a null text after a read and every text round-trips byte
// for byte.
namespace StreamIO {

// Sane upper bound for lists that have no documented limit.
constexpr qint32 kMaxListCount = 1 << 20;

void writeText(QDataStream& out, const QString& text);
void readText(QDataStream& in, QString& text);
void writeTexts(QDataStream& out, const QStringList& texts);
// Reads a counted text list; a count outside 0..maxCount marks the stream
// corrupt and leaves the list empty.
void readTexts(QDataStream& in, QStringList& texts, qint32 maxCount = kMaxListCount);
void writeFlag(QDataStream& out, bool flag);
bool readFlag(QDataStream& in);
void writePicture(QDataStream& out, const PicLibInfo& picture);
void readPicture(QDataStream& in, PicLibInfo& picture);
// Reads an address starting from the default record.
void readAddr(QDataStream& in, AddrInfo& addr);

// Reads a count for a list that holds at most `maxCount` rows; a negative
// count reads as 0, a count above `maxCount` marks the stream corrupt.
qint32 readListCount(QDataStream& in, qint32 maxCount = kMaxListCount);

} // namespace StreamIO
