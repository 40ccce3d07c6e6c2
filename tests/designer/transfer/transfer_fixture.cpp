#include "transfer_fixture.h"

#include "compiler/compilecontext.h"
#include "compiler/compilesession.h"
#include "compiler/downloadpackages.h"
#include "compiler/projectcompiler.h"
#include "editor/zuddrawscene.h"
#include "items/qelipsebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectbasicitem.h"

#include <QDir>
#include <QFile>
#include <QPainter>
#include <QRandomGenerator>

CompiledProject::CompiledProject(const QString& modelName, int padBytes)
{
    models = ZUDModelProvide::modelInfos();
    drivers = loadSerialDriverCatalogue();
    settings.sPanelModel = modelName;
    sys.sFirstScene = QStringLiteral("Main");
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    sys.bUploadEnabled = 1;
    settings.nLanguageCount = 1;
    settings.vLinkPorts.clear();
    LinkPort port;
    port.sLinkName = QStringLiteral("COM1");
    port.nBaudRate = 9600;
    port.nDataBits = 1;
    ProtocolInfo modbus;
    modbus.sMaker = QStringLiteral("MODBUS");
    modbus.sModel = QStringLiteral("Modbus_RTU");
    if (const SerialDriverInfo* d = drivers.findDriver(modbus.sMaker, modbus.sModel))
        modbus.driver = *d;
    modbus.nStation = 1;
    modbus.nTimeout = 1000;
    port.vProtocols.append(modbus);
    settings.vLinkPorts.append(port);

    // Screens of the panel's size.
    QSize size(800, 480);
    if (ZUDModelProvide* catalogue = ZUDModelProvide::models()) {
        const QStringList wh
            = catalogue->modelMap().value(modelName).Pixels.split(QLatin1Char('*'));
        if (wh.size() == 2 && wh[0].toInt() > 0 && wh[1].toInt() > 0)
            size = QSize(wh[0].toInt(), wh[1].toInt());
    }
    for (int i = 0; i < 2; ++i) {
        auto* s = new ZudDrawScene;
        s->m_name = i == 0 ? QStringLiteral("Main") : QStringLiteral("Second");
        s->m_number = QString::number(i);
        s->m_sceneKind = 0;
        s->setSceneRect(0, 0, size.width(), size.height());
        scenes.append(s);
    }
    auto* rect = new QRectBasicItem(QRectF(10, 10, 200, 120));
    rect->setBrush(QColor(250, 200, 30));
    scenes[0]->addSceneItem(rect, 1);
    auto* ellipse = new QElipseBasicItem(QRectF(20, 20, 150, 100));
    ellipse->setBrush(QColor(200, 40, 120));
    scenes[1]->addSceneItem(ellipse, 1);
    scenes[0]->m_backMode = 0;
    scenes[0]->m_backStyle = 1;
    scenes[0]->m_backColor = QColor(40, 90, 160);
    if (padBytes > 0) {
        // Screens covered by noise, which does not pack: each adds about
        // its raw size in screen pictures.
        const int perScreen = size.width() * size.height() * 2;
        QRandomGenerator r(7);
        for (int i = 0; i * perScreen < padBytes; ++i) {
            auto* s = new ZudDrawScene;
            s->m_name = QStringLiteral("Noise%1").arg(i);
            s->m_number = QString::number(scenes.size());
            s->m_sceneKind = 0;
            s->setSceneRect(0, 0, size.width(), size.height());
            QImage noise(size, QImage::Format_RGB32);
            for (int y = 0; y < noise.height(); ++y)
                for (int x = 0; x < noise.width(); ++x)
                    noise.setPixel(x, y, r.generate());
            s->addSceneItem(new QPixmapItem(QPixmap::fromImage(noise), noise.size()), 1);
            scenes.append(s);
        }
        // A model whose limits take it.
        PanelModelInfo& m = models[modelName];
        m.SigleScreen = m.SigleScreenBK = m.SiglecontrolSize = 0;
        m.Pagenocolect = m.Pagecolect = 1 << 30;
        m.controlFileSize = m.screenFileSize = m.LogoSize = 1 << 30;
    }
}

CompiledProject::~CompiledProject()
{
    qDeleteAll(scenes);
}

bool CompiledProject::compile()
{
    const QString projectFile = dir.filePath(QStringLiteral("demo.pnw"));
    QFile f(projectFile);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(QByteArray("PanelWeft project bytes ").repeated(40));
    f.close();
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.projectFile = projectFile;
    ctx.model = models.value(settings.sPanelModel);
    ctx.modelName = settings.sPanelModel;
    ctx.plcDriverCount = 1;
    ctx.message = [this](const QString& text, MSG_TYPE kind) {
        messages.append(QString::number(kind) + QLatin1Char(':') + text);
    };
    folder.clearAll();
    CompileSession::describeScenes(ctx, scenes);
    book.reset();
    CompileSession session(ctx, scenes, {}, book);
    ProjectCompiler compiler(ctx, book);
    compiler.sceneStep = [&session](int index) { return session.compileScene(index); };
    if (!compiler.run())
        return false;
    DownloadPackages::Input in;
    in.settings = &settings;
    in.sys = &sys;
    in.model = ctx.model;
    for (ZudDrawScene* s : std::as_const(scenes))
        in.sceneSizes.append(s->m_sceneRect.size());
    in.programDir = QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR"));
    in.seed = 1;
    DownloadPackages packages(in, folder);
    if (!packages.buildAll()) {
        messages.append(packages.error());
        return false;
    }
    archiveMd5 = packages.archiveMd5();
    return true;
}

DownloadJob CompiledProject::job() const
{
    DownloadJobSources s;
    s.settings = &settings;
    s.sys = &sys;
    s.models = &models;
    s.scenes = &scenes;
    s.pictures = &book;
    s.drivers = &drivers;
    s.compileDir = folder.compileDir();
    s.programDir = QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR"));
    // Two downloads of one compile must build the same system file.
    s.clock = QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7));
    DownloadJob job = buildDownloadJob(s);
    job.manifest = manifestFromArchive(folder.path(QStringLiteral("load.zud")));
    return job;
}

QByteArray CompiledProject::file(const QString& name) const
{
    QFile f(folder.path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool VirtualPanel::start(const QStringList& arguments)
{
    qputenv("PANELWEFT_USB_SOCKET", socket().toUtf8());
    if (qEnvironmentVariableIsEmpty("PANELWEFT_USB_TIMEOUT_MS"))
        qputenv("PANELWEFT_USB_TIMEOUT_MS", "2000");
    process.setProgram(QString::fromUtf8(qgetenv("PANELWEFT_PROGRAM_DIR")) + "/virtualpanel");
    process.setArguments(
        QStringList { "--socket", socket(), "--store", store(), "--quiet" } + arguments);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    if (!process.waitForStarted(5000))
        return false;
    QByteArray out;
    while (!out.contains("ready") && process.waitForReadyRead(5000))
        out += process.readAllStandardOutput();
    return out.contains("ready");
}

QByteArray VirtualPanel::stored(const QString& name) const
{
    QFile f(QDir(store()).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString VirtualPanel::events() const
{
    return QString::fromUtf8(stored(QStringLiteral("events.log")));
}

VirtualPanel::~VirtualPanel()
{
    // Gone for good before the next panel starts: a transfer library keeps
    // its connection while the peer answers, so a panel still ending (a
    // sanitizer's exit checks take their time on a loaded machine) would
    // serve the next test's transfer from a folder no longer looked at.
    process.terminate();
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(-1);
    }
}
