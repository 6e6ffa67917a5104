/*
 * Measures a lesson by building the logic of each offered slot at three levels and storing the
 * series size it reports. JouabiliteLecon only gathers the parameters and word sources, then hands
 * over to Jouabilite.
 */
#include "exercises/jouabilite.h"

#include "app/hasard.h"
#include "exercises/exercices.h"

namespace voliane {

JouabiliteSlots Jouabilite(const ParametresTableau& p, const SourcesMots& sources,
                           const std::vector<std::string>& lettres) {
    JouabiliteSlots t{};
    const std::vector<std::string> masques(kNombreSlots, "FMD");
    const auto offerts = SlotsProposes(p, masques, "", lettres, FicheDuSlot, sources);
    for (int i = 0; i < kNombreSlots; ++i) {
        auto& ligne = t[static_cast<size_t>(i)];
        const FicheExercice* fiche = FicheDuSlot(i);
        // Tested before the offer, so a slot without a screen is marked kEcranAbsent rather than
        // kNonPropose.
        if (!fiche) {
            ligne.fill(kEcranAbsent);
            continue;
        }
        if (!offerts[static_cast<size_t>(i)]) {
            ligne.fill(kNonPropose);
            continue;
        }
        const ParametresExercice pe =
            LitParametresExercice(BlocParametresExercice(p, i, "FMD", "1"));
        for (int niveau = 0; niveau < 3; ++niveau) {
            // Seeding anew for each level keeps its draws independent of the slots and levels
            // counted before it.
            Alea().FixeGraine(1 + niveau);
            auto logique = fiche->fabrique(sources, pe);
            ligne[static_cast<size_t>(niveau)] = logique->MotsDuNiveau(niveau);
        }
    }
    // Ends the fixed seeding, so that later draws don't continue the sequence used for counting.
    Alea().LibereGraine();
    return t;
}

JouabiliteSlots JouabiliteLecon(const DonneesLecon& d, const ListeTriee& liste,
                                const ListeTriee& base, const std::vector<std::string>& lettres) {
    ParametresTableau p;
    p.phoneme = d.phoneme;
    p.graphemes = d.graphemes;
    p.graphies = d.graphies;
    p.chaine = d.chaines;
    SourcesMots sources;
    sources.base = &base;
    sources.lecon = &liste;
    return Jouabilite(p, sources, lettres);
}

} // namespace voliane
