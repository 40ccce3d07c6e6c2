#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QVariant>

class QGraphicsItem;
class QElipseItem;
class QLineItem;
class QPolygonItem;
class QRectItem;
class QRoundedRect;
class QSimpleTextItem;

// A handle on one graphics item, through which the control dialogs restyle
// the named children of a figure ("mText.FontSize", "mBackRect.Pattern")
// and resize any item. It does not own the item.
class ItemHandle
{
public:
    explicit ItemHandle(QGraphicsItem* item = nullptr)
        : m_item(item)
    {
    }

    QGraphicsItem* item() const { return m_item; }
    void setItem(QGraphicsItem* item) { m_item = item; }

    // "child.attribute" changes the first child of a handled type with that
    // name; "child.grandchild.attribute" the first grandchild of that name in
    // every child of that name. Other paths change nothing.
    void setChildAttribute(const QString& path, const QVariant& value);
    // Applies a fill pattern (or, to lines, a line type) to every shape of
    // the child named "mUnit".
    void setUnitPattern(int code);

    // One attribute of one shape; names not in the shape's table change nothing.
    void setRectAttribute(QRectItem* shape, const QString& name, const QVariant& value);
    void setElipseAttribute(QElipseItem* shape, const QString& name, const QVariant& value);
    void setLineAttribute(QLineItem* shape, const QString& name, const QVariant& value);
    void setPolygonAttribute(QPolygonItem* shape, const QString& name, const QVariant& value);
    void setTextAttribute(QSimpleTextItem* shape, const QString& name, const QVariant& value);
    void setRoundedRectAttribute(QRoundedRect* shape, const QString& name, const QVariant& value);

    // "r+g+b" in decimal; missing or unreadable parts give 0, alpha is 255.
    static QColor colorFromText(const QString& text);

    // Sets the item rectangle (item coordinates) of a rectangle, ellipse,
    // rounded rectangle or text; false for other types.
    static bool setShapeRect(QGraphicsItem* item, const QRectF& local);

    void setChildrenVisible(const QString& name, bool visible);
    QString firstChildText() const;

    // New width or height in scene units with the top-left corner of the
    // item's scene bounding rectangle fixed. An item whose extent in that
    // direction is 0 or less is left unchanged. A control goes through the
    // installed group resize; any other item is scaled.
    void setItemWidth(double width);
    void setItemHeight(double height);

    // A control or composite figure is resized as the editor's bottom-right
    // handle drag resizes it (rebuilt by its kind's shape builder, or scaled
    // child by child); the editor installs that operation, as items may not
    // include it. Without one, a group is scaled.
    using GroupResize = void (*)(QGraphicsItem* group, const QRectF& frame, double fx, double fy);
    static void setGroupResize(GroupResize resize);

private:
    // The attribute setter of a shape's type; false for types without one.
    bool setShapeAttribute(
        QGraphicsItem* shape, const QString& name, const QVariant& value, bool withRoundedRect);
    void resize(double fx, double fy, bool widthChange);

    QGraphicsItem* m_item = nullptr;
};
