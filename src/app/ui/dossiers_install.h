#pragma once
// The installation dialog: where the results and the teacher's documents are kept.

#include <QDialog>
#include <QString>
#include <filesystem>
#include <functional>

class QLineEdit;

namespace voliane {

class DossiersInstall : public QDialog {
    Q_OBJECT
  public:
    // titre: the main window's caption; programme: the folder that holds "chemins.txt".
    DossiersInstall(const QString& titre, const std::filesystem::path& programme,
                    QWidget* parent = nullptr);
    // The folder chooser used by the "Parcourir" buttons (tests replace it).
    using Choisisseur = std::function<QString(const QString& titre, const QString& initial)>;
    void setChoisisseur(Choisisseur c) { choisisseur_ = std::move(c); }

  private:
    void Parcourir(int ligne);
    void Enregistre();

    std::filesystem::path programme_;
    QLineEdit* Saisie_[2];
    QString defaut_[2];
    Choisisseur choisisseur_;
};

// Opens the dialog modally on the program's own folder.
void OuvreDossiersInstall(QWidget* principale);

} // namespace voliane
