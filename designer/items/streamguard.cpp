/*
 * Reads counts, texts, paths, polygons and colours from a QDataStream and checks them on the way.
 * Errors travel in the stream's status: a bad value marks it through fail, and the readers test it
 * after reading and return false. Paths and colours have two routes: a look at the bytes ahead
 * lets Qt read a sound record directly, otherwise the fields are read singly, checked, and
 * replayed to Qt from a memory buffer. NestingGuard objects share one depth counter, whatever
 * stream they were made for.
 */
#include "items/streamguard.h"

#include <QBuffer>
#include <QColor>
#include <QVarLengthArray>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace StreamGuard {

namespace {

// Number of NestingGuard objects alive now. It is a plain int without locking, so it counts
// correctly only while guards are used from one thread.
int s_depth = 0;

// Refuses NaN, infinities and huge values. Anything below the limit can still be squared without
// overflowing a double.
bool validCoord(double c)
{
    return std::isfinite(c) && std::fabs(c) < 1e128;
}

// Raw record bytes decoded in the stream's byte order and precision, for
// checking a record before the stream itself reads it.
struct RawReader
{
    // Advances with each take. There is no end check, so the caller must have made sure that
    // enough bytes are there.
    const char* p;
    QDataStream::ByteOrder order;
    bool single;

    template <typename T> T take()
    {
        // The pointer overloads of these Qt functions accept unaligned addresses, which matters
        // because 8-byte coordinates follow 4-byte types.
        const T v
            = order == QDataStream::BigEndian ? qFromBigEndian<T>(p) : qFromLittleEndian<T>(p);
        p += sizeof(T);
        return v;
    }
    double real()
    {
        if (single) {
            const quint32 bits = take<quint32>();
            float f;
            // Copying the bits avoids reading an integer object through a float pointer, which the
            // language does not allow.
            std::memcpy(&f, &bits, sizeof f);
            return f;
        }
        const quint64 bits = take<quint64>();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        return d;
    }
};

// The whole path record checked on the bytes ahead and, when it is sound,
// read by Qt straight from the stream. False (nothing read) when the record
// is short, bad or cannot be looked ahead at: the caller then takes the
// slow path, which reports the fault as before.
bool readPathAhead(QDataStream& stream, QPainterPath& path)
{
    QIODevice* device = stream.device();
    if (!device || !ok(stream))
        return false;
    char head[4];
    // Peeking leaves the read position alone, so after any refusal before the final read the slow
    // path starts at the same first byte.
    if (device->peek(head, 4) != 4)
        return false;
    RawReader sizeReader { head, stream.byteOrder(), false };
    const qint32 size = sizeReader.take<qint32>();
    // Checked before the record length is computed, which bounds the peek below to about 20 MB. An
    // empty path also goes to the slow path, which handles it.
    if (size <= 0 || size > kMaxPoints)
        return false;
    const bool single = stream.floatingPointPrecision() == QDataStream::SinglePrecision;
    const qint64 elementBytes = 4 + 2 * (single ? 4 : 8);
    // Count, elements, then start index and fill rule. Three elements in double precision take 4 +
    // 3 * 20 + 8 = 72 bytes.
    const qint64 total = 4 + size * elementBytes + 8;
    const QByteArray bytes = device->peek(total);
    if (bytes.size() != total)
        return false;
    RawReader r { bytes.constData() + 4, stream.byteOrder(), single };
    int curveData = 0;
    QVarLengthArray<bool, 64> isMove;
    for (qint32 i = 0; i < size; ++i) {
        const qint32 type = r.take<qint32>();
        const double x = r.real();
        const double y = r.real();
        const bool typeOk
            = type >= QPainterPath::MoveToElement && type <= QPainterPath::CurveToDataElement;
        // The first element must be a move. After that a data element must appear exactly while a
        // curve still owes some: move, curve, data, data takes curveData through 0, 2, 1, 0, while
        // a line after the first data element is refused.
        const bool placeOk = i == 0 ? type == QPainterPath::MoveToElement
                                    : (curveData > 0) == (type == QPainterPath::CurveToDataElement);
        if (!typeOk || !placeOk || !validCoord(x) || !validCoord(y))
            return false;
        if (type == QPainterPath::CurveToElement)
            curveData = 2;
        else if (type == QPainterPath::CurveToDataElement)
            --curveData;
        // The start index is stored after the elements, so the move positions are remembered until
        // it can be checked.
        isMove.append(type == QPainterPath::MoveToElement);
    }
    const qint32 start = r.take<qint32>();
    const qint32 fillRule = r.take<qint32>();
    if (curveData != 0 || start < 0 || start >= size || !isMove.at(start)
        || (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill))
        return false;
    // Qt now consumes the same bytes that were just checked.
    stream >> path;
    return ok(stream);
}

} // namespace

void fail(QDataStream& stream)
{
    if (stream.status() == QDataStream::Ok)
        stream.setStatus(QDataStream::ReadCorruptData);
}

bool readCount(QDataStream& stream, qint32& count, qint32 maxCount)
{
    // Zeroed first, so a loop over count does nothing after a failed read.
    count = 0;
    qint32 value = 0;
    stream >> value;
    if (!ok(stream))
        return false;
    if (value < 0 || value > maxCount) {
        fail(stream);
        return false;
    }
    count = value;
    return true;
}

bool readCountedTexts(QDataStream& stream, QStringList& texts)
{
    texts.clear();
    qint32 count = 0;
    if (!readCount(stream, count, kMaxTexts))
        return false;
    for (qint32 i = 0; i < count; ++i) {
        QString text;
        stream >> text;
        if (!ok(stream)) {
            // Texts read before the error are dropped too, so the caller gets the whole list or an
            // empty one.
            texts.clear();
            return false;
        }
        texts.append(text);
    }
    return true;
}

void writeCountedTexts(QDataStream& stream, const QStringList& texts)
{
    // The reader takes exactly 32 bits, so the width is fixed here whatever type size() returns.
    stream << qint32(texts.size());
    for (const QString& text : texts)
        stream << text;
}

bool readPath(QDataStream& stream, QPainterPath& path)
{
    path = QPainterPath();
    if (readPathAhead(stream, path))
        return true;
    path = QPainterPath();
    qint32 size = 0;
    if (!readCount(stream, size, kMaxPoints))
        return false;
    // A count of 0 ends the record; no start index or fill rule follows it.
    if (size == 0)
        return true;
    struct Element
    {
        qint32 type;
        double x, y;
    };
    QVector<Element> elements;
    int curveData = 0; // data elements still owed by the last curve
    for (qint32 i = 0; i < size; ++i) {
        Element e {};
        stream >> e.type >> e.x >> e.y;
        if (!ok(stream))
            return false;
        // These rules match those in readPathAhead. Change both together, or a record's acceptance
        // would depend on which route read it.
        const bool typeOk
            = e.type >= QPainterPath::MoveToElement && e.type <= QPainterPath::CurveToDataElement;
        const bool placeOk = i == 0
            ? e.type == QPainterPath::MoveToElement
            : (curveData > 0) == (e.type == QPainterPath::CurveToDataElement);
        if (!typeOk || !placeOk || !validCoord(e.x) || !validCoord(e.y)) {
            fail(stream);
            return false;
        }
        if (e.type == QPainterPath::CurveToElement)
            curveData = 2;
        else if (e.type == QPainterPath::CurveToDataElement)
            --curveData;
        elements.append(e);
    }
    qint32 start = 0, fillRule = 0;
    stream >> start >> fillRule;
    if (!ok(stream))
        return false;
    if (curveData != 0 || start < 0 || start >= size
        || elements.at(start).type != QPainterPath::MoveToElement
        || (fillRule != Qt::OddEvenFill && fillRule != Qt::WindingFill)) {
        fail(stream);
        return false;
    }
    // Checked: let Qt build the path from the same bytes.
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(stream.version());
        out.setByteOrder(stream.byteOrder());
        // The elements are held as doubles, so the buffer uses double precision even when the
        // outer stream is single. The reading stream below needs the same setting, or it would
        // split the bytes wrongly.
        out.setFloatingPointPrecision(QDataStream::DoublePrecision);
        out << size;
        for (const Element& e : elements)
            out << e.type << e.x << e.y;
        out << start << fillRule;
    }
    QDataStream in(bytes);
    in.setVersion(stream.version());
    in.setByteOrder(stream.byteOrder());
    in.setFloatingPointPrecision(QDataStream::DoublePrecision);
    in >> path;
    return true;
}

bool readPolygon(QDataStream& stream, QPolygonF& polygon)
{
    polygon.clear();
    qint32 count = 0;
    if (!readCount(stream, count, kMaxPoints))
        return false;
    // Points are appended as they arrive, so a large count with little data behind it stops at the
    // first missing point instead of reserving memory for all.
    for (qint32 i = 0; i < count; ++i) {
        double x = 0, y = 0;
        stream >> x >> y;
        if (!ok(stream)) {
            polygon.clear();
            return false;
        }
        polygon.append(QPointF(x, y));
    }
    return true;
}

bool readColor(QDataStream& stream, QColor& colour)
{
    // Qt casts the stored spec straight to its enum; check it on the raw
    // fields first and let Qt parse only a record that is known good.
    constexpr qint64 kRecordBytes = 1 + 5 * 2;
    // From Qt_4_0 on, a colour is one spec byte and five 16-bit fields, 11 bytes in all; older
    // stream versions use another layout, so the look ahead is skipped for them.
    if (QIODevice* device = stream.device();
        device && ok(stream) && stream.version() >= QDataStream::Qt_4_0) {
        char ahead[kRecordBytes];
        if (device->peek(ahead, kRecordBytes) == kRecordBytes) {
            const qint8 spec = qint8(ahead[0]);
            if (spec >= QColor::Invalid && spec <= QColor::ExtendedRgb) {
                stream >> colour;
                return ok(stream);
            }
        }
    }
    qint8 spec = 0;
    quint16 fields[5] = {};
    stream >> spec;
    for (quint16& f : fields)
        stream >> f;
    if (!ok(stream))
        return false;
    // The whole record has been consumed by now. An unknown spec resets colour to an invalid one,
    // whereas a short record above leaves it as it was.
    if (spec < QColor::Invalid || spec > QColor::ExtendedRgb) {
        colour = QColor();
        fail(stream);
        return false;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(stream.version());
        out.setByteOrder(stream.byteOrder());
        out << spec;
        for (quint16 f : fields)
            out << f;
    }
    QDataStream in(bytes);
    in.setVersion(stream.version());
    in.setByteOrder(stream.byteOrder());
    in >> colour;
    return true;
}

NestingGuard::NestingGuard(QDataStream& stream)
{
    // Raised even when the level is refused, because the destructor lowers it in either case. With
    // 64 guards alive, the 65th sets m_ok to false and marks the stream.
    ++s_depth;
    if (s_depth > kMaxNesting) {
        m_ok = false;
        fail(stream);
    }
}

NestingGuard::~NestingGuard()
{
    --s_depth;
}

} // namespace StreamGuard
