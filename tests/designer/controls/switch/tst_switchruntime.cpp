// A screen with a bit switch and a multi-function button, compiled and run
// by the panel runtime: pressing them sets the panel's own bits and words.
#include "base/uilanguage.h"
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "controls/mfbtn/mfbtnitem.h"
#include "controls/switch/switchitem.h"
#include "editor/zuddrawscene.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <rt_testapi.h>

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// The panel's own registers: "LB5" is bit 5, "LW10" word 10.
class LocalAddresses : public CompiledAddressSource
{
public:
    QByteArray compile(const AddrInfo& addr, int, int) override
    {
        QByteArray out(36, '\0');
        static const QRegularExpression form(QStringLiteral("^L([BW])(\\d+)$"));
        const auto m = form.match(addr.sText);
        if (!m.hasMatch())
            return out;
        out[1] = m.captured(1).at(0).toLatin1();
        out[3] = char(qMax(1, addr.nCount));
        qToLittleEndian<qint32>(m.captured(2).toInt(), out.data() + 8);
        return out;
    }
};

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
        SystemParameters sys;
        sys.sFirstScene = QStringLiteral("Main");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        ProjectSettings settings;
        settings.vLinkPorts.clear();
        settings.nLanguageCount = 1;
        auto* scene = new ZudDrawScene;
        scene->m_name = QStringLiteral("Main");
        scene->m_number = QStringLiteral("0");
        scene->setSceneRect(0, 0, 800, 480);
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
        CompileFolder folder(dir.path());
        LocalAddresses addresses;
        CompileContext ctx;
        ctx.sys = &sys;
        ctx.settings = &settings;
        ctx.folder = &folder;
        ctx.addresses = &addresses;
        ctx.model.Device = 1;
        ctx.projectFile = dir.filePath("p.pnw");
        QFile project(ctx.projectFile);
        QVERIFY(project.open(QIODevice::WriteOnly));
        project.write("project");
        project.close();
        QStringList messages;
        ctx.message = [&](const QString& t, MSG_TYPE k) { messages << QString::number(k) + t; };
        QVERIFY2(CompileSession::compileHere(ctx, scenes, {}), qPrintable(messages.join('\n')));
        qDeleteAll(scenes);

        QCOMPARE(rt_test_start(dir.path().toUtf8().constData(),
                     qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0),
            1);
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
