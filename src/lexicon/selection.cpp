#include "lexicon/selection.h"

#include <unordered_set>
#include <vector>

#include "app/texte.h"

namespace voliane {

namespace {

// Calls f(segment) for every "."-separated segment until f returns false.
template <class F> void pourChaqueSegment(std::string_view s, F&& f) {
    size_t debut = 0;
    while (true) {
        size_t p = s.find('.', debut);
        if (!f(s.substr(debut, p == std::string_view::npos ? p : p - debut)))
            return;
        if (p == std::string_view::npos)
            return;
        debut = p + 1;
    }
}

std::vector<std::string_view> segments(std::string_view s) {
    std::vector<std::string_view> r;
    pourChaqueSegment(s, [&](std::string_view seg) {
        r.push_back(seg);
        return true;
    });
    return r;
}

// The rank as two digits: a damaged or missing [RANG] must not shift the word out of the
// fourth character where every reader looks for it.
std::string rangDeuxChiffres(std::string_view rang) {
    if (rang.size() == 2 && rang[0] >= '0' && rang[0] <= '9' && rang[1] >= '0' && rang[1] <= '9')
        return std::string(rang);
    long v = ValeurEntiere(rang);
    return DeuxChiffres(v < 0 ? 0 : (v > 99 ? 99 : v));
}

// Collects the new entries and adds them in one sort when done, so a selection over a
// large base stays linear in the number of words it keeps.
class Ajouts {
  public:
    explicit Ajouts(ListeTriee& liste) : liste_(liste) {
        for (const std::string& e : liste)
            vus_.insert(EnMinuscules(e));
    }
    ~Ajouts() { liste_.AjouteTous(std::move(nouveaux_)); }
    Ajouts(const Ajouts&) = delete;
    Ajouts& operator=(const Ajouts&) = delete;

    void ajoute(std::string_view entree, bool essai) {
        std::string_view mot = ChampMot(entree, "[MOT]");
        if (mot.empty())
            return;
        std::string e = rangDeuxChiffres(ChampMot(entree, "[RANG]"));
        e += ' ';
        e += mot;
        if (essai) {
            e += " - (";
            e += ChampMot(entree, "[SSP]");
            e += ") (";
            e += ChampMot(entree, "[SGP]");
            e += ')';
        }
        if (vus_.insert(EnMinuscules(e)).second)
            nouveaux_.push_back(std::move(e));
    }

  private:
    ListeTriee& liste_;
    std::unordered_set<std::string> vus_;
    std::vector<std::string> nouveaux_;
};

} // namespace

ListeTriee& LaListeMotsLecon() {
    static ListeTriee liste;
    return liste;
}

std::string PlacesPhoneme(std::string_view ssp, std::string_view phoneme) {
    std::string masque = "000";
    pourChaqueSegment(ssp, [&](std::string_view s) {
        size_t p = s.find(phoneme);
        if (p == std::string_view::npos)
            return true;
        if (p == 0)
            masque[0] = '1';
        else if (p + phoneme.size() < s.size())
            masque[1] = '1';
        else
            masque[2] = '1';
        return true;
    });
    return masque;
}

void ChoisitMotsPhoneme(ListeTriee& liste, std::string_view phoneme, std::string_view graphemes,
                        std::string_view position, bool essai, const ListeTriee& base) {
    const std::vector<std::string_view> permis = segments(graphemes);
    auto permisGrapheme = [&](std::string_view g) {
        for (std::string_view x : permis)
            if (x == g)
                return true;
        return false;
    };
    Ajouts ajouts(liste);
    for (const std::string& entree : base) {
        std::string_view sgp = ChampMot(entree, "[SGP]");
        if (sgp.find(phoneme) == std::string_view::npos)
            continue;
        // The grapheme written for the phoneme must be one the lesson studies.
        const std::vector<std::string_view> sgo = segments(ChampMot(entree, "[SGO]"));
        bool trouve = false;
        size_t j = 0;
        pourChaqueSegment(sgp, [&](std::string_view seg) {
            if (seg == phoneme && permisGrapheme(j < sgo.size() ? sgo[j] : std::string_view()))
                trouve = true;
            ++j;
            return !trouve;
        });
        if (!trouve)
            continue;
        const std::string places = PlacesPhoneme(ChampMot(entree, "[SSP]"), phoneme);
        bool permise = true;
        for (size_t i = 0; i < 3; ++i) {
            if (places[i] == '1' && !(i < position.size() && position[i] == '1'))
                permise = false;
        }
        if (permise)
            ajouts.ajoute(entree, essai);
    }
}

void ChoisitMotsGraphie(ListeTriee& liste, std::string_view critere, const ListeTriee& base) {
    const size_t barre = critere.find('/');
    const std::string_view graphie = critere.substr(0, barre);
    const std::string_view phoneme =
        barre == std::string_view::npos ? "Aucun" : critere.substr(barre + 1);
    const bool sansPhoneme = phoneme == "Aucun";
    const std::string sansPoints = Remplace(graphie, ".", "");
    const std::string_view code = VueSansEspaces(phoneme.substr(0, 2));
    Ajouts ajouts(liste);
    for (const std::string& entree : base) {
        std::string_view sgo = ChampMot(entree, "[SGO]");
        if (sgo.find(graphie) == std::string_view::npos)
            continue;
        if (sansPhoneme) {
            ajouts.ajoute(entree, false);
            continue;
        }
        const std::vector<std::string_view> o = segments(sgo);
        const std::vector<std::string_view> p = segments(ChampMot(entree, "[SGP]"));
        if (o.size() != p.size())
            continue;
        for (size_t j = 0; j < o.size(); ++j) {
            if (o[j].find(sansPoints) != std::string_view::npos &&
                p[j].find(code) != std::string_view::npos) {
                ajouts.ajoute(entree, false);
                break;
            }
        }
    }
}

void ChoisitMotsChaine(ListeTriee& liste, std::string_view critere, const ListeTriee& base) {
    const size_t barre = critere.find('/');
    const std::string_view chaine = critere.substr(0, barre);
    std::vector<std::string_view> exclusions;
    // Nothing after the "/" excludes nothing; an empty piece between dots excludes all.
    if (barre != std::string_view::npos && barre + 1 < critere.size())
        exclusions = segments(critere.substr(barre + 1));
    Ajouts ajouts(liste);
    for (const std::string& entree : base) {
        std::string_view mot = ChampMot(entree, "[MOT]");
        if (mot.find(chaine) == std::string_view::npos)
            continue;
        bool exclu = false;
        for (std::string_view x : exclusions) {
            if (mot.find(x) != std::string_view::npos) {
                exclu = true;
                break;
            }
        }
        if (!exclu)
            ajouts.ajoute(entree, false);
    }
}

void RetireExclus(ListeTriee& liste, std::string_view exclus) {
    for (const std::string& mot : Decoupe(exclus, " ")) {
        if (mot.empty())
            continue;
        for (int i = 0; i < liste.Taille(); ++i) {
            if (MotApresDernierEspace(liste[i]) == mot) {
                liste.Retire(i);
                break;
            }
        }
    }
}

std::string MotDeEntree(std::string_view entree) {
    return entree.size() > 3 ? std::string(entree.substr(3)) : std::string();
}

std::string MotApresDernierEspace(std::string_view entree) {
    size_t p = entree.rfind(' ');
    return std::string(p == std::string_view::npos ? entree : entree.substr(p + 1));
}

} // namespace voliane
