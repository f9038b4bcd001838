// Splitting a house side and moving its end point.
#include "model/groundplan/Wand.h"

#include "geometry/NumberFunctions.h"
#include "geometry/ObjPunkt.h"
#include "model/groundplan/HausGrund.h"
#include "model/layers/Schichten.h"

// Measures dAbstand from the chosen corner of the load-bearing layer and projects the result onto
// the line C to D. Corners 1 and 3 count forward from the start, 2 and 4 back from the end, and 0
// acts like 3. A side whose C and D coincide has no direction and returns false.
bool CWand::BerechneTeilpunkt(double dAbstand, int nEcke, CPunkt& teilpunkt, double& dLaengs)
{
    const SchichtWahl tragend{SchichtWahl::kTragend};
    const CPunkt c = GetEcke(3, tragend);
    const CPunkt d = GetEcke(4, tragend);
    CPunkt u = d - c;
    if (!u.Normiere())
        return false;
    CPunkt messpunkt(0.0, 0.0, 0.0);
    switch (nEcke)
    {
    case 1:
        messpunkt = GetEcke(1, tragend) + dAbstand * u;
        break;
    case 2:
        messpunkt = GetEcke(2, tragend) - dAbstand * u;
        break;
    case 0:
    case 3:
        messpunkt = c + dAbstand * u;
        break;
    case 4:
        messpunkt = d - dAbstand * u;
        break;
    default:
        break;
    }
    // A and B can be shifted lengthwise against C and D. If A lies 0.5 beyond C, a distance of 2
    // from corner 1 becomes dLaengs 2.5.
    dLaengs = (messpunkt - c).Skalarprodukt(u);
    teilpunkt = c + dLaengs * u;
    return true;
}

void CWand::Teilen(double dAbstand, int nEcke)
{
    CHausGrund* pHausGrund = GetHausGrund();
    CPunkt teilpunkt;
    double dLaengs = 0.0;
    if (!pHausGrund || !BerechneTeilpunkt(dAbstand, nEcke, teilpunkt, dLaengs))
        return;
    const int nIndex = pHausGrund->FindeHausseite(this);
    pHausGrund->TeileHausseite(nIndex, teilpunkt);
    // After the split the same index is asked again. Only if another wall now stands there does it
    // take over this wall's layers and get marked for calculation.
    if (CWand* pNeu = pHausGrund->GetHausseite(nIndex); pNeu && pNeu != this)
    {
        pNeu->SetSchichten(*GetSchichten());
        pNeu->MakeDirty();
        pNeu->SetBerechnen(TRUE);
        pNeu->m_TeilFlag = Int(1);
    }
    MakeDirty();
    SetBerechnen(TRUE);
}

void CWand::SetEndpunkt(const CPunkt& punkt)
{
    if (CHausGrund* pHausGrund = GetHausGrund(); pHausGrund)
        if (const int nIndex = pHausGrund->FindeHausseite(this); nIndex >= 1)
        {
            CRefObjectArray<CObjPunkt> punkte;
            pHausGrund->GetEckpunkte(punkte);
            const BOOL bGeschlossen = !pHausGrund->IsUngueltig();
            // The end of the last side of a closed outline is its first point.
            int n = nIndex + 1;
            // Side numbers and n count from 1. In a closed list of five entries, side 4 gives n =
            // 5 and so changes entry 1, while side 3 changes entry 4.
            if (n == punkte.GetSize() && bGeschlossen)
                n = 1;
            punkte.SetAt(punkte.m_nBase + n - 1, new CObjPunkt(punkt));
            pHausGrund->SetPunkte(punkte, bGeschlossen);
        }
    MakeDirty();
}
