#!/usr/bin/env bash
# Builds the benchmarks (Release, build-bench/) and runs them, then prints one
# table of medians per step with the ratios to the floors, the growth
# exponents and the targets.
#   scripts/bench.sh [--quick] [--reps N] [--filter REGEX] [--no-build] [--json FILE]
#     --quick      only N = 10,000, one repetition
#     --reps N     repetitions per benchmark (default 3; the table shows medians)
#     --filter RE  only steps matching RE (Google Benchmark's filter syntax)
#     --no-build   run what build-bench/ holds
#     --json FILE  also keep the raw results
#     --table FILE print the table of an earlier --json file and stop
set -euo pipefail
ROOT="$(cd "$(dirname "$0")/.." && pwd)"
BUILD="${ZEPHYRA_BENCH_BUILD:-$ROOT/build-bench}"
REPS=3 FILTER="" SIZES="" BUILD_IT=1 KEEP="" TABLE_ONLY=""
while [ $# -gt 0 ]; do
  case "$1" in
    --quick) SIZES="10000" REPS=1 ;;
    --reps) REPS="$2"; shift ;;
    --filter) FILTER="$2"; shift ;;
    --no-build) BUILD_IT="" ;;
    --json) KEEP="$2"; shift ;;
    --table) TABLE_ONLY="$2"; shift ;;
    -h|--help) sed -n '2,14p' "$0"; exit 0 ;;
    *) echo "bench.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

table() {
  python3 - "$1" <<'PY'
import json, math, sys
data = json.load(open(sys.argv[1]))
runs = {}
for b in data["benchmarks"]:
    if b.get("error_occurred"):
        step, n = b["run_name"].split("/")[:2]
        runs.setdefault(step, {})[int(n)] = {"error": b.get("error_message", "error")}
        continue
    # Medians when repeated, the single run otherwise.
    if b.get("run_type") == "aggregate" and b.get("aggregate_name") != "median":
        continue
    step, n = b["run_name"].split("/")[:2]
    n = int(n)
    if b.get("run_type") != "aggregate" and n in runs.get(step, {}) and b.get("repetitions", 1) > 1:
        continue
    runs.setdefault(step, {})[n] = {"ms": b["real_time"], "peak": b.get("peak_MB")}

def ms(step, n):
    r = runs.get(step, {}).get(n)
    return r.get("ms") if r else None

# Open as read + first paint, measured in parts.
for n in (1000, 10000, 100000):
    a, b = ms("open.read_zep", n), ms("paint.first_75", n)
    if a is not None and b is not None:
        runs.setdefault("open.read+first_paint", {})[n] = {"ms": a + b}

floors = {"open.read+first_paint": "open.plain_svg_floor", "open.window": "open.plain_svg_floor",
          "export.pdf": "export.pdf_floor", "export.png": "export.png_floor",
          "export.svg": "export.svg_floor"}
targets = {"open.read+first_paint": ("ratio", 3), "open.window": ("ratio", 3),
           "window.zoom_change": ("ms", 30), "window.drag_frame": ("ms", 16),
           "window.click_select": ("ms", 16), "window.undo_move": ("ms", 16),
           "window.redo_move": ("ms", 16), "export.pdf": ("ratio", 1.3),
           "export.png": ("ratio", 1.3), "export.svg": ("ratio", 1.3),
           "batch.pdf_rows": ("per_row", 50)}
order = ["open.read_zep", "paint.first_75", "open.read+first_paint", "open.window",
         "open.plain_svg_floor", "paint.full_page_96dpi", "window.zoom_change",
         "window.drag_frame", "window.click_select", "window.undo_move", "window.redo_move",
         "hit_test.1000_points", "export.pdf", "export.pdf_floor", "export.png",
         "export.png_floor", "export.svg", "export.svg_floor", "memory.open_paint"]
sizes = (1000, 10000, 100000)

def cell(v, fmt="{:.1f}"):
    return "-" if v is None else fmt.format(v)

def fmt_ms(v):
    if v is None: return "-"
    return "{:.3f}".format(v) if v < 1 else "{:.1f}".format(v) if v < 1000 else "{:.0f}".format(v)

def growth(a, b):
    if a is None or b is None or a <= 0 or b <= 0: return None
    return math.log(b / a) / math.log(10)

head = ["step", "1k ms", "10k ms", "100k ms", "x floor 1k", "10k", "100k",
        "exp 1k>10k", "exp 10k>100k", "target", "met"]
rows = []
for step in order + sorted(set(runs) - set(order)):
    if step not in runs: continue
    r = runs[step]
    err = [v["error"] for v in r.values() if "error" in v]
    t = [ms(step, n) if step != "open.read+first_paint" else r.get(n, {}).get("ms") for n in sizes]
    fl = floors.get(step)
    ratio = [None if (fl is None or t[i] is None or ms(fl, n) in (None, 0)) else t[i] / ms(fl, n)
             for i, n in enumerate(sizes)]
    g1, g2 = growth(t[0], t[1]), growth(t[1], t[2])
    target, met = "", ""
    if step in targets:
        kind, limit = targets[step]
        # A card run's N is rows: its target is the time of one row.
        vals = (ratio if kind == "ratio" else
                [None if v is None else v / n for v, n in zip(t, sizes)] if kind == "per_row" else t)
        target = {"ratio": "<= {} x floor", "per_row": "<= {} ms/row"}.get(kind, "<= {} ms").format(limit)
        # Each target is set at 10,000 objects; the growth beyond is checked apart.
        at10k = vals[1]
        met = "" if at10k is None else "yes" if at10k <= limit else "NO"
    gs = [g for g in (g1, g2) if g is not None]
    if gs and max(gs) > 1.1:
        met = (met + " " if met else "") + "(growth)"
    rows.append([step] + [fmt_ms(v) for v in t] + [cell(v, "{:.2f}") for v in ratio] +
                [cell(g1, "{:.2f}"), cell(g2, "{:.2f}"), target, met] +
                (["ERROR: " + err[0]] if err else []))

mem = []
for step in order + sorted(set(runs) - set(order)):
    peaks = [runs.get(step, {}).get(n, {}).get("peak") for n in sizes]
    if any(p is not None for p in peaks):
        g1, g2 = growth(peaks[0], peaks[1]), growth(peaks[1], peaks[2])
        met = "" if peaks[1] is None else "yes" if peaks[1] <= 100 else "NO"
        if max([g for g in (g1, g2) if g is not None], default=0) > 1.1:
            met = (met + " " if met else "") + "(growth)"
        mem.append([step] + [cell(p, "{:.0f}") for p in peaks] +
                   [cell(g1, "{:.2f}"), cell(g2, "{:.2f}"), "<= 100 MB", met])

def show(head, rows):
    w = [max(len(str(x[i])) for x in [head] + rows if i < len(x)) for i in range(len(head))]
    print("| " + " | ".join(h.ljust(w[i]) for i, h in enumerate(head)) + " |")
    print("|" + "|".join("-" * (w[i] + 2) for i in range(len(head))) + "|")
    for r in rows:
        extra = r[len(head):]
        print("| " + " | ".join(str(x).ljust(w[i]) for i, x in enumerate(r[:len(head)])) + " |"
              + ("  " + " ".join(extra) if extra else ""))

ctx = data.get("context", {})
print("Medians of real time; {} on {} CPUs, load average at the end {}.".format(
    ctx.get("date", ""), ctx.get("num_cpus", "?"), ctx.get("load_avg", "?")))
print("Growth exponent = log10(t(10N)/t(N)); 1.0 is linear. Target <= 1.1.\n")
show(head, rows)
if mem:
    print("\nPeak resident memory (MB) of a process:\n")
    show(["step", "1k", "10k", "100k", "exp 1k>10k", "exp 10k>100k", "target", "met"], mem)
PY
}

if [ -n "$TABLE_ONLY" ]; then table "$TABLE_ONLY"; exit 0; fi

if [ -n "$BUILD_IT" ]; then
  flock /tmp/zephyra-build.lock cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release \
    -DZEPHYRA_TESTS=OFF -DZEPHYRA_BENCH=ON >&2
  flock /tmp/zephyra-build.lock cmake --build "$BUILD" -j2 --target zephyra_bench >&2
fi
BIN="$BUILD/bench/zephyra_bench"
[ -x "$BIN" ] || { echo "bench.sh: $BIN not built (is libbenchmark-dev installed?)" >&2; exit 1; }

ARGS=(--benchmark_repetitions="$REPS")
[ "$REPS" -gt 1 ] && ARGS+=(--benchmark_report_aggregates_only=true)
F="$FILTER"
if [ -n "$SIZES" ]; then F="${F:+$F}.*/${SIZES}/"; fi
[ -n "$F" ] && ARGS+=(--benchmark_filter="$F")
OUT="${KEEP:-$(mktemp --suffix=.json)}"
echo "load before the run: $(uptime)" >&2
# Generated pages are kept between runs (same seed, same pages).
ZEPHYRA_BENCH_DATA="$BUILD/bench-data" QT_QPA_PLATFORM=offscreen \
  "$BIN" "${ARGS[@]}" --benchmark_out="$OUT" --benchmark_out_format=json >&2
echo "load after the run: $(uptime)" >&2
table "$OUT"
[ -n "$KEEP" ] || rm -f "$OUT"
