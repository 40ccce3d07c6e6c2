// A screen with a bit switch and a multi-function button, compiled and run
// by the panel runtime: pressing them sets the panel's own bits and words.
#include "base/uilanguage.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "shared/panelrun_fixture.h"

#include <rt_testapi.h>

#include <QTemporaryDir>
#include <QtTest>

using namespace PanelRun;

namespace {

AddrInfo local(const char* text, bool word)
{
    AddrInfo a;
    a.setDefault(word);
    a.sText = QString::fromLatin1(text);
    return a;
}

// One state in one language, drawn as a plain coloured square.
template <typename Item> void plainLook(Item* item, const QColor& colour)
{
    item->statePictures = { StatePicture { 3, QString(), 0, 255, colour } };
    LanguageText t;
    t.text = QStringLiteral("Go");
    item->stateTexts = { { t } };
    item->setStateAndLanguage(0, 0);
}

} // namespace

class TestSwitchRuntime : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { bEnglishUi = 1; }
    void cleanup() { rt_test_stop(); }

    void pressesSetLocalBitsAndWords()
    {
        auto* scene = mainScene();
        QVector<ZudDrawScene*> scenes { scene };

        auto* sw = new SwitchItem;
        sw->createDefaultAppearance();
        BitOperation bit;
        bit.address = local("LB5", false);
        bit.action = 0;
        sw->setBitOperation(bit);
        sw->stateMonitor.monitorMode = 0;
        sw->stateMonitor.stateCount = 1;
        plainLook(sw, QColor(200, 40, 40));
        sw->setPos(100, 100);
        scene->addSceneItem(sw, 1);

        auto* button = new MfBtnItem;
        button->createDefaultAppearance();
        MfBtnOperation coil;
        coil.kind = MfBtnOperation::Coil;
        coil.bitAddress = local("LB7", false);
        coil.coilAction = 1;
        MfBtnOperation word;
        word.kind = MfBtnOperation::Word;
        word.wordAddress = local("LW10", true);
        word.wordAction = 2;
        word.dataType = 3;
        word.value = 1234;
        button->operations = { coil, word };
        plainLook(button, QColor(40, 40, 200));
        button->setPos(400, 100);
        scene->addSceneItem(button, 2);

        QTemporaryDir dir;
        QVERIFY(compileAndStart(dir, scenes, 1));
        rt_test_advance(500);
        QCOMPARE(int(rt_test_local_bit(5)), 0);
        QCOMPARE(int(rt_test_local_word(10)), 0);

        rt_test_press(150, 150);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(200);
        QCOMPARE(int(rt_test_local_bit(5)), 1);
        QCOMPARE(int(rt_test_local_bit(7)), 0);

        rt_test_press(450, 150);
        rt_test_advance(200);
        rt_test_release();
        rt_test_advance(200);
        QCOMPARE(int(rt_test_local_bit(7)), 1);
        QCOMPARE(int(rt_test_local_word(10)), 1234);
    }
};

QTEST_MAIN(TestSwitchRuntime)
#include "tst_switchruntime.moc"
