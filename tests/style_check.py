#!/usr/bin/env python3
"""The tree's files as .editorconfig and .clang-format have them.

Every text file of the source tree: UTF-8, LF line ends, a final newline, no
trailing blanks, indented with spaces (a Makefile with tabs). Every C++ file:
as clang-format writes it with the tree's .clang-format. Build folders, the
fuzzers' seed inputs and binary files (pictures, icons) are not text here.

Usage: style_check.py SOURCE_DIR [CLANG_FORMAT]
Exit 0 when all hold, 1 with each file and what is wrong, 77 (skipped) for
the C++ part only when no clang-format of the tree's major version is there:
another version formats otherwise.
"""

import os
import re
import subprocess
import sys

CLANG_FORMAT_MAJOR = 14  # Debian 12's, which CI and every developer here have
BINARY = {'.png', '.ico', '.pdf', '.qm'}
CPP = {'.cpp', '.h'}


def tree_files(top):
    for folder, subfolders, files in os.walk(top):
        rel = os.path.relpath(folder, top)
        subfolders[:] = sorted(d for d in subfolders
                               if not d.startswith(('.', 'build')) and d != '__pycache__'
                               and not (rel == 'fuzz' and d == 'corpus'))
        for name in sorted(files):
            if name.startswith('.') and name not in ('.clang-format', '.editorconfig', '.gitignore'):
                continue
            yield os.path.join(folder, name)


def text_faults(path, rel):
    data = open(path, 'rb').read()
    if not data:
        return []
    faults = []
    try:
        text = data.decode('utf-8')
    except UnicodeDecodeError as e:
        return ['not UTF-8 (byte %d)' % e.start]
    if '\r' in text:
        faults.append('CR in line ends')
    if not text.endswith('\n'):
        faults.append('no newline at the end')
    tabs_allowed = os.path.basename(rel) == 'Makefile'
    for number, line in enumerate(text.split('\n'), 1):
        if line != line.rstrip(' \t'):
            faults.append('line %d: blanks at its end' % number)
        if not tabs_allowed and re.match(r' *\t', line):
            faults.append('line %d: indented with a tab' % number)
    return faults


def clang_format_version(tool):
    try:
        out = subprocess.run([tool, '--version'], capture_output=True, text=True).stdout
    except OSError:
        return None
    m = re.search(r'version (\d+)', out)
    return int(m.group(1)) if m else None


def main():
    top = os.path.abspath(sys.argv[1])
    tool = sys.argv[2] if len(sys.argv) > 2 else 'clang-format'
    failed = False
    cpp = []
    for path in tree_files(top):
        rel = os.path.relpath(path, top)
        ext = os.path.splitext(path)[1]
        if ext in BINARY:
            continue
        if ext in CPP:
            cpp.append(path)
        for fault in text_faults(path, rel):
            print('%s: %s' % (rel, fault))
            failed = True

    version = clang_format_version(tool)
    if version != CLANG_FORMAT_MAJOR:
        print('SKIP: clang-format %d is needed for the C++ files, found %s'
              % (CLANG_FORMAT_MAJOR, version or 'none'))
        return 1 if failed else 77
    result = subprocess.run([tool, '--dry-run', '--Werror', '--style=file'] + cpp,
                            capture_output=True, text=True, cwd=top)
    if result.returncode != 0:
        unformatted = sorted({os.path.relpath(m, top) for m in
                              re.findall(r'^(\S.*?):\d+:\d+: (?:error|warning)', result.stderr, re.M)})
        for rel in unformatted:
            print('%s: not as clang-format writes it (clang-format -i %s)' % (rel, rel))
        if not unformatted:
            print(result.stderr)
        failed = True
    if not failed:
        print('style: %d files, %d of them C++, as .editorconfig and .clang-format have them'
              % (sum(1 for _ in tree_files(top)), len(cpp)))
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
