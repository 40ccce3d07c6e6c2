/*
 * Builds the panel's system settings as one fixed-size byte image and writes it to disk as a
 * whole. Each compile step stores its values at fixed offsets through put8, put16, put32 and
 * putBytes, so the steps share the image and the compile context, where failures are recorded
 * while the run goes on. compile() clears the image, runs every step and writes the file last.
 * recompileHead() renews only the head, so it relies on an image that an earlier compile() on the
 * same object has filled. Data transfers go to the context's transfer table, not into the image.
 */
#include "compiler/systemfile.h"

#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/datafiles.h"
#include "compiler/writtenaddresses.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QDebug>
#include <QtEndian>
#include <array>
#include <cstring>

namespace {

const QString kSysFile = QStringLiteral("compile/SysPara.dat");

// Both positions are codes stored in the port record, so rows and models may only be appended;
// inserting or reordering changes the codes of everything after. A model name can occur under two
// makers with different codes, which is why the lookup finds the maker first.
struct MakerRow
{
    const char* key;
    std::initializer_list<const char*> models;
};

// Maker code = row number; model code = position in the row's list.
const std::array<MakerRow, 39>& makerTable()
{
    // Static storage matters here: an initializer_list only refers to its elements, and these live
    // as long as the table does.
    static const std::array<MakerRow, 39> rows { {
        { "Custom", { "Custom_Null", "Custom_Penetrate" } },
        { "MODBUS",
            { "Modbus_ASCII", "Modbus_ASCII_Slaver", "Modbus_RTU", "Modbus_RTU_Slaver",
                "Modbus_Rect", "Modbus_RTULong" } },
        { "SIEMENS", { "Siemens_S7_200", "Siemens_S7_300_MPI" } },
        { "PANASONIC", { "PANASONIC_FP", "PANASONIC_FP_MEWTOCOL" } },
        { "MITSUBISHI",
            { "Mitsubishi_Fx1n", "Mitsubishi_Fx1s", "Mitsubishi_Fx2n", "Mitsubishi_Fx3U",
                "Mitsubishi_Fx485BD", "Mitsubishi_Q00J", "Mitsubishi_QC24N", "Mitsubishi_Fx3G",
                "Mitsubishi_Fx5U", "Mitsubishi_Q06H" } },
        { "FATEK", {} },
        { "HOLLYSYS", { "Hollysys_LM_Series", "Hollysys_LE_Series", "OMRON_CP1H", "OMRON_CPM" } },
        { "DELTA", { "DELTA_DVP", "DELTA_ES", "DELTA_AS" } },
        { "OMRON", { "OMRON_CP1H", "OMRON_CPM" } },
        { "VIGOR", { "Vigor_M", "Vigor_VB", "Vigor_VH", "Vigor_VS" } },
        { "XINJIE", { "Xinjie_XC", "Xinjie_XCM", "Xinjie_XD", "Xinjie_XL" } },
        { "FUJI", {} },
        { "Haiwell", { "Haiwell_N", "Haiwell_S" } },
        { "KEYENCE", { "KV", "KV1000", "KV3000" } },
        { "LG",
            { "LG_K10S", "LG_K10S1", "LG_K120S", "LG_K200S", "LG_K300S", "LG_K30S", "LG_K60S",
                "LG_K80S", "LG_XGB_CNET" } },
        { "EMERSON", { "Emerson_EC10", "Emerson_EC20" } },
        { "YUANDA", { "Yuanda_X" } },
        { "Graphic", { "Graphic_KS" } },
        { "LETRUN", { "LETRUN_LC", "LETRUN_LCH", "LETRUN_LC485BD" } },
        { "POWTRAN", { "POWTRAN_ASCII" } },
        { "KEWEI", { "KEWEI" } },
        { "QUANQIAO", { "QUANQIAO" } },
        { "HUIXIANG", { "HUIXIANG" } },
        { "XIKONG", { "XIKONG" } },
        { "YITIAN", {} },
        { "youli", { "youli_UN10", "youli_UN20" } },
        { "AIBUS", { "AIBUS" } },
        { "Telmoor", { "Telmoor" } },
        { "Flangk", { "Flangk_PLC" } },
        { "Ostry", { "Ostry_CZK2", "Ostry_CZK3", "Ostry_CZA", "Ostry_CZD" } },
        { "PANKONG", { "MX_Series" } },
        { "RUNPOWER", { "RPC2000_MODBUS_RTU", "RPC2000_MODBUS_RTU_TCPIP" } },
        { "INOVANCE", { "H3U_Series", "H5U_Series", "H2U_Series" } },
        { "INVT", { "INVT_IVC1_Series" } },
        { "SCHNEIDER", { "Schneider_M218" } },
        { "DWIN", { "DGUS_\xe2\x85\xa0", "DGUS_\xe2\x85\xa1" } },
        { "Modbus_WuLian", { "Modbus_RTU" } },
        { "Megmeet", { "Megmeet_MC100" } },
        { "ZOVAV", { "Zovav_LX3V", "Zovav_LX5V" } },
    } };
    return rows;
}

// Row numbers in makerTable(), counted from 0 and kept by hand. A row inserted above either one
// would make the constant point at another maker.
constexpr int kDwinMaker = 35;
constexpr int kWuLianMaker = 36;

// The status, control and clock data fields hold words, whatever kind flag a
// project stored for them: a new project keeps "LW0" with the bit flag until a
// dialog has checked the address.
AddrInfo asWord(const AddrInfo& addr)
{
    // Changes a copy, so the project keeps the flag it stored.
    AddrInfo word = addr;
    word.bWord = 1;
    return word;
}

// A compiled address names its area by a letter; none means nothing compiled.
bool compiledToNothing(const QByteArray& compiled)
{
    // The size test comes first, so an empty or one-byte result counts as nothing and byte 1 is
    // read only when it exists.
    return compiled.size() < 2 || compiled.at(1) == 0;
}

// The port record keeps these in one byte each; a stored project may hold
// more (older dialogs took up to 256 and 30000), and the panel would run on
// the low 8 bits. Said, never changed silently.
void warnPastByte(CompileContext& ctx, const LinkPort& port, const ProtocolInfo& p)
{
    // The rows follow bytes 4 to 8 of the record that compilePorts() fills; a further one-byte
    // field there needs its row here to be reported.
    const struct
    {
        const char* en;
        const char* zh;
        int value;
    } fields[] = {
        { "Max RW Length", "最大读写长度", p.nMaxRwLen },
        { "HMI station number", "触摸屏站号", port.nHmiStation },
        { "PLC station number", "PLC站号", p.nStation },
        { "Frame Interval", "帧间隔时间", p.nIntervalTime },
        { "Retry Times", "重试次数", p.nRetryTimes },
    };
    for (const auto& f : fields) {
        if (f.value >= 0 && f.value <= 255)
            continue;
        // The last number is what the cast in compilePorts() leaves: 300 gives 44, 256 gives 0 and
        // -1 gives 255.
        ctx.say(ctx.tr("%1 Port, protocol %2: %3 %4 is past the panel's 0 to 255; it runs on %5",
                       "%1 端口，协议%2：%3 %4 超出下位的0到255，下位按%5运行")
                    .arg(port.sLinkName, p.sName, ctx.tr(f.en, f.zh))
                    .arg(f.value)
                    .arg(f.value & 0xFF),
            MSG_WARNING);
    }
}

} // namespace

QByteArray SystemFile::compileEntryAddress(
    const AddrInfo& addr, bool enabled, const QString& what, bool word, int required)
{
    const QByteArray compiled
        = m_ctx.compileAddress(word ? asWord(addr) : addr, 6, enabled ? 12 : 4);
    // A negative `required` follows `enabled`, while 0 or 1 overrides it. A clock direction that
    // is on but does not wait for its trigger passes 0, so an unusable trigger address is accepted
    // there. The bytes are returned even after a failure, and the caller stores them as usual.
    if ((required < 0 ? enabled : required != 0) && compiledToNothing(compiled))
        m_ctx.fail(m_ctx
                       .tr("System parameters - %1: the address %2 cannot be used, compilation "
                           "failed",
                           "系统参数-%1：地址%2无法使用，编译失败")
                       .arg(what, addr.sText));
    return compiled;
}

// The image has its full size from the start, so a step can write at any offset below kSize
// without growing it. The context is held by reference and must outlive this object.
SystemFile::SystemFile(CompileContext& context)
    : m_ctx(context)
    , m_image(kSize, '\0')
{
}

// Keeps the low 16 bits, so -1 is stored as FF FF. The write goes through the raw pointer: the
// caller must keep at + 2 within kSize.
void SystemFile::put16(int at, int v)
{
    qToLittleEndian<quint16>(quint16(v & 0xFFFF), m_image.data() + at);
}

// Takes 64 bits so that password numbers pass without a cast; the low 32 bits are stored, and -1
// becomes FF FF FF FF.
void SystemFile::put32(int at, qint64 v)
{
    qToLittleEndian<quint32>(quint32(v & 0xFFFFFFFF), m_image.data() + at);
}

// The length of `bytes` decides how much is overwritten, so a record longer than its slot would
// run into the next field.
void SystemFile::putBytes(int at, const QByteArray& bytes)
{
    memcpy(m_image.data() + at, bytes.constData(), size_t(bytes.size()));
}

// A missing scene still yields a byte, 255 for an index of -1. Callers that need the scene to
// exist must test sceneIndex() themselves.
int SystemFile::sceneByte(const QString& name) const
{
    return m_ctx.sceneIndex(name) & 0xFF;
}

// Nine digits give at most 999999999, which fits the 32-bit field; ten digits might not. Leading
// zeros are lost, so "007" and "7" are the same number.
qint64 SystemFile::passwordNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 9)
        return -1;
    // Compared with the ASCII digits on purpose: QChar::isDigit() would also accept digits of
    // other scripts.
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
    }
    return text.toLongLong();
}

// The order of the rates is the code, so 9600 gives 3 and 115200 gives 7. New rates can only go at
// the end.
int SystemFile::baudCode(int rate)
{
    static const int rates[]
        = { 1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200, 187500, 230400 };
    for (int i = 0; i < int(std::size(rates)); ++i) {
        if (rates[i] == rate)
            return i;
    }
    return -1;
}

// Finds the row by maker, then the position of the model within it, both without regard to case:
// "modbus" with "Modbus_RTU" gives 1 and 2. A model that is not listed, or a maker with an empty
// list, leaves the model code at 0, and only an unknown maker is signalled, by -1.
void SystemFile::makerModelCodes(
    const QString& makerKey, const QString& modelKey, int& makerCode, int& modelCode)
{
    QString maker = makerKey, model = modelKey;
    // This key has no row of its own and is looked up as Modbus. One of its models is renamed to
    // match; any other keeps its name for the search. Unlike the search below, this comparison
    // heeds case.
    if (maker == QLatin1String("VEICHI")) {
        maker = QStringLiteral("MODBUS");
        if (model == QLatin1String("VC_Series"))
            model = QStringLiteral("Modbus_RTU");
    }
    makerCode = -1;
    modelCode = 0;
    const auto& rows = makerTable();
    for (int i = 0; i < int(rows.size()); ++i) {
        if (maker.compare(QString::fromUtf8(rows[i].key), Qt::CaseInsensitive) != 0)
            continue;
        makerCode = i;
        int position = 0;
        for (const char* m : rows[i].models) {
            if (model.compare(QString::fromUtf8(m), Qt::CaseInsensitive) == 0) {
                modelCode = position;
                break;
            }
            ++position;
        }
        break;
    }
    // The row is there so that the name is found; its codes are then replaced by those of Modbus
    // RTU, maker 1 and model 2, whatever model was given.
    if (makerCode == kWuLianMaker) {
        makerCode = 1;
        modelCode = 2;
    }
}

// Clearing first keeps values of an earlier run out of fields that are written only under a
// condition. buildSystemFile() has to stay last, because it adjusts bytes that compilePorts()
// wrote and then saves the image.
bool SystemFile::compile()
{
    m_image.fill('\0');
    DataFiles::compileDataCollection(m_ctx);
    compileSystemHead();
    compileAuthority();
    compilePorts();
    DataFiles::compileAlarms(m_ctx);
    DataFiles::compileRecipes(m_ctx);
    compileGlobalMacros();
    compileInitMacros();
    compileDataTransfers();
    compileClock();
    compileStationTables();
    WrittenAddresses::warnSystem(m_ctx);
    return buildSystemFile();
}

// Does not clear the image, so ports, macros, clock and station tables stay as the last compile()
// left them.
bool SystemFile::recompileHead()
{
    compileSystemHead();
    return buildSystemFile();
}

// Runs in both compile() and recompileHead(). In the second case a field skipped by its condition,
// such as the orientation or the start time, keeps its former value.
void SystemFile::compileSystemHead()
{
    const SystemParameters& sys = *m_ctx.sys;
    const ProjectSettings& ps = *m_ctx.settings;
    put8(0, 1);
    // The project counts orientations from 1 and the file from 0, so 1 to 4 become 0 to 3. Any
    // other value leaves the byte as it was, which is 0 after compile() has cleared the image.
    if (ps.nOrientation >= 1 && ps.nOrientation <= 4)
        put8(1, ps.nOrientation - 1);
    put8(37, sys.bSetScreen);

    // The stored byte cannot show a missing scene, since 255 could also be a low byte, so the full
    // index is tested separately.
    put8(2, sceneByte(sys.sFirstScene));
    if (m_ctx.sceneIndex(sys.sFirstScene) < 0)
        m_ctx.fail(m_ctx.tr("System parameters - startup screen abnormal, compilation failed",
            "系统参数-启动画面异常，编译失败"));

    put8(3, sys.nScreensaver);
    put8(4, sys.nFlickFqc);
    put8(6, 0);
    // Both sound flags are stored inverted: 0 when the sound is on, 1 when it is off.
    put8(7, sys.bAlarmVoice ? 0 : 1);
    put8(8, sys.bTouchVoice ? 0 : 1);
    put16(44, 0);
    put16(50, 10);
    put32(52, 0);
    put32(64, 0);
    put8(42, sys.nRenderMode);
    // Always eight levels, filling bytes 68 to 99 up to the clock flags at 100. A list with fewer
    // passwords supplies empty texts, which passwordNumber() rejects, so every level needs a
    // password.
    for (int level = 0; level < 8; ++level) {
        const QString text = level < sys.sUserPWD.size() ? sys.sUserPWD.at(level) : QString();
        const qint64 n = passwordNumber(text);
        // A password the panel cannot hold fails the compile; it never becomes 0.
        if (n < 0)
            m_ctx.fail(m_ctx
                           .tr("System parameters - the password of user level %1 is not a number "
                               "of 1 to 9 digits, compilation failed",
                               "系统参数-用户等级%1的密码不是1到9位数字，编译失败")
                           .arg(level + 1));
        put32(68 + 4 * level, n < 0 ? 0 : n);
    }
    put8(22, sys.nDefautUser);
    // The panel's keypads and system windows take the designer's language:
    // 1 their Chinese layouts, 0 their English ones.
    put8(27, m_ctx.english ? 0 : 1);

    put8(9, sys.bScreensaver);
    put8(10, sceneByte(sys.sScreensaver));
    if (sys.bScreensaver && m_ctx.sceneIndex(sys.sScreensaver) < 0)
        m_ctx.fail(m_ctx.tr("System parameters-Screen saver screen abnormal, compilation failed",
            "系统参数-屏保画面异常，编译失败"));

    // A start mode without images is stored as no start mode.
    put8(16, ps.nStartMode != 0 && !ps.startImages.isEmpty() ? 1 : 0);
    put8(12, sceneByte(sys.sInitScene.isEmpty() ? m_ctx.initialScreen : sys.sInitScene));
    // Mode 1 multiplies the time by 1000 and mode 2 stores it as it is: 5 becomes 5000 or stays 5.
    // The field has 16 bits, so 65 is the largest whole value that fits in mode 1.
    if (ps.nStartMode == 1)
        put16(14, int(ps.nDisplayTime) * 1000);
    else if (ps.nStartMode == 2)
        put16(14, ps.nDisplayTime);
    // The count has one byte, where 256 would read as 0. The limit also keeps every scene index
    // within the byte that sceneByte() stores.
    if (m_ctx.sceneNames.size() > 255)
        m_ctx.fail(m_ctx
                       .tr("The project has %1 screens, windows and keyboards; the panel holds at "
                           "most 255",
                           "工程有%1个画面、窗口和键盘，下位最多支持255个")
                       .arg(m_ctx.sceneNames.size()));
    put8(20, int(m_ctx.sceneNames.size()));

    // Read once, so that all seven fields belong to the same moment even if midnight passes
    // meanwhile. They take 4 bytes each from 324 and end just before the status table at 352. Qt
    // counts weekdays from 1 for Monday to 7 for Sunday.
    const QDateTime now = m_ctx.now();
    const QDate d = now.date();
    const QTime t = now.time();
    const int stamp[7]
        = { t.second(), t.minute(), t.hour(), d.dayOfWeek(), d.day(), d.month(), d.year() };
    for (int i = 0; i < 7; ++i)
        put32(324 + 4 * i, stamp[i]);

    // The address is compiled also when the entry is off; only an enabled
    // entry enters the panel's read blocks and must compile.
    auto entry = [&](int base, int index, quint8 flag, const AddrInfo& addr, const QString& what) {
        // Each entry takes 40 bytes, the flag at 0 and the compiled address from 4. Entry 2 of the
        // table at 352 thus starts at 432 and its address at 436.
        const int at = base + 40 * index;
        put8(at, flag);
        putBytes(at + 4, compileEntryAddress(addr, flag != 0, what, true));
    };
    const PanelStatusAddrs& st = sys.panelStatus;
    entry(
        352, 0, st.bCurSceneId, st.sCurSceneAddr, m_ctx.tr("current screen number", "当前画面号"));
    entry(352, 1, st.bCurRecipeId, st.sCurRecipeAddr,
        m_ctx.tr("current recipe number", "当前配方号"));
    entry(352, 2, st.bCurUserLevel, st.sCurUserLevelAddr,
        m_ctx.tr("current user level", "当前用户等级"));
    const PlcControlAddrs& pc = sys.plcControl;
    entry(
        752, 0, pc.bCtlSceneSwitch, pc.sSwitchSceneAddr, m_ctx.tr("screen switching", "画面切换"));
    entry(752, 1, pc.bCtlRecipeChange, pc.sChangeRecipeAddr, m_ctx.tr("recipe change", "配方切换"));
    entry(752, 2, pc.bCtlRecipeWrite, pc.sWriteRecipeAddr, m_ctx.tr("recipe write", "配方写入"));
    entry(752, 3, pc.bCtlCurUserId, pc.sCtlUserIdAddr, m_ctx.tr("user level", "用户等级"));
}

// Unlike the user levels, this password may be missing or malformed as long as its switch is off;
// it is then stored as 0. The field ends at 1319, directly before the global macro block.
void SystemFile::compileAuthority()
{
    const SystemParameters& sys = *m_ctx.sys;
    put32(1308, 0);
    put8(1312, sys.bHighLevelPWD);
    put8(1313, sys.bNeedUpLoad);
    put8(1314, sys.bOperate);
    put8(1315, 0);
    const qint64 n = passwordNumber(sys.sHighLevelPWD);
    if (sys.bHighLevelPWD && n < 0)
        m_ctx.fail(m_ctx.tr("System parameters - the highest authority password is not a number of "
                            "1 to 9 digits, compilation failed",
            "系统参数-最高权限密码不是1到9位数字，编译失败"));
    put32(1316, n < 0 ? 0 : n);
}

// A project without ports is accepted and leaves both slots zero. The checks come before the
// records and do not stop them, so one compile reports all port problems together.
void SystemFile::compilePorts()
{
    const QVector<LinkPort>& ports = m_ctx.settings->vLinkPorts;
    if (ports.isEmpty())
        return;
    if (ports.first().vProtocols.isEmpty())
        m_ctx.fail(m_ctx
                       .tr("%1 Port needs to add a default protocol, compilation failed",
                           "%1 端口需要添加一个默认协议，编译失败")
                       .arg(ports.first().sLinkName));
    // The file has two port slots; a third port would silently replace the second.
    if (ports.size() > kMaxPorts)
        m_ctx.fail(
            m_ctx
                .tr("The project has %1 ports; the panel file holds at most 2, compilation failed",
                    "工程有%1个端口，下位文件最多支持2个，编译失败")
                .arg(ports.size()));
    // Compares each port with those before it, so three ports with the same number give three
    // messages.
    for (int i = 0; i < ports.size(); ++i) {
        for (int j = 0; j < i; ++j) {
            if (ports.at(j).nLinkNumber == ports.at(i).nLinkNumber)
                m_ctx.fail(
                    m_ctx
                        .tr("Port %1 is used twice, compilation failed", "端口%1重复使用，编译失败")
                        .arg(ports.at(i).sLinkName));
        }
    }
    for (int i = 0; i < ports.size() && i < kMaxPorts; ++i) {
        const LinkPort& port = ports.at(i);
        // Only the first port must have a protocol. An empty second port ends the loop and its
        // slot stays zero.
        if (port.vProtocols.isEmpty())
            break;
        // The record describes the first protocol only. Further ones show up in byte 9 and, with
        // their stations, in compileStationTables().
        const ProtocolInfo& p = port.vProtocols.first();
        // Has to see the full values, before the casts below cut them to one byte.
        warnPastByte(m_ctx, port, p);
        // Twenty bytes is exactly the distance between the two slots, and the second slot ends
        // just before the language fields at 2172. Bytes that are not set below stay 0.
        QByteArray rec(20, '\0');
        rec[0] = char(port.nParity);
        const int baud = baudCode(port.nBaudRate);
        if (baud < 0)
            m_ctx.fail(m_ctx
                           .tr("%1 Port: the baud rate %2 is not supported by the panel, "
                               "compilation failed",
                               "%1 端口：下位不支持波特率%2，编译失败")
                           .arg(port.sLinkName)
                           .arg(port.nBaudRate));
        rec[1] = char(baud < 0 ? 0 : baud);
        rec[2] = char(port.nStopBits);
        rec[3] = char(port.nDataBits);
        rec[4] = char(p.nMaxRwLen);
        rec[5] = char(port.nHmiStation);
        rec[6] = char(p.nStation);
        rec[7] = char(p.nIntervalTime);
        rec[8] = char(p.nRetryTimes);
        rec[9] = port.vProtocols.size() >= 2 ? 1 : 0;
        int maker = 0, model = 0;
        makerModelCodes(p.sMaker, p.sModel, maker, model);
        if (maker < 0)
            m_ctx.say(m_ctx
                          .tr("%1 Port: the panel has no protocol handler for the maker %2",
                              "%1 端口：下位没有厂家%2的协议")
                          .arg(port.sLinkName, p.sMaker),
                MSG_WARNING);
        // 0xFF matches no row of the table. An unknown maker only warns, and the rest of the
        // record is still written.
        rec[10] = char(maker < 0 ? 0xFF : maker);
        rec[11] = char(model);
        rec[12] = char(port.nRsMode);
        qToLittleEndian<qint32>(p.nTimeout, rec.data() + 16);
        // These settings lie in the head, not in the port record, so there is one set for both
        // ports; if both use this maker, the second port's values stay. compileSystemHead() leaves
        // bytes 38 to 41 alone, so recompileHead() keeps them.
        if (maker == kDwinMaker) {
            put16(38, p.nFrameHeader);
            put8(40, p.nCrcChoice);
            put8(41, p.nAutoUploadChoice);
        }
        putBytes(i == 0 ? kPortSlot0 : kPortSlot1, rec);
    }
}

// Fills two parallel tables with the same index: 12-byte run records and 40-byte address records.
// The limit of 64 comes from the layout: 1320 + 4 + 64 * 12 is 2092, the init macro block, and
// 2178 + 64 * 40 is 4738, the first station table.
void SystemFile::compileGlobalMacros()
{
    const QVector<GlobalMacroInfo>& macros = m_ctx.settings->globalMacros;
    int n = int(macros.size());
    if (n > kMaxGlobalMacros) {
        m_ctx.say(m_ctx.tr("More than 64 global macros; only the first 64 are compiled",
                      "全局宏超过64条，只编译前64条"),
            MSG_WARNING);
        n = kMaxGlobalMacros;
    }
    int k = 0;
    for (int g = 0; g < n; ++g) {
        const GlobalMacroInfo& m = macros.at(g);
        // The position in scriptNames is what the panel receives, so that list must be complete
        // before this runs. It is stored in one byte, hence a position past 255 is treated like a
        // missing script.
        const int position = int(m_ctx.scriptNames.indexOf(m.sScript));
        // Every missing script fails the compile, not only the first one.
        if (position < 0 || position > 255) {
            m_ctx.fail(
                m_ctx
                    .tr("Global Macro: %1--Script do not exist or are not compiled successfully",
                        "全局宏: %1--脚本不存在或未编译成功")
                    .arg(m.sScript));
            continue;
        }
        // k counts the stored macros and g the project's, so a skipped macro leaves no gap. The
        // second stored macro (k = 1) has its record at 1336 and its address record at 2218.
        const int at = kGlobalMacroBlock + 4 + 12 * k;
        put8(at, position);
        put8(at + 1, m.nRate);
        // The panel counts the runs left down and takes -1 as no end; a
        // macro set to run without end (0 here) would otherwise never run.
        put32(at + 8, m.nRunCount == 0 ? -1 : m.nRunCount);
        const int addr = kGlobalMacroAddrs + 40 * k;
        put16(addr, m.bControlled ? 1 : 0);
        putBytes(addr + 4, m_ctx.compileAddress(m.addr, 4, 12));
        ++k;
    }
    put8(kGlobalMacroBlock, k);
    if (k > 0 && m_ctx.ok)
        m_ctx.say(m_ctx.tr(
            "This configuration project uses global macro.......", "本组态工程使用全局宏......."));
}

// One byte for each macro, from 2116 to 2131. A seventeenth would land in the first port slot,
// which is why the list is cut at 16.
void SystemFile::compileInitMacros()
{
    const QVector<InitMacroInfo>& macros = m_ctx.settings->initMacros;
    int n = int(macros.size());
    if (n > kMaxInitMacros) {
        m_ctx.say(m_ctx.tr("More than 16 Init macros", "初始化宏超过16条"), MSG_WARNING);
        n = kMaxInitMacros;
    }
    int k = 0;
    for (int i = 0; i < n; ++i) {
        const int position = int(m_ctx.scriptNames.indexOf(macros.at(i).sScript));
        if (position < 0 || position > 255)
            m_ctx.fail(
                m_ctx
                    .tr("Init Macro: %1--Script do not exist or are not compiled successfully",
                        "初始化宏: %1--脚本不存在或者未成功编译")
                    .arg(macros.at(i).sScript));
        else
            put8(kInitMacroBlock + 24 + k, position);
        // Counts a missing script too, unlike the global macros: its byte stays 0 and the later
        // macros keep their places. The compile has already failed by then.
        ++k;
    }
    put8(kInitMacroBlock, k);
    if (k > 0 && m_ctx.ok) {
        m_ctx.say(m_ctx.tr("This configuration project uses the initialization macro.......",
            "本组态工程使用初始化宏......."));
        return;
    }
    // Reached without init macros, but also when this or an earlier step has failed, since the
    // early return needs m_ctx.ok.
    put8(kInitMacroBlock + 2, 1);
}

// The table is one count byte and twenty records of 120 bytes, 2401 in all. It gets its full size
// and zeros before the length check, so a list that is too long leaves a table with count 0, not
// an old one.
void SystemFile::compileDataTransfers()
{
    const QVector<DataTransferRecord>& list = m_ctx.sys->dataTransfers;
    QByteArray& t = m_ctx.transferTable;
    t = QByteArray(1 + kMaxTransfers * 120, '\0');
    if (list.size() > SystemParameters::kPanelDataTransfers) {
        // The panel runs none of a longer list.
        m_ctx.fail(m_ctx
                       .tr("There are %1 data transfers; the panel runs none of more than %2, "
                           "please delete some",
                           "资料传输有%1条，下位不运行超过%2条的资料传输，请删除一些")
                       .arg(list.size())
                       .arg(SystemParameters::kPanelDataTransfers));
        return;
    }
    const int n = int(list.size());
    t[0] = char(n);
    for (int i = 0; i < n; ++i) {
        const DataTransferRecord& r = list.at(i);
        // A record is a 12-byte head and three addresses of 36 bytes, together 120. The second
        // record starts at byte 121, after the count.
        char* e = t.data() + 1 + 120 * i;
        e[3] = char(r.nTriggerType & 0xFF);
        e[4] = char(r.nDataType & 0xFF);
        qToLittleEndian<quint16>(quint16(r.nTimeInterval), e + 6);
        qToLittleEndian<quint16>(quint16(r.nDataLen), e + 8);
        // The trigger is compiled like a script's controlled address: a PLC
        // trigger bit is read by the panel.
        memcpy(e + 12, m_ctx.compileAddress(r.triggerAddr, 4, 12).constData(), 36);
        // Copies a fixed 36 bytes, so compileAddress() must return at least that many. The
        // temporary array lives until the end of the statement, long enough for the copy.
        memcpy(e + 48, m_ctx.compileAddress(r.sourceAddr, 4, 9).constData(), 36);
        memcpy(e + 84, m_ctx.compileAddress(r.targetAddr, 4, 9).constData(), 36);
    }
}

// Each direction has a record of 88 bytes: trigger type and interval from 8, the data address from
// 16, the trigger address from 52. The records at 148 and 236 therefore adjoin, and the second
// ends where the date and time begin at 324.
void SystemFile::compileClock()
{
    const ClockSettings& clock = m_ctx.sys->clock;
    put8(100, clock.bDownloadToHMI);
    put8(101, clock.bWriteToPLC);
    put8(102, clock.bReadFromPLC);
    auto record = [&](int at, const ClockTransferSettings& s, bool on, const QString& what) {
        put32(at + 8, s.nTriggerType);
        put32(at + 12, s.nTimeInterval);
        // Seven clock words, whatever the record says.
        AddrInfo data = s.dataAddr;
        data.nCount = ClockTransferSettings::kWords;
        QByteArray compiled = compileEntryAddress(data, on, what, true);
        // The count is set in the compiled bytes as well, so the record carries it whatever the
        // address compiled to.
        compiled[3] = ClockTransferSettings::kWords;
        putBytes(at + 16, compiled);
        // The trigger bit enters the panel's reads whenever its direction is
        // on; it must compile only where a transfer waits for it.
        putBytes(at + 52,
            compileEntryAddress(s.triggerAddr, on, m_ctx.tr("%1 trigger", "%1触发").arg(what),
                false, on && s.nTriggerType == 1));
    };
    record(
        148, clock.write, clock.bWriteToPLC, m_ctx.tr("clock written to the PLC", "时钟写入PLC"));
    record(
        236, clock.read, clock.bReadFromPLC, m_ctx.tr("clock read from the PLC", "从PLC读取时钟"));
}

// A table holds 63 stations of 2 bytes, the port number at 126 and the protocol count at 128. With
// 130 bytes each, the second table starts at 4868 and ends exactly at kSize.
void SystemFile::compileStationTables()
{
    put16(2176, m_ctx.sys->nExtra);
    const QVector<LinkPort>& ports = m_ctx.settings->vLinkPorts;
    for (int t = 0; t < 2 && t < ports.size(); ++t) {
        const LinkPort& port = ports.at(t);
        const int base = t == 0 ? kStationTable1 : kStationTable2;
        // A 64th station would overwrite the port number at offset 126.
        const int n = int(qMin<qsizetype>(port.vProtocols.size(), 63));
        // The panel looks a station up as 256 + station on the first port
        // and 512 + station on the second.
        const int portCode = t == 0 ? 0x0100 : 0x0200;
        // Station 5 is stored as 0x0105 (261) for the first port and 0x0205 (517) for the second,
        // so equal stations on both ports stay distinct.
        for (int i = 0; i < n; ++i)
            put16(base + 2 * i, (port.vProtocols.at(i).nStation & 0xFF) | portCode);
        put16(base + 126, port.nComPort);
        put8(base + 128, int(qMin<qsizetype>(port.vProtocols.size(), 255)));
    }
}

void SystemFile::finishSystemFile()
{
    put16(2172, m_ctx.settings->currentLanguage);
    put16(2174, m_ctx.settings->nLanguageCount);
    // Clears the timeout that compilePorts() put in the second slot, so this must run after it.
    if (m_ctx.plcDriverCount == 1)
        put32(kPortSlot1 + 16, 0);
    put8(103, 0);
    put8(104, 0);
}

// Writes the image even when a check has failed; the return value tells only whether the write
// worked, and the caller has to look at the context for the rest.
bool SystemFile::buildSystemFile()
{
    finishSystemFile();
    qDebug() << "system file fize 2" << kPortSlot1;
    qDebug() << "---new system file fize---" << kSize << kSysFile;
    return m_ctx.write(kSysFile, m_image, true);
}
