/*
 * Builds a flat list of the address fields held by the system parameters, with the description,
 * option state and unit count of each. One template walks the settings in a fixed order and serves
 * both overloads, const and not. The entries point into the parameters and hold no copies, so a
 * list is valid only while that object lives and its record lists are not resized. Option states
 * and units are computed during the walk; after a change of settings the list must be built again.
 */
#include "project/systemaddressfields.h"

#include "plc/addrinfo.h"
#include "project/systemparameters.h"

#include <type_traits>

namespace SystemAddressFields {

namespace {

// Both forms of the table from one list: `S` is the parameters, const or not.
template <class S> auto table(S& s)
{
    using Address = std::conditional_t<std::is_const_v<S>, const AddrInfo, AddrInfo>;
    QVector<BasicField<Address>> out;
    // `written` stays empty unless the caller passes it, and that alone makes panelWrites() false.
    // A field the panel writes therefore needs the last argument.
    auto add = [&out](Address& address, Group group, Text prefix, const QString& name, Text text,
                   bool enabled, Text written = {}) {
        out.append({ &address, group, prefix, name, text, enabled, written });
    };
    // The units of the field just added.
    auto units = [&out](int n) { out.last().units = qMax(1, n); };
    const Text none;

    // Written to the PLC or read from it, not both.
    const bool clockWrite = s.clock.bWriteToPLC;
    // With both options on, writing wins and the read fields are listed as disabled.
    const bool clockRead = !clockWrite && s.clock.bReadFromPLC;
    add(s.clock.write.dataAddr, Group::Clock, none, {},
        { "Clock write control address", "时钟写入控制地址" }, clockWrite,
        { "clock write address", "时钟写入地址" });
    // Changes the last entry, so it must directly follow the add() it belongs to. An entry without
    // such a call keeps 1 unit.
    units(ClockTransferSettings::kWords);
    // The trigger address is in use only when the transfer itself is on and its trigger type is 1.
    add(s.clock.write.triggerAddr, Group::Clock, none, {},
        { "Clock write trigger address", "时钟写入触发地址" },
        clockWrite && s.clock.write.nTriggerType == 1);
    add(s.clock.read.dataAddr, Group::Clock, none, {},
        { "Clock read control address", "时钟读取控制地址" }, clockRead);
    units(ClockTransferSettings::kWords);
    add(s.clock.read.triggerAddr, Group::Clock, none, {},
        { "Clock read trigger address", "时钟读取触发地址" },
        clockRead && s.clock.read.nTriggerType == 1);

    const Text status { "HMI state address", "HMI状态地址" };
    auto& st = s.panelStatus;
    add(st.sCurSceneAddr, Group::PanelStatus, none, {},
        { "HMI state - current screen number addr", "HMI状态-当前画面编号 地址" }, st.bCurSceneId,
        status);
    add(st.sCurRecipeAddr, Group::PanelStatus, none, {},
        { "HMI state - current recipe number addr", "HMI状态-当前配方编号 地址" }, st.bCurRecipeId,
        status);
    add(st.sCurUserLevelAddr, Group::PanelStatus, none, {},
        { "HMI state - current user level addr", "HMI状态-当前用户等级 地址" }, st.bCurUserLevel,
        status);

    auto& pc = s.plcControl;
    add(pc.sSwitchSceneAddr, Group::PlcControl, none, {},
        { "PLC control - switch current screen addr", "PLC控制-当前画面切换 地址" },
        pc.bCtlSceneSwitch);
    add(pc.sChangeRecipeAddr, Group::PlcControl, none, {},
        { "PLC control - change recipe addr", "PLC控制-控制更改配方地址" }, pc.bCtlRecipeChange);
    add(pc.sWriteRecipeAddr, Group::PlcControl, none, {},
        { "PLC control - write recipe addr", "PLC控制-控制写入配方 地址" }, pc.bCtlRecipeWrite);
    add(pc.sCtlUserIdAddr, Group::PlcControl, none, {},
        { "PLC control - change current user level addr", "PLC控制-控制更改当前用户等级地址" },
        pc.bCtlCurUserId);

    const Text log { "Data sampling:", "数据采样" };
    for (auto& l : s.dataLogs) {
        add(l.fullNoticeAddr, Group::DataLog, log, {}, { "Full notice addr", "取满通知地址" },
            l.bFullNotic, { "data log full notice address", "数据采样取满通知地址" });
        // Enabled for every log whatever its sample type, while the trigger address below depends
        // on type 1.
        add(l.sampleAddr, Group::DataLog, log, {}, { "control sampling addr", "控制采样地址" },
            true);
        units(l.nSampleLen);
        add(l.triggerAddr, Group::DataLog, log, {},
            { "Control data save addr", "控制数据保存地址" }, l.nSampleType == 1);
    }

    const Text monitor { "Alarm monitor addr", "报警监视地址" };
    add(s.bitAlarms.sReadAddr, Group::Alarm, { "Bit alarm:", "数位地址报警" }, {}, monitor,
        s.bitAlarms.nReadLen != 0);
    units(BitAlarmSet::readUnits(s.bitAlarms.BitAlarmType, s.bitAlarms.nReadLen));
    // A read length of 0 disables the entry, and units() still raises its count to 1.
    add(s.condAlarms.sReadAddr, Group::Alarm, { "Condition alarm:", "条件报警" }, {}, monitor,
        s.condAlarms.nReadLen != 0);
    // One 16-bit value a condition alarm.
    units(s.condAlarms.nReadLen);

    const Text transfer { "Data transmission:", "资料传输" };
    for (auto& t : s.dataTransfers) {
        add(t.triggerAddr, Group::DataTransfer, transfer, {}, { "Trigger addr", "触发地址" },
            t.nTriggerType == 1);
        // One length serves both ends: source and target cover the same number of units.
        const int transferred = DataTransferRecord::unitsOf(t.nDataType, t.nDataLen);
        add(t.sourceAddr, Group::DataTransfer, transfer, {}, { "Source addr", "源地址" }, true);
        units(transferred);
        add(t.targetAddr, Group::DataTransfer, transfer, {}, { "Target addr", "目标地址" }, true,
            { "data transmission target address", "资料传输目标地址" });
        units(transferred);
    }

    const Text recipe { "Recipe:", "配方：" };
    for (auto& r : s.recipes) {
        add(r.writeAddr, Group::Recipe, recipe, r.sRecipeName,
            { "Write recipe to PLC addr", "写配方到PLC地址" }, r.bWRecipeToPlc,
            { "recipe write address", "配方写入地址" });
        // Elements times words per element: 10 elements of a type that takes 2 words give 20
        // units.
        units(r.nRecipeLen * RecipeRecord::typeWords(r.nDataType));
        add(r.readAddr, Group::Recipe, recipe, r.sRecipeName,
            { "Read recipe from PLC addr", "从PLC读取配方地址" }, r.bRRecipeFromPlc);
        units(r.nRecipeLen * RecipeRecord::typeWords(r.nDataType));
    }
    return out;
}

} // namespace

// The non-const loops detach shared record lists before taking addresses, so a change made through
// an entry does not reach copies of the parameters made earlier.
QVector<Field> fields(SystemParameters& s)
{
    return table(s);
}

QVector<ConstField> fields(const SystemParameters& s)
{
    return table(s);
}

} // namespace SystemAddressFields
