/*
 * Stages the keyboards of a file and turns the chosen ones into new scenes that fit the project.
 * read() fills m_contents, which the members taking indexes then work on; refusal() checks a
 * choice without changing anything, and build() runs that check again before it makes a scene. For
 * an accepted index, importWidth() picks the width, fitted() copies, scales and names the items,
 * and build() sets the number. The staged scenes remain this object's own until the next read() or
 * its destruction, while the built ones go to the caller.
 */
#include "editor/keyboardimport.h"

#include "base/uilanguage.h"
#include "editor/commandsupport.h"
#include "editor/editorhost.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "items/qlinecircleitem.h"
#include "items/qrectitem.h"

#include <QCollator>
#include <QDir>
#include <QFile>
#include <QSet>
#include <algorithm>
#include <cmath>

using UiLanguage::pick;

namespace {

// Numbers start at 0, so there is room for 200 keyboards.
constexpr int kMaxKeyboardNumber = 199;

// Types other than 3 to 6 have no entry in the model and take the fixed size, so for them
// targetWidth() gives 320 in orientations 1 and 3, and 290 in 2 and 4.
QSize sizeEntry(const PanelModelInfo& model, int keyboardType)
{
    switch (keyboardType) {
    case 3:
        return model.NumberSize;
    case 4:
        return model.HexSize;
    case 5:
        return model.AsciiSize;
    case 6:
        return model.AsciiSSize;
    default:
        return QSize(320, 290);
    }
}

// The attributes a keyboard brings along; its size, number and the
// window and page-turn settings of a screen are the project's to give.
void takeOverAttributes(ZudDrawScene* to, const ZudDrawScene& from)
{
    to->m_backColor = from.m_backColor;
    to->m_foreColor = from.m_foreColor;
    to->m_backMode = from.m_backMode;
    to->m_backStyle = from.m_backStyle;
    to->m_backPicture = from.m_backPicture;
    to->m_backPictureSource = from.m_backPictureSource;
    to->m_keyboardType = from.m_keyboardType;
    to->m_sceneKind = SceneListRules::Keyboard;
    to->m_name = from.m_name;
    // This is still the number from the file; build() replaces it with a free one of the project.
    to->m_number = from.m_number;
    to->m_reservedFlag = from.m_reservedFlag;
    to->m_scripts = from.m_scripts;
    to->m_closeButton = from.m_closeButton;
    to->m_slideEnabled = from.m_slideEnabled;
    to->m_slideDistance = from.m_slideDistance;
    to->m_reservedInt1 = from.m_reservedInt1;
    to->m_displayMode = from.m_displayMode;
    to->setBackgroundBrush(from.backgroundBrush());
}

// Resizes an item by 1/f, with line-end marks and rectangle pens that
// would widen its outline left out while it is measured.
void resizeItem(QGraphicsItem* item, double f)
{
    int endMark = 0;
    // A pen width of 1 also means that there is nothing to restore at the end.
    int penWidth = 1;
    auto* line = dynamic_cast<QLineCircleItem*>(item);
    auto* rect = dynamic_cast<QRectItem*>(item);
    if (line) {
        endMark = line->endType();
        line->setEndType(0);
    }
    if (rect && rect->lineWidth() != 1) {
        penWidth = rect->lineWidth();
        rect->setLineWidth(1);
    }
    // With f = 2 an item 100 wide becomes 50 wide. The height is measured only after the width is
    // set, so it includes whatever that call did to the outline.
    CommandSupport::setItemWidth(item, item->sceneBoundingRect().width() / f);
    CommandSupport::setItemHeight(item, item->sceneBoundingRect().height() / f);
    if (line && endMark != 0)
        line->setEndType(endMark);
    // The pen returns at its old width, not divided by f; the line-end mark is likewise put back
    // as it was.
    if (rect && penWidth != 1)
        rect->setLineWidth(penWidth);
}

// The members of a user group, nested user groups opened in place, in
// child order.
void collectLeaves(QGraphicsItem* group, QList<QGraphicsItem*>& leaves)
{
    const auto children = group->childItems();
    for (QGraphicsItem* child : children) {
        if (ItemIds::isUserGroup(child))
            collectLeaves(child, leaves);
        else
            leaves.append(child);
    }
}

// One user group of all leaves of `group`, each where it stood in the
// scene; `group` and its nested shells are deleted.
QGraphicsItem* flattenedGroup(QGraphicsItem* group)
{
    QList<QGraphicsItem*> leaves;
    collectLeaves(group, leaves);
    auto* flat = new QItemGroup;
    flat->setData(ItemIds::CodeKey, int(ItemIds::RoleUserGroup));
    for (QGraphicsItem* leaf : std::as_const(leaves))
        flat->addToGroup(leaf);
    // The leaves must have moved to the new group by now, because deleting a graphics item deletes
    // its children too.
    delete group;
    return flat;
}

QString itemName(const QGraphicsItem* item)
{
    // value() gives an empty string for a missing or short list, so an item without attributes
    // counts as unnamed.
    const QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
    return attrs.value(ItemIds::kUniqueNameIndex);
}

} // namespace

// Names of the project are unique across its scenes; a keyboard still being
// built is in none of them, so the names it has given are kept here too.
class KeyboardImport::Names
{
public:
    Names()
    {
        if (!editorHost())
            return;
        for (const ZudDrawScene* scene : std::as_const(editorHost()->scenes())) {
            const auto all = scene ? scene->items() : QList<QGraphicsItem*>();
            // items() also lists the children of groups, so names inside groups are taken as well.
            for (const QGraphicsItem* item : all)
                m_taken.insert(itemName(item));
        }
    }

    void name(ZudDrawScene* keyboard, QGraphicsItem* item)
    {
        // The group itself gets no name here; only its members do, at whatever depth.
        if (ItemIds::isUserGroup(item)) {
            const auto members = item->childItems();
            for (QGraphicsItem* member : members)
                name(keyboard, member);
            return;
        }
        // Read before ensureUniqueItemName() can change it, because the prefix below comes from
        // the name the item had in the file.
        const QString old = itemName(item);
        keyboard->ensureUniqueItemName(item);
        QStringList attrs = item->data(ItemIds::AttributesKey).toStringList();
        QString given = attrs.value(ItemIds::kUniqueNameIndex);
        // Unnamed items stay out of m_given, or the second one would look like a clash.
        if (given.isEmpty())
            return;
        // The last four characters of the old name are taken as its number: "Key_0007" gives the
        // prefix "Key_", and "Key_0000", "Key_0001" and so on are tried. A name shorter than four
        // characters becomes the prefix whole.
        if (m_given.contains(given)) {
            // The project's next free number is one this import has used.
            const QString prefix = old.size() < 4 ? old : old.left(old.size() - 4);
            for (int n = 0; m_given.contains(given) || m_taken.contains(given); ++n)
                given = prefix + QString::number(n).rightJustified(4, QLatin1Char('0'));
            attrs[ItemIds::kUniqueNameIndex] = given;
            item->setData(ItemIds::AttributesKey, attrs);
        }
        m_given.insert(given);
    }

private:
    // A snapshot of the project's names from construction; it is consulted only when a replacement
    // name is searched.
    QSet<QString> m_taken;
    // Names handed out through this object, over all keyboards it is used for.
    QSet<QString> m_given;
};

KeyboardImport::~KeyboardImport()
{
    qDeleteAll(m_contents.keyboards);
}

QStringList KeyboardImport::files(const QString& folder)
{
    QStringList names
        = QDir(folder).entryList(QStringList(QStringLiteral("*.dat")), QDir::Files, QDir::NoSort);
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // The comparison is by character code, so in this descending order "b.dat" comes before
        // "a.dat", and both come before "B.dat".
        return QString::compare(a, b, Qt::CaseSensitive) > 0;
    });
    return names;
}

QString KeyboardImport::listedName(const QString& fileName)
{
    return fileName.section(QLatin1Char('.'), 0, 0);
}

KeyboardImport::ReadResult KeyboardImport::read(
    const QString& file, int formatVersion, QString* error)
{
    // Pointers obtained from keyboards() before this call are dead from here on, even if the new
    // file turns out to be missing or refused.
    qDeleteAll(m_contents.keyboards);
    m_contents = KeyboardFile::Contents();
    QFile in(file);
    if (!in.exists())
        return ReadResult::NoFile;
    // Checked before readAll() brings the whole file into memory.
    if (in.size() > KeyboardFile::kMaxFileBytes) {
        if (error)
            *error = pick("The keyboard file is too large.", "键盘文件过大。");
        return ReadResult::Damaged;
    }
    if (!in.open(QIODevice::ReadOnly)) {
        if (error)
            *error = in.errorString();
        return ReadResult::CannotOpen;
    }
    KeyboardFile::Refusal why = KeyboardFile::Refusal::None;
    // A failed decode() leaves m_contents empty, so the index checks elsewhere then reject every
    // index.
    if (!KeyboardFile::decode(in.readAll(), formatVersion, &m_contents, error, &why))
        return why == KeyboardFile::Refusal::Newer ? ReadResult::Newer : ReadResult::Damaged;
    return ReadResult::Read;
}

QStringList KeyboardImport::scriptTexts(int index) const
{
    QStringList texts;
    if (index < 0 || index >= m_contents.keyboards.size())
        return texts;
    for (const ScreenScript& script : std::as_const(m_contents.keyboards.at(index)->m_scripts))
        texts << QStringLiteral("%1 (%2)").arg(script.scriptName, script.entryName);
    return texts;
}

QStringList KeyboardImport::missingMacros(const QList<int>& ticked, const Project& project) const
{
    QStringList missing;
    for (int index : ticked) {
        if (index < 0 || index >= m_contents.keyboards.size())
            continue;
        for (const ScreenScript& script :
            std::as_const(m_contents.keyboards.at(index)->m_scripts)) {
            // Without a macroExists function every script counts as missing.
            const bool exists = project.macroExists && project.macroExists(script.scriptName);
            if (!exists && !missing.contains(script.scriptName))
                missing << script.scriptName;
        }
    }
    return missing;
}

KeyboardImport::Refusal KeyboardImport::refusal(
    const QList<int>& ticked, const Project& project) const
{
    const QStringList projectNames = SceneListRules::allNames(project.scenes);
    QStringList chosen;
    for (int index : ticked) {
        if (index < 0 || index >= m_contents.keyboards.size())
            continue;
        const QString name = m_contents.keyboards.at(index)->m_name;
        // The tree text and every reference split at the first ":".
        if (name.contains(QLatin1Char(':')))
            return { QStringLiteral("PanelWeft"),
                name
                    + pick(" : a keyboard name cannot contain \":\"", " ：键盘名称不能包含\":\"") };
        // `chosen` catches two ticked keyboards of the same name, and also an index that is ticked
        // twice.
        if (projectNames.contains(name) || chosen.contains(name))
            return { QStringLiteral("PanelWeft"), name + pick(" already exist ", " 已存在 ") };
        chosen << name;
    }
    if (project.scenes.size() + chosen.size() > SceneListRules::kMaxScenes)
        return { pick("Custom Keyboard", "自定义键盘"),
            SceneListRules::sceneLimitMessage(bEnglishUi != 0) };
    // freeNumbers() returns a shorter list when the range runs out, which is the sign of failure
    // here.
    if (freeNumbers(project.keyboardNodes, chosen.size()).size() < chosen.size())
        return { pick("Custom Keyboard", "自定义键盘"),
            pick("No free keyboard number is left.", "没有可用的键盘编号。") };
    for (int index : ticked) {
        if (index < 0 || index >= m_contents.keyboards.size())
            continue;
        const ZudDrawScene* keyboard = m_contents.keyboards.at(index);
        // Every item is divided by the keyboard's size.
        if (keyboard->sceneRect().width() < 1 || keyboard->sceneRect().height() < 1)
            return { QStringLiteral("PanelWeft"),
                keyboard->m_name
                    + pick(": the keyboard in the file has no size.", "：文件中的键盘没有尺寸。") };
    }
    return {};
}

QVector<ZudDrawScene*> KeyboardImport::build(
    const QList<int>& ticked, const Project& project, bool keepScripts)
{
    QVector<ZudDrawScene*> added;
    // One bad keyboard refuses the whole choice, so no part of it is built and no picture enters
    // the project.
    if (!refusal(ticked, project).text.isEmpty())
        return added;
    // Indexes out of range are counted too, so the list can be longer than needed but, after the
    // check above, not too short. With 0 and 2 in use, two keyboards get 1 and 3.
    const QList<int> numbers = freeNumbers(project.keyboardNodes, int(ticked.size()));
    // Shared by all keyboards of this import, since none of them is in the project's scenes yet
    // and their names could otherwise repeat.
    Names names;
    int k = 0;
    for (int index : ticked) {
        if (index < 0 || index >= m_contents.keyboards.size())
            continue;
        ZudDrawScene* source = m_contents.keyboards.at(index);
        ZudDrawScene* keyboard = fitted(source, importWidth(*source, project), &names);
        if (!keyboard)
            continue;
        keyboard->m_sceneKind = SceneListRules::Keyboard;
        // k advances only for a keyboard that was built, so a skipped one uses up no number.
        keyboard->m_number = SceneListRules::numberText(numbers.at(k++));
        if (!keepScripts)
            keyboard->m_scripts.clear();
        added.append(keyboard);
    }
    KeyboardFile::adopt(m_contents, ticked);
    return added;
}

QList<int> KeyboardImport::freeNumbers(const QStringList& keyboardNodes, int count)
{
    QSet<int> used;
    for (const QString& text : keyboardNodes)
        used.insert(SceneListRules::numberPart(text));
    QList<int> free;
    for (int n = 0; n <= kMaxKeyboardNumber && free.size() < count; ++n) {
        if (!used.contains(n))
            free << n;
    }
    return free;
}

int KeyboardImport::targetWidth(const PanelModelInfo& model, int keyboardType, int orientation)
{
    const QSize size = sizeEntry(model, keyboardType);
    switch (orientation) {
    case 1:
    case 3:
        // A default QSize is -1 by -1; the lower bound turns that into 0, which importWidth()
        // reads as unknown.
        return qMax(0, size.width());
    case 2:
    case 4:
        return qMax(0, size.height());
    default:
        return 0;
    }
}

int KeyboardImport::fitWidth(QSizeF from, int target, QSize screen)
{
    // Without a usable source size or screen height the target goes back unchanged, not even
    // limited to the screen's width.
    if (target < 1 || from.width() <= 0 || from.height() <= 0 || screen.height() < 1)
        return target;
    // A keyboard opens over the screen: no wider than it.
    if (screen.width() > 0)
        target = qMin(target, screen.width());
    const double height = from.height() * target / from.width();
    if (height <= screen.height())
        return target;
    // A 400 by 300 keyboard with target 480 on a 480 by 272 screen would be 360 high, so it gets
    // 400 * 272 / 300 = 362.67, cut to 362. Rounding down keeps the height within the screen, and
    // the lower bound of 1 keeps the width valid for fitted().
    return qMax(1, int(std::floor(from.width() * screen.height() / from.height())));
}

int KeyboardImport::importWidth(const ZudDrawScene& keyboard, const Project& project)
{
    const QSizeF own = keyboard.sceneRect().size();
    const int width = targetWidth(project.model, keyboard.m_keyboardType, project.orientation);
    return fitWidth(own, width > 0 ? width : int(own.width()), project.screen);
}

ZudDrawScene* KeyboardImport::fitted(ZudDrawScene* source, int width, Names* names)
{
    const QRectF from = source ? source->sceneRect() : QRectF();
    if (width < 1 || from.width() < 1 || from.height() < 1)
        return nullptr;
    // The divisor for all positions and sizes: a 400 wide source fitted to 200 gives f = 2, and f
    // below 1 enlarges.
    const double f = from.width() / width;
    const double height = from.height() / f;
    auto* keyboard = new ZudDrawScene;
    takeOverAttributes(keyboard, *source);
    keyboard->setSceneRect(QRectF(0, 0, width, height));

    // Declared at function level because `names` may point to it until the last item is named.
    Names ownNames;
    if (!names)
        names = &ownNames;
    const auto items = source->topLevelItems();
    for (QGraphicsItem* item : items)
        item->setSelected(false);
    for (QGraphicsItem* item : items) {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, item);
        if (!copy)
            continue;
        // A keyboard knows user groups one level deep.
        if (ItemIds::isUserGroup(copy))
            copy = flattenedGroup(copy);
        // The copy is built in the new keyboard and nowhere else: its items
        // get no tree nodes.
        keyboard->addSceneItem(copy, -1);
        // Replaces the -1 given to addSceneItem() with the source's height, cut to a whole number:
        // 3.7 becomes 3.
        copy->setZValue(std::trunc(item->zValue()));
        names->name(keyboard, copy);
        copy->setFlag(QGraphicsItem::ItemIsMovable, true);
        copy->setFlag(QGraphicsItem::ItemIsSelectable, true);
        // Fixed-size items keep their place and size.
        if (ItemIds::roleOf(copy) == ItemIds::RoleFixedSize)
            continue;
        // Taken before the resize; the position and both edge corrections below use this original
        // offset of the box.
        const QRectF b = copy->boundingRect();
        const QPointF p = copy->scenePos();
        // The box's corner is scaled, not the item's origin. With b.x() = -2, p.x() = 102 and f =
        // 2, the left edge moves from 100 to 50, and the position becomes 52.
        copy->setPos((b.x() + p.x()) / f - b.x(), (b.y() + p.y()) / f - b.y());
        resizeItem(copy, f);
        if (const ControlKind* kind = ControlKinds::of(copy);
            kind && kind->scaleFonts && copy->type() == ItemIds::GroupType)
            kind->scaleFonts(copy, f, FontRescale::KeyboardImport);
        // Comes after the resize and the font scaling, since either can change the box. An item 50
        // high that passes the bottom of a 200 high keyboard gets its top edge at 150.
        if (copy->sceneBoundingRect().bottom() > height)
            copy->setY(height - copy->sceneBoundingRect().height() - b.y());
        if (copy->sceneBoundingRect().right() > width)
            copy->setX(width - copy->sceneBoundingRect().width() - b.x());
    }
    keyboard->updateSelectionHandles(false);
    return keyboard;
}
