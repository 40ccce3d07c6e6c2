#include "plc/addresscheck.h"

#include "base/apppaths.h"
#include "base/gb2312.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscontext.h"
#include "plc/addrgrammar.h"
#include "plc/addrinfo.h"
#include "plc/addrlibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>

namespace {

constexpr int kMaxNumberChars = 10;

// The value of an internal number, or nothing when it does not fit 32 bits.
bool numberValue(const QString& text, int base, quint32& value)
{
    bool ok = false;
    const qulonglong v = text.toULongLong(&ok, base);
    if (!ok || v > 0xFFFFFFFFull)
        return false;
    value = quint32(v);
    return true;
}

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
        if (!word.isEmpty() && (!numberValue(word, 10, value) || value > context.addrRange))
            return AddrCheckOutOfRange;
    } else {
        if (parsed.number.size() > kMaxNumberChars)
            return AddrCheckTooLong;
        const int base = internalNumberBase(internalAreaName(parsed.area), context.lwHex);
        if (!numberValue(parsed.number, base, value) || value > context.addrRange)
            return AddrCheckOutOfRange;
    }
    const qint32 count = address.nCount;
    const quint8 extra = address.nExtra;
    address = AddrInfo();
    address.nExtra = extra;
    address.nSource = 0;
    address.nArea = parsed.area == InternalArea::LB ? 0 : parsed.area == InternalArea::RWI ? 2 : 1;
    address.bWord = quint8(kind);
    address.sArea = internalAreaName(parsed.area);
    address.sNumber = parsed.number;
    address.sConnection = QLatin1String("");
    address.nCount = count;
    address.rebuildText();
    return AddrCheckValid;
}

struct MakerRule
{
    const char* maker;
    const char* model; // null: any model
    bool refuses32Cv;
};

} // namespace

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
        if (rule.model && model != QLatin1String(rule.model))
            continue;
        if (part.contains(QLatin1String("CCV")) || part.contains(QLatin1String("TCV")))
            return true;
        if (rule.refuses32Cv && part.contains(QLatin1String("32CV")))
            return true;
    }
    return false;
}

int checkExternAddr(const AddressContext& context, AddrInfo& address, const QString& text, int kind)
{
    const QStringList parts = text.split(QLatin1Char(']'));
    if (parts.size() != 2)
        return AddrCheckFormat;
    const QString connection = QString(parts.at(0)).remove(QLatin1Char('['));
    const QString part = parts.at(1);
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
    address.nSource = quint8(portIndex + 1);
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
    const InternalAddress parsed = parseInternalAddress(text, context.lwHex);
    if (parsed.area != InternalArea::None)
        return checkInternal(context, address, parsed, kind);
    static const QRegularExpression plc(QStringLiteral("^\\[\\S{1,255}\\]\\S{1,255}$"));
    if (plc.match(text).hasMatch())
        return checkExternAddr(context, address, text, kind);
    return AddrCheckFormat;
}

int checkAddressText(AddrInfo& address, const QString& text, int kind)
{
    return checkAddressText(AddressContext::current(), address, text, kind);
}

QString parseAddressText(const QString& text, int kind, AddrInfo& address)
{
    const int code = text.isEmpty() ? AddrCheckNotServed : checkAddressText(address, text, kind);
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
    default:
        text = en ? " Input format error!" : "输入格式错误！";
        break;
    }
    return QCoreApplication::translate("AddressCheck", text);
}

bool checkAddressField(
    QWidget* window, AddrInfo& address, const QString& fieldName, QLineEdit* edit, int kind)
{
    if (!edit)
        return false;
    const int code = checkAddressText(address, edit->text(), kind);
    if (code == AddrCheckValid) {
        address.bWord = quint8(kind);
        edit->setText(address.sText);
        return true;
    }
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = fieldName + addressCheckMessage(code);
    request.buttons = QMessageBox::Ok;
    request.buttonTexts.insert(
        QMessageBox::Ok, bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定"));
    Prompter::ask(window ? window : edit->window(), request);
    edit->setFocus();
    edit->selectAll();
    return false;
}

bool isAddressCheckRightInCompile(const QString& text, int kind)
{
    AddrInfo scratch;
    if (checkAddressText(scratch, text, kind) == AddrCheckValid)
        return true;
    qDebug() << "MainWindow::IsAddressCheckRightInCompile" << text << kind;
    return false;
}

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
