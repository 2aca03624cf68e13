// The closing code rewrites of the merges: rows that turn one code or code pair into
// another so that the later passes see the reading the context implies (mostly a
// "036" suffix read as "037" or back), and the few steps among them that also write
// English, read a longer stem, join a trailing two-word form or drop a particle.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"

#include <span>
#include <vector>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

std::vector<kit::CodeRule> rulesOf(std::span<const codes::CodeRewrite> rows, kit::CodeTest test,
                                   kit::CodeAction action) {
  std::vector<kit::CodeRule> rules;
  for (const codes::CodeRewrite& r : rows) rules.push_back({test, r.from, r.from, r.to, action});
  return rules;
}
void rewriteWhereHeld(ClauseView& c, std::span<const codes::CodeRewrite> rows) {
  kit::runCodeRules(c, rulesOf(rows, kit::CodeTest::Holds, kit::CodeAction::Rewrite));
}
void setWhole(ClauseView& c, std::span<const codes::CodeRewrite> rows) {
  kit::runCodeRules(c, rulesOf(rows, kit::CodeTest::Is, kit::CodeAction::Set));
}
// The first characters of each code string replaced when they are a row's text; the
// rows are tried in order on the current value of one slot.
void replaceStarts(ClauseView& c, std::span<const codes::CodeRewrite> rows) {
  kit::walk(1, c.n(), [&](int i) {
    for (const codes::CodeRewrite& r : rows)
      if (c.codes(i).starts_with(r.from))
        c.setCodes(i, std::string(r.to) + std::string(kit::tailAfter(c.codes(i), r.from.size())));
    return false;
  });
}

std::string withoutLastCode(std::string_view codes) {
  return std::string(kit::headOf(codes, codes.size() >= 3 ? codes.size() - 3 : 0));
}

// Flag digit k set to `digit`; a shorter flag string is padded with "0" first.
void setFlagDigit(ClauseView& c, int i, int k, char digit) {
  std::string flags = c.flags(i);
  if (flags.size() < static_cast<std::size_t>(k)) flags.resize(static_cast<std::size_t>(k), '0');
  flags[static_cast<std::size_t>(k - 1)] = digit;
  c.setFlags(i, flags);
}

void lastWordClosingForm(ClauseView& c) {
  const int n = c.n();
  for (const codes::CodeRewrite& r : codes::kLastWordClosingForms)
    if (c.codes(n) == r.from) c.setCodes(n, r.to);
}

// A verb coded "001037005" reads "036" when one of the restoring words follows it;
// a word right after a comma is passed over.
void restore036(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (c.codes(i) != codes::kVerb037005 || c.commaAfter(i)) return false;
    for (int j = i + 1; j <= c.n(); ++j) {
      if (c.commaAfter(j - 1) || !lists::Code036RestoreWords.has(c.word(j))) continue;
      c.rewriteCodes(i, codes::kCode037, codes::kCode036);
      return true;
    }
    return false;
  });
}

// "gəlsə də": the particle after the verb is the concession. The clause text rewrites
// drop the particle before the words are read, so the rule also takes it where the
// clause as written had it, and puts the "despite" word in a slot of its own.
void despite(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (lastCode(c.codes(i)) != codes::kConditional) return false;
    if (!lists::DespiteTriggerWords.has(c.word(i + 1))) {
      if (!particleFollowedAsWritten(c.word(i), lists::DespiteTriggerWords) ||
          !insertWordSlot(c.arrays(), i + 1))
        return false;
      c.setPunct(i + 1, c.punct(i));
      c.setPunct(i, "");
    }
    c.setCodes(i, withoutLastCode(c.codes(i)) + std::string(codes::kDespiteTail));
    c.setWord(i + 1, lists::kDespiteWordFormText.view());
    c.setCodes(i + 1, codes::kDespiteVerb);
    c.setEn(i + 1, u"despite* of");
    c.arrays().ingForms.set(i + 1, "despite");
    return true;
  });
}

void case079087(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!c.codes(i).ends_with(codes::kCase079087)) return false;
    c.rewriteCodes(i, codes::kCase079087, codes::kCase005);
    return true;
  });
}

void without090(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (c.codes(i) != codes::kWithout090) return false;
    // A countable noun takes its "a" ("gödəkçəsiz" without a jacket); a mass noun
    // none ("şəkərsiz" without sugar).
    const bool countable = c.flag(i, codes::kArticleFlagDigit) != codes::kMassNounDigit;
    c.setCodes(i, codes::kAttributeClass);
    c.setEn(i, u"without " + (countable ? IndefiniteArticle(c.en(i)) + u" " : std::u16string()) + c.en(i));
    // English puts it after its noun, as "with ..." of a "-lı" noun: "tea without sugar".
    setFlagDigit(c, i, 10, '1');
    return true;
  });
}

// A verb with the pair "057027": "ask to" dropped from its English, or, when its stem
// ends in the stripped ending, read again without it.
void verb057027(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!kit::holds(c.codes(i), codes::kCode057027)) return false;
    c.rewriteCodes(i, codes::kCode057027, codes::kCode071004);
    const std::string stem = AzEnLowerCase(c.stem(i));
    const std::string_view ending = kit::tailAfter(stem, stem.size() >= 3 ? stem.size() - 3 : 0);
    if (!lists::StrippedStemEnding.has(ending)) {
      c.setEn(i, vrn::ReplaceAll(c.en(i), u"ask* to ", u""));
    } else {
      const std::string kept = c.codes(i);
      const kit::WordReading r = kit::analyseWord(stem.substr(0, stem.size() - 3), c.dictIndex(i));
      kit::putReading(c, i, r);
      c.setStem(i, r.stem);
      c.setCodes(i, kept);
    }
    setFlagDigit(c, i, 4, '1');
    return true;
  });
}

void code003086(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (classOf(c.codes(i)) == codes::kVerbClass || !kit::holds(c.codes(i), codes::kCode003086))
      return false;
    c.rewriteCodes(i, codes::kCode003086, codes::kCode075);
    return true;
  });
}

void verbWithout035(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (classOf(c.codes(i)) != codes::kVerbClass || c.flag(i, 1) != '1') return false;
    if (lastCode(c.codes(i)) == codes::kCode035) return false;
    c.rewriteCodes(i, codes::kCode035, "");
    return true;
  });
}

// A word whose ending begins with one of the extending letter pairs is read with the
// longer stem in the homonym table; the stem keeps the pair whatever the table says.
void longerStem(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!kit::holds(c.codes(i), codes::kCode036079)) return false;
    const std::string word = c.word(i);
    const std::string ending(kit::tailAfter(word, c.stem(i).size()));
    if (lists::StemExtensionBlockers.has(kit::headOf(ending, 3))) return false;
    if (!lists::StemExtensionStarts.has(kit::headOf(ending, 2))) return false;
    c.setStem(i, c.stem(i) + std::string(kit::headOf(ending, 2)));
    kit::readHomonym(c, i, AzEnLowerCase(c.stem(i)), kit::MarkAfterReading::FromRecord, true);
    return true;
  });
}

void genitiveBeforeVerbNoun(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kGenitivePronoun || !c.codes(i + 1).starts_with(codes::kVerb036080))
      return false;
    c.rewriteCodes(i + 1, codes::kVerb036080, codes::kVerb036053);
    return true;
  });
}

void closingVerbPair(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (classOf(c.codes(i)) != codes::kVerbClass || lastCode(c.codes(i)) != codes::kClauseClosing)
      return false;
    if (c.commaAfter(i) || c.codes(i + 1) != codes::kVerb037061) return false;
    c.setCodes(i, withoutLastCode(c.codes(i)) + std::string(codes::kClauseClosingMarked));
    c.setCodes(i + 1, withoutLastCode(c.codes(i + 1)) + std::string(codes::kCode961));
    return true;
  });
}

void trailingPhrases(ClauseView& c) {
  const bool joined = kit::walk(2, c.n(), [&](int i) {
    const std::string w = c.word(i);
    if (!lists::TrailingPhraseFormA.has(w) && !lists::TrailingPhraseFormB.has(w)) return false;
    c.setWord(i - 1, c.word(i - 1) + " " + w);
    const bool verb = classOf(c.codes(i - 1)) == codes::kVerbClass;
    c.setEn(i - 1, c.en(i - 1) + (verb ? u"* " : u" ") + c.en(i));
    c.clear(i);
    return true;
  });
  if (joined) c.compact();
}

// The particle before a later "001009" verb is dropped, again until none is left.
void dropParticleBefore001009(ClauseView& c) {
  kit::untilStable(c.n() + 1, [&] {
    const bool dropped = kit::walk(1, c.n(), [&](int i) {
      if (!lists::Particle001009Word.has(AzEnLowerCase(c.word(i)))) return false;
      for (int j = i + 1; j <= c.n(); ++j) {
        if (c.codes(j) != codes::kVerb001009) continue;
        c.clear(i);
        return true;
      }
      return false;
    });
    if (dropped) c.compact();
    return dropped;
  });
}

}  // namespace

void closingCodeRewrites(ClauseView& c) {
  // Before the closing mark: a converb in the form of its predicate closes nothing.
  converbTakesPredicateForm(c);
  lastWordClosingForm(c);
  // Before the whole-string rows make every -anda form a present.
  whenClauseTense(c);
  converbsBeforeTimeWords(c);
  restore036(c);
  despite(c);
  case079087(c);
  rewriteWhereHeld(c, codes::kClosingRewritesFirst);
  setWhole(c, codes::kClosingWholeStrings);
  rewriteWhereHeld(c, codes::kClosingRewrites036Second);
  setWhole(c, codes::kClosingWholeStrings2);
  without090(c);
  rewriteWhereHeld(c, codes::kClosingRewrites036Third);
  verb057027(c);
  rewriteWhereHeld(c, codes::kClosingRewrites036Fourth);
  code003086(c);
  rewriteWhereHeld(c, codes::kClosingRewrites036Fifth);
  verbWithout035(c);
  longerStem(c);
  genitiveBeforeVerbNoun(c);
  closingVerbPair(c);
  trailingPhrases(c);
  dropParticleBefore001009(c);
  replaceStarts(c, codes::kClosingVerbStarts);
  replaceStarts(c, codes::kClosingVerbStartsLast);
}

}  // namespace azen::passes
