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
    const bool hex = context.lwHex && address.sArea == QLatin1String("LW");
    const int base = hex ? 16 : 10;
    qint64 n = address.sNumber.toLongLong(nullptr, base);
    QVector<AddrTextRec> out;
    for (int k = 0; k < count; ++k) {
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
        copy.rebuildText();
        out.append(copy);
    }
    return out;
}

int multiCopyReach(const AddressContext& context, const AddrInfo& address, int step, int count)
{
    if (count <= 0 || step <= 0)
        return qMax(0, count);
    if (address.nSource != 0) {
        ProtocolInfo protocol;
        AddrTextRec rec = templateRecord(address);
        if (!findConnectionProtocol(context, address, &protocol)
            || !fillAddrField(rec.areaName, address.sArea))
            return count;
        rec.value = protocol.nStation;
        const AddrLibrary* lib = AddrLibrary::forMaker(protocol.sMaker);
        if (!lib || !lib->addrsMutilCopy)
            return count;
        std::vector<AddrTextRec> copies;
        if (lib->addrsMutilCopy(plcAddrKey(protocol), rec, &copies, step, count) != AddrAccepted)
            return count;
        return qMin(count, int(copies.size()));
    }
    const qint64 top = context.addrRange;
    if (address.sArea == QLatin1String("LW_Bit")) {
        const QStringList pieces = address.sNumber.split(QLatin1Char('.'));
        bool wordOk = false, bitOk = false;
        const qint64 word = pieces.value(0).toLongLong(&wordOk);
        const qint64 bit = pieces.value(1).toLongLong(&bitOk);
        if (pieces.size() != 2 || !wordOk || !bitOk || word > top)
            return count;
        // Bits after the address up to the last bit of the last word.
        const qint64 room = (top - word) * 16 + (15 - bit);
        return int(qMin<qint64>(count, qMax<qint64>(0, room) / step));
    }
    const int base = context.lwHex && address.sArea == QLatin1String("LW") ? 16 : 10;
    bool ok = false;
    const qint64 n = address.sNumber.toLongLong(&ok, base);
    if (!ok || n < 0 || n > top)
        return count;
    return int(qMin<qint64>(count, (top - n) / step));
}

int multiCopyFirstStop(const AddressContext& context, const AddrInfo& address,
    const QVector<AddrInfo>& series, int kind)
{
    AddrInfo scratch = address;
    const bool sourceValid
        = checkAddressText(context, scratch, address.sText, kind) == AddrCheckValid;
    for (int i = 0; i < series.size(); ++i) {
        const QString& before = i == 0 ? address.sText : series.at(i - 1).sText;
        scratch = series.at(i);
        const bool own = series.at(i).sText != before
            && (!sourceValid
                || checkAddressText(context, scratch, series.at(i).sText, kind) == AddrCheckValid);
        if (!own)
            return i + 1;
    }
    return 0;
}
