#pragma once
// The picture pickers. `SelectionImage` picks a picture of one folder (the word base's):
// its input in the exchange string is the current picture's full path, its answer the
// chosen file name or "". `SelectionFichierImage` browses volumes and folders: its input is
// tagged text [FILTRE], [FICHIER], [DOSSIER]; its answer the same text with [FICHIER] and
// [DOSSIER] (ending with "/") set to the chosen file, or "".

#include <QDialog>
#include <filesystem>
#include <string>

class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace voliane {

class SelectionImage : public QDialog {
    Q_OBJECT
  public:
    explicit SelectionImage(QWidget* parent = nullptr);

  private:
    void montre(int ligne);

    std::filesystem::path dossier_;
    std::string reponse_;
    QListWidget* fichiers_;
    QLabel* photo_;
    QWidget* cadre_;
};

class SelectionFichierImage : public QDialog {
    Q_OBJECT
  public:
    explicit SelectionFichierImage(QWidget* parent = nullptr);

  private:
    void ouvreDossier(const std::filesystem::path& dossier);
    void listeFichiers();
    void choisitFichier();
    void supprime();
    void valide();
    void testeBoutons();

    std::string demande_;
    std::string filtre_;
    std::filesystem::path dossier_;
    std::string fichier_;
    QComboBox* lecteurs_;
    QListWidget* dossiers_;
    QListWidget* fichiers_;
    QLabel* photo_;
    QWidget* cadre_;
    QLabel* chemin_;
    QPushButton* supprimer_;
    QPushButton* ok_;
};

} // namespace voliane
