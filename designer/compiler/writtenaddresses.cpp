#include "compiler/writtenaddresses.h"

#include "compiler/compilecontext.h"
#include "compiler/grammaraddresses.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/dropdown/dropdownitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "controls/switch/switchitem.h"
#include "controls/wheelview/wheelviewitem.h"
#include "items/qvisableitem.h"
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
    const bool modbusMap
        = areas.contains(QLatin1String("0X")) && areas.contains(QLatin1String("4X"));
    return !(modbusMap && (area == QLatin1String("1X") || area == QLatin1String("3X")));
}

QVector<Written> ofControl(QGraphicsItem* control, bool english)
{
    QVector<Written> out;
    const QString written = pick(english, "write address", "写入地址");
    if (auto* sw = dynamic_cast<SwitchItem*>(control)) {
        if (sw->mode == SwitchItem::Bit)
            out.append({ &sw->bitOperation.address, written });
        else if (sw->mode == SwitchItem::Word)
            out.append({ &sw->wordOperation.address, written });
        else if (sw->mode == SwitchItem::MultiState)
            out.append({ &sw->multiState.writeAddress, written });
    } else if (auto* b = dynamic_cast<MfBtnItem*>(control)) {
        for (const MfBtnOperation& op : b->operations) {
            if (op.kind == MfBtnOperation::Coil)
                out.append({ &op.bitAddress, written });
            else if (op.kind == MfBtnOperation::Word)
                out.append({ &op.wordAddress, written });
        }
    } else if (auto* d = dynamic_cast<DataDisplayItem*>(control)) {
        const QString input = pick(english, "input address", "输入地址");
        if (d->nDisplayKind == DataDisplayItem::Numeric && d->numericAttr.bAllowInput)
            out.append({ d->numericAttr.bInputSameAsMonitor ? &d->numericAttr.monitorAddr
                                                            : &d->numericAttr.inputAddr,
                input });
        else if (d->nDisplayKind == DataDisplayItem::Ascii && d->asciiAttr.bAllowInput)
            out.append({ d->asciiAttr.bInputSameAsMonitor ? &d->asciiAttr.monitorAddr
                                                          : &d->asciiAttr.inputAddr,
                input });
    } else if (auto* s = dynamic_cast<SlideSwitchItem*>(control)) {
        out.append({ &s->addrWrite, written });
    } else if (auto* l = dynamic_cast<DropDownListItem*>(control)) {
        out.append({ &l->attr.addrWord, written });
    } else if (auto* w = dynamic_cast<WheelViewItem*>(control)) {
        out.append({ &w->wheelViewAttr().writeAddr, written });
    } else if (auto* t = dynamic_cast<moveTrackItem*>(control)) {
        out.append({ &t->attr.writeAddr, written });
    }
    if (auto* v = dynamic_cast<QVisableItem*>(control)) {
        const SecurityProperty& s = v->securityProperty();
        const QString notice = pick(english, "notice address", "通知地址");
        if (s.bNotice && (s.eNotice & SecurityProperty::NoticeBit))
            out.append({ &s.addrNoticeBit, notice });
        else if (s.bNotice && (s.eNotice & SecurityProperty::NoticeWord))
            out.append({ &s.addrNoticeWord, notice });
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
    for (const CompileScript& script : ctx.scripts)
        for (const CompileScript::Variable& v : script.variables)
            if (v.rwProperty == 1)
                out.append(
                    { &v.addr, pick(en, "macro %1 variable", "宏指令%1变量").arg(script.name) });
    return out;
}

void warnControl(CompileContext& ctx, QGraphicsItem* control, const QString& place)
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
