#include "base/gb2312.h"

#include <QTextCodec>

namespace {

QTextCodec* codec()
{
    // Debian's Qt serves "GB2312" as its GBK superset: one byte below 0x80,
    // two bytes otherwise.
    static QTextCodec* const c = QTextCodec::codecForName("GB2312");
    return c;
}

} // namespace

int Gb2312::boundary(const QByteArray& bytes, int maxBytes)
{
    const int limit = qMin<int>(maxBytes, bytes.size());
    int pos = 0;
    while (pos < limit) {
        const int step = static_cast<unsigned char>(bytes.at(pos)) < 0x80 ? 1 : 2;
        if (pos + step > limit)
            break;
        pos += step;
    }
    return pos;
}

QByteArray Gb2312::encode(const QString& text, int maxBytes)
{
    // ASCII is its own encoding; the codec opens a converter on every call.
    bool ascii = true;
    for (const QChar c : text) {
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    }
    QByteArray bytes = ascii || !codec() ? text.toLatin1() : codec()->fromUnicode(text);
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        bytes.truncate(boundary(bytes, maxBytes));
    return bytes;
}

QString Gb2312::decode(const char* data, int size)
{
    if (!data || size <= 0)
        return QString();
    int len = 0;
    bool ascii = true;
    while (len < size && data[len] != '\0') {
        ascii = ascii && static_cast<unsigned char>(data[len]) < 0x80;
        ++len;
    }
    return ascii || !codec() ? QString::fromLatin1(data, len) : codec()->toUnicode(data, len);
}

QString Gb2312::decode(const QByteArray& bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QByteArray Gb2312::fixedField(const QString& text, int size)
{
    if (size <= 0)
        return QByteArray();
    QByteArray bytes = encode(text, size - 1);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}
