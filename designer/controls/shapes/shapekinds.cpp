// The drawn shapes, the picture and the composite figure as item kinds, with
// the shapes' property dialogs.
#include "base/prompter.h"
#include "controls/shapes/arcdlg.h"
#include "controls/shapes/qlinedlg.h"
#include "controls/shapes/qrectdlg.h"
#include "controls/shapes/roundedrectdlg.h"
#include "controls/shapes/shapedlgsupport.h"
#include "editor/editorhost.h"
#include "items/controlkind.h"
#include "items/itemcopy.h"
#include "items/itemids.h"
#include "items/qarcbasicitem.h"
#include "items/qarcitem.h"
#include "items/qelipsebasicitem.h"
#include "items/qelipseitem.h"
#include "items/qfoldlinebasicitem.h"
#include "items/qfoldlineitem.h"
#include "items/qfreelinebasicitem.h"
#include "items/qfreelineitem.h"
#include "items/qitemgroup.h"
#include "items/qlinebasicitem.h"
#include "items/qlinecirclebasicitem.h"
#include "items/qlinecircleitem.h"
#include "items/qlineitem.h"
#include "items/qpixmapitem.h"
#include "items/qpolygonbasicitem.h"
#include "items/qpolygonitem.h"
#include "items/qrectbasicitem.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"
#include "items/qroundedrectbasic.h"
#include "items/qsimpletextitem.h"

namespace {

using Dialog = std::function<bool(QGraphicsItem*, QGraphicsItem**)>;

QWidget* dialogParent()
{
    return editorHost() ? editorHost()->dialogParent() : nullptr;
}

// The filled and line shapes' dialogs edit the item they are given in place.
template <typename ShapeDialog> bool editInPlace(QGraphicsItem* item, QGraphicsItem**)
{
    ShapeDialog dialog(item, dialogParent());
    return Prompter::execDialog(dialog) == QDialog::Accepted;
}

// The rounded rectangle and arc dialogs hand back a copy of their page's
// edited item, at the item's size and place.
template <typename ShapeDialog> bool editPageCopy(QGraphicsItem* item, QGraphicsItem** result)
{
    ShapeDialog dialog(item, dialogParent());
    const bool accepted = Prompter::execDialog(dialog) == QDialog::Accepted;
    QGraphicsItem* edited = dialog.page()->editedItem();
    if (!accepted || !edited)
        return false;
    if (dialog.changedItem() && edited->type() == ItemIds::RoundedRectType) {
        // An edited plain rounded rectangle keeps its size in whole units,
        // through its own geometry.
        auto* rounded = static_cast<QRoundedRect*>(edited);
        rounded->setWidth(int(rounded->width()));
        rounded->setHeight(int(rounded->height()));
    }
    if (result) {
        QGraphicsItem* copy = nullptr;
        copyItem(copy, edited);
        *result = copy;
    }
    return true;
}

// A shape travels as its type number and the record its own reader and
// writer know. The basic forms are newer than the shape library pages; their
// padlocks are hidden in the compile's screen picture.
template <typename Item>
ControlKind shape(int type, const char* english, const char* chinese,
    QDataStream& (*read)(QDataStream&, Item*), QDataStream& (*write)(QDataStream&, Item*),
    Dialog dialog = {}, int helpTopic = -1)
{
    ControlKind kind;
    kind.code = type;
    kind.englishName = english;
    kind.chineseName = chinese;
    kind.create = [] { return new Item; };
    kind.read = [read](QDataStream& s, QGraphicsItem* item) { read(s, static_cast<Item*>(item)); };
    kind.write
        = [write](QDataStream& s, QGraphicsItem* item) { write(s, static_cast<Item*>(item)); };
    const bool basic = ItemIds::isBasicShapeType(type);
    kind.inShapeLibrary = !basic;
    kind.propertyDialog = std::move(dialog);
    kind.helpTopic = helpTopic;
    return kind;
}

bool registerShapes()
{
    using namespace ItemIds;
    const Dialog rectDialog = editInPlace<QRectDlg>;
    const Dialog lineDialog = editInPlace<QLineDlg>;
    const Dialog roundedDialog = editPageCopy<RoundedRectDlg>;
    const Dialog arcDialog = editPageCopy<ArcDlg>;
    const int curveTopic = ShapeDlg::kCurveHelpTopic;
    ControlKind kinds[] = {
        shape<QRectItem>(
            RectType, "Rect", "矩形", loadRectItem, saveRectItem, rectDialog, RectType),
        shape<QRectBasicItem>(RectBasicType, "Rect", "矩形", loadRectBasicItem, saveRectBasicItem,
            rectDialog, RectType),
        shape<QElipseItem>(
            ElipseType, "Ellipse", "椭圆", loadElipseItem, saveElipseItem, rectDialog, ElipseType),
        shape<QElipseBasicItem>(ElipseBasicType, "Ellipse", "椭圆", loadElipseBasicItem,
            saveElipseBasicItem, rectDialog, ElipseType),
        shape<QLineItem>(
            LineType, "Line", "直线", loadLineItem, saveLineItem, lineDialog, LineType),
        shape<QLineBasicItem>(LineBasicType, "Line", "直线", loadLineBasicItem, saveLineBasicItem,
            lineDialog, LineType),
        shape<QPolygonItem>(PolygonType, "Polygon", "多边形", loadPolygonItem, savePolygonItem,
            rectDialog, PolygonType),
        shape<QPolygonBasicItem>(PolygonBasicType, "Polygon", "多边形", loadPolygonBasicItem,
            savePolygonBasicItem, rectDialog, PolygonType),
        shape<QFoldLineItem>(FoldLineType, "Polyline", "折线", loadFoldLineItem, saveFoldLineItem,
            lineDialog, FoldLineType),
        shape<QFoldLineBasicItem>(FoldLineBasicType, "Polyline", "折线", loadFoldLineBasicItem,
            saveFoldLineBasicItem, lineDialog, FoldLineType),
        shape<QFreeLineItem>(FreeLineType, "Free Line", "自由直线", loadFreeLineItem,
            saveFreeLineItem, lineDialog, FreeLineType),
        shape<QFreeLineBasicItem>(FreeLineBasicType, "Free Line", "自由直线", loadFreeLineBasicItem,
            saveFreeLineBasicItem, lineDialog, FreeLineType),
        shape<QSimpleTextItem>(
            SimpleTextType, "Static Text", "静态文本", loadSimpleTextItem, saveSimpleTextItem),
        shape<QLineCircleItem>(LineCircleType, "Curve", "曲线", loadLineCircleItem,
            saveLineCircleItem, lineDialog, curveTopic),
        shape<QLineCircleBasicItem>(LineCircleBasicType, "Curve", "曲线", loadLineCircleBasicItem,
            saveLineCircleBasicItem, lineDialog, curveTopic),
        shape<QRoundedRect>(RoundedRectType, "Rounded Rectangle", "圆角矩形", readRoundedRect,
            writeRoundedRect, roundedDialog, RoundedRectType),
        shape<QRoundedRectBasic>(RoundedRectBasicType, "Rounded Rectangle", "圆角矩形",
            loadRoundedRectBasic, saveRoundedRectBasic, roundedDialog, RoundedRectType),
        shape<QArcItem>(
            ArcType, "Basic Arc", "基本扇形", readArcItem, writeArcItem, arcDialog, ArcType),
        shape<QArcBasicItem>(ArcBasicType, "Basic Arc", "基本扇形", loadArcBasicItem,
            saveArcBasicItem, arcDialog, ArcType),
        // The picture shows no kind name.
        shape<QPixmapItem>(PixmapType, nullptr, nullptr, loadPixmapItem, savePixmapItem),
    };
    // A replaced text, rounded rectangle or arc takes the old one's top-left;
    // a plain rounded rectangle keeps the size its dialog gave it.
    for (ControlKind& kind : kinds) {
        kind.keepsTopLeftOnEdit
            = kind.code == SimpleTextType || kind.code == RoundedRectType || kind.code == ArcType;
        kind.keepsOwnSizeOnEdit = kind.code == RoundedRectType;
    }
    bool all = true;
    for (const ControlKind& kind : kinds)
        all = ControlKinds::add(kind) && all;

    // The composite figure: a plain group, whose record is its own save and
    // load. A group written under its type number reads as one too.
    ControlKind composite;
    composite.code = KindComposite;
    composite.create = [] { return new QItemGroup; };
    composite.afterProjectLoad = AfterLoad::StateLang0;
    composite.afterLibraryLoad = AfterLoad::StateLang0;
    composite.oldCodes = { { GroupType, true, true } };
    return ControlKinds::add(composite) && all;
}

const bool registered = registerShapes();

} // namespace
