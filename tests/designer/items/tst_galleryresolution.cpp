// Stored gallery picture texts: translation between the two language trees
// and resolution against this installation, confined to the gallery, custom
// and picture store folders.
#include "base/apppaths.h"
#include "items/gallerypaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using GalleryPaths::Outcome;
// Lets an Outcome travel in a QVariant, which addColumn and QFETCH need. The macro has to stand
// outside any class or namespace and before the first such use.
Q_DECLARE_METATYPE(GalleryPaths::Outcome)

class TestGalleryResolution : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void tables();
    void translate_data();
    void translate();
    void everyRowRoundTrips();
    void resolvePicture_data();
    void resolvePicture();

private:
    QString expand(const QString& where) const;
    QTemporaryDir m_program;
    QTemporaryDir m_work;
    QTemporaryDir m_outside;
    // Value of PANELWEFT_HOME before the test replaced it, kept for cleanupTestCase.
    QByteArray m_oldHome;
};

// Creates a file and its parent folders. The default of 6 is the length of the text written, so
// only a larger size stretches the file. A failed QVERIFY returns from this helper alone: the
// failure is recorded, but the caller's loop goes on.
static void touch(const QString& file, qint64 size = 6)
{
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<svg/>");
    if (size > 6)
        QVERIFY(f.resize(size));
}

void TestGalleryResolution::initTestCase()
{
    const QDir program(m_program.path());
    const QDir work(m_work.path());
    // The folders are in lower case here while most rows store Extern or ExternAdd. On a file
    // system that tells case apart, those rows pass only if the lookup finds the folder under its
    // real spelling.
    for (const char* name :
        { "extern/推钮/推钮一_1.tpx", "extern_En/Push button/Push button1_1.tpx",
            "extern_En/other/otherB_3.tpx", "externadd/空调2/a.tpx",
            "externadd_En/air conditioner2/a.tpx", "extern/推钮/plain.png", "extern/推钮/old.png" })
        touch(program.filePath(QString::fromUtf8(name)));
    // Custom and store pictures lie below the work folder, not the program folder. The name
    // old.png exists both here and in extern/推钮, so rows can tell which place is searched first.
    for (const char* name : { "Mycustom/own.tpx", "Mycustom/set/s.tpx", "Picture/sub/old.png",
             "Picture/deep/pic.svg", "Picture/deep/gone.tpx" })
        touch(work.filePath(QString::fromUtf8(name)));
    touch(work.filePath("Mycustom/big.tpx"), GalleryPaths::kMaxPictureBytes + 1);
    touch(m_outside.filePath("secret.svg"));
    touch(m_outside.filePath("real.png"));
    QVERIFY(QFile::link(m_outside.path(), program.filePath("extern/escape")));
    AppPaths::setProgramDirOverride(m_program.path());
    m_oldHome = qgetenv("PANELWEFT_HOME");
    // Together with the program folder override this moves both search roots into temporary
    // folders. It must be done before resolvePicture runs.
    qputenv("PANELWEFT_HOME", m_work.path().toUtf8());
}

void TestGalleryResolution::cleanupTestCase()
{
    AppPaths::setProgramDirOverride(QString());
    qputenv("PANELWEFT_HOME", m_oldHome);
}

// Pins the table sizes and a few entries by index. Inserting, removing or reordering a category
// shifts these indexes, so the numbers here have to change with the tables.
void TestGalleryResolution::tables()
{
    const auto& external = GalleryPaths::externalCategoryTranslations();
    const auto& extended = GalleryPaths::extendedCategoryTranslations();
    QCOMPARE(external.size(), 28);
    QCOMPARE(extended.size(), 44);
    QCOMPARE(external.at(15).englishName, QStringLiteral("Push button1"));
    QCOMPARE(external.at(15).replacements.size(), 2);
    // The longer name comes first in this entry. If 其他 were replaced before 其他标, the file name
    // 其他标_2 would turn into other标_2 instead of otherB_2.
    QCOMPARE(external.at(14).replacements.first().second, QString::fromUtf8("其他标"));
    QCOMPARE(extended.at(32).chineseName, QString::fromUtf8("制冷与空调控制器"));
    // Both exceptions contain the word button, which has a translation of its own, 按钮. The rows
    // for them in translate_data expect 推钮 and 旋转钮, not a mixture such as Push 按钮.
    QCOMPARE(extended.at(5).englishException,
        QStringList({ QStringLiteral("Push button"), QStringLiteral("Rotary button") }));
}

// Each row gives one stored path and the text expected from both directions. A path already in the
// wanted language should keep its names, so one of the two results usually equals the input apart
// from its slashes.
void TestGalleryResolution::translate_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("chinese");
    auto row = [](const char* name, const char* path, const char* en, const char* zh) {
        QTest::newRow(name) << QString::fromUtf8(path) << QString::fromUtf8(en)
                            << QString::fromUtf8(zh);
    };
    // Folder and file name translate differently: 推钮 becomes Push button, while 推钮一_1 becomes Push
    // button1_1 because the file name carries the numbered variant.
    row("file name follows its category", "D:/Old/Extern/推钮/推钮一_1.tpx",
        "D:/Old/Extern_En/Push button/Push button1_1.tpx", "D:/Old/Extern/推钮/推钮一_1.tpx");
    row("English path is only rebased", "D:/Old/Extern_En/Push button/Push button2_4.tpx",
        "D:/Old/Extern_En/Push button/Push button2_4.tpx", "D:/Old/Extern/推钮/推钮二_4.tpx");
    // The category contains 空调, which the next row turns into air conditioner. Replacing that part
    // first would leave a half-translated name.
    row("longer name translated whole", "/x/ExternAdd/制冷与空调控制器/a.tpx",
        "/x/ExternAdd_En/Air controller/a.tpx", "/x/ExternAdd/制冷与空调控制器/a.tpx");
    row("numbered category", "/x/ExternAdd/空调2/空调2_1.tpx",
        "/x/ExternAdd_En/air conditioner2/air conditioner2_1.tpx",
        "/x/ExternAdd/空调2/空调2_1.tpx");
    row("extended push button", "/x/ExternAdd_En/Push button/p.tpx",
        "/x/ExternAdd_En/Push button/p.tpx", "/x/ExternAdd/推钮/p.tpx");
    row("rotary button", "/x/ExternAdd_En/Rotary button/r.tpx",
        "/x/ExternAdd_En/Rotary button/r.tpx", "/x/ExternAdd/旋转钮/r.tpx");
    row("plain button", "/x/ExternAdd_En/button/b.tpx", "/x/ExternAdd_En/button/b.tpx",
        "/x/ExternAdd/按钮/b.tpx");
    // Only the suffix is added and the folder word keeps its spelling: externadd becomes
    // externadd_En, not ExternAdd_En.
    row("lower-case folder word", "/x/externadd/泵/泵_1.tpx", "/x/externadd_En/pump/pump_1.tpx",
        "/x/externadd/泵/泵_1.tpx");
    // This name ends in 灯, which alone means lamp in the next row, so the whole name has to win
    // over its part.
    row("indicator is no lamp", "/x/Extern/圆形按钮指示灯/圆形按钮指示灯_2.tpx",
        "/x/Extern_En/Round button indicator/Round button indicator_2.tpx",
        "/x/Extern/圆形按钮指示灯/圆形按钮指示灯_2.tpx");
    // The names 灯 and lamp also occur before the gallery folder. That prefix is the user's own
    // path and must come through unchanged in both directions.
    row("program folder kept", "/opt/灯/lamp/Extern/灯/x.tpx", "/opt/灯/lamp/Extern_En/lamp/x.tpx",
        "/opt/灯/lamp/Extern/灯/x.tpx");
    // Two folders look like a gallery here. Only the last one, Extern_En, loses its suffix for
    // Chinese; the earlier ExternAdd counts as part of the prefix.
    row("cut at the last gallery folder", "/x/ExternAdd/old/Extern_En/valve/v.tpx",
        "/x/ExternAdd/old/Extern_En/valve/v.tpx", "/x/ExternAdd/old/Extern/阀门/v.tpx");
    row("external push button folder", "/x/Extern_En/Push button/a.tpx",
        "/x/Extern_En/Push button/a.tpx", "/x/Extern/推钮/a.tpx");
    row("other and its variant", "/x/Extern_En/other/otherB_2.tpx",
        "/x/Extern_En/other/otherB_2.tpx", "/x/Extern/其他/其他标_2.tpx");
    // Slashes are turned forward even in the Chinese result, where no name changes.
    row("backslashes", "C:\\a\\Extern\\阀门\\阀门_1.tpx", "C:/a/Extern_En/valve/valve_1.tpx",
        "C:/a/Extern/阀门/阀门_1.tpx");
    // An unknown category keeps its name, yet the tree folder still changes from Extern to
    // Extern_En.
    row("unknown category kept", "/x/Extern/无名/x.tpx", "/x/Extern_En/无名/x.tpx",
        "/x/Extern/无名/x.tpx");
    row("custom gallery untouched", "/x/Mycustom/泵/泵.tpx", "/x/Mycustom/泵/泵.tpx",
        "/x/Mycustom/泵/泵.tpx");
    row("no gallery", "/x/y/pump.tpx", "/x/y/pump.tpx", "/x/y/pump.tpx");
}

void TestGalleryResolution::translate()
{
    QFETCH(QString, path);
    QFETCH(QString, english);
    QFETCH(QString, chinese);
    QCOMPARE(GalleryPaths::toEnglish(path), english);
    QCOMPARE(GalleryPaths::toChinese(path), chinese);
}

// Uses each pair as folder and as file name at once and translates it both ways. For valve this
// gives /p/Extern/阀门/阀门_1.tpx and /p/Extern_En/valve/valve_1.tpx. Two pairs of one gallery that
// shared a name on one side but differed on the other would fail here, since one text cannot
// translate back to both.
void TestGalleryResolution::everyRowRoundTrips()
{
    // Holds pointers to the tables rather than copies, which works because the two functions
    // return references.
    const QVector<QPair<QString, const QVector<GalleryPaths::CategoryTranslation>*>> galleries {
        { QStringLiteral("Extern"), &GalleryPaths::externalCategoryTranslations() },
        { QStringLiteral("ExternAdd"), &GalleryPaths::extendedCategoryTranslations() }
    };
    for (const auto& gallery : galleries) {
        for (const auto& r : *gallery.second) {
            for (const auto& p : r.replacements) {
                const QString zh
                    = "/p/" + gallery.first + "/" + p.second + "/" + p.second + "_1.tpx";
                const QString en
                    = "/p/" + gallery.first + "_En/" + p.first + "/" + p.first + "_1.tpx";
                QCOMPARE(GalleryPaths::toEnglish(zh), en);
                QCOMPARE(GalleryPaths::toChinese(en), zh);
            }
        }
    }
}

// Turns the short forms used in the rows into real paths: prog:, work: and out: stand for the
// three temporary folders. Any other text, such as a resource path, a library name or an unchanged
// stored path, passes through as it is.
QString TestGalleryResolution::expand(const QString& where) const
{
    if (where.startsWith("prog:"))
        return QDir::cleanPath(m_program.filePath(where.mid(5)));
    if (where.startsWith("work:"))
        return QDir::cleanPath(m_work.filePath(where.mid(5)));
    if (where.startsWith("out:"))
        return m_outside.filePath(where.mid(4));
    return where;
}

// The flag column goes into the call and flagAfter is its value afterwards. Both are equal in
// every row but one, the PNG from the store, where the flag drops from 1 to 0.
void TestGalleryResolution::resolvePicture_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("flag");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("flagAfter");
    QTest::addColumn<Outcome>("outcome");
    const QString sw = GalleryPaths::kDefaultSwitchPicture;
    const QString loss = GalleryPaths::kMissingPicture;
    auto row = [](const char* name, const char* stored, int flag, bool english, const QString& file,
                   int flagAfter, Outcome outcome) {
        QTest::newRow(name) << QString::fromUtf8(stored) << flag << english << file << flagAfter
                            << outcome;
    };
    const char* chinese = "D:/Other/Extern/推钮/推钮一_1.tpx";
    row("Chinese gallery, English interface", chinese, 1, true,
        "prog:extern_En/Push button/Push button1_1.tpx", 1, Outcome::Found);
    row("Chinese gallery, Chinese interface", chinese, 1, false,
        QString::fromUtf8("prog:extern/推钮/推钮一_1.tpx"), 1, Outcome::Found);
    row("English gallery rebased", "D:/x/Extern_En/Push button/Push button1_1.tpx", 1, true,
        "prog:extern_En/Push button/Push button1_1.tpx", 1, Outcome::Found);
    // other_3.tpx does not exist, but otherB_3.tpx does, so the variant is tried before giving up.
    // The next row asks for number 9, which exists under neither name, and ends at the default
    // switch.
    row("variant file name", "C:\\Old\\Extern_En\\other\\other_3.tpx", 1, true,
        "prog:extern_En/other/otherB_3.tpx", 1, Outcome::Found);
    row("variant not found either", "/x/Extern_En/other/other_9.tpx", 1, true, sw, 1,
        Outcome::DefaultSwitch);
    // The Chinese interface would want this picture from the extern tree, which has no such file.
    // The language of the stored path is then the second choice.
    row("only the stored language's tree has it", "/q/Extern_En/other/otherB_3.tpx", 1, false,
        "prog:extern_En/other/otherB_3.tpx", 1, Outcome::Found);
    row("numbered extended category", "/x/ExternAdd/空调2/a.tpx", 1, true,
        "prog:externadd_En/air conditioner2/a.tpx", 1, Outcome::Found);
    // A folder called Picture further up must not make this a store picture; the gallery folder
    // after it decides.
    row("program folder named Picture", "/home/u/Picture/app/Extern/推钮/推钮一_1.tpx", 1, true,
        "prog:extern_En/Push button/Push button1_1.tpx", 1, Outcome::Found);
    row("custom picture moved", "/opt/old/Mycustom/own.tpx", 1, true, "work:Mycustom/own.tpx", 1,
        Outcome::Found);
    row("custom folder entry", "/opt/old/Mycustom/set/s.tpx", 1, false, "work:Mycustom/set/s.tpx",
        1, Outcome::Found);
    row("custom gone, found in the store", "/opt/old/Mycustom/gone.tpx", 1, true,
        "work:Picture/deep/gone.tpx", 1, Outcome::Found);
    // Same stored text as the row before, but with flag 0 the copy in Picture/deep is not used.
    row("custom gone", "/opt/old/Mycustom/gone.tpx", 0, true, sw, 0, Outcome::DefaultSwitch);
    row("custom too large", "/opt/old/Mycustom/big.tpx", 1, true, sw, 1, Outcome::DefaultSwitch);
    row("store picture", "C:/old/Picture/sub/old.png", 0, true, "work:Picture/sub/old.png", 0,
        Outcome::Found);
    // The ending counts in upper case too. Compare the jpg in the next row, which also ends at the
    // default switch but keeps its flag.
    row("store PNG with gallery flag", "C:/old/Picture/sub/X.PNG", 1, true, sw, 0,
        Outcome::DefaultSwitch);
    row("store jpg keeps the flag", "C:/old/Picture/sub/y.jpg", 1, true, sw, 1,
        Outcome::DefaultSwitch);
    // Neither the folder nor the ending matches: pic.tpx in elsewhere is found as pic.svg in deep,
    // by its base name.
    row("store vector found by name", "C:/old/Picture/elsewhere/pic.tpx", 0, true,
        "work:Picture/deep/pic.svg", 0, Outcome::Found);
    row("store picture missing", "C:/old/Picture/none.tpx", 0, true, loss, 0, Outcome::Missing);
    row("old bitmap found by name", "C:/Users/me/Desktop/old.png", 0, true,
        "work:Picture/sub/old.png", 0, Outcome::Found);
    row("old bitmap missing", "C:/x/none.png", 0, true, loss, 0, Outcome::Missing);
    row("bitmap in a gallery", "/z/Extern/推钮/plain.png", 0, false,
        QString::fromUtf8("prog:extern/推钮/plain.png"), 0, Outcome::Found);
    // With flag 0 the store's old.png wins although the stored path names an existing gallery
    // file. The next row has the same text with flag 1 and gets the gallery's file.
    row("old bitmap: the store's PNG first", "/z/Extern/推钮/old.png", 0, false,
        "work:Picture/sub/old.png", 0, Outcome::Found);
    row("gallery bitmap", "/z/Extern/推钮/old.png", 1, false,
        QString::fromUtf8("prog:extern/推钮/old.png"), 1, Outcome::Found);
    // The path of real.png is known only at run time, so the column stays empty and resolvePicture
    // fills it in. The file exists, so the row shows that existing is not enough outside the known
    // folders.
    row("bitmap outside the galleries", "", 1, true, loss, 1,
        Outcome::Missing); // stored: out:real.png
    row("resource", ":/btn/images/switch_OFF.tpx", 1, true, ":/btn/images/switch_OFF.tpx", 1,
        Outcome::Unchanged);
    row("library name", "a1B2c3D4e5F6g7H8", 0, true, "a1B2c3D4e5F6g7H8", 0, Outcome::Unchanged);
    row("gallery flag outside the galleries", "/etc/hosts.tpx", 1, true, sw, 1,
        Outcome::DefaultSwitch);
    row("climbs out", "/x/Extern/../../etc/passwd", 1, false, sw, 1, Outcome::DefaultSwitch);
    row("link out of the gallery", "/x/Extern/escape/secret.svg", 1, false, sw, 1,
        Outcome::DefaultSwitch);
    // Flag 2 stays in the stored language's tree even with an English interface; with flag 1 the
    // first row sends the same picture to extern_En.
    row("group picture rebased", "/x/Extern/推钮/推钮一_1.tpx", 2, true,
        QString::fromUtf8("prog:extern/推钮/推钮一_1.tpx"), 2, Outcome::Found);
    row("group picture outside", "/etc/x.svg", 2, true, sw, 2, Outcome::DefaultSwitch);
    // Only the old-file import takes these, and it reads inside the galleries.
    row("old file path outside", "/etc/x.tpx", 0, true, "/etc/x.tpx", 0, Outcome::Unchanged);
    // With flag 0 a vector picture missing from its gallery keeps its stored text and gets no
    // substitute picture.
    row("old gallery file gone", "/x/Extern/推钮/none.tpx", 0, true, "/x/Extern/推钮/none.tpx", 0,
        Outcome::Unchanged);
}

void TestGalleryResolution::resolvePicture()
{
    QFETCH(QString, stored);
    QFETCH(int, flag);
    QFETCH(bool, english);
    QFETCH(QString, file);
    QFETCH(int, flagAfter);
    QFETCH(Outcome, outcome);
    if (stored.isEmpty())
        stored = m_outside.filePath("real.png");
    // QFETCH makes local copies, so the call can change flag without touching the table. That is
    // why flag is compared again below.
    const GalleryPaths::Resolution r = GalleryPaths::resolvePicture(stored, flag, english);
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.file, expand(file));
    QCOMPARE(flag, flagAfter);
}

QTEST_MAIN(TestGalleryResolution)
#include "tst_galleryresolution.moc"
