/*
 * Shows the project's address uses in a three-column table, narrows them by screen, register area
 * or number, and exchanges them with a CSV file. Each view change collects a fresh list through
 * the source's callbacks, filters it where needed and lets the table be filled from it. Filling
 * also records which record and use each row stands for; double clicks and imports find their way
 * back through that mapping, so the list must not change without a refill. A ready flag silences
 * the change handlers while the combo boxes are being filled by code.
 */
#include "plc/displayaddressuse.h"

#include "base/dialogscaler.h"
#include "base/filewrite.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "plc/addresscontext.h"
#include "plc/addresscsv.h"
#include "plc/addrinfo.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <cmath>

namespace {
// Unscaled size; resizeEvent multiplies it by the DPI factor.
constexpr int kDesignWidth = 727;
constexpr int kDesignHeight = 513;
} // namespace

DisplayAddressUse::DisplayAddressUse(AddressUseSource source, QWidget* parent)
    : QDialog(parent)
    , m_source(std::move(source))
{
    const bool en = bEnglishUi;
    setObjectName(QStringLiteral("DisplayAddressUse"));
    setFixedSize(kDesignWidth, kDesignHeight);
    setWindowTitle(en ? QStringLiteral("AddrUsedTable") : tr("地址使用一览表"));

    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("m_table"));
    m_table->setGeometry(9, 9, 701, 321);
    auto* box = new QGroupBox(tr("显示类别"), this);
    box->setObjectName(QStringLiteral("groupBox"));
    box->setGeometry(10, 350, 701, 151);

    const auto radio = [box](const char* name, const QString& text, int y) {
        auto* r = new QRadioButton(text, box);
        r->setObjectName(QLatin1String(name));
        r->setGeometry(20, y, 180, 24);
        return r;
    };
    m_radio1 = radio("m_radio1", tr("显示全部画面"), 20);
    m_radio2 = radio("m_radio2", tr("显示指定画面"), 60);
    m_radio3 = radio("m_radio3", tr("自定义显示"), 100);
    const auto combo = [box](const char* name, int y) {
        auto* c = new QComboBox(box);
        c->setObjectName(QLatin1String(name));
        c->setGeometry(220, y, 220, 24);
        return c;
    };
    m_sheetcmb = combo("m_sheetcmb", 20);
    m_showType = combo("showType", 60);
    m_showType->addItems({ tr("显示指定地址"), tr("显示指定寄存器") });
    m_keyCombox = combo("keyCombox", 100);
    m_label = new QLabel(tr("地址值："), box);
    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(220, 100, 90, 24);
    m_label2 = new QLineEdit(box);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setGeometry(310, 100, 130, 24);
    const auto button = [box](const char* name, const QString& text, int y) {
        auto* b = new QPushButton(text, box);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(560, y, 120, 30);
        // In a dialog, push buttons are auto-default, so Enter in the number field would otherwise
        // press one of them.
        b->setAutoDefault(false);
        return b;
    };
    QPushButton* importButton = button("btnImport", tr("导入"), 15);
    QPushButton* exportButton = button("btnExport", tr("导出"), 60);
    QPushButton* exitButton = button("cancelBtn", tr("退出"), 105);

    // The radio buttons use clicked, which setChecked does not emit. Code can therefore change the
    // choice without collecting the list again.
    connect(m_radio1, &QRadioButton::clicked, this, &DisplayAddressUse::on_m_radio1_clicked);
    connect(m_radio2, &QRadioButton::clicked, this, &DisplayAddressUse::on_m_radio2_clicked);
    connect(m_radio3, &QRadioButton::clicked, this, &DisplayAddressUse::on_m_radio3_clicked);
    connect(m_sheetcmb, &QComboBox::currentTextChanged, this,
        &DisplayAddressUse::on_m_sheetcmb_currentIndexChanged);
    connect(m_showType, &QComboBox::currentIndexChanged, this,
        &DisplayAddressUse::on_showType_currentIndexChanged);
    connect(m_keyCombox, &QComboBox::currentIndexChanged, this,
        &DisplayAddressUse::on_keyCombox_currentIndexChanged);
    connect(m_label2, &QLineEdit::textChanged, this, &DisplayAddressUse::on_label_2_textChanged);
    connect(m_table, &QTableWidget::cellDoubleClicked, this,
        &DisplayAddressUse::on_m_table_cellDoubleClicked);
    connect(importButton, &QPushButton::clicked, this, &DisplayAddressUse::on_btnImport_clicked);
    connect(exportButton, &QPushButton::clicked, this, &DisplayAddressUse::on_btnExport_clicked);
    connect(exitButton, &QPushButton::clicked, this, &DisplayAddressUse::on_cancelBtn_clicked);

    rebuild();
    m_radio1->setChecked(true);
    m_sheetcmb->hide();
    const QVector<bool> keyboards
        = m_source.keyboardScenes ? m_source.keyboardScenes() : QVector<bool>();
    for (int i = 0; i < m_sceneNames.size(); ++i) {
        // An index past the end of the keyboard list reads as false, so a short or absent list
        // leaves no screen out. The first item added changes the current text, but the handler
        // ignores it because m_bReady is still false.
        if (!keyboards.value(i))
            m_sheetcmb->addItem(m_sceneNames.at(i));
    }
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_nViewMode = 0;
    showCustomControls(false);
    fillTable();
    m_bReady = true;
    // Created after the widgets have their places. Until then resizeEvent does nothing, and the
    // first fillTable takes the screen's own DPI factor.
    m_scaler = std::make_unique<DialogScaler>(this, width(), height());
    m_scaler->setOptions(0x17f);
    m_scaler->recordWidgets();
}

DisplayAddressUse::~DisplayAddressUse() = default;

// Replaces the whole list, including earlier filter results, and leaves m_rows pointing into the
// old one until fillTable runs. A callback that is not set gives an empty list.
void DisplayAddressUse::rebuild()
{
    m_list = m_source.collect ? m_source.collect() : AddrUseList();
    m_sceneNames = m_source.sceneNames ? m_source.sceneNames() : QStringList();
}

QString DisplayAddressUse::screenText(const AddrUseRecord& record) const
{
    // A record without a control belongs to the project settings, so its scene index is not looked
    // up. For the others, an index outside the names gives an empty text.
    if (!record.pItem)
        return bEnglishUi ? QStringLiteral("Project Manager") : tr("工程管理器");
    return m_sceneNames.value(record.nSceneIndex);
}

// Flattens the records into one row per use. The mapping is built first and the cells are then
// written from it, so row i of the table and m_rows[i] always describe the same use.
void DisplayAddressUse::fillTable()
{
    const double f = m_scaler ? m_scaler->dpiFactor() : DialogScaler::screenDpiFactor();
    // This also drops the header texts, so they are set again on every fill.
    m_table->clear();
    m_table->setColumnCount(3);
    // Widths are cut, not rounded: at a factor of 1.25 the first column gets 187 pixels from
    // 187.5.
    m_table->setColumnWidth(0, int(std::trunc(150 * f)));
    m_table->setColumnWidth(1, int(std::trunc(200 * f)));
    m_table->setColumnWidth(2, int(std::trunc(350 * f)));
    m_table->setHorizontalHeaderLabels(bEnglishUi
            ? QStringList { QStringLiteral("ScreenName"), QStringLiteral("CtrlName"),
                QStringLiteral("UsedAddr") }
            : QStringList { tr("画面名称"), tr("控件名称"), tr("所用地址") });
    m_rows.clear();
    for (int r = 0; r < m_list.size(); ++r) {
        const AddrUseRecord& record = m_list.at(r);
        // The single-screen view compares names, not indexes, so screens that share a name are
        // shown together. Records of the project settings are dropped here, while m_list itself
        // stays complete.
        if (m_nViewMode == 1
            && (!record.pItem
                || m_sceneNames.value(record.nSceneIndex) != m_sheetcmb->currentText()))
            continue;
        // The index kept is the one in m_list, even after skipped records: if record 3 has two
        // uses, they become the rows {3, 0} and {3, 1}.
        for (int u = 0; u < record.vUses.size(); ++u)
            m_rows.append({ r, u });
    }
    m_table->setRowCount(int(m_rows.size()));
    for (int i = 0; i < m_rows.size(); ++i) {
        const AddrUseRecord& record = m_list.at(m_rows.at(i).record);
        const AddrUseEntry& use = record.vUses.at(m_rows.at(i).use);
        m_table->setItem(i, 0, new QTableWidgetItem(screenText(record)));
        m_table->setItem(i, 1, new QTableWidgetItem(use.sDescription));
        m_table->setItem(i, 2, new QTableWidgetItem(use.pAddr ? use.pAddr->sText : QString()));
    }
}

void DisplayAddressUse::showCustomControls(bool on)
{
    m_showType->setVisible(on);
    m_keyCombox->setVisible(on);
    // The number field and its label stay hidden in both cases; on_showType_currentIndexChanged
    // shows them when the number filter is chosen.
    m_label->hide();
    m_label2->hide();
}

// Keeps the uses whose area (kind 0) or number (any other kind) equals the key. It starts from a
// freshly collected list, so filters replace each other instead of adding up.
void DisplayAddressUse::filterUses(int kind)
{
    rebuild();
    const QString key = kind == 0 ? m_keyCombox->currentText() : m_label2->text();
    for (AddrUseRecord& record : m_list) {
        // Only uses are removed; a record may stay with none and then gives no row. The whole text
        // must match apart from case: the key "10" keeps "10" but not "100". A use without an
        // address counts as empty text and stays only if the key is empty too.
        record.vUses.removeIf([&](const AddrUseEntry& use) {
            const QString value = !use.pAddr ? QString()
                : kind == 0                  ? use.pAddr->sArea
                                             : use.pAddr->sNumber;
            return value.compare(key, Qt::CaseInsensitive) != 0;
        });
    }
    // In this mode fillTable skips nothing, since the list has already been cut.
    m_nViewMode = 2;
    fillTable();
}

void DisplayAddressUse::on_m_radio1_clicked()
{
    rebuild();
    m_nViewMode = 0;
    fillTable();
    m_sheetcmb->hide();
    showCustomControls(false);
}

void DisplayAddressUse::on_m_radio2_clicked()
{
    rebuild();
    m_nViewMode = 1;
    // The screen is taken from the combo box's current text, which is valid even while the box is
    // still hidden.
    fillTable();
    m_sheetcmb->show();
    showCustomControls(false);
}

void DisplayAddressUse::on_m_sheetcmb_currentIndexChanged(const QString&)
{
    if (!m_bReady)
        return;
    rebuild();
    m_nViewMode = 1;
    fillTable();
}

void DisplayAddressUse::on_m_radio3_clicked()
{
    m_nViewMode = 2;
    // Clearing and refilling the controls below sends change signals, and each would filter the
    // list with half-prepared input. The handlers stay silent until everything is set.
    m_bReady = false;
    m_keyCombox->clear();
    rebuild();
    QStringList areas;
    // Offers the areas in the order of their first use. They are read from the unfiltered list, so
    // an earlier filter does not shorten the choice.
    for (const AddrUseRecord& record : std::as_const(m_list)) {
        for (const AddrUseEntry& use : record.vUses) {
            if (use.pAddr && !areas.contains(use.pAddr->sArea))
                areas.append(use.pAddr->sArea);
        }
    }
    m_keyCombox->addItems(areas);
    m_sheetcmb->hide();
    showCustomControls(true);
    m_label2->setText(QStringLiteral("0"));
    m_showType->setCurrentIndex(0);
    m_bReady = true;
    // Called directly because the changes above were muted, and setting an index that is already
    // current sends no signal. The table thus starts with the uses of the first area.
    on_showType_currentIndexChanged(0);
    m_keyCombox->show();
    m_keyCombox->setCurrentIndex(0);
}

void DisplayAddressUse::on_showType_currentIndexChanged(int index)
{
    if (!m_bReady)
        return;
    m_nViewMode = 2;
    if (index == 0) {
        m_label->hide();
        m_label2->hide();
        filterUses(0);
        m_keyCombox->show();
    } else {
        m_label->show();
        m_label2->show();
        m_keyCombox->hide();
        filterUses(1);
    }
}

void DisplayAddressUse::on_keyCombox_currentIndexChanged(int)
{
    // The area box matters only in the custom view and while filtering by area; in the number
    // filter its changes are ignored.
    if (m_bReady && m_radio3->isChecked() && m_showType->currentIndex() == 0)
        filterUses(0);
}

void DisplayAddressUse::on_label_2_textChanged(const QString&)
{
    if (m_bReady && m_showType->currentIndex() == 1)
        filterUses(1);
}

void DisplayAddressUse::on_m_table_cellDoubleClicked(int row, int column)
{
    if (!m_table->item(row, column) || row < 0 || row >= m_rows.size())
        return;
    // The row number leads to the record through m_rows, because records with several uses or with
    // none shift the table against the list.
    const AddrUseRecord& record = m_list.at(m_rows.at(row).record);
    // Uses of the project settings have no control to jump to, so a double click on them does
    // nothing.
    if (record.pItem && m_source.jump)
        m_source.jump(record.pItem, record.nSceneIndex);
}

QByteArray DisplayAddressUse::exportBytes() const
{
    // The file names the system settings otherwise than the table does.
    QStringList screens;
    // One name per record, also for records without uses, so that the names stay parallel to
    // m_list.
    for (const AddrUseRecord& record : m_list)
        screens.append(record.pItem
                ? screenText(record)
                : (bEnglishUi ? QStringLiteral("Project Manager") : tr("工程管理器")));
    return AddressCsv::write(m_list, screens, bEnglishUi);
}

void DisplayAddressUse::on_btnExport_clicked()
{
    const bool en = bEnglishUi;
    const QString path = Prompter::saveFileName(this, en ? QStringLiteral("Save as") : tr("另存为"),
        QStringLiteral("address.csv"), QStringLiteral("EXCEL(*.csv)"));
    if (path.isEmpty())
        return;
    const QString title = en ? QStringLiteral("Export Data") : tr("导出数据");
    // Written beside the old file and renamed over it: a failure keeps it.
    FileWrite::Failure failure;
    if (!FileWrite::replace(FileWrite::Site::AddressCsv, path, exportBytes(), &failure)) {
        Prompter::warning(this,
            (en ? QStringLiteral("Export failed, please close the file address.csv!")
                : tr("导出数据失败,请关闭address.csv文件！"))
                + QLatin1Char('\n') + FileWrite::describe(failure),
            title);
        return;
    }
    Prompter::information(
        this, en ? QStringLiteral("Export Successful!") : tr("导出数据成功!"), title);
}

// Regroups the visible rows into records, lets the CSV reader check and change that copy, and on
// success carries the result back to m_list and the table. A refusal returns before either is
// touched here.
bool DisplayAddressUse::importBytes(const QByteArray& bytes)
{
    const bool en = bEnglishUi;
    // The table's rows are what the file must match.
    AddrUseList shown;
    for (const Row& row : std::as_const(m_rows)) {
        const AddrUseRecord& record = m_list.at(row.record);
        // Neighbouring rows of the same control and scene share one record, which keeps the uses
        // in table order.
        if (shown.isEmpty() || shown.last().pItem != record.pItem
            || shown.last().nSceneIndex != record.nSceneIndex)
            shown.append(AddrUseRecord { record.pItem, record.nSceneIndex, {} });
        shown.last().vUses.append(record.vUses.at(row.use));
    }
    const AddressCsv::ImportResult result
        = AddressCsv::import(bytes, AddressContext::current(), shown, en);
    if (!result.ok) {
        // A bad address gets an information box, any other refusal an error box, with the row
        // number in front when one is known. The reason is inserted last, so percent signs in it
        // are not taken for placeholders.
        if (result.badAddress)
            Prompter::information(
                this, result.reason, en ? QStringLiteral("Format error") : tr("格式错误"));
        else
            Prompter::critical(this,
                result.badRow > 0 ? (en ? QStringLiteral("Row %1: %2") : tr("第%1行: %2"))
                                        .arg(result.badRow)
                                        .arg(result.reason)
                                  : result.reason,
                en ? QStringLiteral("Import data") : tr("导入数据"));
        return false;
    }
    // Descriptions travel back into the table's rows.
    int n = 0;
    // The copied uses refer to the same addresses as m_list but hold their own descriptions, so
    // only those are copied. Walking the copy in order matches m_rows one to one: rows {0, 0}, {0,
    // 1} and {2, 0} are met as n = 0, 1 and 2. This needs the import to keep the number and order
    // of uses.
    for (const AddrUseRecord& record : std::as_const(shown)) {
        for (const AddrUseEntry& use : record.vUses) {
            const Row& row = m_rows.at(n++);
            m_list[row.record].vUses[row.use].sDescription = use.sDescription;
        }
    }
    // The rows are written anew from their uses; the all-screens choice is
    // checked again, whichever view the rows come from.
    m_radio1->setChecked(true);
    m_sheetcmb->hide();
    for (int i = 0; i < m_rows.size(); ++i) {
        const AddrUseRecord& record = m_list.at(m_rows.at(i).record);
        const AddrUseEntry& use = record.vUses.at(m_rows.at(i).use);
        // The three cells exist for each row because fillTable creates them even for empty texts.
        m_table->item(i, 0)->setText(screenText(record));
        m_table->item(i, 1)->setText(use.sDescription);
        m_table->item(i, 2)->setText(use.pAddr ? use.pAddr->sText : QString());
    }
    Prompter::information(this, en ? QStringLiteral("Import successfully") : tr("导入成功"),
        en ? QStringLiteral("Import data") : tr("导入数据"));
    return true;
}

void DisplayAddressUse::on_btnImport_clicked()
{
    const bool en = bEnglishUi;
    const QString path
        = Prompter::openFileName(this, en ? QStringLiteral("Select file") : tr("选择文件"),
            QStringLiteral("address.csv"), QStringLiteral("EXCEL(*.csv)"));
    if (path.isEmpty())
        return;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        Prompter::critical(
            this, file.errorString(), en ? QStringLiteral("Import data") : tr("导入数据"));
        return;
    }
    // The result can be dropped, since importBytes has already shown success or failure.
    importBytes(file.readAll());
}

void DisplayAddressUse::on_cancelBtn_clicked()
{
    reject();
}

void DisplayAddressUse::resizeEvent(QResizeEvent*)
{
    if (!m_scaler)
        return;
    m_scaler->applyGeometry();
    m_scaler->refreshButtonIcons();
    if (!m_scaler->isActive())
        return;
    const double f = m_scaler->dpiFactor();
    // Computed from the design size, not the current one, so repeated resizes do not add up and
    // the size settles at once. A factor of 1.25 gives 908 by 641.
    setFixedSize(int(std::trunc(f * kDesignWidth)), int(std::trunc(f * kDesignHeight)));
}
