#include "pupils/eleves.h"

#include <unistd.h>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/script.h"
#include "app/texte.h"
#include "app/verrou.h"

namespace voliane {

namespace {

constexpr std::string_view enTeteVide = "[_NOM]\r\n[_MOP]\r\n";

// The text back to disk byte for byte: SauveTexte adds the line end that ChargeTexte gave
// the last line, so a header rewrite does not grow the file by an empty line each time.
bool sauve(const std::filesystem::path& fichier, std::string_view texte) {
    if (FinitPar(texte, CRLF))
        texte.remove_suffix(CRLF.size());
    return SauveTexte(fichier, texte);
}

} // namespace

std::string IdentifiantEleve(int groupe, int place) {
    return DeuxChiffres(groupe) + DeuxChiffres(place);
}

bool IdentifiantValide(std::string_view identifiant) {
    if (identifiant.size() != 4)
        return false;
    for (char c : identifiant)
        if (c < '0' || c > '9')
            return false;
    return true;
}

std::filesystem::path FichierEleve(int groupe, int place) {
    if (groupe < 0 || groupe >= NombreGroupes || place < 0 || place >= PlacesParGroupe)
        return {};
    return FichierEleve(IdentifiantEleve(groupe, place));
}

std::filesystem::path FichierEleve(std::string_view identifiant) {
    if (!IdentifiantValide(identifiant))
        return {};
    return LesDossiers().bilans / (std::string(identifiant) + "_elv.txt");
}

std::filesystem::path FichierFaits(std::string_view identifiant) {
    if (!IdentifiantValide(identifiant))
        return {};
    return LesDossiers().bilans / ("E" + std::string(identifiant) + "_elv_mf.txt");
}

bool ModifieFichierTexte(const std::filesystem::path& fichier,
                         const std::function<bool(std::string&)>& change) {
    if (fichier.empty())
        return false;
    VerrouFichier verrou(fichier, true);
    if (!verrou.Tenu())
        return false;
    std::string texte = ChargeTexte(fichier);
    bool ecrit = change(texte) && sauve(fichier, texte);
    if (!ecrit && verrou.Cree())
        EffaceSiPresent(fichier);
    return ecrit;
}

bool EcritEleve(const std::filesystem::path& fichier, std::string_view nom,
                std::string_view motPasseCrypte) {
    const std::string n = ValeurSure(nom);
    const std::string m = ValeurSure(motPasseCrypte);
    return ModifieFichierTexte(fichier, [&](std::string& t) {
        if (t.empty())
            t = enTeteVide;
        t = EcritCle("[_NOM]", t, n);
        t = EcritCle("[_MOP]", t, m);
        return true;
    });
}

bool EcritMotPasseEleve(const std::filesystem::path& fichier, std::string_view motPasseCrypte) {
    const std::string m = ValeurSure(motPasseCrypte);
    return ModifieFichierTexte(fichier, [&](std::string& t) {
        if (t.empty())
            t = enTeteVide;
        t = EcritCle("[_MOP]", t, m);
        return true;
    });
}

bool InscritPlace(const std::filesystem::path& fichier) {
    return ModifieFichierTexte(fichier, [](std::string& t) {
        if (!LitCle("[_NOM]", t).empty())
            return false;
        if (t.empty())
            t = enTeteVide;
        t = EcritCle("[_NOM]", t, MarqueInscription);
        t = EcritCle("[_MOP]", t, "");
        return true;
    });
}

bool SupprimeEleve(const std::filesystem::path& fichier) {
    if (fichier.empty())
        return false;
    VerrouFichier verrou(fichier, false);
    if (!verrou.Tenu())
        return !FichierExiste(fichier);
    return ::unlink(ResoutChemin(fichier).c_str()) == 0;
}

std::array<std::string, PlacesParGroupe> ChargeNomsEleves(int groupe, std::time_t maintenant) {
    std::array<std::string, PlacesParGroupe> noms;
    for (int p = 0; p < PlacesParGroupe; ++p) {
        const auto f = FichierEleve(groupe, p);
        if (f.empty() || !FichierExiste(f))
            continue;
        std::string nom = NomEleve(f);
        if (nom == MarqueInscription && DateModification(f) + 24 * 3600 < maintenant) {
            // Re-checked under the lock: the pupil may have just finished typing.
            VerrouFichier verrou(f, false);
            if (verrou.Tenu() && NomEleve(f) == MarqueInscription &&
                DateModification(f) + 24 * 3600 < maintenant &&
                ::unlink(ResoutChemin(f).c_str()) == 0)
                nom.clear();
            else
                nom = NomEleve(f);
        }
        noms[static_cast<size_t>(p)] = std::move(nom);
    }
    return noms;
}

std::string NomEleve(const std::filesystem::path& fichier) {
    return LitCleFichier("[_NOM]", fichier);
}

std::string MotPasseEleve(const std::filesystem::path& fichier) {
    return LitCleFichier("[_MOP]", fichier);
}

std::string DerniereLecon(const std::filesystem::path& fichier) {
    const auto lignes = Decoupe(ChargeTexte(fichier), CRLF);
    // Empty lines left by rewrites are not lines of the log.
    for (auto it = lignes.rbegin(); it != lignes.rend(); ++it)
        if (!it->empty())
            return LitCle("[ID]", Remplace(*it, "|", CRLF));
    return {};
}

bool AUnResultat(const std::filesystem::path& fichier) {
    const std::string texte = ChargeTexte(fichier);
    return CommencePar(texte, "[DT]") || Contient(texte, "\r\n[DT]");
}

} // namespace voliane
