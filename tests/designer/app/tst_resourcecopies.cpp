// Picture copies in the work folder's "resource" folder.
#include "app/buildcontroller.h"
#include "app/mainwindow.h"
#include "app/resourcepicturecopies.h"
#include "base/apppaths.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// Relative to the program folder, which init() points at m_sources. picture() and bytes() write
// below it, while refusals() also places a file beside it.
const QString kGallery = QStringLiteral("Picture/");

class TestResourceCopies : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void copyNames_data();
    void copyNames();
    void pngFitsTheRequestedSize_data();
    void pngFitsTheRequestedSize();
    void laterRequestsGrowTheCopy();
    void sameBaseNameGetsItsOwnCopy_data();
    void sameBaseNameGetsItsOwnCopy();
    void gifCopiedAgainAfterTheListWasCleared();
    void copyHandedBackIsItsOwnCopy();
    void windowForgetsItsCopiesWhenACompileEnds();
    void refusals_data();
    void refusals();
    void vectorPictureKeptOrRedrawn();

private:
    // Both helpers return the full path of the file they wrote. The name may contain folders, as
    // in "one/pump.png".
    QString picture(const QString& name, int w, int h, QColor color = Qt::red);
    QString bytes(const QString& name, const QByteArray& content);
    QTemporaryDir* m_home = nullptr;
    QTemporaryDir* m_sources = nullptr;
    ResourcePictureCopies* m_copies = nullptr;
};

void TestResourceCopies::init()
{
    // Each row gets empty folders and a new ResourcePictureCopies, so no name is held by a copy
    // from an earlier row.
    m_home = new QTemporaryDir;
    m_sources = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    m_copies = new ResourcePictureCopies;
    // Pictures come from a gallery folder of the program folder.
    AppPaths::setProgramDirOverride(m_sources->path());
}

void TestResourceCopies::cleanup()
{
    // The override is static and outlives this object, so it is reset before the folder it names
    // is deleted.
    AppPaths::setProgramDirOverride(QString());
    delete m_copies;
    delete m_sources;
    delete m_home;
}

// Writes a picture of a single colour in RGB32. PNG keeps that colour exactly, so tests can tell
// two copies apart by one pixel.
QString TestResourceCopies::picture(const QString& name, int w, int h, QColor color)
{
    const QString path = QDir(m_sources->path()).filePath(kGallery + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    const QString suffix = QFileInfo(name).suffix().toLower();
    // Only "jpg" is written as JPEG; any other suffix gets PNG data. "pump.bmp" therefore has a
    // bitmap's name but PNG content.
    const QByteArray format = suffix == "jpg" ? "JPG" : "PNG";
    if (!image.save(path, format.constData()))
        qWarning("cannot write %s", qPrintable(path));
    return path;
}

// Writes the content as it stands under any name, for the GIF and vector sources and for a file
// that is no picture. The file is closed on return, so the data is on disk before the caller
// copies it.
QString TestResourceCopies::bytes(const QString& name, const QByteArray& content)
{
    const QString path = QDir(m_sources->path()).filePath(kGallery + name);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(content);
    return path;
}

void TestResourceCopies::copyNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("copy");
    // A GIF keeps its kind with the suffix in lower case, while the other pictures become .PNG.
    // Only the last suffix is replaced, so "photo.final.jpg" keeps "photo.final".
    QTest::newRow("GIF") << "Logo.GIF"
                         << "resource/Logo.gif";
    QTest::newRow("two dots") << "photo.final.jpg"
                              << "resource/photo.final.PNG";
    QTest::newRow("bitmap") << "pump.bmp"
                            << "resource/pump.PNG";
}

void TestResourceCopies::copyNames()
{
    QFETCH(QString, name);
    QFETCH(QString, copy);
    // The GIF source is a signature and filler with no drawable image, so this row expects a copy
    // without usable picture content. The test for "GIF" is case-sensitive and matches only the
    // first row.
    const QString source = name.endsWith("GIF") ? bytes(name, "GIF89a....") : picture(name, 10, 10);
    QCOMPARE(m_copies->copyPictureToResource(source, QSizeF(100, 100)), copy);
    // The returned name is relative to the work folder; workFile() turns it into a path that can
    // be opened.
    QVERIFY(QFile::exists(AppPaths::workFile(copy)));
    // The list is keyed by the full source path, not by the base name.
    QCOMPARE(m_copies->resourcePictureCopies.value(source), copy);
}

void TestResourceCopies::pngFitsTheRequestedSize_data()
{
    QTest::addColumn<QSize>("source");
    QTest::addColumn<QSizeF>("requested");
    QTest::addColumn<QSize>("copy");
    // The proportions are kept: the smaller of 200/1000 and 200/500 is 0.2, so 1000x500 becomes
    // 200x100.
    QTest::newRow("shrunk") << QSize(1000, 500) << QSizeF(200, 200) << QSize(200, 100);
    // 100x50 already lies within 200x200 and is not enlarged.
    QTest::newRow("fits already") << QSize(100, 50) << QSizeF(200, 200) << QSize(100, 50);
}

void TestResourceCopies::pngFitsTheRequestedSize()
{
    QFETCH(QSize, source);
    QFETCH(QSizeF, requested);
    QFETCH(QSize, copy);
    const QString path = picture("a.jpg", source.width(), source.height());
    const QString result = m_copies->copyPictureToResource(path, requested);
    QCOMPARE(QImage(AppPaths::workFile(result)).size(), copy);
}

// The first request gives 200x100. After that the expected sizes are twice the fitted one: 200x200
// fits as 200x100 and gives 400x200, and 400x400 fits as 400x200 and gives 800x400. For 100x100
// the double would be only 200x100, so the larger copy stays.
void TestResourceCopies::laterRequestsGrowTheCopy()
{
    const QString path = picture("big.jpg", 1000, 500);
    const QString copy = m_copies->copyPictureToResource(path, QSizeF(200, 200));
    const struct
    {
        QSizeF requested;
        QSize size;
    } steps[] = {
        { QSizeF(200, 200), QSize(400, 200) },
        { QSizeF(400, 400), QSize(800, 400) },
        { QSizeF(100, 100), QSize(800, 400) },
    };
    // The order of the steps matters, since each one starts from the file the previous one left.
    // The name must stay the same while the picture behind it is replaced.
    for (const auto& step : steps) {
        QCOMPARE(m_copies->copyPictureToResource(path, step.requested), copy);
        QCOMPARE(QImage(AppPaths::workFile(copy)).size(), step.size);
    }
}

void TestResourceCopies::sameBaseNameGetsItsOwnCopy_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("GIF") << "gif";
    QTest::newRow("PNG") << "png";
    QTest::newRow("vector") << "tpx";
}

// Two sources differ only in their folder, so their copies would meet under one name if the base
// name alone decided it.
void TestResourceCopies::sameBaseNameGetsItsOwnCopy()
{
    QFETCH(QString, kind);
    QString first, second;
    if (kind == "png") {
        first = picture("one/pump.png", 40, 40, Qt::red);
        second = picture("two/pump.png", 40, 40, Qt::blue);
    } else {
        // GIF and vector sources are plain text here, because their copies are compared byte for
        // byte and never drawn.
        first = bytes("one/pump." + kind, "first picture");
        second = bytes("two/pump." + kind, "second picture");
    }
    const QString a = m_copies->copyPictureToResource(first, QSizeF(100, 100));
    const QString b = m_copies->copyPictureToResource(second, QSizeF(100, 100));
    QVERIFY(!a.isEmpty());
    QVERIFY(!b.isEmpty());
    QVERIFY(a != b);
    // Each copy still shows its own picture.
    if (kind == "png") {
        // Both colours are checked, since two different names could still lead to the same
        // content.
        QCOMPARE(QImage(AppPaths::workFile(a)).pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(QImage(AppPaths::workFile(b)).pixelColor(0, 0), QColor(Qt::blue));
    } else {
        QFile fa(AppPaths::workFile(a)), fb(AppPaths::workFile(b));
        QVERIFY(fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly));
        QCOMPARE(fa.readAll(), QByteArray("first picture"));
        QCOMPARE(fb.readAll(), QByteArray("second picture"));
    }
}

void TestResourceCopies::gifCopiedAgainAfterTheListWasCleared()
{
    // A compile empties the list before it empties the folder.
    const QString gif = bytes("Logo.gif", "GIF89a animation");
    const QString first = m_copies->copyPictureToResource(gif, QSizeF(50, 50));
    // Only the list is emptied; the first copy still lies in the folder, as it does at that point
    // of a compile.
    m_copies->resourcePictureCopies.clear();
    // The leftover file must not push the new copy to another name. The file count below confirms
    // that no second one was written.
    QCOMPARE(m_copies->copyPictureToResource(gif, QSizeF(50, 50)), first);
    QCOMPARE(QDir(AppPaths::workFile("resource")).entryList(QDir::Files).size(), 1);
}

// A returned name such as "resource/x.PNG" can come back as the source of a later request. It must
// be recognised as a copy: same name, no new list entry, and still 8x8 although 800x800 was asked
// for.
void TestResourceCopies::copyHandedBackIsItsOwnCopy()
{
    const QString copy = m_copies->copyPictureToResource(picture("x.png", 8, 8), QSizeF(8, 8));
    const int entries = m_copies->resourcePictureCopies.size();
    QCOMPARE(m_copies->copyPictureToResource(copy, QSizeF(800, 800)), copy);
    QCOMPARE(m_copies->resourcePictureCopies.size(), entries);
    QCOMPARE(QImage(AppPaths::workFile(copy)).size(), QSize(8, 8));
}

// The window owns the copies; a compile empties the folder they lie in, so
// the window forgets them when it ends: the name another source's copy held
// is free again.
void TestResourceCopies::windowForgetsItsCopiesWhenACompileEnds()
{
    const QString red = picture("a/pump.png", 8, 8);
    const QString blue = picture("b/pump.png", 8, 8, Qt::blue);
    MainWindow w;
    QString copies[3];
    const QString sources[3] = { red, blue, blue };
    // Red takes pump.PNG, so blue has to move to pump_1.PNG. After the signal blue is asked for
    // again and gets pump.PNG, which shows that both entries are forgotten: red's would block the
    // name, and blue's own would return pump_1.PNG.
    for (int i = 0; i < 3; ++i) {
        // The signal is emitted by hand and no compile runs, so this covers the window's reaction
        // to it.
        if (i == 2)
            emit w.build().compileEnded();
        // Called by name through the meta-object. Window and test share a thread, so the call is
        // direct and copies[i] is filled when it returns.
        QVERIFY(
            QMetaObject::invokeMethod(&w, "copyPictureToResource", Q_RETURN_ARG(QString, copies[i]),
                Q_ARG(QString, sources[i]), Q_ARG(QSizeF, QSizeF(8, 8))));
    }
    QCOMPARE(copies[0], QStringLiteral("resource/pump.PNG"));
    QCOMPARE(copies[1], QStringLiteral("resource/pump_1.PNG"));
    QCOMPARE(copies[2], QStringLiteral("resource/pump.PNG"));
}

void TestResourceCopies::refusals_data()
{
    // The words "picture", "text", "outside" and "dotdot" are replaced by real paths in
    // refusals(). QtTest runs this function before init(), when the folders do not exist yet. The
    // first row's path is used as it stands.
    QTest::addColumn<QString>("source");
    QTest::addColumn<QSizeF>("requested");
    QTest::newRow("missing source") << "/nonexistent/pump.png" << QSizeF(10, 10);
    QTest::newRow("zero width") << "picture" << QSizeF(0, 10);
    QTest::newRow("not a picture") << "text" << QSizeF(10, 10);
    // Source texts come from project files: nothing outside the galleries
    // and the work folder is read.
    QTest::newRow("outside the galleries") << "outside" << QSizeF(10, 10);
    QTest::newRow("out of a gallery by ..") << "dotdot" << QSizeF(10, 10);
}

void TestResourceCopies::refusals()
{
    QFETCH(QString, source);
    QFETCH(QSizeF, requested);
    if (source == "picture")
        source = picture("p.png", 10, 10);
    else if (source == "text")
        source = bytes("notes.jpg", "not a picture");
    else if (source == "outside" || source == "dotdot") {
        // This folder lies beside the gallery, under the same program folder. The file is a real
        // PNG, so its content gives no reason to refuse it.
        const QString path = QDir(m_sources->path()).filePath("private/p.png");
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(10, 10, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(path, "PNG"));
        // filePath() does not resolve "..", so the second text begins with the gallery folder and
        // yet leads out of it. A comparison of the beginning alone would let it through.
        source = source == "outside"
            ? path
            : QDir(m_sources->path()).filePath(kGallery + "../private/p.png");
    }
    // A refusal is an empty name, and it must leave no entry that a later request for the same
    // source could find.
    QCOMPARE(m_copies->copyPictureToResource(source, requested), QString());
    QVERIFY(m_copies->resourcePictureCopies.isEmpty());
}

void TestResourceCopies::vectorPictureKeptOrRedrawn()
{
    // The drawing consists of a single rect and has no image element, which the last part of the
    // test relies on.
    const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20\" height=\"10\">"
                           "<rect width=\"20\" height=\"10\" fill=\"red\"/></svg>";
    const QString drawing = bytes("valve.tpx", svg);
    const QString kept = m_copies->copyPictureToResource(drawing, QSizeF(50, 50));
    QCOMPARE(kept, QString("resource/valve.tpx"));
    QFile copy(AppPaths::workFile(kept));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // Without flattening, the vector file is copied unchanged, byte for byte.
    QCOMPARE(copy.readAll(), svg);

    // Set after the first copy was made. The second drawing has another name, so the kept copy of
    // the first cannot be handed back for it.
    m_copies->flattenVectorPictures = 1;
    const QString other = bytes("gauge.tpx", svg);
    const QString redrawn = m_copies->copyPictureToResource(other, QSizeF(50, 50));
    QCOMPARE(redrawn, QString("resource/gauge.tpx"));
    QFile flat(AppPaths::workFile(redrawn));
    QVERIFY(flat.open(QIODevice::ReadOnly));
    const QByteArray document = flat.readAll();
    QVERIFY(document.contains("<svg"));
    // Shows that the drawing was redrawn and not copied, since the source has no image element.
    // The name keeps its .tpx suffix all the same.
    QVERIFY(document.contains("<image"));
    // No working file is left behind.
    QCOMPARE(QDir(AppPaths::workFile("resource")).entryList({ "*.svg" }, QDir::Files).size(), 0);
}

QTEST_MAIN(TestResourceCopies)
#include "tst_resourcecopies.moc"
