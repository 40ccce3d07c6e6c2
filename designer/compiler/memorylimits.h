#pragma once

struct CompileContext;
struct PictureBook;

// The panel model's memory limits against what the compile produced: data
// collection memory, page count, per-page picture sizes and the sizes of
// the big compile files. False after an error message: the compile stops.
namespace MemoryLimits {

bool check(CompileContext& ctx, const PictureBook& book);

} // namespace MemoryLimits
