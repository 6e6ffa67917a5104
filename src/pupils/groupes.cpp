#include "pupils/groupes.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"

namespace voliane {

namespace {

// The group file of a two-digit number.
std::filesystem::path groupe(const std::string& gg) {
    return LesDossiers().bilans / (gg + "___grp.txt");
}

namespace fs = std::filesystem;

// The names a group number may own: its group file, and each slot's pupil file and history.
std::vector<std::string> nomsDuGroupe(const std::string& gg) {
    std::vector<std::string> noms{gg + "___grp.txt"};
    for (int p = 0; p < PlacesParGroupe; ++p) {
        noms.push_back(gg + DeuxChiffres(p) + "_elv.txt");
        noms.push_back("E" + gg + DeuxChiffres(p) + "_elv_mf.txt");
    }
    return noms;
}

struct Etape {
    std::string de;   // name in the results folder
    std::string vers; // final name; empty for a file deleted
};

fs::path journal() {
    return LesDossiers().bilans / JournalGroupes;
}
fs::path attente() {
    return LesDossiers().bilans / AttenteGroupes;
}
fs::path corbeille() {
    return attente() / "supprimes";
}

int etapesRestantes = -1;

// One step of file work; false once the budget that tests set is spent.
bool pas() {
    if (etapesRestantes == 0)
        return false;
    if (etapesRestantes > 0)
        --etapesRestantes;
    return true;
}

// A file is there, readable or not.
bool existe(const fs::path& f) {
    std::error_code ec;
    return fs::exists(f, ec);
}
bool present(const fs::path& f) {
    std::error_code ec;
    return fs::is_regular_file(ResoutChemin(f), ec);
}

// Renames without ever replacing a file; a missing source is a step already done.
bool deplace(const fs::path& de, const fs::path& vers) {
    if (!existe(de))
        return true;
    if (existe(vers))
        return false;
    std::error_code ec;
    fs::rename(de, vers, ec);
    return !ec;
}

std::string texteJournal(int phase, const std::vector<Etape>& etapes) {
    std::string t = "[PHASE]" + std::to_string(phase) + "\r\n";
    for (const Etape& e : etapes)
        t += "[DE]" + e.de + "|[VERS]" + e.vers + "\r\n";
    return t;
}

// Phase 1 puts every file into the staging folder under its final name (or into its
// waste folder); phase 2 brings them back. Each phase can be run again after a kill.
bool execute(int phase, const std::vector<Etape>& etapes) {
    bool bon = true;
    std::string restes;
    if (phase == 1) {
        if (!CreeChemin(corbeille()))
            return false;
        for (const Etape& e : etapes) {
            if (!pas())
                return false;
            const fs::path de = ResoutChemin(LesDossiers().bilans / e.de);
            bon = deplace(de, e.vers.empty() ? corbeille() / e.de : attente() / e.vers) && bon;
        }
        if (!bon)
            return false;
        if (!pas() || !EcritFichierAtomique(journal(), texteJournal(2, etapes)))
            return false;
    }
    for (const Etape& e : etapes) {
        if (e.vers.empty())
            continue;
        if (!pas())
            return false;
        // A file written meanwhile under the final name (a pupil signing up on another
        // computer) is never replaced: the moved one stays in the staging folder.
        if (!deplace(attente() / e.vers, LesDossiers().bilans / e.vers))
            restes += "\r\n" + e.vers;
    }
    if (!pas())
        return false;
    SupprimeArborescence(corbeille());
    std::error_code ec;
    fs::remove(attente(), ec);
    if (!restes.empty())
        Signale(
            "Ces fichiers n'ont pas pu \xEAtre remis \xE0 leur place, un fichier du m\xEAme nom "
            "ayant \xE9t\xE9 \xE9"
            "crit entre-temps ; ils sont gard\xE9s dans le dossier " +
                TexteDe(attente()) + " :" + restes,
            "Param\xE8tres des groupes", Icone::Avertissement);
    if (!pas())
        return false;
    EffaceSiPresent(journal());
    return true;
}

bool lance(const std::vector<Etape>& etapes) {
    // An earlier operation comes first: its files are not where this plan expects them.
    if (!ReprendOperationGroupes())
        return false;
    if (!pas() || !EcritFichierAtomique(journal(), texteJournal(1, etapes)))
        return false;
    return execute(1, etapes);
}

// The steps that give every file of group gg the number vv ("" for deletion).
void ajoute(std::vector<Etape>& etapes, const std::string& gg, const std::string& vv) {
    const std::vector<std::string> de = nomsDuGroupe(gg);
    const std::vector<std::string> vers =
        vv.empty() ? std::vector<std::string>() : nomsDuGroupe(vv);
    for (size_t i = 0; i < de.size(); ++i)
        if (present(LesDossiers().bilans / de[i]))
            etapes.push_back({de[i], vv.empty() ? std::string() : vers[i]});
}

bool valide(int g) {
    return g >= 0 && g < NombreGroupes;
}

} // namespace

std::filesystem::path FichierGroupe(int g) {
    if (!valide(g))
        return {};
    return groupe(DeuxChiffres(g));
}

bool GroupeExiste(int g) {
    // An unreadable file is a group all the same: it must never be replaced by a new one.
    return valide(g) && present(FichierGroupe(g));
}

std::vector<std::string> ListeGroupes() {
    std::vector<std::string> noms;
    for (int g = 0; g < NombreGroupes; ++g)
        if (GroupeExiste(g))
            noms.push_back(LitCleFichier("[NOM]", FichierGroupe(g)));
    return noms;
}

std::string TexteGroupeParDefaut(int g) {
    std::string t = "[NOM]Groupe " + std::to_string(g + 1) +
                    "\r\n[METHODE]ZOZI\r\n[TSCORE]1\r\n[MOT_PASSE_ELEVE]0\r\n";
    for (char c = 'a'; c <= 'x'; ++c) {
        t += '[';
        t += c;
        t += "]FMD\r\n";
    }
    return t;
}

bool CreeGroupeParDefaut(int g) {
    if (!valide(g) || !CreeChemin(LesDossiers().bilans))
        return false;
    bool bon = true;
    if (!present(FichierGroupe(g))) {
        bon = EcritFichierAtomique(FichierGroupe(g), TexteGroupeParDefaut(g));
        if (!bon)
            SignaleEchecEcriture("le nouveau groupe", FichierGroupe(g));
    }
    // A first pupil already there keeps its name and its results.
    const auto premier = FichierEleve(g, 0);
    if (bon && !present(premier))
        bon = EcritEleve(premier, NomEleveParDefaut, "");
    return bon;
}

std::string Groupe::Niveaux(char lettre) const {
    const char cle[] = {'[', lettre, ']', '\0'};
    return LitCle(cle, texte);
}

Groupe ChargeGroupe(int g) {
    Groupe r;
    if (!valide(g))
        return r;
    const auto f = FichierGroupe(g);
    if (!present(f))
        r.etat = EtatGroupe::Absent;
    else if (!FichierLisibleOuAbsent(f))
        r.etat = EtatGroupe::Illisible;
    r.texte = ChargeTexte(f);
    if (r.etat == EtatGroupe::Lu && LitCle("[NOM]", r.texte).empty() &&
        LitCle("[METHODE]", r.texte).empty())
        r.etat = EtatGroupe::Vide;
    r.nom = LitCle("[NOM]", r.texte);
    r.methode = LitCle("[METHODE]", r.texte);
    r.tscore = LitCle("[TSCORE]", r.texte);
    r.motPasseEleve = ValeurEntiere(LitCle("[MOT_PASSE_ELEVE]", r.texte)) != 0;
    return r;
}

std::string NomGroupeSur(std::string_view nom) {
    std::string r;
    for (char c : nom)
        if (c != '[' && c != ']' && c != '\t' && c != '\r' && c != '\n')
            r += c;
    return r;
}

bool ModifieFichierGroupe(int g, const std::function<bool(std::string&)>& change) {
    if (!valide(g))
        return false;
    return ModifieFichierTexte(FichierGroupe(g), "les r\xE9glages du groupe", change);
}

std::vector<EntreeGroupe> GroupesExistants() {
    std::vector<EntreeGroupe> r;
    for (int g = 0; g < NombreGroupes; ++g)
        if (GroupeExiste(g))
            r.push_back({g, LitCleFichier("[NOM]", FichierGroupe(g))});
    return r;
}

bool EchangeGroupes(int a, int b) {
    if (!valide(a) || !valide(b) || a == b)
        return false;
    std::vector<Etape> etapes;
    ajoute(etapes, DeuxChiffres(a), DeuxChiffres(b));
    ajoute(etapes, DeuxChiffres(b), DeuxChiffres(a));
    return lance(etapes);
}

bool SupprimeGroupe(int g) {
    if (!valide(g))
        return false;
    const std::vector<EntreeGroupe> groupes = GroupesExistants();
    size_t j = 0;
    while (j < groupes.size() && groupes[j].numero != g)
        ++j;
    if (j == groupes.size())
        return false;
    std::vector<Etape> etapes;
    ajoute(etapes, DeuxChiffres(g), "");
    for (size_t k = j + 1; k < groupes.size(); ++k)
        ajoute(etapes, DeuxChiffres(groupes[k].numero), DeuxChiffres(groupes[k - 1].numero));
    return lance(etapes);
}

bool ReprendOperationGroupes() {
    if (!FichierExiste(journal()))
        return true;
    const std::string t = ChargeTexte(journal());
    std::vector<Etape> etapes;
    for (const std::string& ligne : Decoupe(t, "\r\n")) {
        if (!CommencePar(ligne, "[DE]"))
            continue;
        Etape e{LitCle("[DE]", Remplace(ligne, "|", "\r\n")),
                LitCle("[VERS]", Remplace(ligne, "|", "\r\n"))};
        // Only the names this program gives: a damaged journal moves nothing elsewhere.
        if (e.de.empty() || Contient(e.de, "/") || Contient(e.vers, "/") || Contient(e.de, "..") ||
            Contient(e.vers, ".."))
            return false;
        etapes.push_back(std::move(e));
    }
    return execute(ValeurEntiere(LitCle("[PHASE]", t)) == 2 ? 2 : 1, etapes);
}

void LimiteEtapesGroupes(int etapes) {
    etapesRestantes = etapes;
}

int EffaceMotsPasseGroupe(int g) {
    int n = 0;
    for (int p = 0; p < PlacesParGroupe; ++p) {
        const auto f = FichierEleve(g, p);
        if (f.empty() || !FichierExiste(f))
            continue;
        bool avait = false;
        ModifieFichierTexte(f, [&](std::string& t) {
            avait = !LitCle("[_MOP]", t).empty();
            if (avait)
                t = EcritCle("[_MOP]", t, "");
            return avait;
        });
        n += avait ? 1 : 0;
    }
    return n;
}

} // namespace voliane
