#pragma once

#include <QVector>

class DataLogRecord;
class ZudDrawScene;

// How the names that controls keep of the history data log follow an edit
// of the log (ControlKind::dataLogReferences).
namespace DataLogRules {

// The log was edited from `before` into `after`: the controls that named it
// name it as it is called now, and a control that showed an item shows the
// item at the same place of the log under its new name, so that two items
// whose names were swapped stay where they were shown. An item name the log
// did not hold, or one whose place the edit dropped, stays as it is. Answers
// how many names changed.
int followEdit(
    const QVector<ZudDrawScene*>& scenes, const DataLogRecord& before, const DataLogRecord& after);

} // namespace DataLogRules
