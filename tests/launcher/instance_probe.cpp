// A second process for the single-instance tests: checks the name given as
// its argument, asking a running instance to come to the front. Exit code 1
// when an instance was running, 0 when not, 2 on an error.
#include "launcher/kvStr.h"

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) return 2;
    try {
        return kv::CheckAppAlreadyRunning(QString::fromLocal8Bit(argv[1]), true, false) ? 1 : 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
