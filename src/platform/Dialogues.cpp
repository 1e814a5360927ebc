#include "platform/Dialogues.h"

#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace dialogues {
namespace {

class Service_ecran : public Service {
 public:
  Bouton message(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
                 int boutons) override {
    QMessageBox box(parent);
    box.setWindowTitle(titre);
    box.setText(texte);
    switch (icone) {
      case Icone::Information: box.setIcon(QMessageBox::Information); break;
      case Icone::Avertissement: box.setIcon(QMessageBox::Warning); break;
      case Icone::Erreur: box.setIcon(QMessageBox::Critical); break;
      case Icone::Question: box.setIcon(QMessageBox::Question); break;
      case Icone::Aucune: break;
    }
    QPushButton* b_ok = nullptr;
    QPushButton* b_oui = nullptr;
    QPushButton* b_non = nullptr;
    QPushButton* b_annuler = nullptr;
    if (boutons & Oui) b_oui = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    if (boutons & Non) b_non = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    if (boutons & Ok) b_ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    if (boutons & Annuler)
      b_annuler = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    if (b_annuler)
      box.setEscapeButton(b_annuler);
    else if (b_non)
      box.setEscapeButton(b_non);
    else if (b_ok)
      box.setEscapeButton(b_ok);
    box.exec();
    auto* clic = box.clickedButton();
    if (clic && clic == b_oui) return Oui;
    if (clic && clic == b_non) return Non;
    if (clic && clic == b_ok) return Ok;
    if (clic && clic == b_annuler) return Annuler;
    if (boutons & Annuler) return Annuler;
    if (boutons & Non) return Non;
    return Ok;
  }

  QString ouvrir_fichier(QWidget* parent, const QString& titre, const QString& depart,
                         const QString& filtre) override {
    return QFileDialog::getOpenFileName(parent, titre, depart, filtre);
  }

  QString enregistrer_fichier(QWidget* parent, const QString& titre, const QString& depart,
                              const QString& filtre) override {
    // The filter's first pattern gives the extension added to a bare name;
    // the dialog asks before overwriting the name it returns.
    QFileDialog d(parent, titre, depart, filtre);
    d.setAcceptMode(QFileDialog::AcceptSave);
    const auto m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filtre);
    if (m.hasMatch()) d.setDefaultSuffix(m.captured(1));
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
  }

  int execute(QDialog& dialogue) override { return dialogue.exec(); }
};

Service_ecran& Production() {
  static Service_ecran s;
  return s;
}
Service* Courant = nullptr;

}  // namespace

Service& service() { return Courant ? *Courant : Production(); }
void installe(Service* s) { Courant = s; }

Bouton Message(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
               int boutons) {
  return service().message(parent, titre, texte, icone, boutons);
}

int Execute(QDialog& dialogue) { return service().execute(dialogue); }

}  // namespace dialogues
