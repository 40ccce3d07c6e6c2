#pragma once

#include <QList>

class QGraphicsItem;

// Checks that some kinds' create commands and property dialogs make before
// their dialog opens (items/controlkind.h). Each shows its message, in the
// interface language, and answers false when it fails.
namespace CreatePreconditions {

// A history data log exists. Without one a warning box or, with
// warningBox false, an information box says so.
bool dataLogs(bool warningBox);
// A bit alarm or a condition alarm exists; the warning is titled with the
// control's name.
bool alarms(const char* englishTitle, const char* chineseTitle);
// Recipes exist and the project holds no recipe table yet.
bool firstRecipeTable();
// Copies of these items (a multiple copy, a screen or window copy) hold no
// recipe table, which would be a second one of the project.
bool copiesNoRecipeTable(const QList<QGraphicsItem*>& items);

} // namespace CreatePreconditions
