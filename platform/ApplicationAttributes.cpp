// The settings the application object is created with.
#include "qt/StartUp.h"

#include <QGuiApplication>

void AfxPrepareApplicationAttributes() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
}
