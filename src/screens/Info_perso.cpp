/*
 * Builds the dialog listing the received event lines as one read-only plain-text view, not wrapped
 * and always scrollable, that starts with a heading line. The global SouvenirPerso pointer becomes
 * null by itself once that dialog is destroyed.
 */
#include "screens/Info_perso.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "kit/Controles_page.h"

QPointer<TSouvenirPerso> SouvenirPerso;

TSouvenirPerso::TSouvenirPerso(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("SouvenirPerso"));
  setWindowTitle(QStringLiteral("Liste des trames radio "));
  setMaximumWidth(400);
  Colore_fond(this, QColor(0xC0, 0xC0, 0xC0));  // silver
  auto* l = new QVBoxLayout(this);
  souvenir = Nomme(new QPlainTextEdit(this), QStringLiteral("souvenir"));
  souvenir->setReadOnly(true);
  souvenir->setLineWrapMode(QPlainTextEdit::NoWrap);
  souvenir->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  Colore_fond(souvenir, Couleur_windows(0xBDEABB));
  souvenir->setPlainText(QStringLiteral("Données récupérées depuis la connexion courante :"));
  l->addWidget(souvenir);
}
