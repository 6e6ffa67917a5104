#pragma once
// The updater's window: one button downloads the new archives, then installs every archive
// of the update folder not installed yet; a progress bar follows the archives.

#include <QWidget>
#include <filesystem>

class QFrame;
class QLabel;
class QPushButton;

namespace voliane {

class Depart_RMT : public QWidget {
    Q_OBJECT
  public:
    explicit Depart_RMT(std::filesystem::path programme, QWidget* parent = nullptr);

  private:
    void Rechercher();

    std::filesystem::path programme_;
    QLabel* commentaire_ = nullptr;
    QFrame* barreMax_ = nullptr;
    QFrame* barre_ = nullptr;
    QLabel* etiq_ = nullptr;
    QPushButton* rechercher_ = nullptr;
    QPushButton* quitter_ = nullptr;
};

} // namespace voliane
