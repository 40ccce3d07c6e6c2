/*
 * Renders one chosen state in one language into two children of the group, a picture item and a
 * text item, from records kept per state. setStateAndLanguage() first runs setState(), which
 * replaces the picture through SetPicture() and gives the text item its style with no words, and
 * then setLanguage(), which fills the words in. stateIndex and shownLanguage remember what was
 * chosen, and calls with indexes outside the records are ignored. The stream methods carry only
 * the picture records, resolving each name as it is read.
 */
#include "controls/common/statedcontrol.h"

#include "controls/common/picturechild.h"
#include "items/controlrecord.h"
#include "items/groupcopy.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "items/streamguard.h"

#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QPixmap>
#include <QSvgRenderer>
#include <memory>

const QString StatedControl::kOffPicture = QStringLiteral(":/btn/images/switch_OFF.tpx");
const QString StatedControl::kOnPicture = QStringLiteral(":/btn/images/switch_ON.tpx");

namespace {

using PictureChild::fitTo;
using PictureChild::libraryPicture;
using PictureChild::missingFrame;

} // namespace

// The order in the list matters: siblings of equal z value stack in the order they are added, so
// the picture lies over the background and the text over both. Both child pointers are set at the
// end because SetPicture() does nothing without a text child and takes its slot from the picture
// child.
void StatedControl::createDefaultAppearance(const QString& picture, const QString& text)
{
    auto* back = new QRectItem(QRectF(0, 0, 100, 100), nullptr);
    back->setBackColor(QColor(192, 192, 192, 255));
    back->setLineType(0);
    back->setAlpha(0);
    auto* svg = new QGraphicsSvgItem(ItemHost::galleryFile(picture));
    fitTo(svg, QSizeF(100, 100));
    setSvgPicture(picture, 1);
    auto* label = new QSimpleTextItem(QRectF(0, 0, 100, 100), text, nullptr);
    label->setFitSize(false);
    for (QGraphicsItem* child : { static_cast<QGraphicsItem*>(back),
             static_cast<QGraphicsItem*>(svg), static_cast<QGraphicsItem*>(label) }) {
        addToGroup(child);
        child->setFlag(ItemIsSelectable, false);
    }
    m_pictureChild = svg;
    m_textChild = label;
}

// The new item is built completely before the old one is exchanged. Data that cannot be decoded
// therefore ends in an early return that leaves the present picture child in place.
void StatedControl::SetPicture(const QString& name, int source, int alpha, const QColor& colour)
{
    if (!m_textChild)
        return;
    // Without a picture child there is no slot to fill, so a holder of the text's size is added
    // first; it gives the code below a rectangle and an item to exchange.
    if (!m_pictureChild) {
        auto* holder = new QRectItem(m_textChild->sceneBoundingRect(), nullptr);
        PictureChild::mark(holder);
        addToGroup(holder);
        m_pictureChild = holder;
    }
    QRectF r = m_pictureChild->sceneBoundingRect();
    // A plain look sits half a pixel inside its slot so that its outline
    // stays within; its slot is the whole pixels around it, or each change
    // of state would shrink the look by a pixel.
    if (dynamic_cast<QRectItem*>(m_pictureChild))
        r = r.toAlignedRect();
    // A library picture has no size to be scaled to in an empty slot, so it takes the text's
    // rectangle. Both sides must be 0; a slot flat in one direction only is kept.
    if ((source == 0 || source == 2) && r.width() == 0 && r.height() == 0)
        r = m_textChild->sceneBoundingRect();
    QGraphicsItem* made = nullptr;
    if (source == 0 || source == 2) {
        const PicLibInfo info = libraryPicture(name);
        const QString type = info.sType.toUpper();
        if (type == QLatin1String("TPX") || type == QLatin1String("SVG")) {
            made = PictureChild::svgFromBytes(info.data, r.size());
            if (!made)
                return;
            // An empty type means the library has no picture of that name, the same test
            // pictureMissing() uses. A GIF gets the frame as well.
            setSvgPicture(name, source);
        } else if (type.isEmpty() || type == QLatin1String("GIF")) {
            made = missingFrame(r, alpha);
        } else {
            QPixmap pixmap;
            if (!pixmap.loadFromData(info.data, type.toLatin1().constData()) || pixmap.isNull())
                return;
            // The slot size is cut to whole pixels, so 99.5 becomes 99.
            auto* pixmapItem = new QPixmapItem(pixmap, QSize(int(r.width()), int(r.height())));
            pixmapItem->setPictureName(name);
            setSecondName(name);
            made = pixmapItem;
        }
    } else if (source == 1) {
        // A picture this installation lacks shows its stand-in.
        const QString file = ItemHost::galleryFile(name);
        if (file.isEmpty()) {
            made = missingFrame(r, alpha);
        } else {
            made = PictureChild::fromFile(file, r.size());
            if (!made)
                return;
            // A gallery file may yield different kinds of item; the SVG name is recorded only when
            // an SVG item came out.
            if (made->type() == ItemIds::SvgType)
                setSvgPicture(name, 1);
        }
    } else {
        // Every source other than 0, 1 and 2 comes here. In a slot 100 wide the rectangle runs
        // from 0.5 to 99.5, and rounding outward at the next call gives 0 to 100 again.
        auto* plain = new QRectItem(QRectF(0.5, 0.5, r.width() - 1, r.height() - 1), nullptr);
        plain->setBackColor(colour);
        plain->setAlpha(alpha);
        if (alpha == 0) {
            plain->setPattern(0);
            plain->setLineType(0);
        } else {
            plain->setLineType(1);
        }
        made = plain;
    }
    PictureChild::swap(this, m_pictureChild, made, m_textChild, r.topLeft());
    // The next call reads its slot from this pointer, so it has to follow the exchange.
    m_pictureChild = made;
}

// With withText false the item takes the whole style of the entry but shows an empty string;
// setState() relies on this until the language is applied.
void StatedControl::applyText(const LanguageText& entry, bool withText)
{
    auto* text = dynamic_cast<QSimpleTextItem*>(m_textChild);
    if (!text)
        return;
    text->setText(withText ? entry.text : QString());
    text->setFontColor(entry.textColor);
    text->setFontPixelSize(entry.fontSize);
    text->setFontFamily(entry.fontFamily);
    text->setBold(entry.bold());
    text->setUnderline(entry.underline());
    text->setItalic(entry.italic());
    // Maps the stored alignment index 0, 1, 2 to the text item's codes 5, 4, 6; any other index
    // falls back to 5. For example, styleBits 17 is bold with index 1 and gives code 4.
    static const int codes[] = { 5, 4, 6 };
    const int a = entry.alignmentIndex();
    text->setAlignment(a >= 0 && a < 3 ? codes[a] : 5);
}

// Checks the state against both stateCount() and the text list, since the two can differ in
// length. A rejected call leaves shownLanguage and the text as they were.
void StatedControl::setLanguage(int language)
{
    if (!dynamic_cast<QSimpleTextItem*>(m_textChild) || language < 0 || stateIndex < 0
        || stateIndex >= stateCount() || stateIndex >= stateTexts.size()
        || language >= stateTexts.at(stateIndex).size())
        return;
    shownLanguage = language;
    applyText(stateTexts.at(stateIndex).at(language), true);
}

// Unlike setLanguage(), this leaves shownLanguage alone, so trying a style does not change the
// language reported as shown.
void StatedControl::applyTextStyle(int language)
{
    if (!dynamic_cast<QSimpleTextItem*>(m_textChild) || language < 0 || stateIndex < 0
        || stateIndex >= stateTexts.size() || language >= stateTexts.at(stateIndex).size())
        return;
    applyText(stateTexts.at(stateIndex).at(language), false);
}

// All checks come before the first assignment, so a rejected call keeps the old index and look.
// After an accepted call the text is blank until setLanguage() runs.
void StatedControl::setState(int state, int language)
{
    if (state < 0 || state >= stateNames().size() || !m_pictureChild || language < 0
        || state >= statePictures.size() || state >= stateTexts.size()
        || language >= stateTexts.at(state).size())
        return;
    stateIndex = state;
    const StatePicture& p = statePictures.at(state);
    SetPicture(p.pictureName, p.source, p.alpha, p.backColor);
    applyTextStyle(language);
}

// The order is fixed: setLanguage() reads the stateIndex that setState() stores, and the reverse
// order would leave the text blanked.
void StatedControl::setStateAndLanguage(int state, int language)
{
    setState(state, language);
    setLanguage(language);
}

void StatedControl::showAsBefore()
{
    // The remembered index must fit the names, the pictures and the texts alike. With stateIndex 3
    // and two states left, state 0 is shown; the language falls back in the same way when that
    // state has too few entries.
    const int state = stateIndex >= 0 && stateIndex < stateNames().size()
            && stateIndex < statePictures.size() && stateIndex < stateTexts.size()
        ? stateIndex
        : 0;
    const int language = state < stateTexts.size() && shownLanguage < stateTexts.at(state).size()
        ? shownLanguage
        : 0;
    setStateAndLanguage(state, language);
}

int StatedControl::currentState() const
{
    // Without a monitor the control reports state 0, whichever state is being displayed.
    return stateMonitor.monitorMode != 0 ? stateIndex : 0;
}

// Entries without text contribute no font. A family is listed once for each entry that uses it, so
// the result can hold duplicates.
QStringList StatedControl::variableReferences() const
{
    QStringList families;
    for (const auto& state : stateTexts) {
        for (const LanguageText& t : state) {
            if (!t.fontFamily.isEmpty() && !t.text.isEmpty())
                families.append(t.fontFamily);
        }
    }
    return families;
}

// Only the records are updated here; the picture child changes at the next SetPicture().
void StatedControl::retranslatePictures()
{
    for (StatePicture& p : statePictures) {
        if (p.source == 1)
            ItemHost::followGallery(p.pictureName, p.source);
    }
}

void StatedControl::setLanguageCount(int count)
{
    for (auto& state : stateTexts) {
        // An empty state has no first entry to copy, so it stays empty.
        if (state.isEmpty())
            continue;
        while (state.size() < count)
            state.append(state.first());
    }
}

// The added entries are defaults with empty text, whereas setLanguageCount() repeats the state's
// first entry.
void StatedControl::resizeLanguageTexts(int states, int languages)
{
    StateRecords::padLanguages(stateTexts, states, languages);
}

bool StatedControl::pictureMissing(const StatePicture& picture)
{
    if (picture.source == 1)
        return ItemHost::galleryFile(picture.pictureName).isEmpty();
    // Library pictures can be looked up only with a current host; without one they are not
    // reported as missing. Source 3 has no picture that could be missing.
    if (picture.source == 0 || picture.source == 2)
        return ItemHost::current() && libraryPicture(picture.pictureName).sType.isEmpty();
    return false;
}

bool StatedControl::checkPictures(
    const ControlCompileInput& in, const char* en, const char* zh) const
{
    bool ok = true;
    // The loop goes on after an error so that one compile names each missing picture; the number
    // put into the message counts from 0.
    for (int i = 0; i < qMin(stateCount(), int(statePictures.size())); ++i) {
        if (pictureMissing(statePictures.at(i))) {
            in.error(in.tr(en, zh).arg(i));
            ok = false;
        }
    }
    return ok;
}

void StatedControl::resolveStoredPicture(StatePicture& picture, bool byPath)
{
    ItemHost* host = ItemHost::current();
    // The byPath branch comes first because it applies whatever source the record holds. Otherwise
    // sources 2 and 3 pass through unchanged.
    if (byPath) {
        ItemHost::takeOldPicture(picture.pictureName, picture.source);
    } else if (picture.source == 1) {
        ItemHost::followGallery(picture.pictureName, picture.source);
    } else if (picture.source == 0) {
        picture.pictureName = ItemHost::pastedName(picture.pictureName);
        // While a paste is loading, the name is still mapped but not counted as used here.
        if (host && !host->pasteLoading())
            host->addPictureReference(picture.pictureName);
    }
}

void StatedControl::scaleStateFonts(double scale)
{
    for (auto& state : stateTexts)
        for (LanguageText& t : state)
            t.fontSize = qBound(1, int(t.fontSize / scale), 128);
}

void StatedControl::writeStatePictures(QDataStream& s) const
{
    s << qint32(statePictures.size());
    for (const StatePicture& p : statePictures)
        StateRecords::writePicture(s, p);
    // Adds nothing to the stream; it only fills the host's collection, and only while the host is
    // collecting.
    collectPictures();
}

// The count is checked against kMaxStates before the vector is resized. On false the vector keeps
// its new length with only part of the records filled in.
bool StatedControl::readStatePictures(QDataStream& s, bool byPath)
{
    qint32 pictures = 0;
    if (!StreamGuard::readCount(s, pictures, StateRecords::kMaxStates))
        return false;
    statePictures.resize(pictures);
    for (StatePicture& p : statePictures) {
        if (!StateRecords::readPictureHead(s, p))
            return false;
        resolveStoredPicture(p, byPath);
        if (!StateRecords::readPictureTail(s, p))
            return false;
    }
    return true;
}

void StatedControl::collectPictures() const
{
    ItemHost* host = ItemHost::current();
    if (!host || !host->collectPictures())
        return;
    const QMap<QString, PictureResource>& uses = host->pictureUses();
    for (const StatePicture& p : statePictures) {
        // Gallery pictures and plain colours are skipped, and a picture shared by several states
        // is entered once.
        if (p.source != 0 || p.pictureName.isEmpty()
            || host->collectedPictures().contains(p.pictureName))
            continue;
        // Only pictures the project holds: a lookup must not add an empty use.
        const auto use = uses.constFind(p.pictureName);
        if (use != uses.constEnd())
            host->collectedPictures().insert(p.pictureName, use->info);
    }
}

// The children are copied first so that the last two lines can look up the copy's own picture and
// text items. Assigning this control's pointers instead would make the copy work on the children
// of its source.
void StatedControl::copyStateTo(StatedControl& copy) const
{
    copyGroupChildren(*this, copy);
    copy.setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy.setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy.m_itemId = m_itemId;
    copy.setSecurityProperty(m_security);
    copy.useMacro = useMacro;
    copy.button3D = button3D;
    copy.macroName = macroName;
    copy.macroEntry = macroEntry;
    copy.stateIndex = stateIndex;
    copy.shownLanguage = shownLanguage;
    copy.stateTexts = stateTexts;
    copy.statePictures = statePictures;
    copy.stateMonitor = stateMonitor;
    copy.m_pictureChild = copy.pictureItem();
    copy.m_textChild = copy.textItem();
}
