#include "app/son.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include "app/fichiers.h"

namespace voliane {

namespace {

// Everything plays on one mixer channel, so a new sound always replaces the last one.
constexpr int Voie = 0;

struct Canal {
    bool ouvert = false;
    bool echec = false; // the device could not be opened: stay silent until FermeSons
    Mix_Chunk* son = nullptr;
    int gauche = 100;
    int droite = 100;
};

Canal& canal() {
    static Canal c;
    return c;
}

bool ouvreSortie() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

bool ouvrePeripherique() {
    Canal& c = canal();
    if (c.ouvert)
        return true;
    if (c.echec)
        return false;
    Mix_Init(MIX_INIT_MP3);
    bool ouvert = ouvreSortie();
    if (!ouvert) {
        // Without a sound card, sounds still last their length on the silent driver, so
        // the screens that wait for a sound keep their pace.
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        ouvert = ouvreSortie();
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    }
    if (!ouvert) {
        Mix_Quit();
        c.echec = true;
        return false;
    }
    Mix_AllocateChannels(1);
    c.ouvert = true;
    return true;
}

void fermeCanal() {
    Canal& c = canal();
    if (!c.ouvert)
        return;
    Mix_HaltChannel(Voie);
    if (c.son != nullptr) {
        Mix_FreeChunk(c.son);
        c.son = nullptr;
    }
}

// A side's volume 0..100; a value out of range is refused and the side keeps its volume.
void fixeVolume(int& cote, int volume) {
    if (volume >= 0 && volume <= 100)
        cote = volume;
}

Uint32 dureeMs(const Mix_Chunk* son) {
    int frequence = 0, voies = 0;
    Uint16 format = 0;
    if (son == nullptr || Mix_QuerySpec(&frequence, &format, &voies) == 0 || frequence <= 0 ||
        voies <= 0)
        return 0;
    const Uint32 octetsParSeconde = static_cast<Uint32>(frequence) * static_cast<Uint32>(voies) *
                                    (SDL_AUDIO_BITSIZE(format) / 8);
    return octetsParSeconde == 0 ? 0
                                 : static_cast<Uint32>(Uint64(son->alen) * 1000 / octetsParSeconde);
}

// Starts the sound; false when nothing plays.
bool demarre(const std::filesystem::path& fichier, int gauche, int droite) {
    fermeCanal();
    if (fichier.empty() || !FichierExiste(fichier))
        return false;
    if (!ouvrePeripherique())
        return false;
    Canal& c = canal();
    const std::filesystem::path chemin = ResoutChemin(fichier);
    c.son = Mix_LoadWAV(chemin.c_str());
    if (c.son == nullptr)
        return false;
    fixeVolume(c.gauche, gauche);
    fixeVolume(c.droite, droite);
    Mix_SetPanning(Voie, static_cast<Uint8>(c.gauche * 255 / 100),
                   static_cast<Uint8>(c.droite * 255 / 100));
    if (Mix_PlayChannel(Voie, c.son, 0) < 0) {
        fermeCanal();
        return false;
    }
    return true;
}

} // namespace

void JoueSon(const std::filesystem::path& fichier, bool immediat) {
    if (immediat) {
        JoueSonImmediat(fichier, 100, 100);
    } else {
        JoueSonAttente(fichier, 100, 100);
    }
}

void JoueSonImmediat(const std::filesystem::path& fichier, int gauche, int droite) {
    demarre(fichier, gauche, droite);
}

void JoueSonAttente(const std::filesystem::path& fichier, int gauche, int droite) {
    if (!demarre(fichier, gauche, droite))
        return;
    // Blocks without processing window events, as a sound played to its end does; a
    // device that stops consuming sound cannot hang the program past the sound's length.
    const Uint32 fin = SDL_GetTicks() + dureeMs(canal().son) + 2000;
    while (Mix_Playing(Voie) != 0 && static_cast<Sint32>(fin - SDL_GetTicks()) > 0)
        SDL_Delay(5);
}

void ArreteSon() {
    fermeCanal();
}

bool SonEnCours() {
    return canal().ouvert && Mix_Playing(Voie) != 0;
}

void VolumesSon(int& gauche, int& droite) {
    gauche = canal().gauche;
    droite = canal().droite;
}

void FermeSons() {
    Canal& c = canal();
    if (c.ouvert) {
        fermeCanal();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    c = Canal{};
}

} // namespace voliane
