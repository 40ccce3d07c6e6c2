#include "editor/addressusecollector.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QCoreApplication>

namespace {

constexpr int kCustomKeyboardKind = 2;

void addControl(QGraphicsItem* item, int sceneIndex, AddrUseList& list)
{
    if (item->type() != ItemIds::GroupType)
        return;
    if (auto* control = dynamic_cast<QItemGroup*>(item)) {
        AddrUseRecord record { item, sceneIndex, {} };
        for (const ItemAddressEntry& e : control->addressList()) {
            if (e.pAddr)
                record.vUses.append(AddrUseEntry { e.pAddr, e.sText, quint16(e.nWord), 0 });
        }
        if (!record.vUses.isEmpty())
            list.append(record);
    }
    // A group of controls: its members name addresses of their own.
    for (QGraphicsItem* child : item->childItems())
        addControl(child, sceneIndex, list);
}

class SystemUses
{
public:
    explicit SystemUses(bool english)
        : m_english(english)
    {
    }
    QString text(const char* en, const char* zh) const
    {
        return QCoreApplication::translate("MainWindow", m_english ? en : zh);
    }
    void add(AddrInfo& address, const QString& description)
    {
        record.vUses.append(AddrUseEntry { &address, description, quint16(address.bWord), 0 });
    }
    AddrUseRecord record;

private:
    bool m_english;
};

} // namespace

namespace AddressUseCollector {

AddrUseRecord systemRecord(const QVector<ZudDrawScene*>& scenes, SystemParameters* s, bool english,
    const MacroSources& macros)
{
    SystemUses u(english);
    if (s) {
        ClockSettings& clock = s->clock;
        if (clock.bWriteToPLC) {
            u.add(clock.write.dataAddr, u.text("Clock write control address", "时钟写入控制地址"));
            if (clock.write.nTriggerType == 1)
                u.add(clock.write.triggerAddr,
                    u.text("Clock write trigger address", "时钟写入触发地址"));
        } else if (clock.bReadFromPLC) {
            u.add(clock.read.dataAddr, u.text("Clock read control address", "时钟读取控制地址"));
            if (clock.read.nTriggerType == 1)
                u.add(clock.read.triggerAddr,
                    u.text("Clock read trigger address", "时钟读取触发地址"));
        }
        PanelStatusAddrs& st = s->panelStatus;
        if (st.bCurSceneId)
            u.add(st.sCurSceneAddr,
                u.text("HMI state-current screen Num  addr", "HMI状态-当前画面编号 地址"));
        if (st.bCurRecipeId)
            u.add(st.sCurRecipeAddr,
                u.text("HMI state-current formual Num addr", "HMI状态-当前配方编号 地址"));
        if (st.bCurUserLevel)
            u.add(st.sCurUserLevelAddr,
                u.text("HMI state-corrent user grade addr", "HMI状态-当前用户等级 地址"));
        PlcControlAddrs& pc = s->plcControl;
        if (pc.bCtlSceneSwitch)
            u.add(pc.sSwitchSceneAddr,
                u.text("PLC control-switchover currnet screen addr", "PLC控制-当前画面切换 地址"));
        if (pc.bCtlRecipeChange)
            u.add(pc.sChangeRecipeAddr,
                u.text("PLC control-control change the recipe addr", "PLC控制-控制更改配方地址"));
        if (pc.bCtlRecipeWrite)
            u.add(pc.sWriteRecipeAddr,
                u.text("PLC control-control write recipe addr", "PLC控制-控制写入配方 地址"));
        if (pc.bCtlCurUserId)
            u.add(pc.sCtlUserIdAddr,
                u.text("PLC control-control change current user level addr",
                    "PLC控制-控制更改当前用户等级地址"));
        const QString logPrefix = u.text("Date sampling", "数据采样");
        for (DataLogRecord& log : s->dataLogs) {
            if (log.bFullNotic)
                u.add(
                    log.fullNoticeAddr, logPrefix + u.text("Get full notif addr", "取满通知地址"));
            u.add(log.sampleAddr, logPrefix + u.text("control sampling addr", "控制采样地址"));
            if (log.nSampleType == 1)
                u.add(log.triggerAddr,
                    logPrefix + u.text("Control date save addr", "控制数据保存地址"));
        }
        if (s->bitAlarms.nReadLen != 0)
            u.add(s->bitAlarms.sReadAddr,
                u.text("Digit addr alarm", "数位地址报警")
                    + u.text("Alarm monitor addr", "报警监视地址"));
        if (s->condAlarms.nReadLen != 0)
            u.add(s->condAlarms.sReadAddr,
                u.text("Condition alarm", "条件报警")
                    + u.text("Alarm monitor addr", "报警监视地址"));
    }
    for (const MacroVariableUse& v : macros.variables) {
        if (v.address)
            u.add(*v.address,
                u.text("Macro: ", "宏指令: ") + v.script + u.text(" variable: ", " 变量: ")
                    + v.variable + u.text(" addr: ", " 地址: "));
    }
    if (macros.globalMacros) {
        for (int i = 0; i < macros.globalMacros->size(); ++i) {
            GlobalMacroInfo& macro = (*macros.globalMacros)[i];
            if (macro.bControlled)
                u.add(macro.addr,
                    u.text("Global macros", "全局宏") + QString::number(i)
                        + u.text("control addr", "控制地址"));
        }
    }
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        for (int k = 0; k < scene->m_scripts.size(); ++k) {
            ScreenScript& script = scene->m_scripts[k];
            if (script.triggerMode == 1)
                u.add(script.triggerAddress,
                    scene->m_name + QStringLiteral("宏指令") + QString::number(k)
                        + QStringLiteral("控制地址"));
        }
    }
    if (s) {
        const QString transfer = u.text("Data transmission", "资料传输");
        for (DataTransferRecord& t : s->dataTransfers) {
            if (t.nTriggerType == 1)
                u.add(t.triggerAddr, transfer + u.text("Trigger addr", "触发地址"));
            u.add(t.sourceAddr, transfer + u.text("Source addr", "源地址"));
            u.add(t.targetAddr, transfer + u.text("Target addr", "目标地址"));
        }
        for (RecipeRecord& r : s->recipes) {
            const QString prefix = u.text("Formula：", "配方：") + r.sRecipeName;
            if (r.bWRecipeToPlc)
                u.add(r.writeAddr,
                    prefix + u.text("Write Formula to PLC address", "写配方到PLC地址"));
            if (r.bRRecipeFromPlc)
                u.add(r.readAddr,
                    prefix + u.text("From PLC read formula to addr", "从PLC读取配方地址"));
        }
    }
    return u.record;
}

AddrUseList collect(const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english,
    const MacroSources& macros)
{
    AddrUseList list;
    for (int n = 0; n < scenes.size(); ++n) {
        // Keys of a custom keyboard enter values into other controls' addresses and
        // are not listed themselves; the keyboard's screen macros still are.
        if (!scenes.at(n) || scenes.at(n)->m_sceneKind == kCustomKeyboardKind)
            continue;
        for (QGraphicsItem* item : scenes.at(n)->topLevelItems())
            addControl(item, n, list);
    }
    AddrUseRecord system_ = systemRecord(scenes, system, english, macros);
    if (!system_.vUses.isEmpty())
        list.append(system_);
    return list;
}

} // namespace AddressUseCollector
