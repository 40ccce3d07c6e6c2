/*
 * Hands the stored and the typed password to FilePassword::verify when OK is pressed; a mismatch
 * shows a warning and leaves the dialog open for another try, and Cancel rejects it.
 */
#include "app/qfilepassworddlg.h"

#include "base/prompter.h"
#include "base/uilanguage.h"
#include "project/filepassword.h"
#include "project/scaledsize.h"
#include "ui_qfilepassworddlg.h"

QFilePassWordDlg::QFilePassWordDlg(const QString& password, QWidget* parent)
    : QDialog(parent)
    , m_password(password)
    , ui(new Ui::QFilePassWordDlg)
{
    ui->setupUi(this);
    setFixedSize(size());
    QPalette pal = palette();
    // The Window role paints the dialog's background, and child widgets without a palette of their
    // own inherit it.
    pal.setColor(QPalette::Window, QColor(224, 237, 254));
    setPalette(pal);
    setAutoFillBackground(true);
    ui->label->setPixmap(QIcon::fromTheme(QStringLiteral("dialog-password")).pixmap(48, 48));
    setWindowTitle(bEnglishUi ? QStringLiteral("Pass word") : QStringLiteral("密码"));
    ui->OKBtn->setDefault(true);
    ui->FilePassWordEntry->setFocus();
    m_scaler = new DialogScaler(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
}

QFilePassWordDlg::~QFilePassWordDlg()
{
    delete m_scaler;
    delete ui;
}

void QFilePassWordDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyScaledSize(this, m_scaler, QSize(379, 100));
}

void QFilePassWordDlg::on_OKBtn_clicked()
{
    // The stored text goes first and the typed text second. The stored one may be a salted hash,
    // so the two cannot be compared as plain strings here.
    if (FilePassword::verify(m_password, ui->FilePassWordEntry->text())) {
        accept();
        return;
    }
    PromptRequest request;
    request.icon = QMessageBox::Warning;
    request.text = bEnglishUi ? QStringLiteral("Please enter the correct file password!")
                              : QStringLiteral("请输入正确的文件密码！");
    request.buttonTexts[QMessageBox::Ok]
        = bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定");
    Prompter::ask(this, request);
}

void QFilePassWordDlg::on_CancelBtn_clicked()
{
    reject();
}
