// The panel model's memory limits and the start-up pictures.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/logopictures.h"
#include "compiler/memorylimits.h"
#include "compiler/picturebook.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

struct Fixture
{
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    CompileContext ctx;
    PictureBook book;
    QStringList messages;

    Fixture()
    {
        folder.ensure();
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.sceneNames = { "Main", "Second" };
        ctx.sceneNumbers = { "0", "7" };
        PanelModelInfo& m = ctx.model;
        m.maxScreen = 10;
        m.Pagenocolect = 4096;
        m.Pagecolect = 2048;
        m.collectMen = 5000;
        m.UploadSize = 1024;
        m.controlFileSize = m.screenFileSize = m.controlParaFileSize = 1 << 20;
        m.LogoSize = 1 << 22;
        ctx.message = [this](const QString& t, MSG_TYPE k) { messages << QString::number(k) + ":" + t; };
    }
};

QByteArray png(const QColor& colour)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class TestLimits : public QObject
{
    Q_OBJECT
private slots:
    void pageMemory()
    {
        Fixture f;
        f.book.pageImageBytes[1] = 4096; // exactly the limit passes
        QVERIFY(MemoryLimits::check(f.ctx, f.book));
        f.book.pageImageBytes[1] = 4097;
        QVERIFY(!MemoryLimits::check(f.ctx, f.book));
        QCOMPARE(f.messages.last(),
            QStringLiteral("2:Compile error: NO7Page: [Second] ,Items more than page memory4KB, , the lower part cannot be supported, please delete appropriately, or reduce the width and height of the control"));
    }

    void dataCollectionMemory_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("ok");
        QTest::newRow("16-bit: 4000 bytes") << 0 << true;
        QTest::newRow("32-bit: 6000 bytes") << 1 << false;
    }

    void dataCollectionMemory()
    {
        QFETCH(int, type);
        Fixture f;
        DataLogRecord log;
        log.nSampleLen = 10;
        log.nSampleSize = 100;
        log.items.resize(1);
        log.items[0].nDataType = type;
        f.sys.dataLogs = { log };
        QTEST(MemoryLimits::check(f.ctx, f.book), "ok");
    }

    void pageCountAndUploadWarning()
    {
        Fixture f;
        QVERIFY(f.folder.writeFile("upLoad.pkr", QByteArray(3000, 'u'), true));
        QVERIFY(MemoryLimits::check(f.ctx, f.book)); // a warning only
        QVERIFY(f.messages.last().startsWith("1:The uploadfile is too big! The current configuration size is 2KB"));
        f.ctx.model.maxScreen = 1;
        QVERIFY(!MemoryLimits::check(f.ctx, f.book));
        QCOMPARE(f.messages.last(), QStringLiteral("2:The model that the maximum support page number is:1"));
    }

    void logoPictures()
    {
        Fixture f;
        f.settings.nScreenWidth = 80;
        f.settings.nScreenHeight = 48;
        f.settings.nStartMode = 2;
        PicLibInfo a, gif, b;
        a.sType = QStringLiteral("png");
        a.data = png(Qt::red);
        gif.sType = QStringLiteral("GIF");
        b.sType = QStringLiteral("PNG");
        b.data = png(Qt::blue);
        f.settings.startImages = { a, gif, b };
        QVERIFY(LogoPictures::write(f.ctx));
        QFile file(f.folder.path("LogoPixel.dat"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray d = file.readAll();
        QCOMPARE(qFromLittleEndian<quint32>(d.constData()), 2u); // the GIF is not counted
        QCOMPARE(qFromLittleEndian<quint32>(d.constData() + 4), 12u);
        QVERIFY(qFromLittleEndian<quint32>(d.constData() + 8) > 12u);

        f.settings.nStartMode = 1;
        QVERIFY(LogoPictures::write(f.ctx));
        file.seek(0);
        const QByteArray one = file.readAll();
        QCOMPARE(qFromLittleEndian<quint32>(one.constData()), 1u);
        QCOMPARE(qFromLittleEndian<quint32>(one.constData() + 4), 8u);

        f.ctx.model.LogoSize = 10;
        QVERIFY(!LogoPictures::write(f.ctx));
        QVERIFY(f.messages.last().startsWith("2:The total memory of the startup screen is  0KB("));
    }

    void logoFaults()
    {
        Fixture f;
        f.settings.nStartMode = 1;
        QVERIFY(!LogoPictures::write(f.ctx));
        QCOMPARE(f.messages.last(), QStringLiteral("2:The startup screen image cannot be empty"));
        PicLibInfo good, bad;
        good.sType = QStringLiteral("PNG");
        good.data = png(Qt::green);
        f.settings.startImages = { good, bad };
        f.settings.nStartMode = 2;
        QVERIFY(!LogoPictures::write(f.ctx));
        QCOMPARE(f.messages.last(), QStringLiteral("2:The 1 image in the startup screen is abnormal"));
    }
};

QTEST_MAIN(TestLimits)
#include "tst_limits.moc"
