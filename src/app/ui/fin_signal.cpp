#include "app/ui/fin_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <map>

#include "app/messages.h"

namespace voliane {

namespace {

int tube[2] = {-1, -1};
bool demandee = false;

std::map<int, std::function<void()>>& avantFin() {
    static std::map<int, std::function<void()>> a;
    return a;
}

// Only what is safe in a signal handler: one byte into the pipe that the GUI thread reads.
void recoit(int signal) {
    const int erreur = errno;
    const char c = static_cast<char>(signal);
    [[maybe_unused]] const ssize_t n = ::write(tube[1], &c, 1);
    errno = erreur;
}

} // namespace

bool FinDemandee() {
    return demandee;
}

int AjouteAvantFin(std::function<void()> action) {
    static int suivant = 0;
    avantFin()[++suivant] = std::move(action);
    return suivant;
}

void RetireAvantFin(int numero) {
    avantFin().erase(numero);
}

void TermineSurSignaux(std::function<void()> termine) {
    if (tube[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, tube) != 0)
        return;
    ::fcntl(tube[1], F_SETFL, O_NONBLOCK);
    auto* notifieur = new QSocketNotifier(tube[0], QSocketNotifier::Read, qApp);
    QObject::connect(notifieur, &QSocketNotifier::activated, qApp, [termine, notifieur] {
        char c;
        if (::read(tube[0], &c, 1) != 1)
            return;
        notifieur->setEnabled(false);
        demandee = true;
        // Nobody is there to answer a box any more: messages go to standard error and
        // questions are answered No.
        InstalleInterlocuteur({});
        // The most recent screen first: it sits on top of those that opened it.
        auto actions = avantFin();
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if (it->second)
                it->second();
        if (termine)
            termine();
        QCoreApplication::exit(0);
    });
    struct sigaction sa {};
    sa.sa_handler = recoit;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(s, &sa, nullptr);
}

} // namespace voliane
