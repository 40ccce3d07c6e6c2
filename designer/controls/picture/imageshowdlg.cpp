// The picture display's property dialog.
#include "controls/picture/imageshowdlg.h"

#include "base/prompter.h"
#include "controls/common/picturechild.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/projectgraphdlg.h"
#include "items/gallerypaths.h"
#include "items/itemcopy.h"
#include "items/itemhandle.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"
#include "items/securitywidget.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QGraphicsView>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSvgRenderer>
#include <QTabWidget>
#include <QTableWidget>
#include <memory>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QImageShowDlg");

namespace {

// Previews are stretched to this size, and setPreviewItem gives the item the same width and
// height.
const QSizeF kPreview(100, 100);

// A source 0 picture is shown by its own name; for other sources the last non-empty path part is
// taken. "pumps/p1.svg" gives "p1.svg", a name without a slash comes back whole, and an empty path
// gives an empty string.
QString displayNameOf(const QString& picture, int source)
{
    if (source == 0)
        return picture;
    const QStringList parts = picture.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QString() : parts.last();
}

// Width and height are scaled separately, so proportions are not kept: a 200 x 50 item fitted to
// 100 x 100 gets the factors 0.5 and 2. An item with an empty side is left alone, which avoids
// dividing by zero.
void fitTo(QGraphicsItem* item, const QSizeF& size)
{
    const QRectF b = item->boundingRect();
    if (b.width() > 0 && b.height() > 0)
        item->setTransform(
            QTransform::fromScale(size.width() / b.width(), size.height() / b.height()));
}

} // namespace

QImageShowDlg::QImageShowDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindImage, parent)
{
    Frame frame;
    frame.name = "QImageShowDlg";
    frame.size = QSize(779, 539);
    frame.tabs = QRect(10, 10, 601, 471);
    frame.previewBoxName = "groupBox_6";
    frame.previewBox = QRect(620, 30, 141, 171);
    frame.view = QRect(10, 20, 121, 131);
    frame.firstButton = QRect(460, 490, 75, 30);
    frame.buttonStep = 80;
    frame.buttonNames[0] = "m_okBtn";
    frame.buttonNames[1] = "m_cancelBtn";
    frame.buttonNames[2] = "m_helpBtn";
    buildFrame(frame);
    setWindowTitle(ui("图片显示器"));

    auto* basic = new QWidget;
    auto* type = place<QGroupBox>(basic, "groupBox_2", 30, 20, 541, 51);
    type->setTitle(ui("显示类型"));
    singleButton = place<QRadioButton>(type, "m_SingleradioBtn", 90, 20, 151, 16);
    singleButton->setText(ui("静态图片"));
    singleButton->setChecked(true);
    multiButton = place<QRadioButton>(type, "m_MutilradioBtn", 330, 20, 131, 16);
    multiButton->setText(ui("多幅切换"));
    conditionGroup = place<QGroupBox>(basic, "groupBox_3", 30, 90, 541, 61);
    conditionGroup->setCheckable(true);
    conditionGroup->setChecked(false);
    // Titled for the display type checked at first; the type handlers
    // retitle it.
    conditionGroup->setTitle(text("Flashing status", "闪烁状态"));
    timeButton = place<QRadioButton>(conditionGroup, "m_TimeradioBtn", 100, 30, 89, 16);
    timeButton->setText(ui("时间"));
    valueButton = place<QRadioButton>(conditionGroup, "m_FixedradioBtn", 240, 30, 89, 16);
    valueButton->setText(ui("数值"));
    bitButton = place<QRadioButton>(conditionGroup, "m_BitradioBtn", 390, 30, 81, 16);
    bitButton->setText(ui("位"));
    auto* controlled = place<QGroupBox>(basic, "groupBox_5", 30, 180, 541, 191);
    controlled->setTitle(ui("受控设置"));
    label(controlled, "label_6", 47, 30, 95, 30, ui("总状态数："));
    stateCountBox = place<QSpinBox>(controlled, "m_StatuspBox", 147, 30, 161, 30);
    stateCountBox->setRange(1, 512);
    stateCountBox->setValue(2);
    // Without tracking, valueChanged waits until the entry is finished. Otherwise typing 12 would
    // first report 1, and setStateCount could drop rows together with their pictures.
    stateCountBox->setKeyboardTracking(false);
    m_addressLabel = label(controlled, "label_25", 47, 70, 95, 16, ui("监视地址："));
    monitorAddress = place<QLineEdit>(controlled, "m_MonitorAddress", 147, 70, 161, 20);
    addressButton
        = FormTools::addressButton(controlled, "Monitor_Address_EntryBtn", 320, 70, 21, 23);
    m_intervalLabel = label(controlled, "label_3", 47, 110, 95, 30, ui("间隔时间："));
    intervalBox = place<QSpinBox>(controlled, "m_TimespBox", 147, 110, 161, 30);
    intervalBox->setRange(1, 1000);
    m_intervalUnit = label(controlled, "label_4", 320, 110, 81, 30, "x100ms", "x100ms");
    tabWidget->addTab(basic, ui("基本"));

    auto* pictures = new QWidget;
    auto* shape = place<QGroupBox>(pictures, "groupBox_4", 10, 10, 581, 61);
    shape->setTitle(ui("外形属性"));
    deletePictureButton = place<QPushButton>(shape, "m_deletepicbtn", 40, 20, 141, 31);
    deletePictureButton->setText(ui("删除该状态图片"));
    deletePictureButton->setFocusPolicy(Qt::NoFocus);
    galleryButton = place<QPushButton>(shape, "m_SelectLibpushBtn", 230, 20, 141, 31);
    galleryButton->setText(ui("选择图库"));
    libraryButton = place<QPushButton>(shape, "m_SelectPicpushBtn", 420, 20, 131, 31);
    libraryButton->setText(ui("选择外部图片"));
    table = place<QTableWidget>(pictures, "m_tableWidget", 10, 90, 581, 351);
    table->setColumnCount(2);
    table->setHorizontalHeaderLabels({ QStringLiteral("S#"), ui("图片") });
    table->setFrameShape(QFrame::WinPanel);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->horizontalHeader()->setStretchLastSection(true);
    table->verticalHeader()->hide();
    tabWidget->addTab(pictures, ui("图片"));

    m_security = new SecurityWidget;
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    m_security->setPressVisible(false);

    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    previewView->setStyleSheet(QStringLiteral("background-color: rgba(255, 255, 255, 0);"));

    connect(singleButton, &QRadioButton::clicked, this, &QImageShowDlg::onSingle);
    // The buttons are connected through clicked, which user action emits and setChecked does not.
    // The handlers can therefore check buttons themselves without setting each other off.
    connect(multiButton, &QRadioButton::clicked, this, [this] { onMulti(); });
    connect(conditionGroup, &QGroupBox::clicked, this, [this] { onGroup(); });
    connect(timeButton, &QRadioButton::clicked, this, [this] { onTime(); });
    connect(bitButton, &QRadioButton::clicked, this, [this] { onBit(); });
    connect(valueButton, &QRadioButton::clicked, this, [this] { onValue(); });
    // The spin box also reports changes made by code, such as a new range that clamps its value.
    // Until m_ready is set these are ignored, so filling the form cannot resize m_states or the
    // table.
    connect(stateCountBox, &QSpinBox::valueChanged, this, [this](int count) {
        if (m_ready)
            setStateCount(count);
    });
    // Word and bit mode share one edit field, so the typed text is remembered per mode; onBit and
    // onValue put it back when the mode changes. In time mode nothing is stored.
    connect(monitorAddress, &QLineEdit::editingFinished, this, [this] {
        if (valueButton->isChecked())
            m_wordAddressText = monitorAddress->text();
        else if (bitButton->isChecked())
            m_bitAddressText = monitorAddress->text();
    });
    // Switching by time uses no address, so the button then does nothing. Otherwise the entry
    // works on the address of the checked mode, with 1 passed for a word and 0 for a bit, as in
    // the checkAddress calls.
    connect(addressButton, &QAbstractButton::clicked, this, [this] {
        const bool word = valueButton->isChecked();
        if (!word && !bitButton->isChecked())
            return;
        AddrInfo& target = word ? m_wordAddress : m_bitAddress;
        monitorAddress->setText(word ? m_wordAddressText : m_bitAddressText);
        // Only an accepted entry replaces the remembered text, which is taken from the address
        // itself so that the two agree.
        if (enterAddress(this, target, monitorAddress, word ? 1 : 0))
            (word ? m_wordAddressText : m_bitAddressText) = target.sText;
    });
    connect(libraryButton, &QPushButton::clicked, this, [this] { choosePicture(0); });
    connect(galleryButton, &QPushButton::clicked, this, [this] { choosePicture(1); });
    connect(deletePictureButton, &QPushButton::clicked, this, &QImageShowDlg::deletePicture);
    connect(
        table, &QTableWidget::cellClicked, this, [this](int row, int) { showStatePreview(row); });

    // Both addresses get defaults first, because initFromItem overwrites at most the one whose
    // mode the item uses.
    m_wordAddress.setDefault(true);
    m_bitAddress.setDefault(false);
    auto* source = dynamic_cast<ImageItem*>(item);
    if (source) {
        m_name = source->name();
        // Two copies are made. The clone goes into the scene as the preview, and the scene owns it
        // from then on; m_stored stays outside the scene, so clearing the preview cannot delete
        // it. acceptForm chooses between them.
        m_item = static_cast<ImageItem*>(source->Clone());
        if (m_item)
            m_scene->addItem(m_item);
        QGraphicsItem* copy = nullptr;
        copyItem(copy, source);
        m_stored.reset(dynamic_cast<ImageItem*>(copy));
        // When the cast fails, m_stored holds nothing and would not free the copy, so it is
        // deleted here. Deleting a null pointer does no harm.
        if (!m_stored)
            delete copy;
    }
    initFromItem(source);
    accept->setFocus();
    // From here on, changes of the state count reach setStateCount. This has to follow
    // initFromItem, which fills the states and rows itself.
    m_ready = true;
    ScaledForm::hook(this, previewView);
}

QImageShowDlg::~QImageShowDlg()
{
    // The widget sits in the tab widget. Deleting a child takes it out of its parent first, so Qt
    // does not delete it a second time when the dialog's children go.
    delete m_security;
}

void QImageShowDlg::warnBox(const QString& message)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = message;
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

// An empty displayName means no picture and gives an empty cell, even if picture still holds a
// name. A source 0 picture is listed under the file name from its library entry, not under the
// name stored in the state.
QString QImageShowDlg::cellText(const PictureState& s) const
{
    if (s.displayName.isEmpty())
        return QString();
    if (s.source != 0)
        return s.displayName;
    return ItemHost::libraryPicture(s.picture).sFileName;
}

void QImageShowDlg::setCell(int row, const QString& shown)
{
    // The table owns its cells and deletes the one that setItem replaces.
    table->setItem(row, 1, new QTableWidgetItem(shown));
}

void QImageShowDlg::initFromItem(ImageItem* item)
{
    const double f = DialogScaler::screenDpiFactor();
    // Without an item the form shows one empty state, switched by time, with the count and
    // interval locked. There is no preview item either, so acceptForm refuses until a picture is
    // chosen.
    if (!item) {
        conditionGroup->setEnabled(false);
        singleButton->setChecked(true);
        onTime();
        table->setColumnWidth(0, int(40 * f));
        table->setColumnWidth(1, int(220 * f));
        m_states = { PictureState() };
        table->setRowCount(1);
        table->setRowHeight(0, int(25 * f));
        table->setItem(0, 0, new QTableWidgetItem(QStringLiteral("0")));
        stateCountBox->setEnabled(false);
        valueButton->setChecked(false);
        valueButton->hide();
        intervalBox->setEnabled(false);
        m_security->loadFromItem(nullptr);
        return;
    }
    conditionGroup->setChecked(item->switchEnabled);
    // The mode handler runs while the single button is still checked, so it sets the count range
    // to 1..1. For several pictures, onMulti below runs the handler again and widens it.
    if (item->switchMode == 0)
        onTime();
    else if (item->switchMode == 2)
        onValue();
    else
        onBit();
    if (item->multiPicture != 0) {
        multiButton->setChecked(true);
        conditionGroup->setEnabled(true);
        onMulti();
    } else {
        singleButton->setChecked(true);
        conditionGroup->setEnabled(false);
        onSingle(item->switchEnabled);
    }
    // The values follow the handlers on purpose. The range 1..1 set on the way would have clamped
    // a count of 5 to 1, and onBit and onValue have just put the still empty remembered text into
    // the address field.
    intervalBox->setValue(item->interval);
    monitorAddress->setText(item->monitorAddress.sText);
    // The item has one monitored address; it goes to the slot of the checked mode, and the other
    // slot keeps its default. In time mode neither slot takes it.
    if (valueButton->isChecked()) {
        m_wordAddressText = item->monitorAddress.sText;
        m_wordAddress = item->monitorAddress;
    } else if (bitButton->isChecked()) {
        m_bitAddressText = item->monitorAddress.sText;
        m_bitAddress = item->monitorAddress;
    }
    stateCountBox->setValue(item->stateCount);
    m_states = item->states;
    m_security->init(item->securityProperty());
    table->setColumnWidth(0, int(40 * f));
    table->setColumnWidth(1, int(200 * f));
    // The rows follow the stored states, not the item's stateCount.
    table->setRowCount(int(m_states.size()));
    for (int i = 0; i < m_states.size(); ++i) {
        PictureState& s = m_states[i];
        const QString name = displayNameOf(s.picture, s.source);
        // A displayName that differs from the one derived from the picture is refreshed. An empty
        // one must stay empty, since it marks a state without a picture.
        if (!s.displayName.isEmpty() && s.displayName != name)
            s.displayName = name;
        table->setItem(i, 0, new QTableWidgetItem(QString::number(i)));
        setCell(i, cellText(s));
    }
    showStatePreview(item->getCurrentState());
}

void QImageShowDlg::setCountRange(int low, int high, bool enabled)
{
    // Narrowing the range clamps the value, and once the form is ready that change runs
    // setStateCount. Going from five timed states to bit mode sets 2..2, so the value drops to 2
    // and states 2, 3 and 4 are discarded with their pictures.
    stateCountBox->setRange(low, high);
    stateCountBox->setEnabled(enabled);
}

void QImageShowDlg::setAddressWidgetsEnabled(bool on)
{
    // The casts give the list one element type, which the braces need for the loop to compile.
    for (QWidget* w : { static_cast<QWidget*>(monitorAddress), static_cast<QWidget*>(addressButton),
             static_cast<QWidget*>(m_addressLabel) })
        w->setEnabled(on);
}

void QImageShowDlg::setIntervalWidgetsEnabled(bool on)
{
    for (QWidget* w : { static_cast<QWidget*>(intervalBox), static_cast<QWidget*>(m_intervalLabel),
             static_cast<QWidget*>(m_intervalUnit) })
        w->setEnabled(on);
}

void QImageShowDlg::onSingle(bool checked)
{
    valueButton->hide();
    // The value button is hidden for a single picture, so a hidden button must not stay checked:
    // time takes over.
    if (valueButton->isChecked())
        timeButton->setChecked(true);
    conditionGroup->setEnabled(false);
    // The order matters: setChecked has no effect on a box that is not checkable, and making a box
    // checkable ticks it. The wanted tick is therefore set last.
    conditionGroup->setCheckable(true);
    conditionGroup->setChecked(checked);
    conditionGroup->setTitle(text("Flashing status", "闪烁状态"));
    setCountRange(1, 1, false);
    intervalBox->setEnabled(false);
    monitorAddress->setEnabled(false);
}

void QImageShowDlg::onMulti()
{
    valueButton->show();
    conditionGroup->setEnabled(true);
    // Several pictures always need a switching condition, so the box loses its tick and serves
    // only as a frame. onGroup then applies the mode whose button is checked.
    conditionGroup->setCheckable(false);
    conditionGroup->setTitle(text("State switching condition", "状态切换条件"));
    onGroup();
}

void QImageShowDlg::onGroup()
{
    // With several pictures the box is not checkable and this is false, but the single button is
    // then unchecked too, so the early return is not taken. It applies to a single picture whose
    // box is unticked.
    const bool checked = conditionGroup->isCheckable() && conditionGroup->isChecked();
    if (!checked && singleButton->isChecked()) {
        intervalBox->setEnabled(false);
        stateCountBox->setEnabled(false);
        monitorAddress->setEnabled(false);
        return;
    }
    intervalBox->setEnabled(true);
    monitorAddress->setEnabled(true);
    if (timeButton->isChecked())
        onTime();
    else if (bitButton->isChecked())
        onBit();
    else
        onValue();
}

void QImageShowDlg::onTime()
{
    // The button is checked here because onGroup and initFromItem also call this without a click.
    // Checking it unchecks the other two.
    timeButton->setChecked(true);
    setIntervalWidgetsEnabled(true);
    const bool several = multiButton->isChecked();
    // Several pictures allow 2 to 128 states; a single picture has exactly one, and the box is
    // locked.
    setCountRange(several ? 2 : 1, several ? 128 : 1, several);
    setAddressWidgetsEnabled(false);
}

void QImageShowDlg::onBit()
{
    bitButton->setChecked(true);
    setIntervalWidgetsEnabled(false);
    const bool several = multiButton->isChecked();
    // A bit has two values, so several pictures means exactly two states: the range 2..2 fixes the
    // number and the box stays disabled.
    setCountRange(several ? 2 : 1, several ? 2 : 1, false);
    monitorAddress->setText(m_bitAddressText);
    setAddressWidgetsEnabled(true);
}

void QImageShowDlg::onValue()
{
    valueButton->setChecked(true);
    setIntervalWidgetsEnabled(false);
    const bool several = multiButton->isChecked();
    setCountRange(several ? 2 : 1, several ? 128 : 1, several);
    // The field may still show the bit address, so the remembered word text replaces it.
    monitorAddress->setText(m_wordAddressText);
    setAddressWidgetsEnabled(true);
}

void QImageShowDlg::setStateCount(int count)
{
    // The table still has the old number of rows and serves as the measure of what to add or
    // remove; m_states gets the new size at once.
    const int old = table->rowCount();
    m_states.resize(count);
    if (count > old) {
        const double f = DialogScaler::screenDpiFactor();
        for (int r = old; r < count; ++r) {
            table->insertRow(r);
            table->setItem(r, 0, new QTableWidgetItem(QString::number(r)));
            table->setRowHeight(r, int(25 * f));
            // New states start without a picture, so acceptForm refuses them until one is chosen.
            // Their value is their index: growing from 2 to 4 adds states with the values 2 and 3.
            m_states[r].value = qint16(r);
        }
        return;
    }
    // Rows go from the bottom up, so the numbers of those still to be removed do not shift.
    for (int r = old - 1; r >= count; --r)
        table->removeRow(r);
    // The previewed state may be among those removed, so the preview is chosen anew.
    previewFirstChosen();
}

void QImageShowDlg::previewFirstChosen()
{
    for (int i = 0; i < m_states.size(); ++i) {
        if (!m_states.at(i).displayName.isEmpty()) {
            showStatePreview(i);
            return;
        }
    }
    // No state has a picture. Clearing the scene deletes the preview item, so m_item must be reset
    // with it; acceptForm tests that pointer.
    m_scene->clear();
    m_item = nullptr;
}

int QImageShowDlg::currentRow() const
{
    // The table reports -1 when no cell is current; the first state is then meant.
    return table->currentRow() >= 0 ? table->currentRow() : 0;
}

// The new item, 100 x 100 where the previous one stood, in place of it.
void QImageShowDlg::setPreviewItem(ImageItem* made, QGraphicsItem* picture)
{
    // The position has to be read first, since clear deletes the old item. Without one the new
    // item goes to the origin.
    const QPointF at = m_item ? m_item->sceneBoundingRect().topLeft() : QPointF(0, 0);
    m_scene->clear();
    m_item = made;
    if (picture) {
        // The child must not be selectable on its own, and its name mark identifies it as the
        // picture. Once added to the group it belongs to made and is deleted with it.
        picture->setFlag(QGraphicsItem::ItemIsSelectable, false);
        picture->setData(ItemIds::NameKey, QString::number(ItemIds::kPictureChildMark));
        made->addToGroup(picture);
        made->m_pictureChild = picture;
    }
    m_scene->addItem(made);
    ItemHandle(made).setItemWidth(kPreview.width());
    ItemHandle(made).setItemHeight(kPreview.height());
    // Shifts the item by the distance between the wanted corner and its present one. If it landed
    // at (4, 4) and the old one stood at (10, 10), it moves by (6, 6).
    made->setPos(made->pos() + at - made->sceneBoundingRect().topLeft());
}

void QImageShowDlg::choosePicture(int mode)
{
    const int r = currentRow();
    if (r >= m_states.size())
        return;
    if (mode == 0) {
        ProjectGraphDlg picker(m_states.at(r).picture, this);
        if (Prompter::execDialog(picker) != QDialog::Accepted)
            return;
        if (picker.selectedIndex < 0) {
            Prompter::warning(this,
                text("The image does not exist. Cancel the Settings.", "图片不存在,取消设置。"));
            setCell(r, QString());
            return;
        }
        const QString name = picker.selectedName();
        ItemHost* host = ItemHost::current();
        if (host)
            host->addPictureReference(name);
        // The data is examined before the state is changed. Each return from here to the end of
        // the library branch leaves the state's picture, displayName and source as they were.
        const PicLibInfo info = ItemHost::libraryPicture(name);
        if (info.data.isEmpty()) {
            Prompter::warning(
                this, text("Image corrupted, cancel Settings.", "图片已损坏,取消设置。"));
            return;
        }
        const QString type = info.sType.toUpper();
        if (type == QLatin1String("GIF")) {
            warnBox(text("GIF images can only be used in the GIF display control",
                "GIF图片只能在GIF显示控件中使用"));
            return;
        }
        auto made = std::make_unique<ImageItem>();
        QGraphicsItem* picture = nullptr;
        if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
            auto renderer = std::make_unique<QSvgRenderer>(info.data);
            if (!renderer->isValid())
                return;
            // setSharedRenderer does not take ownership, so the renderer is made a child of the
            // svg item and released from its pointer. It then lives as long as the item that draws
            // with it.
            auto* svg = new QGraphicsSvgItem;
            renderer->setParent(svg);
            svg->setSharedRenderer(renderer.release());
            fitTo(svg, kPreview);
            made->setSvgPicture(name, 0);
            picture = svg;
        } else if (!type.isEmpty()) {
            QPixmap pixmap;
            // The library's type is passed as the format name. Leaving here frees made through its
            // unique_ptr.
            if (!pixmap.loadFromData(info.data, type.toLatin1().constData()) || pixmap.isNull())
                return;
            auto* item = new QPixmapItem(pixmap, kPreview.toSize());
            item->setPictureName(name);
            made->setSecondName(name);
            picture = item;
        } else {
            return;
        }
        // The preview item carries the row number as its state; writeDisplaySettings uses it to
        // name the state in its message and to select the row.
        made->setCurrentState(r);
        setPreviewItem(made.release(), picture);
        setCell(r, info.sFileName);
        m_states[r].picture = name;
        m_states[r].displayName = name;
        m_states[r].source = 0;
        return;
    }
    // A gallery picture, from the browser; only files inside the gallery
    // folders are taken.
    QString chosen;
    // The browser is given the current picture only if it is a gallery file; a library name would
    // mean nothing there.
    const QString current = m_states[r].source == 1 ? m_states[r].picture : QString();
    if (!PictureChooser::chooseGalleryPicture(this, current, &chosen))
        return;
    const QString path = GalleryPaths::resolve(chosen);
    if (path.isEmpty())
        return;
    auto* svg = new QGraphicsSvgItem(path);
    fitTo(svg, kPreview);
    // The resolved path is stored, not the text the browser returned, and the shown name is its
    // last part.
    m_states[r].picture = path;
    m_states[r].displayName = displayNameOf(path, 1);
    m_states[r].source = 1;
    setCell(r, m_states[r].displayName);
    auto* made = new ImageItem;
    made->setCurrentState(r);
    made->setSvgPicture(path, 1);
    setPreviewItem(made, svg);
}

void QImageShowDlg::showStatePreview(int i)
{
    // An index out of range falls back to state 0. If that state has no picture, or there are no
    // states, the preview stays as it is.
    const int s = i >= 0 && i < m_states.size() ? i : 0;
    if (s >= m_states.size() || m_states.at(s).displayName.isEmpty())
        return;
    const PictureState& state = m_states.at(s);
    auto made = std::make_unique<ImageItem>();
    QGraphicsItem* picture = nullptr;
    if (state.source == 1) {
        // As the control shows it: a picture this installation lacks shows
        // its stand-in.
        const QString file = ItemHost::galleryFile(state.picture);
        picture = file.isEmpty() ? nullptr : PictureChild::fromFile(file, kPreview);
        // The empty svg item makes sure that the preview has a child, since writeDisplaySettings
        // refuses an item without one.
        if (!picture)
            picture = new QGraphicsSvgItem;
        made->setSvgPicture(state.picture, 1);
    } else {
        const PicLibInfo info = ItemHost::libraryPicture(state.picture);
        // An empty type enters neither branch below. The preview item then has no child, and
        // writeDisplaySettings reports its state when OK is pressed.
        const QString type = info.sType.toUpper();
        if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
            auto renderer = std::make_unique<QSvgRenderer>(info.data);
            if (!renderer->isValid()) {
                // Data that cannot be drawn leaves no preview at all. With m_item null, acceptForm
                // asks for another picture.
                m_scene->clear();
                m_item = nullptr;
                return;
            }
            auto* svg = new QGraphicsSvgItem;
            renderer->setParent(svg);
            svg->setSharedRenderer(renderer.release());
            fitTo(svg, kPreview);
            made->setSvgPicture(state.picture, 0);
            picture = svg;
        } else if (!type.isEmpty()) {
            QPixmap pixmap;
            if (!pixmap.loadFromData(info.data, type.toLatin1().constData()) || pixmap.isNull()) {
                m_scene->clear();
                m_item = nullptr;
                return;
            }
            auto* item = new QPixmapItem(pixmap, kPreview.toSize());
            item->setPictureName(state.picture);
            made->setSecondName(state.picture);
            picture = item;
        }
    }
    made->setCurrentState(s);
    setPreviewItem(made.release(), picture);
}

void QImageShowDlg::deletePicture()
{
    // Unlike choosePicture, this does not fall back to the first row: with no current row nothing
    // is deleted.
    const int row = table->currentRow();
    if (row < 0 || row >= m_states.size())
        return;
    // Clearing displayName alone is enough to mark the state as empty; picture and source keep
    // their old contents.
    m_states[row].displayName.clear();
    setCell(row, QString());
    previewFirstChosen();
}

bool QImageShowDlg::writeDisplaySettings(ImageItem* target)
{
    // m_item must not be null here; acceptForm has checked it. The tests come before the writes,
    // so a return of false leaves the target unchanged.
    if (m_item->childItems().isEmpty()) {
        Prompter::warning(this,
            text(
                "Status %1 Image path is invalid, please reset.", "状态%1图片路径非法,请重新设置。")
                .arg(m_item->currentState()));
        table->setCurrentCell(m_item->currentState(), 1);
        return false;
    }
    // A bit address is needed with several pictures, or with a single one whose box is ticked. A
    // word address is needed only with several.
    const bool several = multiButton->isChecked();
    const bool bitChecked = bitButton->isChecked()
        && (several || (conditionGroup->isCheckable() && conditionGroup->isChecked()));
    if (several && valueButton->isChecked()) {
        if (!checkAddress(this, m_wordAddress, monitorAddress, "Write address", "写入地址", 1))
            return false;
        target->monitorAddress = m_wordAddress;
        target->monitorText = monitorAddress->text();
    } else if (bitChecked) {
        if (!checkAddress(this, m_bitAddress, monitorAddress, "Bit address", "位地址", 0))
            return false;
        target->monitorAddress = m_bitAddress;
        target->monitorText = monitorAddress->text();
    }
    // Without an address the field's text is not the display's: it keeps
    // the one it has.
    target->multiPicture = several ? 1 : 0;
    // With several pictures the box is not checkable, so this becomes false and multiPicture alone
    // marks the switching.
    target->switchEnabled = conditionGroup->isCheckable() && conditionGroup->isChecked();
    target->switchMode = timeButton->isChecked() ? 0 : valueButton->isChecked() ? 2 : 1;
    // Both values fit into qint16: the handlers limit the count to 128 and the interval box ends
    // at 1000.
    target->stateCount = qint16(stateCountBox->value());
    target->interval = qint16(intervalBox->value());
    return true;
}

void QImageShowDlg::acceptForm()
{
    // Each return in this method keeps the dialog open with m_answer unset by this attempt, so the
    // user can correct the form and press OK again.
    for (int i = 0; i < m_states.size(); ++i) {
        if (m_states.at(i).displayName.isEmpty()) {
            warnBox(text("Status %1 No image selected!", "状态%1没有选择图片!").arg(i));
            return;
        }
    }
    if (!m_item) {
        warnBox(text("The picture is wrong, please re-select!", "图片有误，请重新选择!"));
        return;
    }
    // displayName is left out because initFromItem may have refreshed it, which is no change of
    // picture.
    const auto samePictures = [](const QVector<PictureState>& a, const QVector<PictureState>& b) {
        if (a.size() != b.size())
            return false;
        for (int i = 0; i < a.size(); ++i) {
            if (a.at(i).picture != b.at(i).picture || a.at(i).source != b.at(i).source
                || a.at(i).value != b.at(i).value)
                return false;
        }
        return true;
    };
    // With the same pictures the stored copy takes the settings, so it is not replaced by a
    // preview item resized to 100 x 100. Any difference in picture, source, value or number of
    // states makes the preview item the result.
    ImageItem* target
        = m_stored && samePictures(m_states, m_stored->states) ? m_stored.get() : m_item;
    if (!writeDisplaySettings(target))
        return;
    // The save has to succeed before record is read for the target.
    if (!m_security->save())
        return;
    target->setSecurityProperty(m_security->record());
    // The stored copy already has equal states; the preview item was built for one picture and
    // needs the whole list.
    if (target == m_item)
        m_item->states = m_states;
    // A preview item built in this dialog does not have the name of the edited control, so the
    // name read at the start is set on the result.
    if (!m_name.isEmpty())
        target->setData(ItemIds::NameKey, m_name);
    m_answer = target;
    QDialog::accept();
}

bool runImageDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QImageShowDlg::resultItem);
}
