/*
 * Gives the shape dialogs their common buttons, lists, preview and scaling. Both preview functions
 * end in preparePreview(), which resizes an item and hands it to the scene: one passes a fresh
 * copy, the other the item itself. keepDesignSize() works out the dialog's size and zoom anew from
 * the design size.
 */
#include "controls/shapes/shapedlgsupport.h"

#include "base/dialogscaler.h"
#include "base/uilanguage.h"
#include "editor/commandsupport.h"
#include "items/itemcopy.h"
#include "items/shapestyle.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QIcon>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Resizes the very item it gets, so a caller that still needs the real size has to pass a copy.
// The scene owns the item afterwards.
void preparePreview(QGraphicsScene* scene, QGraphicsItem* item)
{
    CommandSupport::setItemWidth(item, 100.0);
    CommandSupport::setItemHeight(item, 100.0);
    scene->addItem(item);
    item->setFlag(QGraphicsItem::ItemIsSelectable, false);
    item->setFlag(QGraphicsItem::ItemIsMovable, false);
}

} // namespace

namespace ShapeDlg {

QColor withShownAlpha(QColor colour, const QSpinBox* alpha)
{
    if (alpha)
        colour.setAlpha(alpha->value());
    return colour;
}

QDialogButtonBox* makeButtonBox(QWidget* parent)
{
    auto* box = new QDialogButtonBox(parent);
    const bool english = bEnglishUi;
    box->addButton(
        english ? QStringLiteral("OK") : QStringLiteral("确定"), QDialogButtonBox::AcceptRole);
    box->addButton(
        english ? QStringLiteral("Cancel") : QStringLiteral("取消"), QDialogButtonBox::RejectRole);
    box->addButton(
        english ? QStringLiteral("Help") : QStringLiteral("帮助"), QDialogButtonBox::HelpRole);
    return box;
}

// Appends without clearing: a second call would make index 9 read "1" again and break the index +
// 1 rule.
void fillWidthCombo(QComboBox* combo)
{
    for (int width = 1; width <= 9; ++width)
        combo->addItem(QString::number(width));
}

void setLineTypeIcons(QComboBox* combo, const char* firstIcon)
{
    // A list with fewer than six entries gets icons only for those it has.
    for (int i = 0; i < combo->count() && i < 6; ++i)
        combo->setItemIcon(i,
            QIcon(i == 0 ? QStringLiteral(":/lineType/images/LineType/") + QLatin1String(firstIcon)
                         : ShapeStyle::lineTypeIcon(i)));
}

QGraphicsItem* showPreviewCopy(QGraphicsScene* scene, QGraphicsItem* item)
{
    // clear() deletes what the scene holds, so the item to copy must not be in it, and pointers
    // returned earlier become invalid.
    scene->clear();
    QGraphicsItem* copy = nullptr;
    if (item)
        copyItem(copy, item);
    if (copy)
        preparePreview(scene, copy);
    return copy;
}

void showPreviewItem(QGraphicsScene* scene, QGraphicsItem* item)
{
    // The edited item stays: only what else the scene holds goes.
    const auto others = scene->items();
    for (QGraphicsItem* other : others) {
        if (other != item && !other->parentItem() && other->scene() == scene) {
            scene->removeItem(other);
            delete other;
        }
    }
    if (!item)
        return;
    // addItem() refuses an item that is already in the scene, so it is taken out first.
    if (item->scene() == scene)
        scene->removeItem(item);
    preparePreview(scene, item);
}

void keepDesignSize(
    QDialog* dialog, DialogScaler* scaler, const QSize& designSize, QGraphicsView* preview)
{
    if (!scaler)
        return;
    scaler->applyGeometry();
    scaler->refreshButtonIcons();
    if (!scaler->isActive())
        return;
    const float f = scaler->dpiFactor();
    // At a factor of 1.25 a design size of 600 x 500 gives 750 x 625; fractions are cut off.
    dialog->setFixedSize(int(designSize.width() * f), int(designSize.height() * f));
    if (preview)
        preview->setTransform(QTransform::fromScale(f, f));
}

double previewFactor()
{
    return DialogScaler::screenDpiFactor();
}

} // namespace ShapeDlg
