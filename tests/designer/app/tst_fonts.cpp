// The project fonts named in forms and project data map to installed fonts
// that carry Chinese glyphs.
#include "app/startup.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QtTest>

class TestFonts : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void projectFontsShowChinese_data();
    void projectFontsShowChinese();
};

void TestFonts::initTestCase()
{
    Startup::installFontSubstitutions();
}

void TestFonts::projectFontsShowChinese_data()
{
    QTest::addColumn<QString>("family");
    QTest::newRow("SimSun") << "宋体";
    QTest::newRow("Microsoft YaHei") << "微软雅黑";
    QTest::newRow("Microsoft YaHei, English name") << "Microsoft YaHei";
}

void TestFonts::projectFontsShowChinese()
{
    QFETCH(QString, family);
    const QStringList substitutes = QFont::substitutes(family);
    QVERIFY(!substitutes.isEmpty());
    const QStringList installed = QFontDatabase::families();
    // At least one substitute is installed, and the font resolved for the
    // name is one of them.
    bool anyInstalled = false;
    for (const QString& s : substitutes)
        anyInstalled = anyInstalled || installed.contains(s, Qt::CaseInsensitive);
    QVERIFY2(anyInstalled, qPrintable(substitutes.join(", ")));
    const QFont font(family, 9);
    const QString resolved = QFontInfo(font).family();
    QVERIFY2(substitutes.contains(resolved, Qt::CaseInsensitive), qPrintable(resolved));
    const QFontMetrics metrics(font);
    for (QChar c : QString("宋体控件画面"))
        QVERIFY(metrics.inFont(c));
}

QTEST_MAIN(TestFonts)
#include "tst_fonts.moc"
