/*
 * Picks words out of the word base by phoneme, by spelling or by letter string, and writes them as
 * ranked entries into a sorted list. A selection scans the base once per criterion, hands the
 * matching entries to a collector that drops those already known, and the collector fills the list
 * when it goes out of scope. Until then the list does not show the new words. The last functions
 * work on finished lists: they take excluded words out and read the word back from an entry.
 */
#include "lexicon/selection.h"

#include <set>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "app/texte.h"

namespace voliane {

namespace {

// Calls f(segment) for every "."-separated segment until f returns false.
template <class F> void pourChaqueSegment(std::string_view s, F&& f) {
    // An empty text still gives one empty segment, and "a..b" gives "a", "" and "b", so a
    // segment's position stays in step between two texts cut alike.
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

// The segments are views into s, whose characters must outlive the result.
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
    // "07" passes as it is, "7" becomes "07" and "123" is held at "99".
    if (rang.size() == 2 && rang[0] >= '0' && rang[0] <= '9' && rang[1] >= '0' && rang[1] <= '9')
        return std::string(rang);
    long v = ValeurEntiere(rang);
    return DeuxChiffres(v < 0 ? 0 : (v > 99 ? 99 : v));
}

// Collects the new entries and adds them in one sort when done, so a selection over a
// large base stays linear in the number of words it keeps.
class Ajouts {
  public:
    // Existing entries are put in lower case as the comparison key, rank included, so the same
    // word under another rank counts as a new entry.
    explicit Ajouts(ListeTriee& liste) : liste_(liste) {
        for (const std::string& e : liste)
            vus_.insert(EnMinuscules(e));
    }
    // The list receives the new words here, so it must outlive this object, and a caller sees them
    // once the object is gone.
    ~Ajouts() { liste_.AjouteTous(std::move(nouveaux_)); }
    Ajouts(const Ajouts&) = delete;
    Ajouts& operator=(const Ajouts&) = delete;

    // ouverture: "" for a lesson entry, else what comes between the word and "(" [SSP].
    void ajoute(std::string_view entree, std::string_view ouverture = {}) {
        // A trial entry looks like "07 chat - (Sa) (S.a.#)", a lesson entry like "07 chat".
        std::string_view mot = ChampMot(entree, "[MOT]");
        if (mot.empty())
            return;
        std::string e = rangDeuxChiffres(ChampMot(entree, "[RANG]"));
        e += ' ';
        e += mot;
        if (!ouverture.empty()) {
            e += ouverture;
            e += ChampMot(entree, "[SSP]");
            e += ") (";
            e += ChampMot(entree, "[SGP]");
            e += ')';
        }
        // The key is inserted before the text is moved away; a false result means that the list or
        // an earlier call already holds it.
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

// Looks at the first occurrence in each syllable and merges the results. For "pa.paR" and "a", the
// first syllable ends with it and the second has it in the middle, which gives "011".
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
    // The set holds views into graphemes, which stays alive for the whole call.
    const std::vector<std::string_view> liste_permis = segments(graphemes);
    const std::unordered_set<std::string_view> permis(liste_permis.begin(), liste_permis.end());
    auto permisGrapheme = [&](std::string_view g) { return permis.count(g) > 0; };
    Ajouts ajouts(liste);
    for (const std::string& entree : base) {
        // A quick search of the whole text skips most of the work; the loop below then wants a
        // segment equal to the phoneme, not one that just contains it.
        std::string_view sgp = ChampMot(entree, "[SGP]");
        if (sgp.find(phoneme) == std::string_view::npos)
            continue;
        // The grapheme written for the phoneme must be one the lesson studies.
        const std::vector<std::string_view> sgo = segments(ChampMot(entree, "[SGO]"));
        bool trouve = false;
        size_t j = 0;
        // Position j links a phoneme to its spelling. When [SGO] has fewer pieces, the missing one
        // reads as empty, and that passes only if the lesson's list has an empty piece.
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
        // One place outside the mask rejects the word: places "011" pass with "011" or "111" but
        // not with "010". A mask shorter than three characters refuses the places it lacks, and a
        // word whose places are "000" passes.
        for (size_t i = 0; i < 3; ++i) {
            if (places[i] == '1' && !(i < position.size() && position[i] == '1'))
                permise = false;
        }
        if (permise)
            ajouts.ajoute(entree, essai ? " - (" : "");
    }
}

namespace {

// Reads a criterion such as "ou/u": the spelling, then the sound. Without "/" or with "Aucun"
// after it, finding the spelling in [SGO] is enough. Otherwise one grapheme must contain the
// spelling while the phoneme at the same position contains the code.
void graphie(Ajouts& ajouts, std::string_view critere, const ListeTriee& base,
             std::string_view ouverture = {}) {
    const size_t barre = critere.find('/');
    const std::string_view graphie = critere.substr(0, barre);
    const std::string_view phoneme =
        barre == std::string_view::npos ? "Aucun" : critere.substr(barre + 1);
    const bool sansPhoneme = phoneme == "Aucun";
    // Dots in the criterion count in the search of the whole [SGO], where they mark grapheme
    // borders, but a single grapheme has none, so they are dropped for the comparison piece by
    // piece.
    const std::string sansPoints = Remplace(graphie, ".", "");
    // The sound is cut to two characters and trimmed. With nothing after the "/", the code is
    // empty and is found in any phoneme.
    const std::string_view code = VueSansEspaces(phoneme.substr(0, 2));
    for (const std::string& entree : base) {
        std::string_view sgo = ChampMot(entree, "[SGO]");
        if (sgo.find(graphie) == std::string_view::npos)
            continue;
        if (sansPhoneme) {
            ajouts.ajoute(entree, ouverture);
            continue;
        }
        const std::vector<std::string_view> o = segments(sgo);
        const std::vector<std::string_view> p = segments(ChampMot(entree, "[SGP]"));
        // Graphemes and phonemes are compared at the same index, so a word whose two lists differ
        // in length is passed over.
        if (o.size() != p.size())
            continue;
        for (size_t j = 0; j < o.size(); ++j) {
            if (o[j].find(sansPoints) != std::string_view::npos &&
                p[j].find(code) != std::string_view::npos) {
                ajouts.ajoute(entree, ouverture);
                break;
            }
        }
    }
}

// Whether the word holds one of the exclusions. A long list is looked up through a set of
// the word's own substrings, so its cost does not grow with the list.
class Exclusions {
  public:
    // Keeps views into texte, which must outlive the object.
    explicit Exclusions(std::string_view texte) {
        liste_ = segments(texte);
        for (std::string_view x : liste_) {
            if (x.empty())
                tout_ = true;
            ensemble_.insert(x);
            longueurs_.insert(x.size());
        }
    }
    bool excluent(std::string_view mot) const {
        if (tout_)
            return true;
        // Up to 16 exclusions are searched one by one. Beyond that, the word's substrings of the
        // recorded lengths are looked up: with lengths 2 and 3, a word of 6 letters takes at most
        // 5 + 4 lookups, however long the list.
        if (liste_.size() <= 16) {
            for (std::string_view x : liste_)
                if (mot.find(x) != std::string_view::npos)
                    return true;
            return false;
        }
        for (size_t l : longueurs_)
            for (size_t i = 0; i + l <= mot.size(); ++i)
                if (ensemble_.count(mot.substr(i, l)))
                    return true;
        return false;
    }

  private:
    std::vector<std::string_view> liste_;
    std::unordered_set<std::string_view> ensemble_;
    std::set<size_t> longueurs_;
    bool tout_ = false;
};

// "ch/che.cho" keeps the words that contain "ch" but neither "che" nor "cho"; the search minds
// upper and lower case.
void chaine(Ajouts& ajouts, std::string_view critere, const ListeTriee& base) {
    const size_t barre = critere.find('/');
    const std::string_view chaine = critere.substr(0, barre);
    // Nothing after the "/" excludes nothing; an empty piece between dots excludes all.
    const Exclusions exclusions(barre != std::string_view::npos && barre + 1 < critere.size()
                                    ? critere.substr(barre + 1)
                                    : std::string_view());
    // Tested before the exclusions are asked, because an empty text gives them one empty piece,
    // which would exclude every word.
    const bool sansExclusion = barre == std::string_view::npos || barre + 1 >= critere.size();
    for (const std::string& entree : base) {
        std::string_view mot = ChampMot(entree, "[MOT]");
        if (mot.find(chaine) == std::string_view::npos)
            continue;
        if (sansExclusion || !exclusions.excluent(mot))
            ajouts.ajoute(entree);
    }
}

// Each criterion once: the same criterion again selects nothing new.
template <class F>
void chaqueCritere(ListeTriee& liste, const std::vector<std::string>& criteres,
                   const ListeTriee& base, F&& choisit) {
    // One collector serves the whole lesson, so the list is read once at the start and filled once
    // at the end.
    Ajouts ajouts(liste);
    std::unordered_set<std::string_view> vus;
    for (const std::string& c : criteres)
        if (vus.insert(c).second)
            choisit(ajouts, c, base);
}

} // namespace

void ChoisitMotsGraphie(ListeTriee& liste, std::string_view critere, const ListeTriee& base) {
    Ajouts ajouts(liste);
    graphie(ajouts, critere, base);
}

void EssaieMotsGraphie(ListeTriee& liste, std::string_view critere, const ListeTriee& base) {
    Ajouts ajouts(liste);
    graphie(ajouts, critere, base, " (");
}

void ChoisitMotsGraphies(ListeTriee& liste, const std::vector<std::string>& criteres,
                         const ListeTriee& base) {
    // The lambda is needed because graphie, passed as a function, would lose its default last
    // argument and could not be called with three.
    chaqueCritere(liste, criteres, base,
                  [](Ajouts& a, std::string_view c, const ListeTriee& b) { graphie(a, c, b); });
}

void ChoisitMotsChaines(ListeTriee& liste, const std::vector<std::string>& criteres,
                        const ListeTriee& base) {
    chaqueCritere(liste, criteres, base, chaine);
}

void ChoisitMotsChaine(ListeTriee& liste, std::string_view critere, const ListeTriee& base) {
    Ajouts ajouts(liste);
    chaine(ajouts, critere, base);
}

void RetireExclus(ListeTriee& liste, std::string_view exclus) {
    // How many entries each word still takes out: a word given twice removes two.
    std::unordered_map<std::string, int> aRetirer;
    for (std::string& mot : Decoupe(exclus, " "))
        if (!mot.empty())
            ++aRetirer[std::move(mot)];
    if (aRetirer.empty())
        return;
    std::vector<std::string> gardees;
    gardees.reserve(static_cast<size_t>(liste.Taille()));
    bool retire = false;
    for (const std::string& e : liste) {
        // Entries are taken in list order until a word's count is used up, so later entries of the
        // same word stay.
        auto it = aRetirer.find(MotApresDernierEspace(e));
        if (it != aRetirer.end() && it->second > 0) {
            --it->second;
            retire = true;
            continue;
        }
        gardees.push_back(e);
    }
    if (!retire)
        return;
    // Still in order: the list takes them back without sorting.
    liste.Vide();
    liste.AjouteTous(std::move(gardees));
}

std::string MotDeEntree(std::string_view entree) {
    // Two rank digits and a space come before the word; an entry of three characters or less has
    // no word.
    return entree.size() > 3 ? std::string(entree.substr(3)) : std::string();
}

// For "12 pomme de terre" this gives "terre", where MotDeEntree gives "pomme de terre". A text
// without a space comes back whole.
std::string MotApresDernierEspace(std::string_view entree) {
    size_t p = entree.rfind(' ');
    return std::string(p == std::string_view::npos ? entree : entree.substr(p + 1));
}

} // namespace voliane
