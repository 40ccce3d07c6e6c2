/*
 * Lets the user choose a bar's colours, fill pattern and direction, and rebuilds a preview bar
 * from the widgets after each change. The widgets themselves hold the working values: looks reads
 * them back both for the preview and for saving. loadItem clears m_loaded while it fills them, so
 * their signals cause no redraw, and then draws once at the end. Settings without a widget wait in
 * m_carried between loadItem and checkAndSave.
 */
#include "controls/chart/qchartcmcolor.h"

#include "controls/chart/chartitem.h"
#include "controls/chart/chartpagesupport.h"
#include "controls/chart/chartshapes.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "editor/formtools.h"
#include "items/fillpatterns.h"
#include "items/itemhandle.h"

#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

using namespace FormTools;

// The page's form texts; messages and titles set in code are picked by language.
static const FormText ui("QChartCmColor");

namespace {

// The fill pattern of a new bar: solid.
constexpr int kNewBarPattern = 1;

// Direction list index <-> stored direction code.
constexpr int kDirectionCodes[4] = { 5, 6, 3, 4 };

// Reverse lookup in the table: code 3 gives index 2 (left), and a code not listed gives -1, which
// loadItem takes as leaving the list alone.
int directionIndex(int code)
{
    for (int i = 0; i < 4; ++i)
        if (kDirectionCodes[i] == code)
            return i;
    return -1;
}

// The carried settings a new bar chart starts with.
ChartCommonAttr newCarried()
{
    // Only the fields that checkAndSave copies out of m_carried are given values here; the others
    // keep the defaults of ChartCommonAttr.
    ChartCommonAttr c;
    c.firstPoint = QPoint(0, 0);
    c.secondPoint = QPoint(25, 25);
    c.nCentreCircle = 0;
    c.nCentreCircleRadius = 0;
    c.sColor50 = QStringLiteral("255+0+0");
    c.sColor51 = QStringLiteral("255+255+255");
    c.sColor52.clear();
    const qint32 ints[6] = { 0, 180, 90, 180, 4, 0 };
    // Copies six values, so nInt53 must have room for at least six.
    std::copy(std::begin(ints), std::end(ints), c.nInt53);
    c.bCarried59 = 0;
    c.nCarried60 = 0;
    c.bCarried61 = 0;
    return c;
}

} // namespace

QChartCmColor::QChartCmColor(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("QChartCmColor"));
    resize(530, 303);
    auto* colours = place<QGroupBox>(this, "groupBox", 20, 10, 291, 81);
    colours->setTitle(ui("填充"));
    label(colours, "label", 9, 20, 91, 21, ui("柱状色："), true);
    m_showcolorbtn = place<QPushButton>(colours, "m_showcolorbtn", 110, 20, 161, 23);
    label(colours, "label_3", 9, 50, 91, 21, ui("背景色："), true);
    m_backgroudcolorbtn = place<QPushButton>(colours, "m_backgroudcolorbtn", 110, 50, 161, 23);
    auto* preview = place<QGroupBox>(this, "groupBox_2", 330, 10, 181, 241);
    preview->setTitle(ui("预览"));
    MainView = place<QGraphicsView>(preview, "MainView", 10, 20, 161, 201);
    // Wide enough for the longest pattern name beside its picture.
    auto* other = place<QGroupBox>(this, "groupBox_3", 20, 110, 301, 141);
    other->setTitle(ui("其他"));
    label(other, "label_2", 9, 30, 86, 20, ui("图  案："), true);
    m_patterncmbox = place<QComboBox>(other, "m_patterncmbox", 100, 30, 193, 22);
    label_10 = label(other, "label_10", 9, 60, 91, 20, ui("图案色："), true);
    m_shapecolorbtn = place<QPushButton>(other, "m_shapecolorbtn", 110, 60, 161, 23);
    label(other, "m_framedirect", 9, 90, 91, 20, ui("方  向："), true);
    direct_Combobox = place<QComboBox>(other, "direct_Combobox", 110, 90, 161, 22);
    // The order must match kDirectionCodes, since the list index is used directly to look up the
    // code: up 5, down 6, left 3, right 4.
    fill(direct_Combobox, ui({ "向上", "向下", "向左", "向右" }));

    m_scene = new QGraphicsScene(this);
    MainView->setScene(m_scene);
    // Connected only after label_10 and m_shapecolorbtn exist, because patternChanged uses both
    // and filling the list can already call it.
    connect(m_patterncmbox, &QComboBox::currentIndexChanged, this, &QChartCmColor::patternChanged);
    FillPatterns::fillCombo(m_patterncmbox, bEnglishUi);
    // Sets the enabled state even if filling the list emitted no change. Nothing is drawn yet, as
    // m_loaded is still false.
    patternChanged(m_patterncmbox->currentIndex());
    connect(direct_Combobox, &QComboBox::currentIndexChanged, this, [this] {
        if (m_loaded)
            reDrawBar();
    });
    const std::pair<QPushButton*, void (QChartCmColor::*)(const QColor&)> buttons[] = {
        { m_showcolorbtn, &QChartCmColor::setshowcolorbtnColor },
        { m_backgroudcolorbtn, &QChartCmColor::setbackgroudbtnColor },
        { m_shapecolorbtn, &QChartCmColor::setshapecolorbtnColor },
    };
    // The init capture copies the member pointer into the lambda, which therefore doesn't depend
    // on the local table after the constructor returns.
    for (const auto& [button, set] : buttons)
        ChartPages::onColourClicked(
            this, button, [this, set = set](const QColor& c) { (this->*set)(c); });
    ScaledForm::hook(this, MainView);
}

void QChartCmColor::patternChanged(int index)
{
    // Pattern 0 fills nothing, so its colour has no use and can't be chosen.
    label_10->setEnabled(index != 0);
    m_shapecolorbtn->setEnabled(index != 0);
    if (m_loaded)
        reDrawBar();
}

void QChartCmColor::setColour(QPushButton* button, const QColor& colour)
{
    // The swatch on the button is the only place the colour is kept; looks fetches it from there,
    // so it has to be updated before the redraw.
    ColourSwatch::show(button, colour);
    if (m_loaded)
        reDrawBar();
}

void QChartCmColor::setshowcolorbtnColor(const QColor& colour)
{
    setColour(m_showcolorbtn, colour);
}

void QChartCmColor::setbackgroudbtnColor(const QColor& colour)
{
    setColour(m_backgroudcolorbtn, colour);
}

void QChartCmColor::setshapecolorbtnColor(const QColor& colour)
{
    setColour(m_shapecolorbtn, colour);
}

ChartCommonAttr QChartCmColor::looks() const
{
    // Only colours and pattern are filled in. The direction is left to applyDirection and
    // checkAndSave, which treat an index outside the list differently.
    ChartCommonAttr a;
    a.sBarColor = ChartPages::colourText(ColourSwatch::colour(m_showcolorbtn));
    a.sBackColor = ChartPages::colourText(ColourSwatch::colour(m_backgroudcolorbtn));
    a.sPatternColor = ChartPages::colourText(ColourSwatch::colour(m_shapecolorbtn));
    a.nPattern = qint16(StoredChoice::index(m_patterncmbox));
    return a;
}

void QChartCmColor::reDrawBar()
{
    applyDirection(direct_Combobox->currentIndex());
}

// Before the page is loaded the preview stays unturned.
void QChartCmColor::applyDirection(int index)
{
    ChartCommonAttr a = looks();
    // Index 2 gives code 3; an index outside 0 to 3 falls back to 5, upwards.
    a.nDirection = m_loaded && index >= 0 && index < 4 ? kDirectionCodes[index] : 5;
    // Clearing the scene deletes the items in it, including the previous preview, so a pointer
    // obtained earlier from previewItem must not be used after a redraw.
    m_scene->clear();
    m_preview = ChartShapes::buildBarItem(a);
    m_preview->setFlag(QGraphicsItem::ItemIsMovable, false);
    // The scene takes ownership of the new item here.
    m_scene->addItem(m_preview);
}

void QChartCmColor::loadItem(ChartItem* item)
{
    // Silences the redraws that the list changes below would trigger while the page is only half
    // filled.
    m_loaded = false;
    if (item) {
        const ChartCommonAttr& r = item->commonAttr;
        ColourSwatch::show(m_showcolorbtn, ItemHandle::colorFromText(r.sBarColor));
        ColourSwatch::show(m_backgroudcolorbtn, ItemHandle::colorFromText(r.sBackColor));
        ColourSwatch::show(m_shapecolorbtn, ItemHandle::colorFromText(r.sPatternColor));
        // A pattern the list lacks (13 reaches a chart only through files)
        // shows no entry and is kept.
        StoredChoice::select(m_patterncmbox, r.nPattern);
        // The whole record is copied, but checkAndSave takes back only the settings this page has
        // no widget for.
        m_carried = r;
        const int direction = directionIndex(r.nDirection);
        if (direction >= 0)
            direct_Combobox->setCurrentIndex(direction);
    } else {
        // A new bar is filled solid, as the shared list selects: pattern 0
        // fills nothing, and the bar would show no value at all.
        m_patterncmbox->setCurrentIndex(kNewBarPattern);
        ColourSwatch::show(m_backgroudcolorbtn, QColor(255, 255, 0));
        ColourSwatch::show(m_shapecolorbtn, QColor(0, 0, 0));
        ColourSwatch::show(m_showcolorbtn, QColor(255, 0, 0));
        m_carried = newCarried();
    }
    // Must come before the redraw, because applyDirection ignores the chosen direction while this
    // is false.
    m_loaded = true;
    reDrawBar();
}

// Has nothing to refuse, so it returns true in every case. It writes only this page's fields and
// the carried ones.
bool QChartCmColor::checkAndSave(ChartCommonAttr& r)
{
    const ChartCommonAttr a = looks();
    r.sBarColor = a.sBarColor;
    r.sBackColor = a.sBackColor;
    r.sPatternColor = a.sPatternColor;
    r.nPattern = a.nPattern;
    // The number comes from the item built by the latest redraw; without a preview it is 0.
    r.nPreviewNumber = m_preview ? m_preview->data(ItemIds::NameKey).toInt() : 0;
    const int index = direct_Combobox->currentIndex();
    // With no direction selected the index is -1, and the record keeps the direction it came in
    // with.
    if (index >= 0 && index < 4)
        r.nDirection = kDirectionCodes[index];
    // Copied field by field, because assigning m_carried as a whole would also overwrite the
    // address and range fields of the record, which QChartCommon::checkAndSave fills.
    r.firstPoint = m_carried.firstPoint;
    r.secondPoint = m_carried.secondPoint;
    r.nCentreCircle = m_carried.nCentreCircle;
    r.nCentreCircleRadius = m_carried.nCentreCircleRadius;
    r.sColor50 = m_carried.sColor50;
    r.sColor51 = m_carried.sColor51;
    r.sColor52 = m_carried.sColor52;
    std::copy(std::begin(m_carried.nInt53), std::end(m_carried.nInt53), r.nInt53);
    r.bCarried59 = m_carried.bCarried59;
    r.nCarried60 = m_carried.nCarried60;
    r.bCarried61 = m_carried.bCarried61;
    return true;
}
