// The picture entries page of the wheel dialog.
#include "controls/wheelview/wheelviewpicdlg.h"

#include "base/browsestate.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "controls/common/picturechild.h"
#include "controls/common/picturechooser.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/gallerypaths.h"
#include "items/qpixmapitem.h"
#include "project/projectsettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QImageReader>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("Zud_WheelViewPicDlg");

namespace {

// Both spin boxes share this row range, and InitParament accepts a stored language count from 1 up
// to kMaxLanguages.
constexpr int kMinRows = 2;
constexpr int kMaxRows = 10;
constexpr int kMaxLanguages = 11;
const QSizeF kBitmapPreview(100, 86);
const QSizeF kSvgPreview(100, 100);

// Empty when there is no editor host or no project settings; the page then works with one language
// block and a language box without a selection.
QStringList projectLanguages()
{
    EditorHost* host = editorHost();
    return host && host->projectSettings() ? host->projectSettings()->languageNames : QStringList();
}

bool isTpx(const QString& file)
{
    return QFileInfo(file).suffix().compare(QLatin1String("tpx"), Qt::CaseInsensitive) == 0;
}

// The size is tested before the content is touched. canRead does not decode the whole picture, so
// showPreview still has to cope with a file that passes here and then fails to load.
bool loadsAsBitmap(const QString& file)
{
    const QFileInfo info(file);
    if (!info.isFile() || info.size() > GalleryPaths::kMaxPictureBytes)
        return false;
    return QImageReader(file).canRead();
}

} // namespace

// An entry's place is 2 * rows * language + 2 * row + side, with side 0 for the low-light and 1
// for the high-light picture. A change of the row count therefore moves every block after the
// first. Going from 3 to 4 rows, the high-light picture of row 2 in language 1 moves from 6 + 4 +
// 1 = 11 to 8 + 4 + 1 = 13.
QVector<WheelPicture> relayoutWheelPictures(
    const QVector<WheelPicture>& list, int oldRows, int rows, int languages)
{
    QVector<WheelPicture> out(2 * qMax(0, rows) * qMax(1, languages));
    const qint64 size = list.size();
    for (int l = 0; l < qMax(1, languages); ++l) {
        for (int k = 0; k < qMin(qMax(0, oldRows), rows); ++k) {
            for (int side = 0; side < 2; ++side) {
                // Computed in 64 bits because oldRows may come straight from a damaged record; the
                // result is compared with the list's size before it is narrowed to an int.
                const qint64 from = 2LL * oldRows * l + 2 * k + side;
                if (from < size)
                    out[2 * rows * l + 2 * k + side] = list.at(int(from));
            }
        }
    }
    return out;
}

// The boxes are filled before any signal is connected, and m_ready stays false until InitParament
// has run, so the slots that test it do nothing before then.
Zud_WheelViewPicDlg::Zud_WheelViewPicDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("Zud_WheelViewPicDlg"));
    resize(678, 490);
    auto* tabs = place<QTabWidget>(this, "tabWidget", 0, 0, 678, 490);
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tab"));
    tabs->addTab(page, ui("图片"));

    auto* shape = place<QGroupBox>(page, "groupBox_4", 10, 10, 320, 230);
    shape->setTitle(ui("外形属性"));
    m_deletepicbtn = place<QPushButton>(shape, "m_deletepicbtn", 10, 25, 140, 28);
    m_deletepicbtn->setText(ui("删除该状态图片"));
    m_deletepicbtn->setFocusPolicy(Qt::NoFocus);
    m_SelectLibpushBtn = place<QPushButton>(shape, "m_SelectLibpushBtn", 10, 60, 140, 28);
    m_SelectLibpushBtn->setText(ui("选择图库"));
    m_SelectPicpushBtn = place<QPushButton>(shape, "m_SelectPicpushBtn", 10, 95, 140, 28);
    m_SelectPicpushBtn->setText(ui("选择外部图片"));
    sameLancheckBox = place<QCheckBox>(shape, "sameLancheckBox", 165, 25, 150, 28);
    sameLancheckBox->setText(ui("使用同一种语言"));
    label(shape, "label_lan", 160, 60, 70, 28, ui("语言："), true);
    lan_comboBox = place<QComboBox>(shape, "lan_comboBox", 235, 60, 75, 28);
    label(shape, "label_total", 10, 150, 140, 28, ui("显示总数："), true);
    m_total = place<QSpinBox>(shape, "m_total", 160, 150, 80, 28);
    label(shape, "label_current", 10, 190, 140, 28, ui("当前数目："), true);
    m_current = place<QSpinBox>(shape, "m_current", 160, 190, 80, 28);
    for (QSpinBox* box : { m_total, m_current }) {
        box->setRange(kMinRows, kMaxRows);
        box->setValue(3);
    }

    auto* preview = place<QGroupBox>(page, "groupBox_6", 340, 10, 320, 230);
    preview->setTitle(ui("预览"));
    MainView = place<QGraphicsView>(preview, "MainView", 10, 25, 300, 195);
    MainView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));
    m_scene = new QGraphicsScene(this);
    MainView->setScene(m_scene);

    m_tableWidget = place<QTableWidget>(page, "m_tableWidget", 10, 250, 650, 200);
    m_tableWidget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tableWidget->verticalHeader()->hide();
    resetTable(0);

    const QStringList languages = projectLanguages();
    m_lanCount = qMax(1, int(languages.size()));
    lan_comboBox->addItems(languages);
    lan_comboBox->setCurrentIndex(languages.isEmpty() ? -1 : 0);

    connect(
        lan_comboBox, &QComboBox::currentIndexChanged, this, &Zud_WheelViewPicDlg::on_lan_change);
    // clicked comes from the user only, so the setChecked calls in InitParament do not run this
    // slot.
    connect(sameLancheckBox, &QCheckBox::clicked, this,
        &Zud_WheelViewPicDlg::on_sameLancheckBox_clicked);
    connect(m_total, &QSpinBox::valueChanged, this, &Zud_WheelViewPicDlg::on_m_total_valueChanged);
    connect(
        m_current, &QSpinBox::valueChanged, this, &Zud_WheelViewPicDlg::on_m_current_valueChanged);
    connect(m_tableWidget, &QTableWidget::clicked, this,
        &Zud_WheelViewPicDlg::on_m_tableWidget_clicked);
    connect(m_SelectPicpushBtn, &QPushButton::clicked, this, [this] { selectPictures(0); });
    connect(m_SelectLibpushBtn, &QPushButton::clicked, this, [this] { selectPictures(1); });
}

int Zud_WheelViewPicDlg::currentNumber() const
{
    return m_current->value();
}

int Zud_WheelViewPicDlg::totalNumber() const
{
    return m_total->value();
}

// A box without a selection reports -1, which counts as language 0 so that it can be used in index
// arithmetic.
int Zud_WheelViewPicDlg::currentLanguage() const
{
    return qMax(0, lan_comboBox->currentIndex());
}

bool Zud_WheelViewPicDlg::isSameLanguage() const
{
    return sameLancheckBox->isChecked();
}

// clear() drops the header texts together with the cells, so the labels are set again each time.
// The picture cells stay empty until fillTable or setCell writes them.
void Zud_WheelViewPicDlg::resetTable(int rows)
{
    m_tableWidget->clear();
    m_tableWidget->setColumnCount(3);
    m_tableWidget->setHorizontalHeaderLabels(
        { QStringLiteral("S#"), ui("低亮图片"), ui("高亮图片") });
    m_tableWidget->setColumnWidth(0, 40);
    m_tableWidget->setColumnWidth(1, 200);
    m_tableWidget->setColumnWidth(2, 200);
    m_tableWidget->setRowCount(rows);
    for (int k = 0; k < rows; ++k) {
        m_tableWidget->setItem(k, 0, new QTableWidgetItem(QString::number(k)));
        m_tableWidget->setRowHeight(k, 25);
    }
}

// Low-light and high-light entries alternate, so the parity picks the column: entry 4 goes to
// column 1, entry 5 to column 2. The row is passed separately because an entry of a later language
// block does not give it directly. An index outside the list or the table is ignored.
void Zud_WheelViewPicDlg::setCell(int entry, int row)
{
    if (entry < 0 || entry >= m_PicInfo.size() || row < 0 || row >= m_tableWidget->rowCount())
        return;
    m_tableWidget->setItem(row, 1 + entry % 2, new QTableWidgetItem(m_PicInfo.at(entry).name));
}

// Two entries make one table row: with first 6 and count 6, entries 6 to 11 fill rows 0 to 2.
void Zud_WheelViewPicDlg::fillTable(int first, int count)
{
    for (int j = 0; j < count; ++j)
        setCell(first + j, j / 2);
}

// With one list for all languages there is a single block at 0. Otherwise 3 rows and language 2
// give 2 * 3 * 2 = 12.
int Zud_WheelViewPicDlg::blockStart() const
{
    return isSameLanguage() ? 0 : 2 * m_total->value() * currentLanguage();
}

// m_ready is held false while the boxes are set, because each setValue or setCurrentIndex would
// otherwise run a slot that resizes the list or rebuilds the table halfway through.
void Zud_WheelViewPicDlg::InitParament(WheelViewItem* control)
{
    m_ready = false;
    if (!control) {
        m_defaultRows = 3;
        m_total->setValue(m_defaultRows);
        m_current->setValue(m_defaultRows);
        resetTable(m_defaultRows);
        lan_comboBox->setEnabled(true);
        m_PicInfo = QVector<WheelPicture>(2 * m_defaultRows * m_lanCount);
        m_ready = true;
        return;
    }
    // This is a reference to the control's own record, so the corrections below change the control
    // as well as the page.
    WheelViewAttr& a = control->m_wheelview;
    if (a.nShowNumber && (a.nTotalNumber > kMaxRows || a.nTotalNumber < 0))
        a.nTotalNumber = 3;
    // A project opened from a file older than the wheel's record: a wheel
    // read from it stored no languages and edits one list for all. One the
    // dialog has written since keeps the languages the user chose.
    if (ProjectStream::openedFileVersion() <= WheelViewItem::kLastVersionWithout
        && a.totalLan < 1) {
        a.bSameLan = 1;
        a.nCurLan = 0;
        a.totalLan = 1;
    }
    // Whatever the display, the language fields must describe the list.
    if (a.totalLan < 1 || a.totalLan > kMaxLanguages)
        a.totalLan = 1;
    const int languages = a.bSameLan ? 1 : a.totalLan;
    // The current language needs both a block in the list and an item in the language box; the
    // project may have fewer languages than the record stores.
    if (a.nCurLan < 0 || a.nCurLan >= languages || a.nCurLan >= qMax(1, int(lan_comboBox->count())))
        a.nCurLan = 0;
    m_total->setValue(a.nTotalNumber);
    m_current->setValue(a.nCurrentNumber);
    // Read back from the box, which has clamped the stored number to its range: a stored 1 shows 2
    // rows, a stored 12 shows 10. The list must be laid out for this value, not for the stored
    // one.
    const int rows = m_total->value();
    // The list is laid out anew for the rows the page shows, block by block:
    // a list too short or too long for its row count cannot misplace entries.
    m_PicInfo = relayoutWheelPictures(a.vPictures, qMax(0, a.nTotalNumber), rows, languages);

    m_sameLan = a.bSameLan;
    m_curLan = a.nCurLan;
    m_lanCount = languages;
    lan_comboBox->setCurrentIndex(a.nCurLan);
    sameLancheckBox->setChecked(a.bSameLan);
    resetTable(rows);
    // With several blocks only the current language's block is shown; a single block is the whole
    // list.
    if (!m_sameLan && m_lanCount != 1) {
        lan_comboBox->setEnabled(true);
        fillTable(2 * rows * m_curLan, 2 * rows);
    } else {
        if (m_sameLan) {
            sameLancheckBox->setChecked(true);
            lan_comboBox->setEnabled(false);
            m_curLan = 0;
            m_lanCount = 1;
        }
        fillTable(0, int(m_PicInfo.size()));
    }
    m_ready = true;
    // Previews the low-light picture of the first row. This comes last because it reads the list,
    // the row count and the language box.
    onItemchange(0, 1);
}

// The list, language fields and total are written in either display. A wheel showing numbers stops
// there and keeps its current number; a picture wheel also needs a name in each entry of each
// language block, not just in the block on view. When it returns false, those fields have already
// been written.
bool Zud_WheelViewPicDlg::writeAttr(WheelViewAttr& attr)
{
    attr.vPictures = m_PicInfo;
    attr.nCurLan = currentLanguage();
    attr.totalLan = m_lanCount;
    attr.bSameLan = isSameLanguage() ? 1 : 0;
    attr.nTotalNumber = m_total->value();
    if (attr.nShowNumber != 0)
        return true;
    attr.nCurrentNumber = m_current->value();
    for (const WheelPicture& entry : attr.vPictures) {
        if (!entry.name.isEmpty())
            continue;
        PromptRequest r;
        r.icon = QMessageBox::Information;
        r.text = text("The picture path cannot be empty", "图片路径不能为空");
        r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(this, r);
        return false;
    }
    return true;
}

void Zud_WheelViewPicDlg::on_lan_change(int index)
{
    if (!m_ready)
        return;
    const int n = m_total->value();
    m_lanCount = qMax(1, int(lan_comboBox->count()));
    // The record may hold fewer blocks than the project has languages. Blocks are added at the
    // end, so the existing ones keep their places: with 3 rows, going from 2 to 4 languages takes
    // the list from 12 to 24 entries, the last 12 empty.
    m_PicInfo.resize(isSameLanguage() ? 2 * n : 2 * n * m_lanCount);
    resetTable(n);
    const int block = int(m_PicInfo.size()) / m_lanCount;
    fillTable(2 * n * qMax(0, index), block);
    emit ReDrawWheelView();
}

// Turning the option off keeps the common list as the block of language 0 and adds empty blocks
// for the others. Turning it on keeps the first block alone; the entries of the other languages
// are dropped.
void Zud_WheelViewPicDlg::on_sameLancheckBox_clicked()
{
    if (!m_ready)
        return;
    m_sameLan = sameLancheckBox->isChecked();
    const int n = m_total->value();
    if (!m_sameLan) {
        m_lanCount = qMax(1, int(lan_comboBox->count()));
        m_PicInfo.resize(2 * n * m_lanCount);
        lan_comboBox->setEnabled(true);
    } else {
        lan_comboBox->setEnabled(false);
        m_ready = false; // the list is cut below, not by the language change
        lan_comboBox->setCurrentIndex(lan_comboBox->count() > 0 ? 0 : -1);
        m_ready = true;
        m_lanCount = 1;
        m_PicInfo.resize(2 * n);
        resetTable(n);
        fillTable(0, int(m_PicInfo.size()));
    }
    emit ReDrawWheelView();
}

void Zud_WheelViewPicDlg::on_m_current_valueChanged(int)
{
    if (!m_ready)
        return;
    // The current number may not pass the total. The inner setValue runs this slot again with the
    // corrected value.
    if (m_current->value() > m_total->value())
        m_current->setValue(m_total->value());
    emit ReDrawWheelView();
}

void Zud_WheelViewPicDlg::on_m_total_valueChanged(int)
{
    if (!m_ready)
        return;
    // The total cannot go below the current number. With current 5, lowering the total from 5 to 4
    // puts it back to 5, and the nested run finds the table already at 5 rows and leaves the list
    // alone.
    if (m_total->value() < m_current->value()) {
        m_total->setValue(m_current->value()); // runs this slot again
        return;
    }
    onTableNumChange(m_total->value());
    emit ReDrawWheelView();
}

void Zud_WheelViewPicDlg::onTableNumChange(int n)
{
    // The table's row count is the only note of the layout the list still has, so the list must be
    // moved before setRowCount changes it.
    const int r = m_tableWidget->rowCount();
    if (r == n)
        return;
    if (!isSameLanguage())
        m_PicInfo = relayoutWheelPictures(m_PicInfo, r, n, m_lanCount);
    else
        m_PicInfo.resize(2 * n);
    if (r < n) {
        m_tableWidget->setRowCount(n);
        for (int k = r; k < n; ++k) {
            m_tableWidget->setItem(k, 0, new QTableWidgetItem(QString::number(k)));
            m_tableWidget->setRowHeight(k, 25);
            if (k < m_PicInfo.size())
                m_PicInfo[k].nPicIndex = qint16(k);
        }
        return;
    }
    m_tableWidget->setRowCount(n);
    for (int i = 0; i < m_PicInfo.size(); ++i) {
        if (!m_PicInfo.at(i).name.isEmpty()) {
            onItemchange(i / 2, 1 + i % 2);
            return;
        }
    }
    m_scene->clear();
    m_preview = nullptr;
}

QString Zud_WheelViewPicDlg::lastPathPart(const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

QString Zud_WheelViewPicDlg::previewFile(const QString& path) const
{
    return m_chosenFiles.contains(path) ? path : PictureChild::galleryFile(path);
}

// Builds the picture first, then replaces the scene's content. The scene owns the control and the
// control its picture, so a later clear() deletes both.
void Zud_WheelViewPicDlg::showPreview(const WheelPicture& entry, int index)
{
    // Read before the scene is cleared, as clear() deletes the old control; the new one is placed
    // with its top left corner at the same point.
    const QPointF at = m_preview ? m_preview->sceneBoundingRect().topLeft() : QPointF();
    QGraphicsItem* picture = nullptr;
    const QString file = previewFile(entry.sPicPath);
    QFile source(file);
    if (!file.isEmpty() && source.open(QIODevice::ReadOnly)
        && source.size() <= GalleryPaths::kMaxPictureBytes) {
        const QByteArray bytes = source.readAll();
        if (entry.nPicType == 1) {
            picture = PictureChild::svgFromBytes(bytes, kSvgPreview);
        } else {
            QPixmap pixmap;
            if (pixmap.loadFromData(bytes))
                picture = new QPixmapItem(pixmap, kBitmapPreview.toSize());
        }
    }
    m_scene->clear();
    m_preview = nullptr;
    if (!picture)
        return; // nothing to show: no control is left without its picture
    auto* control = new WheelViewItem;
    control->addToGroup(picture);
    if (entry.nPicType == 1)
        control->setSvgPicture(entry.sPicPath, 2);
    control->setPicIndex(qint16(index));
    m_scene->addItem(control);
    // Shifts the control by the distance between its present top left corner and the wanted one,
    // since its bounding rectangle need not start at its position.
    control->setPos(at - control->sceneBoundingRect().topLeft() + control->pos());
    m_preview = control;
}

void Zud_WheelViewPicDlg::onItemchange(int row, int column)
{
    if (m_PicInfo.isEmpty())
        return;
    if (row < 0 || row > (m_PicInfo.size() - 1) / 2)
        row = 0;
    // Column 1 is the low-light and column 2 the high-light side. With 3 rows, language 1, row 2
    // and column 2 this gives 1 + 2 * (3 + 2) = 11.
    const int idx = qMax(0, column - 1 + 2 * (currentLanguage() * m_total->value() + row));
    // Only a cell whose entry exists and names a picture is previewed.
    if (idx >= m_PicInfo.size() || m_PicInfo.at(idx).name.isEmpty())
        return;
    showPreview(m_PicInfo.at(idx), idx);
}

void Zud_WheelViewPicDlg::on_m_tableWidget_clicked(const QModelIndex&)
{
    if (m_ready)
        onItemchange(m_tableWidget->currentRow(), m_tableWidget->currentColumn());
}

void Zud_WheelViewPicDlg::selectPictures(int mode)
{
    if (!m_ready)
        return;
    const int n = m_total->value();
    const int first = blockStart();
    const int row = qMax(0, m_tableWidget->currentRow());
    // Any column but the low-light one, or no current cell at all, selects the high-light side;
    // without a current row the first row is used.
    const int side = m_tableWidget->currentColumn() == 1 ? 0 : 1;
    auto entryOf = [&](int r) { return first + 2 * r + side; };
    // Stores one picture and reports whether its row exists; a row past the total would otherwise
    // write into the next language's block.
    auto take = [&](int r, const QString& path, int type) {
        const int e = entryOf(r);
        if (r >= n || e >= m_PicInfo.size())
            return false;
        m_PicInfo[e].sPicPath = path;
        m_PicInfo[e].name = lastPathPart(path);
        m_PicInfo[e].nPicType = type;
        setCell(e - first, r);
        return true;
    };
    if (mode == 1) {
        QString path;
        if (!PictureChooser::chooseGalleryPicture(this, BrowseState::libraryPicturePath(), &path))
            return;
        if (take(row, path, 1))
            showPreview(m_PicInfo.at(entryOf(row)), row);
        emit ReDrawWheelView();
        return;
    }
    const QStringList files = Prompter::openFileNames(this, text("Open file", "打开文件"),
        BrowseState::libraryPicturePath(), QStringLiteral("Images (*.png *.jpg *.bmp *.tpx)"));
    if (files.isEmpty())
        return;
    const QString f = files.first();
    const bool tpx = QFileInfo(f).suffix().contains(QLatin1String("tpx"), Qt::CaseInsensitive);
    if (!tpx && !loadsAsBitmap(f))
        return;
    // Both choosers are given this path, so the next choice starts from the file picked here.
    BrowseState::libraryPicturePath() = f;
    if (isTpx(f)) {
        // Must happen before showPreview: previewFile opens a path outside the gallery only if it
        // is in this set.
        m_chosenFiles.insert(f);
        if (take(row, f, 1))
            showPreview(m_PicInfo.at(entryOf(row)), row);
        emit ReDrawWheelView();
        return;
    }
    bool everyFile = true;
    // Several files fill successive rows downwards on the same side. With 3 rows and row 1
    // current, three files fill rows 1 and 2, the third is refused and no preview is drawn. take
    // stands left of && so that it runs for every file, even after a refusal.
    for (int k = 0; k < files.size(); ++k) {
        m_chosenFiles.insert(files.at(k));
        everyFile = take(row + k, files.at(k), 0) && everyFile;
    }
    if (everyFile)
        showPreview(m_PicInfo.at(entryOf(row)), row);
    emit ReDrawWheelView();
}
