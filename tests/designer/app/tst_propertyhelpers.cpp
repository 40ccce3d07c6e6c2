// Helpers that every property dialog shares: colour text, fill patterns,
// font sizes and data types.
#include "app/propertyhelpers.h"
#include "app/startup.h"
#include "document/projectsession.h"
#include "editor/formtools.h"
#include "project/projectsettings.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QValidator>
#include <QtTest>

// Checks the shared property helpers by calling them directly and comparing the colours, texts and
// combo box rows they produce, with no dialog opened. Slots with a matching _data slot run once
// per row of it. The combo boxes are local to each run, while the session's settings and the
// global bEnglishUi carry over from one run to the next. Slots that depend on either therefore set
// it before filling a combo, and the font size rows put the settings back to defaults at their
// end.
class TestPropertyHelpers : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();

    void colorFromText_data();
    void colorFromText();
    void colorToText();
    void fillPatternCombo_data();
    void fillPatternCombo();
    void fillFontSizeCombo_data();
    void fillFontSizeCombo();
    void fillDataTypeCombo();

private:
    QTemporaryDir m_home;
    // Created in initTestCase and deleted in cleanupTestCase; only the font size rows use it, for
    // its settings.
    ProjectSession* m_session = nullptr;
};

void TestPropertyHelpers::initTestCase()
{
    // Set before the session is created, so that whatever reads the variable from then on gets the
    // temporary directory.
    qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
    m_session = new ProjectSession;
}

void TestPropertyHelpers::cleanupTestCase()
{
    delete m_session;
}

void TestPropertyHelpers::colorFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");
    QTest::newRow("white") << "255+255+255" << QColor(255, 255, 255);
    QTest::newRow("components") << "0+128+255" << QColor(0, 128, 255);
    // Empty parts between plus signs are skipped, so 10, 20 and 30 still count as the first three.
    QTest::newRow("stray plus signs") << "+10++20+30+" << QColor(10, 20, 30);
    QTest::newRow("two parts") << "10+20" << QColor(0, 0, 0);
    QTest::newRow("empty") << "" << QColor(0, 0, 0);
    QTest::newRow("words") << "red+green+blue" << QColor(0, 0, 0);
    QTest::newRow("fourth part ignored") << "1+2+3+4" << QColor(1, 2, 3);
    // Each component is clamped to 0..255 on its own: 300 gives 255, -5 gives 0 and 7 stays.
    QTest::newRow("out of range") << "300+-5+7" << QColor(255, 0, 7);
}

void TestPropertyHelpers::colorFromText()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    const QColor result = PropertyHelpers::colorFromText(text);
    // QColor equality also compares the colour spec, so an invalid colour would not pass for the
    // black that unreadable text must give.
    QCOMPARE(result, color);
    QCOMPARE(result.alpha(), 255);
}

void TestPropertyHelpers::colorToText()
{
    // The text has no place for alpha: 128 is dropped, and reading the text back gives an opaque
    // colour.
    QCOMPARE(PropertyHelpers::colorToText(QColor(255, 0, 0, 128)), QString("255+0+0"));
    QCOMPARE(PropertyHelpers::colorToText(QColor(Qt::black)), QString("0+0+0"));
    // Any colour model gives its red, green and blue.
    const QColor hsv = QColor::fromHsv(200, 100, 50);
    // Compared as rgba because an HSV and an RGB QColor are unequal even when they show the same
    // colour.
    QCOMPARE(PropertyHelpers::colorFromText(PropertyHelpers::colorToText(hsv)).rgba(), hsv.rgba());
}

void TestPropertyHelpers::fillPatternCombo_data()
{
    QTest::addColumn<int>("english");
    QTest::addColumn<QString>("solid");
    QTest::addColumn<QString>("topRight");
    QTest::newRow("English") << 1 << "Solid"
                             << "Top Right Spoke";
    QTest::newRow("Chinese") << 0 << "纯色"
                             << "右上角辐射";
}

void TestPropertyHelpers::fillPatternCombo()
{
    QFETCH(int, english);
    QFETCH(QString, solid);
    QFETCH(QString, topRight);
    bEnglishUi = quint8(english);
    QComboBox combo;
    combo.addItems({ "old", "entries" });
    // Filling twice still leaves exactly the thirteen patterns.
    PropertyHelpers::fillPatternCombo(&combo);
    PropertyHelpers::fillPatternCombo(&combo);
    QCOMPARE(combo.count(), 13);
    QCOMPARE(combo.currentIndex(), 1);
    QCOMPARE(combo.itemText(1), solid);
    QCOMPARE(combo.itemText(10), topRight);
    for (int i = 0; i < combo.count(); ++i) {
        QVERIFY(!combo.itemIcon(i).isNull());
        // Rows carry no user data, so a pattern is told by its row and the order of the rows
        // matters.
        QVERIFY(!combo.itemData(i).isValid());
    }
    // The same picture shows no fill and solid; the corner patterns differ.
    QCOMPARE(combo.itemIcon(0).pixmap(16).toImage(), combo.itemIcon(1).pixmap(16).toImage());
    QVERIFY(combo.itemIcon(10).pixmap(16).toImage() != combo.itemIcon(11).pixmap(16).toImage());
}

void TestPropertyHelpers::fillFontSizeCombo_data()
{
    QTest::addColumn<QString>("panelSize");
    QTest::addColumn<QString>("current");
    QTest::newRow("seven inch") << "7.0 inch"
                                << "15";
    QTest::newRow("ten inch") << "10.1 inch"
                              << "21";
    QTest::newRow("no project") << QString() << "21";
}

void TestPropertyHelpers::fillFontSizeCombo()
{
    QFETCH(QString, panelSize);
    QFETCH(QString, current);
    // A null size marks the row without a project: the settings stay at the defaults that the row
    // before restored.
    if (!panelSize.isNull()) {
        *m_session->settings() = ProjectSettings();
        m_session->settings()->sPanelSize = panelSize;
    }
    QComboBox combo;
    QVERIFY(PropertyHelpers::fillFontSizeCombo(&combo, m_session->settings()));
    // Sizes 5 to 256 give 256 - 5 + 1 = 252 rows, so row i holds size i + 5.
    QCOMPARE(combo.count(), 252);
    QCOMPARE(combo.itemText(0), QString("5"));
    QCOMPARE(combo.itemText(251), QString("256"));
    QCOMPARE(combo.currentText(), current);
    QVERIFY(combo.isEditable());
    QString text = "4";
    int pos = 0;
    // Only Acceptable is ruled out, since a validator may call "4" Intermediate: it can still grow
    // into "40".
    QVERIFY(combo.validator()->validate(text, pos) != QValidator::Acceptable);
    text = "256";
    QCOMPARE(combo.validator()->validate(text, pos), QValidator::Acceptable);
    text = "257";
    QVERIFY(combo.validator()->validate(text, pos) != QValidator::Acceptable);
    QVERIFY(!PropertyHelpers::fillFontSizeCombo(nullptr, m_session->settings()));
    *m_session->settings() = ProjectSettings();
}

// The seven data types, appended in Chinese whatever the interface language.
void TestPropertyHelpers::fillDataTypeCombo()
{
    const QStringList types { "16位正整数", "32位正整数", "16位整数", "32位整数", "16位BCD正整数",
        "32位BCD正整数", "32位浮点数" };
    for (const quint8 english : { 1, 0 }) {
        bEnglishUi = english;
        QComboBox box;
        // An entry present beforehand shows that the helper appends: 1 + 7 = 8 rows, with the
        // current row left at 0.
        box.addItem("kept");
        FormTools::fillDataTypeCombo(&box);
        QCOMPARE(box.count(), 8);
        QCOMPARE(box.itemText(0), QString("kept"));
        QStringList shown;
        for (int i = 1; i < box.count(); ++i)
            shown << box.itemText(i);
        QCOMPARE(shown, types);
        QCOMPARE(box.currentIndex(), 0);
    }
    bEnglishUi = 1;
}

QTEST_MAIN(TestPropertyHelpers)
#include "tst_propertyhelpers.moc"
