/*
 * Edits the pen, end mark and caps of an open line directly in the item it is given.
 * initFromItem() stores the item in the one typed pointer that fits its type and fills the
 * controls from it. From then on each change slot writes its value through visit(), which finds
 * that pointer, and drawPreview() shows a fresh copy. OK writes the values of the controls once
 * more and accepts. Cancel only rejects: changes already made stay in the item, so the caller has
 * to pass a copy it can discard.
 */
#include "controls/shapes/qlinedlg.h"

#include "base/dialogscaler.h"
#include "base/helptopic.h"
#include "base/uilanguage.h"
#include "controls/common/colourswatch.h"
#include "controls/common/storedchoice.h"
#include "controls/shapes/shapedlgsupport.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "ui_qlinedlg.h"

#include <QDialogButtonBox>
#include <QGraphicsScene>
#include <QVBoxLayout>

struct QLineDlg::Row
{
    int type;
    const char* english; // null: the form's own texts stay
    const char* chinese;
};

namespace {

// The cap code of a line; a free line keeps it in its join.
template <typename Shape> int capCodeOf(Shape* shape)
{
    return shape->capType();
}
// For a QFreeLineItem pointer this overload wins over the template. That works because visit()
// passes the plain class; for a pointer to the drawn class the template would be the better match
// and read the cap instead.
int capCodeOf(QFreeLineItem* shape)
{
    return shape->joinType();
}

} // namespace

// Null for a missing item or an unlisted type, so it also serves as the test of whether the dialog
// can edit the item.
const QLineDlg::Row* QLineDlg::rowOf(const QGraphicsItem* item)
{
    static const Row rows[] = {
        { ItemIds::LineBasicType, "Line", "直线" },
        { ItemIds::FoldLineBasicType, "Fold Line", "折线" },
        { ItemIds::FreeLineBasicType, "Free Line", "自由直线" },
        { ItemIds::LineCircleBasicType, "Curve/Arc", "曲线/圆弧" },
        { ItemIds::LineType, nullptr, nullptr },
        { ItemIds::FoldLineType, nullptr, nullptr },
        { ItemIds::FreeLineType, nullptr, nullptr },
        { ItemIds::LineCircleType, nullptr, nullptr },
    };
    if (!item)
        return nullptr;
    for (const Row& r : rows) {
        if (r.type == item->type())
            return &r;
    }
    return nullptr;
}

// A drawn item is passed on as its plain base class, so f is instantiated for four classes, not
// eight. The branches are tried in a fixed order and the first pointer set wins; this relies on a
// single pointer being set, as one call of initFromItem() leaves it.
template <typename F> bool QLineDlg::visit(F&& f)
{
    if (QLineItem* line = m_pLine ? m_pLine : m_pLineBasic) {
        f(line);
        return true;
    }
    if (QFoldLineItem* fold = m_pFoldLine ? m_pFoldLine : m_pFoldLineBasic) {
        f(fold);
        return true;
    }
    if (QFreeLineItem* free = m_pFreeLine ? m_pFreeLine : m_pFreeLineBasic) {
        f(free);
        return true;
    }
    if (QLineCircleItem* curve = m_pLineCircle ? m_pLineCircle : m_pLineCircleBasic) {
        f(curve);
        return true;
    }
    return false;
}

QLineDlg::QLineDlg(QGraphicsItem* item, QWidget* parent)
    : QDialog(parent)
    , ui(std::make_unique<Ui::QLineDlg>())
{
    ui->setupUi(this);
    m_bReady = false;
    m_pScene = new QGraphicsScene(this);
    ui->MainView->setScene(m_pScene);
    setFixedSize(size());

    m_buttons = ShapeDlg::makeButtonBox(nullptr);
    connect(m_buttons, &QDialogButtonBox::accepted, this, &QLineDlg::confyButton);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_buttons, &QDialogButtonBox::helpRequested, this, &QLineDlg::loadHelp);

    ShapeDlg::setLineTypeIcons(ui->Line_Type, "0.svg");
    for (int i = 0; i < ui->End_Arrow->count(); ++i) {
        ui->End_Arrow->setItemIcon(
            i, QIcon(QStringLiteral(":/lineType/images/LineType/%1.svg").arg(i)));
    }
    ui->Line_Width->clear();
    // The limit has to be in place before the list is filled, as it caps how many widths the box
    // takes.
    ui->Line_Width->setMaxCount(100);
    ShapeDlg::fillWidthCombo(ui->Line_Width);
    // Starting choices, which initFromItem() replaces with the item's own values if it knows the
    // type.
    ui->Line_Width->setCurrentIndex(0);
    ui->Line_Type->setCurrentIndex(1);

    m_layout = new QVBoxLayout(this);
    m_layout->addWidget(ui->tabWidget);
    m_layout->addWidget(m_buttons);

    // Loading does not pass through the change slots.
    initFromItem(item);
    // initFromItem() returns early for an unknown type without storing the item. Setting it here
    // lets loadHelp() use its type even then.
    m_pItem = item;
    m_bReady = true;

    m_pScaler = std::make_unique<DialogScaler>(ui->tabWidget);
    m_pScaler->setOptions(0x17f);
    m_pScaler->recordWidgets();
    m_designSize = size();
}

QLineDlg::~QLineDlg() = default;

void QLineDlg::initFromItem(QGraphicsItem* item)
{
    // setWindowFlags() hides a window that is already shown, so this belongs before the dialog
    // opens.
    setWindowFlags(Qt::Dialog | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    const Row* r = rowOf(item);
    // No typed pointer is set in this case, so visit() returns false and the controls have nothing
    // to write to.
    if (!r) {
        ui->tabWidget->setTabText(0, tr("error"));
        return;
    }
    if (r->english) {
        const QString kind = tr(bEnglishUi ? r->english : r->chinese);
        ui->tabWidget->setTabText(0, kind);
        setWindowTitle(kind);
    }
    // The casts are unchecked and rest on type() alone. A type added to the table in rowOf() also
    // needs a case here and its pointer in visit(), or its controls stay without effect.
    switch (item->type()) {
    case ItemIds::LineBasicType:
        m_pLineBasic = static_cast<QLineBasicItem*>(item);
        break;
    case ItemIds::FoldLineBasicType:
        m_pFoldLineBasic = static_cast<QFoldLineBasicItem*>(item);
        break;
    case ItemIds::FreeLineBasicType:
        m_pFreeLineBasic = static_cast<QFreeLineBasicItem*>(item);
        break;
    case ItemIds::LineCircleBasicType:
        m_pLineCircleBasic = static_cast<QLineCircleBasicItem*>(item);
        break;
    case ItemIds::LineType:
        m_pLine = static_cast<QLineItem*>(item);
        break;
    case ItemIds::FoldLineType:
        m_pFoldLine = static_cast<QFoldLineItem*>(item);
        break;
    case ItemIds::FreeLineType:
        m_pFreeLine = static_cast<QFreeLineItem*>(item);
        break;
    case ItemIds::LineCircleType:
        m_pLineCircle = static_cast<QLineCircleItem*>(item);
        break;
    default:
        break;
    }
    visit([this](auto* shape) {
        ui->Alpha->setValue(shape->lineAlpha());
        StoredChoice::select(ui->Line_Type, shape->lineType());
        ui->Line_Width->setCurrentIndex(shape->lineWidth() - 1);
        ColourSwatch::show(ui->Line_Color, shape->lineColor());
        StoredChoice::select(ui->End_Arrow, shape->endType());
        const int cap = capCodeOf(shape);
        // Code 2 has no entry of its own: it shows as entry 0 and is remembered, so entry 0 writes
        // 2 again. With a stored code of 1, entry 1 is shown and a later choice of entry 0 writes
        // 0.
        m_rectangularCap = cap == 2 ? 2 : 0;
        StoredChoice::select(ui->End_Cap, cap == 2 ? 0 : cap);
    });
    // Set before the redraw, because drawPreview() takes the item from here.
    m_pItem = item;
    drawPreview();
}

void QLineDlg::drawPreview()
{
    // The constructor may have stored an item of an unknown type, or null; neither is drawn.
    if (!rowOf(m_pItem))
        return;
    m_pPreviewItem = ShapeDlg::showPreviewCopy(m_pScene, m_pItem);
}

// This slot and the seven after it do the same redraw, whatever kind of line their names mention,
// since drawPreview() works from the item itself.
void QLineDlg::DrawLines()
{
    drawPreview();
}

void QLineDlg::DrawLineCircles()
{
    drawPreview();
}

void QLineDlg::DrawFoldLines()
{
    drawPreview();
}

void QLineDlg::DrawFreeLines()
{
    drawPreview();
}

void QLineDlg::DrawLines_Addmark()
{
    drawPreview();
}

void QLineDlg::DrawFoldLines_Addmark()
{
    drawPreview();
}

void QLineDlg::DrawFreeLines_Addmark()
{
    drawPreview();
}

void QLineDlg::DrawLineCircles_Addmark()
{
    drawPreview();
}

void QLineDlg::confyButton()
{
    // A stored width of 150 asks for entry 149, which a list of at most 100 entries lacks, so the
    // box has index -1 and the 150 survives OK.
    const int width = ui->Line_Width->currentIndex();
    const bool written = visit([&](auto* shape) {
        shape->setLineType(StoredChoice::index(ui->Line_Type));
        // A width the list has no entry for stays as it is, and so does
        // the one shown: a pen of 1 and a hairline both show as 1.
        if (width >= 0 && width + 1 != shape->lineWidth())
            shape->setLineWidth(width + 1);
        shape->setLineColor(ColourSwatch::colour(ui->Line_Color));
        shape->setLineAlpha(ui->Alpha->value());
        shape->setEndType(StoredChoice::index(ui->End_Arrow));
        shape->setCapType(capCodeOfEntry(StoredChoice::index(ui->End_Cap)));
    });
    if (written)
        drawPreview();
    // Runs even if nothing was written, so OK also closes the dialog for an item it cannot edit.
    QDialog::accept();
}

void QLineDlg::on_End_Cap_currentIndexChanged(int index)
{
    const int code = capCodeOfEntry(index);
    // visit() stands last in the condition, so nothing is written while the dialog loads or when
    // the box has no selection. The other change slots put the m_bReady test first in the same
    // way.
    if (m_bReady && index >= 0 && visit([code](auto* shape) { shape->setCapType(code); }))
        drawPreview();
}

void QLineDlg::on_End_Arrow_currentIndexChanged(int index)
{
    if (m_bReady && visit([index](auto* shape) { shape->setEndType(index); }))
        drawPreview();
}

void QLineDlg::on_Alpha_valueChanged(int value)
{
    if (m_bReady && visit([value](auto* shape) { shape->setLineAlpha(value); }))
        drawPreview();
}

void QLineDlg::on_Line_Width_currentIndexChanged(int index)
{
    // The box reports -1 when it is cleared or has no entry for a width; index + 1 would then
    // store width 0.
    if (index < 0)
        return;
    if (m_bReady && visit([index](auto* shape) { shape->setLineWidth(index + 1); }))
        drawPreview();
}

void QLineDlg::on_Line_Type_currentIndexChanged(int index)
{
    if (m_bReady && visit([index](auto* shape) { shape->setLineType(index); }))
        drawPreview();
}

void QLineDlg::loadHelp()
{
    if (m_pItem)
        HelpTopic::open(ControlKinds::helpTopic(m_pItem->type()));
}

void QLineDlg::on_Line_Color_clicked()
{
    QColor colour;
    if (m_bReady && ColourSwatch::choose(ui->Line_Color, this, &colour))
        setCurrentLineColor(ShapeDlg::withShownAlpha(colour, ui->Alpha));
}

void QLineDlg::setCurrentLineColor(QColor colour)
{
    if (!m_bReady)
        return;
    // confyButton() reads the colour back from the swatch. If the swatch did not change along with
    // the item, OK would put the old colour back.
    ColourSwatch::show(ui->Line_Color, colour);
    if (visit([&colour](auto* shape) { shape->setLineColor(colour); }))
        drawPreview();
}

void QLineDlg::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    ShapeDlg::keepDesignSize(this, m_pScaler.get(), m_designSize, ui->MainView);
}
