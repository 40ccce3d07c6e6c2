// A move track compiled and run by the panel runtime: a button writes the
// local word, and the picture travels along its track by the value.
#include "base/uilanguage.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/movetrack/movetrackitem.h"
#include "editor/zuddrawscene.h"
#include "items/itemhandle.h"
#include "shared/libraryhost_fixture.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

AddrInfo local(const char* text)
{
    AddrInfo a;
    a.setDefault(true);
    a.sText = QString::fromLatin1(text);
    return a;
}

bool red(int x, int y)
{
    const QColor c(QRgb(rt_test_pixel(x, y)));
    return c.red() > 200 && c.green() < 40 && c.blue() < 40;
}

// A drag on the panel from one point to another along a row, with a
// release at the end.
void drag(int fromX, int toX, int y)
{
    rt_test_press(fromX, y);
    rt_test_advance(100);
    const int steps = 12;
    for (int i = 1; i <= steps; ++i) {
        rt_test_press(fromX + (toX - fromX) * i / steps, y);
        rt_test_advance(60);
    }
    rt_test_release();
    rt_test_advance(500);
}

// A red 50 x 50 picture on a track of 300 to the right from (100, 100),
// placed by LW10 over the range.
moveTrackItem* addTrack(ZudDrawScene* scene, const QString& minimum, const QString& maximum)
{
    auto* track = new moveTrackItem;
    track->buildDefaultChildren();
    track->attr.picture = { 0, "red", 0, 0, QColor() };
    track->attr.writeAddr = local("LW10");
    track->attr.sWriteAddr = QStringLiteral("LW10");
    track->attr.nMoveDistance = 300;
    track->attr.nDirection = 3;
    track->attr.sMinValue = minimum;
    track->attr.sMaxValue = maximum;
    track->setState(0, 0);
    ItemHandle(track).setItemWidth(50);
    ItemHandle(track).setItemHeight(50);
    track->setPos(100, 100);
    scene->addSceneItem(track, 1);
    return track;
}

} // namespace

class TestMoveTrackRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void pictureFollowsTheWord()
    {
        LibraryHost::Host host;
        host.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        auto* scene = mainScene();

        addTrack(scene, QStringLiteral("0"), QStringLiteral("100"));

        auto* button = new MfBtnItem;
        button->createDefaultAppearance();
        MfBtnOperation op;
        op.kind = MfBtnOperation::Word;
        op.wordAddress = local("LW10");
        op.wordAction = 2;
        op.dataType = 1;
        op.value = 50;
        button->operations = { op };
        button->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(90, 90, 90) } };
        button->setStateAndLanguage(0, 0);
        button->setPos(100, 300);
        scene->addSceneItem(button, 2);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));

        rt_test_advance(500);
        if (!qEnvironmentVariableIsEmpty("PW_SHOT")) {
            QImage frame(800, 480, QImage::Format_RGB32);
            rt_test_copy(reinterpret_cast<quint32*>(frame.bits()), 800, 480);
            frame.save(qEnvironmentVariable("PW_SHOT"));
        }
        QVERIFY(red(125, 125));
        QVERIFY(!red(250, 125));

        rt_test_press(130, 320);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(500);
        QCOMPARE(int(rt_test_local_word(10)), 50);
        // Travel 300 less the picture's width, half of it for 50 of 0..100.
        QVERIFY(red(250, 125));
        QVERIFY(!red(125, 125));
    }

    // A 50-pixel picture on a track of 300 to the right from x 100: it
    // travels 250 pixels over the range, also one that reaches below 0.
    void draggedPictureStaysWhereItWasDragged_data()
    {
        QTest::addColumn<QString>("minimum");
        QTest::addColumn<QString>("maximum");
        QTest::newRow("0 to 100") << "0"
                                  << "100";
        QTest::newRow("-100 to 100") << "-100"
                                     << "100";
        QTest::newRow("the whole signed word") << "-32768"
                                               << "32767";
    }
    void draggedPictureStaysWhereItWasDragged()
    {
        QFETCH(QString, minimum);
        QFETCH(QString, maximum);
        LibraryHost::Host host;
        host.add("red", "PNG", LibraryHost::png({ 8, 8 }, Qt::red), { 8, 8 });
        auto* scene = mainScene();
        addTrack(scene, minimum, maximum);
        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, { scene }, 1));
        rt_test_advance(500);
        auto left = [] {
            for (int x = 90; x < 460; ++x)
                if (red(x, 125))
                    return x;
            return -1;
        };
        const int lo = minimum.toInt(), hi = maximum.toInt();
        const int start = left();
        QVERIFY(start >= 100);

        // To the start of the track: the minimum, and the picture there.
        drag(start + 25, 90, 125);
        QCOMPARE(int(qint16(rt_test_local_word(10))), qint16(lo));
        QCOMPARE(left(), 100);
        // To three fifths of the travel, and the picture follows.
        drag(125, 100 + 25 + 150, 125);
        const int value = qint16(rt_test_local_word(10));
        QVERIFY2(qAbs(value - (lo + (hi - lo) * 3 / 5)) <= (hi - lo) / 100 + 1,
            qPrintable(QString::number(value)));
        QVERIFY2(qAbs(left() - 250) <= 2, qPrintable(QString::number(left())));
    }
};

QTEST_MAIN(TestMoveTrackRuntime)
#include "tst_movetrackruntime.moc"
