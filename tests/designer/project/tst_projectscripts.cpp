// The scripts block of the project file: script records and the macro
// variable table saved and reopened with the global and initialisation
// macros that name them, in files of the current and of older versions.
#include "base/projectstream.h"
#include "document/projectdocument.h"
#include "editor/zuddrawscene.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "project_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Builds one table entry. The area and number go in after setDefault and before rebuildText, so
// the address text is built from them; the word count comes from the data type.
MacroVariable variable(const QString& name, int type, const QString& area, int number)
{
    MacroVariable v;
    v.name = name;
    v.dataType = type;
    v.rwProperty = 1;
    v.addr.setDefault(MacroDataType::isWord(type));
    v.addr.sArea = area;
    v.addr.sNumber = QString::number(number);
    v.addr.rebuildText();
    v.addr.nCount = MacroDataType::words(type);
    return v;
}

// Gives a mix of records that depends on the index alone. Every fifth one (4, 9, ...) is no macro
// and lists function names; the even ones carry bytes and the compiled flag. Record 0 is thus a
// compiled macro, record 1 an uncompiled one.
QVector<ScriptRecord> records(int n)
{
    QVector<ScriptRecord> list;
    for (int i = 0; i < n; ++i) {
        ScriptRecord r;
        r.name = QString("Macro_%1").arg(i);
        r.isMacro = i % 5 != 4;
        // The Chinese characters show whether text outside Latin-1 survives the file.
        r.setText(ScriptRecord::macroSkeleton() + QString("// %1 中文\r\n").arg(i));
        if (!r.isMacro)
            r.functionNames = { "f1", "f2" };
        // The address numbers follow the index, so record 3 has LW3 and LW103 and a mix-up of
        // neighbouring records shows.
        r.addVariable(variable("Speed", 1, "LW", i));
        r.addVariable(variable("Total", 6, "LW", i + 100));
        if (i % 2 == 0) {
            r.setBytes(QByteArray(16, char(i)));
            r.setCompiled(true);
        }
        list.append(r);
    }
    return list;
}

// Answers a password question with a refusal, so a read that asked for one would fail instead of
// waiting for input.
ProjectDocument::ReadOptions options()
{
    ProjectDocument::ReadOptions o;
    o.askPassword = [](const QString&) { return false; };
    return o;
}

} // namespace

class TestProjectScripts : public QObject
{
    Q_OBJECT
private slots:
    void saveAndReopen_data();
    void saveAndReopen();
    void olderVersions_data();
    void olderVersions();
    void damagedBlockChangesNothing();

private:
    // Shared by the test functions, so the file names differ by prefix (scripts, old, cut) and by
    // row.
    QTemporaryDir m_dir;
};

void TestProjectScripts::saveAndReopen_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("none") << 0;
    QTest::newRow("one") << 1;
    QTest::newRow("200") << 200;
}

// Fills the script records, the variable table and the settings that name a macro, saves them, and
// compares a second document read from the file.
void TestProjectScripts::saveAndReopen()
{
    QFETCH(int, count);
    ProjectDocument doc;
    doc.resetToDefaults();
    doc.settings()->sPanelModel = kFixtureModel;
    doc.settings()->sModelText = kFixtureModel;
    doc.scenes().append(new ZudDrawScene);
    doc.scripts() = records(count);
    doc.macroVariables() = { variable("shared", 3, "LW", 7), variable("flag", 0, "LB", 9) };
    // The macro is kept by name. In the row without scripts the name matches no record and must
    // still come back unchanged.
    doc.settings()->initMacros = { { "Macro_0", "" } };
    GlobalMacroInfo g;
    g.sScript = "Macro_0";
    g.sFunction = "MACRO_MAIN";
    g.nRate = 5;
    g.bControlled = 1;
    g.addr = variable("x", 0, "LB", 4).addr;
    g.nRunCount = 3;
    doc.settings()->globalMacros = { g };
    doc.info()->sProjectName = "after scripts";

    const QString path = m_dir.filePath(QString("scripts%1.pnw").arg(count));
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    ProjectDocument back;
    QCOMPARE(back.read(path, options()), ProjectDocument::OpenError::None);
    // Checked before the loop, because at(i) needs an index inside the list.
    QCOMPARE(back.scripts().size(), count);
    for (int i = 0; i < count; ++i)
        QVERIFY2(back.scripts().at(i) == doc.scripts().at(i), qPrintable(QString::number(i)));
    QCOMPARE(back.macroVariables(), doc.macroVariables());
    // The blocks after the scripts are read from their place.
    QCOMPARE(back.info()->sProjectName, QString("after scripts"));
    QCOMPARE(back.settings()->initMacros.size(), 1);
    QCOMPARE(back.settings()->initMacros[0].sScript, QString("Macro_0"));
    QCOMPARE(back.settings()->globalMacros.size(), 1);
    QCOMPARE(back.settings()->globalMacros[0].sFunction, QString("MACRO_MAIN"));
    QCOMPARE(back.settings()->globalMacros[0].nRunCount, 3);
    QCOMPARE(back.settings()->globalMacros[0].addr, g.addr);
    // A compiled macro stays compiled.
    if (count > 0) {
        // Record 0 is filled with zero bytes, so this also shows that the bytes are stored by
        // length and do not end at a zero.
        QVERIFY(back.scripts().at(0).isCompiled());
        QCOMPARE(back.scripts().at(0).bytes(), QByteArray(16, '\0'));
    }
}

void TestProjectScripts::olderVersions_data()
{
    QTest::addColumn<int>("version");
    for (int v : { 101, 110, 115, 122, 123 })
        QTest::newRow(qPrintable(QString::number(v))) << v;
}

// The scripts block has no version gate: files of every version carry it in
// the same form.
void TestProjectScripts::olderVersions()
{
    QFETCH(int, version);
    ProjectFixture fixture;
    fixture.version = version;
    fixture.scriptRecords = records(3);
    fixture.macroVariables = { variable("v", 2, "LW", 1) };
    fixture.edit = [](ProjectSettings& s, SystemParameters&, ProjectInfo& info) {
        s.nStartMode = 0;
        s.initMacros = { { "Macro_1", "" } };
        info.sProjectName = "old";
    };
    const QString path = m_dir.filePath(QString("old%1.pnw").arg(version));
    QVERIFY(fixture.writeTo(path));
    ProjectDocument doc;
    QCOMPARE(doc.read(path, options()), ProjectDocument::OpenError::None);
    QCOMPARE(doc.scripts().size(), 3);
    // Record 2 is the last of the three and has an even index, so the comparison covers its bytes
    // and compiled flag.
    QCOMPARE(doc.scripts().at(2), fixture.scriptRecords.at(2));
    QCOMPARE(doc.macroVariables(), fixture.macroVariables);
    QCOMPARE(doc.info()->sProjectName, QString("old"));
    QCOMPARE(doc.settings()->initMacros[0].sScript, QString("Macro_1"));
}

// A file cut anywhere inside the scripts block is refused.
void TestProjectScripts::damagedBlockChangesNothing()
{
    ProjectFixture fixture;
    fixture.scriptRecords = records(2);
    const QByteArray whole = fixture.bytes();
    // QDataStream stores a QString as UTF-16, high byte first by default, so "Ma" is 00 4D 00 61.
    // Putting a zero before each character is enough for ASCII text.
    const auto utf16 = [](const char* text) {
        QByteArray b;
        for (const char* c = text; *c; ++c)
            b.append('\0').append(*c);
        return b;
    };
    const int second = whole.indexOf(utf16("Macro_1"));
    const int variable = whole.lastIndexOf(utf16("Total"));
    // indexOf gives -1 when the text is not found; the cuts below need both places, in this order.
    QVERIFY(second > 0 && variable > second);
    // The cuts fall before the second record's name, after its first two characters, ahead of the
    // last variable name with its length, and after "Tot".
    for (int cut : { second - 30, second + 4, variable - 8, variable + 6 }) {
        const QString path = m_dir.filePath(QString("cut%1.pnw").arg(cut));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(whole.left(cut));
        f.close();
        ProjectDocument doc;
        QCOMPARE(doc.read(path, options()), ProjectDocument::OpenError::Corrupt);
        // The first record is whole in at least the later cuts, yet it must not stay in the
        // document once the read is refused.
        QVERIFY(doc.scripts().isEmpty());
    }
}

QTEST_MAIN(TestProjectScripts)
#include "tst_projectscripts.moc"
