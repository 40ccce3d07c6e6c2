// The scale settings page of the slide switch dialog.
#include "controls/slideswitch/slideswitchscale.h"

#include "controls/common/colourswatch.h"
#include "controls/slideswitch/slideswitchitem.h"
#include "editor/formtools.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("SlideSwitchScaleWidget");

namespace {

// The box clamps what it is given: with a lowest of 1, setting 0 shows 1, and setting 120 shows
// 99. Counts may be 0, while lengths and widths start at 1.
QSpinBox* spin(QWidget* parent, const char* name, int y, int lowest)
{
    auto* box = place<QSpinBox>(parent, name, 150, y, 100, 23);
    box->setRange(lowest, 99);
    return box;
}

// The button shows the colour opaque; a colour stored with some other
// alpha stays as stored unless the user picked another colour.
QColor keptColour(const QColor& stored, const QPushButton* swatch)
{
    // Both sides are compared without alpha. A stored red of alpha 128 is shown as opaque red,
    // matches, and is returned with its 128; had the user picked blue, the opaque blue would be
    // returned. An invalid stored colour has the rgb of black, so without the isValid test a
    // button showing black would hand back the invalid colour.
    const QColor shown = ColourSwatch::colour(swatch);
    return shown.rgb() == QColor(stored.rgb()).rgb() && stored.isValid() ? stored : shown;
}

} // namespace

// Builds the page by hand at fixed positions. Each widget gets the page or one of its group boxes
// as parent, which deletes it, so the member pointers own nothing. The values come later, from
// loadFromItem.
SlideSwitchScaleWidget::SlideSwitchScaleWidget(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SlideSwitchScaleWidget"));
    resize(590, 347);
    setWindowTitle(QStringLiteral("Form"));
    checkBox_showScale = place<QCheckBox>(this, "checkBox_showScale", 20, 15, 140, 23);
    checkBox_showScale->setText(ui("显示刻度"));
    checkBox_showAxis = place<QCheckBox>(this, "checkBox_showAxis", 180, 15, 140, 23);
    checkBox_showAxis->setText(ui("刻度轴"));

    groupBox_Style = place<QGroupBox>(this, "groupBox_Style", 10, 50, 275, 215);
    groupBox_Style->setTitle(ui("刻度样式"));
    QGroupBox* style = groupBox_Style;
    label(style, "label_MScale", 5, 25, 140, 23, ui("主刻度数："), true);
    spinBox_MScaleCount = spin(style, "spinBox_MScaleCount", 25, 0);
    label(style, "label_MScaleColor", 5, 55, 140, 23, ui("主刻度颜色："), true);
    pbtn_MScaleColor = place<QPushButton>(style, "pbtn_MScaleColor", 150, 55, 100, 23);
    label(style, "label_MScaleLen", 5, 85, 140, 23, ui("主刻度长度："), true);
    spinBox_MScaleLen = spin(style, "spinBox_MScaleLen", 85, 1);
    spinBox_MScaleLen->setValue(1);
    label_MScaleW = label(style, "label_MScaleW", 5, 205, 140, 23, ui("主刻度宽度："), true);
    spinBox_MScaleW = spin(style, "spinBox_MScaleW", 205, 1);
    label(style, "label_SScaleCount", 5, 115, 140, 23, ui("次刻度数："), true);
    spinBox_SScaleCount = spin(style, "spinBox_SScaleCount", 115, 0);
    label(style, "label_SColor", 5, 145, 140, 23, ui("次刻度颜色："), true);
    pbtn_SScaleColor = place<QPushButton>(style, "pbtn_SScaleColor", 150, 145, 100, 23);
    label(style, "label_SScaleLen", 5, 175, 140, 23, ui("次刻度长度："), true);
    spinBox_SScaleLen = spin(style, "spinBox_SScaleLen", 175, 1);
    label_SScaleW = label(style, "label_SScaleW", 5, 235, 140, 23, ui("次刻度宽度："), true);
    spinBox_SScaleW = spin(style, "spinBox_SScaleW", 235, 1);
    // The tick widths are kept in the switch but not offered.
    for (QWidget* w : std::initializer_list<QWidget*> {
             label_MScaleW, spinBox_MScaleW, label_SScaleW, spinBox_SScaleW })
        w->hide();

    groupBox_ScaleText = place<QGroupBox>(this, "groupBox_ScaleText", 300, 50, 275, 190);
    groupBox_ScaleText->setTitle(ui("刻度文本"));
    // The group's own check box stands for bShowScaleText. Unchecking it disables the fields
    // inside, yet storeToItem still reads them, so their values survive while the labels are off.
    groupBox_ScaleText->setCheckable(true);
    groupBox_ScaleText->setChecked(false);
    QGroupBox* labels = groupBox_ScaleText;
    label(labels, "label_fontSize", 5, 30, 110, 23, ui("字体大小："), true);
    cbx_fontSize = place<QComboBox>(labels, "cbx_fontSize", 120, 30, 100, 23);
    // Keep these ascending: loadFromItem finds the place for an extra size by walking up the list.
    cbx_fontSize->addItems({ "16", "24", "32", "40", "48", "64" });
    label(labels, "label_Total", 5, 65, 110, 23, ui("总位数："), true);
    spinBox_Total = place<QSpinBox>(labels, "spinBox_Total", 120, 65, 100, 23);
    spinBox_Total->setRange(1, 99);
    label(labels, "label_decimal", 5, 95, 110, 40, ui("小数位数："), true);
    spinBox_decimal = place<QSpinBox>(labels, "spinBox_decimal", 120, 105, 100, 23);
    spinBox_decimal->setRange(0, 99);
    label(labels, "label_textColr", 5, 145, 110, 23, ui("文本色："), true);
    pbtn_textColor = place<QPushButton>(labels, "pbtn_textColor", 120, 145, 100, 23);

    // This has to come after all three buttons exist, since the list copies their pointers. The
    // lambda holds b by value, so each button opens the chooser for itself.
    for (QPushButton* b : { pbtn_textColor, pbtn_SScaleColor, pbtn_MScaleColor })
        connect(b, &QPushButton::clicked, this, [this, b] { ColourSwatch::choose(b, this); });
}

// Fills the page from the switch and changes nothing in it; without a switch the page stays as it
// is. The two tick widths are not loaded, and storeToItem does not write them either, so the
// hidden boxes never touch the stored widths.
void SlideSwitchScaleWidget::loadFromItem(const SlideSwitchItem* item)
{
    if (!item)
        return;
    checkBox_showScale->setChecked(item->bShowScale);
    checkBox_showAxis->setChecked(item->bShowAxis);
    spinBox_MScaleCount->setValue(item->nMainScaleCount);
    spinBox_MScaleLen->setValue(item->nMainScaleLen);
    ColourSwatch::show(pbtn_MScaleColor, item->colorMainScale);
    spinBox_SScaleCount->setValue(item->nSubScaleCount);
    ColourSwatch::show(pbtn_SScaleColor, item->colorSubScale);
    spinBox_SScaleLen->setValue(item->nSubScaleLen);
    groupBox_ScaleText->setChecked(item->bShowScaleText);
    ColourSwatch::show(pbtn_textColor, item->colorScaleText);
    // A stored size the list lacks is kept, in its place among the others,
    // so that writing the page back never empties it.
    int at = cbx_fontSize->findText(item->sFontSize);
    // Only a positive whole number can be sorted in; any other unknown text leaves the index at
    // -1.
    bool number = false;
    const int size = item->sFontSize.toInt(&number);
    // Stops at the first entry that is not smaller: "36" passes 16, 24 and 32 and goes in at index
    // 3, before 40, while "72" passes all six and is appended. The list stays sorted, so a later
    // load into the same page works too.
    if (at < 0 && number && size > 0) {
        at = 0;
        while (at < cbx_fontSize->count() && cbx_fontSize->itemText(at).toInt() < size)
            ++at;
        cbx_fontSize->insertItem(at, item->sFontSize);
    }
    // An index of -1 clears the selection, which storeToItem takes as the sign to leave the size
    // alone.
    cbx_fontSize->setCurrentIndex(at);
    spinBox_Total->setValue(item->nTotalDigits);
    spinBox_decimal->setValue(item->nDecimalDigits);
}

bool SlideSwitchScaleWidget::storeToItem(SlideSwitchItem* item) const
{
    if (!item)
        return false;
    item->bShowScale = checkBox_showScale->isChecked();
    item->bShowAxis = checkBox_showAxis->isChecked();
    item->nMainScaleCount = spinBox_MScaleCount->value();
    item->nMainScaleLen = spinBox_MScaleLen->value();
    // The stored colour has to be read before it is overwritten, as keptColour takes the alpha
    // from it; the same goes for the other two colours.
    item->colorMainScale = keptColour(item->colorMainScale, pbtn_MScaleColor);
    item->nSubScaleCount = spinBox_SScaleCount->value();
    item->colorSubScale = keptColour(item->colorSubScale, pbtn_SScaleColor);
    item->nSubScaleLen = spinBox_SScaleLen->value();
    item->bShowScaleText = groupBox_ScaleText->isChecked();
    item->colorScaleText = keptColour(item->colorScaleText, pbtn_textColor);
    // No entry current (a stored size that is no number): the size stays.
    if (cbx_fontSize->currentIndex() >= 0)
        item->sFontSize = cbx_fontSize->currentText();
    item->nTotalDigits = spinBox_Total->value();
    item->nDecimalDigits = spinBox_decimal->value();
    return true;
}
