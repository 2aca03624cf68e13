#!/usr/bin/env python3
"""Writes the dictionary and suffix tables of the Azerbaijani to English data from the
hand-written word lists in data/AzEn/lexicon/.

    tools/azendata/make_tables.py [--check] [--measure [-v]]

Reads   data/AzEn/lexicon/words.txt      Azerbaijani words with their class and English
        data/AzEn/lexicon/shared.txt     the words the other two directions write, same form
        data/AzEn/lexicon/everyday.txt   everyday words by field, same form
        data/AzEn/lexicon/everyday2.txt  more everyday words by field, same form
        data/AzEn/lexicon/places.txt     places, peoples and languages, in the same form
        data/AzEn/lexicon/names.txt      first names, in the same form
        data/EnAz/lexicon/irregular.txt  irregular English verbs: lemma, past, participle
        data/AzEn/lexicon/plurals.txt    irregular English plurals
Writes  data/AzEn/alsb.tsv, omonimler.tsv, polysemy.tsv, shakilchi.tsv

With --check nothing is written: the run fails when a written table would differ from
the file in the tree (the tables are committed; this keeps them in step with the lists).
With --measure it counts how many first meanings of the English to Azerbaijani word list
(the 3,000 most frequent lemmas) the dictionary knows, and how many of the forms the
suffix chains build on the listed words the look-up reads back to their stem and codes;
-v lists the misses.

The code system is described in data/AzEn/README.md.
"""

import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1]))
from datatables import Fault, finish, run, write_or_check  # noqa: E402

ROOT = pathlib.Path(__file__).resolve().parents[2]
DATA = ROOT / "data" / "AzEn"
LEX = DATA / "lexicon"
# The irregular English verbs are the other direction's list: one list of English.
ENGLISH_VERBS = ROOT / "data" / "EnAz" / "lexicon" / "irregular.txt"


# Class letters of the word list: the stem class code of the dictionary.
CLASSES = {
    "v": "001",    # verb (given by its stem)
    "vt": "001",   # verb that takes an object (flag digit 4)
    "n": "002",    # noun
    "pn": "003",   # pronoun
    "a": "004",    # adjective, determiner
    "d": "005",    # adverb
    "num": "006",  # numeral
    "r": "007",    # postposition
    "c": "008",    # conjunction
    "j": "013",    # joining word (və, ya): the coordination rules join the members
                   # around it, as they join those around the "and" the driver inserts
    "x": "009",    # particle, interjection
    "k": "011",    # the past copula written apart (idi, idim ...): the clause split
                   # closes a clause at it; the clause analysis joins it to its word
    "t": "AAA",    # a title before a name ("cənab" Mr): the noun group rules put its
                   # English before the next word's, whatever that word is
    "e": "var",    # the existence predicate "var": its own class, which the clause
                   # rules read as a predicate ("there is") or a have-construction
}
VERB = "001"
NUMERAL = "006"
NO_FLAGS = "0" * 10
NO_FLAGS2 = "00000"
OBJECT_DIGIT = 4       # flag digit (1-based): the verb takes an object
NO_SUFFIX_DIGIT = 7    # flag digit (1-based): the word takes no suffixes
MASS_DIGIT = 8         # flag digit (1-based): a mass noun, no "a" before it
PERSON_DIGIT = 2       # second-flag digit (1-based): 1 a person, 2 a female person
FRONT_DIGIT = 2        # flag digit (1-based): "1" an adverb said before its verb
NAME_DIGIT = 3         # flag digit (1-based): "2" a first name (names.txt), which joins
                       # the capitalised name after it ("Kamran Məmmədov")
FIRST_NAME = "2"
HOMONYM_MARK = "*"
# Field 2 of a noun whose second reading is an adjective that qualifies the possessed
# noun after it ("günəş enerjisi" solar energy; words.txt mark qualifies): the noun
# group rules read the homonym's English there.
QUALIFIER_MARK = "i"
POLYSEMY_MARK = "r"
# Field 2 of a month name: the date rules find the month by it ("mayın beşində"). Not
# "m", the mark the synthesis reads as a word of place ("in the ..."): "in May".
MONTH_MARK = "t"
# Field 2 of a word that marks the degree of the adjective after it ("daha", "ən"), and
# its flag digit 9: "1" the comparative, "2" the superlative (words.txt: degree=more,
# degree=most). The clause analysis gives the adjective its degree and drops the word.
DEGREE_MARK = "#"
DEGREE_DIGIT = 9
DEGREES = {"more": "1", "most": "2", "very": "3"}
# The marks by which the clause analysis chooses a homonym's reading (words.txt
# mark=X on the word's first line; without one a word with a homonym carries "*"):
#   l  by the word before it (the keys of follows=)
#   h  read again with a stem one letter shorter
#   a  as a noun or number by its own form
#   b  the other reading when written with a small letter (a name that is a word)
#   c  the other reading when it carries suffixes
#   ,  the other reading when no comma follows it
#   f  the other reading after an attribute or a verb form
#   d  a manner adverb before a verb
CHOICE_MARKS = set("lhabc,fd")
# Context keys of a homonym reading (omonimler): the reading stands under the key
#   before=CLS   "stem CLS": before a word of the class CLS (001 verb, 002 noun, ...)
#                or before the word (stem) CLS ("çay hazır")
#   after=CODES  "CODES stem": after a word with that code string ("***" and a last
#                code: after any word with that last code)
#   follows=W    "w stem": after the word (stem) w
#   verb=V       "stem +v": in the part of the clause whose verb (or predicate) is the
#                stem v ("çayı içdim" the tea, "çayda üzdük" the river)
#   then=X       the mark the reading under these keys carries on, by which a later
#                pass chooses again (one of the marks above)
CONTEXT_MARKS = ("before=", "after=", "follows=", "verb=")
# Flag digit 10 of a noun that a number counts (words.txt marks): "2" a unit of measure
# ("beş kiloya qədər" about five kilos), "3" a unit of money ("100 manat məbləğində"
# in the sum of 100 manats). The number plurals of the clause analysis read it.
COUNT_DIGIT = 10
COUNTS = {"unit": "2", "money": "3"}
# Field 2 of a verb phrase whose first word stays the verb's object ("mahnı oxu": the
# song is sung, "mahnı" keeps its own English and cases).
OBJECT_KEPT = "o"

# What the Azerbaijani of the list may hold: the small letters, a blank between the
# words of a phrase, a hyphen, an apostrophe and the "_" of a token the sentence
# replacements join from a phrase (qısa_desək).
LETTERS = set("abcçdeəfgğhxıijkqlmnoöprsştuüvyz -'_")
BACK = set("aıou")
FRONT = set("əeiöü")
VOWELS = BACK | FRONT


def last_vowel(word):
    for ch in reversed(word):
        if ch in VOWELS:
            return ch
    return "ə"


def syllables(word):
    return sum(1 for ch in word if ch in VOWELS)


def infinitive(stem):
    return stem + ("maq" if last_vowel(stem) in BACK else "mək")


def set_digit(flags, digit):
    return flags[:digit - 1] + "1" + flags[digit:]


# ---------------------------------------------------------------- English forms

# The forms the engine builds itself when the dictionary gives none (its English
# inflection, rule for rule); a form of the list is written only where these differ.
def regular_past(verb):
    if verb.endswith("e"):
        return verb + "d"
    if len(verb) >= 2 and verb[-1] == "y" and verb[-2] not in "aouei":
        return verb[:-1] + "ied"
    return verb + "ed"


def regular_ing(verb):
    if verb.endswith("ie"):
        return verb[:-2] + "ying"
    if verb.endswith("e"):
        return verb[:-1] + "ing"
    return verb + "ing"


def regular_third(verb):
    if verb.endswith(("sh", "ch", "s", "x", "o")):
        return verb + "es"
    if len(verb) >= 2 and verb[-1] == "y" and verb[-2] not in "aouei":
        return verb[:-1] + "ies"
    return verb + "s"


def regular_plural(noun):
    if noun.endswith(("sh", "ch", "s", "x", "o")):
        return noun + "es"
    if len(noun) >= 2 and noun[-1] == "y" and noun[-2] not in "aouei":
        return noun[:-1] + "ies"
    if noun.endswith("fe"):
        return noun[:-2] + "ves"
    if noun.endswith("f"):
        return noun[:-1] + "ves"
    return noun + "s"


# Verbs of more than one syllable that double their last consonant (stress on the end).
DOUBLING = {"admit", "begin", "commit", "control", "forget", "occur", "permit", "prefer",
            "refer", "regret", "submit", "transfer", "upset", "equip", "patrol"}


def doubles(verb):
    if len(verb) < 3 or verb[-1] in "wxy" or verb[-1] in "aeiou":
        return False
    if verb[-2] not in "aeiou" or verb[-3] in "aeiou":
        return False
    vowels = len(re.findall(r"[aeiou]+", verb))
    return vowels == 1 or verb in DOUBLING


def true_past(verb):
    if doubles(verb):
        return verb + verb[-1] + "ed"
    if verb.endswith("c"):
        return verb + "ked"
    return regular_past(verb)


def true_ing(verb):
    if doubles(verb):
        return verb + verb[-1] + "ing"
    if verb.endswith("ie"):
        return verb[:-2] + "ying"
    if verb.endswith("e") and not verb.endswith(("ee", "ye", "oe")):
        return verb[:-1] + "ing"
    return verb + "ing"


def true_third(verb):
    if verb == "have":
        return "has"
    return regular_third(verb)


def load_irregular():
    forms = {}
    for line in read_lines(ENGLISH_VERBS):
        parts = line.split()
        if len(parts) != 3:
            raise Fault(f"irregular.txt: three forms wanted: {line!r}")
        forms[parts[0]] = (parts[1].split("/")[0], parts[2].split("/")[0])
    return forms


def load_plurals():
    plurals = {}
    for line in read_lines(LEX / "plurals.txt"):
        parts = line.split()
        if len(parts) != 2:
            raise Fault(f"plurals.txt: a noun and its plural wanted: {line!r}")
        plurals[parts[0]] = parts[1]
    return plurals


# Adjectives whose comparative and superlative are words of their own.
IRREGULAR_DEGREES = {"good": ("better", "best"), "bad": ("worse", "worst"),
                     "far": ("farther", "farthest"), "many": ("more", "most"),
                     "much": ("more", "most")}
# Short adjectives that English compares with "more" all the same, or not at all.
WITH_MORE = {"real", "right", "wrong", "fake", "ill", "due", "born", "dead", "own", "same",
             "all", "last", "next", "half", "left", "prime", "joint", "worth", "rear", "bound",
             "lame", "daily", "weekly", "only", "mere", "main", "chief", "whole", "each",
             "some", "such", "this", "that", "these", "those", "first", "third", "fourth",
             "fifth", "solo", "man", "male", "female", "city", "able", "double", "triple", "purple", "false",
             "more", "most", "less", "least", "few", "any", "every", "no", "other", "enough"}


def vowel_groups(word):
    """The syllables of an English word, near enough: runs of vowels, a final y after a
    consonant counting as one, a final silent e (not of -le) as none."""
    core = word[:-1] if word.endswith("e") and not word.endswith(("le", "ee", "ye")) else word
    return len(re.findall(r"[aeiou]+|(?<=[^aeiou])y$", core))


def degree_forms(english):
    """The comparative and superlative of an English adjective that English forms with
    -er and -est ("bigger", "nicer", "happier", "narrower"), or its own words ("better");
    empty where English says "more" and "most", which the engine writes itself."""
    if english in IRREGULAR_DEGREES:
        return IRREGULAR_DEGREES[english]
    if not re.fullmatch(r"[a-z]+", english) or english in WITH_MORE:
        return "", ""
    syllables_en = vowel_groups(english)
    if len(english) >= 2 and english[-1] == "y" and english[-2] not in "aeiou":
        if syllables_en <= 2:
            return english[:-1] + "ier", english[:-1] + "iest"
        return "", ""
    if syllables_en == 2 and english.endswith(("ow", "le")):
        stem = english[:-1] if english.endswith("e") else english
        return stem + "er", stem + "est"
    if syllables_en != 1:
        return "", ""
    if english.endswith("e"):
        return english + "r", english + "st"
    if (len(english) >= 3 and english[-1] not in "aeiouwxy" and english[-2] in "aeiou"
            and english[-3] not in "aeiou"):
        return english + english[-1] + "er", english + english[-1] + "est"
    return english + "er", english + "est"


def verb_forms(english, irregular):
    """English with the star after its head verb, and the forms the rules get wrong:
    present (third person), past, participle, -ing form."""
    words = english.split(" ")
    head = words[0]
    starred = " ".join([head + "*"] + words[1:])
    present = true_third(head)
    present = present if present != regular_third(head) else ""
    if head in irregular:
        past, participle = irregular[head]
    else:
        past = participle = true_past(head)
        if past == regular_past(head):
            past = participle = ""
    ing = true_ing(head)
    ing = ing if ing != regular_ing(head) else ""
    if head == "be":
        present, past, participle, ing = "", "", "", ""
    return starred, present, past, participle, ing


# ---------------------------------------------------------------- the word list

def read_lines(path):
    out = []
    for raw in path.read_text(encoding="utf-8").splitlines():
        line = raw.strip()
        if line and not line.startswith("#"):
            out.append(raw.rstrip())
    return out


class Entry:
    def __init__(self, cls, az, english, marks, line_no, first_name=False):
        self.cls, self.az, self.english, self.marks, self.line_no = cls, az, english, marks, line_no
        self.first_name = first_name  # a line of names.txt


# The word lists, read in this order: a word listed twice keeps its first line.
FIRST_NAMES = "names.txt"
WORD_LISTS = ("words.txt", "shared.txt", "everyday.txt", "everyday2.txt", "places.txt", FIRST_NAMES)


def load_words():
    entries = []
    lines = [(name, line) for name in WORD_LISTS for line in read_lines(LEX / name)]
    for n, (name, line) in enumerate(lines, 1):
        cells = line.split("\t")
        if len(cells) < 3 or cells[0] not in CLASSES or not cells[1] or not cells[2]:
            raise Fault(f"word lists: class, Azerbaijani and English wanted: {line!r}")
        marks = cells[3].split() if len(cells) > 3 else []
        for m in marks:
            if m.startswith("degree=") and m[7:] not in DEGREES:
                raise Fault(f"words.txt: degree=more or degree=most wanted: {line!r}")
            if m.startswith("mark=") and m[5:] not in CHOICE_MARKS:
                raise Fault(f"words.txt: mark= takes one of {''.join(sorted(CHOICE_MARKS))!r}: {line!r}")
            if m.startswith("then=") and m[5:] not in CHOICE_MARKS:
                raise Fault(f"words.txt: then= takes one of {''.join(sorted(CHOICE_MARKS))!r}: {line!r}")
            if not (m.startswith(("alt=", "pl=", "stem=", "code=", "degree=", "abl=", "with=", "for=", "dat=", "past=", "caus=", "mark=", "then=") + CONTEXT_MARKS) or m in ("fixed", "hard", "mass", "object", "person", "female", "month", "front", "qualifies") or m in COUNTS):
                raise Fault(f"words.txt: unknown mark {m!r}: {line!r}")
        stray = set(cells[1]) - LETTERS
        if stray:
            raise Fault(f"words.txt: not a letter of the Azerbaijani alphabet: {''.join(sorted(stray))!r} in {line!r}")
        try:
            cells[2].encode("cp1251")
        except UnicodeEncodeError:
            raise Fault(f"word lists: the English is written in letters the packed table holds: {line!r}")
        if cells[1] != cells[1].lower():
            raise Fault(f"words.txt: the Azerbaijani is written in small letters: {line!r}")
        entries.append(Entry(cells[0], cells[1], cells[2], marks, n, name == FIRST_NAMES))
    find_soft_t_verbs(entries)
    return entries


def given_code(entry):
    """The code string a listed form carries whole (mənim: 003080), or empty."""
    return next((m[5:] for m in entry.marks if m.startswith("code=")), "")


def alternate_stems(entry):
    """Stems a suffix can leave of the word: k -> y and q -> ğ before a vowel in words
    of more than one syllable, t -> d in the verbs et and get, and the stems the list
    gives with alt=."""
    az = entry.az
    alts = [m[4:] for m in entry.marks if m.startswith("alt=")]
    if " " in az or "hard" in entry.marks or given_code(entry):
        return alts
    if entry.cls in ("v", "vt"):
        if az in ("et", "get") or az.endswith((" et", " get")) or az in SOFT_T_VERBS:
            alts.append(az[:-1] + "d")
        return alts
    if syllables(az) > 1 and az.endswith("k"):
        alts.append(az[:-1] + "y")
    if syllables(az) > 1 and az.endswith("q"):
        alts.append(az[:-1] + "ğ")
    return alts


# Verbs of more than one syllable in -t whose t turns d before a vowel ("yarat" yaradır,
# "incit" incidəcək), filled by load_words: not one whose stem without the t is a verb
# of its own, whose past forms the d stem would take ("otur" oturdum, "düzəl" düzəldim).
SOFT_T_VERBS = set()


def find_soft_t_verbs(entries):
    verbs = {e.az for e in entries if e.cls in ("v", "vt")}
    SOFT_T_VERBS.clear()
    for e in entries:
        az = e.az
        if (e.cls in ("v", "vt") and " " not in az and az.endswith("t") and syllables(az) > 1
                and az[:-1] not in verbs and not any(m.startswith(("alt=", "code=")) for m in e.marks)):
            SOFT_T_VERBS.add(az)


def person_flags(entry):
    """The second flags of a noun: whether it names a person, and a female one (the
    third person possessive reads "his" or "her" by them, "its" without)."""
    if "female" in entry.marks:
        return NO_FLAGS2[: PERSON_DIGIT - 1] + "2" + NO_FLAGS2[PERSON_DIGIT:]
    if "person" in entry.marks:
        return NO_FLAGS2[: PERSON_DIGIT - 1] + "1" + NO_FLAGS2[PERSON_DIGIT:]
    return NO_FLAGS2


def reading(entry, irregular, plurals):
    """Fields 3..11 of a dictionary row: class, flags, flags2, English, present or
    plural, past, participle, -ing form, last field."""
    cls = CLASSES[entry.cls]
    flags = NO_FLAGS
    if entry.cls == "vt":
        flags = set_digit(flags, OBJECT_DIGIT)
    if entry.cls in ("c", "j", "k") or "fixed" in entry.marks:
        flags = set_digit(flags, NO_SUFFIX_DIGIT)
    if "front" in entry.marks:
        if entry.cls != "d":
            raise Fault(f"words.txt line {entry.line_no}: only an adverb is said before the verb")
        flags = set_digit(flags, FRONT_DIGIT)
    if entry.first_name:
        flags = flags[: NAME_DIGIT - 1] + FIRST_NAME + flags[NAME_DIGIT:]
    if "mass" in entry.marks:
        if entry.cls != "n":
            raise Fault(f"words.txt line {entry.line_no}: only a noun can be a mass noun")
        flags = set_digit(flags, MASS_DIGIT)
    for mark, digit in COUNTS.items():
        if mark in entry.marks:
            if entry.cls != "n":
                raise Fault(f"words.txt line {entry.line_no}: only a noun is a unit or money")
            flags = flags[: COUNT_DIGIT - 1] + digit + flags[COUNT_DIGIT:]
    degree = degree_of(entry)
    if degree:
        flags = flags[: DEGREE_DIGIT - 1] + degree + flags[DEGREE_DIGIT:]
    code = given_code(entry)
    if code:
        if not re.fullmatch(r"(\d{3})+", code) or code[:3] != cls:
            raise Fault(f"words.txt line {entry.line_no}: a code string of the word's class wanted: {code!r}")
        cls = code
    if cls[:3] == VERB:
        english, present, past, participle, ing = verb_forms(entry.english, irregular)
        # A sense whose past the irregular list gives for its homonym ("lie" lied, not lay).
        given_past = [m[5:] for m in entry.marks if m.startswith("past=")]
        if given_past:
            past = participle = given_past[0]
        # The English of the verb's ablative and "with" complements, in the open last
        # field ("abl=of with=-"; "for=-": the complement with "üçün" is its object;
        # "dat=at": a pronoun in the dative takes the word, "mənə baxdı" looked at me).
        cases = " ".join(m for m in entry.marks if m.startswith(("abl=", "with=", "for=", "dat=")))
        made = causative_english(entry, irregular)
        if made:
            cases = (cases + " " + made).strip()
        return [cls, flags, NO_FLAGS2, english, present, past, participle, ing, cases]
    plural = ""
    if entry.cls == "n":
        head = entry.english.split(" ")[-1]
        given = [m[3:] for m in entry.marks if m.startswith("pl=")]
        if given:
            plural = given[0]
        elif head in plurals:
            plural = entry.english[: len(entry.english) - len(head)] + plurals[head]
    # An adjective's comparative and superlative stand where a verb has its past and
    # participle: the degree words and the comparison with "than" read them there.
    comparative, superlative = degree_forms(entry.english) if entry.cls == "a" else ("", "")
    return [cls, flags, person_flags(entry), entry.english, plural, comparative, superlative, "", ""]


# English verbs said of what happens and of what makes it happen ("the corn grows", "we
# grow corn"): the causative of an Azerbaijani verb that one of them translates keeps
# the verb's English ("yetişdirirəm" I grow).
BOTH_WAYS = {
    "grow", "ripen", "boil", "burn", "break", "change", "close", "open", "cook", "dry",
    "fill", "freeze", "improve", "increase", "decrease", "melt", "move", "roll", "shake",
    "sink", "stop", "turn", "wake up", "start", "begin", "end", "finish", "return", "fly",
    "burst", "bend", "spin", "drop", "hang", "tear", "split", "spread", "warm up", "cool",
    "cool down", "calm down", "heat up", "worry", "develop", "expand", "shrink", "float",
    "sail", "gather", "collect", "join", "connect", "mix", "unite", "separate", "divide",
    "slow down", "speed up", "widen", "narrow", "lengthen", "shorten", "darken", "brighten",
    "weaken", "strengthen", "soften", "harden", "wet", "fade", "light up", "empty", "clear",
    "heat", "warm", "swing", "bounce", "slide", "rotate", "settle", "wind", "stretch",
}


def english_verbs():
    """The English headwords the other direction gives a verb sense."""
    if not hasattr(english_verbs, "cache"):
        verbs = set()
        for line in read_lines(ROOT / "data" / "EnAz" / "lexicon" / "words.txt"):
            head, _, senses = line.partition("\t")
            if any(re.match(r"v[t ]", s.strip() + " ") for s in re.split(r"(?<!\\);", senses)):
                verbs.add(head.strip().lower())
        english_verbs.cache = verbs
    return english_verbs.cache


def verb_of_participle(word, irregular):
    """The English verb whose past participle is `word` ("surprised" surprise, "worried"
    worry, "upset" upset), or empty."""
    for lemma, (past, participle) in irregular.items():
        if word in participle.split("/"):
            return lemma
    if not word.endswith("ed"):
        return ""
    stem = word[:-2]
    for candidate in (word[:-1], stem, stem[:-1] + "y" if stem.endswith("i") else "",
                      stem[:-1] if len(stem) > 2 and stem[-1] == stem[-2] else ""):
        if candidate and candidate in english_verbs() and true_past(candidate) == word:
            return candidate
    return ""


def causative_english(entry, irregular):
    """The last-field mark "caus=" of a verb: the English of its causative in one verb,
    which the look-up reads when it finds the causative of the verb unlisted
    ("yetişdirirəm" I grow, "incidəcək" will offend): the list's own caus=WORD, the
    verb's own English when English says it both ways ("caus=-": grow), or the verb of a
    state "be X-ed" (be surprised: surprise). Blanks are written "_", irregular forms
    after commas (caus=upset,upset,upset)."""
    given = next((m[5:] for m in entry.marks if m.startswith("caus=")), "")
    english = entry.english
    if not given and entry.cls == "v":
        if english in BOTH_WAYS:
            return "caus=-"
        words = english.split(" ")
        if len(words) == 2 and words[0] == "be":
            given = verb_of_participle(words[1], irregular)
    if not given:
        return ""
    made, present, past, participle, ing = verb_forms(given, irregular)
    forms = "" if not (present or past or participle or ing) else ",".join(("", past, participle, ing))
    return "caus=" + given.replace(" ", "_") + forms


def degree_of(entry):
    """Flag digit 9 of a degree word ("1" more, "2" most), or empty."""
    return next((DEGREES[m[7:]] for m in entry.marks if m.startswith("degree=")), "")


def row_mark(entry):
    """Field 2 of a word's own row."""
    if "month" in entry.marks:
        return MONTH_MARK
    return DEGREE_MARK if degree_of(entry) else ""


def choice_mark(entry):
    """The mark a word's first line gives for choosing its homonym's reading, or empty."""
    return next((m[5:] for m in entry.marks if m.startswith("mark=")), "")


def then_mark(entry):
    """The mark a reading taken under its context keys carries on: a later pass chooses
    again by it (after=004 then=l: the river after an adjective, then tea after
    "isti" by the keys of follows=), or empty."""
    return next((m[5:] for m in entry.marks if m.startswith("then=")), "")


def context_keys(entry, stem):
    """The homonym keys under which the line's reading stands by its neighbours."""
    keys = []
    for m in entry.marks:
        if m.startswith("before="):
            keys.append(f"{stem} {m[7:]}")
        elif m.startswith("after="):
            keys.append(f"{m[6:]} {stem}")
        elif m.startswith("follows="):
            keys.append(f"{m[8:]} {stem}")
        elif m.startswith("verb="):
            keys.append(f"{stem} +{m[5:]}")
    return keys


def gloss(entry):
    if CLASSES[entry.cls] == VERB and not given_code(entry):
        return infinitive(entry.az)
    return entry.az


def dictionary(entries, irregular, plurals):
    """alsb, omonimler and polysemy rows. A verb phrase "noun verb" goes to polysemy
    under the stem of each word (and each alternate stem of the verb); its first word
    is marked "r" in the main dictionary. A second word under a key already taken
    becomes a homonym record and marks the first one "*"."""
    main = {}      # key -> row
    qualifiers = set()  # keys of the nouns marked qualifies
    homonyms = []
    context = []   # homonym rows under context keys
    marked = {}    # stem -> the mark that chooses its homonym's reading
    polysemy = {}
    wants_r = {}
    for e in entries:
        row_tail = reading(e, irregular, plurals)
        words = e.az.split(" ")
        # A phrase of three words is a noun before a phrase of two ("duş qəbul et"
        # take a shower, beside "qəbul et" accept): its key is the first word and the
        # two-word phrase, under each stem of the verb.
        if CLASSES[e.cls] == VERB and len(words) in (2, 3):
            first, verb = words[0], words[-1]
            middle = "".join(w + " " for w in words[1:-1])
            first = next((m[5:] for m in e.marks if m.startswith("stem=")), first)
            for vstem in [verb] + alternate_stems(Entry(e.cls, verb, "", [], 0)):
                key = f"{first} {middle}{vstem}"
                if key not in polysemy:
                    kept = OBJECT_KEPT if "object" in e.marks else ""
                    polysemy[key] = [key, e.az, kept, ""] + row_tail[:2] + row_tail[3:]
            wants_r.setdefault(first, e)
            continue
        if CLASSES[e.cls] == VERB and len(words) > 3:
            raise Fault(f"words.txt line {e.line_no}: a verb phrase has two or three words: {e.az!r}")
        for n, key in enumerate([e.az] + alternate_stems(e)):
            row = [key, gloss(e), row_mark(e)] + row_tail
            # The context keys of a reading: under the dictionary form only.
            for ctx in (context_keys(e, key) if n == 0 else []):
                context.append([ctx, key, gloss(e), then_mark(e)] + row_tail)
            if key in main:
                taken = [main[key][3][:3]] + [h[4][:3] for h in homonyms if h[0] == key]
                if row[3][:3] in taken:
                    # The same class twice: the first reading stands, the second only
                    # under its context keys.
                    if n == 0 and context_keys(e, key) and main[key][2] != DEGREE_MARK:
                        main[key][2] = main[key][2] or HOMONYM_MARK
                    continue
                # A degree word keeps its mark: the degree rule reads it, and takes the
                # second reading before a noun by itself ("daha su" more water).
                if key in qualifiers:
                    main[key][2] = QUALIFIER_MARK
                elif main[key][2] != DEGREE_MARK:
                    main[key][2] = HOMONYM_MARK
                homonyms.append([key, key, gloss(e), ""] + row_tail)
            else:
                main[key] = row
                if "qualifies" in e.marks:
                    if e.cls != "n":
                        raise Fault(f"words.txt line {e.line_no}: only a noun qualifies the noun after it")
                    qualifiers.add(key)
        if choice_mark(e):
            if e.az not in main:
                raise Fault(f"words.txt line {e.line_no}: mark= on a word that is no stem")
            marked[e.az] = choice_mark(e)
    # The first word of a verb phrase that the list does not give itself is a noun of the
    # phrase's meaning ("kömək" of "kömək et": help).
    for first, e in wants_r.items():
        if first not in main:
            noun = Entry("n", first, e.english, [], e.line_no)
            main[first] = [first, first, ""] + reading(noun, irregular, plurals)
        # Any mark lets the look-up take the homonym reading, so "r" serves a word that
        # has both (baş "head" with "baş ver"); only a numeral's homonym needs the "*".
        if main[first][3] != NUMERAL:
            main[first][2] = POLYSEMY_MARK
    for stem, mark in marked.items():
        if main[stem][2] not in (HOMONYM_MARK, ""):
            raise Fault(f"words.txt: mark={mark} on {stem!r}, which has the mark {main[stem][2]!r}")
        main[stem][2] = mark
    seen = set()
    for row in context:
        if row[0] in seen:
            raise Fault(f"words.txt: the context key {row[0]!r} is given twice")
        seen.add(row[0])
    homonyms += context
    return (sorted(main.values(), key=lambda r: r[0]), sorted(homonyms, key=lambda r: r[0]),
            sorted(polysemy.values(), key=lambda r: r[0]))


# ---------------------------------------------------------------- the suffix table
#
# A suffix is written with placeholders that the harmony of the word fills in:
#   A  a or ə            I  ı, i, u or ü          K  q or k (after a back or front vowel)
#   (y) (n) (s)  a buffer letter, written after a vowel only
#   (I)          the vowel I, written after a consonant only
# A final q or k softens to ğ or y before a suffix that begins with a vowel.
# Every chain a word can end in is one row: the word-form analysis takes the longest
# suffix row that begins the rest of the word, so a chain cut into short rows would be
# misread ("larımızda" would start with "ları").

SUFFIX_OF_VERBS = "f"
SUFFIX_OF_OTHERS = "i"

# Suffix codes (see data/AzEn/README.md).
PLURAL = "004"
GEN, ACC, DAT, LOC, ABL = "080", "074", "003", "079", "005"
POSS = {"1s": "086", "2s": "087", "3": "053", "1p": "044", "2p": "098"}
COPULA = "032"
QUESTION = "073"
INSTRUMENTAL = "050"
WITH_ATTRIBUTE = "054"
# "-sız" that makes a noun an attribute "without ..." (şəkərsiz çay, uşaqsız ailə): the
# clause analysis writes "without" before the noun's English.
WITHOUT_ATTRIBUTE = "090"
PRESENT, PAST, PERFECT, FUTURE, AORIST = "011", "016", "061", "018", "019"
CONDITIONAL, NECESSITY = "009", "025"
NEGATION, VERBAL_NOUN = "037", "036"
IMP_PLURAL, IMP_THIRD, IMP_FIRST = "008", "031", "030"
PART_SUBJECT, PART_OBJECT, PART_FUTURE = "022", "070", "071"
# -arkən is the "when" form of a deed going on ("yeyərkən" while eating): the codes of
# -anda, the participle in the locative; the clause analysis tells it by its ending.
CONVERB_IB, CONVERB_ARAQ, CONVERB_MADAN, CONVERB_ARKEN = "012", "047", "048", "022079"
PASSIVE = "014"
ORDINAL = "072"
LOCATIVE_ATTRIBUTE = "058"
PERSON = {"1s": "041", "2s": "042", "3s": "", "1p": "043", "2p": "045", "3p": PLURAL}

HARMONY = {"a": ("a", "ı"), "ı": ("a", "ı"), "o": ("a", "u"), "u": ("a", "u"),
           "ə": ("ə", "i"), "e": ("ə", "i"), "i": ("ə", "i"), "ö": ("ə", "ü"), "ü": ("ə", "ü")}


def attach(text, piece):
    """`text` (the word so far, at least its last vowel) with `piece` added. Only a k or q
    the piece finds at the end softens before its vowel; one the piece writes itself
    keeps its letter (-dakı, -arkən)."""
    out = text
    start = len(text)
    i = 0
    while i < len(piece):
        ch = piece[i]
        if piece.startswith("(y)", i) or piece.startswith("(n)", i) or piece.startswith("(s)", i):
            if out[-1] in VOWELS:
                out += piece[i + 1]
            i += 3
            continue
        if piece.startswith("(P)", i):
            # The passive: -n after a vowel (oxun), -In after l (olun, bilin), -Il after
            # another consonant (tikil).
            if out[-1] in VOWELS:
                out += "n"
            else:
                out += HARMONY[last_vowel(out)][1] + ("n" if out[-1] == "l" else "l")
            i += 3
            continue
        if piece.startswith("(I)", i):
            if out[-1] not in VOWELS:
                out = soften(out) + HARMONY[last_vowel(out)][1]
            i += 3
            continue
        a, ii = HARMONY[last_vowel(out)]
        letter = {"A": a, "I": ii}.get(ch)
        if ch == "K":
            letter = "q" if a == "a" else "k"
        letter = letter or ch
        if letter in VOWELS and len(out) == start:
            out = soften(out)
        out += letter
        i += 1
    return out


SOFTENABLE = {"q": "ğ", "k": "y"}


def soften(text):
    """A q or k that a suffix put at the end softens before a vowel."""
    if getattr(soften, "stem_end", 0) < len(text) and text[-1] in SOFTENABLE:
        return text[:-1] + SOFTENABLE[text[-1]]
    return text


def chain_form(seed, pieces):
    soften.stem_end = len(seed)
    text = seed
    for p in pieces:
        text = attach(text, p)
    return text[len(seed):]


def noun_chains():
    """(pieces, codes) of the nominal chains, most likely reading first."""
    cases_plain = [("(n)In", GEN), ("(n)I", ACC), ("(y)A", DAT), ("dA", LOC), ("dAn", ABL)]
    cases_after_3 = [("nIn", GEN), ("nI", ACC), ("nA", DAT), ("ndA", LOC), ("ndAn", ABL)]
    cases_after_person = [("In", GEN), ("I", ACC), ("A", DAT), ("dA", LOC), ("dAn", ABL)]
    poss = [("(s)I", POSS["3"]), ("(I)m", POSS["1s"]), ("(I)n", POSS["2s"]),
            ("(I)mIz", POSS["1p"]), ("(I)nIz", POSS["2p"])]
    predicate = [("dIr", COPULA), ("(y)Am", COPULA + PERSON["1s"]), ("sAn", COPULA + PERSON["2s"]),
                 ("(y)IK", COPULA + PERSON["1p"]), ("sInIz", COPULA + PERSON["2p"]),
                 ("dIrlAr", COPULA + PLURAL),
                 ("(y)dI", COPULA + PAST), ("(y)dIm", COPULA + PAST + PERSON["1s"]),
                 ("(y)dIn", COPULA + PAST + PERSON["2s"]), ("(y)dIK", COPULA + PAST + PERSON["1p"]),
                 ("(y)dInIz", COPULA + PAST + PERSON["2p"]), ("(y)dIlAr", COPULA + PAST + PLURAL),
                 # "if it is" and "it seems to be": varsa, deyilsə, evdəymiş.
                 ("(y)sA", COPULA + CONDITIONAL), ("(y)mIş", COPULA + PERFECT)]
    chains = []
    someones = []

    def with_tails(pieces, codes, cases):
        chains.append((pieces, codes))
        for form, code in cases:
            chains.append((pieces + [form], codes + code))
        for form, code in predicate:
            chains.append((pieces + [form], codes + code))
            # The question particle joined to the predicate ("müəllimsənmi", "kitabdırmı").
            chains.append((pieces + [form, "mI"], codes + code + QUESTION))
        for form, code in cases:
            # In a place, from a place, someone's: evdəyəm, Bakıdanam, Kamranındır.
            if code in (LOC, ABL):
                for pform, pcode in predicate:
                    chains.append((pieces + [form, pform], codes + code + pcode))
                    chains.append((pieces + [form, pform, "mI"], codes + code + pcode + QUESTION))
            # Someone's (Kamranındır): after every other reading of the form, so that
            # "kitabındır" stays "is your book".
            if code == GEN:
                someones.append((pieces + [form, "dIr"], codes + code + COPULA))
        chains.append((pieces + ["mI"], codes + QUESTION))
        chains.append((pieces + ["(y)lA"], codes + INSTRUMENTAL))
        for form, code in cases:
            if code == LOC:
                chains.append((pieces + [form, "mI"], codes + code + QUESTION))

    # Plain, plural (the accusative reading of "ları" before the possessive one).
    with_tails([], "", cases_plain)
    # "-lı" that makes a noun an attribute "with ..." (südlü çay, şəkərli qəhvə), without
    # tails: a word that carries it as a noun of its own is listed.
    chains.append((["lI"], WITH_ATTRIBUTE))
    chains.append((["sIz"], WITHOUT_ATTRIBUTE))
    with_tails(["lAr"], PLURAL, cases_plain)
    for plural in ([], ["lAr"]):
        pcode = PLURAL if plural else ""
        for form, code in poss:
            after = cases_after_3 if code == POSS["3"] else cases_after_person
            with_tails(plural + [form], pcode + code, after)
    # Their: plural possessive of the third person.
    with_tails(["lArI"], PLURAL + POSS["3"], cases_after_3)
    # The locative attribute "-dakı" (evdəki), also as a noun with its plural and cases
    # (evdəkilər, buradakını).
    for plural in ([], ["lAr"]):
        pcode = PLURAL if plural else ""
        with_tails(["dAkI"] + plural, LOC + LOCATIVE_ATTRIBUTE + pcode, cases_after_3 if not plural else cases_plain)
    # ... after a possessive (çantamdakı "in my bag", evimizdəki, otağındakı).
    for plural in ([], ["lAr"]):
        pcode = PLURAL if plural else ""
        for form, code in poss:
            loc = "ndAkI" if code == POSS["3"] else "dAkI"
            with_tails(plural + [form, loc], pcode + code + LOC + LOCATIVE_ATTRIBUTE, cases_after_3)
    return chains + someones


def verb_chains():
    """(pieces, codes) of the verbal chains."""
    chains = []
    persons_long = [("Am", "1s"), ("sAn", "2s"), ("", "3s"), ("IK", "1p"), ("sInIz", "2p"), ("lAr", "3p")]
    persons_short = [("m", "1s"), ("n", "2s"), ("", "3s"), ("K", "1p"), ("nIz", "2p"), ("lAr", "3p")]

    def tense(stem_piece, neg_piece, code, persons, first_person_y=False):
        for neg in (False, True):
            base = neg_piece if neg else stem_piece
            bcode = (NEGATION if neg else "") + code
            for form, person in persons:
                pieces = [base] + ([form] if form else [])
                if first_person_y and form and form[0] in "AI":
                    pieces = [base, "(y)" + form]
                pcode = bcode + PERSON[person]
                chains.append((pieces, pcode))
                chains.append((pieces + ["mI"], pcode + QUESTION))
            chains.append(([base, "sA"], bcode + CONDITIONAL))
            chains.append(([base, "dIr"], bcode + COPULA))

    tense("(y)Ir", "mIr", PRESENT, persons_long)
    tense("dI", "mAdI", PAST, persons_short)
    tense("mIş", "mAmIş", PERFECT, persons_long)
    # The perfect's second persons drop the ş before s as they are written: gəlmisən,
    # görmüsünüz.
    for b, c in (("mI", PERFECT), ("mAmI", NEGATION + PERFECT)):
        for form, person in (("sAn", "2s"), ("sInIz", "2p")):
            chains.append(([b, form], c + PERSON[person]))
            chains.append(([b, form, "mI"], c + PERSON[person] + QUESTION))
    tense("(y)AcAK", "mAyAcAK", FUTURE, persons_long)
    tense("(y)Ar", "mAz", AORIST, persons_long)
    # The negative aorist of the first persons: -maram, -marıq.
    chains.append((["mAr", "Am"], NEGATION + AORIST + PERSON["1s"]))
    chains.append((["mAr", "IK"], NEGATION + AORIST + PERSON["1p"]))
    # The spoken forms: -acam for -acağam (gedəcəm), -sız for -sınız (yaşayırsız).
    for b, c in (("(y)AcA", FUTURE), ("mAyAcA", NEGATION + FUTURE)):
        chains.append(([b, "m"], c + PERSON["1s"]))
        # -acayıq for -acağıq (gedəcəyik is written so).
        chains.append(([b, "yIK"], c + PERSON["1p"]))
    for b, c in (("(y)Ir", PRESENT), ("mIr", NEGATION + PRESENT), ("(y)AcAK", FUTURE),
                 ("mAyAcAK", NEGATION + FUTURE), ("mIş", PERFECT), ("mAmIş", NEGATION + PERFECT)):
        chains.append(([b, "sIz"], c + PERSON["2p"]))
        chains.append(([b, "sIz", "mI"], c + PERSON["2p"] + QUESTION))
    # Tenses in the past: -ırdı, -mışdı, -acaqdı; with the question particle
    # (gəlmişdimi, gəlirdinmi).
    for base, neg, code in (("(y)Ir", "mIr", PRESENT), ("mIş", "mAmIş", PERFECT),
                            ("(y)AcAK", "mAyAcAK", FUTURE)):
        for b, c in ((base, code), (neg, NEGATION + code)):
            for form, person in persons_short:
                pieces = [b, "dI"] + ([form] if form else [])
                chains.append((pieces, c + PAST + PERSON[person]))
                chains.append((pieces + ["mI"], c + PAST + PERSON[person] + QUESTION))
    # The aorist in the past ("would": gələrdim) and in a condition (gələrsə), the
    # condition and the necessity in the past (gəlsəydi, gəlməliydi), the present as
    # hearsay (gəlirmiş).
    for b, c in (("(y)Ar", AORIST), ("mAz", NEGATION + AORIST), ("sA", CONDITIONAL),
                 ("mAsA", NEGATION + CONDITIONAL), ("mAlI", NECESSITY), ("mAmAlI", NEGATION + NECESSITY)):
        past = "dI" if c.endswith(AORIST) else "(y)dI"
        for form, person in persons_short:
            chains.append(([b, past] + ([form] if form else []), c + PAST + PERSON[person]))
        if c.endswith(AORIST):
            for form, person in persons_short:
                chains.append(([b, "sA"] + ([form] if form else []), c + CONDITIONAL + PERSON[person]))
    # After a vowel the aorist in the past drops its vowel as often as not: istərdim
    # (istə + rdim) beside istəyərdim.
    for form, person in persons_short:
        chains.append((["r", "dI"] + ([form] if form else []), AORIST + PAST + PERSON[person]))
    for b, c in (("(y)Ir", PRESENT), ("mIr", NEGATION + PRESENT)):
        chains.append(([b, "mIş"], c + PERFECT))
    # Conditional with its own persons, necessity.
    for b, c in (("sA", CONDITIONAL), ("mAsA", NEGATION + CONDITIONAL)):
        chains.append(([b], c))
        for form, person in persons_short:
            if form:
                chains.append(([b, form], c + PERSON[person]))
    tense("mAlI", "mAmAlI", NECESSITY,
          [("(y)Am", "1s"), ("sAn", "2s"), ("", "3s"), ("(y)IK", "1p"), ("sInIz", "2p"), ("lAr", "3p")])
    # The necessity of the third person plural with the predicate: -malıdırlar.
    for b, c in (("mAlI", NECESSITY), ("mAmAlI", NEGATION + NECESSITY)):
        chains.append(([b, "dIrlAr"], c + COPULA + PLURAL))
    # Imperative, optative.
    for b, c in (("", ""), ("mA", NEGATION)):
        pre = [b] if b else []
        chains.append((pre + ["(y)In"], c + IMP_PLURAL))
        chains.append((pre + ["(y)InIz"], c + IMP_PLURAL))
        chains.append((pre + ["sIn"], c + IMP_THIRD))
        chains.append((pre + ["sInlAr"], c + IMP_THIRD + PLURAL))
        chains.append((pre + ["(y)AK"], c + IMP_FIRST))
        chains.append((pre + ["(y)Im"], c + IMP_FIRST + PERSON["1s"]))
        # The optative of "you", most often after a "ki" of purpose: gələsən, gecikməyəsiniz.
        chains.append((pre + ["(y)AsAn"], c + IMP_FIRST + PERSON["2s"]))
        chains.append((pre + ["(y)AsInIz"], c + IMP_FIRST + PERSON["2p"]))
        # The first persons ask with the question particle written on: açımmı, gedəkmi.
        chains.append((pre + ["(y)AK", "mI"], c + IMP_FIRST + QUESTION))
        chains.append((pre + ["(y)Im", "mI"], c + IMP_FIRST + PERSON["1s"] + QUESTION))
    # The spoken order of "you": gəlsənə, baxsanıza.
    chains.append((["sAnA"], IMP_PLURAL))
    chains.append((["sAnIzA"], IMP_PLURAL))
    # The converb before "bil" and the optative, spelt like a dative: gələ bilər.
    chains.append((["(y)A"], DAT))
    # Infinitive and verbal noun with their cases; the verbal noun with its owner
    # (getməsini, gəlməyimizi, etdiklərini).
    chains.append((["mAK"], VERBAL_NOUN))
    for form, code in (("A", DAT), ("I", ACC), ("dA", LOC), ("dAn", ABL), ("In", GEN),
                       ("dIr", COPULA), ("lA", INSTRUMENTAL)):
        chains.append((["mAK", form], VERBAL_NOUN + code))
    chains.append((["mA"], VERBAL_NOUN))
    # The negated converb before "bil": gəlməyə bilər (may not come), olmaya bilər. Its
    # front form is the infinitive's dative (above), which the clause analysis tells apart.
    chains.append((["mA", "(y)A"], NEGATION + DAT))
    owned_cases = {POSS["3"]: (("nI", ACC), ("nA", DAT), ("ndA", LOC), ("ndAn", ABL), ("nIn", GEN)),
                   "": (("I", ACC), ("A", DAT), ("dA", LOC), ("dAn", ABL), ("In", GEN))}
    owners = (("(s)I", POSS["3"]), ("(y)Im", POSS["1s"]), ("(y)In", POSS["2s"]),
              ("(y)ImIz", POSS["1p"]), ("(y)InIz", POSS["2p"]))
    for plural in ([], ["lAr"]):
        pcode = PLURAL if plural else ""
        for form, code in owners:
            if plural:
                form = {"(s)I": "I", "(y)Im": "Im", "(y)In": "In", "(y)ImIz": "ImIz", "(y)InIz": "InIz"}[form]
            pieces = ["mA"] + plural + [form]
            chains.append((pieces, VERBAL_NOUN + pcode + code))
            for cform, ccode in owned_cases[code if code == POSS["3"] else ""]:
                chains.append((pieces + [cform], VERBAL_NOUN + pcode + code + ccode))
    # Participles: -an, -dıq and -acaq with the possessor's person, and their cases.
    for b, c in (("(y)An", PART_SUBJECT), ("mAyAn", NEGATION + PART_SUBJECT)):
        chains.append(([b], c))
        for form, code in (("lAr", PLURAL), ("dA", LOC), ("A", DAT), ("dAn", ABL), ("I", ACC),
                           ("In", GEN), ("lArI", PLURAL + ACC)):
            chains.append(([b, form], c + code))
        # Those who ...: gələnlərə, olanlardan.
        for form, code in (("A", DAT), ("dA", LOC), ("dAn", ABL), ("In", GEN)):
            chains.append(([b, "lAr", form], c + PLURAL + code))
    for b, c in (("dIK", PART_OBJECT), ("mAdIK", NEGATION + PART_OBJECT),
                 ("(y)AcAK", PART_FUTURE), ("mAyAcAK", NEGATION + PART_FUTURE)):
        if c.endswith(PART_OBJECT):
            chains.append(([b], c))
            chains.append(([b, "dA"], c + LOC))
            chains.append(([b, "dAn"], c + ABL))
            chains.append(([b, "lArI"], c + PLURAL + POSS["3"]))
        for plural in ([], ["lAr"]):
            pcode = PLURAL if plural else ""
            for form, code in (("(I)m", POSS["1s"]), ("(I)n", POSS["2s"]), ("(s)I", POSS["3"]),
                               ("(I)mIz", POSS["1p"]), ("(I)nIz", POSS["2p"])):
                if plural:
                    form = form.replace("(I)", "I").replace("(s)", "")
                chains.append(([b] + plural + [form], c + pcode + code))
                after = ("nI", "nA", "ndA", "ndAn", "nIn") if code == POSS["3"] else ("I", "A", "dA", "dAn", "In")
                for cform, ccode in zip(after, (ACC, DAT, LOC, ABL, GEN)):
                    chains.append(([b] + plural + [form, cform], c + pcode + code + ccode))
    # Converbs.
    for b, c in (("(y)Ib", CONVERB_IB), ("mAyIb", NEGATION + CONVERB_IB)):
        chains.append(([b], c))
        chains.append(([b, "dIr"], c + COPULA))
        chains.append(([b, "sAn"], c + PERSON["2s"]))
        chains.append(([b, "sInIz"], c + PERSON["2p"]))
        # The third person plural of the -(y)ıb perfect: gəliblər.
        chains.append(([b, "lAr"], c + PLURAL))
    chains.append((["(y)ArAK"], CONVERB_ARAQ))
    chains.append((["mAdAn"], CONVERB_MADAN))
    chains.append((["(y)Arkən"], CONVERB_ARKEN))
    return chains


def passive_chains():
    """The passive before the finite tenses, -(y)ıb, -malı, the infinitive and the
    participle -(y)an (tikilib, oxunur, yazılmalıdır, yazılmış, yazılan). Their rows come after every other chain, so that no
    form written alike ("atandı" your father + was) loses its reading. The bare -ılmış
    stands mostly before a noun ("yazılmış məktub" the written letter), where the clause
    rules read it as the English past participle."""
    finite = (PRESENT, PAST, PERFECT, FUTURE, CONVERB_IB, NECESSITY, VERBAL_NOUN, PART_SUBJECT)
    return [(["(P)"] + pieces, PASSIVE + codes) for pieces, codes in verb_chains()
            if codes[:3] in finite or (codes[:3] == NEGATION and codes[3:6] in finite)]


def ordinal_chains():
    """The ordinal -(ı)ncı on a number word (beşinci, ikinci, altıncı, otuzuncu), bare,
    with a case, the copula, the plural and the third person possessive ("ikincisi" the
    second one). The look-up takes them only after a number stem."""
    cases = [("(n)In", GEN), ("(n)I", ACC), ("(y)A", DAT), ("dA", LOC), ("dAn", ABL)]
    cases_after_3 = [("nIn", GEN), ("nI", ACC), ("nA", DAT), ("ndA", LOC), ("ndAn", ABL)]
    base = ["(I)ncI"]
    chains = [(base, ORDINAL), (base + ["dIr"], ORDINAL + COPULA)]
    chains += [(base + [form], ORDINAL + code) for form, code in cases]
    chains += [(base + ["lAr"], ORDINAL + PLURAL)]
    chains += [(base + ["lAr", form], ORDINAL + PLURAL + code) for form, code in cases]
    chains += [(base + ["(s)I"], ORDINAL + POSS["3"])]
    chains += [(base + ["(s)I", form], ORDINAL + POSS["3"] + code) for form, code in cases_after_3]
    return chains


# A consonant, a vowel and l of each harmony: the l seeds give the passive -In of the
# stems in l (olunub, bilinir, silindi); their other chains are those of "kab".
SEEDS = ["kab", "kob", "kəb", "köb", "ka", "ko", "kə", "kö", "kal", "kol", "kəl", "köl"]


def suffix_rows():
    """One row per chain form; where a nominal and a verbal chain share a form, the
    cases and possessives win over the verb forms, and those over the nominal
    predicate ("dı" is a past verb, "ın" a genitive), except for "-san". Such a form
    has a second row right after the first, with the reading after a stem of the other
    class ("ın" the order after a verb: alın; "dı" the copula after a noun: gözəldi)."""
    rows = {}
    others = {}
    nominal = noun_chains()
    predicate = {COPULA, QUESTION}
    cases = [c for c in nominal if not any(c[1][k:k + 3] in predicate for k in range(0, len(c[1]), 3))]
    # "-san" after a noun (müəllimsən, haradasan) is commoner than the bare conditional
    # of "you" (gəlsən), which is written alike.
    cases += [c for c in nominal if c[1] == COPULA + PERSON["2s"]]
    rest = [c for c in nominal if c not in cases]
    for chains, mark in ((cases, SUFFIX_OF_OTHERS), (verb_chains(), SUFFIX_OF_VERBS),
                         (rest, SUFFIX_OF_OTHERS), (passive_chains(), SUFFIX_OF_VERBS),
                         (ordinal_chains(), SUFFIX_OF_OTHERS)):
        for pieces, codes in chains:
            for seed in SEEDS:
                form = chain_form(seed, pieces)
                if not form:
                    continue
                if form not in rows:
                    rows[form] = [form, codes, mark]
                elif rows[form][2] != mark and form not in others:
                    others[form] = [form, codes, mark]
    # "ma" alone is the negative imperative or the verbal noun (getmə, oxuma) rather than
    # the dative of "my" after a vowel (atama): the verb is the commoner word.
    for form in ("ma", "mə"):
        if rows[form][2] != SUFFIX_OF_VERBS:
            others[form] = rows[form]
        rows[form] = [form, VERBAL_NOUN, SUFFIX_OF_VERBS]
    out = []
    for form in sorted(rows):
        out.append(rows[form])
        if form in others and others[form][2] != rows[form][2]:
            out.append(others[form])
    return out


# ---------------------------------------------------------------- output


def known_keys(main, polysemy):
    keys = {r[0] for r in main}
    return keys, {r[1] for r in polysemy}


def measure(main, polysemy, verbose):
    """How many first meanings of the other direction's frequent lemmas are known."""
    enaz = ROOT / "data" / "EnAz" / "lexicon"
    lemmas = [l for l in read_lines(enaz / "frequency-lemmas.txt")][:3000]
    senses = {}
    for line in read_lines(enaz / "words.txt"):
        if "\t" in line:
            head, rest = line.split("\t", 1)
            senses.setdefault(head.lower(), rest)
    keys, phrases = known_keys(main, polysemy)
    found, total, missing = 0, 0, []
    for lemma in lemmas:
        rest = senses.get(lemma.strip())
        if not rest:
            continue
        first = re.split(r"(?<!\\);", rest)[0].strip()
        if " " not in first:
            continue
        meaning = re.split(r"(?<!\\),", first.split(" ", 1)[1])[0]
        meaning = re.split(r"[<^>=?]", meaning)[0].replace("\\,", ",").strip(" ,")
        # Names are listed in small letters (the look-up lower-cases every word).
        meaning = meaning.replace("I", "ı").replace("İ", "i").lower()
        if not meaning:
            continue
        total += 1
        if meaning in keys or meaning in phrases:
            found += 1
        else:
            missing.append(f"{lemma.strip()}={meaning}")
    print(f"first meanings of the {len(lemmas)} most frequent English lemmas: "
          f"{found} of {total} known")
    if verbose and missing:
        print("missing:", " ".join(missing))


# ---------------------------------------------------------------- the other directions

# The word classes of the English to Azerbaijani word list and of the Turkish to
# Azerbaijani dictionary's codes, as class letters of this list.
ENAZ_CLASSES = {"v": "v", "vt": "vt", "vp": "v", "n": "n", "np": "n", "a": "a", "d": "d",
                "dv": "d", "num": "num", "r": "r", "c": "c", "x": "x", "i": "x", "pn": "pn"}
TRAZ_CLASSES = {"001": "v", "002": "n", "003": "pn", "004": "a", "005": "d", "006": "num",
                "007": "r", "008": "c", "009": "x"}
# At most this share of the words either other direction writes may be unknown here.
COVERAGE_LIMIT = 0.02


def one_word(az):
    """Whether a meaning is one word of small letters this list could hold: not a phrase,
    a suffix ("-arkən"), a name (capitalised) or a hyphenated pair."""
    return bool(az) and " " not in az and "-" not in az and not az[0].isupper() \
        and not (set(az) - LETTERS)


def enaz_meanings():
    """The first Azerbaijani meaning of every sense of the English to Azerbaijani word
    list that is one word: {word: [(class letter, English headword), ...]}, the senses
    in the order of the English frequency list (the most frequent lemma first)."""
    enaz = ROOT / "data" / "EnAz" / "lexicon"
    rank = {}
    for n, lemma in enumerate(read_lines(enaz / "frequency-lemmas.txt")):
        rank.setdefault(lemma.strip(), n)
    found = {}
    for line in read_lines(enaz / "words.txt"):
        if "\t" not in line:
            continue
        head, rest = line.split("\t", 1)
        for sense in re.split(r"(?<!\\);", rest):
            sense = sense.strip()
            if " " not in sense:
                continue
            cls, meanings = sense.split(" ", 1)
            cls = ENAZ_CLASSES.get(re.split(r"[+/#]", cls)[0])
            first = re.split(r"(?<!\\),", meanings)[0]
            first = re.split(r"[<^>=?]", first)[0].replace("\\,", ",").strip(" ,")
            if cls and one_word(first):
                found.setdefault(first, []).append((rank.get(head, 10 ** 6), cls, head))
    return {w: [(c, h) for _, c, h in sorted(v)] for w, v in found.items()}


def traz_words():
    """Every one-word Azerbaijani word of the Turkish to Azerbaijani dictionary:
    {word: (class letter, Turkish word)}."""
    found = {}
    for line in (ROOT / "data" / "TrAz" / "al.tsv").read_text(encoding="utf-8").splitlines():
        cells = line.split("\t")
        if len(cells) >= 3 and one_word(cells[1]):
            found.setdefault(cells[1], (TRAZ_CLASSES.get(cells[2][:3], "n"), cells[0]))
    return found


def coverage(lookup, verbose):
    """How many words each other direction writes the look-up reads (as a listed word
    or a listed stem with a suffix chain). False when more than COVERAGE_LIMIT of
    either are unknown."""
    ok = True
    for name, words in (("English to Azerbaijani first meanings", enaz_meanings()),
                        ("Turkish to Azerbaijani words", traz_words())):
        unknown = sorted(w for w in words if not lookup.analyse(w))
        share = len(unknown) / max(1, len(words))
        print(f"{name}: {len(unknown)} of {len(words)} unknown ({100 * share:.1f}%)")
        if verbose and unknown:
            print("unknown:", " ".join(unknown))
        if share > COVERAGE_LIMIT:
            ok = False
    return ok


def candidates(lookup):
    """Lines in the form of the word list for the words the other directions write that
    the look-up does not read: the class and English of the English to Azerbaijani
    sense of the most frequent English lemma; a Turkish to Azerbaijani word gets the
    English of any sense that writes it, else "?" and its Turkish after "#"."""
    enaz = enaz_meanings()
    anywhere = {}
    enaz_dir = ROOT / "data" / "EnAz" / "lexicon"
    for line in read_lines(enaz_dir / "words.txt"):
        if "\t" in line:
            head, rest = line.split("\t", 1)
            for m in re.findall(r"(?:^|[ ,;])([a-zəçğıöşü]+)(?=[,;<^>=?]|$)", rest):
                anywhere.setdefault(m, head)
    out = []
    for word, senses in sorted(enaz.items()):
        if not lookup.analyse(word):
            cls, head = senses[0]
            others = "; ".join(f"{c} {h}" for c, h in senses[1:4])
            out.append(f"{cls}\t{word}\t{head}" + (f"\t# {others}" if others else ""))
    for word, (cls, turkish) in sorted(traz_words().items()):
        if word in enaz or lookup.analyse(word):
            continue
        english = anywhere.get(word, "?")
        out.append(f"{cls}\t{word}\t{english}\t# tr {turkish}")
    print("\n".join(out))


class LookUp:
    """The engine's word-form analysis over the written rows, to try the tables on the
    forms they are meant to read: the longest stem first, the longest suffix row first
    with no going back, a homonym taken when the first suffix belongs to the other
    class, a verb stem only with a verb chain."""

    def __init__(self, main, homonyms, suffixes):
        self.main = {r[0]: r for r in main}
        self.homonyms = {}
        for r in homonyms:
            self.homonyms.setdefault(r[0], r)
        self.suffixes = {}
        for r in suffixes:
            self.suffixes.setdefault(r[0], []).append(r)

    def parse(self, rest, cls, second):
        """(codes, class mark) of the whole rest as one suffix row: the first row of its
        form, or with `second` the row after it for the stem's class; (None, None)."""
        rows = self.suffixes.get(rest)
        if not rows:
            return None, None
        wanted = SUFFIX_OF_VERBS if cls.startswith(VERB) else SUFFIX_OF_OTHERS
        row = rows[0]
        if second:
            if len(rows) < 2 or rows[1][2] != wanted or rows[0][2] == wanted:
                return None, None
            row = rows[1]
        return row[1], row[2]

    def analyse(self, word):
        """(stem, code string) or None for an unknown word: the longest stem whose
        rest is the first reading of a suffix row, else the longest whose rest is the
        second reading (gözəl + di: "was beautiful", after al + madı "did not take")."""
        for second in (False, True):
            got = self.analyse_pass(word, second)
            if got:
                return got
        return None

    def analyse_pass(self, word, second):
        for n in range(min(len(word), 25), 0, -1):
            stem, rest = word[:n], word[n:]
            if n == 1 and rest:
                break
            row = self.main.get(stem)
            if not row or (rest and row[4][NO_SUFFIX_DIGIT - 1] == "1"):
                continue
            if not rest:
                if second:
                    continue
                return stem, row[3]
            cls = row[3]
            codes, first = self.parse(rest, cls, second)
            if codes is None:
                continue
            verb = cls.startswith(VERB)
            other = self.homonyms.get(stem)
            if row[2] and other and (verb != (first == SUFFIX_OF_VERBS)) and \
                    other[4].startswith(VERB) == (first == SUFFIX_OF_VERBS):
                return stem, other[4] + codes
            if len(cls) == 3 and (verb != (first == SUFFIX_OF_VERBS)):
                continue
            return stem, cls + codes
        return None


def surface(stem, pieces, entry):
    """The word written with a chain: harmony from the stem, and the stem's own k, q
    or t softening before a vowel as the dictionary's alternate stems expect."""
    soft = bool(alternate_stems(entry)) and not any(m.startswith("alt=") for m in entry.marks)
    soften.stem_end = len(stem) - 1 if soft else len(stem)
    text = stem
    for p in pieces:
        text = attach(text, p)
    if soft and (entry.az in ("et", "get") or entry.az in SOFT_T_VERBS) and len(text) > len(stem) \
            and text[len(stem)] in VOWELS:
        text = stem[:-1] + "d" + text[len(stem):]
    return text


def verify(entries, lookup, verbose):
    """Builds every chain on every single-word noun, adjective and verb of the list and
    counts the forms the look-up does not read back: unread or read to another stem, or
    read to other codes than any chain that is written alike gives (two chains written
    alike, "evi" of "house (accusative)" and "his house", are one row: not a miss)."""
    tried, wrong, examples = 0, 0, []
    nominal, verbal = noun_chains(), verb_chains() + passive_chains()
    for e in entries:
        if " " in e.az or given_code(e) or any(m.startswith("alt=") for m in e.marks):
            continue
        cls = CLASSES[e.cls]
        if cls not in (VERB, "002", "004"):
            continue
        alike = {}
        chains = verbal if cls == VERB else nominal
        for pieces, codes in chains:
            alike.setdefault(surface(e.az, pieces, e), set()).add(cls + codes)
        for word, readings in alike.items():
            if word == e.az:
                continue
            tried += 1
            got = lookup.analyse(word)
            stem_ok = got and (got[0] == e.az or got[0] in alternate_stems(e))
            if not stem_ok or got[1] not in readings:
                wrong += 1
                if len(examples) < 60:
                    examples.append(f"{word}={got[0] + ':' + got[1] if got else '?'}")
    print(f"suffix chains on the listed words: {tried - wrong} of {tried} forms read back")
    if verbose and examples:
        print("not read back:", " ".join(examples))


def main():
    check = "--check" in sys.argv[1:]
    irregular = load_irregular()
    plurals = load_plurals()
    main_rows, homonym_rows, polysemy_rows = dictionary(load_words(), irregular, plurals)
    outputs = {"alsb.tsv": main_rows, "omonimler.tsv": homonym_rows,
               "polysemy.tsv": polysemy_rows, "shakilchi.tsv": suffix_rows()}
    stale = write_or_check(DATA, outputs, check)
    print(f"words {len(main_rows)}, homonyms {len(homonym_rows)}, verb phrases "
          f"{len(polysemy_rows)}, suffix chains {len(outputs['shakilchi.tsv'])}")
    if "--candidates" in sys.argv[1:] or "--coverage" in sys.argv[1:]:
        lookup = LookUp(main_rows, homonym_rows, outputs["shakilchi.tsv"])
        if "--candidates" in sys.argv[1:]:
            candidates(lookup)
            return 0
        if not coverage(lookup, "-v" in sys.argv[1:]):
            raise Fault(f"more than {100 * COVERAGE_LIMIT:.0f}% of the words the other directions write are unknown")
    if "--measure" in sys.argv[1:]:
        measure(main_rows, polysemy_rows, "-v" in sys.argv[1:])
        lookup = LookUp(main_rows, homonym_rows, outputs["shakilchi.tsv"])
        verify(load_words(), lookup, "-v" in sys.argv[1:])
    return finish(stale)


if __name__ == "__main__":
    run(main, "make_tables")
