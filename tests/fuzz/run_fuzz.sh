#!/bin/sh
# Runs each libFuzzer target for a while on its seeds; what it learns stays in
# the build folder's corpus, so a later run goes on from there. Stops at the
# first target that finds a fault (the input is saved as crash-*, leak-* or
# timeout-* in the build folder).
#   run_fuzz.sh BUILD_DIR SECONDS_PER_TARGET [TARGET...]
set -eu
build=$1
seconds=$2
shift 2
targets=${*:-Roster Settings Tips OpenGame}
here=$(cd "$(dirname "$0")" && pwd)
data=$here/../../data

for target in $targets; do
  case $target in
    Roster|OpenGame) seeds=$here/corpus/roster; shipped=$data/gamedata.dat ;;
    Settings) seeds=$here/corpus/settings; shipped=$data/settings.dft ;;
    Tips) seeds=$here/corpus/tips; shipped=$data/TIPOFDAY.TXT ;;
    *) echo "no such fuzz target: $target" >&2; exit 2 ;;
  esac
  corpus=$build/corpus/$target
  mkdir -p "$corpus"
  cp "$seeds"/* "$shipped" "$corpus"/
  echo "== fuzz_$target for $seconds s"
  (cd "$build" && "./tests/fuzz/fuzz_$target" -max_total_time="$seconds" -timeout=10 \
      -print_final_stats=1 "corpus/$target")
done
