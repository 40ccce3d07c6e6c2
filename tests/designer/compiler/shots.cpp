// Not a test: pictures of the message pane after a compile with a warning and
// an error row, and of the system property dialog. Argument: output folder.
#include "../shared/stagedprogram.h"
#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "app/startup.h"
#include "app/systempropertydialog.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/scriptreferences.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QApplication>
#include <QDir>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// A numeric display of the panel's word 10 that reaches past the right edge
// of the screen.
DataDisplayItem* displayBeyondTheEdge()
{
    auto* d = new DataDisplayItem;
    d->createTextChild(QRectF(0, 0, 120, 40), QStringLiteral("12345"), 24);
    ValueBaseAttr n;
    n.monitorAddr.setDefault(true);
    n.monitorAddr.sText = QStringLiteral("LW10");
    n.monitorAddr.sNumber = QStringLiteral("10");
    n.sMonitorAddr = n.monitorAddr.sText;
    n.nTotalDigits = 5;
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("255+255+255");
    d->setNumericAttr(n);
    d->setPos(760, 300);
    return d;
}

} // namespace

int main(int argc, char** argv)
{
    useStagedProgramFolder();
    QApplication app(argc, argv);
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath();
    QDir().mkpath(out);
    bEnglishUi = 1;
    MainWindow window;
    window.resize(1280, 800);
    window.show();

    // A compile with one control beyond the screen edge (a warning) and a
    // start screen that no longer exists (an error).
    SystemParameters sys;
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    sys.sFirstScene = QStringLiteral("Deleted screen");
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    ZudDrawScene scene;
    scene.m_name = QStringLiteral("Main");
    scene.setSceneRect(0, 0, 800, 480);
    scene.addSceneItem(displayBeyondTheEdge(), 1);
    QTemporaryDir dir;
    CompileFolder folder(dir.path());
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.projectFile = QDir(dir.path()).filePath("demo.pnw");
    QFile project(ctx.projectFile);
    project.open(QIODevice::WriteOnly);
    project.write("demo");
    project.close();
    ctx.message = [&window](const QString& text, MSG_TYPE kind) {
        window.messages().MessageOut(text, kind);
    };
    window.messages().MessageOut(QStringLiteral("Start Compile..."), MSG_NORMAL);
    // The start screen error stops the compile after the system file; compile
    // the screen with a good start screen first to show its warning.
    sys.sFirstScene = QStringLiteral("Main");
    CompileSession::compileHere(ctx, { &scene }, {});
    window.messages().MessageOut(QStringLiteral("Start Compile..."), MSG_NORMAL);
    sys.sFirstScene = QStringLiteral("Deleted screen");
    CompileSession::compileHere(ctx, { &scene }, {});

    // The pane's one column as wide as the dock, no row selected, for reading.
    window.messages().table()->horizontalHeader()->setStretchLastSection(true);
    window.messages().table()->clearSelection();
    window.messages().table()->setCurrentCell(-1, -1);
    QTimer::singleShot(500, [&]() {
        window.grab().save(QDir(out).filePath("message-pane.png"));
        // The checks before a compile: broken macro references as red rows.
        window.messages().table()->setRowCount(0);
        ProjectSettings refs;
        refs.initMacros.append({ QStringLiteral("StartUp"), QString() });
        ScreenScript bound;
        bound.scriptName = QStringLiteral("Pump");
        scene.m_scripts.append(bound);
        CompileScript draft;
        draft.name = QStringLiteral("Pump");
        const auto rows = ScriptReferences::check(refs, { &scene }, { draft }, true);
        for (int i = 0; i < rows.size(); ++i)
            window.messages().insertErrorRow(
                i, rows.at(i).text, window.sceneAt(rows.at(i).scene), rows.at(i).item);
        window.messages().table()->clearSelection();
        window.grab().save(QDir(out).filePath("check-rows.png"));
        SystemParameters record;
        record.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        record.sFirstScene = QStringLiteral("Main");
        ProjectSettings ps;
        SystemPropertyDialog dialog(&window, record, ps, nullptr, {}, { "Main", "Second" });
        QTimer::singleShot(300, [&]() {
            dialog.grab().save(QDir(out).filePath("system-property-dialog.png"));
            dialog.reject();
        });
        dialog.exec();
        app.quit();
    });
    return app.exec();
}
