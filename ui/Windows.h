#pragma once
// The toolkit adapter: how Pelmo's windows are made, shown, hidden and closed.
//
// Writing a window
// ----------------
// Every window class derives from ui::Window and overrides two functions:
//
//   class wExample : public ui::Window {
//     Q_OBJECT
//    public:
//     ui::BevelButton* BevelButton1 = nullptr;      // controls: public, named as designed
//    protected:
//     void CreateControls() override {              // design order; captions and icons here
//       SetTitle(Catalogue::sExample());
//       SetDesignSize(600, 400);
//       BevelButton1 = new ui::BevelButton(this, {20, 20, 120, 84}, Catalogue::sPrevious(),
//                                          Pictures::Previous());
//       OnControlOpen([this] { Module1::SetFontBtn(BevelButton1); });   // the control's Open
//       BevelButton1->OnAction([] { ui::Windows::Close<wExample>(); });
//     }
//     void Open() override { Module1::CentreForm(this); ... }        // the window's Open
//   };
//   PELMO_REGISTER_WINDOW(Module1::WindowId::wExample, wExample)     // in the .cpp file
//
// Making an instance (on first use, through Windows::Get<W>() or any show) runs
// CreateControls, then every control Open registered with OnControlOpen in the order
// registered, then Open. Nothing else constructs windows.
//
// Instances
// ---------
//   Windows::Get<W>()               the one instance, made on first use
//   Windows::Existing<W>()          the instance, or nullptr (makes nothing)
//   Windows::Show<W>()              non-modal; an existing window comes forward unchanged
//   Windows::ShowModal<W>()         application-modal; returns when W hides or closes
//   Windows::ShowModalWithin<W>(p)  a sheet: modal over window p only; returns when W hides
//                                   or closes
//   Windows::Hide<W>()              hides; the instance keeps its contents
//   Windows::Close<W>()             closes and destroys; the next use makes a fresh one
// The same operations exist by Module1::WindowId for registered windows (the engine's
// Frontend uses them); an id that no window registered is ignored.
//
// A modal show waits in a local event loop, so the calling handler resumes only when the
// shown window hides or closes (a user's minimising does not count). A window may close
// itself from its own handler: the object is deleted only once control is back in the
// event loop that was running when it closed, so `this` stays valid until the handler ends.
//
// Application
// -----------
//   Windows::SetAutoQuit(true)  from now on closing the last window ends the application
//                               (off at start-up)
//   Windows::Quit()             ends the application
//
// Errors: control handlers run through ui::RunHandler (ui/Errors.h); an exception that
// nothing catches is reported with one of the two fixed texts and the application goes on.

#include "engine/Frontend.h"

#include <QAbstractButton>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <typeindex>
#include <vector>

namespace ui {

class Window : public QWidget {
  Q_OBJECT
 public:
  ~Window() override;

  // The size the window was designed at (its controls' geometry refers to it).
  QSize DesignSize() const { return m_designSize; }

 signals:
  // The window was hidden or closed (not minimised): ends a modal show.
  void HiddenOrClosed();

 protected:
  Window();

  // Creates the controls in design order, with captions and icons.
  virtual void CreateControls() = 0;
  // The window's Open handler: runs after every control's Open.
  virtual void Open() {}

  // Registers a control's Open handler; they run in the order registered.
  void OnControlOpen(std::function<void()> handler);

  // Design properties, for CreateControls.
  void SetTitle(const QString& title);
  // Content size; the window also starts at this size.
  void SetDesignSize(int width, int height);
  enum class Frame {
    Document,             // title bar with close and minimise boxes, no maximise
    DocumentMaximisable,  // the same with a maximise box
    PlainBox,             // no title bar and no buttons
  };
  void SetFrame(Frame frame);
  void SetResizable(bool resizable, QSize minimum = QSize(64, 64));
  void SetBackground(const QColor& colour);
  // Placed at the centre of the main screen when first shown.
  void SetCentredOnMainScreen(bool centred) { m_centred = centred; }
  // Keeps `control`'s distance to the given window edges when the window is resized
  // (left and top are always kept). Call after the control has its design geometry.
  void Anchor(QWidget* control, Qt::Edges edges);
  // Enter or Return that no control takes presses the default button; Escape presses
  // the escape button. A window without one lets the key pass.
  void SetDefaultButton(QAbstractButton* button) { m_default = button; }
  void SetEscapeButton(QAbstractButton* button) { m_escape = button; }

  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  friend class Windows;
  void Make();
  struct Anchored {
    QPointer<QWidget> control;
    QRect design;
    Qt::Edges edges;
  };
  std::vector<std::function<void()>> m_controlOpens;
  std::vector<Anchored> m_anchored;
  QPointer<QAbstractButton> m_default;
  QPointer<QAbstractButton> m_escape;
  QSize m_designSize;
  bool m_centred = false;
  bool m_placed = false;
  std::type_index m_key = typeid(void);
};

class Windows {
 public:
  template <class W>
  static W& Get() {
    return static_cast<W&>(GetOrMake(typeid(W), [] { return new W; }));
  }
  template <class W>
  static W* Existing() {
    return static_cast<W*>(Find(typeid(W)));
  }
  template <class W>
  static W& Show() {
    W& w = Get<W>();
    ShowWindow(w);
    return w;
  }
  template <class W>
  static void ShowModal() {
    ShowWindowModal(Get<W>(), nullptr);
  }
  template <class W>
  static void ShowModalWithin(QWidget& parent) {
    ShowWindowModal(Get<W>(), &parent);
  }
  template <class W>
  static void Hide() {
    if (W* w = Existing<W>()) w->hide();
  }
  template <class W>
  static void Close() {
    if (W* w = Existing<W>()) CloseWindow(*w);
  }

  // The registry of windows by id.
  struct Entry {
    std::function<Window&()> get;
    std::function<Window*()> existing;
  };
  // Returns the entry it replaces (empty when there was none).
  static Entry Register(Module1::WindowId id, Entry entry);
  static void Unregister(Module1::WindowId id);
  static bool IsRegistered(Module1::WindowId id);
  // Null for an unregistered id.
  static Window* Get(Module1::WindowId id);
  static Window* Existing(Module1::WindowId id);
  static void Show(Module1::WindowId id);
  static void ShowModal(Module1::WindowId id);
  static void ShowModalWithin(Module1::WindowId id, QWidget& parent);
  static void Hide(Module1::WindowId id);
  static void Close(Module1::WindowId id);
  // "Window1", "wAcute", ... and back; false for an unknown name.
  static QString Name(Module1::WindowId id);
  static bool IdForName(const QString& name, Module1::WindowId* id);

  // Non-template workers.
  static void ShowWindow(Window& w);
  static void ShowWindowModal(Window& w, QWidget* sheetParent);
  static void CloseWindow(Window& w);

  // Closes every window instance (the end of a run; between tests).
  static void CloseAll();

  static void SetAutoQuit(bool on);
  static bool AutoQuit();
  static void Quit();

 private:
  static Window& GetOrMake(std::type_index key, const std::function<Window*()>& make);
  static Window* Find(std::type_index key);
};

template <class W>
struct WindowRegistration {
  explicit WindowRegistration(Module1::WindowId id) {
    Windows::Register(
        id, {[]() -> Window& { return Windows::Get<W>(); }, []() -> Window* { return Windows::Existing<W>(); }});
  }
};

}  // namespace ui

#define PELMO_REGISTER_WINDOW(ID, CLASS) static const ::ui::WindowRegistration<CLASS> pelmo_registration_##CLASS{ID};
