// The basic page of the data display dialog.
#include "controls/datadisplay/qvaluebasedlg.h"

#include "base/doublevalidator.h"
#include "base/numberpatternvalidator.h"
#include "base/prompter.h"
#include "controls/common/macropicker.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/datatypes.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("QValueBaseDlg");

namespace {

// Without an editor host or project settings this answers false, so the GB2312 choice is withheld
// rather than offered on a guess.
bool modelAllowsGb2312()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s && editorHost()->panelModel(s->sPanelModel).bgb2312;
}

// The model key of the connection an address goes through, as fixDataTypeForPlc needs it. An empty
// key stands for no link port, no settings, a port number past the list, or a connection name that
// no protocol on the port carries.
QString modelKeyOf(const AddrInfo& a)
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    if (a.nSource == 0 || !s || a.nSource > s->vLinkPorts.size())
        return QString();
    QString model;
    // nSource counts link ports from 1, with 0 for none, so port 1 is entry 0 of the list. The
    // loop runs on after a match, so of two protocols with the same name the later one gives the
    // model.
    for (const auto& protocol : s->vLinkPorts.at(a.nSource - 1).vProtocols) {
        if (protocol.sName == a.sConnection)
            model = protocol.sModel;
    }
    return model;
}

void showWidgets(std::initializer_list<QWidget*> widgets, bool visible)
{
    for (QWidget* w : widgets)
        w->setVisible(visible);
}

} // namespace

QValueBaseDlg::QValueBaseDlg(QWidget* parent, QValueShowDlg* display)
    : QWidget(parent)
    , showPage(display)
{
    // The widgets have to exist before anything below sets or reads them.
    buildForm();
    // In spite of its name, m_dateInputBtn is the button of the numeric mode; m_timeInputBtn is
    // the one for date and time.
    m_dateInputBtn->setChecked(true);
    m_DateckBox->setChecked(true);
    showWidgets({ m_DateTimegroupBox, m_HtoLCkBox, comboBox_Code, label_code }, false);
    const QString defaultText = QStringLiteral("LW0");
    for (QLineEdit* e : { Monitor_Address, Offset_Address, m_offsetAddress_2, m_MaxLimitlineEdit,
             m_MinLimitlineEdit })
        e->setText(defaultText);
    for (AddrInfo* a : { &monitorAddr, &offsetAddr, &minLimitAddr, &maxLimitAddr })
        a->setDefault(true);
    // Called by hand because the slots are not connected yet; it leaves the constant limit fields
    // showing and hides the address ones that share their place.
    on_m_LimitSourcecbBox_currentIndexChanged(0);
    // One number: a sign only in front, one point at most, so a text such as
    // "1.2.3" (which the compile would read as 0) cannot be typed.
    // Its limits are those a record's double holds to the last digit:
    // fifteen digits, six of them after the point.
    const auto* numbers
        = new NumberPatternValidator(QRegularExpression(QStringLiteral("-?[0-9]*(\\.[0-9]*)?")),
            -999999999.999999, 999999999.999999, 6, this);
    for (QLineEdit* e : { m_GainBox, m_OffsetBox }) {
        e->setValidator(numbers);
        e->setMaxLength(20);
        e->setToolTip(text("Valid character:0-9.-", "有效字符:0-9.-"));
    }
    m_GainBox->setText(QStringLiteral("1"));
    m_OffsetBox->setText(QStringLiteral("0"));
    m_macros.attach(m_MacroCmBox);
    m_macros.refill();
    updateDateTimeSample();
    // Slots named on_<object>_<signal> are tied to widgets by object name, so a widget's name and
    // its slot's name have to change together. Connecting after the initial values are set keeps
    // those from running the slots.
    QMetaObject::connectSlotsByName(this);
    ScaledForm::hook(this);
}

// From the top: the mode buttons over a line; the data type, monitor,
// offset, check and input address rows, each with its option at the right;
// the input range (type, minimum, maximum) and scale groups side by side;
// the macro group. The date
// and time group takes the place of the five rows, which it hides.
void QValueBaseDlg::buildForm()
{
    setObjectName(QStringLiteral("QValueBaseDlg"));
    resize(538, 746);
    m_dateInputBtn = place<QRadioButton>(this, "m_dateInputBtn", 10, 10, 170, 22);
    m_dateInputBtn->setText(ui("数值输入/显示"));
    m_asciiInputBtn = place<QRadioButton>(this, "m_asciiInputBtn", 190, 10, 170, 22);
    m_asciiInputBtn->setText(ui("ASCII输入/显示"));
    m_timeInputBtn = place<QRadioButton>(this, "m_timeInputBtn", 370, 10, 160, 22);
    m_timeInputBtn->setText(ui("日期/时间显示"));
    auto* line = place<QFrame>(this, "line_value", 10, 36, 518, 3);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    m_DataTypelabel = label(this, "m_DataTypelabel", 10, 46, 110, 22, ui("数据类型："));
    m_DataTypefontCmbBox = place<QComboBox>(this, "m_DataTypefontCmbBox", 120, 46, 194, 22);
    m_DataTypefontCmbBox->setMaxVisibleItems(12);
    // The entries are added in code order, so the combo's index is the data type code, and the
    // rest of the page uses the two interchangeably. Sorting or filtering the list would change
    // what is stored.
    for (int code = 0; code < DataTypes::kCount; ++code)
        m_DataTypefontCmbBox->addItem(ui(DataTypes::find(code)->chinese));
    check_cloud = place<QCheckBox>(this, "check_cloud", 330, 46, 190, 22);
    check_cloud->setText(ui("自动换行"));

    m_MonitorAddresslabel = label(this, "m_MonitorAddresslabel", 10, 76, 110, 22, ui("监控地址："));
    Monitor_Address = place<QLineEdit>(this, "Monitor_Address", 120, 76, 170, 22);
    Monitor_Address_EntryBtn = addressButton(this, "Monitor_Address_EntryBtn", 292, 76, 22, 22);
    m_HtoLCkBox = place<QCheckBox>(this, "m_HtoLCkBox", 330, 76, 190, 22);
    m_HtoLCkBox->setText(ui("高低字节互换"));

    m_OffsetBoxCkBox = place<QCheckBox>(this, "m_OffsetBoxCkBox", 10, 106, 110, 22);
    m_OffsetBoxCkBox->setText(ui("偏移地址："));
    Offset_Address = place<QLineEdit>(this, "Offset_Address", 120, 106, 170, 22);
    Offset_Address_EntryBtn = addressButton(this, "Offset_Address_EntryBtn", 292, 106, 22, 22);
    // The offset field and its button stay hidden until the offset box is ticked.
    Offset_Address->setVisible(false);
    Offset_Address_EntryBtn->setVisible(false);
    showAddrBox = place<QCheckBox>(this, "showAddrBox", 330, 106, 190, 22);
    showAddrBox->setText(ui("显示监控地址"));

    m_AllowInputckBox = place<QCheckBox>(this, "m_AllowInputckBox", 10, 136, 110, 22);
    m_AllowInputckBox->setText(ui("允许输入"));
    checkBox_2 = place<QCheckBox>(this, "checkBox_2", 125, 136, 175, 22);
    checkBox_2->setText(ui("与监视地址相同"));
    m_secretCkBox = place<QCheckBox>(this, "m_secretCkBox", 305, 136, 95, 22);
    m_secretCkBox->setText(ui("密码"));
    showInputFlag = place<QCheckBox>(this, "showInputFlag", 400, 136, 135, 22);
    showInputFlag->setText(ui("是否显示输入标志"));

    label_16 = label(this, "label_16", 10, 166, 110, 22, ui("输入地址："));
    m_offsetAddress_2 = place<QLineEdit>(this, "m_offsetAddress_2", 120, 166, 170, 22);
    Offset_Address_EntryBtn_2 = addressButton(this, "Offset_Address_EntryBtn_2", 292, 166, 22, 22);
    label_code = label(this, "label_code", 320, 166, 110, 22, ui("编码方式："));
    label_code->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    comboBox_Code = place<QComboBox>(this, "comboBox_Code", 435, 166, 95, 22);
    comboBox_Code->addItems({ "ASCII", "GB2312" });

    m_AllowInputgroupBox = place<QGroupBox>(this, "m_AllowInputgroupBox", 10, 199, 300, 110);
    m_AllowInputgroupBox->setTitle(ui("数值输入范围"));
    label(m_AllowInputgroupBox, "label_18", 10, 22, 90, 22, ui("范围类型："));
    m_LimitSourcecbBox
        = place<QComboBox>(m_AllowInputgroupBox, "m_LimitSourcecbBox", 100, 22, 100, 22);
    // Index 0 is a constant and 1 an address; this is the number kept in nInputRangeSource, so the
    // order matters to saved records.
    fill(m_LimitSourcecbBox, ui({ "常量", "地址" }));
    label(m_AllowInputgroupBox, "label_17", 10, 52, 90, 22, ui("最 小 值："));
    // The constant field and the address field with its button lie on the same spot;
    // on_m_LimitSourcecbBox_currentIndexChanged shows one and hides the other.
    m_MinLimitspBox = place<QLineEdit>(m_AllowInputgroupBox, "m_MinLimitspBox", 100, 52, 180, 22);
    m_MinLimitlineEdit
        = place<QLineEdit>(m_AllowInputgroupBox, "m_MinLimitlineEdit", 100, 52, 156, 22);
    m_MinLimitAddress_EntryBtn
        = addressButton(m_AllowInputgroupBox, "m_MinLimitAddress_EntryBtn", 258, 52, 22, 22);
    label(m_AllowInputgroupBox, "label_4", 10, 82, 90, 22, ui("最 大 值："));
    m_MaxLimitspBox = place<QLineEdit>(m_AllowInputgroupBox, "m_MaxLimitspBox", 100, 82, 180, 22);
    m_MaxLimitlineEdit
        = place<QLineEdit>(m_AllowInputgroupBox, "m_MaxLimitlineEdit", 100, 82, 156, 22);
    m_MaxLimitAddress_EntryBtn
        = addressButton(m_AllowInputgroupBox, "m_MaxLimitAddress_EntryBtn", 258, 82, 22, 22);

    m_scalGroupBox = place<QGroupBox>(this, "m_scalGroupBox", 320, 199, 208, 110);
    m_scalGroupBox->setTitle(ui("缩放设置"));
    // The check mark in the group's title is the scale switch itself: it is saved as bScale, and
    // Qt disables the gain and offset fields while it is off.
    m_scalGroupBox->setCheckable(true);
    m_scalGroupBox->setChecked(false);
    label(m_scalGroupBox, "label_gain", 10, 30, 70, 22, ui("增  益："));
    m_GainBox = place<QLineEdit>(m_scalGroupBox, "m_GainBox", 80, 30, 110, 22);
    label(m_scalGroupBox, "label_offset", 10, 70, 70, 22, ui("偏移量："));
    m_OffsetBox = place<QLineEdit>(m_scalGroupBox, "m_OffsetBox", 80, 70, 110, 22);

    // This group overlaps the rows from the data type down to the input address, so showKind has
    // to keep one of the two hidden.
    m_DateTimegroupBox = place<QGroupBox>(this, "m_DateTimegroupBox", 10, 44, 340, 131);
    m_DateTimegroupBox->setTitle(ui("监控日期/时间"));
    m_DateckBox = place<QCheckBox>(m_DateTimegroupBox, "m_DateckBox", 10, 22, 70, 22);
    m_DateckBox->setText(ui("日期"));
    m_DatecbBox = place<QComboBox>(m_DateTimegroupBox, "m_DatecbBox", 90, 22, 150, 22);
    // The position in this list is what nDateFormat refers to, and likewise nTimeFormat for the
    // time list below; new formats belong at the end.
    m_DatecbBox->addItems({ "YYYY/MM/DD", "YYYY.MM.DD", "YYYY-MM-DD", "MM/DD/YYYY", "MM.DD.YYYY",
        "MM-DD-YYYY", "DD/MM/YYYY", "DD.MM.YYYY", "DD-MM-YYYY" });
    m_WeekckBox = place<QCheckBox>(m_DateTimegroupBox, "m_WeekckBox", 10, 50, 70, 22);
    m_WeekckBox->setText(ui("星期"));
    m_TimeckBox = place<QCheckBox>(m_DateTimegroupBox, "m_TimeckBox", 10, 78, 70, 22);
    m_TimeckBox->setText(ui("时间"));
    m_TimecbBox = place<QComboBox>(m_DateTimegroupBox, "m_TimecbBox", 90, 78, 150, 22);
    m_TimecbBox->addItems({ "HH:MM", "HH:MM:SS", "HH-MM", "HH-MM-SS" });
    label(m_DateTimegroupBox, "label_15", 10, 104, 70, 22, ui("预览："));
    m_ShowlineEdit = place<QLineEdit>(m_DateTimegroupBox, "m_ShowlineEdit", 90, 104, 240, 22);
    m_ShowlineEdit->setReadOnly(true);
    m_ShowlineEdit->setStyleSheet(QStringLiteral("background-color: rgb(255, 170, 0);"));

    m_UseMacroCkkgroupBox = place<QGroupBox>(this, "m_UseMacroCkkgroupBox", 20, 314, 500, 60);
    m_UseMacroCkkgroupBox->setTitle(ui("宏指令"));
    m_UseMacroCkkgroupBox->setCheckable(true);
    m_UseMacroCkkgroupBox->setChecked(false);
    label(m_UseMacroCkkgroupBox, "label_12", 10, 26, 90, 22, ui("使用宏："));
    m_MacroCmBox = place<QComboBox>(m_UseMacroCkkgroupBox, "m_MacroCmBox", 100, 26, 240, 22);
    auto* write = place<QPushButton>(m_UseMacroCkkgroupBox, "btn_new", 360, 24, 110, 26);
    write->setText(ui("写宏"));
    btn_new = write;
}

// The mode in use is read from the mode buttons: showKind disables the button of the current mode
// and enables the other two. A disabled ASCII button gives 1, a disabled date and time button 2,
// and anything else 0, which is also the answer before showKind has first run.
int QValueBaseDlg::currentKind() const
{
    if (!m_asciiInputBtn->isEnabled())
        return 1;
    if (!m_timeInputBtn->isEnabled())
        return 2;
    return 0;
}

bool QValueBaseDlg::isInputAllowed() const
{
    return m_AllowInputckBox->isChecked();
}

bool QValueBaseDlg::isShowInputMark() const
{
    return showInputFlag->isChecked();
}

// A date and time display has no address to show, so the box's own state does not count in that
// mode. loadItem writes this result back into the box.
bool QValueBaseDlg::isShowAddress() const
{
    return showAddrBox->isChecked() && !m_timeInputBtn->isChecked();
}

bool QValueBaseDlg::isMasked() const
{
    return m_secretCkBox->isChecked();
}

QString QValueBaseDlg::sampleText() const
{
    return m_ShowlineEdit->text();
}

// The monitored address without its connection. A resolved address is put together from its area
// and number; otherwise the typed text is used, less a bracketed prefix.
QString QValueBaseDlg::previewAddressText() const
{
    if (monitorAddr.nSource != 0)
        return monitorAddr.sArea + monitorAddr.sNumber;
    const QString t = Monitor_Address->text();
    if (t.contains(QLatin1Char('[')) || t.contains(QLatin1Char(']'))) {
        // The pattern takes what follows the last closing bracket: "[Link]D100" gives "D100". A
        // text that ends in the bracket has nothing after it and gives an empty string, while one
        // with an opening bracket alone comes back whole.
        const auto m = QRegularExpression(QStringLiteral("([^\\]]+)$")).match(t);
        return m.hasMatch() ? m.captured(1) : QString();
    }
    return t;
}

// The number base in which the limit fields are read. No selection, or a type whose base is 0
// because it sets no limits, counts as base 10.
int QValueBaseDlg::base() const
{
    const DataTypes::Info* t = DataTypes::find(m_DataTypefontCmbBox->currentIndex());
    return t && t->base ? t->base : 10;
}

// Asks for the preview as an input field if input is allowed and its mark is shown, and as plain
// text otherwise.
void QValueBaseDlg::requestValueText()
{
    emit onDrawSence(m_AllowInputckBox->isChecked() && showInputFlag->isChecked()
            ? QStringLiteral("Input")
            : QStringLiteral("Text"));
}

// Turns the page to one mode: 0 numeric, 1 ASCII, 2 date and time. It first shows and hides the
// rows, then marks the mode through the buttons, and last emits the signals and runs the slots
// that depend on the mode. It is called for clicks on the mode buttons and by loadItem, since
// setChecked on a button does not emit clicked.
void QValueBaseDlg::showKind(int k)
{
    const bool numeric = k == 0;
    const bool ascii = k == 1;
    const bool date = k == 2;
    showWidgets({ m_MonitorAddresslabel, Monitor_Address, Monitor_Address_EntryBtn,
                    m_AllowInputckBox, showAddrBox, showInputFlag, checkBox_2, label_16,
                    m_offsetAddress_2, Offset_Address_EntryBtn_2, m_OffsetBoxCkBox, m_secretCkBox },
        !date);
    // The offset field needs both a mode that has addresses and its box ticked, so it cannot go in
    // the list above.
    showWidgets(
        { Offset_Address, Offset_Address_EntryBtn }, !date && m_OffsetBoxCkBox->isChecked());
    showWidgets(
        { m_DataTypelabel, m_DataTypefontCmbBox, m_scalGroupBox, m_AllowInputgroupBox }, numeric);
    showWidgets({ m_HtoLCkBox, check_cloud }, ascii);
    const bool gb2312 = ascii && modelAllowsGb2312();
    showWidgets({ label_code, comboBox_Code }, gb2312);
    // A panel model without GB2312 hides the code combo, so a GB2312 choice left in it is put back
    // to ASCII; otherwise saveAscii would store a choice the user cannot see.
    if (ascii && !gb2312)
        comboBox_Code->setCurrentIndex(0);
    m_DateTimegroupBox->setVisible(date);
    m_UseMacroCkkgroupBox->setVisible(!date);
    if (!date) {
        // ASCII mode hides the range and scale groups, so the macro group moves up 40 units, from
        // 314 to 274, to close the gap.
        QRect g = numeric ? QRect(20, 314, 500, 60) : QRect(10, 274, 500, 60);
        ScaledForm::place(m_UseMacroCkkgroupBox, g);
        // loadItem disables this group again after showKind when it fills in a stored numeric or
        // ASCII control.
        m_UseMacroCkkgroupBox->setEnabled(true);
        m_offsetAddress_2->setEnabled(!checkBox_2->isChecked());
        Offset_Address_EntryBtn_2->setEnabled(!checkBox_2->isChecked());
        m_secretCkBox->setEnabled(m_AllowInputckBox->isChecked());
    }
    // These three lines are what currentKind reads, so they have to come before the slots called
    // below; on_m_AllowInputckBox_clicked would otherwise act for the previous mode.
    m_dateInputBtn->setEnabled(!numeric);
    m_asciiInputBtn->setEnabled(!ascii);
    m_timeInputBtn->setEnabled(!date);
    if (numeric) {
        emit setTimePara(false);
        emit onTabWightSwitch(0);
        // While a control is being loaded the type is not applied here, because loadItem sets the
        // stored type later and applies it then.
        if (loaded)
            on_m_DataTypefontCmbBox_currentIndexChanged(m_DataTypefontCmbBox->currentIndex());
        on_m_AllowInputckBox_clicked(m_AllowInputckBox->isChecked());
        on_showAddrBox_clicked(showAddrBox->isChecked());
        on_showInputFlag_clicked(showInputFlag->isChecked());
    } else if (ascii) {
        // Index 1 is GB2312, the same test as in on_comboBox_Code_currentIndexChanged, so a change
        // of mode and a change of code send the same value.
        emit setTimePara(comboBox_Code->currentIndex() == 1);
        // A text may be 1 to 256 long, whatever the data type combo holds.
        emit setDataLength(1, 256, loaded, true);
        emit onTabWightSwitch(1);
        on_m_AllowInputckBox_clicked(m_AllowInputckBox->isChecked());
        on_showAddrBox_clicked(showAddrBox->isChecked());
    } else {
        emit setTimePara(true);
        emit onTabWightSwitch(2);
        on_m_AllowInputckBox_clicked(m_AllowInputckBox->isChecked());
    }
}

void QValueBaseDlg::on_m_dateInputBtn_clicked()
{
    showKind(0);
}

void QValueBaseDlg::on_m_asciiInputBtn_clicked()
{
    showKind(1);
}

void QValueBaseDlg::on_m_timeInputBtn_clicked()
{
    showKind(2);
}

// Enables or disables everything that depends on input being allowed. It is run by a click, by
// showKind and by loadItem, and loaded tells a user's change from the filling of the page.
void QValueBaseDlg::on_m_AllowInputckBox_clicked(bool allow)
{
    emit getInputState(allow, showInputFlag->isChecked());
    if (!allow) {
        emit onDrawSence(QStringLiteral("Text"));
        m_AllowInputgroupBox->setEnabled(false);
        m_secretCkBox->setEnabled(false);
        // setChecked does not emit clicked, so on_checkBox_2_clicked does not run and the input
        // address field and button have to be disabled here as well.
        checkBox_2->setChecked(false);
        checkBox_2->setEnabled(false);
        m_offsetAddress_2->setEnabled(false);
        Offset_Address_EntryBtn_2->setEnabled(false);
        return;
    }
    requestValueText();
    // The limits belong to the numeric mode, so the group is left as it was in the others.
    if (currentKind() == 0)
        m_AllowInputgroupBox->setEnabled(true);
    checkBox_2->setEnabled(true);
    // On a loaded page, allowing input starts from the monitored address: the box is ticked and
    // the address copied over whatever the input field held. Changing to another mode with input
    // allowed comes through here too. While loading, the box keeps its state and just decides
    // whether the field can be edited.
    if (loaded) {
        checkBox_2->setChecked(true);
        m_offsetAddress_2->setEnabled(false);
        Offset_Address_EntryBtn_2->setEnabled(false);
        m_offsetAddress_2->setText(Monitor_Address->text());
    } else {
        m_offsetAddress_2->setEnabled(!checkBox_2->isChecked());
        Offset_Address_EntryBtn_2->setEnabled(!checkBox_2->isChecked());
    }
    m_secretCkBox->setEnabled(currentKind() != 2);
}

// Unlike clicked, stateChanged also fires when code sets the box, so the loaded test keeps
// loadItem's own changes from switching the tab.
void QValueBaseDlg::on_m_AllowInputckBox_stateChanged(int)
{
    if (loaded)
        emit onTabWightSwitch(currentKind());
}

// Ticking copies the monitored address at once, and on_Monitor_Address_textChanged keeps the copy
// up to date. Unticking leaves the copied text in place as a start for editing.
void QValueBaseDlg::on_checkBox_2_clicked(bool same)
{
    m_offsetAddress_2->setEnabled(!same);
    Offset_Address_EntryBtn_2->setEnabled(!same);
    if (same)
        m_offsetAddress_2->setText(Monitor_Address->text());
}

void QValueBaseDlg::on_Monitor_Address_textChanged(const QString& t)
{
    if (checkBox_2->isChecked())
        m_offsetAddress_2->setText(t);
    if (showAddrBox->isChecked())
        requestValueText();
    if (kind == 0) {
        // The type is chosen from monitorAddr and not from the text t, so the address member has
        // to be set before the text for the right area to count. Setting the combo runs its own
        // slot, which applies the wider type's range.
        const int code = fixDataTypeForPlc(m_DataTypefontCmbBox->currentIndex());
        if (code != m_DataTypefontCmbBox->currentIndex())
            m_DataTypefontCmbBox->setCurrentIndex(code);
    }
}

void QValueBaseDlg::on_showAddrBox_clicked(bool)
{
    if (!m_AllowInputckBox->isChecked())
        emit onDrawSence(QStringLiteral("Text"));
    else
        requestValueText();
}

void QValueBaseDlg::on_showInputFlag_clicked(bool show)
{
    emit getInputState(m_AllowInputckBox->isChecked(), show);
    emit onDrawSence(
        show && m_AllowInputckBox->isChecked() ? QStringLiteral("Input") : QStringLiteral("Text"));
}

void QValueBaseDlg::on_m_secretCkBox_clicked(bool)
{
    emit onDrawSence(QStringLiteral("Text"));
}

// setChecked on the box does not lead here, which is why loadItem calls this itself after
// restoring the box.
void QValueBaseDlg::on_m_OffsetBoxCkBox_clicked(bool on)
{
    Offset_Address->setVisible(on);
    Offset_Address_EntryBtn->setVisible(on);
}

// Index 1 shows the address fields; any other index, including -1 for no selection, shows the
// constant ones.
void QValueBaseDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    const bool addresses = index == 1;
    showWidgets({ m_MaxLimitlineEdit, m_MinLimitlineEdit, m_MaxLimitAddress_EntryBtn,
                    m_MinLimitAddress_EntryBtn },
        addresses);
    showWidgets({ m_MaxLimitspBox, m_MinLimitspBox }, !addresses);
}

// Gives the type that fits the area of the monitored address. In the 32-bit areas code 3 becomes
// 9, for example, while a type without a wider twin comes back unchanged. Both the address and the
// connection's model have a say, so the result can change when either does.
int QValueBaseDlg::fixDataTypeForPlc(int code) const
{
    return DataTypes::widenForPlc(modelKeyOf(monitorAddr), monitorAddr.sArea, code);
}

// Applies a newly chosen type: its digit count, its range, and the copy of the code on the display
// page.
void QValueBaseDlg::on_m_DataTypefontCmbBox_currentIndexChanged(int code)
{
    if (kind == 0) {
        const int wide = fixDataTypeForPlc(code);
        // Setting the combo runs this slot again with the wide type, so this first pass stops. The
        // second pass goes through because the wide types have no twin of their own: 3 becomes 9,
        // and 9 stays 9.
        if (wide != code) {
            m_DataTypefontCmbBox->setCurrentIndex(wide);
            return;
        }
    }
    // Before the page is loaded nothing is applied, so stored values are not overwritten halfway.
    // Codes 12 and 13 and an empty selection (-1) leave the digit count, the limits and the
    // display page as they are.
    if (!loaded || code > 11 || code < 0)
        return;
    showPage->dataType = code;
    const DataTypes::Info* t = DataTypes::find(code);
    totalDigits = t->digits;
    // The slot can also run outside the numeric mode, since loadItem selects the stored type for a
    // text as well; the length then goes up to 10 instead of the type's digit count.
    emit setDataLength(1, currentKind() == 0 ? t->digits : 10, loaded, DataTypes::isDecimal(code));
    applyDataTypeRange(code);
}

// The limits a type allows, in its own base, on both pages.
void QValueBaseDlg::applyDataTypeRange(int code)
{
    // The code has to be a known one, because the result is used without a null test; the calling
    // slot has already held it to 0 to 11.
    const DataTypes::Info* t = DataTypes::find(code);
    // The four limit fields take only numbers of the type: a letter or a
    // value beyond its range is refused at the key instead of reading as 0.
    if (!m_limitValidator) {
        // One validator is made on first use, owned by this page, and shared by the four fields.
        // Later types just change its base and range, which then hold for all four together.
        m_limitValidator = new DoubleValidator(this);
        m_limitValidator->setNotation(QDoubleValidator::StandardNotation);
    }
    m_limitValidator->setBase(t->base);
    // Whole-number types allow no digits after the point, the others up to four, however many
    // decimals the type itself lists.
    m_limitValidator->setRange(t->lowest, t->highest, t->decimals == 0 ? 0 : 4);
    for (QLineEdit* e : { m_MaxLimitspBox, m_MinLimitspBox, showPage->m_nLowerNumberspBox,
             showPage->m_nHightNumberspBox })
        e->setValidator(m_limitValidator);
    // A validator checks typing and does not correct a text already in a field, so the limits of
    // the previous type are replaced here.
    setDatadefault(totalDigits, true);
    // setDatadefault writes the minimum for base 10 alone, so in another base a decimal minimum
    // such as "-9999" would stay behind without this line.
    if (t->base != 10)
        m_MinLimitspBox->setText(QStringLiteral("0"));
    // The display page gets the full range of the type, while the limits on this page are also
    // held to the digit count.
    showPage->m_nLowerNumberspBox->setText(DataTypes::limitText(t->lowest, t->base));
    showPage->m_nHightNumberspBox->setText(DataTypes::limitText(t->highest, t->base));
}

// Keeps the digit count and fits the limits to it. With setLimits the limits are written anew;
// without it, a maximum the user typed is kept as long as it is not longer than the digits.
void QValueBaseDlg::setDatadefault(int digits, bool setLimits)
{
    totalDigits = digits;
    const int code = m_DataTypefontCmbBox->currentIndex();
    const DataTypes::Info* t = DataTypes::find(code);
    // The count is kept even for a type without a base, but the limit fields are left alone.
    if (!t || t->base == 0)
        return;
    const DataTypes::Limits limits = DataTypes::defaultLimits(code, digits);
    if (setLimits) {
        m_MaxLimitspBox->setText(limits.maximum);
        // Other bases have the minimum 0, which applyDataTypeRange writes itself.
        if (t->base == 10)
            m_MinLimitspBox->setText(limits.minimum);
    } else if (m_MaxLimitspBox->text().size() > digits) {
        m_MaxLimitspBox->setText(limits.maximum);
    }
}

void QValueBaseDlg::on_comboBox_Code_currentIndexChanged(int index)
{
    emit setTimePara(index == 1);
}

// Builds the sample from the ticked parts: with all three and the first formats it is "YYYY/MM/DD
// (Mon) HH:MM". The week day is a fixed sample. The time brings its own leading space, so alone it
// reads " HH:MM".
void QValueBaseDlg::updateDateTimeSample()
{
    QString s;
    if (m_DateckBox->isChecked())
        s += m_DatecbBox->currentText();
    if (m_WeekckBox->isChecked()) {
        if (m_DateckBox->isChecked())
            s += QLatin1Char(' ');
        s += QStringLiteral("(Mon)");
    }
    if (m_TimeckBox->isChecked())
        s += QLatin1Char(' ') + m_TimecbBox->currentText();
    m_ShowlineEdit->setText(s);
    // While the page is being filled the sample changes without asking for a redraw.
    if (loaded)
        emit onDrawSence(QStringLiteral("Text"));
}

void QValueBaseDlg::on_m_DatecbBox_currentIndexChanged(int)
{
    updateDateTimeSample();
}

void QValueBaseDlg::on_m_TimecbBox_currentIndexChanged(int)
{
    updateDateTimeSample();
}

// Keeps at least one of date, week day and time on. Qt has already changed the box when clicked
// arrives, so the three states read here include the click.
void QValueBaseDlg::dateTimeBoxClicked(
    QCheckBox* box, bool checked, const char* titleEn, const char* titleZh)
{
    if (checked || m_DateckBox->isChecked() || m_WeekckBox->isChecked()
        || m_TimeckBox->isChecked()) {
        updateDateTimeSample();
        return;
    }
    Prompter::information(this, text("Cannot hide all times and weeks", "不能隐藏所有时间和星期"),
        text(titleEn, titleZh));
    // The click is undone by ticking the box again. That emits no clicked, so the question does
    // not come up twice, and the sample needs no update because it was not changed.
    box->setChecked(true);
}

void QValueBaseDlg::on_m_DateckBox_clicked(bool checked)
{
    dateTimeBoxClicked(m_DateckBox, checked, "PanelWeft", "PanelWeft");
}

void QValueBaseDlg::on_m_WeekckBox_clicked(bool checked)
{
    dateTimeBoxClicked(m_WeekckBox, checked, "Date/time display", "日期/时间显示");
}

void QValueBaseDlg::on_m_TimeckBox_clicked(bool checked)
{
    dateTimeBoxClicked(m_TimeckBox, checked, "Date/time display", "日期/时间显示");
}

void QValueBaseDlg::on_Monitor_Address_EntryBtn_clicked()
{
    enterAddress(this, monitorAddr, Monitor_Address, 1);
}

void QValueBaseDlg::on_Offset_Address_EntryBtn_2_clicked()
{
    enterAddress(this, monitorAddr, m_offsetAddress_2, 1);
}

void QValueBaseDlg::on_Offset_Address_EntryBtn_clicked()
{
    enterAddress(this, offsetAddr, Offset_Address, 1);
}

void QValueBaseDlg::on_m_MaxLimitAddress_EntryBtn_clicked()
{
    enterAddress(this, maxLimitAddr, m_MaxLimitlineEdit, 1);
}

void QValueBaseDlg::on_m_MinLimitAddress_EntryBtn_clicked()
{
    enterAddress(this, minLimitAddr, m_MinLimitlineEdit, 1);
}

void QValueBaseDlg::on_btn_new_clicked()
{
    m_macros.addMacro(this);
}

// loadItem leaves the macro group of a stored control disabled, and a double click on it unlocks
// it. A disabled widget does not handle the mouse itself, so the click is caught here on the page;
// the group's geometry is in the page's coordinates, like the event's position.
void QValueBaseDlg::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (!m_UseMacroCkkgroupBox->isEnabled()
        && m_UseMacroCkkgroupBox->geometry().contains(event->position().toPoint()))
        m_UseMacroCkkgroupBox->setEnabled(true);
    QWidget::mouseDoubleClickEvent(event);
}

// Fills the page from a control, or with the defaults of a new one when item is null. The order
// matters throughout: many setters run slots that write other fields, so stored values have to go
// in after the slots that would overwrite them.
void QValueBaseDlg::loadItem(DataDisplayItem* item)
{
    const int form = item ? item->nDisplayKind : 0;
    // These three carry the stored input settings past the slot calls near the end, which may
    // change the box and the field, and are put back after them.
    bool sameAsMonitor = false;
    AddrInfo input;
    bool inputAllowed = false;
    if (!item) {
        check_cloud->setChecked(false);
        m_AllowInputckBox->setChecked(true);
        showAddrBox->setChecked(true);
        // A new control writes its input to the monitored word.
        checkBox_2->setChecked(true);
        showKind(0);
        // Called by hand since setChecked emits no clicked; it copies the default address into the
        // input field and locks it.
        on_checkBox_2_clicked(true);
        // The type slot returns early until loaded is set, so the order of these two lines is what
        // gives a new control its digit count and limits.
        loaded = true;
        on_m_DataTypefontCmbBox_currentIndexChanged(m_DataTypefontCmbBox->currentIndex());
    } else if (form == DataDisplayItem::Numeric) {
        const ValueBaseAttr& n = item->numericAttr;
        m_AllowInputckBox->setChecked(n.bAllowInput);
        showAddrBox->setChecked(n.bShowAddr);
        showInputFlag->setChecked(n.bShowInputFlag);
        // The addresses go in before the type and the address text are set, because the choice of
        // a 32-bit type reads monitorAddr.
        monitorAddr = n.monitorAddr;
        offsetAddr = n.offsetAddr;
        maxLimitAddr = n.inputMaxAddr;
        minLimitAddr = n.inputMinAddr;
        m_dateInputBtn->setChecked(true);
        showKind(0);
        check_cloud->setChecked(n.bAutoLinefeed);
        checkBox_2->setChecked(n.bInputSameAsMonitor);
        m_OffsetBoxCkBox->setChecked(n.bUseOffsetAddr);
        on_m_OffsetBoxCkBox_clicked(n.bUseOffsetAddr);
        Offset_Address->setText(n.offsetAddr.sText);
        m_scalGroupBox->setChecked(n.bScale);
        // Without scaling, the gain and offset fields keep what they hold, at first 1 and 0.
        if (n.bScale) {
            m_GainBox->setText(n.sGain);
            m_OffsetBox->setText(n.sOffset);
        }
        // A control stored with a 16-bit type in a 32-bit area opens with the wider type, and
        // saving it then stores that one.
        const int code = fixDataTypeForPlc(n.nDataType);
        Monitor_Address->setText(n.monitorAddr.sText);
        m_secretCkBox->setChecked(n.bPassword);
        m_UseMacroCkkgroupBox->setChecked(n.bUseMacro);
        m_macros.selectStored(n.sMacroName);
        // Disabled but still checked or not as stored: saving reads the check mark, so a locked
        // group keeps its macro.
        m_UseMacroCkkgroupBox->setEnabled(false);
        // Set for a short while so that the type slot does its work, and cleared again at the end
        // of this branch.
        loaded = true;
        totalDigits = n.nTotalDigits;
        m_DataTypefontCmbBox->setCurrentIndex(code);
        // Setting the combo emits nothing when the index is already the current one, as for code 0
        // on a fresh page, so the slot is also called directly. Running it twice does no harm, as
        // the second run writes the same values.
        on_m_DataTypefontCmbBox_currentIndexChanged(code);
        // The type slot has just written its default limits, so the stored ones have to follow it.
        if (n.bAllowInput) {
            StoredChoice::select(m_LimitSourcecbBox, n.nInputRangeSource);
            if (n.nInputRangeSource == 1) {
                m_MaxLimitlineEdit->setText(n.sInputMax);
                m_MinLimitlineEdit->setText(n.sInputMin);
            } else {
                m_MaxLimitspBox->setText(n.sInputMax);
                m_MinLimitspBox->setText(n.sInputMin);
            }
        } else if (!n.sInputMax.isEmpty() || !n.sInputMin.isEmpty()) {
            m_MaxLimitspBox->setText(n.sInputMax);
            m_MinLimitspBox->setText(n.sInputMin);
        }
        sameAsMonitor = n.bInputSameAsMonitor;
        input = n.inputAddr;
        inputAllowed = n.bAllowInput;
        // Cleared so that on_m_AllowInputckBox_clicked below does not take the stored state for a
        // user's click and tick the same-address box.
        loaded = false;
    } else if (form == DataDisplayItem::Ascii) {
        const ValueShowAttr& a = item->asciiAttr;
        m_AllowInputckBox->setChecked(a.bAllowInput);
        showAddrBox->setChecked(a.bShowAddr);
        showInputFlag->setChecked(a.bShowInputFlag);
        // Set before showKind, which sends the chosen code on and falls back to ASCII if the panel
        // does not offer GB2312. A stored code other than 1 opens as ASCII.
        comboBox_Code->setCurrentIndex(a.nCode == 1 ? 1 : 0);
        monitorAddr = a.monitorAddr;
        offsetAddr = a.offsetAddr;
        m_asciiInputBtn->setChecked(true);
        showKind(1);
        check_cloud->setChecked(a.bAutoLinefeed);
        checkBox_2->setChecked(a.bInputSameAsMonitor);
        StoredChoice::select(m_DataTypefontCmbBox, a.nDataType);
        m_HtoLCkBox->setChecked(a.bSwapBytes);
        Monitor_Address->setText(a.monitorAddr.sText);
        m_OffsetBoxCkBox->setChecked(a.bUseOffsetAddr);
        on_m_OffsetBoxCkBox_clicked(a.bUseOffsetAddr);
        Offset_Address->setText(a.offsetAddr.sText);
        m_UseMacroCkkgroupBox->setChecked(a.bUseMacro);
        m_macros.selectStored(a.sMacroName);
        m_UseMacroCkkgroupBox->setEnabled(false);
        m_secretCkBox->setChecked(a.bPassword);
        sameAsMonitor = a.bInputSameAsMonitor;
        input = a.inputAddr;
        inputAllowed = a.bAllowInput;
    } else {
        const ValueOtherAttr& d = item->dateAttr;
        m_timeInputBtn->setChecked(true);
        showKind(2);
        m_DateckBox->setChecked(d.bShowDate);
        m_WeekckBox->setChecked(d.bShowWeek);
        m_TimeckBox->setChecked(d.bShowTime);
        StoredChoice::select(m_DatecbBox, d.nDateFormat);
        StoredChoice::select(m_TimecbBox, d.nTimeFormat);
        // The three boxes were set without a click, so their slots did not refresh the sample.
        updateDateTimeSample();
    }
    if (item) {
        // The clicked slots are run by hand to bring the dependent fields in line with the boxes
        // restored above.
        on_m_AllowInputckBox_clicked(m_AllowInputckBox->isChecked());
        on_showAddrBox_clicked(showAddrBox->isChecked());
        showAddrBox->setChecked(isShowAddress());
        on_showInputFlag_clicked(showInputFlag->isChecked());
        // Put back last, because the slot above may have ticked the box and copied the monitored
        // address. With input not allowed the box stays cleared and the field disabled.
        if (form != DataDisplayItem::DateTime && inputAllowed) {
            checkBox_2->setChecked(sameAsMonitor);
            m_offsetAddress_2->setEnabled(!sameAsMonitor);
            Offset_Address_EntryBtn_2->setEnabled(!sameAsMonitor);
            m_offsetAddress_2->setText(sameAsMonitor ? Monitor_Address->text() : input.sText);
        }
    }
    // From here on the slots treat changes as the user's own.
    loaded = true;
}

// Checks the page and writes it into the record, stopping with false at the first field that
// fails. The record is filled along the way, so after false it holds a mix of new and old values
// and should not be used.
bool QValueBaseDlg::saveNumeric(ValueBaseAttr& r)
{
    // A wider type takes up more words, so the addresses below are checked for the whole value and
    // not just its first word.
    const int words = ValueBaseAttr::wordsOf(m_DataTypefontCmbBox->currentIndex());
    if (!checkAddress(
            this, monitorAddr, Monitor_Address, "Monitoring address", "监视地址", 1, words))
        return false;
    // Copied now, because monitorAddr is used again further down for the input address.
    r.monitorAddr = monitorAddr;
    if (m_OffsetBoxCkBox->isChecked()) {
        if (!checkAddress(this, offsetAddr, Offset_Address, "Offset Address", "偏移地址", 1, words))
            return false;
    } else {
        // With the offset off its text is still read into offsetAddr, but the result is ignored,
        // so an unfinished offset address does not stop the save.
        checkAddressText(offsetAddr, Offset_Address->text(), 1);
    }
    r.offsetAddr = offsetAddr;
    r.sOffsetAddr = Offset_Address->text();
    r.bUseOffsetAddr = m_OffsetBoxCkBox->isChecked();
    r.nInputRangeSource = qint16(StoredChoice::index(m_LimitSourcecbBox));
    if (m_AllowInputckBox->isChecked()) {
        if (!checkAddress(
                this, monitorAddr, m_offsetAddress_2, "Input Address", "输入地址", 1, words))
            return false;
        r.inputAddr = monitorAddr;
        if (r.nInputRangeSource == 1) {
            if (!checkAddress(this, maxLimitAddr, m_MaxLimitlineEdit, "Enter maximum value address",
                    "输入最大值地址", 1, words))
                return false;
            r.inputMaxAddr = maxLimitAddr;
            if (!checkAddress(this, minLimitAddr, m_MinLimitlineEdit, "Enter minimum value address",
                    "输入最小值地址", 1, words))
                return false;
            r.inputMinAddr = minLimitAddr;
            r.sInputMax = m_MaxLimitlineEdit->text();
            r.sInputMin = m_MinLimitlineEdit->text();
        } else {
            r.sInputMax = m_MaxLimitspBox->text();
            r.sInputMin = m_MinLimitspBox->text();
            // Empty limits are caught before the comparison, where a text that is no number would
            // read as 0 and could pass.
            if (r.sInputMin.isEmpty()) {
                Prompter::information(this,
                    text("Numeric input - The Minimum value cannot be empty!",
                        "数值输入-最小值不能为空！"));
                return false;
            }
            if (r.sInputMax.isEmpty()) {
                Prompter::critical(this,
                    text("Numerical input - The Maximum value cannot be empty!",
                        "数值输入-最大值不能为空！"));
                return false;
            }
            // Compared in the type's base: "FF" is 255, not 0.
            if (DataTypes::minimumAboveMaximum(r.sInputMin, r.sInputMax, base())) {
                Prompter::critical(this,
                    text("Numerical input - The Minimum value cannot be greater than the Maximum!",
                        "数值输入-最小值不能大于最大值！"));
                return false;
            }
        }
    } else {
        // Without input the constant fields are stored unchecked, whatever the range source;
        // loadItem puts them back into the same fields.
        r.sInputMax = m_MaxLimitspBox->text();
        r.sInputMin = m_MinLimitspBox->text();
    }
    r.sMonitorAddr = Monitor_Address->text();
    r.bAllowInput = m_AllowInputckBox->isChecked();
    r.bShowAddr = showAddrBox->isChecked();
    r.bShowInputFlag = showInputFlag->isChecked();
    r.bScale = m_scalGroupBox->isChecked();
    r.sGain = m_GainBox->text();
    r.sOffset = m_OffsetBox->text();
    // The gain and offset texts are stored in either case, but have to be filled in and valid only
    // when scaling is on.
    if (r.bScale && r.sGain.isEmpty()) {
        Prompter::critical(this, text("Scale - Gain cannot be empty!", "缩放-增益不能为空！"));
        return false;
    }
    if (r.bScale && r.sOffset.isEmpty()) {
        Prompter::critical(this, text("Scale-Offset cannot be empty", "缩放-偏移量不能为空！"));
        return false;
    }
    // What the validator lets through on the way to a number ("-", ".").
    const auto isNumber = [](const QString& t) {
        bool ok = false;
        DataTypes::readLimit(t, 10, &ok);
        return ok;
    };
    if (r.bScale && !isNumber(r.sGain)) {
        Prompter::critical(this, text("Scale - Gain must be a number!", "缩放-增益必须是数字！"));
        return false;
    }
    if (r.bScale && !isNumber(r.sOffset)) {
        Prompter::critical(
            this, text("Scale - Offset must be a number!", "缩放-偏移量必须是数字！"));
        return false;
    }
    r.nDataType = qint16(m_DataTypefontCmbBox->currentIndex());
    r.bPassword = m_secretCkBox->isChecked();
    r.nDisplayKind = currentKind();
    r.bInputSameAsMonitor = checkBox_2->isChecked();
    r.bUseMacro = m_UseMacroCkkgroupBox->isChecked();
    r.sMacroName = m_macros.chosen();
    r.sMacroEntry = QStringLiteral("MACRO_MAIN");
    r.bAutoLinefeed = check_cloud->isChecked();
    return true;
}

// The text's length is the display page's: it saves first.
bool QValueBaseDlg::saveAscii(ValueShowAttr& r)
{
    // The word count comes from the character count already in the record and from the code, so
    // both the length and the choice of ASCII or GB2312 decide how far the address check reaches.
    const int words = ValueShowAttr::wordsOf(r.nCharCount, comboBox_Code->currentIndex());
    if (!checkAddress(this, monitorAddr, Monitor_Address, "Write address", "写入地址", 1, words))
        return false;
    r.monitorAddr = monitorAddr;
    if (m_OffsetBoxCkBox->isChecked()) {
        if (!checkAddress(this, offsetAddr, Offset_Address, "Offset address", "偏移地址", 1))
            return false;
    } else {
        checkAddressText(offsetAddr, Offset_Address->text(), 1);
    }
    r.offsetAddr = offsetAddr;
    r.sOffsetAddr = Offset_Address->text();
    r.bUseOffsetAddr = m_OffsetBoxCkBox->isChecked();
    r.sMonitorAddr = Monitor_Address->text();
    r.bAllowInput = m_AllowInputckBox->isChecked();
    r.bShowAddr = showAddrBox->isChecked();
    r.bShowInputFlag = showInputFlag->isChecked();
    if (r.bAllowInput) {
        if (!checkAddress(
                this, monitorAddr, m_offsetAddress_2, "Input address", "输入地址", 1, words))
            return false;
        // As in saveNumeric, the record's monitored address was copied before monitorAddr was
        // checked again with the input field's text.
        r.inputAddr = monitorAddr;
    }
    // The type combo is hidden in ASCII mode but still holds the type loadItem selected, so the
    // stored type goes back into the record.
    r.nDataType = qint16(StoredChoice::index(m_DataTypefontCmbBox));
    r.nDisplayKind = currentKind();
    r.nCode = qint16(comboBox_Code->currentIndex());
    r.bSwapBytes = m_HtoLCkBox->isChecked();
    r.bInputSameAsMonitor = checkBox_2->isChecked();
    r.bUseMacro = m_UseMacroCkkgroupBox->isChecked();
    r.sMacroName = m_macros.chosen();
    r.sMacroEntry = QStringLiteral("MACRO_MAIN");
    r.bAutoLinefeed = check_cloud->isChecked();
    r.bPassword = m_secretCkBox->isChecked();
    return true;
}

// There is nothing to refuse here: the formats come from lists, and dateTimeBoxClicked does not
// let a click turn off the last part. The result is true so that it can be used like the other two
// saves.
bool QValueBaseDlg::saveDateTime(ValueOtherAttr& r)
{
    r.bShowDate = m_DateckBox->isChecked();
    r.bShowTime = m_TimeckBox->isChecked();
    r.bShowWeek = m_WeekckBox->isChecked();
    r.nDateFormat = qint16(StoredChoice::index(m_DatecbBox));
    r.nTimeFormat = qint16(StoredChoice::index(m_TimecbBox));
    r.nDisplayKind = currentKind();
    return true;
}
