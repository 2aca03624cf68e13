// The sentence drivers of the English to Azerbaijani engine: the entry Tercume and
// the whole-text driver that cuts the text into sentences and delivers each one
// through the engine callbacks; the per-sentence driver CumleTercume that runs the
// analysis stages over one sentence record and hands it to synthesis; the word
// routines that run between its stages (tokenizer, articles, combination arrays,
// unknown words, participles, bare infinitives); and the preparation of the source
// text with its bracketed passages, each translated on its own by a nested run.
//
// Topic files: unEnAzTercume.cpp (drivers), unEnAzTercume_Words.cpp (word routines),
// unEnAzTercume_Source.cpp (source text, brackets), unEnAzTercume_Clauses.cpp (the
// clause routines the driver runs after the syntax stage; seams until they land).
#pragma once

#include "tables/unEnAzTools.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace enaz {

// ---------------------------------------------------------------------------
// Whole text.

// The 21 sentence terminators, tried in this order; also used to split a sentence's
// terminator off.
inline constexpr std::array<std::u16string_view, 21> CumleSonlari = {
    u"...\r\n", u"... ", u"..\r\n", u".. ", u".\r\n", u"...", u". ", u".\r", u".\t", u"!?",
    u"\u2026", u"?",     u"!!!",    u"!",   u";",     u": ",  u":",  u"\r\n", u"\t", u"\r",
    u"\n"};

// A sentence that has reached this many words without a terminator ends at its next
// blank, which goes with it. Texts without sentence ends (lists, title blocks,
// scanned pages) would otherwise be one sentence of any length, and several stages
// of a sentence grow faster than its length; real sentences stay well below this.
inline constexpr int kLongSentenceWords = 64;

// The entry of direction 0: clears the stop flag and translates the text with a line
// break appended. Every error is caught inside; `result` keeps what was built.
void Tercume(const std::u16string& text, std::u16string& result);

// The whole-text driver. At the outer level it delivers each sentence through the
// engine callbacks; nested (State.NestedTranslation) it only concatenates.
void MetniCumlelereAyir(const std::u16string& text, std::u16string& result);

// Tests on a terminator found at 1-based position `pos` of `text`, in the sentence
// that begins at `start`.
bool IsSentenceEndAfterPeriod(std::u16string_view text, int pos, int start);
bool IsSentenceEndAfterColon(std::u16string_view text, int pos, int start);
bool IsInsideBrackets(std::u16string_view text, int pos, int start);

// The normalising replace-alls of the whole-text driver, with the map from each
// position of the result back to the text it came from: origin[k] is the 0-based
// position in `text` of the character at 0-based k of `normalised`, and
// origin[normalised.size()] is text.size().
struct NormalisedText {
  std::u16string normalised;
  std::vector<int> origin;
};
NormalisedText NormaliseWholeText(std::u16string_view text);

// ---------------------------------------------------------------------------
// One sentence.

// The end marks, tried in this order on the terminator split off a sentence.
inline constexpr std::array<std::string_view, 7> CumleSonuIsareleri = {"...", ".", "!?", "?",
                                                                       "!",   ":", ";"};

// Translates one sentence piece (leading blanks, list marker and terminator
// included). After a stop the translation is left as the caller gave it; after an
// error it is empty.
void CumleTercume(const std::u16string& sentence, std::u16string& translation);

// The leading list marker of an 8-bit text ("  3) ", "* ", "12. ", bullets).
std::string SiyahiNishanesiniAyir(std::string_view text);

// The list marker and the terminator split off a sentence.
struct SentenceFrame {
  std::string marker;  // 8-bit, as it stood
  std::string suffix;  // 8-bit, the terminator as it stood
  std::u16string body;
};
// Splits the marker and the terminator off `sentence` and stores the end mark in the
// record's SonIsare. An error is logged; what was split so far stays.
SentenceFrame DurgununAyrilmasi(const std::u16string& sentence, TCumle_2& record);

// Steps 7 to 21 of the sentence driver on a record that has words: the analysis
// from morphology to the clause routines. False when the user asked to stop.
bool analyseSentence(TCumle_2& record);

// The translation of a sentence from its synthesis result (8-bit letter form): the
// texts placed before and after it, the first letter upper-cased unless the
// prepared body begins with a small letter, the marker and the terminator put back,
// the currency signs restored (their stand-ins begin with `symbolMark`).
std::u16string sentenceOutput(const SentenceFrame& frame, const Wrapping& around,
                              const std::string& synthesis, std::u16string_view body,
                              std::u16string_view symbolMark = u"#");

// The stage marker: while the debug log is on, hands the record and the stage to the
// debug hooks (a mark "-" skips the sentence display). Changes nothing.
void MerheleNishanesi(const TCumle_2& record, std::u16string_view stage, int level,
                      std::u16string_view mark = u"");

// ---------------------------------------------------------------------------
// Word routines run by the sentence driver.

// Separators split off the end of a word, tried in this order.
inline constexpr std::array<std::string_view, 3> SozAyiricilari = {",", "--", "-"};

void SozleriAyir(const std::string& text, TCumle& words);
void CumleniSifirla(TCumle_2& sentence);
void SozIndeksleriniSifirla(TCumle& words);
void ArtiklleriAyir(TCumle_2& sentence);
void SaidIleAdinYeriniDeyish(TCumle_2& sentence);
void BirleshmeMassivleriniQur(TCumle_2& sentence);
std::string TapilmayanSozlerinSiyahisi(const TCumle_2& sentence);
void TapilmayanSozleriYaz(const TCumle_2& sentence);
void TapilmayanSozleriQeydEt(TCumle& words);
// One pass: true when it changed something.
bool FeliSifetTap(TCumle_2& sentence);
void FeliSifetleriTap(TCumle_2& sentence);
// After the homonyms are settled: "being" between "was" or "were" (and "not") and a
// participle goes, and be keeps the tag of the past continuous passive ("bdv").
void KechmishDavamBeing(TCumle_2& sentence);
void TosuzMesder(TCumle_2& sentence);
void EitherBeforeAVerb(TCumle_2& sentence);

// ---------------------------------------------------------------------------
// Source text and bracketed passages.

// The currency signs become words of their own, stand-ins of the mark and a name
// ("#euro"); the sign comes back from its stand-in after the translation. The mark of
// a sentence is a run of "#" longer than any the user typed (SymbolMarkOf), so that
// the user's own "#euro" stays as typed.
std::u16string SymbolMarkOf(std::u16string_view text);
void PrepareSourceText(std::u16string& text, std::u16string_view symbolMark = u"#");
// "unless" before a form of be in its clause says "if" and be negated: "Unless you are
// sure" -> "If you are not sure", whose negated copula the engine writes ("deyilsənsə").
void ReadUnlessBeAsIfNot(std::u16string& text);
void NormalizeQuotes(std::u16string& text);
void PrepareCommas(std::u16string& text);
void ExpandContractions(std::u16string& text);
void RestoreSymbols(std::u16string& text, std::u16string_view symbolMark = u"#");
// Words with a letter the engine's 8-bit form cannot hold ("Gəncə", "café", "Müller",
// another script, an emoji) would come back as question marks. Each such word of
// `text` gives way to a placeholder of plain characters, which the engine carries as
// an unknown word: a mark, the word's number and the mark again. The mark is a run of
// "#" longer than any in the text, so that no placeholder is the user's own text.
// So do a word of the marks the engine writes into its words alone ("#", "@", "##")
// and a word of letters and digits that is a dictionary key ("found2"): the user typed
// them, and they are no mark and no key.
struct KeptWords {
  std::vector<std::u16string> words;  // in the order of their placeholders
  std::u16string mark;
};
KeptWords KeepWordsOutsideAnsi(std::u16string& text);
// A yes/no question that opens with an auxiliary and a personal pronoun ("Are you
// busy", "Can you help me") or "there" ("Is there a bank") takes the order of a
// statement ("You are busy"): an
// Azerbaijani question keeps the order of its statement, and the subject is then
// found before its predicate. The capital of the first word moves with it; a "not"
// after the auxiliary stays after it ("Can not you swim" -> "You can not swim").
void PutSubjectBeforeAuxiliary(std::u16string& text);
// The perfect of a verb that goes on up to now, with a length of time after it, is
// that of the continuous: "He has lived here for ten years" -> "He has been living here
// for ten years" (O, on ildir burada yaşayır); also with "since". The perfect of be has
// its own pass, and a perfect of a finished change ("has lost") stays.
void ReadLastingPerfectAsContinuous(std::u16string& text);
// "since" before a clause, in a sentence whose verb is a perfect, is a time from
// which, not a cause: "I haven't seen her since we finished school" -> "... ever since
// we finished school" (Məktəbi bitirəndən bəri onu görməmişəm); without a perfect it
// stays a cause ("Since you are tired, go to bed": Madam ki yorğunsan, ...).
void ReadSinceBesideAPerfectAsTime(std::u16string& text);
// "before" that closes a sentence of the perfect, with no object of its own, is an
// adverb of an earlier time, and Azerbaijani says it first among the adverbs: "We had
// never seen the sea before" -> "We had previously never seen the sea" (Biz əvvəllər
// heç vaxt ...), "I have seen this film before" (Mən əvvəllər bu filmi görmüşəm).
void ReadFinalBeforeOfAPerfectAsPreviously(std::u16string& text);
// Thanks or an apology for an "-ing" form is said for a cause, first in the sentence:
// "Thank you for helping me" -> "Because you were helping me, thank you" (Mənə kömək
// etdiyin üçün sağ olun), "I am sorry for being late" -> "Because I was late, I am
// sorry" (Gec olduğum üçün üzr istəyirəm).
void ReadThanksForAnIngFormAsCause(std::u16string& text);
// A clause of time or condition first, then "please" and the imperative after its comma,
// is said as the request with its clause after it, so that the two stay two clauses:
// "When you finish, please close the door" -> "Please close the door when you finish"
// (Bitirəndə zəhmət olmasa, qapını bağlayın).
void ReadPleaseAfterAClauseFirstAsRequestFirst(std::u16string& text);
// A polite question (the caller knows its mark) of can, could, would or will with "you"
// keeps "please" last, where it is no verb of its own: "Could you please help me?" and
// "Please could you help me?" -> "Could you help me, please?" (Siz mənə kömək edə
// bilərsiniz, zəhmət olmasa?).
void ReadPleaseInAPoliteQuestionAsLast(std::u16string& text);
// "would" after a verb of saying or thinking in the past is the future seen from then:
// "He said that he would come" -> "He said that he will come" (O dedi ki, gələcək); a
// sentence with "if" or "would like" keeps it.
void ReadReportedWouldAsFuture(std::u16string& text);
// An -ing form after "after" or "before" is a clause of time with the subject of the
// sentence: "After finishing her work, she left" -> "After she finishes her work, she
// left" (İşini bitirdikdən sonra getdi); its converb takes no tense of its own.
void ReadIngAfterTimeWordAsClause(std::u16string& text);
// A clause after a verb of saying or knowing (or such an adjective) without "that"
// gets the "that" it leaves out, so that it becomes a clause of "ki": "I think he is
// right" -> "I think that he is right" ("Mən düşünürəm ki, o haqlıdır"). A clause opens
// at a subject pronoun, at "you" or "it" or a name before an auxiliary, or at a
// determiner, its noun and an auxiliary; after a verb of telling past its person
// ("told me he was late").
void InsertImpliedThat(std::u16string& text);

// Writes a day of a month as the month and the day's number: "the 5th of May" and
// "May 5th" -> "May 5", so that one fixed expression gives "mayın 5-də".
void WriteDatesMonthFirst(std::u16string& text);

// A word, a name or a title in double quotes right after the noun that says what it is
// (word, book, film, song, ...) goes before that noun, as Azerbaijani names it: "the
// word \"peace\"" -> "the \"peace\" word" ("Sülh" sözü), "the book \"Ali and Nino\"" ->
// "the \"Ali and Nino\" book" ("Ali və Nino" kitabını); the noun takes the case.
void PutQuotedNameBeforeItsNoun(std::u16string& text);

// A title in double quotes right after a verb of reading, watching, singing, hearing or
// listening gets the noun of what it names before it, so that the noun, not
// the quoted words, takes the case: "Have you read \"The Old Man and the Sea\"?" ->
// "... read the opus \"The Old Man and the Sea\"" ("Qoca kişi və dəniz" əsərini),
// "We watched \"Titanic\"" -> "watched the film \"Titanic\"" ("Titanic" filminə).
void NameTheKindOfAQuotedTitle(std::u16string& text);

// "as" before a subject, was or were and an "-ing" form is the time during which: "As
// I was leaving, the phone rang" -> "While I was leaving, ..." (Mən gedərkən telefon
// zəng çaldı), not the cause (getdiyim üçün).
void ReadAsBeforeAContinuousAsWhile(std::u16string& text);

// "what kind of", "what sort of", "which type of" before a noun ask which one: "What
// kind of music do you like?" -> "What music do you like?" (Sən hansı musiqini
// bəyənirsən?); read word by word the noun became the owner of "növ" and the question
// lost its order.
void ReadWhatKindOfAsWhat(std::u16string& text);

// A question of "what" with be or will and "like" last asks how a thing is: "What is
// the weather like" -> "How is the weather" (Hava necədir?), "What was the film like"
// -> "How was the film"; "like" there is no verb of liking.
void ReadWhatIsItLikeAsHow(std::u16string& text);

// "be about to" and a verb is what is going to happen: in the present now ("I am about
// to leave" -> "I am going to leave now": Mən indi gedəcəyəm), in the past the future
// in the past ("We were about to call you": Biz sənə zəng edəcəkdik). "about" there
// is no topic ("haqqında") and no number ("təxminən").
void ReadAboutToAsGoingTo(std::u16string& text);

// "has been" with an adjective or a place and "since" after it is the state that still
// holds: "He has been here since Monday" -> "He is here since Monday" (O, bazar
// ertəsindən bəri buradadır); "'s been", "have been", "'ve been" too.
void ReadPerfectOfBeSinceAsPresent(std::u16string& text);
// A relative clause without its pronoun after a noun with a determiner gets "that":
// "The water you drank was cold" -> "The water that you drank was cold" ("İçdiyin su
// soyuq idi"). The clause opens at a subject pronoun and its verb; a noun phrase first
// in the sentence needs a verb of its own after the clause, and a noun of a phrase of
// a preposition put first takes none ("In the morning we left").
void InsertImpliedRelativePronoun(std::u16string& text);
// A clause of place after a noun is a relative clause about the noun: "the town where
// I grew up", "the house in which she lives" -> "the town which I grew up" (böyüdüyüm
// şəhər); after a verb of asking or telling and its noun the clause stays a question.
// So is a clause of "when" about a noun of time that opens the sentence ("The day when
// we met was rainy": Görüşdüyümüz gün yağışlı idi).
void ReadPlaceRelativeAsObjectRelative(std::u16string& text);
// A word written with the accent of its French spelling reads as the headword without
// it: "café" -> "cafe" (kafe), "fiancé" -> "fiance"; a word whose plain spelling is no
// headword stays as typed.
void ReadAccentedSpellingAsPlain(std::u16string& text);
// "tell" and an object pronoun before "not to" and a verb tell a duty denied: "She told
// me not to worry" -> "She told me that I should not worry" (Anam mənə dedi ki, mən
// narahat olmamalıyam); the negation stays on the verb told, never on "tell".
void ReadToldNotToAsShouldNot(std::u16string& text);
// "about" left at the end of a relative clause belongs to the noun the clause is about,
// which the participle names already: "the film that everyone is talking about" -> "the
// film that everyone is talking" (hamının danışdığı film); elsewhere "about" stays.
void DropAboutLeftAtTheEndOfARelativeClause(std::u16string& text);

// Puts the kept words back in place of their placeholders.
void RestoreKeptWords(std::u16string& text, const KeptWords& kept);
void TranslateBracketedParts(TCumle_2& sentence);
bool FindBracketedPassage(TCumle_2& sentence);
void TranslateBracketedPassage(TCumle_2& sentence, int first, int last);

// Bracketed passages are translated on their own down to this depth; deeper ones
// stay in the passage around them.
inline constexpr int kMaxBracketDepth = 16;

// At most this many contractions are expanded in one sentence; a table row whose
// expansion brings its own form back cannot keep the driver busy for ever.
inline constexpr int kMaxContractionRounds = 100;

// ---------------------------------------------------------------------------
// Clause routines the driver runs after the syntax stage, and the services of this
// unit for other stages.

// With two clauses or more, the punctuation after each clause's first part that ends
// in punctuation moves from its last reading to the clause.
void SadeCumleDurgusu(TBudaqCumleMassivi& clauses);
// Puts the negation tag " ink" on the right reading of every clause part.
void InkarinAnalizi(TBudaqCumleMassivi& clauses, const TBirleshmeler& combinations);
void InkarArtir(THCumle& part, int predicate, const TBirleshmeler& combinations);
// A negation feature (category 102, class `priorityClass`) holds at reading j of
// word i; its number goes to `id` ("to not": 100000).
bool InkarElametiniYoxla(THCumle& part, int i, int j, int& id, int priorityClass);
// Debug views of the combinations and of the clauses.
void BirleshmeleriGoster(const TCumle_2& sentence);
void HemcinsCumleleriGoster(const TBudaqCumleMassivi& clauses);
// A subject pronoun of an imperative clause loses its texts.
void EmrEvezliyiniSil(TBudaqCumleMassivi& clauses);

// The grammatical-information pass of the syntax stage: tags the readings of a
// clause part by the feature rows of tblCumleUzvQrmInf.
void QrammatikTehlil(THCumle& part);
// Homonym resolution's re-reads: reading r of the word re-filled for a class code
// from its dictionary entry (a word) or its combination entry (a combination), or
// re-analysed from a text; false for other kinds of reading.
bool ElametShertiniYoxla(TSoz& word, int r, int entry, const std::string& code);
bool ElametShertiniYoxla2(TSoz& word, int r, const std::string& text, const std::string& code);
// For synthesis: in each clause, the readings of a homogeneous group's words outside
// the group lose their meanings.
void HemcCumlelerinEmali(TBudaqCumleMassivi& clauses);

}  // namespace enaz
