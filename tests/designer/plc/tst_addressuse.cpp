/*
 * Checks what the address collector lists for a project's controls and system settings, and what
 * CSV export and import, find and replace, and the macro-use lists do with such data. Before each
 * test, init builds a normal screen and a keyboard scene with three controls of known addresses,
 * and cleanup deletes the scenes. The collected records point at the address fields of the live
 * controls, settings and scripts, so an import or a rename through a list shows up in those
 * objects. A list is therefore usable only while its scenes and vectors stay in place.
 */
#include "../shared/kindstandin.h"
#include "app/startup.h"
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "editor/addressusecollector.h"
#include "editor/findreplace.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "macros/macrouse.h"
#include "plc/addresscontext.h"
#include "plc/addresscsv.h"
#include "plc/addrinfo.h"
#include "plc_fixture.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QUndoStack>
#include <QtTest>

namespace {

// Sets only the text and the word flag. Area, number and connection keep their defaults, so what
// these tests see of an address has to come from its text.
AddrInfo address(const QString& text, int word)
{
    AddrInfo a;
    a.bWord = quint8(word);
    a.sText = text;
    return a;
}

// A control with two address fields and one text per language.
class Control : public QItemGroup
{
public:
    // The first address is flagged as a word and the second as a bit. The import tests depend on
    // that flag: a word text offered to the bit field must be refused.
    Control(const QString& word, const QString& bit)
    {
        m_word = address(word, 1);
        m_bit = address(bit, 0);
    }
    int kindId() const override { return 10; }
    // Hands out pointers to the members, which is how an import or a rename reaches the control.
    // The first description holds a comma and quotes on purpose for the CSV tests, since written
    // plainly it would break the row apart.
    QVector<ItemAddressEntry> addressList() override
    {
        return { { &m_word, QStringLiteral("Word, \"read\" addr"), 1 },
            { &m_bit, QStringLiteral("Bit addr"), 0 } };
    }
    // Builds parallel columns in which index i of each list belongs to the same row. There is one
    // row per language, all for state 0, so the default texts give "ABC" for language 0 and "ABC1"
    // for language 1.
    ItemTextTable textTable() const override
    {
        ItemTextTable t;
        t.sKindName = QStringLiteral("Switch");
        for (int i = 0; i < m_texts.size(); ++i) {
            t.languages << i;
            t.states << 0;
            t.labels << QStringLiteral("State:0");
            t.texts << m_texts.at(i);
        }
        return t;
    }
    // Takes the same language and state pair that textTable() gives out. A state other than 0 or a
    // language outside m_texts is ignored, so a stray index changes nothing.
    void setTableText(int language, int state, const QString& text) override
    {
        if (state == 0 && language >= 0 && language < m_texts.size())
            m_texts[language] = text;
    }
    AddrInfo m_word;
    AddrInfo m_bit;
    // The second text contains the first without being equal to it, which lets the replace test
    // tell a whole match from a partial one.
    QStringList m_texts { QStringLiteral("ABC"), QStringLiteral("ABC1") };
};

// A control of a kind that runs a macro.
class MacroControl : public QItemGroup
{
public:
    MacroControl(int kind, const QString& macro)
        : m_kind(kind)
        , m_macro(macro)
    {
    }
    int kindId() const override { return m_kind; }
    bool macroEnabled() const override { return !m_macro.isEmpty(); }
    // Returns 0 when there is a macro and 1 when there is none. The name is written in both cases,
    // so it comes back empty along with the 1.
    int scriptReference(QString& name) override
    {
        name = m_macro;
        return m_macro.isEmpty() ? 1 : 0;
    }
    int m_kind;
    QString m_macro;
};

} // namespace

class TestAddressUse : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void emptyProject();
    void groupedAndKeyboardControls();
    void systemRecord();
    void macroVariablesAndControlledGlobalMacros();
    void csvRoundTrip();
    void csvQuoting();
    void refusedImportChangesNothing_data();
    void refusedImportChangesNothing();
    void importKeepsWordFlagAndCount();
    void importRefusesABlockPastItsArea();
    void findAddresses();
    void replaceHitsWithUndo();
    void emptyFindTextReplacesNothing();
    void macroFindAndUse();
    void macroFindSkipsDisplaysWithoutInput_data();
    void macroFindSkipsDisplaysWithoutInput();

private:
    // Owned by the fixture and deleted in cleanup(). The controls are not deleted there; they are
    // left to the scenes they were added to.
    QVector<ZudDrawScene*> m_scenes;
    SystemParameters m_system;
    // These point into the scenes of the current test and are set anew by init(). After cleanup()
    // they dangle until the next init().
    Control* m_top = nullptr;
    Control* m_inGroup = nullptr;
    Control* m_onKeyboard = nullptr;
};

// Qt Test calls this before each test function and before each data row, so a row cannot see what
// the row before it changed.
void TestAddressUse::init()
{
    // The UI language is a global that macroFindAndUse() switches over. Setting it here keeps the
    // English texts expected elsewhere independent of the order of the tests.
    bEnglishUi = 1;
    // One test object serves all tests, so alarms, recipes and flags set by an earlier test would
    // otherwise still be present.
    m_system = SystemParameters();
    auto* screen = new ZudDrawScene;
    screen->m_name = "Main";
    m_top = new Control("LW1", "LB1");
    screen->addItem(m_top);
    auto* group = new QItemGroup;
    m_inGroup = new Control("LW2", "LB2");
    group->addToGroup(m_inGroup);
    screen->addItem(group);
    // The order matters to the tests that take list.at(0) as m_top, and to the row numbers of the
    // CSV: rows 1 and 2 are m_top's addresses, rows 3 and 4 those of m_inGroup.
    m_top->setZValue(2); // topmost: listed first
    group->setZValue(1);
    auto* keyboard = new ZudDrawScene;
    keyboard->m_name = "Keys";
    // Scene kind 2 makes this the keyboard. Its control is left out of the address list, but its
    // texts still take part in a text replace.
    keyboard->m_sceneKind = 2;
    m_onKeyboard = new Control("LW3", "LB3");
    keyboard->addItem(m_onKeyboard);
    m_scenes = { screen, keyboard };
}

void TestAddressUse::cleanup()
{
    qDeleteAll(m_scenes);
    m_scenes.clear();
}

void TestAddressUse::emptyProject()
{
    // With no scenes and default settings there is not even an empty system record at the end of
    // the list.
    QVERIFY(AddressUseCollector::collect({}, &m_system, true).isEmpty());
}

void TestAddressUse::groupedAndKeyboardControls()
{
    // The keyboard's control is never listed; its screen macros are.
    ScreenScript controlled;
    // Trigger mode 1 is what makes a script's trigger address count as used; a default script
    // contributes no entry.
    controlled.triggerMode = 1;
    m_scenes.at(1)->m_scripts = { controlled };
    const AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    // Two records for the controls of Main, the grouped one included, and one record without an
    // item for the keyboard's controlled script.
    QCOMPARE(list.size(), 3);
    QSet<QGraphicsItem*> controls;
    for (const AddrUseRecord& r : list.mid(0, 2)) {
        controls << r.pItem;
        QCOMPARE(r.nSceneIndex, 0);
        QCOMPARE(r.vUses.size(), 2);
        QCOMPARE(int(r.vUses.at(0).nKind), 1);
    }
    QCOMPARE(controls, (QSet<QGraphicsItem*> { m_top, m_inGroup }));
    QCOMPARE(list.last().pItem, nullptr);
    QCOMPARE(list.last().vUses.size(), 1);
    // Compares pointers, not texts: the entry has to refer to the script stored in the scene, not
    // to a copy such as the local one above.
    QCOMPARE(list.last().vUses.at(0).pAddr, &m_scenes.at(1)->m_scripts[0].triggerAddress);
    QCOMPARE(list.last().vUses.at(0).sDescription, QString("Keys macro0 control addr"));
}

void TestAddressUse::systemRecord()
{
    m_system.clock.bWriteToPLC = 1;
    m_system.clock.bReadFromPLC = 1; // never listed while writing
    // Writing the clock lists its control address, and this trigger type adds the trigger address
    // as a second entry.
    m_system.clock.write.nTriggerType = 1;
    m_system.panelStatus.bCurRecipeId = 1;
    m_system.dataLogs.append(DataLogRecord());
    RecipeRecord recipe;
    recipe.sRecipeName = "R1";
    recipe.bRRecipeFromPlc = 1;
    m_system.recipes.append(recipe);
    ScreenScript controlled;
    controlled.triggerMode = 1;
    // The middle script has no control address. The names expected below are macro0 and macro2, so
    // the number is the script's place in the scene and not a count of the listed ones.
    m_scenes.at(0)->m_scripts = { controlled, ScreenScript(), controlled };
    const AddrUseRecord r = AddressUseCollector::systemRecord(m_scenes, &m_system, true);
    QStringList descriptions;
    for (const AddrUseEntry& u : r.vUses)
        descriptions << u.sDescription;
    // The order is part of the check: clock, panel status, data sampling, screen macros, recipes.
    // A new kind of entry has to be given a place in this sequence.
    QCOMPARE(descriptions,
        (QStringList { "Clock write control address", "Clock write trigger address",
            "HMI state - current recipe number addr", "Data sampling: control sampling addr",
            "Main macro0 control addr", "Main macro2 control addr",
            "Recipe: R1 Read recipe from PLC addr" }));
    QCOMPARE(r.vUses.at(2).pAddr, &m_system.panelStatus.sCurRecipeAddr);
    // In the full list the same system record comes after the controls and is recognised by its
    // null item.
    const AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    QCOMPARE(list.last().pItem, nullptr);
}

// Every variable of every script record, then the controlled global macros,
// before the screen macros; renaming through the list reaches the records.
void TestAddressUse::macroVariablesAndControlledGlobalMacros()
{
    QVector<ScriptRecord> scripts(2);
    scripts[0].name = "Pump";
    scripts[1].name = "Lib";
    // A record that is not a macro still has its variables listed, as the "Lib" entry below shows.
    scripts[1].isMacro = false;
    MacroVariable speed;
    speed.name = "speed";
    speed.addr = address("LW7", 1);
    scripts[0].addVariable(speed);
    MacroVariable flag;
    flag.name = "flag";
    flag.addr = address("LB2", 0);
    scripts[1].addVariable(flag);
    ProjectSettings settings;
    // Three global macros of which only the middle one is controlled. Its entry reads "Global
    // macro1", the index in the vector counted from 0.
    settings.globalMacros.resize(3);
    settings.globalMacros[1].bControlled = 1;
    settings.globalMacros[1].addr = address("LB9", 0);
    ScreenScript controlled;
    controlled.triggerMode = 1;
    m_scenes.at(0)->m_scripts = { controlled };
    const AddrUseRecord r = AddressUseCollector::systemRecord(
        m_scenes, &m_system, true, MacroUse::addressSources(scripts, &settings));
    QStringList descriptions;
    for (const AddrUseEntry& u : r.vUses)
        descriptions << u.sDescription;
    QCOMPARE(descriptions,
        (QStringList { "Macro: Pump variable: speed addr: ", "Macro: Lib variable: flag addr: ",
            "Global macro1 control addr", "Main macro0 control addr" }));
    QCOMPARE(int(r.vUses.at(0).nKind), 1);
    // Writes through the collected pointer into the scripts vector. The vector must not be resized
    // between the collecting and this line, or the pointer would refer to storage that has gone.
    r.vUses.at(0).pAddr->sText = "LW70";
    QCOMPARE(scripts.at(0).variableList().at(0).addr.sText, QString("LW70"));
    QCOMPARE(r.vUses.at(2).pAddr, &settings.globalMacros[1].addr);
}

void TestAddressUse::csvRoundTrip()
{
    AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    // Two names for the two records, both controls being on Main. The find tests pass the names of
    // the two scenes instead.
    const QStringList screens { "Main", "Main" };
    const QByteArray file = AddressCsv::write(list, screens, true);
    QVERIFY(file.startsWith("ScreenName,CtrlName,UsedAddr\r\n"));
    // A field with a comma or quotes is enclosed in quotes and its own quotes are doubled, so the
    // description takes two quotes on each side of the word read.
    QVERIFY(file.contains("Main,\"Word, \"\"read\"\" addr\",LW1\r\n"));
    QByteArray edited = file;
    // The comma and the line end are part of the pattern, so only a field that is exactly LW1 is
    // changed.
    edited.replace(",LW1\r\n", ",LW10\r\n");
    // Moves an internal bit to a PLC bit. The name in brackets has to be a connection of the
    // context passed to the import.
    edited.replace("Bit addr,LB2", "Bit addr,[FX]M5");
    const AddressCsv::ImportResult r = AddressCsv::import(edited, twoPortContext(), list, true);
    QVERIFY2(r.ok, qPrintable(r.reason));
    QCOMPARE(m_top->m_word.sText, QString("LW10"));
    QCOMPARE(m_inGroup->m_bit.sText, QString("[FX]M5"));
    QCOMPARE(list.at(0).vUses.at(0).sDescription, QString("Word, \"read\" addr"));
    // The file written again is the edited file.
    QCOMPARE(AddressCsv::write(list, screens, true), edited);
}

void TestAddressUse::csvQuoting()
{
    QVector<QStringList> rows;
    int bad = 0;
    // Inside quotes a comma, a doubled quote and a line break are data. Outside them a bare line
    // feed ends a row just as CR LF does, "f,," gives two empty fields, and the final line end
    // adds no further row.
    QVERIFY(AddressCsv::parse("a,\"b,\"\"c\"\"\r\nd\",e\r\nf,,\n", &rows, &bad));
    QCOMPARE(rows, (QVector<QStringList> { { "a", "b,\"c\"\r\nd", "e" }, { "f", "", "" } }));
    // A quote still open at the end of the input fails the parse. The row reported is 2 because
    // parse() counts from 1 and includes the heading row.
    QVERIFY(!AddressCsv::parse("h\r\na,\"open\r\n", &rows, &bad));
    QCOMPARE(bad, 2);
    // After a closing quote only a separator or a line end may follow, so the c behind "b" refuses
    // the row.
    QVERIFY(!AddressCsv::parse("h\r\nx,\"b\"c,d\r\n", &rows, &bad));
    QCOMPARE(bad, 2);
}

void TestAddressUse::refusedImportChangesNothing_data()
{
    QTest::addColumn<QByteArray>("from");
    QTest::addColumn<QByteArray>("to");
    // Import counts its rows from 1 after the heading, unlike parse(). With two addresses per
    // control, LB1 is on row 2 and LB2 on row 4.
    QTest::addColumn<int>("badRow");
    QTest::newRow("bad address on the last row")
        << QByteArray("Bit addr,LB2") << QByteArray("Bit addr,LB99999999") << 4;
    QTest::newRow("word address in a bit use")
        << QByteArray("Bit addr,LB1") << QByteArray("Bit addr,LW2") << 2;
    // Row 0 means the refusal names no particular address row: the four rows are good, but the
    // file holds one row too many.
    QTest::newRow("a trailing empty line")
        << QByteArray("Bit addr,LB2\r\n") << QByteArray("Bit addr,LB2\r\n\r\n") << 0;
    // Dropping the description leaves "Main,LB1", which is one field short of the three that a row
    // needs.
    QTest::newRow("two fields") << QByteArray("Bit addr,LB1") << QByteArray("LB1") << 2;
}

void TestAddressUse::refusedImportChangesNothing()
{
    QFETCH(QByteArray, from);
    QFETCH(QByteArray, to);
    AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    QByteArray file = AddressCsv::write(list, { "Main", "Main" }, true);
    file.replace(",LW1\r\n", ",LW11\r\n"); // a good change before the bad one
    file.replace(from, to);
    const AddressCsv::ImportResult r = AddressCsv::import(file, twoPortContext(), list, true);
    QVERIFY(!r.ok);
    QTEST(r.badRow, "badRow");
    QVERIFY(!r.reason.isEmpty());
    // The change to LW11 was valid and came on row 1, before the bad row. It must still not be
    // applied, so the import has to check the whole file before it writes the first address.
    QCOMPARE(m_top->m_word.sText, QString("LW1"));
    QCOMPARE(m_inGroup->m_bit.sText, QString("LB2"));
    QCOMPARE(m_onKeyboard->m_bit.sText, QString("LB3"));
}

void TestAddressUse::importKeepsWordFlagAndCount()
{
    // The count is not a column of the file, so the import has to leave it as it is in the control
    // instead of replacing the whole address with a fresh one.
    m_top->m_word.nCount = 8;
    AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    QByteArray file = AddressCsv::write(list, { "Main", "Main" }, true);
    // An LW_Bit text contains "LW" but is a bit address: the use keeps its flag.
    file.replace("Bit addr,LB1", "Bit addr,LW_Bit3.02");
    // The lower-case text is accepted and stored as LW4, in the panel's own spelling.
    file.replace(",LW1\r\n", ",lw4\r\n");
    QVERIFY(AddressCsv::import(file, twoPortContext(), list, true).ok);
    QCOMPARE(m_top->m_bit.sText, QString("LW_Bit3.02"));
    QCOMPARE(int(m_top->m_bit.bWord), 0);
    QCOMPARE(m_top->m_word.sText, QString("LW4"));
    QCOMPARE(m_top->m_word.nCount, 8);
}

// A use naming a block of words takes an imported address only where the
// whole block lies in its area; refused, the row names the area's last
// address and nothing changes.
void TestAddressUse::importRefusesABlockPastItsArea()
{
    AddressContext context = twoPortContext();
    context.addrRange = 4095;
    AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    // Makes sure that the entry changed next really is m_top's word, the one that row 1 of the
    // file belongs to.
    QCOMPARE(list.at(0).vUses.at(0).pAddr, &m_top->m_word);
    // Set in the collected list only, not in the control. Import takes the block size from the
    // list it is given.
    list[0].vUses[0].nUnits = 2;
    const QByteArray file = AddressCsv::write(list, { "Main", "Main" }, true);
    QByteArray past = file;
    // LW4095 by itself is still in range; the second word of the block, 4096, is what goes past
    // the end.
    past.replace(",LW1\r\n", ",LW4095\r\n");
    const AddressCsv::ImportResult r = AddressCsv::import(past, context, list, true);
    QVERIFY(!r.ok);
    QCOMPARE(r.badRow, 1);
    QCOMPARE(r.reason, QString("2 words from LW4095 go past the area's last address LW4095"));
    QCOMPARE(m_top->m_word.sText, QString("LW1"));
    QByteArray fits = file;
    // The same block one word lower covers 4094 and 4095, ending exactly on the last address.
    fits.replace(",LW1\r\n", ",LW4094\r\n");
    QVERIFY(AddressCsv::import(fits, context, list, true).ok);
    QCOMPARE(m_top->m_word.sText, QString("LW4094"));
}

void TestAddressUse::findAddresses()
{
    const AddrUseList list = AddressUseCollector::collect(m_scenes, &m_system, true);
    FindOptions o;
    // Without matchCase this finds LW1 and LW2. LW3 is on the keyboard and so is not in the list.
    o.findText = "lw";
    FindResult r = runFind(o, list, {}, { "Main", "Keys" }, {}, true);
    QCOMPARE(r.hits.size(), 2);
    QCOMPARE(r.hits.at(0).line, QString("position: Main-Word, \"read\" addr LW1"));
    QCOMPARE(r.summary, QString("2 results found"));
    o.matchCase = true;
    r = runFind(o, list, {}, { "Main", "Keys" }, {}, true);
    QVERIFY(r.hits.isEmpty());
    QCOMPARE(r.summary, QString("Address not found 'lw'."));
    o.matchCase = false;
    // The whole address has to match but case does not count, so "lb2" hits only the LB2 of the
    // grouped control.
    o.wholeMatch = true;
    o.findText = "lb2";
    r = runFind(o, list, {}, { "Main", "Keys" }, {}, true);
    QCOMPARE(r.hits.size(), 1);
    QCOMPARE(r.hits.at(0).pItem, m_inGroup);
}

// Replace takes whole, case-sensitive hits of the controls' texts, a control
// inside a group included (the panel shows its texts as any other's); a hit
// in the alarm texts rewrites every recipe set name and alarm message
// that is the find text, and leaves those that only hold it as they are.
// One undo step takes it all back.
void TestAddressUse::replaceHitsWithUndo()
{
    // One message that is the find text, one that merely starts with it and one that differs in
    // case. Only the first may change.
    m_system.bitAlarms.messages = { { 1, "ABC" }, { 1, "ABC2" }, { 1, "abc" } };
    m_system.condAlarms.records.resize(1);
    m_system.condAlarms.records[0].entries[2].sMessage = "xABCx";
    RecipeRecord recipe;
    recipe.sRecipeName = "RecipeABC";
    RecipeRecord other;
    other.sRecipeName = "R2";
    RecipeRecord named;
    named.sRecipeName = "ABC";
    m_system.recipes = { recipe, other, named };
    // Collected after the alarms and recipes are filled in, since runFind() searches these
    // records.
    const QVector<TextRecord> texts = collectTextEntries(m_scenes, &m_system, true);
    FindOptions o;
    o.type = FindOptions::ReplaceText;
    o.findText = "ABC";
    o.replaceText = "XYZ";
    o.matchCase = false; // no effect on replace
    // Set by runFind() only if something is to be replaced; it stays null otherwise.
    ReplaceTextsCommand* command = nullptr;
    const FindResult r = runFind(o, {}, texts, { "Main", "Keys" }, { "English" }, true, &command);
    // The top-level control, the control inside the group, the keyboard's
    // control and the one whole alarm text.
    QCOMPARE(r.hits.size(), 4);
    QCOMPARE(r.summary, QString("4 results replaced"));
    QCOMPARE(r.hits.at(0).line,
        QString("replace: Main-Switch-language:English-State:0-Text content:ABC->XYZ"));
    QCOMPARE(r.hits.at(3).line,
        QString("replace: project manager-digit addr alarm:-language:English-Text "
                "content:ABC->XYZ"));
    QVERIFY(command);
    QUndoStack stack;
    // The push hands the command to the stack, which owns it from here on and runs its redo() at
    // once. The checks below therefore see the replaced texts.
    stack.push(command);
    // Reads the live settings at each call, in the order recipe names, bit alarms, conditional
    // alarm. The same lambda thus serves before and after undo and redo.
    const auto systemTexts = [this] {
        return QStringList { m_system.recipes.at(0).sRecipeName, m_system.recipes.at(1).sRecipeName,
            m_system.recipes.at(2).sRecipeName, m_system.bitAlarms.messages.at(0).sText,
            m_system.bitAlarms.messages.at(1).sText, m_system.bitAlarms.messages.at(2).sText,
            m_system.condAlarms.records.at(0).entries[2].sMessage };
    };
    QCOMPARE(m_top->m_texts, (QStringList { "XYZ", "ABC1" }));
    QCOMPARE(m_onKeyboard->m_texts, (QStringList { "XYZ", "ABC1" }));
    QCOMPARE(m_inGroup->m_texts, (QStringList { "XYZ", "ABC1" }));
    // The recipe named "ABC" becomes "XYZ" along with the first alarm, although it does not count
    // among the four hits.
    const QStringList replacedTexts { "RecipeABC", "R2", "XYZ", "XYZ", "ABC2", "abc", "xABCx" };
    QCOMPARE(systemTexts(), replacedTexts);
    stack.undo();
    QCOMPARE(m_top->m_texts, (QStringList { "ABC", "ABC1" }));
    QCOMPARE(m_inGroup->m_texts, (QStringList { "ABC", "ABC1" }));
    QCOMPARE(
        systemTexts(), (QStringList { "RecipeABC", "R2", "ABC", "ABC", "ABC2", "abc", "xABCx" }));
    stack.redo();
    QCOMPARE(systemTexts(), replacedTexts);

    // The alarm list edited after the replace: the step finds its texts by
    // place and leaves alone one that no longer holds what it replaced.
    m_system.bitAlarms.messages.resize(1000);
    // Growing the messages from 3 to 1000 moved them in memory, so a step that kept pointers to
    // them would now write to freed storage.
    m_system.bitAlarms.messages[0].sText = "edited";
    // Removes the recipe whose name was replaced. Undo must notice that its place no longer exists
    // instead of indexing past the end.
    m_system.recipes.removeLast();
    stack.undo();
    QCOMPARE(m_system.bitAlarms.messages.at(0).sText, QString("edited"));
    QCOMPARE(m_system.bitAlarms.messages.at(1).sText, QString("ABC2"));
    QCOMPARE(m_system.recipes.at(0).sRecipeName, QString("RecipeABC"));
}

void TestAddressUse::emptyFindTextReplacesNothing()
{
    // An empty text equals an empty find text, so a plain whole-text comparison would count it as
    // a hit and fill it with "new".
    m_top->m_texts = { "", "x" };
    const QVector<TextRecord> texts = collectTextEntries(m_scenes, &m_system, true);
    FindOptions o;
    o.type = FindOptions::ReplaceText;
    o.replaceText = "new";
    ReplaceTextsCommand* command = nullptr;
    const FindResult r = runFind(o, {}, texts, {}, {}, true, &command);
    QVERIFY(r.hits.isEmpty());
    // With no hits there is no command, so a caller must test the pointer before pushing it.
    QVERIFY(!command);
    QCOMPARE(r.summary, QString("Text not found ''."));
}

void TestAddressUse::macroFindAndUse()
{
    // The drop-down list is not built yet: it stands in with the label it is
    // to register for the use list (and none for the find list).
    ControlKind dropDown = KindStandIn::like(39);
    dropDown.macroUseLabel
        = [](const QItemGroup*) { return UiLanguage::pick("Drop-down List", "下拉框"); };
    KindStandIn standIn(dropDown);
    // Two controls share M1, one runs M2 and one has no macro, which separates searching for one
    // macro from searching for all of them.
    auto* sw = new MacroControl(10, "M1");
    auto* list = new MacroControl(39, "M1");
    auto* other = new MacroControl(38, "M2");
    auto* none = new MacroControl(10, "");
    for (QGraphicsItem* item : { static_cast<QGraphicsItem*>(sw), static_cast<QGraphicsItem*>(list),
             static_cast<QGraphicsItem*>(other), static_cast<QGraphicsItem*>(none) })
        m_scenes.at(0)->addItem(item);
    ScreenScript script;
    script.scriptName = "S1";
    m_scenes.at(0)->m_scripts = { script };
    m_scenes.at(1)->m_scripts = { script }; // a keyboard's scripts are not listed
    const ProjectSettings settings;
    bEnglishUi = 1;
    // Kind 39 runs M1 too but has no label for this list, so only the switch is found. The place
    // is given by the scene's index, "Screen0".
    QStringList found = MacroUse::find("M1", m_scenes, settings);
    QCOMPARE(found, QStringList { "Screen0switch" });
    bEnglishUi = 0;
    // Finds the switch with M1 and the kind 38 control with M2. The control without a macro and
    // the kind 39 control stay out.
    found = MacroUse::find(MacroUse::everyMacro(), m_scenes, settings);
    QCOMPARE(found.size(), 2);
    QVERIFY(found.contains("画面0 开关"));
    QVERIFY(found.contains("画面0多功能开关"));
    bEnglishUi = 1;
    // Gives four rows: the three controls with a macro, kind 39 now included, and the script of
    // Main. Here the place is the scene's name rather than its index.
    const QVector<MacroUseRow> rows = MacroUse::collect(m_scenes, settings);
    QStringList texts;
    for (const MacroUseRow& r : rows)
        texts << r.place + "|" + r.kind + "|" + r.macroName;
    QCOMPARE(texts.size(), 4);
    QVERIFY(texts.contains("Main|Drop-down List|M1"));
    QCOMPARE(texts.last(), QString("Main|Screen Macro|S1"));
}

// A numeric or ASCII display runs its macro on input: macro find lists it
// only while it takes input; the macro-use list lists it in any case.
void TestAddressUse::macroFindSkipsDisplaysWithoutInput_data()
{
    QTest::addColumn<int>("form");
    QTest::addColumn<bool>("input");
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QString>("source");
    // The labels in found are the Chinese ones even though init() selects the English UI, while
    // the source labels are English.
    QTest::newRow("numeric with input")
        << 0 << true << QStringList { "画面0数值显示器" } << "Value Display";
    QTest::newRow("numeric without input") << 0 << false << QStringList() << "Value Display";
    QTest::newRow("ASCII with input")
        << 1 << true << QStringList { "画面0ASCII显示器" } << "ASCII Display";
    QTest::newRow("ASCII without input") << 1 << false << QStringList() << "ASCII Display";
}

void TestAddressUse::macroFindSkipsDisplaysWithoutInput()
{
    QFETCH(int, form);
    QFETCH(bool, input);
    auto* display = new DataDisplayItem;
    display->nDisplayKind = form;
    // Both attribute sets get the same values, so the display kind alone decides which label is
    // expected.
    display->numericAttr.bUseMacro = 1;
    display->numericAttr.sMacroName = "M1";
    display->numericAttr.bAllowInput = input;
    display->asciiAttr.bUseMacro = 1;
    display->asciiAttr.sMacroName = "M1";
    display->asciiAttr.bAllowInput = input;
    m_scenes.at(0)->addItem(display);
    const ProjectSettings settings;
    QTEST(MacroUse::find("M1", m_scenes, settings), "found");
    // The scene holds no other macro, so asking for every macro must give the same result as
    // asking for M1.
    QTEST(MacroUse::find(MacroUse::everyMacro(), m_scenes, settings), "found");
    const QVector<MacroUseRow> rows = MacroUse::collect(m_scenes, settings);
    QCOMPARE(rows.size(), 1);
    QTEST(rows.at(0).kind, "source");
}

// Scenes and graphics items need a GUI application object, which this macro creates before the
// tests run.
QTEST_MAIN(TestAddressUse)
#include "tst_addressuse.moc"
