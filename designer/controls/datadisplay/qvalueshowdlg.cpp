// The display page of the data display dialog.
#include "controls/datadisplay/qvalueshowdlg.h"

#include "base/prompter.h"
#include "controls/common/colourswatch.h"
#include "controls/common/picturechooser.h"
#include "controls/common/scaledform.h"
#include "controls/common/storedchoice.h"
#include "controls/datadisplay/datadisplayitem.h"
#include "controls/datadisplay/datatypes.h"
#include "editor/formtools.h"
#include "items/itemhandle.h"
#include "items/qsimpletextitem.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>

using namespace FormTools;

// The form's texts; those the code sets are picked by language.
static const FormText ui("QValueShowDlg");

namespace {

// Writes a colour as the records hold it: red, green and blue joined by plus signs, so the default
// background becomes 160+160+255. Alpha is not part of it; the records keep that in a field of
// their own.
QString colourText(const QColor& c)
{
    return QStringLiteral("%1+%2+%3").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

// Builds the page and fills the font lists before the slots are connected by name, so the first
// filling calls none of the on_ handlers.
QValueShowDlg::QValueShowDlg(QWidget* parent)
    : QWidget(parent)
{
    buildForm();
    // The validator lets through digits and points, in any number and order, and also an empty
    // text. It is a child of the line edit and is deleted with it.
    CustomLineEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.]*")), CustomLineEdit));
    CustomLineEdit->setToolTip(text("Valid character:0-9", "有效字符:0-9"));
    checkBox_3D->setChecked(false);
    checkBox_Trans->setChecked(false);
    // These two are connected by hand because their names do not follow the on_object_signal
    // pattern that connectSlotsByName looks for.
    connect(checkBox_3D, &QCheckBox::clicked, this, &QValueShowDlg::slot_checkBox_3D_Clicked);
    connect(checkBox_Trans, &QCheckBox::clicked, this, &QValueShowDlg::slot_checkBox_Trans_Clicked);
    // Fills the font and size lists, which buildForm leaves empty, with the set for numbers and
    // text.
    setTimePara(false);
    QMetaObject::connectSlotsByName(this);
    ScaledForm::hook(this);
}

// Font across the top, the display group below it; then the colours with
// the two look options on the left and the picture above the range on the
// right.
void QValueShowDlg::buildForm()
{
    setObjectName(QStringLiteral("QValueShowDlg"));
    resize(607, 483);
    setWindowTitle(QStringLiteral("Form"));

    auto* fonts = place<QGroupBox>(this, "groupBox_font", 10, 5, 585, 55);
    fonts->setTitle(ui("字体"));
    label(fonts, "label", 10, 22, 55, 22, ui("字体："));
    // Wide enough for the longest font name in English; the size list
    // stands in the column of the fields below.
    m_fontCbBox = place<QComboBox>(fonts, "m_fontCbBox", 70, 22, 235, 22);
    label(fonts, "label_2", 313, 22, 85, 22, ui("字体大小："));
    m_fontSizecbBox = place<QComboBox>(fonts, "m_fontSizecbBox", 400, 22, 100, 22);

    groupBox_show = place<QGroupBox>(this, "groupBox_show", 10, 65, 585, 120);
    groupBox_show->setTitle(ui("显示"));
    m_totallabel = label(groupBox_show, "m_totallabel", 10, 22, 105, 22, ui("总位数："));
    m_totalspBox = place<QSpinBox>(groupBox_show, "m_totalspBox", 120, 22, 70, 22);
    // A first range only. setDataLength replaces it with the limits of the data type.
    m_totalspBox->setRange(1, 256);
    m_totalspBox->setValue(5);
    m_sDecimalTypelabel
        = label(groupBox_show, "m_sDecimalTypelabel", 290, 22, 105, 22, ui("小数位数："));
    m_DecimalspBox = place<QSpinBox>(groupBox_show, "m_DecimalspBox", 400, 22, 70, 22);
    m_DecimalspBox->setRange(0, 99);
    label(groupBox_show, "label_8", 10, 52, 105, 22, ui("样式："));
    m_AligentCbBox = place<QComboBox>(groupBox_show, "m_AligentCbBox", 120, 52, 130, 22);
    // The order matters: loadItem and the alignment slot both take 0 as centred, 1 as left and 2
    // as right.
    fill(m_AligentCbBox, ui({ "居中", "左对齐", "右对齐" }));
    label(groupBox_show, "label_3", 290, 52, 105, 22, ui("调整："));
    m_adjust = place<QComboBox>(groupBox_show, "m_adjust", 400, 52, 130, 22);
    // The record stores the position in this list, not the text. Reordering the entries would
    // change the meaning of controls already stored.
    fill(m_adjust, ui({ "前面去0", "0领头", "空格领头" }));
    m_customBox = place<QCheckBox>(groupBox_show, "m_customBox", 10, 84, 105, 22);
    m_customBox->setText(ui("自定义显示"));
    CustomLineEdit = place<QLineEdit>(groupBox_show, "CustomLineEdit", 120, 84, 130, 22);
    CustomLineEdit->setEnabled(false);

    auto* colours = place<QGroupBox>(this, "groupBox_2", 10, 195, 290, 175);
    colours->setTitle(ui("颜色设置"));
    // The colour buttons serve as storage too: the page keeps no colour members and reads each
    // colour back from its button.
    const auto swatch = [colours](const char* name, int y) {
        auto* b = place<QPushButton>(colours, name, 160, y, 60, 22);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    m_DataColorlabel = label(colours, "m_DataColorlabel", 10, 22, 145, 22, ui("数值颜色："));
    m_DataColorBtn = swatch("m_DataColorBtn", 22);
    m_DataBackColorlabel
        = label(colours, "m_DataBackColorlabel", 10, 52, 145, 22, ui("数值背景色："));
    m_DataBackColorBtn = swatch("m_DataBackColorBtn", 52);
    label(colours, "label_Trans", 10, 82, 145, 22, ui("透明度："));
    spin_Trans = place<QSpinBox>(colours, "spin_Trans", 160, 82, 70, 22);
    spin_Trans->setRange(0, 255);
    spin_Trans->setValue(255);
    m_LowColorlabel = label(colours, "m_LowColorlabel", 10, 112, 145, 22, ui("低位背景色："));
    m_LowColorBtn = swatch("m_LowColorBtn", 112);
    m_HightColorlabel = label(colours, "m_HightColorlabel", 10, 142, 145, 22, ui("高位背景色："));
    m_HightColorBtn = swatch("m_HightColorBtn", 142);
    checkBox_3D = place<QCheckBox>(this, "checkBox_3D", 20, 380, 280, 22);
    checkBox_3D->setText(ui("终端3D按钮效果"));
    checkBox_Trans = place<QCheckBox>(this, "checkBox_Trans", 20, 410, 280, 22);
    checkBox_Trans->setText(ui("透明效果"));

    auto* shape = place<QGroupBox>(this, "groupBox_4", 310, 195, 285, 120);
    shape->setTitle(ui("外形属性"));
    m_SelectLibpushBtn = place<QPushButton>(shape, "m_SelectLibpushBtn", 20, 22, 245, 26);
    m_SelectLibpushBtn->setText(ui("从图库导入图片"));
    m_SelectPicpushBtn = place<QPushButton>(shape, "m_SelectPicpushBtn", 20, 54, 245, 26);
    m_SelectPicpushBtn->setText(ui("从文件导入图片"));
    m_deletepicbtn = place<QPushButton>(shape, "m_deletepicbtn", 20, 86, 245, 26);
    m_deletepicbtn->setText(ui("删除图片"));
    m_deletepicbtn->setFocusPolicy(Qt::NoFocus);

    groupBox_Range = place<QGroupBox>(this, "groupBox_Range", 310, 325, 285, 125);
    groupBox_Range->setTitle(ui("范围显示设置"));
    groupBox_Range->setCheckable(true);
    groupBox_Range->setChecked(false);
    label(groupBox_Range, "label_18", 10, 24, 85, 22, ui("范围类型："));
    m_LimitSourcecbBox = place<QComboBox>(groupBox_Range, "m_LimitSourcecbBox", 100, 24, 100, 22);
    // The position is stored as the range source: 0 compares with constants, 1 with values read
    // from addresses.
    fill(m_LimitSourcecbBox, ui({ "常量", "地址" }));
    m_nLowerNumberlabel
        = label(groupBox_Range, "m_nLowerNumberlabel", 10, 56, 85, 22, ui("低 限 值："));
    // The constant field and the address field share one place, and
    // on_m_LimitSourcecbBox_currentIndexChanged shows one of them. The address field is 136 wide
    // with a 22 wide button at 238, so both variants end at 260.
    m_nLowerNumberspBox = place<QLineEdit>(groupBox_Range, "m_nLowerNumberspBox", 100, 56, 160, 22);
    m_LowLimitlineEdit = place<QLineEdit>(groupBox_Range, "m_LowLimitlineEdit", 100, 56, 136, 22);
    m_sLowAddress_EntryBtn = static_cast<QPushButton*>(
        addressButton(groupBox_Range, "m_sLowAddress_EntryBtn", 238, 56, 22, 22));
    m_nHightNumberlabel
        = label(groupBox_Range, "m_nHightNumberlabel", 10, 88, 85, 22, ui("高 限 值："));
    m_nHightNumberspBox = place<QLineEdit>(groupBox_Range, "m_nHightNumberspBox", 100, 88, 160, 22);
    m_HighLimitlineEdit = place<QLineEdit>(groupBox_Range, "m_HighLimitlineEdit", 100, 88, 136, 22);
    m_sHighAddress_EntryBtn = static_cast<QPushButton*>(
        addressButton(groupBox_Range, "m_sHighAddress_EntryBtn", 238, 88, 22, 22));
    m_HighLimitlineEdit->setText(QStringLiteral("LW0"));
    m_LowLimitlineEdit->setText(QStringLiteral("LW0"));
    // The default addresses go with the LW0 texts set just above; the text and its AddrInfo have
    // to be changed together.
    lowAddr.setDefault(true);
    highAddr.setDefault(true);
    // Called directly, since no slot is connected yet. It hides the address fields, which would
    // otherwise lie over the constant ones.
    on_m_LimitSourcecbBox_currentIndexChanged(0);
}

// The two look options exclude each other, though both may be off. setChecked does not emit
// clicked, so clearing the other box does not call its slot in return.
void QValueShowDlg::slot_checkBox_3D_Clicked(bool checked)
{
    if (checked && checkBox_Trans->isChecked())
        checkBox_Trans->setChecked(false);
}

void QValueShowDlg::slot_checkBox_Trans_Clicked(bool checked)
{
    if (checked && checkBox_3D->isChecked())
        checkBox_3D->setChecked(false);
}

QColor QValueShowDlg::valueColor() const
{
    return ColourSwatch::colour(m_DataColorBtn);
}

QColor QValueShowDlg::valueBackColor() const
{
    return ColourSwatch::colour(m_DataBackColorBtn);
}

QColor QValueShowDlg::lowColor() const
{
    return ColourSwatch::colour(m_LowColorBtn);
}

QColor QValueShowDlg::highColor() const
{
    return ColourSwatch::colour(m_HightColorBtn);
}

int QValueShowDlg::alpha() const
{
    return spin_Trans->value();
}

bool QValueShowDlg::isCustomShown() const
{
    // Tells whether the custom text replaces the row of digits; the dialog asks this for both the
    // Text and the Input sample.
    return m_customBox->isChecked();
}

QString QValueShowDlg::customText() const
{
    return CustomLineEdit->text();
}

int QValueShowDlg::totalDigits() const
{
    return m_totalspBox->value();
}

int QValueShowDlg::decimals() const
{
    return m_DecimalspBox->value();
}

int QValueShowDlg::fontPixelSize() const
{
    // The size is read from the entry's text, not its position, because the two size lists differ.
    // With no current entry the text is empty and the result is 0, which the dialog's redraw takes
    // as no size to set.
    return m_fontSizecbBox->currentText().toInt();
}

QString QValueShowDlg::previewFontFamily() const
{
    // Chosen by position, so it works in either interface language. The date and time list has a
    // single entry and therefore uses the first family.
    switch (m_fontCbBox->currentIndex()) {
    case 0:
        return QString::fromUtf8("宋体");
    case 1:
        return QStringLiteral("DigifaceWide");
    default:
        return QString::fromUtf8("方正中等线简体");
    }
}

void QValueShowDlg::selectFont(int index, const QString& name)
{
    // The record's place in the list names the font in either interface
    // language; the name is the interface's of the time it was chosen.
    if (index >= 0 && index < m_fontCbBox->count()) {
        m_fontCbBox->setCurrentIndex(index);
        return;
    }
    // Used when the stored position does not fit the list now shown. If the name is not found
    // either, the current choice stays.
    const int i = m_fontCbBox->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i >= 0)
        m_fontCbBox->setCurrentIndex(i);
}

void QValueShowDlg::storeFont(qint16& index, QString& name) const
{
    // The name is worked out first, while index still holds the stored position that the helper is
    // given. Swapping the two lines would hand it the new position instead.
    name = StoredChoice::text(m_fontCbBox, index, name);
    index = qint16(m_fontCbBox->currentIndex());
}

// Shows a control's stored look, or the defaults when item is null. m_loaded stays false
// meanwhile, so the colour, font, alignment and digit slots send no redraws. The alpha and custom
// text slots do not test it; during construction the dialog ignores their signals by its own flag.
void QValueShowDlg::loadItem(DataDisplayItem* item)
{
    m_loaded = false;
    if (!item) {
        m_totalspBox->setValue(5);
        m_DecimalspBox->setValue(0);
        groupBox_Range->setChecked(false);
        CustomLineEdit->setEnabled(false);
        m_customBox->setChecked(false);
        spin_Trans->setValue(255);
        m_fontSizecbBox->setCurrentIndex(0);
        onSetValueColor(QColor(0, 0, 0));
        onSetValueBackColor(QColor(160, 160, 255));
        onSetLowColor(QColor(255, 0, 0));
        onSetHightColor(QColor(0, 255, 255));
        on_m_LimitSourcecbBox_currentIndexChanged(0);
    } else {
        pictureSource = item->nPictureSource;
        picturePath = item->currentHead().sPicture;
        // A path and its source go together: without a path the source becomes 3, no picture,
        // whatever was stored.
        if (picturePath.isEmpty())
            pictureSource = 3;
        if (item->nDisplayKind == DataDisplayItem::Numeric) {
            const ValueBaseAttr& n = item->numericAttr;
            // Remembered for saveNumeric, which needs it for the word count of limit addresses and
            // the number base of constant limits.
            dataType = n.nDataType;
            selectFont(n.nFont, n.sFont);
            m_customBox->setChecked(n.bCustomShow);
            CustomLineEdit->setText(n.sCustomShow);
            // setChecked does not emit clicked, so the slot that locks the fields does not run and
            // their state is set by hand here.
            CustomLineEdit->setEnabled(n.bCustomShow);
            m_totalspBox->setEnabled(!n.bCustomShow);
            // Decimals make sense for decimal types only. A type with base 16 locks the field;
            // base 10, base 0 or a type not in the table leaves it open unless a custom text is
            // shown.
            const DataTypes::Info* t = DataTypes::find(n.nDataType);
            m_DecimalspBox->setEnabled(!n.bCustomShow && !(t && t->base != 10 && t->base != 0));
            selectFontIndex(n.nFontSize, 0);
            m_adjust->setCurrentIndex(n.nAdjust);
            // QSpinBox clamps to its current range, so a stored count outside it is shown as the
            // nearest limit.
            m_totalspBox->setValue(n.nTotalDigits);
            m_DecimalspBox->setValue(n.nDecimalDigits);
            onSetValueColor(ItemHandle::colorFromText(n.sValueColor));
            onSetValueBackColor(ItemHandle::colorFromText(n.sValueBackColor));
            onSetLowColor(ItemHandle::colorFromText(n.sLowColor));
            onSetHightColor(ItemHandle::colorFromText(n.sHighColor));
            spin_Trans->setValue(n.nAlpha);
            groupBox_Range->setChecked(n.bRangeShow);
            if (n.bRangeShow) {
                m_LimitSourcecbBox->setCurrentIndex(n.nRangeSource);
                // Called directly as well, because setCurrentIndex emits nothing when the stored
                // source is already the current one.
                on_m_LimitSourcecbBox_currentIndexChanged(m_LimitSourcecbBox->currentIndex());
                // Both limits are stored as text in the same two fields for either source, so they
                // go to the pair of fields that is visible. Only the address source also needs its
                // AddrInfo.
                if (m_LimitSourcecbBox->currentIndex() == 1) {
                    m_HighLimitlineEdit->setText(n.sRangeHigh);
                    m_LowLimitlineEdit->setText(n.sRangeLow);
                    highAddr = n.rangeHighAddr;
                    lowAddr = n.rangeLowAddr;
                } else {
                    m_nHightNumberspBox->setText(n.sRangeHigh);
                    m_nLowerNumberspBox->setText(n.sRangeLow);
                }
            }
            checkBox_3D->setChecked(n.b3D);
            checkBox_Trans->setChecked(n.bTransparent);
        } else if (item->nDisplayKind == DataDisplayItem::Ascii) {
            const ValueShowAttr& a = item->asciiAttr;
            selectFont(a.nFont, a.sFont);
            selectFontIndex(a.nFontSize, 0);
            m_totalspBox->setValue(a.nCharCount);
            onSetValueColor(ItemHandle::colorFromText(a.sValueColor));
            onSetValueBackColor(ItemHandle::colorFromText(a.sValueBackColor));
            spin_Trans->setValue(a.nAlpha);
            checkBox_3D->setChecked(a.b3D);
            checkBox_Trans->setChecked(a.bTransparent);
        } else {
            const ValueOtherAttr& d = item->dateAttr;
            selectFont(d.nFont, d.sFont);
            // The last argument picks the size set used when the stored position is not in the
            // list: 1 here, 0 for numbers and text.
            selectFontIndex(d.nFontSize, 1);
            onSetValueColor(ItemHandle::colorFromText(d.sValueColor));
            onSetValueBackColor(ItemHandle::colorFromText(d.sValueBackColor));
            spin_Trans->setValue(d.nAlpha);
        }
        const int align = item->textValue();
        // Turns the stored alignment into a list position: 4 is left, 6 is right, and 5 or
        // anything else is centred. on_m_AligentCbBox_currentIndexChanged does the reverse.
        m_AligentCbBox->setCurrentIndex(align == 4 ? 1 : align == 6 ? 2 : 0);
    }
    m_loaded = true;
}

// Adapts the page to form 0, 1 or 2: the range group, the decimals, the adjustment and the custom
// text belong to numbers, while the digit count serves numbers and text alike. Values in hidden or
// locked fields are kept, so they are back when the user returns to the form.
void QValueShowDlg::onTabWightSwitch(int kind)
{
    const bool numeric = kind == 0;
    const bool ascii = kind == 1;
    if (kind < 0 || kind > 2)
        return;
    groupBox_Range->setVisible(numeric);
    // Three conditions must hold together: the numeric form, a data type that allows decimals, and
    // no custom text, which is shown as typed.
    m_DecimalspBox->setEnabled(numeric && m_decimalsAllowed && !m_customBox->isChecked());
    if (numeric)
        m_sDecimalTypelabel->setEnabled(true);
    m_adjust->setEnabled(numeric);
    m_totalspBox->setEnabled(kind != 2);
    if (kind != 2)
        m_totallabel->setText(
            ascii ? text("Characters:", "显示字符数:") : text("Total Digits:", "总位数:"));
    // The casts give the list a single element type; buttons and labels mixed would not let the
    // compiler deduce one.
    for (QWidget* w :
        { static_cast<QWidget*>(m_LowColorBtn), static_cast<QWidget*>(m_HightColorBtn),
            static_cast<QWidget*>(m_LowColorlabel), static_cast<QWidget*>(m_HightColorlabel) })
        w->setEnabled(numeric);
    m_customBox->setVisible(numeric);
    CustomLineEdit->setVisible(numeric);
    m_DataColorlabel->setText(
        ascii ? text("Text Color", "文本颜色") : text("Value Color", "数值颜色"));
    m_DataBackColorlabel->setText(
        ascii ? text("Text BG Color", "文本背景颜色") : text("Value BG Color", "数值背景颜色"));
    checkBox_3D->setVisible(kind != 2);
    checkBox_Trans->setVisible(kind != 2);
    checkBox_3D->setEnabled(kind != 2);
    checkBox_Trans->setEnabled(kind != 2);
    groupBox_show->setEnabled(true);
}

// Swaps the font and size lists between the date and time set and the set for numbers and text.
// The current texts are read first, since clearing the lists loses them.
void QValueShowDlg::setTimePara(bool dateTime)
{
    const QString font = m_fontCbBox->currentText();
    const QString size = m_fontSizecbBox->currentText();
    // The old value is saved rather than assumed true, because this can run before or during
    // loading. Emptying and filling the lists changes their current entry several times, and each
    // change would otherwise redraw the preview.
    const bool loaded = m_loaded;
    m_loaded = false;
    m_fontCbBox->clear();
    m_fontSizecbBox->clear();
    if (dateTime) {
        m_fontCbBox->addItem(text("Chinese font", "汉字库字体"));
        for (int s : { 12, 16, 24, 48, 64, 96, 192 })
            m_fontSizecbBox->addItem(QString::number(s));
    } else {
        m_fontCbBox->addItems({ text("General font", "一般字体"), text("Digital fonts", "数码字体"),
            text("Founder of medium line simplified", "方正中等线简体") });
        // Found when the old list had the same font name. Coming from the date and time list,
        // whose one entry is named differently, the search gives -1 and qMax selects the first
        // font.
        const int i = m_fontCbBox->findText(font, Qt::MatchExactly | Qt::MatchCaseSensitive);
        m_fontCbBox->setCurrentIndex(qMax(0, i));
        for (int s : { 16, 24, 32, 40, 48, 64, 96, 192 })
            m_fontSizecbBox->addItem(QString::number(s));
    }
    // The size chosen before stays when the new list has it, else the first.
    m_fontSizecbBox->setCurrentIndex(
        qMax(0, m_fontSizecbBox->findText(size, Qt::MatchExactly | Qt::MatchCaseSensitive)));
    // The redraws come back only after both lists have a valid choice. A size of 48 is in both
    // lists and survives the switch; 32 is not in the date and time list and falls back to 12.
    m_loaded = loaded;
}

// Selects the entry nearest to the size. Because the comparison is strict, a tie keeps the earlier
// entry: 20 lies 4 from both 16 and 24 and selects 16. An empty list leaves nothing selected.
void QValueShowDlg::selectFontSize(int size)
{
    int best = -1;
    int bestDistance = 0;
    for (int i = 0; i < m_fontSizecbBox->count(); ++i) {
        const int distance = qAbs(m_fontSizecbBox->itemText(i).toInt() - size);
        if (best < 0 || distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    m_fontSizecbBox->setCurrentIndex(best);
}

// Records hold the position in the size list. One outside the list is turned into a size first,
// and the nearest entry is taken.
void QValueShowDlg::selectFontIndex(int index, int fontSet)
{
    if (index >= 0 && index < m_fontSizecbBox->count())
        m_fontSizecbBox->setCurrentIndex(index);
    else
        selectFontSize(DataDisplayItem::fontSizeFromIndex(index, fontSet));
}

// Takes the digit limits of a data type from the basic page and remembers whether it allows
// decimals, which other slots consult when they unlock that field.
void QValueShowDlg::setDataLength(int lowest, int highest, bool, bool decimalsAllowed)
{
    m_decimalsAllowed = decimalsAllowed;
    // The value is read before setRange, which may clamp it. A count that no longer fits goes to
    // the highest: with 5 shown and a new range of 8 to 10, setRange makes it 8 and the next step
    // 10. With a highest of 256 the clamped value stays.
    const int v = m_totalspBox->value();
    m_totalspBox->setRange(lowest, highest);
    if (highest != 256 && (v < lowest || v > highest))
        m_totalspBox->setValue(highest);
    m_DecimalspBox->setEnabled(decimalsAllowed && !m_customBox->isChecked());
}

void QValueShowDlg::receiveState(bool inputAllowed, bool inputMarkShown)
{
    // Kept as a copy so that requestValueText can choose its sample without asking the basic page.
    m_inputAllowed = inputAllowed;
    m_inputMarkShown = inputMarkShown;
}

void QValueShowDlg::onSetValueColor(const QColor& colour)
{
    ColourSwatch::show(m_DataColorBtn, colour);
    // The button takes the colour in either case, but the redraw is sent only after loading. The
    // redraw reads the colour back from the button, so the button must be set first.
    if (m_loaded)
        emit onDrawSence(QStringLiteral("FontColor"));
}

void QValueShowDlg::onSetValueBackColor(const QColor& colour)
{
    ColourSwatch::show(m_DataBackColorBtn, colour);
    if (m_loaded)
        emit onDrawSence(QStringLiteral("BackColor"));
}

void QValueShowDlg::onSetLowColor(const QColor& colour)
{
    // The range colours are not part of the preview, so no redraw is sent, unlike for the value
    // colours.
    ColourSwatch::show(m_LowColorBtn, colour);
}

void QValueShowDlg::onSetHightColor(const QColor& colour)
{
    ColourSwatch::show(m_HightColorBtn, colour);
}

void QValueShowDlg::pickColour(QPushButton* button, void (QValueShowDlg::*set)(const QColor&))
{
    QColor c;
    // The setter runs only when the chooser reports a choice; otherwise the button and the preview
    // stay as they are. Passing the setter in lets the four colour buttons share this code.
    if (ColourSwatch::choose(button, this, &c))
        (this->*set)(c);
}

void QValueShowDlg::on_m_DataColorBtn_clicked()
{
    pickColour(m_DataColorBtn, &QValueShowDlg::onSetValueColor);
}

void QValueShowDlg::on_m_DataBackColorBtn_clicked()
{
    pickColour(m_DataBackColorBtn, &QValueShowDlg::onSetValueBackColor);
}

void QValueShowDlg::on_m_LowColorBtn_clicked()
{
    pickColour(m_LowColorBtn, &QValueShowDlg::onSetLowColor);
}

void QValueShowDlg::on_m_HightColorBtn_clicked()
{
    pickColour(m_HightColorBtn, &QValueShowDlg::onSetHightColor);
}

void QValueShowDlg::on_spin_Trans_valueChanged(int)
{
    emit onDrawSence(QStringLiteral("Alpha"));
}

void QValueShowDlg::on_CustomLineEdit_textChanged(const QString&)
{
    emit onDrawSence(QStringLiteral("Custom"));
}

void QValueShowDlg::requestValueText()
{
    // Asks for the input sample only if input is allowed and its mark is to be shown; otherwise
    // for the plain value sample.
    emit onDrawSence(
        m_inputAllowed && m_inputMarkShown ? QStringLiteral("Input") : QStringLiteral("Text"));
}

void QValueShowDlg::on_m_customBox_clicked(bool checked)
{
    CustomLineEdit->setEnabled(checked);
    if (checked) {
        // Sent explicitly, because the setValue calls below emit nothing when the fields already
        // hold 5 and 0.
        emit onDrawSence(QStringLiteral("Custom"));
        m_totalspBox->setValue(5);
        // With zero decimals sampleDigits puts no point of its own into the custom text.
        m_DecimalspBox->setValue(0);
        m_totalspBox->setEnabled(false);
        m_DecimalspBox->setEnabled(false);
    } else {
        requestValueText();
        m_totalspBox->setEnabled(true);
        // Unlocking follows the data type, so a type without decimals keeps its field locked after
        // the custom text is switched off.
        m_DecimalspBox->setEnabled(m_decimalsAllowed);
    }
}

void QValueShowDlg::on_m_fontCbBox_currentIndexChanged(int)
{
    if (m_loaded)
        emit onDrawSence(QStringLiteral("Font"));
}

void QValueShowDlg::on_m_fontSizecbBox_currentIndexChanged(int)
{
    if (m_loaded)
        emit onDrawSence(QStringLiteral("FontSize"));
}

void QValueShowDlg::on_m_AligentCbBox_currentIndexChanged(int index)
{
    if (!m_loaded)
        return;
    // The keyword is the alignment number the dialog passes on: position 1 sends 4, position 2
    // sends 6, and the centred entry sends 5.
    emit onDrawSence(index == 1 ? QStringLiteral("4")
            : index == 2        ? QStringLiteral("6")
                                : QStringLiteral("5"));
}

void QValueShowDlg::on_m_totalspBox_valueChanged(int n)
{
    if (!m_loaded)
        return;
    requestValueText();
    // Decimals must stay below the digits: cutting the digits to 3 with 4 decimals set makes them
    // 2. That change calls the decimals slot, which asks for the sample again with the corrected
    // value.
    if (m_DecimalspBox->value() >= n)
        m_DecimalspBox->setValue(n - 1);
    // The basic page learns the new digit count this way; true goes in for its setLimits argument.
    emit setDatadefault(n, true);
}

void QValueShowDlg::on_m_DecimalspBox_valueChanged(int d)
{
    if (!m_loaded)
        return;
    // Decimals typed up to the digits stay as typed: OK says the limit.
    if (d >= 0 && d < m_totalspBox->value())
        requestValueText();
}

void QValueShowDlg::on_m_LimitSourcecbBox_currentIndexChanged(int index)
{
    // Any position other than 0 counts as addresses. Only visibility changes, so what was typed in
    // the hidden pair is still there after switching back.
    const bool addresses = index != 0;
    m_HighLimitlineEdit->setVisible(addresses);
    m_LowLimitlineEdit->setVisible(addresses);
    m_sHighAddress_EntryBtn->setVisible(addresses);
    m_sLowAddress_EntryBtn->setVisible(addresses);
    m_nHightNumberspBox->setVisible(!addresses);
    m_nLowerNumberspBox->setVisible(!addresses);
}

void QValueShowDlg::on_m_sHighAddress_EntryBtn_clicked()
{
    enterAddress(this, highAddr, m_HighLimitlineEdit, 1);
}

void QValueShowDlg::on_m_sLowAddress_EntryBtn_clicked()
{
    enterAddress(this, lowAddr, m_LowLimitlineEdit, 1);
}

// A project picture: chosen here, counted as used when the dialog is confirmed.
void QValueShowDlg::on_m_SelectPicpushBtn_clicked()
{
    // picturePath goes in as the current picture and takes the chosen one. The source changes only
    // after a choice was made, so a path and its source keep matching.
    if (!PictureChooser::chooseProjectPicture(this, picturePath, &picturePath))
        return;
    pictureSource = 0;
    emit pictureChosen(picturePath, 0);
}

void QValueShowDlg::on_m_SelectLibpushBtn_clicked()
{
    if (!PictureChooser::chooseGalleryPicture(this, picturePath, &picturePath))
        return;
    // Source 1 marks a gallery picture, which confyButton does not count as used, unlike source 0.
    pictureSource = 1;
    emit pictureChosen(picturePath, 1);
}

void QValueShowDlg::on_m_deletepicbtn_clicked()
{
    // Path and source are reset before the signal; confyButton later reads both from this page.
    picturePath.clear();
    pictureSource = 3;
    emit pictureChosen(QString(), 3);
    m_DataBackColorBtn->setEnabled(true);
    m_DataBackColorlabel->setEnabled(true);
}

// Checks the numeric fields and writes them into the record. On false the record may be partly
// written; the dialog then does not pass it to the control, and the next attempt writes the fields
// again.
bool QValueShowDlg::saveNumeric(ValueBaseAttr& r)
{
    const int digits = m_totalspBox->value();
    // A locked decimals field is not checked, as the user could not correct it. With 5 digits, 5
    // decimals are refused and the message names 4 as the limit.
    if (m_DecimalspBox->isEnabled() && m_DecimalspBox->value() >= digits) {
        Prompter::warning(this,
            text("Decimal places: %1 is past the limit: the number must be from 0 to %2.",
                "小数位数：%1超出范围，数值必须在0到%2之间。")
                .arg(m_DecimalspBox->value())
                .arg(digits - 1));
        m_DecimalspBox->setFocus();
        return false;
    }
    storeFont(r.nFont, r.sFont);
    r.nFontSize = qint16(m_fontSizecbBox->currentIndex());
    // Called for its signal, not its argument: it sends the chosen size to the preview before the
    // dialog records the control's rectangles.
    on_m_fontSizecbBox_currentIndexChanged(r.nFontSize);
    r.nTotalDigits = qint16(qMax(1, m_totalspBox->value()));
    r.nDecimalDigits = qint16(m_DecimalspBox->value());
    r.sValueColor = colourText(valueColor());
    r.sValueBackColor = colourText(valueBackColor());
    r.sLowColor = colourText(lowColor());
    r.sHighColor = colourText(highColor());
    r.nAdjust = qint16(m_adjust->currentIndex());
    r.nAlpha = spin_Trans->value();
    r.bCustomShow = m_customBox->isChecked();
    r.sCustomShow = CustomLineEdit->text();
    r.bRangeShow = groupBox_Range->isChecked();
    // With the range display off, its fields in the record are left untouched, so earlier limits
    // are not lost.
    if (r.bRangeShow) {
        r.nRangeSource = qint16(m_LimitSourcecbBox->currentIndex());
        if (r.nRangeSource == 1) {
            // The data type decides how many words each limit address has to cover, and both
            // limits are checked for the same count.
            const int words = ValueBaseAttr::wordsOf(dataType);
            if (!checkAddress(this, highAddr, m_HighLimitlineEdit, "Enter maximum address",
                    "输入最大值地址", 1, words))
                return false;
            // The address is stored as soon as it has passed, the high limit before the low one.
            // The texts follow only when both have passed.
            r.rangeHighAddr = highAddr;
            if (!checkAddress(this, lowAddr, m_LowLimitlineEdit, "Enter minimum address",
                    "输入最小值地址", 1, words))
                return false;
            r.rangeLowAddr = lowAddr;
            r.sRangeHigh = m_HighLimitlineEdit->text();
            r.sRangeLow = m_LowLimitlineEdit->text();
        } else {
            r.sRangeHigh = m_nHightNumberspBox->text();
            r.sRangeLow = m_nLowerNumberspBox->text();
            const DataTypes::Info* t = DataTypes::find(dataType);
            // Constants are read in the base of the data type: FF is a number in base 16 but not
            // in base 10. An unknown type or a base of 0 is taken as decimal.
            const int base = t && t->base ? t->base : 10;
            // Empty limits are refused before the comparison, which needs two numbers. The low one
            // is tested first, so with both empty only its message appears.
            if (r.sRangeLow.isEmpty()) {
                Prompter::information(this,
                    text("Range Display - Low Limits cannot be empty!",
                        "范围显示-低限值不能为空！"));
                return false;
            }
            if (r.sRangeHigh.isEmpty()) {
                Prompter::critical(this,
                    text("Range Display - High Limits cannot be empty!",
                        "范围显示-高限值不能为空！"));
                return false;
            }
            if (DataTypes::minimumAboveMaximum(r.sRangeLow, r.sRangeHigh, base)) {
                Prompter::critical(this,
                    text("Range Display - The low limit cannot be greater than the high limit!",
                        "范围显示-低限值不能大于高限值！"));
                return false;
            }
        }
    }
    r.b3D = checkBox_3D->checkState() != Qt::Unchecked;
    r.bTransparent = checkBox_Trans->isChecked();
    return true;
}

// Has nothing to refuse and returns true. The dialog calls it before the basic page's saveAscii,
// which needs the character count written here.
bool QValueShowDlg::saveAscii(ValueShowAttr& r)
{
    storeFont(r.nFont, r.sFont);
    r.nFontSize = qint16(m_fontSizecbBox->currentIndex());
    on_m_fontSizecbBox_currentIndexChanged(r.nFontSize);
    // The lower bound of 1 keeps a text from being stored with no characters, whatever range the
    // spin box was given.
    r.nCharCount = qint16(qMax(1, m_totalspBox->value()));
    r.sValueColor = colourText(valueColor());
    r.sValueBackColor = colourText(valueBackColor());
    r.nAlpha = spin_Trans->value();
    r.b3D = checkBox_3D->checkState() != Qt::Unchecked;
    r.bTransparent = checkBox_Trans->isChecked();
    return true;
}

// Cannot fail, hence no result. It stores font, colours and alpha only; the digit count and the
// two look options are not offered in this form.
void QValueShowDlg::saveDateTime(ValueOtherAttr& r)
{
    storeFont(r.nFont, r.sFont);
    r.nFontSize = qint16(m_fontSizecbBox->currentIndex());
    on_m_fontSizecbBox_currentIndexChanged(r.nFontSize);
    r.sValueColor = colourText(valueColor());
    r.sValueBackColor = colourText(valueBackColor());
    r.nAlpha = spin_Trans->value();
}
