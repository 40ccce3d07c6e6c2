/*
 * Puts a copy of an arc behind a page of form controls. ArcDlg gives the page the item's type and
 * then the item; loadItem() copies it and fills the controls from the copy. After that, a change
 * in a control runs through its slot into the copy and on to DrawArc(), which renews the preview.
 * m_bReady separates changes made by the user from those made while the page fills its own
 * controls. The result is the edited copy, which the dialog hands out through editedItem().
 */
#include "controls/shapes/arcdlg.h"

#include "base/uilanguage.h"
#include "controls/common/colourswatch.h"
#include "controls/shapes/fillpagecontrols.h"
#include "items/fillpatterns.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "ui_arcgendlg.h"

#include <QGraphicsScene>

ArcGenDlg::ArcGenDlg(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::ArcGenDlg>())
    , m_itemType(ItemIds::ArcBasicType)
{
    ui->setupUi(this);
    // setupUi() connects the on_... slots by name, so filling the combo boxes below already calls
    // them. The flag makes them do nothing until the page is built.
    m_bReady = false;
    FillPatterns::fillCombo(ui->m_Pattern, bEnglishUi);
    ShapeDlg::fillWidthCombo(ui->m_LineWidth);
    ShapeDlg::setLineTypeIcons(ui->m_LineType, "0.svg");
    const double f = ShapeDlg::previewFactor();
    ui->MainView->setTransform(QTransform::fromScale(f, f));
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    m_bReady = true;
}

ArcGenDlg::~ArcGenDlg() = default;

QArcItem* ArcGenDlg::edited() const
{
    // The type set by setItemType() picks the pointer, not the item loaded. If the two disagree,
    // this returns null and the controls change nothing.
    return m_itemType == ItemIds::ArcBasicType ? m_pBasic : m_pPlain;
}

void ArcGenDlg::loadItem(QGraphicsItem* item)
{
    // Filling the controls fires their change slots; with the flag down they neither write back
    // into the copy nor redraw for each control.
    m_bReady = false;
    QGraphicsItem* copy = nullptr;
    if (item)
        copyItem(copy, item);
    // This deletes the previous copy, so both typed pointers into it are cleared before one is set
    // again. An item that is no arc ends in the last branch, which drops its copy and leaves the
    // page empty.
    m_edited.reset(copy);
    m_pPlain = nullptr;
    m_pBasic = nullptr;
    if (copy && copy->type() == ItemIds::ArcBasicType)
        m_pBasic = static_cast<QArcBasicItem*>(copy);
    else if (copy && copy->type() == ItemIds::ArcType)
        m_pPlain = static_cast<QArcItem*>(copy);
    else
        m_edited.reset();
    if (QArcItem* arc = edited())
        FillPageControls::of(ui.get()).load(arc);
    DrawArc();
    m_bReady = true;
}

void ArcGenDlg::DrawArc()
{
    m_pPreviewItem = ShapeDlg::showPreviewCopy(m_pScene, m_edited.get());
}

void ArcGenDlg::SetLineColor(QColor colour)
{
    // The swatch follows the colour even when no arc is loaded. The three colour setters do not
    // look at m_bReady.
    ColourSwatch::show(ui->m_LineColorBtn, colour);
    if (QArcItem* arc = edited()) {
        arc->setLineColor(colour);
        DrawArc();
    }
}

void ArcGenDlg::SetBackColor(QColor colour)
{
    ColourSwatch::show(ui->m_BackColorBtn, colour);
    if (QArcItem* arc = edited()) {
        arc->setBackColor(colour);
        DrawArc();
    }
}

void ArcGenDlg::SetFrontColor(QColor colour)
{
    ColourSwatch::show(ui->m_FrontColorBtn, colour);
    if (QArcItem* arc = edited()) {
        arc->setFrontColor(colour);
        DrawArc();
    }
}

void ArcGenDlg::on_m_LineColorBtn_clicked()
{
    QColor colour;
    if (ColourSwatch::choose(ui->m_LineColorBtn, this, &colour))
        SetLineColor(ShapeDlg::withShownAlpha(colour, ui->m_Alpha));
}

void ArcGenDlg::on_m_FrontColorBtn_clicked()
{
    QColor colour;
    if (ColourSwatch::choose(ui->m_FrontColorBtn, this, &colour))
        SetFrontColor(ShapeDlg::withShownAlpha(colour, ui->m_Alpha));
}

void ArcGenDlg::on_m_BackColorBtn_clicked()
{
    QColor colour;
    if (ColourSwatch::choose(ui->m_BackColorBtn, this, &colour))
        SetBackColor(ShapeDlg::withShownAlpha(colour, ui->m_Alpha));
}

void ArcGenDlg::on_m_Pattern_currentIndexChanged(int index)
{
    QArcItem* arc = edited();
    if (m_bReady && arc) {
        arc->setPattern(index);
        DrawArc();
    }
}

void ArcGenDlg::on_m_LineWidth_currentIndexChanged(int index)
{
    QArcItem* arc = edited();
    // Entry 0 stands for width 1, so entry 2 sets width 3, the reverse of how the page is loaded.
    // Without a selection the index is -1, which would give width 0.
    if (m_bReady && arc && index >= 0) {
        arc->setLineWidth(index + 1);
        DrawArc();
    }
}

void ArcGenDlg::on_m_LineType_currentIndexChanged(int index)
{
    QArcItem* arc = edited();
    if (m_bReady && arc) {
        arc->setLineType(index);
        DrawArc();
    }
}

void ArcGenDlg::on_m_Alpha_valueChanged(int value)
{
    QArcItem* arc = edited();
    if (m_bReady && arc) {
        arc->setAlpha(value);
        DrawArc();
    }
}

ArcDlg::ArcDlg(QGraphicsItem* item, QWidget* parent)
    : ShapePageDialog(parent, ItemIds::ArcType)
    , m_page(new ArcGenDlg(nullptr))
{
    const QString caption = tr(bEnglishUi ? "Arc" : "扇形");
    // The type has to be set before loadItem(), which fills the controls through edited(). Without
    // an item the page is set to the drawn type.
    m_page->setItemType(item ? item->type() : ItemIds::ArcBasicType);
    m_page->loadItem(item);
    assemble(m_page, caption);
}

QGraphicsItem* ArcDlg::editedItem() const
{
    return m_page->editedItem();
}
