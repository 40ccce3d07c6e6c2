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

// movetrackitem.cpp has the same path for the picture it builds into a new control. bindItem
// stores this one in the page without redrawing, so the two must stay equal or a new track would
// show one picture and save another.
const QString kDefaultPicture = QStringLiteral(":/btn/images/gray.tpx");

} // namespace

moveTrackGeneral::moveTrackGeneral(QWidget* parent)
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
    // The limits are those of a signed 16-bit number. A validator restricts typing only: setText
    // bypasses it, and an empty field or a lone minus sign can be left behind, which is why saveTo
    // validates again.
    for (QLineEdit* e : { maxEdit, minEdit })
        e->setValidator(new QIntValidator(-32768, 32767, e));
    for (AddrInfo* a : { &writeAddr, &minAddr, &maxAddr })
        a->setDefault(true);

    // The combos were filled before this connect, so filling them does not call the handler. The
    // on_ methods are not declared as slots, so Qt's connection by name would not find them and
    // these connects are what wires them.
    connect(rangeCombo, &QComboBox::currentIndexChanged, this,
        &moveTrackGeneral::on_range_Combox_currentIndexChanged);
    connect(writeButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, writeAddr, writeAddrEdit, 1); });
    connect(minAddrButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, minAddr, minAddrEdit, 1); });
    connect(maxAddrButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, maxAddr, maxAddrEdit, 1); });
    connect(galleryButton, &QPushButton::clicked, this, &moveTrackGeneral::on_lib_btn_clicked);
    connect(libraryButton, &QPushButton::clicked, this, &moveTrackGeneral::on_btn_picture_clicked);
    ScaledForm::hook(this);
}

void moveTrackGeneral::loadFromItem(const moveTrackItem& control)
{
    const MoveTrackAttr& a = control.attr;
    picture = a.picture;
    distanceBox->setValue(a.nMoveDistance);
    StoredChoice::select(directionCombo, a.nDirection);
    StoredChoice::select(rangeCombo, a.nRangeType);
    // Called directly because the combo emits its signal only when the index changes: a control of
    // range type 0 on a combo already at 0 would otherwise leave the address fields enabled.
    on_range_Combox_currentIndexChanged(rangeCombo->currentIndex());
    // With an address range, sMaxValue and sMinValue hold address texts, as saveTo stores them, so
    // the constant fields get 100 and 0 instead of a text such as LW0 that their validator would
    // refuse.
    if (a.nRangeType != 0) {
        maxEdit->setText(QStringLiteral("100"));
        minEdit->setText(QStringLiteral("0"));
        maxAddrEdit->setText(a.maxAddr.sText);
        minAddrEdit->setText(a.minAddr.sText);
        maxAddr = a.maxAddr;
        minAddr = a.minAddr;
    } else {
        maxEdit->setText(a.sMaxValue);
        minEdit->setText(a.sMinValue);
    }
    writeAddrEdit->setText(a.writeAddr.sText);
    writeAddr = a.writeAddr;
}

// For an existing control only the picture is taken over and drawn, since loadFromItem fills the
// rest. A new control has no loadFromItem call, so its starting values are set here: to the right,
// a distance of 100, constants 0 to 100.
void moveTrackGeneral::bindItem(moveTrackItem* control, bool isNew)
{
    item = control;
    if (!isNew) {
        picture = control->attr.picture;
        applyPicture();
        return;
    }
    directionCombo->setCurrentIndex(3);
    distanceBox->setValue(100);
    picture = ControlPicture();
    picture.nPicSource = 1;
    picture.sPicName = kDefaultPicture;
    rangeCombo->setCurrentIndex(0);
    on_range_Combox_currentIndexChanged(0);
    maxEdit->setText(QStringLiteral("100"));
    minEdit->setText(QStringLiteral("0"));
}

// Index 0 opens the two constants, any other index the four address widgets. The texts of the
// disabled side stay, so switching back and forth loses nothing.
void moveTrackGeneral::on_range_Combox_currentIndexChanged(int index)
{
    const bool byAddress = index != 0;
    maxEdit->setEnabled(!byAddress);
    minEdit->setEnabled(!byAddress);
    for (QWidget* w :
        std::initializer_list<QWidget*> { maxAddrEdit, minAddrEdit, maxAddrButton, minAddrButton })
        w->setEnabled(byAddress);
}

// Redraws the control but does not write its attr.picture; the choice reaches the record only
// through saveTo and acceptForm.
void moveTrackGeneral::applyPicture()
{
    if (item)
        item->SetPicture(picture.sPicName, picture.nPicSource, 255, QColor(Qt::black));
}

void moveTrackGeneral::on_lib_btn_clicked()
{
    QString path;
    if (!PictureChooser::chooseGalleryPicture(this, picture.sPicName, &path) || path.isEmpty())
        return;
    picture.sPicName = path;
    picture.nPicSource = 1;
    applyPicture();
}

void moveTrackGeneral::on_btn_picture_clicked()
{
    QString name;
    if (!PictureChooser::chooseProjectPicture(
            this, picture.nPicSource == 0 ? picture.sPicName : QString(), &name))
        return;
    picture.nPicSource = 0;
    picture.sPicName = name;
    m_projectPictureChosen = true;
    applyPicture();
}

// The flag stays set once a project picture was picked, so the source is tested too: picking a
// project picture and then a gallery picture ends with source 1 and counts nothing. A project
// picture the control already had is not counted again.
void moveTrackGeneral::countChosenPicture() const
{
    if (m_projectPictureChosen && picture.nPicSource == 0)
        PictureChooser::countUse(picture.sPicName);
}

void moveTrackGeneral::warnBox(const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

// Fields are written as they are checked, so a refused page leaves the record partly filled. The
// caller must use the record only after true, as acceptForm does.
bool moveTrackGeneral::saveTo(MoveTrackAttr& record)
{
    record.nMoveDistance = distanceBox->value();
    record.nDirection = qint16(StoredChoice::index(directionCombo));
    record.picture = picture;
    record.sWriteAddr = writeAddrEdit->text();
    if (!checkAddress(this, writeAddr, writeAddrEdit, "Write address", "写入地址", 1))
        return false;
    record.writeAddr = writeAddr;
    // Only the chosen kind of range is checked, so an unfinished constant behind an address range
    // does not block OK. With constants, minAddr and maxAddr keep what the record already held.
    if (rangeCombo->currentIndex() == 1) {
        if (!checkAddress(this, minAddr, minAddrEdit, "Minimum address", "最小值地址", 1))
            return false;
        record.minAddr = minAddr;
        if (!checkAddress(this, maxAddr, maxAddrEdit, "Maximum address", "最大值地址", 1))
            return false;
        record.maxAddr = maxAddr;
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
        // Compared after both fields have passed the validator. A minimum of 50 with a maximum of
        // 20 is refused; equal limits pass.
        if (minEdit->text().toInt() > maxEdit->text().toInt()) {
            warnBox("The maximum value cannot be less than the minimum value.",
                "最大值不能小于最小值。");
            return false;
        }
    }
    record.nRangeType = qint16(StoredChoice::index(rangeCombo));
    if (record.nRangeType != 0) {
        record.sMaxValue = maxAddrEdit->text();
        record.sMinValue = minAddrEdit->text();
    } else {
        record.sMaxValue = maxEdit->text();
        record.sMinValue = minEdit->text();
    }
    return true;
}

// The dialog works on its own control: a clone of the given one, or a fresh default when there is
// none, when it is of another type or when Clone returns null. The given control is not changed
// here.
moveTrackDlg::moveTrackDlg(QGraphicsItem* control, QWidget* parent)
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
    general = new moveTrackGeneral;
    tabWidget->addTab(general, text("Appearance Settings", "外观设置"));
    security = new SecurityWidget;
    tabWidget->addTab(security, text("Permission Settings", "权限设置"));
    previewScene = new QGraphicsScene(this);
    previewView->setScene(previewScene);
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));

    auto* source = dynamic_cast<moveTrackItem*>(control);
    QGraphicsItem* copy = source ? source->Clone() : nullptr;
    if (auto* edited = dynamic_cast<moveTrackItem*>(copy)) {
        ItemHandle(edited).setItemWidth(100);
        ItemHandle(edited).setItemHeight(100);
        // addItem hands the control to the scene, which is a child of the dialog, so a control
        // that is to outlive the dialog has to leave the scene first.
        previewScene->addItem(edited);
        item = edited;
        attr = edited->attr;
        general->loadFromItem(*edited);
        general->bindItem(edited, false);
        security->loadFromItem(edited);
    } else {
        delete copy;
        item = new moveTrackItem;
        item->buildDefaultChildren();
        item->setFlag(QGraphicsItem::ItemIsMovable, false);
        item->setFlag(QGraphicsItem::ItemIsSelectable, false);
        previewScene->addItem(item);
        general->bindItem(item, true);
        security->loadFromItem(nullptr);
    }
    ScaledForm::hook(this, previewView);
}

// Deleting the page here destroys it before the dialog's remaining children, the preview scene
// among them. A deleted widget leaves its parent's child list, so the tab widget does not delete
// it again.
moveTrackDlg::~moveTrackDlg()
{
    delete security;
}

// Either page can refuse and keep the dialog open. If the permissions refuse, the dialog's own
// control already has the new attributes, and the next OK simply sets them again. The picture use
// is counted last, so a refused OK followed by a good one counts once.
void moveTrackDlg::acceptForm()
{
    if (!general->saveTo(attr))
        return;
    item->setMoveTrackAttr(attr);
    if (!security->save())
        return;
    item->setSecurityProperty(security->record());
    general->countChosenPicture();
    QDialog::accept();
}

bool runMoveTrackDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &moveTrackDlg::resultItem);
}
