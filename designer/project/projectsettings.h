#pragma once

#include "plc/addrinfo.h"
#include "plc/linkport.h"
#include "project/piclibinfo.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

// One network link of the project.
struct NetLinkInfo
{
    quint8 linkBytes[12] = {}; // link byte k is linkBytes[k - 1]
    qint16 linkNumbers[5] = {}; // link number k is linkNumbers[k - 1]
    qint32 nLinkValue = 0;
    QString sLinkName;
    QString sLinkText2;
    QString sLinkText3;
    QString sFirstAddress;
    QString sFirstPort;
    QString sSecondAddress;
    QString sSecondPort;
    QStringList firstLinkList;
    QStringList secondLinkList;

    quint8& byte(int k) { return linkBytes[k - 1]; }
    quint8 byte(int k) const { return linkBytes[k - 1]; }
    qint16& number(int k) { return linkNumbers[k - 1]; }
    qint16 number(int k) const { return linkNumbers[k - 1]; }
};

// One initialisation macro.
struct InitMacroInfo
{
    QString sScript; // name of the script it runs
    QString sText2;
};

// One global macro.
struct GlobalMacroInfo
{
    QString sScript;
    QString sFunction;
    qint32 nRate = 0;
    quint8 bControlled = 0;
    qint32 nControlType = 0;
    AddrInfo addr;
    qint32 nControlled2 = 0;
    qint32 nRunCount = 0;
};

// One named address.
struct VarInfo
{
    QString sName;
    qint32 nDataType = 0;
    AddrInfo addr;
};

// One panel user.
struct UserInfo
{
    quint8 bUsed = 0;
    QString sName;
    QString sPassword;
    quint8 levels[8] = {}; // level flag j is levels[j - 1]
};

// The project's panel, display, language and communication settings. Plain
// data; the constructor gives the defaults of a new project.
class ProjectSettings
{
public:
    static constexpr int kMaxNetLinks = 5;
    static constexpr int kMaxInitMacros = 64;
    static constexpr int kMaxGlobalMacros = 128;
    static constexpr int kMaxStartImages = 128;
    static constexpr int kUserCount = 8;

    ProjectSettings();

    quint8 nKeyboardCount = 0;

    // ---- general settings ----
    quint8 options[34] = {}; // option n is options[n - 1]
    qint32 nEditorWidth = 800;
    qint32 nEditorHeight = 600;
    qint32 nGeneralNumber = 0;
    QString sGeneralText1;
    QString sGeneralText2;
    QString sGeneralText3;
    QString sGeneralText4;
    QString sModelText; // model chosen on the project page
    QString sGeneralText6;
    QString sGeneralText7;
    QString sGeneralAddress;
    QString sGeneralPort;
    QStringList generalTexts;
    QColor firstColor;
    QColor secondColor;
    UserInfo users[kUserCount];
    QStringList textAttributes;

    // ---- panel settings ----
    QString sPanelModel; // key of the panel model in the catalogue
    qint32 nOrientation = 1; // 1 horizontal, 2 vertical
    QString sPanelSize; // "7.0 inch"
    QString sResolution; // "800*480"
    QString sDisplay;
    QString sMemory;
    QString sFlash; // not stored
    QString sVoltage;
    QString sComPorts; // "COM1/COM2"
    QString sCanPorts;
    QString sUsb;
    QString sEthernet;
    qint32 nScreenWidth = 800;
    qint32 nScreenHeight = 480;
    QString sPanelText;
    qint16 nLanguageCount = 6;
    qint16 currentLanguage = 0; // project language the editor shows
    QStringList languageNames;
    qint16 nCloudIndex = 0; // not stored

    // ---- row lists ----
    QVector<LinkPort> vLinkPorts;
    QVector<NetLinkInfo> netLinks;
    QVector<InitMacroInfo> initMacros;
    QVector<GlobalMacroInfo> globalMacros;
    QVector<VarInfo> extraAddresses; // not stored
    QVector<VarInfo> variables;

    // ---- start-up screen ----
    quint8 nStartMode = 0; // 0 none, 1 start picture, 2 start animation
    qint32 nPictureSource = 0; // 4: the start picture is an entry of startImages
    QString sStartPicture;
    quint16 nDisplayTime = 0; // seconds in mode 1, milliseconds in mode 2
    QVector<PicLibInfo> startImages;

    quint8& option(int n) { return options[n - 1]; }
    quint8 option(int n) const { return options[n - 1]; }
    // The panel model text of the project file: the model name before its "(".
    QString modelTextForFile() const;
    // The model keys of every protocol, in port order.
    QStringList protocolModels() const;
    // The model key of the first protocol named exactly `name`, or empty.
    QString protocolModel(const QString& name) const;

    // Member-by-member equality of everything the project file stores.
    bool storedEquals(const ProjectSettings& o) const;
};
