#include "pupils/eleves.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "app/dossiers.h"
#include "app/fichiers.h"
#include "app/messages.h"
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

namespace {

// The rewrite, for a caller that holds the file's lock.
bool modifieSousVerrou(const std::filesystem::path& fichier, std::string_view quoi,
                       const std::function<bool(std::string&)>& change) {
    // A file that is there but cannot be read must not be replaced by a text started from
    // nothing: its results would go.
    if (!FichierLisibleOuAbsent(fichier)) {
        SignaleEchecLecture(quoi, fichier);
        return false;
    }
    std::string texte = ChargeTexte(fichier);
    if (!change(texte))
        return false;
    if (!sauve(fichier, texte)) {
        SignaleEchecEcriture(quoi, fichier);
        return false;
    }
    return true;
}

} // namespace

bool ModifieFichierTexte(const std::filesystem::path& fichier, std::string_view quoi,
                         const std::function<bool(std::string&)>& change) {
    if (fichier.empty())
        return false;
    VerrouFichier verrou(fichier);
    return modifieSousVerrou(fichier, quoi, change);
}

bool ModifieFichierTexte(const std::filesystem::path& fichier,
                         const std::function<bool(std::string&)>& change) {
    return ModifieFichierTexte(fichier,
                               "les donn\xE9"
                               "es",
                               change);
}

bool EcritEleve(const std::filesystem::path& fichier, std::string_view nom,
                std::string_view motPasseCrypte) {
    const std::string n = SansEspaces(ValeurSure(nom));
    // A slot freed by an empty name must not keep the previous pupil's results for the
    // next one who signs up there.
    if (n.empty())
        return SupprimeEleve(fichier);
    const std::string m = ValeurSure(motPasseCrypte);
    return ModifieFichierTexte(fichier, "le nom de l'\xE9l\xE8ve", [&](std::string& t) {
        if (t.empty())
            t = enTeteVide;
        t = EcritCle("[_NOM]", t, n);
        t = EcritCle("[_MOP]", t, m);
        return true;
    });
}

bool EcritMotPasseEleve(const std::filesystem::path& fichier, std::string_view motPasseCrypte) {
    const std::string m = ValeurSure(motPasseCrypte);
    return ModifieFichierTexte(fichier, "le mot de passe de l'\xE9l\xE8ve", [&](std::string& t) {
        if (t.empty())
            t = enTeteVide;
        t = EcritCle("[_MOP]", t, m);
        return true;
    });
}

namespace {

// True when the file holds the sign-up mark and no running program holds it (the one
// that wrote it ended, or was killed, before the name was typed).
bool marqueSansInscription(const std::filesystem::path& fichier) {
    if (NomEleve(fichier) != MarqueInscription)
        return false;
    const int fd = ::open(ResoutChemin(fichier).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // A file system without locks cannot tell: the mark counts as held.
    const bool libre = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
    ::close(fd);
    return libre;
}

} // namespace

Inscription::~Inscription() {
    Libere();
}

Inscription::Inscription(Inscription&& autre) noexcept : fd_(autre.fd_) {
    autre.fd_ = -1;
}

Inscription& Inscription::operator=(Inscription&& autre) noexcept {
    if (this != &autre) {
        Libere();
        fd_ = autre.fd_;
        autre.fd_ = -1;
    }
    return *this;
}

void Inscription::Libere() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

bool InscritPlace(const std::filesystem::path& fichier, Inscription* inscription) {
    if (fichier.empty())
        return false;
    VerrouFichier verrou(fichier);
    const bool abandonnee = marqueSansInscription(fichier);
    const bool ecrit =
        modifieSousVerrou(fichier, "l'inscription de l'\xE9l\xE8ve", [&](std::string& t) {
            if (!LitCle("[_NOM]", t).empty() && !abandonnee)
                return false;
            // The mark replaces everything: a file left by an abandoned sign-up holds
            // nothing else.
            t = std::string(enTeteVide);
            t = EcritCle("[_NOM]", t, MarqueInscription);
            return true;
        });
    if (!ecrit)
        return false;
    if (inscription) {
        inscription->Libere();
        const int fd = ::open(ResoutChemin(fichier).c_str(), O_RDONLY | O_CLOEXEC);
        if (fd >= 0 && ::flock(fd, LOCK_SH | LOCK_NB) == 0)
            inscription->fd_ = fd;
        else if (fd >= 0)
            ::close(fd);
    }
    return true;
}

bool SupprimeEleve(const std::filesystem::path& fichier) {
    if (fichier.empty())
        return false;
    VerrouFichier verrou(fichier);
    const std::filesystem::path p = ResoutChemin(fichier);
    std::error_code ec;
    if (!std::filesystem::exists(p, ec))
        return true;
    if (::unlink(p.c_str()) == 0)
        return true;
    const int erreur = errno;
    Signale("Impossible d'effacer le fichier de l'\xE9l\xE8ve :\r\n" + TexteDe(fichier) +
                "\r\nCause : " + DescriptionErreur(erreur),
            "Probl\xE8me d'enregistrement", Icone::Avertissement);
    return false;
}

std::array<std::string, PlacesParGroupe> ChargeNomsEleves(int groupe, std::time_t maintenant) {
    std::array<std::string, PlacesParGroupe> noms;
    for (int p = 0; p < PlacesParGroupe; ++p) {
        const auto f = FichierEleve(groupe, p);
        if (f.empty() || !FichierExiste(f))
            continue;
        std::string nom = NomEleve(f);
        // A mark older than a day, or that no running program holds, frees the slot.
        // Re-checked under the lock: the pupil may have just finished typing.
        if (nom == MarqueInscription &&
            (DateModification(f) + 24 * 3600 < maintenant || marqueSansInscription(f))) {
            VerrouFichier verrou(f);
            const bool vieille =
                NomEleve(f) == MarqueInscription && DateModification(f) + 24 * 3600 < maintenant;
            if ((vieille || marqueSansInscription(f)) && ::unlink(ResoutChemin(f).c_str()) == 0)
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
