// Why a serial device could not be opened, in the user's words: the
// system's own text comes only after a French cause.
#include <gtest/gtest.h>

#include "platform/Module_es.h"
#include "platform/Ports_serie.h"

namespace {

// A port that failed with `erreur` and says `texte` of it.
struct Port_en_echec final : es::Port_serie {
  es::Erreur_port erreur;
  QString texte;
  Port_en_echec(es::Erreur_port e, QString t) : erreur(e), texte(std::move(t)) {}
  QIODevice* Flux() override { return nullptr; }
  bool Ouvre(const QString&) override { return false; }
  bool Regle(qint32) override { return false; }
  bool Dtr(bool) override { return false; }
  void Efface_erreur() override {}
  void Vide_files() override {}
  bool Vide_ecriture() override { return false; }
  qint64 A_ecrire() const override { return 0; }
  int Descripteur() const override { return -1; }
  es::Erreur_port Erreur() const override { return erreur; }
  QString Texte_erreur() const override { return texte; }
};

}  // namespace

TEST(Ports_serie, RaisonDUnEchecDOuverture) {
  using E = es::Erreur_port;
  const struct {
    E erreur;
    const char* texte;
    const char* raison;
  } cas[] = {
      {E::Absent, "No such file or directory", "le périphérique n'existe pas"},
      {E::Deja_ouvert, "Device is already open", "déjà ouvert"},
      {E::Ressource, "Input/output error",
       "le périphérique a disparu (détail : Input/output error)"},
      {E::Autre, "Inappropriate ioctl for device",
       "ouverture impossible (détail : Inappropriate ioctl for device)"},
      {E::Autre, "", "ouverture impossible"},
  };
  for (const auto& c : cas) {
    const Port_en_echec port(c.erreur, QString::fromLatin1(c.texte));
    EXPECT_EQ(Raison_echec_ouverture(port, QStringLiteral("/dev/ttyS9")).toStdString(),
              std::string(c.raison))
        << c.texte;
  }
}
