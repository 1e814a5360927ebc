#include "supervision/Liste_evenements.h"

#include "core/Config_centrale.h"
#include "core/Textes_evenements.h"

int Modele_evenements::rowCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return int(lignes_.size() + fiches_.size() / Taille_fiche_evt_fil);
}

QString Modele_evenements::Texte(int ligne) const {
  if (ligne < 0 || ligne >= rowCount()) return {};
  if (ligne < lignes_.size()) return lignes_[ligne];
  const qsizetype fiche = ligne - lignes_.size();
  // Names as they are when the line is shown.
  return Ligne_evt_fil(Config_centrale, reinterpret_cast<const uint8_t*>(fiches_.constData()) +
                                            Taille_fiche_evt_fil * fiche);
}

QVariant Modele_evenements::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole || !index.isValid()) return {};
  return Texte(index.row());
}

bool Modele_evenements::canFetchMore(const QModelIndex& parent) const {
  return !parent.isValid() && !fin_;
}

void Modele_evenements::fetchMore(const QModelIndex& parent) {
  if (!canFetchMore(parent)) return;
  const qint64 lues = fiches_.size() / Taille_fiche_evt_fil;
  const QByteArray bloc = journal_.Lit(lues, Fiches_par_lecture);
  const int n = int(bloc.size() / Taille_fiche_evt_fil);
  // The end of the list, or a file cut meanwhile: nothing more comes.
  fin_ = n == 0 || lues + n >= nombre_fiches_;
  if (fin_) journal_.Ferme();
  if (n == 0) return;
  beginInsertRows({}, rowCount(), rowCount() + n - 1);
  fiches_ += bloc;
  endInsertRows();
}

void Modele_evenements::Vide() {
  beginResetModel();
  lignes_.clear();
  fiches_.clear();
  fiches_.squeeze();
  journal_.Ferme();
  nombre_fiches_ = 0;
  fin_ = true;
  endResetModel();
}

void Modele_evenements::Ajoute(const QStringList& lignes) {
  if (lignes.isEmpty()) return;
  // Below the lines, above the file's records.
  const int debut = int(lignes_.size());
  beginInsertRows({}, debut, debut + int(lignes.size()) - 1);
  lignes_ += lignes;
  endInsertRows();
}

void Modele_evenements::Insere_en_tete(const QString& ligne) {
  beginInsertRows({}, 0, 0);
  lignes_.prepend(ligne);
  endInsertRows();
}

bool Modele_evenements::Ouvre_fichier(const QString& chemin) {
  // A file that cannot be read leaves the list as it is.
  if (!Lecture_journal_evt().Ouvre(chemin)) return false;
  Vide();
  if (!journal_.Ouvre(chemin)) return false;
  nombre_fiches_ = journal_.Nombre();
  fin_ = nombre_fiches_ == 0;
  fetchMore({});
  return true;
}

Liste_evenements::Liste_evenements(QWidget* parent) : QListView(parent) {
  // Every line is one text line: the view need not measure each row.
  setUniformItemSizes(true);
  setModel(&modele_);
}
