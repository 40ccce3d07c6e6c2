// The message board of existing projects: its record read and written
// back, its captions per language, its text table and its copy.
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/messageboard/messageboarditem.h"
#include "items/controlkind.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "shared/damagedrecords.h"

#include <QBuffer>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {

// Writes a board into memory through a stream prepared the same way as on the reading side. The
// tests compare these bytes, so fields without an assertion of their own are covered too, as far
// as save writes them.
QByteArray saved(qMessageBoradAttr& item)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    item.save(s);
    return bytes;
}

// A board with a frame between two of its three text children.
std::unique_ptr<qMessageBoradAttr> board()
{
    // The child order is a, frame, b, c. Captions are given out by position among the text
    // children, so the frame in second place checks that other items are skipped and not counted.
    auto b = std::make_unique<qMessageBoradAttr>();
    b->addToGroup(new QSimpleTextItem(QRectF(0, 0, 40, 20), "a", nullptr));
    b->addToGroup(new QRectItem(QRectF(0, 0, 200, 80), nullptr));
    b->addToGroup(new QSimpleTextItem(QRectF(40, 0, 40, 20), "b", nullptr));
    b->addToGroup(new QSimpleTextItem(QRectF(80, 0, 40, 20), "c", nullptr));
    b->nCaptionFontSize = 14;
    b->sCaptionFont = "Sans";
    return b;
}

// Gives the texts in child order, leaving out children that are not text items; a new board()
// yields a, b, c.
QStringList texts(const qMessageBoradAttr& b)
{
    QStringList t;
    for (QGraphicsItem* c : b.childItems())
        if (auto* text = dynamic_cast<QSimpleTextItem*>(c))
            t << text->text();
    return t;
}

} // namespace

// Each test builds its own board, so the tests share only process-wide state: the interface
// language flag and whatever translator is installed.
class TestMessageBoard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    void recordRoundTrip()
    {
        auto b = board();
        b->bShowNumber = true;
        b->bShowDate = true;
        b->nParam1 = -3;
        b->nParam6 = 123456;
        b->color2 = QColor(1, 2, 3, 4);
        b->color5 = QColor(); // invalid stays invalid
        b->sSecondFont = "Serif";
        b->setLanguageCount(2);
        b->captions[1].sMessage = "Note";
        const QByteArray bytes = saved(*b);

        QDataStream s(bytes);
        ProjectStream::prepare(s);
        qMessageBoradAttr back;
        back.load(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        // Reaching the end shows that load consumes exactly what save wrote; a field missing on
        // one side would otherwise shift whatever follows the board in a project.
        QVERIFY(s.atEnd());
        QCOMPARE(back.captions.size(), 2);
        QCOMPARE(back.captions[1].sMessage, QStringLiteral("Note"));
        QCOMPARE(back.captions[1].nLanguage, 1);
        QCOMPARE(back.color2, QColor(1, 2, 3, 4));
        QVERIFY(!back.color5.isValid());
        QCOMPARE(back.variableReferences(), (QStringList { "Sans", "Serif" }));
        // Saving the loaded board again covers values not compared one by one, such as -3 in
        // nParam1 and 123456 in nParam6.
        QCOMPARE(saved(back), bytes);

        std::unique_ptr<qMessageBoradAttr> copy(dynamic_cast<qMessageBoradAttr*>(b->Clone()));
        QVERIFY(copy);
        QCOMPARE(saved(*copy), bytes);
        // A board without children clones to null, so a caller has to check the result before
        // using it.
        qMessageBoradAttr empty;
        QCOMPARE(empty.Clone(), nullptr);
    }

    void damagedRecordsChangeNothing()
    {
        auto b = board();
        b->setLanguageCount(3);
        const QByteArray good = saved(*b);
        forEachDamagedRecord(good, 37, [](QDataStream& s) {
            qMessageBoradAttr item;
            // The 5 is a marker set before loading. If the stream ends in an error the marker must
            // still be there, so load may not assign fields until the whole record has been read.
            // A damaged record that still reads as Ok may change it, but the limit on caption rows
            // holds either way.
            item.nParam2 = 5;
            item.load(s);
            QVERIFY(item.captions.size() <= qMessageBoradAttr::kMaxCaptionRows);
            if (s.status() != QDataStream::Ok)
                QCOMPARE(item.nParam2, qint16(5));
        });
    }

    void captionsOfALanguage_data()
    {
        QTest::addColumn<bool>("number");
        QTest::addColumn<bool>("time");
        QTest::addColumn<bool>("date");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("message only") << false << false << false << QStringList { "M", "b", "c" };
        QTest::newRow("number, time, date")
            << true << true << true << QStringList { "N", "T", "D" }; // no text child left
        // Captions fill the text children in the order number, time, date, message, skipping those
        // switched off. With only the date on, D replaces a, M replaces b, and c has no caption
        // left to take.
        QTest::newRow("date") << false << false << true << QStringList { "D", "M", "c" };
    }

    void captionsOfALanguage()
    {
        QFETCH(bool, number);
        QFETCH(bool, time);
        QFETCH(bool, date);
        QFETCH(QStringList, shown);
        auto b = board();
        b->bShowNumber = number;
        b->bShowTime = time;
        b->bShowDate = date;
        b->setLanguageCount(1);
        // The row lists number, date, time, message, which is not the order of display: the date
        // stands before the time here but after it on the board.
        b->captions[0] = MessageBoardCaptions { 0, "N", "D", "T", "M" };
        b->setLanguage(0);
        QCOMPARE(texts(*b), shown);
        // board() adds a text first, so the first child is known to be a text item. It also has to
        // take over the caption size and font set on the board.
        auto* first = dynamic_cast<QSimpleTextItem*>(b->childItems().first());
        QCOMPARE(first->fontPixelSize(), 14);
        QCOMPARE(first->fontFamily(), QStringLiteral("Sans"));
        // A language without a caption row leaves the texts as they are.
        b->setLanguage(1);
        // Only row 0 exists, so 1 lies past the end and -1 before the start; neither may index the
        // captions.
        b->setLanguage(-1);
        QCOMPARE(texts(*b), shown);
    }

    void rowsFollowTheLanguageCount()
    {
        auto b = board();
        b->setLanguageCount(1);
        b->captions[0].sDate = "kept";
        // Growing keeps the rows already there and gives each new one its index as language. The
        // default captions are Chinese here although bEnglishUi is set, because no translator is
        // installed.
        b->setLanguageCount(3);
        QCOMPARE(b->captions.size(), 3);
        QCOMPARE(b->captions[0].sDate, QStringLiteral("kept"));
        QCOMPARE(b->captions[2].nLanguage, 2);
        QCOMPARE(b->captions[2].sNumber, QStringLiteral("编号"));
        QCOMPARE(b->captions[2].sMessage, QStringLiteral("留言信息"));
        b->setLanguageCount(1);
        QCOMPARE(b->captions.size(), 1);
        QCOMPARE(b->captions[0].sDate, QStringLiteral("kept"));
        // A negative count acts as zero and empties the list.
        b->setLanguageCount(-4);
        QCOMPARE(b->captions.size(), 0);
    }

    void englishInterfaceTranslatesNewRows()
    {
        QTranslator catalogue;
        QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
        QCoreApplication::installTranslator(&catalogue);
        auto b = board();
        b->setLanguageCount(1);
        const ItemTextTable t = b->textTable();
        // The translator works for the whole application, so it is removed before other tests look
        // for the Chinese defaults. The row and the table were made while it was installed and
        // keep their English texts.
        QCoreApplication::removeTranslator(&catalogue);
        QCOMPARE(b->captions[0].sNumber, QStringLiteral("No."));
        QCOMPARE(b->captions[0].sMessage, QStringLiteral("Message"));
        QCOMPARE(t.labels.first(), QStringLiteral("Date:"));
    }

    void textTable()
    {
        auto b = board();
        b->setLanguageCount(2);
        b->captions[1] = MessageBoardCaptions { 1, "n", "d", "t", "m" };
        const ItemTextTable t = b->textTable();
        QCOMPARE(t.sKindName, QStringLiteral("Message board"));
        // The table runs through the languages, with four fields for each: date, message, number,
        // time. An entry sits at language * 4 + field, so mid(4) starts at the second language,
        // and field 1 in setTableText is the message.
        QCOMPARE(t.languages, (QVector<qint32> { 0, 0, 0, 0, 1, 1, 1, 1 }));
        QCOMPARE(t.states, (QVector<qint32> { 0, 1, 2, 3, 0, 1, 2, 3 }));
        QCOMPARE(t.texts.mid(4), (QVector<QString> { "d", "m", "n", "t" }));
        b->setTableText(1, 1, "new");
        QCOMPARE(b->captions[1].sMessage, QStringLiteral("new"));
        b->setTableText(2, 1, "x"); // no such language
        b->setTableText(0, 4, "x"); // no such field
        QCOMPARE(b->textTable().texts.count("x"), 0);
    }

    void registeredWithoutRecordOrDialog()
    {
        const ControlKind* kind = ControlKinds::find(ItemIds::KindMessageBoard);
        QVERIFY(kind);
        QVERIFY(!kind->compileRecord);
        QVERIFY(!kind->propertyDialog);
        QVERIFY(kind->dividers.on);
        auto b = board();
        // The divider after the leading column depends on the number being shown, so the callback
        // has to look at the board it is given, not just at the kind.
        QVERIFY(!kind->dividers.leadingColumn(b.get()));
        b->bShowNumber = true;
        QVERIFY(kind->dividers.leadingColumn(b.get()));
    }
};

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included after it.
QTEST_MAIN(TestMessageBoard)
#include "tst_messageboard.moc"
