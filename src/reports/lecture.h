#pragma once
// How the reports read the results log: which lines they can use and how they score them.

#include <string_view>

#include "pupils/resultats.h"

namespace voliane {

// "yyyymmdd" made of a real date. A line whose date is not one is left out of every
// report: compared as text, "abc" would pass any start date.
bool EstDateValide(std::string_view aaaammjj);

// The group report and the spreadsheet files: clamped to 0 … 100, 100 when [M] <= 0.
long ScoreBilan(const Resultat& r);
// The pupil histogram: clamped to 8 … 100; -1 for a line it leaves out ([M] <= 0).
long ScoreHistogramme(const Resultat& r);

} // namespace voliane
