#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer) and runs each for
# the given number of seconds, one at a time at the lowest priority, starting from the seed files: valid files
# of every variant written by fuzz_seeds (a replay among them), and the game's own configuration, level and language files. The
# corpora grow in <fuzz build>/corpus across runs; findings land in <fuzz build>/findings. Prints executions,
# coverage (cov, ft) and corpus size per target.
# Usage: scripts/fuzz.sh [seconds per target] [target ...]
# FUZZ_BUILD_DIR and GAME_BUILD_DIR choose the builds (the level target flies in a built game folder).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  targets=(ConfigReaderFuzz LocalizationFuzz ProfileStoreFuzz ReplayFileFuzz WavFuzz TgaFuzz DdsFuzz OggFuzz
    LevelFlightFuzz)
fi
# Absolute: the level target starts the game, which changes the working folder.
build=$(realpath -m "${FUZZ_BUILD_DIR:-build-fuzz}")
game_build=$(realpath -m "${GAME_BUILD_DIR:-build}")

cmake -S . -B "$game_build" -G Ninja >/dev/null
nice -n 19 cmake --build "$game_build" --target game >/dev/null
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DAEROVINTA_FUZZ=ON \
  -DAEROVINTA_FUZZ_GAME_DIR="$game_build/game" >/dev/null
nice -n 19 cmake --build "$build" --target fuzz_seeds "${targets[@]}" >/dev/null

seeds=$build/seeds
"$build/tests/fuzz/fuzz_seeds" "$seeds"
mkdir -p "$seeds/ConfigReaderFuzz" "$seeds/LevelFlightFuzz" "$seeds/LocalizationFuzz"
cp content/*.ini "$seeds/ConfigReaderFuzz/"
cp content/level*.ini "$seeds/LevelFlightFuzz/"
# A scrambled twin, so the reader's other path is seeded too.
[ -f "$game_build/game/data/game.ini.dat" ] && cp "$game_build/game/data/game.ini.dat" "$seeds/ConfigReaderFuzz/"
cp "$game_build/game/data/language.lang" "$seeds/LocalizationFuzz/"

printf '%-18s %8s %12s %7s %7s %7s\n' target seconds execs cov ft corpus
for target in "${targets[@]}"; do
  corpus=$build/corpus/$target
  findings=$build/findings/$target
  mkdir -p "$corpus" "$findings"
  log=$build/findings/$target.log
  status=0
  LSAN_OPTIONS=suppressions=$PWD/tests/fuzz/lsan.supp nice -n 19 "$build/tests/fuzz/$target" -max_total_time="$seconds" -print_final_stats=1 -rss_limit_mb=2048 \
    -artifact_prefix="$findings/" "$corpus" "$seeds/$target" >"$log" 2>&1 || status=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  cov=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<<"$last")
  ft=$(sed -n 's/.* ft: \([0-9]*\).*/\1/p' <<<"$last")
  units=$(find "$corpus" -type f | wc -l)
  printf '%-18s %8s %12s %7s %7s %7s' "$target" "$seconds" "${execs:-?}" "${cov:-?}" "${ft:-?}" "$units"
  if [ "$status" -ne 0 ]; then
    printf '  FAILED (exit %s): see %s\n' "$status" "$log"
  else
    printf '\n'
  fi
done
