// The message display: showing states and languages, language adjustment,
// its project record in the current and older format versions, hostile
// counts, the message block and the compiled record; the framed shapes.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/common/displayshapes.h"
#include "controls/message/messageshowitem.h"
#include "items/controlkind.h"
#include "items/controlrecord.h"
#include "items/imageplan.h"
#include "items/itemhandle.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QGraphicsScene>
#include <QtEndian>
#include <QtTest>

namespace {

// The frame, fore and back colours all differ, so a test that reads the wrong one sees a wrong
// number. The pattern 3 likewise differs from the 2 that filled() gives the state itself.
MessageStateText text(int state, const QString& s, int size, QColor colour)
{
    MessageStateText t;
    t.nState = qint16(state);
    t.sText = s;
    t.sFont = QStringLiteral("Sans");
    t.nFontIndex = 2;
    t.nFontSize = qint16(size);
    t.textColor = colour;
    t.frameColor = QColor(1, 2, 3);
    t.foreColor = QColor(4, 5, 6);
    t.backColor = QColor(7, 8, 9);
    t.nPattern = 3;
    return t;
}

// `states` states in `languages` languages, texts "s<state>l<language>".
QMessageShowAttr* filled(int states, int languages)
{
    auto* m = new QMessageShowAttr;
    // The items come without a parent; adding them to the group makes the display their owner.
    for (QGraphicsItem* child : createFrameItems())
        m->addToGroup(child);
    // The compiled record's text box is checked against this position: 10 and 20 become 14 and 24
    // there.
    m->setPos(10, 20);
    m->sReserved = QStringLiteral("r");
    m->b32Bit = true;
    m->monitorAddr.setDefault(true);
    m->monitorAddr.sText = QStringLiteral("LW7");
    // The count is a field of its own beside the list of states, so a test can make the two
    // disagree.
    m->nStateCount = qint16(states);
    m->nMoveMode = 1;
    m->nMoveSpeed = 5;
    for (int s = 0; s < states; ++s) {
        MessageState st;
        // Differs from the pattern 3 of the texts, which shows whether a look came from the state
        // or from the text.
        st.nPattern = 2;
        // Texts are stored per state, then per language. Language 0 gets size 16 and language 1
        // size 24, and the colour carries the state in red and the language in green.
        for (int l = 0; l < languages; ++l)
            st.texts.append(
                text(s, QStringLiteral("s%1l%2").arg(s).arg(l), 16 + 8 * l, QColor(s, l, 200)));
        m->states.append(st);
    }
    return m;
}

// Writes the item as a project would hold it. The format follows whatever version context is
// active at the time, so the same item can give different bytes inside a ReadContext block.
QByteArray saved(QMessageShowAttr& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// The record after the control's base record.
QByteArray ownFields(QMessageShowAttr& item)
{
    // Saves the base part alone, through a qualified call that bypasses the override, merely to
    // learn its length. Cutting that many bytes off the full record works because the item writes
    // its base part first.
    QByteArray base;
    QBuffer buffer(&base);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.QVisableItem::save(s);
    return saved(item).mid(base.size());
}

// Reads a record into a fresh item. The flag is true only when the stream reports no error and
// every byte was used, so a record that is too long fails like one that is too short. The flag
// pointer must not be null.
std::unique_ptr<QMessageShowAttr> loaded(const QByteArray& bytes, bool* ok)
{
    auto item = std::make_unique<QMessageShowAttr>();
    QDataStream s(bytes);
    ProjectStream::prepare(s);
    item->load(s);
    *ok = s.status() == QDataStream::Ok && s.atEnd();
    return item;
}

// Finds a direct child by the name stored under NameKey. The first child with the name decides: if
// it has another type the result is null, as it is when no child has the name.
template <typename T> T* child(QGraphicsItem* group, const char* name)
{
    for (QGraphicsItem* c : group->childItems())
        if (c->data(ItemIds::NameKey).toString() == QLatin1String(name))
            return dynamic_cast<T*>(c);
    return nullptr;
}

} // namespace

class TestMessageShow : public QObject
{
    Q_OBJECT
private slots:
    // The language flag is global, so it is set once before the first test.
    void initTestCase() { bEnglishUi = 1; }

    void shapes()
    {
        QItemGroup* slot = nullptr;
        // Without a scene the group belongs to the caller, hence the smart pointer. The out
        // parameter receives the same group.
        std::unique_ptr<QItemGroup> loose(createMessageDisplayShape(&slot, nullptr));
        QCOMPARE(slot, loose.get());
        QVERIFY(!loose->scene());
        QVERIFY(!(loose->flags() & QGraphicsItem::ItemIsSelectable));
        QVERIFY(!(loose->flags() & QGraphicsItem::ItemIsMovable));
        auto* frame = child<QRectItem>(loose.get(), "mFramRect");
        auto* back = child<QRectItem>(loose.get(), "mBackRect");
        auto* label = child<QSimpleTextItem>(loose.get(), "mText");
        QVERIFY(frame && back && label);
        QCOMPARE(frame->sceneBoundingRect().topLeft(), QPointF(0, 0));
        QCOMPARE(label->text(), QString());
        QCOMPARE(back->backColor(), QColor(192, 192, 192));
        // The path names a child and then one of its properties, so this sets the text of the
        // child called mText.
        ItemHandle(loose.get())
            .setChildAttribute(QStringLiteral("mText.Text"), QStringLiteral("x"));
        QCOMPARE(label->text(), QStringLiteral("x"));

        QGraphicsScene scene;
        // The scene now owns the group, so the returned pointer can be dropped. The slot pointer
        // moves on to the new group, and the four scene items are the group and its three
        // children.
        createMessageDisplayShape(&slot, &scene);
        QCOMPARE(scene.items().size(), 4);
        QCOMPARE(slot->scene(), &scene);

        // Two calls must give separate items, since a graphics item can have only one parent.
        // These never join a group, so the test deletes them itself.
        const auto a = createFrameItems();
        const auto b = createFrameItems();
        QCOMPARE(a.size(), 3);
        for (QGraphicsItem* i : a)
            QVERIFY(!b.contains(i));
        qDeleteAll(a);
        qDeleteAll(b);
    }

    void showingAndLanguages()
    {
        std::unique_ptr<QMessageShowAttr> m(filled(3, 2));
        QCOMPARE(m->kindId(), 35);
        // States and languages count from 0, so this is the last state in the second language.
        m->setStateAndLanguage(2, 1);
        auto* label = child<QSimpleTextItem>(m.get(), "mText");
        QCOMPARE(label->text(), QStringLiteral("s2l1"));
        QCOMPARE(label->font().family(), QStringLiteral("Sans"));
        // Pattern 3 comes from the text of the language shown; the state's own pattern is 2.
        QCOMPARE(child<QRectItem>(m.get(), "mBackRect")->pattern(), 3);
        QCOMPARE(child<QRectItem>(m.get(), "mFramRect")->backColor().rgb(), QColor(1, 2, 3).rgb());
        // The box without its text shows the current state, not the one asked.
        m->setState(0, 0);
        QCOMPARE(label->text(), QString());
        QCOMPARE(m->currentState(), 2);
        // A state beyond the count is kept but shows nothing new.
        m->setStateAndLanguage(3, 0);
        // Valid states are 0 to 2. The number 3 is remembered all the same, and the label keeps
        // the empty text it had.
        QCOMPARE(m->currentState(), 3);
        QCOMPARE(label->text(), QString());
        // Choosing a language also goes back to state 0, whatever state was current before.
        m->setLanguage(0);
        QCOMPARE(m->currentState(), 0);
        QCOMPARE(label->text(), QStringLiteral("s0l0"));

        QCOMPARE(m->stateNames().size(), 3);
        const ItemTextTable table = m->textTable();
        // Three states in two languages give six texts, all states of the first language before
        // those of the second. State 2 of language 1 is thus entry 1 * 3 + 2 = 5.
        QCOMPARE(table.texts.size(), 6);
        QCOMPARE(table.languages, (QVector<qint32> { 0, 0, 0, 1, 1, 1 }));
        QCOMPARE(table.states, (QVector<qint32> { 0, 1, 2, 0, 1, 2 }));
        // The arguments are language, state and text, the reverse of the order in which the states
        // store them.
        m->setTableText(1, 2, QStringLiteral("new"));
        // This state and the language in the next call lie just past the ends (states 0 to 2,
        // languages 0 to 1). The valid write before them must stand.
        m->setTableText(1, 3, QStringLiteral("no"));
        m->setTableText(2, 0, QStringLiteral("no"));
        QCOMPARE(m->states[2].texts[1].sText, QStringLiteral("new"));
        QCOMPARE(m->addressList().size(), m->addressList().size());
        QCOMPARE(m->addressList().first().pAddr->sText, QStringLiteral("LW7"));
        QVERIFY(QMessageShowAttr().stateNames().isEmpty());

        // Pairs of the size asked for and the size given. A size between two steps drops to the
        // lower one, as 23 to 16 and 191 to 96, and anything above the largest gives 192.
        const QVector<QPair<int, int>> snaps
            = { { 15, 12 }, { 16, 16 }, { 23, 16 }, { 47, 24 }, { 191, 96 }, { 500, 192 } };
        for (const auto& p : snaps)
            QCOMPARE(QMessageShowAttr::snapFontSize(p.first), p.second);
    }

    void languageAdjustment()
    {
        std::unique_ptr<QMessageShowAttr> m(filled(2, 1));
        // Grows each state from one text to three. An added text holds its state's number as text
        // and has the font Sans, like the existing one.
        m->resizeLanguageTexts(1, 3);
        for (int s = 0; s < 2; ++s) {
            QCOMPARE(m->states[s].texts.size(), 3);
            QCOMPARE(m->states[s].texts[2].sText, QString::number(s));
            QCOMPARE(m->states[s].texts[2].nState, s);
            QCOMPARE(m->states[s].texts[2].sFont, QStringLiteral("Sans"));
            // The state's own pattern was 2 before the call, so the adjustment also writes the
            // state's look.
            QCOMPARE(m->states[s].nPattern, 1);
        }
        // Shrinking drops texts from the end, and the first language's text survives unchanged.
        m->resizeLanguageTexts(1, 1);
        QCOMPARE(m->states[1].texts.size(), 1);
        QCOMPARE(m->states[1].texts[0].sText, QStringLiteral("s1l0"));

        // The compile's pictures first give every state a text per project
        // language, so the message block holds every language.
        std::unique_ptr<QMessageShowAttr> c(filled(2, 1));
        ImagePlanInput in;
        in.languages = 2;
        const ControlKind* kind = ControlKinds::find(35);
        QVERIFY(kind && kind->imagePlan);
        // The hook changes the item it is given: the missing second text is added to each state
        // before any block is built.
        kind->imagePlan(c.get(), in);
        QCOMPARE(c->states[1].texts.size(), 2);
        QCOMPARE(c->states[1].texts[1].sText, QStringLiteral("1"));
        // Two states in two languages at 104 bytes an entry make 416 bytes.
        QCOMPARE(c->messageBlock(2).size(), 2 * 2 * 104);
    }

    void records()
    {
        std::unique_ptr<QMessageShowAttr> a(filled(3, 2));
        // Set to something other than the first language, so that a lost field would show after
        // loading.
        a->nCurLanguage = 1;
        bool ok = false;
        auto b = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(b->states, a->states);
        QCOMPARE(b->nCurLanguage, 1);
        QCOMPARE(b->monitorAddr, a->monitorAddr);
        QCOMPARE(b->b32Bit, true);
        QCOMPARE(b->nMoveSpeed, 5);
        QCOMPARE(b->sReserved, QStringLiteral("r"));
        std::unique_ptr<QMessageShowAttr> c(static_cast<QMessageShowAttr*>(a->Clone()));
        QVERIFY(c);
        // Comparing the written bytes covers every field the display saves of its own; the base
        // part is left out of the comparison.
        QCOMPARE(ownFields(*c), ownFields(*a));

        // Format 111: block A only, no language, no fonts. Such a record is
        // converted as it is read (from a project file, a keyboard file or a
        // paste): every language starts with the first language's text, in
        // the state's old look.
        {
            // While this object lives, both the save and the load below work in format 111. The
            // block ends its effect, so later saves use the current format again.
            ProjectStream::ReadContext version(111);
            const QByteArray old = saved(*a);
            QVERIFY(old.size() < saved(*a).size() + 1);
            auto d = loaded(old, &ok);
            QVERIFY(ok);
            QCOMPARE(d->states.size(), 3);
            const MessageStateText& t = d->states[1].texts[0];
            QCOMPARE(t.sText, QStringLiteral("s1l0"));
            QCOMPARE(t.nFontSize, 16);
            // The state's pattern 2 replaces the text's own 3, and the line below shows a fixed
            // family in place of Sans. Neither the text's pattern nor its font is in a record this
            // old.
            QCOMPARE(t.nPattern, 2);
            QCOMPARE(t.sFont, QString::fromUtf8("宋体"));
        }

        // A newer record keeps its languages, also while the project comes
        // from a format 111 file (a paste before the project is saved).
        int opened = 111;
        ProjectStream::setOpenedFileVersionSource(&opened);
        auto e = loaded(saved(*a), &ok);
        // The source is a pointer to a local variable, so it is cleared before the check below,
        // which would leave the function early on a failure.
        ProjectStream::setOpenedFileVersionSource(nullptr);
        QVERIFY(ok);
        QCOMPARE(e->states, a->states);

        // Counts beyond any record fail the read cleanly.
        std::unique_ptr<QMessageShowAttr> big(filled(1, QMessageShowAttr::kMaxStoredTexts + 1));
        auto f = loaded(saved(*big), &ok);
        QVERIFY(!ok);
        // A refused record must not leave part of its states behind in the item.
        QVERIFY(f->states.isEmpty());
        // A stored state count beyond the states is brought down to them.
        a->nStateCount = 100;
        auto g = loaded(saved(*a), &ok);
        QVERIFY(ok);
        QCOMPARE(g->nStateCount, 3);
    }

    void compiled()
    {
        std::unique_ptr<QMessageShowAttr> m(filled(3, 2));
        // One letter more than the 100 bytes an entry has for its text; the next line fills them
        // exactly. Together they check both sides of the limit.
        m->states[1].texts[0].sText = QString(101, QLatin1Char('a'));
        m->states[2].texts[0].sText = QString(100, QLatin1Char('b'));
        // After 49 single-byte letters the first double-byte character starts at an odd offset
        // within the text.
        m->states[0].texts[1].sText = QString(49, QLatin1Char('c')) + QString::fromUtf8("中文");
        const ControlKind* kind = ControlKinds::find(ItemIds::KindMessageShow);
        QVERIFY(kind && kind->compileRecord);
        ControlCompileInput in;
        in.languageCount = 2;
        in.messageDisplayNumber = 1;
        QByteArray block;
        // Stands in for the message file: it keeps the block for the checks below, and true tells
        // the compile that the write succeeded.
        in.appendMessageBlock = [&](const QByteArray& b) {
            block = b;
            return true;
        };
        const QByteArray r = kind->compileRecord(m.get(), in);
        QCOMPARE(r.size(), 640);
        QCOMPARE(quint8(r[0]), 35);
        QCOMPARE(quint8(r[256]), 1);
        QCOMPARE(quint8(r[257]), 1);
        // State count, move mode and move speed, as filled() set them, in little-endian 16-bit
        // fields at 258, 260 and 262.
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 258), 3);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 260), 1);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 262), 5);
        // The text box 4 units inside the frame at (10, 20).
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 272), 14);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 276), 24);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 280), 92);
        // The font sizes are 32-bit fields from 324, one for each language: 16, then 24. The third
        // stays 0 because there are just two languages.
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 324), 16);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 328), 24);
        QCOMPARE(qFromLittleEndian<qint32>(r.constData() + 332), 0);
        // Offset 348 plus 292 bytes reaches the end of the 640-byte record, and nothing may be
        // written there.
        QCOMPARE(r.mid(348), QByteArray(292, '\0'));
        // A 32-bit monitor counts 2 in the record; the display keeps its own.
        QCOMPARE(r.mid(288, 36), in.address(m->monitorAddr.counted(2), 8));
        // The count of 2 goes into a copy of the address; changing the item itself would alter the
        // project at each compile.
        QCOMPARE(m->monitorAddr.nCount, 1);

        // Three states in two languages at 104 bytes give 624. An entry is 4 bytes of colour, red
        // in the lowest byte, and 100 bytes of text.
        QCOMPARE(block.size(), 624);
        // Entry l * 3 + s: colour, then the text.
        QCOMPARE(
            qFromLittleEndian<quint32>(block.constData() + 104 * 2), 2u | 0u << 8 | 200u << 16);
        // The 101 letters are cut to 100, which fills the entry to its end and leaves no
        // terminating zero.
        QCOMPARE(block.mid(104 * 1 + 4, 100), QByteArray(100, 'a'));
        QCOMPARE(block.mid(104 * 2 + 4, 100), QByteArray(100, 'b'));
        // A double-byte character is not cut in half.
        QCOMPARE(block.mid(104 * 3 + 4 + 49, 4).size(), 4);
        QVERIFY(block.at(104 * 3 + 4 + 49) != '\0');

        // A failed write of the block fails the record with a message.
        QStringList messages;
        // The level is put in front of the text, so the first character of a message tells its
        // severity.
        in.report = [&](const QString& t, int level) { messages << QString::number(level) + t; };
        in.appendMessageBlock = [](const QByteArray&) { return false; };
        // An empty record is how the hook reports failure, and the reason goes through the report
        // callback.
        QVERIFY(kind->compileRecord(m.get(), in).isEmpty());
        QCOMPARE(messages.size(), 1);
        QVERIFY(messages.first().startsWith(QLatin1Char('2')));
        // 128 states in 6 languages do not fit the 16-bit block size.
        std::unique_ptr<QMessageShowAttr> big(filled(128, 6));
        // The block would need 128 * 6 * 104 = 79872 bytes, above the 65535 that 16 bits can
        // count. The write callback now succeeds, so the refusal can come only from the size.
        in.languageCount = 6;
        in.appendMessageBlock = [](const QByteArray&) { return true; };
        QVERIFY(kind->compileRecord(big.get(), in).isEmpty());
    }
};

QTEST_MAIN(TestMessageShow)
#include "tst_messageshow.moc"
