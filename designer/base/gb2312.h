#pragma once

#include <QByteArray>
#include <QString>

// Text in the GB2312 family of encodings, as the project files, the address
// library and the panel store it. Never use toLocal8Bit for these bytes: it is
// UTF-8 on Linux.
class Gb2312
{
public:
    // Encodes text. With maxBytes >= 0 the result is cut to at most that many
    // bytes at a character boundary, so a double-byte character is never split.
    static QByteArray encode(const QString& text, int maxBytes = -1);

    // Decodes bytes; decoding stops at the first NUL byte.
    static QString decode(const QByteArray& bytes);
    static QString decode(const char* data, int size);

    // A fixed-size field: the text encoded into at most size - 1 bytes (so a
    // terminating NUL always fits) and padded with NUL bytes to exactly size.
    static QByteArray fixedField(const QString& text, int size);

    // The bytes the panel draws `text` from: ASCII and the codes of GB2312
    // proper. A character without such a code (a GBK extension the codec
    // would write, or one no code page here has) becomes "?", and `lost`,
    // when given, gets each such character once. maxBytes cuts as encode().
    static QByteArray panelEncode(const QString& text, int maxBytes = -1, QString* lost = nullptr);

    // Whether a two-byte code (first byte high) is a character of GB2312:
    // the panel's glyph file and reader hold those, its rows A1 to F7.
    static bool isPanelCode(quint16 code);

    // Length of the longest prefix of `bytes` (at most maxBytes) that ends on a
    // character boundary.
    static int boundary(const QByteArray& bytes, int maxBytes);
};
