#pragma once
// The "about" window shown while the program loads: name, version, maker, logo.

#include <QDialog>
#include <QString>
#include <filesystem>

class QLabel;
class QTimer;

namespace voliane {

class frmSplash : public QDialog {
    Q_OBJECT
  public:
    // titre: the main window's caption; programme: the program folder (logo, maker).
    frmSplash(const QString& titre, const std::filesystem::path& programme,
              QWidget* parent = nullptr);
    // Closes the window after duree_ms; any key closes it sooner.
    void FermeDans(int duree_ms);
    // The maker's web page that a click on the logo opens ("" when there is none).
    QString PageEditeur() const { return page_; }

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    QLabel* lblProductName_;
    QLabel* lblVersion_;
    QLabel* Lbl_Module_;
    QLabel* Etiq_Commentaire_;
    QLabel* imgLogo_;
    QTimer* minuterie_;
    QString page_;
    int duree_ = 0;
};

} // namespace voliane
