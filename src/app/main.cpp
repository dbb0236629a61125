#include "app/AppContext.h"
#include "calc/FormRechner.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vuvovo"));
    QApplication::setOrganizationName(QStringLiteral("Vuvovo"));

    vuvovo::FormRechner calculator;
    vuvovo::AppContext::instance().setCalculator(&calculator);
    calculator.show();
    const int rc = app.exec();
    vuvovo::AppContext::instance().setCalculator(nullptr);
    return rc;
}
