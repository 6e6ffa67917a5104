/*
 * Keeps the level, the score and the progress of a series for the screens derived from
 * SerieExercice. ChoisitNiveau calls the screen's PrepareListe, which sets dernierItem through
 * FinitSerie or FixeSerie; −1 there means too few words. Each item then goes through DebuteItem,
 * its answers and TermineItem, while item tells which palm tree the answers change. The free
 * functions format titles, tags and results and build the word list.
 */
#include "exercises/coquille.h"

#include <algorithm>
#include <cmath>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/son.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"

namespace voliane {

ParametresExercice LitParametresExercice(std::string_view bloc) {
    ParametresExercice p;
    p.tscore = LitCle("[TSCORE]", bloc);
    p.niveaux = LitCle("[NIVEAUX]", bloc);
    p.nom = LitCle("[NOM]", bloc);
    p.phoneme = LitCle("[PHONEME]", bloc);
    p.mode = LitCle("[MODE]", bloc);
    p.graphemes = LitCle("[GRAPHEMES]", bloc);
    p.graphies = LitCle("[GRAPHIES]", bloc);
    return p;
}

std::array<bool, 3> ActiveNiveaux(std::string_view niveaux) {
    std::array<bool, 3> actifs{true, true, true};
    for (size_t i = 0; i < niveaux.size() && i < 3; ++i)
        actifs[i] = niveaux[i] != 'X';
    return actifs;
}

std::string TitreExercice(std::string_view texte, std::string_view nom) {
    return "Voliane - " + std::string(texte) + " - (" + std::string(nom) + ")";
}

// Removes the closing parenthesis and puts it back after the level: "Voliane - T - (N)" with
// button 1 becomes "Voliane - T - (N - Niveau 2)".
std::string TitreAvecNiveau(std::string_view titre, int niveauClique) {
    std::string t(titre);
    if (!t.empty())
        t.pop_back();
    return t + " - Niveau " + std::to_string(niveauClique + 1) + ")";
}

int ScoreApresPas(std::string_view tag, int pas) {
    const long score = ValeurEntiere(tag) + pas;
    return static_cast<int>(std::clamp<long>(score, 0, 100));
}

std::string TagPalmier(int score) {
    std::string t = std::to_string(score);
    // 5 becomes "005". The size test keeps the unsigned subtraction from wrapping when the number
    // is longer than three digits.
    return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
}

std::string ImagePalmier(int score) {
    // Rounds a twentieth of the score to the nearest whole, halves upwards: 49 gives bilan2.gif,
    // 50 gives bilan3.gif, and 100 gives bilan5.gif.
    const int chiffre = static_cast<int>(std::floor(score / 20.0 + 0.5));
    return "bilan" + std::to_string(chiffre) + ".gif";
}

int PasJauge(int hauteurJauge, int n) {
    if (n <= 0)
        return 0;
    // For a height of 5355 and 5 answers the step is 5235 / 5 = 1047. The test above avoids a
    // division by zero.
    return static_cast<int>(ArrondiPair(static_cast<double>(hauteurJauge - 120) / n));
}

std::string ChaineResultat(int niveau, int tailleSerie, int justes, int fausses) {
    if (justes + fausses == 0)
        return {};
    return "[N]" + std::to_string(niveau + 1) + "|[M]" + std::to_string(tailleSerie) + "|[J]" +
           std::to_string(justes) + "|[F]" + std::to_string(fausses);
}

// Length of the longest dot-separated segment holding the text searched for, 0 when none does:
// "ba.tro" with "o" gives 3.
int Fn_LongueurSegment(std::string_view texte, std::string_view cherche) {
    int resultat = 0;
    for (const std::string& segment : Decoupe(texte, ".")) {
        if (Contient(segment, cherche) && static_cast<int>(segment.size()) > resultat)
            resultat = static_cast<int>(segment.size());
    }
    return resultat;
}

std::string Fn_MelangeNumeros(int n, int p) {
    // When p lies within 1 to n it is left out and the range grows by one, so n numbers still come
    // out: n = 4 and p = 2 shuffle 1, 3, 4 and 5. With p = 0 nothing is left out.
    if (p != 0 && n >= p)
        ++n;
    std::vector<std::string> cases;
    for (int i = 1; i <= n; ++i) {
        if (i != p)
            cases.push_back(DeuxChiffres(i));
    }
    // Partners are drawn among the first half of the slots, as the drawing has always done.
    for (size_t i = 0; i < cases.size(); ++i) {
        const size_t j = static_cast<size_t>(std::floor(Alea().Suivant() * n / 2));
        if (j < cases.size())
            std::swap(cases[i], cases[j]);
    }
    return Joint(cases, "");
}

int Fn_IndexDansBase(const ListeTriee& base, std::string_view entree) {
    return IndexMot(base, MotDeEntree(entree));
}

std::string EntreeBase(const ListeTriee& base, std::string_view entree) {
    return EntreeMot(base, MotDeEntree(entree));
}

std::filesystem::path Fn_FichierImageMot(std::string_view entreeBase) {
    return FichierImageMot(entreeBase);
}

std::filesystem::path Fn_FichierSonMot(std::string_view entreeBase) {
    return FichierSonMot(entreeBase);
}

// Without a lesson or a base list the series is empty, which FinitSerie then reports as too few
// words. A word missing from the base reaches the filter as an empty entry, so filters must cope
// with one.
ListeTriee ConstruitSerie(const SourcesMots& sources,
                          const std::function<bool(const std::string&)>& filtre) {
    ListeTriee serie;
    if (!sources.lecon || !sources.base)
        return serie;
    for (const std::string& entree : *sources.lecon) {
        if (!filtre(EntreeBase(*sources.base, entree)))
            continue;
        // The score in front of the word makes the sorted order the practice order, which
        // TronqueSerie relies on when it cuts from the end.
        serie.Ajoute(sources.scoreMot ? sources.scoreMot(entree) : entree);
    }
    return serie;
}

bool MotCourt(const std::string& entreeBase, int longueurMax, bool sansMuet) {
    // The word ends at the first tab; without a tab the minimum turns "not found" into the whole
    // length.
    const size_t n = std::min(entreeBase.find('\t'), entreeBase.size());
    if (n == 0 || static_cast<int>(n) > longueurMax)
        return false;
    return !sansMuet || !Contient(LitCleTab("[SGP]", entreeBase), "#");
}

void TronqueSerie(ListeTriee& serie, int m) {
    // A negative limit counts as 0; otherwise the loop would go on removing from an empty list.
    while (serie.Taille() > std::max(m, 0))
        serie.Retire(serie.Taille() - 1);
}

// The row is held by reference and must outlive the series. The title reads parametres_, already
// initialised, because the parameter has been moved from.
SerieExercice::SerieExercice(const FicheExercice& fiche, SourcesMots sources,
                             ParametresExercice parametres)
    : palmiers(static_cast<size_t>(fiche.palmiers)),
      imagesPalmiers(static_cast<size_t>(fiche.palmiers)), fiche_(fiche),
      sources_(std::move(sources)), parametres_(std::move(parametres)),
      titre_(TitreExercice(TitreDeFiche(fiche, parametres_.mode), parametres_.nom)) {}

namespace {

const char* const kTropPeuDeMots = "Il n'y a pas suffisamment de mots pour r\xE9"
                                   "aliser cet exercice.\r\n";

} // namespace

bool SerieExercice::ChoisitNiveau(int k) {
    niveau = k;
    if (!fiche_.avecRepli) {
        PrepareListe();
        if (dernierItem < 0) {
            Signale(std::string(kTropPeuDeMots) +
                        "Choisissez-en un autre ou essayez un autre niveau.",
                    "Voliane", Icone::Avertissement);
            return false;
        }
        titre_ = TitreAvecNiveau(titre_, k);
        return true;
    }
    // With fallback, each level is tried once, starting with the one clicked. For k = 1 the text
    // goes from "012" to "02", then "2", then empty: levels 1, 0 and 2 are tried in turn, and the
    // message comes only if all fail.
    std::string restants = "012";
    while (!restants.empty()) {
        const size_t p = restants.find(static_cast<char>('0' + niveau));
        if (p != std::string::npos)
            restants.erase(p, 1);
        PrepareListe();
        if (dernierItem < 0) {
            niveau = restants.empty() ? 0 : restants[0] - '0';
            continue;
        }
        // The title shows the level clicked, even when niveau has fallen back to another.
        titre_ = TitreAvecNiveau(titre_, k);
        return true;
    }
    Signale(std::string(kTropPeuDeMots) + "Choisissez-en un autre.", "Voliane",
            Icone::Avertissement);
    return false;
}

// Really prepares the level, replacing niveau and, if playable, the score state, so it must not be
// called on a series in play. dernierItem is tested because tailleSerie keeps its old value when
// words are lacking.
int SerieExercice::MotsDuNiveau(int k) {
    niveau = k;
    PrepareListe();
    return dernierItem < 0 ? -1 : tailleSerie;
}

bool SerieExercice::FinitSerie(ListeTriee& serie, int maximum, int minimum) {
    TronqueSerie(serie, maximum);
    // Even with a minimum of 0, an empty series is not playable.
    if (serie.Taille() < std::max(minimum, 1)) {
        dernierItem = -1;
        return false;
    }
    FixeSerie(serie.Taille(), serie.Taille());
    return true;
}

void SerieExercice::FixeSerie(int nombreItems, int taille) {
    // Set before PrepareScore, which by default derives the number of palm trees and the gauge
    // step from it.
    dernierItem = nombreItems - 1;
    if (dernierItem < 0)
        return;
    tailleSerie = taille;
    PrepareScore();
}

SerieExercice::Tirage SerieExercice::TireMot(ListeTriee& liste) {
    Tirage t;
    if (liste.EstVide())
        return t;
    const int a = Alea().Tirage(liste.Taille());
    t.entree = liste[a];
    // Removal keeps an entry from being drawn twice; it has been copied first.
    liste.Retire(a);
    t.base = EntreeDeBase(t.entree);
    t.mot = MotDeEntree(t.entree);
    return t;
}

std::string SerieExercice::EntreeDeBase(std::string_view entree) const {
    return sources_.base ? EntreeBase(*sources_.base, entree) : std::string();
}

std::string SerieExercice::MotDe(std::string_view entreeBase) {
    return std::string(entreeBase.substr(0, entreeBase.find('\t')));
}

void SerieExercice::DebuteItem() {
    if (item >= 0 && item < static_cast<int>(palmiers.size()))
        palmiers[static_cast<size_t>(item)] = "100";
}

void SerieExercice::Credite(const std::string& entreeBase, int points) {
    if (sources_.crediteMot && !entreeBase.empty() && points > 0)
        sources_.crediteMot(entreeBase, points);
}

void SerieExercice::Juste(const std::string& entreeBase, int points) {
    Credite(entreeBase, points);
    // Uses item, so a screen must call this before TermineItem moves on.
    NoteReponse(item, pas);
    ++justes;
}

void SerieExercice::Faux() {
    // The row's penalty must not be positive: NoteReponse tells right from wrong by the sign of
    // the step.
    NoteReponse(item, fiche_.penalite);
    ++fausses;
}

void SerieExercice::PrepareScore() {
    for (size_t i = 0; i < palmiers.size(); ++i) {
        palmiers[i].clear();
        imagesPalmiers[i] = static_cast<int>(i) < PalmiersDeSerie() ? kPalmierVide : "";
    }
    // With palm trees the step is fixed by the row; otherwise it is computed so that a perfect
    // series fills the gauge.
    if (PalmiersVisibles()) {
        pas = fiche_.pasPalmier;
        return;
    }
    hauteurCurseur = 0;
    if (dernierItem >= 0)
        pas = PasJauge(kHauteurJauge, ReponsesParfaites());
}

void SerieExercice::NoteReponse(int palmier, int pasNote) {
    if (palmier >= 0 && palmier < static_cast<int>(palmiers.size())) {
        const int score = ScoreApresPas(palmiers[static_cast<size_t>(palmier)], pasNote);
        palmiers[static_cast<size_t>(palmier)] = TagPalmier(score);
        imagesPalmiers[static_cast<size_t>(palmier)] = ImagePalmier(score);
    }
    // The gauge only rises: a wrong answer lowers the palm tree's score but leaves hauteurCurseur
    // alone.
    if (pasNote > 0) {
        hauteurCurseur += pasNote;
        JoueSon(LesDossiers().ressources / "b_reussi.mp3", true);
    } else {
        JoueSon(LesDossiers().ressources / "b_echec.mp3", true);
    }
}

bool SerieExercice::TermineItem() {
    ++item;
    // serieFinie keeps the end sound from playing again if this is called after the end.
    if (item > dernierItem && !serieFinie) {
        serieFinie = true;
        JoueSon(ResoutChemin(LesDossiers().ressources / fiche_.fin.son), !fiche_.fin.attend);
    }
    return serieFinie;
}

} // namespace voliane
