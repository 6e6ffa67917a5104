#pragma once
// The main window knows only the layers below it; the screens of the layers above (board,
// reports, teacher area, upload) are wired into its hooks here, once for the program and
// for the tests that drive the whole program.

namespace voliane {

class Choix_Eleve;
struct EcransProfesseur;

void BrancheEcrans(Choix_Eleve& fenetre);
// The screens the teacher menu opens in this build (the guide says which are missing).
EcransProfesseur EcransDuMenuProfesseur(Choix_Eleve& fenetre);

} // namespace voliane
