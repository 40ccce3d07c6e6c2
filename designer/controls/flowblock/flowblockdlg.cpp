// The flow block's property dialog and its appearance page.
#include "controls/flowblock/flowblockdlg.h"

#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/fillpatterns.h"
#include "items/itemhandle.h"
#include "items/securitywidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <memory>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QFlowBlockGenDlg");

namespace {

// The preview pipe: 108 units long, 18 thick.
constexpr double kPreviewLength = 108;
constexpr double kPreviewThickness = 18;

} // namespace

// Builds the form at fixed places, then connects it. Signals that also fire on changes made by
// code are held back by m_ready, which turns true only at the end here and is lowered again while
// loadItem fills the fields.
QFlowBlockGenDlg::QFlowBlockGenDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QFlowBlockGenDlg"));
    resize(591, 450);
    auto* colours = place<QGroupBox>(this, "groupBox_6", 10, 10, 571, 151);
    colours->setTitle(ui("颜色"));
    label(colours, "label_5", 20, 30, 110, 25, ui("流动块前景色："));
    flowFront = place<QPushButton>(colours, "m_flowfrontcolorbtn", 140, 30, 80, 25);
    label(colours, "label_4", 20, 70, 110, 25, ui("流动块背景色："));
    flowBack = place<QPushButton>(colours, "m_flowbackcolorbtn", 140, 70, 80, 25);
    label(colours, "label_7", 300, 30, 110, 25, ui("管道前景色："));
    pipeFront = place<QPushButton>(colours, "m_pipefrontcolorbtn", 420, 30, 80, 25);
    label(colours, "label_6", 300, 70, 110, 25, ui("管道背景色："));
    pipeBack = place<QPushButton>(colours, "m_pipebackcolorbtn", 420, 70, 80, 25);
    label(colours, "label_8", 20, 110, 110, 25, ui("边  框  色："));
    frame = place<QPushButton>(colours, "m_framcolorbtn", 140, 110, 80, 25);
    // Wider than the colour buttons above it: the pattern's name beside
    // its picture.
    label(colours, "label_9", 300, 110, 70, 25, ui("样      式："));
    patternBox = place<QComboBox>(colours, "m_patterncmb", 372, 110, 193, 25);
    FillPatterns::fillCombo(patternBox, bEnglishUi != 0);

    auto* props = place<QGroupBox>(this, "groupBox_4", 10, 170, 281, 171);
    props->setTitle(ui("属性"));
    label(props, "label_12", 15, 30, 90, 25, ui("流动方向："));
    directionBox = place<QComboBox>(props, "m_drectioncmb", 110, 30, 150, 25);
    label(props, "label_14", 15, 70, 90, 25, ui("流动块数："));
    countBox = place<QSpinBox>(props, "m_countspinBox", 110, 70, 150, 25);
    // The spin box also clamps what loadItem puts in: a stored count of 0 would show, and be
    // saved, as 1.
    countBox->setRange(1, FlowBlockItem::kMaxBlocks);
    countBox->setValue(3);
    label(props, "label_15", 15, 110, 90, 25, ui("流动速度："));
    low = place<QRadioButton>(props, "low", 110, 110, 50, 25);
    low->setText(ui("低"));
    middle = place<QRadioButton>(props, "middle", 163, 110, 62, 25);
    middle->setText(ui("中"));
    high = place<QRadioButton>(props, "high", 228, 110, 50, 25);
    high->setText(ui("高"));
    // This is the speed of a new control, since loadItem leaves the speed alone when it has no
    // item.
    middle->setChecked(true);

    auto* trigger = place<QGroupBox>(this, "groupBox_3", 300, 170, 281, 71);
    label(trigger, "label_10", 15, 25, 90, 25, ui("触发地址："));
    triggerEdit = place<QLineEdit>(trigger, "Monitor_Address", 110, 25, 130, 25);
    triggerButton = addressButton(trigger, "Monitor_Address_Btn", 245, 25, 25, 25);

    auto* display = place<QGroupBox>(this, "groupBox", 300, 250, 281, 91);
    display->setTitle(ui("显示方式"));
    horizontal = place<QRadioButton>(display, "m_Hradio", 15, 25, 110, 25);
    horizontal->setText(ui("水平"));
    vertical = place<QRadioButton>(display, "m_Vradio", 130, 25, 110, 25);
    vertical->setText(ui("竖直"));
    noFrameBox = place<QCheckBox>(display, "m_noframcheck", 15, 55, 200, 25);
    noFrameBox->setText(ui("无边线"));

    // The button ids are the stored values themselves: 1 and 2 go into nDisplayType, 3 to 5 into
    // nSpeed. loadItem looks the buttons up by them and saveItem writes them back, so renumbering
    // would change the meaning of saved projects.
    displayGroup = new QButtonGroup(this);
    displayGroup->addButton(horizontal, 1);
    displayGroup->addButton(vertical, 2);
    speedGroup = new QButtonGroup(this);
    speedGroup->addButton(low, 3);
    speedGroup->addButton(middle, 4);
    speedGroup->addButton(high, 5);
    m_trigger.setDefault(false);
    triggerEdit->setText(m_trigger.sText);

    // valueChanged also fires for setValue in code, hence the check; the clicked signals used for
    // the check box and the radio buttons come only from the user.
    connect(countBox, &QSpinBox::valueChanged, this, [this] {
        if (m_ready)
            emit DrawFlow();
    });
    connect(patternBox, &QComboBox::currentIndexChanged, this, [this] {
        if (m_ready)
            emit DrawFlow();
    });
    connect(noFrameBox, &QCheckBox::clicked, this, &QFlowBlockGenDlg::DrawFlow);
    connect(horizontal, &QRadioButton::clicked, this, [this] { onOrientation(false); });
    connect(vertical, &QRadioButton::clicked, this, [this] { onOrientation(true); });
    connect(triggerButton, &QAbstractButton::clicked, this, [this] {
        enterAddress(this, m_trigger, triggerEdit, 0);
        emit DrawFlow();
    });
    for (QPushButton* b : { flowFront, flowBack, pipeFront, pipeBack, frame })
        connect(b, &QPushButton::clicked, this, [this, b] { chooseColour(b); });
    const QList<QWidget*> tabs { patternBox, triggerEdit, triggerButton, horizontal, vertical,
        directionBox, countBox, noFrameBox };
    // Links each widget to the one before it, so the loop starts at 1.
    for (qsizetype i = 1; i < tabs.size(); ++i)
        setTabOrder(tabs.at(i - 1), tabs.at(i));
    triggerEdit->setFocus();
    m_ready = true;
    ScaledForm::hook(this);
}

// Refills the list for one orientation, the first entry being up or left. A loaded vertical
// control gets other English names than one just switched to vertical, while the order, and so the
// stored index, is the same. clear() drops the selection, so a caller that needs a certain
// direction must select it afterwards.
void QFlowBlockGenDlg::fillDirections(bool isVertical, bool edited)
{
    directionBox->clear();
    if (isVertical && edited)
        fill(directionBox, { "up", "向上", "down", "向下" });
    else if (isVertical)
        fill(directionBox, { "turnUp", "向上", "turnDown", "向下" });
    else
        fill(directionBox, { "turnLeft", "向左", "turnRight", "向右" });
}

// Shows an existing control's settings, or the defaults of a new one when item is null. No redraw
// is requested while it runs; the dialog draws the preview itself afterwards.
void QFlowBlockGenDlg::loadItem(const FlowBlockItem* item)
{
    m_ready = false;
    if (item) {
        const FlowBlockAttr& a = item->attr;
        ColourSwatch::show(flowFront, ItemHandle::colorFromText(a.sFlowFrontColor));
        ColourSwatch::show(flowBack, ItemHandle::colorFromText(a.sFlowBackColor));
        ColourSwatch::show(pipeFront, ItemHandle::colorFromText(a.sPipeFrontColor));
        ColourSwatch::show(pipeBack, ItemHandle::colorFromText(a.sPipeBackColor));
        ColourSwatch::show(frame, ItemHandle::colorFromText(a.sFrameColor));
        StoredChoice::select(patternBox, a.nPattern);
        // The address is kept beside its text, because saveItem checks and stores this record and
        // takes the text from the edit field.
        m_trigger = a.triggerAddr;
        triggerEdit->setText(a.triggerAddr.sText);
        if (QAbstractButton* b = displayGroup->button(a.nDisplayType))
            b->setChecked(true);
        countBox->setValue(a.nBlockCount);
        // The direction list depends on the orientation, so it has to be filled before the stored
        // direction is selected below. A display type other than 1 or 2 leaves the list empty.
        if (a.nDisplayType == 1 || a.nDisplayType == 2)
            fillDirections(a.nDisplayType == 2, true);
        else
            directionBox->clear();
        StoredChoice::select(directionBox, a.nDirection);
        noFrameBox->setChecked(a.bNoFrame);
        if (QAbstractButton* b = speedGroup->button(a.nSpeed))
            b->setChecked(true);
    } else {
        horizontal->setChecked(true);
        fillDirections(false, false);
        countBox->setValue(3);
        // The same pattern that onOrientation sets for a horizontal pipe.
        patternBox->setCurrentIndex(5);
        triggerEdit->setFocus();
        noFrameBox->setChecked(true);
        ColourSwatch::show(flowFront, Qt::white);
        ColourSwatch::show(flowBack, Qt::red);
        ColourSwatch::show(pipeFront, Qt::white);
        ColourSwatch::show(pipeBack, Qt::white);
        ColourSwatch::show(frame, Qt::black);
    }
    m_ready = true;
}

// A click on either orientation resets the direction list and puts the pattern back to that
// orientation's default, 3 for vertical and 5 for horizontal, even if the user had picked another.
void QFlowBlockGenDlg::onOrientation(bool isVertical)
{
    if (!m_ready)
        return;
    fillDirections(isVertical, false);
    patternBox->setCurrentIndex(isVertical ? 3 : 5);
    // Needed although the pattern box may already have asked for a redraw: it signals only when
    // its index really changes, and it does not if the pattern was the default already.
    emit DrawFlow();
}

void QFlowBlockGenDlg::chooseColour(QPushButton* swatch)
{
    if (ColourSwatch::choose(swatch, this))
        emit DrawFlow();
}

// Collects just what the preview draws from. Direction, speed and trigger address keep their
// default values in the result, so it is no substitute for saveItem.
FlowBlockAttr QFlowBlockGenDlg::shown() const
{
    FlowBlockAttr a;
    a.sFlowFrontColor = FlowBlock::colourText(ColourSwatch::colour(flowFront));
    a.sFlowBackColor = FlowBlock::colourText(ColourSwatch::colour(flowBack));
    a.sPipeFrontColor = FlowBlock::colourText(ColourSwatch::colour(pipeFront));
    a.sPipeBackColor = FlowBlock::colourText(ColourSwatch::colour(pipeBack));
    a.sFrameColor = FlowBlock::colourText(ColourSwatch::colour(frame));
    a.nPattern = qint16(StoredChoice::index(patternBox));
    a.nDisplayType = vertical->isChecked() ? 2 : 1;
    a.nBlockCount = qint16(countBox->value());
    a.bNoFrame = noFrameBox->isChecked();
    return a;
}

// Writes the form into record and returns false when the trigger address is refused. By then the
// colours and the pattern have been written, so the caller should pass a copy it can throw away.
// Fields the form does not show are left as they came.
bool QFlowBlockGenDlg::saveItem(FlowBlockAttr& record)
{
    const FlowBlockAttr a = shown();
    record.sFlowFrontColor = a.sFlowFrontColor;
    record.sFlowBackColor = a.sFlowBackColor;
    record.sPipeFrontColor = a.sPipeFrontColor;
    record.sPipeBackColor = a.sPipeBackColor;
    record.sFrameColor = a.sFrameColor;
    record.nPattern = a.nPattern;
    if (!checkAddress(this, m_trigger, triggerEdit, "Trigger address", "触发地址", 0))
        return false;
    record.triggerAddr = m_trigger;
    record.sTriggerAddr = triggerEdit->text();
    // The direction's text is its name in the interface language of the
    // dialog that stored it: the same direction of the same list keeps it.
    const int storedDirection
        = record.nDisplayType == displayGroup->checkedId() ? record.nDirection : -1;
    // The comparison above needs the old display type and this line the old direction, so both are
    // overwritten only afterwards. If the orientation changed, -1 is passed, which matches no
    // direction, and the old text is not kept for an equal index in the other list.
    record.sDirection = StoredChoice::text(directionBox, storedDirection, record.sDirection);
    record.nDirection = StoredChoice::index(directionBox);
    record.nDisplayType = displayGroup->checkedId();
    record.nBlockCount = a.nBlockCount;
    record.bNoFrame = a.bNoFrame;
    record.nSpeed = speedGroup->checkedId();
    return true;
}

// Sets up the frame, the two pages and the preview, then fills them from a copy of the item. With
// no item, or one of another type, the pages show a new control's defaults.
qFlowBlock::qFlowBlock(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindFlowBlock, parent)
{
    Frame f;
    f.name = "qFlowBlock";
    f.size = QSize(826, 532);
    f.tabs = QRect(20, 10, 601, 471);
    f.previewBox = QRect(630, 10, 151, 161);
    f.viewName = "LView";
    f.view = QRect(10, 20, 131, 131);
    f.firstButton = QRect(460, 490, 75, 30);
    f.buttonStep = 90;
    buildFrame(f);
    // OK is a little narrower than Cancel and Help.
    accept->resize(71, 30);
    accept->setDefault(true);
    cancel->setFocusPolicy(Qt::NoFocus);
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    page = new QFlowBlockGenDlg;
    security = new SecurityWidget;
    tabWidget->addTab(page, text("Appearance Settings", "外观设置"));
    tabWidget->addTab(security, text("Permission Settings", "权限设置"));
    security->setTouchGroupsVisible(false);
    security->setPressVisible(false);

    auto* source = dynamic_cast<FlowBlockItem*>(item);
    // The copy lives only until the end of this constructor; what is needed later is taken from it
    // into the pages and m_settings. Clone may give null, and then the dialog starts as for a new
    // control.
    std::unique_ptr<QGraphicsItem> copy(source ? source->Clone() : nullptr);
    auto* edited = dynamic_cast<FlowBlockItem*>(copy.get());
    page->loadItem(edited);
    security->loadFromItem(edited);
    if (!edited)
        security->setTouchDisabled(false);
    // The settings a page does not show (the reserved ones) stay the
    // edited control's.
    if (edited)
        m_settings = edited->attr;
    // This first drawing also creates m_item, which acceptForm uses without a check, so it must
    // happen before the dialog can be accepted.
    onDrawFlow();
    connect(page, &QFlowBlockGenDlg::DrawFlow, this, &qFlowBlock::onDrawFlow);
    setWindowTitle(text("Flow Block", "流动块"));
    security->setTouchEnabled(false);
    ScaledForm::hook(this, previewView);
}

// Deleting a child widget also takes it out of its parent, so the tab widget does not delete the
// page a second time.
qFlowBlock::~qFlowBlock()
{
    delete security;
}

// Rebuilds the preview from scratch after a change: a new item gets its segments from the form's
// present values and takes the old one's place as m_item. Pointers to the former preview item are
// invalid after this.
void qFlowBlock::onDrawFlow()
{
    const FlowBlockAttr a = page->shown();
    auto* made = new FlowBlockItem;
    if (m_item) {
        // removeItem hands the item back to the caller, so it has to be deleted here.
        m_scene->removeItem(m_item);
        delete m_item;
    }
    // Three segments make up one block: the default of 3 blocks draws 9 segments along the pipe.
    const int n = 3 * a.nBlockCount;
    // The pipe is 108 long in both cases; display type 2 stands it upright at x 50, and the other
    // lays it flat at y 50.
    const QRectF pipe = a.nDisplayType == 2 ? QRectF(50, 0, kPreviewThickness, kPreviewLength)
                                            : QRectF(0, 50, kPreviewLength, kPreviewThickness);
    for (int i = 0; i < n; ++i) {
        const QRectF s = FlowBlock::segmentRect(pipe, i, n, a.nDisplayType);
        made->addToGroup(FlowBlock::makeSegment(a, s, i, 0));
    }
    // These are the settings last stored, not the form's present ones; the latter reach the item
    // in acceptForm.
    made->attr = m_settings;
    m_scene->addItem(made);
    m_item = made;
}

void qFlowBlock::acceptForm()
{
    // Works on a copy, so a refused address leaves m_settings untouched even though saveItem has
    // filled in part of it.
    FlowBlockAttr settings = m_settings;
    if (!page->saveItem(settings))
        return;
    m_settings = settings;
    m_item->setFlowAttr(settings);
    // If the permission page refuses, the dialog stays open, but the appearance settings have
    // already been taken over; the next OK reads the form again and replaces them.
    if (!security->save())
        return;
    m_item->setSecurityProperty(security->record());
    QDialog::accept();
}

// The shared runner does the work for this dialog class; resultItem is the member it is given for
// getting at the finished item.
bool runFlowBlockDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &qFlowBlock::resultItem);
}
