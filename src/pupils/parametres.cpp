/*
 * Reads and writes the shared settings file as tagged text, one key per line, and keeps nothing in
 * memory between calls: each read loads the file again. LitParametres turns the keys into a
 * struct, EcritParametre changes one key and EcritParametresGeneraux several in one edit. Both
 * writers create the results folder first, then edit the text through a callback of
 * ModifieFichierTexte. The teacher password is stored scrambled with a key drawn from the program
 * folder, so reading and writing must use that same key. Both password writers check the password
 * before they touch the file.
 */
#include "pupils/parametres.h"

#include "app/crypte.h"
#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"

namespace voliane {

std::filesystem::path FichierParametres() {
    return LesDossiers().bilans / "param.txt";
}

std::string TexteParametresParDefaut() {
    return "[ASTUCE]1\r\n[PLEIN_ECRAN]0\r\n[ELV_AUTO_INSCRIPTION]1\r\n[ELV_CREER_GROUPE]1\r\n"
           "[MOP]\r\n";
}

// Returns true at once when the file exists, so stored settings are never replaced by the
// defaults. If the existence test itself fails, it counts as missing and the write is tried.
bool CreeParametresParDefaut() {
    std::error_code ec;
    if (std::filesystem::exists(ResoutChemin(FichierParametres()), ec))
        return true;
    if (!CreeChemin(LesDossiers().bilans))
        return false;
    if (EcritFichierAtomique(FichierParametres(), TexteParametresParDefaut()))
        return true;
    // Every refresh of the main window tries again: one message is enough.
    static std::filesystem::path signale;
    // The path last reported is remembered, not a plain flag: a results folder changed while the
    // program runs gets its own message if it fails too.
    if (signale != FichierParametres()) {
        signale = FichierParametres();
        SignaleEchecEcriture("les param\xE8tres g\xE9n\xE9raux", FichierParametres());
    }
    return false;
}

// An empty key does not give the struct's initial value for every field: an absent [ASTUCE] reads
// as true, but an absent [ELV_AUTO_INSCRIPTION] or [ELV_CREER_GROUPE] reads as false, although
// both fields start as true.
ParametresGeneraux LitParametres() {
    const std::string t = ChargeTexte(FichierParametres());
    ParametresGeneraux p;
    const std::string astuce = LitCle("[ASTUCE]", t);
    p.astuce = astuce.empty() || ValeurEntiere(astuce) == 1;
    p.pleinEcran = ValeurEntiere(LitCle("[PLEIN_ECRAN]", t)) == 1;
    p.autoInscription = ValeurEntiere(LitCle("[ELV_AUTO_INSCRIPTION]", t)) != 0;
    p.creerGroupe = ValeurEntiere(LitCle("[ELV_CREER_GROUPE]", t)) == 1;
    p.motPasseCrypte = LitCle("[MOP]", t);
    const std::string separateur = LitCle("[SEPARATEUR]", t);
    p.separateur = static_cast<int>(ValeurEntiere(separateur));
    // Compared as text, so "03" counts as hand-written although its number is 3.
    p.separateurLibre = !separateur.empty() && separateur != "0" && separateur != "1" &&
                        separateur != "2" && separateur != "3";
    return p;
}

bool EcritParametre(std::string_view cle, std::string_view valeur) {
    const std::string v = ValeurSure(valeur);
    return CreeChemin(LesDossiers().bilans) &&
           ModifieFichierTexte(FichierParametres(), "les param\xE8tres g\xE9n\xE9raux",
                               [&](std::string& t) {
                                   // A file gone meanwhile comes back with its defaults, not with
                                   // one key.
                                   if (t.empty())
                                       t = TexteParametresParDefaut();
                                   t = EcritCle(cle, t, v);
                                   return true;
                               });
}

std::string MotPasseProfesseur() {
    return DecrypteTexte(LitParametres().motPasseCrypte, CleMotsDePasse(LesDossiers().programme));
}

bool MotPasseProfesseurPermis(std::string_view motPasse) {
    return motPasse.find_first_of("|\r\n") == std::string_view::npos;
}

namespace {

// The password travels to the password dialog in a "|"-separated request, where such a
// character would cut it: it is refused before anything is written.
bool motPasseRefuse(std::string_view motPasse) {
    if (MotPasseProfesseurPermis(motPasse))
        return false;
    Signale("Le mot de passe ne peut pas contenir le caract\xE8re \xAB | \xBB ni de saut de "
            "ligne : il n'a pas \xE9t\xE9 enregistr\xE9.",
            "Mot de passe", Icone::Avertissement);
    return true;
}

} // namespace

bool EcritMotPasseProfesseur(std::string_view motPasse) {
    if (motPasseRefuse(motPasse))
        return false;
    return EcritParametre("[MOP]", CrypteTexte(motPasse, CleMotsDePasse(LesDossiers().programme)));
}

bool EcritParametresGeneraux(const ParametresGeneraux& p, std::string_view motPasse) {
    if (motPasseRefuse(motPasse))
        return false;
    const auto bit = [](bool b) { return b ? "1" : "0"; };
    const std::string mop =
        ValeurSure(CrypteTexte(motPasse, CleMotsDePasse(LesDossiers().programme)));
    // An index above 3 falls back to 0, the tab. A negative one passes through and skips the
    // [SEPARATEUR] write below, which is how a hand-written separator survives a save.
    const int separateur = p.separateur <= 3 ? p.separateur : 0;
    return CreeChemin(LesDossiers().bilans) &&
           ModifieFichierTexte(
               FichierParametres(), "les param\xE8tres g\xE9n\xE9raux", [&](std::string& t) {
                   // No default text is needed here for an empty file: these five keys are the
                   // ones TexteParametresParDefaut holds.
                   t = EcritCle("[ASTUCE]", t, bit(p.astuce));
                   t = EcritCle("[PLEIN_ECRAN]", t, bit(p.pleinEcran));
                   t = EcritCle("[ELV_CREER_GROUPE]", t, bit(p.creerGroupe));
                   t = EcritCle("[ELV_AUTO_INSCRIPTION]", t, bit(p.autoInscription));
                   t = EcritCle("[MOP]", t, mop);
                   if (separateur >= 0)
                       t = EcritCle("[SEPARATEUR]", t, std::to_string(separateur));
                   return true;
               });
}

// Gives the separator itself, where LitParametres gives its index: a stored "2" returns ";", a
// stored ":" returns ":".
std::string RendSeparateur() {
    const std::string v = LitCleFichier("[SEPARATEUR]", FichierParametres());
    if (v.empty() || v == "0")
        return "\t";
    if (v == "1")
        return ",";
    if (v == "2")
        return ";";
    if (v == "3")
        return "|";
    return v;
}

} // namespace voliane
