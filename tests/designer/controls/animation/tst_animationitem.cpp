// The animation of existing projects: its record read and written back, the
// states it shows (pictures only from the galleries), its addresses and its
// copy; it has no compiled record.
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/animation/animationitem.h"
#include "items/controlkind.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QBuffer>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

// Writes the items one after another into a single stream, with nothing added between them by this
// function. Readers must call ProjectStream::prepare() too and load in the same order, because the
// end of one record is the start of the next.
QByteArray saved(const QList<AnimationItem*>& items)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QDataStream s(&buffer);
    ProjectStream::prepare(s);
    for (AnimationItem* item : items)
        item->save(s);
    return bytes;
}

// An animation with a "mMain" child holding a frame and a text.
std::unique_ptr<AnimationItem> animation()
{
    // Adding to a group makes it the parent, so the frame and the text belong to main and main to
    // the item. The returned pointer therefore frees the whole tree.
    auto item = std::make_unique<AnimationItem>();
    auto* main = new QItemGroup;
    main->addToGroup(new QRectItem(QRectF(10, 10, 60, 40), nullptr));
    main->addToGroup(new QSimpleTextItem(QRectF(10, 10, 60, 40), QStringLiteral("old"), nullptr));
    main->setData(ItemIds::NameKey, QStringLiteral("mMain"));
    item->addToGroup(main);
    return item;
}

// Finds the child by the name stored under NameKey, not by position or type. The result is null if
// there is none, so callers check it before using its children.
QGraphicsItem* mainChild(AnimationItem& item)
{
    for (QGraphicsItem* child : item.childItems())
        if (child->data(ItemIds::NameKey).toString() == QLatin1String("mMain"))
            return child;
    return nullptr;
}

} // namespace

class TestAnimationItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    void recordsRoundTrip()
    {
        auto empty = animation();
        auto full = animation();
        AnimationAttr attr;
        attr.stateCount = 3;
        // Two texts are given for three states on purpose: the state names checked later follow
        // the count and come out as 0, 1 and 2.
        attr.stateTexts = { AnimationText { 0, "a", "first" }, AnimationText { 1, "b", "second" } };
        attr.states = { AnimationState { "s0", 4, "/x/Extern/a.png", 0 },
            AnimationState { "s1", 5, "2-star", 1 } };
        attr.xAddress.sText = QStringLiteral("LW5"); // not in the record
        full->setAnimationAttr(attr);
        full->setTrackPoints({ TrackPoint { 0, 10, 20 }, TrackPoint { 1, -3, 400 } });
        full->setCurrentState(1);
        // The full record stands between two empty ones. If it read a byte too many or too few,
        // the third load or the end-of-stream check would go wrong.
        const QByteArray bytes = saved({ empty.get(), full.get(), empty.get() });

        QDataStream s(bytes);
        ProjectStream::prepare(s);
        AnimationItem a, b, c;
        a.load(s);
        b.load(s);
        c.load(s);
        QCOMPARE(s.status(), QDataStream::Ok);
        QVERIFY(s.atEnd());
        QVERIFY(a.trackPoints().isEmpty());
        QVERIFY(a.animationAttr().states.isEmpty());
        QVERIFY(a.animationAttr().stateTexts.isEmpty());
        QCOMPARE(b.getCurrentState(), 1);
        QCOMPARE(b.trackPoints().size(), 2);
        QCOMPARE(b.trackPoints()[1].y, qint16(400));
        QCOMPARE(b.animationAttr().stateCount, qint16(3));
        QCOMPARE(b.animationAttr().stateTexts[1].text, QStringLiteral("second"));
        QCOMPARE(b.animationAttr().states[1].source, QStringLiteral("2-star"));
        QCOMPARE(b.animationAttr().states[1].sourceKind, 1);
        QCOMPARE(b.stateNames(), (QStringList { "0", "1", "2" }));
        QVERIFY(b.animationAttr().xAddress.sText != QLatin1String("LW5"));
        // Saving the loaded items again and comparing the bytes also covers fields without a check
        // of their own, such as the negative track coordinate.
        QCOMPARE(saved({ &a, &b, &c }), bytes);
    }

    void damagedRecordsStopTheReader()
    {
        auto full = animation();
        AnimationAttr attr;
        attr.states = { AnimationState { "s0", 4, "x", 0 } };
        full->setAnimationAttr(attr);
        const QByteArray good = saved({ full.get() });
        // The fixed seed gives the same 300 damaged records on each run, so a failure can be
        // repeated.
        QRandomGenerator random(22);
        for (int round = 0; round < 300; ++round) {
            QByteArray bad = good;
            for (int k = 0; k < 3; ++k)
                bad[int(random.bounded(bad.size()))] = char(random.bounded(256));
            // bounded() leaves out its upper limit, so the one added lets the full length occur as
            // well. A record of 100 bytes is cut to any length from 0 to 100.
            bad.truncate(int(random.bounded(bad.size() + 1)));
            QDataStream s(bad);
            ProjectStream::prepare(s);
            AnimationItem item;
            item.load(s); // must neither crash nor take an absurd count
            QVERIFY(item.animationAttr().states.size() <= 4096);
        }
    }

    void showsStatesFromGalleryFilesOnly()
    {
        QTemporaryDir program;
        QDir(program.path()).mkpath("Extern");
        QImage blue(8, 8, QImage::Format_RGB32);
        blue.fill(Qt::blue);
        QVERIFY(blue.save(program.filePath("Extern/a.png")));
        QVERIFY(blue.save(program.filePath("outside.png")));
        // The override makes the temporary directory the program directory, so its Extern folder
        // acts as the gallery. It is cleared at the end of the test so that later tests do not
        // look there.
        AppPaths::setProgramDirOverride(program.path());

        auto item = animation();
        AnimationAttr attr;
        attr.stateCount = 3;
        attr.stateTexts = { AnimationText { 0, "a", "first" }, AnimationText { 1, "b", "second" } };
        // The stored path names a folder of another machine. The blue picture is still expected,
        // so the file must be found under the Extern folder of the current program directory.
        attr.states = { AnimationState { "s0", 0, "C:/pw/Extern/a.png", 0 },
            AnimationState { "s1", 0, program.filePath("outside.png"), 2 },
            AnimationState { "s2", 0, "x", 9 } };
        item->setAnimationAttr(attr);
        item->setStateAndLanguage(0, 0);
        QCOMPARE(item->currentState(), 0);
        QGraphicsItem* main = mainChild(*item);
        QVERIFY(main);
        QPixmapItem* picture = nullptr;
        QSimpleTextItem* text = nullptr;
        for (QGraphicsItem* child : main->childItems()) {
            if (!picture)
                picture = dynamic_cast<QPixmapItem*>(child);
            if (!text)
                text = dynamic_cast<QSimpleTextItem*>(child);
        }
        QVERIFY(picture && text);
        QCOMPARE(picture->sceneBoundingRect(), QRectF(10, 10, 60, 40));
        QCOMPARE(picture->pixmap().toImage().pixelColor(3, 3), QColor(Qt::blue));
        QCOMPARE(text->text(), QStringLiteral("first"));

        // A file outside the galleries gives an empty picture of the size.
        item->setStateAndLanguage(1, 0);
        QCOMPARE(item->currentState(), 1);
        // The main child is looked up again after the state change, so the check does not rely on
        // the earlier pointer or on the picture found through it.
        main = mainChild(*item);
        for (QGraphicsItem* child : main->childItems())
            if (auto* p = dynamic_cast<QPixmapItem*>(child))
                QVERIFY(p->pixmap().isNull()
                    || p->pixmap().toImage().pixelColor(3, 3) != QColor(Qt::blue));
        // An unknown kind and states beyond the count change nothing.
        item->setStateAndLanguage(2, 0);
        // With a count of 3 the valid states are 0 to 2, so 3 is one too far, while state 2 has
        // the unknown kind 9. After both calls the item must still be in state 1.
        item->setStateAndLanguage(3, 0);
        QCOMPARE(item->currentState(), 1);
        AppPaths::setProgramDirOverride(QString());
    }

    void addressesCopyAndNoRecord()
    {
        auto item = animation();
        SecurityProperty security;
        security.bTouch = true;
        security.eTouch = 4; // by bit
        security.addrTouchBit.sText = QStringLiteral("LB9");
        item->setSecurityProperty(security);
        const QVector<ItemAddressEntry> list = item->addressList();
        QVERIFY(list.size() > 3);
        QCOMPARE(list[0].sText, QStringLiteral("Animation movement control addresses"));
        QCOMPARE(list[1].sText, QStringLiteral("Animation X coordinate control addresses"));
        QCOMPARE(list[2].sText, QStringLiteral("Animation Y coordinate control addresses"));
        // The three control addresses come first in the list and take one word each; entries of
        // other origin follow from index 3.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(int(list[i].nWord), 1);
        QVERIFY(list[3].sText.startsWith(QLatin1String("Cartoon")));
        QVERIFY(item->textTable().texts.isEmpty());
        QCOMPARE(item->textTable().sKindName, QStringLiteral("cartoon"));

        item->setCurrentState(2);
        std::unique_ptr<AnimationItem> copy(dynamic_cast<AnimationItem*>(item->Clone()));
        QVERIFY(copy);
        // The copy is compared through its saved bytes, so this covers what the record holds,
        // including the current state set just before.
        QCOMPARE(saved({ copy.get() }), saved({ item.get() }));
        // An item without the named main child cannot be copied, and Clone() answers with null,
        // which callers have to expect.
        AnimationItem bare;
        QVERIFY(!bare.Clone());

        // The kind must stay registered although it has neither a compile function nor a property
        // dialog. Code that goes through the kinds has to test both for being empty before calling
        // them.
        const ControlKind* kind = ControlKinds::find(ItemIds::KindAnimation);
        QVERIFY(kind);
        QVERIFY(!kind->compileRecord);
        QVERIFY(!kind->propertyDialog);
    }
};

QTEST_MAIN(TestAnimationItem)
#include "tst_animationitem.moc"
