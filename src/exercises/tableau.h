#pragma once
// The exercise board's rules: the 24 slots, which are offered and advised, the colour of
// their state bars, and the parameter block handed to an exercise screen.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace voliane {

inline constexpr int kNombreSlots = 24;

struct SlotTableau {
    const char* ecran; // the screen's name
    const char* mode;  // "" when the screen has one mode
    char consigne;     // its instruction sound: "Com_" + this letter + ".mp3"
};
const SlotTableau& Slot(int i);
// The instruction sound of a slot, in the resources folder.
std::filesystem::path FichierConsigne(int slot);

struct FicheExercice;
struct SourcesMots;
// The row of the slot's screen, nullptr while that screen is not built.
const FicheExercice* FicheDuSlot(int slot);

// The board's input block.
struct ParametresTableau {
    std::string phoneme, graphemes, graphies, chaine, identifiant, lecon, nom, fichierBilan;
};
ParametresTableau LitParametresTableau(std::string_view bloc);
bool APhoneme(const ParametresTableau& p);

// Each slot's level mask read from the group file's text; when all 24 are "XXX", all are
// "FMD".
std::vector<std::string> MasquesNiveaux(std::string_view texteGroupe,
                                        const std::vector<std::string>& lettres);

// Offered slots. fiche(i) is the row of slot i's screen (nullptr: not built); its needs
// and its own rule (given the lesson's words) decide with the masks and the lesson.
std::array<bool, kNombreSlots>
SlotsProposes(const ParametresTableau& p, const std::vector<std::string>& masques,
              std::string_view texteLecon, const std::vector<std::string>& lettres,
              const std::function<const FicheExercice*(int)>& fiche, const SourcesMots& sources);

enum class EtatBarre { Fond, Conseille, AReprendre, Moyen, Reussi };
struct Barre {
    EtatBarre etat = EtatBarre::Fond;
    std::string infobulle;
};
// The state bars from the lesson's advice and the pupil's results file text.
std::vector<Barre> ColoreBarres(std::string_view exercicesConseilles,
                                const std::vector<std::string>& lettres,
                                std::string_view texteBilan, std::string_view lecon);
// The band and tooltip of a score limited to 8..100.
Barre BarreDeScore(int score);

// The block put into the exchange string when a slot starts.
std::string BlocParametresExercice(const ParametresTableau& p, int slot, std::string_view masque,
                                   std::string_view tscore);

} // namespace voliane
