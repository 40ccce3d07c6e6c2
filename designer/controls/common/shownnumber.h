#pragma once

#include <QString>

class QLineEdit;

// The field holds input its validator accepts; an empty field holds none.
bool acceptableInput(const QLineEdit* edit);

// A number field filled from a stored value in a shorter form (six digits,
// four decimals): as long as its text is the one shown, the stored value is
// written back unrounded.
class ShownNumber
{
public:
    void show(QLineEdit* edit, const QString& text, double value);
    void forget() { m_valid = false; }
    double read(const QLineEdit* edit) const;
    // The field still shows the stored value; its check is passed.
    bool untouched(const QLineEdit* edit) const;
    // What the field's check takes: acceptable input or the untouched value.
    bool passes(const QLineEdit* edit) const;

private:
    QString m_text;
    double m_value = 0.0;
    bool m_valid = false;
};
