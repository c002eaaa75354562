#include <QApplication>

#include "table/Random.h"
#include "table/frmMain.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  holdem::ClockRandom random;
  holdem::frmMain window(random);
  window.Form_Load(QCoreApplication::applicationDirPath().toStdString());
  if (window.Ended()) return 0;
  return app.exec();
}
