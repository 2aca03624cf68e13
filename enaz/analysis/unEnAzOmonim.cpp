#include "enaz/analysis/unEnAzOmonim.h"

#include "tables/unEnAzTools.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

// The rule store and the parser of rule lines arrive with homonym resolution. Until
// then loading a direction only insists that the rule file it will read exists and
// can be opened, so that a data folder without it fails the load as it will later.
void enaz::ElametleriYukle(bool Scrambled) {
  ElametleriTemizle();
  const auto file =
      std::filesystem::path(EnAzDataFolder) / (Scrambled ? "omelam.vrn" : "elametler.txt");
  std::ifstream in(file, std::ios::binary);
  if (!in)
    throw std::runtime_error(file.string() + ": the homonym rule file cannot be opened");
}

// Nothing is stored yet, so there is nothing to clear.
void enaz::ElametleriTemizle() {}
