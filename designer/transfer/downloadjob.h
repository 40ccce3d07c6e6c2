#pragma once

#include "transfer/filedigest.h"

#include <QByteArray>
#include <QMap>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

// Everything a USB download reads, copied from the project before the
// worker starts: the worker never touches the open project.
struct DownloadJob
{
    // The figures of the panel model that a download checks and uses, copied
    // from the model catalogue (named as its records name them).
    struct Model
    {
        qint32 Device = 0;
        qint32 USB = 0;
        qint32 TransBuf = 0;
        qint32 UploadSize = 0;
        qint32 Pagenocolect = 0;
        qint32 Pagecolect = 0;
        qint32 SigleScreen = 0;
        qint32 macrofileSize = 0;
        qint32 maxScreen = 0;
        qint32 controlFileSize = 0;
        qint32 controlParaFileSize = 0;
        qint32 screenFileSize = 0;
        QString HzFile;
        QString fbottomFile;
    };

    struct Scene
    {
        QString number;
        QString name;
        QSizeF size;
        quint32 sheetLength = 0; // packed screen picture
        quint32 controlBytes = 0; // packed control pictures, each rounded to 32
        quint64 controlMemory = 0; // what its control pictures need on the panel
    };

    QString modelName;
    QString series; // the model's series in the model catalogue
    bool modelKnown = false;
    // Every catalogue model's device number, for naming a panel of another model.
    QMap<QString, qint32> allModels;
    Model model;
    int formatVersion = 123;
    bool english = true;

    // Download options (0 or 1).
    int clearHisAlarm = 1;
    int clearHisData = 1;
    int clearRecipe = 1;
    int downloadWord = 0;
    int forceUpdate = 0;

    quint8 handshakeFlags = 0;
    QByteArray uploadPassword; // at most 10 bytes
    int startMode = 0;
    bool clockToPanel = false;
    bool hasDataLog = false;
    QVector<Scene> scenes;
    // One per port with a protocol: the driver file, or an empty text for a
    // driver that is not a catalogue name inside the driver folder.
    QStringList driverPaths;
    QStringList driverNames; // for the messages

    QString compileDir;
    QString programDir;
    // The digests of the compile files when the compile wrote them.
    DownloadManifest manifest;
    // The system file built again from the project just before the files
    // are sent, from copies the job was given. rebuildSystemFile makes the
    // bytes from the compiled ones and touches no file, so it may run on
    // any thread; storeSystemFile puts them into the compile folder. Each
    // false with its messages. None: sent as compiled.
    std::function<bool(const QByteArray& compiled, QByteArray& built, QStringList& errors)>
        rebuildSystemFile;
    std::function<bool(const QString& compileDir, const QByteArray& built, QStringList& errors)>
        storeSystemFile;
};
