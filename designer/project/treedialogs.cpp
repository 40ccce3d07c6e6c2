/*
 * Keeps one static runner per dialog and hands it out by reference; it is empty until assigned, so
 * test it before calling.
 */
#include "project/treedialogs.h"

namespace TreeDialogs {

std::function<bool(QWidget*, RecipeRecord&, int)>& recipeDialog()
{
    static std::function<bool(QWidget*, RecipeRecord&, int)> runner;
    return runner;
}

std::function<bool(QWidget*, DataLogRecord&, int)>& dataLogDialog()
{
    static std::function<bool(QWidget*, DataLogRecord&, int)> runner;
    return runner;
}

} // namespace TreeDialogs
