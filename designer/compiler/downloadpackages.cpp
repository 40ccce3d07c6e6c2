/*
 * Turns a finished compile folder into the download packages. The project description is streamed
 * through QDataStream into load.bin, a fixed-offset little-endian header with much of the same
 * data goes to Usbload.bin, and the folder is then deflated into load.zud and hashed. Firmware and
 * driver files are copied in while load.bin is made, so that step has to run before the zip for
 * the archive to hold them. Failures come back as false with the reason in m_error, and the first
 * one stops buildAll.
 */
#include "compiler/downloadpackages.h"

#include "base/filewrite.h"
#include "base/gb2312.h"
#include "compiler/compilefolder.h"
#include "items/paneltext.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTime>
#include <QtEndian>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

namespace {

const QString kLoadBin = QStringLiteral("load.bin");
const QString kUsbLoad = QStringLiteral("Usbload.bin");
const QString kArchive = QStringLiteral("load.zud");

// Copies at most width bytes of the encoded text to offset at and writes no terminator. The buffer
// must reach at + width and be zeroed beforehand, since a shorter text leaves the rest of its
// field untouched.
void putText(QByteArray& b, int at, int width, const QString& text)
{
    const QByteArray bytes = Gb2312::encode(text).left(width);
    memcpy(b.data() + at, bytes.constData(), size_t(bytes.size()));
}

qint32 fileLength(const CompileFolder& folder, const char* name)
{
    const QFileInfo info(folder.path(QString::fromLatin1(name)));
    return info.isFile() && info.isReadable() ? qint32(info.size()) : 0;
}

// A file name from the project: one plain name, no folder parts.
bool plainName(const QString& name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

// The input struct is copied, but its settings and sys pointers and the folder reference are only
// borrowed, so those objects must outlive this one.
DownloadPackages::DownloadPackages(const Input& input, CompileFolder& folder)
    : m_in(input)
    , m_folder(folder)
{
}

// Takes the first protocol of each port and leaves out ports with none, so an index here counts
// ports that have a protocol. The name and path lists are both built from this list and therefore
// run in step.
QVector<DownloadPackages::Driver> DownloadPackages::drivers() const
{
    QVector<Driver> list;
    for (const LinkPort& port : m_in.settings->vLinkPorts) {
        if (port.vProtocols.isEmpty())
            continue;
        const ProtocolInfo& p = port.vProtocols.first();
        list.append({ p.sMaker, p.driver.sDriverName });
    }
    return list;
}

QStringList DownloadPackages::driverFileNames() const
{
    QStringList names;
    const auto list = drivers();
    for (int i = 0; i < list.size(); ++i)
        names.append(list.at(i).name + (i == 0 ? m_in.model.com1Suffix : m_in.model.com2Suffix));
    return names;
}

QStringList DownloadPackages::driverFilePaths() const
{
    QStringList paths;
    const auto list = drivers();
    for (int i = 0; i < list.size(); ++i)
        paths.append(m_in.model.drivePath + list.at(i).maker + QLatin1Char('/') + list.at(i).name
            + (i == 0 ? m_in.model.com1Suffix : m_in.model.com2Suffix));
    return paths;
}

void DownloadPackages::copyModelFiles()
{
    const QDir program(m_in.programDir);
    // A file that is there is not copied again; one that cannot be copied
    // (a full or read-only disk) leaves the package incomplete: the first
    // such failure is kept.
    auto copy = [this](const QString& from, const QString& name) {
        const QString to = m_folder.path(name);
        FileWrite::Failure failure;
        if (!QFile::exists(to) && QFile::exists(from)
            && !FileWrite::copy(FileWrite::Site::CompileFile, from, to, &failure)
            && m_copyFailure.path.isEmpty())
            m_copyFailure = failure;
    };
    if (plainName(m_in.model.HzFile))
        copy(program.filePath(QStringLiteral("Firmware/") + m_in.model.HzFile), m_in.model.HzFile);
    // The source is found under the fbottomFile name but lands in the compile folder as
    // cbottomFile, so both names have to pass the check.
    if (plainName(m_in.model.fbottomFile) && plainName(m_in.model.cbottomFile))
        copy(program.filePath(QStringLiteral("Firmware/") + m_in.model.fbottomFile),
            m_in.model.cbottomFile);
    // Only drivers that the catalogue lists, and only from inside the driver folder.
    const QString driverRoot
        = QFileInfo(program.filePath(m_in.model.drivePath)).canonicalFilePath();
    const auto list = drivers();
    const QStringList paths = driverFilePaths();
    const QStringList names = driverFileNames();
    for (int i = 0; i < list.size(); ++i) {
        // Without a knownDriver callback no driver is copied.
        if (!m_in.knownDriver || !m_in.knownDriver(list.at(i).maker, list.at(i).name))
            continue;
        if (!plainName(list.at(i).maker) || !plainName(names.at(i)) || driverRoot.isEmpty())
            continue;
        // canonicalFilePath resolves links and dot-dot parts and is empty for a missing file. The
        // slash added to the root makes the match end at a folder boundary: with root /p/drv,
        // /p/drv/a/x.bin passes and /p/drv2/x.bin does not.
        const QString source = QFileInfo(program.filePath(paths.at(i))).canonicalFilePath();
        if (source.isEmpty() || !source.startsWith(driverRoot + QLatin1Char('/')))
            continue;
        copy(source, names.at(i));
    }
}

bool DownloadPackages::writeDownloadImage()
{
    // The scene table of the USB header has room for kMaxScenes entries, so a larger project is
    // refused before anything is copied or written.
    if (m_in.sceneSizes.size() > kMaxScenes) {
        m_error = QStringLiteral("load.bin: %1 scenes, at most %2")
                      .arg(m_in.sceneSizes.size())
                      .arg(kMaxScenes);
        return false;
    }
    copyModelFiles();
    if (!m_copyFailure.path.isEmpty()) {
        m_error = FileWrite::describe(m_copyFailure);
        return false;
    }
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version fixes how strings and sizes are encoded, so the bytes do not change
        // with the Qt release in use. No field carries a tag, so the order and the integer widths
        // below are part of the format.
        out.setVersion(QDataStream::Qt_4_6);
        const ProjectSettings& ps = *m_in.settings;
        const SystemParameters& sys = *m_in.sys;
        out << QString::fromLatin1(loadMagic()) << qint32(123) << ps.sPanelModel
            << qint32(m_in.sceneSizes.size()) << qint8(ps.nStartMode) << ps.sStartPicture
            << bool(sys.bUploadEnabled) << bool(sys.bUploadPWD) << bool(sys.bNeedUpLoad)
            << bool(sys.bHighLevelPWD);
        out << qint32(m_in.scriptNames.size()) << qint32(m_in.scriptNames.size());
        for (const QString& name : m_in.scriptNames)
            out << name + QStringLiteral(".bin");
        const QStringList paths = driverFilePaths();
        out << qint32(paths.size());
        for (const QString& p : paths)
            out << p;
        out << qint32(0); // extra file map: always empty
        out << qint32(ps.nOrientation) << sys.sUploadPWD << qint32(m_in.glyphChoice)
            << qint32(ps.vLinkPorts.size()) << qint32(m_in.messageDisplays)
            << qint32(m_in.sceneSizes.size());
        for (const QSizeF& size : m_in.sceneSizes)
            out << size;
        out << qint32(sys.dataLogs.size());
        if (out.status() != QDataStream::Ok) {
            m_error = kLoadBin;
            return false;
        }
    }
    if (!m_folder.writeFile(kLoadBin, bytes, true)) {
        m_error = FileWrite::describe(m_folder.lastFailure());
        return false;
    }
    return true;
}

// The upload password in the panel's code page, cut at a character; its
// field takes letters and digits, so a character the panel has no code for
// came from elsewhere (an older project) and is said, with what to do.
void DownloadPackages::putPassword(QByteArray& header, int at, int width) const
{
    const QString& password = m_in.sys->sUploadPWD;
    QString lost;
    const QByteArray bytes = Gb2312::panelEncode(password, width, &lost);
    memcpy(header.data() + at, bytes.constData(), size_t(bytes.size()));
    if (lost.isEmpty() || !m_in.warn)
        return;
    const PanelText::Site site { m_in.english
            ? QStringLiteral("Touch screen parameter settings, upload")
            : QStringLiteral("触摸屏参数设置，上载"),
        PanelText::Field::UploadPassword, QString(), 0 };
    const QString said = PanelText::lostWarning(site, lost, m_in.english);
    // What to do in place of the panel's "?": no one can type that on the panel.
    const qsizetype cut
        = said.lastIndexOf(m_in.english ? QStringLiteral("; ") : QStringLiteral("，"));
    m_in.warn(said.left(cut)
        + (m_in.english ? QStringLiteral("; the password field takes letters and digits only: "
                                         "type the password again")
                        : QStringLiteral("；密码栏只接受字母和数字：请重新输入密码")));
}

bool DownloadPackages::writeUsbDownloadImage()
{
    const ProjectSettings& ps = *m_in.settings;
    const SystemParameters& sys = *m_in.sys;
    QByteArray h(kUsbHeaderSize, '\0');
    char* d = h.data();
    d[0] = char(ps.nStartMode);
    d[1] = char(sys.bNeedUpLoad);
    // Bit 0 is the upload password flag and bit 1 the upload permission, so both on gives 3.
    d[2] = char((sys.bUploadPWD ? 1 : 0) | (sys.bUploadEnabled ? 2 : 0));
    d[3] = char(sys.bHighLevelPWD);
    // A non-negative seed makes the number at offset 4 repeatable. Otherwise the clock seeds it,
    // so 01:00:00 gives seed 3600. The number lies between 0 and 32767.
    const int seed = m_in.seed >= 0 ? m_in.seed : QTime(0, 0).secsTo(QTime::currentTime());
    QRandomGenerator random { quint32(seed) };
    qToLittleEndian<qint32>(qint32(random.bounded(32768)), d + 4);
    qToLittleEndian<qint32>(m_in.messageDisplays, d + 8);
    qToLittleEndian<qint32>(124, d + 12);
    qToLittleEndian<qint32>(qint32(qMin<qsizetype>(m_in.sceneSizes.size(), 256)), d + 16);
    qToLittleEndian<qint32>(qint32(m_in.scriptNames.size()), d + 20);
    qToLittleEndian<qint32>(ps.nOrientation, d + 24);
    qToLittleEndian<qint32>(qint32(ps.vLinkPorts.size()), d + 28);
    qToLittleEndian<qint32>(qint32(sys.dataLogs.size()), d + 32);
    // These text fields lie back to back: the model fills 66 to 75, the password 76 to 85, the
    // magic 86 to 117 and the picture name 118 to 245. Widening one would overwrite the next.
    putText(h, 66, 10, ps.sPanelModel);
    putPassword(h, 76, 10);
    putText(h, 86, 32, QString::fromLatin1(loadMagic()));
    putText(h, 118, 128, ps.sStartPicture);
    // The lengths are read from disk, so the four files must already be in the folder when the
    // header is made; a missing one is entered as 0.
    qToLittleEndian<qint32>(fileLength(m_folder, "SheetPixel.dat"), d + 248);
    qToLittleEndian<qint32>(fileLength(m_folder, "ControlPixel.dat"), d + 252);
    qToLittleEndian<qint32>(fileLength(m_folder, "AddrPara.dat"), d + 256);
    qToLittleEndian<qint32>(fileLength(m_folder, "PicLenPara.dat"), d + 260);
    const QStringList names = driverFileNames();
    // Four fields of 50 bytes start at 304, the last at 454, so a fifth driver name would begin
    // past their end at 504 and is not written.
    for (int i = 0; i < names.size() && i < 4; ++i)
        putText(h, 304 + 50 * i, 50, names.at(i));
    for (int i = 0; i < m_in.sceneSizes.size() && i < kMaxScenes; ++i) {
        const QSizeF s = m_in.sceneSizes.at(i);
        // Twice the scene's area: 800 by 480 gives 768000. Slot 199 sits at 904 + 796 = 1700 and
        // ends exactly with the 1704-byte header, which is why the loop stops at kMaxScenes.
        qToLittleEndian<qint32>(qint32(2 * s.width() * s.height()), d + 904 + 4 * i);
    }
    if (!m_folder.writeFile(kUsbLoad, h, true)) {
        m_error = FileWrite::describe(m_folder.lastFailure());
        return false;
    }
    return true;
}

bool DownloadPackages::zipCompileFolder()
{
    const QDir dir(m_folder.compileDir());
    if (!dir.exists()) {
        m_error = dir.path();
        return false;
    }
    QStringList files = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    files.removeAll(kArchive); // never an archive inside itself
    const QString archivePath = dir.filePath(kArchive);
    // Made in memory and written whole: a full disk keeps the old archive
    // and is named.
    QBuffer archive;
    QuaZip zip(&archive);
    zip.setUtf8Enabled(true);
    if (!zip.open(QuaZip::mdCreate)) {
        m_error = archivePath;
        return false;
    }
    for (const QString& name : std::as_const(files)) {
        QFile source(dir.filePath(name));
        if (!source.open(QIODevice::ReadOnly)) {
            m_error = source.fileName();
            zip.close();
            return false;
        }
        QuaZipFile entry(&zip);
        QuaZipNewInfo info(name, source.fileName());
        if (!entry.open(
                QIODevice::WriteOnly, info, nullptr, 0, Z_DEFLATED, Z_DEFAULT_COMPRESSION)) {
            m_error = name;
            zip.close();
            return false;
        }
        const QByteArray bytes = source.readAll();
        const bool written = entry.write(bytes) == bytes.size();
        entry.close();
        // Closing the entry flushes the deflater, so the zip error is looked at only after close;
        // the byte count alone would miss a failure there.
        if (!written || entry.getZipError() != ZIP_OK) {
            m_error = name;
            zip.close();
            return false;
        }
    }
    // Closing writes the zip's central directory into the buffer, so archive.data() is complete
    // only after this call.
    zip.close();
    if (zip.getZipError() != ZIP_OK) {
        m_error = archivePath;
        return false;
    }
    FileWrite::Failure failure;
    if (!FileWrite::replace(
            FileWrite::Site::CompilePackage, archivePath, archive.data(), &failure)) {
        m_error = FileWrite::describe(failure);
        return false;
    }
    m_md5 = fileMd5(archivePath);
    return true;
}

bool DownloadPackages::buildAll()
{
    // The chain stops at the first failure and leaves its m_error intact. The zip comes last
    // because it packs the files the first two steps write.
    return writeDownloadImage() && writeUsbDownloadImage() && zipCompileFolder();
}

// Feeds the file to the hash as a device. An empty array means it could not be read; an empty file
// still yields 16 bytes.
QByteArray DownloadPackages::fileMd5(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&file))
        return {};
    return hash.result();
}
