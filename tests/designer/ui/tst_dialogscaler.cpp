/*
 * Checks that a scaler records the rectangles of a dialog's child widgets and later places each
 * widget at its recorded rectangle times the DPI factor. The tests follow the order the scaler
 * needs: set the factor override, build the scaler, set its options mask, record, then apply. The
 * override is static and shared by all scalers, so it is cleared after each test. Widgets managed
 * by a layout and classes left out by the mask are not recorded, and applying without a recording
 * moves nothing.
 */
#include "base/dialogscaler.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestDialogScaler : public QObject
{
    Q_OBJECT
private slots:
    // Zero removes the override. A factor left behind would scale the dialogs of the following
    // tests.
    void cleanup() { DialogScaler::setFactorOverride(0); }

    void scaledGeometry_data();
    void scaledGeometry();
    void layoutChildrenStayPut();
    void maskSelectsClasses();
    void nothingBeforeRecording();
    void factorOnlyScaler();
};

// Each of the four numbers is multiplied and then cut off, not rounded. At 1.25 the width 75 gives
// 93.75 and becomes 93, and the height 23 gives 28.75 and becomes 28.
void TestDialogScaler::scaledGeometry_data()
{
    QTest::addColumn<double>("factor");
    QTest::addColumn<QRect>("expected");
    QTest::newRow("96 dpi") << 1.0 << QRect(10, 20, 75, 23);
    QTest::newRow("120 dpi") << 1.25 << QRect(12, 25, 93, 28);
    QTest::newRow("96x120 dpi") << 1.125 << QRect(11, 22, 84, 25);
    QTest::newRow("144 dpi") << 1.5 << QRect(15, 30, 112, 34);
}

void TestDialogScaler::scaledGeometry()
{
    QFETCH(double, factor);
    QFETCH(QRect, expected);
    DialogScaler::setFactorOverride(factor);
    QDialog dialog;
    auto* label = new QLabel("x", &dialog);
    label->setGeometry(10, 20, 75, 23);
    DialogScaler scaler(&dialog);
    // The comparison can be exact because 1, 1.125, 1.25 and 1.5 have exact float values.
    QCOMPARE(scaler.dpiFactor(), float(factor));
    scaler.setOptions(0x17f);
    scaler.recordWidgets();
    QVERIFY(scaler.isActive());
    scaler.applyGeometry();
    QCOMPARE(label->geometry(), expected);
    // Always from the recorded rectangle: applying again gives the same place.
    scaler.applyGeometry();
    QCOMPARE(label->geometry(), expected);
}

void TestDialogScaler::layoutChildrenStayPut()
{
    DialogScaler::setFactorOverride(1.5);
    QDialog dialog;
    auto* box = new QWidget(&dialog);
    box->setGeometry(4, 4, 200, 40);
    auto* layout = new QHBoxLayout(box);
    auto* inLayout = new QPushButton("in layout");
    layout->addWidget(inLayout);
    auto* free = new QPushButton("free", &dialog);
    free->setGeometry(10, 60, 80, 20);
    DialogScaler scaler(&dialog);
    scaler.setOptions(0x17f);
    // Even a widget added by hand is not recorded when it sits in a layout. The layout sets its
    // place, so scaling it too would compete with the layout. The box that carries the layout
    // stands free in the dialog and is scaled.
    scaler.addWidget(inLayout);
    scaler.recordWidgets();
    QVERIFY(!scaler.recorded().contains(inLayout));
    QVERIFY(scaler.recorded().contains(box));
    QVERIFY(scaler.recorded().contains(free));
    scaler.applyGeometry();
    QCOMPARE(free->geometry(), QRect(15, 90, 120, 30));
    QCOMPARE(box->geometry(), QRect(6, 6, 300, 60));
}

void TestDialogScaler::maskSelectsClasses()
{
    QDialog dialog;
    auto* combo = new QComboBox(&dialog);
    auto* label = new QLabel(&dialog);
    DialogScaler scaler(&dialog);
    scaler.setOptions(0x377); // the docks' mask: no combo boxes
    scaler.recordWidgets();
    QVERIFY(!scaler.recorded().contains(combo));
    QVERIFY(scaler.recorded().contains(label));
}

void TestDialogScaler::nothingBeforeRecording()
{
    // With a factor of 2, a geometry applied by mistake would show: the label would move to (2,
    // 4).
    DialogScaler::setFactorOverride(2.0);
    QDialog dialog;
    auto* label = new QLabel(&dialog);
    label->setGeometry(1, 2, 3, 4);
    DialogScaler scaler(&dialog);
    scaler.applyGeometry();
    QVERIFY(!scaler.isActive());
    QCOMPARE(label->geometry(), QRect(1, 2, 3, 4));
}

// A scaler without a dialog has no widgets to record, but it still supplies the factor to code
// that does its own scaling.
void TestDialogScaler::factorOnlyScaler()
{
    DialogScaler::setFactorOverride(1.25);
    DialogScaler scaler;
    scaler.setOptions(0x77f);
    scaler.recordWidgets();
    QVERIFY(scaler.recorded().isEmpty());
    QCOMPARE(scaler.dpiFactor(), 1.25f);
    DialogScaler::setFactorOverride(0);
    QCOMPARE(DialogScaler().dpiFactor(), 1.0f); // the offscreen screen is 96 DPI
}

QTEST_MAIN(TestDialogScaler)
#include "tst_dialogscaler.moc"
