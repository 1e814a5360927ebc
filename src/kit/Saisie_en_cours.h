// A value typed in an edit is stored when it is confirmed (the Enter key or
// leaving the edit). Menus, tool buttons and closing a window leave the focus
// where it is, so before a save, a transmission, a change check or a page
// close the editor that has the focus is confirmed first, as the Enter key
// would.
#pragma once

class QWidget;

// Confirms the value being typed in the editor that has the focus in the
// window of `zone`, when that editor lies in `zone`: a line edit changed by
// the user, a spin box or a time picker. Anything else is left alone.
void Confirme_saisie(QWidget* zone);
