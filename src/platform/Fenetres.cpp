#include "platform/Fenetres.h"

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

namespace {

std::function<bool(const QString&)> Recherche;

xcb_atom_t Atome(xcb_connection_t* c, const char* nom) {
  auto cookie = xcb_intern_atom(c, 1, uint16_t(std::strlen(nom)), nom);
  std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> r(
      xcb_intern_atom_reply(c, cookie, nullptr), &std::free);
  return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

QString Titre(xcb_connection_t* c, xcb_window_t w, xcb_atom_t net_wm_name, xcb_atom_t utf8) {
  for (auto [prop, type] : {std::pair{net_wm_name, utf8}, std::pair{xcb_atom_t(XCB_ATOM_WM_NAME),
                                                                    xcb_atom_t(XCB_ATOM_ANY)}}) {
    if (prop == XCB_ATOM_NONE) continue;
    auto cookie = xcb_get_property(c, 0, w, prop, type, 0, 1024);
    std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> r(
        xcb_get_property_reply(c, cookie, nullptr), &std::free);
    if (r && xcb_get_property_value_length(r.get()) > 0) {
      auto* v = static_cast<const char*>(xcb_get_property_value(r.get()));
      return QString::fromUtf8(v, xcb_get_property_value_length(r.get()));
    }
  }
  return QString();
}

bool Recherche_x11(const QString& titre) {
  const char* affichage = std::getenv("DISPLAY");
  if (!affichage || !*affichage) return false;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (!c || xcb_connection_has_error(c)) {
    if (c) xcb_disconnect(c);
    return false;
  }
  bool trouve = false;
  xcb_atom_t net_wm_name = Atome(c, "_NET_WM_NAME");
  xcb_atom_t utf8 = Atome(c, "UTF8_STRING");
  for (auto it = xcb_setup_roots_iterator(xcb_get_setup(c)); it.rem && !trouve;
       xcb_screen_next(&it)) {
    // Top-level windows are the children of the root, possibly wrapped in a
    // frame by the window manager: look one level down as well.
    std::vector<xcb_window_t> a_voir{it.data->root};
    for (int niveau = 0; niveau < 2 && !trouve; ++niveau) {
      std::vector<xcb_window_t> suivants;
      for (xcb_window_t parent : a_voir) {
        auto cookie = xcb_query_tree(c, parent);
        std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)> r(
            xcb_query_tree_reply(c, cookie, nullptr), &std::free);
        if (!r) continue;
        xcb_window_t* enfants = xcb_query_tree_children(r.get());
        int n = xcb_query_tree_children_length(r.get());
        for (int i = 0; i < n && !trouve; ++i) {
          if (Titre(c, enfants[i], net_wm_name, utf8) == titre) trouve = true;
          suivants.push_back(enfants[i]);
        }
      }
      a_voir.swap(suivants);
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
