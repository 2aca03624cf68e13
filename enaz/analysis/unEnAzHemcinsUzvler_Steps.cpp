// The homogeneous-member steps of the syntax stage: around the compression of the
// sentence the groups get their commas back, their person tags, their apposition
// segment and, on every member word, their group numbers.
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzCumleniSix.h"

#include <exception>
#include <string>

namespace enaz {

namespace {

void setComma(TSoz& word) {
  if (!word.Oxunushlar.empty()) word.Oxunushlar.back().Durgu = ",";
}

// Puts back the commas that detection took from the words listed in VergulluSozIdleri.
void vergulleriQaytar(TCumle_2& sentence) {
  if (sentence.HemcinsUzvler.empty() || VergulluSozIdleri.empty()) return;
  for (const std::int32_t n : VergulluSozIdleri) {
    for (THemcinsUzvler& g : sentence.HemcinsUzvler) {
      if (g.Terefler.empty() || g.Terefler[0].Uzvler.empty()) continue;
      if (g.Terefler[0].Uzvler.back().Soz.Nomre != n) continue;
      for (TTeref& side : g.Terefler)
        if (!side.Uzvler.empty()) setComma(side.Uzvler.back().Soz);
    }
    for (TSoz& w : sentence.Sozler)
      if (w.Nomre == n) setComma(w);
  }
}

// The member of a side that names its person: the first whose main reading is a noun
// or a personal pronoun ("brother" of "my brother", not the possessive, whose person
// chooses the noun's possessive suffix); the first member when none is.
TSoz& personMemberOfSide(TTeref& side, const TBirleshmeler& combinations) {
  for (TUzv& member : side.Uzvler) {
    const int r = SBdeEsasID(member.Soz, combinations);
    if (r < 0) continue;
    const std::string& code = member.Soz.Oxunushlar[at(r)].KodInf.Kod;
    if (KodBashlayir(code, codes::kNounClass) || KodBashlayir(code, codes::kPronounStop))
      return member.Soz;
  }
  return side.Uzvler[0].Soz;
}

// "neither ... nor" and "either ... or" name one of their members at a time: the list
// gives its verb no plural person ("Nə qardaşım, nə də bacım gəldi").
bool opensWithEitherOrNeither(const THemcinsUzvler& g) {
  if (g.Terefler.empty() || g.Terefler[0].Uzvler.empty()) return false;
  for (const TSoz_SB& r : g.Terefler[0].Uzvler.front().Soz.Oxunushlar) {
    const std::string text = asciiLower(r.EnMetn);
    if (text == "neither" || text == "either") return true;
  }
  return false;
}

// Tags the member that names the person of every side (personMemberOfSide) with the
// person of the group: the first of 1, 2, 3 that a single-member side gives, in
// either number ("we", "you" of a plural predicate and a plural noun count as well
// as "I", "you" and "he": the list itself is plural).
void shexsTeqleriniQoy(TCumle_2& sentence) {
  for (THemcinsUzvler& g : sentence.HemcinsUzvler) {
    if (opensWithEitherOrNeither(g)) continue;
    for (const char digit : {'1', '2', '3'}) {
      const char plural = static_cast<char>(digit + 3);
      bool gives = false;
      for (const TTeref& side : g.Terefler) {
        if (side.Uzvler.size() != 1) continue;
        const std::string person = ShexsNomresiSechilmish(side.Uzvler[0].Soz, sentence.Birleshmeler);
        gives = gives || person == std::string(1, digit) || person == std::string(1, plural);
      }
      if (!gives) continue;
      const std::string tag = std::string(" hs") + digit;
      for (TTeref& side : g.Terefler) {
        if (side.Uzvler.empty()) continue;
        TSoz& member = personMemberOfSide(side, sentence.Birleshmeler);
        const int r = SBdeEsasID(member, sentence.Birleshmeler);
        if (r >= 0) member.Oxunushlar[at(r)].Teqler += tag;
      }
      break;
    }
  }
}

// Word numbers from the first reading that has a group.
void takeGroupOfReading(TSoz& word) {
  for (const TSoz_SB& r : word.Oxunushlar) {
    if (r.HemcinsQrup == -1) continue;
    word.HemcinsQrup = r.HemcinsQrup;
    word.HemcinsTeref = r.Eded1;
    word.HemcinsUzv = r.Eded2;
    return;
  }
}

bool hasReadingOutsideGroups(const TSoz& word) {
  for (const TSoz_SB& r : word.Oxunushlar)
    if (r.HemcinsQrup == -1) return true;
  return false;
}

}  // namespace

void HemcinsUzvleriYaz(TCumle_2& sentence) {
  THemcinsUzvlerMassivi& groups = sentence.HemcinsUzvler;
  WriteLog(u" ");
  WriteLog(wide("-Həmcins Üzvlər-======================"));
  WriteLog(u" ");
  for (std::size_t g = 0; g < groups.size(); ++g) {
    WriteLog(wide("     Həmcins Üzv ") + AnsiToWide(std::to_string(g)));
    TTerefMassiv& sides = groups[g].Terefler;
    std::uint8_t article = 0;
    if (!sides.empty() && !sides[0].Uzvler.empty() && !sides[0].Uzvler[0].Soz.Oxunushlar.empty())
      article = sides[0].Uzvler[0].Soz.Oxunushlar[0].Artikl;
    for (std::size_t s = 0; s < sides.size(); ++s) {
      WriteLog(u"       Teref[" + AnsiToWide(std::to_string(s)) + u"]");
      std::string line(16, ' ');
      for (TUzv& m : sides[s].Uzvler)
        for (const TSoz_SB& r : m.Soz.Oxunushlar) line += " " + r.EnMetn;
      WriteLog(AnsiToWide(line));
      if (article != 0 && !sides[s].Uzvler.empty() && !sides[s].Uzvler[0].Soz.Oxunushlar.empty())
        sides[s].Uzvler[0].Soz.Oxunushlar[0].Artikl = article;
    }
  }
}

void HemcinsUzvleriSixmadanEvvel(TCumle_2& sentence) {
  HemcinsUzvleriYaz(sentence);
  vergulleriQaytar(sentence);
  shexsTeqleriniQoy(sentence);
}

void HemcinsUzvlerinEmali(TCumle_2& sentence, const TCumle& copy) {
  try {
    THemcinsUzvlerMassivi& groups = sentence.HemcinsUzvler;
    for (const THemcinsUzvler& g : groups) {
      for (const TTeref& side : g.Terefler) {
        if (!side.Uzvler.empty()) continue;
        // A side without members: the groups cannot stand, the sentence is compressed
        // again as if it had none.
        groups.clear();
        Menimset_TCumle(sentence.Sozler, copy);
        CumleniSix(sentence.Sozler, groups, sentence.Birleshmeler, -1, -1);
        return;
      }
    }
    for (const THemcinsUzvler& g : groups) {
      if (g.Terefler.empty()) continue;
      const TTeref& lastSide = g.Terefler.back();
      const TTeref& firstSide = g.Terefler.front();
      const TSoz& lastMember = lastSide.Uzvler.back().Soz;
      const TSoz& firstSideEnd = firstSide.Uzvler.back().Soz;
      if (lastMember.Oxunushlar.empty() || firstSideEnd.Oxunushlar.empty()) continue;
      const TSoz_SB& end = lastMember.Oxunushlar.back();
      if (!Tapilir(end.Teqler, "aps")) continue;
      for (TAppBoard& board : AppBoards) {
        if (board.SonID != end.ID) continue;
        board.SonID = firstSideEnd.Oxunushlar.back().ID;
        break;
      }
    }
    for (THemcinsUzvler& g : groups)
      for (TTeref& side : g.Terefler)
        for (TUzv& m : side.Uzvler)
          if (hasReadingOutsideGroups(m.Soz)) takeGroupOfReading(m.Soz);
  } catch (const std::exception&) {
    WriteLog(wide("Səhv. (HəmcinsÜzvlərinEmalı)"));
  }
}

void HemcinsIdleriniKochur(TCumle& words) {
  for (TSoz& w : words)
    if (w.HemcinsQrup == -1) takeGroupOfReading(w);
}

void HemcinsIdleriniKochur(TCumle_2& sentence) { HemcinsIdleriniKochur(sentence.Sozler); }

}  // namespace enaz
