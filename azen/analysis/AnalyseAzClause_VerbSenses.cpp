// The sense of a verb chosen by the words around it, before the relative clauses and
// the verb phrases take its English: "dur" after "tez"/"gec" is getting up ("Sabah tez
// duracağam." I will get up early tomorrow); "get" with no goal is leaving ("Qonaqlar
// getdilər." The guests left); "at" with no goal throws away ("Köhnə stulu atdım." I
// threw away the old chair); "kəsil" said of a person is failing ("Tələbə kəsildi." The
// student failed); "oxu" with no object, said of learners or beside working, is
// studying ("O həm oxuyur, həm də işləyir." He both studies and works); "çalış" at a
// place or after "çox" is working ("Çox çalışdım." I worked hard), else trying.
// A device that is "bağlı" is off, one that is "açıq" on ("Telefonum bağlı idi." My
// phone was off). "təzə" is fresh said of food ("təzə çörək").
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "common/PascalString.h"

#include <algorithm>
#include <iterator>

namespace azen::passes {

namespace {

using kit::classOf;
using lists::Match;
using lists::WordList;
namespace k = codes;

inline constexpr vrn::AzForm kEarlyOrLateText(" tez tezdən gec erkən ");
inline constexpr vrn::AzForm kGetUpStemText(" dur ");
// Verbs said of a time of day or of life, before which "tez" is early ("tez yatdı" went
// to bed early, "tez qayıtdı" came back early); coming, going and leaving early unless
// an order hurries them ("Tez çıx!" Get out quickly!) or the present says how it
// goes.
inline constexpr vrn::AzForm kTimedVerbsText(
    " dur yat oyan qalx qayıt qayıd başla bit bitir evlən qocal ");
inline constexpr vrn::AzForm kTimedUnlessOrderedText(" get ged çıx ");
// Sleeping in the perfect, done and so still so, is having gone to bed ("Uşaqlar artıq
// yatmışdı." The children had already gone to bed; "O hələ yatmayıb." He has not gone
// to bed yet); a manner or a span before it keeps the sleep ("yaxşı yatmışam").
inline constexpr vrn::AzForm kSleepStemText(" yat ");
inline constexpr vrn::AzForm kBedtimeAdverbsText(" artıq hələ çoxdan təzəcə indi ");
inline constexpr vrn::AzForm kQuickText(" tez ");
inline constexpr vrn::AzForm kMuchText(" çox ");
// Things switched on and off, and the words of their two states.
inline constexpr vrn::AzForm kDevicesText(
    " telefon mobil televizor kompüter noutbuk planşet radio işıq lampa kondisioner "
    "soyuducu kombi plitə ");
inline constexpr vrn::AzForm kClosedText(" bağlı ");
inline constexpr vrn::AzForm kOpenText(" açıq ");
inline constexpr vrn::AzForm kLeaveStemText(" get ged ");
inline constexpr vrn::AzForm kThrowStemText(" at ");
inline constexpr vrn::AzForm kFailStemText(" kəsil ");
inline constexpr vrn::AzForm kStudyStemText(" oxu ");
inline constexpr vrn::AzForm kWorkStemText(" çalış ");
// Stopping at a place that goes on is standing there ("Qapıda dayanan adam" the man
// who stands at the door).
inline constexpr vrn::AzForm kStandStemText(" dayan ");
// Being written to a course, a club or a doctor is signing up ("Kursa yazıldım." I
// signed up to the course).
inline constexpr vrn::AzForm kWriteStemText(" yaz ");
// The air clears ("Yağışdan sonra hava təmizləndi." The air cleared after the rain),
// and one is let into a place ("dərsə buraxılmadı" was not let into the lesson).
inline constexpr vrn::AzForm kCleanStemText(" təmizlə ");
inline constexpr vrn::AzForm kAirText(" hava ");
inline constexpr vrn::AzForm kReleaseStemText(" burax ");
// The sun comes out ("Günəş çıxdı." The sun came out).
inline constexpr vrn::AzForm kComeOutStemText(" çıx ");
inline constexpr vrn::AzForm kSkyLightsText(" günəş ");
// Words that give going its goal, way, company or manner without a dative ("hara
// getdin", "geri getdi", "piyada getdik", "atamla getdim", "yaxşı getdi").
inline constexpr vrn::AzForm kGoalWordsText(
    " hara harada ora bura geri irəli aşağı yuxarı içəri bayır uzaq düz birbaşa piyada ilə "
    "yaxşı pis necə əla ");
// The dative of a family's home ("əmimgilə" to my uncle's), which the look-up leaves.
inline constexpr vrn::AzForm kFamilyHomeText(" gilə ");
// Things thrown at or to someone, not thrown away.
inline constexpr vrn::AzForm kThrownThingsText(" top daş qartopu ");
// Learners, whose reading is studying; working beside reading makes it studying too.
inline constexpr vrn::AzForm kLearnersText(" tələbə şagird magistrant ");
inline constexpr vrn::AzForm kWorkVerbsText(" işlə çalış ");
// What an oven makes: cooking it is baking ("Anam çörək bişirdi." My mother baked bread).
inline constexpr vrn::AzForm kCookStemText(" bişir ");
inline constexpr vrn::AzForm kBakedThingsText(
    " çörək tort piroq peçenye pirojna kökə qoğal bulka şəkərbura paxlava lavaş ");
// Pronouns that ask for or stand for a thing read.
inline constexpr vrn::AzForm kWhatText(" nə nəyi bunu onu bunları onları ");

// "tut" of a thing that flees or moves is catching ("Polis oğrunu tutdu." The police
// caught the thief; "balıq tutduq" we caught fish); of a home, renting.
inline constexpr vrn::AzForm kHoldStemText(" tut ");
inline constexpr vrn::AzForm kCaughtThingsText(
    " oğru cinayətkar quldur qatil dələduz casus qaçqın balıq top siçan quş kəpənək ilan "
    "dovşan avtobus qatar taksi təyyarə metro ");
inline constexpr vrn::AzForm kRentedThingsText(" ev otaq mənzil villa ofis ");
// "çat" with a dative: a vehicle is caught ("qatara çatdıq" we caught the train), an
// event or work made it to ("dərsə çata bilmədim" I could not make it to class), home
// got ("evə çatdım" I got home).
inline constexpr vrn::AzForm kReachStemText(" çat ");
inline constexpr vrn::AzForm kVehiclesText(" qatar avtobus təyyarə metro reys tramvay elektrik ");
inline constexpr vrn::AzForm kAppointmentsText(
    " dərs iş məktəb görüş iclas konsert toy imtahan film tamaşa səhər yığıncaq ");
inline constexpr vrn::AzForm kHomeText(" ev ");
inline constexpr vrn::AzForm kLessonText(" dərs ");
inline constexpr vrn::AzForm kBareGoalsText(" dərs iş məktəb ");
// Reading where a learner studies: a school, a city or country by its name, abroad
// ("Qardaşım gələn il Bakıda oxuyacaq." My brother will study in Baku next year).
inline constexpr vrn::AzForm kStudyPlacesText(
    " məktəb universitet institut kollec akademiya lisey gimnaziya texnikum konservatoriya "
    "xaricdə harada ");

// Falling out of a vehicle is getting off it ("Biz avtobusdan düşdük." We got off the
// bus); putting on, said in the present, is wearing ("Atam eynək taxır." My father
// wears glasses).
inline constexpr vrn::AzForm kFallStemText(" düş ");
inline constexpr vrn::AzForm kPutOnStemText(" tax ");

inline constexpr WordList EarlyOrLate{kEarlyOrLateText.view(), Match::Whole};
inline constexpr WordList SleepStem{kSleepStemText.view(), Match::Whole};
inline constexpr WordList BedtimeAdverbs{kBedtimeAdverbsText.view(), Match::Whole};
inline constexpr WordList FallStem{kFallStemText.view(), Match::Whole};
inline constexpr WordList PutOnStem{kPutOnStemText.view(), Match::Whole};
inline constexpr WordList HoldStem{kHoldStemText.view(), Match::Whole};
inline constexpr WordList CaughtThings{kCaughtThingsText.view(), Match::Whole};
inline constexpr WordList RentedThings{kRentedThingsText.view(), Match::Whole};
inline constexpr WordList ReachStem{kReachStemText.view(), Match::Whole};
inline constexpr WordList Vehicles{kVehiclesText.view(), Match::Whole};
inline constexpr WordList Appointments{kAppointmentsText.view(), Match::Whole};
inline constexpr WordList Home{kHomeText.view(), Match::Whole};
inline constexpr WordList Lesson{kLessonText.view(), Match::Whole};
inline constexpr WordList BareGoals{kBareGoalsText.view(), Match::Whole};
inline constexpr WordList StudyPlaces{kStudyPlacesText.view(), Match::Whole};
inline constexpr WordList GetUpStem{kGetUpStemText.view(), Match::Whole};
inline constexpr WordList TimedVerbs{kTimedVerbsText.view(), Match::Whole};
inline constexpr WordList TimedUnlessOrdered{kTimedUnlessOrderedText.view(), Match::Whole};
inline constexpr WordList Quick{kQuickText.view(), Match::Whole};
inline constexpr WordList Much{kMuchText.view(), Match::Whole};
inline constexpr WordList Devices{kDevicesText.view(), Match::Whole};
inline constexpr WordList Closed{kClosedText.view(), Match::Whole};
inline constexpr WordList Open{kOpenText.view(), Match::Whole};
inline constexpr WordList LeaveStem{kLeaveStemText.view(), Match::Whole};
inline constexpr WordList ThrowStem{kThrowStemText.view(), Match::Whole};
inline constexpr WordList FailStem{kFailStemText.view(), Match::Whole};
inline constexpr WordList StudyStem{kStudyStemText.view(), Match::Whole};
inline constexpr WordList WorkStem{kWorkStemText.view(), Match::Whole};
inline constexpr WordList StandStem{kStandStemText.view(), Match::Whole};
inline constexpr WordList WriteStem{kWriteStemText.view(), Match::Whole};
inline constexpr WordList CleanStem{kCleanStemText.view(), Match::Whole};
inline constexpr WordList Air{kAirText.view(), Match::Whole};
inline constexpr WordList ReleaseStem{kReleaseStemText.view(), Match::Whole};
inline constexpr WordList ComeOutStem{kComeOutStemText.view(), Match::Whole};
inline constexpr WordList SkyLights{kSkyLightsText.view(), Match::Whole};
inline constexpr WordList GoalWords{kGoalWordsText.view(), Match::Whole};
inline constexpr WordList FamilyHome{kFamilyHomeText.view(), Match::EndsWith};
inline constexpr WordList ThrownThings{kThrownThingsText.view(), Match::Whole};
inline constexpr WordList Learners{kLearnersText.view(), Match::Whole};
inline constexpr WordList CookStem{kCookStemText.view(), Match::Whole};
inline constexpr WordList BakedThings{kBakedThingsText.view(), Match::Whole};
inline constexpr WordList WorkVerbs{kWorkVerbsText.view(), Match::Whole};
inline constexpr WordList WhatWords{kWhatText.view(), Match::Whole};

struct VerbSense {
  std::u16string_view english;  // with the star after the verb that inflects
  std::string_view past, participle, ing;
};
constexpr VerbSense kGetUp{u"get* up", "got", "got", "getting"};
constexpr VerbSense kLeave{u"leave*", "left", "left", {}};
constexpr VerbSense kFail{u"fail*", {}, {}, {}};
constexpr VerbSense kStudy{u"study*", {}, {}, {}};
constexpr VerbSense kWork{u"work*", {}, {}, {}};
constexpr VerbSense kStand{u"stand*", "stood", "stood", {}};
constexpr VerbSense kSignUp{u"sign* up", {}, {}, {}};
constexpr VerbSense kClear{u"clear*", {}, {}, {}};
constexpr VerbSense kLetInto{u"let* into", "let", "let", "letting"};
constexpr VerbSense kComeOut{u"come* out", "came", "come", {}};
constexpr VerbSense kCatch{u"catch*", "caught", "caught", {}};
constexpr VerbSense kGetOff{u"get* off", "got", "got", "getting"};
constexpr VerbSense kWear{u"wear*", "wore", "worn", {}};
constexpr VerbSense kPutOn{u"put* on", "put", "put", "putting"};
constexpr VerbSense kRent{u"rent*", {}, {}, {}};
constexpr VerbSense kBake{u"bake*", {}, {}, {}};
constexpr VerbSense kMakeItTo{u"make* it to", "made", "made", "making"};
constexpr VerbSense kGetHome{u"get* home", "got", "got", "getting"};
constexpr VerbSense kGoToBed{u"go* to bed", "went", "gone", "going"};

std::string lowerStem(const std::string& s) { return AzEnLowerCase(s); }

// The verb at v takes the sense when its English still is the dictionary's `from`.
void takeVerbSense(ClauseView& c, int v, std::u16string_view from, const VerbSense& sense) {
  if (c.en(v) != from) return;
  const ClauseArrayRefs& a = c.arrays();
  c.setEn(v, sense.english);
  a.presForms.set(v, {});
  a.pastForms.set(v, std::string(sense.past));
  a.partForms.set(v, std::string(sense.participle));
  a.ingForms.set(v, std::string(sense.ing));
}

bool isSenseVerb(const ClauseView& c, int i) { return classOf(c.codes(i)) == k::kVerbClass; }

// The first word of the verb's own part of the clause: after the verb or comma before it.
// A verbal noun ("gəzməyə" for a walk) belongs to the part it stands in.
int senseClauseStart(const ClauseView& c, int v) {
  int s = v;
  while (s > 1 && (!isSenseVerb(c, s - 1) || kit::hasSuffixCode(c.codes(s - 1), k::kCode036)) &&
         c.punct(s - 1).empty())
    --s;
  return s;
}

bool endsInCase(const ClauseView& c, int i, std::string_view ending) {
  return kit::hasSuffixCodes(c.codes(i)) && kit::lastCode(c.codes(i)) == ending;
}

// The form of a direct object: bare, plural alone, or in the accusative.
bool objectForm(const ClauseView& c, int i) {
  const std::string& cs = c.codes(i);
  return !kit::hasSuffixCodes(cs) || endsInCase(c, i, k::kCase074) || kit::suffixCodesAllIn(cs, k::kPluralOnly);
}

// A finite verb of a deed done or to be done, not a participle, order or passive.
bool doneOrToBeDone(const ClauseView& c, int v) {
  return kit::suffixCodesHoldAny(c.codes(v), k::kDoneOrToBeDoneCodes) &&
         !kit::suffixCodesHoldAny(c.codes(v), k::kNonFiniteOrPassiveCodes);
}

// A noun without a case in the verb's part of the clause: its subject ("Qonaqlar
// getdilər." The guests left).
bool nounSubject(const ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) == k::kNounClass &&
        !kit::suffixCodesHoldAny(cs, k::kNotSubjectCodes) && !isSenseVerb(c, i))
      return true;
  }
  return false;
}

// The verb follows another deed of the same subject, joined by "və" or a comma, that
// is no coming ("güldü və getdi" laughed and left; "gəldi və getdi" came and went).
bool afterAnotherDeed(const ClauseView& c, int v) {
  static constexpr vrn::AzForm kAnd(" və ");
  static constexpr vrn::AzForm kComing(" gəl ");
  static constexpr WordList andWord{kAnd.view(), Match::Whole};
  static constexpr WordList coming{kComing.view(), Match::Whole};
  int p = v - 1;
  if (p >= 1 && andWord.has(lowerStem(c.word(p)))) --p;
  return p >= 1 && isSenseVerb(c, p) && !coming.has(lowerStem(c.stem(p))) &&
         !kit::suffixCodesHoldAny(c.codes(p), k::kNonFiniteOrPassiveCodes);
}

// Going with no goal, no way and no manner in its part of the clause, said of a noun or
// after another deed, is leaving.
bool goesNowhere(const ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string w = lowerStem(c.word(i));
    if (endsInCase(c, i, k::kCase003) || kit::hasSuffixCode(c.codes(i), k::kWith050) || GoalWords.has(w) ||
        FamilyHome.has(w))
      return false;
  }
  return doneOrToBeDone(c, v) && (nounSubject(c, v) || afterAnotherDeed(c, v));
}

// Going out from nowhere said, to nowhere said, is leaving ("Yol uzun olduğu üçün tez
// çıxdıq." Because the road was long, we left early); "evdən çıxdı" stays going out.
bool goesOutOfNowhere(const ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string w = lowerStem(c.word(i));
    if (endsInCase(c, i, k::kCase003) || endsInCase(c, i, k::kCase005) || GoalWords.has(w) || FamilyHome.has(w))
      return false;
    // Things come out ("Qiymətlər çıxdı." the grades came out); only people leave.
    if (classOf(c.codes(i)) == k::kNounClass && !kit::namesAPerson(c, i) &&
        !kit::suffixCodesHoldAny(c.codes(i), k::kPlaceOrOwnerCases))
      return false;
  }
  return doneOrToBeDone(c, v);
}

// Throwing with no receiver or goal throws away; a pronoun object keeps "throw" (the
// English particle would follow it: "threw it away").
bool throwsAway(const ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i)
    if (endsInCase(c, i, k::kCase003) || classOf(c.codes(i)) == k::kPronounClass ||
        ThrownThings.has(lowerStem(c.stem(i))))
      return false;
  return !kit::suffixCodesHoldAny(c.codes(v), k::kPassiveOrVerbNoun);
}

// A person fails: the verb's own person is the speaker or the hearer, or its part of
// the clause names a person without a case (a person noun, a personal pronoun; "o" is
// also "it").
bool saidOfAPerson(const ClauseView& c, int v) {
  if (kit::suffixCodesHoldAny(c.codes(v), k::kSpeakerOrHearerCodes)) return true;
  // A clause of the verb alone after a joining word ("O, çox çalışdı, amma kəsildi." He
  // worked hard, but he failed) speaks of the one the clause before spoke of: a person
  // who works, studies or tries.
  const int start = senseClauseStart(c, v);
  bool joined = start < v && classOf(c.codes(start)) == k::kConjunctionClass;
  for (int i = start + 1; i < v; ++i)
    joined = joined && (classOf(c.codes(i)) == k::kAdverbClass || classOf(c.codes(i)) == k::kConjunctionClass);
  if (joined) return true;
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string& cs = c.codes(i);
    if (kit::hasSuffixCode(cs, k::kCase003) || kit::hasSuffixCode(cs, k::kCase074) ||
        kit::hasSuffixCode(cs, k::kCase079) || kit::hasSuffixCode(cs, k::kCase005) ||
        kit::hasSuffixCode(cs, k::kGenitive))
      continue;
    if ((classOf(cs) == k::kNounClass && kit::namesAPerson(c, i)) ||
        (classOf(cs) == k::kPronounClass && lists::NonThirdPersonPronouns.has(lowerStem(c.word(i)))))
      return true;
  }
  return false;
}

// Reading with nothing read before it, said of learners or beside working, is
// studying ("Oxumayan tələbələr" the students who do not study, "həm oxuyur, həm də
// işləyir"): a bare or definite noun, or a pronoun of a thing, right before the verb is
// what is read.
bool readsNothing(const ClauseView& c, int v) {
  if (kit::suffixCodesHoldAny(c.codes(v), k::kPassiveVerbNounOrParticiple)) return false;
  if (v > 1) {
    const int o = v - 1;
    const std::string& cs = c.codes(o);
    if (WhatWords.has(lowerStem(c.word(o)))) return false;
    if (classOf(cs) == k::kNounClass && objectForm(c, o)) return false;
    if (classOf(cs) == k::kPronounClass && endsInCase(c, o, k::kCase074)) return false;
  }
  for (int i = 1; i <= c.n(); ++i) {
    if (i == v) continue;
    const std::string stem = lowerStem(c.stem(i));
    if ((classOf(c.codes(i)) == k::kNounClass && Learners.has(stem)) ||
        (isSenseVerb(c, i) && WorkVerbs.has(stem)))
      return true;
  }
  return false;
}

// The verb's object right before it, bare, plural or in the accusative, is one of `things`.
bool objectRightBefore(const ClauseView& c, int v, const WordList& things) {
  if (v < 2 || !c.punct(v - 1).empty()) return false;
  const std::string& cs = c.codes(v - 1);
  return classOf(cs) == k::kNounClass && things.has(lowerStem(c.stem(v - 1))) && objectForm(c, v - 1);
}

// The thing held in the verb's part: a noun in the accusative or bare ("oğrunu", "balıq").
int heldThing(const ClauseView& c, int v, const WordList& things) {
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) != k::kNounClass || !things.has(lowerStem(c.stem(i)))) continue;
    if (objectForm(c, i)) return i;
  }
  return 0;
}

// Holding someone by the hand: the hand in the ablative is what is held ("Əlimdən tut."
// Hold my hand; "anasının əlindən tutdu" held his mother's hand).
inline constexpr vrn::AzForm kHeldByText(" əl qol ətək yaxa ");
inline constexpr WordList HeldBy{kHeldByText.view(), Match::Whole};

void heldByTheHand(ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string cs = c.codes(i);
    if (classOf(cs) != k::kNounClass || !endsInCase(c, i, k::kCase005) || !HeldBy.has(lowerStem(c.stem(i))))
      continue;
    c.setCodes(i, cs.substr(0, cs.size() - 3) + std::string(k::kCase074));
    const std::string sc = c.suffixCodes(i);
    if (sc.size() >= 3) c.setSuffixCodes(i, sc.substr(0, sc.size() - 3) + std::string(k::kCase074));
    return;
  }
}

// The noun in the dative in the verb's part.
int dativeNoun(const ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i)
    if (classOf(c.codes(i)) == k::kNounClass && endsInCase(c, i, k::kCase003)) return i;
  return 0;
}

// Reaching a vehicle, an appointment or home: the sense, and the dative's English.
void reachSense(ClauseView& c, int v) {
  const int d = dativeNoun(c, v);
  if (d == 0 || c.codes(d) != std::string(k::kNounClass) + std::string(k::kCase003)) return;
  const std::string stem = lowerStem(c.stem(d));
  if (Vehicles.has(stem)) {
    takeVerbSense(c, v, u"reach*", kCatch);
    // The dative is now the object caught: "the train".
    c.setCodes(d, k::kNounClass);
    c.setSuffixCodes(d, {});
    if (!c.en(d).starts_with(u"the ")) c.setEn(d, u"the " + c.en(d));
  } else if (Appointments.has(stem)) {
    takeVerbSense(c, v, u"reach*", kMakeItTo);
    // Class, work and school are said bare; an event is the one meant ("the meeting").
    if (Lesson.has(stem)) c.setEn(d, u"class");
    else if (!BareGoals.has(stem) && !c.en(d).starts_with(u"the ")) c.setEn(d, u"the " + c.en(d));
  } else if (Home.has(stem) && c.en(v) == u"reach*") {
    takeVerbSense(c, v, u"reach*", kGetHome);
    c.clear(d);
    c.compact();
  }
}

// A number taken from an exam or a school subject is a mark got in it ("İmtahandan beş
// aldım." I got a five in the exam; "Riyaziyyatdan dörd aldın?").
inline constexpr vrn::AzForm kTakeStemText(" al ");
inline constexpr vrn::AzForm kExamsText(" imtahan test yoxlama sınaq diktə inşa ");
// The subjects are said bare ("in physics"); one of them right before "oxu" is what is
// studied ("Əli universitetdə tarix oxuyur." Ali studies history at the university).
inline constexpr vrn::AzForm kSchoolSubjectsText(
    " riyaziyyat fizika kimya biologiya tarix coğrafiya ədəbiyyat həndəsə cəbr informatika "
    "musiqi rəsm hüquq iqtisadiyyat tibb fəlsəfə psixologiya jurnalistika memarlıq mühəndislik "
    "pedaqogika dilçilik ");
inline constexpr WordList TakeStem{kTakeStemText.view(), Match::Whole};
inline constexpr WordList Exams{kExamsText.view(), Match::Whole};
inline constexpr WordList SchoolSubjects{kSchoolSubjectsText.view(), Match::Whole};
constexpr VerbSense kGetAMark{u"get*", "got", "got", "getting"};

// What one is given rather than buys: "al" of it is getting it ("Bu ay maaşımı gec
// aldım." This month I got my salary late; "Məktubunu aldım." I got his letter).
inline constexpr vrn::AzForm kReceivedThingsText(
    " maaş məvacib pensiya təqaüd məktub mesaj cavab icazə qiymət bal xal mükafat diplom "
    "viza sertifikat şəhadətnamə xəbərdarlıq təbrik ");
inline constexpr WordList ReceivedThings{kReceivedThingsText.view(), Match::Whole};
// The phone or a call that one opens is answered ("Niyə telefonu açmadın?" Why did you
// not answer the phone?).
inline constexpr vrn::AzForm kOpenStemText(" aç ");
inline constexpr vrn::AzForm kAnsweredThingsText(" telefon zəng ");
inline constexpr WordList OpenStem{kOpenStemText.view(), Match::Whole};
inline constexpr WordList AnsweredThings{kAnsweredThingsText.view(), Match::Whole};
constexpr VerbSense kAnswer{u"answer*", {}, {}, {}};
// Points gathered are got ("Tələbə imtahanda yüksək bal topladı." The student got a
// high score in the exam; "90 bal topladı" got 90 points).
inline constexpr vrn::AzForm kGatherStemText(" topla yığ ");
inline constexpr vrn::AzForm kPointsText(" bal xal ");
inline constexpr WordList GatherStem{kGatherStemText.view(), Match::Whole};
inline constexpr WordList Points{kPointsText.view(), Match::Whole};
inline constexpr vrn::AzForm kCountingWordsText(" çox az neçə bəzi hər bütün ");
inline constexpr WordList CountingWords{kCountingWordsText.view(), Match::Whole};
// Dressing with an object, a garment or "nə" (what), is wearing it ("Sabah nə
// geyinəcəyəm?" What will I wear tomorrow?).
inline constexpr vrn::AzForm kDressStemText(" geyin ");
inline constexpr WordList DressStem{kDressStemText.view(), Match::Whole};

// "yum" closes only the eyes (and the lips, the mouth): "yumaq" after anything else is
// "yu" + the infinitive, washing ("Bu paltarları yumaq lazımdır." These clothes need
// washing), not "let us close" (yum + -aq).
inline constexpr vrn::AzForm kCloseEyesStemText(" yum ");
inline constexpr vrn::AzForm kClosedByYumText(" göz kirpik dodaq ağız ");
inline constexpr WordList CloseEyesStem{kCloseEyesStemText.view(), Match::Whole};
inline constexpr WordList ClosedByYum{kClosedByYumText.view(), Match::Whole};

bool washingNotClosing(ClauseView& c, int v) {
  if (c.codes(v) != k::kFirstPersonOrder) return false;
  for (int i = 1; i <= c.n(); ++i)
    if (classOf(c.codes(i)) == k::kNounClass && ClosedByYum.has(lowerStem(c.stem(i)))) return false;
  kit::reanalyseShorterStem(c, v);
  c.clearMark(v);
  return true;
}

// The master of a repair is the repairman ("Kranı təmir edən usta" the repairman who
// repaired the tap; "Usta maşını təmir etdi.").
inline constexpr vrn::AzForm kMasterText(" usta ");
inline constexpr vrn::AzForm kRepairText(" təmir ");
inline constexpr WordList Master{kMasterText.view(), Match::Whole};
inline constexpr WordList Repair{kRepairText.view(), Match::BeginsWith};

void repairman(ClauseView& c) {
  bool repair = false;
  for (int i = 1; i <= c.n(); ++i) repair = repair || Repair.has(AzEnLowerCase(c.word(i)));
  if (!repair) return;
  for (int i = 1; i <= c.n(); ++i)
    if (classOf(c.codes(i)) == k::kNounClass && Master.has(lowerStem(c.stem(i))) && c.en(i).find(u"master") != std::u16string::npos)
      c.setEn(i, vrn::ReplaceAll(c.en(i), u"master", u"repairman"));
}

bool scoreGot(ClauseView& c, int v) {
  const int p = heldThing(c, v, Points);
  if (p == 0) return false;
  const std::u16string from = c.en(v);
  takeVerbSense(c, v, from, kGetAMark);
  if (c.en(v) != kGetAMark.english) return false;
  // "bal" is honey first: the points are its reading beside the verb ("bal +topla").
  const std::string key = lowerStem(c.stem(p)) + " +" + lowerStem(c.stem(v));
  if (kit::homonymHas(c.dictIndex(p), key)) kit::readHomonym(c, p, key, kit::MarkAfterReading::Clear, true);
  // Rated by an adjective they are one score ("yüksək bal" a high score); counted they
  // stay points.
  if (p > 1 && c.codes(p - 1) == k::kAttributeClass && c.punct(p - 1).empty() &&
      !CountingWords.has(AzEnLowerCase(c.word(p - 1))))
    c.setEn(p, vrn::ReplaceAll(c.en(p), u"point", u"score"));
  return true;
}

bool dressesInSomething(const ClauseView& c, int v) {
  if (c.en(v) != u"dress*") return false;
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) == k::kPronounClass && WhatWords.has(lowerStem(c.word(i)))) return true;
    if (classOf(cs) == k::kNounClass && (!kit::hasSuffixCodes(cs) || endsInCase(c, i, k::kCase074))) return true;
  }
  return false;
}

// The number right before "al" and the ablative of an exam or a subject in its part of
// the clause: the mark, "a five", the verb "get" and the exam "in" it.
bool markGot(ClauseView& c, int v) {
  if (v < 3 || c.codes(v - 1) != k::kNumberClass || !c.punct(v - 2).empty()) return false;
  const std::string ablative = std::string(k::kNounClass) + std::string(k::kCase005);
  int from = 0;
  bool exam = false;
  for (int j = senseClauseStart(c, v); j < v - 1; ++j) {
    if (c.codes(j) != ablative) continue;
    const std::string stem = lowerStem(c.stem(j));
    if (Exams.has(stem) || SchoolSubjects.has(stem)) {
      from = j;
      exam = Exams.has(stem);
    }
  }
  if (from == 0 || c.en(v) != u"buy*") return false;
  takeVerbSense(c, v, u"buy*", kGetAMark);
  c.setEn(v - 1, u"a " + c.en(v - 1));
  // A demonstrative the look-up put in front stays ("in that exam").
  const std::u16string& what = c.en(from);
  const bool determined = what.starts_with(u"that ") || what.starts_with(u"this ") || what.starts_with(u"the ");
  c.setEn(from, (exam && !determined ? u"in the " : u"in ") + what);
  c.setCodes(from, k::kAdverbClass);
  c.setSuffixCodes(from, {});
  return true;
}

// Getting off a vehicle: the ablative is what is got off ("the bus"); at a stop.
inline constexpr vrn::AzForm kStopsText(" dayanacaq dayanacağ stansiya ");
inline constexpr WordList Stops{kStopsText.view(), Match::Whole};

bool getsOff(ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i)
    if (classOf(c.codes(i)) == k::kNounClass && endsInCase(c, i, k::kCase079) && Stops.has(lowerStem(c.stem(i))))
      return true;
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    if (classOf(c.codes(i)) != k::kNounClass || c.codes(i).size() != 6 || !endsInCase(c, i, k::kCase005) ||
        !Vehicles.has(lowerStem(c.stem(i))))
      continue;
    c.setCodes(i, std::string(k::kNounClass) + std::string(k::kCase074));
    c.setSuffixCodes(i, std::string(k::kCase074));
    return true;
  }
  return false;
}

// Reading with no thing read, at a school, a named place or abroad, is studying.
// The last word of a stem folded with its count ("iyirmi iki şagird").
std::string lastWordOf(const std::string& stem) {
  const std::size_t blank = stem.rfind(' ');
  return blank == std::string::npos ? stem : stem.substr(blank + 1);
}

bool studiesSomewhere(const ClauseView& c, int v) {
  if (kit::suffixCodesHoldAny(c.codes(v), k::kPassiveOrParticiple)) return false;
  bool place = false;
  bool learner = false;
  for (int i = senseClauseStart(c, v); i < v && !learner; ++i)
    learner = classOf(c.codes(i)) == k::kNounClass && Learners.has(lastWordOf(lowerStem(c.stem(i)))) &&
              kit::suffixCodesAllIn(c.codes(i), k::kPluralOnly);
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string& cs = c.codes(i);
    const std::string stem = lowerStem(c.stem(i));
    if (WhatWords.has(lowerStem(c.word(i)))) return false;
    // Pupils or students, counted or not, are the ones who study, never what is read
    // ("Sinifdə iyirmi şagird oxuyur." Twenty pupils study in the class); any place of
    // theirs is a place of study.
    if (classOf(cs) == k::kNounClass && Learners.has(lastWordOf(stem)) && kit::suffixCodesAllIn(cs, k::kPluralOnly)) continue;
    if (learner && classOf(cs) == k::kNounClass && endsInCase(c, i, k::kCase079)) place = true;
    if (classOf(cs) == k::kNounClass && (!kit::hasSuffixCodes(cs) || endsInCase(c, i, k::kCase074)) &&
        !kit::isNameWord(c, i) && !kit::hasSuffixCode(cs, k::kCode053))
      return false;
    if (classOf(cs) == k::kPronounClass && endsInCase(c, i, k::kCase074)) return false;
    if (StudyPlaces.has(lowerStem(c.word(i))) ||
        (classOf(cs) == k::kNounClass && endsInCase(c, i, k::kCase079) &&
         (StudyPlaces.has(stem) || kit::isNameWord(c, i))))
      place = true;
  }
  return place;
}

// A thing given as a present: "hədiyyə et" or "hədiyyə ver" (or "bağışla") with a thing
// of its own in the clause is giving it "as a present" ("Kamran mənə gözəl bir saat
// hədiyyə etdi." Kamran gave me a beautiful watch as a present); "hədiyyə" goes.
inline constexpr vrn::AzForm kPresentText(" hədiyyə ");
inline constexpr vrn::AzForm kDoOrGiveStemText(" et ed ver ");
inline constexpr vrn::AzForm kBestowStemText(" bağışla ");
inline constexpr WordList PresentWord{kPresentText.view(), Match::Whole};
inline constexpr WordList DoOrGiveStem{kDoOrGiveStemText.view(), Match::Whole};
inline constexpr WordList BestowStem{kBestowStemText.view(), Match::Whole};
constexpr VerbSense kGive{u"give*", "gave", "given", {}};

// The thing given in the verb's part: a noun, bare or in the accusative, no person.
int thingGiven(const ClauseView& c, int from, int to) {
  for (int i = to; i >= from; --i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) != k::kNounClass || kit::namesAPerson(c, i) || kit::isNameWord(c, i)) continue;
    if (objectForm(c, i)) return i;
  }
  return 0;
}

// True when the word "hədiyyə" before the verb went (the verb is one place back).
bool givenAsAPresent(ClauseView& c, int v, const std::string& stem) {
  const bool bestow = BestowStem.has(stem);
  if (!bestow && (!DoOrGiveStem.has(stem) || v < 3 || c.codes(v - 1) != k::kNounClass ||
                  !PresentWord.has(lowerStem(c.stem(v - 1))) || !c.punct(v - 1).empty()))
    return false;
  const int start = senseClauseStart(c, v);
  const int thing = thingGiven(c, start, bestow ? v - 1 : v - 2);
  if (thing == 0) return false;
  takeVerbSense(c, v, c.en(v), kGive);
  // Things counted or in the plural take their English plural later, on the last word:
  // they are given alone ("iki kitab hədiyyə etdi" gave two books).
  const bool several = kit::hasSuffixCode(c.codes(thing), k::kPlural) ||
                       (thing > 1 && classOf(c.codes(thing - 1)) == k::kNumberClass &&
                        !lists::OneWord.has(lowerStem(c.word(thing - 1))));
  if (!several) c.setEn(thing, kit::withoutStars(c.en(thing)) + u" as a present");
  // A pronoun in the dative is the one given to, said right after the verb ("gave me").
  for (int p = start; p < thing; ++p) {
    if (c.codes(p) != std::string(k::kPronounClass) + std::string(k::kCase003) || c.en(p).empty() ||
        c.en(p).find(u' ') != std::u16string::npos)
      continue;
    c.setEn(v, c.en(v) + u" " + c.en(p));
    c.clear(p);
    c.compact();
    --v;
    break;
  }
  if (bestow) return false;
  c.clear(v - 1);
  c.compact();
  return true;
}

// A place in the locative in the verb's part, and the verb goes on (the present, or the
// participle before its noun).
bool standsSomewhere(const ClauseView& c, int v) {
  const std::string& cs = c.codes(v);
  if (cs.size() != 6 || !kit::suffixCodesHoldAny(cs, k::kGoingOnCodes)) return false;
  for (int i = senseClauseStart(c, v); i < v; ++i)
    if ((classOf(c.codes(i)) == k::kNounClass && endsInCase(c, i, k::kCase079)) ||
        // A place said with a postposition ("qapının yanında" beside the door).
        (classOf(c.codes(i)) == k::kPostpositionClass && lists::PlacePostpositions.has(AzEnLowerCase(c.word(i)))))
      return true;
  return false;
}

// The passive of writing right after a noun in the dative: signing up; the passive
// goes, the verb's own tense and person stay.
bool signsUp(ClauseView& c, int v) {
  const std::string cs = c.codes(v);
  if (v < 2 || cs.size() < 9 || cs.substr(3, 3) != k::kPassive ||
      classOf(c.codes(v - 1)) != k::kNounClass || !endsInCase(c, v - 1, k::kCase003))
    return false;
  c.setCodes(v, std::string(k::kVerbClass) + cs.substr(6));
  if (c.suffixCodes(v).starts_with(k::kPassive)) c.setSuffixCodes(v, c.suffixCodes(v).substr(3));
  return true;
}

// The passive right after a bare noun of the air ("hava təmizləndi"): the verb of the
// air itself; the passive goes and the noun is the air.
bool airClears(ClauseView& c, int v) {
  const std::string cs = c.codes(v);
  if (v < 2 || cs.size() < 9 || cs.substr(3, 3) != k::kPassive || c.codes(v - 1) != k::kNounClass ||
      !Air.has(lowerStem(c.stem(v - 1))))
    return false;
  c.setCodes(v, std::string(k::kVerbClass) + cs.substr(6));
  if (c.suffixCodes(v).starts_with(k::kPassive)) c.setSuffixCodes(v, c.suffixCodes(v).substr(3));
  c.setEn(v - 1, u"air");
  // The air is the subject: the verb takes no object.
  std::string flags = c.flags(v);
  if (flags.size() >= 4) flags[3] = '0';
  c.setFlags(v, flags);
  return true;
}

// The passive of releasing right after a noun in the dative; a bare place takes "the"
// ("into the lesson").
bool letInto(ClauseView& c, int v) {
  const std::string& cs = c.codes(v);
  if (v < 2 || cs.size() < 9 || cs.substr(3, 3) != k::kPassive || classOf(c.codes(v - 1)) != k::kNounClass ||
      !endsInCase(c, v - 1, k::kCase003))
    return false;
  if (c.codes(v - 1).size() == 6 && !c.en(v - 1).starts_with(u"the ")) c.setEn(v - 1, u"the " + c.en(v - 1));
  return true;
}

// "çalış" is working where a place of work is said ("bankda çalışır" works at a
// bank) or "çox" comes before it ("çox çalışdım" I worked hard); else trying.
bool worksSomewhere(const ClauseView& c, int v) {
  if (v > 1 && Much.has(lowerStem(c.word(v - 1)))) return true;
  for (int i = senseClauseStart(c, v); i < v; ++i)
    if (classOf(c.codes(i)) == k::kNounClass && endsInCase(c, i, k::kCase079)) return true;
  return false;
}

// Slot t is the adverb `english`, its choice made (the context homonyms leave it).
void adverbReading(ClauseView& c, int t, std::u16string_view english) {
  // A "very" the degree word gave stays ("çox tez yatdı" went to bed very early).
  static constexpr std::u16string_view kVery = u"very ";
  c.setEn(t, (c.en(t).starts_with(kVery) ? std::u16string(kVery) : std::u16string()) + std::u16string(english));
  c.setCodes(t, k::kAdverbClass);
  c.setStemCodes(t, k::kAdverbClass);
  c.clearMark(t);
}

// "tez" right before a verb of a time is "early".
void earlyBefore(ClauseView& c, int v, const std::string& stem) {
  const int t = v - 1;
  if (t < 1 || !Quick.has(lowerStem(c.word(t))) || !c.punct(t).empty()) return;
  const bool order = !kit::hasSuffixCodes(c.codes(v)) ||
                     kit::suffixCodesHoldAny(c.codes(v), k::kOrderOrPresentCodes);
  if (!TimedVerbs.has(stem) && !(TimedUnlessOrdered.has(stem) && !order)) return;
  adverbReading(c, t, u"early");
}


// A listed noun in -aq/-ək that ends its clause after an adverb is the order of "we"
// of the verb before that ending ("Bu gün tez yataq." Let's go to bed early today:
// "yataq" is also "bed").
void orderOfWeForANoun(ClauseView& c) {
  static constexpr vrn::AzForm kBackEnding("aq");
  static constexpr vrn::AzForm kFrontEnding("ək");
  const int i = c.n();
  if (i < 2 || c.codes(i) != k::kNounClass ||
      (!kit::inList(k::kAdverbClasses, c.codes(i - 1)) && !EarlyOrLate.has(lowerStem(c.word(i - 1)))))
    return;
  const std::string word = lowerStem(c.word(i));
  const std::size_t ending = kBackEnding.view().size();
  if (word.size() <= ending + 1 || (!word.ends_with(kBackEnding.view()) && !word.ends_with(kFrontEnding.view())))
    return;
  TSoz verb;
  AnalyseWord(word.substr(0, word.size() - ending), verb);
  if (verb.codes != k::kVerbClass || verb.english.empty()) return;
  const ClauseArrayRefs& a = c.arrays();
  c.setStem(i, NarrowView(verb.stem));
  c.setCodes(i, std::string(k::kVerbClass) + std::string(k::kFirstPersonOrderCode));
  c.setStemCodes(i, k::kVerbClass);
  c.setSuffixCodes(i, k::kFirstPersonOrderCode);
  c.setEn(i, verb.english);
  c.setMark(i, verb.mark);
  c.setFlags(i, verb.flags);
  c.setFlags2(i, verb.flags2);
  a.presForms.set(i, verb.present);
  a.pastForms.set(i, verb.past);
  a.partForms.set(i, verb.participle);
  a.ingForms.set(i, verb.ingForm);
}

// "bağlı" and "açıq" after a device, its subject, are "off" and "on".
void deviceStates(ClauseView& c) {
  for (int i = 2; i <= c.n(); ++i) {
    if (classOf(c.codes(i)) != k::kAttributeClass || classOf(c.codes(i - 1)) != k::kNounClass ||
        !Devices.has(lowerStem(c.stem(i - 1))) || !c.punct(i - 1).empty())
      continue;
    const std::string state = lowerStem(c.stem(i));
    if (!Closed.has(state) && !Open.has(state)) continue;
    c.setEn(i, Closed.has(state) ? u"off" : u"on");
    c.clearMark(i);
  }
}

// "təzə" is new for things made and fresh for food, flowers and air: said before the
// noun ("təzə çörək" fresh bread, "təzə maşın" a new car) or of the nearest noun
// before it as its predicate ("Balıq təzə deyil." The fish is not fresh).
inline constexpr vrn::AzForm kNewStemText(" təzə ");
inline constexpr vrn::AzForm kFreshThingsText(
    " çörək çörəy yemək yeməy bulka lavaş çay meyvə tərəvəz göyərti süd qatıq pendir yağ kərə ət balıq toyuq yumurta "
    "salat şirə qəhvə xiyar pomidor alma armud üzüm ərik gilas çiyələk kartof soğan "
    "gül hava nəfəs yemək ");
inline constexpr WordList NewStem{kNewStemText.view(), Match::Whole};
inline constexpr WordList FreshThings{kFreshThingsText.view(), Match::Whole};

bool freshThing(const ClauseView& c, int i) {
  return classOf(c.codes(i)) == k::kNounClass && FreshThings.has(lowerStem(c.stem(i)));
}

}  // namespace

// The measure of a thing in the genitive, priced or weighed: "Pomidorun kilosu
// neçəyədir?" How much is a kilo of tomatoes?; "Şəkərin kilosu" a kilo of sugar. A unit
// of measure (flag digit 10 "2") or a container owned by a bare genitive is one measure
// of that thing: a countable thing is named in the plural, a mass stays as it is.
// The dictionary's mark of a word with a homonym.
constexpr std::string_view kHomonymMark = "*";
inline constexpr vrn::AzForm kContainersText(" qutu paket şüşə banka kisə dəstə stəkan fincan ");
inline constexpr WordList Containers{kContainersText.view(), Match::Whole};

void measuresOfAThing(ClauseView& c) {
  bool changed = false;
  for (int i = 1; i < c.n(); ++i) {
    const int u = i + 1;
    if (c.codes(i) != std::string(k::kNounClass) + std::string(k::kGenitive) || !c.punct(i).empty() ||
        // After a consonant the possessive reads as the accusative until the owners are
        // found ("litri").
        (c.codes(u) != std::string(k::kNounClass) + std::string(k::kCode053) &&
         c.codes(u) != std::string(k::kNounClass) + std::string(k::kCase074)) ||
        kit::isNameWord(c, i) ||
        kit::namesAPerson(c, i))
      continue;
    if (c.flag(u, k::kCountFlagDigit) != '2' && !Containers.has(lowerStem(c.stem(u)))) continue;
    // A thing that is no English word of its own (an unknown word) stays as it is.
    // A thing of two senses takes the one its measure gives ("Çayın paketi" a packet of
    // tea), under the key "stem +unit".
    if (c.markIs(i, kHomonymMark))
      kit::readHomonym(c, i, AzEnLowerCase(lowerStem(c.stem(i)) + " +" + lowerStem(c.stem(u))),
                       kit::MarkAfterReading::Clear, true);
    std::u16string thing = kit::withoutStars(c.en(i));
    if (thing.empty() || thing.find(u' ') != std::u16string::npos) continue;
    if (c.flag(i, k::kArticleFlagDigit) == '0') {
      std::string plural = c.arrays().presForms[i];
      if (plural.empty()) EnPlural(NarrowView(thing), c.codes(i), plural);
      if (!plural.empty()) thing = AzEnInternalToWide(plural);
    }
    const std::u16string unit = kit::withoutStars(c.en(u));
    c.setEn(u, IndefiniteArticle(unit) + u" " + unit + u" of " + thing);
    c.setCodes(u, k::kNounClass);
    c.setSuffixCodes(u, {});
    setFlagDigit(c, u, k::kArticleFlagDigit, '2');
    c.setWord(u, c.word(i) + " " + c.word(u));
    c.clear(i);
    changed = true;
  }
  if (changed) c.compact();
}

// A name before a possessed noun of a place's kind is the place's proper name: "Kür
// çayı" the Kür River, "Bakı şəhərində" in the city of Baku, "Nizami küçəsi" Nizami
// Street. The possessive goes; a case after it stays.
struct PlaceKind {
  std::u16string_view stem, before, after;
  bool afterAPerson;  // streets, squares, parks and schools bear people's names
};
constexpr PlaceKind kPlaceKinds[] = {
    {u"çay", u"the ", u" River", false},      {u"dəniz", u"the ", u" Sea", false},
    {u"göl", u"Lake ", u"", false},           {u"dağ", u"Mount ", u"", false},
    {u"şəhər", u"the city of ", u"", false},  {u"kənd", u"the village of ", u"", false},
    {u"rayon", u"the ", u" district", false}, {u"küçə", u"", u" Street", true},
    {u"prospekt", u"", u" Avenue", true},     {u"meydan", u"", u" Square", true},
    {u"park", u"", u" Park", true},           {u"universitet", u"", u" University", true},
};

// Does a verb that takes an object follow in the clause, before a comma?
bool objectVerbAfter(const ClauseView& c, int p) {
  for (int j = p + 1; j <= c.n() && !c.commaAfter(j - 1); ++j)
    if (classOf(c.codes(j)) == k::kVerbClass) return c.flag(j, 4) == '1';
  return false;
}

void placesByTheirNames(ClauseView& c) {
  bool changed = false;
  for (int i = 1; i < c.n(); ++i) {
    const int p = i + 1;
    const std::string w = c.word(i);
    if (w.empty() || !kit::holds(lists::CapitalLetters.text, w.substr(0, 1)) || c.codes(i) != k::kNounClass ||
        !kit::isNameWord(c, i) || !c.punct(i).empty() || classOf(c.codes(p)) != k::kNounClass)
      continue;
    const std::string& cs = c.codes(p);
    // The possessive after a consonant reads as the accusative ("çayı").
    // A person's name before it is the subject ("Leyla dənizi sevir." Leyla loves the
    // sea), and so is any name before a verb that takes the noun as its object.
    const bool accusativeLook = cs == std::string(k::kNounClass) + std::string(k::kCase074);
    const bool possessed = accusativeLook || (cs.size() >= 6 && cs.compare(3, 3, k::kCode053) == 0);
    if (!possessed || (accusativeLook && objectVerbAfter(c, p))) continue;
    const std::u16string stem = AzEnInternalToWide(lowerStem(c.stem(p)));
    const PlaceKind* kind = nullptr;
    for (const PlaceKind& pk : kPlaceKinds)
      if (pk.stem == stem) kind = &pk;
    if (kind == nullptr || (kit::namesAPerson(c, i) && (!kind->afterAPerson || accusativeLook))) continue;
    const std::string cases = cs.size() > 6 ? cs.substr(6) : std::string();
    std::u16string english = kit::withoutStars(c.en(i));
    if (english.starts_with(u"the ")) english.erase(0, 4);
    const std::string wordI = c.word(i);
    const ClauseArrayRefs& a = c.arrays();
    for (myarray* forms : {&a.presForms, &a.pastForms, &a.partForms, &a.ingForms}) forms->set(p, {});
    c.setStem(p, wordI);
    c.setStemCodes(p, k::kNounClass);
    c.setSuffixCodes(p, cases);
    c.setCodes(p, std::string(k::kNounClass) + cases);
    c.setFlags(p, k::kUnknownWordFlags);
    c.setFlags2(p, k::kUnknownWordFlags2);
    c.clearMark(p);
    c.setEn(p, std::u16string(kind->before) + english + std::u16string(kind->after));
    c.setWord(p, wordI + " " + c.word(p));
    c.clear(i);
    changed = true;
  }
  if (changed) c.compact();
}

void freshOrNew(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (classOf(c.codes(i)) != k::kAttributeClass || !NewStem.has(lowerStem(c.stem(i)))) continue;
    bool fresh = i < c.n() && c.punct(i).empty() && freshThing(c, i + 1);
    if (!fresh && (i == c.n() || kit::hasSuffixCode(c.codes(i), k::kPredicateForm) ||
                   classOf(c.codes(i + 1)) != k::kNounClass)) {
      int j = i - 1;
      while (j >= 1 && c.punct(j).empty() && classOf(c.codes(j)) != k::kNounClass) --j;
      fresh = j >= 1 && c.punct(j).empty() && freshThing(c, j);
    }
    // Right before a finished deed it is "just" ("Mən təzə gəlmişəm." I have just come).
    if (!fresh && i < c.n() && c.punct(i).empty() && classOf(c.codes(i + 1)) == k::kVerbClass &&
        !kit::hasSuffixCodes(c.codes(i)) && kit::suffixCodesHoldAny(c.codes(i + 1), k::kFinishedCodes)) {
      adverbReading(c, i, u"just");
      setFlagDigit(c, i, k::kFrontAdverbFlagDigit, k::kFrontAdverbMark);
      continue;
    }
    if (!fresh) continue;
    // The fresh "hava" is the air ("təzə hava" fresh air).
    if (i < c.n() && Air.has(lowerStem(c.stem(i + 1)))) c.setEn(i + 1, u"air");
    const ClauseArrayRefs& a = c.arrays();
    c.setEn(i, u"fresh");
    a.pastForms.set(i, "fresher");
    a.partForms.set(i, "freshest");
  }
}

// The senses read once the homonyms and the counts are read: a thing given as a
// present; and the converb before "bil", which the look-up read as a dative noun until
// the ability verb took it: catching, renting and reaching by the same neighbours
// ("Qatara çata bilmədik." We could not catch the train).
void sensesOfAbilityConverbs(ClauseView& c) {
  // After the homonyms and the counts have read the thing given ("gözəl bir saat" a
  // beautiful watch, "iki kitab" two books).
  for (int v = 1; v <= c.n(); ++v)
    if (isSenseVerb(c, v) && givenAsAPresent(c, v, lowerStem(c.stem(v)))) --v;
  for (int v = 1; v < c.n(); ++v) {
    if (c.codes(v) != k::kVerb003) continue;
    const std::string stem = lowerStem(c.stem(v));
    if (HoldStem.has(stem) && heldThing(c, v, CaughtThings) > 0)
      takeVerbSense(c, v, u"hold*", kCatch);
    else if (HoldStem.has(stem) && heldThing(c, v, RentedThings) > 0)
      takeVerbSense(c, v, u"hold*", kRent);
    else if (ReachStem.has(stem))
      reachSense(c, v);
  }
}

// "düz de" (say straight) is being right: "Düz deyirsən." You are right, "O düz
// demirdi." He was not right; "düz" goes into the verb.
inline constexpr vrn::AzForm kSayStemText(" de deyir ");
inline constexpr vrn::AzForm kStraightText(" düz ");
inline constexpr WordList SayStem{kSayStemText.view(), Match::Whole};
inline constexpr WordList Straight{kStraightText.view(), Match::Whole};
constexpr VerbSense kBeRight{u"be* right", {}, {}, {}};

bool sayingRight(ClauseView& c, int v, const std::string& stem) {
  if (v < 2 || !SayStem.has(stem) || c.en(v) != u"say*" || c.commaAfter(v - 1) ||
      !Straight.has(lowerStem(c.word(v - 1))))
    return false;
  takeVerbSense(c, v, u"say*", kBeRight);
  c.arrays().flags.set(v, std::string(k::kUnknownWordFlags.size(), '0'));
  c.clear(v - 1);
  c.compact();
  return true;
}

// "darıx" with no one or nothing missed (no object, dative, ablative or "üçün") is
// feeling bored: "Evdə darıxıram." I feel bored at home; "Sənin üçün darıxıram." keeps
// missing.
inline constexpr vrn::AzForm kMissStemText(" darıx ");
inline constexpr WordList MissStem{kMissStemText.view(), Match::Whole};
constexpr VerbSense kFeelBored{u"feel* bored", "felt", "felt", {}};

bool missesNothing(const ClauseView& c, int v) {
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string_view cls = classOf(c.codes(i));
    if ((cls == k::kNounClass || cls == k::kPronounClass) &&
        (endsInCase(c, i, k::kCase074) || endsInCase(c, i, k::kCase003) || endsInCase(c, i, k::kCase005)))
      return false;
    if (cls == k::kPostpositionClass) return false;
  }
  return true;
}

// "dur" in a clause of the morning, a clock hour or the bed left, with no place it stands
// in and no "ayağa", is getting up.
bool gettingUpTime(const ClauseView& c, int v) {
  bool time = false;
  for (int i = senseClauseStart(c, v); i < v; ++i) {
    const std::string w = AzEnLowerCase(c.word(i));
    if (lists::StandingUpWord.has(w) ||
        (kit::lastCode(c.codes(i)) == k::kCase079 && c.codes(i) != k::kFoldedDateOrTime &&
         classOf(c.codes(i)) != k::kNumberClass))
      return false;
    // A clock hour folded into its word ("saat yeddidə" at seven).
    const bool hour = c.codes(i) == k::kFoldedDateOrTime && c.en(i).starts_with(u"at ");
    time = time || hour || lists::GettingUpWords.has(w);
  }
  return time;
}

// "Tez ol!", "Tez olun!": the order to be quick is to hurry up.
void hurryUp(ClauseView& c) {
  static constexpr VerbSense kHurryUp{u"hurry* up", "hurried", "hurried", "hurrying"};
  for (int v = 2; v <= c.n(); ++v) {
    if ((c.codes(v) != k::kVerbClass && c.codes(v) != k::kVerbWith008) ||
        !lists::BeVerbStem.has(lowerStem(c.stem(v))) || !lists::QuickWord.has(AzEnLowerCase(c.word(v - 1))) ||
        !c.punct(v - 1).empty())
      continue;
    takeVerbSense(c, v, c.en(v), kHurryUp);
    c.clear(v - 1);
    c.compact();
    return;
  }
}

// "nə" (or "heç nə", "nəsə") with "ol" or "baş ver" is a happening, and the dative
// before it the one it happens to ("Sənə nə olub?" What has happened to you?; "Ona nə
// baş verdi?" What happened to him?). "heç nə" goes with the negated verb ("Mənə heç nə
// olmayacaq." Nothing will happen to me), whose English the look-up gives.
inline constexpr vrn::AzForm kHappenHeadText(" baş ");
inline constexpr vrn::AzForm kHappenStemText(" ver ");
inline constexpr WordList HappenHead{kHappenHeadText.view(), Match::Whole};
inline constexpr WordList HappenStem{kHappenStemText.view(), Match::Whole};

void happeningsTo(ClauseView& c) {
  // "ol" says the happening in the tenses of a question; "baş ver" has "happen" of its own.
  struct Tense {
    std::string_view code;
    std::u16string_view english;
  };
  static constexpr Tense kTenses[] = {{k::kSimplePast, u"mub zrf happen*"},
                                      {k::kPerfect, u"mub has zrf happen*"},
                                      {k::kFuture018, u"mub will zrf happen*"}};
  for (int v = 2; v <= c.n(); ++v) {
    if (!isSenseVerb(c, v)) continue;
    const bool negated = kit::hasSuffixCode(c.codes(v), k::kCode037);
    const std::string stem = lowerStem(c.stem(v));
    const bool phrase = HappenStem.has(stem) && HappenHead.has(lowerStem(c.stem(v - 1))) && c.punct(v - 1).empty();
    if (!phrase && !lists::BeVerbStem.has(stem)) continue;
    const int what = phrase ? v - 2 : v - 1;
    if (what < 1 || classOf(c.codes(what)) != k::kPronounClass || kit::hasSuffixCodes(c.codes(what)) ||
        !c.punct(what).empty())
      continue;
    const std::string word = lowerStem(c.word(what));
    if (std::string_view(lists::kHappeningWordsText.view()).find("|" + word + "|") == std::string_view::npos ||
        negated != lists::NothingWord.has(word))
      continue;
    // A subject of its own before "nə" ("O nə olub?", "Onun adı nə oldu?") asks what it
    // has become or was.
    int to = 0;
    bool subject = false;
    for (int i = senseClauseStart(c, v); i < what; ++i) {
      const bool nominal = classOf(c.codes(i)) == k::kPronounClass || classOf(c.codes(i)) == k::kNounClass;
      if (nominal && endsInCase(c, i, k::kCase003)) to = i;
      // A genitive's possessed noun may still read as an accusative here ("adı"); the
      // owner of the one it happens to is none ("Dostumun maşınına").
      const bool owner = endsInCase(c, i, k::kGenitive) && !(i + 1 < what && endsInCase(c, i + 1, k::kCase003));
      subject = subject || (nominal && (!kit::suffixCodesHoldAny(c.codes(i), k::kNotSubjectCodes) || owner));
    }
    if (subject) continue;
    const std::string toCodes = to != 0 ? c.codes(to) : std::string();
    const bool pronoun = to != 0 && classOf(toCodes) == k::kPronounClass;
    const bool name = to != 0 && (kit::isNameWord(c, to) || pronoun);
    std::u16string owner;
    for (const k::PossessiveDeterminer& p : k::kPossessiveDeterminers)
      if (toCodes.size() == 9 && toCodes.substr(3, 3) == p.code) owner = std::u16string(p.english) + u" ";
    if (to != 0 && toCodes.size() > 6 && owner.empty() && !name) return;
    if (!phrase && !negated) {
      const std::string_view tense = c.codes(v).size() == 6 || c.codes(v).size() == 9
                                         ? std::string_view(c.codes(v)).substr(3, 3)
                                         : std::string_view();
      const auto t = std::find_if(std::begin(kTenses), std::end(kTenses),
                                  [&](const Tense& each) { return each.code == tense; });
      if (t == std::end(kTenses)) return;
      c.setEn(v, std::u16string(t->english));
    }
    if (to == 0) return;
    // The one it happens to is said as a phrase of its own, as the other adverbials the
    // senses make ("to him", "to the child", "to my mother").
    const std::u16string who = pronoun ? objectPronoun(c.en(to)) : c.en(to);
    c.setEn(to, u"to " + (name ? u"" : owner.empty() ? u"the " : owner) + who);
    c.setCodes(to, k::kAdverbClass);
    c.setSuffixCodes(to, {});
    return;
  }
}

// A count of a unit of time in the dative before its verb is the time within which it
// is done ("Beş dəqiqəyə gəlirəm." I am coming in five minutes; "Bu işi bir həftəyə
// bitirəcəyik." We will finish this work in a week): one adverb of the count and the
// unit, which is regular in English.
// ("ilə" is the postposition as often as the dative of "il": the year stays out.)
inline constexpr vrn::AzForm kTimeUnitsText(" saniyə dəqiqə saat gün həftə ay ");
inline constexpr WordList TimeUnits{kTimeUnitsText.view(), Match::Whole};

void durationsWithin(ClauseView& c) {
  const std::string dative = std::string(k::kNounClass) + std::string(k::kCase003);
  for (int i = 2; i < c.n(); ++i) {
    if (c.codes(i) != dative || c.codes(i - 1) != k::kNumberClass || !TimeUnits.has(lowerStem(c.stem(i))) ||
        !c.punct(i - 1).empty() || !c.punct(i).empty())
      continue;
    int v = i + 1;
    // Adverbs and the verb's object, bare or in the accusative, may stand between
    // ("Üç aya evimizi təmir edəcəyik.", "bir həftəyə bu kitabı oxuyaram").
    const auto between = [&](int w) {
      const std::string_view cls = classOf(c.codes(w));
      return cls == k::kAdverbClass ||
             ((cls == k::kNounClass || cls == k::kPronounClass) &&
              (!kit::hasSuffixCodes(c.codes(w)) || endsInCase(c, w, k::kCase074)));
    };
    while (v < c.n() && c.punct(v).empty() && between(v)) ++v;
    if (!isSenseVerb(c, v)) continue;
    std::u16string unit = c.en(i);
    if (unit.starts_with(u"the ")) unit.erase(0, 4);
    const bool one = c.en(i - 1) == u"one";
    const std::u16string count = one ? (unit == u"hour" ? u"an" : u"a") : c.en(i - 1);
    c.setEn(i, u"in " + count + u" " + unit + (one ? u"" : u"s"));
    c.setCodes(i, k::kAdverbClass);
    c.setSuffixCodes(i, {});
    c.clear(i - 1);
    c.compact();
    return;
  }
}

void verbSenses(ClauseView& c) {
  durationsWithin(c);
  happeningsTo(c);
  repairman(c);
  orderOfWeForANoun(c);
  hurryUp(c);
  deviceStates(c);
  for (int v = 1; v <= c.n(); ++v) {
    if (!isSenseVerb(c, v)) continue;
    const std::string stem = lowerStem(c.stem(v));
    if (sayingRight(c, v, stem)) {
      --v;
      continue;
    }
    if (MissStem.has(stem) && missesNothing(c, v)) {
      takeVerbSense(c, v, u"miss*", kFeelBored);
      continue;
    }
    earlyBefore(c, v, stem);
    if (GetUpStem.has(stem) && ((v > 1 && EarlyOrLate.has(lowerStem(c.word(v - 1)))) || gettingUpTime(c, v)))
      takeVerbSense(c, v, u"stand*", kGetUp);
    else if (LeaveStem.has(stem) && goesNowhere(c, v))
      takeVerbSense(c, v, u"go*", kLeave);
    else if (ThrowStem.has(stem) && throwsAway(c, v))
      takeVerbSense(c, v, u"throw*", VerbSense{u"throw* away", c.pastForm(v), c.partForm(v), {}});
    else if (FailStem.has(stem) && saidOfAPerson(c, v))
      takeVerbSense(c, v, u"be* cut", kFail);
    else if (StudyStem.has(stem) &&
             (readsNothing(c, v) || studiesSomewhere(c, v) || objectRightBefore(c, v, SchoolSubjects)))
      takeVerbSense(c, v, u"read*", kStudy);
    else if (CookStem.has(stem) && objectRightBefore(c, v, BakedThings))
      takeVerbSense(c, v, u"cook*", kBake);
    else if (HoldStem.has(stem) && heldThing(c, v, CaughtThings) > 0)
      takeVerbSense(c, v, u"hold*", kCatch);
    else if (HoldStem.has(stem) && heldThing(c, v, RentedThings) > 0)
      takeVerbSense(c, v, u"hold*", kRent);
    else if (HoldStem.has(stem))
      heldByTheHand(c, v);
    else if (ReachStem.has(stem))
      reachSense(c, v);
    else if (FallStem.has(stem) && c.en(v) == u"fall*" && getsOff(c, v))
      takeVerbSense(c, v, u"fall*", kGetOff);
    else if (PutOnStem.has(stem) && kit::tailAfter(c.codes(v), 3).starts_with(k::kPresent))
      takeVerbSense(c, v, u"put* on", kWear);
    else if (WorkStem.has(stem) && worksSomewhere(c, v))
      takeVerbSense(c, v, u"try*", kWork);
    else if (StandStem.has(stem) && standsSomewhere(c, v))
      takeVerbSense(c, v, u"stop*", kStand);
    else if (WriteStem.has(stem) && c.en(v) == u"write*" && signsUp(c, v))
      takeVerbSense(c, v, u"write*", kSignUp);
    else if (CleanStem.has(stem) && c.en(v) == u"clean*" && airClears(c, v))
      takeVerbSense(c, v, u"clean*", kClear);
    else if (ReleaseStem.has(stem) && letInto(c, v))
      takeVerbSense(c, v, u"release*", kLetInto);
    else if (ComeOutStem.has(stem) && v > 1 && SkyLights.has(lowerStem(c.stem(v - 1))) &&
             !kit::hasSuffixCodes(c.codes(v - 1)))
      takeVerbSense(c, v, u"go* out", kComeOut);
    else if (ComeOutStem.has(stem) && goesOutOfNowhere(c, v))
      takeVerbSense(c, v, u"go* out", kLeave);
    else if (TakeStem.has(stem) && markGot(c, v))
      continue;
    else if (TakeStem.has(stem) && heldThing(c, v, ReceivedThings) > 0)
      takeVerbSense(c, v, u"buy*", kGetAMark);
    else if (OpenStem.has(stem) && heldThing(c, v, AnsweredThings) > 0)
      takeVerbSense(c, v, u"open*", kAnswer);
    else if (GatherStem.has(stem) && scoreGot(c, v))
      continue;
    else if (CloseEyesStem.has(stem) && washingNotClosing(c, v))
      continue;
    else if (DressStem.has(stem) && dressesInSomething(c, v))
      // What one dressed in was put on; what one dresses in is worn.
      takeVerbSense(c, v, u"dress*",
                    kit::hasSuffixCode(c.codes(v), k::kSimplePast) || kit::hasSuffixCode(c.codes(v), k::kPerfect)
                        ? kPutOn
                        : kWear);
    else if (SleepStem.has(stem) && kit::hasSuffixCode(c.codes(v), k::kPerfect) && doneOrToBeDone(c, v) &&
             (v == c.n() || !c.punct(v).empty()) &&
             (v == 1 || classOf(c.codes(v - 1)) != k::kAdverbClass ||
              BedtimeAdverbs.has(lowerStem(c.word(v - 1)))))
      takeVerbSense(c, v, u"sleep*", kGoToBed);
  }
}

}  // namespace azen::passes
