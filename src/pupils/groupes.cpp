#include "pupils/groupes.h"

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "pupils/eleves.h"

namespace voliane {

namespace {

// The files of a group, named from its two-character prefix ("03", or "XX" while two
// groups exchange their numbers).
std::filesystem::path groupe(const std::string& gg) {
    return LesDossiers().bilans / (gg + "___grp.txt");
}
std::filesystem::path eleve(const std::string& gg, int place) {
    return LesDossiers().bilans / (gg + DeuxChiffres(place) + "_elv.txt");
}
std::filesystem::path faits(const std::string& gg, int place) {
    return LesDossiers().bilans / ("E" + gg + DeuxChiffres(place) + "_elv_mf.txt");
}

// A file is there, readable or not.
bool present(const std::filesystem::path& f) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ResoutChemin(f), ec);
}

bool renomme(const std::filesystem::path& de, const std::filesystem::path& vers) {
    if (!present(de))
        return true;
    std::error_code ec;
    std::filesystem::rename(ResoutChemin(de), vers, ec);
    return !ec;
}

bool renommeGroupe(const std::string& de, const std::string& vers) {
    bool bon = renomme(groupe(de), groupe(vers));
    for (int p = 0; p < PlacesParGroupe; ++p) {
        bon = renomme(eleve(de, p), eleve(vers, p)) && bon;
        bon = renomme(faits(de, p), faits(vers, p)) && bon;
    }
    return bon;
}

bool aDesFichiers(const std::string& gg) {
    if (FichierExiste(groupe(gg)))
        return true;
    for (int p = 0; p < PlacesParGroupe; ++p)
        if (FichierExiste(eleve(gg, p)) || FichierExiste(faits(gg, p)))
            return true;
    return false;
}

void effaceGroupe(const std::string& gg) {
    EffaceSiPresent(groupe(gg));
    for (int p = 0; p < PlacesParGroupe; ++p) {
        EffaceSiPresent(eleve(gg, p));
        EffaceSiPresent(faits(gg, p));
    }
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

bool EchangeGroupes(int a, int b) {
    if (!valide(a) || !valide(b) || a == b)
        return false;
    const std::string ga = DeuxChiffres(a), gb = DeuxChiffres(b);
    bool bon = renommeGroupe(ga, "XX");
    bon = renommeGroupe(gb, ga) && bon;
    return renommeGroupe("XX", gb) && bon;
}

void SupprimeGroupe(int g) {
    if (!valide(g))
        return;
    int dernier = g;
    for (int i = g + 1; i < NombreGroupes; ++i)
        if (aDesFichiers(DeuxChiffres(i)))
            dernier = i;
    for (int i = g; i <= dernier; ++i) {
        effaceGroupe(DeuxChiffres(i));
        if (i < dernier)
            renommeGroupe(DeuxChiffres(i + 1), DeuxChiffres(i));
    }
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
