// The stored form of a constructed roof plane: version 5 written, versions 1 to 5 read.
#include "model/roof/KonstruktionsDachflaechenDialogTyp.h"

#include "core/VersionWord.h"
#include "model/groundplan/ArchivFlag.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Schichten.h"
#include "model/roof/ProfilflaechenDialogTyp.h"
#include "values/ValueArchive.h"

namespace
{
constexpr WORD kKonstruktionsDachflaechenDialogTypArchivVersion = 5;
// Below this the wall width of an old file counts as not given.
constexpr double kMindestWandbreite = 0.0001;
} // namespace

void CKonstruktionsDachflaechenDialogTyp::Serialize(CArchive& ar)
{
    CDachflaechenDialogTyp::Serialize(ar);
    const WORD wVersion = SerializeVersion(ar, kKonstruktionsDachflaechenDialogTypArchivVersion, 1);
    m_Folgeflaechen.Serialize(ar);
    m_Aufschieblinge.Serialize(ar);
    m_Gaupen.Serialize(ar);
    if (ar.IsLoading())
        m_nReserve1 = m_nReserve2 = 0;
    if (wVersion >= 3)
    {
        SerializeWort(ar, m_nReserve1);
        SerializeWort(ar, m_nReserve2);
    }
    SerializeWort(ar, m_bHatGaupen);
    SerializeWort(ar, m_bGiebel);
    SerializeItems(ar, m_Wert40038, m_Wert40114, m_Wert40115, m_Wert40055, m_pProfilflaeche, m_Wert40119,
                   m_bLetzteSeite, m_Wert40065, m_Wert40037);
    // The wall width is written twice; the second copy is the one that stays.
    SerializeItems(ar, *m_pSchwellenbreite, m_MassSchwelle, m_SchwelleOben, m_SchwelleAussen, m_Dachart);
    if (ar.IsLoading())
        m_Dachart.m_Status = CBasisWert::kEntered;
    SerializeItems(ar, m_Winkel, m_Laenge, m_Wandstaerke);
    if (ar.IsLoading() && wVersion <= 3 && m_Wandstaerke.m_Value > kMindestWandbreite)
        GetSchichten()->SetStaerke(0, m_Wandstaerke.m_Value);
    SerializeItems(ar, m_VMT, m_Wert40075, m_Wert40076, m_Wert40074, m_Wert40068, m_Wert40073, m_Wert40072,
                   m_Wert40069, m_Wert40071, m_Wert40070);
    SerializeWort(ar, m_nAktAufschiebling);
    SerializeWort(ar, m_nAktFolgeflaeche);
    double dLeer = 0.0;
    SerializeItems(ar, dLeer, m_MauerhoeheSparren, m_Wert40077, m_Zusatzwinkel, m_TraufhoeheAnfang, m_TraufhoeheEnde,
                   m_Wert40066, m_Wert40067, m_Grundmass, m_Hoehe, m_Traufwinkel);
    if (ar.IsLoading())
        LeereAeussereSchichten();
}

void CKonstruktionsDachflaechenDialogTyp::LeereAeussereSchichten()
{
    // Only a plain side of an ordinary ground plan: a dormer's side and the profile input's plane
    // keep their layers.
    if (GetRuntimeClass() != RUNTIME_CLASS(CKonstruktionsDachflaechenDialogTyp))
        return;
    const CHausGrund* pHausGrund = GetHausGrund();
    if (!pHausGrund || pHausGrund->IsGaupe())
        return;
    CSchichten* pSchichten = GetSchichten();
    for (int n = pSchichten->GetErsteNr(); n <= pSchichten->GetLetzteNr(); ++n)
        if (n != 0)
            pSchichten->SetStaerke(n, 0.0);
}
