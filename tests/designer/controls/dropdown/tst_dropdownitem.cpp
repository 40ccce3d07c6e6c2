// The drop-down list: its project record in every format version, damaged
// records, the value checks, its compiled record against a byte table and
// what it tells the address and text lists.
#include "base/gb2312.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/dropdown/dropdownitem.h"
#include "controls/dropdown/dropdownvalues.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/qpixmapitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QtEndian>
#include <QtTest>

namespace {

DropDownListItem* filled()
{
    auto* d = new DropDownListItem;
    d->attr.nStatusCount = 3;
    d->attr.nDataType = 6;
    d->attr.addrWord.sText = QStringLiteral("LW12");
    d->attr.addrWord.sNumber = QStringLiteral("12");
    d->attr.colorBack = QColor(100, 100, 100);
    d->attr.colorText = QColor(255, 0, 0);
    d->attr.nDirection = 1;
    d->attr.nReserved = 77;
    d->attr.bUseMacro = true;
    d->attr.sMacroName = QStringLiteral("pick");
    d->attr.style() = DropDownStyle { 1, 24, QColor(1, 2, 3) };
    d->attr.entries = { DropDownEntry { 0, QStringLiteral("12.5"), { QStringLiteral("abc") } },
        DropDownEntry { 1, QStringLiteral("x"), { QStringLiteral("ABCDEFGHIJKLMNOPQRST") } },
        DropDownEntry { 2, QString(), { QString::fromUtf8("温度高") } } };
    d->buildShape();
    return d;
}

QByteArray saved(DropDownListItem& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

bool loadInto(DropDownListItem& item, const QByteArray& bytes)
{
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item.load(s);
    return s.status() == QDataStream::Ok && s.atEnd();
}

quint32 u32(const QByteArray& r, int at)
{
    return qFromLittleEndian<quint32>(r.constData() + at);
}

float f32(const QByteArray& r, int at)
{
    return qFromLittleEndian<float>(r.constData() + at);
}

} // namespace

class TestDropDownItem : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { bEnglishUi = 1; }

    // The record has no version gate: every version writes and reads it alike.
    void roundTrip_data()
    {
        QTest::addColumn<int>("version");
        QTest::newRow("current") << ProjectStream::kCurrentFormatVersion;
        QTest::newRow("115") << 115;
        QTest::newRow("102") << 102;
    }
    void roundTrip()
    {
        QFETCH(int, version);
        ProjectStream::ReadContext context(version);
        std::unique_ptr<DropDownListItem> a(filled());
        // A list of one language is stored as it always was: each entry's
        // text is the last field of the entry.
        const QByteArray one = saved(*a);
        QByteArray last;
        {
            QDataStream s(&last, QIODevice::WriteOnly);
            ProjectStream::prepare(s);
            s << QString::fromUtf8("温度高");
        }
        QVERIFY(one.endsWith(last));
        // The texts of further languages stay with their entry; a second
        // style never reaches the file.
        a->attr.entries[0].sItemTexts << QStringLiteral("zwei") << QString()
                                      << QStringLiteral("trois");
        a->attr.entries[2].sItemTexts << QString::fromUtf8("Temperatur hoch");
        a->attr.styles << DropDownStyle();
        DropDownListItem b;
        QVERIFY(loadInto(b, saved(*a)));
        a->attr.styles.resize(1);
        QCOMPARE(b.attr, a->attr);
        QCOMPARE(
            b.attr.entries.at(0).sItemTexts, QStringList({ "abc", "zwei", QString(), "trois" }));
        QCOMPARE(b.attr.entries.at(1).sItemTexts, QStringList({ "ABCDEFGHIJKLMNOPQRST" }));
    }

    // A damaged record (cut anywhere, or a hostile entry count) fails the
    // stream and leaves the list as it was.
    void damagedRecords()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        const QByteArray whole = saved(*a);
        for (int cut = 0; cut < whole.size(); cut += 3) {
            DropDownListItem b;
            QVERIFY(!loadInto(b, whole.left(cut)));
            QCOMPARE(b.attr, DropDownListAttr());
        }
        // The entry count, right before the first entry's index 0.
        QByteArray hostile = saved(*a);
        const QByteArray count = QByteArray::fromHex("00000003");
        const int countAt = hostile.lastIndexOf(count + QByteArray::fromHex("00000000"));
        QVERIFY(countAt > 0);
        hostile.replace(countAt, 4, QByteArray::fromHex("7fffffff"));
        DropDownListItem c;
        QVERIFY(!loadInto(c, hostile));
        QCOMPARE(c.attr, DropDownListAttr());
    }

    // Randomly damaged records: no crash, and a refused one changes nothing.
    void fuzzedRecords()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        forEachDamagedRecord(saved(*a), 39, [](QDataStream& s) {
            DropDownListItem item;
            item.load(s);
            if (s.status() != QDataStream::Ok)
                QCOMPARE(item.attr, DropDownListAttr());
        });
    }

    void values_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("accepted");
        const struct
        {
            int type;
            const char* text;
            bool accepted;
        } rows[] = {
            { 0, "0", true },
            { 0, "65535", true },
            { 0, "65536", false },
            { 0, "-1", false },
            { 0, "007", false },
            { 0, "", true },
            { 0, "\t", true },
            { 0, "1.5", false },
            { 1, "4294967295", false }, // no 32-bit float holds it
            { 1, "16777216", true },
            { 1, "16777217", false },
            { 2, "-32768", true },
            { 2, "32767", true },
            { 2, "32768", false },
            { 2, "-32769", false },
            { 2, "-0", false },
            { 3, "-2147483648", true },
            { 3, "2147483647", false },
            { 3, "2147483648", false },
            { 4, "9999", true },
            { 4, "10000", false },
            { 4, "-1", false },
            { 5, "99999999", false },
            { 5, "9999999", true },
            { 6, "3.1416", true },
            { 6, "-0.5", true },
            { 6, "3.14159", false },
            { 6, "007", false },
            { 6, "0", true },
            { 6, "-2147483648", true },
            { 6, "2147483647", false },
            { 6, "1e5", false },
            { 6, "12345678.5", false },
        };
        for (const auto& r : rows)
            QTest::addRow("%d:%s", r.type, r.text)
                << r.type << QString::fromLatin1(r.text) << r.accepted;
    }
    void values()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QFETCH(bool, accepted);
        QCOMPARE(DropDownValues::accepts(type, text), accepted);
    }

    // The dialog takes a display text just when the compile stores it
    // whole, counted in the panel's bytes: seven Chinese characters are 14,
    // and a character the panel has no code for is stored as the one byte of
    // a "?" (the codec alone would write two bytes of its wider set).
    void textLength_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fits");
        QTest::newRow("15 letters") << QString(15, QLatin1Char('a')) << true;
        QTest::newRow("16 letters") << QString(16, QLatin1Char('a')) << false;
        QTest::newRow("7 Chinese") << QString::fromUtf8("一二三四五六七") << true;
        QTest::newRow("8 Chinese") << QString::fromUtf8("一二三四五六七八") << false;
        QTest::newRow("8 without a panel code") << QString::fromUtf8("們們們們們們們們") << true;
        QTest::newRow("16 without a panel code") << QString(16, QChar(0x5011)) << false;
        QTest::newRow("German") << QString::fromUtf8("Förderband blau") << true;
    }
    void textLength()
    {
        QFETCH(QString, text);
        QFETCH(bool, fits);
        QCOMPARE(DropDownValues::textFits(text), fits);
        std::unique_ptr<DropDownListItem> a(filled());
        a->attr.bUseMacro = false;
        a->attr.entries[0].sItemTexts = { text };
        ControlCompileInput in;
        in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
        const QByteArray stored = Gb2312::panelEncode(text);
        const QByteArray slot = a->compileRecord(in).mid(380, 16);
        QCOMPARE(slot.left(stored.size()) == stored && slot.at(stored.size()) == '\0', fits);
    }

    // A display text longer than its slot is cut before the character that
    // would not fit whole, and the slot keeps its terminating zero.
    void compiledTextCutOnCharacter()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        a->attr.sMacroName.clear();
        a->attr.bUseMacro = false;
        a->attr.entries[0].sItemTexts = { QString::fromUtf8("a一二三四五六七八") };
        ControlCompileInput in;
        in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
        const QByteArray r = a->compileRecord(in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(r.mid(380, 16),
            QByteArray("a") + Gb2312::encode(QString::fromUtf8("一二三四五六七"))
                + QByteArray(1, '\0'));
    }

    void compiledRecord()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        a->attr.nDataType = 3;
        a->attr.sMacroName = QStringLiteral("m1");
        ControlCompileInput in;
        in.scriptNames = { "m0", "m1" };
        in.scriptCompiled = { true, true };
        QList<int> access;
        in.compileAddress = [&](const AddrInfo& addr, int, int code) {
            access << code;
            QByteArray c(36, '\0');
            c[3] = char(addr.nCount);
            c[35] = 9;
            return c;
        };
        const QByteArray r = a->compileRecord(in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(int(r.at(0)), 39);
        QCOMPARE(int(r.at(1)), 1);
        QCOMPARE(int(r.at(2)), 1);
        QCOMPARE(int(r.at(256)), 3);
        QCOMPARE(r.mid(257, 3), QByteArray(3, '\0'));
        QCOMPARE(a->attr.addrWord.nCount, 1); // the list keeps its own
        QCOMPARE(int(r.at(260 + 3)), 2);
        QCOMPARE(int(r.at(260 + 35)), 9);
        QCOMPARE(access.last(), 8);
        QCOMPARE(u32(r, 296), 3u);
        // The panel reads the text colour first.
        QCOMPARE(r.mid(300, 4), QByteArray::fromHex("ff000000"));
        QCOMPARE(r.mid(304, 4), QByteArray::fromHex("64646400"));
        QCOMPARE(u32(r, 308), 24u);
        QCOMPARE(int(qFromLittleEndian<qint16>(r.constData() + 312)), 1);
        QCOMPARE(r.mid(314, 2), QByteArray(2, '\0'));
        QCOMPARE(f32(r, 316), 12.5f);
        QCOMPARE(f32(r, 320), 0.0f);
        QCOMPARE(f32(r, 324), 0.0f);
        QCOMPARE(r.mid(328, 380 - 328), QByteArray(380 - 328, '\0'));
        QCOMPARE(r.mid(380, 16), QByteArray("abc") + QByteArray(13, '\0'));
        // A long text is cut where the panel still finds its end.
        QCOMPARE(r.mid(396, 16), QByteArray("ABCDEFGHIJKLMNO") + QByteArray(1, '\0'));
        QCOMPARE(r.mid(412, 6), QByteArray::fromHex("cec2b6c8b8df"));
        QCOMPARE(r.mid(428, 636 - 428), QByteArray(636 - 428, '\0'));
        QCOMPARE(int(qFromLittleEndian<qint16>(r.constData() + 636)), 1);
        QCOMPARE(r.mid(638, 2), QByteArray(2, '\0'));

        // 16-bit types use one word; no macro leaves bytes 1 and 2 clear.
        a->attr.nDataType = 4;
        a->attr.bUseMacro = false;
        const QByteArray plain = a->compileRecord(in);
        QCOMPARE(a->attr.addrWord.nCount, 1);
        QCOMPARE(int(plain.at(1)), 0);
        QCOMPARE(int(plain.at(2)), 0);
    }

    // The texts of the languages after the first go to the panel's file of
    // list texts, a block for the list's record; an entry without a text
    // of its own in a language has the first language's there, and a list
    // without any such text writes no block.
    void languageBlock()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        a->attr.entries[0].sItemTexts << QStringLiteral("zwei")
                                      << QStringLiteral("ABCDEFGHIJKLMNOPQRST");
        a->attr.entries[1].sItemTexts << QString::fromUtf8("温度");
        ControlCompileInput in;
        in.compileAddress = [](const AddrInfo&, int, int) { return QByteArray(36, '\0'); };
        QList<QByteArray> blocks;
        in.appendListTexts = [&](const QByteArray& b) {
            blocks << b;
            return true;
        };
        in.recordNumber = 7;
        in.languageCount = 3;
        QCOMPARE(a->compileRecord(in).mid(380, 16), QByteArray("abc") + QByteArray(13, '\0'));
        QCOMPARE(blocks.size(), 1);
        const QByteArray& b = blocks.first();
        QCOMPARE(b.size(), 8 + 2 * 3 * 16);
        QCOMPARE(u32(b, 0), 7u);
        QCOMPARE(int(qFromLittleEndian<quint16>(b.constData() + 4)), 2);
        QCOMPARE(int(qFromLittleEndian<quint16>(b.constData() + 6)), 3);
        auto slot = [&](int language, int entry) {
            return b.mid(8 + 16 * ((language - 1) * 3 + entry), 16);
        };
        QCOMPARE(slot(1, 0), QByteArray("zwei") + QByteArray(12, '\0'));
        QCOMPARE(slot(1, 1), QByteArray::fromHex("cec2b6c8") + QByteArray(12, '\0'));
        QCOMPARE(slot(1, 2), QByteArray::fromHex("cec2b6c8b8df") + QByteArray(10, '\0'));
        QCOMPARE(slot(2, 0), QByteArray("ABCDEFGHIJKLMNO") + QByteArray(1, '\0'));
        // Entry 1 has no third-language text of its own: its first one.
        QCOMPARE(slot(2, 1), QByteArray("ABCDEFGHIJKLMNO") + QByteArray(1, '\0'));
        QCOMPARE(slot(2, 2), slot(1, 2));
        // The text list shows what the panel shows in each language.
        const ItemTextTable table = a->textTable();
        QCOMPARE(table.languages, (QVector<qint32> { 0, 0, 0, 1, 1, 1, 2, 2, 2 }));
        QCOMPARE(table.texts.mid(3),
            (QVector<QString> { "zwei", QString::fromUtf8("温度"), QString::fromUtf8("温度高"),
                "ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOPQRST", QString::fromUtf8("温度高") }));

        blocks.clear();
        in.languageCount = 1;
        a->compileRecord(in);
        QVERIFY(blocks.isEmpty());
        std::unique_ptr<DropDownListItem> plain(filled());
        in.languageCount = 3;
        plain->compileRecord(in);
        QVERIFY(blocks.isEmpty());
    }

    // A macro that is gone runs nothing and is reported; its name stays.
    void missingMacro()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        a->attr.sMacroName = QStringLiteral("gone");
        ControlCompileInput in;
        in.scriptNames = { "m0" };
        in.scriptCompiled = { true };
        QStringList messages;
        in.report = [&](const QString& t, int) { messages << t; };
        const QByteArray r = a->compileRecord(in);
        QCOMPARE(int(r.at(1)), 0);
        QCOMPARE(int(r.at(2)), 0);
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().contains(QLatin1String("gone")));
        QString name;
        QCOMPARE(a->scriptReference(name), -1);
        QCOMPARE(name, QStringLiteral("gone"));
        a->attr.bUseMacro = false;
        QCOMPARE(a->scriptReference(name), 1);
    }

    void listsAndCopies()
    {
        std::unique_ptr<DropDownListItem> a(filled());
        a->m_security.bTouch = true;
        const auto list = a->addressList();
        QVERIFY(!list.isEmpty());
        QCOMPARE(list.first().sText, QStringLiteral("Drop-down List--monitor addr"));
        QCOMPARE(list.first().pAddr->sText, QStringLiteral("LW12"));
        QCOMPARE(list.first().nWord, 1);
        for (int i = 1; i < list.size(); ++i)
            QCOMPARE(list.at(i).sText, QStringLiteral("Drop-down List--limits addr"));
        QCOMPARE(a->stateNames(), (QStringList { "status0", "status1", "status2" }));
        // A file with fewer entries than its count lists those it has.
        a->attr.nStatusCount = 5;
        const ItemTextTable table = a->textTable();
        QCOMPARE(table.states, (QVector<qint32> { 0, 1, 2 }));
        QCOMPARE(table.texts.first(), QStringLiteral("abc"));

        AddrInfo other;
        other.setDefault(true);
        other.sText = QStringLiteral("LW40");
        a->setAddressRecords({});
        QCOMPARE(a->attr.addrWord.sText, QStringLiteral("LW12"));
        a->setAddressRecords({ other });
        QCOMPARE(a->attr.addrWord.sText, QStringLiteral("LW40"));

        a->setData(ItemIds::NameKey, QStringLiteral("DD_1"));
        std::unique_ptr<DropDownListItem> c(static_cast<DropDownListItem*>(a->Clone()));
        QVERIFY(c);
        QCOMPARE(c->attr, a->attr);
        QCOMPARE(c->data(ItemIds::NameKey).toString(), QStringLiteral("DD_1"));
        QCOMPARE(c->childItems().size(), a->childItems().size());
        QCOMPARE(c->securityProperty().bTouch, true);
        DropDownListItem bare;
        QVERIFY(!bare.Clone());

        // A picture child goes; the frame, button and arrow stay.
        const int shapes = int(a->childItems().size());
        a->addToGroup(new QPixmapItem(QPixmap(4, 4), QSize(4, 4)));
        a->setStateAndLanguage(0, 0);
        QCOMPARE(int(a->childItems().size()), shapes);
    }

    void registration()
    {
        const ControlKind* kind = ControlKinds::find(ItemIds::KindDropDownList);
        QVERIFY(kind);
        std::unique_ptr<QGraphicsItem> made(kind->create());
        auto* list = dynamic_cast<DropDownListItem*>(made.get());
        QVERIFY(list);
        QCOMPARE(list->attr.style().nFontSize, 16);
        kind->scaleFonts(list, 2.0, FontRescale::Keyboard);
        QCOMPARE(list->attr.style().nFontSize, 16);
        kind->scaleFonts(list, 2.0, FontRescale::PanelModel);
        QCOMPARE(list->attr.style().nFontSize, 8);
    }
};

QTEST_MAIN(TestDropDownItem)
#include "tst_dropdownitem.moc"
