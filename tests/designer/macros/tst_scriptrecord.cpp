// Script records and macro variables on their own: operations, the record's
// stream byte for byte, and damaged streams.
#include "base/projectstream.h"
#include "macros/scriptrecord.h"

#include <QtTest>

namespace {

// Splits addr into a two-letter area and the number after it: "LW10" gives sArea "LW" and sNumber
// "10". Access follows the type as type % 3, so variables of different types can also differ in
// rwProperty.
MacroVariable variable(const QString& name, int type, const QString& addr)
{
    MacroVariable v;
    v.name = name;
    v.dataType = type;
    v.rwProperty = type % 3;
    v.count = 2;
    // The defaults go in first, so the assignments below replace them; called later, setDefault
    // could overwrite the address under test.
    v.addr.setDefault(MacroDataType::isWord(type));
    v.addr.sText = addr;
    v.addr.sArea = addr.left(2);
    v.addr.sNumber = addr.mid(2);
    v.addr.nCount = MacroDataType::words(type);
    return v;
}

QByteArray written(const ScriptRecord& r)
{
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    // Writer, reader and the hand-written expectation all pass through prepare, since a
    // QDataStream's encoding depends on its settings and both ends must agree.
    ProjectStream::prepare(out);
    r.writeTo(out);
    return data;
}

// Fills every part of a record with something other than its default. layout() spells these values
// out again and truncated() relies on there being two variables, so a change here has to be made
// there too.
ScriptRecord full()
{
    ScriptRecord r;
    r.name = "Pump_1";
    r.isMacro = false;
    r.functionNames = { "a", "bb", "ccc" };
    r.setText("int a(){return 1;}");
    r.setVariables({ variable("Speed", 1, "LW10"), variable("Run", 0, "LB3") });
    r.setBytes(QByteArray(16, '\x5a'));
    // Comes after setBytes: marking the record compiled keeps the bytes, while setCompiled(false)
    // empties them.
    r.setCompiled(true);
    return r;
}

} // namespace

class TestScriptRecord : public QObject
{
    Q_OBJECT
private slots:
    void operations();
    void skeleton();
    void layout();
    void roundTrip_data();
    void roundTrip();
    void truncated();
    void damagedCounts();
    void names_data();
    void names();
    void dataTypes();
};

void TestScriptRecord::operations()
{
    ScriptRecord r;
    QVERIFY(r.name.isEmpty() && r.variables().isEmpty() && r.bytes().isEmpty());
    QVERIFY(!r.isCompiled());
    QVERIFY(r.addVariable(variable("Speed", 1, "LW1")));
    QVERIFY(r.addVariable(variable("speed", 1, "LW2"))); // case counts
    // Type and address both differ from the stored "Speed", so the name alone causes the refusal.
    // The checks below show that the first entry, LW1, stays.
    QVERIFY(!r.addVariable(variable("Speed", 3, "LW3")));
    QCOMPARE(r.variables().size(), 2);
    QCOMPARE(r.variables().at(0).addr.sText, QString("LW1"));

    r.setBytes("0123456789abcdef");
    r.setCompiled(true);
    QCOMPARE(r.bytes(), QByteArray("0123456789abcdef"));
    r.setCompiled(false);
    QVERIFY(r.bytes().isEmpty());
    r.setBytes("x");
    r.setCompiled(false); // already false: still empties
    QVERIFY(r.bytes().isEmpty());
}

void TestScriptRecord::skeleton()
{
    const QString s = ScriptRecord::macroSkeleton();
    // The nine line ends account for 18 of these 191 characters, and the first line for 1 + 21 +
    // 19 + 30 + 1 = 72.
    QCOMPARE(s.size(), 191);
    const QStringList lines = s.split("\r\n");
    QCOMPARE(lines.size(), 10); // nine lines, each ended
    QCOMPARE(lines.at(0), "/" + QString(21, '*') + "Please don't delete" + QString(30, '*') + "/");
    QCOMPARE(lines.at(2), QString("#include \"include\\macrolib.h\""));
    QCOMPARE(lines.at(5), QString("void Macro_Entry( )"));
    QVERIFY(lines.at(9).isEmpty());
}

// The documented order: text, names, compiled, name, isMacro, bytes,
// variables (addr, type, access, name, count).
void TestScriptRecord::layout()
{
    ScriptRecord r = full();
    QByteArray expect;
    QDataStream e(&expect, QIODevice::WriteOnly);
    ProjectStream::prepare(e);
    // The operand types fix the bytes: each count is a 32-bit integer, each bool one byte. The
    // name list is written out as its count, 3, followed by the strings.
    e << QString("int a(){return 1;}") << qint32(3) << QString("a") << QString("bb")
      << QString("ccc") << true << QString("Pump_1") << false << QByteArray(16, '\x5a')
      << qint32(2);
    for (const MacroVariable& v : r.variables())
        e << v.addr << v.dataType << v.rwProperty << v.name << v.count;
    QCOMPARE(written(r), expect);

    // A null text is the null marker, an empty record the shortest stream.
    const QByteArray empty = written(ScriptRecord());
    QCOMPARE(empty.left(4), QByteArray("\xff\xff\xff\xff", 4));
    // Text length, name count, compiled, name length, isMacro, byte length, variable count: 22
    // bytes in all.
    QCOMPARE(empty.size(), 4 + 4 + 1 + 4 + 1 + 4 + 4);
}

void TestScriptRecord::roundTrip_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("default") << 0;
    QTest::newRow("library with names and variables") << 1;
    QTest::newRow("macro with skeleton") << 2;
}

void TestScriptRecord::roundTrip()
{
    QFETCH(int, which);
    ScriptRecord r;
    if (which == 1)
        r = full();
    if (which == 2) {
        r.name = "m";
        // The characters outside Latin-1 would be lost if the text were stored in a narrower
        // encoding.
        r.setText(ScriptRecord::macroSkeleton() + "// 中文");
    }
    QByteArray data = written(r);
    data.append("tail");
    QDataStream in(data);
    ProjectStream::prepare(in);
    ScriptRecord back;
    // The target starts with old contents, so a readFrom that appended to the lists instead of
    // replacing them would fail the comparison.
    back.name = "stale";
    back.functionNames = { "stale" };
    back.addVariable(variable("stale", 0, "LB0"));
    back.readFrom(in);
    QCOMPARE(in.status(), QDataStream::Ok);
    QVERIFY(back == r);
    // QString's == treats null and empty as equal, so nullness is compared separately.
    QCOMPARE(back.text().isNull(), r.text().isNull());
    // Positioned right after the last variable.
    QCOMPARE(in.device()->readAll(), QByteArray("tail"));
}

void TestScriptRecord::truncated()
{
    const QByteArray data = written(full());
    // Tries each proper prefix, from no bytes to one byte short. The last field is a variable's
    // count, so even the longest prefix cuts into a value and must leave an error status.
    for (int cut = 0; cut < data.size(); ++cut) {
        QDataStream in(data.left(cut));
        ProjectStream::prepare(in);
        ScriptRecord back;
        back.readFrom(in);
        QVERIFY2(in.status() != QDataStream::Ok, qPrintable(QString::number(cut)));
        QVERIFY(back.variables().size() <= 2);
    }
}

void TestScriptRecord::damagedCounts()
{
    // One value on each side of the permitted range: a negative count and the limit plus one.
    for (qint32 bad : { qint32(-1), qint32(ScriptRecord::kMaxStoredVariables + 1) }) {
        QByteArray data;
        QDataStream out(&data, QIODevice::WriteOnly);
        ProjectStream::prepare(out);
        // Follows the order checked in layout(), with all fields before the variable count well
        // formed, so only that count can be at fault.
        out << QString("t") << qint32(0) << false << QString("n") << true << QByteArray() << bad;
        QDataStream in(data);
        ProjectStream::prepare(in);
        ScriptRecord back;
        back.readFrom(in);
        // The exact status matters: nothing follows the count, so a reader that accepted it and
        // tried to read a variable would report ReadPastEnd instead.
        QCOMPARE(in.status(), QDataStream::ReadCorruptData);
        QVERIFY(back.variables().isEmpty());
    }
    // A name count far beyond the data stops at the stream's end.
    QByteArray data;
    QDataStream out(&data, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    out << QString("t") << quint32(60000) << QString("only");
    QDataStream in(data);
    ProjectStream::prepare(in);
    ScriptRecord back;
    back.readFrom(in);
    QVERIFY(in.status() != QDataStream::Ok);
    // The one name that was present is kept, and no blank entry is added for the read that failed.
    QCOMPARE(back.functionNames, QStringList { "only" });
}

void TestScriptRecord::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("letter") << "a" << true;
    QTest::newRow("underscore") << "_x1" << true;
    // The limit is 21 characters in total, so this row and the next stand on either side of it.
    QTest::newRow("21 characters") << "a" + QString(20, 'b') << true;
    QTest::newRow("22 characters") << "a" + QString(21, 'b') << false;
    QTest::newRow("digit first") << "1a" << false;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("path") << "../evil" << false;
    QTest::newRow("blank") << "a b" << false;
    QTest::newRow("shell") << "a;rm" << false;
    QTest::newRow("non-ascii") << "宏" << false;
}

void TestScriptRecord::names()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(ScriptRecord::isValidName(name), valid);
}

void TestScriptRecord::dataTypes()
{
    // The index is the data type number. Types 5 and 6 repeat the C types of 2 and 4, so the
    // number cannot be recovered from the C type.
    const char* const types[] = { "char", "short", "unsigned short", "int", "unsigned int",
        "unsigned short", "unsigned int", "float" };
    const int words[] = { 1, 1, 1, 2, 2, 1, 2, 2 };
    for (int t = 0; t < 8; ++t) {
        QCOMPARE(MacroDataType::cType(t), types[t]);
        QCOMPARE(MacroDataType::words(t), words[t]);
    }
    // Numbers just outside 0 to 7, on either side, fall back to "int".
    QCOMPARE(MacroDataType::cType(8), "int");
    QCOMPARE(MacroDataType::cType(-1), "int");
}

QTEST_GUILESS_MAIN(TestScriptRecord)
#include "tst_scriptrecord.moc"
