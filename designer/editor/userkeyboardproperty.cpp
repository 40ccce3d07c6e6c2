// The custom keyboard property dialog and the fitting of a keyboard's items
// to the size it gives.
#include "editor/userkeyboardproperty.h"

#include "base/browsestate.h"
#include "base/colorbutton.h"
#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/imagelibrarydialog.h"
#include "editor/projectgraphdlg.h"
#include "editor/scenelistrules.h"
#include "editor/screenrescale.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/fillpatterns.h"
#include "items/gallerypaths.h"
#include "items/itemhost.h"
#include "items/itemids.h"
#include "items/qpixmapitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidgetItem>

using namespace FormTools;

// The form's texts; the title and the messages are picked by language.
static const FormText ui("UserKeyboardProperty");

namespace {

// Keyboard numbers a project may give.
constexpr int kMaxKeyboardNumber = 199;

QSize panelScreen()
{
    const ProjectSettings* settings = editorHost() ? editorHost()->projectSettings() : nullptr;
    return settings ? QSize(settings->nScreenWidth, settings->nScreenHeight) : QSize(800, 600);
}

// A library picture replaced by another gives its use back; one kept from
// before is counted already.
void followPictureUse(int oldSource, const QString& oldPicture, const ZudDrawScene& keyboard)
{
    ItemHost* host = ItemHost::current();
    const bool had = oldSource == 0 && !oldPicture.isEmpty();
    const bool has = keyboard.m_backPictureSource == 0 && !keyboard.m_backPicture.isEmpty();
    if (!host || (had && has && oldPicture == keyboard.m_backPicture))
        return;
    if (had) {
        const auto used = host->pictureUses().find(oldPicture);
        if (used != host->pictureUses().end() && used->nUseCount > 0)
            --used->nUseCount;
    }
    if (has)
        host->addPictureReference(keyboard.m_backPicture);
}

} // namespace

UserKeyboardProperty::UserKeyboardProperty(ZudDrawScene* keyboard,
    const QVector<ZudDrawScene*>& scenes, QTreeWidgetItem* node, QWidget* parent)
    : QDialog(parent)
    , m_keyboard(keyboard)
    , m_scenes(scenes)
    , m_node(node)
{
    buildForm();
    comboBox_dataType->setEnabled(false);
    setFixedSize(size());
    comboBox_style->clear();
    lineEdit_picPath->clear();
    FillPatterns::fillCombo(comboBox_style, bEnglishUi != 0);
    const QMap<int, QString> names = keyboardTypeNames(bEnglishUi != 0);
    for (int key = 3; key <= 6; ++key)
        comboBox_dataType->addItem(names.value(key));
    buttonGroup->addButton(rbtn_default, 0);
    buttonGroup->addButton(rbtn_bitmap, 1);
    buttonBox->button(QDialogButtonBox::Ok)->setDefault(true);
    const QSize screen = panelScreen();
    spinBox_KeyW->setRange(0, qMax(0, screen.width()));
    spinBox_KeyH->setRange(0, qMax(0, screen.height()));
    setWindowTitle(text("Modify Custom Keyboard", "修改自定义键盘"));
    m_scaler.reset(makeScaler(this, 0x17f));
    connect(
        buttonGroup, &QButtonGroup::idClicked, this, &UserKeyboardProperty::slotSetWindowStyleType);
    connect(pbtn_backColor, &QPushButton::clicked, this,
        &UserKeyboardProperty::on_pbtn_backColor_clicked);
    connect(pbtn_fontColor, &QPushButton::clicked, this,
        &UserKeyboardProperty::on_pbtn_fontColor_clicked);
    connect(pbtn_picSysLib, &QPushButton::clicked, this,
        &UserKeyboardProperty::on_pbtn_picSysLib_clicked);
    connect(
        pbtn_picpLib, &QPushButton::clicked, this, &UserKeyboardProperty::on_pbtn_picpLib_clicked);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &UserKeyboardProperty::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    loadFromScene();
}

UserKeyboardProperty::~UserKeyboardProperty() = default;

QMap<int, QString> UserKeyboardProperty::keyboardTypeNames(bool english)
{
    return { { 3, UiLanguage::pick(english, "10 Base Keyboard", "10进制键盘") },
        { 4, UiLanguage::pick(english, "16 Base Keyboard", "16进制键盘") },
        { 5, UiLanguage::pick(english, "ASCII Keyboard", "ASCII键盘") },
        { 6, UiLanguage::pick(english, "ASCII Small Keyboard", "ASCII小键盘") } };
}

void UserKeyboardProperty::buildForm()
{
    setObjectName(QStringLiteral("UserKeyboardProperty"));
    resize(494, 380);
    label(this, "label_name", 20, 20, 80, 22, ui("名称："));
    lineEdit_KeyName = place<QLineEdit>(this, "lineEdit_KeyName", 100, 20, 150, 22);
    label(this, "label_num", 270, 20, 60, 22, ui("编号："));
    spinBox_Num = place<QSpinBox>(this, "spinBox_Num", 340, 20, 130, 22);
    spinBox_Num->setRange(0, kMaxKeyboardNumber);
    label(this, "label_type", 20, 55, 80, 22, ui("键盘类型："));
    comboBox_dataType = place<QComboBox>(this, "comboBox_dataType", 100, 55, 160, 22);

    groupBox_back = place<QGroupBox>(this, "groupBox_back", 20, 90, 454, 130);
    groupBox_back->setTitle(ui("背景"));
    rbtn_default = place<QRadioButton>(groupBox_back, "rbtn_default", 15, 25, 100, 22);
    rbtn_default->setText(ui("默认"));
    rbtn_bitmap = place<QRadioButton>(groupBox_back, "rbtn_bitmap", 130, 25, 100, 22);
    rbtn_bitmap->setText(ui("位图"));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    label_backColor = label(groupBox_back, "label_backColor", 15, 60, 80, 22, ui("背景色："));
    pbtn_backColor = place<QPushButton>(groupBox_back, "pbtn_backColor", 95, 60, 60, 22);
    label_fontColor = label(groupBox_back, "label_fontColor", 190, 60, 80, 22, ui("前景色："));
    pbtn_fontColor = place<QPushButton>(groupBox_back, "pbtn_fontColor", 270, 60, 60, 22);
    label_style = label(groupBox_back, "label_style", 15, 95, 80, 22, ui("样式："));
    // Wide enough for the longest pattern name beside its picture.
    comboBox_style = place<QComboBox>(groupBox_back, "comboBox_style", 95, 95, 193, 22);
    lineEdit_picPath = place<QLineEdit>(groupBox_back, "lineEdit_picPath", 15, 60, 420, 22);
    pbtn_picpLib = place<QPushButton>(groupBox_back, "pbtn_picpLib", 15, 94, 130, 26);
    pbtn_picpLib->setText(ui("工程图库"));
    pbtn_picSysLib = place<QPushButton>(groupBox_back, "pbtn_picSysLib", 160, 94, 130, 26);
    pbtn_picSysLib->setText(ui("系统图库"));

    groupBox_KeySize = place<QGroupBox>(this, "groupBox_KeySize", 20, 230, 454, 75);
    groupBox_KeySize->setTitle(ui("键盘显示大小"));
    label(groupBox_KeySize, "label_w", 15, 32, 70, 22, ui("宽度："));
    spinBox_KeyW = place<QSpinBox>(groupBox_KeySize, "spinBox_KeyW", 85, 32, 110, 22);
    label(groupBox_KeySize, "label_h", 230, 32, 70, 22, ui("高度："));
    spinBox_KeyH = place<QSpinBox>(groupBox_KeySize, "spinBox_KeyH", 300, 32, 110, 22);

    buttonBox = place<QDialogButtonBox>(this, "buttonBox", 254, 330, 220, 32);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
}

void UserKeyboardProperty::loadFromScene()
{
    if (!m_keyboard)
        return;
    const ZudDrawScene& k = *m_keyboard;
    const int style = k.m_backMode == 1 ? 1 : 0;
    if (QAbstractButton* b = buttonGroup->button(style))
        b->setChecked(true);
    slotSetWindowStyleType(style);
    m_backColor = k.m_backColor;
    m_foreColor = k.m_foreColor;
    showColour(pbtn_backColor, m_backColor);
    showColour(pbtn_fontColor, m_foreColor);
    comboBox_style->setCurrentIndex(k.m_backStyle);
    spinBox_Num->setValue(int(k.m_number.toUInt()));
    lineEdit_KeyName->setText(k.m_name);
    spinBox_KeyW->setValue(int(k.sceneRect().width()));
    spinBox_KeyH->setValue(int(k.sceneRect().height()));
    const QString type = keyboardTypeNames(bEnglishUi != 0).value(k.m_keyboardType);
    comboBox_dataType->setCurrentIndex(type.isEmpty()
            ? -1
            : comboBox_dataType->findText(type, Qt::MatchExactly | Qt::MatchCaseSensitive));
    m_pictureSource = k.m_backPictureSource;
    lineEdit_picPath->setText(k.m_backPicture);
}

void UserKeyboardProperty::slotSetWindowStyleType(int type)
{
    const bool picture = type != 0;
    for (QWidget* w : { static_cast<QWidget*>(lineEdit_picPath),
             static_cast<QWidget*>(pbtn_picpLib), static_cast<QWidget*>(pbtn_picSysLib) })
        w->setVisible(picture);
    for (QWidget* w :
        { static_cast<QWidget*>(label_backColor), static_cast<QWidget*>(pbtn_backColor),
            static_cast<QWidget*>(label_fontColor), static_cast<QWidget*>(pbtn_fontColor),
            static_cast<QWidget*>(label_style), static_cast<QWidget*>(comboBox_style) })
        w->setVisible(!picture);
}

void UserKeyboardProperty::showColour(QPushButton* button, const QColor& colour)
{
    button->setStyleSheet(QStringLiteral("background:%1").arg(colour.name()));
}

bool UserKeyboardProperty::chooseColour(QPushButton* button, QColor& colour)
{
    // The designer's colour button, unshown: only its colour dialog is used.
    ColorButton chooser;
    chooser.setColor(colour);
    chooser.showColorDialog();
    if (!chooser.isDialogColor() || !chooser.color().isValid())
        return false;
    colour = chooser.color();
    showColour(button, colour);
    return true;
}

void UserKeyboardProperty::on_pbtn_backColor_clicked()
{
    chooseColour(pbtn_backColor, m_backColor);
}

void UserKeyboardProperty::on_pbtn_fontColor_clicked()
{
    chooseColour(pbtn_fontColor, m_foreColor);
}

void UserKeyboardProperty::on_pbtn_picSysLib_clicked()
{
    const QString file = chooseLibraryImage(this, BrowseState::libraryPicturePath());
    if (file.isEmpty())
        return;
    // Only pictures inside the gallery folders are taken.
    if (GalleryPaths::resolve(file).isEmpty()) {
        Prompter::warning(
            this, text("The picture is not in a gallery folder.", "图片不在图库文件夹中。"));
        return;
    }
    lineEdit_picPath->setText(file);
    BrowseState::libraryPicturePath() = file;
    m_pictureSource = 1;
}

void UserKeyboardProperty::on_pbtn_picpLib_clicked()
{
    ProjectGraphDlg picker(m_picture.sName, this);
    if (Prompter::execDialog(picker) != QDialog::Accepted)
        return;
    const QVector<PicLibInfo>* pictures = editorHost() ? editorHost()->pictureList() : nullptr;
    const int at = picker.selectedIndex;
    // An index past the list names no picture either.
    if (at < 0 || !pictures || at >= pictures->size()) {
        Prompter::warning(
            this, text("The image does not exist. Cancel the Settings。", "图片不存在,取消设置。"));
        lineEdit_picPath->clear();
        return;
    }
    m_picture = pictures->at(at);
    lineEdit_picPath->setText(m_picture.sName);
    m_pictureSource = 0;
}

bool UserKeyboardProperty::refuse(const QString& message)
{
    Prompter::critical(this, message, text("Error", "错误"));
    return false;
}

void UserKeyboardProperty::accept()
{
    if (!m_keyboard)
        return;
    const QString name = lineEdit_KeyName->text();
    if (name.isEmpty()) {
        refuse(text("Window name cannot be empty, please enter a name",
            "键盘名字不能为空，请重新输入一个名字"));
        return;
    }
    // A keyboard is referred to as number:name and found by its first ":".
    if (name.contains(QLatin1Char(':'))) {
        refuse(text("A keyboard name cannot contain \":\"", "键盘名字不能包含\":\""));
        return;
    }
    const int style = buttonGroup->checkedId() == 1 ? 1 : 0;
    if (style == 1 && lineEdit_picPath->text().isEmpty()) {
        refuse(text("Please select a picture!", "请选择一张图片！"));
        return;
    }
    const int number = spinBox_Num->value();
    QStringList otherNames;
    for (const ZudDrawScene* scene : std::as_const(m_scenes)) {
        if (!scene || scene == m_keyboard)
            continue;
        otherNames << scene->m_name;
        if (scene->m_sceneKind == SceneListRules::Keyboard && scene->m_number.toInt() == number) {
            refuse(
                text("The screen and window numbers cannot be repeated", "画面和窗口编号不能重复"));
            return;
        }
    }
    if (otherNames.contains(name)) {
        lineEdit_KeyName->setFocus();
        return;
    }
    if (comboBox_dataType->currentText().isEmpty()) {
        refuse(text("Keyboard type cannot be empty!", "键盘类型不能为空！"));
        return;
    }
    // Every item is divided by the new size.
    if (spinBox_KeyW->value() < 1 || spinBox_KeyH->value() < 1) {
        refuse(text(
            "The keyboard's width and height must be at least 1.", "键盘的宽度和高度至少为1。"));
        return;
    }

    ZudDrawScene& k = *m_keyboard;
    k.m_sceneKind = SceneListRules::Keyboard;
    k.m_name = name;
    k.m_number = QStringLiteral("%1").arg(number, 3, 10, QLatin1Char('0'));
    const QString oldPicture = k.m_backPicture;
    const int oldSource = k.m_backPictureSource;
    k.m_backMode = style;
    if (style == 1) {
        k.m_backPictureSource = m_pictureSource;
        k.m_backPicture = lineEdit_picPath->text();
        followPictureUse(oldSource, oldPicture, k);
    } else {
        k.m_backColor = m_backColor;
        k.m_foreColor = m_foreColor;
        k.m_backStyle = comboBox_style->currentIndex();
    }
    if (m_node)
        m_node->setText(0, SceneListRules::treeText(k.m_number, k.m_name));
    k.m_keyboardType = keyboardTypeNames(bEnglishUi != 0).key(comboBox_dataType->currentText(), 0);
    rescaleKeyboardItems();
    k.update();
    QDialog::accept();
}

void UserKeyboardProperty::rescaleKeyboardItems()
{
    rescaleItems(m_keyboard, spinBox_KeyW->value(), spinBox_KeyH->value());
}

bool UserKeyboardProperty::rescaleItems(ZudDrawScene* keyboard, int newWidth, int newHeight)
{
    if (!keyboard || newWidth < 1 || newHeight < 1)
        return false;
    const int oldWidth = int(keyboard->sceneRect().width());
    const int oldHeight = int(keyboard->sceneRect().height());
    const double rx = double(oldWidth) / newWidth;
    const double ry = double(oldHeight) / newHeight;
    keyboard->setSceneRect(0, 0, newWidth, newHeight);
    if (rx <= 0 || ry <= 0)
        return true; // an empty keyboard had nothing to scale from
    const auto items = keyboard->topLevelItems();
    for (QGraphicsItem* item : items)
        item->setSelected(false);
    for (QGraphicsItem* item : items) {
        const QRectF b = item->boundingRect();
        const QPointF p = item->scenePos();
        item->setX((b.x() + p.x()) / rx - b.x());
        item->setY((b.y() + p.y()) / ry - b.y());
        const auto children = item->childItems();
        for (QGraphicsItem* child : children) {
            if (child->type() == ItemIds::PixmapType) {
                static_cast<QPixmapItem*>(child)->m_baseRect = child->sceneBoundingRect();
            } else if (child->type() == ItemIds::SimpleTextType) {
                auto* text = static_cast<QSimpleTextItem*>(child);
                text->setFontPixelSize(int(text->fontPixelSize() / rx));
            }
        }
        const QRectF r = item->sceneBoundingRect();
        CommandSupport::setItemWidth(item, r.width() / rx);
        CommandSupport::setItemHeight(item, r.height() / ry);
        if (const ControlKind* kind = ControlKinds::of(item);
            kind && kind->scaleFonts && item->type() == ItemIds::GroupType)
            kind->scaleFonts(item, rx, FontRescale::KeyboardResize);
        // A locked item takes its padlock along.
        if (!(item->flags() & QGraphicsItem::ItemIsMovable))
            ScreenRescale::placeLockMarker(item, keyboard);
    }
    keyboard->updateSelectionHandles(false);
    return true;
}

void UserKeyboardProperty::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyScaler(m_scaler.get());
}
