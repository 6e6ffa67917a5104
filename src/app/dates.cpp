/*
 * Turns a time_t into the local day count or the formatted text of the stored files.
 */
#include "app/dates.h"

namespace voliane {

namespace {

// Days from 1 March of year 0 in the proleptic Gregorian calendar.
long jours(long a, long m, long j) {
    // January and February become months 10 and 11 of the year before, which puts the leap day
    // last.
    a -= m <= 2;
    const long ere = (a >= 0 ? a : a - 399) / 400;
    const long ae = a - ere * 400;
    const long jA = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + j - 1;
    const long jE = ae * 365 + ae / 4 - ae / 100 + jA;
    return ere * 146097 + jE;
}

} // namespace

double DateSerie(std::time_t t) {
    std::tm l{};
    localtime_r(&t, &l);
    // 1 January 1900 at 18:00 gives 2.75.
    return static_cast<double>(jours(l.tm_year + 1900, l.tm_mon + 1, l.tm_mday) -
                               jours(1899, 12, 30)) +
           (l.tm_hour * 3600.0 + l.tm_min * 60.0 + l.tm_sec) / 86400.0;
}

std::string DateTexte(std::time_t t, const char* format) {
    std::tm l{};
    localtime_r(&t, &l);
    char texte[64];
    // A text that does not fit in 64 bytes gives n = 0, hence an empty string.
    const size_t n = std::strftime(texte, sizeof texte, format, &l);
    return std::string(texte, n);
}

} // namespace voliane
