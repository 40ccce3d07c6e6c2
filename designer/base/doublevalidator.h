#pragma once

#include <QDoubleValidator>

// Validator of the numeric fields: a number written in base 2, 8, 10 or 16
// within the validator's bounds, with at most 11 characters before the point
// and at most `decimals` (and never more than 10) after it. A well-formed
// number outside the bounds is Invalid, so the field refuses the keystroke.
class DoubleValidator : public QDoubleValidator
{
    Q_OBJECT
public:
    explicit DoubleValidator(QObject* parent = nullptr);
    DoubleValidator(double bottom, double top, int decimals, QObject* parent = nullptr);

    int base() const { return m_base; }
    // Any base but 2, 8, 10 and 16 makes every non-empty text Invalid.
    void setBase(int base) { m_base = base; }

    QValidator::State validate(QString& input, int& pos) const override;

private:
    int m_base = 10;
};
