/*
 * Lets the user edit a donut chart's settings and shows the result in a small preview scene.
 * Loading an item copies its settings into a working copy and fills the controls from them with
 * change handling switched off. After that, edits to the angles, line and alpha go into the
 * working copy and rebuild the preview. The address, data type, range and fill width stay in their
 * controls until saving, which checks the input and fills the caller's settings from both sources.
 */
#include "controls/chart/donutdlg.h"

#include "controls/chart/chartitem.h"
#include "controls/chart/chartshapes.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/formtools.h"
#include "items/shapestyle.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace FormTools;
using namespace ChartPages;

// The page's form texts; messages and titles set in code are picked by language.
static const FormText ui("DonutDlg");

namespace {

// A text read as a decimal integer; 0 when it is none.
int integerOf(const QString& text)
{
    // Text that is no whole number, such as "12.5" or a value too large for int, counts as 0;
    // blanks around the digits are allowed.
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? v : 0;
}

ChartDonutAttr newDonut()
{
    ChartDonutAttr d;
    d.nLineType = 1;
    d.nLineWidthIndex = 2;
    d.nFillWidthIndex = 2;
    d.nRadius = 12;
    d.nSpanAngle = 360;
    d.nStartAngle = 0;
    d.nAlpha = 255;
    d.nCarried8 = 1;
    d.bFullRing = 1;
    d.lineColor = QColor(255, 0, 0);
    return d;
}

} // namespace

// The controls are filled before the signals are connected. Adding the first entry to an empty
// combo box already changes its current index, and a connected handler would run on a half-built
// page.
DonutDlg::DonutDlg(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("DonutDlg"));
    resize(601, 487);
    forms = addFormButtons(this, 3, ui);
    connect(forms.bar, &QRadioButton::clicked, this, &DonutDlg::commonclick);
    connect(forms.meter, &QRadioButton::clicked, this, &DonutDlg::meterclick);

    auto* data = place<QGroupBox>(this, "groupBox_5", 20, 120, 261, 101);
    data->setTitle(ui("数据属性"));
    // The combo box starts left of the row below so that its longest type
    // ("16-Bit Unsigned Int") shows whole.
    label(data, "label_26", 10, 30, 86, 20, ui("数据类型："));
    Date_type = place<QComboBox>(data, "Date_type", 100, 30, 151, 22);
    fillDataTypes(Date_type, ui);
    label(data, "label_25", 10, 65, 101, 20, ui("监控字地址："));
    Monitor_Address = place<QLineEdit>(data, "Monitor_Address", 120, 65, 101, 20);
    Monitor_Address_EntryBtn = addressButton(data, "Monitor_Address_EntryBtn", 225, 65, 21, 23);

    auto* range = place<QGroupBox>(this, "groupBox_6", 300, 120, 251, 101);
    range->setTitle(ui("显示范围"));
    label(range, "label_30", 10, 30, 81, 16, ui("最小值："));
    min_spinBox = place<QLineEdit>(range, "min_spinBox", 100, 30, 131, 20);
    label(range, "label_29", 10, 65, 81, 16, ui("最大值："));
    max_spinBox = place<QLineEdit>(range, "max_spinBox", 100, 65, 131, 20);

    auto* property = place<QGroupBox>(this, "groupBox_3", 20, 230, 261, 241);
    property->setTitle(ui("属性"));
    drawCirclecRadio = place<QRadioButton>(property, "drawCirclecRadio", 20, 20, 91, 21);
    drawCirclecRadio->setText(ui("画圆环"));
    drawArcRadio = place<QRadioButton>(property, "drawArcRadio", 130, 20, 89, 21);
    drawArcRadio->setText(ui("画圆弧"));
    label(property, "label_4", 5, 60, 100, 25, ui("线   型："), true);
    LineType = place<QComboBox>(property, "LineType", 105, 60, 141, 25);
    fill(LineType, ui({ "透明线", "实线", "虚线", "短划线", "点划线", "两点划线" }));
    // The line type pictures of the shape dialogs.
    for (int i = 0; i < LineType->count(); ++i)
        LineType->setItemIcon(i, QIcon(ShapeStyle::lineTypeIcon(i)));
    label(property, "label_5", 5, 100, 100, 25, ui("线   宽："), true);
    LineWidth = place<QComboBox>(property, "LineWidth", 105, 100, 141, 25);
    label(property, "radiusLabel", 5, 140, 100, 21, ui("圆环半径："), true);
    radiusEdit = place<QLineEdit>(property, "radiusEdit", 105, 140, 141, 20);
    // The panel draws the ring at the control's size (the compile takes the
    // radius from it), so the field shows that radius rather than taking one.
    radiusEdit->setReadOnly(true);
    label(property, "radiusStarAngleLabel", 5, 172, 100, 21, ui("圆弧起始角："), true);
    radiusStarAngle = place<QLineEdit>(property, "radiusStarAngle", 105, 172, 141, 21);
    label(property, "radiusAngleLabel", 5, 210, 100, 21, ui("圆弧跨度："), true);
    radiusAngle = place<QLineEdit>(property, "radiusAngle", 105, 210, 141, 21);

    auto* alpha = place<QGroupBox>(this, "groupBox_4", 300, 230, 251, 71);
    alpha->setTitle(ui("透明度"));
    m_Alpha = place<QSpinBox>(alpha, "m_Alpha", 100, 24, 131, 30);
    m_Alpha->setRange(0, 255);
    m_Alpha->setValue(255);

    auto* pad = place<QGroupBox>(this, "groupBox", 300, 310, 251, 161);
    pad->setTitle(ui("填充"));
    label(pad, "label_6", 10, 25, 81, 25, ui("线颜色："));
    LineColorBtn = place<QPushButton>(pad, "LineColorBtn", 100, 25, 131, 25);
    LineColorBtn->setFocusPolicy(Qt::NoFocus);
    label(pad, "label_8", 10, 65, 81, 25, ui("线 宽："));
    Load_LineWid = place<QComboBox>(pad, "Load_LineWid", 100, 65, 131, 25);
    // Both boxes show the width in pixels while the index is what gets stored: the entry "1" is
    // index 0 and "32" is index 31.
    for (int w = 1; w <= 32; ++w) {
        LineWidth->addItem(QIcon(), QString::number(w));
        Load_LineWid->addItem(QIcon(), QString::number(w));
    }

    Monitor_Address->setText(AddrInfo::defaultAddress(1));
    m_scene = new QGraphicsScene(this);
    drawCirclecRadio->setChecked(true);
    // The working copy needs valid settings from the start, since a click on the ring, arc or
    // colour buttons rebuilds the preview from it without asking whether an item was loaded.
    m_work = newDonut();

    connect(Date_type, &QComboBox::currentIndexChanged, this, &DonutDlg::dataTypeChanged);
    connect(Monitor_Address_EntryBtn, &QAbstractButton::clicked, this,
        [this] { enterAddress(this, m_monitor, Monitor_Address, 1); });
    connect(m_Alpha, &QSpinBox::valueChanged, this,
        [this](int v) { edit([&] { m_work.nAlpha = v; }); });
    connect(radiusStarAngle, &QLineEdit::textChanged, this, [this](const QString& t) {
        // While the field is empty, as when the user clears it to type another angle, the last
        // start angle stays.
        if (!t.isEmpty())
            edit([&] { m_work.nStartAngle = integerOf(t); });
    });
    connect(radiusAngle, &QLineEdit::textChanged, this,
        [this](const QString& t) { edit([&] { m_work.nSpanAngle = integerOf(t); }); });
    // `clicked` is sent for the user's click and not for setChecked, so loading an item does not
    // come through here and no ready check is needed.
    connect(drawCirclecRadio, &QRadioButton::clicked, this, [this](bool checked) {
        if (!checked)
            return;
        m_work.bFullRing = 1;
        rebuildPreview();
    });
    connect(drawArcRadio, &QRadioButton::clicked, this, [this](bool checked) {
        if (!checked)
            return;
        m_work.bFullRing = 0;
        rebuildPreview();
    });
    connect(LineType, &QComboBox::currentIndexChanged, this,
        [this](int i) { edit([&] { m_work.nLineType = i; }); });
    connect(LineWidth, &QComboBox::currentIndexChanged, this,
        [this](int i) { edit([&] { m_work.nLineWidthIndex = i; }); });
    onColourClicked(this, LineColorBtn, [this](const QColor& c) { SetLineColor(c); });
    ScaledForm::hook(this, nullptr, 0x17f, { forms.line });
}

// Runs a change on the working copy and redraws, unless the controls are just being filled. The
// change is called before this returns, so the lambdas may capture their arguments by reference.
template <typename F> void DonutDlg::edit(F change)
{
    if (!m_ready)
        return;
    change();
    rebuildPreview();
}

void DonutDlg::dataTypeChanged(int index)
{
    const DataTypeRange* t = dataType(index);
    if (!t)
        return;
    // The validators are set even during loading, because the fields need those of the loaded
    // type. The texts below are replaced just for a change made afterwards, so loading does not
    // overwrite the stored range. Choosing index 4 on an open page, for example, puts 0 and 9999
    // in the fields.
    setRangeValidator(min_spinBox, index);
    setRangeValidator(max_spinBox, index);
    if (!m_ready)
        return;
    min_spinBox->setText(QLatin1String(t->minimumText));
    max_spinBox->setText(QLatin1String(t->maximumText));
}

// The colour is read back from the swatch, so the working copy holds what the button shows. Its
// alpha has no effect on the preview or the saved colour; both take theirs from the alpha setting.
void DonutDlg::SetLineColor(const QColor& colour)
{
    ColourSwatch::show(LineColorBtn, colour);
    m_work.lineColor = ColourSwatch::colour(LineColorBtn);
    rebuildPreview();
}

void DonutDlg::rebuildPreview()
{
    // Clearing the scene deletes the old preview item, so `m_preview` dangles until the next line
    // sets it. A new item is built each time because ring and arc are different classes. The scene
    // owns it once it is added.
    m_scene->clear();
    m_preview = ChartShapes::buildDonutItem(m_work);
    m_preview->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_preview->setFlag(QGraphicsItem::ItemIsSelectable, false);
    m_scene->addItem(m_preview);
}

void DonutDlg::loadItem(ChartItem* item)
{
    // Filling the controls sends change signals, and this flag keeps them from writing to the
    // working copy. Stored values that a control cannot show therefore survive: an alpha of 300
    // appears as 255 in the spin box but stays 300 in the copy until the user changes it.
    m_ready = false;
    if (item) {
        const ChartDonutAttr& r = item->donutAttr;
        m_work = r;
        radiusAngle->setText(QString::number(r.nSpanAngle));
        radiusStarAngle->setText(QString::number(r.nStartAngle));
        m_Alpha->setValue(r.nAlpha);
        LineType->setCurrentIndex(r.nLineType);
        LineWidth->setCurrentIndex(r.nLineWidthIndex);
        StoredChoice::select(Load_LineWid, r.nFillWidthIndex);
        Monitor_Address->setText(r.monitorAddr.sText);
        // A code outside the list is shown as the nearest entry, so 9 selects 6, and saving then
        // stores the entry shown.
        Date_type->setCurrentIndex(qBound(0, int(r.nDataType), 6));
        // The exact number goes along with its text because the text is rounded: 1.23456 is shown
        // as 1.2346.
        m_shownMin.show(min_spinBox, fourDecimals(r.dMin), r.dMin);
        m_shownMax.show(max_spinBox, fourDecimals(r.dMax), r.dMax);
        (r.bFullRing ? drawCirclecRadio : drawArcRadio)->setChecked(true);
    } else {
        m_work = newDonut();
        radiusAngle->setText(QStringLiteral("360"));
        radiusStarAngle->setText(QStringLiteral("0"));
        LineType->setCurrentIndex(1);
        LineWidth->setCurrentIndex(2);
        Load_LineWid->setCurrentIndex(2);
        m_Alpha->setValue(255);
        min_spinBox->setText(QStringLiteral("0"));
        max_spinBox->setText(QStringLiteral("100"));
        m_shownMin.forget();
        m_shownMax.forget();
        drawCirclecRadio->setChecked(true);
        Date_type->setCurrentIndex(0);
    }
    // An invalid colour is shown as red, the same fallback that the preview builder and the save
    // use.
    ColourSwatch::show(
        LineColorBtn, m_work.lineColor.isValid() ? m_work.lineColor : QColor(255, 0, 0));
    // Called directly because setCurrentIndex sends no signal when the index stays the same, and
    // the range fields would then have no validator. The ready flag is still off, so the texts
    // just filled in are kept.
    dataTypeChanged(Date_type->currentIndex());
    m_ready = true;
    rebuildPreview();
    // Has to follow the rebuild: without an item the radius is taken from the new preview.
    showRadius(item ? item : m_preview);
}

// Half the width of the ring's scene rectangle, so a ring 80 wide shows 40. It is read once per
// load; later edits on the page do not refresh it.
void DonutDlg::showRadius(const ChartItem* item)
{
    radiusEdit->setText(QString::number(item->markedRect(QStringLiteral("mDonut")).width() / 2));
}

// Fills `r` from the controls and the working copy, and returns false after a message if a check
// fails. A refused address leaves `r` untouched, but the range checks come after the copying, so
// the caller may use `r` just when the result is true.
bool DonutDlg::checkAndSave(ChartDonutAttr& r)
{
    // The number of words depends on the chosen type, two for a wide one and one otherwise; the
    // box index serves as the type code.
    if (!checkAddress(this, m_monitor, Monitor_Address, "Monitoring word address", "监控字地址", 1,
            ChartItem::wordsOf(Date_type->currentIndex())))
        return false;
    r.sMonitorAddr = Monitor_Address->text();
    r.nDataType = qint16(Date_type->currentIndex());
    r.monitorAddr = m_monitor;
    r.nSpanAngle = m_work.nSpanAngle;
    r.nStartAngle = m_work.nStartAngle;
    r.nRadius = m_work.nRadius;
    r.nLineType = m_work.nLineType;
    r.nLineWidthIndex = m_work.nLineWidthIndex;
    // The fill width has no change handler, as the preview does not draw it, so it is fetched from
    // its box here and copied back to keep the working copy in step.
    r.nFillWidthIndex = StoredChoice::index(Load_LineWid);
    m_work.nFillWidthIndex = r.nFillWidthIndex;
    r.lineColor = m_work.lineColor.isValid() ? m_work.lineColor : QColor(255, 0, 0);
    // The alpha is stored twice, inside the colour and as a number of its own. The colour's share
    // is held to 0 to 255, while the number is passed on as it is.
    r.lineColor.setAlpha(qBound(0, m_work.nAlpha, 255));
    r.nAlpha = m_work.nAlpha;
    r.nCarried8 = m_work.nCarried8;
    r.bFullRing = m_work.bFullRing;
    r.dMin = m_shownMin.read(min_spinBox);
    r.dMax = m_shownMax.read(max_spinBox);
    // Both formats are checked before the two limits are compared, so a badly written number gets
    // its own message rather than one about the order.
    if (!m_shownMin.passes(min_spinBox)) {
        refuse(this, min_spinBox, "The format of the minimum value is incorrect!",
            "最小值数值格式错误!", QMessageBox::Critical);
        return false;
    }
    if (!m_shownMax.passes(max_spinBox)) {
        refuse(this, max_spinBox, "Maximum value format error", "最大值数值格式错误!",
            QMessageBox::Critical);
        return false;
    }
    // Equal limits pass; a minimum of 100 with a maximum of 50 is refused, and the focus goes to
    // the minimum.
    if (r.dMin > r.dMax) {
        refuse(this, min_spinBox, "The maximum value is less than the minimum value",
            "最大值小于最小值!", QMessageBox::Critical);
        return false;
    }
    return true;
}
