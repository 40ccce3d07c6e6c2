// The limits of every panel model in the shipped catalogue against what the
// panel holds, and the dialogs and the compile agreeing on each limit: a
// value at the limit is taken, one above it refused. Driven over the
// catalogue's own list of number fields and models.
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/datafiles.h"
#include "compiler/logopictures.h"
#include "compiler/macrofiles.h"
#include "compiler/memorylimits.h"
#include "compiler/picturebook.h"
#include "compiler/projectchecks.h"
#include "controls/datadefs/datalogdialog.h"
#include "controls/datadefs/definitionproject.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "items/qrectbasicitem.h"
#include "macros/scriptrecord.h"
#include "plc/addresscontext.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>
#include <memory>
#include <rt_features.h>
#include <rt_globals.h>
#include <rt_loader.h>
#include <rt_macro.h>

// The designer's own names for what the panel holds.
static_assert(ProjectChecks::kMaxScenes == RT_MAX_SCREENS);
static_assert(ProjectChecks::kMaxSceneRecords == RT_MAX_PARTS);
static_assert(DataLogRecord::kMaxSampleLen == RT_DATALOG_ITEMS);
static_assert(DataLogRecord::kMaxSampleMemory == qint64(RT_DATALOG_MEMORY));
static_assert(LogoPictures::kFileCapacity == RT_LOGO_SIZE);
static_assert(MemoryLimits::kControlParaCapacity == RT_CONTROL_PARA_SIZE);
static_assert(DataFiles::kAlarmTextsSize == RT_ALARM_TEXTS_SIZE);
static_assert(SystemParameters::kPanelDataTransfers == RT_MAX_TRANSMISSIONS);
static_assert(ScriptRecord::kMaxPanelScripts == RT_MACRO_GROUPS);
static_assert(MacroFiles::kMaxScripts == RT_MACRO_GROUPS);

namespace {

// A control the compile counts.
class Control : public QItemGroup
{
public:
    explicit Control(int i)
    {
        addToGroup(new QRectBasicItem(QRectF(4 * (i % 150), 4 * (i / 150), 3, 3)));
    }
    int kindId() const override { return 10; }
    QString displayName() const override { return QStringLiteral("Switch"); }
    QGraphicsItem* Clone() override { return nullptr; }
};

struct Compile
{
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    CompileContext ctx;
    PictureBook book;
    QStringList messages;

    explicit Compile(const PanelModelInfo& model)
    {
        folder.ensure();
        sys.sFirstScene = QStringLiteral("S0");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        settings.vLinkPorts.clear();
        settings.nLanguageCount = 1;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.model = model;
        ctx.sceneNames = { QStringLiteral("S0") };
        ctx.message = [this](const QString& t, MSG_TYPE) { messages << t; };
    }
    bool memoryLimits() { return MemoryLimits::check(ctx, book); }
};

// Screens of `controls` counted controls each; the first is the start screen.
struct Scenes
{
    QVector<ZudDrawScene*> list;
    Scenes(int count, int controls)
    {
        for (int s = 0; s < count; ++s) {
            auto* scene = new ZudDrawScene;
            scene->m_name = QStringLiteral("S%1").arg(s);
            scene->setSceneRect(0, 0, 800, 480);
            for (int i = 0; i < controls; ++i)
                scene->addSceneItem(new Control(i), i);
            list.append(scene);
        }
    }
    ~Scenes() { qDeleteAll(list); }
    bool checked(const Compile& c, int maxControl) const
    {
        return ProjectChecks::run(list, c.sys, c.settings, maxControl, true).ok;
    }
};

// The data log dialog on a project of the model, answering every message.
struct DataLogDialog
{
    SystemParameters system;
    DefinitionProject project;
    DataLogRecord record;
    QStringList boxes;
    std::unique_ptr<HisdatalogPropertyDialog> dialog;

    explicit DataLogDialog(const PanelModelInfo& model)
    {
        project.system = &system;
        project.languageNames = { QStringLiteral("English") };
        project.sceneNames = { QStringLiteral("S0") };
        project.model = model;
        record.sHisdatalogName = QStringLiteral("log");
        record.nSampleLen = 1;
        record.items.resize(1);
        dialog = std::make_unique<HisdatalogPropertyDialog>(nullptr, &record, -1, project);
        Prompter::setBoxHandler([this](const PromptRequest& r) {
            boxes << r.text;
            return QMessageBox::Ok;
        });
    }
    ~DataLogDialog() { Prompter::reset(); }
    QSpinBox* spin(const char* name) const
    {
        return dialog->findChild<QSpinBox*>(QLatin1String(name));
    }
    // True when the spin box keeps the value.
    bool offers(const char* name, int value) const
    {
        spin(name)->setValue(value);
        return spin(name)->value() == value;
    }
    // True when OK takes the record.
    bool accepts()
    {
        dialog->accept();
        return dialog->result() == QDialog::Accepted && boxes.isEmpty();
    }
};

// The widest sample the model takes: its most items of 32 bits.
int widestItems(const PanelModelInfo& m)
{
    return qMin(int(m.collectMaxlength), int(DataLogRecord::kMaxSampleLen));
}
qint64 widestRecord(const PanelModelInfo& m)
{
    return 4 * widestItems(m) + 20;
}

// A data log of the widest samples, `samples` of them.
DataLogRecord widestLog(const PanelModelInfo& m, int samples)
{
    DataLogRecord log;
    log.sHisdatalogName = QStringLiteral("log");
    log.nSampleLen = widestItems(m);
    log.items.resize(log.nSampleLen);
    for (DataLogItem& item : log.items)
        item.nDataType = 1;
    log.nSampleSize = samples;
    return log;
}

// Takes a value of the limit, or one step above it; true when it is
// accepted. A step is one of the field's units, or for memory one sample.
using Probe = std::function<bool(const PanelModelInfo& model, qint64 limit, bool above)>;

struct Limit
{
    qint64 panel = 0; // what the panel reads or holds; 0: nothing fixed on the panel
    Probe dialog; // the dialog that sets it; null: none sets it
    Probe compile; // the compile's check; null: it is not checked there
    // The designer holds a model that claims more to the panel's; false
    // where another check does (the memory a data log takes).
    bool held = true;
};

// Every number field of the catalogue. A field added to the catalogue fails
// here until it is given its line.
const QMap<QString, Limit>& limits()
{
    static const QMap<QString, Limit> table {
        // Not limits: the panel's identity and its transfer library.
        { "Device", {} },
        { "USB", {} },
        // Transfer and storage sizes of the panel's own memory, read as files
        // at offsets: no fixed buffer on the panel side.
        { "TransBuf", {} },
        { "UploadSize", {} },
        { "Pagenocolect", {} },
        { "Pagecolect", {} },
        { "SigleScreen", {} },
        { "SigleScreenBK", {} },
        { "macrofileSize", {} },
        { "SiglecontrolSize", {} },
        { "controlFileSize", {} },
        { "screenFileSize", {} },
        // Counts the panel keeps in 32 bits of the control's record.
        { "gifFrames", {} },
        { "MfbStates", {} },
        { "MonitorStates", {} },
        { "maxScreen",
            { RT_MAX_SCREENS, nullptr,
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    Compile c(m);
                    const Scenes scenes(int(limit + above), 0);
                    c.ctx.sceneNames.clear();
                    for (const ZudDrawScene* s : scenes.list)
                        c.ctx.sceneNames << s->m_name;
                    return scenes.checked(c, m.maxControl) && c.memoryLimits();
                } } },
        { "maxControl",
            { RT_MAX_PARTS, nullptr,
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    Compile c(m);
                    return Scenes(1, int(limit + above)).checked(c, m.maxControl);
                } } },
        { "controlParaFileSize",
            { RT_CONTROL_PARA_SIZE, nullptr,
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    Compile c(m);
                    QFile f(c.folder.path(QStringLiteral("ControlPara.dat")));
                    if (!f.open(QIODevice::WriteOnly) || !f.resize(limit + above))
                        qFatal("no ControlPara.dat");
                    f.close();
                    return c.memoryLimits();
                } } },
        // The highest internal register number: LB and LW hold as many.
        { "addrRange", { qMin(RT_LOCAL_WORDS, RT_LOCAL_BITS) - 1, nullptr, nullptr } },
        // The most samples the panel holds, of the narrowest sample; more
        // are refused by the memory they take.
        { "collectMaxsize",
            { RT_DATALOG_MEMORY / 22,
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    return DataLogDialog(m).offers("nSampleSize", int(limit + above));
                },
                nullptr, false } },
        { "collectMaxlength",
            { RT_DATALOG_ITEMS,
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    return DataLogDialog(m).offers("nSampleLen", int(limit + above));
                },
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    Compile c(m);
                    DataLogRecord log = widestLog(m, 1);
                    log.nSampleLen = int(limit + above);
                    log.items.resize(log.nSampleLen);
                    c.sys.dataLogs = { log };
                    DataFiles::compileDataCollection(c.ctx);
                    return c.ctx.ok;
                } } },
        { "collectMen",
            { RT_DATALOG_MEMORY,
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    DataLogDialog d(m);
                    d.spin("nSampleLen")->setValue(widestItems(m));
                    d.dialog->findChild<QComboBox*>(QStringLiteral("nDataType"))
                        ->setCurrentIndex(1);
                    const int samples = int(limit / widestRecord(m) + above);
                    if (!d.offers("nSampleSize", samples))
                        qFatal("the model offers fewer samples than its memory holds");
                    return d.accepts();
                },
                [](const PanelModelInfo& m, qint64 limit, bool above) {
                    Compile c(m);
                    c.sys.dataLogs = { widestLog(m, int(limit / widestRecord(m) + above)) };
                    return c.memoryLimits();
                } } },
        // The start-up pictures' file: the compile's check at its boundary
        // is in tst_limits, as the file's size follows the pictures.
        { "LogoSize", { RT_LOGO_SIZE, nullptr, nullptr } },
    };
    return table;
}

} // namespace

Q_DECLARE_METATYPE(PanelModelInfo)

class TestModelLimits : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        bEnglishUi = 1;
        AddressContext::setProvider([] {
            AddressContext c;
            c.addrRange = 4095;
            return c;
        });
        ZUDModelProvide::setFolderOverride(QString());
        ZUDModelProvide::resetForTest();
        QVERIFY(!ZUDModelProvide::modelInfos().isEmpty());
    }
    void cleanupTestCase() { AddressContext::setProvider(nullptr); }

    void everyFieldHasItsLine()
    {
        QStringList fields;
        for (const PanelModelInfo::NumberField& f : PanelModelInfo::numberFields()) {
            QVERIFY2(limits().contains(f.name), qPrintable(f.name + " has no line"));
            fields << f.name;
        }
        for (const QString& name : limits().keys())
            QVERIFY2(fields.contains(name), qPrintable(name + " is no field"));
    }

    // The shipped value within what the panel holds, and the dialog and the
    // compile taking it and refusing one more. A model claiming more than
    // the panel holds is held to the panel.
    void limitsAgree_data()
    {
        QTest::addColumn<PanelModelInfo>("model");
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("shipped");
        const QMap<QString, PanelModelInfo>& infos = ZUDModelProvide::modelInfos();
        for (const PanelModelInfo::NumberField& f : PanelModelInfo::numberFields()) {
            const Limit limit = limits().value(f.name);
            for (auto it = infos.cbegin(); it != infos.cend(); ++it)
                QTest::addRow("%s %s", qPrintable(it.key()), qPrintable(f.name))
                    << it.value() << f.name << true;
            if (limit.panel > 0 && limit.held && (limit.dialog || limit.compile)) {
                PanelModelInfo more = infos.first();
                more.*(f.member) = qint32(2 * limit.panel);
                QTest::addRow("claiming more %s", qPrintable(f.name)) << more << f.name << false;
            }
        }
    }
    void limitsAgree()
    {
        QFETCH(PanelModelInfo, model);
        QFETCH(QString, field);
        QFETCH(bool, shipped);
        const Limit limit = limits().value(field);
        qint64 value = 0;
        for (const PanelModelInfo::NumberField& f : PanelModelInfo::numberFields())
            if (f.name == field)
                value = model.*(f.member);
        if (limit.panel > 0) {
            if (shipped)
                QVERIFY2(value <= limit.panel,
                    qPrintable(QStringLiteral("%1 > %2").arg(value).arg(limit.panel)));
            value = qMin(value, limit.panel);
        }
        for (const Probe& probe : { limit.dialog, limit.compile }) {
            if (!probe)
                continue;
            QVERIFY2(probe(model, value, false), "refused at the limit");
            QVERIFY2(!probe(model, value, true), "taken above the limit");
        }
    }
};

QTEST_MAIN(TestModelLimits)
#include "tst_modellimits.moc"
