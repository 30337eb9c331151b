#include "ui/Windows.h"

#include <QKeyEvent>

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHideEvent>
#include <QScreen>
#include <map>
#include <unordered_map>

namespace ui {
namespace {

std::unordered_map<std::type_index, QPointer<Window>>& Instances() {
  static std::unordered_map<std::type_index, QPointer<Window>> instances;
  return instances;
}

std::map<Module1::WindowId, Windows::Entry>& Registry() {
  static std::map<Module1::WindowId, Windows::Entry> registry;
  return registry;
}

void Forget(Window& w, std::type_index key) {
  auto& instances = Instances();
  auto it = instances.find(key);
  if (it != instances.end() && it->second == &w) instances.erase(it);
}

void BringForward(QWidget& w) {
  if (w.windowState() & Qt::WindowMinimized) w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
  // The offscreen platform (tests, screenshots) has no stacking to change.
  if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
  w.raise();
  w.activateWindow();
}

// Waits in a local event loop until `w` hides, closes or is destroyed.
void WaitWhileShown(Window& w) {
  QPointer<Window> guard(&w);
  if (!guard->isVisible()) return;
  QEventLoop loop;
  QObject::connect(guard, &Window::HiddenOrClosed, &loop, &QEventLoop::quit);
  QObject::connect(guard, &QObject::destroyed, &loop, &QEventLoop::quit);
  loop.exec(QEventLoop::DialogExec);
}

struct Named {
  Module1::WindowId id;
  const char* name;
};
const Named kNames[] = {
    {Module1::WindowId::Window1, "Window1"},       {Module1::WindowId::Splash, "Splash"},
    {Module1::WindowId::wAcute, "wAcute"},         {Module1::WindowId::wDisclaimer, "wDisclaimer"},
    {Module1::WindowId::wQuestions, "wQuestions"}, {Module1::WindowId::wResults, "wResults"},
    {Module1::WindowId::wChart, "wChart"},         {Module1::WindowId::Information, "Information"},
    {Module1::WindowId::wRemedy, "wRemedy"},       {Module1::WindowId::RemMM, "RemMM"},
};

}  // namespace

// ---------------------------------------------------------------- Window

Window::Window() : QWidget(nullptr) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  SetFrame(Frame::Document);
}

Window::~Window() {
  Forget(*this, m_key);
}

void Window::OnControlOpen(std::function<void()> handler) {
  m_controlOpens.push_back(std::move(handler));
}

void Window::SetTitle(const QString& title) {
  setWindowTitle(title);
}

void Window::SetDesignSize(int width, int height) {
  m_designSize = QSize(width, height);
  resize(m_designSize);
}

void Window::SetFrame(Frame frame) {
  Qt::WindowFlags flags = Qt::Window;
  switch (frame) {
    case Frame::Document:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowCloseButtonHint;
      break;
    case Frame::DocumentMaximisable:
      flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
               Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
      break;
    case Frame::PlainBox:
      flags |= Qt::FramelessWindowHint;
      break;
  }
  setWindowFlags(flags);
}

void Window::SetResizable(bool resizable, QSize minimum) {
  if (resizable) {
    setMinimumSize(minimum);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  } else {
    setFixedSize(m_designSize.isValid() ? m_designSize : size());
  }
}

void Window::SetBackground(const QColor& colour) {
  QPalette p = palette();
  p.setColor(QPalette::Window, colour);
  setPalette(p);
  setAutoFillBackground(true);
}

void Window::Anchor(QWidget* control, Qt::Edges edges) {
  m_anchored.push_back({control, control->geometry(), edges});
}

void Window::Make() {
  CreateControls();
  if (m_designSize.isValid() && size() != m_designSize) resize(m_designSize);
  // Handlers are moved out first: a control's Open may register nothing further, but
  // a window that is asked for again while opening must not run them twice.
  std::vector<std::function<void()>> opens;
  opens.swap(m_controlOpens);
  for (const auto& open : opens) open();
  Open();
}

void Window::keyPressEvent(QKeyEvent* event) {
  const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
  QAbstractButton* button = nullptr;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter))
    button = m_default;
  else if (plain && event->key() == Qt::Key_Escape)
    button = m_escape;
  if (button && button->isVisible() && button->isEnabled()) {
    if (!event->isAutoRepeat()) button->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void Window::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  if (!event->spontaneous()) emit HiddenOrClosed();
}

void Window::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  Forget(*this, m_key);
  emit HiddenOrClosed();
  deleteLater();
}

void Window::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (!m_designSize.isValid()) return;
  const int dx = width() - m_designSize.width();
  const int dy = height() - m_designSize.height();
  for (const Anchored& a : m_anchored) {
    if (!a.control) continue;
    QRect g = a.design;
    const bool left = a.edges & Qt::LeftEdge, right = a.edges & Qt::RightEdge;
    const bool top = a.edges & Qt::TopEdge, bottom = a.edges & Qt::BottomEdge;
    if (left && right)
      g.setWidth(qMax(0, a.design.width() + dx));
    else if (right)
      g.moveLeft(a.design.left() + dx);
    if (top && bottom)
      g.setHeight(qMax(0, a.design.height() + dy));
    else if (bottom)
      g.moveTop(a.design.top() + dy);
    a.control->setGeometry(g);
  }
}

// ---------------------------------------------------------------- Windows

Window& Windows::GetOrMake(std::type_index key, const std::function<Window*()>& make) {
  if (Window* w = Find(key)) return *w;
  Window* w = make();
  w->m_key = key;
  Instances()[key] = w;
  w->Make();
  return *w;
}

Window* Windows::Find(std::type_index key) {
  auto& instances = Instances();
  auto it = instances.find(key);
  return it == instances.end() ? nullptr : it->second.data();
}

void Windows::ShowWindow(Window& w) {
  if (!w.isVisible()) {
    if (w.parentWidget()) w.setParent(nullptr, w.windowFlags());  // no longer a sheet
    w.setWindowModality(Qt::NonModal);
    if (w.m_centred && !w.m_placed) {
      QRect g(QPoint(), w.size());
      g.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
      w.setGeometry(g);
    }
    w.m_placed = true;
    w.show();
  }
  BringForward(w);
}

void Windows::ShowWindowModal(Window& w, QWidget* sheetParent) {
  if (!w.isVisible()) {
    QWidget* top = sheetParent ? sheetParent->window() : nullptr;
    if (top == &w) top = nullptr;
    if (w.parentWidget() != top) w.setParent(top, w.windowFlags());
    w.setWindowModality(top ? Qt::WindowModal : Qt::ApplicationModal);
    if (top) {
      QRect g(QPoint(), w.size());
      g.moveCenter(top->geometry().center());
      w.setGeometry(g);
    } else if (w.m_centred && !w.m_placed) {
      QRect g(QPoint(), w.size());
      g.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
      w.setGeometry(g);
    }
    w.m_placed = true;
    w.show();
  }
  BringForward(w);
  WaitWhileShown(w);
}

void Windows::CloseWindow(Window& w) {
  QPointer<Window> guard(&w);
  w.close();
  // A window that was never shown may not see a close event: forget it all the same.
  if (guard && Find(guard->m_key) == guard) {
    Forget(*guard, guard->m_key);
    emit guard->HiddenOrClosed();
    guard->deleteLater();
  }
}

Windows::Entry Windows::Register(Module1::WindowId id, Entry entry) {
  Entry previous;
  auto it = Registry().find(id);
  if (it != Registry().end()) previous = it->second;
  Registry()[id] = std::move(entry);
  return previous;
}

void Windows::Unregister(Module1::WindowId id) {
  Registry().erase(id);
}

bool Windows::IsRegistered(Module1::WindowId id) {
  return Registry().count(id) != 0;
}

Window* Windows::Get(Module1::WindowId id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : &it->second.get();
}

Window* Windows::Existing(Module1::WindowId id) {
  auto it = Registry().find(id);
  return it == Registry().end() ? nullptr : it->second.existing();
}

void Windows::Show(Module1::WindowId id) {
  if (Window* w = Get(id)) ShowWindow(*w);
}

void Windows::ShowModal(Module1::WindowId id) {
  if (Window* w = Get(id)) ShowWindowModal(*w, nullptr);
}

void Windows::ShowModalWithin(Module1::WindowId id, QWidget& parent) {
  if (Window* w = Get(id)) ShowWindowModal(*w, &parent);
}

void Windows::Hide(Module1::WindowId id) {
  if (Window* w = Existing(id)) w->hide();
}

void Windows::Close(Module1::WindowId id) {
  if (Window* w = Existing(id)) CloseWindow(*w);
}

QString Windows::Name(Module1::WindowId id) {
  for (const Named& n : kNames)
    if (n.id == id) return QString::fromLatin1(n.name);
  return QString();
}

bool Windows::IdForName(const QString& name, Module1::WindowId* id) {
  for (const Named& n : kNames) {
    if (name == QLatin1String(n.name)) {
      *id = n.id;
      return true;
    }
  }
  return false;
}

void Windows::CloseAll() {
  std::vector<QPointer<Window>> all;
  for (const auto& entry : Instances()) all.push_back(entry.second);
  for (const QPointer<Window>& w : all)
    if (w) CloseWindow(*w);
}

void Windows::SetAutoQuit(bool on) {
  QGuiApplication::setQuitOnLastWindowClosed(on);
}

bool Windows::AutoQuit() {
  return QGuiApplication::quitOnLastWindowClosed();
}

void Windows::Quit() {
  QCoreApplication::quit();
}

}  // namespace ui
