#pragma once

#include <QString>

// Names shared by the designer's sources. Compile files are relative to the
// work folder (AppPaths::workDir()); pictures are looked up in the program
// folder's "extern" (Chinese) or "extern_En" (English) folder.

inline const QString PICLEN_FILE = QStringLiteral("compile/PicLenPara.dat");
inline const QString ADDR_FILE = QStringLiteral("compile/AddrPara.dat");
inline const QString CONTROL_PARA_FILE = QStringLiteral("compile/ControlPara.dat");
inline const QString CONTROL_PIXEL_BASE = QStringLiteral("compile/ControlPixel");
inline const QString LOGO_PIXEL_FILE = QStringLiteral("compile/LogoPixel.dat");
inline const QString SHEET_PIXEL_FILE = QStringLiteral("compile/SheetPixel.dat");
inline const QString SHEET_PARA_FILE = QStringLiteral("compile/SheetPara.dat");
inline const QString PIXEL_FILE = QStringLiteral("compile/PixelFile.dat");
inline const QString MARCO_VAR_FILE = QStringLiteral("compile/MarcoVar.dat");
inline const QString MARCO_RUN_FILE = QStringLiteral("compile/MarcoRun.dat");
inline const QString SYS_PARA_FILE = QStringLiteral("compile/SysPara.dat");
inline const QString ALARM_PARA_FILE = QStringLiteral("compile/AlarmPara.dat");
inline const QString ALARM_MUTI_FILE = QStringLiteral("compile/AlarmMuti.dat");
inline const QString MESSAGE_FILE = QStringLiteral("compile/Message.dat");
inline const QString COLLECT_FILE = QStringLiteral("compile/Collect.dat");
inline const QString RECIPE_FILE = QStringLiteral("compile/Recipe.dat");
inline const QString CURVE_FILE = QStringLiteral("compile/Curve.dat");
inline const QString SIM_MESSAGE_FILE = QStringLiteral("compile/SimMessage.dat");
inline const QString UPLOAD_FILE = QStringLiteral("compile/upLoad.pkr");

// Control picture file of the scene at `sceneIndex` in the scene list.
inline QString controlPixelFile(int sceneIndex)
{
    return CONTROL_PIXEL_BASE + QString::number(sceneIndex) + QStringLiteral(".dat");
}

inline const QString START_PICTURE = QStringLiteral("PanelWeft_Start.png");
inline const QString SPLASH_PICTURE = QStringLiteral("HMIsetup_tasperi.png");
// Base name of a QR code control's default picture (":/btn/images/%1.tpx").
inline const QString QRCODE_DEFAULT_PICTURE = QStringLiteral("qrcode_default");

// Picture folder of the interface language, relative to the program folder.
inline QString externFolder(bool english)
{
    return english ? QStringLiteral("extern_En") : QStringLiteral("extern");
}

inline const QString DESIGNER_VERSION = QStringLiteral("V5.2.011");
