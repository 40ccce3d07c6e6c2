#pragma once

#include "base/filewrite.h"
#include "project/panelmodelinfo.h"

#include <QByteArray>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>

class CompileFolder;
class ProjectSettings;
class SystemParameters;

// The download packages built from the compile folder after a compile:
// "load.bin" (the project description), "Usbload.bin" (its 1,704-byte
// header form) and "load.zud" (a zip of the whole folder) with its MD5.
class DownloadPackages
{
public:
    static constexpr int kUsbHeaderSize = 1704;
    static constexpr int kMaxScenes = 200;

    struct Input
    {
        const ProjectSettings* settings = nullptr;
        const SystemParameters* sys = nullptr;
        PanelModelInfo model;
        QVector<QSizeF> sceneSizes;
        QStringList scriptNames;
        int glyphChoice = 0;
        int messageDisplays = 0;
        QString programDir;
        // True for a maker and driver name that the driver catalogue lists.
        std::function<bool(const QString& maker, const QString& driver)> knownDriver;
        // Seed of the configuration number; negative: seconds since midnight.
        int seed = -1;
        // A line for the message pane, in the interface language.
        std::function<void(const QString&)> warn;
        bool english = true;
    };

    DownloadPackages(const Input& input, CompileFolder& folder);

    QStringList driverFileNames() const;
    QStringList driverFilePaths() const;

    // Each returns false and sets error() when its file is not complete.
    bool writeDownloadImage();
    bool writeUsbDownloadImage();
    bool zipCompileFolder();
    // All three in order, each only after the one before succeeded.
    bool buildAll();

    QByteArray archiveMd5() const { return m_md5; }
    QString error() const { return m_error; }

    static QByteArray loadMagic() { return QByteArrayLiteral("VorlaneStudio-V1.0.2"); }
    static QByteArray fileMd5(const QString& path);

private:
    void putPassword(QByteArray& header, int at, int width) const;
    struct Driver
    {
        QString maker;
        QString name;
    };
    QVector<Driver> drivers() const;
    void copyModelFiles();

    Input m_in;
    CompileFolder& m_folder;
    QByteArray m_md5;
    QString m_error;
    FileWrite::Failure m_copyFailure; // the first model file that could not be copied
};
