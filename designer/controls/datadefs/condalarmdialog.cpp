/*
 * Edits a zone of alarms with four limits each. Table row r stands for alarm r / 4 and limit r %
 * 4, so row 6 is limit 2 of alarm 1, and the handlers use this mapping to reach m_alarms, which
 * holds one record per language for each alarm. Use flags, limits and the data type are written to
 * every language, messages only to the one shown. refreshTable() rebuilds the rows from m_alarms,
 * with m_loading set so that the handlers don't take it for editing. accept() checks address and
 * limits before it writes the zone.
 */
#include "controls/datadefs/condalarmdialog.h"

#include "base/prompter.h"
#include "base/textbytesvalidator.h"
#include "base/uilanguage.h"
#include "controls/datadefs/dialogbits.h"
#include "controls/datadefs/valuepatterns.h"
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
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QValidator>

namespace {

using UiLanguage::pick;

constexpr int kHelpTopic = 130;

// All four limits start in use with the text "0", which satisfies the ascending order that
// accept() demands, since equal limits pass.
CondAlarmRecord freshRecord(int type)
{
    CondAlarmRecord r;
    for (CondAlarmEntry& e : r.entries) {
        e.bFlag = 1;
        e.nNumber = type;
        e.sMessage.clear();
        e.sLimit = QStringLiteral("0");
    }
    return r;
}

// Text that isn't a number counts as 0. accept() compares limits through this after checking the
// format of the entry at hand.
double limitValue(const QString& text)
{
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? v : 0.0;
}

} // namespace

// The numbers are the positions in a record's entries and run from lowest to highest; accept()
// relies on that order when it compares a limit with those before it.
QString CondAlarmDialog::limitName(int limit)
{
    switch (limit) {
    case 0:
        return pick("Low Low", "低低");
    case 1:
        return pick("Low", "低");
    case 2:
        return pick("High", "高");
    default:
        return pick("High High", "高高");
    }
}

// The zone must outlive the dialog, as accept() writes through the kept pointer. m_loading stays
// true until the widgets are filled and connected; the first row is shown only after that, because
// handleCellChanged() does nothing while loading.
CondAlarmDialog::CondAlarmDialog(
    QWidget* parent, CondAlarmSet* zone, const DefinitionProject& project)
    : QDialog(parent)
    , m_zone(zone)
    , m_project(project)
{
    setObjectName(QStringLiteral("CondAlarmDialog"));
    setWindowTitle(tr("条件报警"));
    m_addressField = DialogBits::readOnlyField(this, "sReadAddr");
    auto* addressButton = DialogBits::addressButton(this, "pushButton_addrBegin");
    m_count = DialogBits::named<QComboBox>(this, "nReadLen");
    // The index of an item equals the alarm count it shows, which handleReadLenChanged() depends
    // on.
    for (int i = 0; i <= CondAlarmSet::kMaxAlarms; ++i)
        m_count->addItem(QString::number(i));
    m_scanTime = DialogBits::named<QSpinBox>(this, "nScanTime");
    m_scanTime->setRange(1, 3600);
    m_language = DialogBits::named<QComboBox>(this, "lanCombox");
    m_upload = DialogBits::named<QCheckBox>(this, "upload");
    m_upload->setText(tr("上传云端"));
    // Not shown, but it holds the zone's nIsUpLoad until collect() writes it back.
    m_upload->hide();
    m_table = DialogBits::named<QTableWidget>(this, "CondAlarmTable");
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setColumnCount(2);
    m_table->setHorizontalHeaderLabels({ pick("Use", "使用"), pick("Message", "报警消息") });
    m_table->setColumnWidth(0, 70);
    m_table->setColumnWidth(1, 240);
    m_table->horizontalHeader()->setStretchLastSection(true);
    auto* group = DialogBits::named<QGroupBox>(this, "groupBox");
    group->setTitle(tr("类比警报"));
    m_condAddr = DialogBits::readOnlyField(group, "sCondAddr");
    m_condType = DialogBits::readOnlyField(group, "sCondType");
    m_dataType = DialogBits::named<QComboBox>(group, "nDataType");
    m_dataType->addItems({ tr("16位正整数"), tr("32位正整数"), tr("16位整数"), tr("32位整数"),
        tr("16位BCD码"), tr("32位BCD码"), tr("32位浮点数") });
    m_limit = DialogBits::named<QLineEdit>(group, "sLimit");
    m_message = DialogBits::named<QLineEdit>(group, "sMessage");
    // The panel keeps the message's bytes, not its characters.
    m_message->setValidator(new TextBytesValidator(kAlarmMessageBytes, m_message));

    auto* g = new QGridLayout(group);
    g->addWidget(DialogBits::label(group, "label_4", "地 址："), 0, 0);
    g->addWidget(m_condAddr, 0, 1);
    g->addWidget(DialogBits::label(group, "label_5", "种 类："), 1, 0);
    g->addWidget(m_condType, 1, 1);
    g->addWidget(DialogBits::label(group, "label_6", "数据类别："), 2, 0);
    g->addWidget(m_dataType, 2, 1);
    g->addWidget(DialogBits::label(group, "label_7", "界 限："), 3, 0);
    g->addWidget(m_limit, 3, 1);
    g->addWidget(DialogBits::label(group, "label_8", "报警消息："), 4, 0, 1, 2);
    g->addWidget(m_message, 5, 0, 1, 2);
    g->setRowStretch(6, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(DialogBits::label(this, "label", "读取地址："));
    top->addWidget(m_addressField);
    top->addWidget(addressButton);
    top->addWidget(DialogBits::label(this, "label_2", "大    小："));
    top->addWidget(m_count);
    top->addStretch();
    top->addWidget(m_upload);
    auto* second = new QHBoxLayout;
    second->addWidget(DialogBits::label(this, "label_3", "扫描时间："));
    second->addWidget(m_scanTime);
    second->addWidget(DialogBits::label(this, "label_9", "秒"));
    second->addWidget(DialogBits::label(this, "lanLabel", "语言选择："));
    second->addWidget(m_language);
    second->addStretch();
    auto* middle = new QHBoxLayout;
    middle->addWidget(m_table, 3);
    middle->addWidget(group, 2);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(second);
    layout->addLayout(middle, 1);
    layout->addWidget(DialogBits::buttons(this, kHelpTopic), 0, Qt::AlignRight);

    // Working copies. Lists shorter than their counts are padded with fresh
    // records; the languages follow the project's present list.
    const int count = qBound(0, int(zone->nReadLen), int(CondAlarmSet::kMaxAlarms));
    const int languages = m_project.languageCount();
    const int stored = qMax(1, int(zone->nLanCount));
    // Padding takes the data type of the zone's first entry, so that filling up a short list
    // doesn't mix types within the zone.
    const int firstType = zone->records.isEmpty() ? 0 : zone->records.first().entries[0].nNumber;
    m_alarms.resize(count);
    for (int a = 0; a < count; ++a) {
        for (int l = 0; l < languages; ++l) {
            // The stride is the stored number of languages, whatever the project has now: with 2
            // stored, alarm 3 in language 1 is record 3 * 2 + 1 = 7.
            const qsizetype at = qsizetype(a) * stored + l;
            const bool kept = l < stored && at < zone->records.size();
            m_alarms[a].append(kept ? zone->records.at(at) : freshRecord(firstType));
            // A language added since takes the limits' use flags.
            for (int i = 0; !kept && l > 0 && i < 4; ++i)
                m_alarms[a][l].entries[i].bFlag = m_alarms[a].first().entries[i].bFlag;
        }
    }
    // A record list that is too long counts as a mismatch as well as one that is too short; a zone
    // without alarms doesn't.
    m_repair
        = count > 0 && (zone->records.size() != qsizetype(count) * stored || stored != languages);
    m_readAddr = zone->sReadAddr;
    m_count->setCurrentIndex(count);
    m_scanTime->setValue(zone->nScanTime);
    m_upload->setChecked(zone->nIsUpLoad);
    m_addressField->setText(m_readAddr.sText);
    m_language->addItems(m_project.languages());
    // With a changed number of languages the stored index may point at a different one or at none,
    // so the first is shown.
    m_language->setCurrentIndex(
        languages == zone->nLanCount ? qBound(0, int(zone->nCurLan), languages - 1) : 0);
    // Needs m_readAddr, set above, because the area decides whether a 16-bit type is widened.
    const int type = adjustDataType(zoneType());
    // A zone stored with a 16-bit type for an area read as 32 bits is
    // stored as it shows.
    if (type != zoneType()) {
        // m_opened is taken after this change and so can't reveal it; m_repair is what makes OK
        // store the widened type.
        storeDataType(type);
        m_repair = true;
    }
    m_dataType->setCurrentIndex(type);
    // Called directly because the data type box isn't connected yet, so setting its index has set
    // up no validator.
    setLimitValidator(type);
    refreshTable();

    connect(m_count, &QComboBox::currentIndexChanged, this, &CondAlarmDialog::handleReadLenChanged);
    connect(m_table, &QTableWidget::currentCellChanged, this,
        [this](int row, int, int, int) { handleCellChanged(row); });
    connect(m_table, &QTableWidget::cellChanged, this, &CondAlarmDialog::handleUseToggled);
    connect(m_message, &QLineEdit::textEdited, this, &CondAlarmDialog::handleMessageEdited);
    // Messages are typed in their field, also when the keys reach the table.
    DialogBits::typeIntoField(
        m_table, m_message, [this] { handleCellChanged(m_table->currentRow()); });
    connect(m_limit, &QLineEdit::textEdited, this, &CondAlarmDialog::handleLimitEdited);
    connect(
        m_dataType, &QComboBox::currentIndexChanged, this, &CondAlarmDialog::handleDataTypeChanged);
    connect(
        m_language, &QComboBox::currentIndexChanged, this, &CondAlarmDialog::handleLanguageChanged);
    // Asks for a word address and passes on whether the data type takes 32 bits. The rows'
    // addresses follow from the new start address, and the new area may also force a wider type.
    connect(addressButton, &QPushButton::clicked, this, [this] {
        FormTools::enterAddress(this, m_readAddr, m_addressField, 1,
            ValuePatterns::condTypeIsWide(m_dataType->currentIndex()));
        updateTableAddress();
    });
    m_loading = false;
    // From the working copies after clamping and padding, so that only the user's changes differ
    // from it later.
    m_opened = zoneBytes(collect());
    // With no alarms there is no entry to hold a message, limit or type, so their fields are
    // disabled; handleReadLenChanged() enables them again.
    const bool any = count > 0;
    m_message->setEnabled(any);
    m_limit->setEnabled(any);
    m_dataType->setEnabled(any);
    if (any) {
        m_table->setCurrentCell(0, 0);
        // Called besides setCurrentCell(), which emits nothing if that cell is current already.
        handleCellChanged(0);
    }
    resize(891, 473);
    setFixedSize(size());
}

int CondAlarmDialog::zoneType() const
{
    // The first entry speaks for the whole zone. Without alarms the type is 0, and a stored number
    // outside 0 to 6, the items of the box, is cut to that range.
    return m_alarms.isEmpty() ? 0 : qBound(0, int(m_alarms.first().first().entries[0].nNumber), 6);
}

int CondAlarmDialog::currentRow() const
{
    return qMax(0, m_table->currentRow());
}

int CondAlarmDialog::language() const
{
    return qMax(0, m_language->currentIndex());
}

// The 16-bit types of an area whose values are read as 32 bits (an S7-200
// "VD") are their 32-bit twins.
int CondAlarmDialog::adjustDataType(int type) const
{
    return AddressContext::current().widenWordType(m_readAddr, type);
}

// Writes the type to every limit, language and alarm, so that zoneType() may read just one entry.
void CondAlarmDialog::storeDataType(int type)
{
    for (QVector<CondAlarmRecord>& alarm : m_alarms)
        for (CondAlarmRecord& r : alarm)
            for (CondAlarmEntry& e : r.entries)
                e.nNumber = type;
}

void CondAlarmDialog::setLimitValidator(int type)
{
    // A line edit doesn't own its validator, so the former one has to be removed here or one more
    // would stay behind with every change of type. deleteLater() puts this off until the new one
    // is in place.
    if (QValidator* old = const_cast<QValidator*>(m_limit->validator()))
        old->deleteLater();
    m_limit->setValidator(ValuePatterns::condValidator(type, m_limit));
    m_limit->setToolTip(type == 6
            ? ValuePatterns::condRange(type) + pick("Up to four decimal places", "最多四位小数")
            : pick("Valid character:%1", "有效字符:%1").arg(ValuePatterns::condRange(type)));
}

// Expects m_alarms to be up to date. Missing items are created, existing ones reused, and all
// texts and check states rewritten for the language shown.
void CondAlarmDialog::refreshTable()
{
    // Restored rather than cleared at both exits, since the constructor calls this while still
    // loading.
    const bool loading = m_loading;
    m_loading = true;
    const int n = int(m_alarms.size());
    const int old = m_table->rowCount();
    m_table->setRowCount(4 * n);
    // With no rows left the fields must not go on showing a removed alarm. The type box is reset
    // with its signals blocked, so handleDataTypeChanged() doesn't run.
    if (n == 0) {
        m_condAddr->clear();
        m_condType->clear();
        m_message->clear();
        m_limit->clear();
        const QSignalBlocker block(m_dataType);
        m_dataType->setCurrentIndex(0);
        m_loading = loading;
        return;
    }
    // updateTableAddress() writes into these header items without testing for null, so they have
    // to exist before it is called.
    for (int r = old; r < 4 * n; ++r)
        m_table->setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
    const int l = language();
    for (int r = 0; r < 4 * n; ++r) {
        // Both columns are filled together, so a missing first item means the second is missing
        // too. The limit's name is set once, as it depends on the row alone.
        if (!m_table->item(r, 0)) {
            auto* use = new QTableWidgetItem(limitName(r % 4));
            use->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            m_table->setItem(r, 0, use);
            m_table->setItem(r, 1, new QTableWidgetItem);
        }
        const CondAlarmEntry& e = m_alarms.at(r / 4).at(l).entries[r % 4];
        // The use flag is the limit's: the panel reads the first language's.
        const bool used = m_alarms.at(r / 4).first().entries[r % 4].bFlag;
        m_table->item(r, 0)->setCheckState(used ? Qt::Checked : Qt::Unchecked);
        m_table->item(r, 1)->setText(e.sMessage);
    }
    updateTableAddress();
    m_loading = loading;
}

// Each alarm has its address in the header of its first row; the other three headers stay blank.
// handleCellChanged() reads the address back from there.
void CondAlarmDialog::updateTableAddress()
{
    if (m_table->rowCount() == 0)
        return;
    m_condAddr->setText(m_readAddr.sText);
    const int type = adjustDataType(m_dataType->currentIndex());
    // Outside loading, this signal makes handleDataTypeChanged() store the wider type and refresh
    // the table, which enters this method again; the type then needs no change and the nesting
    // ends. While loading, only the validator is replaced.
    if (type != m_dataType->currentIndex())
        m_dataType->setCurrentIndex(type);
    const AddressContext context = AddressContext::current();
    // An alarm's value takes one or two words, each of them one or two numbers.
    const int width = (ValuePatterns::condTypeIsWide(m_dataType->currentIndex()) ? 2 : 1)
        * AddressContext::unitsPerWord(context.modelOf(m_readAddr), m_readAddr.sArea);
    const int n = m_table->rowCount() / 4;
    QVector<AddrInfo> addresses { m_readAddr };
    // The start address is in the list already, so only n - 1 copies are requested.
    if (n > 1)
        addresses += multiCopyAddrInfos(context, m_readAddr, width, n - 1);
    for (int k = 0; k < n; ++k)
        m_table->verticalHeaderItem(4 * k)->setText(addresses.value(k).sText);
}

void CondAlarmDialog::handleCellChanged(int row)
{
    if (m_loading)
        return;
    row = qMax(0, row);
    // Covers the empty zone as well: row 0 gives alarm 0, which doesn't exist then.
    if (row / 4 >= m_alarms.size())
        return;
    // Steps back to the alarm's first row, where the address is: from row 6 to 6 - 2 = 4.
    m_condAddr->setText(m_table->verticalHeaderItem(row - row % 4)->text());
    m_condType->setText(m_table->item(row, 0)->text());
    m_message->setText(m_table->item(row, 1)->text());
    m_message->setFocus();
    m_message->selectAll();
    const CondAlarmEntry& e = m_alarms.at(row / 4).at(language()).entries[row % 4];
    m_limit->setText(e.sLimit);
    // Should the entry's type differ from the one shown, the box emits its signal and
    // handleDataTypeChanged() spreads that type over the zone.
    m_dataType->setCurrentIndex(qBound(0, int(e.nNumber), 6));
}

void CondAlarmDialog::handleMessageEdited(const QString& text)
{
    const int row = currentRow();
    if (row / 4 >= m_alarms.size())
        return;
    // This emits cellChanged, which handleUseToggled() drops because the column isn't 0.
    m_table->item(row, 1)->setText(text);
    m_alarms[row / 4][language()].entries[row % 4].sMessage = text;
}

// A limit is one value in every language.
void CondAlarmDialog::handleLimitEdited(const QString& text)
{
    const int row = currentRow();
    if (row / 4 >= m_alarms.size())
        return;
    // The text is stored as typed, even if it is incomplete, such as a lone minus sign; accept()
    // tests the format.
    for (CondAlarmRecord& r : m_alarms[row / 4])
        r.entries[row % 4].sLimit = text;
}

// One data type for the zone, in every language (the panel reads the first
// language's).
void CondAlarmDialog::handleDataTypeChanged(int type)
{
    // The type shown is the one stored and checked: a 16-bit type chosen for
    // an area read as 32 bits shows as its twin.
    if (type >= 0) {
        const int adjusted = adjustDataType(type);
        if (adjusted != type) {
            // The adjusted type is handled by the rest of this call, so the signal is blocked to
            // keep the handler from running a second time for it.
            const QSignalBlocker block(m_dataType);
            m_dataType->setCurrentIndex(adjusted);
            type = adjusted;
        }
    }
    // Comes before the loading test on purpose: updateTableAddress() may change the type during a
    // refresh, and the limit field must follow even then.
    setLimitValidator(type);
    if (m_loading || type < 0)
        return;
    storeDataType(type);
    // The type affects the step between alarms, so the addresses in the row headers have to be
    // worked out again.
    refreshTable();
}

void CondAlarmDialog::handleUseToggled(int row, int column)
{
    if (m_loading || column != 0 || row / 4 >= m_alarms.size())
        return;
    // The flag belongs to the limit, not to a language, hence the loop over all of the alarm's
    // records.
    const quint8 used = m_table->item(row, 0)->checkState() == Qt::Checked ? 1 : 0;
    for (CondAlarmRecord& r : m_alarms[row / 4])
        r.entries[row % 4].bFlag = used;
}

void CondAlarmDialog::handleLanguageChanged(int)
{
    if (m_loading || m_alarms.isEmpty())
        return;
    refreshTable();
    // Emits nothing when the first cell is current already, so the fields are refilled by the
    // direct call below.
    m_table->setCurrentCell(0, 0);
    handleCellChanged(0);
}

void CondAlarmDialog::handleReadLenChanged(int n)
{
    if (m_loading)
        return;
    const int old = int(m_alarms.size());
    if (n < old
        && !DialogBits::confirm(this,
            "Reduce the alarm zone size will lead to lose some alarm definition",
            "减小报警区大小将会导致丢失一些报警定义")) {
        // The signal is blocked, or putting the old count back would call this handler again.
        const QSignalBlocker block(m_count);
        m_count->setCurrentIndex(old);
        return;
    }
    // Read before the resize, so that added alarms get the zone's present type; a zone that was
    // empty starts with type 0.
    const int type = zoneType();
    m_alarms.resize(n, QVector<CondAlarmRecord>(m_project.languageCount(), freshRecord(type)));
    m_message->setEnabled(n > 0);
    m_limit->setEnabled(n > 0);
    m_dataType->setEnabled(n > 0);
    refreshTable();
    if (n > 0) {
        m_table->setCurrentCell(0, 0);
        handleCellChanged(0);
    }
}

// Used only to compare the zone on opening with the zone on OK. A field that becomes editable must
// be added here too, or a change to it alone would not be stored.
QByteArray CondAlarmDialog::zoneBytes(const CondAlarmSet& z)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << z.sReadAddr << z.nReadLen << z.nScanTime << z.nCurLan << z.nLanCount << z.nIsUpLoad;
    for (const CondAlarmRecord& r : z.records)
        for (const CondAlarmEntry& e : r.entries)
            out << e.bFlag << e.nNumber << e.sMessage << e.sLimit;
    return bytes;
}

CondAlarmSet CondAlarmDialog::collect() const
{
    // A copy of the zone is the base, so fields that aren't set below keep their values.
    CondAlarmSet z = *m_zone;
    z.sReadAddr = m_readAddr;
    z.nCurLan = language();
    z.nLanCount = m_project.languageCount();
    z.nIsUpLoad = m_upload->isChecked() ? 1 : 0;
    z.nScanTime = m_scanTime->value();
    z.nReadLen = int(m_alarms.size());
    z.records.clear();
    // The records of one alarm stay together, one per language, which is the order the constructor
    // unpacks.
    for (const QVector<CondAlarmRecord>& alarm : m_alarms)
        z.records += alarm;
    return z;
}

void CondAlarmDialog::accept()
{
    // Every entry stores the data type shown, the one the limits are checked by.
    const int type = m_dataType->currentIndex();
    // Done before collecting, so that a change of type counts as an edit. An index of -1 means no
    // selection and would put an invalid type in the entries.
    if (type >= 0)
        storeDataType(type);
    // Judged before the address check, which only normalises the address.
    const CondAlarmSet shown = collect();
    const bool edited = zoneBytes(shown) != m_opened;
    // Bit alarm texts count towards the same total; with no system record an empty set stands in.
    const BitAlarmSet bits = m_project.system ? m_project.system->bitAlarms : BitAlarmSet();
    // Skipped for an unedited zone, so texts already there on opening can't keep the dialog from
    // closing with OK.
    if (edited
        && !DialogBits::alarmTextsFit(
            this, alarmTextBytes(bits, *m_zone), alarmTextBytes(bits, shown)))
        return;
    // One 16-bit value an alarm.
    if (!checkAddressField(this, m_readAddr, pick("Read address: ", "读取地址："), m_addressField,
            1, shown.nReadLen)) {
        m_addressField->setFocus();
        return;
    }
    const QString tip = pick("Tip:", "提示");
    // Goes through the limits in table order, and the first failure ends the attempt with the
    // dialog open and the zone untouched. The message counts alarms from 0: row 6 is reported as
    // 1-High.
    for (int r = 0; r < 4 * m_alarms.size(); ++r) {
        const int k = r / 4;
        const int i = r % 4;
        const QVector<CondAlarmRecord>& alarm = m_alarms.at(k);
        const QString name = i == 1 ? pick("Low", "低 ") : limitName(i);
        // The format is tested for limits that are switched off too, as this comes before the look
        // at bFlag.
        if (!ValuePatterns::condLimitValid(type, alarm.first().entries[i].sLimit)) {
            Prompter::warning(this,
                pick("The data format of item %1-%2 is incorrect. Please reset it",
                    "%1-%2 数据格式错误,请重新设置")
                    .arg(k)
                    .arg(name),
                tip);
            return;
        }
        // Against the nearest lower limit that is on, in every language's flags.
        for (const CondAlarmRecord& rec : alarm) {
            if (!rec.entries[i].bFlag)
                continue;
            // Skips limits that are off. With Low Low 0, Low 50 switched off and High 40, High is
            // compared with 0 and passes. The nearest one suffices, because that one was itself
            // compared with its own predecessor in an earlier round.
            int j = i - 1;
            while (j >= 0 && !rec.entries[j].bFlag)
                --j;
            // With j at -1 no lower limit is on and there is nothing to compare. Equal limits are
            // accepted.
            if (j < 0 || limitValue(rec.entries[j].sLimit) <= limitValue(rec.entries[i].sLimit))
                continue;
            Prompter::warning(this,
                pick("The limit value of %1-%2  is less than %3, please reset it",
                    "%1-%2界限值小于%3,请重新设置")
                    .arg(k)
                    .arg(name, j == 1 ? pick("Low", "低 ") : limitName(j)),
                tip);
            // Makes the offending row current, so that its limit is in the field when the user
            // returns to the dialog.
            m_table->setCurrentCell(r, 1);
            return;
        }
    }
    // Collects again, since the address check ran after `shown` was made and may have changed
    // m_readAddr.
    if (edited || m_repair)
        *m_zone = collect();
    QDialog::accept();
}
