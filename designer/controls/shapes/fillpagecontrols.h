#pragma once

#include "controls/common/colourswatch.h"
#include "controls/shapes/shapedlgsupport.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

// The controls that the rounded rectangle and arc pages share, by their
// form names, and how a shape is shown in them.
struct FillPageControls
{
    QSpinBox* alpha;
    QComboBox* lineType;
    QComboBox* lineWidth;
    QPushButton* lineColor;
    QComboBox* pattern;
    QPushButton* backColor;
    QPushButton* frontColor;

    template <typename Form> static FillPageControls of(Form* f)
    {
        return { f->m_Alpha, f->m_LineType, f->m_LineWidth, f->m_LineColorBtn, f->m_Pattern,
            f->m_BackColorBtn, f->m_FrontColorBtn };
    }

    // Fills the controls from the shape. Each colour is given to the shape
    // again as its swatch shows it.
    template <typename Shape> void load(Shape* shape) const
    {
        alpha->setValue(shape->alpha());
        lineType->setCurrentIndex(shape->lineType());
        lineWidth->setCurrentIndex(shape->lineWidth() - 1);
        ColourSwatch::show(lineColor, shape->lineColor());
        shape->setLineColor(shape->lineColor());
        pattern->setCurrentIndex(shape->pattern());
        ColourSwatch::show(backColor, shape->backColor());
        shape->setBackColor(shape->backColor());
        ColourSwatch::show(frontColor, shape->frontColor());
        shape->setFrontColor(shape->frontColor());
    }
};
