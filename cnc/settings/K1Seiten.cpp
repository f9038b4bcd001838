/*
 * Binds the two K1 pages to the one K1Einstellung they share, the general page and the page of
 * joints and labelling. The general page consists of bindings alone. The second also reacts to
 * clicks: it enables the controls that make sense for the current choice, and it keeps the tenon
 * form in a member of its own, because the order of the radio buttons is not the stored value.
 */
#include "cnc/settings/MaschinenSeiten.h"

#include "sprache/common/ids/MaschinenEinstellungIds.h"

CPropertyK1Allgemein::CPropertyK1Allgemein(K1Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_K1_ALLGEMEIN, einstellung)
{
    BindeRadio(IDC_K1A_ALLE_UEBERGEBEN, einstellung.m_nAlleUebergeben);
    BindeRadio(IDC_K1A_SPARRENNAGEL, einstellung.m_nSparrennagelBohrung);
    BindeRadio(IDC_K1A_SPARREN_MARKIERUNG, einstellung.m_nSparrenPfettenMarkierung);
    BindeRadio(IDC_K1A_HAUSGRUND, einstellung.m_nHausgrundMarkierung);
    BindeRadio(IDC_K1A_HAUSGRUND_POSITION, einstellung.m_nPositionHausgrundMarkierung);
    BindeRadio(IDC_K1A_ZUSAMMENFASSEN, einstellung.m_nZusammenfassen);
    BindeRadio(IDC_K1A_MASCHINENTYP, einstellung.m_nMaschinentyp);
    BindeCheck(IDC_K1A_STARTEN, einstellung.m_nEinzelstabStarten);
    BindeCheck(IDC_K1A_K2_STARTEN, einstellung.m_nK2EinzelstabStarten);
    BindeCheck(IDC_K1A_HOBELN, einstellung.m_nUeberstandHobeln);
    // The four side boxes share the single word m_Hobeln. Each is bound to one bit of it, so that
    // changing one side leaves the others as they are.
    BindeCheck(IDC_K1A_OBEN, einstellung.m_Hobeln, kObenHobeln);
    BindeCheck(IDC_K1A_UNTEN, einstellung.m_Hobeln, kUntenHobeln);
    BindeCheck(IDC_K1A_RECHTS, einstellung.m_Hobeln, kRechtsHobeln);
    BindeCheck(IDC_K1A_LINKS, einstellung.m_Hobeln, kLinksHobeln);
    BindeCheck(IDC_K1A_SPARREN_DREHEN, einstellung.m_nSparrenDrehen);
    BindeCheck(IDC_K1A_ZANGENUNTERKANTE, einstellung.m_nZangenunterkanteMarkieren);
    BindeOrdner(IDC_K1A_DATENPFAD, einstellung.m_strDatenPfad);
    BindeOrdner(IDC_K1A_PROGRAMMPFAD, einstellung.m_strProgrammPfad);
    BindeLaenge(IDC_K1A_KLEINSTE_LAENGE, einstellung.m_dKleinsteHolzlaenge);
    BindeNummer(IDC_K1A_PROGRAMMNUMMER, einstellung.m_nProgrammnummer);
}

// Both device boxes lead to the same handler, as the choice it enables depends on the two
// together.
BEGIN_MESSAGE_MAP(CPropertyK1, CMaschinenSeite)
ON_BN_CLICKED(IDC_K1_AUTOMATISCH, &CPropertyK1::OnAutomatisch)
ON_BN_CLICKED(IDC_K1_HAT_INKJET, &CPropertyK1::OnGeraete)
ON_BN_CLICKED(IDC_K1_HAT_SCHREIBER, &CPropertyK1::OnGeraete)
END_MESSAGE_MAP()

CPropertyK1::CPropertyK1(K1Einstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_K1, einstellung), m_Einstellung(einstellung),
      m_nZapfenForm(einstellung.m_nZapfenRund == 1 ? 0 : 1)
{
    // Bound to the page's own member: m_nZapfenRund 1 is shown as button 0, and another value as
    // button 1. OnKillActive translates it back, so a stored 2 would become 0 once the page is
    // left.
    BindeRadio(IDC_K1_ZAPFEN_FORM, m_nZapfenForm);
    BindeRadio(IDC_K1_KERVE_OBHOLZ, einstellung.m_nKerveMitObholz);
    BindeCheck(IDC_K1_HERZKERVE, einstellung.m_nHerzkerveFreistechen);
    BindeCheck(IDC_K1_VERDECKTE_KERVEN, einstellung.m_nVerdeckteKerven);
    BindeCheck(IDC_K1_PFETTENBREITE, einstellung.m_nPfettenbreiteBeiKerven);
    BindeCheck(IDC_K1_MARKIERUNG_TEXT, einstellung.m_nMarkierungMitText);
    BindeCheck(IDC_K1_AUTOMATISCH, einstellung.m_nBeschriftungAutomatisch);
    BindeRadio(IDC_K1_TEXTPLAZIERUNG, einstellung.m_nTextplazierung);
    BindeRadio(IDC_K1_TEXTAUSRICHTUNG, einstellung.m_nTextausrichtung);
    BindeRadio(IDC_K1_PFETTENANFANG, einstellung.m_nPfettenanfangBeschriften);
    BindeRadio(IDC_K1_TEXTPLAZIERUNG_PFETTE, einstellung.m_nTextplazierungPfette);
    BindeRadio(IDC_K1_TEXTAUSRICHTUNG_PFETTE, einstellung.m_nTextausrichtungPfette);
    BindeCheck(IDC_K1_HAT_INKJET, einstellung.m_nInkjetVorhanden);
    BindeCheck(IDC_K1_HAT_SCHREIBER, einstellung.m_nSchreiberVorhanden);
    BindeRadio(IDC_K1_HOLZBESCHRIFTUNG, einstellung.m_nHolzbeschriftung);
    BindeCheck(IDC_K1_SCHRAEGE_MARKIERUNGEN, einstellung.m_nSchraegeMarkierungen);
    BindeLaenge(IDC_K1_SCHRIFTHOEHE, einstellung.m_dFontHoehe);
    BindeLaenge(IDC_K1_ABSTAND, einstellung.m_dAbstand);
}

BOOL CPropertyK1::OnInitDialog()
{
    // The base must fill the boxes first. The two handlers read them and write the result into the
    // object, so calling them earlier would store the state of boxes not yet set.
    CMaschinenSeite::OnInitDialog();
    OnAutomatisch();
    OnGeraete();
    return TRUE;
}

void CPropertyK1::OnAutomatisch()
{
    // The object is updated at the click and not only when the page is left; the file stays
    // untouched until the page is applied.
    m_Einstellung.m_nBeschriftungAutomatisch = IsChecked(IDC_K1_AUTOMATISCH) ? 1 : 0;
    const BOOL bFrei = !m_Einstellung.m_nBeschriftungAutomatisch;
    // Enabling acts on single windows, so the group frames and each radio button are listed. The
    // stored placement and alignment are kept while greyed, and the groups for purlins stay
    // usable.
    for (int nId : {IDC_K1_TEXTPLAZIERUNG_GRUPPE, IDC_K1_TEXTAUSRICHTUNG_GRUPPE, IDC_K1_TEXTPLAZIERUNG,
                    IDC_K1_TEXTPLAZIERUNG_1, IDC_K1_TEXTPLAZIERUNG_2, IDC_K1_TEXTAUSRICHTUNG,
                    IDC_K1_TEXTAUSRICHTUNG_1, IDC_K1_TEXTAUSRICHTUNG_2})
        EnableItem(nId, bFrei);
}

void CPropertyK1::OnGeraete()
{
    m_Einstellung.m_nInkjetVorhanden = IsChecked(IDC_K1_HAT_INKJET) ? 1 : 0;
    m_Einstellung.m_nSchreiberVorhanden = IsChecked(IDC_K1_HAT_SCHREIBER) ? 1 : 0;
    // There is something to choose only with both devices: inkjet 1 and writer 0 give 0, and the
    // group is greyed.
    const BOOL bWahl = m_Einstellung.m_nInkjetVorhanden && m_Einstellung.m_nSchreiberVorhanden;
    for (int nId : {IDC_K1_HOLZBESCHRIFTUNG_GRUPPE, IDC_K1_HOLZBESCHRIFTUNG, IDC_K1_HOLZBESCHRIFTUNG_1})
        EnableItem(nId, bWahl);
}

BOOL CPropertyK1::OnKillActive()
{
    // The base call brings the checked button into m_nZapfenForm, so the translation has to follow
    // it. If the base keeps the page because of a bad number, m_nZapfenRund stays as it was.
    if (!CMaschinenSeite::OnKillActive())
        return FALSE;
    m_Einstellung.m_nZapfenRund = m_nZapfenForm == 0 ? 1 : 0;
    return TRUE;
}
