/*
 * Converts between QString and GB2312 bytes. encode, panelEncode and fixedField share boundary to
 * shorten their output without splitting a double-byte character, and both decode overloads end in
 * the pointer version. panelEncode is stricter than encode: it passes each non-ASCII character
 * through isPanelCode and replaces what fails. Pure ASCII text bypasses the codec.
 */
#include "base/gb2312.h"

#include <QPair>
#include <QTextCodec>
#include <QVector>

#include <memory>

namespace {

QTextCodec* codec()
{
    // Debian's Qt serves "GB2312" as its GBK superset: one byte below 0x80,
    // two bytes otherwise.
    static QTextCodec* const c = QTextCodec::codecForName("GB2312");
    return c;
}

} // namespace

// Walks from the start, because a byte seen alone does not tell whether it is the first or second
// of a pair. For 41 B0 A1 with maxBytes 2, pos goes to 1, the next step would reach 3, and 1 is
// returned. A negative maxBytes gives 0.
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
    // Without a codec the text goes through Latin-1, which cannot carry characters above U+00FF.
    QByteArray bytes = ascii || !codec() ? text.toLatin1() : codec()->fromUnicode(text);
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        bytes.truncate(boundary(bytes, maxBytes));
    return bytes;
}

bool Gb2312::isPanelCode(quint16 code)
{
    // The assigned ranges of the symbol rows, then the rows of characters,
    // whose row D7 ends at D7F9.
    static const quint16 ranges[][2] = { { 0xA1A1, 0xA1FE }, { 0xA2B1, 0xA2E2 }, { 0xA2E5, 0xA2EE },
        { 0xA2F1, 0xA2FC }, { 0xA3A1, 0xA3FE }, { 0xA4A1, 0xA4F3 }, { 0xA5A1, 0xA5F6 },
        { 0xA6A1, 0xA6B8 }, { 0xA6C1, 0xA6D8 }, { 0xA7A1, 0xA7C1 }, { 0xA7D1, 0xA7F1 },
        { 0xA8A1, 0xA8BA }, { 0xA8C5, 0xA8E9 }, { 0xA9A4, 0xA9EF } };
    const int first = code >> 8, second = code & 0xFF;
    // The second byte has the same outer limits in every row, so it is tested first. B0A1 is then
    // accepted by its row alone, while A2B0 passes this test but lies just before the range
    // starting at A2B1 and is refused.
    if (second < 0xA1 || second > 0xFE)
        return false;
    if (first >= 0xB0 && first <= 0xF7)
        return first != 0xD7 || second <= 0xF9;
    for (const auto& r : ranges) {
        if (code >= r[0] && code <= r[1])
            return true;
    }
    return false;
}

QByteArray Gb2312::panelEncode(const QString& text, int maxBytes, QString* lost)
{
    QByteArray bytes;
    bytes.reserve(text.size() * 2);
    std::unique_ptr<QTextEncoder> encoder;
    QVector<QPair<qsizetype, QString>> questions;
    for (qsizetype i = 0; i < text.size();) {
        // A surrogate pair is handled as one character, so it yields a single question mark and a
        // single entry in lost.
        const qsizetype n
            = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()
            ? 2
            : 1;
        const QString one = text.mid(i, n);
        i += n;
        if (one.at(0).unicode() < 0x80) {
            bytes.append(char(one.at(0).unicode()));
            continue;
        }
        // Created at the first non-ASCII character and reused for the rest of the text.
        if (!encoder && codec())
            encoder.reset(codec()->makeEncoder(QTextCodec::ConvertInvalidToNull));
        const QByteArray code = encoder ? encoder->fromUnicode(one) : QByteArray();
        if (code.size() == 2
            && isPanelCode(quint16(quint8(code.at(0)) << 8 | quint8(code.at(1))))) {
            bytes.append(code);
            continue;
        }
        // The offset is taken before the question mark is appended, so it is that mark's own
        // position.
        questions.append({ bytes.size(), one });
        bytes.append('?');
    }
    if (maxBytes >= 0 && bytes.size() > maxBytes)
        bytes.truncate(boundary(bytes, maxBytes));
    // A character cut off with the rest is not shown at all.
    for (const auto& q : questions) {
        // With the bytes cut to 4, a question mark at offset 4 is gone and its character goes
        // unreported, while one at offset 3 is reported.
        if (lost && q.first < bytes.size() && !lost->contains(q.second))
            lost->append(q.second);
    }
    return bytes;
}

QString Gb2312::decode(const char* data, int size)
{
    if (!data || size <= 0)
        return QString();
    int len = 0;
    bool ascii = true;
    // The NUL test must come before the codec sees the data, since padding after the text is not
    // part of it.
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
    // With size 8, four double-byte characters need 8 bytes, are cut from 7 to 6 at a boundary,
    // and two NULs fill the field. Size 1 gives a lone NUL.
    QByteArray bytes = encode(text, size - 1);
    bytes.append(QByteArray(size - bytes.size(), '\0'));
    return bytes;
}
