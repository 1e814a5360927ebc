#include "platform/Dialogues.h"

#include <QDateTime>
#include <QDialog>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTreeView>
#include <algorithm>
#include <iterator>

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

// Qt's file dialog, opened wide enough for the columns of its detail list:
// each as wide as its heading and the widest text it shows (a size, a date
// in French), and the dialog widened by what they need beyond the list.
class Dialogue_fichier_large : public QFileDialog {
 public:
  Dialogue_fichier_large(QWidget* parent, const QString& titre, const QString& depart,
                         const QString& filtre)
      : QFileDialog(parent, titre, depart, filtre) {}

  // The columns as wide as their texts; the detail view is the one shown.
  void Prepare_colonnes() {
    setViewMode(QFileDialog::Detail);
    QTreeView* vue = Vue();
    if (!vue) return;
    QHeaderView* tete = vue->header();
    const QFontMetrics fm = vue->fontMetrics();
    // Around a cell's text, as the item delegate leaves it, and a character.
    const int marge =
        2 * (vue->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vue) + 1) +
        fm.averageCharWidth();
    const QLocale l;
    const QString plus_larges[] = {
        {},
        l.formattedDataSize(Taille_la_plus_large, 1, QLocale::DataSizeTraditionalFormat),
        {},
        l.toString(QDateTime(QDate(2088, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    for (int c = 0; c < tete->count(); ++c) {
      int w = std::max(tete->sectionSize(c), tete->sectionSizeHint(c));
      if (c < int(std::size(plus_larges)) && !plus_larges[c].isEmpty())
        w = std::max(w, fm.horizontalAdvance(plus_larges[c]) + marge);
      tete->resizeSection(c, w);
    }
  }

 protected:
  void showEvent(QShowEvent* e) override {
    QFileDialog::showEvent(e);
    if (elargi_) return;
    elargi_ = true;
    QTreeView* vue = Vue();
    if (!vue) return;
    // The list gets its vertical scroll bar once a folder fills it.
    int manque = vue->header()->length() - vue->viewport()->width();
    if (!vue->verticalScrollBar()->isVisible())
      manque += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, vue);
    if (manque <= 0) return;
    int largeur = width() + manque;
    if (QScreen* ecran = screen()) largeur = std::min(largeur, ecran->availableGeometry().width());
    const int de_plus = largeur - width();
    if (de_plus <= 0) return;
    setGeometry(x() - de_plus / 2, y(), largeur, height());
  }

 private:
  // Sizes under 1024 of their unit: the widest reads "1 023,9" and a unit.
  static constexpr qint64 Taille_la_plus_large = 1023LL * 1024 * 1024 * 1024 + 900LL * 1024 * 1024;
  QTreeView* Vue() const { return findChild<QTreeView*>(); }
  bool elargi_ = false;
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
  auto d = std::make_unique<Dialogue_fichier_large>(parent, titre, depart, filtre);
  // Qt's own dialog: the desktop's speaks the system's language.
  d->setOption(QFileDialog::DontUseNativeDialog);
  d->setProxyModel(new Fichiers_a_la_francaise(d.get()));
  d->Prepare_colonnes();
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
