// The pictures a screen compile stores for switches and multi-function
// buttons: one per look the panel can show, per language, and a record
// header that locates exactly those pictures.
#include "base/uilanguage.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/picturebook.h"
#include "compiler/screencompiler.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "items/qrectitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Two states in two languages, each state a plain coloured square.
template <typename Item> void twoStates(Item* item, int flicker1)
{
    item->createDefaultAppearance();
    item->statePictures = { StatePicture { 3, QString(), 0, 255, QColor(200, 40, 40) },
        StatePicture { 3, QString(), flicker1, 255, QColor(40, 40, 200) } };
    LanguageText t;
    item->stateTexts = { { t, t }, { t, t } };
    item->setStateAndLanguage(0, 0);
}

// Compiles a screen holding one control in a project of two languages;
// returns the number of pictures counted and the control's record.
int compileOne(ZudDrawScene* scene, QByteArray& record, int languages = 2,
    const QStringList& languageNames = { QStringLiteral("A"), QStringLiteral("B") })
{
    SystemParameters sys;
    sys.sFirstScene = QStringLiteral("Main");
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    settings.nLanguageCount = qint16(languages);
    settings.languageNames = languageNames;
    QVector<ZudDrawScene*> scenes { scene };
    QTemporaryDir dir;
    CompileFolder folder(dir.path());
    if (!folder.ensure())
        return -1;
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    PictureBook book;
    ScreenCompiler screens(ctx, scenes, {}, book);
    const bool ok = screens.compileScene(0);
    const int pictures = screens.pageImageCount();
    QFile f(folder.path("ControlPara.dat"));
    if (!ok || !f.open(QIODevice::ReadOnly))
        return -1;
    record = f.readAll();
    return pictures;
}

// Pictures per language as the panel counts them from a record.
int panelPictures(const QByteArray& r)
{
    const auto byte = [&r](int at) { return int(quint8(r.at(at))); };
    const auto i32 = [&r](int at) { return qFromLittleEndian<qint32>(r.constData() + at); };
    const int blinks = (byte(266) == 1) + (byte(267) == 1);
    if (byte(0) == 38) {
        if (byte(633) == 0)
            return byte(262) == 1 ? 2 : 1;
        if (byte(633) == 1)
            return 2 + (byte(263) == 1) + (byte(262) == 1);
        return int(qint8(r.at(636)));
    }
    switch (qFromLittleEndian<qint16>(r.constData() + 262)) {
    case 0:
    case 2:
        return i32(388) == 1 ? 2 + blinks : byte(266) == 1 ? 2 : 1;
    case 1:
        return byte(259) ? 2 + blinks : byte(266) == 1 ? 2 : 1;
    case 3:
        return byte(266) == 1 ? 2 : 1;
    case 4:
        return i32(388) == 1 ? 2 + blinks : qMax(1, i32(400));
    default:
        return qMax(1, i32(272));
    }
}

} // namespace

class TestSwitchPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }

    void picturesAgreeWithRecord_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("monitor");
        QTest::addColumn<int>("flicker1");
        QTest::addColumn<bool>("sameText");
        QTest::addColumn<bool>("press");
        QTest::addColumn<int>("pictures");
        // Switches: kind 10.
        QTest::newRow("multi-state") << 10 << 5 << 0 << 0 << false << false << 4;
        QTest::newRow("multi-state, one text") << 10 << 5 << 0 << 0 << true << false << 2;
        QTest::newRow("bit lamp") << 10 << 0 << 1 << 0 << false << false << 4;
        QTest::newRow("bit lamp, state 1 flickers") << 10 << 0 << 1 << 2 << false << false << 6;
        QTest::newRow("bit, unmonitored") << 10 << 0 << 0 << 0 << false << false << 2;
        QTest::newRow("word, pressed look") << 10 << 1 << 0 << 0 << false << true << 4;
        QTest::newRow("word, no pressed look") << 10 << 1 << 0 << 0 << false << false << 2;
        QTest::newRow("indicator of a word") << 10 << 4 << 2 << 0 << false << false << 4;
        // Multi-function buttons: kind 38; only flicker 1 adds a picture.
        QTest::newRow("button, pressed look") << 38 << 0 << 0 << 0 << false << true << 4;
        QTest::newRow("button, flickering") << 38 << 0 << 0 << 1 << false << true << 6;
        QTest::newRow("button, flicker 2") << 38 << 0 << 0 << 2 << false << true << 4;
        QTest::newRow("button, plain") << 38 << 0 << 0 << 0 << false << false << 2;
        QTest::newRow("button, one text") << 38 << 0 << 0 << 0 << true << true << 2;
        QTest::newRow("button, flickering, one text") << 38 << 0 << 0 << 1 << true << true << 3;
    }

    void picturesAgreeWithRecord()
    {
        QFETCH(int, kind);
        QFETCH(int, mode);
        QFETCH(int, monitor);
        QFETCH(int, flicker1);
        QFETCH(bool, sameText);
        QFETCH(bool, press);
        QFETCH(int, pictures);
        StatedControl* item = nullptr;
        if (kind == 10) {
            auto* sw = new SwitchItem;
            twoStates(sw, flicker1);
            sw->mode = mode;
            sw->multiState.stateCount = 2;
            sw->stateMonitor.monitorMode = monitor;
            sw->stateMonitor.stateCount = 2;
            item = sw;
        } else {
            auto* button = new MfBtnItem;
            twoStates(button, flicker1);
            item = button;
        }
        item->sameTextAllLanguages = sameText;
        item->pressEffect = press;
        item->setPos(100, 100);
        // The editor shows state 1 in language 1; the compile gives it back.
        item->setStateAndLanguage(1, 1);
        const int shownState = item->currentState();
        ZudDrawScene scene;
        scene.m_name = QStringLiteral("Main");
        scene.m_number = QStringLiteral("0");
        scene.setSceneRect(0, 0, 800, 480);
        scene.addSceneItem(item, 1);
        const QRectF rect = item->sceneBoundingRect();
        QByteArray record;
        QCOMPARE(compileOne(&scene, record), pictures);
        QCOMPARE(record.size(), 640);
        QCOMPARE(int(quint8(record.at(0))), kind);
        // The frame's outline paints one pixel past the rectangle on the
        // right and below; the pictures keep it and the record says so.
        const int width = qFromLittleEndian<quint16>(record.constData() + 8);
        const int height = qFromLittleEndian<quint16>(record.constData() + 10);
        QCOMPARE(width, int(rect.width() + 0.5) + 1);
        QCOMPARE(height, int(rect.height() + 0.5) + 1);
        const quint32 one = quint32(width * height * 2);
        QCOMPARE(qFromLittleEndian<quint32>(record.constData() + 12), 0u);
        QCOMPARE(qFromLittleEndian<quint32>(record.constData() + 16), one * quint32(pictures));
        // The panel divides the block by what the record says.
        QCOMPARE(panelPictures(record) * (sameText ? 1 : 2), pictures);
        // The one-text flag the panel reads to divide the block by languages.
        QCOMPARE(int(record.at(kind == 10 ? 444 : 261)), sameText ? 1 : 0);
        QCOMPARE(item->stateIndex, shownState);
    }

    // The record's language count is the one the pictures follow, the
    // count the panel is told, even when the name list disagrees: a language
    // switch to the third of three languages stays as it is.
    void languageCountOfRecordAndPictures()
    {
        auto* sw = new SwitchItem;
        twoStates(sw, 0);
        sw->mode = SwitchItem::Function;
        sw->functionOperation.functionCode = 13;
        sw->functionOperation.variant = 2;
        ZudDrawScene scene;
        scene.m_name = QStringLiteral("Main");
        scene.m_number = QStringLiteral("0");
        scene.setSceneRect(0, 0, 800, 480);
        scene.addSceneItem(sw, 1);
        QByteArray record;
        QCOMPARE(compileOne(&scene, record, 3, { "A", "B" }), 3);
        QCOMPARE(qFromLittleEndian<qint32>(record.constData() + 284), 2);
    }

    // A control inside a group changes its look in place: the new picture
    // and the text stay the control's children, the group keeps its own.
    void nestedControlShowsItsStates_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("source");
        QTest::newRow("switch, colour") << 10 << 3;
        QTest::newRow("switch, gallery picture") << 10 << 1;
        QTest::newRow("button, colour") << 38 << 3;
        QTest::newRow("button, gallery picture") << 38 << 1;
    }

    void nestedControlShowsItsStates()
    {
        QFETCH(int, kind);
        QFETCH(int, source);
        StatedControl* c = nullptr;
        if (kind == 10) {
            auto* sw = new SwitchItem;
            twoStates(sw, 0);
            c = sw;
        } else {
            auto* button = new MfBtnItem;
            twoStates(button, 0);
            c = button;
        }
        c->stateMonitor.monitorMode = 1;
        c->statePictures[1].source = source;
        c->statePictures[1].pictureName = StatedControl::kOnPicture;
        c->setPos(100, 60);
        ZudDrawScene scene;
        scene.setSceneRect(0, 0, 800, 480);
        auto* outer = new QItemGroup;
        outer->addToGroup(c);
        auto* other = new QRectItem(QRectF(0, 0, 30, 30), nullptr);
        other->setPos(10, 10);
        outer->addToGroup(other);
        scene.addItem(outer);
        outer->setPos(40, 20);
        // A resized group scales its members.
        outer->setTransform(QTransform::fromScale(2, 1.5));
        const QRectF before = c->sceneBoundingRect();
        const int sceneItems = scene.items().size();
        c->setState(1, 0);
        QCOMPARE(c->currentState(), 1);
        QGraphicsItem* picture = c->pictureItem();
        QVERIFY(picture && picture != c->textItem());
        QCOMPARE(picture->parentItem(), c);
        QCOMPARE(c->textItem()->parentItem(), c);
        QVERIFY(c->childItems().indexOf(c->textItem()) > c->childItems().indexOf(picture));
        QCOMPARE(outer->childItems(), QList<QGraphicsItem*>({ c, other }));
        QCOMPARE(scene.items().size(), sceneItems);
        QVERIFY(before.contains(picture->sceneBoundingRect()));
        // Fills the control up to its inset, in the group's scale too.
        QVERIFY(picture->sceneBoundingRect().width() > before.width() * 0.97);
        QVERIFY(picture->sceneBoundingRect().height() > before.height() * 0.97);
        QCOMPARE(c->sceneBoundingRect(), before);
        // Refreshing the group leaves the control in its own state.
        outer->setState(0, 0);
        QCOMPARE(c->currentState(), 1);
    }
};

QTEST_MAIN(TestSwitchPictures)
#include "tst_switchpictures.moc"
