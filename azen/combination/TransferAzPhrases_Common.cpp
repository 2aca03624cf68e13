#include "azen/combination/TransferAzPhrases_Common.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <initializer_list>
#include <utility>

std::string_view azen::comb::firstCode(std::string_view c) { return c.substr(0, 3); }
std::string_view azen::comb::firstTwoCodes(std::string_view c) { return c.substr(0, 6); }
std::string_view azen::comb::lastCode(std::string_view c) { return c.size() <= 3 ? c : c.substr(c.size() - 3); }
std::string_view azen::comb::lastTwoCodes(std::string_view c) {
  return c.size() <= 6 ? c : c.substr(c.size() - 6);
}
std::string azen::comb::firstLastCode(std::string_view c) {
  return std::string(firstCode(c)) + std::string(lastCode(c));
}

bool azen::comb::has(std::string_view s, std::string_view needle) { return vrn::Pos(needle, s) > 0; }
bool azen::comb::has(std::u16string_view s, std::u16string_view needle) { return vrn::Pos(needle, s) > 0; }

bool azen::comb::inList(std::string_view item, std::string_view list) {
  // The same as searching " " + item + " ", without building it: the rules test
  // every word against several lists in every pass.
  if (item.empty()) return has(list, "  ");
  for (std::size_t p = list.find(item); p != std::string_view::npos; p = list.find(item, p + 1))
    if (p > 0 && list[p - 1] == ' ' && p + item.size() < list.size() && list[p + item.size()] == ' ')
      return true;
  return false;
}

void azen::comb::replaceIn(std::string& s, std::string_view from, std::string_view to) {
  s = vrn::ReplaceAll(s, from, to);
}
void azen::comb::replaceIn(std::u16string& s, std::u16string_view from, std::u16string_view to) {
  s = vrn::ReplaceAll(s, from, to);
}

namespace {

// A character of an English word, or of an unknown word's own letters.
bool isWordChar(char16_t ch) {
  return (ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z') || (ch >= u'0' && ch <= u'9') ||
         ch == u'\'' || ch >= 0x80;
}

}  // namespace

void azen::comb::replaceWholeWords(std::u16string& s, std::u16string_view from,
                                   std::u16string_view to) {
  if (from.empty()) return;
  std::u16string out;
  std::size_t done = 0;
  for (std::size_t p = s.find(from); p != std::u16string::npos; p = s.find(from, p + 1)) {
    if (p < done) continue;
    const std::size_t end = p + from.size();
    const bool startsWord = p == 0 || !isWordChar(s[p - 1]) || !isWordChar(from.front());
    const bool endsWord = end == s.size() || !isWordChar(s[end]) || !isWordChar(from.back());
    if (!startsWord || !endsWord) continue;
    out.append(s, done, p - done);
    out.append(to);
    done = end;
  }
  if (done == 0 && out.empty()) return;
  out.append(s, done, std::u16string::npos);
  s = std::move(out);
}

std::string azen::comb::withLastCode(std::string_view c, std::string_view code) {
  return std::string(c.substr(0, c.size() < 3 ? 0 : c.size() - 3)) + std::string(code);
}

std::string azen::comb::without037057(std::string_view c) {
  return vrn::ReplaceAll(vrn::ReplaceAll(c, codes::kCode037, ""), codes::kCode057, "");
}

std::string azen::comb::tail(std::string_view c, std::string_view code) {
  std::string hit;
  CodeInTail(c, code, hit);
  return hit;
}

char azen::comb::flagDigit(const std::string& flags, int n) { return vrn::checkedChar(flags, n); }
char azen::comb::slotFlagDigit(const CombRun& r, int k, int n) {
  return k > r.count() ? '\0' : flagDigit(r.a.flags[k], n);
}
void azen::comb::setFlagDigit(myarray& flags, int slot, int n, char digit) {
  vrn::checkedChar(flags.at(slot), n) = digit;
}

std::string azen::comb::word8(const CombRun& r, int k) { return NarrowView(r.a.words[k]); }
std::string azen::comb::lower8(const CombRun& r, int k) { return Cp1251LowerCase(word8(r, k)); }
bool azen::comb::wordInList(const CombRun& r, int k, std::string_view list) {
  return inList(word8(r, k), list);
}
bool azen::comb::isJoiningWord(const CombRun& r, int k) {
  return r.a.codes[k] == codes::kInsertedAnd && wordInList(r, k, words::kCoordWords2.view());
}
bool azen::comb::inXeber(std::string_view key) { return vrn::tblAzEnXeber.Locate(key); }
bool azen::comb::startsWithOneOf(const CombRun& r, int k, std::string_view letters) {
  const std::string w = word8(r, k);
  return !w.empty() && letters.find(w[0]) != std::string_view::npos;
}
std::u16string azen::comb::en(std::string_view ascii) { return std::u16string(ascii.begin(), ascii.end()); }

void azen::comb::emptySlot(CombRun& r, int k) { r.a.words.set(k, u""); }
void azen::comb::compact(CombRun& r) { compactWordArrays(r.a); }

namespace azen::comb {
namespace {
// a J b in clause order of the slots.
std::u16string ordered(const mywidearray& arr, int a, int b, std::u16string_view J) {
  const int first = a < b ? a : b;
  const int second = a < b ? b : a;
  return arr[first] + std::u16string(J) + arr[second];
}
}  // namespace
}  // namespace azen::comb

void azen::comb::join(CombRun& r, int a, int b, std::u16string_view J) {
  r.a.words.set(b, ordered(r.a.words, a, b, J));
  joinEnglish(r, a, b, J);
}

void azen::comb::joinEnglish(CombRun& r, int a, int b, std::u16string_view J) {
  r.a.en.set(b, ordered(r.a.en, a, b, J));
  emptySlot(r, a);
}

void azen::comb::join3(CombRun& r, int a, int b, int c, std::u16string_view J) {
  const std::u16string j(J);
  r.a.words.set(c, r.a.words[a] + j + r.a.words[b] + j + r.a.words[c]);
  r.a.en.set(c, r.a.en[a] + j + r.a.en[b] + j + r.a.en[c]);
  emptySlot(r, a);
  emptySlot(r, b);
}

namespace azen::comb {
namespace {
template <class Slots>
void swapSlots(Slots& arr, int k) {
  auto t = arr[k];
  arr.set(k, arr[k + 1]);
  arr.set(k + 1, std::move(t));
}
}  // namespace
}  // namespace azen::comb

void azen::comb::swapWithNext(CombRun& r, int k) {
  for (mywidearray* arr : {&r.a.words, &r.a.stems, &r.a.en}) swapSlots(*arr, k);
  for (myarray* arr : {&r.a.codes, &r.a.stemCodes, &r.a.presForms, &r.a.pastForms, &r.a.partForms,
                       &r.a.ingForms, &r.a.field11, &r.a.flags, &r.a.suffixCodes})
    swapSlots(*arr, k);
}

void azen::comb::tsbsonRecode(CombRun& r, int k, bool codesOnly) {
  const std::string f3 = vrn::tblAzEnTsbSon.FieldValue(3);
  r.a.codes.set(k, vrn::tblAzEnTsbSon.FieldValue(2) + f3);
  if (!codesOnly) r.a.suffixCodes.set(k, f3);
}

namespace {

// "from" of an ablative row and "with" of a -la row before the verb that governs the
// noun take that verb's own English for the case ("afraid of the dogs", "ask the
// teacher", "met my friend"). A vehicle with -la keeps its bare English: the clause
// synthesis makes it "by bus".
std::u16string caseWordsOfVerb(const azen::comb::CombRun& r, int k, std::u16string words) {
  struct CaseWord {
    std::u16string_view english;
    std::string_view mark;
  };
  static constexpr CaseWord kCaseWords[] = {{u"from", azen::kAblativeMark}, {u"with", azen::kWithMark}};
  for (const CaseWord& cw : kCaseWords) {
    const std::u16string_view e = cw.english;
    if (!words.starts_with(e) || (words.size() > e.size() && words[e.size()] != u' ')) continue;
    const std::string stem = " " + azen::AzEnLowerCase(azen::NarrowView(r.a.stems[k])) + " ";
    if (cw.mark == azen::kWithMark && azen::words::kVehicleNouns.view().find(stem) != std::string_view::npos)
      return {};
    const std::u16string rest = words.substr(e.size());
    const std::u16string own = azen::comb::verbCaseEnglish(r, k, cw.mark, e);
    return own.empty() ? vrn::Trim(rest) : own + rest;
  }
  return words;
}

}  // namespace

std::u16string azen::comb::verbCaseEnglish(const CombRun& r, int k, std::string_view mark,
                                           std::u16string_view fallback) {
  for (int j = k + 1; j <= r.count(); ++j) {
    if (r.a.punct[j - 1] == ",") break;
    if (firstCode(r.a.codes[j]) == codes::kVerbClass) return CaseComplementEnglish(r.a.field11[j], mark, fallback);
  }
  return std::u16string(fallback);
}

bool azen::comb::azinPrefix(CombRun& r, int k, std::u16string_view glue) {
  if (!vrn::tblAzEnAzin.Locate(r.a.codes[k])) return false;
  const std::u16string words =
      caseWordsBefore(r, k, AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1)));
  if (!words.empty()) r.a.en.set(k, words + std::u16string(glue) + r.a.en[k]);
  return true;
}

std::u16string azen::comb::caseWordsBefore(const CombRun& r, int k, std::u16string words) {
  constexpr std::u16string_view kThe = u"the";
  // A flag string too short for the digit (a slot no dictionary filled) has no mark.
  const std::string& flags = r.a.flags[k];
  const auto digit = static_cast<std::size_t>(codes::kArticleFlagDigit);
  const bool endsInThe = words.ends_with(kThe) && (words.size() == kThe.size() ||
                                                   words[words.size() - kThe.size() - 1] == u' ');
  // A name takes no article from its case ("in Germany", "Tom" as the object): its
  // English is a word with a capital ("I" or a lone letter is none).
  const std::u16string& en = r.a.en[k];
  // A name the user wrote with the letters of the language ("Ümid", "Zərnişan") counts.
  constexpr std::u16string_view kCapitals = u"ƏÜÖÇŞİĞ";
  constexpr std::u16string_view kSmall = u"əüöçşığ";
  const auto capital = [&](char16_t ch) { return (ch >= u'A' && ch <= u'Z') || kCapitals.find(ch) != kCapitals.npos; };
  const auto small = [&](char16_t ch) { return (ch >= u'a' && ch <= u'z') || kSmall.find(ch) != kSmall.npos; };
  const bool name = en.size() > 1 && capital(en[0]) && small(en[1]);
  const bool ownArticle = flags.size() >= digit && (flags[digit - 1] == codes::kOwnArticleDigit ||
                                                    flags[digit - 1] == codes::kKindArticleDigit);
  // A stuff used or added is no known one: "sabunla" with soap, "şəkərlə" with sugar.
  const bool massWith = flags.size() >= digit && flags[digit - 1] == codes::kMassNounDigit &&
                        r.a.codes[k] == std::string(codes::kNounClass) + std::string(codes::kWith050);
  words = caseWordsOfVerb(r, k, std::move(words));
  if (!(ownArticle || name || massWith) || !endsInThe) return words;
  words.resize(words.size() - kThe.size());
  while (!words.empty() && words.back() == u' ') words.pop_back();
  return words;
}

void azen::comb::removeCode(CombRun& r, int k, std::string_view code) {
  std::string c = r.a.codes[k];
  std::string s = r.a.suffixCodes[k];
  replaceIn(c, code, "");
  replaceIn(s, code, "");
  r.a.codes.set(k, c);
  r.a.suffixCodes.set(k, s);
}

void azen::comb::possessiveMarks(CombRun& r, int k) {
  const std::pair<std::string_view, std::u16string_view> marks[] = {
      {codes::kIgnored044, u"our "}, {codes::kIgnored098, u"your "}, {codes::kIgnored086, u"my "}};
  for (const auto& [code, mark] : marks)
    if (has(r.a.codes[k], code)) r.a.en.set(k, std::u16string(mark) + r.a.en[k]);
}

namespace azen::comb {
namespace {

bool sameStrippedLastCode(const CombRun& r, int x, int y) {
  return lastCode(StripCodes(r.a.codes[x])) == lastCode(StripCodes(r.a.codes[y]));
}

// b's code string is a's followed by exactly one more code.
bool extendsByOneCode(const std::string& a, const std::string& b) {
  return b.size() == a.size() + 3 && b.compare(0, a.size(), a) == 0;
}

bool both053SameLast(const CombRun& r, int x, int y) {
  const std::string& cx = r.a.codes[x];
  const std::string& cy = r.a.codes[y];
  return lastCode(cx) == lastCode(cy) && has(cx, codes::kCode053) && has(cy, codes::kCode053);
}

bool stepsBefore(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  const bool comma2 = a.punct[i - 2] == ",";
  const std::u16string comma = u", ";
  // S1: a comma list of like words.
  if (comma2) {
    const std::string k =
        " " + StripCodes(a.codes[i - 1]) + " " + StripCodes(a.codes[i - 2]) + " ";
    if (sameStrippedLastCode(r, i - 1, i - 2) || has(codes::kStrippedEqualPairs, k)) {
      if (a.codes[i - 2] != a.codes[i - 1]) possessiveMarks(r, i - 2);
      join(r, i - 2, i - 1, comma);
      return true;
    }
  }
  // S2: a comma list or a joined pair whose last member carries one more code.
  if (!wordInList(r, i - 2, words::kCoordWords2.view())) {
    if (comma2 && extendsByOneCode(a.codes[i - 2], a.codes[i - 1])) {
      join(r, i - 2, i - 1, comma);
      return true;
    }
  } else if (extendsByOneCode(a.codes[i - 3], a.codes[i - 1]) &&
             lastCode(a.codes[i - 1]) != codes::kGenitive) {
    join3(r, i - 3, i - 2, i - 1, u" ");
    return true;
  }
  // S3: a comma pair the code-pair table knows (the later word first).
  if (comma2 && vrn::tblAzEnTsbSon.Locate(a.codes[i - 1] + " " + a.codes[i - 2])) {
    join(r, i - 2, i - 1, comma);
    tsbsonRecode(r, i - 1, true);
    return true;
  }
  if (!wordInList(r, i - 2, words::kCoordWords3.view())) return false;
  // S4: two like words around a joining word.
  if (sameStrippedLastCode(r, i - 3, i - 1)) {
    if (a.codes[i - 3] != a.codes[i - 1]) possessiveMarks(r, i - 3);
    join3(r, i - 3, i - 2, i - 1, u" ");
    return true;
  }
  // S5: a joined pair the code-pair table knows (the earlier word first).
  if (vrn::tblAzEnTsbSon.Locate(a.codes[i - 3] + " " + a.codes[i - 1])) {
    join3(r, i - 3, i - 2, i - 1, u" ");
    tsbsonRecode(r, i - 1, true);
    return true;
  }
  return false;
}

bool stepsAfter(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  // S6: a comma pair of possessed words with the same case.
  if (a.punct[i] == "," && both053SameLast(r, i, i + 1)) {
    join(r, i + 1, i, u", ");
    a.punct.set(i, a.punct[i + 1]);
    return true;
  }
  // S7: the same around a joining word.
  if (wordInList(r, i + 1, words::kCoordWords3.view()) && both053SameLast(r, i, i + 2)) {
    const std::u16string w = a.words[i] + u" " + a.words[i + 1] + u" " + a.words[i + 2];
    const std::u16string e = a.en[i] + u" " + a.en[i + 1] + u" " + a.en[i + 2];
    a.words.set(i, w);
    a.en.set(i, e);
    emptySlot(r, i + 1);
    emptySlot(r, i + 2);
    a.punct.set(i, a.punct[i + 2]);
    return true;
  }
  return false;
}

}  // namespace
}  // namespace azen::comb

bool azen::comb::coordinationSteps(CombRun& r, int i) {
  if (i >= 2 && stepsBefore(r, i)) return true;
  return r.count() >= i + 1 && stepsAfter(r, i);
}

