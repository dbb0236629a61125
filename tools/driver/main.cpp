#include "driver/Driver.h"

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

int main(int argc, char* argv[]) {
    // A fresh settings and data folder for every run, unless the caller chose one.
    QTemporaryDir scratch;
    if (!std::getenv("XDG_CONFIG_HOME"))
        qputenv("XDG_CONFIG_HOME", (scratch.path() + "/config").toLocal8Bit());
    if (!std::getenv("XDG_DATA_HOME"))
        qputenv("XDG_DATA_HOME", (scratch.path() + "/data").toLocal8Bit());
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuvovo"));

    int rc = 0;
    {
        vuvovo::Driver driver(std::cout);
        if (argc >= 2) {
            std::ifstream file(argv[1]);
            if (!file) {
                std::cout << "error: cannot read " << argv[1] << '\n';
                return 2;
            }
            rc = driver.run(file);
        } else {
            rc = driver.run(std::cin);
        }
    }
    return rc;
}
