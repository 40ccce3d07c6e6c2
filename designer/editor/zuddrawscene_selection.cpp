// The selection in the order the user made it, and its display in the main
// window's status bar.
#include "editor/zuddrawscene.h"
#include "items/controlkind.h"

#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "items/itemids.h"
#include "items/qarcitem.h"
#include "items/qelipseitem.h"
#include "items/qitemgroup.h"
#include "items/qrectitem.h"
#include "items/qroundedrect.h"

#include <QLabel>
#include <QLineEdit>
#include <QSet>

ZudDrawScene* ZudDrawScene::hookSelectionOrder()
{
    // Made while the scene is being built, before the selection-change slot
    // is connected, so the order is current when that slot runs.
    connect(this, &QGraphicsScene::selectionChanged, this, [this]() { syncSelectionOrder(); });
    // Returning the scene lets the connection be made inside an expression that needs the scene
    // pointer.
    return this;
}

// Cuts every receiver of the scene's selectionChanged signal, not just the one made in
// hookSelectionOrder, so items deleted after this point can no longer call a slot. A hook without
// a scene does nothing.
ZudDrawScene::SelectionOrderHook::~SelectionOrderHook()
{
    if (!scene)
        return;
    QObject::disconnect(scene, &QGraphicsScene::selectionChanged, nullptr, nullptr);
    // A frame left by a drag goes with the scene's items.
    if (s_selectionFrame && s_selectionFrame->scene() == scene)
        s_selectionFrame = nullptr;
}

// Brings m_selectionOrder in line with Qt's selection, whose own list has no defined order. Items
// still selected keep their earlier order and new ones go to the end: with A, B, C stored and C,
// A, D selected, the result is A, C, D.
void ZudDrawScene::syncSelectionOrder()
{
    const QList<QGraphicsItem*> current = QGraphicsScene::selectedItems();
    const QSet<QGraphicsItem*> now(current.cbegin(), current.cend());
    QList<QGraphicsItem*> kept;
    QSet<QGraphicsItem*> keptSet;
    kept.reserve(current.size());
    // Pointers are only compared here: an item deleted meanwhile is dropped
    // without being touched.
    for (QGraphicsItem* item : std::as_const(m_selectionOrder)) {
        if (now.contains(item) && !keptSet.contains(item)) {
            kept.append(item);
            keptSet.insert(item);
        }
    }
    // Cannot be negative, as kept holds only items of the current selection, each once.
    const qsizetype added = current.size() - kept.size();
    if (added == 1) {
        for (QGraphicsItem* item : current) {
            if (!keptSet.contains(item)) {
                kept.append(item);
                break;
            }
        }
    } else if (added > 1) {
        // Selected together (rubber band, select all): the screen's order.
        const QList<QGraphicsItem*> tops = topLevelItems();
        for (QGraphicsItem* item : tops) {
            if (now.contains(item) && !keptSet.contains(item)) {
                kept.append(item);
                keptSet.insert(item);
            }
        }
        // What is still left is selected but not top-level, such as a child item. It goes last, so
        // that the stored count matches Qt's and orderedSelectedItems does not sync again on each
        // call.
        for (QGraphicsItem* item : current) {
            if (!keptSet.contains(item)) {
                kept.append(item);
                keptSet.insert(item);
            }
        }
    }
    m_selectionOrder = kept;
}

// Returns the list by value, so a caller can go on walking its copy while its own actions change
// the selection.
QList<QGraphicsItem*> ZudDrawScene::orderedSelectedItems()
{
    // The list follows every selection change; a count that differs means a
    // change the signal did not report (the scene was still being built).
    if (QGraphicsScene::selectedItems().size() != m_selectionOrder.size())
        syncSelectionOrder();
    return m_selectionOrder;
}

namespace {

// Tells through known whether the item has a name, so that showKind can leave the label's old text
// alone instead of blanking it. A group is named by its own displayName, other items by the
// control table in the current interface language.
QString kindLabel(QGraphicsItem* item, bool* known)
{
    *known = true;
    if (item->type() == ItemIds::GroupType) {
        if (auto* control = dynamic_cast<QItemGroup*>(item))
            return control->displayName();
    } else if (const ControlKind* kind = ControlKinds::of(item); kind && kind->englishName) {
        return UiLanguage::pick(kind->englishName, kind->chineseName);
    }
    *known = false;
    return QString();
}

// Formats independently of the system locale, so the decimal separator is a point everywhere:
// 12.34 gives "12.3".
QString oneDecimal(double value)
{
    QString text;
    text.setNum(value, 'f', 1);
    return text;
}

// The item's kind in the label, when it is one with a name.
void showKind(const EditorHost::SelectionFields& f, QGraphicsItem* item)
{
    bool known = false;
    const QString label = kindLabel(item, &known);
    if (known)
        f.kindLabel->setText(label);
}

// The item's place and size in the fields.
void writeGeometry(const EditorHost::SelectionFields& f, QGraphicsItem* item)
{
    const QStringList texts = ZudDrawScene::geometryTexts(item);
    // This order must match the list that geometryTexts returns. The callers have already checked
    // that none of the four is null.
    QLineEdit* const fields[4] = { f.x, f.y, f.width, f.height };
    for (int i = 0; i < 4; ++i) {
        fields[i]->setText(texts.value(i));
        // setText leaves the cursor at the end, which would scroll a long number's first digits
        // out of a narrow field.
        fields[i]->setCursorPosition(0);
    }
}

} // namespace

// Gives x, y, width and height as texts, in that order. The place comes from the scene bounding
// rectangle, with a negative edge shown as 0.0. Rectangles, rounded rectangles, ellipses and arcs
// report the width and height they keep themselves, since the bounding rectangle can differ from
// these; other items use the bounding size.
QStringList ZudDrawScene::geometryTexts(QGraphicsItem* item)
{
    const QRectF r = item->sceneBoundingRect();
    QString x = r.left() < 0 ? QStringLiteral("0.0") : oneDecimal(r.left());
    QString y = r.top() < 0 ? QStringLiteral("0.0") : oneDecimal(r.top());
    double width = r.width(), height = r.height();
    switch (item->type()) {
    case ItemIds::RectType:
        if (auto* rect = dynamic_cast<QRectItem*>(item)) {
            width = rect->width();
            height = rect->height();
        }
        break;
    case ItemIds::RoundedRectType:
        if (auto* rounded = dynamic_cast<QRoundedRect*>(item)) {
            width = rounded->width();
            height = rounded->height();
        }
        break;
    case ItemIds::ElipseType:
    case ItemIds::ElipseBasicType:
        if (auto* ellipse = dynamic_cast<QElipseItem*>(item)) {
            width = ellipse->width();
            height = ellipse->height();
        }
        break;
    case ItemIds::ArcType:
    case ItemIds::ArcBasicType:
        if (auto* arc = dynamic_cast<QArcItem*>(item)) {
            width = arc->width();
            height = arc->height();
            // Arcs show their real place even when it is negative: a left edge at -3.2 reads
            // "-3.2" here, where other shapes read "0.0".
            x = oneDecimal(r.left());
            y = oneDecimal(r.top());
        }
        break;
    default:
        break;
    }
    return { x, y, oneDecimal(width), oneDecimal(height) };
}

void ZudDrawScene::showSelectionInfo()
{
    EditorHost* host = editorHost();
    if (!host)
        return;
    const EditorHost::SelectionFields f = host->selectionFields();
    if (!f.kindLabel || !f.x || !f.y || !f.width || !f.height)
        return;
    if (compileRunning())
        return;
    const QList<QGraphicsItem*> selected = QGraphicsScene::selectedItems();
    // With nothing selected the fields keep what they last showed.
    if (selected.isEmpty())
        return;
    if (f.itemCount) {
        // The count is that of the host's current scene, which need not be this one.
        ZudDrawScene* current = host->currentScene();
        f.itemCount->setText(QString::number(current ? current->topLevelItems().size() : 0));
    }
    f.kindLabel->setEnabled(true);
    for (QLineEdit* edit : { f.x, f.y, f.width, f.height })
        edit->setEnabled(true);
    if (selected.size() >= 2) {
        f.kindLabel->setText(
            bEnglishUi ? QStringLiteral("GraphicsGroup") : QStringLiteral("组合图形"));
        // Several items are shown as one box around them: spans of 10 to 50 and 30 to 90 give x
        // 10.0 and width 80.0. Edges below zero take no part in the search.
        double left = 10000.0, top = 10000.0, right = 0, bottom = 0;
        for (QGraphicsItem* item : selected) {
            const QRectF r = item->sceneBoundingRect();
            if (r.left() >= 0 && r.left() < left)
                left = r.left();
            if (r.top() >= 0 && r.top() < top)
                top = r.top();
            if (r.right() >= 0 && r.right() > right)
                right = r.right();
            if (r.bottom() >= 0 && r.bottom() > bottom)
                bottom = r.bottom();
        }
        f.x->setText(oneDecimal(left));
        f.y->setText(oneDecimal(top));
        f.width->setText(oneDecimal(right - left));
        f.height->setText(oneDecimal(bottom - top));
        return;
    }
    QGraphicsItem* item = selected.first();
    showKind(f, item);
    showItemGeometry(item);
}

// Refreshes only the geometry, and only while this scene is active, so a scene in the background
// cannot overwrite the numbers of the one in use.
void ZudDrawScene::showItemGeometry(QGraphicsItem* item)
{
    // Without a host the fields are empty, so the pointer test below covers that case too.
    const EditorHost::SelectionFields f
        = editorHost() ? editorHost()->selectionFields() : EditorHost::SelectionFields();
    if (!item || !isActive() || !f.x || !f.y || !f.width || !f.height)
        return;
    writeGeometry(f, item);
}

// Shows the given item whether or not it is selected. It writes the geometry directly rather than
// through showItemGeometry, so the scene need not be active.
void ZudDrawScene::showDoubleClickedItem(QGraphicsItem* item)
{
    EditorHost* host = editorHost();
    const EditorHost::SelectionFields f
        = host ? host->selectionFields() : EditorHost::SelectionFields();
    if (!item || !f.kindLabel || !f.x || !f.y || !f.width || !f.height || compileRunning())
        return;
    f.kindLabel->setEnabled(true);
    for (QLineEdit* edit : { f.x, f.y, f.width, f.height })
        edit->setEnabled(true);
    showKind(f, item);
    writeGeometry(f, item);
}
