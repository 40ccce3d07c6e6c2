// The function selection button (kind 27): its record, its copy, and the
// lists it answers (addresses, texts, languages, macro).
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/funcselect/funcselectitem.h"
#include "items/itemstream.h"
#include "items/qrectitem.h"

#include <QBuffer>
#include <QTranslator>
#include <QtTest>
#include <memory>

using Item = std::unique_ptr<QDropdownAttr>;

namespace {

// The flag given to setDefault() is true for a word address and false for a bit address.
AddrInfo address(const char* text, bool word)
{
    AddrInfo a;
    a.setDefault(word);
    a.sText = QString::fromLatin1(text);
    return a;
}

SelectableFunction function(qint16 kind, const QStringList& texts)
{
    SelectableFunction f;
    f.kind = kind;
    f.texts = texts;
    return f;
}

// A bit, a word (constant from an address) and a screen function, two languages.
Item button()
{
    // Nearly every member gets a value of its own, including negative ones, so that a member
    // skipped or swapped in the record or the copy changes the result.
    auto b = std::make_unique<QDropdownAttr>();
    b->buildAppearance(QColor(250, 250, 250), 200);
    SelectableFunction bit = function(SelectableFunction::Bit, { "on", "开" });
    bit.bitAddress = address("LB7", false);
    bit.bitAction = -3;
    SelectableFunction word = function(SelectableFunction::Word, { "set", "设" });
    word.wordAddress = address("LW9", true);
    word.dataType = 6;
    word.value = 2.5;
    // This flag decides whether constAddress is written to the record, so the two belong together.
    word.constFromAddress = true;
    word.constAddress = address("LW11", true);
    SelectableFunction screen = function(SelectableFunction::Screen, { "go", "去" });
    screen.screenAction = 3;
    screen.screenName = "Screen2";
    screen.spareFlag = true;
    screen.spareValue = -2;
    screen.spareText = "x";
    b->functions = { bit, word, screen };
    // Outside the 16-bit range, so storing it in a narrower field would show up in the round trip.
    b->nSpareInt = -70000;
    b->bUseMacro = true;
    b->sMacroName = "choose";
    b->sSpareText = "B";
    b->sVariable = "Sans";
    b->nSpareValue1 = 1;
    b->nSpareValue3 = -3;
    b->spareColor1 = QColor(1, 2, 3, 4);
    b->nSpareValue4 = 4;
    b->bSpareFlag = true;
    return b;
}

QByteArray written(QGraphicsItem* item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    // Both directions must prepare the stream in the same way before the first item, or the bytes
    // would be read with other settings than they were written with.
    ProjectStream::prepare(s);
    ItemStream::writeItem(s, item);
    return bytes;
}

Item readBack(const QByteArray& bytes, bool* atEnd = nullptr)
{
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    // The cast gives null when the record produces an item of another class, which is why callers
    // test the pointer before using it.
    Item item(dynamic_cast<QDropdownAttr*>(ItemStream::readItem(s)));
    // Being at the end shows that the reader consumed exactly what the writer produced. A field
    // missing on the reading side would leave bytes over.
    if (atEnd)
        *atEnd = s.atEnd();
    return item;
}

} // namespace

class TestFunctionSelect : public QObject
{
    Q_OBJECT

private slots:
    // Set before each test, because addressList() switches to Chinese and would otherwise affect
    // the tests after it.
    void init() { bEnglishUi = 1; }

    // Written, read by its own class and written again byte for byte; the
    // word function's constant address is stored, the others' are not.
    void recordRoundTrip()
    {
        Item b = button();
        const QByteArray bytes = written(b.get());
        bool atEnd = false;
        Item back = readBack(bytes, &atEnd);
        QVERIFY(back);
        QVERIFY(atEnd);
        QCOMPARE(back->functions.size(), 3);
        QCOMPARE(back->functions[0].bitAction, qint16(-3));
        QCOMPARE(back->functions[1].constAddress.sText, QStringLiteral("LW11"));
        // The screen function has no constant from an address, so after reading it holds the
        // default address text.
        QCOMPARE(back->functions[2].constAddress.sText, QStringLiteral("LB0"));
        QCOMPARE(back->spareColor1, QColor(1, 2, 3, 4));
        // The colour was never set, and an invalid colour has to survive the record as invalid
        // rather than turn into black.
        QVERIFY(!back->spareColor2.isValid());
        QCOMPARE(written(back.get()), bytes);

        // Without the flag the address LW11 is left out, although the object still holds it. The
        // reader must follow the same flag, or it would take the following bytes for an address.
        b->functions[1].constFromAddress = false;
        const QByteArray shorter = written(b.get());
        Item again = readBack(shorter, &atEnd);
        QVERIFY(again && atEnd);
        QCOMPARE(written(again.get()), shorter);
    }

    // No functions: a text count of 0 and no function records, no table rows.
    void withoutFunctions()
    {
        Item b = button();
        b->functions.clear();
        const QByteArray bytes = written(b.get());
        QCOMPARE(bytes.right(4), QByteArray(4, '\0'));
        bool atEnd = false;
        Item back = readBack(bytes, &atEnd);
        QVERIFY(back && atEnd);
        QVERIFY(back->functions.isEmpty());
        QVERIFY(back->textTable().texts.isEmpty());
        // The kind name is filled in even when the table has no rows.
        QCOMPARE(back->textTable().sKindName, QStringLiteral("Function Selection button"));
    }

    // A function holding fewer texts than the first still writes one per
    // language, so the record reads back.
    void unevenTextsStillReadBack()
    {
        Item b = button();
        // The first function has two texts, and that sets the count for all of them. The missing
        // second text is written as an empty string.
        b->functions[2].texts = { "go" };
        bool atEnd = false;
        Item back = readBack(written(b.get()), &atEnd);
        QVERIFY(back && atEnd);
        QCOMPARE(back->functions[2].texts, (QStringList { "go", "" }));
    }

    void cloneCopiesEverything()
    {
        Item b = button();
        b->setData(ItemIds::NameKey, QStringLiteral("fs1"));
        b->m_security.bTouch = true;
        Item copy(dynamic_cast<QDropdownAttr*>(b->Clone()));
        QVERIFY(copy);
        // The record comparison covers the stored members; the item name and the number of child
        // items are compared separately below.
        QCOMPARE(written(copy.get()), written(b.get()));
        QCOMPARE(copy->data(ItemIds::NameKey).toString(), QStringLiteral("fs1"));
        QCOMPARE(copy->childItems().size(), b->childItems().size());
        // A button whose appearance was never built has no child items, and Clone() answers null
        // for it.
        QDropdownAttr bare;
        QCOMPARE(bare.Clone(), nullptr);
    }

    void languageCount()
    {
        Item b = button();
        // Growing from two languages to three keeps the existing texts and appends the default
        // one. The number in it is 1 for each function here and does not follow the function's
        // position.
        b->setLanguageCount(3);
        for (const SelectableFunction& f : std::as_const(b->functions))
            QCOMPARE(f.texts.mid(2), QStringList { QStringLiteral("功能1") });
        QCOMPARE(b->textCount(), 3);
        b->setLanguageCount(1);
        QCOMPARE(b->functions[1].texts, QStringList { "set" });
        // A negative count is treated as 0 and empties the text lists. The next growth to one
        // language therefore has to create the default text anew.
        b->setLanguageCount(-4);
        QCOMPARE(b->textCount(), 0);

        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        // The default text comes through the installed translator, not through bEnglishUi, which
        // was already 1 when the Chinese default appeared above.
        QCoreApplication::installTranslator(&catalogue);
        b->setLanguageCount(1);
        const QString label = b->textTable().labels.value(0);
        // Removed before the comparisons, since a failing QCOMPARE leaves the function at once.
        // The label is fetched beforehand because it is translated at the time of the call.
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(b->functions[0].texts, QStringList { "Function1" });
        QCOMPARE(label, QStringLiteral("Drop-down list:0"));
    }

    // Bit and word functions take an address each, in order; screen
    // functions none. A shorter list fills the first ones only.
    void addressRecords()
    {
        Item b = button();
        const QList<AddrInfo> records = b->addressRecords();
        // Three functions give two records: the screen function has none, and the word function's
        // constant address LW11 is not among them.
        QCOMPARE(records.size(), 2);
        QCOMPARE(records[0].sText, QStringLiteral("LB7"));
        QCOMPARE(records[1].sText, QStringLiteral("LW9"));
        const QByteArray before = written(b.get());
        // Putting the item's own records back must change nothing, which proves that reading and
        // setting use the same order.
        b->setAddressRecords(records);
        QCOMPARE(written(b.get()), before);
        b->setAddressRecords({});
        QCOMPARE(written(b.get()), before);
        b->setAddressRecords({ address("LB8", false) });
        QCOMPARE(b->functions[0].bitAddress.sText, QStringLiteral("LB8"));
        QCOMPARE(b->functions[1].wordAddress.sText, QStringLiteral("LW9"));
    }

    void addressList()
    {
        Item b = button();
        // The touch permission may add further entries after those of the functions. The loop
        // below accepts any number of them, provided they all carry the permission text.
        b->m_security.bTouch = true;
        const QVector<ItemAddressEntry> list = b->addressList();
        QVERIFY(list.size() >= 2);
        // The entries point into the item's own function list, so they are valid only until that
        // list is changed.
        QCOMPARE(list[0].pAddr, &b->functions[0].bitAddress);
        QCOMPARE(list[0].sText, QStringLiteral("drop-down box--Position switch"));
        QCOMPARE(list[0].nWord, qint16(0));
        QCOMPARE(list[1].pAddr, &b->functions[1].wordAddress);
        QCOMPARE(list[1].sText, QStringLiteral("drop-down box--Word switch"));
        QCOMPARE(list[1].nWord, qint16(1));
        for (int i = 2; i < list.size(); ++i)
            QCOMPARE(list[i].sText, QStringLiteral("drop-down box--Permission to address"));
        // The language is looked up at each call, so the same item answers in Chinese without
        // being rebuilt.
        bEnglishUi = 0;
        QCOMPARE(b->addressList().first().sText, QStringLiteral("下拉框--位开关"));
        QCOMPARE(b->displayName(), QStringLiteral("功能选择按钮"));
    }

    // Language by language, one row per function.
    void textTable()
    {
        Item b = button();
        const ItemTextTable t = b->textTable();
        // Two languages times three functions make six rows, and a row is language * 3 + function.
        // Row 4 is thus language 1, function 1, with the text "设" and a label ending in 1.
        QCOMPARE(t.languages, (QVector<qint32> { 0, 0, 0, 1, 1, 1 }));
        QCOMPARE(t.states, (QVector<qint32> { 0, 1, 2, 0, 1, 2 }));
        QCOMPARE(t.texts, (QVector<QString> { "on", "set", "go", "开", "设", "去" }));
        QCOMPARE(t.labels.at(4), QStringLiteral("下拉列表:1"));
        // The language comes first and the function second, both counted from 0, so this changes
        // the second text of the third function.
        b->setTableText(1, 2, "走");
        QCOMPARE(b->functions[2].texts[1], QStringLiteral("走"));
        // One step past either end of both indexes: languages run from 0 to 1 and functions from 0
        // to 2. Such calls must be ignored.
        for (const QPoint& outside : { QPoint(2, 0), QPoint(-1, 0), QPoint(0, 3), QPoint(0, -1) })
            b->setTableText(outside.x(), outside.y(), "x");
        QCOMPARE(b->textTable().texts.count("x"), 0);
        QCOMPARE(b->variableReferences(), QStringList { "Sans" });
    }

    void macroReference()
    {
        Item b = button();
        QString name;
        // The name is handed out even when the macro cannot be found, so the caller can tell which
        // one is missing.
        QCOMPARE(b->scriptReference(name), -1); // no such macro
        QCOMPARE(name, QStringLiteral("choose"));
        // With the macro switched off the answer is 1 whether or not the macro exists, and the
        // stored name is still reported.
        b->bUseMacro = false;
        name.clear();
        QCOMPARE(b->scriptReference(name), 1);
        QCOMPARE(name, QStringLiteral("choose"));
    }

    void appearance()
    {
        QDropdownAttr b;
        b.buildAppearance(Qt::white, 255);
        // Building again must not pile up child items: the frame, the background and the line each
        // exist exactly once afterwards.
        b.buildAppearance(Qt::white, 255); // the remembered three are replaced
        QStringList names;
        for (QGraphicsItem* c : b.childItems())
            names << c->data(ItemIds::NameKey).toString();
        QCOMPARE(names.count("mFramRect"), 1);
        QCOMPARE(names.count("mBackRect"), 1);
        QCOMPARE(names.count("mLine"), 1);
        for (QGraphicsItem* c : b.childItems()) {
            if (c->data(ItemIds::NameKey).toString() == QLatin1String("mFramRect"))
                QCOMPARE(dynamic_cast<QRectItem*>(c)->rect(), QRectF(0, 0, 108, 18));
        }
    }
};

QTEST_MAIN(TestFunctionSelect)
#include "tst_funcselect.moc"
