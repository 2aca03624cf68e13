#include "tables/UnDmEnAzDataModule.h"

#include "common/Hooks.h"
#include "common/Errors.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"

#include <string_view>
#include <utility>

namespace vrn {

std::unique_ptr<TCommonTable> tblAvtSozluk;
std::unique_ptr<TCommonTable> tblAvtSozlukKod;
std::unique_ptr<TCommonTable> tblAvtSozlukAz;
std::unique_ptr<TCommonTable> tblSozBir;
std::unique_ptr<TCommonTable> tblSozBirKod;
std::unique_ptr<TCommonTable> tblSozBirAz;
std::unique_ptr<TCommonTable> tblQSSB;
std::unique_ptr<TCommonTable> tblHemcinsUzvler;
std::unique_ptr<TCommonTable> tblDurgununSintezi;
std::unique_ptr<TCommonTable> tblQisaltma;
std::unique_ptr<TCommonTable> tblShekilchi;
std::unique_ptr<TCommonTable> tblKodBir;
std::unique_ptr<TCommonTable> tblBirleshmeTipleri;
std::unique_ptr<TCommonTable> tblSD;
std::unique_ptr<TCommonTable> tblMorfonTip;
std::unique_ptr<TCommonTable> tblEnAz;
std::unique_ptr<TCommonTable> tblShexsShek;
std::unique_ptr<TCommonTable> tblShexsShekTipi;
std::unique_ptr<TCommonTable> tblSozShek;
std::unique_ptr<TCommonTable> tblShekAz;
std::unique_ptr<TCommonTable> tblBerpaShek;
std::unique_ptr<TCommonTable> tblMesderShek;
std::unique_ptr<TCommonTable> tblQrmInfElametleri;
std::unique_ptr<TCommonTable> tblCumleUzvQrmInf;
std::unique_ptr<TCommonTable> tblHemcBirElametleri;
std::unique_ptr<TCommonTable> tblHemcElamet;
std::unique_ptr<TCommonTable> tblSadeCumleYeri;
std::unique_ptr<TCommonTable> tblCumleTipi;
std::unique_ptr<TCommonTable> tblSadeKodlar;
std::unique_ptr<TCommonTable> tblSB204;
std::unique_ptr<TCommonTable> tblOmTipler;
std::unique_ptr<TCommonTable> tblInkarElametininIshi;
std::unique_ptr<TCommonTable> tblYarimchiqCumleTip;

TEnAzDictionarySets EnAzDictionarySets;

namespace {

enum class TableClass { Common, QSSB, ID };

// What the load does right after a table is open.
enum class Then { Nothing, LetMessagesRun, LoadPriorities };

struct TableEntry {
  std::string_view file;
  std::unique_ptr<TCommonTable>* global;
  TableClass tableClass;
  Then then;
};

// The tables in load order. The message loop runs after the two dictionaries and
// after tables 15 and 33, so that the program stays responsive while they load.
constexpr TableEntry kTables[] = {
    {"avtsozluk.vrn", &tblAvtSozluk, TableClass::Common, Then::Nothing},
    {"avtsozlukkod.vrn", &tblAvtSozlukKod, TableClass::Common, Then::Nothing},
    {"avtsozlukaz.vrn", &tblAvtSozlukAz, TableClass::Common, Then::LetMessagesRun},
    {"sozbir.vrn", &tblSozBir, TableClass::Common, Then::Nothing},
    {"sozbirkod.vrn", &tblSozBirKod, TableClass::Common, Then::Nothing},
    {"sozbiraz.vrn", &tblSozBirAz, TableClass::Common, Then::LetMessagesRun},
    {"qssb.vrn", &tblQSSB, TableClass::QSSB, Then::Nothing},
    {"hemcinsuzvler.vrn", &tblHemcinsUzvler, TableClass::Common, Then::Nothing},
    {"durgununsintezi.vrn", &tblDurgununSintezi, TableClass::ID, Then::Nothing},
    {"qisaltma.vrn", &tblQisaltma, TableClass::QSSB, Then::Nothing},
    {"shekilchi.vrn", &tblShekilchi, TableClass::Common, Then::Nothing},
    {"kodbir.vrn", &tblKodBir, TableClass::Common, Then::Nothing},
    {"birleshmetipleri.vrn", &tblBirleshmeTipleri, TableClass::Common, Then::LoadPriorities},
    {"sd.vrn", &tblSD, TableClass::Common, Then::Nothing},
    {"morfontip.vrn", &tblMorfonTip, TableClass::Common, Then::LetMessagesRun},
    {"enaz.vrn", &tblEnAz, TableClass::Common, Then::Nothing},
    {"shexsshek.vrn", &tblShexsShek, TableClass::Common, Then::Nothing},
    {"shexsshektipi.vrn", &tblShexsShekTipi, TableClass::Common, Then::Nothing},
    {"sozshek.vrn", &tblSozShek, TableClass::Common, Then::Nothing},
    {"shekaz.vrn", &tblShekAz, TableClass::Common, Then::Nothing},
    {"berpashek.vrn", &tblBerpaShek, TableClass::Common, Then::Nothing},
    {"mesdershek.vrn", &tblMesderShek, TableClass::Common, Then::Nothing},
    {"qrminfelametleri.vrn", &tblQrmInfElametleri, TableClass::Common, Then::Nothing},
    {"cumleuzvqrminf.vrn", &tblCumleUzvQrmInf, TableClass::Common, Then::Nothing},
    {"hemcbirelametleri.vrn", &tblHemcBirElametleri, TableClass::Common, Then::Nothing},
    {"hemcelamet.vrn", &tblHemcElamet, TableClass::Common, Then::Nothing},
    {"sadecumleyeri.vrn", &tblSadeCumleYeri, TableClass::Common, Then::Nothing},
    {"cumletipi.vrn", &tblCumleTipi, TableClass::ID, Then::Nothing},
    {"sadekodlar.vrn", &tblSadeKodlar, TableClass::Common, Then::Nothing},
    {"sb204.vrn", &tblSB204, TableClass::Common, Then::Nothing},
    {"omtipler.vrn", &tblOmTipler, TableClass::Common, Then::Nothing},
    {"inkarelametininishi.vrn", &tblInkarElametininIshi, TableClass::Common, Then::Nothing},
    {"yarimchiqcumletip.vrn", &tblYarimchiqCumleTip, TableClass::ID, Then::LetMessagesRun},
};
static_assert(std::size(kTables) == 33);

std::filesystem::path& enAzDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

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
  LoadRunningMark() { loadRunning() = true; }
  ~LoadRunningMark() { loadRunning() = false; }
  LoadRunningMark(const LoadRunningMark&) = delete;
  LoadRunningMark& operator=(const LoadRunningMark&) = delete;
};

std::unique_ptr<TCommonTable> newTable(TableClass tableClass) {
  switch (tableClass) {
    case TableClass::Common: return std::make_unique<TCommonTable>();
    case TableClass::QSSB: return std::make_unique<TQSSBTable>();
    case TableClass::ID: return std::make_unique<TCommonTableID>();
  }
  return nullptr;
}

void loadPriorities() {
  if (engineSteps().PrioritetleriYukle)
    engineSteps().PrioritetleriYukle();
  else
    enaz::PrioritetleriYukle();
}

void loadRules(bool scrambled) {
  if (engineSteps().ElametleriYukle)
    engineSteps().ElametleriYukle(scrambled);
  else
    enaz::ElametleriYukle(scrambled);
}

void clearRules() {
  if (engineSteps().ElametleriTemizle)
    engineSteps().ElametleriTemizle();
  else
    enaz::ElametleriTemizle();
}

// Frees every table of the direction and the sets that borrow them.
void freeTables() {
  EnAzDictionarySets.clear();
  for (const auto& entry : kTables) entry.global->reset();
}

}  // namespace

const std::filesystem::path& EnAzDataFolder() { return enAzDataFolder(); }

void SetEnAzPaths() { enAzDataFolder() = ProgramFolder() / "Database" / "EnAz" / ""; }

bool EnAzDatabaseLoading() { return loadRunning(); }

bool LoadEnAzDatabase() {
  // A command that reaches the message loop of a running load must not start the
  // load again: it would replace the tables under the load that is still filling them.
  if (loadRunning()) throw SilentAbort();
  const LoadRunningMark mark;

  // What an earlier, failed load left behind goes before anything new is made.
  freeTables();
  BuildCodeClassList();
  ProcessMessages();
  for (const auto& entry : kTables) {
    auto& table = *entry.global;
    table = newTable(entry.tableClass);
    table->FileName = EnAzDataFolder() / entry.file;
    table->Open();
    switch (entry.then) {
      case Then::Nothing: break;
      case Then::LetMessagesRun: ProcessMessages(); break;
      case Then::LoadPriorities: loadPriorities(); break;
    }
  }
  BuildEnAzDictionarySets();
  loadRules(true);
  return true;
}

bool UnloadEnAzDatabase() {
  if (loadRunning()) return false;
  try {
    freeTables();
    clearRules();
    FreeCodeClassList();
    return true;
  } catch (...) {
    return false;
  }
}

void BuildEnAzDictionarySets() {
  EnAzDictionarySets.assign(1, TEnAzDictionarySet{tblAvtSozluk.get(), tblAvtSozlukKod.get(),
                                                  tblAvtSozlukAz.get(), tblSozBir.get(),
                                                  tblSozBirKod.get(), tblSozBirAz.get(), u"Ümm"});
}

void BuildCodeClassList() {
  // filled in below once the list type is settled
}

void FreeCodeClassList() {}

EnAzEngineSteps SetEnAzEngineSteps(EnAzEngineSteps steps) {
  return std::exchange(engineSteps(), std::move(steps));
}

}  // namespace vrn
