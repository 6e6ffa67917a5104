#pragma once
// Text as the program stores it: std::string of Windows-1252 bytes, one byte a character.

#include <string>
#include <string_view>
#include <vector>

namespace voliane {

inline constexpr std::string_view CRLF = "\r\n";

// Windows-1252 <-> UTF-8 (file names on disk, tools, the screen boundary).
// A character that Windows-1252 cannot hold makes *ok false and is dropped.
std::string Utf8VersCp1252(std::string_view utf8, bool* ok = nullptr);
std::string Cp1252VersUtf8(std::string_view cp1252);
// The Unicode code point of a Windows-1252 byte (0 for the five unassigned bytes).
char32_t CodeUnicode(unsigned char c);
// The Windows-1252 byte of a code point, or -1 when it has none.
int OctetCp1252(char32_t u);

// Case folding of a byte (A→a, É→é, Œ→œ…).
unsigned char Minuscule(unsigned char c);
unsigned char Majuscule(unsigned char c);
// Case and accents folded to the base letter (É→e, ç→c, œ→o).
unsigned char LettreDeBase(unsigned char c);
std::string EnMinuscules(std::string_view s);
std::string EnMajuscules(std::string_view s);

// "Sorted as text ignoring case": accents and case folded first, then case alone, then the
// raw bytes, so equal words under case folding stay next to each other.
int CompareTexte(std::string_view a, std::string_view b);
struct MoinsTexte {
    bool operator()(std::string_view a, std::string_view b) const { return CompareTexte(a, b) < 0; }
};
// Equality and prefix ignoring case (accents are kept: pâte is not pate).
bool EgalSansCasse(std::string_view a, std::string_view b);
bool CommenceParSansCasse(std::string_view texte, std::string_view debut);

// Leading and trailing spaces removed (spaces only, not tabs or line ends).
std::string SansEspaces(std::string_view s);
// The same without copying: a view into s.
std::string_view VueSansEspaces(std::string_view s);
std::string Remplace(std::string_view s, std::string_view quoi, std::string_view par);
// Pieces between separators; "a..b" gives "a", "", "b"; "" gives one empty piece.
std::vector<std::string> Decoupe(std::string_view s, std::string_view separateur);
std::string Joint(const std::vector<std::string>& pieces, std::string_view separateur);
bool Contient(std::string_view s, std::string_view quoi);
bool CommencePar(std::string_view s, std::string_view debut);
bool FinitPar(std::string_view s, std::string_view fin);

// The leading decimal number of a value, as stored values are read: spaces skipped, an
// optional sign, digits and one "." decimal point; anything else ends it; no number is 0.
double ValeurNombre(std::string_view s);
long ValeurEntiere(std::string_view s);
// A number on two digits with leading zeros ("07").
std::string DeuxChiffres(long n);

} // namespace voliane
