#!/usr/bin/env python3
"""Checks that the #include lines point the way the layers and the app's floors depend on each other.

Layers:
  src/       includes engine/api/ only: never the engine's internals, host/ or platform/windowing/
  platform/  never includes engine/, host/ or src/
  engine/    never includes host/ or src/
  host/      never includes src/

The app (src/) is built in floors, listed in FLOORS from the bottom up. Every file of src/ belongs
to exactly one group of one floor; a file may include files of its own group and of any group on a
lower floor, never of a group on its own floor or above. So no two groups depend on each other,
and groups that share a floor (the screens of the features, for instance) know nothing of each
other.

Usage: check_includes.py [root]   (root: the repository folder; default: this script's parent's)
Prints one line per forbidden include ("<file>:<line>: ...") and one per file of src/ that no
group holds, and exits 1 when there is any.
"""

import fnmatch
import pathlib
import re
import sys

LAYERS = ("src", "platform", "engine", "host")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')

# The floors of the app, lowest first: (floor, [(group, [pattern, ...]), ...]). A pattern names a
# folder below src/ (ending in "/": the folder and everything in it) or files (a glob on the path
# below src/). A file belongs to the group of its most specific pattern: a file glob before any
# folder, a deeper folder before a shallower one.
FLOORS = [
    ("helpers", [
        ("core/utils helpers", ["core/utils/"]),
    ]),
    ("app services", [
        ("core/services", ["core/services/"]),
        ("core/backend", ["core/backend/"]),
    ]),
    ("records and looks", [
        ("data/models", ["data/models/"]),
        ("core/locale", ["core/locale/"]),
        ("core/theme", ["core/theme/"]),
    ]),
    ("rules over records and shared controls", [
        ("core/utils rules", ["core/utils/planner_rules.*", "core/utils/day_segments.*",
                              "core/utils/slot_utils.*", "core/utils/sleep_block_rules.*",
                              "core/utils/time_block_day_segment.*"]),
        ("core/widgets", ["core/widgets/"]),
    ]),
    ("local database", [
        ("data/local", ["data/local/"]),
    ]),
    ("cloud client", [
        ("data/services cloud client", ["data/services/cloud_client_providers.*",
                                        "data/services/firebase_bootstrap.*",
                                        "data/services/async_gate.h",
                                        "data/services/task_timeout.h"]),
    ]),
    ("stores", [
        ("data/repositories stores", ["data/repositories/"]),
    ]),
    ("demo rules", [
        ("features/demo/data", ["features/demo/data/"]),
    ]),
    ("mirror engine and migration", [
        ("data/services mirror", ["data/services/"]),
    ]),
    ("calendar export and home tile", [
        ("core/external_sync", ["core/external_sync/"]),
        ("core/widget_bridge", ["core/widget_bridge/"]),
    ]),
    ("repository composition", [
        ("data/repositories composition", [
            "data/repositories/planner_repository_providers.*",
            "data/repositories/synced_planner_repository.*",
            "data/repositories/google_calendar_syncing_planner_repository.*",
            "data/repositories/widget_bridging_planner_repository.*"]),
    ]),
    ("shared planner rules", [
        ("features/common/domain", ["features/common/domain/"]),
    ]),
    ("feature rules", [
        ("features/account/application", ["features/account/application/"]),
        ("features/auth/data", ["features/auth/data/"]),
        ("features/cycle/domain", ["features/cycle/domain/"]),
        ("features/cycle_report/domain", ["features/cycle_report/domain/"]),
        ("features/daily/domain", ["features/daily/domain/"]),
        ("features/review/domain", ["features/review/domain/"]),
        ("features/search/domain", ["features/search/domain/"]),
        ("features/stats/domain", ["features/stats/domain/"]),
        ("features/weekly/domain", ["features/weekly/domain/"]),
    ]),
    # The report's word cloud geometry sits beside its controller but below the PDF builder that
    # draws it.
    ("report layout", [
        ("features/cycle_report/application word cloud",
         ["features/cycle_report/application/word_cloud_layout.*"]),
    ]),
    ("sync controller", [
        ("core/sync", ["core/sync/"]),
    ]),
    ("sign-in", [
        ("features/auth/application", ["features/auth/application/"]),
    ]),
    ("feature logic", [
        ("features/demo/application", ["features/demo/application/"]),
        ("features/cycle/application", ["features/cycle/application/"]),
        ("features/cycle_report/pdf", ["features/cycle_report/pdf/"]),
        ("features/daily/application", ["features/daily/application/"]),
        ("features/home/application", ["features/home/application/"]),
        ("features/integrations/application", ["features/integrations/application/"]),
        ("features/landing/application", ["features/landing/application/"]),
        ("features/review/application", ["features/review/application/"]),
        ("features/search/application", ["features/search/application/"]),
        ("features/stats/application", ["features/stats/application/"]),
        ("features/twelve_plan/application", ["features/twelve_plan/application/"]),
        ("features/weekly/application", ["features/weekly/application/"]),
    ]),
    ("report controller", [
        ("features/cycle_report/application", ["features/cycle_report/application/"]),
    ]),
    ("demo marks", [
        ("features/demo/presentation", ["features/demo/presentation/"]),
    ]),
    ("screens", [
        (f"features/{name}/presentation", [f"features/{name}/presentation/"])
        for name in ("account", "auth", "cycle", "cycle_report", "daily", "home", "integrations",
                     "landing", "review", "search", "setup", "stats", "twelve_plan", "weekly")
    ]),
    ("app shell", [
        ("app", ["app/"]),
    ]),
    ("entry", [
        ("main", ["main.cpp"]),
    ]),
]


def placement(floors=FLOORS):
    """(group, floor index) of each pattern, file globs first, then folders deepest first."""
    patterns = []
    for index, (_, groups) in enumerate(floors):
        for group, globs in groups:
            for pattern in globs:
                patterns.append((pattern, group, index))
    files = [p for p in patterns if not p[0].endswith("/")]
    folders = sorted((p for p in patterns if p[0].endswith("/")), key=lambda p: -p[0].count("/"))
    return files + folders


def group_of(path, patterns):
    """(group, floor index) of a repository path under src/, or None when no pattern holds it."""
    inner = path.relative_to("src").as_posix()
    for pattern, group, index in patterns:
        if pattern.endswith("/"):
            if inner.startswith(pattern):
                return group, index
        elif fnmatch.fnmatchcase(inner, pattern):
            return group, index
    return None


def resolve(root, source, included):
    """The repository path the include names, or None when it is not one of ours.

    A path may start at the repository folder ("platform/sql/database.h"), at src/
    ("core/utils/clock.h", as the app includes its own headers) or at the including file's folder.
    """
    first = included.split("/", 1)[0]
    if first in LAYERS or first in ("tests", "bench"):
        return pathlib.PurePosixPath(included)
    for base in (source.parent, pathlib.PurePosixPath("src")):
        candidate = (root / base / included).resolve()
        if candidate.is_file() and candidate.is_relative_to(root.resolve()):
            return pathlib.PurePosixPath(candidate.relative_to(root.resolve()).as_posix())
    return None


def layer_violation(source, target):
    """Why `source` must not include `target` by the layer rules, or None when it may."""
    layer = source.parts[0]
    t = target.parts
    if layer == "src":
        if t[0] == "engine" and (len(t) < 2 or t[1] != "api"):
            return "the app includes only engine/api/ of the engine"
        if t[0] == "host":
            return "the app never includes host/"
        if t[:2] == ("platform", "windowing"):
            return "the app never includes platform/windowing/"
    elif layer == "platform":
        if t[0] in ("engine", "host", "src"):
            return f"platform/ never includes {t[0]}/"
    elif layer == "engine":
        if t[0] in ("host", "src"):
            return f"engine/ never includes {t[0]}/"
    elif layer == "host":
        if t[0] == "src":
            return "host/ never includes src/"
    return None


def floor_violation(mine, theirs, floors=FLOORS):
    """Why a file of group `mine` must not include one of group `theirs`, or None when it may."""
    (my_group, my_floor), (their_group, their_floor) = mine, theirs
    if my_group == their_group or their_floor < my_floor:
        return None
    if their_floor == my_floor:
        return f"{my_group} and {their_group} share the floor \"{floors[my_floor][0]}\""
    return (f"{my_group} (floor \"{floors[my_floor][0]}\") is below {their_group} "
            f"(floor \"{floors[their_floor][0]}\")")


def source_files(root):
    for layer in LAYERS:
        folder = root / layer
        if not folder.is_dir():
            continue
        for file in sorted(folder.rglob("*")):
            if file.suffix in SOURCE_SUFFIXES and file.is_file():
                yield file


def check(root, floors=FLOORS):
    patterns = placement(floors)
    problems = []
    for file in source_files(root):
        source = pathlib.PurePosixPath(file.relative_to(root).as_posix())
        mine = group_of(source, patterns) if source.parts[0] == "src" else None
        if source.parts[0] == "src" and mine is None:
            problems.append(f"{source}: no group of the floor table holds it")
        text = file.read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = resolve(root, source, match.group(1))
            if target is None:
                continue
            reason = layer_violation(source, target)
            if not reason and mine and target.parts[0] == "src":
                theirs = group_of(target, patterns)
                if theirs:
                    reason = floor_violation(mine, theirs, floors)
            if reason:
                problems.append(f"{source}:{number}: includes {match.group(1)}: {reason}")
    return problems


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_includes: {len(problems)} problem(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
