/*
 * Parses the panel's internal address texts and compiles address records. Compiling starts in
 * addrTextToInternal and splits on nSource: 0 goes to compileInternal, anything else to the
 * protocol that findConnectionProtocol finds, whose area list and address library supply letter
 * and offset. Parsing and compiling both ask internalNumberBase for the base of an LW number, so
 * the same digits name the same word in each.
 */
#include "plc/addrgrammar.h"

#include "plc/addresscontext.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"

#include <QDebug>
#include <QRegularExpression>
#include <QtEndian>

#include <cstring>

namespace {

QRegularExpression form(const char* pattern)
{
    return QRegularExpression(
        QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
}

// An empty number passes, so the caller's pattern has to demand at least one digit. Any base but
// 16 accepts 0 to 9 only.
bool digitsOfBase(const QString& number, int base)
{
    for (const QChar c : number) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool letter = c.toUpper() >= QLatin1Char('A') && c.toUpper() <= QLatin1Char('F');
        if (!(digit || (base == 16 && letter)))
            return false;
    }
    return true;
}

} // namespace

bool isLwAreaName(const QString& area)
{
    return area.compare(QLatin1String("LW"), Qt::CaseInsensitive) == 0;
}

int internalNumberBase(const QString& area, bool lwHex)
{
    return lwHex && isLwAreaName(area) ? 16 : 10;
}

InternalAddress parseInternalAddress(const QString& text, bool lwHex)
{
    static const QRegularExpression lb = form("^lb([0-9]+)$");
    static const QRegularExpression lwBit = form("^LW_Bit([0-9]*\\.[0-9]{2})$");
    static const QRegularExpression lw = form("^lw([0-9A-F]+)$");
    static const QRegularExpression rwi = form("^rwi([0-9]+)$");
    const struct
    {
        const QRegularExpression& pattern;
        InternalArea area;
    } forms[] = { { lb, InternalArea::LB }, { lwBit, InternalArea::LWBit },
        { lw, InternalArea::LW }, { rwi, InternalArea::RWI } };
    // The order of the forms does not matter: the patterns are anchored at both ends, and the
    // underscore keeps an LW_Bit text out of the LW pattern.
    for (const auto& f : forms) {
        const QRegularExpressionMatch m = f.pattern.match(text);
        if (!m.hasMatch())
            continue;
        // An LW number has the digits of the project's base only.
        if (f.area != InternalArea::LW
            || digitsOfBase(m.captured(1), internalNumberBase(internalAreaName(f.area), lwHex)))
            return { f.area, m.captured(1) };
    }
    // Reached also by "LW1F" in a decimal project: the LW pattern matches, but F is no decimal
    // digit and no other form fits.
    return {};
}

QString internalAreaName(InternalArea area)
{
    switch (area) {
    case InternalArea::LB:
        return QStringLiteral("LB");
    case InternalArea::LW:
        return QStringLiteral("LW");
    case InternalArea::RWI:
        return QStringLiteral("RWI");
    case InternalArea::LWBit:
        return QStringLiteral("LW_Bit");
    case InternalArea::None:
        break;
    }
    return QString();
}

bool isBitNumberText(const QString& text)
{
    // A leading point is let through because the word number may be empty, as in ".05".
    if (text.isEmpty() || !(text.at(0).isDigit() || text.at(0) == QLatin1Char('.')))
        return false;
    const QStringList pieces = text.split(QLatin1Char('.'));
    if (pieces.size() != 2 || pieces.at(1).size() != 2)
        return false;
    return pieces.at(1).toUInt() <= 15;
}

QByteArray CompiledAddr::toBytes() const
{
    // Zero filling covers the reserved bytes, which are not written below; the value is put in
    // little-endian order whatever the host's.
    QByteArray bytes(int(sizeof(CompiledAddr)), '\0');
    char* d = bytes.data();
    d[0] = char(nSource);
    d[1] = cArea;
    d[2] = char(nStation);
    d[5] = char(nOption);
    qToLittleEndian<qint32>(nAddrValue, d + 8);
    return bytes;
}

bool findConnectionProtocol(const AddressContext& context, const AddrInfo& address,
    ProtocolInfo* protocol, LinkPort* port, int* protocolNumber)
{
    if (address.nSource == 0)
        return false;
    // Runs on across ports: after a port with two protocols, the first protocol of the next port
    // is number 3.
    int number = 0;
    for (const LinkPort& p : context.ports) {
        for (const ProtocolInfo& candidate : p.vProtocols) {
            ++number;
            if (candidate.sName.compare(address.sConnection, Qt::CaseInsensitive) != 0)
                continue;
            // The outputs are written on a match only, and a null pointer skips that one.
            if (protocol)
                *protocol = candidate;
            if (port)
                *port = p;
            if (protocolNumber)
                *protocolNumber = number;
            return true;
        }
    }
    return false;
}

namespace {

// The text decides the area letter within the field's kind: a word that is
// not LW compiles as RWI, a bit that is not LB as LW_Bit. The number is read
// from the area and number fields; one that does not parse gives 0.
void compileInternal(const AddressContext& context, const AddrInfo& address, CompiledAddr& out)
{
    const InternalArea area = parseInternalAddress(address.sText, context.lwHex).area;
    if (address.bWord != 0)
        out.cArea = area == InternalArea::LW ? 'W' : 'Z';
    else
        out.cArea = area == InternalArea::LB ? 'B' : '_';
    out.nStation = address.nExtra;

    // The areas compare without regard to case: an old project may hold
    // "lw" as typed, and its hexadecimal number still names that LW word.
    qint64 value = 0;
    if (address.sArea.compare(QLatin1String("LW_Bit"), Qt::CaseInsensitive) == 0) {
        const QStringList pieces = address.sNumber.split(QLatin1Char('.'));
        // Sixteen bits to a word: "12.05" gives 12 * 16 + 5 = 197. The 64-bit sum cannot overflow,
        // and a missing piece counts as 0.
        value = qint64(pieces.value(0).toUInt()) * 16 + pieces.value(1).toUInt();
    } else {
        value = address.sNumber.toInt(nullptr, internalNumberBase(address.sArea, context.lwHex));
    }
    // A word number too large for the 32-bit field does not parse either.
    out.nAddrValue = value <= INT32_MAX ? qint32(value) : 0;
}

// Use kind and user can each rule out polling: alarms fall to kind 9, recipes pass with kind 12
// but are stopped by user 5, and the default use of controls passes both tests.
bool polledUse(const AddrCompileUse& use)
{
    switch (use.nUseKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
    case 9:
    case 16:
        return false;
    default:
        break;
    }
    return use.nUser != 5 && use.nUser != 8;
}

} // namespace

bool addrTextToInternal(const AddressContext& context, AddrInfo& address, CompiledAddr& out,
    const AddrCompileUse& use, CompiledPlcAddrs* plcAddrs)
{
    // Clearing first is what leaves `out` all zero on the failure return below, and keeps nSource
    // at 0 for an internal address.
    out = CompiledAddr();
    if (address.nSource == 0) {
        compileInternal(context, address, out);
        return true;
    }

    ProtocolInfo protocol;
    LinkPort port;
    int protocolNumber = 0;
    if (!findConnectionProtocol(context, address, &protocol, &port, &protocolNumber))
        return false;
    address.nSource = port.nLinkNumber != 0 ? 2 : 1;
    const int areaIndex = int(protocol.driver.lsAllAddrReg.indexOf(address.sArea));
    out.cArea = addrAreaLetter(address, protocol, areaIndex);
    out.nAddrValue = addrTextToOffset(address, protocol, areaIndex);
    qDebug() << "load_addr.nAddrValue ext" << out.nAddrValue;
    out.nStation = uint8_t(protocol.nStation);
    out.nSource = address.nSource;

    if (plcAddrs && polledUse(use)) {
        AddrIntRec entry {};
        entry.tag = uint16_t(protocolNumber);
        // An area missing from the protocol's list has index -1 and is stored as 0xFFFF in the
        // 16-bit field.
        entry.areaIndex = areaIndex < 0 ? 0xFFFF : uint16_t(areaIndex);
        entry.count = address.nCount;
        entry.value = protocol.nStation;
        entry.offset = out.nAddrValue;
        entry.extra = use.nUseKind;
        // A multimap keeps duplicates: an address compiled twice adds two entries under its
        // connection.
        plcAddrs->insert(address.sConnection, entry);
    }
    return true;
}
