#pragma once
// The frame every exercise screen lives in: full-screen window, level panel, the listen,
// quit and next buttons, the gauge or palm trees, and the result string handed back on
// closing. A screen derives from it and adds its own controls and item handling.

#include <QDialog>
#include <vector>

#include "exercises/coquille.h"

class QLabel;
class QFrame;

namespace voliane {

class BoutonImage;

class EcranExercice : public QDialog {
    Q_OBJECT

  public:
    // lettreConsigne: the instruction sound "Com_" + letter + ".mp3"; sonDeLecon: the
    // screen works on the lesson's sound, which its listen buttons also say.
    EcranExercice(SerieExercice& logique, char lettreConsigne, bool sonDeLecon,
                  QWidget* parent = nullptr);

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

    // NoteReponse on the item's palm tree, with the display refreshed.
    void NoteReponse(int pas);
    // The item is solved; true when the series is over.
    bool TermineItem();
    // Btn_Suivant once the logic has ended the item: enabled, the arrow at the end.
    bool MontreFinItem();
    // Btn_Suivant disabled with its greyed picture, at the start of an item.
    void BloqueSuivant();
    // The score display from the logic's palm trees and gauge.
    void ActualiseScore();
    // Plays a word's sound from a base entry without waiting.
    static void DitMot(const std::string& entreeBase);
    // Runs the set-up and shows the level panel; derived screens call it at the end of
    // their constructor.
    void Prepare();
    // A thin fixed border around the window instead of none.
    void MetBordureFine();

    // Closes the screen, handing back the result string.
    void Ferme();
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void done(int r) override;

    SerieExercice& logique_;

  private:
    void Consigne(int index);
    void ConstruitShell();
    void Dispose();

    char lettreConsigne_;
    bool sonDeLecon_;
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

// Colour of a &H00BBGGRR& value.
QColor CouleurVB(unsigned bgr);
// Gives a plain widget a background colour (and a border colour when given).
void Colore(QWidget* w, const QColor& fond, const QColor& texte = QColor());

} // namespace voliane
