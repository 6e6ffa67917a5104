#pragma once
// The rules of the password dialog: whose password is expected, when a new one is being
// created, and what the dialog answers ("prof", "elv" or nothing).

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace voliane {

class AccesMotPasse {
  public:
    // True when the text is the installation's master password.
    using EstMaitre = std::function<bool(std::string_view)>;

    // The request "[MOP]" + teacher password + "|[ID_ELV]" + pupil identifier (nothing
    // after [ID_ELV] for the teacher); the pupil's password is read from the pupil file.
    explicit AccesMotPasse(std::string_view requete, EstMaitre estMaitre = {});

    bool PourEleve() const { return eleve_; }
    bool Creation() const { return creation_; }
    // The prompt of the first box, Windows-1252.
    std::string Invite() const;

    struct Affichage {
        bool ok = false;
        bool modifier = false;
        // The confirmation differs: the window warns, empties it and gives it the focus.
        bool confirmationRefusee = false;
    };
    // After any change of either box.
    Affichage Change(std::string_view motPasse, std::string_view confirmation);
    // The teacher replaces the pupil's password.
    void CommenceModification();
    // "&OK": a password being created is stored scrambled in the pupil file; false when
    // it could not be written.
    bool Enregistre(std::string_view motPasse);
    std::string Reponse() const { return professeurTape_ ? "prof" : "elv"; }

  private:
    std::string attendu_;
    std::string professeur_;
    std::filesystem::path fichier_;
    EstMaitre estMaitre_;
    bool eleve_ = false;
    bool creation_ = false;
    bool professeurTape_ = false;
};

} // namespace voliane
