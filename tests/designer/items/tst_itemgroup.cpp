// The group base: its virtual interface for a composite figure, its record,
// and its deep copy.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "fakecontrol_fixture.h"
#include "items/itemcopy.h"
#include "items/itemstream.h"
#include "items/qpixmapitem.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "items/zuddrawmarkers.h"
#include "items_fixture.h"

#include <QGraphicsSvgItem>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

namespace {

const char* const kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                         "<rect width='40' height='20' fill='red'/></svg>";

// The bytes start at the child count and carry no kind code in front. They therefore suit
// readBack, which is told the code by its argument; ItemStream::readItem takes the code from the
// stream and needs it put before them.
QByteArray groupBytes(QItemGroup& group)
{
    return writeWith([&group](QDataStream& s) { group.save(s); });
}

// Reads one record whose kind the caller names, by default the composite figure. The stream lives
// only inside this function, so its status is handed out through the pointer. The caller owns the
// result, which is null when the record is refused.
std::unique_ptr<QGraphicsItem> readBack(
    const QByteArray& bytes, QDataStream::Status* status, int code = ItemIds::KindComposite)
{
    QDataStream in(bytes);
    // Settings of a QDataStream act only on the reads that follow them, so this comes before the
    // record is touched.
    Bytes::prepare(in);
    std::unique_ptr<QGraphicsItem> item(ItemStream::readRecord(in, code));
    *status = in.status();
    return item;
}

} // namespace

// QtTest runs the private slots in the order declared here and calls init before each test
// function and each data row. The tests share state that outlives a single slot: the registration
// of FakeControl, the language flag bEnglishUi, the PANELWEFT_HOME variable and the program
// directory override. A test that changes one of these must put it back or rely on init to do so.
class TestItemGroup : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void compositeFigure_data();
    void compositeFigure();
    void textOperationsNeedTextChild();
    void textAlignment_data();
    void textAlignment();
    void aspectRatio();
    void pictureLookupOrder();
    void stateRefreshKeepsChildStates();
    void rolesThatKeepTheOldPlace();

    void emptyGroupRecord();
    void childrenRoundTrip();
    void unknownKindIsReadError();
    void rectangleOfCode100();
    void svgChildOfLibrary();
    void svgChildOfGalleryOldVersion();

    void cloneOfGroup();
    void cloneKeepsMemberData();
    void cloneOfEmptyGroupIsNone();
    void copyOfControlAndMarkers();

private:
    QTemporaryDir* m_home = nullptr;
};

void TestItemGroup::initTestCase()
{
    // The record reader can build a FakeControl child only while its kind is registered, which
    // childrenRoundTrip depends on.
    FakeControl::registerKind();
}

void TestItemGroup::cleanupTestCase()
{
    FakeControl::unregisterKind();
}

// The last row of compositeFigure leaves the flag at 0. Without this reset the tests after it
// would run with the Chinese interface.
void TestItemGroup::init()
{
    bEnglishUi = 1;
}

void TestItemGroup::compositeFigure_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<QString>("name");
    QTest::newRow("english") << 1 << "Composite figure";
    QTest::newRow("chinese") << 0 << "组合图形";
}

// The group and the control give the same type(), 65559, which is QGraphicsItem::UserType (65536)
// plus 23. Code that has to tell them apart must ask kindId(), which is 100 for the plain group
// and 10 for the control.
void TestItemGroup::compositeFigure()
{
    QFETCH(int, english);
    QFETCH(QString, name);
    bEnglishUi = quint8(english);
    QItemGroup group;
    FakeControl control;
    QCOMPARE(group.type(), 65559);
    QCOMPARE(control.type(), 65559);
    QCOMPARE(group.kindId(), 100);
    QCOMPARE(control.kindId(), 10);
    QCOMPARE(group.displayName(), name);
    // A group without a state answers -1, not 0, because 0 is a state a control can really have,
    // as control b has in stateRefreshKeepsChildStates.
    QCOMPARE(group.currentState(), -1);
    QCOMPARE(group.currentLanguage(), -1);
    // The text is filled beforehand so that an untouched argument can be told from a cleared one.
    // The group returns 1 and still leaves it alone.
    QString macro = "keep";
    QCOMPARE(group.scriptReference(macro), 1);
    QCOMPARE(macro, QString("keep"));
    QVERIFY(group.addressList().isEmpty());
    QVERIFY(group.textTable().texts.isEmpty());
}

void TestItemGroup::textOperationsNeedTextChild()
{
    QItemGroup group;
    auto* text = new QSimpleTextItem;
    group.addToGroup(text);
    // Found as text item, but the operations act on the text child member.
    QCOMPARE(group.textItem(), text);
    // addToGroup does not set m_textChild, so both calls leave the item at its defaults, 16 pixels
    // and "Text". The same calls take effect once the member is assigned by hand below.
    group.setFontSize(30);
    group.setText("changed");
    QCOMPARE(text->fontPixelSize(), 16);
    QCOMPARE(text->text(), QString("Text"));
    group.m_textChild = text;
    group.setFontSize(30);
    group.setText("changed");
    group.setFontBold(true);
    QCOMPARE(text->fontPixelSize(), 30);
    QCOMPARE(text->text(), QString("changed"));
    QVERIFY(text->bold());
}

void TestItemGroup::textAlignment_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("flags");
    QTest::newRow("left") << 4 << int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("centre") << 5 << int(Qt::AlignHCenter | Qt::AlignVCenter);
    QTest::newRow("right") << 6 << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("other code keeps flags") << 7 << int(Qt::AlignRight | Qt::AlignTop);
}

void TestItemGroup::textAlignment()
{
    QFETCH(int, code);
    QFETCH(int, flags);
    QItemGroup group;
    auto* text = new QSimpleTextItem;
    // The item starts with flags that none of the codes 4 to 6 produce, right and top. In the row
    // with code 7 the code itself is stored, while the flags still show this starting value.
    text->setAlignment(3);
    group.addToGroup(text);
    group.m_textChild = text;
    group.setTextAlignment(code);
    QCOMPARE(text->alignment(), code);
    QCOMPARE(int(text->alignmentFlags()), flags);
}

// An svg child with nothing loaded gives the neutral ratio 1.0. A pixmap child gives width over
// height, here 200 / 100 = 2.0.
void TestItemGroup::aspectRatio()
{
    QItemGroup svgGroup;
    svgGroup.addToGroup(new QGraphicsSvgItem);
    QCOMPARE(svgGroup.aspectRatio(), 1.0);

    QItemGroup pictureGroup;
    QPixmap base(200, 100);
    // A QPixmap made from a size alone has undefined pixels until it is filled.
    base.fill(Qt::blue);
    pictureGroup.addToGroup(new QPixmapItem(base, QSize(200, 100)));
    QCOMPARE(pictureGroup.aspectRatio(), 2.0);
}

// The nameless rectangle is passed over and the one named "1000" is taken, although a real pixmap
// item follows it. That name is enough to make a child count as the group's picture, whatever its
// class.
void TestItemGroup::pictureLookupOrder()
{
    QItemGroup group;
    group.addToGroup(new QRectItem);
    auto* marked = new QRectItem;
    marked->setData(ItemIds::NameKey, QString("1000"));
    group.addToGroup(marked);
    group.addToGroup(new QPixmapItem);
    QCOMPARE(group.pictureItem(), marked);
}

void TestItemGroup::stateRefreshKeepsChildStates()
{
    QItemGroup group;
    auto* a = new FakeControl;
    a->m_state = 2;
    a->m_language = 1;
    auto* b = new FakeControl;
    b->m_state = 0;
    b->m_language = 3;
    group.addToGroup(a);
    group.addToGroup(b);
    // The arguments 5 and 6 do not reach the children. Each control is refreshed with the state
    // and language it already holds, and since whole call lists are compared, a second call to a
    // child would fail the test too.
    group.setState(5, 6);
    QCOMPARE(a->stateCalls, (QList<QPair<int, int>> { { 2, 1 } }));
    QCOMPARE(b->stateCalls, (QList<QPair<int, int>> { { 0, 3 } }));
}

// The role codes of stored items whose edited replacement takes the old
// top-left, whatever their kind; no other code does.
void TestItemGroup::rolesThatKeepTheOldPlace()
{
    const QSet<int> keep { 30, 31, 32, 34, 36, 40, 100, 101, 102, 103, 105, 106, 108, 109, 110, 111,
        112, 114, 116, 119, 150, 152 };
    // The range runs past both ends of the set, so -1 and the codes above 152 are checked as well.
    // A failure prints the code concerned.
    for (int code = -1; code <= 256; ++code)
        QVERIFY2(ItemIds::roleKeepsTopLeftOnEdit(code) == keep.contains(code),
            qPrintable(QString::number(code)));
}

void TestItemGroup::emptyGroupRecord()
{
    QItemGroup group;
    group.setData(ItemIds::CodeKey, 199);
    group.setData(ItemIds::NameKey, QString("g"));
    group.m_itemId = 5;
    const QByteArray bytes = groupBytes(group);
    // This is the smallest group record: child count 0, code 199, name and item id 5. Children
    // would stand between the count and the code.
    QCOMPARE(bytes, Bytes().i32(0).i32(199).str("g").i32(5).data);
    QDataStream::Status status;
    auto read = readBack(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read && read->childItems().isEmpty());
    QCOMPARE(read->data(ItemIds::CodeKey).toInt(), 199);
    QCOMPARE(static_cast<QItemGroup*>(read.get())->m_itemId, 5);
}

// Covers three sorts of child in one record: a simple item, a registered control and a group that
// has a child of its own.
void TestItemGroup::childrenRoundTrip()
{
    QItemGroup outer;
    auto* text = new QSimpleTextItem;
    outer.addToGroup(text);
    auto* control = new FakeControl;
    control->m_own = 77;
    control->m_security.nTouchLevel = 3;
    outer.addToGroup(control);
    auto* nested = new QItemGroup;
    nested->addToGroup(new QRectItem(QRectF(0, 0, 10, 10), nullptr));
    outer.addToGroup(nested);

    const QByteArray bytes = groupBytes(outer);
    // Looks at the head of the record directly: the count comes first, then the type code of the
    // first child, so children are stored in the order they were added.
    QDataStream probe(bytes);
    Bytes::prepare(probe);
    qint32 count = 0, firstCode = 0;
    probe >> count >> firstCode;
    QCOMPARE(count, 3);
    QCOMPARE(firstCode, qint32(ItemIds::SimpleTextType));

    // Clears the count left by the control built above. The later check for exactly 1 then shows
    // that reading constructs one control and no temporary ones.
    FakeControl::constructed = 0;
    QDataStream::Status status;
    auto read = readBack(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read);
    const auto children = read->childItems();
    QCOMPARE(children.size(), 3);
    QCOMPARE(children.at(0)->type(), int(ItemIds::SimpleTextType));
    // The class is checked by a cast because type() gives the same number for a control and a
    // plain group.
    auto* readControl = dynamic_cast<FakeControl*>(children.at(1));
    QVERIFY(readControl);
    QCOMPARE(FakeControl::constructed, 1);
    QCOMPARE(readControl->m_own, 77);
    QCOMPARE(readControl->m_security.nTouchLevel, 3);
    auto* readNested = dynamic_cast<QItemGroup*>(children.at(2));
    QVERIFY(readNested);
    QCOMPARE(readNested->kindId(), 100);
    QCOMPARE(readNested->childItems().size(), 1);
    // Members must be neither movable nor selectable on their own, or the user could pull a single
    // one out of the figure.
    for (QGraphicsItem* child : children) {
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsMovable));
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsSelectable));
    }
    // Saving the group that was read must give the same bytes. This covers the fields that are not
    // compared one by one above.
    QCOMPARE(groupBytes(*static_cast<QItemGroup*>(read.get())), bytes);
}

void TestItemGroup::unknownKindIsReadError()
{
    QItemGroup outer;
    auto* control = new FakeControl;
    control->m_kind = 41; // a scheduler: no class registered here
    outer.addToGroup(control);
    // A valid child after the unknown one does not rescue the read. The records hold no length to
    // skip by, so the start of the next child cannot be found and the whole group is refused.
    outer.addToGroup(new QRectItem);
    const QByteArray bytes = groupBytes(outer);
    QDataStream::Status status;
    auto read = readBack(bytes, &status);
    QVERIFY(!read);
    QCOMPARE(status, QDataStream::ReadCorruptData);

    // A top-level unknown code is refused the same way.
    QDataStream in(Bytes().i32(65557).i32(0).data);
    Bytes::prepare(in);
    QVERIFY(!ItemStream::readItem(in));
    QVERIFY(in.status() != QDataStream::Ok);
}

void TestItemGroup::rectangleOfCode100()
{
    QItemGroup group;
    group.addToGroup(new QRectItem(QRectF(10, 20, 30, 40), nullptr));
    group.setData(ItemIds::CodeKey, 100);
    const QByteArray bytes = groupBytes(group);
    // A group with code 100 stores its scene rectangle between name and item id; the group with
    // code 199 in emptyGroupRecord has no such part. QRect counts its right and bottom edges
    // inclusively: left 10 and width 30 give right 39, not 40.
    const QRect r = group.sceneBoundingRect().toRect();
    Bytes tail;
    tail.i32(100).nullStr().i32(r.left()).i32(r.top()).i32(r.right()).i32(r.bottom()).i32(0);
    // Only the end is compared, because the bytes of the child come before it.
    QVERIFY(bytes.endsWith(tail.data));
    QDataStream::Status status;
    auto read = readBack(bytes, &status);
    QCOMPARE(status, QDataStream::Ok);
    QVERIFY(read);
    QCOMPARE(read->childItems().size(), 1);
}

void TestItemGroup::svgChildOfLibrary()
{
    // Declared before the window, the directory is destroyed after it and so exists for as long as
    // the window does.
    QTemporaryDir home;
    // The variable must be set before MainWindow is constructed, since a later value could not
    // affect what the constructor does.
    qputenv("PANELWEFT_HOME", home.path().toUtf8());
    MainWindow w;
    w.session().pictures().insert(
        "PIC0000000000001", PicLibInfo { "PIC0000000000001", "a.svg", "SVG", 40, 20, kSvg });

    Bytes b;
    // The count includes the picture that will be dropped. Three records therefore leave two
    // children, and the status is still Ok.
    b.i32(3);
    // A library picture the project lacks: read and dropped.
    b.i32(13).str("MISSING").f64(1).rect(0, 0, 40, 20).point(0, 0).boolean(true).i32(0);
    // The int after the texts is the picture kind, 0 for a library picture. A dropped picture must
    // still be read up to and including this field, or the next child would start at the wrong
    // byte.
    b.texts({}).i32(0);
    // A library picture the project has, stretched to 80 x 20.
    b.i32(13).str("PIC0000000000001").f64(2).rect(10, 10, 80, 20).point(10, 10);
    // The 3 is the item code, found again under CodeKey below.
    b.boolean(true).i32(3).texts({ "x" }).i32(0);
    // The next child is still read in step.
    b.i32(ItemIds::RectType);
    QRectItem rect;
    // A child is stored as its type code followed by its record, so the code is written by hand
    // before the bytes of saveRectItem.
    b.raw(writeWith([&rect](QDataStream& s) { saveRectItem(s, &rect); }));
    b.i32(0).str("g").i32(9);

    QDataStream::Status status;
    auto read = readBack(b.data, &status);
    QCOMPARE(status, QDataStream::Ok);
    auto* group = static_cast<QItemGroup*>(read.get());
    QCOMPARE(group->childItems().size(), 2);
    // Children come in stacking order: the rectangle (z 0) before the picture (z 2).
    QCOMPARE(group->childItems().at(1)->type(), int(ItemIds::SvgType));
    QCOMPARE(group->m_pictureChild, group->childItems().at(1));
    QCOMPARE(group->svgPictureName(), QString("PIC0000000000001"));
    QCOMPARE(group->svgPictureKind(), 0);
    // The dropped picture leaves no use behind, and the one that was kept counts once.
    QCOMPARE(w.session().pictureUses().value("PIC0000000000001").nUseCount, quint16(1));
    const QRectF svgRect = group->m_pictureChild->sceneBoundingRect();
    // The 40 x 20 picture fills its stored rectangle, twice as wide and just as high, with its
    // corner at 10, 10.
    QCOMPARE(svgRect.size(), QSizeF(80, 20));
    QCOMPARE(svgRect.topLeft(), QPointF(10, 10));
    QCOMPARE(group->m_pictureChild->data(ItemIds::CodeKey).toInt(), 3);

    // A damaged stream after the picture undoes its use.
    QByteArray damaged = b.data;
    // This cuts the item id, the last four bytes, in half. The failure therefore comes after the
    // picture has been read, and the count would stay at 2 if that use were not given back. The
    // remaining 1 belongs to the first group, which is still alive.
    damaged.chop(2);
    // readItem expects the kind code in the stream, so 100 goes in front of the record.
    QDataStream in(Bytes().i32(100).raw(damaged).data);
    Bytes::prepare(in);
    QVERIFY(!ItemStream::readItem(in));
    QCOMPARE(w.session().pictureUses().value("PIC0000000000001").nUseCount, quint16(1));
}

void TestItemGroup::svgChildOfGalleryOldVersion()
{
    QTemporaryDir home, program;
    qputenv("PANELWEFT_HOME", home.path().toUtf8());
    QDir(program.path()).mkpath("Extern/valve");
    QFile svg(program.path() + "/Extern/valve/v1.svg");
    QVERIFY(svg.open(QIODevice::WriteOnly));
    svg.write(kSvg);
    // QFile buffers what is written, so the file is closed before anything reads it.
    svg.close();
    AppPaths::setProgramDirOverride(program.path());
    MainWindow w;
    w.session().setFormatVersion(114);

    Bytes b;
    // The stored path is absolute and points to another installation. The part from "/Extern/" on
    // is kept and the program directory now in force takes the place of what stood before it.
    b.i32(1).i32(13).str("C:/Old Place/Extern/valve/v1.svg").f64(1).rect(0, 0, 40, 20);
    b.point(0, 0).boolean(true).i32(0).texts({}); // no kind field at version 114
    b.i32(0).nullStr().i32(0);
    QDataStream::Status status;
    auto read = readBack(b.data, &status);
    // Reset before the first check, because a failing QCOMPARE returns at once and would leave the
    // override in force for later tests.
    AppPaths::setProgramDirOverride(QString());
    QCOMPARE(status, QDataStream::Ok);
    auto* group = static_cast<QItemGroup*>(read.get());
    QCOMPARE(group->childItems().size(), 1);
    // With no kind field in the record, the kind 1 has to be worked out by the reader.
    QCOMPARE(group->svgPictureKind(), 1);
    QVERIFY(group->svgPictureName().endsWith("/Extern/valve/v1.svg"));
    // The canonical path is used because the temporary directory may be reached through a symbolic
    // link, which the name in the group has resolved.
    QVERIFY(group->svgPictureName().startsWith(QFileInfo(program.path()).canonicalFilePath()));
}

void TestItemGroup::cloneOfGroup()
{
    QItemGroup group;
    auto* text = new QSimpleTextItem(QRectF(0, 0, 50, 20), "t", nullptr);
    text->setPos(5, 5);
    group.addToGroup(text);
    QPixmap base(10, 10);
    base.fill(Qt::red);
    auto* picture = new QPixmapItem(base, QSize(10, 10));
    picture->setPos(40, 40);
    group.addToGroup(picture);
    group.setData(ItemIds::NameKey, QString("grp"));
    group.setData(ItemIds::CodeKey, 199);
    group.setData(ItemIds::AttributesKey, QStringList { "attr" });
    group.setSecondName("second");
    group.m_itemId = 12;

    // Clone returns a new item through a base pointer, and the caller owns it.
    std::unique_ptr<QItemGroup> copy(static_cast<QItemGroup*>(group.Clone()));
    QVERIFY(copy);
    QCOMPARE(copy->childItems().size(), 2);
    // The member must point at the copy's own child. A pointer to the original's picture would
    // dangle once the original is deleted.
    QCOMPARE(copy->m_pictureChild, copy->childItems().at(1));
    QCOMPARE(copy->m_pictureChild->sceneBoundingRect(), picture->sceneBoundingRect());
    QCOMPARE(copy->childItems().at(0)->sceneBoundingRect(), text->sceneBoundingRect());
    for (QGraphicsItem* child : copy->childItems())
        QVERIFY(!(child->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(copy->name(), QString("grp"));
    QCOMPARE(copy->data(ItemIds::CodeKey).toInt(), 199);
    QCOMPARE(copy->secondName(), QString("second"));
    QCOMPARE(copy->m_itemId, 12);
    // Clone leaves out the group's own attribute list. copyItem, called below on the same group,
    // brings it across, so code that needs the attributes has to copy through copyItem.
    QVERIFY(copy->data(ItemIds::AttributesKey).toStringList().isEmpty());

    QGraphicsItem* out = nullptr;
    copyItem(out, &group);
    std::unique_ptr<QGraphicsItem> copied(out);
    QCOMPARE(copied->data(ItemIds::AttributesKey).toStringList(), QStringList { "attr" });
}

// Members keep what their records carry: a pasted or copied control whose
// members came back nameless or with another code would be another control.
void TestItemGroup::cloneKeepsMemberData()
{
    QItemGroup group;
    auto* text = new QSimpleTextItem(QRectF(0, 0, 50, 20), "t", nullptr);
    text->setData(ItemIds::NameKey, QString("label"));
    text->setData(ItemIds::CodeKey, 7);
    text->setData(ItemIds::AttributesKey, QStringList { "a", "b" });
    group.addToGroup(text);
    QPixmap base(10, 10);
    base.fill(Qt::red);
    auto* picture = new QPixmapItem(base, QSize(10, 10));
    picture->setData(ItemIds::CodeKey, 100);
    picture->setData(ItemIds::NameKey, QString("pic"));
    group.addToGroup(picture);

    std::unique_ptr<QItemGroup> copy(static_cast<QItemGroup*>(group.Clone()));
    QVERIFY(copy);
    const auto members = copy->childItems();
    QCOMPARE(members.size(), 2);
    QCOMPARE(members.at(0)->data(ItemIds::NameKey).toString(), QString("label"));
    QCOMPARE(members.at(0)->data(ItemIds::CodeKey).toInt(), 7);
    QCOMPARE(
        members.at(0)->data(ItemIds::AttributesKey).toStringList(), (QStringList { "a", "b" }));
    // The attributes of members do survive Clone, unlike those of the group itself, and a picture
    // member keeps its code and name as well.
    QCOMPARE(members.at(1)->data(ItemIds::CodeKey).toInt(), 100);
    QCOMPARE(members.at(1)->data(ItemIds::NameKey).toString(), QString("pic"));
}

// Clone gives null when no child could be copied, so callers have to check the result. The marker
// added here is a child, but copyItem yields nothing for it, and the group counts as empty.
void TestItemGroup::cloneOfEmptyGroupIsNone()
{
    QItemGroup group;
    QVERIFY(!group.Clone());
    // Children without a copy make no copy either.
    group.addToGroup(new ZudDrawTackerRect(QPointF(1, 1)));
    QVERIFY(!group.Clone());
}

void TestItemGroup::copyOfControlAndMarkers()
{
    FakeControl control;
    control.m_own = 5;
    control.setData(ItemIds::NameKey, QString("sw"));
    control.setData(ItemIds::CodeKey, 3);
    control.setData(ItemIds::AttributesKey, QStringList { "x" });
    QGraphicsItem* out = nullptr;
    copyItem(out, &control);
    std::unique_ptr<QGraphicsItem> copy(out);
    auto* fake = dynamic_cast<FakeControl*>(copy.get());
    QVERIFY(fake);
    QCOMPARE(fake->m_own, 5);
    QVERIFY(!(fake->flags() & QGraphicsItem::ItemIsSelectable));
    QCOMPARE(fake->data(ItemIds::NameKey).toString(), QString("sw"));
    QCOMPARE(fake->data(ItemIds::CodeKey).toInt(), 3);
    QCOMPARE(fake->data(ItemIds::AttributesKey).toStringList(), QStringList { "x" });

    // At this point out still holds the address of the control's copy, which the unique_ptr owns.
    // The null found after the call shows that copyItem clears the pointer when it makes no copy.
    ZudDrawTackerRect handle(QPointF(0, 0));
    copyItem(out, &handle);
    QVERIFY(!out);
    QRectBasicItem basic;
    // copyShapeItem does not handle this type while copyItem does, so the two cannot be swapped
    // for one another.
    copyShapeItem(out, &basic);
    QVERIFY(!out);
    copyItem(out, &basic);
    std::unique_ptr<QGraphicsItem> basicCopy(out);
    QCOMPARE(basicCopy->type(), int(ItemIds::RectBasicType));
}

// The generated main creates the application object, which pixmaps and MainWindow need before they
// can be built.
QTEST_MAIN(TestItemGroup)
#include "tst_itemgroup.moc"
