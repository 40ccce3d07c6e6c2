/*
 * Hands every primitive except the menu frame on to Fusion.
 */
#include "app/qmystyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

QMyStyleXP::QMyStyleXP()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

void QMyStyleXP::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    if (element == QStyle::PE_FrameMenu) {
        // QMenu clips to its border before asking for this frame, so filling the whole rectangle
        // colours only the border.
        painter->fillRect(option->rect, QBrush(QColor(102, 123, 142, 255), Qt::SolidPattern));
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}
