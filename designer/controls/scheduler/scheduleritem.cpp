/*
 * Shows a schedule as a group of a picture or colour block and a text, and offers its addresses
 * and translatable texts to the program. setStateAndLanguage drives the display: SetPicture
 * exchanges the picture child, then setLanguage restyles the text child, both from the stored
 * tables. The translation table has two halves that must number rows alike: textTable lists the
 * texts, tableText finds the string behind a row, and setTableText lengthens the language lists
 * before using it. A library update touches the stored picture entries, not the child on show.
 */
#include "controls/scheduler/scheduleritem.h"

#include "base/uilanguage.h"
#include "controls/common/picturechild.h"
#include "editor/editorhost.h"
#include "items/controlkind.h"
#include "items/gallerypaths.h"
#include "items/groupcopy.h"
#include "items/itemhandle.h"
#include "items/itemhost.h"
#include "items/qpixmapitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/projectsettings.h"

#include <QFileInfo>
#include <QGraphicsSvgItem>
#include <QImageReader>
#include <QSvgRenderer>
#include <memory>

namespace {

// A gallery file named by a stored text: a regular file inside the gallery
// folders (or a program resource) under the size limit; else empty.
QString galleryFile(const QString& stored)
{
    // An unresolved name comes back empty, and a resource path (leading colon) is returned without
    // the disk checks. A file of exactly the size limit still passes.
    const QString file = GalleryPaths::resolve(stored);
    if (file.isEmpty() || file.startsWith(QLatin1Char(':')))
        return file;
    const QFileInfo info(file);
    return info.isFile() && info.size() <= GalleryPaths::kMaxPictureBytes ? file : QString();
}

// The picture of a state: a project picture of that name, else a gallery
// picture file; null when neither shows.
QGraphicsItem* pictureOf(const QString& stored, int kind, const QSizeF& size)
{
    if (kind == 1) {
        // A picture this installation lacks shows its stand-in.
        const QString file = ItemHost::galleryFile(stored);
        return file.isEmpty() ? nullptr : PictureChild::fromFile(file, size);
    }
    // The project picture wins over a gallery file of the same name. Library data that cannot be
    // decoded leaves the image null and so falls through to the file as well.
    QImage image;
    const PicLibInfo library = ItemHost::libraryPicture(stored);
    if (!library.data.isEmpty())
        image = QImage::fromData(library.data);
    if (image.isNull()) {
        const QString file = galleryFile(stored);
        if (!file.isEmpty())
            image = QImageReader(file).read();
    }
    if (image.isNull())
        return nullptr;
    // Each side is rounded but kept at 1 or more, because scaling to a zero side gives a null
    // pixmap: 0.3 by 40.6 becomes 1 by 41. The picture is stretched to fill the place, without
    // keeping its proportions.
    const QSize whole(qMax(1, qRound(size.width())), qMax(1, qRound(size.height())));
    return new QPixmapItem(QPixmap::fromImage(image).scaled(whole), whole);
}

ControlKind schedulerKind()
{
    ControlKind kind;
    kind.code = ItemIds::KindScheduler;
    kind.englishName = "Schedule";
    kind.chineseName = "时间表";
    kind.create = [] { return new SchedulerItem; };
    kind.afterProjectLoad = AfterLoad::Zero;
    kind.afterLibraryLoad = AfterLoad::Zero;
    kind.retranslatePictures = [](QGraphicsItem* item) {
        if (auto* scheduler = dynamic_cast<SchedulerItem*>(item))
            scheduler->updateLibraryPictures();
    };
    return kind;
}

// The initialiser makes the call at program start; the value itself is not read here.
const bool registered = ControlKinds::add(schedulerKind());

} // namespace

QString SchedulerItem::displayName() const
{
    return UiLanguage::pick("Schedule", "时间表");
}

void SchedulerItem::setLanguage(int language)
{
    auto* text = dynamic_cast<QSimpleTextItem*>(textItem());
    // An index outside the stored texts leaves the child with its present text and style.
    if (!text || language < 0 || nCurrentState < 0 || nCurrentState >= stateTexts.size()
        || language >= stateTexts.at(nCurrentState).size())
        return;
    const LanguageText& t = stateTexts.at(nCurrentState).at(language);
    text->setText(t.text);
    text->setFontColor(t.textColor);
    text->setFontPixelSize(t.fontSize);
    text->setFontFamily(t.fontFamily);
    text->setBold(t.bold());
    text->setUnderline(t.underline());
    text->setItalic(t.italic());
}

void SchedulerItem::setStateAndLanguage(int state, int language)
{
    // The checks come before any change, so a refused call leaves state, picture and text alone.
    // Only state 0 is accepted.
    if (state != 0 || !pictureItem() || language < 0 || statePictures.isEmpty()
        || stateTexts.isEmpty() || language >= stateTexts.at(0).size())
        return;
    // Set before setLanguage runs, which picks its row by nCurrentState.
    nCurrentState = 0;
    const SchedulePicture& p = statePictures.at(0);
    SetPicture(p.sPicture, p.nPictureKind, p.nAlpha, p.fillColor);
    setLanguage(language);
}

// Kinds 0, 1 and 2 name a picture; any other kind gives a block in the colour and alpha passed.
// The text child is required: it supplies the place when there is no picture yet and is handed to
// the swap.
void SchedulerItem::SetPicture(const QString& name, int kind, int alpha, const QColor& colour)
{
    QGraphicsItem* text = textItem();
    if (!text)
        return;
    QGraphicsItem* old = pictureItem();
    // Without a picture child, a frame over the text's rectangle stands in, so that the swap has
    // an old child to replace and a place to take over.
    if (!old) {
        auto* frame = new QRectItem(text->sceneBoundingRect(), nullptr);
        PictureChild::mark(frame);
        addToGroup(frame);
        old = frame;
    }
    // In scene terms, as the new child is put in place: the scheduler
    // itself need not stand at the origin.
    const QRectF place = old->sceneBoundingRect();
    QGraphicsItem* made = nullptr;
    if (kind == 0 || kind == 1 || kind == 2) {
        made = pictureOf(name, kind, place.size());
        // A drawn SVG is rebuilt from its name when the item is read again.
        if (made && made->type() == ItemIds::SvgType)
            setSvgPicture(name, kind);
        // The entry stays as stored: the file may come back. The frame
        // covers the place itself, not half a unit inside it, so that showing
        // it again (every open and language change) keeps the place.
        if (!made) {
            // The frame starts at its own origin and the swap receives the position: for a place
            // of 100 by 40 at (30, 20) the frame is (0, 0, 100, 40) and (30, 20) goes along
            // separately.
            const QRectF frame(QPointF(0, 0), place.size());
            made = PictureChild::missingFrame(frame, 255);
            if (auto* rect = dynamic_cast<QRectItem*>(made))
                rect->setRect(frame);
        }
    } else {
        auto* block = new QRectItem(QRectF(QPointF(0, 0), place.size()), nullptr);
        block->setBackColor(colour);
        block->setAlpha(alpha);
        block->setLineType(alpha != 0 ? 1 : 2);
        block->setLineColor(Qt::black);
        made = block;
    }
    PictureChild::swap(this, old, made, text, place.topLeft());
}

// Returns the font families of the stored texts, skipping entries with no family or no text. A
// family used by two texts is listed twice.
QStringList SchedulerItem::variableReferences() const
{
    QStringList families;
    for (const auto& state : stateTexts)
        for (const LanguageText& t : state)
            if (!t.fontFamily.isEmpty() && !t.text.isEmpty())
                families << t.fontFamily;
    return families;
}

QVector<ItemAddressEntry> SchedulerItem::addressList()
{
    QVector<ItemAddressEntry> list;
    const QString label = UiLanguage::pick("Schedule--operation addr", "时间表--操作地址");
    for (ScheduleCommand& c : commands) {
        ItemAddressEntry e;
        // The entry points into the commands list itself. Adding or removing commands can move the
        // elements, so the list must be fetched again afterwards.
        e.pAddr = &c.operatedAddress;
        e.sText = label;
        e.nWord = c.nOperationKind != 0 ? 1 : 0;
        list << e;
    }
    m_addressList = list;
    return list;
}

// The project's languages: a language added since the scheduler was stored
// gets its rows. Without a project, the languages the scheduler holds.
int SchedulerItem::languageCount() const
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    if (s && !s->languageNames.isEmpty())
        return int(s->languageNames.size());
    // The longest list decides: two state texts and a command with three units give 3. With
    // nothing stored the result is still 1, so the table keeps its text row.
    int n = stateTexts.isEmpty() ? 0 : int(stateTexts.at(0).size());
    for (const ScheduleCommand& c : commands) {
        n = qMax(n, qMax(int(c.descriptions.size()), int(c.units.size())));
        for (const ScheduleOperation& o : c.operations)
            n = qMax(n, int(o.opDescriptions.size()));
    }
    return qMax(1, n);
}

ItemTextTable SchedulerItem::textTable() const
{
    m_table = ItemTextTable();
    m_table.sKindName = displayName();
    // A list shorter than the language count yields empty text, which keeps the row in place
    // instead of shifting the ones after it.
    const auto at
        = [](const auto& list, int i) { return i < list.size() ? list.at(i) : QString(); };
    for (int language = 0; language < languageCount(); ++language) {
        // Rows restart at 0 for each language. Row 0 is the text, then each command takes a
        // description, a unit and one row per operation. Commands with one and two operations take
        // rows 1 to 3 and 4 to 7.
        int row = 0;
        const auto add = [&](const QString& label, const QString& text) {
            m_table.languages << language;
            m_table.states << row++;
            m_table.labels << label;
            m_table.texts << text;
        };
        const bool hasText = !stateTexts.isEmpty() && language < stateTexts.at(0).size();
        add(QStringLiteral("文本"), hasText ? stateTexts.at(0).at(language).text : QString());
        for (int h = 0; h < commands.size(); ++h) {
            const ScheduleCommand& c = commands.at(h);
            const QString head = QStringLiteral("命令:%1").arg(h);
            add(head + QStringLiteral("描述"), at(c.descriptions, language));
            add(head + QStringLiteral("单位"), at(c.units, language));
            for (const ScheduleOperation& o : c.operations)
                add(head + QStringLiteral("操作描述"), at(o.opDescriptions, language));
        }
    }
    return m_table;
}

// Counts through the rows in textTable's order; a change to one needs the same change in the
// other. With one operation in the first command, row 5 is the second command's unit. The language
// is used as an index unchecked, so the lists must be long enough, which setTableText sees to. An
// unknown row gives null.
QString* SchedulerItem::tableText(int language, int row)
{
    if (row == 0)
        return stateTexts.isEmpty() ? nullptr : &stateTexts[0][language].text;
    int next = 1;
    for (ScheduleCommand& c : commands) {
        if (row == next++)
            return &c.descriptions[language];
        if (row == next++)
            return &c.units[language];
        for (ScheduleOperation& o : c.operations)
            if (row == next++)
                return &o.opDescriptions[language];
    }
    return nullptr;
}

void SchedulerItem::setTableText(int language, int row, const QString& text)
{
    const int languages = languageCount();
    if (language < 0 || language >= languages || row < 0)
        return;
    // Lengthens the lists for all rows, not just the one being set, since tableText indexes them
    // directly. Only state 0 is extended, the one the table shows.
    if (!stateTexts.isEmpty())
        while (stateTexts[0].size() < languages)
            stateTexts[0].append(LanguageText());
    for (ScheduleCommand& c : commands) {
        while (c.descriptions.size() < languages)
            c.descriptions.append(QString());
        while (c.units.size() < languages)
            c.units.append(QString());
        for (ScheduleOperation& o : c.operations)
            while (o.opDescriptions.size() < languages)
                o.opDescriptions.append(QString());
    }
    // A row past the end, or row 0 without a state, is ignored.
    if (QString* cell = tableText(language, row))
        *cell = text;
}

void SchedulerItem::updateLibraryPictures()
{
    for (SchedulePicture& p : statePictures)
        if (p.nPictureKind == 1)
            ItemHost::followGallery(p.sPicture, p.nPictureKind);
}

QGraphicsItem* SchedulerItem::Clone()
{
    auto copy = std::make_unique<SchedulerItem>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setSecurityProperty(m_security);
    copy->stateTexts = stateTexts;
    copy->statePictures = statePictures;
    // m_addressList is not copied along: its pointers lead into this item's commands. The copy
    // makes its own through addressList.
    copy->commands = commands;
    copy->nSchedulerParam = nSchedulerParam;
    copy->nCurrentState = nCurrentState;
    copy->m_itemId = m_itemId;
    if (copy->childItems().isEmpty())
        return nullptr;
    return copy.release();
}
