// Simplified codes and the phrase chunker: one phrase per word, merged by five fixed
// rules from the right end until none applies, then wrapped into one clause node.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzCodes.h"
#include "tables/UnDmEnAzDataModule.h"

#include "common/PascalString.h"

#include <algorithm>
#include <string>

namespace enaz {

void SadeKodlariTeyinEt(TCumle& words) {
  for (TSoz& w : words) w.SadeKod.clear();
  for (TSoz& w : words)
    w.SadeKod = tblSadeKodlar.Locate(w.KodInf.Kod) ? tblSadeKodlar.FieldValue(1) : w.KodInf.Kod;
}

namespace {

bool phraseStartsWith(const TFraza& p, std::string_view prefix) { return KodBashlayir(p.Kod, prefix); }

// The head of a row: a leaf's word number, a merge's head; -1 for no row.
int headOf(const TBirleshmeler2& rows, int row) {
  if (row < 0 || row >= static_cast<int>(rows.size())) return -1;
  return rows[row].BashUzv;
}

// The word that holds the head of a phrase's row; -1 when none.
int headWord(const TBirleshmeler2& rows, const TFraza& phrase, const TCumle& words) {
  const int head = headOf(rows, phrase.Setir);
  return head == -1 ? -1 : SozuIDileTap(words, head);
}

// The lower-cased English text of the first reading of the word holding the head.
std::string headText(const TBirleshmeler2& rows, const TFraza& phrase, const TCumle& words) {
  const int w = headWord(rows, phrase, words);
  if (w < 0 || words[w].Oxunushlar.empty()) return {};
  return vrn::LowerCaseAz(words[w].Oxunushlar[0].EnMetn);
}

// Appends a row over `members` and enters it in every word that holds a member row.
int addRow(TBirleshmeler2& rows, TCumle& words, int kind, const intarray& members, int head,
           int flag) {
  TBirleshme2 row;
  row.Nov = kind;
  row.Uzvler = members;
  row.BashUzv = head;
  row.Bayraq = flag;
  rows.push_back(row);
  const int index = static_cast<int>(rows.size()) - 1;
  for (TSoz& w : words) {
    const bool holds = std::any_of(w.Indeksler.begin(), w.Indeksler.end(),
                                   [&](std::int32_t r) { return IntListdedir(members, r); });
    if (holds) w.Indeksler.push_back(index);
  }
  return index;
}

// Phrases from..to become one phrase at `from`.
void merge(TFrazalar& phrases, TBirleshmeler2& rows, TCumle& words, int from, int to, int kind,
           const std::string& code, int headPhrase, int flag) {
  intarray members;
  for (int k = from; k <= to; ++k) members.push_back(phrases[k].Setir);
  const int head = headOf(rows, phrases[headPhrase].Setir);
  const int row = addRow(rows, words, kind, members, head, flag);
  phrases[from] = TFraza{kind, code, row};
  phrases.erase(phrases.begin() + from + 1, phrases.begin() + to + 1);
}

// (a) A preposition takes the noun, adjective, pronoun, number, noun phrase or
// infinitive after it.
bool prepositionRule(TFrazalar& ph, TBirleshmeler2& rows, TCumle& words, int l) {
  const TFraza& next = ph[l + 1];
  if (!phraseStartsWith(ph[l], codes::kPrepositionClass)) return false;
  const bool takes = (next.Nov == 0 && (phraseStartsWith(next, codes::kNounClass) || phraseStartsWith(next, codes::kAdjectiveClass) ||
                                        phraseStartsWith(next, codes::kPronounClass) || phraseStartsWith(next, codes::kNumberClass))) ||
                     next.Nov == 50 || next.Kod == codes::kToInfinitive || next.Kod == codes::kBareInfinitive;
  if (!takes) return false;
  merge(ph, rows, words, l, l + 1, 60, "", l, 1);
  return true;
}

// (b) Two prepositional phrases in a row.
bool twoPrepositionsRule(TFrazalar& ph, TBirleshmeler2& rows, TCumle& words, int l) {
  if (ph[l].Nov != 60 || ph[l + 1].Nov != 60) return false;
  merge(ph, rows, words, l, l + 1, 60, "", l, 0);
  return true;
}

// (c) A noun (or a numeral, its "of" phrase) takes the prepositional phrase after it,
// except one headed by "into", and a "to" phrase after a "from" phrase ("from London to
// Paris" stays two).
bool nounRule(TFrazalar& ph, TBirleshmeler2& rows, TCumle& words, int l) {
  const TFraza& next = ph[l + 1];
  // A numeral or quantity takes an "of" phrase as its whole: "two of my friends" is
  // "dostlarımdan ikisi", the whole before it.
  const bool quantityOf = phraseStartsWith(ph[l], codes::kNumeralClass) && next.Nov == 60 &&
                          headText(rows, next, words) == "of";
  if (!(phraseStartsWith(ph[l], codes::kNounClass) || ph[l].Kod == codes::kPlainPronoun || quantityOf))
    return false;
  if (next.Nov == 60) {
    const std::string text = headText(rows, next, words);
    if (text == "into") return false;
    if (l >= 2 && text == "to" && headText(rows, ph[l - 1], words) == "from") return false;
  } else if (!phraseStartsWith(next, codes::kNonFiniteVerbForms)) {
    return false;
  }
  // An attribute participle right before the noun takes it first ("a crying child in the
  // park": parkda ağlayan uşaq).
  if (l >= 1 && ph[l].Nov == 0 && ph[l - 1].Nov == 0 &&
      IsAttributeParticiple(words, headWord(rows, ph[l - 1], words)))
    return false;
  merge(ph, rows, words, l, l + 1, 50, ph[l].Kod, l, 1);
  return true;
}

// A verb group of an auxiliary without a finite verb: headed by a participle, the
// passive ("is closed"), or by the auxiliary itself, be before a complement it did not
// join ("am not a doctor"). It is the clause's verb, and its head the predicate.
bool isAuxiliaryGroup(const TFraza& phrase) {
  return phrase.Nov == 70 && phrase.Kod == codes::kAuxiliary;
}

// (d) A verb takes the phrases up to the next finite verb (an auxiliary: all of them,
// its adverbs and verb first).
bool verbGroupRule(TFrazalar& ph, TBirleshmeler2& rows, TCumle& words, int l) {
  if (!phraseStartsWith(ph[l], codes::kVerbClass)) return false;
  // A participle right before a noun, not after an auxiliary, is the noun's attribute
  // ("the stolen money"): the two are a noun phrase in their own order (no reversal),
  // which a verb before them takes whole, not a verb group of the participle.
  // After an auxiliary an article on the participle still opens the noun phrase ("there
  // is a sleeping cat": yatan bir pişik).
  const int attribute = headWord(rows, ph[l], words);
  const bool withArticle = attribute >= 0 && !words[attribute].Oxunushlar.empty() &&
                           words[attribute].Oxunushlar[0].Artikl != 0;
  if (ph[l].Nov == 0 && ph[l + 1].Nov == 0 && phraseStartsWith(ph[l + 1], codes::kNounClass) &&
      IsAttributeParticiple(words, attribute) &&
      (l == 0 || withArticle || !phraseStartsWith(ph[l - 1], codes::kAuxiliary))) {
    merge(ph, rows, words, l, l + 1, 50, ph[l + 1].Kod, l + 1, 0);
    return true;
  }
  const bool auxiliary = ph[l].Kod == codes::kAuxiliary;
  int g = static_cast<int>(ph.size());
  if (auxiliary) {
    // Adverbs after the auxiliary join the verb after them; so they do the participle
    // of a passive past "be" ("will soon be forgotten": "tezliklə unudulacaq").
    int k = l + 1;
    while (k < static_cast<int>(ph.size()) && phraseStartsWith(ph[k], codes::kAdverbClass)) ++k;
    if (k > l + 1 && k < static_cast<int>(ph.size())) {
      if (phraseStartsWith(ph[k], codes::kVerb)) {
        merge(ph, rows, words, l + 1, k, 70, ph[k].Kod, k, 0);
      } else if (isAuxiliaryGroup(ph[k])) {
        const int w = headWord(rows, ph[k], words);
        if (w >= 0 && KodBashlayir(words[w].KodInf.Kod, codes::kNonFiniteVerbForms))
          merge(ph, rows, words, l + 1, k, 70, words[w].KodInf.Kod, k, 0);
      }
    }
    g = static_cast<int>(ph.size());
  } else {
    // A participle's group ends at the clause's own verb, an auxiliary or be with its
    // complement too ("the book written by him is not old"); so does the group of an
    // infinitive that opens the clause, its subject (an -ing form read as the
    // infinitive: "Walking is not difficult").
    const bool participle = phraseStartsWith(ph[l], codes::kNonFiniteVerbForms) ||
                            (l == 0 && ph[l].Kod == codes::kToInfinitive);
    for (int k = l + 1; k < static_cast<int>(ph.size()); ++k)
      if (phraseStartsWith(ph[k], codes::kVerb) ||
          (participle && (phraseStartsWith(ph[k], codes::kAuxiliary) ||
                          phraseStartsWith(ph[k], codes::kPredicateWithoutVerb)))) {
        g = k;
        break;
      }
  }
  if (g - 1 <= l) return false;
  int headPhrase = l;
  std::string code = ph[l].Kod;
  if (auxiliary) {
    for (int k = l + 1; k <= g - 1; ++k)
      if (phraseStartsWith(ph[k], codes::kVerb)) {
        headPhrase = k;
        code = ph[k].Kod;
        break;
      }
    // Without a finite verb, a participle after the auxiliary heads the group (the
    // passive "is closed", "was written"): the group keeps the auxiliary's code, so
    // that no noun before it takes it as an attribute, and its head is the predicate.
    if (headPhrase == l)
      for (int k = l + 1; k <= g - 1; ++k)
        if (phraseStartsWith(ph[k], codes::kNonFiniteVerbForms)) {
          headPhrase = k;
          break;
        }
  }
  merge(ph, rows, words, l, g - 1, 70, code, headPhrase, 1);
  return true;
}

// (e) Adverbs just before a verb join it.
bool adverbsBeforeVerbRule(TFrazalar& ph, TBirleshmeler2& rows, TCumle& words, int l) {
  if (l < 1 || !phraseStartsWith(ph[l], codes::kVerbClass)) return false;
  int u = l;
  while (u - 1 >= 0 && (phraseStartsWith(ph[u - 1], codes::kAdverbBeforeVerb) || phraseStartsWith(ph[u - 1], codes::kPlainAdverb))) --u;
  if (u == l) return false;
  if (u >= 1 && phraseStartsWith(ph[u - 1], codes::kVerbClass) && !phraseStartsWith(ph[u - 1], codes::kAuxiliary))
    return false;
  merge(ph, rows, words, u, l, 70, ph[l].Kod, l, 0);
  return true;
}

}  // namespace

bool FrazalariBirleshdir(TFrazalar& phrases, TBirleshmeler2& rows, TCumle& words) {
  try {
    if (phrases.size() < 2) return false;
    for (int l = static_cast<int>(phrases.size()) - 2; l >= 0; --l) {
      if (prepositionRule(phrases, rows, words, l) || twoPrepositionsRule(phrases, rows, words, l) ||
          nounRule(phrases, rows, words, l) || verbGroupRule(phrases, rows, words, l) ||
          adverbsBeforeVerbRule(phrases, rows, words, l))
        return true;
    }
  } catch (...) {
    logStageError(u"SƏHV! (Sintaktik təhlil narahatçılığa görə üzr istəyir) {%s}");
  }
  return false;
}

bool MubtedaOlaBiler(const TFraza& phrase, const TBirleshmeler& combinations,
                     const TCumle& words) {
  if (phraseStartsWith(phrase, codes::kNounClass) || phraseStartsWith(phrase, codes::kPronounClass) || phrase.Nov == 50) return true;
  // A numeral with the whole it is part of is a subject too: "Two of them came".
  if (phraseStartsWith(phrase, codes::kNumeralClass) && phrase.Nov == 50) return true;
  if (!phraseStartsWith(phrase, codes::kConjunctionClass)) return false;
  const int w = headWord(combinations.Birleshmeler2, phrase, words);
  if (w < 0) return false;
  TSoz_SB chosen;
  SBniSech(words[w], combinations, chosen);
  return Tapilir(chosen.Teqler, "bcu");
}

namespace {

// Appends a role tag to the main reading of word w; nothing without one.
void tagMainReading(TCumle& words, int w, const TBirleshmeler& combinations,
                    std::string_view tag) {
  if (w < 0) return;
  const int r = SBdeEsasID(words[w], combinations);
  if (r >= 0) words[w].Oxunushlar[r].Teqler += tag;
}

}  // namespace

void XeberVeMubtedaniTap(TFrazalar& phrases, TBirleshmeler& combinations, TCumle& words,
                         TShablonInf& info, int& subject) {
  int predicate = -1;
  subject = -1;
  info.XeberYeri = -1;
  info.MubtedaYeri = -1;
  if (phrases.size() <= 1) return;
  TBirleshmeler2& rows = combinations.Birleshmeler2;
  intarray members;
  for (const TFraza& p : phrases) members.push_back(p.Setir);
  const int node = addRow(rows, words, 100, members, -1, 0);

  const int count = static_cast<int>(phrases.size());
  for (int k = count - 1; k >= 1; --k) {
    if (!phraseStartsWith(phrases[k], codes::kVerb) && !isAuxiliaryGroup(phrases[k]))
      continue;
    for (int j = k - 1; j >= 0; --j) {
      // An infinitive that opens the clause before its verb is its subject ("Swimming
      // is not easy": Üzmək asan deyil).
      const bool gerund = j == 0 && phrases[j].Kod == codes::kToInfinitive;
      if (!gerund && !MubtedaOlaBiler(phrases[j], combinations, words)) continue;
      predicate = headWord(rows, phrases[k], words);
      tagMainReading(words, predicate, combinations, " xeb");
      subject = headWord(rows, phrases[j], words);
      tagMainReading(words, subject, combinations, " mub");
      break;
    }
    break;
  }
  if (predicate == -1) {
    for (int a = count - 1; a >= 1; --a) {
      if (!phraseStartsWith(phrases[a], codes::kPredicateWithoutVerb)) continue;
      predicate = headWord(rows, phrases[a], words);
      tagMainReading(words, predicate, combinations, " xeb");
      break;
    }
  }
  info.XeberYeri = predicate;
  info.MubtedaYeri = subject;
  phrases.assign(1, TFraza{100, "", node});
}

void ShablonInfTap(TCumle& words, TBirleshmeler& combinations, TShablonInf& info) {
  info.XeberYeri = -1;
  info.MubtedaYeri = -1;
  info.Eded4 = -1;
  TBirleshmeler2& rows = combinations.Birleshmeler2;
  guardedStage(u"SƏHV! (Birləşmə massivlərinin (2) inisializasiyası) {%s}", [&] {
    for (TSoz& w : words) w.Indeksler.clear();
    for (TSoz& w : words) {
      TBirleshme2 leaf;
      leaf.BashUzv = w.Nomre;
      rows.push_back(leaf);
      w.Indeksler = {static_cast<std::int32_t>(rows.size()) - 1};
    }
  });
  TFrazalar phrases;
  guardedStage(u"SƏHV! (Frazalar massivinin inisializasiyası) {%s}", [&] {
    for (const TSoz& w : words)
      phrases.push_back(TFraza{0, w.KodInf.Kod, w.Indeksler.empty() ? -1 : w.Indeksler[0]});
  });
  // Every merge shortens the list, so there are fewer passes that merge than words;
  // the bound holds whatever a later rule might do.
  std::size_t passes = 0;
  while (FrazalariBirleshdir(phrases, rows, words)) {
    if (++passes > words.size()) {
      WriteLog(u"XƏBƏRDARLIQ! (ŞablonInfTap) dövr həddə çatdı");
      break;
    }
  }
  int subject = -1;
  XeberVeMubtedaniTap(phrases, combinations, words, info, subject);
  if (phrases.size() == 1) info.Eded4 = phrases[0].Setir;
}

namespace {

bool isFoldable(const std::string& code) {
  return code == "ism" || code == "crd" || code == "msd" || code == "sif";
}

// The start of a foldable run ending at k; -1 when none. Nested searches share the
// two marks.
int runStart(const TTerkibler& items, int k, bool& fsiSeen, bool& szoSeen, int depth) {
  fsiSeen = false;
  szoSeen = false;
  int result = -1;
  if (depth > static_cast<int>(items.size())) return result;
  for (int a = k - 1; a >= 0; --a) {
    const std::string& code = items[a].Kod;
    if (isFoldable(code)) {
      if (fsiSeen || szoSeen) {
        result = a;
        const int deeper = runStart(items, a, fsiSeen, szoSeen, depth + 1);
        if (deeper != -1) result = deeper;
        continue;
      }
      if (code == "crd" && items[a + 1].Kod == "ism") continue;
      break;
    }
    if (code == "fsi") {
      if (fsiSeen) break;
      fsiSeen = true;
      continue;
    }
    if (KodBashlayir(code, "szo")) {
      if (code == "szo_tn" || szoSeen) break;
      szoSeen = true;
      continue;
    }
    break;
  }
  return result;
}

}  // namespace

bool TerkibleriBirleshdir(TTerkibler& items) {
  bool folded = false;
  for (int k = static_cast<int>(items.size()) - 1; k >= 1; --k) {
    int s = -1;
    if (isFoldable(items[k].Kod)) {
      bool fsiSeen = false, szoSeen = false;
      s = runStart(items, k, fsiSeen, szoSeen, 0);
    }
    if (s == -1 && items[k].Kod == "fsi" && items[k - 1].Kod == "ism") s = k - 1;
    if (s == -1) continue;
    std::string joined;
    for (int m = s + 1; m <= k; ++m) joined += (m > s + 1 ? " " : "") + items[m].Kod;
    items[s].Kodlar = joined;
    items[s].Say = k - s;
    items.erase(items.begin() + s + 1, items.begin() + k + 1);
    folded = true;
    k = s;  // the loop's step continues from s - 1
  }
  return folded;
}

}  // namespace enaz
