// The exchange machine on a manual clock: every timing rule of the transfer
// and of the live poll as a row, in milliseconds of test time.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "link/Echange.h"
#include "platform/Horloge.h"

namespace {

// A user that does what it is asked at once and writes down what happened
// and when: "rN@t" resend N ("rN*" after a refused answer), "q@t" repeat
// request sent, "e@t" time for the next request, "x:cause@t" the failure.
struct Banc {
  Horloge_manuelle h;
  std::string journal;
  int lectures = 0;
  // The user sends a request when asked for the next one.
  bool envoie = true;
  std::unique_ptr<Echange> e;

  explicit Banc(const Regles_echange& r) {
    Appels_echange a;
    a.Lire = [this] { ++lectures; };
    a.Renvoie = [this](int n, bool apres_refus) {
      Note("r" + std::to_string(n) + (apres_refus ? "*" : ""));
      e->Renvoye();
    };
    a.Demande_repetition = [this] {
      Note("q");
      e->Envoye();
    };
    a.Envoie_suivante = [this] {
      Note("e");
      if (envoie) e->Envoye();
    };
    a.Echoue = [this](Issue_echange i) {
      static const char* const noms[] = {"delai", "refus", "mauvaises", "perdue"};
      Note(std::string("x:") + noms[int(i)]);
    };
    e = std::make_unique<Echange>(h, r, std::move(a));
  }
  void Note(const std::string& quoi) {
    journal += quoi + '@' + std::to_string(h.Maintenant_ms()) + ' ';
  }
  // Moves the time on to `t` ms.
  void A(int64_t t) { h.Avance(t - h.Maintenant_ms()); }
};

// "rN@t " for resends first to last, `pas` ms apart from `debut`.
std::string Renvois(int premier, int dernier, int64_t debut, int64_t pas) {
  std::string s;
  for (int n = premier; n <= dernier; ++n)
    s += 'r' + std::to_string(n) + '@' + std::to_string(debut + (n - premier) * pas) + ' ';
  return s;
}

struct Cas {
  const char* nom;
  Regles_echange regles;
  std::function<void(Banc&)> script;
  std::string attendu;
};

void PrintTo(const Cas& c, std::ostream* os) { *os << c.nom; }

class Regles : public ::testing::TestWithParam<Cas> {};

}  // namespace

TEST_P(Regles, LeJournalSuitLaRegle) {
  const Cas& c = GetParam();
  Banc b(c.regles);
  c.script(b);
  EXPECT_EQ(b.journal, c.attendu);
}

const Regles_echange T = Regles_transfert();
const Regles_echange S = Regles_scrutation(false);
const Regles_echange M = Regles_scrutation(true);

INSTANTIATE_TEST_SUITE_P(
    Echange, Regles,
    ::testing::Values(
        // --- Transfer ---
        // Silence: the frame goes every 2 s; each resend up to the 29th
        // re-arms the 5 s time-out, so it fires 5 s after the 29th, once
        // the 31st went.
        Cas{"TransfertSilence", T,
            [](Banc& b) {
              b.e->Envoye();
              b.A(100000);
            },
            Renvois(1, 31, 2000, 2000) + "x:delai@63000 "},
        // A new frame after an answer taken has its own resends and
        // time-out.
        Cas{"TransfertRepriseApresReponse", T,
            [](Banc& b) {
              b.e->Envoye();
              b.A(60500);
              b.e->Prise();
              b.e->Envoye();
              b.A(64000);
            },
            Renvois(1, 30, 2000, 2000) + Renvois(1, 1, 62500, 0)},
        // A refused answer: the frame goes 1 s later, then every 2 s again.
        Cas{"TransfertRefusRenvoi1s", T,
            [](Banc& b) {
              b.e->Envoye();
              b.A(500);
              EXPECT_TRUE(b.e->Refusee());
              b.A(3600);
            },
            "r1*@1500 r2@3500 "},
        // Five refusals tolerated in the whole transfer, answers taken in
        // between; the sixth ends it at once.
        Cas{"TransfertSixiemeRefus", T,
            [](Banc& b) {
              for (int i = 0; i < 6; ++i) {
                b.e->Envoye();
                b.A(b.h.Maintenant_ms() + 100);
                if (!b.e->Refusee()) break;
                b.A(b.h.Maintenant_ms() + 1000);
                b.e->Prise();
              }
              EXPECT_EQ(b.e->Refus(), 6);
              b.A(20000);
            },
            "r1*@1100 r1*@2200 r1*@3300 r1*@4400 r1*@5500 x:refus@5600 "},
        // A bad answer is a refused one in a transfer.
        Cas{"TransfertMauvaiseCommeRefus", T,
            [](Banc& b) {
              b.e->Regle_refus(5);
              b.e->Envoye();
              b.A(10);
              b.e->Mauvaise();
              b.A(20000);
            },
            "x:refus@10 "},
        Cas{"TransfertLiaisonPerdue", T,
            [](Banc& b) {
              b.e->Envoye();
              b.A(300);
              b.e->Coupee();
              b.A(20000);
            },
            "x:perdue@300 "},
        // --- Live poll ---
        // The next request 200 ms after the engagement and after each
        // answer; a tick that sends nothing comes again 200 ms later.
        Cas{"ScrutationPeriode", S,
            [](Banc& b) {
              b.e->Demarre();
              b.A(250);
              b.e->Prise();
              b.e->Suivante();
              b.envoie = false;
              b.A(1000);
            },
            "e@200 e@450 e@650 e@850 "},
        Cas{"ScrutationPeriodeModem", M,
            [](Banc& b) {
              b.e->Demarre();
              b.A(450);
              b.e->Suivante();
              b.A(1000);
            },
            "e@400 e@850 "},
        // No resend on silence: the time-out ends it 5 s after the send,
        // 12 s over a modem.
        Cas{"ScrutationDelai", S,
            [](Banc& b) {
              b.e->Demarre();
              b.A(30000);
            },
            "e@200 x:delai@5200 "},
        Cas{"ScrutationDelaiModem", M,
            [](Banc& b) {
              b.e->Demarre();
              b.A(30000);
            },
            "e@400 x:delai@12400 "},
        // Repeat requests: the frame goes 1 ms later without re-arming the
        // time-out; five in a row tolerated, the sixth ends it; an answer in
        // between starts the count again.
        Cas{"ScrutationRepetitions", S,
            [](Banc& b) {
              b.e->Envoye();
              for (int i = 0; i < 5; ++i) {
                b.A(b.h.Maintenant_ms() + 100);
                b.e->Refusee();
              }
              b.A(1000);
              b.e->Oublie_refus();
              for (int i = 0; i < 5; ++i) {
                b.A(b.h.Maintenant_ms() + 100);
                b.e->Refusee();
              }
              b.A(10000);
            },
            "r1*@101 r2*@201 r3*@301 r4*@401 r5*@501 r6*@1101 r7*@1201 r8*@1301 r9*@1401 "
            "r10*@1501 x:delai@5000 "},
        Cas{"ScrutationSixiemeRepetition", S,
            [](Banc& b) {
              b.e->Envoye();
              for (int i = 0; i < 6; ++i) {
                b.A(b.h.Maintenant_ms() + 10);
                b.e->Refusee();
              }
              b.A(10000);
            },
            "r1*@11 r2*@21 r3*@31 r4*@41 r5*@51 x:refus@60 "},
        // Bad answers: each asks for a repeat, which is a send (new
        // time-out); five in a row tolerated; an answer taken resets.
        Cas{"ScrutationMauvaises", S,
            [](Banc& b) {
              b.e->Envoye();
              for (int i = 0; i < 5; ++i) {
                b.A(b.h.Maintenant_ms() + 100);
                b.e->Mauvaise();
              }
              b.e->Prise();
              b.A(b.h.Maintenant_ms() + 100);
              b.e->Mauvaise();
              b.A(20000);
            },
            "q@100 q@200 q@300 q@400 q@500 q@600 x:delai@5600 "},
        Cas{"ScrutationSixiemeMauvaise", S,
            [](Banc& b) {
              b.e->Envoye();
              for (int i = 0; i < 6; ++i) {
                b.A(b.h.Maintenant_ms() + 100);
                b.e->Mauvaise();
              }
              b.A(20000);
            },
            "q@100 q@200 q@300 q@400 q@500 x:mauvaises@600 "}),
    [](const auto& i) { return std::string(i.param.nom); });

// Reading: every 10 ms after a send, every 500 ms after a live resend, and
// never once the exchange stopped.
TEST(Echange, LaLectureSuitSaCadence) {
  struct Ligne {
    const char* nom;
    Regles_echange regles;
    bool renvoi;  // a repeat request, then its resend
    int lectures_en_1s;
  };
  for (const Ligne& l :
       {Ligne{"Transfert", T, false, 100}, Ligne{"TransfertRenvoi", T, true, 100},
        Ligne{"Scrutation", S, false, 100}, Ligne{"ScrutationRenvoi", S, true, 2}}) {
    SCOPED_TRACE(l.nom);
    Banc b(l.regles);
    b.e->Envoye();
    if (l.renvoi) {
      b.e->Refusee();
      b.A(l.regles.Renvoi_refus_ms);
      ASSERT_EQ(b.e->Renvois(), 1);
    }
    b.lectures = 0;
    b.A(b.h.Maintenant_ms() + 1000);
    EXPECT_EQ(b.lectures, l.lectures_en_1s);
    b.e->Arrete();
    EXPECT_FALSE(b.e->En_cours());
    b.A(b.h.Maintenant_ms() + 60000);
    EXPECT_EQ(b.lectures, l.lectures_en_1s);
  }
}
