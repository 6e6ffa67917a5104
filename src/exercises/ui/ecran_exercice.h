#pragma once
// The frame every exercise screen lives in: full-screen window, level panel, the listen,
// quit and next buttons, the gauge or palm trees, and the result string handed back on
// closing. It owns the screen's logic, built before it; a screen derives from EcranDe<L>
// and adds only its own controls and item handling. The common set-up runs when the screen
// is first shown.

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "exercises/coquille.h"

class QLabel;
class QFrame;

namespace voliane {

class BoutonImage;
struct FicheExercice;

class EcranExercice : public QDialog {
    Q_OBJECT

  public:
    EcranExercice(std::unique_ptr<SerieExercice> logique, QWidget* parent = nullptr);
    ~EcranExercice() override;

    SerieExercice& LogiqueSerie() { return *logique_; }
    const SerieExercice& LogiqueSerie() const { return *logique_; }
    QWidget* SupportExo() const { return supportExo_; }
    QWidget* SupportNiveau() const { return supportNiveau_; }
    BoutonImage* Suivant() const { return suivant_; }
    QLabel* Titre() const { return titre_; }
    QLabel* Palmier(int i) const { return palmiers_[static_cast<size_t>(i)]; }

    // Btn_Suivant Click: closes at the end of the series, otherwise starts the next item.
    void ClicSuivant();
    void ChoisitNiveau(int k);

  protected:
    // Starts the next item (the series is not over).
    virtual void DebutItem() = 0;
    // Screen-specific placement after the shell's set-up.
    virtual void PlaceControles() {}
    // The end of the series, once its last item is solved: the arrow on Btn_Suivant and
    // the row's tooltip. A screen that ends otherwise overrides it.
    virtual void FinDeSerie();

    // A right answer (credited with points) and a wrong answer, with the score shown.
    void Juste(const std::string& entreeBase, int points);
    void Faux();
    // NoteReponse on the item's palm tree, with the display refreshed.
    void NoteReponse(int pas);
    // The item is solved; true when the series is over.
    bool TermineItem();
    // Btn_Suivant once the logic has ended the item: enabled, the series' end shown.
    bool MontreFinItem();
    // Btn_Suivant disabled with its greyed picture, at the start of an item.
    void BloqueSuivant();
    // The score display from the logic's palm trees and gauge.
    void ActualiseScore();
    // Plays a word's sound from a base entry without waiting.
    static void DitMot(const std::string& entreeBase);
    // The word's picture fitted into its frame, or the neutral picture when the word has
    // no picture file; the entry goes to the image's "entree" property for its click.
    static void MontreImageMot(QLabel* photo, const QWidget* cadre, const std::string& entreeBase);
    // A thin fixed border around the window instead of none.
    void MetBordureFine();

    // Closes the screen, handing back the result string.
    void Ferme();
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

  private:
    void Consigne(int index);
    void ConstruitShell();
    void Prepare();
    void Dispose();

    std::unique_ptr<SerieExercice> logique_;
    const FicheExercice& fiche_;
    bool prepare_ = false;
    bool ferme_ = false;
    QFrame* bordure_ = nullptr;
    QLabel* titre_ = nullptr;
    QWidget* supportNiveau_ = nullptr;
    QWidget* supportExo_ = nullptr;
    BoutonImage* niveaux_[3] = {};
    BoutonImage* suivant_ = nullptr;
    QFrame* jauge_ = nullptr;
    QFrame* curseur_ = nullptr;
    QWidget* supportBilan_ = nullptr;
    std::vector<QLabel*> palmiers_;
};

// The base of a screen whose logic is L.
template <class L> class EcranDe : public EcranExercice {
  public:
    using TypeLogique = L;
    explicit EcranDe(std::unique_ptr<L> jeu, QWidget* parent = nullptr)
        : EcranExercice(std::move(jeu), parent) {}
    L& Jeu() { return static_cast<L&>(LogiqueSerie()); }
    const L& Jeu() const { return static_cast<const L&>(LogiqueSerie()); }
    const L& Logique() const { return Jeu(); }
};

} // namespace voliane
