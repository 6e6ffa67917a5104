/*
 * An FTP client built on one libcurl handle, with the helpers that check host and file names and
 * read server listings. An operation resets the handle through prepare, sets its own options, runs
 * the transfer and leaves its result in erreur_. The current folder is kept here as an encoded
 * path and goes into each address, so changing folder affects the listings and transfers that
 * follow. Connecte opens the session when needed; the other operations expect an open one.
 */
#include "net/ftp.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <mutex>

#include "app/fichiers.h"
#include "app/installation.h"
#include "app/texte.h"

namespace voliane {

namespace {

CURL* poignee(void* p) {
    return static_cast<CURL*>(p);
}

// libcurl hands over a listing in several blocks, hence the append, and takes any count other than
// the one it gave as an error.
size_t versTexte(char* donnees, size_t taille, size_t n, void* cible) {
    static_cast<std::string*>(cible)->append(donnees, taille * n);
    return taille * n;
}

// write may accept part of a block, so the loop goes on from where it stopped until the whole
// block is in the file.
size_t versFichier(char* donnees, size_t taille, size_t n, void* cible) {
    const int fd = *static_cast<int*>(cible);
    size_t reste = taille * n;
    const char* p = donnees;
    while (reste > 0) {
        const ssize_t e = ::write(fd, p, reste);
        if (e <= 0)
            return 0; // makes libcurl fail the transfer
        reste -= static_cast<size_t>(e);
        p += e;
    }
    return taille * n;
}

size_t depuisFichier(char* tampon, size_t taille, size_t n, void* source) {
    return std::fread(tampon, taille, n, static_cast<std::FILE*>(source));
}

// libcurl reports both directions at once; the one that moves is passed on, so an upload at 250 of
// 1000 bytes calls f(250, 1000). A nonzero result aborts the transfer.
int avancement(void* p, curl_off_t totalRecu, curl_off_t recu, curl_off_t totalEnvoi,
               curl_off_t envoye) {
    const auto& f = *static_cast<const ProgressionFtp*>(p);
    const bool reception = totalRecu > 0 || recu > 0;
    const auto fait = static_cast<std::uint64_t>(reception ? recu : envoye);
    const auto total = static_cast<std::uint64_t>(reception ? totalRecu : totalEnvoi);
    return f && !f(fait, total) ? 1 : 0;
}

// Encodes "/" too, so "a b/c" becomes "a%20b%2Fc": paths must be given one part at a time. For a
// length of 0 libcurl measures the text itself, so an empty segment must point to a terminated
// string, as "" does.
std::string echappe(CURL* c, std::string_view segment) {
    char* e = curl_easy_escape(c, segment.data(), static_cast<int>(segment.size()));
    std::string r = e ? e : "";
    curl_free(e);
    return r;
}

bool chiffres(std::string_view s) {
    if (s.empty() || s.size() > 5)
        return false;
    for (char c : s)
        if (c < '0' || c > '9')
            return false;
    return true;
}

// Cuts the first n columns at runs of blanks and leaves what follows in reste. When the line ends
// early, the result has fewer than n columns, which the caller must check.
std::vector<std::string> champs(std::string_view ligne, size_t n, std::string& reste) {
    std::vector<std::string> r;
    size_t i = 0;
    while (r.size() < n) {
        while (i < ligne.size() && (ligne[i] == ' ' || ligne[i] == '\t'))
            ++i;
        if (i >= ligne.size())
            break;
        size_t j = i;
        while (j < ligne.size() && ligne[j] != ' ' && ligne[j] != '\t')
            ++j;
        r.emplace_back(ligne.substr(i, j - i));
        i = j;
    }
    // Skipping a single blank keeps spaces that belong to the name, at its start or inside it.
    if (i < ligne.size())
        ++i; // the one space before the name
    reste = std::string(i < ligne.size() ? ligne.substr(i) : std::string_view());
    return r;
}

std::vector<std::string> lignes(std::string_view texte) {
    std::vector<std::string> r;
    for (std::string& l : Decoupe(texte, "\n")) {
        if (!l.empty() && l.back() == '\r')
            l.pop_back();
        if (!l.empty())
            r.push_back(std::move(l));
    }
    return r;
}

} // namespace

// A number that is not negative gets a space where the minus sign would stand: 7 gives " 7".
std::string NumeroErreur(int erreur) {
    return (erreur >= 0 ? " " : "") + std::to_string(erreur);
}

ConnexionFtp ReglagesConnexion(const fs::path& programme, std::string hote, std::string utilisateur,
                               std::string motPasse) {
    ConnexionFtp c;
    c.hote = std::move(hote);
    c.utilisateur = std::move(utilisateur);
    c.motPasse = std::move(motPasse);
    const std::string tls = EnMinuscules(ParametreInstallation(programme, "[ftp_tls]", ""));
    // A value other than the two known words, or none, means no TLS.
    c.tls = tls == "exiger" ? TlsFtp::Exiger : tls == "essayer" ? TlsFtp::Essayer : TlsFtp::Non;
    c.autorites = ParametreInstallation(programme, "[ftp_autorites]", "");
    const long connexion =
        ValeurEntiere(ParametreInstallation(programme, "[ftp_delai_connexion]", ""));
    // A missing, zero or negative delay leaves the default of ConnexionFtp in place.
    if (connexion > 0)
        c.delaiConnexionMs = connexion;
    const long blocage = ValeurEntiere(ParametreInstallation(programme, "[ftp_delai_blocage]", ""));
    if (blocage > 0)
        c.delaiBlocageS = blocage;
    return c;
}

// The host is pasted unencoded into the address by adresse, so characters that would change its
// meaning there, such as "/" or "@", are refused. Accepted are a name or an IPv6 address in
// brackets, with an optional port: "serveur:2121" passes, "serveur:" does not.
bool EstHoteValide(std::string_view hote) {
    std::string_view nom = hote;
    std::string_view port;
    if (CommencePar(hote, "[")) {
        const size_t f = hote.find(']');
        // f is the index of the closing bracket, so at least two characters must stand between the
        // brackets, as in "[::]".
        if (f == std::string_view::npos || f < 3)
            return false;
        for (char c : hote.substr(1, f - 1))
            if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.')
                return false;
        const std::string_view suite = hote.substr(f + 1);
        if (suite.empty())
            return true;
        return suite[0] == ':' && chiffres(suite.substr(1));
    }
    const size_t dp = hote.find(':');
    if (dp != std::string_view::npos) {
        nom = hote.substr(0, dp);
        port = hote.substr(dp + 1);
        if (!chiffres(port))
            return false;
    }
    // 253 characters is the longest a DNS name can be.
    if (nom.empty() || nom.size() > 253 || nom.front() == '-' || nom.front() == '.')
        return false;
    for (char c : nom)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-' && c != '_')
            return false;
    return true;
}

// Accepts a bare name without a path. Refusing a leading dot also rules out "." and "..".
bool EstNomFichierSimple(std::string_view nom) {
    if (nom.empty() || nom.size() > 255 || nom.front() == '.' || nom.front() == ' ')
        return false;
    // unsigned matters: accented letters are bytes above 127, which a signed char would make
    // negative and the test below 32 would refuse.
    for (unsigned char c : nom)
        if (c < 32 || c == 127 || c == '/' || c == '\\' || c == ':')
            return false;
    return true;
}

// A line such as "type=file;size=120; a b.zip" has its facts before the first space and the name
// after it, so spaces in the name survive. The piece after the last ";" has no "=" and is ignored.
std::vector<EntreeFtp> AnalyseListeMlsd(std::string_view texte) {
    std::vector<EntreeFtp> r;
    for (const std::string& l : lignes(texte)) {
        const size_t espace = l.find(' ');
        if (espace == std::string::npos)
            continue;
        EntreeFtp e;
        e.nom = l.substr(espace + 1);
        std::string type;
        for (const std::string& f : Decoupe(std::string_view(l).substr(0, espace), ";")) {
            const size_t egal = f.find('=');
            if (egal == std::string::npos)
                continue;
            const std::string cle = EnMinuscules(f.substr(0, egal));
            const std::string valeur = f.substr(egal + 1);
            // At most 19 digits are converted: the largest such number still fits in 64 bits, so
            // stoull cannot throw for overflow.
            if (cle == "type")
                type = EnMinuscules(valeur);
            else if (cle == "size" && !valeur.empty() &&
                     valeur.find_first_not_of("0123456789") == std::string::npos &&
                     valeur.size() < 20) {
                e.taille = std::stoull(valeur);
                e.tailleConnue = true;
            }
        }
        // cdir and pdir stand for the listed folder itself and its parent, not for entries inside
        // it.
        if (type == "cdir" || type == "pdir" || e.nom.empty())
            continue;
        // An entry without a type, or with one other than "file", counts as a folder.
        e.dossier = type != "file";
        r.push_back(std::move(e));
    }
    return r;
}

// Reads lines in the style of "ls -l": eight columns, the first being the mode and the fifth the
// size, then the name. A heading such as "total 12" has too few columns and is dropped.
std::vector<EntreeFtp> AnalyseListeUnix(std::string_view texte) {
    std::vector<EntreeFtp> r;
    for (const std::string& l : lignes(texte)) {
        std::string nom;
        const std::vector<std::string> c = champs(l, 8, nom);
        if (c.size() < 8 || nom.empty() || c[0].size() < 10)
            continue;
        EntreeFtp e;
        e.nom = nom;
        // A leading "-" in the mode marks a plain file; anything else, links included, counts as a
        // folder.
        e.dossier = c[0][0] != '-';
        if (c[4].find_first_not_of("0123456789") != std::string::npos || c[4].size() >= 20)
            continue;
        e.taille = std::stoull(c[4]);
        e.tailleConnue = true;
        r.push_back(std::move(e));
    }
    return r;
}

ClientFtp::ClientFtp(ConnexionFtp c) : c_(std::move(c)) {}

ClientFtp::~ClientFtp() {
    Ferme();
}

bool ClientFtp::OuvreSession() {
    static std::once_flag une;
    // The library is set up once for the whole process, even if several clients open at the same
    // time.
    std::call_once(une, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Releases the handle of an earlier session and goes back to the starting folder.
    Ferme();
    curl_ = curl_easy_init();
    erreur_ = curl_ ? 0 : CURLE_FAILED_INIT;
    return curl_ != nullptr;
}

// Can be called repeatedly: the handle is set to null once released. The cleanup also closes the
// server connection.
void ClientFtp::Ferme() {
    if (curl_)
        curl_easy_cleanup(poignee(curl_));
    curl_ = nullptr;
    dossier_ = "/";
}

// Must run before the options of each transfer, since the reset wipes them; this keeps the upload
// or no-body setting of one operation out of the next. The progression object must live until the
// transfer ends.
void ClientFtp::prepare(const ProgressionFtp* progression) {
    CURL* c = poignee(curl_);
    // A reset keeps the open connection, so the login happens once per session.
    curl_easy_reset(c);
    // Keeps libcurl from using signals for its timeouts, which would disturb a program with
    // several threads.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_PROXY, ""); // direct access, whatever the environment says
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, c_.utilisateur.c_str());
    curl_easy_setopt(c, CURLOPT_PASSWORD, c_.motPasse.c_str());
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, c_.delaiConnexionMs);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, c_.delaiBlocageS);
    // Less than one byte a second for delaiBlocageS seconds ends a stalled transfer.
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, c_.delaiBlocageS);
    // Passive mode; the data connection goes to the server already spoken to, whatever
    // address its answer names.
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c, CURLOPT_FTP_SKIP_PASV_IP, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    // Exiger makes the connection fail when the server offers no TLS, while Essayer goes on
    // without it.
    if (c_.tls != TlsFtp::Non)
        curl_easy_setopt(c, CURLOPT_USE_SSL,
                         c_.tls == TlsFtp::Exiger ? CURLUSESSL_ALL : CURLUSESSL_TRY);
    if (!c_.autorites.empty())
        curl_easy_setopt(c, CURLOPT_CAINFO, c_.autorites.c_str());
    // A member rather than a local, because libcurl keeps its address and calls it after prepare
    // has returned. The stop request is asked first; without a progression function the transfer
    // simply goes on.
    suivi_ = [this, progression](std::uint64_t fait, std::uint64_t total) {
        if (arret_ && arret_())
            return false;
        return !(progression && *progression) || (*progression)(fait, total);
    };
    // The progress function is not called unless this option is turned off.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, avancement);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &suivi_);
}

// dossier_ is already encoded and ends with "/", so just the name is encoded here. An empty name
// gives the folder itself.
std::string ClientFtp::adresse(std::string_view nom) const {
    return "ftp://" + c_.hote + dossier_ + echappe(poignee(curl_), nom);
}

bool ClientFtp::Connecte() {
    if (!curl_ && !OuvreSession())
        return false;
    if (!EstHoteValide(c_.hote)) {
        erreur_ = CURLE_URL_MALFORMAT;
        return false;
    }
    dossier_ = "/";
    prepare(nullptr);
    // libcurl copies text options, so the temporary string may go at the end of the statement.
    curl_easy_setopt(poignee(curl_), CURLOPT_URL, adresse("").c_str());
    // Without a body, the transfer comes down to logging in and reaching the folder, which is
    // enough to test the settings.
    curl_easy_setopt(poignee(curl_), CURLOPT_NOBODY, 1L);
    erreur_ = curl_easy_perform(poignee(curl_));
    return erreur_ == CURLE_OK;
}

// The path is rebuilt from the login folder, not added to the current one: "www\jeux" gives
// "/www/jeux/" and "\www\jeux" gives "/%2Fwww/jeux/".
bool ClientFtp::ChangeDossier(std::string_view dossier) {
    std::string chemin = "/";
    const std::string texte = Remplace(dossier, "\\", "/");
    // A folder from the root is named by an encoded "/" in front of its first part.
    bool depuisRacine = CommencePar(texte, "/");
    for (const std::string& s : Decoupe(texte, "/")) {
        if (s.empty())
            continue;
        chemin += (depuisRacine ? "%2F" : "") + echappe(poignee(curl_), s) + "/";
        depuisRacine = false;
    }
    // The new folder must be in place for adresse to use it in the test; if the server refuses it,
    // the previous one comes back.
    const std::string avant = dossier_;
    dossier_ = chemin;
    prepare(nullptr);
    curl_easy_setopt(poignee(curl_), CURLOPT_URL, adresse("").c_str());
    curl_easy_setopt(poignee(curl_), CURLOPT_NOBODY, 1L);
    erreur_ = curl_easy_perform(poignee(curl_));
    if (erreur_ != CURLE_OK)
        dossier_ = avant;
    return erreur_ == CURLE_OK;
}

// On failure entrees keeps its former content. An error of the first request, whatever its cause,
// leads to the second, and erreur_ then tells the outcome of that one.
bool ClientFtp::Liste(std::vector<EntreeFtp>& entrees) {
    std::string texte;
    prepare(nullptr);
    curl_easy_setopt(poignee(curl_), CURLOPT_URL, adresse("").c_str());
    curl_easy_setopt(poignee(curl_), CURLOPT_CUSTOMREQUEST, "MLSD");
    curl_easy_setopt(poignee(curl_), CURLOPT_WRITEFUNCTION, versTexte);
    curl_easy_setopt(poignee(curl_), CURLOPT_WRITEDATA, &texte);
    erreur_ = curl_easy_perform(poignee(curl_));
    if (erreur_ == CURLE_OK) {
        entrees = AnalyseListeMlsd(texte);
        return true;
    }
    // A server without MLSD: the usual listing.
    texte.clear();
    // The reset drops the MLSD command, so libcurl sends its default listing request.
    prepare(nullptr);
    curl_easy_setopt(poignee(curl_), CURLOPT_URL, adresse("").c_str());
    curl_easy_setopt(poignee(curl_), CURLOPT_WRITEFUNCTION, versTexte);
    curl_easy_setopt(poignee(curl_), CURLOPT_WRITEDATA, &texte);
    erreur_ = curl_easy_perform(poignee(curl_));
    if (erreur_ != CURLE_OK)
        return false;
    entrees = AnalyseListeUnix(texte);
    return true;
}

bool ClientFtp::Envoie(const fs::path& local, std::string_view nom,
                       const ProgressionFtp& progression) {
    // A local file that cannot be opened is reported as a read error before the server is
    // contacted.
    std::FILE* f = std::fopen(ResoutChemin(local).c_str(), "rb");
    if (!f) {
        erreur_ = CURLE_READ_ERROR;
        return false;
    }
    struct stat st {};
    ::fstat(::fileno(f), &st);
    prepare(&progression);
    CURL* c = poignee(curl_);
    curl_easy_setopt(c, CURLOPT_URL, adresse(nom).c_str());
    curl_easy_setopt(c, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(c, CURLOPT_READFUNCTION, depuisFichier);
    curl_easy_setopt(c, CURLOPT_READDATA, f);
    // The size announced here is the total that the progress function receives.
    curl_easy_setopt(c, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(st.st_size));
    erreur_ = curl_easy_perform(c);
    std::fclose(f);
    return erreur_ == CURLE_OK;
}

// Downloads beside the target and renames at the end, so an existing target stays untouched until
// the new file is complete. Each later step runs only while erreur_ is still CURLE_OK, so the
// first failure is the one kept.
bool ClientFtp::Recoit(std::string_view nom, const fs::path& local, std::int64_t tailleAttendue,
                       const ProgressionFtp& progression) {
    const fs::path cible = ResoutChemin(local);
    // Hidden and without the final extension, so nothing takes a partial file for an
    // archive.
    const fs::path temporaire =
        cible.parent_path() / ("." + cible.filename().string() + ".partiel");
    // The temporary file sits in the target's folder because rename does not work across file
    // systems. Leftovers of an earlier attempt are truncated, and a symbolic link under that name
    // is refused.
    int fd =
        ::open(temporaire.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        erreur_ = CURLE_WRITE_ERROR;
        return false;
    }
    prepare(&progression);
    CURL* c = poignee(curl_);
    curl_easy_setopt(c, CURLOPT_URL, adresse(nom).c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, versFichier);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &fd);
    erreur_ = curl_easy_perform(c);
    curl_off_t recus = 0;
    curl_easy_getinfo(c, CURLINFO_SIZE_DOWNLOAD_T, &recus);
    // A negative expected size means unknown and skips the comparison.
    if (erreur_ == CURLE_OK && tailleAttendue >= 0 && recus != tailleAttendue)
        erreur_ = CURLE_PARTIAL_FILE;
    // The data is forced to disk before the rename, so that a power cut does not leave the final
    // name on an incomplete file.
    if (erreur_ == CURLE_OK && ::fsync(fd) != 0)
        erreur_ = CURLE_WRITE_ERROR;
    // close comes first in the condition so that it runs after a failure too.
    if (::close(fd) != 0 && erreur_ == CURLE_OK)
        erreur_ = CURLE_WRITE_ERROR;
    if (erreur_ == CURLE_OK && ::rename(temporaire.c_str(), cible.c_str()) != 0)
        erreur_ = CURLE_WRITE_ERROR;
    if (erreur_ != CURLE_OK)
        ::unlink(temporaire.c_str());
    return erreur_ == CURLE_OK;
}

} // namespace voliane
