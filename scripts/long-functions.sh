#!/usr/bin/env bash
# Lists the C++ functions longer than N lines (default 150) in pgms/,
# runtime/, outside/ and apps/, longest first: lines, file, function.
# Usage: scripts/long-functions.sh [N] [DIR...]
# A function is counted from the first line of its signature to its
# closing brace; lambdas and local classes count with the function that
# holds them. Exits 1 when it lists any.
set -euo pipefail
cd "$(dirname "$0")/.."
limit=${1:-150}
if ! [[ $limit =~ ^[0-9]+$ ]]; then
  sed -n '2,4s/^# \{0,1\}//p' "$0" >&2
  exit 2
fi
shift $(( $# > 0 ? 1 : 0 ))
dirs=("$@")
[ ${#dirs[@]} -gt 0 ] || dirs=(pgms runtime outside apps)
find "${dirs[@]}" -type f \( -name '*.cpp' -o -name '*.hpp' -o -name '*.h' -o -name '*.cc' \) -print0 |
  sort -z |
  python3 -c '
import re, sys

limit = int(sys.argv[1])
SCOPE_WORDS = re.compile(r"\b(namespace|class|struct|union|enum)\b")

def strip(text):
    """Blanks comments, string and char literals and preprocessor lines,
    keeping every newline so line numbers stay right."""
    out = []
    i, n = 0, len(text)
    line_start = True
    while i < n:
        c = text[i]
        if line_start and c in " \t":
            out.append(c); i += 1; continue
        if line_start and c == "#":
            while i < n and text[i] != "\n":
                if text[i] == "\\" and i + 1 < n and text[i + 1] == "\n":
                    out.append(" \n"); i += 2; continue
                out.append(" "); i += 1
            continue
        line_start = False
        if c == "\n":
            line_start = True; out.append(c); i += 1
        elif text.startswith("//", i):
            while i < n and text[i] != "\n":
                out.append(" "); i += 1
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j])); i = j
        elif c == "R" and text.startswith("R\"", i) and (i == 0 or not (text[i-1].isalnum() or text[i-1] == "_")):
            m = re.match(r"R\"([^(\s]*)\(", text[i:])
            if not m:
                out.append(c); i += 1; continue
            end = text.find(")" + m.group(1) + "\"", i)
            j = n if end < 0 else end + len(m.group(1)) + 2
            out.append("\"\"" + re.sub(r"[^\n]", " ", text[i+2:j])); i = j
        elif c in "\"\x27":
            if c == "\x27" and i > 0 and text[i-1].isalnum():   # digit separator 1\x27000
                out.append(" "); i += 1; continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (j - i - 1) + c); i = j + 1
        else:
            out.append(c); i += 1
    return "".join(out)

def name_of(header):
    depth, cut = 0, None
    for k, ch in enumerate(header):
        if ch == "(" and depth == 0 and cut is None:
            cut = k
        depth += ch == "("
        depth -= ch == ")"
    if cut is None:
        return None
    m = re.search(r"((?:[A-Za-z_]\w*\s*(?:<[^()]*>)?\s*::\s*)*~?[A-Za-z_]\w*(?:\s*operator\s*\S+)?)\s*$", header[:cut])
    return re.sub(r"\s+", "", m.group(1)) if m else None

def functions(path):
    text = strip(open(path, encoding="utf-8", errors="replace").read())
    stack = []          # kinds: scope, func, other
    start = 0           # where the text before the next brace begins
    line = 1
    for k, ch in enumerate(text):
        if ch == "\n":
            line += 1
        elif ch in ";":
            if all(s[0] == "scope" for s in stack):
                start = k + 1
        elif ch == "{":
            kind = "other"
            if all(s[0] == "scope" for s in stack):
                header = text[start:k]
                flat = re.sub(r"\s+", " ", header).strip()
                depth, eq = 0, False
                for c2 in flat:
                    depth += c2 == "("
                    depth -= c2 == ")"
                    if c2 == "=" and depth == 0:
                        eq = True
                name = name_of(flat)
                if flat.startswith("extern") and "(" not in flat:
                    kind = "scope"
                elif re.match(r"(template\s*<.*?>\s*)?(class|struct|union|enum|namespace)\b", flat) or (SCOPE_WORDS.search(flat.split("(")[0]) and not name):
                    kind = "scope"
                elif name and not eq:
                    skip = len(header) - len(header.lstrip())
                    first = line - text[start + skip:k].count("\n")
                    stack.append(("func", name, first)); continue
                elif SCOPE_WORDS.search(flat):
                    kind = "scope"
            stack.append((kind, None, line))
            start = k + 1
        elif ch == "}":
            if not stack:
                continue
            kind, name, first = stack.pop()
            if kind == "func":
                yield line - first + 1, name
            if all(s[0] == "scope" for s in stack):
                start = k + 1

found = []
for path in sys.stdin.read().split("\0"):
    if path:
        for lines, name in functions(path):
            if lines > limit:
                found.append((lines, path, name))
for lines, path, name in sorted(found, key=lambda f: (-f[0], f[1])):
    print(f"{lines}\t{path}\t{name}")
sys.exit(1 if found else 0)
' "$limit"
