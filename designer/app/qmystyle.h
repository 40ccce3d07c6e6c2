#pragma once

#include <QProxyStyle>

// The designer's application style: Fusion with menus framed by a flat
// border in (102, 123, 142).
class QMyStyleXP : public QProxyStyle
{
public:
    QMyStyleXP();

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;
};
