#pragma once

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QIODevice>
#include <QPointF>
#include <QStringList>
#include <functional>

class QGraphicsItem;

// Builds the bytes of a record field by field, in the project stream's
// encoding (Qt 4.6, big-endian, 64-bit floating point), so that tests spell
// out a record from its table instead of asking the writer under test.
class Bytes
{
public:
    Bytes& i32(qint32 v);
    Bytes& i8(qint8 v);
    Bytes& u32(quint32 v);
    Bytes& boolean(bool v) { return i8(v ? 1 : 0); }
    Bytes& f64(double v);
    // A null text (as an unset item name) is the marker 0xFFFFFFFF.
    Bytes& str(const QString& v);
    Bytes& nullStr() { return u32(0xFFFFFFFFu); }
    Bytes& color(int r, int g, int b, int a = 255);
    Bytes& point(double x, double y) { return f64(x).f64(y); }
    Bytes& rect(double x, double y, double w, double h) { return f64(x).f64(y).f64(w).f64(h); }
    // A count followed by the texts.
    Bytes& texts(const QStringList& list);
    // A painter path of straight runs: one subpath per polygon.
    Bytes& polylinePath(const QList<QList<QPointF>>& subpaths);
    Bytes& emptyPath() { return i32(0); }
    // Anything else in Qt's own encoding.
    Bytes& raw(const QByteArray& bytes);
    template <typename T> Bytes& qt(const T& value)
    {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        prepare(s);
        s << value;
        return raw(b);
    }
    // An address as its stream form.
    Bytes& addr(const QString& text, int source, int area, int extra, const QString& number,
        const QString& areaText, int word, int count, const QString& connection = "");
    Bytes& defaultBit() { return addr("LB0", 0, 0, 0, "0", "LB", 0, 1); }
    Bytes& defaultWord() { return addr("LW0", 0, 1, 0, "0", "LW", 1, 1); }

    static void prepare(QDataStream& stream);

    QByteArray data;
};

// Writes with a function into a prepared buffer.
QByteArray writeWith(const std::function<void(QDataStream&)>& writer);

// A printable view of the first difference of two byte strings.
QString firstDifference(const QByteArray& actual, const QByteArray& expected);
