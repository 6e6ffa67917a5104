#pragma once
// A recording for a teacher's new word, made by the program folder's copy of the script
// that makes the default recordings (espeak-ng's French voice, sox, lame), so that both
// sound alike. Without lame the recording is a WAV file.

#include <filesystem>
#include <string>
#include <vector>

#include "lexicon/base_mots.h"

namespace voliane {

struct OutilsVoix {
    std::filesystem::path python, espeak, sox, lame; // empty when not found
};
// The programs found in the PATH.
OutilsVoix TrouveOutilsVoix();
// The recording script of the program folder.
std::filesystem::path ScriptVoix();
// What is missing to record, with how to install it, in French; "" when all is there.
std::string ManqueOutilsVoix(const OutilsVoix& o, const std::filesystem::path& script);
// The file the recording goes to: word base folder + [FIM] + ".mp3", or ".wav" without lame.
std::filesystem::path FichierVoix(const FicheMot& f, const OutilsVoix& o,
                                  const std::filesystem::path& dossierBases);
// The program and its arguments (UTF-8), run without a shell.
std::vector<std::string> CommandeVoix(const OutilsVoix& o, const std::filesystem::path& script,
                                      const FicheMot& f, const std::filesystem::path& sortie);

} // namespace voliane
