/*
 * Scrambles a text into hexadecimal digits and back. CrypteTexte puts random characters in front,
 * passes the whole through MasqueTexte and writes two digits per byte; DecrypteTexte undoes these
 * steps in reverse and drops the prefix. The prefix is not marked in the result: its length is
 * worked out again from the key, so both directions need the same key.
 */
#include "app/crypte.h"

#include "app/hasard.h"
#include "app/installation.h"
#include "app/texte.h"

namespace voliane {

namespace {

// 9 characters with one accented letter; 14 printable ones with one above 127.
constexpr std::string_view kMotsDePasseParDefaut = "Marelle\xE9"
                                                   "2";
constexpr std::string_view kConnexionParDefaut = "Cerf-volant\xA7"
                                                 "42";

int ValeurHexa(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

} // namespace

std::size_t LongueurPrefixe(std::string_view cle) {
    // A key of 9 characters gives a prefix of 3, one of 14 gives 5 (4.67 rounded).
    return static_cast<std::size_t>(ArrondiPair(static_cast<double>(cle.size()) / 3.0));
}

std::string MasqueTexte(std::string_view texte, std::string_view cle) {
    std::string resultat(texte.size(), '\0');
    std::size_t i = 0;
    for (std::size_t j = 1; j <= texte.size(); ++j) {
        const unsigned c = static_cast<unsigned char>(texte[j - 1]);
        unsigned d = 0;
        // With an empty key only the position mask is applied.
        if (!cle.empty()) {
            d = static_cast<unsigned char>(cle[i]);
            i = (i + 1) % cle.size();
        }
        // The mask runs 254, 253, ... 1 for positions 1 to 254, is 255 at position 255, then
        // starts again at 254. Combining by exclusive or makes a second pass with the same key
        // restore the text.
        const unsigned masque = 255 - static_cast<unsigned>(j % 255);
        resultat[j - 1] = static_cast<char>((c ^ masque ^ d) & 0xFF);
    }
    return resultat;
}

std::string CrypteTexte(std::string_view texte, std::string_view cle) {
    if (SansEspaces(texte).empty())
        return "";
    Alea().ReInitialise();
    std::string melange;
    const std::size_t p = LongueurPrefixe(cle);
    for (std::size_t k = 0; k < p; ++k)
        melange += static_cast<char>(ArrondiPair(32.0 + Alea().Suivant() * 91.0));
    // The prefix goes in before the mixing, so it also shifts the text's positions: after a prefix
    // of 3, the first real character is mixed as position 4.
    melange += texte;
    melange = MasqueTexte(melange, cle);
    static constexpr char kChiffres[] = "0123456789ABCDEF";
    std::string hexa;
    hexa.reserve(melange.size() * 2);
    for (unsigned char c : melange) {
        hexa += kChiffres[c >> 4];
        hexa += kChiffres[c & 0x0F];
    }
    return hexa;
}

std::string DecrypteTexte(std::string_view brouille, std::string_view cle) {
    std::string s = SansEspaces(brouille);
    while (FinitPar(s, CRLF))
        s.resize(s.size() - 2);
    if (s.empty())
        return "";
    std::string octets;
    for (std::size_t k = 0; k < s.size(); k += 2) {
        // A pair that is not hexadecimal reads as 0; a single last digit is read alone.
        const int fort = ValeurHexa(s[k]);
        // "1F" reads as 31, a lone final "7" as 7.
        int valeur = fort < 0 ? 0 : fort;
        if (k + 1 < s.size()) {
            const int faible = ValeurHexa(s[k + 1]);
            valeur = fort < 0 || faible < 0 ? 0 : fort * 16 + faible;
        }
        octets += static_cast<char>(valeur);
    }
    octets = MasqueTexte(octets, cle);
    const std::size_t p = LongueurPrefixe(cle);
    // A value too short to hold more than its prefix gives an empty text.
    return octets.size() > p ? octets.substr(p) : std::string();
}

std::string CleMotsDePasse(const std::filesystem::path& programme) {
    return ParametreInstallation(programme, kCleMotsDePasse, kMotsDePasseParDefaut);
}

std::string CleConnexion(const std::filesystem::path& programme) {
    return ParametreInstallation(programme, kCleConnexion, kConnexionParDefaut);
}

} // namespace voliane
