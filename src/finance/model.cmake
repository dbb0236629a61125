# Percentages, interest, annuities, rule of three and the loan schedule: plain C++ over the
# solver model and the shared formula solver; the loan's money arithmetic on Boost's exact
# rationals (header-only).
find_package(Boost 1.74 REQUIRED)
vuvovo_library(vuvovo_finance_model
  src/finance/Decimal28.cpp src/finance/Decimal28.h
  src/finance/Loan.cpp src/finance/Loan.h
  src/finance/FinanceFormulas.cpp src/finance/FinanceFormulas.h)
target_link_libraries(vuvovo_finance_model PUBLIC vuvovo_core vuvovo_collection_model
  vuvovo_formula_model Boost::headers)
list(APPEND VUVOVO_AREA_MODELS vuvovo_finance_model)
