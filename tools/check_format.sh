#!/usr/bin/env bash
# Checks that the C++ files changed on this branch are formatted as .clang-format says: against the
# merge base with main, or against the previous commit when the branch is main itself. A file that
# was only moved counts as unchanged. A shallow clone without either commit, or a tree outside git,
# checks nothing and says so.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  echo "format: not a git checkout, nothing to compare with"
  exit 0
fi

base=""
for ref in main origin/main; do
  if git rev-parse --verify -q "$ref^{commit}" >/dev/null; then
    base=$(git merge-base HEAD "$ref" 2>/dev/null || true)
    [ -n "$base" ] && break
  fi
done
if [ -z "$base" ] || [ "$base" = "$(git rev-parse HEAD)" ]; then
  base=$(git rev-parse --verify -q "HEAD~1^{commit}" || true)
fi
if [ -z "$base" ]; then
  echo "format: no merge base with main and no previous commit (shallow clone?), nothing checked"
  exit 0
fi

# Changed against the base, the uncommitted work included; renames without edits are skipped.
files=()
while IFS=$'\t' read -r status path moved; do
  case "$status" in
    R100) continue ;;
    R*|C*) path="$moved" ;;
    D) continue ;;
  esac
  case "$path" in
    *.cpp|*.h|*.cc|*.hpp|*.c) [ -f "$path" ] && files+=("$path") ;;
  esac
done < <(git diff --name-status -M "$base" --)

if [ ${#files[@]} -eq 0 ]; then
  echo "format: no C++ file changed since $(git rev-parse --short "$base")"
  exit 0
fi
echo "format: checking ${#files[@]} changed file(s) since $(git rev-parse --short "$base")"
clang-format --dry-run --Werror "${files[@]}"
