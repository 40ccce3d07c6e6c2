// A whole compile without a window, and the runtime showing what it wrote:
// the screens of a small project come out of the panel's frame buffer as the
// designer draws them. Also the compile thread's order of messages and its
// cancellation while it waits for the GUI thread.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "compiler/compilethrd.h"
#include "compiler/grammaraddresses.h"
#include "compiler/picturebook.h"
#include "compiler/picturepipeline.h"
#include "compiler/projectcompiler.h"
#include "compiler/screencompiler.h"
#include "controls/recipetable/recipetableitem.h"
#include "controls/statictext/statictextitem.h"
#include "editor/zuddrawscene.h"
#include "items/qelipsebasicitem.h"
#include "items/qpixmapitem.h"
#include "items/qrectbasicitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <pkit.h>
#include <rt_bytes.h>
#include <rt_globals.h>
#include <rt_macro.h>
#include <rt_testapi.h>

#include <QBrush>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <lzo/lzo1x.h>

namespace {

// A project of two screens: a coloured background with a filled rectangle,
// a text and a picture; a white one with an ellipse.
struct Project
{
    SystemParameters sys;
    ProjectSettings settings;
    QVector<ZudDrawScene*> scenes;

    Project()
    {
        sys.sFirstScene = QStringLiteral("Main");
        sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
        settings.nLanguageCount = 1;
        settings.vLinkPorts.clear();
        LinkPort port;
        port.sLinkName = QStringLiteral("COM1");
        port.nBaudRate = 9600;
        port.nDataBits = 1;
        ProtocolInfo modbus;
        modbus.sMaker = QStringLiteral("MODBUS");
        modbus.sModel = QStringLiteral("Modbus_RTU");
        modbus.nStation = 1;
        modbus.nTimeout = 1000;
        port.vProtocols.append(modbus);
        settings.vLinkPorts.append(port);

        auto* main = screen("Main", "0");
        main->m_backMode = 0;
        main->m_backStyle = 1;
        main->m_backColor = QColor(40, 90, 160);
        auto* rect = new QRectBasicItem(QRectF(100, 80, 200, 120));
        rect->setBrush(QColor(250, 200, 30));
        rect->setPen(QPen(QColor(10, 10, 10), 3));
        main->addSceneItem(rect, 1);
        auto* text
            = new QSimpleTextItem(QRectF(420, 60, 260, 60), QStringLiteral("Pump 1"), nullptr);
        main->addSceneItem(text, 2);
        QPixmap pixmap(64, 48);
        pixmap.fill(QColor(0, 160, 60));
        {
            QPainter p(&pixmap);
            p.fillRect(8, 8, 24, 16, QColor(220, 20, 20));
        }
        auto* picture = new QPixmapItem(pixmap, QSize(64, 48));
        picture->setPos(500, 300);
        main->addSceneItem(picture, 3);

        auto* second = screen("Second", "1");
        auto* ellipse = new QElipseBasicItem(QRectF(200, 100, 300, 200));
        ellipse->setBrush(QColor(200, 40, 120));
        second->addSceneItem(ellipse, 1);
    }
    ~Project() { qDeleteAll(scenes); }

    ZudDrawScene* screen(const char* name, const char* number)
    {
        auto* s = new ZudDrawScene;
        s->m_name = QString::fromUtf8(name);
        s->m_number = QString::fromUtf8(number);
        s->m_sceneKind = 0;
        s->setSceneRect(0, 0, 800, 480);
        scenes.append(s);
        return s;
    }
};

struct Run
{
    QTemporaryDir dir;
    CompileFolder folder { dir.path() };
    CompileContext ctx;
    QStringList messages;
    QString projectFile;

    explicit Run(Project& p)
    {
        projectFile = dir.filePath("demo.pnw");
        QFile f(projectFile);
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray("PanelWeft project bytes ").repeated(40));
        f.close();
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.folder = &folder;
        ctx.projectFile = projectFile;
        ctx.model.Device = 1;
        ctx.fixedTime = QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5));
        ctx.message = [this](const QString& text, MSG_TYPE kind) {
            messages.append(QString::number(kind) + QLatin1Char(':') + text);
        };
    }

    // The panel runtime started on what the compile wrote; 1 when it loaded it.
    int startPanel() const
    {
        return rt_test_start(dir.path().toUtf8().constData(),
            qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0);
    }
    bool compile(Project& p, int pictureThreads = -1)
    {
        return CompileSession::compileHere(ctx, p.scenes, {}, pictureThreads);
    }
    QByteArray file(const char* name) const
    {
        QFile f(folder.path(QString::fromLatin1(name)));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

// The designer's picture in the panel's colours (RGB565 widened as the runtime does).
quint32 panelColour(QRgb c)
{
    const quint16 v = quint16(((qRed(c) >> 3) << 11) | ((qGreen(c) >> 2) << 5) | (qBlue(c) >> 3));
    return ((quint32(v >> 11) << 3) << 16) | ((quint32((v >> 5) & 63) << 2) << 8)
        | (quint32(v & 31) << 3);
}

quint16 rgb565(QColor c)
{
    return quint16(((c.red() >> 3) << 11) | ((c.green() >> 2) << 5) | (c.blue() >> 3));
}

// Scene i's background picture from the compile folder, unpacked.
QByteArray sceneBackgroundPixels(const Run& run, int index, int pixels)
{
    const QByteArray lengths = run.file("PicLenPara.dat");
    if (lengths.size() < 800)
        return {};
    qint64 at = 0;
    for (int i = 0; i < index; ++i)
        at += qFromLittleEndian<qint32>(lengths.constData() + 4 * i);
    const qint32 length = qFromLittleEndian<qint32>(lengths.constData() + 4 * index);
    const QByteArray packed = run.file("SheetPixel.dat").mid(at, length);
    QByteArray raw(pixels * 2, '\0');
    lzo_uint out = lzo_uint(raw.size());
    if (lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(packed.constData()),
            lzo_uint(packed.size()), reinterpret_cast<unsigned char*>(raw.data()), &out, nullptr)
            != LZO_E_OK
        || out != lzo_uint(raw.size()))
        return {};
    return raw;
}

int channelDiff(quint32 a, quint32 b)
{
    int worst = 0;
    for (int shift : { 0, 8, 16 })
        worst = qMax(worst, qAbs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return worst;
}

} // namespace

class TestProjectCompiler : public QObject
{
    Q_OBJECT

private slots:
    void cleanup()
    {
        rt_test_stop();
        MacroRunner = nullptr;
    }

    void filesOfATwoScreenProject()
    {
        Project p;
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        QCOMPARE(run.file("SysPara.dat").size(), 4998);
        const QByteArray sheet = run.file("SheetPara.dat");
        QCOMPARE(sheet.size(), 144);
        QCOMPARE(int(sheet.at(0)), 0);
        QCOMPARE(int(sheet.at(2)), 0); // shapes only: no control records
        QCOMPARE(int(sheet.at(72 + 4)), 1);
        QCOMPARE(sheet.mid(7, 5), QByteArray("Main\0", 5));
        QCOMPARE(qFromLittleEndian<qint16>(sheet.constData() + 48), qint16(800));
        QCOMPARE(qFromLittleEndian<qint16>(sheet.constData() + 60), qint16(-1));
        QCOMPARE(run.file("ControlPara.dat").size(), 0);
        const QByteArray len = run.file("PicLenPara.dat");
        QCOMPARE(len.size(), 2400);
        const qint32 l0 = qFromLittleEndian<qint32>(len.constData());
        const qint32 l1 = qFromLittleEndian<qint32>(len.constData() + 4);
        QCOMPARE(run.file("SheetPixel.dat").size(), l0 + l1);
        const QByteArray up = run.file("upLoad.pkr");
        QCOMPARE(qFromBigEndian<quint32>(up.constData()), quint32(24 * 40));
        QCOMPARE(qUncompress(up), QByteArray("PanelWeft project bytes ").repeated(40));
        QCOMPARE(run.messages.last(), QStringLiteral("0:Compile Success..."));
        QVERIFY(run.messages.contains("0:Start Compile Screen:Main"));
        QVERIFY(run.messages.contains("0:Stop Compile Screen:Second"));
    }

    // A screen name the panel's code page cannot hold whole compiles with
    // "?" in its place, and the compile says so (the other texts: tst_paneltexts).
    void screenNameThePanelCannotHold()
    {
        Project p;
        p.scenes.at(1)->m_name = QString::fromUtf8("Förderband");
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        QCOMPARE(run.file("SheetPara.dat").mid(72 + 7, 11), QByteArray("F?rderband\0", 11));
        QVERIFY2(run.messages.contains(QString::fromUtf8(
                     "1:[ Förderband ], screen name: the panel's character set has no \"ö\"; "
                     "the panel shows \"?\" in its place")),
            qPrintable(run.messages.join('\n')));
    }

    // The panel runtime loads the compile folder; its frame is the designer's
    // drawing within the panel's 16-bit colours. Tolerance: no pixel differs
    // by more than one RGB565 step (8 per channel) and at most 0.5 % of the
    // pixels differ at all.
    void runtimeShowsWhatTheDesignerDrew_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("index");
        QTest::newRow("first screen") << "Main" << 0;
        QTest::newRow("second screen") << "Second" << 1;
    }

    void runtimeShowsWhatTheDesignerDrew()
    {
        QFETCH(QString, start);
        QFETCH(int, index);
        Project p;
        p.sys.sFirstScene = start;
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        const QImage drawn = ScreenCompiler::sceneBackground(p.scenes.at(index))
                                 .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(drawn.size(), QSize(800, 480));
        QCOMPARE(run.startPanel(), 1);
        rt_test_advance(1000);
        // The system file sets no backlight percent: full brightness.
        QCOMPARE(pkit_backlight(), 100);
        int differing = 0, worst = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 800; ++x) {
                const quint32 want = panelColour(drawn.pixel(x, y));
                const quint32 got = rt_test_pixel(x, y);
                if (want != got) {
                    ++differing;
                    worst = qMax(worst, channelDiff(want, got));
                }
            }
        }
        QVERIFY2(worst <= 8 && differing <= 800 * 480 / 200,
            qPrintable(QStringLiteral("%1 pixels differ, by up to %2").arg(differing).arg(worst)));
        // The drawing is really there: the rectangle's fill and the background differ.
        if (index == 0)
            QVERIFY(rt_test_pixel(200, 140) != rt_test_pixel(20, 20));
        else
            QVERIFY(rt_test_pixel(350, 200) != rt_test_pixel(20, 20));
    }

    // Each panel setting of the system parameters, compiled and started, is
    // what the panel shows in its system register.
    void panelStartsWithTheSystemParameters_data()
    {
        QTest::addColumn<QString>("member");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("word");
        QTest::newRow("default user level") << "nDefautUser" << 5 << 3927;
        QTest::newRow("lowest user level") << "nDefautUser" << 1 << 3927;
        QTest::newRow("highest user level") << "nDefautUser" << 8 << 3927;
        QTest::newRow("screen saver minutes") << "nScreensaver" << 7 << 3946;
        QTest::newRow("screen saver off") << "nScreensaver" << 0 << 3946;
        QTest::newRow("flicker period") << "nFlickFqc" << 3 << 3947;
    }
    void panelStartsWithTheSystemParameters()
    {
        QFETCH(QString, member);
        QFETCH(int, value);
        QFETCH(int, word);
        const QMap<QString, qint32 SystemParameters::*> members {
            { "nDefautUser", &SystemParameters::nDefautUser },
            { "nScreensaver", &SystemParameters::nScreensaver },
            { "nFlickFqc", &SystemParameters::nFlickFqc },
        };
        QVERIFY(members.contains(member));
        Project p;
        p.sys.*members.value(member) = value;
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        QCOMPARE(run.startPanel(), 1);
        rt_test_advance(1000);
        QCOMPARE(int(rt_test_local_word(word)), value);
    }

    // After the screen saver minutes without a touch the panel shows the
    // project's screen-saver screen, lit; without one it goes dark.
    void screenSaverScreen_data()
    {
        QTest::addColumn<bool>("saverScreen");
        QTest::newRow("screen-saver screen") << true;
        QTest::newRow("dark panel") << false;
    }
    void screenSaverScreen()
    {
        QFETCH(bool, saverScreen);
        Project p;
        p.sys.nScreensaver = 1;
        p.sys.bScreensaver = saverScreen ? 1 : 0;
        p.sys.sScreensaver = QStringLiteral("Second");
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        QCOMPARE(run.startPanel(), 1);
        rt_test_advance(50000);
        QCOMPARE(int(rt_test_local_word(3919)), 0); // the number of "Main"
        QCOMPARE(int(rt_test_local_bit(3996)), 0);
        rt_test_advance(15000);
        QCOMPARE(int(rt_test_local_word(3919)), saverScreen ? 1 : 0);
        QCOMPARE(int(rt_test_local_bit(3996)), saverScreen ? 0 : 1);
        // A minute more on the screen-saver screen changes nothing.
        rt_test_advance(65000);
        QCOMPARE(int(rt_test_local_word(3919)), saverScreen ? 1 : 0);
        QCOMPARE(int(rt_test_local_bit(3996)), saverScreen ? 0 : 1);
    }

    // A plain background is the scene's colour in every pixel, first row and
    // column included: the editor's frame of the scene is no part of it.
    void plainBackgroundIsTheColourEverywhere_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("backMode");
        QTest::addColumn<int>("style");
        QTest::addColumn<QSize>("size");
        QTest::newRow("screen, solid") << 0 << 0 << 0 << QSize(800, 480);
        QTest::newRow("window, solid") << 1 << 0 << 0 << QSize(301, 200);
        QTest::newRow("keyboard, solid") << 2 << 0 << 1 << QSize(240, 160);
        QTest::newRow("screen, picture missing: the fill") << 0 << 1 << 0 << QSize(800, 480);
    }
    void plainBackgroundIsTheColourEverywhere()
    {
        QFETCH(int, kind);
        QFETCH(int, backMode);
        QFETCH(int, style);
        QFETCH(QSize, size);
        Project p;
        qDeleteAll(p.scenes);
        p.scenes.clear();
        p.sys.sFirstScene = QStringLiteral("Home");
        p.screen("Home", "0");
        ZudDrawScene* plain = kind == 0 ? p.scenes.first() : p.screen("Plain", "1");
        plain->m_sceneKind = kind;
        plain->setSceneRect(0, 0, size.width(), size.height());
        plain->m_backMode = backMode;
        plain->m_backPictureSource = 3; // no picture
        plain->m_backStyle = style;
        const QColor colour(30, 200, 90);
        plain->m_backColor = colour;
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        const QByteArray pixels
            = sceneBackgroundPixels(run, p.scenes.indexOf(plain), size.width() * size.height());
        QVERIFY(!pixels.isEmpty());
        const quint16 want = rgb565(colour);
        for (int i = 0; i < size.width() * size.height(); ++i) {
            const quint16 got = qFromLittleEndian<quint16>(pixels.constData() + 2 * i);
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) is %3, not %4")
                                     .arg(i % size.width())
                                     .arg(i / size.width())
                                     .arg(got, 4, 16)
                                     .arg(want, 4, 16)));
        }
        // The editor still frames the scene.
        QImage view(size, QImage::Format_ARGB32_Premultiplied);
        view.fill(Qt::white);
        QPainter painter(&view);
        plain->render(&painter, QRectF(QPointF(0, 0), QSizeF(size)), plain->m_sceneRect);
        painter.end();
        QCOMPARE(QColor(view.pixel(0, 0)), QColor(Qt::black));
    }

    // A background is painted into a picture the workers gave back, its old
    // pixels still there; every way of filling a scene comes out as painted
    // over white.
    void reusedPictureBackgroundIsAsOverWhite_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("backMode");
        for (int kind = 0; kind < 4; ++kind) {
            for (int mode = 0; mode < 2; ++mode)
                QTest::addRow("kind %d, %s", kind, mode == 0 ? "colour" : "missing picture")
                    << kind << mode;
        }
    }
    void reusedPictureBackgroundIsAsOverWhite()
    {
        QFETCH(int, kind);
        QFETCH(int, backMode);
        const QSize size(200, 100); // large enough to be given back for reuse
        QTemporaryDir dir;
        CompileFolder folder(dir.path());
        QVERIFY(folder.ensure());
        PictureBook book;
        PicturePipeline pictures(folder, book, 0, 80, 1);
        struct Colours
        {
            QColor back, fore;
        };
        const Colours colours[] = {
            { QColor(30, 200, 90), QColor(250, 250, 200) },
            { QColor(30, 200, 90, 128), QColor(250, 250, 200) },
            { QColor(30, 200, 90), QColor(250, 250, 200, 60) },
            { QColor(Qt::transparent), QColor(Qt::transparent) },
        };
        const QRectF rects[] = { QRectF(QPointF(0, 0), QSizeF(size)), QRectF(10, 5, 200, 100),
            QRectF(0, 0, 200.5, 100) };
        const QRectF whole(QPointF(0, 0), QSizeF(size));
        ZudDrawScene scene;
        scene.m_sceneKind = qint8(kind);
        scene.m_backMode = backMode;
        scene.m_backPictureSource = 3; // no picture: the colour fill
        int cases = 0, reused = 0;
        for (int style = 0; style < 14; ++style) {
            for (const Colours& c : colours) {
                for (const QRectF& rect : rects) {
                    scene.m_backStyle = style;
                    scene.m_backColor = c.back;
                    scene.m_foreColor = c.fore;
                    scene.setSceneRect(rect);
                    // What the last picture left: neither white nor the scene's colours.
                    QImage leftover
                        = pictures.blankImage(size, QImage::Format_ARGB32_Premultiplied);
                    leftover.fill(QColor(255, 0, 255));
                    const uchar* const bits = leftover.constBits();
                    pictures.submit(PicturePipeline::Background, 0, std::move(leftover), QString());
                    pictures.finish();
                    const QImage got = ScreenCompiler::sceneBackground(&scene, &pictures);
                    reused += got.constBits() == bits;
                    ++cases;
                    QImage want(size, QImage::Format_ARGB32_Premultiplied);
                    want.fill(Qt::white);
                    QPainter painter(&want);
                    scene.m_drawingPanelPicture = true;
                    scene.render(&painter, whole, whole, Qt::IgnoreAspectRatio);
                    scene.m_drawingPanelPicture = false;
                    painter.end();
                    QVERIFY2(got == want,
                        qPrintable(
                            QStringLiteral("style %1, colours %2 %3, rect %4,%5 %6x%7")
                                .arg(style)
                                .arg(c.back.name(QColor::HexArgb), c.fore.name(QColor::HexArgb))
                                .arg(rect.x())
                                .arg(rect.y())
                                .arg(rect.width())
                                .arg(rect.height())));
                }
            }
        }
        // Every case really started from the leftover pixels.
        QCOMPARE(reused, cases);
    }

    // The workers pack pictures side by side; the files come out as when each
    // picture is packed and written in turn.
    void picturesKeepTheirOrderWithWorkers()
    {
        Project p;
        p.settings.nLanguageCount = 2; // static texts are controls with pictures
        for (int s = 0; s < 12; ++s) {
            ZudDrawScene* scene = p.screen(
                qPrintable(QStringLiteral("S%1").arg(s)), qPrintable(QString::number(s + 2)));
            // Sizes and contents that pack in very different times.
            scene->m_sceneKind = s % 3 == 2 ? 1 : 0;
            if (scene->m_sceneKind == 1)
                scene->setSceneRect(0, 0, 40 + 60 * s, 30 + 30 * s);
            scene->m_backStyle = s % 4;
            scene->m_backColor = QColor(20 * s, 100, 200 - 10 * s);
            for (int t = 0; t < s % 5; ++t) {
                auto* text = new StaticTextItem;
                text->createDefaultChildren(QRectF(0, 0, 40 + 30 * t, 20 + 10 * s));
                text->setPos(10 + 50 * t, 10 + 5 * t);
                scene->addSceneItem(text, t + 1);
            }
        }
        Run inOrder(p);
        QVERIFY2(inOrder.compile(p, 0), qPrintable(inOrder.messages.join('\n')));
        Run workers(p);
        QVERIFY2(workers.compile(p, 4), qPrintable(workers.messages.join('\n')));
        QVERIFY(!inOrder.file("ControlPixel.dat").isEmpty());
        for (const char* name : { "SheetPixel.dat", "ControlPixel.dat", "PicLenPara.dat",
                 "ControlPara.dat", "SheetPara.dat" })
            QVERIFY2(inOrder.file(name) == workers.file(name), name);
    }

    // The panel draws the recipe table itself over its whole rectangle and
    // never shows a picture of it: the control keeps its slot, empty, and
    // the control picture file gets nothing from it.
    void recipeTableTakesASlotWithoutPicture()
    {
        Project p;
        p.sys.recipes.append(RecipeRecord());
        auto* table = new RecipeTableItem;
        table->buildRecipeTableShape(QRectF(100, 250, 300, 160), &p.sys);
        p.scenes.first()->addSceneItem(table, 4);
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        const QByteArray controls = run.file("ControlPara.dat");
        QCOMPARE(controls.size(), 640);
        QCOMPARE(int(controls.at(0)), 30);
        QCOMPARE(qFromLittleEndian<quint32>(controls.constData() + 12), 0u);
        QCOMPARE(qFromLittleEndian<quint32>(controls.constData() + 16), 0u);
        QCOMPARE(run.file("ControlPixel.dat").size(), 0);
        QCOMPARE(qFromLittleEndian<qint32>(run.file("SheetPara.dat").constData() + 68), 0);
    }

    // The panel's keypads and system windows speak the language of the
    // designer that compiled the project.
    void keypadsInTheDesignersLanguage_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("English") << true;
        QTest::newRow("Chinese") << false;
    }
    void keypadsInTheDesignersLanguage()
    {
        QFETCH(bool, english);
        Project p;
        Run run(p);
        run.ctx.english = english;
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        QCOMPARE(run.startPanel(), 1);
        // The Chinese layouts are taken while LB3986 is 1.
        QCOMPARE(int(LocalBit[3986]), english ? 0 : 1);
    }

    // A compile that a later check fails still writes every file of its
    // steps, the picture table among them; only its end reports the failure.
    void failedCheckKeepsThePictureTable()
    {
        Project p;
        ZudDrawScene* main = p.scenes.first();
        main->m_slideEnabled = true;
        main->m_slideLeft = true; // and no target
        Run run(p);
        QVERIFY(!run.compile(p));
        QVERIFY2(run.messages.contains("2:The left sliding page cutting screen cannot be empty"),
            qPrintable(run.messages.join('\n')));
        QCOMPARE(run.messages.last(), QStringLiteral("2:Compile Fail..."));
        const QByteArray len = run.file("PicLenPara.dat");
        QCOMPARE(len.size(), 2400);
        QCOMPARE(run.file("SheetPixel.dat").size(),
            qFromLittleEndian<qint32>(len.constData())
                + qFromLittleEndian<qint32>(len.constData() + 4));
    }

    // Whether a static text without a visibility setting is a control follows
    // the compiled project's language count, with no window open.
    void staticTextFollowsTheProjectsLanguages_data()
    {
        QTest::addColumn<int>("languages");
        QTest::addColumn<int>("records");
        QTest::newRow("one language: part of the background") << 1 << 0;
        QTest::newRow("two languages: a control") << 2 << 1;
    }
    void staticTextFollowsTheProjectsLanguages()
    {
        QFETCH(int, languages);
        QFETCH(int, records);
        Project p;
        p.settings.nLanguageCount = qint16(languages);
        auto* text = new StaticTextItem;
        text->createDefaultChildren(QRectF(0, 0, 120, 40));
        text->setPos(100, 300);
        p.scenes.first()->addSceneItem(text, 4);
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        const QByteArray controls = run.file("ControlPara.dat");
        QCOMPARE(controls.size(), 640 * records);
        QCOMPARE(int(run.file("SheetPara.dat").at(2)), records);
        if (records) {
            QCOMPARE(int(controls.at(0)), 28);
            QCOMPARE(qFromLittleEndian<qint16>(controls.constData() + 258), qint16(languages));
        }
        // The count was the compile's only: the scene asks the window again.
        QCOMPARE(p.scenes.first()->m_compileLanguages, 0);
    }

    // A function library before a macro: the panel runs the init macro by
    // its script position and finds that macro's variables under the same
    // number. The library has no build of its own and an empty code slot.
    void macroGroupsFollowScriptPositions()
    {
        Project p;
        InitMacroInfo init;
        init.sScript = QStringLiteral("pump");
        p.settings.initMacros = { init };
        Run run(p);
        run.ctx.model.macrofileSize = 1 << 16;
        CompileScript library;
        library.name = QStringLiteral("lib");
        library.isMacro = false;
        library.compiled = true;
        CompileScript pump;
        pump.name = QStringLiteral("pump");
        pump.compiled = true;
        CompileScript::Variable level;
        level.addr.setDefault(true);
        level.addr.sText = QStringLiteral("LW50");
        level.addr.sNumber = QStringLiteral("50");
        level.dataType = 2;
        level.rwProperty = 1;
        pump.variables = { level };
        run.ctx.scripts = { library, pump };
        const QStringList names { library.name, pump.name };

        run.folder.clearAll();
        CompileSession::describeScenes(run.ctx, p.scenes);
        run.ctx.scriptNames = names;
        PictureBook book;
        CompileSession session(run.ctx, p.scenes, names, book);
        ProjectCompiler compiler(run.ctx, book);
        compiler.sceneStep = [&session](int index) { return session.compileScene(index); };
        compiler.hasMacros = true;
        compiler.macroBuild.start = [] {};
        compiler.macroBuild.wait = [&](int, QString*) {
            QDir().mkpath(run.folder.scriptDir());
            QFile bin(QDir(run.folder.scriptDir()).filePath(pump.name + ".bin"));
            bin.open(QIODevice::WriteOnly);
            bin.write(QByteArray(64, 'c'));
            return 1;
        };
        GrammarCompileScope grammar(run.ctx, compiler);
        QVERIFY2(compiler.run(), qPrintable(run.messages.join('\n')));
        const QByteArray macroRun = run.file("MarcoRun.dat");
        QCOMPARE(macroRun.size(), 1024 + 64); // the head, then the code
        QCOMPARE(int(macroRun.at(0)), 2);
        QCOMPARE(qFromLittleEndian<quint16>(macroRun.constData() + 102), quint16(0));
        QCOMPARE(qFromLittleEndian<quint16>(macroRun.constData() + 104), quint16(64));
        QCOMPARE(run.file("MarcoVar.dat").size(), 2 * 904);

        // The built code cannot run here; this stands in for pump's.
        MacroRunner = [](int group) {
            if (group == 1)
                rt_set_u16(rt_macro_data_mut(group, 0), 0, 77);
        };
        QCOMPARE(run.startPanel(), 1);
        rt_test_advance(1000);
        QCOMPARE(int(rt_test_local_word(50)), 77);
    }

    // A custom keyboard's record takes its number and the centring screen
    // from the compiled project, with no window open.
    void keyboardRecordWithoutAWindow()
    {
        Project p;
        p.settings.nScreenWidth = 1024;
        p.settings.nScreenHeight = 600;
        ZudDrawScene* keys = p.screen("Keys", "5");
        keys->m_sceneKind = 2;
        keys->m_centered = true;
        keys->setSceneRect(0, 0, 300, 200);
        Run run(p);
        QVERIFY2(run.compile(p), qPrintable(run.messages.join('\n')));
        const QByteArray sheet = run.file("SheetPara.dat");
        QCOMPARE(sheet.size(), 3 * 72);
        const char* d = sheet.constData() + 2 * 72;
        QCOMPARE(int(d[0]), 2);
        QCOMPARE(int(d[4]), 5);
        QCOMPARE(qFromLittleEndian<qint16>(d + 52), qint16((1024 - 300) / 2));
        QCOMPARE(qFromLittleEndian<qint16>(d + 54), qint16((600 - 200) / 2));
    }

    // A keyboard opens over the screen: one larger than the screen fails the
    // compile, named with both sizes; one of the screen's size compiles.
    void keyboardLargerThanTheScreenFails_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("error");
        QTest::newRow("the screen's size") << QSize(1024, 600) << QString();
        QTest::newRow("one wider")
            << QSize(1025, 200)
            << "[ Keys ] the custom keyboard is 1025 x 200, larger than the screen of 1024 x 600";
        QTest::newRow("one taller")
            << QSize(300, 601)
            << "[ Keys ] the custom keyboard is 300 x 601, larger than the screen of 1024 x 600";
    }
    void keyboardLargerThanTheScreenFails()
    {
        QFETCH(QSize, size);
        QFETCH(QString, error);
        Project p;
        p.settings.nScreenWidth = 1024;
        p.settings.nScreenHeight = 600;
        ZudDrawScene* keys = p.screen("Keys", "5");
        keys->m_sceneKind = 2;
        keys->setSceneRect(QRectF(QPointF(0, 0), size));
        Run run(p);
        const bool compiled = run.compile(p);
        const QString said = run.messages.join('\n');
        QCOMPARE(compiled, error.isEmpty());
        if (error.isEmpty())
            return;
        QVERIFY2(run.messages.contains(QString::number(MSG_ERROR) + ':' + error), qPrintable(said));
        QVERIFY2(!said.contains("Compile Success"), qPrintable(said));
    }

    // Pictures and the records appended beside them, by the workers or in turn.
    void failedWriteFailsTheCompile_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("threads");
        for (const char* file : { "SheetPixel.dat", "SheetPara.dat" }) {
            QTest::addRow("%s, workers", file) << QString::fromLatin1(file) << 4;
            QTest::addRow("%s, in turn", file) << QString::fromLatin1(file) << 0;
        }
    }
    void failedWriteFailsTheCompile()
    {
        QFETCH(QString, file);
        QFETCH(int, threads);
        Project p;
        Run run(p);
        QVERIFY(run.folder.ensure());
        // A folder in the place of a file: the append cannot open it.
        QVERIFY(QDir().mkpath(run.folder.path(file)));
        QVERIFY(!run.compile(p, threads));
        // The file as the system names it, and why.
        QVERIFY2(run.messages.join('\n').contains("Failed to write the compile file "
                     + QDir::toNativeSeparators(run.folder.path(file))
                     + ": a folder of that name is in the way"),
            qPrintable(run.messages.join('\n')));
        QVERIFY(!run.messages.contains("0:Compile Success..."));
    }

    void missingProjectFileStopsAfterTheSystemFile()
    {
        Project p;
        Run run(p);
        run.ctx.projectFile = run.dir.filePath("gone.pnw");
        QVERIFY(!run.compile(p));
        QVERIFY(run.messages.contains(
            "2:Failed to open compressed configuration," + run.ctx.projectFile));
        QCOMPARE(run.file("SysPara.dat").size(), 4998);
        QVERIFY(run.file("upLoad.pkr").isEmpty());
        QVERIFY(run.file("SheetPara.dat").isEmpty());
    }

    void macroBuildSeam_data()
    {
        QTest::addColumn<int>("waitResult");
        QTest::addColumn<bool>("projectReadable");
        QTest::addColumn<QString>("expect");
        QTest::newRow("built") << 1 << true << "0:Compile Success...";
        QTest::newRow("timed out") << -1 << true << "2:Compile Macro Time out";
        QTest::newRow("failed") << 0 << true << "2:Compile Macro :pump Error...";
        QTest::newRow("stops before the wait") << 1 << false << "2:Failed to open";
    }

    // The build starts before the system file, is waited for after it, and
    // is stopped on every path that does not wait for it.
    void macroBuildSeam()
    {
        QFETCH(int, waitResult);
        QFETCH(bool, projectReadable);
        QFETCH(QString, expect);
        Project p;
        Run run(p);
        if (!projectReadable)
            run.ctx.projectFile = run.dir.filePath("gone.pnw");
        run.ctx.model.macrofileSize = 1 << 16;
        CompileSession::describeScenes(run.ctx, p.scenes);
        CompileScript pump;
        pump.name = QStringLiteral("pump");
        pump.compiled = true;
        run.ctx.scripts = { pump };
        run.ctx.scriptNames = { pump.name };
        QStringList calls;
        PictureBook book;
        ProjectCompiler compiler(run.ctx, book);
        compiler.hasMacros = true;
        compiler.macroBuild.start = [&]() {
            calls << "start";
            // The script folder was emptied before the build starts.
            QVERIFY(QDir(run.folder.scriptDir()).isEmpty(QDir::Files));
        };
        compiler.macroBuild.wait = [&](int timeoutMs, QString* error) {
            calls << "wait " + QString::number(timeoutMs);
            *error = QStringLiteral("pump");
            QDir().mkpath(run.folder.scriptDir());
            QFile bin(QDir(run.folder.scriptDir()).filePath("pump.bin"));
            bin.open(QIODevice::WriteOnly);
            bin.write(QByteArray(300, 'x'));
            return waitResult;
        };
        compiler.macroBuild.stop = [&]() { calls << "stop"; };
        QDir().mkpath(run.folder.scriptDir());
        QFile stale(QDir(run.folder.scriptDir()).filePath("pump.bin"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        QCOMPARE(compiler.run(), waitResult == 1 && projectReadable);
        QVERIFY2(run.messages.join('\n').contains(expect), qPrintable(run.messages.join('\n')));
        QVERIFY(run.messages.contains("0:Compile Macro..."));
        if (!projectReadable) {
            QCOMPARE(calls, QStringList({ "start", "stop" }));
            return;
        }
        QCOMPARE(calls, QStringList({ "start", "wait 300000" }));
        if (waitResult == 1) {
            QCOMPARE(run.file("MarcoRun.dat").size(), 1024 + 300);
            QCOMPARE(run.file("MarcoVar.dat").size(), 904);
        } else {
            QVERIFY(run.messages.contains("2:Compile Fail..."));
            QVERIFY(run.file("MarcoRun.dat").isEmpty());
        }
    }

    void sceneLimits_data()
    {
        QTest::addColumn<int>("pageImages");
        QTest::addColumn<int>("messageDisplays");
        QTest::addColumn<int>("stoppedAt"); // -1: the compile succeeds
        QTest::addColumn<QString>("expect");
        QTest::newRow("1000 pictures, 199 message displays")
            << 1000 << 199 << -1 << "0:Compile Success...";
        QTest::newRow("1001 pictures") << 1001 << 0 << 0
                                       << "2:[ Main ] page, 1001 control pictures, more than the "
                                          "1000 of a single screen, please delete some items";
        QTest::newRow("200th message display")
            << 0 << 200 << 0
            << "2:The total number of message display controls in the project exceeds the "
               "maximum limit of 200";
    }

    // After each scene the driver stops on too many pictures in the scene or
    // message displays in the project; later scenes are not compiled, and the
    // window is told which scene had too many pictures.
    void sceneLimits()
    {
        QFETCH(int, pageImages);
        QFETCH(int, messageDisplays);
        QFETCH(int, stoppedAt);
        QFETCH(QString, expect);
        Project p;
        Run run(p);
        CompileSession::describeScenes(run.ctx, p.scenes);
        PictureBook book;
        ProjectCompiler compiler(run.ctx, book);
        QList<int> compiled, told;
        compiler.sceneStep = [&](int i) {
            compiled << i;
            ProjectCompiler::SceneResult r;
            r.pageImages = i == 0 ? pageImages : 0;
            r.messageDisplays = messageDisplays;
            return r;
        };
        compiler.tooManyPictures = [&told](int i) { told << i; };
        QCOMPARE(compiler.run(), stoppedAt < 0);
        QVERIFY2(run.messages.contains(expect), qPrintable(run.messages.join('\n')));
        const QList<int> all { 0, 1 }, first { 0 }, none;
        QCOMPARE(compiled, stoppedAt < 0 ? all : first);
        QCOMPARE(told, pageImages > 1000 ? first : none);
        QCOMPARE(compiler.failedScene(), stoppedAt);
        QVERIFY(!run.messages.contains("0:Compile Success...") || stoppedAt < 0);
    }

    void missingScreenMacroFails_data()
    {
        QTest::addColumn<QStringList>("scripts");
        QTest::addColumn<QStringList>("reported");
        // Without any script every binding of the scene is reported.
        QTest::newRow("no scripts") << QStringList()
                                    << QStringList { "2:Screen:Second onShow macro does not exist "
                                                     "or its compile failed",
                                           "2:Screen:Second onHide macro does not exist or "
                                           "its compile failed" };
        // Otherwise the scene stops at its first missing one.
        QTest::newRow("another script") << QStringList { "other" }
                                        << QStringList { "2:Screen:Second onShow macro does not "
                                                         "exist or its compile failed" };
    }
    void missingScreenMacroFails()
    {
        QFETCH(QStringList, scripts);
        QFETCH(QStringList, reported);
        Project p;
        ScreenScript shown, hidden;
        shown.scriptName = QStringLiteral("onShow");
        hidden.scriptName = QStringLiteral("onHide");
        p.scenes.at(1)->m_scripts = { shown, hidden };
        Run run(p);
        QDir(run.dir.path()).mkpath("script");
        for (const QString& name : scripts) {
            QFile bin(run.dir.filePath("script/" + name + ".bin"));
            QVERIFY(bin.open(QIODevice::WriteOnly));
            bin.write("code");
        }
        run.ctx.model.macrofileSize = 4096;
        QVERIFY(!CompileSession::compileHere(run.ctx, p.scenes, scripts));
        QStringList found;
        for (const QString& line : std::as_const(run.messages)) {
            if (line.contains("macro does not exist"))
                found << line;
        }
        QCOMPARE(found, reported);
        QCOMPARE(run.file("SheetPara.dat").size(), 72); // the failing scene gets no record
    }

    // A script that was never built and that nothing uses does not stop the
    // compile: without a build there is no macro code and no macro file.
    void unbuiltScriptWithoutUse()
    {
        Project p;
        Run run(p);
        CompileScript draft;
        draft.name = QStringLiteral("draft");
        run.ctx.scripts = { draft };
        run.ctx.model.macrofileSize = 4096;
        QVERIFY2(CompileSession::compileHere(run.ctx, p.scenes, { "draft" }),
            qPrintable(run.messages.join('\n')));
        QVERIFY(!QFile::exists(run.folder.path("MarcoRun.dat")));
        QCOMPARE(run.file("MarcoVar.dat").size(), 904); // the script's slot, empty
    }

    void scriptTriggerRecords()
    {
        Project p;
        ScreenScript a, b;
        a.scriptName = QStringLiteral("two");
        a.period = 5;
        a.runCount = 3;
        b.scriptName = QStringLiteral("one");
        b.triggerMode = 1;
        p.scenes.at(0)->m_scripts = { a, b };
        Run run(p);
        // The built code of both scripts, as the macro build leaves it.
        QDir(run.dir.path()).mkpath("script");
        for (const char* name : { "one", "two" }) {
            QFile bin(run.dir.filePath(QStringLiteral("script/%1.bin").arg(QLatin1String(name))));
            QVERIFY(bin.open(QIODevice::WriteOnly));
            bin.write("code");
        }
        run.ctx.model.macrofileSize = 4096;
        QVERIFY2(CompileSession::compileHere(run.ctx, p.scenes, { "one", "two" }),
            qPrintable(run.messages.join('\n')));
        const QByteArray ctl = run.file("ControlPara.dat");
        QCOMPARE(ctl.size(), 2 * 640);
        QCOMPARE(quint8(ctl.at(0)), quint8(127));
        QCOMPARE(qFromLittleEndian<qint16>(ctl.constData() + 2), qint16(1));
        QCOMPARE(qFromLittleEndian<qint32>(ctl.constData() + 20), 5);
        QCOMPARE(qFromLittleEndian<qint32>(ctl.constData() + 24), 3);
        QCOMPARE(qFromLittleEndian<qint16>(ctl.constData() + 640 + 2), qint16(0));
        QCOMPARE(qFromLittleEndian<qint16>(ctl.constData() + 640 + 4), qint16(1));
        QCOMPARE(int(run.file("SheetPara.dat").at(2)), 2);
    }

    void slideTargets_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<int>("field");
        QTest::newRow("other case") << "1:SECOND" << 1;
        QTest::newRow("no colon") << "Second" << -1;
        QTest::newRow("two colons") << "1:Sec:ond" << -1;
    }

    void slideTargets()
    {
        QFETCH(QString, target);
        Project p;
        ZudDrawScene* main = p.scenes.at(0);
        main->m_slideEnabled = true;
        main->m_slideLeft = true;
        main->m_slideLeftScreen = target;
        Run run(p);
        const bool ok = run.compile(p);
        const QByteArray sheet = run.file("SheetPara.dat");
        QTEST(int(qFromLittleEndian<qint16>(sheet.constData() + 60)), "field");
        QFETCH(int, field);
        QCOMPARE(ok, field >= 0);
        if (field < 0)
            QVERIFY(
                run.messages.contains("2:The left sliding page cutting screen cannot be empty"));
    }

    void windowRecord()
    {
        Project p;
        ZudDrawScene* w = p.screen("Pop", "300");
        w->m_sceneKind = 1;
        w->setSceneRect(0, 0, 301, 200);
        w->m_centered = true;
        w->m_closeButton = true;
        Run run(p);
        run.compile(p);
        const QByteArray r = run.file("SheetPara.dat").mid(144, 72);
        QCOMPARE(int(r.at(0)), 1);
        QCOMPARE(int(r.at(3)), 1);
        QCOMPARE(int(r.at(6)), 1);
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 52), qint16(249));
        QCOMPARE(qFromLittleEndian<qint16>(r.constData() + 54), qint16(140));
        // 300 does not fit the number byte: refused, not wrapped to 44.
        QVERIFY(run.messages.join('\n').contains("the screen number 300"));
    }

    // The compile thread waits for a GUI step that never runs (the GUI thread
    // is busy waiting for it): cancelling ends the wait, the thread finishes.
    void cancelWhileWaitingForTheGuiThread()
    {
        Project p;
        CompileThrd thread;
        Run run(p);
        CompileContext& ctx = thread.context();
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.projectFile = run.projectFile;
        ctx.model.Device = 1;
        CompileSession::describeScenes(ctx, p.scenes);
        bool ran = false;
        CompileThrd::GuiSteps steps;
        steps.scene = [&ran](int) {
            ran = true;
            return ProjectCompiler::SceneResult {};
        };
        thread.setGuiSteps(steps, this);
        thread.start();
        // Give the thread time to reach its first GUI request; no events run here.
        QTest::qSleep(300);
        QVERIFY(thread.isRunning());
        thread.cancel();
        QVERIFY(thread.wait(QDeadlineTimer(5000)));
        QVERIFY(!thread.succeeded());
        QCoreApplication::processEvents(); // the abandoned request does nothing
        QVERIFY(!ran);

        // The cancel ends that compile only: the next one runs to its end.
        CompileSession session(ctx, p.scenes, {}, thread.pictures());
        steps.scene = [&session](int i) { return session.compileScene(i); };
        thread.setGuiSteps(steps, this);
        thread.begin();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
        QVERIFY(!thread.isCancelled());
        QVERIFY(thread.succeeded());
    }

    // A compile that fails keeps its follow-up: the next compile that
    // succeeds, a plain one too, ends with it, and only then is it used up.
    void failedCompileKeepsItsFollowUp()
    {
        Project p;
        CompileThrd thread;
        Run run(p);
        CompileContext& ctx = thread.context();
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.projectFile = run.dir.filePath("gone.pnw");
        ctx.model.Device = 1;
        CompileSession::describeScenes(ctx, p.scenes);
        CompileSession session(ctx, p.scenes, {}, thread.pictures());
        CompileThrd::GuiSteps steps;
        steps.scene = [&session](int i) { return session.compileScene(i); };
        thread.setGuiSteps(steps, this);
        QSignalSpy download(&thread, &CompileThrd::SignalStartDownload);
        thread.setMode(CompileThrd::ModeDownload);
        thread.begin();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
        QCoreApplication::processEvents();
        QVERIFY(!thread.succeeded());
        QCOMPARE(download.count(), 0);
        QCOMPARE(thread.mode(), int(CompileThrd::ModeDownload));

        ctx.projectFile = run.projectFile;
        thread.begin();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
        QCoreApplication::processEvents();
        QVERIFY(thread.succeeded());
        QCOMPARE(download.count(), 1);
        QCOMPARE(thread.mode(), int(CompileThrd::ModeNone));
    }

    void threadRunsTheScreensInTheGuiThread()
    {
        Project p;
        CompileThrd thread;
        Run run(p);
        CompileContext& ctx = thread.context();
        ctx.sys = &p.sys;
        ctx.settings = &p.settings;
        ctx.projectFile = run.projectFile;
        ctx.model.Device = 1;
        CompileSession::describeScenes(ctx, p.scenes);
        CompileSession session(ctx, p.scenes, {}, thread.pictures());
        QThread* guiThread = QThread::currentThread();
        bool inGui = true;
        CompileThrd::GuiSteps steps;
        steps.scene = [&](int i) {
            inGui = inGui && QThread::currentThread() == guiThread;
            return session.compileScene(i);
        };
        thread.setGuiSteps(steps, this);
        thread.setMode(CompileThrd::ModeOffline);
        QStringList lines;
        connect(&thread, &CompileThrd::message, this,
            [&lines](const QString& text, MSG_TYPE) { lines.append(text); });
        QSignalSpy follow(&thread, &CompileThrd::SignalStartsimulator);
        thread.start();
        QTRY_VERIFY_WITH_TIMEOUT(thread.isFinished(), 20000);
        QCoreApplication::processEvents();
        QVERIFY2(thread.succeeded(), qPrintable(lines.join('\n')));
        QVERIFY(inGui);
        QCOMPARE(follow.count(), 1);
        QCOMPARE(thread.mode(), int(CompileThrd::ModeNone));
        QCOMPARE(lines.first(), QStringLiteral("Start Compile..."));
        QCOMPARE(lines.at(1), QStringLiteral("Configuration data..."));
        QCOMPARE(lines.last(), QStringLiteral("Compile Success..."));
    }
};

QTEST_MAIN(TestProjectCompiler)
#include "tst_projectcompiler.moc"
