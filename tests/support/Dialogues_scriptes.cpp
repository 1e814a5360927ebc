/*
 * Replays a test's script of expected prompts from a first-in, first-out queue. The builder
 * methods append entries, and each overridden dialog call takes the next one through prochain.
 * When the queue is empty or the next entry is of another kind, prochain reports the failure and
 * returns a placeholder of the requested kind with null text and no action. That placeholder makes
 * a message answer Annuler, a file dialog return a null path and a modal dialog return Rejected.
 */
#include "support/Dialogues_scriptes.h"

#include <gtest/gtest.h>
#include <QDialog>

#include <utility>

#include "support/Attente.h"

namespace {
// Indexed by Genre's underlying value, so this array must keep the enum's order.
const char* Nom(int g) {
  static const char* noms[] = {"message", "ouverture de fichier", "enregistrement de fichier",
                               "dialogue"};
  return noms[g];
}
}  // namespace

Dialogues_scriptes& Dialogues_scriptes::message(const QString& texte, dialogues::Bouton reponse,
                                                const QString& titre) {
  attendus_.push_back({Genre::Message, texte, titre, reponse, {}});
  return *this;
}

Dialogues_scriptes& Dialogues_scriptes::ouvrir(const QString& chemin) {
  attendus_.push_back({Genre::Ouvrir, chemin, {}, dialogues::Ok, {}});
  return *this;
}

Dialogues_scriptes& Dialogues_scriptes::enregistrer(const QString& chemin) {
  attendus_.push_back({Genre::Enregistrer, chemin, {}, dialogues::Ok, {}});
  return *this;
}

Dialogues_scriptes& Dialogues_scriptes::dialogue(std::function<int(QDialog&)> action) {
  attendus_.push_back({Genre::Dialogue, {}, {}, dialogues::Ok, std::move(action)});
  return *this;
}

Dialogues_scriptes& Dialogues_scriptes::tenu(std::function<bool()> fermer) {
  // Only the most recently queued entry can be held, and only if it is a message.
  if (attendus_.empty() || attendus_.back().genre != Genre::Message)
    ADD_FAILURE() << "tenu() follows a message";
  else
    attendus_.back().fermer = std::move(fermer);
  return *this;
}

Dialogues_scriptes::Attendu Dialogues_scriptes::prochain(Genre g, const QString& description) {
  if (attendus_.empty()) {
    ADD_FAILURE() << "Unexpected " << Nom(int(g)) << ": " << description.toStdString();
    return {g, {}, {}, dialogues::Annuler, {}};
  }
  Attendu a = attendus_.front();
  attendus_.pop_front();
  if (a.genre != g) {
    ADD_FAILURE() << "Expected a " << Nom(int(a.genre)) << ", got a " << Nom(int(g)) << ": "
                  << description.toStdString();
    return {g, {}, {}, dialogues::Annuler, {}};
  }
  return a;
}

dialogues::Bouton Dialogues_scriptes::message(QWidget*, const QString& titre, const QString& texte,
                                              dialogues::Icone, int boutons) {
  // Recorded before any check, so even unexpected messages appear in vus.
  vus << texte;
  if (montre_) ADD_FAILURE() << "A message box over another: " << texte.toStdString();
  Attendu a = prochain(Genre::Message, texte);
  if (a.genre != Genre::Message) return dialogues::Annuler;
  // Null text marks a placeholder, or a message scripted with a null string. In that case the
  // checks are skipped and Annuler is returned below.
  if (!a.texte.isNull()) {
    EXPECT_EQ(a.texte.toStdString(), texte.toStdString());
    if (!a.titre.isEmpty()) EXPECT_EQ(a.titre.toStdString(), titre.toStdString());
    // boutons is a bit mask of the offered buttons, and the scripted answer must be one of them.
    EXPECT_TRUE(boutons & a.reponse) << "answer not among the buttons of: " << texte.toStdString();
  }
  if (a.fermer) {
    // The previous flag is restored afterwards, so holds can nest. While the flag is set, any new
    // message fails the test at the check above.
    const bool avant = std::exchange(montre_, true);
    EXPECT_TRUE(Attend(a.fermer)) << "still shown: " << texte.toStdString();
    // Serves events posted by the time fermer held before the answer is returned.
    QCoreApplication::processEvents();
    montre_ = avant;
  }
  return a.texte.isNull() ? dialogues::Annuler : a.reponse;
}

QString Dialogues_scriptes::ouvrir_fichier(QWidget*, const QString& titre, const QString&,
                                           const QString&) {
  // The entry's text is the path to answer; an empty or null path means the dialog was cancelled.
  return prochain(Genre::Ouvrir, titre).texte;
}

QString Dialogues_scriptes::enregistrer_fichier(QWidget*, const QString& titre, const QString&,
                                                const QString&) {
  return prochain(Genre::Enregistrer, titre).texte;
}

int Dialogues_scriptes::execute(QDialog& d) {
  Attendu a = prochain(Genre::Dialogue, d.windowTitle());
  // A placeholder has no action and so rejects the dialog.
  if (!a.action) return QDialog::Rejected;
  return a.action(d);
}
