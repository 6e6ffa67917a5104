#pragma once
// The rules of the main window: which group and pupil are shown, who is connected, the
// sign-up and renaming of names, the access checks and the requests handed to the other
// screens. The window only shows this state and forwards clicks and keys.

#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "pedagogy/lecon.h"
#include "pupils/eleves.h"

namespace voliane {

inline constexpr int DERNIER_GROUPE = NombreGroupes - 1;
inline constexpr std::string_view LEGENDE_PROFESSEUR = "D\xE9"
                                                       "connexion professeur";
// The longest name a slot holds.
inline constexpr size_t LONGUEUR_NOM = 14;

// The toggle that tells who is connected.
struct Connexion {
    bool visible = false;
    bool professeur = false;
    std::string legende;
    int numero = -1; // group × 100 + slot of the connected pupil; −1: none
};

class Accueil {
  public:
    // The screens the window opens modally. Each reads its request from the exchange
    // string and leaves its answer there; an empty function is a screen not available.
    struct Ecrans {
        std::function<void()> motPasse;
        std::function<void()> choixExercice;
        std::function<void()> bilanEleve;
        std::function<void()> astuce;
        std::function<void()> menuProfesseur;
        std::function<void()> parametresGroupe;
        std::function<void()> parametresFtp;
        // Asks for the service access code, its characters hidden; "" when cancelled.
        std::function<std::string(const std::string& invite)> demandeTexte;
        // True for the installation's service access code.
        std::function<bool(const std::string& code)> estCodeService;
        std::function<void()> masqueSplash;
        // Starts the updater; false when it could not be started.
        std::function<bool(const std::filesystem::path& programme)> lanceMiseAJour;
    };

    Accueil();
    Ecrans& LesEcrans() { return ecrans_; }

    // At opening and after the teacher menu.
    void Actualise();

    // Clicks and keys.
    void CliqueNom(int place);
    void ChoisitLecon(int index);
    void Modifier();
    void Supprimer();
    // The name being typed; a text longer than a slot holds is refused (false), unless it
    // shortens a longer name already there.
    bool ChangeSaisie(std::string texte);
    // Escape while a name is typed: nothing is written, a sign-up frees its slot.
    bool ToucheEchap();
    // A click elsewhere than the name being typed finishes it.
    void FinitSaisie() { FinitNom(); }
    // Right click on a slot: true when its menu (rename, delete) is to be shown. A slot
    // marked by a sign-up in progress elsewhere can be freed by the teacher this way.
    bool OuvreMenu(int place);
    // Enter, Up and Down while a name is written; false when the key is not theirs.
    bool ToucheEntree();
    bool ToucheBas() { return DeplaceSaisie(+1); }
    bool ToucheHaut() { return DeplaceSaisie(-1); }
    // Delete: the same as "Supprimer" when no name is being written.
    bool ToucheSuppr();
    void ToucheF6();
    void Travailler();
    void Bilan();
    void Parametres();
    void GroupePrecedent();
    void GroupeSuivant();
    void Deconnecte();
    // Before the program ends: finishes a name and offers the update reminder.
    void Ferme(std::time_t maintenant = std::time(nullptr));
    // The program is told to end (a logout, a shutdown, the teacher menu's new school year
    // or updater): finishes a name and closes the sound channel, without asking anything;
    // nothing is refreshed or asked any more.
    void Termine();
    bool EstTermine() const { return termine_; }

    // State shown by the window.
    int Groupe() const { return groupe_; }
    int Place() const { return place_; }
    const std::filesystem::path& FichierEleve() const { return fichierEleve_; }
    const std::string& Nom(int place) const { return noms_[static_cast<size_t>(place)]; }
    std::string InfoBulle(int place) const;
    bool EstSelectionnee(int place) const;
    const Connexion& LaConnexion() const { return connexion_; }
    bool SaisieVisible() const { return saisieVisible_; }
    const std::string& Saisie() const { return saisie_; }
    bool PleinEcran() const { return pleinEcran_; }
    bool InscriptionPermise() const { return inscription_; }
    bool CreationGroupePermise() const { return creationGroupe_; }

    // The group's name with its "|" as line breaks, and its method.
    const std::string& NomGroupe() const { return nomGroupe_; }
    const std::string& Methode() const { return methode_; }
    const std::string& TitreMethode() const { return titreMethode_; }
    const std::string& CommentaireMethode() const { return commentaireMethode_; }
    // The method's picture; empty when it has none.
    const std::filesystem::path& ImageMethode() const { return imageMethode_; }
    const ListeTriee& Lecons() const { return lecons_; }
    int Lecon() const { return lecon_; }
    const std::string& CommentaireLecon() const { return commentaireLecon_; }
    const DonneesLecon& Donnees() const { return donnees_; }
    // The lesson identifier of the selected lesson: the method code + the first five
    // characters of its file name.
    std::string IdentifiantLecon() const;
    // The pupil identifier of the current slot (GGPP).
    std::string Identifiant() const;

    // Buttons (TesteBoutons).
    bool PrecedentActif() const { return groupe_ > 0; }
    bool SuivantActif() const;
    bool TravaillerActif() const;
    bool BilanActif() const;

    // The block that "Travailler" hands to the exercise board.
    std::string BlocExercices() const;

  private:
    void AfficheGroupe();
    void AfficheNoms();
    void FinitNom();
    void MontreSaisie(int place, std::string texte);
    bool DeplaceSaisie(int sens);
    void DeconnecteEleve();
    bool VerifieProfesseur();
    bool VerifieEleve();
    std::string DemandeMotPasse(const std::string& requete);
    void ConnecteProfesseur();
    void OuvreGroupe(int groupe);
    void SelectionneLecon(int index);
    bool PlaceNommee() const;
    bool PlaceModifiable() const;
    void SignaleGroupe(const struct Groupe& g);
    void SignaleLecons(const std::vector<std::string>& ecartees);

    Ecrans ecrans_;
    bool termine_ = false;
    int groupe_ = 0;
    int place_ = -1;
    std::filesystem::path fichierEleve_;
    std::string motPasseProf_;
    bool inscription_ = true;
    bool creationGroupe_ = true;
    bool pleinEcran_ = false;
    std::string methode_;
    bool motsPasseRequis_ = false;
    std::array<std::string, PlacesParGroupe> noms_;
    Connexion connexion_;
    bool saisieVisible_ = false;
    int saisiePlace_ = -1;
    std::string saisie_;
    Inscription enCours_;
    std::string nomGroupe_;
    std::string titreMethode_;
    std::string commentaireMethode_;
    std::filesystem::path imageMethode_;
    ListeTriee lecons_;
    int lecon_ = -1;
    std::string commentaireLecon_;
    DonneesLecon donnees_;
};

// The update reminder at exit. Returns true when the user should be asked whether to start
// the updater (the stored date was past); writes the next reminder date into the site file
// when its date is empty or past. Nothing happens without the site file.
bool RappelMiseAJourDu(const std::filesystem::path& fichierSite, std::time_t maintenant);

} // namespace voliane
