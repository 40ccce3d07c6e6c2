/*
 * Checks address texts typed by the user or stored in a project and turns valid ones into AddrInfo
 * records. checkAddressText sends panel-internal addresses to checkInternal and bracketed PLC
 * addresses to checkExternAddr, which asks the address library of the connection's maker. A second
 * stage, addressBlockEnd, tells whether several units from a valid address stay inside its area.
 * Around these sit the message texts, the check of an input field with its prompt, and the reports
 * on address libraries that do not load. The checks return AddrCheck codes and change the caller's
 * record only on success.
 */
#include "plc/addresscheck.h"

#include "base/apppaths.h"
#include "base/gb2312.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscontext.h"
#include "plc/addrgrammar.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"
#include "plc/linkport.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

// Counts characters, not value: leading zeros and the dot of a bit number use up room, so
// "00000000012" is too long.
constexpr int kMaxNumberChars = 10;

// The value of an internal number, or nothing when it does not fit 32 bits.
bool numberValue(const QString& text, int base, quint32& value)
{
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok, base);
    // 4294967295 still passes, 4294967296 does not.
    if (!ok || v > 0xFFFFFFFFull)
        return false;
    value = quint32(v);
    return true;
}

// Kind 0 is accepted for the two bit areas only and kind 1 for the others only. The record is
// rewritten at the end, so a refusal leaves it untouched.
int checkInternal(
    const AddressContext& context, AddrInfo& address, const InternalAddress& parsed, int kind)
{
    const bool bitArea = parsed.area == InternalArea::LB || parsed.area == InternalArea::LWBit;
    if (kind != (bitArea ? 0 : 1))
        return AddrCheckKindMismatch;
    quint32 value = 0;
    if (parsed.area == InternalArea::LWBit) {
        if (!isBitNumberText(parsed.number))
            return AddrCheckBadNumber;
        if (parsed.number.size() > kMaxNumberChars)
            return AddrCheckTooLong;
        // The word part names an LW register: the same bound holds.
        const QString word = parsed.number.section(QLatin1Char('.'), 0, 0);
        // The highest register number is itself valid. An empty word part is let through without a
        // range check.
        if (!word.isEmpty() && (!numberValue(word, 10, value) || value > context.addrRange))
            return AddrCheckOutOfRange;
    } else {
        if (parsed.number.size() > kMaxNumberChars)
            return AddrCheckTooLong;
        // The same digits can name different registers: with lwHex set an LW number may be read in
        // base 16, so the limit is compared with the value and not the text.
        const int base = internalNumberBase(internalAreaName(parsed.area), context.lwHex);
        if (!numberValue(parsed.number, base, value) || value > context.addrRange)
            return AddrCheckOutOfRange;
    }
    // These two belong to the caller's use of the address and not to its text, so they are carried
    // across the reset.
    const qint32 count = address.nCount;
    const quint8 extra = address.nExtra;
    address = AddrInfo();
    address.nExtra = extra;
    address.nSource = 0;
    // LW and its bit form share area 1; bWord and sArea tell them apart.
    address.nArea = parsed.area == InternalArea::LB ? 0 : parsed.area == InternalArea::RWI ? 2 : 1;
    address.bWord = quint8(kind);
    address.sArea = internalAreaName(parsed.area);
    address.sNumber = parsed.number;
    address.sConnection = QLatin1String("");
    address.nCount = count;
    address.rebuildText();
    return AddrCheckValid;
}

// An area's numbers as the range text of a driver gives them ("0~7999",
// "1-65535", "1.00-65535.15": words and their bits), in the area's base.
struct AreaRange
{
    qint64 low = 0;
    qint64 high = 0; // the last number; for words and bits, word * bits + bit
    int bitsPerWord = 0; // 0: plain numbers
    QString lastText; // the last number as the range writes it
};

bool readRangeNumber(const QString& text, int base, qint64* value)
{
    const QString t = text.trimmed();
    // toLongLong would accept a sign, but a register number has none.
    if (t.isEmpty() || t.startsWith(QLatin1Char('-')) || t.startsWith(QLatin1Char('+')))
        return false;
    bool ok = false;
    *value = t.toLongLong(&ok, base);
    return ok && *value >= 0;
}

// Anything but "O" and "H" counts as decimal, including the empty text that a lookup outside the
// radix list yields.
int radixBase(const QString& radix)
{
    return radix == QLatin1String("O") ? 8 : radix == QLatin1String("H") ? 16 : 10;
}

// Splits the text at "~" or else at "-" and reads both ends. For "1.00-65535.15" the last bit 15
// means 16 bits per word, so low is 16 and high is 65535 * 16 + 15 = 1048575. False means the
// range cannot be used, and out may then be partly filled.
bool parseAreaRange(const QString& range, int base, AreaRange* out)
{
    int sep = int(range.indexOf(QLatin1Char('~')));
    if (sep < 0)
        sep = int(range.indexOf(QLatin1Char('-'), 1));
    if (sep < 0)
        return false;
    const QString low = range.left(sep).trimmed();
    const QString high = range.mid(sep + 1).trimmed();
    out->lastText = high;
    if (!high.contains(QLatin1Char('.')))
        return readRangeNumber(low, base, &out->low) && readRangeNumber(high, base, &out->high)
            && out->low <= out->high;
    qint64 lowWord = 0, lowBit = 0, highWord = 0, highBit = 0;
    // The last bit number defines the word size, so it must be at least 1; with at most 63 a word
    // has no more than 64 bits. Bits are read in the area's base too: "F" in a hexadecimal area is
    // 15.
    if (!readRangeNumber(low.section(QLatin1Char('.'), 0, 0), base, &lowWord)
        || !readRangeNumber(low.section(QLatin1Char('.'), 1), base, &lowBit)
        || !readRangeNumber(high.section(QLatin1Char('.'), 0, 0), base, &highWord)
        || !readRangeNumber(high.section(QLatin1Char('.'), 1), base, &highBit) || highBit < 1
        || highBit > 63)
        return false;
    out->bitsPerWord = int(highBit + 1);
    out->low = lowWord * out->bitsPerWord + lowBit;
    out->high = highWord * out->bitsPerWord + highBit;
    return out->low <= out->high;
}

// The place of a number in its area: the number, or word * bits + bit.
bool numberPlace(const QString& number, int base, int bitsPerWord, qint64* place)
{
    // With 16 bits per word "12.3" is at place 12 * 16 + 3 = 195.
    if (bitsPerWord == 0)
        return readRangeNumber(number, base, place);
    qint64 word = 0, bit = 0;
    const QString w = number.section(QLatin1Char('.'), 0, 0);
    // A missing word part counts as word 0, so ".5" is place 5. A number without a dot has no bit
    // part and fails.
    if ((!w.isEmpty() && !readRangeNumber(w, base, &word))
        || !readRangeNumber(number.section(QLatin1Char('.'), 1), base, &bit))
        return false;
    *place = word * bitsPerWord + bit;
    return true;
}

// Compares the last unit of a block with the highest register. If the number cannot be read, the
// result keeps its defaults and no last address is given.
AddressBlockEnd internalBlockEnd(
    const AddressContext& context, const AddrInfo& address, qint64 units)
{
    AddressBlockEnd end;
    const qint64 range = context.addrRange;
    // A panel model the catalogue does not know: its memory is not known.
    if (range == 0)
        return end;
    qint64 place = 0;
    qint64 last = range;
    if (address.sArea.compare(QLatin1String("LW_Bit"), Qt::CaseInsensitive) == 0) {
        if (!numberPlace(address.sNumber, 10, 16, &place))
            return end;
        // Bits are counted through all words: with range 100 the last place is 1615, and 8 bits
        // from LW_Bit100.10 would end at 1617, outside.
        last = range * 16 + 15;
        end.lastAddress = QStringLiteral("LW_Bit%1.15").arg(range);
    } else {
        const int base = internalNumberBase(address.sArea, context.lwHex);
        if (!readRangeNumber(address.sNumber, base, &place))
            return end;
        // Written in the base in which the area's numbers are read, so a limit of 255 appears as
        // FF in a hexadecimal area.
        end.lastAddress = address.sArea.toUpper() + QString::number(range, base).toUpper();
    }
    end.fits = place + units - 1 <= last;
    return end;
}

// Does for a PLC area what internalBlockEnd does for the panel's own, with the limits taken from
// the driver's range text. When the protocol, area, range or number cannot be resolved, the result
// keeps its defaults.
AddressBlockEnd plcBlockEnd(
    const AddressContext& context, const AddrInfo& address, int kind, qint64 units)
{
    AddressBlockEnd end;
    ProtocolInfo protocol;
    if (!findConnectionProtocol(context, address, &protocol))
        return end;
    const SerialDriverInfo& d = protocol.driver;
    // The position of the area also selects its radix and its range, so these driver lists must
    // run in parallel.
    const int k = int(d.lsAllAddrReg.indexOf(address.sArea));
    AreaRange range;
    // An unknown area gives k = -1; value() then returns an empty text instead of failing, and k
    // is tested below.
    const int base = radixBase(d.lsAddrRadix.value(k));
    if (k < 0 || !parseAreaRange(d.lsAddrRange.value(k), base, &range))
        return end;
    qint64 place = 0;
    if (!numberPlace(address.sNumber, base, range.bitsPerWord, &place))
        return end;
    // The numbers a block of words spans: bytes where the area counts them
    // (its last number then starts a word or, read as 32 bits, a double
    // word), double words in an area of nothing else.
    qint64 span = units;
    qint64 last = range.high;
    if (kind == 1) {
        const QString& model = protocol.sModel;
        const bool dwords = AddressContext::readsAs32Bit(model, address.sArea);
        // In a byte-counted area two words take four numbers. If the last number is 98, its word
        // also covers 99, so two words from 96 end at 99 and fit, while from 97 they would not.
        if (AddressContext::unitsPerWord(model, address.sArea) == 2) {
            span = 2 * units;
            last = range.high + (dwords ? 3 : 1);
        } else if (dwords
            || (d.lsDwordAddrReg.contains(address.sArea) && !d.lsWordAddrReg.contains(address.sArea)
                && !d.lsBitAddrReg.contains(address.sArea))) {
            // One number holds two words here, rounded up: 2 words take one number, 3 words take
            // two.
            span = (units + 1) / 2;
        }
    }
    end.lastAddress = QLatin1Char('[') + address.sConnection + QLatin1Char(']') + address.sArea
        + range.lastText;
    end.fits = place + span - 1 <= last;
    return end;
}

struct MakerRule
{
    // Compared exactly, including case.
    const char* maker;
    const char* model; // null: any model
    // True extends the refusal from "CCV" and "TCV" to "32CV".
    bool refuses32Cv;
};

} // namespace

// Tells whether a maker's devices may not use this address text. The register names are searched
// for anywhere in the text, and makers without a row are not restricted.
bool makerRuleRefuses(const QString& maker, const QString& model, const QString& part)
{
    static const MakerRule rules[] = {
        { "SIEMENS", nullptr, true },
        { "OMRON", "OMRON_CP1H", true },
        { "FUJI", nullptr, true },
        { "EMERSON", nullptr, true },
        { "LG", nullptr, true },
        { "MITSUBISHI", nullptr, false },
        { "DELTA", "DELTA_DVP", false },
        { "VIGOR", nullptr, false },
        { "Telmoor", nullptr, false },
        { "Flangk", nullptr, false },
        { "KEWEI", nullptr, false },
        { "LETRUN", nullptr, false },
        { "Ostry", "Ostry_CZK2", false },
        { "Ostry", "Ostry_CZK3", false },
    };
    for (const MakerRule& rule : rules) {
        if (maker != QLatin1String(rule.maker))
            continue;
        // Goes on to the next row instead of stopping, because a maker can have several rows for
        // different models.
        if (rule.model && model != QLatin1String(rule.model))
            continue;
        if (part.contains(QLatin1String("CCV")) || part.contains(QLatin1String("TCV")))
            return true;
        if (rule.refuses32Cv && part.contains(QLatin1String("32CV")))
            return true;
    }
    return false;
}

// Splits "[connection]address", finds the protocol of that connection and lets the maker's library
// judge the address. The maker rules come before the library, so what they refuse is never passed
// to it. The record is rewritten only after the library has accepted the text.
int checkExternAddr(const AddressContext& context, AddrInfo& address, const QString& text, int kind)
{
    const QStringList parts = text.split(QLatin1Char(']'));
    // Exactly one closing bracket is allowed; a second one gives three parts and is a format
    // error.
    if (parts.size() != 2)
        return AddrCheckFormat;
    const QString connection = QString(parts.at(0)).remove(QLatin1Char('['));
    const QString part = parts.at(1);
    // The limit is in GB2312 bytes, where a Chinese character takes two.
    if (Gb2312::encode(part).size() > 31)
        return AddrCheckTooLong;

    int portIndex = -1;
    const ProtocolInfo* protocol = context.findProtocol(connection, &portIndex);
    if (!protocol)
        return AddrCheckNoProtocol;
    qDebug() << "MainWindow::CheckExternAddr" << protocol->sMaker << protocol->sModel
             << AddrLibrary::fileNameForMaker(protocol->sMaker);
    const AddrLibrary* lib = AddrLibrary::forMaker(protocol->sMaker);
    if (!lib)
        return AddrCheckNoProtocol;
    if (makerRuleRefuses(protocol->sMaker, protocol->sModel, part))
        return AddrCheckKindMismatch;
    if (protocol->sMaker.isEmpty())
        return AddrCheckKindMismatch;

    AddrTextRec rec {};
    // The library counts kinds from 1, so bit is 1 and word is 2 there.
    const int code = lib->checkStrAddr(plcAddrKey(*protocol, part), kind + 1, &rec);
    qDebug() << "---V30 CheckExternAddr CheckProp.sAddrStr---" << part << code;
    if (code != AddrCheckValid)
        return code;
    // The library's texts are NUL-terminated inside their fields.
    const QString area = Gb2312::decode(rec.areaName, int(sizeof rec.areaName));
    const QString number = Gb2312::decode(rec.numberText, int(sizeof rec.numberText));
    const int areaIndex = int(protocol->driver.lsAllAddrReg.indexOf(area));
    const qint32 count = address.nCount;
    const quint8 extra = address.nExtra;
    address = AddrInfo();
    address.nExtra = extra;
    // Shifted by one because 0 marks an internal address, which addressBlockEnd uses to choose its
    // path.
    address.nSource = quint8(portIndex + 1);
    // 255 stands for an area the driver's list does not contain.
    address.nArea = areaIndex < 0 ? 255 : quint8(areaIndex);
    address.bWord = quint8(kind);
    address.sConnection = connection;
    address.sArea = area;
    address.sNumber = number;
    address.nCount = count;
    address.sText = text;
    return AddrCheckValid;
}

int checkAddressText(
    const AddressContext& context, AddrInfo& address, const QString& text, int kind)
{
    if (text.isEmpty())
        return AddrCheckNotServed;
    // The internal form is tried first; a text recognised as internal is not tried as a PLC
    // address, even when its number is refused.
    const InternalAddress parsed = parseInternalAddress(text, context.lwHex);
    if (parsed.area != InternalArea::None)
        return checkInternal(context, address, parsed, kind);
    // Only a rough shape: brackets, no blanks, up to 255 characters for each part. "[a]b]c"
    // matches as well and is refused later, when it is split.
    static const QRegularExpression plc(QStringLiteral("^\\[\\S{1,255}\\]\\S{1,255}$"));
    if (plc.match(text).hasMatch())
        return checkExternAddr(context, address, text, kind);
    return AddrCheckFormat;
}

int checkAddressText(AddrInfo& address, const QString& text, int kind)
{
    return checkAddressText(AddressContext::current(), address, text, kind);
}

// Adds the block test to the plain check. It works on a copy so that an address whose block runs
// past the end does not replace the caller's record either.
int checkAddressText(
    const AddressContext& context, AddrInfo& address, const QString& text, int kind, int units)
{
    AddrInfo checked = address;
    const int code = checkAddressText(context, checked, text, kind);
    if (code != AddrCheckValid)
        return code;
    if (units > 1 && !addressBlockEnd(context, checked, kind, units).fits)
        return AddrCheckBlockPastEnd;
    address = checked;
    return AddrCheckValid;
}

AddressBlockEnd addressBlockEnd(
    const AddressContext& context, const AddrInfo& address, int kind, int units)
{
    if (units <= 1)
        return {};
    return address.nSource == 0 ? internalBlockEnd(context, address, units)
                                : plcBlockEnd(context, address, kind, units);
}

// Gives the sentence for a block that runs too far, and an empty text otherwise. An address that
// is itself invalid also gives an empty text, so callers must check it separately, as
// varSettingWidget::saveVarInfo does with its parser.
QString addressBlockFault(const AddressContext& context, const QString& text, int kind, int units)
{
    AddrInfo address;
    if (units <= 1 || checkAddressText(context, address, text, kind) != AddrCheckValid)
        return QString();
    const AddressBlockEnd end = addressBlockEnd(context, address, kind, units);
    if (end.fits)
        return QString();
    const QString count = QString::number(units);
    if (bEnglishUi)
        return QStringLiteral("%1 %2 from %3 go past the area's last address %4")
            .arg(count, kind == 0 ? QStringLiteral("bits") : QStringLiteral("words"), address.sText,
                end.lastAddress);
    return QStringLiteral("从%1起的%2个%3超出该区的最后地址%4")
        .arg(address.sText, count, kind == 0 ? QStringLiteral("位") : QStringLiteral("字"),
            end.lastAddress);
}

// Has the form varSettingWidget expects of its AddressParser: empty on success, else the reason.
// The blanks that some messages begin with are cut off.
QString parseAddressText(const QString& text, int kind, AddrInfo& address)
{
    const int code = checkAddressText(address, text, kind);
    return code == AddrCheckValid ? QString() : addressCheckMessage(code).trimmed();
}

QString addressCheckMessage(int code)
{
    const bool en = bEnglishUi;
    const char* text = nullptr;
    switch (code) {
    case AddrCheckOutOfRange:
        text = en ? "  value out of range!" : "地址值超出范围！";
        break;
    case AddrCheckKindMismatch:
        text = en ? " register type does not match address request!"
                  : "寄存器类型与地址要求不匹配！";
        break;
    case AddrCheckNotServed:
        text = en ? " the input address cannot be empty!" : "输入地址不能为空！";
        break;
    case AddrCheckNoProtocol:
        text = en ? " the agreement is not added!" : "没有添加该协议！";
        break;
    case AddrCheckBlockPastEnd:
        text = en ? " the block goes past the area's last address!" : "超出该区的最后地址！";
        break;
    // Takes in the remaining codes, among them those for a bad number and a text that is too long.
    default:
        text = en ? " Input format error!" : "输入格式错误！";
        break;
    }
    return QCoreApplication::translate("AddressCheck", text);
}

// Checks an input field and reports a fault to the user itself, so callers only need the result.
// On success the field shows the accepted text; on a fault the record stays as it was and the text
// is selected for retyping.
bool checkAddressField(QWidget* window, AddrInfo& address, const QString& fieldName,
    QLineEdit* edit, int kind, int units)
{
    if (!edit)
        return false;
    // Fetched once, so that the check and the message about the block end use the same project
    // settings.
    const AddressContext context = AddressContext::current();
    const int code = checkAddressText(context, address, edit->text(), kind, units);
    if (code == AddrCheckValid) {
        address.bWord = quint8(kind);
        edit->setText(address.sText);
        return true;
    }
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    if (code == AddrCheckBlockPastEnd) {
        // The English caption ends in a space or is followed by one.
        const bool spaced = !bEnglishUi || fieldName.endsWith(QLatin1Char(' '));
        request.text = fieldName + (spaced ? QString() : QStringLiteral(" "))
            + addressBlockFault(context, edit->text(), kind, units)
            + (bEnglishUi ? QStringLiteral("!") : QStringLiteral("！"));
    } else {
        request.text = fieldName + addressCheckMessage(code);
    }
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(
        QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    // Without a window from the caller, the prompt belongs to the one that contains the field.
    Prompter::ask(window ? window : edit->window(), request);
    edit->setFocus();
    edit->selectAll();
    return false;
}

// Gives only a yes or no: the parsed record is dropped and a refusal is logged, without a prompt.
bool isAddressCheckRightInCompile(const QString& text, int kind)
{
    AddrInfo scratch;
    if (checkAddressText(scratch, text, kind) == AddrCheckValid)
        return true;
    qDebug() << "MainWindow::IsAddressCheckRightInCompile" << text << kind;
    return false;
}

// Explains why a maker's library is not available, or returns an empty text when it is. A file
// that is absent and one that is there but does not load get different messages.
QString addressLibraryFaultForMaker(const QString& maker)
{
    if (AddrLibrary::forMaker(maker))
        return QString();
    const QString file = QString::fromLatin1(AddrLibrary::fileNameForMaker(maker));
    const QString folder = AppPaths::programDir();
    if (!QFileInfo::exists(AppPaths::programFile(file)))
        return bEnglishUi
            ? QStringLiteral("the address library %1 is missing from the program folder %2")
                  .arg(file, folder)
            : QStringLiteral("程序文件夹 %2 中缺少地址库 %1").arg(file, folder);
    return bEnglishUi
        ? QStringLiteral("the address library %1 cannot be loaded (%2)")
              .arg(file, AddrLibrary::lastError(maker))
        : QStringLiteral("地址库 %1 无法载入（%2）").arg(file, AddrLibrary::lastError(maker));
}

// Finds the maker through the connection in the brackets. Internal addresses have no bracket and
// unknown connections no protocol; both give an empty text, which therefore does not prove that
// the address is valid.
QString addressLibraryFault(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(']'));
    if (parts.size() != 2)
        return QString();
    const AddressContext context = AddressContext::current();
    const ProtocolInfo* protocol
        = context.findProtocol(QString(parts.at(0)).remove(QLatin1Char('[')));
    return protocol ? addressLibraryFaultForMaker(protocol->sMaker) : QString();
}
