/*
 * Builds, compares, streams and converts address records. The text of a record repeats its area,
 * number and connection, so a conversion renews both sides. Reading from a stream runs in a fixed
 * order: raw fields, then parts recovered from the text, then conversion by the connection's
 * model, which needs the callback held in provider() to be set beforehand.
 */
#include "plc/addrinfo.h"

#include "plc/addrgrammar.h"

#include <QRegularExpression>

namespace {

// The function-local static is built on the first call, independent of the start-up order of other
// globals, and stays empty until a provider is set.
AddrInfo::ConnectionModelProvider& provider()
{
    static AddrInfo::ConnectionModelProvider p;
    return p;
}

// "100.5" becomes "100.05": bit numbers of these areas have two digits.
QString padBitNumber(const QString& text)
{
    const QStringList pieces = text.split(QLatin1Char('.'));
    if (pieces.size() < 2 || pieces.at(1).size() >= 2)
        return text;
    return pieces.at(0) + QStringLiteral(".0") + pieces.at(1);
}

void convertOmronCp1h(AddrInfo& a)
{
    static const char* const bitAreas[] = { "CIO_BIT", "W_BIT", "H_BIT", "A_BIT", "D_BIT" };
    bool bitArea = false;
    for (const char* area : bitAreas)
        bitArea = bitArea || a.sArea.contains(QLatin1String(area));
    if (bitArea) {
        a.sText = padBitNumber(a.sText);
        a.sNumber = padBitNumber(a.sNumber);
    }
    // Only the exact areas T and C match: number "5" becomes "5.00", and the text is rebuilt to
    // agree. The point test keeps a converted address from being extended again.
    if ((a.sArea == QLatin1String("T") || a.sArea == QLatin1String("C"))
        && !a.sNumber.contains(QLatin1Char('.'))) {
        a.sNumber += QStringLiteral(".00");
        a.sText = QLatin1Char('[') + a.sConnection + QLatin1Char(']') + a.sArea + a.sNumber;
    }
}

} // namespace

void AddrInfo::setConnectionModelProvider(ConnectionModelProvider p)
{
    provider() = std::move(p);
}

QString AddrInfo::connectionModel(const QString& connection)
{
    // Without a provider the model is empty, which equals no model name, so no conversion takes
    // place.
    return provider() ? provider()(connection) : QString();
}

void AddrInfo::setDefault(bool word)
{
    *this = AddrInfo();
    if (word) {
        nArea = 1;
        bWord = 1;
        sText = QStringLiteral("LW0");
        sArea = QStringLiteral("LW");
    }
}

AddrInfo AddrInfo::defaultInternalAddrInfo(int kind)
{
    AddrInfo a;
    if (kind == 0) {
        a.sText = QStringLiteral("LW0");
        a.sArea = QStringLiteral("LW");
    }
    return a;
}

QString AddrInfo::defaultAddress(int kind)
{
    switch (kind) {
    case 0:
        return QStringLiteral("LB0");
    case 1:
        return QStringLiteral("LW0");
    default:
        return QString();
    }
}

// The connection enters the key only through the text, and nCount not at all, so addresses that
// differ just in count share a key although operator== tells them apart.
QString AddrInfo::addressKey(const AddrInfo& a)
{
    const QChar hash = QLatin1Char('#');
    return a.sText + hash + QString::number(a.nSource) + hash + QString::number(a.nArea) + hash
        + QString::number(a.nExtra) + hash + a.sNumber + hash + a.sArea + hash
        + QString::number(a.bWord) + hash;
}

void AddrInfo::rebuildText()
{
    sText = (nSource != 0 ? QLatin1Char('[') + sConnection + QLatin1Char(']') : QString()) + sArea
        + sNumber;
}

void AddrInfo::convertLwRadix(bool toHex)
{
    if (nSource != 0 || !isLwAreaName(sArea))
        return;
    bool ok = false;
    // Read in the old base, written in the new: with toHex, "31" becomes "1F". Run it once per
    // change of the setting, since "10" becomes "A" and a second pass would turn that into "0".
    const qulonglong value = sNumber.toULongLong(&ok, internalNumberBase(sArea, !toHex));
    sNumber = ok ? QString::number(value, internalNumberBase(sArea, toHex)).toUpper()
                 : QStringLiteral("0");
    sText = sArea + sNumber;
}

bool AddrInfo::operator==(const AddrInfo& o) const
{
    return nSource == o.nSource && nArea == o.nArea && nExtra == o.nExtra && bWord == o.bWord
        && sText == o.sText && sNumber == o.sNumber && sArea == o.sArea
        && sConnection == o.sConnection && nCount == o.nCount;
}

QDataStream& operator<<(QDataStream& out, const AddrInfo& a)
{
    // Field order and widths are the stored format; operator>> has to read the same sequence.
    out << a.sText << qint8(a.nSource) << qint8(a.nArea) << qint8(a.nExtra) << a.sNumber << a.sArea
        << qint8(a.bWord) << a.nCount << a.sConnection;
    return out;
}

QDataStream& operator>>(QDataStream& in, AddrInfo& a)
{
    qint8 source = 0, area = 0, extra = 0, word = 0;
    in >> a.sText >> source >> area >> extra >> a.sNumber >> a.sArea >> word >> a.nCount
        >> a.sConnection;
    // On a failed read the byte-sized fields keep their earlier values, and neither recovery nor
    // conversion runs.
    if (in.status() != QDataStream::Ok)
        return in;
    a.nSource = quint8(source);
    a.nArea = quint8(area);
    a.nExtra = quint8(extra);
    a.bWord = quint8(word);

    // A PLC address stored without its connection name: take it from the text.
    if (a.sConnection.isEmpty() && a.nSource != 0) {
        const int open = a.sText.indexOf(QLatin1Char('['));
        const int close = a.sText.indexOf(QLatin1Char(']'));
        if (open == 0 && close > 0) {
            a.sConnection = a.sText.mid(1, close - 1);
            static const QRegularExpression number(QStringLiteral("(\\d+$)|([0-9]+\\.[0-9]+)$"));
            // "[Link]D100" gives the number "100" and "[Link]W_BIT3.05" gives "3.05"; what remains
            // between the bracket and the number becomes the area.
            const QRegularExpressionMatch m = number.match(a.sText);
            a.sNumber = m.hasMatch() ? m.captured(0) : QString();
            const QString tail = a.sText.mid(a.sText.lastIndexOf(QLatin1Char(']')) + 1);
            a.sArea = tail.left(qMax(0, tail.size() - a.sNumber.size()));
        }
        // A text without "[...]" names no connection: the record stays as read.
    }

    // Older projects stored some models' addresses in forms the checks no
    // longer accept. Only an address whose own connection is of that model
    // is converted; the connection's name means nothing here.
    if (a.nSource == 0 || a.sConnection.isEmpty())
        return in;
    const QString model = AddrInfo::connectionModel(a.sConnection);
    if (model == QLatin1String("OMRON_CP1H"))
        convertOmronCp1h(a);
    if (model == QLatin1String("DELTA_DVP") && a.sArea == QLatin1String("CV32")) {
        a.sArea = QStringLiteral("32CV");
        // The text still holds the old area name, so it is rebuilt from the fields.
        a.rebuildText();
    }
    return in;
}
