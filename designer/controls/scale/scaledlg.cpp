// The scale's property dialog.
#include "controls/scale/scaledlg.h"

#include "base/dialogscaler.h"
#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/scaledform.h"
#include "controls/scale/scalebuilder.h"
#include "editor/controldialogrunner.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QIntValidator>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>

using namespace FormTools;

// The page's form texts; titles, lists and messages set in code are picked by language.
static const FormText ui("ScalesDlg");

namespace {

// Drops the alpha channel: opaque or not, pure red is stored as "255+0+0". loadAttr reads the text
// back through ItemHandle::colorFromText, so both must agree on the form.
QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Entry `index` of a list, or the nearest one: a file may hold any number,
// and an entry left unselected would be stored as -1 with an empty text.
void selectNearest(QComboBox* box, int index)
{
    // An empty list has no nearest entry: the upper bound would be -1, below the lower one.
    // Position 0 or 9 empties the direction list this way.
    if (box->count() > 0)
        box->setCurrentIndex(qBound(0, index, box->count() - 1));
}

// Whether two records hold the same settings of the page.
bool samePageSettings(const ScaleAttr& a, const ScaleAttr& b)
{
    // The reserved and spare fields are left out because saveAttr never writes them. Numbers typed
    // by the user compare as text, so a minimum changed from "0" to "00" counts as a change. A
    // field added to saveAttr has to be added here too, or an edit of it alone would be dropped on
    // OK.
    return a.sLineColor == b.sLineColor && a.sTextColor == b.sTextColor
        && a.nPosition == b.nPosition && a.nTextDirection == b.nTextDirection
        && a.sTextDirection == b.sTextDirection && a.nMainDivisions == b.nMainDivisions
        && a.nSubDivisions == b.nSubDivisions && a.bShowText == b.bShowText
        && a.sMaxValue == b.sMaxValue && a.sMinValue == b.sMinValue
        && a.nFontSizeIndex == b.nFontSizeIndex && a.sFontSize == b.sFontSize
        && a.nDecimals == b.nDecimals;
}

} // namespace

int qScale::fontSizeIndex(const ScaleAttr& a)
{
    if (a.nFontSizeIndex >= 0 && a.nFontSizeIndex < kFontSizes)
        return a.nFontSizeIndex;
    // The stored size text, when it is a number, says what was meant.
    bool isNumber = false;
    // Empty text or text such as "12pt" leaves isNumber false and ends at the default entry.
    const int size = a.sFontSize.trimmed().toInt(&isNumber);
    // The size becomes an index by its distance from the smallest size: "16" gives 16 - 5 = 11,
    // "48" gives 43 and is held to 15 (size 20), "3" gives -2 and is held to 0.
    if (isNumber)
        return qBound(0, size - kSmallestFontSize, kFontSizes - 1);
    return kDefaultFontSizeIndex;
}

// The order matters: the page must exist before it is filled, and the scene before the first draw.
// m_loaded stays false while the page is filled, so the change signals sent meanwhile build
// nothing.
qScale::qScale(QGraphicsItem* item, QWidget* parent)
    : ControlPreviewDialog(ItemIds::KindCalibration, parent)
{
    Frame frame;
    frame.name = "qScale";
    frame.size = QSize(728, 514);
    frame.tabs = QRect(10, 10, 470, 450);
    frame.previewBox = QRect(490, 30, 225, 430);
    frame.view = QRect(10, 20, 205, 400);
    frame.firstButton = QRect(450, 475, 80, 28);
    frame.buttonStep = 90;
    buildFrame(frame);
    previewView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWindowTitle(text("Scale", "刻度"));
    buildPage();
    m_scene = new QGraphicsScene(this);
    previewView->setScene(m_scene);
    // The cast gives null for a null item as well as for an item of another kind; both open the
    // page with the defaults of a new scale.
    if (auto* source = dynamic_cast<CalibrationItem*>(item)) {
        // Clone returns null for a scale without children. m_edited is then empty, and acceptForm
        // builds a scale even when no setting was changed.
        m_edited.reset(dynamic_cast<CalibrationItem*>(source->Clone()));
        m_record = source->attr();
        loadAttr(source->attr());
    } else {
        initDefaults();
    }
    // From here on a change redraws. The draw that follows replaces the ones held back during
    // filling and gives m_result its first value.
    m_loaded = true;
    onDrawScales();
    ScaledForm::hook(this, previewView);
}

qScale::~qScale() = default;

void qScale::buildPage()
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("ScalesDlg"));

    auto* property = place<QGroupBox>(page, "groupBox_3", 10, 10, 440, 90);
    property->setTitle(ui("属性"));
    label(property, "label_7", 10, 25, 110, 22, ui("字体大小："));
    fontSize = place<QComboBox>(property, "m_fontsizecmb", 130, 25, 120, 22);
    for (int i = 0; i < kFontSizes; ++i)
        fontSize->addItem(QString::number(kSmallestFontSize + i));
    label(property, "label_9", 10, 57, 110, 22, ui("文本方向："));
    textDirection = place<QComboBox>(property, "m_textdirectioncmb", 130, 57, 120, 22);

    auto* colours = place<QGroupBox>(page, "groupBox", 10, 110, 440, 50);
    label(colours, "label_2", 10, 18, 90, 22, ui("文本色："));
    textColour = place<QPushButton>(colours, "m_textcolorbtn", 100, 18, 60, 22);
    label(colours, "label", 220, 18, 90, 22, ui("线条色："));
    lineColour = place<QPushButton>(colours, "m_linecolorbtn", 310, 18, 60, 22);

    auto* ticks = place<QGroupBox>(page, "groupBox_2", 10, 170, 440, 80);
    label(ticks, "label_3", 10, 15, 140, 22, ui("主刻度分割数："));
    mainTicks = place<QSpinBox>(ticks, "m_mainspin", 150, 15, 70, 22);
    mainTicks->setRange(2, 20);
    mainTicks->setValue(4);
    label(ticks, "label_4", 10, 47, 140, 22, ui("副刻度分割数："));
    subTicks = place<QSpinBox>(ticks, "m_subspin", 150, 47, 70, 22);
    subTicks->setRange(0, 5);
    subTicks->setValue(1);
    showText = place<QCheckBox>(ticks, "m_showtextcheck", 260, 15, 160, 22);
    showText->setText(ui("显示刻度值"));

    auto* range = place<QGroupBox>(page, "groupBox_5", 10, 260, 440, 80);
    range->setTitle(ui("显示范围"));
    QLabel* minLabel = label(range, "label_5", 10, 20, 70, 22, ui("最小值："));
    minEdit = place<QLineEdit>(range, "m_minedit", 80, 20, 120, 22);
    QLabel* maxLabel = label(range, "label_6", 220, 20, 70, 22, ui("最大值："));
    maxEdit = place<QLineEdit>(range, "m_maxedit", 290, 20, 120, 22);
    auto* validator = new QIntValidator(page);
    // The validator lets unfinished input such as "-" or an empty field through while typing.
    // textChanged then redraws with it, and pageBuild reads it as 0.
    for (QLineEdit* edit : { minEdit, maxEdit }) {
        edit->setValidator(validator);
        edit->setMaxLength(15);
    }
    QLabel* decimalsLabel = label(range, "label_8", 10, 50, 70, 22, ui("小数位："));
    decimals = place<QComboBox>(range, "m_pointnumcmb", 80, 50, 120, 22);
    decimals->addItems({ "0", "1", "2", "3" });
    // The label was made above without keeping its pointer, so it is found by object name. The two
    // names must stay equal: enableLabelWidgets uses the entries of the list without a null check.
    QLabel* fontLabel = property->findChild<QLabel*>(QStringLiteral("label_7"));
    m_labelWidgets
        = { minLabel, maxLabel, fontLabel, decimalsLabel, minEdit, maxEdit, fontSize, decimals };

    auto* side = place<QGroupBox>(page, "groupBox_4", 10, 350, 440, 55);
    side->setTitle(ui("位置"));
    position = new QButtonGroup(page);
    const char* names[4][2] = { { "m_radio1", "左" }, { "m_radio2", "右" }, { "m_radio3", "上" },
        { "m_radio4", "下" } };
    // The button ids are the stored position numbers 1 to 4, so checkedId() can be saved without a
    // mapping. The buttons stand 100 apart: id 3 lands at x = 10 + 2 * 100 = 210.
    for (int id = 1; id <= 4; ++id) {
        auto* radio = place<QRadioButton>(side, names[id - 1][0], 10 + (id - 1) * 100, 22, 90, 22);
        radio->setText(ui(names[id - 1][1]));
        radio->setFocusPolicy(Qt::NoFocus);
        position->addButton(radio, id);
    }
    for (QWidget* w : { static_cast<QWidget*>(textColour), static_cast<QWidget*>(lineColour),
             static_cast<QWidget*>(showText) })
        w->setFocusPolicy(Qt::NoFocus);
    tabWidget->addTab(page, text("Appearance Settings", "外观设置"));

    // Filling the page fires the same signals as the user does; the flag keeps a half-filled page
    // from being built.
    const auto redraw = [this] {
        if (m_loaded)
            onDrawScales();
    };
    // idClicked is sent for clicks, not for setChecked, so loadAttr has to call positionChanged
    // itself.
    connect(position, &QButtonGroup::idClicked, this, &qScale::positionChanged);
    connect(fontSize, &QComboBox::currentIndexChanged, this, redraw);
    connect(textDirection, &QComboBox::currentIndexChanged, this, redraw);
    connect(decimals, &QComboBox::currentIndexChanged, this, redraw);
    connect(minEdit, &QLineEdit::textChanged, this, redraw);
    connect(maxEdit, &QLineEdit::textChanged, this, redraw);
    connect(mainTicks, &QSpinBox::valueChanged, this, redraw);
    connect(subTicks, &QSpinBox::valueChanged, this, redraw);
    // clicked, too, is silent when code sets the box, which is why loadAttr calls
    // enableLabelWidgets separately.
    connect(showText, &QCheckBox::clicked, this, [this, redraw](bool on) {
        enableLabelWidgets(on);
        redraw();
    });
    for (QPushButton* swatch : { textColour, lineColour })
        connect(swatch, &QPushButton::clicked, this, [this, swatch, redraw] {
            if (ColourSwatch::choose(swatch, this))
                redraw();
        });
}

// Sets only what buildPage left open: the tick counts 4 and 1 were set there, and the decimals
// list already stands on its first entry, "0". The direction list is filled with the vertical pair
// to match the checked button 2.
void qScale::initDefaults()
{
    ColourSwatch::show(textColour, Qt::black);
    ColourSwatch::show(lineColour, Qt::black);
    showText->setChecked(true);
    fontSize->setCurrentIndex(kDefaultFontSizeIndex);
    minEdit->setText(QStringLiteral("0"));
    maxEdit->setText(QStringLiteral("100"));
    position->button(2)->setChecked(true);
    textDirection->clear();
    textDirection->addItem(text("Upward", "向上"));
    textDirection->addItem(text("Down", "向下"));
    textDirection->setCurrentIndex(0);
}

void qScale::loadAttr(const ScaleAttr& a)
{
    ColourSwatch::show(lineColour, ItemHandle::colorFromText(a.sLineColor));
    ColourSwatch::show(textColour, ItemHandle::colorFromText(a.sTextColor));
    // A stored position outside 1 to 4 has no button. No side is then checked, the direction list
    // stays empty, and checkedId() gives -1, for which no ticks are drawn.
    if (QAbstractButton* side = position->button(a.nPosition))
        side->setChecked(true);
    // Must come before the direction is selected: it clears the list, refills it for this side and
    // goes back to the first entry.
    positionChanged(a.nPosition);
    selectNearest(textDirection, a.nTextDirection);
    // The spin boxes hold values to their ranges: a stored 30 shows as 20. OK then finds a changed
    // setting and builds the scale anew.
    mainTicks->setValue(a.nMainDivisions);
    subTicks->setValue(a.nSubDivisions);
    showText->setChecked(a.bShowText);
    minEdit->setText(a.sMinValue);
    maxEdit->setText(a.sMaxValue);
    fontSize->setCurrentIndex(fontSizeIndex(a));
    selectNearest(decimals, a.nDecimals);
    enableLabelWidgets(a.bShowText);
}

// Up and down belong to a vertical scale, left and right to a horizontal one, so a new side
// replaces the list and the direction falls back to the first entry. Once loaded, the refill
// itself already triggers redraws through currentIndexChanged; the draw at the end works from the
// finished list.
void qScale::positionChanged(int id)
{
    textDirection->clear();
    if (id == 1 || id == 2) {
        textDirection->addItem(text("Up", "向上"));
        textDirection->addItem(text("Down", "向下"));
    } else if (id == 3 || id == 4) {
        textDirection->addItem(text("Left", "向左"));
        textDirection->addItem(text("Right", "向右"));
    }
    textDirection->setCurrentIndex(textDirection->count() > 0 ? 0 : -1);
    if (m_loaded)
        onDrawScales();
}

void qScale::enableLabelWidgets(bool on)
{
    for (QWidget* w : std::as_const(m_labelWidgets))
        w->setEnabled(on);
}

// Takes the values from the widgets, not from m_record, so the preview shows what is on the page
// before anything is stored.
ScaleBuild qScale::pageBuild() const
{
    ScaleBuild in;
    in.lineColor = ColourSwatch::colour(lineColour);
    in.textColor = ColourSwatch::colour(textColour);
    in.position = position->checkedId();
    in.mainTicks = mainTicks->value();
    in.subTicks = subTicks->value();
    in.showText = showText->isChecked();
    in.fontSize = fontSize->currentText().toInt();
    in.fontSizeIndex = fontSize->currentIndex();
    in.min = minEdit->text().toDouble();
    in.max = maxEdit->text().toDouble();
    // An empty direction list has index -1 and counts as 1 here, while saveAttr stores the -1
    // itself.
    in.direction = textDirection->currentIndex() == 0 ? 0 : 1;
    in.decimals = decimals->currentText().toInt();
    in.factor = DialogScaler::screenDpiFactor();
    return in;
}

// Clearing the scene deletes the previous m_result, so a pointer got from resultItem() is void
// after the next draw. The builder hands over a scale without an owner; addItem gives it to the
// scene, which belongs to the dialog and dies with it.
void qScale::onDrawScales()
{
    m_scene->clear();
    m_result = ScaleBuilder::build(pageBuild());
    m_scene->addItem(m_result);
    // The preview is for looking only: the scale can be neither dragged nor selected in it.
    m_result->setFlag(QGraphicsItem::ItemIsMovable, false);
    m_result->setFlag(QGraphicsItem::ItemIsSelectable, false);
}

// Writes only the fields the page shows. The caller passes a record that already holds the
// reserved and spare values, and they stay as they are.
void qScale::saveAttr(ScaleAttr& a) const
{
    a.sLineColor = colourText(ColourSwatch::colour(lineColour));
    a.sTextColor = colourText(ColourSwatch::colour(textColour));
    a.nPosition = qint16(position->checkedId());
    a.nTextDirection = qint16(textDirection->currentIndex());
    a.sTextDirection = textDirection->currentText();
    a.nMainDivisions = qint16(mainTicks->value());
    a.nSubDivisions = qint16(subTicks->value());
    a.bShowText = showText->isChecked();
    a.sMaxValue = maxEdit->text();
    a.sMinValue = minEdit->text();
    a.nFontSizeIndex = qint16(fontSize->currentIndex());
    a.sFontSize = fontSize->currentText();
    a.nDecimals = qint16(decimals->currentIndex());
}

void qScale::acceptForm()
{
    // Compared as numbers, since as text "9" would be greater than "10". Equal limits pass. A
    // refusal returns before accept(), so the dialog stays open with the minimum selected for
    // retyping.
    if (minEdit->text().toDouble() > maxEdit->text().toDouble()) {
        PromptRequest r;
        r.icon = QMessageBox::Information;
        r.text = text(
            "The minimum value cannot be greater than the maximum value", "最小值不能大于最大值");
        r.buttonTexts.insert(QMessageBox::Ok, text("OK", "确定"));
        Prompter::ask(this, r);
        minEdit->setFocus();
        minEdit->selectAll();
        return;
    }
    // Starting from the stored record carries its reserved and spare fields over into the new one.
    ScaleAttr page = m_record;
    saveAttr(page);
    // The direction's text is only its name in the language of the dialog
    // that stored it: an unchanged direction keeps it.
    if (page.nPosition == m_record.nPosition && page.nTextDirection == m_record.nTextDirection)
        page.sTextDirection = m_record.sTextDirection;
    // Comes after the direction's text is put back; otherwise opening a scale in another language
    // would look like a change. A new scale has no m_edited and is built even from an untouched
    // page.
    if (m_edited && samePageSettings(page, m_record)) {
        // Nothing changed: the scale goes back as it is stored, not built
        // anew at the preview's size.
        m_result = m_edited.get();
        // m_edited keeps ownership, so the result has to be copied while the dialog still exists.
        QDialog::accept();
        return;
    }
    // The settings go onto the scale after this last draw: another draw would delete the item that
    // carries them.
    onDrawScales();
    m_record = page;
    m_result->applyAttr(m_record);
    if (m_edited) {
        // The page has no permission or name: an edit keeps them.
        m_result->setSecurityProperty(m_edited->securityProperty());
        m_result->setData(ItemIds::NameKey, m_edited->data(ItemIds::NameKey));
    }
    QDialog::accept();
}

// The member pointer tells the runner both the dialog class and how to fetch its scale.
bool runScaleDialog(QGraphicsItem* item, QGraphicsItem** result)
{
    return runControlDialog(item, result, &qScale::resultItem);
}
