// "hamımız", "hamınız" as the subject: English says the person and puts "all" where an
// adverb of the verb goes ("Hamımız gəldik." We all came, "Bazar günü hamımız evdə
// olacağıq." On Sunday we will all be at home, "Mən, sən və o, hamımız dostuq." I, you
// and he are all friends). The word becomes the pronoun and an adverb "all" after
// it, which the verb's adverb slot takes as it takes "həmişə"; a pronoun the user wrote
// before it ("Biz hamımız"), or the subjects it sums up after their comma, are the
// subject already. In a case ("hamımıza") or with a negated verb the word keeps its
// own reading.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/AzLetters.h"

#include <string>
#include <string_view>

namespace azen::passes {

namespace {

struct AllOfAPerson {
  std::string_view possessive;  // on "hamı"
  std::string_view pronoun;     // 8-bit
  std::u16string_view english;
};
constexpr vrn::AzForm kAllStem("hamı");
constexpr vrn::AzForm kWePronoun("biz");
constexpr vrn::AzForm kYouPluralPronoun("siz");
constexpr vrn::AzForm kTheyPronoun("onlar");
constexpr AllOfAPerson kAllOfPersons[] = {
    {codes::kCode044, kWePronoun.view(), u"we"},
    {codes::kCode098, kYouPluralPronoun.view(), u"you"},
    // "hamısı" is "everyone" or "all of it" on its own; only after "onlar" is it theirs.
    {codes::kCode053, kTheyPronoun.view(), u"they"},
};
// "all" goes into the verb's adverb slot as "həmişə" does: an adverb with the slot's
// flag digit.
constexpr std::string_view kAdverbInSlotFlags = "0100000000";

}  // namespace

void allOfUs(ClauseView& c) {
  // Negated, the clause says none of them did: left to the word's own reading.
  for (int v = 1; v <= c.n(); ++v)
    if (c.codes(v).starts_with(codes::kNegatedVerbStart)) return;
  for (int i = 1; i <= c.n(); ++i) {
    if (AzEnLowerCase(c.stem(i)) != kAllStem.view() || kit::classOf(c.codes(i)) != codes::kPronounClass) continue;
    const std::string_view tail = kit::tailAfter(c.codes(i), 3);
    for (const AllOfAPerson& p : kAllOfPersons) {
      if (tail != p.possessive) continue;
      // After the subjects it sums up ("Mən, sən və o, hamımız") it is their "all".
      const bool written = i > 1 && (c.commaAfter(i - 1) || AzEnLowerCase(c.word(i - 1)) == p.pronoun);
      if (p.english == u"they" && (i == 1 || AzEnLowerCase(c.word(i - 1)) != p.pronoun)) continue;
      int at = i;
      if (!written) {
        if (!insertWordSlot(c.arrays(), i)) return;
        c.setWord(i, p.pronoun);
        c.setStem(i, p.pronoun);
        c.setCodes(i, std::string(codes::kPronounClass) + std::string(codes::kPlural));
        c.setSuffixCodes(i, codes::kPlural);
        c.setEn(i, p.english);
        // The flags of "hamı", a pronoun as well.
        c.setFlags(i, c.flags(i + 1));
        c.setFlags2(i, c.flags2(i + 1));
        at = i + 1;
      }
      c.setCodes(at, codes::kAdverbClass);
      c.setSuffixCodes(at, "");
      c.setEn(at, u"all");
      c.setFlags(at, kAdverbInSlotFlags);
      i = at;
      break;
    }
  }
}

}  // namespace azen::passes
