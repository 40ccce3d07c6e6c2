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
    return stored.isValid() ? stored.toInt() : -1;
}

} // namespace StoredChoice
