// The data page of the history data display dialog.
#include "controls/historydata/historydatadatapage.h"

#include "controls/common/scaledform.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "project/projectsettings.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QHisRecordDisplaydataDlg");

QHisRecordDisplaydataDlg::QHisRecordDisplaydataDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QHisRecordDisplaydataDlg"));
    resize(490, 493);
    HisDataTable = place<QTableWidget>(this, "HisDataTable", 10, 10, 471, 301);
    HisDataTable->setColumnCount(2);
    HisDataTable->setHorizontalHeaderLabels({ ui("名称"), ui("显示") });
    HisDataTable->setFrameShape(QFrame::Box);
    HisDataTable->setFrameShadow(QFrame::Sunken);
    HisDataTable->setLineWidth(1);
    HisDataTable->setMidLineWidth(0);
    HisDataTable->horizontalHeader()->setMinimumSectionSize(7);
    HisDataTable->horizontalHeader()->setStretchLastSection(true);
    HisDataTable->setColumnWidth(0, 300);
    HisDataTable->verticalHeader()->hide();
    label(this, "lanLabel", 20, 330, 71, 23, ui("语   言："));
    lanCombox = place<QComboBox>(this, "lanCombox", 95, 330, 131, 23);
    // The form's text is rich text at 10 points; the English one is plain.
    label(this, "lanLabel_2", 250, 330, 61, 23,
        ui("<html><head/><body><p><span style=\" font-size:10pt;\">名 "
           "称：</span></p></body></html>"));
    sDataNameEdit = place<QLineEdit>(this, "sDataNameEdit", 310, 330, 171, 23);
    pushButton_synCLan = place<QPushButton>(this, "pushButton_synCLan", 30, 380, 201, 51);
    pushButton_synCLan->setText(ui("将第一个语言名称\n同步到当前语言"));
    pushButton_synALan = place<QPushButton>(this, "pushButton_synALan", 260, 380, 201, 51);
    pushButton_synALan->setText(ui("将第一个语言名称\n同步到所有语言"));

    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    QStringList languages = s ? s->languageNames : QStringList();
    // One language is needed at the least: without it the combo box and the name lists would be
    // empty and no name could be edited.
    if (languages.isEmpty())
        languages << QStringLiteral("1");
    lanCombox->addItems(languages.mid(0, QHistoryDataShowAttr::kMaxStoredLanguages));
    m_logNames = QHistoryDataShowAttr::dataLogItemNames();
    // Needs the filled combo box and the log's names, as it makes one list for each language with
    // one title for each item.
    buildDefaultNames();
    HisDataTable->setRowCount(int(m_logNames.size()));
    for (int a = 0; a < m_logNames.size(); ++a) {
        HisDataTable->setItem(a, 0, new QTableWidgetItem(m_logNames.at(a)));
        auto* check = new QTableWidgetItem;
        check->setCheckState(Qt::Checked);
        HisDataTable->setItem(a, 1, check);
    }
    HisDataTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One flag for each table row, in the same order as m_logNames. All start as shown, like the
    // check boxes above.
    shown = QVector<bool>(m_logNames.size(), true);

    connect(HisDataTable, &QTableWidget::currentCellChanged, this,
        [this](int row, int) { rowChanged(row); });
    connect(HisDataTable, &QTableWidget::cellClicked, this, &QHisRecordDisplaydataDlg::cellClicked);
    // A click on a check box can arrive here and through cellClicked. Both end in the same
    // handler, which reads the box's state rather than flipping a flag, so running twice gives the
    // same result. Changes of the name column are left out.
    connect(HisDataTable, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (item->column() == 1)
            cellClicked(item->row(), 1);
    });
    connect(sDataNameEdit, &QLineEdit::textChanged, this, &QHisRecordDisplaydataDlg::nameEdited);
    connect(lanCombox, &QComboBox::currentIndexChanged, this, [this](int index) {
        // Keeps the language set by loadItem from being sent out as if the user had picked it.
        if (m_loaded) {
            showLanguage(index);
            emit sendCurLan(index);
        }
    });
    connect(pushButton_synCLan, &QPushButton::clicked, this, [this] { copyFirstLanguage(false); });
    connect(pushButton_synALan, &QPushButton::clicked, this, [this] { copyFirstLanguage(true); });
    // Set once all is built, as the handlers return early while it is false.
    m_loaded = true;
    ScaledForm::hook(this);
}

// Every language starts with the log's own names: 2 languages and 3 items give 2 lists of 3
// titles. The outer index is the language, the inner one the table row.
void QHisRecordDisplaydataDlg::buildDefaultNames()
{
    QVector<HisDataItemTitle> list;
    for (const QString& name : std::as_const(m_logNames)) {
        HisDataItemTitle t;
        t.address.setDefault(false);
        t.title = name;
        list << t;
    }
    names = QVector<QVector<HisDataItemTitle>>(lanCombox->count(), list);
}

// The pointer leads into names and is good only until names is changed as a whole. It is null when
// no language is selected.
QVector<HisDataItemTitle>* QHisRecordDisplaydataDlg::currentNames()
{
    const int i = lanCombox->currentIndex();
    return i >= 0 && i < names.size() ? &names[i] : nullptr;
}

void QHisRecordDisplaydataDlg::loadItem(const QHistoryDataShowAttr* w)
{
    if (!w)
        return;
    // Setting the check boxes below fires itemChanged. With the flag off, cellClicked ignores that
    // and does not write back while the page is being filled.
    m_loaded = false;
    const int N = int(m_logNames.size());
    // Flags for items the log no longer has are dropped; new items are shown.
    shown = w->itemShown.mid(0, N);
    // If the log has 5 items and 3 flags are stored, two more are added, so shown has one flag for
    // each row when the loop below reads it.
    while (shown.size() < N)
        shown << true;
    for (int i = 0; i < N; ++i)
        HisDataTable->item(i, 1)->setCheckState(shown.at(i) ? Qt::Checked : Qt::Unchecked);
    // The working copy's names over the log's, language by language.
    for (int g = 0; g < names.size() && g < w->itemTitles.size(); ++g) {
        // Both loops stop at the shorter side. Languages or items the display has no titles for
        // keep the log's names.
        const QVector<HisDataItemTitle>& theirs = w->itemTitles.at(g);
        for (int i = 0; i < N && i < theirs.size(); ++i)
            names[g][i].title = theirs.at(i).title;
    }
    // A stored language that the project no longer has falls back to the first one.
    const int language = w->currentLanguageIndex >= 0 && w->currentLanguageIndex < names.size()
        ? w->currentLanguageIndex
        : 0;
    lanCombox->setCurrentIndex(language);
    // Called directly because the combo box's handler does nothing while m_loaded is false, and
    // would not run at all if the index stays the same.
    showLanguage(language);
    m_loaded = true;
}

void QHisRecordDisplaydataDlg::saveToItem(QHistoryDataShowAttr* c) const
{
    c->itemShown = shown.mid(0, m_logNames.size());
    c->itemTitles = names;
    c->languageCount = lanCombox->count();
    // The combo box gives -1 when nothing is selected; the item then gets the first language.
    c->currentLanguageIndex = qMax(0, lanCombox->currentIndex());
}

void QHisRecordDisplaydataDlg::showLanguage(int index)
{
    if (index < 0 || index >= names.size())
        return;
    const QVector<HisDataItemTitle>& list = names.at(index);
    // Writes only the name column. The itemChanged signals this causes are dropped by the column
    // test in the constructor.
    for (int i = 0; i < list.size() && i < HisDataTable->rowCount(); ++i)
        if (QTableWidgetItem* cell = HisDataTable->item(i, 0))
            cell->setText(list.at(i).title);
}

void QHisRecordDisplaydataDlg::rowChanged(int row)
{
    if (!m_loaded)
        return;
    // The row is -1 when the table has no current cell, and the first row is used then, as in
    // nameEdited.
    QTableWidgetItem* cell = HisDataTable->item(qMax(0, row), 0);
    if (!cell)
        return;
    // This runs nameEdited, which writes the same text back into the row it came from, so choosing
    // a row changes no name.
    sDataNameEdit->setText(cell->text());
    sDataNameEdit->setFocus();
    sDataNameEdit->selectAll();
}

void QHisRecordDisplaydataDlg::nameEdited(const QString& text)
{
    if (!m_loaded)
        return;
    // Typing before a row was chosen renames the first one.
    const int r = qMax(0, HisDataTable->currentRow());
    if (QTableWidgetItem* cell = HisDataTable->item(r, 0))
        cell->setText(text);
    // The table shows one language only. The name is kept in that language's list, from which
    // showLanguage fills the table again later.
    if (QVector<HisDataItemTitle>* list = currentNames())
        if (r < list->size())
            (*list)[r].title = text;
    // The first row is marked whichever row was renamed.
    if (QTableWidgetItem* first = HisDataTable->item(0, 0))
        first->setSelected(true);
}

void QHisRecordDisplaydataDlg::cellClicked(int row, int column)
{
    // Only the check box column counts. The row is tested because it is used as an index into
    // shown.
    if (!m_loaded || column != 1 || row < 0 || row >= shown.size())
        return;
    const QTableWidgetItem* cell = HisDataTable->item(row, 1);
    const bool on = cell && cell->checkState() != Qt::Unchecked;
    // One flag for each item, whatever the language; saveToItem stores this list as itemShown.
    shown[row] = on;
    if (QVector<HisDataItemTitle>* list = currentNames())
        if (row < list->size())
            (*list)[row].shown = on ? 1 : 0;
}

void QHisRecordDisplaydataDlg::copyFirstLanguage(bool all)
{
    if (names.isEmpty())
        return;
    const int current = lanCombox->currentIndex();
    if (all) {
        // Starts at 1 because language 0 is the source. With 3 languages, lists 1 and 2 are
        // replaced.
        for (int g = 1; g < names.size(); ++g)
            names[g] = names.first();
    } else if (current > 0 && current < names.size()) {
        // The whole list is taken over, addresses and flags included, not just the titles. With
        // the first language selected there is nothing to copy.
        names[current] = names.first();
    }
    // The language itself did not change, so the combo box sends no signal; the table and the
    // listeners have to be told here.
    showLanguage(current);
    emit sendCurLan(current);
}

void QHisRecordDisplaydataDlg::getCurLan(int language)
{
    // A new index runs the combo box's handler, which shows the names and emits sendCurLan. Doing
    // nothing for the same language ends the exchange when two pages are connected to each other
    // in both directions.
    if (language != lanCombox->currentIndex())
        lanCombox->setCurrentIndex(language);
}
