#pragma once
// The method titles, lesson titles and exercise names that the reports print, each looked
// up once per report: a report of thousands of lines names a few dozen lessons.

#include <map>
#include <string>
#include <string_view>

namespace voliane {

class Libelles {
  public:
    // RendTitreMethode of the identifier's first four characters.
    const std::string& Methode(std::string_view identifiant);
    const std::string& Lecon(std::string_view identifiant);
    const std::string& Exercice(std::string_view lettre);

  private:
    std::map<std::string, std::string, std::less<>> methodes_, lecons_, exercices_;
};

} // namespace voliane
