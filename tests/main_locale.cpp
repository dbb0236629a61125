#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    // As QApplication does: take the locale from the environment. A German run that silently
    // fell back to "C" would prove nothing, so it refuses to start.
    const char* wanted = std::getenv("LC_ALL");
    if (!std::setlocale(LC_ALL, "") && wanted && std::strstr(wanted, "de_DE")) {
        std::fprintf(stderr, "locale %s is not installed\n", wanted);
        return 1;
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
