// CHolzVorgaben: the timber settings, the presets new and collected rows follow.
#pragma once

#include "platform/base/String.h"

#include "timberlist/masterdata/Klassen.h"

class CHolzVorgaben
{
public:
    // How "Collect" finds equal timber.
    enum SammelModus
    {
        kNichtSammeln = 0,
        kNachProfil = 1,
        kGanzeListe = 2,
        kNachMaschinenNummer = 3
    };

    CString m_strSchnittKlasse = kKeineKlasse;
    CString m_strQualitaetsKlasse = kKeineKlasse;
    // A planing-sides text.
    CString m_strHobelSeiten = kKeineKlasse;
    int m_nSammelModus = kNachProfil;
    // Metres.
    double m_dRundung = 0.0;
    double m_dZugabe = 0.0;
    // Whether "Collect" keeps the planing lengths; off, it clears them.
    bool m_bHobelLaengen = false;
};
