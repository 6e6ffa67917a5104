/*
 * One static string, made on first use and shared by reference.
 */
#include "app/echange.h"

namespace voliane {

std::string& ChaineEchange() {
    static std::string chaine;
    return chaine;
}

} // namespace voliane
