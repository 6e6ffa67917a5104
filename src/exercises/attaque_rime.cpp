/*
 * Sorts the lesson's words into those with the sound at the wanted place and intruders, then plays
 * items of two of the former and one of the latter. PrepareListe must run before DebutItem, which
 * uses up the two lists. Repond moves the three verdicts forward until both sound words are found,
 * and holds the credits back until then. The same list builder tells the board whether the screen
 * can be offered.
 */
#include "exercises/attaque_rime.h"

#include <cmath>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"

namespace voliane {

namespace {

// A lesson without a phoneme hands "#" or nothing: there is no sound to place.
bool SansSon(const std::string& son) {
    return son.empty() || son == "#";
}

// Whether a word enters either list, and then whether it has the sound at the place.
enum class Place { Ecarte, ALaPlace, Ailleurs };

// The sound is compared with whole dot-separated segments of [SGP]. A word that holds it twice or
// more is left out, since it could stand both at the place and elsewhere.
Place PlaceDuSon(const std::string& e, const std::string& son, int mode) {
    if (LitCleTab("[NOEC]", e) == "1")
        return Place::Ecarte;
    const std::string sgp = LitCleTab("[SGP]", e);
    if (sgp.empty())
        return Place::Ecarte;
    const std::vector<std::string> segments = Decoupe(sgp, ".");
    int fois = 0;
    for (const std::string& s : segments)
        fois += s == son ? 1 : 0;
    if (fois >= 2)
        return Place::Ecarte;
    if (mode == 0) {
        // A final e, silent or said, blurs the last sound; it is only the sound itself.
        const char fin = sgp.back();
        if ((son == "*" && fin == '#') || (son != "*" && fin == '*'))
            return Place::Ecarte;
    }
    // Silent "#" segments are skipped before the end is looked at: "p.a.#" with sound "a" in mode
    // 0 keeps p and a, so the sound is at its place.
    std::vector<std::string> sonores;
    for (const std::string& s : segments) {
        if (s != "#")
            sonores.push_back(s);
    }
    // A word with no sounding segment still counts as an intruder, not as left out.
    if (sonores.empty())
        return Place::Ailleurs;
    const std::string& compare = mode == 0 ? sonores.back() : sonores.front();
    return compare == son ? Place::ALaPlace : Place::Ailleurs;
}

} // namespace

bool SonALaPlace(const std::string& entreeBase, const std::string& son, int mode) {
    return !SansSon(son) && PlaceDuSon(entreeBase, son, mode) == Place::ALaPlace;
}

int Fn_Charge_MotsRime(const SourcesMots& sources, const std::string& son, int mode, int niveau,
                       MotsRime& mots) {
    mots.sons.Vide();
    mots.intrus.clear();
    if (SansSon(son) || !sources.lecon || !sources.base)
        return -1;
    for (const std::string& entree : *sources.lecon) {
        const Place p = PlaceDuSon(EntreeBase(*sources.base, entree), son, mode);
        if (p == Place::Ecarte)
            continue;
        // Both lists store what scoreMot returns, or the plain entry when there is no such
        // callback; DebutItem later passes it through EntreeDeBase.
        std::string note = sources.scoreMot ? sources.scoreMot(entree) : entree;
        if (p == Place::ALaPlace)
            mots.sons.Ajoute(std::move(note));
        else
            mots.intrus.push_back(std::move(note));
    }
    if (mots.sons.EstVide()) {
        mots.intrus.clear();
        return -1;
    }
    // Sound words are used in pairs, so an odd last one is dropped. A single word leaves none,
    // which then empties the intruders too and gives -1.
    if (mots.sons.Taille() % 2 == 1)
        mots.sons.Retire(mots.sons.Taille() - 1);
    const auto intrus = [&] { return static_cast<int>(mots.intrus.size()); };
    // The cap is 6, 8 or 10 intruders for levels 0 to 2. At level 0, 9 sound words and 8 intruders
    // become 8 and 6 here; the last loop then cuts the intruders to 4, and the result is 3.
    while (intrus() > 2 * niveau + 6)
        mots.intrus.pop_back();
    TronqueSerie(mots.sons, 2 * intrus());
    while (mots.sons.Taille() < 2 * intrus())
        mots.intrus.pop_back();
    return intrus() - 1;
}

AttaqueRime::AttaqueRime(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("AttaqueRime"), std::move(sources), std::move(parametres)) {}

bool AttaqueRime::Proposee(const SourcesMots& sources, const ParametresExercice& parametres) {
    MotsRime mots;
    // Level 0 is enough for this test: a higher level only raises the cap on intruders, which
    // never decides whether one is left.
    return Fn_Charge_MotsRime(sources, parametres.phoneme, parametres.mode == "1" ? 1 : 0, 0,
                              mots) >= 0;
}

void AttaqueRime::PrepareListe() {
    // Adding 1 turns the returned value back into a count, so -1 gives a series of no items;
    // otherwise there is one item per intruder.
    const int intrus = Fn_Charge_MotsRime(sources_, parametres_.phoneme, Mode(), niveau, mots_) + 1;
    FixeSerie(intrus, 2 * intrus);
}

std::array<std::string, 3> AttaqueRime::DebutItem() {
    DebuteItem();
    intrusChoisi_ = resolu_ = false;
    Alea().ReInitialise();
    const int p = static_cast<int>(std::floor(Alea().Suivant() * 3));
    for (int i = 0; i < 3; ++i) {
        std::string entree;
        if (i == p) {
            const int b = Alea().Tirage(static_cast<int>(mots_.intrus.size()));
            // Guards the erase: with no intruder left, the entry stays empty. Erasing the drawn
            // one keeps it from being drawn again later in the series.
            if (b < static_cast<int>(mots_.intrus.size())) {
                entree = mots_.intrus[static_cast<size_t>(b)];
                mots_.intrus.erase(mots_.intrus.begin() + b);
            }
            verdicts_[static_cast<size_t>(i)] = Verdict::Intrus;
        } else {
            entree = TireMot(mots_.sons).entree;
            verdicts_[static_cast<size_t>(i)] = Verdict::Juste;
        }
        entrees_[static_cast<size_t>(i)] = EntreeDeBase(entree);
    }
    return entrees_;
}

ReponseRime AttaqueRime::Repond(int image) {
    if (image < 0 || image > 2)
        return ReponseRime::Rien;
    // Tested before the verdicts, so once the item is solved a click on any of the three pictures
    // moves on, the intruder included.
    if (resolu_)
        return ReponseRime::Suivant;
    // A reference, so that the change to Trouve below is written into verdicts_ and counted by the
    // loop.
    Verdict& v = verdicts_[static_cast<size_t>(image)];
    if (v == Verdict::Trouve)
        return ReponseRime::Rien;
    if (v == Verdict::Intrus) {
        // Its button is then disabled: the intruder costs once per item.
        if (intrusChoisi_)
            return ReponseRime::Rien;
        intrusChoisi_ = true;
        Faux();
        return ReponseRime::Intrus;
    }
    v = Verdict::Trouve;
    // The words found are credited once the item is over.
    Juste({}, 0);
    int trouves = 0;
    for (Verdict w : verdicts_)
        trouves += w == Verdict::Trouve ? 1 : 0;
    if (trouves < 2)
        return ReponseRime::Juste;
    resolu_ = true;
    // Two finds are needed to get here, so both sound words get 5 and the intruder gets nothing.
    for (size_t i = 0; i < 3; ++i) {
        if (verdicts_[i] == Verdict::Trouve && sources_.crediteMot)
            sources_.crediteMot(entrees_[i], 5);
    }
    TermineItem();
    return ReponseRime::Resolu;
}

std::vector<std::pair<std::string, bool>> AttaqueRime::Graphemes(int image) const {
    std::vector<std::pair<std::string, bool>> g;
    if (image < 0 || image > 2)
        return g;
    const std::string& e = entrees_[static_cast<size_t>(image)];
    const std::vector<std::string> sgo = Decoupe(LitCleTab("[SGO]", e), ".");
    const std::vector<std::string> sgp = Decoupe(LitCleTab("[SGP]", e), ".");
    // Written and spoken segments are paired by position; where [SGP] is the shorter, the
    // remaining graphemes are returned without highlight.
    for (size_t j = 0; j < sgo.size() && j < 12; ++j)
        g.emplace_back(sgo[j], j < sgp.size() && sgp[j] == parametres_.phoneme);
    return g;
}

} // namespace voliane
