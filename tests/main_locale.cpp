#include <gtest/gtest.h>

#include <clocale>

int main(int argc, char** argv)
{
    // As QApplication does: take the locale from the environment.
    std::setlocale(LC_ALL, "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
