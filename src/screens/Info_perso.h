// List of the event lines a photo screen received during the connection.
#pragma once

#include <QDialog>
#include <QPointer>

class QPlainTextEdit;

class TSouvenirPerso : public QDialog {
  Q_OBJECT
 public:
  explicit TSouvenirPerso(QWidget* owner = nullptr);
  QPlainTextEdit* souvenir = nullptr;
};

// The list opened last, nullptr when none.
extern QPointer<TSouvenirPerso> SouvenirPerso;
