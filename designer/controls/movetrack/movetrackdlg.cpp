// The move track's property dialog and its general page.
#include "controls/movetrack/movetrackdlg.h"

#include "base/prompter.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"
#include "items/securitywidget.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace FormTools;

// The texts of the page's and the dialog's forms; those the code sets are
// picked by language.
static const FormText ui("moveTrackGeneral");
static const FormText dialogUi("moveTrackDlg");

namespace {

const QString kDefaultPicture = QStringLiteral(":/btn/images/gray.tpx");

} // namespace

MoveTrackGeneral::MoveTrackGeneral(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("moveTrackGeneral"));
    resize(669, 471);
    auto* range = place<QGroupBox>(this, "groupBox_3", 20, 10, 621, 151);
    range->setTitle(ui("范围设置"));
    label(range, "label_5", 20, 30, 100, 25, ui("范围类型："));
    rangeCombo = place<QComboBox>(range, "range_Combox", 130, 30, 150, 25);
    fill(rangeCombo, ui({ "常量", "地址" }));
    label(range, "label_6", 20, 70, 100, 25, ui("最 大 值："));
    maxEdit = place<QLineEdit>(range, "max_lineEdit", 130, 70, 150, 25);
    maxAddrEdit = place<QLineEdit>(range, "maxAddr_lineEdit", 320, 70, 150, 25);
    maxAddrButton = addressButton(range, "maxAddr_btn", 475, 70, 25, 25);
    label(range, "label_7", 20, 110, 100, 25, ui("最 小 值："));
    minEdit = place<QLineEdit>(range, "min_lineEdit", 130, 110, 150, 25);
    minAddrEdit = place<QLineEdit>(range, "minAddr_lineEdit", 320, 110, 150, 25);
    minAddrButton = addressButton(range, "minAddr_btn", 475, 110, 25, 25);

    auto* props = place<QGroupBox>(this, "groupBox_4", 20, 170, 621, 201);
    props->setTitle(ui("属性设置"));
    label(props, "label_4", 20, 30, 100, 25, ui("写入地址："));
    writeAddrEdit = place<QLineEdit>(props, "writeAddr_lineEdit", 130, 30, 150, 25);
    writeButton = addressButton(props, "write_btn", 285, 30, 25, 25);
    label(props, "label_8", 20, 70, 100, 25, ui("方   向："));
    directionCombo = place<QComboBox>(props, "direction_comboBox", 130, 70, 150, 25);
    fill(directionCombo, ui({ "向上", "向下", "向左", "向右" }));
    label(props, "label_10", 20, 110, 100, 25, ui("移动距离："));
    distanceBox = place<QSpinBox>(props, "moveDistance_spinBox", 130, 110, 150, 25);
    distanceBox->setRange(0, 900);
    label(props, "label_9", 20, 150, 100, 25, ui("选择图形："));
    galleryButton = place<QPushButton>(props, "lib_btn", 130, 150, 150, 28);
    galleryButton->setText(ui("从图库导入图片"));
    libraryButton = place<QPushButton>(props, "btn_picture", 300, 150, 170, 28);
    libraryButton->setText(ui("从工程图库导入图片"));

    for (QLineEdit* e : { maxAddrEdit, minAddrEdit, writeAddrEdit })
        e->setText(QStringLiteral("LW0"));
    for (QLineEdit* e : { maxEdit, minEdit })
        e->setValidator(new QIntValidator(-32768, 32767, e));
    for (AddrInfo* a : { &m_writeAddr, &m_minAddr, &m_maxAddr })
        a->setDefault(true);

    connect(rangeCombo, &QComboBox::currentIndexChanged, this, &MoveTrackGeneral::onRangeType);
    connect(writeButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_writeAddr, writeAddrEdit, 1); });
    connect(minAddrButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_minAddr, minAddrEdit, 1); });
    connect(maxAddrButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_maxAddr, maxAddrEdit, 1); });
    connect(galleryButton, &QPushButton::clicked, this, &MoveTrackGeneral::chooseGalleryPicture);
    connect(libraryButton, &QPushButton::clicked, this, &MoveTrackGeneral::chooseProjectPicture);
    ScaledForm::hook(this);
}

void MoveTrackGeneral::loadFromItem(const MoveTrackItem& item)
{
    const MoveTrackAttr& a = item.attr;
    picture = a.picture;
    distanceBox->setValue(a.moveDistance);
    StoredChoice::select(directionCombo, a.direction);
    StoredChoice::select(rangeCombo, a.rangeType);
    onRangeType(rangeCombo->currentIndex());
    if (a.rangeType != 0) {
        maxEdit->setText(QStringLiteral("100"));
        minEdit->setText(QStringLiteral("0"));
        maxAddrEdit->setText(a.maxAddr.sText);
        minAddrEdit->setText(a.minAddr.sText);
        m_maxAddr = a.maxAddr;
        m_minAddr = a.minAddr;
    } else {
        maxEdit->setText(a.maxText);
        minEdit->setText(a.minText);
    }
    writeAddrEdit->setText(a.writeAddr.sText);
    m_writeAddr = a.writeAddr;
}

void MoveTrackGeneral::bindItem(MoveTrackItem* item, bool isNew)
{
    m_item = item;
    if (!isNew) {
        picture = item->attr.picture;
        applyPicture();
        return;
    }
    directionCombo->setCurrentIndex(3);
    distanceBox->setValue(100);
    picture = ControlPicture();
    picture.source = 1;
    picture.name = kDefaultPicture;
    rangeCombo->setCurrentIndex(0);
    onRangeType(0);
    maxEdit->setText(QStringLiteral("100"));
    minEdit->setText(QStringLiteral("0"));
}

void MoveTrackGeneral::onRangeType(int index)
{
    const bool byAddress = index != 0;
    maxEdit->setEnabled(!byAddress);
    minEdit->setEnabled(!byAddress);
    for (QWidget* w :
        std::initializer_list<QWidget*> { maxAddrEdit, minAddrEdit, maxAddrButton, minAddrButton })
        w->setEnabled(byAddress);
}

void MoveTrackGeneral::applyPicture()
{
    if (m_item)
        m_item->SetPicture(picture.name, picture.source, 255, QColor(Qt::black));
}

void MoveTrackGeneral::chooseGalleryPicture()
{
    QString path;
    if (!PictureChooser::chooseGalleryPicture(this, picture.name, &path) || path.isEmpty())
        return;
    picture.name = path;
    picture.source = 1;
    applyPicture();
}

void MoveTrackGeneral::chooseProjectPicture()
{
    QString name;
    if (!PictureChooser::chooseProjectPicture(
            this, picture.source == 0 ? picture.name : QString(), &name))
        return;
    picture.source = 0;
    picture.name = name;
    m_projectPictureChosen = true;
    applyPicture();
}

void MoveTrackGeneral::countChosenPicture() const
{
    if (m_projectPictureChosen && picture.source == 0)
        PictureChooser::countUse(picture.name);
}

void MoveTrackGeneral::warnBox(const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

bool MoveTrackGeneral::saveTo(MoveTrackAttr& record)
{
    record.moveDistance = distanceBox->value();
    record.direction = qint16(StoredChoice::index(directionCombo));
    record.picture = picture;
    record.writeText = writeAddrEdit->text();
    if (!checkAddress(this, m_writeAddr, writeAddrEdit, "Write address", "写入地址", 1))
        return false;
    record.writeAddr = m_writeAddr;
    if (rangeCombo->currentIndex() == 1) {
        if (!checkAddress(this, m_minAddr, minAddrEdit, "Minimum address", "最小值地址", 1))
            return false;
        record.minAddr = m_minAddr;
        if (!checkAddress(this, m_maxAddr, maxAddrEdit, "Maximum address", "最大值地址", 1))
            return false;
        record.maxAddr = m_maxAddr;
    } else {
        auto acceptable = [](QLineEdit* e) {
            QString t = e->text();
            int pos = 0;
            return e->validator()->validate(t, pos) == QValidator::Acceptable;
        };
        auto refuse = [this](QLineEdit* e, const char* en, const char* zh) {
            warnBox(en, zh);
            e->selectAll();
            e->setFocus();
            return false;
        };
        if (!acceptable(maxEdit))
            return refuse(
                maxEdit, "The maximum value data format is incorrect.", "最大值数据格式错误。");
        if (!acceptable(minEdit))
            return refuse(
                minEdit, "The minimum value data format is incorrect.", "最小值数据格式错误。");
        if (minEdit->text().toInt() > maxEdit->text().toInt()) {
            warnBox("The maximum value cannot be less than the minimum value.",
                "最大值不能小于最小值。");
            return false;
        }
    }
    record.rangeType = qint16(StoredChoice::index(rangeCombo));
    if (record.rangeType != 0) {
        record.maxText = maxAddrEdit->text();
        record.minText = minAddrEdit->text();
    } else {
        record.maxText = maxEdit->text();
        record.minText = minEdit->text();
    }
    return true;
}

MoveTrackDlg::MoveTrackDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindMoveTrack, parent)
{
    Frame frame;
    frame.name = "moveTrackDlg";
    frame.size = QSize(809, 559);
    frame.tabs = QRect(10, 10, 671, 501);
    frame.previewBoxName = "groupBox_2";
    frame.previewBox = QRect(690, 30, 111, 141);
    frame.view = QRect(5, 20, 101, 111);
    frame.firstButton = QRect(470, 520, 75, 30);
    frame.buttonStep = 90;
    frame.buttonNames[0] = "m_okBtn";
    frame.buttonNames[1] = "m_cancelBtn";
    frame.buttonNames[2] = "m_helpBtn";
    buildFrame(frame);
    setWindowTitle(dialogUi("移动轨迹"));
    general = new MoveTrackGeneral;
    tabWidget->addTab(general, text("AppearanceSet", "外观设置"));
    security = new SecurityWidget;
    tabWidget->addTab(security, text("PermissionSet", "权限设置"));
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));

    auto* source = dynamic_cast<MoveTrackItem*>(item);
    QGraphicsItem* copy = source ? source->Clone() : nullptr;
    if (auto* edited = dynamic_cast<MoveTrackItem*>(copy)) {
        ItemHandle(edited).setItemWidth(100);
        ItemHandle(edited).setItemHeight(100);
        m_scene->addItem(edited);
        m_item = edited;
        m_attr = edited->attr;
        general->loadFromItem(*edited);
        general->bindItem(edited, false);
        security->loadFromItem(edited);
    } else {
        delete copy;
        m_item = new MoveTrackItem;
        m_item->buildDefaultChildren();
        m_item->setFlag(QGraphicsItem::ItemIsMovable, false);
        m_item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        m_scene->addItem(m_item);
        general->bindItem(m_item, true);
        security->loadFromItem(nullptr);
    }
    ScaledForm::hook(this, previewView);
}

MoveTrackDlg::~MoveTrackDlg()
{
    delete security;
}

void MoveTrackDlg::acceptForm()
{
    if (!general->saveTo(m_attr))
        return;
    m_item->attr = m_attr;
    if (!security->save())
        return;
    m_item->setSecurityProperty(security->record());
    general->countChosenPicture();
    QDialog::accept();
}

bool runMoveTrackDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &MoveTrackDlg::resultItem);
}
