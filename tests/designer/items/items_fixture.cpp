/*
 * Appends fields to one growing byte array, each call returning the object so that a record reads
 * as one chain. Numbers wider than a byte go through qt(), which streams into a fresh prepared
 * buffer; texts, colours and single bytes are laid down by hand. writeWith() captures what real
 * writer code produces under the same preparation, and firstDifference() tells where two results
 * part.
 */
#include "items_fixture.h"

#include "base/projectstream.h"

#include <QPainterPath>

void Bytes::prepare(QDataStream& stream)
{
    ProjectStream::prepare(stream);
}

Bytes& Bytes::i32(qint32 v)
{
    return qt(v);
}

Bytes& Bytes::i8(qint8 v)
{
    data.append(char(v));
    return *this;
}

Bytes& Bytes::u32(quint32 v)
{
    return qt(v);
}

Bytes& Bytes::f64(double v)
{
    return qt(v);
}

Bytes& Bytes::str(const QString& v)
{
    // Null gets the marker, an empty text the length 0. The length counts bytes: "LB0" gives 6,
    // then 00 4C 00 42 00 30.
    if (v.isNull())
        return nullStr();
    u32(quint32(v.size() * 2));
    for (QChar c : v) {
        data.append(char(c.unicode() >> 8));
        data.append(char(c.unicode() & 0xFF));
    }
    return *this;
}

Bytes& Bytes::color(int r, int g, int b, int a)
{
    i8(1); // RGB spec
    for (int component : { a, r, g, b, 0 }) {
        // Spreads 8 bits over 16: 255 becomes 0xFFFF, 128 becomes 0x8080.
        const quint16 wide = quint16(component * 0x101);
        data.append(char(wide >> 8));
        data.append(char(wide & 0xFF));
    }
    return *this;
}

Bytes& Bytes::texts(const QStringList& list)
{
    i32(list.size());
    for (const QString& s : list)
        str(s);
    return *this;
}

Bytes& Bytes::polylinePath(const QList<QList<QPointF>>& subpaths)
{
    int count = 0;
    for (const auto& sub : subpaths)
        count += sub.size();
    i32(count);
    int start = 0, index = 0;
    for (const auto& sub : subpaths) {
        for (int i = 0; i < sub.size(); ++i) {
            // Ends as the index of the last subpath's first element: subpaths of 3 and 2 points
            // give 3.
            if (i == 0)
                start = index;
            i32(i == 0 ? QPainterPath::MoveToElement : QPainterPath::LineToElement);
            point(sub.at(i).x(), sub.at(i).y());
            ++index;
        }
    }
    i32(start);
    i32(Qt::OddEvenFill);
    return *this;
}

Bytes& Bytes::raw(const QByteArray& bytes)
{
    data.append(bytes);
    return *this;
}

Bytes& Bytes::addr(const QString& text, int source, int area, int extra, const QString& number,
    const QString& areaText, int word, int count, const QString& connection)
{
    str(text).i8(qint8(source)).i8(qint8(area)).i8(qint8(extra)).str(number).str(areaText);
    i8(qint8(word)).i32(count).str(connection);
    return *this;
}

QByteArray writeWith(const std::function<void(QDataStream&)>& writer)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(s);
    writer(s);
    return bytes;
}

QString firstDifference(const QByteArray& actual, const QByteArray& expected)
{
    // If one string is the start of the other, i stops at n and the shorter side prints no bytes.
    const int n = qMin(actual.size(), expected.size());
    int i = 0;
    while (i < n && actual.at(i) == expected.at(i))
        ++i;
    return QStringLiteral("sizes %1/%2, first difference at %3: actual %4, expected %5")
        .arg(actual.size())
        .arg(expected.size())
        .arg(i)
        .arg(QString::fromLatin1(actual.mid(i, 16).toHex(' ')))
        .arg(QString::fromLatin1(expected.mid(i, 16).toHex(' ')));
}
