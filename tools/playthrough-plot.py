#!/usr/bin/env python3
"""Sums up tools/playthrough.sh's runs: a table per level and difficulty, and a picture of the
health lost per level per difficulty.

    tools/playthrough-plot.py RUNS.tsv OUT_DIR

RUNS.tsv has one run a line: level, gun, controls, difficulty, result, game seconds, kills,
health lost, money, warnings (tab-separated). Writes OUT_DIR/summary.md, and
OUT_DIR/health-lost.svg with OUT_DIR/health-lost.png beside it (drawn by rsvg-convert)."""

import subprocess
import sys
from collections import defaultdict
from pathlib import Path

DIFFICULTIES = [("Easy", "#3d9a4a"), ("Normal", "#d99a21"), ("Hard", "#c23b32")]


def number(text):
    try:
        return float(text)
    except ValueError:
        return None


def read(path):
    runs = []
    for line in Path(path).read_text(encoding="utf-8").splitlines():
        cells = line.split("\t")
        if len(cells) != 10:
            continue
        level, gun, controls, difficulty, result, time, kills, lost, money, warnings = cells
        runs.append({"level": int(level), "gun": int(gun), "controls": controls,
                     "difficulty": difficulty, "finished": result == "finished",
                     "time": number(time), "lost": number(lost), "money": number(money)})
    return runs


def mean(values):
    values = [v for v in values if v is not None]
    return sum(values) / len(values) if values else None


def summary(runs):
    by = defaultdict(list)
    for run in runs:
        by[(run["level"], run["difficulty"])].append(run)
    levels = sorted({run["level"] for run in runs})
    lines = ["| level | difficulty | finished | mean game s | mean health lost | max health lost |",
             "|---|---|---|---|---|---|"]
    curves = {name: [] for name, _ in DIFFICULTIES}
    for level in levels:
        for name, _ in DIFFICULTIES:
            group = by.get((level, name), [])
            if not group:
                continue
            done = [r for r in group if r["finished"]]
            lost = mean(r["lost"] for r in done)
            time = mean(r["time"] for r in done)
            worst = max((r["lost"] for r in done if r["lost"] is not None), default=None)
            curves[name].append((level, lost))
            lines.append(f"| {level} | {name} | {len(done)}/{len(group)} | "
                         f"{time:.0f} | {lost:.0f} | {worst:.0f} |" if done else
                         f"| {level} | {name} | 0/{len(group)} | - | - | - |")
    totals = {name: sum(v for _, v in points if v is not None) for name, points in curves.items()}
    lines.append("")
    lines.append("Campaign total of the mean health lost: " +
                 ", ".join(f"{name} {totals[name]:.0f}" for name, _ in DIFFICULTIES))
    return "\n".join(lines) + "\n", curves, levels


def picture(curves, levels):
    width, height, left, right, top, bottom = 720, 420, 70, 130, 40, 60
    top_value = max((v for points in curves.values() for _, v in points if v is not None),
                    default=1.0)
    top_value = max(50.0, (int(top_value / 50) + 1) * 50.0)

    def x(level):
        span = max(1, len(levels) - 1)
        return left + (levels.index(level)) * (width - left - right) / span

    def y(value):
        return height - bottom - value / top_value * (height - top - bottom)

    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
           'font-family="DejaVu Sans, sans-serif" font-size="13">',
           f'<rect width="{width}" height="{height}" fill="#ffffff"/>',
           f'<text x="{left}" y="24" font-size="16">Health lost per level (mean of every gun '
           'and control that finished)</text>']
    for step in range(0, int(top_value) + 1, 50):
        out.append(f'<line x1="{left}" y1="{y(step):.1f}" x2="{width - right}" y2="{y(step):.1f}" '
                   'stroke="#dddddd"/>')
        out.append(f'<text x="{left - 8}" y="{y(step) + 4:.1f}" text-anchor="end">{step}</text>')
    for level in levels:
        out.append(f'<text x="{x(level):.1f}" y="{height - bottom + 22}" text-anchor="middle">'
                   f'level {level}</text>')
    for index, (name, colour) in enumerate(DIFFICULTIES):
        points = [(x(level), y(value)) for level, value in curves[name] if value is not None]
        if points:
            path = " ".join(f"{px:.1f},{py:.1f}" for px, py in points)
            out.append(f'<polyline points="{path}" fill="none" stroke="{colour}" stroke-width="3"/>')
            for px, py in points:
                out.append(f'<circle cx="{px:.1f}" cy="{py:.1f}" r="4" fill="{colour}"/>')
        ly = top + 20 + index * 22
        out.append(f'<line x1="{width - right + 16}" y1="{ly}" x2="{width - right + 40}" y2="{ly}" '
                   f'stroke="{colour}" stroke-width="3"/>')
        out.append(f'<text x="{width - right + 46}" y="{ly + 4}">{name}</text>')
    out.append("</svg>")
    return "\n".join(out) + "\n"


def main(argv):
    if len(argv) != 3:
        print("usage: tools/playthrough-plot.py RUNS.tsv OUT_DIR", file=sys.stderr)
        return 2
    runs = read(argv[1])
    if not runs:
        print(f"{argv[1]}: no runs", file=sys.stderr)
        return 1
    out = Path(argv[2])
    out.mkdir(parents=True, exist_ok=True)
    table, curves, levels = summary(runs)
    (out / "summary.md").write_text(table, encoding="utf-8")
    svg = out / "health-lost.svg"
    svg.write_text(picture(curves, levels), encoding="utf-8")
    subprocess.run(["rsvg-convert", "-o", str(out / "health-lost.png"), str(svg)], check=True)
    sys.stdout.write(table)
    print(f"picture: {out / 'health-lost.png'}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
