// The download packages: the project description, its 1,704-byte header
// form and the zip of the compile folder with its MD5; driver files only from
// the catalogue's folder.
#include "compiler/compilefolder.h"
#include "compiler/downloadpackages.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <quazip/quazip.h>

namespace {

// Holds a small project and the Input that describes it. in keeps pointers to settings and sys, so
// the fixture must outlive the DownloadPackages made from it; the tests finish their changes to
// the input before they construct one.
struct Fixture
{
    // Two separate roots: work receives the built packages, program plays the installation that
    // driver files are copied from.
    QTemporaryDir work, program;
    CompileFolder folder { work.path() };
    ProjectSettings settings;
    SystemParameters sys;
    DownloadPackages::Input in;

    Fixture()
    {
        folder.ensure();
        settings.sPanelModel = QStringLiteral("PW-070W-LONG"); // twelve characters
        settings.nOrientation = 1;
        // Starts without ports, so the ports a test adds are the first ones and their suffixes can
        // be foreseen.
        settings.vLinkPorts.clear();
        sys.sUploadPWD = QStringLiteral("secret");
        in.settings = &settings;
        in.sys = &sys;
        in.sceneSizes = { QSizeF(800, 480), QSizeF(800, 480), QSizeF(800, 480) };
        in.scriptNames = { "alpha", "beta" };
        in.programDir = program.path();
        in.model.drivePath = QStringLiteral("PlcDrivers/");
        in.model.com1Suffix = QStringLiteral("_1.bin");
        in.model.com2Suffix = QStringLiteral("_2.bin");
        in.seed = 1234;
        // Knows exactly one maker and driver pair; a test that needs another answer replaces the
        // function.
        in.knownDriver = [](const QString& maker, const QString& driver) {
            return maker == QLatin1String("MITSUBISHI")
                && driver == QLatin1String("Mitsubishi_Fx3U");
        };
    }
    void addPort(const QString& maker, const QString& driver, bool withProtocol = true)
    {
        LinkPort port;
        if (withProtocol) {
            ProtocolInfo p;
            p.sMaker = maker;
            p.driver.sDriverName = driver;
            port.vProtocols.append(p);
        }
        settings.vLinkPorts.append(port);
    }
    // Gives a marker text for a file that cannot be opened, so a missing file differs from an
    // empty one.
    QByteArray file(const QString& name) const
    {
        QFile f(folder.path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
};

} // namespace

class TestPackages : public QObject
{
    Q_OBJECT
private slots:
    void driverNames()
    {
        Fixture f;
        // The suffix follows the count of ports that have a protocol, not the port's index: the
        // port at index 1 gets _1.bin and the one at index 2 gets _2.bin.
        f.addPort("X", "", false); // no protocol: skipped, no suffix used
        f.addPort("MITSUBISHI", "Mitsubishi_Fx3U");
        // knownDriver does not accept this pair, yet it is listed. The name lists come from the
        // ports alone.
        f.addPort("MODBUS", "Modbus_RTU");
        DownloadPackages p(f.in, f.folder);
        QCOMPARE(
            p.driverFileNames(), (QStringList { "Mitsubishi_Fx3U_1.bin", "Modbus_RTU_2.bin" }));
        QCOMPARE(p.driverFilePaths(),
            (QStringList { "PlcDrivers/MITSUBISHI/Mitsubishi_Fx3U_1.bin",
                "PlcDrivers/MODBUS/Modbus_RTU_2.bin" }));
    }

    void loadBin()
    {
        Fixture f;
        f.addPort("MITSUBISHI", "Mitsubishi_Fx3U");
        DownloadPackages p(f.in, f.folder);
        QVERIFY(p.writeDownloadImage());
        QDataStream in(f.file("load.bin"));
        // QDataStream encodes some types differently from version to version, so the reader has to
        // name the version the file is written with. The reads below must also keep the writer's
        // order and integer widths, as the stream carries no type marks.
        in.setVersion(QDataStream::Qt_4_6);
        QString magic, model, start;
        qint32 version, scenes;
        qint8 startMode;
        bool b1, b2, b3, b4;
        in >> magic >> version >> model >> scenes >> startMode >> start >> b1 >> b2 >> b3 >> b4;
        QCOMPARE(magic, QStringLiteral("VorlaneStudio-V1.0.2"));
        QCOMPARE(version, 123);
        // The whole twelve-character name is here, whereas the USB header keeps only ten
        // characters.
        QCOMPARE(model, f.settings.sPanelModel);
        QCOMPARE(scenes, 3);
        qint32 scripts, names;
        in >> scripts >> names;
        QCOMPARE(scripts, 2);
        QString s1, s2;
        in >> s1 >> s2;
        QCOMPARE(s2, QStringLiteral("beta.bin"));
        qint32 drivers;
        QString driver;
        in >> drivers >> driver;
        QCOMPARE(drivers, 1);
        QCOMPARE(driver, QStringLiteral("PlcDrivers/MITSUBISHI/Mitsubishi_Fx3U_1.bin"));
        qint32 extra, mode, glyph, ports, messages, sizes;
        QString pwd;
        in >> extra >> mode >> pwd >> glyph >> ports >> messages >> sizes;
        QCOMPARE(extra, 0);
        QCOMPARE(pwd, QStringLiteral("secret"));
        QCOMPARE(sizes, 3);
        QSizeF size;
        in >> size;
        QCOMPARE(size, QSizeF(800, 480));
        in >> size >> size;
        qint32 logs;
        in >> logs;
        QCOMPARE(logs, 0);
        // Together these two prove the layout complete: a good status means no read ran short, and
        // the end of the stream means no field was left over.
        QCOMPARE(in.status(), QDataStream::Ok);
        QVERIFY(in.atEnd());
    }

    void tooManyScenesStopsTheChain()
    {
        Fixture f;
        // The header's scene table starts at 904 with 4 bytes a scene, so 1704 bytes hold (1704 -
        // 904) / 4 = 200 scenes and one more cannot fit. The failure must come before the USB
        // header or the archive is written.
        f.in.sceneSizes = QVector<QSizeF>(201, QSizeF(10, 10));
        DownloadPackages p(f.in, f.folder);
        QVERIFY(!p.buildAll());
        QVERIFY(!p.error().isEmpty());
        QCOMPARE(f.file("Usbload.bin"), QByteArray("<missing>"));
        QCOMPARE(f.file("load.zud"), QByteArray("<missing>"));
    }

    void usbHeader()
    {
        Fixture f;
        f.sys.bUploadPWD = 1;
        f.sys.bUploadEnabled = 1;
        f.addPort("MITSUBISHI", "Mitsubishi_Fx3U");
        // The header records the sizes of files found in the compile folder, so this one has to
        // exist before the header is written. Its 321 bytes are expected at offset 248, and a file
        // that is absent counts as 0.
        QVERIFY(f.folder.writeFile("SheetPixel.dat", QByteArray(321, 'x'), true));
        DownloadPackages p(f.in, f.folder);
        QVERIFY(p.writeUsbDownloadImage());
        const QByteArray h = f.file("Usbload.bin");
        QCOMPARE(h.size(), 1704);
        QCOMPARE(int(h.at(2)), 3);
        // The USB header carries 124 here, while load.bin carries 123.
        QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 12), 124);
        QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 16), 3);
        // The field runs from 66 to 75 and the password starts at 76, so a name of ten or more
        // characters fills it to the last byte. A reader must stop at the field's width.
        QCOMPARE(h.mid(66, 10), QByteArray("PW-070W-LO")); // no terminator
        QCOMPARE(h.mid(76, 7), QByteArray("secret\0", 7));
        QCOMPARE(h.mid(86, 21), QByteArray("VorlaneStudio-V1.0.2\0", 21));
        QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 248), 321);
        QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 260), 0); // no PicLenPara.dat
        QCOMPARE(h.mid(304, 22), QByteArray("Mitsubishi_Fx3U_1.bin\0", 22));
        for (int i = 0; i < 3; ++i)
            QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 904 + 4 * i), 768000);
        QCOMPARE(qFromLittleEndian<qint32>(h.constData() + 916), 0);
    }

    void archiveAndDigest()
    {
        Fixture f;
        // Written before the build to show that the archive takes up files already in the folder,
        // besides the two that the build makes.
        QVERIFY(f.folder.writeFile("SysPara.dat", QByteArray(4998, 'a'), true));
        DownloadPackages p(f.in, f.folder);
        QVERIFY(p.buildAll());
        const QString path = f.folder.path("load.zud");
        QCOMPARE(p.archiveMd5(), DownloadPackages::fileMd5(path));
        // The digest is the 16 raw bytes, not the 32 hexadecimal digits.
        QCOMPARE(p.archiveMd5().size(), 16);
        QuaZip zip(path);
        QVERIFY(zip.open(QuaZip::mdUnzip));
        const QStringList names = zip.getFileNameList();
        QVERIFY(names.contains("load.bin"));
        QVERIFY(names.contains("Usbload.bin"));
        QVERIFY(names.contains("SysPara.dat"));
        QVERIFY(!names.contains("load.zud"));
        // Closed before the next build writes to the same path.
        zip.close();
        // A second build does not pack the old archive.
        QVERIFY(p.buildAll());
        QuaZip again(path);
        QVERIFY(again.open(QuaZip::mdUnzip));
        QVERIFY(!again.getFileNameList().contains("load.zud"));
    }

    // Driver files come only from the catalogue and only from inside the
    // driver folder; a project naming "../" gets nothing copied.
    void driverCopiesAreConfined()
    {
        Fixture f;
        QDir program(f.program.path());
        QVERIFY(program.mkpath("PlcDrivers/MITSUBISHI"));
        QFile good(program.filePath("PlcDrivers/MITSUBISHI/Mitsubishi_Fx3U_1.bin"));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write("driver");
        good.close();
        // PlcDrivers/../secret_2.bin leads to exactly this file, and _2 is the suffix of the
        // second port. As the source exists, its absence from the compile folder shows a refusal
        // and not a failed search.
        QFile secret(program.filePath("secret_2.bin"));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        secret.close();
        f.addPort("MITSUBISHI", "Mitsubishi_Fx3U");
        f.addPort("..", "secret");
        // Accepting every name leaves the check on the folder as the only thing that can stop the
        // second driver.
        f.in.knownDriver = [](const QString&, const QString&) { return true; }; // even then
        DownloadPackages p(f.in, f.folder);
        // A refused driver does not fail the call: the image is still written and the good driver
        // is still copied.
        QVERIFY(p.writeDownloadImage());
        QCOMPARE(f.file("Mitsubishi_Fx3U_1.bin"), QByteArray("driver"));
        QCOMPARE(f.file("secret_2.bin"), QByteArray("<missing>"));
    }
};

// Runs with a QCoreApplication only, so the tests need no display; code that needs a GUI
// application cannot be tested here.
QTEST_GUILESS_MAIN(TestPackages)
#include "tst_packages.moc"
