// The project document on its own: the project file written and read back,
// every refusal of a bad file, the limits and failures of a save, files of
// older format versions, and the file password.
#include "app/editorcontroller.h"
#include "base/projectstream.h"
#include "controls/common/displayshapes.h"
#include "controls/message/messageshowitem.h"
#include "document/projectdocument.h"
#include "document/projectsession.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "plc/serialdrivercatalogue.h"
#include "project/filepassword.h"
#include "project/projectinfo.h"
#include "project/projectsettings.h"
#include "project/systemparameters.h"
#include "project_fixture.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A project with something other than a default in each block.
void fill(ProjectDocument& doc)
{
    // Starts from the defaults, so the three scenes added below are the only ones; saveAndReadBack
    // counts exactly three after the read.
    doc.resetToDefaults();
    ProjectSettings* s = doc.settings();
    // The read looks the panel up by this name and ends with OpenError::Model when it finds none,
    // as modelMissing shows, so the name has to be one the catalogue knows.
    s->sPanelModel = kFixtureModel;
    s->sModelText = kFixtureModel;
    // The model's texts as an open copies them from the catalogue.
    s->sPanelSize = "7.0 inch";
    // saveAndReadBack compares the settings after an open with these, so each text has to agree
    // with the catalogue's wording.
    s->sResolution = "800*480";
    s->sDisplay = "65536 Colors 7 TFT LCD";
    s->sMemory = "64MB";
    s->sVoltage = "24V DC";
    s->sComPorts = "COM1/COM2";
    s->sUsb = "USB device";
    s->nStartMode = 1;
    s->nDisplayTime = 3;
    // The start picture is named, not stored, here: the name has to match the first field of a row
    // in startImages.
    s->sStartPicture = "abcdefghijklmnop";
    s->startImages = { { "abcdefghijklmnop", "a.svg", "SVG", 10, 20, QByteArray("<svg/>") } };
    ProtocolInfo p;
    p.sName = "PLC1";
    // Maker and model together are the key for findDriver. The driver part of the protocol stays
    // at its defaults, so protocolsRefreshedFromCatalogue can tell what the catalogue filled in
    // from what the file held.
    p.sMaker = "MITSUBISHI";
    p.sModel = "Mitsubishi_Fx3U";
    p.nTimeout = 1000;
    // The port is indexed without a resize, so the defaults have to supply the link ports;
    // protocolsRefreshedFromCatalogue relies on a second one too.
    s->vLinkPorts[0].vProtocols.append(p);
    s->initMacros = { { "init", "" } };
    doc.systemParameters()->sFirstScene = "Screen1";
    RecipeRecord recipe;
    recipe.elementNames = { "a", "b", "c", "d" };
    doc.systemParameters()->recipes = { recipe };
    doc.info()->sFolder = "/p/";
    doc.info()->sProjectName = "demo";
    doc.info()->firstColor = QColor(197, 222, 255);
    // Kind 2 is the one left out of the screen order. It sits in the middle on purpose: the order
    // then maps position 1 to scene index 2, which a plain count of the scenes would get wrong.
    const qint8 kinds[] = { 0, 2, 1 };
    for (qint8 kind : kinds) {
        auto* scene = new ZudDrawScene;
        scene->m_sceneKind = kind;
        doc.scenes().append(scene);
    }
}

ProjectDocument::ReadOptions options(const SerialDriverCatalogue* catalogue = nullptr)
{
    ProjectDocument::ReadOptions o;
    o.catalogue = catalogue;
    // Refuses every password, so a protected file ends in OpenError::Password unless the test puts
    // in its own callback.
    o.askPassword = [](const QString&) { return false; };
    return o;
}

// An empty result also stands for a file that could not be opened, so the callers first check that
// the save worked or that the file exists.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Qt Test runs each private slot as a test, except that a slot ending in _data fills the table for
// the slot of the same name, which then runs once for each row.
class TestProjectDocument : public QObject
{
    Q_OBJECT
private slots:
    void saveAndReadBack();
    void refusals_data();
    void refusals();
    void truncatedAtEveryPoint();
    void saveLimits_data();
    void saveLimits();
    void saveKeepsReadOnlyFile();
    void saveIntoMissingFolder();
    void olderVersions_data();
    void olderVersions();
    void oldVerticalScreenSize();
    void emptyCompositesGoOnOpen();
    void itemsReadAskTheFileSettings_data();
    void itemsReadAskTheFileSettings();
    void oldStartPictureFromLibrary_data();
    void oldStartPictureFromLibrary();
    void modelMissing();
    void protocolsRefreshedFromCatalogue();
    void password();
    void passwordHashing_data();
    void passwordHashing();

private:
    // One folder serves all the tests and is removed with the test object. The tests keep apart by
    // using different file names, while the rows of one test may write over the same file. Nothing
    // may ever create missing.pnw, which refusals expects to be absent.
    QTemporaryDir m_dir;
};

void TestProjectDocument::saveAndReadBack()
{
    ProjectDocument doc;
    fill(doc);
    const QString path = m_dir.filePath("round.pnw");
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    ProjectDocument back;
    QCOMPARE(back.read(path, options()), ProjectDocument::OpenError::None);
    // The comparison runs against the document that was saved, which still holds what fill put in.
    QVERIFY(back.settings()->storedEquals(*doc.settings()));
    QVERIFY(back.systemParameters()->storedEquals(*doc.systemParameters()));
    QVERIFY(back.info()->storedEquals(*doc.info()));
    QCOMPARE(back.scenes().size(), 3);
    // fill adds no logo scene and the list above still counts three: the logo scene is held apart
    // from the ordinary ones and is there after a read.
    QVERIFY(back.logoScene());
    // 123 is the current format: 124 is refused as newer in refusals, and 122 still gets a backup
    // copy in olderVersions.
    QCOMPARE(back.fileFormatVersion, 123);
    QCOMPARE(back.sHeaderText, QString("VorlaneStudio-V1.0.2"));
    // Screens and windows in list order, keyboards left out.
    QCOMPARE(back.screenOrder, (QMap<int, int> { { 0, 0 }, { 1, 2 } }));
    QVERIFY(back.settings()->extraAddresses.isEmpty());
    // Saved again, the file is the same byte for byte (scene kinds travel in
    // the scene stream, which the scene editor writes).
    for (int i = 0; i < 3; ++i)
        back.scenes()[i]->m_sceneKind = doc.scenes()[i]->m_sceneKind;
    // This save starts from the document that was read, not from the first one, so a value that
    // the read drops or changes shows up as a byte difference even if storedEquals does not look
    // at it.
    const QString again = m_dir.filePath("again.pnw");
    QCOMPARE(back.save(again, 1), ProjectDocument::SaveError::None);
    QCOMPARE(fileBytes(again), fileBytes(path));
}

void TestProjectDocument::refusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // The error travels as an int, so the table needs no metatype for the enum.
    QTest::addColumn<int>("error");
    // The unchanged fixture is the control row at the end: it has to open, which proves that each
    // other fixture is refused for the one thing changed in it.
    ProjectFixture good;
    QTest::newRow("empty file") << QByteArray() << int(ProjectDocument::OpenError::Header);
    ProjectFixture other;
    other.header = "VorlaneStudio-V1.0.0";
    QTest::newRow("other format") << other.bytes() << int(ProjectDocument::OpenError::Header);
    ProjectFixture newer;
    newer.version = 124;
    QTest::newRow("newer version") << newer.bytes() << int(ProjectDocument::OpenError::Newer);
    ProjectFixture none;
    none.sceneCount = 0;
    QTest::newRow("no scene") << none.bytes() << int(ProjectDocument::OpenError::SceneCount);
    ProjectFixture many;
    many.sceneCount = 201;
    QTest::newRow("201 scenes") << many.bytes() << int(ProjectDocument::OpenError::SceneCount);
    ProjectFixture negative;
    // The count is signed, so a check of the upper limit alone would let -5 through.
    negative.sceneCount = -5;
    QTest::newRow("negative scenes")
        << negative.bytes() << int(ProjectDocument::OpenError::SceneCount);
    ProjectFixture scripts;
    // The largest signed 32-bit number: the reader has to end with Corrupt and not try to make
    // room for that many scripts.
    scripts.scriptCount = 0x7fffffff;
    QTest::newRow("huge script count")
        << scripts.bytes() << int(ProjectDocument::OpenError::Corrupt);
    ProjectFixture cut;
    // The scene count and the scenes are fine here; the blocks that should follow are missing,
    // which has to count as damage and not as an early but proper end.
    cut.endAfterScenes = true;
    QTest::newRow("ends after the scenes")
        << cut.bytes() << int(ProjectDocument::OpenError::Corrupt);
    ProjectFixture locked;
    // Only the protection is switched on. The callback from options() says no, so the result is
    // Password, distinct from the errors for damaged files.
    locked.edit = [](ProjectSettings&, SystemParameters& sys, ProjectInfo&) {
        sys.bUsePWD = 1;
        sys.sPWD = "secret";
    };
    QTest::newRow("password refused")
        << locked.bytes() << int(ProjectDocument::OpenError::Password);
    QTest::newRow("good") << good.bytes() << int(ProjectDocument::OpenError::None);
}

void TestProjectDocument::refusals()
{
    QFETCH(QByteArray, bytes);
    const QString path = m_dir.filePath("refused.pnw");
    QFile f(path);
    // The rows share one path, so whatever a longer earlier row wrote has to go first.
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    // QFile buffers what it writes; without the close the read below could see a shorter file.
    f.close();
    ProjectDocument doc;
    QTEST(int(doc.read(path, options())), "error");
    // The same document object is used again, after a refusal or, in the last row, after a
    // successful open. A file that is not there gives Missing, while one that is there but empty
    // gives Header.
    QCOMPARE(int(doc.read(m_dir.filePath("missing.pnw"), options())),
        int(ProjectDocument::OpenError::Missing));
}

void TestProjectDocument::truncatedAtEveryPoint()
{
    ProjectDocument doc;
    fill(doc);
    const QString path = m_dir.filePath("whole.pnw");
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    // The loop stops one step short of this full length, because the whole file opens without
    // error. The sizes run 0, 1, 2 up to 600 and then 605, 610 and so on, which keeps the number
    // of reads down.
    const QByteArray whole = fileBytes(path);
    const QString cut = m_dir.filePath("cut.pnw");
    // Every point through the header and the settings, then every few bytes.
    for (int size = 0; size < whole.size(); size += size < 600 ? 1 : 5) {
        QFile f(cut);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(whole.left(size));
        f.close();
        // A new document for each size, so nothing read from a longer or shorter cut can hide an
        // error.
        ProjectDocument reader;
        // Which error comes back depends on the block the cut falls in, so the test only asks that
        // there is one, and prints the size when there is none.
        const ProjectDocument::OpenError error = reader.read(cut, options());
        QVERIFY2(error != ProjectDocument::OpenError::None, qPrintable(QString::number(size)));
    }
}

void TestProjectDocument::saveLimits_data()
{
    // The text picks the branch in saveLimits that enlarges one list to the size given in the row
    // name.
    QTest::addColumn<QString>("what");
    QTest::addColumn<int>("error");
    QTest::newRow("201 scenes") << "scenes" << int(ProjectDocument::SaveError::TooManyScenes);
    QTest::newRow("201 scripts") << "scripts" << int(ProjectDocument::SaveError::TooManyScripts);
    QTest::newRow("6 network links") << "links" << int(ProjectDocument::SaveError::TooManyRows);
    QTest::newRow("65 init macros") << "inits" << int(ProjectDocument::SaveError::TooManyRows);
    QTest::newRow("129 global macros") << "globals" << int(ProjectDocument::SaveError::TooManyRows);
}

void TestProjectDocument::saveLimits()
{
    QFETCH(QString, what);
    const QString path = m_dir.filePath("limits.pnw");
    ProjectDocument doc;
    fill(doc);
    // This save has to work: it shows that the filled document is within the limits, and it leaves
    // a good file that the refused save must not touch.
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    const QByteArray before = fileBytes(path);
    if (what == "scenes") {
        // Three scenes come from fill, so 198 empty ones are added to reach 201.
        while (doc.scenes().size() < 201)
            doc.scenes().append(new ZudDrawScene);
    } else if (what == "scripts") {
        doc.scripts().resize(201);
    } else if (what == "links") {
        // The added rows are empty ones: their number alone has to bring the refusal, whatever
        // they contain.
        doc.settings()->netLinks.resize(6);
    } else if (what == "inits") {
        doc.settings()->initMacros.resize(65);
    } else {
        // Any text not matched above ends up here, so a new row in the table needs a branch of its
        // own.
        doc.settings()->globalMacros.resize(129);
    }
    // The optional third argument takes a text that goes with the error; a refusal over a limit
    // has to supply one.
    QString detail;
    QTEST(int(doc.save(path, 1, &detail)), "error");
    QVERIFY(!detail.isEmpty());
    QCOMPARE(fileBytes(path), before); // the old file stays whole
}

void TestProjectDocument::saveKeepsReadOnlyFile()
{
    const QString path = m_dir.filePath("readonly.pnw");
    ProjectDocument doc;
    fill(doc);
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    const QByteArray before = fileBytes(path);
    QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadUser));
    // Saving an unchanged document gives the same bytes, as saveAndReadBack shows. Without this
    // change the comparison below would hold even if the file had been overwritten.
    doc.info()->sProjectName = "changed";
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::ReadOnly);
    QCOMPARE(fileBytes(path), before);
    // The save must not get its way by lifting the write protection, so the permissions are
    // checked as well as the contents.
    QVERIFY(!(QFile::permissions(path) & QFile::WriteOwner));
    // Write access is given back so that the temporary folder can be removed; Windows does not
    // delete read-only files.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
}

void TestProjectDocument::saveIntoMissingFolder()
{
    ProjectDocument doc;
    fill(doc);
    // One missing level is made; deeper ones are not.
    QCOMPARE(doc.save(m_dir.filePath("new/one.pnw"), 1), ProjectDocument::SaveError::None);
    // Neither a nor a/b exists, so two levels are missing here, against one for new/one.pnw.
    QCOMPARE(doc.save(m_dir.filePath("a/b/two.pnw"), 1), ProjectDocument::SaveError::OpenFailed);
    QVERIFY(!QFile::exists(m_dir.filePath("a/b/two.pnw")));
}

void TestProjectDocument::olderVersions_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("backup");
    // 114 and 115 stand on either side of the change in nPictureSource that olderVersions checks
    // at its end.
    for (int v : { 101, 110, 114, 115, 120, 122 })
        QTest::newRow(qPrintable(QString::number(v))) << v << true;
    // A file already in the current format loses nothing when it is saved again, so the open makes
    // no copy.
    QTest::newRow("123") << 123 << false;
}

void TestProjectDocument::olderVersions()
{
    QFETCH(int, version);
    QFETCH(bool, backup);
    ProjectFixture fixture;
    fixture.version = version;
    fixture.edit = [](ProjectSettings& s, SystemParameters& sys, ProjectInfo& info) {
        s.nStartMode = 0;
        sys.sFirstScene = "Screen1";
        info.sProjectName = "old";
    };
    const QString path = m_dir.filePath(QString("old%1.pnw").arg(version));
    QVERIFY(fixture.writeTo(path));
    ProjectDocument doc;
    QCOMPARE(doc.read(path, options()), ProjectDocument::OpenError::None);
    // The document keeps the version the file had and does not raise it to 123 on open.
    QCOMPARE(doc.fileFormatVersion, version);
    QCOMPARE(doc.systemParameters()->sFirstScene, QString("Screen1"));
    QCOMPARE(doc.info()->sProjectName, QString("old"));
    // The version goes into the name of the copy: old110.pnw gets old110.pnw.110ubrbak beside it.
    const QString copy = path + QString(".%1ubrbak").arg(version);
    QCOMPARE(QFile::exists(copy), backup);
    if (backup)
        QCOMPARE(fileBytes(copy), fileBytes(path));
    // The model's descriptive texts come from the catalogue.
    QCOMPARE(doc.settings()->sResolution, QString("800*480"));
    QCOMPARE(doc.settings()->sComPorts, QString("COM1/COM2"));
    // Files up to version 114 come out with 4 and later ones with 0: for example 110 and 114 give
    // 4, while 115 and 123 give 0.
    QCOMPARE(doc.settings()->nPictureSource, version <= 114 ? 4 : 0);
}

// A composite figure with nothing in it, on a screen or inside another
// figure, is gone after the open; figures with parts stay whole.
void TestProjectDocument::emptyCompositesGoOnOpen()
{
    // Makes the figure through the control table, so it carries the composite kind that the check
    // after the read asks for. It has no parent yet; each caller puts it into a scene or a group.
    const auto composite = [] {
        return static_cast<QItemGroup*>(ControlKinds::find(ItemIds::KindComposite)->create());
    };
    ProjectFixture fixture;
    // The scene gets three figures: an empty one, a holder with a rectangle, a filled inner figure
    // and an empty one, and last a figure whose only part is empty. Only the holder may remain.
    // The lambda refers to composite, which therefore has to live until writeTo is done.
    fixture.fillScene = [&](int, ZudDrawScene& scene) {
        scene.addSceneItem(composite(), -1);
        QItemGroup* holder = composite();
        holder->addToGroup(new QRectItem(QRectF(10, 10, 40, 30), nullptr));
        QItemGroup* inner = composite();
        inner->addToGroup(new QRectItem(QRectF(60, 10, 20, 20), nullptr));
        holder->addToGroup(inner);
        holder->addToGroup(composite());
        scene.addSceneItem(holder, -1);
        // This figure is not empty until its own part is gone, so the removal has to work from the
        // inside outwards.
        QItemGroup* nested = composite();
        nested->addToGroup(composite());
        scene.addSceneItem(nested, -1);
    };
    const QString path = m_dir.filePath("empty.pnw");
    QVERIFY(fixture.writeTo(path));
    ProjectDocument doc;
    QCOMPARE(doc.read(path, options()), ProjectDocument::OpenError::None);
    const QList<QGraphicsItem*> top = doc.scenes().first()->topLevelItems();
    QCOMPARE(top.size(), 1);
    QCOMPARE(ItemIds::kindOf(top.first()), int(ItemIds::KindComposite));
    // The rectangles cover x 10 to 50 and 60 to 80, and y 10 to 40 and 10 to 30. Together that is
    // 70 wide and 30 high from (10, 10), so both survived in their places.
    QCOMPARE(top.first()->sceneBoundingRect(), QRectF(10, 10, 70, 30));
    QList<int> parts;
    for (QGraphicsItem* child : top.first()->childItems())
        parts << child->type();
    // One inner group and one rectangle: the empty figure in the holder is gone. Both lists are
    // sorted because the order of the parts is not what is tested.
    QList<int> expected { int(ItemIds::GroupType), int(QRectItem::Type) };
    std::sort(parts.begin(), parts.end());
    std::sort(expected.begin(), expected.end());
    QCOMPARE(parts, expected);
}

void TestProjectDocument::oldVerticalScreenSize()
{
    // 113 is the last version whose screen size is replaced, and 114 the first that keeps it.
    for (int version : { 113, 114 }) {
        ProjectFixture fixture;
        fixture.version = version;
        fixture.edit = [](ProjectSettings& s, SystemParameters&, ProjectInfo&) {
            s.nOrientation = 2;
            // Sizes no real panel has, so the result shows at once whether the read replaced them
            // or left them alone.
            s.nScreenWidth = 1;
            s.nScreenHeight = 2;
        };
        const QString path = m_dir.filePath(QString("vertical%1.pnw").arg(version));
        QVERIFY(fixture.writeTo(path));
        ProjectDocument doc;
        QCOMPARE(doc.read(path, options()), ProjectDocument::OpenError::None);
        QCOMPARE(doc.settings()->nScreenWidth, version <= 113 ? 480 : 1);
        // The panel is 800*480, so upright it is 480 wide and 800 high.
        QCOMPARE(doc.settings()->nScreenHeight, version <= 113 ? 800 : 2);
    }
}

void TestProjectDocument::itemsReadAskTheFileSettings_data()
{
    QTest::addColumn<int>("openLanguages");
    // The file has two languages. With three or one in the open project, texts counted from the
    // wrong project would number three or one and never two.
    QTest::newRow("open project with more languages") << 3;
    QTest::newRow("open project with fewer languages") << 1;
}

// While a file is read, what its items ask of their project is answered by
// the file, whatever project is open: an old message display takes one
// text per language of the file being read.
void TestProjectDocument::itemsReadAskTheFileSettings()
{
    QFETCH(int, openLanguages);
    ProjectSession open;
    EditorController host(open);
    // The installed host is shared by the whole process, so it has to be taken out again before it
    // goes out of scope, or later tests would reach a dead object.
    EditorHost::install(&host);
    open.settings()->languageNames.clear();
    for (int i = 0; i < openLanguages; ++i)
        open.settings()->languageNames << QString("open%1").arg(i);
    ProjectFixture fixture;
    fixture.version = 111;
    fixture.edit = [](ProjectSettings& s, SystemParameters&, ProjectInfo&) {
        s.languageNames = { "one", "two" };
    };
    fixture.fillScene = [](int, ZudDrawScene& scene) {
        auto* m = new QMessageShowAttr;
        for (QGraphicsItem* child : createFrameItems())
            m->addToGroup(child);
        // Each of the two states is given a single text, so the second one found after the read
        // can only have been added by the read itself.
        m->nStateCount = 2;
        m->states = QVector<MessageState>(2);
        for (MessageState& st : m->states)
            st.texts = { MessageStateText() };
        scene.addSceneItem(m, -1);
    };
    const QString path = m_dir.filePath("languages111.pnw");
    QVERIFY(fixture.writeTo(path));
    ProjectDocument doc;
    // The result is kept and compared only after the host has been removed, because a failing
    // QCOMPARE leaves the function at once.
    const ProjectDocument::OpenError result = doc.read(path, options());
    // After the read the host has to answer with the open project's own settings again, the very
    // same object, not those of the file.
    QCOMPARE(host.projectSettings(), open.settings());
    EditorHost::install(nullptr);
    QCOMPARE(result, ProjectDocument::OpenError::None);
    QMessageShowAttr* read = nullptr;
    for (QGraphicsItem* item : doc.scenes().first()->topLevelItems())
        if (auto* m = dynamic_cast<QMessageShowAttr*>(item))
            read = m;
    QVERIFY(read);
    QCOMPARE(read->states.size(), 2);
    for (const MessageState& st : read->states)
        QCOMPARE(st.texts.size(), 2);
}

void TestProjectDocument::oldStartPictureFromLibrary_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("logoPicture");
    QTest::addColumn<bool>("taken");
    QTest::newRow("115") << 115 << "pic1" << true;
    QTest::newRow("116") << 116 << "pic1" << true;
    // Only the logo scene's picture differs here; sStartPicture still names a picture that is in
    // the library. Nothing is taken, so the search goes by the logo scene's picture.
    QTest::newRow("116, not in the library") << 116 << "other" << false;
    // The same contents as the 116 row, but from this version on the open leaves the start-up
    // image list as the file has it.
    QTest::newRow("117") << 117 << "pic1" << false;
}

// Files of versions 115 and 116 kept the start picture in the project's
// picture library: the open puts it into the start-up image list.
void TestProjectDocument::oldStartPictureFromLibrary()
{
    QFETCH(int, version);
    QFETCH(QString, logoPicture);
    QFETCH(bool, taken);
    ProjectFixture fixture;
    fixture.version = version;
    fixture.logoPicture = logoPicture;
    const PicLibInfo picture { "pic1", "start.png", "PNG", 4, 3, QByteArray("png bytes") };
    // The lambda holds picture by reference and runs while the fixture is written, so picture has
    // to be declared before it and outlive writeTo.
    fixture.edit = [&picture](ProjectSettings& s, SystemParameters& sys, ProjectInfo&) {
        s.nStartMode = 1;
        s.sStartPicture = QStringLiteral("pic1");
        s.nPictureSource = 4;
        sys.pictures = { picture };
    };
    const QString path = m_dir.filePath(QString("logo%1.pnw").arg(version));
    QVERIFY(fixture.writeTo(path));
    ProjectDocument doc;
    QCOMPARE(doc.read(path, options()), ProjectDocument::OpenError::None);
    QVERIFY(doc.logoScene());
    // The logo scene keeps the name of its picture whether or not the library had it.
    QCOMPARE(doc.logoScene()->m_backPicture, logoPicture);
    QCOMPARE(doc.settings()->startImages.size(), taken ? 1 : 0);
    if (taken) {
        QCOMPARE(doc.settings()->startImages.first().sName, QString("pic1"));
        QCOMPARE(doc.settings()->startImages.first().data, picture.data);
    }
    // The library itself is left as it was.
    QCOMPARE(doc.systemParameters()->pictures.size(), 1);
}

void TestProjectDocument::modelMissing()
{
    ProjectFixture fixture;
    fixture.edit = [](ProjectSettings& s, SystemParameters&, ProjectInfo&) {
        s.sPanelModel = "NoSuchPanel";
    };
    const QString path = m_dir.filePath("model.pnw");
    QVERIFY(fixture.writeTo(path));
    int told = 0;
    ProjectDocument::ReadOptions o = options();
    // QCOMPARE in a lambda returns only from the lambda. With a wrong name the counter is not
    // raised, and the check for exactly one call fails too.
    o.modelMissing = [&told](const QString& model) {
        QCOMPARE(model, QString("NoSuchPanel"));
        ++told;
    };
    ProjectDocument doc;
    QCOMPARE(doc.read(path, o), ProjectDocument::OpenError::Model);
    QCOMPARE(told, 1);
}

void TestProjectDocument::protocolsRefreshedFromCatalogue()
{
    ProjectDocument doc;
    fill(doc);
    // A protocol the catalogue does not know, on a second port: the refresh has to pass over it
    // and keep it, with an empty register list.
    ProtocolInfo unknown;
    unknown.sMaker = "ACME";
    unknown.sModel = "Acme_1";
    doc.settings()->vLinkPorts[1].vProtocols = { unknown };
    const QString path = m_dir.filePath("refresh.pnw");
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    // The read options hold only a pointer to the catalogue, so it has to stay alive until the
    // read has returned.
    const SerialDriverCatalogue catalogue = loadSerialDriverCatalogue();
    ProjectDocument back;
    QCOMPARE(back.read(path, options(&catalogue)), ProjectDocument::OpenError::None);
    const ProtocolInfo p = back.settings()->vLinkPorts[0].vProtocols.first();
    QCOMPARE(
        p.driver.lsAllAddrReg, catalogue.findDriver("MITSUBISHI", "Mitsubishi_Fx3U")->lsAllAddrReg);
    // fill sets no driver name, so this one can only come from the catalogue.
    QCOMPARE(p.driver.sDriverName, QString("FX3U"));
    QCOMPARE(p.driver.nLinkKinds, 1);
    QCOMPARE(p.nTimeout, 1000); // the protocol's own settings stay
    // The driver's line settings are not the catalogue's: they stay as read.
    QVERIFY(catalogue.findDriver("MITSUBISHI", "Mitsubishi_Fx3U")->nBaud != 0);
    // The check above makes sure that the catalogue's baud rate is not 0; otherwise a 0 here would
    // not show which of the two values was kept.
    QCOMPARE(p.driver.nBaud, 0);
    QCOMPARE(p.driver.nWorkMode, 0);
    QVERIFY(back.settings()->vLinkPorts[1].vProtocols.first().driver.lsAllAddrReg.isEmpty());
}

void TestProjectDocument::password()
{
    ProjectDocument doc;
    fill(doc);
    doc.systemParameters()->bUsePWD = 1;
    doc.systemParameters()->sPWD = "Abc123";
    const QString path = m_dir.filePath("locked.pnw");
    QCOMPARE(doc.save(path, 1), ProjectDocument::SaveError::None);
    QVERIFY(!fileBytes(path).contains(QString("Abc123").toUtf8()));
    // The same password as two bytes per character with the high byte first, the way QDataStream
    // writes a QString. The length is given because the text holds zero bytes: six characters make
    // 12. An octal escape takes up to three digits, so \0001 is a zero byte followed by the digit
    // 1.
    QVERIFY(!fileBytes(path).contains(QByteArray("\0A\0b\0c\0001\0002\0003", 12)));
    QString stored;
    ProjectDocument::ReadOptions o = options();
    // The callback is handed the password text as the file stores it, and its answer decides
    // whether the open goes on. The copy is kept for the checks below.
    o.askPassword = [&stored](const QString& s) {
        stored = s;
        return FilePassword::verify(s, "Abc123");
    };
    ProjectDocument back;
    QCOMPARE(back.read(path, o), ProjectDocument::OpenError::None);
    QVERIFY(FilePassword::isHashed(stored));
    QVERIFY(!FilePassword::verify(stored, "abc123"));
    // An older file keeps its password in the clear and still opens.
    ProjectFixture old;
    old.version = 120;
    old.edit = [](ProjectSettings&, SystemParameters& sys, ProjectInfo&) {
        sys.bUsePWD = 1;
        sys.sPWD = "plain";
    };
    const QString oldPath = m_dir.filePath("plain.pnw");
    QVERIFY(old.writeTo(oldPath));
    // Replaces the first callback, which would refuse this file's password. verify takes clear
    // text as well as a hash.
    o.askPassword = [](const QString& s) { return FilePassword::verify(s, "plain"); };
    ProjectDocument plain;
    QCOMPARE(plain.read(oldPath, o), ProjectDocument::OpenError::None);
    // Saved again, it is stored as a hash.
    QCOMPARE(plain.save(oldPath, 1), ProjectDocument::SaveError::None);
    // Looks at the document and not the file: once the save is done, the clear text is gone from
    // memory too.
    QVERIFY(FilePassword::isHashed(plain.systemParameters()->sPWD));
}

void TestProjectDocument::passwordHashing_data()
{
    // Either a clear password from an older file or a hash; verify tells them apart by their form.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("entered");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("plain, right") << "Abc1"
                                  << "Abc1" << true;
    QTest::newRow("plain, other case") << "Abc1"
                                       << "abc1" << false;
    // What the user enters is compared as it stands, with no blanks trimmed.
    QTest::newRow("plain, trailing blank") << "Abc1"
                                           << "Abc1 " << false;
    QTest::newRow("plain, empty") << ""
                                  << "" << true;
    QTest::newRow("hash, right") << FilePassword::hash("Abc1") << "Abc1" << true;
    QTest::newRow("hash, other case") << FilePassword::hash("Abc1") << "ABC1" << false;
    QTest::newRow("hash of empty") << FilePassword::hash("") << "" << true;
    // The prefix and the number of fields are right but the fields are not usable. That must count
    // as a refusal, even for an empty entry.
    QTest::newRow("damaged hash") << "pbkdf2-sha256$x$y$z"
                                  << "" << false;
    // A crafted count is refused before any work: it must not stall an open.
    QStringList parts = FilePassword::hash("Abc1").split('$');
    parts[1] = "2000000000";
    QTest::newRow("hash, huge count") << parts.join('$') << "Abc1" << false;
    // One more than a million, the highest count accepted, so this row tests the edge of the cap
    // and the one before it a value far beyond.
    parts[1] = "1000001";
    QTest::newRow("hash, count past the cap") << parts.join('$') << "Abc1" << false;
    // Starts again from a new hash: the old parts still carry the excessive count, which would
    // bring the refusal before the key mattered.
    parts = FilePassword::hash("Abc1").split('$');
    // Valid Base64, but only eight bytes long: the length of the key has to be checked, not just
    // its encoding.
    parts[3] = QString::fromLatin1(QByteArray(8, 'k').toBase64());
    QTest::newRow("hash, short key") << parts.join('$') << "Abc1" << false;
}

void TestProjectDocument::passwordHashing()
{
    QFETCH(QString, stored);
    QFETCH(QString, entered);
    QTEST(FilePassword::verify(stored, entered), "accepted");
}

// Creates the application object, which the graphics scenes need, and then runs the tests. The moc
// output is included below because the Q_OBJECT class is declared in a source file and not in a
// header.
QTEST_MAIN(TestProjectDocument)
#include "tst_projectdocument.moc"
