/*
 * Keeps a drop-down list's settings in attr and answers from them what the designer asks of the
 * list: its addresses, its macro, its state names and its texts per language. textTable lays the
 * texts out by language and entry, and setTableText writes a single one back. buildShape draws the
 * frame, button and arrow as children of the group, and restyleShape later finds the frame and
 * arrow by the names given there, so those names must agree in both.
 */
#include "controls/dropdown/dropdownitem.h"

#include "base/uilanguage.h"
#include "controls/common/macrosource.h"
#include "controls/dropdown/dropdownvalues.h"
#include "editor/editorhost.h"
#include "items/groupcopy.h"
#include "items/itemids.h"
#include "items/qfoldlineitem.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "project/projectsettings.h"

#include <QGraphicsScene>
#include <QPainterPath>
#include <memory>

bool DropDownEntry::operator==(const DropDownEntry& o) const
{
    return nIndex == o.nIndex && sData == o.sData && sItemTexts == o.sItemTexts;
}

// An entry with no texts at all gives an empty string, since value(0) tolerates an empty list
// where at(0) would not.
QString DropDownEntry::text(int language) const
{
    return hasOwnText(language) ? sItemTexts.at(language) : sItemTexts.value(0);
}

// Only the length of the list decides: an empty string stored for a language still counts as its
// own text.
bool DropDownEntry::hasOwnText(int language) const
{
    return language >= 0 && language < sItemTexts.size();
}

// On { "A" }, setting language 2 to "C" gives { "A", "A", "C" }. The padded languages then have a
// text of their own, so a later change of the first text no longer reaches them.
void DropDownEntry::setText(int language, const QString& text)
{
    if (language < 0)
        return;
    // The languages before it keep showing what they showed.
    const QString first = sItemTexts.value(0);
    while (sItemTexts.size() <= language)
        sItemTexts.append(first);
    sItemTexts[language] = text;
}

DropDownEntry DropDownEntry::numbered(int p)
{
    DropDownEntry e;
    e.nIndex = p;
    e.sData = QString::number(p);
    // A text of the designer's until the user writes one: in the interface
    // language, as the other kinds' state texts are.
    e.sItemTexts = { UiLanguage::pick("state_", "状态") + QString::number(p) };
    return e;
}

bool DropDownStyle::operator==(const DropDownStyle& o) const
{
    return nAlign == o.nAlign && nFontSize == o.nFontSize && colorStyle == o.colorStyle;
}

// The address's word count is compared beside the address, so lists that differ in nothing but
// that count are unequal whatever AddrInfo's own comparison covers.
bool DropDownListAttr::operator==(const DropDownListAttr& o) const
{
    return nStatusCount == o.nStatusCount && bUseMacro == o.bUseMacro && sMacroName == o.sMacroName
        && entries == o.entries && styles == o.styles && colorBack == o.colorBack
        && colorText == o.colorText && nDirection == o.nDirection && nReserved == o.nReserved
        && nDataType == o.nDataType && addrWord == o.addrWord
        && addrWord.nCount == o.addrWord.nCount;
}

// True for the 32-bit types (u32, i32, BCD32 and float), whose value fills two PLC words.
bool DropDownListAttr::isDoubleWord(int dataType)
{
    return dataType == 1 || dataType == 3 || dataType == 5 || dataType == 6;
}

AddrInfo DropDownListAttr::wordAddress()
{
    AddrInfo a;
    a.setDefault(true);
    return a;
}

DropDownListItem::DropDownListItem(QGraphicsItem* parent)
    : QVisableItem(parent)
{
}

// The caller owns the copy and must expect null: a list whose children could not be copied gives
// none. Until release() the unique_ptr frees the half-made copy on the early return.
QGraphicsItem* DropDownListItem::Clone()
{
    auto copy = std::make_unique<DropDownListItem>();
    copyGroupChildren(*this, *copy);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey));
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->setSecurityProperty(m_security);
    copy->attr = attr;
    copy->m_itemId = m_itemId;
    return copy.release();
}

QList<AddrInfo> DropDownListItem::addressRecords()
{
    return { attr.addrWord };
}

// Takes back what addressRecords gave, so the list address must stay first. An empty list changes
// nothing, and further records are ignored.
void DropDownListItem::setAddressRecords(const QList<AddrInfo>& records)
{
    if (!records.isEmpty())
        attr.addrWord = records.first();
}

void DropDownListItem::setStateAndLanguage(int, int)
{
    // childItems() returns a list of its own, so removing children inside the loop does not
    // disturb the iteration.
    const auto children = childItems();
    for (QGraphicsItem* child : children) {
        if (child->type() != ItemIds::PixmapType)
            continue;
        // Leaving the group does not take the child out of the scene, so that is a separate step
        // before the delete.
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        child->hide();
        delete child;
    }
}

// The name is filled in even when the macro is switched off; the return value is then a plain 1
// and the name is not looked up.
int DropDownListItem::scriptReference(QString& name)
{
    name = attr.sMacroName;
    if (!attr.bUseMacro)
        return 1;
    return MacroSource::reference(attr.sMacroName);
}

QString DropDownListItem::displayName() const
{
    return UiLanguage::pick("Drop down list button", "下拉框");
}

// Counts by nStatusCount alone, so it can name more states than there are entries, unlike
// textTable.
QStringList DropDownListItem::stateNames() const
{
    QStringList names;
    const QString word = UiLanguage::pick("status", "状态");
    for (int i = 0; i < attr.nStatusCount; ++i)
        names << word + QString::number(i);
    return names;
}

QVector<ItemAddressEntry> DropDownListItem::addressList()
{
    using UiLanguage::pick;
    // The base fills the same cache: take the permission entries first.
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList.clear();
    // The entry points at this item's own address, so the returned list must not outlive the item.
    // The last value is the number of words written: 2 for a 32-bit type, else 1.
    m_addressList.append(
        ItemAddressEntry { &attr.addrWord, pick("Drop-down List--monitor addr", "下拉框--监视地址"),
            1, PanelWrite::Write, DropDownListAttr::isDoubleWord(attr.nDataType) ? 2 : 1 });
    for (const ItemAddressEntry& e : permissions)
        m_addressList.append(ItemAddressEntry {
            e.pAddr, pick("Drop-down List--limits addr", "下拉框--权限地址"), e.nWord, e.written });
    return m_addressList;
}

namespace {

// At least 1, also without an editor host or settings, so the first language is there to show.
int projectLanguageCount()
{
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s ? qMax(1, int(s->languageNames.size())) : 1;
}

} // namespace

ItemTextTable DropDownListItem::textTable() const
{
    ItemTextTable table;
    table.sKindName = displayName();
    table.maxBytes = DropDownValues::kMaxTextBytes;
    // A file may hold fewer entries than its count says.
    const int n = qMin(int(attr.nStatusCount), int(attr.entries.size()));
    // An entry may hold more languages than the project has, and the widest one sets the table's
    // size. With two project languages and two entries, one of them holding three texts, the table
    // has 3 x 2 = 6 rows, language by language.
    int languages = projectLanguageCount();
    for (int i = 0; i < n; ++i)
        languages = qMax(languages, int(attr.entries.at(i).sItemTexts.size()));
    for (int l = 0; l < languages; ++l) {
        for (int i = 0; i < n; ++i) {
            table.languages.append(l);
            table.states.append(i);
            table.labels.append(QString::fromUtf8("状态") + QString::number(i));
            table.texts.append(attr.entries.at(i).text(l));
        }
    }
    return table;
}

void DropDownListItem::setTableText(int language, int entry, const QString& text)
{
    if (entry < 0 || entry >= qMin(int(attr.nStatusCount), int(attr.entries.size())))
        return;
    DropDownEntry& e = attr.entries[entry];
    // The bound is this entry's own, so setText cannot pad it out to a language that neither the
    // project nor the entry has. A negative language gets past here and is ignored by setText.
    if (language >= qMax(projectLanguageCount(), int(e.sItemTexts.size())))
        return;
    e.setText(language, text);
}

void DropDownListItem::buildShape()
{
    const QColor lineColour(127, 157, 185);
    // The children cannot be selected singly; the list is handled as one group.
    auto add = [this](QGraphicsItem* child) {
        child->setFlag(QGraphicsItem::ItemIsSelectable, false);
        addToGroup(child);
    };
    const QLineF edges[]
        = { { 0, 0, 108, 0 }, { 0, 0, 0, 18 }, { 108, 0, 108, 18 }, { 0, 18, 108, 18 } };
    for (const QLineF& e : edges) {
        QPainterPath path(e.p1());
        path.lineTo(e.p2());
        auto* line = new QLineItem(path, nullptr);
        line->setLineColor(lineColour);
        add(line);
    }
    auto* frame = new QRectItem(QRectF(0, 0, 108, 18), nullptr);
    frame->setLineColor(lineColour);
    frame->setPattern(1);
    frame->setBackColor(attr.colorBack);
    frame->setZValue(1);
    frame->setName(QStringLiteral("mFrameRect"));
    add(frame);
    auto* button = new QRectItem(QRectF(84, 0, 24, 18), nullptr);
    button->setBackColor(QColor(100, 200, 200));
    button->setLineType(0);
    button->setZValue(2);
    button->setName(QStringLiteral("mBackRect"));
    add(button);
    // Opening down, the arrow runs (85,2), (96,9), (107,2) with its tip at the bottom; opening up,
    // the 2 and the 9 change places. It stays inside the button, which spans x 84 to 108, and its
    // Z value of 4 keeps it above the button's 2.
    const bool down = attr.nDirection == 0;
    QPainterPath arrow(QPointF(85, down ? 2 : 9));
    arrow.lineTo(96, down ? 9 : 2);
    arrow.lineTo(107, down ? 2 : 9);
    arrow.lineTo(85, down ? 2 : 9);
    auto* mark = new QFoldLineItem(arrow, nullptr);
    mark->setLineType(1);
    mark->setLineWidth(2);
    mark->setLineColor(Qt::black);
    mark->setZValue(4);
    mark->setName(QStringLiteral("mLine"));
    add(mark);
}

// shownDirection must be the direction the arrow has now: a second call with the same old value
// would turn it back.
void DropDownListItem::restyleShape(qint16 shownDirection)
{
    for (QGraphicsItem* child : childItems()) {
        const QString name = child->data(ItemIds::NameKey).toString();
        if (auto* frame = dynamic_cast<QRectItem*>(child);
            frame && name == QLatin1String("mFrameRect")) {
            frame->setBackColor(attr.colorBack);
        } else if (auto* mark = dynamic_cast<QFoldLineItem*>(child);
                   mark && name == QLatin1String("mLine") && shownDirection != attr.nDirection) {
            // Turned over within its own height, as the other direction
            // draws it.
            QPainterPath arrow = mark->path();
            // Taken once, before any point moves, so that all points mirror about the same middle.
            // In a band from 2 to 9, a point at 2 goes to 2 + 9 - 2 = 9 and one at 9 goes to 2.
            const QRectF band = arrow.controlPointRect();
            for (int i = 0; i < arrow.elementCount(); ++i) {
                const QPainterPath::Element e = arrow.elementAt(i);
                arrow.setElementPositionAt(i, e.x, band.top() + band.bottom() - e.y);
            }
            mark->setPath(arrow);
        }
    }
}
