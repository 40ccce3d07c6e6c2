/*
 * Draws the recipe table's picture in the editor as a group of plain rectangles, lines and texts.
 * RecipeTableLayout::of turns the project's first recipe, the font size and the rectangle into
 * column and row sizes; buildRecipeTableShape then deletes the old children and makes new ones
 * from those numbers. Nothing watches attr, so the picture has to be built again after a change of
 * attr, recipe or size. Clone copies the finished children instead of building them.
 */
#include "controls/recipetable/recipetableitem.h"

#include "base/gb2312.h"
#include "base/uilanguage.h"
#include "editor/editorhost.h"
#include "items/groupcopy.h"
#include "items/qlineitem.h"
#include "items/qrectitem.h"
#include "items/qsimpletextitem.h"
#include "project/systemparameters.h"

#include <QGraphicsScene>
#include <memory>

namespace {

// The strips right and below that the panel keeps for its scroll bars.
constexpr int kBarStrip = 32;

// GB2312 takes one byte for an ASCII character and two for a Chinese one, so Chinese text counts
// double. With cw 9, "Num" is 3 * 9 + 10 = 37 wide and "序号" is 4 * 9 + 10 = 46.
int textWidth(const QString& text, int cw)
{
    return cw * int(Gb2312::encode(text).size()) + 10;
}

void addChild(QItemGroup* group, QGraphicsItem* child)
{
    // A selectable child could be picked on its own instead of the whole table.
    child->setFlag(QGraphicsItem::ItemIsSelectable, false);
    group->addToGroup(child);
}

QRectItem* frameRect(const QRectF& r, const QColor& back, const QColor& pen)
{
    auto* rect = new QRectItem(r, nullptr);
    rect->setBackColor(back);
    rect->setLineColor(pen);
    rect->setName(QStringLiteral("mFramRect"));
    return rect;
}

QLineItem* gridLine(QPointF a, QPointF b, const QColor& c)
{
    QPainterPath path(a);
    path.lineTo(b);
    auto* line = new QLineItem(path, nullptr);
    line->setLineWidth(1);
    line->setLineColor(c);
    return line;
}

} // namespace

RecipeTableLayout RecipeTableLayout::of(
    const RecipeRecord& recipe, const QString& fontSize, QSizeF size, bool english)
{
    RecipeTableLayout l;
    bool ok = false;
    const uint parsed = fontSize.toUInt(&ok, 10);
    // Text that is no number counts as size 0. That still gives cw 1 and a minW of at least 20, so
    // the division by minW never meets zero.
    const int fs = ok ? int(qMin(parsed, 100000u)) : 0;
    l.titles << UiLanguage::pick(english, "Num", "序号") << recipe.sRecipeName
             << recipe.elementNames;
    const int cw = (fs + 2) / 2;
    l.cw = cw;
    l.numW = textWidth(l.titles.at(0), cw);
    l.nameW = textWidth(recipe.sRecipeName, cw);
    for (const QString& name : recipe.recipeNames)
        l.nameW = qMax(l.nameW, textWidth(name, cw));
    int minW = cw * 10 + 10;
    for (const QString& name : recipe.elementNames)
        minW = qMax(minW, textWidth(name, cw));
    // At font size 16 and width 400, with nameW 64 and short element names, 400 - 37 - 64 - 32
    // leaves 267. minW is then 100, so two columns fit and each is widened to 133.
    const int availW = int(size.width()) - l.numW - l.nameW - kBarStrip;
    l.nData = qMin(availW / minW, recipe.nRecipeLen);
    // This return comes before the rows are worked out, so nRowsShown stays 0 as well. Test nData
    // first to tell "too narrow" from "too low".
    if (l.nData < 1) {
        l.nData = 0;
        return l;
    }
    l.dataW = availW / l.nData;
    const int minH = qMax(fs + 10, 30);
    const int availH = int(size.height()) - kBarStrip;
    // The title row is the + 1. At height 200 and font size 16, 168 / 30 allows 5 rows, and each
    // is stretched to 33.
    l.nRowsShown = qMin(availH / minH, recipe.nRecipeTotalNum + 1);
    if (l.nRowsShown > 1)
        l.rowH = availH / l.nRowsShown;
    return l;
}

QString RecipeTableItem::displayName() const
{
    return UiLanguage::pick("Recipe Display", "配方显示器");
}

// Rounds down to an offered size, so 47 gives 24, but anything below 12 is raised to 12.
int RecipeTableItem::fitFontSize(int size)
{
    if (size > 47)
        return 48;
    if (size >= 24)
        return 24;
    if (size >= 16)
        return 16;
    return 12;
}

void RecipeTableItem::buildRecipeTableShape(const QRectF& r)
{
    buildRecipeTableShape(r, editorHost() ? editorHost()->systemParameters() : nullptr);
}

void RecipeTableItem::buildRecipeTableShape(const QRectF& r, const SystemParameters* sys)
{
    // childItems() returns its own list, so removing children does not disturb the loop.
    // removeFromGroup only hands the child to the group's parent and leaves it in the scene, hence
    // the separate removal before the delete.
    for (QGraphicsItem* child : childItems()) {
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
    // Either pointer could still refer to a child deleted above.
    m_pictureChild = nullptr;
    m_textChild = nullptr;
    QColor grid = attr.colGrid;
    // Without a grid the lines and frames are still created, only with a fully transparent pen.
    if (!attr.bUseGridColor)
        grid.setAlpha(0);
    if (!sys || sys->recipes.isEmpty())
        return;
    const RecipeRecord& recipe = sys->recipes.first();
    const bool english = bEnglishUi != 0;
    const RecipeTableLayout l = RecipeTableLayout::of(recipe, attr.sFontSize, r.size(), english);
    addChild(this, frameRect(r, attr.colBack, grid));
    if (l.nData < 1 || l.nRowsShown <= 1) {
        const QString message = l.nData < 1
            ? UiLanguage::pick(
                english, "Insufficient control width to display data", "控件宽度不足，无法显示数据")
            : UiLanguage::pick(english, "Insufficient control height to display data",
                "控件高度不足，无法显示数据");
        addChild(this, new QSimpleTextItem(r, message, nullptr));
        return;
    }
    const double x = r.x(), y = r.y();
    addChild(this, frameRect(QRectF(x, y, r.width(), l.rowH), attr.colTitleBack, grid));
    // Starts at 2 because the lower edge of the title rectangle already marks the end of the first
    // row.
    for (int k = 2; k <= l.nRowsShown; ++k)
        addChild(this,
            gridLine(QPointF(x, y + k * l.rowH), QPointF(x + r.width(), y + k * l.rowH), grid));
    QList<double> columns { x + l.numW, x + l.numW + l.nameW };
    for (int j = 1; j <= l.nData; ++j)
        columns << x + l.numW + l.nameW + j * l.dataW;
    for (double cx : std::as_const(columns))
        addChild(this, gridLine(QPointF(cx, y), QPointF(cx, y + r.height()), grid));
    double cellX = x;
    // The recipe's length may exceed its list of element names; the smaller count keeps
    // titles.at(i) in range.
    const int titles = qMin(l.nData + 2, int(l.titles.size()));
    for (int i = 0; i < titles; ++i) {
        const int w = i == 0 ? l.numW : i == 1 ? l.nameW : l.dataW;
        auto* title = new QSimpleTextItem(QRectF(cellX, y, w, l.rowH), l.titles.at(i), nullptr);
        title->setFontColor(attr.colTitleText);
        addChild(this, title);
        cellX += w;
    }
}

QGraphicsItem* RecipeTableItem::Clone()
{
    auto copy = std::make_unique<RecipeTableItem>();
    copyGroupChildren(*this, *copy);
    // A table built while the project had no recipe has no children, so callers must expect null
    // here.
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->attr = attr;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    return copy.release();
}
