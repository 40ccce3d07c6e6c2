// The transfer dialogs laid out at fixed positions follow the screen's DPI
// factor once: widgets and size scaled from the design, and a later resize
// (the window system's, or the one that fixing the size causes) neither
// grows the dialog nor scales its widgets again.
#include "base/dialogscaler.h"
#include "transfer/compress.h"
#include "transfer/currentversiondlg.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"

#include <QtTest>
#include <memory>

class TestTransferScale : public QObject
{
    Q_OBJECT

    static std::unique_ptr<QDialog> make(const QString& kind)
    {
        if (kind == "upload")
            return std::make_unique<QUpLoadDlgEx>(true);
        if (kind == "password")
            return std::make_unique<PasswordDlg>(nullptr, true);
        if (kind == "upgrade")
            return std::make_unique<UpGradeDlg>(QString(), PanelTarget(), 9600, QString(), true);
        if (kind == "version")
            return std::make_unique<CurrentVersionDlg>(0, true);
        return std::make_unique<Compress>(QString(), true);
    }

private slots:
    void cleanup() { DialogScaler::setFactorOverride(0); }

    void scaledOnce_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<double>("factor");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("child");
        QTest::addColumn<QRect>("rect");
        QTest::newRow("upload 1.5")
            << "upload" << 1.5 << QSize(907, 450) << "btn_close" << QRect(690, 375, 151, 45);
        // The prompt is as wide as its title needs: its size is taken from
        // the unscaled prompt (an empty size below).
        QTest::newRow("password 1.5")
            << "password" << 1.5 << QSize() << "pushButton" << QRect(60, 120, 112, 34);
        QTest::newRow("upgrade 1.5")
            << "upgrade" << 1.5 << QSize(891, 450) << "UpGradeBtn" << QRect(135, 165, 721, 37);
        QTest::newRow("version 1.5")
            << "version" << 1.5 << QSize(718, 183) << "ok_Btn" << QRect(570, 105, 112, 45);
        QTest::newRow("restore 1.5")
            << "restore" << 1.5 << QSize(978, 415) << "close" << QRect(810, 360, 121, 37);
        QTest::newRow("restore 1.0")
            << "restore" << 1.0 << QSize(652, 277) << "close" << QRect(540, 240, 81, 25);
    }
    void scaledOnce()
    {
        QFETCH(QString, kind);
        QFETCH(double, factor);
        QFETCH(QSize, size);
        QFETCH(QString, child);
        QFETCH(QRect, rect);
        if (size.isEmpty()) {
            DialogScaler::setFactorOverride(1.0);
            const QSize design = make(kind)->size();
            size = QSize(int(design.width() * factor), int(design.height() * factor));
        }
        DialogScaler::setFactorOverride(factor);
        std::unique_ptr<QDialog> dialog = make(kind);
        auto* widget = dialog->findChild<QWidget*>(child);
        QVERIFY(widget);
        QCOMPARE(dialog->size(), size);
        QCOMPARE(widget->geometry(), rect);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        dialog->resize(size + QSize(300, 200));
        QCoreApplication::processEvents();
        QCOMPARE(dialog->size(), size);
        QCOMPARE(dialog->minimumSize(), size);
        QCOMPARE(widget->geometry(), rect);
    }
};

QTEST_MAIN(TestTransferScale)
#include "tst_transferscale.moc"
