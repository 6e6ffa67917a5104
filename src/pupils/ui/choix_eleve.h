#pragma once
// The main window: the pupils of a group, the lessons of its method.

#include <QMainWindow>
#include <QRect>
#include <QVector>

#include "pupils/accueil.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QAbstractButton;

namespace voliane {

class BoutonImage;
class EtiquetteNom;

class Choix_Eleve : public QMainWindow {
    Q_OBJECT
  public:
    // Touches no file: the start-up sequence must refuse a second copy first.
    explicit Choix_Eleve(QWidget* parent = nullptr);
    // The window's load: runs the start-up sequence, then fills the window. False: the
    // program must end.
    bool Charge();
    // Fills the window from the folders already set (the load after the start-up).
    void Actualise();
    // The program is told to end: finishes the name being typed and closes the sound
    // channel; the close that follows asks nothing.
    void Termine();

    // The rules behind the window; tests replace the screens it opens.
    Accueil& Regles() { return regles_; }

  protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    void Construit();
    QWidget* Pose(QWidget* w, int gauche, int haut, int largeur, int hauteur, double points = 0);
    void Dispose();
    void Montre();
    void MontreLecons();
    void PlaceSaisie();
    BoutonImage* Bouton(const char* nom, int tag, const char* bulle);
    void CliqueNom(int i);
    void MenuNom(int i);
    void Agit(void (Accueil::*action)());
    bool Touche(int touche);

    Accueil regles_;
    bool ferme_ = false;
    bool pleinEcran_ = false;
    QWidget* support_ = nullptr;
    QVector<EtiquetteNom*> noms_;
    QLineEdit* saisie_ = nullptr;
    QLabel* nomGroupe_ = nullptr;
    QAbstractButton* precedent_ = nullptr;
    QAbstractButton* suivant_ = nullptr;
    QLabel* photo_ = nullptr;
    QWidget* cadre_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* commentaire_ = nullptr;
    QListWidget* lecons_ = nullptr;
    QLabel* commentaireLecon_ = nullptr;
    QAbstractButton* travailler_ = nullptr;
    QAbstractButton* bilan_ = nullptr;
    QAbstractButton* parametres_ = nullptr;
    QAbstractButton* quitter_ = nullptr;
    QPushButton* deconnexion_ = nullptr;
    QLabel* logo_ = nullptr;
    QWidget* cadreLogo_ = nullptr;
    QMenu* edition_ = nullptr;
    std::vector<std::string> leconsMontrees_;
    QString imageMontree_;
};

} // namespace voliane
