/*
 * Gives the rest of the program its view of the button's operations and state texts: copying,
 * listing, and writing back what was changed elsewhere. Addresses leave in two forms, by value
 * through addressRecords and setAddressRecords, which must walk the operations in the same order,
 * and by pointer through addressList and keptAddresses. The text table works the same way as a
 * pair: textTable labels each text with its language and state, and setTableText takes those two
 * indexes back.
 */
#include "controls/mfbtn/mfbtnitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/common/macrosource.h"

// Compares the fields of every kind, not just the one in use, so two coil operations that differ
// only in a leftover screenName are unequal. The double value is compared exactly.
bool MfBtnOperation::operator==(const MfBtnOperation& o) const
{
    return kind == o.kind && bitAddress == o.bitAddress && coilAction == o.coilAction
        && executeType == o.executeType && wordAddress == o.wordAddress
        && wordAction == o.wordAction && dataType == o.dataType && value == o.value
        && constFromAddress == o.constFromAddress && constAddress == o.constAddress
        && screenAction == o.screenAction && screenPosition == o.screenPosition
        && screenName == o.screenName && checkBoxFlag == o.checkBoxFlag
        && autoUpload == o.autoUpload;
}

int MfBtnOperation::wordsOf(int dataType)
{
    return dataType == 2 || dataType == 4 || dataType == 6 || dataType == 7 ? 2 : 1;
}

void MfBtnItem::createDefaultAppearance()
{
    StatedControl::createDefaultAppearance(kOnPicture, QString());
}

// The highest value comes first: code 1 gives 32767, then -32768. A code outside 1 to 7 gives 0
// and 0, a range that admits nothing but 0.
QPair<double, double> MfBtnItem::dataTypeRange(int type)
{
    switch (type) {
    case 1:
    case 5:
        return { 32767, -32768 };
    case 2:
    case 6:
    case 7:
        return { 2147483647.0, -2147483648.0 };
    case 3:
        return { 65535, 0 };
    case 4:
        return { 4294967295.0, 0 };
    default:
        return { 0, 0 };
    }
}

QGraphicsItem* MfBtnItem::Clone()
{
    auto* copy = new MfBtnItem;
    copyStateTo(*copy);
    copy->operations = operations;
    copy->reservedValue = reservedValue;
    copy->sameTextAllLanguages = sameTextAllLanguages;
    // The format version in force decides what is copied here. At 116, for example, the language
    // fields are copied, while transparent and pressEffect stay as the constructor and copyStateTo
    // left them.
    const int version = ProjectStream::formatVersion();
    if (version > 111) {
        copy->languageIndex = languageIndex;
        copy->languageCount = languageCount;
    }
    if (version > 116) {
        copy->transparent = transparent;
        copy->pressEffect = pressEffect;
    }
    // A copy without child items is discarded, so callers must be ready for a null result.
    if (copy->childItems().isEmpty()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

QList<AddrInfo> MfBtnItem::addressRecords()
{
    QList<AddrInfo> list;
    for (const MfBtnOperation& op : std::as_const(operations)) {
        if (op.kind == MfBtnOperation::Coil)
            list.append(op.bitAddress);
        else if (op.kind == MfBtnOperation::Word)
            list.append(op.wordAddress);
    }
    return list;
}

void MfBtnItem::setAddressRecords(const QList<AddrInfo>& list)
{
    // Only coil and word operations use up an entry. With coil, screen, word and the list A, B,
    // the coil takes A, the screen is passed over and the word takes B. A list that is too short
    // leaves the remaining operations unchanged.
    int next = 0;
    for (MfBtnOperation& op : operations) {
        if (next >= list.size())
            return;
        if (op.kind == MfBtnOperation::Coil)
            op.bitAddress = list.at(next++);
        else if (op.kind == MfBtnOperation::Word)
            op.wordAddress = list.at(next++);
    }
}

int MfBtnItem::scriptReference(QString& name)
{
    // The name is filled in even when the macro is switched off; the result is then 1 without a
    // lookup.
    name = macroName;
    if (!useMacro)
        return 1;
    return MacroSource::reference(macroName);
}

QString MfBtnItem::displayName() const
{
    return UiLanguage::pick("Multi-Function Button", "多功能按钮");
}

QStringList MfBtnItem::stateNames() const
{
    QStringList names;
    for (int i = 0; i < statePictures.size(); ++i)
        names.append(QString::fromUtf8("状态") + QString::number(i));
    return names;
}

QVector<ItemAddressEntry> MfBtnItem::addressList()
{
    using UiLanguage::pick;
    // The base fills the same cache: take the permission entries first.
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList.clear();
    // The entries point into the operations themselves, so adding or removing an operation can
    // leave them dangling and the list has to be fetched again.
    for (MfBtnOperation& op : operations) {
        if (op.kind == MfBtnOperation::Coil)
            m_addressList.append(ItemAddressEntry { &op.bitAddress,
                pick("Multi button--bit switch", "多功能按钮--位开关"), 0, PanelWrite::Write });
        else if (op.kind == MfBtnOperation::Word)
            m_addressList.append(ItemAddressEntry { &op.wordAddress,
                pick("Multi button--word switch", "多功能按钮--字开关"), 1, PanelWrite::Write,
                MfBtnOperation::wordsOf(op.dataType) });
    }
    for (const ItemAddressEntry& e : permissions)
        m_addressList.append(ItemAddressEntry { e.pAddr,
            pick("Multi button--permission addr", "多功能按钮--权限地址"), e.nWord, e.written });
    return m_addressList;
}

ItemTextTable MfBtnItem::textTable() const
{
    ItemTextTable table;
    table.sKindName = displayName();
    if (stateTexts.isEmpty())
        return table;
    // The first state sets the number of languages; a state holding fewer texts is skipped for the
    // ones it lacks. Two states in two languages give the (language, state) rows (0,0), (0,1),
    // (1,0), (1,1).
    const int languages = int(stateTexts.at(0).size());
    for (int i = 0; i < languages; ++i) {
        for (int j = 0; j < stateTexts.size(); ++j) {
            if (i >= stateTexts.at(j).size())
                continue;
            table.languages.append(i);
            table.states.append(j);
            table.labels.append(QString::fromUtf8("状态:") + QString::number(j));
            table.texts.append(stateTexts.at(j).at(i).text);
        }
    }
    return table;
}

void MfBtnItem::setTableText(int language, int state, const QString& text)
{
    // Bound by the texts the button holds, so a project-wide replace reaches them.
    if (state < 0 || state >= stateTexts.size() || language < 0
        || language >= stateTexts.at(state).size())
        return;
    stateTexts[state][language].text = text;
}

QList<AddrInfo*> MfBtnItem::keptAddresses()
{
    QList<AddrInfo*> out = StatedControl::keptAddresses();
    keepAddresses(out, { &stateMonitor.monitorAddress });
    // All three addresses of each operation are passed on whatever its kind, unlike addressList,
    // which picks the one its kind uses.
    for (MfBtnOperation& op : operations)
        keepAddresses(out, { &op.bitAddress, &op.wordAddress, &op.constAddress });
    return out;
}
