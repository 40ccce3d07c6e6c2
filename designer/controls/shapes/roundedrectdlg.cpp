/*
 * Shows a copy of a rounded rectangle on a page of controls and edits that copy, not the item it
 * came from. loadItem() makes the copy and fills the controls; edited() then gives the slots the
 * pointer to change, and DrawRoundedRect() puts a second copy into the preview. m_bReady blocks
 * the value slots during loading. The dialog class wraps the page, sets its item type before
 * loading and hands out the edited copy.
 */
#include "controls/shapes/roundedrectdlg.h"

#include "base/uilanguage.h"
#include "controls/common/colourswatch.h"
#include "controls/shapes/fillpagecontrols.h"
#include "items/fillpatterns.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "ui_roundedrectgendlg.h"

#include <QGraphicsScene>

RoundedRectGenDlg::RoundedRectGenDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::RoundedRectGenDlg>())
    , m_itemType(ItemIds::RoundedRectBasicType)
{
    ui->setupUi(this);
    m_pScene = new QGraphicsScene(this);
    const double f = ShapeDlg::previewFactor();
    ui->MainView->setTransform(QTransform::fromScale(f, f));
    ui->MainView->setScene(m_pScene);
    m_bReady = false;
    FillPatterns::fillCombo(ui->m_Pattern, bEnglishUi);
    ShapeDlg::fillWidthCombo(ui->m_LineWidth);
    ShapeDlg::setLineTypeIcons(ui->m_LineType, "L0.svg");
    m_bReady = true;
}

RoundedRectGenDlg::~RoundedRectGenDlg() = default;

// Chooses by m_itemType, not by what was loaded. If setItemType() was given the other type, this
// is null and the controls change nothing, although editedItem() still returns the copy.
QRoundedRect* RoundedRectGenDlg::edited() const
{
    return m_itemType == ItemIds::RoundedRectBasicType ? m_pBasic : m_pPlain;
}

void RoundedRectGenDlg::loadItem(QGraphicsItem* item)
{
    m_bReady = false;
    QGraphicsItem* copy = nullptr;
    if (item)
        copyItem(copy, item);
    // This destroys the former copy, so the two raw pointers into it are cleared straight after.
    m_edited.reset(copy);
    m_pPlain = nullptr;
    m_pBasic = nullptr;
    if (copy && copy->type() == ItemIds::RoundedRectType)
        m_pPlain = static_cast<QRoundedRect*>(copy);
    else if (copy && copy->type() == ItemIds::RoundedRectBasicType)
        m_pBasic = static_cast<QRoundedRectBasic*>(copy);
    else
        m_edited.reset();
    // The controls take the copy's values without writing them back, which
    // would round a radius to whole units.
    if (QRoundedRect* r = edited()) {
        // A radius of 7.5 shows as 7 while the copy keeps 7.5.
        ui->m_XR->setValue(int(r->xRadius()));
        ui->m_YR->setValue(int(r->yRadius()));
        FillPageControls::of(ui.get()).load(r);
    }
    // Also runs without a copy, which empties the preview.
    DrawRoundedRect();
    m_bReady = true;
}

// Only the preview's own copy is scaled, so m_edited keeps its size. A redraw deletes the former
// preview item.
void RoundedRectGenDlg::DrawRoundedRect()
{
    m_pPreviewItem = ShapeDlg::showPreviewCopy(m_pScene, m_edited.get());
}

// Does not wait for m_bReady; with no copy loaded only the swatch changes.
void RoundedRectGenDlg::SetLineColor(QColor colour)
{
    ColourSwatch::show(ui->m_LineColorBtn, colour);
    if (QRoundedRect* r = edited()) {
        r->setLineColor(colour);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::SetBackColor(QColor colour)
{
    ColourSwatch::show(ui->m_BackColorBtn, colour);
    if (QRoundedRect* r = edited()) {
        r->setBackColor(colour);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::SetFrontColor(QColor colour)
{
    ColourSwatch::show(ui->m_FrontColorBtn, colour);
    if (QRoundedRect* r = edited()) {
        r->setFrontColor(colour);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_Pattern_currentIndexChanged(int index)
{
    QRoundedRect* r = edited();
    if (m_bReady && r) {
        r->setPattern(index);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_LineWidth_currentIndexChanged(int index)
{
    QRoundedRect* r = edited();
    // Index -1, no entry selected, must not be stored, as it would give a width of 0. Index 2
    // stores a width of 3.
    if (m_bReady && r && index >= 0) {
        r->setLineWidth(index + 1);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_LineType_currentIndexChanged(int index)
{
    QRoundedRect* r = edited();
    if (m_bReady && r) {
        r->setLineType(index);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_Alpha_valueChanged(int value)
{
    QRoundedRect* r = edited();
    if (m_bReady && r) {
        r->setAlpha(value);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_YR_valueChanged(int value)
{
    QRoundedRect* r = edited();
    if (m_bReady && r) {
        // The value is a whole number, so the first change here drops any fraction the loaded
        // radius had.
        r->setYRadius(value);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_XR_valueChanged(int value)
{
    QRoundedRect* r = edited();
    if (m_bReady && r) {
        r->setXRadius(value);
        DrawRoundedRect();
    }
}

void RoundedRectGenDlg::on_m_LineColorBtn_clicked()
{
    QColor colour;
    if (ColourSwatch::choose(ui->m_LineColorBtn, this, &colour))
        SetLineColor(ShapeDlg::withShownAlpha(colour, ui->m_Alpha));
}

void RoundedRectGenDlg::on_m_BackColorBtn_clicked()
{
    QColor colour;
    if (ColourSwatch::choose(ui->m_BackColorBtn, this, &colour))
        SetBackColor(ShapeDlg::withShownAlpha(colour, ui->m_Alpha));
}

void RoundedRectGenDlg::on_m_FrontColorBtn_clicked()
{
    QColor colour;
    if (ColourSwatch::choose(ui->m_FrontColorBtn, this, &colour))
        SetFrontColor(ShapeDlg::withShownAlpha(colour, ui->m_Alpha));
}

RoundedRectDlg::RoundedRectDlg(QGraphicsItem* item, QWidget* parent)
    : ShapePageDialog(parent, ItemIds::RoundedRectType)
    , m_page(new RoundedRectGenDlg(nullptr))
{
    const QString caption = tr(bEnglishUi ? "RoudRect" : "圆角矩形");
    // The type has to be set before loadItem(), which already calls edited() to fill the controls.
    // Without an item the page has no copy to edit.
    m_page->setItemType(item ? item->type() : ItemIds::RoundedRectBasicType);
    m_page->loadItem(item);
    assemble(m_page, caption);
}

// The page owns the result. It is null when no rounded rectangle was loaded, and another
// loadItem() call deletes it.
QGraphicsItem* RoundedRectDlg::editedItem() const
{
    return m_page->editedItem();
}
