#pragma once
// The hourglass cursor for as long as the object lives, for work that makes the user wait.

namespace voliane {

class Sablier {
  public:
    Sablier();
    ~Sablier();
    Sablier(const Sablier&) = delete;
    Sablier& operator=(const Sablier&) = delete;
};

} // namespace voliane
