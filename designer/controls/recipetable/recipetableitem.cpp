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

int textWidth(const QString& text, int cw)
{
    return cw * int(Gb2312::encode(text).size()) + 10;
}

void addChild(QItemGroup* group, QGraphicsItem* child)
{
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
    const int fs = ok ? int(qMin(parsed, 100000u)) : 0;
    l.titles << UiLanguage::pick(english, "Num", "序号") << recipe.sRecipeName
             << recipe.elementNames;
    const int cw = (fs + 2) / 2;
    l.charWidth = cw;
    l.numberWidth = textWidth(l.titles.at(0), cw);
    l.nameWidth = textWidth(recipe.sRecipeName, cw);
    for (const QString& name : recipe.recipeNames)
        l.nameWidth = qMax(l.nameWidth, textWidth(name, cw));
    int minW = cw * 10 + 10;
    for (const QString& name : recipe.elementNames)
        minW = qMax(minW, textWidth(name, cw));
    const int availW = int(size.width()) - l.numberWidth - l.nameWidth - kBarStrip;
    l.dataColumns = qMin(availW / minW, recipe.nRecipeLen);
    if (l.dataColumns < 1) {
        l.dataColumns = 0;
        return l;
    }
    l.dataWidth = availW / l.dataColumns;
    const int minH = qMax(fs + 10, 30);
    const int availH = int(size.height()) - kBarStrip;
    l.rows = qMin(availH / minH, recipe.nRecipeTotalNum + 1);
    if (l.rows > 1)
        l.rowHeight = availH / l.rows;
    return l;
}

QString RecipeTableItem::displayName() const
{
    return UiLanguage::pick("Recipe Display", "配方显示器");
}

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

void RecipeTableItem::buildShape(const QRectF& r)
{
    buildShape(r, editorHost() ? editorHost()->systemParameters() : nullptr);
}

void RecipeTableItem::buildShape(const QRectF& r, const SystemParameters* sys)
{
    for (QGraphicsItem* child : childItems()) {
        removeFromGroup(child);
        if (child->scene())
            child->scene()->removeItem(child);
        delete child;
    }
    m_pictureChild = nullptr;
    m_textChild = nullptr;
    QColor grid = attr.gridColour;
    if (!attr.useGridColour)
        grid.setAlpha(0);
    if (!sys || sys->recipes.isEmpty())
        return;
    const RecipeRecord& recipe = sys->recipes.first();
    const bool english = bEnglishUi != 0;
    const RecipeTableLayout l = RecipeTableLayout::of(recipe, attr.fontSize, r.size(), english);
    addChild(this, frameRect(r, attr.backColour, grid));
    if (l.dataColumns < 1 || l.rows <= 1) {
        const QString message = l.dataColumns < 1
            ? UiLanguage::pick(
                english, "Insufficient control width to display data", "控件宽度不足，无法显示数据")
            : UiLanguage::pick(english, "Insufficient control height to display data",
                "控件高度不足，无法显示数据");
        addChild(this, new QSimpleTextItem(r, message, nullptr));
        return;
    }
    const double x = r.x(), y = r.y();
    addChild(this, frameRect(QRectF(x, y, r.width(), l.rowHeight), attr.titleBackColour, grid));
    for (int k = 2; k <= l.rows; ++k)
        addChild(this,
            gridLine(QPointF(x, y + k * l.rowHeight), QPointF(x + r.width(), y + k * l.rowHeight),
                grid));
    QList<double> columns { x + l.numberWidth, x + l.numberWidth + l.nameWidth };
    for (int j = 1; j <= l.dataColumns; ++j)
        columns << x + l.numberWidth + l.nameWidth + j * l.dataWidth;
    for (double cx : std::as_const(columns))
        addChild(this, gridLine(QPointF(cx, y), QPointF(cx, y + r.height()), grid));
    double cellX = x;
    const int titles = qMin(l.dataColumns + 2, int(l.titles.size()));
    for (int i = 0; i < titles; ++i) {
        const int w = i == 0 ? l.numberWidth : i == 1 ? l.nameWidth : l.dataWidth;
        auto* title
            = new QSimpleTextItem(QRectF(cellX, y, w, l.rowHeight), l.titles.at(i), nullptr);
        title->setFontColor(attr.titleTextColour);
        addChild(this, title);
        cellX += w;
    }
}

QGraphicsItem* RecipeTableItem::Clone()
{
    auto copy = std::make_unique<RecipeTableItem>();
    copyGroupChildren(*this, *copy);
    if (copy->childItems().isEmpty())
        return nullptr;
    copy->attr = attr;
    copy->setSecurityProperty(m_security);
    copy->setData(ItemIds::NameKey, data(ItemIds::NameKey).toString());
    copy->setData(ItemIds::CodeKey, data(ItemIds::CodeKey).toInt());
    copy->m_itemId = m_itemId;
    return copy.release();
}
