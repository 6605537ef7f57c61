#!/usr/bin/env python3
"""Checks that the layers' #include lines point the way the layers depend on each other.

  src/       includes engine/api/ only: never the engine's internals, host/ or platform/windowing/;
             a feature (src/features/<name>/) never includes another feature's presentation/
             (the app shell, src/app/, builds the screens and includes them; the shared widgets
             of src/features/common/presentation/ and the demo-mode marks of
             src/features/demo/presentation/ are open to every feature)
  platform/  never includes engine/, host/ or src/
  engine/    never includes host/ or src/
  host/      never includes src/

Usage: check_includes.py [root]   (root: the repository folder; default: this script's parent's)
Prints one line per forbidden include ("<file>:<line>: ...") and exits 1 when there is any.
"""

import pathlib
import re
import sys

LAYERS = ("src", "platform", "engine", "host")
SOURCE_SUFFIXES = {".h", ".hpp", ".cpp", ".cc", ".cxx", ".inc"}
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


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


def feature_of(path):
    """The feature name of a path under src/features/<name>/, or None."""
    parts = path.parts
    if len(parts) >= 3 and parts[0] == "src" and parts[1] == "features":
        return parts[2]
    return None


# Elements that every planner screen places (the demo-mode marks of the app bars and bodies):
# features include them like the shell's own widgets.
SHARED_ELEMENTS = {
    "src/features/demo/presentation/demo_exit_button.h",
    "src/features/demo/presentation/demo_mode_leading.h",
    "src/features/demo/presentation/demo_mode_banner.h",
}


def violation(source, target):
    """Why `source` must not include `target`, or None when it may."""
    layer = source.parts[0]
    t = target.parts
    if layer == "src":
        if t[0] == "engine" and (len(t) < 2 or t[1] != "api"):
            return "the app includes only engine/api/ of the engine"
        if t[0] == "host":
            return "the app never includes host/"
        if t[:2] == ("platform", "windowing"):
            return "the app never includes platform/windowing/"
        # The app shell (src/app) builds every screen, so it may include any presentation/.
        mine, theirs = feature_of(source), feature_of(target)
        shared = theirs == "common" or target.as_posix() in SHARED_ELEMENTS
        if (mine and theirs and theirs != mine and len(t) > 3 and t[3] == "presentation"
                and not shared):
            return "a feature never includes another feature's presentation/"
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


def check(root):
    problems = []
    for layer in LAYERS:
        folder = root / layer
        if not folder.is_dir():
            continue
        for file in sorted(folder.rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            source = pathlib.PurePosixPath(file.relative_to(root).as_posix())
            text = file.read_text(encoding="utf-8", errors="replace")
            for number, line in enumerate(text.splitlines(), start=1):
                match = INCLUDE.match(line)
                if not match:
                    continue
                target = resolve(root, source, match.group(1))
                if target is None:
                    continue
                reason = violation(source, target)
                if reason:
                    problems.append(f"{source}:{number}: includes {match.group(1)}: {reason}")
    return problems


def main(argv):
    root = pathlib.Path(argv[1]) if len(argv) > 1 else pathlib.Path(__file__).resolve().parent.parent
    problems = check(root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"check_includes: {len(problems)} forbidden include(s)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
