// The background picture pick of the screen and window dialogs: what each
// source stores, what the field shows and what the preview holds.
#include "app/scenedialogs.h"
#include "base/dialogscaler.h"
#include "base/uilanguage.h"
#include "items/gallerypaths.h"

#include <QBuffer>
#include <QFile>
#include <QGraphicsItem>
#include <QGraphicsPixmapItem>
#include <QGraphicsView>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <memory>

namespace {

// Encodes a plain red image as PNG in memory, so the tests need no picture file on disk. The
// buffer writes straight into bytes.
QByteArray pngBytes(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Twice as wide as high, so the square preview expected below shows that the picture is stretched
// to fill it.
const QByteArray kSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='20'>"
                        "<rect width='40' height='20' fill='blue'/></svg>";

} // namespace

// Drives the real dialogs by clicking their buttons. The context's callbacks stand in for the
// library and the picker, and the tests then compare three things that can differ: the stored
// choice, the text in the field and the preview.
class TestScenePicture : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void libraryPictureIsCopiedAndPreviewed_data();
    void libraryPictureIsCopiedAndPreviewed();
    void unreadableVectorIsNotTaken();
    void cancelledPicksKeepTheChoice();
    void galleryAfterLibrary_data();
    void galleryAfterLibrary();
    void radioWithNothingChosen();

private:
    // What the picker answers next: the name, or cancel when empty.
    QString m_answer;
    // The library by name. Looking up an unknown name gives a default entry.
    QMap<QString, PicLibInfo> m_library;
    // The dialogs get the address of this context, so it is a member and outlives the dialogs,
    // which are local to the tests.
    SceneDialogContext m_context;
};

void TestScenePicture::init()
{
    bEnglishUi = 1;
    // Pins the scale, so that preview sizes do not depend on the screen the test runs on.
    DialogScaler::setFactorOverride(1.0);
    m_answer.clear();
    m_library.clear();
    m_library.insert("png", PicLibInfo { "png", "a.png", "PNG", 30, 10, pngBytes(30, 10) });
    m_library.insert("svg", PicLibInfo { "svg", "b.svg", "SVG", 40, 20, kSvg });
    // This entry and the next carry the same unreadable bytes and differ in the declared type. As
    // SVG the pick is refused, as PNG it is taken with an empty preview.
    m_library.insert("broken", PicLibInfo { "broken", "c.svg", "SVG", 1, 1, "not a picture" });
    m_library.insert("junk", PicLibInfo { "junk", "d.png", "PNG", 1, 1, "not a picture" });
    m_context = SceneDialogContext();
    m_context.libraryPicture = [this](const QString& name) { return m_library.value(name); };
    // Both picture buttons end up here and the int argument is ignored, so m_answer serves the
    // library and the gallery alike. False means cancelled and leaves the name untouched.
    m_context.choosePicture = [this](QWidget*, int, QString* name) {
        if (m_answer.isEmpty())
            return false;
        *name = m_answer;
        return true;
    };
}

void TestScenePicture::cleanup()
{
    DialogScaler::setFactorOverride(0);
}

void TestScenePicture::libraryPictureIsCopiedAndPreviewed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("factor");
    // The preview is a square with a side of 100 times the factor, for example 125 at 1.25,
    // whatever the picture's own proportions. An empty size stands for no preview item.
    QTest::addColumn<QSizeF>("shown");
    QTest::newRow("bitmap at 1.0") << "png" << 1.0 << QSizeF(100, 100);
    QTest::newRow("bitmap at 1.5") << "png" << 1.5 << QSizeF(150, 150);
    QTest::newRow("bitmap at 1.25") << "png" << 1.25 << QSizeF(125, 125);
    QTest::newRow("vector at 1.5") << "svg" << 1.5 << QSizeF(150, 150);
    // An unreadable bitmap shows nothing but is taken.
    QTest::newRow("unreadable bitmap") << "junk" << 1.0 << QSizeF();
}

void TestScenePicture::libraryPictureIsCopiedAndPreviewed()
{
    QFETCH(QString, name);
    QFETCH(double, factor);
    QFETCH(QSizeF, shown);
    // Set before the dialog is constructed, so that it is built at the row's scale.
    DialogScaler::setFactorOverride(factor);
    QTreeCtrlNewScreenDlg dialog;
    dialog.setContext(&m_context);
    m_answer = name;
    dialog.newscreen_picture_pushButton->click();
    // Source 0 means the library; the gallery test expects 1.
    QCOMPARE(dialog.form().pictureSource, 0);
    QCOMPARE(dialog.form().pictureName, name);
    QCOMPARE(dialog.newscreen_picture_lineedit->text(), name);
    const QList<QGraphicsItem*> items = dialog.graphicsView->scene()->items();
    QCOMPARE(items.size(), shown.isEmpty() ? 0 : 1);
    if (!shown.isEmpty())
        QCOMPARE(items.first()->sceneBoundingRect().size(), shown);
}

void TestScenePicture::unreadableVectorIsNotTaken()
{
    QTreeCtrlNewScreenDlg dialog;
    dialog.setContext(&m_context);
    // A good pick comes first, so there is both a choice to keep and a preview to lose.
    m_answer = "png";
    dialog.newscreen_picture_pushButton->click();
    m_answer = "broken";
    dialog.newscreen_picture_pushButton->click();
    QCOMPARE(dialog.form().pictureName, QString("png"));
    QCOMPARE(dialog.newscreen_picture_lineedit->text(), QString("png"));
    // The preview is emptied although the name stays, so after a refused vector the two no longer
    // match.
    QVERIFY(dialog.graphicsView->scene()->items().isEmpty());
}

void TestScenePicture::cancelledPicksKeepTheChoice()
{
    QNewWindowDlg dialog;
    dialog.setContext(&m_context);
    m_answer = "png";
    dialog.newscreen_picture_pushButton->click();
    // An empty answer makes the picker report a cancel from here on.
    m_answer.clear();
    // The gallery browser cancelled: the preview stays too.
    dialog.newscreen_sYspicture_pushButton->click();
    QCOMPARE(dialog.graphicsView->scene()->items().size(), 1);
    // The library picker cancelled: its preview was cleared first.
    dialog.newscreen_picture_pushButton->click();
    QVERIFY(dialog.graphicsView->scene()->items().isEmpty());
    QCOMPARE(dialog.form().pictureSource, 0);
    QCOMPARE(dialog.form().pictureName, QString("png"));
}

void TestScenePicture::galleryAfterLibrary_data()
{
    QTest::addColumn<bool>("window");
    QTest::newRow("screen: the file name") << false;
    QTest::newRow("window: the whole path") << true;
}

void TestScenePicture::galleryAfterLibrary()
{
    QFETCH(bool, window);
    const QString path = GalleryPaths::kDefaultSwitchPicture;
    // Stops here if the gallery picture cannot be found, so that the later checks cannot fail for
    // that reason.
    QVERIFY(QFile::exists(path));
    std::unique_ptr<SceneDialogBase> dialog;
    if (window)
        dialog.reset(new QNewWindowDlg);
    else
        dialog.reset(new QTreeCtrlNewScreenDlg);
    dialog->setContext(&m_context);
    m_answer = "png";
    dialog->newscreen_picture_pushButton->click();
    m_answer = path;
    // The same gallery picture twice leaves one picture in the preview.
    dialog->newscreen_sYspicture_pushButton->click();
    dialog->newscreen_sYspicture_pushButton->click();
    QCOMPARE(dialog->form().pictureSource, 1);
    // The form stores the whole path in both dialogs. Just the field differs: the screen shows the
    // part after the last slash, the window all of it.
    QCOMPARE(dialog->form().pictureName, path);
    QCOMPARE(dialog->newscreen_picture_lineedit->text(), window ? path : path.section('/', -1));
    const QList<QGraphicsItem*> items = dialog->graphicsView->scene()->items();
    QCOMPARE(items.size(), 1);
    // The library bitmap picked first was a pixmap item, so another item type proves that it has
    // been replaced.
    QVERIFY(!qgraphicsitem_cast<QGraphicsPixmapItem*>(items.first()));
    QCOMPARE(items.first()->sceneBoundingRect().size(), QSizeF(100, 100));
    // The picture radio shows the current choice again, and only it.
    dialog->newscreen_picture_radiobutton->click();
    QCOMPARE(dialog->graphicsView->scene()->items().size(), 1);
    QVERIFY(
        !qgraphicsitem_cast<QGraphicsPixmapItem*>(dialog->graphicsView->scene()->items().first()));
}

void TestScenePicture::radioWithNothingChosen()
{
    QTreeCtrlNewScreenDlg dialog;
    dialog.setContext(&m_context);
    // Child widgets count as visible only once their window is shown, so the visibility checks
    // below need this.
    dialog.show();
    dialog.newscreen_picture_radiobutton->click();
    QVERIFY(dialog.graphicsView->scene()->items().isEmpty());
    QVERIFY(dialog.newscreen_picture_lineedit->isVisible());
    QVERIFY(dialog.newscreen_picture_pushButton->isVisible());
    QVERIFY(dialog.newscreen_sYspicture_pushButton->isVisible());
    QVERIFY(!dialog.backButton->isVisible());
}

QTEST_MAIN(TestScenePicture)
#include "tst_scenepicture.moc"
