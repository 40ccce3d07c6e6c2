// A reference project compiled at a fixed time: one digest per compile file.
// A change of any byte of any file shows here; when a layout changes on
// purpose, the table is updated with the printed digests.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "editor/zuddrawscene.h"
#include "items/qelipsebasicitem.h"
#include "items/qrectbasicitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QPen>
#include <QTemporaryDir>
#include <QtTest>

// Compiles a small project from fixed input and compares the SHA-1 of each output file with a
// stored table. It shows that something changed and in which file, but not what; the tests of the
// single files give the detail.
class TestGolden : public QObject
{
    Q_OBJECT
private slots:
    void referenceProject()
    {
        // Alarms, a recipe, a data collection and a transfer are all filled in, so that their
        // files hold real content and a change in how they are written alters a digest.
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Home");
        sys.sUserPWD = { "11", "22", "33", "44", "55", "66", "77", "88" };
        sys.bitAlarms.nReadLen = 2;
        sys.bitAlarms.messages.resize(2);
        sys.bitAlarms.messages[0].sText = QStringLiteral("Motor overload");
        // Both names are scenes of this project, so they can be resolved to screen numbers.
        sys.bitAlarms.jumpScreens = { "Home", "Detail" };
        RecipeRecord recipe;
        recipe.recipeNames = { "Summer", "Winter" };
        recipe.values = { { "1", "2", "3", "4" }, { "5", "6", "7", "8" } };
        recipe.elementNames = { "a", "b", "c", "d" };
        sys.recipes = { recipe };
        DataLogRecord log;
        log.items.resize(1);
        sys.dataLogs = { log };
        DataTransferRecord transfer;
        transfer.nDataLen = 4;
        sys.dataTransfers = { transfer };
        ProjectSettings settings;
        settings.vLinkPorts.clear();
        LinkPort port;
        port.sLinkName = QStringLiteral("COM1");
        port.nBaudRate = 19200;
        ProtocolInfo p;
        p.sMaker = QStringLiteral("MODBUS");
        p.sModel = QStringLiteral("Modbus_RTU");
        p.nStation = 2;
        port.vProtocols = { p };
        settings.vLinkPorts = { port };

        ZudDrawScene home, detail;
        home.m_name = QStringLiteral("Home");
        home.m_number = QStringLiteral("0");
        home.setSceneRect(0, 0, 800, 480);
        home.m_backMode = 0;
        home.m_backStyle = 1;
        home.m_backColor = QColor(30, 60, 90);
        auto* r = new QRectBasicItem(QRectF(40, 40, 300, 200));
        r->setBrush(QColor(240, 240, 0));
        r->setPen(QPen(Qt::black, 2));
        home.addSceneItem(r, 1);
        detail.m_name = QStringLiteral("Detail");
        detail.m_number = QStringLiteral("1");
        detail.setSceneRect(0, 0, 800, 480);
        auto* e = new QElipseBasicItem(QRectF(100, 100, 400, 250));
        e->setBrush(QColor(0, 120, 255));
        e->setPen(Qt::NoPen);
        detail.addSceneItem(e, 1);

        QTemporaryDir dir;
        QFile project(dir.filePath("reference.pnw"));
        QVERIFY(project.open(QIODevice::WriteOnly));
        // The content is the same in each run, 1800 bytes, as the compile is given this file too.
        project.write(QByteArray("reference project\n").repeated(100));
        project.close();
        CompileFolder folder(dir.path());
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.projectFile = project.fileName();
        ctx.model.Device = 1;
        // Without a fixed time the clock would be an input of the compile, and digests of files
        // that carry the time would differ from run to run.
        ctx.fixedTime = QDateTime(QDate(2026, 6, 1), QTime(12, 0, 0));
        QStringList messages;
        ctx.message = [&messages](const QString& t, MSG_TYPE k) {
            messages << QString::number(k) + ":" + t;
        };
        QVERIFY2(CompileSession::compileHere(ctx, { &home, &detail }, {}),
            qPrintable(messages.join('\n')));

        // The included file supplies the rows of this initialiser, a file name and its digest
        // each, in the form that the table below is printed in.
        const QMap<QString, QString> expected = {
#include "golden_digests.inc"
        };
        QMap<QString, QString> actual;
        // The directory is listed instead of a set list of names, so a file that is new or no
        // longer written also makes the maps differ.
        const QStringList files = QDir(folder.compileDir()).entryList(QDir::Files, QDir::Name);
        for (const QString& name : files) {
            QFile f(folder.path(name));
            QVERIFY(f.open(QIODevice::ReadOnly));
            actual.insert(name,
                QString::fromLatin1(
                    QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha1).toHex()));
        }
        // Builds rows ready to paste into the digest table. QMap iterates in key order, so the
        // rows stay sorted by file name and a change of one file alters one row.
        QString table;
        for (auto it = actual.cbegin(); it != actual.cend(); ++it)
            table += QStringLiteral("    { \"%1\", \"%2\" },\n").arg(it.key(), it.value());
        QVERIFY2(actual == expected, qPrintable(QStringLiteral("digests now:\n") + table));
    }
};

// The scenes and their shapes need a GUI application, which this macro creates.
QTEST_MAIN(TestGolden)
#include "tst_golden.moc"
