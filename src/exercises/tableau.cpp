/*
 * Holds the fixed rules of the exercise board, without any user interface. The slot number is the
 * common key: it indexes the constant table, the letters, the level masks and the resulting bars,
 * so these lists have to keep the same order. The input block is parsed first, then weighed with
 * the masks and the lesson text to decide which slots are offered, while the bars are worked out
 * separately from advice and results. One builder writes the exercise parameter block, and the
 * offer rules read that same block. Nothing is remembered between calls.
 */
#include "exercises/tableau.h"

#include <algorithm>

#include "app/dossiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "exercises/exercices.h"
#include "pedagogy/catalogue.h"
#include "pupils/resultats.h"

namespace voliane {

namespace {

// A row's position is its slot number, so moving a row would tie another exercise to the same
// letter and mask. One screen can fill several slots that differ by mode: MiseEnOrdre stands at 8,
// 12 and 14 with modes 3, 1 and 2.
const SlotTableau kSlots[kNombreSlots] = {
    {"BoiteSyllabes", "", 'A'},    {"SonPresentAbsent", "", 'B'},  {"AttaqueRime", "0", 'C'},
    {"AttaqueRime", "1", 'D'},     {"LocaliseSyllabe", "1", 'E'},  {"LocaliseSyllabe", "0", 'E'},
    {"LocalisePhoneme", "1", 'E'}, {"AssemblerSyllabes", "", 'H'}, {"MiseEnOrdre", "3", 'I'},
    {"SyllabeIntruse", "", 'J'},   {"SyllabesMelangees", "", 'K'}, {"SegmenteEnSyllabes", "", 'L'},
    {"MiseEnOrdre", "1", 'I'},     {"LocalisePhoneme", "3", 'E'},  {"MiseEnOrdre", "2", 'I'},
    {"LettreFausse", "", 'P'},     {"EcrisMot", "", 'I'},          {"Completer", "", 'R'},
    {"OccurrenceMot", "", 'S'},    {"Mot_Cache", "", 'T'},         {"SilhouetteMot", "", 'U'},
    {"AssocieImageMot", "", 'V'},  {"AssocieMotImage", "", 'W'},   {"Memory", "", 'X'},
};

// The list may be shorter than the 24 slots: those past its end get an empty letter, which leaves
// them neither offered nor coloured.
std::string Lettre(const std::vector<std::string>& lettres, int i) {
    return i < static_cast<int>(lettres.size()) ? lettres[static_cast<size_t>(i)] : "";
}

} // namespace

// An out-of-range number is pulled to the nearest end, so -1 gives slot 0 and 24 gives slot 23.
const SlotTableau& Slot(int i) {
    return kSlots[std::clamp(i, 0, kNombreSlots - 1)];
}

std::filesystem::path FichierConsigne(int slot) {
    // Tested here because Slot() would clamp a bad number and yield another slot's sound. Slot 0
    // gives Com_A.mp3.
    if (slot < 0 || slot >= kNombreSlots)
        return {};
    return LesDossiers().ressources / (std::string("Com_") + Slot(slot).consigne + ".mp3");
}

const FicheExercice* FicheDuSlot(int slot) {
    return FicheNommee(Slot(slot).ecran);
}

ParametresTableau LitParametresTableau(std::string_view bloc) {
    ParametresTableau p;
    p.phoneme = LitCle("[PHONEME]", bloc);
    p.graphemes = LitCle("[GRAPHEMES]", bloc);
    p.graphies = LitCle("[GRAPHIES]", bloc);
    p.chaine = LitCle("[CHAINE]", bloc);
    p.identifiant = LitCle("[IDENTIFIANT]", bloc);
    p.lecon = LitCle("[LECON]", bloc);
    p.nom = LitCle("[NOM]", bloc);
    p.fichierBilan = LitCle("[FICHIER_BILAN]", bloc);
    return p;
}

// A lone "#" counts as no phoneme, just like an empty field.
bool APhoneme(const ParametresTableau& p) {
    return !p.phoneme.empty() && p.phoneme != "#";
}

std::vector<std::string> MasquesNiveaux(std::string_view texteGroupe,
                                        const std::vector<std::string>& lettres) {
    std::vector<std::string> masques;
    // A slot without a letter gets an empty mask, which also turns this false, so the switch to
    // FMD needs 24 letters that all read XXX.
    bool tousXXX = true;
    for (int i = 0; i < kNombreSlots; ++i) {
        const std::string l = Lettre(lettres, i);
        masques.push_back(l.empty() ? std::string() : LitCle("[" + l + "]", texteGroupe));
        tousXXX = tousXXX && masques.back() == "XXX";
    }
    if (tousXXX)
        std::fill(masques.begin(), masques.end(), "FMD");
    return masques;
}

std::array<bool, kNombreSlots>
SlotsProposes(const ParametresTableau& p, const std::vector<std::string>& masques,
              std::string_view texteLecon, const std::vector<std::string>& lettres,
              const std::function<const FicheExercice*(int)>& fiche, const SourcesMots& sources) {
    // Unless the lesson sets [PROPOSE] to 1, its [EXERCICES] list is ignored and every lower-case
    // letter is allowed. With 1 and "ace", just the slots lettered a, c or e can pass.
    const std::string permises = LitCle("[PROPOSE]", texteLecon) == "1"
                                     ? LitCle("[EXERCICES]", texteLecon)
                                     : std::string("abcdefghijklmnopqrstuvwxyz");
    std::array<bool, kNombreSlots> offerts{};
    for (int i = 0; i < kNombreSlots; ++i) {
        // From here on the tests can only turn ok off. Those that read f check ok first, because f
        // is null when the screen has no row or no lookup was given.
        const FicheExercice* f = fiche ? fiche(i) : nullptr;
        bool ok = f != nullptr;
        if (ok && f->besoin == Besoin::Phoneme && !APhoneme(p))
            ok = false;
        if (ok && f->besoin == Besoin::GraphemesPointes && !Contient(p.graphemes, ".") &&
            !Contient(p.graphies, "."))
            ok = false;
        // A slot past the end of the masks is not excluded by this test.
        if (i < static_cast<int>(masques.size()) && masques[static_cast<size_t>(i)] == "XXX")
            ok = false;
        const std::string l = Lettre(lettres, i);
        if (l.empty() || permises.find(l[0]) == std::string::npos)
            ok = false;
        // The screen's own rule last: it may look through the lesson's words.
        if (ok && f->proposee) {
            // The rule is given its parameters through the block a screen would receive, mode
            // included, with the score left empty.
            const std::string masque =
                i < static_cast<int>(masques.size()) ? masques[static_cast<size_t>(i)] : "";
            ok = f->proposee(sources,
                             LitParametresExercice(BlocParametresExercice(p, i, masque, "")));
        }
        offerts[static_cast<size_t>(i)] = ok;
    }
    return offerts;
}

Barre BarreDeScore(int score) {
    // The tooltip shows the limited score: 0 becomes 8 and falls in the lowest band. That band
    // ends at 33, the middle one runs from 34 to 66, and 67 starts the best one.
    score = std::clamp(score, 8, 100);
    const std::string s = " (" + std::to_string(score) + ")";
    if (score <= 33)
        return {EtatBarre::AReprendre, "Exercice \xE0 reprendre" + s};
    if (score <= 66)
        return {EtatBarre::Moyen, "Exercice moyennement r\xE9ussi" + s};
    return {EtatBarre::Reussi, "Exercice bien r\xE9ussi" + s};
}

// Advice is painted first and results second, so a result replaces an advised bar. When several
// lines concern the same exercise, the last one in the text wins.
std::vector<Barre> ColoreBarres(std::string_view exercicesConseilles,
                                const std::vector<std::string>& lettres,
                                std::string_view texteBilan, std::string_view lecon) {
    std::vector<Barre> barres(kNombreSlots);
    for (int i = 0; i < kNombreSlots; ++i) {
        const std::string l = Lettre(lettres, i);
        if (!l.empty() && Contient(exercicesConseilles, l))
            barres[static_cast<size_t>(i)] = {EtatBarre::Conseille, "Exercice conseill\xE9"};
    }
    for (const std::string& ligne : Decoupe(texteBilan, CRLF)) {
        // The bars that separate a line's fields become line ends, so that LitCle can find each
        // key as it does in a block.
        const std::string r = Remplace(ligne, "|", CRLF);
        if (LitCle("[ID]", r) != lecon)
            continue;
        const std::string ex = LitCle("[EX]", r);
        const std::string m = LitCle("[M]", r);
        // A line whose [M] is not positive leaves the bar as it was, advised or plain.
        if (ValeurEntiere(m) <= 0)
            continue;
        for (int i = 0; i < kNombreSlots; ++i) {
            // Without the test on ex, a line lacking [EX] would match the slots that have no
            // letter. The score is limited before the cast so that a large long cannot overflow
            // the int.
            if (Lettre(lettres, i) == ex && !ex.empty())
                barres[static_cast<size_t>(i)] = BarreDeScore(static_cast<int>(std::clamp<long>(
                    ScoreExercice(m, LitCle("[J]", r), LitCle("[F]", r)), -1000, 1000)));
        }
    }
    return barres;
}

std::string BlocParametresExercice(const ParametresTableau& p, int slot, std::string_view masque,
                                   std::string_view tscore) {
    std::string b = "[PHONEME]" + p.phoneme + "\r\n[NOM]" + p.nom + "\r\n[IDENTIFIANT]" +
                    p.identifiant + "\r\n[GRAPHEMES]" + p.graphemes + "\r\n[GRAPHIES]" +
                    p.graphies + "\r\n[CHAINE]" + p.chaine + "\r\n[NIVEAUX]" + std::string(masque) +
                    "\r\n[TSCORE]" + std::string(tscore) + "\r\n";
    // Screens with a single mode get no [MODE] key at all.
    if (*Slot(slot).mode)
        b += std::string("\r\n[MODE]") + Slot(slot).mode;
    return b;
}

} // namespace voliane
