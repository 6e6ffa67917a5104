#pragma once
// The screen of the mixed syllables exercise: two, four or six pictures with empty rows,
// their syllables mixed in a strip and dragged with the mouse onto the rows.

#include <QPoint>
#include <vector>

#include "exercises/syllabes_melangees.h"
#include "exercises/ui/ecran_exercice.h"

namespace voliane {

class EtiquetteCliquable;

class EcranSyllabesMelangees : public EcranDe<SyllabesMelangees> {
    Q_OBJECT

  public:
    explicit EcranSyllabesMelangees(std::unique_ptr<SyllabesMelangees> jeu,
                                    QWidget* parent = nullptr);

  protected:
    void DebutItem() override;
    bool eventFilter(QObject* objet, QEvent* e) override;

  private:
    // A syllable let go at a point of the window.
    void Depose(int syllabe, QPoint global);
    void RenvoieALaBande(int syllabe);
    // Every unsolved row read again after a drop, then the end of the item tested.
    void ExamineRangees();

    std::vector<QWidget*> cadres_;
    std::vector<QLabel*> photos_;
    std::vector<EtiquetteCliquable*> rangees_;
    std::vector<QLabel*> syllabes_;
    QWidget* panier_ = nullptr;
    // The drag in progress: the label, where it was, where the pointer holds it.
    int glissee_ = -1;
    QPoint depart_;
    QPoint prise_;
};

} // namespace voliane
