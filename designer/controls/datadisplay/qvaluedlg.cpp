// The property dialog of the data display.
#include "controls/datadisplay/qvaluedlg.h"

#include "base/helplauncher.h"
#include "base/projectstream.h"
#include "base/prompter.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/qvaluebasedlg.h"
#include "controls/datadisplay/qvalueshowdlg.h"
#include "controls/datadisplay/valueotherwidget.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/controlkind.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/itemstream.h"
#include "items/qsimpletextitem.h"
#include "items/securitywidget.h"

#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <cmath>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("QValueDlg");

// Serialises a control to bytes the way a project file stores it, so that two states can be
// compared whole instead of field by field. loadItem takes one such snapshot and confyButton a
// second one; a difference between them counts as an edit.
static QByteArray storedRecord(QGraphicsItem* item)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // The stream is prepared before the first write, because both snapshots must be written under
    // the same stream settings to be comparable.
    ProjectStream::prepare(out);
    ItemStream::writeItem(out, item);
    return bytes;
}

// Builds the frame and the pages, wires them, then loads either a clone of the given control or
// the defaults of a new one. Work goes on in the clone, so cancelling leaves the control in the
// project as it was. A null item, or one that is no DataDisplayItem, ends in the defaults.
QValueDlg::QValueDlg(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindDataDisplay, parent)
{
    buildForm();
    m_show = new QValueShowDlg;
    m_base = new QValueBaseDlg(nullptr, m_show);
    m_security = new SecurityWidget;
    m_other = new ValueOtherWidget;
    addTabs(true);
    m_security->setTouchEnabled(false);
    connect(m_base, &QValueBaseDlg::getInputState, m_show, &QValueShowDlg::receiveState);
    // Qt calls slots in the order they were connected. On a form change the dialog therefore takes
    // the new form and redraws before the display page, connected below, rearranges its own
    // fields.
    connect(m_base, &QValueBaseDlg::onTabWightSwitch, this, &QValueDlg::onTabWightSwitch);
    connect(m_show, &QValueShowDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_base, &QValueBaseDlg::onDrawSence, this, &QValueDlg::onDrawSence);
    connect(m_base, &QValueBaseDlg::onTabWightSwitch, m_show, &QValueShowDlg::onTabWightSwitch);
    connect(m_show, &QValueShowDlg::pictureChosen, this, &QValueDlg::onPictureChosen);
    connect(m_base, &QValueBaseDlg::setDataLength, m_show, &QValueShowDlg::setDataLength);
    connect(m_show, &QValueShowDlg::setDatadefault, m_base, &QValueBaseDlg::setDatadefault);
    connect(m_base, &QValueBaseDlg::setTimePara, m_show, &QValueShowDlg::setTimePara);
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint);
    m_scene = new QGraphicsScene(this);
    MainView->setScene(m_scene);
    auto* edited = dynamic_cast<DataDisplayItem*>(item);
    QGraphicsItem* copy = edited ? edited->Clone() : nullptr;
    loadItem(dynamic_cast<DataDisplayItem*>(copy));
    m_okBtn->setFocus();
    // Loading the pages sets off their change signals. onDrawSence ignores them until this flag is
    // up, so filling the fields does not alter the preview control.
    m_previewReady = true;
    // A new control shows its sample value; an edited one keeps its own text.
    if (!copy)
        onDrawSence(QStringLiteral("Text"));
    ScaledForm::hook(this, MainView, 0x37f);
}

QValueDlg::~QValueDlg()
{
    // The basic page holds a pointer to the display page, so it goes first. Both are deleted here
    // although the tab widget may be their parent: a deleted QObject leaves its parent's child
    // list, so it is not deleted twice.
    delete m_base;
    delete m_show;
}

void QValueDlg::buildForm()
{
    // The frame is described first and built by buildFrame; the buttons, tabs and view are used
    // only after that call. The members set at the end are further names for the same widgets, not
    // owners of them.
    Frame frame;
    frame.name = "QValueDlg";
    frame.size = QSize(776, 587);
    frame.tabs = QRect(10, 10, 600, 500);
    frame.previewBoxName = "groupBox";
    frame.previewBox = QRect(620, 30, 150, 150);
    frame.view = QRect(10, 20, 130, 120);
    frame.firstButton = QRect(400, 540, 101, 31);
    frame.buttonStep = 120;
    frame.buttonNames[0] = "m_okBtn";
    frame.buttonNames[1] = "m_cancelBtn";
    frame.buttonNames[2] = "m_helpBtn";
    buildFrame(frame);
    setWindowTitle(ui("数值显示器"));
    accept->setText(ui("确定"));
    cancel->setText(ui("取消"));
    help->setText(ui("帮助"));
    m_tabs = tabWidget;
    MainView = previewView;
    m_okBtn = accept;
    m_cancelBtn = cancel;
    m_helpBtn = help;
}

// Rebuilds the tabs from nothing, as the keyboard page has a tab in the number and text forms
// only. The first tab added to an empty QTabWidget becomes current, so each form change brings the
// user back to the basic page.
void QValueDlg::addTabs(bool withKeyboard)
{
    // removeTab takes the page out without deleting it, which is why the same page objects can be
    // added again below. Index 0 is used each time because the remaining tabs move down.
    while (m_tabs->count() > 0)
        m_tabs->removeTab(0);
    m_tabs->addTab(m_base, text("Basic Settings", "基本"));
    m_tabs->addTab(m_show, text("Display", "显示"));
    m_tabs->addTab(m_security, text("Permission Settings", "权限设置"));
    if (withKeyboard)
        m_tabs->addTab(m_other, text("Other", "其它"));
    // Without a tab the keyboard page must not stay visible. With one, it is shown here only if it
    // is the current page; otherwise the tab widget shows it when chosen.
    m_other->setVisible(withKeyboard && m_tabs->currentWidget() == m_other);
}

// Fills pages and records from the copy, or from defaults when it is null. In the null case the
// pages must load first, since buildPreview reads font size and colours from the display page.
void QValueDlg::loadItem(DataDisplayItem* copy)
{
    if (!copy) {
        m_show->loadItem(nullptr);
        m_base->loadItem(nullptr);
        m_other->loadItem(nullptr);
        m_numeric.nDisplayKind = 0;
        // The records of a control the dialog makes say so in the file.
        m_numeric.nReserved = 1;
        m_ascii.nReserved = 1;
        m_date.nReserved2 = 1;
        buildPreview();
        return;
    }
    m_item = copy;
    m_defaultBox = false;
    // The pages store what they show over the records as stored, so that
    // what no page shows (the reserved fields) is kept.
    m_numeric = copy->numericAttr;
    m_ascii = copy->asciiAttr;
    m_date = copy->dateAttr;
    // Shrunk for the preview where it stands: moved, its copy would come
    // back with its text's box stored otherwise.
    ItemHandle h(copy);
    h.setItemWidth(70);
    h.setItemHeight(50);
    // clear() deletes the items the scene holds. The copy added next belongs to the scene from
    // then on.
    m_scene->clear();
    m_scene->addItem(copy);
    m_base->loadItem(copy);
    m_show->loadItem(copy);
    m_security->loadFromItem(copy);
    m_other->loadItem(copy);
    // The snapshot is taken after the shrinking and after the pages have loaded, so neither counts
    // as an edit when confyButton compares. For a new control it stays empty, which is how
    // confyButton tells the two cases apart.
    m_loadedRecord = storedRecord(copy);
}

// Makes the sample number: the custom text if that is on, otherwise a row of eights as long as the
// total digits. With 5 digits and 2 decimals the point goes in at position 3, giving 888.88.
QString QValueDlg::sampleDigits() const
{
    QString digits = m_show->isCustomShown() ? m_show->customText()
                                             : QString(m_show->totalDigits(), QLatin1Char('8'));
    const int n = m_show->totalDigits();
    const int d = m_show->decimals();
    // Decimals can briefly equal or exceed the digits while the user types. Then no point is
    // inserted, which also keeps the insert position above zero.
    if (d > 0 && d < n)
        digits.insert(n - d, QLatin1Char('.'));
    return digits;
}

// Makes the preview of a new control from what the display page shows. The scene owns the item;
// m_item only points to it and is set again right after clear() may have deleted an earlier one.
void QValueDlg::buildPreview()
{
    auto* item = new DataDisplayItem;
    item->createTextChild(QRectF(15, 25, 70, 50), QString(), m_show->fontPixelSize());
    auto* text = static_cast<QSimpleTextItem*>(item->textItem());
    text->setFontColor(m_show->valueColor());
    text->setBackColor(m_show->valueBackColor());
    text->setFontFamily(m_show->previewFontFamily());
    m_scene->clear();
    m_scene->addItem(item);
    m_item = item;
    m_defaultBox = true;
}

// A new date/time display grows from the default box until its sample shows
// whole; it never shrinks, and an edited display keeps its size.
void QValueDlg::fitDefaultBox()
{
    // Only the date and time form of a new control grows; m_defaultBox is false once an existing
    // control was loaded.
    if (!m_defaultBox || m_kind != 2 || !m_item)
        return;
    const auto* text = dynamic_cast<const QSimpleTextItem*>(m_item->textItem());
    if (!text)
        return;
    constexpr qreal kMargin = 8;
    // The text needs its own size plus 8 on each side. A sample of 120 by 20 needs 136 by 36, so
    // in a box of 70 by 50 only the width grows, to 136.
    const QSizeF need
        = QFontMetricsF(text->font()).size(0, text->text()) + QSizeF(2 * kMargin, 2 * kMargin);
    const QRectF box = m_item->sceneBoundingRect();
    ItemHandle h(m_item);
    if (need.width() > box.width())
        h.setItemWidth(std::ceil(need.width()));
    if (need.height() > box.height())
        h.setItemHeight(std::ceil(need.height()));
}

// Switches the whole dialog to form 0 (number), 1 (text) or 2 (date and time) and ignores other
// values. m_kind set here decides later what onDrawSence draws and which record confyButton fills.
void QValueDlg::onTabWightSwitch(int kind)
{
    if (!m_tabs || kind < 0 || kind > 2)
        return;
    const bool allow = m_base->isInputAllowed();
    m_base->kind = kind;
    addTabs(kind != 2);
    m_kind = kind;
    if (kind == 2) {
        // The date and time form takes no input, so the touch and press settings are hidden. In
        // the other forms they follow the input check box.
        m_security->setTouchGroupsVisible(false);
        m_security->setTouchVisible(false);
        m_security->setPressVisible(false);
    } else {
        m_other->setPageEnabled(allow, kind == 1 && allow);
        m_security->setTouchGroupsVisible(true);
        m_security->setTouchEnabled(allow);
        m_security->setTouchVisible(allow);
        m_security->setPressVisible(allow);
        m_security->setNoticeVisible(allow);
    }
    onDrawSence(QStringLiteral("Text"));
}

// Redraws one aspect of the preview, named by the keyword the pages send. Keywords for look change
// only that property; Input, Text and Custom compose the text anew through fontAndText.
void QValueDlg::onDrawSence(const QString& keyword)
{
    if (!m_previewReady || !m_item)
        return;
    // The display page keeps its own copy of the input state and chooses between Input and Text by
    // it, so the copy is refreshed at each redraw.
    m_show->receiveState(m_base->isInputAllowed(), m_base->isShowInputMark());
    const bool showAddress = m_base->isShowAddress() && m_kind != 2;
    const int n = m_show->totalDigits();
    const int size = m_show->fontPixelSize();
    const QString family = m_show->previewFontFamily();
    ItemHandle h(m_item);
    // Stays empty unless a text was drawn. The test further down relies on this to leave
    // sDisplayText alone when only colour, alignment or font changed.
    QString working;
    const QString addressLine
        = showAddress ? QStringLiteral("\n") + m_base->previewAddressText() : QString();
    // Sets font, size and text together. The date and time form clears the font name, is aligned
    // with 5 and gets no address line. The box is fitted last, because it is measured from the new
    // text and font.
    const auto fontAndText = [&](const QString& value) {
        working = value;
        if (m_kind == 2) {
            m_item->setTextAlignment(5);
            h.setChildAttribute(QStringLiteral("mText.Font"), QString());
        } else {
            h.setChildAttribute(QStringLiteral("mText.Font"), family);
            h.setChildAttribute(QStringLiteral("mText.FontSize"), size);
            working += addressLine;
        }
        if (size > 0)
            m_item->setFontSize(size);
        m_item->setText(working);
        fitDefaultBox();
    };
    if (keyword == QLatin1String("FontColor")) {
        m_item->setTextBackColor(m_show->valueColor());
    } else if (keyword == QLatin1String("BackColor")) {
        m_item->setTextColor(m_show->valueBackColor());
    } else if (keyword == QLatin1String("Alpha")) {
        m_item->setTextAlpha(m_show->alpha());
    } else if (keyword == QLatin1String("Input")) {
        if (m_kind == 0)
            fontAndText(m_show->isCustomShown() ? m_show->customText() : QStringLiteral("input"));
        else if (m_kind == 1)
            fontAndText(QStringLiteral("input"));
        else
            fontAndText(m_base->sampleText());
    } else if (keyword == QLatin1String("Text") || keyword == QLatin1String("Custom")) {
        if (m_kind == 2) {
            fontAndText(m_base->sampleText());
        } else if (m_base->isMasked()) {
            fontAndText(QString(n, QLatin1Char('*')));
        } else if (m_kind == 1) {
            // The text sample runs through the alphabet and starts over: 28 characters give A to
            // Z, then A and B.
            QString letters;
            for (int i = 0; i < n; ++i)
                letters += QChar(QLatin1Char('A').unicode() + i % 26);
            fontAndText(letters);
        } else {
            fontAndText(sampleDigits());
        }
    } else if (keyword == QLatin1String("4") || keyword == QLatin1String("5")
        || keyword == QLatin1String("6")) {
        // The alignment keywords are the stored alignment numbers themselves, so they are
        // converted without a table.
        m_item->setTextAlignment(keyword.toInt());
    } else if (keyword == QLatin1String("Font")) {
        h.setChildAttribute(QStringLiteral("mText.Font"), family);
    } else if (keyword == QLatin1String("FontSize")) {
        h.setChildAttribute(QStringLiteral("mText.FontSize"), size);
    }
    if (!working.isEmpty())
        m_item->sDisplayText = working;
    applyTextAlpha();
    // A date and time display grown past the view shows whole, smaller.
    fitPreview(m_item->sceneBoundingRect());
}

void QValueDlg::showEvent(QShowEvent* event)
{
    ControlPreviewDialog::showEvent(event);
    // After the scaler's resize, which gave the view its scale.
    if (m_item)
        fitPreview(m_item->sceneBoundingRect());
}

void QValueDlg::applyTextAlpha()
{
    // Applied only while the control has fewer than two child items. With a second child, such as
    // a picture beside the text, the text's alpha is left as it is.
    if (m_item && m_item->childItems().size() < 2)
        m_item->setTextAlpha(m_show->alpha());
}

// The preview shows the chosen picture; the project's use count changes
// only when the dialog is confirmed.
void QValueDlg::onPictureChosen(const QString& name, int source)
{
    if (!m_item)
        return;
    // The name goes into the records of all three forms, so the picture stays when the user
    // switches form.
    m_numeric.sPicture = name;
    m_ascii.sPicture = name;
    m_date.sPicture = name;
    if (source == 3) {
        if (QGraphicsItem* picture = m_item->pictureItem()) {
            // The picture leaves the group before it is deleted, and the control's own pointer is
            // cleared after it, so that nothing refers to the deleted item.
            m_item->removeFromGroup(picture);
            delete picture;
        }
        m_item->m_pictureChild = nullptr;
        m_item->setTextAlpha(m_show->alpha());
        m_item->setTextLayout(1);
        m_item->nPictureSource = 3;
        return;
    }
    m_item->SetPicture(name, source, m_show->alpha(), m_show->valueBackColor());
    // If no picture item came out of the call, the text layout and the source stay as they were.
    if (m_item->pictureItem()) {
        m_item->pictureItem()->setZValue(1);
        m_item->setTextLayout(0);
        m_item->nPictureSource = source;
    }
}

template <typename Record> void QValueDlg::recordGeometry(Record& r) const
{
    // Stores two rectangles as x, y, width and height in whole numbers: the control's, then its
    // text's. The conversion cuts fractions, so 15.9 becomes 15. Without a text item the second
    // one is all zeros.
    const QRectF b = m_item->sceneBoundingRect();
    const QRectF t = m_item->textItem() ? m_item->textItem()->sceneBoundingRect() : QRectF();
    const QRectF rects[2] = { b, t };
    for (int k = 0; k < 2; ++k) {
        qint16* out = k == 0 ? r.ctrlRect : r.textRect;
        out[0] = qint16(rects[k].x());
        out[1] = qint16(rects[k].y());
        out[2] = qint16(rects[k].width());
        out[3] = qint16(rects[k].height());
    }
}

void QValueDlg::confyButton()
{
    // Each check that fails returns with the dialog still open and m_accepted false. Records
    // already partly written do no harm to the control, as each is handed over only after its own
    // checks pass, and the next OK writes them again.
    if (!m_security->save())
        return;
    m_item->setSecurityProperty(m_security->record());
    // Source 3 means no picture, so a path left over on the page is not stored.
    const QString picture = m_show->pictureSource == 3 ? QString() : m_show->picturePath;
    switch (m_kind) {
    case 0:
        if (!m_base->saveNumeric(m_numeric) || !m_show->saveNumeric(m_numeric)
            || !m_other->saveTo(m_numeric))
            return;
        m_numeric.sPicture = picture;
        recordGeometry(m_numeric);
        m_item->setNumericAttr(m_numeric);
        break;
    case 1:
        // The base page checks the words of the text the display page sets.
        if (!m_show->saveAscii(m_ascii) || !m_base->saveAscii(m_ascii) || !m_other->Save(m_ascii))
            return;
        m_ascii.sPicture = picture;
        recordGeometry(m_ascii);
        m_item->setAsciiAttr(m_ascii);
        break;
    default:
        if (!m_base->saveDateTime(m_date))
            return;
        m_show->saveDateTime(m_date);
        m_date.sPicture = picture;
        recordGeometry(m_date);
        m_item->setDateAttr(m_date);
        break;
    }
    m_item->numericAttr.sPicture = picture;
    m_item->asciiAttr.sPicture = picture;
    m_item->dateAttr.sPicture = picture;
    m_item->nPictureSource = picture.isEmpty() ? 3 : m_show->pictureSource;
    // Only a picture with source 0, one from the project, is counted, and only here, past the
    // checks.
    if (m_item->nPictureSource == 0)
        PictureChooser::countUse(picture);
    // An edit drops the mark of a control the dialog made; an OK that
    // changed nothing is no edit.
    if (!m_loadedRecord.isEmpty() && storedRecord(m_item) != m_loadedRecord) {
        // A new control has no snapshot and keeps the mark of 1 set in loadItem. For an edited one
        // the comparison is made before these lines, as clearing the marks would itself change the
        // bytes.
        m_item->numericAttr.nReserved = 0;
        m_item->asciiAttr.nReserved = 0;
        m_item->dateAttr.nReserved2 = 0;
    }
    // From here on resultItem returns the control instead of null. The call is qualified because
    // plain accept names the frame's OK button in this class.
    m_accepted = true;
    QDialog::accept();
}

void QValueDlg::loadHelp()
{
    // The topic follows the form the basic page reports; a value other than 1 or 2 opens the
    // number topic.
    const int form = m_base->currentKind();
    const int kind = form == 1 ? ItemIds::KindDataDisplayText
        : form == 2            ? ItemIds::KindDataDisplayTime
                               : ItemIds::KindDataDisplay;
    openHelpTopic(this, ControlKinds::helpTopic(kind));
}

bool runDataDisplayDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    // resultItem is passed as the way to fetch the outcome; it yields null unless confyButton ran
    // to its end.
    return runControlDialog(item, result, &QValueDlg::resultItem);
}
