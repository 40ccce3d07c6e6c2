// The checks of a compile start, and the control records of the screen pass
// through the control writer lookup.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/projectchecks.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// A control of a kind: a group with one rectangle child.
class KindControl : public QItemGroup
{
public:
    KindControl(int kind, const QRectF& rect)
        : m_kind(kind)
    {
        auto* r = new QRectBasicItem(rect);
        r->setBrush(QColor(90, 200, 90));
        addToGroup(r);
    }
    int kindId() const override { return m_kind; }
    QString displayName() const override { return QStringLiteral("Kind%1").arg(m_kind); }
    QGraphicsItem* Clone() override { return nullptr; }
    int m_kind;
};

struct Project
{
    SystemParameters sys;
    ProjectSettings settings;
    QVector<ZudDrawScene*> scenes;
    Project()
    {
        sys.sFirstScene = QStringLiteral("S0");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        settings.vLinkPorts.clear();
        settings.nLanguageCount = 2;
    }
    ~Project() { qDeleteAll(scenes); }
    ZudDrawScene* add(int kind, int controls = 0, int controlKind = 10)
    {
        auto* s = new ZudDrawScene;
        s->m_name = QStringLiteral("S%1").arg(scenes.size());
        s->m_sceneKind = qint8(kind);
        s->setSceneRect(0, 0, 800, 480);
        for (int i = 0; i < controls; ++i)
            s->addSceneItem(
                new KindControl(controlKind, QRectF(8 * (i % 90), 10 * (i / 90), 6, 6)), i);
        scenes.append(s);
        return s;
    }
    ProjectCheckResult check(int maxControl = 10)
    {
        return ProjectChecks::run(scenes, sys, settings, maxControl, true);
    }
};

} // namespace

class TestProjectChecks : public QObject
{
    Q_OBJECT
private slots:
    void cleanup() { ControlKinds::remove(12); }

    void sceneCount()
    {
        Project p;
        for (int i = 0; i < 200; ++i)
            p.add(0);
        QVERIFY(p.check().ok);
        p.add(1);
        const auto r = p.check();
        QVERIFY(!r.ok);
        QCOMPARE(r.text, QStringLiteral("Only 200 screens and windows are supported at most."));
    }

    void controlsPerScene_data()
    {
        QTest::addColumn<int>("sceneKind");
        QTest::addColumn<int>("controls");
        QTest::addColumn<int>("maxControl");
        QTest::addColumn<QString>("text");
        QTest::newRow("screen at its limit") << 0 << 10 << 10 << "";
        QTest::newRow("screen over")
            << 0 << 11 << 10
            << "[ S1 ]screen can't have more than 10 items,please delete some item";
        QTest::newRow("unknown model")
            << 0 << 1 << 0 << "[ S1 ]screen can't have more than 0 items,please delete some item";
        QTest::newRow("window of 100") << 1 << 100 << 0 << "";
        QTest::newRow("window of 101")
            << 1 << 101 << 500
            << "[ S1 ]window can't have more than 100 items,please delete some item";
        QTest::newRow("keyboard unlimited") << 2 << 50 << 0 << "";
    }

    void controlsPerScene()
    {
        QFETCH(int, sceneKind);
        QFETCH(int, controls);
        QFETCH(int, maxControl);
        QFETCH(QString, text);
        Project p;
        p.add(0);
        p.add(sceneKind, controls);
        const auto r = p.check(maxControl);
        QCOMPARE(r.ok, text.isEmpty());
        QCOMPARE(r.text, text);
        if (!r.ok)
            QCOMPARE(r.sceneIndex, 1);
    }

    void staticTextCountsWithLanguages()
    {
        Project p;
        p.settings.nLanguageCount = 1;
        p.add(0, 1, 28);
        QVERIFY(p.check(0).ok); // one language, no show control: drawn into the background
        p.settings.nLanguageCount = 2;
        QVERIFY(!p.check(0).ok);
    }

    void dataAndAlarmControls_data()
    {
        QTest::addColumn<QList<int>>("kinds");
        QTest::addColumn<bool>("recipe");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("history without data log")
            << QList<int> { 32 } << false << int(ProjectCheckResult::Information)
            << "Data collection is not established, and historical data displays and historical "
               "trend graphs cannot be used. Please delete and retry.";
        QTest::newRow("two recipe tables, no recipe")
            << QList<int> { 30, 30 } << false << int(ProjectCheckResult::Critical)
            << "The recipe does not exist, please delete the formula display!";
        QTest::newRow("two recipe tables")
            << QList<int> { 30, 30 } << true << int(ProjectCheckResult::Critical)
            << "There can only be 1 recipe display, there are 2 in this configuration. Please "
               "delete the excess recipe displays";
        QTest::newRow("alarm controls without alarms")
            << QList<int> { 20, 18 } << false << int(ProjectCheckResult::Warning)
            << "Both bit alarm and condition alarm do not exist. Please delete the  Alarm display "
               "History alarm display control";
    }

    void dataAndAlarmControls()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(bool, recipe);
        Project p;
        ZudDrawScene* s = p.add(0);
        for (int i = 0; i < kinds.size(); ++i)
            s->addSceneItem(new KindControl(kinds.at(i), QRectF(50 * i, 0, 20, 20)), i);
        if (recipe)
            p.sys.recipes.append(RecipeRecord());
        const auto r = p.check(50);
        QVERIFY(!r.ok);
        QTEST(int(r.box), "box");
        QTEST(r.text, "text");
    }

    void startScreens()
    {
        Project p;
        p.add(0);
        p.add(1);
        p.sys.bInitScene = 1;
        p.sys.sInitScene = QStringLiteral("S1"); // a window: not a screen
        p.sys.bScreensaver = 1;
        p.sys.sScreensaver = QStringLiteral("s0"); // case-sensitive here
        QStringList errors;
        QVERIFY(!ProjectChecks::checkStartScreens(p.scenes, p.sys, &errors));
        QCOMPARE(errors.size(), 2);
        p.sys.sInitScene = QStringLiteral("S0");
        p.sys.sScreensaver = QStringLiteral("S0");
        errors.clear();
        QVERIFY(ProjectChecks::checkStartScreens(p.scenes, p.sys, &errors));
    }

    // Each control gets its 640-byte record through its kind's writer, with
    // its picture's place and size in the header; a kind without a writer
    // fails the compile by name instead of leaving a hole in the records.
    void controlRecordsThroughTheirWriters()
    {
        Project p;
        ZudDrawScene* s = p.add(0);
        s->addSceneItem(new KindControl(12, QRectF(10, 10, 100.4, 50.6)), 1);
        s->addSceneItem(new KindControl(12, QRectF(300, 10, 40, 20)), 2);
        ControlKind writer;
        writer.code = 12;
        writer.create = [] { return new KindControl(12, QRectF(0, 0, 10, 10)); };
        writer.compileRecord = [](QGraphicsItem*, const ControlCompileInput& in) {
            QByteArray r(640, '\0');
            r[0] = 12;
            r[1] = char(in.screenIndex);
            r[2] = char(in.ordinal);
            return r;
        };
        QVERIFY(ControlKinds::add(writer));
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        CompileContext ctx;
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.folder = &folder;
        ctx.model.Device = 1;
        ctx.projectFile = dir.filePath("p.pnw");
        QFile project(ctx.projectFile);
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("project");
        project.close();
        QStringList messages;
        ctx.message
            = [&](const QString& t, MSG_TYPE k) { messages << QString::number(k) + ":" + t; };
        QVERIFY2(CompileSession::compileHere(ctx, p.scenes, {}), qPrintable(messages.join('\n')));
        QFile f(folder.path("ControlPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray c = f.readAll();
        QCOMPARE(c.size(), 1280);
        QCOMPARE(int(c.at(2)), 0);
        QCOMPARE(qFromLittleEndian<quint32>(c.constData() + 12), 0u);
        // 100.4 x 50.6 (and the pen) becomes a whole-pixel picture
        const quint32 first = qFromLittleEndian<quint32>(c.constData() + 16);
        QVERIFY(first > 0);
        QCOMPARE(qFromLittleEndian<quint32>(c.constData() + 640 + 12), first);
        QFile sheet(folder.path("SheetPara.dat"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QByteArray r = sheet.readAll();
        QCOMPARE(int(r.at(2)), 2);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 68),
            qint32(first + qFromLittleEndian<quint32>(c.constData() + 640 + 16)));
        QFile len(folder.path("PicLenPara.dat"));
        QVERIFY(len.open(QIODevice::ReadOnly));
        const QByteArray l = len.readAll();
        QCOMPARE(l.size(), 2400 + 24);
        QCOMPARE(qFromLittleEndian<qint32>(l.constData() + 1600), 2);

        ControlKinds::remove(12);
        messages.clear();
        QVERIFY(!CompileSession::compileHere(ctx, p.scenes, {}));
        QVERIFY(messages.contains(
            "2:[ S0 ] the control Kind12 has no compiled form, compilation failed"));
    }
};

QTEST_MAIN(TestProjectChecks)
#include "tst_projectchecks.moc"
