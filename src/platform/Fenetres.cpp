#include "platform/Fenetres.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::function<bool(const QString&)> Recherche;

template <class T>
using Reponse = std::unique_ptr<T, decltype(&std::free)>;

// The title of each window, its UTF-8 name before its legacy one. Every
// request goes out before the first answer is read: one round trip to the
// display for all of them, whatever the number of windows.
std::vector<QString> Titres(xcb_connection_t* c, const std::vector<xcb_window_t>& fenetres,
                            xcb_atom_t net_wm_name, xcb_atom_t utf8) {
  // Without the UTF-8 name's atom on this display, the legacy name alone.
  const bool avec_utf8 = net_wm_name != XCB_ATOM_NONE;
  std::vector<xcb_get_property_cookie_t> demandes;
  demandes.reserve(fenetres.size() * 2);
  for (xcb_window_t w : fenetres) {
    if (avec_utf8) demandes.push_back(xcb_get_property(c, 0, w, net_wm_name, utf8, 0, 1024));
    demandes.push_back(xcb_get_property(c, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_ANY, 0, 1024));
  }
  std::vector<QString> titres;
  titres.reserve(fenetres.size());
  const size_t par_fenetre = avec_utf8 ? 2 : 1;
  for (size_t k = 0; k < demandes.size(); k += par_fenetre) {
    QString titre;
    for (size_t j = k; j < k + par_fenetre; ++j) {
      Reponse<xcb_get_property_reply_t> r(xcb_get_property_reply(c, demandes[j], nullptr),
                                          &std::free);
      if (titre.isNull() && r && xcb_get_property_value_length(r.get()) > 0)
        titre = QString::fromUtf8(static_cast<const char*>(xcb_get_property_value(r.get())),
                                  xcb_get_property_value_length(r.get()));
    }
    titres.push_back(titre);
  }
  return titres;
}

// The children of each window, asked all at once.
std::vector<xcb_window_t> Enfants(xcb_connection_t* c, const std::vector<xcb_window_t>& parents) {
  std::vector<xcb_query_tree_cookie_t> demandes;
  demandes.reserve(parents.size());
  for (xcb_window_t p : parents) demandes.push_back(xcb_query_tree(c, p));
  std::vector<xcb_window_t> enfants;
  for (auto cookie : demandes) {
    Reponse<xcb_query_tree_reply_t> r(xcb_query_tree_reply(c, cookie, nullptr), &std::free);
    if (!r) continue;
    const xcb_window_t* e = xcb_query_tree_children(r.get());
    enfants.insert(enfants.end(), e, e + xcb_query_tree_children_length(r.get()));
  }
  return enfants;
}

bool Recherche_x11(const QString& titre) {
  const char* affichage = std::getenv("DISPLAY");
  if (!affichage || !*affichage) return false;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (!c || xcb_connection_has_error(c)) {
    if (c) xcb_disconnect(c);
    return false;
  }
  const char* noms[] = {"_NET_WM_NAME", "UTF8_STRING"};
  xcb_intern_atom_cookie_t atomes[2];
  for (int i = 0; i < 2; ++i)
    atomes[i] = xcb_intern_atom(c, 1, uint16_t(std::strlen(noms[i])), noms[i]);
  xcb_atom_t valeurs[2];
  for (int i = 0; i < 2; ++i) {
    Reponse<xcb_intern_atom_reply_t> r(xcb_intern_atom_reply(c, atomes[i], nullptr), &std::free);
    valeurs[i] = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
  }
  bool trouve = false;
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem && !trouve;
       xcb_screen_next(&it)) {
    // Top-level windows are the children of the root, possibly wrapped in a
    // frame by the window manager: look one level down as well.
    std::vector<xcb_window_t> a_voir{it.data->root};
    for (int niveau = 0; niveau < 2 && !trouve && !a_voir.empty(); ++niveau) {
      a_voir = Enfants(c, a_voir);
      for (const QString& t : Titres(c, a_voir, valeurs[0], valeurs[1]))
        if (t == titre) trouve = true;
    }
  }
  xcb_disconnect(c);
  return trouve;
}

}  // namespace

bool Fenetre_existe(const QString& titre) {
  if (Recherche) return Recherche(titre);
  return Recherche_x11(titre);
}

void Remplace_recherche_fenetres(std::function<bool(const QString&)> recherche) {
  Recherche = std::move(recherche);
}
