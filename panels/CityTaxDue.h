#pragma once

// The taxes a city would owe if the generation ended now, as the Making Money panels and the
// money window's fund estimate show them.

#include <cstdint>

class CCity;
class MutuMod;

// In hundreds of money units: nothing for a city cut off from the Capitol, nor for one without
// Food once production has run; otherwise its free people plus 10 for every resource it lacks.
int16_t CityTaxDue(const MutuMod& m, const CCity& city);
