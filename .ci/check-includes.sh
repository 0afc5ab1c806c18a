#!/usr/bin/env bash
# Holds the #include lines to the layering that ARCHITECTURE.md describes.
set -euo pipefail
cd "$(dirname "$0")/.."

# shellcheck disable=SC2016
find src tools -name '*.cpp' -print0 -o -name '*.h' -print0 | xargs -0 awk '
  BEGIN {
    count = split("platform engine style services kit games hub app tools tests", layers, " ")
    for (i = 1; i <= count; i++) rank[layers[i]] = i
  }
  function refuse(why) {
    printf "%s:%d: %s: %s\n", FILENAME, FNR, header, why
    failed = 1
  }
  /^[ \t]*#[ \t]*include/ {
    split($0, pieces, /[<>"]/)
    header = pieces[2]
    split(FILENAME, from, "/")
    split(header, to, "/")

    wrapped = header ~ /^(SDL|sqlite3|curl\/|sodium|fontconfig\/|platform\/(sdl|painter)\.h)/
    if (wrapped && FILENAME !~ /^(src\/platform|tools\/bench)\//) refuse("only the platform layer may use this")

    if (from[1] != "src" || $0 !~ /include[ \t]*"/) next
    if (!(from[2] in rank)) refuse("this file is in no layer")
    else if (!(to[1] in rank) || header ~ /\.\./) refuse("name a header by its path under src/")
    else if (rank[to[1]] > rank[from[2]]) refuse(from[2] " may not use " to[1])
    else if (from[2] == "games" && to[1] == "games" && from[3] != to[2]) refuse("no game includes another")
    else if (from[2] == "games" && from[4] == "rules" && to[1] != "platform" && to[3] != "rules")
      refuse("rules know nothing of the engine, nor of what stands on it")
  }
  END { exit failed }
'
