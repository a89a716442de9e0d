#!/usr/bin/env python3
"""The bench, run briefly in each of the library's formats, shown and written
to a file: each output stays what its format says, the file holds every
repetition, and the closing ratio is that of the medians shown, on stdout
after a console table and on stderr beside JSON or CSV.

Usage: report_formats_test.py BORVANE_BENCH"""
import csv
import io
import json
import math
import os
import re
import subprocess
import sys
import tempfile

BENCH = os.path.abspath(sys.argv[1])
REPETITIONS = 3
QUICK = [f"--benchmark_repetitions={REPETITIONS}", "--benchmark_min_time=0.001"]
CASES = {"BM_ListIntoFileOnDisk", "BM_BareWritesIntoFileOnDisk", "BM_ListIntoFileInMemory",
         "BM_ListIntoNowhere", "BM_ListingOnlyIntoNowhere"}
WORK, LIMIT = "BM_ListIntoFileOnDisk", "BM_BareWritesIntoFileOnDisk"
RATIO = re.compile(r"\nWork after Enter against its bare writes \(BM_ListIntoFileOnDisk / "
                   r"BM_BareWritesIntoFileOnDisk\),\nmedians of (\d+) repetitions: ([\d.]+) ms / ([\d.]+) ms = "
                   r"([\d.]+) \(target: at most 1\.2\); (\d+) writes\n\Z")
AGGREGATES = ("mean", "median", "stddev", "cv")

# (the display's format, the file's format or None for no file)
SCENARIOS = [
    ("console", None),
    ("json", None),
    ("csv", None),
    ("console", "json"),
    ("json", "csv"),
    ("csv", "console"),
]


class Failure(Exception):
    pass


def record(name, real_time, writes=None):
    """One run as every format gives it: its case, its aggregate (None for a
    repetition), its real time in ms and its writes counter, if shown."""
    case, _, suffix = name.rpartition("_")
    if suffix in AGGREGATES:
        return case, suffix, real_time, writes
    return name, None, real_time, writes


def from_json(text):
    return [record(b["name"], b["real_time"], b.get("writes")) for b in json.loads(text)["benchmarks"]]


def from_csv(text):
    # The library writes the machine's lines before the header into a file.
    header = text.find("name,")
    if header < 0:
        raise Failure("no CSV header")
    rows = list(csv.DictReader(io.StringIO(text[header:]), strict=True))
    # A line of other fields than the header's: the reader fills in None, or
    # keeps the extra ones under None.
    if any(None in row or None in row.values() for row in rows):
        raise Failure("a line that is not one of the CSV's rows")
    return [record(row["name"], float(row["real_time"]), float(row["writes"]) if row["writes"] else None)
            for row in rows]


CONSOLE_ROW = re.compile(r"^(BM_\w+)\s+([\d.]+) ms\s", re.MULTILINE)


def from_console(text):
    return [record(name, float(time)) for name, time in CONSOLE_ROW.findall(text)]


READERS = {"json": from_json, "csv": from_csv, "console": from_console}


def medians(records, where):
    found = {case: (time, writes) for case, aggregate, time, writes in records if aggregate == "median"}
    if set(found) != CASES:
        raise Failure(f"{where}: medians of {sorted(found)}, expected {sorted(CASES)}")
    return found


def check_ratio(text, shown, where):
    match = RATIO.search(text)
    if not match:
        raise Failure(f"{where} does not end in the ratio: {text[-300:]!r}")
    count, work, limit, ratio, writes = match.groups()
    if int(count) != REPETITIONS:
        raise Failure(f"ratio of {count} repetitions, expected {REPETITIONS}")
    # The console shows three figures, the ratio line two decimals.
    for case, printed in ((WORK, work), (LIMIT, limit)):
        if not math.isclose(float(printed), shown[case][0], rel_tol=0.006, abs_tol=0.0051):
            raise Failure(f"ratio line: {case} {printed} ms, shown {shown[case][0]} ms")
    # The ratio is of the medians before they were rounded to two decimals,
    # and is itself rounded so: it may stray from the ratio of the rounded
    # medians by its own rounding and by what theirs does to a quotient.
    w, l = float(work), float(limit)
    slack = 0.005 + 1.05 * 0.005 * (1 / l + w / l**2)
    if abs(float(ratio) - w / l) > slack:
        raise Failure(f"ratio {ratio} is not {work} / {limit}")
    shown_writes = shown[LIMIT][1]
    if int(writes) <= 0 or (shown_writes is not None and int(writes) != shown_writes):
        raise Failure(f"ratio line: {writes} writes, shown {shown_writes}")


def check(display, file_format, folder):
    where = f"--benchmark_format={display}" + (f" --benchmark_out_format={file_format}" if file_format else "")
    args = [BENCH, *QUICK, f"--benchmark_format={display}"]
    out_path = os.path.join(folder, f"runs-{display}.{file_format}")
    if file_format:
        args += [f"--benchmark_out={out_path}", f"--benchmark_out_format={file_format}"]
    run = subprocess.run(args, cwd=folder, capture_output=True, text=True, timeout=60)
    if run.returncode != 0:
        raise Failure(f"{where}: exit {run.returncode}\n{run.stderr[-2000:]}")

    shown = medians(READERS[display](run.stdout), f"{where}: stdout")
    ratio_on, clean = (run.stdout, run.stderr) if display == "console" else (run.stderr, run.stdout)
    check_ratio(ratio_on, shown, where)
    if "Work after Enter" in clean:
        raise Failure(f"{where}: the ratio on both streams")

    if file_format:
        with open(out_path, encoding="utf-8") as f:
            written = READERS[file_format](f.read())
        for case, (time, _) in medians(written, f"{where}: file").items():
            if not math.isclose(time, shown[case][0], rel_tol=0.006, abs_tol=0.0051):
                raise Failure(f"{where}: file's {case} median {time}, shown {shown[case][0]}")
        repetitions = sorted(case for case, aggregate, _, _ in written if aggregate is None)
        if repetitions != sorted(case for case in CASES for _ in range(REPETITIONS)):
            raise Failure(f"{where}: the file's repetitions are {repetitions}")


def main():
    failed = 0
    with tempfile.TemporaryDirectory(prefix="borvane-bench-test-") as folder:
        for display, file_format in SCENARIOS:
            try:
                check(display, file_format, folder)
                print(f"ok: {display} {file_format or ''}")
            except (Failure, ValueError, KeyError) as failure:
                failed += 1
                print(f"FAILED: {display} {file_format or ''}: {failure}")
    print(f"{len(SCENARIOS) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
