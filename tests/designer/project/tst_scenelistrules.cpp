// The scene-list rules: limit, number and name texts, proposals, the taken
// number check, screen references after a removal or rename, the screen
// indices, and the direction sizes.
#include "base/uilanguage.h"
#include "editor/scenelistrules.h"
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "project/systemparameters.h"

#include <QGraphicsRectItem>
#include <QtTest>

using namespace SceneListRules;

namespace {

// Kind 0 is a screen, 1 a window and 2 a keyboard. The number is a text of three digits as in the
// project. The caller owns the scene, and the tests delete it with its items through qDeleteAll.
ZudDrawScene* makeScene(int kind, const QString& number, const QString& name)
{
    auto* s = new ZudDrawScene;
    s->m_sceneKind = qint8(kind);
    s->m_number = number;
    s->m_name = name;
    return s;
}

// A screen switch aimed at `target` (number) named `targetName`.
QGraphicsItem* addSwitch(
    ZudDrawScene* scene, const QString& name, const QString& target, const QString& targetName)
{
    // The attributes are found by position: 19 is the control's name, 48 the number of the target
    // and 56 its name. The list is filled with 60 empty texts first so that these places exist.
    auto* item = new QGraphicsRectItem(0, 0, 10, 10);
    QStringList attrs;
    for (int i = 0; i < 60; ++i)
        attrs << QString();
    attrs[19] = name;
    attrs[48] = target;
    attrs[56] = targetName;
    item->setData(ItemIds::AttributesKey, attrs);
    scene->addItem(item);
    return item;
}

// Gives number and name together, so one comparison shows whether either was changed.
QString switchTarget(QGraphicsItem* item)
{
    const QStringList a = item->data(ItemIds::AttributesKey).toStringList();
    return a.at(48) + "|" + a.at(56);
}

// A made-up kind whose controls act on the scenes they list, as its
// registration gives them.
constexpr int kActingKind = 9051;
using Target = SceneReference::Target;

// One target of a control: the scene's name, its position in the scene list and its kind. The
// position is not the scene number; scene "004" can be at position 2.
struct Aim
{
    QString name;
    qint32 position;
    Target target;
};

// Keeps its aims as a public member, so the tests can read what the rules wrote through the
// pointers that actingKind hands out.
class Acting : public QItemGroup
{
public:
    explicit Acting(const QVector<Aim>& aims = {})
        : aims(aims)
    {
    }
    int kindId() const override { return kActingKind; }
    QVector<Aim> aims;
};

// Describes the kind for the registry. sceneReferences hands out pointers to the name and position
// inside the item, which is how the rules change a target without knowing the class.
ControlKind actingKind()
{
    ControlKind kind;
    kind.code = kActingKind;
    kind.create = [] { return new Acting; };
    kind.sceneReferences = [](QGraphicsItem* item) {
        QList<SceneReference> references;
        // The loop takes each aim by reference. With a copy the pointers would go to a variable
        // that is gone after the step. They stay valid only while the item lives and its aims are
        // not resized. The cast holds because this function is registered for this kind alone.
        for (Aim& aim : static_cast<Acting*>(item)->aims)
            references.append({ &aim.name, &aim.position, aim.target });
        return references;
    };
    return kind;
}

// With a parent the item enters the scene through it, so the parent has to be in the scene
// already.
Acting* addActing(ZudDrawScene* scene, const QVector<Aim>& aims, QGraphicsItem* parent = nullptr)
{
    auto* item = new Acting(aims);
    if (parent)
        item->setParentItem(parent);
    else
        scene->addItem(item);
    return item;
}

// "name@position" of each aim.
QStringList aimsOf(const Acting* item)
{
    QStringList texts;
    for (const Aim& aim : item->aims)
        texts << QStringLiteral("%1@%2").arg(aim.name).arg(aim.position);
    return texts;
}

} // namespace

// Covers the plain text and number rules with tables and the rules for references with small scene
// lists. The latter follow one pattern: change, compare the targets, restore from the returned
// changes and compare again.
class TestSceneListRules : public QObject
{
    Q_OBJECT
private slots:
    void limit();
    void numberText_data();
    void numberText();
    void treeTextParts_data();
    void treeTextParts();
    void proposeNumber_data();
    void proposeNumber();
    void proposeName_data();
    void proposeName();
    void numberTaken_data();
    void numberTaken();
    void initTestCase();
    void cleanupTestCase();
    void deleteRedirectsOnlyTheRemovedNumber();
    void renameChangesOnlyMatchingNames();
    void controlsFollowARename();
    void controlsFollowARemoval();
    void keyboardsAreFollowedByName();
    void projectPlacesFollow();
    void indicesAfterRemoval();
    void directionSizes_data();
    void directionSizes();
    void screenOrWindowNameSkipsKeyboards();
    void nextNumberedName_data();
    void nextNumberedName();
    void windowPlace_data();
    void windowPlace();
};

// The argument is the present number of scenes. A project that is already above 200 counts as full
// too.
void TestSceneListRules::limit()
{
    QVERIFY(!atLimit(0));
    QVERIFY(!atLimit(199)); // one more may still be made
    QVERIFY(atLimit(200));
    QVERIFY(atLimit(230));
}

// Numbers are filled up with zeros to three digits; a longer one such as 1234 is not cut.
void TestSceneListRules::numberText_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("text");
    QTest::newRow("0") << 0 << "000";
    QTest::newRow("7") << 7 << "007";
    QTest::newRow("42") << 42 << "042";
    QTest::newRow("999") << 999 << "999";
    QTest::newRow("1234") << 1234 << "1234";
}

void TestSceneListRules::numberText()
{
    QFETCH(int, number);
    QFETCH(QString, text);
    // Written with its namespace because the test method of the same name would hide the rule
    // inside the class.
    QCOMPARE(SceneListRules::numberText(number), text);
}

// Texts have the form number:name. Without a colon both parts are missing. With two colons the
// number is still read, but the name is empty. A number part that is not numeric gives 0 and
// leaves the name usable.
void TestSceneListRules::treeTextParts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << "007:Main" << 7 << "Main";
    QTest::newRow("large number") << "1002:X" << 1002 << "X";
    QTest::newRow("no colon") << "Main" << 0 << "";
    QTest::newRow("two colons") << "1:a:b" << 1 << "";
    QTest::newRow("not a number") << "ab:c" << 0 << "c";
}

void TestSceneListRules::treeTextParts()
{
    QFETCH(QString, text);
    QFETCH(int, number);
    QFETCH(QString, name);
    QCOMPARE(numberPart(text), number);
    QCOMPARE(namePart(text), name);
}

// The lowest free number is proposed, so 0, 1 and 3 give 2. A used 1002 blocks 2, which is why 0,
// 1 and 1002 give 3. When 0 to 999 are all in use the answer falls back to 0, which the caller
// cannot tell from a free 0.
void TestSceneListRules::proposeNumber_data()
{
    QTest::addColumn<QList<int>>("used");
    QTest::addColumn<int>("proposal");
    QList<int> all;
    for (int i = 0; i < 1000; ++i)
        all << i;
    QTest::newRow("none") << QList<int>() << 0;
    QTest::newRow("0") << QList<int> { 0 } << 1;
    QTest::newRow("gap wins") << QList<int> { 0, 1, 3 } << 2;
    QTest::newRow("only 4") << QList<int> { 4 } << 0;
    QTest::newRow("1002 takes 2") << QList<int> { 0, 1, 1002 } << 3;
    QTest::newRow("all taken") << all << 0;
}

void TestSceneListRules::proposeNumber()
{
    QFETCH(QList<int>, used);
    QFETCH(int, proposal);
    QCOMPARE(SceneListRules::proposeNumber(used), proposal);
}

// The proposal starts at one more than the number of names. For Screen1, Screen2 and Screen4 that
// is Screen4, which is taken, so it counts down to Screen3.
void TestSceneListRules::proposeName_data()
{
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("proposal");
    QTest::newRow("one screen") << QStringList { "Screen1" } << "Screen2";
    QTest::newRow("window counts") << QStringList { "Screen1", "Screen2", "Screen3" } << "Screen4";
    QTest::newRow("counting down") << QStringList { "Screen1", "Screen2", "Screen4" } << "Screen3";
    QTest::newRow("empty project") << QStringList() << "Screen1";
}

void TestSceneListRules::proposeName()
{
    QFETCH(QStringList, used);
    QFETCH(QString, proposal);
    QCOMPARE(SceneListRules::proposeName("Screen", used), proposal);
}

// A new scene has no number of its own, shown by -1. When properties are edited, the scene's own
// number is in the list once and is allowed; if it is there twice, as with 3 and 3, another scene
// has it too and it counts as taken.
void TestSceneListRules::numberTaken_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("entered");
    QTest::addColumn<bool>("propertyMode");
    QTest::addColumn<int>("own");
    QTest::addColumn<bool>("taken");
    QTest::newRow("new, free") << QList<int> { 0, 1 } << 2 << false << -1 << false;
    QTest::newRow("new, taken") << QList<int> { 0, 1 } << 1 << false << -1 << true;
    QTest::newRow("property, own kept") << QList<int> { 0, 1 } << 1 << true << 1 << false;
    QTest::newRow("property, other") << QList<int> { 0, 1 } << 0 << true << 1 << true;
    QTest::newRow("older duplicate") << QList<int> { 3, 3 } << 3 << true << 3 << true;
}

void TestSceneListRules::numberTaken()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, entered);
    QFETCH(bool, propertyMode);
    QFETCH(int, own);
    QFETCH(bool, taken);
    QCOMPARE(SceneListRules::numberTaken(numbers, entered, propertyMode, own), taken);
}

// The index counts screens and windows and leaves keyboards out. Index 1 therefore gives W, which
// is at position 2 of the list. An index below 0 or past the last one gives an empty text.
void TestSceneListRules::screenOrWindowNameSkipsKeyboards()
{
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(2, "001", "K"),
        makeScene(1, "002", "W"), makeScene(2, "003", "L") };
    QCOMPARE(screenOrWindowName(scenes, 0), QStringLiteral("A"));
    QCOMPARE(screenOrWindowName(scenes, 1), QStringLiteral("W"));
    QCOMPARE(screenOrWindowName(scenes, 2), QString());
    QCOMPARE(screenOrWindowName(scenes, -1), QString());
    qDeleteAll(scenes);
}

// The result is the prefix and the lowest free number in four digits. SB0000 and SB0002 leave
// SB0001, and names with other prefixes do not change the result. A name whose rest is not numeric
// uses up 0.
void TestSceneListRules::nextNumberedName_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("next");
    QTest::newRow("none used") << QStringList() << "SB0000";
    QTest::newRow("lowest gap") << QStringList { "SB0000", "SB0002" } << "SB0001";
    QTest::newRow("other prefixes") << QStringList { "SW0000", "SBX0000", "SB0000" } << "SB0001";
    QTest::newRow("not a number counts as 0") << QStringList { "SBabcd" } << "SB0001";
}

// Names of controls anywhere in the project, the nested ones counted by
// their top-level control.
void TestSceneListRules::nextNumberedName()
{
    QFETCH(QStringList, names);
    QFETCH(QString, next);
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(1, "001", "W") };
    // The names go to the two scenes in turn, so a control in a window has to be counted like one
    // in a screen.
    for (int i = 0; i < names.size(); ++i)
        addSwitch(scenes[i % 2], names.at(i), "0", "A");
    // The nested item has an empty attribute list, so reading position 19 of it would run past the
    // end.
    auto* nested = new QGraphicsRectItem(0, 0, 5, 5, addSwitch(scenes[0], "X0000", "0", "A"));
    nested->setData(ItemIds::AttributesKey, QStringList());
    // The prefix goes in and the finished name comes out in the same variable, so it has to be set
    // again before another call.
    QString prefix = "SB";
    QCOMPARE(nextNumberedItemName(scenes, prefix), next);
    QCOMPARE(prefix, next);
    qDeleteAll(scenes);
}

// This rule finds references by number. A switch to the removed screen gets the number 0 and the
// given name, while switches placed on a keyboard are left alone even when they match.
void TestSceneListRules::deleteRedirectsOnlyTheRemovedNumber()
{
    // Screens 0, 3 and 9 stay; screen 5 is gone. Switches point at each.
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(0, "003", "B"),
        makeScene(0, "009", "D") };
    ZudDrawScene* keyboard = makeScene(2, "001", "K");
    scenes.append(keyboard);
    QGraphicsItem* to0 = addSwitch(scenes[0], "SB0000", "0", "A");
    QGraphicsItem* to3 = addSwitch(scenes[0], "SB0001", "3", "B");
    QGraphicsItem* to5 = addSwitch(scenes[1], "SB0002", "5", "C");
    QGraphicsItem* to9 = addSwitch(scenes[2], "SB0003", "9", "D");
    QGraphicsItem* onKeyboard = addSwitch(keyboard, "SB0004", "5", "C");

    const ReferenceChanges changes = redirectReferences(scenes, 5, "A");
    // Only the switch that was really altered is recorded, so a restore touches nothing else.
    QCOMPARE(changes.size(), 1);
    QCOMPARE(switchTarget(to5), QStringLiteral("0|A"));
    QCOMPARE(switchTarget(to0), QStringLiteral("0|A"));
    QCOMPARE(switchTarget(to3), QStringLiteral("3|B"));
    QCOMPARE(switchTarget(to9), QStringLiteral("9|D"));
    QCOMPARE(switchTarget(onKeyboard), QStringLiteral("5|C"));

    restoreReferences(changes);
    QCOMPARE(switchTarget(to5), QStringLiteral("5|C"));
    QCOMPARE(switchTarget(to3), QStringLiteral("3|B"));
    qDeleteAll(scenes);
}

// Here the name decides. The stored number stays as it is, and a switch on a keyboard keeps the
// old name.
void TestSceneListRules::renameChangesOnlyMatchingNames()
{
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(2, "001", "K") };
    QGraphicsItem* toA = addSwitch(scenes[0], "SB0000", "0", "A");
    QGraphicsItem* toB = addSwitch(scenes[0], "SB0001", "1", "B");
    QGraphicsItem* onKeyboard = addSwitch(scenes[1], "SB0002", "0", "A");
    const ReferenceChanges changes = renameReferences(scenes, "A", "Main");
    QCOMPARE(changes.size(), 1);
    QCOMPARE(switchTarget(toA), QStringLiteral("0|Main"));
    QCOMPARE(switchTarget(toB), QStringLiteral("1|B"));
    QCOMPARE(switchTarget(onKeyboard), QStringLiteral("0|A"));
    qDeleteAll(scenes);
}

// QtTest runs this before the first test, wherever it stands among the slots. The rules need the
// registered kind to ask the made-up controls for their references.
void TestSceneListRules::initTestCase()
{
    QVERIFY(ControlKinds::add(actingKind()));
}

// Takes the kind out of the shared registry once the last test is done.
void TestSceneListRules::cleanupTestCase()
{
    ControlKinds::remove(kActingKind);
}

// Renames through the references a control reports, for screens and windows alike. It must reach a
// control inside a group, and it skips controls placed on keyboards.
void TestSceneListRules::controlsFollowARename()
{
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(1, "001", "W"),
        makeScene(2, "002", "K") };
    Acting* both = addActing(scenes[0], { { "A", 0, Target::Screen }, { "W", 1, Target::Window } });
    auto* group = new QItemGroup;
    scenes[1]->addItem(group);
    Acting* nested = addActing(scenes[1], { { "A", 0, Target::Screen } }, group);
    Acting* onKeyboard = addActing(scenes[2], { { "A", 0, Target::Screen } });

    TargetChanges changes = renameTargets(scenes, "A", "Main");
    // One change each for the control with two aims and the nested one.
    QCOMPARE(changes.size(), 2);
    QCOMPARE(aimsOf(both), QStringList({ "Main@0", "W@1" }));
    QCOMPARE(aimsOf(nested), QStringList { "Main@0" });
    QCOMPARE(aimsOf(onKeyboard), QStringList { "A@0" });
    // A window is renamed the same way.
    changes += renameTargets(scenes, "W", "Pop");
    QCOMPARE(aimsOf(both), QStringList({ "Main@0", "Pop@1" }));

    // The list now holds both renames, so one call brings back the names from before the first.
    restoreTargets(changes);
    QCOMPARE(aimsOf(both), QStringList({ "A@0", "W@1" }));
    QCOMPARE(aimsOf(nested), QStringList { "A@0" });
    // Renaming to the same name records nothing, so there is nothing to undo.
    QVERIFY(renameTargets(scenes, "A", "A").isEmpty());
    qDeleteAll(scenes);
}

// Before the removal the order was W, A, Gone, Shut, B, K, so B was at 4. In the list now passed
// it is at 2, and its aim is set to that place by one call, although the call names only "Gone".
void TestSceneListRules::controlsFollowARemoval()
{
    // The list after screen "Gone" (at 2) and window "Shut" (at 3) left:
    // window W, screens A and B, keyboard K.
    QVector<ZudDrawScene*> scenes { makeScene(1, "000", "W"), makeScene(0, "001", "A"),
        makeScene(0, "004", "B"), makeScene(2, "005", "K") };
    // This control sits in screen B; its aim still has the name and position from before the
    // removal.
    Acting* toGone = addActing(scenes[2], { { "Gone", 2, Target::Screen } });
    Acting* toLater
        = addActing(scenes[1], { { "B", 4, Target::Screen }, { "A", 1, Target::Screen } });
    Acting* toWindow = addActing(scenes[1], { { "Shut", 3, Target::Window } });
    Acting* onKeyboard = addActing(scenes[3], { { "Gone", 2, Target::Screen } });

    TargetChanges changes = redirectTargets(scenes, "Gone");
    // To the first screen, not the window before it; later places follow.
    QCOMPARE(aimsOf(toGone), QStringList { "A@1" });
    QCOMPARE(aimsOf(toLater), QStringList({ "B@2", "A@1" }));
    QCOMPARE(aimsOf(onKeyboard), QStringList { "Gone@2" });
    changes += redirectTargets(scenes, "Shut");
    // A window target goes to the first window that is left, just as a screen target goes to the
    // first screen.
    QCOMPARE(aimsOf(toWindow), QStringList { "W@0" });
    // Two controls changed in the first call, one by its target and one only by its position; the
    // third change is the window target.
    QCOMPARE(changes.size(), 3);

    restoreTargets(changes);
    QCOMPARE(aimsOf(toGone), QStringList { "Gone@2" });
    QCOMPARE(aimsOf(toLater), QStringList({ "B@4", "A@1" }));
    QCOMPARE(aimsOf(toWindow), QStringList { "Shut@3" });
    qDeleteAll(scenes);

    // Without any window left, a window target keeps its name.
    QVector<ZudDrawScene*> screenOnly { makeScene(0, "000", "A") };
    Acting* lone = addActing(screenOnly[0], { { "Shut", 1, Target::Window } });
    QVERIFY(redirectTargets(screenOnly, "Shut").isEmpty());
    QCOMPARE(aimsOf(lone), QStringList { "Shut@1" });
    qDeleteAll(screenOnly);
}

// A keyboard target is a text of the form number:name, and its position is not used to find it.
// renameTargets deals with screen and window targets, and renameKeyboardTargets looks for
// keyboards by the name after the colon.
void TestSceneListRules::keyboardsAreFollowedByName()
{
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(2, "003", "Pad") };
    Acting* opens = addActing(scenes[0],
        { { "003:Pad", 0, Target::Keyboard }, { "001:Pad", 0, Target::Keyboard },
            { "003:Other", 0, Target::Keyboard } });
    // A screen target of the keyboard's name is no keyboard reference.
    Acting* jumps = addActing(scenes[0], { { "Pad", 1, Target::Screen } });

    QVERIFY(renameTargets(scenes, "003:Pad", "x").isEmpty());
    // The single change is the screen target that happens to have the keyboard's name; the three
    // keyboard targets keep theirs.
    QCOMPARE(renameTargets(scenes, "Pad", "Keys").size(), 1);
    QCOMPARE(aimsOf(opens), QStringList({ "003:Pad@0", "001:Pad@0", "003:Other@0" }));
    QCOMPARE(aimsOf(jumps), QStringList { "Keys@1" });

    // By its name, as the compile finds it: a stale number is mended too.
    TargetChanges changes = renameKeyboardTargets(scenes, "Pad", "005:Keys");
    QCOMPARE(aimsOf(opens), QStringList({ "005:Keys@0", "005:Keys@0", "003:Other@0" }));
    QCOMPARE(aimsOf(jumps), QStringList { "Keys@1" });
    // Renumbered only.
    changes += renameKeyboardTargets(scenes, "Keys", "007:Keys");
    QCOMPARE(aimsOf(opens), QStringList({ "007:Keys@0", "007:Keys@0", "003:Other@0" }));
    // The texts already read as wanted, so no change is recorded.
    QVERIFY(renameKeyboardTargets(scenes, "Keys", "007:Keys").isEmpty());
    // The same target was changed twice, from 003:Pad to 005:Keys and then to 007:Keys. To end at
    // 003:Pad the changes must be undone from the newest back; the other way round would leave
    // 005:Keys.
    restoreTargets(changes);
    QCOMPARE(aimsOf(opens), QStringList({ "003:Pad@0", "001:Pad@0", "003:Other@0" }));

    // Gone, it is named still: no other keyboard is put in its place.
    QVERIFY(redirectTargets(scenes, "003:Pad").isEmpty());
    QVERIFY(redirectTargets(scenes, "Pad").isEmpty());
    QCOMPARE(aimsOf(opens), QStringList({ "003:Pad@0", "001:Pad@0", "003:Other@0" }));
    qDeleteAll(scenes);
}

// Every place the project data keeps a scene by name, as the rules list
// them: every other one names "Goal" (number 007), the others screen A. Goal
// is renamed, renumbered, removed and put back; the others never change.
void TestSceneListRules::projectPlacesFollow()
{
    // Pairs a kind of place with the text that stands in it after its screen is removed.
    struct Expected
    {
        ProjectPlace::Field field;
        const char* removed; // what the place reads once the screen is gone
    };
    const Expected expected[] = {
        { ProjectPlace::StartScreen, "" },
        { ProjectPlace::SaverScreen, "" },
        { ProjectPlace::InitialScreen, "" },
        { ProjectPlace::AlarmJump, "No Use" },
        { ProjectPlace::AlarmBack, "No Use" },
        { ProjectPlace::SlideTarget, "" },
    };
    // A field added to ProjectPlace fails here until it has a row in the table.
    QCOMPARE(int(std::size(expected)), int(ProjectPlace::kFields));
    const auto removedText = [&](ProjectPlace::Field field) {
        for (const Expected& e : expected) {
            if (e.field == field)
                return QString::fromUtf8(e.removed);
        }
        // Never equals the text of a place, so a field without a row cannot pass unnoticed.
        return QStringLiteral("(no row)");
    };

    // Kept to be put back at the end, because the flag is global. The table above expects the
    // English text "No Use".
    const quint8 english = bEnglishUi;
    bEnglishUi = 1;
    SystemParameters sys;
    // Two entries in each list give an even and an odd index, which are filled differently below.
    sys.bitAlarms.jumpScreens = { "x", "x" };
    sys.bitAlarms.backScreens = { "x", "x" };
    QVector<ZudDrawScene*> scenes { makeScene(0, "000", "A"), makeScene(0, "002", "B"),
        makeScene(1, "003", "W"), makeScene(2, "004", "K") };
    // The list is made once and used for the whole test. A place only says where to look, and
    // placeText finds the text anew each time.
    const QList<ProjectPlace> places = projectPlaces(scenes, &sys);
    // The three screens of the settings, two alarms of each list, four
    // sides of each screen; none of the window or the keyboard.
    QCOMPARE(places.size(), 3 + 2 + 2 + 2 * 4);
    // Builds the texts expected in all places: those with an even index name the given screen,
    // those with an odd index screen A. Slide targets hold number and name, the others the name
    // alone.
    const auto named = [&](const QString& name, const QString& number) {
        QStringList texts;
        for (const ProjectPlace& p : places) {
            const bool slide = p.field == ProjectPlace::SlideTarget;
            if (p.index % 2 != 0)
                texts << (slide ? "000:A" : "A");
            else
                texts << (slide ? number + ":" + name : name);
        }
        return texts;
    };
    const auto texts = [&] {
        QStringList t;
        for (const ProjectPlace& p : places) {
            const QString* text = placeText(p, &sys);
            // placeText gives null when the place no longer exists, as after an alarm list has
            // become shorter.
            t << (text ? *text : QStringLiteral("(gone)"));
        }
        return t;
    };
    QList<int> fields;
    const QStringList goal = named("Goal", "007");
    for (int i = 0; i < places.size(); ++i) {
        fields << places.at(i).field;
        QVERIFY(places.at(i).scene != scenes[2] && places.at(i).scene != scenes[3]);
        *placeText(places.at(i), &sys) = goal.at(i);
    }
    for (const Expected& e : expected)
        QVERIFY2(fields.contains(e.field), qPrintable(QString::number(e.field)));

    // Nine places name Goal: the three settings, one alarm in each of the two lists, and two of
    // the four sides on each of the two screens.
    const int aiming = 3 + 1 + 1 + 2 * 2;
    QCOMPARE(renamePlaces(scenes, &sys, "Goal", "Aim", "009").size(), aiming);
    QCOMPARE(texts(), named("Aim", "009"));
    // Renumbered only: the slide targets take the number.
    QCOMPARE(renamePlaces(scenes, &sys, "Aim", "Aim", "010").size(), 2 * 2);
    QCOMPARE(texts(), named("Aim", "010"));

    const QStringList renamed = texts();
    // The rule is given the name alone; the returned changes keep what restorePlaces needs later.
    const PlaceChanges changes = clearPlaces(scenes, &sys, "Aim");
    QCOMPARE(changes.size(), aiming);
    QStringList cleared = renamed;
    for (int i = 0; i < places.size(); ++i) {
        if (places.at(i).index % 2 == 0)
            cleared[i] = removedText(places.at(i).field);
    }
    QCOMPARE(texts(), cleared);
    // Once cleared no place names the screen, so a second call finds nothing.
    QVERIFY(clearPlaces(scenes, &sys, "Aim").isEmpty());

    // An alarm list shortened meanwhile takes back what it still holds.
    sys.bitAlarms.jumpScreens.removeLast();
    sys.bitAlarms.backScreens.removeLast();
    restorePlaces(changes, &sys);
    QStringList restored = renamed;
    // Places 0 to 2 are the settings, 3 and 4 the jump screens, 5 and 6 the back screens. Taking
    // the last entry from each list removes places 4 and 6.
    restored[4] = restored[6] = QStringLiteral("(gone)");
    QCOMPARE(texts(), restored);
    bEnglishUi = english;
    qDeleteAll(scenes);
}

void TestSceneListRules::indicesAfterRemoval()
{
    // Removing position 2 with indices 1, 2 and 5: 1 stays, 2 goes to the
    // first screen, 5 follows its scene to 4.
    quint8 a = 1, b = 2, c = 5;
    quint8* indices[3] = { &a, &b, &c };
    // The arguments after the indices are the removed position and the index that takes the place
    // of a removed target. The values are changed through the pointers.
    adjustIndicesAfterRemoval(indices, 2, 1);
    QCOMPARE(int(a), 1);
    QCOMPARE(int(b), 1);
    QCOMPARE(int(c), 4);
}

// Directions 1 and 3 keep the panel size. Directions 2 and 4 swap width and height against
// reference 2, so 800 x 480 becomes 480 x 800. For 2 against 1 the result is an invalid size,
// which tells the caller to keep what it has.
void TestSceneListRules::directionSizes_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("reference");
    QTest::addColumn<QSizeF>("size");
    const QSizeF landscape(800, 480);
    QTest::newRow("1") << 1 << 1 << landscape;
    QTest::newRow("3") << 3 << 1 << landscape;
    QTest::newRow("2 against 2") << 2 << 2 << landscape.transposed();
    QTest::newRow("4 against 2") << 4 << 2 << landscape.transposed();
    QTest::newRow("2 against 1: undefined, kept") << 2 << 1 << QSizeF();
}

void TestSceneListRules::directionSizes()
{
    QFETCH(int, direction);
    QFETCH(int, reference);
    QFETCH(QSizeF, size);
    QCOMPARE(directionSize(direction, reference, QSizeF(800, 480)), size);
    // An unknown panel size stays invalid for any of the directions in the table.
    QCOMPARE(directionSize(direction, reference, QSizeF()), QSizeF());
    QCOMPARE(pixelsSize("800*480"), QSizeF(800, 480));
    QCOMPARE(pixelsSize("800"), QSizeF());
    // A zero width gives an invalid size, just like a text without the star.
    QCOMPARE(pixelsSize("0*480"), QSizeF());
    // The example: 800 x 480 turned to 480 x 800.
    const QPointF f = rescaleFactors(QSizeF(800, 480), QSizeF(480, 800));
    // Each factor is the old length divided by the new one: about 1.67 across and 0.6 down.
    QCOMPARE(f.x(), 800.0 / 480.0);
    QCOMPARE(f.y(), 480.0 / 800.0);
    // An invalid or zero size gives the factor 1 in both directions, so nothing is scaled and
    // nothing is divided by zero.
    QCOMPARE(rescaleFactors(QSizeF(800, 480), QSizeF()), QPointF(1, 1));
    QCOMPARE(rescaleFactors(QSizeF(0, 0), QSizeF(800, 480)), QPointF(1, 1));
}

// The height is fixed at 180 on a panel of 800 x 600. A window from 560 with width 240 ends
// exactly at 800 and fits; from 561 it ends at 801 and is outside. At y 500 it would end at 680,
// below the panel.
void TestSceneListRules::windowPlace_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("place");
    QTest::newRow("right edge") << 560 << 0 << 240 << int(WindowPlace::Fits);
    QTest::newRow("one past") << 561 << 0 << 240 << int(WindowPlace::XOutside);
    QTest::newRow("wider than panel") << 0 << 0 << 900 << int(WindowPlace::XOutside);
    QTest::newRow("too low") << 0 << 500 << 240 << int(WindowPlace::YOutside);
}

void TestSceneListRules::windowPlace()
{
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(int, width);
    QFETCH(int, place);
    // Compared as int, so the table needs no metatype for the enumeration.
    QCOMPARE(int(checkWindowPlace(x, y, width, 180, 800, 600)), place);
}

// Supplies the main function with the application object that the graphics scenes and items need
// before the tests run.
QTEST_MAIN(TestSceneListRules)
#include "tst_scenelistrules.moc"
