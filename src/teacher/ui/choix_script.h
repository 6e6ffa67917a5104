#pragma once
// The pickers of a lesson's script, opened modally by the lesson editor: each answers its
// piece of script in the exchange string, or the empty string when cancelled.

#include <QDialog>

#include "app/liste_triee.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

namespace voliane {

class Editeur_ChoixPhonemes : public QDialog {
    Q_OBJECT
  public:
    explicit Editeur_ChoixPhonemes(const ListeTriee& base, QWidget* parent = nullptr);

  private:
    void choisitPhoneme();
    std::string graphemesCoches() const;
    std::string positions() const;
    void essaie();
    void imprime();
    void valide();

    const ListeTriee& base_;
    ListeTriee essai_;
    QListWidget* phonemes_;
    QListWidget* graphemes_;
    QListWidget* positions_;
    QListWidget* mots_;
    QLabel* nombre_;
};

class Editeur_ChoixGrapheme : public QDialog {
    Q_OBJECT
  public:
    explicit Editeur_ChoixGrapheme(const ListeTriee& base, QWidget* parent = nullptr);

  private:
    std::string code() const;
    void essaie();
    void imprime();
    void valide();

    const ListeTriee& base_;
    ListeTriee essai_;
    QLineEdit* graphie_;
    QComboBox* phonemes_;
    QListWidget* mots_;
    QLabel* nombre_;
};

class Editeur_ChoixChaine : public QDialog {
    Q_OBJECT
  public:
    explicit Editeur_ChoixChaine(const ListeTriee& base, QWidget* parent = nullptr);

  private:
    void essaie();
    void imprime();
    void valide();

    const ListeTriee& base_;
    ListeTriee essai_;
    QLineEdit* chaine_;
    QLineEdit* exclus_;
    QListWidget* mots_;
    QLabel* nombre_;
};

// Opens a picker modally; its answer is left in the exchange string.
template <class Choix> void OuvreChoix(const ListeTriee& base, QWidget* parent) {
    Choix c(base, parent);
    c.exec();
}

} // namespace voliane
