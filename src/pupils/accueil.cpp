/*
 * Holds the state and rules of the main screen: the group shown, its lessons and pupil names, the
 * selected slot, the name being typed and the current login. Actualise reloads everything from
 * disk, then clicks, keys and buttons change that state through the other methods. Screens open
 * through the hooks in ecrans_, which exchange text with this class through the shared string
 * ChaineEchange. FinitNom is the step that stores or drops a typed name, so it has to run before
 * the group or the slot changes.
 */
#include "pupils/accueil.h"

#include <algorithm>
#include <set>

#include "app/crypte.h"
#include "app/dossiers.h"
#include "app/echange.h"
#include "app/fichiers.h"
#include "app/installation.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/son.h"
#include "app/texte.h"
#include "lexicon/selection.h"
#include "pedagogy/methodes.h"
#include "pupils/groupes.h"
#include "pupils/parametres.h"
#include "pupils/site.h"

namespace voliane {

namespace {

const std::string LEGENDE_FENETRE = "Voliane pour apprendre \xE0 lire";

// Differs from -1, which means no lesson selected, so SelectionneLecon does not take its early
// return even when the new list is empty and the index is -1.
constexpr int AUCUNE_LECON_LUE = -2;

bool EstMarque(std::string_view nom) {
    return nom == MarqueInscription;
}

// What was already said in this run, so that a refresh does not say it again.
bool DejaSignale(const std::string& quoi) {
    // The key holds the kind of trouble as well as the path, so a group file first seen empty and
    // later unreadable is reported once for each.
    static std::set<std::string> dits;
    return !dits.insert(quoi).second;
}

} // namespace

Accueil::Accueil() = default;

void Accueil::Actualise() {
    ChaineEchange().clear();
    // A group move or deletion cut short by a kill is finished before any group is read.
    ReprendOperationGroupes();
    CreeParametresParDefaut();
    const ParametresGeneraux p = LitParametres();
    motPasseProf_ = DecrypteTexte(p.motPasseCrypte, CleMotsDePasse(LesDossiers().programme));
    inscription_ = p.autoInscription;
    creationGroupe_ = p.creerGroupe;
    pleinEcran_ = p.pleinEcran;
    // Ends a pupil's login only; a teacher stays connected through a refresh.
    DeconnecteEleve();
    // A name still being typed is dropped here without being stored, which is why Parametres calls
    // FinitNom before it gets here.
    saisieVisible_ = false;
    saisie_.clear();
    groupe_ = 0;
    place_ = -1;
    fichierEleve_.clear();
    AfficheGroupe();
    AfficheNoms();
    // The first slot still bearing the default name is selected as if it had been clicked. The
    // group, its lessons and its names must be loaded by then, since CliqueNom also looks up the
    // pupil's last lesson.
    for (int i = 0; i < PlacesParGroupe; ++i) {
        if (noms_[static_cast<size_t>(i)] == NomEleveParDefaut) {
            CliqueNom(i);
            break;
        }
    }
}

void Accueil::AfficheGroupe() {
    titreMethode_.clear();
    commentaireMethode_.clear();
    imageMethode_.clear();
    // A group with no file is created on display. GroupeSuivant relies on this to make a new group
    // simply by opening the next number.
    if (!GroupeExiste(groupe_)) {
        CreeGroupeParDefaut(groupe_);
        if (ecrans_.masqueSplash)
            ecrans_.masqueSplash();
    }
    voliane::Groupe g = ChargeGroupe(groupe_);
    if (g.etat == EtatGroupe::Illisible || g.etat == EtatGroupe::Vide) {
        SignaleGroupe(g);
        // Shown with the default settings, without writing over the file: the teacher
        // may mend it, and the other groups stay at hand.
        const std::string defaut = TexteGroupeParDefaut(groupe_);
        g.texte = defaut;
        g.nom = LitCle("[NOM]", defaut);
        g.methode = LitCle("[METHODE]", defaut);
        g.tscore = LitCle("[TSCORE]", defaut);
        g.motPasseEleve = false;
    }
    methode_ = g.methode;
    const voliane::Methode m = LitMethode(methode_);
    titreMethode_ = m.titre;
    commentaireMethode_ = m.commentaire;
    imageMethode_ = voliane::ImageMethode(m);
    const std::filesystem::path dossier = DossierMethode(methode_);
    // A bad method code has no folder; the list is emptied so that the lessons of the group shown
    // before do not remain.
    if (dossier.empty()) {
        lecons_.Vide();
    } else {
        std::vector<std::string> ecartees;
        ChargeLecons(lecons_, dossier, &ecartees);
        SignaleLecons(ecartees);
    }
    // Another method's lesson at the same index is another lesson.
    lecon_ = AUCUNE_LECON_LUE;
    SelectionneLecon(lecons_.EstVide() ? -1 : 0);
    motsPasseRequis_ = g.motPasseEleve;
    nomGroupe_ = Remplace(g.nom, "|", CRLF);
}

void Accueil::SignaleGroupe(const voliane::Groupe& g) {
    const std::filesystem::path f = FichierGroupe(groupe_);
    const bool illisible = g.etat == EtatGroupe::Illisible;
    // Both messages about a group are given once per run, although the group is read again at each
    // display.
    if (DejaSignale((illisible ? "illisible " : "vide ") + TexteDe(f)))
        return;
    const std::string cause =
        illisible ? "ne peut pas \xEAtre lu (" + DescriptionErreur(DerniereErreurEcriture()) + ")"
                  : "est vide ou endommag\xE9";
    Signale("Le fichier du groupe " + std::to_string(groupe_ + 1) + " " + cause + " :\r\n" +
                TexteDe(f) +
                "\r\nLe groupe est affich\xE9 avec ses r\xE9glages par d\xE9"
                "faut ; le fichier est laiss\xE9 tel quel.",
            LEGENDE_FENETRE, Icone::Avertissement);
}

void Accueil::SignaleLecons(const std::vector<std::string>& ecartees) {
    for (const std::string& nom : ecartees) {
        const std::filesystem::path f = DossierMethode(methode_) / CheminDe(nom);
        if (DejaSignale("lecon " + TexteDe(f)))
            continue;
        Signale("Le fichier " + TexteDe(f) +
                    " n'est pas une le\xE7on lisible (il n'a pas de titre) : il n'est pas "
                    "propos\xE9 dans la liste des le\xE7ons.",
                LEGENDE_FENETRE, Icone::Avertissement);
    }
}

void Accueil::AfficheNoms() {
    noms_ = ChargeNomsEleves(groupe_);
}

// Everything belonging to the previous lesson, the shared word list included, is cleared before
// the range check, so an index such as -1 leaves no lesson data behind. Asking for the current
// index does nothing; AfficheGroupe resets lecon_ first to force a reload.
void Accueil::SelectionneLecon(int index) {
    if (index == lecon_)
        return;
    lecon_ = index;
    commentaireLecon_.clear();
    donnees_ = {};
    LaListeMotsLecon().Vide();
    if (index < 0 || index >= lecons_.Taille())
        return;
    donnees_ = ChargeLecon(methode_, FichierDeEntreeLecon(lecons_[index]));
    commentaireLecon_ = Remplace(donnees_.lecon.commentaire, "|", CRLF);
}

void Accueil::ChoisitLecon(int index) {
    if (index < -1 || index >= lecons_.Taille())
        return;
    SelectionneLecon(index);
}

// Ends the pupil login, settles any open entry, then rereads the names so that changes made on
// another computer are seen before the slot is judged. A named slot is selected along with the
// pupil's last lesson, and an empty one starts a sign-up if these are allowed. A slot under the
// sign-up mark is not selected.
void Accueil::CliqueNom(int place) {
    if (place < 0 || place >= PlacesParGroupe)
        return;
    DeconnecteEleve();
    FinitNom();
    AfficheNoms();
    const std::string& nom = noms_[static_cast<size_t>(place)];
    if (!nom.empty() && !EstMarque(nom)) {
        place_ = place;
        fichierEleve_ = voliane::FichierEleve(groupe_, place);
        const std::string id = DerniereLecon(fichierEleve_);
        if (!id.empty()) {
            for (int i = 0; i < lecons_.Taille(); ++i) {
                // Identifiers have no extension and list entries give the file name: method CPTM
                // with L_012.txt makes CPTML_012.txt, which matches the identifier CPTML_012 plus
                // ".TXT" when case is ignored. If nothing matches, the current lesson stays.
                if (EgalSansCasse(methode_ + FichierDeEntreeLecon(lecons_[i]), id + ".TXT")) {
                    SelectionneLecon(i);
                    break;
                }
            }
        }
    } else if (nom.empty() && inscription_) {
        // Someone at another computer may have taken the slot meanwhile.
        const std::filesystem::path fichier = voliane::FichierEleve(groupe_, place);
        // On failure the slot is not ours: the names are read again to show who has it, and no
        // entry box opens.
        if (!InscritPlace(fichier, &enCours_)) {
            AfficheNoms();
            return;
        }
        SelectionneLecon(lecons_.EstVide() ? -1 : 0);
        place_ = place;
        fichierEleve_ = fichier;
        // The mark is shown while the name is typed; FinitNom replaces or clears it, and
        // ToucheEchap frees the slot.
        noms_[static_cast<size_t>(place)] = std::string(MarqueInscription);
        MontreSaisie(place, "");
    }
}

void Accueil::MontreSaisie(int place, std::string texte) {
    saisieVisible_ = true;
    saisiePlace_ = place;
    saisie_ = std::move(texte);
}

// Stores the typed name, or frees the slot, then closes the entry box. It does nothing when no
// entry is open, so callers can run it before any change of slot or group. The file is found from
// groupe_ and saisiePlace_, so groupe_ must still be the group in which the entry began.
void Accueil::FinitNom() {
    if (!saisieVisible_)
        return;
    AfficheNoms();
    const int place = saisiePlace_;
    const std::filesystem::path fichier = voliane::FichierEleve(groupe_, place);
    std::string texte = ChargeTexte(fichier);
    if (texte.empty())
        texte = "[_NOM]\r\n[_MOP]\r\n";
    // The stored name tells a sign-up, where the file still holds the mark, from the renaming of a
    // known pupil.
    const std::string ancien = LitCle("[_NOM]", texte);
    // Brackets, "|" and tabs would break the pupil file's tagged lines.
    const std::string nom = SansEspaces(ValeurSure(saisie_));
    auto& legende = noms_[static_cast<size_t>(place)];
    if (!nom.empty()) {
        legende = nom;
        // Passing over a name with Up or Down keeps it, and keeps its password too. A
        // write that fails was reported: the slot shows what is stored.
        if ((nom != ancien || !FichierExiste(fichier)) && !EcritEleve(fichier, nom, ""))
            legende = NomEleve(fichier);
    } else if (saisie_.empty() || EstMarque(ancien)) {
        if (SupprimeEleve(fichier))
            legende.clear();
        // A freed slot cannot remain selected, or the buttons would act on a pupil file that is
        // gone.
        if (place_ == place && legende.empty()) {
            place_ = -1;
            fichierEleve_.clear();
        }
    }
    if (EstMarque(legende))
        legende.clear();
    // Released only after the file has been written or deleted, so the slot stays held until its
    // outcome is settled.
    enCours_.Libere();
    saisie_.clear();
    saisieVisible_ = false;
    saisiePlace_ = -1;
}

// False means the edit is refused and the box must keep its former text. If the limit were 10, a
// stored name of 13 characters could go down to 12, but could not be replaced by another of 13.
bool Accueil::ChangeSaisie(std::string texte) {
    // A longer name already stored may still be shortened.
    if (texte.size() > LONGUEUR_NOM && texte.size() >= saisie_.size())
        return false;
    saisie_ = std::move(texte);
    return true;
}

// Gives up the entry without storing the typed text. False means no entry was open, so the key was
// not used here.
bool Accueil::ToucheEchap() {
    if (!saisieVisible_)
        return false;
    const int place = saisiePlace_;
    const std::filesystem::path fichier = voliane::FichierEleve(groupe_, place);
    // A sign-up given up leaves the slot free; a renaming given up leaves the name.
    if (EstMarque(NomEleve(fichier)) && SupprimeEleve(fichier)) {
        noms_[static_cast<size_t>(place)].clear();
        if (place_ == place) {
            place_ = -1;
            fichierEleve_.clear();
        }
    }
    enCours_.Libere();
    saisie_.clear();
    saisieVisible_ = false;
    saisiePlace_ = -1;
    // Rereading the names brings back the stored name of a pupil whose renaming was given up.
    AfficheNoms();
    return true;
}

// True means the slot is now the selected one and its menu can act on it. A right click on an
// empty slot may start a sign-up through CliqueNom; the entry is then open, EstSelectionnee is
// false and no menu appears.
bool Accueil::OuvreMenu(int place) {
    if (place < 0 || place >= PlacesParGroupe || saisieVisible_)
        return false;
    const std::string& nom = noms_[static_cast<size_t>(place)];
    if (EstMarque(nom)) {
        // Nobody may work under the mark; the teacher may free the slot or name it.
        DeconnecteEleve();
        place_ = place;
        fichierEleve_ = voliane::FichierEleve(groupe_, place);
        return true;
    }
    if (place != place_)
        CliqueNom(place);
    return EstSelectionnee(place);
}

// May be called more than once: the pending name is settled the first time only. Once termine_ is
// set, Ferme asks nothing and Parametres does not refresh the screen.
void Accueil::Termine() {
    if (!termine_)
        FinitNom();
    termine_ = true;
    FermeSons();
}

bool Accueil::ToucheEntree() {
    if (!saisieVisible_)
        return false;
    FinitNom();
    return true;
}

// Lets a connected teacher go through the slots with the entry box open, storing each name on
// leaving it. Empty slots are entered too, so a whole group can be typed in one go. True means the
// key was used, even when nothing moved.
bool Accueil::DeplaceSaisie(int sens) {
    if (!saisieVisible_ || !connexion_.visible || !connexion_.professeur)
        return false;
    const int cible = saisiePlace_ + sens;
    // Past either end the entry stays open where it is: from place 0 with a step of -1 the target
    // is -1.
    if (cible < 0 || cible >= PlacesParGroupe)
        return true;
    FinitNom();
    const std::string nom = noms_[static_cast<size_t>(cible)];
    // By now the previous entry is already stored and closed; a slot being signed up elsewhere is
    // not opened.
    if (EstMarque(nom))
        return true;
    place_ = cible;
    fichierEleve_ = voliane::FichierEleve(groupe_, cible);
    MontreSaisie(cible, nom);
    return true;
}

void Accueil::Modifier() {
    if (!PlaceModifiable() || saisieVisible_)
        return;
    if (!VerifieProfesseur())
        return;
    const std::string& nom = noms_[static_cast<size_t>(place_)];
    // A slot under the mark opens with an empty box, so the mark itself is not offered as a name.
    // Leaving the box empty frees the slot.
    MontreSaisie(place_, EstMarque(nom) ? std::string() : nom);
}

void Accueil::Supprimer() {
    if (!PlaceModifiable() || saisieVisible_)
        return;
    if (!DemandeOuiNon("Voulez-vous effacer cet \xE9l\xE8ve ? Ses bilans seront perdus.",
                       LEGENDE_FENETRE, Icone::Question, true))
        return;
    if (!VerifieProfesseur())
        return;
    if (!SupprimeEleve(fichierEleve_))
        return;
    noms_[static_cast<size_t>(place_)].clear();
    // Nothing may be written for a pupil who no longer exists.
    if (connexion_.numero == groupe_ * 100 + place_)
        DeconnecteEleve();
    place_ = -1;
    fichierEleve_.clear();
}

bool Accueil::ToucheSuppr() {
    if (saisieVisible_)
        return false;
    Supprimer();
    return true;
}

void Accueil::ToucheF6() {
    // No code set: F6 does nothing.
    if (ParametreInstallation(LesDossiers().programme, "[code_service]", "").empty() ||
        !ecrans_.demandeTexte || !ecrans_.estCodeService)
        return;
    if (!ecrans_.estCodeService(ecrans_.demandeTexte("???")))
        return;
    if (ecrans_.parametresFtp)
        ecrans_.parametresFtp();
}

// Ends any login, the teacher's included, unlike DeconnecteEleve.
void Accueil::Deconnecte() {
    connexion_ = {};
}

void Accueil::DeconnecteEleve() {
    if (connexion_.visible && !connexion_.professeur)
        connexion_ = {};
}

// The request goes out and the answer comes back in the same shared string. Without a password
// screen the string is emptied, so the caller gets an empty answer and treats it as a refusal. It
// is cleared again at the end so that the next screen does not find the answer in it.
std::string Accueil::DemandeMotPasse(const std::string& requete) {
    ChaineEchange() = requete;
    if (ecrans_.motPasse)
        ecrans_.motPasse();
    else
        ChaineEchange().clear();
    std::string reponse = ChaineEchange();
    ChaineEchange().clear();
    return reponse;
}

void Accueil::ConnecteProfesseur() {
    connexion_.visible = true;
    connexion_.professeur = true;
    connexion_.legende = std::string(LEGENDE_PROFESSEUR);
}

bool Accueil::VerifieProfesseur() {
    if (motPasseProf_.empty() || (connexion_.visible && connexion_.professeur))
        return true;
    // Nothing follows [ID_ELV], which asks for the teacher's password rather than a pupil's. Only
    // "prof" is accepted.
    if (DemandeMotPasse("[MOP]" + motPasseProf_ + "|[ID_ELV]") != "prof")
        return false;
    ConnecteProfesseur();
    return true;
}

// Tells whether work may go on under the selected slot. No password is asked when a teacher is
// connected, when the group does not require passwords, or when this same pupil is already
// connected. Otherwise the dialog's answer opens a pupil or a teacher login.
bool Accueil::VerifieEleve() {
    if (place_ < 0) {
        Signale("Vous devez d'abord cliquer sur votre nom dans le tableau ou vous inscrire",
                LEGENDE_FENETRE, Icone::Information);
        return false;
    }
    const int numero = groupe_ * 100 + place_;
    if ((connexion_.visible && connexion_.professeur) || !motsPasseRequis_ ||
        (connexion_.visible && connexion_.numero == numero))
        return true;
    const std::string reponse =
        DemandeMotPasse("[MOP]" + motPasseProf_ + "|[ID_ELV]" + Identifiant());
    if (reponse == "elv") {
        connexion_.visible = true;
        connexion_.professeur = false;
        connexion_.legende = "D\xE9"
                             "connexion " +
                             noms_[static_cast<size_t>(place_)];
    } else if (reponse == "prof") {
        ConnecteProfesseur();
    } else {
        return false;
    }
    // Remembered so that the next call for the same slot passes without asking: place 12 of group
    // 3 gives 312, and place 13 would be asked again.
    connexion_.numero = numero;
    return true;
}

// Group and place are both counted from 0 here, while messages show the group number plus one.
std::string Accueil::Identifiant() const {
    if (place_ < 0)
        return {};
    return DeuxChiffres(groupe_) + DeuxChiffres(place_);
}

std::string Accueil::IdentifiantLecon() const {
    if (lecon_ < 0 || lecon_ >= lecons_.Taille())
        return {};
    return donnees_.identifiant;
}

// The text handed to the exercise screen. Every tag is written even when its value is empty, as
// when no slot is selected.
std::string Accueil::BlocExercices() const {
    std::string b;
    b += "[PHONEME]" + donnees_.phoneme + "\r\n";
    b += "[NOM]" + (place_ >= 0 ? noms_[static_cast<size_t>(place_)] : std::string()) + "\r\n";
    b += "[FICHIER_BILAN]" + (fichierEleve_.empty() ? std::string() : TexteDe(fichierEleve_)) +
         "\r\n";
    b += "[IDENTIFIANT]" + Identifiant() + "\r\n";
    b += "[GRAPHEMES]" + donnees_.graphemes + "\r\n";
    b += "[GRAPHIES]" + donnees_.graphies + "\r\n";
    b += "[CHAINE]" + donnees_.chaines + "\r\n";
    b += "[LECON]" + IdentifiantLecon();
    return b;
}

// Unlike PlaceNommee, this accepts a slot under the sign-up mark, so the teacher can name or free
// it.
bool Accueil::PlaceModifiable() const {
    return place_ >= 0 && !noms_[static_cast<size_t>(place_)].empty();
}

bool Accueil::PlaceNommee() const {
    if (place_ < 0)
        return false;
    const std::string& nom = noms_[static_cast<size_t>(place_)];
    return !nom.empty() && !EstMarque(nom);
}

// False while a name is being typed, which also turns off TravaillerActif and BilanActif. With
// place_ at -1 the comparison can hold, as in EstSelectionnee(place_), and PlaceNommee is what
// then refuses.
bool Accueil::EstSelectionnee(int place) const {
    return place == place_ && PlaceNommee() && !saisieVisible_;
}

// The next group can be reached if it exists or may be created, but not beyond DERNIER_GROUPE.
bool Accueil::SuivantActif() const {
    if (groupe_ >= DERNIER_GROUPE)
        return false;
    return GroupeExiste(groupe_ + 1) || creationGroupe_;
}

bool Accueil::TravaillerActif() const {
    return EstSelectionnee(place_) && lecon_ >= 0;
}

bool Accueil::BilanActif() const {
    return EstSelectionnee(place_) && AUnResultat(fichierEleve_);
}

std::string Accueil::InfoBulle(int place) const {
    const std::string& nom = noms_[static_cast<size_t>(place)];
    if (nom.empty())
        return inscription_ ? "Clic pour inscrire un nom" : "";
    if (EstMarque(nom))
        return "Inscription en cours - Clic-droit pour modifier";
    if (place == place_)
        return "Clic-droit pour modifier ce nom";
    return "Clic pour s\xE9lectionner - Clic-droit pour modifier";
}

void Accueil::Travailler() {
    if (!TravaillerActif() || !VerifieEleve())
        return;
    // Written after VerifieEleve because the password dialog uses the same string and leaves it
    // empty.
    ChaineEchange() = BlocExercices();
    if (ecrans_.choixExercice)
        ecrans_.choixExercice();
}

void Accueil::Bilan() {
    if (!BilanActif() || !VerifieEleve())
        return;
    // Checked before the string is filled, so that no request is left in it without a screen to
    // read it.
    if (!ecrans_.bilanEleve)
        return;
    ChaineEchange() = "[NOMFIC_BILAN]" + TexteDe(fichierEleve_) + "\r\n[NOM_ELEVE]" +
                      noms_[static_cast<size_t>(place_)] + "\r\n";
    ecrans_.bilanEleve();
}

void Accueil::Parametres() {
    if (!VerifieProfesseur())
        return;
    FinitNom();
    if (!ecrans_.menuProfesseur)
        return;
    if (LitParametres().astuce && ecrans_.astuce)
        ecrans_.astuce();
    // Written last, after the password dialog and the tip screen, so that the menu finds the group
    // number in the shared string.
    ChaineEchange() = DeuxChiffres(groupe_);
    ecrans_.menuProfesseur();
    // The program may have been ended from the menu. Otherwise everything is read again, since the
    // menu may have changed settings, groups or lessons, and the display goes back to the first
    // group.
    if (!termine_)
        Actualise();
}

// Callers must run FinitNom first: with an entry still open, changing groupe_ would make the typed
// name land in the same slot of the other group. No slot is selected afterwards.
void Accueil::OuvreGroupe(int groupe) {
    groupe_ = groupe;
    AfficheGroupe();
    place_ = -1;
    fichierEleve_.clear();
    AfficheNoms();
}

void Accueil::GroupePrecedent() {
    DeconnecteEleve();
    FinitNom();
    // On the first group this simply reloads it.
    OuvreGroupe(std::max(0, groupe_ - 1));
}

void Accueil::GroupeSuivant() {
    DeconnecteEleve();
    FinitNom();
    if (groupe_ >= DERNIER_GROUPE)
        return;
    if (GroupeExiste(groupe_ + 1)) {
        OuvreGroupe(groupe_ + 1);
        return;
    }
    if (!creationGroupe_)
        return;
    if (!DemandeOuiNon("Voulez-vous cr\xE9"
                       "er un nouveau groupe ?",
                       LEGENDE_FENETRE, Icone::Question))
        return;
    if (!VerifieProfesseur())
        return;
    // Opening a number that has no file creates the group, so the settings screen below already
    // has a file to work on, and groupe_ is the new number.
    OuvreGroupe(groupe_ + 1);
    if (!ecrans_.parametresGroupe)
        return;
    ChaineEchange() = "[NOUVEAU]1\r\n[GROUPE]" + DeuxChiffres(groupe_) + "\r\n";
    ecrans_.parametresGroupe();
    // Opened a second time to show what the settings screen stored.
    OuvreGroupe(groupe_);
}

void Accueil::Ferme(std::time_t maintenant) {
    FinitNom();
    FermeSons();
    // After Termine the program closes without any question.
    if (termine_)
        return;
    if (!RappelMiseAJourDu(FichierSite(), maintenant))
        return;
    const std::string question =
        "Des mises \xE0 jour pour le logiciel ou les exercices sont peut-\xEAtre disponibles. "
        "Voulez-vous lancer le logiciel de mise \xE0 jour de l'application ?\r\n\r\n"
        "Ce message de rappel vous est propos\xE9 chaque ann\xE9"
        "e \xE0 partir du 1er mai.\r\n" +
        ParametreInstallation(LesDossiers().programme, "[invitation_site]",
                              "Retrouvez les nouveaut\xE9s sur notre site internet.");
    if (!DemandeOuiNon(question, LEGENDE_FENETRE, Icone::Question))
        return;
    if (ecrans_.lanceMiseAJour)
        ecrans_.lanceMiseAJour(LesDossiers().programme);
}

namespace {

// "dd-mm-yyyy" as a comparable yyyymmdd number; 0 when it does not read as a date.
long DateJMA(const std::string& t) {
    const std::vector<std::string> p = Decoupe(t, "-");
    if (p.size() != 3)
        return 0;
    const long j = ValeurEntiere(p[0]), m = ValeurEntiere(p[1]), a = ValeurEntiere(p[2]);
    if (j < 1 || j > 31 || m < 1 || m > 12 || a < 1)
        return 0;
    // 01-05-2025 becomes 20250501, so comparing two numbers compares the dates.
    return a * 10000 + m * 100 + j;
}

} // namespace

// True when the stored reminder date has passed. In that case, or when there is no valid date, the
// next 1 May is stored at once, before the caller asks its question, so answering No also puts the
// reminder off. Without the site file nothing is asked and nothing is written.
bool RappelMiseAJourDu(const std::filesystem::path& fichierSite, std::time_t maintenant) {
    if (!FichierExiste(fichierSite))
        return false;
    const std::string texte = ChargeTexte(fichierSite);
    const std::string stockee = LitCle("[NOTIFICATION_RMT]", texte);
    std::tm local{};
    localtime_r(&maintenant, &local);
    const long annee = local.tm_year + 1900, mois = local.tm_mon + 1;
    const long aujourdHui = annee * 10000 + mois * 100 + local.tm_mday;
    const long date = DateJMA(stockee);
    const bool passee = date != 0 && date < aujourdHui;
    // A value that is not a date counts as empty: rewritten, nothing asked.
    if (date != 0 && !passee)
        return false;
    // From January to April the next reminder falls in the same year, later in the following one:
    // 10 March 2025 gives 01-05-2025, and 2 May 2025 gives 01-05-2026.
    const std::string prochaine = "01-05-" + std::to_string(mois <= 4 ? annee : annee + 1);
    if (!SauveTexte(fichierSite, EcritCle("[NOTIFICATION_RMT]", texte, prochaine)))
        SignaleEchecEcriture("la date du prochain rappel de mise \xE0 jour", fichierSite);
    // A failed write does not cancel a reminder that is due; with the old date still stored, it
    // comes up again at the next closing.
    return passee;
}

} // namespace voliane
