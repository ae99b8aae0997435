#!/usr/bin/env python3
"""Checks that the tests notice a lost step: deletes each call statement of the given
source files in turn, rebuilds, runs the whole suite, and lists the deletions under which
every test still passes.

Usage: tools/delete_each_call.py BUILD_DIR FILE...
  e.g. tools/delete_each_call.py build control/main_loop.cpp display/views/*.cpp

It edits the files while it runs (each is put back after its deletions, also when the run
is broken off), so run it in a worktree of its own, with a build folder configured with
-DMOONSCOPE_TESTS=ON. A call statement is a call ending in ';' inside a function body,
also after an if, for or else on the same line; returns and assignments are left alone.
"""
import os
import re
import signal
import subprocess
import sys
from pathlib import Path

CALL = re.compile(r"\s*((?:[a-z]\w*(?:\.|->))?[a-z]\w*)\(")
HEADER = re.compile(r"\s*(?:(if|for)\s*\(|else\b)")
KEYWORDS = {"if", "for", "while", "switch", "return", "sizeof"}
JOBS = "-j6"
TEST_TIMEOUT_SECONDS = "60"
# The build runs the program itself (the icon is made from its screen), so a deletion can
# make the build hang.
BUILD_TIMEOUT_SECONDS = 300
SUITE_TIMEOUT_SECONDS = 1200


def closing_paren(text, open_at):
    depth = 0
    for k in range(open_at, len(text)):
        if text[k] == "(":
            depth += 1
        elif text[k] == ")":
            depth -= 1
            if depth == 0:
                return k
    return None


def call_statements(text):
    """(line, callee, start, end) of each call statement, end just before its ';'."""
    found = []
    depth = 0  # of braces: calls at file level are declarations, not statements
    line_start = 0
    for number, line in enumerate(text.split("\n"), start=1):
        line_end = line_start + len(line)
        stripped = line.strip()
        begin = line_start
        header = HEADER.match(text, begin)
        if header:
            begin = header.end()
            if header.group(1):
                close = closing_paren(text, begin - 1)
                if close is not None and close < line_end:
                    begin = close + 1
        call = CALL.match(text, begin) if begin < line_end else None
        if (call and depth > 0 and not stripped.startswith(("//", "#", "return"))
                and call.group(1).split(".")[-1].split("->")[-1] not in KEYWORDS):
            end = closing_paren(text, call.end() - 1)
            if end is not None and text[end + 1:end + 2] == ";":
                found.append((number, call.group(1), call.start(1), end + 1))
        depth += line.count("{") - line.count("}")
        line_start = line_end + 1
    return found


def quiet(command, seconds):
    """The command's exit status and output, or None if it did not end in time."""
    with subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                          start_new_session=True) as process:
        try:
            output, _ = process.communicate(timeout=seconds)
        except subprocess.TimeoutExpired:
            output = None
        finally:  # also when the run is broken off: end all that the command started
            if process.poll() is None:
                os.killpg(process.pid, signal.SIGKILL)
                process.communicate()
    return None if output is None else (process.returncode, output)


def verdict(build):
    built = quiet(["cmake", "--build", build, JOBS], BUILD_TIMEOUT_SECONDS)
    if built is None:
        return "the build does not end"
    if built[0] != 0:
        return "does not build"
    tests = quiet(["ctest", "--test-dir", build, JOBS, "--timeout", TEST_TIMEOUT_SECONDS,
                   "--stop-on-failure"], SUITE_TIMEOUT_SECONDS)
    if tests is None:
        return "the suite does not end"
    if tests[0] == 0:
        return None
    failed = re.findall(r"Test +#\d+: (\S+) .*?(?:Failed|Timeout|Exception)", tests[1])
    return "caught by " + (failed[0] if failed else "the suite")


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    # Stopped from outside, the files are still put back.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit("stopped"))
    build, files = sys.argv[1], [Path(f) for f in sys.argv[2:]]
    survivors, tried = [], 0
    for path in files:
        original = path.read_text()
        for line, callee, start, end in call_statements(original):
            tried += 1
            path.write_text(original[:start] + "(void)0" + original[end:])
            try:
                outcome = verdict(build)
            finally:
                path.write_text(original)
            if outcome is None:
                survivors.append(f"{path}:{line} {callee}")
            print(f"{path}:{line} {callee}: {outcome or 'SURVIVES'}", flush=True)
    quiet(["cmake", "--build", build, JOBS], BUILD_TIMEOUT_SECONDS)
    print(f"{len(survivors)} of {tried} deletions survive")
    for survivor in survivors:
        print("  " + survivor)


if __name__ == "__main__":
    main()
