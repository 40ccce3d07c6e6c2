// The drawn shapes, the picture and the composite figure as item kinds.
#include "items/controlkind.h"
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

// A shape travels as its type number and the record its own reader and
// writer know.
template <typename Item>
ControlKind shape(int type, const char* english, const char* chinese,
    QDataStream& (*read)(QDataStream&, Item*), QDataStream& (*write)(QDataStream&, Item*))
{
    ControlKind kind;
    kind.code = type;
    kind.englishName = english;
    kind.chineseName = chinese;
    kind.create = [] { return new Item; };
    kind.read = [read](QDataStream& s, QGraphicsItem* item) { read(s, static_cast<Item*>(item)); };
    kind.write
        = [write](QDataStream& s, QGraphicsItem* item) { write(s, static_cast<Item*>(item)); };
    return kind;
}

bool registerShapes()
{
    using namespace ItemIds;
    const ControlKind kinds[] = {
        shape<QRectItem>(RectType, "Rect", "矩形", loadRectItem, saveRectItem),
        shape<QRectBasicItem>(RectBasicType, "Rect", "矩形", loadRectBasicItem, saveRectBasicItem),
        shape<QElipseItem>(ElipseType, "Ellipse", "椭圆", loadElipseItem, saveElipseItem),
        shape<QElipseBasicItem>(
            ElipseBasicType, "Ellipse", "椭圆", loadElipseBasicItem, saveElipseBasicItem),
        shape<QLineItem>(LineType, "Line", "直线", loadLineItem, saveLineItem),
        shape<QLineBasicItem>(LineBasicType, "Line", "直线", loadLineBasicItem, saveLineBasicItem),
        shape<QPolygonItem>(PolygonType, "Polygon", "多边形", loadPolygonItem, savePolygonItem),
        shape<QPolygonBasicItem>(
            PolygonBasicType, "Polygon", "多边形", loadPolygonBasicItem, savePolygonBasicItem),
        shape<QFoldLineItem>(FoldLineType, "PolyLine", "折线", loadFoldLineItem, saveFoldLineItem),
        shape<QFoldLineBasicItem>(
            FoldLineBasicType, "PolyLine", "折线", loadFoldLineBasicItem, saveFoldLineBasicItem),
        shape<QFreeLineItem>(
            FreeLineType, "FreeLine", "自由直线", loadFreeLineItem, saveFreeLineItem),
        shape<QFreeLineBasicItem>(FreeLineBasicType, "FreeLine", "自由直线", loadFreeLineBasicItem,
            saveFreeLineBasicItem),
        shape<QSimpleTextItem>(
            SimpleTextType, "StaticText", "静态文本", loadSimpleTextItem, saveSimpleTextItem),
        shape<QLineCircleItem>(
            LineCircleType, "Curve", "曲线", loadLineCircleItem, saveLineCircleItem),
        shape<QLineCircleBasicItem>(
            LineCircleBasicType, "Curve", "曲线", loadLineCircleBasicItem, saveLineCircleBasicItem),
        shape<QRoundedRect>(
            RoundedRectType, "RoundRect", "圆角矩形", readRoundedRect, writeRoundedRect),
        shape<QRoundedRectBasic>(RoundedRectBasicType, "RoundRect", "圆角矩形",
            loadRoundedRectBasic, saveRoundedRectBasic),
        shape<QArcItem>(ArcType, "BasicArc", "基本扇形", readArcItem, writeArcItem),
        shape<QArcBasicItem>(
            ArcBasicType, "BasicArc", "基本扇形", loadArcBasicItem, saveArcBasicItem),
        // The picture shows no kind name.
        shape<QPixmapItem>(PixmapType, nullptr, nullptr, loadPixmapItem, savePixmapItem),
    };
    bool all = true;
    for (const ControlKind& kind : kinds)
        all = ControlKinds::add(kind) && all;

    // The composite figure: a plain group, whose record is its own save and load.
    ControlKind composite;
    composite.code = KindComposite;
    composite.create = [] { return new QItemGroup; };
    return ControlKinds::add(composite) && all;
}

const bool registered = registerShapes();

} // namespace
