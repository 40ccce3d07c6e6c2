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

} // namespace TreeDialogs
