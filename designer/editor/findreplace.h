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
// then `systemTexts` points at each text in the system parameters).
struct TextRecord
{
    QGraphicsItem* pItem = nullptr;
    qint32 nSceneIndex = 0;
    ItemTextTable table;
    QVector<QString*> systemTexts;
};

// Every top-level control's texts (controls inside groups included), then
// the bit-alarm and the condition-alarm messages.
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

// Replaces texts through the controls' text tables and the alarm lists; one
// step of the undo stack.
class ReplaceTextsCommand : public QUndoCommand
{
public:
    struct Change
    {
        QItemGroup* item = nullptr;
        SceneRef scene; // the item's
        QString* systemText = nullptr;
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

// Runs a find. `sceneNames` and `languageNames` name the scenes and project
// languages by index. For a replace, the changes come back in a command
// that the caller pushes on the undo stack, which applies them (null when
// nothing is to be replaced).
FindResult runFind(const FindOptions& options, const AddrUseList& addresses,
    const QVector<TextRecord>& texts, const QStringList& sceneNames,
    const QStringList& languageNames, bool english, ReplaceTextsCommand** replaced = nullptr);
