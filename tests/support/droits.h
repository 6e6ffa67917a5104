#pragma once
// Tests of read-only folders must not be fooled by root's rights (the test run may be
// root, as CI is): while this object lives, the calling thread loses the capabilities
// that let root write where the permissions say no. They come back on destruction.

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace voliane::test {

class SansDroitsRoot {
  public:
    SansDroitsRoot() {
        if (!Lit())
            return;
        avant_[0] = donnees_[0];
        avant_[1] = donnees_[1];
        for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
            donnees_[cap / 32].effective &= ~(1u << (cap % 32));
        actif_ = Ecrit(donnees_);
    }
    ~SansDroitsRoot() {
        if (actif_)
            Ecrit(avant_);
    }
    SansDroitsRoot(const SansDroitsRoot&) = delete;
    SansDroitsRoot& operator=(const SansDroitsRoot&) = delete;

  private:
    bool Lit() {
        entete_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capget, &entete_, donnees_) == 0;
    }
    bool Ecrit(__user_cap_data_struct* d) {
        entete_ = {_LINUX_CAPABILITY_VERSION_3, 0};
        return syscall(SYS_capset, &entete_, d) == 0;
    }
    __user_cap_header_struct entete_{};
    __user_cap_data_struct donnees_[2]{};
    __user_cap_data_struct avant_[2]{};
    bool actif_ = false;
};

} // namespace voliane::test
