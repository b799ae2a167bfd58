#!/usr/bin/env bash
# Checks that every C++ file of the tree is laid out as the repository's
# .clang-format says; lists the files that are not and exits 1 for them.
# Fix a file with `clang-format -i FILE`. Usage: scripts/format-check.sh [PATH...]
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$FORMAT" >/dev/null; then
    echo "format-check: $FORMAT not found (scripts/setup-deps.sh installs it)" >&2
    exit 2
fi
if [ "$#" -eq 0 ]; then set -- src tests tools bench fuzz; fi
mapfile -d '' files < <(git ls-files -z --cached --others --exclude-standard -- "$@" |
    grep -zE '\.(h|hpp|cpp|cc)$')
bad=()
for f in "${files[@]}"; do
    [ -f "$f" ] || continue
    "$FORMAT" --dry-run -Werror "$f" >/dev/null 2>&1 || bad+=("$f")
done
if [ "${#bad[@]}" -gt 0 ]; then
    printf '%s\n' "${bad[@]}"
    echo "format-check: ${#bad[@]} of ${#files[@]} C++ files differ from .clang-format" >&2
    exit 1
fi
echo "format-check: ${#files[@]} C++ files match .clang-format"
