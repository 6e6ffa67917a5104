#pragma once
// Word base entries for the compiler tests: only the syllables matter.

#include <string>

namespace voliane::test {

inline std::string Entree(const std::string& mot, const std::string& sso, const std::string& ssp) {
    return mot + "\t[SGO]" + mot + "\t[SGP]" + mot + "\t[SSO]" + sso + "\t[SSP]" + ssp + "\t[FIM]" +
           mot + "\t[DIFF]1\t[RANG]05\t[NOEC]0";
}

} // namespace voliane::test
