#!/bin/bash
# Runs every benchmark of a build folder, one after the other, and ends with one table of every
# goal they state: the goal, the measured min / median / max and whether the median meets it.
set -u
build=${1:-build}
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for bench in bench_sprites bench_labels bench_particles bench_achievements bench_package_lookup \
    bench_battlefield bench_level bench_busy_frame bench_gles2_sprites bench_startup; do
    echo "== $bench"
    EGL_PLATFORM=surfaceless "./$build/bench/$bench" 2>&1 | tee -a "$log"
    echo
done
echo "== every goal (judged on the median; figures min / median / max)"
grep '^goal|' "$log" | awk -F'|' '
    { what[NR] = $2; goal[NR] = $3; seen[NR] = $4; verdict[NR] = $5
      if (length($2) > w1) w1 = length($2); if (length($3) > w2) w2 = length($3); if (length($4) > w3) w3 = length($4) }
    END {
      printf "%-" w1 "s  %-" w2 "s  %-" w3 "s  %s\n", "goal", "target", "measured", "verdict"
      for (i = 1; i <= NR; ++i) printf "%-" w1 "s  %-" w2 "s  %-" w3 "s  %s\n", what[i], goal[i], seen[i], verdict[i]
    }'
