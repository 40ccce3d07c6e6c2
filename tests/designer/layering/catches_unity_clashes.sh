#!/usr/bin/env bash
# The unity check names the file-local names that two files of one unit
# share (helpers that would overload each other, constants, types), and
# passes files whose names only look alike: using-declarations, members
# defined outside their class, names inside functions and classes.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cat >"$tree/a.cpp" <<'SRC'
#include "a.h"
using UiLanguage::pick;
namespace {
const int kRows = 4; // "quoted { brace"
int scale(int v) { return v * 2; }
struct Entry { int a; };
}
static QString label(const char* s) { return s; }
void A::scale(int v) { int kept = v; (void)kept; }
SRC
cat >"$tree/b.cpp" <<'SRC'
#include "b.h"
using UiLanguage::pick;
namespace {
/* int label(int); */
double scale(double v) { return v / 2; }
template <typename T>
T twice(T v) { return v + v; }
class Entry;
}
static const char* label(int n) { static int kept = n; return "x"; }
namespace Named {
int kRows() { int scale = 1; return scale; }
}
void B::twice() {}
SRC

if out=$("$check" --files "$tree/a.cpp" "$tree/b.cpp" 2>&1); then
    echo "files that share local names passed:"
    echo "$out"
    exit 1
fi
for expected in "b.cpp: scale also in $tree/a.cpp" "b.cpp: Entry also in $tree/a.cpp" \
    "b.cpp: label also in $tree/a.cpp"; do
    grep -qF "$expected" <<<"$out" || {
        echo "missing: $expected"
        echo "$out"
        exit 1
    }
done
[ "$(grep -c ' also in ' <<<"$out")" -eq 3 ] || {
    echo "$out"
    exit 1
}

sed -i 's/scale(double/halve(double/; s/^class Entry;//; s/label(int n)/count(int n)/' "$tree/b.cpp"
"$check" --files "$tree/a.cpp" "$tree/b.cpp"
