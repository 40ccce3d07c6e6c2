#pragma once

#include "editor/commandsupport.h"
#include "items/itemtexttable.h"
#include "plc/addressuse.h"

#include <QStringList>
#include <QUndoCommand>
#include <QVector>

class QGraphicsItem;
class QItemGroup;
class SystemParameters;
class ZudDrawScene;

// Find over the addresses (type 0) or the texts (type 1) of the project, and
// replace of texts (type 2).
struct FindOptions
{
    enum Type { FindAddress = 0, FindText = 1, ReplaceText = 2 };
    QString findText;
    QString replaceText;
    int type = FindAddress;
    bool matchCase = false;
    bool wholeMatch = false;
    int viewLanguage = 0; // the language the editor shows; replaced controls redraw in it
};

// Whether one text is a hit. Replace takes only whole, case-sensitive hits;
// an empty find text finds nothing.
bool findMatches(const QString& text, const FindOptions& options);

// The texts of one control, or of the bit or condition alarms (no control;
// then `system` is the system parameters they belong to).
struct TextRecord
{
    QGraphicsItem* pItem = nullptr;
    qint32 nSceneIndex = 0;
    ItemTextTable table;
    SystemParameters* system = nullptr;
};

// Every top-level control's texts (controls inside groups are not searched),
// then the bit-alarm and the condition-alarm messages.
QVector<TextRecord> collectTextEntries(
    const QVector<ZudDrawScene*>& scenes, SystemParameters* system, bool english);

// One row of the result: a line for the message pane and its jump target.
struct FindHit
{
    QGraphicsItem* pItem = nullptr;
    qint32 nSceneIndex = 0;
    QString line;
};

struct FindResult
{
    QString header;
    QVector<FindHit> hits;
    QString summary;
};

// A text of the system parameters by its place, looked up when a replace is
// done or undone, so that an edit of the lists in between cannot leave the
// command pointing at a text that is gone.
struct SystemTextRef
{
    enum Kind { RecipeName, BitAlarm, CondAlarm };
    Kind kind = RecipeName;
    int index = 0; // recipe set, bit alarm or condition alarm
    int entry = 0; // condition of a condition alarm
};

// Replaces texts through the controls' text tables and the system
// parameters; one step of the undo stack. A system text is written only
// while it still holds the text the step replaced.
class ReplaceTextsCommand : public QUndoCommand
{
public:
    struct Change
    {
        QItemGroup* item = nullptr;
        SceneRef scene; // the item's
        SystemParameters* system = nullptr;
        SystemTextRef ref;
        int language = 0;
        int state = 0;
        int viewLanguage = 0;
        QString oldText;
        QString newText;
    };
    explicit ReplaceTextsCommand(QVector<Change> changes);
    void undo() override;
    void redo() override;
    int changeCount() const { return int(m_changes.size()); }

private:
    void apply(bool forward);
    QVector<Change> m_changes;
};

// What a replace of `oldText` hit in the system texts rewrites: every recipe
// set name, bit-alarm message and condition-alarm message that is `oldText`
// (letter case counts) becomes `newText`. Nothing for an empty `oldText`.
QVector<ReplaceTextsCommand::Change> replaceSystemTexts(
    SystemParameters* system, const QString& oldText, const QString& newText);

// Runs a find. `sceneNames` and `languageNames` name the scenes and project
// languages by index. For a replace, the changes come back in a command
// that the caller pushes on the undo stack, which applies them (null when
// nothing is to be replaced).
FindResult runFind(const FindOptions& options, const AddrUseList& addresses,
    const QVector<TextRecord>& texts, const QStringList& sceneNames,
    const QStringList& languageNames, bool english, ReplaceTextsCommand** replaced = nullptr);
