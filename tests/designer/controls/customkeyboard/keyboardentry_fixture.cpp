/*
 * Builds a heap-allocated numeric display that reads and writes one and the same word, takes
 * keyboard input and is tied to the given keyboard reference; the caller has to place it in a
 * scene or delete it.
 */
#include "keyboardentry_fixture.h"

#include "controls/datadisplay/datadisplayitem.h"

namespace KeyboardEntry {

DataDisplayItem* numericEntry(const QString& reference)
{
    AddrInfo word;
    word.setDefault(true);
    word.sText = QStringLiteral("LW10");
    word.sNumber = QStringLiteral("10");
    auto* entry = new DataDisplayItem;
    entry->createTextChild(QRectF(0, 0, 120, 50), QStringLiteral("88888"), 24);
    ValueBaseAttr n;
    n.monitorAddr = word;
    n.sMonitorAddr = word.sText;
    n.bAllowInput = 1;
    n.bInputSameAsMonitor = 1;
    n.inputAddr = word;
    n.nTotalDigits = 5;
    // The signed 16-bit range; its longest value, 32768, just fills the five digits.
    n.sInputMax = QStringLiteral("32767");
    n.sInputMin = QStringLiteral("-32768");
    n.sValueColor = QStringLiteral("0+0+0");
    n.sValueBackColor = QStringLiteral("160+160+255");
    n.bUseKeyBoard = 1;
    n.sKeyBoard = reference;
    entry->setNumericAttr(n);
    return entry;
}

} // namespace KeyboardEntry
