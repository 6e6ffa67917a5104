/*
 * Reads and writes values in tagged text, where a value runs from the end of its key to the next
 * CR LF. The record and file readers both reduce to LitCle, after turning their input into CR LF
 * lines. EcritCle only builds a new string, so a change reaches the disk when the caller hands the
 * result to SauveTexte.
 */
#include "app/script.h"

#include "app/fichiers.h"
#include "app/messages.h"
#include "app/texte.h"

namespace voliane {

namespace {

void verifieCle(std::string_view cle) {
    if (!CommencePar(cle, "[") || !FinitPar(cle, "]")) {
        // Only warns: the lookup goes on with the key as given. The literals are split after \xE9
        // because a hex escape would swallow a following "a" or "b" as another digit.
        Signale("Attention : Erreur dans la Cl\xE9 " + std::string(cle) +
                    "\r\nLe programme va n\xE9"
                    "anmoins continuer.",
                "D\xE9"
                "bogage programme.",
                Icone::Avertissement);
    }
}

} // namespace

std::string LitCle(std::string_view cle, std::string_view texte) {
    verifieCle(cle);
    if (cle.empty())
        return {};
    size_t p = texte.find(cle);
    if (p == std::string_view::npos)
        return {};
    size_t debut = p + cle.size();
    size_t fin = texte.find(CRLF, debut);
    // A text without a final CR LF ends the last value at its end.
    std::string_view v = texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
    return SansEspaces(v);
}

// Tabs become line ends so that LitCle stops at the end of a field: "[A]1\t[B]2" gives "1" for
// [A].
std::string LitCleTab(std::string_view cle, std::string_view enregistrement) {
    return LitCle(cle, Remplace(enregistrement, "\t", CRLF));
}

std::string LitCleFichier(std::string_view cle, const std::filesystem::path& fichier) {
    return LitCle(cle, ChargeTexte(fichier));
}

std::string EcritCle(std::string_view cle, std::string_view texte, std::string_view valeur) {
    std::string t(texte);
    if (!FinitPar(t, CRLF))
        t += CRLF;
    // An empty key would match at position 0 and overwrite the first line, so it is sent to the
    // append branch.
    size_t p = cle.empty() ? std::string::npos : t.find(cle);
    if (p == std::string::npos) {
        t.append(cle);
        t.append(valeur);
        t += CRLF;
        return t;
    }
    size_t debut = p + cle.size();
    // Finds an end even on the last line, thanks to the CR LF added above, for a key without line
    // breaks.
    size_t fin = t.find(CRLF, debut);
    return t.substr(0, debut) + std::string(valeur) + t.substr(fin);
}

std::string ChargeTexte(const std::filesystem::path& fichier) {
    std::string brut;
    if (!LitFichier(fichier, brut))
        return {};
    // Lines end with CR LF, LF or a lone CR; each comes back followed by CR LF.
    std::string r;
    r.reserve(brut.size() + 2);
    size_t i = 0;
    const size_t n = brut.size();
    while (i < n) {
        size_t j = brut.find_first_of("\r\n", i);
        if (j == std::string::npos) {
            r.append(brut, i, n - i);
            r += CRLF;
            break;
        }
        r.append(brut, i, j - i);
        r += CRLF;
        // CR LF counts as one break; taken separately, the LF would add a blank line.
        if (brut[j] == '\r' && j + 1 < n && brut[j + 1] == '\n') {
            i = j + 2;
        } else {
            i = j + 1;
        }
    }
    return r;
}

bool SauveTexte(const std::filesystem::path& fichier, std::string_view texte) {
    std::string contenu(texte);
    contenu += CRLF;
    return EcritFichierAtomique(fichier, contenu);
}

// Characters are dropped, not escaped, so reading cannot bring them back: "a[b]|c" is stored as
// "abc".
std::string ValeurSure(std::string_view valeur) {
    std::string r;
    r.reserve(valeur.size());
    for (char c : valeur) {
        if (c == '[' || c == ']' || c == '|' || c == '\t' || c == '\r' || c == '\n')
            continue;
        r += c;
    }
    return r;
}

} // namespace voliane
