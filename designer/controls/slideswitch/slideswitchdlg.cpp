// The slide switch's property dialog and its general page.
#include "controls/slideswitch/slideswitchdlg.h"

#include "base/doublevalidator.h"
#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/slideswitch/slideswitchscale.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/qrectitem.h"
#include "items/securitywidget.h"
#include "project/projectsettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace FormTools;

// The general page's form texts; the dialog's own texts are picked by language.
static const FormText ui("SlideSwitchGenWidget");

namespace {

// The cases follow the entries of cbx_datatype, counted from 0. Type 1 runs to 4294967295, which
// an int-based QIntValidator cannot hold, hence the double validator with 0 decimals. Type 4
// allows 4 decimals within the signed 32-bit limits. Type 0 and any unexpected index, such as -1
// for no selection, fall to 0..65535. The parent owns the returned validator.
QValidator* rangeValidator(int dataType, QObject* parent)
{
    switch (dataType) {
    case 1:
        return new DoubleValidator(0, 4294967295.0, 0, parent);
    case 2:
        return new QIntValidator(-32768, 32767, parent);
    case 3:
        return new DoubleValidator(-2147483648.0, 2147483647.0, 0, parent);
    case 4:
        return new DoubleValidator(-2147483648.0, 2147483647.0, 4, parent);
    default:
        return new QIntValidator(0, 65535, parent);
    }
}

// Without a validator any text that is not empty passes. With one, only Acceptable counts: a
// half-typed "-" is Intermediate, which a QLineEdit lets the user type but which must not be
// saved. validate() may alter its arguments, so it works on a copy of the text.
bool acceptable(const QLineEdit* edit)
{
    if (!edit->validator())
        return !edit->text().isEmpty();
    QString text = edit->text();
    int pos = 0;
    return edit->validator()->validate(text, pos) == QValidator::Acceptable;
}

QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    return place<QPushButton>(parent, name, x, y, 60, 23);
}

} // namespace

// Builds the whole form in fixed coordinates and connects it, but loads no control. The page is
// ready for use only after init(), which fills the fields and replaces the four addresses prepared
// here.
SlideSwitchGenWidget::SlideSwitchGenWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SlideSwitchGenWidget"));
    resize(593, 560);
    m_write.setDefault(true);
    m_min.setDefault(true);
    m_max.setDefault(true);
    m_alarm.setDefault(true);

    auto* stats = place<QGroupBox>(this, "groupBox_Property", 10, 10, 275, 100);
    stats->setTitle(ui("属性"));
    label(stats, "label_datatype", 10, 25, 80, 23, ui("数据类型"));
    cbx_datatype = place<QComboBox>(stats, "cbx_datatype", 95, 25, 170, 23);
    fill(cbx_datatype, ui({ "16位正整数", "32位正整数", "16位整数", "32位整数", "32位浮点数" }));
    label(stats, "label_waddr", 10, 60, 80, 23, ui("写入地址："));
    lineEdit_waddr = place<QLineEdit>(stats, "lineEdit_waddr", 95, 60, 145, 23);
    pbtn_waddr = addressButton(stats, "pbtn_waddr", 240, 60, 23, 23);

    auto* pos = place<QGroupBox>(this, "groupBox_Pos", 290, 10, 293, 100);
    pos->setTitle(ui("滑块属性"));
    label(pos, "labelPos", 10, 25, 75, 23, ui("滑块指向："));
    buttonGroup_Pos = new QButtonGroup(this);
    const char* names[] = { "rbtn_up", "rbtn_down", "rbtn_left", "rbtn_right" };
    const QStringList texts = ui({ "上", "下", "左", "右" });
    // Side by side, each as wide as its English text needs.
    const int lefts[] = { 85, 127, 185, 235 };
    const int widths[] = { 40, 56, 48, 55 };
    // The loop index becomes the button id and is stored as nPointTo: 0 up, 1 down, 2 left, 3
    // right. setPointing() relies on the same numbers, so the order of the names must not change.
    for (int id = 0; id < 4; ++id) {
        auto* b = place<QRadioButton>(pos, names[id], lefts[id], 25, widths[id], 23);
        b->setText(texts.at(id));
        buttonGroup_Pos->addButton(b, id);
    }
    label(pos, "label_direction", 10, 60, 80, 23, ui("滑动方向："));
    cbx_direction = place<QComboBox>(pos, "cbx_direction", 95, 60, 170, 23);

    auto* appear = place<QGroupBox>(this, "groupBox_appear", 10, 120, 573, 230);
    appear->setTitle(ui("外观"));
    label(appear, "label_slidebColor", 10, 25, 80, 23, ui("背景色："));
    pbtn_slidebColor = swatch(appear, "pbtn_slidebColor", 95, 25);
    ckx_slidebTrans = place<QCheckBox>(appear, "ckx_slidebTrans", 165, 25, 100, 23);
    ckx_slidebTrans->setText(ui("透明"));
    label(appear, "label_slidefColor", 10, 55, 80, 23, ui("填充色："));
    pbtn_slidefColor = swatch(appear, "pbtn_slidefColor", 95, 55);
    label(appear, "label_fmColor", 10, 85, 80, 23, ui("边框色："));
    pbtn_slidefmColor = swatch(appear, "pbtn_slidefmColor", 95, 85);
    ckx_slidefTrans = place<QCheckBox>(appear, "ckx_slidefTrans", 165, 85, 100, 23);
    ckx_slidefTrans->setText(ui("透明"));
    label(appear, "label_slideH", 10, 115, 80, 23, ui("滑轨高度："));
    spinBox_slideH = place<QSpinBox>(appear, "spinBox_slideH", 95, 115, 80, 23);
    ckx_useSlide = place<QCheckBox>(appear, "ckx_useSlide", 190, 115, 90, 23);
    ckx_useSlide->setText(ui("使用滑轨"));
    ckx_useSlide->hide();

    auto* back = place<QGroupBox>(appear, "groupBox_back", 10, 150, 260, 70);
    label(back, "label_bColor", 5, 10, 70, 23, ui("背景色："));
    pbtn_bColor = swatch(back, "pbtn_bColor", 80, 10);
    ckx_bTrans = place<QCheckBox>(back, "ckx_bTrans", 150, 10, 100, 23);
    ckx_bTrans->setText(ui("透明"));
    label(back, "label_fColor", 5, 40, 70, 23, ui("边框色："));
    pbtn_fColor = swatch(back, "pbtn_fColor", 80, 40);
    ckx_fTrans = place<QCheckBox>(back, "ckx_fTrans", 150, 40, 100, 23);
    ckx_fTrans->setText(ui("透明"));

    auto* slider = place<QGroupBox>(appear, "groupBox_slider", 290, 20, 273, 200);
    slider->setTitle(ui("滑块"));
    label(slider, "label_sliderbColor", 10, 25, 80, 23, ui("背景色："));
    pbtn_sliderbColor = swatch(slider, "pbtn_sliderbColor", 95, 25);
    label(slider, "label_sliderfColor", 10, 60, 80, 23, ui("边框色："));
    pbtn_sliderfColor = swatch(slider, "pbtn_sliderfColor", 95, 60);
    label(slider, "label_sliderStyle", 10, 95, 80, 23, ui("滑块样式："));
    cbx_sliderStyle = place<QComboBox>(slider, "cbx_sliderStyle", 95, 95, 165, 23);
    fill(cbx_sliderStyle, ui({ "样式1(圆)", "样式2(矩形)", "样式3(单向)", "样式4(双向)" }));
    label(slider, "label_sliderW", 10, 130, 80, 23, ui("滑块宽度："));
    spinBox_sliderW = place<QSpinBox>(slider, "spinBox_sliderW", 95, 130, 80, 23);
    label(slider, "label_sliderH", 10, 165, 80, 23, ui("滑块高度："));
    spinBox_sliderH = place<QSpinBox>(slider, "spinBox_sliderH", 95, 165, 80, 23);

    // The sizes fit on the panel's screen.
    int most = 800;
    // The longer side of the screen limits all three sizes, as an 800 by 480 panel gives 800.
    // Without a host or project settings the limit stays at 800.
    if (EditorHost* host = editorHost(); host && host->projectSettings())
        most = qMax(host->projectSettings()->nScreenWidth, host->projectSettings()->nScreenHeight);
    // The range has to be set before init() loads the sizes, because a new QSpinBox stops at 99
    // and would cut a stored 150 down to that. A stored size outside 1..most is likewise clamped
    // on loading, and save() then writes the clamped value.
    for (QSpinBox* box : { spinBox_slideH, spinBox_sliderW, spinBox_sliderH })
        box->setRange(1, most);

    auto* range = place<QGroupBox>(this, "groupBox_range", 10, 360, 280, 110);
    ckx_usedynamic = place<QCheckBox>(range, "ckx_usedynamic", 10, 15, 200, 23);
    ckx_usedynamic->setText(ui("动态范围"));
    label(range, "label_Min", 10, 45, 80, 23, ui("最小值："));
    lineEdit_Min = place<QLineEdit>(range, "lineEdit_Min", 95, 45, 145, 23);
    pbtn_addrMin = addressButton(range, "pbtn_addrMin", 240, 45, 23, 23);
    label(range, "label_Max", 10, 75, 80, 23, ui("最大值："));
    lineEdit_Max = place<QLineEdit>(range, "lineEdit_Max", 95, 75, 145, 23);
    pbtn_addrMax = addressButton(range, "pbtn_addrMax", 240, 75, 23, 23);

    // The warning settings are carried through, the panel shows no warning.
    groupBox_alarm = place<QGroupBox>(this, "groupBox_alarm", 300, 360, 283, 110);
    groupBox_alarm->setTitle(ui("报警属性"));
    ckx_alarmValue = place<QCheckBox>(groupBox_alarm, "ckx_alarmValue", 10, 15, 120, 23);
    ckx_alarmValue->setText(ui("警戒值"));
    checkBox_alarmD = place<QCheckBox>(groupBox_alarm, "checkBox_alarmD", 150, 15, 120, 23);
    checkBox_alarmD->setText(ui("动态"));
    label(groupBox_alarm, "label_alarmColor", 10, 45, 80, 23, ui("警戒色："));
    pbtn_alarmColor = swatch(groupBox_alarm, "pbtn_alarmColor", 95, 45);
    label(groupBox_alarm, "label_alarmValue", 10, 75, 80, 23, ui("警戒值："));
    lineEdit_alarmValue = place<QLineEdit>(groupBox_alarm, "lineEdit_alarmValue", 95, 75, 145, 23);
    btn_alarmAddr = addressButton(groupBox_alarm, "btn_alarmAddr", 240, 75, 23, 23);
    groupBox_alarm->hide();

    groupBox_macro = place<QGroupBox>(this, "groupBox_macro", 10, 480, 573, 65);
    groupBox_macro->setTitle(ui("宏指令"));
    groupBox_macro->setCheckable(true);
    groupBox_macro->setChecked(false);
    label(groupBox_macro, "label_macro", 10, 28, 80, 23, ui("使用宏："));
    cbx_macro = place<QComboBox>(groupBox_macro, "cbx_macro", 95, 28, 200, 23);
    pbtn_writeMacro = place<QPushButton>(groupBox_macro, "pbtn_writeMacro", 320, 28, 120, 23);
    pbtn_writeMacro->setText(ui("写宏"));
    m_macros.attach(cbx_macro);
    // The list is filled here so that init() already has entries to select from.
    m_macros.refill();

    // idClicked reports clicks only, not setChecked(), which is why init() calls setPointing()
    // itself.
    connect(buttonGroup_Pos, &QButtonGroup::idClicked, this, &SlideSwitchGenWidget::setPointing);
    // This signal also fires when code changes the index, so selecting the type in init() already
    // runs the validator update once, before the dynamic range box is set. init() therefore calls
    // it again at its end.
    connect(cbx_datatype, &QComboBox::currentIndexChanged, this,
        &SlideSwitchGenWidget::updateRangeValidators);
    // Connected to clicked and not to toggled, so that setChecked() in init() does not start the
    // swap. Otherwise setDynamicRange() would overwrite the constants just loaded with whatever
    // the edits held at that moment.
    connect(ckx_usedynamic, &QCheckBox::clicked, this, &SlideSwitchGenWidget::setDynamicRange);
    connect(pbtn_waddr, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_write, lineEdit_waddr, 1); });
    connect(pbtn_addrMin, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_min, lineEdit_Min, 1); });
    connect(pbtn_addrMax, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_max, lineEdit_Max, 1); });
    connect(btn_alarmAddr, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_alarm, lineEdit_alarmValue, 1); });
    for (QPushButton* b : { pbtn_sliderfColor, pbtn_slidefColor, pbtn_sliderbColor,
             pbtn_slidefmColor, pbtn_slidebColor, pbtn_fColor, pbtn_bColor })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
    connect(pbtn_writeMacro, &QPushButton::clicked, this, [this] { m_macros.addMacro(this); });
}

// Loads the control into the page. The order matters in two places: the direction list must be
// refilled for the pointing before its index is set, and the validators must be chosen after the
// data type and the dynamic range box are known. newControl only decides whether the macro group
// starts enabled.
void SlideSwitchGenWidget::init(const SlideSwitchItem& item, bool newControl)
{
    StoredChoice::select(cbx_datatype, item.nDataType);
    // A stored value without a button leaves the group unchecked, and save() then writes 0.
    if (QAbstractButton* b = buttonGroup_Pos->button(item.nPointTo))
        b->setChecked(true);
    setPointing(item.nPointTo);
    cbx_direction->setCurrentIndex(item.nDirection);
    ckx_alarmValue->setChecked(item.bAlarm);
    checkBox_alarmD->setChecked(item.bAlarmDynamic);
    ColourSwatch::show(pbtn_alarmColor, item.colorAlarm);
    ColourSwatch::show(pbtn_bColor, item.colorFrameBack);
    ColourSwatch::show(pbtn_fColor, item.colorFrameBorder);
    ckx_bTrans->setChecked(item.bFrameBackTrans);
    ckx_fTrans->setChecked(item.bFrameBorderTrans);
    ckx_useSlide->setChecked(item.bUseSlide);
    ColourSwatch::show(pbtn_slidebColor, item.colorSlideBack);
    ColourSwatch::show(pbtn_slidefmColor, item.colorSlideBorder);
    ColourSwatch::show(pbtn_slidefColor, item.colorSlideFill);
    spinBox_slideH->setValue(item.nSlideHeight);
    ckx_slidebTrans->setChecked(item.bSlideBackTrans);
    ckx_slidefTrans->setChecked(item.bSlideBorderTrans);
    ColourSwatch::show(pbtn_sliderbColor, item.colorSliderBack);
    ColourSwatch::show(pbtn_sliderfColor, item.colorSliderBorder);
    StoredChoice::select(cbx_sliderStyle, item.nSliderStyle);
    spinBox_sliderH->setValue(item.nSliderHeight);
    spinBox_sliderW->setValue(item.nSliderWidth);
    groupBox_macro->setChecked(item.bUseMacro);
    // With no stored macro name the first entry is shown, or nothing at all when the list is
    // empty.
    if (item.sMacroName.isEmpty())
        cbx_macro->setCurrentIndex(cbx_macro->count() > 0 ? 0 : -1);
    else
        m_macros.selectKept(item.sMacroName);
    m_alarm = item.addrAlarm;
    m_write = item.addrWrite;
    lineEdit_waddr->setText(m_write.sText);
    // One edit serves two meanings: the address text when the alarm value is dynamic, the constant
    // otherwise. save() reads it back by the same flag.
    lineEdit_alarmValue->setText(item.bAlarmDynamic ? m_alarm.sText : item.sAlarmValue);
    m_min = item.addrMin;
    m_max = item.addrMax;
    // Constants and addresses are both kept, whichever pair is on show, so that setDynamicRange()
    // can bring back the hidden pair.
    m_constMin = item.sMinValue;
    m_constMax = item.sMaxValue;
    ckx_usedynamic->setChecked(item.bDynamicRange);
    lineEdit_Min->setText(item.bDynamicRange ? m_min.sText : m_constMin);
    lineEdit_Max->setText(item.bDynamicRange ? m_max.sText : m_constMax);
    pbtn_addrMin->setVisible(item.bDynamicRange);
    pbtn_addrMax->setVisible(item.bDynamicRange);
    updateRangeValidators();
    // For an existing switch the macro group starts disabled; mouseDoubleClickEvent() can enable
    // it.
    groupBox_macro->setEnabled(newControl);
}

// Offers the directions that run across the pointing: ids 0 and 1 (up, down) give left and right,
// the others give up and down. The list is rebuilt on each call, so the previous direction is lost
// and a caller that needs a certain one must set the index afterwards.
void SlideSwitchGenWidget::setPointing(int id)
{
    cbx_direction->clear();
    if (id == 0 || id == 1)
        fill(cbx_direction, { "left", "向左", "right", "向右" });
    else
        fill(cbx_direction, { "up", "向上", "down", "向下" });
}

// Swaps the two range edits between constants and addresses. With constants 0 and 100 on show,
// switching on stores "0" and "100" in m_constMin and m_constMax and shows the texts of m_min and
// m_max; switching off shows 0 and 100 again.
void SlideSwitchGenWidget::setDynamicRange(bool on)
{
    pbtn_addrMin->setVisible(on);
    pbtn_addrMax->setVisible(on);
    // Validators first: an address text must not be checked as a number.
    if (on) {
        m_constMax = lineEdit_Max->text();
        m_constMin = lineEdit_Min->text();
        updateRangeValidators();
        lineEdit_Max->setText(m_max.sText);
        lineEdit_Min->setText(m_min.sText);
    } else {
        // The reverse order of the branch above, for the same reason: the address texts are
        // replaced while the edits still have no validator, and number checking returns only once
        // numbers stand in them.
        lineEdit_Min->setText(m_constMin);
        lineEdit_Max->setText(m_constMax);
        updateRangeValidators();
    }
}

// Runs when the data type or the meaning of the range edits changes. The texts are left alone:
// 70000 entered for a 32-bit type stays visible after a change to 16 bits and is refused only by
// save().
void SlideSwitchGenWidget::updateRangeValidators()
{
    const bool addresses = ckx_usedynamic->isChecked();
    for (QLineEdit* edit : { lineEdit_Max, lineEdit_Min }) {
        const QValidator* old = edit->validator();
        edit->setValidator(
            addresses ? nullptr : rangeValidator(cbx_datatype->currentIndex(), edit));
        // setValidator() does not delete the previous validator. As a child of the edit it would
        // live on until the page closes, one more for each change of type. It is deleted after the
        // edit has its replacement, so the edit never points to a deleted object.
        delete old;
    }
}

// Shows a warning and leads the user to the field. It returns false in every case, so save() can
// report and leave in one statement. Text in a line edit is selected to be typed over; other
// fields, such as the macro list, only get the focus.
bool SlideSwitchGenWidget::refuse(QWidget* field, const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    return false;
}

// All checks come before the first write to the item, so a refused page leaves the item as it was.
// New checks belong above that point.
bool SlideSwitchGenWidget::save(SlideSwitchItem& item)
{
    // A double-word type takes two consecutive words, so the address checks are told to allow for
    // both. The range addresses use the same width as the write address.
    const int words = SlideSwitchItem::isDoubleWord(StoredChoice::index(cbx_datatype)) ? 2 : 1;
    if (!checkAddress(this, m_write, lineEdit_waddr, "Write address", "写入地址", 1, words))
        return false;
    const bool dynamic = ckx_usedynamic->isChecked();
    if (dynamic) {
        if (!checkAddress(
                this, m_min, lineEdit_Min, "Minimum dynamic range", "动态范围最小值", 1, words)) {
            lineEdit_Min->selectAll();
            return false;
        }
        if (!checkAddress(
                this, m_max, lineEdit_Max, "Maximum dynamic range", "动态范围最大值", 1, words)) {
            lineEdit_Max->selectAll();
            return false;
        }
    } else {
        if (!acceptable(lineEdit_Max))
            return refuse(lineEdit_Max, "Maximum data format error", "最大值数据格式错误");
        if (!acceptable(lineEdit_Min))
            return refuse(lineEdit_Min, "Minimum data format error", "最小值参数格式错误");
        // Equal limits pass: 5 and 5 is accepted, a minimum of 10 with a maximum of 5 is not.
        if (lineEdit_Min->text().toDouble() > lineEdit_Max->text().toDouble())
            return refuse(lineEdit_Max, "The maximum value cannot be less than the minimum value",
                "最大值不能小于最小值");
    }
    // An empty macro choice is refused only while the group is checked. A disabled group still
    // counts as checked, so this also applies to an existing switch whose macro group was never
    // enabled.
    if (groupBox_macro->isChecked() && m_macros.chosen().isEmpty())
        return refuse(cbx_macro, "Macro instructions cannot be empty", "宏指令不能为空");

    item.bUseMacro = groupBox_macro->isChecked();
    item.sMacroName = m_macros.chosen();
    // Only the form in use is written. The other one, address or constant, keeps the value the
    // item already had; the range limits below follow the same rule.
    if (checkBox_alarmD->isChecked())
        item.addrAlarm = m_alarm;
    else
        item.sAlarmValue = lineEdit_alarmValue->text();
    item.bDynamicRange = dynamic;
    if (dynamic) {
        item.addrMin = m_min;
        item.addrMax = m_max;
    } else {
        item.sMaxValue = lineEdit_Max->text();
        item.sMinValue = lineEdit_Min->text();
    }
    item.addrWrite = m_write;
    item.nDataType = quint8(StoredChoice::index(cbx_datatype));
    item.bAlarm = ckx_alarmValue->isChecked();
    item.bAlarmDynamic = checkBox_alarmD->isChecked();
    // rgb() leaves out the alpha value, so the stored colour is replaced only when red, green or
    // blue differ. A stored colour with alpha 128 and the same three values stays exactly as it
    // was.
    if (ColourSwatch::colour(pbtn_alarmColor).rgb() != item.colorAlarm.rgb())
        item.colorAlarm = ColourSwatch::colour(pbtn_alarmColor);
    item.colorFrameBack = ColourSwatch::colour(pbtn_bColor);
    item.colorFrameBorder = ColourSwatch::colour(pbtn_fColor);
    item.bFrameBackTrans = ckx_bTrans->isChecked();
    item.bFrameBorderTrans = ckx_fTrans->isChecked();
    item.bUseSlide = ckx_useSlide->isChecked();
    item.colorSlideFill = ColourSwatch::colour(pbtn_slidefColor);
    item.colorSlideBack = ColourSwatch::colour(pbtn_slidebColor);
    item.colorSlideBorder = ColourSwatch::colour(pbtn_slidefmColor);
    item.bSlideBackTrans = ckx_slidebTrans->isChecked();
    item.bSlideBorderTrans = ckx_slidefTrans->isChecked();
    item.nSlideHeight = spinBox_slideH->value();
    item.colorSliderBack = ColourSwatch::colour(pbtn_sliderbColor);
    item.colorSliderBorder = ColourSwatch::colour(pbtn_sliderfColor);
    item.nSliderStyle = quint8(StoredChoice::index(cbx_sliderStyle));
    item.nSliderWidth = spinBox_sliderW->value();
    item.nSliderHeight = spinBox_sliderH->value();
    // checkedId() and currentIndex() give -1 when nothing is selected, which a quint8 would turn
    // into 255; qMax makes it 0.
    item.nPointTo = quint8(qMax(0, buttonGroup_Pos->checkedId()));
    item.nDirection = quint8(qMax(0, cbx_direction->currentIndex()));
    return true;
}

// A disabled widget ignores mouse events and Qt passes them on to its parent, so a double click on
// the disabled macro group arrives here. The position is in page coordinates, the same ones
// geometry() uses. Once enabled, the group stays so until init() runs again.
void SlideSwitchGenWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!groupBox_macro->isEnabled()
        && groupBox_macro->geometry().contains(event->position().toPoint()))
        groupBox_macro->setEnabled(true);
}

// Prepares a working copy and loads the pages from it, so the item passed in is only read. A null
// item or one of another type counts as a new switch with default settings.
SlideSwitchDlg::SlideSwitchDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindSlideSwitch, parent)
{
    Frame frame;
    frame.name = "SlideSwitchDlg";
    // 10 lower than the form's 650, so that it fits a small screen
    // (DialogScaler::kFittingHeight).
    frame.size = QSize(627, 640);
    frame.tabs = QRect(10, 10, 607, 580);
    frame.firstButton = QRect(370, 600, 240, 30);
    frame.buttonBox = true;
    buildFrame(frame);
    // The switch has no preview of its own.
    previewView->parentWidget()->hide();
    setWindowTitle(text("Slide Switch", "滑动开关"));
    m_general = new SlideSwitchGenWidget;
    tabWidget->addTab(m_general, text("General attribute", "一般属性"));
    m_security = new SecurityWidget;
    tabWidget->addTab(m_security, text("Permission", "权限控制"));
    // The press option is hidden here, and bPress is cleared below before the page takes the
    // record, so no hidden setting stays on.
    m_security->setPressVisible(false);
    // This page is loaded and stored but never added to a tab. It has no parent, so the unique_ptr
    // is its only owner.
    m_scale = std::make_unique<SlideSwitchScaleWidget>();

    auto* source = dynamic_cast<SlideSwitchItem*>(item);
    const bool fresh = !source;
    // Clone() returns null for a switch without child items, so an empty m_working does not yet
    // mean a new switch. The block below tells the two cases apart by source.
    m_working.reset(source ? static_cast<SlideSwitchItem*>(source->Clone()) : nullptr);
    if (!m_working) {
        m_working = std::make_unique<SlideSwitchItem>();
        if (source) {
            // A switch without children still hands over its settings.
            m_working->copySettings(*source);
            m_working->setSecurityProperty(source->securityProperty());
        }
    }
    m_general->init(*m_working, fresh);
    m_scale->loadFromItem(m_working.get());
    SecurityProperty security = m_working->securityProperty();
    security.bPress = false;
    m_working->setSecurityProperty(security);
    m_security->init(security);
    ScaledForm::hook(this);
}

SlideSwitchDlg::~SlideSwitchDlg()
{
    // Deleted while the dialog's own members still exist. A QObject detaches itself from its
    // parent when destroyed, so the tab widget does not delete the page a second time.
    delete m_security;
}

// Builds the result from the working copy's settings and lets each page write over its share. A
// page that refuses ends the function before accept(), so the dialog stays open; the unfinished
// result is freed and m_working is unchanged for the next OK. The placeholder child added near the
// end matters because Clone() gives null for a switch without children.
void SlideSwitchDlg::acceptForm()
{
    auto result = std::make_unique<SlideSwitchItem>();
    result->copySettings(*m_working);
    result->setSecurityProperty(m_working->securityProperty());
    if (!m_general->save(*result))
        return;
    m_scale->storeToItem(result.get());
    if (!m_security->save())
        return;
    result->setSecurityProperty(m_security->record());
    // The shape builder replaces it when the switch is placed or sized.
    result->addToGroup(new QRectItem(QRectF(0, 0, 100, 100), nullptr));
    // Set only after both pages have agreed, so resultItem() is null until an OK succeeds.
    m_result = std::move(result);
    QDialog::accept();
}

// The item may be null for a new switch. resultItem() only lends its pointer; m_result in the
// dialog remains the owner.
bool runSlideSwitchDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &SlideSwitchDlg::resultItem);
}
