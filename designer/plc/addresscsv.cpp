/*
 * Writes the address-use list as CSV text and reads an edited copy back into the same list. Rows
 * carry no key: a row belongs to a use only by its position, so the list must hold the same uses
 * in the same order at export and import. Import runs in three stages, parsing the text, checking
 * each row into a scratch record and then writing them all, and a failure in the first two returns
 * before the list is touched.
 */
#include "plc/addresscsv.h"

#include "base/gb2312.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/addrinfo.h"

#include <QCoreApplication>

namespace {

QString quoted(const QString& field)
{
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"'))
        && !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString out = field;
    // Doubling inner quotes lets parse tell them from the closing one: a"b is written as "a""b".
    out.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + out + QLatin1Char('"');
}

QString tr(const char* text)
{
    return QCoreApplication::translate("DisplayAddressUse", text);
}

} // namespace

namespace AddressCsv {

QByteArray write(const AddrUseList& list, const QStringList& screens, bool english)
{
    QString text = english ? QStringLiteral("ScreenName,CtrlName,UsedAddr")
                           : QStringLiteral("画面名称,控件名称,所用地址");
    text += QLatin1String("\r\n");
    for (int r = 0; r < list.size(); ++r) {
        // value() gives an empty name when there are fewer screens than records.
        const QString screen = quoted(screens.value(r));
        for (const AddrUseEntry& use : list.at(r).vUses) {
            text += screen + QLatin1Char(',') + quoted(use.sDescription) + QLatin1Char(',')
                + quoted(use.pAddr ? use.pAddr->sText : QString()) + QLatin1String("\r\n");
        }
    }
    return Gb2312::encode(text);
}

bool parse(const QByteArray& bytes, QVector<QStringList>* rows, int* badLine)
{
    // The text ends at the first zero byte, if there is one.
    const QString text
        = Gb2312::decode(bytes.left(bytes.indexOf('\0') < 0 ? bytes.size() : bytes.indexOf('\0')));
    rows->clear();
    QStringList row;
    QString field;
    int line = 1;
    int rowLine = 1;
    bool inQuotes = false;
    bool afterQuote = false; // a quoted field ended: only a separator may follow
    const auto endRow = [&] {
        row.append(field);
        rows->append(row);
        row.clear();
        field.clear();
        afterQuote = false;
    };
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (inQuotes) {
            if (c == QLatin1Char('"')) {
                // Two quotes inside a quoted field stand for one; the extra step skips the second,
                // so it does not close the field.
                if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                    field += c;
                    ++i;
                } else {
                    inQuotes = false;
                    afterQuote = true;
                }
            } else {
                if (c == QLatin1Char('\n'))
                    ++line;
                field += c;
            }
            continue;
        }
        if (c == QLatin1Char(',')) {
            row.append(field);
            field.clear();
            afterQuote = false;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < text.size()
                && text.at(i + 1) == QLatin1Char('\n'))
                ++i;
            endRow();
            rowLine = ++line;
        } else if (afterQuote) {
            *badLine = rowLine;
            return false;
        } else if (c == QLatin1Char('"') && field.isEmpty()) {
            inQuotes = true;
        } else {
            field += c;
        }
    }
    if (inQuotes) {
        *badLine = rowLine;
        return false;
    }
    // A last line without its line end still counts.
    if (!field.isEmpty() || !row.isEmpty() || afterQuote)
        endRow();
    return true;
}

ImportResult import(
    const QByteArray& bytes, const AddressContext& context, AddrUseList& list, bool english)
{
    ImportResult result;
    QVector<QStringList> rows;
    int badLine = 0;
    if (!parse(bytes, &rows, &badLine)) {
        result.badRow = qMax(1, badLine - 1);
        result.reason
            = english ? QStringLiteral("Unclosed or misplaced quote") : tr("引号不成对或位置错误");
        return result;
    }
    if (!rows.isEmpty())
        rows.removeFirst(); // the header
    const int uses = addrUseCount(list);
    // A blank line parses as a row of one empty field and so counts here too.
    if (rows.size() != uses) {
        result.reason = english ? QStringLiteral("Import data error,please confirm that the "
                                                 "imported data is correct！")
                                : tr("导入数据错误,请确认导入数据是否正确！");
        return result;
    }

    // Every row into scratch records first: all or nothing.
    QVector<AddrInfo> checked;
    checked.reserve(uses);
    int n = 0;
    for (const AddrUseRecord& record : std::as_const(list)) {
        for (const AddrUseEntry& use : record.vUses) {
            const QStringList& fields = rows.at(n++);
            // Starting from the use's own record keeps its count and word flag for the check.
            AddrInfo scratch = use.pAddr ? *use.pAddr : AddrInfo();
            const int kind = scratch.bWord ? 1 : 0;
            // Testing the field count first keeps at(2) in range here and at(1) in the second
            // pass.
            const int code = fields.size() != 3
                ? AddrCheckFormat
                : checkAddressText(context, scratch, fields.at(2), kind, use.nUnits);
            if (code != AddrCheckValid) {
                result.badRow = n;
                result.badAddress = true;
                result.reason = code == AddrCheckBlockPastEnd
                    ? addressBlockFault(context, fields.at(2), kind, use.nUnits)
                    : fields.value(2)
                        + (english ? QStringLiteral("Address format error") : tr("地址格式出错"));
                return result;
            }
            scratch.bWord = quint8(kind);
            checked.append(scratch);
        }
    }
    // The same nested walk as above, so n pairs each use with its own row and checked record. The
    // screen column is not read back.
    n = 0;
    for (AddrUseRecord& record : list) {
        for (AddrUseEntry& use : record.vUses) {
            use.sDescription = rows.at(n).at(1);
            if (use.pAddr)
                *use.pAddr = checked.at(n);
            ++n;
        }
    }
    result.ok = true;
    return result;
}

} // namespace AddressCsv
