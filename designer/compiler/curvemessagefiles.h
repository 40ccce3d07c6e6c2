#pragma once

struct CompileContext;

// "compile/Curve.dat" (trend curves and data transfers) and
// "compile/SimMessage.dat" (message display sizes before "compile/Message.dat").
namespace CurveMessageFiles {

constexpr int kMaxCurves = 9;

bool writeCurveFile(CompileContext& ctx);
// Nothing is written when no message display made "compile/Message.dat".
bool writeSimMessageFile(CompileContext& ctx);

} // namespace CurveMessageFiles
