// The word lists of the clause analysis: the Azerbaijani words its rules test by
// role, in the engine's 8-bit form (UTF-8 here, converted while compiling). They are
// this engine's own data; the dictionaries must spell them the same way.
//
// A list is blank-bounded text (" a b c "), so that a repeated entry or an entry of
// two words costs nothing; WordList says how a word is matched against it.
#pragma once

#include "common/AzLetters.h"

#include <string_view>

namespace azen::lists {

// The kind decides how has() reads the same blank-bounded text, so one text gives different
// matches under different kinds: " o " is the only entry under Equal but one of two words under
// Whole in PersonalPronounWholeForms.
enum class Match {
  // By this rule Whole also matches a word of two entries that stand next to each other in the
  // list: against " - və ya ", "və ya" matches as well as "və" and "ya".
  Whole,       // a blank, the word and a blank occur in the list
  // Equal takes the whole text as one entry, so a text of two or three words ("məcbur ol", "nə
  // qədər") matches only the joined words, never one of them alone.
  Equal,       // the word is the one entry (the list without its blanks)
  // BeginsWith catches every longer form of an entry: " ol " matches "olan", "olur" and "olmaq" as
  // well as "ol".
  BeginsWith,  // the word begins with one of the entries
  EndsWith,    // the word ends with one of the entries
};

// Every list below is constexpr and built from the view of the AzForm text declared just before
// it, so a list and its text change together; a text holds the entries with a blank before and
// after each.
struct WordList {
  // The 8-bit form the tested word must also be in; a word in another encoding matches nothing.
  std::string_view text;
  Match match;
  // Whether the 8-bit word matches the list.
  bool has(std::string_view word) const;
  // The one entry of a single-entry list, without its blanks.
  std::string_view entry() const;
};

// ---- clause-text rewrites ----
inline constexpr vrn::AzForm kEncliticParticleAText(" da ");
// Both particles are matched as single words; "də" also stands inside the idiom "yenə də", which
// only the two idiom lists below take whole.
inline constexpr vrn::AzForm kEncliticParticleBText(" də ");
inline constexpr vrn::AzForm kParticleBIdiomSmallText(" yenə də ");
inline constexpr vrn::AzForm kParticleBIdiomCapitalText(" Yenə də ");
inline constexpr vrn::AzForm kPairedConjunctionAText(" həm ");
inline constexpr vrn::AzForm kPairedConjunctionBText(" ya ");
inline constexpr vrn::AzForm kPairedConjunctionCText(" istər ");
inline constexpr vrn::AzForm kPairedConjunctionCVariantText(" istərsə ");
inline constexpr vrn::AzForm kReinforcingParticleText(" ki ");
inline constexpr vrn::AzForm kCoordinatingWordText(" və ");
// The entry joins its two words with "_", not a blank, so Equal matches the token "və_ya" and not
// the two words; the have-word test in the possession pass joins blanks with "_" in the same way.
inline constexpr vrn::AzForm kJoinedCoordinatingWordText(" və_ya ");

// Each of these lists holds one entry, so entry() gives that word without its blanks.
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

// ---- dates and clock times ----
inline constexpr vrn::AzForm kDateEndingsAText(" da də ");
// Under EndsWith these are suffixes: any word ending in "da" or "də" matches DateEndingsA,
// whatever stands before the ending.
inline constexpr vrn::AzForm kDateEndingsBText(" ci cü ");
// "tarixdə" is in both follower lists; a repeated entry changes no match.
inline constexpr vrn::AzForm kDateFollowerWordsText(" ildə tarixdə il ili ayda tarixi ");
inline constexpr vrn::AzForm kDateSecondFollowerWordsText(" tarixində tarixdə günündə ");
inline constexpr vrn::AzForm kClockWordText(" saat ");

// The text " da də " also appears in EmphasisParticles, but there it is matched Whole, so here it
// matches far more words.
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
// Every form that begins with "ol" matches, among them "olan" of AttributiveBeForm and
// ParticipleTailWord.
inline constexpr WordList BeVerbStart{kBeVerbStartText.view(), Match::BeginsWith};
// A two-word entry under Equal: the tested text must hold both words, "məcbur ol", not "məcbur"
// alone.
inline constexpr WordList CompelledPhrase{kCompelledPhraseText.view(), Match::Equal};
// Endings of a verbal noun after which a word marked "h" keeps its stem.
inline constexpr vrn::AzForm kShortStemExceptionsText(" ma mə ");
inline constexpr WordList ShortStemExceptions{kShortStemExceptionsText.view(), Match::EndsWith};
// "çox" is also one of the DegreeWords, so a test of either list accepts it.
inline constexpr WordList LookBackWord{kLookBackWordText.view(), Match::Equal};

// ---- lexical rules ----
inline constexpr vrn::AzForm kEmphasisParticlesText(" da də hələ ");
inline constexpr vrn::AzForm kTimeQualifierWordsText(
    " keçən hər gələn gələcək bu ötən həmin növbəti ");
// "dəfə" occurs twice in this text, which is harmless under Whole; it is also one of the
// OrdinalHeadWords.
inline constexpr vrn::AzForm kTimeUnitWordsText(
    " gün günü gündə həftə həftəni həftədə ay ayı ayda il ili ildə səhər səhəri axşam "
    "axşamı gecə gecəni saat saatda dəqiqə dəfə yay yayı qış qışı yaz yazı payız payızı "
    "dəfə bazar ");
// Each single qualifier is one word of TimeQualifierWords and picks out one reading; "ötən",
// "həmin" and "növbəti" are in the general list but in none of the single ones.
inline constexpr vrn::AzForm kLastQualifierText(" keçən ");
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
// Under BeginsWith this catches every word of the age lists above, e.g. "yaşındadır", "yaşından"
// and "yaşlı".
inline constexpr vrn::AzForm kAgeStemText(" yaş ");
inline constexpr vrn::AzForm kAgedWordText(" yaşlı ");
// The same text as kParticipleTailWordText; "olan" also matches BeVerbStart, since it begins with
// "ol".
inline constexpr vrn::AzForm kAttributiveBeFormText(" olan ");
inline constexpr vrn::AzForm kNamedWordText(" adına ");
inline constexpr vrn::AzForm kAtUsBeginningText(" bizdə ");
inline constexpr vrn::AzForm kDegreeWordsText(" çox ən daha ");
// As beginnings, "sən" catches "sənin" and "sənə", "onlar" catches "onların", "biz" catches
// "bizim" and "bizdə".
inline constexpr vrn::AzForm kPersonalPronounBeginningsText(" biz siz mən sən onlar ");
inline constexpr vrn::AzForm kPersonalPronounWholeFormsText(" onun o ");

inline constexpr WordList EmphasisParticles{kEmphasisParticlesText.view(), Match::Whole};
inline constexpr WordList TimeQualifierWords{kTimeQualifierWordsText.view(), Match::Whole};
inline constexpr WordList TimeUnitWords{kTimeUnitWordsText.view(), Match::Whole};
inline constexpr WordList LastQualifier{kLastQualifierText.view(), Match::Equal};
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
inline constexpr WordList AgedWord{kAgedWordText.view(), Match::Equal};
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

// ---- possessor pattern, rewrites after it, clean-up and context homonyms ----
// The two self-pronouns in the genitive that open the possessor pattern: the first
// gives "our", the second "your".
inline constexpr vrn::AzForm kSelfToken080WordsText(" özümüzün özünüzün ");
inline constexpr vrn::AzForm kSelfToken080FirstText(" özümüzün ");
inline constexpr vrn::AzForm kSelfToken080SecondText(" özünüzün ");
// The same text as kFarDemonstrativeSmallText, as " ki " below is the text of
// kReinforcingParticleText; each is kept as its own list for its own rule.
inline constexpr vrn::AzForm kPunctuatedNounWordText(" o ");
inline constexpr vrn::AzForm kAnchorPatternWordText(" ki ");
inline constexpr vrn::AzForm kHowManyPhraseText(" nə qədər ");
inline constexpr vrn::AzForm kDespiteTriggerWordsText(" belə ");
// Three tokens, a code string between two words; Equal takes all three as one entry, so no single
// token matches.
inline constexpr vrn::AzForm kNumberFrameKeyText(" hansı 006072 dəfə ");
inline constexpr vrn::AzForm kCode037071FormPartsText(" maya məyə ");
inline constexpr vrn::AzForm kCode001023005EndingsText(" dikdə dıqda ");
// Under Whole this matches "heç", "kim" and "heç kim"; under Equal it would match only "heç kim".
inline constexpr vrn::AzForm kCode001037008TriggersText(" heç kim ");
inline constexpr vrn::AzForm kCode001099001DroppedWordsText(" hətta lap ");
inline constexpr vrn::AzForm kLeadingDroppedWordText(" bəlkə ");
inline constexpr vrn::AzForm kParticle001009WordText(" kaş ");
inline constexpr vrn::AzForm kNumberFollowerWordsText(" dənə ədəd ");
inline constexpr vrn::AzForm kIndefinitePronounFormText(" kimsə ");
// The capitals of the Azerbaijani alphabet in its order, with Ə, Ğ, İ, Ö, Ş, Ü and X; no small
// letter is listed, so a word that begins with a small letter is never read as a name by this
// list.
inline constexpr vrn::AzForm kCapitalLettersText(" ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVYZ ");

inline constexpr WordList SelfToken080Words{kSelfToken080WordsText.view(), Match::Whole};
inline constexpr WordList SelfToken080First{kSelfToken080FirstText.view(), Match::Equal};
inline constexpr WordList SelfToken080Second{kSelfToken080SecondText.view(), Match::Equal};
inline constexpr WordList PunctuatedNounWord{kPunctuatedNounWordText.view(), Match::Equal};
inline constexpr WordList AnchorPatternWord{kAnchorPatternWordText.view(), Match::Equal};
inline constexpr WordList HowManyPhrase{kHowManyPhraseText.view(), Match::Equal};
inline constexpr WordList DespiteTriggerWords{kDespiteTriggerWordsText.view(), Match::Whole};
inline constexpr WordList NumberFrameKey{kNumberFrameKeyText.view(), Match::Equal};
inline constexpr WordList Code037071FormParts{kCode037071FormPartsText.view(), Match::Whole};
inline constexpr WordList Code001023005Endings{kCode001023005EndingsText.view(), Match::EndsWith};
inline constexpr WordList Code001037008Triggers{kCode001037008TriggersText.view(), Match::Whole};
inline constexpr WordList Code001099001DroppedWords{kCode001099001DroppedWordsText.view(),
                                                    Match::Whole};
inline constexpr WordList LeadingDroppedWord{kLeadingDroppedWordText.view(), Match::Equal};
inline constexpr WordList Particle001009Word{kParticle001009WordText.view(), Match::Equal};
inline constexpr WordList NumberFollowerWords{kNumberFollowerWordsText.view(), Match::Whole};
inline constexpr WordList IndefinitePronounForm{kIndefinitePronounFormText.view(), Match::Equal};
// One text of single capitals: a word whose first letter occurs in it is a name.
inline constexpr WordList CapitalLetters{kCapitalLettersText.view(), Match::Equal};

// ---- number plurals, the ability verb, verb forms and translation choice ----
inline constexpr vrn::AzForm kOneWordText(" bir ");
inline constexpr vrn::AzForm kApproxWordText(" qədər ");
inline constexpr vrn::AzForm kApproxMiddleWordText(" nəfərə ");
inline constexpr vrn::AzForm kSumOfWordsText(" məbləğində həcmində dəyərində ");
inline constexpr vrn::AzForm kAbilityStemText(" bil ");
// The same words as kPersonalPronounBeginningsText, but matched Whole, so "sənin" or "bizim" do
// not match here.
inline constexpr vrn::AzForm kNonThirdPersonPronounsText(" mən sən biz siz onlar ");
inline constexpr vrn::AzForm kWhatWordText(" nə ");
// The text lacks the leading blank the lists have, and no WordList is built from it.
inline constexpr vrn::AzForm kWhatWordPrefixText("nə ");
inline constexpr vrn::AzForm kQuestionParticleWordText(" mi ");
inline constexpr vrn::AzForm kForwardJoinWordsText(" təxminən təqribən ");
// A single letter matched as the one entry: only the word "ə" itself.
inline constexpr vrn::AzForm kForwardJoinLetterText(" ə ");

inline constexpr WordList OneWord{kOneWordText.view(), Match::Equal};
inline constexpr WordList ApproxWord{kApproxWordText.view(), Match::Equal};
inline constexpr WordList ApproxMiddleWord{kApproxMiddleWordText.view(), Match::Equal};
inline constexpr WordList SumOfWords{kSumOfWordsText.view(), Match::Whole};
inline constexpr WordList AbilityStem{kAbilityStemText.view(), Match::Equal};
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
// Four letters without blanks and with no WordList: a set of letters rather than a list of words.
inline constexpr vrn::AzForm kPossessedStemEndLettersText("ıiuü");
inline constexpr vrn::AzForm kPossessedExcludedTextText(" sız ");
// The same text as kShortStemExceptionsText, again matched as endings.
inline constexpr vrn::AzForm kToFormEndingsText(" ma mə ");
inline constexpr vrn::AzForm kToFormBlockWordsText(" üçün məqsədi ");
// Under BeginsWith "lazımdı" also catches "lazımdır", and "üçün" any word that starts with it.
inline constexpr vrn::AzForm kToFormPrefixWordsText(" üçün lazımdı ");
// Under Whole "-", "və", "ya" and "və ya" each match; "və" is also the entry of CoordinatingWord
// and "ya" of PairedConjunctionB.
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
inline constexpr WordList ListConjunctions{kListConjunctionsText.view(), Match::Whole};

// ---- coordinated verbs, the verb-form pass, adverbs ----
inline constexpr vrn::AzForm kFirstCodeSpreadWordsText(" həm ya nə ");
inline constexpr vrn::AzForm kAdverbHeadWordText(" kimi ");
// "bəlkə" is also LeadingDroppedWord's entry and "ki" the text of ReinforcingParticle and
// AnchorPatternWord.
inline constexpr vrn::AzForm kImperativeBlockWordsText(" bəlkə ki ");
inline constexpr vrn::AzForm kFinalVerbPartnersText(" lazım gərək vacib mümkün olar istər bilər ");
// "kaş" is also the entry of Particle001009Word, and "gərək" is one of the FinalVerbPartners.
inline constexpr vrn::AzForm kFirstWordTriggers209Text(" gərək kaş ");
inline constexpr vrn::AzForm kEndings112Text(" ar ər ır ir ");
// "hətta" is also one of Code001099001DroppedWords, so a test of either list accepts it.
inline constexpr vrn::AzForm kStayingAdverbsText(" hətta artıq ");
// Under Whole this matches "və", "yaxud" and the two together, "və yaxud".
inline constexpr vrn::AzForm kCoordinatingWordsText(" və yaxud ");

inline constexpr WordList FirstCodeSpreadWords{kFirstCodeSpreadWordsText.view(), Match::Whole};
inline constexpr WordList AdverbHeadWord{kAdverbHeadWordText.view(), Match::Equal};
inline constexpr WordList ImperativeBlockWords{kImperativeBlockWordsText.view(), Match::Whole};
inline constexpr WordList FinalVerbPartners{kFinalVerbPartnersText.view(), Match::Whole};
inline constexpr WordList FirstWordTriggers209{kFirstWordTriggers209Text.view(), Match::Whole};
inline constexpr WordList Endings112{kEndings112Text.view(), Match::Whole};
inline constexpr WordList StayingAdverbs{kStayingAdverbsText.view(), Match::Whole};
inline constexpr WordList CoordinatingWords{kCoordinatingWordsText.view(), Match::Whole};

}  // namespace azen::lists
