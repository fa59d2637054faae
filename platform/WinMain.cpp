// The entry point: command line, display check, the application and its message loop.
#include "WinApp.h"

#include "System.h"
#include "qt/MessageQueue.h"
#include "qt/StartUp.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <memory>

int AfxWinMain(int argc, char** argv, const AfxProgramInfo& info) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    // Messages begin with the command's name, as other commands' do.
    const QByteArray command =
        argc > 0 ? QFileInfo(arguments.first()).fileName().toLocal8Bit() : QByteArray(info.name);
    if (const std::optional<int> status = AfxHandleCommandLine(arguments, info)) {
        return *status;
    }
    if (const QString problem = AfxCheckDisplay(); !problem.isEmpty()) {
        std::fprintf(stderr, "%s: %s\n", command.constData(), problem.toLocal8Bit().constData());
        return 1;
    }
    // Qt keeps a reference to the argument count for the application's whole life.
    static int qtArgc = argc;
    std::unique_ptr<QApplication> application;
    if (!QCoreApplication::instance()) {
        AfxPrepareApplicationAttributes();
        application = std::make_unique<QApplication>(qtArgc, argv);
    }
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "%s: there is no application object\n", command.constData());
        return 1;
    }
    if (!app->m_pszAppName) {
        app->m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
    QCoreApplication::setApplicationName(QString::fromUtf8(app->m_pszAppName));
    BOOL started = FALSE;
    {
        // A frame whose creation failed is deleted only after InitInstance is done with it.
        AfxHandlerScope initialising;
        started = app->InitInstance();
    }
    // An application that refuses to start has said why itself; one line is enough.
    if (!started) {
        app->ExitInstance();
        return 1;
    }
    if (!app->m_pMainWnd) {
        std::fprintf(stderr, "%s: the main window could not be created\n", command.constData());
        app->ExitInstance();
        return 1;
    }
    return app->Run();
}
