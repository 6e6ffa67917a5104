#pragma once
// Word base entries written as the editor writes them, for the word base and selection tests.

#include <string>

namespace voliane::test {

// An entry of the word base list (the line without its leading "[MOT]").
inline std::string EntreeBase(const std::string& mot, const std::string& sgo,
                              const std::string& sgp, const std::string& sso,
                              const std::string& ssp, const std::string& rang = "05") {
    return mot + "\t[SGO]" + sgo + "\t[SGP]" + sgp + "\t[SSO]" + sso + "\t[SSP]" + ssp + "\t[FIM]" +
           mot + "\t[DIFF]1\t[RANG]" + rang + "\t[NOEC]0";
}

} // namespace voliane::test
