#include "transfer/uploaddlg.h"

#include "base/prompter.h"
#include "transfer/transferdialogscale.h"
#include "transfer/uploadtrd.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>

namespace {

// Room that a title bar takes besides its text: the icon and the buttons.
constexpr int kTitleBarExtras = 110;

template <class W> W* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

} // namespace

PasswordDlg::PasswordDlg(QWidget* parent, bool english)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("PasswordDlg"));
    const QString title = QString::fromUtf8(english ? "Please enter password" : "请输入密码");
    setWindowTitle(title);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* label = place<QLabel>(this, "label", 20, 20, 41, 20);
    label->setText(tr("密码："));
    lineEdit = place<QLineEdit>(this, "lineEdit", 62, 20, 141, 20);
    lineEdit->setMaxLength(16);
    lineEdit->setEchoMode(QLineEdit::Password);
    lineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^[A-Za-z0-9]+$")), lineEdit));
    place<QLabel>(this, "label_2", 40, 50, 54, 12);
    auto* ok = place<QPushButton>(this, "pushButton", 40, 80, 75, 23);
    ok->setText(tr("确定"));
    auto* cancel = place<QPushButton>(this, "pushButton_2", 130, 80, 75, 23);
    cancel->setText(tr("取消"));
    // The form's 222 pixels cut the caption and the title of the English
    // prompt: the caption and the window grow to show them whole.
    const int caption = label->fontMetrics().horizontalAdvance(label->text()) + 4;
    if (caption > label->width()) {
        label->resize(caption, label->height());
        lineEdit->move(label->x() + caption + 1, lineEdit->y());
    }
    QFont titleFont = font();
    titleFont.setBold(true);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(title) + kTitleBarExtras;
    resize(std::max({ 222, lineEdit->geometry().right() + 20, titleWidth }), 109);
    QMetaObject::connectSlotsByName(this);
    new TransferDialogScale(this);
}

void PasswordDlg::on_pushButton_clicked()
{
    password = lineEdit->text();
    accept();
}

void PasswordDlg::on_pushButton_2_clicked()
{
    reject();
}

QUpLoadDlgEx::QUpLoadDlgEx(bool english, const QStringList& series, QWidget* parent)
    : QDialog(parent)
    , m_english(english)
{
    setObjectName(QStringLiteral("QUpLoadDlgEx"));
    setFixedSize(605, 300);
    setWindowTitle(text("Upload data", "上载数据"));
    radioButton = place<QRadioButton>(this, "radioButton", 30, 30, 100, 30);
    radioButton->setText(tr("组态工程"));
    auto* label2 = place<QLabel>(this, "label_2", 150, 30, 121, 30);
    label2->setText(tr("型号选择"));
    label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    modelSelection_comboBox = place<QComboBox>(this, "modelSelection_comboBox", 280, 30, 261, 30);
    auto* label = place<QLabel>(this, "label", 20, 100, 81, 30);
    label->setText(tr("存储路径:"));
    edit_path = place<QLineEdit>(this, "edit_path", 100, 100, 411, 30);
    btn_find = place<QPushButton>(this, "btn_find", 520, 100, 31, 30);
    btn_find->setText(QStringLiteral("..."));
    auto* group = place<QGroupBox>(this, "groupBox", 20, 150, 531, 51);
    group->setTitle(tr("开始上传"));
    progressBar = place<QProgressBar>(group, "progressBar", 10, 20, 511, 23);
    progressBar->setRange(0, 100);
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    label_msg = place<QLabel>(this, "label_msg", 30, 210, 511, 30);
    btn_start = place<QPushButton>(this, "btn_start", 50, 250, 101, 30);
    btn_start->setText(tr("上传文件"));
    btn_close = place<QPushButton>(this, "btn_close", 460, 250, 101, 30);
    btn_close->setText(tr("关闭"));

    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, &QUpLoadDlgEx::TimeOut);
    m_timer->start(200);

    m_thread = new UploadTrd;
    m_thread->setEnglish(english);
    // A finished upload leaves the dialog open: closing it at once took the
    // success line away before anyone could read it.
    connect(m_thread, &UploadTrd::sendData, this, &QUpLoadDlgEx::receiveData);
    connect(m_thread, &UploadTrd::information, this, &QUpLoadDlgEx::information);
    connect(m_thread, &UploadTrd::SignalPassword, this, &QUpLoadDlgEx::slotPassword);
    QMetaObject::connectSlotsByName(this);

    radioButton->setChecked(true);
    modelSelection_comboBox->addItems(series);
    edit_path->setReadOnly(true);
    new TransferDialogScale(this);
}

QUpLoadDlgEx::~QUpLoadDlgEx()
{
    m_thread->cancel();
    m_thread->wait();
    delete m_thread;
}

QString QUpLoadDlgEx::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_english ? en : zh);
}

void QUpLoadDlgEx::on_btn_close_clicked()
{
    on_close();
}

void QUpLoadDlgEx::on_close()
{
    m_thread->cancel();
    m_thread->wait();
    reject();
}

void QUpLoadDlgEx::on_btn_start_clicked()
{
    m_thread->setUsbType(UploadTrd::kUsbLibrary);
    label_msg->clear();
    QString path = edit_path->text();
    if (path.isEmpty()) {
        information(text("The path has error, please enter the correct path!",
                        "路径有误，请输入正确的路径"),
            false);
        return;
    }
    if (!path.endsWith(QLatin1String(".pnw"), Qt::CaseInsensitive))
        path += QStringLiteral(".pnw");
    if (m_thread->isRunning())
        return;
    m_thread->setUploadJob(path);
    m_thread->start();
}

void QUpLoadDlgEx::on_btn_find_clicked()
{
    edit_path->setText(
        Prompter::saveFileName(this, QString(), QDir::currentPath(), QStringLiteral(".pnw")));
}

void QUpLoadDlgEx::TimeOut()
{
    if (!m_thread->receiving() || progressBar->value() > 90)
        progressBar->setValue(0);
}

void QUpLoadDlgEx::slotPassword(QString)
{
    PasswordDlg prompt(this, m_english);
    const bool ok = Prompter::execDialog(prompt) == QDialog::Accepted;
    m_thread->answerPassword(ok ? 1 : -1, prompt.password);
}

void QUpLoadDlgEx::receiveData(int value)
{
    if (m_thread->isRunning() && value >= 0 && value <= 100)
        progressBar->setValue(value);
}

void QUpLoadDlgEx::information(QString line, bool ok)
{
    label_msg->setText(line);
    QPalette p = label_msg->palette();
    p.setColor(QPalette::WindowText, ok ? Qt::black : Qt::red);
    label_msg->setPalette(p);
    modelSelection_comboBox->setEnabled(!ok);
}

void QUpLoadDlgEx::closeEvent(QCloseEvent* event)
{
    if (m_thread->isRunning()) {
        PromptRequest ask;
        ask.title = QStringLiteral(" ");
        ask.text = text("Uploading, whether force terminate?", "上载中，是否强制终止？");
        ask.buttons = QMessageBox::Ok | QMessageBox::No;
        ask.buttonTexts.insert(QMessageBox::Ok, text("OK", "是"));
        ask.buttonTexts.insert(QMessageBox::No, text("No", "否"));
        if (Prompter::ask(this, ask) != QMessageBox::Ok) {
            event->ignore();
            return;
        }
        m_thread->cancel();
        m_thread->wait();
    }
    QDialog::closeEvent(event);
}
