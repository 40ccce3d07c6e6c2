#include "app/textviewer.h"

#include "app/textlistcsv.h"
#include "base/browsestate.h"
#include "base/filewrite.h"
#include "base/prompter.h"
#include "base/textbytesvalidator.h"
#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QGridLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// A text cell of a control whose texts the panel keeps to a number of
// bytes is typed within them, and the cell says so: nothing typed is put
// back afterwards.
class CellLimitDelegate : public QStyledItemDelegate
{
public:
    CellLimitDelegate(const QVector<TextListRow>& rows, QObject* parent)
        : QStyledItemDelegate(parent)
        , m_rows(rows)
    {
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        const int limit = index.row() < m_rows.size() ? m_rows.at(index.row()).maxBytes : -1;
        if (auto* line = qobject_cast<QLineEdit*>(editor); line && limit >= 0) {
            line->setValidator(new TextBytesValidator(limit, line));
            line->setToolTip(TextBytesValidator::limitText(limit));
        }
        return editor;
    }

private:
    const QVector<TextListRow>& m_rows;
};

} // namespace

TextViewer::TextViewer(const TextViewerProject& projectData, QWidget* parent)
    : QDialog(parent)
    , project(projectData)
{
    setObjectName(QStringLiteral("TextViewer"));
    resize(725, 465);
    auto* gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    tableWidget = new QTableWidget(this);
    tableWidget->setObjectName(QStringLiteral("tableWidget"));
    tableWidget->setEditTriggers(QAbstractItemView::DoubleClicked);
    tableWidget->verticalHeader()->setVisible(false);
    btn_Export = new QPushButton(tr("导出"), this);
    btn_Export->setObjectName(QStringLiteral("btn_Export"));
    btn_Import = new QPushButton(tr("导入"), this);
    btn_Import->setObjectName(QStringLiteral("btn_Import"));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    gridLayout->addWidget(tableWidget, 0, 0, 1, 3);
    gridLayout->addWidget(btn_Export, 1, 0);
    gridLayout->addWidget(btn_Import, 1, 1);
    gridLayout->addWidget(buttonBox, 1, 2);
    QMetaObject::connectSlotsByName(this);
    setFixedSize(size());

    setWindowTitle(UiLanguage::pick("List text", "文本一览表"));
    buttonBox->button(QDialogButtonBox::Ok)->setText(UiLanguage::pick("OK", "确定"));
    collectRows();
    tableWidget->setItemDelegate(new CellLimitDelegate(rows, tableWidget));
    connect(tableWidget, &QTableWidget::cellChanged, this, &TextViewer::on_itemchanged);
    scaler = DialogScaler(tableWidget);
    scaler.setOptions(0x17f);
    scaler.recordWidgets();
}

void TextViewer::collectRows()
{
    rows.clear();
    for (ZudDrawScene* scene : std::as_const(project.scenes)) {
        if (!scene || scene->m_sceneKind == 2)
            continue;
        const QList<QGraphicsItem*> items = scene->items();
        for (QGraphicsItem* graphicsItem : items) {
            if (graphicsItem->type() != ItemIds::GroupType || graphicsItem->parentItem())
                continue;
            auto* item = dynamic_cast<QItemGroup*>(graphicsItem);
            if (!item)
                continue;
            const ItemTextTable table = item->textTable();
            if (table.states.isEmpty())
                continue;
            int states = 0;
            for (qint32 s : table.states)
                states = qMax(states, int(s));
            ++states;
            int languages = 0;
            for (qint32 l : table.languages)
                languages = qMax(languages, int(l));
            ++languages;
            for (int i = 0; i < states; ++i) {
                TextListRow row;
                row.nItemId = item->m_itemId;
                row.nSerial = i;
                row.sName = item->displayName();
                row.item = item;
                row.languages = table.languages.isEmpty() ? 1 : project.languageCount;
                row.maxBytes = table.maxBytes;
                for (int j = 0; j < languages; ++j) {
                    const qsizetype at = qsizetype(i) + qsizetype(j) * states;
                    if (at < table.texts.size())
                        row.texts << table.texts.at(at);
                }
                rows.push_back(row);
            }
        }
    }
    fillTable();
}

QStringList TextViewer::heldTexts(QItemGroup* item, int state)
{
    const ItemTextTable table = item->textTable();
    QStringList texts;
    int languages = 0;
    for (qint32 l : table.languages)
        languages = qMax(languages, int(l) + 1);
    for (int l = 0; l < qMax(1, languages); ++l)
        for (int i = 0; i < table.texts.size(); ++i)
            if (table.states.value(i) == state && table.languages.value(i, 0) == l)
                texts << table.texts.at(i);
    return texts;
}

void TextViewer::fillTable()
{
    const int count = qMax(0, project.languageCount);
    tableWidget->setColumnCount(count + 3);
    QStringList headers { QStringLiteral("ID"), UiLanguage::pick("Name", "名称"),
        UiLanguage::pick("Serial number", "序号") };
    headers += project.languageNames.mid(0, count);
    tableWidget->setHorizontalHeaderLabels(headers);
    tableWidget->setRowCount(rows.size());
    const QString tip = UiLanguage::pick("Double click to modify text", "双击修改文本");
    int groupStart = 0;
    auto mergeGroup = [this](int start, int end) {
        if (end - start >= 2)
            tableWidget->setSpan(start, 0, end - start, 1);
    };
    for (int r = 0; r < rows.size(); ++r) {
        const TextListRow& row = rows.at(r);
        if (r > 0 && row.item != rows.at(r - 1).item) {
            mergeGroup(groupStart, r);
            groupStart = r;
        }
        const QStringList fixed { QString::number(row.nItemId), row.sName,
            QString::number(row.nSerial) };
        for (int c = 0; c < 3; ++c) {
            auto* cell = new QTableWidgetItem(fixed.at(c));
            cell->setFlags(cell->flags() & ~Qt::ItemIsEditable);
            tableWidget->setItem(r, c, cell);
        }
        for (int j = 0; j < row.texts.size() && 3 + j < tableWidget->columnCount(); ++j) {
            // Texts are shown as the control holds them: a "^" stays one.
            auto* cell = new QTableWidgetItem(row.texts.at(j));
            cell->setToolTip(tip);
            tableWidget->setItem(r, 3 + j, cell);
        }
        // A language the control has no text in yet (it was made before the
        // project had it) still takes one: an empty cell to type into.
        for (int j = int(row.texts.size()); j < count && row.languages > 1; ++j) {
            if (tableWidget->item(r, 3 + j))
                continue;
            auto* cell = new QTableWidgetItem;
            cell->setToolTip(tip);
            cell->setData(kUnheldRole, true);
            tableWidget->setItem(r, 3 + j, cell);
        }
    }
    if (!rows.isEmpty())
        mergeGroup(groupStart, rows.size());
}

void TextViewer::on_itemchanged(int row, int column)
{
    if (row < 0 || row >= rows.size() || column < 3 || !rows.at(row).item)
        return;
    const QTableWidgetItem* cell = tableWidget->item(row, column);
    if (!cell)
        return;
    QItemGroup* item = rows.at(row).item;
    const int language = column - 3;
    // An empty cell of a language the control lacks says nothing yet.
    if (cell->data(kUnheldRole).toBool() && cell->text().isEmpty())
        return;
    // The control takes the project's languages before a text in one of
    // those it lacks, so that the text stays.
    if (rows.at(row).languages > 1 && language < project.languageCount
        && language >= heldTexts(item, rows.at(row).nSerial).size())
        item->setLanguageCount(project.languageCount);
    item->setTableText(language, rows.at(row).nSerial, cell->text());
    if (project.currentLanguage)
        item->setLanguage(project.currentLanguage());
    if (project.setModified)
        project.setModified();
}

QByteArray TextViewer::exportData() const
{
    QVector<TextListCsv::Line> lines;
    for (int r = 0; r < tableWidget->rowCount(); ++r) {
        TextListCsv::Line line;
        const TextListRow& row = rows.at(r);
        line.id = QString::number(row.nItemId);
        line.name = row.sName;
        line.serial = QString::number(row.nSerial);
        for (int c = 3; c < tableWidget->columnCount(); ++c) {
            if (const QTableWidgetItem* cell = tableWidget->item(r, c))
                line.texts << cell->text();
        }
        lines.push_back(line);
    }
    return TextListCsv::write(project.languageNames.mid(0, qMax(0, project.languageCount)), lines);
}

bool TextViewer::importData(const QByteArray& data, int* unmatched, QStringList* refused)
{
    QVector<TextListCsv::Line> lines;
    if (!TextListCsv::read(data, &lines))
        return false;
    int missed = 0;
    const int count = qMax(0, project.languageCount);
    // Controls placed from the palette share one id (0), so a line takes
    // the first row of its id and state that no earlier line has taken:
    // the lines of an exported file meet their rows in table order.
    QVector<bool> taken(rows.size(), false);
    for (const TextListCsv::Line& line : std::as_const(lines)) {
        bool idOk = false;
        bool serialOk = false;
        const int id = line.id.toInt(&idOk);
        const int serial = line.serial.toInt(&serialOk);
        int found = -1;
        for (int r = 0; idOk && serialOk && r < rows.size() && found < 0; ++r) {
            if (!taken.at(r) && rows.at(r).nItemId == id && rows.at(r).nSerial == serial)
                found = r;
        }
        if (found < 0) {
            ++missed;
            continue;
        }
        taken[found] = true;
        // Texts the line lacks keep the row's own.
        const TextListRow& row = rows.at(found);
        QStringList texts = row.texts;
        for (int j = 0; j < line.texts.size() && j < count; ++j) {
            // A text kept as it was says nothing.
            if (row.maxBytes >= 0 && line.texts.at(j) != texts.value(j)
                && TextBytesValidator::bytesOf(line.texts.at(j)) > row.maxBytes) {
                if (refused)
                    *refused << UiLanguage::pick("%1 (ID %2), serial number %3, %4: ",
                                    "%1（ID %2），序号%3，%4：")
                                    .arg(row.sName)
                                    .arg(row.nItemId)
                                    .arg(row.nSerial)
                                    .arg(project.languageNames.value(j))
                            + TextBytesValidator::limitText(row.maxBytes);
                continue;
            }
            if (j < texts.size())
                texts[j] = line.texts.at(j);
            else
                texts << line.texts.at(j);
        }
        rows[found].texts = texts;
    }
    fillTable();
    if (unmatched)
        *unmatched = missed;
    return true;
}

void TextViewer::on_btn_Export_clicked()
{
    const QString file = Prompter::saveFileName(this,
        UiLanguage::pick("Select the location you want to store", "选择要存储的位置"),
        BrowseState::lastBrowseFolder(), QStringLiteral("CSV Files (*.csv)"));
    if (file.isEmpty())
        return;
    BrowseState::lastBrowseFolder() = BrowseState::folderOf(file);
    FileWrite::Failure failure;
    if (!FileWrite::replace(FileWrite::Site::TextCsv, file, exportData(), &failure)) {
        Prompter::warning(this,
            UiLanguage::pick("The text list cannot be written to ", "文本无法写入 ")
                + FileWrite::describe(failure));
        return;
    }
    Prompter::information(this, UiLanguage::pick("The text export successful", "文本导出成功"),
        UiLanguage::pick("The text is export", "文本导出"));
}

void TextViewer::on_btn_Import_clicked()
{
    const QString file = Prompter::openFileName(this, UiLanguage::pick("Select file", "选择文件"),
        BrowseState::lastBrowseFolder(), QStringLiteral("CSV (*.csv )"));
    if (file.isEmpty())
        return;
    BrowseState::lastBrowseFolder() = BrowseState::folderOf(file);
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > TextListCsv::kMaxBytes) {
        Prompter::warning(
            this, UiLanguage::pick("The text list cannot be read: ", "文本无法读取：") + file);
        return;
    }
    int unmatched = 0;
    QStringList refused;
    if (!importData(in.readAll(), &unmatched, &refused)) {
        Prompter::warning(
            this, UiLanguage::pick("The file is no text list: ", "文件不是文本一览表：") + file);
        return;
    }
    QString text = UiLanguage::pick("The text imported successfully", "文本导入成功");
    if (unmatched > 0)
        text += UiLanguage::pick(
            "\n%1 lines matched no control and were skipped.", "\n%1 行没有对应的控件，已跳过。")
                    .arg(unmatched);
    if (!refused.isEmpty())
        text += UiLanguage::pick("\nThese texts are longer than the panel keeps and were not "
                                 "taken; the list keeps the texts it had:\n",
                    "\n以下文本超出下位保存的长度，未导入；保留原有文本：\n")
            + refused.join(QLatin1Char('\n'));
    Prompter::information(this, text, UiLanguage::pick("The text is import", "文本导入"));
}

void TextViewer::on_buttonBox_accepted()
{
    accept();
}

void TextViewer::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    scaler.applyGeometry();
    scaler.refreshButtonIcons();
    if (scaler.isActive()) {
        const float f = scaler.dpiFactor();
        setFixedSize(int(width() * f), int(height() * f));
    }
}
