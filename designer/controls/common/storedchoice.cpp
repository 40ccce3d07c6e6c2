/*
 * Keeps a record's number on the combo box itself, as a dynamic property, so it survives when
 * select() is given a number the list lacks; index() falls back to it.
 */
#include "controls/common/storedchoice.h"

#include <QComboBox>
#include <QVariant>

namespace StoredChoice {

namespace {

constexpr char kStored[] = "storedChoice";

} // namespace

void select(QComboBox* box, int index)
{
    box->setProperty(kStored, index);
    box->setCurrentIndex(index);
}

int index(const QComboBox* box)
{
    if (box->currentIndex() >= 0)
        return box->currentIndex();
    const QVariant stored = box->property(kStored);
    // Without an earlier select() the property is invalid, which gives -1.
    return stored.isValid() ? stored.toInt() : -1;
}

QString text(const QComboBox* box, int storedIndex, const QString& storedText)
{
    const int chosen = index(box);
    if (chosen == storedIndex && !storedText.isEmpty())
        return storedText;
    return box->currentIndex() >= 0 ? box->currentText() : storedText;
}

} // namespace StoredChoice
