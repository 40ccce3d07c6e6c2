// Copy, cut and paste through the system clipboard: every kind of item
// comes back as it went, and clipboard data that is damaged, truncated or
// of a newer or unknown kind is refused as a whole, leaving the project and
// the pending paste as they were.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "editor/cutitemcommand.h"
#include "editor/zuddrawscene.h"
#include "editor/zuddrawtool.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qarcbasicitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qrectbasicitem.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawmarkers.h"
#include "project/projectstreamio.h"
#include "scene_fixture.h"
#include "tablecontrol_fixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>

using Result = ZudDrawScene::PasteResult;

namespace {

// Must be the same text the scene uses for its clipboard format. With another name clipboardData()
// would return nothing and setClipboardData() would offer data the paste does not look for.
const QString kFormat = QStringLiteral("Vorlane_ItemAmt");
const QString kPicture = QStringLiteral("pic_0123456789ab");

QPainterPath zigzag()
{
    QPainterPath p(QPointF(0, 0));
    p.lineTo(20, 10);
    p.lineTo(40, 0);
    return p;
}

// One item of a kind the clipboard carries, by its code.
QGraphicsItem* makeItem(int code)
{
    using namespace ItemIds;
    // The caller owns the item returned. Sizes are small and fixed, so two calls with one code
    // build items of the same geometry.
    const QRectF r(0, 0, 30, 20);
    const QPolygonF triangle({ { 0, 0 }, { 10, 0 }, { 0, 10 } });
    switch (code) {
    case RectType:
        return new QRectItem(r, nullptr);
    case RectBasicType:
        return new QRectBasicItem(r);
    case ElipseType:
        return new QElipseItem(r);
    case ElipseBasicType:
        return new QElipseBasicItem(r);
    case LineType:
        return new QLineItem(zigzag(), nullptr);
    case LineBasicType:
        return new QLineBasicItem(zigzag());
    case PolygonType:
        return new QPolygonItem(triangle);
    case PolygonBasicType:
        return new QPolygonBasicItem(triangle);
    case FoldLineType:
        return new QFoldLineItem(zigzag(), nullptr);
    case FoldLineBasicType:
        return new QFoldLineBasicItem(zigzag());
    case FreeLineType:
        return new QFreeLineItem(zigzag(), nullptr);
    case FreeLineBasicType:
        return new QFreeLineBasicItem(zigzag());
    case LineCircleType:
        return new QLineCircleItem(zigzag(), nullptr);
    case LineCircleBasicType:
        return new QLineCircleBasicItem(zigzag());
    case SimpleTextType:
        return new QSimpleTextItem("text");
    case RoundedRectType:
        return new QRoundedRect;
    case RoundedRectBasicType:
        return new QRoundedRectBasic;
    case ArcType:
        return new QArcItem;
    case ArcBasicType:
        return new QArcBasicItem;
    case PixmapType:
        return new QPixmapItem;
    case KindComposite: {
        // addToGroup makes each child belong to the group, so deleting the group frees them too.
        auto* group = new QItemGroup;
        group->addToGroup(new QRectItem(r, nullptr));
        group->addToGroup(new QSimpleTextItem("inside"));
        return group;
    }
    default: {
        // A code without a case of its own, such as KindAlarm or KindRecipeTable, becomes a fake
        // control that reports that code. Reading one back relies on the kinds registered in
        // initTestCase().
        auto* control = new FakeTableControl(code);
        control->build(QRectF(0, 0, 200, 100), { 100 }, {});
        control->addText("Text1", QRectF(0, 0, 100, 20));
        return control;
    }
    }
}

// Adds the item and leaves it selected, because copying and cutting work on the selection. The
// selectable flag has to come first: Qt ignores setSelected(true) on an item without it.
QGraphicsItem* put(ZudDrawScene& scene, QGraphicsItem* item, const QPointF& pos = QPointF(7, 9))
{
    item->setFlag(QGraphicsItem::ItemIsMovable, true);
    item->setFlag(QGraphicsItem::ItemIsSelectable, true);
    item->setPos(pos);
    scene.addSceneItem(item);
    item->setSelected(true);
    return item;
}

QByteArray clipboardData()
{
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    // The result is empty both when the clipboard holds nothing and when it holds data of other
    // formats only.
    return mime ? mime->data(kFormat) : QByteArray();
}

void setClipboardData(const QByteArray& data)
{
    auto* mime = new QMimeData;
    mime->setData(kFormat, data);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime, QClipboard::Clipboard);
}

// Encodes the same red image on each call, so the bytes of two calls can be compared to tell
// whether a picture came through unchanged.
QByteArray pngBytes()
{
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The width and height given here match the encoded image, so tests for a bad picture can spoil a
// single field and keep the rest valid.
PicLibInfo picture(const QString& name = kPicture)
{
    return PicLibInfo { name, "red.png", "PNG", 4, 4, pngBytes() };
}

// A clipboard record written field by field.
QByteArray record(qint32 version, const std::function<void(QDataStream&)>& items,
    const QList<PicLibInfo>& pictures = {})
{
    // The layout is the version, then whatever the callback writes, then a four-byte picture count
    // and the pictures. The callback writes the item count itself, which lets a test announce a
    // count that does not match the items. Without pictures the last four bytes are the picture
    // count, and the rows for damaged data rely on that.
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    out << version;
    items(out);
    out << qint32(pictures.size());
    for (const PicLibInfo& p : pictures)
        StreamIO::writePicture(out, p);
    return bytes;
}

// A record of one rectangle.
QByteArray oneRect(qint32 version = 123, const QList<PicLibInfo>& pictures = {})
{
    return record(
        version,
        [](QDataStream& out) {
            QRectItem r(QRectF(0, 0, 5, 5), nullptr);
            // An item section is the count, then for each item its code, its record and its
            // stacking value as a double.
            out << qint32(1) << qint32(ItemIds::RectType);
            ItemStream::writeRecord(out, &r);
            out << double(4.0);
        },
        pictures);
}

} // namespace

// The tests share one main window, its session and the system clipboard, so init() puts these back
// to a known state before each test function and each data row.
class TestSceneClipboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void roundTrip_data();
    void roundTrip();
    void severalItemsWaitForPlacement();
    void writesAscendingStackingAndCountsRecords();
    void copyAndCutWithNothingSelected();
    void cutRemovesItemsAndHandles();
    void newerVersionIsRefused();
    void picturesTravelWithItems();
    void clashingPictureIsRenamed();
    void badClipboardChangesNothing_data();
    void badClipboardChangesNothing();
    void everyCutIsRefused();
    void flippedBytesNeverCrash();
    void oneRecipeTable_data();
    void oneRecipeTable();

private:
    // What a refused paste must leave as it was.
    struct Snapshot
    {
        QList<QGraphicsItem*> clones;
        QList<QGraphicsItem*> sources;
        bool pending = false;
        QGraphicsItem* pendingItem = nullptr;
        QStringList pictures;
        // Holds the use count per picture name, so a refused paste that left an extra reference
        // behind is noticed even when the library looks the same.
        QMap<QString, int> uses;
        int version = 0;
        int drawMode = 0;
        int sceneItems = 0;
    };
    Snapshot snapshot(const ZudDrawScene& scene) const;
    void compare(const Snapshot& a, const Snapshot& b);
    // A scene with a pending paste of one item, for the refusal tests.
    void pendingPaste(ZudDrawScene& scene);
    QByteArray richRecord();

    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
    QStringList m_messages;
};

void TestSceneClipboard::initTestCase()
{
    m_home = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    m_window = new MainWindow;
    bEnglishUi = 1;
    FakeTableControl::registerKinds();
    // Message boxes are answered with Ok at once, so no test waits for a user. The texts are kept
    // so that tests can check both the wording and how many were shown.
    Prompter::setBoxHandler([this](const PromptRequest& request) {
        m_messages.append(request.text);
        return QMessageBox::Ok;
    });
}

void TestSceneClipboard::cleanupTestCase()
{
    // The box handler captures this object, so it is reset while the object still exists.
    Prompter::reset();
    FakeTableControl::unregisterKinds();
    delete m_window;
    delete m_home;
}

void TestSceneClipboard::init()
{
    m_window->editor().undoStack()->clear();
    m_window->session().pictures().clear();
    m_window->session().pictureUses().clear();
    // pendingItem() gives access to the editor's own pointer. It is cleared after the delete, as
    // otherwise the next init() would delete the same item again. Deleting a null pointer does
    // nothing.
    delete m_window->editor().pendingItem();
    m_window->editor().pendingItem() = nullptr;
    // Records written by the tests carry version 123 unless they say otherwise, and the test for
    // newer versions expects this number in its message.
    m_window->session().setFormatVersion(123);
    m_messages.clear();
    // The draw mode is a static member and so outlives the scenes. Without the reset, mode 32 from
    // an earlier paste would make a later check pass by itself.
    ZudDrawTool::s_drawMode = 0;
    QGuiApplication::clipboard()->clear(QClipboard::Clipboard);
}

TestSceneClipboard::Snapshot TestSceneClipboard::snapshot(const ZudDrawScene& scene) const
{
    Snapshot s;
    // The lists hold pointers, so comparing two snapshots asks for the very same waiting objects
    // and not merely for equal ones.
    s.clones = scene.m_pasteClones;
    s.sources = scene.m_pasteSources;
    s.pending = scene.m_pastePending;
    s.pendingItem = m_window->editor().pendingItem();
    s.pictures = m_window->session().pictures().keys();
    for (auto it = m_window->session().pictureUses().cbegin();
         it != m_window->session().pictureUses().cend(); ++it)
        s.uses.insert(it.key(), it->nUseCount);
    s.version = m_window->session().formatVersion();
    s.drawMode = ZudDrawTool::s_drawMode;
    s.sceneItems = scene.items().size();
    return s;
}

// A failed QCOMPARE in here returns from this helper only. The calling test runs on unless it asks
// QTest::currentTestFailed(), as the loop over flipped bytes does.
void TestSceneClipboard::compare(const Snapshot& a, const Snapshot& b)
{
    QCOMPARE(a.clones, b.clones);
    QCOMPARE(a.sources, b.sources);
    QCOMPARE(a.pending, b.pending);
    QCOMPARE(a.pendingItem, b.pendingItem);
    QCOMPARE(a.pictures, b.pictures);
    QCOMPARE(a.uses, b.uses);
    QCOMPARE(a.version, b.version);
    QCOMPARE(a.drawMode, b.drawMode);
    QCOMPARE(a.sceneItems, b.sceneItems);
    // Not part of the snapshot: the loading flag must be off after any paste, so it is checked as
    // it stands now.
    QVERIFY(!m_window->editor().pasteLoading());
}

void TestSceneClipboard::pendingPaste(ZudDrawScene& scene)
{
    // An accepted paste fills the source and clone lists with one item each. The waiting item and
    // the draw mode are then set by hand, so every part of the pending state has a value that a
    // refused paste could disturb.
    QCOMPARE(scene.pasteRecord(oneRect()), Result::Pasted);
    m_window->editor().pendingItem() = new QRectItem(QRectF(0, 0, 3, 3), nullptr);
    ZudDrawTool::s_drawMode = 32;
}

QByteArray TestSceneClipboard::richRecord()
{
    // The picture has to be in the library while the items are copied, for the record to carry its
    // bytes.
    m_window->session().pictures().insert(kPicture, picture());
    ZudDrawScene source;
    // Eight items of different kinds, and with the picture group below nine in all. The test that
    // cuts the record short expects that number.
    for (int code :
        { int(ItemIds::RectBasicType), int(ItemIds::LineType), int(ItemIds::PolygonBasicType),
            int(ItemIds::LineCircleBasicType), int(ItemIds::SimpleTextType),
            int(ItemIds::ArcBasicType), int(ItemIds::KindComposite), int(ItemIds::KindAlarm) })
        put(source, makeItem(code));
    auto* withPicture = new QItemGroup;
    auto* pixmap = new QPixmapItem;
    pixmap->setPictureName(kPicture);
    pixmap->setPictureSize(QRectF(0, 0, 8, 8));
    // The picture item sits inside a group, so copying has to search children for the pictures in
    // use.
    withPicture->addToGroup(pixmap);
    put(source, withPicture);
    const QByteArray bytes = ZudDrawScene::clipboardRecord(source.selectedItems());
    // The library is emptied after the copy, so a paste of these bytes has to bring the picture
    // along.
    m_window->session().pictures().clear();
    m_window->session().pictureUses().clear();
    return bytes;
}

void TestSceneClipboard::roundTrip_data()
{
    QTest::addColumn<int>("code");
    using namespace ItemIds;
    for (int code : { RectType, ElipseType, LineType, PolygonType, FoldLineType, FreeLineType,
             SimpleTextType, PixmapType, LineCircleType, RoundedRectType, ArcType, RectBasicType,
             ElipseBasicType, LineBasicType, PolygonBasicType, FoldLineBasicType, FreeLineBasicType,
             LineCircleBasicType, RoundedRectBasicType, ArcBasicType })
        QTest::newRow(qPrintable(QStringLiteral("shape %1").arg(code))) << code;
    QTest::newRow("composite figure") << int(KindComposite);
    QTest::newRow("control") << int(KindAlarm);
}

void TestSceneClipboard::roundTrip()
{
    QFETCH(int, code);
    ZudDrawScene from;
    QGraphicsItem* original = put(from, makeItem(code));
    // Neither zero nor a whole number, so a stacking value that was dropped or rounded on the way
    // would show.
    original->setZValue(6.5);
    from.copyItems();
    QVERIFY(!clipboardData().isEmpty());

    ZudDrawScene to;
    to.pasteItems();
    QVERIFY(m_messages.isEmpty());
    QCOMPARE(to.m_pasteSources.size(), 1);
    QCOMPARE(to.m_pasteClones.size(), 1);
    // A paste keeps two parallel lists: the sources as read from the record and the clones that
    // the next click places. The test compares the source with the original and checks the flags
    // on the clone, which the user will handle.
    QGraphicsItem* source = to.m_pasteSources.first();
    QGraphicsItem* clone = to.m_pasteClones.first();
    QCOMPARE(source->type(), original->type());
    QCOMPARE(ItemStream::codeOf(source), code);
    QCOMPARE(source->zValue(), 6.5);
    // Compares the saved bytes of both items, which covers whatever the item writes without naming
    // its fields.
    QCOMPARE(SceneFixture::recordOf(source), SceneFixture::recordOf(original));
    QCOMPARE(clone->type(), original->type());
    QVERIFY(clone->flags() & QGraphicsItem::ItemIsSelectable);
    QVERIFY(clone->flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(to.m_pastePending);
    QCOMPARE(ZudDrawTool::s_drawMode, 32);
    QVERIFY(!m_window->editor().pendingItem());
    QVERIFY(to.items().isEmpty()); // placed by the next click, not by the paste
}

void TestSceneClipboard::severalItemsWaitForPlacement()
{
    ZudDrawScene from;
    put(from, makeItem(ItemIds::RectType), QPointF(0, 0));
    put(from, makeItem(ItemIds::LineBasicType), QPointF(50, 0));
    put(from, makeItem(ItemIds::KindComposite), QPointF(0, 50));
    from.copyItems();
    ZudDrawScene to;
    // Stands for a control that waits to be placed when the paste begins, to show that the two
    // never wait side by side.
    m_window->editor().pendingItem() = new QRectItem(QRectF(0, 0, 3, 3), nullptr);
    to.pasteItems();
    QCOMPARE(to.m_pasteSources.size(), 3);
    QCOMPARE(to.m_pasteClones.size(), 3);
    QCOMPARE(ZudDrawTool::s_drawMode, 32);
    QVERIFY(!m_window->editor().pendingItem()); // a control waiting from its dialog is given up
    QVERIFY(to.items().isEmpty());

    // A second paste replaces the first one's waiting copies.
    to.pasteItems();
    // Three and not six: the second paste does not add to the first one's list.
    QCOMPARE(to.m_pasteClones.size(), 3);
}

void TestSceneClipboard::writesAscendingStackingAndCountsRecords()
{
    ZudDrawScene scene;
    QList<QGraphicsItem*> items;
    // The items are added in the order 3, 1, 2, so neither the order of adding nor its reverse
    // gives the ascending order expected below.
    for (qreal z : { 3.0, 1.0, 2.0 }) {
        QGraphicsItem* item = put(scene, makeItem(ItemIds::RectBasicType));
        item->setZValue(z);
        items.append(item);
    }
    // An item of a kind the clipboard has no record for: left out, not counted.
    auto* plain = new QGraphicsRectItem(0, 0, 5, 5);
    put(scene, plain);
    QCOMPARE(scene.selectedItems().size(), 4);
    scene.copyItems();

    QDataStream in(clipboardData());
    ProjectStream::prepare(in);
    qint32 version = 0, count = 0;
    in >> version >> count;
    QCOMPARE(version, 123);
    // Four items are selected but three have a record. A count of four would make a reader take
    // the bytes after the third item as a further one.
    QCOMPARE(count, 3);
    QList<double> order;
    for (int i = 0; i < count; ++i) {
        qint32 code = 0;
        in >> code;
        QCOMPARE(code, int(ItemIds::RectBasicType));
        // readRecord() hands over a new item, so the pointer frees it at the end of each pass,
        // also when a check returns early.
        std::unique_ptr<QGraphicsItem> item(ItemStream::readRecord(in, code));
        QVERIFY(item);
        double z = 0;
        in >> z;
        order.append(z);
    }
    QCOMPARE(order, (QList<double> { 1, 2, 3 }));
    qint32 pictures = -1;
    in >> pictures;
    QCOMPARE(pictures, 0);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Nothing may follow the picture count. Together with the status check this shows that the
    // record was read to its exact end.
    QVERIFY(in.atEnd());

    ZudDrawScene to;
    to.pasteItems();
    QCOMPARE(to.m_pasteClones.size(), 3);
}

void TestSceneClipboard::copyAndCutWithNothingSelected()
{
    // Any text will do, as it is never pasted. If it survives, copying an empty selection left the
    // clipboard alone and did not write a record with no items.
    setClipboardData("kept");
    ZudDrawScene scene;
    // put() selects what it adds, so the selection is taken back here.
    put(scene, makeItem(ItemIds::RectType))->setSelected(false);
    scene.copyItems();
    QCOMPARE(clipboardData(), QByteArray("kept"));
    scene.cutItems();
    QCOMPARE(clipboardData(), QByteArray("kept"));
    QCOMPARE(scene.topLevelItems().size(), 1);
    // The cut still records its (empty) step.
    QCOMPARE(m_window->editor().undoStack()->count(), 1);
}

void TestSceneClipboard::cutRemovesItemsAndHandles()
{
    ZudDrawScene scene;
    // The session list now holds a pointer to a local scene, so the entry must be removed before
    // the function returns.
    m_window->session().scenes().append(&scene);
    QGraphicsItem* a = put(scene, makeItem(ItemIds::RectBasicType));
    QGraphicsItem* b = put(scene, makeItem(ItemIds::KindComposite), QPointF(60, 0));
    a->setFlag(QGraphicsItem::ItemIsMovable, false); // locked: a padlock too
    scene.updateSelectionHandles(false);
    auto markers = [&scene] {
        int n = 0;
        // Handles and padlocks are ordinary items of the scene with types of their own, so
        // counting them means looking through the full item list. The comparison adds one for each
        // match.
        for (QGraphicsItem* item : scene.items())
            n += item->type() == ItemIds::TackerType || item->type() == ItemIds::LockType;
        return n;
    };
    // Makes sure there are markers to begin with, as otherwise the count of zero after the cut
    // would prove nothing.
    QVERIFY(markers() > 0);
    scene.cutItems();
    QVERIFY(scene.topLevelItems().isEmpty());
    QCOMPARE(markers(), 0);
    QCOMPARE(m_window->editor().undoStack()->count(), 1);
    QVERIFY(dynamic_cast<const cutItemCommand*>(m_window->editor().undoStack()->command(0)));

    ZudDrawScene to;
    to.pasteItems();
    // The cut also fills the clipboard, and with the two items only: markers are not copied along.
    QCOMPARE(to.m_pasteSources.size(), 2);

    m_window->editor().undoStack()->undo();
    QCOMPARE(scene.topLevelItems().size(), 2);
    // Undo has to bring back the same objects, not copies, so the old pointers are looked up in
    // the scene.
    QVERIFY(scene.topLevelItems().contains(a));
    QVERIFY(scene.topLevelItems().contains(b));
    // The step refers to items of this scene, so it is dropped while the scene still exists.
    m_window->editor().undoStack()->clear();
    m_window->session().scenes().removeAll(&scene);
}

void TestSceneClipboard::newerVersionIsRefused()
{
    ZudDrawScene scene;
    pendingPaste(scene);
    const Snapshot before = snapshot(scene);
    // One above the session's version of 123, the smallest number that counts as newer.
    setClipboardData(oneRect(124));
    scene.pasteItems();
    compare(snapshot(scene), before);
    QCOMPARE(m_messages,
        QStringList {
            "Paste source version 124, higher than current version 123, cannot be copied." });
    QVERIFY(clipboardData().isEmpty()); // the clipboard is cleared

    // An equal or older version is read in its own format.
    QCOMPARE(scene.pasteRecord(oneRect(123)), Result::Pasted);
    QCOMPARE(scene.pasteRecord(oneRect(116)), Result::Pasted);
    // Reading a version 116 record must not leave the session set to 116, or the project would
    // later be handled in the older format.
    QCOMPARE(m_window->session().formatVersion(), 123);
}

void TestSceneClipboard::picturesTravelWithItems()
{
    m_window->session().pictures().insert(kPicture, picture());
    ZudDrawScene from;
    // Two separate groups show the same picture, so the record has a chance to store it twice.
    for (int i = 0; i < 2; ++i) {
        auto* group = new QItemGroup;
        auto* pixmap = new QPixmapItem;
        pixmap->setPictureName(kPicture);
        pixmap->setPictureSize(QRectF(0, 0, 8, 8));
        group->addToGroup(pixmap);
        put(from, group, QPointF(i * 20, 0));
    }
    from.copyItems();
    // Written once for both items.
    {
        QDataStream in(clipboardData());
        ProjectStream::prepare(in);
        qint32 version = 0, count = 0;
        in >> version >> count;
        for (int i = 0; i < count; ++i) {
            qint32 code = 0;
            in >> code;
            // The picture count comes after the items, so each one has to be read to get there.
            // The item returned belongs to the caller and is deleted at once.
            delete ItemStream::readRecord(in, code);
            double z = 0;
            in >> z;
        }
        qint32 pictures = 0;
        in >> pictures;
        QCOMPARE(pictures, 1);
    }

    // Another project, without the picture: it is added and the items show it.
    m_window->session().pictures().clear();
    m_window->session().pictureUses().clear();
    ZudDrawScene to;
    to.pasteItems();
    QCOMPARE(to.m_pasteSources.size(), 2);
    QCOMPARE(m_window->session().pictures().keys(), QStringList { kPicture });
    // The cast relies on the group having been built above with the picture item as its one child.
    auto* pasted = static_cast<QPixmapItem*>(to.m_pasteSources.first()->childItems().first());
    QCOMPARE(pasted->pictureName(), kPicture);
    const int uses = m_window->session().pictureUses().value(kPicture).nUseCount;
    QVERIFY(uses >= 1);

    // A project that has the picture: one more use, nothing added.
    const QMap<QString, PicLibInfo> library = m_window->session().pictures();
    // The bytes stay the same and just the file name differs, so the paste must recognise the
    // picture as the project's own. If the entry were overwritten, the name would go back to
    // red.png.
    m_window->session().pictures()[kPicture].sFileName = "own.png";
    const int before = m_window->session().pictureUses().value(kPicture).nUseCount;
    ZudDrawScene again;
    QCOMPARE(again.pasteRecord(clipboardData()), Result::Pasted);
    QCOMPARE(m_window->session().pictures().size(), 1);
    QCOMPARE(m_window->session().pictures().value(kPicture).sFileName, QString("own.png"));
    // The check asks for growth and not for an exact number, as both the source and the clone show
    // the picture.
    QVERIFY(m_window->session().pictureUses().value(kPicture).nUseCount > before);
}

void TestSceneClipboard::clashingPictureIsRenamed()
{
    m_window->session().pictures().insert(kPicture, picture());
    ZudDrawScene from;
    auto* group = new QItemGroup;
    auto* pixmap = new QPixmapItem;
    pixmap->setPictureName(kPicture);
    pixmap->setPictureSize(QRectF(0, 0, 8, 8));
    group->addToGroup(pixmap);
    put(from, group);
    from.copyItems();

    // Another project holds the same name with other bytes.
    m_window->session().pictures().clear();
    m_window->session().pictureUses().clear();
    // Starts with the same name and type as the copied picture and changes the bytes and the file
    // name, so the two clash by name while their contents differ.
    PicLibInfo own = picture();
    QImage blue(4, 4, QImage::Format_ARGB32);
    blue.fill(Qt::blue);
    QBuffer buffer(&own.data);
    buffer.open(QIODevice::WriteOnly);
    blue.save(&buffer, "PNG");
    own.sFileName = "blue.png";
    m_window->session().pictures().insert(kPicture, own);

    ZudDrawScene to;
    QCOMPARE(to.pasteRecord(clipboardData()), Result::Pasted);
    const QMap<QString, PicLibInfo>& library = m_window->session().pictures();
    QCOMPARE(library.size(), 2);
    // The project's picture is kept as it was.
    QCOMPARE(library.value(kPicture).data, own.data);
    QCOMPARE(library.value(kPicture).sFileName, QString("blue.png"));
    QStringList names = library.keys();
    names.removeOne(kPicture);
    // With kPicture taken out, what is left is the new name. value(0) gives an empty string when
    // nothing is left, so the size check below fails in an orderly way instead of reading past the
    // list.
    const QString renamed = names.value(0);
    QCOMPARE(renamed.size(), 16);
    // The name is held twice, as the map key and inside the entry, and a rename has to change
    // both.
    QCOMPARE(library.value(renamed).sName, renamed);
    QCOMPARE(library.value(renamed).data, pngBytes());
    // The pasted item and the copy to be placed show the pasted picture by its new name.
    for (QGraphicsItem* item : { to.m_pasteSources.first(), to.m_pasteClones.first() })
        QCOMPARE(static_cast<QPixmapItem*>(item->childItems().first())->pictureName(), renamed);
    QVERIFY(m_window->session().pictureUses().value(renamed).nUseCount >= 1);

    // A second paste draws a name of its own, clashing with neither.
    ZudDrawScene again;
    QCOMPARE(again.pasteRecord(clipboardData()), Result::Pasted);
    // The project's blue picture and one red picture for each of the two pastes make three. The
    // red bytes already held under the first new name are not shared with the second paste.
    QCOMPARE(m_window->session().pictures().size(), 3);
}

void TestSceneClipboard::badClipboardChangesNothing_data()
{
    QTest::addColumn<QByteArray>("data");
    const QByteArray good = oneRect();
    // Lower than the session's version, so it is not refused as newer. It must be reported as
    // damaged, while the older version 116 is accepted elsewhere.
    QTest::newRow("version of no known project") << oneRect(99);
    // The version takes four bytes, so two of them cannot be read as a number.
    QTest::newRow("only part of the version") << good.left(2);
    QTest::newRow("cut inside the item") << good.left(good.size() / 2);
    // Without pictures the last four bytes are the picture count, so this record ends right after
    // a complete item.
    QTest::newRow("picture count missing") << good.left(good.size() - 4);
    // The version in front and the picture count of zero behind are valid, so the item section is
    // the sole reason for refusal in the rows that use this.
    auto items = [](const std::function<void(QDataStream&)>& write) { return record(123, write); };
    QTest::newRow("negative item count") << items([](QDataStream& o) { o << qint32(-1); });
    // Announces 2147483647 items while only the four bytes of the picture count follow.
    QTest::newRow("item count beyond the cap")
        << items([](QDataStream& o) { o << qint32(0x7fffffff); });
    // After the one item present, a reader that looks for the second takes the picture count of
    // zero as its code.
    QTest::newRow("more items announced than present") << items([](QDataStream& o) {
        QRectItem r;
        o << qint32(2) << qint32(ItemIds::RectType);
        ItemStream::writeRecord(o, &r);
        o << double(1);
    });
    QTest::newRow("code of no kind")
        << items([](QDataStream& o) { o << qint32(1) << qint32(12345); });
    QTest::newRow("vector picture code of a scene")
        << items([](QDataStream& o) { o << qint32(1) << qint32(13) << true << double(1); });
    // The body is a proper rectangle record, so the refusal has to come from the code alone.
    QTest::newRow("kind outside the clipboard's set") << items([](QDataStream& o) {
        QRectItem r;
        o << qint32(1) << qint32(41);
        ItemStream::writeRecord(o, &r);
        o << double(1);
    });
    QTest::newRow("known kind that no control registered") << items([](QDataStream& o) {
        QItemGroup g;
        o << qint32(1) << qint32(ItemIds::KindTrend);
        g.save(o);
        o << double(1);
    });
    // The bytes read without error, but a value that is no number compares false with everything
    // and would leave the stacking order undefined.
    QTest::newRow("stacking value that is no number") << items([](QDataStream& o) {
        QRectItem r;
        o << qint32(1) << qint32(ItemIds::RectType);
        ItemStream::writeRecord(o, &r);
        o << std::numeric_limits<double>::quiet_NaN();
    });

    // From here on a valid rectangle comes before the picture. A refusal therefore happens after
    // an item has been read, and that item must not stay behind.
    PicLibInfo badType = picture();
    badType.sType = "EXE";
    QTest::newRow("picture of no known type") << oneRect(123, { badType });
    PicLibInfo badName = picture("../../escape");
    QTest::newRow("picture name with a path") << oneRect(123, { badName });
    PicLibInfo emptyName = picture("");
    QTest::newRow("picture without a name") << oneRect(123, { emptyName });
    // The type still says PNG, so the bytes have to be decoded to notice the damage.
    PicLibInfo garbage = picture();
    garbage.data = "not a picture at all";
    QTest::newRow("picture bytes that do not decode") << oneRect(123, { garbage });
    PicLibInfo badGif = picture();
    badGif.sType = "GIF";
    badGif.data = QByteArray::fromHex("05000000ffffff7f");
    QTest::newRow("GIF frame table beyond its bytes") << oneRect(123, { badGif });
    PicLibInfo badSvg = picture();
    badSvg.sType = "SVG";
    badSvg.data = "<svg";
    QTest::newRow("broken vector picture") << oneRect(123, { badSvg });
    const QByteArray withPicture = oneRect(123, { picture() });
    // The picture is the last thing in the record, so the ten missing bytes are its own.
    QTest::newRow("picture cut short") << withPicture.left(withPicture.size() - 10);
    QByteArray hugeCount = good;
    // Overwrites the picture count at the end of a record that has no pictures, so many are
    // announced and none follow.
    hugeCount.replace(good.size() - 4, 4, QByteArray::fromHex("7fffffff"));
    QTest::newRow("picture count beyond the cap") << hugeCount;
}

void TestSceneClipboard::badClipboardChangesNothing()
{
    QFETCH(QByteArray, data);
    ZudDrawScene scene;
    // Gives the library and the use counts an entry to lose, so a refusal that cleared or reduced
    // them would show in the snapshot.
    m_window->session().pictures().insert("pic_existing0000", picture("pic_existing0000"));
    m_window->session().addPictureReference("pic_existing0000");
    pendingPaste(scene);
    const Snapshot before = snapshot(scene);
    QString message;
    // Called directly first, to check the result and the text it hands back without the clipboard
    // in between.
    QCOMPARE(scene.pasteRecord(data, &message), Result::Damaged);
    QVERIFY(!message.isEmpty());
    compare(snapshot(scene), before);

    // Through the clipboard: one clear message, still nothing changed.
    setClipboardData(data);
    scene.pasteItems();
    compare(snapshot(scene), before);
    // One message after both attempts: the direct call returns its text to the caller, and just
    // the paste from the clipboard shows it to the user.
    QCOMPARE(m_messages.size(), 1);
}

void TestSceneClipboard::everyCutIsRefused()
{
    const QByteArray whole = richRecord();
    ZudDrawScene scene;
    pendingPaste(scene);
    const Snapshot before = snapshot(scene);
    // Tries every length from one byte up to one short of the whole. The cuts fall inside numbers,
    // items and picture bytes as well as between them, so no length may pass for a complete
    // record.
    for (int size = 1; size < whole.size(); ++size) {
        if (scene.pasteRecord(whole.left(size)) != Result::Damaged)
            QFAIL(qPrintable(
                QString("a record cut to %1 of %2 bytes was taken").arg(size).arg(whole.size())));
        compare(snapshot(scene), before);
    }
    // The full record is still taken by the same scene after all those refusals, so they left
    // nothing that blocks a later paste.
    QCOMPARE(scene.pasteRecord(whole), Result::Pasted);
    QCOMPARE(scene.m_pasteSources.size(), 9);
}

void TestSceneClipboard::flippedBytesNeverCrash()
{
    // A short run in CTest; PW_FUZZ_ROUNDS asks for a longer one by hand.
    const QByteArray whole = richRecord();
    // The variable counts as 0 when it is unset or no number, so three rounds is the least. Three
    // are needed to reach each of the damage levels chosen by round % 3.
    const int rounds = qMax(3, qEnvironmentVariableIntValue("PW_FUZZ_ROUNDS"));
    // Damaged pen widths are warned about by the shape readers; too many to show.
    static QtMessageHandler previous = nullptr;
    // A message handler is a plain function pointer, so the lambda cannot capture anything. That
    // is why the earlier handler is kept in a static variable.
    previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(QLatin1String("QPen::")))
                previous(type, context, text);
        });
    // Puts the earlier handler back on every way out, including the early return in the loop.
    const auto restore = qScopeGuard([] { qInstallMessageHandler(previous); });
    // The seed is fixed, so a failure comes back at the same byte when the same record and rounds
    // are run again.
    QRandomGenerator random(20240611);
    ZudDrawScene scene;
    int refused = 0, pasted = 0;
    for (int round = 0; round < rounds; ++round) {
        // Damages every fifth byte in turn, starting at 0, 5 and 10, with a random value that may
        // happen to equal the old one.
        for (int at = 0; at < whole.size(); at += 5) {
            QByteArray damaged = whole;
            damaged[at] = char(random.bounded(256));
            // Round 0 changes just the byte at hand, round 1 also sets a random byte to 0xFF, and
            // round 2 adds a third with a random value. The pattern then repeats.
            const int more = round % 3;
            for (int f = 0; f < more; ++f)
                damaged[int(random.bounded(damaged.size()))]
                    = char(f == 0 ? 0xFF : random.bounded(256));
            // Set up again on each pass, because a damaged record that is accepted replaces the
            // waiting paste.
            pendingPaste(scene);
            const Snapshot before = snapshot(scene);
            // Being accepted is no failure: a change inside a coordinate or a colour still leaves
            // a readable record. What is tested is that a refusal changes nothing and that neither
            // outcome crashes.
            if (scene.pasteRecord(damaged) == Result::Pasted) {
                ++pasted;
                continue;
            }
            ++refused;
            compare(snapshot(scene), before);
            // compare() can leave only itself on failure, so the loop is stopped here and does not
            // report the same fault again and again.
            if (QTest::currentTestFailed())
                return;
        }
    }
    qInfo("flipped records: %d refused, %d pasted", refused, pasted);
    QVERIFY(refused > 0);
}

void TestSceneClipboard::oneRecipeTable_data()
{
    QTest::addColumn<QString>("inProject"); // "", "table", "grouped table"
    QTest::addColumn<QString>("pasted"); // "table", "grouped table", "two tables"
    QTest::addColumn<bool>("taken");
    QTest::newRow("first table") << ""
                                 << "table" << true;
    QTest::newRow("first table, inside a group") << ""
                                                 << "grouped table" << true;
    // The project has no table yet, but the record alone would bring in two. It is refused as a
    // whole, not cut down to the first table.
    QTest::newRow("two tables at once") << ""
                                        << "two tables" << false;
    QTest::newRow("a table is there") << "table"
                                      << "table" << false;
    // The table counts although it is a child of a group, so looking at top-level items alone
    // would not be enough.
    QTest::newRow("a grouped table is there") << "grouped table"
                                              << "table" << false;
    QTest::newRow("a table is there, paste a grouped one") << "table"
                                                           << "grouped table" << false;
}

void TestSceneClipboard::oneRecipeTable()
{
    QFETCH(QString, inProject);
    QFETCH(QString, pasted);
    QFETCH(bool, taken);
    auto table = [] { return makeItem(ItemIds::KindRecipeTable); };
    auto grouped = [&table] {
        auto* group = new QItemGroup;
        group->addToGroup(table());
        group->addToGroup(new QRectItem(QRectF(0, 0, 5, 5), nullptr));
        group->setData(ItemIds::CodeKey, 199);
        return group;
    };
    auto project = std::make_unique<ZudDrawScene>();
    // Just this scene is listed in the session and stands for the project. The scenes named from
    // and to are left out, so the copied table does not count as one already there.
    m_window->session().scenes().append(project.get());
    if (inProject == "table")
        put(*project, table());
    else if (inProject == "grouped table")
        put(*project, grouped());

    ZudDrawScene from;
    put(from, pasted == "grouped table" ? grouped() : table());
    if (pasted == "two tables")
        put(from, table(), QPointF(300, 0));
    from.copyItems();

    ZudDrawScene to;
    // In the refused rows the waiting paste must survive. In the accepted rows it must be
    // replaced, so one clone remains and not two.
    pendingPaste(to);
    const Snapshot before = snapshot(to);
    to.pasteItems();
    // Taken out before the checks, because a failed check returns and destroys the scene while the
    // session would still list it.
    m_window->session().scenes().removeAll(project.get());
    if (taken) {
        QVERIFY(m_messages.isEmpty());
        QCOMPARE(to.m_pasteClones.size(), pasted == "two tables" ? 2 : 1);
    } else {
        compare(snapshot(to), before);
        QCOMPARE(m_messages,
            QStringList {
                "Recipe display already exists and can only create one of the configuration." });
    }
}

// Supplies a main() that creates the application object first, which the clipboard and the
// graphics scenes need.
QTEST_MAIN(TestSceneClipboard)
#include "tst_sceneclipboard.moc"
