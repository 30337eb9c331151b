#pragma once
// The application object. It carries the version and the string catalogue (every
// catalogue entry is reachable as Pelmo_v2::sName()), starts with automatic quit off, and
// reports any error that escapes an event handler instead of letting it end the run.

#include "app/Catalogue.h"

#include <QApplication>

class Pelmo_v2 : public QApplication, public Catalogue {
  Q_OBJECT
 public:
  static constexpr const char* kVersion = PELMO_VERSION;  // the project's version, "2.1.0"

  Pelmo_v2(int& argc, char** argv);

  bool notify(QObject* receiver, QEvent* event) override;
};
