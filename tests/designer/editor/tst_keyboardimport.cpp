// Custom keyboards between projects: the keyboard file's layout and its
// reader's refusals, the import window's numbering, fitting, checks and
// picture handling, and the export-import round trip through the tree.
#include "commands_fixture.h"

#include "app/mainwindow.h"
#include "app/messagepane.h"
#include "base/apppaths.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/statictext/statictextitem.h"
#include "controls/switch/switchitem.h"
#include "document/projectsession.h"
#include "editor/keyboardfile.h"
#include "editor/keyboardimport.h"
#include "editor/projecttree.h"
#include "editor/userkeyboard.h"
#include "editor/zuddrawscene.h"
#include "items/qrectbasicitem.h"
#include "macros/scriptrecord.h"
#include "project/panelmodel.h"
#include "project/panelmodelinfo.h"
#include "ui_mainwindow.h"

#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

using CommandsFixture::Editor;

namespace {

// Builds a keyboard scene with one 40 x 20 key at (100, 50). That key is why later item counts are
// one higher than the items a test adds itself. The caller owns the scene until it is passed to
// addToProject(); the other tests hold it in a unique_ptr or delete it after encoding.
ZudDrawScene* keyboard(const QString& name, const QSizeF& size = QSizeF(200, 100), int type = 0)
{
    auto* k = new ZudDrawScene;
    // Kind 2 marks the scene as a keyboard; the export and the fitting tests check that it is
    // still 2 afterwards.
    k->m_sceneKind = 2;
    k->m_name = name;
    k->m_number = QStringLiteral("000");
    k->m_keyboardType = type;
    k->setSceneRect(QRectF(QPointF(0, 0), size));
    auto* key = new QRectBasicItem(QRectF(0, 0, 40, 20), nullptr);
    key->setPos(100, 50);
    k->addSceneItem(key, -1);
    return k;
}

// Encodes a 4 x 4 image of one colour as PNG in memory. Two colours give different bytes, which
// lets clashingPictureIsRenamed() tell two pictures of the same name apart by their data.
PicLibInfo picture(const QString& name, const QColor& colour)
{
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(colour);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    PicLibInfo p;
    p.sName = name;
    p.sFileName = name + QStringLiteral(".png");
    p.sType = QStringLiteral("PNG");
    p.nWidth = 4;
    p.nHeight = 4;
    p.data = buffer.data();
    return p;
}

void writeFile(const QString& path, const QByteArray& data)
{
    // The keyboard folder may not exist yet in a new home directory, and opening a file for
    // writing does not create its folder.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failure here is recorded but returns from this helper only, so the calling test runs on to
    // its own next check.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(data);
}

// Gives an empty array both for a file that cannot be opened and for an empty one;
// roundTripIntoAnotherProject() therefore checks isEmpty() before going on.
QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The import window, when the tree's command opens it, is confirmed as it
// opens (the first keyboard ticked).
void acceptImportWindow()
{
    // The handler answers in place of a shown dialog and stays set until cleanup() resets the
    // prompter. A dialog of another class is rejected. For the import window the value comes from
    // result() after accept(), so a refused OK is reported as not accepted.
    Prompter::setDialogHandler([](QDialog& d) {
        auto* window = qobject_cast<UserKeyboard*>(&d);
        if (!window)
            return int(QDialog::Rejected);
        window->accept();
        return window->result();
    });
}

} // namespace

// The tests go up in layers: KeyboardFile turns scenes into bytes and back, KeyboardImport reads a
// file, checks names and numbers and builds fitted scenes, UserKeyboard puts the choice of file
// and keyboards on top, and the tree's commands join it all to the open project. Messages are not
// shown; the fixture collects their texts in m_editor->boxes, where the tests read them.
class TestKeyboardImport : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void exportLayoutAndSharedPicture();
    void versionsRefusedAndRead_data();
    void versionsRefusedAndRead();
    void damagedFilesChangeNothing();
    void freeNumbers_data();
    void freeNumbers();
    void targetWidth_data();
    void targetWidth();
    void fitWidth_data();
    void fitWidth();
    void fittingScalesItemsAndTexts();
    void fittingScalesTextsByKind_data();
    void fittingScalesTextsByKind();
    void refusals_data();
    void refusals();
    void windowListsReadsAndPreviews();
    void windowReadsTheChosenFile();
    void refusedChoiceKeepsTheShownFile_data();
    void refusedChoiceKeepsTheShownFile();
    void refusedFirstFileLeavesTheOthersToChoose();
    void windowMessages();
    void modelWithoutSizesKeepsTheKeyboardsOwn_data();
    void modelWithoutSizesKeepsTheKeyboardsOwn();
    void stockKeyboardsFitEveryModel();
    void okWithNothingTickedSaysSo();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
    void picturesEnterOnOkOnly();
    void onlyTickedKeyboardsPicturesEnter_data();
    void onlyTickedKeyboardsPicturesEnter();
    void clashingPictureIsRenamed();
    void outsidePicturesAreNeverRead_data();
    void outsidePicturesAreNeverRead();
    void scriptsKeptOnlyWhenConfirmedAndBuilt();
    void roundTripIntoAnotherProject();

private:
    MainWindow* w() const { return m_editor->window.get(); }
    QString folder() const { return SceneListController::keyboardFolder(); }
    // Adds a keyboard to the project with its tree node.
    void addToProject(ZudDrawScene* k);
    // A new snapshot on each call, so a test can change its copy without touching the open
    // project. Scenes are plain pointers that the session still owns.
    KeyboardImport::Project project() const;
    // The names the window's check boxes show, in their order.
    static QStringList boxTexts(const UserKeyboard& window);

    // Plain pointers, not members by value, because roundTripIntoAnotherProject() throws both away
    // halfway and creates a second pair.
    QTemporaryDir* m_home = nullptr;
    Editor* m_editor = nullptr;
};

void TestKeyboardImport::init()
{
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    QVERIFY(m_editor->scene());
}

void TestKeyboardImport::cleanup()
{
    // Comes first, as a handler set by a test may refer to locals of that test, which are gone by
    // now. The editor is then deleted before the directory it was built on.
    Prompter::reset();
    delete m_editor;
    m_editor = nullptr;
    delete m_home;
}

// Adds the scene to the session's list, so the tests do not delete it themselves, and mirrors it
// as a tree node such as "000:Pad". The export takes its order from these nodes and the import
// reads the used numbers from their texts.
void TestKeyboardImport::addToProject(ZudDrawScene* k)
{
    w()->session().scenes().append(k);
    auto* node = new QTreeWidgetItem(
        w()->tree()->node(ProjectTree::Keyboards), QStringList(k->m_number + ":" + k->m_name));
    // The table is keyed by the scene's index. The scene was appended above, so its index is the
    // list's size minus one; filling the table first would store the node under the wrong scene.
    w()->sceneList().nodeTable()[int(w()->session().scenes().size()) - 1] = node;
}

KeyboardImport::Project TestKeyboardImport::project() const
{
    KeyboardImport::Project p;
    p.scenes = w()->session().scenes();
    for (int i = 0; i < w()->tree()->node(ProjectTree::Keyboards)->childCount(); ++i)
        p.keyboardNodes << w()->tree()->node(ProjectTree::Keyboards)->child(i)->text(0);
    // Direction 1 is a landscape one. The panel model and the screen size stay unset here; tests
    // that depend on them fill them in.
    p.orientation = 1;
    p.formatVersion = 123;
    return p;
}

QStringList TestKeyboardImport::boxTexts(const UserKeyboard& window)
{
    QStringList texts;
    // Searches the whole window, so a box of the previous file that was merely hidden or waiting
    // for deletion would still turn up in the list.
    const auto boxes = window.findChildren<QCheckBox*>();
    for (const QCheckBox* box : boxes)
        texts << box->text();
    return texts;
}

void TestKeyboardImport::exportLayoutAndSharedPicture()
{
    const QString file = m_home->filePath("k.dat");
    ZudDrawScene* num = keyboard("Num");
    ZudDrawScene* txt = keyboard("Txt");
    // Number and tree position are set against each other on purpose: 001 comes first in the tree,
    // so an export sorted by number would give the other order.
    txt->m_number = "001";
    // Listed in the tree as 001 before 000: the tree's order is the file's.
    addToProject(txt);
    addToProject(num);
    QVERIFY(w()->sceneList().exportKeyboards(file));
    QByteArray data = readFile(file);
    // The header is read by hand, with the stream set up as the project's own streams are. It
    // starts with the version and the number of pictures; as that number is 0, the number of
    // keyboards follows at once.
    QDataStream in(data);
    ProjectStream::prepare(in);
    qint32 version = 0, pictures = -1, count = 0;
    in >> version >> pictures >> count;
    QCOMPARE(version, 123);
    QCOMPARE(pictures, 0);
    QCOMPARE(count, 2);
    KeyboardFile::Contents contents;
    QVERIFY(KeyboardFile::decode(data, 123, &contents, nullptr));
    QCOMPARE(contents.keyboards.size(), 2);
    QCOMPARE(contents.keyboards.at(0)->m_name, QStringLiteral("Txt"));
    QCOMPARE(contents.keyboards.at(1)->m_name, QStringLiteral("Num"));
    // decode() hands its scenes to the caller, who must delete them. The list keeps the stale
    // pointers, and the second decode below has to fill it afresh before it is deleted again.
    qDeleteAll(contents.keyboards);
    // The export changes no scene.
    QCOMPARE(int(num->m_sceneKind), 2);
    QCOMPARE(num->m_name, QStringLiteral("Num"));

    // Two keyboards on one library picture: one picture record.
    const PicLibInfo shared = picture("PicShared0000001", Qt::red);
    // The picture must be in the session's library before the scenes refer to it, as
    // addPictureReference() is expected to succeed for its name.
    w()->session().pictures().insert(shared.sName, shared);
    for (ZudDrawScene* k : { num, txt }) {
        // Source 0 goes with the name of a library picture; outsidePicturesAreNeverRead() uses
        // source 1 with a path instead.
        k->m_backPictureSource = 0;
        k->m_backPicture = shared.sName;
        QVERIFY(w()->session().addPictureReference(shared.sName));
    }
    QVERIFY(w()->sceneList().exportKeyboards(file));
    data = readFile(file);
    QVERIFY(KeyboardFile::decode(data, 123, &contents, nullptr));
    QCOMPARE(contents.pictures.size(), 1);
    QCOMPARE(contents.pictures.first().sName, shared.sName);
    // The name alone would not show that the image went along, so the bytes are compared as well.
    QCOMPARE(contents.pictures.first().data, shared.data);
    qDeleteAll(contents.keyboards);
}

void TestKeyboardImport::versionsRefusedAndRead_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("read");
    QTest::newRow("newer") << 124 << false;
    QTest::newRow("current") << 123 << true;
    // An older layout is still read; only a version above the designer's own 123 is refused.
    QTest::newRow("old") << 115 << true;
}

void TestKeyboardImport::versionsRefusedAndRead()
{
    QFETCH(int, version);
    QFETCH(bool, read);
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    // encode() writes the layout of the given version, so one call can produce an older, a current
    // or a newer file. A null last argument stands for a file without pictures.
    const QByteArray data = KeyboardFile::encode(version, { k.get() }, nullptr);
    KeyboardImport import;
    writeFile(m_home->filePath("v.dat"), data);
    const auto result = import.read(m_home->filePath("v.dat"), 123);
    QCOMPARE(result == KeyboardImport::ReadResult::Read, read);
    if (!read) {
        // Newer is a result of its own, apart from a damaged file, because the window shows a
        // different message for it.
        QCOMPARE(result, KeyboardImport::ReadResult::Newer);
        QVERIFY(import.keyboards().isEmpty());
    } else {
        QCOMPARE(import.keyboards().size(), 1);
        QCOMPARE(import.keyboards().first()->m_name, QStringLiteral("Pad"));
        // The single key must survive the reading of version 115 too, not only the name.
        QCOMPARE(import.keyboards().first()->topLevelItems().size(), 1);
    }
    // The designer works in its own version again.
    QCOMPARE(ProjectStream::formatVersion(), 123);
}

// Damages a valid file in 400 ways and demands that decoding either works or fails as a whole: a
// refusal comes with an error text and without scenes, and in both cases the open project stays
// untouched, because decoded pictures are only staged.
void TestKeyboardImport::damagedFilesChangeNothing()
{
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    const PicLibInfo pic = picture("PicInFile0000001", Qt::blue);
    // Holds a picture as well as a keyboard, so that the damage can hit the records of both.
    const QByteArray good
        = KeyboardFile::encode(123, { k.get() }, [&] { return QVector<PicLibInfo> { pic }; });
    const auto pictures = w()->session().pictures();
    const auto uses = w()->session().pictureUses();
    const int scenes = int(w()->session().scenes().size());
    // The fixed seed makes each run damage the same bytes, so a failure can be repeated.
    QRandomGenerator rng(4321);
    int read = 0;
    for (int round = 0; round < 400; ++round) {
        QByteArray data = good;
        // Rounds 0, 3, 6 up to 399 cut the file, which makes 134 of the 400; the others overwrite
        // bytes.
        if (round % 3 == 0) {
            // bounded(n) gives 0 to n - 1, so at least one byte is lost each time. That is why the
            // check below can demand a refusal for each cut file.
            data.truncate(int(rng.bounded(data.size())));
        } else {
            // One to four bytes are replaced. The new byte can equal the old one or change just a
            // colour or a letter, so a successful decode is allowed in these rounds.
            const int flips = 1 + int(rng.bounded(4));
            for (int f = 0; f < flips; ++f)
                data[int(rng.bounded(data.size()))] = char(rng.bounded(256));
        }
        KeyboardFile::Contents contents;
        QString error;
        const bool ok = KeyboardFile::decode(data, 123, &contents, &error);
        if (round % 3 == 0)
            QVERIFY2(!ok, "a cut file is refused");
        if (!ok) {
            QVERIFY(!error.isEmpty());
            QVERIFY(contents.keyboards.isEmpty());
        }
        read += ok ? 1 : 0;
        // Frees the scenes of a file that was read in spite of the damage; after a refusal the
        // list is empty and this does nothing.
        qDeleteAll(contents.keyboards);
        // Staged or refused, the project is as it was.
        QCOMPARE(w()->session().pictures().keys(), pictures.keys());
        QCOMPARE(w()->session().pictureUses().keys(), uses.keys());
        QCOMPARE(int(w()->session().scenes().size()), scenes);
    }
    // For information only: no check depends on how many overwritten files could still be read.
    qInfo() << read << "of 400 damaged files read whole";
    // Counts far beyond the caps are refused before anything is decoded.
    QByteArray huge;
    QDataStream out(&huge, QIODevice::WriteOnly);
    ProjectStream::prepare(out);
    // Eight bytes in all: the valid version and a picture count of 2147483647 with no records
    // behind it. A decoder that reserved room by this count would run out of memory before it
    // noticed the end of the data.
    out << qint32(123) << qint32(0x7fffffff);
    KeyboardFile::Contents contents;
    QVERIFY(!KeyboardFile::decode(huge, 123, &contents, nullptr));
}

void TestKeyboardImport::freeNumbers_data()
{
    QTest::addColumn<QStringList>("nodes");
    QTest::addColumn<int>("count");
    QTest::addColumn<QList<int>>("expected");
    // 0, 1 and 3 are taken, so the first new keyboard fills the gap at 2 and the second goes
    // behind the last one, to 4.
    QTest::newRow("gap") << QStringList { "000:A", "001:B", "003:C" } << 2 << QList<int> { 2, 4 };
    QTest::newRow("empty") << QStringList() << 3 << QList<int> { 0, 1, 2 };
    // The text before the colon is read as a number and "x" gives 0. With 001 that leaves 2 as the
    // first free number.
    QTest::newRow("not a number counts as 0")
        << QStringList { "x:A", "001:B" } << 1 << QList<int> { 2 };
    QStringList full;
    // Takes 0 to 198. The loop's arg() replaces both places of %1, giving texts such as
    // "007:K007".
    for (int n = 0; n < 199; ++n)
        full << QStringLiteral("%1:K%1").arg(n, 3, 10, QLatin1Char('0'));
    // Two numbers are wanted but only 199 is free, so the result is shorter than the count asked
    // for; callers cannot rely on its length.
    QTest::newRow("last of 0..199") << full << 2 << QList<int> { 199 };
}

void TestKeyboardImport::freeNumbers()
{
    QFETCH(QStringList, nodes);
    QFETCH(int, count);
    QFETCH(QList<int>, expected);
    QCOMPARE(KeyboardImport::freeNumbers(nodes, count), expected);
}

// The keyboard type picks one of the model's sizes and the direction picks the side: 1 and 3 are
// landscape and take the width, 2 and 4 are portrait and take the height. Decimal with 320 x 240
// gives 320 in direction 1 and 240 in direction 2.
void TestKeyboardImport::targetWidth_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<int>("width");
    QTest::newRow("decimal, landscape") << 3 << 1 << 320;
    QTest::newRow("decimal, portrait") << 3 << 2 << 240;
    QTest::newRow("hexadecimal") << 4 << 3 << 330;
    QTest::newRow("ASCII") << 5 << 4 << 250;
    QTest::newRow("small ASCII") << 6 << 1 << 360;
    QTest::newRow("other type, landscape") << 0 << 1 << 320;
    // 290 occurs in none of the sizes set in the test: types without a size in the model get fixed
    // widths, 320 in landscape and 290 in portrait.
    QTest::newRow("other type, portrait") << 9 << 4 << 290;
    // Without a direction there is no side to choose, and the result is 0 for "no target".
    QTest::newRow("no direction") << 3 << 0 << 0;
}

void TestKeyboardImport::targetWidth()
{
    QFETCH(int, type);
    QFETCH(int, orientation);
    QFETCH(int, width);
    PanelModelInfo model;
    model.NumberSize = QSize(320, 240);
    model.HexSize = QSize(330, 250);
    model.AsciiSize = QSize(340, 250);
    model.AsciiSSize = QSize(360, 270);
    QCOMPARE(KeyboardImport::targetWidth(model, type, orientation), width);
}

// The target width holds unless the keyboard, scaled to it in proportion, would be higher or wider
// than the screen; then the width shrinks until both sides fit.
void TestKeyboardImport::fitWidth_data()
{
    QTest::addColumn<QSizeF>("from");
    QTest::addColumn<int>("target");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("width");
    // A tall keyboard at the panel's keyboard width would outgrow the screen.
    QTest::newRow("fits") << QSizeF(400, 300) << 320 << QSize(800, 480) << 320;
    // 480 high on a screen of 480: the limit itself is still allowed, so nothing shrinks.
    QTest::newRow("exactly as tall as the screen")
        << QSizeF(400, 480) << 400 << QSize(800, 480) << 400;
    // At 536 wide the height would be 500 * 536 / 400 = 670, above 480. The height is held at 480
    // and the width becomes 480 * 400 / 500 = 384.
    QTest::newRow("taller than the screen") << QSizeF(400, 500) << 536 << QSize(800, 480) << 384;
    // At 400 wide it would be 800 high, above 640, so the width becomes 640 * 300 / 600 = 320.
    QTest::newRow("portrait screen") << QSizeF(300, 600) << 400 << QSize(480, 640) << 320;
    // Here the width is the limit: 402 is cut to 320, and the height of about 239 then fits as
    // well.
    QTest::newRow("wider than the screen") << QSizeF(402, 300) << 402 << QSize(320, 480) << 320;
    // A default QSize is invalid and sets no limit, so the target comes back unchanged.
    QTest::newRow("screen unknown") << QSizeF(400, 500) << 536 << QSize() << 536;
    QTest::newRow("no target") << QSizeF(400, 500) << 0 << QSize(800, 480) << 0;
}

void TestKeyboardImport::fitWidth()
{
    QFETCH(QSizeF, from);
    QFETCH(int, target);
    QFETCH(QSize, screen);
    QFETCH(int, width);
    QCOMPARE(KeyboardImport::fitWidth(from, target, screen), width);
}

// Fits a keyboard of 400 x 300 to the width 320, which divides everything by 400 / 320 = 1.25 and
// gives a scene of 320 x 240. Positions, sizes and switch texts shrink with it, items of code 120
// do not, and the source scene must stay as it was because the result is a separate copy.
void TestKeyboardImport::fittingScalesItemsAndTexts()
{
    std::unique_ptr<ZudDrawScene> source(keyboard("Dec", QSizeF(400, 300), 3));
    source->m_backColor = QColor(1, 2, 3);
    source->m_windowPos = QPoint(7, 7);
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    for (auto& state : sw->stateTexts) {
        // The size is set on each language of each state, so one that the fitting forgot would
        // show up as an 8 below.
        for (LanguageText& t : state)
            t.fontSize = 8;
    }
    sw->setPos(200, 100);
    source->addSceneItem(sw, -1);
    auto* fixed = new QRectBasicItem(QRectF(0, 0, 10, 10), nullptr);
    fixed->setPos(380, 280);
    // Items of code 120 have a fixed size. This one even keeps its place at (380, 280), which lies
    // outside the fitted scene of 320 x 240.
    fixed->setData(ItemIds::CodeKey, 120);
    source->addSceneItem(fixed, -1);
    // keyboard() added its key first, and the key is expected at the end of the list, behind the
    // items added later.
    const QRectF keyBefore = source->topLevelItems().last()->sceneBoundingRect();
    const QRectF switchBefore = sw->sceneBoundingRect();

    std::unique_ptr<ZudDrawScene> fitted(KeyboardImport::fitted(source.get(), 320));
    QVERIFY(fitted);
    QCOMPARE(fitted->sceneRect(), QRectF(0, 0, 320, 240));
    QCOMPARE(fitted->m_backColor, QColor(1, 2, 3));
    QCOMPARE(fitted->m_windowPos, QPoint()); // a window's place is not taken over
    QCOMPARE(fitted->m_name, QStringLiteral("Dec"));
    QCOMPARE(int(fitted->m_sceneKind), 2);
    const auto items = fitted->topLevelItems();
    QCOMPARE(items.size(), 3);
    // The source is left as it was.
    QCOMPARE(sw->sceneBoundingRect(), switchBefore);
    for (QGraphicsItem* item : items) {
        if (item->data(ItemIds::CodeKey).toInt() == 120) {
            QCOMPARE(item->sceneBoundingRect(), fixed->sceneBoundingRect());
            continue;
        }
        // Only the switch is a group here, which is enough to tell it from the plain key once the
        // code 120 item has been skipped.
        const QRectF before = item->type() == ItemIds::GroupType ? switchBefore : keyBefore;
        const QRectF after = item->sceneBoundingRect();
        // 0.8 is 1 / 1.25. The key at (100, 50) with 40 x 20 is expected near (80, 40) with 32 x
        // 16; a difference below 1 is accepted on each value.
        QVERIFY2(qAbs(after.x() - before.x() * 0.8) < 1 && qAbs(after.y() - before.y() * 0.8) < 1
                && qAbs(after.width() - before.width() * 0.8) < 1
                && qAbs(after.height() - before.height() * 0.8) < 1,
            qPrintable(QStringLiteral("%1,%2 %3x%4")
                           .arg(after.x())
                           .arg(after.y())
                           .arg(after.width())
                           .arg(after.height())));
        if (auto* copy = dynamic_cast<SwitchItem*>(item)) {
            // 8 / 1.25 = 6.4, truncated to 6 and held at the smallest size 7.
            for (const auto& state : copy->stateTexts) {
                for (const LanguageText& t : state)
                    QCOMPARE(t.fontSize, 7);
            }
        }
    }
    // A width of 0 is what targetWidth() gives for an unknown direction; fitted() answers it with
    // null, so callers must check the result.
    QVERIFY(!KeyboardImport::fitted(source.get(), 0));
}

// 400 wide fitted to 320: f = 1.25. Each kind holds its sizes to its own
// range; the numeric display is held before its size list is looked up.
void TestKeyboardImport::fittingScalesTextsByKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    // Sizes are divided by 1.25 and truncated: 8 gives 6.4 and so 6. In the next rows 5 gives 4,
    // raised to the smallest size 5, and 100 gives 80, lowered to the largest size 64.
    QTest::newRow("static text 8 -> 6") << "text" << 8 << 6;
    QTest::newRow("static text 5 held at 5") << "text" << 5 << 5;
    QTest::newRow("static text 100 held at 64") << "text" << 100 << 64;
    // Font indexes: 6 is 96, 5 is 64, 7 is 192.
    QTest::newRow("numeric 96 -> 76, held at 64") << "numeric" << 6 << 5;
    QTest::newRow("numeric 192 -> 153, held at 64") << "numeric" << 7 << 5;
    // 192 / 1.25 = 153.6 becomes 153 and goes to the lookup without a limit, so the expected index
    // is asked from the lookup itself.
    QTest::newRow("ASCII 192 -> 153, not held")
        << "ascii" << 7 << DataDisplayItem::fontIndexFromSize(153, 0);
}

void TestKeyboardImport::fittingScalesTextsByKind()
{
    QFETCH(QString, kind);
    QFETCH(int, before);
    QFETCH(int, after);
    std::unique_ptr<ZudDrawScene> source(keyboard("Dec", QSizeF(400, 300), 3));
    if (kind == QLatin1String("text")) {
        auto* text = new StaticTextItem;
        text->createDefaultChildren(QRectF(0, 0, 80, 40));
        StaticTextAttr attr = text->textAttr();
        attr.vLanguages.resize(2);
        for (StaticLangText& e : attr.vLanguages) {
            e.nFontSize = before;
            // Static texts keep the size twice, as a value and as an index that starts at size 5.
            // Both must move together: 8 has index 3, and after the fitting 6 must have index 1.
            e.nFontSizeIndex = before - 5;
        }
        text->setTextAttr(attr);
        source->addSceneItem(text, -1);
    } else {
        auto* display = new DataDisplayItem;
        display->createTextChild(QRectF(0, 0, 80, 40), QStringLiteral("8"), 16);
        display->nDisplayKind
            = kind == QLatin1String("numeric") ? DataDisplayItem::Numeric : DataDisplayItem::Ascii;
        // Both attributes get the same index; currentFontIndex() later reads the one that belongs
        // to the display kind chosen above.
        display->numericAttr.nFontSize = qint16(before);
        display->asciiAttr.nFontSize = qint16(before);
        source->addSceneItem(display, -1);
    }
    std::unique_ptr<ZudDrawScene> fitted(KeyboardImport::fitted(source.get(), 320));
    QVERIFY(fitted);
    const auto items = fitted->topLevelItems();
    QCOMPARE(items.size(), 2);
    // The copy is found by its type, because the scene also holds the plain key from keyboard()
    // and either may come first.
    QGraphicsItem* copy
        = items.first()->type() == ItemIds::GroupType ? items.first() : items.last();
    if (auto* text = dynamic_cast<StaticTextItem*>(copy)) {
        for (const StaticLangText& e : text->textAttr().vLanguages) {
            QCOMPARE(int(e.nFontSize), after);
            QCOMPARE(int(e.nFontSizeIndex), after - 5);
        }
    } else {
        auto* display = dynamic_cast<DataDisplayItem*>(copy);
        QVERIFY(display);
        QCOMPARE(int(display->currentFontIndex()), after);
    }
}

void TestKeyboardImport::refusals_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("extraScenes");
    QTest::addColumn<QString>("message");
    QTest::newRow("fine") << QStringList { "K1", "K2" } << 0 << QString();
    QTest::newRow("named like a screen")
        << QStringList { "K1", "Screen0" } << 0 << QStringLiteral("already exist");
    QTest::newRow("named like each other")
        << QStringList { "K1", "K1" } << 0 << QStringLiteral("already exist");
    QTest::newRow("colon") << QStringList { "A:B" } << 0 << QStringLiteral("\":\"");
    // The limit is 200 scenes. The open project has one, 198 more make 199, so one keyboard fills
    // the last place and the next row's two would make 201.
    QTest::newRow("one more fits") << QStringList { "K1" } << 198 << QString();
    QTest::newRow("two more do not")
        << QStringList { "K1", "K2" } << 198 << QStringLiteral("Only 200 screens");
}

void TestKeyboardImport::refusals()
{
    QFETCH(QStringList, names);
    QFETCH(int, extraScenes);
    QFETCH(QString, message);
    // Gives the first scene a known name, which the second row uses for the clash.
    w()->session().scenes().first()->m_name = QStringLiteral("Screen0");
    QVector<ZudDrawScene*> sources;
    for (const QString& name : names)
        sources << keyboard(name);
    writeFile(m_home->filePath("r.dat"), KeyboardFile::encode(123, sources, nullptr));
    // The file now holds the keyboards; deleting the sources shows that the import works from the
    // file alone.
    qDeleteAll(sources);
    KeyboardImport import;
    QCOMPARE(import.read(m_home->filePath("r.dat"), 123), KeyboardImport::ReadResult::Read);
    KeyboardImport::Project p = project();
    // Owns the added scenes for the rest of the test, as p.scenes holds just their addresses.
    std::vector<std::unique_ptr<ZudDrawScene>> extra;
    for (int i = 0; i < extraScenes; ++i) {
        extra.push_back(std::make_unique<ZudDrawScene>());
        extra.back()->m_name = QStringLiteral("S%1").arg(i);
        p.scenes << extra.back().get();
    }
    // The import takes the chosen keyboards as indexes into the file; here all of them are chosen.
    QList<int> all;
    for (int i = 0; i < names.size(); ++i)
        all << i;
    const KeyboardImport::Refusal refusal = import.refusal(all, p);
    if (message.isEmpty()) {
        QVERIFY2(refusal.text.isEmpty(), qPrintable(refusal.text));
        const QVector<ZudDrawScene*> built = import.build(all, p, false);
        QCOMPARE(built.size(), names.size());
        // The tree of a new project has no keyboards, so numbering starts at 000.
        QCOMPARE(built.first()->m_number, QStringLiteral("000"));
        qDeleteAll(built);
    } else {
        QVERIFY2(refusal.text.contains(message), qPrintable(refusal.text));
        // build() makes the same checks again and returns nothing, so a caller that skipped
        // refusal() still adds no clashing keyboard.
        QVERIFY(import.build(all, p, false).isEmpty());
    }
}

void TestKeyboardImport::windowListsReadsAndPreviews()
{
    std::unique_ptr<ZudDrawScene> a(keyboard("FromA"));
    std::unique_ptr<ZudDrawScene> b1(keyboard("B1"));
    std::unique_ptr<ZudDrawScene> b2(keyboard("B2"));
    std::unique_ptr<ZudDrawScene> b3(keyboard("B3"));
    writeFile(QDir(folder()).filePath("a.dat"), KeyboardFile::encode(123, { a.get() }, nullptr));
    // The list shows a file's name up to its first dot, so this one appears as "B". notes.txt is
    // left out because only .dat files are listed.
    writeFile(QDir(folder()).filePath("B.keys.dat"),
        KeyboardFile::encode(123, { b1.get(), b2.get(), b3.get() }, nullptr));
    writeFile(QDir(folder()).filePath("notes.txt"), "x");

    UserKeyboard window(project(), { folder() });
    auto* files = window.findChild<QComboBox*>("comboBox");
    QVERIFY(files);
    // Descending, case-sensitive: "a" sorts after "B".
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->itemText(0), QStringLiteral("a"));
    QCOMPARE(files->itemText(1), QStringLiteral("B"));
    // The first entry of the list is read as the window opens, without any choice by the user.
    QCOMPARE(window.keyboardCount(), 1);
    QCOMPARE(window.previewed()->m_name, QStringLiteral("FromA"));
    // With this file gone, the next window starts with the three keyboards of "B".
    QFile::remove(QDir(folder()).filePath("a.dat"));

    UserKeyboard three(project(), { folder() });
    QCOMPARE(three.keyboardCount(), 3);
    QCOMPARE(three.findChildren<QCheckBox*>().size(), 3);
    QVERIFY(three.isTicked(0));
    // The preview shows the keyboard ticked last. When that one is cleared it goes back to one
    // still ticked: B3 cleared leads to B1, clearing B1 while B2 is ticked leaves B2, and without
    // a tick there is no preview.
    three.setTicked(2, true);
    QCOMPARE(three.previewed()->m_name, QStringLiteral("B3"));
    three.setTicked(2, false);
    QCOMPARE(three.previewed()->m_name, QStringLiteral("B1"));
    three.setTicked(1, true);
    three.setTicked(0, false);
    QCOMPARE(three.previewed()->m_name, QStringLiteral("B2"));
    three.setTicked(1, false);
    QVERIFY(!three.previewed());
}

void TestKeyboardImport::windowReadsTheChosenFile()
{
    // The exported file in the work folder, the shipped one after it.
    QTemporaryDir shipped;
    std::unique_ptr<ZudDrawScene> mine(keyboard("Mine"));
    std::unique_ptr<ZudDrawScene> num(keyboard("Num"));
    std::unique_ptr<ZudDrawScene> hex(keyboard("Hex"));
    writeFile(QDir(folder()).filePath("KeyBoardFile.dat"),
        KeyboardFile::encode(123, { mine.get() }, nullptr));
    const QString standard = QDir(shipped.path()).filePath("Standard.dat");
    writeFile(standard, KeyboardFile::encode(123, { num.get(), hex.get() }, nullptr));

    // Folders are listed in the order given and sorted only within themselves. One common
    // descending list would put "Standard" in front of "KeyBoardFile".
    UserKeyboard window(project(), { folder(), shipped.path() });
    auto* files = window.findChild<QComboBox*>("comboBox");
    QCOMPARE(files->count(), 2);
    QCOMPARE(files->itemText(1), QStringLiteral("Standard"));
    QCOMPARE(boxTexts(window), QStringList { "Mine" });

    files->setCurrentIndex(1); // as the user chooses it
    QCOMPARE(window.shownFile(), standard);
    QCOMPARE(window.keyboardCount(), 2);
    // The extra brackets are needed: the preprocessor would otherwise take the comma inside the
    // braces as one between macro arguments.
    QCOMPARE(boxTexts(window), (QStringList { "Num", "Hex" }));
    QVERIFY(window.isTicked(0));
    QVERIFY(!window.isTicked(1));
    QCOMPARE(window.previewed()->m_name, QStringLiteral("Num"));
    // The new boxes answer clicks, and a resize after the boxes changed
    // touches none that is gone.
    QResizeEvent resized(window.size(), window.size());
    // The window is not shown in the test, so it gets no resize event by itself; this one is
    // delivered directly.
    QCoreApplication::sendEvent(&window, &resized);
    // click() goes through the box's own signal, which setTicked() would not prove to be connected
    // for boxes created after the window opened.
    window.findChildren<QCheckBox*>().at(1)->click();
    QVERIFY(window.isTicked(1));
    QCOMPARE(window.previewed()->m_name, QStringLiteral("Hex"));

    // Back and forth: each choice shows that file's keyboards afresh.
    files->setCurrentIndex(0);
    QCOMPARE(boxTexts(window), QStringList { "Mine" });
    QCOMPARE(window.previewed()->m_name, QStringLiteral("Mine"));
    files->setCurrentIndex(1);
    window.setTicked(0, false);
    window.setTicked(1, true);
    QCOMPARE(window.previewed()->m_name, QStringLiteral("Hex"));
    window.accept();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    // The built scenes now belong to the caller, who either adds them to a project or deletes
    // them.
    const QVector<ZudDrawScene*> built = window.takeKeyboards();
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first()->m_name, QStringLiteral("Hex"));
    QCOMPARE(built.first()->m_number, QStringLiteral("000"));
    // Drawn 200 wide with type 0, which takes the fixed landscape width of 320 although the
    // project's model names no sizes.
    QCOMPARE(built.first()->sceneRect().width(), 320.0);
    qDeleteAll(built);
}

void TestKeyboardImport::refusedChoiceKeepsTheShownFile_data()
{
    QTest::addColumn<QByteArray>("bytes"); // empty: the file is gone after listing
    QTest::addColumn<QString>("message");
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    // The length is given because the bytes begin with zeros, at which a conversion from a plain
    // string would stop.
    QTest::newRow("damaged") << QByteArray("\x00\x00\x00\x7b\x00", 5) << " Damaged";
    // A complete file in itself; its version alone leads to the refusal.
    QTest::newRow("newer") << KeyboardFile::encode(124, { k.get() }, nullptr)
                           << "Custom keyboard file is high version number, loading failed!";
    QTest::newRow("gone") << QByteArray() << " Damaged";
}

void TestKeyboardImport::refusedChoiceKeepsTheShownFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    std::unique_ptr<ZudDrawScene> a(keyboard("A1"));
    std::unique_ptr<ZudDrawScene> b(keyboard("A2"));
    // "b" sorts before "a" in the descending list, so this good file is the one shown first and
    // the bad one is entry 1.
    writeFile(
        QDir(folder()).filePath("b.dat"), KeyboardFile::encode(123, { a.get(), b.get() }, nullptr));
    const QString bad = QDir(folder()).filePath("a.dat");
    // For the row without bytes some content is written all the same: the file must exist while
    // the window builds its list and is removed only after that.
    writeFile(bad, bytes.isEmpty() ? QByteArray("x") : bytes);

    UserKeyboard window(project(), { folder() });
    QCOMPARE(boxTexts(window), (QStringList { "A1", "A2" }));
    // A tick that differs from the state after loading. If the window read its file again after
    // the refusal, this tick would be lost.
    window.setTicked(1, true);
    if (bytes.isEmpty())
        QVERIFY(QFile::remove(bad));
    const int boxes = int(m_editor->boxes.size());
    auto* files = window.findChild<QComboBox*>("comboBox");
    files->setCurrentIndex(1);
    // Exactly one message. Setting the list back to the old entry also changes its index, and that
    // must not load or report anything again.
    QCOMPARE(int(m_editor->boxes.size()), boxes + 1);
    QVERIFY2(m_editor->boxes.last().contains(message), qPrintable(m_editor->boxes.last()));
    // Nothing shown is lost: the keyboards, their ticks, the preview and
    // the entry naming their file.
    QCOMPARE(files->currentIndex(), 0);
    QCOMPARE(window.shownFile(), QDir(folder()).filePath("b.dat"));
    QCOMPARE(boxTexts(window), (QStringList { "A1", "A2" }));
    QVERIFY(window.isTicked(0));
    QVERIFY(window.isTicked(1));
    QCOMPARE(window.previewed()->m_name, QStringLiteral("A2"));
    // The window must still work after the refusal: OK builds both keyboards of the file that
    // stayed on show.
    window.accept();
    const QVector<ZudDrawScene*> built = window.takeKeyboards();
    QCOMPARE(built.size(), 2);
    qDeleteAll(built);
}

void TestKeyboardImport::refusedFirstFileLeavesTheOthersToChoose()
{
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    writeFile(QDir(folder()).filePath("b.dat"), "\x00\x00\x00\x7b\x00");
    writeFile(QDir(folder()).filePath("a.dat"), KeyboardFile::encode(123, { k.get() }, nullptr));
    // The first entry "b" is refused as the window opens. The window stays usable with no
    // keyboards and no shown file, and the list still offers the others.
    UserKeyboard window(project(), { folder() });
    QVERIFY(m_editor->boxes.last().contains(" Damaged"));
    QCOMPARE(window.keyboardCount(), 0);
    QVERIFY(window.shownFile().isEmpty());

    window.findChild<QComboBox*>("comboBox")->setCurrentIndex(1);
    QCOMPARE(boxTexts(window), QStringList { "Pad" });
    QCOMPARE(window.previewed()->m_name, QStringLiteral("Pad"));
    window.accept();
    QCOMPARE(window.result(), int(QDialog::Accepted));
    const QVector<ZudDrawScene*> built = window.takeKeyboards();
    QCOMPARE(built.size(), 1);
    qDeleteAll(built);
}

void TestKeyboardImport::windowMessages()
{
    // The window has to cope with a missing folder: it creates the folder, as checked below, and
    // reports that no file exists.
    QDir(folder()).removeRecursively();
    {
        UserKeyboard empty(project(), { folder() });
        QCOMPARE(empty.keyboardCount(), 0);
        empty.accept(); // nothing read: nothing happens
        QCOMPARE(empty.result(), int(QDialog::Rejected));
    }
    QVERIFY(QDir(folder()).exists());
    // Still a single message, the one from opening; OK on an empty window adds none.
    QCOMPARE(m_editor->boxes.size(), 1);
    QVERIFY(m_editor->boxes.last().endsWith("no keyboard file exists"));

    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    writeFile(QDir(folder()).filePath("k.dat"), KeyboardFile::encode(124, { k.get() }, nullptr));
    {
        UserKeyboard newer(project(), { folder() });
        QCOMPARE(newer.keyboardCount(), 0);
    }
    QVERIFY(m_editor->boxes.last().endsWith(
        "Custom keyboard file is high version number, loading failed!"));
    writeFile(QDir(folder()).filePath("k.dat"), "\x00\x00\x00\x7b\x00");
    {
        UserKeyboard damaged(project(), { folder() });
        QCOMPARE(damaged.keyboardCount(), 0);
    }
    QVERIFY(m_editor->boxes.last().contains(" Damaged"));
}

void TestKeyboardImport::modelWithoutSizesKeepsTheKeyboardsOwn_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSizeF>("drawn");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<QSizeF>("added");
    QTest::newRow("decimal, fits") << 3 << QSizeF(400, 300) << 1 << QSizeF(400, 300);
    // 1000 is cut to the screen's 800, and the height follows: 300 * 800 / 1000 = 240.
    QTest::newRow("hexadecimal, wider than the screen")
        << 4 << QSizeF(1000, 300) << 1 << QSizeF(800, 240);
    // The height is the limit here: 600 is cut to 480, so the width becomes 300 * 480 / 600 = 240.
    QTest::newRow("ASCII, taller than the screen")
        << 5 << QSizeF(300, 600) << 3 << QSizeF(240, 480);
    QTest::newRow("small ASCII, no direction") << 6 << QSizeF(400, 300) << 0 << QSizeF(400, 300);
}

// A panel model that gives no keyboard sizes (one the catalogue lacks): the
// window's OK, as it opens, adds the keyboard at its own size within the
// screen, and says nothing.
void TestKeyboardImport::modelWithoutSizesKeepsTheKeyboardsOwn()
{
    QFETCH(int, type);
    QFETCH(QSizeF, drawn);
    QFETCH(int, orientation);
    QFETCH(QSizeF, added);
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad", drawn, type));
    writeFile(QDir(folder()).filePath("k.dat"), KeyboardFile::encode(123, { k.get() }, nullptr));
    KeyboardImport::Project p = project();
    p.orientation = orientation;
    p.screen = QSize(800, 480);
    // Makes sure the test still means something: a default QSize is -1 x -1, so the model really
    // gives no size to fit to.
    QCOMPARE(p.model.NumberSize, QSize(-1, -1));
    m_editor->boxes.clear();
    UserKeyboard window(p, { folder() });
    QCOMPARE(window.keyboardCount(), 1);
    window.accept();
    QVERIFY2(m_editor->boxes.isEmpty(), qPrintable(m_editor->boxes.join('\n')));
    QCOMPARE(window.result(), int(QDialog::Accepted));
    const QVector<ZudDrawScene*> built = window.takeKeyboards();
    // A failing check returns early from the test; the guard deletes the built scenes in that case
    // as well.
    const auto release = qScopeGuard([&built] { qDeleteAll(built); });
    QCOMPARE(built.size(), 1);
    QCOMPARE(built.first()->sceneRect().size(), added);
}

// Every stock keyboard on every panel model of the catalogue, in each screen
// direction: the import gives it a size within the screen (the compile
// refuses a keyboard larger than the screen).
void TestKeyboardImport::stockKeyboardsFitEveryModel()
{
    KeyboardImport stock;
    QCOMPARE(stock.read(AppPaths::programFile(QStringLiteral("KeyBoardFile/Standard.dat")), 123),
        KeyboardImport::ReadResult::Read);
    QVERIFY(!stock.keyboards().isEmpty());
    // The catalogue is loaded once for the process and in this order; && stops at the first step
    // that fails.
    QVERIFY(ZUDModelProvide::initModels() && ZUDModelProvide::loadModelInfos());
    const QMap<QString, PanelModel>& models = ZUDModelProvide::models()->modelMap();
    QVERIFY(!models.isEmpty());
    // Collects each misfit instead of stopping at the first, so one failed run lists all models,
    // directions and keyboards concerned.
    QStringList past;
    for (auto it = models.cbegin(); it != models.cend(); ++it) {
        const QStringList pixels = it->pixelsText().split(QLatin1Char('*'));
        // A text without "*" leaves a side at 0; the check below then reports the model, as no
        // width from 1 upwards fits. The local w hides the member function w() in this loop, while
        // project() still uses it.
        const int w = pixels.value(0).toInt(), h = pixels.value(1).toInt();
        QVERIFY2(ZUDModelProvide::modelInfos().contains(it.key()), qPrintable(it.key()));
        for (int orientation = 1; orientation <= 4; ++orientation) {
            KeyboardImport::Project p = project();
            p.model = ZUDModelProvide::modelInfos().value(it.key());
            p.orientation = orientation;
            // Directions 2 and 4 are portrait, so the two sides of the screen change places.
            p.screen = orientation % 2 == 0 ? QSize(h, w) : QSize(w, h);
            for (const ZudDrawScene* k : stock.keyboards()) {
                const QSizeF own = k->sceneRect().size();
                // Asks only for the width the import would use, without building scenes, which
                // keeps the many combinations cheap. The height follows in proportion and as a
                // double, so an overshoot of less than a pixel counts too.
                const int width = KeyboardImport::importWidth(*k, p);
                const double height = own.height() * width / own.width();
                if (width < 1 || width > p.screen.width() || height > p.screen.height())
                    past << QStringLiteral("%1, direction %2, %3: %4 x %5 on %6 x %7")
                                .arg(it.key())
                                .arg(orientation)
                                .arg(k->m_name)
                                .arg(width)
                                .arg(height)
                                .arg(p.screen.width())
                                .arg(p.screen.height());
            }
        }
    }
    QVERIFY2(past.isEmpty(), qPrintable(past.join('\n')));
}

// OK with every box cleared: the window says what is missing and stays
// open; nothing is added.
void TestKeyboardImport::okWithNothingTickedSaysSo()
{
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    writeFile(QDir(folder()).filePath("k.dat"), KeyboardFile::encode(123, { k.get() }, nullptr));
    m_editor->boxes.clear();
    UserKeyboard window(project(), { folder() });
    QCOMPARE(window.keyboardCount(), 1);
    window.setTicked(0, false);
    window.accept();
    QCOMPARE(m_editor->boxes.size(), 1);
    QVERIFY2(m_editor->boxes.last().endsWith(
                 "No keyboard is ticked: tick the keyboards to add, or cancel."),
        qPrintable(m_editor->boxes.last()));
    QVERIFY(!m_editor->boxes.last().contains("no size"));
    // A dialog's result is Rejected until it is accepted, so this shows that OK did not close the
    // window.
    QCOMPARE(window.result(), int(QDialog::Rejected));
    QVERIFY(window.takeKeyboards().isEmpty());
}

void TestKeyboardImport::textsInBothLanguages_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("texts"); // title, the two group boxes, the newer-file box
    QTest::newRow("English") << true
                             << QStringList { "Add Custom Keyboard", "Keyboard style",
                                    "Keyboard type",
                                    "PanelWeft|%1 Custom keyboard file is high version number, "
                                    "loading failed!" };
    QTest::newRow("Chinese") << false
                             << QStringList { "添加自定义键盘", "键盘样式", "键盘类型",
                                    "PanelWeft|%1自定义键盘文件是高版本号，加载失败！" };
}

void TestKeyboardImport::textsInBothLanguages()
{
    QFETCH(bool, english);
    QFETCH(QStringList, texts);
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    // The version above the designer's own makes the window show its newer-file message while
    // opening, which gives the test that text too.
    writeFile(QDir(folder()).filePath("new.dat"), KeyboardFile::encode(124, { k.get() }, nullptr));
    // The interface language as the language menu sets it: the flag and the
    // catalogue of the forms' texts. The fixture's window starts in English.
    const auto choose = [this](QAction* language) {
        // Triggered only when the language is not chosen yet, so an action that is already checked
        // is left alone.
        if (!language->isChecked())
            language->trigger();
    };
    choose(english ? w()->form().action_english : w()->form().action_chinese);
    // The language applies beyond this window, so it is set back even if a check fails and
    // returns; the other tests compare English messages.
    const auto backToEnglish = qScopeGuard([&] { choose(w()->form().action_english); });
    // Created after the language was chosen, because the test does not switch the language of an
    // open window.
    UserKeyboard window(project(), { folder() });
    QCOMPARE(window.windowTitle(), texts.at(0));
    QCOMPARE(window.findChild<QGroupBox*>("groupBox")->title(), texts.at(1));
    QCOMPARE(window.findChild<QGroupBox*>("groupBox_num")->title(), texts.at(2));
    // English names the folder, Chinese the file.
    QCOMPARE(m_editor->boxes.last(),
        texts.at(3).arg(english ? QDir(folder()).absolutePath() : QStringLiteral("new.dat")));
    // The same size in both languages, so longer texts must not stretch the window.
    QCOMPARE(window.size(), QSize(794, 433));
}

void TestKeyboardImport::picturesEnterOnOkOnly()
{
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    const PicLibInfo pic = picture("PicInFile0000001", Qt::green);
    k->m_backPictureSource = 0;
    k->m_backPicture = pic.sName;
    writeFile(QDir(folder()).filePath("k.dat"),
        KeyboardFile::encode(123, { k.get() }, [&] { return QVector<PicLibInfo> { pic }; }));
    {
        UserKeyboard window(project(), { folder() });
        QCOMPARE(window.keyboardCount(), 1);
        // Opening has read the picture and used it for the preview; cancelling must drop it
        // without a trace in the session's library or use counts.
        window.reject();
    }
    QVERIFY(!w()->session().pictures().contains(pic.sName));
    QVERIFY(!w()->session().pictureUses().contains(pic.sName));

    // Through the tree's command, ticked and confirmed.
    acceptImportWindow();
    const int before = int(w()->session().scenes().size());
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_ImportKeyb"));
    QCOMPARE(int(w()->session().scenes().size()), before + 1);
    QVERIFY(w()->session().pictures().contains(pic.sName));
    // A picture in the library without a counted use would not show that the new keyboard refers
    // to it.
    QVERIFY(w()->session().pictureUses().value(pic.sName).nUseCount >= 1);
    ZudDrawScene* added = w()->session().scenes().last();
    QCOMPARE(added->m_backPicture, pic.sName);
    QCOMPARE(w()->tree()
                 ->node(ProjectTree::Keyboards)
                 ->child(w()->tree()->node(ProjectTree::Keyboards)->childCount() - 1)
                 ->text(0),
        QStringLiteral("000:Pad"));
    // The new scene stands at the old end of the list, so its index equals the former count; the
    // import also makes it the current scene.
    QCOMPARE(w()->editor().currentSceneIndex(), before);
}

void TestKeyboardImport::onlyTickedKeyboardsPicturesEnter_data()
{
    QTest::addColumn<QList<int>>("ticked");
    QTest::addColumn<QStringList>("entered");
    // Pad shows A as its background, Other B, Keys A and C on a switch.
    QTest::newRow("first") << QList<int> { 0 } << QStringList { "A" };
    QTest::newRow("second") << QList<int> { 1 } << QStringList { "B" };
    QTest::newRow("a control's picture") << QList<int> { 2 } << QStringList { "A", "C" };
    QTest::newRow("all, A shared") << QList<int> { 0, 1, 2 } << QStringList { "A", "B", "C" };
}

void TestKeyboardImport::onlyTickedKeyboardsPicturesEnter()
{
    QFETCH(QList<int>, ticked);
    QFETCH(QStringList, entered);
    const QMap<QString, PicLibInfo> pictures { { "A", picture("PicKeyboardA0001", Qt::red) },
        { "B", picture("PicKeyboardB0001", Qt::green) },
        { "C", picture("PicKeyboardC0001", Qt::blue) } };
    std::unique_ptr<ZudDrawScene> pad(keyboard("Pad"));
    std::unique_ptr<ZudDrawScene> other(keyboard("Other"));
    std::unique_ptr<ZudDrawScene> keys(keyboard("Keys"));
    // Pairs each scene with a letter of the map above; Pad and Keys share picture A.
    for (auto [scene, name] : { std::pair { pad.get(), "A" }, std::pair { other.get(), "B" },
             std::pair { keys.get(), "A" } }) {
        scene->m_backPictureSource = 0;
        scene->m_backPicture = pictures.value(name).sName;
    }
    auto* sw = new SwitchItem;
    sw->createDefaultAppearance();
    // The first state shows library picture C; the second has source 3 and no name. The texts
    // below need one list per state, hence also two.
    sw->statePictures = { StatePicture { 0, pictures.value("C").sName, 0, 255, Qt::gray },
        StatePicture { 3, QString(), 0, 255, Qt::gray } };
    sw->stateTexts = { { LanguageText() }, { LanguageText() } };
    keys->addSceneItem(sw, -1);
    const QString file = m_home->filePath("k.dat");
    // The file holds all three pictures whatever is ticked, so those left out below were dropped
    // by the import, not by the export.
    writeFile(file, KeyboardFile::encode(123, { pad.get(), other.get(), keys.get() }, [&] {
        return QVector<PicLibInfo>(pictures.cbegin(), pictures.cend());
    }));

    KeyboardImport import;
    QCOMPARE(import.read(file, 123), KeyboardImport::ReadResult::Read);
    const QVector<ZudDrawScene*> built = import.build(ticked, project(), false);
    QCOMPARE(built.size(), ticked.size());
    for (auto it = pictures.cbegin(); it != pictures.cend(); ++it) {
        const bool in = entered.contains(it.key());
        QCOMPARE(w()->session().pictures().contains(it->sName), in);
        // Exactly one use, even for A in the last row, where both Pad and Keys show it.
        QCOMPARE(int(w()->session().pictureUses().value(it->sName).nUseCount), in ? 1 : 0);
        // value() gives a default entry for a missing name, so a count of 0 alone would not show
        // that no entry was made.
        if (!in)
            QVERIFY(!w()->session().pictureUses().contains(it->sName));
    }
    // The built switch still names its picture.
    for (ZudDrawScene* k : built) {
        for (QGraphicsItem* item : k->topLevelItems()) {
            if (auto* copy = dynamic_cast<SwitchItem*>(item))
                QCOMPARE(copy->statePictures.at(0).pictureName, pictures.value("C").sName);
        }
    }
    qDeleteAll(built);
}

void TestKeyboardImport::clashingPictureIsRenamed()
{
    const PicLibInfo mine = picture("PicSameName00001", Qt::red);
    // The project already has a red picture under the name that the file uses for a yellow one.
    w()->session().pictures().insert(mine.sName, mine);
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    const PicLibInfo theirs = picture("PicSameName00001", Qt::yellow);
    k->m_backPictureSource = 0;
    k->m_backPicture = theirs.sName;
    writeFile(m_home->filePath("c.dat"),
        KeyboardFile::encode(123, { k.get() }, [&] { return QVector<PicLibInfo> { theirs }; }));
    QString error;
    QVERIFY2(
        w()->sceneList().importKeyboards(m_home->filePath("c.dat"), &error), qPrintable(error));
    ZudDrawScene* added = w()->session().scenes().last();
    // The file's picture comes in under a new name and the keyboard follows it. The project's own
    // picture keeps its name and bytes, so scenes already using it look the same.
    QVERIFY(added->m_backPicture != mine.sName);
    QCOMPARE(w()->session().pictures().value(mine.sName).data, mine.data);
    QCOMPARE(w()->session().pictures().value(added->m_backPicture).data, theirs.data);
}

void TestKeyboardImport::outsidePicturesAreNeverRead_data()
{
    QTest::addColumn<QString>("stored");
    // %1 becomes the home directory of the test, where outside.png is written.
    QTest::newRow("absolute path") << QStringLiteral("%1/outside.png");
    QTest::newRow("climbing out of a gallery") << QStringLiteral("picture/../../../%1/outside.png");
}

void TestKeyboardImport::outsidePicturesAreNeverRead()
{
    QFETCH(QString, stored);
    // A real picture file, but not in a gallery: the file may name it, the
    // designer does not read it.
    const PicLibInfo bytes = picture("PicOutside000001", Qt::cyan);
    writeFile(m_home->filePath("outside.png"), bytes.data);
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    k->m_backMode = 1;
    k->m_backPictureSource = 1;
    k->m_backPicture = stored.arg(m_home->path());
    writeFile(m_home->filePath("o.dat"), KeyboardFile::encode(123, { k.get() }, nullptr));
    // Messages from before the import are not part of the check, so only rows from this number on
    // are looked at.
    const int rows = w()->messages().rowCount();
    QString error;
    QVERIFY2(
        w()->sceneList().importKeyboards(m_home->filePath("o.dat"), &error), qPrintable(error));
    ZudDrawScene* added = w()->session().scenes().last();
    QCOMPARE(added->m_backPicture, k->m_backPicture); // kept as stored, so a save keeps it
    // Resolving it reports nothing: it is a picture this installation lacks.
    for (int row = rows; row < w()->messages().rowCount(); ++row)
        QVERIFY(!w()->messages().rowText(row).contains("outside.png"));
    QVERIFY(
        w()->session().pictures().isEmpty() || !w()->session().pictures().contains(bytes.sName));
}

void TestKeyboardImport::scriptsKeptOnlyWhenConfirmedAndBuilt()
{
    std::unique_ptr<ZudDrawScene> k(keyboard("Pad"));
    ScreenScript script;
    script.scriptName = QStringLiteral("Blink");
    script.entryName = QStringLiteral("Macro_Entry");
    k->m_scripts = { script };
    writeFile(QDir(folder()).filePath("k.dat"), KeyboardFile::encode(123, { k.get() }, nullptr));

    struct Case
    {
        bool macroExists;
        QMessageBox::StandardButton answer;
        int kept;
    };
    // Scripts stay only if the user agrees and the macro exists: the second case fails for the
    // answer, the third for the macro.
    for (const Case& c : { Case { true, QMessageBox::Yes, 1 }, Case { true, QMessageBox::No, 0 },
             Case { false, QMessageBox::Yes, 0 } }) {
        KeyboardImport::Project p = project();
        p.macroExists = [&c](const QString& name) { return c.macroExists && name == "Blink"; };
        QStringList asked;
        // Replaced in each round, because it refers to the answer and the list of that round.
        // Boxes with a Yes button get the case's answer, plain notices get OK.
        Prompter::setBoxHandler([&](const PromptRequest& r) {
            asked << r.text;
            return r.buttons & QMessageBox::Yes ? c.answer : QMessageBox::Ok;
        });
        UserKeyboard window(p, { folder() });
        window.accept();
        QCOMPARE(window.result(), int(QDialog::Accepted));
        const QVector<ZudDrawScene*> built = window.takeKeyboards();
        QCOMPARE(built.size(), 1);
        QCOMPARE(built.first()->m_scripts.size(), c.kept);
        // Each case must name the script in some message, including the one where it is dropped
        // because its macro is missing.
        QVERIFY(asked.join("\n").contains("Blink"));
        qDeleteAll(built);
    }
}

void TestKeyboardImport::roundTripIntoAnotherProject()
{
    // A keyboard made in one project, exported through the tree's command ...
    ZudDrawScene* pad = keyboard("Pad", QSizeF(640, 200), 0);
    // A number other than 000 shows that the import numbers keyboards by the target project and
    // does not take over the file's number.
    pad->m_number = "005";
    auto* second = new QRectBasicItem(QRectF(0, 0, 30, 30), nullptr);
    second->setPos(20, 20);
    pad->addSceneItem(second, -1);
    addToProject(pad);
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_EmportKeyb"));
    // Kept in memory, because the directory that holds the file is deleted with the first project
    // below.
    const QByteArray bytes = readFile(QDir(folder()).filePath("KeyBoardFile.dat"));
    QVERIFY(!bytes.isEmpty());

    // ... and imported into another project.
    cleanup();
    // Does by hand what init() does. The pair must be stored in the members, as cleanup() runs
    // again after the test and deletes whatever they point to.
    m_home = new QTemporaryDir;
    m_editor = new Editor(*m_home);
    writeFile(QDir(folder()).filePath("KeyBoardFile.dat"), bytes);
    acceptImportWindow();
    const int before = int(w()->session().scenes().size());
    QVERIFY(QMetaObject::invokeMethod(w(), "tree_ImportKeyb"));
    QCOMPARE(int(w()->session().scenes().size()), before + 1);
    ZudDrawScene* added = w()->session().scenes().last();
    QCOMPARE(added->m_name, QStringLiteral("Pad"));
    QCOMPARE(added->m_number, QStringLiteral("000"));
    // 640 wide goes to the fixed landscape width 320 of type 0, a factor of 2, so the height 200
    // becomes 100.
    QCOMPARE(added->sceneRect(), QRectF(0, 0, 320, 100));
    QCOMPARE(added->topLevelItems().size(), 2);
    QCOMPARE(w()->tree()->node(ProjectTree::Keyboards)->childCount(), 1);
    QCOMPARE(
        w()->tree()->node(ProjectTree::Keyboards)->child(0)->text(0), QStringLiteral("000:Pad"));
    // The scene's entry in the table must be the very node in the tree, not just one with the same
    // text.
    QCOMPARE(w()->parts().sceneTreeNodes.at(before),
        w()->tree()->node(ProjectTree::Keyboards)->child(0));
}

QTEST_MAIN(TestKeyboardImport)
#include "tst_keyboardimport.moc"
