// The program speaks French: Qt's own texts (standard buttons, file dialogs,
// edit menus) from Qt's French translation, and dates and numbers shown by
// Qt's widgets in the French locale. The program's own texts are not
// translated.
#pragma once

// Sets the default locale to French (France) and installs Qt's French
// translation (qtbase_fr.qm, from the Qt translations folder). Call once,
// after the application object exists. False when the translation was not
// found (the Qt texts then stay in English).
bool Installe_francais();
