#pragma once

#include "project/panelmodel.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QVector>

class QXmlStreamReader;

// Hardware limits and file names of one panel model; its name is the key it
// is stored under.
struct PanelModelInfo
{
    qint32 Device = 0;
    qint32 USB = 0;
    QSize AsciiSize { -1, -1 };
    QSize AsciiSSize { -1, -1 };
    QSize NumberSize { -1, -1 };
    QSize HexSize { -1, -1 };
    qint32 TransBuf = 0;
    qint32 UploadSize = 0;
    qint32 Pagenocolect = 0;
    qint32 Pagecolect = 0;
    qint32 SigleScreen = 0;
    qint32 SigleScreenBK = 0;
    qint32 macrofileSize = 0;
    qint32 SiglecontrolSize = 0;
    qint32 maxScreen = 0;
    qint32 maxControl = 0;
    qint32 controlFileSize = 0;
    qint32 controlParaFileSize = 0;
    qint32 screenFileSize = 0;
    qint32 addrRange = 0;
    qint32 gifFrames = 0;
    qint32 MfbStates = 0;
    qint32 MonitorStates = 0;
    qint32 collectMaxsize = 0;
    qint32 collectMaxlength = 0;
    qint32 collectMen = 0;
    qint32 LogoSize = 0;
    bool SerialPortDown = false;
    bool buseSPI = false;
    bool bDataHL = false;
    bool bgb2312 = false;
    quint32 macroRWEntry = 0;
    quint32 macrogetData = 0;
    quint32 macroEntry = 0;
    QString macroEntryStr;
    QString guilib;
    QString guilibT;
    QString script;
    QString macroLB;
    QString macroLW;
    QString macroRWI;
    QString HzFile;
    QString fbottomFile;
    QString cbottomFile;
    QString offlineExe;
    QString onlineExe;
    QString com1Suffix;
    QString com2Suffix;
    QString drivePath;
    QString startScreen;

    // The 32-bit signed members, each with its element's name and the base
    // it is written in; the limits of a model are among them.
    struct NumberField
    {
        QString name;
        qint32 PanelModelInfo::*member;
        int base;
    };
    static const QVector<NumberField>& numberFields();
};

// The panel model catalogue ("HMImodel.dat") and the panel model information
// ("HMImodelInfo.dat"), both read from the program folder. The state is
// class-wide and lives for the run; GUI thread only.
class ZUDModelProvide
{
public:
    // The one provider; reads the catalogue until a read has succeeded.
    static ZUDModelProvide* models();
    static bool initModels();
    // Reads the catalogue again: adds and replaces entries, removes none.
    static void reloadModels();
    static bool loadModels(const QString& path);

    QMap<QString, PanelModel>& modelMap();
    QStringList& seriesList();
    QStringList& sizeList();

    // Reads the model information file and returns the map.
    static QMap<QString, PanelModelInfo>& modelInfos();
    static bool loadModelInfos(const QString& path = QString());

    // Test hook: the folder both files are read from (empty: the program folder).
    static void setFolderOverride(const QString& folder);
    // Test hook: forgets everything read so far.
    static void resetForTest();

private:
    static void readModel(QXmlStreamReader& reader);
    static void readModelInfo(QXmlStreamReader& reader);
};
