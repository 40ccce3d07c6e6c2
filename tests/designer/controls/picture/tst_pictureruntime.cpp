// A screen with a picture display, a GIF display and an animation, compiled
// and run by the panel runtime: a button writes the local word that picks
// the display's picture, the GIF steps its frames as the clock moves on, and
// the animation is part of the screen's background.
#include "base/uilanguage.h"
#include "controls/animation/animationitem.h"
#include "controls/gif/gifitem.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/picture/imageitem.h"
#include "editor/zuddrawscene.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "shared/libraryhost_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

// setDefault runs first and the text is filled in after it, so the address ends up with the text
// given here.
AddrInfo local(const char* text, bool word)
{
    AddrInfo a;
    a.setDefault(word);
    a.sText = QString::fromLatin1(text);
    return a;
}

// QColor built from a QRgb drops the alpha byte, so the callers compare opaque colours.
QColor pixel(int x, int y)
{
    return QColor(QRgb(rt_test_pixel(x, y)));
}

// Near enough: the panel keeps 16 bits per pixel.
bool near(const QColor& a, const QColor& b)
{
    // Each channel may be off by up to 11; 12 already fails. The colours used here differ by 255
    // in at least two channels, so one pixel cannot pass for two of them.
    return qAbs(a.red() - b.red()) < 12 && qAbs(a.green() - b.green()) < 12
        && qAbs(a.blue() - b.blue()) < 12;
}

} // namespace

// The one test builds a screen by hand, compiles and starts it, checks the compiled records, then
// drives the runtime through the rt_test calls and reads the result back as pixels and a local
// word.
class TestPictureRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    // QtTest calls this after a test function even when a QVERIFY has left it early, so a started
    // runtime does not stay behind.
    void cleanup() { rt_test_stop(); }

    void picturesFollowTheWordAndTheClock()
    {
        LibraryHost::Host host;
        // The controls below refer to these pictures by name, so "red", "green" and "anim" must
        // stay the same in both places.
        host.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        host.add("green", "PNG", LibraryHost::png({ 8, 8 }, Qt::green), { 8, 8 });
        host.add("anim", "GIF", LibraryHost::frames({ 8, 8 }, { Qt::red, Qt::green, Qt::blue }),
            { 8, 8 });

        auto* scene = mainScene();
        QVector<ZudDrawScene*> scenes { scene };

        auto* image = new ImageItem;
        image->addToGroup(new QRectItem(QRectF(0, 0, 80, 60), nullptr));
        image->multiPicture = 1;
        image->switchMode = 2;
        // The button further down writes this same LW10; the shared address is the only link
        // between the press and the picture.
        image->monitorAddress = local("LW10", true);
        image->stateCount = 2;
        // The states end in 0 and 1, the two values the word takes in this test: red is expected
        // before the press and green after it.
        image->states = { PictureState { "0", "red", 0, 0 }, PictureState { "1", "green", 0, 1 } };
        image->setStateAndLanguage(0, 0);
        // The 80 by 60 body then covers x 100 to 180 and y 100 to 160, which puts the sampled
        // pixel 140, 130 in its middle. The GIF (340, 130) and the animation (530, 320) are
        // sampled in their middles too.
        image->setPos(100, 100);
        scene->addSceneItem(image, 1);

        auto* gif = new QStaticPictureItem;
        gif->addToGroup(new QPixmapItem(QPixmap(80, 60), QSize(80, 60)));
        gif->pictureName = QStringLiteral("anim");
        gif->setStateAndLanguage(0, 0);
        gif->setPos(300, 100);
        scene->addSceneItem(gif, 2);

        auto* cartoon = new AnimationItem;
        // The pixmap goes into a group named mMain and that group into the animation; it is not a
        // direct child.
        auto* main = new QItemGroup;
        QPixmap blue(60, 40);
        blue.fill(Qt::blue);
        main->addToGroup(new QPixmapItem(blue, QSize(60, 40)));
        main->setData(ItemIds::NameKey, QStringLiteral("mMain"));
        cartoon->addToGroup(main);
        cartoon->setPos(500, 300);
        scene->addSceneItem(cartoon, 3);

        auto* button = new MfBtnItem;
        button->createDefaultAppearance();
        MfBtnOperation word;
        word.kind = MfBtnOperation::Word;
        word.wordAddress = local("LW10", true);
        word.wordAction = 2;
        word.dataType = 1;
        word.value = 1;
        button->operations = { word };
        button->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(90, 90, 90) } };
        button->setStateAndLanguage(0, 0);
        button->setPos(100, 300);
        scene->addSceneItem(button, 4);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, scenes, 1));
        // Three records: the animation is painted into the background.
        QFile records(dir.filePath("compile/ControlPara.dat"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        QSet<int> kinds;
        const QByteArray r = records.readAll();
        // Records are 640 bytes long with the kind in the first byte. A file of 1920 bytes is read
        // at 0, 640 and 1280; a shorter tail is left out.
        for (int at = 0; at + 640 <= r.size(); at += 640)
            kinds << quint8(r.at(at));
        QVERIFY(kinds.contains(15) && kinds.contains(34) && kinds.contains(38));
        QVERIFY(!kinds.contains(22));

        rt_test_advance(500);
        QVERIFY2(near(pixel(140, 130), Qt::red), qPrintable(pixel(140, 130).name()));
        QVERIFY2(near(pixel(530, 320), Qt::blue), qPrintable(pixel(530, 320).name()));

        // The press is held while the clock moves on, then released, and the clock moves again
        // before the word and the picture are read.
        rt_test_press(130, 320);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(500);
        QCOMPARE(int(rt_test_local_word(10)), 1);
        QVERIFY2(near(pixel(140, 130), Qt::green), qPrintable(pixel(140, 130).name()));

        // Every frame comes round as the clock moves on.
        QSet<QRgb> seen;
        // At most 60 steps of 50, so 3000 on the clock, and fewer once all three colours are seen.
        // A repeated frame adds nothing to the set.
        for (int step = 0; step < 60 && seen.size() < 3; ++step) {
            rt_test_advance(50);
            const QColor c = pixel(340, 130);
            for (const QColor& frame : { QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue) })
                if (near(c, frame))
                    seen << frame.rgb();
        }
        QCOMPARE(seen.size(), 3);
    }
};

QTEST_MAIN(TestPictureRuntime)
#include "tst_pictureruntime.moc"
