#pragma once
// The colours of the letters, graphemes and words that a pupil clicks in the spelling
// screens.

class QWidget;

namespace voliane {

enum class Teinte {
    AChoisir,       // pale blue, teal letters: still to click
    Refusee,        // red on white: a wrong click
    RefuseeSurPale, // red on pale blue: a wrong click that may be clicked again
    Trouvee,        // white on blue: found
    Jugee,          // white: judged, no longer clickable
};

void ColoreSelon(QWidget* w, Teinte t);

} // namespace voliane
