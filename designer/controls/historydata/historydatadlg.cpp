// The history data display's property dialog.
#include "controls/historydata/historydatadlg.h"

#include "base/projectstream.h"
#include "base/prompter.h"
#include "controls/common/rebuiltcontrol.h"
#include "controls/common/scaledform.h"
#include "controls/historydata/historydatadatapage.h"
#include "controls/historydata/historydatagenpage.h"
#include "controls/historydata/historydataitem.h"
#include "controls/historydata/historytable.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/securitywidget.h"

#include <QComboBox>
#include <QDebug>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QTabWidget>

using namespace FormTools;

// Fills the pages through loadItem() before the two language signals are connected, so loading
// cannot make one page drive the other. The OK button ends in acceptForm(), which gathers the
// pages into a new display.
QHistoryDataShow::QHistoryDataShow(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindHistoryData, parent)
{
    Frame frame;
    frame.name = "QHistoryDataShow";
    frame.size = QSize(811, 561);
    frame.tabs = QRect(10, 10, 611, 491);
    frame.previewBox = QRect(640, 10, 151, 151);
    frame.viewName = "graphicsView";
    frame.view = QRect(10, 20, 131, 121);
    frame.firstButton = QRect(470, 520, 71, 30);
    frame.buttonStep = 80;
    buildFrame(frame);
    cancel->resize(75, 30);
    help->resize(75, 30);
    cancel->setFocusPolicy(Qt::NoFocus);
    help->setFocusPolicy(Qt::NoFocus);
    accept->setDefault(true);

    m_general = new QHisRecordDisplayGenDlg(this);
    m_data = new QHisRecordDisplaydataDlg(this);
    m_security = new SecurityWidget(this);
    tabWidget->addTab(m_general, text("General", "一般"));
    tabWidget->addTab(m_data, text("Data", "数据"));
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    // A display: its permissions offer the display condition only.
    m_security->setTouchVisible(false);
    m_security->setNoticeVisible(false);
    m_security->setTouchEnabled(false);
    m_security->setPressVisible(false);
    setWindowTitle(text("Historical Data Display", "历史数据显示器"));

    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    const QPixmap picture(QStringLiteral(":/standardtool/images/standardtool/HRecord.png"));
    // A missing picture is merely logged: the preview scene stays empty and the dialog works
    // without it.
    if (picture.isNull())
        qDebug() << "addPixmap Err";
    else
        m_scene->addPixmap(
            picture.scaled(110, 60, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));

    // The cast gives null for a null item as well as for an item of another class; both open the
    // dialog with the defaults of a new display.
    loadItem(dynamic_cast<QHistoryDataShowAttr*>(item));
    // The two connections form a ring that keeps both language lists on the same row. It comes to
    // rest because the general page ignores an index it already shows.
    connect(m_data, &QHisRecordDisplaydataDlg::sendCurLan, m_general,
        &QHisRecordDisplayGenDlg::getCurLan);
    connect(m_general, &QHisRecordDisplayGenDlg::sendCurLan, m_data,
        &QHisRecordDisplaydataDlg::getCurLan);
    ScaledForm::hook(this, previewView);
}

// Defaulted here rather than in the header, because the unique_ptr members need the complete
// QHistoryDataShowAttr to delete it.
QHistoryDataShow::~QHistoryDataShow() = default;

void QHistoryDataShow::loadItem(const QHistoryDataShowAttr* source)
{
    // With nothing to edit, m_edited stays null and both edge lists stay empty, so acceptForm()
    // skips its comparison with an earlier display.
    if (!source) {
        m_general->loadItem(nullptr);
        m_data->loadItem(nullptr);
        m_security->loadFromItem(nullptr);
        return;
    }
    // Clone() is not const, hence the const_cast. It returns null for a display without children,
    // and then OK keeps the newly built table.
    m_edited.reset(
        dynamic_cast<QHistoryDataShowAttr*>(const_cast<QHistoryDataShowAttr*>(source)->Clone()));
    HistoryTable::boundaries(*source, m_columns, m_rows);
    // The pages work on a copy fitted to the project's languages; the
    // edited display stays as it is until OK replaces it.
    QHistoryDataShowAttr working;
    // Settings are copied one by one and the child cells are left out, since the pages read
    // settings alone. A new setting that a page edits must be added here too, or the page would
    // show its default.
    working.fillColor = source->fillColor;
    working.frameColor = source->frameColor;
    working.gridColor = source->gridColor;
    working.titleBackColor = source->titleBackColor;
    working.titleTextColor = source->titleTextColor;
    working.dataTextColor = source->dataTextColor;
    working.verticalLines = source->verticalLines;
    working.horizontalLines = source->horizontalLines;
    working.showTime = source->showTime;
    working.showDate = source->showDate;
    working.rowCount = source->rowCount;
    working.itemShown = source->itemShown;
    working.currentLanguageIndex = source->currentLanguageIndex;
    working.languageCount = source->languageCount;
    working.languageTitles = source->languageTitles;
    working.itemTitles = source->itemTitles;
    // The first display edited after a project of an older format was
    // opened takes the default header font, once for the project. Its
    // titles and names were typed by the user and stay.
    if (ProjectStream::takeOpenedFileUpgrade()) {
        const HisDataLanguageTitle defaults;
        for (HisDataLanguageTitle& t : working.languageTitles) {
            t.fontSize = defaults.fontSize;
            t.fontFamily = defaults.fontFamily;
        }
    }
    // Must come before the fitting below, which resizes the tables but leaves languageCount alone.
    // A display stored with one language in a project of three opens on the first.
    if (working.languageCount < QHistoryDataShowAttr::projectLanguageCount())
        working.currentLanguageIndex = 0;
    working.fitLanguageCount(QHistoryDataShowAttr::projectLanguageCount());
    m_general->loadItem(&working);
    m_data->loadItem(&working);
    // The working copy was not given the security record, so this page loads from the edited
    // display itself.
    m_security->loadFromItem(const_cast<QHistoryDataShowAttr*>(source));
}

// Both callers return right after this without reaching QDialog::accept(), so the dialog stays
// open with the user's input.
void QHistoryDataShow::refuse(const char* en, const char* zh)
{
    PromptRequest request;
    request.icon = QMessageBox::Critical;
    request.title = text("Setting error", "设置错误");
    request.text = text(en, zh);
    request.buttonTexts[QMessageBox::Ok] = text("OK", "确定");
    Prompter::ask(this, request);
}

void QHistoryDataShow::acceptForm()
{
    auto result = std::make_unique<QHistoryDataShowAttr>();
    // The permission page is asked first: if it declines, nothing has been built and m_result is
    // untouched.
    if (!m_security->save())
        return;
    result->setSecurityProperty(m_security->record());
    m_general->saveToItem(result.get());
    m_data->saveToItem(result.get());
    int chosen = 0;
    for (bool shown : std::as_const(result->itemShown))
        chosen += shown ? 1 : 0;
    // Time or date alone is enough for a table, so zero chosen items is refused only when both of
    // those are off too.
    if (!result->showTime && !result->showDate && chosen == 0) {
        refuse("No display data was selected", "未选择任何显示数据");
        return;
    }
    // Time and date do not count towards the limit: kMaxColumns items plus both of them still
    // pass.
    if (chosen > QHistoryDataShowAttr::kMaxColumns) {
        refuse("At most 32 data items can be displayed", "最多只能显示32个数据项");
        return;
    }
    // Copies go to the builder, so the members keep the edges read from the edited display. For a
    // new display both are empty.
    QVector<double> columns = m_columns, rows = m_rows;
    HistoryTable::build(*result, m_general->lanCombox->currentIndex(), columns, rows);
    // Built anew at its default size, the table would be laid out otherwise.
    if (m_edited && RebuiltControl::sameSettings(result.get(), m_edited.get())) {
        // A fresh clone is handed out, so m_edited stays with the dialog. Should cloning give
        // null, the table just built is used.
        std::unique_ptr<QHistoryDataShowAttr> kept(
            dynamic_cast<QHistoryDataShowAttr*>(m_edited->Clone()));
        if (kept) {
            // Not stored: the header font the page shows, which its cells have.
            kept->titleFontFamily = result->titleFontFamily;
            kept->titleFontSize = result->titleFontSize;
            result = std::move(kept);
        }
    }
    m_result = std::move(result);
    QDialog::accept();
}

// The accessor is passed as a member pointer. What it returns still belongs to the dialog's
// m_result.
bool runHistoryDataDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QHistoryDataShow::resultItem);
}
