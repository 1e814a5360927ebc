// "Ok" of the settings dialogs: writes "soft.log" back and reports a failure.
#pragma once

class QWidget;

void Ecrit_param_logiciel_signale(QWidget* parent);
