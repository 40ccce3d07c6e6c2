#pragma once

#include <QMap>
#include <QString>
#include <functional>

class QGraphicsItem;
class QWidget;
class RecipeRecord;
class DataLogRecord;

// The dialogs the project tree opens that other subsystems own (system
// settings pages, alarms, recipes, data logs, connections, macros, the
// keyboard import window). Each registers its runner once; the tree tells
// the user when a dialog is not part of this build.
namespace TreeDialogs {

// A runner opens its dialog modally with `parent` and answers whether it
// was accepted.
using Runner = std::function<bool(QWidget* parent)>;
// By ProjectTree::Node of the node that opens it.
QMap<int, Runner>& nodeDialogs();
std::function<bool(QWidget*, RecipeRecord&, int index)>& recipeDialog();
std::function<bool(QWidget*, DataLogRecord&, int index)>& dataLogDialog();
std::function<bool(QWidget*, const QString& port)>& portDialog();
std::function<bool(QWidget*, const QString& port, const QString& protocol)>& protocolDialog();
// Lists the keyboard files of a folder and adds the chosen keyboards.
std::function<bool(QWidget*, const QString& folder)>& keyboardImport();

// Brings one control in line with the project's recipe and data logs after
// one of them was edited (recipe tables, history data displays); called
// for every item of every scene, grouped ones included.
std::function<void(QGraphicsItem*)>& controlDataRefresher();

} // namespace TreeDialogs
