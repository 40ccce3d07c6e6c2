/*
 * Turns the short strings of the test tables into model specs, address records and request lists,
 * and turns results back into strings a test can compare. A short name becomes a key and the key a
 * spec; that spec then supplies the area names behind the indexes, so parsing and formatting need
 * the spec of the same model.
 */
#include "addrlib_fixture.h"

#include "modellookup.h"

#include <QMap>
#include <cstring>

PlcAddrKey modelKey(const QString& shortName)
{
    static const QMap<QString, QPair<const char*, const char*>> keys = {
        { "LX3V", { "ZOVAV", "Zovav_LX3V" } },
        { "LX5V", { "ZOVAV", "Zovav_LX5V" } },
        { "H3U", { "INOVANCE", "H3U_Series" } },
        { "H2U", { "INOVANCE", "H2U_Series" } },
        { "H5U", { "INOVANCE", "H5U_Series" } },
        { "LP1", { "KEWEI", "LP1_LP2_HM" } },
        { "YS", { "YUANXIN", "YS" } },
        { "RPC", { "RUNPOWER", "RPC2000_MODBUS_RTU" } },
        { "RPCN", { "RUNPOWER", "RPC2000_N_MODBUS_RTU" } },
        { "QJ", { "QingJun", "QJ-PLC-S1" } },
        { "XD", { "XINJIE", "Xinjie_XD" } },
    };
    // An unknown short name yields a pair of null pointers here, which the next line replaces by
    // empty strings.
    const auto key = keys.value(shortName);
    return PlcAddrKey { key.first ? key.first : "", key.second ? key.second : "", "" };
}

std::shared_ptr<const ModelSpec> modelSpec(const QString& shortName)
{
    return lookupModel(modelKey(shortName));
}

AddrTextRec textRec(const QString& area, const QString& number, int count, int extra)
{
    AddrTextRec rec;
    // Clearing the record first leaves a NUL behind both texts, because the copies below stop at
    // 31 bytes.
    std::memset(&rec, 0, sizeof rec);
    rec.tag = 0x12345;
    rec.count = count;
    rec.value = 3;
    rec.extra = extra;
    const QByteArray a = area.toLatin1();
    const QByteArray n = number.toLatin1();
    std::memcpy(rec.areaName, a.constData(), std::min<qsizetype>(a.size(), 31));
    std::memcpy(rec.numberText, n.constData(), std::min<qsizetype>(n.size(), 31));
    return rec;
}

AddrIntRec intRec(int areaIndex, int offset, int count, int extra, int tag)
{
    // The braces fill the fields in their declared order, so count comes before offset here. Tag
    // and area index are cut to 16 bits: 65536 would become 0.
    return AddrIntRec { uint16_t(tag), uint16_t(areaIndex), count, 3, offset, extra };
}

static int areaIndexByName(const ModelSpec& spec, const QString& name)
{
    // "#16" gives 16 without a look at the spec, so a table can ask for an index that the model
    // lacks.
    if (name.startsWith('#'))
        return name.mid(1).toInt();
    for (std::size_t i = 0; i < spec.areas.size(); ++i) {
        if (QString::fromStdString(spec.areas[i].name) == name)
            return int(i);
    }
    qFatal("unknown area %s in a test table", qPrintable(name));
    return -1;
}

std::vector<AddrIntRec> parseRequests(const ModelSpec& spec, const QString& text)
{
    std::vector<AddrIntRec> list;
    for (const QString& item : text.split(';', Qt::SkipEmptyParts)) {
        const QStringList f = item.split(':');
        const int area = areaIndexByName(spec, f.value(0));
        const int count = f.value(2).toInt();
        const int extra = f.size() > 3 ? f.value(3).toInt() : 7;
        const QStringList range = f.value(1).split("..");
        const int first = range.value(0).toInt();
        const int last = range.size() > 1 ? range.value(1).toInt() : first;
        // "D:0..19:1" makes twenty records of count 1, offsets 0 to 19. Without ".." first equals
        // last and one record results; a last below first gives none.
        for (int offset = first; offset <= last; ++offset)
            list.push_back(intRec(area, offset, count, extra));
    }
    return list;
}

QString formatBlocks(const ModelSpec& spec, const std::vector<AddrIntRec>& blocks)
{
    QStringList items;
    for (const AddrIntRec& b : blocks) {
        // An index past the areas is written as "#n", the form parseRequests reads.
        const QString area = b.areaIndex < spec.areas.size()
            ? QString::fromStdString(spec.areas[b.areaIndex].name)
            : QStringLiteral("#%1").arg(b.areaIndex);
        items << QStringLiteral("%1:%2:%3").arg(area).arg(b.offset).arg(b.count);
    }
    return items.join(';');
}

QString copyNumbers(const std::vector<AddrTextRec>& copies)
{
    QStringList numbers;
    for (const AddrTextRec& c : copies)
        numbers << QString::fromLatin1(c.numberText);
    return numbers.join(',');
}
