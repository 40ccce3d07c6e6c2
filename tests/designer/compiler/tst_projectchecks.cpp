// The checks of a compile start, and the control records of the screen pass
// through the control writer lookup.
#include "../shared/kindstandin.h"
#include "base/apppaths.h"
#include "base/uilanguage.h"
#include "compiler/addresscheck.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/picturebook.h"
#include "compiler/projectchecks.h"
#include "compiler/screencompiler.h"
#include "compiler/scriptreferences.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/addrlibrary.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <memory>
#include <vector>

namespace {

// A control of a kind: a group with one rectangle child.
class KindControl : public QItemGroup
{
public:
    // The rectangle gives the group its bounds and something to draw; without it there would be no
    // picture to size.
    KindControl(int kind, const QRectF& rect)
        : m_kind(kind)
    {
        auto* r = new QRectBasicItem(rect);
        r->setBrush(QColor(90, 200, 90));
        addToGroup(r);
    }
    int kindId() const override { return m_kind; }
    // The messages expected in the tests name a control by this text, for example "Kind12" in
    // "Main-Kind12".
    QString displayName() const override { return QStringLiteral("Kind%1").arg(m_kind); }
    QGraphicsItem* Clone() override { return nullptr; }
    int m_kind;
};

// A control that runs the macro it names: 1 built, 0 not built, -1 missing.
class MacroControl : public KindControl
{
public:
    MacroControl(const QString& macro, int state)
        : KindControl(10, QRectF(0, 0, 20, 20))
        , m_macro(macro)
        , m_state(state)
    {
    }
    // Reports the state it was given, whatever the list of scripts says. A test can thus ask for
    // "missing" without arranging the scripts to match.
    int scriptReference(QString& name) override
    {
        name = m_macro;
        return m_state;
    }
    QString m_macro;
    int m_state;
};

// A control whose look follows the state it is put in; it logs the calls.
class StatefulControl : public KindControl
{
public:
    // The log belongs to the test and is shared by its controls, so it has to outlive the scene.
    // The kind at the start of an entry tells the controls' calls apart.
    StatefulControl(int kind, const QRectF& rect, QStringList* log)
        : KindControl(kind, rect)
        , m_log(log)
    {
    }
    // Logged with P, the call below with A. In picturesPerState a ShowLook step arrives here and a
    // ShowState step arrives at setStateAndLanguage, so the letter shows which of the two was
    // carried out.
    void setState(int state, int language) override
    {
        *m_log << QStringLiteral("%1:P%2.%3").arg(m_kind).arg(state).arg(language);
    }
    void setStateAndLanguage(int state, int language) override
    {
        *m_log << QStringLiteral("%1:A%2.%3").arg(m_kind).arg(state).arg(language);
    }
    int currentState() const override { return 0; }
    QStringList* m_log;
};

// A control that acts on one scene.
class AimedControl : public KindControl
{
public:
    // Scene name and target are plain members because the sceneReferences function registered in
    // sceneTargetsChecked hands out a pointer to the name.
    AimedControl(const QString& scene, SceneReference::Target target)
        : KindControl(12, QRectF(10, 10, 40, 20))
        , m_scene(scene)
        , m_target(target)
    {
    }
    QString m_scene;
    SceneReference::Target m_target;
};

// A small project that the tests fill scene by scene. It owns its scenes through raw pointers and
// deletes them at the end, so it must not be copied.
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
    // Names a scene by its place: the first is S0, the next S1. Kind 0 is a screen, 1 a window and
    // 2 a keyboard. Controls go in rows of 90, 8 pixels apart: number 95 stands at x 40, y 10. The
    // last of a row ends at x 718, inside the 800 pixels of the scene.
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
    // The limit of 10 controls is the test's own choice and stands for what a panel model allows;
    // the messages are asked for in English.
    ProjectCheckResult check(int maxControl = 10)
    {
        return ProjectChecks::run(scenes, sys, settings, maxControl, true);
    }
};

// The project's scenes compiled into a folder of their own; the messages as
// "level:text".
struct Compile
{
    // Declared before folder, which is built from its path, and removed after it.
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    CompileContext ctx;
    QStringList messages;

    // Can be called again for the same project. Messages pile up over the runs, so a test that
    // looks at the second run clears them in between.
    bool run(Project& p)
    {
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.folder = &folder;
        ctx.model.Device = 1;
        ctx.projectFile = dir.filePath("p.pnw");
        QFile project(ctx.projectFile);
        // A project file that cannot be written gives false with no message at all, which tells it
        // from a compile that failed with a reason.
        if (!project.open(QIODevice::WriteOnly) || project.write("project") < 0)
            return false;
        project.close();
        // The number in front is the message kind: the tests below expect 1 for a warning and 2
        // for the error that fails a compile, and skip 0.
        ctx.message
            = [this](const QString& t, MSG_TYPE k) { messages << QString::number(k) + ":" + t; };
        return CompileSession::compileHere(ctx, p.scenes, {});
    }
};

} // namespace

// Most tests build a Project by hand, run one check and compare the full texts, so a changed
// wording fails here. The registry of control kinds, the address provider, the program folder and
// the interface language are shared by the whole process. A test that changes one of them has to
// put it back, or the tests after it see the change.
class TestProjectChecks : public QObject
{
    Q_OBJECT
private slots:
    void scriptReferences()
    {
        Project p;
        ZudDrawScene* s0 = p.add(0);
        ZudDrawScene* s1 = p.add(1);
        CompileScript built, draft;
        // built is marked as compiled and draft is not. Together with names that are in neither,
        // they give the three answers a reference can have: fine, not compiled, does not exist.
        built.name = QStringLiteral("ok");
        built.compiled = true;
        draft.name = QStringLiteral("draft");
        const QVector<CompileScript> scripts = { built, draft };
        // Nothing referenced: no row.
        QVERIFY(ScriptReferences::check(p.settings, p.scenes, scripts, true).isEmpty());
        QVERIFY(ScriptReferences::check(p.settings, p.scenes, {}, true).isEmpty());

        // The first entry passes and leaves no row, so the expected texts start with gone.
        p.settings.initMacros = { { "ok", "" }, { "gone", "" }, { "draft", "" } };
        GlobalMacroInfo g1, g2;
        g1.sScript = QStringLiteral("Draft"); // names compare with case
        g2.sScript = QStringLiteral("draft");
        p.settings.globalMacros = { g1, g2 };
        ScreenScript a, b;
        a.scriptName = QStringLiteral("draft");
        b.scriptName = QStringLiteral("none");
        // The scripts of the window itself. They are reported before the controls of the same
        // window.
        s1->m_scripts = { a, b };
        auto* good = new MacroControl("ok", 1);
        auto* unbuilt = new MacroControl("draft", 0);
        auto* missing = new MacroControl("lost", -1);
        s0->addSceneItem(good, 1);
        s0->addSceneItem(unbuilt, 2);
        s1->addSceneItem(missing, 1);
        // A control inside a group is the control it is to the panel: checked
        // too, where the group stands in the stacking.
        auto* outer = new KindControl(100, QRectF(300, 300, 10, 10));
        auto* inner = new MacroControl("inner", -1);
        outer->addToGroup(inner);
        s1->addSceneItem(outer, 2);

        // The rows come as init macros, then global macros, then scene by scene. Within S1 the
        // group added with 2 is reported before the control added with 1, so "inner" stands ahead
        // of "lost".
        const QVector<ScriptReferences::Row> rows
            = ScriptReferences::check(p.settings, p.scenes, scripts, true);
        QStringList texts;
        for (const auto& r : rows)
            texts << r.text;
        QCOMPARE(texts,
            QStringList({ "error:the init macro refers to the macro gone, which does not exist",
                "error:the init macro refers to the macro draft, which is not compiled",
                "error:a global macro refers to the macro Draft, which does not exist",
                "error:a global macro refers to the macro draft, which is not compiled",
                "error:S0-Kind10: the script draft it refers to is not compiled",
                "error:screen S1 refers to the script draft, which is not compiled",
                "error:screen S1 refers to the script none, which does not exist",
                QString::fromUtf8(
                    "error:S1-Kind10: the script \u201cinner\u201d it refers to does not exist"),
                QString::fromUtf8(
                    "error:S1-Kind10: the script \u201clost\u201d it refers to does not exist") }));
        QCOMPARE(rows.at(4).item, unbuilt);
        QCOMPARE(rows.at(4).scene, 0);
        // The row points at the control inside, not at the group around it, so a jump from the
        // message lands on the control that holds the reference.
        QCOMPARE(rows.at(7).item, inner);
        QCOMPARE(rows.at(8).item, missing);
        QCOMPARE(rows.at(8).scene, 1);
        QCOMPARE(rows.at(5).scene, 1);
        // A row about the window's own script has a scene but no item.
        QVERIFY(!rows.at(5).item);
        // A row about the project also carries scene 0, the same value as a row about S0, so the
        // number alone does not tell the two apart.
        QCOMPARE(rows.at(0).scene, 0);
        // The language changes the texts but not the order or the number of rows, so the same
        // indexes are used again.
        const auto chinese = ScriptReferences::check(p.settings, p.scenes, scripts, false);
        QCOMPARE(chinese.at(8).text, QString::fromUtf8("错误：S1-Kind10引用的脚本“lost”不存在"));
        QCOMPARE(
            chinese.at(4).text, QString::fromUtf8("错误：S0-Kind10引用了未编译通过的脚本draft"));
        QCOMPARE(chinese.at(0).text, QString::fromUtf8("错误：初始化宏引用的宏指令 gone 不存在"));
    }

    // QtTest calls this after each test function and each data row, also when a check failed and
    // left the function early. Kind 12 is registered anew in every row of sceneTargetsChecked, so
    // it has to be gone by then.
    void cleanup() { ControlKinds::remove(12); }

    // A valid PLC address whose address library is missing from the program
    // folder: the compile's row names the library and the folder, not an
    // input error; with the library back the address passes.
    void addressCheckNamesAMissingLibrary()
    {
        const int wasEnglish = bEnglishUi;
        bEnglishUi = 1;
        // One port with one protocol named "MB". The address below refers to it by the name in
        // brackets, so the connection itself is in order and the library is what remains to fail.
        AddressContext::setProvider([] {
            AddressContext c;
            c.addrRange = 65535;
            LinkPort port;
            port.sLinkName = "COM1";
            ProtocolInfo p;
            p.sName = "MB";
            p.sMaker = "MODBUS";
            p.sModel = "Modbus_RTU";
            p.nStation = 1;
            port.vProtocols = { p };
            c.ports = { port };
            return c;
        });
        AddrInfo a;
        a.sText = "[MB]0X1";
        a.nSource = 1;
        a.sConnection = "MB";
        a.sArea = "0X";
        a.sNumber = "1";
        KindControl control(12, QRectF(0, 0, 10, 10));
        AddressCheck::Input in;
        in.sceneNames = { "Main" };
        in.addrRange = 65535;
        // The real checks are plugged in here, unlike in addressCheck, where a small function
        // decides what is valid.
        in.valid = isAddressCheckRightInCompile;
        in.libraryFault = addressLibraryFault;
        in.records = { { &control, 0, { { &a, "Bit addr", 0 } } } };
        // The counterpart of the run below: the same input passes while the library is found, so
        // the later row can be put down to the folder.
        QVERIFY(AddressCheck::run(in).rows.isEmpty());

        QTemporaryDir empty;
        // The reset follows the change of folder here and again on the way back, so that the
        // library is looked for in the folder now set.
        AppPaths::setProgramDirOverride(empty.path());
        AddrLibrary::resetForTests();
        // Read while the override is in force, because the expected message names this folder.
        const QString folder = AppPaths::programDir();
        const AddressCheck::Result r = AddressCheck::run(in);
        // Everything goes back before the result is compared, since a failing QCOMPARE leaves the
        // function at once.
        AppPaths::setProgramDirOverride(QString());
        AddrLibrary::resetForTests();
        AddressContext::setProvider({});
        bEnglishUi = wasEnglish;
        QCOMPARE(r.rows.size(), 1);
        QCOMPARE(r.rows.at(0).text,
            "error:Main-Kind12: Bit addr: the address library Common.so is missing from the "
            "program folder "
                + folder);
    }

    void addressCheck()
    {
        // Fills the text and the parsed parts separately, so a test can make them disagree: "lw5"
        // gets the default area LB and number 0.
        const auto addr = [](const char* text, int source = 0, const char* number = "0",
                              const char* area = "LB") {
            AddrInfo a;
            a.sText = QString::fromUtf8(text);
            a.nSource = quint8(source);
            a.sNumber = QString::fromUtf8(number);
            a.sArea = QString::fromUtf8(area);
            return a;
        };
        AddrInfo good = addr("LW1", 0, "1", "LW");
        AddrInfo big = addr("LW70000", 0, "70000", "LW");
        AddrInfo lw5 = addr("lw5");
        AddrInfo plc = addr("[Fx]D9", 1, "9", "D");
        AddrInfo status = addr("[Fx]32CV1", 1, "1", "32CV");
        AddrInfo empty = addr("");
        AddrInfo sysBad = addr("xx", 0, "x", "LB");
        KindControl control(12, QRectF(0, 0, 10, 10));
        AddressCheck::Input in;
        in.sceneNames = { "Main", "Second" };
        in.modelText = QStringLiteral("PW070");
        in.addrRange = 65535;
        in.protocolModels = { "Modbus_RTU", "Mitsubishi_Fx3U" };
        // Accepts two texts and refuses the others. The wording of a row therefore comes from
        // AddressCheck, which has to tell a too large number from a plain input error.
        in.valid = [](const QString& text, int) { return text == "LW1" || text == "[Fx]32CV1"; };
        // The number after the control is its scene: 1 is "Second", while 7 is past the two names
        // and gives "Screen". A null control stands for the project's own settings. The number
        // that closes a field is 1 for a word address and 0 for a bit address.
        in.records = {
            { &control, 1,
                { { &good, "-a", 1 }, { &big, "-b", 1 }, { &lw5, "-c", 0 }, { &plc, "-d", 1 },
                    { &empty, "-e", 1 } } },
            { &control, 7, { { &empty, "-f", 0 } } },
            { nullptr, 0,
                { { &status, "HMI state - current screen number addr", 1 }, { &sysBad, "-g", 0 },
                    { &empty, "-h", 0 } } },
        };
        const AddressCheck::Result r = AddressCheck::run(in);
        QStringList texts;
        for (const auto& row : r.rows)
            texts << row.text;
        // "-a" passes and has no row. An empty address joins its label without a colon, as in
        // "Second-Kind12-e", where a wrong one reads "Second-Kind12: -c". The current screen
        // address gets a row although valid accepts it, because a Mitsubishi_Fx3U is among the
        // protocols.
        QCOMPARE(texts,
            QStringList({ "error:Second-Kind12: PW070 model, -b maximum value cannot exceed: 65535",
                "error:Second-Kind12: -c Input error", "error:Second-Kind12: -d Input error",
                "error:Second-Kind12-e Input error", "error:Screen-Kind12-f Input error",
                "error:Project Manager -: HMI state - current screen number addr Input error",
                "error:Project Manager -: -g Input error",
                "error:Project Manager --h Input error" }));
        QCOMPARE(r.rows.at(0).item, &control);
        QCOMPARE(r.rows.at(0).scene, 1);
        QVERIFY(!r.rows.at(5).item);
        // lw5 in a bit field: the record now says LW 5, and the project changed.
        QVERIFY(r.changed);
        QCOMPARE(lw5.bWord, quint8(1));
        QCOMPARE(lw5.sArea, QStringLiteral("LW"));
        QCOMPARE(lw5.sNumber, QStringLiteral("5"));
        QCOMPARE(big.sNumber, QStringLiteral("70000")); // no repair above the limit
        QCOMPARE(plc.bWord, quint8(1)); // a PLC record takes the field's kind
        // Without a refusing model the status address passes; all valid: no row.
        in.protocolModels = { "Modbus_RTU" };
        in.records
            = { { nullptr, 0, { { &status, "HMI state - current screen number addr", 1 } } } };
        QVERIFY(AddressCheck::run(in).rows.isEmpty());
        in.english = false;
        // Neither address is repaired, an empty one and one above the limit, so changed stays
        // false at the end. The flag belongs to one run and does not carry over from the first.
        in.records = { { nullptr, 0, { { &empty, "-h", 0 }, { &big, "-b", 1 } } } };
        const auto zh = AddressCheck::run(in);
        QCOMPARE(zh.rows.at(0).text, QString::fromUtf8("错误：工程管理器 --h输入有误"));
        QCOMPARE(zh.rows.at(1).text,
            QString::fromUtf8("错误：工程管理器 -: PW070型号, -b值最大不能超过: 65535"));
        QVERIFY(!zh.changed);
    }

    // Each control gets one picture per state or language that its kind
    // shows; the record's header holds where its pictures start and their bytes.
    void picturesPerState()
    {
        Project p; // two languages
        ZudDrawScene* s = p.add(0);
        QStringList log;
        const QRectF flowRect(300, 300, 40, 20);
        // Two pixels of growth do not fit to the left of x 1, so this picture keeps the control's
        // own size. The next one is far from the edges and grows.
        s->addSceneItem(new StatefulControl(18, QRectF(1, 100, 30, 30), &log), 1); // no growth
        s->addSceneItem(new StatefulControl(18, QRectF(100, 100, 30, 30), &log), 2); // grown
        s->addSceneItem(new StatefulControl(21, flowRect, &log), 3); // flow block: 3 phases
        s->addSceneItem(new StatefulControl(30, QRectF(500, 10, 30, 30), &log), 4); // slot only
        s->addSceneItem(new StatefulControl(51, QRectF(600, 10, 30, 30), &log), 5); // own plan
        ControlKind wheel;
        wheel.code = 51;
        wheel.create = []() -> QGraphicsItem* { return nullptr; };
        wheel.compileRecord
            = [](QGraphicsItem*, const ControlCompileInput&) { return QByteArray(640, '\0'); };
        // Three looks in the last language: with two languages that is index 1, logged as P0.1,
        // P1.1 and P2.1. There is no restore step, so no fourth call follows. The pictures are
        // stored as three but counted as one.
        wheel.imagePlan = [](QGraphicsItem*, const ImagePlanInput& in) {
            ImagePlan plan;
            for (int e = 0; e < 3; ++e)
                plan.steps << ImageStep { ImageStep::ShowLook, e, in.languages - 1 }
                           << ImageStep { ImageStep::Render, 0, 0 };
            plan.counted = 1;
            return plan;
        };
        // The kinds stand in for real ones only for this compile.
        QList<ControlKind> setAside;
        for (int kind : { 18, 21, 30, 51 }) {
            // The entry is copied before the kind is removed, since the pointer from find cannot
            // be relied on after that.
            if (const ControlKind* real = ControlKinds::find(kind))
                setAside << *real;
            ControlKinds::remove(kind);
        }
        QVERIFY(ControlKinds::add(wheel));
        // The plans of the alarm display (one grown picture per
        // language), the flow block (its three phases) and the recipe table
        // (a slot without pictures).
        const ImageStep render { ImageStep::Render, 0, 0 };
        // The three kinds share this loop and differ by the captured number, taken by value
        // because the plan runs long after the loop variable is gone. Kind 30 matches neither
        // branch and returns an empty plan.
        for (int kind : { 18, 21, 30 }) {
            ControlKind plain;
            plain.code = kind;
            plain.create = []() -> QGraphicsItem* { return nullptr; };
            plain.compileRecord = wheel.compileRecord;
            plain.imagePlan = [kind, render](QGraphicsItem*, const ImagePlanInput& in) {
                ImagePlan plan;
                if (kind == 18) {
                    plan.margin = 2;
                    for (int l = 0; l < in.languages; ++l)
                        plan.steps << ImageStep { ImageStep::ShowState, 0, l }
                                   << ImageStep { ImageStep::RenderGrown, 0, 0 };
                    // Puts the control back to the language being edited, so a compile does not
                    // leave it showing the last language.
                    plan.restore << ImageStep { ImageStep::ShowState, 0, in.currentLanguage };
                } else if (kind == 21) {
                    for (int phase = 0; phase < 3; ++phase)
                        plan.steps << ImageStep { ImageStep::ShowLook, phase, 0 } << render;
                    plan.restore << ImageStep { ImageStep::ShowLook, 0, 0 };
                }
                return plan;
            };
            QVERIFY(ControlKinds::add(plain));
        }
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        QVERIFY(folder.ensure());
        CompileContext ctx;
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.folder = &folder;
        PictureBook book;
        ScreenCompiler screens(ctx, p.scenes, {}, book);
        // Kept in a variable instead of checked at once: a failing check would leave the function
        // with the real kinds still set aside.
        const bool ok = screens.compileScene(0);
        const QList<QGraphicsItem*> order = s->compileOrder();
        for (int kind : { 18, 21, 30, 51 })
            ControlKinds::remove(kind);
        for (const ControlKind& real : setAside)
            ControlKinds::add(real);
        QVERIFY(ok);
        // Each kind's calls, in order (the controls come in compile order).
        const auto calls = [&log](const char* kind) {
            return log.filter(QRegularExpression(QStringLiteral("^") + kind + ":"));
        };
        // Two controls of this kind with three calls each: language 0, language 1, then the
        // restore to language 0.
        QCOMPARE(calls("18"),
            QStringList({ "18:A0.0", "18:A0.1", "18:A0.0", "18:A0.0", "18:A0.1", "18:A0.0" }));
        // The fourth entry is the restore to the first phase after the three pictures.
        QCOMPARE(calls("21"), QStringList({ "21:P0.0", "21:P1.0", "21:P2.0", "21:P0.0" }));
        QCOMPARE(calls("51"), QStringList({ "51:P0.1", "51:P1.1", "51:P2.1" }));
        QVERIFY(calls("30").isEmpty());
        // 2 + 2 + 3 + 0 + 3 pictures stored; the wheel counts as one.
        QCOMPARE(book.controlCount[0], 10);
        // 2 + 2 + 3 + 0 + 1, the wheel's three pictures taken as one; the book above counts the
        // same wheel with 3 and comes to 10.
        QCOMPARE(screens.pageImageCount(), 8);
        QCOMPARE(screens.pageControlCount(), 5);
        // The expected size of one picture: sides rounded to whole pixels, two bytes a pixel. A
        // rectangle of 40.4 by 20.6 counts as 40 by 21 and gives 1680 bytes.
        const auto bytes = [](QGraphicsItem* item, int margin) {
            const QRectF r = ScreenCompiler::pictureRect(item, margin);
            return quint32((int(r.width() + 0.5)) * (int(r.height() + 0.5)) * 2);
        };
        QCOMPARE(order.size(), 5);
        QFile f(folder.path("ControlPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray c = f.readAll();
        quint32 offset = 0;
        const QMap<int, int> pictures { { 18, 2 }, { 21, 3 }, { 30, 0 }, { 51, 3 } };
        QList<QGraphicsItem*> alarms;
        for (int i = 0; i < 5; ++i) {
            const int kind = static_cast<KindControl*>(order.at(i))->m_kind;
            if (kind == 18)
                alarms << order.at(i);
            // The pictures of one control lie together and those of the next follow without a gap,
            // so each start is the sum of the sizes before it. Kind 30 has size 0 and leaves the
            // start of its successor unchanged. The header holds the start at byte 12 and the size
            // at byte 16 of the record.
            const quint32 size = bytes(order.at(i), kind == 18 ? 2 : 0) * pictures.value(kind);
            QCOMPARE(qFromLittleEndian<quint32>(c.constData() + 640 * i + 12), offset);
            QCOMPARE(qFromLittleEndian<quint32>(c.constData() + 640 * i + 16), size);
            offset += size;
        }
        // The grown rectangle: 2 pixels on every side, only away from the edges.
        std::sort(alarms.begin(), alarms.end(), [](QGraphicsItem* a, QGraphicsItem* b) {
            return a->sceneBoundingRect().x() < b->sceneBoundingRect().x();
        });
        QCOMPARE(ScreenCompiler::pictureRect(alarms.at(1), 2).width(),
            alarms.at(1)->sceneBoundingRect().width() + 4);
        QCOMPARE(ScreenCompiler::pictureRect(alarms.at(0), 2), alarms.at(0)->sceneBoundingRect());
        QCOMPARE(screens.pageImageBytes(), qint64(offset));
    }

    void sceneCount()
    {
        // The limit is for screens and windows together: 200 screens pass, and a single window on
        // top is refused.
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
        QTest::addColumn<int>("controls"); // negative: that many in one group
        QTest::addColumn<int>("maxControl");
        QTest::addColumn<QString>("text");
        QTest::newRow("screen at its limit") << 0 << 10 << 10 << "";
        QTest::newRow("screen over")
            << 0 << 11 << 10
            << "[ S1 ]screen can't have more than 10 items, please delete some items";
        // The lower of the two limits holds: the model says 400, the panel takes 255, and 256
        // controls are one too many.
        QTest::newRow("a model claiming more than the panel holds")
            << 0 << 256 << 400
            << "[ S1 ]screen can't have more than 255 items, please delete some items";
        QTest::newRow("unknown model")
            << 0 << 1 << 0 << "[ S1 ]screen can't have more than 0 items, please delete some items";
        // Windows have a fixed limit that the model does not move: 100 pass with a model limit of
        // 0, and 101 fail in the next row with a limit of 500.
        QTest::newRow("window of 100") << 1 << 100 << 0 << "";
        QTest::newRow("window of 101")
            << 1 << 101 << 500
            << "[ S1 ]window can't have more than 100 items, please delete some items";
        QTest::newRow("keyboard unlimited") << 2 << 50 << 0 << "";
        // Grouped controls are the panel's controls as any.
        QTest::newRow("screen over, the controls grouped")
            << 0 << -11 << 10
            << "[ S1 ]screen can't have more than 10 items, please delete some items";
        QTest::newRow("window of 101, grouped")
            << 1 << -101 << 500
            << "[ S1 ]window can't have more than 100 items, please delete some items";
    }

    void controlsPerScene()
    {
        QFETCH(int, sceneKind);
        QFETCH(int, controls);
        QFETCH(int, maxControl);
        QFETCH(QString, text);
        Project p;
        // A plain screen goes first so that the scene under test is S1. Its index of 1 then
        // differs from 0, which a result that was never filled in might hold as well.
        p.add(0);
        ZudDrawScene* scene = p.add(sceneKind, qAbs(controls));
        if (controls < 0) {
            // Moves the controls into one group. Counted by its top-level items the scene would
            // now hold a single control and pass, so the expected refusal shows that the count
            // looks inside.
            auto* group = new KindControl(100, QRectF(790, 470, 4, 4));
            for (QGraphicsItem* item : scene->topLevelItems())
                group->addToGroup(item);
            scene->addSceneItem(group, -1);
        }
        const auto r = p.check(maxControl);
        QCOMPARE(r.ok, text.isEmpty());
        QCOMPARE(r.text, text);
        if (!r.ok)
            QCOMPARE(r.sceneIndex, 1);
    }

    void staticTextCountsWithLanguages()
    {
        // The limit of 0 makes the check fail as soon as one control counts, so the two results
        // tell directly whether the static text was counted.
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
        // The box is stored as an int, a type QtTest columns know without a registration of their
        // own.
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("history without data log")
            << QList<int> { 32 } << false << int(ProjectCheckResult::Information)
            << "Data collection is not established, and historical data displays and historical "
               "trend graphs cannot be used. Please delete and retry.";
        // Two faults at once: no recipe and one table too many. The missing recipe is what gets
        // reported, and the next row adds a recipe to reach the message about the excess.
        QTest::newRow("two recipe tables, no recipe")
            << QList<int> { 30, 30 } << false << int(ProjectCheckResult::Critical)
            << "The recipe does not exist, please delete the formula display!";
        QTest::newRow("two recipe tables")
            << QList<int> { 30, 30 } << true << int(ProjectCheckResult::Critical)
            << "There can only be 1 recipe display, there are 2 in this configuration. Please "
               "delete the excess recipe displays";
        // The kinds are added as 20, 18, yet the text names the display of kind 18 first. The
        // double space belongs to the expected text, which is compared character by character.
        QTest::newRow("alarm controls without alarms")
            << QList<int> { 20, 18 } << false << int(ProjectCheckResult::Warning)
            << "Both bit alarm and condition alarm do not exist. Please delete the  Alarm display "
               "History alarm display control";
    }

    void dataAndAlarmControls()
    {
        QFETCH(QList<int>, kinds);
        QFETCH(bool, recipe);
        // The kinds stand in with what a compile is to check of them.
        const struct
        {
            int code;
            ProjectNeed need;
            const char* english;
        } needs[] = {
            { 18, ProjectNeed::Alarms, "Alarm display" },
            { 20, ProjectNeed::Alarms, "History alarm display" },
            { 30, ProjectNeed::OneRecipeTable, "Recipe table" },
            { 32, ProjectNeed::DataLogs, "History data display" },
        };
        std::vector<std::unique_ptr<KindStandIn>> standIns;
        for (const auto& n : needs) {
            ControlKind kind = KindStandIn::like(n.code);
            kind.projectNeed = n.need;
            kind.englishName = n.english;
            kind.chineseName = n.english;
            kind.compileRecord
                = [](QGraphicsItem*, const ControlCompileInput&) { return QByteArray(640, '\0'); };
            standIns.push_back(std::make_unique<KindStandIn>(kind));
        }
        Project p;
        ZudDrawScene* s = p.add(0);
        for (int i = 0; i < kinds.size(); ++i)
            s->addSceneItem(new KindControl(kinds.at(i), QRectF(50 * i, 0, 20, 20)), i);
        if (recipe)
            p.sys.recipes.append(RecipeRecord());
        // With room for 50 controls the count cannot be the reason for a refusal.
        const auto r = p.check(50);
        QVERIFY(!r.ok);
        QTEST(int(r.box), "box");
        QTEST(r.text, "text");
    }

    void startScreens()
    {
        // S0 is a screen and S1 a window, which makes S1 a name that exists and is still wrong as
        // a start screen.
        Project p;
        p.add(0);
        p.add(1);
        p.sys.bInitScene = 1;
        p.sys.sInitScene = QStringLiteral("S1"); // a window: not a screen
        p.sys.bScreensaver = 1;
        p.sys.sScreensaver = QStringLiteral("s0"); // case-sensitive here
        QStringList errors;
        // Both faults are reported in one call; the check does not stop at the first. The list is
        // cleared before the next call whose texts are compared.
        QVERIFY(!ProjectChecks::checkStartScreens(p.scenes, p.sys, &errors, true));
        QCOMPARE(errors,
            QStringList({ "Project Manager: Display Settings: the start logo screen number is "
                          "wrong",
                "Project Manager: Display Settings: the screen saver screen number is wrong" }));
        errors.clear();
        QVERIFY(!ProjectChecks::checkStartScreens(p.scenes, p.sys, &errors, false));
        QCOMPARE(errors,
            QStringList({ QString::fromUtf8("工程管理器:显示设置 启动logo画面号错误"),
                QString::fromUtf8("工程管理器:显示设置 待机画面号错误") }));
        p.sys.sInitScene = QStringLiteral("S0");
        p.sys.sScreensaver = QStringLiteral("S0");
        errors.clear();
        QVERIFY(ProjectChecks::checkStartScreens(p.scenes, p.sys, &errors, true));
        QCOMPARE(p.sys.sInitScene, QStringLiteral("S0"));
        QCOMPARE(ProjectChecks::initialScreen(p.scenes, p.sys), QStringLiteral("S0"));
        // An empty initial screen starts the panel on the first screen;
        // windows do not count. The check leaves the project as it was.
        Project q;
        // A window first, so S0 is no candidate and the answer is S1, the first of the two
        // screens. The name in sFirstScene, which is S0 here, does not decide it.
        q.add(1);
        q.add(0);
        q.add(0);
        QVERIFY(ProjectChecks::checkStartScreens(q.scenes, q.sys, &errors, true));
        QCOMPARE(q.sys.sInitScene, QString());
        QCOMPARE(ProjectChecks::initialScreen(q.scenes, q.sys), QStringLiteral("S1"));
    }

    // Each control gets its 640-byte record through its kind's writer, with
    // its picture's place and size in the header; a writer that cannot build
    // the record fails the compile by name instead of leaving a hole in the
    // records.
    void controlRecordsThroughTheirWriters()
    {
        Project p;
        ZudDrawScene* s = p.add(0);
        s->addSceneItem(new KindControl(12, QRectF(10, 10, 100.4, 50.6)), 1);
        s->addSceneItem(new KindControl(12, QRectF(300, 10, 40, 20)), 2);
        ControlKind writer;
        writer.code = 12;
        writer.create = [] { return new KindControl(12, QRectF(0, 0, 10, 10)); };
        // Writes what it was told into the record: the screen's index and the control's number on
        // it. Bytes 12 to 19 stay zero, so whatever is read there later was put in by the compile
        // and not by the writer.
        writer.compileRecord = [](QGraphicsItem*, const ControlCompileInput& in) {
            QByteArray r(640, '\0');
            r[0] = 12;
            r[1] = char(in.screenIndex);
            r[2] = char(in.ordinal);
            return r;
        };
        QVERIFY(ControlKinds::add(writer));
        Compile compile;
        QVERIFY2(compile.run(p), qPrintable(compile.messages.join('\n')));
        CompileFolder& folder = compile.folder;
        QFile f(folder.path("ControlPara.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray c = f.readAll();
        // Two records of 640 bytes, one after the other; the second starts at 640, so its header
        // fields are at 652 and 656.
        QCOMPARE(c.size(), 1280);
        QCOMPARE(int(c.at(2)), 0);
        QCOMPARE(qFromLittleEndian<quint32>(c.constData() + 12), 0u);
        // 100.4 x 50.6 (and the pen) becomes a whole-pixel picture
        const quint32 first = qFromLittleEndian<quint32>(c.constData() + 16);
        QVERIFY(first > 0);
        // The second picture starts where the first ends.
        QCOMPARE(qFromLittleEndian<quint32>(c.constData() + 640 + 12), first);
        QFile sheet(folder.path("SheetPara.dat"));
        QVERIFY(sheet.open(QIODevice::ReadOnly));
        const QByteArray r = sheet.readAll();
        // The sheet's record holds the number of controls at byte 2 and, at byte 68, the bytes of
        // its pictures taken together: the sizes from the two control headers.
        QCOMPARE(int(r.at(2)), 2);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 68),
            qint32(first + qFromLittleEndian<quint32>(c.constData() + 640 + 16)));
        QFile len(folder.path("PicLenPara.dat"));
        QVERIFY(len.open(QIODevice::ReadOnly));
        const QByteArray l = len.readAll();
        QCOMPARE(l.size(), 2400 + 24);
        QCOMPARE(qFromLittleEndian<qint32>(l.constData() + 1600), 2);

        // A writer that cannot build the record fails the compile.
        ControlKinds::remove(12);
        writer.compileRecord
            = [](QGraphicsItem*, const ControlCompileInput&) { return QByteArray(); };
        QVERIFY(ControlKinds::add(writer));
        compile.messages.clear();
        QVERIFY(!compile.run(p));
        // The message names the screen and the control, and the 2 in front marks it as an error.
        // The compile itself returns false, so the fault is not merely reported.
        QVERIFY(compile.messages.contains(
            "2:[ S0 ] the control Kind12 has no compiled form, compilation failed"));
    }

    // A screen or window a control acts on must be one of the project's, of
    // its kind; the name is found as the panel finds it, letter case aside.
    void sceneTargetsChecked_data()
    {
        // The column scene is the name the control holds, and window says whether it is meant as a
        // window. An empty warning stands for a compile that says nothing.
        QTest::addColumn<QString>("scene");
        QTest::addColumn<bool>("window");
        QTest::addColumn<QString>("warning");
        QTest::newRow("a screen") << "S0" << false << QString();
        QTest::newRow("a screen, other case") << "s0" << false << QString();
        QTest::newRow("a window") << "S1" << true << QString();
        QTest::newRow("no such screen")
            << "Gone" << false << "1:[ S0 ] Kind12: the target screen Gone does not exist";
        QTest::newRow("a window as screen")
            << "S1" << false << "1:[ S0 ] Kind12: the target screen S1 does not exist";
        QTest::newRow("a screen as window")
            << "S0" << true << "1:[ S0 ] Kind12: the target window S0 does not exist";
    }
    void sceneTargetsChecked()
    {
        QFETCH(QString, scene);
        QFETCH(bool, window);
        QFETCH(QString, warning);
        // The project has a screen S0, which carries the control, and a window S1, so one name of
        // either kind exists. The rows reach the wrong kind by asking for S1 as a screen or S0 as
        // a window.
        Project p;
        p.add(0)->addSceneItem(
            new AimedControl(
                scene, window ? SceneReference::Target::Window : SceneReference::Target::Screen),
            1);
        p.add(1);
        ControlKind aimed;
        aimed.code = 12;
        aimed.create = [] { return new KindControl(12, QRectF(0, 0, 10, 10)); };
        aimed.compileRecord = [](QGraphicsItem*, const ControlCompileInput&) {
            QByteArray r(640, '\0');
            r[0] = 12;
            return r;
        };
        // Hands out a pointer to the control's own string, valid as long as the control is in its
        // scene. The cast holds because the one control of kind 12 placed in the project is an
        // AimedControl.
        aimed.sceneReferences = [](QGraphicsItem* item) {
            auto* control = static_cast<AimedControl*>(item);
            return QList<SceneReference> { { &control->m_scene, nullptr, control->m_target } };
        };
        QVERIFY(ControlKinds::add(aimed));
        Compile compile;
        // Expected to succeed in every row: a target that does not exist brings a warning and does
        // not stop the compile.
        QVERIFY2(compile.run(p), qPrintable(compile.messages.join('\n')));
        QStringList said;
        // Leaves out the messages of level 0. What remains has to match the expected list exactly,
        // so an extra warning or error fails the row too.
        for (const QString& m : std::as_const(compile.messages)) {
            if (!m.startsWith(QLatin1String("0:")))
                said << m;
        }
        QCOMPARE(said, warning.isEmpty() ? QStringList() : QStringList { warning });
    }
};

QTEST_MAIN(TestProjectChecks)
#include "tst_projectchecks.moc"
