#pragma once
// Pupil files of the results folder: "GGPP_elv.txt", a [_NOM] and a [_MOP] line followed by
// the pupil's result lines. Every rewrite keeps the result lines and takes the file's lock,
// so a result appended meanwhile by another program is never lost.

#include <array>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace voliane {

inline constexpr int NombreGroupes = 100;
inline constexpr int PlacesParGroupe = 32;
// Written into a free slot while a pupil is typing a name there.
inline constexpr std::string_view MarqueInscription = "##occup\xE9##";
inline constexpr std::string_view NomEleveParDefaut = "Utilisateur 1";

// "GGPP": group and slot on two digits each.
std::string IdentifiantEleve(int groupe, int place);
// True for four digits, the only identifiers that name files.
bool IdentifiantValide(std::string_view identifiant);
// The pupil file in the results folder; an invalid identifier gives an empty path.
std::filesystem::path FichierEleve(int groupe, int place);
std::filesystem::path FichierEleve(std::string_view identifiant);
// The pupil's practice history, "E" + identifier + "_elv_mf.txt".
std::filesystem::path FichierFaits(std::string_view identifiant);

// The names of the 32 slots of a group, "" for a free slot. A sign-up mark older than 24
// hours (by the file's modification time, against maintenant), or that no running program
// holds, is cleared with its file.
std::array<std::string, PlacesParGroupe>
ChargeNomsEleves(int groupe, std::time_t maintenant = std::time(nullptr));

// Every write below tells the adult, through Signale, what could not be written and where;
// a file that is there but cannot be read is left as it is. Callers need not report again.

// Replaces [_NOM] and [_MOP] and keeps every other line; creates the file when missing.
// The name loses the characters that would break the record (see ValeurSure); an empty
// name deletes the file, so the freed slot keeps no results.
bool EcritEleve(const std::filesystem::path& fichier, std::string_view nom,
                std::string_view motPasseCrypte);
// Replaces [_MOP] alone.
bool EcritMotPasseEleve(const std::filesystem::path& fichier, std::string_view motPasseCrypte);
// Held by the program whose pupil is typing a name into a slot it marked: a mark that no
// running program holds (its program ended or was killed) blocks no one.
class Inscription {
  public:
    Inscription() = default;
    ~Inscription();
    Inscription(Inscription&& autre) noexcept;
    Inscription& operator=(Inscription&& autre) noexcept;
    bool Tenue() const { return fd_ >= 0; }
    void Libere();

  private:
    friend bool InscritPlace(const std::filesystem::path&, Inscription*);
    int fd_ = -1;
};

// Claims a free slot with the sign-up mark, or one whose mark no running program holds;
// false when a name is already there. With inscription, the mark is held until it is
// released (or the program ends).
bool InscritPlace(const std::filesystem::path& fichier, Inscription* inscription = nullptr);
// Deletes the pupil file (the pupil and all the results).
bool SupprimeEleve(const std::filesystem::path& fichier);

std::string NomEleve(const std::filesystem::path& fichier);
// The scrambled password, "" when none.
std::string MotPasseEleve(const std::filesystem::path& fichier);
// The lesson identifier of the file's last line ("" when it is not a result).
std::string DerniereLecon(const std::filesystem::path& fichier);
// True when the file holds at least one result line.
bool AUnResultat(const std::filesystem::path& fichier);

// Reads a tagged-text file (empty text when missing), hands the text to change, writes the
// result back atomically, all under the file's lock; change returns false to write nothing.
// A file that cannot be read, or a write that fails, is reported naming quoi ("le nom de
// l'élève"…) and the file, and returns false.
bool ModifieFichierTexte(const std::filesystem::path& fichier, std::string_view quoi,
                         const std::function<bool(std::string&)>& change);
bool ModifieFichierTexte(const std::filesystem::path& fichier,
                         const std::function<bool(std::string&)>& change);

} // namespace voliane
