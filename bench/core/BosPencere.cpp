// The reference of the start-up benchmark: the smallest Qt Widgets program that shows a window
// and waits in its event loop. It says "hazir" on its standard output once the window is shown
// and the loop runs, as the program under measure does, and then ends.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication uygulama(argc, argv);
    QMainWindow pencere;
    pencere.setCentralWidget(new QLabel(QStringLiteral("Nuvri"), &pencere));
    pencere.resize(800, 600);
    pencere.show();
    QTimer::singleShot(0, &uygulama, [] {
        std::puts("hazir");
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return QApplication::exec();
}
