// Start-up settings and the hand-over of a project named on the command line.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/prompter.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Records what the project-open service is asked to open.
class RecordingWindow : public MainWindow
{
public:
    // Filled by the override below, which records the path and does not call the base class, so no
    // project is really opened.
    QStringList opened;
    void createopenprodlg(const QString& path) override { opened << path; }
};

void writeIni(const QString& path, const QString& body)
{
    // Opening a file for writing does not create missing folders, so the parent path is made
    // first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(body.toUtf8());
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void language_data();
    void language();
    void workFolderIniWinsOverShippedDefault();
    void splashMessage();
    void commandLineProject_data();
    void commandLineProject();

private:
    // Both folders live from init() to cleanup(), which deletes them and the files written in
    // them.
    QTemporaryDir* m_home = nullptr;
    QTemporaryDir* m_program = nullptr;
};

// Qt Test runs this before each test function and again for each data row, so an ini file written
// for one row is not there for the next.
void TestStartup::init()
{
    m_home = new QTemporaryDir;
    m_program = new QTemporaryDir;
    qputenv("PANELWEFT_HOME", m_home->path().toUtf8());
    AppPaths::setProgramDirOverride(m_program->path());
}

void TestStartup::cleanup()
{
    // The override is cleared before the folder it names is removed.
    AppPaths::setProgramDirOverride(QString());
    delete m_home;
    delete m_program;
    Prompter::reset();
}

void TestStartup::language_data()
{
    QTest::addColumn<QString>("ini");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("curType");
    // The null string makes language() skip writing the file; an empty but non-null string would
    // still create one.
    QTest::newRow("no file") << QString() << true << QString();
    QTest::newRow("chinese") << "[language]\nlanguage=chinese\n" << false << QString();
    QTest::newRow("ChineseTrad") << "[language]\nlanguage=ChineseTrad\n" << false << QString();
    // The value is matched by case: "chinese" above gives a Chinese interface, "Chinese" falls
    // back to English.
    QTest::newRow("capital Chinese is English") << "[language]\nlanguage=Chinese\n"
                                                << true << QString();
    QTest::newRow("english") << "[language]\nlanguage=english\n[curtype]\ntype=PW-070T\n"
                             << true << "PW-070T";
    // Without a language key the interface is English, and the type is still read from its own
    // section.
    QTest::newRow("key absent") << "[curtype]\ntype=PW-043T\n" << true << "PW-043T";
}

void TestStartup::language()
{
    QFETCH(QString, ini);
    QFETCH(bool, english);
    QFETCH(QString, curType);
    if (!ini.isNull())
        writeIni(AppPaths::programFile("language.ini"), ini);
    const Startup::Settings s = Startup::readLanguageIni();
    QCOMPARE(s.englishUi, english);
    QCOMPARE(s.curType, curType);
    // Copies the settings into the globals compared below; true becomes 1 and false becomes 0.
    Startup::applySettings(s);
    QCOMPARE(bEnglishUi, quint8(english ? 1 : 0));
    QCOMPARE(sCurType, curType);
}

void TestStartup::workFolderIniWinsOverShippedDefault()
{
    // The two files disagree on purpose, so the result shows which one was read.
    writeIni(AppPaths::programFile("language.ini"), "[language]\nlanguage=english\n");
    writeIni(AppPaths::workFile("language.ini"), "[language]\nlanguage=chinese\n");
    const Startup::Settings s = Startup::readLanguageIni();
    QVERIFY(!s.englishUi);
    QCOMPARE(s.sourceFile, AppPaths::workFile("language.ini"));
}

void TestStartup::splashMessage()
{
    QCOMPARE(Startup::splashMessage(true), QString("Versions   V5.2.011"));
    QCOMPARE(Startup::splashMessage(false), QString("版本   V5.2.011"));
    // The language flag picks the folder: extern_En for English, extern otherwise.
    QCOMPARE(Startup::externPicture(true, "HMIsetup_tasperi.png"),
        m_program->path() + "/extern_En/HMIsetup_tasperi.png");
    QCOMPARE(Startup::externPicture(false, "HMIsetup_tasperi.png"),
        m_program->path() + "/extern/HMIsetup_tasperi.png");
}

void TestStartup::commandLineProject_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("opened");
    QTest::newRow("no argument") << QStringList { "PanelWeft" } << QStringList();
    // Entry 0 is the program name, so the project is entry 1; the path also holds non-ASCII
    // characters that must arrive unchanged.
    QTest::newRow("one project") << QStringList { "PanelWeft", "/data/项目/line1.pnw" }
                                 << QStringList { "/data/项目/line1.pnw" };
    QTest::newRow("extra arguments ignored")
        << QStringList { "PanelWeft", "a.pnw", "b.pnw", "--x" } << QStringList { "a.pnw" };
}

void TestStartup::commandLineProject()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, opened);
    // A new window for each row starts with an empty list, so the comparison also catches a path
    // opened twice.
    RecordingWindow window;
    Startup::openCommandLineProject(window, arguments);
    QCOMPARE(window.opened, opened);
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
