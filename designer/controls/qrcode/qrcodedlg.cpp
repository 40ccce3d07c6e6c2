// The QR code's property dialog and its general page.
#include "controls/qrcode/qrcodedlg.h"

#include "controls/common/scaledform.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"
#include "items/securitywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace FormTools;

// The texts of the page's and the dialog's forms; those the code sets are
// picked by language.
static const FormText ui("QRcodeGeneral");
static const FormText dialogUi("QRcodeDlg");

// Builds the page with a new control's values: LW0, length 25 and the first encoding. loadItem
// overwrites them when an existing control is edited.
QRcodeGeneral::QRcodeGeneral(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QRcodeGeneral"));
    resize(669, 471);
    // 597 wide, not the form's 601, to end inside the tab page.
    auto* box = place<QGroupBox>(this, "groupBox", 20, 30, 597, 251);
    box->setTitle(ui("地址"));
    label(box, "label_writeAddr", 20, 30, 111, 30, ui("监视地址"));
    addressEdit = place<QLineEdit>(box, "lineEdit_writeAddr", 140, 30, 150, 30);
    addressButton = FormTools::addressButton(box, "btn_writeAddr", 300, 30, 30, 30);
    label(box, "label_code", 20, 80, 111, 21, ui("编码方式："));
    codeBox = place<QComboBox>(box, "comboBox_Code", 140, 80, 151, 22);
    // Only the encodings the panel knows.
    codeBox->addItems({ QStringLiteral("ASCII"), QStringLiteral("GB2312") });
    swapBox = place<QCheckBox>(box, "checkBox_HtoL", 310, 81, 231, 17);
    swapBox->setText(ui("高低字节互换"));
    label(box, "label", 20, 120, 111, 30, ui("字符长度："));
    lengthBox = place<QSpinBox>(box, "spinBox_Length", 135, 120, 431, 30);
    // Device code 2 allows texts of up to 255 characters, the others up to 99. The box clamps what
    // loadItem gives it, so a stored 200 shows as 99 on the smaller range and OK then stores 99.
    lengthBox->setRange(0, panelDeviceCode() == 2 ? QRcodeItem::kMaxLength : 99);
    lengthBox->setValue(25);
    label(box, "labellink", 20, 170, 111, 30, ui("描   述："));
    descriptionEdit = place<QLineEdit>(box, "lineEdit_link", 135, 170, 431, 30);
    m_address.setDefault(true);
    addressEdit->setText(QStringLiteral("LW0"));
    // The handler reaches m_address through this when it runs, so it works on the address loadItem
    // has put there since.
    connect(addressButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_address, addressEdit, 1); });
    ScaledForm::hook(this);
}

// Has no widget for the picture, so it is kept in the public member and checkAndSave hands it back
// unchanged.
void QRcodeGeneral::loadItem(const QRcodeItem& item)
{
    picture = item.picture;
    m_address = item.monitorAddr;
    addressEdit->setText(item.monitorAddr.sText);
    descriptionEdit->setText(item.sDescription);
    lengthBox->setValue(item.nCharLength);
    swapBox->setChecked(item.bSwapBytes != 0);
    // An encoding the list does not offer selects nothing, and checkAndSave then stores 0, ASCII.
    codeBox->setCurrentIndex(item.nEncoding < codeBox->count() ? item.nEncoding : -1);
}

// The fields are written before the address is checked, so after false the record is half new and
// the caller must drop it. acceptForm passes a local copy for this reason.
bool QRcodeGeneral::checkAndSave(QRcodeAttr& record)
{
    record.picture = picture;
    // simplified() trims the ends and turns each inner run of white space, line breaks included,
    // into one space.
    record.sDescription = descriptionEdit->text().simplified();
    record.sMonitorAddr = addressEdit->text();
    record.nCharLength = lengthBox->value();
    record.bSwapBytes = swapBox->isChecked() ? 1 : 0;
    record.nEncoding = quint8(qMax(0, codeBox->currentIndex()));
    // The check covers the whole run of words the text takes: 25 characters give (25 + 1) / 2 = 13
    // words.
    if (!checkAddress(this, m_address, addressEdit, "Write address", "写入地址", 1,
            QRcodeItem::wordsOf(record.nCharLength)))
        return false;
    record.monitorAddr = m_address;
    return true;
}

QRcodeDlg::QRcodeDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindQRcode, parent)
{
    Frame frame;
    frame.name = "QRcodeDlg";
    frame.size = QSize(809, 559);
    frame.tabs = QRect(10, 10, 621, 491);
    frame.previewBoxName = "groupBox";
    frame.previewBox = QRect(640, 20, 151, 151);
    frame.viewName = "graphicsView";
    frame.view = QRect(10, 20, 131, 121);
    frame.firstButton = QRect(470, 514, 75, 30);
    frame.buttonStep = 90;
    frame.buttonNames[0] = "pushButton_Ok";
    frame.buttonNames[1] = "pushButton_Cancel";
    frame.buttonNames[2] = "pushButton_Help";
    // Comes before the lines below, which use the frame's OK button, tabWidget and previewView.
    buildFrame(frame);
    accept->setText(dialogUi("确认"));
    setWindowTitle(dialogUi("二维码"));
    general = new QRcodeGeneral;
    tabWidget->addTab(general, text("Appearance Settings", "外观设置"));
    security = new SecurityWidget;
    security->setTouchVisible(false);
    security->setNoticeVisible(false);
    security->setPressVisible(false);
    tabWidget->addTab(security, text("Permission Settings", "权限设置"));
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));

    // A null item and one of another kind both give null here and lead to the new control in the
    // else branch.
    auto* source = dynamic_cast<QRcodeItem*>(item);
    QGraphicsItem* copy = source ? source->Clone() : nullptr;
    if (auto* edited = dynamic_cast<QRcodeItem*>(copy)) {
        // Only the copy is resized for the preview; the control on the screen keeps its size.
        ItemHandle(edited).setItemWidth(100);
        ItemHandle(edited).setItemHeight(100);
        m_scene->addItem(edited);
        m_item = edited;
        general->loadItem(*edited);
        // Draws the picture again now that the copy has its preview size.
        edited->SetPicture(general->picture.sPicName, general->picture.nPicSource, 255, Qt::black);
        security->loadFromItem(edited);
    } else {
        // Clone gives null for a control without children, and deleting null does nothing.
        delete copy;
        m_item = new QRcodeItem;
        m_item->buildDefaultChildren();
        m_item->setFlag(QGraphicsItem::ItemIsMovable, false);
        m_item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_scene->addItem(m_item);
        // loadItem is not called for a new control, so the picture must be handed over here or
        // checkAndSave would store an empty one.
        general->picture = m_item->picture;
        security->loadFromItem(nullptr);
    }
    ScaledForm::hook(this, previewView);
}

QRcodeDlg::~QRcodeDlg()
{
    // The page is a child of the tab widget by now. Deleting it here takes it out of its parent,
    // so Qt does not delete it a second time.
    delete security;
}

// Starts from the item's present attributes and closes the dialog only when both pages agree. If
// the permissions are refused, the dialog stays open with the attributes already in m_item, and
// the next OK writes them again.
void QRcodeDlg::acceptForm()
{
    QRcodeAttr record = m_item->attributes();
    if (!general->checkAndSave(record))
        return;
    m_item->setAttributes(record);
    if (!security->save())
        return;
    m_item->setSecurityProperty(security->record());
    // Qualified because plain accept names the OK button in this class.
    QDialog::accept();
}

bool runQRcodeDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QRcodeDlg::resultItem);
}
