/*
 * Holds the 33 tables of the English to Azerbaijani direction as globals, with one ordered list
 * that pairs each file name with its table and with what to do right after it opens.
 * LoadEnAzDatabase walks that list, opening each table from EnAzDataFolder, then builds the
 * dictionary sets and has the installed engine steps load rules. The engine steps and a
 * running-load flag live in function-local statics. Anything that lets the message loop run can
 * re-enter these functions, and that flag is what refuses a second load or an unload meanwhile.
 */
#include "tables/UnDmEnAzDataModule.h"

#include "common/Errors.h"
#include "common/Hooks.h"

#include <filesystem>
#include <iterator>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace enaz {

vrn::TCommonTable tblAvtSozluk;
vrn::TCommonTable tblAvtSozlukKod;
vrn::TCommonTable tblAvtSozlukAz;
vrn::TCommonTable tblSozBir;
vrn::TCommonTable tblSozBirKod;
vrn::TCommonTable tblSozBirAz;
vrn::TQSSBTable tblQSSB;
vrn::TCommonTable tblHemcinsUzvler;
vrn::TCommonTableID tblDurgununSintezi;
vrn::TQSSBTable tblQisaltma;
vrn::TCommonTable tblShekilchi;
vrn::TCommonTable tblKodBir;
vrn::TCommonTable tblBirleshmeTipleri;
vrn::TCommonTable tblSD;
vrn::TCommonTable tblMorfonTip;
vrn::TCommonTable tblEnAz;
vrn::TCommonTable tblShexsShek;
vrn::TCommonTable tblShexsShekTipi;
vrn::TCommonTable tblSozShek;
vrn::TCommonTable tblShekAz;
vrn::TCommonTable tblBerpaShek;
vrn::TCommonTable tblMesderShek;
vrn::TCommonTable tblQrmInfElametleri;
vrn::TCommonTable tblCumleUzvQrmInf;
vrn::TCommonTable tblHemcBirElametleri;
vrn::TCommonTable tblHemcElamet;
vrn::TCommonTable tblSadeCumleYeri;
vrn::TCommonTableID tblCumleTipi;
vrn::TCommonTable tblSadeKodlar;
vrn::TCommonTable tblSB204;
vrn::TCommonTable tblInkarElametininIshi;
vrn::TCommonTableID tblYarimchiqCumleTip;

// Its entries point at the globals above, so it must be emptied no later than those tables;
// freeEnAzTables clears it first.
std::vector<TEnAzDictionarySet> EnAzDictionarySets;

namespace {

// What the load does right after a table is open.
enum class Then { Nothing, LetMessagesRun, LoadPriorities };

// One row of the load list: the file name relative to the data folder, the global table it fills,
// and the action taken right after Open.
struct EnAzTableFile {
  std::string_view file;
  vrn::TCommonTable* table;
  Then then;
};

// The tables in load order. The message loop runs after the two dictionaries and
// after tables 15 and 33, so that the program stays responsive while they load.
constexpr EnAzTableFile kEnAzTables[] = {
    {"avtsozluk.vrn",           &tblAvtSozluk,             Then::Nothing},
    {"avtsozlukkod.vrn",        &tblAvtSozlukKod,          Then::Nothing},
    {"avtsozlukaz.vrn",         &tblAvtSozlukAz,           Then::LetMessagesRun},
    {"sozbir.vrn",              &tblSozBir,                Then::Nothing},
    {"sozbirkod.vrn",           &tblSozBirKod,             Then::Nothing},
    {"sozbiraz.vrn",            &tblSozBirAz,              Then::LetMessagesRun},
    {"qssb.vrn",                &tblQSSB,                  Then::Nothing},
    {"hemcinsuzvler.vrn",       &tblHemcinsUzvler,         Then::Nothing},
    {"durgununsintezi.vrn",     &tblDurgununSintezi,       Then::Nothing},
    {"qisaltma.vrn",            &tblQisaltma,              Then::Nothing},
    {"shekilchi.vrn",           &tblShekilchi,             Then::Nothing},
    {"kodbir.vrn",              &tblKodBir,                Then::Nothing},
    {"birleshmetipleri.vrn",    &tblBirleshmeTipleri,      Then::LoadPriorities},
    {"sd.vrn",                  &tblSD,                    Then::Nothing},
    {"morfontip.vrn",           &tblMorfonTip,             Then::LetMessagesRun},
    {"enaz.vrn",                &tblEnAz,                  Then::Nothing},
    {"shexsshek.vrn",           &tblShexsShek,             Then::Nothing},
    {"shexsshektipi.vrn",       &tblShexsShekTipi,         Then::Nothing},
    {"sozshek.vrn",             &tblSozShek,               Then::Nothing},
    {"shekaz.vrn",              &tblShekAz,                Then::Nothing},
    {"berpashek.vrn",           &tblBerpaShek,             Then::Nothing},
    {"mesdershek.vrn",          &tblMesderShek,            Then::Nothing},
    {"qrminfelametleri.vrn",    &tblQrmInfElametleri,      Then::Nothing},
    {"cumleuzvqrminf.vrn",      &tblCumleUzvQrmInf,        Then::Nothing},
    {"hemcbirelametleri.vrn",   &tblHemcBirElametleri,     Then::Nothing},
    {"hemcelamet.vrn",          &tblHemcElamet,            Then::Nothing},
    {"sadecumleyeri.vrn",       &tblSadeCumleYeri,         Then::Nothing},
    {"cumletipi.vrn",           &tblCumleTipi,             Then::Nothing},
    {"sadekodlar.vrn",          &tblSadeKodlar,            Then::Nothing},
    {"sb204.vrn",               &tblSB204,                 Then::Nothing},
    {"omtipler.vrn",            &tblOmTipler,              Then::Nothing},
    {"inkarelametininishi.vrn", &tblInkarElametininIshi,   Then::Nothing},
    {"yarimchiqcumletip.vrn",   &tblYarimchiqCumleTip,     Then::LetMessagesRun},
};
// Keeps the list in step with the 33 tables the header promises; adding or dropping a row without
// changing the count fails to compile.
static_assert(std::size(kEnAzTables) == 33);

// A function-local static exists on first use, so installing steps works whenever
// setEnAzEngineSteps is first called.
EnAzEngineSteps& engineSteps() {
  static EnAzEngineSteps steps;
  return steps;
}

bool& loadRunning() {
  static bool running = false;
  return running;
}

// Marks a load as running for as long as it lasts, however it ends.
class LoadRunningMark {
public:
  // Built only after the re-entry check in LoadEnAzDatabase has passed. A refused second load
  // therefore throws before any mark exists and leaves the running load's flag set.
  LoadRunningMark() { loadRunning() = true; }
  // Runs on SilentAbort, logic_error or any other exception as well, so a failed load never blocks
  // later loads.
  ~LoadRunningMark() { loadRunning() = false; }
  LoadRunningMark(const LoadRunningMark&) = delete;
  LoadRunningMark& operator=(const LoadRunningMark&) = delete;
};

// The engine step named `name` of the installed table; one never installed is the
// shell's (or a test's) omission, reported by name.
template <typename Step>
const Step& installedStep(const Step& step, const char* name) {
  // An empty std::function tests false, so a step never installed is reported here by name instead
  // of throwing std::bad_function_call.
  if (!step)
    throw std::logic_error(std::string("The English to Azerbaijani load step ") + name +
                           " is not installed (shell/EngineRegistry.cpp installs it)");
  return step;
}

void loadPriorities() {
  installedStep(engineSteps().PrioritetleriYukle, "PrioritetleriYukle")();
}

void loadRules(bool scrambled) {
  installedStep(engineSteps().ElametleriYukle, "ElametleriYukle")(scrambled);
}

void clearRules() {
  installedStep(engineSteps().ElametleriTemizle, "ElametleriTemizle")();
}

// Empties every table of the direction and the sets that refer to them.
void freeEnAzTables() {
  // The sets go first because they hold pointers into the tables being cleared.
  EnAzDictionarySets.clear();
  for (const auto& entry : kEnAzTables) entry.table->Clear();
}

}  // namespace
}  // namespace enaz

void enaz::SetEnAzPaths() {
  // The trailing empty element adds a final separator, so the folder string ends in
  // ".../Database/EnAz/".
  EnAzDataFolder = (vrn::programFolder() / "Database" / "EnAz" / "").string();
}

bool enaz::enAzDatabaseLoading() { return loadRunning(); }

bool enaz::LoadEnAzDatabase() {
  // A command that reaches the message loop of a running load must not start the
  // load again: it would replace the tables under the load that is still filling them.
  if (loadRunning()) throw vrn::SilentAbort();
  const LoadRunningMark mark;

  // What an earlier, failed load left behind goes before anything new is made.
  freeEnAzTables();
  // Makes the list and log only when absent, so a retry after a failed load keeps the ones it
  // already made.
  BuildCodeClassList();
  vrn::ProcessMessages();
  const std::filesystem::path folder(EnAzDataFolder);
  for (const auto& entry : kEnAzTables) {
    // The name must be set before Open, which reads the file it names; each table is named afresh
    // on every load.
    entry.table->FileName = folder / entry.file;
    entry.table->Open();
    // Within each group listed in kEnAzTables, the tables are opened before the message loop runs.
    switch (entry.then) {
      case Then::Nothing: break;
      case Then::LetMessagesRun: vrn::ProcessMessages(); break;
      case Then::LoadPriorities: loadPriorities(); break;
    }
  }
  // Built only after all 33 tables are open, so the one set never points at an empty table on
  // success.
  BuildEnAzDictionarySets();
  loadRules(true);
  return true;
}

bool enaz::UnloadEnAzDatabase() {
  // During a load, the unload answers false rather than throwing; emptying the tables would pull
  // them out from under the running load.
  if (loadRunning()) return false;
  try {
    freeEnAzTables();
    // The tables and sets are emptied before the rules; if clearing the rules throws, the
    // code-class list stays and the result is false.
    clearRules();
    FreeCodeClassList();
    return true;
  } catch (...) {
    return false;
  }
}

void enaz::BuildEnAzDictionarySets() {
  // assign(1, …) replaces whatever an earlier load left, so there is exactly one set and a
  // DestIndeksi of 0 names it.
  EnAzDictionarySets.assign(1, TEnAzDictionarySet{&tblAvtSozluk, &tblAvtSozlukKod, &tblAvtSozlukAz,
                                                  &tblSozBir, &tblSozBirKod, &tblSozBirAz, u"Ümm"});
}

void enaz::BuildCodeClassList() {
  if (!CodeClassList) CodeClassList = codeClassLines();
  if (!DebugLog) DebugLog.emplace();
}

void enaz::FreeCodeClassList() {
  CodeClassList.reset();
  DebugLog.reset();
}

enaz::EnAzEngineSteps enaz::setEnAzEngineSteps(EnAzEngineSteps steps) {
  // Gives back the previous steps, so a test can install its own and put the shell's back
  // afterwards.
  return std::exchange(engineSteps(), std::move(steps));
}

std::vector<vrn::TCommonTable*> enaz::enAzTables() {
  std::vector<vrn::TCommonTable*> tables;
  // Same order as kEnAzTables, which is the load order.
  for (const auto& entry : kEnAzTables) tables.push_back(entry.table);
  return tables;
}
