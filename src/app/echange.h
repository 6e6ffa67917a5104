#pragma once
// The exchange string: the one program-wide text through which a caller hands a modal
// screen its request (tagged text) and reads its answer when the screen closes.

#include <string>

namespace voliane {

std::string& ChaineEchange();

} // namespace voliane
