// The data transfer, recipe and data log dialogs, offscreen, on a project
// without a main window.
#include "base/gb2312.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadefs/bitalarmdialog.h"
#include "controls/datadefs/condalarmdialog.h"
#include "controls/datadefs/datalogdialog.h"
#include "controls/datadefs/datatransdialog.h"
#include "controls/datadefs/recipecsv.h"
#include "controls/datadefs/recipedialog.h"
#include "datadefs_fixture.h"
#include "project/panelmodelinfo.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

namespace {

// Looks the widget up by object name anywhere below the dialog. A missing name, or a widget of
// another type than W, ends the whole run through qFatal, so callers use the result without a null
// check.
template <typename W> W* child(QObject* dialog, const char* name)
{
    W* w = dialog->findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// A disabled QPushButton ignores click(), so a test that uses this notices a disabled button only
// by the missing effect.
void click(QObject* dialog, const char* name)
{
    child<QPushButton>(dialog, name)->click();
}

// Answers the property dialog of a transfer: `edit` runs on it, then OK.
void answerPropertyDialog(std::function<void(QDialog&)> edit)
{
    // The lambda keeps its own copy of `edit`, because the handler stays installed after this
    // function has returned, until another handler replaces it or cleanup() resets the Prompter.
    // With an empty `edit` the dialog is accepted with the values it opened with.
    Prompter::setDialogHandler([edit](QDialog& d) {
        if (edit)
            edit(d);
        d.accept();
        return d.result();
    });
}

// What the user does in an address field: select its text and type over it.
void typeOver(QDialog& d, const char* field, const QString& text)
{
    auto* edit = child<QLineEdit>(&d, field);
    // Key events are used instead of setText(), because a QLineEdit emits textEdited and applies
    // its validator only for typed input. Select-all first makes the first key replace the old
    // text, so "lw12" does not end up appended to the stored address.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(edit, text);
}

// Goes through the real OK button, so the wiring from the button box to the dialog is tested too,
// which a direct accept() would skip.
void pressOk(QDialog& d)
{
    child<QDialogButtonBox>(&d, "buttonBox")->button(QDialogButtonBox::Ok)->click();
}

// The system parameters as the project file stores them, read back.
SystemParameters savedAndRead(const DefinitionFixture& f)
{
    // A value that the dialog sets in memory but that is not written, or is read back into another
    // field, shows up when a caller compares this result with what was typed. The stream has to be
    // prepared before the first read.
    QByteArray bytes = f.bytes();
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    SystemParameters back;
    readSystemParameters(in, &back);
    return back;
}

// As the dialog stores one: every list matches its count.
RecipeRecord storedRecipe()
{
    // The lists fit the default size of a record, one recipe of four elements: `values` holds one
    // inner list per recipe and in it one text per element. Both transfer switches are on and the
    // read address is not tied to the write address, so each of the two can be typed and checked
    // separately.
    RecipeRecord r;
    r.sRecipeName = "Mix";
    r.bWRecipeToPlc = 1;
    r.bRRecipeFromPlc = 1;
    r.bRaddrSameWaddr = 0;
    r.recipeNames = { "RECIPE1" };
    r.elementNames = { "RWI:1", "RWI:2", "RWI:3", "RWI:4" };
    r.values = { { "0", "0", "0", "0" } };
    return r;
}

// Triggered, with the full notice on: every address is checked on OK.
DataLogRecord storedLog()
{
    DataLogRecord r;
    r.sHisdatalogName = "log";
    r.nSampleLen = 1;
    // The item list has to be as long as nSampleLen, here 1. The dialog pads a shorter one on OK,
    // as dataLogCopies() checks.
    r.items.resize(1);
    r.nSampleType = 1;
    r.bFullNotic = 1;
    return r;
}

using AddressOf = std::function<AddrInfo(const SystemParameters&)>;
using DialogOn = std::function<QDialog*(DefinitionFixture&)>;
using TextOf = std::function<QString(const SystemParameters&)>;

// Collects all five columns of a row, so that one comparison covers the row and a failure names
// the column that differs.
QStringList rowTexts(QTreeWidgetItem* item)
{
    QStringList t;
    for (int c = 0; c < 5; ++c)
        t << item->text(c);
    return t;
}

} // namespace

// QTest::addColumn and QFETCH need these function types known to the meta type system. The macro
// has to stand at global scope, outside the unnamed namespace. The three aliases name three
// different std::function types, so the declarations do not clash.
Q_DECLARE_METATYPE(AddressOf)
Q_DECLARE_METATYPE(DialogOn)
Q_DECLARE_METATYPE(TextOf)

class TestDefinitionDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Qt Test calls this slot after each test function and after each data row. The installed
    // handlers capture local variables of the test by reference, so they must be gone before the
    // next test can trigger one.
    void cleanup() { Prompter::reset(); }

    // ---- data transfers ----

    void newTransferWithDefaults()
    {
        DefinitionFixture f;
        DataTransDialog d(nullptr, &f.system.dataTransfers);
        // No edit function is given, so the property dialog is accepted as it opens and the new
        // row shows the defaults of a transfer.
        answerPropertyDialog(nullptr);
        click(&d, "NewButton");
        auto* tree = child<QTreeWidget>(&d, "vDataTrans");
        QCOMPARE(tree->topLevelItemCount(), 1);
        QCOMPARE(rowTexts(tree->topLevelItem(0)),
            QStringList({ "LB0", "LB0", "bit", "Time to trigger: frequency = 1sec", "1" }));
        QVERIFY(f.system.dataTransfers.isEmpty()); // only OK replaces the list
        d.accept();
        QCOMPARE(f.system.dataTransfers.size(), 1);
    }

    // New offers no more transfers than the panel runs; a longer list of an
    // older project is shown whole and can be shortened.
    void transferLimitAndCancel()
    {
        DefinitionFixture f;
        // The list starts exactly full, so the first New must be refused.
        f.system.dataTransfers.resize(SystemParameters::kPanelDataTransfers);
        const QByteArray before = f.bytes();
        DataTransDialog d(nullptr, &f.system.dataTransfers);
        // Counts how often the property dialog opens. It tells a refusal made before the dialog
        // appears, which leaves 0, from one made after the user has filled it in.
        int opened = 0;
        Prompter::setDialogHandler([&opened](QDialog& p) {
            ++opened;
            p.accept();
            return p.result();
        });
        click(&d, "NewButton");
        QCOMPARE(opened, 0);
        QCOMPARE(f.boxes, QStringList { "The maximum number of data transfers is 10" });
        auto* tree = child<QTreeWidget>(&d, "vDataTrans");
        // Removing the fourth row leaves 9 of 10 transfers, so the next New is allowed, opens the
        // property dialog once and fills the list to 10 again.
        tree->setCurrentItem(tree->topLevelItem(3));
        click(&d, "DeleteButton");
        click(&d, "NewButton");
        QCOMPARE(opened, 1);
        QCOMPARE(tree->topLevelItemCount(), SystemParameters::kPanelDataTransfers);
        // Delete and New worked on the rows of the dialog; reject() must leave the list of the
        // project with the bytes taken at the start.
        d.reject();
        QCOMPARE(f.bytes(), before);

        DefinitionFixture old;
        // This length is above what New allows but still loadable. All rows have to appear, and
        // only adding is refused. A second fixture is used so that its message list starts empty
        // and can be compared as a whole.
        old.system.dataTransfers.resize(SystemParameters::kMaxDataTransfers);
        DataTransDialog stored(nullptr, &old.system.dataTransfers);
        auto* rows = child<QTreeWidget>(&stored, "vDataTrans");
        QCOMPARE(rows->topLevelItemCount(), SystemParameters::kMaxDataTransfers);
        click(&stored, "NewButton");
        QCOMPARE(old.boxes, QStringList { "The maximum number of data transfers is 10" });
    }

    // The length is checked on OK; a new unit resets source and target, not
    // the trigger; a timed transfer does not check its trigger text.
    void transferProperties()
    {
        DefinitionFixture f;
        DataTransferRecord r;
        DataTransPropertyDialog d(nullptr, &r);
        // The default record is a timed transfer, so this text is not in use. It serves twice: it
        // must survive the change of unit below, and it must not block OK.
        child<QLineEdit>(&d, "sTriggerAddr")->setText("not an address");
        // Index 1 changes the unit from bit to word, so the bit address LB0 no longer fits and
        // both ends become LW0.
        child<QComboBox>(&d, "nDataType")->setCurrentIndex(1);
        QCOMPARE(child<QLineEdit>(&d, "sSrcAddr")->text(), QString("LW0"));
        QCOMPARE(child<QLineEdit>(&d, "sDestAddr")->text(), QString("LW0"));
        QCOMPARE(child<QLineEdit>(&d, "sTriggerAddr")->text(), QString("not an address"));
        // The spin box has to let 65 through. If its own maximum were 64, the value would be cut
        // silently and the check on OK would never speak.
        child<QSpinBox>(&d, "nDataLen")->setValue(65);
        d.accept();
        QCOMPARE(f.boxes, QStringList { "The length should be between 1-64" });
        // The refused OK has written nothing, so the record still holds its default length. The
        // dialog stays usable, and the same one is accepted below with 64.
        QCOMPARE(r.nDataLen, 1);
        child<QSpinBox>(&d, "nDataLen")->setValue(64);
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(r.nDataLen, 64);
        QCOMPARE(r.nDataType, 1);
        QCOMPARE(r.sourceAddr.sText, QString("LW0"));
        // The invalid trigger text was dropped without a message and the stored address stayed.
        QCOMPARE(r.triggerAddr.sText, QString("LB0"));
    }

    // ---- recipe ----

    void newRecipeDefaults()
    {
        DefinitionFixture f;
        RecipeRecord r;
        // The index -1 stands for a record that is not in the project's list yet. A stored one is
        // opened with its position, as in recipeChecks().
        RecipePropertyDialog d(nullptr, &r, -1, f.project);
        auto* table = child<QTableWidget>(&d, "RecipeDataTable");
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 1);
        // The default recipe has four elements and one recipe. Elements are the rows, numbered
        // from RWI:1, so the header at index 3 reads RWI:4; recipes are the columns.
        QCOMPARE(table->verticalHeaderItem(3)->text(), QString("RWI:4"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("RECIPE1"));
        QCOMPARE(table->item(2, 0)->text(), QString("0"));
        // The recipe memory takes one register per value, 1 recipe x 4 elements = RW1 to RW4. The
        // current recipe needs only the four elements, RWI1 to RWI4, and the number register RWI0
        // lies just before them.
        QCOMPARE(child<QLineEdit>(&d, "sRecMemAddrRange")->text(), QString("RW1 - RW4"));
        QCOMPARE(child<QLineEdit>(&d, "sCurrRecAddrRange")->text(), QString("RWI1 - RWI4"));
        QCOMPARE(child<QLineEdit>(&d, "sRecipeRegNum")->text(), QString("RWI0"));
        // Everything but the name has a usable default, so the name is the one thing OK complains
        // about.
        d.accept();
        QCOMPARE(f.boxes, QStringList { "Recipe name cannot be empty" });
        child<QLineEdit>(&d, "sRecipeName")->setText("R");
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // The record was created without lists. OK fills in the names and values that the table
        // showed, so an untouched recipe is stored complete.
        QCOMPARE(r.recipeNames, QStringList { "RECIPE1" });
        QCOMPARE(r.elementNames, QStringList({ "RWI:1", "RWI:2", "RWI:3", "RWI:4" }));
        QCOMPARE(r.values, QVector<QStringList>({ { "0", "0", "0", "0" } }));
        QCOMPARE(r.sRecMemAddrRange, QString("RW1 - RW4"));
    }

    // A 32-bit type halves the length limit and numbers new rows by their
    // first register; the total follows the recipe memory.
    void wideTypeLimits()
    {
        DefinitionFixture f;
        RecipeRecord r;
        r.nRecipeLen = 1024;
        r.sRecipeName = "R";
        RecipePropertyDialog d(nullptr, &r, -1, f.project);
        auto* length = child<QSpinBox>(&d, "nRecipeLen");
        auto* total = child<QSpinBox>(&d, "nRecipeTotalNum");
        // With 1024 elements of one register each, 100 recipes take 100 x 1024 = 102400 registers.
        QCOMPARE(total->maximum(), 100);
        // Index 4 is a 32-bit type. An element now takes two registers, so the length is cut from
        // 1024 to 512, while 100 x 512 x 2 is again 102400 registers and the maximum total stays
        // at 100.
        child<QComboBox>(&d, "nDataType")->setCurrentIndex(4);
        QCOMPARE(length->value(), 512);
        QCOMPARE(total->maximum(), 100);
        // Elements are numbered 2, 4, 6 and so on, so element n sits at RWI 2n and the last of 512
        // at RWI1024.
        QCOMPARE(child<QLineEdit>(&d, "sCurrRecAddrRange")->text(), QString("RWI2 - RWI1024"));
        length->setValue(4);
        child<QComboBox>(&d, "nDataType")->setCurrentIndex(4);
        RecipeRecord small;
        small.nDataType = 3;
        small.nRecipeLen = 2;
        small.sRecipeName = "S";
        RecipePropertyDialog wide(nullptr, &small, -1, f.project);
        // Growing from 2 to 4 adds the rows at index 2 and 3. With two registers per element they
        // are numbered 2 x 3 = 6 and 2 x 4 = 8, not 3 and 4.
        child<QSpinBox>(&wide, "nRecipeLen")->setValue(4);
        auto* table = child<QTableWidget>(&wide, "RecipeDataTable");
        QCOMPARE(table->verticalHeaderItem(2)->text(), QString("RWI:6"));
        QCOMPARE(table->verticalHeaderItem(3)->text(), QString("RWI:8"));
    }

    // A stored definition accepted unchanged keeps its bytes; a duplicate
    // name or a bad value is refused and changes nothing.
    void recipeChecks()
    {
        DefinitionFixture f;
        RecipeRecord stored;
        stored.sRecipeName = "Mix";
        stored.nRecipeLen = 2;
        stored.nRecipeTotalNum = 2;
        stored.nDataType = 2;
        stored.recipeNames = { "A", "B" };
        stored.elementNames = { "Flour", "Water" };
        // The second recipe holds both ends of the signed 16-bit range, so an unchanged OK also
        // shows that the limits themselves are accepted.
        stored.values = { { "1", "-2" }, { "32767", "-32768" } };
        // The stored range texts must be what the dialog works out itself, or the unchanged OK
        // would rewrite them and the bytes would differ: 2 recipes x 2 elements give RW1 to RW4,
        // and 2 elements give RWI1 to RWI2.
        stored.sRecMemAddrRange = "RW1 - RW4";
        stored.sCurrRecAddrRange = "RWI1 - RWI2";
        RecipeRecord other;
        other.sRecipeName = "Other";
        f.system.recipes = { stored, other };
        const QByteArray before = f.bytes();
        {
            // The index 0 tells the dialog which entry it edits. Without it the recipe's own name
            // "Mix" would count as a duplicate of itself.
            RecipePropertyDialog d(nullptr, &f.system.recipes[0], 0, f.project);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(f.bytes(), before);
        RecipePropertyDialog d(nullptr, &f.system.recipes[0], 0, f.project);
        child<QLineEdit>(&d, "sRecipeName")->setText("Other");
        d.accept();
        // takeFirst() removes the message, so the list can be compared as a whole after the next
        // refusal.
        QCOMPARE(f.boxes.takeFirst(), QString("Recipe \"Other\" already exists."));
        child<QLineEdit>(&d, "sRecipeName")->setText("Mix");
        auto* table = child<QTableWidget>(&d, "RecipeDataTable");
        // Makes the second row and column current, so that sRecipeData edits that cell. The
        // message counts from 1 and therefore names row 2, column 2.
        table->setCurrentCell(1, 1);
        auto* value = child<QLineEdit>(&d, "sRecipeData");
        value->setValidator(nullptr); // a file or an older dialog may hold any text
        value->clear();
        // Typed, not set, so that the field passes the text on to the cell as for a user. "-0"
        // reads as a number but is refused as table data.
        QTest::keyClicks(value, "-0");
        d.accept();
        QCOMPARE(f.boxes, QStringList { "Illegal table data, row 2, column 2." });
        // The name and the cell were changed and two OKs refused. After Cancel, the recipe in the
        // project must still have its first bytes.
        d.reject();
        QCOMPARE(f.bytes(), before);
    }

    // Export, then import into a fresh definition: the general fields, the
    // names and the values come back; a refused file changes nothing.
    void csvThroughTheDialog()
    {
        DefinitionFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("mix.csv");
        RecipeRecord stored;
        stored.sRecipeName = "Mix";
        // The comma and the colon have to survive a comma-separated file, and the spaces must not
        // be trimmed away.
        stored.sDescription = "a, b: c";
        stored.nRecipeLen = 2;
        stored.nRecipeTotalNum = 3;
        stored.bWRecipeToPlc = 1;
        stored.recipeNames = { "A", "B", "C" };
        // One inner list per recipe. The file turns this around and writes one line per element,
        // so these values become the lines "1,3,5," and "2,4,6,".
        stored.values = { { "1", "2" }, { "3", "4" }, { "5", "6" } };
        {
            RecipePropertyDialog d(nullptr, &stored, -1, f.project);
            // The handler stands in for the file dialog and returns the path the user would have
            // picked.
            Prompter::setSaveFileHandler(
                [&path](const QString&, const QString&, const QString&) { return path; });
            click(&d, "ExportButton");
            QCOMPARE(f.boxes.takeLast(), QString("Data export is successful"));
        }
        QVERIFY(QFile::exists(path));
        Prompter::setOpenFileHandler(
            [&path](const QString&, const QString&, const QString&) { return path; });

        RecipeRecord fresh;
        RecipePropertyDialog d(nullptr, &fresh, -1, f.project);
        // A snapshot of the untouched dialog, compared field by field after the refused import.
        const RecipeCsvData empty = d.csvData();
        // A refused file: the bad value sits in the last line.
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray bytes = file.readAll();
        file.close();
        const QString good = path;
        const QString bad = dir.filePath("bad.csv");
        QByteArray broken = bytes;
        // Spoils the value of the third recipe in the second element line, hence row 2 and column
        // 3 in the message. The lines before it are valid, so an import that filled the dialog
        // while still reading would be caught here.
        broken.replace("2,4,6,", "2,4,x,");
        QFile out(bad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(broken);
        // Closing flushes the file. The dialog opens it by name and would otherwise find it
        // incomplete.
        out.close();
        Prompter::setOpenFileHandler(
            [&bad](const QString&, const QString&, const QString&) { return bad; });
        click(&d, "ImportButton");
        QCOMPARE(f.boxes.takeLast(),
            QString("Data exception in row 2 and column 3, data import failed!"));
        const RecipeCsvData after = d.csvData();
        QCOMPARE(after.name, empty.name);
        QCOMPARE(after.recipeNames, empty.recipeNames);
        QCOMPARE(after.rows, empty.rows);
        QCOMPARE(after.writeToPlc, empty.writeToPlc);

        Prompter::setOpenFileHandler(
            [&good](const QString&, const QString&, const QString&) { return good; });
        click(&d, "ImportButton");
        // Only the last message is looked at. The file has 2 elements and the dialog 4, so the
        // question about the reduced length comes before the success message.
        QCOMPARE(f.boxes.takeLast(), QString("Data import is successful"));
        d.accept();
        QCOMPARE(fresh.sRecipeName, QString("Mix"));
        QCOMPARE(fresh.sDescription, QString("a, b: c"));
        QCOMPARE(fresh.bWRecipeToPlc, quint8(1));
        // This record started with the defaults, so names and values equal to the exported ones
        // can only have come through the file.
        QCOMPARE(fresh.recipeNames, stored.recipeNames);
        QCOMPARE(fresh.values, stored.values);
    }

    // A smaller file asks first; No leaves the dialog as it was.
    void smallerImportAsks()
    {
        DefinitionFixture f;
        QTemporaryDir dir;
        const QString path = dir.filePath("r.csv");
        RecipeCsvData data;
        data.name = "Small";
        // One element against the four of a default recipe, with the same total of 1, so the
        // length alone causes the question.
        data.length = 1;
        data.total = 1;
        data.writeAddress = data.readAddress = "LW0";
        data.readFromPlc = false;
        data.recipeNames = { "A" };
        data.rows = { { "7" } };
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(RecipeCsv::write(data, true));
        out.close();
        Prompter::setOpenFileHandler(
            [&path](const QString&, const QString&, const QString&) { return path; });
        RecipeRecord r;
        RecipePropertyDialog d(nullptr, &r, -1, f.project);
        // The answer is set before the click, because the question is asked and answered while
        // click() is still running.
        f.answer = QMessageBox::No;
        click(&d, "ImportButton");
        // The list holds the question alone: after No there is neither a success nor a failure
        // message.
        QCOMPARE(f.boxes, QStringList { "recipe length or total recipe reduced, import or not？" });
        QCOMPARE(child<QSpinBox>(&d, "nRecipeLen")->value(), 4);
        f.answer = QMessageBox::Ok;
        click(&d, "ImportButton");
        QCOMPARE(child<QSpinBox>(&d, "nRecipeLen")->value(), 1);
        QCOMPARE(child<QTableWidget>(&d, "RecipeDataTable")->item(0, 0)->text(), QString("7"));
    }

    // A recipe file as an editor saves it: UTF-8 (what a Linux editor
    // writes, with or without a byte order mark) is read as the GB2312 file
    // is; UTF-16 and a marked file of other bytes are refused with their
    // encoding named, the dialog as it was.
    void csvEncodings_data()
    {
        QTest::addColumn<QByteArray>("mark");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("message");
        const QString read = "Data import is successful";
        QTest::newRow("GB2312") << QByteArray() << "GB2312" << read;
        QTest::newRow("UTF-8") << QByteArray() << "UTF-8" << read;
        QTest::newRow("UTF-8 with a byte order mark")
            << QByteArray("\xEF\xBB\xBF") << "UTF-8" << read;
        // The mark is the UTF-16 little-endian byte order mark, and the text behind it is written
        // with two bytes per character.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE") << "UTF-16LE"
                                << "The file is saved as UTF-16 text; a recipe file is read as "
                                   "GB2312 or UTF-8. Save it in one of these and import it again.";
        // The mark promises UTF-8, but the Chinese characters that follow as GB2312 bytes do not
        // form valid UTF-8. The file must be refused, not read as GB2312 with a stray mark in
        // front.
        QTest::newRow("marked, then GB2312")
            << QByteArray("\xEF\xBB\xBF") << "GB2312"
            << "The file starts as UTF-8 text but holds bytes that are not UTF-8; save it as "
               "UTF-8 or GB2312 and import it again.";
    }
    void csvEncodings()
    {
        QFETCH(QByteArray, mark);
        QFETCH(QString, codec);
        QFETCH(QString, message);
        DefinitionFixture f;
        QTemporaryDir dir;
        RecipeCsvData data;
        // The Chinese text is what makes the rows differ. Plain ASCII has the same bytes in GB2312
        // and UTF-8, so a wrong choice of encoding would go unnoticed.
        data.name = QString::fromUtf8("配方");
        data.description = QString::fromUtf8("水和盐");
        data.length = 2;
        data.total = 2;
        data.writeAddress = data.readAddress = "LW0";
        data.readFromPlc = false;
        data.recipeNames = { QString::fromUtf8("软"), QString::fromUtf8("硬") };
        data.rows = { { "1", "2" }, { "3", "4" } };
        // RecipeCsv::write() returns GB2312 bytes. They are decoded once to text and then encoded
        // again for each row, so every row carries the same content.
        const QString text = Gb2312::decode(RecipeCsv::write(data, true));
        QByteArray bytes = mark;
        if (codec == "UTF-8")
            bytes += text.toUtf8();
        else if (codec == "UTF-16LE")
            bytes += QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        else
            bytes += Gb2312::encode(text);
        const QString path = dir.filePath("r.csv");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        out.close();
        Prompter::setOpenFileHandler(
            [&path](const QString&, const QString&, const QString&) { return path; });
        RecipeRecord r;
        RecipePropertyDialog d(nullptr, &r, -1, f.project);
        const RecipeCsvData before = d.csvData();
        click(&d, "ImportButton");
        // A file shorter than the dialog's recipe asks first (the answer is OK).
        QVERIFY(!f.boxes.isEmpty());
        QCOMPARE(f.boxes.last(), message);
        const RecipeCsvData after = d.csvData();
        if (message != "Data import is successful") {
            // The encoding is judged before the sizes are compared: one message in total, and no
            // question about the reduced length before the refusal.
            QCOMPARE(f.boxes.size(), 1);
            QCOMPARE(after.name, before.name);
            QCOMPARE(after.rows, before.rows);
            return;
        }
        QCOMPARE(after.name, data.name);
        // The description goes through the same decoding as the names, and its text is Chinese
        // too.
        QCOMPARE(after.description, data.description);
        QCOMPARE(after.recipeNames, data.recipeNames);
        QCOMPARE(after.rows, data.rows);
    }

    // An address typed over the stored one is what OK keeps, also when
    // nothing else changed, and what the project file then holds. One whose
    // switch is off is not checked: a valid text is still taken, an invalid
    // one leaves the stored address, without a message.
    void typedAddressKept_data()
    {
        QTest::addColumn<bool>("recipe");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("then"); // a button clicked after typing
        QTest::addColumn<QString>("kept");
        QTest::addColumn<AddressOf>("address");
        // The getters are declared as AddressOf, not auto, because the type of a data cell must
        // match its column exactly and a bare lambda has a type of its own.
        const AddressOf write = [](const SystemParameters& s) { return s.recipes[0].writeAddr; };
        const AddressOf read = [](const SystemParameters& s) { return s.recipes[0].readAddr; };
        const AddressOf sample = [](const SystemParameters& s) { return s.dataLogs[0].sampleAddr; };
        const AddressOf trigger
            = [](const SystemParameters& s) { return s.dataLogs[0].triggerAddr; };
        const AddressOf notice
            = [](const SystemParameters& s) { return s.dataLogs[0].fullNoticeAddr; };
        // Typed in lower case and kept in upper case, so this row also shows that the address is
        // normalised.
        QTest::newRow("recipe write") << true << "sWRecipeAddr"
                                      << "lw12" << QString() << "LW12" << write;
        QTest::newRow("recipe read") << true << "sRRecipeAddr"
                                     << "LW20" << QString() << "LW20" << read;
        QTest::newRow("log sample") << false << "sReadAddr"
                                    << "LW7" << QString() << "LW7" << sample;
        QTest::newRow("log trigger") << false << "sTriggerAddr"
                                     << "LB3" << QString() << "LB3" << trigger;
        QTest::newRow("log notice") << false << "sFullNoticAddr"
                                    << "LB4" << QString() << "LB4" << notice;
        // The click switches the log from triggered to timed, which turns the check of the trigger
        // off. LB9 is a valid bit address and is still stored.
        QTest::newRow("log trigger, then timed") << false << "sTriggerAddr"
                                                 << "LB9"
                                                 << "bTimeInterval"
                                                 << "LB9" << trigger;
        // LW9 is a word address where a bit is needed. The log is timed when OK comes, so there is
        // no message and the stored LB0 stays.
        QTest::newRow("log trigger, then timed, not a bit") << false << "sTriggerAddr"
                                                            << "LW9"
                                                            << "bTimeInterval"
                                                            << "LB0" << trigger;
        // storedLog() has the full notice on, so this click turns it off after the address was
        // typed.
        QTest::newRow("log notice, then off") << false << "sFullNoticAddr"
                                              << "LB5"
                                              << "bFullNotic"
                                              << "LB5" << notice;
        // The address dialog of the field opened and cancelled.
        QTest::newRow("recipe write, address dialog cancelled") << true << "sWRecipeAddr"
                                                                << "LW12"
                                                                << "pushButton_addrBegin"
                                                                << "LW12" << write;
        // Cancelling the address dialog must not bring back the stored address over the typed one.
        QTest::newRow("log sample, address dialog cancelled") << false << "sReadAddr"
                                                              << "LW7"
                                                              << "pushButton_addrBegin"
                                                              << "LW7" << sample;
    }
    void typedAddressKept()
    {
        QFETCH(bool, recipe);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, then);
        QFETCH(QString, kept);
        QFETCH(AddressOf, address);
        DefinitionFixture f;
        // Both records are stored in every row, so each getter finds its entry whichever dialog is
        // opened.
        f.system.recipes = { storedRecipe() };
        f.system.dataLogs = { storedLog() };
        // Declared after the fixture and so destroyed before it: the dialog holds pointers to
        // records inside f.system.
        std::unique_ptr<QDialog> d;
        if (recipe)
            d = std::make_unique<RecipePropertyDialog>(nullptr, &f.system.recipes[0], 0, f.project);
        else
            d = std::make_unique<HisdatalogPropertyDialog>(
                nullptr, &f.system.dataLogs[0], 0, f.project);
        d->show();
        // Keyboard focus works only in an active window, so typing has to wait for this even
        // offscreen.
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        typeOver(*d, field.toLatin1().constData(), typed);
        int cancelled = 0;
        // Answers a nested dialog with Cancel without running it, and counts the call.
        Prompter::setDialogHandler([&cancelled](QDialog&) {
            ++cancelled;
            return int(QDialog::Rejected);
        });
        if (!then.isEmpty()) {
            // Looked up as QAbstractButton, because the rows name radio buttons and check boxes as
            // well as push buttons.
            auto* button = child<QAbstractButton>(d.get(), then.toLatin1().constData());
            // A disabled button would swallow the click, and the row would then pass or fail for
            // the wrong reason.
            QVERIFY(button->isEnabled());
            button->click();
        }
        // The address dialog must have opened exactly once in the rows that click its button and
        // in no other. An empty `then` gives 0.
        QCOMPARE(cancelled, then.startsWith(QLatin1String("pushButton_addrBegin")) ? 1 : 0);
        pressOk(*d);
        QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
        QCOMPARE(d->result(), int(QDialog::Accepted));
        // Checked twice, in the record the dialog has written and in the project after saving and
        // reading, so a failure shows which of the two steps lost the address.
        QCOMPARE(address(f.system).sText, kept);
        QCOMPARE(address(savedAndRead(f)).sText, kept);
    }

    // A table that takes no typing hands the keys to the field that edits
    // its current cell; Return then confirms the dialog with the text kept.
    void typingOnTheTable_data()
    {
        QTest::addColumn<DialogOn>("open");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("field");
        QTest::addColumn<TextOf>("stored");
        // The open functions are wrapped in DialogOn and the getters in TextOf so that each cell
        // has the exact type of its column. Every dialog is created without a parent and handed
        // over to the test, which deletes it.
        QTest::newRow("bit alarm message")
            << DialogOn([](DefinitionFixture& f) -> QDialog* {
                   f.system.bitAlarms.nReadLen = 2;
                   f.system.bitAlarms.messages = { { 1, "first" }, { 1, "second" } };
                   return new BitAlarmDialog(nullptr, &f.system.bitAlarms, f.project);
               })
            << "BitAlarmTable"
            << "sMessage"
            << TextOf([](const SystemParameters& s) { return s.bitAlarms.messages[0].sText; });
        QTest::newRow("condition alarm message")
            << DialogOn([](DefinitionFixture& f) -> QDialog* {
                   f.system.condAlarms.nReadLen = 1;
                   f.system.condAlarms.nLanCount = 1;
                   f.system.condAlarms.records.resize(1);
                   return new CondAlarmDialog(nullptr, &f.system.condAlarms, f.project);
               })
            << "CondAlarmTable"
            << "sMessage" << TextOf([](const SystemParameters& s) {
                   return s.condAlarms.records[0].entries[0].sMessage;
               });
        QTest::newRow("recipe value")
            << DialogOn([](DefinitionFixture& f) -> QDialog* {
                   f.system.recipes = { storedRecipe() };
                   auto* d = new RecipePropertyDialog(nullptr, &f.system.recipes[0], 0, f.project);
                   // The table is on the second tab page. It has to be visible to take the
                   // keyboard focus.
                   child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
                   return d;
               })
            << "RecipeDataTable"
            << "sRecipeData"
            << TextOf([](const SystemParameters& s) { return s.recipes[0].values[0][0]; });
        QTest::newRow("data log item name") << DialogOn([](DefinitionFixture& f) -> QDialog* {
            f.system.dataLogs = { storedLog() };
            auto* d = new HisdatalogPropertyDialog(nullptr, &f.system.dataLogs[0], 0, f.project);
            child<QTabWidget>(d, "tabWidget")->setCurrentIndex(1);
            return d;
        }) << "HisdatalogDataTable"
                                            << "sAddrName" << TextOf([](const SystemParameters& s) {
                                                   return s.dataLogs[0].items[0].sAddrName;
                                               });
    }
    void typingOnTheTable()
    {
        QFETCH(DialogOn, open);
        QFETCH(QString, table);
        QFETCH(QString, field);
        QFETCH(TextOf, stored);
        DefinitionFixture f;
        // The function fills the fixture of this very row first and then opens the dialog on it,
        // so the fixture has to exist already and to outlive the dialog.
        std::unique_ptr<QDialog> d(open(f));
        d->show();
        QVERIFY(QTest::qWaitForWindowActive(d.get()));
        auto* view = child<QTableWidget>(d.get(), table.toLatin1().constData());
        // The field edits the current cell, so a cell must be chosen before the first key arrives.
        view->setCurrentCell(0, 0);
        view->setFocus();
        QTRY_VERIFY(view->hasFocus());
        // The key goes to the table, not to the field. It must move the focus and also arrive as
        // the first character, not be used up by the move.
        QTest::keyClick(view, '4');
        auto* edit = child<QLineEdit>(d.get(), field.toLatin1().constData());
        QCOMPARE(QApplication::focusWidget(), edit);
        QTest::keyClick(edit, '2');
        // "42" and not "first42" or "042": the forwarded key replaces the old text of the cell,
        // and the next one is added behind it.
        QCOMPARE(edit->text(), QString("42"));
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(stored(f.system), QString("42"));
    }

    // A file that differs from the definition only in its addresses: OK
    // keeps the imported addresses.
    void importedAddressesKept()
    {
        DefinitionFixture f;
        f.system.recipes = { storedRecipe() };
        RecipePropertyDialog d(nullptr, &f.system.recipes[0], 0, f.project);
        // Starts from what the dialog itself would export, so the two addresses set below are the
        // only difference.
        RecipeCsvData data = d.csvData();
        data.writeAddress = "LW30";
        data.readAddress = "LW40";
        QTemporaryDir dir;
        const QString path = dir.filePath("addresses.csv");
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(RecipeCsv::write(data, true));
        out.close();
        Prompter::setOpenFileHandler(
            [&path](const QString&, const QString&, const QString&) { return path; });
        click(&d, "ImportButton");
        // The sizes are equal, so no question comes first and the success message stands alone.
        QCOMPARE(f.boxes, QStringList { "Data import is successful" });
        pressOk(d);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        // Read back from the saved bytes. If OK compared only names and values, it would see no
        // change and the project would keep the old addresses.
        const SystemParameters back = savedAndRead(f);
        QCOMPARE(back.recipes[0].writeAddr.sText, QString("LW30"));
        QCOMPARE(back.recipes[0].readAddr.sText, QString("LW40"));
    }

    // ---- data log ----

    void dataLogEstimateAndItems()
    {
        DefinitionFixture f;
        DataLogRecord r;
        r.nSampleLen = 3;
        r.items = { DataLogItem(), DataLogItem(), DataLogItem() };
        HisdatalogPropertyDialog d(nullptr, &r, -1, f.project);
        auto* length = child<QSpinBox>(&d, "nSampleLen");
        auto* size = child<QSpinBox>(&d, "nSampleSize");
        auto* memory = child<QLineEdit>(&d, "nSampleMemorySize");
        length->setValue(10);
        size->setValue(2560);
        // 2560 samples in 100 x 1024 = 102400 bytes are 40 bytes for a sample of ten items. With
        // the type chosen next, a sample takes 60 bytes, and 2560 x 60 = 153600 bytes are 150
        // kbyte.
        QCOMPARE(memory->text(), QString("100 kbyte"));
        child<QComboBox>(&d, "nDataType")->setCurrentIndex(1);
        QCOMPARE(memory->text(), QString("150 kbyte"));
        // The record came with three items, went to ten and is now cut to five, so the rows at
        // index 3 and 4 were added by the dialog. Names and headers of added rows count from 0:
        // data_4 and LH4 are the fifth.
        length->setValue(5);
        auto* table = child<QTableWidget>(&d, "HisdatalogDataTable");
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->verticalHeaderItem(4)->text(), QString("LH4"));
        QCOMPARE(table->item(4, 0)->text(), QString("data_4"));
        child<QLineEdit>(&d, "sHisdatalogName")->setText("log");
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(r.items.size(), 5);
        // The data type belongs to the whole log in the dialog but is stored in each item, so the
        // loaded items have to take it as well as the added ones.
        for (const DataLogItem& item : r.items)
            QCOMPARE(item.nDataType, 1);
        QCOMPARE(r.bEnabled, quint8(1));
    }

    // The captions of the data item group of the data log and of the recipe
    // data page, in each interface language: in Chinese each shows Chinese,
    // in English none does.
    void itemCaptionsInTheInterfaceLanguage_data()
    {
        QTest::addColumn<DialogOn>("open");
        QTest::addColumn<QString>("group");
        QTest::addColumn<bool>("english");
        const DialogOn log = [](DefinitionFixture& f) -> QDialog* {
            // The dialog keeps a pointer to the record after this function has returned, so the
            // record is static. Both language rows share it, which works because neither dialog is
            // accepted.
            static DataLogRecord r = storedLog();
            return new HisdatalogPropertyDialog(nullptr, &r, 0, f.project);
        };
        const DialogOn recipe = [](DefinitionFixture& f) -> QDialog* {
            static RecipeRecord r;
            return new RecipePropertyDialog(nullptr, &r, -1, f.project);
        };
        for (const bool english : { false, true }) {
            const QByteArray language = english ? " English" : " Chinese";
            QTest::newRow("data log" + language) << log << "groupBox_4" << english;
            QTest::newRow("recipe" + language) << recipe << "groupBox_3" << english;
        }
    }
    void itemCaptionsInTheInterfaceLanguage()
    {
        QFETCH(DialogOn, open);
        QFETCH(QString, group);
        QFETCH(bool, english);
        DefinitionFixture f;
        // The language must be set before the dialog is built, as the captions are chosen then. It
        // goes back to English right after, before any check can leave the function, because the
        // other tests compare English messages.
        bEnglishUi = english ? 1 : 0;
        const std::unique_ptr<QDialog> d(open(f));
        bEnglishUi = 1;
        auto* box = d->findChild<QWidget*>(group);
        QVERIFY(box);
        // The basic block of Chinese characters, U+4E00 to U+9FFF. A single one in a caption is
        // enough to count it as Chinese.
        static const QRegularExpression han(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
        QStringList wrong;
        const auto labels = box->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            // Reports a label whose script does not fit the language. In Chinese, `!english` is
            // true, so a caption without Chinese characters is wrong; in English, one that has any
            // is wrong.
            if (label->text().contains(han) != !english)
                wrong << label->objectName() + QStringLiteral(": ") + label->text();
        }
        // Guards against an empty pass: with no labels in the group the list of wrong ones would
        // be empty too.
        QVERIFY(labels.size() >= 6);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // An item name holds what the compile keeps: 20 GB2312 bytes.
    void dataLogItemNameKeepsTwentyBytes()
    {
        DefinitionFixture f;
        DataLogRecord r;
        r.nSampleLen = 10;
        r.items.resize(2);
        HisdatalogPropertyDialog d(nullptr, &r, -1, f.project);
        auto* name = child<QLineEdit>(&d, "sAddrName");
        // Any name the item already has would use up part of the twenty bytes.
        name->clear();
        // The character U+6570 takes two bytes in GB2312, so ten fill the name and the eleventh
        // must be refused. It is sent as the text of an unknown key, because no key code stands
        // for it.
        for (int i = 0; i < 11; ++i)
            QTest::sendKeyEvent(
                QTest::Click, name, Qt::Key_unknown, QString(QChar(0x6570)), Qt::NoModifier);
        QCOMPARE(name->text(), QString(10, QChar(0x6570)));
        // The name is full to the byte, so even a one-byte letter no longer fits.
        QTest::keyClicks(name, "ab");
        QCOMPARE(name->text(), QString(10, QChar(0x6570)));
    }

    // A sample never holds more items than the panel's data collection
    // file: the dialog offers the model's limit up to that, and a stored log
    // of more shows and keeps that many.
    void dataLogItemsAtMostWhatThePanelHolds_data()
    {
        QTest::addColumn<int>("modelLimit");
        // The expected value is the smaller of the model's limit and 32. The rows cover well
        // above, just above, equal and below.
        QTest::addColumn<int>("offered");
        QTest::newRow("a model claiming more") << 64 << 32;
        QTest::newRow("one item more") << 33 << 32;
        QTest::newRow("the file's") << 32 << 32;
        QTest::newRow("a smaller model") << 16 << 16;
    }
    void dataLogItemsAtMostWhatThePanelHolds()
    {
        QFETCH(int, modelLimit);
        QFETCH(int, offered);
        DefinitionFixture f;
        // The limit belongs to the project's model and has to be set before the dialog reads it.
        f.project.model.collectMaxlength = modelLimit;
        DataLogRecord r;
        r.sHisdatalogName = "log";
        // 40 items are more than any row offers, so the dialog has to shorten the log in all four.
        r.nSampleLen = 40;
        r.items.resize(40);
        HisdatalogPropertyDialog d(nullptr, &r, -1, f.project);
        auto* length = child<QSpinBox>(&d, "nSampleLen");
        QCOMPARE(length->maximum(), offered);
        QCOMPARE(length->value(), offered);
        child<QSpinBox>(&d, "nSampleSize")->setValue(100); // sets the maximum again
        QCOMPARE(length->maximum(), offered);
        // One step beyond the maximum is cut back by the spin box, so no longer sample can be
        // entered either.
        length->setValue(offered + 1);
        QCOMPARE(length->value(), offered);
        d.accept();
        QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
        QCOMPARE(r.nSampleLen, offered);
        // OK drops the surplus items as well. The list must stay as long as nSampleLen.
        QCOMPARE(r.items.size(), offered);
    }

    // Every model shipped holds a full data collection file, and the dialog
    // offers all of it and no item more.
    void dataLogItemsOfTheShippedModels()
    {
        ZUDModelProvide::resetForTest();
        const QMap<QString, PanelModelInfo> infos = ZUDModelProvide::modelInfos();
        // With no models the loop would not run and the test would pass without checking anything.
        QVERIFY(!infos.isEmpty());
        for (auto it = infos.cbegin(); it != infos.cend(); ++it) {
            QCOMPARE(it.value().collectMaxlength, DataLogRecord::kMaxSampleLen);
            DefinitionFixture f;
            f.project.model = it.value();
            DataLogRecord r;
            HisdatalogPropertyDialog d(nullptr, &r, -1, f.project);
            auto* length = child<QSpinBox>(&d, "nSampleLen");
            // Asking for one more than the maximum tests both sides: the value ends at the maximum
            // only if the dialog offers all of it and nothing beyond. QVERIFY2 is used so that a
            // failure names the model.
            length->setValue(DataLogRecord::kMaxSampleLen + 1);
            QVERIFY2(length->value() == DataLogRecord::kMaxSampleLen, qPrintable(it.key()));
        }
    }

    void dataLogRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("samples");
        QTest::addColumn<QString>("message");
        // 40-byte samples in the 511900 bytes the panel keeps, though the
        // model claims 0x80000.
        QTest::newRow("fits") << "log" << 12797 << QString();
        // 12797 x 40 = 511880 bytes still fit into 511900, and 12798 x 40 = 511920 do not.
        // Measured by the model's 0x80000 = 524288 bytes, both would fit, so this row shows which
        // limit counts.
        QTest::newRow("memory") << "log" << 12798 << "The required memory is out of bounds";
        QTest::newRow("empty name") << "" << 1 << "Data collection name cannot be empty";
        QTest::newRow("48 bytes") << QString(24, QChar(0x6570)) << 1 << QString();
        // These are only 25 characters but 24 x 2 + 1 = 49 bytes in GB2312. The limit of 48 counts
        // bytes, although the message speaks of characters.
        QTest::newRow("49 bytes") << QString(24, QChar(0x6570)) + "a" << 1
                                  << "Data collection name more than 48 characters";
        QTest::newRow("taken") << "other" << 1 << "data acquisition 'other' already exists.";
        // Names are compared with their case, so "Other" is free beside "other".
        QTest::newRow("case differs") << "Other" << 1 << QString();
    }
    void dataLogRefusals()
    {
        QFETCH(QString, name);
        QFETCH(int, samples);
        QFETCH(QString, message);
        DefinitionFixture f;
        DataLogRecord other;
        other.sHisdatalogName = "other";
        f.system.dataLogs = { other };
        DataLogRecord r;
        // Ten items together with the data type at index 2 chosen below give the 40-byte samples
        // that the data rows reckon with.
        r.nSampleLen = 10;
        r.items.resize(10);
        const QByteArray before = f.bytes();
        HisdatalogPropertyDialog d(nullptr, &r, -1, f.project);
        child<QComboBox>(&d, "nDataType")->setCurrentIndex(2);
        child<QSpinBox>(&d, "nSampleSize")->setValue(samples);
        child<QLineEdit>(&d, "sHisdatalogName")->setText(name);
        d.accept();
        // An empty message in the data row stands for an accepted name and size.
        if (message.isEmpty()) {
            QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
            QCOMPARE(r.sHisdatalogName, name);
        } else {
            QCOMPARE(f.boxes, QStringList { message });
            QCOMPARE(r.sHisdatalogName, QString());
            // Rejected is also the result of a QDialog that was never closed, so this shows that
            // the refused OK did not accept it.
            QCOMPARE(d.result(), int(QDialog::Rejected));
        }
        QCOMPARE(f.bytes(), before); // the edited record is not in the list
    }

    // Cancel after edits leaves the log as it was; OK without edits keeps
    // its bytes; an item list shorter than the sample length is padded, and
    // items of another data type than the first take the first's.
    void dataLogCopies()
    {
        DefinitionFixture f;
        DataLogRecord log;
        log.sHisdatalogName = "log";
        log.nSampleLen = 2;
        DataLogItem item;
        item.sAddrName = "temp";
        // Both items carry the same name and OK still accepts them below, so item names within a
        // log need not be unique.
        log.items = { item, item };
        f.system.dataLogs = { log };
        const QByteArray before = f.bytes();
        {
            HisdatalogPropertyDialog d(nullptr, &f.system.dataLogs[0], 0, f.project);
            child<QSpinBox>(&d, "nSampleLen")->setValue(6);
            child<QLineEdit>(&d, "sHisdatalogName")->setText("x");
            d.reject();
        }
        QCOMPARE(f.bytes(), before);
        {
            HisdatalogPropertyDialog d(nullptr, &f.system.dataLogs[0], 0, f.project);
            // Opened with its own index, so the name "log" does not clash with itself. Accepting
            // must also not fill in or renumber anything, or the bytes would change.
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(f.bytes(), before);
        // Now the record does not fit together: four items are announced and two are there, with
        // data types 1 and 3.
        f.system.dataLogs[0].nSampleLen = 4;
        f.system.dataLogs[0].items[0].nDataType = 1;
        f.system.dataLogs[0].items[1].nDataType = 3;
        HisdatalogPropertyDialog d(nullptr, &f.system.dataLogs[0], 0, f.project);
        // The missing rows at index 2 and 3 are added when the dialog opens, named by their index.
        QCOMPARE(
            child<QTableWidget>(&d, "HisdatalogDataTable")->item(3, 0)->text(), QString("data_3"));
        d.accept();
        // OK stores four items, and the type of the first, 1, goes to the second and to both added
        // ones.
        QCOMPARE(f.system.dataLogs[0].items.size(), 4);
        for (const DataLogItem& i : f.system.dataLogs[0].items)
            QCOMPARE(i.nDataType, 1);
    }
};

// Creates the QApplication that the dialogs need and runs all private slots. The moc file is
// included below because the class with Q_OBJECT is defined in a source file, not in a header.
QTEST_MAIN(TestDefinitionDialogs)
#include "tst_definitiondialogs.moc"
