#pragma once

#include "items/imageplan.h"

#include <QList>
#include <QRectF>
#include <functional>

class QByteArray;
class QDataStream;
class QGraphicsItem;
struct ControlCompileInput;

// Everything the designer needs to know about one kind of item, declared
// once in the kind's own folder (see controls/README.md):
//   static const bool registered = ControlKinds::add(myKind());
// The item stream, the clipboard, the scene, the property dialogs,
// placement, the compile and the help all look the kind up here.
struct ControlKind
{
    // The code the item travels with: a control's or composite figure's
    // kind number (QItemGroup::kindId()), a shape's type number.
    int code = -1;
    // The name shown for a selected item, in English and in Chinese (UTF-8).
    const char* englishName = nullptr;
    const char* chineseName = nullptr;

    // A new, empty item of the kind.
    std::function<QGraphicsItem*()> create;
    // The record of an item of the kind (without the code). Left empty for
    // controls: a control's record is its QItemGroup save() and load().
    std::function<void(QDataStream&, QGraphicsItem*)> read;
    std::function<void(QDataStream&, QGraphicsItem*)> write;
    // The kind may travel through the clipboard.
    bool clipboard = true;

    // The property dialog: opened modally on an item (null: the dialog makes
    // a new one) and answers whether it was accepted; a dialog that makes a
    // new item hands it back in result.
    std::function<bool(QGraphicsItem* item, QGraphicsItem** result)> propertyDialog;
    // Placement: whether a chart keeps its proportion (placing: a new one is
    // placed, else an edited one replaces the old), and the rebuilding of a
    // control's children for its placed rectangle (at 0, 0).
    std::function<bool(const QGraphicsItem*, bool placing)> keepsProportion;
    std::function<void(QGraphicsItem*, const QRectF&)> shapeBuilder;
    // The leading-column flag that chooses the divider re-layout rules.
    std::function<bool(const QGraphicsItem*)> dividerFlag;
    // Rescales the font sizes the kind keeps in its own settings by 1/scale
    // (truncated, then clamped or snapped as the kind offers) after a panel
    // model change; its text children are handled by the change itself.
    std::function<void(QGraphicsItem*, double scale)> scaleFonts;
    // The pictures of a control of the kind; empty: the compile's plan for
    // the kind number.
    std::function<ImagePlan(QGraphicsItem*, const ImagePlanInput&)> imagePlan;
    // The 640-byte compiled record of a placed item of the kind
    // (items/controlrecord.h). A record that cannot be built comes back empty
    // after the writer has reported why; the compile then fails.
    std::function<QByteArray(QGraphicsItem*, const ControlCompileInput&)> compileRecord;
    // The manual topic of the kind; -1 when it has none.
    int helpTopic = -1;
};

// The registry of item kinds.
class ControlKinds
{
public:
    // Registers a kind. A code that is already registered keeps its first
    // registration (the result is false), as does a kind that can make no item.
    static bool add(const ControlKind& kind);
    // The kind of a code, or null.
    static const ControlKind* find(int code);
    // The kind of an item (shape type or control kind), or null.
    static const ControlKind* of(const QGraphicsItem* item);
    static QList<int> codes();
    // Test hook: forgets a registration.
    static void remove(int code);
};
