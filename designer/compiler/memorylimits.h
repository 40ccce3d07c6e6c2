#pragma once

struct CompileContext;
struct PictureBook;

// The panel model's memory limits against what the compile produced: data
// collection memory, page count, per-page picture sizes and the sizes of
// the big compile files. False after an error message: the compile stops.
namespace MemoryLimits {

// The bytes of control records the panel reads, whatever a panel model allows.
constexpr long long kControlParaCapacity = 0x360000;

bool check(CompileContext& ctx, const PictureBook& book);

} // namespace MemoryLimits
