// The galleries and built-in pictures that ship: every category exists in
// both language trees with the same pictures (a path of one tree translates
// into the other), every picture is placed by its "layout.xml" and renders.
#include "base/apppaths.h"
#include "items/gallerycatalogue.h"
#include "items/gallerylayout.h"
#include "items/gallerypaths.h"

#include <QDirIterator>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QtTest>

// Walks the gallery folders on disk and the pictures compiled in as resources, and fails on the
// first one that is missing, unplaced or blank. Each data row names a pair of language trees; the
// test binds the category table to each tree in turn, compares the layout with the folder's files,
// renders each picture and resolves it into the opposite tree. Totals kept per tree are compared
// at the end.
class TestShippedGalleries : public QObject
{
    Q_OBJECT
private slots:
    void galleries_data();
    void galleries();
    void builtInPictures();
};

// A renderer can be valid and still paint nothing, so this looks for one pixel that is not fully
// transparent. It returns a bool and leaves the failing to the caller, whose message names the
// file.
static bool drawsSomething(QSvgRenderer& renderer)
{
    QImage image(100, 80, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents; without this fill, leftover bytes could pass for a
    // drawing.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
        }
    }
    return false;
}

void TestShippedGalleries::galleries_data()
{
    QTest::addColumn<QString>("chinese");
    QTest::addColumn<QString>("english");
    QTest::addColumn<bool>("extended");
    QTest::newRow("external") << "Extern"
                              << "Extern_En" << false;
    QTest::newRow("extended") << "ExternAdd"
                              << "ExternAdd_En" << true;
}

void TestShippedGalleries::galleries()
{
    QFETCH(QString, chinese);
    QFETCH(QString, english);
    QFETCH(bool, extended);
    const auto& table = extended ? GalleryCatalogue::extendedGalleryCategories()
                                 : GalleryCatalogue::externalGalleryCategories();
    // Indexed by the inEnglish flag: 0 counts the Chinese tree, 1 the English one.
    int pictures[2] = { 0, 0 };
    for (const bool inEnglish : { false, true }) {
        const QString root = GalleryPaths::galleryRoot(inEnglish ? english : chinese);
        const auto bound = GalleryCatalogue::bindCategories(root, table, inEnglish);
        for (const auto& category : bound) {
            QVERIFY2(!category.folder.isEmpty(), qPrintable(root + ": " + category.displayName));
            GalleryLayout::Layout layout;
            QVERIFY(GalleryLayout::readFile(category.folder + "/layout.xml", &layout));
            const QStringList files = QDir(category.folder).entryList({ "*.tpx" }, QDir::Files);
            QVERIFY2(!files.isEmpty(), qPrintable(category.folder));
            // A file without a layout entry makes the counts differ, and an entry that names no
            // file fails the lookup in the loop.
            QCOMPARE(layout.items.size(), files.size());
            for (const auto& item : layout.items) {
                const QString file = category.folder + '/' + item.src;
                QVERIFY2(files.contains(item.src), qPrintable(file));
                // Each picture takes a slot of 100 by 80, so in a layout 300 wide x may be at most
                // 200.
                QVERIFY(item.x + 100 <= layout.width && item.y + 80 <= layout.height);
                QSvgRenderer renderer(file);
                QVERIFY2(renderer.isValid() && drawsSomething(renderer), qPrintable(file));
                // The same picture in the other tree, reached by translation.
                const QString other
                    = inEnglish ? GalleryPaths::toChinese(file) : GalleryPaths::toEnglish(file);
                int flag = 1;
                // The last argument asks for the language opposite to the tree being walked. Only
                // file names are compared afterwards, not the folders.
                const auto resolved = GalleryPaths::resolvePicture(file, flag, !inEnglish);
                QVERIFY2(resolved.outcome == GalleryPaths::Outcome::Found, qPrintable(file));
                QCOMPARE(QFileInfo(resolved.file).fileName(), QFileInfo(other).fileName());
                ++pictures[inEnglish];
            }
        }
    }
    QCOMPARE(pictures[0], pictures[1]);
}

void TestShippedGalleries::builtInPictures()
{
    // The renderer reads these as SVG whatever their extension.
    for (const char* svg : { ":/btn/images/switch_ON.tpx", ":/btn/images/switch_OFF.tpx" }) {
        QSvgRenderer renderer(QString::fromLatin1(svg));
        QVERIFY2(renderer.isValid() && drawsSomething(renderer), svg);
    }
    QVERIFY(!QImage(GalleryPaths::kMissingPicture).isNull());
    QVERIFY(!QImage(":/standardtool/images/standardtool/open.ico").isNull());
    // A pixmap that failed to load has size 0 by 0, so this check covers loading as well.
    QCOMPARE(QPixmap(":/btn/images/pick.gif").size(), QSize(16, 16));
}

QTEST_MAIN(TestShippedGalleries)
#include "tst_shippedgalleries.moc"
