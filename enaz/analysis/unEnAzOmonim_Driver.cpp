// The homonymy driver: settles the ambiguous readings of a sentence with the rule
// store, strong features first, restarting after every change.
#include "enaz/analysis/unEnAzOmonim.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/unEnAzTools2.h"

#include <array>
#include <exception>

using namespace enaz;
using vrn::LowerCaseAz;

namespace {

// Classes in the order the passes try them.
constexpr std::array<int, 4> kClassOrder = {1, 2, 3, 0};
// Changes allowed per reading of a sentence before the driver gives up.
constexpr int kChangesPerReading = 50;

// The tag that applyChosenClass appends to a noun reading whose root ends in "s" or "es", and cuts
// out of such a reading for any other class.
constexpr std::string_view kCemTag = " cem ";

// Cuts `tail` off `form` when it ends with it; true when it did.
bool cutEnding(std::string& form, std::string_view tail) {
  if (!form.ends_with(tail)) return false;
  form.resize(form.size() - tail.size());
  return true;
}

// Both indexes go through checkedAt, so a bad word or reading index throws rather than reading out
// of range; OmArashdir logs such a throw and answers false.
TSoz_SB& readingOf(TCumle& s, int i, int j) {
  return vrn::checkedAt(vrn::checkedAt(s, i).Oxunushlar, j);
}

// --- commas before "and"/"or" ---

intarray VergulYerleri;

// Hides each comma that comes just before "and" or "or" (first readings, compared lower-cased):
// the comma's punctuation is emptied and its word index saved in VergulYerleri, so the rules see
// the two sides as adjacent. VergulleriQaytar must follow to put them back.
void VergulleriGizle(TCumle& s) {
  VergulYerleri.clear();
  for (std::size_t i = 0; i + 1 < s.size(); ++i) {
    if (s[i].Oxunushlar.empty() || s[i + 1].Oxunushlar.empty()) continue;
    TSoz_SB& first = s[i].Oxunushlar.front();
    if (first.Durgu != ",") continue;
    const std::string next = LowerCaseAz(s[i + 1].Oxunushlar.front().EnMetn);
    if (next != "and" && next != "or") continue;
    VergulYerleri.push_back(static_cast<std::int32_t>(i));
    first.Durgu.clear();
  }
}

// Indexes no longer in the sentence, or words left without readings, are skipped; the list is
// emptied, so a second call changes nothing.
void VergulleriQaytar(TCumle& s) {
  for (std::int32_t i : VergulYerleri)
    if (static_cast<std::size_t>(i) < s.size() && !s[static_cast<std::size_t>(i)].Oxunushlar.empty())
      s[static_cast<std::size_t>(i)].Oxunushlar.front().Durgu = ",";
  VergulYerleri.clear();
}

// --- re-analysis as a verb ---

// The form a verb re-analysis starts from (mode 1, step 2, and its mode-2 variant).
struct VerbForm {
  std::string form;
  std::string ending;
};

// With Kok2 set, its "ed" or "ing" ending is cut and no ending is kept: "walked" gives "walk".
// Without it, a reading already of verb class keeps its form, and in mode 1 a feature whose name
// is not a verb class does too. Otherwise "ing" then "ed" is cut off Metn3: "tested" gives form
// "test", ending "ed". Mode 2 keeps Metn3's case.
VerbForm verbFormOf(const TSoz_SB& r, const TElamet& feature, bool modeTwo) {
  VerbForm v;
  v.form = modeTwo ? r.Metn3 : LowerCaseAz(r.Metn3);
  const std::string kok2 = LowerCaseAz(r.Kok2);
  if (!r.Kok2.empty()) {
    if (kok2.ends_with("ed"))
      v.form = vrn::Trim(kok2.substr(0, kok2.size() - 2));
    else if (kok2.ends_with("ing"))
      v.form = vrn::Trim(kok2.substr(0, kok2.size() - 3));
    return v;
  }
  if (KodBashlayir(r.KodInf.Kod, codes::kVerbClass)) return v;
  if (!modeTwo && !KodBashlayir(feature.name, codes::kVerbClass)) return v;
  if (cutEnding(v.form, "ing")) v.ending = "ing";
  if (cutEnding(v.form, "ed")) v.ending = "ed";
  return v;
}

// Forms holding "#" are left as they are. The stem rebuilt from the ending is tried first, the
// bare form only when that fails.
void reanalyseAsVerb(TCumle& s, int i, int j, const VerbForm& v, bool ridingRule) {
  if (Tapilir(v.form, "#")) return;
  TSoz& word = s[static_cast<std::size_t>(i)];
  std::string base = EnglishSuffixes(v.form, v.ending);
  if (ridingRule && LowerCaseAz(word.Metn) == "riding") base = "ride";
  const std::string verb(codes::kVerbClass);
  if (!ElametShertiniYoxla2(word, j, base, verb)) ElametShertiniYoxla2(word, j, v.form, verb);
}

// --- the modes ---

enum class Applied { Yes, NextFeature, Stop };

// Mode 0 re-analyses the reading with the feature's class code and settles it. The subclass-101
// codes fall back to their plain codes, and an adjective becomes adjective-like when any code row
// of the reading starts with that class. An empty code passes to the next feature.
Applied applyChosenClass(TCumle& s, int i, int j, const TElamet& feature) {
  std::string code = feature.name;
  if (code == codes::kNounSubclass101) code = codes::kNoun;
  if (code == codes::kAdjectiveSubclass101) code = codes::kAdjective;
  if (code == codes::kAdjectiveClass) {
    for (const TKodSetri& row : readingOf(s, i, j).KodSetirleri)
      if (KodBashlayir(row.Sutun1, codes::kAdjectiveLikeClass)) code = codes::kAdjectiveLikeClass;
  }
  if (code.empty()) return Applied::NextFeature;
  TSoz& word = s[static_cast<std::size_t>(i)];
  const std::string oldCode = readingOf(s, i, j).KodInf.Kod;
  ElametShertiniYoxla(word, j, readingOf(s, i, j).Nomre, code);
  TSoz_SB& r = readingOf(s, i, j);
  // A longer old code that starts with the chosen one survives the re-analysis instead of the
  // shorter chosen code.
  if (oldCode.size() > 6 && KodBashlayir(oldCode, code)) {
    r.KodInf.Kod = oldCode;
    word.KodInf.Kod = oldCode;
  }
  r.OmTip = codes::kTypeSettled;
  const std::string kok = LowerCaseAz(r.Kok);
  // Only for a plural-looking root that differs from Metn3: a noun gets the third-person suffix,
  // the "s3c" person text and the " cem " tag, any other class loses the tag.
  if (r.Metn3 != r.Kok && (kok.ends_with("es") || kok.ends_with("s"))) {
    if (code == codes::kNounClass) {
      r.EnShekilchiler.push_back(TShekEn{std::string(codes::kSuffixThirdPerson), 0});
      r.Bayraq1 = 1;
      r.ShexsMetni = "s3c";
      r.Teqler += kCemTag;
      word.KodInf.Kod = codes::kNoun;
      r.KodInf.Kod = word.KodInf.Kod;
    } else {
      // Pos counts from 1 and gives 0 when absent, hence at - 1; the tag becomes one blank, so "x
      // cem y" turns into "x y".
      const long long at = vrn::Pos(kCemTag, r.Teqler);
      if (at > 0) r.Teqler.replace(static_cast<std::size_t>(at - 1), kCemTag.size(), " ");
    }
  }
  return Applied::Yes;
}

// The sso tag is read before the re-analysis and appended again after it, to the tags and to
// KodSutunlari1, so the reading keeps it. An empty name stops the class.
Applied applyVerbForm(TCumle& s, int i, int j, const TElamet& feature) {
  if (feature.name.empty()) return Applied::Stop;
  const bool sso = Tapilir(readingOf(s, i, j).Teqler, codes::kTagSso);
  reanalyseAsVerb(s, i, j, verbFormOf(readingOf(s, i, j), feature, false), true);
  TSoz_SB& r = readingOf(s, i, j);
  r.OmTip = codes::kTypeSettled;
  r.KodInf.Kod = feature.name;
  s[static_cast<std::size_t>(i)].KodInf.Kod = r.KodInf.Kod;
  if (sso) {
    const std::string tag = " " + std::string(codes::kTagSso);
    r.Teqler += tag;
    r.KodInf.KodSutunlari1 += tag;
  }
  return Applied::Yes;
}

// The new type leaves the reading unsettled, so a later pass looks it up in the category of that
// type; a target of the settled type stops the class instead.
Applied applyNewType(TCumle& s, int i, int j, const TElamet& feature) {
  const int target = feature.targetType;
  if (target == codes::kTypeSettled) return Applied::Stop;
  if (codes::isVerbFormType(target))
    reanalyseAsVerb(s, i, j, verbFormOf(readingOf(s, i, j), feature, true), false);
  readingOf(s, i, j).OmTip = target;
  return Applied::Yes;
}

Applied applyClassCode(TCumle& s, int i, int j, const TElamet& feature) {
  if (feature.name.empty()) return Applied::Stop;
  // A three-character class gets the no-subclass code appended before it is stored on the reading
  // and the word.
  const std::string code = feature.name.size() == 3 ? feature.name + std::string(codes::kNoSubclass) : feature.name;
  TSoz_SB& r = readingOf(s, i, j);
  r.KodInf.Kod = code;
  s[static_cast<std::size_t>(i)].KodInf.Kod = code;
  r.OmTip = codes::kTypeSettled;
  return Applied::Yes;
}

Applied applyFeature(TCumle& s, int i, int j, const TElamet& feature) {
  // A feature whose category is a verb-form type is applied as mode 1 whatever its mode; an
  // unknown mode passes to the next feature.
  if (codes::isVerbFormType(feature.category)) return applyVerbForm(s, i, j, feature);
  switch (feature.mode) {
    case 0: return applyChosenClass(s, i, j, feature);
    case 1: return applyVerbForm(s, i, j, feature);
    case 2: return applyNewType(s, i, j, feature);
    case 3: return applyClassCode(s, i, j, feature);
    default: return Applied::NextFeature;
  }
}

int readingCountOf(const TCumle& s) {
  int n = 0;
  for (const TSoz& w : s) n += static_cast<int>(w.Oxunushlar.size());
  return n;
}

}  // namespace

int enaz::homonymyChangeLimit(const TCumle& sentence) {
  // One more than the reading count, so a sentence without readings still gets 50: three words of
  // two readings each give 50 × 7 = 350.
  return kChangesPerReading * (readingCountOf(sentence) + 1);
}

bool enaz::OmArashdir(TCumle& Sentence, int I, int J, int Class) {
  try {
    // The reading's current homonymy type picks the category; a type outside the store throws and
    // ends here as a logged false.
    TElametMassivi& features = KateqoriyaElametleri(readingOf(Sentence, I, J).OmTip, Class);
    for (TElamet& feature : features) {
      State.SixilmaGedir = false;
      if (!ElametOdenir(feature, Sentence, I, J)) continue;
      const Applied applied = applyFeature(Sentence, I, J, feature);
      // Called after every applied feature, since a mode may have changed the sentence that the
      // shared word-unit copy was made from.
      SharedWordUnits::changed();
      if (applied == Applied::NextFeature) continue;
      return applied == Applied::Yes;
    }
    return false;
  } catch (const std::exception& e) {
    SharedWordUnits::changed();  // a mode may have changed the reading before failing
    WriteLog(u"SƏHV! (Omonimlik.OmAraşdır - Prioritet: " + number(Class) + u" {" +
             vrn::utf8ToWide(e.what()) + u"}");
    return false;
  }
}

// Settled readings are skipped; the first reading changed ends the pass, so the driver starts
// again from the strong class.
bool enaz::PrioritetKecidi(TCumle& Sentence, int Class) {
  try {
    for (std::size_t i = 0; i < Sentence.size(); ++i)
      for (std::size_t j = 0; j < Sentence[i].Oxunushlar.size(); ++j) {
        if (Sentence[i].Oxunushlar[j].OmTip == codes::kTypeSettled) continue;
        if (OmArashdir(Sentence, static_cast<int>(i), static_cast<int>(j), Class)) return true;
      }
    return false;
  } catch (const std::exception&) {
    WriteLog(u"SƏHV! (Omonimlik - Prioritet: " + number(Class) + u")");
    return false;
  }
}

void enaz::OmonimlikHelliEt(TCumle& Sentence) {
  // The last place carries on from the stages before in this sentence; the sentence
  // driver cleared it when the sentence started.
  VergulleriGizle(Sentence);
  try {
    const int limit = homonymyChangeLimit(Sentence);
    SharedWordUnits units(Sentence);
    int changes = 0;
    bool changed = true;
    // A round tries the classes strong, weak, very weak, then 0, and ends at the first one that
    // changed a reading; the loop stops when a whole round changes nothing.
    while (changed) {
      changed = false;
      for (int priorityClass : kClassOrder) {
        if (!PrioritetKecidi(Sentence, priorityClass)) continue;
        changed = true;
        break;
      }
      if (changed && ++changes >= limit) {
        WriteLog(u"XƏBƏRDARLIQ! (Omonimlik - dəyişmələrin sayı həddə çatdı: " + number(limit) + u")");
        break;
      }
    }
  } catch (...) {
    VergulleriQaytar(Sentence);
    throw;
  }
  VergulleriQaytar(Sentence);
}
