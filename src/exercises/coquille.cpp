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
    return std::string(t.size() < 3 ? 3 - t.size() : 0, '0') + t;
}

std::string ImagePalmier(int score) {
    const int chiffre = static_cast<int>(std::floor(score / 20.0 + 0.5));
    return "bilan" + std::to_string(chiffre) + ".gif";
}

int PasJauge(int hauteurJauge, int n) {
    if (n <= 0)
        return 0;
    return static_cast<int>(ArrondiPair(static_cast<double>(hauteurJauge - 120) / n));
}

std::string ChaineResultat(int niveau, int tailleSerie, int justes, int fausses) {
    if (justes + fausses == 0)
        return {};
    return "[N]" + std::to_string(niveau + 1) + "|[M]" + std::to_string(tailleSerie) + "|[J]" +
           std::to_string(justes) + "|[F]" + std::to_string(fausses);
}

int Fn_LongueurSegment(std::string_view texte, std::string_view cherche) {
    int resultat = 0;
    for (const std::string& segment : Decoupe(texte, ".")) {
        if (Contient(segment, cherche) && static_cast<int>(segment.size()) > resultat)
            resultat = static_cast<int>(segment.size());
    }
    return resultat;
}

std::string Fn_MelangeNumeros(int n, int p) {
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

ListeTriee ConstruitSerie(const SourcesMots& sources,
                          const std::function<bool(const std::string&)>& filtre) {
    ListeTriee serie;
    if (!sources.lecon || !sources.base)
        return serie;
    for (const std::string& entree : *sources.lecon) {
        if (!filtre(EntreeBase(*sources.base, entree)))
            continue;
        serie.Ajoute(sources.scoreMot ? sources.scoreMot(entree) : entree);
    }
    return serie;
}

void TronqueSerie(ListeTriee& serie, int m) {
    while (serie.Taille() > std::max(m, 0))
        serie.Retire(serie.Taille() - 1);
}

SerieExercice::SerieExercice(SourcesMots sources, ParametresExercice parametres,
                             std::string_view texteTitre, int nombrePalmiers)
    : palmiers(static_cast<size_t>(nombrePalmiers)),
      imagesPalmiers(static_cast<size_t>(nombrePalmiers)), sources_(std::move(sources)),
      parametres_(std::move(parametres)), titre_(TitreExercice(texteTitre, parametres_.nom)) {}

std::string SerieExercice::MessageSansRepli() const {
    return "Il n'y a pas suffisamment de mots pour realiser cet exercice.\r\n"
           "Choisissez-en un autre ou essayez un autre niveau.";
}

bool SerieExercice::ChoisitNiveau(int k) {
    niveau = k;
    if (!AvecRepli()) {
        PrepareListe();
        if (dernierItem < 0) {
            Signale(MessageSansRepli(), "voliane", Icone::Avertissement);
            return false;
        }
        titre_ = TitreAvecNiveau(titre_, k);
        return true;
    }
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
        titre_ = TitreAvecNiveau(titre_, k);
        return true;
    }
    Signale("Il n'y a pas suffisamment de mots pour realiser cet exercice.\r\n"
            "Choisissez-en un autre.",
            "voliane", Icone::Avertissement);
    return false;
}

void SerieExercice::PrepareScore() {
    for (size_t i = 0; i < palmiers.size(); ++i) {
        palmiers[i].clear();
        imagesPalmiers[i] = static_cast<int>(i) < PalmiersDeSerie() ? kPalmierVide : "";
    }
    if (PalmiersVisibles()) {
        pas = PasPalmiers();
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
    if (pasNote > 0) {
        hauteurCurseur += pasNote;
        JoueSon(LesDossiers().ressources / "b_reussi.mp3", true);
    } else {
        JoueSon(LesDossiers().ressources / "b_echec.mp3", true);
    }
}

bool SerieExercice::TermineItem() {
    ++item;
    if (item > dernierItem) {
        serieFinie = true;
        JoueSon(LesDossiers().ressources / "b_chimes.mp3", true);
    }
    return serieFinie;
}

} // namespace voliane
