// The galleries on disk: the built-in categories bound to their folders,
// "layout.xml" written and read, and the custom galleries' import and
// delete, which stay inside the custom folder.
#include "base/apppaths.h"
#include "items/customgallery.h"
#include "items/gallerycatalogue.h"
#include "items/gallerylayout.h"
#include "items/gallerypaths.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

// Each test works in two new temporary folders, one set as the program folder and one as the work
// folder. init() and cleanup() run around every data row, not just around every function, so no
// row sees the files of another.
class TestGalleryLibrary : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void catalogueTables();
    void binding_data();
    void binding();
    void layoutWrite_data();
    void layoutWrite();
    void layoutSingle();
    void layoutRead_data();
    void layoutRead();
    void layoutFuzz();
    void importPicture_data();
    void importPicture();
    void importNeverOverwrites();
    void deleteEntry();
    void deleteRefused();

private:
    // Asks for the custom root on each call, since init() changes the folders between tests. It
    // only builds the path; the folder has to be made by touch() or mkpath().
    QString custom(const QString& name) const
    {
        return QDir(GalleryPaths::customRoot()).filePath(name);
    }
    // Replaced by init() before each test; letting go of the previous object removes its folder
    // from the disk.
    std::unique_ptr<QTemporaryDir> m_program;
    std::unique_ptr<QTemporaryDir> m_work;
    QByteArray m_oldHome;
};

// A failing QVERIFY here returns from touch() alone, so the calling test is marked as failed but
// runs on. WriteOnly truncates, so a second call on the same file replaces its content.
static void touch(const QString& file, const QByteArray& data = "<svg/>")
{
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Its size of 10 by 10 is what the import rows expect back, and copies are compared with it byte
// for byte.
static const QByteArray kSvg
    = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
      "<rect width=\"10\" height=\"10\" fill=\"red\"/></svg>";

void TestGalleryLibrary::init()
{
    m_program = std::make_unique<QTemporaryDir>();
    m_work = std::make_unique<QTemporaryDir>();
    AppPaths::setProgramDirOverride(m_program->path());
    // Has to be read before the next line overwrites the variable, or cleanup() would have nothing
    // to put back.
    m_oldHome = qgetenv("PANELWEFT_HOME");
    qputenv("PANELWEFT_HOME", m_work->path().toUtf8());
}

// Runs after a failed test too, so a failure leaves neither the program folder nor the variable
// changed for the next one.
void TestGalleryLibrary::cleanup()
{
    AppPaths::setProgramDirOverride(QString());
    qputenv("PANELWEFT_HOME", m_oldHome);
}

void TestGalleryLibrary::catalogueTables()
{
    const auto& external = GalleryCatalogue::externalGalleryCategories();
    const auto& extended = GalleryCatalogue::extendedGalleryCategories();
    // The sizes and a few entries, the first and last among them, pin the tables down, so an added
    // or lost category shows up here.
    QCOMPARE(external.size(), 27);
    QCOMPARE(extended.size(), 44);
    QCOMPARE(external.first().englishName, QStringLiteral("Push button"));
    QCOMPARE(external.last().chineseName, QString::fromUtf8("电脑及外设"));
    QCOMPARE(extended.at(41).englishName, QStringLiteral("air conditioner2"));
    QCOMPARE(extended.last().chineseName, QString::fromUtf8("制冷与空调控制器"));
    // No folders: every category is still listed, in order, without a path.
    const auto bound
        = GalleryCatalogue::bindCategories(m_program->filePath("none"), extended, false);
    QCOMPARE(bound.size(), 44);
    // With english false the display name is the Chinese one.
    QCOMPARE(bound.at(2).displayName, QString::fromUtf8("旋转钮"));
    for (const auto& c : bound)
        QVERIFY(c.folder.isEmpty());
}

void TestGalleryLibrary::binding_data()
{
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<bool>("english");
    QTest::addColumn<bool>("extended");
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("boundTo"); // folder name, empty: none
    // The category is looked up by its display name, so a row must give it in the language of its
    // interface; the folder may be named in either.
    auto row = [](const char* name, QStringList folders, bool english, bool extended,
                   const char* category, const char* boundTo) {
        QTest::newRow(name) << folders << english << extended << QString::fromUtf8(category)
                            << QString::fromUtf8(boundTo);
    };
    row("own language", { "valve" }, true, false, "valve", "valve");
    row("other language name", { QString::fromUtf8("推钮") }, true, false, "Push button", "推钮");
    row("English name, Chinese interface", { "Push button" }, false, false, "推钮", "Push button");
    // The Chinese folder is expected although the interface is English, so the language shown does
    // not decide between the two.
    row("both names: the later wins", { "Push button", QString::fromUtf8("推钮") }, true, false,
        "Push button", "推钮");
    // Folder names must match exactly: another letter case or a blank at the end leaves the
    // category unbound.
    row("other letter case", { "Valve" }, true, false, "valve", "");
    row("trailing blank", { "valve " }, true, false, "valve", "");
    // Only whole names count: "Push button" must not bind "button", nor "air conditioner2" bind
    // "air conditioner".
    row("push button is no button", { "Push button" }, true, true, "button", "");
    row("push button binds itself", { "Push button" }, true, true, "Push button", "Push button");
    row("numbered category", { "air conditioner2" }, true, true, "air conditioner", "");
    row("numbered category binds", { "air conditioner2" }, true, true, "air conditioner2",
        "air conditioner2");
}

void TestGalleryLibrary::binding()
{
    QFETCH(QStringList, folders);
    QFETCH(bool, english);
    QFETCH(bool, extended);
    QFETCH(QString, category);
    QFETCH(QString, boundTo);
    const QString gallery = m_program->filePath("gallery");
    for (const QString& f : folders)
        QVERIFY(QDir().mkpath(QDir(gallery).filePath(f)));
    touch(QDir(gallery).filePath("lamp")); // a plain file binds nothing
    const auto& table = extended ? GalleryCatalogue::extendedGalleryCategories()
                                 : GalleryCatalogue::externalGalleryCategories();
    const auto bound = GalleryCatalogue::bindCategories(gallery, table, english);
    QCOMPARE(bound.size(), table.size());
    // This start value is no folder path, so a category that is missing from the result fails the
    // last comparison instead of passing as unbound.
    QString folder = QStringLiteral("<no category>");
    for (const auto& c : bound) {
        // The test bites only for a category displayed as "lamp"; for other names its first half
        // is already true.
        QVERIFY(c.displayName != "lamp" || c.folder.isEmpty());
        if (c.displayName == category)
            folder = c.folder;
    }
    QCOMPARE(folder, boundTo.isEmpty() ? QString() : QDir(gallery).filePath(boundTo));
}

void TestGalleryLibrary::layoutWrite_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("lastX");
    QTest::addColumn<int>("lastY");
    // Pictures stand five to a row, in steps of 120 by 90 from (10, 10). The seventh has index 6,
    // so column 1 and row 1: (130, 100). The height is 90 for each row plus 10, but at least 800:
    // ten rows give 910, eleven give 1000.
    QTest::newRow("seven") << 7 << 800 << 130 << 100;
    QTest::newRow("ten full rows") << 49 << 910 << 370 << 820; // with "Layout.xml": 50
    QTest::newRow("fifty-one: below, not over the first") << 51 << 1000 << 10 << 910;
    // The -1 values are not compared, since the position checks are skipped without pictures;
    // "Layout.xml" still makes one item.
    QTest::newRow("none") << 0 << 800 << -1 << -1;
}

void TestGalleryLibrary::layoutWrite()
{
    QFETCH(int, pictures);
    QFETCH(int, height);
    QFETCH(int, lastX);
    QFETCH(int, lastY);
    QStringList files;
    for (int i = 0; i < pictures; ++i)
        files << QStringLiteral("p%1.tpx").arg(i, 3, 10, QLatin1Char('0'));
    // Put in the middle of the list, so that a place left empty for the skipped name would shift
    // the last picture and be noticed.
    files.insert(files.size() / 2, QStringLiteral("layout.xml"));
    files << QStringLiteral("Layout.xml"); // only the exact name is left out
    const QByteArray text = GalleryLayout::write(files, QString(), files.size());
    // The text begins with the layout element itself, without an XML declaration and with two
    // blanks after the name.
    QVERIFY(!text.startsWith("<?xml"));
    QVERIFY(text.startsWith("<layout  "));
    GalleryLayout::Layout layout;
    QVERIFY(GalleryLayout::read(text, &layout));
    QCOMPARE(layout.width, 700.0);
    QCOMPARE(layout.height, double(height));
    QCOMPARE(layout.items.size(), pictures + 1);
    QCOMPARE(layout.items.last().src, QStringLiteral("Layout.xml"));
    if (pictures > 0) {
        QCOMPARE(layout.items.first().src, QStringLiteral("p000.tpx"));
        QCOMPARE(QPointF(layout.items.first().x, layout.items.first().y), QPointF(10, 10));
        // "Layout.xml" takes the last item, so the last picture is the one before it.
        const auto& last = layout.items.at(pictures - 1);
        QCOMPARE(QPointF(last.x, last.y), QPointF(lastX, lastY));
    }
    // No two pictures share a place.
    QSet<QPair<double, double>> places;
    // The set drops equal positions, so it is as large as the list only if all places differ.
    for (const auto& item : layout.items)
        places.insert({ item.x, item.y });
    QCOMPARE(places.size(), layout.items.size());
}

void TestGalleryLibrary::layoutSingle()
{
    // Given a name as second argument, the writer lists that picture alone and puts it in the
    // first place, although it is second in the listing.
    const QByteArray text = GalleryLayout::write({ "a.tpx", "pump.tpx" }, "pump.tpx", 2);
    GalleryLayout::Layout layout;
    QVERIFY(GalleryLayout::read(text, &layout));
    QCOMPARE(layout.items.size(), 1);
    QCOMPARE(layout.items.first().src, QStringLiteral("pump.tpx"));
    QCOMPARE(QPointF(layout.items.first().x, layout.items.first().y), QPointF(10, 10));
    QVERIFY(text.contains("\n  <item ")); // indented by the listing's length
}

void TestGalleryLibrary::layoutRead_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<QStringList>("sources");
    // Items are found at any depth and kept in document order, the order of attributes does not
    // matter, and an x that is no number does not spoil the read.
    QTest::newRow("any root name, nested items")
        << QByteArray("<g width='12.5' height='9'><a><item src='x.tpx' x='1' y='2'/></a>"
                      "<item y='3' src='y.tpx' x='z'/></g>")
        << true << QSizeF(12.5, 9) << QStringList { "x.tpx", "y.tpx" };
    QTest::newRow("missing numbers read as 0") << QByteArray("<layout><item src='a.tpx'/></layout>")
                                               << true << QSizeF(0, 0) << QStringList { "a.tpx" };
    // Names with a slash or backslash, ".." and the empty name are dropped one by one; the
    // document itself stays valid and "ok.tpx" is still read.
    QTest::newRow("paths refused") << QByteArray(
        "<layout width='1' height='1'><item src='../x.tpx'/><item src='a/b.tpx'/>"
        "<item src='c\\d.tpx'/><item src='..'/><item src=''/><item src='ok.tpx'/></layout>")
                                   << true << QSizeF(1, 1) << QStringList { "ok.tpx" };
    QTest::newRow("escaped name") << QByteArray("<l><item src='A&amp;B_1.tpx'/></l>") << true
                                  << QSizeF(0, 0) << QStringList { "A&B_1.tpx" };
    // An unclosed root fails the whole read, although the item before the break is complete.
    QTest::newRow("not closed") << QByteArray("<layout><item src='a'/>") << false << QSizeF()
                                << QStringList();
    QTest::newRow("empty") << QByteArray() << false << QSizeF() << QStringList();
}

void TestGalleryLibrary::layoutRead()
{
    QFETCH(QByteArray, xml);
    QFETCH(bool, valid);
    QFETCH(QSizeF, size);
    QFETCH(QStringList, sources);
    GalleryLayout::Layout layout;
    QCOMPARE(GalleryLayout::read(xml, &layout), valid);
    if (!valid)
        return;
    QCOMPARE(QSizeF(layout.width, layout.height), size);
    QStringList got;
    for (const auto& item : layout.items)
        got << item.src;
    QCOMPARE(got, sources);
}

void TestGalleryLibrary::layoutFuzz()
{
    // Damaged layouts never crash, and what is read holds plain names only.
    const QByteArray seed = GalleryLayout::write({ "a.tpx", "b.tpx", "c&d.tpx" }, QString(), 3);
    // The fixed seed gives the same damage on every run, so a failing round can be repeated.
    QRandomGenerator random(34);
    for (int round = 0; round < 3000; ++round) {
        QByteArray data = seed;
        // One to six edits, each replacing a byte, removing up to eight or inserting one.
        const int edits = 1 + random.bounded(6);
        for (int e = 0; e < edits; ++e) {
            const int at = random.bounded(data.size());
            switch (random.bounded(3)) {
            case 0:
                data[at] = char(random.bounded(256));
                break;
            case 1:
                data.remove(at, 1 + random.bounded(8));
                break;
            default:
                // The literal holds exactly eight characters, so the index 0 to 7 never reaches
                // its closing zero. They are characters with a meaning in XML or in paths.
                data.insert(at, "/..<>&\"'"[random.bounded(8)]);
                break;
            }
            // The next edit draws a position below the size, which needs at least one byte.
            if (data.isEmpty())
                data = "<";
        }
        GalleryLayout::Layout layout;
        // Being refused is a fine outcome for damaged text; only accepted layouts have to keep the
        // rules.
        if (GalleryLayout::read(data, &layout)) {
            for (const auto& item : layout.items) {
                QVERIFY(!item.src.contains('/') && !item.src.contains(".."));
                QVERIFY(qIsFinite(item.x) && qIsFinite(item.y));
            }
        }
    }
}

void TestGalleryLibrary::importPicture_data()
{
    QTest::addColumn<QString>("source");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QSize>("size");
    // One real PNG of 4 by 3 pixels, made in memory, serves the raster rows. The expected boxes of
    // 640 by 480 and 80 by 60 therefore come from the import mode, not from the picture.
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    QTest::newRow("svg copied") << "icon.svg" << kSvg << 0 << true << "icon.tpx" << QSize(10, 10);
    // The suffix is recognised in any letter case and replaced by a lower-case one, while the base
    // name keeps its letters.
    QTest::newRow("upper-case suffix")
        << "ICON.SVG" << kSvg << 0 << true << "ICON.tpx" << QSize(10, 10);
    QTest::newRow("raster drawn into svg")
        << "photo.png" << png << 0 << true << "photo.tpx" << QSize(640, 480);
    QTest::newRow("thumbnail") << "photo.png" << png << 1 << true << "photo.tpx" << QSize(80, 60);
    QTest::newRow("no suffix") << "photo" << png << 0 << true << "photo.tpx" << QSize(640, 480);
    // Only the file's own suffix may be replaced, not the same letters in the folder name.
    QTest::newRow("suffix text in the folder")
        << "svg/pump.svg" << kSvg << 0 << true << "pump.tpx" << QSize(10, 10);
    QTest::newRow("unreadable raster")
        << "broken.png" << QByteArray("not a picture") << 0 << false << "broken.tpx" << QSize();
    QTest::newRow("invalid svg") << "bad.svg" << QByteArray("<svg") << 0 << false << "bad.tpx"
                                 << QSize();
    // Well-formed, but the image refers to a file outside the document, so the import is refused.
    // In the next row "#r" points inside the document and is accepted.
    QTest::newRow("outside reference")
        << "link.svg"
        << QByteArray(
               "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink'>"
               "<image xlink:href='file:///etc/passwd' width='1' height='1'/></svg>")
        << 0 << false << "link.tpx" << QSize();
    QTest::newRow("inner reference kept")
        << "use.svg"
        << QByteArray(
               "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
               "width='5' height='5'><defs><rect id='r' width='5' height='5'/></defs>"
               "<use xlink:href='#r'/></svg>")
        << 0 << true << "use.tpx" << QSize(5, 5);
    // The declaration alone is enough for a refusal; the entity is not even used.
    QTest::newRow("entity")
        << "ent.svg"
        << QByteArray("<!DOCTYPE svg [<!ENTITY a 'b'>]><svg xmlns='http://www.w3.org/2000/svg'/>")
        << 0 << false << "ent.tpx" << QSize();
}

void TestGalleryLibrary::importPicture()
{
    QFETCH(QString, source);
    QFETCH(QByteArray, data);
    QFETCH(int, mode);
    QFETCH(bool, ok);
    QFETCH(QString, target);
    QFETCH(QSize, size);
    const QString from = m_work->filePath("in/" + source);
    touch(from, data);
    // touch() has made only the source's folder, so the custom root is created here before the
    // import.
    QVERIFY(QDir().mkpath(GalleryPaths::customRoot()));
    QString written;
    // The target is named after the source file and the import changes the suffix: "icon.svg" is
    // written as "icon.tpx", the path returned in "written".
    QCOMPARE(CustomGallery::importPicture(from, custom(QFileInfo(source).fileName()),
                 CustomGallery::ImportMode(mode), &written),
        ok);
    // For a refused row this also proves that no target file is left behind.
    QCOMPARE(QFileInfo::exists(custom(target)), ok);
    if (!ok)
        return;
    QCOMPARE(written, custom(target));
    QSvgRenderer renderer(custom(target));
    QVERIFY(renderer.isValid());
    QFile file(custom(target));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The plain SVG must arrive unchanged; the row with the inner reference is checked by validity
    // and size only.
    if (data == kSvg)
        QCOMPARE(text, data);
    if (source.endsWith(".svg", Qt::CaseInsensitive)) {
        QCOMPARE(renderer.defaultSize(), size);
    } else {
        // The picture stretched into its box, embedded.
        QVERIFY(text.contains(QStringLiteral("width=\"%1\" height=\"%2\"")
                                  .arg(size.width())
                                  .arg(size.height())
                                  .toUtf8()));
        QVERIFY(text.contains("preserveAspectRatio=\"none\""));
        QVERIFY(text.contains("data:image/png;base64,"));
    }
}

void TestGalleryLibrary::importNeverOverwrites()
{
    const QString from = m_work->filePath("in/icon.svg");
    touch(from, kSvg);
    QVERIFY(QDir().mkpath(GalleryPaths::customRoot()));
    QVERIFY(
        CustomGallery::importPicture(from, custom("icon.svg"), CustomGallery::ImportMode::Single));
    // The source now differs from the first copy, so an overwrite would show in the content read
    // below.
    touch(from, kSvg + "<!-- changed -->");
    QVERIFY(
        !CustomGallery::importPicture(from, custom("icon.svg"), CustomGallery::ImportMode::Single));
    QFile kept(custom("icon.tpx"));
    QVERIFY(kept.open(QIODevice::ReadOnly));
    QCOMPARE(kept.readAll(), kSvg);
    // A raster picture is refused the same way.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(m_work->filePath("in/icon.png")));
    // "icon.png" would also be written as "icon.tpx", so the clash lies in the target's name, not
    // the source's.
    QVERIFY(!CustomGallery::importPicture(
        m_work->filePath("in/icon.png"), custom("icon.png"), CustomGallery::ImportMode::Single));
}

void TestGalleryLibrary::deleteEntry()
{
    touch(custom("set/a.tpx"));
    touch(custom("set/layout.xml"));
    touch(custom("single.tpx"));
    touch(custom("layout.xml"));
    // The folder and the loose picture are entries, in this order; "layout.xml" is not listed.
    QCOMPARE(CustomGallery::entries(), QStringList({ custom("set"), custom("single.tpx") }));
    QVERIFY(CustomGallery::deleteEntry(custom("set")));
    QVERIFY(!QFileInfo::exists(custom("set")));
    // "layout.xml" still lies in the custom folder at this point and does not keep it from being
    // removed.
    QVERIFY(CustomGallery::deleteEntry(custom("single.tpx")));
    // The last entry takes the custom folder with it.
    QVERIFY(!QFileInfo::exists(GalleryPaths::customRoot()));
}

void TestGalleryLibrary::deleteRefused()
{
    QTemporaryDir outside;
    touch(outside.filePath("keep.tpx"));
    touch(custom("set/a.tpx"));
    touch(custom("set/notes.txt")); // not ours to delete
    touch(custom("single.png"));
    // The links lie inside the custom folder but lead out of it. Deleting through them would reach
    // "keep.tpx", which is checked further down.
    QVERIFY(QFile::link(outside.path(), custom("linked")));
    QVERIFY(QFile::link(outside.filePath("keep.tpx"), custom("linked.tpx")));
    QVERIFY(!CustomGallery::deleteEntry(custom("linked")));
    QVERIFY(!CustomGallery::deleteEntry(custom("linked.tpx")));
    // Lying in the custom folder is not enough: a picture without the gallery's suffix is refused.
    QVERIFY(!CustomGallery::deleteEntry(custom("single.png")));
    QVERIFY(!CustomGallery::deleteEntry(outside.filePath("keep.tpx")));
    QVERIFY(!CustomGallery::deleteEntry(custom("set/a.tpx"))); // not an entry itself
    QVERIFY(QFileInfo::exists(outside.filePath("keep.tpx")));
    QVERIFY(QFileInfo::exists(custom("single.png")));
    // A folder keeps what is not a gallery file, and so stays.
    QVERIFY(CustomGallery::deleteEntry(custom("set")));
    QVERIFY(!QFileInfo::exists(custom("set/a.tpx")));
    QVERIFY(QFileInfo::exists(custom("set/notes.txt")));
}

// Runs the private slots in the order of their declaration. The class with Q_OBJECT stands in a
// source file, so the moc output has to be included below, or its meta-object would be missing at
// link time.
QTEST_MAIN(TestGalleryLibrary)
#include "tst_gallerylibrary.moc"
