// The help library as the designer loads it: page names by topic and
// language, and a page in the program folder behind every name.
#include "base/apppaths.h"
#include "base/helplauncher.h"

#include <QFile>
#include <QLibrary>
#include <QtTest>

namespace {

using HelpDocFunction = QString (*)(int topic, int language, const QString& baseName);

} // namespace

// Each test function calls the library through the one pointer that initTestCase resolves. The
// pointer type is the sole description of the exported function here, so a changed signature in
// the library still builds and then misbehaves at run time.
class TestHelpDoc : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();

    void pages_data();
    void pages();
    void everyPageExists_data();
    void everyPageExists();
    void baseNameNamesOneFolder_data();
    void baseNameNamesOneFolder();

private:
    // Null until initTestCase succeeds; QtTest runs no test function after a failed initTestCase,
    // so the tests call it unchecked.
    HelpDocFunction m_pageOf = nullptr;
};

void TestHelpDoc::initTestCase()
{
    // The local QLibrary does not unload on destruction, so the resolved address stays valid after
    // this function returns.
    QLibrary library(HelpLauncher::libraryPath());
    QVERIFY2(library.load(), qPrintable(library.errorString()));
    m_pageOf = reinterpret_cast<HelpDocFunction>(library.resolve("PanelWeft_HelpDoc"));
    QVERIFY(m_pageOf);
}

// The language picks the folder: 0 gives the base name, 1 the base name with _En, another value no
// folder at all. A topic without a page gives the preface of the chosen language.
void TestHelpDoc::pages_data()
{
    QTest::addColumn<int>("topic");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("page");
    QTest::newRow("switch, English")
        << 10 << 1 << "PanelWeft_En/Configuration Guide/1.4.3.1 Switch.htm";
    QTest::newRow("switch, Chinese") << 10 << 0 << "PanelWeft/Switch/Switch.htm";
    QTest::newRow("macros, Chinese")
        << 138 << 0 << "PanelWeft/Macro/Macro-vorlanestudio/example.htm";
    // The %20 is part of the file's name on disk and must not be decoded to a blank.
    QTest::newRow("escape kept") << 23 << 0 << "PanelWeft/KeyBoard/KeyBoard%20.htm";
    QTest::newRow("blank kept") << 52 << 0 << "PanelWeft/two-dimension code/TQCODE.html";
    QTest::newRow("one page, Chinese") << 22 << 0 << "PanelWeft/Animation/AnimationIndex.htm";
    QTest::newRow("one page, English") << 22 << 1 << "PanelWeft_En/Animation/AnimationIndex.htm";
    QTest::newRow("no page of its own") << 13 << 0 << "PanelWeft/preface/preface.htm";
    QTest::newRow("no page, English") << 26 << 1 << "PanelWeft_En/preface/preface.htm";
    QTest::newRow("manual") << 136 << 1 << "PanelWeft_En/preface/preface.htm";
    QTest::newRow("negative topic") << -5 << 0 << "PanelWeft/preface/preface.htm";
    // 65563 is 65536 + 27, the highest topic with a page of its own; the next number already falls
    // back to the preface.
    QTest::newRow("sector shape") << 65563 << 1
                                  << "PanelWeft_En/Configuration Guide/1.4.2.9Sector.htm";
    QTest::newRow("past the shapes") << 65564 << 1 << "PanelWeft_En/preface/preface.htm";
    QTest::newRow("other language") << 10 << 2 << "Configuration Guide/1.4.3.1 Switch.htm";
}

void TestHelpDoc::pages()
{
    QFETCH(int, topic);
    QFETCH(int, language);
    QFETCH(QString, page);
    QCOMPARE(m_pageOf(topic, language, "PanelWeft"), page);
}

void TestHelpDoc::everyPageExists_data()
{
    QTest::addColumn<int>("topic");
    // Every topic of the table and a few that fall back to the preface.
    const int topics[] = { 10, 11, 12, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 27, 28, 29,
        30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 47, 48, 49, 50, 51, 52, 113, 122, 123, 124,
        125, 126, 127, 128, 129, 130, 131, 132, 135, 136, 137, 138, 143, 144, 145, 300, 301, 302,
        303, 304, 305, 306, 307, 308, 65551, 65552, 65553, 65554, 65555, 65556, 65557, 65558, 65562,
        65563, 0, 13, 9999 };
    for (int topic : topics)
        QTest::newRow(qPrintable(QString::number(topic))) << topic;
}

// Follows a name through resolvePage to a real file, so a table entry with a typing error fails
// here even if pages does not list it.
void TestHelpDoc::everyPageExists()
{
    QFETCH(int, topic);
    const struct
    {
        int language;
        const char* htmlLang;
    } languages[] = { { 0, "lang=\"zh-CN\"" }, { 1, "lang=\"en\"" } };
    for (const auto& l : languages) {
        const QString name = m_pageOf(topic, l.language, "PanelWeft");
        const QString page = HelpLauncher::resolvePage(name);
        QVERIFY2(!page.isEmpty(), qPrintable("no page for " + name));
        QVERIFY(page.startsWith(AppPaths::programDir() + "/help/"));
        // The page is written in the language asked for.
        QFile file(page);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().contains(l.htmlLang), qPrintable(page));
    }
}

// A base name must be a single folder name: empty ones, parent steps and either kind of slash are
// refused.
void TestHelpDoc::baseNameNamesOneFolder_data()
{
    QTest::addColumn<QString>("baseName");
    QTest::newRow("parent") << "..";
    QTest::newRow("path") << "../../etc";
    QTest::newRow("empty") << "";
    QTest::newRow("backslash") << "a\\b";
}

void TestHelpDoc::baseNameNamesOneFolder()
{
    QFETCH(QString, baseName);
    // Topic 10 in language 0 has a page, so the empty result can come from the base name alone.
    QCOMPARE(m_pageOf(10, 0, baseName), QString());
}

QTEST_MAIN(TestHelpDoc)
#include "tst_helpdoc.moc"
