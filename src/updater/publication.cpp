/*
 * Creates an Ed25519 key pair, turns a list of files into an install script, packs the files and
 * the script into a zip, and signs the finished zip. ScriptPublication and ConstruitArchive both
 * go through prepare, so the text shown and the text packed follow the same rules. SigneArchive
 * reads the archive back from disk: it must run after ConstruitArchive, and again after each
 * rebuild. The building and signing functions report failure by returning false with a message in
 * erreur.
 */
#include "updater/publication.h"

#include <sodium.h>
#include <zip.h>

#include <unistd.h>

#include <cstdio>
#include <set>

#include "app/dates.h"
#include "app/fichiers.h"
#include "app/texte.h"
#include "updater/chemin_sur.h"
#include "updater/script_installation.h"
#include "updater/signature.h"

namespace voliane {

namespace {

std::string F(std::string_view u) {
    return Utf8VersCp1252(u);
}

std::string champs(const std::vector<std::string>& c) {
    // LitScript splits on these same two marks and nothing is escaped here, so a value must
    // contain neither byte 172 nor a line end.
    return Joint(c, std::string_view(&SeparateurScript, 1)) + "\r\n";
}

std::string dateSerie(std::time_t t) {
    char texte[32];
    std::snprintf(texte, sizeof texte, "%.5f", DateSerie(t));
    return texte;
}

struct FichierPublie {
    std::string nom; // at the archive's root
    fs::path chemin;
};

// Declared early because ScriptPublication calls it before its definition; both unnamed blocks are
// the same namespace.
bool prepare(const DemandeArchive& d, std::string& script, std::vector<FichierPublie>& fichiers,
             std::string& erreur);

} // namespace

// Both strings stay empty when libsodium cannot start, so the caller must check them. Otherwise
// they hold 64 and 128 hexadecimal digits.
ClesPublication CreeClesPublication() {
    ClesPublication c;
    if (sodium_init() < 0)
        return c;
    unsigned char publique[crypto_sign_PUBLICKEYBYTES], secrete[crypto_sign_SECRETKEYBYTES];
    crypto_sign_keypair(publique, secrete);
    c.publique = VersHexa(std::string(reinterpret_cast<char*>(publique), sizeof publique));
    c.secrete = VersHexa(std::string(reinterpret_cast<char*>(secrete), sizeof secrete));
    sodium_memzero(secrete, sizeof secrete);
    return c;
}

bool ScriptPublication(const DemandeArchive& d, std::string& script, std::string& erreur) {
    std::vector<FichierPublie> fichiers;
    return prepare(d, script, fichiers, erreur);
}

namespace {

bool prepare(const DemandeArchive& d, std::string& script, std::vector<FichierPublie>& fichiers,
             std::string& erreur) {
    std::string lignes;
    std::set<std::string> noms;
    int nombre = 0;
    for (const std::string& brute : d.liste) {
        const std::string ligne = SansEspaces(Remplace(brute, "\r", ""));
        if (ligne.empty())
            continue;
        const bool suppression = ligne.front() == '-';
        const std::string valeur = suppression ? SansEspaces(ligne.substr(1)) : ligne;
        fs::path relatif;
        // The empty test also refuses a lone "-", whose value is empty once the sign is removed.
        if (!CheminRelatifSur(valeur, relatif) || relatif.empty()) {
            erreur = F("Chemin hors du dossier du programme : ") + valeur;
            return false;
        }
        const std::string chemin = Remplace(TexteDe(relatif.parent_path()), "/", "\\");
        // A deletion needs no file in the source folder, is not counted in [NOMBRE] and takes no
        // part in the duplicate check.
        if (suppression) {
            lignes += champs({"[SUPPRIME]" + Remplace(TexteDe(relatif), "/", "\\")});
            continue;
        }
        const fs::path fichier = d.source / relatif;
        if (!FichierExiste(fichier)) {
            erreur = F("Fichier absent : ") + TexteDe(fichier);
            return false;
        }
        // Every file sits at the archive's root, so two of the same name cannot travel
        // together.
        const std::string nom = TexteDe(relatif.filename());
        // Names are compared in lower case: "Bases/Mots.csv" and "Listes/mots.csv" collide, and so
        // does one file listed twice.
        if (!noms.insert(EnMinuscules(nom)).second) {
            erreur =
                F("Deux fichiers portent le nom ") + nom + F(" : faites-en deux mises à jour.");
            return false;
        }
        // "Bases/base_mots.csv" gives "[FICHIER]base_mots.csv", "[CHEMIN]Bases\" and its date; a
        // file at the source's root gives an empty "[CHEMIN]".
        lignes +=
            champs({"[FICHIER]" + nom, "[CHEMIN]" + (chemin.empty() ? "" : chemin + "\\"),
                    "[DATE]" + dateSerie(static_cast<std::time_t>(DateModification(fichier)))});
        fichiers.push_back({nom, fichier});
        ++nombre;
    }
    // Built after the loop, once the count is known. "[DATE]" must stay first, since LitScript
    // tells the header by its first six characters.
    std::vector<std::string> entete = {"[DATE]" + d.date, "[NOMBRE]" + std::to_string(nombre)};
    if (!d.commentaire.empty())
        entete.push_back("[COMMENTAIRE]" + d.commentaire);
    script = champs(entete) + lignes;
    return true;
}

} // namespace

bool ConstruitArchive(const DemandeArchive& d, std::string& erreur) {
    std::string script;
    std::vector<FichierPublie> fichiers;
    // The list is checked before the old archive is removed, so a refused list leaves that archive
    // in place.
    if (!prepare(d, script, fichiers, erreur))
        return false;
    int code = 0;
    std::error_code ec;
    // The error is ignored because an absent file is normal; one that could not be removed makes
    // ZIP_EXCL fail just below.
    fs::remove(d.archive, ec);
    zip_t* z = zip_open(d.archive.c_str(), ZIP_CREATE | ZIP_EXCL, &code);
    if (!z) {
        erreur = F("L'archive ne peut pas être créée : ") + TexteDe(d.archive);
        return false;
    }
    bool bon = true;
    for (const FichierPublie& f : fichiers) {
        zip_source_t* s = zip_source_file(z, f.chemin.c_str(), 0, -1);
        const zip_int64_t i =
            s ? zip_file_add(z, Cp1252VersUtf8(f.nom).c_str(), s, ZIP_FL_ENC_UTF_8) : -1;
        if (i < 0) {
            // libzip takes ownership of a source only when the add succeeds; after a failure it is
            // still ours to free.
            zip_source_free(s);
            bon = false;
            break;
        }
        const auto index = static_cast<zip_uint64_t>(i);
        zip_file_set_mtime(z, index, static_cast<time_t>(DateModification(f.chemin)), 0);
        const zip_uint32_t mode = ::access(f.chemin.c_str(), X_OK) == 0 ? 0100755 : 0100644;
        // With the Unix system code, the file mode sits in the upper 16 bits of the attributes,
        // which keeps the execute permission in the archive.
        zip_file_set_external_attributes(z, index, 0, ZIP_OPSYS_UNIX, mode << 16);
    }
    if (bon) {
        // The text stays alive until the archive is closed, which is when it is read.
        zip_source_t* s = zip_source_buffer(z, script.data(), script.size(), 0);
        // Without an overwrite flag, this add fails if a listed file already has this exact name.
        bon = s && zip_file_add(z, "Script_Installation.txt", s, 0) >= 0;
        if (!bon)
            zip_source_free(s);
    }
    // A failed zip_close leaves the handle open, so it still has to be discarded; after a
    // successful one it must not be touched again.
    if (!bon || zip_close(z) != 0) {
        zip_discard(z);
        fs::remove(d.archive, ec);
        erreur = F("L'archive ne peut pas être écrite : ") + TexteDe(d.archive);
        return false;
    }
    return true;
}

bool SigneArchive(const fs::path& archive, const std::string& secreteHexa, std::string& erreur) {
    std::string secrete, contenu;
    // crypto_sign_detached takes no key length and reads 64 bytes, so the size must be checked
    // first.
    if (!DepuisHexa(secreteHexa, secrete) || secrete.size() != crypto_sign_SECRETKEYBYTES ||
        sodium_init() < 0) {
        erreur = F("Clé secrète invalide.");
        return false;
    }
    if (!LitFichier(archive, contenu)) {
        erreur = F("Archive illisible : ") + TexteDe(archive);
        return false;
    }
    unsigned char signature[crypto_sign_BYTES];
    crypto_sign_detached(signature, nullptr, reinterpret_cast<const unsigned char*>(contenu.data()),
                         contenu.size(), reinterpret_cast<const unsigned char*>(secrete.data()));
    sodium_memzero(secrete.data(), secrete.size());
    if (!EcritFichierAtomique(
            FichierSignature(archive),
            VersHexa(std::string(reinterpret_cast<char*>(signature), sizeof signature)) + "\r\n")) {
        erreur = F("La signature ne peut pas être écrite.");
        return false;
    }
    return true;
}

} // namespace voliane
