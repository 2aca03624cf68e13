// Polysemy and translation choice: a word marked "r" reads its sense from the
// polysemy table with the stem of the next word; a modal word marks the verb before
// it; a non-verb whose code string is a key of the verb-form table takes the English
// the table gives for it (a replacement, a plural, "(s)" or "'s").
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

namespace azen::passes {

void putPolysemyEnglish(ClauseView& c, int i, const vrn::TCommonTable& t) {
  const ClauseArrayRefs& a = c.arrays();
  c.setEn(i, WidenView(t.FieldValue(6)));
  c.setFlags(i, t.FieldValue(5));
  a.presForms.set(i, t.FieldValue(7));
  a.pastForms.set(i, t.FieldValue(8));
  a.partForms.set(i, t.FieldValue(9));
  a.ingForms.set(i, t.FieldValue(10));
  a.field11.set(i, t.FieldValue(11));
}

namespace {

// The case that the phrase's written first word carries ("işə çıx" the dative,
// "imtahandan keç" the ablative), told by its ending past the stem; empty when it is
// written bare or with a possessive only.
std::string_view writtenCase(std::string_view written, std::string_view stem) {
  const std::string_view first = written.substr(0, written.find(' '));
  if (first.size() <= stem.size() || !first.starts_with(stem)) return {};
  // The endings past the stem ("təqaüdə": "ə", not the "də" of a locative).
  const std::string_view ending = first.substr(stem.size());
  static constexpr vrn::AzForm kAblatives(" dan dən ");
  static constexpr vrn::AzForm kLocatives(" da də ");
  static constexpr vrn::AzForm kDatives(" a ə ");
  static constexpr lists::WordList Ablatives{kAblatives.view(), lists::Match::EndsWith};
  static constexpr lists::WordList Locatives{kLocatives.view(), lists::Match::EndsWith};
  static constexpr lists::WordList Datives{kDatives.view(), lists::Match::EndsWith};
  if (Ablatives.has(ending)) return codes::kCase005;
  if (Locatives.has(ending)) return codes::kCase079;
  if (Datives.has(ending)) return codes::kCase003;
  return {};
}

}  // namespace

// A phrase written with its first word in a case is that phrase only with the word in
// the same case ("İşə çıxdı." went to work; "İşdən çıxanda" is leaving it): a word in
// another case is read apart.
bool caseFitsPhrase(const ClauseView& c, int i, std::string_view written) {
  const std::string_view wanted = writtenCase(written, AzEnLowerCase(c.stem(i)));
  if (wanted.empty() || !kit::hasSuffixCodes(c.codes(i))) return true;
  const std::string_view last = kit::lastCode(c.codes(i));
  const bool cased =
      last == codes::kCase003 || last == codes::kCase005 || last == codes::kCase079 || last == codes::kCase074;
  return !cased || last == wanted;
}

namespace {

using kit::classOf;
namespace k = codes;

constexpr std::u16string_view kBracketStart = u" ^{";
// Possessive starts of an English noun that keep their place before an irregular plural.
constexpr std::u16string_view kPossessiveStarts[] = {u"his/her/its #", u"their #", u"your #"};

// The sense of slot i from the polysemy record just located; the suffixes of the
// word form are put back.
void takePolysemyReading(ClauseView& c, int i, const vrn::TCommonTable& t) {
  c.clearMark(i);
  c.setStem(i, t.FieldValue(1));
  c.setCodes(i, t.FieldValue(4));
  c.setStemCodes(i, t.FieldValue(4));
  putPolysemyEnglish(c, i, t);
  const std::string w = c.word(i);
  const std::size_t stemLength = c.stem(i).size();
  if (w.size() > stemLength)
    c.appendCode(i, kit::parseSuffixes(kit::tailAfter(w, stemLength), c.stemCodes(i)));
}

// The noun `noun` in the plural: the irregular plural (after a possessive start
// that is followed by the noun itself), or the English plural.
std::u16string pluralNoun(const std::u16string& noun, const std::string& irregular) {
  if (irregular.empty()) {
    std::string plural;
    EnPlural(NarrowView(noun), {}, plural);
    return AzEnInternalToWide(plural);
  }
  const std::u16string wide = AzEnInternalToWide(irregular);
  // A start is kept only when something other than a blank follows it; a noun that
  // is nothing but the start has no noun to keep it for.
  for (std::u16string_view start : kPossessiveStarts)
    if (noun.size() > start.size() && noun.starts_with(start) && noun[start.size()] != u' ')
      return std::u16string(start) + wide;
  return wide;
}

// The English with its noun in the plural: the word before "{s}", or the whole.
std::u16string pluralAtPlace(const std::u16string& e, const std::string& irregular) {
  const std::size_t place = e.find(kPluralPlace);
  std::size_t start = 0, end = e.size();
  if (place != std::u16string::npos) {
    end = place;
    const std::size_t blank = place == 0 ? std::u16string::npos : e.rfind(u' ', place - 1);
    start = blank == std::u16string::npos ? 0 : blank + 1;
  } else if (!irregular.empty() && e.find_first_of(u"*#([{^") == std::u16string::npos) {
    // The irregular plural is the last word's: the participle or attribute before it
    // stays ("yorulmuş uşaqlar" the tired children).
    const std::size_t blank = e.rfind(u' ');
    if (blank != std::u16string::npos && blank + 1 < e.size()) start = blank + 1;
  }
  const std::u16string noun = e.substr(start, end - start);
  const std::size_t bracket = e.find(kBracketStart);
  const std::u16string tail = bracket == std::u16string::npos ? std::u16string() : e.substr(bracket);
  std::u16string out = e.substr(0, start) + pluralNoun(noun, irregular);
  if (place != std::u16string::npos) out += e.substr(place + kPluralPlace.size());
  if (!tail.empty() && out.find(u"^{") == std::u16string::npos) out += tail;
  return out;
}

}  // namespace

// The slot of the host of a visit before the guest word at slot i: a dative, adverbs
// between them ("bizə tez-tez qonaq gəlin"); 0 when there is none.
int hostOfVisit(const ClauseView& c, int i) {
  int host = i - 1;
  while (host >= 1 && !c.commaAfter(host) && c.codes(host) == k::kAdverbClass) --host;
  const std::string& codes = c.codes(host);
  if (host < 1 || c.commaAfter(host) || codes.size() < 6 || kit::lastCode(codes) != k::kCase003) return 0;
  return host;
}

bool guestVisits(ClauseView& c, int i) {
  const std::string verbStem = AzEnLowerCase(c.stem(i + 1));
  if (!lists::GuestWord.has(AzEnLowerCase(c.stem(i))) ||
      (!lists::ComeVerbStem.has(verbStem) && !lists::GoVerbStem.has(verbStem)))
    return true;
  // The guests ("qonaqlar gəldi") are who came.
  if (c.codes(i) != k::kNounClass) return false;
  const int host = hostOfVisit(c, i);
  if (host == 0) return false;
  const std::string& verb = c.codes(i + 1);
  const std::string_view person = verb.size() > 6 ? kit::lastCode(verb) : std::string_view();
  const bool ownPerson = !person.empty() && person != k::kPlural;
  const bool order = verb == k::kVerbClass || verb == k::kVerbWith008;
  bool subject = false;
  for (int s = 1; s < host; ++s) {
    const std::string& cs = c.codes(s);
    if ((classOf(cs) == k::kPronounClass || classOf(cs) == k::kNounClass) &&
        (cs.size() == 3 || kit::lastCode(cs) == k::kPlural))
      subject = true;
  }
  return ownPerson || order || subject || kit::lastCode(verb) == k::kPlural;
}

void hostIsVisited(ClauseView& c, int i) {
  if (!lists::GuestWord.has(AzEnLowerCase(c.stem(i)))) return;
  const int host = hostOfVisit(c, i);
  if (host == 0) return;
  const std::string cs = c.codes(host);
  c.setCodes(host, cs.substr(0, cs.size() - 3) + std::string(k::kCase074));
}

void polysemy(ClauseView& c) {
  vrn::TCommonTable& table = vrn::tblAzEnPolysemy;
  kit::walk(1, c.n() - 1, [&](int i) {
    // The keys are small letters; the first word of a sentence is not.
    if (!c.markIs(i, k::kPolysemyMark) ||
        !table.Locate(AzEnLowerCase(c.stem(i) + " " + c.stem(i + 1))) || !caseFitsPhrase(c, i, table.FieldValue(1)))
      return false;
    // An owned or plural noun before "ol" is the thing had ("qonaqlarımız olacaq").
    if (lists::BeVerbStem.has(AzEnLowerCase(c.stem(i + 1))) && kit::hasSuffixCodes(c.codes(i))) return false;
    if (!guestVisits(c, i)) return false;
    hostIsVisited(c, i);
    takePolysemyReading(c, i, table);
    return true;
  });
}

void modal101(ClauseView& c) {
  vrn::TCommonTable& azin = vrn::tblAzEnAzin;
  kit::walk(1, c.n(), [&](int i) {
    const std::string codes = c.codes(i);
    if (classOf(codes) != k::kCode101 || !azin.Locate("0" + codes.substr(1))) return false;
    const std::string past = c.pastForm(i);
    if (azin.FieldValue(2) == "P1" && !past.empty()) {
      c.setWord(i, past);
      c.setCodes(i, k::kCode101);
    }
    // The first word has no verb before it to mark.
    if (i > 1) c.setEn(i - 1, u" mdl " + c.en(i - 1));
    return true;
  });
}

void translationChoice(ClauseView& c) {
  vrn::TCommonTable& azin = vrn::tblAzEnAzin;
  for (int i = 1; i <= c.n(); ++i)
    if (kit::holds(c.codes(i), k::kCode953)) c.rewriteCodes(i, k::kCode953, k::kCode053);
  kit::walk(1, c.n(), [&](int i) {
    const std::string& codes = c.codes(i);
    if (codes.empty() || classOf(codes) == k::kVerbClass || c.word(i) == k::kPlaceholderWord ||
        !azin.Locate(codes))
      return false;
    const std::string replacement = azin.FieldValue(3);
    const std::string kind = azin.FieldValue(2);
    if (!replacement.empty()) c.setEn(i, WidenView(replacement));
    if (classOf(codes) == k::kNounClass && kind == kPluralRowKind)
      c.setEn(i, pluralAtPlace(c.en(i), c.arrays().presForms[i]));
    if (kind == "(s)") c.setEn(i, c.en(i) + u"(s)");
    if (kind == "'s") c.setEn(i, c.en(i) + u"'s");
    return true;
  });
}

void forwardJoin(ClauseView& c) {
  const bool changed = kit::walk(1, c.n() - 1, [&](int i) {
    const std::string w = c.word(i);
    // Whole words only: a word that is merely a part of an entry ("x", "mi") stays.
    if (lists::ForwardJoinLetter.has(w) || !lists::ForwardJoinWords.has(AzEnLowerCase(w)))
      return false;
    c.setWord(i + 1, w + " " + c.word(i + 1));
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    c.clear(i);
    return true;
  });
  if (changed) c.compact();
}

void polysemyAndTranslationChoice(ClauseView& c) {
  polysemy(c);
  modal101(c);
  translationChoice(c);
  forwardJoin(c);
}

}  // namespace azen::passes
