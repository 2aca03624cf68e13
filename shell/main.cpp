// The program block: for now a bare main window that the shell grows into.
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QCoreApplication::setOrganizationName("Varonel");
  QCoreApplication::setApplicationName("Varonel");
  QMainWindow window;
  window.setWindowTitle("Varonel");
  window.setCentralWidget(new QMdiArea);
  window.resize(900, 600);
  window.show();
  return QApplication::exec();
}
