#pragma once
// `Editeur`: the teacher's methods (folders of the lessons folder) and their lessons, with
// the script pickers, the exercise ticks and what each exercise can run, the excluded
// words and the exercise assistant.

#include <QDialog>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/liste_triee.h"
#include "exercises/jouabilite.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace voliane {

class Editeur : public QDialog {
    Q_OBJECT
  public:
    explicit Editeur(const ListeTriee& base, QWidget* parent = nullptr);
    bool MethodeModifiee() const { return methodeModifiee_; }
    bool LeconModifiee() const { return leconModifiee_; }
    // The table of what the lesson shown can run, as its marks were last computed.
    const JouabiliteSlots& Jouabilites() const { return table_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;

  private:
    void construitMethodes();
    void construitLecons();
    void testeBoutonsMethode();
    void testeBoutonsLecon();
    void chargeListeMethodes(const std::string& code = {});
    void selectionne(QListWidget* liste, int ligne);
    void videMethode();
    void choisitMethode();
    void nouvelleMethode();
    void enregistreMethode();
    void supprimeMethode();
    void choisitImage();
    void montreImage(const std::filesystem::path& fichier);
    void modifieLecons();
    void chargeListeLecons(const std::string& fichier = {});
    void videLecon();
    void choisitLecon();
    void chargeLecon(const std::string& fichier);
    void nouvelleLecon();
    // Writes the lesson; false when nothing was written. avertir: warn about advised
    // exercises the lesson cannot run.
    bool enregistreLecon(bool avertir);
    void annuleLecon();
    void supprimeLecon();
    void fermeLecons();
    void chargeExercices(bool tous, bool garderCoches);
    void chargeMotsLecon();
    void compteExclus();
    void prevoitJouabilite();
    void calculeJouabilite();
    void completePhoneme();
    void completeGrapheme();
    void completeChaine();
    void assistant();
    void razExercices();
    void imprimeLecons();
    void modifieMethode();
    void modifieLecon();
    bool abandonne();
    std::string titre() const;
    std::string scriptStocke() const;

    const ListeTriee& base_;
    std::filesystem::path dossier_; // the method folder; empty for a new unsaved method
    std::string contenuMethode_;    // "descriptif.txt" as read, to see another computer's change
    std::string contenuLecon_;
    bool leconExistait_ = false;
    bool methodeModifiee_ = false;
    bool leconModifiee_ = false;
    bool chargeMethode_ = false;
    bool chargeLecon_ = false;
    bool parProgramme_ = false;
    std::string imageEnAttente_; // the picker's answer until a new method has its folder
    std::vector<std::string> lettres_;
    JouabiliteSlots table_{};
    QTimer* jouabilite_;

    QWidget* methodes_;
    QWidget* lecons_;
    QLabel* nbreMethodes_;
    QListWidget* listeMethodes_;
    QLabel* dossierMethode_;
    QLineEdit* code_;
    QLineEdit* titreMethode_;
    QLineEdit* imageMethode_;
    QPlainTextEdit* commentaireMethode_;
    QWidget* cadre_;
    QLabel* photo_;
    QPushButton* btnImage_;
    QPushButton* nouvelleMethode_;
    QPushButton* supprimeMethode_;
    QPushButton* enregistreMethode_;
    QPushButton* modifieLecons_;
    QPushButton* quitter_;

    QLabel* nbreLecons_;
    QListWidget* listeLecons_;
    QLineEdit* nomLecon_;
    QLineEdit* titreLecon_;
    QPlainTextEdit* commentaireLecon_;
    QPlainTextEdit* script_;
    QPushButton* btnPhoneme_;
    QPushButton* btnGrapheme_;
    QPushButton* btnChaine_;
    QRadioButton* conseilles_;
    QRadioButton* proposes_;
    QListWidget* exercices_;
    QListWidget* marques_;
    QPushButton* inverser_;
    QPushButton* assistant_;
    QPushButton* razExo_;
    QLabel* compteExclus_;
    QListWidget* exclus_;
    QPushButton* nouvelleLecon_;
    QPushButton* supprimeLecon_;
    QPushButton* annuleLecon_;
    QPushButton* enregistreLecon_;
    QPushButton* fermeLecons_;
    QPushButton* imprimeLecons_;
};

void OuvreEditeur(QWidget* parent);

} // namespace voliane
