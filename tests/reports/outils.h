#pragma once
// Shared by the report tests: running the PDF checkers and reading their answers.

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace voliane::test {

struct Sortie {
    int code = -1;
    std::string texte;
};

// Runs a command line (its arguments quoted by the caller) and collects its output.
inline Sortie Execute(const std::string& commande) {
    Sortie s;
    FILE* f = popen((commande + " 2>&1").c_str(), "r");
    if (!f)
        return s;
    char tampon[4096];
    size_t n;
    while ((n = fread(tampon, 1, sizeof tampon, f)) > 0)
        s.texte.append(tampon, n);
    const int r = pclose(f);
    s.code = WIFEXITED(r) ? WEXITSTATUS(r) : -1;
    return s;
}

inline std::string Guillemets(const std::filesystem::path& p) {
    std::string r = "'";
    for (char c : p.string())
        r += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return r + "'";
}

inline Sortie VerifiePdf(const std::filesystem::path& p) {
    return Execute("qpdf --check " + Guillemets(p));
}

// The text of a PDF as pdftotext reads it (UTF-8).
inline std::string TextePdf(const std::filesystem::path& p) {
    return Execute("pdftotext -layout " + Guillemets(p) + " -").texte;
}

inline std::filesystem::path DossierPolices() {
    return std::filesystem::path(VOLIANE_SOURCE_DIR) / "data" / "Ressources" / "Fonts";
}

} // namespace voliane::test
