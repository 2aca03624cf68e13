#!/usr/bin/env python3
"""Turns the frequency list of word forms into a list of lemmas, most frequent first.

    tools/enazdata/frequency_lemmas.py [WORDLIST]

Reads data/EnAz/lexicon/frequency.txt (word forms of spoken English) and
frequency-written.txt (of written English), frequency-names.txt (first names)
and irregular.txt (irregular verbs); writes data/EnAz/lexicon/frequency-lemmas.txt.
WORDLIST (default /usr/share/dict/american-english, Debian package wamerican) is a
spelling list in which proper names are capitalised: a form that it lacks in lower
case (a name, a spoken filler, a clipped form) is not a lemma. The result is
committed, so that nothing but this script needs the package.

The two lists of forms hold each form once, in the list where it ranks higher; they
are merged by rank (the spoken form first at equal ranks). A form is dropped when it holds an apostrophe or a non-letter, is a first name that
words.txt does not list, or is missing from WORDLIST. An irregular form counts for its lemma; a form ending in
-s, -es, -ies, -ed, -ied, -ing, -er, -est counts for its stem when WORDLIST has the stem
and the list; of several such stems the most frequent one. The first place of a
lemma decides its rank.
"""

import pathlib
import sys

LEX = pathlib.Path(__file__).resolve().parents[2] / "data" / "EnAz" / "lexicon"

# Forms that are not the regular inflection of a more frequent stem.
OWN_FORMS = {"news", "always", "perhaps", "yes", "thanks", "glasses", "pants", "clothes",
             "during", "morning", "evening", "nothing", "something", "anything", "everything",
             "thing", "king", "ring", "wedding", "building", "feeling", "meeting", "bring",
             "sing", "spring", "string", "swing", "wing", "bless", "less", "unless", "miss",
             "boss", "kiss", "yes", "us", "bus", "this", "his", "was", "is", "as", "has",
             "does", "its", "plus", "series", "species", "physics", "politics", "mathematics",
             "seed", "need", "feed", "speed", "bed", "red", "shed", "indeed", "hundred",
             "never", "ever", "over", "under", "after", "other", "water", "paper", "number",
             "mother", "father", "brother", "sister", "daughter", "dinner", "together",
             "whether", "either", "neither", "rather", "weather", "matter", "better", "letter",
             "later", "sooner", "honest", "interest", "best", "west", "rest", "test", "nest",
             "chest", "guest", "forest", "request", "arrest", "suggest"}
IRREGULAR_EXTRA = {
    "is": "be", "am": "be", "are": "be", "has": "have", "does": "do", "children": "child",
    "men": "man", "women": "woman", "feet": "foot", "teeth": "tooth", "mice": "mouse",
    "wives": "wife", "lives": "life", "knives": "knife", "better": "good", "best": "good",
    "worse": "bad", "worst": "bad", "me": "i", "him": "he", "her": "she", "us": "we",
    "them": "they", "an": "a",
}


def lines(name):
    text = (LEX / name).read_text(encoding="utf-8")
    return [l.strip() for l in text.splitlines() if l.strip() and not l.startswith("#")]


def words_txt_headwords():
    try:
        return {l.split("\t")[0].lower() for l in lines("words.txt")}
    except FileNotFoundError:
        return set()


def stems(word):
    found = []
    for suffix in ("ies", "ied", "ier", "iest", "es", "s", "ed", "ing", "er", "est"):
        if suffix == "s" and word.endswith("ss"):
            continue
        if word.endswith(suffix) and len(word) > len(suffix) + 1:
            stem = word[: -len(suffix)]
            if suffix in ("ies", "ied", "ier", "iest"):
                found.append(stem + "y")
            if suffix == "ing" and stem.endswith("y") and len(stem) > 1:
                found.append(stem[:-1] + "ie")
            found.append(stem)
            if suffix in ("ed", "ing", "er", "est"):
                found.append(stem + "e")
                if len(stem) > 1 and stem[-1] == stem[-2]:
                    found.append(stem[:-1])
    return found


def main():
    spoken, written = lines("frequency.txt"), lines("frequency-written.txt")
    merged = [(i, 0, w) for i, w in enumerate(spoken)] + [(i, 1, w) for i, w in enumerate(written)]
    forms = [w for _, _, w in sorted(merged)]
    names = set(lines("frequency-names.txt")) - words_txt_headwords()
    lemma_of = dict(IRREGULAR_EXTRA)
    for l in lines("irregular.txt"):
        lemma, past, participle = l.split()
        for f in past.split("/") + participle.split("/"):
            lemma_of.setdefault(f, lemma)
    wordlist = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "/usr/share/dict/american-english")
    spelled = set(wordlist.read_text(encoding="utf-8", errors="replace").split())
    rank = {w: i for i, w in enumerate(forms)}
    result, seen = [], set()
    for word in forms:
        if "'" in word or not word.isalpha() or word in names or word not in spelled:
            continue
        lemma = lemma_of.get(word)
        if not lemma and word not in OWN_FORMS:
            # The candidate stem that is the most frequent form of the list wins.
            # else the first candidate that WORDLIST spells.
            candidates = [s for s in stems(word) if s in spelled]
            listed = sorted((rank[s], s) for s in candidates if s in rank)
            if listed:
                lemma = listed[0][1]
            elif candidates:
                lemma = candidates[0]
        lemma = lemma or word
        if lemma not in seen:
            seen.add(lemma)
            result.append(lemma)
    header = ("# Lemmas of frequency.txt, most frequent first, made by "
              "tools/enazdata/frequency_lemmas.py.\n")
    (LEX / "frequency-lemmas.txt").write_text(header + "\n".join(result) + "\n", encoding="utf-8")
    print(f"{len(result)} lemmas")


if __name__ == "__main__":
    main()
