#pragma once
// The fixture of tool-window tests that use the calculator: messages recorded, English texts
// and C number formats, and a calculator the windows read from and write to.
#include "calc/FormRechner.h"
#include "services/AppContext.h"
#include "services/Language.h"
#include "support/WindowKit.h"

#include <QLocale>
#include <gtest/gtest.h>

class CalculatorFixture : public ::testing::Test {
protected:
    MessageRecorder recorder;
    vuvovo::FormRechner calc;

    void SetUp() override {
        vuvovo::setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
        vuvovo::AppContext::instance().setCalculator(&calc, &calc);
    }
    void TearDown() override {
        vuvovo::AppContext::instance().setCalculator(nullptr, nullptr);
        vuvovo::setLanguage(QStringLiteral("Eng"));
        QLocale::setDefault(QLocale::c());
    }
};
