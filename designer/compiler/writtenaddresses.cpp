/*
 * Collects the addresses the panel writes to, from a placed control or from the system settings
 * and macros, and warns about those in an area their protocol only reads. ofControl() and
 * ofSystem() gather the fields; warnControl() and warnSystem() pass each one to warn(), which
 * finds the protocol and asks protocolWrites(). The gathered entries hold pointers, not copies, so
 * they may be used only while the control or the context data stays unchanged.
 */
#include "compiler/writtenaddresses.h"

#include "compiler/compilecontext.h"
#include "compiler/grammaraddresses.h"
#include "items/itemaddressentry.h"
#include "items/qitemgroup.h"
#include "plc/addrgrammar.h"
#include "plc/addrinfo.h"
#include "plc/linkport.h"
#include "project/projectsettings.h"
#include "project/systemaddressfields.h"
#include "project/systemparameters.h"

namespace WrittenAddresses {

namespace {

QString pick(bool english, const char* en, const char* zh)
{
    return QString::fromUtf8(english ? en : zh);
}

void warn(CompileContext& ctx, const QString& place, const Written& w)
{
    // The protocol the compile gives the address: its connection names it
    // without regard to case.
    ProtocolInfo protocol;
    // The order counts: the pointer is tested before it is used, and the lookup fills `protocol`
    // before protocolWrites() reads it. A field without an address or a known connection gives no
    // warning here.
    if (!w.address
        || !findConnectionProtocol(GrammarAddressSource::contextOf(ctx), *w.address, &protocol)
        || protocolWrites(protocol, w.address->sArea))
        return;
    ctx.say(ctx.tr("%1: the %2 %3 lies in an area the protocol only reads: the panel writes "
                   "nothing there",
                   "%1：%2%3所在的区域协议只能读取，下位不会写入")
                .arg(place, w.what, w.address->sText),
        MSG_WARNING);
}

} // namespace

bool protocolWrites(const ProtocolInfo& protocol, const QString& area)
{
    const QStringList& areas = protocol.driver.lsAllAddrReg;
    // The map is recognised by having both 0X and 4X. Only then are 1X and 3X read-only; a
    // protocol that lists 1X without 4X counts as able to write it.
    const bool modbusMap
        = areas.contains(QLatin1String("0X")) && areas.contains(QLatin1String("4X"));
    return !(modbusMap && (area == QLatin1String("1X") || area == QLatin1String("3X")));
}

QVector<Written> ofControl(QItemGroup* control, bool english)
{
    QVector<Written> out;
    const QVector<ItemAddressEntry> entries = control->addressList();
    // The control's own fields first, then its permission notice.
    for (const bool notice : { false, true }) {
        for (const ItemAddressEntry& e : entries) {
            // The first pass skips the notices and the second skips everything else, so each
            // written entry is added once.
            if (e.written == PanelWrite::None || (e.written == PanelWrite::Notice) != notice)
                continue;
            const QString what = e.written == PanelWrite::Notice
                ? pick(english, "notice address", "通知地址")
                : e.written == PanelWrite::Input ? pick(english, "input address", "输入地址")
                                                 : pick(english, "write address", "写入地址");
            out.append({ e.pAddr, what });
        }
    }
    return out;
}

QVector<Written> ofSystem(const CompileContext& ctx)
{
    QVector<Written> out;
    const bool en = ctx.english;
    if (ctx.sys) {
        for (const SystemAddressFields::ConstField& f : SystemAddressFields::fields(*ctx.sys))
            if (f.enabled && f.panelWrites())
                out.append({ f.address, pick(en, f.written.en, f.written.zh) });
    }
    // Iterates by reference because the address of v.addr is kept in the result and must point
    // into ctx.scripts, not at a loop copy.
    for (const CompileScript& script : ctx.scripts)
        for (const CompileScript::Variable& v : script.variables)
            if (v.rwProperty == 1)
                out.append(
                    { &v.addr, pick(en, "macro %1 variable", "宏指令%1变量").arg(script.name) });
    return out;
}

void warnControl(CompileContext& ctx, QItemGroup* control, const QString& place)
{
    for (const Written& w : ofControl(control, ctx.english))
        warn(ctx, place, w);
}

void warnSystem(CompileContext& ctx)
{
    const QString place = ctx.tr("System parameters", "系统参数");
    for (const Written& w : ofSystem(ctx))
        warn(ctx, place, w);
}

} // namespace WrittenAddresses
