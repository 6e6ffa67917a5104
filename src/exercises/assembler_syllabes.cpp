/*
 * Runs an exercise in which a word is built from syllables found in other words. PrepareListe
 * crosses the series with a compiled file and keeps in retenus_ the words the base can still play.
 * DebutItem draws one of them, picks a source word for each syllable and fills boites_ with the
 * sources' syllables. Clique then adds a box to ligne_ or takes it off and compares the joined
 * text with the word. PrepareListe must run before DebutItem, and DebutItem before Clique.
 */
#include "exercises/assembler_syllabes.h"

#include <algorithm>
#include <unordered_map>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "lexicon/base_mots.h"
#include "lexicon/selection.h"

namespace voliane {

namespace {

std::vector<std::string> SyllabesEcrites(const std::string& entreeBase) {
    return Decoupe(LitChamp(entreeBase, "[SSO]"), ".");
}

std::vector<std::string> Mots(const std::string& champ) {
    std::vector<std::string> mots;
    for (std::string& m : Decoupe(champ, " "))
        if (!m.empty())
            mots.push_back(std::move(m));
    return mots;
}

// A line of the compiled file as this base can play it: the word spelt by its written
// syllables, each syllable's donors those of the base that hold it. A line that a changed
// base or a damaged file leaves unplayable gives "".
std::string LigneJouable(const std::string& ligne, const ListeTriee& base) {
    // For example "lapin|lama|sapin": the word, then one field for each syllable, holding its
    // possible source words split by spaces. n is the syllable count.
    const auto champs = Decoupe(ligne, "|");
    const size_t n = champs.size() - 1;
    if (n < 2 || n > static_cast<size_t>(kSlotsSources))
        return {};
    const auto syllabes = SyllabesEcrites(EntreeMot(base, champs[0]));
    // The syllables must rebuild the word exactly, since Clique compares the joined boxes with it.
    if (syllabes.size() != n || Joint(syllabes, "") != champs[0])
        return {};
    std::string jouable = champs[0];
    for (size_t i = 1; i <= n; ++i) {
        std::vector<std::string> gardes;
        for (const std::string& m : Mots(champs[i])) {
            const auto s = SyllabesEcrites(EntreeMot(base, m));
            // A source with more syllables would write past its own run of boxes in DebutItem.
            if (s.size() <= static_cast<size_t>(kBoitesParSource) &&
                std::find(s.begin(), s.end(), syllabes[i - 1]) != s.end())
                gardes.push_back(m);
        }
        if (gardes.empty())
            return {};
        jouable += "|" + Joint(gardes, " ");
    }
    return jouable;
}

} // namespace

std::filesystem::path FichierCompileDuNiveau(int niveau) {
    return ResoutChemin(LesDossiers().bases / (niveau == 0 ? "Compile.dat" : "CompileD.dat"));
}

bool CompilationPresente(const SourcesMots&, const ParametresExercice&) {
    return FichierExiste(FichierCompileDuNiveau(0)) || FichierExiste(FichierCompileDuNiveau(1));
}

// Digit i is the place, from 1, of syllable i's source: "132" puts the second syllable's source
// third and the third's second. Lengths outside 2 to 5 keep the natural order.
std::string OrdreFixe(int n) {
    static const char* const ordres[] = {"12", "132", "1324", "13245"};
    return n >= 2 && n <= 5 ? ordres[n - 2] : std::string("123456789").substr(0, std::max(n, 0));
}

std::string TourneOrdre(int n) {
    std::string ordre = std::string("123456789").substr(0, std::clamp(n, 0, 9));
    for (int i = 0; i < 10 && !ordre.empty(); ++i) {
        const auto c = static_cast<size_t>(
            std::clamp<long>(ArrondiPair(Alea().Suivant() * n), 0, static_cast<long>(n)));
        // Rotating keeps the cyclic order: "1234" can become "3412" but not "1324". A shift of n
        // changes nothing, like a shift of 0.
        std::rotate(ordre.begin(), ordre.begin() + static_cast<long>(c), ordre.end());
    }
    return ordre;
}

AssemblerSyllabes::AssemblerSyllabes(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("AssemblerSyllabes"), std::move(sources), std::move(parametres)) {}

void AssemblerSyllabes::PrepareListe() {
    retenus_.Vide();
    // A word without a base entry could never be spelt on the line: it stays out.
    ListeTriee serie = ConstruitSerie(sources_, [&](const std::string& e) {
        return !e.empty() && (niveau > 0 || !Contient(LitCleTab("[SGP]", e), "#"));
    });
    std::unordered_map<std::string, std::string> parMot;
    for (const std::string& e : serie)
        parMot.emplace(MotDeEntree(e), e);
    std::string texte;
    if (!parMot.empty() && sources_.base && LitFichier(FichierCompileDuNiveau(niveau), texte)) {
        for (std::string ligne : Decoupe(texte, "\n")) {
            if (!ligne.empty() && ligne.back() == '\r')
                ligne.pop_back();
            const auto trouve = parMot.find(ligne.substr(0, ligne.find('|')));
            if (trouve == parMot.end())
                continue;
            const std::string jouable = LigneJouable(ligne, *sources_.base);
            // The series entry's first three characters go in front of the stored line; DebutItem
            // cuts them off again.
            if (!jouable.empty())
                retenus_.Ajoute(trouve->second.substr(0, 3) + jouable);
        }
    }
    // The limit is 6 words at level 0 and 8 at level 1.
    TronqueSerie(retenus_, 2 * niveau + 6);
    FixeSerie(retenus_.Taille(), retenus_.Taille());
}

const ItemAssemblage& AssemblerSyllabes::DebutItem() {
    DebuteItem();
    item_ = {};
    boites_.fill({});
    ligne_.clear();
    construit_ = false;
    // Once the list is used up, the result is an item with no word and no sources, and the blank
    // boxes make Clique ignore clicks.
    if (retenus_.EstVide())
        return item_;
    const int a = Alea().Tirage(retenus_.Taille());
    const std::string ligne = retenus_[a].substr(3);
    retenus_.Retire(a);
    const auto champs = Decoupe(ligne, "|");
    item_.mot = champs[0];
    item_.entree = EntreeDuMot(champs[0]);
    const int n = static_cast<int>(champs.size()) - 1;
    const std::string ordre = niveau == 0 ? OrdreFixe(n) : TourneOrdre(n);
    for (int i = 1; i <= n; ++i) {
        const auto mots = Mots(champs[static_cast<size_t>(i)]);
        MotSource s;
        s.slot = ordre[static_cast<size_t>(i - 1)] - '1';
        s.entree =
            EntreeDuMot(mots[static_cast<size_t>(Alea().Uniforme(static_cast<int>(mots.size())))]);
        s.syllabes = SyllabesEcrites(s.entree);
        // Each slot owns a run of kBoitesParSource boxes; those beyond the word's syllables stay
        // empty and cannot be clicked.
        for (size_t j = 0; j < s.syllabes.size(); ++j)
            boites_[static_cast<size_t>(s.slot * kBoitesParSource) + j] = s.syllabes[j];
        item_.sources.push_back(std::move(s));
    }
    return item_;
}

std::string AssemblerSyllabes::EntreeDuMot(const std::string& mot) const {
    return sources_.base ? EntreeMot(*sources_.base, mot) : std::string();
}

bool AssemblerSyllabes::SurLaLigne(int boite) const {
    return std::find(ligne_.begin(), ligne_.end(), boite) != ligne_.end();
}

AssemblerSyllabes::Clic AssemblerSyllabes::Clique(int b) {
    if (construit_ || b < 0 || b >= kBoitesAssemblage || boites_[static_cast<size_t>(b)].empty())
        return Clic::Rien;
    const auto place = std::find(ligne_.begin(), ligne_.end(), b);
    const bool ajout = place == ligne_.end();
    if (ajout)
        ligne_.push_back(b);
    else
        ligne_.erase(place);
    // The text is compared, not the box numbers, so the same syllable taken from another source
    // word counts as well. Taking a box off can also complete the word.
    std::string lu;
    for (int k : ligne_)
        lu += boites_[static_cast<size_t>(k)];
    if (lu == item_.mot) {
        construit_ = true;
        Juste(item_.entree, 10);
        TermineItem();
        return Clic::Juste;
    }
    // Only a box that makes the line too long is a wrong choice: taking one back is not.
    if (ajout && lu.size() > item_.mot.size()) {
        // For "lapin", the boxes "la" and "ma" make 4 characters and give Posee although they are
        // wrong; adding "pin" makes 7, over 5, and gives Faux. The box stays on the line until it
        // is clicked again.
        Faux();
        return Clic::Faux;
    }
    return ajout ? Clic::Posee : Clic::Retiree;
}

} // namespace voliane
