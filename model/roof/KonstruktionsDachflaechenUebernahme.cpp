// A house side taking over the values of another: all of them for a side made from another, the
// roof values for the sides edited together with the one in the dialog.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "geometry/NumberFunctions.h"
#include "model/groundplan/HausGrund.h"

namespace
{
using Seite = CKonstruktionsDachflaechenDialogTyp;

// The eaves-profile values, in the order they are copied.
Double Seite::* const kProfilWerte[] = {
    &Seite::m_MassSchwelle, &Seite::m_MauerhoeheSparren, &Seite::m_SchwelleAussen, &Seite::m_Wert40065,
    &Seite::m_Wert40067,    &Seite::m_Wert40066,        &Seite::m_Wert40070,      &Seite::m_Wert40071,
    &Seite::m_Wert40068,    &Seite::m_Wert40069,        &Seite::m_Wert40073,      &Seite::m_Wert40072,
    &Seite::m_Wert40075,    &Seite::m_Wert40074,        &Seite::m_Wert40076};
} // namespace

void CKonstruktionsDachflaechenDialogTyp::UebernimmAlles(const CKonstruktionsDachflaechenDialogTyp& andere)
{
    m_Laenge = andere.m_Laenge;
    m_Winkel = andere.m_Winkel;
    // A side running back along its predecessor closes nothing: it turns square instead.
    if (m_Winkel.m_Value == 0.0)
    {
        m_Winkel.SetBogenmass(kPi / 2);
        m_Winkel.m_Status = CBasisWert::kEntered;
    }
    UebernimmDachwerteOhneSehne(andere);
    ResetSehne();
    Refresh();
}

void CKonstruktionsDachflaechenDialogTyp::UebernimmDachwerte(const CKonstruktionsDachflaechenDialogTyp& andere)
{
    UebernimmDachwerteOhneSehne(andere);
    ResetSehne();
    Refresh();
}

void CKonstruktionsDachflaechenDialogTyp::UebernimmDachwerteOhneSehne(const CKonstruktionsDachflaechenDialogTyp& andere)
{
    m_VMT = andere.m_VMT;
    m_Zusatzwinkel = andere.m_Zusatzwinkel;
    m_TraufhoeheAnfang = andere.m_TraufhoeheAnfang;
    m_TraufhoeheEnde = andere.m_TraufhoeheEnde;
    SetWandstaerke(andere.GetWandstaerke());
    m_Dachart = andere.m_Dachart;
    m_Wert40037 = andere.m_Wert40037;
    m_Wert40038 = andere.m_Wert40038;
    m_SchwelleOben = andere.m_SchwelleOben;
    *m_pSchwellenbreite = *andere.m_pSchwellenbreite;
    for (Double Seite::* pWert : kProfilWerte)
        this->*pWert = andere.*pWert;
    m_Wert40077 = andere.m_Wert40077;
    UebernimmWerte(andere);
    if (IsZero(m_Neigung.m_Value - kPi / 2))
    {
        m_Dachart.m_Value = kGiebel;
        m_Dachart.m_Status = CBasisWert::kSet;
    }
}

int CKonstruktionsDachflaechenDialogTyp::ResetSehne()
{
    for (Double* pSehne : {&m_Sehne1, &m_Sehne2})
    {
        pSehne->m_Value = 0.0;
        pSehne->m_Status = CBasisWert::kUnset;
    }
    if (CHausGrund* pHausGrund = GetHausGrund())
        pHausGrund->SetBerechnen(TRUE);
    m_bEingabeFertig = m_Neigung.m_Value != 0.0 || m_VMT.m_Value != 0;
    return 1;
}
