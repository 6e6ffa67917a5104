#pragma once
// The method titles, lesson titles and exercise names that the reports print, each looked
// up once per report: a report of thousands of lines names a few dozen lessons.

#include <string>
#include <string_view>
#include <unordered_map>

namespace voliane {

class Libelles {
  public:
    // RendTitreMethode of the identifier's first four characters.
    const std::string& Methode(std::string_view identifiant);
    const std::string& Lecon(std::string_view identifiant);
    const std::string& Exercice(std::string_view lettre);

    // Looked up by a view without making a string.
    struct Hachage {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Cache = std::unordered_map<std::string, std::string, Hachage, std::equal_to<>>;

  private:
    Cache methodes_, lecons_, exercices_;
};

} // namespace voliane
