// The dialog scaler on a screen scaled to 150 %, as QT_SCALE_FACTOR=1.5 gives
// it: the program starts with that screen.
#include "base/dialogscaler.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

class TestScaledScreen : public QObject
{
    Q_OBJECT
private slots:
    void buttonIconsKeepTheirPixels();
};

// A button's icon drawn anew by its dialog's scaler keeps the device pixels
// the scaled screen shows it with, as the icon itself gives them, instead of
// an enlargement of its logical size that shows blurred.
void TestScaledScreen::buttonIconsKeepTheirPixels()
{
    QPixmap source(64, 64);
    source.fill(Qt::white);
    QPainter painter(&source);
    for (int y = 0; y < 64; y += 2) {
        for (int x = (y / 2) % 2 * 2; x < 64; x += 4)
            painter.fillRect(x, y, 2, 2, Qt::black);
    }
    painter.end();
    const QIcon icon(source);
    const QSize size(16, 16);

    QDialog dialog;
    auto* button = new QPushButton(&dialog);
    button->setIcon(icon);
    button->setIconSize(size);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const qreal ratio = button->devicePixelRatio();
    QCOMPARE(ratio, 1.5);
    DialogScaler scaler(&dialog);
    scaler.setOptions(0x17f);
    scaler.recordWidgets();
    for (int resize = 0; resize < 2; ++resize) {
        scaler.applyGeometry();
        scaler.refreshButtonIcons();
    }
    const QImage expected
        = icon.pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage shown
        = button->icon().pixmap(size, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shown.size(), QSize(24, 24));
    QCOMPARE(shown, expected);

    // A button without an icon keeps none.
    auto* plain = new QPushButton(&dialog);
    scaler.refreshButtonIcons();
    QVERIFY(plain->icon().isNull());
}

int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "1.5");
    QApplication app(argc, argv);
    TestScaledScreen test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_scaledscreen.moc"
