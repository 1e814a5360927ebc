// Parameter memory of the central unit: 14335 bytes, byte for byte as the
// central unit stores it. Multi-byte values are big-endian byte arrays, read
// and written through Octets.h; never cast a field to a host integer.
#pragma once

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
// A network camera.
struct Fiche_camera {
  // bits 4-7 brand (0 "Axis"), bits 0-3 model (0 fixed, 1 motorised); 1 = motorised Axis
  uint8_t Marque_modele;
  // IPv4 on the local network, first octet first; 0.0.0.0 = no camera
  uint8_t Adresse_lan[4];
  uint8_t Port_lan[2];      // HTTP port on the local network
  uint8_t Port_externe[2];  // port the router forwards to the camera
  // universal output 1 to 48 whose ON state opens the zoom view, 0 none
  uint8_t Sortie_zoom;
};
// User and password of a camera, 9 characters and a zero each.
struct Identifiants_camera {
  uint8_t Utilisateur[10];
  uint8_t Mot_de_passe[10];
};

struct Image_centrale {
  // 0: firmware version text of the central unit ("V" and the version), filled only by acquisi...
  uint8_t Version_centrale[32];
  // 32: clock correction applied every 4 days: bit 4 set = plus (low nibble) seconds, clear = m...
  uint8_t Calibrage_horloge[1];
  // 33: chime scenario 0 to 48
  uint8_t Scenario_carillon[1];
  // 34: fast pulse counting of automation inputs 1 to 8, one bit each
  uint8_t Comptage_rapide[1];
  // 35: unit this image is for on the EIB link: 0 central unit, 1 to 8 remote unit n
  uint8_t Choix_unite[1];
  // 36: remote units 1 to 8 supervised, one bit each
  uint8_t Supervision_UD[1];
  // 37: IPv4 of Syslog server 1
  uint8_t IP_syslog_1[4];
  // 41: bits 0-6 facility local0 to local7, bit 7 Syslog on
  uint8_t Param_syslog[1];
  // 42: bit 7 SNMP and Syslog enabled
  uint8_t Validation_SNMP[1];
  // 43: unused, stored and transferred as it comes
  uint8_t Reserve_43[1];
  // 44: read community (44) and read/write community (54), 10 bytes each
  uint8_t Communautes_SNMP[20];
  // 64: counter indexes of automation inputs 1 to 8 changed on the PC, one bit each
  uint8_t Index_modifies[1];
  // 65: 8 x 24-bit counter index of automation inputs 1 to 8
  uint8_t Index_compteurs[24];
  // 89: unused, stored and transferred as it comes
  uint8_t Reserve_89[7];
  // 96: 48 Libelle, access users 49 to 96
  uint8_t Noms_utilisateurs_49_96[624];
  // 720: 48 Code_5_chiffres
  uint8_t Codes_utilisateurs_49_96[144];
  // 864: unused, stored and transferred as it comes
  uint8_t Reserve_864[144];
  // 1008: IPv4 of Syslog server 2
  uint8_t IP_syslog_2[4];
  // 1012: unused, stored and transferred as it comes
  uint8_t Reserve_1012[12];
  // 1024: 48 Fiche_utilisateur of 4 bytes
  uint8_t Fiches_utilisateurs_49_96[192];
  // 1216: unused, stored and transferred as it comes
  uint8_t Reserve_1216[4];
  // 1220: cameras 1 to 6
  Fiche_camera Fiches_cameras[6];
  // 1280: 4 Fiche_cycle_appel of 56 bytes
  uint8_t Cycles_appel[224];
  // 1504: telephone transmitter settings: ring counts, double call, dialling, modem type,
  // answeri...
  uint8_t Param_telephone[32];
  // 1536: 48 Fiche_utilisateur
  uint8_t Fiches_utilisateurs_1_48[192];
  // 1728: users 41 to 48: alarm kinds and groups that validate them, 2 bytes each
  uint8_t Validation_alarme[16];
  // 1744: 16 Fiche_prog_acces of 11 bytes
  uint8_t Programmes_acces[176];
  // 1920: strike time of groups 1 to 8, seconds, 255 permanent
  uint8_t Temps_gaches[8];
  // 1928: indoor and outdoor system siren times, then sirens of groups 1 to 8, seconds
  uint8_t Temps_sirenes[10];
  // 1938: delay before the outdoor system siren, seconds
  uint8_t Retard_sirene_ext[1];
  // 1939: unused, stored and transferred as it comes
  uint8_t Reserve_1939[5];
  // 1944: 32 Fiche_boucle of 8 bytes
  uint8_t Boucles[256];
  // 2200: loops 1 to 12 left open: delays, scenarios, buzzer bits
  uint8_t Ouverture_prolongee[5];
  // 2205: UDP port on which SNMP managers give the access code, big-endian
  uint8_t Port_code_SNMP[2];
  // 2207: SNMP manager n must give the access code, bit n - 1
  uint8_t Managers_authentification[1];
  // 2208: SNMP access code, Code_5_chiffres
  uint8_t Code_SNMP[3];
  // 2211: inhibition time of SNMP managers 1 to 8 in minutes, 0 never inhibited
  uint8_t Inhibition_managers[8];
  // 2219: SNMP manager n allowed to connect, bit n - 1
  uint8_t Managers_autorises[1];
  // 2220: unused, stored and transferred as it comes
  uint8_t Reserve_2220[6];
  // 2226: Riposte_alarme of tamper; its byte 10 also holds central tamper valid (bit 0) and
  // group...
  uint8_t Riposte_autoprotection[11];
  // 2237: 8 Fiche_groupe of 19 bytes
  uint8_t Groupes[152];
  // 2389: Riposte_alarme of radio supervision failure
  uint8_t Riposte_supervision[11];
  // 2400: 16 Fiche_prog_surveillance of 7 bytes
  uint8_t Programmes_surveillance[112];
  // 2512-2696: Config_X10.
  // 2512: 32-bit set: scenario n may be launched by power-line X10
  uint8_t X10_scenarios_cpl[4];
  // 2516: 32-bit set: automation input n validated by power-line X10
  uint8_t X10_entrees_cpl[4];
  // 2520: 32-bit set: scenario n may be launched by radio X10
  uint8_t X10_scenarios_radio[4];
  // 2524: 32-bit set: automation input n validated by radio X10
  uint8_t X10_entrees_radio[4];
  // 2528: X10 address launching scenario n (house x 16 + unit)
  uint8_t Adresses_X10_scenarios[32];
  // 2560: X10 address triggering automation input n
  uint8_t Adresses_X10_entrees[32];
  // 2592: house code of the implicit modules of outputs 1-16, 17-32, 33-48
  uint8_t Maisons_X10_implicites[3];
  // 2595: 48-bit set: universal output n drives its implicit X10 module
  uint8_t Sorties_X10_implicites[6];
  // 2601: 32 Fiche_commande_X10 of 3 bytes
  uint8_t Commandes_X10[96];
  // 2697: function of the 8 analog and 10 TOR inputs
  uint8_t Affect_entrees[18];
  // 2715: function of the 8 direct outputs and 8 relay blocks of 4
  uint8_t Affect_sorties[40];
  // 2755: unused, stored and transferred as it comes
  uint8_t Reserve_2755[1];
  // 2756: zones whose heating drives one universal output, and that output
  uint8_t Sortie_chauffages[2];
  // 2758: highest scenario launchable from indoor phones
  uint8_t Scenario_max_tel[1];
  // 2759: 2 Fiche_seuil_cellule of 34 bytes
  uint8_t Seuils_cellule[68];
  // 2827: 32 Fiche_aut_tech of 18 bytes
  uint8_t Aut_tech[576];
  // 3403: 16 Fiche_prog_universelle of 8 bytes
  uint8_t Programmes_universelles[128];
  // 3531: timer value of universal outputs 1 to 48
  uint8_t Tempos_universelles[48];
  // 3579: 48-bit set: the timer of output n counts minutes, else seconds
  uint8_t Unite_tempos[6];
  // 3585: kind of universal outputs 1 to 48: 0 On/Off, 1 lighting, 2 shutter X10/KNX, odd values
  // ...
  uint8_t Type_universelles[48];
  // 3633: tariff kind and output sets, zones forced to absence, water heaters under tariff,
  // frost...
  uint8_t Param_energie[26];
  // 3659: bits 0-3 heating curve 1 to 7, bit 6 anti-seizure, bit 7 3-way valve managed (zone and
  // ...
  uint8_t Regulation_vanne[1];
  // 3660: flow-temperature limiter (raw 50 to 207) and anti-seizure zones
  uint8_t Param_vanne[2];
  // 3662: 8 Fiche_cycle_jour of 16 bytes at 3662 + 16 x (n - 1) (8 slots of mode and end time)
  uint8_t Cycles_jour[256];
  // 3918: weekly heating program, zones 1 to 8 x 4 bytes, one nibble per day = cycle 1 to 11
  uint8_t Programme_hebdo[32];
  // 3950: 48 packed 10-bit set points in 12 groups of 5 bytes (byte 0 holds bits 9-8 of the
  // group...
  uint8_t Consignes[60];
  // 4010: 9 Fiche_seuil_sonde of 13 bytes: low thresholds of probes 1 to 8 and the outside probe
  // ...
  uint8_t Seuils_bas[117];
  // 4127: 9 Fiche_seuil_sonde: high thresholds
  uint8_t Seuils_hauts[117];
  // 4244: probe corrections, (value - 128) / 10 degree
  uint8_t Calibrage_sondes[9];
  // 4253: cooling minimum run and stop time, shedding threshold, water heaters and outputs shed
  uint8_t Param_delestage[9];
  // 4262: 48 Fiche_scenario of 32 bytes
  uint8_t Scenarios[1536];
  // 5798: 16 Fiche_calendrier of 13 bytes
  uint8_t Calendrier[208];
  // 6006: mains failure delay in 5-minute steps
  uint8_t Retard_secteur[1];
  // 6007: Riposte_alarme of mains failure
  uint8_t Riposte_secteur[11];
  // 6018: Riposte_alarme of low battery
  uint8_t Riposte_batterie[11];
  // 6029: Riposte_alarme of duress
  uint8_t Riposte_contrainte[11];
  // 6040: bit 0 sirens reset at disarming, bit 1 key buzzer, bit 2 acknow...
  uint8_t Options_centrale[1];
  // 6041: scenario launched on acknowledgement
  uint8_t Scenario_acquittement[1];
  // 6042: bit 0 relay blocks released on mains failure; buzzer on X10 radio (bit 1),...
  uint8_t Options_signalisation[1];
  // 6043: bits 0-2: universal-output, user and arming programmes not processed (a set bit means
  // n...
  uint8_t Programmes_traites[1];
  // 6044: distress reaction: scenario, output sets, flags, strikes, radar loops; 6061
  // non-detecti...
  uint8_t Riposte_detresse[18];
  // 6062: Code_5_chiffres asked on telephone access; its last 2 digits are the acknowledgement code
  uint8_t Code_acces_tel[3];
  // 6065: alarm code bytes per source (automation inputs, groups, tamper, duress, distress,
  // thres...
  uint8_t Codes_alarme[66];
  // 6131: unused, stored and transferred as it comes
  uint8_t Reserve_6131[3];
  // 6134: local access code of the central unit ("00000" free access)
  uint8_t Code_acces_local[3];
  // 6137: unused, stored and transferred as it comes
  uint8_t Reserve_6137[7];
  // 6144: 48 Code_5_chiffres, access users 1 to 48
  uint8_t Codes_utilisateurs_1_48[144];
  // 6288: unused, stored and transferred as it comes
  uint8_t Reserve_6288[3];
  // 6291: 12 Fiche_telecommande of 6 bytes
  uint8_t Telecommandes[72];
  // 6363: IPv4 of SNMP managers 1 to 8
  uint8_t Managers_SNMP[32];
  // 6395: unused, stored and transferred as it comes
  uint8_t Reserve_6395[4];
  // 6399: universal output pulsed to confirm a remote command
  uint8_t Sortie_confirmation[1];
  // 6400: 80 Fiche_pendentif of 2 bytes
  uint8_t Pendentifs[160];
  // 6560: unused, stored and transferred as it comes
  uint8_t Reserve_6560[288];
  // 6848: flags of the maker's own radio remote: bit 4 used, bit 0 registered
  uint8_t Telecommande_talven[1];
  // 6849: function of the 16 radio weather-sensor channels
  uint8_t Affect_oregon[16];
  // 6865: 32 Libelle
  uint8_t Noms_boucles[416];
  // 7281: 32 Libelle
  uint8_t Noms_aut_tech[416];
  // 7697: 48 Libelle
  uint8_t Noms_universelles[624];
  // 8321: 8 Libelle, probe and heating zone names
  uint8_t Noms_zones[104];
  // 8425: 8 Libelle, group and strike names
  uint8_t Noms_groupes[104];
  // 8529: 4 Libelle, water heater names
  uint8_t Noms_cumulus[52];
  // 8581: 48 Libelle
  uint8_t Noms_utilisateurs_1_48[624];
  // 9205: 48 Libelle
  uint8_t Noms_scenarios[624];
  // 9829: system name, 30 characters and a zero
  uint8_t Nom_systeme[31];
  // 9860: central IPv4 (0.0.0.0 = DHCP), mask, gateway, TCP port (2 bytes)
  uint8_t Param_IP[14];
  // 9874: sender e-mail address, 63 characters
  uint8_t Email_expediteur[64];
  // 9938: unused, stored and transferred as it comes
  uint8_t Reserve_9938[1];
  // 9939: SMTP server name, 59 characters
  uint8_t Serveur_SMTP[60];
  // 9999: IPv4 of the DNS server
  uint8_t IP_DNS[4];
  // 10003: two e-mail recipients of 65 bytes per call cycle
  uint8_t Emails_cycles[520];
  // Entrees_EIB, 10523 to 10918: the EIB input variables and the received objects.
  // 10523: 96 Adresse_groupe of the EIB input variables
  uint8_t Adresses_entrees_EIB[192];
  // 10715: function code of EIB input variables 1 to 96, 0 none
  uint8_t Fonctions_entrees_EIB[96];
  // 10811: data type code of EIB input variables 1 to 96, 0 none
  uint8_t Types_entrees_EIB[96];
  // 10907: twilight-cell value received from EIB: flag byte, then Adresse_groupe
  uint8_t Reception_cellule[3];
  // 10910: current-transformer value received from EIB: flag byte, Adresse_groupe
  uint8_t Reception_TI[3];
  // 10913: date received from EIB: flag byte, Adresse_groupe
  uint8_t Reception_date[3];
  // 10916: time of day received from EIB: flag byte, Adresse_groupe
  uint8_t Reception_heure[3];
  // Sorties_EIB, 10919 to 11694: the EIB output variables.
  // 10919: function code of EIB output variables 1 to 96, 0 none
  uint8_t Fonctions_sorties_EIB[96];
  // 11015: never read or written
  uint8_t Reserve_11015[8];
  // 11023: function code of EIB text outputs 1 to 8, 0 none
  uint8_t Fonctions_sorties_texte[8];
  // 11031: function code (199 to 239) of EIB analog outputs 1 to 16, 0 none
  uint8_t Fonctions_sorties_analog[16];
  // 11047: 96 Fiche_sortie_EIB of 5 bytes (address, Type_commande, Valeur_1, Valeur_2)
  uint8_t Fiches_sorties_EIB[480];
  // 11527: 8 Fiche_sortie_texte_EIB of 17 bytes (address, Front_envoi, Texte_envoi)
  uint8_t Fiches_sorties_texte[136];
  // 11663: 16 Adresse_groupe of the EIB analog outputs
  uint8_t Adresses_sorties_analog[32];
  // Param_EIB, 11695 to 11719: emitted objects, physical address, sharing, remote loops.
  // 11695: twilight-cell value emitted on EIB: flag byte, Adresse_groupe
  uint8_t Emission_cellule[3];
  // 11698: current-transformer value emitted on EIB: flag byte, Adresse_groupe
  uint8_t Emission_TI[3];
  // 11701: date emitted on EIB: flag byte, Adresse_groupe
  uint8_t Emission_date[3];
  // 11704: time of day emitted on EIB: flag byte, Adresse_groupe
  uint8_t Emission_heure[3];
  // 11707: Adresse_physique of the unit on EIB
  uint8_t Adresse_physique_EIB[2];
  // 11709: Fiche_partage of access codes and badges: flags (bit 0 reception, bit 1 emission),
  // Adresse_groupe
  uint8_t Partage_controle_acces[3];
  // 11712: Fiche_partage of radio frames
  uint8_t Partage_radio[3];
  // 11715: Fiche_partage of heating and cooling mode changes
  uint8_t Partage_mode[3];
  // 11718: Adresse_groupe of remote loops, remote-unit tamper and supervision
  uint8_t Adresse_boucles_EIB[2];
  // 11720: two 32-bit loop sets: loops received from EIB, loops emitted on EIB
  uint8_t Boucles_EIB[8];
  // Param_EIB_2, 11728 to 11760: access codes received, implicit tables, supervision ranges.
  // 11728: access codes received from EIB: flag byte, Adresse_groupe
  uint8_t Reception_code_acces[3];
  // 11731: variables readable from EIB: flag byte, Bloc_groupe
  uint8_t Lecture_variables[2];
  // 11733: states emitted on EIB: flag byte, Bloc_groupe
  uint8_t Emission_etats[2];
  // 11735: status returns of EIB modules processed: flag byte, Bloc_groupe
  uint8_t Retours_etat[2];
  // 11737: 6 Plage_supervision of 4 bytes: from and to Adresse_groupe
  uint8_t Filtres_supervision[24];
  // 11761: unused, stored and transferred as it comes
  uint8_t Reserve_11761[62];
  // 11823: web server port
  uint8_t Port_web[2];
  // 11825: SMTP user, 63 characters
  uint8_t Utilisateur_SMTP[64];
  // 11889: SMTP password, 28 characters
  uint8_t Mot_passe_SMTP[29];
  // 11918: SMTP port
  uint8_t Port_SMTP[2];
  // 11920: 0 none, 1 SMTP
  uint8_t Authentification_SMTP[1];
  // 11921: unused, stored and transferred as it comes
  uint8_t Reserve_11921[2];
  // 11923: users of the program and web server: 10 Libelle (11923), 10 Code_5_chiffres
  // (12053), 11...
  uint8_t Profils_utilisateurs[237];
  // 12160: unused, stored and transferred as it comes
  uint8_t Reserve_12160[8];
  // 12168: user and password of cameras 1 to 6
  Identifiants_camera Identifiants_cameras[6];
  // 12288: storage area of the floor-plan drawings
  uint8_t Zone_dessins[1720];
  // 14008: declared power of heating zones 1 to 8, 13 bits big-endian x 10 W (bits 15-13 other)
  uint8_t Puissances_chauffage[16];
  // 14024: declared power of cooling zones 1 to 8, as above
  uint8_t Puissances_climatisation[16];
  // 14040: declared power of water heaters 1 to 4, as above
  uint8_t Puissances_cumulus[8];
  // 14048: 68 operating-time counters of the "Jour" column
  uint8_t Compteurs_jour[136];
  // 14184: 68 operating-time counters of the "Nuit" column
  uint8_t Compteurs_nuit[136];
  // 14320: unused, stored and transferred as it comes
  uint8_t Reserve_14320[15];
};
#pragma pack(pop)

static_assert(sizeof(Fiche_camera) == 10);
static_assert(offsetof(Fiche_camera, Adresse_lan) == 1);
static_assert(offsetof(Fiche_camera, Port_lan) == 5);
static_assert(offsetof(Fiche_camera, Port_externe) == 7);
static_assert(offsetof(Fiche_camera, Sortie_zoom) == 9);
static_assert(sizeof(Identifiants_camera) == 20);
static_assert(offsetof(Identifiants_camera, Mot_de_passe) == 10);
static_assert(sizeof(Image_centrale) == 14335);
static_assert(offsetof(Image_centrale, Version_centrale) == 0);
static_assert(offsetof(Image_centrale, Calibrage_horloge) == 32);
static_assert(offsetof(Image_centrale, Scenario_carillon) == 33);
static_assert(offsetof(Image_centrale, Comptage_rapide) == 34);
static_assert(offsetof(Image_centrale, Choix_unite) == 35);
static_assert(offsetof(Image_centrale, Supervision_UD) == 36);
static_assert(offsetof(Image_centrale, IP_syslog_1) == 37);
static_assert(offsetof(Image_centrale, Param_syslog) == 41);
static_assert(offsetof(Image_centrale, Validation_SNMP) == 42);
static_assert(offsetof(Image_centrale, Reserve_43) == 43);
static_assert(offsetof(Image_centrale, Communautes_SNMP) == 44);
static_assert(offsetof(Image_centrale, Index_modifies) == 64);
static_assert(offsetof(Image_centrale, Index_compteurs) == 65);
static_assert(offsetof(Image_centrale, Reserve_89) == 89);
static_assert(offsetof(Image_centrale, Noms_utilisateurs_49_96) == 96);
static_assert(offsetof(Image_centrale, Codes_utilisateurs_49_96) == 720);
static_assert(offsetof(Image_centrale, Reserve_864) == 864);
static_assert(offsetof(Image_centrale, IP_syslog_2) == 1008);
static_assert(offsetof(Image_centrale, Reserve_1012) == 1012);
static_assert(offsetof(Image_centrale, Fiches_utilisateurs_49_96) == 1024);
static_assert(offsetof(Image_centrale, Reserve_1216) == 1216);
static_assert(offsetof(Image_centrale, Fiches_cameras) == 1220);
static_assert(offsetof(Image_centrale, Cycles_appel) == 1280);
static_assert(offsetof(Image_centrale, Param_telephone) == 1504);
static_assert(offsetof(Image_centrale, Fiches_utilisateurs_1_48) == 1536);
static_assert(offsetof(Image_centrale, Validation_alarme) == 1728);
static_assert(offsetof(Image_centrale, Programmes_acces) == 1744);
static_assert(offsetof(Image_centrale, Temps_gaches) == 1920);
static_assert(offsetof(Image_centrale, Temps_sirenes) == 1928);
static_assert(offsetof(Image_centrale, Retard_sirene_ext) == 1938);
static_assert(offsetof(Image_centrale, Reserve_1939) == 1939);
static_assert(offsetof(Image_centrale, Boucles) == 1944);
static_assert(offsetof(Image_centrale, Ouverture_prolongee) == 2200);
static_assert(offsetof(Image_centrale, Port_code_SNMP) == 2205);
static_assert(offsetof(Image_centrale, Managers_authentification) == 2207);
static_assert(offsetof(Image_centrale, Code_SNMP) == 2208);
static_assert(offsetof(Image_centrale, Inhibition_managers) == 2211);
static_assert(offsetof(Image_centrale, Managers_autorises) == 2219);
static_assert(offsetof(Image_centrale, Reserve_2220) == 2220);
static_assert(offsetof(Image_centrale, Riposte_autoprotection) == 2226);
static_assert(offsetof(Image_centrale, Groupes) == 2237);
static_assert(offsetof(Image_centrale, Riposte_supervision) == 2389);
static_assert(offsetof(Image_centrale, Programmes_surveillance) == 2400);
static_assert(offsetof(Image_centrale, X10_scenarios_cpl) == 2512);
static_assert(offsetof(Image_centrale, X10_entrees_cpl) == 2516);
static_assert(offsetof(Image_centrale, X10_scenarios_radio) == 2520);
static_assert(offsetof(Image_centrale, X10_entrees_radio) == 2524);
static_assert(offsetof(Image_centrale, Adresses_X10_scenarios) == 2528);
static_assert(offsetof(Image_centrale, Adresses_X10_entrees) == 2560);
static_assert(offsetof(Image_centrale, Maisons_X10_implicites) == 2592);
static_assert(offsetof(Image_centrale, Sorties_X10_implicites) == 2595);
static_assert(offsetof(Image_centrale, Commandes_X10) == 2601);
static_assert(offsetof(Image_centrale, Affect_entrees) == 2697);
static_assert(offsetof(Image_centrale, Affect_sorties) == 2715);
static_assert(offsetof(Image_centrale, Reserve_2755) == 2755);
static_assert(offsetof(Image_centrale, Sortie_chauffages) == 2756);
static_assert(offsetof(Image_centrale, Scenario_max_tel) == 2758);
static_assert(offsetof(Image_centrale, Seuils_cellule) == 2759);
static_assert(offsetof(Image_centrale, Aut_tech) == 2827);
static_assert(offsetof(Image_centrale, Programmes_universelles) == 3403);
static_assert(offsetof(Image_centrale, Tempos_universelles) == 3531);
static_assert(offsetof(Image_centrale, Unite_tempos) == 3579);
static_assert(offsetof(Image_centrale, Type_universelles) == 3585);
static_assert(offsetof(Image_centrale, Param_energie) == 3633);
static_assert(offsetof(Image_centrale, Regulation_vanne) == 3659);
static_assert(offsetof(Image_centrale, Param_vanne) == 3660);
static_assert(offsetof(Image_centrale, Cycles_jour) == 3662);
static_assert(offsetof(Image_centrale, Programme_hebdo) == 3918);
static_assert(offsetof(Image_centrale, Consignes) == 3950);
static_assert(offsetof(Image_centrale, Seuils_bas) == 4010);
static_assert(offsetof(Image_centrale, Seuils_hauts) == 4127);
static_assert(offsetof(Image_centrale, Calibrage_sondes) == 4244);
static_assert(offsetof(Image_centrale, Param_delestage) == 4253);
static_assert(offsetof(Image_centrale, Scenarios) == 4262);
static_assert(offsetof(Image_centrale, Calendrier) == 5798);
static_assert(offsetof(Image_centrale, Retard_secteur) == 6006);
static_assert(offsetof(Image_centrale, Riposte_secteur) == 6007);
static_assert(offsetof(Image_centrale, Riposte_batterie) == 6018);
static_assert(offsetof(Image_centrale, Riposte_contrainte) == 6029);
static_assert(offsetof(Image_centrale, Options_centrale) == 6040);
static_assert(offsetof(Image_centrale, Scenario_acquittement) == 6041);
static_assert(offsetof(Image_centrale, Options_signalisation) == 6042);
static_assert(offsetof(Image_centrale, Programmes_traites) == 6043);
static_assert(offsetof(Image_centrale, Riposte_detresse) == 6044);
static_assert(offsetof(Image_centrale, Code_acces_tel) == 6062);
static_assert(offsetof(Image_centrale, Codes_alarme) == 6065);
static_assert(offsetof(Image_centrale, Reserve_6131) == 6131);
static_assert(offsetof(Image_centrale, Code_acces_local) == 6134);
static_assert(offsetof(Image_centrale, Reserve_6137) == 6137);
static_assert(offsetof(Image_centrale, Codes_utilisateurs_1_48) == 6144);
static_assert(offsetof(Image_centrale, Reserve_6288) == 6288);
static_assert(offsetof(Image_centrale, Telecommandes) == 6291);
static_assert(offsetof(Image_centrale, Managers_SNMP) == 6363);
static_assert(offsetof(Image_centrale, Reserve_6395) == 6395);
static_assert(offsetof(Image_centrale, Sortie_confirmation) == 6399);
static_assert(offsetof(Image_centrale, Pendentifs) == 6400);
static_assert(offsetof(Image_centrale, Reserve_6560) == 6560);
static_assert(offsetof(Image_centrale, Telecommande_talven) == 6848);
static_assert(offsetof(Image_centrale, Affect_oregon) == 6849);
static_assert(offsetof(Image_centrale, Noms_boucles) == 6865);
static_assert(offsetof(Image_centrale, Noms_aut_tech) == 7281);
static_assert(offsetof(Image_centrale, Noms_universelles) == 7697);
static_assert(offsetof(Image_centrale, Noms_zones) == 8321);
static_assert(offsetof(Image_centrale, Noms_groupes) == 8425);
static_assert(offsetof(Image_centrale, Noms_cumulus) == 8529);
static_assert(offsetof(Image_centrale, Noms_utilisateurs_1_48) == 8581);
static_assert(offsetof(Image_centrale, Noms_scenarios) == 9205);
static_assert(offsetof(Image_centrale, Nom_systeme) == 9829);
static_assert(offsetof(Image_centrale, Param_IP) == 9860);
static_assert(offsetof(Image_centrale, Email_expediteur) == 9874);
static_assert(offsetof(Image_centrale, Reserve_9938) == 9938);
static_assert(offsetof(Image_centrale, Serveur_SMTP) == 9939);
static_assert(offsetof(Image_centrale, IP_DNS) == 9999);
static_assert(offsetof(Image_centrale, Emails_cycles) == 10003);
static_assert(offsetof(Image_centrale, Adresses_entrees_EIB) == 10523);
static_assert(offsetof(Image_centrale, Fonctions_entrees_EIB) == 10715);
static_assert(offsetof(Image_centrale, Types_entrees_EIB) == 10811);
static_assert(offsetof(Image_centrale, Reception_cellule) == 10907);
static_assert(offsetof(Image_centrale, Reception_TI) == 10910);
static_assert(offsetof(Image_centrale, Reception_date) == 10913);
static_assert(offsetof(Image_centrale, Reception_heure) == 10916);
static_assert(offsetof(Image_centrale, Fonctions_sorties_EIB) == 10919);
static_assert(offsetof(Image_centrale, Reserve_11015) == 11015);
static_assert(offsetof(Image_centrale, Fonctions_sorties_texte) == 11023);
static_assert(offsetof(Image_centrale, Fonctions_sorties_analog) == 11031);
static_assert(offsetof(Image_centrale, Fiches_sorties_EIB) == 11047);
static_assert(offsetof(Image_centrale, Fiches_sorties_texte) == 11527);
static_assert(offsetof(Image_centrale, Adresses_sorties_analog) == 11663);
static_assert(offsetof(Image_centrale, Emission_cellule) == 11695);
static_assert(offsetof(Image_centrale, Emission_TI) == 11698);
static_assert(offsetof(Image_centrale, Emission_date) == 11701);
static_assert(offsetof(Image_centrale, Emission_heure) == 11704);
static_assert(offsetof(Image_centrale, Adresse_physique_EIB) == 11707);
static_assert(offsetof(Image_centrale, Partage_controle_acces) == 11709);
static_assert(offsetof(Image_centrale, Partage_radio) == 11712);
static_assert(offsetof(Image_centrale, Partage_mode) == 11715);
static_assert(offsetof(Image_centrale, Adresse_boucles_EIB) == 11718);
static_assert(offsetof(Image_centrale, Boucles_EIB) == 11720);
static_assert(offsetof(Image_centrale, Reception_code_acces) == 11728);
static_assert(offsetof(Image_centrale, Lecture_variables) == 11731);
static_assert(offsetof(Image_centrale, Emission_etats) == 11733);
static_assert(offsetof(Image_centrale, Retours_etat) == 11735);
static_assert(offsetof(Image_centrale, Filtres_supervision) == 11737);
static_assert(offsetof(Image_centrale, Reserve_11761) == 11761);
static_assert(offsetof(Image_centrale, Port_web) == 11823);
static_assert(offsetof(Image_centrale, Utilisateur_SMTP) == 11825);
static_assert(offsetof(Image_centrale, Mot_passe_SMTP) == 11889);
static_assert(offsetof(Image_centrale, Port_SMTP) == 11918);
static_assert(offsetof(Image_centrale, Authentification_SMTP) == 11920);
static_assert(offsetof(Image_centrale, Reserve_11921) == 11921);
static_assert(offsetof(Image_centrale, Profils_utilisateurs) == 11923);
static_assert(offsetof(Image_centrale, Reserve_12160) == 12160);
static_assert(offsetof(Image_centrale, Identifiants_cameras) == 12168);
static_assert(offsetof(Image_centrale, Zone_dessins) == 12288);
static_assert(offsetof(Image_centrale, Puissances_chauffage) == 14008);
static_assert(offsetof(Image_centrale, Puissances_climatisation) == 14024);
static_assert(offsetof(Image_centrale, Puissances_cumulus) == 14040);
static_assert(offsetof(Image_centrale, Compteurs_jour) == 14048);
static_assert(offsetof(Image_centrale, Compteurs_nuit) == 14184);
static_assert(offsetof(Image_centrale, Reserve_14320) == 14320);
