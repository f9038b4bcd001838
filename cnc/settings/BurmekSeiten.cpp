#include "cnc/settings/MaschinenSeiten.h"

#include "sprache/common/ids/MaschinenEinstellungIds.h"

CPropertySPL160Allgemein::CPropertySPL160Allgemein(SPL160Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_SPL160_ALLGEMEIN, einstellung), m_Einstellung(einstellung)
{
    BindeRadio(IDC_SPL160A_ALLE_UEBERGEBEN, einstellung.m_nAlleUebergeben);
    BindeRadio(IDC_SPL160A_SPARREN_MARKIERUNG, einstellung.m_nSparrenPfettenMarkierung);
    BindeRadio(IDC_SPL160A_HAUSGRUND, einstellung.m_nHausgrundMarkierung);
    BindeRadio(IDC_SPL160A_ZUSAMMENFASSEN, einstellung.m_nZusammenfassen);
    BindeCheck(IDC_SPL160A_STARTEN, einstellung.m_nEinzelstabStarten);
    BindeCheck(IDC_SPL160A_HOBELN, einstellung.m_nUeberstandHobeln);
    BindeCheck(IDC_SPL160A_KERVEN_LOTRECHT, einstellung.m_nKervenLotrecht);
    BindeCheck(IDC_SPL160A_SPARREN_DREHEN, einstellung.m_nSparrenDrehen);
    BindeCheck(IDC_SPL160A_ZANGENUNTERKANTE, einstellung.m_nZangenunterkanteMarkieren);
    BindeCheck(IDC_SPL160A_ZANGEN_UMKANTEN, einstellung.m_nZangenUmkanten);
    BindeCheck(IDC_SPL160A_PFETTEN_UMKANTEN, einstellung.m_nPfettenUmkanten);
    BindeOrdner(IDC_SPL160A_DATENPFAD, einstellung.m_strDatenPfad);
    BindeOrdner(IDC_SPL160A_PROGRAMMPFAD, einstellung.m_strProgrammPfad);
    BindeLaenge(IDC_SPL160A_KLEINSTE_LAENGE, einstellung.m_dKleinsteHolzlaenge);
}

BOOL CPropertySPL160Allgemein::OnInitDialog()
{
    CMaschinenSeite::OnInitDialog();
    m_Einstellung.m_nGratsparrenUmkanten = 0;
    VerbergeKnopf(IDC_SPL160A_GRATSPARREN_UMKANTEN);
    return TRUE;
}

CPropertySPL270Allgemein::CPropertySPL270Allgemein(SPL270Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_SPL270_ALLGEMEIN, einstellung)
{
    BindeRadio(IDC_SPL270A_ALLE_UEBERGEBEN, einstellung.m_nAlleUebergeben);
    BindeRadio(IDC_SPL270A_SPARREN_MARKIERUNG, einstellung.m_nSparrenPfettenMarkierung);
    BindeRadio(IDC_SPL270A_HAUSGRUND, einstellung.m_nHausgrundMarkierung);
    BindeRadio(IDC_SPL270A_ZUSAMMENFASSEN, einstellung.m_nZusammenfassen);
    BindeCheck(IDC_SPL270A_STARTEN, einstellung.m_nEinzelstabStarten);
    BindeCheck(IDC_SPL270A_HOBELN, einstellung.m_nUeberstandHobeln);
    BindeCheck(IDC_SPL270A_KERVEN_LOTRECHT, einstellung.m_nKervenLotrecht);
    BindeCheck(IDC_SPL270A_SPARREN_DREHEN, einstellung.m_nSparrenDrehen);
    BindeCheck(IDC_SPL270A_ZANGENUNTERKANTE, einstellung.m_nZangenunterkanteMarkieren);
    BindeCheck(IDC_SPL270A_ZANGEN_UMKANTEN, einstellung.m_nZangenUmkanten);
    BindeCheck(IDC_SPL270A_SPL270_3, einstellung.m_nSPL270_3);
    BindeOrdner(IDC_SPL270A_DATENPFAD, einstellung.m_strDatenPfad);
    BindeOrdner(IDC_SPL270A_PROGRAMMPFAD, einstellung.m_strProgrammPfad);
    BindeLaenge(IDC_SPL270A_KLEINSTE_LAENGE, einstellung.m_dKleinsteHolzlaenge);
}

CPropertySPL160::CPropertySPL160(SPL160Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_SPL160, einstellung)
{
    BindeRadio(IDC_SPL160G_BOHRER_HORIZONTAL, einstellung.m_nBohrerHorizontal);
    BindeRadio(IDC_SPL160G_BOHRER_VERTIKAL, einstellung.m_nBohrerVertikal);
    BindeRadio(IDC_SPL160G_MARKIERGERAET, einstellung.m_nMarkiergeraet);
    BindeRadio(IDC_SPL160G_STATUS_HOBEL, einstellung.m_nStatusHobel);
    BindeRadio(IDC_SPL160G_STATUS_SEITENHOBEL, einstellung.m_nStatusSeitenhobel);
    BindeRadio(IDC_SPL160G_STATUS_KERVENBOHRER, einstellung.m_nStatusKervenbohrer);
    BindeRadio(IDC_SPL160G_STATUS_ANFASGERAET, einstellung.m_nStatusAnfasgeraet);
    BindeRadio(IDC_SPL160G_STATUS_AUSTRANSPORT, einstellung.m_nStatusAustransport);
    BindeRadio(IDC_SPL160G_MARKIERGERAET_UNTEN, einstellung.m_nMarkiergeraetUnten);
    BindeRadio(IDC_SPL160G_MARKIERGERAET_VORNE, einstellung.m_nMarkiergeraetVorne);
    BindeRadio(IDC_SPL160G_MARKIERGERAET_HINTEN, einstellung.m_nMarkiergeraetHinten);
}

CPropertySPL270::CPropertySPL270(SPL270Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_SPL270, einstellung)
{
    BindeRadio(IDC_SPL270G_BOHRER_HORIZONTAL, einstellung.m_nBohrerHorizontal);
    BindeRadio(IDC_SPL270G_BOHRER_VERTIKAL, einstellung.m_nBohrerVertikal);
    BindeRadio(IDC_SPL270G_MARKIERGERAET, einstellung.m_nMarkiergeraet);
    BindeRadio(IDC_SPL270G_STATUS_HOBEL, einstellung.m_nStatusHobel);
    BindeRadio(IDC_SPL270G_STATUS_SEITENHOBEL, einstellung.m_nStatusSeitenhobel);
    BindeRadio(IDC_SPL270G_STATUS_KERVENBOHRER, einstellung.m_nStatusKervenbohrer);
    BindeRadio(IDC_SPL270G_STATUS_ANFASGERAET, einstellung.m_nStatusAnfasgeraet);
    BindeRadio(IDC_SPL270G_STATUS_AUSTRANSPORT, einstellung.m_nStatusAustransport);
}
