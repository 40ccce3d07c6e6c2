// Opening help pages: the library by absolute path, the page confined to the
// help folder, and every failure told to the user.
#include "app/mainwindow.h"
#include "app/startup.h"
#include "base/apppaths.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

// Replaces both ways the help launcher reaches the user and then reads what came out: the URL
// opener fills m_opened and the box handler fills m_boxes, so no browser starts and no box waits
// for a click. init() installs these hooks before each test and cleanup() takes them away. The
// language flag and the program folder are process-wide settings, so init() sets them anew. Tests
// of failures move the program folder to the temporary directory m_dir, where they control which
// library and pages exist.
class TestHelpLauncher : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void opensThePageOfTheTopic_data();
    void opensThePageOfTheTopic();
    void helpEntryOpensTheManual();
    void missingLibrary();
    void missingPage();
    void viewerThatFails();
    void pageNamesStayInTheHelpFolder_data();
    void pageNamesStayInTheHelpFolder();

private:
    QList<QUrl> m_opened;
    QList<PromptRequest> m_boxes;
    QTemporaryDir* m_dir = nullptr;
};

void TestHelpLauncher::init()
{
    m_opened.clear();
    m_boxes.clear();
    m_dir = new QTemporaryDir;
    bEnglishUi = 0;
    AppPaths::setProgramDirOverride(QString());
    // Returning true tells the launcher that the page was opened, so a test that expects success
    // must see no box. viewerThatFails swaps in an opener that returns false.
    HelpLauncher::setUrlOpener([this](const QUrl& url) {
        m_opened << url;
        return true;
    });
    Prompter::setBoxHandler([this](const PromptRequest& r) {
        m_boxes << r;
        return QMessageBox::Ok;
    });
}

void TestHelpLauncher::cleanup()
{
    // Both hooks capture this test object, so they are dropped after every test.
    HelpLauncher::setUrlOpener({});
    Prompter::reset();
    AppPaths::setProgramDirOverride(QString());
    // The program folder override is changed before this line, so it does not name the directory
    // that goes away with the object.
    delete m_dir;
}

void TestHelpLauncher::opensThePageOfTheTopic_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<int>("topic");
    QTest::addColumn<QString>("page");
    QTest::newRow("switch, Chinese") << 0 << 10 << "help/PanelWeft/Switch/Switch.htm";
    QTest::newRow("switch, English")
        << 1 << 10 << "help/PanelWeft_En/Configuration Guide/1.4.3.1 Switch.htm";
    // The expected path has a plain blank, because it is compared as a local file path and must
    // exist under that name on disk.
    QTest::newRow("escaped blank") << 0 << 30 << "help/PanelWeft/Recipe Display/RecipeDisplay.htm";
    // A topic number without a page of its own leads to the preface of the current language, with
    // no warning box.
    QTest::newRow("unknown topic") << 1 << 4711 << "help/PanelWeft_En/preface/preface.htm";
}

void TestHelpLauncher::opensThePageOfTheTopic()
{
    QFETCH(int, english);
    QFETCH(int, topic);
    QFETCH(QString, page);
    bEnglishUi = quint8(english);
    openHelpTopic(nullptr, topic);
    QVERIFY(m_boxes.isEmpty());
    // Ends the test on a mismatch, so first() below is not called on an empty list.
    QCOMPARE(m_opened.size(), 1);
    QCOMPARE(m_opened.first(), QUrl::fromLocalFile(AppPaths::programFile(page)));
    QVERIFY(QFile::exists(m_opened.first().toLocalFile()));
}

void TestHelpLauncher::helpEntryOpensTheManual()
{
    MainWindow w;
    w.form().action_english->trigger();
    w.form().action_H->trigger();
    // The language switch changes the next page at once.
    w.form().action_chinese->trigger();
    w.form().action_H->trigger();
    QCOMPARE(m_opened.size(), 2);
    QVERIFY(m_opened.at(0).toLocalFile().endsWith("/help/PanelWeft_En/preface/preface.htm"));
    QVERIFY(m_opened.at(1).toLocalFile().endsWith("/help/PanelWeft/preface/preface.htm"));
}

void TestHelpLauncher::missingLibrary()
{
    // The directory is still empty, so the library is missing in both rounds of the loop, and each
    // round must add one box.
    AppPaths::setProgramDirOverride(m_dir->path());
    for (int english : { 0, 1 }) {
        bEnglishUi = quint8(english);
        openHelpTopic(nullptr, 10);
    }
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_boxes.size(), 2);
    // Each in its interface language, naming the library.
    for (const PromptRequest& box : std::as_const(m_boxes)) {
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.title, QString("PanelWeft"));
    }
    QCOMPARE(m_boxes.at(0).text, QString::fromUtf8("帮助库PanelWeft_HelpDoc.so不存在。"));
    QCOMPARE(m_boxes.at(0).buttonTexts.value(QMessageBox::Ok), QString::fromUtf8("确定"));
    QCOMPARE(m_boxes.at(1).text, QString("The help library PanelWeft_HelpDoc.so is missing."));
    QCOMPARE(m_boxes.at(1).buttonTexts.value(QMessageBox::Ok), QString("OK"));
}

void TestHelpLauncher::missingPage()
{
    // The library alone, without its pages.
    const QString library = QFileInfo(HelpLauncher::libraryPath()).fileName();
    // The copy comes before the override, while libraryPath() still leads to the real library.
    // With the library in place the launcher gets past that check and must complain about the page
    // instead.
    QVERIFY(QFile::copy(HelpLauncher::libraryPath(), QDir(m_dir->path()).filePath(library)));
    AppPaths::setProgramDirOverride(m_dir->path());
    bEnglishUi = 1;
    openHelpTopic(nullptr, 10);
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().text,
        QString(
            "The help page \"PanelWeft_En/Configuration Guide/1.4.3.1 Switch.htm\" is missing."));
}

void TestHelpLauncher::viewerThatFails()
{
    // init() left the interface in Chinese, which is why the Chinese message is expected below.
    HelpLauncher::setUrlOpener([](const QUrl&) { return false; });
    openHelpTopic(nullptr, 11);
    QCOMPARE(m_boxes.size(), 1);
    QVERIFY(m_boxes.first().text.startsWith("没有浏览器能打开帮助页面"));
    QVERIFY(m_boxes.first().text.contains("/help/PanelWeft/Graph/Graph.htm"));
}

void TestHelpLauncher::pageNamesStayInTheHelpFolder_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("page") << "PanelWeft/Switch/Switch.htm" << true;
    QTest::newRow("escaped") << "PanelWeft/KeyBoard/KeyBoard%20.htm" << true;
    // Going up is allowed while the result stays inside: Switch/../Graph/Graph.htm ends at
    // Graph/Graph.htm.
    QTest::newRow("dots inside") << "PanelWeft/Switch/../Graph/Graph.htm" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("folder") << "PanelWeft" << false;
    QTest::newRow("missing") << "PanelWeft/nothing.htm" << false;
    // One step up from the help folder is the program folder, where the test does create this
    // file. The refusal therefore comes from the confinement, not from a file that is absent; the
    // next two rows reach the same file by a longer and by an escaped path.
    QTest::newRow("parent") << "../PanelWeft_HelpDoc.so" << false;
    QTest::newRow("deep parent") << "PanelWeft/../../PanelWeft_HelpDoc.so" << false;
    QTest::newRow("escaped parent") << "%2e%2e/PanelWeft_HelpDoc.so" << false;
    QTest::newRow("absolute") << "/etc/passwd" << false;
    QTest::newRow("command line") << "hh.exe mk:@MSITStore:PanelWeft.chm::/preface/preface.htm"
                                  << false;
    QTest::newRow("link out") << "PanelWeft/outside.htm" << false;
}

void TestHelpLauncher::pageNamesStayInTheHelpFolder()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    // A program folder of our own, with a link that leaves the help folder.
    const QString program = m_dir->path();
    QVERIFY(QDir(program).mkpath("help/PanelWeft/Switch"));
    QVERIFY(QDir(program).mkpath("help/PanelWeft/Graph"));
    QVERIFY(QDir(program).mkpath("help/PanelWeft/KeyBoard"));
    for (const char* page : { "help/PanelWeft/Switch/Switch.htm", "help/PanelWeft/Graph/Graph.htm",
             "help/PanelWeft/KeyBoard/KeyBoard .htm", "PanelWeft_HelpDoc.so", "secret.htm" }) {
        // Empty files are enough, as the test asks just whether a page is found. The name with a
        // blank is the one that "KeyBoard%20.htm" must decode to.
        QFile f(QDir(program).filePath(page));
        QVERIFY(f.open(QIODevice::WriteOnly));
    }
    // The link's own path lies inside the help folder and its target exists, so the row "link out"
    // is refused only if the link is followed before the check.
    QVERIFY(QFile::link(QDir(program).filePath("secret.htm"),
        QDir(program).filePath("help/PanelWeft/outside.htm")));
    AppPaths::setProgramDirOverride(program);

    const QString page = HelpLauncher::resolvePage(name);
    QCOMPARE(!page.isEmpty(), found);
    // The closing slash matters: without it, a neighbour folder whose name merely begins with
    // "help" would match too.
    if (found)
        QVERIFY(page.startsWith(program + "/help/"));
}

QTEST_MAIN(TestHelpLauncher)
#include "tst_helplauncher.moc"
