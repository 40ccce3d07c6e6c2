#pragma once

#include <QMap>
#include <QString>
#include <functional>

class QGraphicsItem;
class QWidget;
class RecipeRecord;
class DataLogRecord;

// The dialogs of the recipe and data-log entries and the keyboard import
// window, which later parts of the designer add. Each registers its runner
// once; the tree tells the user when a dialog is not part of this build.
namespace TreeDialogs {

std::function<bool(QWidget*, RecipeRecord&, int index)>& recipeDialog();
std::function<bool(QWidget*, DataLogRecord&, int index)>& dataLogDialog();
// Lists the keyboard files of a folder and adds the chosen keyboards.
std::function<bool(QWidget*, const QString& folder)>& keyboardImport();

// What the control data scan does to one control after a recipe (mode 1) or
// a data log (mode 0) was edited, by control kind: a recipe table takes the
// recipe's name, a history data display the log's columns. Each kind that
// has such data registers its refresher.
using ControlDataRefresher = std::function<void(QGraphicsItem* control, int mode)>;
QMap<int, ControlDataRefresher>& controlDataRefreshers();

} // namespace TreeDialogs
