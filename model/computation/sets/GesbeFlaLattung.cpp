// The roof planes under a roof layer's laths or coupled purlins: a roof-plane definition's planes
// with its dormers cut out, carried out to the layer plane the members lie on.
#include "model/computation/sets/GesbeFlaArten.h"

#include "geometry/Ebene.h"
#include "geometry/Parameter.h"
#include "model/carriers/TraegerPtrArray.h"
#include "model/layers/SchichtTraegerFlaeche.h"
#include "model/roof/DachflaechenDialogTyp.h"

#include <cmath>
#include <vector>

namespace
{
// How far the layer plane lies out from the roof plane it refers to; 0 for any other plane.
double AbstandVomDach(const CTraegerFlaeche& flaeche)
{
    const CTraegerFlaeche* pDach = flaeche.IsSchichtflaeche() ? flaeche.GetBezugsObjekt() : nullptr;
    const CEbene* pEbene = pDach ? pDach->GetEbene() : nullptr;
    const std::vector<CTraegerKante*> kanten = flaeche.GetTraegerKanten();
    return pEbene && !kanten.empty() ? pEbene->Abstand(*kanten.front()->GetAnfangsPunkt()) : 0.0;
}
} // namespace

int CGesbeFla_Dach_Lattung::Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe)
{
    if (!pFlaeche || !dynamic_cast<const CDachflaechenDialogTyp*>(pFlaeche->GetKennungsObjekt()))
    {
        InitListe(nullptr, CTraegerPtrArray(), dwStufe);
        return 0;
    }
    const int nErgebnis = CGesbeFla_Dach::Init(pFlaeche, dwStufe);
    // The members' strips are cut on the layer plane: the set's planes, the dormers cut out of
    // them at the roof, move out to it as copies that keep their identity.
    const double d = AbstandVomDach(*pFlaeche);
    if (std::fabs(d) < GeoEps())
        return nErgebnis;
    for (int i = m_nBase; i <= GetUpperBound(); ++i)
        if (const CTraegerFlaeche* pDach = GetAt(i))
        {
            const CRefPointer<CTraegerFlaeche> pKopie(new CTraegerFlaeche);
            if (!pKopie->Kopieren(*pDach))
                continue;
            pKopie->TeileKennung(*pDach);
            pKopie->VerschiebeNormal(d);
            SetAt(i, pKopie);
        }
    return nErgebnis;
}

void CGesbeFla_Dach_Lattung::SammleFehlFlaechen(DWORD, CTraegerArray& fehlFlaechen, const Feld_Ptr<CHolz>*,
                                                int)
{
    FF_Gaupen(fehlFlaechen);
}

int CGesbeFla_Koppelpfette::Init(CTraegerFlaeche* pFlaeche, DWORD dwStufe)
{
    m_pSchichtFlaeche = dynamic_cast<CSchichtTraegerFlaeche*>(pFlaeche);
    return CGesbeFla_Dach_Lattung::Init(pFlaeche, dwStufe);
}

CSchichtTraegerFlaeche* CGesbeFla_Koppelpfette::GetSchichtFlaeche() const
{
    return m_pSchichtFlaeche;
}
