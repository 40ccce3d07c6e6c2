// The text list: rows from the controls of screens and windows, edits that
// go back into the controls and mark the project changed, and the CSV file
// (quoted UTF-8, "^" kept apart from the line break, rows matched by id and
// state; older files still read).
#include "app/textlistcsv.h"
#include "app/textviewer.h"
#include "base/gb2312.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"

#include <QRandomGenerator>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A control with `states` texts in each of `languages` languages.
class TextControl : public QItemGroup
{
public:
    // Texts are stored language by language, so the text of language j and state i sits at j *
    // states + i. With two states and prefix "s", language 1 and state 0 gives index 2 and the
    // text "s1.0". The other methods rely on this layout.
    TextControl(int id, int states, int languages, const QString& prefix)
        : states(states)
        , languages(languages)
    {
        m_itemId = id;
        for (int j = 0; j < languages; ++j) {
            for (int i = 0; i < states; ++i)
                texts << QStringLiteral("%1%2.%3").arg(prefix).arg(j).arg(i);
        }
    }
    // Flattens the texts into three parallel lists with one entry per language and state; an index
    // means the same entry in all three.
    ItemTextTable textTable() const override
    {
        ItemTextTable t;
        for (int j = 0; j < languages; ++j) {
            for (int i = 0; i < states; ++i) {
                t.languages << j;
                t.states << i;
                t.texts << texts.at(j * states + i);
            }
        }
        return t;
    }
    // An index outside the control's languages or states is ignored here, whereas text() has no
    // such check and needs valid indexes.
    void setTableText(int language, int state, const QString& text) override
    {
        if (language >= 0 && language < languages && state >= 0 && state < states)
            texts[language * states + state] = text;
    }
    void setLanguage(int language) override { shown = language; }
    // Every control answers with the same name, so exported lines of the label read "Switch" too
    // and only id and state tell them apart.
    QString displayName() const override { return QStringLiteral("Switch"); }
    QString text(int language, int state) const { return texts.at(language * states + state); }

    int states;
    int languages;
    // Stays -1 until setLanguage() is called, which lets a test see whether and with which
    // language an edit refreshed the control.
    int shown = -1;
    QStringList texts;
};

} // namespace

class TestTextViewer : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void rows();
    void editWritesBack();
    void exportForm();
    void importMatchesRows();
    void importKeepsControlsOfOneId();
    void caretAndLineBreak();
    void oldFiles_data();
    void oldFiles();
    void csvRoundTrip_data();
    void csvRoundTrip();
    void csvFuzz();
    void exportAndImportThroughFiles();

private:
    TextViewerProject project();
    ZudDrawScene m_screen;
    ZudDrawScene m_keyboard;
    // Both pointers refer to items owned by m_screen. They are valid from one init() until the
    // next one clears the scene.
    TextControl* m_switch = nullptr;
    TextControl* m_label = nullptr;
    int m_modified = 0;
};

// The scenes outlive a single test, so clearing them deletes the controls of the previous one
// before fresh controls with known texts are added.
void TestTextViewer::init()
{
    bEnglishUi = 1;
    m_screen.clear();
    m_keyboard.clear();
    // Kind 2 is what keeps this scene's control out of the table, as rows() checks.
    m_keyboard.m_sceneKind = 2;
    m_switch = new TextControl(7, 2, 2, "s");
    m_label = new TextControl(9, 1, 2, "t");
    m_screen.addItem(m_switch);
    m_screen.addItem(m_label);
    m_keyboard.addItem(new TextControl(11, 1, 2, "k"));
    m_modified = 0;
}

// Runs after a failed test as well. The handlers set in a test capture its local variables by
// reference, so they must not outlive it.
void TestTextViewer::cleanup()
{
    Prompter::reset();
}

TextViewerProject TestTextViewer::project()
{
    TextViewerProject p;
    p.scenes = { &m_screen, &m_keyboard };
    p.languageCount = 2;
    // One name more than languageCount: the table must follow the count, giving three fixed
    // columns plus two languages, five in all.
    p.languageNames = { "English", QString::fromUtf8("中文"), "surplus" };
    p.currentLanguage = [] { return 1; };
    // Counts calls instead of setting a flag, so tests can tell no write, exactly one write and
    // several writes apart.
    p.setModified = [this] { ++m_modified; };
    return p;
}

void TestTextViewer::rows()
{
    TextViewer viewer(project());
    const auto& rows = viewer.tableRows();
    QCOMPARE(rows.size(), 3); // the keyboard's control is left out
    QTableWidget* table = viewer.tableWidget;
    QCOMPARE(table->columnCount(), 5);
    QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("Serial number"));
    QCOMPARE(table->horizontalHeaderItem(4)->text(), QString::fromUtf8("中文"));
    // The order of the two controls in the table is not assumed. The switch fills two rows and the
    // label one, so the switch starts at row 0 or row 1.
    int switchRow = rows.at(0).item == m_switch ? 0 : 1;
    QCOMPARE(table->item(switchRow, 0)->text(), QStringLiteral("7"));
    QCOMPARE(table->item(switchRow + 1, 2)->text(), QStringLiteral("1"));
    QCOMPARE(table->item(switchRow + 1, 4)->text(), QStringLiteral("s1.1"));
    // The id cell of the switch spans the rows of both its states.
    QCOMPARE(table->rowSpan(switchRow, 0), 2);
    QVERIFY(!(table->item(switchRow, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(table->item(switchRow, 3)->flags() & Qt::ItemIsEditable);
    QCOMPARE(m_modified, 0); // filling writes nothing back
}

void TestTextViewer::editWritesBack()
{
    TextViewer viewer(project());
    // Row of the switch's state 1: row 1 if the switch comes first, otherwise row 2, after the
    // label's single row and the switch's state 0.
    const int row = viewer.tableRows().at(0).item == m_switch ? 1 : 2;
    // Changing the cell from code takes the same path as typing into it. Column 3 holds language
    // 0.
    viewer.tableWidget->item(row, 3)->setText("changed");
    QCOMPARE(m_switch->text(0, 1), QStringLiteral("changed"));
    // The edit was made in language 0, yet the control is set to the project's current language,
    // which project() gives as 1.
    QCOMPARE(m_switch->shown, 1);
    QCOMPARE(m_modified, 1);
}

void TestTextViewer::exportForm()
{
    m_label->setTableText(0, 0, "a,b \"q\"\nnext");
    TextViewer viewer(project());
    const QString text = QString::fromUtf8(viewer.exportData());
    // Splitting at line breaks is valid because a break inside a text is written as "^", so each
    // table row takes exactly one line.
    const QStringList lines = text.split('\n');
    QCOMPARE(lines.first(), QString::fromUtf8("\"Id\",\"名称\",\"序号\",\"English\",\"中文\""));
    QVERIFY(
        lines.contains(QStringLiteral("\"9\",\"Switch\",\"0\",\"a,b \"\"q\"\"^next\",\"t1.0\"")));
    QVERIFY(lines.contains(QStringLiteral("\"7\",\"Switch\",\"1\",\"s0.1\",\"s1.1\"")));
    QVERIFY(text.endsWith('\n'));
}

void TestTextViewer::importMatchesRows()
{
    TextViewer viewer(project());
    // Lines in another order, one for no control, one with a single text.
    const QByteArray file = "\"Id\",\"x\",\"y\",\"A\",\"B\"\n"
                            "\"9\",\"Switch\",\"0\",\"new t\",\"neu t\"\n"
                            "\"99\",\"Gone\",\"0\",\"lost\"\n"
                            "\"7\",\"Switch\",\"1\",\"only first\"\n";
    // Starts at a value no count can have, so the comparison below proves that importData() wrote
    // it.
    int unmatched = -1;
    QVERIFY(viewer.importData(file, &unmatched));
    QCOMPARE(unmatched, 1);
    QCOMPARE(m_label->text(0, 0), QStringLiteral("new t"));
    QCOMPARE(m_label->text(1, 0), QStringLiteral("neu t"));
    QCOMPARE(m_switch->text(0, 1), QStringLiteral("only first"));
    // The line for state 1 carried only one text, so the second language keeps what it had instead
    // of being emptied.
    QCOMPARE(m_switch->text(1, 1), QStringLiteral("s1.1"));
    QCOMPARE(m_switch->text(0, 0), QStringLiteral("s0.0"));
    QVERIFY(m_modified > 0);
    // An unclosed quote makes the import fail, and a null pointer for the unmatched count is
    // accepted.
    QVERIFY(!viewer.importData("\"Id\"\n\"7\",\"unclosed", nullptr));
}

// Controls placed from the palette all carry the id 0: the lines of an
// exported file still reach their own controls, in table order.
void TestTextViewer::importKeepsControlsOfOneId()
{
    ZudDrawScene screen;
    QVector<TextControl*> controls;
    for (int i = 0; i < 3; ++i) {
        controls << new TextControl(0, 2, 1, QStringLiteral("c%1.").arg(i));
        screen.addItem(controls.last());
    }
    TextViewerProject p = project();
    p.scenes = { &screen };
    p.languageCount = 1;
    TextViewer viewer(p);
    QCOMPARE(viewer.tableRows().size(), 6);
    QByteArray file = viewer.exportData();
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 2; ++s) {
            // Control 2 with state 1 has the text "c2.0.1", where the middle 0 is the language.
            // Replacing texts in place leaves ids, states and line order alone, so order is all
            // that separates the controls.
            const QByteArray old = QStringLiteral("c%1.0.%2").arg(i).arg(s).toUtf8();
            QVERIFY(file.contains(old));
            file.replace(old, QStringLiteral("new %1 %2").arg(i).arg(s).toUtf8());
        }
    }
    int unmatched = -1;
    QVERIFY(viewer.importData(file, &unmatched));
    QCOMPARE(unmatched, 0);
    for (int i = 0; i < 3; ++i) {
        for (int s = 0; s < 2; ++s)
            QCOMPARE(controls.at(i)->text(0, s), QStringLiteral("new %1 %2").arg(i).arg(s));
    }
    // A line more than the controls have finds no row of its own.
    QVERIFY(viewer.importData(file + "\"0\",\"Switch\",\"0\",\"surplus\"\n", &unmatched));
    // Three rows have id 0 and state 0, and the first three such lines have used them up. The
    // fourth counts as unmatched and must not overwrite the first control.
    QCOMPARE(unmatched, 1);
    QCOMPARE(controls.at(0)->text(0, 0), QStringLiteral("new 0 0"));
}

void TestTextViewer::caretAndLineBreak()
{
    // Holds a real caret, a line break and a backslash. In the file they become "\^", "^" and
    // "\\", so each can be told from the others when read back.
    m_label->setTableText(0, 0, "a^b\nc\\d");
    TextViewer viewer(project());
    const QByteArray data = viewer.exportData();
    QVERIFY(data.contains("\"a\\^b^c\\\\d\""));
    // Overwritten first, so that the final comparison can pass only if the import restored the
    // text.
    m_label->setTableText(0, 0, "other");
    QVERIFY(viewer.importData(data));
    QCOMPARE(m_label->text(0, 0), QStringLiteral("a^b\nc\\d"));
}

// Each file has a header line and then one line for id 9 and state 0, which is the label from
// init().
void TestTextViewer::oldFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::newRow("unquoted UTF-8")
        << QByteArray("Id,x,y,A,B\n9,Switch,0,one^two,zwei\n") << "one\ntwo"
        << "zwei";
    QTest::newRow("unquoted GB18030")
        << (QByteArray("Id,") + Gb2312::encode(QString::fromUtf8("名称,序号,中,英\n9,开关,0,"))
               + Gb2312::encode(QString::fromUtf8("中文")) + ",x\r\n")
        << QString::fromUtf8("中文") << "x";
    // The trailing comma makes an empty second text, which replaces the old one; a text missing
    // altogether would leave it as it was.
    QTest::newRow("trailing comma") << QByteArray("h\n9,Switch,0,only,\n") << "only"
                                    << "";
    QTest::newRow("byte-order mark")
        << QByteArray("\xEF\xBB\xBF\"Id\"\n\"9\",\"S\",\"0\",\"a\",\"b\"\n") << "a"
        << "b";
}

void TestTextViewer::oldFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, first);
    QFETCH(QString, second);
    TextViewer viewer(project());
    QVERIFY(viewer.importData(file));
    QCOMPARE(m_label->text(0, 0), first);
    QCOMPARE(m_label->text(1, 0), second);
}

void TestTextViewer::csvRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("plain") << "abc";
    QTest::newRow("comma and quotes") << "a, \"b\", c";
    QTest::newRow("line breaks") << "1\n2\n\n3";
    QTest::newRow("carets and backslashes") << "^\\^\\\\^^\n^";
    QTest::newRow("Chinese") << QString::fromUtf8("温度^过高");
    QTest::newRow("empty") << "";
}

void TestTextViewer::csvRoundTrip()
{
    QFETCH(QString, text);
    // The second text adds an "x", so a caret or backslash ending the first is also tried with a
    // character after it. The comma in the name checks that quoting covers more than the texts.
    const TextListCsv::Line line { "3", "Name, with comma", "0", { text, text + "x" } };
    QVector<TextListCsv::Line> read;
    QVERIFY(TextListCsv::read(TextListCsv::write({ "A", "B" }, { line }), &read));
    // The header is written but not returned, so a single line is expected.
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.first().name, line.name);
    QCOMPARE(read.first().texts, line.texts);
}

void TestTextViewer::csvFuzz()
{
    const QByteArray seed = TextListCsv::write({ "A", "B" },
        { { "1", "n", "0", { "a^b", "c,\"d\"" } }, { "2", "m", "1", { "\\^", "" } } });
    // A fixed seed repeats the same damaged files on every run, so a failure can be reproduced.
    QRandomGenerator random(108);
    TextViewer viewer(project());
    for (int round = 0; round < 3000; ++round) {
        QByteArray data = seed;
        // One to five edits per round; the loop stops early once removals have emptied the data,
        // because there is then no position left to pick.
        for (int e = 1 + random.bounded(5); e > 0 && !data.isEmpty(); --e) {
            const int at = random.bounded(data.size());
            switch (random.bounded(3)) {
            case 0:
                data[at] = char(random.bounded(256));
                break;
            case 1:
                data.remove(at, 1 + random.bounded(6));
                break;
            default:
                // Inserts one of the six characters that matter to the format: comma, quote,
                // caret, backslash, line feed or carriage return.
                data.insert(at, ",\"^\\\n\r"[random.bounded(6)]);
                break;
            }
        }
        QVector<TextListCsv::Line> lines;
        TextListCsv::read(data, &lines); // never crashes; refusals are fine
        // Every tenth round also goes through the viewer, 300 imports in all. They share one
        // viewer, so each starts from what the earlier ones left in the controls.
        if (round % 10 == 0)
            viewer.importData(data);
    }
}

void TestTextViewer::exportAndImportThroughFiles()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("texts.csv");
    TextViewer viewer(project());
    // The handlers stand in for the file and message dialogs, so the button slots run through
    // without a user.
    Prompter::setSaveFileHandler(
        [&](const QString&, const QString&, const QString&) { return file; });
    QString told;
    Prompter::setBoxHandler([&](const PromptRequest& r) {
        told = r.text;
        return QMessageBox::Ok;
    });
    viewer.on_btn_Export_clicked();
    QCOMPARE(told, QStringLiteral("The text export successful"));
    // Changed after the export, so finding "s1.0" again shows that the import really read the
    // file.
    m_switch->setTableText(1, 0, "edited");
    Prompter::setOpenFileHandler([&](const QString&, const QString&, const QString& filter) {
        // QCOMPARE leaves its function with a plain return when it fails, which does not fit a
        // handler that must return a file name, hence the inner lambda.
        [&] { QCOMPARE(filter, QStringLiteral("CSV (*.csv )")); }();
        return file;
    });
    viewer.on_btn_Import_clicked();
    QCOMPARE(told, QStringLiteral("The text imported successfully"));
    QCOMPARE(m_switch->text(1, 0), QStringLiteral("s1.0"));
    // A file that cannot be read says so and changes nothing.
    Prompter::setOpenFileHandler([&](const QString&, const QString&, const QString&) {
        return dir.filePath("missing.csv");
    });
    // The import before this raised the counter, so it is reset to show that the failed one adds
    // nothing.
    m_modified = 0;
    viewer.on_btn_Import_clicked();
    QVERIFY(told.contains("cannot be read"));
    QCOMPARE(m_modified, 0);
}

QTEST_MAIN(TestTextViewer)
#include "tst_textviewer.moc"
