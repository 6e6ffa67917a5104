#pragma once
// The word base as the word base editor changes it: the records read from "base_mots.csv",
// kept sorted, written back whole and atomically; the export copy of a saved word, the
// archive of a deleted one, and the report of the phonemes and graphemes used.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/liste_triee.h"
#include "lexicon/base_mots.h"

namespace voliane {

// The word in lower case with its accented vowels and ç plain: the name of its export file
// and of its picture when it has none yet (éléphant -> elephant).
std::string NomFichierMot(std::string_view mot);

// Why a record cannot be saved, in French; "" when it can: segmentations that do not pair
// up, or a line that breaks the record rules of the base.
std::string DefautFicheMot(const FicheMot& f);

class BaseMotsEditee {
  public:
    // Reads the file (missing: an empty base). False when it is there but cannot be read.
    bool Charge(const std::filesystem::path& fichier);
    const ListeTriee& Entrees() const { return entrees_; }
    int Taille() const { return entrees_.Taille(); }
    // Index of the record whose word is exactly mot (letter case included); -1 when none.
    int IndexExact(std::string_view mot) const;
    void Retire(int index) { entrees_.Retire(index); }
    // Adds a record (its file line); returns its index.
    int Ajoute(const FicheMot& f);
    // True when the file is no longer what was read or last written (another computer).
    bool ChangeeSurDisque() const;
    // Rewrites the file atomically with every record in list order, the lines set aside at
    // reading kept at the end; false (the adult told) when it could not be written.
    bool Ecrit();
    const std::filesystem::path& Fichier() const { return fichier_; }

  private:
    std::filesystem::path fichier_;
    ListeTriee entrees_;
    std::vector<LigneEcartee> ecartees_;
    std::string lu_; // the file's bytes as read or last written
    bool existait_ = false;
};

// The record's nine tagged lines in "_export\" + file-name form + ".txt", with copies of
// its picture and sound when they exist. False when the file could not be written.
bool ExporteMot(const FicheMot& f, const std::filesystem::path& dossierBases);
// Appends the record to "_arc\base_mots.csv" and moves its picture and sound into "_arc\".
bool ArchiveMot(const FicheMot& f, const std::filesystem::path& dossierBases);

// The picture the editor shows for the record: [FIM] + ".jpg" ([FIM] as is when it holds a
// "."), or the file-name form of the word + ".jpg" when [FIM] is empty.
std::filesystem::path ImageFicheMot(const FicheMot& f, const std::filesystem::path& dossierBases);

// The report: the phonemes used, the graphemes of each phoneme with their count and words,
// then the numbered words. progression(n) after each word.
std::string RapportBase(const ListeTriee& entrees,
                        const std::function<void(int)>& progression = {});

} // namespace voliane
