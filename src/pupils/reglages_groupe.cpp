/*
 * Converts a group file's tagged text to and from the settings the dialog edits. Reading goes
 * through ChargeGroupe and writing through ModifieFichierGroupe, and both find a slot's level mask
 * under a key built from that slot's letter. The caller must therefore pass the same letters to
 * both, or masks land under other slots.
 */
#include "pupils/reglages_groupe.h"

#include "app/script.h"
#include "app/texte.h"
#include "pupils/groupes.h"

namespace voliane {

namespace {

std::string cle(char lettre) {
    return std::string("[") + lettre + "]";
}

} // namespace

// Each level keeps its place, with X where it is off: f and d without m give "FXD".
// NiveauxDeMasque looks for letters only, so the X marks read back as off.
std::string MasqueNiveaux(const NiveauxSlot& n) {
    return std::string(n.f ? "F" : "X") + (n.m ? "M" : "X") + (n.d ? "D" : "X");
}

NiveauxSlot NiveauxDeMasque(std::string_view masque) {
    return {Contient(masque, "F"), Contient(masque, "M"), Contient(masque, "D")};
}

ReglagesGroupe LitReglagesGroupe(int groupe, const std::array<char, NombreExercices>& lettres) {
    const Groupe g = ChargeGroupe(groupe);
    ReglagesGroupe r;
    r.nom = g.nom;
    r.methode = g.methode;
    r.palmiers = g.tscore == "1";
    r.motPasseEleve = ValeurEntiere(LitCle("[MOT_PASSE_ELEVE]", g.texte)) != 0;
    // A slot without a letter has no key in the file; its three levels stay false.
    for (size_t i = 0; i < lettres.size(); ++i)
        if (lettres[i] != '\0')
            r.niveaux[i] = NiveauxDeMasque(LitCle(cle(lettres[i]), g.texte));
    return r;
}

// The name goes through NomGroupeSur rather than ValeurSure because its "|" must be kept. Slots
// without a letter are skipped, so what r.niveaux holds for them is not stored.
bool EcritReglagesGroupe(int groupe, const ReglagesGroupe& r,
                         const std::array<char, NombreExercices>& lettres) {
    return ModifieFichierGroupe(groupe, [&](std::string& t) {
        t = EcritCle("[NOM]", t, NomGroupeSur(r.nom));
        t = EcritCle("[METHODE]", t, ValeurSure(r.methode));
        t = EcritCle("[TSCORE]", t, r.palmiers ? "1" : "0");
        t = EcritCle("[MOT_PASSE_ELEVE]", t, r.motPasseEleve ? "1" : "0");
        for (size_t i = 0; i < lettres.size(); ++i)
            if (lettres[i] != '\0')
                t = EcritCle(cle(lettres[i]), t, MasqueNiveaux(r.niveaux[i]));
        return true;
    });
}

// The four lists together hold slots 0 to 23, each once. Button 5 reads "14151617" two digits at a
// time and gives 14, 15, 16 and 17.
std::vector<int> SlotsDuBouton(int bouton) {
    // The board's slots, two digits each.
    static const char* const listes[] = {"0004050708091011", "010203061213", "14151617",
                                         "181920212223"};
    // Must come before the lookup, since bouton - 3 indexes a table of four entries.
    if (bouton < 3 || bouton > 6)
        return {};
    std::vector<int> slots;
    const std::string_view l = listes[bouton - 3];
    for (size_t i = 0; i + 1 < l.size(); i += 2)
        slots.push_back((l[i] - '0') * 10 + (l[i + 1] - '0'));
    return slots;
}

} // namespace voliane
