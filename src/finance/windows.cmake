vuvovo_library(vuvovo_finance_ui
  src/finance/FormulaPicture.cpp src/finance/FormulaPicture.h
  src/finance/FinanceWindows.cpp src/finance/FinanceWindows.h
  src/finance/FormKredit.cpp src/finance/FormKredit.h)
target_link_libraries(vuvovo_finance_ui PUBLIC vuvovo_ui vuvovo_finance_model)
list(APPEND VUVOVO_WINDOW_LIBS vuvovo_finance_ui)
list(APPEND VUVOVO_WINDOW_REGISTRARS registerFinanceWindows)
