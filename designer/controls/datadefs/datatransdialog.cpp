/*
 * Lets the user edit a single data transfer and the project's list of them. The list dialog works
 * on m_rows, a copy of the caller's list, and keeps one tree row per record at the same index. New
 * and Change hand a local record to the property dialog and move it into m_rows only when that
 * dialog is accepted. The property dialog in turn edits working copies of its three addresses and
 * writes through its record pointer at the end of accept(). Edits thus travel outward one level
 * per OK, and a Cancel drops what its own dialog gathered.
 */
#include "controls/datadefs/datatransdialog.h"

#include "base/helplauncher.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadefs/dialogbits.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

constexpr int kHelpTopic = 132;
// Counts in the unit chosen, so 64 double words pass just as 64 bits do. The warning in accept()
// spells out 1-64 in both languages and has to change with this number.
constexpr int kMaxLength = 64;

} // namespace

// ---- one transfer ----------------------------------------------------------------

DataTransPropertyDialog::DataTransPropertyDialog(QWidget* parent, DataTransferRecord* record)
    : QDialog(parent)
    , m_record(record)
    , m_trigger(record->triggerAddr)
    , m_source(record->sourceAddr)
    , m_target(record->targetAddr)
{
    setObjectName(QStringLiteral("DataTransPropertyDialog"));
    setWindowTitle(tr("资料传输项"));
    auto* group = DialogBits::named<QGroupBox>(this, "groupBox");
    group->setTitle(tr("属性"));
    auto* timed = DialogBits::named<QRadioButton>(group, "bTimeInterval");
    timed->setText(tr("计时"));
    auto* timedFrame = DialogBits::named<QFrame>(group, "fTimeInterval");
    m_interval = DialogBits::named<QSpinBox>(timedFrame, "nTimeInterval");
    // setValue() clamps to this range: a stored interval of 0 shows as 1 and one of 90 as 60, and
    // OK then stores the number shown.
    m_interval->setRange(1, 60);
    auto* triggered = DialogBits::named<QRadioButton>(group, "bAddrTrigger");
    triggered->setText(tr("触发"));
    auto* triggerFrame = DialogBits::named<QFrame>(group, "fAddrTrigger");
    m_triggerField = DialogBits::named<QLineEdit>(triggerFrame, "sTriggerAddr");
    auto* triggerButton = DialogBits::addressButton(triggerFrame, "pushButton_addrBegin");
    m_dataType = DialogBits::named<QComboBox>(group, "nDataType");
    m_dataType->addItems({ tr("位"), tr("字"), tr("双字") });
    m_length = DialogBits::named<QSpinBox>(group, "nDataLen");
    // The box admits far more than accept() does, so the upper limit of 64 appears as a message on
    // OK and not as a stop while typing.
    m_length->setRange(1, 999999);
    // The button ids are the values that accept() stores in nTriggerType: 0 for the timer, 1 for
    // the trigger bit.
    m_triggerType = new QButtonGroup(this);
    m_triggerType->setObjectName(QStringLiteral("nTriggerType"));
    m_triggerType->addButton(timed, 0);
    m_triggerType->addButton(triggered, 1);
    auto* group2 = DialogBits::named<QGroupBox>(this, "groupBox_2");
    m_sourceField = DialogBits::named<QLineEdit>(group2, "sSrcAddr");
    auto* sourceButton = DialogBits::addressButton(group2, "pushButton_addrBegin_2");
    m_targetField = DialogBits::named<QLineEdit>(group2, "sDestAddr");
    auto* targetButton = DialogBits::addressButton(group2, "pushButton_addrBegin_3");

    auto* tf = new QHBoxLayout(timedFrame);
    tf->setContentsMargins(0, 0, 0, 0);
    tf->addWidget(DialogBits::label(timedFrame, "label_4", "间隔："));
    tf->addWidget(m_interval);
    tf->addWidget(DialogBits::label(timedFrame, "label_5", "s"));
    auto* af = new QHBoxLayout(triggerFrame);
    af->setContentsMargins(0, 0, 0, 0);
    af->addWidget(DialogBits::label(triggerFrame, "label_8", "触发位："));
    af->addWidget(m_triggerField);
    af->addWidget(triggerButton);
    auto* g = new QGridLayout(group);
    g->addWidget(timed, 0, 0);
    g->addWidget(timedFrame, 0, 1);
    g->addWidget(triggered, 1, 0);
    g->addWidget(triggerFrame, 1, 1);
    g->addWidget(DialogBits::label(group, "label_9", "传输方式：", DialogBits::Align::Right), 2, 0);
    g->addWidget(m_dataType, 2, 1);
    g->addWidget(DialogBits::label(group, "label_10", "长  度：", DialogBits::Align::Right), 3, 0);
    g->addWidget(m_length, 3, 1);
    auto* g2 = new QGridLayout(group2);
    g2->addWidget(DialogBits::label(group2, "label_6", "源地址：", DialogBits::Align::Right), 0, 0);
    g2->addWidget(m_sourceField, 0, 1);
    g2->addWidget(sourceButton, 0, 2);
    g2->addWidget(
        DialogBits::label(group2, "label_7", "目标地址：", DialogBits::Align::Right), 1, 0);
    g2->addWidget(m_targetField, 1, 1);
    g2->addWidget(targetButton, 1, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(group2);
    layout->addStretch();
    layout->addWidget(DialogBits::buttons(this, 0), 0, Qt::AlignRight);

    // Loading comes before the connects below. With handleDataTypeChanged() already connected,
    // setting the index could replace the record's source and target by defaults. A stored type
    // outside 0 to 2 goes to the nearer end, so 5 shows as double words.
    m_dataType->setCurrentIndex(qBound(0, int(record->nDataType), 2));
    m_length->setValue(record->nDataLen);
    // Any stored trigger type other than 1 selects the timer, so one of the two buttons is checked
    // from the start.
    if (QAbstractButton* b = m_triggerType->button(record->nTriggerType == 1 ? 1 : 0))
        b->setChecked(true);
    m_interval->setValue(record->nTimeInterval);
    m_triggerField->setText(m_trigger.sText);
    m_sourceField->setText(m_source.sText);
    m_targetField->setText(m_target.sText);
    // toggled is emitted only on a change, so the first state of both frames is set by hand; from
    // then on each radio button shows and hides its own frame.
    timedFrame->setVisible(timed->isChecked());
    triggerFrame->setVisible(triggered->isChecked());
    connect(timed, &QRadioButton::toggled, timedFrame, &QWidget::setVisible);
    connect(triggered, &QRadioButton::toggled, triggerFrame, &QWidget::setVisible);
    connect(m_dataType, &QComboBox::currentIndexChanged, this,
        &DataTransPropertyDialog::handleDataTypeChanged);
    connect(triggerButton, &QPushButton::clicked, this,
        [this] { FormTools::enterAddress(this, m_trigger, m_triggerField, 0); });
    // The unit is read at the click, so the address entry follows the current choice: bits ask for
    // kind 0, words and double words both for kind 1. The trigger address above stays kind 0
    // whatever the unit.
    connect(sourceButton, &QPushButton::clicked, this, [this] {
        FormTools::enterAddress(this, m_source, m_sourceField, m_dataType->currentIndex() != 0);
    });
    connect(targetButton, &QPushButton::clicked, this, [this] {
        FormTools::enterAddress(this, m_target, m_targetField, m_dataType->currentIndex() != 0);
    });
    resize(408, 411);
    setFixedSize(size());
}

// A new unit discards the source and target entered for the old one.
void DataTransPropertyDialog::handleDataTypeChanged(int type)
{
    // Runs on each change of the index, so going from words to double words resets the addresses
    // too, although both use the same default. The fields are rewritten with the addresses to keep
    // the text and the working copy in step.
    m_source.setDefault(type != 0);
    m_target.setDefault(type != 0);
    m_sourceField->setText(m_source.sText);
    m_targetField->setText(m_target.sText);
}

// Checks the trigger, the source, the target and then the length; the first failure puts the focus
// on its field and returns with the dialog still open. The record is written only after the last
// check, so a caller may take a rejected dialog as no change.
void DataTransPropertyDialog::accept()
{
    const int kind = m_dataType->currentIndex() != 0 ? 1 : 0;
    // With the timer chosen the trigger address is not checked, so an empty one does not block OK;
    // m_trigger is then stored as it stands.
    if (m_triggerType->checkedId() == 1
        && !checkAddressField(
            this, m_trigger, pick("Trigger address: ", "触发地址："), m_triggerField, 0)) {
        m_triggerField->setFocus();
        return;
    }
    // Both blocks have the same size, so one number of units, worked out from the data type and
    // the length, serves the source and the target check.
    const int units = DataTransferRecord::unitsOf(m_dataType->currentIndex(), m_length->value());
    if (!checkAddressField(
            this, m_source, pick("Source address: ", "源地址："), m_sourceField, kind, units)) {
        m_sourceField->setFocus();
        return;
    }
    if (!checkAddressField(
            this, m_target, pick("Target address: ", "目标地址："), m_targetField, kind, units)) {
        m_targetField->setFocus();
        return;
    }
    // Text that is no number converts to 0 and so fails the lower bound like a length that is too
    // small.
    const int length = m_length->text().toInt();
    if (length < 1 || length > kMaxLength) {
        Prompter::warning(this, pick("The length should be between 1-64", "长度要在1-64之间"));
        m_length->setFocus();
        return;
    }
    m_record->nDataType = m_dataType->currentIndex();
    m_record->nDataLen = length;
    m_record->nTriggerType = m_triggerType->checkedId() == 1 ? 1 : 0;
    m_record->nTimeInterval = m_interval->value();
    m_record->triggerAddr = m_trigger;
    m_record->sourceAddr = m_source;
    m_record->targetAddr = m_target;
    QDialog::accept();
}

// ---- the list ----------------------------------------------------------------------

DataTransDialog::DataTransDialog(QWidget* parent, QVector<DataTransferRecord>* list)
    : QDialog(parent)
    , m_list(list)
    , m_rows(*list)
{
    setObjectName(QStringLiteral("DataTransDialog"));
    setWindowTitle(tr("资料传输"));
    m_tree = DialogBits::named<QTreeWidget>(this, "vDataTrans");
    m_tree->setRootIsDecorated(false);
    m_tree->setColumnCount(5);
    m_tree->setHeaderLabels({ pick("Source Addr", "源地址"), pick("Target Addr", "目标地址"),
        pick("Transmission Mode", "传输方式"), pick("Trigger Mode", "触发方式"),
        pick("Length", "长度") });
    const int widths[5] = { 200, 200, 80, 320, 40 };
    for (int c = 0; c < 5; ++c)
        m_tree->setColumnWidth(c, widths[c]);
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // one of them while the tree has the focus. Switching it off on each button prevents that.
    auto button = [this](const char* name, const char* en, const char* zh) {
        auto* b = DialogBits::named<QPushButton>(this, name);
        b->setText(pick(en, zh));
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* newButton = button("NewButton", "New", "新建");
    QPushButton* deleteButton = button("DeleteButton", "Delete", "删除");
    QPushButton* editButton = button("EditButton", "Change", "更改");
    QPushButton* okButton = button("OKButton", "OK", "确定");
    QPushButton* cancelButton = button("CancelButton", "Cancel", "取消");
    QPushButton* helpButton = button("HelpButton", "Help", "帮助");
    auto* row = new QHBoxLayout;
    for (QPushButton* b : { newButton, deleteButton, editButton })
        row->addWidget(b);
    row->addStretch();
    for (QPushButton* b : { okButton, cancelButton, helpButton })
        row->addWidget(b);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tree, 1);
    layout->addLayout(row);
    // A new item is appended at the end of the tree, so item i shows m_rows[i]. Change and Delete
    // find their record by this position; sorting the tree would break the match.
    for (const DataTransferRecord& r : std::as_const(m_rows))
        setRow(new QTreeWidgetItem(m_tree), r);
    connect(newButton, &QPushButton::clicked, this, &DataTransDialog::handleNew);
    connect(deleteButton, &QPushButton::clicked, this, &DataTransDialog::handleDelete);
    connect(editButton, &QPushButton::clicked, this, &DataTransDialog::handleEdit);
    // A double click makes the row current first, so the slot can work from currentItem() just as
    // it does for the Change button.
    connect(m_tree, &QTreeWidget::itemDoubleClicked, this, &DataTransDialog::handleEdit);
    connect(okButton, &QPushButton::clicked, this, &DataTransDialog::accept);
    connect(cancelButton, &QPushButton::clicked, this, &DataTransDialog::reject);
    connect(helpButton, &QPushButton::clicked, this, [this] { openHelpTopic(this, kHelpTopic); });
    resize(900, 415);
    setFixedSize(size());
}

// Needs no dialog, only a record. One that copies 10 words every 5 seconds gives, after its two
// addresses, "word", "Time to trigger: frequency = 5sec" and "10" in English. The data type is
// clamped to 0 to 2 because it indexes the table of unit names.
QStringList DataTransDialog::columnTexts(const DataTransferRecord& r)
{
    static const char* const units[3][2]
        = { { "bit", "位" }, { "word", "字" }, { "Dword", "双字" } };
    const int unit = qBound(0, int(r.nDataType), 2);
    const QString trigger = r.nTriggerType != 0
        ? pick("Address the trigger：addr = %1", "地址触发：地址 = %1").arg(r.triggerAddr.sText)
        : pick("Time to trigger: frequency = %1sec", "时间触发：频率 = %1秒").arg(r.nTimeInterval);
    return { r.sourceAddr.sText, r.targetAddr.sText, pick(units[unit][0], units[unit][1]), trigger,
        QString::number(r.nDataLen) };
}

// Fills a new row and refreshes an edited one alike, so both show the same format.
void DataTransDialog::setRow(QTreeWidgetItem* item, const DataTransferRecord& record)
{
    const QStringList texts = columnTexts(record);
    for (int c = 0; c < texts.size(); ++c)
        item->setText(c, texts.at(c));
}

void DataTransDialog::handleNew()
{
    // Tested before the property dialog opens, so that nobody fills in a transfer that cannot be
    // added.
    if (m_rows.size() >= SystemParameters::kPanelDataTransfers) {
        Prompter::warning(this,
            pick("The maximum number of data transfers is %1", "资料传输最多只支持%1条")
                .arg(SystemParameters::kPanelDataTransfers));
        return;
    }
    DataTransferRecord record;
    // The dialog keeps a pointer to this local record, which works because the dialog is run and
    // destroyed within this function.
    DataTransPropertyDialog dialog(this, &record);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    m_rows.append(record);
    setRow(new QTreeWidgetItem(m_tree), record);
}

void DataTransDialog::handleEdit()
{
    // Without a current row the index becomes -1 and the function returns; Delete guards itself in
    // the same way.
    QTreeWidgetItem* item = m_tree->currentItem();
    const int i = item ? m_tree->indexOfTopLevelItem(item) : -1;
    if (i < 0 || i >= m_rows.size())
        return;
    DataTransferRecord copy = m_rows.at(i);
    DataTransPropertyDialog dialog(this, &copy);
    if (Prompter::execDialog(dialog) != QDialog::Accepted)
        return;
    // Record and row are updated together, and only after an accepted edit, so the tree shows what
    // OK will store.
    m_rows[i] = copy;
    setRow(item, copy);
}

void DataTransDialog::handleDelete()
{
    QTreeWidgetItem* item = m_tree->currentItem();
    const int i = item ? m_tree->indexOfTopLevelItem(item) : -1;
    if (i < 0 || i >= m_rows.size())
        return;
    // The record goes from m_rows and the row from the tree, since deleting a tree item also
    // detaches it; both must happen or later indexes would be off by one. No question is asked:
    // cancelling the list dialog still leaves the caller's list whole.
    m_rows.removeAt(i);
    delete item;
}

void DataTransDialog::accept()
{
    *m_list = m_rows;
    QDialog::accept();
}
