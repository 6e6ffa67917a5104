/*
 * Draws a few words, mixes their syllables into one strip and checks the rows the pupil rebuilds.
 * SyllabesMelangees keeps the base entries and the scoring, while RangeesSyllabes keeps the
 * written words, the labels and what is solved; both use the same row index. After NouvelItem,
 * each move is passed to Examine, and FinItem then closes the item once all labels are placed.
 * FinItem needs a drawn item, because with no labels Fini is already true.
 */
#include "exercises/syllabes_melangees.h"

#include <algorithm>

#include "app/hasard.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "exercises/filtres_mots.h"
#include "exercises/melange_pieces.h"

namespace voliane {

bool MotPourMelange(const std::string& entreeBase, int niveau, std::string_view son) {
    const int points = NombrePoints(LitCleTab("[SSO]", entreeBase));
    if (points < 1 || NombrePoints(LitCleTab("[SGP]", entreeBase)) > 2 * niveau + 9)
        return false;
    // Every word of an item must find its labels; and a row whose syllables do not spell
    // the word could never be solved.
    if (points + 1 > kEtiquettesSyllabes / MotsParItem(niveau) || !EcritParSesSyllabes(entreeBase))
        return false;
    return niveau != 0 || AdmisAuDebutant(entreeBase, son);
}

void RangeesSyllabes::Debute(std::vector<std::string> mots,
                             const std::vector<std::vector<std::string>>& syllabes) {
    mots_ = std::move(mots);
    resolues_.assign(mots_.size(), false);
    syllabes_.clear();
    // Labels are numbered across words: after a first word of two syllables, the second word
    // starts at label 2. The strip order holds these numbers, not texts.
    for (const auto& s : syllabes)
        syllabes_.insert(syllabes_.end(), s.begin(), s.end());
    placees_.assign(syllabes_.size(), false);
    bande_ = MelangePieces(syllabes_, mots_);
}

ExamenRangee RangeesSyllabes::Examine(int rangee, const std::vector<int>& etiquettes) {
    if (rangee < 0 || rangee >= NombreRangees() || resolues_[static_cast<size_t>(rangee)])
        return ExamenRangee::Rien;
    std::string lu;
    for (int e : etiquettes)
        lu += syllabes_[static_cast<size_t>(e)];
    const std::string& mot = mots_[static_cast<size_t>(rangee)];
    // Only the text read counts, so two labels with the same syllable are interchangeable; the
    // ones actually used are marked as placed. The label numbers must be valid, as they index
    // syllabes_ unchecked.
    if (lu == mot) {
        resolues_[static_cast<size_t>(rangee)] = true;
        for (int e : etiquettes)
            placees_[static_cast<size_t>(e)] = true;
        return ExamenRangee::Resolu;
    }
    // For "bateau", "teau" + "ba" has the same 6 characters and gives Rien, while adding "ri"
    // makes 8 and gives Deborde.
    return lu.size() > mot.size() ? ExamenRangee::Deborde : ExamenRangee::Rien;
}

bool RangeesSyllabes::Fini() const {
    return std::all_of(placees_.begin(), placees_.end(), [](bool p) { return p; });
}

SyllabesMelangees::SyllabesMelangees(SourcesMots sources, ParametresExercice parametres)
    : SerieExercice(FicheDe("SyllabesMelangees"), std::move(sources), std::move(parametres)) {}

void SyllabesMelangees::PrepareListe() {
    const int L = niveau;
    serie_ = ConstruitSerie(
        sources_, [&](const std::string& e) { return MotPourMelange(e, L, parametres_.phoneme); });
    constexpr int kMotsAuPlus[] = {8, 12, 18};
    TronqueSerie(serie_, kMotsAuPlus[std::clamp(L, 0, 2)]);
    const int w = MotsParItem(L);
    // Keeps whole items only: 15 words at level 2 become 12, for 2 items of six.
    TronqueSerie(serie_, serie_.Taille() / w * w);
    FixeSerie(serie_.Taille() / w, serie_.Taille());
}

void SyllabesMelangees::NouvelItem() {
    DebuteItem();
    Alea().ReInitialise();
    mots_.clear();
    std::vector<std::string> ecrits;
    std::vector<std::vector<std::string>> syllabes;
    for (int i = 0; i < MotsParItem(niveau) && !serie_.EstVide(); ++i) {
        mots_.push_back(TireMot(serie_).base);
        ecrits.push_back(MotDe(mots_.back()));
        syllabes.push_back(Decoupe(LitCleTab("[SSO]", mots_.back()), "."));
    }
    rangees_.Debute(std::move(ecrits), syllabes);
    itemFini_ = false;
}

ExamenRangee SyllabesMelangees::Examine(int rangee, const std::vector<int>& etiquettes) {
    const ExamenRangee r = rangees_.Examine(rangee, etiquettes);
    if (r == ExamenRangee::Resolu) {
        // Resolu comes back only for a valid row not yet solved, so the index is in range and a
        // word is credited once.
        Credite(Mot(rangee), 12);
        // With the palm trees each word counts; the gauge grows once per item.
        if (PalmiersVisibles())
            NoteReponse(item, pas);
        ++justes;
    } else if (r == ExamenRangee::Deborde) {
        ++fausses;
    }
    return r;
}

bool SyllabesMelangees::FinItem() {
    if (itemFini_ || !rangees_.Fini())
        return false;
    // The flag makes later calls return false, so the item is noted and ended once even if FinItem
    // is called after each move.
    itemFini_ = true;
    if (!PalmiersVisibles())
        NoteReponse(item, pas);
    TermineItem();
    return true;
}

} // namespace voliane
