#pragma once
// Dates as the stored files write them: a day count since 30 December 1899 with the time
// of day as a fraction (local time), and clock texts such as "dd/mm/yyyy hh:mm".

#include <ctime>
#include <string>

namespace voliane {

// The local date and time of t as days since 30 December 1899.
double DateSerie(std::time_t t);
// strftime of the local time of t ("%d/%m/%Y %H:%M").
std::string DateTexte(std::time_t t, const char* format);

} // namespace voliane
