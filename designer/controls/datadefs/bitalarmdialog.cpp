/*
 * Edits a zone of alarms on working copies: the constructor unpacks the zone's flat message list
 * into one list of rows per alarm, the handlers change those lists and the table together, and
 * collect() flattens them again for accept(). m_loading silences the handlers while code fills the
 * widgets. m_entries, both screen lists and the table must agree on m_readLen entries, which
 * handleReadLenChanged() and syncTableRows() see to. The bytes put in m_opened on opening let
 * accept() tell an edited zone from one merely looked at.
 */
#include "controls/datadefs/bitalarmdialog.h"

#include "base/textbytesvalidator.h"
#include "base/uilanguage.h"
#include "controls/datadefs/dialogbits.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"
#include "plc/addresscontext.h"
#include "plc/multicopy.h"
#include "project/alarmmessage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

using UiLanguage::pick;

constexpr int kHelpTopic = 129;
enum Column { AddressColumn, UseColumn, MessageColumn, JumpColumn, BackColumn };

QString noUse()
{
    return pick("No Use", "未使用");
}

bool isNoUse(const QString& name)
{
    return name == QLatin1String("No Use") || name == QStringLiteral("未使用");
}

// The combo index of a stored screen name; the "No Use" word of either
// interface language is the first item.
int screenIndex(const QComboBox* box, const QString& name)
{
    if (isNoUse(name))
        return 0;
    // A name that no scene bears gives -1 and leaves the box without a selection; the stored name
    // stays in its list until the user picks an entry.
    return box->findText(name, Qt::MatchExactly);
}

// A screen name as the table shows it: the "No Use" word stored in either
// interface language shows in the one in force; the stored word is kept.
QString shownScreen(const QString& name)
{
    return isNoUse(name) ? noUse() : name;
}

QVector<BitAlarmRow> freshAlarm(int languages)
{
    // The use flag starts on and the text empty, with one row per language, the shape that
    // language() indexes into.
    return QVector<BitAlarmRow>(languages, BitAlarmRow { 1, QString() });
}

} // namespace

// The zone pointer is kept and written through in accept(), so the zone must outlive the dialog.
// The order inside matters: widgets are filled, then signals connected, then m_loading cleared and
// m_opened taken, and the first cell is selected after that so its signal fills the side fields.
// The project must have at least one language, since the table reads the first row of every alarm.
BitAlarmDialog::BitAlarmDialog(QWidget* parent, BitAlarmSet* zone, const DefinitionProject& project)
    : QDialog(parent)
    , m_zone(zone)
    , m_project(project)
{
    setObjectName(QStringLiteral("BitAlarmDialog"));
    setWindowTitle(tr("数位地址报警"));

    m_type = DialogBits::named<QComboBox>(this, "nAlarmType");
    m_type->addItems({ tr("连续位"), tr("连续字的位"), tr("字的值") });
    m_addressField = DialogBits::readOnlyField(this, "sReadAddr");
    auto* addressButton = DialogBits::addressButton(this, "pushButton_addrBegin");
    m_upload = DialogBits::named<QCheckBox>(this, "upload");
    m_upload->setText(tr("上传云端"));
    // Hidden, yet still needed: it carries nIsUpLoad from the zone through to collect().
    m_upload->hide();
    m_table = DialogBits::named<QTableWidget>(this, "BitAlarmTable");
    // Stops typing into cells; the check boxes of the use column still toggle, as they don't
    // depend on edit triggers.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_language = DialogBits::named<QComboBox>(this, "lanCombox");
    m_count = DialogBits::named<QComboBox>(this, "nReadLen");
    // Items run from 0 without gaps, so the box's index is the alarm count itself and
    // handleReadLenChanged() can take it as such.
    for (int i = 0; i <= kMaxAlarms; ++i)
        m_count->addItem(QString::number(i));
    m_scanTime = DialogBits::named<QSpinBox>(this, "nScanTime");
    m_scanTime->setRange(1, 3600);
    m_rowLabel = DialogBits::label(this, "label_9", "位    号：");
    m_rowField = DialogBits::readOnlyField(this, "sMessageType");
    m_message = DialogBits::named<QLineEdit>(this, "sMessage");
    // The panel keeps the message's bytes, not its characters.
    m_message->setValidator(new TextBytesValidator(kAlarmMessageBytes, m_message));
    m_jump = DialogBits::named<QComboBox>(this, "nJumpScreen");
    m_back = DialogBits::named<QComboBox>(this, "nBackScreen");
    // The "No Use" word has to be item 0, because screenIndex() returns 0 for it without a search.
    for (QComboBox* box : { m_jump, m_back }) {
        box->addItem(noUse());
        box->addItems(project.sceneNames);
    }

    auto* top = new QHBoxLayout;
    top->addWidget(DialogBits::label(this, "label_5", "类 型："));
    top->addWidget(m_type);
    top->addWidget(DialogBits::label(this, "label", "读取地址："));
    top->addWidget(m_addressField);
    top->addWidget(addressButton);
    top->addWidget(m_upload);
    top->addStretch();
    auto* side = new QGridLayout;
    int row = 0;
    side->addWidget(DialogBits::label(this, "lanLabel", "语言选择："), row, 0);
    side->addWidget(m_language, row++, 1, 1, 2);
    side->addWidget(DialogBits::label(this, "label_2", "报警条数："), row, 0);
    side->addWidget(m_count, row++, 1, 1, 2);
    side->addWidget(DialogBits::label(this, "label_3", "扫描时间："), row, 0);
    side->addWidget(m_scanTime, row, 1);
    side->addWidget(DialogBits::label(this, "label_4", "秒"), row++, 2);
    side->addWidget(m_rowLabel, row, 0);
    side->addWidget(m_rowField, row++, 1, 1, 2);
    side->addWidget(DialogBits::label(this, "label_8", "报警消息："), row, 0);
    side->addWidget(m_message, row++, 1, 1, 2);
    side->addWidget(DialogBits::label(this, "label_6", "报警触发时跳转画面："), row++, 0, 1, 3);
    side->addWidget(m_jump, row++, 0, 1, 3);
    side->addWidget(DialogBits::label(this, "label_7", "报警清除时跳回画面："), row++, 0, 1, 3);
    side->addWidget(m_back, row++, 0, 1, 3);
    side->setRowStretch(row, 1);
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_table, 1);
    middle->addLayout(side);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle, 1);
    layout->addWidget(DialogBits::buttons(this, kHelpTopic), 0, Qt::AlignRight);

    // The working copies.
    const int languages = m_project.languageCount();
    // Count and type serve as combo box indexes further down, so values out of range are cut: a
    // count of 600 becomes 511, a type of 7 becomes 2.
    m_readLen = qBound(0, int(zone->nReadLen), kMaxAlarms);
    m_alarmType = qBound(0, int(zone->BitAlarmType), 2);
    m_readAddr = zone->sReadAddr;
    // A record another writer left short is padded with fresh alarms; the
    // languages follow the project's present list.
    const int stored = qMax(1, int(zone->nLanCount));
    m_entries.resize(m_readLen);
    for (int a = 0; a < m_readLen; ++a) {
        QVector<BitAlarmRow>& alarm = m_entries[a];
        for (int k = 0; k < languages; ++k) {
            // Messages lie alarm by alarm, at the stride the record was written with, not the
            // project's. With 2 stored languages and 3 in the project, alarm 1 takes entries 2 and
            // 3, and its third language gets an empty row.
            const qsizetype at = qsizetype(a) * stored + k;
            // A language added since takes the alarm's use flag.
            alarm.append(k < stored && at < zone->messages.size()
                    ? zone->messages.at(at)
                    : BitAlarmRow { k > 0 ? alarm.first().bFlag : quint8(1), QString() });
        }
    }
    // Messages must match count times languages exactly (3 alarms in 2 languages need 6), while
    // the screen lists need only be long enough. An empty zone is not marked for repair.
    m_repair = m_readLen > 0
        && (zone->messages.size() != qsizetype(m_readLen) * stored || stored != languages
            || zone->jumpScreens.size() < m_readLen || zone->backScreens.size() < m_readLen);
    for (int a = 0; a < m_readLen; ++a) {
        // value() supplies "No Use" past the end of a short list, and surplus names are left out,
        // so both lists end up with exactly m_readLen entries.
        m_jumpScreens.append(zone->jumpScreens.value(a, noUse()));
        m_backScreens.append(zone->backScreens.value(a, noUse()));
    }

    m_count->setCurrentIndex(m_readLen);
    // The spin box cuts this to 1 to 3600 before m_opened is taken, so a stored 0 shows as 1
    // without counting as an edit.
    m_scanTime->setValue(zone->nScanTime);
    m_upload->setChecked(zone->nIsUpLoad);
    m_type->setCurrentIndex(m_alarmType);
    m_addressField->setText(m_readAddr.sText);
    m_language->addItems(m_project.languages());
    // The stored language index means something only while the number of languages is unchanged;
    // otherwise the first language is shown.
    m_language->setCurrentIndex(
        languages == zone->nLanCount ? qBound(0, int(zone->nCurLan), languages - 1) : 0);

    m_table->setColumnCount(5);
    m_table->setHorizontalHeaderLabels({ columnZeroTitle(m_alarmType), pick("Use", "使用"),
        pick("Alarm Message", "报警消息"), pick("Jump", "跳转画面"), pick("Back", "跳回画面") });
    m_table->setColumnWidth(AddressColumn, 240);
    m_table->setColumnWidth(UseColumn, 80);
    m_table->setColumnWidth(MessageColumn, 300);
    m_table->setColumnWidth(JumpColumn, 100);
    m_table->setColumnWidth(BackColumn, 100);
    syncTableRows();

    connect(m_count, &QComboBox::currentIndexChanged, this, &BitAlarmDialog::handleReadLenChanged);
    connect(m_type, &QComboBox::currentIndexChanged, this, &BitAlarmDialog::handleAlarmTypeChanged);
    connect(
        m_language, &QComboBox::currentIndexChanged, this, &BitAlarmDialog::handleLanguageChanged);
    connect(m_table, &QTableWidget::currentCellChanged, this,
        [this](int row, int, int, int) { handleCellChanged(row); });
    connect(m_table, &QTableWidget::cellChanged, this, &BitAlarmDialog::handleUseToggled);
    connect(m_message, &QLineEdit::textEdited, this, &BitAlarmDialog::handleMessageEdited);
    // Messages are typed in their field, also when the keys reach the table.
    DialogBits::typeIntoField(
        m_table, m_message, [this] { handleCellChanged(m_table->currentRow()); });
    connect(m_jump, &QComboBox::textActivated, this,
        [this](const QString& t) { handleScreenChosen(JumpColumn, t); });
    connect(m_back, &QComboBox::textActivated, this,
        [this](const QString& t) { handleScreenChosen(BackColumn, t); });
    // The last argument is true for the two word types and false for consecutive bits. The address
    // column is derived from m_readAddr, so it is rebuilt afterwards.
    connect(addressButton, &QPushButton::clicked, this, [this] {
        FormTools::enterAddress(this, m_readAddr, m_addressField, m_type->currentIndex() != 0);
        refreshAddressColumn();
    });
    m_loading = false;
    // Taken from collect() and not from the zone, so that clamping and padding done on opening
    // don't look like edits; m_repair covers the padding.
    m_opened = zoneBytes(collect());
    // Must follow the clearing of m_loading, or handleCellChanged() would ignore the signal and
    // the side fields would stay blank.
    if (m_table->rowCount() > 0)
        m_table->setCurrentCell(0, 0);
    resize(891, 484);
    setFixedSize(size());
}

QString BitAlarmDialog::columnZeroTitle(int type) const
{
    switch (type) {
    case 1:
        return pick("Bit Number", "位号");
    case 2:
        return pick("Value", "值");
    default:
        return pick("Addr", "地址");
    }
}

int BitAlarmDialog::currentRow() const
{
    // Qt reports -1 while no cell is current. Row 0 is assumed then, so callers still have to
    // check that such a row exists.
    return qMax(0, m_table->currentRow());
}

int BitAlarmDialog::language() const
{
    return qMax(0, m_language->currentIndex());
}

// Brings the table to m_readLen rows, creating only the items that are missing, then rewrites the
// texts from the working copies. Callers update m_readLen and the lists first.
void BitAlarmDialog::syncTableRows()
{
    // The former value is put back at the end instead of false, because the constructor calls this
    // while it is still loading and must stay so.
    const bool loading = m_loading;
    m_loading = true;
    const int n = m_readLen;
    const int old = m_table->rowCount();
    // Removing rows can move the current cell; with m_loading set, that signal doesn't reach the
    // fields halfway through the change.
    m_table->setRowCount(n);
    for (int r = old; r < n; ++r)
        m_table->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    for (int r = 0; r < n; ++r) {
        if (!m_table->item(r, AddressColumn))
            m_table->setItem(r, AddressColumn, new QTableWidgetItem);
        if (!m_table->item(r, UseColumn)) {
            auto* use = new QTableWidgetItem;
            use->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            m_table->setItem(r, UseColumn, use);
        }
        for (int c : { MessageColumn, JumpColumn, BackColumn })
            if (!m_table->item(r, c))
                m_table->setItem(r, c, new QTableWidgetItem);
        m_table->item(r, JumpColumn)->setText(shownScreen(m_jumpScreens.value(r)));
        m_table->item(r, BackColumn)->setText(shownScreen(m_backScreens.value(r)));
    }
    refreshAddressColumn();
    refreshLanguageColumns();
    m_loading = loading;
}

// For consecutive bits each row shows its own address: the start address, then rows - 1 further
// ones at a step of 1. The other types show the row number, the bit's number or the value that
// sets off the alarm. Items must exist already, so syncTableRows() creates them before calling
// this.
void BitAlarmDialog::refreshAddressColumn()
{
    const int rows = m_table->rowCount();
    if (rows == 0)
        return;
    const int type = m_type->currentIndex();
    QVector<AddrInfo> addresses;
    if (type == 0) {
        // multiCopyAddrInfos() is asked for the copies after the first, hence the start address
        // goes in separately: 3 rows take m_readAddr and 2 copies.
        addresses.append(m_readAddr);
        if (rows > 1)
            addresses += multiCopyAddrInfos(AddressContext::current(), m_readAddr, 1, rows - 1);
    }
    for (int r = 0; r < rows; ++r) {
        // value() gives an empty text, not an out-of-range access, should there be fewer addresses
        // than rows.
        const QString text = type == 0 ? addresses.value(r).sText : QString::number(r);
        m_table->item(r, AddressColumn)->setText(text);
    }
}

// The message of the language shown, and the alarm's use flag: the panel
// takes the first language's, whichever language is shown.
void BitAlarmDialog::refreshLanguageColumns()
{
    // Setting a check state emits cellChanged just as a click does. Without this guard
    // handleUseToggled() would take the refresh for a user's choice.
    const bool loading = m_loading;
    m_loading = true;
    const int k = language();
    for (int r = 0; r < m_table->rowCount() && r < m_entries.size(); ++r) {
        const QVector<BitAlarmRow>& alarm = m_entries.at(r);
        m_table->item(r, MessageColumn)->setText(alarm.at(k).sText);
        m_table->item(r, UseColumn)
            ->setCheckState(alarm.first().bFlag ? Qt::Checked : Qt::Unchecked);
    }
    m_loading = loading;
}

// Copies a row into the side fields. Nothing is written back by this: setText() doesn't emit
// textEdited, and setCurrentIndex() doesn't emit textActivated, the signals that the editing
// handlers listen to.
void BitAlarmDialog::handleCellChanged(int row)
{
    if (m_loading)
        return;
    row = qMax(0, row);
    // Also ends the call for an empty table, where row has just been raised from -1 to 0.
    if (row >= m_table->rowCount())
        return;
    m_message->setText(m_table->item(row, MessageColumn)->text());
    m_message->setFocus();
    m_message->selectAll();
    m_rowField->setText(QString::number(row));
    m_jump->setCurrentIndex(screenIndex(m_jump, m_jumpScreens.value(row)));
    m_back->setCurrentIndex(screenIndex(m_back, m_backScreens.value(row)));
}

void BitAlarmDialog::handleMessageEdited(const QString& text)
{
    const int row = currentRow();
    if (m_readLen == 0 || row >= m_entries.size())
        return;
    // Only the language shown gets the text; the same alarm's messages in other languages stay as
    // they are.
    m_entries[row][language()].sText = text;
    m_table->item(row, MessageColumn)->setText(text);
}

void BitAlarmDialog::handleScreenChosen(int column, const QString& text)
{
    const int row = currentRow();
    // With no alarms currentRow() still gives 0, so this test keeps the write below from indexing
    // an empty list.
    if (m_loading || row >= m_readLen)
        return;
    (column == JumpColumn ? m_jumpScreens : m_backScreens)[row] = text;
    m_table->item(row, column)->setText(text);
}

// An alarm is used or not in every language alike.
void BitAlarmDialog::handleUseToggled(int row, int column)
{
    // cellChanged is emitted for text changes in the other columns too, for instance for each
    // message keystroke, hence the column test.
    if (m_loading || column != UseColumn || row >= m_entries.size())
        return;
    const quint8 used = m_table->item(row, UseColumn)->checkState() != Qt::Unchecked ? 1 : 0;
    for (BitAlarmRow& e : m_entries[row])
        e.bFlag = used;
}

void BitAlarmDialog::handleLanguageChanged(int)
{
    if (m_loading || m_entries.isEmpty())
        return;
    refreshLanguageColumns();
    // If cell (0, 0) is current already, this emits nothing and the message field would keep the
    // previous language's text; the direct call below refills it in either case.
    m_table->setCurrentCell(0, 0);
    handleCellChanged(0);
}

// The box already holds the new type when this runs; m_alarmType still holds the old one, which is
// what a refusal goes back to.
void BitAlarmDialog::handleAlarmTypeChanged(int type)
{
    if (m_loading || type == m_alarmType)
        return;
    if (!DialogBits::confirm(
            this, "Whether to change the current alarm type", "是否更改当前报警类型")) {
        // Without the blocker, restoring the index would emit currentIndexChanged and enter this
        // handler again.
        const QSignalBlocker block(m_type);
        m_type->setCurrentIndex(m_alarmType);
        return;
    }
    const QString title = columnZeroTitle(type);
    m_rowLabel->setText(title);
    m_message->clear();
    m_rowField->clear();
    // A bit address doesn't suit the word types nor the reverse, so the start address is reset
    // with the type. Going from type 1 to 2 resets it as well.
    m_readAddr.setDefault(type != 0);
    m_addressField->setText(m_readAddr.sText);
    m_table->setHorizontalHeaderItem(AddressColumn, new QTableWidgetItem(title));
    m_alarmType = type;
    syncTableRows();
}

// Raising the count keeps the existing alarms and adds fresh ones at the end; lowering it drops
// alarms from the end, after a confirmation. A refusal puts the old count back in the box with its
// signals blocked.
void BitAlarmDialog::handleReadLenChanged(int count)
{
    if (m_loading)
        return;
    if (count < m_readLen
        && !DialogBits::confirm(this,
            "Reduce the alarm zone size will lead to lose some alarm definition",
            "减小报警区大小将会导致丢失一些报警定义")) {
        const QSignalBlocker block(m_count);
        m_count->setCurrentIndex(m_readLen);
        return;
    }
    const int languages = m_project.languageCount();
    m_entries.resize(count, freshAlarm(languages));
    while (m_jumpScreens.size() > count)
        m_jumpScreens.removeLast();
    while (m_backScreens.size() > count)
        m_backScreens.removeLast();
    // One loop serves both lists because they are always of equal length here: the constructor
    // fills them alike and the loops above cut them alike.
    while (m_jumpScreens.size() < count) {
        m_jumpScreens.append(noUse());
        m_backScreens.append(noUse());
    }
    m_readLen = count;
    syncTableRows();
}

// Serialises a zone for comparison only; the result isn't stored in the project. A field that the
// dialog can change must be written here, or accept() would miss an edit to it and leave the zone
// as it was.
QByteArray BitAlarmDialog::zoneBytes(const BitAlarmSet& z)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << z.BitAlarmType << z.sReadAddr << z.nReadLen << z.nScanTime << z.nCurLan << z.nLanCount
        << z.nIsUpLoad << z.jumpScreens << z.backScreens;
    for (const BitAlarmRow& row : z.messages)
        out << row.bFlag << row.sText;
    return bytes;
}

BitAlarmSet BitAlarmDialog::collect() const
{
    // Starting from the zone keeps any field that the dialog doesn't set.
    BitAlarmSet z = *m_zone;
    const int languages = m_project.languageCount();
    z.sReadAddr = m_readAddr;
    z.BitAlarmType = m_type->currentIndex();
    z.nReadLen = m_readLen;
    z.nCurLan = language();
    z.nLanCount = languages;
    z.nIsUpLoad = m_upload->isChecked() ? 1 : 0;
    z.nScanTime = m_scanTime->value();
    z.jumpScreens = m_jumpScreens;
    z.backScreens = m_backScreens;
    z.messages.clear();
    z.messages.reserve(qsizetype(m_readLen) * languages);
    // Alarm by alarm with its languages side by side, so message k of alarm a lands at a *
    // languages + k, the layout the constructor reads.
    for (const QVector<BitAlarmRow>& alarm : m_entries)
        z.messages += alarm;
    return z;
}

void BitAlarmDialog::accept()
{
    // Judged before the address check, which only normalises the address:
    // accepted unedited, the zone keeps its bytes (a record another writer
    // left with surplus entries is not tidied by merely looking at it).
    const BitAlarmSet shown = collect();
    const bool edited = zoneBytes(shown) != m_opened;
    // The size check counts the texts of both alarm zones, so the other zone's are fetched too;
    // without a system record it counts as empty.
    const CondAlarmSet conds = m_project.system ? m_project.system->condAlarms : CondAlarmSet();
    // The totals before and after are both passed. An unedited zone skips the check, so OK can't
    // be refused for texts that were there on opening.
    if (edited
        && !DialogBits::alarmTextsFit(
            this, alarmTextBytes(*m_zone, conds), alarmTextBytes(shown, conds)))
        return;
    // A bit each, or a word for sixteen; the alarms on a word's value share
    // it. Past the end of their area the panel would read nothing for them.
    const int type = m_type->currentIndex();
    const int kind = type != 0 ? 1 : 0;
    if (!checkAddressField(this, m_readAddr, pick("Read address: ", "读取地址："), m_addressField,
            kind, BitAlarmSet::readUnits(type, m_readLen))) {
        m_addressField->setFocus();
        return;
    }
    // Collected anew because the address check may have rewritten m_readAddr since `shown` was
    // made.
    if (edited || m_repair)
        *m_zone = collect();
    QDialog::accept();
}
