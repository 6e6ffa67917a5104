#pragma once
// `Editeur_Mots`: the teacher's word base editor. Words are chosen, changed, saved (the
// base rewritten whole and atomically, sorted), created new or derived, deleted into the
// archive; a new word without recording can get one from the speech synthesiser.

#include <QDialog>
#include <array>
#include <string>

#include "lexicon/base_mots.h"
#include "teacher/editeur_mots.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace voliane {

class Editeur_Mots : public QDialog {
    Q_OBJECT
  public:
    explicit Editeur_Mots(QWidget* parent = nullptr);
    bool Modifie() const { return modifie_; }
    bool Nouveau() const { return nouveau_; }
    const BaseMotsEditee& Base() const { return base_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void charge();
    void montreListe(int selection = -1);
    void testeBoutons();
    FicheMot fiche() const;
    void montreFiche(const FicheMot& f);
    void montreImage();
    void choisitMot();
    void selectionne(int ligne);
    bool quitteMot(const char* question);
    void nouveau();
    void derive();
    // False when nothing was written.
    bool enregistre();
    void proposeEnregistrement(const FicheMot& f);
    void supprime();
    void calculeRang();
    void choisitImage();
    void ecoute();
    void rapport();
    void compile();
    void modifie();
    std::string titre() const;

    BaseMotsEditee base_;
    int courant_ = -1; // the word shown, as an index of the list; -1 for none
    bool modifie_ = false;
    bool nouveau_ = false;
    bool chargement_ = false;
    bool parProgramme_ = false;

    QListWidget* mots_;
    QLabel* nombre_;
    std::array<QLineEdit*, 8> saisies_{};
    QCheckBox* noec_;
    QWidget* cadre_;
    QLabel* photo_;
    QPushButton* ecouter_;
    QPushButton* image_;
    QPushButton* rang_;
    QPushButton* derive_;
    QPushButton* nouveauBtn_;
    QPushButton* supprimer_;
    QPushButton* enregistrer_;
    QLabel* message_;
};

void OuvreEditeurMots(QWidget* parent);

} // namespace voliane
