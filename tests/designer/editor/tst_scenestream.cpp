// The scene stream: attributes and every shape kind written and read back
// byte for byte, the version gates, the library reader, and screens carried
// by a project file.
#include "base/projectstream.h"
#include "document/projectdocument.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qrectitem.h"
#include "items/zuddrawitembase.h"
#include "items/zuddrawmarkers.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "scene_fixture.h"

#include <QGraphicsSvgItem>
#include <QTemporaryDir>
#include <QtTest>

using namespace SceneFixture;

namespace {

// True only if the stream is healthy and fully consumed, so a reader that takes too few bytes
// fails as surely as one that runs past the end. The closing 2 is the display mode of the project,
// which the scene takes over when the version stores none.
bool readInto(const QByteArray& bytes, ZudDrawScene* scene, int version)
{
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    readSceneAlt(in, scene, version, 2);
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Same success rule as readInto(), but the library reader gets no version and so expects the
// layout without any gated field.
bool readLibrary(const QByteArray& bytes, ZudDrawScene* scene)
{
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    scene->readScene(in, scene);
    return in.status() == QDataStream::Ok && in.atEnd();
}

// Walks items(), which includes children, unlike topLevelItems(); markers attached to a shape are
// counted too.
int countType(ZudDrawScene* scene, int type)
{
    int n = 0;
    for (QGraphicsItem* item : scene->items())
        n += item->type() == type ? 1 : 0;
    return n;
}

} // namespace

// Scenes are written with sceneBytes(), read into a second scene and, in most tests, written
// again: equal bytes show that nothing was lost or changed, including fields no check names. The
// attribute tests cover layout and version gates, the shape tests cover records, stacking and
// locks, and the last two cover the library reader and a whole project file.
class TestSceneStream : public QObject
{
    Q_OBJECT
private slots:
    void emptySceneLayout();
    void attributesRoundTrip_data();
    void attributesRoundTrip();
    void everyShapeRoundTrip_data();
    void everyShapeRoundTrip();
    void stackingAndLocks();
    void editorMarkersAndSvgNotWritten();
    void oldSvgRecordIsSkipped();
    void libraryReader();
    void projectCarriesScreens();
};

void TestSceneStream::emptySceneLayout()
{
    // Field sizes of an empty scene at version 123: rect 32, two colours 11
    // each, mode and style 8, picture 4, source 4, keyboard type 4, byte 1,
    // text 4, four flags/point/kind 1+1+8+1, name and number 8, flag 1,
    // script count 4, 1+1+4+4+4, directions 4, four texts 16, mode 4, count 4.
    ZudDrawScene scene;
    const QByteArray bytes = sceneBytes(&scene, 123);
    // The fields add up to 145 bytes. A QString costs four bytes here whether it is null or empty,
    // since QDataStream writes just a length or a marker; a new field in the scene changes this
    // sum.
    QCOMPARE(bytes.size(), 32 + 22 + 8 + 4 + 4 + 4 + 1 + 4 + 11 + 8 + 1 + 4 + 14 + 4 + 16 + 4 + 4);
    // The item count is last and zero.
    QCOMPARE(bytes.right(4), QByteArray(4, '\0'));
}

// The rows sit on both sides of each gate: keyboard and slide fields are written above 116, the
// picture source above 114 and the display mode above 113.
void TestSceneStream::attributesRoundTrip_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<int>("sizeDrop"); // bytes fewer than at 123
    // 114 and lower: no picture source, keyboard fields, directions, targets;
    // 113 and lower: no display mode either.
    QTest::newRow("123") << 123 << 0;
    QTest::newRow("117") << 117 << 0;
    // The sum is 35: keyboard type 4, byte 1, a one character text 6 (length 4 plus 2 for UTF-16),
    // then directions 4, four text lengths 16 and two more characters. It depends on the texts
    // setAttributes() puts in, so changing those shifts the numbers.
    QTest::newRow("116") << 116 << (4 + 1 + 6) + (4 + 4 * 4 + 2 + 2);
    QTest::newRow("115") << 115 << (4 + 1 + 6) + (4 + 4 * 4 + 2 + 2);
    // The four bytes of the picture source come on top, 39 in all; the next row adds the display
    // mode and reaches 43.
    QTest::newRow("114") << 114 << 4 + (4 + 1 + 6) + (4 + 4 * 4 + 2 + 2);
    QTest::newRow("113") << 113 << 4 + 4 + (4 + 1 + 6) + (4 + 4 * 4 + 2 + 2);
}

void TestSceneStream::attributesRoundTrip()
{
    QFETCH(int, version);
    QFETCH(int, sizeDrop);
    ZudDrawScene scene;
    setAttributes(&scene);
    // The same scene at version 123 is the yardstick for sizeDrop, so the expected numbers are
    // differences and not absolute sizes.
    const QByteArray now = sceneBytes(&scene, 123);
    const QByteArray bytes = sceneBytes(&scene, version);
    QCOMPARE(now.size() - bytes.size(), sizeDrop);

    ZudDrawScene back;
    QVERIFY(readInto(bytes, &back, version));
    QCOMPARE(back.m_name, scene.m_name);
    QCOMPARE(back.m_number, scene.m_number);
    QCOMPARE(back.m_sceneKind, scene.m_sceneKind);
    QCOMPARE(back.m_backColor, scene.m_backColor);
    QCOMPARE(back.m_foreColor, scene.m_foreColor);
    QCOMPARE(back.m_backStyle, scene.m_backStyle);
    QCOMPARE(back.m_scripts, scene.m_scripts);
    QCOMPARE(back.m_windowPos, scene.m_windowPos);
    QCOMPARE(back.m_slideDistance, scene.m_slideDistance);
    QCOMPARE(back.m_reservedInt2, scene.m_reservedInt2);
    QCOMPARE(back.m_sceneRect, scene.m_sceneRect);
    // The stored rectangle must reach the QGraphicsScene itself and not just the member that keeps
    // it.
    QCOMPARE(back.sceneRect(), scene.m_sceneRect);
    if (version > 116) {
        QCOMPARE(back.m_keyboardType, scene.m_keyboardType);
        QCOMPARE(back.m_reservedText, scene.m_reservedText);
        QCOMPARE(back.m_slideLeftScreen, scene.m_slideLeftScreen);
        QCOMPARE(back.m_slideDown, true);
        QCOMPARE(sceneBytes(&back, version), bytes);
    } else {
        // Fields the version does not carry stay as a newly made scene has them, even though the
        // source scene had other values.
        QCOMPARE(back.m_keyboardType, 0);
        QCOMPARE(back.m_reservedByte, qint8(0));
        QVERIFY(back.m_reservedText.isEmpty());
        QCOMPARE(back.m_slideLeft, false);
        QVERIFY(back.m_slideLeftScreen.isEmpty());
    }
    if (version > 114)
        QCOMPARE(back.m_backPictureSource, scene.m_backPictureSource);
    else
        QCOMPARE(back.m_backPictureSource, 0);
    // The display mode of files that lack it comes from the project.
    QCOMPARE(back.m_displayMode, version > 113 ? 3 : 2);
}

void TestSceneStream::everyShapeRoundTrip_data()
{
    QTest::addColumn<int>("type");
    for (int type : shapeTypes())
        QTest::newRow(qPrintable(QString::number(type))) << type;
}

// One shape at a time, so a failure names the type. The depth 4.5 is not a whole number, so it
// would not survive being stored as an integer.
void TestSceneStream::everyShapeRoundTrip()
{
    QFETCH(int, type);
    ZudDrawScene scene;
    scene.setSceneRect(0, 0, 800, 480);
    QGraphicsItem* item = makeShape(type, 3);
    QVERIFY(item);
    scene.addSceneItem(item, 4.5);
    const QByteArray bytes = sceneBytes(&scene);

    ZudDrawScene back;
    QVERIFY(readInto(bytes, &back, 123));
    const auto items = back.topLevelItems();
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first()->type(), type);
    QCOMPARE(items.first()->zValue(), 4.5);
    QVERIFY(items.first()->flags() & QGraphicsItem::ItemIsSelectable);
    const QByteArray again = sceneBytes(&back);
    int at = 0;
    // Finds the first differing byte for the message below. The shorter array bounds the search,
    // so if one is a prefix of the other, the index equals the shorter length and its hex part
    // comes out empty.
    while (at < qMin(again.size(), bytes.size()) && again.at(at) == bytes.at(at))
        ++at;
    QVERIFY2(again == bytes,
        qPrintable(QStringLiteral("first difference at %1 of %2/%3: %4 / %5")
                       .arg(at)
                       .arg(again.size())
                       .arg(bytes.size())
                       .arg(QString::fromLatin1(again.mid(at, 16).toHex()))
                       .arg(QString::fromLatin1(bytes.mid(at, 16).toHex()))));
}

void TestSceneStream::stackingAndLocks()
{
    ZudDrawScene scene;
    const auto items = addEveryShape(&scene);
    const QByteArray bytes = sceneBytes(&scene);
    ZudDrawScene back;
    QVERIFY(readInto(bytes, &back, 123));
    const auto before = scene.topLevelItems();
    const auto after = back.topLevelItems();
    QCOMPARE(after.size(), before.size());
    // Both lists come in stacking order, so comparing them index by index checks order as well as
    // type, depth and lock state.
    for (int i = 0; i < before.size(); ++i) {
        QCOMPARE(after.at(i)->type(), before.at(i)->type());
        QCOMPARE(after.at(i)->zValue(), before.at(i)->zValue());
        QCOMPARE(bool(after.at(i)->flags() & QGraphicsItem::ItemIsMovable),
            bool(before.at(i)->flags() & QGraphicsItem::ItemIsMovable));
    }
    // The locked item (the group, added last and so topmost) has its padlock.
    QGraphicsItem* locked = after.first();
    QVERIFY(!(locked->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(ZudDrawScene::drawBase(locked)->m_lockMarker);
    // One item of the set is locked, so exactly one padlock may exist; a second would mean that
    // reading had created it twice or that the file had stored it too.
    QCOMPARE(countType(&back, ItemIds::LockType), 1);
    QCOMPARE(sceneBytes(&back), bytes);

    // A stored -1 puts the item on top of the others.
    ZudDrawScene low;
    low.addSceneItem(makeShape(ItemIds::RectType), 3);
    // Adding with -1 places the item on top right away, so its depth in the scene is no longer -1.
    low.addSceneItem(makeShape(ItemIds::RectType), -1);
    // The item is fetched while it is still topmost, and only then given the raw -1, so that -1
    // really is what gets written. The reader finds 3 as the highest depth and assigns 4.
    QGraphicsItem* moved = low.topLevelItems().first();
    moved->setZValue(-1);
    ZudDrawScene again;
    QVERIFY(readInto(sceneBytes(&low), &again, 123));
    QCOMPARE(again.topLevelItems().first()->zValue(), 4.0);
}

void TestSceneStream::editorMarkersAndSvgNotWritten()
{
    ZudDrawScene scene;
    QGraphicsItem* line = makeShape(ItemIds::LineType);
    scene.addSceneItem(line);
    line->setSelected(true);
    scene.updateSelectionHandles();
    scene.addItem(new ZudDrawLineTackerRect(QPointF(3, 3)));
    scene.addItem(new ZudDrawLineEx(QLineF(0, 0, 5, 5)));
    scene.addItem(new QGraphicsSvgItem);
    // Confirms that handles exist in the source scene; without them the count after reading would
    // prove nothing.
    QVERIFY(countType(&scene, ItemIds::TackerType) > 0);
    ZudDrawScene back;
    // readInto() also wants the stream used up, so the stored item count must leave out the
    // skipped items just as the records do.
    QVERIFY(readInto(sceneBytes(&scene), &back, 123));
    QCOMPARE(back.topLevelItems().size(), 1);
    QCOMPARE(back.topLevelItems().first()->type(), int(ItemIds::LineType));
}

void TestSceneStream::oldSvgRecordIsSkipped()
{
    // An older writer's bare SVG record after a rectangle: movable, 13, true, z.
    ZudDrawScene scene;
    scene.addSceneItem(makeShape(ItemIds::RectType), 1);
    ZudDrawScene empty;
    // An empty scene ends in its four byte item count; cutting that off leaves the attributes
    // alone.
    const QByteArray head = sceneBytes(&empty).chopped(4);
    // Both scenes have untouched attributes of equal length, so skipping the head and the count
    // leaves just the rectangle's record.
    const QByteArray rect = sceneBytes(&scene).mid(head.size() + 4);
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    // The count includes the SVG record, so the reader has to step over it and cannot simply stop
    // early.
    out << qint32(2);
    // Raw writing is needed here: streaming the QByteArray with << would put a length in front and
    // shift the record.
    out.writeRawData(rect.constData(), int(rect.size()));
    // These 14 bytes (1 + 4 + 1 + 8) must be consumed exactly, or readInto() reports a stream not
    // at its end.
    out << true << qint32(13) << true << double(7);
    ZudDrawScene back;
    QVERIFY(readInto(head + bytes, &back, 123));
    QCOMPARE(back.topLevelItems().size(), 1);
}

void TestSceneStream::libraryReader()
{
    // The base layout: no gated field.
    ZudDrawScene page;
    page.setSceneRect(0, 0, 100, 100);
    page.m_name = QStringLiteral("Page");
    page.addSceneItem(makeShape(ItemIds::RectType), 1);
    // Version 113 writes no gated field: its layout is the base layout.
    const QByteArray base = sceneBytes(&page, 113);
    ZudDrawScene back;
    back.m_keyboardType = 9; // untouched by the library reader
    QVERIFY(readLibrary(base, &back));
    QCOMPARE(back.m_name, QStringLiteral("Page"));
    QCOMPARE(back.m_keyboardType, 9);
    QCOMPARE(back.topLevelItems().size(), 1);

    // The library reader knows no basic shapes: the page is refused whole.
    ZudDrawScene basic;
    // The known rectangle comes first, so the reader has one good item before it meets the type it
    // refuses; that item must not stay behind in the scene.
    basic.addSceneItem(makeShape(ItemIds::RectType), 1);
    basic.addSceneItem(makeShape(ItemIds::RectBasicType), 2);
    ZudDrawScene refused;
    refused.m_name = QStringLiteral("before");
    QVERIFY(!readLibrary(sceneBytes(&basic, 113), &refused));
    // The name precedes the items in the stream, yet the old one survives: nothing is applied to
    // the scene until the whole page has been accepted.
    QCOMPARE(refused.m_name, QStringLiteral("before"));
    QVERIFY(refused.items().isEmpty());
    // The project reader takes the same page.
    ZudDrawScene project;
    // The version given for reading must match the one used for writing, as the bytes hold no hint
    // of which gated fields are present.
    QVERIFY(readInto(sceneBytes(&basic, 113), &project, 113));
    QCOMPARE(project.topLevelItems().size(), 2);

    // An item with an empty bounding rectangle is left out of a page.
    ZudDrawScene flat;
    flat.addSceneItem(new QRectItem(QRectF(0, 0, 0, 0), nullptr), 1);
    flat.addSceneItem(makeShape(ItemIds::ElipseType), 2);
    ZudDrawScene flatBack;
    // Leaving the flat item out must not upset the rest: the stream still has to be read to its
    // end, and the ellipse must arrive.
    QVERIFY(readLibrary(sceneBytes(&flat, 113), &flatBack));
    const auto kept = flatBack.topLevelItems();
    QCOMPARE(kept.size(), 1);
    QCOMPARE(kept.first()->type(), int(ItemIds::ElipseType));
}

void TestSceneStream::projectCarriesScreens()
{
    QTemporaryDir dir;
    ProjectDocument doc;
    doc.resetToDefaults();
    doc.settings()->sPanelModel = QStringLiteral("PW-070W");
    doc.settings()->sModelText = QStringLiteral("PW-070W");
    // Three screens with different kinds and names, so a swapped or repeated screen is noticed.
    for (int s = 0; s < 3; ++s) {
        auto* scene = new ZudDrawScene;
        setAttributes(scene);
        scene->m_sceneKind = qint8(s);
        scene->m_name = QStringLiteral("S%1").arg(s);
        addEveryShape(scene);
        doc.scenes().append(scene);
    }
    const QString path = dir.filePath("p.pnw");
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    ProjectDocument back;
    ProjectDocument::ReadOptions options;
    // The callback accepts no password at all, and the read has to succeed regardless.
    options.askPassword = [](const QString&) { return false; };
    QCOMPARE(back.read(path, options), ProjectDocument::OpenError::None);
    QCOMPARE(back.scenes().size(), 3);
    for (int s = 0; s < 3; ++s) {
        QCOMPARE(back.scenes().at(s)->m_name, doc.scenes().at(s)->m_name);
        QCOMPARE(back.scenes().at(s)->topLevelItems().size(),
            doc.scenes().at(s)->topLevelItems().size());
        // The full byte comparison covers everything a screen stores; the name and count checks
        // before it only make a failure easier to place.
        QCOMPARE(sceneBytes(back.scenes().at(s)), sceneBytes(doc.scenes().at(s)));
    }
}

QTEST_MAIN(TestSceneStream)
#include "tst_scenestream.moc"
