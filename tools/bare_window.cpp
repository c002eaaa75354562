// The yardstick for start-up: a bare Qt window of the table window's size
// with a menu bar of four menus, and nothing else. tools/measure_startup.py
// times it beside the game.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle("Bare window");
  for (const char* menu : {"&File", "&Tourney", "&Settings", "&Help"})
    window.menuBar()->addMenu(menu)->addAction("Item");
  auto* client = new QWidget(&window);
  client->setFixedSize(755, 508);
  window.setCentralWidget(client);
  window.show();
  return app.exec();
}
