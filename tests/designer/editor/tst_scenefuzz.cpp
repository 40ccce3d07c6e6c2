// Damaged scene streams: every truncation and random byte damage give an
// error or a clean read, never a crash, and a refused stream leaves the
// scene exactly as it was.
#include "base/projectstream.h"
#include "editor/zuddrawscene.h"
#include "scene_fixture.h"

#include <QRandomGenerator>
#include <QtTest>

using namespace SceneFixture;

namespace {

// The target scene holds one item and a name before each read.
struct Target
{
    // The snapshot has to be taken last, after the name and the item are in place. Both then count
    // as content that a refused read must not touch.
    Target()
    {
        scene.m_name = QStringLiteral("keep");
        scene.addSceneItem(makeShape(ItemIds::RectType), 1);
        before = sceneBytes(&scene);
    }
    // Comparing the serialised form covers what the writer stores, and the script list is checked
    // on its own. No script is ever added to a target, so an entry there can only come from the
    // read.
    bool unchanged() { return sceneBytes(&scene) == before && scene.m_scripts.isEmpty(); }
    ZudDrawScene scene;
    QByteArray before;
};

// The return value is the stream status alone, so a reader reports damage by setting that status.
// The stream is prepared before the first read, in the same way as the streams written in this
// file.
bool readAlt(const QByteArray& bytes, ZudDrawScene* scene)
{
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    readSceneAlt(in, scene, 123, 1);
    return in.status() == QDataStream::Ok;
}

// The scene is both the reader and the target. The streams passed here are written with version
// 113, those for readAlt with 123.
bool readLibrary(const QByteArray& bytes, ZudDrawScene* scene)
{
    QDataStream in(bytes);
    ProjectStream::prepare(in);
    scene->readScene(in, scene);
    return in.status() == QDataStream::Ok;
}

QByteArray everything(int version)
{
    ZudDrawScene scene;
    setAttributes(&scene);
    addEveryShape(&scene);
    return sceneBytes(&scene, version);
}

} // namespace

class TestSceneFuzz : public QObject
{
    Q_OBJECT
private slots:
    void truncatedStreamsAreRefused();
    void badCountsAndCodes_data();
    void badCountsAndCodes();
    void damagedBytesNeverCrash();
};

void TestSceneFuzz::truncatedStreamsAreRefused()
{
    const QByteArray whole = everything(123);
    // Starts at 0, the empty stream, and stops one byte short of the whole. Each cut gets a fresh
    // target, so one failure cannot hide in the state left by another.
    for (int cut = 0; cut < whole.size(); ++cut) {
        Target target;
        QVERIFY2(!readAlt(whole.left(cut), &target.scene), qPrintable(QString::number(cut)));
        QVERIFY2(target.unchanged(), qPrintable(QString::number(cut)));
    }
    Target target;
    // The uncut stream must be accepted; otherwise the loop would also pass with a reader that
    // refuses everything.
    QVERIFY(readAlt(whole, &target.scene));
}

void TestSceneFuzz::badCountsAndCodes_data()
{
    QTest::addColumn<QByteArray>("tail"); // what follows the empty header
    // Each tail is written through a stream prepared like the readers' streams, so the numbers
    // have the layout the readers expect.
    const auto bytes = [](const std::function<void(QDataStream&)>& write) {
        QByteArray b;
        QDataStream s(&b, QIODevice::WriteOnly);
        ProjectStream::prepare(s);
        write(s);
        return b;
    };
    QTest::newRow("negative item count") << bytes([](QDataStream& s) { s << qint32(-1); });
    QTest::newRow("huge item count") << bytes([](QDataStream& s) { s << qint32(0x7fffffff); });
    // Three items are announced and none follow, so the reader meets the end of the stream while
    // it still expects items.
    QTest::newRow("count beyond items") << bytes([](QDataStream& s) { s << qint32(3); });
    QTest::newRow("unknown code") << bytes(
        [](QDataStream& s) { s << qint32(1) << true << qint32(4242); });
    QTest::newRow("marker code") << bytes(
        [](QDataStream& s) { s << qint32(1) << true << qint32(66535); });
    QTest::newRow("unregistered control")
        << bytes([](QDataStream& s) { s << qint32(1) << true << qint32(22) << qint32(0); });
}

void TestSceneFuzz::badCountsAndCodes()
{
    QFETCH(QByteArray, tail);
    ZudDrawScene empty;
    // An empty scene ends with its item count, a qint32. Cutting those 4 bytes lets the tail
    // supply its own count: for the first row the header is followed directly by -1.
    const QByteArray head = sceneBytes(&empty).chopped(4);
    Target target;
    QVERIFY(!readAlt(head + tail, &target.scene));
    QVERIFY(target.unchanged());
    Target library;
    QVERIFY(!readLibrary(sceneBytes(&empty, 113).chopped(4) + tail, &library.scene));
    QVERIFY(library.unchanged());
}

void TestSceneFuzz::damagedBytesNeverCrash()
{
    // A short run in CTest; PW_FUZZ_ROUNDS asks for a longer one by hand.
    const QByteArray whole = everything(123);
    const QByteArray library = everything(113);
    // An unset variable reads as 0 and gives 2 rounds; values below 2 have no effect.
    const int rounds = qMax(2, qEnvironmentVariableIntValue("PW_FUZZ_ROUNDS"));
    // The fixed seed gives the same damage in every run, so a failure can be repeated.
    QRandomGenerator random(20240611);
    int refused = 0, reads = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int at = 0; at < whole.size(); at += 5) {
            QByteArray damaged = whole;
            // One to three bytes are overwritten: the one at the loop position, then up to two at
            // random places. A random value may equal the old byte, so an accepted stream is not a
            // failure; only a refused one has something to prove.
            const int flips = 1 + int(random.bounded(3));
            damaged[at] = char(random.bounded(256));
            for (int f = 1; f < flips; ++f)
                damaged[int(random.bounded(damaged.size()))] = char(random.bounded(256));
            Target target;
            ++reads;
            if (!readAlt(damaged, &target.scene)) {
                ++refused;
                QVERIFY(target.unchanged());
            }
            // The library stream has its own length, so positions beyond its end are skipped.
            // These reads are not part of the printed totals.
            if (at < library.size()) {
                QByteArray page = library;
                page[at] = char(random.bounded(256));
                Target pageTarget;
                if (!readLibrary(page, &pageTarget.scene))
                    QVERIFY(pageTarget.unchanged());
            }
        }
    }
    QVERIFY(reads > 0);
    qInfo("%d of %d damaged streams refused", refused, reads);
}

QTEST_MAIN(TestSceneFuzz)
#include "tst_scenefuzz.moc"
