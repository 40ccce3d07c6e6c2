/*
 * Edits one data log record of the project in a dialog with a general page and an item page. The
 * constructor loads the record into widgets and into m_items, brings that list in line with the
 * sample length, and takes a byte snapshot of the result. From then on general settings live in
 * their widgets, while item edits pass through editItem() into m_items, where one entry stands for
 * one table row. On OK, accept() runs its checks and lets collect() build the new record from both
 * places. The caller's record is written there and nowhere else, and only if the snapshot differs
 * or the list had to be repaired.
 */
#include "controls/datadefs/datalogdialog.h"

#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadefs/dialogbits.h"
#include "controls/datadefs/valuepatterns.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

constexpr int kHelpTopic = 135;

// Items per sample on the panel model, never more than the panel's data
// collection file holds.
int maxSampleLen(const PanelModelInfo& model)
{
    // The smaller limit wins: a model allowing more than kMaxSampleLen is held to kMaxSampleLen,
    // and a model with a zero limit gives zero, which also lowers the minimum of the length field.
    return qMin(int(model.collectMaxlength), int(DataLogRecord::kMaxSampleLen));
}

// The index is zero-based and becomes part of the default name. Callers pass the list size before
// appending, so a list of three items grows by data_3, then data_4. The type comes from the caller
// because all items of a log share one.
DataLogItem newItem(int index, int type)
{
    DataLogItem item;
    item.sAddrName = QStringLiteral("data_%1").arg(index);
    item.nDataType = type;
    return item;
}

} // namespace

// Integer division drops a started kbyte: 102400 bytes show as 100 kbyte, and 1023 bytes show as
// 0. The figure is for display; accept() compares the limit in bytes.
QString HisdatalogPropertyDialog::memoryText(qint64 bytes)
{
    return QString::number(bytes / 1024) + tr(" kbyte");
}

// Builds the widgets first, then loads the record, then connects the signals, and takes the
// snapshot last. That order matters: ranges must stand before values are set, and handlers must
// not run on a half-filled form. The index is the record's own place in the project's list, which
// the duplicate name check skips.
HisdatalogPropertyDialog::HisdatalogPropertyDialog(
    QWidget* parent, DataLogRecord* record, int index, const DefinitionProject& project)
    : QDialog(parent)
    , m_record(record)
    , m_index(index)
    , m_project(project)
    , m_items(record->items)
    , m_triggerAddr(record->triggerAddr)
    , m_sampleAddr(record->sampleAddr)
    , m_noticeAddr(record->fullNoticeAddr)
{
    setObjectName(QStringLiteral("HisdatalogPropertyDialog"));
    setWindowTitle(tr("数据采集"));
    m_tabs = DialogBits::named<QTabWidget>(this, "tabWidget");
    auto* general = DialogBits::named<QWidget>(m_tabs, "tab");
    auto* itemsPage = DialogBits::named<QWidget>(m_tabs, "tab_2");
    m_tabs->addTab(general, tr("一般"));
    m_tabs->addTab(itemsPage, tr("数据项"));

    // ---- general page ----
    m_name = DialogBits::named<QLineEdit>(general, "sHisdatalogName");
    m_upload = DialogBits::named<QCheckBox>(general, "upload");
    m_upload->setText(tr("上传云端"));
    auto* memory = DialogBits::named<QGroupBox>(general, "groupBox");
    memory->setTitle(tr("内存"));
    m_sampleLen = DialogBits::named<QSpinBox>(memory, "nSampleLen");
    // With tracking off, the value changes once typing is finished, not at each key. Otherwise
    // typing 12 over 20 would pass through 1, and handleSampleLenChanged() would drop every item
    // but the first.
    m_sampleLen->setKeyboardTracking(false);
    m_sampleSize = DialogBits::named<QSpinBox>(memory, "nSampleSize");
    m_memory = DialogBits::readOnlyField(memory, "nSampleMemorySize");
    auto* note = DialogBits::label(memory, "label_5",
        "备注：单位字节，所需内存 =（20 + 取样长度*数据类型参数）*取样总数/1024；\n      "
        "20为存储数据采集的时间和日期(年月日时分秒)；\n      "
        "当数据类型为16位时，数据类型参数为2；\n"
        "      当数据类型为32位时，数据类型参数为4。");
    m_limitLabel = DialogBits::named<QLabel>(memory, "label_21");
    auto* example = DialogBits::label(memory, "label_20",
        "如：取样长度为10，取样总数为2560，数据类型为16位正整数(数据类型参数为2)；\n所需内存 = "
        "(20+10*2)*2560/1024 = 100kbyte");
    for (QLabel* l : { note, m_limitLabel, example }) {
        QFont f = l->font();
        f.setPointSize(8);
        l->setFont(f);
    }
    auto* mg = new QGridLayout(memory);
    mg->addWidget(DialogBits::label(memory, "label_3", "取 样 长 度："), 0, 0);
    mg->addWidget(m_sampleLen, 0, 1);
    mg->addWidget(DialogBits::label(memory, "label_4", "取 样 总 数："), 0, 2);
    mg->addWidget(m_sampleSize, 0, 3);
    mg->addWidget(DialogBits::label(memory, "label_2", "所 需 内 存："), 1, 0);
    mg->addWidget(m_memory, 1, 1);
    mg->addWidget(note, 2, 0, 1, 4);
    mg->addWidget(m_limitLabel, 3, 0, 1, 4);
    mg->addWidget(example, 4, 0, 1, 4);

    m_sampleField = DialogBits::named<QLineEdit>(general, "sReadAddr");
    auto* sampleButton = DialogBits::addressButton(general, "pushButton_addrBegin");
    auto* method = DialogBits::named<QGroupBox>(general, "groupBox_3");
    method->setTitle(tr("取样方式"));
    auto* timed = DialogBits::named<QRadioButton>(method, "bTimeInterval");
    timed->setText(tr("计时"));
    auto* timedFrame = DialogBits::named<QWidget>(method, "fTimeInterval");
    m_interval = DialogBits::named<QSpinBox>(timedFrame, "nTimeInterval");
    m_interval->setRange(1, 3600);
    auto* triggered = DialogBits::named<QRadioButton>(method, "bTriggerAddr");
    triggered->setText(tr("触发"));
    auto* triggerFrame = DialogBits::named<QWidget>(method, "fbTriggerAddr");
    m_triggerField = DialogBits::named<QLineEdit>(triggerFrame, "sTriggerAddr");
    auto* triggerButton = DialogBits::addressButton(triggerFrame, "pushButton_addrBegin_2");
    auto* clocked = DialogBits::named<QRadioButton>(method, "bTriggerTime");
    clocked->setText(tr("整点"));
    auto* clockFrame = DialogBits::named<QWidget>(method, "fTriggerTime");
    m_triggerTime = DialogBits::named<QSpinBox>(clockFrame, "nTriggerTime");
    m_triggerTime->setRange(1, 255);
    // The button ids are the stored values of nSampleType: 0 for timed, 1 for triggered, 2 for on
    // the clock. Loading, collect() and the trigger check in accept() all rely on these numbers,
    // so they must not be renumbered.
    m_sampleType = new QButtonGroup(this);
    m_sampleType->setObjectName(QStringLiteral("nSampleType"));
    m_sampleType->addButton(timed, 0);
    m_sampleType->addButton(triggered, 1);
    m_sampleType->addButton(clocked, 2);
    auto row = [](QWidget* frame, std::initializer_list<QWidget*> widgets) {
        auto* l = new QHBoxLayout(frame);
        l->setContentsMargins(0, 0, 0, 0);
        for (QWidget* w : widgets)
            l->addWidget(w);
    };
    row(timedFrame,
        { DialogBits::label(timedFrame, "label_9", "时距："), m_interval,
            DialogBits::label(timedFrame, "label_10", "秒") });
    row(triggerFrame,
        { DialogBits::label(triggerFrame, "label_11", "触发位："), m_triggerField, triggerButton });
    row(clockFrame,
        { DialogBits::label(clockFrame, "label_13", "于"), m_triggerTime,
            DialogBits::label(clockFrame, "label_12", "分钟") });
    auto* methodLayout = new QGridLayout(method);
    methodLayout->addWidget(timed, 0, 0);
    methodLayout->addWidget(timedFrame, 0, 1);
    methodLayout->addWidget(triggered, 1, 0);
    methodLayout->addWidget(triggerFrame, 1, 1);
    methodLayout->addWidget(clocked, 2, 0);
    methodLayout->addWidget(clockFrame, 2, 1);
    auto* full = DialogBits::named<QGroupBox>(general, "groupBox_2");
    full->setTitle(tr("取满处理"));
    m_fullStop = DialogBits::named<QCheckBox>(full, "bFullStop");
    m_fullStop->setText(tr("停止取样"));
    m_fullNotice = DialogBits::named<QCheckBox>(full, "bFullNotic");
    m_fullNotice->setText(tr("通知"));
    auto* noticeFrame = DialogBits::named<QWidget>(full, "fbFullNotic");
    m_noticeField = DialogBits::named<QLineEdit>(noticeFrame, "sFullNoticAddr");
    auto* noticeButton = DialogBits::addressButton(noticeFrame, "pushButton_addrBegin_3");
    m_noticePercent = DialogBits::named<QSpinBox>(noticeFrame, "nFullNoticPercent");
    m_noticePercent->setRange(0, 100);
    auto* nf = new QGridLayout(noticeFrame);
    nf->setContentsMargins(0, 0, 0, 0);
    nf->addWidget(m_noticeField, 0, 0, 1, 2);
    nf->addWidget(noticeButton, 0, 2);
    nf->addWidget(DialogBits::label(noticeFrame, "label_7", "满界限"), 1, 0);
    nf->addWidget(m_noticePercent, 1, 1);
    nf->addWidget(DialogBits::label(noticeFrame, "label_8", "%"), 1, 2);
    auto* fullLayout = new QVBoxLayout(full);
    fullLayout->addWidget(m_fullStop);
    fullLayout->addWidget(m_fullNotice);
    fullLayout->addWidget(noticeFrame);
    auto* gl = new QGridLayout(general);
    gl->addWidget(DialogBits::label(general, "label", "名  称："), 0, 0);
    gl->addWidget(m_name, 0, 1, 1, 2);
    gl->addWidget(m_upload, 0, 3);
    gl->addWidget(memory, 1, 0, 1, 4);
    gl->addWidget(DialogBits::label(general, "label_6", "取样地址："), 2, 0);
    gl->addWidget(m_sampleField, 2, 1, 1, 2);
    gl->addWidget(sampleButton, 2, 3);
    gl->addWidget(method, 3, 0, 1, 2);
    gl->addWidget(full, 3, 2, 1, 2);
    gl->setRowStretch(4, 1);

    // ---- item page ----
    m_table = DialogBits::named<QTableWidget>(itemsPage, "HisdatalogDataTable");
    m_table->setColumnCount(1);
    m_table->setHorizontalHeaderLabels({ pick("Name", "名称") });
    m_table->setColumnWidth(0, 380);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    auto* property = DialogBits::named<QGroupBox>(itemsPage, "groupBox_4");
    property->setTitle(tr("数据项属性"));
    m_dataAddr = DialogBits::readOnlyField(property, "sDataAddr");
    m_itemName = DialogBits::named<QLineEdit>(property, "sAddrName");
    // The compile keeps 20 GB2312 bytes of an item name.
    m_itemName->setValidator(new ValuePatterns::Gb2312LengthValidator(20, m_itemName));
    m_digits = DialogBits::named<QSpinBox>(property, "nDataLen");
    m_digits->setRange(1, 10);
    m_decimals = DialogBits::named<QSpinBox>(property, "nDataPointLen");
    m_decimals->setRange(0, 9);
    m_dataType = DialogBits::named<QComboBox>(property, "nDataType");
    m_dataType->addItems(
        { tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"), tr("32位浮点数") });
    m_showType = DialogBits::named<QComboBox>(property, "nDataShowType");
    m_showType->addItems({ tr("十进制"), tr("十六进制"), tr("八进制") });
    m_zoom = DialogBits::named<QCheckBox>(property, "bZoom");
    m_zoom->setText(tr("缩放"));
    m_gain = DialogBits::named<QLineEdit>(property, "sZoomStr");
    m_offset = DialogBits::named<QLineEdit>(property, "sOffsetStr");
    auto* scaleValidator = new QRegularExpressionValidator(
        QRegularExpression(
            QStringLiteral("^(-?([1-9][0-9]{0,5})(\\.+\\d{0,5})|(0(\\.+\\d{0,6})))?$|(^\\t?$)")),
        this);
    for (QLineEdit* e : { m_gain, m_offset }) {
        e->setValidator(scaleValidator);
        e->setToolTip(pick("Input 6 valid data at most", "最多输入6位有效数字"));
    }
    m_gain->setText(QStringLiteral("1"));
    m_offset->setText(QStringLiteral("0"));
    auto* pg = new QGridLayout(property);
    auto right = [property](const char* name, const char* en, const char* zh) {
        return DialogBits::label(property, name, en, zh, DialogBits::Align::Right);
    };
    pg->addWidget(right("label_14", "Addr:", "地址："), 0, 0);
    pg->addWidget(m_dataAddr, 0, 1);
    pg->addWidget(right("label_15", "Name:", "名称："), 1, 0);
    pg->addWidget(m_itemName, 1, 1);
    pg->addWidget(right("label_18", "Total Digits:", "总位数："), 2, 0);
    pg->addWidget(m_digits, 2, 1);
    pg->addWidget(right("label_19", "Decimal Digits:", "小数位数："), 3, 0);
    pg->addWidget(m_decimals, 3, 1);
    pg->addWidget(right("label_16", "Data Type：", "数据类别："), 0, 2);
    pg->addWidget(m_dataType, 0, 3);
    pg->addWidget(right("label_17", "Display Type:", "显示类别："), 1, 2);
    pg->addWidget(m_showType, 1, 3);
    pg->addWidget(m_zoom, 2, 3);
    pg->addWidget(right("label_27", "Gain:", "增  益："), 3, 2);
    pg->addWidget(m_gain, 3, 3);
    pg->addWidget(right("label_26", "Offset:", "偏移量："), 4, 2);
    pg->addWidget(m_offset, 4, 3);
    auto* il = new QVBoxLayout(itemsPage);
    il->addWidget(m_table, 1);
    il->addWidget(property);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(DialogBits::buttons(this, kHelpTopic), 0, Qt::AlignRight);

    // ---- the record ----
    const PanelModelInfo& model = m_project.model;
    // Ranges come before values because a spin box cuts what it is given to its range. At Qt's
    // default maximum of 99, a stored total of 2560 would load as 99. The minimum is normally 1,
    // but falls to 0 for a model whose maximum is 0, so that the range stays valid.
    m_sampleSize->setRange(qMin(1, int(model.collectMaxsize)), model.collectMaxsize);
    m_sampleLen->setRange(qMin(1, maxSampleLen(model)), maxSampleLen(model));
    m_limitLabel->setText(pick("     This series of HMI: The total amount of data acquisition\n"
                               "     memory cannot exceed %1 kbyte.",
        "      该系列触摸屏：数据采集内存总数不能超过 %1 kbyte。")
                              .arg(DataLogRecord::memoryLimit(model.collectMen) / 1024));
    m_fullStop->setChecked(record->bFullStop);
    m_fullNotice->setChecked(record->bFullNotic);
    m_name->setText(record->sHisdatalogName);
    m_sampleLen->setValue(record->nSampleLen);
    m_sampleSize->setValue(record->nSampleSize);
    m_interval->setValue(record->nTimeInterval);
    m_triggerTime->setValue(record->nTriggerTime);
    m_noticePercent->setValue(record->nFullNoticPercent);
    // A stored type outside 0 to 2 finds no button. Nothing is checked then, and the three frames
    // below stay hidden.
    if (QAbstractButton* b = m_sampleType->button(record->nSampleType))
        b->setChecked(true);
    m_upload->setChecked(record->nIsUpLoad);
    m_sampleField->setText(m_sampleAddr.sText);
    m_triggerField->setText(m_triggerAddr.sText);
    m_noticeField->setText(m_noticeAddr.sText);
    // The signals that switch these frames are connected further down, so the state that matches
    // the loaded record has to be set by hand here.
    timedFrame->setVisible(timed->isChecked());
    triggerFrame->setVisible(triggered->isChecked());
    clockFrame->setVisible(clocked->isChecked());
    noticeFrame->setEnabled(m_fullNotice->isChecked());
    // No row is loaded yet and the scaling box is unchecked, so gain and offset start disabled.
    // Loading a row with scaling on toggles the box, which enables them.
    m_gain->setEnabled(false);
    m_offset->setEnabled(false);
    // A list that does not match the sample length is cut, or padded with
    // new items, so that every row has its item.
    const int len = m_sampleLen->value();
    // The length is read back from the field, so it is already cut to the model's range. A record
    // with 40 items on a model that allows 32 is cut to 32 and marked for repair, and OK then
    // stores it even without an edit.
    m_repair = m_items.size() != len;
    if (m_items.isEmpty()) {
        // An empty list gets placeholders for its full length here, so neither loop below has work
        // left. A list that is merely too short keeps its items and is padded with data_N names
        // instead.
        m_items.fill(DataLogItem(), len);
        for (DataLogItem& item : m_items)
            item.sAddrName = QStringLiteral("Loss Data");
    }
    // The first item decides the type for padding and for the whole list. With types 1, 1, 0 and a
    // length of 5, two items of type 1 are added, the third is changed to 1, and the record is
    // marked for repair.
    const int type = m_items.isEmpty() ? 0 : m_items.first().nDataType;
    while (m_items.size() > len)
        m_items.removeLast();
    while (m_items.size() < len)
        m_items.append(newItem(int(m_items.size()), type));
    // A data log holds one data type, the one its first item shows.
    for (DataLogItem& item : m_items) {
        m_repair = m_repair || item.nDataType != type;
        item.nDataType = type;
    }
    updateTable();
    // Must follow updateTable(), which sets the data type field from the first item. The memory
    // figure is worked out from that field, so the other order would use the type shown before.
    updateSampleMemorySize();

    // Connected after loading, so filling the form runs none of these handlers and no loaded value
    // is taken for an edit.
    connect(timed, &QRadioButton::toggled, timedFrame, &QWidget::setVisible);
    connect(triggered, &QRadioButton::toggled, triggerFrame, &QWidget::setVisible);
    connect(clocked, &QRadioButton::toggled, clockFrame, &QWidget::setVisible);
    connect(m_fullNotice, &QCheckBox::toggled, noticeFrame, &QWidget::setEnabled);
    connect(m_zoom, &QCheckBox::toggled, m_gain, &QWidget::setEnabled);
    connect(m_zoom, &QCheckBox::toggled, m_offset, &QWidget::setEnabled);
    connect(m_sampleLen, &QSpinBox::valueChanged, this,
        &HisdatalogPropertyDialog::handleSampleLenChanged);
    connect(m_sampleSize, &QSpinBox::valueChanged, this,
        &HisdatalogPropertyDialog::handleSampleSizeChanged);
    // Opening the item page brings the rows up to date and returns to the first one. Making that
    // row current loads its properties through currentCellChanged, so the property fields do not
    // stay blank beside a filled table.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        if (page != 1)
            return;
        updateTable();
        if (m_table->rowCount() > 0)
            m_table->setCurrentCell(0, 0);
    });
    connect(m_table, &QTableWidget::currentCellChanged, this,
        [this](int row, int, int, int) { handleRowChanged(row); });
    // Item names are typed in their field, also when the keys reach the table.
    DialogBits::typeIntoField(
        m_table, m_itemName, [this] { handleRowChanged(m_table->currentRow()); });
    // textEdited reports typing but not setText(), so loading a row does not come back here. Both
    // the item and its cell take the new text, because handleRowChanged() reads the name from the
    // cell while collect() takes it from the item.
    connect(m_itemName, &QLineEdit::textEdited, this, [this](const QString& t) {
        editItem([&t](DataLogItem& i) { i.sAddrName = t; });
        if (QTableWidgetItem* cell = currentItem())
            cell->setText(t);
    });
    // Goes past editItem() and writes every item, since a log holds a single type. The memory need
    // follows the type: by the formula on the general page, length 10 and total 2560 need 100
    // kbyte at 16 bits, but 150 kbyte at 32 bits.
    connect(m_dataType, &QComboBox::currentIndexChanged, this, [this](int type) {
        if (type < 0)
            return;
        for (DataLogItem& i : m_items)
            i.nDataType = type;
        updateSampleMemorySize();
    });
    // This signal and the valueChanged signals below also fire when a row is loaded, not just on
    // user input. The m_loadingRow test in editItem() is what keeps those loads from being written
    // back.
    connect(m_showType, &QComboBox::currentIndexChanged, this,
        [this](int v) { editItem([v](DataLogItem& i) { i.nShowType = v; }); });
    connect(m_digits, &QSpinBox::valueChanged, this,
        [this](int v) { editItem([v](DataLogItem& i) { i.nDataLen = v; }); });
    connect(m_decimals, &QSpinBox::valueChanged, this,
        [this](int v) { editItem([v](DataLogItem& i) { i.nDecimals = v; }); });
    // clicked comes from the user alone, while toggled also fires when a row is loaded. Storing
    // uses the first, and enabling gain and offset uses the second, so that it follows the loaded
    // row as well.
    connect(m_zoom, &QCheckBox::clicked, this,
        [this](bool v) { editItem([v](DataLogItem& i) { i.bScale = v ? 1 : 0; }); });
    connect(m_gain, &QLineEdit::textEdited, this,
        [this](const QString& t) { editItem([&t](DataLogItem& i) { i.sScale = t; }); });
    connect(m_offset, &QLineEdit::textEdited, this,
        [this](const QString& t) { editItem([&t](DataLogItem& i) { i.sOffset = t; }); });
    // The last argument is 1 for the sample address and 0 for the trigger and notice addresses.
    // accept() passes the same values to its address checks, so the two places must be changed
    // together.
    connect(sampleButton, &QPushButton::clicked, this,
        [this] { FormTools::enterAddress(this, m_sampleAddr, m_sampleField, 1); });
    connect(triggerButton, &QPushButton::clicked, this,
        [this] { FormTools::enterAddress(this, m_triggerAddr, m_triggerField, 0); });
    connect(noticeButton, &QPushButton::clicked, this,
        [this] { FormTools::enterAddress(this, m_noticeAddr, m_noticeField, 0); });
    // Taken after loading and repair, so values that the field ranges or the list repair have
    // changed do not count as edits. The repair is remembered separately in m_repair.
    m_opened = shownBytes();
    // The items table takes what the screen leaves of the form's 712.
    resize(604, DialogScaler::kFittingHeight);
    setFixedSize(size());
}

// Reads type, length and total straight from their fields, so it must be called after any of the
// three has changed. A change made with signals blocked does not reach it.
void HisdatalogPropertyDialog::updateSampleMemorySize()
{
    m_memory->setText(memoryText(ValuePatterns::dataLogBytes(
        m_dataType->currentIndex(), m_sampleLen->value(), m_sampleSize->value())));
}

// Keeps m_items as long as the sample length. Items cut off are gone: going from 5 to 3 and back
// to 5 ends with fresh data_3 and data_4, not the earlier entries.
void HisdatalogPropertyDialog::handleSampleLenChanged(int n)
{
    m_sampleSize->setMaximum(m_project.model.collectMaxsize);
    updateSampleMemorySize();
    // Zero can be reached only when the model's limit is zero, because the field's minimum is
    // otherwise 1. The list is then left alone.
    if (n < 1)
        return;
    const int type = m_items.isEmpty() ? 0 : m_items.first().nDataType;
    while (m_items.size() > n)
        m_items.removeLast();
    while (m_items.size() < n)
        m_items.append(newItem(int(m_items.size()), type));
    // Runs after the list has its new size, since new rows take their names from m_items.
    updateTable();
}

void HisdatalogPropertyDialog::handleSampleSizeChanged(int)
{
    updateSampleMemorySize();
    m_sampleLen->setMaximum(maxSampleLen(m_project.model));
}

// Fits the table to the sample length and fills only what is missing. Surplus rows go with their
// cells, and rows that stay keep their text, which the name field updates as it is typed. Header
// labels count from zero, so three rows are LH0, LH1 and LH2.
void HisdatalogPropertyDialog::updateTable()
{
    const int rows = m_sampleLen->value();
    const int old = m_table->rowCount();
    m_table->setRowCount(rows);
    for (int r = old; r < rows; ++r)
        m_table->setVerticalHeaderItem(r, new QTableWidgetItem(QStringLiteral("LH%1").arg(r)));
    for (int r = 0; r < rows; ++r) {
        // value() returns a default item when the index is past the end of the list, so a row
        // without an entry still gets a cell. handleRowChanged() and currentItem() count on that
        // cell being there.
        if (!m_table->item(r, 0))
            m_table->setItem(r, 0, new QTableWidgetItem(m_items.value(r).sAddrName));
    }
    if (rows > 0 && !m_items.isEmpty()) {
        // Without the blocker, showing the type would run the handler that writes it into every
        // item. The shown index is held to 0 to 4, so a stored value outside that range would be
        // overwritten merely by being displayed.
        const QSignalBlocker block(m_dataType);
        m_dataType->setCurrentIndex(qBound(0, int(m_items.first().nDataType), 4));
    }
}

// Loads one item into the property fields. The table sends -1 when it has no current cell, and the
// first test drops that case.
void HisdatalogPropertyDialog::handleRowChanged(int row)
{
    if (row < 0 || row >= m_table->rowCount())
        return;
    m_dataAddr->setText(m_table->verticalHeaderItem(row)->text());
    if (row >= m_items.size())
        return;
    const DataLogItem& item = m_items.at(row);
    // Setting the fields below fires their change signals. This flag makes editItem() ignore them;
    // otherwise a stored digit count of 12, shown as 10 by the field's range, would be written
    // back as 10 just by selecting the row.
    m_loadingRow = true;
    m_itemName->setText(m_table->item(row, 0)->text());
    // The name is focused and selected so that typing at once replaces it, which lets the user go
    // down the table naming row after row.
    m_itemName->setFocus();
    m_itemName->selectAll();
    m_digits->setValue(item.nDataLen);
    m_decimals->setValue(item.nDecimals);
    // All items have the same type, so moving between rows leaves this index as it is and does not
    // set off the handler that rewrites the list.
    m_dataType->setCurrentIndex(qBound(0, int(item.nDataType), 4));
    m_showType->setCurrentIndex(qBound(0, int(item.nShowType), 2));
    m_zoom->setChecked(item.bScale);
    m_gain->setText(item.sScale);
    m_offset->setText(item.sOffset);
    m_loadingRow = false;
}

// Returns null for an empty table. With rows but no current one, currentRow() is -1 and qMax turns
// it into row 0, so an edit then goes to the first item.
QTableWidgetItem* HisdatalogPropertyDialog::currentItem() const
{
    if (m_table->rowCount() == 0)
        return nullptr;
    return m_table->item(qMax(0, m_table->currentRow()), 0);
}

// The single way for property fields to change one item. The change is dropped while a row is
// being loaded, when there is no cell, or when the row has no list entry. It is applied before
// returning, which is why callers may capture their text by reference.
void HisdatalogPropertyDialog::editItem(const std::function<void(DataLogItem&)>& change)
{
    QTableWidgetItem* cell = currentItem();
    if (m_loadingRow || !cell || cell->row() >= m_items.size())
        return;
    change(m_items[cell->row()]);
}

// Turns a record into bytes for comparison, not for storage. A field added to the record or its
// items must be added here too, or accept() will not notice an edit to it and will leave the
// record as it was.
QByteArray HisdatalogPropertyDialog::recordBytes(const DataLogRecord& r)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << r.bEnabled << r.bFullStop << r.bFullNotic << r.nSpare << r.sHisdatalogName
        << r.nSampleLen << r.nSampleSize << r.nSampleType << r.nTimeInterval << r.nTriggerTime
        << r.nFullNoticPercent << r.triggerAddr << r.sampleAddr << r.fullNoticeAddr << r.nIsUpLoad;
    for (const DataLogItem& i : r.items)
        out << i.nDataType << i.nShowType << i.nDataLen << i.nDecimals << i.bScale << i.sAddrName
            << i.sScale << i.sOffset;
    return bytes;
}

// The record as OK would store it unchecked, and the address texts as
// typed: the checks take those into the record only on OK.
QByteArray HisdatalogPropertyDialog::shownBytes() const
{
    QByteArray texts;
    // QDataStream writes each text with its length, so moving characters from one field to the
    // next still counts as a change: "ab", "c" and "a", "bc" give different bytes.
    QDataStream out(&texts, QIODevice::WriteOnly);
    out << m_sampleField->text() << m_triggerField->text() << m_noticeField->text();
    return recordBytes(collect()) + texts;
}

DataLogRecord HisdatalogPropertyDialog::collect() const
{
    // Starts from the caller's record so that fields without a widget, such as nSpare, keep their
    // values.
    DataLogRecord r = *m_record;
    r.sampleAddr = m_sampleAddr;
    r.triggerAddr = m_triggerAddr;
    r.fullNoticeAddr = m_noticeAddr;
    r.nIsUpLoad = m_upload->isChecked() ? 1 : 0;
    r.bFullStop = m_fullStop->isChecked() ? 1 : 0;
    r.bFullNotic = m_fullNotice->isChecked() ? 1 : 0;
    r.sHisdatalogName = m_name->text();
    r.nSampleLen = m_sampleLen->value();
    r.nSampleSize = m_sampleSize->value();
    r.nTimeInterval = m_interval->value();
    r.nTriggerTime = m_triggerTime->value();
    r.nFullNoticPercent = m_noticePercent->value();
    r.nSampleType = m_sampleType->checkedId();
    r.items = m_items;
    // The enabled flag has no widget and is derived: length 10 with total 0 gives 0, while 10 with
    // 1 gives 1.
    r.bEnabled = (r.nSampleLen >= 1 && r.nSampleSize >= 1) ? 1 : 0;
    return r;
}

// Runs the checks one after another. The first that fails returns with the dialog still open and
// the record unwritten, so new checks belong before the assignment at the end.
void HisdatalogPropertyDialog::accept()
{
    // Judged before the address checks, which also normalise an address
    // that was not touched.
    const bool edited = shownBytes() != m_opened;
    const qint64 need = ValuePatterns::dataLogBytes(
        m_dataType->currentIndex(), m_sampleLen->value(), m_sampleSize->value());
    // Need and limit are both in bytes, and a need exactly equal to the limit passes. This covers
    // the current log alone, not the sum over the project's logs.
    if (DataLogRecord::memoryLimit(m_project.model.collectMen) < need) {
        Prompter::warning(this, pick("The required memory is out of bounds", "所需内存越界"));
        m_memory->setFocus();
        return;
    }
    const QString name = m_name->text();
    if (name.isEmpty()) {
        Prompter::warning(
            this, pick("Data collection name cannot be empty", "数据采集名称不能为空"));
        m_name->setFocus();
        return;
    }
    // Counted in the bytes the project and the panel store it in.
    if (ValuePatterns::gb2312Length(name) > kNameBytes) {
        Prompter::warning(
            this, pick("Data collection name more than 48 characters", "数据采集名称超过48个字符"));
        m_name->setFocus();
        return;
    }
    // Without system parameters there is no list to compare with, and the check is skipped. The
    // log's own index is passed over, or keeping its name would be reported as a duplicate. The
    // comparison is case-sensitive.
    if (m_project.system) {
        const QVector<DataLogRecord>& logs = m_project.system->dataLogs;
        for (int i = 0; i < logs.size(); ++i) {
            if (i != m_index && logs.at(i).sHisdatalogName == name) {
                Prompter::warning(this,
                    pick("data acquisition '%1' already exists.", "数据采集‘%1’已经存在。")
                        .arg(name));
                m_name->setFocus();
                return;
            }
        }
    }
    // The sample address is checked together with the sample length, while the two addresses below
    // go without a count.
    if (!checkAddressField(this, m_sampleAddr, pick("sample addr:", "取样地址："), m_sampleField, 1,
            m_sampleLen->value()))
        return;
    // The trigger address is checked only for the triggered type, so an unused field cannot block
    // OK. The notice address is treated the same way through its check box.
    if (m_sampleType->checkedId() == 1
        && !checkAddressField(
            this, m_triggerAddr, pick("Trigger bit addr:", "触发位地址："), m_triggerField, 0))
        return;
    if (m_fullNotice->isChecked()
        && !checkAddressField(
            this, m_noticeAddr, pick("Full notice:", "取满通知地址："), m_noticeField, 0))
        return;
    // An address that is not in use still has its typed text taken over, without a check that
    // could stop OK. This has to come before collect(), which copies the address members and not
    // the field texts.
    if (m_sampleType->checkedId() != 1)
        DialogBits::takeUncheckedAddress(m_triggerAddr, m_triggerField, 0);
    if (!m_fullNotice->isChecked())
        DialogBits::takeUncheckedAddress(m_noticeAddr, m_noticeField, 0);
    // With no edit and no repair the record stays exactly as it was, even if the checks above
    // rewrote an address in the dialog's copy.
    if (edited || m_repair)
        *m_record = collect();
    QDialog::accept();
}
