// A project whose system parameters ask for JPG pictures, compiled by the
// designer and run by the panel runtime: its start pictures, its screen
// background and a control picture large enough to go as JPEG show as the
// LZO build of the same project shows them, within JPEG's loss.
#include "compiler/compilecontext.h"
#include "compiler/compilefolder.h"
#include "compiler/compilesession.h"
#include "controls/statictext/statictextitem.h"
#include "editor/zuddrawscene.h"
#include "items/qpixmapitem.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"

#include <rt_testapi.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>
#include <cmath>

namespace {

// Where the pictures lie on the 800 x 480 screen.
const QRect kBackground(20, 20, 360, 240); // a picture in the background
const QRect kControl(450, 60, 240, 160); // the static text's picture
const QRect kScreen(0, 0, 800, 480);

// A smooth picture that LZO packs badly and JPEG well.
QImage photo(int w, int h, double phase)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int r = int(128 + 100 * std::sin(x / 13.0 + phase) * std::cos(y / 17.0));
            const int g = int(128 + 100 * std::sin((x + y) / 23.0 + phase));
            const int b = int(128 + 100 * std::cos(x / 7.0 - y / 11.0 + phase));
            image.setPixel(x, y, qRgb(r, g, b));
        }
    return image;
}

// A start picture: flat shapes, as a logo has, which LZO packs well.
QImage logo(int w, int h, int shift)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(20, 60, 140));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillRect(QRect(40 + shift, 40, 300, 160), QColor(230, 180, 30));
    p.setBrush(QColor(200, 40, 40));
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRect(420, 120 + shift, 260, 260));
    p.fillRect(QRect(0, h - 60, w, 60), QColor(240, 240, 240));
    return image;
}

QByteArray png(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

class NoAddresses : public CompiledAddressSource
{
public:
    QByteArray compile(const AddrInfo&, int, int) override { return QByteArray(36, '\0'); }
};

ZudDrawScene* screen()
{
    auto* scene = new ZudDrawScene;
    scene->m_name = QStringLiteral("Main");
    scene->m_number = QStringLiteral("0");
    scene->setSceneRect(0, 0, 800, 480);
    auto* picture
        = new QPixmapItem(QPixmap::fromImage(photo(kBackground.width(), kBackground.height(), 0.0)),
            kBackground.size());
    picture->setPos(kBackground.topLeft());
    scene->addItem(picture);

    // A static text shown by the panel, over a picture of its own.
    auto* text = new StaticTextItem;
    text->createDefaultChildren(QRectF(QPointF(0, 0), QSizeF(kControl.size())));
    StaticTextAttr a;
    StaticLangText e;
    e.sText = QStringLiteral("Tank");
    e.nFontSize = 24;
    a.vLanguages = { e };
    a.nLanguageCount = 1;
    text->setTextAttr(a);
    text->setLanguageCount(1);
    text->setStateAndLanguage(0, 0);
    auto* look = new QPixmapItem(
        QPixmap::fromImage(photo(kControl.width(), kControl.height(), 1.0)), kControl.size());
    text->addToGroup(look);
    SecurityProperty shown = text->securityProperty();
    shown.bVisable = true;
    text->setSecurityProperty(shown);
    text->setPos(kControl.topLeft());
    scene->addSceneItem(text, 1);
    return scene;
}

// Compiles the project with LZO (0) or JPG (1) pictures into dir.
bool compile(const QTemporaryDir& dir, int renderMode)
{
    SystemParameters sys;
    sys.sFirstScene = QStringLiteral("Main");
    sys.sUserPWD = { "1", "2", "3", "4", "5", "6", "7", "8" };
    sys.nRenderMode = qint8(renderMode);
    sys.nJpgRatio = 90;
    ProjectSettings settings;
    settings.vLinkPorts.clear();
    settings.nLanguageCount = 1;
    settings.nStartMode = 2;
    for (int shift : { 0, 40 }) {
        PicLibInfo start;
        start.sType = QStringLiteral("PNG");
        start.data = png(logo(800, 480, shift));
        settings.startImages << start;
    }
    CompileFolder folder(dir.path());
    NoAddresses addresses;
    CompileContext ctx;
    ctx.sys = &sys;
    ctx.settings = &settings;
    ctx.folder = &folder;
    ctx.addresses = &addresses;
    ctx.model.Device = 1;
    ctx.model.LogoSize = 1 << 24;
    ctx.projectFile = dir.filePath("p.pnw");
    QFile project(ctx.projectFile);
    if (!project.open(QIODevice::WriteOnly) || project.write("project") != 7)
        return false;
    project.close();
    QStringList messages;
    ctx.message = [&](const QString& m, MSG_TYPE k) { messages << QString::number(k) + m; };
    ZudDrawScene* scene = screen();
    const bool compiled = CompileSession::compileHere(ctx, { scene }, {});
    delete scene;
    if (!compiled)
        qWarning("%s", qPrintable(messages.join('\n')));
    return compiled;
}

QByteArray readFile(const QTemporaryDir& dir, const char* name)
{
    QFile f(dir.filePath(QStringLiteral("compile/") + QLatin1String(name)));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

struct Frames
{
    QImage logo; // the last start picture
    QImage screen;
    QString log;
};

QImage grabFrame()
{
    QImage image(800, 480, QImage::Format_RGB32);
    rt_test_copy(reinterpret_cast<quint32*>(image.bits()), 800, 480);
    return image;
}

bool start(const QString& dir)
{
    return rt_test_start(
               dir.toUtf8().constData(), qgetenv("PANELWEFT_PROGRAM_DIR").constData(), 800, 480, 0)
        == 1;
}

// The screen of the compile, and its start pictures. The first screen is
// drawn as soon as the panel has started, over the last start picture; a
// copy of the compile without the screen's pictures leaves that in the
// frame.
Frames run(const QTemporaryDir& dir)
{
    Frames f;
    if (!start(dir.path()))
        return f;
    rt_test_advance(2000);
    f.screen = grabFrame();
    QByteArray log(65536, '\0');
    rt_test_debug_log(log.data(), size_t(log.size()));
    f.log = QString::fromLatin1(log.constData());
    rt_test_stop();

    QTemporaryDir logoOnly;
    QDir().mkpath(logoOnly.filePath(QStringLiteral("compile")));
    const QDir compile(dir.filePath(QStringLiteral("compile")));
    for (const QString& name : compile.entryList(QDir::Files)) {
        if (name != QLatin1String("SheetPixel.dat") && name != QLatin1String("ControlPixel.dat"))
            QFile::copy(
                compile.filePath(name), logoOnly.filePath(QStringLiteral("compile/") + name));
    }
    // Without the picture files their lengths say none: missing pictures
    // that are announced would be a damaged compile folder.
    QFile source(compile.filePath(QStringLiteral("PicLenPara.dat")));
    const QByteArray entries
        = source.open(QIODevice::ReadOnly) ? source.readAll().mid(2400) : QByteArray();
    const QString lengths = logoOnly.filePath(QStringLiteral("compile/PicLenPara.dat"));
    QFile::remove(lengths);
    QFile out(lengths);
    if (out.open(QIODevice::WriteOnly))
        out.write(QByteArray(2400, '\0') + entries);
    out.close();
    if (start(logoOnly.path()))
        f.logo = grabFrame();
    rt_test_stop();
    return f;
}

// JPEG's loss, after both builds are brought to the panel's 16-bit pixels:
// over a region the channels differ by at most kMeanLoss on average. At
// sharp edges JPEG rings and halves the colour resolution, so a few pixels
// (at most kFarShare of the region) may be more than kNear off, by any
// amount.
constexpr double kMeanLoss = 4.0;
constexpr int kNear = 24;
constexpr double kFarShare = 0.02;

QString lossBeyondBound(const QImage& lzo, const QImage& jpeg, const QRect& region)
{
    qint64 sum = 0;
    int far = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb a = lzo.pixel(x, y), b = jpeg.pixel(x, y);
            int worst = 0;
            for (int d : { qRed(a) - qRed(b), qGreen(a) - qGreen(b), qBlue(a) - qBlue(b) }) {
                sum += qAbs(d);
                worst = qMax(worst, qAbs(d));
            }
            far += worst > kNear ? 1 : 0;
        }
    const double pixels = double(region.width()) * region.height();
    const double mean = double(sum) / (3.0 * pixels);
    if (mean <= kMeanLoss && far <= kFarShare * pixels)
        return {};
    return QStringLiteral("mean difference %1, %2 pixels more than %3 off")
        .arg(mean)
        .arg(far)
        .arg(kNear);
}

// The region is not of one colour: a picture that vanished would be.
bool showsAPicture(const QImage& frame, const QRect& region)
{
    const QRgb first = frame.pixel(region.topLeft());
    for (int y = region.top(); y <= region.bottom(); y += 3)
        for (int x = region.left(); x <= region.right(); x += 3)
            if (frame.pixel(x, y) != first)
                return true;
    return false;
}

} // namespace

class TestJpegPictures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { rt_test_stop(); }

    void jpegBuildShowsWhatTheLzoBuildShows()
    {
        QTemporaryDir lzoDir, jpegDir;
        QVERIFY(compile(lzoDir, 0));
        QVERIFY(compile(jpegDir, 1));

        // The JPG build holds JPEG pictures: the background, the control
        // picture (its length entry says so) and the start pictures.
        const QByteArray sheet = readFile(jpegDir, "SheetPixel.dat");
        QVERIFY(sheet.startsWith("\xFF\xD8"));
        const QByteArray lengths = readFile(jpegDir, "PicLenPara.dat");
        QCOMPARE(qFromLittleEndian<qint32>(lengths.constData() + 1600), 1); // one control picture
        QCOMPARE(quint8(lengths.at(2400)), quint8(1));
        const QByteArray logo = readFile(jpegDir, "LogoPixel.dat");
        QCOMPARE(qFromLittleEndian<quint32>(logo.constData()), 2u);
        for (int i = 0; i < 2; ++i)
            QVERIFY(logo.mid(int(qFromLittleEndian<quint32>(logo.constData() + 4 + 4 * i)))
                        .startsWith("\xFF\xD8"));
        QVERIFY(!readFile(lzoDir, "SheetPixel.dat").startsWith("\xFF\xD8"));

        const Frames lzo = run(lzoDir);
        const Frames jpeg = run(jpegDir);
        // With PW_SHOT_DIR set, the JPG build's frames are kept there.
        const QString shots = qEnvironmentVariable("PW_SHOT_DIR");
        if (!shots.isEmpty()) {
            jpeg.logo.save(shots + QStringLiteral("/jpeg-start-picture.png"));
            jpeg.screen.save(shots + QStringLiteral("/jpeg-screen.png"));
        }
        for (const Frames* f : { &lzo, &jpeg }) {
            QVERIFY(f->log.contains(QLatin1String("CCC 333 0")));
            QVERIFY(f->log.contains(QLatin1String("CCC 333 1")));
            QVERIFY(!f->log.contains(QLatin1String("does not")));
            QVERIFY(showsAPicture(f->logo, kScreen));
            QVERIFY(showsAPicture(f->screen, kBackground));
            QVERIFY(showsAPicture(f->screen, kControl));
        }
        QString loss = lossBeyondBound(lzo.logo, jpeg.logo, kScreen);
        QVERIFY2(loss.isEmpty(), qPrintable(QStringLiteral("start picture: ") + loss));
        loss = lossBeyondBound(lzo.screen, jpeg.screen, kBackground);
        QVERIFY2(loss.isEmpty(), qPrintable(QStringLiteral("background: ") + loss));
        loss = lossBeyondBound(lzo.screen, jpeg.screen, kControl);
        QVERIFY2(loss.isEmpty(), qPrintable(QStringLiteral("control picture: ") + loss));
        loss = lossBeyondBound(lzo.screen, jpeg.screen, kScreen);
        QVERIFY2(loss.isEmpty(), qPrintable(QStringLiteral("screen: ") + loss));
    }
};

QTEST_MAIN(TestJpegPictures)
#include "tst_jpegpictures.moc"
