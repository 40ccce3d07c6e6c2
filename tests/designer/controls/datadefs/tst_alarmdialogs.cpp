// The bit and condition alarm dialogs, offscreen, on a project without a
// main window.
#include "base/gb2312.h"
#include "base/prompter.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/datafiles.h"
#include "controls/datadefs/bitalarmdialog.h"
#include "controls/datadefs/condalarmdialog.h"
#include "datadefs_fixture.h"
#include "plc/addresscontext.h"
#include "plc/addressinputdialog.h"
#include "plc/serialdrivercatalogue.h"
#include "project/projectsettings.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QToolTip>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

template <typename W> W* child(QObject* dialog, const char* name)
{
    W* w = dialog->findChild<W*>(QLatin1String(name));
    if (!w)
        qFatal("no child %s", name);
    return w;
}

// Key by key, as typed; QTest::keyClicks takes Latin-1 only.
void typeInto(QLineEdit* field, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field, &press);
    }
}

void typeMessage(QDialog& d, int row, const QString& text)
{
    child<QTableWidget>(&d, "BitAlarmTable")->setCurrentCell(row, 2);
    auto* message = child<QLineEdit>(&d, "sMessage");
    message->clear();
    typeInto(message, text);
}

BitAlarmSet twoAlarms()
{
    BitAlarmSet z;
    z.nReadLen = 2;
    z.nLanCount = 1;
    z.messages = { { 1, "first" }, { 0, "second" } };
    z.jumpScreens = { "Main", "未使用" };
    z.backScreens = { "未使用", "Alarms" };
    return z;
}

// The data type the compile writes for limit `limit` of alarm `alarm`.
int compiledConditionType(const SystemParameters& system, int alarm, int limit)
{
    QTemporaryDir dir;
    CompileFolder folder(dir.path());
    folder.ensure();
    ProjectSettings settings;
    CompileContext ctx;
    ctx.sys = &system;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.message = [](const QString&, MSG_TYPE) {};
    DataFiles::compileAlarms(ctx);
    QFile file(folder.path(QStringLiteral("AlarmPara.dat")));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray table = file.readAll();
    const int at = 38960 + 44 + 276 * alarm + 20 + 64 * limit + 1;
    return at < table.size() ? int(quint8(table.at(at))) : -1;
}

// The compile of the alarm files: its messages, and the first alarm text of
// "AlarmMuti.dat" as the panel decodes it.
struct CompiledAlarms
{
    QStringList messages;
    QString firstText;
};

CompiledAlarms compiledAlarms(const SystemParameters& system)
{
    QTemporaryDir dir;
    CompileFolder folder(dir.path());
    folder.ensure();
    ProjectSettings settings;
    CompileContext ctx;
    ctx.sys = &system;
    ctx.settings = &settings;
    ctx.folder = &folder;
    CompiledAlarms out;
    ctx.message = [&out](const QString& text, MSG_TYPE) { out.messages << text; };
    DataFiles::compileAlarms(ctx);
    QFile file(folder.path(QStringLiteral("AlarmMuti.dat")));
    if (file.open(QIODevice::ReadOnly))
        out.firstText = Gb2312::decode(file.read(50));
    return out;
}

// The use flags of a zone of one alarm in two languages, language after
// language (a condition alarm's four limits each).
using UseFlags = std::function<QList<int>(const SystemParameters&)>;
using AlarmDialogOn = std::function<QDialog*(DefinitionFixture&)>;

} // namespace

Q_DECLARE_METATYPE(UseFlags)
Q_DECLARE_METATYPE(AlarmDialogOn)

class TestAlarmDialogs : public QObject
{
    Q_OBJECT
private slots:
    // Opening, editing and cancelling leaves the zone as it was; OK without
    // an edit leaves its bytes as they were, also for a new project's zone.
    void cancelAndUnchangedOk_data()
    {
        QTest::addColumn<bool>("filled");
        QTest::newRow("new project") << false;
        QTest::newRow("two alarms") << true;
    }
    void cancelAndUnchangedOk()
    {
        QFETCH(bool, filled);
        DefinitionFixture f;
        if (filled) {
            f.system.bitAlarms = twoAlarms();
            f.system.condAlarms.nReadLen = 2;
            f.system.condAlarms.nLanCount = 1;
            f.system.condAlarms.records.resize(2);
        }
        const QByteArray before = f.bytes();
        {
            BitAlarmDialog d(nullptr, &f.system.bitAlarms, f.project);
            child<QComboBox>(&d, "nReadLen")->setCurrentIndex(5);
            typeMessage(d, 0, "changed");
            d.reject();
        }
        {
            CondAlarmDialog d(nullptr, &f.system.condAlarms, f.project);
            child<QComboBox>(&d, "nReadLen")->setCurrentIndex(4);
            d.reject();
        }
        QCOMPARE(f.bytes(), before);
        BitAlarmDialog bit(nullptr, &f.system.bitAlarms, f.project);
        bit.accept();
        QCOMPARE(bit.result(), int(QDialog::Accepted));
        CondAlarmDialog cond(nullptr, &f.system.condAlarms, f.project);
        cond.accept();
        QCOMPARE(cond.result(), int(QDialog::Accepted));
        QCOMPARE(f.bytes(), before);
        QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
    }

    // Raising the count adds used alarms without messages and "No Use"
    // screens; lowering it asks, and keeps everything unless confirmed.
    void alarmCount()
    {
        DefinitionFixture f;
        f.system.bitAlarms = twoAlarms();
        BitAlarmDialog d(nullptr, &f.system.bitAlarms, f.project);
        auto* count = child<QComboBox>(&d, "nReadLen");
        auto* table = child<QTableWidget>(&d, "BitAlarmTable");
        count->setCurrentIndex(4);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->item(3, 1)->checkState(), Qt::Checked);
        QCOMPARE(table->item(3, 3)->text(), QString("No Use"));
        QCOMPARE(table->verticalHeaderItem(3)->text(), QString());
        f.answer = QMessageBox::Cancel;
        count->setCurrentIndex(1);
        QCOMPARE(count->currentIndex(), 4);
        QCOMPARE(table->rowCount(), 4);
        f.answer = QMessageBox::Ok;
        count->setCurrentIndex(1);
        QCOMPARE(table->rowCount(), 1);
        QCOMPARE(f.boxes.size(), 2);
        d.accept();
        const BitAlarmSet& z = f.system.bitAlarms;
        QCOMPARE(z.nReadLen, 1);
        QCOMPARE(z.messages.size(), 1);
        QCOMPARE(z.messages.first().sText, QString("first"));
        QCOMPARE(z.jumpScreens, QStringList { "Main" });
    }

    // A zone stored with one language in a project of two: each alarm gets
    // an empty second message. Its use flag is the alarm's, the same in
    // every language: the panel takes the first language's, so a box
    // cleared while another language is shown must reach it.
    void languagesFollowTheProject()
    {
        DefinitionFixture f;
        f.project.languageNames = { "English", "Deutsch" };
        f.system.bitAlarms = twoAlarms();
        f.system.bitAlarms.nCurLan = 0;
        BitAlarmDialog d(nullptr, &f.system.bitAlarms, f.project);
        auto* language = child<QComboBox>(&d, "lanCombox");
        auto* table = child<QTableWidget>(&d, "BitAlarmTable");
        language->setCurrentIndex(1);
        QCOMPARE(table->item(0, 2)->text(), QString());
        QCOMPARE(table->item(1, 1)->checkState(), Qt::Unchecked); // the alarm's own flag
        typeMessage(d, 1, "zweite");
        table->item(0, 1)->setCheckState(Qt::Unchecked);
        language->setCurrentIndex(0);
        QCOMPARE(table->item(1, 2)->text(), QString("second"));
        QCOMPARE(table->item(0, 1)->checkState(), Qt::Unchecked);
        QCOMPARE(table->item(1, 1)->checkState(), Qt::Unchecked);
        table->item(1, 1)->setCheckState(Qt::Checked);
        language->setCurrentIndex(1);
        QCOMPARE(table->item(1, 1)->checkState(), Qt::Checked);
        d.accept();
        const BitAlarmSet& z = f.system.bitAlarms;
        QCOMPARE(z.nLanCount, 2);
        QCOMPARE(z.messages.size(), 4);
        const QVector<BitAlarmRow> expected
            = { { 0, "first" }, { 0, "" }, { 1, "second" }, { 1, "zweite" } };
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(z.messages.at(i).bFlag, expected.at(i).bFlag);
            QCOMPARE(z.messages.at(i).sText, expected.at(i).sText);
        }
    }

    // A use box cleared while the second language is shown clears the
    // alarm's use in every language: the panel reads the first language's
    // flags, for either alarm kind.
    void useBoxIsTheAlarmsInEveryLanguage_data()
    {
        QTest::addColumn<AlarmDialogOn>("open");
        QTest::addColumn<QString>("table");
        QTest::addColumn<UseFlags>("flags");
        QTest::newRow("bit alarm") << AlarmDialogOn([](DefinitionFixture& f) -> QDialog* {
            BitAlarmSet& z = f.system.bitAlarms;
            z.nReadLen = 1;
            z.nLanCount = 2;
            z.messages = { { 1, "on" }, { 1, "an" } };
            z.jumpScreens = z.backScreens = { "未使用" };
            return new BitAlarmDialog(nullptr, &z, f.project);
        }) << "BitAlarmTable" << UseFlags([](const SystemParameters& s) {
            QList<int> flags;
            for (const BitAlarmRow& r : s.bitAlarms.messages)
                flags << r.bFlag;
            return flags;
        });
        QTest::newRow("condition alarm") << AlarmDialogOn([](DefinitionFixture& f) -> QDialog* {
            CondAlarmSet& z = f.system.condAlarms;
            z.nReadLen = 1;
            z.nLanCount = 2;
            z.records.resize(2);
            for (CondAlarmRecord& r : z.records)
                for (int i = 0; i < 4; ++i)
                    r.entries[i].sLimit = QString::number(10 * i);
            return new CondAlarmDialog(nullptr, &z, f.project);
        }) << "CondAlarmTable" << UseFlags([](const SystemParameters& s) {
            QList<int> flags;
            for (const CondAlarmRecord& r : s.condAlarms.records)
                flags << r.entries[0].bFlag;
            return flags;
        });
    }
    void useBoxIsTheAlarmsInEveryLanguage()
    {
        QFETCH(AlarmDialogOn, open);
        QFETCH(QString, table);
        QFETCH(UseFlags, flags);
        DefinitionFixture f;
        f.project.languageNames = { "English", "Deutsch" };
        std::unique_ptr<QDialog> d(open(f));
        auto* language = child<QComboBox>(d.get(), "lanCombox");
        auto* rows = child<QTableWidget>(d.get(), qPrintable(table));
        const int use = table == QLatin1String("BitAlarmTable") ? 1 : 0;
        language->setCurrentIndex(1);
        rows->item(0, use)->setCheckState(Qt::Unchecked);
        language->setCurrentIndex(0);
        QCOMPARE(rows->item(0, use)->checkState(), Qt::Unchecked);
        QMetaObject::invokeMethod(d.get(), "accept");
        QCOMPARE(d->result(), int(QDialog::Accepted));
        QCOMPARE(flags(f.system), (QList<int> { 0, 0 }));
    }

    // The texts of both alarm kinds in every language fit what the panel
    // holds (0x20000 bytes, 50 a text): an edit past it is refused and the
    // zone kept; a stored project already past it may still shrink.
    void alarmTextsThePanelHolds_data()
    {
        QTest::addColumn<bool>("condDialog");
        QTest::addColumn<int>("storedBits");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");
        const QString over = "The alarm texts take %1 bytes; the panel holds at most 131072, "
                             "please delete some alarms or languages";
        QTest::newRow("bits: 2616 texts") << false << 0 << 436 << QString();
        QTest::newRow("bits: 2622 texts") << false << 0 << 437 << over.arg(131100);
        QTest::newRow("stored past it, shrinking") << false << 511 << 450 << QString();
        QTest::newRow("conditions: 2616 texts") << true << 436 << 0 << QString();
        QTest::newRow("conditions: 2640 texts") << true << 436 << 1 << over.arg(132000);
    }
    void alarmTextsThePanelHolds()
    {
        QFETCH(bool, condDialog);
        QFETCH(int, storedBits);
        QFETCH(int, count);
        QFETCH(QString, message);
        DefinitionFixture f;
        f.project.languageNames = { "1", "2", "3", "4", "5", "6" };
        f.system.bitAlarms.nReadLen = storedBits;
        f.system.bitAlarms.nLanCount = 6;
        f.system.bitAlarms.messages.resize(storedBits * 6);
        f.system.bitAlarms.jumpScreens = QStringList(storedBits, "Main");
        f.system.bitAlarms.backScreens = QStringList(storedBits, "Main");
        const QByteArray before = f.bytes();
        std::unique_ptr<QDialog> d;
        if (condDialog)
            d = std::make_unique<CondAlarmDialog>(nullptr, &f.system.condAlarms, f.project);
        else
            d = std::make_unique<BitAlarmDialog>(nullptr, &f.system.bitAlarms, f.project);
        child<QComboBox>(d.get(), "nReadLen")->setCurrentIndex(count);
        f.boxes.clear(); // the question of a lowered count
        d->accept();
        if (message.isEmpty()) {
            QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
            QCOMPARE(d->result(), int(QDialog::Accepted));
            QCOMPARE(
                condDialog ? f.system.condAlarms.nReadLen : f.system.bitAlarms.nReadLen, count);
        } else {
            QCOMPARE(f.boxes, QStringList { message });
            QCOMPARE(d->result(), int(QDialog::Rejected));
            QCOMPARE(f.bytes(), before);
        }
    }

    // Column 0 by type; a type change asks, and with OK moves the start
    // address to the type's internal default, names the row field after
    // column 0 and keeps the messages.
    void alarmType()
    {
        DefinitionFixture f;
        f.system.bitAlarms = twoAlarms();
        f.system.bitAlarms.nReadLen = 3;
        BitAlarmDialog d(nullptr, &f.system.bitAlarms, f.project);
        auto* type = child<QComboBox>(&d, "nAlarmType");
        auto* table = child<QTableWidget>(&d, "BitAlarmTable");
        auto* rowLabel = child<QLabel>(&d, "label_9");
        const QString formLabel = QCoreApplication::translate("BitAlarmDialog", "位    号：");
        QCOMPARE(rowLabel->text(), formLabel);
        QCOMPARE(table->item(2, 0)->text(), QString("LB2"));
        f.answer = QMessageBox::Cancel;
        type->setCurrentIndex(2);
        QCOMPARE(type->currentIndex(), 0);
        QCOMPARE(table->item(2, 0)->text(), QString("LB2"));
        QCOMPARE(rowLabel->text(), formLabel);
        f.answer = QMessageBox::Ok;
        type->setCurrentIndex(2);
        QCOMPARE(rowLabel->text(), QString("Value"));
        QCOMPARE(child<QLineEdit>(&d, "sReadAddr")->text(), QString("LW0"));
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("Value"));
        QCOMPARE(table->item(2, 0)->text(), QString("2"));
        QCOMPARE(table->item(0, 2)->text(), QString("first"));
        d.accept();
        QCOMPARE(f.system.bitAlarms.BitAlarmType, 2);
        QCOMPARE(f.system.bitAlarms.sReadAddr.sText, QString("LW0"));
    }

    // The alarms of a zone read past the end of their area have no address
    // of their own, and the panel reads nothing for them: OK says what passes
    // the area's last address, keeps the dialog open and the zone as it was.
    void bitAlarmsPastTheAreaEnd_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("alarms");
        QTest::addColumn<QString>("message");
        QTest::newRow("bits up to the last") << 0 << "LB65530" << 6 << QString();
        QTest::newRow("bits past the last")
            << 0 << "LB65533" << 4
            << "Read address: 4 bits from LB65533 go past the area's last address LB65535!";
        QTest::newRow("bits of words up to the last") << 1 << "LW65534" << 32 << QString();
        QTest::newRow("bits of words past the last")
            << 1 << "LW65534" << 33
            << "Read address: 3 words from LW65534 go past the area's last address LW65535!";
        QTest::newRow("values of the last word") << 2 << "LW65535" << 48 << QString();
    }
    void bitAlarmsPastTheAreaEnd()
    {
        QFETCH(int, type);
        QFETCH(QString, start);
        QFETCH(int, alarms);
        QFETCH(QString, message);
        DefinitionFixture f;
        BitAlarmSet& z = f.system.bitAlarms;
        z.BitAlarmType = type;
        z.sReadAddr.bWord = type != 0;
        z.sReadAddr.sArea = start.left(2);
        z.sReadAddr.sNumber = start.mid(2);
        z.sReadAddr.sText = start;
        z.nReadLen = alarms;
        z.nLanCount = 1;
        z.messages = QVector<BitAlarmRow>(alarms, BitAlarmRow { 1, QString() });
        z.jumpScreens = QStringList(alarms, "未使用");
        z.backScreens = z.jumpScreens;
        const QByteArray before = f.bytes();
        BitAlarmDialog d(nullptr, &z, f.project);
        typeMessage(d, 0, "edited");
        d.accept();
        if (message.isEmpty()) {
            QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
            QCOMPARE(d.result(), int(QDialog::Accepted));
            QCOMPARE(z.messages.first().sText, QString("edited"));
        } else {
            QCOMPARE(f.boxes, QStringList { message });
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(f.bytes(), before);
        }
    }

    // The limits in order, by the nearest lower limit that is on, and in the
    // data type's form; a refusal keeps the dialog open and the zone as it was.
    void conditionChecks_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("limits");
        QTest::addColumn<QList<bool>>("used");
        QTest::addColumn<QString>("message");
        const QList<bool> all { true, true, true, true };
        QTest::newRow("in order") << 0 << QStringList { "1", "2", "3", "3" } << all << QString();
        QTest::newRow("high below low")
            << 0 << QStringList { "0", "20", "10", "30" } << all
            << "The limit value of 0-High  is less than Low, please reset it";
        QTest::newRow("low off") << 0 << QStringList { "0", "20", "10", "30" }
                                 << QList<bool> { true, false, true, true } << QString();
        QTest::newRow("nearest on")
            << 0 << QStringList { "50", "0", "10", "60" } << QList<bool> { true, false, true, true }
            << "The limit value of 0-High  is less than Low Low, please reset it";
        QTest::newRow("signed overflow")
            << 2 << QStringList { "0", "0", "0", "32768" } << all
            << "The data format of item 0-High High is incorrect. Please reset it";
        QTest::newRow("float") << 6 << QStringList { "-0.25", "0", "1.5", "2" } << all << QString();
        QTest::newRow("float digits")
            << 6 << QStringList { "0", "0", "1.12345", "2" } << all
            << "The data format of item 0-High is incorrect. Please reset it";
    }
    void conditionChecks()
    {
        QFETCH(int, type);
        QFETCH(QStringList, limits);
        QFETCH(QList<bool>, used);
        QFETCH(QString, message);
        DefinitionFixture f;
        CondAlarmSet& z = f.system.condAlarms;
        z.nReadLen = 1;
        z.nLanCount = 1;
        z.records.resize(1);
        for (int i = 0; i < 4; ++i) {
            z.records[0].entries[i].sLimit = limits.at(i);
            z.records[0].entries[i].bFlag = used.at(i);
            z.records[0].entries[i].nNumber = type;
        }
        const QByteArray before = f.bytes();
        CondAlarmDialog d(nullptr, &z, f.project);
        d.accept();
        if (message.isEmpty()) {
            QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
            QCOMPARE(d.result(), int(QDialog::Accepted));
        } else {
            QCOMPARE(f.boxes, QStringList { message });
            QCOMPARE(d.result(), int(QDialog::Rejected));
            QCOMPARE(f.bytes(), before);
        }
    }

    // An area whose values the protocol reads as 32 bits (an S7-200 "VD"):
    // each 16-bit type of the dialog's list, chosen in the dialog or stored
    // in the project, shows as its 32-bit twin, and the twin is what every
    // entry stores, what the limits are checked by (100000 passes no 16-bit
    // type) and what the compile writes.
    void conditionTypeOfA32BitArea_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::newRow("chosen in the dialog") << false;
        QTest::newRow("stored in the project") << true;
    }
    void conditionTypeOfA32BitArea()
    {
        QFETCH(bool, stored);
        QStringList types;
        {
            DefinitionFixture f;
            CondAlarmDialog d(nullptr, &f.system.condAlarms, f.project);
            auto* box = child<QComboBox>(&d, "nDataType");
            for (int i = 0; i < box->count(); ++i)
                types << box->itemText(i);
        }
        QStringList wrong;
        int sixteen = 0;
        for (int type = 0; type < types.size(); ++type) {
            // The form's own names: "16位..." and its "32位..." twin.
            if (!types.at(type).startsWith(QStringLiteral("16位")))
                continue;
            ++sixteen;
            const int twin = int(types.indexOf(QString(types.at(type)).replace("16位", "32位")));
            QVERIFY2(twin >= 0, qPrintable(types.at(type)));
            DefinitionFixture f;
            f.useWideAreaProtocols();
            CondAlarmSet& z = f.system.condAlarms;
            z.sReadAddr = DefinitionFixture::wideAddress("S7", "VD");
            z.nReadLen = 2;
            z.nLanCount = 1;
            z.records.resize(2);
            for (CondAlarmRecord& r : z.records) {
                for (CondAlarmEntry& e : r.entries) {
                    e.sLimit = QStringLiteral("100000");
                    e.nNumber = stored ? type : 6;
                }
            }
            CondAlarmDialog d(nullptr, &z, f.project);
            auto* dataType = child<QComboBox>(&d, "nDataType");
            if (!stored)
                dataType->setCurrentIndex(type);
            if (dataType->currentIndex() != twin)
                wrong << types.at(type) + QStringLiteral(" shows ") + dataType->currentText();
            d.accept();
            if (d.result() != QDialog::Accepted) {
                wrong << types.at(type) + QStringLiteral(": OK refused, ") + f.boxes.join(' ');
                continue;
            }
            for (const CondAlarmRecord& r : z.records) {
                for (const CondAlarmEntry& e : r.entries) {
                    if (e.nNumber != twin)
                        wrong << types.at(type) + QStringLiteral(" stores ")
                                + types.value(e.nNumber);
                }
            }
            for (int alarm = 0; alarm < 2; ++alarm) {
                for (int limit = 0; limit < 4; ++limit) {
                    const int compiled = compiledConditionType(f.system, alarm, limit);
                    if (compiled != twin)
                        wrong << types.at(type) + QStringLiteral(" compiles ")
                                + types.value(compiled);
                }
            }
        }
        QCOMPARE(sixteen, 3);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // The other area the rule names, the MX series' "C2xx", shows the twin
    // too; an internal word and an S7-200 word of 16 bits keep the type.
    void conditionTypeOfOtherAreas_data()
    {
        QTest::addColumn<QString>("connection");
        QTest::addColumn<QString>("area");
        QTest::addColumn<bool>("widened");
        QTest::newRow("MX series C2xx") << "MX"
                                        << "C2xx" << true;
        QTest::newRow("S7-200 VW") << "S7"
                                   << "VW" << false;
        QTest::newRow("MX series D") << "MX"
                                     << "D" << false;
        QTest::newRow("VD named on the other port") << "MX"
                                                    << "VD" << false;
    }
    void conditionTypeOfOtherAreas()
    {
        QFETCH(QString, connection);
        QFETCH(QString, area);
        QFETCH(bool, widened);
        DefinitionFixture f;
        f.useWideAreaProtocols();
        CondAlarmSet& z = f.system.condAlarms;
        z.sReadAddr = DefinitionFixture::wideAddress(connection, area);
        z.nReadLen = 1;
        z.nLanCount = 1;
        z.records.resize(1);
        CondAlarmDialog d(nullptr, &z, f.project);
        auto* dataType = child<QComboBox>(&d, "nDataType");
        for (const int type : { 0, 2, 4 }) {
            dataType->setCurrentIndex(type);
            QCOMPARE(dataType->currentIndex(), widened ? type + 1 : type);
        }
    }

    // Row heads: one address per alarm, a word or two apart by data type;
    // new alarms take the zone's type, and a data type change reaches every
    // language.
    // The read address of a condition zone on an S7-200, whose word numbers
    // count bytes: the rows of a 16-bit zone from VW0 are VW0 and VW2, of a
    // 32-bit zone VW0 and VW4; a 32-bit zone's address dialog offers the
    // double-word area VD and takes VD100, whose rows are VD100 and VD104.
    void conditionReadAddressOnS7()
    {
        DefinitionFixture f;
        const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
        const SerialDriverInfo* driver = catalogue.findDriver("SIEMENS", "Siemens_S7_200");
        QVERIFY(driver);
        ProtocolInfo s7;
        s7.sName = "S7";
        s7.sMaker = "SIEMENS";
        s7.sModel = "Siemens_S7_200";
        s7.nStation = 2;
        s7.driver = *driver;
        AddressContext::setProvider([s7] {
            AddressContext c;
            c.addrRange = 65535;
            LinkPort port;
            port.sLinkName = "COM1";
            port.vProtocols = { s7 };
            c.ports = { port };
            return c;
        });
        CondAlarmSet& z = f.system.condAlarms;
        z.sReadAddr = DefinitionFixture::wideAddress("S7", "VW");
        z.sReadAddr.nSource = 1;
        z.sReadAddr.sNumber = "0";
        z.sReadAddr.sText = "[S7]VW0";
        z.nReadLen = 2;
        z.nLanCount = 1;
        z.records.resize(2);
        CondAlarmDialog d(nullptr, &z, f.project);
        auto* table = child<QTableWidget>(&d, "CondAlarmTable");
        auto* dataType = child<QComboBox>(&d, "nDataType");
        QCOMPARE(table->verticalHeaderItem(4)->text(), QString("[S7]VW2"));
        dataType->setCurrentIndex(1);
        QCOMPARE(table->verticalHeaderItem(4)->text(), QString("[S7]VW4"));

        QStringList offered;
        Prompter::setDialogHandler([&offered](QDialog& dialog) {
            auto* entry = qobject_cast<AddressInputDialog*>(&dialog);
            if (!entry)
                return int(QDialog::Rejected);
            for (int i = 0; i < entry->registerCombo()->count(); ++i)
                offered << entry->registerCombo()->itemText(i);
            entry->registerCombo()->setCurrentText("VD");
            entry->edit()->setText("100");
            QTest::mouseClick(entry->findChild<QWidget*>("pushbtnintput"), Qt::LeftButton);
            return entry->result();
        });
        QTest::mouseClick(child<QWidget>(&d, "pushButton_addrBegin"), Qt::LeftButton);
        QVERIFY2(offered.contains("VD"), qPrintable(offered.join(',')));
        QVERIFY2(f.boxes.isEmpty(), qPrintable(f.boxes.join('\n')));
        QCOMPARE(child<QLineEdit>(&d, "sReadAddr")->text(), QString("[S7]VD100"));
        QCOMPARE(table->verticalHeaderItem(4)->text(), QString("[S7]VD104"));
        d.accept();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(z.sReadAddr.sText, QString("[S7]VD100"));
    }

    void conditionAddressesAndCount()
    {
        DefinitionFixture f;
        f.project.languageNames = { "English", "Deutsch" };
        CondAlarmSet& z = f.system.condAlarms;
        z.sReadAddr.sText = "LW10";
        z.sReadAddr.sNumber = "10";
        z.sReadAddr.sArea = "LW";
        z.sReadAddr.bWord = 1;
        z.nReadLen = 2;
        z.nLanCount = 1;
        z.records.resize(2);
        CondAlarmDialog d(nullptr, &z, f.project);
        auto* table = child<QTableWidget>(&d, "CondAlarmTable");
        auto* count = child<QComboBox>(&d, "nReadLen");
        auto* dataType = child<QComboBox>(&d, "nDataType");
        count->setCurrentIndex(3);
        QCOMPARE(table->rowCount(), 12);
        QCOMPARE(table->verticalHeaderItem(8)->text(), QString("LW12"));
        dataType->setCurrentIndex(6);
        QCOMPARE(table->verticalHeaderItem(4)->text(), QString("LW12"));
        QCOMPARE(table->verticalHeaderItem(8)->text(), QString("LW14"));
        QCOMPARE(table->verticalHeaderItem(1)->text(), QString());
        QCOMPARE(table->item(5, 0)->text(), QString("Low"));
        d.accept();
        QCOMPARE(z.nReadLen, 3);
        QCOMPARE(z.nLanCount, 2);
        QCOMPARE(z.records.size(), 6);
        for (const CondAlarmRecord& r : z.records)
            for (const CondAlarmEntry& e : r.entries)
                QCOMPARE(e.nNumber, 6);
    }
    // A message is held to the 50 bytes the alarm files keep of it, counted
    // in the panel's encoding: 50 ASCII characters, 25 Chinese ones. What
    // the field keeps is what the panel shows, and the compile cuts nothing.
    void messagesTheRecordKeeps_data()
    {
        QTest::addColumn<bool>("condDialog");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        const QString chinese = QString(26, QChar(0x62a5)); // 报
        for (const bool cond : { false, true }) {
            const QByteArray dialog = cond ? "condition: " : "bit: ";
            QTest::newRow(dialog + "50 ASCII") << cond << QString(50, 'a') << QString(50, 'a');
            QTest::newRow(dialog + "51 ASCII") << cond << QString(51, 'a') << QString(50, 'a');
            QTest::newRow(dialog + "25 Chinese") << cond << chinese.left(25) << chinese.left(25);
            QTest::newRow(dialog + "26 Chinese") << cond << chinese << chinese.left(25);
            QTest::newRow(dialog + "ASCII and 25 Chinese")
                << cond << "a" + chinese.left(25) << "a" + chinese.left(24);
        }
    }
    void messagesTheRecordKeeps()
    {
        QFETCH(bool, condDialog);
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        DefinitionFixture f;
        QString stored;
        if (condDialog) {
            f.system.condAlarms.nReadLen = 1;
            f.system.condAlarms.nLanCount = 1;
            f.system.condAlarms.records.resize(1);
            CondAlarmDialog d(nullptr, &f.system.condAlarms, f.project);
            child<QTableWidget>(&d, "CondAlarmTable")->setCurrentCell(0, 1);
            auto* message = child<QLineEdit>(&d, "sMessage");
            message->clear();
            typeInto(message, typed);
            QCOMPARE(message->text(), kept);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            stored = f.system.condAlarms.records.value(0).entries[0].sMessage;
        } else {
            f.system.bitAlarms = twoAlarms();
            BitAlarmDialog d(nullptr, &f.system.bitAlarms, f.project);
            typeMessage(d, 0, typed);
            QCOMPARE(child<QLineEdit>(&d, "sMessage")->text(), kept);
            d.accept();
            QCOMPARE(d.result(), int(QDialog::Accepted));
            stored = f.system.bitAlarms.messages.value(0).sText;
        }
        QCOMPARE(stored, kept);
        const CompiledAlarms compiled = compiledAlarms(f.system);
        QCOMPARE(compiled.firstText, kept);
        QVERIFY2(compiled.messages.isEmpty(), qPrintable(compiled.messages.join('\n')));
    }

    // Typing past the 50 bytes is refused in the field, which says the
    // limit in letters and Chinese characters, as a shown dialog has it.
    void limitSaidWhereTyped_data()
    {
        QTest::addColumn<bool>("condDialog");
        QTest::addColumn<QString>("typed");
        const QString chinese(26, QChar(0x62a5));
        QTest::newRow("bit alarm, 51 letters") << false << QString(51, 'a');
        QTest::newRow("bit alarm, 26 Chinese") << false << chinese;
        QTest::newRow("condition alarm, 51 letters") << true << QString(51, 'a');
    }
    void limitSaidWhereTyped()
    {
        QFETCH(bool, condDialog);
        QFETCH(QString, typed);
        DefinitionFixture f;
        std::unique_ptr<QDialog> d;
        if (condDialog) {
            f.system.condAlarms.nReadLen = 1;
            f.system.condAlarms.nLanCount = 1;
            f.system.condAlarms.records.resize(1);
            d = std::make_unique<CondAlarmDialog>(nullptr, &f.system.condAlarms, f.project);
            child<QTableWidget>(d.get(), "CondAlarmTable")->setCurrentCell(0, 1);
        } else {
            f.system.bitAlarms = twoAlarms();
            d = std::make_unique<BitAlarmDialog>(nullptr, &f.system.bitAlarms, f.project);
            child<QTableWidget>(d.get(), "BitAlarmTable")->setCurrentCell(0, 2);
        }
        d->show();
        QVERIFY(QTest::qWaitForWindowExposed(d.get()));
        auto* message = child<QLineEdit>(d.get(), "sMessage");
        message->clear();
        QToolTip::hideText();
        typeInto(message, typed.left(typed.size() - 1));
        QVERIFY(!QToolTip::isVisible());
        typeInto(message, typed.right(1));
        QCOMPARE(message->text(), typed.left(typed.size() - 1));
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(),
            QStringLiteral("The panel keeps at most 50 bytes here: 50 letters, digits or signs, "
                           "or 25 Chinese characters (two bytes each)."));
    }

    // A stored message past the 50 bytes can be shortened in its field, and
    // from then on is held to them.
    void storedLongMessageShortens()
    {
        DefinitionFixture f;
        f.system.bitAlarms = twoAlarms();
        const QString stored(30, QChar(0x62a5));
        f.system.bitAlarms.messages[0].sText = stored;
        BitAlarmDialog d(nullptr, &f.system.bitAlarms, f.project);
        child<QTableWidget>(&d, "BitAlarmTable")->setCurrentCell(0, 2);
        auto* message = child<QLineEdit>(&d, "sMessage");
        QCOMPARE(message->text(), stored);
        message->end(false);
        QTest::keyClick(message, Qt::Key_Backspace);
        QCOMPARE(message->text(), stored.left(29));
        // Once within the room, the field holds it there.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(message, Qt::Key_Backspace);
        typeInto(message, "a");
        QCOMPARE(message->text(), stored.left(25));
        d.accept();
        QCOMPARE(f.system.bitAlarms.messages.value(0).sText, stored.left(25));
    }

    // A stored project whose message is past the 50 bytes (typed before the
    // field counted bytes) compiles with a warning naming the alarm.
    void storedLongMessageIsSaid()
    {
        SystemParameters system;
        system.bitAlarms = twoAlarms();
        system.bitAlarms.messages[1].sText = QString(26, QChar(0x62a5));
        system.condAlarms.nReadLen = 1;
        system.condAlarms.nLanCount = 1;
        system.condAlarms.records.resize(1);
        system.condAlarms.records[0].entries[2].sMessage = QString(51, 'c');
        const CompiledAlarms compiled = compiledAlarms(system);
        QCOMPARE(compiled.messages,
            (QStringList { "Bit alarm 1, language 1: the message takes 52 bytes, the panel "
                           "keeps 50; it is cut",
                "Condition alarm 0, condition 3, language 1: the message takes 51 bytes, the "
                "panel keeps 50; it is cut" }));
    }
};

QTEST_MAIN(TestAlarmDialogs)
#include "tst_alarmdialogs.moc"
