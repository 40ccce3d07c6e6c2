/*
 * Pairs a line edit's text with the number it was made from: show() sets both, and the other
 * methods compare strings to decide which of the two counts.
 */
#include "controls/common/shownnumber.h"

#include "editor/formtools.h"

#include <QLineEdit>
#include <QValidator>

bool acceptableInput(const QLineEdit* edit)
{
    QString t = edit->text();
    if (t.isEmpty())
        return false;
    const QValidator* v = edit->validator();
    if (!v)
        return true;
    int pos = 0;
    return v->validate(t, pos) == QValidator::Acceptable;
}

void ShownNumber::show(QLineEdit* edit, const QString& text, double value)
{
    edit->setText(text);
    m_text = text;
    m_value = value;
    m_valid = true;
}

bool ShownNumber::untouched(const QLineEdit* edit) const
{
    // An empty shown text never counts as untouched, so passes() leaves it to acceptableInput(),
    // which rejects it.
    return m_valid && !m_text.isEmpty() && edit->text() == m_text;
}

bool ShownNumber::passes(const QLineEdit* edit) const
{
    return untouched(edit) || acceptableInput(edit);
}

double ShownNumber::read(const QLineEdit* edit) const
{
    return untouched(edit) ? m_value : FormTools::toNumber(edit->text());
}
