#!/usr/bin/env python3
"""Writes the dictionary tables of the English to Azerbaijani data from the hand-written
word lists in data/EnAz/lexicon/.

    tools/enazdata/make_tables.py [--check]

Reads   data/EnAz/lexicon/words.txt        headwords with their classes and meanings
        data/EnAz/lexicon/irregular.txt    irregular verbs: lemma, past, participle
        data/EnAz/lexicon/combinations.txt word combinations (phrasal verbs, ...)
        data/EnAz/lexicon/frequency.txt    the frequency list that decides coverage
Writes  data/EnAz/avtsozluk.tsv, avtsozlukkod.tsv, avtsozlukaz.tsv, omtipler.tsv,
        sozbir.tsv, sozbirkod.tsv, sozbiraz.tsv
and prints how many of the most frequent lemmas of the frequency list the words cover.
With --check nothing is written: the run fails when a written table would differ from
the file in the tree (the tables are committed; this keeps them in step with the lists).

The code system is described in data/EnAz/README.md.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from datatables import Fault, finish, run, write_or_check  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data" / "EnAz"
LEX = DATA / "lexicon"

# Class letters of the word lists: grammatical code, tags and categories of the code row.
CLASSES = {
    "v": ("001000", "fiz", ""),      # verb
    "vt": ("001000", "fiz tsr", ""), # transitive verb: its object takes the accusative
    "vp": ("001000", "", ""),        # verb rendered by a predicate word without a tense of
                                     # its own ("have" as possession: "var")
    "aux": ("001500", "fiz", ""),    # auxiliary and modal verb
    "n": ("002000", "", ""),         # noun
    "np": ("002000", "", "ins"),     # noun naming a person
    "pn": ("003000", "", ""),        # pronoun, determiner
    "pd": ("003100", "", ""),        # possessive determiner: no word of its own, its person
                                     # goes to the noun as the possessive suffix
    "pp": ("003361", "", "ins"),     # personal pronoun (subject-capable, animate)
    "po": ("003101", "", "ins"),     # object form of a personal pronoun (me, him, us, them)
    "a": ("004000", "", ""),         # adjective
    "d": ("005000", "", ""),         # adverb
    "dv": ("005021", "", ""),        # adverb that stands before the verb
    "num": ("006000", "", "srq"),    # numeral
    "r": ("007000", "", ""),         # preposition
    "c": ("008000", "", ""),         # conjunction
    "x": ("009000", "", ""),         # particle
    "i": ("009100", "", ""),         # interjection, answer word
}

# Positions of the class bit string: the code-class list of the engine (line number ->
# key). A code takes the first key it equals, else its first six, else its first three
# characters ("011" counts as "004").
CLASS_KEYS = ["001000", "002", "003", "004", "005", "006", "007", "008", "001901", "001910",
              "001921", "001922", "002", "004", "001000010", "001000086", "011"]

# Homonym types with numbers of their own: 1, 81, 201 and 203 are the engine's, the
# others are named by the rule file. Every other class set gets the next free number.
FIXED_TYPES = {
    1: "11",                    # verb and noun (book, work, play, water)
    2: "1001",                  # verb and adjective (clean, open)
    3: "0101",                  # noun and adjective (cold, past)
    4: "1101",                  # verb, noun and adjective (right, light)
    5: "00101001",              # pronoun, adverb and conjunction (that)
    6: "00100001",              # pronoun and conjunction (either, neither)
    7: "00001010",              # adverb and preposition (about, over, around)
    8: "00000011",              # preposition and conjunction (after, before, since)
    9: "100000000000001",       # verb and "-ed" form (put, cut, read)
    10: "100000000001",         # verb and participle (come, become, run)
    12: "00001001",             # adverb and conjunction (when)
    60: "1",                    # auxiliary and full verb (have, do): the auxiliary sets no
                                # class of its own, so the type is given by the codes
    61: "001",                  # personal pronoun and possessive determiner (her): both
                                # are of class "003", so the type is given by the codes
    62: "0010001",              # preposition and the particle between two verbs ("to")
    63: "01",                   # modal and noun (can, will, might): the modal sets no
                                # class of its own, so the type is given by the codes
    81: "00011",                # adjective and adverb: may be re-read as an adverb
    201: "00000000000100100",   # "-ed" form: past or participle
    203: "00000000011000010",   # "-ing" form: gerund, attribute participle or continuous
}


# Homonym types of entries whose codes share one class position: given by the codes.
TYPES_BY_CODES = {
    60: {"001500", "001000"},   # an auxiliary and a full verb
    61: {"003361", "003100"},   # a personal pronoun and a possessive determiner
    63: {"001500", "002000"},   # a modal and a noun
}

# The after suffix code of a transitive verb's meaning: its object in the accusative.
PLURAL = "010016"
ACCUSATIVE = "010007"
GENITIVE = "010003"
MORE = "daha"        # before a comparative
MOST = "ən"          # before a superlative
THAN_FOLLOWS = "4330"  # feature: "than" follows in the clause
# A verb in a relative clause is a participle placed before its noun. With a subject of
# its own ("the book which you gave me") it takes -dıq and the subject's person as a
# possessive ending ("verdiyin"), and a noun subject takes the genitive ("oğlanın
# verdiyi"); without one ("the man who came") it takes -an ("gələn").
# After "can" or "could" the modal takes the participle and the verb the converb -a
# ("the man who can help": kömək edə bilən kişi).
RELATIVE_WITH_SUBJECT = ("031008", "[cttyn]&3411&!<can&!<could&!<2can&!<2could")
RELATIVE_OF_SUBJECT = ("031001", "[cttyn]&!<can&!<could&!<2can&!<2could")
# After "will" (also "will not") the participle of the future: -acaq with the person of
# its subject ("verəcəyin kitab"), -acaq without one ("açarları verəcək kişi").
RELATIVE_WITH_SUBJECT_FUTURE = (("031018", "[cttyn]&3411&<will"), ("031018", "[cttyn]&3411&<2will"))
RELATIVE_OF_SUBJECT_FUTURE = (("031007", "[cttyn]&<will"), ("031007", "[cttyn]&<2will"))
# An indirect question ("I know where she lives") is the object of the verb before it:
# the same participle with the person of its subject, then the accusative ("onun harada
# yaşadığını"); with "will" the participle of the future ("gələcəyini"). Its own object
# keeps the accusative ("açarlarımı hara qoyduğumu").
ACCUSATIVE = "010007"
INDIRECT_QUESTION = ("031008 " + ACCUSATIVE, "[cttyn]&[ctsql]&3411")
INDIRECT_QUESTION_FUTURE = ("031018 " + ACCUSATIVE, "[cttyn]&[ctsql]&3411&<will")
TRANSITIVE = "vt"


def class_index(code):
    for key in (code, code[:6], code[:3]):
        if key == "011":
            key = "004"
        if key in CLASS_KEYS:
            return CLASS_KEYS.index(key)
    return -1


def class_bits(codes):
    bits = ["0"] * 25
    for code in codes:
        n = class_index(code)
        if n >= 0:
            bits[n] = "1"
    return "".join(bits)


def bits_of(prefix):
    return (prefix + "0" * 25)[:25]


def read_lines(path):
    """(line number, text) of the non-comment lines of a list."""
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        text = line.rstrip()
        if text and not text.lstrip().startswith("#"):
            yield number, text


MARKS = "<^>="


def split_marks(text, where):
    """A meaning's word and its marks: `<codes` before, `^codes` own and `>codes` after
    suffix codes (several joined by "+"), `=tags` meaning tags; each at most once."""
    marks = dict.fromkeys(MARKS, "")
    word, mark, value = "", None, ""
    for ch in text + "\0":
        if ch in MARKS or ch == "\0":
            if mark is None:
                word = value
            elif marks[mark]:
                raise Fault(f"{where}: mark {mark} given twice in {text!r}")
            else:
                marks[mark] = value.strip()
            mark, value = (ch if ch != "\0" else None), ""
        else:
            value += ch
    for m in "<^>":
        marks[m] = " ".join(c.strip() for c in marks[m].split("+") if c.strip())
    return word.strip(), marks


def parse_senses(text, where):
    """`a sense; a sense; ...`, a sense being `CLASS[+tag...][/cat...] meaning, meaning`.
    A sense without meanings gives a code row without meaning rows (a word that stands
    for a suffix rather than a word of its own, such as the particle "to").
    A meaning is Azerbaijani text ("\\," stands for a comma inside it), optionally
    followed by the marks of `split_marks` (`>010008`: after suffix codes, ...) and,
    last, by `?condition`: a polysemy condition (no commas; it runs to the end of the
    meaning), where the meaning stands only when the condition holds."""
    senses = []
    for part in text.split(";"):
        part = part.strip()
        if not part:
            continue
        head, _, rest = part.partition(" ")
        cls, *mods = head.replace("/", " /").replace("+", " +").replace("#", " #").split()
        if cls not in CLASSES:
            raise Fault(f"{where}: unknown class {cls!r}")
        code, tags, cats = CLASSES[cls]
        tags = tags.split()
        cats = cats.split()
        for m in mods:
            if m.startswith("+"):
                tags.append(m[1:])
            elif m.startswith("/"):
                cats.append(m[1:])
            elif m.startswith("#"):
                code = m[1:]
        meanings = []
        # "\," is a comma inside a meaning (a parenthetical word written with its comma).
        for mtext in re.split(r"(?<!\\),", rest):
            mtext = mtext.replace("\\,", ",").strip()
            if not mtext:
                continue
            mtext, _, condition = mtext.partition("?")
            mtext, marks = split_marks(mtext, where)
            before, own, after = marks["<"], marks["^"], marks[">"]
            mtags = marks["="]
            if cls == "vt" and not after and not condition:
                # As used with an object (polysemy condition "vt", the object in the
                # accusative) and without one ("vi").
                meanings.append((before, mtext, own, ACCUSATIVE, mtags, "vt"))
                meanings.append((before, mtext, own, "", mtags, "vi"))
            else:
                meanings.append((before, mtext, own, after, mtags, condition.strip()))
        senses.append({"code": code, "tags": " ".join(tags), "cats": " ".join(cats),
                       "meanings": meanings})
    if not senses:
        raise Fault(f"{where}: no sense")
    return senses


class Dictionary:
    """One dictionary of the set: main, code and meaning rows."""

    def __init__(self, first_entry, first_row, first_meaning):
        self.entries = {}    # headword -> {"stem": , "senses": [...]}
        self.order = []
        self.first_entry, self.first_row, self.first_meaning = first_entry, first_row, first_meaning

    def add(self, headword, senses, stem=""):
        if headword not in self.entries:
            self.entries[headword] = {"stem": stem, "senses": []}
            self.order.append(headword)
        entry = self.entries[headword]
        if stem and not entry["stem"]:
            entry["stem"] = stem
        known = {(s["code"], s["tags"]) for s in entry["senses"]}
        for s in senses:
            if (s["code"], s["tags"]) not in known:
                entry["senses"].append(s)

    def tables(self, types):
        main, codes, meanings = [], [], []
        row, mid = self.first_row, self.first_meaning
        for k, headword in enumerate(self.order):
            entry = self.entries[headword]
            number = self.first_entry + k
            senses = entry["senses"]
            bits = class_bits([s["code"] for s in senses])
            otype = 0
            if bits.count("1") > 1:
                otype = types.number(bits)
            else:
                for type_number, codes_of_type in TYPES_BY_CODES.items():
                    if codes_of_type <= {s["code"] for s in senses}:
                        otype = type_number
            main.append([str(number), headword, entry["stem"], str(otype)])
            weights = len(senses)
            for j, s in enumerate(senses):
                # The first sense is the most common one: it carries the most weight.
                weight = 2 * weights if j == 0 else weights - j
                codes.append([str(row), str(number), s["code"], s["tags"], s["cats"], str(weight)])
                rows = list(s["meanings"])
                if s["code"].startswith("001000"):
                    rows = relative_rows(s["meanings"]) + rows
                if s["code"] == "002000" and "cem" not in s["tags"].split():
                    # A noun with the English plural ending "-s" takes the plural suffix.
                    rows = [(before, az, PLURAL, after, mtags, "[-s]")
                            for before, az, own, after, mtags, condition in s["meanings"]] + rows
                if s["code"] in ("004000", "005000"):
                    # The English comparative and superlative endings: "daha" and "ən"
                    # before the word (bigger: daha böyük, biggest: ən böyük).
                    # With "than" after it the compared word's ablative says it: no "daha"
                    # (bigger than mine: mənimkindən böyük).
                    rows = [(before, " ".join(filter(None, (degree, az))), own, after, mtags, ending)
                            for degree, ending in (("", "[-er]&" + THAN_FOLLOWS), (MORE, "[-er]"),
                                                   (MOST, "[-est]"))
                            for before, az, own, after, mtags, condition in s["meanings"]
                            if not condition] + rows
                for order, (before, az, own, after, mtags, condition) in enumerate(rows, 1):
                    meanings.append([str(mid), str(row), condition, az, str(order), before, own,
                                     after, mtags, "", ""])
                    mid += 1
                row += 1
        return main, codes, meanings


def relative_rows(meanings):
    """The participle meanings of a verb in a relative clause (before, Azerbaijani word,
    own, after codes, meaning tags, condition), one pair for each of its Azerbaijani
    words: the after codes of the first plain meaning of that word stay (the
    case the verb gives its other complement), an object's accusative only where the
    clause is about its subject and has its object (tested by the verb's "vt"). A sense
    that names a relative-clause condition itself gets none, and so does one whose meanings
    carry codes or tags of a construction of their own (have as possession)."""
    if any("cttyn" in condition for *_, condition in meanings):
        return []
    if any(before or own or mtags for before, _, own, _, mtags, _ in meanings):
        return []
    words = []
    for _, az, _, after_codes, mtags, condition in meanings:
        # A sense chosen by the category of the word after the verb (play an
        # instrument: çal), or by a word after it other than the "to" of its infinitive
        # (make sure: əmin ol), is no participle of the verb's own.
        if not az or az in [w for w, *_ in words] or condition.startswith(">{"):
            continue
        if re.fullmatch(r">[a-z]+", condition) and condition != ">to":
            continue
        # So is one chosen by its object's words (make tea: dəmlə, miss a lesson:
        # burax), by an adjective or an -ing form after it (get tired, keep quiet: ol;
        # keep calling: davam et) or by the kind of its subject (a bus runs: işlə).
        if condition in (">[004]&!>2[002]", ">[-ing]") or re.fullmatch(r"\$m\{[a-z]+\}", condition):
            continue
        if condition and ACCUSATIVE in after_codes and condition != ">to" and all(
                re.fullmatch(r">\d?[a-z_]+", alt) for alt in condition.split()):
            continue
        # A sense chosen by features alone belongs to a construction around the verb
        # (make someone laugh: güldür), which a relative clause does not have.
        if re.fullmatch(r"[\d ]+", condition):
            continue
        after = next((a for _, w, _, a, _, c in meanings if w == az and c != "vt" and a), "")
        object_after = next((a for _, w, _, a, _, c in meanings if w == az and a), "")
        words.append((az, after, mtags, object_after))
    indirect = [(GENITIVE, az, own, object_after if transitive else after, mtags,
                 condition + "&" + TRANSITIVE if transitive else condition)
                for az, after, mtags, object_after in words
                for own, condition in (INDIRECT_QUESTION_FUTURE, INDIRECT_QUESTION)
                for transitive in (True, False)
                if not transitive or (object_after and object_after != after)]
    with_subject = [(GENITIVE, az, own, after, mtags, condition)
                    for az, after, mtags, _ in words
                    for own, condition in (*RELATIVE_WITH_SUBJECT_FUTURE, RELATIVE_WITH_SUBJECT)]
    # The clause about its subject keeps its own object, whose case is the verb's as in
    # a clause of its own ("pəncərəni sındıran oğlan", "məktub yazan qız").
    of_subject = [("", az, own, object_after if transitive else after, mtags,
                   condition + "&" + TRANSITIVE if transitive else condition)
                  for az, after, mtags, object_after in words
                  for own, condition in (*RELATIVE_OF_SUBJECT_FUTURE, RELATIVE_OF_SUBJECT)
                  for transitive in (True, False)
                  if not transitive or (object_after and object_after != after)]
    return indirect + with_subject + of_subject


class HomonymTypes:
    def __init__(self):
        self.by_bits = {bits_of(b): n for n, b in FIXED_TYPES.items()}
        self.next = 2

    def number(self, bits):
        if bits not in self.by_bits:
            while self.next in FIXED_TYPES or self.next in self.by_bits.values():
                self.next += 1
            self.by_bits[bits] = self.next
        return self.by_bits[bits]

    def rows(self):
        return sorted(([str(n), b] for b, n in self.by_bits.items()), key=lambda r: int(r[0]))


def load_words(dictionary):
    for number, text in read_lines(LEX / "words.txt"):
        where = f"words.txt:{number}"
        headword, sep, rest = text.partition("\t")
        if not sep:
            raise Fault(f"{where}: no tab after the headword")
        dictionary.add(headword.strip(), parse_senses(rest, where))


def load_irregular(dictionary):
    """Irregular verb forms become entries of their own (or further code rows of an
    entry with the same spelling). A form that is both past and participle takes the
    plain "-ed" code, so that the analysis treats it like a regular "-ed" form. The past
    of an auxiliary (was, were, had, did) is an auxiliary with the past tags."""
    forms = []
    for number, text in read_lines(LEX / "irregular.txt"):
        parts = text.split()
        if len(parts) != 3:
            raise Fault(f"irregular.txt:{number}: expected lemma, past and participle")
        lemma, past, participle = parts
        if lemma not in dictionary.entries:
            raise Fault(f"irregular.txt:{number}: {lemma} is not a headword")
        verbs = [s for s in dictionary.entries[lemma]["senses"] if s["code"].startswith("001")]
        if not verbs:
            raise Fault(f"irregular.txt:{number}: {lemma} has no verb sense")
        meanings = verbs[0]["meanings"]
        # Tags of the lemma's verb sense other than its tense (f2t: two objects).
        lemma_tags = [t for t in verbs[0]["tags"].split() if t != "fiz"]

        def tagged(tags):
            return " ".join(tags.split() + lemma_tags)

        # The participle of an auxiliary without a word of its own (did, done) is the
        # full verb's.
        participle_meanings = next((v["meanings"] for v in verbs if v["meanings"]), meanings)
        stem = lemma + "ed"
        # The past of an auxiliary (was, had, did) is an auxiliary too.
        auxiliary = verbs[0]["code"] == "001500"
        # A full verb of an auxiliary rendered by a predicate word ("have": "var") has a
        # past of its own, without a person ending ("vardı").
        predicate_words = [s for s in verbs[1:] if s["code"] == "001000" and not s["tags"]]
        for past_form in past.split("/"):
            for part_form in participle.split("/"):
                if auxiliary:
                    forms.append((past_form, "001500", tagged("kec fkz"), meanings, stem))
                    for full in predicate_words:
                        forms.append((past_form, "001000", "kec fkv", full["meanings"], stem))
                    # The past of a full verb beside an auxiliary ("did my work": "işimi
                    # etdim"): a verb row, which the rules choose before an object.
                    for full in verbs[1:]:
                        if full["code"] == "001000" and "fiz" in full["tags"].split() and full["meanings"]:
                            full_tags = [t for t in full["tags"].split() if t != "fiz"]
                            forms.append((past_form, "001000", " ".join(["kec", "fkz"] + full_tags),
                                          full["meanings"], stem))
                            break
                    if part_form != past_form:
                        forms.append((part_form, "001922", tagged("kec"), participle_meanings, stem))
                        # After "have" the participle of an auxiliary with a full verb is
                        # that verb in the perfect ("has been ill": "xəstə olmuşdur",
                        # "have done": "etmişəm"), as for every other verb (type 10).
                        full_verbs = [v for v in verbs[1:] if v["code"] == "001000" and v["meanings"]
                                      and "fiz" in v["tags"].split()]
                        if full_verbs:
                            forms.append((part_form, "001000", full_verbs[0]["tags"],
                                          full_verbs[0]["meanings"], stem))
                elif past_form == part_form:
                    forms.append((past_form, "001000010", tagged("fkz"), meanings, stem))
                else:
                    forms.append((past_form, "001000010", tagged("kec fkz"), meanings, stem))
                    forms.append((part_form, "001922", tagged("kec"), meanings, stem))
                    # After "have" the participle is the verb of the perfect (seen in
                    # "I have seen"): a verb reading beside the participle makes the
                    # form a verb/participle homonym (type 10).
                    forms.append((part_form, "001000", tagged("fiz"), meanings, stem))
    for form, code, tags, meanings, stem in forms:
        if form in dictionary.entries:
            if any(s["code"] == code for s in dictionary.entries[form]["senses"]):
                # A headword that gives the past itself beside a sense of its own (left:
                # "sol") keeps the stem of the lemma, read as its "-ed" form.
                if code == "001000010" and not dictionary.entries[form]["stem"]:
                    dictionary.entries[form]["stem"] = stem
                continue
            # A headword of its own (put, left, saw) keeps its own spelling as stem.
            stem = ""
        dictionary.add(form, [{"code": code, "tags": tags, "cats": "", "meanings": meanings}],
                       stem)


def load_combinations(dictionary):
    """Combinations in the form of words.txt; a headword may end in " @1" or " @2", its
    context type (field 2 of the combination table): @1 a noun after it (past
    adjectives, numbers, participles and determiners) refuses the combination ("He
    looked out the window" is no "look out"), @2 a verb after it (past adverbs) does."""
    contexts = {}
    for number, text in read_lines(LEX / "combinations.txt"):
        where = f"combinations.txt:{number}"
        headword, sep, rest = text.partition("\t")
        if not sep:
            raise Fault(f"{where}: no tab after the combination")
        headword, _, context = headword.strip().partition(" @")
        if context and context not in ("1", "2"):
            raise Fault(f"{where}: context type {context!r} is neither 1 nor 2")
        dictionary.add(headword.strip(), parse_senses(rest, where))
        contexts[headword.strip()] = context or "0"
    return contexts


# Particles of a phrasal verb that an object may split from its verb ("turn the light
# off"): a transitive combination of a verb and one of these is separable.
SEPARABLE_PARTICLES = {"up", "down", "off", "on", "out", "in", "away", "back", "over"}
SEPARABLE = "fts"   # tag: a verb and its particle may stand apart (the object between)


def mark_separable(words, combos):
    """Tags the verb rows of every separable combination (a transitive verb and a
    particle of SEPARABLE_PARTICLES) and the verb senses of its first word with "fts", so
    that the analysis puts a particle that follows the object back after its verb."""
    verbs = set()
    for headword in combos.order:
        parts = headword.split()
        if len(parts) != 2 or parts[1] not in SEPARABLE_PARTICLES:
            continue
        senses = combos.entries[headword]["senses"]
        if not any("tsr" in s["tags"].split() for s in senses):
            continue
        for s in senses:
            if s["code"] == "001000" and SEPARABLE not in s["tags"].split():
                s["tags"] = " ".join(s["tags"].split() + [SEPARABLE])
        verbs.add(parts[0])
    for verb in sorted(verbs):
        if verb not in words.entries:
            raise Fault(f"combinations.txt: the verb of a separable combination, {verb}, is no headword")
        for s in words.entries[verb]["senses"]:
            if s["code"] == "001000" and SEPARABLE not in s["tags"].split():
                s["tags"] = " ".join(s["tags"].split() + [SEPARABLE])


def coverage(dictionary, top):
    """How many of the `top` most frequent lemmas of the frequency list are headwords."""
    lemmas = [line.strip() for _, line in read_lines(LEX / "frequency-lemmas.txt")][:top]
    heads = {h.lower() for h in dictionary.entries}
    missing = [w for w in lemmas if w not in heads]
    return len(lemmas) - len(missing), len(lemmas), missing


def main():
    check = "--check" in sys.argv[1:]
    words = Dictionary(100000, 100000, 100000)
    load_words(words)
    combos = Dictionary(100000, 100000, 100000)
    contexts = load_combinations(combos)
    mark_separable(words, combos)
    load_irregular(words)
    types = HomonymTypes()
    main_rows, code_rows, az_rows = words.tables(types)
    c_main, c_codes, c_az = combos.tables(types)
    # The combination dictionary's field 2 is the context type.
    c_main = [[r[0], r[1], contexts[r[1]], r[3]] for r in c_main]
    outputs = {
        "avtsozluk.tsv": main_rows, "avtsozlukkod.tsv": code_rows, "avtsozlukaz.tsv": az_rows,
        "sozbir.tsv": c_main, "sozbirkod.tsv": c_codes, "sozbiraz.tsv": c_az,
        "omtipler.tsv": types.rows(),
    }
    stale = write_or_check(DATA, outputs, check)
    covered, top, missing = coverage(words, 3000)
    print(f"headwords {len(main_rows)}, code rows {len(code_rows)}, meanings {len(az_rows)}, "
          f"combinations {len(c_main)}, homonym types {len(types.rows())}")
    print(f"the {top} most frequent lemmas: {covered} are headwords")
    if missing and "-v" in sys.argv[1:]:
        print("missing:", " ".join(missing))
    return finish(stale)


if __name__ == "__main__":
    run(main, "make_tables")
