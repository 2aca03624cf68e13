// The word routines of the sentence driver: the tokenizer and the small rules that
// rewrite words between the larger stages.
#include "enaz/analysis/unEnAzTercume.h"

#include "common/Checked.h"
#include "common/EngineCallbacks.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "tables/unEnAzTools2.h"

using namespace enaz;

namespace {

constexpr std::string_view kRemoved = "#";

std::string lowerFirstMetn(const TSoz& w) { return vrn::LowerCaseAz(firstReading(w).Metn); }

// Splits quotes off both ends of `w`; the reading records them. `apostropheOpen`: a word
// before this one opened a quotation in apostrophes that no word has closed yet.
void splitQuotes(std::string& w, Quotation& q, bool apostropheOpen) {
  if (!w.empty() && (w.front() == '"' || w.front() == '\'')) {
    q.AchanDirnaq = std::string(1, w.front());
    w.erase(0, 1);
  }
  // The closing quotes, in the order typed, however many and of whichever kinds
  // ("4\"'" closes a double quote and then an apostrophe); a comma after them stays on
  // the word.
  const bool comma = w.size() > 1 && w.back() == ',' && (w[w.size() - 2] == '"' || w[w.size() - 2] == '\'');
  if (comma) w.pop_back();
  std::string closing;
  while (!w.empty() && (w.back() == '"' || w.back() == '\'')) {
    // An apostrophe after a plural "s" is a possessive unless a quotation in apostrophes
    // is open ("'the boys'").
    if (w.back() == '\'' && closing.empty() && q.AchanDirnaq != "'" && !apostropheOpen &&
        vrn::LowerCaseAz(w).ends_with("s'"))
      break;
    closing.insert(closing.begin(), w.back());
    w.pop_back();
  }
  q.BaglayanDirnaq = closing;
  if (comma) w += ',';
}

void splitBrackets(std::string& w, Wrapping& b) {
  if (!w.empty() && (w.front() == '(' || w.front() == '[' || w.front() == '{')) {
    b.AchanMoterize = std::string(1, w.front());
    w.erase(0, 1);
  }
  if (!w.empty() && (w.back() == ')' || w.back() == ']' || w.back() == '}')) {
    b.BaglayanMoterize = std::string(1, w.back());
    w.pop_back();
  }
}

TSoz makeWord(std::string text, bool apostropheOpen) {
  TSoz word;
  word.Nomre = NextSerial();
  // The reading is built where it stays.
  TSoz_SB& r = word.Oxunushlar.emplace_back();
  r.ID = word.Nomre;
  splitQuotes(text, r.QrfInf.Dirnaq, apostropheOpen);
  splitBrackets(text, r.QrfInf.Sarghi);
  r.Metn = text;
  for (std::string_view sep : SozAyiricilari) {
    if (!text.ends_with(sep)) continue;
    r.Metn = text.substr(0, text.size() - sep.size());
    r.Durgu = ",";
    if (sep == ",")
      r.QrfInf.Metn1 = ",";
    else
      r.QrfInf.Metn2 = kTypedDash;
    break;
  }
  r.EnMetn = r.Metn3 = r.Kok = r.Metn;
  word.Metn = r.Metn;
  word.NeticeMetni = std::string(kNotInDatabase);
  word.KodInf.Kod = std::string(codes::kNotFound);
  word.HemcinsQrup = -1;
  return word;
}

}  // namespace

void enaz::SozleriAyir(const std::string& text, TCumle& words) {
  try {
    words.clear();
    std::string t = text + " ";
    t = vrn::ReplaceAll(t, " -- ", "-- ", true);
    t = vrn::ReplaceAll(t, " - ", "- ", true);
    t = vrn::ReplaceAll(t, "), ", ",) ", true);
    std::size_t wordStart = 0;
    bool apostropheOpen = false;
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (t[i] != ' ') continue;
      const std::string piece = vrn::Trim(std::string_view(t).substr(wordStart, i - wordStart));
      wordStart = i + 1;
      if (piece.empty()) continue;
      words.push_back(makeWord(piece, apostropheOpen));
      const Quotation& q = words.back().Oxunushlar.front().QrfInf.Dirnaq;
      if (q.BaglayanDirnaq.find('\'') != std::string::npos)
        apostropheOpen = false;
      else if (q.AchanDirnaq == "'")
        apostropheOpen = true;
    }
  } catch (...) {
    WriteLog(u"SƏHV! (Sözləri ayır)");
  }
}

void enaz::CumleniSifirla(TCumle_2& sentence) {
  sentence.BudaqCumleler.clear();
  sentence.HemcinsUzvler.clear();
  sentence.Birleshmeler.Birleshmeler1.clear();
  sentence.Birleshmeler.Birleshmeler2.clear();
  sentence.QSSBler.clear();
  if (!DebugLogOn) return;
  vrn::DebugClear(vrn::CallbackOwner);
  SBdeIndeksErrorText.clear();
  vrn::DebugSentenceBegin(vrn::CallbackOwner);
}

void enaz::SozIndeksleriniSifirla(TCumle& words) {
  for (TSoz& w : words) {
    w.HemcinsQrup = -1;
    for (TSoz_SB& r : w.Oxunushlar) r.HemcinsQrup = -1;
  }
}

void enaz::ArtiklleriAyir(TCumle_2& sentence) {
  guardedStage(u"SƏHV! (Artikl)", [&] {
    TCumle& words = sentence.Sozler;
    const int last = static_cast<int>(words.size()) - 1;  // the last word keeps its article
    for (int i = 0; i < last; ++i) {
      TSoz_SB& article = firstReading(vrn::checkedAt(words, i));
      const std::string lower = vrn::LowerCaseAz(article.EnMetn);
      const int kind = (lower == "a" || lower == "an") ? 1 : lower == "the" ? 2 : 0;
      // A comma or stop after it ("a, b, c") makes it a word of its own, no article.
      if (kind == 0 || !article.Durgu.empty()) continue;
      TSoz_SB& next = firstReading(vrn::checkedAt(words, i + 1));
      // So does a quote or bracket that closes on it ("\"Tom is a\" doctor"), a bracket
      // on it, or an opening quote where the next word opens one of its own: folded
      // into the next word, the mark would move to where that word goes, or be lost.
      const Quotation& q = article.QrfInf.Dirnaq;
      const Wrapping& marks = article.QrfInf.Sarghi;
      if (!q.BaglayanDirnaq.empty() || !marks.AchanMoterize.empty() || !marks.BaglayanMoterize.empty() ||
          (!q.AchanDirnaq.empty() && !next.QrfInf.Dirnaq.AchanDirnaq.empty()))
        continue;
      next.Artikl = static_cast<std::uint8_t>(kind);
      if (!q.AchanDirnaq.empty()) next.QrfInf.Dirnaq.AchanDirnaq = q.AchanDirnaq;
      const Wrapping& around = article.QrfInf.Sarghi;
      std::string before = around.ArxaMetn;
      if (!around.OnMetn.empty())
        before = before.empty() ? around.OnMetn : around.OnMetn + " " + before;
      next.QrfInf.Sarghi.OnMetn = before;
      words[static_cast<std::size_t>(i)].NeticeMetni = std::string(kRemoved);
    }
  });
  guardedStage(u"SƏHV! (Artikl)", [&] { RemoveMarkedWords(sentence.Sozler); });
}

void enaz::SaidIleAdinYeriniDeyish(TCumle_2& sentence) {
  TCumle& words = sentence.Sozler;
  if (words.size() != 2) return;
  if (words[0].Oxunushlar.size() != 1 || words[1].Oxunushlar.size() != 1) return;
  if (lowerFirstMetn(words[0]) != "said") return;
  if (!Tapilir(words[1].Oxunushlar[0].Kateqoriyalar, codes::kCatName)) return;
  std::swap(words[0], words[1]);
}

void enaz::BirleshmeMassivleriniQur(TCumle_2& sentence) {
  guardedStage(u"SƏHV! (Birləşmə massivlərinin inisializasiyası)", [&] {
    auto& rows = sentence.Birleshmeler.Birleshmeler1;
    for (std::size_t i = 0; i < sentence.Sozler.size(); ++i) {
      TBirleshme1 row;
      row.ID = static_cast<std::int32_t>(i);
      rows.push_back(row);
      const auto index = static_cast<std::int32_t>(rows.size() - 1);
      for (TSoz_SB& r : sentence.Sozler[i].Oxunushlar) r.IDler.push_back(index);
    }
  });
}

std::string enaz::TapilmayanSozlerinSiyahisi(const TCumle_2& sentence) {
  std::string list;
  try {
    // Each word puts a double quote before the whole list so far and its text with
    // `" ,"` after it: the quotes gather at the front. Built in one pass.
    std::string words;
    std::size_t count = 0;
    for (const TSoz& w : sentence.Sozler) {
      if (!codes::isNotFound(w.KodInf.Kod) || vrn::IsNumber(w.Metn)) continue;
      ++count;
      words += w.Metn + "\" ,\"";
    }
    list = std::string(count, '"') + words;
    if (!list.empty()) list.resize(list.size() >= 3 ? list.size() - 3 : 0);
  } catch (...) {
    WriteLog(u"SƏHV! (Tapılmayan sözlər)");
  }
  return list;
}

void enaz::TapilmayanSozleriYaz(const TCumle_2& sentence) {
  const std::string list = TapilmayanSozlerinSiyahisi(sentence);
  if (list.empty()) return;
  WriteLog(u"SƏHV! " + AnsiToWide(list) + u" söz(lər)i bazada yoxdur.");
}

void enaz::TapilmayanSozleriQeydEt(TCumle& words) {
  for (TSoz& w : words) {
    if (!codes::isNotFound(w.KodInf.Kod)) continue;
    w.KodInf.KodId = 0;
    if (!w.Oxunushlar.empty()) w.Oxunushlar[0].KodInf.KodId = 0;
    if (vrn::IsNumber(w.Metn)) continue;
    w.KodInf.Kod = std::string(codes::kNoun);
    w.NeticeMetni = w.Metn;
    if (w.Oxunushlar.empty()) continue;
    TSoz_SB& r = w.Oxunushlar[0];
    r.KodInf.Kod = std::string(codes::kNoun);
    r.EnMetn = r.Metn3 = r.Kok = w.Metn;
    r.Teqler += " ";
    r.Teqler += codes::kTagUnknownWord;
    r.OmTip = 0;
    State.TapilmayanSozler.push_back(AnsiToWide(r.EnMetn));
  }
}

namespace {

// A past participle: a regular "-ed" form, or an irregular participle ("eaten": its
// word code is the participle's; "read", "put": a code row of the "-ed" form beside
// the verb's).
bool isPastParticipleForm(const TSoz& w) {
  if (w.KodInf.Kod == codes::kPastParticiple || w.KodInf.Kod == codes::kParticiple2) return true;
  if (w.Oxunushlar.empty()) return false;
  const TKodlar& rows = w.Oxunushlar[0].KodSetirleri;
  return std::any_of(rows.begin(), rows.end(), [](const TKodSetri& row) {
    return row.Sutun1 == codes::kPastParticiple || row.Sutun1 == codes::kParticiple2;
  });
}

// A finite form of be: "being" after it makes the continuous passive.
bool isFiniteBe(std::string_view text) {
  return text == "am" || text == "is" || text == "are" || text == "was" || text == "were";
}

bool isPastBe(std::string_view text) { return text == "was" || text == "were"; }

// The finite be of "being" at `at`: right before it, or before "not" before it; -1
// when "being" follows no finite be.
int beOfTheContinuous(const TCumle& words, std::size_t at) {
  if (at == 0) return -1;
  const std::string before = lowerFirstMetn(words[at - 1]);
  if (isFiniteBe(before)) return static_cast<int>(at) - 1;
  if (before == "not" && at >= 2 && isFiniteBe(lowerFirstMetn(words[at - 2]))) return static_cast<int>(at) - 2;
  return -1;
}

}  // namespace

bool enaz::FeliSifetTap(TCumle_2& sentence) {
  TCumle& words = sentence.Sozler;
  for (std::size_t i = 1; i < words.size(); ++i) {
    TSoz& w = words[i];
    if (!isPastParticipleForm(w)) continue;
    // "been" before a participle is the passive's auxiliary, not the participle of
    // "having": the participle after it takes "having been" ("Having been invited").
    if (lowerFirstMetn(w) == "been" && i + 1 < words.size() && isPastParticipleForm(words[i + 1])) continue;
    const std::string before = lowerFirstMetn(words[i - 1]);
    const std::string twoBefore = i >= 2 ? lowerFirstMetn(words[i - 2]) : std::string();
    // "is being" before a participle: the passive of be's own tense, whose rules read
    // the participle after be once "being" is gone ("The room is being cleaned": "Otaq
    // təmizlənir"). After a past be "being" stays until the homonyms are settled
    // (`KechmishDavamBeing`).
    if (const int be = before == "being" ? beOfTheContinuous(words, i - 1) : -1; be >= 0) {
      if (isPastBe(lowerFirstMetn(words[static_cast<std::size_t>(be)]))) continue;
      words[i - 1].NeticeMetni = "#";
      RemoveMarkedWords(words);
      return true;
    }
    std::string_view code;
    int removed = 1;
    if (before == "having") {
      code = codes::kParticipleAfterHaving;
    } else if (before == "being") {
      code = codes::kParticipleAfterBeing;
    } else if (before == "having been") {
      code = codes::kParticipleAfterHavingBeen;
    } else if (before == "been" && twoBefore == "having") {
      code = codes::kParticipleAfterHavingBeen;
      removed = 2;
    } else {
      continue;
    }
    w.KodInf.Kod = std::string(code);
    TSoz_SB& r = firstReading(w);
    r.KodInf.Kod = w.KodInf.Kod;
    r.OmTip = 0;
    for (int k = 1; k <= removed; ++k) words[i - static_cast<std::size_t>(k)].NeticeMetni = "#";
    RemoveMarkedWords(words);
    return true;
  }
  return false;
}

void enaz::KechmishDavamBeing(TCumle_2& sentence) {
  guardedStage(u"SƏHV! KeçmişDavamBeing() {%s}", [&] {
    TCumle& words = sentence.Sozler;
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
      if (lowerFirstMetn(words[i]) != "being" || !isPastParticipleForm(words[i + 1])) continue;
      const int be = beOfTheContinuous(words, i);
      if (be < 0 || !isPastBe(lowerFirstMetn(words[static_cast<std::size_t>(be)]))) continue;
      for (TSoz_SB& r : words[static_cast<std::size_t>(be)].Oxunushlar)
        r.Teqler = vrn::Trim(r.Teqler + " " + std::string(codes::kTagBeOfPastContinuousPassive));
      words[i].NeticeMetni = "#";
    }
    RemoveMarkedWords(words);
  });
}

void enaz::FeliSifetleriTap(TCumle_2& sentence) {
  guardedStage(u"SƏHV! FeliSifətləriTap() {%s}", [&] {
    // Each change removes at least one word, so the repetition ends.
    while (FeliSifetTap(sentence)) {
    }
  });
}

namespace {

void makeBareInfinitive(TSoz& w, TCumle_2& sentence) {
  w.KodInf.Kod = std::string(codes::kBareInfinitive);
  const int main = SBdeEsasID(w, sentence.Birleshmeler);
  if (main >= 0) vrn::checkedAt(w.Oxunushlar, main).KodInf.Kod = w.KodInf.Kod;
}

// An -ing form right after a verb whose infinitive object has a case of its own (like,
// love, hate, start) is that object: "I like swimming" says what "I like to swim" says.
bool takesIngAsInfinitive(const TSoz& prev, const TSoz& w) {
  if (w.KodInf.Kod != codes::kIngForm || !KodBashlayir(prev.KodInf.Kod, codes::kVerb)) return false;
  if (!firstReading(prev).Durgu.empty()) return false;
  const auto& tags = firstReading(prev).Teqler;
  return Tapilir(tags, codes::kTagObjectAccusative) || Tapilir(tags, codes::kTagObjectDative);
}

// A noun object right before word `i`, with its possessive determiner, adjectives or a
// numeral before it, after a verb tagged for a bare infinitive after its object: "let the
// children sleep", "watched her son play". The verb is the first word past the phrase.
bool afterNounObject(const TCumle& words, std::size_t i) {
  if (i < 2 || !KodBashlayir(words[i - 1].KodInf.Kod, codes::kNounClass) ||
      words[i - 1].KodInf.Kod == codes::kPossessiveMarker || !firstReading(words[i - 1]).Durgu.empty())
    return false;
  std::size_t j = i - 2;
  for (int passed = 0; passed < 3 && j > 0; ++passed, --j) {
    const TSoz& m = words[j];
    const bool modifier = m.KodInf.Kod == codes::kPossessiveDeterminer ||
                          KodBashlayir(m.KodInf.Kod, codes::kAdjectiveClass) ||
                          KodBashlayir(m.KodInf.Kod, codes::kNumeralClass) ||
                          m.KodInf.Kod == codes::kPossessiveMarker;
    if (!modifier || !firstReading(m).Durgu.empty()) break;
  }
  const TSoz& verb = words[j];
  return KodBashlayir(verb.KodInf.Kod, codes::kVerb) && firstReading(verb).Durgu.empty() &&
         Tapilir(firstReading(verb).Teqler, codes::kTagBareInfinitiveAfterObject);
}

// The object of a verb of perception right before word `i`: a verb tagged for a bare
// verb after its object and for the object's genitive (see, hear, feel, watch; let,
// which shares the tags, takes no -ing form there).
bool perceivedObjectBefore(const TCumle& words, std::size_t i) {
  const TSoz& prev = words[i - 1];
  std::size_t v = i - 2;
  if (prev.KodInf.Kod == codes::kObjectPronoun || prev.KodInf.Kod == codes::kPronounStop) {
    if (!firstReading(prev).Durgu.empty()) return false;
  } else if (afterNounObject(words, i)) {
    while (v > 0 && !KodBashlayir(words[v].KodInf.Kod, codes::kVerb)) --v;
  } else {
    return false;
  }
  const TSoz& verb = words[v];
  if (!KodBashlayir(verb.KodInf.Kod, codes::kVerb) || !firstReading(verb).Durgu.empty()) return false;
  const auto& tags = firstReading(verb).Teqler;
  return Tapilir(tags, codes::kTagBareInfinitiveAfterObject) &&
         (Tapilir(tags, codes::kTagFq1) || Tapilir(tags, codes::kTagFq4));
}

}  // namespace

void enaz::TosuzMesder(TCumle_2& sentence) {
  guardedStage(u"SƏHV! TosuzMesder() {%s}", [&] {
    TCumle& words = sentence.Sozler;
    for (std::size_t i = 1; i < words.size(); ++i) {
      TSoz& w = words[i];
      if (takesIngAsInfinitive(words[i - 1], w)) {
        makeBareInfinitive(w, sentence);
        continue;
      }
      // An -ing form after the object of a verb of perception says what was seen as the
      // bare verb does: "I saw the children playing" as "I saw the children play".
      if (w.KodInf.Kod == codes::kIngForm && i >= 2 && perceivedObjectBefore(words, i)) {
        makeBareInfinitive(w, sentence);
        continue;
      }
      if (w.KodInf.Kod != codes::kVerb) continue;
      const TSoz_SB& first = firstReading(w);
      if (Tapilir(first.Teqler, codes::kTagBareVerbBlocked) || !first.EnShekilchiler.empty())
        continue;
      const TSoz& prev = words[i - 1];
      const bool afterVerb =
          KodBashlayir(prev.KodInf.Kod, codes::kVerb) && firstReading(prev).Durgu.empty();
      // The particle "to" stands only where the rules found the infinitive: after a verb,
      // or after "too" and an adjective or after "enough" (too hot to drink).
      const bool acrossOne = i >= 2 && KodBashlayir(prev.KodInf.Kod, codes::kBetweenVerbs);
      // A verb tagged for it takes a bare infinitive after its object pronoun: "let me go".
      // "her", "you" and "it" are personal pronouns of both cases: "I heard her sing".
      const bool afterObject = i >= 2 &&
                               (prev.KodInf.Kod == codes::kObjectPronoun ||
                                prev.KodInf.Kod == codes::kPronounStop) &&
                               firstReading(prev).Durgu.empty() &&
                               Tapilir(firstReading(words[i - 2]).Teqler, codes::kTagBareInfinitiveAfterObject);
      // The second of two infinitives joined by "and" or "or", last in its clause, is one
      // too: "to read and write", so that the two make a list inside their clause (an
      // object after it would go before the whole list).
      const bool lastInClause = i + 1 == words.size() || !firstReading(w).Durgu.empty();
      const bool afterJoinedInfinitive = i >= 2 && lastInClause && firstReading(prev).Durgu.empty() &&
                                         Kod008dir(prev.KodInf.Kod) &&
                                         Tapilir(firstReading(prev).Teqler, codes::kTagKeepsConjunction) &&
                                         words[i - 2].KodInf.Kod == codes::kBareInfinitive;
      if (!afterVerb && !acrossOne && !afterObject && !afterJoinedInfinitive &&
          !afterNounObject(words, i))
        continue;
      makeBareInfinitive(w, sentence);
    }
  });
}

// "can either call or write": "either" between a modal and its verb names the first of
// two verbs the modal takes. The verb carries it as a tag, so that the list of the two
// opens with "ya" and joins the second with "ya da" ("ya zəng edə, ya da yaza
// bilirsən"), as "either" before a noun does.
void enaz::EitherBeforeAVerb(TCumle_2& sentence) {
  guardedStage(u"SƏHV! EitherBeforeAVerb() {%s}", [&] {
    TCumle& words = sentence.Sozler;
    for (std::size_t i = 1; i + 2 < words.size(); ++i) {
      if (asciiLower(words[i].Metn) != "either" || !Kod008dir(words[i].KodInf.Kod)) continue;
      if (words[i - 1].KodInf.Kod != codes::kAuxiliary || !KodBashlayir(words[i + 1].KodInf.Kod, codes::kVerbClass))
        continue;
      const bool orFollows = std::any_of(words.begin() + static_cast<std::ptrdiff_t>(i + 2), words.end(),
                                         [](const TSoz& w) { return asciiLower(w.Metn) == "or"; });
      if (!orFollows) continue;
      for (TSoz_SB& r : words[i + 1].Oxunushlar) r.Teqler += " " + std::string(codes::kTagEitherFirst);
      DeleteWord(words, static_cast<int>(i));
      return;
    }
  });
}
