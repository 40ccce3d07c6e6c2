// The scene background: colour fills by style, gradients, library pictures,
// missing pictures and the start-up logo scene, checked on rendered pixels.
#include "app/mainwindow.h"
#include "app/mainwindowproject.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "editor/mygraphicsview.h"
#include "editor/sceneproperties.h"
#include "editor/zuddrawscene.h"
#include "items/gallerypaths.h"
#include "project/panelmodelinfo.h"
#include "project/projectsettings.h"
#include "scene_fixture.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Foreground and background differ by 180 in both red and blue, so a colour tolerance of 12 or 20
// cannot take one for the other. Their greens are only 10 apart and tell nothing.
const QColor kBack(200, 30, 40);
const QColor kFore(20, 40, 220);
const QColor kView(0, 255, 0); // what the view shows where nothing is drawn

// Source and target rectangles are equal and start at the origin, so pixel (x, y) is scene point
// (x, y) at scale one. The image is filled with kView first, so a pixel that still has it was not
// painted by the scene.
QImage render(ZudDrawScene& scene, const QSize& size = QSize(120, 80))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(kView);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, size.width(), size.height()),
        QRectF(0, 0, size.width(), size.height()));
    return image;
}

// Compares each colour channel by itself, with the limit included, and leaves out alpha. Against
// kBack a red of 212 passes and 213 does not.
bool near(const QColor& a, const QColor& b, int tolerance = 12)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

// Writes the background fields directly, without the property dialogs. What a style means depends
// on the kind: 0 is a solid fill for a screen (kind 0) but transparent for a keyboard (kind 2).
// Mode 1 asks for a picture, and the caller then sets its source and name.
void setup(ZudDrawScene& scene, qint8 kind, int mode, int style, const QRectF& rect)
{
    scene.m_sceneKind = kind;
    scene.m_backMode = mode;
    scene.m_backStyle = style;
    scene.m_backColor = kBack;
    scene.m_foreColor = kFore;
    scene.setSceneRect(rect);
}

} // namespace

// Qt Test runs the slots in the order they are declared, and a slot ending in _data supplies the
// rows for the slot of the same name. The tests share one main window, so a picture entered in its
// session is taken out again by the test that added it.
class TestSceneBackground : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void colourFills_data();
    void colourFills();
    void radialGradient();
    void emptySceneDrawsOnlyOutline();
    void libraryPicture();
    void unknownPictureDrawsFill();
    void oldPicturePaths_data();
    void oldPicturePaths();
    void logoSceneWithoutLogo();
    void appliedPropertiesShowTheirBackground_data();
    void appliedPropertiesShowTheirBackground();
    void newProjectScreenTakesAGradient();

private:
    // Owned here and deleted after the window. QTemporaryDir removes its folder when destroyed.
    QTemporaryDir* m_home = nullptr;
    MainWindow* m_window = nullptr;
};

void TestSceneBackground::initTestCase()
{
    m_home = new QTemporaryDir;
    // Set before the main window is built, so its constructor already runs with the temporary
    // folder in the environment.
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    bEnglishUi = 1;
    Prompter::reset();
    m_window = new MainWindow;
}

void TestSceneBackground::cleanupTestCase()
{
    delete m_window;
    delete m_home;
}

void TestSceneBackground::colourFills_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("style");
    QTest::addColumn<QColor>("left");
    QTest::addColumn<QColor>("right");
    QTest::newRow("screen solid") << 0 << 0 << kBack << kBack;
    // Keyboards number their styles one higher here than screens do: 0 lets the view show through
    // and 1 is the solid fill.
    QTest::newRow("keyboard transparent") << 2 << 0 << kView << kView;
    QTest::newRow("keyboard solid") << 2 << 1 << kBack << kBack;
    QTest::newRow("screen horizontal") << 0 << 1 << kFore << kBack;
    // The symmetrical gradient has the foreground at both edges, so left and right expect the same
    // colour. The middle is not sampled.
    QTest::newRow("window horizontal symmetry") << 1 << 2 << kFore << kFore;
}

void TestSceneBackground::colourFills()
{
    QFETCH(int, kind);
    QFETCH(int, style);
    QFETCH(QColor, left);
    QFETCH(QColor, right);
    ZudDrawScene scene;
    setup(scene, qint8(kind), 0, style, QRectF(0, 0, 120, 80));
    const QImage image = render(scene);
    // Samples lie two pixels in from either side, clear of an outline on the border. A linear
    // blend over 120 pixels changes red by 1.5 per pixel, so at this distance it is off by about
    // 4, well within the tolerance of 12.
    QVERIFY2(near(image.pixelColor(2, 40), left), qPrintable(image.pixelColor(2, 40).name()));
    QVERIFY2(near(image.pixelColor(117, 40), right), qPrintable(image.pixelColor(117, 40).name()));
}

void TestSceneBackground::radialGradient()
{
    // A window's style 11 is the hub and spoke: back at the centre, fore at
    // half the width from it.
    ZudDrawScene scene;
    setup(scene, 1, 0, 11, QRectF(0, 0, 120, 80));
    const QImage image = render(scene);
    QVERIFY(near(image.pixelColor(60, 40), kBack, 20));
    // The corner sample is about 69 from the centre (60, 40), beyond the radius of 60, so it must
    // already show the end colour of the gradient.
    QVERIFY(near(image.pixelColor(2, 2), kFore, 20));
}

void TestSceneBackground::emptySceneDrawsOnlyOutline()
{
    ZudDrawScene scene;
    // The rectangle has no width but does have a height, from y 10 to 60. The pixel checked at
    // (40, 40) is level with it and to its right, so a fill that ignored the empty width would
    // show there.
    setup(scene, 0, 0, 0, QRectF(10, 10, 0, 50));
    QPainter* none = nullptr;
    scene.applyBackgroundBrush(none); // no painter: nothing happens
    const QImage image = render(scene);
    QCOMPARE(image.pixelColor(40, 40), kView);
}

void TestSceneBackground::libraryPicture()
{
    // A picture of one colour gives the same pixels whether it is stretched, tiled or centred over
    // the sample point, so the check does not depend on the layout.
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(QColor(10, 200, 10));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    PicLibInfo info { "abcdefghijklmnop", "p.png", "PNG", 4, 4, png };
    // The entry goes into the table of used pictures under the name the scene will ask for. The
    // library map itself is not filled here.
    m_window->session().pictureUses().insert(info.sName, PictureResource { info, 1 });
    ZudDrawScene scene;
    setup(scene, 0, 1, 0, QRectF(0, 0, 120, 80));
    scene.m_backPictureSource = 0;
    scene.m_backPicture = info.sName;
    const QImage image = render(scene);
    QVERIFY(near(image.pixelColor(60, 40), QColor(10, 200, 10)));
    // Framed by a black outline.
    QVERIFY(near(image.pixelColor(0, 40), Qt::black, 60));
    m_window->session().pictureUses().remove(info.sName);
}

void TestSceneBackground::unknownPictureDrawsFill()
{
    ZudDrawScene scene;
    setup(scene, 0, 1, 0, QRectF(0, 0, 120, 80));
    scene.m_backPictureSource = 0;
    // The name has 16 characters like the library names used in these tests, so it fails by being
    // absent and not by its shape.
    scene.m_backPicture = QStringLiteral("notinthelibrary0");
    QVERIFY(near(render(scene).pixelColor(60, 40), kBack));
    // A gallery path outside the gallery folders is never read: it draws
    // the stand-in, as one this installation lacks does.
    scene.m_backPictureSource = 1;
    scene.m_backPicture = QStringLiteral("/etc/passwd");
    const QImage outside = render(scene);
    scene.m_backPicture = GalleryPaths::kDefaultSwitchPicture;
    // The whole images are compared, so the outside path must give exactly what the default
    // gallery path gives. The next check rules out that both simply left the centre unpainted.
    QCOMPARE(outside, render(scene));
    QVERIFY(outside.pixelColor(60, 40) != kView);
}

// Files older than version 115 name the background by a picture file's
// path: a file of the galleries enters the project's library; any other
// path is never read and stays as stored, and the screen shows its fill.
void TestSceneBackground::oldPicturePaths_data()
{
    QTest::addColumn<QString>("stored"); // %1: a folder outside the program folder
    QTest::addColumn<bool>("imported");
    // The folder C:\Old need not exist: the part from Picture onwards is what the test recreates
    // under its own program folder.
    QTest::newRow("gallery file") << "C:\\Old\\Picture\\backs\\green.png" << true;
    QTest::newRow("outside the galleries") << "%1/green.png" << false;
    // The path has the right form but the test never creates this file, so there is nothing to
    // import.
    QTest::newRow("gallery file gone") << "C:\\Old\\Picture\\backs\\gone.png" << false;
}

void TestSceneBackground::oldPicturePaths()
{
    QFETCH(QString, stored);
    QFETCH(bool, imported);
    const QColor green(10, 200, 10);
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(green);
    QTemporaryDir program;
    QTemporaryDir outside;
    QVERIFY(QDir(program.path()).mkpath(QStringLiteral("Picture/backs")));
    QVERIFY(picture.save(program.filePath(QStringLiteral("Picture/backs/green.png"))));
    QVERIFY(picture.save(outside.filePath(QStringLiteral("green.png"))));
    ZudDrawScene scene;
    setup(scene, 0, 1, 0, QRectF(0, 0, 120, 80));
    // Only the middle row holds %1. For the other rows arg() finds no place marker and returns the
    // text unchanged, with a warning from Qt.
    scene.m_backPicture = stored.arg(outside.path());
    const QByteArray bytes = SceneFixture::sceneBytes(&scene, 114);
    const auto before = m_window->session().pictures().size();

    // The override covers just the read. It is reset before the first check after it, because a
    // failed check returns at once and would leave later tests with a deleted program folder.
    AppPaths::setProgramDirOverride(program.path());
    ZudDrawScene back;
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    readSceneAlt(in, &back, 114, 2);
    AppPaths::setProgramDirOverride(QString());
    QCOMPARE(in.status(), QDataStream::Ok);
    QCOMPARE(back.m_backPictureSource, 0);
    if (imported) {
        // On import the stored path is replaced by the name of a library entry, so the field
        // itself must now be a key of the map.
        QVERIFY(m_window->session().pictures().contains(back.m_backPicture));
        QVERIFY(near(render(back).pixelColor(60, 40), green));
    } else {
        QCOMPARE(back.m_backPicture, scene.m_backPicture);
        QCOMPARE(m_window->session().pictures().size(), before);
        QVERIFY(near(render(back).pixelColor(60, 40), kBack));
    }
}

void TestSceneBackground::logoSceneWithoutLogo()
{
    if (!m_window->session().settings())
        QSKIP("the main window holds no project settings");
    // Without start images a logo scene with picture source 4 has nothing to show. Both the edge
    // and the centre must stay unpainted, so neither an outline nor the fill colour may stand in.
    m_window->session().settings()->startImages.clear();
    ZudDrawScene scene;
    setup(scene, 3, 1, 1, QRectF(0, 0, 120, 80));
    scene.m_backPictureSource = 4;
    const QImage image = render(scene);
    QCOMPARE(image.pixelColor(0, 40), kView);
    QCOMPARE(image.pixelColor(60, 40), kView);
}

void TestSceneBackground::appliedPropertiesShowTheirBackground_data()
{
    QTest::addColumn<bool>("window");
    QTest::addColumn<bool>("picture");
    QTest::addColumn<bool>("grid");
    for (bool window : { false, true }) {
        for (bool picture : { false, true }) {
            for (bool grid : { false, true })
                QTest::addRow("%s, %s, grid %s", window ? "window" : "screen",
                    picture ? "library picture" : "gradient", grid ? "on" : "off")
                    << window << picture << grid;
        }
    }
}

void TestSceneBackground::appliedPropertiesShowTheirBackground()
{
    // What the screen or window dialog stores is what the editor and the
    // compile's screen picture show: a gradient or a picture, not a fill
    // of the background colour over it; the grid stays as it was.
    QFETCH(bool, window);
    QFETCH(bool, picture);
    QFETCH(bool, grid);
    const QColor green(10, 200, 10);
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(green);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    PicLibInfo info { "qrstuvwxyzabcdef", "g.png", "PNG", 4, 4, png };
    m_window->session().pictureUses().insert(info.sName, PictureResource { info, 1 });
    ZudDrawScene scene;
    setup(scene, qint8(window ? 1 : 0), 0, 0, QRectF(0, 0, 120, 80));
    // The grid is set before the form is written, so the last check can tell whether writing the
    // form kept it.
    myGraphicsView::applyGrid(&scene, grid);
    SceneForm form;
    form.name = QStringLiteral("S");
    form.backColor = kBack;
    form.foreColor = kFore;
    if (picture) {
        form.backMode = 1;
        form.pictureSource = 0;
        form.pictureName = info.sName;
    } else {
        form.pattern = 1; // horizontal: fore on the left, back on the right
    }
    window ? writeWindowForm(&scene, form) : writeScreenForm(&scene, form);
    const QImage shown = render(scene);
    // Removed straight after rendering, ahead of the checks, since a failed check returns from the
    // function and would leave the entry in the shared session.
    m_window->session().pictureUses().remove(info.sName);
    // With the grid on its dots lie over what is shown.
    if (!grid) {
        QVERIFY2(near(shown.pixelColor(3, 40), picture ? green : kFore),
            qPrintable(shown.pixelColor(3, 40).name()));
        QVERIFY2(near(shown.pixelColor(117, 40), picture ? green : kBack),
            qPrintable(shown.pixelColor(117, 40).name()));
    }
    // The grid lives in the scene's background brush. With the grid off the brush must be empty,
    // as a solid one would cover the gradient or picture.
    QCOMPARE(scene.backgroundBrush().style(), grid ? Qt::Dense7Pattern : Qt::NoBrush);
}

void TestSceneBackground::newProjectScreenTakesAGradient()
{
    // A new project's first screen, given a gradient in its properties,
    // shows the gradient rather than its background colour all over.
    const auto& models = ZUDModelProvide::models()->modelMap();
    if (models.isEmpty() || !m_window->session().settings())
        QSKIP("no panel model catalogue");
    MainWindow w;
    // firstKey() needs a map that is not empty, which the skip above ensures. The model is chosen
    // before editing starts.
    w.session().settings()->sPanelModel = models.firstKey();
    ProjectCommands::startEditing(w, QStringLiteral("Main"));
    QVERIFY(!w.session().scenes().isEmpty());
    ZudDrawScene* scene = w.session().scenes().first();
    SceneForm form;
    form.name = QStringLiteral("Main");
    form.backColor = kBack;
    form.foreColor = kFore;
    form.pattern = 1;
    writeScreenForm(scene, form);
    // The size comes from the panel model, so sample points are worked out from it. For 800 by 480
    // they are (3, 240) and (796, 240), each three pixels in from the edge pixel.
    const QRectF r = scene->m_sceneRect;
    const QImage shown = render(*scene, r.size().toSize());
    const int y = int(r.height() / 2);
    QVERIFY2(near(shown.pixelColor(3, y), kFore), qPrintable(shown.pixelColor(3, y).name()));
    QVERIFY2(near(shown.pixelColor(int(r.width()) - 4, y), kBack),
        qPrintable(shown.pixelColor(int(r.width()) - 4, y).name()));
}

QTEST_MAIN(TestSceneBackground)
#include "tst_scenebackground.moc"
