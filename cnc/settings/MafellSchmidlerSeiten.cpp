/*
 * Binds the general pages of the Mafell and Schmidler machines to their settings objects. Both
 * constructors only record which control belongs to which member; the base page does the exchange.
 * The Schmidler page also serves as the Integra 3000 tab, and it takes one setting out of the
 * user's hands when its dialog is made.
 */
#include "cnc/settings/MaschinenSeiten.h"

#include "sprache/common/ids/MaschinenEinstellungIds.h"

CPropertyMafellAllgemein::CPropertyMafellAllgemein(MafellEinstellung& einstellung)
    : CMaschinenSeite(IDD_PROP_MAFELL_ALLGEMEIN, einstellung)
{
    BindeRadio(IDC_MAF_ALLE_UEBERGEBEN, einstellung.m_nAlleUebergeben);
    BindeRadio(IDC_MAF_SPARRENNAGEL, einstellung.m_nSparrennagelBohrung);
    BindeRadio(IDC_MAF_SPARREN_MARKIERUNG, einstellung.m_nSparrenPfettenMarkierung);
    BindeRadio(IDC_MAF_HAUSGRUND, einstellung.m_nHausgrundMarkierung);
    BindeRadio(IDC_MAF_ZUSAMMENFASSEN, einstellung.m_nZusammenfassen);
    BindeCheck(IDC_MAF_STARTEN, einstellung.m_nEinzelstabStarten);
    BindeCheck(IDC_MAF_SPARREN_DREHEN, einstellung.m_nSparrenDrehen);
    BindeCheck(IDC_MAF_ZANGENUNTERKANTE, einstellung.m_nZangenunterkanteMarkieren);
    BindeCheck(IDC_MAF_NULLPUNKTKERVE, einstellung.m_nNullpunktkerve);
    BindeOrdner(IDC_MAF_DATENPFAD, einstellung.m_strDatenPfad);
    BindeOrdner(IDC_MAF_PROGRAMMPFAD, einstellung.m_strProgrammPfad);
    BindeLaenge(IDC_MAF_KLEINSTE_LAENGE, einstellung.m_dKleinsteHolzlaenge);
    // Bound as lengths, so these two offsets are converted to the user's unit for display and must
    // be held in metres in the object.
    BindeLaenge(IDC_MAF_NAGELVERSATZ, einstellung.m_dSparrennagelBohrungsversatz);
    BindeLaenge(IDC_MAF_ANSCHNITTMASS, einstellung.m_dKervenAnschnittmass);
}

// The caption is a parameter because the sheet makes this page twice on the same object, the
// second time with its own tab title. What is entered on one tab therefore appears on the other
// when that is shown.
CPropertySchmidlerAllgemein::CPropertySchmidlerAllgemein(SchmidlerEinstellung& einstellung, UINT nIDCaption)
    : CMaschinenSeite(IDD_PROP_SCHMIDLER_ALLGEMEIN, einstellung, nIDCaption), m_Einstellung(einstellung)
{
    BindeRadio(IDC_SMD_ALLE_UEBERGEBEN, einstellung.m_nAlleUebergeben);
    BindeRadio(IDC_SMD_SPARREN_MARKIERUNG, einstellung.m_nSparrenPfettenMarkierung);
    BindeRadio(IDC_SMD_HAUSGRUND, einstellung.m_nHausgrundMarkierung);
    BindeRadio(IDC_SMD_HAUSGRUND_POSITION, einstellung.m_nPositionHausgrundMarkierung);
    BindeRadio(IDC_SMD_ZUSAMMENFASSEN, einstellung.m_nZusammenfassen);
    BindeCheck(IDC_SMD_HOBELN, einstellung.m_nUeberstandHobeln);
    // Four boxes on the bits of one word, each changing its own bit only.
    BindeCheck(IDC_SMD_OBEN, einstellung.m_Hobeln, kObenHobeln);
    BindeCheck(IDC_SMD_UNTEN, einstellung.m_Hobeln, kUntenHobeln);
    BindeCheck(IDC_SMD_RECHTS, einstellung.m_Hobeln, kRechtsHobeln);
    BindeCheck(IDC_SMD_LINKS, einstellung.m_Hobeln, kLinksHobeln);
    BindeCheck(IDC_SMD_ZANGENUNTERKANTE, einstellung.m_nZangenunterkanteMarkieren);
    BindeCheck(IDC_SMD_GRATKEHLKERVE, einstellung.m_nTestGratKehlkerve);
    BindeCheck(IDC_SMD_HERZKERVE, einstellung.m_nTestHerzkerve);
    BindeCheck(IDC_SMD_STEIGENDE_KERVE, einstellung.m_nTestSteigendeKerve);
    BindeOrdner(IDC_SMD_DATENPFAD, einstellung.m_strDatenPfad);
    BindeLaenge(IDC_SMD_KLEINSTE_LAENGE, einstellung.m_dKleinsteHolzlaenge);
}

BOOL CPropertySchmidlerAllgemein::OnInitDialog()
{
    CMaschinenSeite::OnInitDialog();
    // The turning of rafters is not bound above. It is set to 0 here as soon as either of the two
    // tabs is created, and its box is hidden to match.
    m_Einstellung.m_nSparrenDrehen = 0;
    VerbergeKnopf(IDC_SMD_SPARREN_DREHEN);
    return TRUE;
}
