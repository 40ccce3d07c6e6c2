// The wheel selector's property dialog and its appearance page.
#include "controls/wheelview/wheelviewdlg.h"

#include "base/doublevalidator.h"
#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "controls/wheelview/wheelviewpicdlg.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "editor/projectgraphdlg.h"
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

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("WheelViewGeneralDlg");

namespace {

// Font sizes offered in both size boxes, in rising order. selectSize relies on that order when it
// inserts a size, and initDefaults picks its sizes by their index here.
const int kSizes[] = { 8, 12, 16, 24, 32, 40, 48 };

// Gives the "r+g+b" text the record stores, for example "85+170+255". The colour's own alpha is
// dropped; transparency travels apart from it in nAlpha.
QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Passes only a final Acceptable, so an Intermediate text is refused too. validate() takes its
// text by non-const reference, hence the local copy. The field must have a validator, since the
// pointer is used unchecked.
bool acceptable(const QLineEdit* edit)
{
    QString text = edit->text();
    int pos = 0;
    return edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

} // namespace

// Builds the form and its starting values while m_ready is still false, so nothing is redrawn
// until initDefaults or load has filled the page.
WheelViewGeneralDlg::WheelViewGeneralDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("WheelViewGeneralDlg"));
    resize(543, 516);
    m_write.setDefault(true);
    auto* wheel = place<QGroupBox>(this, "groupBox_4", 10, 20, 511, 111);
    wheel->setTitle(ui("滚轮属性"));
    label(wheel, "label_3", 20, 30, 81, 30, ui("写入地址："));
    m_addredit = place<QLineEdit>(wheel, "m_addredit", 120, 30, 113, 30);
    m_addredit->setText(QStringLiteral("LW0"));
    m_addrbtn = addressButton(wheel, "m_addrbtn", 240, 30, 21, 30);
    m_roll = place<QCheckBox>(wheel, "m_roll", 300, 30, 150, 30);
    m_roll->setText(ui("滚动绕回"));
    label(wheel, "label_5", 20, 70, 91, 22, ui("灵敏度："));
    spinBox_sen = place<QSpinBox>(wheel, "spinBox_sen", 120, 70, 111, 22);
    spinBox_sen->setRange(1, 99);
    spinBox_sen->setValue(20);

    auto* digits = place<QGroupBox>(this, "groupBox_Digital", 10, 140, 511, 321);
    digits->setTitle(ui("数字显示属性"));
    label(digits, "label_color", 10, 30, 81, 21, ui("背景色："), true);
    BackColor = place<QPushButton>(digits, "BackColor", 100, 30, 141, 30);
    label(digits, "label_Trans", 10, 70, 81, 21, ui("透明度："), true);
    Alpha = place<QSpinBox>(digits, "Alpha", 100, 70, 141, 30);
    Alpha->setRange(0, 255);
    Alpha->setValue(255);
    auto* limits = new DoubleValidator(0, 65535, 0, this);
    // Makes one captioned number field. The text is set before the connection, so the starting
    // value raises no signal. The caption is named "label_" plus the field's name, which lets a
    // caption be found again later.
    auto edit = [&](const char* name, int y, const QString& caption, const char* value) {
        label(digits, (QByteArray("label_") + name).constData(), 10, y, 81, 30, caption, true);
        auto* e = place<QLineEdit>(digits, name, 100, y, 141, 30);
        e->setText(QLatin1String(value));
        e->setMaxLength(15);
        e->setValidator(limits);
        connect(e, &QLineEdit::textChanged, this, &WheelViewGeneralDlg::changed);
        return e;
    };
    m_minedit = edit("m_minedit", 110, ui("最 小 值："), "0");
    m_maxedit = edit("m_maxedit", 150, ui("最 大 值："), "100");
    m_spaceedit = edit("m_spaceedit", 190, ui("步距："), "1");
    // A step of 0 would show one number in every row, and the panel steps by 1.
    m_spaceedit->setValidator(new DoubleValidator(1, 65535, 0, m_spaceedit));
    // The current value stays out of the operator's sight but is still loaded and written back, so
    // a stored value survives an edit. The drawn rows do not use it: wheelRowTexts starts from the
    // middle of the range.
    m_currentedit = edit("m_currentedit", 230, ui("当 前 值："), "50");
    m_currentedit->hide();
    digits->findChild<QLabel*>(QStringLiteral("label_m_currentedit"))->hide();
    label(digits, "label_9", 10, 280, 81, 30, ui("当前数目："), true);
    m_mainscalspin = place<QSpinBox>(digits, "m_mainscalspin", 100, 280, 141, 30);
    m_mainscalspin->setRange(2, 5);
    m_mainscalspin->setValue(3);
    label(digits, "label_type_6", 250, 30, 111, 30, ui("低亮文本色："), true);
    btn_color = place<QPushButton>(digits, "btn_color", 370, 30, 131, 30);
    label(digits, "label_2", 250, 70, 111, 30, ui("低亮大小："), true);
    lowLightSize_comboBox = place<QComboBox>(digits, "lowLightSize_comboBox", 370, 70, 131, 30);
    label(digits, "label_type_7", 250, 110, 111, 30, ui("高亮文本色："), true);
    btn_highcolor = place<QPushButton>(digits, "btn_highcolor", 370, 110, 131, 30);
    label(digits, "label", 250, 150, 111, 31, ui("高亮大小："), true);
    highLightSize_comboBox = place<QComboBox>(digits, "highLightSize_comboBox", 370, 150, 131, 30);
    for (int size : kSizes) {
        lowLightSize_comboBox->addItem(QString::number(size));
        highLightSize_comboBox->addItem(QString::number(size));
    }
    label(digits, "label_4", 250, 200, 101, 31, ui("高亮底图："), true);
    m_deletehighbtn = place<QPushButton>(digits, "m_deletehighbtn", 360, 200, 141, 30);
    m_deletehighbtn->setText(ui("不使用图片"));
    m_deletehighbtn->setFocusPolicy(Qt::NoFocus);
    m_SelectLibhighBtn = place<QPushButton>(digits, "m_SelectLibhighBtn", 360, 240, 141, 30);
    m_SelectLibhighBtn->setText(ui("选择图库"));
    m_SelectPichighBtn = place<QPushButton>(digits, "m_SelectPichighBtn", 360, 280, 141, 30);
    m_SelectPichighBtn->setText(ui("选择外部图片"));

    connect(m_roll, &QCheckBox::clicked, this, &WheelViewGeneralDlg::changed);
    connect(Alpha, &QSpinBox::valueChanged, this, &WheelViewGeneralDlg::changed);
    connect(m_mainscalspin, &QSpinBox::valueChanged, this, &WheelViewGeneralDlg::changed);
    connect(lowLightSize_comboBox, &QComboBox::currentIndexChanged, this,
        &WheelViewGeneralDlg::changed);
    connect(highLightSize_comboBox, &QComboBox::currentIndexChanged, this,
        &WheelViewGeneralDlg::changed);
    // The chosen colour is kept by the button itself; showInto reads it back through
    // ColourSwatch::colour, so the page has no colour members.
    for (QPushButton* b : { BackColor, btn_color, btn_highcolor })
        connect(b, &QPushButton::clicked, this, [this, b] {
            if (ColourSwatch::choose(b, this))
                changed();
        });
    connect(m_addrbtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_write, m_addredit, 1); });
    // Type 3 stands for no picture. Path and name stay as they were, so the type alone tells
    // whether they apply.
    connect(m_deletehighbtn, &QPushButton::clicked, this, [this] {
        if (!m_ready)
            return;
        m_picType = 3;
        changed();
    });
    connect(m_SelectPichighBtn, &QPushButton::clicked, this, [this] {
        if (m_ready && chooseProjectPicture())
            changed();
    });
    connect(m_SelectLibhighBtn, &QPushButton::clicked, this, [this] {
        QString path;
        if (!m_ready || !PictureChooser::chooseGalleryPicture(this, m_picPath, &path))
            return;
        m_picName = m_picPath = path;
        m_picType = 1;
        changed();
    });
}

// Members change only after the last check, so a cancelled or refused choice leaves the earlier
// picture in place.
bool WheelViewGeneralDlg::chooseProjectPicture()
{
    ProjectGraphDlg library(QString(), this);
    if (Prompter::execDialog(library) != QDialog::Accepted)
        return false;
    const int at = library.selectedIndex;
    // The index is checked against the list as it stands after the dialog closes: with 3 pictures,
    // -1 and 3 are both refused.
    if (at < 0 || at >= library.pictures().size()) {
        warn("Image does not exist, cancel setting.", "图片不存在,取消设置。");
        return false;
    }
    const PicLibInfo& picture = library.pictures().at(at);
    const QString type = picture.sType.toUpper();
    if (type.isEmpty() || type == QLatin1String("GIF")) {
        warn("The image is abnormal, cancel the setting.", "图片异常,取消设置。");
        return false;
    }
    m_picName = m_picPath = picture.sName;
    m_picType = 0;
    // Remembered apart from m_picPath so that countPickedPicture can tell a picture chosen in this
    // session from one that load brought in. A second pick replaces the first, so at most one use
    // is counted.
    m_picked = picture.sName;
    return true;
}

// Counts only if the picked picture is still the one in use. Picking "a" and then pressing the
// no-picture button leaves m_picked at "a" but the type at 3, so nothing is counted; a gallery
// picture chosen afterwards sets type 1 with the same effect.
void WheelViewGeneralDlg::countPickedPicture() const
{
    if (m_picType == 0 && !m_picked.isEmpty() && m_picPath == m_picked)
        PictureChooser::countUse(m_picked);
}

void WheelViewGeneralDlg::warn(const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

// The single gate between the controls and the preview. Filling the page from code fires the same
// signals as the operator does, and m_ready keeps those from redrawing a half-filled page.
void WheelViewGeneralDlg::changed()
{
    if (m_ready)
        emit ReDrawWheelView();
}

void WheelViewGeneralDlg::selectSize(QComboBox* box, int size)
{
    // Matches the whole text, so 4 does not select "40" or "48".
    const int at = box->findText(QString::number(size));
    if (at >= 0) {
        box->setCurrentIndex(at);
        return;
    }
    // A size the list lacks is kept, in its place among the others.
    if (size <= 0)
        return;
    // Finds the first larger entry: for 20 the loop passes 8, 12 and 16 and stops at index 3, so
    // 20 lands between 16 and 24. Entries behind it move up by one, so a fixed index is no longer
    // reliable afterwards.
    int before = 0;
    while (before < box->count() && box->itemText(before).toInt() < size)
        ++before;
    box->insertItem(before, QString::number(size));
    box->setCurrentIndex(before);
}

// Fills the page for a new wheel. With m_ready off the setters stay silent, and the one signal at
// the end draws the finished page once.
void WheelViewGeneralDlg::initDefaults()
{
    m_ready = false;
    Alpha->setValue(255);
    m_mainscalspin->setValue(3);
    // Indexes into kSizes: 3 is size 24 for the highlighted row, 2 is size 16 for the others.
    highLightSize_comboBox->setCurrentIndex(3);
    lowLightSize_comboBox->setCurrentIndex(2);
    ColourSwatch::show(btn_color, QColor(0, 0, 0));
    ColourSwatch::show(btn_highcolor, QColor(255, 255, 255));
    ColourSwatch::show(BackColor, QColor(85, 170, 255));
    m_minedit->setText(QStringLiteral("0"));
    m_maxedit->setText(QStringLiteral("100"));
    m_spaceedit->setText(QStringLiteral("1"));
    m_currentedit->setText(QStringLiteral("50"));
    m_ready = true;
    emit ReDrawWheelView();
}

// Shows a stored record, with one redraw at the end as in initDefaults. Whoever listens to
// ReDrawWheelView must be ready before this call, because the signal is emitted from inside it.
void WheelViewGeneralDlg::load(const WheelViewAttr& a)
{
    m_ready = false;
    ColourSwatch::show(BackColor, ItemHandle::colorFromText(a.sBackColor));
    ColourSwatch::show(btn_color, ItemHandle::colorFromText(a.sLowColor));
    ColourSwatch::show(btn_highcolor, ItemHandle::colorFromText(a.sHighColor));
    m_picPath = a.sHighPicPath;
    m_picName = a.sHighPicName;
    m_picType = a.nHighPicType;
    m_picIndex = a.nHighPicIndex;
    // The spin box clamps to its range, so a stored 0 shows as 1 and is written back as 1. The row
    // count and alpha below are clamped in the same way: 0 rows become 2.
    spinBox_sen->setValue(a.nSensitivity);
    m_roll->setChecked(a.bRoll);
    m_write = a.writeAddr;
    m_addredit->setText(a.writeAddr.sText);
    m_minedit->setText(a.sMin);
    m_maxedit->setText(a.sMax);
    m_spaceedit->setText(a.sStep);
    m_currentedit->setText(a.sCurrent);
    Alpha->setValue(a.nAlpha);
    m_mainscalspin->setValue(a.nCurrentNumber);
    selectSize(highLightSize_comboBox, a.nHighFontSize);
    selectSize(lowLightSize_comboBox, a.nLowFontSize);
    m_ready = true;
    emit ReDrawWheelView();
}

// Overwrites only what the page edits. Fields such as sFrameColor, nFontSize and the reserves keep
// the caller's values, so start from the loaded record, not an empty one. Nothing is checked here,
// and the write address is left to writeAttr.
void WheelViewGeneralDlg::showInto(WheelViewAttr& a) const
{
    // The page offers numbers only, so a record that came in as a picture wheel leaves as a number
    // wheel.
    a.nShowNumber = 1;
    a.bRoll = m_roll->isChecked() ? 1 : 0;
    a.nSensitivity = quint8(spinBox_sen->value());
    a.nCurrentNumber = m_mainscalspin->value();
    a.sBackColor = colourText(ColourSwatch::colour(BackColor));
    a.sLowColor = colourText(ColourSwatch::colour(btn_color));
    a.sHighColor = colourText(ColourSwatch::colour(btn_highcolor));
    // Reads the text, not the index, so a size added by selectSize comes back unchanged.
    a.nHighFontSize = highLightSize_comboBox->currentText().toInt();
    a.nLowFontSize = lowLightSize_comboBox->currentText().toInt();
    a.nAlpha = Alpha->value();
    a.sMax = m_maxedit->text();
    a.sMin = m_minedit->text();
    a.sCurrent = m_currentedit->text();
    a.sStep = m_spaceedit->text();
    a.sHighPicPath = m_picPath;
    a.sHighPicName = m_picName;
    a.nHighPicType = m_picType;
    a.nHighPicIndex = m_picIndex;
}

// Returns false in every case, so a check can report, put the cursor in the faulty field and leave
// in one statement.
bool WheelViewGeneralDlg::refuse(QLineEdit* field, const char* en, const char* zh)
{
    warn(en, zh);
    field->setFocus();
    field->selectAll();
    return false;
}

// The record is filled before the checks, so after a false return `a` already holds the page's
// values. The checks stop at the first failure, so the operator sees one message at a time.
bool WheelViewGeneralDlg::writeAttr(WheelViewAttr& a)
{
    showInto(a);
    bool stepRead = false;
    const double step = m_spaceedit->text().toDouble(&stepRead);
    // A readable step below 1, such as 0, gets its own message; a text that is no number skips
    // this and falls to the format check.
    if (stepRead && step < 1)
        return refuse(m_spaceedit, "The step value must be at least 1", "步距数值不能小于1");
    if (!acceptable(m_spaceedit))
        return refuse(m_spaceedit, "The format of the step value is incorrect", "步距数值格式错误");
    if (m_spaceedit->text().toDouble() > m_maxedit->text().toDouble())
        return refuse(m_spaceedit, "The step value cannot be greater than the maximum value",
            "步距数值不能大于最大值");
    a.sWriteAddr = m_addredit->text();
    if (!checkAddress(this, m_write, m_addredit, "Write address", "写入地址", 1))
        return false;
    // Taken again because checkAddress is handed the field along with m_write; the record then
    // holds the text the field shows after the check.
    a.sWriteAddr = m_addredit->text();
    if (!acceptable(m_minedit))
        return refuse(m_minedit, "Minimum value format error", "最小值数值格式错误");
    if (!acceptable(m_maxedit))
        return refuse(m_maxedit, "Maximum value format error", "最大值数值格式错误");
    a.writeAddr = m_write;
    // Both texts have passed their format checks by now, so the comparison works on real numbers.
    // Equal limits are allowed.
    if (m_minedit->text().toDouble() > m_maxedit->text().toDouble())
        return refuse(m_minedit, "The minimum value cannot be greater than the maximum value",
            "最小值不能大于最大值");
    return true;
}

// The order matters: scene, pages and connections must exist before the general page is filled,
// because load and initDefaults both end in a signal that runs redraw.
WheelView::WheelView(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindWheelView, parent)
{
    Frame frame;
    frame.name = "WheelView";
    frame.size = QSize(863, 594);
    frame.tabs = QRect(10, 10, 641, 531);
    frame.previewBox = QRect(660, 10, 191, 191);
    frame.view = QRect(10, 20, 171, 161);
    frame.firstButton = QRect(520, 550, 75, 30);
    frame.buttonStep = 80;
    buildFrame(frame);
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    m_general = new WheelViewGeneralDlg;
    tabWidget->addTab(m_general, text("Appearance Settings", "外观设置"));
    m_security = new SecurityWidget;
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setPressVisible(false);
    m_security->setNoticeVisible(false);
    m_pictures = std::make_unique<Zud_WheelViewPicDlg>();
    connect(m_general, &WheelViewGeneralDlg::ReDrawWheelView, this, &WheelView::redraw);
    connect(m_pictures.get(), &Zud_WheelViewPicDlg::ReDrawWheelView, this, &WheelView::redraw);

    // Works on a clone, so the item in the drawing stays untouched while the dialog is open.
    // Another kind of item, a null item or a wheel without children gives no clone and takes the
    // defaults branch.
    auto* source = dynamic_cast<WheelViewItem*>(item);
    std::unique_ptr<QGraphicsItem> clone(source ? source->Clone() : nullptr);
    if (auto* wheel = dynamic_cast<WheelViewItem*>(clone.get())) {
        m_security->loadFromItem(wheel);
        // The picture page and m_attr must be filled before load: its closing signal runs redraw,
        // which reads both. m_attr is a copy, since the clone is destroyed when the constructor
        // ends.
        m_pictures->InitParament(wheel);
        m_attr = wheel->wheelViewAttr();
        m_general->load(m_attr);
    } else {
        m_pictures->InitParament(nullptr);
        m_general->initDefaults();
        m_security->loadFromItem(nullptr);
    }
    setWindowTitle(text("Wheel control", "滚轮控件"));
    ScaledForm::hook(this, previewView);
    accept->setFocus();
}

// The tab widget owns this page as a child. Deleting it here also takes it out of its parent's
// list, so it is not deleted twice.
WheelView::~WheelView()
{
    delete m_security;
}

// The caller owns the new wheel; redraw hands it on to the scene.
WheelViewItem* WheelView::drawWheel(const WheelViewAttr& carrier)
{
    auto* wheel = new WheelViewItem;
    wheel->setWheelViewAttr(carrier);
    wheel->buildShape(QRectF(0, 0, 120, 0));
    return wheel;
}

void WheelView::redraw()
{
    // Deletes the wheel shown before, so a pointer taken from resultItem earlier is dead after
    // each redraw.
    m_scene->clear();
    WheelViewAttr shown = m_attr;
    m_general->showInto(shown);
    shown.vPictures = m_pictures->entries();
    m_shown = drawWheel(shown);
    m_scene->addItem(m_shown);
    // Moves the new wheel so that its bounds start at 0,0: a top left corner of -3,-5 gives the
    // position 3,5.
    m_shown->setPos(-m_shown->sceneBoundingRect().topLeft());
}

// Each failed check returns with the dialog still open. The picture use is counted only after all
// three pages have agreed, so a refused OK counts nothing.
void WheelView::acceptForm()
{
    if (!m_general->writeAttr(m_attr))
        return;
    if (!m_pictures->writeAttr(m_attr))
        return;
    if (!m_security->save())
        return;
    m_general->countPickedPicture();
    // Draws the wheel that becomes the result. The record and the permissions must be set after
    // this, because redraw replaces the item and a new one starts without them.
    redraw();
    m_shown->setWheelViewAttr(m_attr);
    m_shown->setSecurityProperty(m_security->record());
    QDialog::accept();
}

bool runWheelViewDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    // Passes the getter, not an item: the wheel changes with each redraw and is final only once
    // acceptForm has run.
    return runControlDialog(item, result, &WheelView::resultItem);
}
