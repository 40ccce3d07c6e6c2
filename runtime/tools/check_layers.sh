#!/usr/bin/env bash
# Checks what the per-layer targets cannot: no source reaches another folder
# by a relative include, and no .c file declares a function or an object of
# another file itself (extern, or a prototype outside a header).
# Usage: check_layers.sh <runtime source folder>
set -euo pipefail
root=${1:-$(dirname "$0")/..}
status=0
layers="platform base link data parts tasks"
for d in $layers; do
    for f in "$root/$d"/*.[ch]; do
        [ -e "$f" ] || continue
        if grep -nE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^"]*/' "$f"; then
            echo "$f: include through a path; use the layer's include path" >&2
            status=1
        fi
    done
    for f in "$root/$d"/*.c; do
        [ -e "$f" ] || continue
        if grep -nE '^[[:space:]]*extern[[:space:]]+[^"[:space:]]' "$f"; then
            echo "$f: extern declaration; include the owner's header" >&2
            status=1
        fi
        # statements at file scope, comments and strings removed
        awk -v file="$f" '
        { text = text $0 "\n" }
        END {
            gsub(/\/\*([^*]|\*+[^*\/])*\*+\//, " ", text)
            gsub(/\/\/[^\n]*/, " ", text)
            gsub(/"([^"\\\n]|\\.)*"/, "\"\"", text)
            gsub(/\x27([^\x27\\\n]|\\.)*\x27/, "0", text)
            depth = 0; stmt = ""; bad = 0
            n = length(text)
            for (i = 1; i <= n; ++i) {
                c = substr(text, i, 1)
                if (c == "#" && depth == 0 && stmt ~ /^[ \t\n]*$/) {
                    # to the end of the line, and of its continuation lines
                    while (i <= n && !(substr(text, i, 1) == "\n" && substr(text, i - 1, 1) != "\\")) ++i
                    continue
                }
                if (c == "{") { if (depth == 0) stmt = ""; ++depth; continue }
                if (c == "}") { --depth; if (depth == 0) stmt = ""; continue }
                if (depth > 0) continue
                if (c == ";") {
                    s = stmt; gsub(/[ \t\n]+/, " ", s); sub(/^ /, "", s)
                    eq = index(s, "="); par = index(s, "(")
                    if (s ~ /^extern / || (par > 0 && (eq == 0 || par < eq) && s !~ /^(static|typedef) /)) {
                        print file ": declared outside a header: " s > "/dev/stderr"
                        bad = 1
                    }
                    stmt = ""
                    continue
                }
                stmt = stmt c
            }
            exit bad
        }' "$f" || status=1
    done
done
exit $status
