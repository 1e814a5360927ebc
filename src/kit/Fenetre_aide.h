// Help window: a text shown on demand by its page, hidden otherwise.
#pragma once

#include <QWidget>

class QTextBrowser;

class Fenetre_aide : public QWidget {
  Q_OBJECT
 public:
  Fenetre_aide(const QString& nom, const QString& titre, QWidget* parent = nullptr);
  void Ecrit_texte(const QString& texte);
  QTextBrowser* Texte() const { return texte_; }

 private:
  QTextBrowser* texte_;
};
