/*
 * Edits one rectangle, ellipse or polygon item through a set of controls and keeps a preview in
 * step with it. The constructor builds the form and the preview scene, then loads the item, whose
 * pointer goes by type into one of six members. After that a control's slot uses visit() to find
 * that member and set the value, and drawPreview() shows a fresh copy. m_bReady holds the slots
 * back while the lists are filled. OK writes the shown values once more; Cancel undoes nothing, so
 * the item keeps its changes.
 */
#include "controls/shapes/qrectdlg.h"

#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/uilanguage.h"
#include "controls/common/colourswatch.h"
#include "controls/common/storedchoice.h"
#include "controls/shapes/shapedlgsupport.h"
#include "items/controlkind.h"
#include "items/fillpatterns.h"
#include "items/itemids.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "ui_qrectdlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QPalette>
#include <QVBoxLayout>

struct QRectDlg::Row
{
    int type;
    const char* english;
    const char* chinese;
};

namespace {

constexpr QSize kDialogSize(600, 500);

} // namespace

// Finds the caption row by the type of m_pItem; null when no item is set or its type is not in the
// table. The table is static, so the returned pointer stays valid after the call.
const QRectDlg::Row* QRectDlg::row() const
{
    static const Row rows[] = {
        { ItemIds::RectBasicType, "Rect", "矩形" },
        { ItemIds::ElipseBasicType, "Circle/Ellipse", "圆/椭圆" },
        { ItemIds::PolygonBasicType, "Polygon", "多边形" },
        { ItemIds::RectType, "Rect", "矩形" },
        { ItemIds::ElipseType, "Circle/Ellipse", "圆/椭圆" },
        { ItemIds::PolygonType, "Polygon", "多边形" },
    };
    if (!m_pItem)
        return nullptr;
    for (const Row& r : rows) {
        if (r.type == m_pItem->type())
            return &r;
    }
    return nullptr;
}

// Takes the first member that is set and passes it as the plain class, from which the basic one
// derives. A generic lambda given as f is compiled for all three plain classes, so each of them
// needs every method the lambda calls. False means that no member is set and f did not run.
template <typename F> bool QRectDlg::visit(F&& f)
{
    if (QRectItem* rect = m_pRect ? m_pRect : m_pRectBasic) {
        f(rect);
        return true;
    }
    if (QElipseItem* ellipse = m_pElipse ? m_pElipse : m_pElipseBasic) {
        f(ellipse);
        return true;
    }
    if (QPolygonItem* polygon = m_pPolygon ? m_pPolygon : m_pPolygonBasic) {
        f(polygon);
        return true;
    }
    return false;
}

QRectDlg::QRectDlg(QGraphicsItem* item, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::QRectDlg>())
{
    ui->setupUi(this);
    // Filling an empty list selects its first entry and fires the change slot, which does nothing
    // while this is false.
    m_bReady = false;
    FillPatterns::fillCombo(ui->Pattern, bEnglishUi);

    QPalette pal = palette();
    pal.setBrush(QPalette::All, QPalette::Window, QBrush(QColor(224, 237, 254)));
    setPalette(pal);

    m_buttons = ShapeDlg::makeButtonBox(nullptr);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QRectDlg::confyButton);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &QRectDlg::loadHelp);

    ShapeDlg::setLineTypeIcons(ui->Line_Type, "L0.svg");
    ShapeDlg::fillWidthCombo(ui->Line_Width);
    ui->Line_Width->setCurrentIndex(0);
    ui->Line_Type->setCurrentIndex(1);

    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    m_bReady = true;

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(ui->tabWidget);
    m_layout->addWidget(m_buttons);
    setFixedSize(kDialogSize);

    // Loading goes through the change slots: each control that changes
    // applies what it shows to the item.
    m_pItem = item;
    initFromItem(item);

    m_pScaler = std::make_unique<DialogScaler>(ui->tabWidget);
    m_pScaler->setOptions(0x17f);
    m_pScaler->recordWidgets();
    // Taken after setFixedSize(), so this is the unscaled size that keepDesignSize() multiplies.
    m_designSize = size();
}

QRectDlg::~QRectDlg() = default;

// Relies on m_pItem already being the same item, since row() looks at m_pItem and not at the
// argument. A null item or another type gets the tab text "error" and sets none of the six
// pointers, so the controls then change nothing.
void QRectDlg::initFromItem(QGraphicsItem* item)
{
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    const Row* r = row();
    if (!item || !r) {
        ui->tabWidget->setTabText(0, tr("error"));
        return;
    }
    const QString kind = tr(bEnglishUi ? r->english : r->chinese);
    ui->tabWidget->setTabText(0, kind);
    setWindowTitle(kind);

    switch (item->type()) {
    case ItemIds::RectBasicType:
        m_pRectBasic = static_cast<QRectBasicItem*>(item);
        break;
    case ItemIds::ElipseBasicType:
        m_pElipseBasic = static_cast<QElipseBasicItem*>(item);
        break;
    case ItemIds::PolygonBasicType:
        m_pPolygonBasic = static_cast<QPolygonBasicItem*>(item);
        break;
    case ItemIds::RectType:
        m_pRect = static_cast<QRectItem*>(item);
        break;
    case ItemIds::ElipseType:
        m_pElipse = static_cast<QElipseItem*>(item);
        break;
    case ItemIds::PolygonType:
        m_pPolygon = static_cast<QPolygonItem*>(item);
        break;
    default:
        break;
    }
    visit([this](auto* shape) {
        ui->Alpha->setValue(shape->alpha());
        StoredChoice::select(ui->Line_Type, shape->lineType());
        // A width of 3 selects index 2. A width of 12 asks for index 11, which a list of nine does
        // not have, so the combo goes to index -1, and both the slot and confyButton() then leave
        // the width alone.
        ui->Line_Width->setCurrentIndex(shape->lineWidth() - 1);
        ColourSwatch::show(ui->Line_Color, shape->lineColor());
        StoredChoice::select(ui->Pattern, shape->pattern());
        ColourSwatch::show(ui->Back_Color, shape->backColor());
        ColourSwatch::show(ui->Fore_Color, shape->frontColor());
    });
    // A control that already showed the item's value fires no signal, so the preview cannot be
    // left to the slots alone.
    drawPreview();
}

void QRectDlg::drawPreview()
{
    if (!row())
        return;
    m_pPreviewItem = ShapeDlg::showPreviewCopy(m_pScene, m_pItem);
}

// The six Draw slots all redraw in the same way: the shape shown comes from m_pItem, not from the
// slot that was called.
void QRectDlg::DrawRect()
{
    drawPreview();
}

void QRectDlg::DrawElipse()
{
    drawPreview();
}

void QRectDlg::DrawPolygon()
{
    drawPreview();
}

void QRectDlg::DrawRect_Addmark()
{
    drawPreview();
}

void QRectDlg::DrawElipse_Addmark()
{
    drawPreview();
}

void QRectDlg::DrawPolygon_Addmark()
{
    drawPreview();
}

void QRectDlg::confyButton()
{
    const int width = ui->Line_Width->currentIndex();
    const int lineType = StoredChoice::index(ui->Line_Type);
    const bool ellipse = m_pElipse || m_pElipseBasic;
    visit([&](auto* shape) {
        if (!ellipse)
            shape->setLineType(lineType);
        // A width the list has no entry for stays as it is, and so does
        // the one shown: a pen of 1 and a hairline both show as 1.
        if (width >= 0 && width + 1 != shape->lineWidth())
            shape->setLineWidth(width + 1);
        // The colours are read back from the swatches, so a swatch has to be updated whenever its
        // colour is set on the item.
        shape->setLineColor(ColourSwatch::colour(ui->Line_Color));
        shape->setPattern(StoredChoice::index(ui->Pattern));
        shape->setBackColor(ColourSwatch::colour(ui->Back_Color));
        shape->setFrontColor(ColourSwatch::colour(ui->Fore_Color));
        // A swatch may still hold the alpha shown when its colour was picked, so the current alpha
        // is written after the colours.
        shape->setAlpha(ui->Alpha->value());
        if (ellipse)
            shape->setLineType(lineType);
    });
    QDialog::accept();
}

void QRectDlg::on_Pattern_currentIndexChanged(int index)
{
    if (m_bReady && visit([index](auto* shape) { shape->setPattern(index); }))
        drawPreview();
}

void QRectDlg::on_Line_Type_currentIndexChanged(int index)
{
    if (m_bReady && visit([index](auto* shape) { shape->setLineType(index); }))
        drawPreview();
}

void QRectDlg::on_Line_Width_currentIndexChanged(int index)
{
    // Index -1 means that no entry is selected; index + 1 would turn it into a width of 0.
    if (index < 0)
        return;
    if (m_bReady && visit([index](auto* shape) { shape->setLineWidth(index + 1); }))
        drawPreview();
}

void QRectDlg::on_Alpha_valueChanged(int value)
{
    if (m_bReady && visit([value](auto* shape) { shape->setAlpha(value); }))
        drawPreview();
}

void QRectDlg::loadHelp()
{
    if (m_pItem)
        HelpTopic::open(ControlKinds::helpTopic(m_pItem->type()));
}

void QRectDlg::on_Fore_Color_clicked()
{
    QColor colour;
    if (m_bReady && ColourSwatch::choose(ui->Fore_Color, this, &colour))
        setCurrentFrontColor(ShapeDlg::withShownAlpha(colour, ui->Alpha));
}

void QRectDlg::on_Back_Color_clicked()
{
    QColor colour;
    if (m_bReady && ColourSwatch::choose(ui->Back_Color, this, &colour))
        setCurrentBKColor(ShapeDlg::withShownAlpha(colour, ui->Alpha));
}

void QRectDlg::on_Line_Color_clicked()
{
    QColor colour;
    if (m_bReady && ColourSwatch::choose(ui->Line_Color, this, &colour))
        setCurrentLineColor(ShapeDlg::withShownAlpha(colour, ui->Alpha));
}

void QRectDlg::setCurrentLineColor(QColor colour)
{
    if (!m_bReady)
        return;
    ColourSwatch::show(ui->Line_Color, colour);
    if (visit([&colour](auto* shape) { shape->setLineColor(colour); }))
        drawPreview();
}

void QRectDlg::setCurrentFrontColor(QColor colour)
{
    if (!m_bReady)
        return;
    ColourSwatch::show(ui->Fore_Color, colour);
    if (visit([&colour](auto* shape) { shape->setFrontColor(colour); }))
        drawPreview();
}

void QRectDlg::setCurrentBKColor(QColor colour)
{
    if (!m_bReady)
        return;
    ColourSwatch::show(ui->Back_Color, colour);
    if (visit([&colour](auto* shape) { shape->setBackColor(colour); }))
        drawPreview();
}

void QRectDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShapeDlg::keepDesignSize(this, m_pScaler.get(), m_designSize, ui->MainView);
}
