// Must not build: the models use no Qt Widgets.
#include <QWidget>
