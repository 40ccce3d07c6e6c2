/*
 * Edits a working copy of the project's start-up pictures, mode and display time.
 * ModifyLogoScreenDlg loads the copy, the pickers and row buttons change it, and the OK handler
 * writes it back. The picture list and the table widget run in parallel, with the same index in
 * both, so an insertion, removal or swap has to reach both. The first list entry is what OK stores
 * as the start picture. Switching the mode resets the time range and value, so loading sets the
 * stored time only after the switch.
 */
#include "app/midifylogo.h"

#include "app/mainwindow.h"
#include "base/helplauncher.h"
#include "base/prompter.h"
#include "base/uilanguage.h"
#include "controls/common/picturechooser.h"
#include "project/projectsettings.h"
#include "project/projectsettingsstream.h"
#include "project/scaledsize.h"
#include "ui_midifylogo.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsSvgItem>
#include <QSvgRenderer>

namespace {

// The chooser is shared by the whole program and is empty until setFilesChooser is called; while
// it is empty, the normal file dialog is used.
MidifyLogo::FilesChooser& filesChooser()
{
    static MidifyLogo::FilesChooser chooser;
    return chooser;
}

// The comparison is case-sensitive, so types must be upper case, as the file picker makes them.
// TPX data is handled as SVG throughout.
bool isSvgType(const QString& type)
{
    return type == QLatin1String("SVG") || type == QLatin1String("TPX");
}

// The picture path the pickers start from; kept with the dialog while the
// main window has no such member.
QString& lastPicturePath()
{
    static QString path;
    return path;
}

} // namespace

void MidifyLogo::setFilesChooser(FilesChooser chooser)
{
    filesChooser() = std::move(chooser);
}

MidifyLogo::MidifyLogo(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::MidifyLogo)
{
    ui->setupUi(this);
    ui->graphicsView->setScene(&m_preview);
    setFixedSize(size());
    m_scaler = new DialogScaler(this, width(), height());
    m_scaler->setOptions(0x17F);
    m_scaler->recordWidgets();
    const int widths[] = { 150, 80, 80, 80 };
    for (int i = 0; i < 4; ++i)
        ui->tableWidget_list->setColumnWidth(i, widths[i]);
    // These ids are the stored start mode itself: 0 shows no picture, 1 counts its time in seconds
    // and 2 in milliseconds.
    ui->buttonGroup->setId(ui->radioButton_2, 0);
    ui->buttonGroup->setId(ui->radioButton, 1);
    ui->buttonGroup->setId(ui->radioButton_anima, 2);
    // Hidden buttons stay in the group with their ids, so a project stored with mode 0 or 2 still
    // finds its button when loaded.
    for (QWidget* w :
        { static_cast<QWidget*>(ui->radioButton_anima), static_cast<QWidget*>(ui->radioButton_2),
            static_cast<QWidget*>(ui->pushButton_del), static_cast<QWidget*>(ui->pbtn_movedown),
            static_cast<QWidget*>(ui->pbtn_moveup), static_cast<QWidget*>(ui->pushButton_Pics) })
        w->hide();
    // A click on the mode already chosen changes nothing: it keeps the time.
    connect(ui->buttonGroup, &QButtonGroup::idClicked, this, [this](int id) {
        if (id != m_shownMode)
            on_button_Type_clicked(id);
    });
    retranslate();
}

MidifyLogo::~MidifyLogo()
{
    // The view is a child widget and goes in the base destructor, after the m_preview member, so
    // it is detached from the scene first.
    ui->graphicsView->setScene(nullptr);
    delete m_scaler;
    // Frees only the struct of pointers; the widgets belong to the dialog.
    delete ui;
}

void MidifyLogo::retranslate()
{
    ui->retranslateUi(this);
}

void MidifyLogo::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    applyScaledSize(this, m_scaler, QSize(780, 550));
}

void MidifyLogo::message(bool critical, const char* english, const char* chinese)
{
    PromptRequest request;
    request.icon = critical ? QMessageBox::Critical : QMessageBox::Warning;
    request.text = bEnglishUi ? QString::fromUtf8(english) : QString::fromUtf8(chinese);
    request.buttonTexts[QMessageBox::Ok]
        = bEnglishUi ? QStringLiteral("OK") : QStringLiteral("确定");
    Prompter::ask(this, request);
}

void MidifyLogo::setRow(int row, const PicLibInfo& p)
{
    // Fills one row with name, type, size, byte count and file name, for example "800*480" for the
    // size. The row must already exist; setItem replaces and frees earlier cells.
    const QStringList cells
        = { p.sName, p.sType, QStringLiteral("%1*%2").arg(p.nWidth).arg(p.nHeight),
              QString::number(p.data.size()), p.sFileName };
    for (int c = 0; c < cells.size(); ++c)
        ui->tableWidget_list->setItem(row, c, new QTableWidgetItem(cells.at(c)));
}

void MidifyLogo::fillTable()
{
    // Going through zero rows drops the old cells before the new count is set.
    ui->tableWidget_list->setRowCount(0);
    ui->tableWidget_list->setRowCount(m_list.size());
    for (int i = 0; i < m_list.size(); ++i)
        setRow(i, m_list.at(i));
    // Selecting a row from code emits no click, so this leaves the preview and the name field
    // alone.
    if (!m_list.isEmpty())
        ui->tableWidget_list->selectRow(0);
}

// Loads the project's settings into the dialog, and does nothing without an open project. The
// order matters: m_current must be set before the mode switch, which previews it, and the time
// after the switch, which sets the range.
void MidifyLogo::ModifyLogoScreenDlg()
{
    const ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (!s)
        return;
    m_list = s->startImages;
    fillTable();
    if (s->nStartMode != 0) {
        m_currentName = s->sStartPicture;
        if (s->nPictureSource == 4) {
            ui->newscreen_picture_lineedit->setText(s->sStartPicture);
            // Looks the start picture up by its name and falls back to the first entry when no
            // name matches.
            auto it = std::find_if(m_list.cbegin(), m_list.cend(),
                [s](const PicLibInfo& p) { return p.sName == s->sStartPicture; });
            if (it != m_list.cend())
                m_current = *it;
            else if (!m_list.isEmpty())
                m_current = m_list.first();
        } else if (s->nPictureSource == 1) {
            // Shows only the part after the last slash, so "a/b/logo.png" appears as "logo.png".
            ui->newscreen_picture_lineedit->setText(s->sStartPicture.section(QLatin1Char('/'), -1));
        }
    }
    if (QAbstractButton* b = ui->buttonGroup->button(s->nStartMode))
        b->setChecked(true);
    else if (QAbstractButton* checked = ui->buttonGroup->checkedButton()) {
        // An exclusive group does not let its checked button be unchecked, so exclusivity is
        // lifted for a moment. Afterwards no button is checked and checkedId answers -1.
        ui->buttonGroup->setExclusive(false);
        checked->setChecked(false);
        ui->buttonGroup->setExclusive(true);
    }
    // Called directly, because setChecked does not emit idClicked.
    on_button_Type_clicked(s->nStartMode);
    ui->spinBox->setValue(s->nDisplayTime);
    m_loadedMode = s->nStartMode;
    m_loadedTime = s->nDisplayTime;
    // Read back from the box, which cuts the value to its range. In mode 1 a stored 90 is shown as
    // 60, so m_loadedTime is 90 and m_shownTime is 60.
    m_shownTime = ui->spinBox->value();
}

// Adds the picture to the scene without removing what is there, so callers clear the scene first.
// The scale factor affects SVG pictures only; others are always fitted to 200 by 130.
bool MidifyLogo::preview(const PicLibInfo& p, bool scaleByDpi, bool smooth, bool formatFromContent)
{
    const double f = scaleByDpi ? double(DialogScaler::screenDpiFactor()) : 1.0;
    if (isSvgType(p.sType)) {
        // The scene is the renderer's parent, since the item only shares the renderer and does not
        // own it.
        auto* renderer = new QSvgRenderer(p.data, &m_preview);
        if (!renderer->isValid()) {
            delete renderer;
            return false;
        }
        auto* item = new QGraphicsSvgItem;
        item->setSharedRenderer(renderer);
        const QSize d = renderer->defaultSize();
        // Stretches to 200 by 130 without keeping the proportions: at factor 1 a 400 by 520
        // picture is scaled by 0.5 and 0.25. The test avoids dividing by an empty size.
        if (d.width() > 0 && d.height() > 0)
            item->setTransform(
                QTransform::fromScale(200.0 * f / d.width(), 130.0 * f / d.height()));
        m_preview.addItem(item);
        return true;
    }
    QPixmap pixmap;
    if (formatFromContent ? pixmap.loadFromData(p.data)
                          : pixmap.loadFromData(p.data, p.sType.toLatin1().constData())) {
        m_preview.addPixmap(pixmap.scaled(200, 130, Qt::IgnoreAspectRatio,
            smooth ? Qt::SmoothTransformation : Qt::FastTransformation));
    }
    return true;
}

void MidifyLogo::on_button_Type_clicked(int id)
{
    // Recorded before the early return, so a second click on the same mode is recognised in mode 0
    // as well.
    m_shownMode = id;
    m_preview.clear();
    // Both pickers follow the mode: without a start screen a pick would be
    // dropped by OK.
    const QList<QWidget*> controls = { ui->newscreen_picture_lineedit,
        ui->newscreen_picture_pushButton, ui->newscreen_sYspicture_pushButton, ui->spinBox,
        ui->pushButton_Pics, ui->pbtn_moveup, ui->pbtn_movedown, ui->pushButton_del };
    // Mode 0 also disables the picture table; an unknown mode leaves the table as it is.
    if (id == 0 || id < 0 || id > 2) {
        for (QWidget* w : controls)
            w->setEnabled(false);
        if (id == 0)
            ui->tableWidget_list->setEnabled(false);
        return;
    }
    ui->tableWidget_list->setEnabled(true);
    // A picture that does not draw still leaves the mode's controls and its
    // time range: the user can replace the picture, and the stored time is
    // not cut to another mode's range.
    preview(m_current, true, false, false);
    for (QWidget* w : controls)
        w->setEnabled(true);
    if (id == 1) {
        // The two modes have different units, so a switch starts again from the lowest value
        // instead of carrying the number over.
        ui->spinBox->setRange(1, 60);
        ui->spinBox->setValue(1);
        ui->label_2->setText(QStringLiteral(" s"));
    } else {
        ui->spinBox->setRange(100, 65535);
        ui->spinBox->setValue(100);
        ui->label_2->setText(QStringLiteral("ms"));
    }
}

void MidifyLogo::on_tableWidget_list_clicked(const QModelIndex& index)
{
    // Guards the list access against a row the list does not have.
    if (!index.isValid() || index.row() >= m_list.size())
        return;
    const PicLibInfo& p = m_list.at(index.row());
    QPixmap probe;
    // A raster picture that does not decode leaves the old preview in place; SVG types clear it
    // without a trial.
    if (isSvgType(p.sType) || probe.loadFromData(p.data))
        m_preview.clear();
    if (!preview(p, false, false, true))
        return;
    // The click changes the preview and the shown name but not the order of the list, so the first
    // entry remains the one that OK stores.
    ui->newscreen_picture_lineedit->setText(p.sName);
    m_currentName = p.sName;
}

void MidifyLogo::on_pushButton_Pics_clicked()
{
    const QString start = lastPicturePath();
    const QStringList files = filesChooser()
        ? filesChooser()(this, start)
        : QFileDialog::getOpenFileNames(this, tr("Select one or more files to open"), start,
            QStringLiteral("Images (*.png *.jpeg *.jpg *.tpx *.svg)"));
    if (files.isEmpty())
        return;
    // Checked before loading, for the selection as a whole: with 120 rows, 8 files fit and 9 are
    // refused together, even if some of them would fail to load.
    if (ui->tableWidget_list->rowCount() + files.size() > kMaxImages) {
        message(
            true, "The total number of images used cannot exceed 128", "使用图片总数不能超过128张");
        return;
    }
    int firstAdded = -1;
    for (const QString& file : files) {
        PicLibInfo p;
        const QFileInfo info(file);
        // The suffix decides the type, so "logo.png" becomes PNG; a file without a suffix is
        // skipped silently.
        p.sType = info.suffix().toUpper();
        // The entry gets a generated name, since loading finds the start picture by sName; the
        // file name is kept only for display.
        p.sName = makeRandomName(16);
        p.sFileName = info.fileName();
        if (p.sType.isEmpty())
            continue;
        if (isSvgType(p.sType)) {
            QFile f(file);
            if (!f.open(QIODevice::ReadOnly))
                continue;
            // SVG bytes are kept as read, and the size comes from the drawing's default size.
            p.data = f.readAll();
            const QSvgRenderer renderer(p.data);
            p.nWidth = renderer.defaultSize().width();
            p.nHeight = renderer.defaultSize().height();
        } else {
            const QImage image(file);
            if (image.isNull()) {
                message(false, "Image loading failed!", "图片加载失败!");
                continue;
            }
            p.nWidth = image.width();
            p.nHeight = image.height();
            // Raster pictures are encoded again in their own type at quality 100, so the stored
            // bytes can differ from the file's.
            QBuffer buffer(&p.data);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, p.sType.toLatin1().constData(), 100);
        }
        m_list.append(p);
        const int row = ui->tableWidget_list->rowCount();
        ui->tableWidget_list->insertRow(row);
        setRow(row, p);
        // Remembers the first file that loaded, not the first one chosen: if the first of three
        // fails, the second is previewed.
        if (firstAdded < 0)
            firstAdded = row;
    }
    if (firstAdded < 0)
        return;
    m_current = m_list.at(firstAdded);
    ui->tableWidget_list->selectRow(firstAdded);
    m_preview.clear();
    preview(m_current, true, true, false);
    ui->newscreen_picture_lineedit->setText(m_current.sName);
    lastPicturePath() = files.first();
}

// Selects the row the entry moved to, so repeated clicks on the same button keep moving the same
// picture.
void MidifyLogo::swapRows(int a, int b)
{
    m_list.swapItemsAt(a, b);
    setRow(a, m_list.at(a));
    setRow(b, m_list.at(b));
    ui->tableWidget_list->selectRow(b);
}

void MidifyLogo::on_pbtn_moveup_clicked()
{
    const int r = ui->tableWidget_list->currentRow();
    // Covers both the top row and the -1 that stands for no current row.
    if (r <= 0 || r >= m_list.size())
        return;
    swapRows(r, r - 1);
}

void MidifyLogo::on_pbtn_movedown_clicked()
{
    const int r = ui->tableWidget_list->currentRow();
    if (r < 0 || r >= m_list.size() - 1)
        return;
    swapRows(r, r + 1);
}

void MidifyLogo::on_pushButton_del_clicked()
{
    const int r = ui->tableWidget_list->currentRow();
    if (r < 0 || r >= m_list.size())
        return;
    ui->tableWidget_list->removeRow(r);
    m_list.removeAt(r);
}

bool MidifyLogo::takePicture(const PicLibInfo& picture)
{
    // OK stores the list's first entry as the start picture, so a pick must
    // land in the list to count: it replaces the start picture, or in the
    // animation joins the end of the sequence.
    int row = 0;
    // In the animation a list of 5 gets its new picture as row 5; in the other modes entry 0 is
    // replaced, whichever row is selected.
    if (ui->buttonGroup->checkedId() == 2) {
        if (m_list.size() >= kMaxImages) {
            message(true, "The total number of images used cannot exceed 128",
                "使用图片总数不能超过128张");
            return false;
        }
        row = m_list.size();
        m_list.append(picture);
        ui->tableWidget_list->insertRow(row);
    } else if (m_list.isEmpty()) {
        m_list.append(picture);
        ui->tableWidget_list->insertRow(row);
    } else {
        m_list[row] = picture;
    }
    // The row has been inserted by now where one was needed, so the cells have a place to go.
    setRow(row, picture);
    ui->tableWidget_list->selectRow(row);
    m_current = picture;
    return true;
}

void MidifyLogo::on_newscreen_sYspicture_pushButton_clicked()
{
    // The browser opens on the gallery file chosen last, never on a list
    // entry's generated name.
    const QString start = m_currentName.contains(QLatin1Char('/')) ? m_currentName : QString();
    QString path;
    if (!PictureChooser::chooseGalleryPicture(this, start, &path))
        return;
    PicLibInfo picture;
    if (!loadPictureFile(path, picture)) {
        message(false, "Image loading failed!", "图片加载失败!");
        return;
    }
    m_preview.clear();
    // Drawn before it is taken, so an SVG that does not parse never enters the list.
    if (!preview(picture, true, false, false)) {
        message(false, "Image loading failed!", "图片加载失败!");
        return;
    }
    if (!takePicture(picture)) {
        m_preview.clear();
        return;
    }
    ui->newscreen_picture_lineedit->setText(path.section(QLatin1Char('/'), -1));
    // The full path is kept, because its slash is what marks it as a gallery file for the next
    // pick.
    m_currentName = path;
}

void MidifyLogo::on_newscreen_picture_pushButton_clicked()
{
    m_preview.clear();
    QString name = m_current.sName;
    // Refuses with its message a missing picture, one without bytes and a GIF.
    if (!PictureChooser::chooseProjectPicture(this, name, &name))
        return;
    const PicLibInfo picture = PictureChooser::projectPicture(name);
    if (!preview(picture, true, false, false)) {
        message(false, "Image corrupted, cancel Settings.", "图片已损坏,取消设置。");
        return;
    }
    if (!takePicture(picture)) {
        m_preview.clear();
        return;
    }
    ui->newscreen_picture_lineedit->setText(picture.sName);
    m_currentName = picture.sName;
}

void MidifyLogo::on_pushButton_sure_clicked()
{
    ProjectSettings* s = pMainWindow ? pMainWindow->session().settings() : nullptr;
    if (!s)
        return;
    const int id = ui->buttonGroup->checkedId();
    // No checked button gives -1, which is stored as mode 0.
    const quint8 mode = quint8(id < 0 ? 0 : id);
    // Turning the start screen off stores the mode alone; the project's pictures and time stay for
    // later.
    if (mode == 0) {
        s->nStartMode = mode;
        accept();
        return;
    }
    // A refused OK stores nothing, so that Cancel afterwards leaves the
    // project as it was.
    if (ui->newscreen_picture_lineedit->text().isEmpty() || m_list.isEmpty()
        || m_list.first().data.isEmpty()) {
        message(true, "Picture cannot be empty", "图片不能为空");
        return;
    }
    s->nStartMode = mode;
    s->sStartPicture = m_list.first().sName;
    // Loading reads 4 as a sign that the name is to be looked up in startImages.
    s->nPictureSource = 4;
    s->startImages = m_list;
    // A stored time outside the range shown keeps its value until the user
    // sets another.
    const bool timeUntouched = mode == m_loadedMode && ui->spinBox->value() == m_shownTime;
    // With 90 stored and 60 shown in mode 1, an untouched box writes 90 back, while a change to 30
    // writes 30. The cast loses nothing, as the largest range ends at 65535.
    s->nDisplayTime = timeUntouched ? m_loadedTime : quint16(ui->spinBox->value());
    accept();
}

void MidifyLogo::on_pushButton_cancel_clicked()
{
    reject();
}

void MidifyLogo::on_pushButton_help_clicked()
{
    openHelpTopic(this, 48);
}
