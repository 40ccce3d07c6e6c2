// The form texts of the shell's and the transfer's dialogs come from the
// interface catalogue: the Chinese interface shows the forms' Chinese source
// texts, the English one the translations of the English catalogue, whatever
// language flag the dialog was built with.
#include "app/addressentriesdialog.h"
#include "app/midifylogo.h"
#include "app/qfilepassworddlg.h"
#include "app/textviewer.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "transfer/compress.h"
#include "transfer/currentversiondlg.h"
#include "transfer/downloaddlg.h"
#include "transfer/upgradedlg.h"
#include "transfer/uploaddlg.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// One expectation: a dialog, a child widget in it, and the text that widget must show in each
// interface. Several rows may name the same dialog, and each row builds its own instance.
struct FormCase
{
    // Goes only into the failure message; the dialog itself comes from make.
    const char* dialog;
    // Returns a new dialog that the caller owns. Constructors without a language parameter ignore
    // the argument.
    std::function<QDialog*(bool english)> make;
    const char* widget; // its text, title or caption
    // Both texts are UTF-8 bytes, so they are decoded with fromUtf8; a Latin-1 conversion would
    // garble the Chinese.
    const char* zh;
    const char* en;
};

// Tries the widget classes in turn, because QWidget has no common accessor for a caption. Radio
// buttons, check boxes and push buttons all go through QAbstractButton.
QString shownText(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    // Matches no expected text, so a row naming another sort of widget fails visibly instead of
    // passing.
    return QStringLiteral("<no text>");
}

// The address dialogs receive pointers to these two, so they stand at namespace scope and outlive
// every dialog built from them.
PlcControlAddrs plcControl;
PanelStatusAddrs panelStatus;

const QList<FormCase>& cases()
{
    // Built on the first call and shared by both language rows. Texts are compared exactly, so the
    // space and line break in "Control Current \nPermission Level" count.
    static const QList<FormCase> table {
        { "QFilePassWordDlg",
            [](bool) { return new QFilePassWordDlg(QStringLiteral("secret"), nullptr); },
            "labelfileprotection", "该文件有密码保护", "This file has password protection" },
        { "QFilePassWordDlg",
            [](bool) { return new QFilePassWordDlg(QStringLiteral("secret"), nullptr); }, "OKBtn",
            "确定", "OK" },
        { "PLCControlDialog", [](bool) { return new PLCControlDialog(nullptr, &plcControl); },
            "bCtlCurUserId", "控制当前权限等级", "Control Current \nPermission Level" },
        { "HMIStatusDialog", [](bool) { return new HMIStatusDialog(nullptr, &panelStatus); },
            "groupBox", "HMI信息写入PLC", "HMI Information Write To PLC" },
        { "HMIStatusDialog", [](bool) { return new HMIStatusDialog(nullptr, &panelStatus); },
            "bCurSceneId", "当前画面序号", "Screen Index" },
        { "MidifyLogo", [](bool) { return new MidifyLogo(nullptr); }, "radioButton", "需要启动画面",
            "Need Start Screen" },
        { "MidifyLogo", [](bool) { return new MidifyLogo(nullptr); }, "label_3",
            "图片位置:", "Picture Position:" },
        // The display time field counts milliseconds.
        { "MidifyLogo", [](bool) { return new MidifyLogo(nullptr); }, "label_2", "毫秒", "ms" },
        { "TextViewer", [](bool) { return new TextViewer(TextViewerProject(), nullptr); },
            "btn_Export", "导出", "Export" },
        { "DownLoadDlg", [](bool) { return new DownLoadDlg(DownloadJob(), QByteArray()); },
            "clear_hisAlarm_CB", "清除历史报警", "Clear history alarm" },
        { "DownLoadDlg", [](bool) { return new DownLoadDlg(DownloadJob(), QByteArray()); },
            "m_downloadbtn", "下载", "Download" },
        { "Compress", [](bool en) { return new Compress(QString(), en); }, "StartUncompress",
            "开始解压", "Start Compress" },
        { "Compress", [](bool en) { return new Compress(QString(), en); }, "FileNameBTN_2",
            "浏览...", "Browse..." },
        { "UpGradeDlg",
            [](bool en) { return new UpGradeDlg(QString(), PanelTarget(), 9600, QString(), en); },
            "Serial_radioButton_2", "串口下载", "Serial download" },
        { "QUpLoadDlgEx", [](bool en) { return new QUpLoadDlgEx(en); }, "groupBox", "开始上传",
            "Start upload" },
        { "PasswordDlg", [](bool en) { return new PasswordDlg(nullptr, en); }, "label", "密码：",
            "Password:" },
        { "CurrentVersionDlg", [](bool en) { return new CurrentVersionDlg(0, en); }, "label_1",
            "上位版本号：", "Upper version number:" },
    };
    return table;
}

} // namespace

class TestFormTexts : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;

private slots:
    void initTestCase()
    {
        // Set before the test builds its first dialog, and points at a temporary directory that
        // goes away with the test object.
        qputenv("PANELWEFT_HOME", m_home.path().toUtf8());
        Prompter::setBoxHandler([](const PromptRequest&) { return QMessageBox::Ok; });
    }
    void cleanupTestCase() { Prompter::reset(); }

    void textsInBothInterfaces_data()
    {
        QTest::addColumn<bool>("english");
        QTest::newRow("Chinese") << false;
        QTest::newRow("English") << true;
    }
    void textsInBothInterfaces()
    {
        QFETCH(bool, english);
        // Local on purpose: a QTranslator removes itself from the application when destroyed, so
        // the English catalogue cannot leak into another row.
        QTranslator catalogue;
        if (english) {
            QVERIFY(catalogue.load(QStringLiteral(":/language/images/language/En.qm")));
            // Must come before the dialogs are built, since tr() only finds translators already
            // installed. The Chinese row installs none and so gets the source texts.
            QCoreApplication::installTranslator(&catalogue);
        }
        bEnglishUi = english ? 1 : 0;
        // Mismatches are gathered rather than asserted one by one, so a single run reports every
        // wrong text.
        QStringList wrong;
        for (const FormCase& c : cases()) {
            std::unique_ptr<QDialog> dialog(c.make(english));
            QWidget* w = dialog->findChild<QWidget*>(QLatin1String(c.widget));
            const QString expected = QString::fromUtf8(english ? c.en : c.zh);
            // A widget name the form lacks gives "<missing>", which is reported as a mismatch and
            // avoids a null dereference.
            const QString shown = w ? shownText(w) : QStringLiteral("<missing>");
            if (shown != expected)
                wrong << QStringLiteral("%1 %2: %3, expected %4")
                             .arg(
                                 QLatin1String(c.dialog), QLatin1String(c.widget), shown, expected);
        }
        // Restored before the check, because QVERIFY2 returns from the function when it fails.
        bEnglishUi = 1;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }
};

QTEST_MAIN(TestFormTexts)
#include "tst_formtexts.moc"
