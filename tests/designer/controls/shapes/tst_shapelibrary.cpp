/*
 * Checks how shape library files are read and how the picker dialog built on them behaves. Test
 * libraries are built in memory and saved as shape.sk or android.sk in a temporary folder, which
 * the picker finds because the program folder is overridden before it is constructed. Damaged
 * libraries come from cutting or patching the bytes of a good one, or from writing a count that
 * does not match the records. The click tests set no override and use the libraries of the program
 * folder. The override and bEnglishUi are global state, so cleanup resets both between tests.
 */
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "controls/shapes/loadshape.h"
#include "controls/shapes/shapelibrary.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "scene_fixture.h"
#include "ui_loadshape.h"

#include <QDataStream>
#include <QFile>
#include <QGraphicsView>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A library of `scenes` scenes, each with a rectangle and a rounded
// rectangle, as the designer's own libraries are written.
QByteArray libraryBytes(int scenes, std::optional<qint32> count = std::nullopt)
{
    QByteArray bytes;
    QDataStream s(&bytes, QIODevice::WriteOnly);
    ProjectStream::prepare(s);
    // The count can be made to disagree with the records that follow: libraryBytes(2, 3) announces
    // three scenes but holds two, and libraryBytes(0, -5) is a count with nothing after it.
    s << qint32(count ? *count : scenes);
    for (int i = 0; i < scenes; ++i) {
        ZudDrawScene scene;
        // Name and rectangle position depend on the index, so scene 1 is "S1" with its rectangle
        // at x 21. Tests use the name to tell which scene is shown.
        scene.m_name = QStringLiteral("S%1").arg(i);
        scene.setSceneRect(0, 0, 400, 200);
        auto* rect = new QRectItem(QRectF(0, 0, 80, 50), nullptr);
        rect->setPos(20 + i, 20);
        scene.addSceneItem(rect);
        auto* rounded = new QRoundedRect;
        rounded->setPos(200, 40);
        scene.addSceneItem(rounded);
        writeScene(s, &scene, 113);
    }
    return bytes;
}

// A failed check here marks the test as failed but returns only from this helper, so the calling
// test still runs on. Truncating lets a test replace a longer file at the same path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(f.write(bytes), qint64(bytes.size()));
}

// The scene point of the top-level item of a type.
QGraphicsItem* firstOfType(ZudDrawScene* scene, int type)
{
    const auto all = scene->items();
    for (QGraphicsItem* item : all) {
        // Child items also report a type, so they are passed over; the result is a shape that
        // stands directly in the scene, or null when there is none.
        if (!item->parentItem() && item->type() == type)
            return item;
    }
    return nullptr;
}

} // namespace

// Qt Test finds the private slots by name and runs them in the order declared. A slot ending in
// _data fills the table for the slot of the same name, which then runs once per row.
class TestShapeLibrary : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void shippedLibraries();
    void sceneChoice_data();
    void sceneChoice();
    void damagedFilesReadNothing_data();
    void damagedFilesReadNothing();
    void damagedLibraryShowsNothing();
    void pickPlacesAShape();
    void clickOnNothingKeepsOpen();
    void titleAndDesignSize();
};

// Runs after every test function and every data row, also after a failed one, so a temporary
// program folder or a changed interface language cannot reach the next test.
void TestShapeLibrary::cleanup()
{
    AppPaths::setProgramDirOverride(QString());
    bEnglishUi = 1;
}

void TestShapeLibrary::shippedLibraries()
{
    // Both files ship in the program folder and read whole.
    for (int choice = 0; choice < 2; ++choice) {
        std::vector<std::unique_ptr<ZudDrawScene>> scenes;
        QString error;
        const QString path = AppPaths::programFile(ShapeLibrary::fileName(choice));
        QVERIFY2(ShapeLibrary::read(path, scenes, &error), qPrintable(error));
        QVERIFY(scenes.size() >= 2);
        // items() also counts the children of grouped shapes, so the minimum of ten is not a count
        // of top-level shapes.
        for (const auto& scene : scenes)
            QVERIFY(scene->items().size() >= 10);
    }
    QCOMPARE(ShapeLibrary::fileName(0), QStringLiteral("shape.sk"));
    QCOMPARE(ShapeLibrary::fileName(1), QStringLiteral("android.sk"));
}

void TestShapeLibrary::sceneChoice_data()
{
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("shown");
    QTest::newRow("standard, first") << 0 << 0 << "shape.sk" << 0;
    QTest::newRow("android, third") << 1 << 2 << "android.sk" << 2;
    // A choice other than the two known ones falls back to shape.sk, while the index is still
    // honoured: 5 and 1 show the second standard scene.
    QTest::newRow("other choice reads standard") << 5 << 1 << "shape.sk" << 1;
    // An index outside the list shows the first scene. Here 7 is past the two scenes of shape.sk;
    // the next row does the same with a negative index.
    QTest::newRow("index past the list") << 0 << 7 << "shape.sk" << 0;
    QTest::newRow("negative index") << 1 << -3 << "android.sk" << 0;
}

void TestShapeLibrary::sceneChoice()
{
    QFETCH(int, choice);
    QFETCH(int, index);
    QFETCH(QString, file);
    QFETCH(int, shown);
    QTemporaryDir dir;
    AppPaths::setProgramDirOverride(dir.path());
    // Each file's scenes are told apart by their count.
    writeFile(dir.filePath("shape.sk"), libraryBytes(2));
    writeFile(dir.filePath("android.sk"), libraryBytes(3));
    // The picker must be built after the override is set and both files exist, since its scenes
    // are checked right after construction.
    LoadShape picker(nullptr, choice, index);
    QCOMPARE(picker.sceneCount(), file == "shape.sk" ? 2 : 3);
    QCOMPARE(picker.shownSceneIndex(), shown);
    QCOMPARE(picker.form()->graphicsView->scene(), picker.shownScene());
    QCOMPARE(picker.shownScene()->m_name, QStringLiteral("S%1").arg(shown));
}

void TestShapeLibrary::damagedFilesReadNothing_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray good = libraryBytes(2);
    QTest::newRow("empty file") << QByteArray();
    // Two bytes are only half of the 32-bit count, so reading fails before any scene is reached.
    QTest::newRow("truncated count") << good.left(2);
    QTest::newRow("truncated scene") << good.left(good.size() - 9);
    QTest::newRow("count above the records") << libraryBytes(2, 3);
    QTest::newRow("negative count") << libraryBytes(0, -5);
    QTest::newRow("count beyond the bound") << libraryBytes(0, ShapeLibrary::kMaxScenes + 1);
    QTest::newRow("huge count") << libraryBytes(0, 0x7fffffff);
    // Both scenes are intact here; the file is refused only because four bytes are left over after
    // the last one.
    QTest::newRow("trailing bytes") << good + QByteArray("junk");
    QByteArray badCode = good;
    // The first item's type code of the first scene becomes a code no class has.
    const QByteArray rectCode = QByteArray::fromHex("0001000f");
    const int at = badCode.indexOf(rectCode);
    // indexOf gives -1 when the code is missing, and 0 is impossible because the scene count comes
    // first. The replacement has the same four-byte length, so everything after it keeps its
    // offset.
    QVERIFY(at > 0);
    badCode.replace(at, 4, QByteArray::fromHex("7fff0000"));
    QTest::newRow("unknown item code") << badCode;
    QByteArray bigItemCount = good;
    // The first scene's item count (2) becomes far beyond any scene; the
    // first item is either of the two shapes.
    const int roundedAt = bigItemCount.indexOf(QByteArray::fromHex("0001001a"));
    QVERIFY(roundedAt > 0);
    // The item count ends one byte before the first item's code. If that code starts at byte 60,
    // the count fills bytes 55 to 58. The comparison below stops the test if the layout changes,
    // before a wrong field is patched.
    const int countAt = qMin(at, roundedAt) - 5;
    QCOMPARE(bigItemCount.mid(countAt, 4), QByteArray::fromHex("00000002"));
    bigItemCount.replace(countAt, 4, QByteArray::fromHex("7ffffff0"));
    QTest::newRow("item count beyond the bound") << bigItemCount;
}

void TestShapeLibrary::damagedFilesReadNothing()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir dir;
    const QString path = dir.filePath("shape.sk");
    writeFile(path, bytes);
    std::vector<std::unique_ptr<ZudDrawScene>> scenes;
    // The list starts with one scene so that the test also proves a failed read empties it, not
    // merely that nothing was added.
    scenes.push_back(std::make_unique<ZudDrawScene>());
    QString error;
    QVERIFY(!ShapeLibrary::read(path, scenes, &error));
    QVERIFY(scenes.empty());
    QVERIFY(!error.isEmpty());
}

void TestShapeLibrary::damagedLibraryShowsNothing()
{
    QTemporaryDir dir;
    AppPaths::setProgramDirOverride(dir.path());
    // Missing, then too large, then damaged: the picker offers nothing.
    {
        // Nothing has been written to the temporary folder yet, so this picker meets a missing
        // file. Each picker is built anew for the file state it checks.
        LoadShape picker(nullptr, 0, 0);
        QCOMPARE(picker.sceneCount(), 0);
        QCOMPARE(picker.shownSceneIndex(), -1);
        QVERIFY(!picker.form()->graphicsView->scene());
    }
    QFile big(dir.filePath("shape.sk"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // resize gives the file a length one byte above the limit without building that much data in
    // memory.
    QVERIFY(big.resize(ShapeLibrary::kMaxFileBytes + 1));
    big.close();
    {
        LoadShape picker(nullptr, 0, 0);
        QCOMPARE(picker.sceneCount(), 0);
    }
    const QByteArray good = libraryBytes(2);
    writeFile(dir.filePath("shape.sk"), good.left(good.size() / 2));
    LoadShape picker(nullptr, 0, 0);
    QCOMPARE(picker.sceneCount(), 0);
    QVERIFY(!picker.form()->graphicsView->scene());
    // Called directly because there is no shape to click. Without a scene it must neither accept
    // the dialog nor produce an item.
    picker.onSelectSingleItem();
    QCOMPARE(picker.result(), int(QDialog::Rejected));
    QVERIFY(!picker.pickedItem());
}

void TestShapeLibrary::pickPlacesAShape()
{
    // A click on a shape of the shipped library closes the picker with a
    // copy of that shape, which a screen can then take.
    LoadShape picker(nullptr, 1, 0);
    QVERIFY(picker.shownScene());
    picker.show();
    // The window must be on screen and laid out first; otherwise the point computed from the view
    // could be out of date when the click arrives.
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    ZudDrawScene* scene = picker.shownScene();
    QGraphicsItem* target = firstOfType(scene, ItemIds::RoundedRectType);
    QVERIFY(target);
    QGraphicsView* view = picker.form()->graphicsView;
    // mapFromScene gives viewport coordinates, which is why the click goes to the viewport and not
    // to the view itself.
    const QPoint at = view->mapFromScene(target->sceneBoundingRect().center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QCOMPARE(picker.result(), int(QDialog::Accepted));
    // The test owns the picked item from here. It must be a separate object outside any scene, or
    // deleting it would take a shape out of the picker's library.
    std::unique_ptr<QGraphicsItem> picked(picker.pickedItem());
    QVERIFY(picked);
    QVERIFY(picked.get() != target);
    QVERIFY(!picked->scene());
    QCOMPARE(picked->type(), int(ItemIds::RoundedRectType));
    // Both casts rely on the types checked before: the target was searched by this type and the
    // copy was just compared with it.
    auto* source = static_cast<QRoundedRect*>(target);
    auto* copy = static_cast<QRoundedRect*>(picked.get());
    QCOMPARE(copy->width(), source->width());
    QCOMPARE(copy->backColor(), source->backColor());
    QCOMPARE(copy->xRadius(), source->xRadius());

    // Placed on a screen, it is written and read back like any drawn shape.
    ZudDrawScene screen;
    screen.setSceneRect(0, 0, 800, 480);
    // release() passes the item on to the screen, so the unique_ptr does not delete it a second
    // time.
    screen.addSceneItem(picked.release());
    const QByteArray bytes = SceneFixture::sceneBytes(&screen);
    ZudDrawScene again;
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    readSceneAlt(in, &again, 123);
    QCOMPARE(in.status(), QDataStream::Ok);
    // Comparing the bytes of both scenes covers every written property at once, without naming
    // each one.
    QCOMPARE(SceneFixture::sceneBytes(&again), bytes);
}

void TestShapeLibrary::clickOnNothingKeepsOpen()
{
    LoadShape picker(nullptr, 0, 0);
    QVERIFY(picker.shownScene());
    picker.show();
    QVERIFY(QTest::qWaitForWindowExposed(&picker));
    QGraphicsView* view = picker.form()->graphicsView;
    // The scene's top-left corner lies outside every shape's cell.
    const QPoint at = view->mapFromScene(QPointF(3, 3));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(picker.isVisible());
    QVERIFY(!picker.pickedItem());
    // Several shapes selected at once are no pick either.
    const auto all = picker.shownScene()->items();
    for (QGraphicsItem* item : all) {
        if (item->flags() & QGraphicsItem::ItemIsSelectable)
            item->setSelected(true);
    }
    // Called directly, as several shapes are now selected without a mouse click. The picker must
    // stay open and hold no item, because a pick needs exactly one shape.
    picker.onSelectSingleItem();
    QVERIFY(!picker.pickedItem());
    QVERIFY(picker.isVisible());
}

void TestShapeLibrary::titleAndDesignSize()
{
    // The flag is set before each picker is constructed, and each title is read from a newly built
    // picker, so the test does not depend on an open window changing its language.
    bEnglishUi = 0;
    {
        LoadShape picker(nullptr, 0, 0);
        QCOMPARE(picker.windowTitle(), QStringLiteral("外形"));
    }
    bEnglishUi = 1;
    LoadShape picker(nullptr, 0, 0);
    QCOMPARE(picker.windowTitle(), QStringLiteral("Shape"));
    const QSize design = picker.size();
    for (int round = 0; round < 3; ++round) {
        // The event is delivered at once and only claims a new size, from 1000 to 1002 wide. After
        // each one the picker must still have the size it was built with.
        QResizeEvent event(QSize(1000 + round, 900), picker.size());
        QApplication::sendEvent(&picker, &event);
        QCOMPARE(picker.size(), design);
    }
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestShapeLibrary)
#include "tst_shapelibrary.moc"
