#include "app/ui/fin_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QSocketNotifier>

#include "app/messages.h"

namespace voliane {

namespace {

int tube[2] = {-1, -1};
bool demandee = false;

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
        // The open screens leave the way their own quit does, from the top one down: an
        // exercise screen then hands its result, which the board saves once that screen's
        // loop returns.
        QWidget* precedent = nullptr;
        for (int i = 0; i < 32; ++i) {
            QWidget* w = QApplication::activeModalWidget();
            if (!w || w == precedent)
                break;
            precedent = w;
            if (auto* d = qobject_cast<QDialog*>(w))
                d->reject();
            else
                w->close();
        }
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
