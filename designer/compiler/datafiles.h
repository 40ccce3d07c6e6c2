#pragma once

#include "items/paneltext.h"
#include "project/systemparameters.h"

#include <QByteArray>

struct CompileContext;

// The data files of the system parameters: alarms, recipes and data
// collection. Each builds its fixed-size image and writes it; counts that do
// not fit their tables fail the compile with a message.
namespace DataFiles {

constexpr int kAlarmParaSize = 47840;
constexpr int kBitAlarmSlots = 512;
constexpr int kCondAlarmSlots = 32;
// The alarm texts of every language that the panel reads.
constexpr int kAlarmTextsSize = int(kAlarmTextBytes);
constexpr int kRecipeSize = 225288;
constexpr int kCollectSize = 1424;
constexpr int kCollectSlots = 32;

// "compile/AlarmMuti.dat" and "compile/AlarmPara.dat".
void compileAlarms(CompileContext& ctx);
// "compile/Recipe.dat" from the first recipe; nothing without one.
void compileRecipes(CompileContext& ctx);
// "compile/Collect.dat" from the first data log; nothing without one.
void compileDataCollection(CompileContext& ctx);

// A text field of n bytes: the panel's code page, cut at a character
// boundary, zero-padded; a character the panel cannot show is said (site).
QByteArray textField(
    const CompileContext& ctx, const QString& text, int n, const PanelText::Site& site);

} // namespace DataFiles
