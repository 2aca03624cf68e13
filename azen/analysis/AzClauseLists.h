// The word lists of the clause analysis: the Azerbaijani words its rules test by
// role, in the engine's 8-bit form (UTF-8 here, converted while compiling). They are
// this engine's own data; the dictionaries must spell them the same way.
//
// A list is blank-bounded text (" a b c "), so that a repeated entry or an entry of
// two words costs nothing; WordList says how a word is matched against it.
#pragma once

#include "azen/AzEnWords.h"
#include "common/AzLetters.h"

#include <string_view>

namespace azen::lists {

enum class Match {
  Whole,       // a blank, the word and a blank occur in the list
  Equal,       // the word is the one entry (the list without its blanks)
  BeginsWith,  // the word begins with one of the entries
  EndsWith,    // the word ends with one of the entries
};

struct WordList {
  std::string_view text;
  Match match;
  // Whether the 8-bit word matches the list.
  bool has(std::string_view word) const;
  // The one entry of a single-entry list, without its blanks.
  std::string_view entry() const;
};

// ---- clause-text rewrites ----
inline constexpr vrn::AzForm kEncliticParticleAText(" da ");
inline constexpr vrn::AzForm kEncliticParticleBText(" də ");
inline constexpr vrn::AzForm kParticleBIdiomSmallText(" yenə də ");
inline constexpr vrn::AzForm kParticleBIdiomCapitalText(" Yenə də ");
inline constexpr vrn::AzForm kPairedConjunctionAText(" həm ");
inline constexpr vrn::AzForm kPairedConjunctionBText(" ya ");
inline constexpr vrn::AzForm kPairedConjunctionCText(" istər ");
inline constexpr vrn::AzForm kPairedConjunctionCVariantText(" istərsə ");
inline constexpr vrn::AzForm kReinforcingParticleText(" ki ");
inline constexpr vrn::AzForm kCoordinatingWordText(" və ");
inline constexpr vrn::AzForm kJoinedCoordinatingWordText(" və_ya ");

inline constexpr WordList EncliticParticleA{kEncliticParticleAText.view(), Match::Equal};
inline constexpr WordList EncliticParticleB{kEncliticParticleBText.view(), Match::Equal};
// The idiom that keeps particle B, written with a small and with a capital letter.
inline constexpr WordList ParticleBIdiomSmall{kParticleBIdiomSmallText.view(), Match::Equal};
inline constexpr WordList ParticleBIdiomCapital{kParticleBIdiomCapitalText.view(), Match::Equal};
inline constexpr WordList PairedConjunctionA{kPairedConjunctionAText.view(), Match::Equal};
inline constexpr WordList PairedConjunctionB{kPairedConjunctionBText.view(), Match::Equal};
inline constexpr WordList PairedConjunctionC{kPairedConjunctionCText.view(), Match::Equal};
inline constexpr WordList PairedConjunctionCVariant{kPairedConjunctionCVariantText.view(), Match::Equal};
inline constexpr WordList ReinforcingParticle{kReinforcingParticleText.view(), Match::Equal};
inline constexpr WordList CoordinatingWord{kCoordinatingWordText.view(), Match::Equal};
inline constexpr WordList JoinedCoordinatingWord{kJoinedCoordinatingWordText.view(), Match::Equal};
// Nouns of a chance, a time, a wish or a need that an infinitive before them completes
// ("kömək etmək imkanım" my opportunity to help, "danışmaq həvəsi" his wish to talk).
inline constexpr vrn::AzForm kPurposeNounsText(" imkan vaxt həvəs istək istəy ehtiyac fikir fikr niyyət arzu şans cəsarət icazə qərar güc fürsət ");
inline constexpr WordList PurposeNouns{kPurposeNounsText.view(), Match::Whole};
// The predicates of having that may follow such a noun; its -ı or -(ı)n before them is
// its owner's, not a case ("imkanı var" he has a chance).
inline constexpr vrn::AzForm kHavingStartsText(" var yox ol ");
inline constexpr WordList HavingStarts{kHavingStartsText.view(), Match::BeginsWith};
// "or" as one slot of two words, whose members take their articles as those of "və" do
// ("alma və ya armud" an apple or a pear).
inline constexpr vrn::AzForm kOrSlotText(" və ya ");
inline constexpr WordList OrSlot{kOrSlotText.view(), Match::Equal};
// "or" between the alternatives of a question ("Sən, yoxsa o?").
inline constexpr vrn::AzForm kAlternativeOrText(" yoxsa ");
inline constexpr WordList AlternativeOr{kAlternativeOrText.view(), Match::Equal};

// ---- dates and clock times ----
inline constexpr vrn::AzForm kDateEndingsAText(" da də ");
inline constexpr vrn::AzForm kDateEndingsBText(" ci cü ");
inline constexpr vrn::AzForm kDateFollowerWordsText(" ildə tarixdə il ili ayda tarixi ");
inline constexpr vrn::AzForm kDateSecondFollowerWordsText(" tarixində tarixdə günündə ");
inline constexpr vrn::AzForm kClockWordText(" saat ");

inline constexpr WordList DateEndingsA{kDateEndingsAText.view(), Match::EndsWith};
inline constexpr WordList DateEndingsB{kDateEndingsBText.view(), Match::EndsWith};
inline constexpr WordList DateFollowerWords{kDateFollowerWordsText.view(), Match::Whole};
inline constexpr WordList DateSecondFollowerWords{kDateSecondFollowerWordsText.view(), Match::Whole};
inline constexpr WordList ClockWord{kClockWordText.view(), Match::Equal};

// ---- lexical passes ----
inline constexpr vrn::AzForm kPossessorVerbStemText(" gəlir ");
inline constexpr vrn::AzForm kBeVerbStartText(" ol ");
inline constexpr vrn::AzForm kCompelledPhraseText(" məcbur ol ");
inline constexpr vrn::AzForm kLookBackWordText(" çox ");

inline constexpr WordList PossessorVerbStem{kPossessorVerbStemText.view(), Match::Equal};
inline constexpr WordList BeVerbStart{kBeVerbStartText.view(), Match::BeginsWith};
// Adjectives that before a verb say how the deed is done ("gözəl rəqs etdi" danced
// beautifully).
inline constexpr vrn::AzForm kMannerAdjectivesText(
    " gözəl yaxşı pis sakit yavaş tez sürətli diqqətli düzgün ehtiyatlı səliqəli aydın bərk ucadan şən "
    "qəmgin mehriban ");
inline constexpr WordList MannerAdjectives{kMannerAdjectivesText.view(), Match::Whole};
// Verbs that "çox" before says lasted long ("çox gözlədik" we waited for a long time).
inline constexpr vrn::AzForm kDurationVerbsText(" gözlə qal yaşa dayan otur yat ");
inline constexpr WordList DurationVerbs{kDurationVerbsText.view(), Match::Whole};
// States of a person ("yorğun olsa da" although he was tired), which a concession without
// its own subject says of the subject of the clause after it.
inline constexpr vrn::AzForm kPersonStatesText(
    " yorğun xəstə ac tox məşğul xoşbəxt kədərli gənc qoca yaşlı kasıb varlı zəngin hazır razı narahat "
    "əsəbi şad sağlam evli subay tək yuxulu susuz qəmgin bədbəxt güclü zəif balaca kiçik ");
inline constexpr WordList PersonStates{kPersonStatesText.view(), Match::Whole};
// Verbs whose third-person order without "qoy" wishes ("Səfəriniz uğurlu keçsin." May
// your trip go well), and the words with which such a wish goes "well".
inline constexpr vrn::AzForm kWishVerbsText(" keç ");
inline constexpr WordList WishVerbs{kWishVerbsText.view(), Match::Whole};
// The words of the clause that tell "dur" is getting up, not standing: the morning, the
// clock hour, the bed left ("Səhər durub çay içdim." I got up in the morning and drank
// tea; "Saat yeddidə dururam." I get up at seven); "ayağa" keeps standing up.
inline constexpr vrn::AzForm kGettingUpWordsText(" səhər səhərlər sabahlar saat yataqdan yerimdən ");
inline constexpr WordList GettingUpWords{kGettingUpWordsText.view(), Match::Whole};
inline constexpr vrn::AzForm kStandingUpWordText(" ayağa ");
inline constexpr WordList StandingUpWord{kStandingUpWordText.view(), Match::Whole};
// "tez" before the order of "ol" hurries ("Tez ol!" Hurry up).
inline constexpr vrn::AzForm kQuickWordText(" tez ");
inline constexpr WordList QuickWord{kQuickWordText.view(), Match::Whole};
// The noun of a debt: its owner with "var" owes ("Dostuma on manat borcum var." I owe my
// friend ten manats).
inline constexpr vrn::AzForm kDebtStemText(" borc ");
inline constexpr WordList DebtStem{kDebtStemText.view(), Match::Whole};
// The one asked to grant a wish: an order of the third person to God is a wish of any
// verb ("Allah səni qorusun." May God protect you).
inline constexpr vrn::AzForm kWishGrantersText(" allah tanrı ");
inline constexpr WordList WishGranters{kWishGrantersText.view(), Match::Whole};
inline constexpr vrn::AzForm kGoesWellWordsText(" yaxşı uğurlu xoş gözəl əla ");
inline constexpr WordList GoesWellWords{kGoesWellWordsText.view(), Match::Whole};
inline constexpr WordList CompelledPhrase{kCompelledPhraseText.view(), Match::Equal};
// Endings of a verbal noun after which a word marked "h" keeps its stem.
inline constexpr vrn::AzForm kShortStemExceptionsText(" ma mə ");
inline constexpr WordList ShortStemExceptions{kShortStemExceptionsText.view(), Match::EndsWith};
// The comitative ending that also ends verb stems ("topla" collect, "top" + "-la" with
// a ball).
inline constexpr vrn::AzForm kComitativeEndingsText(" la lə ");
inline constexpr WordList ComitativeEndings{kComitativeEndingsText.view(), Match::EndsWith};
// The ending of the third person's present after a consonant, which also ends verb
// stems ("bitir" finish, "bit" + "-ir" it ends).
inline constexpr vrn::AzForm kPresentThirdPersonEndingsText(" ır ir ur ür ");
inline constexpr WordList PresentThirdPersonEndings{kPresentThirdPersonEndingsText.view(), Match::Whole};
// The reflexive pronoun in every person ("özü", "özləri", "özüm"), and "öz" own, which
// its genitive before an owned noun stands for ("özünün şəkli" her own picture).
inline constexpr vrn::AzForm kReflexiveStemsText(" özü özün özüm özümüz özünüz özləri ");
inline constexpr WordList ReflexiveStems{kReflexiveStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kOwnWordText("öz");
inline constexpr WordList LookBackWord{kLookBackWordText.view(), Match::Equal};

// ---- lexical rules ----
inline constexpr vrn::AzForm kEmphasisParticlesText(" da də hələ ");
// "hələ": still, or yet in a negated clause; the words that negate a clause without a
// verb ("Hələ vaxt yoxdur." There is no time yet, "hələ hazır deyil" not ready yet).
inline constexpr vrn::AzForm kStillYetWordText("hələ");
inline constexpr WordList StillYetWord{kStillYetWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kNegatingWordsText(" yox deyil ");
inline constexpr WordList NegatingWords{kNegatingWordsText.view(), Match::BeginsWith};
inline constexpr vrn::AzForm kNotNegatingWordsText(" yoxsa ");
inline constexpr WordList NotNegatingWords{kNotNegatingWordsText.view(), Match::BeginsWith};
inline constexpr vrn::AzForm kTimeQualifierWordsText(
    " keçən hər gələn gələcək bu ötən həmin növbəti bütün ");
inline constexpr vrn::AzForm kTimeUnitWordsText(
    " gün günü gündə həftə həftəni həftədə ay ayı ayda il ili ildə səhər səhəri axşam "
    "axşamı gecə gecəni saat saatda dəqiqə dəfə yay yayı qış qışı yaz yazı payız payızı "
    "dəfə bazar şənbə cümə çərşənbə ");
inline constexpr vrn::AzForm kLastQualifierText(" keçən ötən ");
// The periods "keçən" (last) and "gələn" (next) name in any case: "keçən ildən" than
// last year, "gələn ayın sonunda" at the end of next month.
inline constexpr vrn::AzForm kQualifiedPeriodStemsText(" həftə ay il yay qış yaz payız əsr ");
inline constexpr vrn::AzForm kEveryQualifierText(" hər ");
inline constexpr vrn::AzForm kNextQualifiersText(" gələn gələcək ");
inline constexpr vrn::AzForm kThisQualifierText(" bu ");
inline constexpr vrn::AzForm kAgeWordsAfterPronounText(" yaşda yaşlarında ");
inline constexpr vrn::AzForm kAgeWordsText(
    " yaşlı yaşında yaşınadək yaşlarında yaşınacan yaşındakı ");
inline constexpr vrn::AzForm kAgeFromWordsText(" yaşından yaşdan ");
inline constexpr vrn::AzForm kAgeBoundWordsText(" yuxarı aşağı ");
inline constexpr vrn::AzForm kAgePredicateWordsText(
    " yaşındadır yaşındayam yaşındasan yaşındayıq yaşındasınız yaşındadırlar ");
inline constexpr vrn::AzForm kEarlyAgeWordsText(" erkən kiçik ");
inline constexpr vrn::AzForm kAgeStemText(" yaş ");
inline constexpr vrn::AzForm kAgedWordText(" yaşlı ");
// Verbs of liking, after which "çox" is "very much" ("çox sevir" loves very much);
// "a little" before a verb.
inline constexpr vrn::AzForm kFondnessVerbsText(" sev xoşla bəyən ");
inline constexpr vrn::AzForm kLittleWordsText(" azca bir_az ");
// "daha çox" and "daha az" before a bare noun the verb takes: how much of it ("daha çox
// su içməliyəm" I should drink more water, "daha az çörək yedik" we ate less bread).
inline constexpr vrn::AzForm kMoreQuantityText(" daha çox ");
inline constexpr vrn::AzForm kLessQuantityText(" daha az ");
// Verbs of saying that are "tell" when a person in the dative hears it ("Mən ona hər
// şeyi danışdım." I told him everything; "Ona kim dedi?" Who told him?): the word list
// files that reading under the key of a pronoun in the dative right before the verb.
inline constexpr vrn::AzForm kTellingVerbStemsText(" de danış ");
inline constexpr WordList TellingVerbStems{kTellingVerbStemsText.view(), Match::Whole};
// Words of a time to come, which make the aorist asked of "you" a future ("Sabah
// gələrsənmi?" Will you come tomorrow?).
inline constexpr vrn::AzForm kFutureTimeWordsText(" sabah sonra birazdan tezliklə gələn ");
inline constexpr WordList FutureTimeWords{kFutureTimeWordsText.view(), Match::Whole};
// "saat neçədə" at what time.
inline constexpr vrn::AzForm kHourWordText(" saat ");
inline constexpr vrn::AzForm kHowManyLocativeText(" neçədə ");
// "neçə" before an age: the question "how old".
inline constexpr vrn::AzForm kHowManyWordText(" neçə ");
inline constexpr vrn::AzForm kAttributiveBeFormText(" olan ");
inline constexpr vrn::AzForm kNamedWordText(" adına ");
inline constexpr vrn::AzForm kAtUsBeginningText(" bizdə ");
inline constexpr vrn::AzForm kDegreeWordsText(" çox ən daha ");
inline constexpr vrn::AzForm kPersonalPronounBeginningsText(" biz siz mən sən onlar ");
inline constexpr vrn::AzForm kPersonalPronounWholeFormsText(" onun o ");

inline constexpr WordList EmphasisParticles{kEmphasisParticlesText.view(), Match::Whole};
inline constexpr WordList TimeQualifierWords{kTimeQualifierWordsText.view(), Match::Whole};
inline constexpr WordList TimeUnitWords{kTimeUnitWordsText.view(), Match::Whole};
inline constexpr WordList LastQualifier{kLastQualifierText.view(), Match::Whole};
inline constexpr WordList QualifiedPeriodStems{kQualifiedPeriodStemsText.view(), Match::Whole};
inline constexpr WordList EveryQualifier{kEveryQualifierText.view(), Match::Equal};
inline constexpr WordList NextQualifiers{kNextQualifiersText.view(), Match::Whole};
inline constexpr WordList ThisQualifier{kThisQualifierText.view(), Match::Equal};
inline constexpr WordList AgeWordsAfterPronoun{kAgeWordsAfterPronounText.view(), Match::Whole};
inline constexpr WordList AgeWords{kAgeWordsText.view(), Match::Whole};
inline constexpr WordList AgeFromWords{kAgeFromWordsText.view(), Match::Whole};
inline constexpr WordList AgeBoundWords{kAgeBoundWordsText.view(), Match::Whole};
inline constexpr WordList AgePredicateWords{kAgePredicateWordsText.view(), Match::Whole};
inline constexpr WordList EarlyAgeWords{kEarlyAgeWordsText.view(), Match::Whole};
inline constexpr WordList AgeStem{kAgeStemText.view(), Match::BeginsWith};
// The adjectives that compare ages after a number of years ("iki yaş böyük" two years
// older, "üç yaş kiçik" three years younger).
inline constexpr vrn::AzForm kOlderText("böyük");
inline constexpr vrn::AzForm kYoungerText("kiçik");
inline constexpr vrn::AzForm kYoungerBeforeVowelText("kiçiy");
inline constexpr vrn::AzForm kAgeWordText("yaş");
inline constexpr vrn::AzForm kOneYearText("bir");
inline constexpr WordList AgedWord{kAgedWordText.view(), Match::Equal};
// "yaşında olan" (who is ... years old) before a noun: the age as its attribute.
inline constexpr vrn::AzForm kAtAgeWordText(" yaşında ");
inline constexpr WordList AtAgeWord{kAtAgeWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kBeingParticipleWordText(" olan ");
inline constexpr WordList BeingParticipleWord{kBeingParticipleWordText.view(), Match::Equal};
inline constexpr WordList HowManyWord{kHowManyWordText.view(), Match::Whole};
// Postpositions of direction after a dative ("anasına tərəf", "dənizə doğru" toward).
inline constexpr vrn::AzForm kDirectionPostpositionsText(" tərəf doğru ");
inline constexpr WordList DirectionPostpositions{kDirectionPostpositionsText.view(), Match::Whole};
// "nə vaxtdan" (also with "bəri") asks how long something has gone on; the words of the
// folded slot are joined by "_".
inline constexpr vrn::AzForm kSinceWhenWordsText(" nə_vaxtdan nə_vaxtdan_bəri ");
inline constexpr WordList SinceWhenWords{kSinceWhenWordsText.view(), Match::Whole};
inline constexpr WordList HourWord{kHourWordText.view(), Match::Whole};
inline constexpr WordList HowManyLocative{kHowManyLocativeText.view(), Match::Whole};
inline constexpr WordList FondnessVerbs{kFondnessVerbsText.view(), Match::Whole};
inline constexpr WordList LittleWords{kLittleWordsText.view(), Match::Whole};
inline constexpr WordList MoreQuantity{kMoreQuantityText.view(), Match::Equal};
inline constexpr WordList LessQuantity{kLessQuantityText.view(), Match::Equal};
inline constexpr WordList AttributiveBeForm{kAttributiveBeFormText.view(), Match::Equal};
inline constexpr WordList NamedWord{kNamedWordText.view(), Match::Equal};
inline constexpr WordList AtUsBeginning{kAtUsBeginningText.view(), Match::BeginsWith};
inline constexpr WordList DegreeWords{kDegreeWordsText.view(), Match::Whole};
// The personal pronouns before which a "004" word is read as a noun: beginnings, and
// two forms that must match whole (a one-letter beginning would catch too much).
inline constexpr WordList PersonalPronounBeginnings{kPersonalPronounBeginningsText.view(),
                                                    Match::BeginsWith};
inline constexpr WordList PersonalPronounWholeForms{kPersonalPronounWholeFormsText.view(),
                                                    Match::Whole};

// ==== Clause patterns, phase-E merges and rewrites, dates and times of day ====
// (the passes of AnalyseAzClause_Patterns, _Coordination, _NumbersInWords,
// _Comparison, _Closing, _Dates and _Times).

// ---- possessive determiners and suffix-code patterns ----
inline constexpr vrn::AzForm kPossessiveGateWordAText(" mənim ");
inline constexpr vrn::AzForm kPossessiveGateWordBText(" sənin ");
inline constexpr vrn::AzForm kDroppedParticleWordText(" axı ");
inline constexpr vrn::AzForm kPunctuatedNounWordText(" özü ");
inline constexpr vrn::AzForm kCommaConjunctionWordsText(" və ilə ");
inline constexpr vrn::AzForm kSelfToken080WordsText(" onun bunun ");
inline constexpr vrn::AzForm kAnchorPatternWordText(" onun ");

inline constexpr WordList PossessiveGateWordA{kPossessiveGateWordAText.view(), Match::Equal};
inline constexpr WordList PossessiveGateWordB{kPossessiveGateWordBText.view(), Match::Equal};
inline constexpr WordList DroppedParticleWord{kDroppedParticleWordText.view(), Match::Equal};
inline constexpr WordList PunctuatedNounWord{kPunctuatedNounWordText.view(), Match::Equal};
inline constexpr WordList CommaConjunctionWords{kCommaConjunctionWordsText.view(), Match::Whole};
inline constexpr WordList SelfToken080Words{kSelfToken080WordsText.view(), Match::Whole};
inline constexpr WordList AnchorPatternWord{kAnchorPatternWordText.view(), Match::Equal};

// ---- the additive particle and have-constructions ----
inline constexpr vrn::AzForm kTooParticleWordsText(" həmçinin habelə ");
inline constexpr vrn::AzForm kTooBlockingWordText(" nə ");
// Subjects after which "da"/"də" is "too" ("Mən də gəlirəm" I come, too), also
// before a comma.
inline constexpr vrn::AzForm kTooSubjectsText(" mən sən o biz siz onlar ");
// Words that open a subject before its noun ("Mənim anam da", "Bu kitab da").
inline constexpr vrn::AzForm kSubjectDeterminersText(" mənim sənin onun bizim sizin onların bu həmin ");
// Time adverbs that may open a clause before its subject ("Sabah mən də gəlirəm").
inline constexpr vrn::AzForm kOpeningTimeWordsText(" sabah dünən indi sonra səhər axşam bəzən ");
inline constexpr vrn::AzForm kTooParticleWordText(" həmçinin ");
inline constexpr vrn::AzForm kTooCancellingWordsText(" heç yox ");
inline constexpr vrn::AzForm kPossessedEndingLettersText(" ı i u ü ");
inline constexpr vrn::AzForm kHavePredicateWordsText(
    " var yoxdur vardır yox var_idi yox_idi çoxdur azdır çox az var_imiş ");
inline constexpr vrn::AzForm kGenitiveStopWordText(" kimi ");
inline constexpr vrn::AzForm kThirdPersonGenitiveWordText(" onun ");
inline constexpr vrn::AzForm kThirdPersonReplacementWordText(" o ");
inline constexpr vrn::AzForm kExistenceWordPrefixText(" var ");
inline constexpr vrn::AzForm kGenitiveExcludedPrefixText(" bu ");
inline constexpr vrn::AzForm kNegativeExistenceWordText(" yoxdur ");
inline constexpr vrn::AzForm kNegativeHaveWordText(" yox ");
inline constexpr vrn::AzForm kNegativeHavePhraseAText(" yox idi ");
inline constexpr vrn::AzForm kNegativeHavePhraseBText(" yox imiş ");
inline constexpr vrn::AzForm kPositiveHaveWordsText(" var vardır ");
// "bir az" stands in it as two neighbouring entries, so the two-word slot is found too.
inline constexpr vrn::AzForm kPositiveHaveListText(" varmış vardı çoxdur azdır çox bir az olar ");
inline constexpr vrn::AzForm kManyQuantityWordText(" çox ");
inline constexpr vrn::AzForm kFewQuantityPhraseText(" bir az ");

inline constexpr WordList TooParticleWords{kTooParticleWordsText.view(), Match::Whole};
inline constexpr WordList TooBlockingWord{kTooBlockingWordText.view(), Match::Equal};
inline constexpr WordList TooSubjects{kTooSubjectsText.view(), Match::Whole};
inline constexpr WordList SubjectDeterminers{kSubjectDeterminersText.view(), Match::Whole};
inline constexpr WordList OpeningTimeWords{kOpeningTimeWordsText.view(), Match::Whole};
inline constexpr WordList TooParticleWord{kTooParticleWordText.view(), Match::Equal};
inline constexpr WordList TooCancellingWords{kTooCancellingWordsText.view(), Match::Whole};
inline constexpr WordList PossessedEndingLetters{kPossessedEndingLettersText.view(), Match::Whole};
inline constexpr WordList HavePredicateWords{kHavePredicateWordsText.view(), Match::Whole};
// Words of "only" before a counted thing ("Məndə cəmi iyirmi manat var." I have only
// twenty manats) and the money word a unit of money may stand before.
inline constexpr vrn::AzForm kOnlyWordsText(" cəmi yalnız ancaq təkcə ");
inline constexpr WordList OnlyWords{kOnlyWordsText.view(), Match::Whole};
inline constexpr vrn::AzForm kButWordText("ancaq");
inline constexpr WordList ButWord{kButWordText.view(), Match::Equal};
// "heç" between an owner and the thing had ("Məndə heç pul yoxdur." I do not have any money).
inline constexpr vrn::AzForm kAtAllWordText("heç");
inline constexpr WordList AtAllWord{kAtAllWordText.view(), Match::Equal};
// "qonaq ol" (be a guest, stay) is a verb of staying: its host in the locative is "with".
inline constexpr vrn::AzForm kGuestWordText("qonaq");
inline constexpr WordList GuestWord{kGuestWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kMoneyWordText("pul");
inline constexpr WordList MoneyWord{kMoneyWordText.view(), Match::Equal};
// The units of money a sum is counted in, the larger before the smaller ("beş manat
// əlli qəpik", "on dollar iyirmi sent"), with the stem "qəpiy" of "qəpiyə".
inline constexpr vrn::AzForm kMoneyUnitsText(" manat qəpik qəpiy dollar sent avro yevro rubl lirə funt ");
inline constexpr WordList MoneyUnits{kMoneyUnitsText.view(), Match::Whole};
inline constexpr WordList GenitiveStopWord{kGenitiveStopWordText.view(), Match::Equal};
// Postpositions after a noun without a case: the "-ı" of a noun before them is its
// owner's, never the accusative ("qardaşı ilə" with his brother).
inline constexpr vrn::AzForm kBareCasePostpositionsText(" ilə üçün kimi haqqında barədə tərəfindən ");
inline constexpr WordList BareCasePostpositions{kBareCasePostpositionsText.view(), Match::Whole};
inline constexpr WordList ThirdPersonGenitiveWord{kThirdPersonGenitiveWordText.view(), Match::Equal};
inline constexpr WordList ThirdPersonReplacementWord{kThirdPersonReplacementWordText.view(), Match::Equal};
inline constexpr WordList ExistenceWordPrefix{kExistenceWordPrefixText.view(), Match::BeginsWith};
inline constexpr WordList GenitiveExcludedPrefix{kGenitiveExcludedPrefixText.view(), Match::BeginsWith};
inline constexpr WordList NegativeExistenceWord{kNegativeExistenceWordText.view(), Match::Equal};
inline constexpr WordList NegativeHaveWord{kNegativeHaveWordText.view(), Match::Equal};
inline constexpr WordList NegativeHavePhraseA{kNegativeHavePhraseAText.view(), Match::Equal};
// Besides "heç nə" and "heç kim" (below), the pronouns that say the "no" of "yoxdur"
// themselves: "heç kəs" nobody, "kimsə" someone, nobody before "yoxdur" and anyone in a
// question with "var".
inline constexpr vrn::AzForm kNoOneWordText(" heç kəs ");
inline constexpr vrn::AzForm kSomebodyWordText(" kimsə ");
inline constexpr WordList NoOneWord{kNoOneWordText.view(), Match::Equal};
inline constexpr WordList SomebodyWord{kSomebodyWordText.view(), Match::Equal};
inline constexpr WordList NegativeHavePhraseB{kNegativeHavePhraseBText.view(), Match::Equal};
inline constexpr WordList PositiveHaveWords{kPositiveHaveWordsText.view(), Match::Whole};
inline constexpr WordList PositiveHaveList{kPositiveHaveListText.view(), Match::Whole};
inline constexpr WordList ManyQuantityWord{kManyQuantityWordText.view(), Match::Equal};
inline constexpr WordList FewQuantityPhrase{kFewQuantityPhraseText.view(), Match::Equal};
// The quantity predicates of the have-construction: "Mənim pulum çoxdur." I have a lot
// of money, "Vaxtım azdır." I have little time.
inline constexpr vrn::AzForm kManyPredicateWordsText(" çox çoxdur ");
inline constexpr vrn::AzForm kFewPredicateWordsText(" az azdır ");
inline constexpr WordList ManyPredicateWords{kManyPredicateWordsText.view(), Match::Whole};
inline constexpr WordList FewPredicateWords{kFewPredicateWordsText.view(), Match::Whole};
// "çox" and "çoxlu" before a mass noun are "a lot of" with the noun in the singular
// ("çox pulu var" has a lot of money); "iş" after them is the work to do, not jobs.
inline constexpr vrn::AzForm kLotOfWordsText(" çox çoxlu ");
inline constexpr vrn::AzForm kLotOfNounsText(" iş ");
inline constexpr WordList LotOfWords{kLotOfWordsText.view(), Match::Whole};
inline constexpr WordList LotOfNouns{kLotOfNounsText.view(), Match::Whole};

// ---- numbers in words and frequencies ----
inline constexpr vrn::AzForm kNumberLinkWordsText(" trilyon milyard milyon min yüz mlrd mln trln ");
inline constexpr vrn::AzForm kNumberGroupWordsAText(" trilyon trln milyard ");
inline constexpr vrn::AzForm kNumberGroupWordsBText(" milyard mlrd milyon ");
inline constexpr vrn::AzForm kHundredLeadWordsText(" milyon mln milyard ");
inline constexpr vrn::AzForm kThousandWordText(" min ");
inline constexpr vrn::AzForm kHundredWordText(" yüz ");
inline constexpr vrn::AzForm kOneWordText(" bir ");
inline constexpr vrn::AzForm kPeriodWordsText(" gündə həftədə ayda ildə saatda ");
inline constexpr vrn::AzForm kTimesWordText(" dəfə ");

// A woman's surname ("Həsənova", "Əliyeva"), which after a man's first name would be
// his surname with the dative.
inline constexpr vrn::AzForm kFemaleSurnameEndingsText(" ova eva ");
inline constexpr WordList FemaleSurnameEndings{kFemaleSurnameEndingsText.view(), Match::EndsWith};
// Nouns in "-lı" with an adjective or a count before them ("qırmızı paltarlı qadın"):
// things worn, whose attribute reads "in the red dress", and the paired parts of the
// body, which English names in the plural ("mavi gözlü" with blue eyes).
inline constexpr vrn::AzForm kWornThingStemsText(
    " paltar köynək papaq pencək palto kostyum şalvar ətək gödəkçə çəkmə ayaqqabı şlyapa "
    "jaket kofta don plaş sviter forma ");
inline constexpr WordList WornThingStems{kWornThingStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kPairedBodyStemsText(" göz qulaq qanad ayaq ");
inline constexpr WordList PairedBodyStems{kPairedBodyStemsText.view(), Match::Whole};
// "boy" (height) with its adjective is one English adjective ("uzun boylu" tall).
inline constexpr vrn::AzForm kHeightStemText(" boy ");
inline constexpr WordList HeightStem{kHeightStemText.view(), Match::Equal};

// A surname in -lı ("Səfərli", "Hüseynli"), which the look-up may read as a known noun
// with the attribute suffix ("səfər" trip + -li).
inline constexpr WordList LiSurnameEndings{words::kWholeSurnameEndings.view(), Match::EndsWith};

// The number words by value, for numbers spelled in several words ("otuz beş",
// "iki yüz on", "min doqquz yüz səksən beşinci"): the units one to nine, the tens ten
// to ninety, the hundred and the powers of a thousand, each list in the order of its
// values.
inline constexpr vrn::AzForm kUnitNumberWordsText(" bir iki üç dörd beş altı yeddi səkkiz doqquz ");
inline constexpr vrn::AzForm kTenNumberWordsText(" on iyirmi otuz qırx əlli altmış yetmiş səksən doxsan ");
inline constexpr vrn::AzForm kPowerNumberWordsText(" min milyon milyard trilyon ");
inline constexpr WordList UnitNumberWords{kUnitNumberWordsText.view(), Match::Whole};
inline constexpr WordList TenNumberWords{kTenNumberWordsText.view(), Match::Whole};
inline constexpr WordList PowerNumberWords{kPowerNumberWordsText.view(), Match::Whole};

inline constexpr WordList AblativeComplementAdjectives{words::kAblativeComplementAdjectives.view(), Match::Whole};
inline constexpr WordList NumberLinkWords{kNumberLinkWordsText.view(), Match::Whole};
inline constexpr WordList NumberGroupWordsA{kNumberGroupWordsAText.view(), Match::Whole};
inline constexpr WordList NumberGroupWordsB{kNumberGroupWordsBText.view(), Match::Whole};
inline constexpr WordList HundredLeadWords{kHundredLeadWordsText.view(), Match::Whole};
inline constexpr WordList ThousandWord{kThousandWordText.view(), Match::Equal};
inline constexpr WordList HundredWord{kHundredWordText.view(), Match::Equal};
inline constexpr WordList OneWord{kOneWordText.view(), Match::Equal};
inline constexpr WordList PeriodWords{kPeriodWordsText.view(), Match::Whole};
inline constexpr WordList TimesWord{kTimesWordText.view(), Match::Equal};
// "hər" and the periods after it in a frequency ("hər gün iki dəfə" twice a day).
inline constexpr vrn::AzForm kEveryWordText(" hər ");
inline constexpr WordList EveryWord{kEveryWordText.view(), Match::Whole};
inline constexpr vrn::AzForm kPeriodNounsText(" gün həftə ay il saat ");
inline constexpr WordList PeriodNouns{kPeriodNounsText.view(), Match::Whole};

// ---- comparison, superlative and modal merges ----
inline constexpr vrn::AzForm kComparisonWordsText(
    " daha çox az artıq yüksək aşağı böyük kiçik uzun qısa yaxşı pis ağır yüngül tez gec "
    "isti soyuq geniş dar bahalı ucuz ");
// The comparison words that compare by themselves ("more", "less"), without a noun
// in the ablative: they join the adjective or the predicate after them. A plain
// adjective of the list above compares only with such a noun; without one it is an
// attribute ("Bakı böyük şəhərdir." "Baku is a big city.").
inline constexpr vrn::AzForm kSelfComparingWordsText(" daha çox az artıq ");
// The degree of a difference between the compared noun in the ablative and the
// adjective that compares with it: "Bakı Gəncədən xeyli böyükdür." Baku is much bigger
// than Ganja; "Sən məndən azca hündürsən." You are a little taller than me.
inline constexpr vrn::AzForm kMuchBeforeComparativeText(" xeyli çox ");
inline constexpr vrn::AzForm kALittleBeforeComparativeText(" azca ");
inline constexpr vrn::AzForm kFarBeforeComparativeText(" qat-qat ");
inline constexpr vrn::AzForm kMoreWordText(" daha ");
inline constexpr vrn::AzForm kDegreeWordsAText(" təxminən təqribən ");
inline constexpr vrn::AzForm kDegreeWordsBText(" çox az xeyli lap olduqca ");
// Searched as plain text: the last three letters of a noun anywhere in it.
inline constexpr vrn::AzForm kDegreeNounEndingsText("lıq lik luq lük");
inline constexpr vrn::AzForm kFoldedFinalWordPrefixText(" olmuş ");
inline constexpr vrn::AzForm kFoldedFinalWordExclusionText(" olmuş olsa ");
inline constexpr vrn::AzForm kSuperlativeWordText(" ən ");
inline constexpr vrn::AzForm kCannotPrefixText(" bilməz ");
inline constexpr vrn::AzForm kCanPrefixText(" bil ");
inline constexpr vrn::AzForm kOrdinalDropWordsText(" ən lap ");

inline constexpr WordList ComparisonWords{kComparisonWordsText.view(), Match::Whole};
inline constexpr WordList SelfComparingWords{kSelfComparingWordsText.view(), Match::Whole};
inline constexpr WordList MuchBeforeComparative{kMuchBeforeComparativeText.view(), Match::Whole};
inline constexpr WordList ALittleBeforeComparative{kALittleBeforeComparativeText.view(), Match::Whole};
inline constexpr WordList FarBeforeComparative{kFarBeforeComparativeText.view(), Match::Whole};
inline constexpr WordList MoreWord{kMoreWordText.view(), Match::Whole};
inline constexpr WordList DegreeWordsA{kDegreeWordsAText.view(), Match::Whole};
inline constexpr WordList DegreeWordsB{kDegreeWordsBText.view(), Match::Whole};
inline constexpr WordList FoldedFinalWordPrefix{kFoldedFinalWordPrefixText.view(), Match::BeginsWith};
inline constexpr WordList FoldedFinalWordExclusion{kFoldedFinalWordExclusionText.view(), Match::Equal};
inline constexpr WordList SuperlativeWord{kSuperlativeWordText.view(), Match::Equal};
// The ablatives of "all" an adjective is compared with as a superlative ("hamıdan
// hündür" the tallest).
inline constexpr vrn::AzForm kComparedWithAllText(" hamıdan hamısından hamımızdan hamınızdan ");
inline constexpr WordList ComparedWithAll{kComparedWithAllText.view(), Match::Whole};
// The same after "hər" ("hər şeydən gözəl" the most beautiful).
inline constexpr vrn::AzForm kComparedWithEveryText(" şeydən kəsdən ");
inline constexpr WordList ComparedWithEvery{kComparedWithEveryText.view(), Match::Whole};
inline constexpr WordList CannotPrefix{kCannotPrefixText.view(), Match::BeginsWith};
inline constexpr WordList CanPrefix{kCanPrefixText.view(), Match::BeginsWith};
inline constexpr WordList OrdinalDropWords{kOrdinalDropWordsText.view(), Match::Whole};

// ---- closing code rewrites ----
inline constexpr vrn::AzForm kCode036RestoreWordsText(" sonra qabaq əvvəl kimi ");
inline constexpr vrn::AzForm kDespiteTriggerWordsText(" da də ");
inline constexpr vrn::AzForm kDespiteWordFormText("baxmayaraq");
inline constexpr vrn::AzForm kStrippedStemEndingText(" dır ");
inline constexpr vrn::AzForm kStemExtensionBlockersText(" dır dir ");
inline constexpr vrn::AzForm kStemExtensionStartsText(" ış iş ");
inline constexpr vrn::AzForm kTrailingPhraseFormAText(" o da ");
inline constexpr vrn::AzForm kTrailingPhraseFormBText(" olsun ki ");
inline constexpr vrn::AzForm kParticle001009WordText(" qoy ");

inline constexpr WordList Code036RestoreWords{kCode036RestoreWordsText.view(), Match::Whole};
inline constexpr WordList DespiteTriggerWords{kDespiteTriggerWordsText.view(), Match::Whole};
inline constexpr WordList StrippedStemEnding{kStrippedStemEndingText.view(), Match::Equal};
inline constexpr WordList StemExtensionBlockers{kStemExtensionBlockersText.view(), Match::Whole};
inline constexpr WordList StemExtensionStarts{kStemExtensionStartsText.view(), Match::Whole};
inline constexpr WordList TrailingPhraseFormA{kTrailingPhraseFormAText.view(), Match::Equal};
inline constexpr WordList TrailingPhraseFormB{kTrailingPhraseFormBText.view(), Match::Equal};
inline constexpr WordList Particle001009Word{kParticle001009WordText.view(), Match::Equal};

// ---- dates ----
// The dictionary mark of a month word. Not "m": the synthesis reads that mark as a word
// of place ("in the ..."), and a month never reads "in the May".
inline constexpr std::string_view kMonthMark = "t";
// The word for month after a month name ("may ayı"), bare and in three cases.
inline constexpr vrn::AzForm kMonthWordBareText("ayı");
inline constexpr vrn::AzForm kMonthWordLocativeText("ayında");
inline constexpr vrn::AzForm kMonthWordAblativeText("ayından");
inline constexpr vrn::AzForm kMonthWordGenitiveText("ayının");
// "ayın" alone, the month a day of it is counted in ("ayın beşində" on the fifth of
// the month), and the words that say which month ("hər ayın" of every month).
inline constexpr vrn::AzForm kMonthWordAloneText("ayın");
inline constexpr vrn::AzForm kEveryMonthText("hər");
inline constexpr vrn::AzForm kThisMonthText("bu");
inline constexpr vrn::AzForm kLastMonthText("keçən");
inline constexpr vrn::AzForm kNextMonthText("gələn");
inline constexpr vrn::AzForm kDocumentDateKeyAText("006 006072 il tarixli 006 nömrəli");
inline constexpr vrn::AzForm kDocumentDateKeyBText("006 006072 il tarixli 006 saylı");
inline constexpr vrn::AzForm kDateYearKeyText("006 006072 il tarixdə");
inline constexpr vrn::AzForm kYearWordShortText(" il ");
inline constexpr vrn::AzForm kYearWordLongText(" ilin ");
inline constexpr vrn::AzForm kYearWordsText(" il ilin ");
inline constexpr vrn::AzForm kYearWordExcludedText(" illərdən ");
inline constexpr vrn::AzForm kNumberNounWordText(" ili ");
inline constexpr vrn::AzForm kAfterWordText(" sonra ");
inline constexpr vrn::AzForm kYearsWordStartText(" illər ");
inline constexpr vrn::AzForm kBeforeWordsText(" əvvəl qabaq ");

inline constexpr WordList YearWordShort{kYearWordShortText.view(), Match::Equal};
inline constexpr WordList YearWordLong{kYearWordLongText.view(), Match::Equal};
inline constexpr WordList YearWords{kYearWordsText.view(), Match::Whole};
inline constexpr WordList YearWordExcluded{kYearWordExcludedText.view(), Match::Equal};
inline constexpr WordList NumberNounWord{kNumberNounWordText.view(), Match::Equal};
inline constexpr WordList AfterWord{kAfterWordText.view(), Match::Equal};
inline constexpr WordList YearsWordStart{kYearsWordStartText.view(), Match::BeginsWith};
inline constexpr WordList BeforeWords{kBeforeWordsText.view(), Match::Whole};

// ---- times of day ----
inline constexpr vrn::AzForm kHourPredicateWordText(" idi ");
inline constexpr vrn::AzForm kMinutesToStemText(" var ");
inline constexpr vrn::AzForm kMinutesPastStemText(" işlə ");
inline constexpr vrn::AzForm kMinuteWordText(" dəqiqə ");
inline constexpr vrn::AzForm kTenWordText(" ona ");
// The verbs that say how far the clock is: the hour in the accusative and "keç" (ten
// minutes past four; also "keçir", as the look-up reads "keçir" and "keçirdi"), the
// hour in the dative and "qal" (five minutes to ten; "var" is `MinutesToStem`).
inline constexpr vrn::AzForm kMinutesGoneStemText(" keç keçir ");
inline constexpr vrn::AzForm kMinutesLeftStemsText(" qal ");
// The participles that make the clock time an adverbial of the clause ("saat altıya on
// dəqiqə qalmış" at ten to six, "saat doqquzu beş dəqiqə keçmiş" at five past nine).
inline constexpr vrn::AzForm kMinutesLeftParticipleText(" qalmış ");
inline constexpr WordList MinutesLeftParticiple{kMinutesLeftParticipleText.view(), Match::Whole};
inline constexpr vrn::AzForm kMinutesGoneParticipleText(" keçmiş ");
inline constexpr WordList MinutesGoneParticiple{kMinutesGoneParticipleText.view(), Match::Whole};
// The postposition of "between" after two hours joined by "ilə".
inline constexpr vrn::AzForm kBetweenWordText(" arasında ");
inline constexpr vrn::AzForm kMinutesToFormsText(" vardı varmışdı vardırmış ");
inline constexpr vrn::AzForm kMinutesPastFormsText(" işləyib işləyibdir işləyirmiş ");
// Entry k stands for the hour k.
inline constexpr vrn::AzForm kHourNumberWordsText(
    " bir iki üç dörd beş altı yeddi səkkiz doqquz on ");
inline constexpr vrn::AzForm kHalfStemText(" yarısı ");
inline constexpr vrn::AzForm kHalfPredicateFormText(" yarısıdır ");
inline constexpr vrn::AzForm kHalfLocativeFormText(" yarısında ");
inline constexpr vrn::AzForm kHalfAfterPhraseText(" yarısından sonra ");
// The half word before the hour to come ("yarım doqquzda" at half past eight).
inline constexpr vrn::AzForm kHalfBeforeHourText(" yarım ");
// Searched as text: a word, a blank and the hour word anywhere in it.
inline constexpr vrn::AzForm kEveningHourPhrasesText(
    " bu axşam saat dünən axşam saat sabah axşam saat srağagün axşam saat gecə saat");
inline constexpr vrn::AzForm kMorningHourPhrasesText(" səhər saat sübh saat səhərçağı saat ");
inline constexpr vrn::AzForm kApproximateWordsText(" radələrində radəsində ");
// The part of the day whose hours are "at night" rather than "in the evening".
inline constexpr vrn::AzForm kNightWordText(" gecə ");

inline constexpr WordList HourPredicateWord{kHourPredicateWordText.view(), Match::Equal};
inline constexpr WordList MinutesToStem{kMinutesToStemText.view(), Match::Equal};
inline constexpr WordList MinutesPastStem{kMinutesPastStemText.view(), Match::Equal};
inline constexpr WordList MinuteWord{kMinuteWordText.view(), Match::Equal};
inline constexpr WordList MinutesGoneStem{kMinutesGoneStemText.view(), Match::Whole};
inline constexpr WordList MinutesLeftStems{kMinutesLeftStemsText.view(), Match::Whole};
inline constexpr WordList BetweenWord{kBetweenWordText.view(), Match::Whole};
inline constexpr WordList TenWord{kTenWordText.view(), Match::Whole};
inline constexpr WordList MinutesToForms{kMinutesToFormsText.view(), Match::Whole};
inline constexpr WordList MinutesPastForms{kMinutesPastFormsText.view(), Match::Whole};
inline constexpr WordList HourNumberWords{kHourNumberWordsText.view(), Match::Whole};
inline constexpr WordList HalfStem{kHalfStemText.view(), Match::Equal};
inline constexpr WordList HalfPredicateForm{kHalfPredicateFormText.view(), Match::Equal};
inline constexpr WordList HalfLocativeForm{kHalfLocativeFormText.view(), Match::Equal};
inline constexpr WordList HalfAfterPhrase{kHalfAfterPhraseText.view(), Match::Equal};
inline constexpr WordList HalfBeforeHour{kHalfBeforeHourText.view(), Match::Equal};
inline constexpr WordList EveningHourPhrases{kEveningHourPhrasesText.view(), Match::Whole};
inline constexpr WordList MorningHourPhrases{kMorningHourPhrasesText.view(), Match::Whole};
inline constexpr WordList ApproximateWords{kApproximateWordsText.view(), Match::Whole};
inline constexpr WordList NightWord{kNightWordText.view(), Match::Equal};
// The parts of the day that name an hour without the hour word ("axşam yeddidə").
inline constexpr vrn::AzForm kEveningWordsText(" axşam gecə ");
inline constexpr vrn::AzForm kMorningWordsText(" səhər ");
inline constexpr WordList EveningWords{kEveningWordsText.view(), Match::Whole};
inline constexpr WordList MorningWords{kMorningWordsText.view(), Match::Whole};

// ---- everyday hours, weekdays and years ----
inline constexpr vrn::AzForm kTenWithCaseText(" onda ondan ona onadək ");
inline constexpr vrn::AzForm kTenStemText(" on ");
// The genitive ending an hour word takes after a consonant and after a vowel.
inline constexpr vrn::AzForm kHourGenitiveEndingsText(" in ın un ün nin nın nun nün ");
inline constexpr vrn::AzForm kHalfHourFormsText(" yarımda yarımdan ");
inline constexpr vrn::AzForm kDayWordOfWeekdayText(" günü ");
inline constexpr vrn::AzForm kOrdinalEndingsText(" cı ci cu cü ");
inline constexpr vrn::AzForm kBeVerbStemText(" ol ");
inline constexpr vrn::AzForm kTenthDayFormsText(" onunda ");

inline constexpr WordList TenWithCase{kTenWithCaseText.view(), Match::Whole};
inline constexpr WordList TenStem{kTenStemText.view(), Match::Equal};
inline constexpr WordList HourGenitiveEndings{kHourGenitiveEndingsText.view(), Match::Whole};
inline constexpr WordList HalfHourForms{kHalfHourFormsText.view(), Match::Whole};
inline constexpr WordList DayWordOfWeekday{kDayWordOfWeekdayText.view(), Match::Equal};
inline constexpr WordList OrdinalEndings{kOrdinalEndingsText.view(), Match::Whole};
// The endings a number takes after its hyphen that the suffix table does not read: the
// short ordinal ("5-ci"), "up to" ("5-dək", "5-cən") and the measure ("5-lik"); more
// endings may follow them.
inline constexpr vrn::AzForm kNumberOwnEndingsText(" cı ci cu cü dək can cən lik lıq luq lük ");
inline constexpr WordList NumberOwnEndings{kNumberOwnEndingsText.view(), Match::Whole};
inline constexpr WordList BeVerbStem{kBeVerbStemText.view(), Match::Equal};
inline constexpr WordList TenthDayForms{kTenthDayFormsText.view(), Match::Whole};

// ---- possessor pattern, rewrites after it, clean-up and context homonyms ----
// The two self-pronouns in the genitive that open the possessor pattern: the first
// gives "our", the second "your".
inline constexpr vrn::AzForm kSelfToken080FirstText(" özümüzün ");
inline constexpr vrn::AzForm kSelfToken080SecondText(" özünüzün ");
inline constexpr vrn::AzForm kHowManyPhraseText(" nə qədər ");
inline constexpr vrn::AzForm kNumberFrameKeyText(" hansı 006072 dəfə ");
inline constexpr vrn::AzForm kCode037071FormPartsText(" maya məyə ");
inline constexpr vrn::AzForm kCode001023005EndingsText(" dikdə dıqda ");
inline constexpr vrn::AzForm kCode001037008TriggersText(" heç kim ");
inline constexpr vrn::AzForm kCode001099001DroppedWordsText(" hətta lap ");
inline constexpr vrn::AzForm kLeadingDroppedWordText(" bəlkə ");
inline constexpr vrn::AzForm kNumberFollowerWordsText(" dənə ədəd ");
inline constexpr vrn::AzForm kIndefinitePronounFormText(" kimsə ");
inline constexpr vrn::AzForm kCapitalLettersText(" ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVYZ ");

inline constexpr WordList SelfToken080First{kSelfToken080FirstText.view(), Match::Equal};
inline constexpr WordList SelfToken080Second{kSelfToken080SecondText.view(), Match::Equal};
inline constexpr WordList HowManyPhrase{kHowManyPhraseText.view(), Match::Equal};
inline constexpr WordList NumberFrameKey{kNumberFrameKeyText.view(), Match::Equal};
inline constexpr WordList Code037071FormParts{kCode037071FormPartsText.view(), Match::Whole};
inline constexpr WordList Code001023005Endings{kCode001023005EndingsText.view(), Match::EndsWith};
inline constexpr WordList Code001037008Triggers{kCode001037008TriggersText.view(), Match::Whole};
inline constexpr WordList Code001099001DroppedWords{kCode001099001DroppedWordsText.view(),
                                                    Match::Whole};
inline constexpr WordList LeadingDroppedWord{kLeadingDroppedWordText.view(), Match::Equal};
inline constexpr WordList NumberFollowerWords{kNumberFollowerWordsText.view(), Match::Whole};
inline constexpr WordList IndefinitePronounForm{kIndefinitePronounFormText.view(), Match::Equal};
// One text of single capitals: a word whose first letter occurs in it is a name.
inline constexpr WordList CapitalLetters{kCapitalLettersText.view(), Match::Equal};
// The nouns of a kind whose name a quotation before them gives ("Xalq" qəzeti the "Xalq"
// newspaper, "Qızıl Alma" kitabı): the name is kept as written.
inline constexpr vrn::AzForm kNamedKindNounsText(
    " qəzet jurnal kitab roman povest hekayə şeir poema mahnı albom film serial opera balet tamaşa "
    "veriliş proqram komanda klub teatr kinoteatr restoran kafe otel mehmanxana mağaza şirkət bank "
    "nəşriyyat kanal sayt festival ansambl qrup layihə ");
inline constexpr WordList NamedKindNouns{kNamedKindNounsText.view(), Match::BeginsWith};
// The verbs of speech that "deyə" (the quotation's particle) goes before ("deyə soruşdu"
// he asked).
inline constexpr vrn::AzForm kSpeechVerbStemsText(" soruş de söylə qışqır pıçılda bildir cavab_ver düşün ");
inline constexpr WordList SpeechVerbStems{kSpeechVerbStemsText.view(), Match::Whole};
// "qız" with an owner is a daughter ("qızım" my daughter, "Anamın qızı"), without one a
// girl.
inline constexpr vrn::AzForm kGirlStemText(" qız ");
inline constexpr WordList GirlStem{kGirlStemText.view(), Match::Whole};
// The nouns only a woman owns: whoever the third person is, "əri" is her husband ("Nə
// Səbinə, nə də əri ..." nor her husband).
inline constexpr vrn::AzForm kOwnedByAWomanStemsText(" ər əri ");
inline constexpr WordList OwnedByAWomanStems{kOwnedByAWomanStemsText.view(), Match::Whole};
// The titles said after a first name ("Kamran müəllim" Mr Kamran, "Leyla xanım" Ms
// Leyla), by the English title they take.
inline constexpr vrn::AzForm kMaleTitlesAfterNameText(" müəllim bəy ");
inline constexpr WordList MaleTitlesAfterName{kMaleTitlesAfterNameText.view(), Match::Whole};
inline constexpr vrn::AzForm kFemaleTitlesAfterNameText(" xanım müəllimə ");
inline constexpr WordList FemaleTitlesAfterName{kFemaleTitlesAfterNameText.view(), Match::Whole};

// First names that are also common words ("Lalə" tulip, "Gül" flower and laugh, "Ulduz"
// star, "Arzu" wish). A capitalised one inside a sentence is the name; opening it, the
// name where a person's deed, case or title says so.
inline constexpr vrn::AzForm kNameWordsText(
    " lalə gül ulduz bahar nərgiz yasəmən çiçək aygün günay səma dəniz arzu ümid sevinc aslan "
    "polad vüqar ilham mələk pəri şəfəq nur aydın bənövşə qızılgül zəfər qələbə məhəbbət vəfa "
    "sədaqət səadət ülkər aynur günəş təranə nəğmə xəyal maral ceyran tərlan laçın şahin "
    "ayan elnur nigar lətafət bəxtiyar cəsarət mətanət ismət hikmət "
    "nəsib ləyaqət fəxri şövkət qüdrət qəmər sona zərif rəşad ");
inline constexpr WordList NameWords{kNameWordsText.view(), Match::Whole};
// Of those, the women's names.
inline constexpr vrn::AzForm kFemaleNameWordsText(
    " lalə gül ulduz bahar nərgiz yasəmən çiçək aygün günay səma arzu sevinc mələk pəri şəfəq nur "
    "bənövşə qızılgül qələbə məhəbbət vəfa sədaqət səadət ülkər aynur günəş təranə nəğmə xəyal maral "
    "ceyran ayan nigar lətafət mətanət ismət ləyaqət qəmər sona zərif ");
inline constexpr WordList FemaleNameWords{kFemaleNameWordsText.view(), Match::Whole};
// Of those, the ones whose thing comes and goes by itself ("Bahar gəldi." Spring came):
// a verb of motion after them keeps the common word.
inline constexpr vrn::AzForm kNameWordsOfNatureText(" bahar şəfəq səma dəniz nur ulduz günəş qələbə ");
inline constexpr WordList NameWordsOfNature{kNameWordsOfNatureText.view(), Match::Whole};
inline constexpr vrn::AzForm kMotionVerbStemsText(" gəl get ged qayıt keç bit başla çat ");
inline constexpr WordList MotionVerbStems{kMotionVerbStemsText.view(), Match::Whole};
// The deeds only a person does: their subject, or the one they are done to or with, is
// a person ("Lalə mənə hədiyyə verdi.", "Gülə dedim", "Ulduzla getdik").
inline constexpr vrn::AzForm kPersonVerbStemsText(
    " ver de söylə danış yaz oxu işlə gəl get qayıt gözlə istə bişir sev bil düşün soruş oyna "
    "gül ağla yat oyan evlən çalış öyrən öyrət köç apar gətir sat ödə otur gülümsə hazırla tanı "
    "unut xatırla et vur görüş al ye iç geyin bax qaç zəng çağır dinlə izlə sür göndər göstər "
    "tap bitir başla inan qorx darıx yorul gör anla eşit ged ed öyrəd yaşa qazan tələs ");
inline constexpr WordList PersonVerbStems{kPersonVerbStemsText.view(), Match::Whole};
// The word before "ol" that makes a person's deed of it ("Ümid universitetə daxil oldu."
// Ümid entered university; "Aslan məktəbi bitirib məzun oldu").
inline constexpr vrn::AzForm kPersonOlPhraseWordsText(" daxil məzun qonaq evli işsiz ");
inline constexpr WordList PersonOlPhraseWords{kPersonOlPhraseWordsText.view(), Match::Whole};
// What a person has, after a name in the genitive ("Arzunun ad günü" Arzu's birthday,
// "Ulduzun maşını"); where a person is, or how one is, as the predicate of a name
// ("Lalə işdədir", "Polad məndən razı deyil").
inline constexpr vrn::AzForm kPersonsThingsText(
    " ad maşın telefon ev otaq kitab çanta dost rəfiq iş toy pul məktub şəkil paltar ayaqqabı "
    "velosiped it pişik fikir səs sual cavab müəllim sinif yoldaş ");
inline constexpr WordList PersonsThings{kPersonsThingsText.view(), Match::Whole};
inline constexpr vrn::AzForm kPersonsPlacesText(" ev iş məktəb universitet dərs ofis xəstəxana idarə ");
inline constexpr WordList PersonsPlaces{kPersonsPlacesText.view(), Match::Whole};
inline constexpr vrn::AzForm kPersonsStatesText(
    " qəzəbli acıqlı razı narazı məmnun xoşbəxt bədbəxt yorğun xəstə ac tox məşğul hazır şad kədərli "
    "evli subay gənc qoca ");
inline constexpr WordList PersonsStates{kPersonsStatesText.view(), Match::Whole};

// ---- number plurals, the ability verb, verb forms and translation choice ----
inline constexpr vrn::AzForm kApproxWordText(" qədər ");
inline constexpr vrn::AzForm kApproxMiddleWordText(" nəfərə ");
inline constexpr vrn::AzForm kSumOfWordsText(" məbləğində həcmində dəyərində ");
inline constexpr vrn::AzForm kAbilityStemText(" bil ");
inline constexpr vrn::AzForm kNonThirdPersonPronounsText(" mən sən biz siz onlar ");
inline constexpr vrn::AzForm kWhatWordText(" nə ");
inline constexpr vrn::AzForm kWhatWordPrefixText("nə ");
inline constexpr vrn::AzForm kQuestionParticleWordText(" mi ");
inline constexpr vrn::AzForm kForwardJoinWordsText(" təxminən təqribən ");
inline constexpr vrn::AzForm kForwardJoinLetterText(" ə ");

inline constexpr WordList ApproxWord{kApproxWordText.view(), Match::Equal};
// "belə", "elə" (also the rewrites of "bu qədər", "o qədər") before an adjective, a
// state or a noun: "so" ("belə yorğundur" is so tired, "elə pul" so much money).
inline constexpr vrn::AzForm kSoDegreeWordsText(" belə elə ");
inline constexpr WordList SoDegreeWords{kSoDegreeWordsText.view(), Match::Whole};
// "de" (say) in a relative clause of a thing is mention ("Sənin dediyin kitab" the book
// you mentioned); the things that are said keep "said" ("onun dediyi sözlər").
inline constexpr vrn::AzForm kSayStemText(" de ");
inline constexpr WordList SayStem{kSayStemText.view(), Match::Whole};
inline constexpr vrn::AzForm kSaidThingNounsText(
    " söz xəbər hekayə cümlə şey fikir zarafat yalan həqiqət ad nağıl mahnı şeir sual cavab ");
inline constexpr WordList SaidThingNouns{kSaidThingNounsText.view(), Match::Whole};
// "istə" (want) as the participle of a relative clause takes the infinitive before it
// ("almaq istədiyin kitab" the book which you wanted to buy).
inline constexpr vrn::AzForm kWantStemText(" istə ");
inline constexpr WordList WantStem{kWantStemText.view(), Match::Whole};
// The infinitive endings a stem is probed with, to find whether it is a verb too.
inline constexpr vrn::AzForm kInfinitiveBackEnding("maq");
inline constexpr vrn::AzForm kInfinitiveFrontEnding("mək");
// The postpositions that close a span after its dative ("doqquzdan beşə qədər", "ikidən
// dördə kimi" from ... to).
inline constexpr vrn::AzForm kSpanEndWordsText(" qədər kimi dək ");
inline constexpr WordList SpanEndWords{kSpanEndWordsText.view(), Match::Whole};
// The postposition of purpose and of the one missed ("sənin üçün darıxıram" I miss you).
inline constexpr vrn::AzForm kForPostpositionText(" üçün ");
inline constexpr WordList ForPostposition{kForPostpositionText.view(), Match::Equal};
// Verbs of staying whose person in the locative is the host ("bizdə qal" stay with us).
inline constexpr vrn::AzForm kStayVerbStemsText(" qal yaşa gecələ ");
inline constexpr WordList StayVerbStems{kStayVerbStemsText.view(), Match::Whole};
// "harada qaldın?" asks where one was, not where one stayed (the question word and the
// verb of staying, nothing else but the subject and a time).
inline constexpr vrn::AzForm kWhereWordText("harada");
inline constexpr WordList WhereWord{kWhereWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kStayVerbStemText("qal");
inline constexpr WordList StayVerbStem{kStayVerbStemText.view(), Match::Equal};
inline constexpr vrn::AzForm kBeStemText("ol");
// "gec qal" (stay late) is being late: the adverb before the verb of staying.
inline constexpr vrn::AzForm kLateWordText("gec");
inline constexpr WordList LateWord{kLateWordText.view(), Match::Equal};
// "qonaq gəl", "qonaq get" (come, go as a guest) are visiting only with the host in the
// dative before them ("Bizə qonaq gəlin." Come and visit us; "Nənəmə qonaq getdik." We
// visited my grandmother); the guest alone before the verb is the subject ("Qonaq
// gəldi." A guest came). The stems and the plural order listed whole ("gəlin", also bride).
inline constexpr vrn::AzForm kComeVerbStemText(" gəl gəlin ");
inline constexpr WordList ComeVerbStem{kComeVerbStemText.view(), Match::Whole};
inline constexpr vrn::AzForm kGoVerbStemText(" get ged gedin ");
inline constexpr WordList GoVerbStem{kGoVerbStemText.view(), Match::Whole};
// Words of a time lasting up to now: with the present the verb is the perfect
// ("Çoxdandır görüşmürük." We have not met for a long time).
inline constexpr vrn::AzForm kUpToNowWordsText(" çoxdandır illərdir aylardır həftələrdir ");
inline constexpr WordList UpToNowWords{kUpToNowWordsText.view(), Match::Whole};
// The words of distance after which a counted unit is how far away ("360 km uzaqdadır"
// is 360 km away).
inline constexpr vrn::AzForm kFarWordsText(" uzaq uzaqda ");
inline constexpr WordList FarWords{kFarWordsText.view(), Match::Whole};
// The endings of a noun of measure after a number, before the noun it measures
// ("yüz səhifəlik kitab" a one hundred page book).
inline constexpr vrn::AzForm kMeasureLikEndingsText(" lik lık luk lük lıq luq ");
inline constexpr WordList MeasureLikEndings{kMeasureLikEndingsText.view(), Match::EndsWith};
// The suffix of a person's household ("nənəmgilə" to my grandmother's), and the case
// endings after it with their English.
inline constexpr vrn::AzForm kHouseholdSuffixText("gil");
// The units of a span of time a number counts: with "qədər" the span's upper bound
// ("üç saata qədər" for up to three hours).
inline constexpr vrn::AzForm kTimeSpanUnitsText(" saniyə dəqiqə saat gün həftə ay il ");
inline constexpr WordList TimeSpanUnits{kTimeSpanUnitsText.view(), Match::Whole};
// Verbs whose subject a counted time is ("İki saat çəkdi." It took two hours, "Bir həftə
// keçdi." A week passed, "Üç gün qaldı." Three days are left), the words after a count
// of time that make it a point or a span of their own ("iki gün sonra", "üç ildir"), and
// the day of a story's "bir gün" (one day).
inline constexpr vrn::AzForm kTimeTakingVerbStemsText(" çək keç keçir qal ötüş dolu ");
// Verbs English says with the bare count of time ("Mən hər gün on saat işləyirəm." I work
// ten hours every day).
inline constexpr vrn::AzForm kBareDurationVerbStemsText(" işlə ");
inline constexpr WordList BareDurationVerbStems{kBareDurationVerbStemsText.view(), Match::Whole};
inline constexpr WordList TimeTakingVerbStems{kTimeTakingVerbStemsText.view(), Match::Whole};
// "yaş" (age) in the dative of its owner before "gir" (enter): turning an age.
inline constexpr vrn::AzForm kAgeNounText(" yaş ");
inline constexpr WordList AgeNoun{kAgeNounText.view(), Match::Whole};
inline constexpr vrn::AzForm kEnterStemText(" gir ");
inline constexpr WordList EnterStem{kEnterStemText.view(), Match::Whole};
// Meals (their stems) that one has with "et", the verbs, and the place one leaves with
// "çıx" (its stem; "evdən çıx" stays leaving the house).
inline constexpr vrn::AzForm kMealStemsText(" nahar səhər_yeməyi şam_yeməyi axşam_yeməyi ");
inline constexpr WordList MealStems{kMealStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kMealVerbStemsText(" et ed ");
inline constexpr WordList MealVerbStems{kMealVerbStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kLeaveStemText(" çıx ");
inline constexpr WordList LeaveStem{kLeaveStemText.view(), Match::Whole};
inline constexpr vrn::AzForm kWorkPlaceStem("iş");
// What "qeyd et" celebrates rather than mentions (stems, a blank as "_"): holidays,
// birthdays, anniversaries, weddings.
inline constexpr vrn::AzForm kCelebratedStemsText(
    " bayram ad_günü ad_gün il_dönümü il_dönüm yubiley toy novruz yeni_il qələbə ");
inline constexpr WordList CelebratedStems{kCelebratedStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kNoteVerbPhrase("qeyd et");
inline constexpr vrn::AzForm kNoteVerbPhraseBeforeVowel("qeyd ed");
// A vehicle that has stopped ("dayanıb") stands parked: "Maşınınız qapının qabağında
// dayanıb." Your car is parked in front of the door.
inline constexpr vrn::AzForm kVehicleStemsText(" maşın avtobus taksi velosiped yük_maşını motosiklet ");
inline constexpr WordList VehicleStems{kVehicleStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kStopStemText(" dayan ");
inline constexpr WordList StopStem{kStopStemText.view(), Match::Whole};
// The adjectives of a day in -ki ("dünənki imtahan" yesterday's exam), and "bütün"
// (whole) before a time noun in the accusative or the possessive, a span ("bütün günü").
inline constexpr vrn::AzForm kDayAdjectivesText(" dünənki bugünkü sabahkı srağagünkü ");
inline constexpr WordList DayAdjectives{kDayAdjectivesText.view(), Match::Whole};
inline constexpr vrn::AzForm kWholeWordText(" bütün ");
inline constexpr WordList WholeWord{kWholeWordText.view(), Match::Whole};
inline constexpr vrn::AzForm kWholeSpanNounsText(" gün gecə səhər axşam həftə il ay yay qış ");
inline constexpr WordList WholeSpanNouns{kWholeSpanNounsText.view(), Match::Whole};
// The verb whose count of time, without a subject, is what "it takes".
inline constexpr vrn::AzForm kTakesTimeStemText(" çək ");
inline constexpr WordList TakesTimeStem{kTakesTimeStemText.view(), Match::Whole};
// "çox vaxt" (usually, written as "adətən" by the normalising replacements) right before
// a verb that takes time is "a lot of time", its object ("Bu iş çox vaxt çəkəcək." This
// work will take a lot of time): the word it became, the verbs, and the time noun.
inline constexpr vrn::AzForm kUsuallyWordText(" adətən ");
inline constexpr WordList UsuallyWord{kUsuallyWordText.view(), Match::Whole};
inline constexpr vrn::AzForm kTakingTimeVerbStemsText(" çək apar ");
inline constexpr WordList TakingTimeVerbStems{kTakingTimeVerbStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kTimeNounText("vaxt");
inline constexpr vrn::AzForm kTimeSpanFollowersText(" sonra əvvəl qabaq ərzində bəri içində müddətində ərzində ");
inline constexpr WordList TimeSpanFollowers{kTimeSpanFollowersText.view(), Match::Whole};
inline constexpr vrn::AzForm kStoryDayWordText("gün");
inline constexpr WordList StoryDayWord{kStoryDayWordText.view(), Match::Equal};
// The stems of effort whose degree English says with "hard" ("nə qədər çalışsa da"
// however hard he tried).
inline constexpr vrn::AzForm kEffortStemsText(" çalış işlə ");
inline constexpr WordList EffortStems{kEffortStemsText.view(), Match::Whole};
inline constexpr WordList ApproxMiddleWord{kApproxMiddleWordText.view(), Match::Equal};
inline constexpr WordList SumOfWords{kSumOfWordsText.view(), Match::Whole};
inline constexpr WordList AbilityStem{kAbilityStemText.view(), Match::Equal};
// The negative words that stand with a negated verb: "never", "nobody", "nothing".
// "heç" alone is "ever", and "never" before a negated verb ("heç eşitməmişəm"); "vaxt"
// alone is the noun ("O vaxt Bakıda yaşamırdıq." We were not living in Baku then).
inline constexpr vrn::AzForm kNeverWordText(" heç vaxt ");
inline constexpr vrn::AzForm kNobodyWordText(" heç kim ");
// "heç kəs" is "heç kim" written the other way.
inline constexpr vrn::AzForm kNobodyOtherWordText(" heç kəs ");
inline constexpr vrn::AzForm kNoneWordText(" heç biri ");
inline constexpr vrn::AzForm kNothingWordText(" heç nə ");
// "heç" before a noun ("heç bir problem").
inline constexpr vrn::AzForm kAnyWordText(" heç ");
inline constexpr WordList NeverWord{kNeverWordText.view(), Match::Equal};
inline constexpr WordList NobodyWord{kNobodyWordText.view(), Match::Equal};
inline constexpr WordList NobodyOtherWord{kNobodyOtherWordText.view(), Match::Equal};
inline constexpr WordList NoneWord{kNoneWordText.view(), Match::Equal};
inline constexpr WordList NothingWord{kNothingWordText.view(), Match::Equal};
// Subjects of "ol" that make it "happen" ("Nə oldu?" What happened?); matched whole,
// so the list keeps each entry between bars.
inline constexpr vrn::AzForm kHappeningWordsText("|nə|nə isə|nəsə|bir şey|heç nə|");
inline constexpr WordList AnyWord{kAnyWordText.view(), Match::Equal};
// "nə" (what) with a possessive after "heç": "heç nəyim yoxdur" I have nothing.
inline constexpr vrn::AzForm kOwnedWhatMyText(" nəyim ");
inline constexpr vrn::AzForm kOwnedWhatYourText(" nəyin ");
inline constexpr vrn::AzForm kOwnedWhatHisText(" nəyi ");
inline constexpr vrn::AzForm kOwnedWhatOurText(" nəyimiz ");
inline constexpr vrn::AzForm kOwnedWhatYourPluralText(" nəyiniz ");
inline constexpr vrn::AzForm kOwnedWhatTheirText(" nəyləri ");
inline constexpr WordList OwnedWhatMy{kOwnedWhatMyText.view(), Match::Equal};
inline constexpr WordList OwnedWhatYour{kOwnedWhatYourText.view(), Match::Equal};
inline constexpr WordList OwnedWhatHis{kOwnedWhatHisText.view(), Match::Equal};
inline constexpr WordList OwnedWhatOur{kOwnedWhatOurText.view(), Match::Equal};
inline constexpr WordList OwnedWhatYourPlural{kOwnedWhatYourPluralText.view(), Match::Equal};
inline constexpr WordList OwnedWhatTheir{kOwnedWhatTheirText.view(), Match::Equal};
inline constexpr WordList NonThirdPersonPronouns{kNonThirdPersonPronounsText.view(), Match::Whole};
inline constexpr WordList WhatWord{kWhatWordText.view(), Match::Equal};
inline constexpr WordList QuestionParticleWord{kQuestionParticleWordText.view(), Match::Equal};
// Matched as text: a word that occurs anywhere in the list text is joined forward.
inline constexpr WordList ForwardJoinWords{kForwardJoinWordsText.view(), Match::Whole};
inline constexpr WordList ForwardJoinLetter{kForwardJoinLetterText.view(), Match::Equal};

// ---- noun-phrase assembly ----
inline constexpr vrn::AzForm kApproximationWordText(" yaxın ");
inline constexpr vrn::AzForm kOrdinalHeadWordsText(" dəfə yer sinif ");
inline constexpr vrn::AzForm kNumberedWordsText(" nömrəli saylı ");
inline constexpr vrn::AzForm kNearDemonstrativeText(" Bu bu ");
inline constexpr vrn::AzForm kFarDemonstrativeText(" O o ");
inline constexpr vrn::AzForm kNearDemonstrativeSmallText(" bu ");
inline constexpr vrn::AzForm kFarDemonstrativeSmallText(" o ");
inline constexpr vrn::AzForm kParticipleTailWordText(" olan ");
inline constexpr vrn::AzForm kPossessedStemEndLettersText("ıiuü");
inline constexpr vrn::AzForm kPossessedExcludedTextText(" sız ");
inline constexpr vrn::AzForm kToFormEndingsText(" ma mə ");
inline constexpr vrn::AzForm kToFormBlockWordsText(" üçün məqsədi ");
inline constexpr vrn::AzForm kToFormPrefixWordsText(" üçün lazımdı ");
// The postposition of purpose after an infinitive ("almaq üçün" to buy).
inline constexpr vrn::AzForm kPurposeWordText(" üçün ");
inline constexpr vrn::AzForm kListConjunctionsText(" - və ya ");

inline constexpr WordList ApproximationWord{kApproximationWordText.view(), Match::Equal};
inline constexpr WordList OrdinalHeadWords{kOrdinalHeadWordsText.view(), Match::Whole};
inline constexpr WordList NumberedWords{kNumberedWordsText.view(), Match::Whole};
// Either form of a demonstrative (capital and small) between blanks, and its small form.
inline constexpr WordList NearDemonstrative{kNearDemonstrativeText.view(), Match::Whole};
inline constexpr WordList FarDemonstrative{kFarDemonstrativeText.view(), Match::Whole};
inline constexpr WordList NearDemonstrativeSmall{kNearDemonstrativeSmallText.view(), Match::Equal};
inline constexpr WordList FarDemonstrativeSmall{kFarDemonstrativeSmallText.view(), Match::Equal};
inline constexpr WordList ParticipleTailWord{kParticipleTailWordText.view(), Match::Equal};
inline constexpr WordList PossessedExcludedText{kPossessedExcludedTextText.view(), Match::Equal};
inline constexpr WordList ToFormEndings{kToFormEndingsText.view(), Match::EndsWith};
inline constexpr WordList ToFormBlockWords{kToFormBlockWordsText.view(), Match::Whole};
inline constexpr WordList ToFormPrefixWords{kToFormPrefixWordsText.view(), Match::BeginsWith};
inline constexpr WordList PurposeWord{kPurposeWordText.view(), Match::Whole};
inline constexpr WordList ListConjunctions{kListConjunctionsText.view(), Match::Whole};

// ---- coordinated verbs, the verb-form pass, adverbs ----
inline constexpr vrn::AzForm kFirstCodeSpreadWordsText(" həm ya nə ");
inline constexpr vrn::AzForm kAdverbHeadWordText(" kimi ");
inline constexpr vrn::AzForm kImperativeBlockWordsText(" bəlkə ki ");
inline constexpr vrn::AzForm kFinalVerbPartnersText(" lazım gərək vacib mümkün olar istər bilər ");
// The predicates the sentence replacements write as the word and "olur" apart
// ("mümkündür" "mümkün olur").
inline constexpr vrn::AzForm kExpandedPredicateWordsText(" lazım gərək mümkün vacib məcbur ");
inline constexpr vrn::AzForm kFirstWordTriggers209Text(" gərək kaş ");
inline constexpr vrn::AzForm kEndings112Text(" ar ər ır ir ");
inline constexpr vrn::AzForm kStayingAdverbsText(" hətta artıq ");
inline constexpr vrn::AzForm kCoordinatingWordsText(" və yaxud ");

inline constexpr WordList FirstCodeSpreadWords{kFirstCodeSpreadWordsText.view(), Match::Whole};
inline constexpr WordList AdverbHeadWord{kAdverbHeadWordText.view(), Match::Equal};
inline constexpr WordList ImperativeBlockWords{kImperativeBlockWordsText.view(), Match::Whole};
inline constexpr WordList FinalVerbPartners{kFinalVerbPartnersText.view(), Match::Whole};
inline constexpr WordList ExpandedPredicateWords{kExpandedPredicateWordsText.view(), Match::Whole};
inline constexpr WordList FirstWordTriggers209{kFirstWordTriggers209Text.view(), Match::Whole};
inline constexpr WordList Endings112{kEndings112Text.view(), Match::Whole};
inline constexpr WordList StayingAdverbs{kStayingAdverbsText.view(), Match::Whole};
inline constexpr WordList CoordinatingWords{kCoordinatingWordsText.view(), Match::Whole};


// ---- words the possessor pattern and the rewrites after it test in their own roles ----
inline constexpr vrn::AzForm kPossessorSelfWordsText(" özümüzün özünüzün ");
inline constexpr WordList PossessorSelfWords{kPossessorSelfWordsText.view(), Match::Whole};
inline constexpr vrn::AzForm kPossessorPunctuatedWordText(" o ");
inline constexpr WordList PossessorPunctuatedWord{kPossessorPunctuatedWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kAfterPossessorAnchorWordText(" ki ");
inline constexpr WordList AfterPossessorAnchorWord{kAfterPossessorAnchorWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kAfterPossessorDespiteWordsText(" belə ");
inline constexpr WordList AfterPossessorDespiteWords{kAfterPossessorDespiteWordsText.view(), Match::Whole};
inline constexpr vrn::AzForm kAfterPossessorParticleWordText(" kaş ");
inline constexpr WordList AfterPossessorParticleWord{kAfterPossessorParticleWordText.view(), Match::Equal};

// ---- words the article step tests ----
// "bir" before a noun is its indefinite article; the predicates of existence make
// their bare noun indefinite ("there is a ..."), those of absence leave it bare
// ("there is no ...").
inline constexpr vrn::AzForm kIndefiniteArticleWordText(" bir ");
inline constexpr WordList IndefiniteArticleWord{kIndefiniteArticleWordText.view(), Match::Equal};

// ---- the weather: its verb's lone subject is "it" ----
// The verb phrases of weather by their beginning ("qar yağır" it snows, "dolu yağdı" it
// hailed, "göy guruldayır" it thunders) and the
// adjectives of weather before a form of "ol" ("isti olacaq" it will be hot).
inline constexpr vrn::AzForm kWeatherVerbFormsText(" qar yağ dolu yağ göy gurulda ");
inline constexpr WordList WeatherVerbForms{kWeatherVerbFormsText.view(), Match::BeginsWith};
inline constexpr vrn::AzForm kWeatherAdjectivesText(
    " isti soyuq sərin qaranlıq işıqlı küləkli buludlu günəşli yağışlı şaxtalı dumanlı bürkülü ");
inline constexpr WordList WeatherAdjectives{kWeatherAdjectivesText.view(), Match::Whole};
// Weather that comes and goes: with an attribute it is one of its kind, "a" ("Güclü
// külək əsdi." A strong wind blew; "Külək əsdi." The wind blew).
inline constexpr vrn::AzForm kWeatherEventNounsText(" külək tufan duman boran qasırğa yağış qar leysan ");
inline constexpr WordList WeatherEventNouns{kWeatherEventNounsText.view(), Match::Whole};
inline constexpr vrn::AzForm kExistencePredicatesText(" var vardır ");
inline constexpr WordList ExistencePredicates{kExistencePredicatesText.view(), Match::Whole};
inline constexpr vrn::AzForm kAbsencePredicatesText(" yox yoxdur ");
inline constexpr WordList AbsencePredicates{kAbsencePredicatesText.view(), Match::Whole};
// Animals a bare noun before a verb of their own names as the subject ("Pişik yedi." The
// cat ate); the ones eaten as food ("balıq", "toyuq") are left out: "Balıq yedi." He ate
// fish.
inline constexpr vrn::AzForm kAnimalNounsText(
    " pişik it at inək quş siçan ayı canavar tülkü keçi qoyun dovşan aslan pələng fil meymun ilan arı ");
inline constexpr WordList AnimalNouns{kAnimalNounsText.view(), Match::Whole};
// Verbs the word list gives an object that say as often what their subject does or
// undergoes ("Dərs başladı." The lesson started; "Telefon çaldı." The phone rang): a
// bare noun before them is their subject.
inline constexpr vrn::AzForm kVerbsAlsoWithoutObjectText(
    " başla dəyiş qurtar çat çal darıx evlən inan bənzə görüş toxun tanış hərəkət_et bit ");
inline constexpr WordList VerbsAlsoWithoutObject{kVerbsAlsoWithoutObjectText.view(), Match::Whole};
// Times of day that a bare noun names as an adverb ("səhər" in the morning): no article.
inline constexpr vrn::AzForm kTimeOfDayNounsText(" səhər axşam gecə gündüz səhərlər axşamlar gecələr ");
inline constexpr WordList TimeOfDayNouns{kTimeOfDayNounsText.view(), Match::Whole};
// ---- relative clauses ----
// The genitive endings a name the dictionary lacks keeps on its form ("Rəşidin",
// "Nərminənin"): -nın ... after a vowel, -ın ... after a consonant.
inline constexpr vrn::AzForm kGenitiveAfterVowelText(" nın nin nun nün ");
inline constexpr WordList GenitiveAfterVowel{kGenitiveAfterVowelText.view(), Match::EndsWith};
inline constexpr vrn::AzForm kGenitiveAfterConsonantText(" ın in un ün ");
inline constexpr WordList GenitiveAfterConsonant{kGenitiveAfterConsonantText.view(), Match::EndsWith};
inline constexpr vrn::AzForm kVowelLettersText("aıoueəiöü");
// The stems of "son" and "daughter" that close a kinship compound ("əmi oğlu",
// "xala qızı" "cousin"), and the possessed forms those compounds are listed under.
inline constexpr vrn::AzForm kSonStemsText(" oğl oğul ");
inline constexpr WordList SonStems{kSonStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kDaughterStemsText(" qız ");
inline constexpr WordList DaughterStems{kDaughterStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kSonPossessedForm("oğlu");
inline constexpr vrn::AzForm kDaughterPossessedForm("qızı");
// The postpositions of place that take the attribute ending -kı/-ki after a genitive
// ("masanın üstündəki kitab" the book on the table), and that ending.
inline constexpr vrn::AzForm kPlacePostpositionsText(
    " üstündə altında yanında içində arxasında qarşısında qabağında arasında ətrafında yaxınlığında üzərində ");
inline constexpr WordList PlacePostpositions{kPlacePostpositionsText.view(), Match::Whole};
inline constexpr vrn::AzForm kAttributeEndingsText(" ki kı ");
inline constexpr WordList AttributeEndings{kAttributeEndingsText.view(), Match::Whole};
// "hər kəs" everyone, which a relative clause may qualify ("Səni görən hər kəs").
inline constexpr vrn::AzForm kEveryoneWordText(" hər kəs ");
inline constexpr WordList EveryoneWord{kEveryoneWordText.view(), Match::Equal};
// Verb stems of a change that leaves a state, said by the state in a "whose" clause
// ("qapısı bağlanan otaq" the room whose door is closed), and of a motion that is away
// when nothing else is said ("atı qaçan kişi" the man whose horse ran away).
inline constexpr vrn::AzForm kResultStateVerbStemsText(" bağlan açıl ");
inline constexpr WordList ResultStateVerbStems{kResultStateVerbStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kAwayVerbStemsText(" qaç uç ");
inline constexpr WordList AwayVerbStems{kAwayVerbStemsText.view(), Match::Whole};
// Verb stems of what lasts (loving, knowing, living, working, being): their -an
// participle stays a present in a story told in the past.
inline constexpr vrn::AzForm kLastingVerbStemsText(
    " sev bil tanı istə yaşa işlə ol bəyən düşün inan qal otur dayan oxu ");
inline constexpr WordList LastingVerbStems{kLastingVerbStemsText.view(), Match::Whole};
// Nouns that are also colours, whose noun begins a verb phrase too (so the look-up
// marks them for the phrase, not for the homonym): "göy" sky, and blue.
inline constexpr vrn::AzForm kColourNounsText(" göy ");
inline constexpr WordList ColourNouns{kColourNounsText.view(), Match::Whole};
// Verb stems whose -an participle of a thing is what is left of it: "qalan pul" the
// money left, "masada qalan sənədlər" the documents left on the table.
inline constexpr vrn::AzForm kLeftOverVerbStemsText(" qal ");
inline constexpr WordList LeftOverVerbStems{kLeftOverVerbStemsText.view(), Match::Whole};
// Verb stems of a deed that takes a while (cooking, reading, sleeping, working,
// walking): in a "when" clause beside a past they are the past continuous ("Anam yemək
// bişirəndə mən dərs edirdim." When my mother was cooking, I was doing lessons); a deed
// done at a point keeps the simple past ("Evə çatanda zəng etdim." When I got home, I
// called).
inline constexpr vrn::AzForm kWhileDeedStemsText(
    " bişir oxu yat işlə gəz yaz danış oyna ye iç bax gözlə qaç üz sür təmizlə yu dinlə çalış "
    "düşün ağla hazırla geyin izlə öyrən dincəl axtar süpür ütülə toxu çək ");
inline constexpr WordList WhileDeedStems{kWhileDeedStemsText.view(), Match::Whole};
// The endings of the -arkən converb ("yeyərkən", "oxuyarkən"): the "when" clause of a
// deed going on, "while" in English.
inline constexpr vrn::AzForm kWhileConverbEndingsText(" rkən rkan ");
inline constexpr WordList WhileConverbEndings{kWhileConverbEndingsText.view(), Match::EndsWith};
// Verb stems of getting into a state ("yorul" get tired): their perfect is the state
// itself ("Mən yorulmuşam." I am tired), its past perfect the state in the past.
inline constexpr vrn::AzForm kStateReachedStemsText(" yorul ");
inline constexpr WordList StateReachedStems{kStateReachedStemsText.view(), Match::Whole};
// Verb stems of coming and going: their -an participle names one who came or went
// ("gələn adam" "the man who came"); other verbs' -an participle is a present.
inline constexpr vrn::AzForm kArrivalVerbStemsText(" gəl get ged çıx gir qayıt düş öl çat ");
inline constexpr WordList ArrivalVerbStems{kArrivalVerbStemsText.view(), Match::Whole};
// Of them, the verbs of going: said of a thing (a road, a bus) its -an participle is a
// present ("Bakıya gedən qatar" the train which goes to Baku).
inline constexpr vrn::AzForm kLeadingVerbStemsText(" get ged ");
inline constexpr WordList LeadingVerbStems{kLeadingVerbStemsText.view(), Match::Whole};
// Verb stems of a change that is over once it happens (breaking, getting lost,
// falling): their -an participle in a relative clause tells the past, like coming and
// going ("Qolu sınan oğlan" the boy whose arm broke; "İtən pişik" the cat which got lost).
inline constexpr vrn::AzForm kChangeOverVerbStemsText(" sın it yıxıl partla ");
inline constexpr WordList ChangeOverVerbStems{kChangeOverVerbStemsText.view(), Match::Whole};
// Verb stems whose -an participle alone before a noun is the English -ing attribute
// ("ağlayan uşaq" the crying child, "yanan ev" the burning house); with words of its
// own it stays a relative clause ("bərk ağlayan uşaq" the child who cries loudly).
inline constexpr vrn::AzForm kAttributiveIngStemsText(
    " ağla gül gülümsə yat yan qayna uç titrə hür parla yağ axsa ");
inline constexpr WordList AttributiveIngStems{kAttributiveIngStemsText.view(), Match::Whole};

// Verbs of what goes on at a place for a while: the place where it goes on has the
// sentence's time ("Bizim yaşadığımız ev köhnədir." the house where we live); any other
// verb keeps the past it was done in ("Mənim doğulduğum şəhər kiçikdir." where I was born).
inline constexpr vrn::AzForm kOngoingAtAPlaceStemsText(" yaşa işlə oxu qal otur dincəl çalış oyna gözlə yat ");
inline constexpr WordList OngoingAtAPlaceStems{kOngoingAtAPlaceStemsText.view(), Match::Whole};
// Stems of nouns for times: a relative clause of a verb without an object on them
// opens with "when" ("gəldiyim gün" "the day when I came"), on other things "where".
inline constexpr vrn::AzForm kTimeNounStemsText(
    " gün il ay həftə saat dəqiqə vaxt zaman səhər axşam gecə an dövr əsr ");
inline constexpr WordList TimeNounStems{kTimeNounStemsText.view(), Match::Whole};
// Verbs whose present tells an action going on ("Mən səni gözləyirəm." I am waiting for
// you, "Açarımı axtarıram." I am looking for my key); coming and going tell one when
// nothing names their goal or asks ("Gəlirsən?" Are you coming?, "Hara gedirsən?" Where
// are you going?); the words of a habit that
// keep the simple present ("O hər gün gəlir." He comes every day). The habit list
// matches the beginning of a word: "hər" holds "hərdən", "heç" the never-words.
inline constexpr vrn::AzForm kOngoingPresentStemsText(" gözlə yağ axtar ");
// Verbs of posture whose -(y)ıb closing a sentence tells the state it left, going on
// now ("Qız çayın sahilində oturub." The girl is sitting on the bank of the river).
inline constexpr vrn::AzForm kPostureStemsText(" otur uzan ");
inline constexpr WordList PostureStems{kPostureStemsText.view(), Match::Whole};
inline constexpr WordList OngoingPresentStems{kOngoingPresentStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kComingGoingStemsText(" gəl get ged ");
inline constexpr WordList ComingGoingStems{kComingGoingStemsText.view(), Match::Whole};
// The words a question of coming or going may hold before its verb and still ask about
// now or a plan: the hearer, "where to", "why", "when" and "now" ("Hara gedirsən?" Where
// are you going?; "Nə vaxt gəlirsən?" When are you coming?). A place it comes from or a
// goal asks about a habit ("Haradan gəlirsən?" Where do you come from?).
inline constexpr vrn::AzForm kAskingNowWordsText(" salam sən siz hara haraya niyə indi bəs nə vaxt ");
inline constexpr WordList AskingNowWords{kAskingNowWordsText.view(), Match::Whole};
// The question words that ask the hearer what is going on now, of any deed ("Niyə
// ağlayırsan?" Why are you crying?; "Nə edirsən?" What are you doing?); a bare yes-no
// question may ask about a habit ("Siqaret çəkirsən?" Do you smoke?).
inline constexpr vrn::AzForm kNowQuestionWordsText(" niyə nə hara haraya ");
inline constexpr WordList NowQuestionWords{kNowQuestionWordsText.view(), Match::Whole};
// The one word a question of coming or going of another may hold and still ask about
// now ("Kim gəlir?" Who is coming?).
inline constexpr vrn::AzForm kWhoWordText(" kim ");
inline constexpr WordList WhoWord{kWhoWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kHabitWordsText(
    " hər heç həmişə adətən tez-tez bəzən daim gündə həftədə ayda ildə dəfə səhərlər axşamlar gecələr "
    "günlər bazar_günləri ");
inline constexpr WordList HabitWords{kHabitWordsText.view(), Match::BeginsWith};
// Times in the plural that say when something is done as a habit ("Səhərlər qəhvə
// içirəm." I drink coffee in the mornings), each "|form=English|".
inline constexpr vrn::AzForm kHabitTimesText(
    "|səhərlər=in the mornings|axşamlar=in the evenings|gecələr=at night|günortalar=in the afternoons"
    "|həftə sonları=at weekends|");
// The parts of the day that, first in a clause with a doer of their own, say when it is
// done ("Axşam mənə zəng et." Call me in the evening), each "|form=English|".
inline constexpr vrn::AzForm kDayPartsText(
    "|səhər=in the morning|axşam=in the evening|gecə=at night|günorta=in the afternoon"
    "|günortadan sonra=in the afternoon|");
// The weekdays, each "|name=English|"; with the day word in the plural, or in the plural
// themselves, they are the days something is done on ("bazar günləri" on Sundays).
inline constexpr vrn::AzForm kWeekdayNamesText(
    "|bazar ertəsi=Monday|çərşənbə axşamı=Tuesday|çərşənbə=Wednesday|cümə axşamı=Thursday"
    "|cümə=Friday|şənbə=Saturday|bazar=Sunday|");
inline constexpr vrn::AzForm kPluralDayWordText(" günləri ");
inline constexpr WordList PluralDayWord{kPluralDayWordText.view(), Match::Equal};
inline constexpr vrn::AzForm kMarketWordText("bazar");
inline constexpr vrn::AzForm kDayStemText(" gün ");
inline constexpr WordList DayStem{kDayStemText.view(), Match::Equal};
inline constexpr vrn::AzForm kPluralEndingAText("lar");
inline constexpr vrn::AzForm kPluralEndingEText("lər");
// Words of the moment of speaking, which make the present of an action the
// progressive ("Mən indi məktub yazıram." I am writing a letter now), and the verbs of
// a state, whose present stays simple ("Mən indi bilirəm." I know now).
inline constexpr vrn::AzForm kNowWordsText(" indi hal-hazırda hazırda ");
inline constexpr WordList NowWords{kNowWordsText.view(), Match::Whole};
// "hələ" before a present not negated: the deed is still going on ("O, hələ yatır." He is
// still sleeping); before a negation it is "yet" as the dictionary says.
inline constexpr vrn::AzForm kStillWordText(" hələ ");
inline constexpr WordList StillWord{kStillWordText.view(), Match::Equal};
// The verbs of a deed done once and finished, whose limit "-a qədər" sets a deadline,
// "by" ("İşi sabaha qədər bitir." Finish the work by tomorrow), where a lasting one
// lasts "until" it ("Sabaha qədər gözlə." Wait until tomorrow); and those that finish a
// deed only with their object ("Məktubu axşama qədər yaz." Write the letter by the
// evening; "Axşama qədər yazdım." I wrote until the evening).
inline constexpr vrn::AzForm kFinishingStemsText(
    " bitir qurtar tamamla göndər hazırla qaytar ödə çatdır təhvil ver qayıt tap həll et ");
inline constexpr WordList FinishingStems{kFinishingStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kFinishingWithObjectStemsText(
    " yaz oxu düzəlt təmir et təmizlə yığ sat al öyrən ");
inline constexpr WordList FinishingWithObjectStems{kFinishingWithObjectStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kLimitWordsText(" qədər dək ");
inline constexpr WordList LimitWords{kLimitWordsText.view(), Match::Whole};
// Times still to come, each "|time|" as the clause's slot holds it: with one of them the
// present of an action is a plan, the progressive ("Sabah Bakıya gedirəm." I am going to
// Baku tomorrow; "Gələn həftə nə edirsiniz?" What are you doing next week?). "bu axşam"
// comes as the one word the normalising joins make of it.
inline constexpr vrn::AzForm kPlannedTimesText(
    "|sabah|birisigün|birigün|sabah axşam|sabah səhər|bu axşam|buaxşam|bu gecə|gələn həftə|gələn ay|gələn il"
    "|gələn dəfə|həftə sonu|bu həftə sonu|");
inline constexpr vrn::AzForm kStateVerbStemsText(
    " bil sev istə anla tanı inan xatırla bəyən hiss et başa düş ol var yox lazım gərək bənzə "
    "aid ol sahib ol məxsus ol dəy nifrət et arzula ");
inline constexpr WordList StateVerbStems{kStateVerbStemsText.view(), Match::Whole};
// The nouns of the idioms made with coming and going, whose present is a state ("xoşu
// gəlir" likes, "zəhləsi gedir" hates, "yadına gəlir" remembers): they keep the simple
// present (matched at the beginning of a word).
inline constexpr vrn::AzForm kComingGoingIdiomsText(" xoş zəhlə ağlı ağlım ağlın yadı yadım yadın yuxu gözü ürəy ");
inline constexpr WordList ComingGoingIdioms{kComingGoingIdiomsText.view(), Match::BeginsWith};

// Sentence adverbs that never belong to a relative clause after them.
inline constexpr vrn::AzForm kRelativeClauseStopsText(
    " bəlkə yəqin əlbəttə həqiqətən deməli yəni amma lakin sonra əvvəlcə nəhayət ");
inline constexpr WordList RelativeClauseStops{kRelativeClauseStopsText.view(), Match::Whole};

// ---- orders and measure phrases ----
// Words for "please" at the start of an order; the comma after them has no English.
inline constexpr vrn::AzForm kPleaseWordsText(" zəhmət olmasa lütfən ");
inline constexpr WordList PleaseWords{kPleaseWordsText.view(), Match::Whole};
// Verbs whose order said alone English says to the speaker ("İnan!" Believe me!,
// "Bağışlayın!" Excuse me!).
inline constexpr vrn::AzForm kOrdersToTheSpeakerText(" inan bağışla ");
inline constexpr WordList OrdersToTheSpeaker{kOrdersToTheSpeakerText.view(), Match::Whole};
// The postposition "with", whose English the verb may choose ("Leyla ilə görüşdük" met
// Leyla).
inline constexpr vrn::AzForm kWithPostpositionText(" ilə ");
inline constexpr WordList WithPostposition{kWithPostpositionText.view(), Match::Whole};
// A conjunction that is also a postposition after a noun or pronoun ("mənim kimi" like me).
inline constexpr vrn::AzForm kPostpositionLikeConjunctionsText(" kimi ");
inline constexpr WordList PostpositionLikeConjunctions{kPostpositionLikeConjunctionsText.view(), Match::Whole};
// "qoy" before an order of the third person ("Qoy gəlsin." Let him come.), and the
// calls before an order of the first person ("Gəlin gedək." Let's go.).
inline constexpr vrn::AzForm kLetWordText(" qoy ");
inline constexpr WordList LetWord{kLetWordText.view(), Match::Whole};
inline constexpr vrn::AzForm kComeOnWordsText(" gəl gəlin hadi haydi ");
inline constexpr WordList ComeOnWords{kComeOnWordsText.view(), Match::Whole};
// Words of opinion that open a clause with a comma ("Məncə, ..." I think ...): in
// English they lead the clause without it.
inline constexpr vrn::AzForm kOpinionWordsText(" məncə fikrimcə zənnimcə bizcə ");
inline constexpr WordList OpinionWords{kOpinionWordsText.view(), Match::Whole};
// The plural imperative's ending after a consonant ("danışın"), and the negated
// singular imperative's -ma (never -maq: that is the infinitive).
inline constexpr vrn::AzForm kPluralImperativeEndingsText(" ın in un ün ");
inline constexpr WordList PluralImperativeEndings{kPluralImperativeEndingsText.view(), Match::EndsWith};
inline constexpr vrn::AzForm kNegatedImperativeEndingsText(" ma mə ");
inline constexpr WordList NegatedImperativeEndings{kNegatedImperativeEndingsText.view(), Match::EndsWith};
// Verbs of saying (and the listed plural order "deyin"): with a person in the dative they are "tell" ("bizə danışın" "tell
// us"); verbs whose dative is "at" ("mənə bax" "look at me").
inline constexpr vrn::AzForm kTellVerbStemsText(" de deyin danış söylə ");
inline constexpr WordList TellVerbStems{kTellVerbStemsText.view(), Match::Whole};
inline constexpr vrn::AzForm kLookAtVerbStemsText(" bax gül ");
inline constexpr WordList LookAtVerbStems{kLookAtVerbStemsText.view(), Match::Whole};
// The verbs whose phrase that keeps its object takes a dative as the English direct
// object ("filmə baxdı" watched the film, "maşına mindi" got into the car).
inline constexpr vrn::AzForm kDativeObjectPhraseVerbsText(" bax min ");
inline constexpr WordList DativeObjectPhraseVerbs{kDativeObjectPhraseVerbsText.view(), Match::Whole};
// The passive of a phrase with "et" is written with "olun" or "edil" ("ləğv olundu",
// "elan edildi"): the stem of "do" whose phrase gives the English, and the stem read
// as the passive of "do" itself.
inline constexpr vrn::AzForm kDoVerbStemText(" et ");
inline constexpr vrn::AzForm kDoPassiveStemText(" edil ");
inline constexpr WordList DoVerbStem{kDoVerbStemText.view(), Match::Equal};
inline constexpr WordList DoPassiveStem{kDoPassiveStemText.view(), Match::Equal};
// Nouns that measure another noun after a number: "bir stəkan su" "a glass of water".
inline constexpr vrn::AzForm kMeasureNounsText(
    " stəkan fincan parça tikə şüşə qutu boşqab kasa qab kilo kiloqram litr paket qaşıq qaşığ "
    "banka damcı vedrə torba dəstə ");
inline constexpr WordList MeasureNouns{kMeasureNounsText.view(), Match::Whole};
// The measures that hold many of a countable thing (its English in the plural after
// "of").
inline constexpr vrn::AzForm kMeasuresOfManyText(" kilo kiloqram qutu paket torba vedrə kasa boşqab banka qab dəstə ");
inline constexpr WordList MeasuresOfMany{kMeasuresOfManyText.view(), Match::Whole};
// Words that name a point of the past ("dünən", "keçən il", "ötən həftə"; "bildir"
// is last year), and "ago" after a time unit or a number ("iki il əvvəl").
inline constexpr vrn::AzForm kPastTimeWordsText(" dünən srağagün bildir keçən ötən dünənki ");
inline constexpr WordList PastTimeWords{kPastTimeWordsText.view(), Match::Whole};
inline constexpr vrn::AzForm kAgoWordsText(" əvvəl qabaq öncə ");
inline constexpr WordList AgoWords{kAgoWordsText.view(), Match::Whole};
inline constexpr vrn::AzForm kInTheYearWordsText(" ildə ilində ");
inline constexpr WordList InTheYearWords{kInTheYearWordsText.view(), Match::Whole};
// "çay" after a measure noun is the drink, not the river of its first reading.
inline constexpr vrn::AzForm kTeaWordText(" çay ");
inline constexpr WordList TeaWord{kTeaWordText.view(), Match::Equal};

}  // namespace azen::lists

namespace azen::lists {
// Verb stems that take an infinitive as their complement with English "to":
// "getmək istəyirəm" "I want to go", "yazmağa başladı" "he started to write".
inline constexpr vrn::AzForm kToInfinitiveVerbStemsText(
    " istə başla çalış öyrən unut bacar qərar_ver razılaş davam_et ");
inline constexpr WordList ToInfinitiveVerbStems{kToInfinitiveVerbStemsText.view(), Match::Whole};
// Verbs of going: an infinitive in the dative before them is the purpose, "to" ("çörək
// almağa getdim" I went to buy bread, "işləməyə gəldi" he came to work).
inline constexpr vrn::AzForm kGoingVerbStemsText(" get gəl çıx qaç qayıt ");
inline constexpr WordList GoingVerbStems{kGoingVerbStemsText.view(), Match::Whole};
// Outings English names with a noun after a verb of going: "gəzməyə çıxdıq" we went out
// for a walk, "üzməyə getdilər" they went for a swim.
inline constexpr vrn::AzForm kWalkStem("gəz");
inline constexpr vrn::AzForm kSwimStem("üz");
// Verb stems of liking: their infinitive object is an English -ing form
// ("oynamağı sevir" "likes playing").
inline constexpr vrn::AzForm kIngInfinitiveVerbStemsText(" sev xoşla bəyən ");
inline constexpr WordList IngInfinitiveVerbStems{kIngInfinitiveVerbStemsText.view(), Match::Whole};
// The verbs of fear, whose plural in the ablative is the kind feared ("of dogs").
inline constexpr vrn::AzForm kFearVerbStemsText(" qorx ");
inline constexpr WordList FearVerbStems{kFearVerbStemsText.view(), Match::Whole};
// "vaxt" (time) owning an infinitive: "getmək vaxtıdır" "it is time to go".
inline constexpr vrn::AzForm kTimeForInfinitiveStemText(" vaxt ");
inline constexpr WordList TimeForInfinitiveStem{kTimeForInfinitiveStemText.view(), Match::Equal};
}  // namespace azen::lists
