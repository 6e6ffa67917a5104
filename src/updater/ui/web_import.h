#pragma once
// The download window: a running log, a progress bar for the file arriving, "Connecter" to
// start and "Retour" once done. The transfer runs on a worker thread so the window keeps
// answering; closing it stops a transfer under way.

#include <QDialog>
#include <memory>

#include "updater/telechargement.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QThread;

namespace voliane {

class WebImport : public QDialog {
    Q_OBJECT
  public:
    explicit WebImport(ParametresTelechargement p, QWidget* parent = nullptr);
    ~WebImport() override;
    // True when every step succeeded.
    bool Succes() const { return succes_; }
    bool EnCours() const;

  protected:
    void done(int r) override;
    void showEvent(QShowEvent* e) override;

  private:
    void Telecharge();
    void Ajoute(const QString& ligne);
    void Termine();

    std::unique_ptr<Telechargement> telechargement_;
    QThread* travail_ = nullptr;
    bool succes_ = false;
    bool ferme_ = false;
    QPlainTextEdit* etat_ = nullptr;
    QProgressBar* barre_ = nullptr;
    QLabel* etiq_ = nullptr;
    QPushButton* connecter_ = nullptr;
    QPushButton* fermer_ = nullptr;
};

// PrepareTelechargement and the window; true when every step succeeded.
bool OuvreWebImport(const std::filesystem::path& programme, QWidget* parent);

} // namespace voliane
