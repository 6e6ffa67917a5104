#pragma once
// What the report screens share: the hourglass, and writing a
// document then offering to open it.

#include <QColor>
#include <filesystem>
#include <functional>
#include <string>

namespace voliane {

// Today as "yyyymmdd", as the documents' names begin.
std::string DateDuJour();

// The hourglass cursor for as long as it lives.
class Sablier {
  public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

// Runs ecrit (true when the file was written) under the hourglass; then asks the question
// titled titre and opens the file on Yes, or says that the file could not be written.
void EcritEtPropose(const std::filesystem::path& fichier, const std::function<bool()>& ecrit,
                    const std::string& question, const std::string& titre);

// The light colour of a bar on screen: red to 33, the middle colour to 66, green above.
QColor CouleurBarre(long score, const QColor& moyen);

} // namespace voliane
