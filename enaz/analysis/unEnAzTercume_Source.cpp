// Preparation of the English source text before it is cut into words, the restored
// currency signs of the translation, and bracketed passages translated on their own.
#include "enaz/analysis/unEnAzTercume.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <stdexcept>
#include <vector>

using namespace enaz;

namespace {

// Most rewrites find nothing in a sentence: the text is then left as it is.
void replaceAll(std::u16string& text, std::u16string_view from, std::u16string_view to) {
  if (from.empty() || text.find(from) == std::u16string::npos) return;
  text = vrn::ReplaceAll(text, from, to);
}

// `text` holds `word` in any mix of ASCII capitals and small letters.
bool holdsIgnoringCase(std::u16string_view text, std::u16string_view word) {
  const auto same = [](char16_t a, char16_t b) { return vrn::asciiLower(a) == vrn::asciiLower(b); };
  return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

// A phrase and what it becomes.
struct Rewrite {
  std::u16string_view from, to;
};

// Step 4: joined and split phrases.
constexpr Rewrite kPhrases[] = {
    {u" its a ", u" it is a "},         {u" its an ", u" it is an "},
    {u" its the ", u" it is the "},     {u" Its a ", u" It is a "},
    {u" Its an ", u" It is an "},       {u" Its the ", u" It is the "},
    {u" ITS A ", u" IT IS A "},         {u" ITS AN ", u" IT IS AN "},
    {u" ITS THE ", u" IT IS THE "},     {u" up to ", u" up_to "},
    {u" UP TO ", u" UP_TO "},           {u" cu m ", u" cu_m "},
    {u" CU M ", u" CU_M "},             {u" in, for example ", u" in for example "},
    {u", too ", u" too "},
    {u" cannot ", u" can not "},
    // "as long as" before a subject pronoun opens a clause (as long as you want), not
    // a comparison of length.
    {u" as long as I ", u" as_long_as I "},
    {u" As long as I ", u" As_long_as I "},
    {u" as long as you ", u" as_long_as you "},
    {u" As long as you ", u" As_long_as you "},
    {u" as long as he ", u" as_long_as he "},
    {u" As long as he ", u" As_long_as he "},
    {u" as long as she ", u" as_long_as she "},
    {u" As long as she ", u" As_long_as she "},
    {u" as long as it ", u" as_long_as it "},
    {u" As long as it ", u" As_long_as it "},
    {u" as long as we ", u" as_long_as we "},
    {u" As long as we ", u" As_long_as we "},
    {u" as long as they ", u" as_long_as they "},
    {u" As long as they ", u" As_long_as they "},
};

// Step 5: verb forms whose stem lost its final "e" get it back (lower case; the
// capitals are made from them).
constexpr Rewrite kStems[] = {
    {u"noted", u"noteed"},   {u"noting", u"noteing"}, {u"dining", u"dineing"},
    {u"dined", u"dineed"},   {u"hoping", u"hopeing"}, {u"hoped", u"hopeed"},
};
constexpr Rewrite kFoundStems[] = {{u"founding", u"found2ing"}, {u"founded", u"found2ed"}};

std::u16string upper(std::u16string_view s) {
  std::u16string u(s);
  for (char16_t& c : u)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - 32);
  return u;
}

std::u16string capitalised(std::u16string_view s) {
  std::u16string u(s);
  if (!u.empty() && u[0] >= u'a' && u[0] <= u'z') u[0] = static_cast<char16_t>(u[0] - 32);
  return u;
}

void restoreStems(std::u16string& text) {
  // Every form a row rewrites (small, capitalised, capitals) holds the row's word.
  for (const Rewrite& r : kStems) {
    if (!holdsIgnoringCase(text, r.from)) continue;
    for (std::u16string_view after : {u" ", u".", u","}) {
      replaceAll(text, u" " + std::u16string(r.from) + std::u16string(after),
                 u" " + std::u16string(r.to) + std::u16string(after));
      replaceAll(text, u" " + upper(r.from) + std::u16string(after),
                 u" " + upper(r.to) + std::u16string(after));
    }
  }
  for (const Rewrite& r : kFoundStems) {
    if (!holdsIgnoringCase(text, r.from)) continue;
    const std::u16string from(r.from), to(r.to);
    replaceAll(text, u" " + from + u" ", u" " + to + u" ");
    replaceAll(text, u" " + capitalised(from) + u" ", u" " + capitalised(to) + u" ");
    replaceAll(text, u" " + upper(from) + u" ", u" " + upper(to) + u" ");
    for (std::u16string_view after : {u".", u","}) {
      replaceAll(text, u" " + from + std::u16string(after), u" " + to + std::u16string(after));
      replaceAll(text, u" " + upper(from) + std::u16string(after),
                 u" " + upper(to) + std::u16string(after));
    }
  }
}

// Step 7: ordinal endings and currency signs; each replacement runs on the text with
// one more blank at its end.
constexpr Rewrite kSymbols[] = {
    {u"-th ", u"th "},          {u"-nd ", u"nd "},          {u"-rd ", u"rd "},
    {u"1st ", u"1th "},         {u"1-st ", u"1th "},        {u" $", u" $ "},
    {u" \u20AC", u" \u20AC "},  {u" \u20A4", u" \u20A4 "},  {u" \u20A3", u" \u20A3 "},
    {u" \u00A3", u" \u00A3 "},  {u"\u00B0C ", u" \u00B0C "}, {u" \u00A9", u" \u00A9 "},
    {u" \u20AC ", u" #euro "},  {u" \u20A4 ", u" #pound1 "}, {u" \u00A3 ", u" #pound2  "},
    {u" \u20A3 ", u" #pound3  "},
};

// Step 8: quotes and dashes.
constexpr Rewrite kQuotesAndDashes[] = {
    {u", \" ", u",\" "}, {u"''", u"\""},       {u"''", u"\""},       {u"`", u"'"},
    {u"\u2018", u"'"},   {u"\u2019", u"'"},    {u" - - ", u" -- "},  {u"\u2013", u" -- "},
    {u"\u2014", u" -- "}, {u"\u2015", u" -- "}, {u"\uE83A", u" -- "}, {u"  --  ", u" -- "},
};

bool isWideDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A run of "#" one longer than the longest in the text.
std::u16string markLongerThanAnyIn(std::u16string_view text) {
  std::size_t longest = 0;
  std::size_t run = 0;
  for (const char16_t c : text) {
    run = c == u'#' ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  return std::u16string(longest + 1, u'#');
}

// A currency stand-in ("#euro") with the sentence's mark in place of its "#".
std::u16string withSymbolMark(std::u16string_view standIn, std::u16string_view symbolMark) {
  std::u16string out(standIn);
  const std::size_t hash = out.find(u'#');
  if (hash != std::u16string::npos) out.replace(hash, 1, symbolMark);
  return out;
}

std::u16string asciiLowered(std::u16string_view s) {
  std::u16string l(s);
  for (char16_t& c : l) c = vrn::asciiLower(c);
  return l;
}

// The words of a text between its blanks, and back to a text with one blank each.
std::vector<std::u16string> wordsBetweenBlanks(const std::u16string& text) {
  std::vector<std::u16string> words;
  for (std::size_t at = 0; at <= text.size();) {
    const std::size_t end = std::min(text.find(u' ', at), text.size());
    if (end > at) words.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

std::u16string joinedByBlanks(const std::vector<std::u16string>& words) {
  std::u16string joined;
  for (const std::u16string& w : words) joined += (joined.empty() ? u"" : u" ") + w;
  return joined;
}

// A row of the contraction table as the search uses it: the form, the texts it is
// looked for as (with a blank before it for a whole word, and a blank or ", " after
// it), and its expansion.
struct Contraction {
  std::u16string form;
  std::array<std::u16string, 2> needles;
  std::u16string expansion;
  bool wholeWord = false;
};

// The contraction table's rows, read once per contents of the table: every sentence
// walks the whole table at least once.
const std::vector<Contraction>& contractions() {
  static std::vector<Contraction> rows;
  static std::uint64_t generation = 0;
  static bool read = false;
  if (read && generation == tblQisaltma.contentsGeneration()) return rows;
  rows.clear();
  for (int rec = 0; rec < tblQisaltma.RecordCount; ++rec) {
    Contraction c;
    c.form = AnsiToWide(tblQisaltma.Cell(0, rec));
    c.wholeWord = !tblQisaltma.Cell(2, rec).empty();
    const std::u16string lead = c.wholeWord ? u" " : u"";
    c.needles = {lead + c.form + u" ", lead + c.form + u", "};
    c.expansion = u" " + AnsiToWide(tblQisaltma.Cell(1, rec));
    rows.push_back(std::move(c));
  }
  generation = tblQisaltma.contentsGeneration();
  read = true;
  return rows;
}

// The 0-based place where the contraction matches `lowered`, or npos.
std::size_t contractionAt(std::u16string_view lowered, const Contraction& c) {
  if (c.form.empty()) return std::u16string_view::npos;
  const std::size_t lead = c.wholeWord ? 1 : 0;
  for (const std::u16string& needle : c.needles) {
    const std::size_t p = lowered.find(needle);
    if (p != std::u16string_view::npos) return p + lead;
  }
  return std::u16string_view::npos;
}

bool isAsciiUpper(char16_t c) { return c >= u'A' && c <= u'Z'; }
bool isAsciiLetter(char16_t c) { return isAsciiUpper(c) || (c >= u'a' && c <= u'z'); }

// The expansion written in the letter case of the form it replaces: "It's" gives
// "It is", "IT'S" gives "IT IS", so that the capital of a sentence stays.
std::u16string expansionInCaseOf(std::u16string_view written, const std::u16string& expansion) {
  std::u16string out = expansion;
  const auto firstLetter = std::find_if(written.begin(), written.end(), isAsciiLetter);
  if (firstLetter == written.end() || !isAsciiUpper(*firstLetter)) return out;
  const auto isLower = [](char16_t ch) { return ch >= u'a' && ch <= u'z'; };
  const bool allUpper = std::count_if(written.begin(), written.end(), isAsciiLetter) > 1 &&
                        std::none_of(written.begin(), written.end(), isLower);
  bool first = true;
  for (char16_t& ch : out) {
    if (!isAsciiLetter(ch)) continue;
    if (first || allUpper) ch = static_cast<char16_t>(vrn::asciiLower(ch) - u'a' + u'A');
    first = false;
    if (!allUpper) break;
  }
  return out;
}

// One walk of the contraction table: expands the first record that matches; false
// when none does.
bool expandFirstContraction(std::u16string& text) {
  const std::u16string lowered = asciiLowered(text);
  for (const Contraction& c : contractions()) {
    const std::size_t p = contractionAt(lowered, c);
    if (p == std::u16string_view::npos) continue;
    const std::u16string_view written = std::u16string_view(text).substr(p, c.form.size());
    text.replace(p, c.form.size(), expansionInCaseOf(written, c.expansion));
    replaceAll(text, u" had/would have ", u" would have ");
    replaceAll(text, u" HAD/WOULD HAVE ", u" WOULD HAVE ");
    return true;
  }
  return false;
}

}  // namespace

void enaz::NormalizeQuotes(std::u16string& text) {
  for (char16_t& c : text)
    if (c == 0x93 || c == 0x94 || c == 0xAB || c == 0xBB) c = u'"';
}

std::u16string enaz::SymbolMarkOf(std::u16string_view text) { return markLongerThanAnyIn(text); }

void enaz::PrepareSourceText(std::u16string& text, std::u16string_view symbolMark) {
  text = u" " + text + u" ";
  NormalizeQuotes(text);
  replaceAll(text, u"\u00AD", u"");
  replaceAll(text, u"\u00AC", u"");
  for (const Rewrite& r : kPhrases) replaceAll(text, r.from, r.to);
  restoreStems(text);
  replaceAll(text, u" gonna ", u" going to ");
  replaceAll(text, u" GONNA ", u" GOING TO ");
  for (char16_t d = u'0'; d <= u'9'; ++d)
    replaceAll(text, std::u16string(1, d) + u"bn ", std::u16string(1, d) + u" bn ");
  for (const Rewrite& r : kSymbols) {
    text += u' ';
    replaceAll(text, r.from, withSymbolMark(r.to, symbolMark));
  }
  for (const Rewrite& r : kQuotesAndDashes) replaceAll(text, r.from, r.to);
  text += u' ';
  replaceAll(text, u" mid-nineteen", u" middle of nineteen");
  text = vrn::Trim(text);
  PrepareCommas(text);
  ExpandContractions(text);
  ReadUnlessBeAsIfNot(text);
}

void enaz::ReadUnlessBeAsIfNot(std::u16string& text) {
  constexpr std::u16string_view kFormsOfBeHere[] = {u"am", u"is", u"are", u"was", u"were"};
  constexpr std::size_t kMostWordsBefore = 4;
  struct Word {
    std::size_t at, size;
  };
  std::vector<Word> words;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find(u' ', at), text.size());
    if (end > at) words.push_back({at, end - at});
    at = end + 1;
  }
  const auto lowered = [&](std::size_t w) { return asciiLowered(text.substr(words[w].at, words[w].size)); };
  // The edits in text order: "unless" that becomes "if", and the be after which "not" goes.
  struct Edit {
    std::size_t unless, be;
  };
  std::vector<Edit> edits;
  for (std::size_t u = 0; u < words.size(); ++u) {
    if (lowered(u) != u"unless") continue;
    for (std::size_t b = u + 1; b < words.size() && b <= u + kMostWordsBefore + 1; ++b) {
      const std::u16string word = lowered(b);
      if (std::find(std::begin(kFormsOfBeHere), std::end(kFormsOfBeHere), word) != std::end(kFormsOfBeHere)) {
        if (b + 1 >= words.size() || lowered(b + 1) != u"not") edits.push_back({u, b});
        break;
      }
      if (!std::all_of(word.begin(), word.end(), [](char16_t c) { return (c >= u'a' && c <= u'z') || c == u'\''; }))
        break;  // a comma or another mark ends the clause
    }
  }
  if (edits.empty()) return;
  std::u16string out;
  out.reserve(text.size() + 4 * edits.size());
  std::size_t from = 0;
  for (const Edit& e : edits) {
    const Word& unless = words[e.unless];
    const Word& be = words[e.be];
    out.append(text, from, unless.at - from);
    const bool capital = text[unless.at] == u'U';
    const bool allCapitals = capital && text[unless.at + 1] == u'N';
    out += allCapitals ? u"IF" : capital ? u"If" : u"if";
    out.append(text, unless.at + unless.size, be.at + be.size - (unless.at + unless.size));
    out += u" not";
    from = be.at + be.size;
  }
  out.append(text, from, std::u16string::npos);
  text = std::move(out);
}

void enaz::PrepareCommas(std::u16string& text) {
  guardedStage(u"SƏHV! (Simvolların dəyişdirilməsi)", [&] {
    for (char16_t& c : text)
      if (c == u'\u2019' || c == u'\u00B4') c = u'\'';
    // A blank after every comma inside the text that has none, unless a quote or a
    // digit follows it or a digit stands before it ("1,5"): one walk, since a blank
    // put in is no comma and changes the neighbours of no other comma's test.
    std::u16string out;
    out.reserve(text.size() + text.size() / 2);
    for (std::size_t i = 0; i < text.size(); ++i) {
      out += text[i];
      if (text[i] != u',' || i == 0 || i + 1 >= text.size()) continue;
      const char16_t next = text[i + 1];
      if (next == u' ' || next == u'"' || next == u'\'' || isWideDigit(next)) continue;
      if (isWideDigit(text[i - 1])) continue;
      out += u' ';
    }
    text = std::move(out);
  });
}

void enaz::ExpandContractions(std::u16string& text) {
  std::u16string work = text;
  const bool done = guardedStage(u"SƏHV! (Qısaltmaları tap)", [&] {
    for (int round = 0;; ++round) {
      if (round > kMaxContractionRounds)
        throw std::runtime_error("more than " + std::to_string(kMaxContractionRounds) +
                                 " contractions in one sentence");
      work = u" " + work + u" ";
      if (expandFirstContraction(work)) continue;
      work = vrn::Copy(work, 2, static_cast<long long>(work.size()) - 2);
      return;
    }
  });
  if (done) text = work;
}

namespace {

// A kept word's placeholder; the closing mark keeps "#1#" apart from "#11#".
std::u16string placeholderOf(const std::u16string& mark, std::size_t n) {
  return mark + vrn::utf8ToWide(std::to_string(n + 1)) + mark;
}


// Marks that end a word the same way in either form.
bool endsWord(char16_t c) {
  constexpr std::u16string_view kMarks = u" \t\r\n.,;:!?\"()[]{}";
  return kMarks.find(c) != std::u16string_view::npos;
}

// The engine's 8-bit form holds the character and gives it back unchanged: not a
// letter outside Windows-1251, and not a Windows-1251 character whose byte the form
// reads otherwise (Cyrillic, whose bytes are the form's Azerbaijani letters; "ё").
bool fitsEngineForm(char16_t c) {
  const std::string narrow = vrn::wideToCp1251(std::u16string_view(&c, 1));
  return !narrow.empty() && vrn::AzToWide(narrow) == std::u16string_view(&c, 1);
}

// A word of "#" and "@" alone reads as a mark of the engine: "#" of a word to remove,
// "@" of a word the searches pass over. So does one with no letter or digit that holds
// either of them, once the tokenizer has split its hyphens and quotes off ("@-",
// "'#'", "-@"): typed, it is the user's. A word of marks in apostrophes ("'%'") is
// no word to translate either: the quotes would go with the sign's reading.
bool isEngineMark(std::u16string_view word) {
  if (word.find_first_of(u"#@'") == std::u16string_view::npos) return false;
  return std::none_of(word.begin(), word.end(), [](char16_t c) {
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c >= 0x80;
  });
}

// Letters and then digits ("found2"), the form of a dictionary key that tells apart
// two words of one spelling: typed, it is no key.
bool isDictionaryKey(std::u16string_view word) {
  const std::size_t digits = word.find_first_of(u"0123456789");
  if (digits == 0 || digits == std::u16string_view::npos) return false;
  const auto letter = [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
  if (!std::all_of(word.begin(), word.begin() + static_cast<std::ptrdiff_t>(digits), letter)) return false;
  if (word.find_first_not_of(u"0123456789", digits) != std::u16string_view::npos) return false;
  int set = 0;
  return SozuLugetdeTap(WideToAnsi(word), set);
}

}  // namespace

enaz::KeptWords enaz::KeepWordsOutsideAnsi(std::u16string& text) {
  KeptWords kept;
  kept.mark = markLongerThanAnyIn(text);
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (endsWord(text[i])) {
      out += text[i++];
      continue;
    }
    std::size_t end = i;
    bool foreign = false;
    for (; end < text.size() && !endsWord(text[end]); ++end) foreign = foreign || !fitsEngineForm(text[end]);
    std::u16string_view word(text.data() + i, end - i);
    if (isEngineMark(word)) {
      out += placeholderOf(kept.mark, kept.words.size());
      kept.words.emplace_back(word);
    } else if (foreign || isDictionaryKey(word)) {
      // Apostrophes of a quotation around the word stay outside its placeholder, where
      // the tokenizer pairs them ("'αβγ books'").
      const std::size_t first = std::min(word.find_first_not_of(u'\''), word.size());
      const std::size_t last = word.find_last_not_of(u'\'') + 1;
      out += word.substr(0, first);
      out += placeholderOf(kept.mark, kept.words.size());
      kept.words.emplace_back(word.substr(first, last - first));
      out += word.substr(last);
    } else {
      out += word;
    }
    i = end;
  }
  text = std::move(out);
  return kept;
}

void enaz::RestoreKeptWords(std::u16string& text, const KeptWords& kept) {
  if (kept.words.empty() || kept.mark.empty()) return;
  // One walk over the text: at each place, the mark, a number of a kept word and the
  // mark again give way to that word; anything else stays.
  const std::u16string& mark = kept.mark;
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    std::size_t n = 0;
    std::size_t d = i + mark.size();
    if (text.compare(i, mark.size(), mark) == 0) {
      for (; d < text.size() && text[d] >= u'0' && text[d] <= u'9' && d - i - mark.size() < 9; ++d)
        n = n * 10 + static_cast<std::size_t>(text[d] - u'0');
    }
    const bool whole = d > i + mark.size() && text.compare(d, mark.size(), mark) == 0 && n >= 1 &&
                       n <= kept.words.size();
    if (!whole) {
      out += text[i++];
      continue;
    }
    out += kept.words[n - 1];
    i = d + mark.size();
  }
  text = std::move(out);
}

namespace {

constexpr std::u16string_view kQuestionAuxiliaries[] = {u"am",    u"is",     u"are",   u"was",  u"were",
                                                        u"do",    u"does",   u"did",   u"can",  u"could",
                                                        u"will",  u"would",  u"have",  u"has",  u"had",
                                                        u"shall", u"should", u"must",  u"may",  u"might"};
// The subject pronouns, "there" of "is there", "are there", and the pronouns of some,
// any, every and no person or thing ("Has anyone seen my keys", "Did somebody call",
// "Is everything ready"), which are the subject as "he" is.
constexpr std::u16string_view kSubjectPronouns[] = {
    u"i",         u"you",      u"he",         u"she",       u"it",       u"we",        u"they",
    u"there",     u"anyone",   u"anybody",    u"someone",   u"somebody", u"everyone",  u"everybody",
    u"nobody",    u"anything", u"something",  u"everything", u"nothing"};
// Of those, the pronouns of some, any, every and no person or thing.
constexpr std::u16string_view kIndefinitePronouns[] = {u"anyone",   u"anybody",   u"someone",    u"somebody",
                                                       u"everyone", u"everybody", u"nobody",     u"anything",
                                                       u"something", u"everything", u"nothing"};
constexpr std::u16string_view kFormsOfBe[] = {u"am", u"is", u"are", u"was", u"were"};
// Words that open a noun phrase of two words as the subject ("the film", "your brother").
constexpr std::u16string_view kDeterminers[] = {u"the", u"a",    u"an",    u"my",    u"your",
                                                u"his", u"her",  u"its",   u"our",   u"their",
                                                u"this", u"that", u"these", u"those"};
// Words that may follow the noun of such a subject; any other word there may be the noun
// itself after an adjective ("Is the big film good"), and the question stays as it is.
constexpr std::u16string_view kAfterSubject[] = {u"in",  u"at",   u"on",    u"from",  u"with",  u"for",
                                                 u"here", u"there", u"now", u"today", u"not",   u"very",
                                                 u"really", u"still", u"always", u"ever", u"never", u"too"};
// Of those, the ones that are a subject on their own before another determiner
// ("Is this your book": "this").
constexpr std::u16string_view kDemonstratives[] = {u"this", u"that", u"these", u"those"};

template <std::size_t N>
bool isOneOf(std::u16string_view word, const std::u16string_view (&list)[N]) {
  const std::u16string lowered = asciiLowered(word);
  return std::find(std::begin(list), std::end(list), lowered) != std::end(list);
}

bool isLetterWord(std::u16string_view word) {
  return !word.empty() && std::all_of(word.begin(), word.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
  });
}

bool endsInIng(std::u16string_view word) { return word.size() > 5 && asciiLowered(word).ends_with(u"ing"); }

// The blank-separated words of the question's first `count` words and where the rest
// begins (at its blank); fewer when the text has fewer words.
std::vector<std::u16string> leadingWords(const std::u16string& text, std::size_t count, std::size_t& restAt) {
  std::vector<std::u16string> words;
  std::size_t at = 0;
  restAt = 0;
  while (words.size() < count) {
    const std::size_t end = text.find(u' ', at);
    if (end == std::u16string::npos) break;
    words.push_back(text.substr(at, end - at));
    restAt = end;
    at = end + 1;
  }
  return words;
}

// The dictionary rows of a word of letters: whether one of its classes starts with
// `prefix`, and whether it is also a noun.
bool hasClass(const std::u16string& word, std::string_view prefix) {
  const std::string text = WideToAnsi(asciiLowered(word));
  int set = 0;
  if (!SozuLugetdeTap(text, set)) return false;
  const TEnAzDictionarySet& found = vrn::checkedAt(EnAzDictionarySets, set);
  return CedveldeKodVar(*found.MainCodes, 1, 2, prefix, found.Main->FieldValue(0));
}

// An adjective that is no noun and no verb: an attribute between a determiner and its
// noun ("the big dog", "your old friends"); "light", "clean", "French" stay out.
bool isAttributeOnly(const std::u16string& word) {
  return isLetterWord(word) && hasClass(word, codes::kAdjectiveClass) && !hasClass(word, codes::kNounClass) &&
         !hasClass(word, codes::kVerbClass);
}

// Auxiliaries whose subject a bare verb follows: "Does your sister like tea", "Can the
// children swim".
constexpr std::u16string_view kBareVerbAuxiliaries[] = {u"do",    u"does",   u"did",   u"can",   u"could",
                                                        u"will",  u"would",  u"shall", u"should", u"must",
                                                        u"may",   u"might"};

// Auxiliaries of the perfect, whose subject a participle follows: "Has your sister
// finished her work".
constexpr std::u16string_view kPerfectAuxiliaries[] = {u"have", u"has", u"had"};

// How many words after the auxiliary make the subject: a subject pronoun, a name, or a
// determiner with its noun and the adjectives before it; 0 when the question opens
// otherwise. A third word must follow the subject ("Are you?" alone stays as it is).
// The word after the noun tells where the subject ends: the last word, a determiner, a
// place or time adverb, an -ing form or "being", a verb after do or a modal, or a
// participle after have.
std::size_t subjectLength(const std::vector<std::u16string>& words, bool capitalised, bool lastIsWhole) {
  if (words.size() < 3) return 0;
  const std::u16string& first = words[1];
  // "Is anyone left", "Is anything left": "left" of what remains keeps the question's
  // order, where it is "qalıb" without a copula.
  if (isOneOf(first, kIndefinitePronouns) && isOneOf(words[0], kFormsOfBe) &&
      asciiLowered(words[2]).starts_with(u"left"))
    return 0;
  if (isOneOf(first, kSubjectPronouns)) return 1;
  if (isOneOf(first, kDeterminers)) {
    if (isOneOf(first, kDemonstratives) && isOneOf(words[2], kDeterminers)) return 1;
    std::size_t noun = 2;
    while (noun + 2 < words.size() && isAttributeOnly(words[noun]) && isLetterWord(words[noun + 1]) &&
           !isOneOf(words[noun + 1], kAfterSubject) && !isOneOf(words[noun + 1], kDeterminers))
      ++noun;
    if (words.size() < noun + 2 || isOneOf(words[noun], kDeterminers) || !isLetterWord(words[noun])) return 0;
    const std::u16string& after = words[noun + 1];
    const bool last = after.find(u' ') == std::u16string::npos && words.size() == noun + 2 && lastIsWhole;
    const bool verbAfter = isOneOf(words[0], kBareVerbAuxiliaries) && isLetterWord(after) &&
                           hasClass(after, codes::kVerb);
    const bool participleAfter = isOneOf(words[0], kPerfectAuxiliaries) && isLetterWord(after) &&
                                 (asciiLowered(after).ends_with(u"ed") || hasClass(after, codes::kParticiple2));
    if (last || isOneOf(after, kDeterminers) || isOneOf(after, kAfterSubject) || endsInIng(after) ||
        asciiLowered(after) == u"being" || verbAfter || participleAfter)
      return noun;
    return 0;
  }
  // An -ing form after "is" or "was" is the subject, with its object up to the
  // predicate: an adjective, a participle or an article ("Is swimming difficult",
  // "Was learning English hard for you", "Is smoking allowed here").
  constexpr std::u16string_view kSingularBe[] = {u"is", u"was"};
  if (isOneOf(words[0], kSingularBe) && isLetterWord(first) && endsInIng(first)) {
    constexpr std::u16string_view kArticles[] = {u"a", u"an", u"the"};
    for (std::size_t n = 2; n < words.size() && n <= 4; ++n) {
      if (!isLetterWord(words[n])) return 0;
      if (isAttributeOnly(words[n]) || isOneOf(words[n], kArticles) ||
          asciiLowered(words[n]).ends_with(u"ed"))
        return n - 1;
    }
    return 0;
  }
  // A name: a capital inside a sentence that is not written in capitals throughout.
  const bool upperNext = first.size() > 1 && isAsciiUpper(first[1]);
  if (capitalised && isLetterWord(first) && isAsciiUpper(first[0]) && !upperNext) return 1;
  return 0;
}

// "who" and "whom" keep their place: after the subject "kimi" would read as "like".
constexpr std::u16string_view kQuestionWords[] = {u"what", u"where", u"when", u"why", u"how", u"which"};
constexpr std::u16string_view kVerbParticles[] = {u"up", u"down", u"out", u"off", u"back", u"away", u"over"};

std::u16string withCapital(std::u16string word) {
  if (!word.empty() && word[0] >= u'a' && word[0] <= u'z') word[0] = static_cast<char16_t>(word[0] - u'a' + u'A');
  return word;
}

// How many words open a question as its question phrase: the question word, "how
// many" or "how much" with the noun after it, "what" or "which" with its noun ("which
// book"); 0 when the text opens otherwise.
std::size_t questionPhraseLength(const std::vector<std::u16string>& words) {
  if (words.empty() || !isOneOf(words[0], kQuestionWords)) return 0;
  if (words.size() > 2 && !isOneOf(words[1], kQuestionAuxiliaries)) {
    const std::u16string first = asciiLowered(words[0]), second = asciiLowered(words[1]);
    if (first == u"how" && (second == u"many" || second == u"much"))
      return isOneOf(words[2], kQuestionAuxiliaries) ? 2 : 3;
    if (first == u"what" || first == u"which") return 2;
  }
  return 1;
}

// Words that end a question of be without being its predicate: a place or time adverb
// ("What time is it now") or a preposition left at the end ("What is it about").
constexpr std::u16string_view kNoLastPredicate[] = {u"about", u"like", u"to", u"of", u"by", u"up",
                                                    u"down", u"out", u"off", u"yesterday", u"tomorrow"};

// Whether the word after the subject of be is the question's last word and can be its
// predicate: a participle of the passive or an adjective ("Where was the letter
// written", "Why was the man angry"), which goes before the question word as the
// predicate of the statement ("Məktub harada yazıldı", "Kişi niyə hirsli idi").
// The word is a past participle or an adjective by its shape or its dictionary rows:
// an "-ed" form, a participle of an irregular verb (`001922`) or a past that is also
// the participle (`001000010`: "made", "built"), or an adjective that is no noun
// ("angry"; "French" of "the French embassy" is a noun too).
bool isParticipleOrAdjective(const std::u16string& word) {
  const std::u16string lowered = asciiLowered(word);
  if (lowered.size() > 3 && lowered.ends_with(u"ed")) return true;
  const std::string text = WideToAnsi(lowered);
  int set = 0;
  if (!SozuLugetdeTap(text, set)) return false;
  const TEnAzDictionarySet& found = vrn::checkedAt(EnAzDictionarySets, set);
  const std::string entry = found.Main->FieldValue(0);
  vrn::TCommonTable& rows = *found.MainCodes;
  if (CedveldeKodVar(rows, 1, 2, codes::kParticiple2, entry) ||
      CedveldeKodVar(rows, 1, 2, codes::kPastParticiple, entry))
    return true;
  return CedveldeKodVar(rows, 1, 2, codes::kAdjectiveClass, entry) &&
         !CedveldeKodVar(rows, 1, 2, codes::kNounClass, entry);
}

bool isLastPredicateWord(const std::vector<std::u16string>& words, std::size_t at) {
  return at + 1 == words.size() && isLetterWord(words[at]) && !isOneOf(words[at], kAfterSubject) &&
         !isOneOf(words[at], kNoLastPredicate) && isParticipleOrAdjective(words[at]);
}

// A question that opens with a question phrase and an auxiliary takes the order of its
// statement, the question phrase right after the verb: "Where did you put my keys" ->
// "You did put where my keys", so that it stands before the verb in Azerbaijani ("Sən
// açarlarımı hara qoydun", "Sənin neçə kitabın var"). A form of be is moved only before
// an -ing form ("Where are you going") or before the last word, a participle or an
// adjective ("Where was the book written"); "Where is the book" keeps its order.
bool putQuestionWordAfterVerb(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t q = questionPhraseLength(words);
  if (q == 0 || words.size() < q + 3 || !isOneOf(words[q], kQuestionAuxiliaries)) return false;
  // A negated auxiliary keeps its "not" after it in the statement's order: "Why do not
  // you go" -> "You do not go why" ("Sən niyə getmirsən").
  std::u16string negation;
  if (asciiLowered(words[q + 1]) == u"not" && words.size() >= q + 4) {
    negation = words[q + 1];
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(q + 1));
  }
  const std::vector<std::u16string> fromAuxiliary(words.begin() + static_cast<std::ptrdiff_t>(q), words.end());
  const std::size_t subject = subjectLength(fromAuxiliary, true, true);
  std::size_t verb = q + 1 + subject;
  if (subject == 0 || verb >= words.size()) return false;
  const bool allCapitals = words[0].size() > 1 && isAsciiUpper(words[0][1]);
  // "How many horses are there in Sweden" -> "There are how many horses in Sweden": the
  // place of "there is" leads ("İsveçdə neçə at var").
  if (subject == 1 && isOneOf(words[q], kFormsOfBe) && asciiLowered(words[q + 1]) == u"there") {
    if (!negation.empty()) return false;
    std::u16string out = allCapitals ? words[q + 1] : withCapital(asciiLowered(words[q + 1]));
    out += u" " + (allCapitals ? words[q] : asciiLowered(words[q]));
    for (std::size_t i = 0; i < q; ++i)
      out += u" " + (i == 0 && !allCapitals ? asciiLowered(words[i]) : words[i]);
    for (std::size_t i = q + 2; i < words.size(); ++i) out += u" " + words[i];
    text = out;
    return true;
  }
  // "Why" asks about the whole predicate, which is then the statement's ("Why are you
  // here" -> "You are why here", "Sən niyə buradasan").
  const bool why = q == 1 && asciiLowered(words[0]) == u"why";
  if (isOneOf(words[q], kFormsOfBe) && !why && !asciiLowered(words[verb]).ends_with(u"ing") &&
      !isLastPredicateWord(words, verb))
    return false;
  if (asciiLowered(words[verb]) == u"not" && verb + 1 < words.size()) ++verb;
  // The particle of a phrasal verb stays with it ("What time do you get up").
  if (verb + 1 < words.size() && isOneOf(words[verb + 1], kVerbParticles)) ++verb;
  const bool allUpper = words[0].size() > 1 && isAsciiUpper(words[0][1]);
  std::u16string question = words[0];
  for (std::size_t i = 1; i < q; ++i) question += u" " + words[i];
  std::u16string auxiliary = words[q], first = words[q + 1];
  if (!allUpper) {
    question = asciiLowered(question.substr(0, words[0].size())) + question.substr(words[0].size());
    auxiliary = asciiLowered(auxiliary);
    first = withCapital(first);
  }
  std::u16string out = first;
  for (std::size_t i = q + 2; i < q + 1 + subject; ++i) out += u" " + words[i];
  out += u" " + auxiliary;
  if (!negation.empty()) out += u" " + negation;
  for (std::size_t i = q + 1 + subject; i <= verb; ++i) out += u" " + words[i];
  out += u" " + question;
  for (std::size_t i = verb + 1; i < words.size(); ++i) out += u" " + words[i];
  text = out;
  return true;
}

}  // namespace

namespace {

// The words read to find the subject of a yes/no question: the auxiliary, a determiner,
// two adjectives, the noun and the word after it.
constexpr std::size_t kSubjectWindow = 6;

// Puts the subject of a yes/no question before its auxiliary; where the auxiliary then
// ends in the text, or npos when the question keeps its order.
std::size_t putSubjectBeforePlainAuxiliary(std::u16string& text) {
  std::size_t restAt = 0;
  std::vector<std::u16string> words = leadingWords(text, kSubjectWindow, restAt);
  // Whether the words hold the whole text (the last of them runs to its end).
  bool lastIsWhole = false;
  if (words.size() < kSubjectWindow) {
    const std::size_t start = words.empty() ? 0 : restAt + 1;
    if (start < text.size()) words.push_back(text.substr(start));
    lastIsWhole = true;
  }
  if (words.size() < 3 || !isOneOf(words[0], kQuestionAuxiliaries)) return std::u16string::npos;
  std::u16string auxiliary = words[0];
  const bool capital = isAsciiUpper(auxiliary[0]);
  const bool allUpper = auxiliary.size() > 1 && isAsciiUpper(auxiliary[1]);
  const std::size_t length = subjectLength(words, capital && !allUpper, lastIsWhole);
  if (length == 0) return std::u16string::npos;
  std::u16string subject = words[1];
  for (std::size_t n = 2; n <= length; ++n) subject += u" " + words[n];
  const std::size_t subjectEnd = auxiliary.size() + 1 + subject.size();
  if (capital && !allUpper) {
    auxiliary[0] = vrn::asciiLower(auxiliary[0]);
    subject[0] = static_cast<char16_t>(vrn::asciiLower(subject[0]) - u'a' + u'A');
  }
  text = subject + u" " + auxiliary + text.substr(subjectEnd);
  return subject.size() + 1 + auxiliary.size();
}

}  // namespace

namespace {

// Where the question after a person called first begins ("Mom, can you help me",
// "Tom, where are you", "Dear Anar, are you ready"): past the comma after one or two
// words of letters; npos when the text opens otherwise.
std::size_t calledPersonEnd(const std::u16string& text) {
  const std::size_t comma = text.find(u',');
  if (comma == std::u16string::npos || comma == 0 || comma > 40) return std::u16string::npos;
  std::size_t words = 0;
  for (std::size_t at = 0; at < comma;) {
    const std::size_t end = std::min(text.find(u' ', at), comma);
    if (end > at) {
      if (!isLetterWord(std::u16string_view(text).substr(at, end - at))) return std::u16string::npos;
      ++words;
    }
    at = end + 1;
  }
  if (words == 0 || words > 2 || !isAsciiUpper(text[text.find_first_not_of(u' ')])) return std::u16string::npos;
  std::size_t rest = comma + 1;
  while (rest < text.size() && text[rest] == u' ') ++rest;
  return rest < text.size() ? rest : std::u16string::npos;
}

}  // namespace

namespace {

void putQuestionInStatementOrder(std::u16string& text) {
  if (putQuestionWordAfterVerb(text)) return;
  // An expanded contraction leaves a blank before the first word ("Can't" -> " Can not"):
  // the words are read past it, and it stays.
  const std::size_t lead = std::min(text.find_first_not_of(u' '), text.size());
  if (lead > 0) {
    std::u16string rest = text.substr(lead);
    putQuestionInStatementOrder(rest);
    text = text.substr(0, lead) + rest;
    return;
  }
  // A negated auxiliary keeps its "not" after it: "Can not you swim" -> "you can not swim".
  const std::size_t blank = text.find(u' ');
  constexpr std::u16string_view kNot = u" not";
  const bool negated = blank != std::u16string::npos && text.size() > blank + kNot.size() + 1 &&
                       asciiLowered(text.substr(blank, kNot.size())) == kNot &&
                       text[blank + kNot.size()] == u' ';
  if (!negated) {
    putSubjectBeforePlainAuxiliary(text);
    return;
  }
  std::u16string plain = text.substr(0, blank) + text.substr(blank + kNot.size());
  const std::size_t auxiliaryEnd = putSubjectBeforePlainAuxiliary(plain);
  if (auxiliaryEnd == std::u16string::npos) return;
  text = plain.substr(0, auxiliaryEnd) + text.substr(blank, kNot.size()) + plain.substr(auxiliaryEnd);
}

}  // namespace

void enaz::PutSubjectBeforeAuxiliary(std::u16string& text) {
  // The question after a person called first is read as if it opened the sentence; its
  // first word keeps a capital only where it had one (a name, "I").
  if (const std::size_t restAt = calledPersonEnd(text); restAt != std::u16string::npos) {
    std::u16string rest = text.substr(restAt);
    const bool lower = rest[0] >= u'a' && rest[0] <= u'z';
    if (lower) rest = withCapital(rest);
    const std::u16string before = rest;
    putQuestionInStatementOrder(rest);
    if (lower && rest != before) {
      const std::size_t end = std::min(rest.find(u' '), rest.size());
      const std::u16string first = rest.substr(0, end);
      const bool keep = first == u"I" || before.find(u" " + first) != std::u16string::npos;
      if (!keep) rest[0] = vrn::asciiLower(rest[0]);
    } else if (lower) {
      rest[0] = vrn::asciiLower(rest[0]);
    }
    text = text.substr(0, restAt) + rest;
    return;
  }
  putQuestionInStatementOrder(text);
}

namespace {

// Verbs and adjectives after which a clause may follow without "that": "I think he is
// right", "She said she was tired", "I am sure you will win".
constexpr std::u16string_view kClauseVerbs[] = {
    u"think",    u"thinks",   u"thought",  u"know",      u"knows",     u"knew",     u"hope",
    u"hopes",    u"hoped",    u"believe",  u"believes",  u"believed",  u"say",      u"says",
    u"said",     u"guess",    u"guessed",  u"suppose",   u"supposed",  u"feel",     u"feels",
    u"felt",     u"mean",     u"means",    u"meant",     u"bet",       u"realize",  u"realized",
    u"realise",  u"realised", u"understand", u"understood", u"remember", u"remembered", u"forget",
    u"forgot",   u"heard",    u"hear",     u"see",       u"saw",       u"found",    u"promise",
    u"promised", u"explained", u"agree",   u"agreed",    u"admit",     u"admitted", u"doubt",
    u"noticed",  u"learned",  u"learnt",   u"decided",   u"sure",      u"afraid",   u"glad",
    u"happy",    u"sorry",    u"certain",  u"aware",     u"proud",     u"surprised", u"worried"};
// Of those, the verbs of telling whose person comes first: "He told me he was tired".
constexpr std::u16string_view kTellingVerbs[] = {u"tell",    u"tells",   u"told",     u"show",
                                                 u"shows",   u"showed",  u"promise",  u"promised",
                                                 u"remind",  u"reminded", u"warn",    u"warned",
                                                 u"assure",  u"assured", u"teach",    u"taught"};
constexpr std::u16string_view kObjectPronouns[] = {u"me", u"him", u"her", u"us", u"them", u"you"};
// Of the words of kClauseVerbs, the adjectives, which take no object.
constexpr std::u16string_view kClauseAdjectives[] = {u"sure",  u"afraid", u"glad",  u"happy",     u"sorry",
                                                     u"certain", u"aware", u"proud", u"surprised", u"worried"};
// Subject pronouns that are never an object: a clause follows them.
constexpr std::u16string_view kOnlySubjects[] = {u"i", u"he", u"she", u"we", u"they", u"there"};
// "you" and "it" are objects too: only an auxiliary or be after them opens a clause.
constexpr std::u16string_view kSubjectOrObject[] = {u"you", u"it"};
constexpr std::u16string_view kNounDeterminers[] = {u"the", u"my", u"your", u"his", u"her",
                                                    u"our", u"their", u"this", u"these", u"those"};

// A word of letters only with no mark after it (a comma ends the verb's phrase).
bool isPlainWord(std::u16string_view word) { return isLetterWord(word); }

}  // namespace

namespace {

constexpr std::u16string_view kMonths[] = {u"January", u"February", u"March",     u"April",   u"May",      u"June",
                                           u"July",    u"August",   u"September", u"October", u"November", u"December"};

bool isMonth(std::u16string_view word) {
  return std::find(std::begin(kMonths), std::end(kMonths), word) != std::end(kMonths);
}

// The digits of a day written as an ordinal ("5th", "21st", "3rd", "2nd"), or empty.
std::u16string dayOfOrdinal(std::u16string_view word) {
  const std::size_t digits = std::min(word.find_first_not_of(u"0123456789"), word.size());
  if (digits == 0 || digits > 2 || word.size() != digits + 2) return {};
  const std::u16string ending = asciiLowered(word.substr(digits));
  if (ending != u"st" && ending != u"nd" && ending != u"rd" && ending != u"th") return {};
  return std::u16string(word.substr(0, digits));
}

}  // namespace

void enaz::WriteDatesMonthFirst(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  bool changed = false;
  std::vector<std::u16string> out;
  out.reserve(words.size());
  for (std::size_t i = 0; i < words.size(); ++i) {
    // "the 5th of May", "5th of May", "the 5th May": "May 5"; the month keeps what
    // follows it.
    const bool article = asciiLowered(words[i]) == u"the" && i + 3 < words.size();
    const std::size_t day = article ? i + 1 : i;
    const std::u16string digits = dayOfOrdinal(words[day]);
    // "the 5th May" as well, without "of".
    const std::size_t of = day + 1 < words.size() && words[day + 1] == u"of" ? 1 : 0;
    if (!digits.empty() && day + 1 + of < words.size()) {
      const std::u16string& month = words[day + 1 + of];
      const std::size_t letters = std::min(month.find_first_not_of(
                                               u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                                           month.size());
      if (isMonth(std::u16string_view(month).substr(0, letters))) {
        out.push_back(month.substr(0, letters));
        out.push_back(digits + month.substr(letters));
        i = day + 1 + of;
        changed = true;
        continue;
      }
    }
    // "May 5th": "May 5".
    if (i > 0 && isMonth(words[i - 1])) {
      const std::size_t end = std::min(words[i].find_first_of(u",;:"), words[i].size());
      const std::u16string ordinal = dayOfOrdinal(std::u16string_view(words[i]).substr(0, end));
      if (!ordinal.empty()) {
        out.push_back(ordinal + words[i].substr(end));
        changed = true;
        continue;
      }
    }
    out.push_back(words[i]);
  }
  if (!changed) return;
  text = joinedByBlanks(out);
}

namespace {

bool isNounOfQuotedName(std::u16string_view word) { return enaz::IsNounOfQuotedName(enaz::WideToAnsi(word)); }

// The length of `word` without the marks that may close a sentence or a clause after it.
std::size_t withoutTrailingMarks(std::u16string_view word) {
  std::size_t end = word.size();
  while (end > 0 && std::u16string_view(u".,;:?!").find(word[end - 1]) != std::u16string_view::npos) --end;
  return end;
}

// The most words a quoted name may hold to be moved before its noun.
constexpr std::size_t kLongestQuotedName = 12;

}  // namespace

void enaz::PutQuotedNameBeforeItsNoun(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  bool changed = false;
  for (std::size_t i = 0; i + 1 < words.size(); ++i) {
    if (!isNounOfQuotedName(words[i]) || words[i + 1].size() < 2 || words[i + 1].front() != u'"') continue;
    // The word that closes the quotation, with nothing but closing marks after its quote.
    std::size_t close = words.size();
    for (std::size_t j = i + 1; j < words.size() && j <= i + kLongestQuotedName; ++j) {
      const std::u16string_view w = words[j];
      const std::size_t end = withoutTrailingMarks(w);
      const std::size_t opening = j == i + 1 ? 1 : 0;  // the first word's opening quote
      if (end > opening && w[end - 1] == u'"') {
        close = j;
        break;
      }
      if (w.find(u'"', opening) != std::u16string_view::npos) break;  // a quote inside: no name
    }
    if (close == words.size()) continue;
    std::u16string& last = words[close];
    const std::size_t end = withoutTrailingMarks(last);
    const std::u16string after = last.substr(end);
    last.erase(end);
    std::vector<std::u16string> moved(words.begin() + static_cast<std::ptrdiff_t>(i) + 1,
                                      words.begin() + static_cast<std::ptrdiff_t>(close) + 1);
    moved.push_back(words[i] + after);
    std::copy(moved.begin(), moved.end(), words.begin() + static_cast<std::ptrdiff_t>(i));
    i = close;
    changed = true;
  }
  if (changed) text = joinedByBlanks(words);
}

namespace {

// The noun that says what a title is when the verb before it tells: what one reads is a
// work ("opus": əsər), what one watches a film, what one sings, hears or listens to a
// song. What one sees may be a play or a picture, and what one writes a word or two
// ("She wrote \"Hi\" on the card"): they take no noun.
struct VerbOfATitle {
  std::u16string_view verb;
  std::u16string_view noun;
};
constexpr VerbOfATitle kVerbsOfTitles[] = {
    {u"read", u"opus"},     {u"reads", u"opus"},    {u"reading", u"opus"},
    {u"watch", u"film"},    {u"watches", u"film"},  {u"watched", u"film"},  {u"watching", u"film"},
    {u"sing", u"song"},     {u"sings", u"song"},    {u"sang", u"song"},
    {u"sung", u"song"},     {u"singing", u"song"},  {u"hear", u"song"},     {u"hears", u"song"},
    {u"heard", u"song"},    {u"hearing", u"song"},  {u"listen", u"song"},   {u"listens", u"song"},
    {u"listened", u"song"}, {u"listening", u"song"}};

std::u16string_view nounOfTitleAfter(std::u16string_view verb) {
  const std::u16string lowered = asciiLowered(verb);
  for (const VerbOfATitle& v : kVerbsOfTitles)
    if (v.verb == lowered) return v.noun;
  return {};
}

// The index of the word that closes the double-quoted passage opening at `open`, or
// npos: it ends in a quote with nothing but closing marks after it; a quote inside, or
// a question or exclamation mark before the closing quote (speech), makes it none.
std::size_t closingOfTitle(const std::vector<std::u16string>& words, std::size_t open) {
  for (std::size_t j = open; j < words.size() && j < open + kLongestQuotedName; ++j) {
    const std::u16string_view w = words[j];
    const std::size_t end = withoutTrailingMarks(w);
    const std::size_t from = j == open ? 1 : 0;
    if (end > from && w[end - 1] == u'"') {
      if (end >= 2 && (w[end - 2] == u'?' || w[end - 2] == u'!' || w[end - 2] == u',')) return std::u16string_view::npos;
      return end - 1 > from ? j : std::u16string_view::npos;
    }
    if (w.find(u'"', from) != std::u16string_view::npos) return std::u16string_view::npos;
  }
  return std::u16string_view::npos;
}

}  // namespace

void enaz::NameTheKindOfAQuotedTitle(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  std::vector<std::u16string> out;
  out.reserve(words.size() + 4);
  bool changed = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    out.push_back(words[i]);
    const std::u16string_view noun = nounOfTitleAfter(words[i]);
    if (noun.empty()) continue;
    std::size_t open = i + 1;
    if (open < words.size() && asciiLowered(words[open]) == u"to") {
      out.push_back(words[open]);
      ++i;
      ++open;
    }
    if (open >= words.size()) continue;
    const std::u16string& first = words[open];
    if (first.size() < 3 || first[0] != u'"' || first[1] < u'A' || first[1] > u'Z') continue;
    if (closingOfTitle(words, open) == std::u16string_view::npos) continue;
    out.emplace_back(u"the");
    out.emplace_back(noun);
    changed = true;
  }
  if (changed) text = joinedByBlanks(out);
}

void enaz::ReadWhatKindOfAsWhat(std::u16string& text) {
  static constexpr std::u16string_view kKinds[] = {u"kind", u"kinds", u"sort", u"sorts", u"type", u"types"};
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  std::vector<std::u16string> out;
  out.reserve(words.size());
  bool changed = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    out.push_back(words[i]);
    const std::u16string lowered = asciiLowered(words[i]);
    if ((lowered != u"what" && lowered != u"which") || i + 3 >= words.size()) continue;
    const std::u16string kind = asciiLowered(words[i + 1]);
    if (std::find(std::begin(kKinds), std::end(kKinds), kind) == std::end(kKinds) ||
        asciiLowered(words[i + 2]) != u"of")
      continue;
    // The noun after "of" must be a word of its own, not a mark.
    if (words[i + 3].empty() || vrn::asciiLower(words[i + 3][0]) < u'a' || vrn::asciiLower(words[i + 3][0]) > u'z') continue;
    i += 2;
    changed = true;
  }
  if (changed) text = joinedByBlanks(out);
}

void enaz::ReadWhatIsItLikeAsHow(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  if (words.size() < 4 || asciiLowered(words[0]) != u"what") return;
  static constexpr std::u16string_view kAuxiliaries[] = {u"is", u"was", u"are", u"were", u"will", u"would"};
  if (std::find(std::begin(kAuxiliaries), std::end(kAuxiliaries), asciiLowered(words[1])) == std::end(kAuxiliaries))
    return;
  // "like" last, or before words of time or place only ("like tomorrow", "like there").
  static constexpr std::u16string_view kAfterLike[] = {u"today", u"tomorrow", u"yesterday", u"now",
                                                       u"there", u"here", u"then", u"outside"};
  std::size_t like = words.size();
  for (std::size_t k = words.size(); k-- > 3;) {
    const std::u16string_view w(words[k].data(), withoutTrailingMarks(words[k]));
    if (asciiLowered(w) == u"like") {
      like = k;
      break;
    }
    if (std::find(std::begin(kAfterLike), std::end(kAfterLike), asciiLowered(w)) == std::end(kAfterLike)) return;
  }
  if (like == words.size()) return;
  const bool future = asciiLowered(words[1]) == u"will" || asciiLowered(words[1]) == u"would";
  if (future != (asciiLowered(words[like - 1]) == u"be")) return;
  // The mark after "like" stays, on the word before it.
  words[like - 1] += words[like].substr(withoutTrailingMarks(words[like]));
  words.erase(words.begin() + static_cast<std::ptrdiff_t>(like));
  words[0] = words[0][0] == u'W' ? u"How" : u"how";
  text = joinedByBlanks(words);
}

void enaz::ReadAboutToAsGoingTo(std::u16string& text) {
  static constexpr std::u16string_view kPresentBe[] = {u"am", u"is", u"are", u"i'm", u"he's", u"she's",
                                                        u"it's", u"we're", u"you're", u"they're"};
  static constexpr std::u16string_view kClauseJoints[] = {u"and", u"but", u"when", u"because", u"so", u"if", u"or"};
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  std::vector<std::u16string> out;
  out.reserve(words.size() + 2);
  bool changed = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    out.push_back(words[i]);
    const std::u16string lowered = asciiLowered(words[i]);
    const bool present = std::find(std::begin(kPresentBe), std::end(kPresentBe), lowered) != std::end(kPresentBe);
    if (!present && lowered != u"was" && lowered != u"were") continue;
    std::size_t about = i + 1;
    if (about < words.size() && asciiLowered(words[about]) == u"not") out.push_back(words[about++]);
    if (about + 2 >= words.size() || asciiLowered(words[about]) != u"about" ||
        asciiLowered(words[about + 1]) != u"to" || withoutTrailingMarks(words[about + 1]) != 2) {
      i = about - 1;
      continue;
    }
    out.emplace_back(u"going");
    out.emplace_back(u"to");
    changed = true;
    // The verb and what follows it up to a mark or a joint of clauses; in the present
    // the moment is now.
    std::size_t k = about + 2;
    for (; k < words.size(); ++k) {
      if (k > about + 2 && std::find(std::begin(kClauseJoints), std::end(kClauseJoints), asciiLowered(words[k])) !=
                               std::end(kClauseJoints))
        break;
      const std::size_t end = withoutTrailingMarks(words[k]);
      if (end == words[k].size()) {
        out.push_back(words[k]);
        continue;
      }
      if (present) {
        out.push_back(words[k].substr(0, end));
        out.push_back(u"now" + words[k].substr(end));
      } else {
        out.push_back(words[k]);
      }
      ++k;
      break;
    }
    if (present && (k == words.size() || withoutTrailingMarks(out.back()) == out.back().size()) &&
        asciiLowered(out.back()).rfind(u"now", 0) != 0)
      out.emplace_back(u"now");
    i = k - 1;
  }
  if (changed) text = joinedByBlanks(out);
}

void enaz::ReadAsBeforeAContinuousAsWhile(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  bool changed = false;
  for (std::size_t i = 0; i + 3 < words.size(); ++i) {
    if (asciiLowered(words[i]) != u"as") continue;
    // "as ... as" compares; "such as", "so as" are no clause of time.
    if (i > 0 && (asciiLowered(words[i - 1]) == u"such" || asciiLowered(words[i - 1]) == u"so")) continue;
    // A subject of one to three words, none closing with a mark, then was or were and
    // an "-ing" form.
    for (std::size_t be = i + 2; be <= i + 4 && be + 1 < words.size(); ++be) {
      if (withoutTrailingMarks(words[be - 1]) != words[be - 1].size()) break;
      const std::u16string lowered = asciiLowered(words[be]);
      if (lowered != u"was" && lowered != u"were") continue;
      const std::u16string_view ing(words[be + 1].data(), withoutTrailingMarks(words[be + 1]));
      if (ing.size() > 4 && ing.ends_with(u"ing")) {
        words[i] = words[i][0] == u'A' ? u"While" : u"while";
        changed = true;
      }
      break;
    }
  }
  if (changed) text = joinedByBlanks(words);
}

namespace {

// Words after "been" that make it a state where one is: a place ("here", "at home").
constexpr std::u16string_view kPlaceAfterBeen[] = {u"here", u"there", u"at", u"in", u"home", u"away", u"abroad"};

// The form of be of the present for the subject word before "have been".
std::u16string presentBeAfter(std::u16string_view subject) {
  const std::u16string lowered = asciiLowered(subject);
  return lowered == u"i" ? u"am" : u"are";
}

}  // namespace

void enaz::ReadPerfectOfBeSinceAsPresent(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  std::size_t since = words.size();
  for (std::size_t i = 0; i < words.size(); ++i)
    if (asciiLowered(words[i]) == u"since") since = i;
  if (since == words.size()) return;
  bool changed = false;
  for (std::size_t j = 1; j + 1 < since; ++j) {
    if (asciiLowered(words[j]) != u"been") continue;
    const std::u16string& next = words[j + 1];
    if (!isLetterWord(next) || endsInIng(next)) continue;
    if (!isOneOf(next, kPlaceAfterBeen) && !isAttributeOnly(next)) continue;
    std::u16string& before = words[j - 1];
    const std::u16string lowered = asciiLowered(before);
    // "He has been", "He's been" -> "He is"; "I have been", "I've been" -> "I am".
    // The contraction "'s" was read as "is" before: "He is been" keeps "is".
    if (lowered == u"has" || lowered == u"is") {
      before = u"is";
    } else if (lowered == u"have") {
      before = presentBeAfter(j >= 2 ? std::u16string_view(words[j - 2]) : std::u16string_view());
    } else if (lowered.size() > 2 && (lowered.ends_with(u"'s") || lowered.ends_with(u"\u2019s"))) {
      before = before.substr(0, before.size() - 2) + u" is";
    } else if (lowered.size() > 3 && (lowered.ends_with(u"'ve") || lowered.ends_with(u"\u2019ve"))) {
      const std::u16string subject = before.substr(0, before.size() - 3);
      before = subject + u" " + presentBeAfter(subject);
    } else {
      continue;
    }
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(j));
    --since;
    changed = true;
  }
  if (!changed) return;
  text = joinedByBlanks(words);
}

void enaz::InsertImpliedThat(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  bool changed = false;
  std::vector<std::u16string> out;
  out.reserve(words.size() + 2);
  for (std::size_t i = 0; i < words.size(); ++i) {
    out.push_back(words[i]);
    if (!isPlainWord(words[i])) continue;
    std::size_t j = i + 1;
    if (isOneOf(words[i], kTellingVerbs) && j < words.size() && isOneOf(words[j], kObjectPronouns)) {
      out.push_back(words[j]);
      i = j;
      ++j;
    } else if (!isOneOf(words[i], kClauseVerbs)) {
      continue;
    } else if (i > 0 && asciiLowered(words[i - 1]) == u"you" && asciiLowered(words[i]) == u"know") {
      continue;  // "you know" is a phrase of its own ("bilirsən")
    }
    if (j + 1 >= words.size() || !isPlainWord(words[j])) continue;
    const std::u16string& next = words[j + 1];
    bool clause = false;
    if (isOneOf(words[j], kOnlySubjects)) {
      clause = isLetterWord(next) || next.find_first_of(u".!?,") == next.size() - 1;
    } else if (isOneOf(words[j], kSubjectOrObject)) {
      // After an adjective ("sure", "glad") "you" and "it" are no object: any verb opens
      // the clause ("Make sure you lock the door", "I am glad you came").
      clause = isOneOf(next, kQuestionAuxiliaries) || (isOneOf(words[i], kClauseAdjectives) && isLetterWord(next) &&
                                                    asciiLowered(next) != u"know");
    } else if (isOneOf(words[j], kNounDeterminers) && j + 2 < words.size()) {
      clause = isPlainWord(next) && isOneOf(words[j + 2], kQuestionAuxiliaries);
    } else if (isAsciiUpper(words[j][0]) && words[j].size() > 1 && !isAsciiUpper(words[j][1])) {
      clause = isOneOf(next, kQuestionAuxiliaries);  // a name: "I think Tom is right"
    }
    if (!clause) continue;
    out.push_back(u"that");
    changed = true;
  }
  if (!changed) return;
  text = joinedByBlanks(out);
}

namespace {

// Determiners of a noun that a relative clause without a pronoun may follow ("the
// water you drank").
constexpr std::u16string_view kRelativeDeterminers[] = {
    u"the", u"a", u"an", u"this", u"that", u"these", u"those", u"my", u"your", u"his",
    u"her", u"our", u"their", u"every", u"any", u"some", u"no"};
// Subject pronouns that open such a clause ("it" is an object as often).
constexpr std::u16string_view kRelativeSubjects[] = {u"i", u"you", u"he", u"she", u"we", u"they"};
// Prepositions that open a phrase put first ("In the morning we went"): no noun of
// theirs takes a relative clause without a pronoun there.
constexpr std::u16string_view kFrontPrepositions[] = {
    u"in", u"on", u"at", u"during", u"after", u"before", u"for", u"by", u"from",
    u"with", u"under", u"since", u"until", u"of", u"to", u"into", u"through"};
// Relative pronouns: a clause after one has its pronoun already ("the book which you
// gave me").
constexpr std::u16string_view kRelativePronouns[] = {u"which", u"who", u"whom", u"whose", u"where", u"when"};
// Words that never begin the verb of such a clause.
constexpr std::u16string_view kNoClauseVerb[] = {u"and", u"or", u"but", u"if", u"when", u"because",
                                                u"so", u"that", u"who", u"which", u"to", u"too",
                                                u"not", u"also", u"both", u"before", u"after",
                                                u"until", u"till", u"while", u"since", u"unless",
                                                u"though", u"although", u"once", u"whether",
                                                u"nor", u"than", u"as", u"then", u"yet", u"without"};
// Verbs and be after which a noun phrase first in the sentence is a subject with its
// relative clause before them ("The book I read was good").
constexpr std::u16string_view kLaterFinite[] = {u"am",   u"is",   u"are",   u"was",  u"were",
                                                u"will", u"can",  u"could", u"must", u"should",
                                                u"has",  u"have", u"had",   u"would", u"may",
                                                u"do",   u"does", u"did",   u"might", u"shall"};
// Nouns of time that open a sentence as its adverb, the clause after them its main
// clause ("The next day we went home", "That night they stayed").
constexpr std::u16string_view kTimeNouns[] = {u"day",    u"days",    u"morning", u"evening", u"night",
                                              u"week",   u"weeks",   u"month",   u"months",  u"year",
                                              u"years",  u"weekend", u"afternoon", u"summer", u"winter",
                                              u"spring", u"autumn",  u"time",    u"moment",  u"minute",
                                              u"hour",   u"second"};

}  // namespace

namespace {

// Possessive determiners of a noun that is the subject of such a clause ("the cake my
// mother made").
constexpr std::u16string_view kPossessiveDeterminers[] = {u"my", u"your", u"his", u"her", u"our", u"their"};
// Pronouns that a relative clause without its pronoun follows with no determiner
// ("Everything you said is true").
constexpr std::u16string_view kIndefiniteHeads[] = {u"everything", u"something", u"anything", u"nothing",
                                                    u"everyone",   u"someone",   u"anyone",   u"everybody",
                                                    u"somebody",   u"anybody"};

std::u16string_view withoutStop(std::u16string_view word) {
  while (!word.empty() && std::u16string_view(u".!?,").find(word.back()) != std::u16string_view::npos)
    word.remove_suffix(1);
  return word;
}

// A verb that is no noun: a headword of the verb class alone ("came", "sent"), or a
// regular past of such a verb ("played", "cooked", "tried", "stopped").
bool isVerbOnly(std::u16string_view word) {
  if (!isLetterWord(word)) return false;
  const std::u16string w = asciiLowered(word);
  const auto verbNoNoun = [](const std::u16string& x) {
    return hasClass(x, codes::kVerbClass) && !hasClass(x, codes::kNounClass);
  };
  if (verbNoNoun(w)) return true;
  if (w.size() < 5 || !w.ends_with(u"ed")) return false;
  const std::u16string stem = w.substr(0, w.size() - 2);
  const auto isVerb = [](const std::u16string& x) { return hasClass(x, codes::kVerbClass); };
  if (isVerb(stem) || isVerb(w.substr(0, w.size() - 1))) return true;
  if (stem.ends_with(u"i") && isVerb(stem.substr(0, stem.size() - 1) + u"y")) return true;
  return stem.size() > 2 && stem[stem.size() - 1] == stem[stem.size() - 2] && isVerb(stem.substr(0, stem.size() - 1));
}

// A noun, in the singular or the plural ("photos", "boxes", "cities").
bool isNounWord(std::u16string_view word) {
  if (!isLetterWord(word)) return false;
  const std::u16string w = asciiLowered(word);
  if (hasClass(w, codes::kNounClass)) return true;
  if (w.size() < 4 || !w.ends_with(u"s")) return false;
  if (hasClass(w.substr(0, w.size() - 1), codes::kNounClass)) return true;
  if (w.ends_with(u"ies") && hasClass(w.substr(0, w.size() - 3) + u"y", codes::kNounClass)) return true;
  return w.ends_with(u"es") && hasClass(w.substr(0, w.size() - 2), codes::kNounClass);
}

// How many words make the subject of a relative clause without its pronoun that opens
// at `at`, its verb right after it: a subject pronoun, a name, or a possessive
// determiner or "the" with its noun ("the questions the teacher asked"); 0 when none
// opens there. A name's or a noun's clause
// needs a verb that is no noun ("the book my brother gave me", never "the boy my book").
std::size_t relativeSubjectLength(const std::vector<std::u16string>& words, std::size_t at) {
  const std::size_t n = words.size();
  if (at + 1 >= n) return 0;
  const std::u16string_view first = words[at];
  if (isOneOf(first, kRelativeSubjects)) return 1;
  if (!isLetterWord(first)) return 0;
  if (first[0] >= u'A' && first[0] <= u'Z' && first.size() > 1 && isVerbOnly(withoutStop(words[at + 1]))) return 1;
  if ((isOneOf(first, kPossessiveDeterminers) || isOneOf(first, {u"the"})) && at + 2 < n && isNounWord(words[at + 1]) &&
      isVerbOnly(withoutStop(words[at + 2])))
    return 2;
  return 0;
}

}  // namespace

namespace {

// Verbs whose object a question word follows as an indirect question ("I asked the
// teacher where ..."): a "where" after their noun is no relative clause.
constexpr std::u16string_view kAskingVerbs[] = {u"ask", u"asks", u"asked", u"tell", u"tells", u"told",
                                                u"show", u"shows", u"showed", u"teach", u"taught"};

// A noun, also one written with a letter of its French spelling ("café").
bool isNounOfLetters(std::u16string_view word) {
  if (isNounWord(word)) return true;
  const bool letters = !word.empty() && std::all_of(word.begin(), word.end(), [](char16_t c) {
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00FF');
  });
  return letters && hasClass(asciiLowered(word), codes::kNounClass);
}

}  // namespace

void enaz::DropAboutLeftAtTheEndOfARelativeClause(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  for (std::size_t k = 3; k < n; ++k) {
    const std::u16string_view about = withoutStop(words[k]);
    if (asciiLowered(about) != u"about" || !isLetterWord(words[k - 1])) continue;
    // The clause ends there: at the stop or a comma of "about" itself, or before the
    // verb of the noun the clause is about ("The film we talked about is long").
    const bool last = about.size() < words[k].size() || k + 1 == n;
    if (!last && !isOneOf(withoutStop(words[k + 1]), kLaterFinite)) continue;
    // A relative pronoun before it, after a noun, opens the clause: no other "that",
    // "which", "whom" or conjunction stands between.
    bool relative = false;
    for (std::size_t r = k - 1; r > 0 && !relative; --r) {
      const std::u16string_view w = withoutStop(words[r]);
      if (w.size() < words[r].size()) break;
      if (isOneOf(w, {u"that", u"which", u"whom"})) {
        relative = isNounWord(words[r - 1]) || isOneOf(words[r - 1], kIndefiniteHeads);
        if (!relative) break;
      }
    }
    if (!relative) continue;
    // What is talked about is the noun itself: the verb keeps no word of its own for it
    // ("hamının danışdığı film"), and "about" is no rough number.
    const std::u16string ending = words[k].substr(about.size());
    if (ending.empty()) {
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(k));
    } else {
      words[k - 1] += ending;
      words.erase(words.begin() + static_cast<std::ptrdiff_t>(k));
    }
    text = joinedByBlanks(words);
    return;
  }
}

void enaz::ReadToldNotToAsShouldNot(std::u16string& text) {
  static constexpr std::pair<std::u16string_view, std::u16string_view> kSubjectOf[] = {
      {u"me", u"I"}, {u"him", u"he"}, {u"her", u"she"}, {u"us", u"we"}, {u"them", u"they"}, {u"you", u"you"}};
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  for (std::size_t i = 0; i + 4 < n; ++i) {
    if (!isOneOf(words[i], {u"tell", u"tells", u"told"})) continue;
    const std::u16string person = asciiLowered(words[i + 1]);
    const auto subject = std::find_if(std::begin(kSubjectOf), std::end(kSubjectOf),
                                      [&](const auto& pair) { return pair.first == person; });
    if (subject == std::end(kSubjectOf)) continue;
    if (asciiLowered(words[i + 2]) != u"not" || asciiLowered(words[i + 3]) != u"to" || !isLetterWord(withoutStop(words[i + 4])))
      continue;
    // What was told is a duty of the person told, denied: "He told me not to go" ->
    // "He told me that I should not go" (O, mənə dedi ki, mən getməməliyəm).
    words[i + 2] = u"that " + std::u16string(subject->second) + u" should";
    words[i + 3] = u"not";
    text = joinedByBlanks(words);
    return;
  }
}

void enaz::ReadAccentedSpellingAsPlain(std::u16string& text) {
  // The letters of a French spelling and the plain letter English writes for them.
  static constexpr std::pair<char16_t, char16_t> kPlain[] = {
      {u'\u00E9', u'e'}, {u'\u00E8', u'e'}, {u'\u00EA', u'e'}, {u'\u00EB', u'e'}, {u'\u00E0', u'a'},
      {u'\u00E2', u'a'}, {u'\u00EE', u'i'}, {u'\u00EF', u'i'}, {u'\u00F4', u'o'}, {u'\u00E7', u'c'},
      {u'\u00C9', u'E'}};
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  bool changed = false;
  for (std::u16string& word : words) {
    const std::size_t letters = withoutStop(word).size();
    std::u16string plain = word.substr(0, letters);
    bool accented = false;
    for (char16_t& c : plain)
      for (const auto& [from, to] : kPlain)
        if (c == from) {
          c = to;
          accented = true;
        }
    if (!accented || !isLetterWord(plain)) continue;
    int set = 0;
    if (!SozuLugetdeTap(WideToAnsi(asciiLowered(plain)), set)) continue;
    word = plain + word.substr(letters);
    changed = true;
  }
  if (changed) text = joinedByBlanks(words);
}

void enaz::ReadPlaceRelativeAsObjectRelative(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  for (std::size_t k = 2; k + 2 < n; ++k) {
    // "where", or "in which", "at which", "on which" after the noun.
    std::size_t width = 0;
    const bool when = words[k] == u"when" && isOneOf(words[k - 1], kTimeNouns);
    if (words[k] == u"where" || when) {
      width = 1;
    } else if (isOneOf(words[k], {u"in", u"at", u"on"}) && words[k + 1] == u"which" && k + 3 < n) {
      width = 2;
    } else {
      continue;
    }
    const std::u16string_view noun = words[k - 1];
    if (!isNounOfLetters(noun) || isOneOf(noun, kRelativeDeterminers) || isOneOf(noun, kSubjectPronouns) ||
        isOneOf(noun, kNoClauseVerb))
      continue;
    // The noun has its determiner, right before it or before one word in between ("the
    // small town", "a nice café").
    std::size_t d = k - 2;
    if (!isOneOf(words[d], kRelativeDeterminers)) {
      if (d == 0 || !isOneOf(words[d - 1], kRelativeDeterminers)) continue;
      --d;
    }
    if (d > 0 && isOneOf(words[d - 1], kAskingVerbs)) continue;
    // A clause of "when" about a noun of time that opens the sentence ("The day when we
    // met was rainy"); after a verb the rules of "when" read it already.
    if (when && d != 0) continue;
    // The clause has a subject of its own and then its verb: a subject pronoun, a name,
    // a noun with its determiner, or "everyone" ("the town where I grew up").
    const std::size_t at = k + width;
    const std::u16string_view first = words[at];
    std::size_t subject = 0;
    if (isOneOf(first, kRelativeSubjects) || isOneOf(first, kIndefiniteHeads)) {
      subject = 1;
    } else if (isLetterWord(first) && first.size() > 1 && first[0] >= u'A' && first[0] <= u'Z') {
      subject = 1;
    } else if (isOneOf(first, kRelativeDeterminers) && at + 2 < n) {
      subject = isNounWord(words[at + 1]) ? 2 : (at + 3 < n && isNounWord(words[at + 2]) ? 3 : 0);
    }
    if (subject == 0 || at + subject >= n) continue;
    const std::u16string_view verb = withoutStop(words[at + subject]);
    if (!isLetterWord(verb) || isOneOf(verb, kNoClauseVerb)) continue;
    // The place is the clause's own: the participle of the clause stands before the noun
    // with no case of its own ("ilk dəfə görüşdüyümüz kafe").
    words.erase(words.begin() + static_cast<std::ptrdiff_t>(k), words.begin() + static_cast<std::ptrdiff_t>(k + width));
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(k), std::u16string(u"which"));
    text = joinedByBlanks(words);
    return;
  }
}

void enaz::InsertImpliedRelativePronoun(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  for (std::size_t k = 0; k + 2 < n; ++k) {
    if (!isLetterWord(words[k]) || isOneOf(words[k], kRelativePronouns)) continue;
    const std::size_t subject = relativeSubjectLength(words, k + 1);
    if (subject == 0 || k + 1 + subject >= n) continue;
    // A name's or a noun's clause follows a noun ("Neither my brother nor my sister came").
    if (!isOneOf(words[k + 1], kRelativeSubjects) && !isOneOf(words[k], kIndefiniteHeads) &&
        !isNounWord(words[k]))
      continue;
    const std::size_t verbAt = k + 1 + subject;
    // The clause's verb, with the sentence's stop when it is the last word.
    const std::u16string_view verb = withoutStop(words[verbAt]);
    if (!isLetterWord(verb) || isOneOf(verb, kNoClauseVerb)) continue;
    // The determiner right before the noun, or before one word in between ("the only
    // woman", "the new car"); "everything", "someone" take none.
    std::size_t d = k;
    if (!isOneOf(words[k], kIndefiniteHeads)) {
      if (k == 0) continue;
      d = k - 1;
      if (!isOneOf(words[d], kRelativeDeterminers)) {
        if (d == 0 || !isLetterWord(words[d]) || !isOneOf(words[d - 1], kRelativeDeterminers)) continue;
        --d;
      }
      if (isOneOf(words[k], kRelativeDeterminers) || isOneOf(words[k], kSubjectPronouns)) continue;
    }
    // A conjunction is no noun: "the car and he cut" joins two clauses.
    if (isOneOf(words[k], kNoClauseVerb)) continue;
    if (d == 0) {
      // First in the sentence the noun phrase is a subject: a verb of its own follows
      // the clause. A noun of time opens the main clause as its adverb ("This morning
      // I saw him").
      if (isOneOf(words[k], kTimeNouns)) continue;
      // The verb of its own is an auxiliary or be ("The book I read was good", "The
      // people we invited did not come"), or a verb that is no noun ("The guests we
      // invited came", "The children we met played outside").
      bool finite = false;
      for (std::size_t m = verbAt + 1; m < n && !finite; ++m) {
        const std::u16string_view later = withoutStop(words[m]);
        finite = isOneOf(later, kLaterFinite) || (!isOneOf(later, kNoClauseVerb) && isVerbOnly(later));
      }
      if (!finite) continue;
    } else {
      const std::u16string& before = words[d - 1];
      if (!isLetterWord(before) || isOneOf(before, kTellingVerbs)) continue;
      if (d == 1 && isOneOf(before, kFrontPrepositions)) continue;
    }
    // After "everything", "someone" the pronoun of a thing or a person: "that" there is
    // read as the demonstrative.
    std::u16string_view pronoun = u"that";
    if (isOneOf(words[k], kIndefiniteHeads)) pronoun = asciiLowered(words[k]).ends_with(u"thing") ? u"which" : u"who";
    words.insert(words.begin() + static_cast<std::ptrdiff_t>(k + 1), std::u16string(pronoun));
    text = joinedByBlanks(words);
    return;
  }
}

namespace {

// Units of a length of time after "for" ("for ten years", "for a week").
constexpr std::u16string_view kDurationUnits[] = {
    u"minute", u"minutes", u"hour", u"hours",   u"day",  u"days",  u"week", u"weeks",
    u"month",  u"months",  u"year", u"years",   u"ages", u"while", u"time", u"decade", u"decades"};
// Words between "for" and its unit: an article, a numeral, a quantity, an adjective of
// length ("for a long time", "for many years", "for ten years").
constexpr std::u16string_view kDurationCounts[] = {
    u"a",     u"an",     u"one",    u"two",   u"three",   u"four",   u"five",    u"six",   u"seven",
    u"eight", u"nine",   u"ten",    u"eleven", u"twelve", u"fifteen", u"twenty", u"thirty", u"many",
    u"several", u"few",  u"long",   u"some",  u"the",     u"last",   u"past",    u"whole"};
// Participles of irregular verbs that a state or an activity lasting up to now takes,
// with their -ing forms; "been" is read by its own pass, "had" and the participles of
// a finished change ("lost", "gone") stay perfect.
constexpr std::pair<std::u16string_view, std::u16string_view> kLastingParticiples[] = {
    {u"known", u"knowing"},     {u"taught", u"teaching"}, {u"kept", u"keeping"},
    {u"slept", u"sleeping"},    {u"sat", u"sitting"},     {u"stood", u"standing"},
    {u"driven", u"driving"},    {u"written", u"writing"}, {u"read", u"reading"},
    {u"worn", u"wearing"},      {u"spoken", u"speaking"}, {u"done", u"doing"},
    {u"run", u"running"},       {u"led", u"leading"},     {u"felt", u"feeling"},
    {u"thought", u"thinking"},  {u"built", u"building"},  {u"spent", u"spending"},
    {u"swum", u"swimming"},     {u"sung", u"singing"},    {u"drunk", u"drinking"},
    {u"eaten", u"eating"},      {u"grown", u"growing"},   {u"ridden", u"riding"},
    {u"sold", u"selling"},      {u"paid", u"paying"},     {u"sent", u"sending"}};

// The -ing form of a participle that lasts: an irregular one of the list, or a regular
// "-ed" form of a verb ("lived" -> "living", "studied" -> "studying", "stopped" ->
// "stopping"); empty for any other word.
std::u16string lastingIngForm(std::u16string_view participle) {
  const std::u16string w = asciiLowered(participle);
  for (const auto& [form, ing] : kLastingParticiples)
    if (w == form) return std::u16string(ing);
  if (!isLetterWord(w) || w.size() < 5 || !w.ends_with(u"ed") || !isVerbOnly(w)) return {};
  std::u16string stem = w.substr(0, w.size() - 2);
  if (stem.ends_with(u"i") && stem.size() > 2 && std::u16string_view(u"aeiou").find(stem[stem.size() - 2]) == std::u16string_view::npos)
    stem.back() = u'y';
  if (stem.ends_with(u"e")) return {};  // "agreed", "freed": no form to read back
  return stem + u"ing";
}

// Whether words[at..] is "for" and a length of time ("for ten years", "for years", "for
// a long time"), or "since" and a point or a clause.
bool opensLengthOfTime(const std::vector<std::u16string>& words, std::size_t at) {
  const std::u16string head = asciiLowered(words[at]);
  if (head == u"since") return at + 1 < words.size();
  if (head != u"for") return false;
  for (std::size_t m = at + 1; m < words.size() && m <= at + 4; ++m) {
    const std::u16string_view w = withoutStop(words[m]);
    const bool digits = !w.empty() && std::all_of(w.begin(), w.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
    if (isOneOf(w, kDurationUnits)) return true;
    if (!digits && !isOneOf(w, kDurationCounts)) return false;
  }
  return false;
}

}  // namespace

void enaz::ReadLastingPerfectAsContinuous(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  for (std::size_t j = 0; j + 2 < words.size(); ++j) {
    const std::u16string lowered = asciiLowered(words[j]);
    const bool contracted = lowered.size() > 3 && (lowered.ends_with(u"'ve") || lowered.ends_with(u"\u2019ve"));
    if (lowered != u"have" && lowered != u"has" && !contracted) continue;
    // The participle right after have; a question's subject ("Have you lived") stays
    // out, its order is settled before.
    const std::u16string ing = lastingIngForm(words[j + 1]);
    if (ing.empty()) continue;
    // The length of time in the same clause: "for ten years", "since 2010", "since we
    // were children".
    bool lasting = false;
    for (std::size_t m = j + 2; m < words.size() && !lasting; ++m) {
      lasting = opensLengthOfTime(words, m);
      if (words[m].ends_with(u",")) break;
    }
    if (!lasting) continue;
    words[j + 1] = u"been " + ing;
    text = joinedByBlanks(words);
    return;
  }
}

namespace {

// Words that open the subject of a clause after "since" ("since we met", "since my
// brother left", "since Tom came").
constexpr std::u16string_view kClauseOpeners[] = {u"i",  u"you",  u"he",   u"she",   u"it",    u"we",
                                                  u"they", u"my", u"your", u"his", u"her", u"our",
                                                  u"their", u"the", u"this", u"that"};

// Whether the word is a perfect's auxiliary: have, has, had, or a contraction of them
// ("I've", "we'd" is left: it may be would).
bool isPerfectAuxiliary(std::u16string_view word) {
  const std::u16string w = asciiLowered(std::u16string(withoutStop(word)));
  return w == u"have" || w == u"has" || w == u"had" || w.ends_with(u"'ve") || w.ends_with(u"\u2019ve") ||
         w == u"haven't" || w == u"hasn't" || w == u"hadn't";
}

}  // namespace

void enaz::ReadSinceBesideAPerfectAsTime(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  std::size_t since = n;
  for (std::size_t w = 0; w + 2 < n && since == n; ++w) {
    if (asciiLowered(words[w]) != u"since") continue;
    if (w > 0 && asciiLowered(words[w - 1]) == u"ever") return;
    const std::u16string_view next = withoutStop(words[w + 1]);
    const bool name = isLetterWord(next) && next[0] >= u'A' && next[0] <= u'Z' &&
                      !isOneOf(asciiLowered(std::u16string(next)), {u"monday", u"tuesday", u"wednesday", u"thursday",
                                                                    u"friday", u"saturday", u"sunday"});
    if (isOneOf(asciiLowered(std::u16string(next)), kClauseOpeners) || name) since = w;
  }
  if (since == n) return;
  // The perfect anywhere in the sentence, its own clause or the other one ("Since we
  // met, I have been happy").
  bool perfect = false;
  for (std::size_t w = 0; w < n && !perfect; ++w) {
    if (w == since || !isPerfectAuxiliary(words[w])) continue;
    // "had" of possession ("I had a dog since ...") is no perfect: a participle or
    // "been", "not", "never", "just", "always", "already" follows the auxiliary.
    if (w + 1 >= n) continue;
    const std::u16string next = asciiLowered(std::u16string(withoutStop(words[w + 1])));
    perfect = isOneOf(next, {u"been", u"not", u"never", u"always", u"just", u"already", u"ever", u"not,"}) ||
              next.ends_with(u"ed") || next.ends_with(u"en") || next.ends_with(u"wn") ||
              isOneOf(next, {u"made", u"had", u"got", u"met", u"left", u"lost", u"found", u"heard", u"told", u"said",
                             u"bought", u"brought", u"thought", u"felt", u"kept", u"slept", u"sent", u"spent",
                             u"built", u"taught", u"caught", u"won", u"done", u"gone", u"come", u"become",
                             u"run", u"read", u"put", u"cut", u"let", u"set", u"stood", u"understood", u"sat",
                             u"lived", u"worked", u"changed", u"known", u"seen", u"eaten", u"grown"});
    // A question's perfect with its subject between: "Have you eaten since ...".
    if (!perfect && w + 2 < n && isOneOf(next, {u"i", u"you", u"he", u"she", u"it", u"we", u"they"})) {
      const std::u16string after = asciiLowered(std::u16string(withoutStop(words[w + 2])));
      perfect = after == u"been" || after.ends_with(u"ed") || after.ends_with(u"en");
    }
  }
  if (!perfect) return;
  const bool capital = !words[since].empty() && words[since][0] == u'S';
  words[since] = std::u16string(capital ? u"Ever" : u"ever") + u" since" + words[since].substr(5);
  text = joinedByBlanks(words);
}

void enaz::ReadFinalBeforeOfAPerfectAsPreviously(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  if (n < 4) return;
  const std::u16string_view lastWord = withoutStop(words[n - 1]);
  if (asciiLowered(std::u16string(lastWord)) != u"before" || words[n - 2].ends_with(u",")) return;
  // "the day before", "the week before": a noun of time before it keeps it.
  const std::u16string previous = asciiLowered(std::u16string(withoutStop(words[n - 2])));
  if (isOneOf(previous, {u"day", u"week", u"month", u"year", u"night", u"morning", u"evening", u"ever"})) return;
  // The perfect's auxiliary, the first one of the sentence, with a participle, "been",
  // "never", "not" or "already" after it; the subject before it (a question's order is
  // settled before this pass).
  std::size_t auxiliary = n;
  for (std::size_t w = 1; w + 2 < n && auxiliary == n; ++w) {
    if (!isPerfectAuxiliary(words[w]) || words[w - 1].ends_with(u",")) continue;
    const std::u16string next = asciiLowered(std::u16string(withoutStop(words[w + 1])));
    // A negation with "not" keeps its "before" where it is ("Onlar əvvəl görüşməmişdilər").
    if (next == u"not" || asciiLowered(words[w]).ends_with(u"n't")) return;
    if (isOneOf(next, {u"been", u"never", u"already", u"just"}) || next.ends_with(u"ed") ||
        next.ends_with(u"en") || next.ends_with(u"wn") || isVerbOnly(next))
      auxiliary = w;
  }
  if (auxiliary == n) return;
  // No second clause: "before" of a clause or of a time ("before he came") is no adverb.
  for (std::size_t w = auxiliary; w + 1 < n; ++w)
    if (words[w].ends_with(u",") || isOneOf(asciiLowered(words[w]), {u"and", u"but", u"when", u"because", u"if"}))
      return;
  const std::u16string stop(words[n - 1].substr(lastWord.size()));
  words.pop_back();
  words.back() += stop;
  words.insert(words.begin() + static_cast<std::ptrdiff_t>(auxiliary + 1), u"previously");
  text = joinedByBlanks(words);
}

void enaz::ReadThanksForAnIngFormAsCause(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  // The thanks or the apology and the place of "for" in it.
  std::size_t forAt = n;
  std::u16string subject, be, main;
  const auto lower = [&](std::size_t k) { return asciiLowered(std::u16string(withoutStop(words[k]))); };
  if (n >= 4 && lower(0) == u"thank" && lower(1) == u"you" && lower(2) == u"for") {
    forAt = 2, subject = u"you", be = u"were", main = u"thank you";
  } else if (n >= 3 && lower(0) == u"thanks" && lower(1) == u"for") {
    forAt = 1, subject = u"you", be = u"were", main = u"thank you";
  } else if (n >= 4 && lower(0) == u"i" && lower(1) == u"am" && lower(2) == u"sorry" && n > 4 && lower(3) == u"for") {
    forAt = 3, subject = u"I", be = u"was", main = u"I am sorry";
  } else if (n >= 3 && lower(0) == u"sorry" && lower(1) == u"for") {
    forAt = 1, subject = u"I", be = u"was", main = u"I am sorry";
  }
  if (forAt == n || forAt + 1 >= n) return;
  const std::u16string ing = lower(forAt + 1);
  if (ing.size() < 5 || !ing.ends_with(u"ing") || words[forAt + 1].ends_with(u",")) return;
  // The mark that closes the sentence stays last.
  std::u16string stop;
  std::u16string& last = words.back();
  while (!last.empty() && std::u16string_view(u".!?").find(last.back()) != std::u16string_view::npos) {
    stop.insert(stop.begin(), last.back());
    last.pop_back();
  }
  std::u16string clause = (words[0][0] >= u'A' && words[0][0] <= u'Z' ? u"Because " : u"because ") + subject + u" " + be;
  // "being" leaves its be to the clause: "because I was late".
  const std::size_t from = ing == u"being" ? forAt + 2 : forAt + 1;
  if (from >= n) return;
  for (std::size_t k = from; k < n; ++k) clause += u" " + words[k];
  text = clause + u", " + main + stop;
}

void enaz::ReadPleaseInAPoliteQuestionAsLast(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  if (n < 4) return;
  const auto lower = [&](std::size_t k) { return asciiLowered(std::u16string(withoutStop(words[k]))); };
  // The place of "please": first before the modal, or between "you" and the verb.
  std::size_t please = n;
  if (lower(0) == u"please" && !words[0].ends_with(u",")) please = 0;
  const std::size_t modal = please == 0 ? 1 : 0;
  if (!isOneOf(lower(modal), {u"can", u"could", u"would", u"will"}) || lower(modal + 1) != u"you") return;
  if (please == n && modal + 3 < n && lower(modal + 2) == u"please" && !words[modal + 2].ends_with(u","))
    please = modal + 2;
  if (please == n || please + 1 >= n) return;
  std::u16string stop;
  std::u16string& last = words.back();
  while (!last.empty() && std::u16string_view(u".!?").find(last.back()) != std::u16string_view::npos) {
    stop.insert(stop.begin(), last.back());
    last.pop_back();
  }
  if (last.empty() || last.ends_with(u",")) return;
  words.erase(words.begin() + static_cast<std::ptrdiff_t>(please));
  if (please == 0 && !words[0].empty() && words[0][0] >= u'a' && words[0][0] <= u'z')
    words[0][0] = static_cast<char16_t>(words[0][0] - u'a' + u'A');
  text = joinedByBlanks(words) + u", please" + stop;
}

void enaz::ReadPleaseAfterAClauseFirstAsRequestFirst(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  if (n < 5) return;
  const std::u16string first = asciiLowered(words[0]);
  const bool asSoonAs = first == u"as" && asciiLowered(words[1]) == u"soon" && asciiLowered(words[2]) == u"as";
  if (!asSoonAs && !isOneOf(first, {u"when", u"if", u"before", u"after", u"until", u"once", u"while"})) return;
  std::size_t comma = n;
  for (std::size_t k = 1; k + 2 < n && comma == n; ++k)
    if (words[k].ends_with(u",")) comma = k;
  if (comma == n || asciiLowered(std::u16string(withoutStop(words[comma + 1]))) != u"please") return;
  std::u16string stop;
  std::u16string& last = words.back();
  while (!last.empty() && std::u16string_view(u".!?").find(last.back()) != std::u16string_view::npos) {
    stop.insert(stop.begin(), last.back());
    last.pop_back();
  }
  std::u16string request = u"Please";
  for (std::size_t k = comma + 2; k < n; ++k) request += u" " + words[k];
  std::u16string clause = words[0];
  if (!clause.empty() && clause[0] >= u'A' && clause[0] <= u'Z') clause[0] = static_cast<char16_t>(clause[0] - u'A' + u'a');
  for (std::size_t k = 1; k <= comma; ++k) clause += u" " + words[k];
  clause.pop_back();  // its comma
  text = request + u" " + clause + stop;
}

namespace {

// Verbs of saying, thinking and promising in the past, after which "would" is the
// future seen from the past ("He said that he would come": O dedi ki, gələcək).
constexpr std::u16string_view kReportingPasts[] = {
    u"said",    u"told",     u"thought",  u"promised", u"knew",    u"hoped",     u"hopeed",    u"believed",
    u"wrote",   u"explained", u"replied", u"answered", u"announced", u"decided", u"expected",
    u"felt",    u"guessed",  u"realised", u"realized", u"warned",  u"assured",   u"agreed",
    u"swore",   u"admitted", u"claimed",  u"mentioned", u"was",    u"were",      u"sure"};
// Words that make "would" a wish or a condition that stays as it is.
constexpr std::u16string_view kWouldStays[] = {u"if", u"unless", u"like", u"rather", u"love", u"prefer"};
// The words that close a subject right before "would".
constexpr std::u16string_view kPronounSubjects[] = {u"i", u"you", u"he", u"she", u"it", u"we", u"they"};

}  // namespace

void enaz::ReadReportedWouldAsFuture(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  for (std::size_t w = 0; w < n; ++w)
    if (isOneOf(withoutStop(words[w]), kWouldStays)) return;
  std::size_t reporting = n;
  for (std::size_t w = 0; w < n && reporting == n; ++w)
    if (isOneOf(withoutStop(words[w]), kReportingPasts) && !isOneOf(words[w], {u"was", u"were", u"sure"}))
      reporting = w;
  // "was sure that", "were sure": be and "sure" say it too.
  for (std::size_t w = 0; w + 1 < n && reporting == n; ++w)
    if (isOneOf(words[w], {u"was", u"were"}) && isOneOf(words[w + 1], {u"sure", u"certain"})) reporting = w + 1;
  if (reporting == n) return;
  bool changed = false;
  for (std::size_t w = reporting + 2; w + 1 < n; ++w) {
    if (asciiLowered(words[w]) != u"would") continue;
    const std::u16string_view before = words[w - 1];
    const bool name = isLetterWord(before) && before[0] >= u'A' && before[0] <= u'Z' && w - 1 > reporting;
    if (!isOneOf(before, kPronounSubjects) && !name) continue;
    // "would have" is a past that did not happen; a question's "would you" stays.
    const std::u16string_view next = withoutStop(words[w + 1]);
    if (isOneOf(next, {u"have"}) || isOneOf(next, kPronounSubjects)) continue;
    words[w] = u"will";
    changed = true;
  }
  if (changed) text = joinedByBlanks(words);
}

namespace {

// The bare verb of an -ing form, found as a verb of the dictionary: "finishing" ->
// "finish", "making" -> "make", "running" -> "run"; empty when none is.
std::u16string bareVerbOfIng(std::u16string_view ing) {
  const std::u16string w = asciiLowered(ing);
  if (!isLetterWord(w) || w.size() < 5 || !w.ends_with(u"ing")) return {};
  const std::u16string stem = w.substr(0, w.size() - 3);
  const auto verb = [](const std::u16string& x) { return hasClass(x, codes::kVerbClass); };
  if (stem.size() >= 2 && stem[stem.size() - 1] == stem[stem.size() - 2] && verb(stem.substr(0, stem.size() - 1)))
    return stem.substr(0, stem.size() - 1);
  if (stem.ends_with(u"y") && verb(stem.substr(0, stem.size() - 1) + u"ie")) return stem.substr(0, stem.size() - 1) + u"ie";
  if (verb(stem + u"e") && !verb(stem)) return stem + u"e";
  if (verb(stem)) return stem;
  return {};
}

// The present of a bare verb with its subject: "he finish" -> "finishes".
std::u16string presentFor(std::u16string_view subject, const std::u16string& verb) {
  if (!isOneOf(subject, {u"he", u"she", u"it"})) return verb;
  if (verb == u"have") return u"has";
  if (verb.ends_with(u"s") || verb.ends_with(u"sh") || verb.ends_with(u"ch") || verb.ends_with(u"x") ||
      verb.ends_with(u"z") || verb.ends_with(u"o"))
    return verb + u"es";
  if (verb.size() > 1 && verb.ends_with(u"y") &&
      std::u16string_view(u"aeiou").find(verb[verb.size() - 2]) == std::u16string_view::npos)
    return verb.substr(0, verb.size() - 1) + u"ies";
  return verb + u"s";
}

}  // namespace

void enaz::ReadIngAfterTimeWordAsClause(std::u16string& text) {
  std::vector<std::u16string> words = wordsBetweenBlanks(text);
  const std::size_t n = words.size();
  if (n < 4) return;
  for (std::size_t w = 0; w + 1 < n; ++w) {
    if (!isOneOf(words[w], {u"after", u"before"})) continue;
    const std::u16string verb = bareVerbOfIng(withoutStop(words[w + 1]));
    if (verb.empty() || verb == u"be") continue;
    // The subject of the sentence: the pronoun after the comma of a phrase put first
    // ("After finishing her work, she left"), or the pronoun that opens the sentence
    // ("She left after finishing her work").
    std::u16string subject;
    if (w == 0) {
      std::size_t comma = 1;
      while (comma < n && !words[comma].ends_with(u",")) ++comma;
      if (comma + 1 >= n || !isOneOf(words[comma + 1], kPronounSubjects)) continue;
      subject = asciiLowered(words[comma + 1]);
    } else if (isOneOf(words[0], kPronounSubjects)) {
      subject = asciiLowered(words[0]);
    } else {
      continue;
    }
    const std::u16string& typed = words[w + 1];
    std::u16string form = presentFor(subject, verb) + typed.substr(withoutStop(typed).size());
    // The subject keeps the letter case of the sentence's first word it follows.
    std::u16string pronoun = subject == u"i" ? u"I" : subject;
    words[w + 1] = pronoun + u" " + form;
    text = joinedByBlanks(words);
    return;
  }
}

void enaz::RestoreSymbols(std::u16string& text, std::u16string_view symbolMark) {
  replaceAll(text, withSymbolMark(u"#euro", symbolMark), u"\u20AC");
  replaceAll(text, withSymbolMark(u"#pound1", symbolMark), u"\u20A4");
  replaceAll(text, withSymbolMark(u"#pound2", symbolMark), u"\u00A3");
  replaceAll(text, withSymbolMark(u"#pound3", symbolMark), u"\u20A3");
  replaceAll(text, u",.", u".");
}

// ---------------------------------------------------------------------------
// Bracketed passages.

namespace {

bool isOpening(char c) { return c == '(' || c == '[' || c == '{'; }
bool isClosing(char c) { return c == ')' || c == ']' || c == '}'; }

int leadingOpenings(std::string_view s) {
  int n = 0;
  while (static_cast<std::size_t>(n) < s.size() && isOpening(s[static_cast<std::size_t>(n)])) ++n;
  return n;
}

int trailingClosings(std::string_view s) {
  int n = 0;
  while (static_cast<std::size_t>(n) < s.size() && isClosing(s[s.size() - 1 - static_cast<std::size_t>(n)]))
    ++n;
  return n;
}

// The nested-translation switches of the run around a passage, put back on every
// exit from the passage, an error included.
class NestedRunScope {
public:
  NestedRunScope()
      : logOn_(DebugLogOn), nested_(State.NestedTranslation), depth_(State.NestedDepth) {
    // The one step that can fail comes first, before anything is changed.
    const std::int32_t deeper = vrn::checkedAdd(State.NestedDepth, 1);
    DebugLogOn = false;
    State.NestedTranslation = true;
    State.NestedDepth = deeper;
  }
  ~NestedRunScope() {
    DebugLogOn = logOn_;
    State.NestedTranslation = nested_;
    State.NestedDepth = depth_;
  }
  NestedRunScope(const NestedRunScope&) = delete;
  NestedRunScope& operator=(const NestedRunScope&) = delete;

private:
  bool logOn_, nested_;
  std::int32_t depth_;
};

}  // namespace

void enaz::TranslateBracketedParts(TCumle_2& sentence) {
  // Passages within passages each take a nested run; past a sane depth the brackets
  // stay in the sentence instead of running the stack out.
  if (State.NestedDepth >= kMaxBracketDepth) return;
  // Each passage found takes its words out of the sentence, so the search ends.
  while (FindBracketedPassage(sentence)) {
  }
}

bool enaz::FindBracketedPassage(TCumle_2& sentence) {
  int depth = 0, start = -1;
  for (int i = 0; i < static_cast<int>(sentence.Sozler.size()); ++i) {
    const TSoz_SB& r = vrn::checkedAt(sentence.Sozler[static_cast<std::size_t>(i)].Oxunushlar, 0);
    const Wrapping& b = r.QrfInf.Sarghi;
    if (!b.AchanMoterize.empty() && isOpening(b.AchanMoterize[0])) {
      depth += 1 + leadingOpenings(r.EnMetn);
      if (start < 0) start = i;
    }
    const bool closes = !b.BaglayanMoterize.empty() && isClosing(b.BaglayanMoterize[0]);
    const int closings = trailingClosings(r.EnMetn);
    if (!closes && closings == 0) continue;
    depth -= (closes ? 1 : 0) + closings;
    if (depth != 0 || start < 0) continue;
    TranslateBracketedPassage(sentence, start, i);
    return true;
  }
  return false;
}

void enaz::TranslateBracketedPassage(TCumle_2& sentence, int first, int last) {
  TCumle& words = sentence.Sozler;
  std::string english;
  for (int k = first; k <= last; ++k) {
    const TSoz_SB& r = vrn::checkedAt(vrn::checkedAt(words, k).Oxunushlar, 0);
    if (k != first) english += r.QrfInf.Sarghi.AchanMoterize;
    english += r.QrfInf.Dirnaq.AchanDirnaq + r.Metn + r.QrfInf.Dirnaq.BaglayanDirnaq;
    if (k != last) english += r.Durgu + r.QrfInf.Sarghi.BaglayanMoterize + " ";
  }
  const TSoz_SB& firstReading = words[static_cast<std::size_t>(first)].Oxunushlar[0];
  const TSoz_SB& lastReading = words[static_cast<std::size_t>(last)].Oxunushlar[0];

  std::u16string translation;
  {
    const NestedRunScope nested;
    MetniCumlelereAyir(AnsiToWide(english), translation);
  }
  // A passage of nothing to translate ("(its)") stays as the user typed it.
  if (vrn::Trim(translation).empty()) translation = AnsiToWide(english);
  translation = AnsiToWide(firstReading.QrfInf.Sarghi.AchanMoterize) + translation +
                AnsiToWide(lastReading.QrfInf.Sarghi.BaglayanMoterize);

  // Passages side by side all stay: each one's translation follows the one before it
  // on the same word (or before the sentence).
  const std::string stored = vrn::WideToAz(translation);
  const auto add = [&stored](std::string& text) {
    if (stored.empty()) return;
    text += (text.empty() ? "" : " ") + stored;
  };
  if (first == 0) {
    add(sentence.QrfInf.Sarghi.OnMetn);
  } else {
    TSoz_SB& before = vrn::checkedAt(words[static_cast<std::size_t>(first - 1)].Oxunushlar, 0);
    add(before.QrfInf.Sarghi.ArxaMetn);
    if (lastReading.Durgu == ",") before.Durgu = ",";
  }
  for (int k = first; k <= last; ++k) words[static_cast<std::size_t>(k)].NeticeMetni = "#";
  RemoveMarkedWords(words);
}
