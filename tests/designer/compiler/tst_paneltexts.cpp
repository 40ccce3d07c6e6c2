// A project text holding a character the panel's code page has no room for:
// the compiled bytes hold "?" in its place, and the compile warns, naming the
// owner, the field, the language and the character. One row per field the
// compile converts; a field without a row fails.
#include "base/textbytesvalidator.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/datafiles.h"
#include "compiler/downloadpackages.h"
#include "controls/alarmlist/alarmlistitem.h"
#include "controls/dropdown/dropdownitem.h"
#include "controls/message/messageshowitem.h"
#include "controls/qrcode/qrcodeitem.h"
#include "controls/switch/switchitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/paneltext.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

// Puts a text with an "ö" into a project or control, field by field, runs the matching part of the
// compile and looks at the bytes and the warnings that come out. compileSite picks the site for a
// field: texts of the system parameters go through a DataFixture and a file in its temporary
// folder, texts of controls through compileControl and the record writer of the kind. Both ways
// end in an Outcome, which the table-driven test compares with the row of the field. The remaining
// tests call the encoder, the switch's writer and the byte counter directly.
Q_DECLARE_METATYPE(PanelText::Field)

namespace {

// Ten characters, of which the "ö" is the one the panel lacks. In UTF-8 they take 11 bytes, in the
// panel's bytes 10, so a mix-up of the two counts shows.
const QString kGerman = QString::fromUtf8("Förderband");
const QByteArray kPanel("F?rderband");

// What one compile left behind. A site that cuts its bytes down to a part of the text has to set
// panel to match, as the function key does.
struct Outcome
{
    QByteArray bytes; // every byte the compile wrote for the site
    QStringList warnings;
    QByteArray panel = kPanel; // what the bytes hold of the text
};

// The data files of the system parameters: alarms, recipes, data log.
struct DataFixture
{
    // The order of the members matters: folder is built from dir.path(), so dir has to be declared
    // first, and it is destroyed after everything that uses its path.
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    SystemParameters sys;
    ProjectSettings settings;
    CompileContext ctx;
    Outcome out;

    // ctx keeps pointers to the members next to it and the message handler captures this, so a
    // fixture has to stay where it was built and must not be copied.
    DataFixture()
    {
        folder.ensure();
        settings.vLinkPorts.clear();
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.sceneNames = { "Main" };
        ctx.folder = &folder;
        ctx.english = true;
        // Only warnings are kept. A message of another kind leaves no trace in the outcome, so a
        // compile that fails shows up through missing bytes instead.
        ctx.message = [this](const QString& text, MSG_TYPE kind) {
            if (kind == MSG_WARNING)
                out.warnings << text;
        };
    }
    // A file that cannot be opened leaves bytes empty, and the search for the panel text then
    // fails. The outcome is returned as a copy, so it outlives the fixture and its folder; out
    // itself is filled too, which the upload password case relies on.
    Outcome read(const char* name)
    {
        QFile f(folder.path(QString::fromLatin1(name)));
        if (f.open(QIODevice::ReadOnly))
            out.bytes = f.readAll();
        return out;
    }
};

// The input a control's writer gets without a project around it. Its callbacks refer to out and
// block, so both must live as long as the input is used. A null block accepts message blocks and
// drops them.
ControlCompileInput controlInput(Outcome& out, QByteArray* block = nullptr)
{
    ControlCompileInput in;
    in.english = true;
    in.place = QStringLiteral("[ Main ] control");
    // Any address compiles to 36 zero bytes; no protocol or address library is needed to test a
    // text.
    in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
    in.report = [&out](const QString& text, int level) {
        if (level == 1)
            out.warnings << text;
    };
    // A second block would replace the first, so a control tested here may hand over one at most.
    in.appendMessageBlock = [block](const QByteArray& b) {
        if (block)
            *block = b;
        return true;
    };
    return in;
}

// The record comes first and the message block behind it, so offsets into the record, such as 289
// for the key's byte, hold with or without a block. A kind that is not registered or has no writer
// gives an empty record rather than a crash.
Outcome compileControl(QGraphicsItem* item, int kind, int languages = 1)
{
    Outcome out;
    QByteArray block;
    ControlCompileInput in = controlInput(out, &block);
    in.languageCount = languages;
    const ControlKind* k = ControlKinds::find(kind);
    out.bytes = k && k->compileRecord ? k->compileRecord(item, in) : QByteArray();
    out.bytes += block;
    return out;
}

// Each case builds little more than the text under test and keeps the other texts plain ASCII, so
// the one warning can come from that field alone. The switch has no default, which lets a compiler
// that checks enum switches point at a field without a case.
Outcome compileSite(PanelText::Field field)
{
    using F = PanelText::Field;
    switch (field) {
    case F::BitAlarmMessage: {
        DataFixture f;
        // One alarm in two languages makes two messages. Index 1 is the second language of alarm
        // 0, hence "Bit alarm 0" and language 2 in the row.
        f.sys.bitAlarms.nReadLen = 1;
        f.sys.bitAlarms.nLanCount = 2;
        f.sys.bitAlarms.messages.resize(2);
        f.sys.bitAlarms.messages[1].sText = kGerman + QStringLiteral(" blockiert");
        DataFiles::compileAlarms(f.ctx);
        return f.read("AlarmMuti.dat");
    }
    case F::ConditionAlarmMessage: {
        DataFixture f;
        f.sys.condAlarms.nReadLen = 1;
        f.sys.condAlarms.nLanCount = 2;
        f.sys.condAlarms.records.resize(2);
        // The warning counts alarms from 0 but conditions from 1: entries[0] of this record is
        // reported as "Condition alarm 0, condition 1".
        f.sys.condAlarms.records[1].entries[0].sMessage = kGerman;
        DataFiles::compileAlarms(f.ctx);
        return f.read("AlarmMuti.dat");
    }
    case F::RecipeGroupName:
    case F::RecipeName:
    case F::RecipeElementName: {
        // Three fields share one record of two recipes with one element. The conditions below put
        // the "ö" into one of the three names and leave the others ASCII.
        DataFixture f;
        RecipeRecord r;
        r.sRecipeName = field == F::RecipeGroupName ? kGerman : QStringLiteral("Mix");
        r.nRecipeLen = 1;
        r.nRecipeTotalNum = 2;
        r.recipeNames = { "first", field == F::RecipeName ? kGerman : QStringLiteral("second") };
        r.elementNames = { field == F::RecipeElementName ? kGerman : QStringLiteral("a") };
        r.values = { { "1" }, { "2" } };
        f.sys.recipes = { r };
        DataFiles::compileRecipes(f.ctx);
        return f.read("Recipe.dat");
    }
    case F::DataLogItemName: {
        DataFixture f;
        DataLogRecord log;
        log.nSampleLen = 1;
        log.items.resize(1);
        log.items[0].sAddrName = kGerman;
        f.sys.dataLogs = { log };
        DataFiles::compileDataCollection(f.ctx);
        return f.read("Collect.dat");
    }
    case F::ScreenName:
        return {};
    case F::DropDownItem: {
        DropDownListItem d;
        d.attr.nStatusCount = 2;
        d.attr.entries = { DropDownEntry { 0, QStringLiteral("1"), { QStringLiteral("ok") } },
            DropDownEntry { 1, QStringLiteral("2"), { kGerman } } };
        return compileControl(&d, ItemIds::KindDropDownList);
    }
    case F::QrCodeText: {
        QRcodeItem q;
        q.sDescription = kGerman;
        return compileControl(&q, ItemIds::KindQRcode);
    }
    case F::AlarmDisplayHeading: {
        AlarmItem a;
        AlarmColumnTexts texts;
        texts.timeText = QStringLiteral("Zeit");
        texts.dateText = QStringLiteral("Datum");
        texts.messageText = kGerman;
        a.settings.columns = { texts };
        return compileControl(&a, a.kindId());
    }
    case F::MessageText: {
        QMessageShowAttr m;
        m.nStateCount = 2;
        // Two states with two texts each. Language 2 holds "Halt" in state 0 and the "ö" in state
        // 1, so the warning shows that later states are converted too.
        for (int s = 0; s < 2; ++s) {
            MessageState st;
            st.texts.resize(2);
            st.texts[1].sText = s == 1 ? kGerman : QStringLiteral("Halt");
            m.states.append(st);
        }
        return compileControl(&m, ItemIds::KindMessageShow, 2);
    }
    case F::FunctionKeyText: {
        // One byte of the key: the first character only.
        SwitchItem s;
        s.mode = SwitchItem::Function;
        // mid(1) drops the "F" and makes "ö" the first character, the one the key would send.
        s.functionOperation.keyText = kGerman.mid(1);
        Outcome out = compileControl(&s, s.kindId());
        // Narrowed to the key's own byte, since a "?" elsewhere in the record would also satisfy
        // the search.
        out.bytes = out.bytes.mid(289, 1);
        out.panel = "?";
        return out;
    }
    case F::UploadPassword: {
        DataFixture f;
        f.sys.sUploadPWD = kGerman;
        DownloadPackages::Input in;
        in.settings = &f.settings;
        in.sys = &f.sys;
        in.programDir = f.dir.path();
        in.warn = [&f](const QString& line) { f.out.warnings << line; };
        DownloadPackages p(in, f.folder);
        // A failure joins the warnings, so the count of one no longer holds and the test fails.
        if (!p.writeUsbDownloadImage())
            f.out.warnings << p.error();
        f.read("Usbload.bin");
        // The text is 10 bytes long and so is this window, so it is found only if it starts
        // exactly at byte 76. The result of read is not used; the call is there to fill f.out,
        // which already has the warnings.
        f.out.bytes = f.out.bytes.mid(76, 10);
        return f.out;
    }
    case F::SwitchScreenName:
    case F::FunctionText: {
        SwitchItem s;
        if (field == F::SwitchScreenName) {
            s.mode = SwitchItem::Screen;
            s.screenOperation.screenName = kGerman;
        } else {
            s.mode = SwitchItem::Function;
            s.functionOperation.reservedText = kGerman;
        }
        return compileControl(&s, s.kindId());
    }
    case F::Count:
        break;
    }
    return {};
}

} // namespace

class TestPanelTexts : public QObject
{
    Q_OBJECT
private slots:
    // Walks the enum from 0 up to Count rather than the table, so a field added to the enum fails
    // here until it gets a row. This needs the enum values to run without gaps.
    void aCharacterThePanelCannotHoldIsSaid_data()
    {
        QTest::addColumn<PanelText::Field>("field");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<int>("language");
        // The owner is the start of the expected warning; language 0 means that the warning names
        // no language.
        struct Row
        {
            PanelText::Field field;
            const char* owner;
            int language;
        };
        using F = PanelText::Field;
        const Row rows[] = {
            { F::BitAlarmMessage, "Bit alarm 0", 2 },
            { F::ConditionAlarmMessage, "Condition alarm 0, condition 1", 2 },
            { F::RecipeGroupName, "Recipe group", 0 },
            { F::RecipeName, "Recipe group", 0 },
            { F::RecipeElementName, "Recipe group", 0 },
            { F::DataLogItemName, "Data collection", 0 },
            { F::DropDownItem, "[ Main ] control", 1 },
            { F::QrCodeText, "[ Main ] control", 0 },
            { F::AlarmDisplayHeading, "[ Main ] control", 1 },
            { F::MessageText, "[ Main ] control", 2 },
            { F::SwitchScreenName, "[ Main ] control", 0 },
            { F::FunctionText, "[ Main ] control", 0 },
            { F::FunctionKeyText, "[ Main ] control", 0 },
            { F::UploadPassword, "Touch screen parameter settings, upload", 0 },
        };
        for (int i = 0; i < int(F::Count); ++i) {
            const F field = F(i);
            const QString name = PanelText::fieldName(field, true);
            const Row* row = nullptr;
            for (const Row& r : rows)
                row = r.field == field ? &r : row;
            // The screen name is compiled with its screen (compiler_projectcompiler).
            if (field == F::ScreenName)
                continue;
            // QFAIL leaves the data function, so the fields after the first one without a row are
            // not looked at in that run.
            if (!row)
                QFAIL(qPrintable(QStringLiteral("field %1 (%2) has no row").arg(i).arg(name)));
            QTest::addRow("%d %s", i, qPrintable(name))
                << field << QString::fromUtf8(row->owner) << row->language;
        }
    }

    void aCharacterThePanelCannotHoldIsSaid()
    {
        QFETCH(PanelText::Field, field);
        QFETCH(QString, owner);
        QFETCH(int, language);
        const Outcome out = compileSite(field);
        QVERIFY2(out.bytes.contains(out.panel), out.bytes.toHex().constData());
        // Exactly one: a site that converts the same text twice and warns each time fails as well.
        QCOMPARE(out.warnings.size(), 1);
        const QString& w = out.warnings.first();
        QVERIFY2(w.startsWith(owner + QStringLiteral(", ") + PanelText::fieldName(field, true)),
            qPrintable(w));
        QVERIFY2(w.contains(QString::fromUtf8("has no \"ö\"")), qPrintable(w));
        // With language 2 both comparisons expect true. With language 0 the first could hardly
        // fail, as "language 0:" is unlikely; the second makes sure that the word does not appear
        // at all.
        QCOMPARE(w.contains(QStringLiteral("language %1:").arg(language)), language > 0);
        QCOMPARE(w.contains(QStringLiteral("language")), language > 0);
    }

    // The whole warning, in both interface languages; a text the panel
    // holds says nothing, and a character cut off with the rest neither.
    void theWarning()
    {
        const PanelText::Site site { QStringLiteral("Bit alarm 3"),
            PanelText::Field::BitAlarmMessage, QString(), 2 };
        QStringList said;
        const auto warn = [&said](const QString& line) { said << line; };
        // Eight characters give eight bytes with three "?", yet the warning names "ö" once
        // although it occurs twice. The limit -1 converts the whole text.
        QCOMPARE(PanelText::encode(QString::fromUtf8("Förder€ö"), -1, site, true, warn),
            QByteArray("F?rder??"));
        QCOMPARE(PanelText::encode(QString::fromUtf8("Förder€"), -1, site, false, warn),
            QByteArray("F?rder?"));
        QCOMPARE(said,
            QStringList({ QString::fromUtf8("Bit alarm 3, message, language 2: the panel's "
                                            "character set has no \"ö\", \"€\"; the panel "
                                            "shows \"?\" in its place"),
                QString::fromUtf8(
                    "Bit alarm 3，报警消息，语言2：下位字符集没有“ö”、“€”，下位显示为“?”") }));
        said.clear();
        // Characters the panel has take two bytes each, such as CE C2 for the first, and the ASCII
        // ones a single byte.
        QCOMPARE(PanelText::encode(QString::fromUtf8("温度 (℃) ok"), -1, site, true, warn),
            QByteArray("\xCE\xC2\xB6\xC8 (\xA1\xE6) ok"));
        // With a limit of 3 bytes the "ö" falls behind the cut.
        QCOMPARE(
            PanelText::encode(QString::fromUtf8("abcö"), 3, site, true, warn), QByteArray("abc"));
        // A GBK character outside GB2312, and one outside the basic plane.
        QCOMPARE(
            PanelText::encode(QString::fromUtf8("a丂😀"), -1, site, true, warn), QByteArray("a??"));
        // Covers the three calls since the clear: the first two are silent and the third gives one
        // line. The emoji is two QChar units in the string but becomes one "?" and is named whole.
        QCOMPARE(said.size(), 1);
        QVERIFY(said.first().contains(QString::fromUtf8("\"丂\", \"😀\"")));
    }

    // The switch's key sends one byte: a character of two is not sent,
    // and said; a letter goes as it is, silently.
    void aKeyTextOfTwoBytesIsSaid()
    {
        SwitchItem s;
        s.mode = SwitchItem::Function;
        s.functionOperation.keyText = QString::fromUtf8("温");
        Outcome out = compileControl(&s, s.kindId());
        QCOMPARE(out.bytes.mid(289, 1), QByteArray(1, '\0'));
        QCOMPARE(out.warnings,
            QStringList(QString::fromUtf8("[ Main ] control, key text: the key sends one byte, a "
                                          "letter, digit or sign; \"温\" takes two and the key "
                                          "sends nothing")));
        s.functionOperation.keyText = QStringLiteral("k");
        out = compileControl(&s, s.kindId());
        QCOMPARE(out.bytes.mid(289, 1), QByteArray("k"));
        QVERIFY(out.warnings.isEmpty());
    }

    // The room of a message is counted in the bytes the panel gets: a
    // character it shows as "?" takes one, and 50 of them fill an alarm
    // message without the warning for a message past its record.
    void roomCountsThePanelsBytes()
    {
        // Ten, not the 11 bytes of UTF-8. The next line adds up as 4 for two Chinese characters, 1
        // for the space, 2 for the degree sign and 2 for the brackets: 9.
        QCOMPARE(TextBytesValidator::bytesOf(kGerman), 10);
        QCOMPARE(TextBytesValidator::bytesOf(QString::fromUtf8("温度 (℃)")), 9);
        DataFixture f;
        f.sys.bitAlarms.nReadLen = 1;
        f.sys.bitAlarms.nLanCount = 1;
        f.sys.bitAlarms.messages.resize(1);
        f.sys.bitAlarms.messages[0].sText = QString(50, QChar(0xF6));
        DataFiles::compileAlarms(f.ctx);
        const Outcome out = f.read("AlarmMuti.dat");
        // Compares the whole file, so one alarm in one language is 50 bytes with nothing before or
        // after. Counted in UTF-8 the same text would be 100 bytes and seem too long.
        QCOMPARE(out.bytes, QByteArray(50, '?'));
        QCOMPARE(out.warnings.size(), 1);
        QVERIFY(out.warnings.first().contains(QString::fromUtf8("has no \"ö\"")));
    }
};

QTEST_MAIN(TestPanelTexts)
#include "tst_paneltexts.moc"
