#pragma once

#include <QGraphicsItem>
#include <QList>

// The numbers that say what an item is. They are stored in project files,
// the clipboard and keyboard files, so they never change.
namespace ItemIds {

// QGraphicsItem::type() numbers.
enum Type : int {
    SvgType = 13, // Qt's QGraphicsSvgItem, the SVG picture child of a group
    RectType = QGraphicsItem::UserType + 15,
    ElipseType = QGraphicsItem::UserType + 16,
    LineType = QGraphicsItem::UserType + 17,
    PolygonType = QGraphicsItem::UserType + 18,
    FoldLineType = QGraphicsItem::UserType + 19,
    FreeLineType = QGraphicsItem::UserType + 20,
    SimpleTextType = QGraphicsItem::UserType + 22,
    GroupType = QGraphicsItem::UserType + 23, // composite figures and every control
    PixmapType = QGraphicsItem::UserType + 24,
    LineCircleType = QGraphicsItem::UserType + 25,
    RoundedRectType = QGraphicsItem::UserType + 26,
    ArcType = QGraphicsItem::UserType + 27,
    RectBasicType = QGraphicsItem::UserType + 35,
    ElipseBasicType = QGraphicsItem::UserType + 36,
    LineBasicType = QGraphicsItem::UserType + 37,
    PolygonBasicType = QGraphicsItem::UserType + 38,
    FoldLineBasicType = QGraphicsItem::UserType + 39,
    FreeLineBasicType = QGraphicsItem::UserType + 40,
    LineCircleBasicType = QGraphicsItem::UserType + 42,
    RoundedRectBasicType = QGraphicsItem::UserType + 43,
    ArcBasicType = QGraphicsItem::UserType + 44,
    // The editor's own marker items; never saved or copied.
    LineTackerType = QGraphicsItem::UserType + 997,
    LineExType = QGraphicsItem::UserType + 998,
    TackerType = QGraphicsItem::UserType + 999,
    LockType = QGraphicsItem::UserType + 1000,
};

// Kind numbers answered by QItemGroup::kindId().
enum Kind : int {
    KindControlBase = 0,
    KindSwitch = 10,
    KindChart = 11,
    KindDataDisplay = 12,
    KindDataGroup = 14,
    KindImage = 15,
    KindDataDisplayText = 16,
    KindDataDisplayTime = 17,
    KindAlarm = 18,
    KindAlarmBar = 19,
    KindHisAlarm = 20,
    KindFlowBlock = 21,
    KindAnimation = 22,
    KindKeyBoard = 23,
    KindFunctionSelect = 27,
    KindStaticText = 28,
    KindRecipeSelector = 29,
    KindRecipeTable = 30,
    KindCalibration = 31,
    KindHistoryData = 32,
    KindSlideSwitch = 33,
    KindGif = 34,
    KindMessageShow = 35,
    KindTable = 36,
    KindMessageBoard = 37,
    KindMfBtn = 38,
    KindDropDownList = 39,
    KindXYTrend = 40,
    KindScheduler = 41,
    KindDataDisplayOld = 43, // read as a data display
    KindRollGraphic = 44,
    KindHisTrend = 47,
    KindMoveTrack = 50,
    KindWheelView = 51,
    KindQRcode = 52,
    KindComposite = 100,
    KindTrend = 113,
};

// QGraphicsItem::data() keys.
enum DataKey : int {
    NameKey = QGraphicsItem::UserType + 999, // item name (text)
    CodeKey = QGraphicsItem::UserType + 1000, // role code (integer)
    AttributesKey = QGraphicsItem::UserType + 1001, // attribute list; entry 19 is the unique name
    TagKey = QGraphicsItem::UserType + 1005, // kept integer of ellipses and texts
    LayoutRectKey = QGraphicsItem::UserType + 1006, // layout rectangle of a RoleLayoutGroup item
};

// Role codes under CodeKey: what an item is to the editor besides its type
// and kind. They are stored with the item and never change. Other values
// are set by the controls' builders and the shape dialogs on their own
// children, or came with older files; to the editor they mean no more than
// roleKeepsTopLeftOnEdit says.
enum RoleCode : int {
    RoleNone = 0,
    // An edited item takes the old one's width and keeps its own proportion.
    RoleProportionalOld = 36,
    RoleProportional = 102,
    // A group that carries its rectangle in the item stream; the first also
    // keeps a layout rectangle (LayoutRectKey).
    RoleLayoutGroup = 100,
    RoleRectGroup = 101,
    RoleTable = 105, // the table control
    RoleOwnSize = 115, // an edited item keeps the size its dialog gave it
    RoleFixedSize = 120, // 39 x 39 without handles: it only moves
    // A child group holding a control's picture (198 to 200). A placed item
    // of code 198 goes to its press point and gets no tree node.
    RolePictureGroup = 198,
    RoleUserGroup = 199, // made by grouping, or by a screen copy
    RolePictureGroupLast = 200,
};

// Role codes that items of older files carry and whose meaning went with
// the version that wrote them; to the editor they only say that an edited
// item takes the old one's top-left. Older files also carry the kind
// numbers of the recipe table, scale, history data display, GIF display and
// X-Y curve as role codes, which say the same.
enum OldRoleCode : int {
    RoleOld103 = 103,
    RoleOld106 = 106,
    RoleOld108 = 108,
    RoleOld109 = 109,
    RoleOld110 = 110,
    RoleOld111 = 111,
    RoleOld112 = 112,
    RoleOld114 = 114,
    RoleOld116 = 116,
    RoleOld119 = 119,
    RoleOld150 = 150,
    RoleOld152 = 152,
};

// The role code of an item (0 for none).
int roleOf(const QGraphicsItem* item);
// Its code is RoleUserGroup: a group made by grouping.
bool isUserGroup(const QGraphicsItem* item);
// A child group holding a control's picture.
constexpr bool isPictureGroupRole(int code)
{
    return code >= RolePictureGroup && code <= RolePictureGroupLast;
}
// A group of the code carries its rectangle in the item stream.
constexpr bool carriesRectRole(int code)
{
    return code == RoleLayoutGroup || code == RoleRectGroup;
}
// An item of the code, edited, takes the old one's top-left (whatever its
// kind says).
bool roleKeepsTopLeftOnEdit(int code);

// The picture child of a control is marked by this value under NameKey.
constexpr int kPictureChildMark = 1000;

// Entry of the attribute list that holds the item's unique name.
constexpr int kUniqueNameIndex = 19;

// The basic (property-less) forms of the drawn shapes.
constexpr bool isBasicShapeType(int type)
{
    switch (type) {
    case RectBasicType:
    case ElipseBasicType:
    case LineBasicType:
    case PolygonBasicType:
    case FoldLineBasicType:
    case FreeLineBasicType:
    case LineCircleBasicType:
    case RoundedRectBasicType:
    case ArcBasicType:
        return true;
    default:
        return false;
    }
}

// The drawn shapes in both forms; not pictures, groups or markers.
constexpr bool isShapeType(int type)
{
    switch (type) {
    case RectType:
    case ElipseType:
    case LineType:
    case PolygonType:
    case FoldLineType:
    case FreeLineType:
    case SimpleTextType:
    case LineCircleType:
    case RoundedRectType:
    case ArcType:
        return true;
    default:
        return isBasicShapeType(type);
    }
}

// The kind number of a control or composite figure; -1 for any other item.
int kindOf(const QGraphicsItem* item);

// Recipe tables (the kind registered as one per project) among the items and
// inside their children (groups made by grouping included, so grouping a
// table does not let a second one in).
int countRecipeTables(const QList<QGraphicsItem*>& items);

} // namespace ItemIds
