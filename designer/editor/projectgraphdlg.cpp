/*
 * Shows the project's picture library as a table of thumbnails where pictures are added, deleted
 * and chosen. build() takes a working copy into m_pictures; adding and deleting change that copy
 * alone, and onAccept() writes it to the host, so a cancel leaves the library as it was. A cell
 * stands for the index row * kColumns + column, so each change of the list is followed by
 * fillTable() and setCurrent(). m_current follows the table, while selectedIndex is the dialog's
 * result.
 */
#include "editor/projectgraphdlg.h"

#include "base/browsestate.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/zuddrawscene.h"
#include "items/qitemgroup.h"
#include "items/qpixmapitem.h"
#include "project/gifframes.h"
#include "project/picturelibrary.h"
#include "project/projectsettingsstream.h"

#include <QBuffer>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QSvgRenderer>
#include <QTableWidget>
#include <QVBoxLayout>

// Lets a whole record travel in a QVariant as a cell's data; it has to stand before the first use
// of the type in one.
Q_DECLARE_METATYPE(PicLibInfo)

using FormTools::text;

// The form's texts; the title and the messages are picked by language.
static const FormTools::FormText ui("ProjectGraphDlg");

namespace {

const int kRowHeight = 100;

QMessageBox::StandardButton warn(QWidget* parent, const QString& message)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = message;
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    return Prompter::ask(parent, r);
}

// The library names an item and its children show.
void namesShown(const QGraphicsItem* item, QSet<QString>& out)
{
    if (item->type() == ItemIds::PixmapType) {
        const QString name = static_cast<const QPixmapItem*>(item)->m_strPicName;
        if (!name.isEmpty())
            out.insert(name);
    } else if (item->type() == ItemIds::GroupType) {
        // The group is asked for by its class as well as its type number; an item that is not one
        // adds no name, but its children are still searched.
        const auto* group = dynamic_cast<const QItemGroup*>(item);
        if (group && group->svgPictureKind() == 0 && !group->m_svgPictureName.isEmpty())
            out.insert(group->m_svgPictureName);
    }
    const auto children = item->childItems();
    for (const QGraphicsItem* child : children)
        namesShown(child, out);
}

} // namespace

// Draws a thumbnail straight from the record stored in the cell, so it needs no access to the
// dialog's list. A picture that does not decode leaves the cell with its background only.
void QPicItemdele::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant data = index.data(Qt::DisplayRole);
    // canConvert() alone would also let through types that merely convert to a record; the second
    // test demands the exact type.
    if (!data.canConvert<PicLibInfo>() || data.userType() != qMetaTypeId<PicLibInfo>())
        return;
    // The base class paints the cell's background and selection first; the picture goes on top,
    // and the margin of 5 leaves the selection visible around it.
    QStyledItemDelegate::paint(painter, option, index);
    const PicLibInfo p = data.value<PicLibInfo>();
    if (p.data.isEmpty())
        return;
    const QRect r = option.rect.adjusted(5, 5, -5, -5);
    const QString type = p.sType.toUpper();
    if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
        QSvgRenderer renderer(p.data);
        if (renderer.isValid())
            renderer.render(painter, r);
        return;
    }
    QImage image;
    if (type == QLatin1String("GIF")) {
        const quint32 n = GifFrames::count(p.data);
        if (n == 0)
            return;
        image = QImage::fromData(GifFrames::frame(p.data, 0, int(qMin<quint32>(n, 2))));
    } else {
        image = QImage::fromData(p.data);
    }
    // The picture is stretched to the cell without regard to its proportions: a cell of 120 x 100
    // gives 110 x 90 for any picture.
    if (!image.isNull())
        painter->drawImage(
            r, image.scaled(r.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

QSet<QString> ProjectGraphDlg::picturesInUse()
{
    EditorHost* host = EditorHost::current();
    return host ? picturesInUse(host->scenes()) : QSet<QString>();
}

// Finds the names by a trial run: each scene is written to a buffer that is thrown away, with the
// host set to collect the pictures met on the way. The items are then walked as well, and both
// results are joined. Null scenes are skipped.
QSet<QString> ProjectGraphDlg::picturesInUse(const QVector<ZudDrawScene*>& scenes)
{
    QSet<QString> used;
    EditorHost* host = EditorHost::current();
    if (!host)
        return used;
    // Every control names its own pictures while it is written for the
    // clipboard; the scenes' backgrounds and plain pictures do the same.
    const bool collecting = host->collectPictures();
    // The host's collection may already be in use by a caller. Its content and flag are saved here
    // and put back at the end, and it is emptied so that the names found come from these scenes
    // alone.
    const QMap<QString, PicLibInfo> collected = host->collectedPictures();
    host->collectedPictures().clear();
    host->collectPictures() = true;
    for (ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        QBuffer sink;
        sink.open(QIODevice::WriteOnly);
        QDataStream out(&sink);
        ProjectStream::prepare(out);
        writeScene(out, scene);
        for (QGraphicsItem* item : scene->topLevelItems())
            namesShown(item, used);
    }
    // Taken before the saved collection is put back, which replaces these names.
    const auto names = host->collectedPictures().keys();
    for (const QString& name : names)
        used.insert(name);
    host->collectedPictures() = collected;
    host->collectPictures() = collecting;
    return used;
}

ProjectGraphDlg::ProjectGraphDlg(QWidget* parent)
    : QDialog(parent)
{
    build();
    setCurrent(m_pictures.isEmpty() ? -1 : 0);
    selectedIndex = m_current;
}

// Opens on a given picture. If the name is not found, the first picture is shown as current but
// selectedIndex stays -1, so selectedName() is empty until the user accepts.
ProjectGraphDlg::ProjectGraphDlg(const QString& pictureName, QWidget* parent)
    : QDialog(parent)
{
    build();
    int found = -1;
    for (int i = 0; i < m_pictures.size(); ++i) {
        // The search runs to the end, so the last of several equal names would win.
        if (m_pictures.at(i).sName == pictureName)
            found = i;
    }
    selectedIndex = found;
    setCurrent(found >= 0 ? found : m_pictures.isEmpty() ? -1 : 0);
}

ProjectGraphDlg::~ProjectGraphDlg()
{
    // The scaler is deleted by hand; the widgets go with their Qt parent.
    delete m_scaler;
}

// Takes the working copy and builds the form. Both constructors call it first, because
// setCurrent() needs the list and the table.
void ProjectGraphDlg::build()
{
    setObjectName(QStringLiteral("ProjectGraphDlg"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(text("Engineering drawing library", "工程图库"));
    resize(871, 456);

    if (EditorHost* host = EditorHost::current()) {
        // The host may have no ordered list; the order is then worked out from the project's
        // pictures and an empty list.
        const QVector<PicLibInfo>* list = host->pictureList();
        m_pictures = PictureLibrary::ordered(
            list ? *list : QVector<PicLibInfo>(), host->projectPictures());
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    auto* top = new QHBoxLayout;
    m_table = new QTableWidget(this);
    m_table->setObjectName(QStringLiteral("tableWidget"));
    m_table->horizontalHeader()->hide();
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(kRowHeight);
    m_table->horizontalHeader()->setDefaultSectionSize(kRowHeight + 20);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setShowGrid(false);
    m_table->setColumnCount(kColumns);
    // The view does not take ownership of its delegate, so the table is made its parent.
    m_table->setItemDelegate(new QPicItemdele(m_table));
    top->addWidget(m_table, 3);

    auto* details = new QGridLayout;
    details->addItem(new QSpacerItem(20, 40), 0, 0);
    // Adds one read-only line with its label and returns the edit, which showDetails() fills
    // later.
    const auto field = [this, details](int row, const char* name, const char* zh) {
        auto* label = new QLabel(ui(zh), this);
        auto* edit = new QLineEdit(this);
        edit->setObjectName(QLatin1String(name));
        edit->setReadOnly(true);
        details->addWidget(label, row, 0);
        details->addWidget(edit, row, 1);
        return edit;
    };
    m_name = field(1, "lineEdit_PicName", "图片名称:");
    m_description = field(2, "lineEdit_des", "描    述:");
    m_type = field(3, "lineEdit_FM", "类    型:");
    m_size = field(4, "lineEdit_Size", "尺    寸:");
    details->setRowStretch(6, 1);
    top->addLayout(details, 1);
    layout->addLayout(top);

    auto* bottom = new QHBoxLayout;
    m_add = new QPushButton(ui("添加图片"), this);
    m_add->setObjectName(QStringLiteral("pbtn_add"));
    m_delete = new QPushButton(ui("删除图片"), this);
    m_delete->setObjectName(QStringLiteral("pbtn_del"));
    m_batch = new QPushButton(ui("批量添加图片"), this);
    m_batch->setObjectName(QStringLiteral("pbtn_addbatch"));
    m_batch->setToolTip(ui("GIF不支持批量添加"));
    m_buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_buttons->setObjectName(QStringLiteral("buttonBox"));
    m_buttons->button(QDialogButtonBox::Ok)->setText(text("OK", "确定"));
    m_buttons->button(QDialogButtonBox::Cancel)->setText(text("Cancel", "取消"));
    // The casts give the list one common element type, which the compiler cannot deduce from mixed
    // pointers.
    for (QWidget* w : { static_cast<QWidget*>(m_add), static_cast<QWidget*>(m_delete),
             static_cast<QWidget*>(m_batch), static_cast<QWidget*>(m_buttons) })
        bottom->addWidget(w);
    layout->addLayout(bottom);

    connect(m_add, &QPushButton::clicked, this, &ProjectGraphDlg::onAdd);
    connect(m_batch, &QPushButton::clicked, this, &ProjectGraphDlg::onAddBatch);
    connect(m_delete, &QPushButton::clicked, this, &ProjectGraphDlg::onDelete);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &ProjectGraphDlg::onAccept);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Clicks and keyboard moves alike make a picture current.
    connect(m_table, &QTableWidget::currentCellChanged, this,
        [this](int row, int column, int, int) { onCurrentCellChanged(row, column); });

    fillTable();
    m_scaler = FormTools::makeScaler(this);
}

void ProjectGraphDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    FormTools::applyScaler(m_scaler);
}

// Rebuilds all cells from m_pictures. The flag keeps the table's signals from changing m_current
// meanwhile. The table's own current cell may be lost, so callers set it again with setCurrent().
void ProjectGraphDlg::fillTable()
{
    m_filling = true;
    m_table->clearContents();
    // The division rounds down, so one row is added for the remainder. An empty list gives one
    // empty row, and so does a list that fills its rows exactly.
    m_table->setRowCount(int(m_pictures.size()) / kColumns + 1);
    for (int i = 0; i < m_pictures.size(); ++i) {
        auto* cell = new QTableWidgetItem;
        cell->setData(Qt::DisplayRole, QVariant::fromValue(m_pictures.at(i)));
        m_table->setItem(i / kColumns, i % kColumns, cell);
    }
    m_filling = false;
}

int ProjectGraphDlg::currentIndex() const
{
    return m_current;
}

// Goes by selectedIndex, not by the current cell: moving about in the table does not change the
// result until onAccept().
QString ProjectGraphDlg::selectedName() const
{
    return selectedIndex >= 0 && selectedIndex < m_pictures.size()
        ? m_pictures.at(selectedIndex).sName
        : QString();
}

// Makes a picture current in the list, the table and the details together. An index out of range
// means none, stored as -1. The flag keeps setCurrentCell() from coming back through
// onCurrentCellChanged().
void ProjectGraphDlg::setCurrent(int index)
{
    m_current = index >= 0 && index < m_pictures.size() ? index : -1;
    m_filling = true;
    if (m_current >= 0)
        m_table->setCurrentCell(m_current / kColumns, m_current % kColumns);
    else
        m_table->setCurrentCell(-1, -1);
    m_filling = false;
    showDetails(m_current);
}

void ProjectGraphDlg::showDetails(int index)
{
    if (index < 0 || index >= m_pictures.size()) {
        for (QLineEdit* e : { m_name, m_description, m_type, m_size })
            e->clear();
        return;
    }
    const PicLibInfo& p = m_pictures.at(index);
    m_name->setText(p.sName);
    // The description shown is the record's file name.
    m_description->setText(p.sFileName);
    m_type->setText(p.sType);
    m_size->setText(QStringLiteral("%1x%2").arg(p.nWidth).arg(p.nHeight));
}

void ProjectGraphDlg::onCurrentCellChanged(int row, int column)
{
    // Signals raised by the dialog's own changes are ignored, and so is the -1 that Qt reports
    // when no cell is current.
    if (m_filling || m_pictures.isEmpty() || row < 0 || column < 0)
        return;
    const int index = row * kColumns + column;
    // An empty cell of the last row: the current picture stays.
    setCurrent(index < m_pictures.size() ? index : qMax(0, m_current));
}

// Loads a file into a record and gives it a fresh library name. On failure the user has been told
// and the record must not be used.
bool ProjectGraphDlg::readFile(const QString& path, PicLibInfo& record)
{
    switch (PictureLibrary::fromFile(path, record)) {
    case PictureLibrary::FileError::None:
        break;
    case PictureLibrary::FileError::TooLarge:
        // The size message depends on the file's extension, since the limit it names is for GIF
        // files.
        if (QFileInfo(path).suffix().toUpper() == QLatin1String("GIF"))
            warn(this, text("GIF size exceeds 1M, unable to add", "GIF大小超过1M，无法添加"));
        else
            warn(this, text("The picture file is too large to add.", "图片文件太大，无法添加。"));
        return false;
    default:
        warn(this,
            text("Image loading failed, please reselect the image!",
                "图片加载失败,请重新选择图片!"));
        return false;
    }
    // Names are unique within the library, whatever the generator draws.
    QSet<QString> names;
    for (const PicLibInfo& p : std::as_const(m_pictures))
        names.insert(p.sName);
    // The host's names count as well as the working copy's. A picture deleted here is still in the
    // host until the dialog is accepted, and its name is not given out again meanwhile.
    if (EditorHost* host = EditorHost::current()) {
        const auto known = host->projectPictures().keys();
        for (const QString& name : known)
            names.insert(name);
    }
    do {
        record.sName = makeRandomName(16);
    } while (names.contains(record.sName));
    return true;
}

// Places the record by the current picture. With A, B, C and B current, X goes to index 1: A, X,
// B, C, and X is now current because m_current did not move. With C current, X goes to the end and
// C stays current. In an empty list X becomes index 0. The table is not updated here.
void ProjectGraphDlg::insert(const PicLibInfo& record)
{
    const int p = m_current;
    if (p < 0) {
        m_pictures.append(record);
        m_current = 0;
    } else if (p == m_pictures.size() - 1) {
        m_pictures.append(record);
    } else {
        m_pictures.insert(p, record);
    }
}

void ProjectGraphDlg::onAdd()
{
    const QString path = Prompter::openFileName(this, text("Select Image File", "选择图片文件"),
        BrowseState::libraryPicturePath(),
        QStringLiteral("*.jpg;*.jpeg;*.bmp;*.png;*.tpx;*.svg;*.gif;"));
    if (path.isEmpty())
        return;
    // Remembered before the file is read, so the next dialog starts there even if this picture
    // fails to load.
    BrowseState::libraryPicturePath() = path;
    PicLibInfo record;
    if (!readFile(path, record))
        return;
    insert(record);
    fillTable();
    setCurrent(m_current);
}

void ProjectGraphDlg::onAddBatch()
{
    const QStringList paths = Prompter::openFileNames(this,
        text("Select one or more files to open", "选择一个或多个要打开的文件"),
        BrowseState::libraryPicturePath(),
        QStringLiteral("Images (*.png *.jpeg *.jpg *.tpx *.svg *.gif *.bmp)"));
    if (paths.isEmpty())
        return;
    // A file that fails is reported and left out, and the rest still go in. The table is rebuilt
    // once after the loop, not for each file.
    for (const QString& path : paths) {
        PicLibInfo record;
        if (!path.isEmpty() && readFile(path, record))
            insert(record);
    }
    BrowseState::libraryPicturePath() = paths.first();
    fillTable();
    setCurrent(m_current);
}

// Removes the current picture from the working copy; the project's library keeps it until
// onAccept().
void ProjectGraphDlg::onDelete()
{
    const int p = m_current;
    if (p < 0 || p >= m_pictures.size())
        return;
    // A picture that the project shows stays: its controls would lose it.
    if (picturesInUse().contains(m_pictures.at(p).sName)) {
        warn(this,
            text("The picture is in use in the project and cannot be deleted.",
                "该图片正在工程中使用，不能删除。"));
        return;
    }
    m_pictures.removeAt(p);
    fillTable();
    // The previous picture becomes current: after deleting index 3 it is 2. After deleting index 0
    // the new first one is current, or none if the list is empty.
    setCurrent(p > 0 ? p - 1 : m_pictures.isEmpty() ? -1 : 0);
}

// Writes the working copy to the host and fixes the result. The ordered list is optional, the map
// by name is not.
void ProjectGraphDlg::onAccept()
{
    selectedIndex = m_current;
    if (EditorHost* host = EditorHost::current()) {
        if (QVector<PicLibInfo>* list = host->pictureList())
            *list = m_pictures;
        host->projectPictures() = PictureLibrary::byName(m_pictures);
        // Pictures gone from the library are no longer in use.
        for (auto it = host->pictureUses().begin(); it != host->pictureUses().end();) {
            // Tested against the map just replaced, so this loop has to come after the assignment.
            // erase() returns the next entry, which is why only the kept ones step forward.
            if (host->projectPictures().contains(it.key()))
                ++it;
            else
                it = host->pictureUses().erase(it);
        }
    }
    accept();
}
