// The grammatical codes, tags and clause types that the synthesis stages name in
// their own code. Every other code comes with the data.
#pragma once

#include <string_view>

namespace enaz::sintez_codes {

// Word classes (three-digit prefixes) and subclasses.
inline constexpr std::string_view kVerbClass = "001";
inline constexpr std::string_view kFiniteVerb = "001000";
inline constexpr std::string_view kNounClass = "002";
inline constexpr std::string_view kPronounClass = "003";
inline constexpr std::string_view kAdjectiveClass = "004";
inline constexpr std::string_view kAdverbClass = "005";
inline constexpr std::string_view kPrepositionClass = "007";
inline constexpr std::string_view kPrepositionlessVerbMark = "001500";  // before a verb: "not"

// Suffix codes that the meanings table may hold and that are rewritten on the way in.
inline constexpr std::string_view kOwnPair = "010015";        // stands for the two below
inline constexpr std::string_view kOwnPairExpanded = "010016 010013";
inline constexpr std::string_view kPrepositionCase = "010018";
inline constexpr std::string_view kCaseInstead = "010013";
inline constexpr std::string_view kAfterCase19 = "010019";
inline constexpr std::string_view kAfterCase19Instead = "010003";

// Conditions of meanings that the order of meanings knows.
inline constexpr std::string_view kTransitive = "vt";
inline constexpr std::string_view kIntransitive = "vi";

// Tags of readings.
inline constexpr std::string_view kTagPredicate = "xeb";
inline constexpr std::string_view kTagSubject = "mub";
inline constexpr std::string_view kTagNegation = "ink";
inline constexpr std::string_view kTagTwoObjects = "f2t";
inline constexpr std::string_view kTagParticleVerb = "ftb";
inline constexpr std::string_view kTagFem = "fem";

// Clause types.
inline constexpr std::string_view kClauseMain = "ctneq";
inline constexpr std::string_view kClauseAppositive = "ctapp";
inline constexpr std::string_view kClauseParenthetical = "cttyn";
inline constexpr std::string_view kClauseXbh = "ctxbh";
inline constexpr std::string_view kClauseMap = "ctmap";
inline constexpr std::string_view kClauseMat = "ctmat";
inline constexpr std::string_view kClauseFsi = "ctfsi";
inline constexpr std::string_view kClauseSzo = "ctszo";
inline constexpr std::string_view kClauseZam = "ctzam";

// Kinds of readings (Nov).
inline constexpr int kWordReading = 0;
inline constexpr int kCombinationReading = 1;
inline constexpr int kFixedExpressionReading = 2;

// Articles of a reading (Artikl).
inline constexpr int kIndefiniteArticle = 1;
inline constexpr int kDefiniteArticle = 2;

// Combination kind of an "of" combination.
inline constexpr int kOfCombination = 7;

// Phrase-tree rows.
inline constexpr int kRowLeaf = 0;
inline constexpr int kRowVerbGroup = 70;
inline constexpr int kRowClause = 100;
inline constexpr int kRowPrepositional = 60;

}  // namespace enaz::sintez_codes
