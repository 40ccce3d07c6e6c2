/*
 * Edits one recipe record: its settings, its PLC addresses and a table with a column per recipe
 * and a row per element. The constructor copies the record into widgets, address copies and three
 * working lists (recipe names, element names, values), and later edits go to those. A change of
 * type, length or total runs updateAddrRange, which sets the limits, fits the lists through
 * updateRecipeTable and shows them through fillTable. CSV import replaces widgets and lists and
 * ends on the same path. Only accept writes the record, after its checks and only if something
 * changed.
 */
#include "controls/datadefs/recipedialog.h"

#include "base/dialogscaler.h"
#include "base/filewrite.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/datadefs/dialogbits.h"
#include "controls/datadefs/recipecsv.h"
#include "controls/datadefs/valuepatterns.h"
#include "editor/formtools.h"
#include "plc/addresscheck.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {

using UiLanguage::pick;

constexpr int kHelpTopic = 131;
// Both limits count bytes, not characters. A Chinese character takes two bytes in GB2312, so 20
// bytes hold ten of them and 16 bytes hold eight.
constexpr int kNameBytes = 20;
constexpr int kElementNameBytes = 16;

QString tips()
{
    return pick("Tips", "提示");
}

QString desktop()
{
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

} // namespace

// `record` must not be null, since the initialisers already read through it, and it must stay
// alive until accept, which writes back through the same pointer.
RecipePropertyDialog::RecipePropertyDialog(
    QWidget* parent, RecipeRecord* record, int index, const DefinitionProject& project)
    : QDialog(parent)
    , m_record(record)
    , m_index(index)
    , m_project(project)
    , m_writeAddr(record->writeAddr)
    , m_readAddr(record->readAddr)
{
    setObjectName(QStringLiteral("RecipePropertyDialog"));
    setWindowTitle(tr("配方"));
    m_tabs = DialogBits::named<QTabWidget>(this, "tabWidget");
    auto* general = DialogBits::named<QWidget>(m_tabs, "tab");
    auto* dataPage = DialogBits::named<QWidget>(m_tabs, "tabRecipeDataTable");
    m_tabs->addTab(general, tr("一般"));
    m_tabs->addTab(dataPage, tr("数据项"));

    m_name = DialogBits::named<QLineEdit>(general, "sRecipeName");
    m_name->setValidator(new ValuePatterns::Gb2312LengthValidator(kNameBytes, m_name));
    m_description = DialogBits::named<QLineEdit>(general, "sDescription");
    m_length = DialogBits::named<QSpinBox>(general, "nRecipeLen");
    m_length->setRange(1, 1024);
    // Without this, valueChanged would fire at each keystroke. Typing 100 would pass through 1 and
    // 10, and updateRecipeTable would cut the lists to one element and lose the values before the
    // number was complete.
    m_length->setKeyboardTracking(false);
    m_total = DialogBits::named<QSpinBox>(general, "nRecipeTotalNum");
    m_total->setRange(1, kMaxRecipes);
    m_total->setKeyboardTracking(false);
    m_dataType = DialogBits::named<QComboBox>(general, "nDataType");
    // Items are added in type order, so the combo index is the type number itself. The rest of the
    // dialog uses currentIndex() as nDataType without any mapping.
    for (int t = 0; t < ValuePatterns::kRecipeTypes; ++t)
        m_dataType->addItem(RecipeCsv::typeText(t, bEnglishUi != 0));
    m_writeToPlc = DialogBits::named<QCheckBox>(general, "bWRecipeToPlc");
    m_writeToPlc->setText(tr("写配方到PLC"));
    m_writeField = DialogBits::named<QLineEdit>(general, "sWRecipeAddr");
    auto* writeButton = DialogBits::addressButton(general, "pushButton_addrBegin");
    m_readFromPlc = DialogBits::named<QCheckBox>(general, "bRRecipeFromPlc");
    m_readFromPlc->setText(tr("从PLC读取配方"));
    m_sameAddress = DialogBits::named<QCheckBox>(general, "bRaddrSameWaddr");
    m_sameAddress->setText(tr("读取地址与写入地址相同"));
    m_readField = DialogBits::named<QLineEdit>(general, "sRRecipeAddr");
    m_readButton = DialogBits::addressButton(general, "pushButton_addrBegin_2");
    auto* memory = DialogBits::named<QGroupBox>(general, "groupBox");
    memory->setTitle(tr("配方记忆体"));
    m_memoryRange = DialogBits::readOnlyField(memory, "sRecMemAddrRange");
    auto* current = DialogBits::named<QGroupBox>(general, "groupBox_2");
    current->setTitle(tr("当前配方"));
    m_currentRange = DialogBits::readOnlyField(current, "sCurrRecAddrRange");
    m_register = DialogBits::readOnlyField(current, "sRecipeRegNum");
    auto* exportButton = DialogBits::named<QPushButton>(general, "ExportButton");
    exportButton->setText(tr("导出配方"));
    auto* importButton = DialogBits::named<QPushButton>(general, "ImportButton");
    importButton->setText(tr("导入配方"));

    auto* mg = new QGridLayout(memory);
    mg->addWidget(DialogBits::label(memory, "label_8", "地址范围："), 0, 0);
    mg->addWidget(m_memoryRange, 0, 1);
    auto* cg = new QGridLayout(current);
    cg->addWidget(DialogBits::label(current, "label_9", "地址范围："), 0, 0);
    cg->addWidget(m_currentRange, 0, 1);
    cg->addWidget(DialogBits::label(current, "label_10", "配方编号寄存器："), 1, 0);
    cg->addWidget(m_register, 1, 1);
    auto* g = new QGridLayout(general);
    // `row` moves on with the last widget placed on each line, so the lines above it can share the
    // same number. After the buttons it points past the last used row, which then takes the spare
    // height.
    int row = 0;
    g->addWidget(DialogBits::label(general, "label", "名称："), row, 0);
    g->addWidget(m_name, row++, 1, 1, 2);
    g->addWidget(DialogBits::label(general, "label_2", "描述："), row, 0);
    g->addWidget(m_description, row++, 1, 1, 2);
    g->addWidget(DialogBits::label(general, "label_3", "配方长度："), row, 0);
    g->addWidget(m_length, row++, 1);
    g->addWidget(DialogBits::label(general, "label_4", "配方总数："), row, 0);
    g->addWidget(m_total, row++, 1);
    g->addWidget(DialogBits::label(general, "label_5", "数据类型："), row, 0);
    g->addWidget(m_dataType, row++, 1);
    g->addWidget(m_writeToPlc, row++, 0, 1, 3);
    g->addWidget(DialogBits::label(general, "label_6", "写入地址："), row, 0);
    g->addWidget(m_writeField, row, 1);
    g->addWidget(writeButton, row++, 2);
    g->addWidget(m_readFromPlc, row++, 0, 1, 3);
    g->addWidget(m_sameAddress, row++, 0, 1, 3);
    g->addWidget(DialogBits::label(general, "label_7", "读取地址："), row, 0);
    g->addWidget(m_readField, row, 1);
    g->addWidget(m_readButton, row++, 2);
    g->addWidget(memory, row++, 0, 1, 3);
    g->addWidget(current, row++, 0, 1, 3);
    g->addWidget(exportButton, row, 0);
    g->addWidget(importButton, row++, 1);
    g->setRowStretch(row, 1);

    m_table = DialogBits::named<QTableWidget>(dataPage, "RecipeDataTable");
    // Cells are not edited in place. Text reaches the table through the fields below it, which
    // keeps their validators in force and the working lists in step with the cells.
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->horizontalHeader()->setDefaultSectionSize(100);
    auto* fields = DialogBits::named<QGroupBox>(dataPage, "groupBox_3");
    m_language = DialogBits::named<QComboBox>(fields, "lanCombox");
    m_language->addItems(m_project.languages());
    m_recipeNameField = DialogBits::named<QLineEdit>(fields, "sRowHeadName");
    m_recipeNameField->setValidator(
        new ValuePatterns::Gb2312LengthValidator(kNameBytes, m_recipeNameField));
    m_recipeNameField->setToolTip(
        pick("Max Length Can't exceed %1 bytes", "最大长度不能超过%1个字节").arg(kNameBytes));
    m_elementNameField = DialogBits::named<QLineEdit>(fields, "sColumnHeadName");
    m_elementNameField->setValidator(
        new ValuePatterns::Gb2312LengthValidator(kElementNameBytes, m_elementNameField));
    m_elementNameField->setToolTip(
        pick("Max Length Can't exceed %1 bytes", "最大长度不能超过%1个字节")
            .arg(kElementNameBytes));
    m_valueField = DialogBits::named<QLineEdit>(fields, "sRecipeData");
    m_source = DialogBits::named<QSpinBox>(fields, "nSourceId");
    m_target = DialogBits::named<QSpinBox>(fields, "nTargetId");
    auto* copyButton = DialogBits::named<QPushButton>(fields, "CopyButton");
    copyButton->setText(tr("配方数据复制"));
    auto* fg = new QGridLayout(fields);
    auto rightLabel = [fields](const char* name, const char* en, const char* zh) {
        return DialogBits::label(fields, name, en, zh, DialogBits::Align::Right);
    };
    fg->addWidget(rightLabel("lanLabel", "Language:", "语 言："), 0, 0);
    fg->addWidget(m_language, 0, 1);
    fg->addWidget(rightLabel("label_11", "Name:", "名 称："), 1, 0);
    fg->addWidget(m_recipeNameField, 1, 1);
    fg->addWidget(rightLabel("label_eml", "Element name:", "元素名称："), 1, 2);
    fg->addWidget(m_elementNameField, 1, 3);
    fg->addWidget(rightLabel("label_12", "Data:", "数 据："), 2, 0);
    fg->addWidget(m_valueField, 2, 1);
    fg->addWidget(rightLabel("label_13", "Source number:", "源配方编号："), 3, 0);
    fg->addWidget(m_source, 3, 1);
    fg->addWidget(rightLabel("label_14", "Target number:", "目标配方编号："), 3, 2);
    fg->addWidget(m_target, 3, 3);
    fg->addWidget(copyButton, 4, 3);
    auto* dl = new QVBoxLayout(dataPage);
    dl->addWidget(m_table, 1);
    dl->addWidget(fields);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(11);
    layout->addWidget(m_tabs, 1);
    layout->addWidget(DialogBits::buttons(this, kHelpTopic), 0, Qt::AlignRight);

    // The record into the widgets and the working lists.
    m_name->setText(record->sRecipeName);
    m_description->setText(record->sDescription);
    // A stored type outside the known range shows as the nearest valid one, so words() and the
    // validator start from a type that exists.
    m_dataType->setCurrentIndex(qBound(0, int(record->nDataType), ValuePatterns::kRecipeTypes - 1));
    m_length->setValue(record->nRecipeLen);
    m_total->setValue(record->nRecipeTotalNum);
    m_writeToPlc->setChecked(record->bWRecipeToPlc);
    m_readFromPlc->setChecked(record->bRRecipeFromPlc);
    m_sameAddress->setChecked(record->bRaddrSameWaddr);
    m_register->setText(record->sRecipeRegNum);
    m_writeField->setText(m_writeAddr.sText);
    m_readField->setText(m_readAddr.sText);
    m_language->setCurrentIndex(qBound(0, int(record->curLan), m_language->count() - 1));
    // Notes whether the stored lists disagree with the stored counts, for example 5 recipes with
    // only 3 names. It has to be worked out here: updateAddrRange below fits the lists before
    // m_opened is taken, so comparing against m_opened in accept would not show that repair.
    m_repair = record->recipeNames.size() != record->nRecipeTotalNum
        || record->elementNames.size() != record->nRecipeLen
        || record->values.size() != record->nRecipeTotalNum
        || std::any_of(record->values.cbegin(), record->values.cend(),
            [record](const QStringList& v) { return v.size() != record->nRecipeLen; });
    m_recipeNames = record->recipeNames;
    m_elementNames = record->elementNames;
    m_values = record->values;
    // Called by hand because the signals are not connected yet. Had they been, setting type,
    // length and total above would each have run this on lists that were still empty, filling them
    // with defaults for nothing.
    updateAddrRange();
    updateUIStatus();

    connect(m_writeToPlc, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    connect(m_readFromPlc, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    connect(m_sameAddress, &QCheckBox::toggled, this, &RecipePropertyDialog::updateUIStatus);
    // textChanged also fires for text set by code, so an address that comes from the address
    // dialog or an import is mirrored into the read field too. updateUIStatus never sets the write
    // field, so this cannot loop.
    connect(m_writeField, &QLineEdit::textChanged, this, &RecipePropertyDialog::updateUIStatus);
    connect(m_length, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(m_total, &QSpinBox::valueChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(
        m_dataType, &QComboBox::currentIndexChanged, this, &RecipePropertyDialog::updateAddrRange);
    connect(m_table, &QTableWidget::cellPressed, this, &RecipePropertyDialog::cellPressed);
    // textEdited fires for the user's typing only. cellPressed fills these three fields with
    // setText, and that must not be taken for an edit and written back to the lists.
    connect(m_recipeNameField, &QLineEdit::textEdited, this,
        &RecipePropertyDialog::handleRecipeNameEdited);
    connect(m_elementNameField, &QLineEdit::textEdited, this,
        &RecipePropertyDialog::handleElementNameEdited);
    connect(m_valueField, &QLineEdit::textEdited, this, &RecipePropertyDialog::handleValueEdited);
    // Values are typed in their field, also when the keys reach the table.
    DialogBits::typeIntoField(m_table, m_valueField,
        [this] { cellPressed(m_table->currentRow(), m_table->currentColumn()); });
    connect(copyButton, &QPushButton::clicked, this, &RecipePropertyDialog::handleCopyRecipe);
    connect(exportButton, &QPushButton::clicked, this, &RecipePropertyDialog::exportCsv);
    connect(importButton, &QPushButton::clicked, this, &RecipePropertyDialog::importCsv);
    connect(writeButton, &QPushButton::clicked, this, [this] {
        FormTools::enterAddress(this, m_writeAddr, m_writeField, 1);
        updateUIStatus();
    });
    connect(m_readButton, &QPushButton::clicked, this,
        [this] { FormTools::enterAddress(this, m_readAddr, m_readField, 1); });
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int page) {
        // setCurrentCell does not emit cellPressed, so the handler is called directly to load the
        // first cell into the fields and give the value field the focus.
        if (page == 1 && m_table->rowCount() > 0 && m_table->columnCount() > 0) {
            m_table->setCurrentCell(0, 0);
            cellPressed(0, 0);
        }
    });
    // Taken last, after the lists were fitted and the limits applied, so that the dialog's own
    // adjustments do not count as edits by the user.
    m_opened = shownBytes();
    // The table takes what the screen leaves of the form's 658.
    resize(560, DialogScaler::kFittingHeight);
    setFixedSize(size());
}

// Registers that one value of the selected type takes. Callers test for 1 and treat any other
// result as the two-register case, with half the length limit and every second register number.
int RecipePropertyDialog::words() const
{
    return ValuePatterns::recipeWords(m_dataType->currentIndex());
}

// Qt reports -1 while no cell is current; that becomes 0, the first recipe. On an empty table 0 is
// out of range as well, so callers still compare the result with the list size.
int RecipePropertyDialog::currentColumn() const
{
    return qMax(0, m_table->currentColumn());
}

int RecipePropertyDialog::currentRow() const
{
    return qMax(0, m_table->currentRow());
}

// With reading on and the same address chosen, the read field follows the write field and is
// locked. Only the text is copied here: m_readAddr keeps its value until accept passes it on
// together with the field.
void RecipePropertyDialog::updateUIStatus()
{
    const bool read = m_readFromPlc->isChecked();
    const bool same = m_sameAddress->isChecked();
    m_writeField->setEnabled(m_writeToPlc->isChecked());
    m_readField->setEnabled(read && !same);
    m_readButton->setEnabled(read && !same);
    m_sameAddress->setEnabled(read);
    if (read && same)
        m_readField->setText(m_writeField->text());
}

// Applies everything that depends on type, length and total, in that order: each limit is computed
// from the values settled before it. It ends by fitting the lists and the table to the result.
void RecipePropertyDialog::updateAddrRange()
{
    const int type = m_dataType->currentIndex();
    // setValidator does not delete the validator it replaces. As this runs on each change of type
    // or count, the old ones would pile up under the field until the dialog closed.
    if (QValidator* old = const_cast<QValidator*>(m_valueField->validator()))
        old->deleteLater();
    m_valueField->setValidator(ValuePatterns::recipeValidator(type, m_valueField));
    m_valueField->setToolTip(ValuePatterns::recipeToolTip(type));
    const int w = words();
    {
        // Lowering the maximum can lower the value, for example from 800 to 512 on a change to a
        // two-register type. The valueChanged this emits would enter this method again halfway
        // through, so it is blocked here and for the total below.
        const QSignalBlocker block(m_length);
        m_length->setMaximum(w == 1 ? 1024 : 512);
    }
    const int len = m_length->value();
    {
        const QSignalBlocker block(m_total);
        // The total is limited by what is left of the recipe memory. With 102400 words, 1024
        // one-word elements leave room for 100 recipes. The length is at least 1 through its
        // range, so the divisor is not zero.
        m_total->setMaximum(qMin(kMaxRecipes, kMemoryWords / (len * w)));
    }
    const int total = m_total->value();
    // Three recipes of ten two-word elements give RW1 - RW60.
    m_memoryRange->setText(QStringLiteral("RW1 - RW%1").arg(qint64(total) * len * w));
    // The ends match the default element names: ten one-word elements give RWI1 - RWI10, ten
    // two-word elements give RWI2 - RWI20.
    m_currentRange->setText(w == 1 ? QStringLiteral("RWI1 - RWI%1").arg(len)
                                   : QStringLiteral("RWI2 - RWI%1").arg(2 * len));
    updateRecipeTable();
}

// The working lists to the counts: new recipes are "RECIPE<n>", new elements
// are named by their first register, new and empty values are "0".
void RecipePropertyDialog::updateRecipeTable()
{
    const int total = m_total->value();
    const int len = m_length->value();
    const bool wide = words() == 2;
    // Lists are cut from the end and the cut entries are gone: raising the count again brings
    // defaults, not the old text. Entries that stay keep their names, also when the type changes;
    // only added ones get a default.
    while (m_recipeNames.size() > total)
        m_recipeNames.removeLast();
    while (m_recipeNames.size() < total)
        m_recipeNames.append(QStringLiteral("RECIPE%1").arg(m_recipeNames.size() + 1));
    while (m_elementNames.size() > len)
        m_elementNames.removeLast();
    while (m_elementNames.size() < len) {
        const int r = int(m_elementNames.size());
        // Index 2 becomes "RWI:3" for one-word types and "RWI:6" for two-word types.
        m_elementNames.append(QStringLiteral("RWI:%1").arg(wide ? 2 * r + 2 : r + 1));
    }
    // The outer index is the recipe and the inner one the element. Added recipes start as empty
    // lists and are filled by the loop below, after which each list has exactly `len` values;
    // fillTable relies on that.
    m_values.resize(total);
    for (QStringList& column : m_values) {
        while (column.size() > len)
            column.removeLast();
        for (QString& v : column)
            if (v.isEmpty())
                v = QStringLiteral("0");
        while (column.size() < len)
            column.append(QStringLiteral("0"));
    }
    // The copy numbers are list indexes and start at 0: with five recipes the range ends at 4, and
    // 0 is the first column.
    m_source->setMaximum(total - 1);
    m_target->setMaximum(total - 1);
    fillTable();
}

// Brings the table in line with the working lists. Existing items are reused and touched only
// where the text differs, and repainting is off meanwhile, because a full table can have 102400
// cells. Each entry of m_values must already hold `len` values, since at() does not tolerate a
// short list.
void RecipePropertyDialog::fillTable()
{
    const int total = int(m_recipeNames.size());
    const int len = int(m_elementNames.size());
    m_table->setUpdatesEnabled(false);
    m_table->setColumnCount(total);
    m_table->setRowCount(len);
    for (int c = 0; c < total; ++c) {
        QTableWidgetItem* head = m_table->horizontalHeaderItem(c);
        if (!head)
            m_table->setHorizontalHeaderItem(c, new QTableWidgetItem(m_recipeNames.at(c)));
        else if (head->text() != m_recipeNames.at(c))
            head->setText(m_recipeNames.at(c));
    }
    for (int r = 0; r < len; ++r) {
        QTableWidgetItem* head = m_table->verticalHeaderItem(r);
        if (!head)
            m_table->setVerticalHeaderItem(r, new QTableWidgetItem(m_elementNames.at(r)));
        else if (head->text() != m_elementNames.at(r))
            head->setText(m_elementNames.at(r));
    }
    for (int c = 0; c < total; ++c) {
        const QStringList& column = m_values.at(c);
        for (int r = 0; r < len; ++r) {
            QTableWidgetItem* item = m_table->item(r, c);
            if (!item) {
                item = new QTableWidgetItem(column.at(r));
                item->setTextAlignment(Qt::AlignCenter);
                m_table->setItem(r, c, item);
            } else if (item->text() != column.at(r)) {
                item->setText(column.at(r));
            }
        }
    }
    m_table->setUpdatesEnabled(true);
}

// Loads the names and the value of one cell into the edit fields. The table's key handling passes
// the current cell, which is -1, -1 when there is none, so negative indexes are turned away along
// with those past the lists.
void RecipePropertyDialog::cellPressed(int row, int column)
{
    if (row < 0 || column < 0 || column >= m_values.size() || row >= m_elementNames.size())
        return;
    m_recipeNameField->setText(m_recipeNames.at(column));
    m_elementNameField->setText(m_elementNames.at(row));
    m_valueField->setText(m_values.at(column).at(row));
    m_valueField->setFocus();
    m_valueField->selectAll();
}

void RecipePropertyDialog::handleRecipeNameEdited(const QString& text)
{
    const int c = currentColumn();
    if (c >= m_recipeNames.size())
        return;
    m_recipeNames[c] = text;
    // fillTable gave each column a header item, so a column within the list has one. Updating it
    // here spares a full refill at each keystroke.
    m_table->horizontalHeaderItem(c)->setText(text);
}

void RecipePropertyDialog::handleElementNameEdited(const QString& text)
{
    const int r = currentRow();
    if (r >= m_elementNames.size())
        return;
    m_elementNames[r] = text;
    m_table->verticalHeaderItem(r)->setText(text);
}

void RecipePropertyDialog::handleValueEdited(const QString& text)
{
    const int c = currentColumn();
    const int r = currentRow();
    if (c >= m_values.size() || r >= m_values.at(c).size())
        return;
    // Stored at each keystroke, so a value that is only half typed can be in the list. That is one
    // reason why accept checks the whole table again.
    m_values[c][r] = text;
    m_table->item(r, c)->setText(text);
}

void RecipePropertyDialog::handleCopyRecipe()
{
    const int from = m_source->value();
    const int to = m_target->value();
    if (from == to || from >= m_values.size() || to >= m_values.size())
        return;
    // Copies the values only; the target recipe keeps its name.
    m_values[to] = m_values.at(from);
    fillTable();
}

// Collects the dialog's present state, with edits not yet confirmed by OK. Values are turned from
// one list per recipe into one row per element: recipes {1,2} and {3,4} become rows {1,3} and
// {2,4}. Element names have no place in the file.
RecipeCsvData RecipePropertyDialog::csvData() const
{
    RecipeCsvData d;
    d.name = m_name->text();
    d.description = m_description->text();
    d.length = m_length->value();
    d.total = m_total->value();
    d.dataType = m_dataType->currentIndex();
    d.writeToPlc = m_writeToPlc->isChecked();
    d.writeAddress = m_writeField->text();
    d.readFromPlc = m_readFromPlc->isChecked();
    d.sameAddress = m_sameAddress->isChecked();
    d.readAddress = m_readField->text();
    d.recipeNames = m_recipeNames;
    for (int r = 0; r < m_elementNames.size(); ++r) {
        QStringList row;
        for (const QStringList& column : m_values)
            row.append(column.value(r));
        d.rows.append(row);
    }
    return d;
}

void RecipePropertyDialog::exportCsv()
{
    const QString proposed = (m_name->text().isEmpty() ? QStringLiteral("recipe") : m_name->text())
        + QStringLiteral(".csv");
    const QString path = Prompter::saveFileName(this, QStringLiteral("另存为"),
        QDir(desktop()).filePath(proposed), QStringLiteral("EXCEL(*.csv)"));
    if (path.isEmpty())
        return;
    // Written aside and put in place whole: a failed export keeps the old file.
    FileWrite::Failure failure;
    if (!FileWrite::replace(FileWrite::Site::RecipeCsv, path,
            RecipeCsv::write(csvData(), bEnglishUi != 0), &failure)) {
        Prompter::warning(this,
            pick("Data export failed", "数据导出失败") + QLatin1Char('\n')
                + FileWrite::describe(failure),
            tips());
        return;
    }
    Prompter::information(this, pick("Data export is successful", "数据导出成功"), tips());
}

void RecipePropertyDialog::importCsv()
{
    const QString path = Prompter::openFileName(
        this, pick("Open", "打开"), desktop(), QStringLiteral("EXCEL(*.csv)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompter::warning(this, pick("Data import failure", "数据导入失败"), tips());
        return;
    }
    // Memory use stays bounded whatever the file's size. The one extra byte makes a file over the
    // limit arrive longer than kMaxFileBytes, so it can be told from one that just fits.
    const QByteArray bytes = file.read(RecipeCsv::kMaxFileBytes + 1);
    RecipeCsvData data;
    QString error;
    if (!RecipeCsv::read(bytes, data, error)) {
        Prompter::warning(this, error, tips());
        return;
    }
    // Import replaces the values in any case, but asks first only if a count would go down. With
    // 50 elements in the dialog, a file with 40 asks and a file with 50 or 60 does not. Any answer
    // but Ok leaves the dialog as it was.
    if (data.length < m_length->value() || data.total < m_total->value()) {
        PromptRequest r;
        r.icon = QMessageBox::Warning;
        r.title = tips();
        r.text = pick("recipe length or total recipe reduced, import or not？",
            "配方长度或配方总数减少,是否导入？");
        r.buttons = QMessageBox::Ok | QMessageBox::No;
        if (Prompter::ask(this, r) != QMessageBox::Ok)
            return;
    }
    applyCsv(data);
    Prompter::warning(this, pick("Data import is successful", "数据导入成功"), tips());
}

// A file that passed every check, into the dialog in one go.
void RecipePropertyDialog::applyCsv(const RecipeCsvData& d)
{
    m_name->setText(d.name);
    m_description->setText(d.description);
    {
        // With signals on, each of these steps would run updateAddrRange and fit the old lists to
        // counts only partly taken over, which could cut element names that the final length still
        // needs.
        const QSignalBlocker b1(m_dataType);
        const QSignalBlocker b2(m_length);
        const QSignalBlocker b3(m_total);
        m_dataType->setCurrentIndex(d.dataType);
        // The maximum must be raised before the value is set. Coming from a two-register type with
        // its limit of 512, a file with 1000 one-word elements would otherwise be cut to 512.
        // words() already answers for the new type here.
        m_length->setMaximum(words() == 1 ? 1024 : 512);
        // The size of `rows` is used, not d.length: the latter is the number as written in the
        // file, before clamping.
        m_length->setValue(int(d.rows.size()));
        m_total->setMaximum(qMin(kMaxRecipes, kMemoryWords / (m_length->value() * words())));
        m_total->setValue(int(d.recipeNames.size()));
    }
    m_writeToPlc->setChecked(d.writeToPlc);
    m_writeField->setText(d.writeAddress);
    // When the file does not give this setting, the check box keeps its present state.
    if (d.readFromPlc)
        m_readFromPlc->setChecked(*d.readFromPlc);
    m_sameAddress->setChecked(d.sameAddress);
    m_readField->setText(d.readAddress);
    m_recipeNames = d.recipeNames;
    m_values.clear();
    // Turns the rows back into one list per recipe, the reverse of csvData. It needs one cell per
    // recipe in every row, which a successful RecipeCsv::read provides.
    for (int c = 0; c < d.recipeNames.size(); ++c) {
        QStringList column;
        for (const QStringList& row : d.rows)
            column.append(row.at(c));
        m_values.append(column);
    }
    // Element names are not imported: those in range stay, and this call adds defaults or drops
    // names to match the new length.
    updateAddrRange();
    // The read address was set after the check boxes had fired, so the mirroring of the write
    // address has to be applied once more.
    updateUIStatus();
}

// Flattens a record so that two states can be compared as bytes. A field missing from this list
// could change without being noticed, and accept would then not store it; a new record field that
// the dialog edits belongs here too.
QByteArray RecipePropertyDialog::recordBytes(const RecipeRecord& r)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << r.bEnabled << r.bWRecipeToPlc << r.bRRecipeFromPlc << r.bRaddrSameWaddr << r.sRecipeName
        << r.sDescription << r.nRecipeLen << r.nRecipeTotalNum << r.nDataType << r.writeAddr
        << r.readAddr << r.sRecMemAddrRange << r.sCurrRecAddrRange << r.sRecipeRegNum
        << r.recipeNames << r.elementNames << r.values << r.curLan << r.lanCount;
    return bytes;
}

// The record as OK would store it unchecked, and the address texts as
// typed or imported: the checks take those into the record only on OK.
QByteArray RecipePropertyDialog::shownBytes() const
{
    QByteArray texts;
    QDataStream out(&texts, QIODevice::WriteOnly);
    out << m_writeField->text() << m_readField->text();
    return recordBytes(collect()) + texts;
}

RecipeRecord RecipePropertyDialog::collect() const
{
    // Starts from the stored record so that fields without a widget, such as bEnabled, keep their
    // values. The record itself is not touched.
    RecipeRecord r = *m_record;
    r.recipeNames = m_recipeNames;
    r.elementNames = m_elementNames;
    r.values = m_values;
    r.writeAddr = m_writeAddr;
    r.readAddr = m_readAddr;
    r.curLan = m_language->currentIndex();
    r.lanCount = m_language->count();
    r.sRecipeName = m_name->text();
    r.sDescription = m_description->text();
    r.nRecipeLen = m_length->value();
    r.nRecipeTotalNum = m_total->value();
    r.nDataType = m_dataType->currentIndex();
    r.bWRecipeToPlc = m_writeToPlc->isChecked();
    r.bRRecipeFromPlc = m_readFromPlc->isChecked();
    r.bRaddrSameWaddr = m_sameAddress->isChecked();
    r.sRecMemAddrRange = m_memoryRange->text();
    r.sCurrRecAddrRange = m_currentRange->text();
    r.sRecipeRegNum = m_register->text();
    return r;
}

// Each failed check returns before QDialog::accept, so the dialog stays open and the record is
// unchanged until all of them have passed.
void RecipePropertyDialog::accept()
{
    // Judged before the address checks, which also normalise an address
    // that was not touched.
    const bool edited = shownBytes() != m_opened;
    const int type = m_dataType->currentIndex();
    const QString name = m_name->text();
    if (name.isEmpty()) {
        Prompter::warning(this, pick("Recipe name cannot be empty", "配方名称不能为空。"));
        m_name->setFocus();
        return;
    }
    if (type < 0 || type >= ValuePatterns::kRecipeTypes) {
        Prompter::warning(this, pick("Abnormal data type.", "数据类型异常."));
        return;
    }
    // The field's validator covers only what is typed under the present type. Values entered
    // before a change of type are still in the lists and may not fit the new one. The message
    // counts from 1: the third recipe's first element is row 1, column 3.
    for (int c = 0; c < m_values.size(); ++c) {
        for (int r = 0; r < m_values.at(c).size(); ++r) {
            if (!ValuePatterns::recipeValueValid(type, m_values.at(c).at(r))) {
                Prompter::warning(this,
                    pick("Illegal table data, row %1, column %2.", "表格数据非法，%1行，%2列。")
                        .arg(r + 1)
                        .arg(c + 1));
                return;
            }
        }
    }
    // Names must be unique among the project's recipes, compared exactly, with case. m_index
    // leaves out the record being edited, which would otherwise clash with itself. Without a
    // system object there is no list to compare with.
    if (m_project.system) {
        const QVector<RecipeRecord>& recipes = m_project.system->recipes;
        for (int i = 0; i < recipes.size(); ++i) {
            if (i != m_index && recipes.at(i).sRecipeName == name) {
                Prompter::warning(
                    this, pick("Recipe \"%1\" already exists.", "配方“%1”已经存在。").arg(name));
                m_name->setFocus();
                return;
            }
        }
    }
    // The register span of one recipe, not of all: 100 two-word elements need 200 words from the
    // start address. This local hides the method words() for the rest of the function.
    const int words = m_length->value() * RecipeRecord::typeWords(m_dataType->currentIndex());
    if (m_writeToPlc->isChecked()
        && !checkAddressField(
            this, m_writeAddr, pick("Write address: ", "写入地址："), m_writeField, 1, words))
        return;
    if (m_readFromPlc->isChecked()
        && !checkAddressField(
            this, m_readAddr, pick("Read address: ", "读取地址："), m_readField, 1, words))
        return;
    // A direction that is switched off skips the address check above, so text left in its field
    // does not keep the dialog from closing.
    if (!m_writeToPlc->isChecked())
        DialogBits::takeUncheckedAddress(m_writeAddr, m_writeField, 1);
    if (!m_readFromPlc->isChecked())
        DialogBits::takeUncheckedAddress(m_readAddr, m_readField, 1);
    // An untouched dialog leaves the record exactly as it was, even if the address checks rewrote
    // the working copies. Lists that had to be repaired on opening are stored although the user
    // edited nothing.
    m_changed = edited || m_repair;
    if (m_changed)
        *m_record = collect();
    QDialog::accept();
}
