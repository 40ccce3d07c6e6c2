/*
 * Holds the switch's data for all six modes side by side, with mode telling which operation record
 * counts. The setters store a record and select its mode together, while the address, name and
 * text methods branch on mode to pick their source. The state count comes from multiState in
 * MultiState mode and otherwise from stateMonitor. Address lists hand out pointers into the item,
 * so a change made through them reaches the switch directly.
 */
#include "controls/switch/switchitem.h"

#include "base/projectstream.h"
#include "base/uilanguage.h"
#include "controls/common/macrosource.h"
#include "editor/editorhost.h"
#include "project/projectsettings.h"

#include <QCoreApplication>

void SwitchItem::createDefaultAppearance()
{
    StatedControl::createDefaultAppearance(kOffPicture, QStringLiteral("OFF"));
}

int SwitchItem::projectLanguageCount() const
{
    // Without an editor host or project settings one language is assumed, so textTable() can still
    // list the first language.
    const ProjectSettings* s = editorHost() ? editorHost()->projectSettings() : nullptr;
    return s ? int(s->languageNames.size()) : 1;
}

int SwitchItem::stateCount() const
{
    return mode == MultiState ? multiState.stateCount : stateMonitor.stateCount;
}

// The dialog edits such a copy, so a field added to this class has to be copied here as well or an
// edit loses it. The caller owns the result.
QGraphicsItem* SwitchItem::Clone()
{
    auto* copy = new SwitchItem;
    copyStateTo(*copy);
    copy->mode = mode;
    copy->bitOperation = bitOperation;
    copy->wordOperation = wordOperation;
    copy->screenOperation = screenOperation;
    copy->functionOperation = functionOperation;
    copy->multiState = multiState;
    copy->transparent = transparent;
    copy->sameTextAllLanguages = sameTextAllLanguages;
    copy->pressEffect = pressEffect;
    copy->reservedFlag = reservedFlag;
    copy->reservedMacroFlag = reservedMacroFlag;
    copy->altMacroName = altMacroName;
    copy->reservedValue = reservedValue;
    // The later fields are copied only if the project's format is new enough. At version 113 the
    // language fields and cloudUpload are copied, but autoUpload and reservedByte keep the
    // defaults of a new switch.
    const int version = ProjectStream::formatVersion();
    if (version > 111) {
        copy->languageIndex = languageIndex;
        copy->languageCount = languageCount;
    }
    if (version > 112)
        copy->cloudUpload = cloudUpload;
    if (version > 114) {
        copy->autoUpload = autoUpload;
        copy->reservedByte = reservedByte;
    }
    return copy;
}

void SwitchItem::setBitOperation(const BitOperation& r)
{
    // The records of the other modes stay untouched, here and in the setters below.
    mode = Bit;
    bitOperation = r;
}

void SwitchItem::setWordOperation(const WordOperation& r)
{
    mode = Word;
    wordOperation = r;
}

void SwitchItem::setScreenOperation(const ScreenOperation& r)
{
    mode = Screen;
    screenOperation = r;
}

void SwitchItem::setFunctionOperation(const FunctionOperation& r)
{
    mode = Function;
    functionOperation = r;
}

void SwitchItem::setIndicatorMode()
{
    mode = Indicator;
}

void SwitchItem::setMultiState(const MultiStateAttr& r)
{
    mode = MultiState;
    multiState = r;
    // Mirrors the count, so code that reads stateMonitor sees the same number of states.
    stateMonitor.stateCount = r.stateCount;
}

void SwitchItem::setAppearance(bool is3D, bool isTransparent, bool sameText, bool press,
    const StateTexts& texts, const QVector<StatePicture>& pictures)
{
    button3D = is3D;
    transparent = isTransparent;
    sameTextAllLanguages = sameText;
    pressEffect = press;
    stateTexts = texts;
    statePictures = pictures;
}

QList<AddrInfo> SwitchItem::addressRecords()
{
    // The order is a contract with setAddressRecords(): for MultiState the monitor address comes
    // first and the write address second. Screen and Function give no address.
    switch (mode) {
    case Bit:
        return { bitOperation.address };
    case Word:
        return { wordOperation.address };
    case Indicator:
        return { stateMonitor.monitorAddress };
    case MultiState:
        return { multiState.monitorAddress, multiState.writeAddress };
    default:
        return {};
    }
}

void SwitchItem::setAddressRecords(const QList<AddrInfo>& list)
{
    if (list.isEmpty())
        return;
    switch (mode) {
    case Bit:
        bitOperation.address = list.first();
        // A monitor that shares the operation's address moves with it, but only if it is of the
        // same kind: 1 goes with the bit address, 2 with the word address. A bit switch whose
        // monitorMode is 2 keeps its own monitor address.
        if (stateMonitor.sameAsOperation && stateMonitor.monitorMode == 1)
            stateMonitor.monitorAddress = list.first();
        break;
    case Word:
        wordOperation.address = list.first();
        if (stateMonitor.sameAsOperation && stateMonitor.monitorMode == 2)
            stateMonitor.monitorAddress = list.first();
        break;
    case Indicator:
        stateMonitor.monitorAddress = list.first();
        break;
    case MultiState:
        multiState.monitorAddress = list.first();
        // A list with a single record changes the monitor address and leaves the write address
        // alone.
        if (list.size() > 1)
            multiState.writeAddress = list.at(1);
        break;
    default:
        break;
    }
}

int SwitchItem::scriptReference(QString& name)
{
    // The name is filled in even when the macro is off; the answer is then 1 without asking
    // MacroSource.
    name = macroName;
    if (!useMacro)
        return 1;
    return MacroSource::reference(macroName, altMacroName);
}

QString SwitchItem::displayName() const
{
    return QCoreApplication::translate("SwitchItem", bEnglishUi ? "Switch" : "开关");
}

QStringList SwitchItem::stateNames() const
{
    // Bit and Indicator count the monitor's states, MultiState its own, and the other modes one
    // state per picture. Numbering starts at 0, so three states give State0, State1 and State2.
    int n = stateMonitor.stateCount;
    if (mode == MultiState)
        n = multiState.stateCount;
    else if (mode == Word || mode == Screen || mode == Function)
        n = int(statePictures.size());
    const QString word = QCoreApplication::translate("SwitchItem", bEnglishUi ? "State" : "状态");
    QStringList names;
    for (int i = 0; i < n; ++i)
        names.append(word + QString::number(i));
    return names;
}

QVector<ItemAddressEntry> SwitchItem::addressList()
{
    using UiLanguage::pick;
    // The permission entries first; the base fills the same cache.
    const QVector<ItemAddressEntry> permissions = QVisableItem::addressList();
    m_addressList = permissions;
    auto add = [this](AddrInfo* a, const QString& text, int word,
                   PanelWrite written = PanelWrite::None, int units = 1) {
        // The entry keeps the pointer, not a copy, so it is valid only as long as this switch.
        m_addressList.append(ItemAddressEntry { a, text, qint16(word), written, units });
    };
    // Screen and Function match no branch; they go straight on to the monitor entry.
    if (mode == Bit)
        add(&bitOperation.address, pick("Switch--Bit addr", "开关--位地址"), 0, PanelWrite::Write);
    else if (mode == Word)
        add(&wordOperation.address, pick("Switch--Word addr", "开关--字地址"), 1, PanelWrite::Write,
            WordOperation::wordsOf(wordOperation.dataType));
    else if (mode == MultiState) {
        // A multi-state switch shows its own word, not a monitor. A write
        // address that follows the monitor address is the monitor address:
        // the panel writes there, and a replace through the list reaches it.
        // Listing changes nothing of the switch.
        const int words = MultiStateAttr::wordsOf(multiState.dataType);
        add(&multiState.monitorAddress,
            pick("MS_SWITCH--Data monitor addr", "多态开关--数据监视地址"), 1, PanelWrite::None,
            words);
        add(multiState.sameAddress ? &multiState.monitorAddress : &multiState.writeAddress,
            pick("MS_SWITCH--Data write addr", "多态开关--数据写入地址"), 1, PanelWrite::Write,
            words);
        return m_addressList;
    }
    // In mode 1 the monitor reads a bit, possibly one inside a word: bWord picks the label and
    // bitOfWord sets the word flag. Mode 2 reads whole words, as many as the data type takes.
    // Other values add no entry.
    if (stateMonitor.monitorMode == 1) {
        const bool word = stateMonitor.monitorAddress.bWord != 0;
        add(&stateMonitor.monitorAddress,
            word ? pick("Switch--Word monitor address", "开关--字监视地址")
                 : pick("Switch--Bit monitor address", "开关--位监视地址"),
            stateMonitor.bitOfWord ? 1 : 0);
    } else if (stateMonitor.monitorMode == 2) {
        add(&stateMonitor.monitorAddress, pick("Switch--Word monitor address", "开关--字监视地址"),
            1, PanelWrite::None, StateMonitorAttr::wordsOf(stateMonitor.dataType));
    }
    return m_addressList;
}

ItemTextTable SwitchItem::textTable() const
{
    // The texts the switch holds, in the project's languages; listing them
    // changes nothing (a language a state lacks is no entry).
    const int states = int(stateTexts.size());
    const int languages = projectLanguageCount();
    ItemTextTable table;
    table.sKindName = displayName();
    const QString label
        = QCoreApplication::translate("SwitchItem", bEnglishUi ? "State:" : "状态:");
    // Entries run language by language: two languages and two states give (0,0), (0,1), (1,0),
    // (1,1). The four lists grow together, so one index describes one text.
    for (int i = 0; i < languages; ++i) {
        for (int j = 0; j < states; ++j) {
            if (i >= stateTexts.at(j).size())
                continue;
            table.languages.append(i);
            table.states.append(j);
            table.labels.append(label + QString::number(j));
            table.texts.append(stateTexts.at(j).at(i).text);
        }
    }
    return table;
}

void SwitchItem::setTableText(int language, int state, const QString& text)
{
    // Out-of-range requests are ignored. The state has to be below both stateCount() and the
    // number of text rows: with 5 rows but a count of 3, state 3 changes nothing.
    if (stateTexts.isEmpty() || language < 0 || language >= stateTexts.at(0).size() || state < 0
        || state >= stateCount() || state >= stateTexts.size()
        || language >= stateTexts.at(state).size())
        return;
    stateTexts[state][language].text = text;
}

QList<AddrInfo*> SwitchItem::keptAddresses()
{
    QList<AddrInfo*> out = StatedControl::keptAddresses();
    // Lists the addresses of all modes, not just the current one, since the records of unused
    // modes are kept too.
    keepAddresses(out,
        { &bitOperation.address, &wordOperation.address, &wordOperation.constAddress,
            &multiState.monitorAddress, &multiState.writeAddress, &stateMonitor.monitorAddress });
    return out;
}
