// The static text's property dialog.
#include "controls/statictext/statictexts.h"

#include "base/dialogscaler.h"
#include "base/fontfallback.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/statictext/statictextdlg.h"
#include "controls/statictext/statictextitem.h"
#include "editor/controldialogrunner.h"
#include "editor/editorhost.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"
#include "items/itemids.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/securitywidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetricsF>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <algorithm>
#include <cmath>

using namespace FormTools;

// Builds the frame, fills both pages from a clone of the item and draws the first preview. With a
// null item, one of another type or one whose Clone() gives null, the pages start from defaults
// and m_name stays empty.
StaticTexts::StaticTexts(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindStaticText, parent)
{
    Frame frame;
    frame.name = "StaticTexts";
    frame.size = QSize(812, 550);
    frame.tabs = QRect(10, 10, 571, 491);
    frame.previewBox = QRect(600, 30, 201, 201);
    frame.view = QRect(10, 20, 181, 171);
    frame.firstButton = QRect(430, 510, 91, 30);
    frame.buttonStep = 100;
    buildFrame(frame);
    accept->setDefault(true);
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    m_page = new StaticTextDlg;
    tabWidget->addTab(m_page, text("Appearance Settings", "外观设置"));
    m_security = new SecurityWidget;
    tabWidget->addTab(m_security, text("permission setting", "权限设置"));
    connect(m_page, &StaticTextDlg::DrawTextView, this, &StaticTexts::DrawStaticTexts);
    auto* source = dynamic_cast<StaticTextItem*>(item);
    // The clone lives only until the constructor ends. The static_cast holds because
    // StaticTextItem::Clone() creates nothing but that type, and it passes null on.
    std::unique_ptr<StaticTextItem> copy(
        source ? static_cast<StaticTextItem*>(source->Clone()) : nullptr);
    if (copy) {
        m_name = source->name();
        m_page->loadAttr(copy.get());
        m_security->init(copy->securityProperty());
        m_security->setTouchVisible(false);
        m_security->setNoticeVisible(false);
        m_security->setPressVisible(false);
    } else {
        m_page->initDefaults();
        m_security->loadFromItem(nullptr);
        m_security->setTouchVisible(false);
        m_security->setNoticeVisible(false);
    }
    DrawStaticTexts();
    setWindowTitle(text("Static Text", "静态文本"));
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    m_security->setTouchEnabled(false);
    ScaledForm::hook(this, previewView);
}

// Deleting a widget also takes it off its parent, so tabWidget does not delete the pages a second
// time.
StaticTexts::~StaticTexts()
{
    delete m_page;
    delete m_security;
}

// Builds a new item from the page's present values on each call. Clearing the scene deletes the
// previous one, so a pointer from resultItem() is valid only until the next call; m_result is
// reset at once so that nothing reaches the deleted item meanwhile.
void StaticTexts::DrawStaticTexts()
{
    m_scene->clear();
    m_result = nullptr;
    const StaticLangText* e = m_page->currentEntry();
    QRectF rect(0, 0, 100, 100);
    auto* label = new QSimpleTextItem(rect, e ? e->sText : QString(), nullptr);
    // An entry with bFitSize ignores its stored size and the alignment row. Without a current
    // entry the preview is an empty text of 16 pixels.
    const bool fit = e && e->bFitSize;
    if (fit) {
        label->setFontPixelSize(5);
        label->setAlignment(5);
    } else {
        label->setFontPixelSize(e ? int(e->nFontSize) : 16);
        const int row = m_page->combo_Alignment->currentIndex();
        if (row >= 0)
            label->setAlignment(alignmentCode(row));
    }
    label->setFontFamily(m_page->font->currentText());
    label->setFitSize(fit);
    label->setFontColor(ColourSwatch::colour(m_page->FontColor));
    label->setBold(m_page->IfBold->isChecked());
    label->setItalic(m_page->IfItalic->isChecked());
    label->setWordInterval(m_page->WordInterval->value());
    label->setUnderline(m_page->m_underlinecheck->isChecked());
    label->setFrameVisible(false);
    // A text that needs more than the frame widens and heightens it, so that
    // the preview shows it whole (placing the control gives it its size).
    if (!fit && e) {
        // Measured with the fallback font for this text, not simply the chosen one. A text 130.2
        // wide and 20 high needs 131 + 4, so the frame grows from 100 to 135 in width and stays
        // 100 high.
        const QSizeF text
            = QFontMetricsF(FontFallback::forText(label->font(), e->sText)).size(0, e->sText);
        rect.setWidth(std::max(rect.width(), std::ceil(text.width()) + 4));
        rect.setHeight(std::max(rect.height(), std::ceil(text.height()) + 4));
        label->setRect(rect);
    }
    label->setData(ItemIds::NameKey, QStringLiteral("mText"));
    label->setFlag(QGraphicsItem::ItemIsSelectable, false);
    // The label joins the group before the rectangle, so insertion order would paint the fill over
    // it. The Z values 2 and 1 keep the text in front.
    label->setZValue(2);
    auto* frame = new QRectItem(rect, nullptr);
    frame->setLineType(0);
    frame->setPattern(0);
    frame->setZValue(1);
    frame->setData(ItemIds::NameKey, QStringLiteral("mFramRect"));
    frame->setFrontColor(ColourSwatch::colour(m_page->FrontColor));
    frame->setBackColor(ColourSwatch::colour(m_page->BackColor));
    frame->setFlag(QGraphicsItem::ItemIsSelectable, false);
    frame->setAlpha(m_page->Alpha->value());
    frame->setPattern(m_page->Pattern->currentIndex());
    m_result = new StaticTextItem;
    m_result->addToGroup(label);
    m_result->addToGroup(frame);
    m_result->m_textChild = label;
    m_scene->addItem(m_result);
    m_result->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_result->setFlag(QGraphicsItem::ItemIsMovable, false);
    ItemHandle(m_result).setItemHeight(rect.height());
    ItemHandle(m_result).setItemWidth(rect.width());
    fitPreview();
}

void StaticTexts::showEvent(QShowEvent* event)
{
    ControlPreviewDialog::showEvent(event);
    // After the scaler's resize, which gave the view its scale.
    fitPreview();
}

// The call names the base class because this method hides the base's fitPreview(). There is
// nothing to fit while m_result is null.
void StaticTexts::fitPreview()
{
    if (m_result)
        ControlPreviewDialog::fitPreview(m_result->sceneBoundingRect());
}

// Redraws first, so that the result holds the page's latest values even if no signal announced
// them. When the permission page refuses to save, the dialog stays open with the fresh preview,
// and the attributes, permissions and name are not yet set on it.
void StaticTexts::acceptForm()
{
    DrawStaticTexts();
    if (!m_security->save())
        return;
    m_result->setSecurityProperty(m_security->record());
    // Starting from a blank record keeps values of an earlier attempt out of the result.
    m_attr = StaticTextAttr();
    m_page->saveAttr(m_attr);
    m_result->setTextAttr(m_attr);
    // The item holds two security records, and Clone() copies each from its own field, so both
    // have to be set.
    m_result->setSecurity(m_security->record());
    // Preview items are built without a name; this gives the result that of the edited item.
    m_result->setData(ItemIds::NameKey, m_name);
    QDialog::accept();
}

bool runStaticTextDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &StaticTexts::resultItem);
}
