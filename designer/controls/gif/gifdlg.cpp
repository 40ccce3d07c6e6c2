// The GIF display's property dialog.
#include "controls/gif/gifdlg.h"

#include "base/prompter.h"
#include "controls/common/scaledform.h"
#include "controls/gif/gifitem.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "editor/projectgraphdlg.h"
#include "items/itemcopy.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/securitywidget.h"
#include "project/gifframes.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace FormTools;

// The form's texts; those the dialog sets in code are picked by language.
static const FormText ui("QStaticPictureDlg");

namespace {

// The test run, the scene's border and the result's outline all use this one size, so that frame
// and border cover each other.
const QSize kPreview(100, 100);

// Decodes one frame and stretches it to the preview size without keeping its proportions: 320 x
// 240 pixels become 100 x 100. Bytes that do not decode give a null image, which the callers test
// for before they touch the picture shown.
QImage previewOf(const QByteArray& png)
{
    const QImage image = QImage::fromData(png);
    return image.isNull() ? image
                          : image.scaled(kPreview, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

QStaticPictureDlg::QStaticPictureDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindGif, parent)
{
    Frame frame;
    frame.name = "QStaticPictureDlg";
    frame.size = QSize(834, 541);
    frame.tabs = QRect(20, 10, 611, 471);
    frame.previewBoxName = "groupBox_4";
    frame.previewBox = QRect(650, 30, 171, 221);
    frame.view = QRect(10, 20, 151, 191);
    frame.firstButton = QRect(470, 500, 75, 30);
    frame.buttonStep = 90;
    frame.buttonNames[0] = "m_okBtn";
    frame.buttonNames[1] = "m_cancelBtn";
    frame.buttonNames[2] = "m_helpBtn";
    buildFrame(frame);
    setWindowTitle(ui("GIF显示器"));
    accept->setDefault(true);

    auto* tab = new QWidget;
    auto* picture = place<QGroupBox>(tab, "groupBox_2", 10, 10, 471, 111);
    picture->setTitle(ui("图片属性"));
    label(picture, "label_7", 30, 40, 91, 31, ui("选择图片："));
    runButton = place<QPushButton>(picture, "m_runstopbtn", 130, 40, 281, 31);
    runButton->setText(ui("运行测试"));
    pathButton = place<QPushButton>(picture, "m_pathbtn", 410, 40, 31, 31);
    pathButton->setIcon(QIcon(QStringLiteral(":/standardtool/images/standardtool/open.ico")));
    pathButton->setFlat(true);
    pathButton->setFocusPolicy(Qt::NoFocus);
    auto* control = place<QGroupBox>(tab, "groupBox_3", 10, 130, 471, 181);
    control->setTitle(ui("控制"));
    bitControl = place<QCheckBox>(control, "IfBitControl", 30, 30, 271, 16);
    bitControl->setText(ui("受位控制"));
    QLabel* bitLabel = label(control, "label_3", 30, 69, 91, 21, ui("控制位："));
    controlBit = place<QLineEdit>(control, "ControlBit", 130, 70, 211, 21);
    addressButton = FormTools::addressButton(control, "pushButton", 340, 70, 21, 23);
    QLabel* validLabel = label(control, "label_4", 30, 115, 91, 16, ui("有效状态："));
    valid1 = place<QRadioButton>(control, "available_1", 130, 115, 51, 16);
    valid1->setText(QStringLiteral("1"));
    // The two radio buttons share a parent, so Qt lets only one be checked. State 1 is the preset
    // for a display that has no control bit yet.
    valid1->setChecked(true);
    valid0 = place<QRadioButton>(control, "available_0", 130, 140, 51, 16);
    valid0->setText(QStringLiteral("0"));
    m_bitWidgets = { bitLabel, controlBit, addressButton, validLabel, valid1, valid0 };
    tabWidget->addTab(tab, ui("基本"));
    m_security = new SecurityWidget;
    tabWidget->addTab(m_security, text("Permission Settings", "权限设置"));
    m_security->setTouchEnabled(false);
    m_security->setTouchGroupsVisible(false);
    m_security->setPressVisible(false);

    runTimer = new QTimer(this);
    // The test run shows a frame every 100 ms, ten in a second, and does not look at delays stored
    // in the GIF.
    runTimer->setInterval(100);
    connect(runTimer, &QTimer::timeout, this, &QStaticPictureDlg::showNextFrame);
    connect(runButton, &QPushButton::clicked, this, &QStaticPictureDlg::toggleRun);
    connect(pathButton, &QPushButton::clicked, this, &QStaticPictureDlg::choosePicture);
    // clicked comes only from the user, not from setChecked, so the constructor has to call
    // setBitWidgetsEnabled itself after it sets the box.
    connect(bitControl, &QCheckBox::clicked, this, &QStaticPictureDlg::setBitWidgetsEnabled);
    connect(addressButton, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_address, controlBit, 0); });
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    m_address.setDefault(false);
    controlBit->setText(m_address.sText);

    // The edited display is only read: the dialog builds a new one.
    if (auto* source = dynamic_cast<QStaticPictureItem*>(item)) {
        // Only the value 1 counts as controlled. For other values the stored address is not shown,
        // and the fields keep the default address and state 1.
        const bool on = source->bitControlled == 1;
        bitControl->setChecked(on);
        if (on) {
            m_address = source->controlBit;
            controlBit->setText(m_address.sText);
            (source->validState == 1 ? valid1 : valid0)->setChecked(true);
        }
        setBitWidgetsEnabled(on);
        m_security->init(source->securityProperty());
        // This has to run before the copy below is adopted, because it installs a fresh result of
        // its own that would otherwise replace the stored one. It also loads the frames that
        // acceptForm asks for.
        showFirstFrame(source->pictureName);
        // The display is edited as it is stored, until another GIF is
        // chosen: what OK does not set stays, and an OK that changes
        // nothing hands it back unchanged.
        QGraphicsItem* copy = nullptr;
        copyItem(copy, source);
        if (auto* stored = dynamic_cast<QStaticPictureItem*>(copy)) {
            // The fresh result from showFirstFrame is destroyed here and the copy takes its place.
            // m_result is only a plain view of the owner and must be set anew whenever the owner
            // changes.
            m_resultOwner.reset(stored);
            m_result = stored;
        } else {
            // Without a usable copy, the result of showFirstFrame stays and takes the stored
            // values one by one. Its picture name and children are already set there, if the first
            // frame could be shown.
            delete copy;
            m_result->reservedValue = source->reservedValue;
            m_result->bitControlled = source->bitControlled;
            m_result->validState = source->validState;
            m_result->controlBitText = source->controlBitText;
            m_result->controlBit = source->controlBit;
            m_result->reservedByte = source->reservedByte;
            m_result->pictureWidth = source->pictureWidth;
            m_result->pictureHeight = source->pictureHeight;
            m_result->setData(ItemIds::NameKey, source->name());
        }
    } else {
        // With no display to edit, no result is built. m_result stays null until choosePicture
        // succeeds, and acceptForm checks for that.
        bitControl->setChecked(false);
        setBitWidgetsEnabled(false);
        m_security->loadFromItem(nullptr);
    }
    accept->setFocus();
    ScaledForm::hook(this, previewView);
}

QStaticPictureDlg::~QStaticPictureDlg()
{
    runTimer->stop();
    // Deleting the page here takes it out of its parent, so the tab widget does not delete it a
    // second time.
    delete m_security;
}

void QStaticPictureDlg::warnBox(const char* en, const char* zh)
{
    PromptRequest r;
    r.icon = QMessageBox::Warning;
    r.text = text(en, zh);
    r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
    Prompter::ask(this, r);
}

void QStaticPictureDlg::setBitWidgetsEnabled(bool on)
{
    for (QWidget* w : std::as_const(m_bitWidgets))
        w->setEnabled(on);
}

// Fills m_frames with the single frames of a GIF. An entry without data or of another type returns
// before anything is changed; a GIF with an unusable count sets loadedFrameCount to 0 but leaves
// m_frames alone. A caller that must tell failure from success therefore empties m_frames first,
// as choosePicture does.
void QStaticPictureDlg::loadFrames(const PicLibInfo& entry)
{
    if (entry.data.isEmpty() || entry.sType.toUpper() != QLatin1String("GIF"))
        return;
    const quint32 n = GifFrames::count(entry.data);
    // A count the bytes cannot hold is no GIF at all.
    const int usable = n > quint32(entry.data.size() / 4) ? 0 : int(n);
    loadedFrameCount = usable;
    if (usable == 0)
        return;
    m_frames.clear();
    for (int i = 0; i < usable; ++i)
        m_frames << GifFrames::frame(entry.data, i, usable);
}

// The display's picture as the dialog opens: its frames and the first one
// as the result's picture child.
void QStaticPictureDlg::showFirstFrame(const QString& name)
{
    ItemHost* host = ItemHost::current();
    if (host && !name.isEmpty())
        host->addPictureReference(name);
    loadFrames(ItemHost::libraryPicture(name));
    frameIndex = 0;
    // The result is built even when the picture cannot be shown. Its picture name then stays
    // empty.
    m_resultOwner = std::make_unique<QStaticPictureItem>();
    m_result = m_resultOwner.get();
    const QImage first = m_frames.isEmpty() ? QImage() : previewOf(m_frames.first());
    if (!first.isNull()) {
        m_chosen = ItemHost::libraryPicture(name);
        const QPixmap pixmap = QPixmap::fromImage(first);
        // The scene owns this pixmap item, while the result gets a child of its own below: one
        // item cannot be in the preview and in the result's group at the same time.
        m_preview = m_scene->addPixmap(pixmap);
        auto* child = new QPixmapItem(pixmap, pixmap.size());
        child->setPictureName(name);
        m_result->addToGroup(child);
        m_result->setSecondName(name);
        m_result->pictureName = name;
    }
    auto* frame = new QRectItem(QRectF(QPointF(0, 0), QSizeF(kPreview)), nullptr);
    frame->setBackColor(QColor(0, 0, 0, 0));
    frame->setFrontColor(Qt::black);
    frame->setLineType(0);
    m_scene->addItem(frame);
    // A second rectangle like the one in the scene, again because the scene and the result's group
    // each need their own.
    auto* outline = new QRectItem(QRectF(QPointF(0, 0), QSizeF(kPreview)), nullptr);
    outline->setBackColor(QColor(0, 0, 0, 0));
    outline->setFrontColor(Qt::black);
    outline->setLineType(0);
    m_result->addToGroup(outline);
}

// Everything that can fail is checked before the scene and the result are replaced, so a cancelled
// or refused choice leaves the dialog with the picture it had.
void QStaticPictureDlg::choosePicture()
{
    ProjectGraphDlg picker(m_chosen.sName, this);
    if (Prompter::execDialog(picker) != QDialog::Accepted)
        return;
    if (picker.selectedIndex < 0) {
        warnBox("The image does not exist. Cancel the Settings.", "图片不存在,取消设置。");
        return;
    }
    // value() gives an empty entry for an index the list does not have, and the next test turns
    // that away as well.
    const PicLibInfo entry = picker.pictures().value(picker.selectedIndex);
    if (entry.data.isEmpty()) {
        warnBox("Image corrupted, cancel Settings.", "图片已损坏,取消设置。");
        return;
    }
    if (entry.sType.toUpper() != QLatin1String("GIF")) {
        warnBox("The selected image is not in GIF format and cannot be added",
            "选择的图片不是GIF格式,无法添加");
        return;
    }
    // The frames and their count are kept aside because loadFrames overwrites them. After the
    // clear, an empty list means that the new GIF gave no frames.
    QByteArrayList before = m_frames;
    const int countBefore = loadedFrameCount;
    m_frames.clear();
    loadFrames(entry);
    const QImage first = m_frames.isEmpty() ? QImage() : previewOf(m_frames.first());
    if (first.isNull()) {
        // Nothing shows of the new GIF: the dialog keeps its picture.
        m_frames = before;
        loadedFrameCount = countBefore;
        return;
    }
    if (ItemHost* host = ItemHost::current())
        host->addPictureReference(entry.sName);
    // clear() deletes the old preview item, so m_preview is dangling until it is set again two
    // steps on. Nothing in between may return to the event loop, or a tick of the running timer
    // would use it.
    m_scene->clear();
    const QPixmap pixmap = QPixmap::fromImage(first);
    m_preview = m_scene->addPixmap(pixmap);
    auto* child = new QPixmapItem(pixmap, pixmap.size());
    child->setPictureName(entry.sName);
    // A new GIF starts a new result and the former one is destroyed. The control bit and the
    // permissions are not lost with it, as acceptForm writes them from the dialog's fields.
    m_resultOwner = std::make_unique<QStaticPictureItem>();
    m_result = m_resultOwner.get();
    m_result->setSecondName(entry.sName);
    m_result->addToGroup(child);
    m_result->pictureName = entry.sName;
    m_result->pictureWidth = qint16(entry.nWidth);
    m_result->pictureHeight = qint16(entry.nHeight);
    // Kept so that the library window opens with this picture's name the next time.
    m_chosen = entry;
}

void QStaticPictureDlg::toggleRun()
{
    if (m_frames.isEmpty() || loadedFrameCount == 0) {
        warnBox("GIF data is empty, please re-select.", "GIF数据为空，请重新选择。");
        return;
    }
    // The button names what the next click does, so its text changes together with the timer.
    if (runTimer->isActive()) {
        runButton->setText(text("Run Testing", "运行测试"));
        runTimer->stop();
    } else {
        runButton->setText(text("Stop Running", "停止运行"));
        runTimer->start();
    }
}

void QStaticPictureDlg::showNextFrame()
{
    // Wraps round before the frame is used: with 3 frames the index runs 0, 1, 2, then 3 is set
    // back to 0. This also covers an index left over from a longer GIF after another one was
    // chosen during the run.
    if (frameIndex < 0 || frameIndex >= m_frames.size())
        frameIndex = 0;
    // Must follow the wrap and come before at(), since index 0 is no valid position in an empty
    // list.
    if (m_frames.isEmpty() || !m_preview)
        return;
    const QImage image = previewOf(m_frames.at(frameIndex));
    if (image.isNull())
        return;
    m_preview->setPixmap(QPixmap::fromImage(image));
    ++frameIndex;
}

void QStaticPictureDlg::acceptForm()
{
    // The frames are tested as well as the name, so a display whose picture is gone from the
    // library cannot be confirmed until another GIF is chosen.
    if (!m_result || m_frames.isEmpty() || m_result->pictureName.isEmpty()) {
        warnBox("No image selection!", "没有选择图片或图片已损坏！");
        return;
    }
    // Stopped before the checks below. When one of them keeps the dialog open, the test run is off
    // and the button offers to start it again.
    runTimer->stop();
    runButton->setText(text("Run Testing", "运行测试"));
    if (bitControl->isChecked()) {
        // A refused address returns before the result is touched, and the dialog stays open for
        // the user to correct it.
        if (!checkAddress(this, m_address, controlBit, "Control bit address", "控制位地址", 0))
            return;
        m_result->controlBit = m_address;
        m_result->controlBitText = controlBit->text();
        m_result->bitControlled = 1;
        m_result->validState = valid1->isChecked() ? 1 : 0;
    } else {
        // Only the flag is cleared. The address in the result stays as it was and is ignored while
        // the flag is 0.
        m_result->bitControlled = 0;
    }
    // The permissions page can refuse too. The control bit is already in the result by then, which
    // does no harm: it is still the dialog's own item and the next OK writes it again.
    if (!m_security->save())
        return;
    m_result->setSecurityProperty(m_security->record());
    QDialog::accept();
}

void QStaticPictureDlg::reject()
{
    runTimer->stop();
    QDialog::reject();
}

bool runGifDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &QStaticPictureDlg::resultItem);
}
