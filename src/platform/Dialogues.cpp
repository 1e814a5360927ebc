#include "platform/Dialogues.h"

#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>

namespace dialogues {
namespace {

// Qt's file list gives sizes and dates in the system's language: here they
// come in the program's (the default locale).
class Fichiers_a_la_francaise : public QIdentityProxyModel {
 public:
  using QIdentityProxyModel::QIdentityProxyModel;
  QVariant data(const QModelIndex& index, int role) const override {
    auto* fichiers = qobject_cast<QFileSystemModel*>(sourceModel());
    const int colonne = index.column();
    if (role != Qt::DisplayRole || !fichiers || (colonne != 1 && colonne != 3))
      return QIdentityProxyModel::data(index, role);
    const QModelIndex source = mapToSource(index);
    if (colonne == 1) {
      if (fichiers->isDir(source)) return QIdentityProxyModel::data(index, role);
      return QLocale().formattedDataSize(fichiers->size(source), 1,
                                         QLocale::DataSizeTraditionalFormat);
    }
    return QLocale().toString(fichiers->lastModified(source), QLocale::ShortFormat);
  }
};

class Service_ecran : public Service {
 public:
  Bouton message(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
                 int boutons) override {
    QMessageBox box(parent);
    box.setWindowTitle(titre);
    box.setText(texte);
    switch (icone) {
      case Icone::Information:
        box.setIcon(QMessageBox::Information);
        break;
      case Icone::Avertissement:
        box.setIcon(QMessageBox::Warning);
        break;
      case Icone::Erreur:
        box.setIcon(QMessageBox::Critical);
        break;
      case Icone::Question:
        box.setIcon(QMessageBox::Question);
        break;
      case Icone::Aucune:
        break;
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
    auto d = Dialogue_fichier(parent, titre, depart, filtre, false);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return QString();
    return d->selectedFiles().constFirst();
  }

  QString enregistrer_fichier(QWidget* parent, const QString& titre, const QString& depart,
                              const QString& filtre) override {
    auto d = Dialogue_fichier(parent, titre, depart, filtre, true);
    if (d->exec() != QDialog::Accepted || d->selectedFiles().isEmpty()) return QString();
    return d->selectedFiles().constFirst();
  }

  int execute(QDialog& dialogue) override { return dialogue.exec(); }
};

Service_ecran& Production() {
  static Service_ecran s;
  return s;
}
Service* Courant = nullptr;

}  // namespace

std::unique_ptr<QFileDialog> Dialogue_fichier(QWidget* parent, const QString& titre,
                                              const QString& depart, const QString& filtre,
                                              bool enregistrer) {
  auto d = std::make_unique<QFileDialog>(parent, titre, depart, filtre);
  // Qt's own dialog: the desktop's speaks the system's language.
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setProxyModel(new Fichiers_a_la_francaise(d.get()));
  if (enregistrer) {
    // The filter's first pattern gives the extension added to a bare name;
    // the dialog asks before overwriting the name it returns.
    d->setAcceptMode(QFileDialog::AcceptSave);
    const auto m = QRegularExpression(QStringLiteral("\\*\\.(\\w+)")).match(filtre);
    if (m.hasMatch()) d->setDefaultSuffix(m.captured(1));
  } else {
    d->setFileMode(QFileDialog::ExistingFile);
  }
  return d;
}

Service& service() { return Courant ? *Courant : Production(); }
void installe(Service* s) { Courant = s; }

Bouton Message(QWidget* parent, const QString& titre, const QString& texte, Icone icone,
               int boutons) {
  return service().message(parent, titre, texte, icone, boutons);
}

int Execute(QDialog& dialogue) { return service().execute(dialogue); }

}  // namespace dialogues
