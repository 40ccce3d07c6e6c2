#pragma once

#include <QRegularExpressionValidator>

// A number field's pattern that also names the number's limits: the pattern
// decides what may be typed, as before; the limits are what the field says
// when a number past them is refused (FieldLimits, whether the pattern takes
// the number or not), and what a dialog walk reads.
class NumberPatternValidator : public QRegularExpressionValidator
{
    Q_OBJECT
public:
    NumberPatternValidator(const QRegularExpression& pattern, double bottom, double top,
        int decimals, QObject* parent = nullptr)
        : QRegularExpressionValidator(pattern, parent)
        , m_bottom(bottom)
        , m_top(top)
        , m_decimals(decimals)
    {
    }

    double bottom() const { return m_bottom; }
    double top() const { return m_top; }
    int decimals() const { return m_decimals; }
    void setLimits(double bottom, double top, int decimals)
    {
        m_bottom = bottom;
        m_top = top;
        m_decimals = decimals;
    }
    // The base the number is written in: 10, or 16 for a whole number.
    int base() const { return m_base; }
    void setBase(int base) { m_base = base; }

private:
    double m_bottom;
    double m_top;
    int m_decimals;
    int m_base = 10;
};
