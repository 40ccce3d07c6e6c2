/*
 * Carries a switch from loading through editing to OK. The constructor builds the form, and
 * initPages() fills it from a clone of the given switch or from a new one. A mode chosen by click
 * or by loading goes through functionChanged(), which swaps the operation page in vLayout_function
 * and sets the monitor, appearance and permission pages to suit. The address typed on a bit or
 * word page runs through changeAddr() into m_writeAddress and on to the monitor page. accept()
 * takes the way back, page by page, into m_item.
 */
#include "controls/switch/switchdlg.h"

#include "controls/common/exteriorwidget.h"
#include "controls/common/macropicker.h"
#include "controls/common/scaledform.h"
#include "controls/common/screenwidget.h"
#include "controls/switch/bitwidget.h"
#include "controls/switch/functionwdiget.h"
#include "controls/switch/monitorwidget.h"
#include "controls/switch/qmstatebtn.h"
#include "controls/switch/switchitem.h"
#include "controls/switch/wordwidget.h"
#include "editor/commandsupport.h"
#include "editor/formtools.h"
#include "items/itemids.h"
#include "items/securitywidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGraphicsView>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("SwitchDlg");

SwitchDlg::SwitchDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindSwitch, parent)
{
    buildForm();
    setWindowTitle(text("Switch", "开关"));
    m_writeAddress = QStringLiteral("LB0");
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
        | Qt::WindowMaximizeButtonHint);
    View->setScene(&m_preview);
    // Anything but a switch leaves m_item null, and initPages() then starts a new one. Editing a
    // clone keeps the switch in the project unchanged while the dialog is open.
    if (item && item->type() == ItemIds::GroupType) {
        if (auto* source = dynamic_cast<SwitchItem*>(item))
            m_item = static_cast<SwitchItem*>(source->Clone());
    }
    m_monitor = new Monitorwidget(this);
    m_exterior = new ExteriorWidget(this);
    m_security = new SecurityWidget(this);
    tabWidget->addTab(m_monitor, text("Indicator Settings", "指示灯设置"));
    tabWidget->addTab(m_exterior, text("Appearance Settings", "外观设置"));
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_macros.attach(comboBox_macroIndex);
    m_macros.refill();
    const char* const radios[] = { "radio_bit", "radio_word", "radio_scene", "radio_function",
        "radio_indicator", "radio_Mstate" };
    // The position in the array becomes the button id and has to equal the SwitchItem::Mode value:
    // radio_indicator gets 4 (Indicator) and radio_Mstate 5 (MultiState), although buildForm()
    // places them the other way round. The names must match those given there, since the lookup
    // goes by object name.
    for (int id = 0; id < 6; ++id)
        buttonGroup->addButton(findChild<QRadioButton*>(QLatin1String(radios[id])), id);
    // idClicked comes from user clicks only, not from setChecked(). Checking a radio in code
    // therefore doesn't swap the page, and loadFromItem() has to call functionChanged() itself.
    connect(buttonGroup, &QButtonGroup::idClicked, this, &SwitchDlg::functionChanged);
    buttonGroup->button(0)->setChecked(true);
    buttonGroup->button(0)->setEnabled(false);
    connect(m_monitor, &Monitorwidget::StatusCountChanged, m_exterior,
        &ExteriorWidget::slotStatusCountChanged);
    connect(m_monitor, &Monitorwidget::signalBitLamp, m_exterior, &ExteriorWidget::slotBitLamp);
    connect(m_monitor, &Monitorwidget::signalSetCheckSame, this, &SwitchDlg::setMonitorAddr);
    connect(btn_new, &QPushButton::clicked, this, &SwitchDlg::on_add_macro);
    check_cloud->hide();
    ScaledForm::hook(this, View);
    // The bit page is made up front and becomes m_current, so functionChanged() keeps it when a
    // bit switch is loaded.
    m_bit = new BitWidget(this);
    vLayout_function->addWidget(m_bit);
    m_current = m_bit;
    connect(m_bit, &BitWidget::AddrChanged, this, &SwitchDlg::changeAddr);
    // Needs every tab, the macro list and the bit page in place, because loading writes to all of
    // them.
    initPages();
    buttonsLastInTabOrder();
}

SwitchDlg::~SwitchDlg() = default;

void SwitchDlg::buildForm()
{
    Frame frame;
    frame.name = "SwitchDlg";
    frame.size = QSize(820, 577);
    frame.tabs = QRect(10, 10, 601, 511);
    frame.previewBox = QRect(630, 20, 171, 201);
    frame.viewName = "View";
    frame.view = QRect(11, 18, 151, 161);
    frame.firstButton = QRect(370, 530, 341, 31);
    frame.buttonBox = true;
    buildFrame(frame);
    View = previewView;
    auto* tab = new QWidget;
    tab->setObjectName(QStringLiteral("tab"));
    tabWidget->addTab(tab, ui("通用设置"));
    auto* modes = place<QGroupBox>(tab, "RedioGroup", 10, 20, 571, 101);
    struct Radio
    {
        const char* name;
        const char* zh;
        int x, y;
    };
    // Form order only; the constructor assigns the ids from its own array.
    const Radio radios[] = { { "radio_bit", "位按钮", 10, 20 }, { "radio_word", "字按钮", 190, 20 },
        { "radio_scene", "画面按钮", 380, 20 }, { "radio_function", "功能按钮", 10, 60 },
        { "radio_Mstate", "多态按钮", 190, 60 }, { "radio_indicator", "指示灯", 380, 60 } };
    for (const Radio& r : radios)
        place<QRadioButton>(modes, r.name, r.x, r.y, 150, 30)->setText(ui(r.zh));
    buttonGroup = new QButtonGroup(this);
    buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    auto* pageArea = place<QWidget>(tab, "verticalLayoutWidget", 10, 130, 571, 231);
    vLayout_function = new QVBoxLayout(pageArea);
    vLayout_function->setObjectName(QStringLiteral("vLayout_function"));
    vLayout_function->setContentsMargins(0, 0, 0, 0);
    check_cloud = place<QCheckBox>(tab, "check_cloud", 25, 370, 100, 21);
    check_cloud->setText(ui("云端上传"));
    check_cloud->setMaximumWidth(100);
    checkBox_autoLoad = place<QCheckBox>(tab, "checkBox_autoLoad", 150, 370, 92, 20);
    checkBox_autoLoad->setText(ui("自动上传"));
    groupBox_macro = place<QGroupBox>(tab, "groupBox_macro", 10, 414, 571, 65);
    groupBox_macro->setTitle(ui("宏指令"));
    groupBox_macro->setCheckable(true);
    groupBox_macro->setChecked(false);
    label(groupBox_macro, "label", 10, 30, 72, 24, ui("使用宏："));
    comboBox_macroIndex = place<QComboBox>(groupBox_macro, "comboBox_macroIndex", 90, 30, 280, 24);
    btn_new = place<QPushButton>(groupBox_macro, "btn_new", 382, 23, 114, 36);
    btn_new->setText(ui("写宏"));
    tabWidget->setCurrentIndex(0);
}

// The checked radio is the dialog's current mode; m_item->mode follows only when accept() calls a
// setter.
int SwitchDlg::mode() const
{
    return buttonGroup->checkedId();
}

void SwitchDlg::initPages()
{
    if (m_item) {
        // Only the preview's clone is resized here, not the switch being edited.
        CommandSupport::setItemWidth(m_item, 100);
        CommandSupport::setItemHeight(m_item, 100);
        // The scene takes ownership and deletes its items together with the dialog, so whoever
        // keeps item() has to take it out of the scene first.
        m_preview.addItem(m_item);
        loadFromItem();
        return;
    }
    // Tells functionChanged() that no stored monitor settings exist, so a change of mode may
    // switch the monitor groups off. For an edited switch they are left as loaded.
    m_new = true;
    m_item = new SwitchItem;
    m_item->createDefaultAppearance();
    m_item->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_preview.addItem(m_item);
    m_writeAddress = QStringLiteral("LB0");
    m_bit->loadFromSwitch(m_item->bitOperation);
    m_monitor->loadFromItem(nullptr);
    m_monitor->enableMonitoring();
    m_monitor->hideWordGroup();
    m_monitor->on_groupBox_clicked(true);
    m_exterior->loadFromItem(m_item, true);
    m_exterior->setSwitchType(0);
    m_security->loadFromItem(nullptr);
}

void SwitchDlg::loadFromItem()
{
    const int mode = m_item->mode;
    // A mode outside 0 to 5 has no radio. Bit then stays checked with its page showing, and OK
    // stores a bit operation.
    if (QAbstractButton* b = buttonGroup->button(mode))
        b->setChecked(true);
    // Comes before the loading: it creates the operation page that the switch below fills, and it
    // sends a new page's starting address to the monitor page. The stored records have to
    // overwrite that, not the reverse.
    functionChanged(mode);
    m_monitor->loadFromItem(m_item);
    m_exterior->loadFromItem(m_item, false);
    m_security->loadFromItem(m_item);
    switch (mode) {
    case SwitchItem::Bit:
        m_bit->loadFromSwitch(m_item->bitOperation);
        m_writeAddress = m_item->bitOperation.address.sText;
        m_monitor->hideWordGroup();
        break;
    case SwitchItem::Word:
        m_word->load(m_item->wordOperation);
        m_writeAddress = m_item->wordOperation.address.sText;
        break;
    case SwitchItem::Screen:
        m_screen->load(m_item->screenOperation);
        break;
    case SwitchItem::Function:
        m_function->load(m_item->functionOperation);
        break;
    case SwitchItem::Indicator:
        m_monitor->loadFromItem(m_item);
        break;
    case SwitchItem::MultiState:
        m_multi->loadFromSwitch(m_item->multiState);
        // Replaces the 3 states functionChanged() has just set; a stored count of 8 gives 8.
        m_multi->on_SP_TotalNO_valueChanged(m_item->multiState.stateCount);
        break;
    default:
        break;
    }
    m_exterior->setSwitchType(mode);
    check_cloud->setChecked(m_item->cloudUpload);
    checkBox_autoLoad->setChecked(m_item->autoUpload != 0);
    groupBox_macro->setChecked(m_item->useMacro);
    if (m_item->useMacro) {
        btn_new->setEnabled(true);
        comboBox_macroIndex->setEnabled(true);
        m_macros.selectStored(m_item->macroName);
    }
    // An edited switch opens with its macro group locked. This has to follow functionChanged(),
    // which enables the group; a double click on it or a change to another pressable mode unlocks
    // it.
    groupBox_macro->setEnabled(false);
}

void SwitchDlg::replacePage(QWidget* page)
{
    if (m_current) {
        vLayout_function->removeWidget(m_current);
        m_current->hide();
        // The page is destroyed later, from the event loop, and the member of its kind (m_bit,
        // m_word and so on) isn't reset. Use these members only for the mode that is checked now.
        m_current->deleteLater();
        m_current = nullptr;
    }
    // Null, as Indicator passes it, leaves the area empty and m_current null, so the next mode
    // builds a fresh page.
    if (page) {
        vLayout_function->addWidget(page);
        m_current = page;
    }
    buttonsLastInTabOrder();
}

void SwitchDlg::buttonsLastInTabOrder()
{
    // A page made after the buttons joins the focus chain behind them; Tab
    // goes through the pages first.
    QWidget* last = previousInFocusChain();
    // The widget before the dialog in the focus ring is the last one in the chain. If buttons A
    // and B already end it, last is B: the first turn moves A behind B, the second B behind A, and
    // the box's order is kept.
    for (QAbstractButton* button : buttonBox->buttons()) {
        if (button != last)
            setTabOrder(last, button);
        last = button;
    }
}

void SwitchDlg::functionChanged(int mode)
{
    m_security->setTouchGroupsVisible(true);
    // The radio of the current mode is disabled so that it can't be clicked again. It is checked
    // before the page is swapped, because changeAddr() below reads mode() from the group.
    for (int id = 0; id < 6; ++id) {
        if (QAbstractButton* b = buttonGroup->button(id)) {
            b->setEnabled(id != mode);
            if (id == mode)
                b->setChecked(true);
        }
    }
    // True if the page on show already belongs to this mode; it is then kept along with its input.
    // Indicator is left out because it has no page.
    const bool same = (mode == 0 && m_current && m_current == m_bit)
        || (mode == 1 && m_current && m_current == m_word)
        || (mode == 2 && m_current && m_current == m_screen)
        || (mode == 3 && m_current && m_current == m_function)
        || (mode == 5 && m_current && m_current == m_multi);
    switch (mode) {
    case SwitchItem::Bit:
        m_monitor->enableMonitoring();
        m_monitor->hideWordGroup();
        if (!same) {
            m_bit = new BitWidget(this);
            replacePage(m_bit);
            connect(m_bit, &BitWidget::AddrChanged, this, &SwitchDlg::changeAddr);
            // The page got its starting address before the signal was connected, so that address
            // is passed on by hand.
            changeAddr(m_bit->addressText());
        }
        break;
    case SwitchItem::Word:
        m_monitor->disableMonitoring();
        if (m_new)
            m_monitor->on_groupBox_clicked(false);
        if (!same) {
            m_word = new WordWidget(this);
            replacePage(m_word);
            connect(m_word, &WordWidget::AddrChanged, this, &SwitchDlg::changeAddr);
            changeAddr(m_word->addressText());
        }
        break;
    case SwitchItem::Screen:
        if (!same) {
            m_screen = new ScreenWidget(this);
            replacePage(m_screen);
        }
        // Forgets the address of the former mode, which setMonitorAddr() would otherwise still
        // hand to the monitor page. The option to share the write address is disabled for the same
        // reason; changeAddr() enables it again.
        m_writeAddress.clear();
        m_monitor->enableMonitoring();
        m_monitor->hideWordGroup();
        m_monitor->setSameAddressDisabled(true);
        if (m_new) {
            m_monitor->setMonitorChecked(false);
            m_monitor->on_group_bit_clicked(false);
            m_monitor->on_groupBox_clicked(false);
        }
        break;
    case SwitchItem::Function:
        if (!same) {
            m_function = new FunctionWdiget(this);
            replacePage(m_function);
        }
        m_writeAddress.clear();
        m_monitor->disableMonitoring();
        if (m_new) {
            m_monitor->setMonitorChecked(false);
            m_monitor->on_groupBox_clicked(false);
        }
        break;
    case SwitchItem::Indicator:
        replacePage(nullptr);
        m_monitor->enableMonitoring();
        m_monitor->showWordGroup();
        m_monitor->setSameAddressDisabled(true);
        // With no operation page left, the settings of an indicator are on the monitor tab, so
        // that tab is brought forward.
        tabWidget->setCurrentWidget(m_monitor);
        break;
    case SwitchItem::MultiState:
        if (!same) {
            m_multi = new QMStateBtn(this);
            replacePage(m_multi);
            connect(m_multi, &QMStateBtn::StatusCountChanged, m_exterior,
                &ExteriorWidget::slotStatusCountChanged);
        }
        m_writeAddress.clear();
        m_monitor->disableMonitoring();
        // Starts with 3 states. The call comes after the connect, so a count change it raises
        // reaches the appearance page.
        m_multi->on_SP_TotalNO_valueChanged(3);
        break;
    default:
        break;
    }
    // An indicator isn't pressed, so touch permissions and the macro don't apply. Its branch also
    // unchecks the macro: going from Bit to Indicator and back leaves the macro off until it is
    // checked again.
    if (mode != SwitchItem::Indicator) {
        m_security->setTouchEnabled(true);
        m_security->setPressVisible(true);
        groupBox_macro->setEnabled(true);
    } else {
        m_security->setTouchEnabled(false);
        m_security->setTouchVisible(false);
        m_security->setPressVisible(false);
        groupBox_macro->setChecked(false);
        groupBox_macro->setEnabled(false);
    }
    m_exterior->setSwitchType(mode);
    m_monitor->setSwitchType(mode);
}

void SwitchDlg::changeAddr(const QString& t)
{
    m_writeAddress = t;
    const int mode = this->mode();
    // Only the bit and word pages feed an address to the monitor page, and its address kind is set
    // before the address itself.
    if (mode == 0 || mode == 1)
        m_monitor->setBitAddressKind(mode);
    m_monitor->followWriteAddress(t);
    m_monitor->setSameAddressDisabled(false);
}

// Runs when the monitor page signals its same-address check; the argument isn't needed, since the
// last write address is kept in m_writeAddress.
void SwitchDlg::setMonitorAddr(int)
{
    const int mode = this->mode();
    if (mode == 0 || mode == 1)
        m_monitor->setBitAddressKind(mode);
    m_monitor->followWriteAddress(m_writeAddress);
}

// The pages refuse with their own messages; the dialog adds none. A
// checked macro group without a macro keeps an empty name, which the
// compile's script check reports.
void SwitchDlg::accept()
{
    // Each refusal returns before QDialog::accept(), so the dialog stays open with m_item partly
    // written. The next OK writes all pages again. The setters called here also set m_item->mode,
    // which the monitor step below relies on.
    switch (mode()) {
    case SwitchItem::Bit:
        if (!m_bit || !m_bit->saveToSwitch())
            return;
        m_item->setBitOperation(m_bit->record());
        break;
    case SwitchItem::Word:
        if (!m_word || !m_word->save())
            return;
        m_item->setWordOperation(m_word->record());
        break;
    case SwitchItem::Screen:
        m_screen->save();
        m_item->setScreenOperation(m_screen->record());
        break;
    case SwitchItem::Function:
        m_function->save();
        m_item->setFunctionOperation(m_function->record());
        break;
    case SwitchItem::Indicator:
        m_item->setIndicatorMode();
        break;
    case SwitchItem::MultiState:
        if (!m_multi || !m_multi->saveToSwitch())
            return;
        m_item->setMultiState(m_multi->record());
        break;
    default:
        break;
    }
    m_item->cloudUpload = check_cloud->isChecked();
    m_item->useMacro = groupBox_macro->isChecked();
    m_item->autoUpload = checkBox_autoLoad->isChecked() ? 1 : 0;
    // With the macro off, the name and entry already in the item stay as they were; useMacro alone
    // decides.
    if (m_item->useMacro) {
        m_item->macroName = m_macros.chosen();
        m_item->macroEntry = QStringLiteral("MACRO_MAIN");
    }
    if (!m_monitor->save())
        return;
    StateMonitorAttr monitor = m_monitor->record();
    // A multi-state switch shows its own word, not a monitor.
    if (m_item->mode == SwitchItem::MultiState) {
        monitor.monitorMode = 0;
        // setStateMonitor() replaces the whole record, including the count setMultiState() put
        // there. Copying it again keeps both counts equal, for example 5 and 5.
        monitor.stateCount = m_item->multiState.stateCount;
    }
    m_item->setStateMonitor(monitor);
    // The appearance fields are read only once the page has passed its check.
    if (!m_exterior->check())
        return;
    m_item->setAppearance(m_exterior->m_b3D, m_exterior->m_bTrans, m_exterior->m_bSameLanguage,
        m_exterior->m_bPress, m_exterior->m_texts, m_exterior->m_pictures);
    m_item->languageCount = m_exterior->languageCount();
    if (!m_security->save())
        return;
    m_item->setSecurityProperty(m_security->record());
    // Placed after the last page that can refuse, so a refused OK counts no pictures.
    m_exterior->countChosenPictures();
    // The control shows what it showed before, as the editor's selectors
    // have it, not the page the dialog ended on.
    m_item->showAsBefore();
    QDialog::accept();
}

void SwitchDlg::on_add_macro()
{
    m_macros.addMacro(this);
}

void SwitchDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Mouse events on a disabled group pass to its parents, which is how the double click arrives
    // here. The position is mapped from dialog to group coordinates. Indicator is excluded because
    // functionChanged() locks the group for it.
    if (!groupBox_macro->isEnabled() && mode() != SwitchItem::Indicator) {
        const QPoint at = groupBox_macro->mapFrom(this, event->pos());
        if (groupBox_macro->rect().contains(at))
            groupBox_macro->setEnabled(true);
    }
    QDialog::mouseDoubleClickEvent(event);
}
