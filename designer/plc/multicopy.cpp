/*
 * Advances one address by a fixed step several times and finds where such a series ends.
 * multiCopyAddrTexts picks one of three ways: the address library when nSource is not 0,
 * word-and-bit arithmetic for LW_Bit, and plain register arithmetic for the rest.
 * multiCopyAddrInfos turns the numbers into whole addresses. multiCopyFirstStop recognises the end
 * of an area by two neighbours with equal text, so the copy helpers repeat the last address there
 * instead of shortening the list.
 */
#include "plc/multicopy.h"

#include "base/gb2312.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/addrgrammar.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

namespace {

AddrTextRec templateRecord(const AddrInfo& address)
{
    // The braces zero the record, so areaName and value stay empty for internal registers;
    // plcCopies fills them for the library.
    AddrTextRec rec {};
    rec.count = address.nCount;
    rec.extra = 1;
    fillAddrField(rec.numberText, address.sNumber);
    return rec;
}

QVector<AddrTextRec> lwBitCopies(const AddrInfo& address, int step, int count)
{
    const QStringList pieces = address.sNumber.split(QLatin1Char('.'));
    if (pieces.size() != 2)
        return {};
    qint64 word = pieces.at(0).toUInt();
    qint64 bit = pieces.at(1).toUInt();
    QVector<AddrTextRec> out;
    for (int k = 0; k < count; ++k) {
        // The bit carries into the word at 16: from 10.14 with step 3, t is 17, so the copy is
        // word 11, bit 1, written "11.01". Past word 65535 the copy stays at 65535.15, and with a
        // positive step the next ones land there again.
        const qint64 t = bit + step;
        word += t / 16;
        if (word < 65536) {
            bit = t % 16;
        } else {
            word = 65535;
            bit = 15;
        }
        qDebug() << "LW_Bit MultiAddrs" << word << bit;
        AddrTextRec rec = templateRecord(address);
        // The bit is padded to two digits, so bit 1 reads "01" and cannot be taken for bit 10.
        const QByteArray text
            = QByteArray::number(word) + '.' + QByteArray::number(bit).rightJustified(2, '0');
        fillAddrField(rec.numberText, QString::fromLatin1(text));
        out.append(rec);
    }
    return out;
}

QVector<AddrTextRec> registerCopies(
    const AddressContext& context, const AddrInfo& address, int step, int count)
{
    // The same base reads and writes the number, so a hexadecimal register stays hexadecimal in
    // its copies.
    const int base = internalNumberBase(address.sArea, context.lwHex);
    qint64 n = address.sNumber.toLongLong(nullptr, base);
    QVector<AddrTextRec> out;
    for (int k = 0; k < count; ++k) {
        // The running number n is not clamped, only the value written out: 65530 with step 4 gives
        // 65534, then 65535, then 65535 again, and that repeat marks the end of the area.
        n += step;
        const qint64 v = std::clamp<qint64>(n, 0, 65535);
        AddrTextRec rec = templateRecord(address);
        fillAddrField(rec.numberText, QString::number(v, base).toUpper());
        out.append(rec);
    }
    return out;
}

QVector<AddrTextRec> plcCopies(
    const AddressContext& context, const AddrInfo& address, int step, int count)
{
    AddrTextRec rec = templateRecord(address);
    QVector<AddrTextRec> out;
    ProtocolInfo protocol;
    // A missing protocol, an area name that does not fit or a maker without a library leaves the
    // list empty, and the unchanged source then fills every entry below.
    if (findConnectionProtocol(context, address, &protocol)) {
        rec.value = protocol.nStation;
        if (fillAddrField(rec.areaName, address.sArea)) {
            if (const AddrLibrary* lib = AddrLibrary::forMaker(protocol.sMaker)) {
                std::vector<AddrTextRec> copies;
                lib->addrsMutilCopy(plcAddrKey(protocol), rec, &copies, step, count);
                out = QVector<AddrTextRec>(copies.begin(), copies.end());
            }
        }
    }
    // The callers pair entry k with their k-th new object: always count entries.
    if (out.isEmpty())
        out.append(rec);
    while (out.size() < count)
        out.append(out.last());
    out.resize(count);
    return out;
}

} // namespace

QVector<AddrTextRec> multiCopyAddrTexts(
    const AddressContext& context, const AddrInfo& address, int step, int count)
{
    if (count <= 0)
        return {};
    if (address.nSource != 0)
        return plcCopies(context, address, step, count);
    // An LW_Bit number is written word.bit, which registerCopies could not read as one integer.
    if (address.sArea == QLatin1String("LW_Bit"))
        return lwBitCopies(address, step, count);
    return registerCopies(context, address, step, count);
}

QVector<AddrInfo> multiCopyAddrInfos(
    const AddressContext& context, AddrInfo address, int step, int count)
{
    QVector<AddrInfo> out;
    for (const AddrTextRec& rec : multiCopyAddrTexts(context, address, step, count)) {
        AddrInfo copy = address;
        copy.sNumber = Gb2312::decode(rec.numberText, int(sizeof rec.numberText));
        // multiCopyFirstStop compares and checks sText, so the text has to follow the new number.
        copy.rebuildText();
        out.append(copy);
    }
    return out;
}

namespace {

// Whether the address library takes a PLC address for a series: one whose
// connection names no protocol, whose maker has no library, or that its
// library refuses cannot be advanced, and its copies keep it unchanged; the
// compile reports it, not the end of an area.
bool libraryAdvances(const AddressContext& context, const AddrInfo& address)
{
    ProtocolInfo protocol;
    AddrTextRec rec = templateRecord(address);
    if (!findConnectionProtocol(context, address, &protocol)
        || !fillAddrField(rec.areaName, address.sArea))
        return false;
    rec.value = protocol.nStation;
    const AddrLibrary* lib = AddrLibrary::forMaker(protocol.sMaker);
    if (!lib || !lib->addrsMutilCopy)
        return false;
    // The library judges the start alone: no copy needs to be made for it.
    std::vector<AddrTextRec> copies;
    return lib->addrsMutilCopy(plcAddrKey(protocol), rec, &copies, 1, 0) == AddrAccepted;
}

} // namespace

int multiCopyFirstStop(const AddressContext& context, const AddrInfo& address,
    const QVector<AddrInfo>& series, const AddressAccepted& accepted)
{
    if (address.nSource != 0 && !libraryAdvances(context, address))
        return 0;
    // When the source itself is not accepted, its copies are judged by repetition alone. With
    // texts A1, A2, A2 after a source A0, the third repeats the second and the result is 3.
    const bool sourceValid = accepted(address);
    for (int i = 0; i < series.size(); ++i) {
        const QString& before = i == 0 ? address.sText : series.at(i - 1).sText;
        const bool own = series.at(i).sText != before && (!sourceValid || accepted(series.at(i)));
        if (!own)
            return i + 1;
    }
    return 0;
}

int multiCopyFirstStop(const AddressContext& context, const AddrInfo& address,
    const QVector<AddrInfo>& series, int kind)
{
    return multiCopyFirstStop(context, address, series, [&context, kind](const AddrInfo& a) {
        // The check gets a copy of its own, so nothing it writes there reaches the series.
        AddrInfo scratch = a;
        return checkAddressText(context, scratch, a.sText, kind) == AddrCheckValid;
    });
}

int multiCopyReach(const AddressContext& context, const AddrInfo& address, int step, int count)
{
    // A step of 0 would repeat the source at once and look like a stop at place 1, so it is
    // answered before the series is made.
    if (count <= 0 || step <= 0)
        return qMax(0, count);
    const int stop = multiCopyFirstStop(
        context, address, multiCopyAddrInfos(context, address, step, count), address.bWord ? 1 : 0);
    return stop == 0 ? count : stop - 1;
}
