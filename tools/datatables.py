"""What the table writers of data/<Dir> share: the fault they stop on, the .tsv form of
rows, and writing the tables or checking that the committed ones are in step."""

import sys


class Fault(Exception):
    pass


def tsv(rows):
    out = []
    for r in rows:
        for cell in r:
            if "\t" in cell or "\n" in cell or "\\" in cell:
                raise Fault(f"a cell with a tab, line end or backslash: {cell!r}")
        out.append("\t".join(r))
    return "\n".join(out) + ("\n" if out else "")


def write_or_check(folder, outputs, check):
    """Writes each table of `outputs` (file name -> rows) into `folder`, or with `check`
    only lists the files that would change."""
    stale = []
    for name, rows in outputs.items():
        text = tsv(rows)
        path = folder / name
        if check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(name)
        else:
            path.write_text(text, encoding="utf-8")
    return stale


def finish(stale):
    if stale:
        print("out of step with the word lists:", " ".join(stale))
        return 1
    return 0


def run(main, tool):
    try:
        sys.exit(main())
    except Fault as fault:
        print(f"{tool}: {fault}", file=sys.stderr)
        sys.exit(1)
