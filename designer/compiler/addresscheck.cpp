/*
 * Walks the address entries of each record, turns faults into message rows and mends some internal
 * address records on the way. An entry passes through the tests in order: empty text, validity,
 * the 32CV restriction, then the block's extent; for an invalid one the cause decides the wording.
 * Validity, library and block rules come from the caller as callbacks, so the outcome depends on
 * which of them are set. The AddrInfo objects are changed in place, and Result::changed reports
 * the internal repairs.
 */
#include "compiler/addresscheck.h"

#include "compiler/compilecontext.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"

#include <QRegularExpression>

namespace AddressCheck {

namespace {

// The panel status and PLC control addresses, in both languages: some PLC
// models cannot serve them from the "32CV" area.
bool isStatusOrControl(const QString& description)
{
    // Compared whole, spaces included, so these must stay identical to the descriptions the
    // entries carry. Both languages are listed because entries come in the interface language.
    static const char* const descriptions[] = {
        "HMI state - current screen number addr",
        "HMI state - current recipe number addr",
        "HMI state - current user level addr",
        "PLC control - switch current screen addr",
        "PLC control - change recipe addr",
        "PLC control - write recipe addr",
        "PLC control - change current user level addr",
        "HMI状态-当前画面编号 地址",
        "HMI状态-当前配方编号 地址",
        "HMI状态-当前用户等级 地址",
        "PLC控制-当前画面切换 地址",
        "PLC控制-控制更改配方地址",
        "PLC控制-控制写入配方 地址",
        "PLC控制-控制更改当前用户等级地址",
    };
    for (const char* d : descriptions) {
        if (description == QString::fromUtf8(d))
            return true;
    }
    return false;
}

// One refusing model among the connections is enough to restrict the status and control addresses
// of the whole project.
bool refuses32CV(const QStringList& models)
{
    static const QStringList refusing = { "Mitsubishi_Fx2n", "Mitsubishi_Fx3U", "Mitsubishi_Fx3G",
        "Mitsubishi_FX485BD", "Mitsubishi_Fx485BD", "Telmoor" };
    for (const QString& m : models) {
        if (refusing.contains(m))
            return true;
    }
    return false;
}

// Brings an internal record in line with its text; true when it did.
bool repairInternal(AddrInfo& a)
{
    static const QRegularExpression lb(
        QStringLiteral("^lb([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression lw(
        QStringLiteral("^lw([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression rwi(
        QStringLiteral("^rwi([0-9]+)$"), QRegularExpression::CaseInsensitiveOption);
    struct Form
    {
        // A reference is enough, since the patterns are static and outlive the table.
        const QRegularExpression& pattern;
        quint8 word;
        const char* area;
        int prefix;
    };
    const Form forms[] = { { lb, 0, "LB", 2 }, { lw, 1, "LW", 2 }, { rwi, 1, "RWI", 3 } };
    for (const Form& f : forms) {
        if (!f.pattern.match(a.sText).hasMatch())
            continue;
        // The text is the authority and stays untouched; the other fields follow it. For "lw25"
        // the prefix length 2 leaves the number "25", with area "LW" and word flag 1.
        a.bWord = f.word;
        a.sArea = QString::fromLatin1(f.area);
        a.sNumber = a.sText.mid(f.prefix);
        return true;
    }
    return false;
}

} // namespace

Result run(const Input& in)
{
    Result result;
    const auto tr
        = [&in](const char* en, const char* zh) { return QString::fromUtf8(in.english ? en : zh); };
    const bool models32CV = refuses32CV(in.protocolModels);
    for (const Record& record : in.records) {
        QString location, kindName;
        if (record.item) {
            // A scene index outside the name list falls back to the general word instead of
            // reading past the end.
            location = record.scene >= 0 && record.scene < in.sceneNames.size()
                ? in.sceneNames.at(record.scene)
                : tr("Screen", "画面");
            // Stays empty for an item that is not a QItemGroup, and the row then goes without a
            // control name.
            if (auto* control = dynamic_cast<QItemGroup*>(record.item))
                kindName = control->displayName();
        }
        const QString where = record.item ? location : tr("Project Manager ", "工程管理器 ");
        const auto report = [&](const QString& text) {
            result.rows.append({ text, record.item, record.scene });
        };
        for (const Entry& e : record.entries) {
            if (!e.addr)
                continue;
            AddrInfo& a = *e.addr;
            // Handled first, because an empty text has nothing to check or repair.
            if (a.sText.isEmpty()) {
                report(errorPrefix(in.english)
                    + (record.item ? location : tr("Project Manager ", "工程管理器 "))
                    + QStringLiteral("-") + kindName + e.description
                    + tr(" Input error", "输入有误"));
                continue;
            }
            // Without a valid callback, any text that is not empty counts as invalid.
            bool valid = in.valid && in.valid(a.sText, e.kind);
            if (valid && models32CV && a.sArea == QLatin1String("32CV")
                && isStatusOrControl(e.description))
                valid = false;
            // Only an address that is itself valid is tested for its block. A fault here is
            // reported without altering the record, and the entry is finished either way.
            if (valid && e.units > 1 && in.blockFault) {
                const QString past = in.blockFault(a.sText, e.kind, e.units);
                if (!past.isEmpty())
                    report(errorPrefix(in.english) + where + QStringLiteral("-") + kindName
                        + QStringLiteral(": ") + e.description + QStringLiteral(": ") + past);
                continue;
            }
            if (valid)
                continue;
            bool numberOk = false;
            const qulonglong number = a.sNumber.toULongLong(&numberOk, 10);
            // Asked only for a nonzero nSource; an internal address leaves this empty and goes on
            // to the tests below.
            const QString fault
                = a.nSource != 0 && in.libraryFault ? in.libraryFault(a.sText) : QString();
            if (!fault.isEmpty()) {
                report(errorPrefix(in.english) + where + QStringLiteral("-") + kindName
                    + QStringLiteral(": ") + e.description + QStringLiteral(": ") + fault);
                // The record takes the bit or word kind its place asks for, though its address
                // could not be checked.
                a.bWord = quint8(e.kind);
            } else if (a.nSource != 0 || !numberOk || number <= in.addrRange) {
                // Separates a malformed address from an internal number that is too large. With a
                // range of 9999, number 12000 gets the maximum-value message below, while 500 or
                // an unreadable number gets the plain input error. A repaired record still has its
                // row in this run.
                report(errorPrefix(in.english) + where + QStringLiteral("-") + kindName
                    + QStringLiteral(": ") + e.description + tr(" Input error", "输入有误"));
                if (a.nSource != 0)
                    a.bWord = quint8(e.kind);
                else if (repairInternal(a))
                    result.changed = true;
            } else {
                report(errorPrefix(in.english) + where + QStringLiteral("-") + kindName
                    + QStringLiteral(": ") + in.modelText + tr(" model", "型号")
                    + QStringLiteral(", ") + e.description
                    + tr(" maximum value cannot exceed: ", "值最大不能超过: ")
                    + QString::number(in.addrRange));
            }
        }
    }
    return result;
}

} // namespace AddressCheck
