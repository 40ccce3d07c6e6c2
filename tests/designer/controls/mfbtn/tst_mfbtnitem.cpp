// The multi-function button: its project record, older versions, hostile
// operation counts and its compiled record against a byte table.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

namespace {

// Sets the optional fields as well, so that one lost on the way through a record shows up in a
// comparison. LW77 is a second address, kept apart from the one the coil acts on.
MfBtnOperation coil(const char* address, int action)
{
    MfBtnOperation op;
    op.kind = MfBtnOperation::Coil;
    op.bitAddress.sText = QString::fromLatin1(address);
    op.coilAction = action;
    op.autoUpload = true;
    op.constFromAddress = true;
    op.constAddress.setDefault(true);
    op.constAddress.sText = QStringLiteral("LW77");
    return op;
}

MfBtnOperation word(const char* address, int action, int type, double value)
{
    MfBtnOperation op;
    op.kind = MfBtnOperation::Word;
    op.wordAddress.setDefault(true);
    op.wordAddress.sText = QString::fromLatin1(address);
    op.wordAction = action;
    op.dataType = type;
    op.value = value;
    op.checkBoxFlag = true;
    op.executeType = true;
    return op;
}

MfBtnOperation screen(const char* name, int action)
{
    MfBtnOperation op;
    op.kind = MfBtnOperation::Screen;
    op.screenAction = action;
    op.screenName = QString::fromLatin1(name);
    return op;
}

// Returns a button owned by the caller, with values that differ from those of a new button
// wherever a test checks that a field was lost or kept. Two languages and two states give four
// texts.
MfBtnItem* filled()
{
    auto* b = new MfBtnItem;
    b->createDefaultAppearance();
    b->useMacro = true;
    b->macroName = QStringLiteral("m1");
    b->macroEntry = QStringLiteral("MACRO_MAIN");
    b->reservedValue = 5;
    b->button3D = true;
    b->transparent = true;
    b->sameTextAllLanguages = true;
    b->pressEffect = true;
    b->stateIndex = 1;
    b->languageIndex = 1;
    b->languageCount = 2;
    LanguageText t;
    t.fontFamily = QStringLiteral("Sans");
    t.text = QStringLiteral("Start");
    t.styleBits = 9;
    b->stateTexts = { { t, t }, { t, t } };
    b->statePictures = { StatePicture { 3, QString(), 1, 255, QColor(1, 2, 3) },
        StatePicture { 3, QString(), 0, 100, QColor(4, 5, 6) } };
    // The order matters to compiledRecord, which looks for the coil, the word and the screen in
    // the first, second and third operation slot.
    b->operations = { coil("LB3", 3), word("LW4", 2, 7, 1.5), screen("Second", 1) };
    b->stateMonitor.monitorMode = 1;
    b->stateMonitor.stateValues = { 1, 2 };
    b->stateMonitor.reservedValue = 3;
    return b;
}

QByteArray saved(MfBtnItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// Sets ok only if the stream has no error and nothing is left over, so a record read too short
// counts as a failure too. The button is returned in both cases; look at ok before relying on its
// fields.
std::unique_ptr<MfBtnItem> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<MfBtnItem>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// Reads eight little-endian bytes and copies their bits into a double, which works on any host
// byte order and at any alignment. The caller makes sure that eight bytes remain from at.
double f64(const QByteArray& r, int at)
{
    const quint64 bits = qFromLittleEndian<quint64>(r.constData() + at);
    double v;
    memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

// The project record, the copy and the compiled record are tested separately, since each has its
// own rules on what it carries and how many operations it takes.
class TestMfBtnItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }

    void roundTrip()
    {
        std::unique_ptr<MfBtnItem> a(filled());
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(b->operations, a->operations);
        QCOMPARE(b->stateTexts, a->stateTexts);
        QCOMPARE(b->statePictures, a->statePictures);
        QCOMPARE(b->stateMonitor, a->stateMonitor);
        QCOMPARE(b->useMacro, true);
        QCOMPARE(b->macroName, a->macroName);
        QCOMPARE(b->reservedValue, 5);
        QCOMPARE(b->button3D, true);
        QCOMPARE(b->transparent, true);
        QCOMPARE(b->pressEffect, true);
        QCOMPARE(b->sameTextAllLanguages, true);
        QCOMPARE(b->languageCount, 2);
        QCOMPARE(b->stateIndex, 1);
        // The copy is deep and equal.
        std::unique_ptr<MfBtnItem> c(static_cast<MfBtnItem*>(a->Clone()));
        QCOMPARE(c->operations, a->operations);
        QCOMPARE(c->pressEffect, true);
        // A new button carries an empty monitor record: no states in it.
        MfBtnItem fresh;
        QCOMPARE(fresh.stateMonitor.stateCount, 0);
        QCOMPARE(fresh.stateMonitor.monitorMode, 0);
        QCOMPARE(loaded(saved(fresh), &ok)->stateMonitor, fresh.stateMonitor);
        QVERIFY(ok);
    }

    void olderVersions()
    {
        std::unique_ptr<MfBtnItem> a(filled());
        QByteArray v117, v102;
        {
            // The version applies until the end of the block and so covers both the save and the
            // load. Writer and reader have to agree on it, or the fields would be read out of
            // step.
            ProjectStream::ReadContext version(117);
            v117 = saved(*a);
            bool ok = false;
            auto b = loaded(v117, &ok);
            QVERIFY(ok);
            // Version 117 carries transparent but neither pressEffect nor autoUpload, so these two
            // come back false although filled() sets them.
            QCOMPARE(b->pressEffect, false);
            QCOMPARE(b->operations.at(0).autoUpload, false);
            QCOMPARE(b->transparent, true);
        }
        {
            ProjectStream::ReadContext version(102);
            v102 = saved(*a);
            bool ok = false;
            auto b = loaded(v102, &ok);
            QVERIFY(ok);
            // At version 102 the 3D effect and the language count are gone as well, and the count
            // falls back from 2 to 1. The three operations still travel.
            QCOMPARE(b->button3D, false);
            QCOMPARE(b->languageCount, 1);
            QCOMPARE(b->operations.size(), 3);
        }
    }

    // A copy made under an older format version leaves the fields that
    // version lacks at their initial values; one text for all languages
    // and the 3D effect travel always.
    void cloneByVersion_data()
    {
        QTest::addColumn<int>("version");
        QTest::addColumn<bool>("languages");
        QTest::addColumn<bool>("effects");
        QTest::newRow("111") << 111 << false << false;
        QTest::newRow("112") << 112 << true << false;
        QTest::newRow("116") << 116 << true << false;
        // The copy does not follow the limits of the record: at 117 pressEffect is copied, while a
        // record saved at 117 loses it.
        QTest::newRow("117") << 117 << true << true;
    }

    void cloneByVersion()
    {
        QFETCH(int, version);
        QFETCH(bool, languages);
        QFETCH(bool, effects);
        std::unique_ptr<MfBtnItem> a(filled());
        ProjectStream::ReadContext context(version);
        std::unique_ptr<MfBtnItem> c(static_cast<MfBtnItem*>(a->Clone()));
        QVERIFY(c);
        QCOMPARE(c->sameTextAllLanguages, true);
        QCOMPARE(c->button3D, true);
        // The source has two languages; at 111 the copy stays at the 1 of a new button, from 112
        // on it gets 2.
        QCOMPARE(c->languageCount, languages ? 2 : 1);
        QCOMPARE(c->transparent, effects);
        QCOMPARE(c->pressEffect, effects);
        QCOMPARE(c->stateMonitor, a->stateMonitor);
    }

    // Seventeen operations are more than any file holds: the read fails
    // cleanly instead of reading the rest of the record as operations.
    void tooManyOperations()
    {
        std::unique_ptr<MfBtnItem> a(filled());
        // Sixteen is the largest count that still loads, so both sides of the limit are tested: 16
        // passes, and one more fails.
        a->operations = QVector<MfBtnOperation>(16, coil("LB1", 1));
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(b->operations.size(), 16);
        a->operations.append(coil("LB1", 1));
        // The returned button is dropped at once; only the verdict in ok counts.
        loaded(saved(*a), &ok);
        QVERIFY(!ok);
    }

    void textsAndAddresses()
    {
        std::unique_ptr<MfBtnItem> a(filled());
        // Replace reaches the texts although the button keeps no monitor states.
        a->stateMonitor.stateCount = 0;
        a->setTableText(1, 1, QStringLiteral("Pressed"));
        QCOMPARE(a->stateTexts[1][1].text, QStringLiteral("Pressed"));
        // Index 2 is past the two that exist, so the call has to be ignored. The table below still
        // has 2 * 2 = 4 texts.
        a->setTableText(2, 0, QStringLiteral("x"));
        const ItemTextTable table = a->textTable();
        QCOMPARE(table.texts.size(), 4);
        QCOMPARE(table.states, (QVector<qint32> { 0, 1, 0, 1 }));
        const auto list = a->addressList();
        // Only the addresses the operations act on are listed. The screen operation has none, and
        // the coil's LW77 is left out although constFromAddress is set.
        QCOMPARE(list.size(), 2);
        QCOMPARE(list.at(0).pAddr->sText, QStringLiteral("LB3"));
        QCOMPARE(list.at(1).pAddr->sText, QStringLiteral("LW4"));
        QCOMPARE(a->stateNames().size(), 2);
    }

    // The record has 640 bytes. Operation slots start at 264 and take 52 bytes each, so the three
    // used here begin at 264, 316 and 368. Offsets in the checks are built from these starts.
    void compiledRecord()
    {
        std::unique_ptr<MfBtnItem> a(filled());
        a->m_security.bPress = true;
        a->m_security.nPressTime = 3;
        ControlCompileInput in;
        // The screen operation names Second, so it has to match the third entry despite the letter
        // case. The macro m1 is the second script, and scriptCompiled runs parallel to
        // scriptNames.
        in.sceneNames = { "Main", "Alarm", "SECOND" };
        in.scriptNames = { "m0", "m1" };
        in.scriptCompiled = { true, true };
        QStringList messages;
        // The level is put in front of the text, so one comparison checks both.
        in.report = [&](const QString& t, int level) { messages << QString::number(level) + t; };
        QList<int> access;
        // Stands in for the address compiler. It notes the access code of each call, and returns
        // 36 bytes with the address count at byte 3, so the test can see which count was asked
        // for.
        in.compileAddress = [&](const AddrInfo& addr, int, int code) {
            access << code;
            QByteArray c(36, '\0');
            c[3] = char(addr.nCount);
            // The 7 is there to be overwritten: the word slot is expected to hold 1 at this byte,
            // which shows that the button writes it after the address has been compiled.
            c[5] = 7;
            return c;
        };
        QByteArray r = a->compileRecord(in);
        QCOMPARE(r.size(), 640);
        // 38 is the number under which registeredKind finds this control.
        QCOMPARE(int(r.at(0)), 38);
        QCOMPARE(int(r.at(1)), 1);
        QCOMPARE(int(r.at(2)), 1);
        QCOMPARE(int(r.at(256)), 1);
        QCOMPARE(int(r.at(257)), 1);
        QCOMPARE(int(r.at(258)), 1);
        // The number of operations written, which can be lower than the number the button has.
        QCOMPARE(int(r.at(259)), 3);
        QCOMPARE(int(r.at(261)), 1);
        QCOMPARE(int(r.at(262)), 1);
        // Coil: toggle reads its bit back (access 8) and flags byte 5.
        QCOMPARE(int(r.at(264)), 1);
        // Actions are stored one lower than in the button: 3 becomes 2 here, the word's 2 becomes
        // 1 and the screen's 1 becomes 0. The word's data type follows the same rule, 7 becoming
        // 6.
        QCOMPARE(int(r.at(268)), 2);
        QCOMPARE(int(r.at(269)), 1);
        QCOMPARE(int(r.at(264 + 13)), 1);
        // Word: float, set data 1.5, two words.
        const int w = 264 + 52;
        QCOMPARE(int(r.at(w)), 2);
        QCOMPARE(int(r.at(w + 4)), 1);
        QCOMPARE(int(r.at(w + 5)), 6);
        QCOMPARE(f64(r, w + 8), 1.5);
        // The compiled address starts 16 bytes into the word slot, and its 36 bytes fill the slot
        // exactly, 16 + 36 = 52. The count of 2 is what the button asked for to hold a float.
        QCOMPARE(int(r.at(w + 16 + 3)), 2);
        QCOMPARE(int(r.at(w + 16 + 5)), 1);
        // Screen: the third scene, letter case ignored.
        const int s = 264 + 104;
        QCOMPARE(int(r.at(s)), 3);
        QCOMPARE(int(r.at(s + 4)), 0);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + s + 8), 2);
        // Three slots use 3 * 52 = 156 bytes. The four left over, from 420 up to 628, have to stay
        // zero.
        QCOMPARE(r.mid(264 + 156, 628 - 264 - 156), QByteArray(628 - 420, '\0'));
        QCOMPARE(int(r.at(628)), 1);
        // The press time is stored times 100, so 3 becomes 300, as a 16-bit little-endian number.
        QCOMPARE(qFromLittleEndian<quint16>(r.constData() + 630), quint16(300));
        // A pressed look and a flickering normal look: three pictures a
        // language, which byte 262 alone cannot say; 633 names the layout
        // that takes the count from 636.
        QCOMPARE(r.mid(632), QByteArray::fromHex("0002000003000000"));
        // The coil asks with 8 and the word with 1. The screen operation compiles no address, and
        // neither does LW77.
        QCOMPARE(access.mid(4), (QList<int> { 8, 1 })); // after the permission addresses
        QVERIFY(messages.isEmpty());

        // Without the pressed look byte 262 says it all: 632 on stay zero.
        a->pressEffect = false;
        QCOMPARE(a->compileRecord(in).mid(632), QByteArray(8, '\0'));
        a->pressEffect = true;
        // Starts the count afresh, as the next compile is expected to add exactly one message.
        messages.clear();

        // A macro that is not compiled is reported in the button's own
        // words, Chinese in both interface languages; the flag is cleared.
        in.scriptCompiled = { true, false };
        a->operations[2].screenName = QStringLiteral("Deleted");
        r = a->compileRecord(in);
        QCOMPARE(int(r.at(1)), 0);
        QCOMPARE(int(r.at(2)), 0);
        QCOMPARE(messages.size(), 1);
        QCOMPARE(messages.at(0),
            QString::fromUtf8("1开关使用的宏m1方法") + a->macroEntry + QString::fromUtf8("被删掉"));
        // The target that is gone is the compile's to report: the
        // registration hands it over.
        const QList<SceneReference> targets
            = ControlKinds::find(ItemIds::KindMfBtn)->sceneReferences(a.get());
        QCOMPARE(targets.size(), 1);
        QCOMPARE(*targets.first().name, QStringLiteral("Deleted"));
        // More than seven operations compile seven.
        a->operations = QVector<MfBtnOperation>(9, coil("LB1", 1));
        // Seven slots are all that fit: 264 + 7 * 52 = 628, where the press settings begin. The
        // two extra operations are left out of the record, and the count says 7, not 9.
        QCOMPARE(int(a->compileRecord(in).at(259)), 7);
    }

    void registeredKind()
    {
        const ControlKind* kind = ControlKinds::find(38);
        QVERIFY(kind && kind->propertyDialog && kind->compileRecord);
        // create hands over a new item that the caller owns; the cast checks that the number leads
        // to this class and not to another control.
        std::unique_ptr<QGraphicsItem> made(kind->create());
        QVERIFY(dynamic_cast<MfBtnItem*>(made.get()));
    }
};

QTEST_MAIN(TestMfBtnItem)
#include "tst_mfbtnitem.moc"
