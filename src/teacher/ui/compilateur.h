#pragma once
// The `Compiler` screen: both passes of the syllable list compiler with their progress,
// run in slices between window events so the screen stays alive on a large base.

#include <QDialog>
#include <filesystem>
#include <memory>

class QLabel;
class QPushButton;
class QTimer;

namespace voliane {

class CompilationSyllabes;
class SyllabesBase;
class Sablier;
class ListeTriee;

class Compilateur : public QDialog {
    Q_OBJECT

  public:
    // base: the word base list to compile; the files go into dossierBases.
    Compilateur(const ListeTriee& base, std::filesystem::path dossierBases,
                QWidget* parent = nullptr);
    ~Compilateur() override;

  private:
    void compile();
    void debutePasse(bool toutePlace);
    void avance();
    void montreProgres();
    void termine(bool reussi);

    const ListeTriee& base_;
    std::filesystem::path dossier_;
    std::shared_ptr<const SyllabesBase> mots_; // worked out once for both passes
    std::unique_ptr<CompilationSyllabes> passe_;
    bool toutePlace_ = false;
    QLabel* source_;
    QLabel* enreg_;
    QLabel* info_;
    QPushButton* compiler_;
    QTimer* tranche_;
    std::unique_ptr<Sablier> sablier_; // while the passes run
};

} // namespace voliane
