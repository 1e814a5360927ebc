// Every message box, confirmation, file dialog and modal dialog of the program
// goes through this service, so that tests can script the answers.
#pragma once

#include <QString>
#include <memory>

class QWidget;
class QDialog;
class QFileDialog;

// Caption of the program's message boxes.
constexpr const char* Titre_message = "Brivane";

namespace dialogues {

enum class Icone { Aucune, Information, Avertissement, Erreur, Question };

enum Bouton : int { Aucun = 0, Ok = 1, Oui = 2, Non = 4, Annuler = 8 };

class Service {
 public:
  virtual ~Service() = default;
  // Shows a message box with the given buttons; returns the one chosen
  // (Annuler, or Non when there is no Annuler, when the box is closed).
  virtual Bouton message(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
                         int boutons) = 0;
  // File dialogs: the chosen path, or an empty text when cancelled.
  virtual QString ouvrir_fichier(QWidget* parent, const QString& titre, const QString& depart,
                                 const QString& filtre) = 0;
  virtual QString enregistrer_fichier(QWidget* parent, const QString& titre, const QString& depart,
                                      const QString& filtre) = 0;
  // Runs a modal dialog of the program; returns its result code.
  virtual int execute(QDialog& dialogue) = 0;
};

// The service in use; the production one until another is installed.
Service& service();
// Installs `s` (not owned); nullptr brings back the production service.
void installe(Service* s);

// Shortcuts.
Bouton Message(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
               int boutons = Ok);
inline void Information(QWidget* p, const QString& titre, const QString& texte) {
  Message(p, titre, texte, Icone::Information, Ok);
}
inline void Avertissement(QWidget* p, const QString& titre, const QString& texte) {
  Message(p, titre, texte, Icone::Avertissement, Ok);
}
inline void Erreur(QWidget* p, const QString& titre, const QString& texte) {
  Message(p, titre, texte, Icone::Erreur, Ok);
}
inline Bouton Question(QWidget* p, const QString& titre, const QString& texte, int boutons) {
  return Message(p, titre, texte, Icone::Question, boutons);
}
int Execute(QDialog& dialogue);

// The file dialog the production service shows: Qt's own, all in French
// (sizes and dates too) whatever the system's language; a save dialog when
// `enregistrer`, else one that opens an existing file.
std::unique_ptr<QFileDialog> Dialogue_fichier(QWidget* parent, const QString& titre,
                                              const QString& depart, const QString& filtre,
                                              bool enregistrer);

}  // namespace dialogues
