/*
 * Paired write and read helpers that keep one byte layout for texts, flags, pictures and counted
 * lists. Failures show in the stream's status, which callers check. A writer and its reader must
 * keep the same field order.
 */
#include "project/projectstreamio.h"

#include "plc/addrinfo.h"
#include "project/piclibinfo.h"

namespace StreamIO {

void writeText(QDataStream& out, const QString& text)
{
    out << (text.isNull() ? QString(QLatin1String("")) : text);
}

void readText(QDataStream& in, QString& text)
{
    in >> text;
    if (text.isNull())
        text = QLatin1String("");
}

void writeTexts(QDataStream& out, const QStringList& texts)
{
    out << qint32(texts.size());
    for (const QString& t : texts)
        writeText(out, t);
}

void readTexts(QDataStream& in, QStringList& texts, qint32 maxCount)
{
    texts.clear();
    const qint32 n = readListCount(in, maxCount);
    // A failed read ends the loop, so a large count in a truncated file does not run to its end.
    // The text that failed is still appended.
    for (qint32 i = 0; i < n && in.status() == QDataStream::Ok; ++i) {
        QString t;
        readText(in, t);
        texts.append(t);
    }
}

void writeFlag(QDataStream& out, bool flag)
{
    out << quint8(flag ? 1 : 0);
}

bool readFlag(QDataStream& in)
{
    quint8 v = 0;
    in >> v;
    // A stored 2 reads as true and is written back as 1.
    return v != 0;
}

void writePicture(QDataStream& out, const PicLibInfo& p)
{
    writeText(out, p.sName);
    writeText(out, p.sFileName);
    writeText(out, p.sType);
    out << p.nWidth << p.nHeight << p.data;
}

void readPicture(QDataStream& in, PicLibInfo& p)
{
    readText(in, p.sName);
    readText(in, p.sFileName);
    readText(in, p.sType);
    in >> p.nWidth >> p.nHeight >> p.data;
}

void readAddr(QDataStream& in, AddrInfo& addr)
{
    addr = AddrInfo();
    in >> addr;
}

qint32 readListCount(QDataStream& in, qint32 maxCount)
{
    qint32 n = 0;
    in >> n;
    if (in.status() != QDataStream::Ok)
        return 0;
    if (n < 0)
        return 0;
    // Unlike a negative count this is an error, so loops that test the status stop too.
    if (n > maxCount) {
        in.setStatus(QDataStream::ReadCorruptData);
        return 0;
    }
    return n;
}

} // namespace StreamIO
