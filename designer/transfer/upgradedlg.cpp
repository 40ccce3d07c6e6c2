#include "transfer/upgradedlg.h"

#include "base/apppaths.h"
#include "base/prompter.h"
#include "transfer/serialdownloadtrd.h"
#include "transfer/transfercommand.h"
#include "transfer/transferdialogscale.h"
#include "transfer/usblink.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

template <class W> W* place(QWidget* parent, const char* name, int x, int y, int w, int h)
{
    auto* widget = new W(parent);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(x, y, w, h);
    return widget;
}

const QStringList kSerialRows[] = {
    { "035", "3.5" },
    { "043", "4.3" },
    { "045", "4.5" },
    { "070", "7.0", "701" },
    { "K7240" },
};

} // namespace

UpGradeDlg::UpGradeDlg(const QString& modelName, const PanelTarget& model,
    const SerialLine& serialLine, const QString& lastPath, bool english, QWidget* parent)
    : QDialog(parent)
    , m_english(english)
    , m_modelName(modelName)
{
    setObjectName(QStringLiteral("UpGradeDlg"));
    setFixedSize(594, 300);
    setWindowTitle(tr("升级"));
    auto* group = place<QGroupBox>(this, "groupBox", 0, 50, 591, 191);
    auto* path = place<QLabel>(group, "label_2", 10, 30, 75, 16);
    path->setText(tr("升级路径："));
    EditFileName = place<QLineEdit>(group, "EditFileName", 90, 30, 401, 20);
    FilePathBTN = place<QPushButton>(group, "FilePathBTN", 500, 30, 71, 23);
    FilePathBTN->setText(tr("浏览..."));
    USB_radioButton = place<QRadioButton>(group, "USB_radioButton", 90, 70, 121, 21);
    USB_radioButton->setText(tr("USB下载"));
    USB_radioButton->setChecked(true);
    Serial_radioButton_2 = place<QRadioButton>(group, "Serial_radioButton_2", 220, 70, 141, 21);
    Serial_radioButton_2->setText(tr("串口下载"));
    Serial_label_3 = place<QLabel>(group, "Serial_label_3", 410, 70, 40, 21);
    Serial_label_3->setText(tr("端口"));
    Serial_comboBox = place<QComboBox>(group, "Serial_comboBox", 450, 70, 75, 22);
    for (int i = 1; i <= 20; ++i)
        Serial_comboBox->addItem(QStringLiteral("COM%1").arg(i));
    Serial_label_3->hide();
    Serial_comboBox->hide();
    UpGradeBtn = place<QPushButton>(group, "UpGradeBtn", 90, 110, 481, 25);
    UpGradeBtn->setText(tr("开始升级"));
    label = place<QLabel>(group, "label", 180, 150, 301, 31);
    label_3 = place<QLabel>(this, "label_3", 10, 10, 571, 31);
    label_3->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
    label_3->setAlignment(Qt::AlignCenter);
    label_3->setWordWrap(true);
    label_3->setText(text("When upgrading the underlying machine, select the correct underlying "
                          "machine in the Install directory Firmware folder.",
        "升级底层时，请选择安装目录 Firmware文件夹中正确的.bin文件"));

    if (!modelName.isEmpty()) {
        usbType = model.usbType;
        deviceNumber = model.device;
        firmwareFileName = model.firmwareFile;
    }
    EditFileName->setText(
        lastPath.isEmpty() ? AppPaths::programFile(QStringLiteral("Firmware/")) : lastPath);
    connect(USB_radioButton, &QRadioButton::clicked, this, &UpGradeDlg::on_USB_radioButton_click);
    connect(Serial_radioButton_2, &QRadioButton::clicked, this,
        &UpGradeDlg::on_Serial_radioButton_2_click);
    m_usb = new UsbLink(usbType);
    m_serial = new SerialDownLoadTrd;
    m_serial->setLineSource(serialLine);
    QMetaObject::connectSlotsByName(this);
    new TransferDialogScale(this);
}

UpGradeDlg::~UpGradeDlg()
{
    delete m_serial;
    delete m_usb;
}

QString UpGradeDlg::text(const char* en, const char* zh) const
{
    return QString::fromUtf8(m_english ? en : zh);
}

void UpGradeDlg::box(const QString& message)
{
    PromptRequest b;
    b.title = text("Tips", "提示");
    b.text = message;
    b.buttons = QMessageBox::Cancel;
    b.buttonTexts.insert(QMessageBox::Cancel, text("Cancel", "取消"));
    Prompter::ask(this, b);
}

void UpGradeDlg::on_USB_radioButton_click()
{
    Serial_label_3->hide();
    Serial_comboBox->hide();
}

void UpGradeDlg::on_Serial_radioButton_2_click()
{
    Serial_label_3->show();
    Serial_comboBox->show();
}

void UpGradeDlg::on_FilePathBTN_clicked()
{
    label->clear();
    const QString chosen
        = Prompter::openFileName(this, text("Select upgrade file", "选择要升级的文件"),
            EditFileName->text(), QStringLiteral("UpGrade File (*.bin )"));
    if (chosen.isEmpty())
        return;
    rememberedPath = QFileInfo(chosen).path() + QLatin1Char('/');
    EditFileName->setText(chosen);
}

void UpGradeDlg::on_UpGradeBtn_clicked()
{
    label->clear();
    if (busy) {
        box(text("The software is being upgraded .....Waiting！", "软件正在升级中.....请稍候！"));
        return;
    }
    if (USB_radioButton->isChecked())
        upgradeOverUsb();
    else if (Serial_radioButton_2->isChecked())
        upgradeOverSerial();
    busy = false;
}

int UpGradeDlg::serialRow(const QString& modelName)
{
    for (int row = 0; row < 5; ++row) {
        for (const QString& code : kSerialRows[row]) {
            if (modelName.contains(code))
                return row;
        }
    }
    return -1;
}

bool UpGradeDlg::serialFileMatches(const QString& modelName, const QString& fileName)
{
    const int row = serialRow(modelName);
    if (row < 0)
        return false;
    for (const QString& code : kSerialRows[row]) {
        if (fileName.contains(code))
            return true;
    }
    return false;
}

bool UpGradeDlg::firmwareMatchesModel(const QString& path, int device) const
{
    if (usbType < 0 || path.isEmpty() || firmwareFileName.isEmpty())
        return false;
    const QString name = QFileInfo(path).fileName();
    bool nameOk = false;
    if (usbType == 1)
        nameOk = name.contains(m_modelName);
    else if (usbType == 2)
        nameOk = name == firmwareFileName || name.contains(m_modelName);
    else
        nameOk = name == firmwareFileName;
    return nameOk && device == int(qint8(deviceNumber & 0xFF));
}

// An empty or unreadable file is said before anything goes to the panel:
// a panel told of a firmware of 0 bytes would be left without one.
bool UpGradeDlg::readImage(const QString& path, QByteArray& image)
{
    QFile f(path);
    bool ok = f.open(QIODevice::ReadOnly);
    if (ok)
        image = f.readAll();
    ok = ok && f.error() == QFileDevice::NoError && !image.isEmpty();
    if (!ok)
        label->setText(
            text("The upgrade file is empty or cannot be read", "升级文件为空或无法读取"));
    return ok;
}

void UpGradeDlg::upgradeOverUsb()
{
    const QString failed = text("upgrade failed", "升级失败");
    if (usbType < 0)
        return;
    const QString path = EditFileName->text();
    const QFileInfo info(path);
    if (info.isDir() || info.suffix() != QLatin1String("bin")) {
        PromptRequest b;
        b.title = text("Tips", "提示");
        b.text = text("Please click the Browse button to select the file to upgrade",
            "请单击“浏览”按钮选择要升级的文件");
        Prompter::ask(this, b);
        return;
    }
    m_usb->setUsbType(usbType);
    m_usb->usbDisconnect();
    m_usb->usbInit();
    const QString fault = m_usb->libraryFault(m_english);
    if (!fault.isEmpty()) {
        label->setText(fault);
        return;
    }
    if (!m_usb->connectWithRetry()) {
        label->setText(text("device not connected", "设备未连接"));
        return;
    }
    const int device = m_usb->handshake(0, QByteArray());
    if (!firmwareMatchesModel(path, device)) {
        m_usb->usbDisconnect();
        box(text("The upgrade file does not match the current device model!",
            "升级型号与当前设备型号不匹配！"));
        return;
    }
    QByteArray image;
    if (!readImage(path, image))
        return;
    busy = true;
    TransferCommand header(TransferCommand::FirmwareHeader);
    header.setLE32(21, quint32(image.size()));
    header.setLE32(25, UsbLink::byteSum(image.size(), image.constData()));
    if (!m_usb->sendCommand(header) || !m_usb->sendBytes(image) || !m_usb->sendEndCommand()) {
        label->setText(failed);
        return;
    }
    if (!m_usb->sendCommand(TransferCommand(TransferCommand::FirmwareEnd))) {
        label->setText(failed);
        return;
    }
    label->setText(text("upgrade successful", "升级成功"));
    rememberedPath = path;
}

void UpGradeDlg::upgradeOverSerial()
{
    const QString failed = text("upgrade failed", "升级失败");
    const QString path = EditFileName->text();
    m_serial->setPort(Serial_comboBox->currentIndex());
    m_serial->openPort();
    if (!m_serial->isPortOpen()) {
        label->setText(text("Serial port not opened", "串口未打开"));
        return;
    }
    if (serialRow(m_modelName) < 0) {
        label->setText(text("The project's panel model has no serial firmware upgrade",
            "工程的触摸屏型号不支持串口升级"));
        return;
    }
    // The file's own name must name the model, not a folder above it.
    if (!serialFileMatches(m_modelName, QFileInfo(path).fileName())) {
        box(text("The upgrade file does not match the current device model!",
            "升级文件与当前设备型号不符合！"));
        return;
    }
    QByteArray image;
    if (!readImage(path, image))
        return;
    busy = true;
    TransferCommand header(TransferCommand::FirmwareHeader);
    header.setLE32(21, quint32(image.size()));
    header.setLE32(25, UsbLink::byteSum(image.size(), image.constData()));
    if (m_serial->writeBytes(header.data(), TransferCommand::kSize) != 1
        || m_serial->check_ok() != 1) {
        label->setText(failed);
        return;
    }
    const bool imageOk
        = m_serial->writeBytes(image.constData(), image.size()) == 1 && m_serial->check_ok() == 1;
    if (!imageOk || !m_serial->writeSegEnd()) {
        label->setText(failed);
        return;
    }
    const TransferCommand end(TransferCommand::FirmwareEnd);
    if (m_serial->writeBytes(end.data(), TransferCommand::kSize) != 1) {
        label->setText(failed);
        return;
    }
    label->setText(text("upgrade successful", "升级成功"));
    m_serial->closePort();
    rememberedPath = path;
}
