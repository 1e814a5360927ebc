// Scripted dialog service: each test states the prompts it expects, in order,
// with the answer to give. An unexpected prompt fails the test.
#pragma once

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

#include "platform/Dialogues.h"

class Dialogues_scriptes : public dialogues::Service {
 public:
  // A message box whose text is `texte` (and caption `titre` when not empty).
  Dialogues_scriptes& message(const QString& texte, dialogues::Bouton reponse = dialogues::Ok,
                              const QString& titre = QString());
  // File dialogs: the path to answer, empty to cancel.
  Dialogues_scriptes& ouvrir(const QString& chemin);
  Dialogues_scriptes& enregistrer(const QString& chemin);
  // A modal dialog of the program: `action` acts on it and returns its result.
  Dialogues_scriptes& dialogue(std::function<int(QDialog&)> action);
  // The message expected last stays shown until `fermer` holds, the
  // program's events running meanwhile as under a modal box; the events
  // posted by then are served too, then the answer is given. A message box
  // opened while it is shown fails the test.
  Dialogues_scriptes& tenu(std::function<bool()> fermer);

  // Texts of every message shown so far.
  QStringList vus;
  bool tout_consomme() const { return attendus_.empty(); }
  void oublie() {
    attendus_.clear();
    vus.clear();
  }

  dialogues::Bouton message(QWidget*, const QString& titre, const QString& texte, dialogues::Icone,
                            int boutons) override;
  QString ouvrir_fichier(QWidget*, const QString&, const QString&, const QString&) override;
  QString enregistrer_fichier(QWidget*, const QString&, const QString&, const QString&) override;
  int execute(QDialog& d) override;

 private:
  enum class Genre { Message, Ouvrir, Enregistrer, Dialogue };
  struct Attendu {
    Genre genre;
    QString texte;
    QString titre;
    dialogues::Bouton reponse = dialogues::Ok;
    std::function<int(QDialog&)> action;
    std::function<bool()> fermer;
  };
  Attendu prochain(Genre g, const QString& description);
  std::deque<Attendu> attendus_;
  bool montre_ = false;  // a message held shown
};

// The scripted service installed for the running test.
Dialogues_scriptes& Dialogues();
