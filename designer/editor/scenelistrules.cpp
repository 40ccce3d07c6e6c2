/*
 * Rules for the list of screens, windows and keyboards: choosing numbers and names, and keeping
 * whatever refers to a scene in step when one is renamed or removed. References come in three
 * forms, each with its own rewrite and restore functions: attribute lists stored on items,
 * references reported by ControlKinds, and texts in the project settings and slide targets. A
 * rewrite returns the old values of just what it changed, and the matching restore writes them
 * back through the stored item and scene pointers, so those objects must still exist. The last
 * functions are plain size and position arithmetic.
 */
#include "editor/scenelistrules.h"

#include "base/uilanguage.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "project/systemparameters.h"

#include <QGraphicsItem>
#include <QSet>

namespace SceneListRules {

QString sceneLimitMessage(bool english)
{
    return UiLanguage::pick(
        english, "Only %1 screens and windows are supported at most.", "最多只支持%1个画面和窗口")
        .arg(kMaxScenes);
}

namespace {

// The first two characters of this attribute, SB or MF, tell which layout the other positions
// follow.
constexpr int kSceneNameEntry = 19;
// Screen switch: target number and target name.
constexpr int kSwitchNumber = 48;
constexpr int kSwitchName = 56;
constexpr int kSwitchRenameMark = 57;
// Multi-function button: operation count, operation kinds and arguments,
// target name.
constexpr int kButtonOps = 120;
constexpr int kButtonName = 94;
constexpr int kButtonRenameMark = 93;
constexpr int kScreenChangeOp = 4;

QStringList attributes(const QGraphicsItem* item)
{
    return item->data(ItemIds::AttributesKey).toStringList();
}

// Every control of the screens and windows (nested ones included) with the
// scenes it acts on; `visit` rewrites one reference and answers whether it
// changed it.
template <typename Visit>
TargetChanges rewriteTargets(const QVector<ZudDrawScene*>& scenes, Visit visit)
{
    TargetChanges changes;
    for (ZudDrawScene* scene : scenes) {
        if (!scene || scene->m_sceneKind == Keyboard)
            continue;
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            const ControlKind* kind = ControlKinds::of(item);
            if (!kind || !kind->sceneReferences)
                continue;
            const QList<SceneReference> references = kind->sceneReferences(item);
            for (int i = 0; i < references.size(); ++i) {
                const SceneReference& r = references.at(i);
                if (!r.name)
                    continue;
                // Copied before the visit, because visit writes through the reference's pointers.
                // The ordinal i lets restoreTargets find the same reference again.
                const TargetChange before { item, i, *r.name, r.position ? *r.position : 0 };
                if (visit(r))
                    changes.append(before);
            }
        }
    }
    return changes;
}

int positionOf(const QVector<ZudDrawScene*>& scenes, const QString& name)
{
    for (int i = 0; i < scenes.size(); ++i) {
        if (scenes.at(i) && scenes.at(i)->m_name == name)
            return i;
    }
    return -1;
}

QString firstNameOf(const QVector<ZudDrawScene*>& scenes, int kind)
{
    for (const ZudDrawScene* scene : scenes) {
        if (scene && scene->m_sceneKind == kind)
            return scene->m_name;
    }
    return QString();
}

bool readNumber(const QString& text, int* value)
{
    bool ok = false;
    *value = text.toInt(&ok, 10);
    return ok;
}

} // namespace

QString numberText(int number)
{
    // 7 gives "007" and 42 gives "042"; from 1000 on the hundreds part takes more digits, so 1234
    // gives "1234".
    return QStringLiteral("%1%2%3").arg(number / 100).arg((number / 10) % 10).arg(number % 10);
}

QString treeText(const QString& numberText, const QString& name)
{
    return numberText + QLatin1Char(':') + name;
}

QString namePart(const QString& treeText)
{
    // A text without a colon, or with more than one, gives an empty name.
    const QStringList parts = treeText.split(QLatin1Char(':'));
    return parts.size() == 2 ? parts.at(1) : QString();
}

int numberPart(const QString& treeText)
{
    int value = 0;
    // Both "012:Main" and a bare "012" give 12; text that is not a number gives 0.
    return readNumber(treeText.section(QLatin1Char(':'), 0, 0), &value) ? value : 0;
}

int proposeNumber(const QList<int>& used)
{
    QSet<int> taken;
    // Numbers are folded into 0 to 999 first, so 1005 blocks 5 and -1 blocks 999.
    for (int n : used)
        taken.insert(((n % 1000) + 1000) % 1000);
    for (int n = 0; n < 1000; ++n) {
        if (!taken.contains(n))
            return n;
    }
    // Reached only with all 1000 numbers taken, so this 0 is a duplicate.
    return 0;
}

QString proposeName(const QString& base, const QStringList& usedNames)
{
    // Starts one past the count and goes down: three used names try 4, 3, then 2. If all of those
    // are taken they account for every used name, which leaves 1 free without a check.
    for (int n = usedNames.size() + 1; n > 1; --n) {
        const QString candidate = base + QString::number(n);
        if (!usedNames.contains(candidate))
            return candidate;
    }
    return base + QLatin1Char('1');
}

QList<int> screenAndWindowNumbers(const QVector<ZudDrawScene*>& scenes)
{
    QList<int> numbers;
    for (const ZudDrawScene* scene : scenes) {
        if (scene && scene->m_sceneKind != Keyboard)
            numbers.append(numberPart(scene->m_number));
    }
    return numbers;
}

QStringList allNames(const QVector<ZudDrawScene*>& scenes)
{
    QStringList names;
    for (const ZudDrawScene* scene : scenes) {
        if (scene)
            names.append(scene->m_name);
    }
    return names;
}

QStringList screenAndWindowNames(const QVector<ZudDrawScene*>& scenes)
{
    QStringList names;
    for (const ZudDrawScene* scene : scenes) {
        if (scene && (scene->m_sceneKind == Screen || scene->m_sceneKind == Window))
            names.append(scene->m_name);
    }
    return names;
}

QString screenOrWindowName(const QVector<ZudDrawScene*>& scenes, int n)
{
    if (n < 0)
        return QString();
    for (const ZudDrawScene* scene : scenes) {
        if (!scene || scene->m_sceneKind == Keyboard)
            continue;
        // Counts down over screens and windows only, so n is a position among them and not an
        // index in scenes.
        if (n-- == 0)
            return scene->m_name;
    }
    return QString();
}

QString nextNumberedItemName(const QVector<ZudDrawScene*>& scenes, QString& prefix)
{
    QSet<qint64> used;
    for (const ZudDrawScene* scene : scenes) {
        if (!scene)
            continue;
        const auto items = scene->items();
        for (const QGraphicsItem* item : items) {
            // A group member is counted under the name of its top-level item, not its own.
            const QStringList attrs
                = item->topLevelItem()->data(ItemIds::AttributesKey).toStringList();
            if (attrs.size() <= ItemIds::kUniqueNameIndex)
                continue;
            const QString name = attrs.at(ItemIds::kUniqueNameIndex);
            // The last four characters are the number, so "AB0012" chops to "AB". Names of four
            // characters or fewer chop to an empty text.
            if (name.chopped(qMin(4, int(name.size()))) != prefix)
                continue;
            // Four characters that are not a number count as 0.
            used.insert(name.mid(prefix.size()).toLongLong(nullptr, 10));
        }
    }
    qint64 free = 0;
    while (used.contains(free))
        ++free;
    // With 0, 1 and 3 used, prefix "AB" becomes "AB0002". Beyond 9999 the number grows to five
    // digits. The caller's prefix is overwritten with the finished name.
    prefix += QString::number(free).rightJustified(4, QLatin1Char('0'));
    return prefix;
}

bool numberTaken(QList<int> numbers, int entered, bool propertyMode, int ownNumber)
{
    // Removes one occurrence only, so if another scene shares the own number, keeping it still
    // counts as taken.
    if (propertyMode)
        numbers.removeOne(ownNumber);
    return numbers.contains(entered);
}

// Matches targets by number, unlike renameReferences, which matches by name. Each changed item is
// recorded once with its whole old attribute list, however many of its operations changed.
ReferenceChanges redirectReferences(
    const QVector<ZudDrawScene*>& scenes, int removedNumber, const QString& firstName)
{
    ReferenceChanges changes;
    for (ZudDrawScene* scene : scenes) {
        if (!scene || scene->m_sceneKind == Keyboard)
            continue;
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            const QStringList before = attributes(item);
            if (before.size() <= kSceneNameEntry)
                continue;
            QStringList attrs = before;
            const QString prefix = attrs.at(kSceneNameEntry).left(2);
            int target = 0;
            if (prefix == QLatin1String("SB") && attrs.size() > kSwitchName) {
                if (!readNumber(attrs.at(kSwitchNumber), &target) || target != removedNumber)
                    continue;
                attrs[kSwitchNumber] = QStringLiteral("0");
                attrs[kSwitchName] = firstName;
            } else if (prefix == QLatin1String("MF") && attrs.size() > kButtonOps) {
                const int count = attrs.at(kButtonOps).toInt();
                // Operation k keeps its kind at 101 + 2k and its argument at 102 + 2k, so k = 1
                // reads 103 and 104. The size check guards against a count larger than the list.
                for (int k = 0; k < count && 102 + 2 * k < attrs.size(); ++k) {
                    if (attrs.at(101 + 2 * k).toInt() != kScreenChangeOp)
                        continue;
                    // "f" and "p" name the next and the previous screen.
                    if (!readNumber(attrs.at(102 + 2 * k), &target) || target != removedNumber)
                        continue;
                    attrs[102 + 2 * k] = QStringLiteral("0");
                    attrs[kButtonName] = firstName;
                }
            }
            // Also true when the target was already "0" with the same name, so there is nothing to
            // restore.
            if (attrs == before)
                continue;
            changes.append({ item, before });
            item->setData(ItemIds::AttributesKey, attrs);
        }
    }
    return changes;
}

ReferenceChanges renameReferences(
    const QVector<ZudDrawScene*>& scenes, const QString& oldName, const QString& newName)
{
    ReferenceChanges changes;
    for (ZudDrawScene* scene : scenes) {
        if (!scene || scene->m_sceneKind == Keyboard)
            continue;
        const auto items = scene->items();
        for (QGraphicsItem* item : items) {
            const QStringList before = attributes(item);
            if (before.size() <= kSceneNameEntry)
                continue;
            QStringList attrs = before;
            const QString prefix = attrs.at(kSceneNameEntry).left(2);
            int mark = -1;
            int name = -1;
            if (prefix == QLatin1String("SB")) {
                mark = kSwitchRenameMark;
                name = kSwitchName;
            } else if (prefix == QLatin1String("MF")) {
                mark = kButtonRenameMark;
                name = kButtonName;
            } else {
                continue;
            }
            // Only a target that names the renamed screen changes.
            if (name >= attrs.size() || attrs.at(name) != oldName)
                continue;
            attrs[name] = newName;
            // A switch list of 57 entries has the name at 56 but no mark at 57.
            if (mark < attrs.size())
                attrs[mark] = QStringLiteral("0");
            changes.append({ item, before });
            item->setData(ItemIds::AttributesKey, attrs);
        }
    }
    return changes;
}

void restoreReferences(const ReferenceChanges& changes)
{
    // Runs backwards, so an item recorded twice would end with its oldest value.
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        if (it->item)
            it->item->setData(ItemIds::AttributesKey, it->before);
    }
}

TargetChanges renameTargets(
    const QVector<ZudDrawScene*>& scenes, const QString& oldName, const QString& newName)
{
    if (oldName == newName)
        return {};
    return rewriteTargets(scenes, [&](const SceneReference& r) {
        if (r.target == SceneReference::Target::Keyboard || *r.name != oldName)
            return false;
        *r.name = newName;
        return true;
    });
}

// Keyboard targets hold number and name in one text, so "012:Num" is found by "Num" and replaced
// whole by newText.
TargetChanges renameKeyboardTargets(
    const QVector<ZudDrawScene*>& scenes, const QString& oldName, const QString& newText)
{
    return rewriteTargets(scenes, [&](const SceneReference& r) {
        // Found by its name as the compile finds it, whatever number it kept.
        if (r.target != SceneReference::Target::Keyboard || namePart(*r.name) != oldName
            || *r.name == newText)
            return false;
        *r.name = newText;
        return true;
    });
}

// Call it after the scene has left the list: replacement names and positions are looked up in the
// list as it then stands.
TargetChanges redirectTargets(const QVector<ZudDrawScene*>& scenes, const QString& removedName)
{
    const QString firstScreen = firstNameOf(scenes, Screen);
    const QString firstWindow = firstNameOf(scenes, Window);
    return rewriteTargets(scenes, [&](const SceneReference& r) {
        bool changed = false;
        if (*r.name == removedName && r.target != SceneReference::Target::Keyboard) {
            const QString& instead
                = r.target == SceneReference::Target::Window ? firstWindow : firstScreen;
            // With no window left there is no replacement, and the old name stays.
            if (!instead.isEmpty()) {
                *r.name = instead;
                changed = true;
            }
        }
        // References to other scenes need this too, since removing index 1 moves a scene from 3 to
        // 2. A name that is not found leaves the position alone.
        const int at = r.position ? positionOf(scenes, *r.name) : -1;
        if (at >= 0 && *r.position != at) {
            *r.position = at;
            changed = true;
        }
        return changed;
    });
}

void restoreTargets(const TargetChanges& changes)
{
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        const ControlKind* kind = ControlKinds::of(it->item);
        if (!kind || !kind->sceneReferences)
            continue;
        // The references are asked for afresh, because a change holds the item and an ordinal, not
        // pointers to the name and position.
        const QList<SceneReference> references = kind->sceneReferences(it->item);
        if (it->reference >= references.size())
            continue;
        const SceneReference& r = references.at(it->reference);
        if (r.name)
            *r.name = it->name;
        if (r.position)
            *r.position = it->position;
    }
}

// Lists the places that can name a screen, as field and index rather than as pointers; placeText
// resolves each one when it is needed.
QList<ProjectPlace> projectPlaces(const QVector<ZudDrawScene*>& scenes, SystemParameters* sys)
{
    QList<ProjectPlace> places;
    if (sys) {
        places << ProjectPlace { ProjectPlace::StartScreen }
               << ProjectPlace { ProjectPlace::SaverScreen }
               << ProjectPlace { ProjectPlace::InitialScreen };
        for (int i = 0; i < sys->bitAlarms.jumpScreens.size(); ++i)
            places << ProjectPlace { ProjectPlace::AlarmJump, i };
        for (int i = 0; i < sys->bitAlarms.backScreens.size(); ++i)
            places << ProjectPlace { ProjectPlace::AlarmBack, i };
    }
    for (ZudDrawScene* scene : scenes) {
        if (!scene || scene->m_sceneKind != Screen)
            continue;
        // Sides 0 to 3 are left, right, up and down, the order of the array in placeText.
        for (int side = 0; side < 4; ++side)
            places << ProjectPlace { ProjectPlace::SlideTarget, side, scene };
    }
    return places;
}

// The pointer leads into the live settings or scene, so writing through it changes the project; do
// not keep it across a change of the alarm lists. Null means the place does not exist, such as an
// index past the end of a list.
QString* placeText(const ProjectPlace& place, SystemParameters* sys)
{
    if (place.field == ProjectPlace::SlideTarget) {
        ZudDrawScene* s = place.scene;
        QString* sides[4]
            = { s ? &s->m_slideLeftScreen : nullptr, s ? &s->m_slideRightScreen : nullptr,
                  s ? &s->m_slideUpScreen : nullptr, s ? &s->m_slideDownScreen : nullptr };
        return place.index >= 0 && place.index < 4 ? sides[place.index] : nullptr;
    }
    if (!sys)
        return nullptr;
    QStringList* alarms = nullptr;
    switch (place.field) {
    case ProjectPlace::StartScreen:
        return &sys->sFirstScene;
    case ProjectPlace::SaverScreen:
        return &sys->sScreensaver;
    case ProjectPlace::InitialScreen:
        return &sys->sInitScene;
    case ProjectPlace::AlarmJump:
        alarms = &sys->bitAlarms.jumpScreens;
        break;
    case ProjectPlace::AlarmBack:
        alarms = &sys->bitAlarms.backScreens;
        break;
    case ProjectPlace::SlideTarget:
        break;
    }
    return alarms && place.index >= 0 && place.index < alarms->size() ? &(*alarms)[place.index]
                                                                      : nullptr;
}

namespace {

// Each place of the project with its text; `visit` rewrites one text and
// answers whether it changed it.
template <typename Visit>
PlaceChanges rewritePlaces(const QVector<ZudDrawScene*>& scenes, SystemParameters* sys, Visit visit)
{
    PlaceChanges changes;
    const QList<ProjectPlace> places = projectPlaces(scenes, sys);
    for (const ProjectPlace& place : places) {
        QString* text = placeText(place, sys);
        if (!text)
            continue;
        const PlaceChange before { place, *text };
        if (visit(place, *text))
            changes.append(before);
    }
    return changes;
}

} // namespace

// Slide targets hold "number:name", the other places the bare name. Giving "Main" the number 007
// instead of 003 turns "003:Main" into "007:Main" and leaves the start screen's text untouched.
PlaceChanges renamePlaces(const QVector<ZudDrawScene*>& scenes, SystemParameters* sys,
    const QString& oldName, const QString& newName, const QString& newNumber)
{
    // Cleared places hold an empty text, which an empty old name would match.
    if (oldName.isEmpty())
        return {};
    return rewritePlaces(scenes, sys, [&](const ProjectPlace& place, QString& text) {
        const bool numbered = place.field == ProjectPlace::SlideTarget;
        const QString renamed = numbered ? treeText(newNumber, newName) : newName;
        if ((numbered ? namePart(text) : text) != oldName || text == renamed)
            return false;
        text = renamed;
        return true;
    });
}

PlaceChanges clearPlaces(
    const QVector<ZudDrawScene*>& scenes, SystemParameters* sys, const QString& removedName)
{
    if (removedName.isEmpty())
        return {};
    return rewritePlaces(scenes, sys, [&](const ProjectPlace& place, QString& text) {
        const bool numbered = place.field == ProjectPlace::SlideTarget;
        if ((numbered ? namePart(text) : text) != removedName)
            return false;
        const bool alarm
            = place.field == ProjectPlace::AlarmJump || place.field == ProjectPlace::AlarmBack;
        // Alarm entries stay in their list with a placeholder text, so the list keeps its length
        // and the indices of the others remain valid.
        text = alarm ? UiLanguage::pick("No Use", "未使用") : QString();
        return true;
    });
}

void restorePlaces(const PlaceChanges& changes, SystemParameters* sys)
{
    for (auto it = changes.crbegin(); it != changes.crend(); ++it) {
        if (QString* text = placeText(it->place, sys))
            *text = it->before;
    }
}

// Expects three non-null pointers and a firstScreen counted in the shortened list. With index 2
// removed, 5 becomes 4, 2 becomes firstScreen and 1 stays.
void adjustIndicesAfterRemoval(quint8* indices[3], int removed, int firstScreen)
{
    for (int i = 0; i < 3; ++i) {
        quint8& value = *indices[i];
        if (value > removed)
            --value;
        else if (value == removed)
            value = quint8(firstScreen);
    }
}

int firstScreenIndex(const QVector<ZudDrawScene*>& scenes)
{
    for (int i = 0; i < scenes.size(); ++i) {
        if (scenes.at(i) && scenes.at(i)->m_sceneKind == Screen)
            return i;
    }
    // Also the answer when there is no screen, so a caller cannot tell that from a screen at index
    // 0.
    return 0;
}

// For an 800 by 480 panel, directions 1 and 3 give 800 by 480, and directions 2 and 4 give 480 by
// 800 if reference is 2 or 4. Other combinations give an invalid size.
QSizeF directionSize(int direction, int reference, const QSizeF& panel)
{
    if (panel.width() <= 0 || panel.height() <= 0)
        return {};
    const bool portraitReference = reference == 2 || reference == 4;
    if (direction == 1 || direction == 3)
        return panel;
    if ((direction == 2 || direction == 4) && portraitReference)
        return panel.transposed();
    return {};
}

// Reads "800*480", with blanks around the numbers allowed; parts after the second are ignored.
// Missing, unreadable, zero or negative numbers give an invalid size.
QSizeF pixelsSize(const QString& pixelsText)
{
    const QStringList parts = pixelsText.split(QLatin1Char('*'));
    if (parts.size() < 2)
        return {};
    bool okW = false;
    bool okH = false;
    const int w = parts.at(0).trimmed().toInt(&okW, 10);
    const int h = parts.at(1).trimmed().toInt(&okH, 10);
    if (!okW || !okH || w <= 0 || h <= 0)
        return {};
    return QSizeF(w, h);
}

// Present over target: going from 800 by 480 to 400 by 240 gives 2 and 2. An empty size on either
// side gives 1 and 1, which avoids dividing by zero.
QPointF rescaleFactors(const QSizeF& present, const QSizeF& target)
{
    if (present.width() <= 0 || present.height() <= 0 || target.width() <= 0
        || target.height() <= 0)
        return { 1.0, 1.0 };
    return { present.width() / target.width(), present.height() / target.height() };
}

WindowPlace checkWindowPlace(int x, int y, int width, int height, int panelWidth, int panelHeight)
{
    // On an 800 wide panel a 300 wide window fits up to x = 500, and 501 is outside. X is tested
    // first, so a window beyond both limits reports XOutside.
    if (panelWidth - width < x)
        return WindowPlace::XOutside;
    if (panelHeight - height < y)
        return WindowPlace::YOutside;
    return WindowPlace::Fits;
}

} // namespace SceneListRules
