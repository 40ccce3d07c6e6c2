/*
 * Takes scenes through the real compile in a folder and starts the panel runtime on the result.
 * compileAndStart() sets up the parameters, settings, address source and project file, compiles,
 * frees the scenes and then starts the panel. LocalAddresses turns register names into the address
 * records the compile asks for.
 */
#include "panelrun_fixture.h"

#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <rt_testapi.h>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>

namespace PanelRun {

QByteArray LocalAddresses::compile(const AddrInfo& addr, int, int)
{
    // Text of another form yields a record of zeros. "LW10" with a count of 2 gives 'W' in byte 1,
    // 2 in byte 3 and 10 from byte 8 on.
    QByteArray out(36, '\0');
    static const QRegularExpression form(QStringLiteral("^L([BW])(\\d+)$"));
    const auto m = form.match(addr.sText);
    if (!m.hasMatch())
        return out;
    out[1] = m.captured(1).at(0).toLatin1();
    // A count of zero or less is written as 1.
    out[3] = char(qMax(1, addr.nCount));
    qToLittleEndian<qint32>(m.captured(2).toInt(), out.data() + 8);
    return out;
}

ZudDrawScene* mainScene()
{
    auto* scene = new ZudDrawScene;
    scene->m_name = QStringLiteral("Main");
    scene->m_number = QStringLiteral("0");
    scene->setSceneRect(0, 0, 800, 480);
    return scene;
}

bool compileAndStart(const QTemporaryDir& dir, QVector<ZudDrawScene*> scenes, int languages,
    const std::function<void(SystemParameters&)>& setUp, int width, int height)
{
    SystemParameters sys;
    sys.sFirstScene = scenes.isEmpty() ? QString() : scenes.first()->m_name;
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    // Runs after the defaults above, so it can replace the start screen and the passwords too.
    if (setUp)
        setUp(sys);
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    settings.nLanguageCount = qint16(languages);
    CompileFolder folder(dir.path());
    LocalAddresses addresses;
    CompileContext ctx;
    // The context only points at these locals, so they must outlive the compile.
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.addresses = &addresses;
    ctx.model.Device = 1;
    ctx.projectFile = dir.filePath("p.pnw");
    QFile project(ctx.projectFile);
    if (!project.open(QIODevice::WriteOnly)) {
        // The scenes belong to this function from the call on, so they are deleted on this early
        // return as well and must come from new.
        qDeleteAll(scenes);
        return false;
    }
    project.write("project");
    project.close();
    QStringList messages;
    ctx.message = [&](const QString& m, MSG_TYPE k) { messages << QString::number(k) + m; };
    const bool compiled = CompileSession::compileHere(ctx, scenes, {});
    // Deleted before the result is looked at, so success and failure both free them.
    qDeleteAll(scenes);
    if (!compiled) {
        qWarning("%s", qPrintable(messages.join('\n')));
        return false;
    }
    return rt_test_start(dir.path().toUtf8().constData(),
               qgetenv("PANELWEFT_PROGRAM_DIR").constData(), width, height, 0)
        == 1;
}

void addBoilerDataLog(SystemParameters& sys)
{
    DataLogRecord log;
    log.bEnabled = 1;
    log.sHisdatalogName = QStringLiteral("Boiler");
    log.nSampleType = 1;
    log.nSampleSize = 100;
    log.sampleAddr.setDefault(true);
    log.sampleAddr.sText = QStringLiteral("LW200");
    log.sampleAddr.sNumber = QStringLiteral("200");
    DataLogItem item;
    item.sAddrName = QStringLiteral("temp");
    item.nDataLen = 4;
    log.items = { item };
    sys.dataLogs = { log };
}

} // namespace PanelRun
