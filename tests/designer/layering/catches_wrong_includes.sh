#!/usr/bin/env bash
# The include check fails on a scratch tree that breaks the folder order and
# names each offending file and line; the same tree without those lines passes.
set -euo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/designer/items" "$tree/designer/controls/kind" "$tree/designer/transfer" \
    "$tree/designer/app"
printf '#include "items/b.h"\n#include "base/c.h"\n' >"$tree/designer/items/a.cpp"
printf '#pragma once\n' >"$tree/designer/items/b.h"
printf '#include "editor/e.h"\n#include "macros/m.h"\n' >"$tree/designer/controls/kind/k.cpp"
printf '#include "base/c.h"\n\n#include "project/p.h"\n' >"$tree/designer/transfer/t.cpp"
printf '#include "transfer/t.h"\n#include "ui_form.h"\n' >"$tree/designer/app/w.cpp"
touch "$tree/designer/app/form.ui"

if out=$("$check" "$tree" 2>&1); then
    echo "a tree with wrong includes passed:"
    echo "$out"
    exit 1
fi
for expected in "designer/controls/kind/k.cpp:2: controls may not include macros" \
    "designer/transfer/t.cpp:3: transfer may not include project"; do
    grep -qF "$expected" <<<"$out" || {
        echo "missing: $expected"
        echo "$out"
        exit 1
    }
done
[ "$(grep -c 'may not include' <<<"$out")" -eq 2 ] || {
    echo "$out"
    exit 1
}

sed -i '/macros/d' "$tree/designer/controls/kind/k.cpp"
sed -i '/project/d' "$tree/designer/transfer/t.cpp"
"$check" "$tree"
