// Event list of the "Alarme" tab (`Liste_evt`): lines put on top or added
// below, and under them the records of a record file, last first. The file
// is read as the list is scrolled: a block of records when the view reaches
// the end of what it holds, each line built when it is shown. A file of any
// size opens at once, and memory grows only with what was scrolled through
// (the 5 bytes of each record read, plus the view's place for its row).
#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>

#include "core/Journal_evt.h"

class Modele_evenements : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // Records read from the file at each step of the scrolling.
  static constexpr int Fiches_par_lecture = 1000;

  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;

  void Vide();
  void Ajoute(const QStringList& lignes);
  void Insere_en_tete(const QString& ligne);
  // The records of `chemin` under the lines, the first block read at once;
  // false (and nothing shown from it) when it cannot be read.
  bool Ouvre_fichier(const QString& chemin);
  // Whole records of the file shown, read or not yet.
  qint64 Nombre_fiches() const { return nombre_fiches_; }
  QString Texte(int ligne) const;

 private:
  QStringList lignes_;
  Lecture_journal_evt journal_;
  qint64 nombre_fiches_ = 0;
  QByteArray fiches_;  // records of the file read so far, in list order
  bool fin_ = true;    // nothing more to read
};

class Liste_evenements : public QListView {
 public:
  explicit Liste_evenements(QWidget* parent = nullptr);

  int count() const { return modele_.rowCount(); }
  QString Texte(int ligne) const { return modele_.Texte(ligne); }
  void Vide() { modele_.Vide(); }
  void Ajoute(const QString& ligne) { modele_.Ajoute({ligne}); }
  void Ajoute(const QStringList& lignes) { modele_.Ajoute(lignes); }
  void Insere_en_tete(const QString& ligne) { modele_.Insere_en_tete(ligne); }
  bool Ouvre_fichier(const QString& chemin) { return modele_.Ouvre_fichier(chemin); }
  qint64 Nombre_fiches() const { return modele_.Nombre_fiches(); }
  Modele_evenements& Modele() { return modele_; }

 private:
  Modele_evenements modele_;
};
