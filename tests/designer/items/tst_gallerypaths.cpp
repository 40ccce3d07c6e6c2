// Gallery picture names from project files resolve inside the gallery
// folders of the program folder and nowhere else.
#include "base/apppaths.h"
#include "items/gallerypaths.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Builds a throwaway program folder with two gallery trees, points AppPaths at it and runs
// GalleryPaths::resolve over a table of stored names. Qt Test calls initTestCase once before the
// rows and cleanupTestCase once after them, so all rows share the same files and none may change
// them. An accepted name must come back as an existing file below the program folder, a refused
// one as an empty string.
class TestGalleryPaths : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void resolve_data();
    void resolve();

private:
    QTemporaryDir m_program;
    QTemporaryDir m_outside;
};

void TestGalleryPaths::initTestCase()
{
    QDir root(m_program.path());
    QVERIFY(root.mkpath("Extern/valve"));
    QVERIFY(root.mkpath("Mycustom"));
    for (const char* name : { "Extern/valve/v1.svg", "Mycustom/own.tpx" }) {
        QFile f(root.filePath(QString::fromUtf8(name)));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<svg/>");
    }
    // Sparse: larger than any picture without taking the disk space.
    QFile huge(root.filePath("Extern/valve/huge.svg"));
    QVERIFY(huge.open(QIODevice::WriteOnly));
    // One byte past the limit, the smallest size that has to be refused.
    QVERIFY(huge.resize(GalleryPaths::kMaxPictureBytes + 1));
    huge.close();
    QFile secret(m_outside.filePath("secret.svg"));
    QVERIFY(secret.open(QIODevice::WriteOnly));
    secret.write("x");
    secret.close();
    // By its text a path through this link stays below Extern, but the file behind it lies in
    // m_outside. Only a check on the real location can tell.
    QVERIFY(QFile::link(m_outside.path(), root.filePath("Extern/escape")));
    AppPaths::setProgramDirOverride(m_program.path());
}

void TestGalleryPaths::cleanupTestCase()
{
    // The override is held outside this object and would otherwise go on naming a folder that is
    // deleted together with m_program.
    AppPaths::setProgramDirOverride(QString());
}

void TestGalleryPaths::resolve_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("result"); // relative to the program folder, empty: refused
    QTest::newRow("other installation") << "D:/Old/Extern/valve/v1.svg"
                                        << "Extern/valve/v1.svg";
    QTest::newRow("backslashes") << "C:\\x\\Extern\\valve\\v1.svg"
                                 << "Extern/valve/v1.svg";
    QTest::newRow("custom gallery") << "/opt/a/Mycustom/own.tpx"
                                    << "Mycustom/own.tpx";
    QTest::newRow("resource") << ":/btn/images/switch_ON.tpx"
                              << ":/btn/images/switch_ON.tpx";
    QTest::newRow("missing file") << "/x/Extern/valve/none.svg"
                                  << "";
    QTest::newRow("climbs out") << "/x/Extern/../../etc/passwd"
                                << "";
    // The target exists and lies inside the gallery even after the dots are collapsed, so this row
    // shows that a climbing step is refused for itself, not for where it leads.
    QTest::newRow("climbs inside") << "/x/Extern/valve/../valve/v1.svg"
                                   << "";
    QTest::newRow("no gallery folder") << "/etc/passwd"
                                       << "";
    QTest::newRow("the folder itself") << "/x/Extern"
                                       << "";
    QTest::newRow("link out of the gallery") << "/x/Extern/escape/secret.svg"
                                             << "";
    QTest::newRow("larger than any picture") << "/x/Extern/valve/huge.svg"
                                             << "";
}

void TestGalleryPaths::resolve()
{
    QFETCH(QString, stored);
    QFETCH(QString, result);
    // The expected file is made canonical because the temporary folder may itself be reached
    // through a link. canonicalFilePath() is empty for a file that does not exist, so an accepting
    // row must name a file that initTestCase creates.
    const QString resolved = GalleryPaths::resolve(stored);
    if (result.isEmpty())
        QCOMPARE(resolved, QString());
    else if (result.startsWith(":/"))
        QCOMPARE(resolved, result);
    else
        QCOMPARE(resolved, QFileInfo(m_program.filePath(result)).canonicalFilePath());
}

QTEST_MAIN(TestGalleryPaths)
#include "tst_gallerypaths.moc"
