/*
 * Builds a form that edits one trend chart or X-Y curve and holds the settings in the page's own
 * members until they are copied out. load fills members and widgets from a control, or from
 * defaults; checkAndSave checks the addresses and reads the widgets back; copyInto then writes the
 * members into a control, so it has to come last. Pen settings take another path: the channel box
 * selects one entry of pens, and the range, line style and colour slots write their changes
 * straight into that entry.
 */
#include "controls/trendrecords/trendgenpage.h"

#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/trendrecords/trendpagetools.h"
#include "controls/trendrecords/trendplotitem.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleValidator>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace FormTools;

// The page's form texts; messages set in code are picked by language.
static const FormText ui("XYTrendGenDlg");

namespace {

// Without a focus policy the button does not take focus when clicked, so a click on it does not
// end the editing of a range field.
QPushButton* swatch(QWidget* parent, const char* name, int x, int y)
{
    auto* b = place<QPushButton>(parent, name, x, y, 61, 23);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

} // namespace

XYTrendGenDlg::XYTrendGenDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("XYTrendGenDlg"));
    resize(551, 420);

    auto* addr = place<QGroupBox>(this, "groupBox", 10, 10, 261, 131);
    addr->setTitle(ui("地址"));
    label(addr, "m_addrlable", 10, 25, 89, 23, ui("触发地址："));
    triggerEdit = place<QLineEdit>(addr, "LE_TriggerAddr", 100, 25, 126, 23);
    QAbstractButton* triggerButton = addressButton(addr, "BTN_Trigger", 226, 25, 23, 23);
    label(addr, "m_addrlable_2", 10, 60, 89, 23, ui("读取地址："));
    readEdit = place<QLineEdit>(addr, "LE_ReadAddr", 100, 60, 126, 23);
    QAbstractButton* readButton = addressButton(addr, "BTN_Read", 226, 60, 23, 23);
    label(addr, "m_addrlable_3", 10, 95, 89, 23, ui("清除地址："));
    clearEdit = place<QLineEdit>(addr, "LE_ClearAddr", 100, 95, 126, 23);
    QAbstractButton* clearButton = addressButton(addr, "BTN_Clear", 226, 95, 23, 23);

    auto* sampling = place<QGroupBox>(this, "groupBox_3", 10, 150, 261, 121);
    label(sampling, "label_16", 8, 20, 95, 23, ui("数据类型："));
    dataTypeBox = place<QComboBox>(sampling, "comboBox_dataType", 105, 20, 151, 23);
    // The position in this list is the data type code, 0 to 6, so the order must not change.
    fill(dataTypeBox,
        ui({ "16位整数", "32位整数", "16位正整数", "32位正整数", "16位BCD码", "32位BCD码",
            "32位浮点数" }));
    label(sampling, "label_12", 8, 55, 95, 23, ui("采样点数："));
    spinLength = place<QSpinBox>(sampling, "spinLength", 105, 55, 61, 23);
    spinLength->setRange(1, 100);
    spinLength->setValue(10);
    label(sampling, "label_13", 8, 90, 95, 23, ui("采样时间："));
    spinTime = place<QSpinBox>(sampling, "spinTime", 105, 90, 61, 23);
    spinTime->setRange(1, 255);
    spinTime->setValue(1);
    label(sampling, "label_14", 170, 90, 85, 23, ui("(单位时间：秒)"));

    auto* fillBox = place<QGroupBox>(this, "groupBox_2", 10, 280, 261, 131);
    fillBox->setTitle(ui("填充"));
    label(fillBox, "label_3", 10, 25, 81, 23, ui("底  色："));
    bottomButton = swatch(fillBox, "PB_BottomColor", 95, 25);
    label(fillBox, "label_19", 10, 60, 81, 23, ui("边框色："));
    frameButton = swatch(fillBox, "PB_FrameColor", 95, 60);
    label(fillBox, "label_23", 10, 95, 81, 23, ui("背景色："));
    backButton = swatch(fillBox, "PB_BackGroundColor", 95, 95);

    channelGroup = place<QGroupBox>(this, "groupBox_in_out", 280, 10, 261, 251);
    channelGroup->setTitle(ui("通道设置"));
    QLabel* countLabel = label(channelGroup, "label", 10, 25, 91, 23, ui("通道总数："));
    spinCount = place<QSpinBox>(channelGroup, "spinCount", 105, 25, 141, 23);
    // load bounds a stored count to the same 1 to 8.
    spinCount->setRange(1, 8);
    countLabel->setBuddy(spinCount);
    label(channelGroup, "label_5", 10, 60, 91, 23, ui("当前通道："));
    currentChannel = place<QComboBox>(channelGroup, "CB_CurrentValue", 105, 60, 141, 23);
    currentChannel->addItem(QStringLiteral("1"));
    label(channelGroup, "label_lineStyle_2", 10, 95, 91, 23, ui("最 小 值："));
    minEdit = place<QLineEdit>(channelGroup, "LE_Min", 105, 95, 141, 23);
    label(channelGroup, "label_lineStyle_3", 10, 130, 91, 23, ui("最 大 值："));
    maxEdit = place<QLineEdit>(channelGroup, "LE_Max", 105, 130, 141, 23);
    for (QLineEdit* e : { minEdit, maxEdit })
        e->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    label(channelGroup, "label_lineStyle", 10, 165, 91, 23, ui("线    型："));
    lineStyle = place<QComboBox>(channelGroup, "CB_lineStyle", 105, 165, 141, 23);
    TrendPageTools::fillLineStyles(lineStyle);
    label(channelGroup, "label_showColor", 10, 200, 91, 23, ui("显示颜色："));
    showColor = swatch(channelGroup, "PB_showColor", 105, 200);

    positionGroup = place<QGroupBox>(this, "groupBox_Postion", 280, 270, 261, 141);
    leftToRightButton = place<QRadioButton>(positionGroup, "RB_LeftToRight", 15, 30, 111, 21);
    leftToRightButton->setText(ui("从左到右"));
    leftToRightButton->setChecked(true);
    rightToLeftButton = place<QRadioButton>(positionGroup, "Rb_RightToLeft", 15, 70, 111, 21);
    rightToLeftButton->setText(ui("从右到左"));
    ifPoint = place<QCheckBox>(positionGroup, "CK_IfPoint", 140, 30, 111, 21);
    ifPoint->setText(ui("画点标记"));
    ifLine = place<QCheckBox>(positionGroup, "CK_IfLine", 140, 70, 111, 21);
    ifLine->setText(ui("画连接线"));
    for (QCheckBox* c : { ifPoint, ifLine }) {
        c->setChecked(true);
        c->setFocusPolicy(Qt::NoFocus);
        // The panel always draws both; the flags only travel with the control.
        c->hide();
    }
    // Only the two boxes are hidden; the caption under them stays.
    label(positionGroup, "label_2", 160, 95, 81, 21, ui("画连接线"));

    // The connections come after the initial values are set, so filling the boxes above does not
    // run the slots.
    connect(dataTypeBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &XYTrendGenDlg::setDataType);
    connect(lineStyle, qOverload<int>(&QComboBox::currentIndexChanged), this,
        &XYTrendGenDlg::lineStyleChanged);
    connect(maxEdit, &QLineEdit::editingFinished, this, &XYTrendGenDlg::maxEdited);
    connect(minEdit, &QLineEdit::editingFinished, this, &XYTrendGenDlg::minEdited);
    // activated is emitted for a user's choice but not for changes made in code, so rebuilding the
    // list in fillChannelList does not run this slot. load and countChanged show the pen
    // themselves.
    connect(currentChannel, qOverload<int>(&QComboBox::activated), this,
        &XYTrendGenDlg::channelActivated);
    connect(spinCount, qOverload<int>(&QSpinBox::valueChanged), this, &XYTrendGenDlg::countChanged);
    // A chosen colour goes into the current pen at once; when choose returns false the pen keeps
    // its old one.
    connect(showColor, &QPushButton::clicked, this, [this] {
        QColor chosen;
        if (ColourSwatch::choose(showColor, this, &chosen))
            setShowColour(chosen);
    });
    // These three colours stay in their swatches until checkAndSave reads them back.
    for (QPushButton* b : { backButton, frameButton, bottomButton })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
    // The last argument is 0 for the trigger and clear addresses and 1 for the read address,
    // matching the checkAddress calls in checkAndSave; the two places have to agree.
    connect(triggerButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, triggerAddr, triggerEdit, 0); });
    connect(readButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, readAddr, readEdit, 1); });
    connect(clearButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, clearAddr, clearEdit, 0); });
    // Hooked last, when the page's widgets are in place with their design geometry.
    ScaledForm::hook(this);
}

void XYTrendGenDlg::loadTrendChart(const TrendPlotItem* control)
{
    load(control, true);
}

void XYTrendGenDlg::loadXYCurve(const TrendPlotItem* control)
{
    // The group's radio buttons set the trend chart's direction, which this page does not offer
    // for an X-Y curve.
    positionGroup->hide();
    load(control, false);
}

void XYTrendGenDlg::load(const TrendPlotItem* control, bool trendChart)
{
    m_fourDecimals = !trendChart;
    m_pairs = !trendChart;
    if (control) {
        channelCount = control->channelCount;
        samplePoints = control->samplePoints;
        dataType = control->dataType;
        triggerAddr = control->triggerAddr;
        readAddr = control->readAddr;
        clearAddr = control->clearAddr;
        sampleTime = control->sampleTime;
        showPoints = control->showPoints;
        showLines = control->showLines;
        pens = control->pens;
        backColor = control->backColor;
        frameColor = control->frameColor;
        bottomColor = control->bottomColor;
        // An X-Y curve's flag is kept apart in spareFlag, because checkAndSave overwrites
        // leftToRight from the radio buttons. copyInto can then hand it back unchanged.
        if (trendChart)
            leftToRight = control->leftToRight;
        else
            spareFlag = control->leftToRight;
    } else {
        // These values replace the ones the constructor gave the widgets: the sample count, for
        // one, starts at 60 and not at 10.
        channelCount = 1;
        leftToRight = 1;
        spareFlag = 1;
        dataType = 0;
        triggerAddr = AddrInfo();
        triggerAddr.setDefault(false);
        readAddr = AddrInfo();
        readAddr.setDefault(true);
        clearAddr = AddrInfo();
        clearAddr.setDefault(false);
        sampleTime = 1;
        samplePoints = 60;
        showPoints = 1;
        showLines = 1;
        backColor = QColor(240, 240, 240);
        frameColor = QColor(192, 192, 192);
        bottomColor = QColor(255, 255, 0);
        pens = { TrendPen() };
    }
    // The two radio buttons share a parent and exclude each other, so checking one clears the
    // other.
    if (trendChart)
        (leftToRight ? leftToRightButton : rightToLeftButton)->setChecked(true);
    // Has to follow the assignment of pens, because a changed value runs countChanged, which
    // resizes them. An unchanged value emits no signal, so the resize and the refill of the list
    // are done again below. A stored count of 12 becomes 8 and the pens past it are dropped.
    spinCount->setValue(qBound(1, int(channelCount), 8));
    pens.resize(spinCount->value());
    fillChannelList(spinCount->value());
    // A code outside the list shows the nearest entry, 9 as 6, and checkAndSave stores what is
    // shown.
    dataTypeBox->setCurrentIndex(qBound(0, int(dataType), 6));
    triggerEdit->setText(triggerAddr.sText);
    readEdit->setText(readAddr.sText);
    clearEdit->setText(clearAddr.sText);
    // The spin boxes clamp to their ranges: 150 stored sample points show as 100, and checkAndSave
    // then stores 100.
    spinLength->setValue(samplePoints);
    spinTime->setValue(sampleTime);
    ifLine->setChecked(showLines);
    ifPoint->setChecked(showPoints);
    ColourSwatch::show(backButton, backColor);
    ColourSwatch::show(frameButton, frameColor);
    ColourSwatch::show(bottomButton, bottomColor);
    // The channel has to be selected before the line style is set below, because that can run
    // lineStyleChanged, which writes to the current pen.
    currentChannel->setCurrentIndex(0);
    if (!pens.isEmpty()) {
        showRange(pens.first());
        lineStyle->setCurrentIndex(pens.first().lineStyle - 1);
        ColourSwatch::show(showColor, pens.first().color);
    }
}

void XYTrendGenDlg::showRange(const TrendPen& pen)
{
    if (m_fourDecimals) {
        m_shownMin.show(minEdit, TrendPageTools::fourDecimals(pen.displayMin), pen.displayMin);
        m_shownMax.show(maxEdit, TrendPageTools::fourDecimals(pen.displayMax), pen.displayMax);
    } else {
        // Six significant digits: 1234567 shows as 1.23457e+06. The number is handed over along
        // with the text, since the text can be less exact.
        m_shownMin.show(minEdit, QString::number(pen.displayMin, 'g', 6), pen.displayMin);
        m_shownMax.show(maxEdit, QString::number(pen.displayMax, 'g', 6), pen.displayMax);
    }
}

bool XYTrendGenDlg::checkAndSave()
{
    QWidget* boxParent = window();
    // channelCount is not updated until the checks have passed, so the length of the read block is
    // worked out from the widgets.
    const int words
        = TrendPlotItem::readWords(spinCount->value(), dataTypeBox->currentIndex(), m_pairs);
    // The checks run in this order and stop at the first failure; the assignments further down are
    // then skipped.
    if (!checkAddress(boxParent, triggerAddr, triggerEdit, "Trigger address", "触发地址", 0)
        || !checkAddress(boxParent, readAddr, readEdit, "Read address", "读取地址", 1, words)
        || !checkAddress(boxParent, clearAddr, clearEdit, "Clear address", "清除地址", 0)) {
        triggerEdit->setFocus();
        return false;
    }
    // pens is not read here: the slots keep its entries current, and countChanged keeps its size
    // equal to the spin box.
    channelCount = spinCount->value();
    dataType = dataTypeBox->currentIndex();
    sampleTime = spinTime->value();
    samplePoints = spinLength->value();
    showPoints = ifPoint->isChecked();
    showLines = ifLine->isChecked();
    backColor = ColourSwatch::colour(backButton);
    frameColor = ColourSwatch::colour(frameButton);
    bottomColor = ColourSwatch::colour(bottomButton);
    // For an X-Y curve this takes the state of the hidden buttons, which copyInto passes over when
    // withDirection is false.
    leftToRight = leftToRightButton->isChecked();
    return true;
}

void XYTrendGenDlg::copyInto(TrendPlotItem& control, bool withDirection) const
{
    control.channelCount = channelCount;
    control.dataType = dataType;
    control.triggerAddr = triggerAddr;
    control.readAddr = readAddr;
    control.clearAddr = clearAddr;
    control.sampleTime = sampleTime;
    control.samplePoints = samplePoints;
    control.showPoints = showPoints;
    control.showLines = showLines;
    control.backColor = backColor;
    control.frameColor = frameColor;
    control.bottomColor = bottomColor;
    control.pens = pens;
    // withDirection has to match the load call: true after loadTrendChart, false after
    // loadXYCurve. Otherwise the control would get a flag that was not loaded from it.
    control.leftToRight = withDirection ? leftToRight : spareFlag;
}

// Null while nothing is selected, as right after the clear in fillChannelList, or when the
// selection lies past the end of pens. Use the pointer at once, since resizing pens can invalidate
// it.
TrendPen* XYTrendGenDlg::currentPen()
{
    const int i = currentChannel->currentIndex();
    return i >= 0 && i < pens.size() ? &pens[i] : nullptr;
}

// Also runs when load selects a different entry in code.
void XYTrendGenDlg::setDataType(int index)
{
    dataType = index;
}

void XYTrendGenDlg::lineStyleChanged(int index)
{
    // No selection (a stored style outside the list) changes nothing.
    TrendPen* pen = index >= 0 ? currentPen() : nullptr;
    // Styles count from 1 and list entries from 0: entry 2 stores style 3. The display code
    // subtracts the 1 again.
    if (pen)
        pen->lineStyle = index + 1;
}

// Runs on Enter or when the field loses focus, not on each keystroke. The value goes to whichever
// channel is current at that moment.
void XYTrendGenDlg::maxEdited()
{
    if (TrendPen* pen = currentPen())
        pen->displayMax = m_shownMax.read(maxEdit);
}

void XYTrendGenDlg::minEdited()
{
    if (TrendPen* pen = currentPen())
        pen->displayMin = m_shownMin.read(minEdit);
}

void XYTrendGenDlg::setShowColour(const QColor& colour)
{
    // The swatch is updated even when no channel is selected; the pen changes only if there is
    // one.
    ColourSwatch::show(showColor, colour);
    if (TrendPen* pen = currentPen())
        pen->color = colour;
}

void XYTrendGenDlg::countChanged(int count)
{
    // Dropped pens are not remembered: going from 4 channels to 2 and back to 4 gives channels 3
    // and 4 default pens.
    pens.resize(count);
    fillChannelList(count);
    // Refilling the emptied list selects its first entry, so the page returns to channel 1. The
    // slot is called by hand because the refill does not emit activated.
    channelActivated(currentChannel->currentIndex());
}

void XYTrendGenDlg::fillChannelList(int count)
{
    currentChannel->clear();
    for (int i = 1; i <= count; ++i)
        currentChannel->addItem(QString::number(i));
}

void XYTrendGenDlg::channelActivated(int index)
{
    if (index < 0)
        return;
    // A channel past the list gets default pens up to and including it.
    while (pens.size() <= index)
        pens.append(TrendPen());
    // A copy, not a reference: setting the line style box below can run lineStyleChanged, which
    // writes into pens while this pen is still being shown.
    const TrendPen pen = pens.at(index);
    showRange(pen);
    lineStyle->setCurrentIndex(pen.lineStyle - 1);
    ColourSwatch::show(showColor, pen.color);
}
