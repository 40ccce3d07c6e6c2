#pragma once

#include <QMap>
#include <QString>
#include <functional>

class QGraphicsItem;
class QWidget;
class RecipeRecord;
class DataLogRecord;

// The dialogs of the recipe and data-log entries, which later parts of the
// designer add. Each registers its runner once; the tree tells the user
// when a dialog is not part of this build.
namespace TreeDialogs {

std::function<bool(QWidget*, RecipeRecord&, int index)>& recipeDialog();
std::function<bool(QWidget*, DataLogRecord&, int index)>& dataLogDialog();

} // namespace TreeDialogs
