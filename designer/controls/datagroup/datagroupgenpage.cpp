/*
 * Builds the channel page and moves its settings between widgets, the page's own members and a
 * control. loadItem has to run first, as it fills the pen list and the colours. From then on pen
 * edits go straight into the current pen through the slots, while most other widgets are read only
 * when checkAndSave runs. copyInto then hands the members on, so it belongs after a checkAndSave
 * that returned true.
 */
#include "controls/datagroup/datagroupgenpage.h"

#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/datagroup/datagroupitem.h"
#include "controls/trendrecords/trendpagetools.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace FormTools;

// The page's form texts; messages set in code are picked by language.
static const FormText ui("DataGroupGenDlg");

namespace {

QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 61, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

DataGroupGenDlg::DataGroupGenDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DataGroupGenDlg"));
    resize(551, 440);
    triggerAddr.setDefault(false);
    readAddr.setDefault(false);
    sampleAddr.setDefault(false);

    auto* channels = place<QGroupBox>(this, "groupBox_in_out", 280, 10, 261, 211);
    channels->setTitle(ui("通道设置"));
    label(channels, "label_5", 10, 25, 91, 23, ui("当前通道："));
    CB_CurrentValue = place<QComboBox>(channels, "CB_CurrentValue", 105, 25, 141, 23);
    CB_CurrentValue->addItem(QStringLiteral("1"));
    label(channels, "label", 10, 60, 91, 23, ui("通道总数："));
    spinCount = place<QSpinBox>(channels, "spinCount", 105, 60, 141, 23);
    // The panel draws one channel.
    spinCount->setRange(1, 1);
    label(channels, "label_lineStyle", 10, 95, 91, 23, ui("线    型："));
    CB_lineStyle = place<QComboBox>(channels, "CB_lineStyle", 105, 95, 141, 23);
    TrendPageTools::fillLineStyles(CB_lineStyle);
    label(channels, "label_showColor", 10, 130, 91, 23, ui("显示颜色："));
    PB_showColor = swatch(channels, "PB_showColor", 105, 130);
    QLabel* maxLabel = label(channels, "label_lineStyle_3", 10, 165, 91, 23, ui("最 大 值："));
    LE_Max = place<QLineEdit>(channels, "LE_Max", 105, 165, 141, 23);
    QLabel* minLabel = label(channels, "label_lineStyle_2", 10, 165, 91, 23, ui("最 小 值："));
    LE_Min = place<QLineEdit>(channels, "LE_Min", 105, 165, 141, 23);
    // The pen's range travels with the control but is not edited here.
    for (QWidget* w : { static_cast<QWidget*>(maxLabel), static_cast<QWidget*>(LE_Max),
             static_cast<QWidget*>(minLabel), static_cast<QWidget*>(LE_Min) })
        w->hide();

    groupBox_Postion = place<QGroupBox>(this, "groupBox_Postion", 280, 230, 261, 101);
    RB_LeftToRight = place<QRadioButton>(groupBox_Postion, "RB_LeftToRight", 15, 25, 111, 21);
    RB_LeftToRight->setText(ui("从左到右"));
    RB_LeftToRight->setChecked(true);
    Rb_RightToLeft = place<QRadioButton>(groupBox_Postion, "Rb_RightToLeft", 15, 60, 111, 21);
    Rb_RightToLeft->setText(ui("从右到左"));
    CK_IfPoint = place<QCheckBox>(groupBox_Postion, "CK_IfPoint", 140, 25, 111, 21);
    CK_IfPoint->setText(ui("画点标记"));
    CK_IfLine = place<QCheckBox>(groupBox_Postion, "CK_IfLine", 140, 60, 111, 21);
    CK_IfLine->setText(ui("画连接线"));
    CK_IfPoint->setChecked(true);
    CK_IfLine->setChecked(true);

    auto* addr = place<QGroupBox>(this, "groupBox", 10, 10, 261, 96);
    addr->setTitle(ui("地址"));
    label(addr, "m_addrlable", 10, 25, 81, 23, ui("触发地址："));
    LE_TriggerAddr = place<QLineEdit>(addr, "LE_TriggerAddr", 95, 25, 131, 23);
    QAbstractButton* triggerButton = addressButton(addr, "BTN_Trigger", 226, 25, 23, 23);
    label(addr, "m_addrlable_2", 10, 60, 81, 23, ui("读取地址："));
    LE_ReadAddr = place<QLineEdit>(addr, "LE_ReadAddr", 95, 60, 131, 23);
    QAbstractButton* readButton = addressButton(addr, "BTN_Read", 226, 60, 23, 23);

    auto* sampling = place<QGroupBox>(this, "groupBox_3", 10, 115, 261, 166);
    label(sampling, "label_16", 8, 20, 95, 23, ui("数据类型："));
    comboBox_dataType = place<QComboBox>(sampling, "comboBox_dataType", 105, 20, 151, 23);
    // The order is fixed: the index is emitted as the data type by updateDataType, and the axis
    // page's entryPattern switches on the same numbers. Entry 4, for example, is 16-bit BCD, whose
    // pattern there takes 0 to 9999.
    fill(comboBox_dataType,
        ui({ "16位整数", "32位整数", "16位正整数", "32位正整数", "16位BCD码", "32位BCD码",
            "32位浮点数" }));
    label(sampling, "label_12", 8, 55, 95, 23, ui("采样方式："));
    comboBox_Sample = place<QComboBox>(sampling, "comboBox_Sample", 105, 55, 151, 23);
    fill(comboBox_Sample, ui({ "常量", "地址" }));
    label(sampling, "label_14", 8, 90, 95, 23, ui("采样点数："));
    m_SampleNum_SpinBox = place<QSpinBox>(sampling, "m_SampleNum_SpinBox", 105, 90, 81, 23);
    m_SampleNum_SpinBox->setRange(10, 800);
    m_SampleNum_SpinBox->setValue(100);
    label(sampling, "label_13", 8, 125, 95, 23, ui("采样地址："));
    m_SampleAddrLineEdit = place<QLineEdit>(sampling, "m_SampleAddrLineEdit", 105, 125, 127, 23);
    m_SampleAddrLineEdit->setText(QStringLiteral("LW0"));
    m_SampleAddr_EntryBtn = addressButton(sampling, "m_SampleAddr_EntryBtn", 232, 125, 23, 23);

    auto* fillBox = place<QGroupBox>(this, "groupBox_2", 10, 290, 261, 131);
    fillBox->setTitle(ui("填充"));
    label(fillBox, "label_3", 10, 25, 81, 23, ui("底  色："));
    PB_BottomColor = swatch(fillBox, "PB_BottomColor", 95, 25);
    label(fillBox, "label_23", 10, 60, 81, 23, ui("背景色："));
    PB_BackGroundColor = swatch(fillBox, "PB_BackGroundColor", 95, 60);
    label(fillBox, "label_19", 10, 95, 81, 23, ui("边框色："));
    PB_FrameColor = swatch(fillBox, "PB_FrameColor", 95, 95);

    // The connections come after the initial values, so filling the combos and spin boxes above
    // runs none of these slots while the pen list is still empty.
    connect(spinCount, qOverload<int>(&QSpinBox::valueChanged), this,
        &DataGroupGenDlg::on_spinCount_valueChanged);
    // activated is emitted for a choice by the user only. Code that refills this combo or changes
    // its index must show the pen itself, as on_spinCount_valueChanged does.
    connect(CB_CurrentValue, qOverload<int>(&QComboBox::activated), this,
        &DataGroupGenDlg::on_CB_CurrentValue_activated);
    connect(CB_lineStyle, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DataGroupGenDlg::on_CB_lineStyle_currentIndexChanged);
    // editingFinished does not fire on setText, so showPen can fill this edit without its rounded
    // text being written back into the pen.
    connect(LE_Max, &QLineEdit::editingFinished, this, [this] {
        if (TrendPen* pen = currentPen())
            pen->displayMax = toNumber(LE_Max->text());
    });
    connect(LE_Min, &QLineEdit::editingFinished, this, [this] {
        if (TrendPen* pen = currentPen())
            pen->displayMin = toNumber(LE_Min->text());
    });
    connect(PB_showColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        if (ColourSwatch::choose(PB_showColor, this, &chosen))
            OnSetShowColor(chosen);
    });
    // These three colours live in their buttons until checkAndSave reads them back, unlike the pen
    // colour, which OnSetShowColor stores at once.
    for (QPushButton* b : { PB_BackGroundColor, PB_FrameColor, PB_BottomColor })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
    // The last argument has to agree with the one checkAndSave passes for the same address: 0 for
    // the trigger address, 1 for the read and sampling addresses.
    connect(triggerButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, triggerAddr, LE_TriggerAddr, 0); });
    connect(readButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, readAddr, LE_ReadAddr, 1); });
    connect(m_SampleAddr_EntryBtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, sampleAddr, m_SampleAddrLineEdit, 1); });
    connect(comboBox_Sample, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DataGroupGenDlg::on_comboBox_Sample_currentIndexChanged);
    connect(comboBox_dataType, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &DataGroupGenDlg::updateDataType);
    ScaledForm::hook(this);
}

// Works in two steps: the members are taken from the control or set to defaults, then the widgets
// are filled from the members. The defaults are assigned in full, so a page that held another
// control before keeps nothing of it.
void DataGroupGenDlg::loadItem(const QTrendDataGroupAttr* control)
{
    if (control) {
        nChannelCount = control->nChannelCount;
        nDataType = control->nDataType;
        triggerAddr = control->triggerAddr;
        readAddr = control->readAddr;
        sampleAddr = control->sampleAddr;
        nSampleCount = control->nSampleCount;
        bDrawPoint = control->bDrawPoint;
        bDrawLine = control->bDrawLine;
        pens = control->pens;
        backColor = control->backColor;
        frameColor = control->frameColor;
        bottomColor = control->bottomColor;
        bLeftToRight = control->bLeftToRight;
        nSampleMode = control->nSampleMode;
    } else {
        nChannelCount = 1;
        bLeftToRight = true;
        // A new control takes over the mode the combo shows at this moment, which is the first
        // entry on a fresh page.
        nSampleMode = comboBox_Sample->currentIndex() != 0 ? 1 : 0;
        nDataType = 0;
        triggerAddr = AddrInfo();
        triggerAddr.setDefault(false);
        readAddr = AddrInfo();
        readAddr.setDefault(true);
        sampleAddr = readAddr;
        nSampleCount = 100;
        bDrawPoint = true;
        bDrawLine = true;
        backColor = QColor(240, 240, 240);
        frameColor = QColor(0, 0, 255);
        bottomColor = QColor(0, 0, 255);
        pens = { TrendPen() };
    }
    (bLeftToRight ? RB_LeftToRight : Rb_RightToLeft)->setChecked(true);
    showSampleMode();
    // A control read with more channels keeps its pens; the spin box shows
    // what the page offers.
    const QSignalBlocker block(spinCount);
    // The spin box clamps to its range, so a stored count of 3 shows as 1 while the pen list keeps
    // its three entries. Were the signal to reach on_spinCount_valueChanged, its resize would cut
    // the list to one.
    spinCount->setValue(nChannelCount);
    fillChannelCombo(spinCount->value());
    StoredChoice::select(comboBox_dataType, nDataType);
    LE_TriggerAddr->setText(triggerAddr.sText);
    LE_ReadAddr->setText(readAddr.sText);
    m_SampleAddrLineEdit->setText(sampleAddr.sText);
    // Clamped to 10 to 800: a stored count of 5 shows as 10, and 10 is what checkAndSave then
    // takes.
    m_SampleNum_SpinBox->setValue(nSampleCount);
    CK_IfLine->setChecked(bDrawLine);
    CK_IfPoint->setChecked(bDrawPoint);
    // Direction and drawing options travel with the control, not offered.
    groupBox_Postion->hide();
    ColourSwatch::show(PB_BackGroundColor, backColor);
    ColourSwatch::show(PB_BottomColor, bottomColor);
    ColourSwatch::show(PB_FrameColor, frameColor);
    // fillChannelCombo has left the first channel selected, so the pen shown here is also the one
    // currentPen returns to the slots.
    if (!pens.isEmpty())
        showPen(pens.first());
}

void DataGroupGenDlg::showSampleMode()
{
    const bool fromWord = nSampleMode != 0;
    m_SampleAddrLineEdit->setEnabled(fromWord);
    m_SampleAddr_EntryBtn->setEnabled(fromWord);
    if (!fromWord)
        m_SampleNum_SpinBox->setEnabled(true);
    // The slot would write the combo index into nSampleMode. With signals blocked, a stored mode
    // of 2 is shown as entry 1 but stays 2 in the member until checkAndSave reads the combo.
    const QSignalBlocker block(comboBox_Sample);
    comboBox_Sample->setCurrentIndex(fromWord ? 1 : 0);
}

void DataGroupGenDlg::showPen(const TrendPen& pen)
{
    // Six significant digits: 1234567 shows as 1.23457e+06. Only the text is rounded; the pen
    // keeps its value.
    LE_Max->setText(QString::number(pen.displayMax, 'g', 6));
    LE_Min->setText(QString::number(pen.displayMin, 'g', 6));
    // Styles count from 1 and the list from 0. Style 3 selects index 2, and the slot this triggers
    // writes 2 + 1 = 3 back, so showing a pen does not alter it. Style 0 gives index -1, which the
    // slot ignores, so the stored value survives.
    CB_lineStyle->setCurrentIndex(pen.lineStyle - 1);
    ColourSwatch::show(PB_showColor, pen.color);
}

// Trigger and read addresses are checked before the plain settings are taken, the sampling address
// after them. A refusal there leaves those members already updated, which does no harm because the
// dialog copies them only after true and the next attempt reads the widgets again. Pens are not
// read here, since the slots keep them current.
bool DataGroupGenDlg::checkAndSave()
{
    QWidget* boxParent = window();
    // Read from the combo because nDataType still holds the earlier type at this point. The read
    // address check needs the word count for the type and sample count now on the page.
    const int type = StoredChoice::index(comboBox_dataType);
    if (!checkAddress(boxParent, triggerAddr, LE_TriggerAddr, "Trigger address", "触发地址", 0)
        || !checkAddress(boxParent, readAddr, LE_ReadAddr, "Read address", "读取地址", 1,
            QTrendDataGroupAttr::readWords(m_SampleNum_SpinBox->value(), type)))
        return false;
    nChannelCount = spinCount->value();
    nDataType = StoredChoice::index(comboBox_dataType);
    bDrawPoint = CK_IfPoint->isChecked();
    bDrawLine = CK_IfLine->isChecked();
    backColor = ColourSwatch::colour(PB_BackGroundColor);
    frameColor = ColourSwatch::colour(PB_FrameColor);
    bottomColor = ColourSwatch::colour(PB_BottomColor);
    bLeftToRight = RB_LeftToRight->isChecked();
    nSampleMode = comboBox_Sample->currentIndex();
    // Checked in both modes: a constant count still stores the address.
    if (!checkAddress(boxParent, sampleAddr, m_SampleAddrLineEdit, "Sampling address", "采样地址",
            1, QTrendDataGroupAttr::valueWords(type)))
        return false;
    nSampleCount = m_SampleNum_SpinBox->value();
    return true;
}

// Copies the members as they stand, without looking at the widgets. Axes and permissions are not
// among them; the dialog sets those itself.
void DataGroupGenDlg::copyInto(QTrendDataGroupAttr& control) const
{
    control.nChannelCount = nChannelCount;
    control.nDataType = nDataType;
    control.triggerAddr = triggerAddr;
    control.readAddr = readAddr;
    control.sampleAddr = sampleAddr;
    control.bDrawPoint = bDrawPoint;
    control.bDrawLine = bDrawLine;
    control.backColor = backColor;
    control.frameColor = frameColor;
    control.bottomColor = bottomColor;
    control.pens = pens;
    control.bLeftToRight = bLeftToRight;
    control.nSampleMode = nSampleMode;
    control.nSampleCount = nSampleCount;
}

// Adding the first entry to the emptied combo selects it, so with a count of 1 or more channel 1
// is current afterwards. A count of 0 leaves index -1, for which currentPen returns null.
void DataGroupGenDlg::fillChannelCombo(int count)
{
    CB_CurrentValue->clear();
    for (int i = 1; i <= count; ++i)
        CB_CurrentValue->addItem(QString::number(i));
}

// Index 0 is channel 1. The pointer leads into the list's own storage, so it must not be kept
// across a resize or reassignment of pens. Null means no channel is selected or the channel has no
// pen, and callers have to test for it.
TrendPen* DataGroupGenDlg::currentPen()
{
    const int i = CB_CurrentValue->currentIndex();
    return i >= 0 && i < pens.size() ? &pens[i] : nullptr;
}

// The list is resized before the combo is refilled, so that each channel offered has a pen. Going
// from 1 to 3 adds two default pens, and going back to 1 drops the last two with their settings.
void DataGroupGenDlg::on_spinCount_valueChanged(int count)
{
    pens.resize(count);
    fillChannelCombo(count);
    // Refilling the combo does not emit activated, so the pen of the channel now selected is shown
    // by a direct call.
    on_CB_CurrentValue_activated(CB_CurrentValue->currentIndex());
}

void DataGroupGenDlg::on_CB_CurrentValue_activated(int index)
{
    if (index >= 0 && index < pens.size())
        showPen(pens.at(index));
}

void DataGroupGenDlg::on_CB_lineStyle_currentIndexChanged(int index)
{
    // No selection (a stored style outside the list) changes nothing.
    TrendPen* pen = index >= 0 ? currentPen() : nullptr;
    // The reverse of showPen's mapping: index 0 is stored as style 1.
    if (pen)
        pen->lineStyle = index + 1;
}

// Updates button and pen together, so the swatch matches the stored colour; without a current pen
// only the button changes.
void DataGroupGenDlg::OnSetShowColor(const QColor& colour)
{
    ColourSwatch::show(PB_showColor, colour);
    if (TrendPen* pen = currentPen())
        pen->color = colour;
}

// Follows the user's choice by storing the mode and enabling the address edit and its button for
// entry 1 only. The address text stays when they are disabled, and checkAndSave still checks it.
void DataGroupGenDlg::on_comboBox_Sample_currentIndexChanged(int index)
{
    nSampleMode = index;
    const bool fromWord = index != 0;
    m_SampleAddrLineEdit->setEnabled(fromWord);
    m_SampleAddr_EntryBtn->setEnabled(fromWord);
    if (!fromWord)
        m_SampleNum_SpinBox->setEnabled(true);
}
