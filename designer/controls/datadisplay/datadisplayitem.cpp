// The data display item: forms, its text child, pictures, copies and lists.
#include "controls/datadisplay/datadisplayitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/common/macrosource.h"
#include "controls/common/picturechild.h"
#include "items/fontsizes.h"
#include "items/groupcopy.h"
#include "items/itemhandle.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <memory>

namespace {

// The attributes keep an index into these lists, not a size, so inserting an entry changes what
// the indices after it mean. Both lists must stay ascending, because fontIndexFromSize takes the
// last entry that is not above the size.
constexpr int kFontSet0[] = { 16, 24, 32, 40, 48, 64, 96, 192 };
constexpr int kFontSet1[] = { 12, 16, 24, 48, 64, 96, 192 };

// The type is checked before the cast, and null or any other item gives null. The text setters
// below rely on this to do nothing when there is no text child.
QSimpleTextItem* asText(QGraphicsItem* item)
{
    return item && item->type() == ItemIds::SimpleTextType ? static_cast<QSimpleTextItem*>(item)
                                                           : nullptr;
}

QColor colourFromText(const QString& text)
{
    return ItemHandle::colorFromText(text);
}

// The text's alpha is applied from format 112 on; for older formats setState and
// setStateAndLanguage leave the child's alpha alone.
bool alphaStreamed()
{
    return ProjectStream::formatVersion() > 111;
}

using PictureChild::fitTo;

} // namespace

// A form value other than Numeric and Ascii counts as date and time, here as in currentHead.
int DataDisplayItem::kindId() const
{
    switch (nDisplayKind) {
    case Numeric:
        return ItemIds::KindDataDisplay;
    case Ascii:
        return ItemIds::KindDataDisplayText;
    default:
        return ItemIds::KindDataDisplayTime;
    }
}

// The casts give the three branches one common type, so the result is a reference into the chosen
// record and not a copy; writing through it changes the control's settings.
ValueHead& DataDisplayItem::currentHead()
{
    return nDisplayKind == Numeric ? static_cast<ValueHead&>(numericAttr)
        : nDisplayKind == Ascii    ? static_cast<ValueHead&>(asciiAttr)
                                   : static_cast<ValueHead&>(dateAttr);
}

const ValueHead& DataDisplayItem::currentHead() const
{
    return const_cast<DataDisplayItem*>(this)->currentHead();
}

// The children are copied first, because a copy without any is dropped and null returned; callers
// must expect that. The settings of all three forms go along, not just the current one's, and the
// copy carries the same item id as its source.
QGraphicsItem* DataDisplayItem::Clone()
{
    auto* copy = new DataDisplayItem;
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    copy->numericAttr = numericAttr;
    copy->asciiAttr = asciiAttr;
    copy->dateAttr = dateAttr;
    copy->nDisplayKind = nDisplayKind;
    copy->nPictureSource = nPictureSource;
    copy->sDisplayText = sDisplayText;
    copy->bTextSaved = bTextSaved;
    // Looked up among the copy's own children. Taking over this item's pointers would leave the
    // copy editing the original's text and picture.
    copy->m_textChild = copy->textItem();
    copy->m_pictureChild = copy->pictureItem();
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toString());
    copy->setSecurityProperty(m_security);
    copy->m_itemId = m_itemId;
    return copy;
}

// The record's own nDisplayKind picks the form, so it must read Numeric for these settings to
// become the current ones. The other two records keep their values, and the children are not
// redrawn here.
void DataDisplayItem::setNumericAttr(const ValueBaseAttr& attr)
{
    numericAttr = attr;
    nDisplayKind = attr.nDisplayKind;
}

void DataDisplayItem::setAsciiAttr(const ValueShowAttr& attr)
{
    asciiAttr = attr;
    nDisplayKind = attr.nDisplayKind;
}

void DataDisplayItem::setDateAttr(const ValueOtherAttr& attr)
{
    dateAttr = attr;
    nDisplayKind = attr.nDisplayKind;
}

// Meant to run once per control: a second call would add another child beside the first, and only
// the newest would be held in m_textChild.
void DataDisplayItem::createTextChild(const QRectF& rect, const QString& text, int pixelSize)
{
    auto* child = new QSimpleTextItem(rect, text, nullptr);
    child->setName(QStringLiteral("mText"));
    child->setZValue(3);
    child->setFlag(ItemIsSelectable, false);
    child->setPattern(1);
    child->setFontPixelSize(pixelSize);
    child->setFitSize(false);
    addToGroup(child);
    m_textChild = child;
    // What the child shows is what the address line is replaced in.
    sDisplayText = text;
}

void DataDisplayItem::setText(const QString& text)
{
    if (auto* t = asText(m_textChild))
        t->setText(text);
    // Stored even without a text child, and also while setState has the child blanked, because
    // setStateAndLanguage puts this string back.
    sDisplayText = text;
}

void DataDisplayItem::setFontSize(int pixels)
{
    if (auto* t = asText(m_textChild))
        t->setFontPixelSize(pixels);
}

int DataDisplayItem::textValue() const
{
    const auto* t = asText(m_textChild);
    return t ? t->alignment() : 0;
}

void DataDisplayItem::setTextAlpha(int alpha)
{
    if (auto* t = asText(m_textChild))
        t->setAlpha(alpha);
}

void DataDisplayItem::setTextLayout(int pattern)
{
    if (auto* t = asText(m_textChild))
        t->setPattern(pattern);
}

void DataDisplayItem::setTextColor(const QColor& colour)
{
    if (auto* t = asText(m_textChild)) {
        t->setBackColor(colour);
        t->setPattern(t->pattern());
    }
}

void DataDisplayItem::setTextBackColor(const QColor& colour)
{
    if (auto* t = asText(m_textChild))
        t->setFontColor(colour);
}

QString DataDisplayItem::textChildText() const
{
    const auto* t = asText(m_textChild);
    return t ? t->text() : QString();
}

int DataDisplayItem::textPattern() const
{
    const auto* t = asText(m_textChild);
    return t ? t->pattern() : 0;
}

// The same index means different sizes in the two sets: index 2 is 32 in set 0 and 24 in set 1. A
// set number other than 0 and 1 also gives 16.
int DataDisplayItem::fontSizeFromIndex(int index, int fontSet)
{
    if (fontSet == 0 && index >= 0 && index < int(std::size(kFontSet0)))
        return kFontSet0[index];
    if (fontSet == 1 && index >= 0 && index < int(std::size(kFontSet1)))
        return kFontSet1[index];
    return 16;
}

// Rounds down to a listed size: 50 in set 0 gives index 4, which is 48. A size below the smallest
// entry gives index 0, so 10 comes back as 16, and an unknown set gives 0 as well.
int DataDisplayItem::fontIndexFromSize(int size, int fontSet)
{
    const int* sizes = fontSet == 1 ? kFontSet1 : kFontSet0;
    const int count = fontSet == 1 ? int(std::size(kFontSet1)) : int(std::size(kFontSet0));
    if (fontSet != 0 && fontSet != 1)
        return 0;
    int index = 0;
    for (int i = 0; i < count; ++i) {
        if (sizes[i] <= size)
            index = i;
    }
    return index;
}

int DataDisplayItem::fontSet() const
{
    if (nDisplayKind == Numeric)
        return 0;
    if (nDisplayKind == Ascii)
        return asciiAttr.nCode == 1 ? 1 : 0;
    return 1;
}

// Returns a reference, so that refitFontIndex can store the new index straight into the current
// form's record.
qint16& DataDisplayItem::currentFontIndex()
{
    return nDisplayKind == Numeric ? numericAttr.nFontSize
        : nDisplayKind == Ascii    ? asciiAttr.nFontSize
                                   : dateAttr.nFontSize;
}

// Turns the index into pixels, divides by the scale with the fraction cut off, and snaps the
// result down onto set 0: index 4 (48) at scale 2 becomes 24, index 1. A scale of zero or less is
// refused before the division.
void DataDisplayItem::refitFontIndex(double scale, const FontSizes::Fit& numeric)
{
    if (scale <= 0 || (nDisplayKind != Numeric && nDisplayKind != Ascii))
        return;
    qint16& index = currentFontIndex();
    int size = int(fontSizeFromIndex(index, 0) / scale);
    // Bounding comes before the lookup, so a bounded size still ends on a listed one. An empty
    // `numeric`, as snapFonts passes, skips the step.
    if (nDisplayKind == Numeric && numeric)
        size = numeric(size);
    index = qint16(fontIndexFromSize(size, 0));
    setFontSize(fontSizeFromIndex(index, 0));
}

// A numeric size out of bounds restarts from the small end: 96 at scale 1 becomes 12, which snaps
// to index 0 and is shown at 16.
void DataDisplayItem::fitKeyboardFonts(double scale)
{
    // On a keyboard the numeric display keeps within 12 to 64.
    refitFontIndex(scale, FontSizes::resetOutside(12, 64, 12));
}

void DataDisplayItem::snapFonts(double scale)
{
    refitFontIndex(scale, {});
}

// Unlike fitKeyboardFonts, an oversized number stays large: 96 at scale 1 is held to 64, which is
// index 5.
void DataDisplayItem::fitImportedFonts(double scale)
{
    refitFontIndex(scale, FontSizes::clampTo(12, 64));
}

// Gives the text children the look of a state and blanks their text, after putting the sample text
// aside in sDisplayText. setStateAndLanguage brings that text back. The language is not used.
void DataDisplayItem::setState(int state, int)
{
    auto* t = asText(m_textChild);
    // The text is saved on the first call only. A repeated setState would otherwise read the
    // already blanked child and lose the sample text.
    if (!bTextSaved) {
        sDisplayText = t ? t->text() : QString();
        bTextSaved = 1;
    }
    const int size = fontSizeFromIndex(currentFontIndex(), fontSet());
    const ValueHead& head = currentHead();
    const qint32 alpha = nDisplayKind == Numeric ? numericAttr.nAlpha
        : nDisplayKind == Ascii                  ? asciiAttr.nAlpha
                                                 : dateAttr.nAlpha;
    const QString back = nDisplayKind == Numeric ? numericAttr.sValueBackColor
        : nDisplayKind == Ascii                  ? asciiAttr.sValueBackColor
                                                 : dateAttr.sValueBackColor;
    for (QGraphicsItem* child : childItems()) {
        auto* text = asText(child);
        if (!text)
            continue;
        if (state == 0) {
            // With a picture named, state 0 leaves the text's background and alpha as they are.
            if (head.sPicture.isEmpty()) {
                text->setBackColor(colourFromText(back));
                if (alphaStreamed())
                    text->setAlpha(alpha);
            }
        } else {
            // State 1 takes the high colour and any other nonzero state the low one. Both come
            // from numericAttr, whatever the current form.
            text->setBackColor(
                colourFromText(state == 1 ? numericAttr.sHighColor : numericAttr.sLowColor));
            if (alphaStreamed())
                text->setAlpha(state == 1 ? alpha : numericAttr.nAlpha);
        }
        text->setFontPixelSize(size);
        // The panel draws the value itself.
        text->setText(QString());
    }
}

// Showing a look never restacks the text child: its layer is stored with
// the control, and the look is only shown.
void DataDisplayItem::setStateAndLanguage(int state, int language)
{
    // Must run first: it saves the sample text and leaves bTextSaved set, which the loop below
    // needs before it restores anything. That loop then puts the configured background and text
    // back, so the high and low colours do not outlast this call.
    setState(state, language);
    applyPicture();
    const int size = fontSizeFromIndex(currentFontIndex(), fontSet());
    const ValueHead& head = currentHead();
    Q_UNUSED(head);
    const qint32 alpha = nDisplayKind == Numeric ? numericAttr.nAlpha
        : nDisplayKind == Ascii                  ? asciiAttr.nAlpha
                                                 : dateAttr.nAlpha;
    const QString back = nDisplayKind == Numeric ? numericAttr.sValueBackColor
        : nDisplayKind == Ascii                  ? asciiAttr.sValueBackColor
                                                 : dateAttr.sValueBackColor;
    for (QGraphicsItem* child : childItems()) {
        auto* text = asText(child);
        if (!text)
            continue;
        if (bTextSaved) {
            text->setBackColor(colourFromText(back));
            if (alphaStreamed())
                text->setAlpha(alpha);
            text->setFontPixelSize(size);
            text->setText(sDisplayText);
        }
    }
    // With the flag cleared, the next setState saves the child's text afresh, including any change
    // made to it in between.
    bTextSaved = 0;
}

// Each form names its own picture in its head, but nPictureSource is one value shared by all
// three.
void DataDisplayItem::applyPicture()
{
    const QString back = nDisplayKind == Numeric ? numericAttr.sValueBackColor
        : nDisplayKind == Ascii                  ? asciiAttr.sValueBackColor
                                                 : dateAttr.sValueBackColor;
    const qint32 alpha = nDisplayKind == Numeric ? numericAttr.nAlpha
        : nDisplayKind == Ascii                  ? asciiAttr.nAlpha
                                                 : dateAttr.nAlpha;
    SetPicture(currentHead().sPicture, nPictureSource, alpha, colourFromText(back));
}

// Loads the named picture from the gallery (source 1) or the picture library (0 and 2) and swaps
// it in for the current picture child at the same place. Without a text child nothing happens,
// since that child gives a first picture its rectangle. The colour is not used.
void DataDisplayItem::SetPicture(const QString& name, int source, int alpha, const QColor&)
{
    if (!m_textChild)
        return;
    // Source 3 is only noted; a picture child already there is neither changed nor removed.
    if (source == 3) {
        nPictureSource = 3;
        return;
    }
    if (source < 0 || source > 2)
        return;
    if (!m_pictureChild)
        m_pictureChild = pictureItem();
    // A first picture has nothing to replace, so a marked rectangle over the text child stands in
    // and supplies the position and size used below.
    if (!m_pictureChild) {
        auto* holder = new QRectItem(m_textChild->sceneBoundingRect(), nullptr);
        holder->setData(ItemIds::NameKey, QString::number(ItemIds::kPictureChildMark));
        addToGroup(holder);
        m_pictureChild = holder;
    }
    const QRectF r = m_pictureChild->sceneBoundingRect();
    QGraphicsItem* made = nullptr;
    bool missing = false;
    if (source == 1) {
        // Only a file inside a gallery folder is ever opened; one this
        // installation lacks shows its stand-in.
        const QString file = ItemHost::galleryFile(name);
        made = file.isEmpty() ? nullptr : PictureChild::fromFile(file, r.size());
        if (!made)
            missing = true;
        else if (made->type() == ItemIds::SvgType)
            setSvgPicture(name, 1);
    } else {
        // The library entry's type picks the route: TPX and SVG data are both read as SVG, an
        // empty type gets the missing-picture frame, and any other type is passed to QPixmap as
        // the format name.
        const PicLibInfo info = PictureChild::libraryPicture(name);
        const QString type = info.sType.toUpper();
        if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
            made = PictureChild::svgFromBytes(info.data, r.size());
            if (made)
                setSvgPicture(name, source);
            else
                missing = true;
        } else if (type.isEmpty()) {
            made = PictureChild::missingFrame(r, alpha);
            missing = true;
        } else {
            QPixmap pixmap;
            // Undecodable image data ends the call here, with the earlier picture child, or the
            // new rectangle, still in place.
            if (!pixmap.loadFromData(info.data, type.toLatin1().constData()) || pixmap.isNull())
                return;
            auto* item = new QPixmapItem(pixmap, QSize(int(r.width()), int(r.height())));
            item->setPictureName(name);
            setSecondName(name);
            made = item;
        }
    }
    if (made) {
        PictureChild::swap(this, m_pictureChild, made, m_textChild, r.topLeft());
        m_pictureChild = made;
    }
    if (missing)
        m_pictureChild = nullptr;
}

// Acts for a gallery file only, and hands on the current form's picture name; the names kept by
// the other two forms are not passed.
void DataDisplayItem::updatePicturePaths()
{
    if (nPictureSource == 1 && ItemHost::current())
        ItemHost::followGallery(currentHead().sPicture, nPictureSource);
}

// Gives the monitor address alone, or nothing for date and time. setAddressRecords takes the same
// shape back and reads just the first record.
QList<AddrInfo> DataDisplayItem::addressRecords()
{
    if (nDisplayKind == Numeric)
        return { numericAttr.monitorAddr };
    if (nDisplayKind == Ascii)
        return { asciiAttr.monitorAddr };
    return {};
}

void DataDisplayItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (records.isEmpty() || (nDisplayKind != Numeric && nDisplayKind != Ascii))
        return;
    const AddrInfo& a = records.first();
    const bool showAddr = nDisplayKind == Numeric ? numericAttr.bShowAddr : asciiAttr.bShowAddr;
    if (nDisplayKind == Numeric) {
        numericAttr.monitorAddr = a;
        numericAttr.sMonitorAddr = a.sText;
    } else {
        asciiAttr.monitorAddr = a;
        asciiAttr.sMonitorAddr = a.sText;
    }
    // The address is the last line of the shown text, so everything after the final newline is
    // replaced: "##" over "D100" becomes "##" over "D200" when the area is D and the number 200. A
    // text of one line is replaced whole.
    if (showAddr) {
        // The text shown, placeholder included; a display read from a file
        // holds it only in its text child.
        const auto* child = asText(m_textChild);
        QString shown = sDisplayText.isEmpty() && child ? child->text() : sDisplayText;
        shown.remove(QRegularExpression(QStringLiteral("[^\n]+$")));
        setText(shown + a.sArea + a.sNumber);
    }
}

bool DataDisplayItem::macroEnabled() const
{
    if (nDisplayKind == Numeric)
        return numericAttr.bUseMacro != 0;
    return nDisplayKind == Ascii && asciiAttr.bUseMacro != 0;
}

// The name is filled in even when the macro is switched off, so the caller has to go by the result
// and not by the name. For date and time the name is left untouched.
int DataDisplayItem::scriptReference(QString& name)
{
    if (nDisplayKind != Numeric && nDisplayKind != Ascii)
        return 1;
    const bool use = nDisplayKind == Numeric ? numericAttr.bUseMacro : asciiAttr.bUseMacro;
    name = nDisplayKind == Numeric ? numericAttr.sMacroName : asciiAttr.sMacroName;
    if (!use)
        return 1;
    return MacroSource::reference(name);
}

QString DataDisplayItem::displayName() const
{
    return UiLanguage::pick("Data display", "数值显示器");
}

QStringList DataDisplayItem::variableReferences() const
{
    if (nDisplayKind == Numeric)
        return { numericAttr.sFont };
    if (nDisplayKind == Ascii)
        return { asciiAttr.sFont };
    return { dateAttr.sFont };
}

// The entries point at the address fields inside this item, so the list must not outlive it, and a
// write through an entry changes the control. Addresses are listed only while their option is in
// use; date and time adds none to the base class's list.
QVector<ItemAddressEntry> DataDisplayItem::addressList()
{
    using UiLanguage::pick;
    m_addressList = QVisableItem::addressList();
    int words = 1;
    // `words` is captured by reference: each entry takes the value it has when add runs, so it
    // must be set before the call.
    const auto add
        = [this, &words](AddrInfo& a, const QString& text, PanelWrite written = PanelWrite::None) {
              m_addressList.append(ItemAddressEntry { &a, text, 1, written, words });
          };
    // A value typed on the panel is written to the input address, or to the
    // monitor address where the input follows it (listed once, as the monitor).
    const auto monitorWritten = [](bool input, bool sameAsMonitor) {
        return input && sameAsMonitor ? PanelWrite::Input : PanelWrite::None;
    };
    if (nDisplayKind == Numeric) {
        ValueBaseAttr& n = numericAttr;
        words = ValueBaseAttr::wordsOf(quint16(n.nDataType));
        add(n.monitorAddr, pick("Data display monitoring word addr", "数值显示器监控字地址"),
            monitorWritten(n.bAllowInput, n.bInputSameAsMonitor));
        // A separate input address counts only while input is allowed and does not follow the
        // monitor address.
        if (!n.bInputSameAsMonitor && n.bAllowInput)
            add(n.inputAddr, pick("Data display input addr", "数值显示器输入地址"),
                PanelWrite::Input);
        // The limits are listed only when input is allowed and the range source is 1.
        if (n.bAllowInput && n.nInputRangeSource == 1) {
            add(n.inputMaxAddr,
                pick("Data display input max addr", "数值显示器输入范围最大值地址"));
            add(n.inputMinAddr,
                pick("Data display input min addr", "数值显示器输入范围最小值地址"));
        }
        if (n.bUseOffsetAddr)
            add(n.offsetAddr, pick("Data display offset addr", "数值显示器偏移地址"));
    } else if (nDisplayKind == Ascii) {
        ValueShowAttr& a = asciiAttr;
        words = ValueShowAttr::wordsOf(a.nCharCount, a.nCode);
        add(a.monitorAddr, pick("Data display monitoring word addr", "数值显示器监控字地址"),
            monitorWritten(a.bAllowInput, a.bInputSameAsMonitor));
        if (!a.bInputSameAsMonitor && a.bAllowInput)
            add(a.inputAddr, pick("Data display input addr", "数值显示器输入地址"),
                PanelWrite::Input);
        // The offset of a text is one word.
        words = 1;
        if (a.bUseOffsetAddr)
            add(a.offsetAddr, pick("Data display offset addr", "数值显示器偏移地址"));
    }
    return m_addressList;
}

// Unlike addressList, this takes the addresses of the numeric and ASCII forms together, in use or
// not, so those of the form not shown are included. The pointers lead into this item.
QList<AddrInfo*> DataDisplayItem::keptAddresses()
{
    QList<AddrInfo*> out = QVisableItem::keptAddresses();
    keepAddresses(out,
        { &numericAttr.monitorAddr, &numericAttr.rangeHighAddr, &numericAttr.rangeLowAddr,
            &numericAttr.inputMaxAddr, &numericAttr.inputMinAddr, &numericAttr.inputAddr,
            &numericAttr.offsetAddr, &asciiAttr.monitorAddr, &asciiAttr.addr2, &asciiAttr.inputAddr,
            &asciiAttr.offsetAddr });
    return out;
}
