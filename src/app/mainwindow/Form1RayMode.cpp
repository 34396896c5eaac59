// The main window's ways of bringing up the ray-mode window.
#include <QCheckBox>
#include <QMouseEvent>

#include "app/windows/Form4.h"
#include "app/mainwindow/Form1.h"

namespace kavrel {

void Form1::ShowForm4InRevRay() {
  if (!On(SwitchId::ReverseMode)) return;
  Form4* f4 = form4();
  if (f4->IsNormalState()) f4->Show();
}

void Form1::Form_MouseDown() { ShowForm4InRevRay(); }

void Form1::MainForm4Show_Click() { form4()->Show(); }

void Form1::mousePressEvent(QMouseEvent* e) {
  QMainWindow::mousePressEvent(e);
  Form_MouseDown();
}

}  // namespace kavrel
