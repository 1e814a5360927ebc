// Test program entry: a QApplication on the offscreen platform, and for each
// test a fresh start directory, fresh globals and the scripted dialogs.
#include <gtest/gtest.h>
#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

#include "core/Config_centrale.h"
#include "core/Droits.h"
#include "core/Fichier_config.h"
#include "core/Param_logiciel.h"
#include "core/Repertoire.h"
#include "kit/Pages.h"
#include "link/Etat_liaison.h"
#include "platform/Fenetres.h"
#include "platform/Horloge.h"
#include "platform/Langue.h"
#include "support/Decouverte_muette.h"
#include "support/Dialogues_scriptes.h"

namespace {

Dialogues_scriptes* Service_courant = nullptr;
bool Echec_hors_test = false;

class Environnement_test : public testing::EmptyTestEventListener {
 public:
  void OnTestStart(const testing::TestInfo&) override {
    dossier_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(dossier_->path());
    service_ = std::make_unique<Dialogues_scriptes>();
    Service_courant = service_.get();
    dialogues::installe(service_.get());
    Remplace_recherche_fenetres([](const QString&) { return false; });
    // Tests that need answers aim the search at their own responder.
    Decouverte_sans_reponse();
    // The program's clock.
    Installe_horloge(nullptr);
    Reinitialise_param_logiciel();
    Reinitialise_etat_liaison();
    Reinitialise_pages();
    Graine_codes_usine(12345);
    Reinitialise_config_centrale();
    // What a main window, an opened file or a typed code leaves behind.
    Repertoire_depart.clear();
    Reinitialise_fichier_config();
    Reinitialise_droits();
  }
  void OnTestEnd(const testing::TestInfo& info) override {
    if (!service_->tout_consomme()) {
      std::fprintf(stderr, "FAILED %s: some expected prompts were never shown\n", info.name());
      Echec_hors_test = true;
    }
    Reinitialise_param_logiciel();
    dialogues::installe(nullptr);
    Service_courant = nullptr;
    service_.reset();
    QDir::setCurrent(QDir::tempPath());
    dossier_.reset();
  }

 private:
  std::unique_ptr<QTemporaryDir> dossier_;
  std::unique_ptr<Dialogues_scriptes> service_;
};

}  // namespace

Dialogues_scriptes& Dialogues() { return *Service_courant; }

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // As the program: Qt's texts in French, French dates and numbers.
  Installe_francais();
  testing::InitGoogleTest(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new Environnement_test);
  int r = RUN_ALL_TESTS();
  return Echec_hors_test ? 1 : r;
}
