#include "kit/Fenetre_aide.h"

#include <QTextBrowser>
#include <QVBoxLayout>

Fenetre_aide::Fenetre_aide(const QString& nom, const QString& titre, QWidget* parent)
    : QWidget(parent, Qt::Window) {
  setObjectName(nom);
  setWindowTitle(titre);
  texte_ = new QTextBrowser(this);
  texte_->setObjectName("Texte_aide");
  auto* l = new QVBoxLayout(this);
  l->addWidget(texte_);
  resize(520, 420);
  hide();
}

void Fenetre_aide::Ecrit_texte(const QString& texte) { texte_->setPlainText(texte); }
