#pragma once

#include "plc/addrinfo.h"
#include "project/piclibinfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVector>

// Project languages, edited by the language settings dialog.
struct LanguageSettings
{
    qint32 m_nLanNum = 6;
    qint32 m_nCurLan = 0;
    qint32 m_nCurLanNum = 0;
    bool m_nInit = false;
    QVector<QString> names;
};

// A spare block of the record: stored and read back.
struct SysExtraBlock
{
    QString sText1;
    QString sText2;
    qint32 nNumber1 = 0;
    QString sText3;
    QString sText4;
    qint32 numbers[11] = {};
};

// A recipe definition.
class RecipeRecord
{
public:
    RecipeRecord();
    // Words one value of a data type takes.
    static int typeWords(int type) { return type == 0 || type == 2 ? 1 : 2; }

    quint8 bEnabled = 1;
    quint8 bWRecipeToPlc = 0;
    quint8 bRRecipeFromPlc = 0;
    quint8 bRaddrSameWaddr = 1;
    QString sRecipeName;
    QString sDescription;
    qint32 nRecipeLen = 4;
    qint32 nRecipeTotalNum = 1;
    qint32 nDataType = 0;
    AddrInfo writeAddr;
    AddrInfo readAddr;
    QString sRecMemAddrRange;
    QString sCurrRecAddrRange;
    QString sRecipeRegNum = QStringLiteral("RWI0");
    QStringList recipeNames;
    QStringList elementNames;
    QVector<QString> workNames; // working lists of the recipe dialog; not stored
    QVector<QString> workValues;
    QVector<QStringList> values; // per recipe, the value text of each element
    qint32 curLan = 0; // not stored
    qint32 lanCount = 1; // not stored
};

// One sampled item of a data log.
struct DataLogItem
{
    qint32 nDataType = 0;
    qint32 nShowType = 0;
    qint32 nDataLen = 4;
    qint32 nDecimals = 0;
    quint8 bScale = 0;
    QString sAddrName;
    QString sScale;
    QString sOffset;
};

// A history data log definition.
class DataLogRecord
{
public:
    DataLogRecord();

    // The most items a sample holds: all the panel's data collection file
    // has room for, whatever a panel model allows.
    static constexpr qint32 kMaxSampleLen = 32;
    // The bytes of samples the panel keeps: more pushes out the oldest
    // before the log is full.
    static constexpr qint32 kMaxSampleMemory = 511900;
    // The memory a data log may take on a panel model.
    static qint32 memoryLimit(qint32 collectMen) { return qMin(collectMen, kMaxSampleMemory); }

    quint8 bEnabled = 0;
    quint8 bFullStop = 0;
    quint8 bFullNotic = 0;
    quint8 nSpare = 0;
    QString sHisdatalogName;
    qint32 nSampleLen = 1;
    qint32 nSampleSize = 1;
    qint32 nSampleType = 0;
    qint32 nTimeInterval = 1;
    qint32 nTriggerTime = 1;
    qint32 nFullNoticPercent = 90;
    AddrInfo triggerAddr;
    AddrInfo sampleAddr;
    AddrInfo fullNoticeAddr;
    QVector<DataLogItem> items;
    quint8 nIsUpLoad = 0;
};

struct BitAlarmRow
{
    quint8 bFlag = 1;
    QString sText;
};

struct BitAlarmSet
{
    BitAlarmSet();
    // What the panel reads from the read address for `alarms` alarms of a
    // type: a bit each (type 0), the bits of words (1), or one word whose
    // value names the alarm (2).
    static int readUnits(int type, int alarms)
    {
        return type == 0 ? alarms : type == 1 ? (alarms + 15) / 16 : 1;
    }
    qint32 BitAlarmType = 0;
    AddrInfo sReadAddr;
    qint32 nReadLen = 0;
    qint32 nScanTime = 1;
    qint32 nCurLan = 0;
    qint32 nLanCount = 1;
    quint8 nIsUpLoad = 0;
    QStringList jumpScreens;
    QStringList backScreens;
    QVector<BitAlarmRow> messages;
};

struct CondAlarmEntry
{
    quint8 bFlag = 1;
    qint32 nNumber = 0;
    QString sMessage;
    QString sLimit;
};

struct CondAlarmRecord
{
    CondAlarmEntry entries[4];
};

struct CondAlarmSet
{
    CondAlarmSet();
    static constexpr int kMaxAlarms = 31;
    AddrInfo sReadAddr;
    qint32 nReadLen = 0;
    qint32 nScanTime = 1;
    qint32 nCurLan = 0;
    qint32 nLanCount = 0;
    quint8 nIsUpLoad = 0;
    QVector<CondAlarmRecord> records;
};

// The alarm texts of every language that the panel holds: 50 bytes a
// text, one a bit alarm and four a condition alarm in each language.
constexpr qint64 kAlarmTextBytes = 0x20000;
qint64 alarmTextBytes(const BitAlarmSet& bits, const CondAlarmSet& conds);

struct PanelStatusAddrs
{
    PanelStatusAddrs();
    quint8 bCurSceneId = 0;
    quint8 bCurRecipeId = 0;
    quint8 bCurUserLevel = 0;
    AddrInfo sCurSceneAddr;
    AddrInfo sCurRecipeAddr;
    AddrInfo sCurUserLevelAddr;
};

struct PlcControlAddrs
{
    PlcControlAddrs();
    quint8 bCtlSceneSwitch = 0;
    quint8 bCtlRecipeChange = 0;
    quint8 bCtlRecipeWrite = 0;
    quint8 bCtlCurUserId = 0;
    AddrInfo sSwitchSceneAddr;
    AddrInfo sChangeRecipeAddr;
    AddrInfo sWriteRecipeAddr;
    AddrInfo sCtlUserIdAddr;
};

struct ClockTransferSettings
{
    // The words of the clock the panel writes or reads: year, month, day,
    // hour, minute, second and weekday.
    static constexpr int kWords = 7;

    ClockTransferSettings();
    qint32 nDataType = 0;
    qint32 nDataLen = 0;
    qint32 nTriggerType = 0;
    qint32 nTimeInterval = 60;
    AddrInfo dataAddr;
    AddrInfo triggerAddr;
};

struct ClockSettings
{
    quint8 bDownloadToHMI = 0;
    quint8 bWriteToPLC = 0;
    quint8 bReadFromPLC = 0;
    ClockTransferSettings write;
    ClockTransferSettings read;
};

struct DataTransferRecord
{
    DataTransferRecord();
    // The bits (type 0) or 16-bit words a transfer of `length` units of the
    // type copies: a double word (type 2) is two words.
    static int unitsOf(int type, int length) { return length * (type == 2 ? 2 : 1); }
    qint32 nDataType = 0;
    qint32 nDataLen = 1;
    qint32 nTriggerType = 0;
    qint32 nTimeInterval = 1;
    AddrInfo triggerAddr;
    AddrInfo sourceAddr;
    AddrInfo targetAddr;
};

// The project's system parameters. Plain data; the constructor gives the
// defaults of a new project.
class SystemParameters
{
public:
    // The data transfers a project file keeps, and those the panel runs:
    // it runs none of a list longer than that.
    static constexpr int kMaxDataTransfers = 20;
    static constexpr int kPanelDataTransfers = 10;

    SystemParameters();

    QString sSpare1;
    QString sSpare2;
    QString m_strModelName;
    quint8 bSetScreen = 0;
    QString sFirstScene;
    qint32 nScreensaver = 1;
    qint32 nFlickFqc = 10;
    quint8 bAlarmVoice = 0;
    quint8 bTouchVoice = 1;
    quint8 bScreensaver = 0;
    quint8 bLwHex = 0;
    quint8 bInitScene = 0;
    qint8 nRenderMode = 0;
    qint8 nJpgRatio = 90;
    qint8 bUploadEnabled = 1;
    QString sScreensaver;
    QString sInitScene;
    qint32 nInitTime = 1;
    qint32 nDefautUser = 1;
    quint8 bHighLevelPWD = 0;
    quint8 bNeedUpLoad = 0;
    quint8 bOperate = 0;
    quint8 bUploadPWD = 0;
    QString sUploadPWD;
    QString sHighLevelPWD;
    QVector<QString> sUserPWD;
    QString sSpare3;
    SysExtraBlock extraBlock1;
    SysExtraBlock extraBlock2;
    QVector<RecipeRecord> recipes;
    QVector<DataLogRecord> dataLogs;
    BitAlarmSet bitAlarms;
    CondAlarmSet condAlarms;
    PanelStatusAddrs panelStatus;
    PlcControlAddrs plcControl;
    ClockSettings clock;
    quint8 bUsePWD = 0;
    QString sPWD; // a salted hash once saved; older files hold the plain text
    QVector<DataTransferRecord> dataTransfers;
    QVector<PicLibInfo> pictures;
    LanguageSettings languages;
    qint32 nExtra = 0;

    // Equality of everything the project file stores.
    bool storedEquals(const SystemParameters& o) const;
};

// The system parameters block of the project file; `version` is the format
// version in force.
QDataStream& writeSystemParameters(
    QDataStream& out, const SystemParameters* record, int version = 123);
QDataStream& readSystemParameters(QDataStream& in, SystemParameters* record, int version = 123);
