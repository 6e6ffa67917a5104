/*
 * Filters the base entries that can be cut into syllables, then runs the cutting of one word at a
 * time. NouveauMot takes a word from the prepared series and keeps it uncut beside its expected
 * text, so PrepareListe has to come first. Each click goes through CoupeOuJoint, which changes the
 * text and judges it, and Clique turns that verdict into scoring. The key filters let the keyboard
 * add or remove spaces but no letters.
 */
#include "exercises/segmente_en_syllabes.h"

#include <algorithm>
#include <vector>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "exercises/filtres_mots.h"

namespace voliane {

namespace {

constexpr char kEspaceInsecable = '\xA0';

bool EstEspace(char c) {
    return c == ' ' || c == kEspaceInsecable;
}

} // namespace

bool MotASegmenter(const std::string& entreeBase, int niveau, std::string_view son) {
    const std::string sso = LitCleTab("[SSO]", entreeBase);
    const std::string ssp = LitCleTab("[SSP]", entreeBase);
    const std::string sgp = LitCleTab("[SGP]", entreeBase);
    // A word in one piece has nothing to cut, and [SSO] and [SSP] must be cut into equally many
    // pieces.
    if (NombrePoints(sso) < 1 || NombrePoints(sso) != NombrePoints(ssp))
        return false;
    // A word written otherwise than its syllables could never be solved.
    if (NombrePoints(sgp) > 3 * niveau + 9 || !EcritParSesSyllabes(entreeBase))
        return false;
    if (niveau == 0 && !AdmisAuDebutant(entreeBase, son))
        return false;
    if (!SonsDansSyllabes(sgp, ssp))
        return false;
    return true;
}

std::string TexteAttendu(const std::string& entreeBase) {
    return Remplace(LitCleTab("[SSO]", entreeBase), ".", " ");
}

// The click falls between texte[p - 1] and texte[p]. On "bateau" with p = 2 the text becomes "ba
// teau" and marque is "a t".
ClicCoupe CoupeOuJoint(std::string texte, int p, std::string_view attendu) {
    ClicCoupe r;
    const int n = static_cast<int>(texte.size());
    if (p <= 0 || p > n) {
        r.texte = std::move(texte);
        return r;
    }
    const char avant = texte[static_cast<size_t>(p - 1)];
    const char apres = p < n ? texte[static_cast<size_t>(p)] : '\0';
    bool coupe = false;
    std::string marque;
    // After the last letter there is nothing to cut, only a space to take away.
    if (avant != kEspaceInsecable && apres != kEspaceInsecable) {
        // A space beside the caret is taken away before a cut is considered, so a click never puts
        // two spaces side by side.
        if (avant == ' ') {
            texte.erase(static_cast<size_t>(p - 1), 1);
        } else if (apres == ' ') {
            texte.erase(static_cast<size_t>(p), 1);
        } else if (p < n) {
            texte.insert(static_cast<size_t>(p), 1, ' ');
            coupe = true;
            marque = std::string(1, avant) + " " + apres;
        }
    }
    // The whole text is compared, so a join can solve the word, and so can a click at the end that
    // changes nothing once the typed spaces are right. The pair test looks for marque anywhere in
    // attendu, not at position p.
    if (texte == attendu)
        r.jugement = JugementCoupe::Resolu;
    else if (coupe && !Contient(attendu, marque))
        r.jugement = JugementCoupe::CoupeFausse;
    r.texte = std::move(texte);
    return r;
}

bool EspaceAdmis(std::string_view texte, int p) {
    const int n = static_cast<int>(texte.size());
    // A space before the first letter or after the last never cuts the word.
    if (p <= 0 || p >= n)
        return false;
    return !EstEspace(texte[static_cast<size_t>(p - 1)]) &&
           !EstEspace(texte[static_cast<size_t>(p)]);
}

bool RetourAdmis(std::string_view texte, int p) {
    // At the very start there is nothing to delete, so the key is harmless there; elsewhere only a
    // space may go, which keeps the letters in place.
    if (p <= 0)
        return true;
    return p <= static_cast<int>(texte.size()) && texte[static_cast<size_t>(p - 1)] == ' ';
}

bool SupprimeAdmis(std::string_view texte, int p) {
    return p >= 0 && p < static_cast<int>(texte.size()) && texte[static_cast<size_t>(p)] == ' ';
}

SegmenteEnSyllabes::SegmenteEnSyllabes(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("SegmenteEnSyllabes"), std::move(sources), std::move(parametres)) {}

void SegmenteEnSyllabes::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(
        sources_, [&](const std::string& e) { return MotASegmenter(e, L, parametres_.phoneme); });
    FinitSerie(serie_, 5 * L + 10);
}

std::string SegmenteEnSyllabes::NouveauMot() {
    DebuteItem();
    Alea().ReInitialise();
    const Tirage t = TireMot(serie_);
    entree_ = t.base;
    texte_ = MotDe(t.base);
    attendu_ = TexteAttendu(t.base);
    resolu_ = false;
    return entree_;
}

JugementCoupe SegmenteEnSyllabes::Clique(int p) {
    if (resolu_)
        return JugementCoupe::Rien;
    ClicCoupe r = CoupeOuJoint(texte_, p, attendu_);
    texte_ = std::move(r.texte);
    if (r.jugement == JugementCoupe::Resolu) {
        // The flag turns later clicks away before they can alter the solved text or be compared
        // with the emptied attendu_.
        resolu_ = true;
        attendu_.clear();
        Juste(entree_, 10);
        TermineItem();
    } else if (r.jugement == JugementCoupe::CoupeFausse) {
        Faux();
    }
    return r.jugement;
}

} // namespace voliane
