/*
 * Searches addresses and texts over the whole project and prepares text replacements that can be
 * undone. collectTextEntries gathers the texts of controls and alarms into records, and runFind
 * tests them, or the address uses, with findMatches and writes one result line per hit. For a
 * replace it also collects changes into a ReplaceTextsCommand. Nothing is altered until that
 * command's redo() runs, so the result lines still show the old text. System texts are addressed
 * by kind and index through systemText, control texts by language and state.
 */
#include "editor/findreplace.h"

#include "editor/zuddrawscene.h"
#include "items/itemids.h"
#include "items/qitemgroup.h"
#include "plc/addrinfo.h"
#include "project/systemparameters.h"

bool findMatches(const QString& text, const FindOptions& o)
{
    // An empty find text matches nothing; contains() below would otherwise accept every text.
    if (o.findText.isEmpty())
        return false;
    // A replace takes only the exact text, whatever the options say: "Pump" matches neither "pump"
    // nor "Pump 1".
    if (o.type == FindOptions::ReplaceText)
        return text == o.findText;
    const Qt::CaseSensitivity cs = o.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (o.wholeMatch)
        return text.compare(o.findText, cs) == 0;
    return text.contains(o.findText, cs);
}

QVector<TextRecord> collectTextEntries(
    const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english)
{
    QVector<TextRecord> out;
    // The controls as the compile takes them: one in a group made by the
    // Group command shows its texts on the panel as any other.
    for (int n = 0; n < scenes.size(); ++n) {
        if (!scenes.at(n))
            continue;
        for (QGraphicsItem* item : scenes.at(n)->compileItems()) {
            auto* control
                = item->type() == ItemIds::GroupType ? dynamic_cast<QItemGroup*>(item) : nullptr;
            if (!control)
                continue;
            TextRecord record;
            record.pItem = item;
            // The index counts null scenes too, so it stays a valid index into the scene list and
            // the matching list of names.
            record.nSceneIndex = n;
            record.table = control->textTable();
            if (!record.table.texts.isEmpty())
                out.append(record);
        }
    }
    TextRecord bits;
    bits.system = system;
    bits.table.sKindName
        = english ? QStringLiteral("digit addr alarm:") : QStringLiteral("数位地址报警:");
    TextRecord conditions;
    conditions.system = system;
    conditions.table.sKindName
        = english ? QStringLiteral("condition alarm:") : QStringLiteral("条件报警:");
    // The four lists of a table run in parallel, so every row must append to each of them; runFind
    // reads them all with one index.
    if (system) {
        for (int i = 0; i < system->bitAlarms.messages.size(); ++i) {
            bits.table.languages.append(0);
            // For alarms the state column carries the number of the message or record.
            bits.table.states.append(i);
            bits.table.labels.append(bits.table.sKindName + QString::number(i));
            bits.table.texts.append(system->bitAlarms.messages.at(i).sText);
        }
        const QString label
            = english ? QStringLiteral("Condition alarm:") : QStringLiteral("条件报警:");
        for (int i = 0; i < system->condAlarms.records.size(); ++i) {
            for (int j = 0; j < 4; ++j) {
                // The entry number serves as the language. Record i, entry j lands in row 4 * i +
                // j, so record 2, entry 1 is row 9.
                conditions.table.languages.append(j);
                conditions.table.states.append(i);
                conditions.table.labels.append(label + QString::number(i));
                conditions.table.texts.append(system->condAlarms.records.at(i).entries[j].sMessage);
            }
        }
    }
    out.append(bits);
    out.append(conditions);
    return out;
}

namespace {

// Finds the live text a reference means, or null when the system or the place does not exist. It
// is looked up anew at each use, because the lists may have changed between an undo and a redo;
// the pointer should not be kept beyond a change of those lists.
QString* systemText(SystemParameters* system, const SystemTextRef& ref)
{
    if (!system || ref.index < 0)
        return nullptr;
    switch (ref.kind) {
    case SystemTextRef::RecipeName:
        return ref.index < system->recipes.size() ? &system->recipes[ref.index].sRecipeName
                                                  : nullptr;
    case SystemTextRef::BitAlarm:
        return ref.index < system->bitAlarms.messages.size()
            ? &system->bitAlarms.messages[ref.index].sText
            : nullptr;
    case SystemTextRef::CondAlarm:
        // A condition alarm has four entries, so entry is checked as well as index; the other
        // kinds ignore it.
        return ref.index < system->condAlarms.records.size() && ref.entry >= 0 && ref.entry < 4
            ? &system->condAlarms.records[ref.index].entries[ref.entry].sMessage
            : nullptr;
    }
    return nullptr;
}

} // namespace

// Lists a change for every recipe name, bit alarm and condition alarm message equal to oldText. It
// writes nothing itself; ReplaceTextsCommand::apply does.
QVector<ReplaceTextsCommand::Change> replaceSystemTexts(
    SystemParameters* system, const QString& oldText, const QString& newText)
{
    QVector<ReplaceTextsCommand::Change> changes;
    if (!system || oldText.isEmpty())
        return changes;
    // Looks the text up through the same reference that apply() will use later, so both agree on
    // the place.
    const auto take = [&](SystemTextRef::Kind kind, int index, int entry) {
        ReplaceTextsCommand::Change c;
        c.system = system;
        c.ref = { kind, index, entry };
        const QString* text = systemText(system, c.ref);
        // Whole texts only, as every text replace: a text that merely holds
        // the find text is not the one the user named.
        if (!text || *text != oldText)
            return;
        c.oldText = *text;
        c.newText = newText;
        changes.append(c);
    };
    for (int i = 0; i < system->recipes.size(); ++i)
        take(SystemTextRef::RecipeName, i, 0);
    for (int i = 0; i < system->bitAlarms.messages.size(); ++i)
        take(SystemTextRef::BitAlarm, i, 0);
    for (int i = 0; i < system->condAlarms.records.size(); ++i) {
        for (int j = 0; j < 4; ++j)
            take(SystemTextRef::CondAlarm, i, j);
    }
    return changes;
}

ReplaceTextsCommand::ReplaceTextsCommand(QVector<Change> changes)
    : m_changes(std::move(changes))
{
    setText(QObject::tr("Text replace"));
}

// Runs the changes in either direction: forward puts newText in place, backward oldText.
void ReplaceTextsCommand::apply(bool forward)
{
    for (const Change& c : std::as_const(m_changes)) {
        const QString& text = forward ? c.newText : c.oldText;
        if (c.system) {
            QString* target = systemText(c.system, c.ref);
            // Writes only where the text is still what the opposite direction left. A message
            // edited in the meantime, or another one that has moved to that index, is kept.
            if (target && *target == (forward ? c.oldText : c.newText))
                *target = text;
        } else if (c.item && !c.scene.gone()) {
            // A control's text is set without such a comparison, but only while its scene still
            // exists. The language given with the find is then set on the control, since the
            // changed text may belong to another one.
            c.item->setTableText(c.language, c.state, text);
            c.item->setLanguage(c.viewLanguage);
        }
    }
}

void ReplaceTextsCommand::undo()
{
    apply(false);
}

void ReplaceTextsCommand::redo()
{
    apply(true);
}

// Answers the header, one line per hit and a summary. When a replace has changes and `replaced` is
// not null, it receives a new command that the caller owns and has to run; otherwise `*replaced`
// is left as it was, so the caller should set it to null first.
FindResult runFind(const FindOptions& o, const AddrUseList& addresses,
    const QVector<TextRecord>& texts, const QStringList& sceneNames,
    const QStringList& languageNames, bool english, ReplaceTextsCommand** replaced)
{
    FindResult result;
    result.header = (english ? QStringLiteral("Finding '") : QStringLiteral("正在查找 '"))
        + o.findText + QStringLiteral("'...");
    const QString projectManager
        = english ? QStringLiteral("project manager") : QStringLiteral("工程管理器 ");
    const QString position = english ? QStringLiteral("position: ") : QStringLiteral("位置: ");
    const QString replaceWord = english ? QStringLiteral("replace: ") : QStringLiteral("替换: ");
    const QString languageWord = english ? QStringLiteral("language:") : QStringLiteral("语言:");
    const QString contentWord
        = english ? QStringLiteral("Text content:") : QStringLiteral("文本内容:");
    // Hits without an item belong to the project's own data and are placed under the project
    // manager. A scene index outside the names gives an empty name.
    const auto place = [&](QGraphicsItem* item, int scene) {
        return item ? sceneNames.value(scene) : projectManager;
    };

    if (o.type == FindOptions::FindAddress) {
        for (const AddrUseRecord& r : addresses) {
            for (const AddrUseEntry& use : r.vUses) {
                // A use without an address gives an empty text, which never matches.
                const QString x = use.pAddr ? use.pAddr->sText : QString();
                if (!findMatches(x, o))
                    continue;
                result.hits.append({ r.pItem, r.nSceneIndex,
                    position + place(r.pItem, r.nSceneIndex) + QLatin1Char('-') + use.sDescription
                        + QLatin1Char(' ') + x });
            }
        }
    } else {
        QVector<ReplaceTextsCommand::Change> changes;
        // In a replace every hit equals the find text, so the first alarm hit already stands for
        // all of them and replaceSystemTexts covers the rest. A second run would list the same
        // changes again.
        bool systemReplaced = false;
        for (const TextRecord& r : texts) {
            const ItemTextTable& t = r.table;
            for (int i = 0; i < t.texts.size(); ++i) {
                const QString& x = t.texts.at(i);
                if (!findMatches(x, o))
                    continue;
                // value() gives 0, or an empty string for labels and names, where a list is
                // shorter than texts.
                const int language = t.languages.value(i);
                const int state = t.states.value(i);
                if (o.type == FindOptions::ReplaceText && r.pItem) {
                    ReplaceTextsCommand::Change c;
                    c.item = dynamic_cast<QItemGroup*>(r.pItem);
                    // The scene is kept beside the item so that apply() can tell when it has gone
                    // and leave the item alone.
                    c.scene = c.item ? qobject_cast<ZudDrawScene*>(c.item->scene()) : nullptr;
                    c.language = language;
                    c.state = state;
                    c.viewLanguage = o.viewLanguage;
                    c.oldText = x;
                    c.newText = o.replaceText;
                    if (c.item)
                        changes.append(c);
                } else if (o.type == FindOptions::ReplaceText && !systemReplaced) {
                    // A hit in the alarm texts rewrites every recipe set name
                    // and alarm message that is the text; once is all.
                    changes += replaceSystemTexts(r.system, x, o.replaceText);
                    systemReplaced = true;
                }
                const bool replace = o.type == FindOptions::ReplaceText;
                QString line = (replace ? replaceWord : position) + place(r.pItem, r.nSceneIndex)
                    + QLatin1Char('-') + t.sKindName + QLatin1Char('-') + languageWord
                    + languageNames.value(language) + QLatin1Char('-');
                // The label is added only for controls; alarm hits show just the kind name.
                if (r.pItem)
                    line += t.labels.value(i) + QLatin1Char('-');
                line += contentWord + x;
                if (replace)
                    line += QStringLiteral("->") + o.replaceText;
                result.hits.append({ r.pItem, r.nSceneIndex, line });
            }
        }
        if (!changes.isEmpty() && replaced) {
            *replaced = new ReplaceTextsCommand(changes);
        }
    }

    // Counts result lines, so a text that matches in two languages of one control counts twice.
    const int k = int(result.hits.size());
    if (k > 0) {
        const bool replace = o.type == FindOptions::ReplaceText;
        result.summary = QString::number(k)
            + (english ? (
                   replace ? QStringLiteral(" results replaced") : QStringLiteral(" results found"))
                       : (replace ? QStringLiteral(" 个结果被替换")
                                  : QStringLiteral(" 个结果被找到")));
    } else if (o.type == FindOptions::FindAddress) {
        result.summary
            = (english ? QStringLiteral("Address not found ") : QStringLiteral("没有找到地址 "))
            + QLatin1Char('\'') + o.findText + QStringLiteral("'.");
    } else {
        result.summary
            = (english ? QStringLiteral("Text not found ") : QStringLiteral("没有找到文本 "))
            + QLatin1Char('\'') + o.findText + QStringLiteral("'.");
    }
    return result;
}
