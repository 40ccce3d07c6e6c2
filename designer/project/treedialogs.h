#pragma once

#include <QMap>
#include <QString>
#include <functional>

class QGraphicsItem;
class QWidget;
class RecipeRecord;
class DataLogRecord;

// Runners of the recipe and data-log dialogs, as the definition dialogs
// register them (controls/datadefs). The main window opens those dialogs
// itself and no longer reads these.
namespace TreeDialogs {

std::function<bool(QWidget*, RecipeRecord&, int index)>& recipeDialog();
std::function<bool(QWidget*, DataLogRecord&, int index)>& dataLogDialog();

} // namespace TreeDialogs
