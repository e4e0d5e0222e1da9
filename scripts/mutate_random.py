#!/usr/bin/env python3
"""Random faults for scripts/mutate --random.

    mutate_random.py files ROOT PATH...       the product files faults are drawn from
    mutate_random.py draw ROOT SEED COUNT PATH...
                                              COUNT faults, one a line: "file<TAB>record"
    mutate_random.py plant ROOT RECORD        plants one drawn fault in ROOT

A fault is one of: an arithmetic operator swapped (+ -, * /, and their
compound forms), a comparison or logical operator swapped (its strictness or
its direction, == !=, && ||), a numeric constant changed, a sign flipped (a
unary minus taken away or put before an operand), a statement removed (a
whole line that does something: a call, an assignment, an increment), or two
neighbouring arguments of a call swapped.

Sites are found in the source with its comments, string and character
literals and preprocessor lines blanked out, so that nothing is planted
there. Only operators written with a space on each side are taken for binary
ones (the layout the sources keep), which leaves templates, pointers and
references alone. A fault may still not compile (a minus before a string);
the caller skips it and takes the next one.

The draw is deterministic for a seed: the same tree and seed give the same
faults in the same order. Each fault's kind is drawn first, evenly among the
kinds that have sites left, then one of its sites, so that the few
statement or argument sites are not drowned by the many constants.
"""

import json
import os
import random
import re
import sys

SOURCE_SUFFIXES = (".cpp", ".h")
# Functions whose two arguments commute: swapping them is no fault.
COMMUTATIVE = {"min", "max", "qMin", "qMax", "hypot", "swap", "fmin", "fmax", "qFuzzyCompare"}
NOT_CALLS = {"if", "for", "while", "switch", "return", "sizeof", "catch", "alignof", "decltype",
             "static_assert", "noexcept", "Q_ASSERT", "Q_UNUSED", "Q_OBJECT", "Q_PROPERTY"}
STATEMENT_HEADS = re.compile(
    r"(return|break|continue|case|default|goto|using|typedef|namespace|template|friend|class|struct|"
    r"enum|union|public|private|protected|signals|slots|emit|const|constexpr|consteval|constinit|static|"
    r"auto|inline|extern|thread_local|mutable|virtual|explicit|unsigned|signed|volatile|delete|new|"
    r"Q_[A-Z_]+)\b")
# "Type name =", "Type name(", "Type* name;", "ns::Type<int> name{": a declaration, not a statement.
DECLARATION = re.compile(r"[\w:]+(<[^;=()]*>)?[*&]*\s+[*&]*\w+\s*(=|;|\(|\{|\[)")


def mask(text):
    """The text with comments, literals and preprocessor lines turned to spaces
    (newlines kept, so offsets and lines stay where they were); a string's quotes
    stay so that an argument that is a string is still seen as one."""
    out = list(text)
    i, n = 0, len(text)
    line_start = True

    def blank(a, b):
        for k in range(a, b):
            if out[k] != "\n":
                out[k] = " "

    while i < n:
        c = text[i]
        if line_start and c == "#":
            j = i
            while j < n and not (text[j] == "\n" and text[j - 1] != "\\"):
                j += 1
            blank(i, j)
            i = j
            continue
        if c == "\n":
            line_start = True
            i += 1
            continue
        if c in " \t":
            i += 1
            continue
        line_start = False
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            blank(i, j)
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            blank(i, j)
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            open_paren = text.find("(", i + 2)
            delim = text[i + 2:open_paren]
            j = text.find(")" + delim + '"', open_paren)
            j = n if j < 0 else j + len(delim) + 2
            blank(i + 2, j - 1)
            i = j
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isdigit() and i + 1 < n and text[i + 1].isalnum())):
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            blank(i + 1, min(j, n))
            i = j + 1
        else:
            i += 1
    return "".join(out)


def product_files(root, paths):
    found = []
    for p in paths:
        base = os.path.join(root, p)
        if os.path.isfile(base):
            found.append(os.path.relpath(base, root))
            continue
        for d, dirs, names in os.walk(base):
            dirs[:] = sorted(x for x in dirs if not x.endswith("_autogen"))
            for name in sorted(names):
                if name.endswith(SOURCE_SUFFIXES):
                    found.append(os.path.relpath(os.path.join(d, name), root))
    # A file is only worth a fault when its folder has tests to catch it
    # (tests/shell for shell/, tests/<subsystem>/<activity> otherwise).
    return sorted(f for f in set(found) if test_folder_has_tests(root, f))


def test_folder(rel):
    parts = rel.split("/")
    return "tests/shell" if parts[0] == "shell" else "tests/" + "/".join(parts[:2])


def test_folder_has_tests(root, rel):
    folder = os.path.join(root, test_folder(rel))
    return os.path.isdir(folder) and any(n.startswith("tst_") and n.endswith(".cpp") for n in os.listdir(folder))


# --- Sites: (kind, start, end, [replacements]) on the masked text ---------------

def arithmetic_sites(m):
    swap = {"+": "-", "-": "+", "*": "/", "/": "*"}
    for x in re.finditer(r"(?<=[\w)\]]) ([-+*/])(=?) (?=[\w(.!-])", m):
        yield ("arithmetic", x.start(1), x.start(1) + 1, [swap[x.group(1)]])


def comparison_sites(m):
    alternatives = {"<": ["<=", ">"], "<=": ["<", ">"], ">": [">=", "<"], ">=": [">", "<"],
                    "==": ["!="], "!=": ["=="], "&&": ["||"], "||": ["&&"]}
    for x in re.finditer(r"(?<=[\w)\]]) (<=|>=|==|!=|&&|\|\||<|>) (?=[\w(.!-])", m):
        yield ("comparison", x.start(1), x.end(1), alternatives[x.group(1)])


NUMBER = re.compile(r"(?<![\w.'])(0[xX][0-9a-fA-F']+|(?:\d[\d']*\.?[\d']*|\.\d+)(?:[eE][+-]?\d+)?)([fFuUlL]*)(?![\w.'])")


def changed_constant(literal):
    digits = literal.replace("'", "")
    if digits[:2].lower() == "0x":
        v = int(digits, 16)
        # A colour's blue (or any value's low byte) moved by half its range.
        return hex(v ^ 0x80)
    if any(ch in digits for ch in ".eE"):
        v = float(digits)
        if v == 0:
            return "1.0"
        s = "%.6g" % (v * 1.5)
        return s if any(ch in s for ch in ".e") else s + ".0"
    v = int(digits, 8 if len(digits) > 1 and digits.startswith("0") else 10)
    # A count or an index moves by one; a length in twips or a pixel size by
    # half again, enough to be seen (a twip more is not).
    return str(v + 1 if v <= 10 else v + v // 2)


def constant_sites(m):
    for x in NUMBER.finditer(m):
        yield ("constant", x.start(1), x.end(1), [changed_constant(x.group(1))])


def sign_sites(m):
    # A unary minus taken away.
    for x in re.finditer(r"(?:[(=,?:{\[]|\breturn)\s*(-)(?=[\w(.])", m):
        before = m[x.start() - 1:x.start()]
        if m[x.start():x.start() + 1] == "=" and before in "=<>!+-*/&|^%":
            continue
        yield ("sign", x.start(1), x.end(1), [""])
    # A minus put before an operand: a literal where it is assigned, passed or
    # returned; a name or a member read only where it is assigned or returned
    # (passed names are too often pointers, whose minus does not compile).
    for x in re.finditer(r"((?<![=<>!+\-*/&|^%])=|[(,]|\breturn)[ \t]*(?=([\w.]+(?:(?:\.|->)\w+)*)\s*[;,)])", m):
        operand = x.group(2)
        if operand in ("true", "false", "nullptr", "this") or operand.startswith(".") or \
                re.fullmatch(r"0*\.?0*[fFuUlL]*", operand):
            continue
        if x.group(1) in "(," and not operand[0].isdigit():
            continue
        pos = x.end()
        yield ("sign", pos, pos, ["-"])


def statement_sites(m):
    lines = m.split("\n")
    offset = 0
    previous = "{"
    for line in lines:
        body = line.strip()
        if (body.endswith(";") and previous[-1:] in (";", "{", "}", ":") and not previous.endswith("::")
                and line_is_statement(body)):
            start = offset
            yield ("statement", start, start + len(line) + 1, [""])
        if body:
            previous = body
        offset += len(line) + 1


def line_is_statement(body):
    if STATEMENT_HEADS.match(body) or DECLARATION.match(body) or body.startswith(("}", "{", "#")):
        return False
    depth = 0
    for ch in body:
        depth += {"(": 1, ")": -1, "{": 1, "}": -1, "[": 1, "]": -1}.get(ch, 0)
        if depth < 0:
            return False
    if depth != 0 or body.count(";") != 1:
        return False
    return bool(re.match(r"(\+\+|--|\*)?[\w:.\->\[\]()]+", body)) and any(t in body for t in ("(", "=", "++", "--"))


def split_arguments(m, open_paren):
    """The top-level arguments of the call opening at open_paren, as (start, end)
    spans stripped of spaces, or None when the list is not closed."""
    depth = 0
    spans = []
    start = open_paren + 1
    i = open_paren
    while i < len(m):
        ch = m[i]
        if ch in "([{":
            depth += 1
        elif ch in ")]}":
            depth -= 1
            if depth == 0:
                spans.append((start, i))
                break
        elif ch == "," and depth == 1:
            spans.append((start, i))
            start = i + 1
        elif ch == ";":
            return None
        i += 1
    else:
        return None
    out = []
    for a, b in spans:
        while a < b and m[a].isspace():
            a += 1
        while b > a and m[b - 1].isspace():
            b -= 1
        out.append((a, b))
    return out


def argument_sites(m, text):
    for x in re.finditer(r"\b(\w+)\s*\(", m):
        name = x.group(1)
        if name in NOT_CALLS or name in COMMUTATIVE or name.isdigit():
            continue
        args = split_arguments(m, x.end() - 1)
        if not args or len(args) < 2:
            continue
        # A parameter list ("double x, double y") or a lambda is no call.
        if any(re.search(r"[\w>*&]\s+[*&]?\w", m[a:b]) and not re.search(r"[-+*/<>=!&|?]", m[a:b]) for a, b in args):
            continue
        for k in range(len(args) - 1):
            if any(m[a:b] == "this" or m[a:b].startswith(("&", "{", "[")) for a, b in args[k:k + 2]):
                continue
            (a1, b1), (a2, b2) = args[k], args[k + 1]
            first, second = text[a1:b1], text[a2:b2]
            if not first or not second or first == second or "\n" in first or "\n" in second:
                continue
            yield ("argument", a1, b2, [second + text[b1:a2] + first])


def sites_of(text):
    m = mask(text)
    yield from arithmetic_sites(m)
    yield from comparison_sites(m)
    yield from constant_sites(m)
    yield from sign_sites(m)
    yield from statement_sites(m)
    yield from argument_sites(m, text)


def read(root, rel):
    with open(os.path.join(root, rel), encoding="utf-8") as f:
        return f.read()


def draw(root, seed, count, paths):
    rng = random.Random(seed)
    by_kind = {}
    texts = {}
    for rel in product_files(root, paths):
        text = texts[rel] = read(root, rel)
        for kind, start, end, replacements in sites_of(text):
            by_kind.setdefault(kind, []).append((rel, start, end, replacements, text[start:end]))
    kinds = sorted(by_kind)
    drawn = []
    while len(drawn) < count and kinds:
        kind = rng.choice(kinds)
        sites = by_kind[kind]
        rel, start, end, replacements, old = sites.pop(rng.randrange(len(sites)))
        if not sites:
            kinds.remove(kind)
        new = rng.choice(replacements)
        drawn.append((rel, {"kind": kind, "file": rel, "start": start, "end": end, "old": old, "new": new,
                            "line": texts[rel].count("\n", 0, start) + 1,
                            "was": line_around(texts[rel], start, end, old),
                            "is": line_around(texts[rel], start, end, new)}))
    return drawn


def line_around(text, start, end, middle):
    """The source line holding [start, end), with middle in place of that span."""
    a = text.rfind("\n", 0, start) + 1
    b = text.find("\n", end if end > start and text[end - 1:end] != "\n" else start)
    b = len(text) if b < 0 else b
    if end > b:  # a whole line removed, its newline with it
        b = end - 1
    return (text[a:start] + middle + text[end:b]).strip()


def describe(rec):
    return "{file}:{line} {kind}: {was}  =>  {now}".format(
        file=rec["file"], line=rec["line"], kind=rec["kind"], was=rec["was"], now=rec["is"] or "(removed)")


def plant(root, rec):
    text = read(root, rec["file"])
    if text[rec["start"]:rec["end"]] != rec["old"]:
        sys.exit("mutate_random: {} changed since the draw".format(rec["file"]))
    text = text[:rec["start"]] + rec["new"] + text[rec["end"]:]
    with open(os.path.join(root, rec["file"]), "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) >= 3 and argv[1] == "files":
        print("\n".join(product_files(argv[2], argv[3:])))
    elif len(argv) >= 5 and argv[1] == "draw":
        for rel, rec in draw(argv[2], int(argv[3]), int(argv[4]), argv[5:]):
            print(rel + "\t" + json.dumps(rec, ensure_ascii=False))
    elif len(argv) == 4 and argv[1] == "plant":
        rec = json.loads(argv[3])
        plant(argv[2], rec)
        print(describe(rec))
    elif len(argv) == 3 and argv[1] == "describe":
        print(describe(json.loads(argv[2])))
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
