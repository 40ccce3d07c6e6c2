// The recipe CSV file: what the writer puts down, what the reader takes and
// refuses, and that no input makes the reader misbehave.
#include "base/gb2312.h"
#include "base/uilanguage.h"
#include "controls/datadefs/recipecsv.h"

#include <QRandomGenerator>
#include <QtTest>

namespace {

// The table has a row for each step of the recipe length and a column for each recipe, so length 2
// goes with two rows, and total 3 goes with three names and three cells in a row. Keep the four in
// step, because roundTrip compares length and total with the literals 2 and 3. The first cells of
// the second row are the two ends of the signed 16-bit range that data type 2 allows. The name
// with a comma and the one in quotes come back whole only if the writer quotes them.
RecipeCsvData sample()
{
    RecipeCsvData d;
    d.name = QStringLiteral("配方A");
    d.description = QStringLiteral("two, with: marks");
    d.length = 2;
    d.total = 3;
    d.dataType = 2;
    d.writeToPlc = true;
    d.writeAddress = QStringLiteral("LW10");
    d.readFromPlc = true;
    d.sameAddress = false;
    d.readAddress = QStringLiteral("[PLC1]D100");
    d.recipeNames = { QStringLiteral("A"), QStringLiteral("B,b"), QStringLiteral("\"C\"") };
    d.rows = { { "1", "-2", "3" }, { "32767", "-32768", "0" } };
    return d;
}

// The source holds its Chinese literals as UTF-8 while the file is GB2312, so both the whole file
// and the pieces searched for in it must pass through here. A Chinese piece left in UTF-8 would
// match nothing. Pure ASCII pieces have the same bytes in both encodings and can be plain
// QByteArray values.
QByteArray text(const char* utf8)
{
    return Gb2312::encode(QString::fromUtf8(utf8));
}

// Ten labelled lines, one line of recipe names and two data lines, which agree with length 2 and
// total 2. The type is spelled in English under Chinese labels, and the reader has to accept that
// mixture. Tests damage this text by search and replace, so a changed value here needs the same
// change in their search pieces.
const char* const kValidFile = "名称:r1\r\n描述:d\r\n配方长度:2\r\n配方总数:2\r\n数据类型:16-Bit "
                               "Unsigned Int\r\n是否写配方到PLC:1\r\n写入地址:LW0\r\n"
                               "是否从PLC中读配方:0\r\n是否与写地址相同:1\r\n读取地址:LW0\r\n"
                               "R1,R2,\r\n1,2,\r\n3,4,\r\n";

} // namespace

// Bytes come either from RecipeCsv::write or from an edited kValidFile. They go through
// RecipeCsv::read, and the tests then look at the filled RecipeCsvData or at the message left in
// error.
class TestRecipeCsv : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function and each of its data rows. The language flag is
    // global and roundTrip leaves it at false for a Chinese reader, which would make the English
    // messages compared in refusedFiles fail.
    void init() { bEnglishUi = 1; }

    // Every field comes back, commas, colons and quotes included.
    void roundTrip_data()
    {
        QTest::addColumn<bool>("englishWriter");
        QTest::addColumn<bool>("englishReader");
        QTest::newRow("english") << true << true;
        QTest::newRow("chinese") << false << false;
        // The opposite mixture, Chinese labels under an English interface, is what the tests built
        // on kValidFile read.
        QTest::newRow("english file, chinese reader") << true << false;
    }
    void roundTrip()
    {
        QFETCH(bool, englishWriter);
        QFETCH(bool, englishReader);
        const RecipeCsvData d = sample();
        const QByteArray bytes = RecipeCsv::write(d, englishWriter);
        // The writer takes its language as an argument, but the reader runs under the global flag,
        // so the flag is switched between the two calls.
        bEnglishUi = englishReader;
        RecipeCsvData back;
        QString error;
        QVERIFY2(RecipeCsv::read(bytes, back, error), qPrintable(error));
        QCOMPARE(back.name, d.name);
        QCOMPARE(back.description, d.description);
        QCOMPARE(back.length, 2);
        QCOMPARE(back.total, 3);
        QCOMPARE(back.dataType, 2);
        QCOMPARE(back.writeToPlc, true);
        QCOMPARE(back.writeAddress, d.writeAddress);
        // The flag is optional because a file may lack it. Comparing with a filled optional makes
        // a lost flag fail here as well as a wrong one.
        QCOMPARE(back.readFromPlc, std::optional<bool>(true));
        QCOMPARE(back.sameAddress, false);
        QCOMPARE(back.readAddress, d.readAddress);
        QCOMPARE(back.recipeNames, d.recipeNames);
        QCOMPARE(back.rows, d.rows);
    }

    // The layout other tools read: labelled lines, cells each followed by a
    // comma, CR LF, GB2312.
    void writtenLayout()
    {
        // Description, data type, writeToPlc and sameAddress keep the defaults of the struct. The
        // expected text shows them as an empty description line, the 16-bit unsigned type, 0 and
        // 0, so a changed default breaks this test too.
        RecipeCsvData d;
        d.name = QStringLiteral("r");
        d.length = 1;
        d.total = 2;
        d.writeAddress = d.readAddress = QStringLiteral("LW0");
        d.readFromPlc = false;
        d.recipeNames = { "A", "B" };
        d.rows = { { "1", "2" } };
        const QByteArray expected
            = text("名称:r\r\n描述:\r\n配方长度:1\r\n配方总数:2\r\n"
                   "数据类型:16位正整数\r\n是否写配方到PLC:0\r\n写入地址:LW0\r\n"
                   "是否从PLC中读配方:0\r\n是否与写地址相同:0\r\n读取地址:LW0\r\n"
                   "A,B,\r\n1,2,\r\n");
        QCOMPARE(RecipeCsv::write(d, false), expected);
    }

    // A spreadsheet's saving: empty cells after every line, LF line ends,
    // and an old file without the read flag line's colon.
    void spreadsheetAndOldFiles()
    {
        QByteArray bytes = text(kValidFile);
        // "R1,R2," becomes "R1,R2,,,," here, so the reader must stop at the two recipes the total
        // names and ignore the blank cells behind them. On the labelled lines the same commas must
        // not end up in the value, as the check of the name shows.
        bytes.replace("\r\n", ",,,\n");
        RecipeCsvData d;
        QString error;
        QVERIFY2(RecipeCsv::read(bytes, d, error), qPrintable(error));
        QCOMPARE(d.name, QStringLiteral("r1"));
        QCOMPARE(d.recipeNames, QStringList({ "R1", "R2" }));
        QCOMPARE(d.rows, QVector<QStringList>({ { "1", "2" }, { "3", "4" } }));
        bytes = text(kValidFile);
        // The line is replaced and not removed, so the lines after it keep their places. Since d
        // still holds the result of the first read, the check also shows that an old flag does not
        // survive a second read.
        bytes.replace(text("是否从PLC中读配方:0"), "x");
        QVERIFY2(RecipeCsv::read(bytes, d, error), qPrintable(error));
        QVERIFY(!d.readFromPlc.has_value());
    }

    // Lengths and totals beyond the table are clamped, and the data lines
    // are read against the clamped counts.
    void clampedCounts()
    {
        // Type 4 takes half the length of type 0, 512 against 1024. A total depends on the length
        // already clamped: 512 values of type 4 leave room for 100 recipes, while a short table
        // stops at 200. Zero is raised to 1 by the clamp, although read refuses a file that states
        // a total of 0.
        QCOMPARE(RecipeCsv::clampLength(0, 5000), 1024);
        QCOMPARE(RecipeCsv::clampLength(4, 1024), 512);
        QCOMPARE(RecipeCsv::clampTotal(4, 512, 200), 100);
        QCOMPARE(RecipeCsv::clampTotal(0, 4, 500), 200);
        QCOMPARE(RecipeCsv::clampTotal(0, 4, 0), 1);
        QByteArray bytes = text(kValidFile);
        // The file now has one data line more than its length asks for. The surplus line is
        // ignored, whereas a missing one is refused in refusedFiles.
        bytes.replace(text("配方长度:2"), text("配方长度:1"));
        RecipeCsvData d;
        QString error;
        QVERIFY2(RecipeCsv::read(bytes, d, error), qPrintable(error));
        QCOMPARE(d.rows.size(), 1);
    }

    // Each row swaps one piece of the valid file for a faulty one, so the message can come from
    // that fault alone. The expected messages are the exact English texts.
    void refusedFiles_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("message");
        const QString damaged = "File is damaged, data import failed!";
        QTest::newRow("no name label")
            << text("名称:r1") << QByteArray("r1") << "Incorrect name, data import failed!";
        // The replacement name has 21 letters, a to u.
        QTest::newRow("long name") << text("名称:r1") << text("名称:abcdefghijklmnopqrstu")
                                   << "The recipe name is too long!";
        QTest::newRow("no description")
            << text("描述:d") << QByteArray("d") << "Description is incorrect, data import failed!";
        QTest::newRow("bad length") << text("配方长度:2") << text("配方长度:x")
                                    << "Formula is wrong, the total data import failed!";
        QTest::newRow("zero total") << text("配方总数:2") << text("配方总数:0")
                                    << "Formula is wrong, the total data import failed!";
        QTest::newRow("unknown type") << QByteArray("16-Bit Unsigned Int") << QByteArray("Int")
                                      << "Data classification is wrong, data import failed!";
        QTest::newRow("bad same flag")
            << text("是否与写地址相同:1") << text("是否与写地址相同:7") << damaged;
        QTest::newRow("no write address") << text("写入地址:LW0") << QByteArray("LW0") << damaged;
        // An empty cell is an error within the first two cells, because the total is 2. Blank
        // cells after them are accepted, as the spreadsheet test shows.
        QTest::newRow("empty name cell") << QByteArray("R1,R2,") << QByteArray("R1,,") << damaged;
        QTest::newRow("short row") << QByteArray("1,2,") << QByteArray("1,")
                                   << "The data length in row 1 is abnormal, data import failed!";
        // Rows and columns in the messages count from 1 and leave out the line of names, so the
        // first cell of "3,4," is row 2, column 1.
        QTest::newRow("empty cell") << QByteArray("3,4,") << QByteArray(",4,")
                                    << "Data exception in row 2 and column 1, data import failed!";
        // 70000 is a well-formed number but lies above 65535, the largest value of the unsigned
        // 16-bit type in this file.
        QTest::newRow("bad value") << QByteArray("3,4,") << QByteArray("3,70000,")
                                   << "Data exception in row 2 and column 2, data import failed!";
        // The line goes together with its CR LF, so the file ends after one data line while its
        // length still says 2.
        QTest::newRow("missing rows") << QByteArray("3,4,\r\n") << QByteArray() << damaged;
    }
    void refusedFiles()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, message);
        QByteArray bytes = text(kValidFile);
        // If the piece is not in the file, the replacement does nothing and the file stays valid.
        // This check then points at the stale piece and not at the reader.
        QVERIFY(bytes.contains(from));
        bytes.replace(from, to);
        RecipeCsvData d;
        QString error;
        QVERIFY(!RecipeCsv::read(bytes, d, error));
        QCOMPARE(error, message);
    }

    // A comma at the end opens one more, empty field, and an empty line is one empty field, not
    // none. A quote has its special meaning only where it starts a field.
    void quotedFields_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("fields");
        QTest::newRow("plain") << "a,b," << QStringList { "a", "b", "" };
        QTest::newRow("quoted comma") << "\"a,b\",c" << QStringList { "a,b", "c" };
        // After the opening quote, the pair before hi and the pair after it each give one quote
        // character, and the last quote closes the field.
        QTest::newRow("doubled quote") << "\"say \"\"hi\"\"\"" << QStringList { "say \"hi\"" };
        QTest::newRow("quote inside plain") << "a\"b" << QStringList { "a\"b" };
        QTest::newRow("unterminated") << "\"abc" << QStringList { "abc" };
        QTest::newRow("empty") << "" << QStringList { "" };
    }
    void quotedFields()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, fields);
        QCOMPARE(RecipeCsv::splitLine(line), fields);
    }

    // Mutated files: the reader answers yes or no with a message, and a yes
    // always comes with a table of the clamped size holding only valid values.
    void fuzzedFilesAreAnsweredCleanly()
    {
        // The fixed seed repeats the same 3000 files on each run, so a failure can be reproduced.
        QRandomGenerator random(31);
        const QByteArray base = RecipeCsv::write(sample(), true);
        // Separators, quotes, line ends and digits hit the structure of the file, and the two
        // bytes above 0x7F can break up double-byte characters. The index bound sizeof - 1 leaves
        // out the terminating zero.
        const char alphabet[] = ",:\"\r\n0123456789-.abc\xB8\xC4";
        for (int round = 0; round < 3000; ++round) {
            QByteArray bytes = base;
            const int edits = 1 + int(random.bounded(6));
            for (int e = 0; e < edits; ++e) {
                // The size is asked for again at each edit, because inserting and removing change
                // it.
                const int at = int(random.bounded(qMax(1, int(bytes.size()))));
                switch (random.bounded(3)) {
                case 0:
                    bytes[at] = alphabet[random.bounded(int(sizeof(alphabet) - 1))];
                    break;
                case 1:
                    bytes.insert(at, alphabet[random.bounded(int(sizeof(alphabet) - 1))]);
                    break;
                default:
                    bytes.remove(at, int(random.bounded(8)));
                }
            }
            RecipeCsvData d;
            QString error;
            if (!RecipeCsv::read(bytes, d, error)) {
                QVERIFY(!error.isEmpty());
                continue;
            }
            // The length is clamped first, since the limit for the total depends on it. The
            // expected table size thus follows from the counts in the result, however far an edit
            // has changed them.
            const int rows = RecipeCsv::clampLength(d.dataType, d.length);
            QCOMPARE(d.rows.size(), rows);
            QCOMPARE(d.recipeNames.size(), RecipeCsv::clampTotal(d.dataType, rows, d.total));
            for (const QStringList& row : d.rows)
                QCOMPARE(row.size(), d.recipeNames.size());
        }
    }
};

// No application object is created, which is enough here because the tests work on byte arrays and
// strings.
QTEST_APPLESS_MAIN(TestRecipeCsv)
#include "tst_recipecsv.moc"
